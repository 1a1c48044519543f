// The spreadsheet layer, checked against openpyxl (Debian's python3-openpyxl, always run
// with the system's own /usr/bin/python3).

#include "testsupport.h"
#include "xlsxdocument.h"
#include "xlsxstream.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace QXlsx;
using TestSupport::chayPython;
using TestSupport::datLaiDinhBoNho;
using TestSupport::kPhanPhinh;
using TestSupport::dinhBoNhoKb;

namespace {

// Runs the script with chayPython and parses what it printed as one JSON object. On failure ok is
// false, so test ok before using the result: missing keys of an empty QJsonObject quietly read as
// 0, false or an empty string, and a comparison with such a default would pass.
QJsonObject chayPythonJson(const QString &script, const QStringList &args, bool *ok)
{
    QByteArray out;
    *ok = chayPython(script, args, &out);
    if (!*ok)
        return QJsonObject();
    QJsonParseError e;
    // Output that parses but is an array rather than an object is a failure too, because the
    // callers look values up by key. A script must therefore print one object and nothing else; a
    // stray print before it makes the parse fail.
    const QJsonDocument d = QJsonDocument::fromJson(out, &e);
    *ok = e.error == QJsonParseError::NoError && d.isObject();
    if (!*ok)
        qWarning("python printed no JSON: %s", out.constData());
    return d.object();
}

// openpyxl's view of a workbook: every value (dates rounded to the second), merges, widths
// and the look of A1.
const char *const kDocBangOpenpyxl = R"PY(
import sys, json, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
E = datetime.datetime(1970, 1, 1)
def v(x):
    if isinstance(x, datetime.datetime):
        s = round((x - E).total_seconds())
        return {"dt": (E + datetime.timedelta(seconds=s)).isoformat()}
    if isinstance(x, datetime.date):
        return {"d": x.isoformat()}
    if isinstance(x, datetime.time):
        return {"t": x.isoformat()}
    if isinstance(x, bool):
        return {"b": x}
    if isinstance(x, (int, float)):
        return {"n": x}
    return x
out = {"sheets": wb.sheetnames, "active": wb.active.title, "cells": {}, "merged": {}, "widths": {}}
for ws in wb.worksheets:
    out["cells"][ws.title] = {c.coordinate: v(c.value) for row in ws.iter_rows() for c in row if c.value is not None}
    out["merged"][ws.title] = sorted(str(r) for r in ws.merged_cells.ranges)
    out["widths"][ws.title] = {k: [d.min, d.max, d.width] for k, d in ws.column_dimensions.items() if d.customWidth}
ws = wb.active
a1 = ws["A1"]
out["fmt"] = {"bold": a1.font.b, "size": a1.font.sz, "fill": a1.fill.fgColor.rgb,
              "left": a1.border.left.style, "bottom": a1.border.bottom.style,
              "h": a1.alignment.horizontal, "v": a1.alignment.vertical, "wrap": a1.alignment.wrap_text,
              "b2": ws["B2"].number_format, "types": {c: ws[c].data_type for c in ("G2", "H2")}}
print(json.dumps(out))
)PY";

// Every sheet read row by row into "sheet!A1" -> value, with the rows met in order; false
// with the reader's error on a fault.
bool docTungDong(RowReader &rr, QMap<QString, QVariant> *o, QString *loi)
{
    // An unopened reader is reported with its own error text, so a package refused while opening
    // and a sheet refused while reading reach the caller the same way: false, with the reason in
    // loi.
    if (!rr.isOpen()) {
        *loi = rr.lastError();
        return false;
    }
    for (const QString &ten : rr.sheetNames()) {
        if (!rr.selectSheet(ten)) {
            *loi = rr.lastError();
            return false;
        }
        // Starts again at 0 for each sheet, since row numbers are 1-based and begin anew there.
        // Rows must strictly rise, while gaps are fine: 1, 2, 3, 5 passes, and 3 followed by 3 or
        // by 2 is reported as out of order.
        int truoc = 0;
        while (rr.readRow()) {
            if (rr.row() <= truoc) {
                *loi = QStringLiteral("rows out of order");
                return false;
            }
            truoc = rr.row();
            // Columns count from 1 up to and including lastColumn(). Cells without a value are
            // left out of the map, so a blank cell that only carries a format does not appear. A
            // date in D2 of "Nhân viên" is stored under "Nhân viên!D2".
            for (int c = 1; c <= rr.lastColumn(); ++c)
                if (rr.read(c).isValid())
                    o->insert(ten + QLatin1Char('!') + CellRange::thamChieu(rr.row(), c), rr.read(c));
        }
        // readRow() returns false both at the end of the sheet and on a fault, and only
        // lastError() tells them apart. Without this test a sheet that breaks halfway would pass
        // for a short one.
        if (!rr.lastError().isEmpty()) {
            *loi = rr.lastError();
            return false;
        }
    }
    // Reached only when each sheet was read to its end. After a false return the map still holds
    // the cells met before the fault, so its content is no sign of success.
    return true;
}

// The same cells as Document reads them.
QMap<QString, QVariant> docCaSo(const QString &tep)
{
    // Builds the map with the same keys and the same skipping of invalid values as docTungDong, so
    // the two results can be compared whole. It does not look at isLoadPackage(): a refused file
    // shows up as the empty stand-alone book, hence as an empty map.
    QMap<QString, QVariant> o;
    Document doc(tep);
    for (const QString &ten : doc.sheetNames()) {
        doc.selectSheet(ten);
        const CellRange v = doc.dimension();
        // The validity test sits in the loop condition because a sheet without cells has an
        // invalid dimension; its bounds are then not used at all. Document is read by row and
        // column at random, so no order of calls matters here, unlike with RowReader.
        for (int r = v.firstRow(); v.isValid() && r <= v.lastRow(); ++r)
            for (int c = v.firstColumn(); c <= v.lastColumn(); ++c)
                if (doc.read(r, c).isValid())
                    o.insert(ten + QLatin1Char('!') + CellRange::thamChieu(r, c), doc.read(r, c));
    }
    return o;
}

} // namespace

// Holds the tests as private slots, which Qt Test finds through the meta-object and runs in the
// order declared. A slot whose name ends in _data is not a test itself: it fills the table for the
// slot of the same name, which then runs once per table row. The tests pass nothing to each other;
// each one makes the files it reads.
class TstXlsx : public QObject
{
    Q_OBJECT
private slots:
    void ghiRoiOpenpyxlDoc();
    void openpyxlGhiTaDoc();
    void ghiDocTheoDong();
    void moMauGhiTiep();
    void tepHong_data();
    void tepHong();
    void chiSoChuoiHong_data();
    void chiSoChuoiHong();
    void ngoaiPhamVi();
    void trangPhinh_data();
    void trangPhinh();
    void hangNguoc();
    void goiHong_data();
    void goiHong();
    void chuoiChungNganSach_data();
    void chuoiChungNganSach();
    void oQuaDai_data();
    void oQuaDai();
    void soTinhQuaLon_data();
    void soTinhQuaLon();
    void danhSachDoc();
    void chiCotDoc_data();
    void chiCotDoc();
    void cotKhongDocBoQua();
    void chuVaCongThuc();
    void oNgayIso();
    void khongGhiDeTepChuaDoc();

private:
    // Lives as long as the test object and removes the folder with it. File names are fixed within
    // it, so table-driven tests write over the same names on each row, and a new test needs names
    // of its own unless it rewrites the file first.
    QTemporaryDir m_tmp;
};

