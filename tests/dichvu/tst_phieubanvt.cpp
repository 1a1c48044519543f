/*
 * Exercises the parts-sale slip from its line grid up to its forms and checks what reaches the
 * database. The first tests drive TabVTPTGCModelPBVT and PhieuBanVT directly; later ones open
 * DV_PhieuBanVT and DV_HoSoBanVt, press their buttons and read the stored rows back with SQL.
 * initTestCase signs a user in, sets VAT to 10 percent and adds a customer, and the expected
 * amounts rest on that rate. The tests share one database, so each makes its own part codes or
 * slip keys. Where a button opens a dialog, a DialogResponder is given its answer before the
 * press.
 */
#include "testsupport.h"

#include "common.h"
#include "constants.h"
#include "dv_hosobanvt.h"
#include "dv_phieubanvt.h"
#include "phieubanvt.h"
#include "phieubaogia.h"
#include "qadvancedtableview.h"
#include "tabvtptgcmodel.h"
#include "tabvtptgcmodelpbvt.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QUuid>

using namespace TestSupport;

namespace {

// Gives a fresh 36-character key without braces, so rows added by one test cannot meet those of
// another.
QString maMoi() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// A part of the catalogue with its stock row in the current warehouse.
void taoVtpt(const QString &id, double giaBan, double giaDL, bool coTon = true)
{
    chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_BAN, DON_GIA_DL) "
                        "VALUES (?, 'Lọc dầu động cơ', 'Cái', ?, ?)"),
         {id, giaBan, giaDL});
    // With coTon false the part exists in the catalogue but has no stock row, which is the case
    // giamVaKhoa needs. The stock row goes to the current warehouse because the grid reads
    // quantity and shelf from there.
    if (coTon)
        chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) VALUES (?, ?, 7.5, 'A-01')"),
             {id, Common::thamSo.khoHienTai.get()});
}

// Appends a line the way a user would fill it and returns its row. The results of the edits are
// not checked here; callers compare the filled cells instead.
int themDong(TabVTPTGCModelPBVT &m, const QString &vtpt)
{
    const int r = m.rowCount();
    m.insertRows(r, 1);
    // The quantity goes in before the part code, so the amounts that follow from choosing the part
    // are worked out for one piece.
    m.setData(m.index(r, 4), 1.0);
    m.setData(m.index(r, 1), vtpt);
    return r;
}

} // namespace

// Qt Test runs initTestCase first and then the slots in the order declared here, with dongBan_data
// feeding dongBan. The order matters to luuVaHoanTat, which expects the first slip number of the
// series: the tests before it store no numbered slip, while hoSo adds numbered ones at the end.
class tst_phieubanvt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dongBan_data();
    void dongBan();
    void giamVaKhoa();
    void setters();
    void luuVaHoanTat();
    void tuBaoGia();
    void thuTuDong();
    void hoSo();
};

void tst_phieubanvt::initTestCase()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("cvdv"), {QUYEN_001}, QStringLiteral("Trần Cố Vấn")));
    // The VAT rate enters the expected figures, such as 1155 in giamVaKhoa and 231000 in tuBaoGia;
    // changing it here changes them.
    Common::thamSo.vat.set(10.0);
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN) VALUES ('KH000201', 'Công ty Vận tải Sông Hồng')")));
}

void tst_phieubanvt::dongBan_data()
{
    QTest::addColumn<double>("giaBan");
    QTest::addColumn<qlonglong>("donGia");
    QTest::newRow("len") << 12345.5 << 12346LL;
    QTest::newRow("xuong") << 12345.4 << 12345LL;
}

