/*
 * Exercises the commission proposal from entry to print against a real database: the form, the
 * finder that offers slips, the two list windows and the printed report. Slips are inserted by
 * SQL, a form picks one up by key and saves, and the tests then read both the proposal row and the
 * marks left on the slip. Qt Test runs the slots in declaration order over the same tables, so
 * rows and the current login carry over from one test to the next. The tax parameters are global,
 * and a login replaces them, so they must be set again after each one.
 */
#include "testsupport.h"

#include "common.h"
#include "constants.h"
#include "dv_hosodexuathoahong.h"
#include "dv_hosodxhoahong.h"
#include "dv_phieudxhoahong.h"
#include "phieudxchihoahong.h"
#include "reportengine.h"
#include "timphieudacohd.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

using namespace TestSupport;

namespace {

// Describes one slip to insert. Callers fill it with positional braces, so the order of the fields
// is part of its contract: moving one would shift values into the wrong column. id and so have no
// useful default and must be given, while the rest describe a repair slip that has an invoice,
// carries a commission and is not yet paid.
struct Phieu
{
    bool laBan = false;
    QString id;
    QString so;
    // A QVariant rather than a string, so that a test can store NULL as well as an empty invoice
    // number; timPhieu checks that neither is offered.
    QVariant hdid = QStringLiteral("0001234");
    bool coChi = true;
    bool daChi = false;
    // The default commission lies above the 2,000,000 tax minimum, so paying it in full without a
    // tax code gives 600,000 in tax at 20%.
    qlonglong coThe = 3000000;
    qlonglong tong = 60000000;
    QString tenKh = QStringLiteral("Công ty Vận tải Sao Mai");
};

// A completed slip carrying a commission, invoiced unless hdid says otherwise.
void taoPhieu(const Phieu &p)
{
    // Table and key column names cannot be bound, so they are put in with arg(), while the row's
    // own values go through placeholders. BIEN_SO is a literal, which is why there is no question
    // mark between SOPHIEUID and TEN_KH.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2, SOPHIEUID, BIEN_SO, TEN_KH, HDID, CO_CHI_HH, DA_CHI_HH, "
                                       "HOA_HONG_CO_THE, TONG_TIEN, HOAN_TAT, NGAY_HOAN_TAT) "
                                       "VALUES (?, ?, '51C-456.78', ?, ?, ?, ?, ?, ?, TRUE, '2026-12-01 10:00:00')")
                            .arg(p.laBan ? QStringLiteral("PHIEU_BAN_VT") : QStringLiteral("PHIEU_SUA_CHUA"),
                                 p.laBan ? QStringLiteral("PHIEUBANVTID") : QStringLiteral("PHIEUSUACHUAID"));
    // The eight values must follow the order of the placeholders. A failing insert marks the
    // running test as failed but returns from this helper alone, and the caller goes on.
    QVERIFY(chay(sql, {p.id, p.so, p.tenKh, p.hdid, p.coChi, p.daChi, p.coThe, p.tong}));
}

// Reads one column from top to bottom as text. Column 0 holds the row's key in the finder and list
// models used here, so tests look for rows by key in the result, and its index doubles as the row
// number.
QStringList cot(const QAbstractItemModel *m, int c)
{
    QStringList ds;
    for (int r = 0; r < m->rowCount(); ++r)
        ds << m->index(r, c).data().toString();
    return ds;
}

QSpinBox *hop(QWidget *w, const char *ten) { return tim<QSpinBox>(w, QLatin1String(ten)); }

// Whether the slip is still offered by the finder.
bool duocDeNghi(const QString &id)
{
    // A new finder for each question makes the answer reflect the table as it is now, not what an
    // earlier finder had loaded.
    TimPhieuDaCoHD f;
    return cot(f.queryModel(), 0).contains(id);
}

// Returns the slip's two marks as a pair: whether the commission is paid, and the number of the
// proposal that pays it. A free slip gives {false, invalid}; one taken by the first proposal gives
// {true, "HH.000001"}.
QVariantList dauPhieu(bool laBan, const QString &id)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT DA_CHI_HH, PHIEU_DX_CHI_HH FROM %1 WHERE %2 = ?")
                  .arg(laBan ? QStringLiteral("PHIEU_BAN_VT") : QStringLiteral("PHIEU_SUA_CHUA"),
                       laBan ? QStringLiteral("PHIEUBANVTID") : QStringLiteral("PHIEUSUACHUAID")));
    q.addBindValue(id);
    // An empty list for a failed query or an unknown slip can never equal the two-element lists
    // the tests compare with, so a missing row is not mistaken for an unmarked one.
    if (!q.exec() || !q.next())
        return {};
    // A NULL number reads as an invalid value.
    return {q.value(0).toBool(), q.value(1).isNull() ? QVariant() : q.value(1)};
}

