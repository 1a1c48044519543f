/*
 * Maps suppliers to their table, draws codes for new ones, stores them and builds the search
 * filter. themVoiMaMoi relies on maMoi whenever no code was given or the given one turned out to
 * be taken.
 */
#include "nhacungcap.h"

#include "common.h"
#include "danhsachkhachhang.h"

#include <QSqlDatabase>

DQ_DANG_KY_MODEL(NhaCungCap, "NHA_CUNG_CAP",
    DQ_COT(NCCID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(MST)
    DQ_COT(TEN_KH)
    DQ_COT(TEN_DN)
    DQ_COT(DIA_CHI)
    DQ_COT(MAU_SO)
    DQ_COT(KY_HIEU)
    DQ_COT(SO_DIEN_THOAI)
    DQ_COT(TEN_NLH)
    DQ_COT(DIEN_THOAI_NLH)
    DQ_COT(FAX)
    DQ_COT(SO_TAI_KHOAN_NGAN_HANG)
    DQ_COT(TEN_NGAN_HANG)
    DQ_COT(EMAIL)
    DQ_COT(WEB)
    DQ_COT(VIET_TAT)
    DQ_COT(DIEN_THOAI))

NhaCungCap::NhaCungCap() { setPrimaryKeyName(QStringLiteral("NCCID")); }
NhaCungCap::~NhaCungCap() = default;

QString NhaCungCap::maMoi()
{
    return common::getIndex(QStringLiteral("NHA_CUNG_CAP"), QStringLiteral("NCC"), QStringLiteral("NCCID"), false);
}

bool NhaCungCap::themVoiMaMoi(const QString &maDaCap)
{
    for (int lan = 0; lan < 2; ++lan) {
        // With "NCC5" given and already stored, the first pass fails and the second draws a fresh
        // code; there is no third pass.
        const QString ma = lan == 0 && !maDaCap.isEmpty() ? maDaCap : maMoi();
        if (ma.isEmpty()) {
            thongBaoLoi = common::lastError();
            return false;
        }
        NCCID = ma;
        if (insert())
            return true;
        // Only a taken code is worth a second draw.
        NhaCungCap co;
        // Looked up through a separate record, so the values waiting to be inserted stay
        // untouched.
        if (!co.load(DQWhere(QStringLiteral("NCCID"), QStringLiteral("="), ma)))
            return false;
    }
    return false;
}

QString NhaCungCap::dieuKienTim(const QString &text, QVariantList *giaTri)
{
    // One pattern is bound twice, once for the code and once for the name.
    const QString mau = DanhSachKhachHang::mauChua(text);
    *giaTri = {mau, mau};
    return QStringLiteral("NCCID LIKE ? ESCAPE '!' OR TEN_KH LIKE ? ESCAPE '!'");
}