void tst_phieubanvt::dongBan()
{
    QFETCH(double, giaBan);
    QFETCH(qlonglong, donGia);
    // The price is part of the key because this test runs once per data row and both runs insert
    // into the same table. QString::number keeps six significant digits, just enough to tell
    // 12345.5 from 12345.4; longer prices could collide.
    const QString id = QStringLiteral("PT-") + QString::number(giaBan);
    taoVtpt(id, giaBan, 100);
    TabVTPTGCModelPBVT m;
    m.setTable(QStringLiteral("PHIEU_BAN_VT_CHI_TIET"));
    m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    // A condition that is false for every row gives an empty grid with the table's columns, so the
    // line added next is row 0 and no stored line disturbs the totals. With manual submission the
    // edits stay in the model.
    m.setFilter(QStringLiteral("1 = 0"));
    m.select();
    const int r = themDong(m, id);
    // Setting the part code alone must bring in name, unit, stock, shelf, cost and price; themDong
    // wrote nothing but quantity and code.
    QCOMPARE(m.index(r, 2).data().toString(), QStringLiteral("Lọc dầu động cơ"));
    QCOMPARE(m.index(r, 3).data().toString(), QStringLiteral("Cái"));
    QCOMPARE(m.index(r, 8).data().toDouble(), 7.5);
    QCOMPARE(m.index(r, 5).data().toString(), QStringLiteral("A-01"));
    // One piece at the dealer price of 100. The selling price in column 9 is rounded to whole
    // units, unlike the catalogue's.
    QCOMPARE(m.index(r, 15).data().toDouble(), 100.0);
    QCOMPARE(m.index(r, 9).data().toLongLong(), donGia);
    // The cost is the quantity times the dealer price the line holds.
    QVERIFY(m.setData(m.index(r, 4), 5.0));
    QCOMPARE(m.index(r, 15).data().toDouble(), 500.0);
    // tongGiaVon is read after tinhTongTien has gone over the lines. With a single line the total
    // equals its cost, 5 x 100 = 500.
    m.tinhTongTien();
    QCOMPARE(m.tongGiaVon(), 500LL);
}