// Writes one workbook with each kind of value, format, merge and width, then checks it twice:
// first through openpyxl, then through Document. The outside reader comes in because a mistake
// made alike in our writer and our reader would cancel out in a plain round trip.
void TstXlsx::ghiRoiOpenpyxlDoc()
{
    const QString tep = m_tmp.filePath(QStringLiteral("ghi.xlsx"));
    Document doc;
    // A new Document already has "Sheet1", so it can be selected without being added. addSheet()
    // also makes the new sheet the current one, which is why the writes below land in "Nhân viên".
    QVERIFY(doc.selectSheet(QStringLiteral("Sheet1")));
    QVERIFY(doc.addSheet(QStringLiteral("Nhân viên")));
    QCOMPARE(doc.currentSheetName(), QStringLiteral("Nhân viên"));

    // Each property set here is looked up one by one in openpyxl's answer, and the whole Format is
    // later compared with what Document reads back from A1 and C6. A property added here needs to
    // survive both.
    Format tieuDe;
    tieuDe.setFontBold(true);
    tieuDe.setFontSize(14);
    tieuDe.setPatternBackgroundColor(QColor(255, 255, 0));
    tieuDe.setBorderStyle(Format::BorderThin);
    tieuDe.setHorizontalAlignment(Format::AlignHCenter);
    tieuDe.setVerticalAlignment(Format::AlignVCenter);
    tieuDe.setTextWrap(true);
    Format tien;
    tien.setNumberFormat(QStringLiteral("#,##0"));

    QVERIFY(doc.write(1, 1, QStringLiteral("Họ và tên"), tieuDe));
    QVERIFY(doc.write(2, 1, QStringLiteral("Nguyễn Văn Ánh")));
    QVERIFY(doc.write(2, 2, 1234567, tien));
    QVERIFY(doc.write(2, 3, -12.5));
    QVERIFY(doc.write(2, 4, QDate(2016, 3, 5)));
    QVERIFY(doc.write(2, 5, QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30))));
    QVERIFY(doc.write(2, 6, true));
    QVERIFY(doc.writeFormula(2, 7, QStringLiteral("=B2*2")));
    QVERIFY(doc.write(2, 8, QStringLiteral("=HYPERLINK(\"http://x\")")));
    QVERIFY(doc.write(QStringLiteral("A3"), QStringLiteral("  hai khoảng trắng  ")));
    // Too large for 32 bits but well below 2 to the power 53, so a double holds it exactly and the
    // later comparison with 123456789012.0 needs no tolerance.
    QVERIFY(doc.write(3, 2, qlonglong(123456789012LL)));
    QVERIFY(doc.write(3, 3, 0.1));
    // The two dates stand on either side of 29 February 1900, a day the spreadsheet's 1900 date
    // system counts although it never existed. 1 January is serial 1 and 1 March is serial 61;
    // counting plain days from one fixed start gets one of the two wrong by a day.
    QVERIFY(doc.write(3, 4, QDate(1900, 1, 1)));
    QVERIFY(doc.write(3, 5, QDate(1900, 3, 1)));
    QVERIFY(doc.write(4, 1, QStringLiteral("Dòng 1\nDòng 2")));
    // A character XML cannot carry must not spoil the file.
    QVERIFY(doc.write(5, 1, QStringLiteral("Mã\x01lỗi")));
    QVERIFY(doc.write(6, 1, QStringLiteral("Tiêu đề gộp")));
    QVERIFY(doc.mergeCells(CellRange(QStringLiteral("A6:C6")), tieuDe));
    // The arguments are first row, first column, last row, last column, so this is D6:D8. It is
    // merged without a format, and its lower cells D7 and D8 do not extend the sheet's dimension,
    // which the end of the test expects to stop at row 6.
    QVERIFY(doc.mergeCells(CellRange(6, 4, 8, 4)));
    QVERIFY(!doc.mergeCells(CellRange(QStringLiteral("C5:C7"))));   // overlaps A6:C6
    QVERIFY(doc.setColumnWidth(1, 30));
    QVERIFY(doc.setColumnWidth(2, 3, 15));
    // Going back to the first sheet shows that it can still be written after another was filled.
    // The selection must return to "Nhân viên" before saving, because the sheet current at that
    // moment is the one the file opens on, and both readers are asked for it.
    QVERIFY(doc.selectSheet(QStringLiteral("Sheet1")));
    QVERIFY(doc.write(1, 1, 42));
    QVERIFY(doc.selectSheet(QStringLiteral("Nhân viên")));
    QVERIFY2(doc.saveAs(tep), qPrintable(doc.lastError()));

    bool ok = false;
    const QJsonObject o = chayPythonJson(QLatin1String(kDocBangOpenpyxl), {tep}, &ok);
    QVERIFY(ok);
    QCOMPARE(o.value("sheets").toArray(), QJsonArray({"Sheet1", QStringLiteral("Nhân viên")}));
    QCOMPARE(o.value("active").toString(), QStringLiteral("Nhân viên"));
    const QJsonObject c = o.value("cells").toObject().value(QStringLiteral("Nhân viên")).toObject();
    // Takes the number stored under "n" for a cell. A missing cell, a text or a date has no such
    // entry and gives 0.0, so none of the numbers checked with it is 0, and the check on A1 uses
    // that very default.
    const auto so = [&](const char *ref) { return c.value(ref).toObject().value("n").toDouble(); };
    QCOMPARE(c.value("A1").toString(), QStringLiteral("Họ và tên"));
    QCOMPARE(c.value("A2").toString(), QStringLiteral("Nguyễn Văn Ánh"));
    QCOMPARE(so("B2"), 1234567.0);
    QCOMPARE(so("C2"), -12.5);
    // openpyxl hands a date-formatted number back as a datetime, so a plain QDate arrives under
    // "dt" at midnight and not under "d". The same goes for the two dates of 1900.
    QCOMPARE(c.value("D2").toObject().value("dt").toString(), QStringLiteral("2016-03-05T00:00:00"));
    QCOMPARE(c.value("E2").toObject().value("dt").toString(), QStringLiteral("2024-02-29T13:45:30"));
    QCOMPARE(c.value("F2").toObject().value("b").toBool(), true);
    QCOMPARE(c.value("G2").toString(), QStringLiteral("=B2*2"));
    QCOMPARE(c.value("A3").toString(), QStringLiteral("  hai khoảng trắng  "));
    QCOMPARE(so("B3"), 123456789012.0);
    QCOMPARE(so("C3"), 0.1);
    QCOMPARE(c.value("D3").toObject().value("dt").toString(), QStringLiteral("1900-01-01T00:00:00"));
    QCOMPARE(c.value("E3").toObject().value("dt").toString(), QStringLiteral("1900-03-01T00:00:00"));
    QCOMPARE(c.value("A4").toString(), QStringLiteral("Dòng 1\nDòng 2"));
    QCOMPARE(c.value("A6").toString(), QStringLiteral("Tiêu đề gộp"));
    QCOMPARE(so("A1"), 0.0);   // text, not a number
    QCOMPARE(o.value("cells").toObject().value("Sheet1").toObject().value("A1").toObject().value("n").toDouble(), 42.0);
    // The script sorts the ranges as text before printing them. The refused C5:C7 must be missing
    // here, which shows that a rejected merge leaves no trace in the file.
    QCOMPARE(o.value("merged").toObject().value(QStringLiteral("Nhân viên")).toArray(), QJsonArray({"A6:C6", "D6:D8"}));
    const QJsonObject w = o.value("widths").toObject().value(QStringLiteral("Nhân viên")).toObject();
    // Each entry is first column, last column, width, filed under the letter of the first column.
    // The width given to columns 2 to 3 is thus one entry under "B", and there is nothing to look
    // for under "C".
    QCOMPARE(w.value("A").toArray(), QJsonArray({1, 1, 30}));
    QCOMPARE(w.value("B").toArray(), QJsonArray({2, 3, 15}));
    const QJsonObject f = o.value("fmt").toObject();
    QCOMPARE(f.value("bold").toBool(), true);
    QCOMPARE(f.value("size").toDouble(), 14.0);
    // The colour comes as alpha, red, green, blue in hex: FF for opaque, then 255, 255, 0 as FF,
    // FF, 00.
    QCOMPARE(f.value("fill").toString(), QStringLiteral("FFFFFF00"));
    QCOMPARE(f.value("left").toString(), QStringLiteral("thin"));
    QCOMPARE(f.value("bottom").toString(), QStringLiteral("thin"));
    QCOMPARE(f.value("h").toString(), QStringLiteral("center"));
    QCOMPARE(f.value("v").toString(), QStringLiteral("center"));
    QCOMPARE(f.value("wrap").toBool(), true);
    QCOMPARE(f.value("b2").toString(), QStringLiteral("#,##0"));
    // A formula only when asked for; a text that starts with "=" stays text.
    QCOMPARE(f.value("types").toObject(), QJsonObject({{"G2", "f"}, {"H2", "s"}}));

    // And our own reader gives back what was written.
    Document lai(tep);
    QVERIFY(lai.isLoadPackage());
    QCOMPARE(lai.currentSheetName(), QStringLiteral("Nhân viên"));
    QCOMPARE(lai.read(2, 1).toString(), QStringLiteral("Nguyễn Văn Ánh"));
    QCOMPARE(lai.read(2, 2).toDouble(), 1234567.0);
    // Compared as QVariant and not through toDate(), so the reader has to return a date by itself.
    // The cell in column 5 has a time of day and comes back as a date with time.
    QCOMPARE(lai.read(2, 4), QVariant(QDate(2016, 3, 5)));
    QCOMPARE(lai.read(2, 5).toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30)));
    QCOMPARE(lai.read(2, 6), QVariant(true));
    QCOMPARE(lai.read(2, 7).toString(), QStringLiteral("=B2*2"));
    QCOMPARE(lai.read(3, 4), QVariant(QDate(1900, 1, 1)));
    QCOMPARE(lai.read(3, 5), QVariant(QDate(1900, 3, 1)));
    // U+0001 is not allowed in XML 1.0, yet the reader must return it unchanged. In the literal
    // the hex escape ends at the letter l; a following character from 0-9 or a-f would be taken
    // into the escape.
    QCOMPARE(lai.read(5, 1).toString(), QStringLiteral("Mã\x01lỗi"));
    QCOMPARE(lai.mergedCells(), QList<CellRange>({CellRange("A6:C6"), CellRange("D6:D8")}));
    QCOMPARE(lai.columnWidth(3), 15.0);
    QCOMPARE(lai.cellFormat(1, 1), tieuDe);
    QCOMPARE(lai.cellFormat(6, 3), tieuDe);   // every cell of the merged range carries the format
    // Column H comes from the text in H2 and row 6 from the merged caption A6:C6. Cells that
    // merely lie inside the unformatted merge D6:D8 do not count.
    QCOMPARE(lai.dimension().toString(), QStringLiteral("A1:H6"));
    QVERIFY(lai.hasFormula(2, 7) && !lai.hasFormula(2, 8));
}