// Switches between the two accounts the tests need: the first may enter any amount, the second is
// held to the slip's commission. Call init() afterwards when the test depends on tax figures.
bool dangNhap(bool admin)
{
    return admin ? dangNhapVoiQuyen(QStringLiteral("dv-admin"), {QUYEN_001}, QStringLiteral("Trần Quản Lý"))
                 : dangNhapVoiQuyen(QStringLiteral("dv-nv"), {QUYEN_002}, QStringLiteral("Ngô Cố Vấn"));
}

} // namespace

// Slots run as declared here, not as defined below, so thueSauMst comes last although its body
// stands near the top. Tests may rely on what ran before: luuVaDauPhieu expects the admin login
// that gioiHanSoTien ends with.
class tst_hoahong : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void banGhi();
    void thue_data();
    void thue();
    void gioiHanSoTien();
    void luuVaDauPhieu();
    void luuHong();
    void doiPhieu();
    void timPhieu();
    void phimVaNapHong();
    void inPhieu();
    void hoSo();
    void hoSoPhieu();
    void nguoiDeXuatDayDu();
    void thueSauMst();
};

// Logs in once before the first test, so that forms opened by tests without a login of their own
// have a current user.
void tst_hoahong::initTestCase()
{
    QVERIFY(dangNhap(true));
}

// Qt Test calls this before each test function and each data row. Tests that log in also call it
// by hand, because the login has by then overwritten these values.
void tst_hoahong::init()
{
    // The parameters the examples are worked with; a login reloads them.
    Common::thamSo.mucHHToiThieuTinhThue.set(2000000LL);
    Common::thamSo.thueTNCNCoMST.set(10.0f);
    Common::thamSo.thueTNCNKhongMST.set(20.0f);
}

// A fresh record must start with NULL fields, not zeros or empty strings, and two records must
// share the same description of their columns.
void tst_hoahong::banGhi()
{
    PhieuDXChiHoaHong p;
    QCOMPARE(p.tableName(), QStringLiteral("PHIEU_DX_CHI_HOA_HONG"));
    QVERIFY(p.PHIEUDEXUATHHID.isNull() && p.PHIEUSUACHUAID.isNull() && p.THUE_TNCN.isNull() && p.HDID.isNull());
    QCOMPARE(p.metaInfo(), PhieuDXChiHoaHong().metaInfo());
    QStringList cotBang = cotCuaBang(QStringLiteral("PHIEU_DX_CHI_HOA_HONG"));
    // Ties the test to the table's layout: adding a column, or placing one after PHIEN_BAN, needs
    // a change here too.
    QCOMPARE(cotBang.size(), 32);
    QCOMPARE(cotBang.last(), QStringLiteral("PHIEN_BAN"));
}

// Each row gives an amount, a tax code and the expected tax. The minimum itself is taxed, so
// 2,000,000 gives 200,000 at 10% or 400,000 at 20%, while 1,999,999 gives 0. For 2,000,005 the 10%
// is 200,000.5, which must round up to 200,001.
void tst_hoahong::thue_data()
{
    QTest::addColumn<int>("soTien");
    QTest::addColumn<QString>("mst");
    QTest::addColumn<int>("thue");
    QTest::newRow("minimum, with code") << 2000000 << "8012345678" << 200000;
    QTest::newRow("half rounds up") << 2000005 << "8012345678" << 200001;
    QTest::newRow("minimum, no code") << 2000000 << "" << 400000;
    QTest::newRow("below minimum") << 1999999 << "8012345678" << 0;
}

void tst_hoahong::thue()
{
    QFETCH(int, soTien);
    QFETCH(QString, mst);
    QFETCH(int, thue);
    QVERIFY(dangNhap(true));
    // Must follow the login, which has just reloaded the parameters; the rates and the minimum
    // would otherwise come from the database.
    init();
    DV_PhieuDXHoaHong d(QString(), nullptr);
    QVERIFY(datText(&d, QStringLiteral("lineEditMst"), mst));
    hop(&d, "spinBoxSoTienCHi")->setValue(soTien);
    QCOMPARE(hop(&d, "spinBoxThueTNCN")->value(), thue);
    // The tax is taken out of the typed amount, not added on top: 2,000,005 less 200,001 leaves
    // 1,800,004.
    QCOMPARE(hop(&d, "spinBoxHoaHongConLai")->value(), soTien - thue);
    // Back below the minimum: no tax, the whole amount left.
    hop(&d, "spinBoxSoTienCHi")->setValue(1500000);
    QCOMPARE(hop(&d, "spinBoxThueTNCN")->value(), 0);
    QCOMPARE(hop(&d, "spinBoxHoaHongConLai")->value(), 1500000);
}

