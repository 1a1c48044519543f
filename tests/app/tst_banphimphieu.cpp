/*
 * Checks that forms can be worked by keyboard alone, by opening each one, sending real key events
 * and comparing where the focus lands with an expected list of names. The one-time setup prepares
 * the database, the login, the parameters and a shared quotation, and the row tables then supply
 * factories that build a fresh form for each run. One test walks the whole Tab ring in both
 * directions, one goes inside a tool box page, and one picks rows with Enter. Focus carries over
 * from one key press to the next, so the steps within a test depend on their order.
 */
#include "testsupport.h"

#include "bangbaogia.h"
#include "caidatcsdl.h"
#include "common.h"
#include "dialognghiviec.h"
#include "dialognhanvien.h"
#include "dialogquyetdinhnhansu.h"
#include "dialogthemchitieu.h"
#include "dv_chonphieudenghitt.h"
#include "formquyen.h"
#include "kd_chonchitietxe.h"
#include "kd_formbaogia.h"
#include "kd_formhopdong.h"
#include "kd_hddngb.h"
#include "kd_quydinhquycach.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <memory>

using namespace TestSupport;

// The sales and HR documents and the pickers that are not finders, driven by keys alone over
// the demo's documents.
namespace {

using TaoForm = std::function<QWidget *()>;

// The stops a Tab may land on now: shown, enabled, taking Tab, named as the chain names them.
QStringList diemDung(QWidget *form)
{
    // Follows the widget tree, not the Tab order, so callers must sort before comparing. Fields on
    // a closed tool box page are left out because they are not visible to the form.
    QStringList ds;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        // A widget with a focus proxy hands its focus on, as the line edit inside a spin box does,
        // so counting it would list one stop twice. The window test drops children that live in a
        // window of their own, such as a combo box's popup.
        if (!w->isVisibleTo(form) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()
            || w->window() != form)
            continue;
        bool trong = false;   // a cell editor or a view's own part
        // The climb starts at the parent, so a table itself still counts as a stop while anything
        // nested inside it does not.
        for (QWidget *c = w->parentWidget(); c && c != form; c = c->parentWidget())
            trong = trong || qobject_cast<QAbstractItemView *>(c);
        if (!trong)
            ds << tenTrongChuoi(w);
    }
    return ds;
}

// The multi-line boxes of a form that hold a tab character.
QStringList coKyTuTab(QWidget *form)
{
    // QTextEdit and QPlainTextEdit are unrelated classes, so one search cannot find both. The
    // result is meant for a before-and-after comparison, since loaded text may already hold a tab.
    QStringList ds;
    for (QTextEdit *t : form->findChildren<QTextEdit *>())
        if (t->toPlainText().contains(QLatin1Char('\t')))
            ds << t->objectName();
    for (QPlainTextEdit *t : form->findChildren<QPlainTextEdit *>())
        if (t->toPlainText().contains(QLatin1Char('\t')))
            ds << t->objectName();
    return ds;
}

// Opens a form without blocking and waits until its window is active, because focus and key
// handling depend on that. On a timeout the form is destroyed and null comes back, so callers must
// check the result before using it. The caller owns the form, which goes away when the test ends
// or fails early.
std::unique_ptr<QWidget> moForm(const TaoForm &tao)
{
    std::unique_ptr<QWidget> f(tao());
    f->show();
    if (!QTest::qWaitForWindowActive(f.get()))
        return nullptr;
    return f;
}

// Takes the lowest employee id so that each run opens the same record. The factories call it when
// a form is built, not when the rows are listed.
QString nhanVienDau() { return giaTri(QStringLiteral("SELECT MIN(NHANVIENID) FROM NHAN_VIEN")).toString(); }

} // namespace

// Lets a factory be stored in a test data column and read back with QFETCH. It has to stand
// outside any namespace.
Q_DECLARE_METATYPE(TaoForm)

class tst_banphimphieu : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase before the other slots and calls each _data slot before the test
    // that shares its name, so the rows may rely on what the setup made.
    void initTestCase();
    void chuoiTab_data();
    void chuoiTab();
    void trangHopCongCu();
    void chonBangEnter_data();
    void chonBangEnter();

private:
    // Owned here, not by a row, because the vehicle picker's factory keeps a plain pointer to it
    // and the form is built later, inside the test.
    std::unique_ptr<BangBaoGia> m_baoGia;
};

