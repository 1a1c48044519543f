/*
 * Exercises the registers of completed repair orders and parts sales against a real database:
 * slips that are finished, waiting for an invoice, already invoiced, or still owing goods to the
 * customer. A test inserts slips with tao(), opens a register on them, drives it through its
 * widgets or slots, and compares the lists, totals and stored columns with what was inserted.
 * Where a dialog has to be answered, the answer is queued on a DialogResponder before the
 * double-click that raises it. The tests share one login, the global rights and settings in
 * Common, and the tables that init() empties, so whatever a test changes there must be put back
 * for the next one.
 */
#include "testsupport.h"

#include "common.h"
#include "constants.h"
#include "dv_hosochohoadon.h"
#include "dv_hosonokhach.h"
#include "dv_hosophieudahoantat.h"
#include "dv_hosoxehoantat.h"
#include "dv_xuathoadonchophieu.h"
#include "hosochungtu.h"
#include "reportengine.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

// A repair order (or a parts sale with laBan) in the state the registers read.
struct Phieu
{
    // Goes into PHIEUBANVTID when laBan is set, otherwise into PHIEUSUACHUAID. The tests look for
    // this value in column 0 of the register models.
    QString id;
    QString so;
    bool hoanTat = true;
    QVariant hdid;                 // null, '' or an invoice number
    QVariant ngayHoanTat;          // a date and time, or null
    // Written for repair orders only: the parts-sale INSERT names no such column, so with laBan
    // the value is dropped.
    bool khongXuatHoaDon = false;
    QString tenKh = QStringLiteral("Công ty Vận tải Bến Thành");
    qlonglong tong = 1000000;
    bool laBan = false;
    // Stored as NGAY_XUAT_HOA_DON. Many tests fill the struct by position, so a new field belongs
    // at the end; one put in the middle would shift the values after it.
    QVariant ngayHoaDon;
};

// Inserts one slip, with the customer and number plate fixed in the SQL. QVERIFY2 returns from
// this helper alone, so after a failed insert the test is marked as failed but the calling test
// still runs on; the message names the slip's id.
void tao(const Phieu &p)
{
    const QString sql = p.laBan
        ? QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, BIEN_SO, KHID, TEN_KH, TONG_TIEN, HOAN_TAT, "
                         "HDID, NGAY_HOAN_TAT, NGAY_XUAT_HOA_DON) VALUES (?, ?, '51C-111.11', 'KH000501', ?, ?, ?, ?, ?, ?)")
        : QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, KHID, TEN_KH, TONG_TIEN, HOAN_TAT, "
                         "HDID, NGAY_HOAN_TAT, NGAY_XUAT_HOA_DON, KHONG_XUAT_HOA_DON) "
                         "VALUES (?, ?, '51C-111.11', 'KH000501', ?, ?, ?, ?, ?, ?, ?)");
    // The list follows the order of the placeholders: eight values common to both tables, then
    // KHONG_XUAT_HOA_DON as the ninth for repair orders. A parts sale given nine values would not
    // match its eight question marks.
    QVariantList v{p.id, p.so, p.tenKh, p.tong, p.hoanTat, p.hdid, p.ngayHoanTat, p.ngayHoaDon};
    if (!p.laBan)
        v << p.khongXuatHoaDon;
    QVERIFY2(chay(sql, v), qPrintable(p.id));
}

// Column 0 of the register models carries the slip's id, so this gives the listed slips in a form
// that can be compared with the ids passed to tao().
QStringList khoa(const QSqlQueryModel *m) { return cotCuaMoHinh(m, 0); }

QDoubleSpinBox *hop(QWidget *w, const char *ten) { return tim<QDoubleSpinBox>(w, QLatin1String(ten)); }

// Works out the expected total from the stored slips, independently of the register's own sum.
// COALESCE tries the repair orders first and the parts sales second, so ids of both kinds can be
// mixed; an id found in neither table adds 0.
double tongTien(const QStringList &ids)
{
    double t = 0;
    for (const QString &id : ids)
        t += giaTri(QStringLiteral("SELECT COALESCE((SELECT TONG_TIEN FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?), "
                                   "(SELECT TONG_TIEN FROM PHIEU_BAN_VT WHERE PHIEUBANVTID = ?))"), {id, id}).toDouble();
    return t;
}

QModelIndex oCua(QTableView *v, const QSqlQueryModel *m, const QString &id)
{
    // The position found in the model is used as the row in the view, so both must list the same
    // rows in the same order. Column 1, the slip number, is taken because the id in column 0 can
    // be hidden. An id that is not listed gives an invalid index.
    const int r = khoa(m).indexOf(id);
    return r < 0 ? QModelIndex() : v->model()->index(r, 1);
}

// The rows of the popup's grid, each "code|name|quantity".
QStringList dongCua(QWidget *hopThoai)
{
    // Stays empty when the popup has no grid or the grid has no model, so the caller's comparison
    // fails instead of a null pointer being followed.
    QStringList ds;
    auto *v = hopThoai->findChild<QTableView *>();
    if (!v || !v->model())
        return ds;
    for (int r = 0; r < v->model()->rowCount(); ++r)
        ds << QStringLiteral("%1|%2|%3").arg(v->model()->index(r, 0).data().toString(),
                                               v->model()->index(r, 1).data().toString(),
                                               v->model()->index(r, 2).data().toString());
    return ds;
}

} // namespace

// Qt Test runs the private slots in the order they are declared: initTestCase() once, then init()
// before each test function and again before each of its data rows. A slot ending in _data
// supplies the rows for the slot of the same name without the ending.
class tst_hosohoantat : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void daHoanTat_lietKeVaTim();
    void daHoanTat_theoNgayVaIn();
    void daHoanTat_huy_data();
    void daHoanTat_huy();
    void choVaDaCoHoaDon();
    void choHoaDon_chiDocPhieuCho();
    void luuHoaDonChuyenDanhSach();
    void daCoHoaDon_khoangNgayVaMoHoaDon();
    void noKhach_lietKeVaChiTiet();
    void noKhach_huyHoanTat();
    void quyen_nhapDup_data();
    void quyen_nhapDup();
};

// Logs in the user that the tests run as and adds customer KH000501, the id that tao() writes into
// each slip. The customer is inserted once and init() does not delete it.
void tst_hosohoantat::initTestCase()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("ketoan-ht"), {QUYEN_001, QUYEN_ADKT}, QStringLiteral("Lê Kế Toán")));
    // A fixed rate of 10 percent keeps the invoice amounts predictable: in luuHoaDonChuyenDanhSach
    // 5,000,000 plus 10 percent makes the slip's total of 5,500,000.
    Common::thamSo.vat.set(10.0);
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, MST) VALUES ('KH000501', 'Công ty Vận tải Bến Thành', '0301234567')")));
}