// The opposite direction: openpyxl writes the workbook and both our readers take it in. It brings
// in things our own writer need not produce, such as a border on one side only, a sheet without
// cells, and a sheet whose name is a number.
void TstXlsx::openpyxlGhiTaDoc()
{
    const QString tep = m_tmp.filePath(QStringLiteral("tu_openpyxl.xlsx"));
    QByteArray out;
    QVERIFY(chayPython(QStringLiteral(R"PY(
import sys, datetime, openpyxl
from openpyxl.styles import Font, Border, Side
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "2016"
ws["A1"] = "Mã NV"
ws["A1"].font = Font(bold=True, size=13)
ws["A1"].border = Border(left=Side(style="medium"))
ws["B2"] = "NV001"
ws["C2"] = 5000000
ws["D2"] = 2.75
ws["E2"] = datetime.date(2016, 3, 5)
ws["F2"] = datetime.datetime(2016, 3, 5, 8, 30, 15)
ws["G2"] = True
ws["H2"] = "=C2+1"
ws["I2"] = "5/3/2016"
ws["J2"] = "Trần Thị Ngọc Ánh"
ws["K2"] = -0.125
ws["A5"] = "Gộp"
ws.merge_cells("A5:B6")
ws.column_dimensions["B"].width = 22.5
h2 = wb.create_sheet("HD2")
h2["A3"] = "NV002"
h2["K3"] = datetime.date(2017, 1, 31)
wb.create_sheet("HD3")
wb.active = 1
wb.save(sys.argv[1])
)PY"), {tep}, &out));

    Document doc(tep);
    QVERIFY2(doc.isLoadPackage(), qPrintable(doc.lastError()));
    QCOMPARE(doc.sheetNames(), QStringList({"2016", "HD2", "HD3"}));
    // wb.active counts from 0 in openpyxl, so 1 means the second sheet, HD2. The reads that follow
    // use it before any selectSheet() call.
    QCOMPARE(doc.currentSheetName(), QStringLiteral("HD2"));   // the sheet it opens on
    QCOMPARE(doc.read(3, 1).toString(), QStringLiteral("NV002"));
    QCOMPARE(doc.read(3, 11), QVariant(QDate(2017, 1, 31)));

    QVERIFY(doc.selectSheet(QStringLiteral("2016")));
    QCOMPARE(doc.read(1, 1).toString(), QStringLiteral("Mã NV"));
    QCOMPARE(doc.read(2, 2), QVariant(QStringLiteral("NV001")));
    QCOMPARE(doc.read(2, 3).toInt(), 5000000);
    QCOMPARE(doc.read(2, 4).toDouble(), 2.75);
    QCOMPARE(doc.read(2, 5), QVariant(QDate(2016, 3, 5)));
    QCOMPARE(doc.read(2, 6).toDateTime(), QDateTime(QDate(2016, 3, 5), QTime(8, 30, 15)));
    QCOMPARE(doc.read(2, 7), QVariant(true));
    // openpyxl stores formulas without calculating them, so there is no result to return, and
    // read() falls back to the text of the formula.
    QCOMPARE(doc.read(2, 8).toString(), QStringLiteral("=C2+1"));   // no stored value
    // Looks like a date but was written as text. It must stay text, because only the cell's type
    // and number format make a date, not the look of its characters.
    QCOMPARE(doc.read(2, 9).toString(), QStringLiteral("5/3/2016"));
    QCOMPARE(doc.read(QStringLiteral("J2")).toString(), QStringLiteral("Trần Thị Ngọc Ánh"));
    QCOMPARE(doc.read(2, 11).toDouble(), -0.125);
    QCOMPARE(doc.read(5, 1).toString(), QStringLiteral("Gộp"));
    QVERIFY(!doc.read(3, 2).isValid());   // empty cell
    QCOMPARE(doc.mergedCells(), QList<CellRange>({CellRange("A5:B6")}));
    QCOMPARE(doc.columnWidth(2), 22.5);
    const Format f = doc.cellFormat(1, 1);
    QVERIFY(f.fontBold());
    QCOMPARE(f.fontSize(), 13.0);
    QCOMPARE(f.leftBorderStyle(), Format::BorderMedium);
    // The script sets the left side only, so this fails if one side's style were taken for the
    // whole border.
    QCOMPARE(f.rightBorderStyle(), Format::BorderNone);
    QVERIFY(doc.selectSheet(QStringLiteral("HD3")));
    QVERIFY(!doc.dimension().isValid());

    // Row by row, the same cells.
    RowReader rr(tep);
    // Both maps are compared whole, which catches a cell that one reader drops as well as one it
    // reads differently. The single check after it keeps two readers that are wrong in the same
    // way from passing.
    QMap<QString, QVariant> dong;
    QString loi;
    QVERIFY2(docTungDong(rr, &dong, &loi), qPrintable(loi));
    QCOMPARE(dong, docCaSo(tep));
    QCOMPARE(dong.value(QStringLiteral("2016!E2")), QVariant(QDate(2016, 3, 5)));
    // The reader has already gone through to the last sheet. Selecting the first one again must
    // start it from its first row, so the second readRow() stands on row 2.
    QVERIFY(rr.selectSheet(QStringLiteral("2016")) && rr.readRow() && rr.readRow());
    QCOMPARE(rr.row(), 2);
    // Set to true beforehand so that finding it false proves hasFormula() wrote to it. Column 8
    // holds a formula without a stored result; column 9 holds plain text and must not count as a
    // formula.
    bool coGiaTri = true;
    QVERIFY(rr.hasFormula(8, &coGiaTri) && !coGiaTri);
    QVERIFY(!rr.hasFormula(9));
}

// The row writer's workbook, read by openpyxl, by the row reader and by Document.
void TstXlsx::ghiDocTheoDong()
{
    // Goes through the order of calls RowWriter asks for: add a sheet, set widths, write cells row
    // by row and left to right, then close(). In between it makes calls that break each rule and
    // checks that they are refused without harming what is written afterwards.
    const QString tep = m_tmp.filePath(QStringLiteral("theo_dong.xlsx"));
    Format dam;
    dam.setFontBold(true);
    dam.setFontSize(14);
    dam.setBorderStyle(Format::BorderThin);
    Format tien;
    tien.setNumberFormat(QStringLiteral("#,##0"));
    {
        RowWriter w(tep);
        QVERIFY(w.addSheet(QStringLiteral("Nhân viên")));
        QVERIFY(w.setColumnWidth(1, 30));
        QVERIFY(w.setColumnWidth(2, 3, 15));
        QVERIFY(w.write(1, 1, QStringLiteral("Họ và tên"), dam));
        // No value, only a format: the right half of the merged caption needs its own border.
        // openpyxl's list leaves valueless cells out, so this one is checked at the end through
        // Document's cellFormat().
        QVERIFY(w.write(1, 2, QVariant(), dam));
        QVERIFY(w.mergeCells(CellRange(QStringLiteral("A1:B1"))));
        // B1 belongs to A1:B1 already, and one shared cell is enough for a refusal. A merge may be
        // declared after the cells it covers have been written, as the call before this shows.
        QVERIFY(!w.mergeCells(CellRange(QStringLiteral("B1:C2"))));
        QVERIFY(!w.setColumnWidth(4, 10));   // after the first cell
        QVERIFY(w.write(2, 1, QStringLiteral("Nguyễn Văn Ánh")));
        QVERIFY(w.write(2, 2, 1234567, tien));
        QVERIFY(w.write(2, 4, QDate(2016, 3, 5)));
        QVERIFY(w.write(2, 5, QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30))));
        QVERIFY(w.write(2, 6, true));
        QVERIFY(w.writeFormula(2, 7, QStringLiteral("=B2*2")));
        QVERIFY(w.write(2, 8, QStringLiteral("=HYPERLINK(\"x\")")));
        // Out of order: refused, the writer goes on.
        QVERIFY(!w.write(2, 3, 1));
        // H2 was the last cell accepted. C2 lies to its left in the same row and I1 in a row
        // above, so both are refused, and the error names H2, the position the writer has reached.
        QVERIFY(!w.write(1, 9, 1));
        QVERIFY(w.lastError().contains(QStringLiteral("H2")));
        // One character over the limit. The refusal must not move the writer's position, because
        // the next call writes the very same cell A3 and has to succeed.
        QVERIFY(!w.write(3, 1, QString(Document::maxTextLength + 1, QLatin1Char('x'))));
        QVERIFY(w.write(3, 1, QStringLiteral("  hai khoảng trắng  ")));
        // Three traps in one text: a control character XML cannot hold, a literal "_x0041_" that
        // looks like an escape for the letter A, and characters that are markup. The reader must
        // return "_x0041_" as seven characters and not as "A".
        QVERIFY(w.write(3, 2, QStringLiteral("Mã\x01lỗi _x0041_ <&>")));
        // Row 4 is skipped on purpose: a gap is allowed, and the row reader later reports rows 1,
        // 2, 3 and 5 without making up an empty one.
        QVERIFY(w.write(5, 3, -0.125));
        // Sheet names are compared without regard to case, accented letters included: "nhân VIÊN"
        // equals "Nhân viên". After the refusal the writer can still add a sheet of another name.
        QVERIFY(!w.addSheet(QStringLiteral("nhân VIÊN")));
        QVERIFY(w.addSheet(QStringLiteral("Sheet1")));
        QVERIFY(w.write(1, 1, 42));
        // close() is what makes the file appear; see the writer further down that is dropped
        // without it. Its result must be checked, since a failure to finish the package shows up
        // here.
        QVERIFY2(w.close(), qPrintable(w.lastError()));
    }

    bool ok = false;
    const QJsonObject o = chayPythonJson(QLatin1String(kDocBangOpenpyxl), {tep}, &ok);
    QVERIFY(ok);
    QCOMPARE(o.value("sheets").toArray(), QJsonArray({QStringLiteral("Nhân viên"), "Sheet1"}));
    const QJsonObject c = o.value("cells").toObject().value(QStringLiteral("Nhân viên")).toObject();
    QCOMPARE(c.value("A2").toString(), QStringLiteral("Nguyễn Văn Ánh"));
    QCOMPARE(c.value("B2").toObject().value("n").toDouble(), 1234567.0);
    QCOMPARE(c.value("D2").toObject().value("dt").toString(), QStringLiteral("2016-03-05T00:00:00"));
    QCOMPARE(c.value("E2").toObject().value("dt").toString(), QStringLiteral("2024-02-29T13:45:30"));
    QCOMPARE(c.value("G2").toString(), QStringLiteral("=B2*2"));
    QCOMPARE(c.value("A3").toString(), QStringLiteral("  hai khoảng trắng  "));
    // openpyxl leaves the "_xHHHH_" escapes as they are.
    QVERIFY(c.value("B3").toString().endsWith(QStringLiteral(" <&>")));
    // C2 is the cell whose write was refused as out of order, so nothing of the refused value may
    // have reached the sheet.
    QVERIFY(!c.contains("C2"));
    QCOMPARE(o.value("merged").toObject().value(QStringLiteral("Nhân viên")).toArray(), QJsonArray({"A1:B1"}));
    const QJsonObject w = o.value("widths").toObject().value(QStringLiteral("Nhân viên")).toObject();
    QCOMPARE(w.value("B").toArray(), QJsonArray({2, 3, 15}));
    const QJsonObject f = o.value("fmt").toObject();
    QCOMPARE(f.value("bold").toBool(), true);
    QCOMPARE(f.value("left").toString(), QStringLiteral("thin"));
    QCOMPARE(f.value("b2").toString(), QStringLiteral("#,##0"));
    QCOMPARE(f.value("types").toObject(), QJsonObject({{"G2", "f"}, {"H2", "s"}}));
    QCOMPARE(o.value("cells").toObject().value("Sheet1").toObject().value("A1").toObject().value("n").toDouble(), 42.0);

    RowReader rr(tep);
    QMap<QString, QVariant> dong;
    QString loi;
    QVERIFY2(docTungDong(rr, &dong, &loi), qPrintable(loi));
    QCOMPARE(dong, docCaSo(tep));
    QCOMPARE(dong.value(QStringLiteral("Nhân viên!D2")), QVariant(QDate(2016, 3, 5)));
    QCOMPARE(dong.value(QStringLiteral("Nhân viên!G2")).toString(), QStringLiteral("=B2*2"));
    QCOMPARE(dong.value(QStringLiteral("Nhân viên!B3")).toString(), QStringLiteral("Mã\x01lỗi _x0041_ <&>"));
    QVERIFY(rr.selectSheet(QStringLiteral("Nhân viên")));
    QList<int> hang;
    while (rr.readRow()) {
        hang << rr.row();
        if (rr.row() == 2) {
            bool coGiaTri = true;
            QVERIFY(rr.hasFormula(7, &coGiaTri) && !coGiaTri);
            QVERIFY(!rr.hasFormula(8));
            // Row 2 ends at H2, which is column 8. The refused write at column 9 belonged to row 1
            // and must not show here either.
            QCOMPARE(rr.lastColumn(), 8);
        }
    }
    QCOMPARE(hang, QList<int>({1, 2, 3, 5}));
    QVERIFY(rr.lastError().isEmpty());
    QVERIFY(!rr.selectSheet(QStringLiteral("Không có")));
    QCOMPARE(Document(tep).cellFormat(1, 2), dam);

    // Not closed, or no name: no file.
    const QString bo = m_tmp.filePath(QStringLiteral("bo_do.xlsx"));
    {
        // Leaves scope without close(), so the half-written workbook must vanish rather than stay
        // behind as a file that looks finished. No addSheet() is called either, and the write is
        // still accepted.
        RowWriter w(bo);
        QVERIFY(w.write(1, 1, 1));
    }
    QVERIFY(!QFile::exists(bo));
    // The braces matter: with parentheses, RowWriter rong(QString()) would declare a function
    // instead of a variable. With no file name, both write() and close() must fail.
    RowWriter rong{QString()};
    QVERIFY(!rong.write(1, 1, 1));
    QVERIFY(!rong.close());
    QVERIFY(!RowReader(bo).isOpen());
}

