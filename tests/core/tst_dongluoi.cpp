// The column helper and every event filter built with the undefined-behaviour checks on: a grid
// whose columns share its width, and a set-up holding each filter, is closed, so that a call into
// a widget while it is destroyed stops the program; and a grid fitted to its contents measures
// each cell once, yet again once it changed.
#include "actiongroup.h"
#include "chuoitab.h"
#include "cotluoi.h"
#include "giaodienchung.h"
#include "vuamanhinh.h"
#include "osoluong.h"
#include "qdateeditex.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

class tst_dongluoi : public QObject
{
    Q_OBJECT
private slots:
    void dongLuoi_data();
    void dongLuoi();
    void anRoiHien();
    void doMotLan_data();
    void doMotLan();
    void doTheoHang();
    void doNhuQt_data();
    void doNhuQt();
    void dongNgay();
    void moiCotMotBoDo();
    void veMotLan_data();
    void veMotLan();
    void bolocTheoDanhSach();
    void dongBoLoc_data();
    void dongBoLoc();
};

namespace {

// Counts how often each cell is measured: the delegate asks its size hint role first.
class MoHinhDem : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    QVariant data(const QModelIndex &i, int role) const override
    {
        if (role == Qt::SizeHintRole)
            ++dem[qMakePair(i.row(), i.column())];
        return QStandardItemModel::data(i, role);
    }
    int nhieuNhat() const
    {
        int n = 0;
        for (int d : dem)
            n = qMax(n, d);
        return n;
    }
    mutable QHash<QPair<int, int>, int> dem;
};

void dien(QStandardItemModel &m, int dong, const QString &mau)
{
    m.setRowCount(dong);
    m.setColumnCount(3);
    for (int r = 0; r < dong; ++r)
        for (int c = 0; c < 3; ++c)
            m.setItem(r, c, new QStandardItem(mau.arg(r).arg(c)));
}

// Whether every cell of column c the header measured fits its width.
bool vua(const QTableView &v, int c, int dong)
{
    for (int r = 0; r < dong; ++r) {
        const QString chu = v.model()->index(r, c).data().toString();
        if (v.fontMetrics().horizontalAdvance(chu) + 6 > v.columnWidth(c))
            return false;
    }
    return true;
}

} // namespace

void tst_dongluoi::dongLuoi_data()
{
    QTest::addColumn<bool>("giuO");
    QTest::addColumn<bool>("dongCuaSo");
    QTest::newRow("xóa lưới") << false << false;
    QTest::newRow("giữ ô, xóa lưới") << true << false;
    QTest::newRow("đóng cửa sổ chứa lưới") << false << true;
}

void tst_dongluoi::dongLuoi()
{
    QFETCH(bool, giuO);
    QFETCH(bool, dongCuaSo);
    QStandardItemModel m(30, 4);
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
            m.setItem(r, c, new QStandardItem(QStringLiteral("ô %1 của hàng %2, một chữ dài").arg(c).arg(r)));
    auto *cuaSo = new QWidget;
    cuaSo->setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QTableView(cuaSo);
    v->setModel(&m);
    datCotCoDan(v, 1, giuO);
    cuaSo->resize(500, 300);
    v->resize(480, 280);
    cuaSo->show();
    QVERIFY(QTest::qWaitForWindowExposed(cuaSo));
    v->resize(300, 200);
    QVERIFY(TestSupport::choXuLyXong());
    QVERIFY(v->horizontalHeader()->sectionResizeMode(1) != QHeaderView::ResizeToContents);
    QPointer<QTableView> canh(v);
    if (dongCuaSo) {
        cuaSo->close();
        QTRY_VERIFY(!canh);
    } else {
        delete v;
        delete cuaSo;
    }
    QVERIFY(!canh);
}

