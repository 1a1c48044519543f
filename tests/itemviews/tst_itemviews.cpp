// The advanced item views, driven under the offscreen platform.

#include "customproxymodel.h"
#include "qabstractfilterproxymodel.h"
#include "qadvancedtableview.h"
#include "qconditionaldecoration.h"
#include "qconditionaldecorationproxymodel.h"
#include "qgroupingproxymodel.h"
#include "tieudedong.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <functional>

namespace {

// id, name, phone, amount
QStandardItemModel *taoDanhSach(QObject *parent)
{
    struct Dong
    {
        int id;
        const char *ten;
        const char *dienThoai;
        int tien;
    };
    // The names are picked for the filter tests: rows 0, 1 and 3 hold "nguyễn" in some case, row 2
    // has the bare "Nguyen", and rows 3 and 4 hold a "Đ". By amount, descending, the rows run 2,
    // 3, 0, 1, 4. Changing a value here changes the row lists expected further down.
    const Dong ds[] = {
        {1, "Nguyễn Văn An", "0901234567", 1500},
        {2, "nguyễn thị bình", "0912000111", 300},
        {3, "Nguyen Van Cuong", "0987654321", 9000},
        {4, "Trần Đức Nguyễn", "0933444555", 4200},
        {5, "Lê Đình Ánh", "0977888999", 50},
    };
    auto *m = new QStandardItemModel(0, 4, parent);
    for (const Dong &d : ds) {
        QList<QStandardItem *> hang;
        for (const QVariant &v : {QVariant(d.id), QVariant(QString::fromUtf8(d.ten)),
                                  QVariant(QString::fromUtf8(d.dienThoai)), QVariant(d.tien)}) {
            auto *o = new QStandardItem;
            // Set as a variant, so the id and the amount stay ints in the model and can be checked
            // both as shown ("1,500") and as held (1500).
            o->setData(v, Qt::DisplayRole);
            hang << o;
        }
        // The model takes ownership of the items, and the parent passed in owns the model.
        m->appendRow(hang);
    }
    return m;
}

// Source rows shown by the view, in view order.
QList<int> hangHien(const QAdvancedTableView &v)
{
    // Walks the rows of the view's own model, the filter proxy, and maps each back to the model
    // given to setModel(). Filter and sort both show: a row left out is absent, and the order is
    // that on screen.
    QList<int> ds;
    const QAbstractItemModel *m = v.view()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        ds << v.filterProxyModel()->mapToSource(m->index(r, 0)).row();
    return ds;
}

QPoint giuaO(const QAdvancedTableView &v, int viewRow, int column)
{
    // visualRect() answers in viewport coordinates, so clicks at this point have to be sent to the
    // view's viewport.
    return v.view()->visualRect(v.view()->model()->index(viewRow, column)).center();
}

} // namespace

// Each private slot is one test, run in the order declared; a slot ending in _data supplies the
// rows for the test of the same name. The fixtures are built inside the tests, but the
// application's style sheet is shared, so tests that set it also put it back.
class TstItemViews : public QObject
{
    Q_OBJECT
private slots:
    void hangLocThuHep();
    void chonHangVeNguon();
    void dinhDangCot();
    void nhomHang();
    void trangTriTheoDieuKien();
    void tieuDeDongNhuQt_data();
    void tieuDeDongNhuQt();
    void tieuDeDongGiuCaiDat();
    void tieuDeNgangNhuQt();
    void oLocTheoStyleSheet();
    void mauTieuDeNhuStyleSheet_data();
    void mauTieuDeNhuStyleSheet();
    void khoaDanhTinh();
    void cotVuaNoiDungNhuQt();
};