void tst_phieubanvt::giamVaKhoa()
{
    taoVtpt(QStringLiteral("PT-GIAM"), 1000, 800);
    TabVTPTGCModelPBVT m;
    m.setTable(QStringLiteral("PHIEU_BAN_VT_CHI_TIET"));
    m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    m.setFilter(QStringLiteral("1 = 0"));
    m.select();
    const int r = themDong(m, QStringLiteral("PT-GIAM"));
    // Column 11 is a discount in percent. More than 100 and text that is no number are refused by
    // setData returning false, while a negative value is taken and works as a surcharge.
    QVERIFY(!m.setData(m.index(r, 11), 150.0));
    QVERIFY(!m.setData(m.index(r, 11), QStringLiteral("abc")));
    QVERIFY(m.setData(m.index(r, 11), -5.0));
    // 1000 raised by 5 percent is 1050, and 10 percent VAT makes 1155.
    QCOMPARE(m.index(r, 12).data().toLongLong(), 1155LL);
    // Checked before column 6 is ticked, so the loop below shows that the tick is what locks the
    // line.
    QVERIFY(m.flags(m.index(r, 1)) & Qt::ItemIsEnabled);
    m.setData(m.index(r, 6), true);
    // The lock covers the whole row, column 6 included, so the tick cannot be taken back through
    // the grid itself.
    for (int c = 0; c < m.columnCount(); ++c)
        QVERIFY(!(m.flags(m.index(r, c)) & Qt::ItemIsEnabled));
    // A good without a stock row here gets one and is taken at the first try.
    taoVtpt(QStringLiteral("PT-KHONG-TON"), 500, 400, false);
    const int r2 = m.rowCount();
    // This line is added without themDong, so the result of setting the part code can be checked
    // directly and no quantity is entered first.
    m.insertRows(r2, 1);
    QVERIFY(m.setData(m.index(r2, 1), QStringLiteral("PT-KHONG-TON")));
    QCOMPARE(m.index(r2, 2).data().toString(), QStringLiteral("Lọc dầu động cơ"));
    QCOMPARE(m.index(r2, 9).data().toLongLong(), 500LL);
    // The stock row made on the way has zero on hand for the current warehouse: choosing a part
    // creates a place for it but no stock.
    QCOMPARE(giaTri(QStringLiteral("SELECT SL_TON_HT FROM TON_KHO WHERE VTPTID = 'PT-KHONG-TON' AND KHOID = ?"),
                    {Common::thamSo.khoHienTai.get()}).toDouble(), 0.0);
    // A code that is no good is refused and makes no stock row.
    QVERIFY(!m.setData(m.index(r2, 1), QStringLiteral("PT-KHONG-CO")));
    // After a refusal the line keeps the part it had, so a mistyped code does not wipe out a good
    // one.
    QCOMPARE(m.index(r2, 1).data().toString(), QStringLiteral("PT-KHONG-TON"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM TON_KHO WHERE VTPTID = 'PT-KHONG-CO'")).toInt(), 0);
}

void tst_phieubanvt::setters()
{
    const QString id = maMoi();
    // The slip starts with a completion day already in place but is not marked completed. The day
    // lies well away from today, so an overwrite would show in the comparison further down.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, NGAY_HOAN_TAT) VALUES (?, "
                                "'2026-01-02 00:00:00')"),
                 {id}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT_CHI_TIET (PHIEUBANVTID, VTPTID) VALUES (?, 'P1')"), {id}));
    PhieuBanVT p;
    // The temporary-issue date is written as today even though the flag passed is false, so the
    // date records the last change and not that the part is out.
    QVERIFY(p.setTamXuat(QStringLiteral("P1"), id, false));
    QCOMPARE(giaTri(QStringLiteral("SELECT NGAY_TAM_XUAT FROM PHIEU_BAN_VT_CHI_TIET WHERE PHIEUBANVTID = ?"), {id})
                 .toDate(),
             QDate::currentDate());
    // P9 is not on this slip. A setter that finds no line to change reports false instead of
    // passing silently.
    QVERIFY(!p.setNoKhach(QStringLiteral("P9"), id, true));
    // setHoanTat works on the key held in the record, so it fails until PHIEUBANVTID is set,
    // whereas setTamXuat and setNoKhach get the key as an argument.
    QVERIFY(!p.setHoanTat(true, false));   // no key yet
    p.PHIEUBANVTID = id;
    // Only a completed sale is reopened, and only once; its day stays.
    QVERIFY(!p.setHoanTat(false, false));
    // Completing and reopening each succeed once in turn: a second completion returns false
    // because the slip is already in that state. With the second argument false, the stored
    // completion day is left alone.
    QVERIFY(p.setHoanTat(true, false));
    QVERIFY(!p.setHoanTat(true, false));
    QVERIFY(p.setHoanTat(false, false));
    QCOMPARE(giaTri(QStringLiteral("SELECT DATE(NGAY_HOAN_TAT) FROM PHIEU_BAN_VT WHERE PHIEUBANVTID = ?"), {id})
                 .toDate(),
             QDate(2026, 1, 2));
    QVERIFY(p.setDaNhapKho(true));
    // The check function: a free line may go, a temporarily issued one not.
    QVERIFY(p.kiemTraXoaVtpt(QStringLiteral("P1")));
    // The same line that could be deleted a moment ago is now held back, so the refusal comes from
    // the temporary issue and nothing else.
    QVERIFY(p.setTamXuat(QStringLiteral("P1"), id, true));
    QVERIFY(!p.kiemTraXoaVtpt(QStringLiteral("P1")));
}

void tst_phieubanvt::luuVaHoanTat()
{
    taoVtpt(QStringLiteral("PT-A"), 100000, 80000);
    taoVtpt(QStringLiteral("PT-B"), 50000, 40000);
    DV_PhieuBanVT d(QString(), nullptr);
    auto *hoanThanh = tim<QPushButton>(&d, QStringLiteral("pushButtonHoanThanh"));
    // A sale opened without a key has nothing stored to complete, so the button stays disabled
    // until the save further down.
    QVERIFY(!hoanThanh->isEnabled());
    QVERIFY(tim<QGroupBox>(&d, QStringLiteral("groupBox_XeSC"))->isHidden());
    for (const char *vt : {"PT-A", "PT-B"}) {
        QVERIFY(bam(&d, QStringLiteral("toolButtonInsert")));
        auto *v = tim<QTableView>(&d, QStringLiteral("tableViewVTPTGC"));
        // nhanDuLieuVtptID receives a code but no row, so the new last row is made current first;
        // otherwise the part would have no line to go to.
        v->setCurrentIndex(v->model()->index(d.modelVtpt()->rowCount() - 1, 1));
        d.nhanDuLieuVtptID(QString::fromLatin1(vt));
    }
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    // Pending events are worked off before looking at what the responder saw, so a late message
    // box would still be caught. A plain save must raise none.
    QVERIFY(r.choXuLyXong());
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    const QString id = d.layIdPhieu();
    // The slip number PB.000001 is followed by four zero flags and status 1. CONCAT yields NULL
    // when one part is NULL, so the comparison also shows that the save left none of these columns
    // unset.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(SOPHIEUID, DA_IN, DA_CHI_HH, HOAN_TAT, DA_XUAT_KHO, TINH_TRANG) "
                                   "FROM PHIEU_BAN_VT WHERE PHIEUBANVTID = ?"),
                    {id})
                 .toString(),
             QStringLiteral("PB.00000100001"));
    QCOMPARE(giaTri(QStringLiteral("SELECT NGAY_BAO_GIA FROM PHIEU_BAN_VT WHERE PHIEUBANVTID = ?"), {id}).toDate(),
             QDate::currentDate());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_BAN_VT_CHI_TIET WHERE PHIEUBANVTID = ?"), {id})
                 .toInt(),
             2);
    QVERIFY(hoanThanh->isEnabled());

    // PT-B neither issued nor owed: listed, nothing completed.
    // PT-A is on a used issue line.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT (PHIEUNXID, SOPHIEUID) VALUES ('px-ban-1', 'PX.000001')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT_CHI_TIET (PHIEUNXID, PHIEUBANVTID, VTPTID, IS_SU_DUNG) "
                                "VALUES ('px-ban-1', ?, 'PT-A', 1)"),
                 {id}));
    QString tieuDe;
    // Starting at -1 tells a dialog without a table from one whose table is empty.
    int dong = -1;
    // The reaction is queued before the press. It notes the title and the number of rows and
    // rejects the dialog, which leaves the sale open for the second attempt.
    r.then([&](QWidget *w) {
        tieuDe = w->windowTitle();
        if (auto *v = w->findChild<QTableView *>())
            dong = v->model()->rowCount();
        qobject_cast<QDialog *>(w)->reject();
    });
    QVERIFY(bam(&d, QStringLiteral("pushButtonHoanThanh")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(tieuDe, QStringLiteral("Hàng hóa chưa xuất"));
    // One row is PT-B alone. PT-A counts as issued through its issue line with IS_SU_DUNG = 1,
    // although the sale line itself was not touched.
    QCOMPARE(dong, 1);
    // Marking PT-B as owed to the customer is the other way to clear a line, so completion now
    // gets as far as the confirmation question.
    QVERIFY(chay(QStringLiteral("UPDATE PHIEU_BAN_VT_CHI_TIET SET IS_NO_KHACH = 1 WHERE PHIEUBANVTID = ? AND VTPTID = 'PT-B'"),
                 {id}));
    r.thenPressText(QStringLiteral("Có!"));
    QVERIFY(bam(&d, QStringLiteral("pushButtonHoanThanh")));
    QVERIFY(r.waitFor(2));
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(HOAN_TAT, DATE(NGAY_HOAN_TAT)) FROM PHIEU_BAN_VT WHERE PHIEUBANVTID = ?"),
                    {id})
                 .toString(),
             QStringLiteral("1") + QDate::currentDate().toString(Qt::ISODate));
    // A completed sale can no longer be saved from the form that completed it.
    QVERIFY(!tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->isEnabled());
}

