// Every number a user types goes through one reader: the table of docs/numbers.md against
// the sources and forms, and each kind of editor typed key by key as a user does.
#include "osoluong.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

using namespace TestSupport;

namespace {

// A file that can't be opened reads as an empty string, with no error of its own. A missing
// document therefore shows up later: dongBang gives no rows, and bangKhopNguon then reports each
// number box of the forms as missing from it.
QString docTep(const QString &duong)
{
    QFile f(duong);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString goc() { return QStringLiteral(QELVO_SOURCE_DIR); }

// Rows of the doc's tables: their cells, trimmed.
QList<QStringList> dongBang()
{
    // Rows of all the document's tables come back in one list, header rows included, so callers
    // must pick theirs out by cell count or content.
    QList<QStringList> ds;
    for (const QString &d : docTep(goc() + QStringLiteral("/docs/numbers.md")).split(QLatin1Char('\n'))) {
        // Prose and the dashed line under a table's header are dropped here.
        if (!d.startsWith(QLatin1String("| ")) || d.startsWith(QLatin1String("| ---")))
            continue;
        QStringList o;
        // The text before the first bar and after the last is cut off. "| a | b | c |" has 4 bars
        // and splits into 5 pieces; mid(1, 3) keeps the three cells.
        for (const QString &c : d.split(QLatin1Char('|')).mid(1, d.count(QLatin1Char('|')) - 1))
            o << c.trimmed();
        ds << o;
    }
    return ds;
}

QStringList tepNguon(const QString &thuMuc, const QStringList &mau)
{
    QStringList ds;
    QDirIterator it(goc() + QLatin1Char('/') + thuMuc, mau, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        ds << it.next();
    // QDirIterator promises no order, so sorting keeps the fault list the same from run to run.
    ds.sort();
    return ds;
}

// The document names source files by their path from the root, while tepNguon gives full paths;
// this turns one into the other for the lookup.
QString tuGoc(const QString &duong) { return QDir(goc()).relativeFilePath(duong); }

// A box of a form as the doc lists it.
struct Hop
{
    QString mau, ten, lop;
    // Zero when the row states no decimals, which hopSo_data takes as a box of whole numbers.
    int soLe;
    // Both bounds are themselves allowed values.
    double lo, hi;
};

QList<Hop> hopTrongBang()
{
    QList<Hop> ds;
    for (const QStringList &o : dongBang()) {
        // Five cells with one of the two box classes in the third mark a form's box; header rows
        // and the tables of other shapes fall out here.
        if (o.size() != 5 || (o.at(2) != QLatin1String("OSoThuc") && o.at(2) != QLatin1String("OSoNguyen")))
            continue;
        const QRegularExpressionMatch le = QRegularExpression(QStringLiteral("(\\d+) số lẻ")).match(o.at(3));
        const QStringList gh = QString(o.at(4)).remove(QStringLiteral(" (chỉ xem)")).split(QStringLiteral(" … "));
        // A box marked "chỉ xem" is left out, as nothing is typed into it, and so is a row whose
        // bounds are not two parts around " … ".
        if (gh.size() != 2 || o.at(4).contains(QStringLiteral("chỉ xem")))
            continue;
        ds << Hop{o.at(0), o.at(1), o.at(2), le.hasMatch() ? le.captured(1).toInt() : 0, gh.at(0).toDouble(),
                  gh.at(1).toDouble()};
    }
    return ds;
}

} // namespace

// The document drives two of the tests: bangKhopNguon fails when a form's box has no row, and
// hopSo_data builds its cases from those same rows. A box added to a form thus has to be listed,
// and once listed with bounds it is typed into as well.
class tst_nhapso : public QObject
{
    Q_OBJECT
private slots:
    void bangKhopNguon();
    void oLuoi_data();
    void oLuoi();
    void hopSo_data();
    void hopSo();
    void oLuoiMacDinh();
};

// The doc's tables hold every number box of the forms and every file that sets a number
// editor; the editors of old do not come back.
void tst_nhapso::bangKhopNguon()
{
    const QList<QStringList> bang = dongBang();
    QSet<QString> coTrongBang;
    // Keys join the first two cells, as "form.ui/boxName", the shape built from the forms below.
    for (const QStringList &o : bang)
        if (o.size() >= 2)
            coTrongBang << o.at(0) + QLatin1Char('/') + o.at(1);
    QSet<QString> tepTrongBang;
    for (const QStringList &o : bang)
        if (!o.isEmpty())
            tepTrongBang << o.at(0);

    // Matches the class and name attributes side by side in one widget tag, the way Designer
    // writes them.
    const QRegularExpression hop(QStringLiteral("<widget class=\"(OSoThuc|OSoNguyen|QDoubleSpinBox|QSpinBox)\" name=\"(\\w+)\""));
    // Faults are gathered rather than stopping at the first, so one run lists them all.
    QStringList thieu;
    for (const QString &f : tepNguon(QStringLiteral("forms"), {QStringLiteral("*.ui")})) {
        const QString noi = docTep(f);
        for (auto it = hop.globalMatch(noi); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The bare file name is used, without its folder, so the document must list forms that
            // way too.
            const QString ten = QFileInfo(f).fileName() + QLatin1Char('/') + m.captured(2);
            if (m.captured(1).startsWith(QLatin1Char('Q')))
                thieu << ten + QStringLiteral(" is a plain ") + m.captured(1);
            else if (!coTrongBang.contains(ten))
                thieu << ten + QStringLiteral(" is missing from docs/numbers.md");
        }
    }
    const QRegularExpression cam(QStringLiteral("new QDoubleSpinBox|new QSpinBox|QInputDialog::get(Double|Int)\\("));
    // The opening bracket is part of the pattern, so datCotSo does not match inside datCotSoLuong.
    // The raw text is searched: a mention in a comment, bracket included, counts as a use.
    const QRegularExpression datO(QStringLiteral("\\b(datCotSo|datCotSoLuong|hoiSo)\\("));
    for (const QString &f : tepNguon(QStringLiteral("src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
        if (f.contains(QLatin1String("/platform/report/")))
            continue;   // the report designer's own property boxes
        const QString noi = docTep(f);
        if (cam.match(noi).hasMatch())
            thieu << tuGoc(f) + QStringLiteral(" builds a number editor of its own");
        if (datO.match(noi).hasMatch() && !f.endsWith(QLatin1String("osoluong.h"))
            && !tepTrongBang.contains(tuGoc(f)))
            thieu << tuGoc(f) + QStringLiteral(" sets number editors not in docs/numbers.md");
    }
    QVERIFY2(thieu.isEmpty(), qPrintable(thieu.join(QLatin1Char('\n'))));
}

void tst_nhapso::oLuoi_data()
{
    QTest::addColumn<int>("kieu");
    QTest::addColumn<QString>("go");
    QTest::addColumn<double>("luu");   // NaN: refused
    QTest::addColumn<QString>("thay");
    const double tu = std::nan("");
    // These values index kieuSo in oLuoi, so both must keep the same order.
    enum { SoLuong, PhanTram, Vat, Tien, Gia };
    const auto hang = [](const char *ten, int k, const char *go, double luu, const char *thay = "") {
        QTest::newRow(ten) << k << QString::fromUtf8(go) << luu << QString::fromUtf8(thay);
    };
    hang("so luong 2,5", SoLuong, "2,5", 2.5);
    hang("so luong 1.234.567", SoLuong, "1.234.567", 1234567);
    // One comma before three digits could be a decimal or a thousands mark. Quantity, discount and
    // VAT refuse it, while money and price take it as 1000.
    hang("so luong 1,000", SoLuong, "1,000", tu, "đọc được hai cách");
    hang("so luong -1", SoLuong, "-1", tu, "Số lượng không thể nhỏ hơn 0");
    hang("so luong -2", SoLuong, "-2", tu, "Số lượng không thể nhỏ hơn 0");
    hang("so luong qua lon", SoLuong, "9007199254740992", tu, "quá lớn");
    hang("giam 2,5", PhanTram, "2,5", 2.5);
    hang("giam 7,5", PhanTram, "7,5", 7.5);
    hang("giam 0,5", PhanTram, "0,5", 0.5);
    // An out-of-range refusal shows the number as it was read, regrouped with commas; an ambiguous
    // one quotes the typed text unchanged.
    hang("giam 1.234.567", PhanTram, "1.234.567", tu, "Dòng 1: giảm 1,234,567 lớn hơn 100 (lớn nhất 100)");
    hang("giam 100", PhanTram, "100", 100);
    hang("giam 100,01", PhanTram, "100,01", tu, "lớn hơn 100");
    hang("giam 1,000", PhanTram, "1,000", tu, "Dòng 1: giảm \"1,000\" đọc được hai cách");
    // A discount is bounded above, with 100 itself allowed, but may be negative: -1 and -150 are
    // stored, where VAT refuses -1.
    hang("giam -1", PhanTram, "-1", -1);
    hang("giam qua lon", PhanTram, "9007199254740992", tu, "quá lớn");
    hang("giam -150", PhanTram, "-150", -150);
    hang("vat 2,5", Vat, "2,5", 2.5);
    hang("vat 1.234.567", Vat, "1.234.567", tu, "lớn hơn 100");
    hang("vat 1,000", Vat, "1,000", tu, "đọc được hai cách");
    hang("vat -1", Vat, "-1", tu, "nhỏ hơn 0");
    hang("vat 100,5", Vat, "100,5", tu, "lớn hơn 100");
    hang("tien 2,5", Tien, "2,5", tu, "không phải là số nguyên");
    hang("tien 1.234.567", Tien, "1.234.567", 1234567);
    hang("tien 1,000", Tien, "1,000", 1000);
    hang("tien -1", Tien, "-1", tu, "nhỏ hơn 0");
    hang("tien -2", Tien, "-2", tu, "nhỏ hơn 0");
    hang("tien qua lon", Tien, "9.007.199.254.740.992", tu, "quá lớn");
    hang("gia 2,5", Gia, "2,5", 2.5);
    hang("gia 150.000", Gia, "150.000", 150000);
    hang("gia 1.234.567", Gia, "1.234.567", 1234567);
    hang("gia 1,000", Gia, "1,000", 1000);
    hang("gia -1", Gia, "-1", tu, "nhỏ hơn 0");
    hang("gia -150000", Gia, "-150000", tu, "Dòng 1: đơn giá -150,000 nhỏ hơn 0");
    hang("gia qua lon", Gia, "9007199254740992", tu, "quá lớn");
}

// Each kind of grid cell typed key by key: what is stored, or a refusal naming the line.
void tst_nhapso::oLuoi()
{
    QFETCH(int, kieu);
    QFETCH(QString, go);
    QFETCH(double, luu);
    QFETCH(QString, thay);
    const KieuSo kieuSo[] = {KieuSo::soLuong(), KieuSo::phanTram(), KieuSo::vat(), KieuSo::tien(), KieuSo::gia()};
    QStandardItemModel m(1, 2);
    // The starting value differs from all the expected ones, so a refused entry that still reached
    // the model would show.
    m.setData(m.index(0, 1), 3.0);
    QTableView v;
    v.setModel(&m);
    datCotSo(&v, 1, kieuSo[kieu]);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    DialogResponder hop;
    QVERIFY(goTungPhim(&v, m.index(0, 1), go));
    // NaN never equals itself, so a refusal has to be told by isnan, not by comparison.
    if (std::isnan(luu)) {
        QVERIFY(hop.waitFor(1));
        QVERIFY2(hop.last().text.contains(thay), qPrintable(hop.last().text));
        QCOMPARE(m.index(0, 1).data(Qt::EditRole).toDouble(), 3.0);
    } else {
        QVERIFY(hop.choXuLyXong());
        QVERIFY2(hop.seen.isEmpty(), qPrintable(hop.last().text));
        QCOMPARE(m.index(0, 1).data(Qt::EditRole).toDouble(), luu);
    }
}

void tst_nhapso::hopSo_data()
{
    QTest::addColumn<QString>("lop");
    QTest::addColumn<int>("soLe");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<QString>("go");
    QTest::addColumn<double>("giaTri");   // NaN: refused
    const double tu = std::nan("");
    for (const Hop &h : hopTrongBang()) {
        // Gives the number itself when the box's bounds admit it, otherwise NaN for a refusal.
        const auto trong = [&](double x) { return x >= h.lo && x <= h.hi ? x : tu; };
        const auto hang = [&](const char *go, double giaTri) {
            QTest::newRow(qPrintable(h.mau + QLatin1Char('/') + h.ten + QLatin1Char(' ') + QLatin1String(go)))
                << h.lop << h.soLe << h.lo << h.hi << QString::fromLatin1(go) << giaTri;
        };
        hang("2,5", h.soLe == 0 ? tu : trong(2.5));
        hang("1.234.567", trong(1234567));
        // For a box of 0 … 5000, no decimals gives 1000 and two decimals a refusal, the comma then
        // being ambiguous. For 0 … 100 both refuse, the first because 1000 is past the bound.
        hang("1,000", h.soLe == 0 ? trong(1000) : tu);
        hang("-1", trong(-1));
        hang("-2", trong(-2));
        // The next whole number above the bound: 100 gives 101, 99.5 gives 100. Format 'f' writes
        // large bounds as plain digits, where the default would turn to an exponent.
        const QString qua = QString::number(std::floor(h.hi) + 1, 'f', 0);
        QTest::newRow(qPrintable(h.mau + QLatin1Char('/') + h.ten + QStringLiteral(" past ") + qua))
            << h.lop << h.soLe << h.lo << h.hi << qua << tu;
    }
}

// Every number box of the forms, built as its form builds it, typed key by key and left with
// Enter: the value typed, or a refusal naming the box and the value it held.
void tst_nhapso::hopSo()
{
    QFETCH(QString, lop);
    QFETCH(int, soLe);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(QString, go);
    QFETCH(double, giaTri);
    QWidget w;
    auto *l = new QVBoxLayout(&w);
    QAbstractSpinBox *b = nullptr;
    // Starts at 3, moved to the nearest bound when 3 is outside: 0 … 1 starts at 1, 5 … 10 at 5. A
    // refusal is checked against this value, so the box must be able to hold it.
    const double dau = std::max(lo, std::min(hi, 3.0));
    if (lop == QLatin1String("OSoThuc")) {
        auto *o = new OSoThuc(&w);
        // Decimals go first, as a QDoubleSpinBox rounds its bounds and value to the decimals it
        // has at that moment.
        o->setDecimals(soLe);
        o->setRange(lo, hi);
        o->setValue(dau);
        b = o;
    } else {
        auto *o = new OSoNguyen(&w);
        // The cast cuts off fractions, so rows of this class need whole bounds within the range of
        // int.
        o->setRange(int(lo), int(hi));
        o->setValue(int(dau));
        b = o;
    }
    b->setAccessibleName(QStringLiteral("Ô thử"));
    l->addWidget(b);
    l->addWidget(new QLineEdit(&w));
    w.show();
    w.activateWindow();
    // Without an active window QApplication::focusWidget() would be null and the keys would have
    // no target.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    b->setFocus();
    // With everything selected, the first key replaces the starting value instead of adding to it.
    b->selectAll();
    // The keys go where a user's go: to the box's line edit, which has the focus.
    QWidget *tieuDiem = QApplication::focusWidget();
    QVERIFY(tieuDiem && b->isAncestorOf(tieuDiem));
    DialogResponder hop;
    QTest::keyClicks(tieuDiem, go);
    QTest::keyClick(tieuDiem, Qt::Key_Return);
    // Read through the property because QAbstractSpinBox has no value() common to both classes. It
    // is taken before the wait on the dialog, so the box must already hold its final value once
    // Return is handled.
    const double giu = b->property("value").toDouble();
    if (std::isnan(giaTri)) {
        QVERIFY(hop.waitFor(1));
        QVERIFY2(hop.last().text.startsWith(QStringLiteral("Ô thử: ")), qPrintable(hop.last().text));
        QCOMPARE(giu, dau);
    } else {
        QVERIFY(hop.choXuLyXong());
        QVERIFY2(hop.seen.isEmpty(), qPrintable(hop.last().text));
        QCOMPARE(giu, giaTri);
    }
}

// A number cell no delegate of its own edits reads as the boxes do, and names the line.
void tst_nhapso::oLuoiMacDinh()
{
    QStandardItemModel m(1, 2);
    m.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("Thành tiền")});
    // A double is stored, which makes this a number cell; datCotSo is deliberately not called on
    // the view.
    m.setData(m.index(0, 1), 3.0);
    QTableView v;
    v.setModel(&m);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    {
        // Each block has its own responder, so a dialog seen in one can't count in the other.
        DialogResponder hop;
        QVERIFY(goTungPhim(&v, m.index(0, 1), QStringLiteral("2,5")));
        QVERIFY(hop.choXuLyXong());
        QCOMPARE(m.index(0, 1).data(Qt::EditRole).toDouble(), 2.5);
    }
    {
        DialogResponder hop;
        QVERIFY(goTungPhim(&v, m.index(0, 1), QStringLiteral("1,000")));
        QVERIFY(hop.waitFor(1));
        QVERIFY2(hop.last().text.startsWith(QStringLiteral("Dòng 1, cột \"Thành tiền\"")), qPrintable(hop.last().text));
        // Still 2.5, the value the first block stored, so the two blocks depend on their order.
        QCOMPARE(m.index(0, 1).data(Qt::EditRole).toDouble(), 2.5);
    }
}

QTEST_MAIN(tst_nhapso)
#include "tst_nhapso.moc"