// Sets the administrator flag again because noKhach_lietKeVaChiTiet() switches it off and leaves
// it so. The tables are emptied here, not at the end of a test, so a test that stopped halfway
// leaves no slips for the next one. Invoice lines go before invoices, and the parts and materials
// of a repair order before the order itself.
void tst_hosohoantat::init()
{
    Common::quyen.adminDichVu = true;
    for (const char *bang : {"HOA_DON_XUAT_CHI_TIET", "HOA_DON_XUAT", "PHIEU_SUA_CHUA_VTPT_GC", "PHIEU_SUA_CHUA_VT_DS",
                             "PHIEU_SUA_CHUA", "PHIEU_BAN_VT"})
        QVERIFY(chay(QStringLiteral("DELETE FROM %1").arg(QLatin1String(bang))));
}

void tst_hosohoantat::daHoanTat_lietKeVaTim()
{
    tao({QStringLiteral("SC-HT"), QStringLiteral("SC.000101"), true, {}, QDateTime(QDate(2026, 3, 2), QTime(9, 0)), false,
         QStringLiteral("Công ty O'Brien")});
    // This slip is not completed but is marked as needing no invoice, and the register is expected
    // to list it all the same. SC-MO below has neither mark and must stay out.
    tao({QStringLiteral("SC-BH"), QStringLiteral("SC.000102"), false, {}, {}, true});
    tao({QStringLiteral("SC-MO"), QStringLiteral("SC.000103"), false});
    tao({QStringLiteral("PB-HT"), QStringLiteral("PB.000101"), true, {}, {}, false, QStringLiteral("Anh Tư"), 50000, true});
    DV_HoSoPhieuDaHoanTat hs(nullptr);
    QCOMPARE(hs.windowTitle(), QStringLiteral("Quản lý phiếu hoàn tất"));
    QCOMPARE(khoa(hs.modelSC()), (QStringList{QStringLiteral("SC-BH"), QStringLiteral("SC-HT")}));
    QCOMPARE(hs.modelSC()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Số phiếu"));
    // The parts-sale half is queried but hidden.
    QCOMPARE(khoa(hs.modelBan()), QStringList{QStringLiteral("PB-HT")});
    QVERIFY(tim<QGroupBox>(&hs, QStringLiteral("groupBox_2"))->isHidden());
    // A quote in the search is data; refresh restores the list and clears the box.
    QVERIFY(datText(&hs, QStringLiteral("lineEdit_sc"), QStringLiteral("O'B")));
    QVERIFY(bam(&hs, QStringLiteral("pushButton_sc")));
    QCOMPARE(khoa(hs.modelSC()), QStringList{QStringLiteral("SC-HT")});
    QVERIFY(bam(&hs, QStringLiteral("pushButton")));
    QCOMPARE(hs.modelSC()->rowCount(), 2);
    QVERIFY(tim<QLineEdit>(&hs, QStringLiteral("lineEdit_sc"))->text().isEmpty());
}

void tst_hosohoantat::daHoanTat_theoNgayVaIn()
{
    // The four slips sit on the edges of the range 1 to 10 March: midnight opening the first day
    // and 15:00 on the last day are in, midnight opening 11 March and 23:59 on 28 February are
    // out. An upper bound compared as a bare date, which means midnight, would lose the 15:00
    // slip.
    tao({QStringLiteral("SC-DAU"), QStringLiteral("SC.000201"), true, {}, QDateTime(QDate(2026, 3, 1), QTime(0, 0))});
    tao({QStringLiteral("SC-CUOI"), QStringLiteral("SC.000202"), true, QStringLiteral("0000777"),
         QDateTime(QDate(2026, 3, 10), QTime(15, 0)), false, QStringLiteral("Hợp tác xã Xe tải Thủ Đức"), 2750000});
    tao({QStringLiteral("SC-SAU"), QStringLiteral("SC.000203"), true, {}, QDateTime(QDate(2026, 3, 11), QTime(0, 0))});
    tao({QStringLiteral("SC-TRUOC"), QStringLiteral("SC.000204"), true, {}, QDateTime(QDate(2026, 2, 28), QTime(23, 59))});
    // One part line on SC-CUOI gives the detailed report something to print: its name and its
    // amount of 500.000 are looked for below.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, TEN_VTPT, SL_YEU_CAU, THANH_TIEN) "
                                "VALUES ('SC-CUOI', 'PT-LOC', 'Lọc dầu động cơ', 2, 500000)")));
    DV_HoSoPhieuDaHoanTat hs(nullptr);
    // Untouched, the range is 1 January 2000 alone.
    QVERIFY(bam(&hs, QStringLiteral("pushButtonTimtheongay")));
    QCOMPARE(hs.modelSC()->rowCount(), 0);
    tim<QDateEdit>(&hs, QStringLiteral("dateEdit"))->setDate(QDate(2026, 3, 1));
    tim<QDateEdit>(&hs, QStringLiteral("dateEdit_2"))->setDate(QDate(2026, 3, 10));
    QVERIFY(bam(&hs, QStringLiteral("pushButtonTimtheongay")));
    QCOMPARE(khoa(hs.modelSC()), (QStringList{QStringLiteral("SC-CUOI"), QStringLiteral("SC-DAU")}));

    QTemporaryDir thuMuc;
    // Directs the printed output to a temporary folder, from which docBanIn() reads it back after
    // both buttons have been pressed.
    LimeReport::ReportEngine::datThuMucThu(thuMuc.path());
    QVERIFY(bam(&hs, QStringLiteral("pushButtonIn")));
    QVERIFY(bam(&hs, QStringLiteral("pushButton_Inchitiet")));
    // The path is emptied before the output is checked. The folder disappears with thuMuc when the
    // test returns, and a failed check below returns at once, so later prints must not still point
    // there.
    LimeReport::ReportEngine::datThuMucThu(QString());
    // Expected output per report: the name it is saved under, numbered in the order the buttons
    // were pressed, and texts that must appear in it. 3.750.000 is the sum of the two slips in
    // range, the default 1,000,000 of SC-DAU plus 2,750,000 of SC-CUOI.
    const struct
    {
        const char *tep;
        QStringList co;
    } in[] = {{"001_dv_bc_phieu_hoan_tat", {QStringLiteral("BÁO CÁO PHIẾU SỬA CHỮA HOÀN TẤT"), QStringLiteral("01/03/2026"),
                                             QStringLiteral("10/03/2026 15:00"), QStringLiteral("0000777"),
                                             QStringLiteral("2.750.000"), QStringLiteral("3.750.000")}},
              {"002_dv_bc_phieu_hoan_tat_chi_tiet", {QStringLiteral("BÁO CÁO CHI TIẾT PHIẾU SỬA CHỮA HOÀN TẤT"),
                                                      QStringLiteral("Lọc dầu động cơ"), QStringLiteral("500.000"),
                                                      QStringLiteral("Hợp tác xã Xe tải Thủ Đức")}}};
    for (const auto &mot : in) {
        const QString tep = QLatin1String(mot.tep);
        const BanIn b = docBanIn(thuMuc.path(), tep);
        QVERIFY(b.co);
        QCOMPARE(b.loi, QString());
        // mid(4) drops the number and its underscore, so 001_dv_bc_phieu_hoan_tat must have come
        // from the template /tralon_report/dv_bc_phieu_hoan_tat.lrxml.
        QVERIFY(b.mau.endsWith(QStringLiteral("/tralon_report/%1.lrxml").arg(tep.mid(4))));
        // The report receives exactly the two ends of the range, in this order and as ISO dates,
        // although the printed text shows them as day/month/year.
        QCOMPARE(b.bien.size(), 2);
        QCOMPARE(b.bien.at(0).first, QStringLiteral("tungay"));
        QCOMPARE(b.bien.at(0).second, QStringLiteral("2026-03-01"));
        QCOMPARE(b.bien.at(1).first, QStringLiteral("denngay"));
        QCOMPARE(b.bien.at(1).second, QStringLiteral("2026-03-10"));
        const QString van = b.vanBan;
        for (const QString &c : mot.co)
            QVERIFY2(van.contains(c), qPrintable(c + QStringLiteral(" in ") + van));
        // The order of the 15:00 on the last day is in, those of the days around are not.
        QVERIFY(van.contains(QStringLiteral("SC.000202")));
        QVERIFY(!van.contains(QStringLiteral("SC.000203")));
        QVERIFY(!van.contains(QStringLiteral("SC.000204")));
    }
}