// The tax code typed after the amount sets the rate at once, and the save stores that tax.
void tst_hoahong::thueSauMst()
{
    QVERIFY(dangNhap(true));
    init();
    // The queries below read the table without a WHERE clause, so the row saved here must be the
    // only one.
    QVERIFY(chay(QStringLiteral("DELETE FROM PHIEU_DX_CHI_HOA_HONG")));
    DV_PhieuDXHoaHong d(QString(), nullptr);
    hop(&d, "spinBoxSoTienCHi")->setValue(2500005);
    QCOMPARE(hop(&d, "spinBoxThueTNCN")->value(), 500001);
    auto *mst = tim<QLineEdit>(&d, QStringLiteral("lineEditMst"));
    // Real key presses are sent so that the field reacts as it does to a user typing, with no
    // focus change or button needed before the tax is read.
    QTest::keyClicks(mst, QStringLiteral("8012345678"));
    QCOMPARE(hop(&d, "spinBoxThueTNCN")->value(), 250001);
    QCOMPARE(hop(&d, "spinBoxHoaHongConLai")->value(), 2250004);
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.seen.isEmpty());
    const QString thue = QStringLiteral("SELECT CONCAT(IFNULL(MST_CANHAN, ''), ':', THUE_TNCN) FROM PHIEU_DX_CHI_HOA_HONG");
    QCOMPARE(giaTri(thue).toString(), QStringLiteral("8012345678:250001"));
    // Cleared again, the rate without a code comes back.
    mst->selectAll();
    QTest::keyClick(mst, Qt::Key_Delete);
    QCOMPARE(hop(&d, "spinBoxThueTNCN")->value(), 500001);
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    // An emptied code is stored as NULL or as an empty string; IFNULL makes both read as nothing
    // before the colon.
    QCOMPARE(giaTri(thue).toString(), QStringLiteral(":500001"));
}

// Checks the cap on the amount under both logins. For the ordinary account it is the commission of
// the chosen slip, and 0 while no slip is chosen; the admin account has no such cap.
void tst_hoahong::gioiHanSoTien()
{
    taoPhieu({false, QStringLiteral("SC-GH"), QStringLiteral("SC.000201")});
    QVERIFY(dangNhap(false));
    init();
    {
        DV_PhieuDXHoaHong d(QString(), nullptr);
        QSpinBox *soTien = hop(&d, "spinBoxSoTienCHi");
        soTien->setValue(500000);
        QCOMPARE(soTien->value(), 0);
        d.nhanDulieu(QStringLiteral("SC-GH"));
        QCOMPARE(hop(&d, "spinBoxDuKienChi")->value(), 3000000);
        QVERIFY(!hop(&d, "spinBoxDuKienChi")->isEnabled());
        soTien->setValue(5000000);
        // The typed 5,000,000 is cut to the slip's 3,000,000, and the tax follows the cut amount:
        // 20% of 3,000,000 is 600,000.
        QCOMPARE(soTien->value(), 3000000);
        QCOMPARE(hop(&d, "spinBoxThueTNCN")->value(), 600000);
    }
    QVERIFY(dangNhap(true));
    init();
    DV_PhieuDXHoaHong d(QString(), nullptr);
    hop(&d, "spinBoxSoTienCHi")->setValue(999999999);
    QCOMPARE(hop(&d, "spinBoxSoTienCHi")->value(), 999999999);
    d.nhanDulieu(QStringLiteral("SC-GH"));
    // Loading a slip with a commission of 3,000,000 must neither lower nor replace the amount an
    // admin has already typed.
    QCOMPARE(hop(&d, "spinBoxSoTienCHi")->value(), 999999999);
}

