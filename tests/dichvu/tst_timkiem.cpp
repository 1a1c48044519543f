/*
 * Runs the search dialogs, the record classes and the table cell delegates against a real test
 * database and checks what they show, emit and store. initTestCase fills the tables once, and the
 * tests then share those rows without resetting them, so a row added by one test is seen by the
 * ones after it. Forms are driven as a user would drive them, by finding widgets by object name,
 * typing, clicking and pressing keys. Results are read from the form's model, from signal spies,
 * or straight from the database with a separate query.
 */
#include "testsupport.h"

#include "checkboxdelegate.h"
#include "chonxesc.h"
#include "comboboxchomasc.h"
#include "comboboxdelegate.h"
#include "common.h"
#include "khachhangchitiet.h"
#include "nhomvtpt.h"
#include "richtextdelegate.h"
#include "timkhachhang.h"
#include "timnhacungcap.h"
#include "timvtpt.h"
#include "vtpt.h"
#include "xesc.h"

#include <QComboBox>
#include <QCompleter>
#include <QStringListModel>
#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>

using namespace TestSupport;

namespace {

// The quotes are part of the name. KH800001 has this name and KH800002 has the same words without
// quotes, so a search for the quoted words must tell the two apart.
const QString TEN_NHAY = QStringLiteral("Công ty 'Sao Mai' Cần Thơ");

// Adds one customer through bound values, so a name with quotes goes in unchanged. An empty tax
// code is stored as NULL, not as an empty string. A failed QVERIFY in here marks the running test
// as failed but returns from this helper alone; the caller goes on.
void taoKhachHang(const QString &khid, const QString &ten, const QString &mst = QString())
{
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, MST, DIEN_THOAI, DIA_CHI_CHI_TIET) "
                                "VALUES (?, ?, ?, '0292 3810 001', 'Ninh Kiều, Cần Thơ')"),
                 {khid, ten, mst.isEmpty() ? QVariant() : QVariant(mst)}));
}

// Adds one catalogue row, then a stock row for each warehouse in kho. The stock value agrees with
// the price: 5 pieces at 150000 make 750000, the total vtpt_loadTheoKho expects. An empty kho
// leaves a good that is in the catalogue but has no stock row.
void taoVtpt(const QString &ma, const QString &nhom, const QStringList &kho)
{
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, NHOMDMPTID, TEN_VTPT, TEN_DVT, DON_GIA_BAN) "
                                "VALUES (?, ?, ?, 'Cái', 150000)"),
                 {ma, nhom, QStringLiteral("Phụ tùng ") + ma}));
    for (const QString &k : kho)
        QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO, TONG_TIEN) "
                                    "VALUES (?, ?, 5, 'Kệ A1', 750000)"),
                     {ma, k}));
}

// Collects the first column, which holds the code in the models tested here, and sorts it, so a
// comparison does not depend on the order of the query. Expected lists must be written in sorted
// order too. Duplicates are kept, so a join that repeats a row makes the comparison fail.
QStringList cotDau(QAbstractItemModel *m)
{
    QStringList ds;
    for (int r = 0; r < m->rowCount(); ++r)
        ds << m->index(r, 0).data().toString();
    ds.sort();
    return ds;
}

void nhapDup(QTableView *v, int row, int column)
{
    // visualRect gives viewport coordinates, so the clicks have to go to the viewport and not to
    // the view itself.
    const QRect o = v->visualRect(v->model()->index(row, column));
    // A view answers a double click only on the cell it saw pressed first.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, o.center());
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, o.center());
}

// Opens the view's editor on the cell and returns it.
template <class W>
W *moEditor(QTableView *v, const QModelIndex &idx)
{
    v->setCurrentIndex(idx);
    v->edit(idx);
    // While an editor is open on a cell, indexWidget returns it. The result is null if no editor
    // opened or if it is not a W, so callers check it before use.
    return qobject_cast<W *>(v->indexWidget(idx));
}