// Crosses the two kinds of slip with what happens while the question is open. At most one of xoa
// and huyTruoc is true in a row, and both of them go with the answer Yes.
void tst_hosohoantat::daHoanTat_huy_data()
{
    QTest::addColumn<bool>("laBan");
    QTest::addColumn<QString>("nut");
    QTest::addColumn<bool>("xoa");     // someone else removes the slip before "Yes"
    QTest::addColumn<bool>("huyTruoc");  // someone else undoes the completion before "Yes"
    QTest::newRow("repair order, Yes") << false << "Yes" << false << false;
    QTest::newRow("repair order, No") << false << "No" << false << false;
    QTest::newRow("parts sale, Yes") << true << "Yes" << false << false;
    QTest::newRow("repair order, removed meanwhile") << false << "Yes" << true << false;
    QTest::newRow("parts sale, removed meanwhile") << true << "Yes" << true << false;
    QTest::newRow("repair order, undone meanwhile") << false << "Yes" << false << true;
    QTest::newRow("parts sale, undone meanwhile") << true << "Yes" << false << true;
}

void tst_hosohoantat::daHoanTat_huy()
{
    QFETCH(bool, laBan);
    QFETCH(QString, nut);
    // A completion time other than the present, so the check at the end can tell that undoing the
    // completion leaves NGAY_HOAN_TAT as it was.
    const QDateTime luc(QDate(2026, 4, 2), QTime(16, 30));
    Phieu p{QStringLiteral("HUY-1"), QStringLiteral("SC.000301"), true, {}, luc};
    p.laBan = laBan;
    tao(p);
    // A second completed slip that must come through untouched. Its number ends in 302, so the
    // search for 301 hides it, and it would show up again if the list were read without the
    // search.
    tao({QStringLiteral("SC-KHAC"), QStringLiteral("SC.000302"), true, {}, luc});
    DV_HoSoPhieuDaHoanTat hs(nullptr);
    hs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hs));
    QTableView *v = tim<QTableView>(&hs, laBan ? QStringLiteral("tableViewPhieuBanVt") : QStringLiteral("tableViewPhieuSC"));
    QSqlQueryModel *m = laBan ? hs.modelBan() : hs.modelSC();
    // A search stays in force over the re-read.
    QVERIFY(datText(&hs, laBan ? QStringLiteral("lineEdit_pb") : QStringLiteral("lineEdit_sc"), QStringLiteral("301")));
    QVERIFY(bam(&hs, laBan ? QStringLiteral("pushButton_pb") : QStringLiteral("pushButton_sc")));
    QCOMPARE(khoa(m), QStringList{QStringLiteral("HUY-1")});
    QFETCH(bool, xoa);
    QFETCH(bool, huyTruoc);
    // A piece of SQL ending in the key column, which each use completes with = 'HUY-1'. Behind
    // SELECT ... FROM or DELETE FROM it works as it stands.
    const QString bang = laBan ? QStringLiteral("PHIEU_BAN_VT WHERE PHIEUBANVTID") : QStringLiteral("PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID");
    // UPDATE needs its SET between the table and the condition, so it is spliced in: PHIEU_BAN_VT
    // WHERE PHIEUBANVTID becomes PHIEU_BAN_VT SET HOAN_TAT = false WHERE PHIEUBANVTID. The copy is
    // needed because replace() changes the string it is called on.
    const QString bangSua = QString(bang).replace(QStringLiteral(" WHERE "), QStringLiteral(" SET HOAN_TAT = false WHERE "));
    DialogResponder r;
    if (xoa || huyTruoc) {
        // Runs while the question is on screen. The row is changed first and the button pressed
        // after it, so the form acts on a slip that differs from the one it asked about.
        r.then([&](QWidget *hoi) {
            QVERIFY(chay(xoa ? QStringLiteral("DELETE FROM %1 = 'HUY-1'").arg(bang)
                             : QStringLiteral("UPDATE %1 = 'HUY-1'").arg(bangSua)));
            for (QAbstractButton *b : hoi->findChildren<QAbstractButton *>())
                if (b->text() == nut)
                    b->click();
        });
    } else {
        // No one interferes in these rows, so the answer alone is queued.
        r.thenPressText(nut);
    }
    // The parts-sale panel is hidden: no user reaches its grid, only its slot runs.
    if (laBan)
        hs.on_tableViewPhieuBanVt_doubleClicked(oCua(v, m, QStringLiteral("HUY-1")));
    else
        QVERIFY(nhapDupO(v, oCua(v, m, QStringLiteral("HUY-1"))));
    // With interference a second dialog must follow the question, the one that reports the
    // refusal. Without it the question is the only one.
    QVERIFY(r.waitFor(xoa || huyTruoc ? 2 : 1));
    QCOMPARE(r.seen.at(0).title, QStringLiteral("Hủy trạng thái hoàn thành"));
    QCOMPARE(r.seen.at(0).text, QStringLiteral("Bạn có muốn hủy hoàn thành phiếu SC.000301 không? "));
    if (xoa) {
        // Said, and the list read again shows the slip gone.
        QCOMPARE(r.last().title, QStringLiteral("Hủy trạng thái hoàn thành"));
        QCOMPARE(r.last().text, QStringLiteral("Không thể hủy hoàn thành phiếu SC.000301\nDòng có %1 = HUY-1 không còn nữa: "
                                               "người khác đã xóa dòng này sau khi bạn mở.")
                                    .arg(laBan ? QStringLiteral("PHIEUBANVTID") : QStringLiteral("PHIEUSUACHUAID")));
        // The search for 301 still applies, so the deleted slip leaves the list empty.
        QCOMPARE(m->rowCount(), 0);
        return;
    }
    if (huyTruoc) {
        // An undo of an undone completion is refused and said; the slip stays open.
        QCOMPARE(r.last().text, QStringLiteral("Không thể hủy hoàn thành phiếu SC.000301\nPhiếu SC.000301 không còn ở "
                                               "trạng thái hoàn tất: người khác đã hủy hoàn tất phiếu này."));
        // The refused undo leaves the slip as the other user made it, not completed, and the list
        // that was read again no longer holds it.
        QCOMPARE(giaTri(QStringLiteral("SELECT HOAN_TAT FROM %1 = 'HUY-1'").arg(bang)).toBool(), false);
        QCOMPARE(m->rowCount(), 0);
        return;
    }
    QCOMPARE(r.seen.size(), 1);
    // No must leave the slip completed and Yes must clear the flag. The completion time and the
    // other slip are the same after either answer.
    QCOMPARE(giaTri(QStringLiteral("SELECT HOAN_TAT FROM %1 = 'HUY-1'").arg(bang)).toBool(), nut == QLatin1String("No"));
    QCOMPARE(giaTri(QStringLiteral("SELECT NGAY_HOAN_TAT FROM %1 = 'HUY-1'").arg(bang)).toDateTime(), luc);
    QCOMPARE(giaTri(QStringLiteral("SELECT HOAN_TAT FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = 'SC-KHAC'")).toBool(), true);
    // After Yes the list is empty only because the search survived the new read. For repair orders
    // an unfiltered list would show SC-KHAC and count 1.
    QCOMPARE(m->rowCount(), nut == QLatin1String("No") ? 1 : 0);
}