void TstItemViews::hangLocThuHep()
{
    QAdvancedTableView v;
    QStandardItemModel *m = taoDanhSach(&v);
    v.setModel(m);
    v.resize(700, 300);
    v.show();
    // Header sections and filter fields have their final geometry once the window is exposed; the
    // position checks below depend on it.
    QVERIFY(QTest::qWaitForWindowExposed(&v));

    // One field per column, under its header section.
    QHeaderView *h = v.horizontalHeader();
    QLineEdit *oTen = v.filterEditor(1);
    QVERIFY(oTen && oTen->isVisible());
    QVERIFY(v.filterEditor(4) == nullptr);
    QCOMPARE(oTen->x(), h->sectionViewportPosition(1));
    QCOMPARE(oTen->width(), h->sectionSize(1));
    // The field lies inside the header, below its top edge, where the caption is drawn.
    QVERIFY(oTen->y() > 0 && oTen->geometry().bottom() < h->height());
    // Sections changed many times in one turn place a field once, before the next paint.
    QLineEdit *oTien = v.filterEditor(3);
    // Counts how often the watched field is moved or resized. Returning false lets each event go
    // on to the field.
    struct DemDoi : QObject
    {
        int lan = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            lan += e->type() == QEvent::Move || e->type() == QEvent::Resize;
            return false;
        }
    } dem;
    oTien->installEventFilter(&dem);
    // Twelve widths, 150 to 260, then one change of column 2: thirteen changes that each push
    // column 3 sideways. Its own width stays the same, so a single placement shows up as one Move
    // event and a count of 1.
    for (int w = 150; w <= 260; w += 10)
        v.setColumnWidth(1, w);
    v.setColumnWidth(2, 140);
    // Placement is deferred, so this waits with the event loop running; the plain comparisons
    // after it rely on that wait.
    QTRY_COMPARE(oTen->width(), 260);
    QCOMPARE(v.filterEditor(2)->x(), h->sectionViewportPosition(2));
    QCOMPARE(oTien->x(), h->sectionViewportPosition(3));
    QCOMPARE(dem.lan, 1);
    oTien->removeEventFilter(&dem);
    // With column 0 hidden its field has to go as well, and column 1 becomes the leftmost, at x 0.
    v.hideColumn(0);
    QTRY_VERIFY(!v.filterEditor(0)->isVisible());
    QCOMPARE(oTen->x(), 0);

    // Case ignored, diacritics significant, composed or not.
    oTen->setText(QStringLiteral("NGUYỄN"));
    QCOMPARE(hangHien(v), QList<int>({0, 1, 3}));
    // The same word spelt with a plain "e" followed by a combining circumflex and a combining
    // tilde; it has to find the rows stored with the single letter "ễ".
    oTen->setText(QStringLiteral("nguye\u0302\u0303n"));
    QCOMPARE(hangHien(v), QList<int>({0, 1, 3}));
    // Without the marks it finds row 2 alone, so "e" does not stand for "ễ".
    oTen->setText(QStringLiteral("nguyen"));
    QCOMPARE(hangHien(v), QList<int>({2}));
    oTen->setText(QStringLiteral("đ"));
    QCOMPARE(hangHien(v), QList<int>({3, 4}));

    // Columns combine; a number column matches what it shows and what it holds.
    oTen->setText(QStringLiteral("nguyễn"));
    // The name filter still lets through rows 0, 1 and 3, with amounts 1500, 300 and 4200. "1,5"
    // occurs in the shown "1,500", and "1500" in the held value, so each leaves row 0.
    v.filterEditor(3)->setText(QStringLiteral("1,5"));
    QCOMPARE(hangHien(v), QList<int>({0}));
    v.filterEditor(3)->setText(QStringLiteral("1500"));
    QCOMPARE(hangHien(v), QList<int>({0}));
    v.filterEditor(3)->clear();

    // Hidden, the row filters nothing; shown again, its texts apply again.
    const int caoCoLoc = h->height();
    // The header gives up the height of the filter row a little later, hence the waits on its
    // height here and after showing the row again.
    v.setFilterVisible(false);
    QTRY_VERIFY(h->height() < caoCoLoc);
    QVERIFY(!oTen->isVisible());
    QCOMPARE(hangHien(v).size(), 5);
    v.setFilterVisible(true);
    QTRY_COMPARE(h->height(), caoCoLoc);
    QVERIFY(oTen->isVisible());
    QCOMPARE(hangHien(v), QList<int>({0, 1, 3}));

    // Type 4: the typed text as it stands, ignoring case; "." and "^" are no pattern.
    v.setDefaultFilterType(1, 4);
    QCOMPARE(v.defaultFilterType(1), 4);
    oTen->setText(QStringLiteral("^nguyễn"));
    QCOMPARE(hangHien(v), QList<int>());
    // As a pattern "n.uy" would match "Nguy" in several names; taken literally it matches none.
    // "VĂN a" then finds "Nguyễn Văn An", across the space and in mixed case.
    oTen->setText(QStringLiteral("n.uy"));
    QCOMPARE(hangHien(v), QList<int>());
    oTen->setText(QStringLiteral("VĂN a"));
    QCOMPARE(hangHien(v), QList<int>({0}));

    // A new model starts unfiltered; the filter type stays.
    v.setModel(taoDanhSach(&v));
    QVERIFY(v.filterEditor(1)->text().isEmpty());
    QCOMPARE(hangHien(v).size(), 5);
    QCOMPARE(v.defaultFilterType(1), 4);
}

