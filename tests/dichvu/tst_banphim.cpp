#include "testsupport.h"

#include "basefind.h"
#include "common.h"
#include "dv_baogia.h"
#include "dv_phieubanvt.h"
#include "dv_phieusc.h"
#include "chuoitab.h"

#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include <QAbstractSpinBox>
#include <QScopeGuard>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

using namespace TestSupport;

// Repair orders, quotations and parts sales typed from the keyboard alone: every key goes to
// the widget that has the focus, as a user's would.
namespace {

QWidget *tieuDiem() { return QApplication::focusWidget(); }

void phim(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(tieuDiem(), k, m); }

QTableView *bangTieuDiem() { return qobject_cast<QTableView *>(tieuDiem()); }

// Tab inside the focused grid until its current cell is in the column.
bool denCot(int cot)
{
    for (int i = 0; i < 40; ++i) {
        QTableView *v = bangTieuDiem();
        if (!v)
            return false;
        if (v->currentIndex().column() == cot)
            return true;
        phim(Qt::Key_Tab);
    }
    return false;
}

// A finder answered by keys: the search typed and run by Enter, Tab down to the list, the first
// row picked by chon; Escape then when the finder stays open.
DialogResponder::Handler timBangPhim(const QString &tuKhoa, Qt::Key chon, bool dongSau)
{
    return [=](QWidget *w) {
        auto *f = qobject_cast<BaseFind *>(w);
        QVERIFY(f);
        // A check that fails leaves the finder to be closed here, not the test hanging in it.
        auto dong = qScopeGuard([f] { QMetaObject::invokeMethod(f, "reject", Qt::QueuedConnection); });
        QTRY_COMPARE(QApplication::activeWindow(), f);
        auto *bang = tim<QTableView>(f, QStringLiteral("tableViewDs"));
        QTRY_COMPARE(tieuDiem(), tim<QLineEdit>(f, QStringLiteral("lineEdit")));
        QTest::keyClicks(tieuDiem(), tuKhoa);
        phim(Qt::Key_Return);
        QVERIFY(f->isVisible());   // Enter in the search line searches only
        QCOMPARE(bang->model()->rowCount(), 1);
        diToi(QStringLiteral("tableViewDs"), true, 5);
        QCOMPARE(tieuDiem(), bang);
        QCOMPARE(bang->currentIndex().row(), 0);
        phim(chon);
        if (dongSau) {
            QVERIFY(f->isVisible());
            phim(Qt::Key_Escape);
        }
    };
}

// Ctrl+F on the focused field or cell, answered by timBangPhim.
void timVoiPhim(const QString &tuKhoa, Qt::Key chon, bool dongSau)
{
    QWidget *truoc = tieuDiem();
    DialogResponder r;
    r.then(timBangPhim(tuKhoa, chon, dongSau));
    phim(Qt::Key_F, Qt::ControlModifier);
    QVERIFY(r.waitFor(1));
    // The form active again, as a window manager makes it once its dialog is gone; its focus
    // where it was.
    truoc->window()->activateWindow();
    QTRY_COMPARE(tieuDiem(), truoc);
}

// Escape and Enter on the focused field change nothing and close nothing.
void escVaEnter(QWidget *form)
{
    DialogResponder r;
    QWidget *truoc = tieuDiem();
    phim(Qt::Key_Escape);
    phim(Qt::Key_Return);
    phim(Qt::Key_Enter, Qt::KeypadModifier);
    QCoreApplication::processEvents();
    QVERIFY(form->isVisible());
    QCOMPARE(tieuDiem(), truoc);
    QVERIFY(r.seen.isEmpty());
}

} // namespace

class tst_banphim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nhapPhieu_data();
    void nhapPhieu();
    void dauCuoiLuoi_data();
    void dauCuoiLuoi();
};