void tst_hosohoantat::choVaDaCoHoaDon()
{
    // Read once, so that the slips and the expected default dates are built from the same day.
    const QDate homNay = QDate::currentDate();
    tao({QStringLiteral("SC-RONG"), QStringLiteral("SC.000401"), true, QString(QLatin1String("")), {}, false, QStringLiteral("A"), 1100000});
    tao({QStringLiteral("SC-NULL"), QStringLiteral("SC.000402"), true, {}, {}, false, QStringLiteral("B"), 2200000});
    tao({QStringLiteral("SC-AA1"), QStringLiteral("SC.000403"), true, QStringLiteral("AA1"), {}, false, QStringLiteral("C"),
         3300000, false, homNay});
    // Neither open slip may appear in either register, not even SC-MO-HD, which already has an
    // invoice number: completion is required as well.
    tao({QStringLiteral("SC-MO"), QStringLiteral("SC.000404"), false, {}, {}, false, QStringLiteral("D"), 4400000});
    tao({QStringLiteral("SC-MO-HD"), QStringLiteral("SC.000405"), false, QStringLiteral("AA2"), {}, false, QStringLiteral("E"),
         5500000, false, homNay});
    tao({QStringLiteral("PB-CHO"), QStringLiteral("PB.000401"), true, {}, {}, false, QStringLiteral("F"), 660000, true});
    // Invoiced two months ago, which is before the default range of one month that the register of
    // invoiced slips starts with.
    tao({QStringLiteral("PB-HD"), QStringLiteral("PB.000402"), true, QStringLiteral("AA3"), {}, false, QStringLiteral("G"),
         770000, true, homNay.addMonths(-2)});

    DV_HoSoChoHoaDon cho(nullptr);
    QCOMPARE(cho.windowTitle(), QStringLiteral("Xe hoàn tất chờ hóa đơn"));
    // Completed slips without an invoice number are the ones waiting. SC-AA1 is left out for
    // having a number, SC-MO and SC-MO-HD for not being completed.
    QCOMPARE(khoa(cho.modelSC()), (QStringList{QStringLiteral("SC-NULL"), QStringLiteral("SC-RONG")}));
    QCOMPARE(khoa(cho.modelBan()), QStringList{QStringLiteral("PB-CHO")});
    // The box must equal the sum of the listed slips as stored: 2,200,000 for SC-NULL plus
    // 1,100,000 for SC-RONG, 3,300,000 in all.
    QCOMPARE(hop(&cho, "doubleSpinBoxPhieuSC")->value(), tongTien(khoa(cho.modelSC())));
    QCOMPARE(hop(&cho, "doubleSpinBoxPhieuBan")->value(), 660000.0);
    // A search that finds nothing: empty and 0; refresh brings both back, the other grid untouched.
    QVERIFY(datText(&cho, QStringLiteral("lineEdit"), QStringLiteral("khong co")));
    QVERIFY(bam(&cho, QStringLiteral("pushButton")));
    QCOMPARE(cho.modelSC()->rowCount(), 0);
    QCOMPARE(hop(&cho, "doubleSpinBoxPhieuSC")->value(), 0.0);
    QVERIFY(bam(&cho, QStringLiteral("refresh_sc")));
    QCOMPARE(cho.modelSC()->rowCount(), 2);
    QCOMPARE(hop(&cho, "doubleSpinBoxPhieuSC")->value(), 3300000.0);

    DV_HoSoXeHoanTat da(nullptr);
    QCOMPARE(da.windowTitle(), QStringLiteral("Xe hoàn tất đã có hóa đơn"));
    QCOMPARE(khoa(da.modelSC()), QStringList{QStringLiteral("SC-AA1")});
    // The base list ignores the dates: the sale invoiced two months ago is listed.
    QCOMPARE(khoa(da.modelBan()), QStringList{QStringLiteral("PB-HD")});
    // Column 3 holds the invoice number and column 4 the invoice date, which the model already
    // delivers as text with a two-digit year.
    QCOMPARE(da.modelSC()->index(0, 3).data().toString(), QStringLiteral("AA1"));
    QCOMPARE(da.modelSC()->index(0, 4).data().toString(), homNay.toString(QStringLiteral("dd-MM-yy")));
    QCOMPARE(hop(&da, "doubleSpinBoxPhieuSC_2")->value(), 3300000.0);
    QCOMPARE(hop(&da, "doubleSpinBoxPhieuBan")->value(), 770000.0);
    // The date boxes start on the last month up to today, for the repair orders and for the parts
    // sales alike.
    QCOMPARE(tim<QDateEdit>(&da, QStringLiteral("ngaykt_sc"))->date(), homNay);
    QCOMPARE(tim<QDateEdit>(&da, QStringLiteral("ngaybd_sc"))->date(), homNay.addMonths(-1));
    QCOMPARE(tim<QDateEdit>(&da, QStringLiteral("ngaybd_pb"))->date(), homNay.addMonths(-1));
}