// Follows one slip through its whole cycle: offered, taken by a proposal, saved again, and offered
// once more when the proposal is deleted. The table is emptied first because the test expects the
// very first number, HH.000001.
void tst_hoahong::luuVaDauPhieu()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM PHIEU_DX_CHI_HOA_HONG")));
    taoPhieu({false, QStringLiteral("SC-LUU"), QStringLiteral("SC.000202"), QStringLiteral("0004567"), true, false,
              2500000, 48000000});
    QVERIFY(duocDeNghi(QStringLiteral("SC-LUU")));
    DV_PhieuDXHoaHong d(QString(), nullptr);
    QVERIFY(datText(&d, QStringLiteral("lineEditTenNguoiNhan"), QStringLiteral("Phạm Văn Hùng")));
    QVERIFY(datText(&d, QStringLiteral("lineEditMst"), QStringLiteral("8012345678")));
    QVERIFY(datText(&d, QStringLiteral("lineEditCmnd"), QStringLiteral("079088001234")));
    // The recipient's details are typed before the slip is loaded, and the stored KHACH_HANG shows
    // that loading keeps them: it is the typed name, not the slip's customer.
    d.nhanDulieu(QStringLiteral("SC-LUU"));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditSoPhieuScPhieuBan"))->text(), QStringLiteral("SC.000202"));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditSoHoaDOn"))->text(), QStringLiteral("0004567"));
    QVERIFY(tim<QRadioButton>(&d, QStringLiteral("radioButtonLaPhieuSC"))->isChecked());
    hop(&d, "spinBoxSoTienCHi")->setValue(2000000);

    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    // The responder records dialogs that appear, so an empty list means the save went through
    // without a message.
    QVERIFY(r.seen.isEmpty());
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditSoPhieu"))->text(), QStringLiteral("HH.000001"));
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT SO_PHIEU, PHIEUSUACHUAID, PHIEUBANVTID, TIEN_TONG, TIEN_DE_XUAT, THUE_TNCN, "
                                  "HOA_HONG_THUC_CHI, KHACH_HANG, NV_DE_XUAT, USERNAME, SO_PHIEU_CHI, HDID, "
                                  "DATE(NGAY_TAO) = CURDATE() FROM PHIEU_DX_CHI_HOA_HONG")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("HH.000001"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("SC-LUU"));
    QVERIFY(q.value(2).isNull());
    QCOMPARE(q.value(3).toLongLong(), 48000000LL);
    // TIEN_DE_XUAT keeps the slip's full commission of 2,500,000, while HOA_HONG_THUC_CHI two
    // checks below holds the 2,000,000 entered, before tax.
    QCOMPARE(q.value(4).toLongLong(), 2500000LL);
    // Compared as text so that a value stored with decimals, such as 200000.00, would fail.
    QCOMPARE(q.value(5).toString(), QStringLiteral("200000"));
    QCOMPARE(q.value(6).toLongLong(), 2000000LL);
    QCOMPARE(q.value(7).toString(), QStringLiteral("Phạm Văn Hùng"));
    QCOMPARE(q.value(8).toString(), QStringLiteral("Trần Quản Lý"));
    QCOMPARE(q.value(9).toString(), QStringLiteral("dv-admin"));
    QCOMPARE(q.value(10).toString(), QStringLiteral("SC.000202"));
    QCOMPARE(q.value(11).toString(), QStringLiteral("0004567"));
    QVERIFY(q.value(12).toBool());
    QVERIFY(!q.next());
    QCOMPARE(dauPhieu(false, QStringLiteral("SC-LUU")), (QVariantList{true, QStringLiteral("HH.000001")}));
    QVERIFY(!duocDeNghi(QStringLiteral("SC-LUU")));

    // The second save updates the same row and keeps the number.
    QVERIFY(datText(&d, QStringLiteral("lineEditTenNguoiNhan"), QStringLiteral("Phạm Văn Hưng")));
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.seen.isEmpty());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_DX_CHI_HOA_HONG")).toInt(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT KHACH_HANG FROM PHIEU_DX_CHI_HOA_HONG")).toString(), QStringLiteral("Phạm Văn Hưng"));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditSoPhieu"))->text(), QStringLiteral("HH.000001"));

    // The slip's own save leaves the marks to the triggers.
    PhieuSC sc;
    // The record is loaded and given a false mark while the row holds true. If the slip's update
    // wrote that field, a slip saved from an older copy would look unpaid and could be proposed
    // twice.
    sc.PHIEUSUACHUAID = QStringLiteral("SC-LUU");
    QVERIFY(sc.load());
    QVERIFY(chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA SET DA_CHI_HH = TRUE WHERE PHIEUSUACHUAID = 'SC-LUU'")));
    sc.DA_CHI_HH = false;
    QVERIFY(sc.update(QStringLiteral("SC-LUU")));
    QCOMPARE(dauPhieu(false, QStringLiteral("SC-LUU")).value(0).toBool(), true);

    // Without its proposal the slip is offered again.
    QVERIFY(chay(QStringLiteral("DELETE FROM PHIEU_DX_CHI_HOA_HONG")));
    QCOMPARE(dauPhieu(false, QStringLiteral("SC-LUU")), (QVariantList{false, QVariant()}));
    QVERIFY(duocDeNghi(QStringLiteral("SC-LUU")));
}

// Covers a save that fails and the retry from the same form. After the failure the form must still
// count as unsaved and show no number, or the next click would try to update a row that does not
// exist.
void tst_hoahong::luuHong()
{
    DialogResponder r;
    DV_PhieuDXHoaHong d(QString(), nullptr);
    // Longer than the column: the insert fails and the proposal stays new.
    QVERIFY(datText(&d, QStringLiteral("lineEditCmnd"), QString(80, QLatin1Char('9'))));
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi truy vấn"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Chúng tôi không thể truy vấn đến dữ liệu ")));
    QVERIFY(tim<QLineEdit>(&d, QStringLiteral("lineEditSoPhieu"))->text().isEmpty());
    QVERIFY(!d.daLuu());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_DX_CHI_HOA_HONG WHERE PHIEUDEXUATHHID = ?"),
                    {d.phieu()->PHIEUDEXUATHHID.get()}).toInt(), 0);

    // The retry inserts; a number another row took in between is drawn once more.
    QVERIFY(datText(&d, QStringLiteral("lineEditCmnd"), QStringLiteral("079088009999")));
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    // Still the one dialog from the failed insert, so the retry raised none.
    QCOMPARE(r.seen.size(), 1);
    // Drops the "HH." prefix to get the counter. With HH.000007, n is 7, the row inserted by hand
    // takes HH.000008, and the next form must end up with HH.000009.
    const int n = tim<QLineEdit>(&d, QStringLiteral("lineEditSoPhieu"))->text().mid(3).toInt();
    QVERIFY(n > 0);
    const QString keTiep = QStringLiteral("HH.%1").arg(n + 1, 6, 10, QLatin1Char('0'));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_DX_CHI_HOA_HONG (PHIEUDEXUATHHID, SO_PHIEU) VALUES ('CHEN-GIUA', ?)"),
                 {keTiep}));
    DV_PhieuDXHoaHong sau(QString(), nullptr);
    QVERIFY(bam(&sau, QStringLiteral("pushButtonUpdate")));
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(tim<QLineEdit>(&sau, QStringLiteral("lineEditSoPhieu"))->text(),
             QStringLiteral("HH.%1").arg(n + 2, 6, 10, QLatin1Char('0')));
}

