/*
 * Loads employee rows from a workbook sheet into the database as one all-or-nothing import. nhap
 * first has cotDoc ask the server how long each column may be, then opens the workbook with those
 * limits and starts the transaction. Each row passes the formula check, the employee lookup and
 * the caller's docDong before its values go to the caller's statement. The commit comes only after
 * the reader has ended without error and the progress callback has agreed a last time.
 */
#include "nhapsheet.h"
#include "baoloi.h"

#include "config_sqlconnect.h"
#include "docso.h"
#include "giaodich.h"
#include "xlsxcellrange.h"
#include "xlsxdocument.h"
#include "xlsxstream.h"

#include <QFileInfo>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Names the leftmost offending cell only. coCongThuc tells whether column c holds a formula and
// sets its flag when a value is stored with it; an empty range, cotDau above cotCuoi, gives the
// empty string.
template<typename CoCongThuc>
QString congThucChuaTinhO(int row, int cotDau, int cotCuoi, CoCongThuc coCongThuc)
{
    for (int c = cotDau; c <= cotCuoi; ++c) {
        bool coGiaTri = false;
        if (coCongThuc(c, &coGiaTri) && !coGiaTri)
            return QStringLiteral("ô %1 là công thức chưa có giá trị đã tính")
                .arg(QXlsx::CellRange::thamChieu(row, c));
    }
    return QString();
}

} // namespace

QString NhapSheet::congThucChuaTinh(const QXlsx::RowReader &dong, int cotDau, int cotCuoi)
{
    // Columns past the row's last one are not asked about, so a short row costs no needless
    // checks.
    return congThucChuaTinhO(dong.row(), cotDau, qMin(cotCuoi, dong.lastColumn()),
                             [&](int c, bool *co) { return dong.hasFormula(c, co); });
}

bool NhapSheet::cotDoc(const QVector<CotNhap> &ds, QVector<QXlsx::ReadColumn> *ra, QString *loi)
{
    ra->clear();
    // The first statement of an import: a lost connection is opened again here, before any
    // transaction.
    if (!config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database(), loi))
        return false;
    // Prepared once and run for each column that names a table; exec starts the positional binding
    // afresh, so every pass adds just its two names.
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT DATA_TYPE, CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                             "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME = ?"));
    for (const CotNhap &c : ds) {
        QXlsx::ReadColumn r;
        r.column = c.cot;
        r.caption = QString::fromUtf8(c.ten);
        r.maxLength = kDoDaiSo;
        if (c.bang) {
            q.addBindValue(QLatin1String(c.bang));
            q.addBindValue(QLatin1String(c.cotBang));
            if (!q.exec()) {
                *loi = loiCsdl(q.lastError());
                return false;
            }
            if (!q.next()) {
                *loi = QStringLiteral("Cơ sở dữ liệu không có cột %1.%2").arg(QLatin1String(c.bang), QLatin1String(c.cotBang));
                return false;
            }
            const QString kieu = q.value(0).toString().toLower();
            // Matches varchar and mediumtext alike, while an int or date column keeps kDoDaiSo.
            // The minimum is taken in 64 bits because a LONGTEXT reports 4294967295, which does
            // not fit an int.
            if (kieu.contains(QLatin1String("char")) || kieu.contains(QLatin1String("text")))
                r.maxLength = int(qMin<qint64>(q.value(1).toLongLong(), QXlsx::Document::maxTextLength));
        }
        ra->append(r);
    }
    return true;
}