// At five times a large dealership's slips, 100,000 of each kind, two in three completed, the
// register reads only the slips awaiting an invoice (an empty invoice number or none) with its
// statement as it is, not every completed one.
void tst_hosohoantat::choHoaDon_chiDocPhieuCho()
{
    // Both tables are filled by the same INSERT. Numbers leaving remainder 1 when divided by 3 are
    // open slips; the other 66,666 are completed. Of these, the multiples of 3000 have no invoice
    // number and the rest get HD plus their number. The doubled percent signs pass through arg()
    // unchanged and are then turned into the single sign that SQL uses for the remainder.
    const char *const bang[][2] = {{"PHIEU_BAN_VT", "PHIEUBANVTID"}, {"PHIEU_SUA_CHUA", "PHIEUSUACHUAID"}};
    for (const auto &b : bang)
        QVERIFY(chay(QStringLiteral("INSERT INTO %1 (%2, SOPHIEUID, HOAN_TAT, HDID) SELECT CONCAT('X', seq), "
                                    "CONCAT('SO.', LPAD(seq, 6, '0')), seq %% 3 <> 1, IF(seq %% 3 = 1, NULL, "
                                    "IF(seq %% 3000 = 0, IF(seq %% 6000 = 0, '', NULL), CONCAT('HD', seq))) "
                                    "FROM seq_1_to_100000")
                         .arg(QLatin1String(b[0]), QLatin1String(b[1]))
                         .replace(QLatin1String("%%"), QLatin1String("%"))));
    // Refreshes the table statistics after the bulk insert. The optimizer picks its index from
    // them, and the plan checked below depends on that choice.
    QVERIFY(chay(QStringLiteral("ANALYZE TABLE PHIEU_BAN_VT, PHIEU_SUA_CHUA")));
    // The multiples of 3000 up to 100,000: 3000, 6000 and so on to 99,000, which makes 33 waiting
    // slips in each table.
    const int cho = 33;
    // The register's own base condition, put into the same statements that the form runs, so the
    // plans examined below are those of the real query.
    const QString dk = DV_HoSoChoHoaDon::dieuKienGoc();
    // Each statement is paired with the index it has to use. Renaming an index in the schema means
    // changing its name here too.
    const struct
    {
        QString lenh;
        QString chiMuc;
    } lenh[] = {{HoSoChungTu::cauLenhPhieuBan().arg(dk), QStringLiteral("IX_PHIEU_BAN_VT_HOAN_TAT_HD_SO")},
                {HoSoChungTu::cauLenhPhieuSC().arg(dk), QStringLiteral("IX_PHIEU_SUA_CHUA_HOAN_TAT_HD_SO")}};
    for (const auto &l : lenh) {
        QSqlQuery q;
        QVERIFY2(q.exec(QStringLiteral("EXPLAIN ") + l.lenh) && q.next(), qPrintable(q.lastError().text()));
        // EXPLAIN names the chosen index in the key column. Its rows column is only an estimate,
        // so the limit on the next line leaves room: 4 times 33 is 132, still far below the 66,666
        // completed slips.
        QCOMPARE(q.value(QStringLiteral("key")).toString(), l.chiMuc);
        QVERIFY2(q.value(QStringLiteral("rows")).toInt() <= 4 * cho, qPrintable(q.value(QStringLiteral("rows")).toString()));
        // The rows the server read, as it ran it.
        QVERIFY2(q.exec(QStringLiteral("ANALYZE ") + l.lenh) && q.next(), qPrintable(q.lastError().text()));
        // r_rows is MariaDB's count of the rows it really read, so the limit is tight: the 33
        // waiting slips and one more.
        QVERIFY2(q.value(QStringLiteral("r_rows")).toDouble() <= cho + 1, qPrintable(q.value(QStringLiteral("r_rows")).toString()));
    }
    DV_HoSoChoHoaDon hs(nullptr);
    QCOMPARE(hs.modelBan()->rowCount(), cho);
    QCOMPARE(hs.modelSC()->rowCount(), cho);
    // The highest waiting number, 99,000, padded to six digits, must come first, so the newest
    // slip is at the top of the list.
    QCOMPARE(hs.modelBan()->index(0, 1).data().toString(), QStringLiteral("SO.099000"));
}

void tst_hosohoantat::luuHoaDonChuyenDanhSach()
{
    tao({QStringLiteral("SC-XUAT"), QStringLiteral("SC.000501"), true, {}, {}, false,
         QStringLiteral("Công ty Vận tải Bến Thành"), 5500000});
    // Both registers are opened before the invoice exists. The slip must move from one to the
    // other when they are refreshed, without either being opened again.
    DV_HoSoChoHoaDon cho(nullptr);
    DV_HoSoXeHoanTat da(nullptr);
    QCOMPARE(khoa(cho.modelSC()), QStringList{QStringLiteral("SC-XUAT")});
    QCOMPARE(da.modelSC()->rowCount(), 0);
    {
        // The form lives in its own block and is destroyed before the registers are refreshed.
        // What they show afterwards can therefore come only from the database.
        DV_XuatHoaDonChoPhieu f(QString(), nullptr);
        f.nhanMaXuatHoaDon(QStringLiteral("SC-XUAT"), 5000000);
        QVERIFY(datText(&f, QStringLiteral("lineEditSoHd"), QStringLiteral("0004321")));
        f.findChild<QDateEdit *>(QStringLiteral("dateEditNgayTrenHD"))->setDate(QDate::currentDate());
        QVERIFY(bam(&f, QStringLiteral("pushButtonUpdate")));
        QVERIFY(f.daLuu());
    }
    // Each register is refreshed by its own button, and the slip has to leave the waiting list and
    // its total as well as enter the invoiced one.
    QVERIFY(bam(&cho, QStringLiteral("refresh_sc")));
    QVERIFY(bam(&da, QStringLiteral("pushButton_refresh_sc")));
    QCOMPARE(cho.modelSC()->rowCount(), 0);
    QCOMPARE(hop(&cho, "doubleSpinBoxPhieuSC")->value(), 0.0);
    QCOMPARE(khoa(da.modelSC()), QStringList{QStringLiteral("SC-XUAT")});
    QCOMPARE(da.modelSC()->index(0, 3).data().toString(), QStringLiteral("0004321"));
    QCOMPARE(hop(&da, "doubleSpinBoxPhieuSC_2")->value(), 5500000.0);
}

