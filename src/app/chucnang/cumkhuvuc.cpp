/*
 * Maps the CUM_KHU_VUC table to a model, loads the row that applies to an employee and offers its
 * company name to an input field.
 */
#include "cumkhuvuc.h"

#include "dqwhere.h"

#include <QLineEdit>

DQ_DANG_KY_MODEL(CumKhuVuc, "CUM_KHU_VUC",
    DQ_COT(CUMKHUVUCID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(TEN_GIAM_DOC)
    DQ_COT(TEN_CHUC_VU)
    DQ_COT(TEN_CONG_TY)
    DQ_COT(DIEN_THOAI_CONG_TY)
    DQ_COT(DIA_CHI_CONG_TY)
    DQ_COT(HUYEN_TP)
    DQ_COT(HD_CONG_VIEC_PHAI_LAM)
    DQ_COT(HD_TIEN_THUONG)
    DQ_COT(HD_THOA_THUAN_KHAC)
    DQ_COT(NOI_TAO_HOP_DONG))

CumKhuVuc::CumKhuVuc()
{
    // Must match the column registered above as the primary key.
    setPrimaryKeyName(QStringLiteral("CUMKHUVUCID"));
}

CumKhuVuc::~CumKhuVuc() = default;

bool CumKhuVuc::loadChoNhanVien(int cumKhuVucId)
{
    // An id of 0 or less, or one not found, falls back to the lowest key: with rows 3 and 5,
    // asking for 4 loads 3.
    return (cumKhuVucId > 0 && load(DQWhere(QStringLiteral("CUMKHUVUCID"), QStringLiteral("="), cumKhuVucId))) ||
           load(DQWhere(QStringLiteral("CUMKHUVUCID = (SELECT MIN(CUMKHUVUCID) FROM CUM_KHU_VUC)")));
}

void CumKhuVuc::datTenCongTy(QLineEdit *o) const
{
    const QString ten = TEN_CONG_TY;
    // A blank name leaves the field's present text alone.
    if (!ten.trimmed().isEmpty())
        o->setText(ten);
}