// Moves a saved proposal from a repair slip to a parts sale. nhanDulieu gets just a key and finds
// out which kind of slip it belongs to, setting the radio buttons to match.
void tst_hoahong::doiPhieu()
{
    taoPhieu({false, QStringLiteral("SC-DOI"), QStringLiteral("SC.000203")});
    taoPhieu({true, QStringLiteral("PB-DOI"), QStringLiteral("PB.000203"), QStringLiteral("0004600"), true, false,
              1200000, 24000000});
    QString id;
    {
        DV_PhieuDXHoaHong d(QString(), nullptr);
        d.nhanDulieu(QStringLiteral("SC-DOI"));
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QCOMPARE(dauPhieu(false, QStringLiteral("SC-DOI")).value(0).toBool(), true);
        d.nhanDulieu(QStringLiteral("PB-DOI"));
        QVERIFY(tim<QRadioButton>(&d, QStringLiteral("radioButtonLaPhieuBan"))->isChecked());
        QVERIFY(!tim<QRadioButton>(&d, QStringLiteral("radioButtonLaPhieuSC"))->isChecked());
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        id = d.phieu()->PHIEUDEXUATHHID.get().toString();
        const QString so = d.phieu()->SO_PHIEU.get().toString();
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT PHIEUSUACHUAID, PHIEUBANVTID, TIEN_TONG FROM PHIEU_DX_CHI_HOA_HONG "
                                 "WHERE PHIEUDEXUATHHID = ?"));
        q.addBindValue(id);
        QVERIFY(q.exec() && q.next());
        // One proposal refers to one slip: the old key must become NULL when the new one is
        // stored. The repair slip then loses its marks and the parts sale gets them.
        QVERIFY(q.value(0).isNull());
        QCOMPARE(q.value(1).toString(), QStringLiteral("PB-DOI"));
        QCOMPARE(q.value(2).toLongLong(), 24000000LL);
        QCOMPARE(dauPhieu(false, QStringLiteral("SC-DOI")), (QVariantList{false, QVariant()}));
        QCOMPARE(dauPhieu(true, QStringLiteral("PB-DOI")), (QVariantList{true, so}));

        // An unknown key changes nothing.
        DialogResponder r;
        // The failed lookup comes after a valid slip was loaded, to show that the form keeps
        // PB-DOI rather than being cleared halfway.
        d.nhanDulieu(QStringLiteral("KHONG-CO"));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Lỗi load dữ liệu "));
        QCOMPARE(r.last().text, QStringLiteral("Chúng tôi không thể lây thông tin của mã KHONG-CO"));
        QCOMPARE(d.phieu()->PHIEUBANVTID.get().toString(), QStringLiteral("PB-DOI"));
    }
    // Reopened, it shows the parts sale.
    DV_PhieuDXHoaHong lai(id, nullptr);
    QCOMPARE(tim<QLineEdit>(&lai, QStringLiteral("lineEditSoPhieuScPhieuBan"))->text(), QStringLiteral("PB.000203"));
    QCOMPARE(tim<QLineEdit>(&lai, QStringLiteral("lineEditSoHoaDOn"))->text(), QStringLiteral("0004600"));
    QVERIFY(tim<QRadioButton>(&lai, QStringLiteral("radioButtonLaPhieuBan"))->isChecked());
    QCOMPARE(hop(&lai, "spinBoxDuKienChi")->value(), 1200000);
}