void TstItemViews::chonHangVeNguon()
{
    // As the registers use it: a query-like model behind a CustomProxyModel.
    QStandardItemModel *nguon = taoDanhSach(this);
    CustomProxyModel proxy;
    // The proxy is declared before the view, so it outlives the view that reads from it.
    proxy.setSourceModel(nguon);
    QAdvancedTableView v;
    v.setModel(&proxy);
    QCOMPARE(v.model(), &proxy);
    v.setEditTriggers(QAbstractItemView::NoEditTriggers);
    v.setSelectionBehavior(QAbstractItemView::SelectRows);
    v.setSortingEnabled(true);
    v.resize(700, 300);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));

    // Sort by amount, descending, with clicks on its header; then filter.
    QHeaderView *h = v.horizontalHeader();
    // Halfway across the section, clear of the resize handles at its edges, and 5 pixels from the
    // top, on the caption rather than on the filter field lower down.
    const QPoint dauCot(h->sectionViewportPosition(3) + h->sectionSize(3) / 2, 5);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, dauCot);
    // A first click may sort either way; a second on the same section reverses the order.
    if (h->sortIndicatorOrder() != Qt::DescendingOrder)
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, dauCot);
    QCOMPARE(h->sortIndicatorSection(), 3);
    QCOMPARE(h->sortIndicatorOrder(), Qt::DescendingOrder);
    // The amounts then read 9000, 4200, 1500, 300, 50. The name filter afterwards drops rows 2 and
    // 4 and keeps the order of the rest: 3, 0, 1.
    QCOMPARE(hangHien(v), QList<int>({2, 3, 0, 1, 4}));
    v.filterEditor(1)->setText(QStringLiteral("nguyễn"));
    QCOMPARE(hangHien(v), QList<int>({3, 0, 1}));

    // A click on the second row shown is row 0 of the model the view was given.
    QSignalSpy bam(&v, &QAdvancedTableView::clicked);
    QTest::mouseClick(v.view()->viewport(), Qt::LeftButton, {}, giuaO(v, 1, 1));
    // The table hands out indexes of the model it was given, never of its inner filter proxy; a
    // caller can pass them straight back to that model.
    QCOMPARE(v.currentIndex().model(), &proxy);
    QCOMPARE(v.currentIndex().row(), 0);
    QCOMPARE(v.currentIndex().column(), 1);
    QCOMPARE(v.currentIndex().sibling(0, 1).data().toString(), QStringLiteral("Nguyễn Văn An"));
    QCOMPARE(bam.count(), 1);
    QCOMPARE(bam.at(0).at(0).toModelIndex(), proxy.index(0, 1));
    QCOMPARE(v.selectedRows(), QModelIndexList({proxy.index(0, 0)}));

    QSignalSpy doi(&v, &QAdvancedTableView::doubleClicked);
    // The third row shown is model row 1, so the signal has to carry (1, 2), not the view's (2,
    // 2).
    QTest::mouseClick(v.view()->viewport(), Qt::LeftButton, {}, giuaO(v, 2, 2));
    QTest::mouseDClick(v.view()->viewport(), Qt::LeftButton, {}, giuaO(v, 2, 2));
    QCOMPARE(doi.count(), 1);
    QCOMPARE(doi.at(0).at(0).toModelIndex(), proxy.index(1, 2));

    // The row under a point of the row header, and selecting by model row.
    QHeaderView *hd = v.verticalHeader();
    // Takes a height in the row header's viewport and gives a model row: the top row shown is
    // model row 3. A point below the last row gives -1.
    QCOMPARE(v.rowAt(hd->sectionViewportPosition(0) + 2), 3);
    QCOMPARE(v.rowAt(100000), -1);
    // Takes a model row: 1 is the third row shown. The checks below go the other way, model row 3
    // being the view's row 0.
    v.selectRow(1);
    QCOMPARE(v.currentIndex().row(), 1);
    QCOMPARE(v.selectedRows(), QModelIndexList({proxy.index(1, 0)}));
    v.setCurrentIndex(proxy.index(3, 2));
    QCOMPARE(v.view()->currentIndex().row(), 0);
    QCOMPARE(v.indexAt(giuaO(v, 2, 3)), proxy.index(1, 3));
    // A row the filter hides cannot be selected.
    v.selectRow(2);
    // Row 2 is "Nguyen Van Cuong", filtered out by "nguyễn". The call leaves the selection as
    // setCurrentIndex() made it, on model row 3.
    QCOMPARE(v.selectedRows(), QModelIndexList({proxy.index(3, 0)}));

    // The focus goes to the table itself.
    v.setFocus();
    // Focus can arrive after the window is activated, so it is waited for. The outer widget
    // reports focus too, although the inner view holds it.
    QTRY_VERIFY(v.view()->hasFocus());
    QVERIFY(v.hasFocus());
}

void TstItemViews::dinhDangCot()
{
    QAdvancedTableView v;
    QVERIFY(v.filterProxyModel() == v.getDataModel());
    QAbstractFilterProxyModel *loc = v.getDataModel();
    // These settings are made on the proxy before a model is set and have to survive setModel().
    // With detection off, a column is formatted as a number because mapText says so, not because
    // of its contents.
    loc->setIsAutoDetectNumber(false);
    loc->mapAlign[3] = 130;
    loc->mapAlign[1] = 132;
    loc->mapText[3] = false;
    QStandardItemModel *m = taoDanhSach(&v);
    v.setModel(m);
    const QAbstractItemModel *hien = v.view()->model();
    QCOMPARE(hien->index(0, 3).data().toString(), QStringLiteral("1,500"));
    QCOMPARE(hien->index(0, 0).data().toInt(), 1);                       // detection off
    QCOMPARE(hien->index(0, 2).data().toString(), QStringLiteral("0901234567"));
    // The values put in mapAlign come back unchanged; column 2 has no entry and yields an invalid
    // variant, which leaves the alignment to the delegate.
    QCOMPARE(hien->index(0, 3).data(Qt::TextAlignmentRole).toInt(), 130);
    QCOMPARE(hien->index(0, 1).data(Qt::TextAlignmentRole).toInt(), 132);
    QVERIFY(!hien->index(0, 2).data(Qt::TextAlignmentRole).isValid());
    // The edit role keeps the bare 1500, so an editor does not open on the grouped text "1,500".
    QCOMPARE(hien->index(0, 3).data(Qt::EditRole).toInt(), 1500);

    // Edits through the view reach the model and are filtered again.
    v.setFilterText(1, QStringLiteral("bình"));
    // "bình" leaves source row 1 as the view's row 0, so the edit below must land in row 1 of the
    // source. The new name no longer contains "bình", and the row leaves the view at once.
    QCOMPARE(hien->rowCount(), 1);
    QVERIFY(v.view()->model()->setData(hien->index(0, 1), QStringLiteral("Phạm Văn Bảy")));
    QCOMPARE(m->index(1, 1).data().toString(), QStringLiteral("Phạm Văn Bảy"));
    QCOMPARE(hien->rowCount(), 0);
    // Clears the fields along with the filters, so what is typed and what is applied stay in step.
    v.clearFilters();
    QCOMPARE(hien->rowCount(), 5);
    QVERIFY(v.filterEditor(1)->text().isEmpty());
}

