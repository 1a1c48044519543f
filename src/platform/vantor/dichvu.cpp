#include "dichvu.h"
#include "baoloi.h"

#include "giaodich.h"
#include "nhapsheet.h"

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
enum CotSoTonKho {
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
    *loi = loiCsdl(q.lastError());
    qWarning() << "nhap ton kho:" << *loi;
    return false;
}

QVariant hoacNull(const QString &s)
{
    return s.isEmpty() ? QVariant(QVariant::String) : QVariant(s);
}

// Money columns are BIGINT.
bool vuaBigint(double v)
{
    return std::isfinite(v) && std::fabs(v) < 9223372036854775808.0;
}

// One checked workbook row.
struct DongTon
{
    int dong = 0;
    QString ma, ten, dvt, kho, viTri, nhom;
    double soLuong = 0;
    QVariant giaDl, giaBan, thanhTien;
};

// The keys as the database compares them (utf8mb4_unicode_ci: case and accents aside),
// through the server's own collation weights.
bool khoaCsdl(const QList<DongTon> &dong, QVector<QPair<QByteArray, QByteArray>> *khoa, QString *loi)
{
    const int kLo = 200;
    // A stated length: a bound value alone leaves the result's size unknown to the driver.
    const QString mot = QStringLiteral(
        "HEX(WEIGHT_STRING(CAST(? AS CHAR(255) CHARACTER SET utf8mb4) COLLATE utf8mb4_unicode_ci))");
    QSqlQuery q;
    for (int dau = 0; dau < dong.size(); dau += kLo) {
        const int n = qMin(kLo, dong.size() - dau);
        QStringList cot;
        QVariantList giaTri;
        for (int i = dau; i < dau + n; ++i) {
            cot << mot << mot;
            giaTri << dong.at(i).ma << dong.at(i).kho;
        }
        if (!chay(q, QStringLiteral("SELECT ") + cot.join(QLatin1String(", ")), giaTri, loi) || !q.next()) {
            if (loi->isEmpty())
                *loi = QStringLiteral("không so được mã hàng và mã kho");
            return false;
        }
        for (int i = 0; i < n; ++i)
            khoa->append({q.value(2 * i).toByteArray(), q.value(2 * i + 1).toByteArray()});
    }
    return true;
}

const char kKhoaNhap[] = "qelvo.nhap_ton_kho";

// Holds the server's named lock of the stock import while it lives: one import at a time.
class KhoaNhap
{
public:
    // Waits as long as the server waits for a row lock; false with *loi naming the import
    // that holds it.
    bool lay(QString *loi)
    {
        QSqlQuery q;
        if (!chay(q, QStringLiteral("SELECT GET_LOCK(?, @@SESSION.innodb_lock_wait_timeout)"),
                  {QLatin1String(kKhoaNhap)}, loi)
            || !q.next())
            return false;
        if (q.value(0).toInt() == 1) {
            m_co = true;
            return true;
        }
        QString ai;
        if (chay(q, QStringLiteral("SELECT p.ID, p.USER, p.HOST FROM information_schema.PROCESSLIST p "
                                   "WHERE p.ID = IS_USED_LOCK(?)"),
                 {QLatin1String(kKhoaNhap)}, loi)
            && q.next())
            ai = QStringLiteral(" (kết nối %1 của %2 từ %3)")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        *loi = QStringLiteral("Một lần nhập tồn kho khác đang chạy%1 và chưa xong; hãy nhập lại sau khi "
                              "lần đó kết thúc")
                   .arg(ai);
        return false;
    }
    ~KhoaNhap()
    {
        if (m_co)
            QSqlQuery(QStringLiteral("DO RELEASE_LOCK('%1')").arg(QLatin1String(kKhoaNhap)));
    }

private:
    bool m_co = false;
};

} // namespace

