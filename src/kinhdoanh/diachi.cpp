/*
 * Ties the province and district tables to their model classes, giving each its columns and the
 * name of its key. A district refers to its province through provinceid, also flagged as a key
 * column.
 */
#include "diachi.h"

DQ_DANG_KY_MODEL(Province, "province",
    DQ_COT(provinceid, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(name)
    DQ_COT(type))

Province::Province() { setPrimaryKeyName(QStringLiteral("provinceid")); }
Province::~Province() = default;

DQ_DANG_KY_MODEL(District, "district",
    DQ_COT(districtid, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(name)
    DQ_COT(type)
    DQ_COT(location)
    DQ_COT(provinceid, DQClause(DQClause::PrimaryKey)))

District::District() { setPrimaryKeyName(QStringLiteral("districtid")); }
District::~District() = default;