// Commits and closes an open editor with the Return key. Qt's delegate can queue the commit rather
// than do it inside the key press, so the events must be processed before the model is read. The
// view disposes of the editor afterwards, so the pointer must not be used again.
void dongEditor(QWidget *editor)
{
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs the slots in the order declared here, and some counts rely on it.
// timKhachHang_moDau expects 14 customers, before timKhachHang_kyTuLa adds KH800003.
// timKhachHang_chon must come before it too, as "00003" would then match both KH800003 and
// KH900003. chonXeSC counts the vehicle that banGhi_xeVaChiTiet inserts. Put a new test where its
// rows do not disturb these.
class TstTimKiem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void timKhachHang_moDau();
    void timKhachHang_chon();
    void timKhachHang_timNguyenVan();
    void timKhachHang_kyTuLa_data();
    void timKhachHang_kyTuLa();
    void timNhaCungCap_chon();
    void timVtpt_theoLoai_data();
    void timVtpt_theoLoai();
    void vtpt_loadTheoKho();
    void vtpt_viTriVaGia();
    void banGhi_xeVaChiTiet();
    void comboboxChoMaSc();
    void richText_rongThanhNull();
    void combobox_khoaVaKhongKhop();
    void checkBox_chiBaoKhiNha();
    void chonXeSC();
};

// Builds the shared rows. If a check made directly in this function fails, Qt Test skips the other
// tests instead of running them on half the data.
void TstTimKiem::initTestCase()
{
    QVERIFY(Common::napThamSo());
    // The stock rows below and the expected lists of later tests assume that the current warehouse
    // is 1.
    QCOMPARE(Common::thamSo.khoHienTai.get().toString(), QStringLiteral("1"));
    // The number is padded to five digits, so i = 3 gives KH900003 and the tax code 030013. Twelve
    // customers are more than the ten rows the finder shows when it opens.
    for (int i = 1; i <= 12; ++i)
        taoKhachHang(QStringLiteral("KH9%1").arg(i, 5, 10, QLatin1Char('0')),
                     QStringLiteral("Công ty Vận tải số %1").arg(i), QStringLiteral("03001%1").arg(i));
    taoKhachHang(QStringLiteral("KH800001"), TEN_NHAY);
    taoKhachHang(QStringLiteral("KH800002"), QStringLiteral("Công ty Sao Mai Cần Thơ"));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_KH, DIA_CHI, DIEN_THOAI, MST) VALUES "
                                "('NCC000001', 'Công ty Thùng xe Đại Phát', 'Bình Dương', '0274 3822 100', '3701234567'),"
                                "('NCC000002', 'Phụ tùng Minh Khang', 'Hà Nội', '024 3766 2211', '0109876543')")));

    // G-KHAC has NULL in both kind flags, so its goods belong to neither kind and are expected
    // only where no kind is asked for.
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_NHOM_DANH_MUC (NHOMDMPTID, TEN_NHOM_DM, IS_VTDS, IS_VTPT) VALUES "
                                "('G-PT', 'Phụ tùng', FALSE, TRUE), ('G-DS', 'Đồng sơn', TRUE, FALSE), "
                                "('G-KHAC', 'Khác', NULL, NULL)")));
    // The goods cover the stock cases: PT-1 in both warehouses, DS-1 and KHAC-1 in warehouse 1,
    // PT-KHO2 in warehouse 2 alone, and PT-KHONG-TON in none.
    taoVtpt(QStringLiteral("PT-1"), QStringLiteral("G-PT"), {QStringLiteral("1"), QStringLiteral("2")});
    taoVtpt(QStringLiteral("DS-1"), QStringLiteral("G-DS"), {QStringLiteral("1")});
    taoVtpt(QStringLiteral("KHAC-1"), QStringLiteral("G-KHAC"), {QStringLiteral("1")});
    taoVtpt(QStringLiteral("PT-KHO2"), QStringLiteral("G-PT"), {QStringLiteral("2")});
    taoVtpt(QStringLiteral("PT-KHONG-TON"), QStringLiteral("G-PT"), {});
}