void tst_phieubanvt::tuBaoGia()
{
    // Selling price and dealer price differ, so the checks below can tell which one a figure came
    // from.
    taoVtpt(QStringLiteral("PT-BG"), 200000, 150000);
    PhieuBaoGia bg;
    bg.PHIEUBAOGIAID = maMoi();
    bg.KHID = QStringLiteral("KH000201");
    bg.TEN_KH = QStringLiteral("Công ty Vận tải Sông Hồng");
    const int r = bg.themDongVtpt();
    bg.modelVtpt->setData(bg.modelVtpt->index(r, 2), QStringLiteral("PT-BG"));
    QCOMPARE(bg.modelVtpt->index(r, 12).data().toDouble(), 150000.0);
    // A quotation stored before part lines had a cost.
    bg.modelVtpt->QSqlTableModel::setData(bg.modelVtpt->index(r, 12), 0.0);
    // The catalogue price changes after the quotation priced the line.
    QVERIFY(chay(QStringLiteral("UPDATE DC_DANH_MUC_VTPT SET DON_GIA_BAN = 210000 WHERE VTPTID = 'PT-BG'")));
    // The form is opened from the quotation instead of a key. bg is declared first and so outlives
    // the form that was given its address.
    DV_PhieuBanVT d(&bg, nullptr);
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Thêm"));
    QVERIFY(!tim<QGroupBox>(&d, QStringLiteral("groupBox_XeSC"))->isHidden());
    QCOMPARE(d.modelVtpt()->rowCount(), 1);
    // The sale takes the catalogue price of the moment, 210000, and not the 200000 current when
    // the line was quoted.
    QCOMPARE(d.modelVtpt()->index(0, 9).data().toLongLong(), 210000LL);
    const QString id = d.layIdPhieu();
    // The form already has a key, but the header row is not written until the save button is
    // pressed.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_BAN_VT WHERE PHIEUBANVTID = ?"), {id}).toInt(), 0);
    // Costed at the quoted dealer price, so the profit is the pre-tax total less that cost.
    QCOMPARE(d.modelVtpt()->index(0, 15).data().toDouble(), 150000.0);
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    // 210000 with 10 percent VAT is 231000, and 210000 less the cost of 150000 leaves 60000. Had
    // the zero cost been carried over, the profit would read 210000.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', IS_BAO_GIA_BAN, TONG_TIEN, LOI_NHUAN) FROM PHIEU_BAN_VT "
                                   "WHERE PHIEUBANVTID = ?"), {id}).toString(),
             QStringLiteral("1|231000|60000"));
    QCOMPARE(giaTri(QStringLiteral("SELECT GIA_VON FROM PHIEU_BAN_VT_CHI_TIET WHERE PHIEUBANVTID = ?"), {id}).toDouble(),
             150000.0);
}