KetQuaNhapTonKho DichVu::nhapTonKho(const QString &xlsxPath, const std::function<bool(int, int)> &tienDo)
{
    KetQuaNhapTonKho kq;
    auto hong = [&](int dong, const QString &ly) {
        kq.ok = false;
        kq.soDong = 0;
        kq.dongLoi = dong;
        kq.loi = ly;
        return kq;
    };
    if (!QFileInfo::exists(xlsxPath))
        return hong(0, QStringLiteral("Không tìm thấy tệp %1").arg(xlsxPath));
    QXlsx::Document doc(xlsxPath);
    if (!doc.isLoadPackage())
        return hong(0, QStringLiteral("Không đọc được tệp %1: %2").arg(xlsxPath, doc.lastError()));
    // The first sheet, whichever one the workbook opens on.
    doc.selectSheet(doc.sheetNames().value(0));
    const int cuoi = doc.dimension().lastRow();
    const int tong = qMax(0, cuoi - 1);

    // The whole sheet is read and checked before anything is written: no event processing
    // (the progress dialog) runs inside the transaction below.
    QList<DongTon> dsDong;
    int dongSai = 0;
    QString loiSai;
    for (int r = 2; r <= cuoi && !dongSai; ++r) {
        if (tienDo && !tienDo(r - 1, tong))
            return hong(0, QStringLiteral("Đã hủy"));
        const auto sai = [&](const QString &loi) {
            dongSai = r;
            loiSai = loi;
        };
        QVariant o[SO_COT + 1];
        bool trong = true;
        const QString congThuc = NhapSheet::congThucChuaTinh(doc, r, 1, SO_COT);
        if (!congThuc.isEmpty()) {
            sai(congThuc);
            continue;
        }
        for (int c = 1; c <= SO_COT; ++c) {
            o[c] = doc.read(r, c);
            if (!vanBan(o[c]).isEmpty())
                trong = false;
        }
        if (dongSai || trong)
            continue;

        DongTon d;
        d.dong = r;
        d.ma = vanBan(o[COT_MA]);
        d.kho = vanBan(o[COT_KHO]);
        if (d.ma.isEmpty()) {
            sai(QStringLiteral("thiếu mã hàng"));
            continue;
        }
        if (d.kho.isEmpty()) {
            sai(QStringLiteral("thiếu mã kho"));
            continue;
        }
        bool ok;
        const QVariant soLuong = so(o[COT_SO_LUONG], &ok);
        if (!ok || soLuong.isNull()) {
            sai(QStringLiteral("số lượng tồn không phải là số"));
            continue;
        }
        d.soLuong = soLuong.toDouble();
        if (d.soLuong < 0) {
            sai(QStringLiteral("số lượng tồn âm"));
            continue;
        }
        d.giaDl = so(o[COT_GIA_DL], &ok);
        if (!ok) {
            sai(QStringLiteral("giá nhập đại lý không phải là số"));
            continue;
        }
        d.giaBan = so(o[COT_GIA_BAN], &ok);
        if (!ok) {
            sai(QStringLiteral("giá bán không phải là số"));
            continue;
        }
        d.thanhTien = so(o[COT_THANH_TIEN], &ok);
        if (!ok) {
            sai(QStringLiteral("thành tiền không phải là số"));
            continue;
        }
        if (!d.thanhTien.isNull() && !vuaBigint(d.thanhTien.toDouble())) {
            sai(QStringLiteral("thành tiền quá lớn (vượt giới hạn số nguyên 64 bit)"));
            continue;
        }
        if (d.thanhTien.isNull() && !d.giaDl.isNull() && !vuaBigint(d.soLuong * d.giaDl.toDouble())) {
            sai(QStringLiteral("số lượng × giá nhập đại lý quá lớn (vượt giới hạn số nguyên 64 bit)"));
            continue;
        }
        d.ten = vanBan(o[COT_TEN]);
        d.dvt = vanBan(o[COT_DVT]);
        d.viTri = vanBan(o[COT_VI_TRI]);
        d.nhom = vanBan(o[COT_NHOM]);
        dsDong.append(d);
    }

    // A part and warehouse given twice, as the database compares keys; rows before a bad row
    // are all there, so the earlier of the two faults is the one told.
    QVector<QPair<QByteArray, QByteArray>> khoa;
    QString loi;
    if (!khoaCsdl(dsDong, &khoa, &loi))
        return hong(0, QStringLiteral("Lỗi cơ sở dữ liệu: %1").arg(loi));
    QHash<QPair<QByteArray, QByteArray>, int> daGap;
    for (int i = 0; i < dsDong.size(); ++i) {
        const auto it = daGap.constFind(khoa.at(i));
        if (it != daGap.constEnd())
            return hong(dsDong.at(i).dong, QStringLiteral("trùng mã hàng và kho với dòng %1").arg(it.value()));
        daGap.insert(khoa.at(i), dsDong.at(i).dong);
    }
    if (dongSai)
        return hong(dongSai, loiSai);

    KhoaNhap khoaNhap;
    if (!khoaNhap.lay(&loi))
        return hong(0, loi);
    // The guard counts as an open transaction, so a lost connection is not reopened under it.
    GiaoDich gd;
    if (!gd.moDau())
        return hong(0, gd.loi());
    const auto huy = [&](int dong, const QString &ly) {
        gd.huy();
        return hong(dong, ly);
    };
    // A statement that fails is the database's fault, not the row's.
    const auto loiCsdl = [&](int dong, const QString &ly) {
        return huy(0, QStringLiteral("Lỗi cơ sở dữ liệu khi ghi dòng %1: %2").arg(dong).arg(ly));
    };

    QSqlQuery q;
    for (const DongTon &d : qAsConst(dsDong)) {
        const int r = d.dong;
        if (!chay(q, QStringLiteral("SELECT DON_GIA_DL FROM DC_DANH_MUC_VTPT WHERE VTPTID = ?"), {d.ma}, &loi))
            return loiCsdl(r, loi);
        double giaVon = d.giaDl.isNull() ? 0 : d.giaDl.toDouble();
        if (q.next()) {
            if (d.giaDl.isNull())
                giaVon = q.value(0).toDouble();
            if (!chay(q, QStringLiteral(
                          "UPDATE DC_DANH_MUC_VTPT SET TEN_VTPT = COALESCE(?, TEN_VTPT), "
                          "TEN_DVT = COALESCE(?, TEN_DVT), NHOMDMPTID = COALESCE(?, NHOMDMPTID), "
                          "DON_GIA_DL = COALESCE(?, DON_GIA_DL), DON_GIA_BAN = COALESCE(?, DON_GIA_BAN) "
                          "WHERE VTPTID = ?"),
                      {hoacNull(d.ten), hoacNull(d.dvt), hoacNull(d.nhom),
                       d.giaDl.isNull() ? QVariant(QVariant::Double) : d.giaDl,
                       d.giaBan.isNull() ? QVariant(QVariant::Double) : d.giaBan, d.ma}, &loi))
                return loiCsdl(r, loi);
        } else {
            if (d.ten.isEmpty())
                return huy(r, QStringLiteral("hàng mới %1 thiếu tên").arg(d.ma));
            if (!chay(q, QStringLiteral(
                          "INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, NHOMDMPTID, "
                          "DON_GIA_DL, DON_GIA_BAN, SU_DUNG) VALUES (?, ?, ?, ?, ?, ?, true)"),
                      {d.ma, d.ten, hoacNull(d.dvt), hoacNull(d.nhom),
                       d.giaDl.isNull() ? 0.0 : d.giaDl.toDouble(), d.giaBan.isNull() ? 0.0 : d.giaBan.toDouble()},
                      &loi))
                return loiCsdl(r, loi);
        }
        const double giaTri = d.thanhTien.isNull() ? d.soLuong * giaVon : d.thanhTien.toDouble();
        if (!vuaBigint(giaTri))
            return huy(r, QStringLiteral("số lượng × giá nhập đại lý quá lớn (vượt giới hạn số nguyên 64 bit)"));
        if (!chay(q, QStringLiteral(
                      "INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO, TONG_TIEN) "
                      "VALUES (?, ?, ?, ?, ?) ON DUPLICATE KEY UPDATE SL_TON_HT = VALUES(SL_TON_HT), "
                      "VI_TRI_KHO = COALESCE(VALUES(VI_TRI_KHO), VI_TRI_KHO), TONG_TIEN = VALUES(TONG_TIEN)"),
                  {d.ma, d.kho, d.soLuong, hoacNull(d.viTri), qint64(std::llround(giaTri))}, &loi))
            return loiCsdl(r, loi);
        ++kq.soDong;
    }
    if (!gd.xacNhan())
        return hong(0, gd.loi());
    kq.ok = true;
    return kq;
}