// A grid whose texts grow while its panel is hidden shares the width again as it shows.
void tst_dongluoi::anRoiHien()
{
    QStandardItemModel m(10, 4);
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
            m.setItem(r, c, new QStandardItem(QStringLiteral("ô")));
    QWidget cuaSo;
    auto *khung = new QWidget(&cuaSo);
    auto *v = new QTableView(khung);
    v->setModel(&m);
    datCotCoDan(v, 1);
    cuaSo.resize(420, 300);
    khung->resize(400, 280);
    v->resize(400, 280);
    cuaSo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cuaSo));
    QTRY_COMPARE(v->horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    khung->hide();
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
            m.item(r, c)->setText(QStringLiteral("ô %1 của hàng %2, một chữ dài").arg(c).arg(r));
    // The grid hears of the change while hidden.
    QCoreApplication::processEvents();
    khung->show();
    QTRY_COMPARE(v->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    QVERIFY(v->horizontalHeader()->length() <= v->viewport()->width());
}

void tst_dongluoi::doMotLan_data()
{
    QTest::addColumn<QString>("doi");
    QTest::newRow("một ô dài ra") << "o";
    QTest::newRow("đọc lại cả bảng") << "doc";
    QTest::newRow("sắp xếp") << "sap";
    QTest::newRow("cùng chữ, chữ to hơn") << "to";
    QTest::newRow("chữ to hơn") << "chu";
    QTest::newRow("bảng khác") << "bang";
    // A stored row marked for removal: its stored text comes back, told by the rows' header.
    QTest::newRow("dòng đánh dấu xóa") << "xoa";
    // The column of a grid's quantities, its own editor's, is measured as the others.
    QTest::newRow("cột số lượng, một ô dài ra") << "sl";
}

void tst_dongluoi::doMotLan()
{
    QFETCH(QString, doi);
    MoHinhDem m;
    dien(m, 200, QStringLiteral("ô %1-%2"));
    QTableView v;
    datTatCaTheoNoiDung(v.horizontalHeader());
    if (doi == "sl")
        datCotSoLuong(&v, 1);
    v.setModel(&m);
    v.resize(400, 300);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    // The header fits the columns as the model comes, as the view is resized and shown.
    QVERIFY(!m.dem.isEmpty());
    QCOMPARE(m.nhieuNhat(), 1);
    v.resize(700, 300);
    QVERIFY(TestSupport::choXuLyXong());
    QCOMPARE(m.nhieuNhat(), 1);
    QVERIFY(vua(v, 1, 10));

    // Whatever changed is measured again and fits.
    const QString dai = QStringLiteral("một chữ dài hơn mọi chữ trước nó rất nhiều");
    MoHinhDem khac;
    QFont to = v.font();
    if (doi == "o" || doi == "sl") {
        m.item(3, 1)->setText(dai);
    } else if (doi == "doc") {
        dien(m, 0, QString());
        dien(m, 50, dai + QStringLiteral(" %1 %2"));
    } else if (doi == "sap") {
        m.item(150, 1)->setData(dai, Qt::DisplayRole);
        QVERIFY(TestSupport::choXuLyXong());
        m.sort(1);
    } else if (doi == "to") {
        // The text of a measured cell, in a larger font.
        to.setPointSize(to.pointSize() * 3);
        m.item(2, 1)->setText(m.item(3, 1)->text());
        m.item(2, 1)->setFont(to);
    } else if (doi == "chu") {
        to.setPointSize(to.pointSize() * 2);
        v.setFont(to);
    } else if (doi == "xoa") {
        m.blockSignals(true);
        m.item(3, 1)->setText(dai);
        m.blockSignals(false);
        emit m.headerDataChanged(Qt::Vertical, 3, 3);
    } else {
        dien(khac, 20, dai + QStringLiteral(" %1 %2"));
        v.setModel(&khac);
    }
    QVERIFY(TestSupport::choXuLyXong());
    if (doi == "to")
        QTRY_VERIFY(QFontMetrics(to).horizontalAdvance(m.item(2, 1)->text()) + 6 <= v.columnWidth(1));
    else
        QTRY_VERIFY(vua(v, 1, 10));
}

// A header fitting its columns down the rows measures a row's cells together: the model moves
// to each row once (a query's model reads the row again at each move), not once a column.
void tst_dongluoi::doTheoHang()
{
    struct MoHinhHang : QStandardItemModel
    {
        QVariant data(const QModelIndex &i, int role) const override
        {
            if (role == Qt::SizeHintRole) {
                doiHang += i.row() != hang;
                hang = i.row();
                cacHang.insert(i.row());
            }
            return QStandardItemModel::data(i, role);
        }
        mutable int hang = -1, doiHang = 0;
        mutable QSet<int> cacHang;
    } m;
    dien(m, 200, QStringLiteral("ô %1-%2"));
    QTableView v;
    datTatCaTheoNoiDung(v.horizontalHeader());
    // The stretching column and a hidden one are left to be measured as they come.
    datCheDoCot(v.horizontalHeader(), 2, QHeaderView::Stretch);
    v.setModel(&m);
    v.resize(400, 300);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QVERIFY(vua(v, 0, 10) && vua(v, 1, 10));
    QVERIFY(m.cacHang.size() > 5);
    // Once for each row of the fitted columns, once for each of the stretching one's.
    QVERIFY2(m.doiHang <= 2 * m.cacHang.size(), qPrintable(QString::number(m.doiHang)));
}

void tst_dongluoi::doNhuQt_data()
{
    QTest::addColumn<QString>("kieu");
    QTest::addColumn<bool>("ngat");
    QTest::newRow("kiểu mặc định") << QString() << false;
    // Padding that follows the check mark: the mark's state reaches the style sheet.
    QTest::newRow("style sheet, ô có lề theo dấu chọn")
        << QStringLiteral("QTableView::item { padding: 2px 7px; } QTableView::item:checked { padding-left: 15px; }"
                          "QTableView::item:unchecked { padding-right: 11px; }")
        << false;
    // A cell's own width, its text wrapped.
    QTest::newRow("ngắt dòng trong ô") << QString() << true;
}

// A cell's first measure asks only the roles a size depends on, and finds what Qt's own delegate
// finds for every kind of cell: text, number, date, empty, icon, picture, colour, check mark,
// font, several lines, and the roles that only colour or place the text.
void tst_dongluoi::doNhuQt()
{
    QFETCH(QString, kieu);
    QFETCH(bool, ngat);
    struct TuyChon : QTableView
    {
        using QTableView::viewOptions;
    };
    QPixmap anh(24, 20);
    anh.fill(Qt::darkGreen);
    QPixmap nho(12, 12);
    nho.fill(Qt::blue);
    QFont dam;
    dam.setBold(true);
    dam.setPointSize(dam.pointSize() * 2);
    const QString chu = QStringLiteral("Lọc nhớt 7");
    const QVector<QPair<const char *, QMap<int, QVariant>>> o{
        {"chữ", {{Qt::DisplayRole, chu}}},
        {"số nguyên", {{Qt::DisplayRole, 1234567}}},
        {"số thực", {{Qt::DisplayRole, 3.25}}},
        {"ngày", {{Qt::DisplayRole, QDate(2026, 12, 18)}}},
        {"trống", {}},
        {"chữ rỗng", {{Qt::DisplayRole, QString()}}},
        {"biểu tượng", {{Qt::DisplayRole, chu}, {Qt::DecorationRole, QIcon(nho)}}},
        {"ảnh", {{Qt::DecorationRole, anh}}},
        {"màu", {{Qt::DisplayRole, chu}, {Qt::DecorationRole, QColor(Qt::red)}}},
        {"đã chọn", {{Qt::DisplayRole, chu}, {Qt::CheckStateRole, Qt::Checked}}},
        {"chưa chọn, không chữ", {{Qt::CheckStateRole, Qt::Unchecked}}},
        {"chọn một phần", {{Qt::DisplayRole, chu}, {Qt::CheckStateRole, Qt::PartiallyChecked}}},
        {"chữ đậm to", {{Qt::DisplayRole, chu}, {Qt::FontRole, dam}}},
        {"nhiều dòng", {{Qt::DisplayRole, QStringLiteral("dòng một\ndòng hai dài hơn\nba")}}},
        {"canh phải, màu chữ, màu nền",
         {{Qt::DisplayRole, chu},
          {Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignVCenter)},
          {Qt::ForegroundRole, QBrush(Qt::red)},
          {Qt::BackgroundRole, QBrush(Qt::yellow)}}},
        {"cỡ của ô", {{Qt::DisplayRole, chu}, {Qt::SizeHintRole, QSize(91, 17)}}},
    };
    const QString cu = qApp->styleSheet();
    qApp->setStyleSheet(kieu);
    const auto traLai = qScopeGuard([&cu] { qApp->setStyleSheet(cu); });
    QStandardItemModel m(o.size(), 2);
    for (int r = 0; r < o.size(); ++r)
        for (auto it = o.at(r).second.cbegin(); it != o.at(r).second.cend(); ++it)
            for (int c = 0; c < 2; ++c)
                m.setData(m.index(r, c), it.value(), it.key());
    TuyChon v;
    v.setWordWrap(ngat);
    v.setModel(&m);
    datTatCaTheoNoiDung(v.horizontalHeader());
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(v.itemDelegate()->objectName(), QStringLiteral("qelvo_coNho"));
    QStyledItemDelegate qt;
    QStyleOptionViewItem opt = v.viewOptions();
    if (ngat)
        opt.rect = QRect(0, 0, 60, 20);
    for (int r = 0; r < o.size(); ++r)
        for (int c = 0; c < 2; ++c) {
            const QModelIndex i = m.index(r, c);
            const QSize lanDau = v.itemDelegate()->sizeHint(opt, i), theoQt = qt.sizeHint(opt, i);
            const QString ten = QStringLiteral("%1, cột %2: %3x%4, Qt %5x%6")
                                    .arg(QString::fromUtf8(o.at(r).first)).arg(c).arg(lanDau.width())
                                    .arg(lanDau.height()).arg(theoQt.width()).arg(theoQt.height());
            QVERIFY2(lanDau == theoQt, qPrintable(ten));
            // Kept, it stays the same.
            QVERIFY2(v.itemDelegate()->sizeHint(opt, i) == theoQt, qPrintable(ten));
        }
}