void tst_banphimphieu::initTestCase()
{
    // The order matters: the tables must exist before the login and the parameters are read, and
    // the quotation is built last, on top of all three. A failure here stops the tests from
    // running.
    CaiDatCsdl c(QSqlDatabase::database());
    QVERIFY2(c.apDung(CaiDatCsdl::thuMucMacDinh(), true), qPrintable(c.loi()));
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("kd.bp"), {QStringLiteral("001"), QStringLiteral("002")},
                             QStringLiteral("Lê Bán Hàng")));
    QVERIFY(Common::napThamSo());
    m_baoGia.reset(new BangBaoGia(QStringLiteral("BG000002")));
}

void tst_banphimphieu::chuoiTab_data()
{
    // Each list starts and ends with the same name, which is how a full round is written down.
    // TOOLBOX1, TOOLBOX2 and so on are placeholders that the test swaps for page captions. Adding,
    // removing or reordering a Tab stop on one of these forms means changing its row here. The
    // explicit TaoForm around each lambda is needed because the value must have exactly the
    // column's type.
    QTest::addColumn<TaoForm>("tao");
    QTest::addColumn<QStringList>("chuoi");   // from the focus on opening round to it again

    // Listed in the order Tab reaches them, which does not follow the numbers in their names.
    const QStringList nutHopDong = {QStringLiteral("pushButton_7"), QStringLiteral("pushButton_6"),
                                    QStringLiteral("pushButton_8"), QStringLiteral("pushButton_3"),
                                    QStringLiteral("pushButton_insertUpdater"), QStringLiteral("pushButtonInHD"),
                                    QStringLiteral("pushButton")};
    // The first tool box page is open, so its spin boxes and note box come between TOOLBOX1 and
    // TOOLBOX2. The closed pages add just their buttons.
    QTest::newRow("hop dong") << TaoForm([] { return new KD_FormHopDong(QStringLiteral("HD000001")); })
                              << QStringList{QStringLiteral("dateEditNgayTaoHD"), QStringLiteral("dateEditKyHD"),
                                             QStringLiteral("toolButtonMoRong"), QStringLiteral("comboBoxNguoiDaiDien"),
                                             QStringLiteral("lineEditSoGiayUyQuyen"), QStringLiteral("TOOLBOX1"),
                                             QStringLiteral("doubleSpinBoxd1"), QStringLiteral("doubleSpinBoxd2"),
                                             QStringLiteral("doubleSpinBoxd3"), QStringLiteral("textEdit"),
                                             QStringLiteral("TOOLBOX2"), QStringLiteral("TOOLBOX3")}
                                     + nutHopDong + QStringList{QStringLiteral("dateEditNgayTaoHD")};
    QTest::newRow("bao gia") << TaoForm([] { return new kd_FormBaogia(QStringLiteral("BG000002")); })
                             << QStringList{QStringLiteral("lineEditTenKhachHang"), QStringLiteral("lineEditDiaChi"),
                                            QStringLiteral("lineEditDienThoai"), QStringLiteral("lineEditFax"),
                                            QStringLiteral("lineEditTenNLH"), QStringLiteral("lineEditDienThoaiNLH"),
                                            QStringLiteral("lineEditEMail"), QStringLiteral("lineEditSoBaoGia"),
                                            QStringLiteral("dateEditNgayBaoGia"), QStringLiteral("dateEditNgayHieuLuc"),
                                            QStringLiteral("lineEditthoiGianGiaoXedikien"), QStringLiteral("toolButton"),
                                            QStringLiteral("tableViewChiTietHang"), QStringLiteral("tableViewPhuKien"),
                                            QStringLiteral("toolButtonBangBaoGiaKemChiTIetPhuKien"),
                                            QStringLiteral("textEdit"), QStringLiteral("pushButtonChuyenThanhHopDong"),
                                            QStringLiteral("pushButton_capNhat"), QStringLiteral("pushButton_In"),
                                            QStringLiteral("pushButtonThoat"), QStringLiteral("lineEditTenKhachHang")};
    // The record is looked up inside the lambda, when the form is built. TOOLBOX2 to TOOLBOX4
    // follow one another directly because their pages are closed; trangHopCongCu covers the fourth
    // page opened.
    QTest::newRow("de nghi gia ban")
        << TaoForm([] { return new KD_HDDNGB(giaTri(QStringLiteral("SELECT MIN(DENGHIGIABANID) FROM HD_DNGB")).toString()); })
        << QStringList{QStringLiteral("lineEditTenKhachHang"), QStringLiteral("lineEditDiaChi"),
                       QStringLiteral("lineEditDienThoai"), QStringLiteral("lineEditFax"),
                       QStringLiteral("lineEditEMail"), QStringLiteral("lineEditTenNguoiDaiDien"),
                       QStringLiteral("lineEditChucVuNguoiDaiDien"), QStringLiteral("comboBox"),
                       QStringLiteral("comboBoxTenNganHang"), QStringLiteral("comboBoxNguon"),
                       QStringLiteral("lineEditSoHD"), QStringLiteral("dateEditNgayHieuLuc"),
                       QStringLiteral("TOOLBOX1"), QStringLiteral("lineEditthoiGianGiaoXedikien"),
                       QStringLiteral("lineEditDiaChiGiaoXe"), QStringLiteral("toolButton"),
                       QStringLiteral("tableViewChiTietHang"), QStringLiteral("TOOLBOX2"), QStringLiteral("TOOLBOX3"),
                       QStringLiteral("TOOLBOX4"), QStringLiteral("pushButton_capNhat"), QStringLiteral("pushButton_In"),
                       QStringLiteral("pushButtonThoat"), QStringLiteral("lineEditTenKhachHang")};
    // A local copy of the pointer lets the lambda capture it without capturing the test object.
    BangBaoGia *bg = m_baoGia.get();
    QTest::newRow("chon xe") << TaoForm([bg] { return new kd_chonchitietxe(bg); })
                             << QStringList{QStringLiteral("checkBoxBoGoiY"), QStringLiteral("comboBoxLoaiXe"),
                                            QStringLiteral("comboBoxMauSon"), QStringLiteral("comboBoxModel"),
                                            QStringLiteral("spinBoxNamSanXuatXe"), QStringLiteral("soChoNgoidoubleSpinBox_2"),
                                            QStringLiteral("soLuongSpinbox"), QStringLiteral("donGiadoubleSpinBox"),
                                            QStringLiteral("comboBoxLoaiThung"), QStringLiteral("comboBoxMauThung"),
                                            QStringLiteral("pushButtonLoaddulieu"), QStringLiteral("pushButton"),
                                            QStringLiteral("tableViewChiTietMauDongThung"), QStringLiteral("pushButton_them"),
                                            QStringLiteral("checkBoxBoGoiY")};
    QTest::newRow("nghi viec") << TaoForm([] { return new DialogNghiviec(nhanVienDau()); })
                               << QStringList{QStringLiteral("dateEditNgayBatDauNghi"), QStringLiteral("plainTextEditlyDo"),
                                              QStringLiteral("lineEditGhiChu"), QStringLiteral("OK"),
                                              QStringLiteral("Cancel"), QStringLiteral("dateEditNgayBatDauNghi")};
    QTest::newRow("quyet dinh") << TaoForm([] { return new DialogQuyetDinhNhanSu(nhanVienDau()); })
                                << QStringList{QStringLiteral("lineEditQDSo"), QStringLiteral("comboBoxHinhThuc"),
                                               QStringLiteral("dateEditNgayVoHL"), QStringLiteral("textEditNoiDung"),
                                               QStringLiteral("checkBoxNghiViec"), QStringLiteral("pushButton"),
                                               QStringLiteral("lineEditQDSo")};
    QTest::newRow("ho so nhan vien")
        << TaoForm([] { return new DialogNhanVien(nhanVienDau()); })
        << QStringList{QStringLiteral("lineEditHoTen"), QStringLiteral("checkBoxGioiTinh"), QStringLiteral("lineEditNgaySinh"),
                       QStringLiteral("lineEditNoiO"), QStringLiteral("comboBoxDiaChiNVTP"), QStringLiteral("comboBoxDiaChiNVQH"),
                       QStringLiteral("lineEditNguyenQuan"), QStringLiteral("lineEditDanToc"), QStringLiteral("lineEditTonGiao"),
                       QStringLiteral("lineEditDienThoai"), QStringLiteral("lineEditCMNDSo"), QStringLiteral("dateEditCMNDNgayCap"),
                       QStringLiteral("lineEditCMNDNoiCap"), QStringLiteral("lineEditNganh"),
                       QStringLiteral("lineEditTrinhDoChuyenMon"), QStringLiteral("textEditKinhNghiem"),
                       QStringLiteral("textEditGhiChu"), QStringLiteral("comboBoxKhuVuc"), QStringLiteral("toolButton"),
                       QStringLiteral("toolButton_3"), QStringLiteral("tableViewQuyetDinh"), QStringLiteral("pushButtonThemQD"),
                       QStringLiteral("toolButton_4"), QStringLiteral("tableViewHopDong"),
                       QStringLiteral("pushButtonTaoHopDongM"), QStringLiteral("toolButton_2"),
                       QStringLiteral("pushButtonTaoHS"), QStringLiteral("lineEditHoTen")};
    QTest::newRow("chi tieu") << TaoForm([] { return new DialogThemChiTieu; })
                              << QStringList{QStringLiteral("comboBox"), QStringLiteral("spinBox"), QStringLiteral("checkBox"),
                                             QStringLiteral("textEdit"), QStringLiteral("dateEdit"), QStringLiteral("OK"),
                                             QStringLiteral("Cancel"), QStringLiteral("comboBox")};
}

