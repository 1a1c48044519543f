#include "dichvu.h"
#include "caulenh.h"
#include "baoloi.h"

#include "config_sqlconnect.h"
#include "docso.h"
#include "giaodich.h"
#include "nhapsheet.h"

#include "xlsxcellrange.h"
#include "xlsxstream.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <QThread>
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

// Cell c of a row read as cach reads it: a null QVariant when empty; false, with why in
// *loi (the column, its caption and the reader's reason), when it is no number for sure.
bool so(const QVariant *o, int c, DocSo::Cot cach, const char *ten, QVariant *giaTri, QString *loi)
{
    double d = 0;
    const DocSo::Loi l = DocSo::doc(o[c], cach, &d);
    if (l == DocSo::Loi::Trong) {
        *giaTri = QVariant();
        return true;
    }
    if (l != DocSo::Loi::Khong) {
        *loi = QStringLiteral("cột %1 (%2): %3")
                   .arg(QXlsx::CellRange::tenCot(c), QString::fromUtf8(ten), DocSo::lyDo(l, o[c]));
        return false;
    }
    *giaTri = d;
    return true;
}

QVariant hoacNull(const QString &s)
{
    return s.isEmpty() ? QVariant(QVariant::String) : QVariant(s);
}

// Money columns are BIGINT; a value computed in double is exact up to kSoNguyenToiDa.
bool vuaTien(double v)
{
    return std::fabs(v) <= DocSo::kSoNguyenToiDa;
}