void TstItemViews::nhomHang()
{
    QStandardItemModel m(0, 2);
    // Three distinct values in the second column, first met in the order "Kho", "Dịch vụ", empty.
    // The empty text forms a group of its own.
    const char *const ds[][2] = {{"An", "Kho"}, {"Bình", "Dịch vụ"}, {"Cường", "Kho"}, {"Dũng", ""}, {"Em", "Dịch vụ"}};
    for (const auto &d : ds)
        m.appendRow({new QStandardItem(QString::fromUtf8(d[0])), new QStandardItem(QString::fromUtf8(d[1]))});

    QGroupingProxyModel g;
    // Attached before the source is set, so it checks the proxy's signals and indexes during each
    // change below and reports a violation as a test failure.
    QAbstractItemModelTester kiemTra(&g, QAbstractItemModelTester::FailureReportingMode::QtTest);
    g.setSourceModel(&m);
    g.setModelColumn(1);

    // Writes a group as "value:child,child", for example "Kho:An,Cường", so one comparison covers
    // its caption, its members and their order.
    const auto nhom = [&](int i) {
        QStringList ten;
        const QModelIndex p = g.index(i, 0);
        for (int r = 0; r < g.rowCount(p); ++r)
            ten << g.index(r, 0, p).data().toString();
        return p.data().toString() + QLatin1Char(':') + ten.join(QLatin1Char(','));
    };
    QCOMPARE(g.rowCount(), 3);
    QCOMPARE(nhom(0), QStringLiteral("Kho:An,Cường"));
    QCOMPARE(nhom(1), QStringLiteral("Dịch vụ:Bình,Em"));
    QCOMPARE(nhom(2), QStringLiteral(":Dũng"));
    QCOMPARE(g.groupValue(1).toString(), QStringLiteral("Dịch vụ"));
    QCOMPARE(g.groupOf(4), 1);

    // Both ways between the groups and the source rows.
    const QModelIndex cuong = g.index(1, 1, g.index(0, 0));
    QCOMPARE(g.mapToSource(cuong), m.index(2, 1));
    QCOMPARE(g.mapFromSource(m.index(4, 0)), g.index(1, 0, g.index(1, 0)));
    // A group row stands for several source rows, so it maps to none.
    QVERIFY(!g.mapToSource(g.index(0, 0)).isValid());
    QCOMPARE(g.headerData(0, Qt::Horizontal), m.headerData(0, Qt::Horizontal));

    // The groups follow the source.
    m.appendRow({new QStandardItem(QStringLiteral("Giang")), new QStandardItem(QStringLiteral("Kế toán"))});
    QCOMPARE(g.rowCount(), 4);
    QCOMPARE(nhom(3), QStringLiteral("Kế toán:Giang"));
    // Row 0 now holds "Dịch vụ", so that value is met before "Kho" and the two groups change
    // places as "An" moves between them.
    m.setData(m.index(0, 1), QStringLiteral("Dịch vụ"));   // groups keep the order values first appear in
    QCOMPARE(nhom(0), QStringLiteral("Dịch vụ:An,Bình,Em"));
    QCOMPARE(nhom(1), QStringLiteral("Kho:Cường"));
    QSignalSpy doi(&g, &QAbstractItemModel::dataChanged);
    // The name is not the grouping column, so no row moves: one dataChanged is expected, at the
    // first child of group 1, where "Cường" now sits.
    m.setData(m.index(2, 0), QStringLiteral("Cường B"));
    QCOMPARE(doi.count(), 1);
    QCOMPARE(doi.at(0).at(0).toModelIndex(), g.index(0, 0, g.index(1, 0)));
    // Leaves "Dũng", "Em" and "Giang", each with a different value, so there are three groups and
    // the empty one comes first. Grouped by name instead, they are again three.
    m.removeRows(0, 3);
    QCOMPARE(g.rowCount(), 3);
    QCOMPARE(nhom(0), QStringLiteral(":Dũng"));
    g.setModelColumn(0);
    QCOMPARE(g.rowCount(), 3);
}