// From the focus on opening, Tab goes round every field, note box, grid and button in reading
// order, once each, and comes back; Shift+Tab goes round the other way. A note box is left by
// Tab with nothing typed into it.
void tst_banphimphieu::chuoiTab()
{
    QFETCH(TaoForm, tao);
    QFETCH(QStringList, chuoi);
    std::unique_ptr<QWidget> f = moForm(tao);
    QVERIFY(f);
    // Focus can arrive a little after activation, and the walk needs a starting widget.
    QTRY_VERIFY(QApplication::focusWidget());
    // The tool boxes' page buttons by their captions.
    QStringList trang;
    // The page buttons all share one object name, so the caption is what tells them apart.
    for (QWidget *w : f->findChildren<QWidget *>())
        if (w->objectName() == QLatin1String("qt_toolbox_toolboxbutton"))
            trang << tenTrongChuoi(w);
    // The digit after the seven letters counts from one: TOOLBOX2 gives 2, less 1 is index 1, the
    // second caption. A number with no such page gives an empty string, so the comparison below
    // fails instead of reading out of range.
    for (QString &t : chuoi)
        if (t.startsWith(QLatin1String("TOOLBOX")))
            t = trang.value(t.midRef(7).toInt() - 1);

    // Must be taken before the first Tab is pressed, so that boxes whose text already holds a tab
    // are not blamed on the walk.
    const QStringList truoc = coKyTuTab(f.get());
    const QStringList di = vongTab();
    QCOMPARE(di, chuoi);
    // The starting stop appears at both ends of the walk, so the first entry is dropped: A, B, C,
    // A becomes B, C, A, and sorted it must equal the form's stops. This catches a stop that is
    // missing from both the ring and the expected list, which the comparison above cannot see.
    QStringList moi = diemDung(f.get()), daDi = di.mid(1);
    std::sort(moi.begin(), moi.end());
    std::sort(daDi.begin(), daDi.end());
    QCOMPARE(daDi, moi);
    // The first walk ended where it began, so this one starts from the same widget. Backwards it
    // gives A, C, B, A, which reversed is A, B, C, A, the expected list again.
    QStringList nguoc = vongTab(false);
    std::reverse(nguoc.begin(), nguoc.end());
    QCOMPARE(nguoc, chuoi);
    QCOMPARE(coKyTuTab(f.get()), truoc);
    QVERIFY(f->isVisible());
}