void tst_hosohoantat::daCoHoaDon_khoangNgayVaMoHoaDon()
{
    // Two repair orders on either side of a month's end, 31 May and 1 June, to test the last day
    // of the range. The parts sale is there to show that its list is filtered apart from theirs.
    tao({QStringLiteral("SC-T1"), QStringLiteral("SC.000601"), true, QStringLiteral("0000601"), {}, false, QStringLiteral("A"),
         1000000, false, QDate(2026, 5, 31)});
    tao({QStringLiteral("SC-T2"), QStringLiteral("SC.000602"), true, QStringLiteral("0000602"), {}, false, QStringLiteral("B"),
         2000000, false, QDate(2026, 6, 1)});
    tao({QStringLiteral("PB-T1"), QStringLiteral("PB.000601"), true, QStringLiteral("0000603"), {}, false, QStringLiteral("C"),
         300000, true, QDate(2026, 5, 31)});
    DV_HoSoXeHoanTat da(nullptr);
    // The last day is in; a later invoice is not.
    tim<QDateEdit>(&da, QStringLiteral("ngaybd_sc"))->setDate(QDate(2026, 5, 1));
    tim<QDateEdit>(&da, QStringLiteral("ngaykt_sc"))->setDate(QDate(2026, 5, 31));
    QVERIFY(bam(&da, QStringLiteral("searchPC")));
    QCOMPARE(khoa(da.modelSC()), QStringList{QStringLiteral("SC-T1")});
    QCOMPARE(hop(&da, "doubleSpinBoxPhieuSC_2")->value(), 1000000.0);
    // From after to: empty, 0; the parts-sale range is its own.
    tim<QDateEdit>(&da, QStringLiteral("ngaybd_pb"))->setDate(QDate(2026, 6, 2));
    tim<QDateEdit>(&da, QStringLiteral("ngaykt_pb"))->setDate(QDate(2026, 6, 1));
    QVERIFY(bam(&da, QStringLiteral("search_pb")));
    QCOMPARE(da.modelBan()->rowCount(), 0);
    QCOMPARE(hop(&da, "doubleSpinBoxPhieuBan")->value(), 0.0);
    // The reversed parts-sale range emptied that list alone; the repair orders keep the one row
    // from their own range.
    QCOMPARE(da.modelSC()->rowCount(), 1);

    // A double-click opens the invoice form for a new invoice; closed, the range is read again.
    DialogResponder r;
    QString tieuDe, id;
    // Notes the title and the invoice id while the form is open, then closes it without saving. If
    // some other window opened, the cast gives null, the id stays empty and the check on it below
    // fails.
    r.then([&](QWidget *w) {
        auto *f = qobject_cast<DV_XuatHoaDonChoPhieu *>(w);
        tieuDe = w->windowTitle();
        id = f ? f->idHoaDon() : QString();
        w->close();
    });
    QTableView *v = tim<QTableView>(&da, QStringLiteral("tableViewPhieuSC"));
    // Added after the list was read and dated 2 May, inside the chosen range. It can appear only
    // if the register reads the range again once the form is closed.
    tao({QStringLiteral("SC-T3"), QStringLiteral("SC.000603"), true, QStringLiteral("0000604"), {}, false, QStringLiteral("D"),
         4000000, false, QDate(2026, 5, 2)});
    da.on_tableViewPhieuSC_doubleClicked(v->model()->index(0, 1));
    QVERIFY(r.waitFor(1));
    QCOMPARE(tieuDe, QStringLiteral("Xuất hóa đơn"));
    // The form already has an id for its new invoice, yet no row may exist in HOA_DON_XUAT,
    // because it was closed without saving.
    QVERIFY(!id.isEmpty());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT")).toInt(), 0);
    QCOMPARE(khoa(da.modelSC()), (QStringList{QStringLiteral("SC-T1"), QStringLiteral("SC-T3")}));
    // The total follows the list read again.
    QCOMPARE(hop(&da, "doubleSpinBoxPhieuSC_2")->value(), 5000000.0);
}