// Follows the way a template is used: open it, write into it, save under another name, and read
// both files again. The rules checked are that formats already in the cells survive, that the
// template is not changed, and that the selected sheet is kept.
void TstXlsx::moMauGhiTiep()
{
    // A template with a bordered, bold caption row, opened on its second sheet.
    const QString mau = m_tmp.filePath(QStringLiteral("mau.xlsx"));
    Format dam;
    dam.setFontBold(true);
    dam.setFontName(QStringLiteral("Times New Roman"));
    dam.setFontColor(QColor(0x1f, 0x4e, 0x79));
    {
        Document d;
        QVERIFY(d.addSheet(QStringLiteral("Danh sách")));
        QVERIFY(d.write(4, 1, QStringLiteral("STT"), dam));
        // An empty caption cell that has a format but no value. It must be stored all the same,
        // since the text written into it later without a format relies on finding this one.
        QVERIFY(d.write(4, 2, QVariant(), dam));
        QVERIFY(d.saveAs(mau));
    }

    Document doc(mau);
    QCOMPARE(doc.currentSheetName(), QStringLiteral("Danh sách"));
    // Written without a format, the template cell keeps its own.
    QVERIFY(doc.write(4, 2, QStringLiteral("Mã NV")));
    QCOMPARE(doc.cellFormat(4, 2), dam);
    Format vien;
    vien.setBorderStyle(Format::BorderThin);
    QVERIFY(doc.write(5, 1, 1, vien));
    // An empty text is stored for its format alone: reading it back gives an invalid QVariant, the
    // same as a cell that was cleared, while cellFormat() still returns the border.
    QVERIFY(doc.write(5, 6, QString(), vien));   // a bordered blank cell
    QVERIFY(doc.write(5, 7, QStringLiteral("tạm"), vien));
    // Writing an invalid QVariant removes the value but not the cell's look. Removing the border
    // along with it would leave a hole in a bordered table.
    QVERIFY(doc.write(5, 7, QVariant()));        // cleared, format kept
    const QString ra = m_tmp.filePath(QStringLiteral("ra.xlsx"));
    QVERIFY(doc.saveAs(ra));

    Document goc(mau);
    QVERIFY(!goc.read(5, 1).isValid());           // the template is left as it was
    Document kq(ra);
    QCOMPARE(kq.currentSheetName(), QStringLiteral("Danh sách"));
    QCOMPARE(kq.read(4, 2).toString(), QStringLiteral("Mã NV"));
    QCOMPARE(kq.cellFormat(4, 1), dam);
    QCOMPARE(kq.read(5, 1).toInt(), 1);
    QVERIFY(!kq.read(5, 6).isValid());
    QVERIFY(!kq.read(5, 7).isValid());
    QCOMPARE(kq.cellFormat(5, 6), vien);
    QCOMPARE(kq.cellFormat(5, 7), vien);

    // save() writes back under the name it was opened with.
    QVERIFY(kq.write(6, 1, 2.5));
    // kq was opened from ra.xlsx, so this replaces that file. A fresh Document then reads it,
    // which shows that the new cell reached the disk and not just the object in memory.
    QVERIFY(kq.save());
    QCOMPARE(Document(ra).read(6, 1).toDouble(), 2.5);

    // A missing file: an empty book that save() creates.
    const QString moi = m_tmp.filePath(QStringLiteral("chua_co.xlsx"));
    // isLoadPackage() is false here just as it is for a damaged file. The empty lastError() is
    // what tells "not there yet" from "could not be read", and only the first of these may be
    // saved under its own name.
    Document rong(moi);
    QVERIFY(!rong.isLoadPackage());
    QVERIFY(rong.lastError().isEmpty());
    QCOMPARE(rong.sheetNames(), QStringList({"Sheet1"}));
    QVERIFY(!rong.dimension().isValid());
    QVERIFY(rong.write(1, 1, QStringLiteral("x")));
    QVERIFY(rong.save());
    QCOMPARE(Document(moi).read(1, 1).toString(), QStringLiteral("x"));

    // A folder that does not exist: refused with a reason, nothing written.
    QVERIFY(!rong.saveAs(m_tmp.filePath(QStringLiteral("khong/co/thu_muc.xlsx"))));
    QVERIFY(!rong.lastError().isEmpty());
}