void tst_phieubanvt::thuTuDong()
{
    // B is entered before A on purpose: a grid sorted by part code would swap the lines and fail
    // the order checks.
    taoVtpt(QStringLiteral("PT-TT-B"), 1000, 700);
    taoVtpt(QStringLiteral("PT-TT-A"), 2000, 1500);
    QString id;
    {
        // The first form lives in its own block so that it is gone before the slip is reopened;
        // the second one must then get its lines from the database.
        DV_PhieuBanVT d(QString(), nullptr);
        for (const char *vt : {"PT-TT-B", "PT-TT-A"}) {
            QVERIFY(bam(&d, QStringLiteral("toolButtonInsert")));
            auto *v = tim<QTableView>(&d, QStringLiteral("tableViewVTPTGC"));
            v->setCurrentIndex(v->model()->index(d.modelVtpt()->rowCount() - 1, 1));
            d.nhanDuLieuVtptID(QString::fromLatin1(vt));
        }
        // Three pieces on the second line give 3 x 1500 = 4500, while the first stays at 1 x 700.
        // Different quantities show that cost is kept per line.
        QVERIFY(d.modelVtpt()->setData(d.modelVtpt()->index(1, 4), 3.0));
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.choXuLyXong());
        id = d.layIdPhieu();
        QCOMPARE(d.modelVtpt()->index(0, 1).data().toString(), QStringLiteral("PT-TT-B"));
    }
    // Typed from scratch: each line costs its quantity times its dealer price.
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(VTPTID, ':', GIA_VON) ORDER BY PHIEUBANVTCHITIETID) "
                                   "FROM PHIEU_BAN_VT_CHI_TIET WHERE PHIEUBANVTID = ?"), {id}).toString(),
             QStringLiteral("PT-TT-B:700,PT-TT-A:4500"));
    DV_PhieuBanVT d(id, nullptr);
    QCOMPARE(d.modelVtpt()->rowCount(), 2);
    // The parts box shows its lines as soon as the sale is open.
    QCOMPARE(tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxTongTienVtpt"))->value(),
             giaTri(QStringLiteral("SELECT SUM(THANH_TIEN) FROM PHIEU_BAN_VT_CHI_TIET WHERE PHIEUBANVTID = ?"), {id})
                 .toDouble());
    // The comparison above would also pass with zero on both sides, since a SUM over no rows reads
    // as 0.
    QVERIFY(tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxTongTienVtpt"))->value() > 0);
    QCOMPARE(d.modelVtpt()->index(0, 1).data().toString(), QStringLiteral("PT-TT-B"));
    QCOMPARE(d.modelVtpt()->index(1, 1).data().toString(), QStringLiteral("PT-TT-A"));
}