// The form opens on 10 of the 14 customers, 12 numbered ones and 2 named Sao Mai; pressing search
// with no text then lists all 14.
void TstTimKiem::timKhachHang_moDau()
{
    TimKhachHang f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Tìm khách hàng"));
    auto *line = tim<QLineEdit>(&f, QStringLiteral("lineEdit"));
    QCOMPARE(line->placeholderText(), QStringLiteral("Tìm mã, tên or mst khách hàng"));
    QCOMPARE(f.queryModel()->rowCount(), 10);
    QCOMPARE(f.queryModel()->columnCount(), 6);
    auto *v = tim<QTableView>(&f, QStringLiteral("tableViewDs"));
    // Titles stay through searches; an empty search has no row limit.
    for (int lan = 0; lan < 2; ++lan) {
        QVERIFY(bam(&f, QStringLiteral("pushButton")));
        QCOMPARE(f.queryModel()->rowCount(), 14);
        QCOMPARE(v->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tên khách hàng"));
        QCOMPARE(v->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("MST"));
    }
    // A phone number is shown as stored, not as a number.
    QCOMPARE(v->model()->index(0, 3).data().toString(), QStringLiteral("0292 3810 001"));
}

void TstTimKiem::timKhachHang_chon()
{
    TimKhachHang f;
    f.show();
    datText(&f, QStringLiteral("lineEdit"), QStringLiteral("00003"));
    QTest::keyClick(tim<QLineEdit>(&f, QStringLiteral("lineEdit")), Qt::Key_Return);
    // The text matches inside the code: "00003" is the end of KH900003 and occurs in no other
    // customer added so far.
    QCOMPARE(cotDau(f.queryModel()), QStringList{QStringLiteral("KH900003")});

    QSignalSpy mot(&f, QOverload<QVariant>::of(&BaseFind::sendData));
    QSignalSpy hai(&f, QOverload<QVariant, QVariant>::of(&BaseFind::sendData));
    auto *v = tim<QTableView>(&f, QStringLiteral("tableViewDs"));
    // The click lands on the name column, yet the code is sent: the value comes from the row's
    // first column, not from the cell that was clicked. By default the dialog stays open, so
    // several rows can be picked in turn.
    nhapDup(v, 0, 1);
    QCOMPARE(mot.count(), 1);
    QCOMPARE(mot.at(0).at(0).toString(), QStringLiteral("KH900003"));
    QCOMPARE(hai.count(), 0);
    QCOMPARE(tim<QLabel>(&f, QStringLiteral("labelStatus"))->text(), QStringLiteral("KH900003 has added!"));
    QVERIFY(f.isVisible());

    // Two values: the one-valued signal first, then both; close on pick accepts.
    QList<int> thuTu;
    // These are connected after the first pick, so thuTu records the second pick alone.
    connect(&f, QOverload<QVariant>::of(&BaseFind::sendData), [&] { thuTu << 1; });
    connect(&f, QOverload<QVariant, QVariant>::of(&BaseFind::sendData), [&] { thuTu << 2; });
    f.setSecondReturnColumn(1);
    f.setReturnTwoValues(true);
    f.setCloseOnPick(true);
    // Column 4 is clicked, but the second value is the name, because setSecondReturnColumn chose
    // column 1.
    nhapDup(v, 0, 4);
    QCOMPARE(thuTu, (QList<int>{1, 2}));
    QCOMPARE(hai.at(0).at(1).toString(), QStringLiteral("Công ty Vận tải số 3"));
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QVERIFY(!f.isVisible());
}

void TstTimKiem::timKhachHang_timNguyenVan()
{
    TimKhachHang f;
    datText(&f, QStringLiteral("lineEdit"), QStringLiteral("'Sao Mai'"));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    // A failed query would also leave the list empty, so the error text is checked before the rows
    // to tell a failure from a search that finds nothing.
    QCOMPARE(f.lastError(), QString());
    QCOMPARE(cotDau(f.queryModel()), QStringList{QStringLiteral("KH800001")});
    // An injection attempt is only text that matches nothing.
    datText(&f, QStringLiteral("lineEdit"), QStringLiteral("x' OR '1'='1"));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QCOMPARE(f.lastError(), QString());
    QCOMPARE(f.queryModel()->rowCount(), 0);
    // % and _ stay LIKE wildcards.
    datText(&f, QStringLiteral("lineEdit"), QStringLiteral("Sao_Mai C"));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    // The underscore stands for the space in "Sao Mai Cần Thơ". KH800001 does not match, since its
    // name has a quote between "Mai" and the space before "Cần".
    QCOMPARE(cotDau(f.queryModel()), QStringList{QStringLiteral("KH800002")});
}

// A backslash is a plain character; text typed decomposed finds the row stored composed.
void TstTimKiem::timKhachHang_kyTuLa_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("thay");
    QTest::newRow("gach nguoc") << QStringLiteral("Yên\\Phố") << QStringList{QStringLiteral("KH800003")};
    // In a LIKE pattern a backslash escapes the character after it. Left as typed at the end of
    // the text, it would turn a wildcard that follows into a plain character, and the row, whose
    // name goes on after the backslash, would not be found.
    QTest::newRow("gach nguoc cuoi") << QStringLiteral("Yên\\") << QStringList{QStringLiteral("KH800003")};
    // Form D splits letters such as ư and ê into a base letter and separate marks. It looks the
    // same on screen but is a different string from the stored one.
    QTest::newRow("tach dau") << QStringLiteral("Hưng Yên").normalized(QString::NormalizationForm_D)
                              << QStringList{QStringLiteral("KH800003")};
    // The number 12 is used because it picks out one customer; "số 1" would also match 10, 11 and
    // 12.
    QTest::newRow("tach dau ten khac") << QStringLiteral("Vận tải số 12").normalized(QString::NormalizationForm_D)
                                       << QStringList{QStringLiteral("KH900012")};
}