// A form with date edits that take a typed date from none is closed after use: its filter is
// not called into the half-destroyed date edit.
void tst_dongluoi::dongNgay()
{
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    auto *tra = new QDateEdit(w);
    tra->setCalendarPopup(true);
    tra->setMinimumDate(QDate(2000, 1, 1));
    tra->setDate(tra->minimumDate());
    choGoNgayTrong(tra);
    auto *ex = new QDateEditEx(w);
    ex->setCalendarPopup(true);
    l->addWidget(tra);
    l->addWidget(ex);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    tra->setFocus();
    QTest::keyClick(tra, Qt::Key_1);
    QCOMPARE(tra->date().year(), QDate::currentDate().year());
    QTest::mouseClick(ex, Qt::LeftButton, {}, QPoint(ex->width() - 5, ex->height() / 2));
    QTRY_VERIFY(ex->calendarWidget() && ex->calendarWidget()->isVisible());
    QTest::keyClick(ex->calendarWidget(), Qt::Key_Escape);
    ex->setFocus();
    delete w;
}

// Columns fitted one by one, and again after a load, keep one measuring delegate, and so the
// sizes it has kept.
void tst_dongluoi::moiCotMotBoDo()
{
    QStandardItemModel m(3, 4);
    QTableView v;
    v.setModel(&m);
    QHeaderView *h = v.horizontalHeader();
    datCheDoCot(h, 0, QHeaderView::ResizeToContents);
    QAbstractItemDelegate *boDo = v.itemDelegate();
    for (int c = 1; c < 4; ++c)
        datCheDoCot(h, c, QHeaderView::ResizeToContents);
    datTatCaTheoNoiDung(h);
    vuaTatCaTheoNoiDung(h);
    vuaCotTheoNoiDung(h, 2);
    QCOMPARE(v.itemDelegate(), boDo);
    QCOMPARE(v.findChildren<QAbstractItemDelegate *>(boDo->objectName(), Qt::FindDirectChildrenOnly).size(), 1);
}


