#include "dichvu.h"
#include "baoloi.h"

#include "giaodich.h"
#include "nhapsheet.h"

#include "xlsxstream.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <QVector>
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

// The weight of a code as the database compares it (utf8mb4_unicode_ci: case and accents
// aside); the same expression over a bound value and over a column gives equal weights for
// codes the key takes as equal. A stated length: a bound value alone leaves the result's
// size unknown to the driver.
QString trongSo(const QString &giaTri)
{
    return QStringLiteral("HEX(WEIGHT_STRING(CAST(%1 AS CHAR(255) CHARACTER SET utf8mb4) COLLATE utf8mb4_unicode_ci))")
        .arg(giaTri);
}

// Rows per statement of the import.
const int kLoNhap = 500;

// Prepared statements by the number of rows they take: each is prepared once.
class CauLenh
{
public:
    explicit CauLenh(std::function<QString(int)> sql) : m_sql(std::move(sql)) {}
    QSqlQuery *cho(int soDong, QString *loi)
    {
        auto it = m_q.find(soDong);
        if (it == m_q.end()) {
            it = m_q.insert(soDong, QSqlQuery());
            if (!it->prepare(m_sql(soDong))) {
                *loi = it->lastError().text();
                m_q.erase(it);
                return nullptr;
            }
        }
        return &it.value();
    }
    // Runs the statement over the rows' values, one after another in the binds.
    bool chay(const QVector<QVariantList> &dong, QString *loi)
    {
        QSqlQuery *q = cho(dong.size(), loi);
        if (!q)
            return false;
        int i = 0;
        for (const QVariantList &d : dong)
            for (const QVariant &v : d)
                q->bindValue(i++, v);
        if (q->exec())
            return true;
        *loi = q->lastError().text();
        return false;
    }

private:
    std::function<QString(int)> m_sql;
    QHash<int, QSqlQuery> m_q;
};

QString nhomDau(int soDong, int soCot)
{
    QString mot = QStringLiteral("(?");
    for (int c = 1; c < soCot; ++c)
        mot += QStringLiteral(", ?");
    mot += QLatin1Char(')');
    QStringList ds;
    for (int i = 0; i < soDong; ++i)
        ds << mot;
    return ds.join(QStringLiteral(", "));
}

