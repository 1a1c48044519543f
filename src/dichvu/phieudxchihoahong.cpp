/*
 * Stores and prints commission proposals and works out the personal income tax on them. luu
 * updates a stored record or inserts a new one under a freshly drawn number, and it undoes the
 * fields it filled in when the insert fails. thueTNCN depends only on its arguments and the shared
 * settings in Common::thamSo.
 */
#include "phieudxchihoahong.h"
#include "baoloi.h"

#include "common.h"
#include "inphieu.h"

#include <QCoreApplication>
#include <QtMath>

DQ_DANG_KY_MODEL(PhieuDXChiHoaHong, "PHIEU_DX_CHI_HOA_HONG",
    DQ_COT(PHIEUDEXUATHHID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(PHIEUSUACHUAID)
    DQ_COT(USERNAME)
    DQ_COT(PHIEUBANVTID)
    DQ_COT(DA_DUYET)
    DQ_COT(DIA_CHI)
    DQ_COT(HOA_HONG_DE_XUAT)
    DQ_COT(HOA_HONG_THUC_CHI)
    DQ_COT(KHACH_HANG)
    DQ_COT(LOAI_PHIEU_SUA_CHUA)
    DQ_COT(CMND_GPLX)
    DQ_COT(MA_PHIEU)
    DQ_COT(MST_CANHAN)
    DQ_COT(NGAY_CAP)
    DQ_COT(NGAY_CHI)
    DQ_COT(NGAY_SUA)
    DQ_COT(NGAY_TAO)
    DQ_COT(NV_DE_XUAT)
    DQ_COT(NV_NHAP_PHIEU_CHI)
    DQ_COT(NV_SUA)
    DQ_COT(NV_TAO)
    DQ_COT(SO_PHIEU)
    DQ_COT(SO_PHIEU_CHI)
    DQ_COT(THUE_TNCN)
    DQ_COT(TINH_TRANG)
    DQ_COT(BIEN_SO)
    DQ_COT(TIEN_THUE)
    DQ_COT(TIEN_THUC_CHI)
    DQ_COT(TIEN_DE_XUAT)
    DQ_COT(TIEN_TONG)
    DQ_COT(HDID)
    DQ_COT(PHIEN_BAN, DQ_PHIEN_BAN))

PhieuDXChiHoaHong::PhieuDXChiHoaHong() { setPrimaryKeyName(QStringLiteral("PHIEUDEXUATHHID")); }

PhieuDXChiHoaHong::~PhieuDXChiHoaHong() = default;

qlonglong PhieuDXChiHoaHong::thueTNCN(qlonglong soTien, bool coMst)
{
    const ThamSo &t = Common::thamSo;
    // The comparison is strict, so an amount equal to the minimum is taxed, and on its full value.
    if (soTien < t.mucHHToiThieuTinhThue.get().toLongLong())
        return 0;
    const float tyLe = (coMst ? t.thueTNCNCoMST : t.thueTNCNKhongMST).get().toFloat();
    // Adding 0.5 before the floor rounds halves up: 2,000,005 at a rate of 10 gives 200,000.5,
    // which becomes 200,001.
    return static_cast<qlonglong>(qFloor(static_cast<double>(soTien) * tyLe / 100.0 + 0.5));
}

bool PhieuDXChiHoaHong::luu(bool daLuu, QString *loi)
{
    // An update keeps the stored proposer and number; only a new proposal receives them.
    if (daLuu) {
        if (update(PHIEUDEXUATHHID.get().toString()))
            return true;
        *loi = chuLoi(QStringLiteral("Không thể cập nhật dư liệu "), thongBaoLoi);
        return false;
    }
    NV_DE_XUAT = Common::currentUserFullName;
    bool ok = false;
    for (int lan = 0; lan < 2 && !ok; ++lan) {
        // When no number can be drawn, thongBaoLoi already holds the reason used in the message
        // below.
        if (!common::soMoi(tableName(), QStringLiteral("HH."), QStringLiteral("SO_PHIEU"), &SO_PHIEU, &thongBaoLoi))
            break;
        ok = insert();
        // Only a number already taken is worth a second draw.
        if (!ok && !thongBaoLoi.contains(QLatin1String("Duplicate"), Qt::CaseInsensitive))
            break;
    }
    if (ok)
        return true;
    // Both values were set for this insert only, so clearing them lets a later attempt start
    // afresh.
    SO_PHIEU.clear();
    NV_DE_XUAT.clear();
    *loi = chuLoi(QStringLiteral("Chúng tôi không thể truy vấn đến dữ liệu "), thongBaoLoi);
    return false;
}

void PhieuDXChiHoaHong::inPhieu(const QString &id)
{
    xemPhieuTheoDuongDan(QCoreApplication::applicationDirPath() + QStringLiteral("/reports/dv_de_xuat_hoa_hong.lrxml"), id);
}