bool NhapSheet::nhap(const CachNhap &cach, const DocDong &docDong, const TienDo &tienDo, int *soDong,
                     QString *loi)
{
    *soDong = 0;
    if (!QFileInfo::exists(cach.tep)) {
        *loi = QStringLiteral("Không tìm thấy tệp %1").arg(cach.tep);
        return false;
    }
    QVector<QXlsx::ReadColumn> cot;
    // The code's column goes in front of the caller's, so it is read and length-limited like the
    // rest even when cach.cot leaves it out.
    if (!cotDoc(QVector<CotNhap>{{cach.cotMa, "mã nhân viên", "NHAN_VIEN", "NHANVIENID"}} + cach.cot, &cot, loi))
        return false;
    QXlsx::RowReader doc(cach.tep);
    if (!doc.isOpen()) {
        *loi = QStringLiteral("Không đọc được tệp %1: %2").arg(cach.tep, doc.lastError());
        return false;
    }
    doc.setColumns(cot, cach.dongDau);
    const QString sheet = cach.sheet.isEmpty() ? doc.currentSheetName() : cach.sheet;
    if (!cach.sheet.isEmpty() && !doc.selectSheet(sheet)) {
        *loi = doc.sheetNames().contains(sheet)
                   ? QStringLiteral("Không đọc được tệp %1: %2").arg(cach.tep, doc.lastError())
                   : QStringLiteral("Tệp không có sheet %1").arg(sheet);
        return false;
    }
    int cotCuoi = 0;
    for (const QXlsx::ReadColumn &c : qAsConst(cot))
        cotCuoi = qMax(cotCuoi, c.column);
    // Both ends count: rows 2 to 10 make 9. Without dongCuoi the total rests on the reader's hint,
    // and a range that ends before it starts gives 0.
    const auto tongDong = [&]() {
        const int cuoi = cach.dongCuoi >= 0 ? cach.dongCuoi : doc.rowCountHint();
        return qMax(0, cuoi - cach.dongDau + 1);
    };
    const auto huy = [&]() {
        *loi = QStringLiteral("Đã hủy");
        return false;
    };
    GiaoDich gd;
    if (!gd.moDau()) {
        *loi = gd.loi();
        return false;
    }
    QSqlQuery kiem(gd.csdl());
    kiem.prepare(QStringLiteral("SELECT 1 FROM NHAN_VIEN WHERE NHANVIENID = ?"));
    QSqlQuery ghi(gd.csdl());
    ghi.prepare(cach.sqlGhi);
    int soGhi = 0;
    while (doc.readRow()) {
        const int r = doc.row();
        // The rows after are read to the end, so that a damaged sheet is still refused.
        if (cach.dongCuoi >= 0 && r > cach.dongCuoi)
            continue;
        // The total is never reported below the rows already passed: at row 12 with dongDau 2, 10
        // are done, so a hint of 8 rows, a total of 7, is raised to 10. A false answer cancels
        // before the commit.
        if (tienDo && !tienDo(r - cach.dongDau, qMax(r - cach.dongDau, tongDong())))
            return huy();
        const auto sai = [&](const QString &ly) {
            *loi = QStringLiteral("Sheet %1, dòng %2: %3").arg(sheet).arg(r).arg(ly);
            return false;
        };
        // Comes before the code is read, so an uncalculated formula refuses the row even when its
        // code cell would come out empty and the row be skipped.
        const QString congThuc = congThucChuaTinh(doc, 1, cotCuoi);
        if (!congThuc.isEmpty())
            return sai(congThuc);
        const QString ma = DocSo::maNhanVien(doc.read(cach.cotMa));
        if (ma.isEmpty())
            continue;
        kiem.addBindValue(ma);
        if (!kiem.exec())
            return sai(loiCsdl(kiem.lastError()));
        if (!kiem.next())
            return sai(QStringLiteral("không có nhân viên mã %1").arg(ma));
        QVariantList giaTri;
        QString ly;
        if (!docDong(doc, ma, &giaTri, &ly))
            return sai(ly);
        for (const QVariant &v : qAsConst(giaTri))
            ghi.addBindValue(v);
        if (!ghi.exec())
            return sai(loiCsdl(ghi.lastError()));
        ++soGhi;
    }
    // readRow returns false both at the end of the sheet and on a read failure; only lastError
    // tells them apart, and it must be asked before the commit.
    if (!doc.lastError().isEmpty()) {
        *loi = QStringLiteral("Không đọc được tệp %1: %2").arg(cach.tep, doc.lastError());
        return false;
    }
    const int tong = tongDong();
    if (tienDo && !tienDo(tong, tong))
        return huy();
    if (!gd.xacNhan()) {
        *loi = gd.loi();
        return false;
    }
    *soDong = soGhi;
    return true;
}