void tst_hosohoantat::noKhach_lietKeVaChiTiet()
{
    // Three cases for the list: SC-NO is completed and owes goods, SC-DU is completed but owes
    // nothing, and SC-MO owes goods but is still open. Only the first belongs there.
    tao({QStringLiteral("SC-NO"), QStringLiteral("SC.000001"), true, {}, {}, false, QStringLiteral("Anh Ba"), 1500000});
    tao({QStringLiteral("SC-DU"), QStringLiteral("SC.000002"), true});
    tao({QStringLiteral("SC-MO"), QStringLiteral("SC.000003"), false});
    // Materials first in the table, parts first in the popup.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VT_DS (PHIEUSUACHUAVTDSID, PHIEUSUACHUAID, VTPTID, TEN_VTPT, SO_LUONG, "
                                "IS_NO_KHACH) VALUES ('DS-1', 'SC-NO', 'VT-SON', 'Sơn lót', 3, TRUE), "
                                "('DS-2', 'SC-DU', 'VT-SON', 'Sơn lót', 1, FALSE), ('DS-3', 'SC-MO', 'VT-SON', 'Sơn lót', 1, TRUE)")));
    // SC-NO also gets a part that is not owed, PT-LOC, which must not turn up in the popup.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, TEN_VTPT, SL_YEU_CAU, IS_NO_KHACH) "
                                "VALUES ('SC-NO', 'PT-MA', 'Má phanh', 2, TRUE), ('SC-NO', 'PT-LOC', 'Lọc gió', 1, FALSE)")));
    tao({QStringLiteral("PB-NO"), QStringLiteral("PB.000001"), true, {}, {}, false, QStringLiteral("Chị Tư"), 700000, true});
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT_CHI_TIET (PHIEUBANVTID, VTPTID, TEN_VTPT, SL_YEU_CAU, IS_NO_KHACH) "
                                "VALUES ('PB-NO', 'PT-LOC', 'Lọc gió', 1, TRUE)")));
    DV_HoSoNoKhach hs(nullptr);
    hs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hs));
    QCOMPARE(hs.windowTitle(), QStringLiteral("Phiếu còn nợ khách"));
    QCOMPARE(khoa(hs.modelSC()), QStringList{QStringLiteral("SC-NO")});
    QCOMPARE(hop(&hs, "doubleSpinBoxPhieusc")->value(), 1500000.0);
    QVERIFY(tim<QGroupBox>(&hs, QStringLiteral("groupBox_2"))->isHidden());
    // The hidden parts-sale list is read with its captions; its grid shows it once its panel does.
    QCOMPARE(khoa(hs.modelBan()), QStringList{QStringLiteral("PB-NO")});
    QCOMPARE(hs.modelBan()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Số phiếu"));
    // Its panel's widgets are built only as it is first shown, slots connected by name as the form's.
    QVERIFY(!hs.findChild<QTableView *>(QStringLiteral("tableViewPhieuBanVt")));
    QVERIFY(!hs.findChild<QLineEdit *>(QStringLiteral("lineEdit_2")));
    auto *panBan = tim<QGroupBox>(&hs, QStringLiteral("groupBox_2"));
    panBan->show();
    auto *bangBan = tim<QTableView>(&hs, QStringLiteral("tableViewPhieuBanVt"));
    QVERIFY(bangBan->isVisible());
    QVERIFY(tim<QPushButton>(&hs, QStringLiteral("search_pb"))->isVisible());
    QCOMPARE(bangBan->model()->rowCount(), 1);
    QCOMPARE(bangBan->model()->index(0, 1).data().toString(), QStringLiteral("PB.000001"));
    // The panel built late must be set up like the other grids: the id column hidden and column 4
    // stretched over the spare width.
    QVERIFY(bangBan->isColumnHidden(0));
    QCOMPARE(bangBan->horizontalHeader()->sectionResizeMode(4), QHeaderView::Stretch);
    QCOMPARE(tim<QDateEdit>(&hs, QStringLiteral("ngaykt_pb"))->date(), QDate::currentDate());
    QCOMPARE(tim<QDateEdit>(&hs, QStringLiteral("ngaybd_pb"))->date(), QDate::currentDate().addMonths(-1));
    QVERIFY(datText(&hs, QStringLiteral("lineEdit_2"), QStringLiteral("khong co")));
    // Real clicks on the buttons of the late-built panel, so the test covers the connection from
    // button to slot as well as the slot itself.
    QTest::mouseClick(tim<QPushButton>(&hs, QStringLiteral("pushButton_2")), Qt::LeftButton);
    QCOMPARE(hs.modelBan()->rowCount(), 0);
    QTest::mouseClick(tim<QPushButton>(&hs, QStringLiteral("pushButton_refresh_pb")), Qt::LeftButton);
    QCOMPARE(hs.modelBan()->rowCount(), 1);
    // Once each: a second show builds nothing again, a press reads once.
    panBan->hide();
    panBan->show();
    QCOMPARE(hs.findChildren<QTableView *>(QStringLiteral("tableViewPhieuBanVt")).size(), 1);
    // Each read of the list resets the model, so the spy counts reads. If showing the panel a
    // second time had connected the slots again, one press of Return would count 2.
    QSignalSpy docLai(hs.modelBan(), &QAbstractItemModel::modelReset);
    QTest::keyClick(tim<QLineEdit>(&hs, QStringLiteral("lineEdit_2")), Qt::Key_Return);
    QCOMPARE(docLai.count(), 1);
    panBan->hide();
    // "Xem chi tiết" shows the row whose header was clicked, though the search box has the focus.
    tim<QLineEdit>(&hs, QStringLiteral("lineEdit"))->setFocus();
    DialogResponder r;
    QStringList dong;
    QString tieuDe;
    // Copies the popup's title and rows before closing it, since its grid cannot be relied on
    // afterwards. The same handler serves both ways of opening the popup.
    auto doc = [&](QWidget *w) {
        tieuDe = w->windowTitle();
        dong = dongCua(w);
        w->close();
    };
    r.then(doc);
    QVERIFY(bamMenuDong(&hs, QStringLiteral("tableViewPhieuSC"), 0));
    QVERIFY(r.waitFor(1));
    QCOMPARE(tieuDe, QStringLiteral("Hàng hóa nợ khách"));
    // Owed goods only, each with its quantity: the part PT-MA first, then the material VT-SON,
    // although the material was inserted earlier. PT-LOC is absent because it is not owed.
    QCOMPARE(dong, (QStringList{QStringLiteral("PT-MA|Má phanh|2"), QStringLiteral("VT-SON|Sơn lót|3")}));
    // Without the administrator flag a double-click shows the same popup and changes nothing.
    Common::quyen.adminDichVu = false;
    // Emptied so that the two rows expected below must come from the second popup and cannot be
    // left over from the first.
    dong.clear();
    r.then(doc);
    hs.on_tableViewPhieuSC_doubleClicked(tim<QTableView>(&hs, QStringLiteral("tableViewPhieuSC"))->model()->index(0, 1));
    // The responder counts dialogs from its creation, so the second popup is number 2.
    QVERIFY(r.waitFor(2));
    QCOMPARE(tieuDe, QStringLiteral("Hàng hóa nợ khách"));
    QCOMPARE(dong.size(), 2);
    QCOMPARE(giaTri(QStringLiteral("SELECT HOAN_TAT FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = 'SC-NO'")).toBool(), true);
    // A search or a date range lists only slips with an invoice id; "O'B" is data.
    QVERIFY(datText(&hs, QStringLiteral("lineEdit"), QStringLiteral("O'B")));
    QVERIFY(bam(&hs, QStringLiteral("pushButton")));
    QCOMPARE(hs.modelSC()->rowCount(), 0);
    QVERIFY(datText(&hs, QStringLiteral("lineEdit"), QString()));
    QVERIFY(bam(&hs, QStringLiteral("pushButton")));
    QCOMPARE(hs.modelSC()->rowCount(), 0);
    QCOMPARE(hop(&hs, "doubleSpinBoxPhieusc")->value(), 0.0);
    // With an invoice number and today as the invoice date, the slip meets the condition that kept
    // it out of the two searches above, and it falls inside the date range the form opened with.
    QVERIFY(chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA SET HDID = '0000009', NGAY_XUAT_HOA_DON = CURDATE() WHERE PHIEUSUACHUAID = 'SC-NO'")));
    QVERIFY(bam(&hs, QStringLiteral("searchPC")));
    QCOMPARE(khoa(hs.modelSC()), QStringList{QStringLiteral("SC-NO")});
    // Refresh keeps the search text.
    QVERIFY(datText(&hs, QStringLiteral("lineEdit"), QStringLiteral("khong co")));
    QVERIFY(bam(&hs, QStringLiteral("pushButton_refresh_sc")));
    // The text still matches no slip while the list shows one, so refresh reads the full list and
    // ignores what is in the box.
    QCOMPARE(tim<QLineEdit>(&hs, QStringLiteral("lineEdit"))->text(), QStringLiteral("khong co"));
    QCOMPARE(hs.modelSC()->rowCount(), 1);
}

// With the administrator flag that init() sets, a double-click asks whether to undo the
// completion, where a user without it gets the list of owed goods. The question is answered with
// No first and then with Yes on the same slip.
void tst_hosohoantat::noKhach_huyHoanTat()
{
    tao({QStringLiteral("SC-NO"), QStringLiteral("SC.000001"), true, {}, QDateTime(QDate(2026, 6, 3), QTime(10, 0))});
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, TEN_VTPT, SL_YEU_CAU, IS_NO_KHACH) "
                                "VALUES ('SC-NO', 'PT-MA', 'Má phanh', 2, TRUE)")));
    DV_HoSoNoKhach hs(nullptr);
    QTableView *v = tim<QTableView>(&hs, QStringLiteral("tableViewPhieuSC"));
    DialogResponder r;
    r.thenPressText(QStringLiteral("No"));
    hs.on_tableViewPhieuSC_doubleClicked(v->model()->index(0, 1));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Bạn có muốn hủy hoàn thành phiếu SC.000001 không? "));
    // After No the slip is still listed, which lets the second double-click use row 0 again.
    QCOMPARE(hs.modelSC()->rowCount(), 1);
    r.thenPressText(QStringLiteral("Yes"));
    hs.on_tableViewPhieuSC_doubleClicked(v->model()->index(0, 1));
    QVERIFY(r.waitFor(2));
    QCOMPARE(giaTri(QStringLiteral("SELECT HOAN_TAT FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = 'SC-NO'")).toBool(), false);
    // Undoing the completion clears the flag but keeps the time at which the slip was completed.
    QCOMPARE(giaTri(QStringLiteral("SELECT NGAY_HOAN_TAT FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = 'SC-NO'")).toDateTime(),
             QDateTime(QDate(2026, 6, 3), QTime(10, 0)));
    // Reopened, it leaves the list, and the total follows the list read again.
    QCOMPARE(hs.modelSC()->rowCount(), 0);
    QCOMPARE(hop(&hs, "doubleSpinBoxPhieusc")->value(), 0.0);
}