void tst_banphim::initTestCase()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("cvdv.bp"), {QStringLiteral("001")}, QStringLiteral("Lê Cố Vấn")));
    QVERIFY(Common::napThamSo());
    Common::thamSo.vat.set(10.0);
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN) VALUES ('KH900101', 'Nhà xe Bắc Nam')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_NHOM_DANH_MUC (NHOMDMPTID, TEN_NHOM_DM, IS_VTDS, IS_VTPT) "
                                "VALUES ('NHO.1', 'Phụ tùng', 0, 1)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DVTID, DON_GIA_BAN, DON_GIA_DL, "
                                "NHOMDMPTID) VALUES ('PT-LOC-02', 'Lọc nhiên liệu', 'Cái', 'CAI', 100000, 80000, 'NHO.1')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) VALUES ('PT-LOC-02', ?, 7, 'K2-03')"),
                 {Common::thamSo.khoHienTai.get()}));
}

enum LoaiPhieu { SuaChua, BaoGia, BanVT };

void tst_banphim::nhapPhieu_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<QString>("oKhach");      // where Ctrl+F finds the customer
    QTest::addColumn<QString>("oYeuCau");
    QTest::addColumn<QString>("luoi");
    QTest::addColumn<int>("cotVtpt");
    QTest::addColumn<int>("cotSoLuong");
    QTest::addColumn<QStringList>("chuoi");   // the whole chain, first field to the save button
    QTest::addColumn<QString>("bang");        // header table, its key, its line table
    QTest::addColumn<QString>("khoa");
    QTest::addColumn<QString>("bangDong");

    const QStringList khach = {QStringLiteral("lineEditTenKh"), QStringLiteral("lineEditDiaChiKh"),
                               QStringLiteral("lineEditDienThoaKh"), QStringLiteral("lineEditFaxKh"),
                               QStringLiteral("lineEditMstKh"), QStringLiteral("lineEditTenNLH"),
                               QStringLiteral("lineEditDienThoaiNLH")};
    const QString tab = QStringLiteral("qt_tabwidget_tabbar");
    QTest::newRow("phieu sua chua")
        << int(SuaChua) << QStringLiteral("lineEditTenKh") << QStringLiteral("textEditYeuCauKH")
        << QStringLiteral("tableViewVTPTGC") << 2 << 5
        << (khach + QStringList{QStringLiteral("lineEditSoPhieu"), QStringLiteral("comboBoxLoaiCv"),
                                QStringLiteral("lineEditTenCoVan"), QStringLiteral("lineEditDienThoaiCoVan"),
                                QStringLiteral("dateTimeEditNhan"), QStringLiteral("lineEditHoanTat"),
                                QStringLiteral("textEditYeuCauKH"), tab, QStringLiteral("tableViewVTPTGC"),
                                QStringLiteral("toolButtonInsert"), QStringLiteral("checkBoxCoChihoaHong"),
                                QStringLiteral("doubleSpinBoxHoaHong"), QStringLiteral("pushButtonXem"),
                                QStringLiteral("pushButtonUpdate")})
        << QStringLiteral("PHIEU_SUA_CHUA") << QStringLiteral("PHIEUSUACHUAID") << QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC");
    QTest::newRow("bao gia")
        << int(BaoGia) << QStringLiteral("lineEditMaKh") << QStringLiteral("textEditYeuCauKH")
        << QStringLiteral("tableViewVTPTGC") << 2 << 5
        << (QStringList{QStringLiteral("lineEditSoPhieu"), QStringLiteral("lineEditMaKh")} + khach
            + QStringList{QStringLiteral("lineEditTenCoVan"), QStringLiteral("lineEditDienThoaiCoVan"),
                          QStringLiteral("comboBoxLoaiCv"), QStringLiteral("dateEditNgayBG"),
                          QStringLiteral("textEditYeuCauKH"), tab, QStringLiteral("toolButtonInsert"),
                          QStringLiteral("tableViewVTPTGC"), QStringLiteral("checkBoxCoChihoaHong"),
                          QStringLiteral("checkBoxCoinMaVTPT"), QStringLiteral("doubleSpinBoxHoaHong"),
                          QStringLiteral("pushButton_3"), QStringLiteral("pushButtonChuyenhToPhieuSC"),
                          QStringLiteral("pushButtonUpdate")})
        << QStringLiteral("PHIEU_BAO_GIA") << QStringLiteral("PHIEUBAOGIAID") << QStringLiteral("PHIEU_BAO_GIA_VTPT_GC");
    QTest::newRow("ban vtpt")
        << int(BanVT) << QStringLiteral("lineEditMaKh") << QStringLiteral("textEditYcKh")
        << QStringLiteral("tableViewVTPTGC") << 1 << 4
        << (QStringList{QStringLiteral("lineEditSoPhieu"), QStringLiteral("lineEditTenCoVan"),
                        QStringLiteral("lineEditDienThoaiCoVan"), QStringLiteral("lineEditMaKh")}
            + khach
            + QStringList{QStringLiteral("textEditYcKh"), tab, QStringLiteral("toolButtonInsert"),
                          QStringLiteral("doubleSpinBoxTongTienVtpt"), QStringLiteral("tableViewVTPTGC"),
                          QStringLiteral("checkBoxCoChihoaHong"), QStringLiteral("doubleSpinBoxHoaHong"),
                          QStringLiteral("doubleSpinBoxTong"), QStringLiteral("pushButtonUpdate")})
        << QStringLiteral("PHIEU_BAN_VT") << QStringLiteral("PHIEUBANVTID") << QStringLiteral("PHIEU_BAN_VT_CHI_TIET");
}