QString tichQuaLon()
{
    return QStringLiteral("số lượng × giá nhập đại lý quá lớn (lớn nhất %1)")
        .arg(QLocale(QLocale::English).toString(qint64(DocSo::kSoNguyenToiDa)));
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

// Errors after which the server has already ended the statement's transaction, or will not
// give the rows: a deadlock, a lock wait past the server's limit, a lost connection.
bool ketThucGiaoDich(const QSqlError &e)
{
    const QString ma = e.nativeErrorCode();
    return ma == QLatin1String("1213") || ma == QLatin1String("1205") || config_sqlconnect::laMatKetNoi(e);
}

bool laBeTac(const QSqlError &e)
{
    return e.nativeErrorCode() == QLatin1String("1213");
}

// How a row, a batch or a whole attempt failed.
struct LoiNhap
{
    int dong = 0;          // workbook row at fault, 0 for none
    QString sheet;
    QString ly;
    bool beTac = false;    // a deadlock: the server rolled the attempt back, it may run again
};

// Reads one workbook row into *d: false for a blank row; a bad row sets *loi.
bool docDong(QXlsx::RowReader &doc, DongTon *d, QString *loi)
{
    const QString congThuc = NhapSheet::congThucChuaTinh(doc, 1, SO_COT);
    if (!congThuc.isEmpty()) {
        *loi = congThuc;
        return true;
    }
    QVariant o[SO_COT + 1];
    bool trong = true;
    for (int c = 1; c <= SO_COT; ++c) {
        o[c] = doc.read(c);
        if (!vanBan(o[c]).isEmpty())
            trong = false;
    }
    if (trong)
        return false;
    d->dong = doc.row();
    d->ma = vanBan(o[COT_MA]);
    d->kho = vanBan(o[COT_KHO]);
    if (d->ma.isEmpty()) {
        *loi = QStringLiteral("thiếu mã hàng");
        return true;
    }
    if (d->kho.isEmpty()) {
        *loi = QStringLiteral("thiếu mã kho");
        return true;
    }
    // The quantity may be fractional, so "1.300" is refused; prices keep a decimal part
    // written plainly; the stock value is whole đồng, rounded.
    QVariant soLuong;
    if (!so(o, COT_SO_LUONG, DocSo::Cot::PhanLe, "số lượng tồn", &soLuong, loi)
        || !so(o, COT_GIA_DL, DocSo::Cot::Gia, "giá nhập đại lý", &d->giaDl, loi)
        || !so(o, COT_GIA_BAN, DocSo::Cot::Gia, "giá bán", &d->giaBan, loi)
        || !so(o, COT_THANH_TIEN, DocSo::Cot::Gia, "thành tiền", &d->thanhTien, loi))
        return true;
    // No price and no stock value is below 0.
    const struct { int cot; const char *ten; const QVariant &v; } tien[] = {
        {COT_GIA_DL, "giá nhập đại lý", d->giaDl}, {COT_GIA_BAN, "giá bán", d->giaBan},
        {COT_THANH_TIEN, "thành tiền", d->thanhTien}};
    for (const auto &t : tien)
        if (!t.v.isNull() && t.v.toDouble() < 0) {
            *loi = QStringLiteral("cột %1 (%2): %3 là số âm")
                       .arg(QXlsx::CellRange::tenCot(t.cot), QString::fromUtf8(t.ten),
                            QString::number(t.v.toDouble(), 'g', 17));
            return true;
        }
    if (soLuong.isNull()) {
        *loi = QStringLiteral("cột %1 (số lượng tồn): trống").arg(QXlsx::CellRange::tenCot(COT_SO_LUONG));
        return true;
    }
    d->soLuong = soLuong.toDouble();
    if (d->soLuong < 0) {
        *loi = QStringLiteral("số lượng tồn âm");
        return true;
    }
    if (d->thanhTien.isNull() && !d->giaDl.isNull() && !vuaTien(d->soLuong * d->giaDl.toDouble())) {
        *loi = tichQuaLon();
        return true;
    }
    d->ten = vanBan(o[COT_TEN]);
    d->dvt = vanBan(o[COT_DVT]);
    d->viTri = vanBan(o[COT_VI_TRI]);
    d->nhom = vanBan(o[COT_NHOM]);
    return true;
}

const char kTacVuNhap[] = "nhap_ton_kho";

// One import at a time, on one server or across a cluster's nodes: the import's row of
// KHOA_TAC_VU is written first in its transaction. A second import on the same server waits
// for it as long as the server waits for a row lock; on another node of a cluster the later
// of two commits is refused as a deadlock, and that import runs again.
bool layKhoaNhap(LoiNhap *loi)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE KHOA_TAC_VU SET KET_NOI = CONNECTION_ID(), NGUOI = USER(), LUC = NOW() "
                             "WHERE TAC_VU = ?"));
    q.addBindValue(QLatin1String(kTacVuNhap));
    if (q.exec() && q.numRowsAffected() == 1)
        return true;
    if (q.lastError().type() == QSqlError::NoError) {
        // The row is missing (a database set up by hand): it is made, the import then runs.
        q.prepare(QStringLiteral("INSERT INTO KHOA_TAC_VU (TAC_VU, KET_NOI, NGUOI, LUC) "
                                 "VALUES (?, CONNECTION_ID(), USER(), NOW())"));
        q.addBindValue(QLatin1String(kTacVuNhap));
        if (q.exec())
            return true;
    }
    // Left empty for a wait past the limit: the caller names the other import.
    loi->beTac = laBeTac(q.lastError());
    if (q.lastError().nativeErrorCode() != QLatin1String("1205"))
        loi->ly = QStringLiteral("Lỗi cơ sở dữ liệu: %1").arg(loiCsdl(q.lastError()));
    return false;
}

// Names the import that holds the row above (what it wrote, not yet committed), when it is
// still connected; run with no transaction open.
QString nguoiGiuKhoaNhap()
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED")))
        return QString();
    q.prepare(QStringLiteral("SELECT k.KET_NOI, k.NGUOI FROM KHOA_TAC_VU k JOIN information_schema.PROCESSLIST p "
                             "ON p.ID = k.KET_NOI WHERE k.TAC_VU = ?"));
    q.addBindValue(QLatin1String(kTacVuNhap));
    if (!q.exec() || !q.next())
        return QString();
    const QString nguoi = q.value(1).toString();
    const int a = nguoi.lastIndexOf(QLatin1Char('@'));
    return QStringLiteral(" (kết nối %1 của %2 từ %3)")
        .arg(q.value(0).toString(), nguoi.left(a), a < 0 ? QString() : nguoi.mid(a + 1));
}