// The proposal's pages: Space on a page's button opens it, Tab then goes through its note
// boxes in order and on to the next page's button, and back by Shift+Tab.
void tst_banphimphieu::trangHopCongCu()
{
    std::unique_ptr<QWidget> f = moForm([] {
        return new KD_HDDNGB(giaTri(QStringLiteral("SELECT MIN(DENGHIGIABANID) FROM HD_DNGB")).toString());
    });
    QVERIFY(f);
    QTRY_VERIFY(QApplication::focusWidget());
    const QString trang4 = QStringLiteral("IV. Thông tin khác");
    // The button is reached by its caption, the name under which page buttons appear in the chain.
    QCOMPARE(diToi(trang4).last(), trang4);
    // Space goes to whichever widget has focus, so the walk just above must have ended on the page
    // button. Focus is still there afterwards, which is why the next walk begins with the caption.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    auto *dangKy = tim<QTextEdit>(f.get(), QStringLiteral("textEditDangKyThongTin"));
    QTRY_VERIFY(dangKy->isVisible());
    const QStringList di = diToi(QStringLiteral("pushButton_capNhat"));
    QCOMPARE(di, (QStringList{trang4, QStringLiteral("textEditDangKyThongTin"), QStringLiteral("textEditTiepXucTrucTiep"),
                              QStringLiteral("textEditThongTinDoiThu"), QStringLiteral("pushButton_capNhat")}));
    // Five stops are the bottom button, the three note boxes and the page button. This also puts
    // the focus back on the page button, from where the next Tab enters the first box.
    QCOMPARE(diToi(trang4, false).size(), 5);
    // Typed into, the box keeps the text and still hands Tab on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(tenTieuDiem(), QStringLiteral("textEditDangKyThongTin"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Goi lai thu hai"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(tenTieuDiem(), QStringLiteral("textEditTiepXucTrucTiep"));
    // A tab typed into the box would come after the text and make this fail. Checking just the
    // ending allows for text that was there before.
    QVERIFY2(dangKy->toPlainText().endsWith(QStringLiteral("Goi lai thu hai")), qPrintable(dangKy->toPlainText()));
}

