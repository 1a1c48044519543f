#include "dichvu.h"

#include "xlsxcellrange.h"
#include "xlsxdocument.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace {

// Workbook columns (row 1 holds the headers).
enum Cot {
    COT_MA = 1,        // VTPTID, required
    COT_TEN,           // TEN_VTPT, required for a part not yet in the catalogue
    COT_DVT,           // TEN_DVT
    COT_KHO,           // KHOID, required
    COT_SO_LUONG,      // SL_TON_HT, required, >= 0
    COT_VI_TRI,        // VI_TRI_KHO
    COT_GIA_DL,        // DON_GIA_DL
    COT_GIA_BAN,       // DON_GIA_BAN
    COT_NHOM,          // NHOMDMPTID
    COT_THANH_TIEN,    // TONG_TIEN; quantity x dealer price when empty
    SO_COT = COT_THANH_TIEN
};

QString vanBan(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.userType() == QMetaType::Double) {
        // Codes typed as numbers come back as doubles; keep them whole.
        const double d = v.toDouble();
        if (std::fabs(d - std::round(d)) < 1e-9 && std::fabs(d) < 1e15)
            return QString::number(qint64(std::llround(d)));
    }
    return v.toString().trimmed();
}

// An empty cell is a null QVariant; a cell that is not a number sets *ok false.
QVariant so(const QVariant &v, bool *ok)
{
    *ok = true;
    const QString s = vanBan(v);
    if (s.isEmpty())
        return {};
    bool good = false;
    const double d = v.userType() == QMetaType::Double ? v.toDouble(&good) : s.toDouble(&good);
    if (!good || !std::isfinite(d)) {
        *ok = false;
        return {};
    }
    return d;
}

bool chay(QSqlQuery &q, const QString &sql, const QVariantList &values, QString *loi)
{
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (q.exec())
        return true;
    *loi = q.lastError().text();
    qWarning() << "nhap ton kho:" << *loi;
    return false;
}

QVariant hoacNull(const QString &s)
{
    return s.isEmpty() ? QVariant(QVariant::String) : QVariant(s);
}

} // namespace