void tst_dongluoi::veMotLan_data()
{
    QTest::addColumn<QHeaderView::ResizeMode>("cheDo");
    QTest::addColumn<int>("rong");
    QTest::newRow("cột co dãn") << QHeaderView::Stretch << 900;
    QTest::newRow("cột co dãn, lưới hẹp") << QHeaderView::Stretch << 400;
    QTest::newRow("mọi cột vừa chữ") << QHeaderView::ResizeToContents << 400;
}

// A list whose columns are fitted by the shared rule is painted once as it opens: its columns
// are sized before the first paint, not after it.
void tst_dongluoi::veMotLan()
{
    QFETCH(QHeaderView::ResizeMode, cheDo);
    QFETCH(int, rong);
    QStandardItemModel m;
    dien(m, 300, QStringLiteral("khách hàng số %1, cột %2"));
    m.setColumnCount(6);
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 3; c < 6; ++c)
            m.setItem(r, c, new QStandardItem(QString(r % 7 + 3, QLatin1Char('x'))));
    QWidget cuaSo;
    auto *v = new QTableView(&cuaSo);
    (new QVBoxLayout(&cuaSo))->addWidget(v);
    v->setModel(&m);
    for (int c = 0; c < m.columnCount(); ++c)
        datCheDoCot(v->horizontalHeader(), c, c == 1 ? cheDo : QHeaderView::ResizeToContents);
    TestSupport::DemVe ve(v->viewport());
    cuaSo.resize(rong, 300);
    cuaSo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cuaSo));
    QTRY_VERIFY(ve.lan >= 1);
    QVERIFY(TestSupport::choXuLyXong());
    QCOMPARE(ve.lan, 1);
    QVERIFY(vua(*v, 0, 10));
}