// Gives the register, the user's rights and whether the double-click may open the invoice form. In
// soDo the part before the slash picks the register and the part after it is the object name of
// the grid.
void tst_hosohoantat::quyen_nhapDup_data()
{
    QTest::addColumn<QString>("soDo");     // the register and its grid
    QTest::addColumn<QStringList>("quyen");
    QTest::addColumn<bool>("moDuoc");
    const QStringList dv{QUYEN_002};
    QTest::newRow("completed vehicles, repair orders, no invoicing") << "xe/tableViewPhieuSC" << dv << false;
    QTest::newRow("completed vehicles, parts sales, no invoicing") << "xe/tableViewPhieuBanVt" << dv << false;
    QTest::newRow("completed vehicles, repair orders, invoicing") << "xe/tableViewPhieuSC" << QStringList{QUYEN_002, QUYEN_ADKT} << true;
    // This user holds the invoicing right, yet the register of completed slips must still refuse,
    // because undoing a completion needs the service administrator's right.
    QTest::newRow("completed slips, not an admin") << "phieu/tableViewPhieuSC" << QStringList{QUYEN_002, QUYEN_ADKT} << false;
}

// A register's double-click asks again for the right that the form's own menu entry needs.
void tst_hosohoantat::quyen_nhapDup()
{
    QFETCH(QString, soDo);
    QFETCH(QStringList, quyen);
    QFETCH(bool, moDuoc);
    const QDateTime luc(QDate(2026, 6, 3), QTime(9, 0));
    // One completed slip of each kind with an invoice dated today, so that whichever grid the row
    // names has something to double-click.
    tao({QStringLiteral("SC-Q"), QStringLiteral("SC.000701"), true, QStringLiteral("0000701"), luc, false,
         QStringLiteral("A"), 1000000, false, QDate::currentDate()});
    Phieu ban{QStringLiteral("PB-Q"), QStringLiteral("PB.000701"), true, QStringLiteral("0000702"), luc};
    ban.laBan = true;
    ban.ngayHoaDon = QDate::currentDate();
    tao(ban);
    // Replaces the shared login with a user who has just the rights of this row. It comes after
    // the inserts and before the register is created.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-thap"), quyen, QStringLiteral("Trần Thấp Quyền")));
    // The other tests' user again, however this one ends.
    struct DangNhapLai
    {
        // A destructor does the restoring because a failed QVERIFY or QCOMPARE returns from the
        // test at once, and code at the end would then be skipped.
        ~DangNhapLai() { dangNhapVoiQuyen(QStringLiteral("ketoan-ht"), {QUYEN_001, QUYEN_ADKT}, QStringLiteral("Lê Kế Toán")); }
    } lai;
    const QStringList phan = soDo.split(QLatin1Char('/'));
    // The cast gives both branches of the conditional the common type QWidget*, which two
    // different form classes would not have by themselves. The scoped pointer deletes the form on
    // each way out of the test.
    QScopedPointer<QWidget> hs(phan[0] == QLatin1String("xe") ? static_cast<QWidget *>(new DV_HoSoXeHoanTat(nullptr))
                                                              : new DV_HoSoPhieuDaHoanTat(nullptr));
    hs->resize(1200, 700);
    hs->show();
    QVERIFY(QTest::qWaitForWindowExposed(hs.data()));
    QTableView *v = tim<QTableView>(hs.data(), phan[1]);
    QVERIFY(v->model()->rowCount() >= 1);
    DialogResponder r;
    // A double-click on the grid itself, so the route from the view to the slot is tested along
    // with the check of the right.
    QVERIFY(nhapDupO(v, v->model()->index(0, 1)));
    QVERIFY(r.waitFor(1));
    if (moDuoc) {
        QCOMPARE(r.seen.first().className, QStringLiteral("DV_XuatHoaDonChoPhieu"));
    } else {
        // A refusal is a message box naming the missing right: invoicing for the register of
        // invoiced vehicles, service administration for the completed slips.
        QCOMPARE(r.last().className, QStringLiteral("QMessageBox"));
        QCOMPARE(r.last().title, QStringLiteral("Không có quyền"));
        QVERIFY2(r.last().text.contains(phan[0] == QLatin1String("xe") ? QStringLiteral("quyền hóa đơn")
                                                                       : QStringLiteral("quyền quản trị dịch vụ")),
                 qPrintable(r.last().text));
        // Waits until the message has been dealt with before counting, so a form that opened after
        // the refusal would be noticed as a second dialog.
        QVERIFY(r.choXuLyXong());
        QCOMPARE(r.seen.size(), 1);
    }
    // Holds for both outcomes: opening the invoice form saves nothing by itself, and a refused
    // double-click changes neither the invoices nor the completed flag.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_DON_XUAT")).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT HOAN_TAT FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = 'SC-Q'")).toBool(), true);
}

// The .moc include has to follow because the Q_OBJECT class is defined in a source file, not in a
// header, and its generated code needs the full class definition.
QELVO_TEST_MAIN(tst_hosohoantat)
#include "tst_hosohoantat.moc"