KetQuaNhapTonKho DichVu::nhapTonKho(const QString &xlsxPath, const std::function<bool(int, int)> &tienDo)
{
    KetQuaNhapTonKho kq;
    if (!QFileInfo::exists(xlsxPath)) {
        kq.loi = QStringLiteral("Không tìm thấy tệp %1").arg(xlsxPath);
        return kq;
    }
    QXlsx::Document doc(xlsxPath);
    if (!doc.isLoadPackage()) {
        kq.loi = QStringLiteral("Không đọc được tệp %1: %2").arg(xlsxPath, doc.lastError());
        return kq;
    }
    const int cuoi = doc.dimension().lastRow();
    const int tong = qMax(0, cuoi - 1);

    QSqlDatabase db = QSqlDatabase::database();
    if (!db.transaction()) {
        kq.loi = db.lastError().text();
        return kq;
    }
    auto hong = [&](int dong, const QString &loi) {
        db.rollback();
        kq.ok = false;
        kq.soDong = 0;
        kq.dongLoi = dong;
        kq.loi = loi;
        return kq;
    };

    QHash<QString, int> daGap;   // "code\nwarehouse" -> row
    QSqlQuery q;
    for (int r = 2; r <= cuoi; ++r) {
        if (tienDo && !tienDo(r - 1, tong))
            return hong(0, QStringLiteral("Đã hủy"));
        QVariant o[SO_COT + 1];
        bool trong = true;
        for (int c = 1; c <= SO_COT; ++c) {
            o[c] = doc.read(r, c);
            if (!vanBan(o[c]).isEmpty())
                trong = false;
        }
        if (trong)
            continue;

        const QString ma = vanBan(o[COT_MA]);
        const QString kho = vanBan(o[COT_KHO]);
        if (ma.isEmpty())
            return hong(r, QStringLiteral("thiếu mã hàng"));
        if (kho.isEmpty())
            return hong(r, QStringLiteral("thiếu mã kho"));
        bool ok;
        const QVariant soLuong = so(o[COT_SO_LUONG], &ok);
        if (!ok || soLuong.isNull())
            return hong(r, QStringLiteral("số lượng tồn không phải là số"));
        if (soLuong.toDouble() < 0)
            return hong(r, QStringLiteral("số lượng tồn âm"));
        const QVariant giaDl = so(o[COT_GIA_DL], &ok);
        if (!ok)
            return hong(r, QStringLiteral("giá nhập đại lý không phải là số"));
        const QVariant giaBan = so(o[COT_GIA_BAN], &ok);
        if (!ok)
            return hong(r, QStringLiteral("giá bán không phải là số"));
        const QVariant thanhTien = so(o[COT_THANH_TIEN], &ok);
        if (!ok)
            return hong(r, QStringLiteral("thành tiền không phải là số"));
        const QString khoa = ma + QLatin1Char('\n') + kho;
        if (daGap.contains(khoa))
            return hong(r, QStringLiteral("trùng mã hàng và kho với dòng %1").arg(daGap.value(khoa)));
        daGap.insert(khoa, r);

        const QString ten = vanBan(o[COT_TEN]);
        QString loi;
        if (!chay(q, QStringLiteral("SELECT DON_GIA_DL FROM DC_DANH_MUC_VTPT WHERE VTPTID = ?"), {ma}, &loi))
            return hong(r, loi);
        double giaVon = giaDl.isNull() ? 0 : giaDl.toDouble();
        if (q.next()) {
            if (giaDl.isNull())
                giaVon = q.value(0).toDouble();
            if (!chay(q, QStringLiteral(
                          "UPDATE DC_DANH_MUC_VTPT SET TEN_VTPT = COALESCE(?, TEN_VTPT), "
                          "TEN_DVT = COALESCE(?, TEN_DVT), NHOMDMPTID = COALESCE(?, NHOMDMPTID), "
                          "DON_GIA_DL = COALESCE(?, DON_GIA_DL), DON_GIA_BAN = COALESCE(?, DON_GIA_BAN) "
                          "WHERE VTPTID = ?"),
                      {hoacNull(ten), hoacNull(vanBan(o[COT_DVT])), hoacNull(vanBan(o[COT_NHOM])),
                       giaDl.isNull() ? QVariant(QVariant::Double) : giaDl,
                       giaBan.isNull() ? QVariant(QVariant::Double) : giaBan, ma}, &loi))
                return hong(r, loi);
        } else {
            if (ten.isEmpty())
                return hong(r, QStringLiteral("hàng mới %1 thiếu tên").arg(ma));
            if (!chay(q, QStringLiteral(
                          "INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, NHOMDMPTID, "
                          "DON_GIA_DL, DON_GIA_BAN, SU_DUNG) VALUES (?, ?, ?, ?, ?, ?, true)"),
                      {ma, ten, hoacNull(vanBan(o[COT_DVT])), hoacNull(vanBan(o[COT_NHOM])),
                       giaDl.isNull() ? 0.0 : giaDl.toDouble(), giaBan.isNull() ? 0.0 : giaBan.toDouble()},
                      &loi))
                return hong(r, loi);
        }
        const qint64 giaTri = thanhTien.isNull() ? std::llround(soLuong.toDouble() * giaVon)
                                                 : std::llround(thanhTien.toDouble());
        if (!chay(q, QStringLiteral(
                      "INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO, TONG_TIEN) "
                      "VALUES (?, ?, ?, ?, ?) ON DUPLICATE KEY UPDATE SL_TON_HT = VALUES(SL_TON_HT), "
                      "VI_TRI_KHO = COALESCE(VALUES(VI_TRI_KHO), VI_TRI_KHO), TONG_TIEN = VALUES(TONG_TIEN)"),
                  {ma, kho, soLuong.toDouble(), hoacNull(vanBan(o[COT_VI_TRI])), giaTri}, &loi))
            return hong(r, loi);
        ++kq.soDong;
    }
    if (!db.commit()) {
        const QString loi = db.lastError().text();
        return hong(0, loi);
    }
    kq.ok = true;
    return kq;
}

void DichVu::importTonKho(const QString &xlsxPath, QWidget *parent)
{
    const QString tieuDe = QStringLiteral("Nhập tồn kho");
    QProgressDialog tienTrinh(QStringLiteral("Đang nhập tồn kho..."), QStringLiteral("Hủy"), 0, 0, parent);
    tienTrinh.setWindowTitle(tieuDe);
    tienTrinh.setWindowModality(Qt::WindowModal);
    tienTrinh.setMinimumDuration(300);
    const KetQuaNhapTonKho kq = nhapTonKho(xlsxPath, [&](int xong, int tong) {
        tienTrinh.setMaximum(tong);
        tienTrinh.setValue(xong);
        QApplication::processEvents();
        return !tienTrinh.wasCanceled();
    });
    tienTrinh.reset();
    if (kq.ok) {
        QMessageBox::information(parent, tieuDe, QStringLiteral("Đã nhập %1 dòng tồn kho.").arg(kq.soDong));
    } else if (kq.dongLoi > 0) {
        QMessageBox::warning(parent, tieuDe,
                             QStringLiteral("Dòng %1: %2.\nKhông có thay đổi nào được lưu.")
                                 .arg(kq.dongLoi).arg(kq.loi));
    } else {
        QMessageBox::warning(parent, tieuDe, kq.loi + QStringLiteral("\nKhông có thay đổi nào được lưu."));
    }
}