void TstXlsx::tepHong_data()
{
    // The scripts have no import line of their own; the test puts sys and zipfile in front. The
    // damage ranges from a file that is no zip, through a sound zip without a workbook or with
    // half a sheet, to a package cut off at two thirds, which loses the zip directory kept at its
    // end.
    QTest::addColumn<QString>("script");
    // Each script makes argv[1] from a good workbook argv[2].
    QTest::newRow("khong phai zip") << QStringLiteral("open(sys.argv[1], 'w').write('Ho ten;Ma\\nA;1\\n')");
    QTest::newRow("zip khong co so tinh") << QStringLiteral(
        "z = zipfile.ZipFile(sys.argv[1], 'w'); z.writestr('a.txt', 'x'); z.close()");
    QTest::newRow("trang thu hai hong") << QStringLiteral(R"PY(
src = zipfile.ZipFile(sys.argv[2])
z = zipfile.ZipFile(sys.argv[1], 'w')
for i in src.infolist():
    data = src.read(i.filename)
    if i.filename == 'xl/worksheets/sheet2.xml':
        data = data[:len(data) // 2]
    z.writestr(i, data)
z.close()
)PY");
    QTest::newRow("cat ngang") << QStringLiteral(
        "d = open(sys.argv[2], 'rb').read(); open(sys.argv[1], 'wb').write(d[:len(d) * 2 // 3])");
}

void TstXlsx::tepHong()
{
    QFETCH(QString, script);
    const QString tot = m_tmp.filePath(QStringLiteral("tot.xlsx"));
    {
        // Two sheets, so that damage to the second leaves a first one that could still be read.
        // The test then demands that Document gives out nothing of it.
        Document d;
        QVERIFY(d.write(1, 1, QStringLiteral("dữ liệu")));
        for (int r = 2; r < 400; ++r)
            QVERIFY(d.write(r, 2, r));
        QVERIFY(d.addSheet(QStringLiteral("Hai")));
        for (int r = 1; r < 400; ++r)
            QVERIFY(d.write(r, 1, QStringLiteral("dòng %1").arg(r)));
        QVERIFY(d.saveAs(tot));
    }
    const QString hong = m_tmp.filePath(QStringLiteral("hong.xlsx"));
    // The name is shared by all rows of the table. Removing the old file means that a script which
    // writes nothing cannot pass by leaving the previous row's damaged file in place.
    QFile::remove(hong);
    QByteArray out;
    QVERIFY(chayPython(QStringLiteral("import sys, zipfile\n") + script, {hong, tot}, &out));

    Document doc(hong);
    QVERIFY(!doc.isLoadPackage());
    QVERIFY(!doc.lastError().isEmpty());
    // Nothing of the file, not even its readable first sheet.
    QCOMPARE(doc.sheetNames(), QStringList({"Sheet1"}));
    QVERIFY(!doc.read(1, 1).isValid());
    QVERIFY(!doc.dimension().isValid());
    // Row by row, the fault comes out by the sheet it is in at the latest.
    RowReader rr(hong);
    QMap<QString, QVariant> o;
    QString loi;
    // No particular cells are expected in the map: when only the second sheet is damaged, the row
    // reader may already have delivered the first. What counts is that the fault is not missed and
    // has a text.
    QVERIFY(!docTungDong(rr, &o, &loi));
    QVERIFY(!loi.isEmpty());
}

// A text cell whose shared-string index is not in the strings table fails the whole read,
// naming the sheet and the cell.
void TstXlsx::chiSoChuoiHong_data()
{
    // The workbook uses three different texts, indexed 0 to 2, so 3 is the first index past the
    // end. The others are a number beyond 32 bits, a negative one, and something that is no
    // number; they must not wrap round or turn into index 0.
    QTest::addColumn<QString>("chiSo");
    QTest::newRow("qua cuoi") << QStringLiteral("3");
    QTest::newRow("rat lon") << QStringLiteral("99999999999");
    QTest::newRow("am") << QStringLiteral("-1");
    QTest::newRow("khong phai so") << QStringLiteral("x");
}

void TstXlsx::chiSoChuoiHong()
{
    QFETCH(QString, chiSo);
    const QString tep = m_tmp.filePath(QStringLiteral("chuoi.xlsx"));
    {
        Document d;
        QVERIFY(d.write(1, 1, QStringLiteral("một")));
        QVERIFY(d.addSheet(QStringLiteral("Hai")));
        QVERIFY(d.write(7, 2, QStringLiteral("hai")));
        QVERIFY(d.write(8, 2, QStringLiteral("ba")));
        QVERIFY(d.saveAs(tep));
    }
    // Only B7 of the second sheet is altered, after a normal save. Its neighbour B8 and the whole
    // first sheet stay valid, so the error has to name exactly this sheet and cell.
    QVERIFY(TestSupport::doiChiSoChuoi(tep, QStringLiteral("xl/worksheets/sheet2.xml"), QStringLiteral("B7"), chiSo));
    Document doc(tep);
    QVERIFY(!doc.isLoadPackage());
    QVERIFY2(doc.lastError().startsWith(QStringLiteral("Trang tính Hai, ô B7: chỉ số chuỗi %1 nằm ngoài bảng chuỗi")
                                            .arg(chiSo)),
             qPrintable(doc.lastError()));
    // A1 of the first sheet is intact, yet it must not be readable: Document takes a workbook
    // whole or not at all, since half a workbook could be mistaken for the full data.
    QVERIFY(!doc.read(1, 1).isValid());
    RowReader rr(tep);
    QMap<QString, QVariant> o;
    QString loi;
    QVERIFY(!docTungDong(rr, &o, &loi));
    QVERIFY2(loi.startsWith(QStringLiteral("Trang tính Hai, ô B7: chỉ số chuỗi %1 nằm ngoài bảng chuỗi").arg(chiSo)),
             qPrintable(loi));
}

void TstXlsx::ngoaiPhamVi()
{
    Document doc;
    // The last cell a sheet can have: row 1048576, column 16384, which is XFD in letters. The
    // refused addresses below lie just past it, such as XFE1 in column 16385.
    QVERIFY(doc.write(1048576, 16384, QStringLiteral("góc")));
    QCOMPARE(doc.read(QStringLiteral("XFD1048576")).toString(), QStringLiteral("góc"));
    // QPoint serves as a plain pair, with the row in x and the column in y. The list covers 0, a
    // negative number, and one past the end for each direction that has a limit.
    for (const QPoint &p : {QPoint(0, 1), QPoint(1, 0), QPoint(-3, 2), QPoint(1048577, 1), QPoint(1, 16385)}) {
        QVERIFY(!doc.write(p.x(), p.y(), 1));
        QVERIFY(!doc.read(p.x(), p.y()).isValid());
    }
    QVERIFY(!doc.read(QStringLiteral("")).isValid());
    QVERIFY(!doc.read(QStringLiteral("1A")).isValid());
    QVERIFY(!doc.write(QStringLiteral("XFE1"), 1));
    QVERIFY(!doc.selectSheet(QStringLiteral("Không có")));
    // A failed selectSheet() must leave the current sheet as it was; otherwise the writes after an
    // unchecked call would go to no sheet or to the wrong one.
    QCOMPARE(doc.currentSheetName(), QStringLiteral("Sheet1"));
    // One name per rule: empty, already taken apart from its case, a colon, square brackets, and
    // 32 characters where 31 is the most a sheet name may have.
    for (const QString &ten : {QString(), QStringLiteral("sheet1"), QStringLiteral("a:b"), QStringLiteral("a[1]"),
                               QString(32, QLatin1Char('x'))})
        QVERIFY2(!doc.addSheet(ten), qPrintable(ten));
    QVERIFY(!doc.mergeCells(CellRange(QStringLiteral("B2:"))));
    QVERIFY(!doc.setColumnWidth(0, 10));
}

// A copy of a workbook with one part replaced by head, n copies of unit (%d in it: 4, 5, ...)
// and tail.

static const char kXmlDau[] = R"(<?xml version="1.0" encoding="UTF-8"?>)";
// The namespace of spreadsheet parts. The parts built by hand below put it on their root element
// through arg(), which fills %1 and leaves the %d of repeated rows for the Python script.
static const char kNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

void TstXlsx::trangPhinh_data()
{
    // One unit of XML that the script repeats soDong times after a fixed row 3. Each %d in it
    // becomes 4 in the first copy, 5 in the second and so on, so that numbered rows carry on after
    // row 3.
    QTest::addColumn<QString>("dong");
    QTest::addColumn<int>("soDong");
    // Most bytes one part may unpack to. In the row with 512 * 1024 a unit is at least 37
    // characters long, so 40,000 of them pass 1,480,000 bytes against a limit of 524,288, while
    // the package stays small because repeated text compresses well.
    QTest::addColumn<qint64>("gioiHan");
    // Whether Document accepts the file; docDong says the same for RowReader. They are separate
    // columns because the readers differ on rows that go backwards: one can place a cell anywhere,
    // the other only moves forward.
    QTest::addColumn<bool>("doc");
    QTest::addColumn<bool>("docDong");
    QTest::addColumn<QString>("loi");   // what a refusal says, by the sheet's name
    // Empty cells (no value, no formula, the default style) are not kept.
    QTest::newRow("o rong") << QStringLiteral(R"(<row r="%d"><c r="A%d"/><c r="XFD%d" s="0"/><c r="B%d"><v></v></c></row>)")
                            << 20000 << Document::defaultPartLimit << true << true << QString();
    // A part that inflates past the limit fails the read, whatever it holds; so does XML that
    // is not well formed.
    QTest::newRow("qua gioi han") << QStringLiteral(R"(<row r="%d"><c r="A%d"><v>1</v></c></row>)") << 40000
                                  << qint64(512 * 1024) << false << false
                                  << QStringLiteral("Trang tính Sheet1 lớn hơn giới hạn 524288 byte");
    QTest::newRow("xml hong") << QStringLiteral(R"(<row r="%d"><c r="A%d"><v>1</v></row>)") << 1
                              << Document::defaultPartLimit << false << false
                              << QStringLiteral("Trang tính Sheet1 bị hỏng (dòng 1 của XML)");
    // A row after a later one: the whole document takes it, the row reader refuses it.
    QTest::newRow("hang lui") << QStringLiteral(R"(<row r="2"><c r="C2" s="0"/></row>)") << 1
                              << Document::defaultPartLimit << true << false
                              << QStringLiteral("Trang tính Sheet1 có số hàng sai: hàng 2 đứng sau hàng 3");
    // A row written twice, rows past the last one a sheet has, a cell address without a row:
    // both readers refuse the sheet.
    QTest::newRow("hang lap") << QStringLiteral(R"(<row r="3"><c r="D3"><v>9</v></c></row>)") << 1
                              << Document::defaultPartLimit << false << false
                              << QStringLiteral("Trang tính Sheet1 có số hàng sai: hàng 3 được ghi hai lần");
    // A row without a number takes the one after the row before it. The fixed row is 3, so
    // soHangToiDa - 2 = 1048574 further rows run from 4 to 1048577, just one past the last allowed
    // row.
    QTest::newRow("qua so hang") << QStringLiteral("<row/>") << CellRange::soHangToiDa - 2 << Document::defaultPartLimit
                                 << false << false
                                 << QStringLiteral("Trang tính Sheet1 có số hàng sai: hàng 1048577 nằm ngoài các hàng 1 "
                                                   "đến 1048576 của một trang tính");
    // A cell address given twice in a row, in order or not, kept or empty: both readers refuse
    // the sheet, naming the cell.
    QTest::newRow("o lap") << QStringLiteral(R"(<row r="%d"><c r="A%d"><v>1</v></c><c r="A%d"><v>2</v></c></row>)")
                           << 1 << Document::defaultPartLimit << false << false
                           << QStringLiteral("Trang tính Sheet1 có ô A4 được ghi hai lần");
    // Gives B4, A4, B4. The repeat is not next to the first use, so comparing a cell with the one
    // before it would miss it. The second B4 is also of another type, which makes no difference.
    QTest::newRow("o lap lui") << QStringLiteral(R"(<row r="%d"><c r="B%d"><v>1</v></c><c r="A%d"><v>2</v></c>)"
                                                 R"(<c r="B%d" t="inlineStr"><is><t>P</t></is></c></row>)")
                               << 1 << Document::defaultPartLimit << false << false
                               << QStringLiteral("Trang tính Sheet1 có ô B4 được ghi hai lần");
    // The first D4 is empty and would not be kept, yet its address counts as used. The test
    // therefore has to come before empty cells are thrown away.
    QTest::newRow("o rong lap") << QStringLiteral(R"(<row r="%d"><c r="D%d"/><c r="C%d"/><c r="D%d"><v>2</v></c></row>)")
                                << 1 << Document::defaultPartLimit << false << false
                                << QStringLiteral("Trang tính Sheet1 có ô D4 được ghi hai lần");
    // Letters followed by row 0: shaped like an address, but rows count from 1.
    QTest::newRow("dia chi sai") << QStringLiteral(R"(<row r="%d"><c r="A0"><v>1</v></c></row>)") << 1
                                 << Document::defaultPartLimit << false << false
                                 << QStringLiteral("Trang tính Sheet1 có địa chỉ ô sai: A0");
}

// Replaces the only sheet of a sound workbook with the XML of the table row and gives it to both
// readers with the same limit. Each reader must either deliver just the text at C3 or refuse with
// the expected words.
void TstXlsx::trangPhinh()
{
    QFETCH(QString, dong);
    QFETCH(int, soDong);
    QFETCH(qint64, gioiHan);
    QFETCH(bool, doc);
    QFETCH(bool, docDong);
    QFETCH(QString, loi);
    const QString tot = m_tmp.filePath(QStringLiteral("mot_trang.xlsx"));
    {
        Document d;
        QVERIFY(d.write(1, 1, 1));
        QVERIFY(d.saveAs(tot));
    }
    const QString tep = m_tmp.filePath(QStringLiteral("phinh.xlsx"));
    QByteArray out;
    // The first sheet: one real cell at C3, then the row repeated.
    QVERIFY(chayPython(QLatin1String(kPhanPhinh),
                       {tep, tot, QStringLiteral("xl/worksheets/sheet1.xml"),
                        QLatin1String(kXmlDau) + QStringLiteral("<worksheet xmlns=\"%1\"><sheetData>"
                                                                "<row r=\"3\"><c r=\"C3\" t=\"inlineStr\"><is><t>giu</t></is></c></row>")
                                                     .arg(QLatin1String(kNs)),
                        dong, QString::number(soDong), QStringLiteral("</sheetData></worksheet>")},
                       &out));

    Document d(tep, gioiHan);
    QCOMPARE(d.isLoadPackage(), doc);
    // The dimension stays C3 although the repeated rows name cells as far out as XFD. If empty
    // cells were kept, it would grow with them, and so would the memory used.
    if (doc) {
        QCOMPARE(d.dimension().toString(), QStringLiteral("C3"));
        QCOMPARE(d.read(3, 3).toString(), QStringLiteral("giu"));
    } else {
        QVERIFY2(d.lastError().contains(loi), qPrintable(d.lastError()));
        QVERIFY(!d.dimension().isValid());
    }
    RowReader rr(tep, gioiHan);
    QMap<QString, QVariant> o;
    QString loiDong;
    QCOMPARE(docTungDong(rr, &o, &loiDong), docDong);
    if (docDong) {
        // Compares the complete list of keys, so an empty cell handed out as a value would fail
        // here, even if C3 itself were right.
        QCOMPARE(o.keys(), QStringList({QStringLiteral("Sheet1!C3")}));
        QCOMPARE(o.first().toString(), QStringLiteral("giu"));
    } else {
        QVERIFY2(loiDong.contains(loi), qPrintable(loiDong));
        // A fault of the sheet names the sheet, not its part of the package.
        QVERIFY(!loiDong.contains(QLatin1String("xl/worksheets")) && !d.lastError().contains(QLatin1String("xl/")));
    }
}

// Rows written in reverse, cells out of column order: the whole document holds each value at
// its address; an address given twice across rows is refused all the same.
void TstXlsx::hangNguoc()
{
    const QString tot = m_tmp.filePath(QStringLiteral("mot_trang_nguoc.xlsx"));
    {
        Document d;
        QVERIFY(d.write(1, 1, 1));
        QVERIFY(d.saveAs(tot));
    }
    const QString dau = QLatin1String(kXmlDau) + QStringLiteral("<worksheet xmlns=\"%1\"><sheetData>").arg(QLatin1String(kNs));
    // Rows run 9, 5, 2, and C9 comes before A9. Together with D5 the cells with a value span
    // A2:D9, the expected dimension. B5 is empty and must not be readable.
    const QString nguoc = QStringLiteral(R"(<row r="9"><c r="C9"><v>93</v></c><c r="A9"><v>91</v></c></row>)"
                                         R"(<row r="5"><c r="B5"/><c r="A5"><v>51</v></c><c r="D5" t="inlineStr"><is><t>năm</t></is></c></row>)"
                                         R"(<row r="2"><c r="A2"><v>21</v></c></row>)");
    const QString tep = m_tmp.filePath(QStringLiteral("nguoc.xlsx"));
    QByteArray out;
    // The unit is empty and its count 0, so the script merely joins head and tail: the complete
    // sheet is in the head. This reuses the script for a part that has nothing to repeat.
    QVERIFY(chayPython(QLatin1String(kPhanPhinh), {tep, tot, QStringLiteral("xl/worksheets/sheet1.xml"), dau + nguoc,
                                                   QString(), QStringLiteral("0"), QStringLiteral("</sheetData></worksheet>")},
                       &out));
    Document d(tep);
    QVERIFY2(d.isLoadPackage(), qPrintable(d.lastError()));
    QCOMPARE(d.dimension().toString(), QStringLiteral("A2:D9"));
    QCOMPARE(d.read(9, 3).toInt(), 93);
    QCOMPARE(d.read(9, 1).toInt(), 91);
    QCOMPARE(d.read(5, 1).toInt(), 51);
    QCOMPARE(d.read(5, 4).toString(), QStringLiteral("năm"));
    QCOMPARE(d.read(2, 1).toInt(), 21);
    QVERIFY(!d.read(5, 2).isValid());

    // The added row claims number 1, but its cell says A5. The cell's own address decides where it
    // belongs, so it collides with the A5 of row 5, two rows earlier in the file.
    const QString lap = m_tmp.filePath(QStringLiteral("nguoc_lap.xlsx"));
    QVERIFY(chayPython(QLatin1String(kPhanPhinh),
                       {lap, tot, QStringLiteral("xl/worksheets/sheet1.xml"),
                        dau + nguoc + QStringLiteral(R"(<row r="1"><c r="A5"><v>7</v></c></row>)"), QString(),
                        QStringLiteral("0"), QStringLiteral("</sheetData></worksheet>")},
                       &out));
    Document hong(lap);
    QVERIFY(!hong.isLoadPackage());
    QVERIFY2(hong.lastError().contains(QStringLiteral("có ô A5 được ghi hai lần")), qPrintable(hong.lastError()));
}

// A package that holds one part twice (readers differ in which they take), or a part that
// declares an encoding other than UTF-8 or UTF-16, is refused by both readers, naming the
// sheet or the part; UTF-16 is read as it is.
void TstXlsx::goiHong_data()
{
    // Name of the part to tamper with. The sheet and the shared strings each take a turn, because
    // a fault in the sheet is reported by the sheet's name and one in the strings by the part's
    // path.
    QTest::addColumn<QString>("phan");
    QTest::addColumn<QString>("cach");   // "lap": a second entry of the part; "ma:X": declared X
    QTest::addColumn<QString>("loi");    // empty: read whole
    const QString trang = QStringLiteral("xl/worksheets/sheet1.xml");
    const QString chuoi = QStringLiteral("xl/sharedStrings.xml");
    QTest::newRow("trang lap") << trang << "lap"
                               << QStringLiteral("Trang tính Sheet1 được ghi hai lần trong tệp; sổ tính bị hỏng");
    QTest::newRow("chuoi lap") << chuoi << "lap"
                               << QStringLiteral("Phần xl/sharedStrings.xml của sổ tính được ghi hai lần trong tệp");
    QTest::newRow("trang ISO-8859-1") << trang << "ma:ISO-8859-1"
                                      << QStringLiteral("Trang tính Sheet1 khai báo bảng mã ISO-8859-1");
    QTest::newRow("chuoi windows-1258") << chuoi << "ma:windows-1258"
                                        << QStringLiteral("Phần xl/sharedStrings.xml của sổ tính khai báo bảng mã "
                                                          "windows-1258");
    // The script stores this part as real UTF-16 with a byte order mark, so declaration and bytes
    // agree. In the two refused encodings only the declaration changes and the bytes stay UTF-8.
    QTest::newRow("trang UTF-16") << trang << "ma:UTF-16" << QString();
    // Lower case on purpose: encoding names are not case-sensitive, so this must be accepted just
    // like the upper-case form.
    QTest::newRow("chuoi utf-8") << chuoi << "ma:utf-8" << QString();
}

void TstXlsx::goiHong()
{
    QFETCH(QString, phan);
    QFETCH(QString, cach);
    QFETCH(QString, loi);
    const QString tot = m_tmp.filePath(QStringLiteral("goi_tot.xlsx"));
    {
        Document d;
        // The text goes to the shared strings and the number 5 stays in the sheet, so whichever
        // part is tampered with, it holds something the test can recognise.
        QVERIFY(d.write(1, 1, QStringLiteral("Phụ tùng")));
        QVERIFY(d.write(2, 1, 5));
        QVERIFY(d.saveAs(tot));
    }
    const QString tep = m_tmp.filePath(QStringLiteral("goi_hong.xlsx"));
    QByteArray out;
    // For "lap" an altered copy goes in first, with 6 for 5 and "Ph" for "Phụ", and the true part
    // follows under the same name; the two entries would thus give different values. zipfile warns
    // about a repeated name, hence the silenced warnings. For "ma:X" the first three characters
    // are cut off and X replaces the declared encoding.
    static const char *const kSuaGoi = R"PY(
import re, sys, warnings, zipfile
warnings.simplefilter('ignore')
dst, src, phan, cach = sys.argv[1:5]
s = zipfile.ZipFile(src)
z = zipfile.ZipFile(dst, 'w', zipfile.ZIP_DEFLATED)
for i in s.infolist():
    data = s.read(i.filename)
    if i.filename == phan:
        if cach == 'lap':
            z.writestr(i.filename, data.replace(b'>5<', b'>6<').replace('Phụ'.encode(), b'Ph'))
        else:
            ma = cach[3:]
            chu = re.sub(r'encoding="[^"]*"', 'encoding="%s"' % ma, data.decode('utf-8'), count=1)
            data = chu.encode('utf-16' if ma.upper().startswith('UTF-16') else 'utf-8')
    z.writestr(i.filename, data)
z.close()
)PY";
    // fromUtf8 is needed because this script contains an accented word. Reading it as Latin-1,
    // which is enough for the plain ASCII scripts, would garble the word, and the replacement
    // would find nothing.
    QVERIFY(chayPython(QString::fromUtf8(kSuaGoi), {tep, tot, phan, cach}, &out));
    Document d(tep);
    RowReader rr(tep);
    QMap<QString, QVariant> o;
    QString loiDong;
    const bool docDong = docTungDong(rr, &o, &loiDong);
    // An empty expected error means that both readers must deliver the workbook in full. The early
    // return keeps the checks for a refusal below from running.
    if (loi.isEmpty()) {
        QVERIFY2(d.isLoadPackage(), qPrintable(d.lastError()));
        QCOMPARE(d.read(1, 1).toString(), QStringLiteral("Phụ tùng"));
        QCOMPARE(d.read(2, 1).toInt(), 5);
        QVERIFY2(docDong, qPrintable(loiDong));
        QCOMPARE(o.value(QStringLiteral("Sheet1!A1")).toString(), QStringLiteral("Phụ tùng"));
        return;
    }
    QVERIFY(!d.isLoadPackage());
    QVERIFY2(d.lastError().contains(loi), qPrintable(d.lastError()));
    QVERIFY(!d.read(1, 1).isValid());
    QVERIFY(!docDong);
    QVERIFY2(loiDong.contains(loi), qPrintable(loiDong));
}