// Checks and writes the rows of one import, a batch at a time, in the caller's open
// transaction. The rows of earlier batches are kept by the server alone (a session table of
// row numbers and keys), so memory does not grow with the workbook.
class GhiLoTon
{
public:
    GhiLoTon();
    // Makes the session table of the rows seen; false with *loi.
    bool moDau(LoiNhap *loi);
    ~GhiLoTon();
    // Checks one batch against the rows before it and the catalogue, then writes it. What a
    // row sees of its part is what the rows before it left, as if each were written in turn.
    // False with the earliest bad row of the batch, or the database's failure, in *loi.
    bool ghi(const QVector<DongTon> &lo, LoiNhap *loi);
    int soDong() const { return m_soDong; }

private:
    struct Hang
    {
        QVariant ten, dvt, nhom, giaDl, giaBan;
    };
    bool loiCsdl(int dong, const QSqlError &e, LoiNhap *loi);
    // A batch statement the server refuses, with the transaction still open, undid itself: it
    // runs again row by row, to name the row at fault.
    bool ghiTungLo(CauLenh &lenh, const QVector<QVariantList> &giaTri, const QVector<int> &dong, LoiNhap *loi);
    // The batch's rows into the session table, whose key refuses a part and warehouse met
    // before: *dauLoi gets the first such row (the rows before it are in), with its reason.
    bool themTam(const QVector<DongTon> &lo, int *dauLoi, LoiNhap *loi);

    CauLenh m_themTam, m_dongTruoc, m_xemTam, m_nhom, m_ghiHang, m_ghiTon;
    QHash<QString, bool> m_nhomCo;
    bool m_coBang = false;
    int m_soDong = 0;
};

GhiLoTon::GhiLoTon()
    : m_themTam([](int n) {
          return QStringLiteral("INSERT INTO tam_nhap_ton_kho (DONG, VTPTID, KHOID, NHOM) VALUES %1").arg(nhomDau(n, 4));
      }),
      m_dongTruoc([](int) {
          return QStringLiteral("SELECT MIN(DONG) FROM tam_nhap_ton_kho WHERE VTPTID = ? AND KHOID = ?");
      }),
      // Each row of the batch: its part's weight and the part as the catalogue holds it, read
      // and locked.
      m_xemTam([](int) {
          return QStringLiteral("SELECT b.DONG, %1, v.VTPTID IS NOT NULL, v.TEN_VTPT, v.TEN_DVT, v.NHOMDMPTID, "
                                "v.DON_GIA_DL, v.DON_GIA_BAN FROM tam_nhap_ton_kho b "
                                "LEFT JOIN DC_DANH_MUC_VTPT v ON v.VTPTID = b.VTPTID "
                                "WHERE b.DONG BETWEEN ? AND ? ORDER BY b.DONG FOR UPDATE")
              .arg(trongSo(QStringLiteral("b.VTPTID")));
      }),
      // The groups the batch's rows name, and whether the catalogue of groups has each.
      m_nhom([](int) {
          return QStringLiteral("SELECT b.NHOM, g.NHOMDMPTID IS NOT NULL FROM tam_nhap_ton_kho b "
                                "LEFT JOIN DC_NHOM_DANH_MUC g ON g.NHOMDMPTID = b.NHOM "
                                "WHERE b.DONG BETWEEN ? AND ? AND b.NHOM IS NOT NULL");
      }),
      m_ghiHang([](int n) {
          return QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, NHOMDMPTID, DON_GIA_DL, "
                                "DON_GIA_BAN, SU_DUNG) VALUES %1 ON DUPLICATE KEY UPDATE TEN_VTPT = VALUES(TEN_VTPT), "
                                "TEN_DVT = VALUES(TEN_DVT), NHOMDMPTID = VALUES(NHOMDMPTID), "
                                "DON_GIA_DL = VALUES(DON_GIA_DL), DON_GIA_BAN = VALUES(DON_GIA_BAN)")
              .arg(nhomDau(n, 7));
      }),
      m_ghiTon([](int n) {
          return QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO, TONG_TIEN) VALUES %1 "
                                "ON DUPLICATE KEY UPDATE SL_TON_HT = VALUES(SL_TON_HT), "
                                "VI_TRI_KHO = COALESCE(VALUES(VI_TRI_KHO), VI_TRI_KHO), TONG_TIEN = VALUES(TONG_TIEN)")
              .arg(nhomDau(n, 5));
      })
{
}