void TstItemViews::trangTriTheoDieuKien()
{
    QStandardItemModel m(0, 2);
    // Column 0 runs through two values with conditions, one without, and an empty text; column 1
    // has a positive, a negative, a zero and no value.
    for (const auto &d : {qMakePair(QVariant(0), QVariant(QStringLiteral("5"))),
                          qMakePair(QVariant(1), QVariant(QStringLiteral("-5"))),
                          qMakePair(QVariant(2), QVariant(QStringLiteral("0"))),
                          qMakePair(QVariant(QString()), QVariant())}) {
        auto *a = new QStandardItem;
        a->setData(d.first, Qt::DisplayRole);
        auto *b = new QStandardItem;
        b->setData(d.second, Qt::DisplayRole);
        m.appendRow({a, b});
    }

    auto *den = new QConditionalDecoration(0);
    den->addCondition(1, 0, QStringLiteral("leds"), QStringLiteral("green (on)"));
    den->addCondition(1, 1, QStringLiteral("leds"), QStringLiteral("yellow (on)"));
    // The fallback pair for values no condition matches: 2 gets the first icon, the text "không"
    // the second.
    den->setDefaultDecoration(QStringLiteral("checked"), QStringLiteral("unchecked"));
    auto *mau = new QConditionalDecoration(1);
    // No role is named here, and the colour comes out as the background; the grey below asks for
    // the foreground. "5" meets neither condition and stays uncoloured.
    mau->addCondition(Qt::MatchStartsWith, QStringLiteral("-"), QColor(Qt::red));
    mau->addCondition(Qt::MatchExactly, QStringLiteral("0"), QColor(Qt::gray), Qt::ForegroundRole);
    QCOMPARE(den->conditionCount(), 2);

    QConditionalDecorationProxyModel p;
    QAbstractItemModelTester kiemTra(&p, QAbstractItemModelTester::FailureReportingMode::QtTest);
    p.addDecoration(0, den);
    p.addDecoration(1, mau);
    p.setSourceModel(&m);
    QCOMPARE(p.decoration(0), den);

    // QIcon has no equality operator, so icons are compared by cache key. Copies of one icon share
    // a key while two built separately do not, so these checks also need icon() to hand out the
    // same icon for the same names.
    const auto khoaIcon = [&](int r, int c) { return qvariant_cast<QIcon>(p.index(r, c).data(Qt::DecorationRole)).cacheKey(); };
    const auto mauGiua = [](const QIcon &i) { return i.pixmap(16, 16).toImage().pixelColor(8, 8); };
    QCOMPARE(khoaIcon(0, 0), QConditionalDecoration::icon("leds", "green (on)").cacheKey());
    QCOMPARE(khoaIcon(1, 0), QConditionalDecoration::icon("leds", "yellow (on)").cacheKey());
    QCOMPARE(khoaIcon(2, 0), QConditionalDecoration::icon("default", "checked").cacheKey());
    m.setData(m.index(3, 0), QStringLiteral("không"));
    QCOMPARE(khoaIcon(3, 0), QConditionalDecoration::icon("default", "unchecked").cacheKey());
    m.setData(m.index(3, 0), QVariant());   // no value, no icon
    QVERIFY(!p.index(3, 0).data(Qt::DecorationRole).isValid());
    const QColor xanh = mauGiua(QConditionalDecoration::icon("leds", "green (on)"));
    const QColor vang = mauGiua(QConditionalDecoration::icon("leds", "yellow (on)"));
    // Judged by the centre pixel with loose bounds: more green than red for the one, red and green
    // high with low blue for the other.
    QVERIFY(xanh.green() > xanh.red() && vang.red() > 150 && vang.green() > 150 && vang.blue() < 150);
    // An unknown name gives a null icon rather than the default one.
    QVERIFY(QConditionalDecoration::icon("leds", "purple").isNull());

    // Values pass unchanged; colours only where a condition says so.
    QCOMPARE(p.index(1, 0).data().toInt(), 1);
    QCOMPARE(p.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(!p.index(0, 1).data(Qt::BackgroundRole).isValid());
    QCOMPARE(p.index(2, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    QVERIFY(!p.index(2, 1).data(Qt::BackgroundRole).isValid());
    QVERIFY(!p.index(0, 1).data(Qt::DecorationRole).isValid());

    // A change of value changes the icon.
    m.setData(m.index(0, 0), 1);
    QCOMPARE(khoaIcon(0, 0), QConditionalDecoration::icon("leds", "yellow (on)").cacheKey());

    // Drawn by a real view.
    QTableView view;
    view.setModel(&p);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // grab() makes the view paint, which runs the decorations through the delegate.
    QVERIFY(!view.grab().isNull());

    p.removeDecoration(1);
    QVERIFY(!p.index(1, 1).data(Qt::BackgroundRole).isValid());
}

void TstItemViews::tieuDeDongNhuQt_data()
{
    // Each row gives the number of rows, how many of the last ones are captioned "*", and a style
    // sheet for the view. With 1200 and 10000 rows there are captions far from both ends.
    QTest::addColumn<int>("soDong");
    QTest::addColumn<int>("soMoi");
    QTest::addColumn<QString>("kieu");
    QTest::newRow("few rows") << 7 << 2 << QString();
    QTest::newRow("numbers and new rows, styled") << 150 << 40 << QStringLiteral("QHeaderView::section { background-color:#b3b3ff }");
    QTest::newRow("past a hundred from each end") << 1200 << 0 << QStringLiteral("QHeaderView::section { padding: 0 6px; }");
    QTest::newRow("ten thousand rows") << 10000 << 0 << QString();
}

// Shown, the row header is as wide and high as Qt's own over the same captions, also after
// rows that add a digit.
void TstItemViews::tieuDeDongNhuQt()
{
    QFETCH(int, soDong);
    QFETCH(int, soMoi);
    QFETCH(QString, kieu);
    QStandardItemModel m(soDong, 2);
    // New rows are captioned "*", as a table model's pending rows.
    for (int r = soDong - soMoi; r < soDong; ++r)
        m.setVerticalHeaderItem(r, new QStandardItem(QStringLiteral("*")));
    // Both tables read one model, so their captions are the same and a difference in size comes
    // from the header.
    QTableView qt, cua;
    datTieuDeDong(&cua);
    for (QTableView *v : {&qt, &cua}) {
        v->setStyleSheet(kieu);
        v->setModel(&m);
        v->resize(300, 400);
        v->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&cua));
    QVERIFY(qobject_cast<TieuDeDong *>(cua.verticalHeader()));
    QCOMPARE(cua.verticalHeader()->sizeHint(), qt.verticalHeader()->sizeHint());
    // Goes five past the next thousand: 7 and 150 rows both become 1005, 1200 become 2005, 10000
    // become 11005. The hint is compared straight away, so a width kept from before the insertion
    // would show.
    m.insertRows(m.rowCount(), 1000 - (soDong % 1000) + 5);
    QCOMPARE(cua.verticalHeader()->sizeHint(), qt.verticalHeader()->sizeHint());
    QFont f = cua.font();
    // A larger font makes the same captions wider and taller, so a measure kept for the old font
    // would fail.
    f.setPointSize(f.pointSize() + 6);
    qt.setFont(f);
    cua.setFont(f);
    QCOMPARE(cua.verticalHeader()->sizeHint(), qt.verticalHeader()->sizeHint());
    QCOMPARE(cua.verticalHeader()->sectionSize(0), qt.verticalHeader()->sectionSize(0));
}

// The column header measures as Qt's does: its height, and the columns fitted to their
// captions, also after a caption changes and after a new font.
void TstItemViews::tieuDeNgangNhuQt()
{
    QStandardItemModel m(3, 3);
    // The two-line caption sets the header's height; the other columns have one line.
    m.setHorizontalHeaderLabels({QStringLiteral("Mã"), QStringLiteral("Lương thời gian\nthực tế"),
                                 QStringLiteral("Tạm ứng")});
    QTableView qt, cua;
    datTieuDeNgang(&cua);
    QVERIFY(qobject_cast<TieuDeNgang *>(cua.horizontalHeader()));
    for (QTableView *v : {&qt, &cua}) {
        v->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        v->setModel(&m);
        v->resize(500, 300);
        v->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&cua));
    // Compares the header's hint and then each column. It returns a bool so that QTRY_VERIFY can
    // repeat it while the fitting of columns is still pending.
    const auto giongQt = [&] {
        if (cua.horizontalHeader()->sizeHint() != qt.horizontalHeader()->sizeHint())
            return false;
        for (int c = 0; c < m.columnCount(); ++c)
            if (cua.columnWidth(c) != qt.columnWidth(c))
                return false;
        return true;
    };
    QTRY_VERIFY(giongQt());
    m.setHeaderData(0, Qt::Horizontal, QStringLiteral("Mã nhân viên\ntrong kỳ lương"));
    QTRY_VERIFY(giongQt());
    // Guards against both tables keeping the old widths, which would also compare equal: column 0
    // started with the short "Mã" and must now be wider than "Tạm ứng".
    QVERIFY(cua.columnWidth(0) > cua.columnWidth(2));
    QFont f = cua.font();
    f.setPointSize(f.pointSize() + 6);
    qt.setFont(f);
    cua.setFont(f);
    QTRY_VERIFY(giongQt());
}

void TstItemViews::tieuDeDongGiuCaiDat()
{
    QTableView v;
    QHeaderView *cu = v.verticalHeader();
    // Each property is moved off its default first; otherwise a fresh header would pass without
    // anything being carried over.
    cu->hide();
    cu->setDefaultSectionSize(31);
    cu->setContextMenuPolicy(Qt::CustomContextMenu);
    cu->setHighlightSections(false);
    datTieuDeDong(&v);
    QHeaderView *h = v.verticalHeader();
    // QTableView deletes the header it replaces, so from here on the old pointer is good for
    // comparing addresses and must not be followed.
    QVERIFY(h != cu);
    // isHidden() and not isVisible(): the table is never shown, so isVisible() would be false for
    // a header that was not hidden too.
    QVERIFY(h->isHidden());
    QCOMPARE(h->defaultSectionSize(), 31);
    QCOMPARE(h->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(!h->highlightSections());

    QHeaderView *cot = v.horizontalHeader();
    cot->setSectionsMovable(true);
    cot->setStretchLastSection(true);
    cot->setContextMenuPolicy(Qt::CustomContextMenu);
    datTieuDeNgang(&v);
    QHeaderView *ngang = v.horizontalHeader();
    QVERIFY(ngang != cot);
    QCOMPARE(ngang->orientation(), Qt::Horizontal);
    QVERIFY(ngang->sectionsMovable());
    QVERIFY(ngang->stretchLastSection());
    QCOMPARE(ngang->contextMenuPolicy(), Qt::CustomContextMenu);
}

// The filter row is as tall as a line edit under the application's style sheet of the moment.
void TstItemViews::oLocTheoStyleSheet()
{
    // Builds a new table on each call, so the height reflects the style sheet in force at that
    // moment. It returns -1 if the window is not exposed, which no line edit's height equals.
    const auto caoHang = [] {
        QAdvancedTableView v;
        v.setModel(taoDanhSach(&v));
        v.show();
        if (!QTest::qWaitForWindowExposed(&v))
            return -1;
        return v.filterEditor(1)->height();
    };
    const int thuong = caoHang();
    QCOMPARE(thuong, QLineEdit().sizeHint().height());
    qApp->setStyleSheet(QStringLiteral("QLineEdit { padding: 12px }"));
    const int day = caoHang();
    QCOMPARE(day, QLineEdit().sizeHint().height());
    qApp->setStyleSheet(QStringLiteral("QLineEdit { padding: 2px }"));
    const int mong = caoHang();
    QCOMPARE(mong, QLineEdit().sizeHint().height());
    qApp->setStyleSheet(QString());
    // Shows that the sheets took effect: 12 pixels of padding must give a taller row than 2. The
    // last call then checks that no height from either sheet stays behind once they are gone.
    QVERIFY(day > mong);
    QCOMPARE(caoHang(), thuong);
}

void TstItemViews::mauTieuDeNhuStyleSheet_data()
{
    // The number picks what is done before the picture is taken: 0 nothing, 1 a current cell, 2 a
    // sort and a selected row, 3 a letter typed in a filter field.
    QTest::addColumn<QString>("sheetUngDung");
    QTest::addColumn<int>("trangThai");
    QTest::newRow("plain") << QString() << 0;
    QTest::newRow("a cell chosen") << QString() << 1;
    QTest::newRow("a row chosen, sorted") << QString() << 2;
    QTest::newRow("a filter typed, under an application sheet")
        << QStringLiteral("QLineEdit { background-color: yellow } QTableView { color: rgb(85, 0, 255) }") << 3;
    QTest::newRow("a row chosen, under the program's sheet")
        << QStringLiteral("QHeaderView::section { background-color:#b3b3ff } QLineEdit { border: 2px solid gray; "
                          "border-radius: 10px; padding: 0 8px }")
        << 2;
}

// The header colour looks, pixel for pixel, as the style sheet it stands for.
void TstItemViews::mauTieuDeNhuStyleSheet()
{
    QFETCH(QString, sheetUngDung);
    QFETCH(int, trangThai);
    qApp->setStyleSheet(sheetUngDung);
    // Builds the same table twice, colouring the header by style sheet or by setMauTieuDe() with
    // the same #b3b3ff, brings it to the wanted state and returns its picture. A window that is
    // not exposed gives a null image, caught below.
    const auto chup = [&](bool dungSheet) {
        QAdvancedTableView v;
        if (dungSheet)
            v.setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));
        else
            v.setMauTieuDe(QColor(0xb3, 0xb3, 0xff));
        v.setModel(taoDanhSach(&v));
        v.resize(600, 260);
        v.show();
        if (!QTest::qWaitForWindowExposed(&v))
            return QImage();
        if (trangThai == 1)
            v.setCurrentIndex(v.model()->index(2, 1));
        if (trangThai == 2) {
            v.setSortingEnabled(true);
            v.sortByColumn(3, Qt::DescendingOrder);
            v.selectRow(1);
        }
        if (trangThai == 3)
            QTest::keyClicks(v.filterEditor(1), QStringLiteral("n"));
        // Delivers pending layout and repaint events, so that both pictures show the settled
        // state.
        QApplication::processEvents();
        return v.grab().toImage();
    };
    const QImage sheet = chup(true);
    const QImage mau = chup(false);
    // Put back before the checks, since a failing check leaves the function and later tests share
    // the application.
    qApp->setStyleSheet(QString());
    QVERIFY(!sheet.isNull());
    QCOMPARE(mau.size(), sheet.size());
    QVERIFY(mau == sheet);
    // And coloured at all: the style's grey sections turn blue.
    const QPoint oDau = sheet.rect().topLeft() + QPoint(30, 4);
    // #b3b3ff has blue 255 against red 179, a gap of 76, while a grey has none. Without this, two
    // equally uncoloured pictures would pass.
    QVERIFY(sheet.pixelColor(oDau).blue() > sheet.pixelColor(oDau).red() + 20);
}