void TstXlsx::chuoiChungNganSach_data()
{
    // One string item of XML, repeated soChuoi times behind the item "giu" that the sheet uses.
    QTest::addColumn<QString>("si");
    QTest::addColumn<int>("soChuoi");
    QTest::addColumn<bool>("docDuoc");
    // Under a 512 KiB limit: short strings as many as their text allows are read; empty
    // strings, five bytes of XML each, are charged a share of their own and refused long
    // before their count could take more memory than the text would.
    QTest::newRow("mot chu so") << QStringLiteral("<si><t>5</t></si>") << 20000 << true;
    QTest::newRow("rong, vua") << QStringLiteral("<si/>") << 20000 << true;
    // 100,000 items of 5 bytes are 500,000 bytes, still under the limit of 524,288. The size of
    // the part alone would let them through; the refusal comes from what each string costs once
    // held. The 20,000 items of the row before are accepted.
    QTest::newRow("rong, qua nhieu") << QStringLiteral("<si/>") << 100000 << false;
}

void TstXlsx::chuoiChungNganSach()
{
    QFETCH(QString, si);
    QFETCH(int, soChuoi);
    QFETCH(bool, docDuoc);
    const qint64 gioiHan = 512 * 1024;
    const QString tot = m_tmp.filePath(QStringLiteral("mot_chuoi.xlsx"));
    {
        Document d;
        QVERIFY(d.write(1, 1, QStringLiteral("giu")));
        QVERIFY(d.saveAs(tot));
    }
    const QString tep = m_tmp.filePath(QStringLiteral("chuoi_phinh.xlsx"));
    QByteArray out;
    // The shared strings: "giu", then the string si repeated.
    QVERIFY(chayPython(QLatin1String(kPhanPhinh),
                       {tep, tot, QStringLiteral("xl/sharedStrings.xml"),
                        QLatin1String(kXmlDau) + QStringLiteral("<sst xmlns=\"%1\"><si><t>giu</t></si>").arg(QLatin1String(kNs)),
                        si, QString::number(soChuoi), QStringLiteral("</sst>")},
                       &out));
    // The package on disk is smaller than the limit, so a refusal cannot come from its file size.
    // It has to come from what is unpacked.
    QVERIFY(QFileInfo(tep).size() < gioiHan);

    RowReader rr(tep, gioiHan);
    QMap<QString, QVariant> o;
    QString loi;
    QCOMPARE(docTungDong(rr, &o, &loi), docDuoc);
    if (docDuoc) {
        QCOMPARE(o.value(QStringLiteral("Sheet1!A1")).toString(), QStringLiteral("giu"));
    } else {
        QVERIFY2(loi.contains(QStringLiteral("chứa nhiều chữ hơn mức đọc được")), qPrintable(loi));
        // The strings are refused before any cell is delivered, so no cell can come out with a
        // text that was never loaded.
        QVERIFY(o.isEmpty());
    }
}

// A workbook of one sheet, "giu" at C3, with the part phan replaced by dau, soLan copies of
// donVi (see kPhanPhinh) and cuoi; empty when it cannot be made.
static QString soTinhPhinh(const QTemporaryDir &tmp, const QString &phan, const QString &dau, const QString &donVi,
                           int soLan, const QString &cuoi)
{
    // Returns an empty string on failure instead of using QVERIFY, because that macro contains a
    // bare return and works only in functions returning void. Callers check the path. Both file
    // names are fixed, so a second call in the same folder replaces the workbook of the first.
    const QString tot = tmp.filePath(QStringLiteral("mot_o.xlsx"));
    {
        Document d;
        if (!d.write(3, 3, QStringLiteral("giu")) || !d.saveAs(tot))
            return QString();
    }
    const QString tep = tmp.filePath(QStringLiteral("phinh_lon.xlsx"));
    QByteArray out;
    return chayPython(QLatin1String(kPhanPhinh), {tep, tot, phan, dau, donVi, QString::number(soLan), cuoi}, &out)
               ? tep
               : QString();
}

// A cell's text of 250,000,000 characters (a workbook of a few hundred KB): in one run, in
// runs of rich text, or in the shared strings. Both readers refuse it as they read it, naming
// where it stands, and the process's peak stays far below what the text would take.
void TstXlsx::oQuaDai_data()
{
    QTest::addColumn<QString>("phan");
    QTest::addColumn<QString>("dau");
    QTest::addColumn<QString>("donVi");
    QTest::addColumn<QString>("cuoi");
    QTest::addColumn<QString>("loi");
    const QString trang = QLatin1String(kXmlDau) + QStringLiteral("<worksheet xmlns=\"%1\"><sheetData>").arg(QLatin1String(kNs));
    // One thousand characters, repeated 250,000 times by the test, which makes the 250,000,000 of
    // each case.
    const QString chu(1000, QLatin1Char('w'));
    QTest::newRow("mot doan") << QStringLiteral("xl/worksheets/sheet1.xml")
                              << trang + QStringLiteral("<row r=\"3\"><c r=\"C3\" t=\"inlineStr\"><is><t>") << chu
                              << QStringLiteral("</t></is></c></row></sheetData></worksheet>")
                              << QStringLiteral("Trang tính Sheet1 có một đoạn dài hơn 1048576 byte liền một mạch");
    // Each run is only 1,000 characters, so no single piece of text is too long. The sum passes
    // 32,767 with the 33rd run, and the reader must stop there, with the cell known, instead of
    // joining the runs first.
    QTest::newRow("nhieu doan") << QStringLiteral("xl/worksheets/sheet1.xml")
                                << trang + QStringLiteral("<row r=\"3\"><c r=\"C3\" t=\"inlineStr\"><is>")
                                << QStringLiteral("<r><t>") + chu + QStringLiteral("</t></r>")
                                << QStringLiteral("</is></c></row></sheetData></worksheet>")
                                << QStringLiteral("Trang tính Sheet1, ô C3 dài hơn 32767 ký tự");
    // The expected text names no sheet, since the shared strings belong to the whole workbook.
    QTest::newRow("chuoi chung") << QStringLiteral("xl/sharedStrings.xml")
                                 << QLatin1String(kXmlDau) + QStringLiteral("<sst xmlns=\"%1\"><si><t>").arg(QLatin1String(kNs))
                                 << chu << QStringLiteral("</t></si></sst>")
                                 << QStringLiteral("có một đoạn dài hơn 1048576 byte liền một mạch");
}