void TstTimKiem::timKhachHang_kyTuLa()
{
    QFETCH(QString, text);
    QFETCH(QStringList, thay);
    // This runs once for each data row. IGNORE lets the later runs pass over KH800003, which the
    // first one already added.
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO KHACH_HANG (KHID, TEN) VALUES ('KH800003', ?)"),
                 {QStringLiteral("Đại lý Hưng Yên\\Phố Nối")}));
    TimKhachHang f;
    f.show();
    QVERIFY(datText(&f, QStringLiteral("lineEdit"), text));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QCOMPARE(f.lastError(), QString());
    QCOMPARE(cotDau(f.queryModel()), thay);
}

void TstTimKiem::timNhaCungCap_chon()
{
    TimNhaCungCap f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Tìm nhà cung cấp"));
    QCOMPARE(f.queryModel()->rowCount(), 2);
    datText(&f, QStringLiteral("lineEdit"), QStringLiteral("0109876"));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    // The typed digits begin the tax code 0109876543 of NCC000002 and occur in neither the code
    // nor the tax code of the other supplier.
    QCOMPARE(cotDau(f.queryModel()), QStringList{QStringLiteral("NCC000002")});
    // It speaks of suppliers, not of customers.
    QCOMPARE(f.queryModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Mã NCC"));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEdit"))->placeholderText(),
             QStringLiteral("Tìm mã, tên hoặc mã số thuế nhà cung cấp"));
    QSignalSpy mot(&f, QOverload<QVariant>::of(&BaseFind::sendData));
    // The slot is called directly, so no mouse event or visible window is needed. The index is in
    // column 2, and the code from column 0 is still what is sent.
    f.on_tableViewDs_doubleClicked(f.queryModel()->index(0, 2));
    QCOMPARE(mot.at(0).at(0).toString(), QStringLiteral("NCC000002"));
}

// The parts cases expect a seventh column, the warehouse label, and the others six. PT-KHONG-TON
// is in no list because it has no stock row. In the last case both kinds are asked for; DS-1 has
// no stock in warehouse 2, so the two parts stocked there are expected.
void TstTimKiem::timVtpt_theoLoai_data()
{
    QTest::addColumn<bool>("vtpt");
    QTest::addColumn<bool>("vtds");
    QTest::addColumn<QString>("kho");
    QTest::addColumn<QStringList>("ma");
    QTest::addColumn<int>("soCot");
    QTest::newRow("phụ tùng") << true << false << "1" << QStringList{"PT-1"} << 7;
    QTest::newRow("vật tư đồng sơn") << false << true << "1" << QStringList{"DS-1"} << 6;
    QTest::newRow("tất cả") << false << false << "1" << QStringList{"DS-1", "KHAC-1", "PT-1"} << 6;
    QTest::newRow("phụ tùng, kho 2") << true << true << "2" << QStringList{"PT-1", "PT-KHO2"} << 7;
}

