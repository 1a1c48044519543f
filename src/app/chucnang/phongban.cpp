/*
 * Registers the two columns of PHONG_BAN and names PHONGBANID as the model's key.
 */
#include "phongban.h"

DQ_DANG_KY_MODEL(PhongBan, "PHONG_BAN",
    DQ_COT(PHONGBANID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(TEN_PHONG_BAN))

PhongBan::PhongBan()
{
    setPrimaryKeyName(QStringLiteral("PHONGBANID"));
}

PhongBan::~PhongBan() = default;