// Each slip left out misses one condition alone: SC-T2 has a NULL invoice, PB-T2 an empty one,
// SC-T3 carries no commission to pay and PB-T3 is already paid. A finder must offer the others
// before any search is typed.
void tst_hoahong::timPhieu()
{
    const QString ten = QStringLiteral("Xe tải O'Hara");
    taoPhieu({false, QStringLiteral("SC-T1"), QStringLiteral("SC.000301"), QStringLiteral("0005001"), true, false, 1000, 1000, ten});
    taoPhieu({true, QStringLiteral("PB-T1"), QStringLiteral("PB.000301"), QStringLiteral("0005002"), true, false, 1000, 1000, ten});
    taoPhieu({false, QStringLiteral("SC-T2"), QStringLiteral("SC.000302"), QVariant(), true, false, 1000, 1000, ten});
    taoPhieu({true, QStringLiteral("PB-T2"), QStringLiteral("PB.000302"), QStringLiteral(""), true, false, 1000, 1000, ten});
    taoPhieu({false, QStringLiteral("SC-T3"), QStringLiteral("SC.000303"), QStringLiteral("0005003"), false, false, 1000, 1000, ten});
    taoPhieu({true, QStringLiteral("PB-T3"), QStringLiteral("PB.000303"), QStringLiteral("0005004"), true, true, 1000, 1000, ten});
    taoPhieu({false, QStringLiteral("SC-T4"), QStringLiteral("SC.000304"), QStringLiteral("0005005"), true, false, 1000, 1000,
              QStringLiteral("Công ty Hoàng Long")});

    TimPhieuDaCoHD f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Tìm phiếu đề xuất chi"));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEdit"))->placeholderText(), QStringLiteral("Tên khách hàng, biển số, số phiếu"));
    const QStringList moi = cot(f.queryModel(), 0);
    for (const char *co : {"SC-T1", "PB-T1", "SC-T4"})
        QVERIFY2(moi.contains(QLatin1String(co)), co);
    for (const char *khong : {"SC-T2", "PB-T2", "SC-T3", "PB-T3"})
        QVERIFY2(!moi.contains(QLatin1String(khong)), khong);

    // A lone apostrophe is both a valid search and a character that would end an SQL string. It
    // must match the two offered slips of O'Hara and leave out SC-T4, whose customer has none.
    QVERIFY(datText(&f, QStringLiteral("lineEdit"), QStringLiteral("'")));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QStringList thay = cot(f.queryModel(), 0);
    // Sorted because this check concerns which slips are found, not the order the finder shows
    // them in.
    thay.sort();
    QCOMPARE(thay, (QStringList{QStringLiteral("PB-T1"), QStringLiteral("SC-T1")}));
    const QSqlQuery q = f.queryModel()->query();
    // The typed text must reach the database as bound values and not appear inside the statement
    // itself.
    QVERIFY(!q.lastQuery().contains(QLatin1String("%'%")));
    QCOMPARE(q.boundValues().size(), 6);

    // A pick sends the slip's key and closes the finder.
    QSignalSpy gui(&f, QOverload<QVariant>::of(&BaseFind::sendData));
    f.show();
    const int r = cot(f.queryModel(), 0).indexOf(QStringLiteral("PB-T1"));
    // The signal is emitted directly, so no mouse position is needed. The click falls on column 1,
    // yet the key from column 0 must be sent.
    emit tim<QTableView>(&f, QStringLiteral("tableViewDs"))->doubleClicked(f.queryModel()->index(r, 1));
    QCOMPARE(gui.count(), 1);
    QCOMPARE(gui.first().first().toString(), QStringLiteral("PB-T1"));
}

// Two cases: keys pressed in an open form, then a form opened for a proposal that does not exist.
// Escape and Return must neither close the form nor save it, as the zero count for its key
// confirms.
void tst_hoahong::phimVaNapHong()
{
    {
        DV_PhieuDXHoaHong d(QString(), nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Return);
        QVERIFY(d.isVisible());
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_DX_CHI_HOA_HONG WHERE PHIEUDEXUATHHID = ?"),
                        {d.phieu()->PHIEUDEXUATHHID.get()})
                     .toInt(),
                 0);
        // Ctrl+F in the slip number opens the finder.
        QLineEdit *so = tim<QLineEdit>(&d, QStringLiteral("lineEditSoPhieuScPhieuBan"));
        so->setFocus();
        // Focus may arrive only after the event loop has run, so the test waits for it before
        // sending the shortcut.
        QTRY_VERIFY(so->hasFocus());
        // The finder is what is awaited, not the form under it.
        DialogResponder r;
        r.boQua(&d);
        QTest::keyClick(&d, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().className, QStringLiteral("TimPhieuDaCoHD"));
    }
    const qlonglong truoc = giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_DX_CHI_HOA_HONG")).toLongLong();
    // Created before the form, so that the message about the failed load is caught whenever it
    // appears.
    DialogResponder r;
    QScopedPointer<DV_PhieuDXHoaHong> d(new DV_PhieuDXHoaHong(QStringLiteral("KHONG-CO-PHIEU"), nullptr));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi load phiếu"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Lỗi load phiếu đề xuất hoa hồng ")));
    QPushButton *luu = tim<QPushButton>(d.data(), QStringLiteral("pushButtonUpdate"));
    QVERIFY(!luu->isEnabled());
    // Calls the slot directly, since a disabled button would swallow a click. The slot itself must
    // refuse to save: no new row and no second dialog.
    d->on_pushButtonUpdate_clicked();
    QVERIFY(r.choXuLyXong());
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_DX_CHI_HOA_HONG")).toLongLong(), truoc);
}