// A new document typed from the keyboard alone: the customer found and picked by Enter, the
// request typed, a part line added by Ctrl+I with its part picked by Space in the finder, its
// quantity typed, then Tab to the save button and Space. Shift+Tab walks the same chain back.
void tst_banphim::nhapPhieu()
{
    QFETCH(int, loai);
    QFETCH(QString, oKhach);
    QFETCH(QString, oYeuCau);
    QFETCH(QString, luoi);
    QFETCH(int, cotVtpt);
    QFETCH(int, cotSoLuong);
    QFETCH(QStringList, chuoi);
    QFETCH(QString, bang);
    QFETCH(QString, khoa);
    QFETCH(QString, bangDong);

    std::unique_ptr<QDialog> d;
    if (loai == SuaChua)
        d.reset(new DV_PhieuSC(QString(), nullptr));
    else if (loai == BaoGia)
        d.reset(new DV_BaoGia(QString(), nullptr));
    else
        d.reset(new DV_PhieuBanVT(QString(), nullptr));
    d->show();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    QTRY_COMPARE(tenTieuDiem(), chuoi.first());

    QStringList di = diToi(oKhach);
    escVaEnter(d.get());
    timVoiPhim(QStringLiteral("KH900101"), Qt::Key_Return, false);
    QCOMPARE(tim<QLineEdit>(d.get(), QStringLiteral("lineEditTenKh"))->text(), QStringLiteral("Nhà xe Bắc Nam"));

    di += diToi(oYeuCau).mid(1);
    QTest::keyClicks(tieuDiem(), QStringLiteral("Thay loc dau"));
    di += diToi(luoi).mid(1);
    escVaEnter(d.get());
    phim(Qt::Key_I, Qt::ControlModifier);
    QTableView *v = bangTieuDiem();
    QVERIFY(v);
    QCOMPARE(v->model()->rowCount(), 1);
    QVERIFY(denCot(cotVtpt));
    timVoiPhim(QStringLiteral("LOC-02"), Qt::Key_Space, true);
    QCOMPARE(v->model()->index(0, cotVtpt).data().toString(), QStringLiteral("PT-LOC-02"));
    QVERIFY(denCot(cotSoLuong));
    phim(Qt::Key_F2);
    phim(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tieuDiem(), QStringLiteral("2"));
    di += diToi(QStringLiteral("pushButtonUpdate")).mid(1);
    QCOMPARE(di, chuoi);

    QStringList nguoc = chuoi;
    std::reverse(nguoc.begin(), nguoc.end());
    QCOMPARE(diToi(chuoi.first(), false), nguoc);
    QCOMPARE(diToi(QStringLiteral("pushButtonUpdate")), chuoi);

    DialogResponder r;
    phim(Qt::Key_Space);
    auto *soPhieu = tim<QLineEdit>(d.get(), QStringLiteral("lineEditSoPhieu"));
    QTRY_VERIFY(!soPhieu->text().isEmpty());
    const QString so = soPhieu->text();
    // The parts sale saves without a word.
    if (loai != BanVT) {
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().text, QStringLiteral("Đã thêm phiếu ") + so);
    } else {
        QVERIFY(r.seen.isEmpty());
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', KHID, TEN_KH, YEU_CAU_KH) FROM %1 WHERE SOPHIEUID = ?").arg(bang),
                    {so}).toString(),
             QStringLiteral("KH900101|Nhà xe Bắc Nam|Thay loc dau"));
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', l.VTPTID, l.SL_YEU_CAU)) FROM %2 l "
                                   "JOIN %1 p ON p.%3 = l.%3 WHERE p.SOPHIEUID = ?").arg(bang, bangDong, khoa),
                    {so}).toString(),
             QStringLiteral("PT-LOC-02|2"));
}

