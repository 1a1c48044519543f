#include "nguondulieu.h"

#include "baoloi.h"
#include "config_sqlconnect.h"
#include "lenhgiu.h"
#include "lenhmysql.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSet>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace LimeReport {

int BangDuLieu::cotCua(const QString &ten) const
{
    return m_chiSo.value(ten.toLower(), -1);
}

namespace {

// The bytes a value's text or data takes beyond the QVariant itself.
qint64 kichThuoc(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::QString:
        return qint64(sizeof(QString)) + 2 * qint64(v.toString().size());
    case QMetaType::QByteArray:
        return qint64(sizeof(QByteArray)) + qint64(v.toByteArray().size());
    default:
        return 0;
    }
}

// The bytes a text or data value holds: at most what the server sent of it.
qint64 doDai(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::QString: return v.toString().size();
    case QMetaType::QByteArray: return v.toByteArray().size();
    default: return 0;
    }
}

// Whether "--" followed by c starts a comment: the server wants an ASCII space or control
// character there (or the end of the text).
bool batDauChuThich(QChar c)
{
    return c.isNull() || c.unicode() <= 0x20 || c.unicode() == 0x7f;
}

// Functions whose named locks would outlive the report on the shared connection.
const QStringList &hamCam()
{
    static const QStringList h{QStringLiteral("GET_LOCK"), QStringLiteral("RELEASE_LOCK"),
                               QStringLiteral("RELEASE_ALL_LOCKS")};
    return h;
}