void tst_banphimphieu::chonBangEnter_data()
{
    // Each row needs a list that already has something in it when the form opens, and a second
    // view whose row count grows after a pick.
    QTest::addColumn<TaoForm>("tao");
    QTest::addColumn<QString>("danhSach");   // the list picked from
    QTest::addColumn<QString>("ketQua");     // the view the pick adds rows to
    QTest::newRow("quy cach thung")
        << TaoForm([] {
               // The form is opened on this component, so it is inserted just before the form is
               // built. IGNORE lets the insert pass when the id is already there.
               chay(QStringLiteral("INSERT IGNORE INTO CHI_TIET_THUNG (CHITIETTHUNGID, TEN) VALUES ('CT-BP', 'Sàn thùng')"));
               return new KD_QuyDinhQuyCach(QStringLiteral("CT-BP"));
           })
        << "listViewQuyCach" << "tableViewChon";
    QTest::newRow("phieu de nghi") << TaoForm([] { return new DV_ChonPhieuDeNghiTT; }) << "tableViewDsPhieu"
                                   << "tableViewDsVtptTrongPhieu";
    QTest::newRow("phong ban cham cong") << TaoForm([] { return new FormQuyen; }) << "listViewPhongBanCC"
                                         << "listViewChamCongCC_CQ";
}

// A picker list that is not a finder: Tab into it, Down to a row, Enter picks it as a
// double-click does, and the dialog stays open.
void tst_banphimphieu::chonBangEnter()
{
    QFETCH(TaoForm, tao);
    QFETCH(QString, danhSach);
    QFETCH(QString, ketQua);
    // Created before the form so that it is in place for the whole test; the last check requires
    // that it has recorded nothing.
    DialogResponder r;
    std::unique_ptr<QWidget> f = moForm(tao);
    QVERIFY(f);
    QTRY_VERIFY(QApplication::focusWidget());
    auto *ds = tim<QAbstractItemView>(f.get(), danhSach);
    auto *kq = tim<QAbstractItemView>(f.get(), ketQua);
    // With an empty list Enter would have nothing to pick, so the test stops here with a clear
    // cause.
    QVERIFY(ds->model()->rowCount() > 0);
    // The target view may have no model until something is picked, and that counts as zero rows.
    const int truoc = kq->model() ? kq->model()->rowCount() : 0;
    QCOMPARE(diToi(danhSach).last(), danhSach);
    // Home gives the view a current item for Return to act on. In a list it goes to the first row,
    // in a table to the first column of the current row.
    QTest::keyClick(ds, Qt::Key_Home);
    QVERIFY(ds->currentIndex().isValid());
    QTest::keyClick(ds, Qt::Key_Return);
    // The model is fetched anew on each try because the pick may set or replace it. The test is
    // for more rows, not for exactly one more, since a single pick may add several.
    QTRY_VERIFY(kq->model() && kq->model()->rowCount() > truoc);
    // Return in a dialog can also press its default button, so a form still open shows that the
    // key went to the list alone. Focus staying on the list allows another pick straight away.
    QVERIFY(f->isVisible());
    QCOMPARE(QApplication::focusWidget(), ds);
    QVERIFY(r.seen.isEmpty());
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included at the end, after the class, or the program will not link.
QELVO_TEST_MAIN(tst_banphimphieu)
#include "tst_banphimphieu.moc"