void TstXlsx::oQuaDai()
{
    QFETCH(QString, phan);
    QFETCH(QString, dau);
    QFETCH(QString, donVi);
    QFETCH(QString, cuoi);
    QFETCH(QString, loi);
    // Built before the memory mark is reset, so the making of the file is not part of what gets
    // measured.
    const QString tep = soTinhPhinh(m_tmp, phan, dau, donVi, 250000, cuoi);
    QVERIFY(!tep.isEmpty());
    QVERIFY(QFileInfo(tep).size() < 2 * 1024 * 1024);
    // The peak only rises, so it must be reset before the starting value is taken. Otherwise an
    // earlier, hungrier test would hide what the two readers use here.
    QVERIFY(datLaiDinhBoNho());
    const qint64 dau0 = dinhBoNhoKb();
    {
        Document d(tep);
        QVERIFY(!d.isLoadPackage());
        QVERIFY2(d.lastError().contains(loi), qPrintable(d.lastError()));
    }
    RowReader rr(tep);
    QMap<QString, QVariant> o;
    QString loiDong;
    QVERIFY(!docTungDong(rr, &o, &loiDong));
    QVERIFY2(loiDong.contains(loi), qPrintable(loiDong));
    const qint64 dinh = dinhBoNhoKb();
    // The two readers together may add less than 100 MB, while 250,000,000 characters as UTF-16
    // would take about 500 MB. The test for dau0 above 0 makes sure there is a real starting
    // figure to subtract.
    QVERIFY2(dau0 > 0 && dinh - dau0 < 100 * 1024, qPrintable(QStringLiteral("%1 kB, %2 kB at the start").arg(dinh).arg(dau0)));
}

// Workbooks of a few MB that would fill the memory held whole: 50 million empty shared
// strings, 2.4 million distinct texts of 90 characters, a sheet of 9 million numbers. The
// whole-workbook reader refuses them with what they hold, the process under 300 MB; the row
// reader, which keeps a row and the shared strings within the same 160 MB, refuses the
// strings and reads the numbers.
void TstXlsx::soTinhQuaLon_data()
{
    QTest::addColumn<QString>("phan");
    QTest::addColumn<QString>("dau");
    QTest::addColumn<QString>("donVi");
    QTest::addColumn<int>("soLan");
    QTest::addColumn<QString>("cuoi");
    QTest::addColumn<QString>("loi");
    QTest::addColumn<QString>("loiDong");   // empty: the row reader reads it
    // Rows the row reader must count, including the fixed first one. It is used only where loiDong
    // is empty; the refused cases put 0.
    QTest::addColumn<int>("soHang");
    const QString sst = QLatin1String(kXmlDau) + QStringLiteral("<sst xmlns=\"%1\"><si><t>giu</t></si>").arg(QLatin1String(kNs));
    const QString nhieuChu = QStringLiteral("chứa nhiều chữ hơn mức đọc được");
    // Ten empty items per unit and 5,000,000 units make the 50 million, at 250 MB of XML. Grouping
    // them keeps the number of repeats handed to the script down.
    QTest::newRow("50 trieu chuoi rong") << QStringLiteral("xl/sharedStrings.xml") << sst
                                         << QStringLiteral("<si/>").repeated(10) << 5000000 << QStringLiteral("</sst>")
                                         << nhieuChu << nhieuChu << 0;
    // The running number makes each text different, so storing equal strings once would not help.
    // For most units it has 7 digits; with the space and 82 letters that gives the 90 characters.
    QTest::newRow("2,4 trieu chuoi") << QStringLiteral("xl/sharedStrings.xml") << sst
                                     << QStringLiteral("<si><t>%d ") + QString(82, QLatin1Char('v')) + QStringLiteral("</t></si>")
                                     << 2400000 << QStringLiteral("</sst>") << nhieuChu << nhieuChu << 0;
    // The repeated cells carry no address and take columns 1 to 9 in turn. Each such row adds up
    // to 45. The fixed row holds one text, so there are 1,000,001 rows, of which 1,000,000 have
    // numbers.
    QTest::newRow("9 trieu so") << QStringLiteral("xl/worksheets/sheet1.xml")
                                << QLatin1String(kXmlDau)
                                       + QStringLiteral("<worksheet xmlns=\"%1\"><sheetData><row r=\"3\"><c r=\"C3\" t=\"s\"><v>0</v></c></row>")
                                             .arg(QLatin1String(kNs))
                                << QStringLiteral("<row r=\"%d\"><c><v>1</v></c><c><v>2</v></c><c><v>3</v></c><c><v>4</v></c>"
                                                  "<c><v>5</v></c><c><v>6</v></c><c><v>7</v></c><c><v>8</v></c><c><v>9</v></c></row>")
                                << 1000000 << QStringLiteral("</sheetData></worksheet>")
                                << QStringLiteral("Trang tính Sheet1 có hơn") << QString() << 1000001;
}

// Measures each reader by itself: the peak is reset, Document refuses the file within its own
// block, the peak is checked and reset again, and then the row reader takes its turn.
void TstXlsx::soTinhQuaLon()
{
    QFETCH(QString, phan);
    QFETCH(QString, dau);
    QFETCH(QString, donVi);
    QFETCH(int, soLan);
    QFETCH(QString, cuoi);
    QFETCH(QString, loi);
    QFETCH(QString, loiDong);
    QFETCH(int, soHang);
    const QString tep = soTinhPhinh(m_tmp, phan, dau, donVi, soLan, cuoi);
    QVERIFY(!tep.isEmpty());
    QVERIFY(QFileInfo(tep).size() < 40 * 1024 * 1024);
    QVERIFY(datLaiDinhBoNho());
    {
        Document d(tep);
        QVERIFY(!d.isLoadPackage());
        QVERIFY2(d.lastError().contains(loi), qPrintable(d.lastError()));
    }
    QVERIFY2(dinhBoNhoKb() < 300 * 1024, qPrintable(QString::number(dinhBoNhoKb())));
    // Without this second reset the final check would still see the peak left by Document and say
    // nothing about the row reader.
    QVERIFY(datLaiDinhBoNho());
    RowReader rr(tep);
    if (loiDong.isEmpty()) {
        QVERIFY2(rr.isOpen(), qPrintable(rr.lastError()));
        int hang = 0;
        double tong = 0;
        while (rr.readRow()) {
            ++hang;
            for (int c = 1; c <= rr.lastColumn(); ++c)
                tong += rr.read(c).toDouble();
        }
        QVERIFY2(rr.lastError().isEmpty(), qPrintable(rr.lastError()));
        QCOMPARE(hang, soHang);
        QCOMPARE(tong, 45.0 * (soHang - 1));
    } else {
        QMap<QString, QVariant> o;
        QString l;
        QVERIFY(!docTungDong(rr, &o, &l));
        QVERIFY2(l.contains(loiDong), qPrintable(l));
    }
    QVERIFY2(dinhBoNhoKb() < 300 * 1024, qPrintable(QString::number(dinhBoNhoKb())));
}

// Every place of the program that opens a workbook is one docs/imports.md lists, and every
// file it lists opens one.
void TstXlsx::danhSachDoc()
{
    // The path is fixed when the test is built, so the source tree must still be there when it
    // runs. Only files under src are scanned; the tests open workbooks freely.
    const QDir goc(QStringLiteral(QELVO_SOURCE_DIR));
    QSet<QString> trongMa;
    // Finds a variable declared with its full namespace and parentheses, such as QXlsx::RowReader
    // rr(path). Code that opens a workbook has to keep to that form to be seen here. One match is
    // enough to count the file.
    const QRegularExpression mo(QStringLiteral("QXlsx::(RowReader|Document) +[a-zA-Z_]+\\("));
    QDirIterator it(goc.filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString tep = it.next();
        QFile f(tep);
        QVERIFY(f.open(QIODevice::ReadOnly));
        if (mo.match(QString::fromUtf8(f.readAll())).hasMatch())
            trongMa.insert(goc.relativeFilePath(tep));
    }
    QFile doc(goc.filePath(QStringLiteral("docs/imports.md")));
    QVERIFY(doc.open(QIODevice::ReadOnly));
    QSet<QString> trongDoc;
    // Picks the path out of table rows that begin with a bar and a src path in backquotes. The
    // multiline option lets the caret match at each line start; without it, only the first line of
    // the document could match.
    const QRegularExpression dong(QStringLiteral("^\\| `(src/[^`]+)` \\|"), QRegularExpression::MultilineOption);
    for (auto m = dong.globalMatch(QString::fromUtf8(doc.readAll())); m.hasNext();)
        trongDoc.insert(m.next().captured(1));
    // Two empty sets would compare as equal, so a pattern that no longer finds anything has to
    // fail here.
    QVERIFY(!trongMa.isEmpty());
    // QSet keeps no order, so both lists are sorted first. Comparing lists instead of sets also
    // makes a failure show the entry where they part.
    QStringList a = trongMa.values(), b = trongDoc.values();
    a.sort();
    b.sort();
    QCOMPARE(a, b);
}

// A cell of type "d" holds an ISO date: a date whatever its style, in both readers, and a
// loaded workbook saved again keeps it.
void TstXlsx::oNgayIso()
{
    const QString tep = m_tmp.filePath(QStringLiteral("ngay_iso.xlsx"));
    {
        Document d;
        QVERIFY(d.write(1, 1, 1));
        QVERIFY(d.write(2, 1, 2));
        // Gives A3 a date style, while the other three cells have the plain style of numbers.
        // After the types are changed both kinds must read as dates, so the style cannot be what
        // decides.
        QVERIFY(d.write(3, 1, QDate(2000, 1, 1)));
        QVERIFY(d.write(4, 1, 4));
        QVERIFY(d.saveAs(tep));
    }
    const QString phan = QStringLiteral("xl/worksheets/sheet1.xml");
    const QList<QPair<const char *, const char *>> thay = {
        {"A1", "1988-11-15T00:00:00"}, {"A2", "2024-02-29T13:45:00"}, {"A3", "2001-02-03"}, {"A4", "10000-01-01"}};
    // The pattern captures the cell's opening tag with its attributes, and the replacement puts it
    // back with the type added and the value exchanged. The style number is thereby kept, as the
    // test needs.
    for (const auto &t : thay)
        QVERIFY(TestSupport::doiPhanSoTinh(tep, phan,
                                           QStringLiteral(R"((<c r="%1"[^>]*)>\s*<v>[^<]*</v>)").arg(QLatin1String(t.first)),
                                           QStringLiteral(R"(\g<1> t="d"><v>%1</v>)").arg(QLatin1String(t.second))));
    // Midnight gives a QDate and any other time a QDateTime, as the first two entries show: both
    // were written with a time part, but only A2 has one that is not zero.
    const QMap<QString, QVariant> mong = {
        {"Sheet1!A1", QDate(1988, 11, 15)},
        {"Sheet1!A2", QDateTime(QDate(2024, 2, 29), QTime(13, 45))},
        {"Sheet1!A3", QDate(2001, 2, 3)},
        {"Sheet1!A4", QStringLiteral("10000-01-01")}};   // no calendar holds it: the text it is
    // Compares the types as well, since equality of QVariants can hold after a conversion between
    // types. A failing QCOMPARE returns from this lambda only: the test is marked as failed, but
    // the function calling it carries on.
    const auto kiem = [&mong](const QMap<QString, QVariant> &o) {
        QCOMPARE(o.keys(), mong.keys());
        for (auto i = mong.cbegin(); i != mong.cend(); ++i) {
            QCOMPARE(o.value(i.key()).userType(), i.value().userType());
            QCOMPARE(o.value(i.key()), i.value());
        }
    };
    kiem(docCaSo(tep));
    RowReader rr(tep);
    QMap<QString, QVariant> o;
    QString loi;
    QVERIFY2(docTungDong(rr, &o, &loi), qPrintable(loi));
    kiem(o);

    {
        // Loads the file with the ISO cells, adds one cell and saves it under the same name. The
        // cells not touched go through the reader and then the writer, which is where their being
        // dates could get lost.
        Document d(tep);
        QVERIFY(d.write(5, 1, QStringLiteral("thêm")));
        QVERIFY(d.save());
    }
    QMap<QString, QVariant> sau = docCaSo(tep);
    // take() returns the added cell and removes it from the map, leaving the four cells that
    // kiem() expects, as it compares the complete key lists.
    QCOMPARE(sau.take(QStringLiteral("Sheet1!A5")).toString(), QStringLiteral("thêm"));
    kiem(sau);
    bool ok = false;
    const QJsonObject py = chayPythonJson(QString::fromLatin1(kDocBangOpenpyxl), {tep}, &ok);
    QVERIFY(ok);
    const QJsonObject cells = py.value(QStringLiteral("cells")).toObject().value(QStringLiteral("Sheet1")).toObject();
    QCOMPARE(cells.value(QStringLiteral("A1")).toObject().value(QStringLiteral("dt")).toString(),
             QStringLiteral("1988-11-15T00:00:00"));
    QCOMPARE(cells.value(QStringLiteral("A2")).toObject().value(QStringLiteral("dt")).toString(),
             QStringLiteral("2024-02-29T13:45:00"));
}