// The print receives one variable, the proposal's key, and the printed text still holds the slip
// and the amounts. The proposal must therefore be saved before it is printed.
void tst_hoahong::inPhieu()
{
    taoPhieu({false, QStringLiteral("SC-IN"), QStringLiteral("SC.000401"), QStringLiteral("0007001"), true, false,
              2500000, 52000000});
    DV_PhieuDXHoaHong d(QString(), nullptr);
    QVERIFY(datText(&d, QStringLiteral("lineEditTenNguoiNhan"), QStringLiteral("Lê Thị Thu")));
    QVERIFY(datText(&d, QStringLiteral("lineEditMst"), QStringLiteral("8012345678")));
    d.nhanDulieu(QStringLiteral("SC-IN"));
    hop(&d, "spinBoxSoTienCHi")->setValue(2000000);
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    const QString id = d.phieu()->PHIEUDEXUATHHID.get().toString();
    const QString so = d.phieu()->SO_PHIEU.get().toString();

    QTemporaryDir thuMuc;
    // Sends the report's output to a temporary folder that docBanIn reads back; the empty path
    // afterwards ends this redirection.
    LimeReport::ReportEngine::datThuMucThu(thuMuc.path());
    QVERIFY(bam(&d, QStringLiteral("pushButtonIn")));
    LimeReport::ReportEngine::datThuMucThu(QString());
    const BanIn in = docBanIn(thuMuc.path(), QStringLiteral("001_dv_de_xuat_hoa_hong"));
    QVERIFY(in.co);
    QCOMPARE(in.loi, QString());
    QVERIFY(in.mau.endsWith(QLatin1String("/reports/dv_de_xuat_hoa_hong.lrxml")));
    QCOMPARE(in.bien.size(), 1);
    QCOMPARE(in.bien.at(0).first, QStringLiteral("maphieuuuid"));
    QCOMPARE(in.bien.at(0).second, id);
    const QString vanBan = in.vanBan;
    // Amounts are printed with dots between thousands. 2,000,000 at 10% gives a tax of 200.000 and
    // leaves 1.800.000 to hand over.
    for (const QString &c : {QStringLiteral("PHIẾU ĐỀ XUẤT HOA HỒNG"), so, QStringLiteral("Lê Thị Thu"),
                             QStringLiteral("SC.000401"), QStringLiteral("0007001"), QStringLiteral("2.000.000"),
                             QStringLiteral("200.000"), QStringLiteral("1.800.000"), QStringLiteral("Thuế TNCN")})
        QVERIFY2(vanBan.contains(c), qPrintable(c));
}

// Rows are inserted out of order so that the list has to sort them itself, newest number first.
// The window keeps the same model through searching, refreshing and reloading, which is why one
// pointer serves the whole test.
void tst_hoahong::hoSo()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_DX_CHI_HOA_HONG (PHIEUDEXUATHHID, SO_PHIEU, SO_PHIEU_CHI, KHACH_HANG, "
                                "NGAY_TAO, NGAY_CHI) VALUES "
                                "('HS-1', 'HH.000090', 'SC.000901', 'Nguyễn Văn A', '2026-11-02', '2026-11-05'),"
                                "('HS-2', 'HH.000091', 'PB.000902', 'Trần Thị B', '2026-11-03', NULL),"
                                "('HS-3', 'HH.000089', 'SC.000903', 'Lý Văn C', '2026-11-01', NULL)")));
    DV_HoSoDeXuatHoaHong w(nullptr);
    QCOMPARE(w.windowTitle(), QStringLiteral("Phiếu đề xuất hoa hồng"));
    QSqlQueryModel *m = w.modelHoSo();
    const QStringList so = cot(m, 1);
    QStringList giam = so;
    // Sorting as text gives the same order as sorting by number, because the counters are padded
    // to six digits.
    std::sort(giam.begin(), giam.end(), std::greater<QString>());
    QCOMPARE(so, giam);
    QVERIFY(so.indexOf(QStringLiteral("HH.000091")) < so.indexOf(QStringLiteral("HH.000090")));
    // HS-1 was created on 2 November and paid on the 5th, so 02-11-26 shows that column 6 is the
    // creation date.
    QCOMPARE(m->index(so.indexOf(QStringLiteral("HH.000090")), 6).data().toString(), QStringLiteral("02-11-26"));
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Phiếu sửa chữa/Phiếu bán"));
    QVERIFY(tim<QTableView>(&w, QStringLiteral("tableViewHoSo"))->isColumnHidden(0));

    QVERIFY(datText(&w, QStringLiteral("lineEdit"), QStringLiteral("PB.000902")));
    QVERIFY(bam(&w, QStringLiteral("search")));
    QCOMPARE(cot(m, 0), QStringList{QStringLiteral("HS-2")});
    QVERIFY(datText(&w, QStringLiteral("lineEdit"), QStringLiteral("O'")));
    QVERIFY(bam(&w, QStringLiteral("search")));
    QCOMPARE(m->rowCount(), 0);
    QVERIFY(!m->query().lastQuery().contains(QLatin1String("O'")));

    // A proposal saved in the form from "Tạo mới" is listed when the form closes.
    QVERIFY(bam(&w, QStringLiteral("refresh")));
    QVERIFY(tim<QLineEdit>(&w, QStringLiteral("lineEdit"))->text().isEmpty());
    const int truoc = m->rowCount();
    DialogResponder r;
    QString soMoi;
    // The action is registered before the click because it must be ready when the form appears. It
    // fills in, saves and closes the form, keeping the number for the checks that follow; if
    // nothing was saved, soMoi does not start with "HH.".
    r.then([&](QWidget *d) {
        datText(d, QStringLiteral("lineEditTenNguoiNhan"), QStringLiteral("Đặng Minh Khoa"));
        bam(d, QStringLiteral("pushButtonUpdate"));
        soMoi = tim<QLineEdit>(d, QStringLiteral("lineEditSoPhieu"))->text();
        d->close();
    });
    QVERIFY(bam(&w, QStringLiteral("toolButtonTaoPhieuBg")));
    QVERIFY(r.waitFor(1));
    QVERIFY(soMoi.startsWith(QStringLiteral("HH.")));
    QCOMPARE(m->rowCount(), truoc + 1);
    QVERIFY(cot(m, 1).contains(soMoi));

    // A double-click opens the stored proposal.
    QString moRa;
    r.then([&](QWidget *d) {
        moRa = tim<QLineEdit>(d, QStringLiteral("lineEditTenNguoiNhan"))->text();
        d->close();
    });
    QTableView *v = tim<QTableView>(&w, QStringLiteral("tableViewHoSo"));
    emit v->doubleClicked(v->model()->index(cot(m, 0).indexOf(QStringLiteral("HS-1")), 1));
    // The count includes the form handled earlier by the same responder, so the second dialog is
    // the one awaited here.
    QVERIFY(r.waitFor(2));
    QCOMPARE(moRa, QStringLiteral("Nguyễn Văn A"));
}