// One reading of sql as the server lexes it, with backslash escapes in quoted texts or
// without them (sql_mode NO_BACKSLASH_ESCAPES). Fills cauLenh when given; khung receives the
// statement with literals blanked and every comment turned into a space, for keyword checks.
bool quet(const QString &sql, bool gachNguoc, QString *cauLenh, QStringList *tenBien, QString *khung,
          QString *loi)
{
    const int n = sql.size();
    int i = 0;
    bool daHet = false;   // after a final ";"
    auto baoLoi = [&](const QString &t) {
        *loi = t;
        return false;
    };
    auto ghi = [&](const QString &t) {
        if (cauLenh)
            cauLenh->append(t);
    };
    while (i < n) {
        const QChar c = sql.at(i);
        const QChar sau = i + 1 < n ? sql.at(i + 1) : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            int j = i + 1;
            for (; j < n; ++j) {
                const QChar k = sql.at(j);
                if (gachNguoc && k == QLatin1Char('\\') && c != QLatin1Char('`')) {
                    ++j;
                    continue;
                }
                if (k == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        ++j;
                        continue;
                    }
                    break;
                }
            }
            if (j >= n)
                return baoLoi(QStringLiteral("chuỗi trong câu lệnh chưa đóng dấu %1").arg(c));
            const QString chuoi = sql.mid(i, j - i + 1);
            if (chuoi.contains(QLatin1String("$V{")))
                return baoLoi(QStringLiteral("$V{...} nằm trong dấu nháy; hãy viết nó không có dấu nháy, "
                                             "giá trị được truyền riêng"));
            if (daHet)
                return baoLoi(QStringLiteral("chỉ được một câu lệnh SELECT"));
            ghi(chuoi);
            // The server takes a quoted name before "(" for the function of that name (a
            // double-quoted one too under ANSI_QUOTES): a refused one stays visible.
            const QString ten = sql.mid(i + 1, j - i - 1).replace(QString(2, c), QString(c));
            if (c != QLatin1Char('\'') && hamCam().contains(ten, Qt::CaseInsensitive))
                khung->append(QLatin1Char(' ') + ten + QLatin1Char(' '));
            else
                khung->append(c == QLatin1Char('`') ? QStringLiteral(" id ") : QStringLiteral(" '' "));
            i = j + 1;
            continue;
        }
        // A comment is a space to the server: "INTO/**/OUTFILE" is INTO OUTFILE.
        if (c == QLatin1Char('#')
            || (c == QLatin1Char('-') && sau == QLatin1Char('-') && batDauChuThich(i + 2 < n ? sql.at(i + 2) : QChar()))) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            ghi(QStringLiteral(" "));
            khung->append(QLatin1Char(' '));
            continue;
        }
        if (c == QLatin1Char('/') && sau == QLatin1Char('*')) {
            // "/*!" and "/*M!" are run by the server, so they are not comments here.
            if (sql.midRef(i + 2, 1) == QLatin1String("!") || sql.midRef(i + 2, 2) == QLatin1String("M!"))
                return baoLoi(QStringLiteral("không được dùng chú thích /*! ... */ trong câu lệnh"));
            const int j = sql.indexOf(QLatin1String("*/"), i + 2);
            if (j < 0)
                return baoLoi(QStringLiteral("chú thích /* chưa đóng"));
            i = j + 2;
            ghi(QStringLiteral(" "));
            khung->append(QLatin1Char(' '));
            continue;
        }
        if (c == QLatin1Char(';')) {
            daHet = true;
            ++i;
            continue;
        }
        if (daHet && !c.isSpace())
            return baoLoi(QStringLiteral("chỉ được một câu lệnh SELECT"));
        if (c == QLatin1Char('$') && sau == QLatin1Char('V') && i + 2 < n && sql.at(i + 2) == QLatin1Char('{')) {
            const int j = sql.indexOf(QLatin1Char('}'), i + 3);
            if (j < 0)
                return baoLoi(QStringLiteral("thiếu dấu } sau $V{"));
            const QString ten = sql.mid(i + 3, j - i - 3).trimmed();
            if (ten.isEmpty())
                return baoLoi(QStringLiteral("thiếu tên biến trong $V{}"));
            if (tenBien)
                tenBien->append(ten);
            ghi(QStringLiteral("?"));
            khung->append(QLatin1Char('?'));
            i = j + 1;
            continue;
        }
        ghi(QString(c));
        khung->append(c);
        ++i;
    }

    static const QRegularExpression dau(QStringLiteral("^[\\s(]*SELECT\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (!dau.match(*khung).hasMatch())
        return baoLoi(QStringLiteral("chỉ được phép câu lệnh SELECT"));
    // SELECT ... INTO writes files or variables.
    static const QRegularExpression into(QStringLiteral("\\bINTO\\b"), QRegularExpression::CaseInsensitiveOption);
    if (into.match(*khung).hasMatch())
        return baoLoi(QStringLiteral("SELECT ... INTO không được phép"));
    // Named locks and session variables would outlive the report on the shared connection.
    static const QRegularExpression khoa(QStringLiteral("\\b(%1)\\s*\\(").arg(hamCam().join(QLatin1Char('|'))),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = khoa.match(*khung);
    if (m.hasMatch())
        return baoLoi(QStringLiteral("hàm %1 không được dùng trong báo cáo").arg(m.captured(1).toUpper()));
    if (khung->contains(QLatin1String(":=")))
        return baoLoi(QStringLiteral("phép gán biến := không được dùng trong báo cáo"));
    return true;
}

// The data is said to be more than a whole number of MB that it passes, or, below one MB (a
// print of many empty values), more than a print holds.
QString loiQuaByte(const QString &ten, qint64 byteDuLieu)
{
    const qint64 mb = (byteDuLieu - 1) / (1024 * 1024);
    const QString nhieu = mb >= 1 ? QStringLiteral("trả về hơn %1 MB dữ liệu, nhiều hơn").arg(mb)
                                  : QStringLiteral("trả về nhiều dữ liệu hơn");
    return QStringLiteral("Nguồn dữ liệu \"%1\" %2 một báo cáo in được; hãy thu hẹp điều kiện của báo cáo hoặc sửa "
                          "câu lệnh của mẫu")
        .arg(ten, nhieu);
}

// A source's failure as the message says it; put together, not through arg(): the text may
// hold "%1".
QString loiNguon(const QString &ten, const QString &loi)
{
    return QStringLiteral("Nguồn dữ liệu \"") + ten + QStringLiteral("\": ") + loi;
}

// True, with *loi, when a statement of the client library met a lost connection: it is handed
// to the program's reopen, and *moLai says whether the connection was opened again.
bool matKetNoiMySql(QSqlDatabase db, const QString &ten, const QSqlError &e, const QString &lenh, QString *loi,
                    bool *moLai)
{
    if (!config_sqlconnect::laMatKetNoi(e))
        return false;
    const auto kq = config_sqlconnect::xuLyMatKetNoi(db, e, lenh);
    *loi = loiNguon(ten, chuLoiCsdl(QString(), e, config_sqlconnect::ghiChu(kq)));
    *moLai = kq == config_sqlconnect::KetQuaMoLai::DaMoLai;
    return true;
}

// True, with *loi, when the statement met a lost connection (*moLai: opened again since).
bool matKetNoi(const LenhGiu &l, const QString &ten, QString *loi, bool *moLai)
{
    if (l.ketQua() == config_sqlconnect::KetQuaMoLai::KhongCan)
        return false;
    *loi = loiNguon(ten, l.loi());
    *moLai = l.ketQua() == config_sqlconnect::KetQuaMoLai::DaMoLai;
    return true;
}

QString loiQuaGio(const QString &ten, double toiDa)
{
    return QStringLiteral("Nguồn dữ liệu \"%1\" chạy quá %2 giây nên đã bị dừng; hãy thu hẹp điều kiện của báo "
                          "cáo hoặc sửa câu lệnh của mẫu")
        .arg(ten)
        .arg(toiDa);
}

bool chayVoiBien(LenhGiu &q, const QString &lenh, const QStringList &tenBien,
                 const std::function<QVariant(const QString &)> &layBien)
{
    if (!q.prepare(lenh))
        return false;
    for (const QString &b : tenBien)
        q.addBindValue(layBien(b));
    return q.exec();
}

// What a row of soCot values is counted for, besides its texts: the row and its values.
qint64 byteHang(int soCot)
{
    return qint64(sizeof(QVector<QVariant>) + sizeof(QVariant) * soCot) + 8 * qint64(soCot);
}

// What a value sent as soByte bytes of text is counted for beyond its share of byteHang: three
// bytes a byte, for the text here (two a character) and the engine's own use of it.
constexpr int BYTE_MOI_BYTE_CHU = 3;

// The time one data source's statements share: the measure's and the run's together.
class GioNguon
{
public:
    explicit GioNguon(double toiDa) : m_toiDa(toiDa) { m_dong.start(); }
    double toiDa() const { return m_toiDa; }
    bool het() const { return conLai() < 0.001; }
    // The statement's limit, for a "SET STATEMENT ... FOR" prefix.
    QString gioiHan() const
    {
        return QStringLiteral("max_statement_time=%1").arg(std::max(conLai(), 0.001), 0, 'f', 3);
    }

private:
    double conLai() const { return m_toiDa - double(m_dong.elapsed()) / 1000.0; }
    double m_toiDa;
    QElapsedTimer m_dong;
};

QString loiTruyVan(const QString &ten, const QSqlError &e)
{
    return QStringLiteral("Nguồn dữ liệu \"%1\" lỗi truy vấn: %2").arg(ten, e.text());
}

// The columns of the source: as the server describes the prepared statement, without running
// it; through another driver, the source run with no row to send.
bool cotNguon(QSqlDatabase db, const QString &ten, const QString &cauLenh, const QStringList &tenBien,
              const std::function<QVariant(const QString &)> &layBien, const GioNguon &gio, QStringList *cot,
              QString *loi, bool *moLai)
{
    QSqlError e;
    if (cotCuaLenhMySql(db, cauLenh, tenBien.size(), cot, &e))
        return true;
    if (matKetNoiMySql(db, ten, e, cauLenh, loi, moLai))
        return false;
    if (e.type() == QSqlError::NoError) {
        LenhGiu q(db);
        q.setForwardOnly(true);
        if (chayVoiBien(q, QStringLiteral("SET STATEMENT ") + gio.gioiHan() + QStringLiteral(", sql_select_limit=0 FOR ") + cauLenh,
                        tenBien, layBien)) {
            const QSqlRecord r = q.record();
            for (int c = 0; c < r.count(); ++c)
                *cot << r.fieldName(c);
            return true;
        }
        if (matKetNoi(q, ten, loi, moLai))
            return false;
        e = q.lastError();
    }
    *loi = e.nativeErrorCode() == QLatin1String("1969") ? loiQuaGio(ten, gio.toiDa()) : loiTruyVan(ten, e);
    return false;
}

// The server sums the rows' sizes first and sends one row, so that a source too large is refused
// before any of its rows is on its way (Qt's driver keeps a whole result before the first row is
// read). False with *loi when the source is refused: too large, too long to run, or one the sum
// cannot take, which is never run unmeasured.
bool doKichThuoc(QSqlDatabase db, const QString &ten, const QString &cauLenh, const QStringList &tenBien,
                 const std::function<QVariant(const QString &)> &layBien, const GioNguon &gio, QString *loi,
                 bool *moLai)
{
    QStringList cot;
    if (!cotNguon(db, ten, cauLenh, tenBien, layBien, gio, &cot, loi, moLai))
        return false;
    const int soCot = cot.size();
    // The source as the body of the summing statement below. Renaming the columns of a UNION
    // whose ORDER BY names them fails on the server, so it keeps its names inside a derived
    // table, which takes any source but one with two columns of one name.
    QSet<QString> khac;
    for (const QString &c : qAsConst(cot))
        khac.insert(c.toLower());
    const QString than = khac.size() == soCot ? QStringLiteral("SELECT * FROM (") + cauLenh + QStringLiteral(") AS qelvo_t")
                                              : cauLenh;
    QStringList tenCot, co, du;
    for (int c = 1; c <= soCot; ++c) {
        tenCot << QStringLiteral("qelvo_c%1").arg(c);
        du << QStringLiteral("COALESCE(LENGTH(qelvo_c%1), 0)").arg(c);
        co << QString::number(BYTE_MOI_BYTE_CHU) + QStringLiteral(" * ") + du.last();
    }
    // Put together, not through arg(): the source's own text may hold "%1".
    // Summed by the server over the rows a print may hold: one row comes back.
    const QString lenh = QStringLiteral("SET STATEMENT ") + gio.gioiHan() + QStringLiteral(" FOR WITH qelvo_nguon(")
                         + tenCot.join(QLatin1Char(',')) + QStringLiteral(") AS (") + than
                         + QStringLiteral(") SELECT SUM(qelvo_b), SUM(qelvo_d) FROM (SELECT ")
                         + QString::number(byteHang(soCot)) + QStringLiteral(" + ") + co.join(QLatin1String(" + "))
                         + QStringLiteral(" AS qelvo_b, ") + du.join(QLatin1String(" + "))
                         + QStringLiteral(" AS qelvo_d FROM qelvo_nguon LIMIT ") + QString::number(DONG_NGUON_TOI_DA + 1)
                         + QStringLiteral(") AS qelvo_co");
    LenhGiu q(db);
    q.setForwardOnly(true);
    if (!chayVoiBien(q, lenh, tenBien, layBien)) {
        if (matKetNoi(q, ten, loi, moLai))
            return false;
        if (q.lastError().nativeErrorCode() == QLatin1String("1969")) {
            *loi = loiQuaGio(ten, gio.toiDa());
        } else {
            *loi = QStringLiteral("Nguồn dữ liệu \"%1\" lỗi truy vấn khi đo cỡ dữ liệu trước khi chạy, nên không chạy "
                                  "nó: %2; hãy sửa câu lệnh của mẫu")
                       .arg(ten, q.lastError().text());
        }
        return false;
    }
    if (q.next() && q.value(0).toLongLong() > BYTE_NGUON_TOI_DA) {
        *loi = loiQuaByte(ten, q.value(1).toLongLong());
        return false;
    }
    return true;
}

// The source's rows read as the server sends them, counted as they come: a source that returns
// more than its measure said (its values may change between the two) stops at the bound, with
// no more than one row past it here. KhongCo through another driver.
KetQuaLenh docTungDong(QSqlDatabase db, const QString &ten, const QString &lenh, const QStringList &tenBien,
                       const std::function<QVariant(const QString &)> &layBien, double toiDa, QStringList *cot,
                       QVector<QVector<QVariant>> *dong, QString *loi, bool *moLai)
{
    QVector<QVariant> giaTri;
    giaTri.reserve(tenBien.size());
    for (const QString &b : tenBien)
        giaTri.append(layBien(b));
    QVector<const QVariant *> tro;
    for (const QVariant &v : qAsConst(giaTri))
        tro.append(&v);
    qint64 soByte = 0;
    qint64 byteDuLieu = 0;
    bool qua = false;
    QSqlError e;
    const KetQuaLenh kq = docTungDongMySql(
        db, lenh, tro, [cot](const QStringList &t) { *cot = t; },
        [&](const QVector<QVariant> &hang, qint64 byteChu) {
            if (dong->size() >= DONG_NGUON_TOI_DA) {
                *loi = QStringLiteral("Nguồn dữ liệu \"%1\" trả về hơn %2 dòng, nhiều hơn một báo cáo in được; "
                                      "hãy thu hẹp điều kiện của báo cáo hoặc sửa câu lệnh của mẫu")
                           .arg(ten, QLocale(QLocale::Vietnamese).toString(DONG_NGUON_TOI_DA));
                qua = true;
                return false;
            }
            soByte += byteHang(hang.size()) + BYTE_MOI_BYTE_CHU * byteChu;
            byteDuLieu += byteChu;
            if (soByte > BYTE_NGUON_TOI_DA) {
                *loi = loiQuaByte(ten, byteDuLieu);
                qua = true;
                return false;
            }
            dong->append(hang);
            return true;
        },
        &e);
    if (kq == KetQuaLenh::KhongCo)
        return kq;
    if (qua) {
        qWarning() << "report source too large" << ten << lenh;
    } else if (kq == KetQuaLenh::Loi) {
        if (matKetNoiMySql(db, ten, e, lenh, loi, moLai)) {
            qWarning() << "report query" << ten << e.text() << lenh;
        } else if (e.nativeErrorCode() == QLatin1String("1969")) {
            *loi = loiQuaGio(ten, toiDa);
            qWarning() << "report query timed out" << ten << lenh;
        } else {
            *loi = loiTruyVan(ten, e);
            qWarning() << "report query" << ten << e.text() << lenh;
        }
    }
    if (qua || kq == KetQuaLenh::Loi) {
        cot->clear();
        dong->clear();
        return KetQuaLenh::Loi;
    }
    return KetQuaLenh::Xong;
}

} // namespace

bool chuanBiSelect(const QString &sql, QString *cauLenh, QStringList *tenBien, QString *loi)
{
    cauLenh->clear();
    tenBien->clear();
    QString khung;
    if (!quet(sql, true, cauLenh, tenBien, &khung, loi))
        return false;
    // The server may run without backslash escapes; the text must be one SELECT either way.
    khung.clear();
    if (!quet(sql, false, nullptr, nullptr, &khung, loi)) {
        cauLenh->clear();
        tenBien->clear();
        return false;
    }
    *cauLenh = cauLenh->trimmed();
    return true;
}

double thoiGianChayToiDa()
{
    const double giay = QSettings().value(QLatin1String(KHOA_THOI_GIAN_CHAY), 30.0).toDouble();
    return giay > 0 ? giay : 30.0;
}

namespace {

// One run of a source: its read-only session, its measure and its read. *moLai: a statement
// met a lost connection that was opened again.
bool chayMotLan(QSqlDatabase db, const QString &ten, const QString &cauLenh, const QStringList &tenBien,
                const std::function<QVariant(const QString &)> &layBien, BangDuLieu *ra, QString *loi,
                bool *moLai)
{
    // Anything that would write (a function with side effects, say) fails in a read-only
    // transaction. The setting covers the statements that start their own transaction.
    LenhGiu caiDat(db);
    caiDat.datLapLai(true);
    if (!caiDat.exec(QStringLiteral("SET SESSION TRANSACTION READ ONLY"))) {
        *loi = loiNguon(ten, caiDat.loi());
        return false;
    }
    bool ok = true;
    const double toiDa = thoiGianChayToiDa();
    const GioNguon gio(toiDa);
    KetQuaLenh tungDong = KetQuaLenh::KhongCo;
    if (!doKichThuoc(db, ten, cauLenh, tenBien, layBien, gio, loi, moLai)) {
        ok = false;
        qWarning() << "report source refused before reading" << ten << cauLenh;
    } else if (gio.het()) {
        ok = false;
        *loi = loiQuaGio(ten, toiDa);
        qWarning() << "report query timed out" << ten << cauLenh;
    } else if ((tungDong = docTungDong(db, ten,
                                       QStringLiteral("SET STATEMENT %1, sql_select_limit=%2 FOR ")
                                               .arg(gio.gioiHan())
                                               .arg(DONG_NGUON_TOI_DA + 1)
                                           + cauLenh,
                                       tenBien, layBien, toiDa, &ra->cot, &ra->dong, loi, moLai))
               != KetQuaLenh::KhongCo) {
        ok = tungDong == KetQuaLenh::Xong;
    } else {
        LenhGiu q(db);
        q.setForwardOnly(true);
        // The server stops a statement that runs too long, before the connection's read timeout,
        // and sends one row past the bound (a LIMIT of the template's own goes before it).
        const QString gioiHan = QStringLiteral("SET STATEMENT %1, sql_select_limit=%2 FOR ")
                                    .arg(gio.gioiHan())
                                    .arg(DONG_NGUON_TOI_DA + 1);
        if (!q.prepare(gioiHan + cauLenh)) {
            ok = false;
        } else {
            for (const QString &b : qAsConst(tenBien))
                q.addBindValue(layBien(b));
            ok = q.exec();
        }
        if (!ok && matKetNoi(q, ten, loi, moLai)) {
            qWarning() << "report query" << ten << q.lastError().text() << cauLenh;
        } else if (!ok && q.lastError().nativeErrorCode() == QLatin1String("1969")) {
            *loi = loiQuaGio(ten, toiDa);
            qWarning() << "report query timed out" << ten << cauLenh;
        } else if (!ok) {
            *loi = QStringLiteral("Nguồn dữ liệu \"") + ten + QStringLiteral("\" lỗi truy vấn: ") + q.loi();
            qWarning() << "report query" << ten << q.lastError().text() << cauLenh;
        } else {
            const QSqlRecord r = q.record();
            const int soCot = r.count();
            for (int c = 0; c < soCot; ++c)
                ra->cot.append(r.fieldName(c));
            qint64 soByte = 0;
            qint64 duLieu = 0;
            bool qua = false;
            while (q.next()) {
                if (ra->dong.size() >= DONG_NGUON_TOI_DA) {
                    qua = true;
                    *loi = QStringLiteral("Nguồn dữ liệu \"%1\" trả về hơn %2 dòng, nhiều hơn một báo cáo in được; "
                                          "hãy thu hẹp điều kiện của báo cáo hoặc sửa câu lệnh của mẫu")
                               .arg(ten, QLocale(QLocale::Vietnamese).toString(DONG_NGUON_TOI_DA));
                    break;
                }
                QVector<QVariant> dong(soCot);
                soByte += qint64(sizeof(QVector<QVariant>)) + qint64(sizeof(QVariant)) * soCot;
                for (int c = 0; c < soCot; ++c) {
                    dong[c] = q.value(c);
                    soByte += kichThuoc(dong.at(c));
                    duLieu += doDai(dong.at(c));
                }
                if (soByte > BYTE_NGUON_TOI_DA) {
                    qua = true;
                    *loi = loiQuaByte(ten, duLieu);
                    break;
                }
                ra->dong.append(dong);
            }
            if (qua) {
                ok = false;
                *ra = BangDuLieu();
                qWarning() << "report source too large" << ten << cauLenh;
            } else if (q.lastError().type() != QSqlError::NoError) {
                // A row that cannot be read ends next() as the last row would; do not print a
                // short list as if it were whole.
                ok = false;
                *ra = BangDuLieu();
                *loi = QStringLiteral("Nguồn dữ liệu \"%1\" lỗi đọc dữ liệu: %2 (một biến dùng làm cột cần "
                                      "CAST($V{...} AS CHAR(n)))")
                           .arg(ten, q.lastError().text());
                qWarning() << "report fetch" << ten << q.lastError().text();
            }
        }
    }
    if (!caiDat.exec(QStringLiteral("SET SESSION TRANSACTION READ WRITE")))
        qWarning() << "report: could not restore read-write session" << caiDat.lastError().text();
    return ok;
}

} // namespace

bool chayNguon(QSqlDatabase db, const QString &ten, const QString &sql,
               const std::function<QVariant(const QString &)> &layBien, BangDuLieu *ra, QString *loi)
{
    *ra = BangDuLieu();
    QString cauLenh;
    QStringList tenBien;
    QString l;
    if (!chuanBiSelect(sql, &cauLenh, &tenBien, &l)) {
        *loi = loiNguon(ten, l);
        return false;
    }
    // A print is often the first action after a lost connection: the connection is made sure
    // of first, as before a list's read (the status bar learns how it stands), and a source
    // whose statements met a loss that was then opened again runs once more, whole, on a
    // read-only session again.
    for (int lan = 0;; ++lan) {
        if (!MoHinhSql::kiemTraTruocKhiDoc(db, &l)) {
            *loi = loiNguon(ten, l);
            return false;
        }
        bool moLai = false;
        if (chayMotLan(db, ten, cauLenh, tenBien, layBien, ra, loi, &moLai)) {
            for (int c = 0; c < ra->cot.size(); ++c)
                ra->m_chiSo.insert(ra->cot.at(c).toLower(), c);
            return true;
        }
        *ra = BangDuLieu();
        if (lan > 0 || !moLai)
            return false;
        qWarning() << "report: source runs again after the connection was opened again" << ten;
    }
}

} // namespace LimeReport