// docs/caches.md lists every place that keys a cache by a value's identity: the same search over
// src/ and forms/ finds no other.
void TstItemViews::khoaDanhTinh()
{
    const QDir goc(QStringLiteral(QELVO_SOURCE_DIR));
    QFile doc(goc.filePath(QStringLiteral("docs/caches.md")));
    QVERIFY(doc.open(QIODevice::ReadOnly));
    QSet<QString> trongDoc, trongMa;
    // Takes the path from the first cell of a table line: "| src/a.cpp | ..." gives "src/a.cpp".
    // The multiline option lets "^" match at each line and not just at the start of the document.
    const QRegularExpression hang(QStringLiteral("^\\| ((?:src|forms)/\\S+) \\|"), QRegularExpression::MultilineOption);
    for (auto m = hang.globalMatch(QString::fromUtf8(doc.readAll())); m.hasNext();)
        trongDoc << m.next().captured(1);
    // If the table changed shape and nothing matched, an empty set could equal an empty search;
    // this stops that.
    QVERIFY(!trongDoc.isEmpty());
    for (const QString &thuMuc : {QStringLiteral("src"), QStringLiteral("forms")})
        for (QDirIterator it(goc.filePath(thuMuc), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            // A plain text search, so a mention in a comment counts as well. The tests folder is
            // not searched, so the calls in this file need no entry.
            if (f.readAll().contains("cacheKey()"))
                trongMa << goc.relativeFilePath(f.fileName());
        }
    // Sets compare both ways: a file missing from the document fails, and so does an entry whose
    // file no longer has the call.
    QCOMPARE(trongMa, trongDoc);
}

namespace {

// Cells a settable number of pixels wider than the styled delegate's.
class UyQuyenRong : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Extra width in pixels; at 0 the delegate measures like its base class.
    int them = 0;
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        return QStyledItemDelegate::sizeHint(o, i) + QSize(them, 0);
    }
    void doi(int rong)
    {
        // Stored before the signal, because a receiver may ask for sizeHint() at once. The index
        // is invalid since the change concerns no single cell.
        them = rong;
        emit sizeHintChanged(QModelIndex());
    }
};

} // namespace