void tst_phieubanvt::hoSo()
{
    const QString id = maMoi();
    // Both slips have plates starting 29C-999.8 but different customers, so the plate search finds
    // the two and the column filter can then separate them.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, BIEN_SO, TEN_KH, HOAN_TAT, "
                                "TONG_TIEN) VALUES (?, 'PB.000777', '29C-999.88', 'Khách lẻ', 0, 5000)"),
                 {id}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, BIEN_SO, TEN_KH, HOAN_TAT, "
                                "TONG_TIEN) VALUES (?, 'PB.000778', '29C-999.89', 'Công ty Sông Hồng', 0, 1234567)"),
                 {maMoi()}));
    DV_HoSoBanVt h;
    h.resize(800, 400);
    h.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    QVERIFY(datText(&h, QStringLiteral("lineEdit"), QStringLiteral("999.8")));
    QTest::keyClick(tim<QLineEdit>(&h, QStringLiteral("lineEdit")), Qt::Key_Return);
    QCOMPARE(h.modelHoSo()->rowCount(), 2);
    QCOMPARE(h.modelHoSo()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Ngày lập"));
    // 5000 + 1234567: the box adds up the rows found by the search.
    QCOMPARE(tim<QDoubleSpinBox>(&h, QStringLiteral("doubleSpinBox"))->value(), 1239567.0);

    // The customer's filter field keeps the older slip, shown with its total grouped in
    // thousands, and a double-click on its row opens that slip.
    auto *v = tim<QAdvancedTableView>(&h, QStringLiteral("tableViewHoSo"));
    QLineEdit *loc = v->filterEditor(4);
    QVERIFY(loc);
    QTest::keyClicks(loc, "Kh");
    // The inner view's model is the filtered one. The rows are read from it because modelHoSo had
    // counted two before the filter was typed.
    QTableView *tv = v->view();
    QCOMPARE(tv->model()->rowCount(), 1);
    QCOMPARE(tv->model()->index(0, 1).data().toString(), QStringLiteral("PB.000777"));
    QCOMPARE(tv->model()->index(0, 7).data().toString(), QStringLiteral("5,000"));
    QCOMPARE(tv->model()->index(0, 7).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    DialogResponder r;
    QString moRa;
    // If another kind of window opens, moRa stays empty and the last comparison fails. The window
    // is closed in either case so that the test can go on.
    r.then([&moRa](QWidget *d) {
        if (auto *p = qobject_cast<DV_PhieuBanVT *>(d))
            moRa = p->layIdPhieu();
        d->close();
    });
    QVERIFY(nhapDupO(tv, tv->model()->index(0, 4)));
    QVERIFY(r.waitFor(1));
    QCOMPARE(moRa, id);
}

// The generated moc code is included right after this, because a class with Q_OBJECT is defined in
// this source file and not in a header.
QELVO_TEST_MAIN(tst_phieubanvt)
#include "tst_phieubanvt.moc"