void TstXlsx::chuVaCongThuc()
{
    Document doc;
    QVERIFY(doc.write(1, 1, QStringLiteral("cũ")));
    // Exactly the longest text allowed, 32767 characters, must be accepted; the call after it
    // shows that one more is not. Together they fix the limit from both sides.
    QVERIFY(doc.write(1, 2, QString(Document::maxTextLength, QLatin1Char('x'))));
    // One character more than a cell holds: refused, the cell keeps what it had.
    QVERIFY(!doc.write(1, 1, QString(Document::maxTextLength + 1, QLatin1Char('x'))));
    QVERIFY(doc.lastError().contains(QStringLiteral("32767")));
    QCOMPARE(doc.read(1, 1).toString(), QStringLiteral("cũ"));
    // An equals sign alone leaves nothing to calculate, so no formula cell may be made of it.
    QVERIFY(!doc.writeFormula(1, 3, QStringLiteral("=")));
}

// Guards data the program could not read. A refused file leaves an empty book in memory, and
// saving that under the same name would replace the user's file with it.
void TstXlsx::khongGhiDeTepChuaDoc()
{
    const QString tep = m_tmp.filePath(QStringLiteral("chua_doc.xlsx"));
    QFile f(tep);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("PK\x03\x04 not really a workbook");
    // Closed before Document opens the path, so that the bytes are on disk and not in a buffer.
    // The same QFile is opened again later to compare the content.
    f.close();
    Document doc(tep);
    QVERIFY(!doc.isLoadPackage());
    // Writing into the substitute book is allowed; the refusal comes only on saving. Both save()
    // and saveAs() with the original path must refuse, since either would overwrite the file.
    QVERIFY(doc.write(1, 1, QStringLiteral("mới")));
    QVERIFY(!doc.save());
    QVERIFY(!doc.saveAs(tep));
    QVERIFY(doc.lastError().contains(QStringLiteral("chưa đọc được")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Compares the bytes and not just the existence of the file: a save that emptied or cut it
    // before refusing would be caught here.
    QCOMPARE(f.readAll(), QByteArray("PK\x03\x04 not really a workbook"));
    f.close();
    // Another name is fine.
    QVERIFY(doc.saveAs(m_tmp.filePath(QStringLiteral("ban_khac.xlsx"))));
}


// A reader told its columns: a text longer than its column is refused as it is read, named by
// sheet, row, column and caption, as a shared string (Document writes them) or inline (the
// row writer); a text of exactly the width, escapes undone and characters counted as the
// database counts them, is read; rows before the first data row are not read at all.
void TstXlsx::chiCotDoc_data()
{
    // True stores the texts as shared strings by way of Document, false stores them inline by way
    // of RowWriter. The reader meets the two at different moments, so each length rule is run on
    // both.
    QTest::addColumn<bool>("chuoiChung");
    QTest::addColumn<QString>("b1");
    QTest::addColumn<QString>("b2");
    QTest::addColumn<QString>("loi");   // empty: B2 is read as written
    const QString loi = QStringLiteral("Trang tính Sheet1, dòng 2, cột B (tên): dài hơn 10 ký tự");
    for (const bool chung : {true, false}) {
        const char *const cach = chung ? "chuoi chung" : "noi dong";
        QTest::addRow("%s, vua cot", cach) << chung << QString() << QStringLiteral("0123456789") << QString();
        QTest::addRow("%s, dai hon cot", cach) << chung << QString() << QStringLiteral("0123456789x") << loi;
        // Ten characters, although in XML each ampersand alone takes five. The length must be
        // counted after the escapes are undone, or a text that fits would be refused.
        QTest::addRow("%s, ky tu thoat", cach) << chung << QString() << QStringLiteral("&<>&<>&<>&") << QString();
        // Ten characters outside the BMP, twenty UTF-16 units: ten, as the database counts them.
        QTest::addRow("%s, ngoai BMP", cach) << chung << QString() << QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀") << QString();
        QTest::addRow("%s, ngoai BMP dai hon", cach) << chung << QString() << QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀") << loi;
        // A caption of 40 characters in a column limited to 10. It stands in row 1 while data
        // begins at row 2, so the limit must not be applied to it.
        QTest::addRow("%s, hang tieu de dai", cach) << chung << QString(40, QLatin1Char('t')) << QStringLiteral("ten") << QString();
    }
}

void TstXlsx::chiCotDoc()
{
    QFETCH(bool, chuoiChung);
    QFETCH(QString, b1);
    QFETCH(QString, b2);
    QFETCH(QString, loi);
    const QString tep = m_tmp.filePath(QStringLiteral("cot_doc.xlsx"));
    if (chuoiChung) {
        Document d;
        // An empty b1 means that row 1 is not written at all; the short-circuit skips the call.
        // The reader thus has to find row 2 both with and without a row before it.
        QVERIFY(b1.isEmpty() || d.write(1, 2, b1));
        QVERIFY(d.write(2, 2, b2));
        QVERIFY(d.write(2, 3, 42));
        QVERIFY(d.saveAs(tep));
    } else {
        RowWriter w(tep);
        QVERIFY(b1.isEmpty() || w.write(1, 2, b1));
        QVERIFY(w.write(2, 2, b2));
        QVERIFY(w.write(2, 3, 42));
        QVERIFY(w.close());
    }
    RowReader rr(tep);
    QVERIFY2(rr.isOpen(), qPrintable(rr.lastError()));
    // Each entry gives the column number, the most characters it may hold and the caption used in
    // errors; the last argument is the first data row. It is set after opening and before the
    // first readRow(), as the limits work while a row is being read.
    rr.setColumns({{2, 10, QStringLiteral("tên")}, {3, 5, QStringLiteral("số")}}, 2);
    if (!loi.isEmpty()) {
        // The refusal comes from readRow() itself and not from a later read(2), so a caller never
        // gets hold of a row with a text that is too long.
        QVERIFY(!rr.readRow());
        QVERIFY2(rr.lastError().contains(loi), qPrintable(rr.lastError()));
        return;
    }
    QVERIFY2(rr.readRow(), qPrintable(rr.lastError()));
    // The first call already stands on row 2. Where row 1 exists, it has been passed over without
    // being returned.
    QCOMPARE(rr.row(), 2);
    QCOMPARE(rr.read(2).toString(), b2);
    QCOMPARE(rr.read(3).toDouble(), 42.0);
    QVERIFY(!rr.readRow());
    QVERIFY2(rr.lastError().isEmpty(), qPrintable(rr.lastError()));
}

// A cell of a column the reader does not read is skipped as it is read: a text of 2,000,000
// characters in runs (past what any cell holds) and a formula with no value stored stop
// nothing, and nothing of them is kept.
void TstXlsx::cotKhongDocBoQua()
{
    // The text in D3 is left open at the end so that the script can repeat its runs there: 2,000
    // runs of 1,000 characters. The tail closes it and adds the formula in E3.
    const QString dau = QLatin1String(kXmlDau)
                        + QStringLiteral("<worksheet xmlns=\"%1\"><sheetData><row r=\"3\"><c r=\"A3\" t=\"inlineStr\">"
                                         "<is><t>NV01</t></is></c><c r=\"D3\" t=\"inlineStr\"><is>")
                              .arg(QLatin1String(kNs));
    const QString tep = soTinhPhinh(m_tmp, QStringLiteral("xl/worksheets/sheet1.xml"), dau,
                                    QStringLiteral("<r><t>") + QString(1000, QLatin1Char('w')) + QStringLiteral("</t></r>"),
                                    2000, QStringLiteral("</is></c><c r=\"E3\"><f>1+1</f></c></row></sheetData></worksheet>"));
    QVERIFY(!tep.isEmpty());
    {
        // A reader without setColumns() looks at each cell and has to refuse this file because of
        // D3. That proves the file really breaks the limit, so the success further down can only
        // come from skipping the column.
        RowReader ca(tep);
        QMap<QString, QVariant> o;
        QString l;
        QVERIFY(!docTungDong(ca, &o, &l));
        QVERIFY2(l.contains(QStringLiteral("ô D3 dài hơn 32767 ký tự")), qPrintable(l));
    }
    QVERIFY(datLaiDinhBoNho());
    const qint64 dau0 = dinhBoNhoKb();
    RowReader rr(tep);
    // Asks for columns A and B only. B has no cell in the file, which is no error. No first data
    // row is given, and the row that comes back is the sheet's only one, row 3.
    rr.setColumns({{1, 50, QStringLiteral("mã")}, {2, 50, QStringLiteral("tên")}});
    QVERIFY2(rr.readRow(), qPrintable(rr.lastError()));
    QCOMPARE(rr.read(1).toString(), QStringLiteral("NV01"));
    QVERIFY(!rr.read(4).isValid());
    QVERIFY(!rr.hasFormula(5));
    // The file's row reaches to E3, but the skipped cells do not count: lastColumn() stops at A,
    // the last cell that was kept.
    QCOMPARE(rr.lastColumn(), 1);
    QVERIFY(!rr.readRow());
    QVERIFY2(rr.lastError().isEmpty(), qPrintable(rr.lastError()));
    // The growth since the reset may reach 20 MB at most. The first reader, which went through the
    // file in full, was destroyed before the reset and is not counted.
    QVERIFY2(dinhBoNhoKb() - dau0 < 20 * 1024, qPrintable(QString::number(dinhBoNhoKb() - dau0)));
}

// Supplies main() and runs the slots of the class. The moc file included after it is needed
// because a class with Q_OBJECT is defined in this .cpp and not in a header; without it the
// meta-object code would be missing when linking.
QTEST_MAIN(TstXlsx)
#include "tst_xlsx.moc"