void DichVu::importTonKho(const QString &xlsxPath, QWidget *parent)
{
    const QString tieuDe = QStringLiteral("Nhập tồn kho");
    QProgressDialog tienTrinh(QStringLiteral("Đang nhập tồn kho..."), QStringLiteral("Hủy"), 0, 0, parent);
    tienTrinh.setWindowTitle(tieuDe);
    tienTrinh.setWindowModality(Qt::ApplicationModal);
    tienTrinh.setMinimumDuration(300);
    const KetQuaNhapTonKho kq = nhapTonKho(xlsxPath, [&](int xong, int tong) {
        tienTrinh.setMaximum(tong);
        tienTrinh.setValue(xong);
        QApplication::processEvents();
        return !tienTrinh.wasCanceled();
    });
    tienTrinh.reset();
    if (kq.ok) {
        hopChu(parent, QMessageBox::Information, tieuDe, QStringLiteral("Đã nhập %1 dòng tồn kho.").arg(kq.soDong));
    } else if (kq.dongLoi > 0) {
        hopChu(parent, QMessageBox::Warning, tieuDe,
               QStringLiteral("Dòng %1: %2.\nKhông có thay đổi nào được lưu.")
                   .arg(kq.dongLoi).arg(kq.loi));
    } else {
        hopChu(parent, QMessageBox::Warning, tieuDe, kq.loi + QStringLiteral("\nKhông có thay đổi nào được lưu."));
    }
}
