#include "nguondulieu.h"

#include "config_sqlconnect.h"
#include "lenhgiu.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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

QString loiQuaByte(const QString &ten)
{
    return QStringLiteral("Nguồn dữ liệu \"%1\" trả về hơn %2 MB dữ liệu, nhiều hơn một báo cáo in được; hãy thu "
                          "hẹp điều kiện của báo cáo hoặc sửa câu lệnh của mẫu")
        .arg(ten)
        .arg(BYTE_NGUON_TOI_DA / (1024 * 1024));
}

// A source's failure as the message says it; put together, not through arg(): the text may
// hold "%1".
QString loiNguon(const QString &ten, const QString &loi)
{
    return QStringLiteral("Nguồn dữ liệu \"") + ten + QStringLiteral("\": ") + loi;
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

// The driver keeps a statement's whole result before the first row is read, too late to count
// its bytes: the server reads the rows' sizes first, sending one small number a row. False
// with *loi when the source is refused (too large, or too long to run) or its statement met a
// lost connection (*moLai: opened again since); a source that cannot be measured is left to its
// own run.
bool doKichThuoc(QSqlDatabase db, const QString &ten, const QString &cauLenh, const QStringList &tenBien,
                 const std::function<QVariant(const QString &)> &layBien, double toiDa, QString *loi,
                 bool *moLai)
{
    const QString gio = QStringLiteral("SET STATEMENT max_statement_time=%1").arg(toiDa, 0, 'f', 3);
    const auto matKetNoi = [&](const LenhGiu &l) {
        if (l.ketQua() == config_sqlconnect::KetQuaMoLai::KhongCan)
            return false;
        *loi = loiNguon(ten, l.loi());
        *moLai = l.ketQua() == config_sqlconnect::KetQuaMoLai::DaMoLai;
        return true;
    };
    LenhGiu q(db);
    q.setForwardOnly(true);
    // The columns, without running the source: a zero limit outside it is never executed.
    int soCot = -1;
    // The source as the body of the summing statement below. Renaming the columns of a UNION
    // whose ORDER BY names them fails on the server, so it keeps its names inside a derived
    // table, which takes any source but one with two columns of one name.
    QString than = cauLenh;
    if (chayVoiBien(q, gio + QStringLiteral(" FOR SELECT * FROM (") + cauLenh + QStringLiteral(") AS qelvo_nguon LIMIT 0"),
                    tenBien, layBien)) {
        soCot = q.record().count();
        than = QStringLiteral("SELECT * FROM (") + cauLenh + QStringLiteral(") AS qelvo_t");
    } else if (q.lastError().nativeErrorCode() == QLatin1String("1060")
               && chayVoiBien(q, gio + QStringLiteral(", sql_select_limit=0 FOR ") + cauLenh, tenBien, layBien)) {
        soCot = q.record().count();   // two columns of one name: the source itself, sending no row
    }
    if (soCot <= 0 && matKetNoi(q))
        return false;
    if (soCot <= 0) {
        if (q.lastError().nativeErrorCode() == QLatin1String("1969")) {
            *loi = loiQuaGio(ten, toiDa);
            return false;
        }
        qWarning() << "report: source not measured" << ten << q.lastError().text();
        return true;
    }
    QStringList tenCot, co;
    for (int c = 1; c <= soCot; ++c) {
        tenCot << QStringLiteral("qelvo_c%1").arg(c);
        // Its bytes as the client library keeps them and again as text here (two a character).
        co << QStringLiteral("8 + 3 * COALESCE(LENGTH(qelvo_c%1), 0)").arg(c);
    }
    // Put together, not through arg(): the source's own text may hold "%1".
    // Summed by the server over the rows a print may hold: one row comes back.
    const QString lenh = gio + QStringLiteral(" FOR WITH qelvo_nguon(") + tenCot.join(QLatin1Char(','))
                         + QStringLiteral(") AS (") + than + QStringLiteral(") SELECT SUM(qelvo_b) FROM (SELECT ")
                         + QString::number(qint64(sizeof(QVector<QVariant>) + sizeof(QVariant) * soCot))
                         + QStringLiteral(" + ") + co.join(QLatin1String(" + "))
                         + QStringLiteral(" AS qelvo_b FROM qelvo_nguon LIMIT ") + QString::number(DONG_NGUON_TOI_DA + 1)
                         + QStringLiteral(") AS qelvo_co");
    q.clear();
    q.setForwardOnly(true);
    if (!chayVoiBien(q, lenh, tenBien, layBien)) {
        if (matKetNoi(q))
            return false;
        if (q.lastError().nativeErrorCode() == QLatin1String("1969")) {
            *loi = loiQuaGio(ten, toiDa);
            return false;
        }
        qWarning() << "report: source not measured" << ten << q.lastError().text();
        return true;
    }
    if (q.next() && q.value(0).toLongLong() > BYTE_NGUON_TOI_DA) {
        *loi = loiQuaByte(ten);
        return false;
    }
    return true;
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
    if (!doKichThuoc(db, ten, cauLenh, tenBien, layBien, toiDa, loi, moLai)) {
        ok = false;
        qWarning() << "report source refused before reading" << ten << cauLenh;
    } else {
        LenhGiu q(db);
        q.setForwardOnly(true);
        // The server stops a statement that runs too long, before the connection's read timeout,
        // and sends one row past the bound (a LIMIT of the template's own goes before it).
        const QString gioiHan = QStringLiteral("SET STATEMENT max_statement_time=%1, sql_select_limit=%2 FOR ")
                                    .arg(toiDa, 0, 'f', 3)
                                    .arg(DONG_NGUON_TOI_DA + 1);
        if (!q.prepare(gioiHan + cauLenh)) {
            ok = false;
        } else {
            for (const QString &b : qAsConst(tenBien))
                q.addBindValue(layBien(b));
            ok = q.exec();
        }
        if (!ok && q.ketQua() != config_sqlconnect::KetQuaMoLai::KhongCan) {
            *loi = loiNguon(ten, q.loi());
            *moLai = q.ketQua() == config_sqlconnect::KetQuaMoLai::DaMoLai;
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
                }
                if (soByte > BYTE_NGUON_TOI_DA) {
                    qua = true;
                    *loi = loiQuaByte(ten);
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