void tst_banphim::dauCuoiLuoi_data()
{
    QTest::addColumn<int>("hang");
    QTest::addColumn<int>("cot");
    QTest::addColumn<bool>("sua");     // the cell's editor open, "x" typed into it
    QTest::addColumn<bool>("toi");     // Tab, else Shift+Tab
    QTest::addColumn<QString>("den");  // the focus after: a field, or the grid at that cell
    QTest::addColumn<QString>("o");

    // Three rows of three columns, the last hidden: the last cell shown is (2, 1).
    QTest::newRow("o cuoi") << 2 << 1 << false << true << "sau" << "";
    QTest::newRow("o cuoi dang sua") << 2 << 1 << true << true << "sau" << "";
    QTest::newRow("o dau lui") << 0 << 0 << false << false << "truoc" << "";
    QTest::newRow("o dau dang sua lui") << 0 << 0 << true << false << "truoc" << "";
    QTest::newRow("giua hang") << 0 << 1 << false << true << "luoi" << "1,0";
    QTest::newRow("giua dang sua") << 1 << 1 << true << true << "luoi" << "2,0";
    QTest::newRow("giua lui") << 1 << 0 << false << false << "luoi" << "0,1";
}

// Tab leaves a grid at its last shown cell and Shift+Tab at its first, an open editor's text
// kept; elsewhere they move between cells.
void tst_banphim::dauCuoiLuoi()
{
    QFETCH(int, hang);
    QFETCH(int, cot);
    QFETCH(bool, sua);
    QFETCH(bool, toi);
    QFETCH(QString, den);
    QFETCH(QString, o);

    QDialog d;
    auto *l = new QVBoxLayout(&d);
    auto *truoc = new QLineEdit;
    auto *sau = new QLineEdit;
    auto *v = new QTableView;
    truoc->setObjectName(QStringLiteral("truoc"));
    sau->setObjectName(QStringLiteral("sau"));
    v->setObjectName(QStringLiteral("luoi"));
    QStandardItemModel m(3, 3);
    v->setModel(&m);
    v->hideColumn(2);
    for (QWidget *w : {static_cast<QWidget *>(truoc), static_cast<QWidget *>(v), static_cast<QWidget *>(sau)})
        l->addWidget(w);
    ChuoiTab::datChoPhieu(&d);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    v->setFocus();
    v->setCurrentIndex(m.index(hang, cot));
    QTRY_COMPARE(tieuDiem(), v);
    if (sua) {
        phim(Qt::Key_F2);
        QTRY_VERIFY(tieuDiem() != v);
        QTest::keyClicks(tieuDiem(), QStringLiteral("x"));
    }
    phim(toi ? Qt::Key_Tab : Qt::Key_Backtab, toi ? Qt::NoModifier : Qt::ShiftModifier);
    QTRY_COMPARE(tenTieuDiem(), den);
    if (!o.isEmpty() && den == QLatin1String("luoi"))
        QCOMPARE(QStringLiteral("%1,%2").arg(v->currentIndex().row()).arg(v->currentIndex().column()), o);
    if (sua)
        QCOMPARE(m.index(hang, cot).data().toString(), QStringLiteral("x"));
}

QELVO_TEST_MAIN(tst_banphim)
#include "tst_banphim.moc"