namespace {

// The filters dongBoLoc closes a set-up of, by the names of docs/eventfilters.md.
const QStringList kBoLocDong{QStringLiteral("RaKhoiLuoi"), QStringLiteral("ChonBangPhim"),
                             QStringLiteral("CotCoDan"),   QStringLiteral("CoMacDinh"),
                             QStringLiteral("KhiHien"),    QStringLiteral("GoNgayTrong"),
                             QStringLiteral("BoLocManHinh"), QStringLiteral("BoLocGiaoDien"),
                             QStringLiteral("BoLocHam"), QStringLiteral("PhimCuaSo")};
// Installed only while a lost connection's lists wait, which needs a server.
const QStringList kBoLocCanMayChu{QStringLiteral("DocTruocKhiDung")};

QString docTep(const QString &duong)
{
    QFile f(duong);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The sources' filters are the document's list, each compiled here and each closed below.
void tst_dongluoi::bolocTheoDanhSach()
{
    const QString goc = QStringLiteral(QELVO_SOURCE_DIR) + QLatin1Char('/');
    const QString doc = docTep(goc + QStringLiteral("docs/eventfilters.md"));
    QVERIFY(!doc.isEmpty());
    QSet<QString> tepDoc, boLocDoc;
    const QRegularExpression dong(QStringLiteral("^\\| (src/\\S+) \\| (\\w+) \\|"), QRegularExpression::MultilineOption);
    for (auto i = dong.globalMatch(doc); i.hasNext();) {
        const auto m = i.next();
        tepDoc << m.captured(1);
        boLocDoc << m.captured(1) + QLatin1Char(' ') + m.captured(2);
    }
    QVERIFY(!tepDoc.isEmpty());

    QSet<QString> tepCai, boLoc;
    QStringList ngoaiMau;
    const QRegularExpression lop(QStringLiteral("class (\\w+) : public BoLocSuKien"));
    for (QDirIterator it(goc + QStringLiteral("src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString duong = it.next();
        const QString ten = duong.mid(goc.size());
        if (ten.endsWith(QLatin1String("/bolocsukien.h")))
            continue;
        const QString chu = docTep(duong);
        if (chu.contains(QLatin1String("installEventFilter(")))
            tepCai << ten;
        if (chu.contains(QLatin1String("eventFilter(QObject")))
            ngoaiMau << ten;
        for (auto i = lop.globalMatch(chu); i.hasNext();)
            boLoc << ten + QLatin1Char(' ') + i.next().captured(1);
        if (chu.contains(QLatin1String("new BoLocHam(")))
            boLoc << ten + QStringLiteral(" BoLocHam");
    }
    // Every filter on the one pattern: no eventFilter of its own.
    QVERIFY2(ngoaiMau.isEmpty(), qPrintable(ngoaiMau.join(QLatin1Char(' '))));
    QCOMPARE(tepCai, tepDoc);
    QCOMPARE(boLoc, boLocDoc);
    const QStringList nguon = QStringLiteral(QELVO_NGUON_BOLOC).split(QLatin1Char(','));
    for (const QString &t : qAsConst(tepDoc))
        QVERIFY2(nguon.contains(t), qPrintable(t + QStringLiteral(" is not compiled with the checks")));
    for (const QString &b : qAsConst(boLocDoc)) {
        const QString ten = b.section(QLatin1Char(' '), 1);
        QVERIFY2(kBoLocDong.contains(ten) || kBoLocCanMayChu.contains(ten), qPrintable(ten + QStringLiteral(" has no closing case")));
    }
}

void tst_dongluoi::dongBoLoc_data()
{
    QTest::addColumn<QString>("boLoc");
    for (const QString &b : kBoLocDong)
        QTest::newRow(qPrintable(b)) << b;
}

// A window holding the filter is used, then closed and destroyed while the filter still watches.
void tst_dongluoi::dongBoLoc()
{
    QFETCH(QString, boLoc);
    QStandardItemModel m;
    dien(m, 5, QStringLiteral("ô %1-%2"));
    auto *cuaSo = new QDialog;
    cuaSo->setAttribute(Qt::WA_DeleteOnClose);
    auto *l = new QVBoxLayout(cuaSo);
    auto *o = new QLineEdit(cuaSo);
    l->addWidget(o);
    auto *v = new QTableView(cuaSo);
    v->setModel(&m);
    l->addWidget(v);
    QWidget *an = nullptr;
    bool daHien = false;
    QDateEditEx *ngay = nullptr;
    QSint::ActionGroup *nhom = nullptr;
    OSoThuc *so = nullptr;
    QToolBar *thanh = nullptr;
    QMdiSubWindow *khung = nullptr;
    if (boLoc == "PhimCuaSo") {
        // A main window's bar and a sub-window of its work area.
        thanh = new QToolBar(cuaSo);
        thanh->addAction(QStringLiteral("Một"));
        thanh->addAction(QStringLiteral("Hai"));
        l->addWidget(thanh);
        auto *mdi = new QMdiArea(cuaSo);
        l->addWidget(mdi);
        khung = mdi->addSubWindow(new QLineEdit);
        ChuoiTab::datChoKhungCon(khung);
        ChuoiTab::datChoCuaSoChinh(cuaSo);
    } else if (boLoc == "RaKhoiLuoi") {
        ChuoiTab::datChoPhieu(cuaSo);
    } else if (boLoc == "ChonBangPhim") {
        ChuoiTab::chonBangPhim(v);
    } else if (boLoc == "CotCoDan") {
        datCotCoDan(v, 1);
    } else if (boLoc == "CoMacDinh") {
        caiDatCoMacDinh();
        auto *c = new QComboBox(cuaSo);
        c->addItems({QStringLiteral("một"), QStringLiteral("hai")});
        l->addWidget(c);
    } else if (boLoc == "KhiHien") {
        an = new QWidget(cuaSo);
        an->hide();
        khiHienLanDau(an, [&daHien] { daHien = true; });
    } else if (boLoc == "GoNgayTrong") {
        ngay = new QDateEditEx(cuaSo);
        ngay->setCalendarPopup(true);
        ngay->setDate(ngay->minimumDate());
        l->addWidget(ngay);
    } else if (boLoc == "BoLocManHinh") {
        VuaManHinh::caiDat();
    } else if (boLoc == "BoLocGiaoDien") {
        caiDatGiaoDienChung();
        o->setReadOnly(true);
        o->setText(QStringLiteral("một chữ dài hơn ô của nó rất nhiều, rất nhiều, rất nhiều"));
        l->addWidget(new QCalendarWidget(cuaSo));
    } else {
        nhom = new QSint::ActionGroup(QStringLiteral("Nhóm"), true, cuaSo);
        nhom->addAction(new QAction(QStringLiteral("Một việc"), nhom));
        l->addWidget(nhom);
        // The number box's own filter is one too; the form closes with the box in focus.
        so = new OSoThuc(cuaSo);
        so->setDecimals(2);
        l->addWidget(so);
    }
    cuaSo->show();
    QVERIFY(QTest::qWaitForWindowExposed(cuaSo));

    // Used as a clerk would: a cell edited, a row taken, a date typed, the header clicked.
    v->setFocus();
    v->setCurrentIndex(m.index(4, 2));
    if (thanh) {
        // Along the bar, into the sub-window, Tab out of it to the bar, F6 back.
        QWidget *mot = thanh->widgetForAction(thanh->actions().first());
        mot->setFocus();
        QTest::keyClick(mot, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), thanh->widgetForAction(thanh->actions().last()));
        khung->widget()->setFocus();
        QTRY_VERIFY(khung->widget()->hasFocus());
        QTest::keyClick(khung->widget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), mot);
        QTest::keyClick(mot, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), khung->widget());
        QTest::keyClick(khung->widget(), Qt::Key_Tab, Qt::ControlModifier);
    } else if (boLoc == "RaKhoiLuoi") {
        QTest::keyClick(v, Qt::Key_F2);
        QTRY_VERIFY(v->indexWidget(m.index(4, 2)) || v->findChild<QLineEdit *>());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    } else if (boLoc == "ChonBangPhim") {
        bool daChon = false;
        connect(v, &QAbstractItemView::doubleClicked, cuaSo, [&daChon] { daChon = true; });
        // A finder's list: read only (a cell edited in place keeps its Return).
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        QTest::keyClick(v, Qt::Key_Return);
        QVERIFY(daChon);
    } else if (ngay) {
        ngay->setFocus();
        QTest::keyClick(ngay, Qt::Key_1);
        QCOMPARE(ngay->date().year(), QDate::currentDate().year());
    } else if (nhom) {
        QWidget *dau = nhom->findChild<QWidget *>(QStringLiteral("ActionGroupHeader"));
        QVERIFY(dau);
        QVERIFY(nhom->isExpanded());
        QTest::mouseClick(dau, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_VERIFY(!nhom->isExpanded());
        so->setFocus();
        QTRY_VERIFY(so->hasFocus());
        so->selectAll();
        QTest::keyClicks(so, QStringLiteral("2,5"));
        QTest::keyClick(so, Qt::Key_Return);
        QCOMPARE(so->value(), 2.5);
        QTest::keyClicks(so, QStringLiteral("7"));
    } else if (boLoc == "BoLocGiaoDien") {
        o->setFocus();
        QTRY_VERIFY(o->hasFocus());
    }
    QVERIFY(TestSupport::choXuLyXong());

    QPointer<QDialog> canh(cuaSo);
    QPointer<QTableView> luoi(v);
    cuaSo->close();
    QTRY_VERIFY(!canh);
    QVERIFY(!luoi);
    QVERIFY(!daHien);
}

QTEST_MAIN(tst_dongluoi)
#include "tst_dongluoi.moc"
