/*
 * Maps an invoice header onto its table, works out its tax and total, sums what a repair order has
 * already been invoiced, and saves header and lines together. A save goes through luu, which hands
 * the grid to luuLuoi along with a callback that updates or inserts the header. The callback
 * changes fields of this object, so luu puts them back when a new invoice fails.
 */
#include "hoadonxuat.h"

#include "common.h"
#include "luoidanhmuc.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlTableModel>

DQ_DANG_KY_MODEL(HoaDonXuat, "HOA_DON_XUAT",
    DQ_COT(HOADONXUATID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(HOADONMAUID)
    DQ_COT(KHID)
    DQ_COT(BIEN_SO)
    DQ_COT(HDID)
    DQ_COT(HINH_THUC_TT)
    DQ_COT(TEN)
    DQ_COT(DIA_CHI)
    DQ_COT(MST)
    DQ_COT(TIEN_HANG)
    DQ_COT(TIEN_THUE)
    DQ_COT(TONG_TIEN)
    DQ_COT(NGAY_TREN_HOA_DON)
    DQ_COT(NGAY_TAO)
    DQ_COT(USERNAME)
    DQ_COT(SOPHIEUID)
    DQ_COT(DA_XOA)
    DQ_COT(VAT)
    DQ_COT(PHIEN_BAN, DQ_PHIEN_BAN))

HoaDonXuat::HoaDonXuat() : m_query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false))
{
    setPrimaryKeyName(QStringLiteral("HOADONXUATID"));
    m_query.setForwardOnly(true);
}

HoaDonXuat::~HoaDonXuat() = default;

double HoaDonXuat::tongTienDaXuat(const QString &maPhieu)
{
    m_query.setForwardOnly(true);
    m_query.prepare(QStringLiteral("SELECT SUM(HOA_DON_XUAT_CHI_TIET.THANH_TIEN) as stdaXuat from "
                                   "HOA_DON_XUAT_CHI_TIET where PHIEUSUACHUAID = ?"));
    m_query.addBindValue(maPhieu);
    if (!m_query.exec()) {
        qDebug().noquote() << "Khong the truy van so tien da xuat cho phieu: " << maPhieu;
        return -1;
    }
    if (!m_query.next()) {
        qDebug().noquote() << "Khong co ket qua so tien tra ve ";
        return 0;
    }
    return m_query.value(0).toDouble();
}

HoaDonXuat::Tien HoaDonXuat::tinhTien(qint64 tienHang, double vat)
{
    Tien t;
    t.tienHang = tienHang;
    // Halves go away from zero: 1005 at 10 percent gives 100.5, so the tax is 101 and the total
    // 1106.
    t.tienThue = qRound64(static_cast<double>(tienHang) * vat / 100.0);
    t.tongTien = t.tienHang + t.tienThue;
    return t;
}

bool HoaDonXuat::luu(QSqlTableModel *dong, bool daLuu, QString *loi)
{
    // Kept because the callback overwrites both fields before the outcome is known.
    const QVariant soCu = SOPHIEUID.get();
    const QVariant userCu = USERNAME.get();
    bool loiDau = false;
    QString text;
    const bool ok = luuLuoi({dong}, &text, [&](QString *l) {
        bool dau;
        if (daLuu) {
            dau = update(HOADONXUATID.get().toString());
        } else {
            USERNAME = Common::currentUserName;
            // The insert runs only once a number has been drawn; a failure of either leaves its
            // text in thongBaoLoi.
            dau = common::soMoi(tableName(), QStringLiteral("HDON."), QStringLiteral("SOPHIEUID"), &SOPHIEUID,
                                &thongBaoLoi)
                  && insert();
        }
        loiDau = !dau;
        if (!dau)
            *l = thongBaoLoi;
        return dau;
    });
    if (ok)
        return true;
    // A stored invoice is left alone here, since the update branch assigns neither field.
    if (!daLuu) {
        SOPHIEUID = soCu;
        USERNAME = userCu;
    }
    *loi = (loiDau ? QStringLiteral("Lỗi xuât hóa đơn: ") : QStringLiteral("Không thể lưu chi tiết hóa đơn ")) + text;
    return false;
}