bool GhiLoTon::moDau(LoiNhap *loi)
{
    // The keys compare as the stock key does; the codes are as long as a cell gives them, so
    // that a code too long for the catalogue is named by the write, not here.
    QSqlQuery q;
    if (q.exec(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS tam_nhap_ton_kho"))
        && q.exec(QStringLiteral("CREATE TEMPORARY TABLE tam_nhap_ton_kho (DONG INT NOT NULL PRIMARY KEY, "
                                 "VTPTID VARCHAR(255) NOT NULL, KHOID VARCHAR(255) NOT NULL, NHOM MEDIUMTEXT NULL, "
                                 "UNIQUE KEY IX_TAM_NHAP (VTPTID, KHOID)) ENGINE=InnoDB "
                                 "DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"))) {
        m_coBang = true;
        return true;
    }
    return loiCsdl(0, q.lastError(), loi);
}

GhiLoTon::~GhiLoTon()
{
    if (m_coBang)
        QSqlQuery(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS tam_nhap_ton_kho"));
}

bool GhiLoTon::loiCsdl(int dong, const QSqlError &e, LoiNhap *loi)
{
    loi->dong = 0;
    loi->beTac = laBeTac(e);
    const QString ma = e.nativeErrorCode();
    if (ma == QLatin1String("1213"))
        loi->ly = chuLoiCsdl(QStringLiteral("Người dùng khác đang lưu cùng mặt hàng đúng lúc này."), e,
                             QStringLiteral("Hãy nhập lại."));
    else if (ma == QLatin1String("1205"))
        loi->ly = chuLoiCsdl(QStringLiteral("Người dùng khác đang giữ cùng mặt hàng quá lâu."), e,
                             QStringLiteral("Hãy nhập lại sau khi người đó lưu xong."));
    else if (dong > 0 && !config_sqlconnect::laMatKetNoi(e))   // a lost connection is no row's fault
        loi->ly = QStringLiteral("Lỗi cơ sở dữ liệu khi ghi dòng %1: %2").arg(dong).arg(::loiCsdl(e));
    else
        loi->ly = QStringLiteral("Lỗi cơ sở dữ liệu: %1").arg(::loiCsdl(e));
    qWarning() << "nhap ton kho:" << e.text();
    return false;
}

bool GhiLoTon::ghiTungLo(CauLenh &lenh, const QVector<QVariantList> &giaTri, const QVector<int> &dong,
                         LoiNhap *loi)
{
    if (giaTri.isEmpty())
        return true;
    QSqlError e;
    if (lenh.chay(giaTri, &e))
        return true;
    if (ketThucGiaoDich(e))
        return loiCsdl(0, e, loi);
    for (int i = 0; i < giaTri.size(); ++i) {
        QSqlError eDong;
        if (!lenh.chay({giaTri.at(i)}, &eDong))
            return loiCsdl(ketThucGiaoDich(eDong) ? 0 : dong.at(i), eDong, loi);
    }
    return loiCsdl(dong.first(), e, loi);
}

bool GhiLoTon::themTam(const QVector<DongTon> &lo, int *dauLoi, LoiNhap *loi)
{
    QVector<QVariantList> tam;
    tam.reserve(lo.size());
    for (const DongTon &d : lo)
        tam.append({d.dong, d.ma, d.kho, hoacNull(d.nhom)});
    QSqlError e;
    if (m_themTam.chay(tam, &e))
        return true;
    if (e.nativeErrorCode() != QLatin1String("1062"))
        return loiCsdl(lo.first().dong, e, loi);
    // The statement undid itself; row by row the first row of a key already there is found.
    for (int i = 0; i < tam.size(); ++i) {
        QSqlError eDong;
        if (m_themTam.chay({tam.at(i)}, &eDong))
            continue;
        if (eDong.nativeErrorCode() != QLatin1String("1062"))
            return loiCsdl(ketThucGiaoDich(eDong) ? 0 : lo.at(i).dong, eDong, loi);
        QSqlQuery *q = m_dongTruoc.cho(1, &eDong);
        if (!q)
            return loiCsdl(0, eDong, loi);
        q->bindValue(0, lo.at(i).ma);
        q->bindValue(1, lo.at(i).kho);
        if (!q->exec() || !q->next())
            return loiCsdl(0, q->lastError(), loi);
        *dauLoi = i;
        loi->ly = QStringLiteral("trùng mã hàng và kho với dòng %1").arg(q->value(0).toInt());
        return true;
    }
    return loiCsdl(lo.first().dong, e, loi);
}

bool GhiLoTon::ghi(const QVector<DongTon> &lo, LoiNhap *loi)
{
    if (lo.isEmpty())
        return true;
    // The batch's bad rows: the earliest is told. The rows before it are still written, as the
    // server may refuse one of them, an earlier fault.
    int dauLoi = lo.size();
    if (!themTam(lo, &dauLoi, loi))
        return false;
    QSqlError e;
    // A good belongs to a stored group: the groups not met before are looked up in one query.
    bool nhomMoi = false;
    for (int i = 0; i < dauLoi && !nhomMoi; ++i)
        nhomMoi = !lo.at(i).nhom.isEmpty() && !m_nhomCo.contains(lo.at(i).nhom);
    if (nhomMoi) {
        QSqlQuery *qn = m_nhom.cho(1, &e);
        if (!qn)
            return loiCsdl(0, e, loi);
        qn->bindValue(0, lo.first().dong);
        qn->bindValue(1, lo.last().dong);
        if (!qn->exec())
            return loiCsdl(0, qn->lastError(), loi);
        while (qn->next())
            m_nhomCo.insert(qn->value(0).toString(), qn->value(1).toBool());
    }
    for (int i = 0; i < dauLoi; ++i) {
        const QString &nhom = lo.at(i).nhom;
        if (!nhom.isEmpty() && !m_nhomCo.value(nhom)) {
            dauLoi = i;
            loi->ly = QStringLiteral("mã nhóm hàng %1 không có trong danh mục nhóm").arg(nhom);
        }
    }

    // Each row's part: its weight, and the catalogue's row of it, read and locked.
    QVector<QByteArray> khoa;
    khoa.reserve(dauLoi);
    QHash<QByteArray, Hang> hang;
    if (dauLoi > 0) {
        QSqlQuery *q = m_xemTam.cho(1, &e);
        if (!q)
            return loiCsdl(0, e, loi);
        q->bindValue(0, lo.first().dong);
        q->bindValue(1, lo.at(dauLoi - 1).dong);
        if (!q->exec())
            return loiCsdl(lo.first().dong, q->lastError(), loi);
        while (q->next() && khoa.size() < dauLoi) {
            khoa.append(q->value(1).toByteArray());
            if (q->value(2).toBool() && !hang.contains(khoa.last()))
                hang.insert(khoa.last(), Hang{q->value(3), q->value(4), q->value(5), q->value(6), q->value(7)});
        }
        if (khoa.size() != dauLoi)
            return loiCsdl(0, q->lastError(), loi);
    }

    const QVariant khongChu(QVariant::String), khongSo(QVariant::Double);
    QVector<QVariantList> giaTriHang, giaTriTon;
    QVector<int> dongHang, dongTon;
    for (int i = 0; i < dauLoi; ++i) {
        const DongTon &d = lo.at(i);
        const int r = d.dong;
        auto it = hang.find(khoa.at(i));
        if (it == hang.end()) {
            if (d.ten.isEmpty()) {
                dauLoi = i;
                loi->ly = QStringLiteral("hàng mới %1 thiếu tên").arg(d.ma);
                break;
            }
            it = hang.insert(khoa.at(i), Hang{d.ten, hoacNull(d.dvt), hoacNull(d.nhom),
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
        const double giaVon = d.giaDl.isNull() ? hang.value(khoa.at(i)).giaDl.toDouble() : d.giaDl.toDouble();
        const double giaTri = d.thanhTien.isNull() ? d.soLuong * giaVon : d.thanhTien.toDouble();
        if (!vuaTien(giaTri)) {
            dauLoi = i;
            loi->ly = tichQuaLon();
            break;
        }
        giaTriTon.append({d.ma, d.kho, d.soLuong, hoacNull(d.viTri), qint64(std::llround(giaTri))});
        dongTon << r;
    }
    if (!ghiTungLo(m_ghiHang, giaTriHang, dongHang, loi) || !ghiTungLo(m_ghiTon, giaTriTon, dongTon, loi))
        return false;
    m_soDong += giaTriTon.size();
    if (dauLoi < lo.size()) {
        loi->dong = lo.at(dauLoi).dong;
        loi->beTac = false;
        return false;
    }
    return true;
}

// The workbook's columns and the table columns they fill.
const QVector<NhapSheet::CotNhap> &cotTonKho()
{
    static const QVector<NhapSheet::CotNhap> ds = {
        {COT_MA, "mã hàng", "TON_KHO", "VTPTID"},
        {COT_TEN, "tên hàng", "DC_DANH_MUC_VTPT", "TEN_VTPT"},
        {COT_DVT, "đơn vị tính", "DC_DANH_MUC_VTPT", "TEN_DVT"},
        {COT_KHO, "mã kho", "TON_KHO", "KHOID"},
        {COT_SO_LUONG, "số lượng tồn"},
        {COT_VI_TRI, "vị trí", "TON_KHO", "VI_TRI_KHO"},
        {COT_GIA_DL, "giá nhập đại lý"},
        {COT_GIA_BAN, "giá bán"},
        {COT_NHOM, "nhóm", "DC_DANH_MUC_VTPT", "NHOMDMPTID"},
        {COT_THANH_TIEN, "thành tiền"}};
    return ds;
}

// One attempt at the import: the workbook read from its start and written batch by batch
// in one transaction, committed only when every row is good.
bool nhapMotLan(const QString &xlsxPath, const std::function<bool(int, int)> &tienDo, int *soDong, LoiNhap *loi)
{
    QXlsx::RowReader doc(xlsxPath);
    if (!doc.isOpen()) {
        loi->ly = QStringLiteral("Không đọc được tệp %1: %2").arg(xlsxPath, doc.lastError());
        return false;
    }
    loi->sheet = doc.currentSheetName();
    // The first statements (the columns' sizes, the session's table) come before the
    // transaction, which would otherwise be the first to open a lost connection again.
    QVector<QXlsx::ReadColumn> cot;
    if (!NhapSheet::cotDoc(cotTonKho(), &cot, &loi->ly))
        return false;
    doc.setColumns(cot, 2);
    GhiLoTon ghi;
    if (!ghi.moDau(loi))
        return false;
    // The guard counts as an open transaction, so a lost connection is not reopened under it.
    // The progress dialog that tienDo runs is modal: nothing else writes through this
    // connection while the transaction is open.
    GiaoDich gd;
    if (!gd.moDau()) {
        loi->ly = gd.loi();
        return false;
    }
    if (!layKhoaNhap(loi)) {
        gd.huy();
        if (loi->ly.isEmpty())
            loi->ly = QStringLiteral("Một lần nhập tồn kho khác đang chạy%1 và chưa xong; hãy nhập lại sau khi "
                                     "lần đó kết thúc")
                          .arg(nguoiGiuKhoaNhap());
        return false;
    }
    QVector<DongTon> lo;
    lo.reserve(kLoNhap);
    QString loiDong;
    int dongSai = 0;
    while (doc.readRow()) {
        const int r = doc.row();
        if (r < 2)
            continue;
        if (tienDo && !tienDo(r - 1, qMax(r - 1, doc.rowCountHint() - 1))) {
            loi->ly = QStringLiteral("Đã hủy");
            return false;
        }
        DongTon d;
        if (!docDong(doc, &d, &loiDong))
            continue;
        if (!loiDong.isEmpty()) {
            dongSai = r;
            break;
        }
        lo.append(d);
        if (lo.size() == kLoNhap) {
            if (!ghi.ghi(lo, loi))
                return false;
            lo.clear();
        }
    }
    // The rows before a bad one are checked first: an earlier fault among them is told.
    if (!ghi.ghi(lo, loi))
        return false;
    if (dongSai) {
        loi->dong = dongSai;
        loi->ly = loiDong;
        return false;
    }
    if (!doc.lastError().isEmpty()) {
        loi->ly = QStringLiteral("Không đọc được tệp %1: %2").arg(xlsxPath, doc.lastError());
        return false;
    }
    if (tienDo && !tienDo(doc.row(), doc.row())) {
        loi->ly = QStringLiteral("Đã hủy");
        return false;
    }
    if (!gd.xacNhan()) {
        // On a cluster the later of two writers of one row is refused at its commit.
        loi->beTac = gd.biHuyDoXungDot();
        loi->ly = gd.loi();
        return false;
    }
    *soDong = ghi.soDong();
    return true;
}

} // namespace

KetQuaNhapTonKho DichVu::nhapTonKho(const QString &xlsxPath, const std::function<bool(int, int)> &tienDo)
{
    KetQuaNhapTonKho kq;
    if (!QFileInfo::exists(xlsxPath)) {
        kq.loi = QStringLiteral("Không tìm thấy tệp %1").arg(xlsxPath);
        return kq;
    }
    // A deadlock rolled the whole attempt back: it runs again from the first row, a few
    // times with a short pause, before the user is told.
    const int kSoLan = 4;
    for (int lan = 1;; ++lan) {
        LoiNhap loi;
        int soDong = 0;
        if (nhapMotLan(xlsxPath, tienDo, &soDong, &loi)) {
            kq.ok = true;
            kq.soDong = soDong;
            return kq;
        }
        if (!loi.beTac || lan == kSoLan) {
            kq.dongLoi = loi.dong;
            kq.sheet = loi.sheet;
            kq.loi = loi.ly;
            return kq;
        }
        qWarning() << "nhap ton kho: deadlock, attempt" << lan + 1;
        QThread::msleep(50 * lan);
    }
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
               QStringLiteral("Sheet %1, dòng %2: %3.\nKhông có thay đổi nào được lưu.")
                   .arg(kq.sheet).arg(kq.dongLoi).arg(kq.loi));
    } else {
        hopChu(parent, QMessageBox::Warning, tieuDe, kq.loi + QStringLiteral("\nKhông có thay đổi nào được lưu."));
    }
}