void TstTimKiem::timVtpt_theoLoai()
{
    QFETCH(bool, vtpt);
    QFETCH(bool, vtds);
    QFETCH(QString, kho);
    QFETCH(QStringList, ma);
    QFETCH(int, soCot);
    // Must be set before the form is built, because the constructor already runs the query for the
    // current warehouse.
    Common::thamSo.khoHienTai = kho;
    TimVtpt f(vtpt, vtds, true);
    QCOMPARE(f.windowTitle(), QStringLiteral("Tìm vtpt"));
    QCOMPARE(cotDau(f.queryModel()), ma);
    QCOMPARE(f.queryModel()->columnCount(), soCot);
    // A search keeps both conditions; the warehouse label follows the stock row.
    datText(&f, QStringLiteral("lineEdit"), QStringLiteral("-"));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QCOMPARE(cotDau(f.queryModel()), ma);
    if (soCot == 7)
        QCOMPARE(f.queryModel()->index(0, 6).data().toString(),
                 kho == QLatin1String("1") ? TimVtpt::nhanKhoChinh() : TimVtpt::nhanKhoKhac());
    QCOMPARE(f.queryModel()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Tồn"));
    // Later tests, vtpt_loadTheoKho first, load stock for warehouse 1, so the shared setting is
    // put back.
    Common::thamSo.khoHienTai = QStringLiteral("1");
}

// Loads goods for the current warehouse into one record used again and again, so each step also
// shows what the previous load leaves behind.
void TstTimKiem::vtpt_loadTheoKho()
{
    Vtpt v;
    QVERIFY(v.loadTheoKho(QStringLiteral("PT-1")));
    QCOMPARE(v.TEN_VTPT.get().toString(), QStringLiteral("Phụ tùng PT-1"));
    QCOMPARE(v.getSlTonHT(), 5.0f);
    QCOMPARE(v.getViTriKho(), QStringLiteral("Kệ A1"));
    QCOMPARE(v.getKhoId(), QStringLiteral("1"));
    QCOMPARE(v.getTongTien(), qint64(750000));

    // A code known nowhere is refused, the record left as it was, no stock row made.
    QVERIFY(!v.loadTheoKho(QStringLiteral("PT-KHONG-CO")));
    QCOMPARE(v.thongBaoLoi, QStringLiteral("Không có hàng hóa PT-KHONG-CO"));
    QCOMPARE(v.VTPTID.get().toString(), QStringLiteral("PT-1"));
    QCOMPARE(v.getViTriKho(), QStringLiteral("Kệ A1"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM TON_KHO WHERE VTPTID = 'PT-KHONG-CO'")).toInt(), 0);
    // A good without a stock row here: one is made and the good loaded with it at once.
    QVERIFY(v.loadTheoKho(QStringLiteral("PT-KHONG-TON")));
    QCOMPARE(v.VTPTID.get().toString(), QStringLiteral("PT-KHONG-TON"));
    // The stock row just made starts at zero with no shelf. These values also show that the 5
    // pieces and the shelf of PT-1 did not stay in the record.
    QCOMPARE(v.getSlTonHT(), 0.0f);
    QCOMPARE(v.getViTriKho(), QString());

    // A stock row without a catalogue row loads with the catalogue fields null.
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES ('MO-COI', '1', 2)")));
    QVERIFY(v.loadTheoKho(QStringLiteral("MO-COI")));
    QCOMPARE(v.VTPTID.get().toString(), QStringLiteral("MO-COI"));
    QVERIFY(v.TEN_VTPT.get().isNull());

    // The responder has to exist before the call, because an empty code ends in a message box that
    // needs an answer.
    DialogResponder r;
    // The server's count of executed prepared statements is read before and after. An equal count
    // shows that the empty code was refused without running one.
    const qlonglong truoc = demTrangThai(QStringLiteral("Com_stmt_execute"));
    QVERIFY(!v.loadTheoKho(QString()));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Vtpt null"));
    QCOMPARE(r.last().text, QStringLiteral("Vtpt rong??"));
    QCOMPARE(demTrangThai(QStringLiteral("Com_stmt_execute")), truoc);
}

void TstTimKiem::vtpt_viTriVaGia()
{
    Vtpt v;
    QVERIFY(v.loadTheoKho(QStringLiteral("PT-1")));
    // The record was loaded for warehouse 1, but the warehouse passed in decides which stock row
    // is changed.
    QVERIFY(v.capNhatViTriKho(QStringLiteral("Kệ B3"), QStringLiteral("2")));
    QCOMPARE(giaTri(QStringLiteral("SELECT VI_TRI_KHO FROM TON_KHO WHERE VTPTID='PT-1' AND KHOID='2'")).toString(),
             QStringLiteral("Kệ B3"));
    // PT-1 has no stock row in warehouse 9. An update that finds no row reports false and does not
    // create one; that is the work of themViTriKho, which in turn refuses a warehouse that already
    // has a row.
    QVERIFY(!v.capNhatViTriKho(QStringLiteral("Kệ B3"), QStringLiteral("9")));
    QVERIFY(v.themViTriKho(QStringLiteral("Kệ C1"), QStringLiteral("3")));
    QVERIFY(!v.themViTriKho(QStringLiteral("Kệ C1"), QStringLiteral("3")));
    // The half shows that the price is stored with its decimals and not rounded to a whole number.
    QVERIFY(v.capNhatGiaDL(99000.5, QStringLiteral("PT-1")));
    QCOMPARE(giaTri(QStringLiteral("SELECT DON_GIA_DL FROM DC_DANH_MUC_VTPT WHERE VTPTID='PT-1'")).toDouble(), 99000.5);
    QVERIFY(!v.capNhatGiaDL(1, QStringLiteral("KHONG-CO")));
}

void TstTimKiem::banGhi_xeVaChiTiet()
{
    // The place of purchase goes in first, because the vehicle below refers to it by its id.
    NoiMuaXe noi;
    noi.NOIMUAXEID = QStringLiteral("7");
    noi.NOI_MUA = QStringLiteral("Đại lý Qelvo Cần Thơ");
    noi.TRANG_THAI = true;
    QVERIFY2(noi.insert(), qPrintable(noi.thongBaoLoi));

    XeSC xe;
    xe.BIEN_SO = QStringLiteral("65C-202.11");
    xe.SO_KHUNG = QStringLiteral("QLVM800A25000001");
    xe.KHID = QStringLiteral("KH800002");
    xe.NOIMUAXEID = QStringLiteral("7");
    xe.NGAY_MUA = QDate(2025, 2, 14);
    QVERIFY2(xe.insert(), qPrintable(xe.thongBaoLoi));

    // A second, empty record is loaded, so the values checked come from the database and not from
    // the object that was inserted. The arrow on KHID and NOIMUAXEID reaches the fields of the row
    // each one refers to.
    XeSC doc;
    QVERIFY(doc.load(DQWhere(QStringLiteral("BIEN_SO"), QStringLiteral("="), QStringLiteral("65C-202.11"))));
    QCOMPARE(doc.NGAY_MUA.get().toDate(), QDate(2025, 2, 14));
    QCOMPARE(doc.KHID->TEN.get().toString(), QStringLiteral("Công ty Sao Mai Cần Thơ"));
    QCOMPARE(doc.NOIMUAXEID->NOI_MUA.get().toString(), QStringLiteral("Đại lý Qelvo Cần Thơ"));

    KhachHangChiTiet ct;
    ct.CHITIETKHID = QStringLiteral("CT1");
    ct.KHID = QStringLiteral("KH800002");
    ct.TINH_TRANG = true;
    ct.MST = QStringLiteral("1801234567");
    QVERIFY2(ct.insert(), qPrintable(ct.thongBaoLoi));
    QCOMPARE(giaTri(QStringLiteral("SELECT MST FROM KHACH_HANG_CHI_TIET WHERE KHID='KH800002'")).toString(),
             QStringLiteral("1801234567"));

    NhomVtpt nhom;
    nhom.NHOMDMPTID = QStringLiteral("NHO.000099");
    nhom.TEN_NHOM_DM = QStringLiteral("Lốp xe");
    QVERIFY2(nhom.insert(), qPrintable(nhom.thongBaoLoi));
    // A new group has no kind flag: no parts or materials finder offers it.
    QVERIFY(giaTri(QStringLiteral("SELECT IS_VTPT FROM DC_NHOM_DANH_MUC WHERE NHOMDMPTID='NHO.000099'")).isNull());
}

void TstTimKiem::comboboxChoMaSc()
{
    QStandardItemModel m(1, 1);
    m.setData(m.index(0, 0), 2);
    QTableView v;
    v.setModel(&m);
    ComboboxChoMaSc d(&v);
    v.setItemDelegateForColumn(0, &d);
    v.show();
    auto *c = moEditor<QComboBox>(&v, m.index(0, 0));
    QVERIFY(c);
    QCOMPARE(c->currentText(), QStringLiteral("Giá QEL"));
    // The entry is looked up by its text, so the test does not depend on the order of the list.
    c->setCurrentIndex(c->findText(QStringLiteral("Giá vốn")));
    dongEditor(c);
    QCOMPARE(m.data(m.index(0, 0), Qt::EditRole).toInt(), 0);
    QCOMPARE(m.data(m.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Giá vốn"));

    // A cell with no basis opens on none and is left as it was, not given -1.
    QStandardItemModel rong(1, 1);
    // The delegate is set on the view's column, so it stays in use when the model is replaced.
    v.setModel(&rong);
    c = moEditor<QComboBox>(&v, rong.index(0, 0));
    QVERIFY(c);
    QCOMPARE(c->currentIndex(), -1);
    dongEditor(c);
    QVERIFY(!rong.data(rong.index(0, 0), Qt::EditRole).isValid());
}

void TstTimKiem::richText_rongThanhNull()
{
    // The note is given a text first, so a NULL at the end can only come from the edit.
    QVERIFY(chay(QStringLiteral("UPDATE DC_NHOM_DANH_MUC SET GHI_CHU = 'Ghi chú cũ' WHERE NHOMDMPTID = 'G-PT'")));
    QSqlTableModel m;
    m.setTable(QStringLiteral("DC_NHOM_DANH_MUC"));
    // With manual submit the edit stays in the model until submitAll, so the database is read only
    // after that call.
    m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    m.setFilter(QStringLiteral("NHOMDMPTID = 'G-PT'"));
    QVERIFY(m.select());
    QStringListModel goiY({QStringLiteral("Dầu nhớt"), QStringLiteral("Lọc gió")});
    QTableView v;
    v.setModel(&m);
    RichTextDelegate d(&v);
    d.setModel(&goiY);
    d.setCompletionColumn(0);
    v.setItemDelegateForColumn(3, &d);
    v.show();
    auto *line = moEditor<QLineEdit>(&v, m.index(0, 3));
    QVERIFY(line);
    QCOMPARE(line->text(), QStringLiteral("Ghi chú cũ"));
    QCOMPARE(line->completer(), d.completer());
    QCOMPARE(d.completer()->caseSensitivity(), Qt::CaseInsensitive);
    // Emptying the editor must store NULL, not an empty string. The count at the end shows that
    // the row itself is still there.
    line->clear();
    dongEditor(line);
    QVERIFY(m.submitAll());
    QVERIFY(giaTri(QStringLiteral("SELECT GHI_CHU FROM DC_NHOM_DANH_MUC WHERE NHOMDMPTID = 'G-PT'")).isNull());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM DC_NHOM_DANH_MUC WHERE NHOMDMPTID = 'G-PT'")).toInt(), 1);
}

// The cell stores a key while the editor shows a name from a lookup. One row has a key that the
// lookup knows, the other has a key that it does not.
void TstTimKiem::combobox_khoaVaKhongKhop()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO DVT (DVTID, TEN) VALUES ('D1','Cái'),('D2','Bộ'),('D3','Lít'),('D4','Kg')")));
    QVERIFY(chay(QStringLiteral("UPDATE DC_DANH_MUC_VTPT SET DVTID = 'D4' WHERE VTPTID = 'DS-1'")));
    QVERIFY(chay(QStringLiteral("UPDATE DC_DANH_MUC_VTPT SET DVTID = 'KHONG-CO' WHERE VTPTID = 'KHAC-1'")));
    QSqlQueryModel tra;
    // The order by key fixes the lookup rows: D1 to D4 are rows 0 to 3, so D4 is the index 3
    // expected below.
    tra.setQuery(QStringLiteral("SELECT DVTID, TEN FROM DVT ORDER BY DVTID"));
    QCOMPARE(tra.rowCount(), 4);
    QSqlTableModel m;
    m.setTable(QStringLiteral("DC_DANH_MUC_VTPT"));
    m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    m.setFilter(QStringLiteral("VTPTID IN ('DS-1', 'KHAC-1')"));
    // Sorting by code puts DS-1 in row 0 and KHAC-1 in row 1, which the index calls below rely on.
    m.setSort(0, Qt::AscendingOrder);
    QVERIFY(m.select());
    const int cot = m.fieldIndex(QStringLiteral("DVTID"));
    QTableView v;
    v.setModel(&m);
    ComboboxDelegate d(&v);
    d.setModel(&tra);
    d.setDisplayColumn(1);
    d.setKeyColumn(0);
    v.setItemDelegateForColumn(cot, &d);
    v.show();

    // Row 3 of the lookup is selected and written back unchanged.
    auto *c = moEditor<QComboBox>(&v, m.index(0, cot));
    QVERIFY(c);
    QCOMPARE(c->currentIndex(), 3);
    QCOMPARE(c->currentText(), QStringLiteral("Kg"));
    dongEditor(c);
    QCOMPARE(m.index(0, cot).data().toString(), QStringLiteral("D4"));

    // KHONG-CO is not in the lookup, so nothing is selected. Committing the editor in that state
    // clears the cell, and NULL is stored in place of the unknown key: opening and confirming such
    // a cell is enough to change it.
    c = moEditor<QComboBox>(&v, m.index(1, cot));
    QVERIFY(c);
    QCOMPARE(c->currentIndex(), -1);
    dongEditor(c);
    QVERIFY(m.submitAll());
    QCOMPARE(giaTri(QStringLiteral("SELECT DVTID FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'DS-1'")).toString(),
             QStringLiteral("D4"));
    QVERIFY(giaTri(QStringLiteral("SELECT DVTID FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'KHAC-1'")).isNull());
}

void TstTimKiem::checkBox_chiBaoKhiNha()
{
    QStandardItemModel m(2, 2);
    m.setData(m.index(1, 1), true);
    QTableView v;
    v.setModel(&m);
    CheckBoxDelegate d(&v);
    v.setItemDelegateForColumn(1, &d);
    v.show();
    // The cell's position is taken from the laid-out view, so the window has to be on screen
    // before the clicks are aimed.
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QSignalSpy spy(&d, &CheckBoxDelegate::toggle);
    const QPoint p = v.visualRect(m.index(1, 1)).center();
    QTest::mousePress(v.viewport(), Qt::LeftButton, {}, p);
    QCOMPARE(spy.count(), 0);
    QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, p);
    QCOMPARE(spy.count(), 1);
    // The two arguments are the row and the column of the cell, both 1 here.
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(0).at(1).toInt(), 1);
    // The model changes only through the form that receives the signal.
    QCOMPARE(m.data(m.index(1, 1)).toBool(), true);
}

void TstTimKiem::chonXeSC()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO XE_SUA_CHUA (BIEN_SO, SO_KHUNG, SO_MAY, KHID) VALUES "
                                "('51C-123.45', 'QLVM800A24002290', 'D4DB-7790155', NULL),"
                                "('29C-458.21', 'QLVM800A24001183', 'D4DB-7721934', 'KH800001'),"
                                "('29C-611.07', 'QLVL350A23000412', 'D4GA-5530218', 'KH800001')")));
    ChonXeSC d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Tìm khách hàng"));
    // Three vehicles are added here, and the fourth is 65C-202.11 from banGhi_xeVaChiTiet.
    QCOMPARE(d.model()->rowCount(), 4);
    QCOMPARE(d.model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Khách hàng Id"));

    datText(&d, QStringLiteral("lineEdit"), QStringLiteral("51C-123"));
    QVERIFY(bam(&d, QStringLiteral("pushButtonTim")));
    QCOMPARE(cotDau(d.model()), QStringList{QStringLiteral("51C-123.45")});
    // This vehicle has no owner. It must still be listed, with an empty owner name, so the owner
    // lookup may not drop vehicles without a customer.
    QVERIFY(d.model()->index(0, 4).data().isNull());

    // Part of an owner's name, quote included, lists that owner's vehicles.
    datText(&d, QStringLiteral("lineEdit"), QStringLiteral("'Sao Mai'"));
    QVERIFY(bam(&d, QStringLiteral("pushButtonTim")));
    // Both belong to KH800001. The owner of 65C-202.11 is also called Sao Mai, but without quotes,
    // so that vehicle is left out.
    QCOMPARE(cotDau(d.model()), (QStringList{QStringLiteral("29C-458.21"), QStringLiteral("29C-611.07")}));

    datText(&d, QStringLiteral("lineEdit"), QStringLiteral("51C"));
    QVERIFY(bam(&d, QStringLiteral("pushButtonTim")));
    d.show();
    QSignalSpy spy(&d, &ChonXeSC::chonSeSC);
    // The click is on column 2, and the plate from column 0 is sent. Unlike the customer finder,
    // this dialog accepts on a pick without being told to.
    nhapDup(tim<QTableView>(&d, QStringLiteral("tableViewKh")), 0, 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("51C-123.45"));
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file and not in
// a header.
QELVO_TEST_MAIN(TstTimKiem)
#include "tst_timkiem.moc"