// A column fitted to its contents is as wide as Qt's own table makes it over the same rows,
// after each change of its rows, the filter, the sort, the font and the delegates, and while
// the view is resized between them (its width is kept between the changes).
void TstItemViews::cotVuaNoiDungNhuQt()
{
    QAdvancedTableView v;
    QStandardItemModel *m = taoDanhSach(&v);
    v.setModel(m);
    QTableView qt;
    // Sharing the filter proxy gives both tables the same rows, filter and order, leaving the
    // width of the fitted column as the thing compared.
    qt.setModel(v.filterProxyModel());
    for (QTableView *t : {v.view(), &qt}) {
        // Column 1 is the fitted one under test; column 2 stretches, so resizing the window makes
        // the header lay out its sections again.
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        t->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    }
    v.resize(700, 300);
    qt.resize(700, 300);
    v.show();
    qt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QVERIFY(QTest::qWaitForWindowExposed(&qt));
    UyQuyenRong rong;
    QFont to = v.font();
    to.setPointSize(to.pointSize() + 5);
    const auto dai = [](const char *s) { return QString::fromUtf8(s); };
    // The steps run in order on the same two tables and build on each other: the removal takes out
    // the row just inserted at 0, and the last step takes the delegate off both views, which do
    // not own it. Changes to fonts and delegates are made on both; those to rows, filter and sort
    // reach both through the shared proxy.
    const std::pair<const char *, std::function<void()>> buoc[] = {
        {"opened", [] {}},
        {"a cell longer", [&] { m->setData(m->index(1, 1), dai("Công ty TNHH Vận tải Hàng hóa Bến Thành")); }},
        {"a row added", [&] { m->insertRow(0, {new QStandardItem(QStringLiteral("9")),
                                               new QStandardItem(dai("Tổng công ty Cơ khí Giao thông Vận tải Sài Gòn"))}); }},
        {"the longest row removed", [&] { m->removeRow(0); }},
        {"filtered", [&] { v.setFilterText(1, dai("nguyễn")); }},
        {"filter cleared", [&] { v.clearFilters(); }},
        {"sorted", [&] { v.sortByColumn(1, Qt::DescendingOrder); }},
        {"a larger font", [&] { v.view()->setFont(to); qt.setFont(to); }},
        {"a column delegate", [&] { v.view()->setItemDelegateForColumn(1, &rong); qt.setItemDelegateForColumn(1, &rong); }},
        {"the delegate wider", [&] { rong.doi(40); }},
        {"the delegate gone", [&] { v.view()->setItemDelegateForColumn(1, nullptr); qt.setItemDelegateForColumn(1, nullptr); }},
    };
    int lan = 0;
    for (const auto &b : buoc) {
        b.second();
        // Resized between the changes, so that the header fits the column again.
        const QSize co(700 + 10 * (++lan % 3), 300);
        v.resize(co);
        qt.resize(co);
        // Fitting can lag behind the change, so the widths get up to five seconds to agree; the
        // message names the step and both widths.
        QTRY_VERIFY2_WITH_TIMEOUT(v.view()->columnWidth(1) == qt.columnWidth(1),
                                  qPrintable(QStringLiteral("%1: %2 against Qt's %3").arg(QLatin1String(b.first))
                                                 .arg(v.view()->columnWidth(1)).arg(qt.columnWidth(1))), 5000);
    }
}

// Supplies a main() with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstItemViews)
#include "tst_itemviews.moc"