// The keys of the rows as the database compares them: (part, warehouse) weights, asked
// once for each distinct text.
bool khoaCsdl(const QList<DongTon> &dong, QVector<QPair<QByteArray, QByteArray>> *khoa, QString *loi)
{
    QHash<QString, int> chiSo;
    QVector<QString> chu;
    const auto so = [&](const QString &s) {
        auto it = chiSo.constFind(s);
        if (it == chiSo.constEnd()) {
            it = chiSo.insert(s, chu.size());
            chu.append(s);
        }
        return it.value();
    };
    QVector<QPair<int, int>> cap;
    cap.reserve(dong.size());
    for (const DongTon &d : dong)
        cap.append({so(d.ma), so(d.kho)});

    const int kMoiLan = 2 * kLoNhap;
    CauLenh lenh([](int n) {
        QStringList cot;
        for (int i = 0; i < n; ++i)
            cot << trongSo(QStringLiteral("?"));
        return QStringLiteral("SELECT ") + cot.join(QLatin1String(", "));
    });
    QVector<QByteArray> trongSoChu(chu.size());
    for (int dau = 0; dau < chu.size(); dau += kMoiLan) {
        const int n = qMin(kMoiLan, chu.size() - dau);
        QSqlQuery *q = lenh.cho(n, loi);
        if (!q)
            return false;
        for (int i = 0; i < n; ++i)
            q->bindValue(i, chu.at(dau + i));
        if (!q->exec() || !q->next()) {
            *loi = q->lastError().text();
            if (loi->isEmpty())
                *loi = QStringLiteral("không so được mã hàng và mã kho");
            return false;
        }
        for (int i = 0; i < n; ++i)
            trongSoChu[dau + i] = q->value(i).toByteArray();
    }
    for (const auto &c : qAsConst(cap))
        khoa->append({trongSoChu.at(c.first), trongSoChu.at(c.second)});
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
    // The first sheet, whichever one the workbook opens on, a row at a time.
    QXlsx::RowReader doc(xlsxPath);
    if (!doc.isOpen())
        return hong(0, QStringLiteral("Không đọc được tệp %1: %2").arg(xlsxPath, doc.lastError()));

    // The whole sheet is read and checked before anything is written: no event processing
    // (the progress dialog) runs inside the transaction below.
    QList<DongTon> dsDong;
    int dongSai = 0;
    QString loiSai;
    while (!dongSai && doc.readRow()) {
        const int r = doc.row();
        if (r < 2)
            continue;
        if (tienDo && !tienDo(r - 1, qMax(r - 1, doc.rowCountHint() - 1)))
            return hong(0, QStringLiteral("Đã hủy"));
        const auto sai = [&](const QString &loi) {
            dongSai = r;
            loiSai = loi;
        };
        QVariant o[SO_COT + 1];
        bool trong = true;
        const QString congThuc = NhapSheet::congThucChuaTinh(doc, 1, SO_COT);
        if (!congThuc.isEmpty()) {
            sai(congThuc);
            continue;
        }
        for (int c = 1; c <= SO_COT; ++c) {
            o[c] = doc.read(c);
            if (!vanBan(o[c]).isEmpty())
                trong = false;
        }
        if (trong)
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
    if (!dongSai && !doc.lastError().isEmpty())
        return hong(0, QStringLiteral("Không đọc được tệp %1: %2").arg(xlsxPath, doc.lastError()));
    if (tienDo && !dongSai && !tienDo(doc.row(), doc.row()))
        return hong(0, QStringLiteral("Đã hủy"));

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

    // A good belongs to a stored group: each group named is looked up once.
    {
        QHash<QString, bool> nhomCo;
        QSqlQuery qn;
        for (const DongTon &d : qAsConst(dsDong)) {
            if (d.nhom.isEmpty())
                continue;
            auto it = nhomCo.find(d.nhom);
            if (it == nhomCo.end()) {
                if (!chay(qn, QStringLiteral("SELECT 1 FROM DC_NHOM_DANH_MUC WHERE NHOMDMPTID = ?"), {d.nhom}, &loi))
                    return loiCsdl(d.dong, loi);
                it = nhomCo.insert(d.nhom, qn.next());
            }
            if (!it.value())
                return huy(d.dong, QStringLiteral("mã nhóm hàng %1 không có trong danh mục nhóm").arg(d.nhom));
        }
    }

    // Batches of rows: the catalogue rows they name are read (and locked) once, the part
    // and stock rows written in one statement each. What a row sees of its part is what the
    // rows before it left, as if each were written in turn.
    struct Hang
    {
        QVariant ten, dvt, nhom, giaDl, giaBan;
    };
    QHash<QByteArray, Hang> hang;
    CauLenh tim([](int n) {
        QStringList dau;
        for (int i = 0; i < n; ++i)
            dau << QStringLiteral("?");
        return QStringLiteral("SELECT %1, TEN_VTPT, TEN_DVT, NHOMDMPTID, DON_GIA_DL, DON_GIA_BAN "
                              "FROM DC_DANH_MUC_VTPT WHERE VTPTID IN (%2) FOR UPDATE")
            .arg(trongSo(QStringLiteral("VTPTID")), dau.join(QStringLiteral(", ")));
    });
    CauLenh ghiHang([](int n) {
        return QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, NHOMDMPTID, DON_GIA_DL, "
                              "DON_GIA_BAN, SU_DUNG) VALUES %1 ON DUPLICATE KEY UPDATE TEN_VTPT = VALUES(TEN_VTPT), "
                              "TEN_DVT = VALUES(TEN_DVT), NHOMDMPTID = VALUES(NHOMDMPTID), "
                              "DON_GIA_DL = VALUES(DON_GIA_DL), DON_GIA_BAN = VALUES(DON_GIA_BAN)")
            .arg(nhomDau(n, 7));
    });
    CauLenh ghiTon([](int n) {
        return QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO, TONG_TIEN) VALUES %1 "
                              "ON DUPLICATE KEY UPDATE SL_TON_HT = VALUES(SL_TON_HT), "
                              "VI_TRI_KHO = COALESCE(VALUES(VI_TRI_KHO), VI_TRI_KHO), TONG_TIEN = VALUES(TONG_TIEN)")
            .arg(nhomDau(n, 5));
    });
    // A batch statement that fails is run again row by row, to name the row at fault.
    const auto ghiLo = [&](CauLenh &lenh, const QVector<QVariantList> &giaTri, const QVector<int> &dong,
                           int *dongLoi, QString *ly) {
        if (giaTri.isEmpty() || lenh.chay(giaTri, ly))
            return true;
        *dongLoi = dong.first();
        for (int i = 0; i < giaTri.size(); ++i) {
            if (!lenh.chay({giaTri.at(i)}, ly)) {
                *dongLoi = dong.at(i);
                break;
            }
        }
        qWarning() << "nhap ton kho:" << *ly;
        return false;
    };
    const QVariant khongChu(QVariant::String), khongSo(QVariant::Double);
    for (int dau = 0; dau < dsDong.size(); dau += kLoNhap) {
        const int cuoi = qMin(dsDong.size(), dau + kLoNhap);
        // A row that gives every catalogue column needs nothing stored; the parts of the
        // others are read.
        QVector<QString> canTim;
        QSet<QByteArray> daXin;
        for (int i = dau; i < cuoi; ++i) {
            const DongTon &d = dsDong.at(i);
            const QByteArray &k = khoa.at(i).first;
            if (hang.contains(k) || daXin.contains(k))
                continue;
            daXin.insert(k);
            if (d.ten.isEmpty() || d.dvt.isEmpty() || d.nhom.isEmpty() || d.giaDl.isNull() || d.giaBan.isNull())
                canTim << d.ma;
        }
        if (!canTim.isEmpty()) {
            // One statement shape: the list is filled up with its first code.
            const int n = canTim.size() <= 1 ? 1 : kLoNhap;
            QSqlQuery *q = tim.cho(n, &loi);
            if (!q)
                return loiCsdl(dsDong.at(dau).dong, loi);
            for (int i = 0; i < n; ++i)
                q->bindValue(i, canTim.value(i, canTim.first()));
            if (!q->exec())
                return loiCsdl(dsDong.at(dau).dong, q->lastError().text());
            while (q->next())
                hang.insert(q->value(0).toByteArray(),
                            Hang{q->value(1), q->value(2), q->value(3), q->value(4), q->value(5)});
        }

        QVector<QVariantList> giaTriHang, giaTriTon;
        QVector<int> dongHang, dongTon;
        for (int i = dau; i < cuoi; ++i) {
            const DongTon &d = dsDong.at(i);
            const int r = d.dong;
            auto it = hang.find(khoa.at(i).first);
            if (it == hang.end()) {
                if (d.ten.isEmpty())
                    return huy(r, QStringLiteral("hàng mới %1 thiếu tên").arg(d.ma));
                it = hang.insert(khoa.at(i).first,
                                 Hang{d.ten, hoacNull(d.dvt), hoacNull(d.nhom),
                                      d.giaDl.isNull() ? 0.0 : d.giaDl.toDouble(),
                                      d.giaBan.isNull() ? 0.0 : d.giaBan.toDouble()});
            } else if (!d.ten.isEmpty() || !d.dvt.isEmpty() || !d.nhom.isEmpty() || !d.giaDl.isNull()
                       || !d.giaBan.isNull()) {
                if (!d.ten.isEmpty())
                    it->ten = d.ten;
                if (!d.dvt.isEmpty())
                    it->dvt = d.dvt;
                if (!d.nhom.isEmpty())
                    it->nhom = d.nhom;
                if (!d.giaDl.isNull())
                    it->giaDl = d.giaDl;
                if (!d.giaBan.isNull())
                    it->giaBan = d.giaBan;
            } else {
                it = hang.end();   // nothing of the part changes
            }
            if (it != hang.end()) {
                const Hang &h = it.value();
                giaTriHang.append({d.ma, h.ten.isNull() ? khongChu : h.ten, h.dvt.isNull() ? khongChu : h.dvt,
                                   h.nhom.isNull() ? khongChu : h.nhom, h.giaDl.isNull() ? khongSo : h.giaDl,
                                   h.giaBan.isNull() ? khongSo : h.giaBan, true});
                dongHang << r;
            }
            const double giaVon = d.giaDl.isNull() ? hang.value(khoa.at(i).first).giaDl.toDouble() : d.giaDl.toDouble();
            const double giaTri = d.thanhTien.isNull() ? d.soLuong * giaVon : d.thanhTien.toDouble();
            if (!vuaBigint(giaTri))
                return huy(r, QStringLiteral("số lượng × giá nhập đại lý quá lớn (vượt giới hạn số nguyên 64 bit)"));
            giaTriTon.append({d.ma, d.kho, d.soLuong, hoacNull(d.viTri), qint64(std::llround(giaTri))});
            dongTon << r;
        }
        int dongLoi = 0;
        if (!ghiLo(ghiHang, giaTriHang, dongHang, &dongLoi, &loi) || !ghiLo(ghiTon, giaTriTon, dongTon, &dongLoi, &loi))
            return loiCsdl(dongLoi, loi);
        kq.soDong += giaTriTon.size();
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