// Checks the window that lists repair slips and parts sales separately, and that a double-click
// opens a proposal already filled from the chosen slip. PB-DS2 has an empty invoice number and
// must stay out of the list.
void tst_hoahong::hoSoPhieu()
{
    taoPhieu({false, QStringLiteral("SC-DS"), QStringLiteral("SC.000501"), QStringLiteral("0008001")});
    taoPhieu({true, QStringLiteral("PB-DS"), QStringLiteral("PB.000501"), QStringLiteral("0008002")});
    taoPhieu({true, QStringLiteral("PB-DS2"), QStringLiteral("PB.000502"), QStringLiteral("")});
    DV_HoSoDXHoaHong w(nullptr);
    QVERIFY(cot(w.modelPhieuSC(), 0).contains(QStringLiteral("SC-DS")));
    QVERIFY(cot(w.modelPhieuBan(), 0).contains(QStringLiteral("PB-DS")));
    QVERIFY(!cot(w.modelPhieuBan(), 0).contains(QStringLiteral("PB-DS2")));

    DialogResponder r;
    QString soPhieu;
    bool laBan = false;
    r.then([&](QWidget *d) {
        soPhieu = tim<QLineEdit>(d, QStringLiteral("lineEditSoPhieuScPhieuBan"))->text();
        laBan = tim<QRadioButton>(d, QStringLiteral("radioButtonLaPhieuBan"))->isChecked();
        d->close();
    });
    QTableView *v = tim<QTableView>(&w, QStringLiteral("tableViewPhieuBanVt"));
    emit v->doubleClicked(w.modelPhieuBan()->index(cot(w.modelPhieuBan(), 0).indexOf(QStringLiteral("PB-DS")), 1));
    QVERIFY(r.waitFor(1));
    QCOMPARE(soPhieu, QStringLiteral("PB.000501"));
    QVERIFY(laBan);
}

// "Người đề xuất" shows the proposer's whole name from its first letter.
void tst_hoahong::nguoiDeXuatDayDu()
{
    const QString ten = QStringLiteral("Quản trị hệ thống");
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("dv-ten-dai"), {QUYEN_001}, ten));
    DV_PhieuDXHoaHong d(QString(), nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto *o = tim<QLineEdit>(&d, QStringLiteral("lineEditNguoiDeXuat"));
    QCOMPARE(o->text(), ten);
    QCOMPARE(o->cursorPosition(), 0);
    // With the cursor at the end the first letter is still in the field: nothing scrolled.
    const int chu = o->fontMetrics().horizontalAdvance(ten);
    o->setCursorPosition(ten.size());
    // The cursor's x at the end less the text's width gives the x of the first letter. With the
    // cursor at 124 and a width of 120, the name starts at 4 and is fully visible; a scrolled
    // field would give a negative start.
    const int cuoi = o->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    QVERIFY2(cuoi - chu >= 0 && cuoi <= o->width(),
             qPrintable(QStringLiteral("%1 %2 %3").arg(cuoi).arg(chu).arg(o->width())));
    // Puts the admin login back, since the account used here exists just for its long name.
    QVERIFY(dangNhap(true));
}

QELVO_TEST_MAIN(tst_hoahong)
#include "tst_hoahong.moc"
