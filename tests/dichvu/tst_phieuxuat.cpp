/*
 * Runs the warehouse slip code against a live SQL database, from single model cells up to whole
 * forms, and checks the tables afterwards. A typical test seeds a part with its stock and a repair
 * order, loads the order into a slip form, presses the update button and then compares the dialog,
 * the model and the stored rows. Stock is moved by the database as slip lines change, so some
 * tests write lines by plain SQL and others through the form, and both read the same stock table.
 * Login, current warehouse, VAT rate and customer are set once at the start and shared by the
 * tests that follow.
 */
#include "testsupport.h"
#include "qadvancedtableview.h"

#include <QDoubleSpinBox>

#include "common.h"
#include "constants.h"
#include "dongphieusc.h"
#include "dv_phieuxuat.h"
#include "dv_xuattamnokhach.h"
#include "phknhapxuat.h"
#include "phknhapxuatmodel.h"
#include "qsqlquerymodelcheckable.h"
#include "reportengine.h"
#include "tamnokhachmodel.h"
#include "timphieudenghixuatkho.h"
#include "timphieuxuattamno.h"
#include "vtpttamnokhachpb.h"

#include <QDir>
#include <QTemporaryDir>

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QUuid>

using namespace TestSupport;
using C = PHKNhapXuatModel;

namespace {

// initTestCase makes this the current warehouse, so a slip saved through a form takes its stock
// from here; KX0 serves as the other warehouse, to show what must stay untouched.
const QString KHO = QStringLiteral("KX1");

// Random keys let rows from several tests stand in the same tables without clashing.
QString maMoi() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The sale price is stored as 1.2 times giaDL, so a test can tell which of the two prices a line
// took: 1000 gives a sale price of 1200. The part is stocked in KHO only; a test that needs a
// second warehouse adds that row itself.
void taoVtpt(const QString &id, double giaDL, double ton)
{
    chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_BAN, DON_GIA_DL) "
                        "VALUES (?, 'Má phanh trước', 'Bộ', ?, ?)"),
         {id, giaDL * 1.2, giaDL});
    chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, ?, ?)"), {id, KHO, ton});
}

// Reads the stored figure, not the one a model shows, so it tells what the database holds after a
// save or a refused statement.
double ton(const QString &vtpt, const QString &kho = KHO)
{
    return giaTri(QStringLiteral("SELECT SL_TON_HT FROM TON_KHO WHERE VTPTID = ? AND KHOID = ?"), {vtpt, kho}).toDouble();
}

// A repair order with part lines (part, quantity, temporarily issued) and material lines.
QString taoPhieuSC(const QString &so, const QList<std::tuple<QString, double, bool>> &phuTung,
                   const QList<std::tuple<QString, double, bool>> &vatTu = {})
{
    const QString id = maMoi();
    // The order starts open and not yet issued. Its customer KH000301 is the row that initTestCase
    // inserts, and the slip later copies that customer's name.
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, KHID, BIEN_SO, HOAN_TAT, DA_XUAT_KHO) "
                        "VALUES (?, ?, 'KH000301', '51C-123.45', false, false)"),
         {id, so});
    // A part may appear twice in this list and then gets two separate lines, which motVtptHaiDong
    // relies on.
    for (const auto &d : phuTung)
        chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, TEN_VTPT, SL_YEU_CAU, "
                            "IS_TAM_XUAT, IS_NO_KHACH) VALUES (?, ?, 'Má phanh trước', ?, ?, false)"),
             {id, std::get<0>(d), std::get<1>(d), std::get<2>(d)});
    for (const auto &d : vatTu)
        chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VT_DS (PHIEUSUACHUAVTDSID, PHIEUSUACHUAID, VTPTID, SO_LUONG, "
                            "IS_TAM_XUAT, IS_NO_KHACH) VALUES (?, ?, ?, ?, ?, false)"),
             {maMoi(), id, std::get<0>(d), std::get<1>(d), std::get<2>(d)});
    // Callers get the key, which nhanMaPhieuDN takes; the number passed as so is what a user would
    // type into the form's source field.
    return id;
}

// A new slip's model with one line of that receipt flag and requested quantity.
int dongMoi(PHKNhapXuat &p, bool nhap, const QVariant &deNghi = QVariant())
{
    PHKNhapXuatModel *m = p.modelChiTiet();
    // A filter that matches nothing loads the columns without rows, so the line added below is row
    // 0 whatever the table already holds.
    m->setFilter(QStringLiteral("1 = 0"));
    m->select();
    // The kind belongs to the slip. soLuongNhap shows its effect: with true the line has a
    // quantity limit and an enabled price, with false neither.
    p.IS_PHIEU_NHAP = nhap;
    p.themVtpt(0, 0, 10);
    // The default is a null value, which stands for a line without a requested quantity and so
    // without a limit.
    m->setData(m->index(0, C::cSlDeNghi), deNghi);
    return 0;
}

} // namespace

// Qt Test calls initTestCase first and then the slots in the order declared here; a slot ending in
// _data fills the table for the slot it is named after, which runs once per row. Rows written by
// one test are still there for the next, so a new test needs part ids and order numbers of its
// own.
class tst_phieuxuat : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void thanhTien_data();
    void thanhTien();
    void soLuongNhap();
    void tonKhoTheoDong();
    void xuatTuPhieuSC();
    void motVtptHaiDong_data();
    void motVtptHaiDong();
    void loiDongKhongLuuGi();
    void suaSoLuongDaLuu();
    void xuatQuaTon();
    void quaTonGiuTonDongKhac();
    void tongLamTron_data();
    void tongLamTron();
    void triggerTuChoiTonAm();
    void tamXuatNoKhach();
    void moHinhTamNo();
    void timPhieuMo();
};

void tst_phieuxuat::initTestCase()
{
    // The login name and the full name differ on purpose: the saved slip must carry thukho, while
    // its print must show Lê Thủ Kho.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("thukho"), {QUYEN_003}, QStringLiteral("Lê Thủ Kho")));
    QVERIFY(chay(QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES ('KX0', 'Kho chi nhánh'), (?, 'Kho chính')"), {KHO}));
    // These settings are global to the program, so a test that changed them would change the
    // results of those after it.
    Common::thamSo.khoHienTai.set(KHO);
    // The rate is in percent; it is the 10 % in the amounts that moHinhTamNo expects.
    Common::thamSo.vat.set(10.0);
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, MST) VALUES ('KH000301', 'Công ty Vận tải Bến Thành', '0301234567')")));
}

void tst_phieuxuat::thanhTien_data()
{
    QTest::addColumn<double>("gia");
    QTest::addColumn<double>("soLuong");
    QTest::addColumn<double>("tien");
    // The exact product is 3086.4175, so the amount is rounded to two decimals and not to whole
    // đồng.
    QTest::newRow("2.5 x 1234.567") << 1234.567 << 2.5 << 3086.42;
    // Half a đồng must survive on a line; rounding to whole đồng is left to the slip's total.
    QTest::newRow("nua dong") << 0.5 << 1.0 << 0.5;
    // Half of a hundredth goes up, not down to zero.
    QTest::newRow("len phan tram") << 0.005 << 1.0 << 0.01;
}

void tst_phieuxuat::thanhTien()
{
    QFETCH(double, gia);
    QFETCH(double, soLuong);
    QFETCH(double, tien);
    PHKNhapXuat p;
    PHKNhapXuatModel *m = p.modelChiTiet();
    dongMoi(p, false);
    QVERIFY(m->setData(m->index(0, C::cSoLuong), soLuong));
    // The price cell of an issue line is disabled, as soLuongNhap checks, but that only stops
    // editing in a view; setData still writes it.
    QVERIFY(m->setData(m->index(0, C::cDonGia), gia));
    QCOMPARE(m->index(0, C::cThanhTien).data().toDouble(), tien);
    // The VAT rate does not enter the amount.
    QVERIFY(m->setData(m->index(0, C::cVat), 8.0));
    // With a single line the total must equal that line's amount. Had the 8 % been added, 3086.42
    // would have become 3333.33.
    QCOMPARE(m->tinhTongTien(), tien);
}

void tst_phieuxuat::soLuongNhap()
{
    PHKNhapXuat p;
    PHKNhapXuatModel *m = p.modelChiTiet();
    dongMoi(p, true, 10.0);
    // The limit is inclusive: exactly the requested 10 is accepted without a message.
    QVERIFY(m->setData(m->index(0, C::cSoLuong), 10.0));
    {
        // The responder has to be in place before the refused call, because the message is raised
        // inside setData.
        DialogResponder r;
        QVERIFY(!m->setData(m->index(0, C::cSoLuong), 10.5));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Kiểm tra lại số lượng nhập"));
        QCOMPARE(r.last().text, QStringLiteral("Số lượng bạn nhập vào lớn hơn số lượng đề nghị là: <b>10</b>"));
    }
    // A refused value leaves the previous one in the cell.
    QCOMPARE(m->index(0, C::cSoLuong).data().toDouble(), 10.0);
    // Without a requested quantity a receipt line takes any quantity; so does an issue line.
    PHKNhapXuat p2;
    // A second slip is needed because the kind and the requested quantity are fixed when dongMoi
    // adds the line.
    dongMoi(p2, true);
    QVERIFY(p2.modelChiTiet()->setData(p2.modelChiTiet()->index(0, C::cSoLuong), 5.0));
    PHKNhapXuat p3;
    // An issue line takes 50 against a request of 1 because entry does not limit it; the check
    // against stock comes when the slip is saved, see xuatQuaTon.
    dongMoi(p3, false, 1.0);
    QVERIFY(p3.modelChiTiet()->setData(p3.modelChiTiet()->index(0, C::cSoLuong), 50.0));
    // The price is enabled only on receipt lines.
    QVERIFY(m->flags(m->index(0, C::cDonGia)) & Qt::ItemIsEnabled);
    QVERIFY(!(p3.modelChiTiet()->flags(p3.modelChiTiet()->index(0, C::cDonGia)) & Qt::ItemIsEnabled));
}

void tst_phieuxuat::tonKhoTheoDong()
{
    taoVtpt(QStringLiteral("TK-1"), 1000, 10);
    const QString px = maMoi();
    // The header goes in first, since a line must name a stored slip.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT (PHIEUNXID, SOPHIEUID) VALUES (?, 'PX.TK')"), {px}));
    // Writes the line by SQL alone, with no model or form involved, so any change in stock has to
    // come from the database itself.
    const auto dong = [&](const QString &kho, double sl, bool nhap) {
        return chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT_CHI_TIET (PHIEUNXID, KHOID, VTPTID, SO_LUONG, IS_PHIEU_NHAP) "
                                   "VALUES (?, ?, 'TK-1', ?, ?)"),
                    {px, kho, sl, nhap});
    };
    QVERIFY(dong(KHO, 2.5, false));
    // An issue lowers the stock: 10 - 2.5 = 7.5.
    QCOMPARE(ton(QStringLiteral("TK-1")), 7.5);
    QVERIFY(dong(KHO, 0.1, true));
    // A receipt raises it: 7.5 + 0.1 = 7.6. QCOMPARE allows for the rounding error of such
    // doubles.
    QCOMPARE(ton(QStringLiteral("TK-1")), 7.6);
    // A warehouse without a stock row for the part gets one.
    QVERIFY(dong(QStringLiteral("KX0"), 4, true));
    QCOMPARE(ton(QStringLiteral("TK-1"), QStringLiteral("KX0")), 4.0);
    // A changed line corrects, also when its warehouse or kind changes.
    QVERIFY(chay(QStringLiteral("UPDATE PHK_NHAP_XUAT_CHI_TIET SET SO_LUONG = 1 WHERE PHIEUNXID = ? AND SO_LUONG = 2.5"), {px}));
    // The issue shrank from 2.5 to 1, so only the difference of 1.5 comes back: 7.6 + 1.5 = 9.1.
    QCOMPARE(ton(QStringLiteral("TK-1")), 9.1);
    // Moving the receipt of 4 must take it out of the old warehouse and add it to the new one: KX0
    // falls to 0 and KX1 rises from 9.1 to 13.1.
    QVERIFY(chay(QStringLiteral("UPDATE PHK_NHAP_XUAT_CHI_TIET SET KHOID = ? WHERE PHIEUNXID = ? AND KHOID = 'KX0'"), {KHO, px}));
    QCOMPARE(ton(QStringLiteral("TK-1"), QStringLiteral("KX0")), 0.0);
    QCOMPARE(ton(QStringLiteral("TK-1")), 13.1);
    // Deleting the slip gives every line's quantity back.
    QVERIFY(chay(QStringLiteral("DELETE FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"), {px}));
    // Only the header was deleted, yet its lines are undone too: the issue of 1 is added and the
    // receipts of 0.1 and 4 are taken off, 13.1 + 1 - 0.1 - 4 = 10.
    QCOMPARE(ton(QStringLiteral("TK-1")), 10.0);
}

void tst_phieuxuat::xuatTuPhieuSC()
{
    // 2.5 x 1234.767 = 3086.92: the slip stores 3687 in whole đồng.
    taoVtpt(QStringLiteral("PX-A"), 1234.767, 10);
    taoVtpt(QStringLiteral("PX-B"), 200, 5);
    taoVtpt(QStringLiteral("PX-C"), 300, 5);
    // Only lines marked as temporarily issued may reach the slip, whether they are parts (PX-A) or
    // materials (PX-B); PX-C is there to be left out. The total is 3086.92 + 3 × 200 = 3686.92,
    // which rounds to 3687.
    const QString sc = taoPhieuSC(QStringLiteral("SC.000901"),
                                  {{QStringLiteral("PX-A"), 2.5, true}, {QStringLiteral("PX-C"), 1, false}},
                                  {{QStringLiteral("PX-B"), 3, true}});
    {
        // A slip without lines is refused.
        DV_PhieuXuat d{QString()};
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Không có vtpt xuất"));
    }
    DV_PhieuXuat d{QString()};
    // Enter in the source field finds the order by its number.
    tim<QLineEdit>(&d, QStringLiteral("lineEditSoPhieuDN"))->setText(QStringLiteral("SC.000901"));
    // The slot is called directly here; motVtptHaiDong sends a real Return key and so covers the
    // connection as well.
    d.on_lineEditSoPhieuDN_returnPressed();
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTenkh"))->text(), QStringLiteral("Công ty Vận tải Bến Thành"));
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Đã thêm phiếu PX.")), qPrintable(r.last().text));
    QVERIFY(d.laDaLuu());
    const QString px = d.phieu()->PHIEUNXID.get().toString();
    // One string checks eight fields at once: 1, SC.000901, 0 for an issue, 1 for in use, the
    // customer, 3687, the plate and the user. CONCAT gives NULL if any part is NULL, so a field
    // left unset fails the comparison too.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(SOPHIEUID LIKE 'PX.%', SOPHIEUNX, IS_PHIEU_NHAP, SU_DUNG, TEN_KH, "
                                   "TONG_TIEN, BIEN_SO, USERNAME) FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"),
                    {px})
                 .toString(),
             QStringLiteral("1SC.00090101Công ty Vận tải Bến Thành368751C-123.45thukho"));
    // In each entry the three digits stand for the right order id, the line being in use and
    // today's date, followed by the warehouse. The sort inside GROUP_CONCAT keeps the result
    // independent of insert order.
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(VTPTID, ':', PHIEUSUACHUAID = ?, IS_SU_DUNG, "
                                   "NGAY_NHAP_XUAT = CURDATE(), KHOID) ORDER BY VTPTID) FROM PHK_NHAP_XUAT_CHI_TIET "
                                   "WHERE PHIEUNXID = ?"),
                    {sc, px})
                 .toString(),
             QStringLiteral("PX-A:111KX1,PX-B:111KX1"));
    // The order is flagged as issued even though PX-C has not left; what is still missing is found
    // from the lines, as checked below.
    QCOMPARE(giaTri(QStringLiteral("SELECT DA_XUAT_KHO FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"), {sc}).toInt(), 1);
    QCOMPARE(ton(QStringLiteral("PX-A")), 7.5);
    QCOMPARE(ton(QStringLiteral("PX-B")), 2.0);
    // The unmarked part's stock must not move.
    QCOMPARE(ton(QStringLiteral("PX-C")), 5.0);
    // Only the unmarked part still keeps the order open.
    QSqlQueryModel chua;
    QVERIFY(DongPhieuSC::hangChuaXuat(&chua, sc));
    QCOMPARE(chua.rowCount(), 1);
    QCOMPARE(chua.index(0, 1).data().toString(), QStringLiteral("PX-C"));
    // Issued parts are not offered again.
    DV_PhieuXuat d2{QString()};
    d2.nhanMaPhieuDN(sc);
    // PX-A and PX-B are already issued and PX-C is not marked, so nothing remains to offer.
    QCOMPARE(d2.phieu()->modelChiTiet()->rowCount(), 0);
}

void tst_phieuxuat::motVtptHaiDong_data()
{
    QTest::addColumn<bool>("suaChua");
    // Both kinds of document run through the same steps, because their lines live in different
    // tables but must be grouped the same way.
    QTest::newRow("lệnh sửa chữa") << true;
    QTest::newRow("phiếu bán vật tư") << false;
}

// A part on two lines of a document leaves the warehouse with both lines' quantity, once.
void tst_phieuxuat::motVtptHaiDong()
{
    QFETCH(bool, suaChua);
    const QString vtpt = suaChua ? QStringLiteral("HD-SC") : QStringLiteral("HD-PB");
    // A stock of 5 covers the two lines of 2 and leaves 1. If the lines were counted twice, 8
    // would be needed and the save would be refused.
    taoVtpt(vtpt, 100, 5);
    // A stock row in another warehouse multiplies no line.
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, 'KX0', 7)"), {vtpt}));
    QString id;
    if (suaChua) {
        id = taoPhieuSC(QStringLiteral("SC.000906"), {{vtpt, 2, false}, {vtpt, 2, false}});
    } else {
        id = maMoi();
        QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, KHID, HOAN_TAT, DA_XUAT_KHO) "
                                    "VALUES (?, 'PB.000906', 'KH000301', false, false)"),
                     {id}));
        // Two separate inserts of 2 for the same part, matching what taoPhieuSC does with its list
        // of two equal entries.
        for (int i = 0; i < 2; ++i)
            QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT_CHI_TIET (PHIEUBANVTID, VTPTID, TEN_VTPT, SL_YEU_CAU) "
                                        "VALUES (?, ?, 'Má phanh trước', 2)"),
                         {id, vtpt}));
    }
    {
        // "Tạm xuất - nợ phụ tùng" shows one row of 4; a click on its box marks both lines.
        DV_XuatTamNoKhach t;
        // The form has to be shown so that the table is laid out; otherwise the cell has no valid
        // rectangle to click.
        t.show();
        t.nhanMaPhieu(id);
        QCOMPARE(t.model()->rowCount(), 1);
        QCOMPARE(t.model()->index(0, 3).data().toDouble(), 4.0);
        auto *v = tim<QTableView>(&t, QStringLiteral("tableView"));
        // Column 5 holds the temporary issue box, the same column that tamXuatNoKhach passes to
        // nhanDuLieuTuCheckBox.
        const QRect o = v->visualRect(t.model()->index(0, 5));
        QVERIFY(o.isValid());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, o.center());
        // The sum counts marked lines, so 2 proves that one click on the grouped row reached both.
        // Table and column names are put in with arg because SQL placeholders can only stand for
        // values.
        QCOMPARE(giaTri(QStringLiteral("SELECT SUM(IS_TAM_XUAT) FROM %1 WHERE %2 = ?")
                            .arg(suaChua ? QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC") : QStringLiteral("PHIEU_BAN_VT_CHI_TIET"),
                                 suaChua ? QStringLiteral("PHIEUSUACHUAID") : QStringLiteral("PHIEUBANVTID")),
                        {id})
                     .toInt(),
                 2);
    }
    DV_PhieuXuat d{QString()};
    auto *so = tim<QLineEdit>(&d, QStringLiteral("lineEditSoPhieuDN"));
    // The same field accepts the number of a repair order or of a sale.
    so->setText(suaChua ? QStringLiteral("SC.000906") : QStringLiteral("PB.000906"));
    QTest::keyClick(so, Qt::Key_Return);
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    QCOMPARE(m->rowCount(), 1);
    // The two lines arrive as one slip line with their sum, 2 + 2 = 4.
    QCOMPARE(m->index(0, C::cSoLuong).data().toDouble(), 4.0);
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Thông tin"));
    QCOMPARE(ton(vtpt), 1.0);
    QCOMPARE(ton(vtpt, QStringLiteral("KX0")), 7.0);
    // The result reads as count and quantity: one stored line that carries all 4, not two lines of
    // 4 or one of 2.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(COUNT(*), ':', SUM(SO_LUONG)) FROM PHK_NHAP_XUAT_CHI_TIET WHERE VTPTID = ?"),
                    {vtpt})
                 .toString(),
             QStringLiteral("1:4"));
    // Nothing is left to issue.
    DV_PhieuXuat d2{QString()};
    d2.nhanMaPhieuDN(id);
    QCOMPARE(d2.phieu()->modelChiTiet()->rowCount(), 0);
}

void tst_phieuxuat::loiDongKhongLuuGi()
{
    taoVtpt(QStringLiteral("PX-L"), 100, 4);
    const QString sc = taoPhieuSC(QStringLiteral("SC.000902"), {{QStringLiteral("PX-L"), 1, true}});
    DV_PhieuXuat d{QString()};
    d.nhanMaPhieuDN(sc);
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    QCOMPARE(m->rowCount(), 1);
    // A line naming no stored slip fails its insert after the header was written.
    m->setData(m->index(0, C::cPhieu), QStringLiteral("khong-co"));
    // Counted after loading and before saving, so the comparisons below see only what the save
    // itself leaves behind.
    const qlonglong truoc = giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT")).toLongLong();
    {
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Lỗi thêm mới"));
        QVERIFY(r.last().text.startsWith(QStringLiteral("Xảy ra lỗi trong quá trình thêm mới chi tiết đề nghị ")));
    }
    // The save is all or nothing: after the failed line the form is still unsaved, the header is
    // gone again, the order is not flagged as issued and the stock is unchanged.
    QVERIFY(!d.laDaLuu());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT")).toLongLong(), truoc);
    QCOMPARE(giaTri(QStringLiteral("SELECT DA_XUAT_KHO FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"), {sc}).toInt(), 0);
    QCOMPARE(ton(QStringLiteral("PX-L")), 4.0);
    // The pending line is kept; mended, the retry stores one header and one line.
    QCOMPARE(m->rowCount(), 1);
    // The slip keeps its id through the failed save, so pointing the line back at it is enough for
    // a retry.
    m->setData(m->index(0, C::cPhieu), d.phieu()->PHIEUNXID.get());
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Thông tin"));
    // One more than before both attempts, which shows that the failed one left no header behind.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT")).toLongLong(), truoc + 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHIEUSUACHUAID = ?"), {sc}).toInt(), 1);
    QCOMPARE(ton(QStringLiteral("PX-L")), 3.0);
}

void tst_phieuxuat::suaSoLuongDaLuu()
{
    taoVtpt(QStringLiteral("PX-S"), 100, 6);
    const QString sc = taoPhieuSC(QStringLiteral("SC.000903"), {{QStringLiteral("PX-S"), 2, true}});
    // Only the id is carried out of the block, so the second form has to read everything from the
    // database.
    QString px;
    {
        DV_PhieuXuat d{QString()};
        d.nhanMaPhieuDN(sc);
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        px = d.phieu()->PHIEUNXID.get().toString();
    }
    QCOMPARE(ton(QStringLiteral("PX-S")), 4.0);
    const QString so = giaTri(QStringLiteral("SELECT SOPHIEUID FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"), {px}).toString();
    DV_PhieuXuat d(px);
    QVERIFY(d.laDaLuu());
    // For a stored slip the same button updates instead of adding, and its caption says so.
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Cập nhật"));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditMaPhieu"))->text(), so);
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    QCOMPARE(m->rowCount(), 1);
    // Raising the line from 2 to 5 needs only 3 more, which the remaining stock of 4 covers.
    QVERIFY(m->setData(m->index(0, C::cSoLuong), 5.0));
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Đã cập nhật phiếu ") + so);
    // Only the difference leaves the warehouse: 4 - 3 = 1. Taking the full 5 again would have gone
    // below zero.
    QCOMPARE(ton(QStringLiteral("PX-S")), 1.0);
    // The total is computed anew from the changed line, 5 × 100 = 500.
    QCOMPARE(giaTri(QStringLiteral("SELECT TONG_TIEN FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"), {px}).toLongLong(), 500LL);
    // The print reads the slip by "id" and takes the stored total in words; the part's name
    // and its bin stand in cells of their own, and the slip is signed with its maker's name.
    QVERIFY(chay(QStringLiteral("UPDATE PHK_NHAP_XUAT_CHI_TIET SET VI_TRI_KHO = 'Kệ A1-08' WHERE PHIEUNXID = ?"), {px}));
    QTemporaryDir tmp;
    // Sends the print to a temporary directory, where it can be read back as a JSON file. The
    // setting is static, so it is cleared right after the print to keep later ones out of a
    // directory that is about to be removed.
    LimeReport::ReportEngine::datThuMucThu(tmp.path());
    d.on_pushButtonIn_clicked();
    LimeReport::ReportEngine::datThuMucThu(QString());
    const QStringList json = QDir(tmp.path()).entryList({QStringLiteral("*.json")}, QDir::Files);
    // One click must give exactly one print.
    QCOMPARE(json.size(), 1);
    const BanIn in = docBanIn(tmp.path(), QFileInfo(json.first()).completeBaseName());
    QVERIFY(in.co);
    QVERIFY2(in.loi.isEmpty(), qPrintable(in.loi));
    const QString vb = in.vanBan;
    // These may stand anywhere in the text of the print, so a partial match is enough.
    for (const QString &t : {QStringLiteral("PHIẾU XUẤT KHO"), QStringLiteral("Số: ") + so, QStringLiteral("SC.000903"),
                             QStringLiteral("Bằng chữ: Năm trăm đồng"), QStringLiteral("Công ty Vận tải Bến Thành")})
        QVERIFY2(vb.contains(t), qPrintable(t));
    // Collects the texts of the first page one by one. If there is no page, value(0) gives an
    // empty one and the checks below fail with a message instead of reading out of range.
    QStringList o;
    for (const BanIn::Muc &m : in.trang.value(0))
        o << m.chu;
    // QStringList::contains compares whole entries, so each text must fill its cell alone; a name
    // joined with the bin would not match.
    for (const QString &t : {QStringLiteral("Má phanh trước"), QStringLiteral("Kệ A1-08"), QStringLiteral("Lê Thủ Kho")})
        QVERIFY2(o.contains(t), qPrintable(t + QStringLiteral(" | ") + o.join(QStringLiteral(" | "))));
    QVERIFY2(!o.contains(QStringLiteral("thukho")), qPrintable(o.join(QStringLiteral(" | "))));
    // A slip that cannot be read is not saved over.
    DV_PhieuXuat khong(QStringLiteral("khong-co-phieu"));
    // With the button disabled, a form whose slip was not found cannot write an empty slip.
    QVERIFY(!tim<QPushButton>(&khong, QStringLiteral("pushButtonUpdate"))->isEnabled());
}

void tst_phieuxuat::xuatQuaTon()
{
    taoVtpt(QStringLiteral("PX-Q"), 100, 31);
    // The order takes 2 of 31, which leaves the 29 that the refusal below must name.
    const QString sc = taoPhieuSC(QStringLiteral("SC.000905"), {{QStringLiteral("PX-Q"), 2, true}});
    QString px;
    {
        DV_PhieuXuat d{QString()};
        d.nhanMaPhieuDN(sc);
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        px = d.phieu()->PHIEUNXID.get().toString();
        // "Tồn hiện tại" shows what the slip left.
        QCOMPARE(d.phieu()->modelChiTiet()->index(0, C::cTonHienTai).data().toDouble(), 29.0);
    }
    QCOMPARE(ton(QStringLiteral("PX-Q")), 29.0);
    DV_PhieuXuat d(px);
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    // The cell accepts a quantity far above the stock; only the save refuses it.
    QVERIFY(m->setData(m->index(0, C::cSoLuong), 1000.0));
    {
        // The stock plus what the line already holds is the most it may take; the refusal says
        // what the stock view shows and how much more can leave.
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        // There must be a single message, with no second error following the refusal.
        QCOMPARE(r.seen.size(), 1);
        QCOMPARE(r.last().title, QStringLiteral("Không đủ tồn kho"));
        QCOMPARE(r.last().text, QStringLiteral("Phụ tùng PX-Q (Má phanh trước) chỉ còn tồn 29, chỉ có thể xuất thêm 29 "
                                               "(dòng đã xuất 2, tối đa 31), không thể xuất số lượng 1000."));
    }
    QCOMPARE(ton(QStringLiteral("PX-Q")), 29.0);
    // The stored line still has its 2, so the refused quantity never reached the database.
    QCOMPARE(giaTri(QStringLiteral("SELECT SO_LUONG FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHIEUNXID = ?"), {px}).toDouble(), 2.0);
    // This is exactly the most the line may take: 29 in stock plus the 2 it already holds. The
    // save takes the 29 still there and leaves 0.
    QVERIFY(m->setData(m->index(0, C::cSoLuong), 31.0));
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Thông tin"));
    QCOMPARE(ton(QStringLiteral("PX-Q")), 0.0);
    // The open form must show the new stock after the save without being loaded again.
    QCOMPARE(m->index(0, C::cTonHienTai).data().toDouble(), 0.0);
}

// A save refused because one part lacks stock leaves every line's "Tồn hiện tại" as it was.
void tst_phieuxuat::quaTonGiuTonDongKhac()
{
    // One part has ample stock and the other will be short, so a save that worked line by line
    // would have something to spoil before it reached the refusal.
    taoVtpt(QStringLiteral("PX-DU"), 100, 9);
    taoVtpt(QStringLiteral("PX-THIEU"), 100, 2);
    const QString sc = taoPhieuSC(QStringLiteral("SC.000966"), {{QStringLiteral("PX-DU"), 3, true},
                                                                {QStringLiteral("PX-THIEU"), 1, true}});
    DV_PhieuXuat d{QString()};
    // Typing into a cell needs a visible, laid-out table.
    d.show();
    d.nhanMaPhieuDN(sc);
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    QCOMPARE(m->rowCount(), 2);
    // Gives part and displayed stock for each row, sorted so that the comparison does not depend
    // on the order of the rows.
    const auto tonTrenForm = [m] {
        QStringList ds;
        for (int r = 0; r < m->rowCount(); ++r)
            ds << m->index(r, C::cVtpt).data().toString() + QLatin1Char('=')
                      + QString::number(m->index(r, C::cTonHienTai).data().toDouble());
        ds.sort();
        return ds;
    };
    const QStringList truoc = tonTrenForm();
    // Before the save the form shows the full stock; the 3 and 1 to be issued are not yet taken
    // off.
    QCOMPARE(truoc, (QStringList{QStringLiteral("PX-DU=9"), QStringLiteral("PX-THIEU=2")}));
    // More than the stock typed into the short part's line.
    int thieu = -1;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, C::cVtpt).data().toString() == QLatin1String("PX-THIEU"))
            thieu = r;
    QTableView *v = tim<QAdvancedTableView>(&d, QStringLiteral("tableView"))->view();
    // The value goes in through the table's editor as a user would type it, replacing the 1 from
    // the order with 5 against a stock of 2.
    QVERIFY(goVaoO(v, oTrenView(v, m->index(thieu, C::cSoLuong)), QStringLiteral("5")));
    QCOMPARE(m->index(thieu, C::cSoLuong).data().toDouble(), 5.0);
    {
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Không đủ tồn kho"));
    }
    // If the display were lowered line by line before the refusal, PX-DU would now read 6 instead
    // of 9.
    QCOMPARE(tonTrenForm(), truoc);
    QCOMPARE(ton(QStringLiteral("PX-DU")), 9.0);
    QCOMPARE(ton(QStringLiteral("PX-THIEU")), 2.0);
}

void tst_phieuxuat::tongLamTron_data()
{
    QTest::addColumn<double>("giaDL");
    QTest::addColumn<double>("tong");
    // With quantity 1 the price is the total, so the two rows sit on either side of the rounding
    // limit: .5 goes up and .49 goes down.
    QTest::newRow("nua dong len") << 1264200.5 << 1264201.0;
    QTest::newRow("duoi nua dong xuong") << 1264200.49 << 1264200.0;
}

// A new slip's "Tổng" shows the whole đồng its save stores.
void tst_phieuxuat::tongLamTron()
{
    QFETCH(double, giaDL);
    QFETCH(double, tong);
    // The function runs once per data row, and the counter gives each run its own part and order:
    // PX-LT1 with SC.000971, then PX-LT2 with SC.000972.
    static int so = 0;
    const QString vtpt = QStringLiteral("PX-LT%1").arg(++so);
    taoVtpt(vtpt, giaDL, 9);
    const QString sc = taoPhieuSC(QStringLiteral("SC.00097%1").arg(so), {{vtpt, 1, true}});
    DV_PhieuXuat d{QString()};
    d.nhanMaPhieuDN(sc);
    auto *hop = tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxTong"));
    // Checked before the save, so the user sees the same figure that will be stored.
    QCOMPARE(hop->value(), tong);
    {
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT TONG_TIEN FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"),
                    {d.phieu()->PHIEUNXID.get()})
                 .toDouble(),
             tong);
    // The save must not bring the unrounded sum back into the box.
    QCOMPARE(hop->value(), tong);
}

void tst_phieuxuat::triggerTuChoiTonAm()
{
    taoVtpt(QStringLiteral("TG-1"), 100, 3);
    const QString px = maMoi();
    QVERIFY(chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT (PHIEUNXID, SOPHIEUID) VALUES (?, 'PX.TG')"), {px}));
    // Goes around the form, whose own stock check would otherwise refuse first; what is tested is
    // the database's refusal.
    const auto dong = [&](double sl, bool nhap) {
        return chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT_CHI_TIET (PHIEUNXID, KHOID, VTPTID, SO_LUONG, IS_PHIEU_NHAP) "
                                   "VALUES (?, ?, 'TG-1', ?, ?)"),
                    {px, KHO, sl, nhap});
    };
    QVERIFY(!dong(3.5, false));
    // The refused insert of 3.5 against 3 must not leave a partial change behind.
    QCOMPARE(ton(QStringLiteral("TG-1")), 3.0);
    // Taking exactly what is there is allowed and brings the stock to 0.
    QVERIFY(dong(3, false));
    QCOMPARE(ton(QStringLiteral("TG-1")), 0.0);
    // The last placeholder picks the issue line or the receipt line, since the slip will have one
    // of each.
    const QString sua = QStringLiteral("UPDATE PHK_NHAP_XUAT_CHI_TIET SET SO_LUONG = ? WHERE PHIEUNXID = ? AND IS_PHIEU_NHAP = ?");
    // Going from 3 to 4 needs 1 more while the stock is 0, so an update is held to the same limit
    // as an insert.
    QVERIFY(!chay(sua, {4, px, false}));
    QCOMPARE(ton(QStringLiteral("TG-1")), 0.0);
    // A receipt may still shrink or go below what was issued from it.
    QVERIFY(dong(2, true));
    // The receipt of 2 raised the stock to 2, and cutting it to 0 takes that back, so the stock
    // ends at 0 again.
    QVERIFY(chay(sua, {0, px, true}));
    QCOMPARE(ton(QStringLiteral("TG-1")), 0.0);
    QVERIFY(chay(QStringLiteral("DELETE FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHIEUNXID = ? AND IS_PHIEU_NHAP = true"), {px}));
    // Sets a negative stock by hand, which no issue line could bring about, to see how later
    // changes to the line behave.
    QVERIFY(chay(QStringLiteral("UPDATE TON_KHO SET SL_TON_HT = -1 WHERE VTPTID = 'TG-1'")));
    // A short stock does not block a change that takes nothing more.
    QVERIFY(chay(QStringLiteral("UPDATE PHK_NHAP_XUAT_CHI_TIET SET IS_SU_DUNG = true WHERE PHIEUNXID = ?"), {px}));
    // Lowering the issue from 3 to 2 gives 1 back, so -1 becomes 0; the change is allowed although
    // the stock was below zero.
    QVERIFY(chay(sua, {2, px, false}));
    QCOMPARE(ton(QStringLiteral("TG-1")), 0.0);
}

void tst_phieuxuat::tamXuatNoKhach()
{
    taoVtpt(QStringLiteral("TX-3"), 100, 3);
    taoVtpt(QStringLiteral("TX-2"), 100, 2);
    // TX-3 stands in both the part lines and the material lines, so a mark written by part id
    // alone to the wrong table would show.
    const QString sc = taoPhieuSC(QStringLiteral("SC.000904"),
                                  {{QStringLiteral("TX-3"), 3, false}, {QStringLiteral("TX-2"), 3, false}},
                                  {{QStringLiteral("TX-3"), 3, false}});
    DV_XuatTamNoKhach d;
    QCOMPARE(d.model()->rowCount(), 0);
    d.nhanMaPhieu(sc);
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditMaPhieu"))->text(), QStringLiteral("SC.000904"));
    // The same part in two tables stays two rows; only lines within one table are grouped.
    QCOMPARE(d.model()->rowCount(), 3);
    // The row of a part in the part lines (true) or the material lines (false).
    const auto dong = [&](const QString &vtpt, bool laVtpt) {
        // Column 0 has the part and column 8 tells which table the row comes from. The row is
        // looked up anew for each click, so a reload that changes the order does no harm.
        for (int r = 0; r < d.model()->rowCount(); ++r)
            if (d.model()->index(r, 0).data().toString() == vtpt && d.model()->index(r, 8).data().toBool() == laVtpt)
                return r;
        return -1;
    };
    // Returns two digits, temporarily issued and then owed: 10 is marked, 01 is owed, 00 is
    // neither. The table name is inserted with arg because it cannot be bound.
    const auto co = [&](const char *bang, const QString &vtpt) {
        return giaTri(QStringLiteral("SELECT CONCAT(IS_TAM_XUAT, IS_NO_KHACH) FROM %1 WHERE PHIEUSUACHUAID = ? AND VTPTID = ?")
                          .arg(QLatin1String(bang)),
                      {sc, vtpt})
            .toString();
    };
    // Stock 3 against quantity 3: marked, in its own table only.
    d.nhanDuLieuTuCheckBox(dong(QStringLiteral("TX-3"), true), 5);
    QCOMPARE(co("PHIEU_SUA_CHUA_VTPT_GC", QStringLiteral("TX-3")), QStringLiteral("10"));
    QCOMPARE(co("PHIEU_SUA_CHUA_VT_DS", QStringLiteral("TX-3")), QStringLiteral("00"));
    d.nhanDuLieuTuCheckBox(dong(QStringLiteral("TX-3"), false), 5);
    QCOMPARE(co("PHIEU_SUA_CHUA_VT_DS", QStringLiteral("TX-3")), QStringLiteral("10"));
    // The mark in the part row must still show after the material row was changed.
    QVERIFY(d.model()->index(dong(QStringLiteral("TX-3"), true), 5).data().toBool());
    // Stock 2 against quantity 3: neither marked nor unmarked.
    d.nhanDuLieuTuCheckBox(dong(QStringLiteral("TX-2"), true), 5);
    QCOMPARE(co("PHIEU_SUA_CHUA_VTPT_GC", QStringLiteral("TX-2")), QStringLiteral("00"));
    // The form refuses to set this mark because of the stock, so it is written by SQL; the slip is
    // then loaded again for the grid to see it.
    chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA_VTPT_GC SET IS_TAM_XUAT = true WHERE PHIEUSUACHUAID = ? AND VTPTID = 'TX-2'"), {sc});
    d.nhanMaPhieu(sc);
    d.nhanDuLieuTuCheckBox(dong(QStringLiteral("TX-2"), true), 5);
    QCOMPARE(co("PHIEU_SUA_CHUA_VTPT_GC", QStringLiteral("TX-2")), QStringLiteral("10"));
    // Owed clears the mark; unticked, both are false.
    d.nhanDuLieuTuCheckBox(dong(QStringLiteral("TX-2"), true), 6);
    // Column 6 is the owed box. It works despite the short stock, and the two marks exclude each
    // other: 10 becomes 01.
    QCOMPARE(co("PHIEU_SUA_CHUA_VTPT_GC", QStringLiteral("TX-2")), QStringLiteral("01"));
    d.nhanDuLieuTuCheckBox(dong(QStringLiteral("TX-2"), true), 6);
    QCOMPARE(co("PHIEU_SUA_CHUA_VTPT_GC", QStringLiteral("TX-2")), QStringLiteral("00"));
    // An unknown slip is reported and the grid stays.
    DialogResponder r;
    d.nhanMaPhieu(QStringLiteral("khong-co"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Không tìm thấy phiếu"));
    // The three rows of the earlier slip are still there, so a mistyped number does not cost the
    // user the open grid.
    QCOMPARE(d.model()->rowCount(), 3);
}

void tst_phieuxuat::moHinhTamNo()
{
    taoVtpt(QStringLiteral("MH-1"), 1000, 2);   // sale price 1200
    // Sale price, 10 % discount, 10 % VAT: 2 × 1200 = 2400, less 240, plus VAT.
    VTPTTamNoKhachPB pb;
    pb.setTable(QStringLiteral("PHIEU_BAN_VT_CHI_TIET"));
    pb.setEditStrategy(QSqlTableModel::OnManualSubmit);
    pb.setFilter(QStringLiteral("1 = 0"));
    pb.select();
    pb.insertRows(0, 1);
    // Quantity and discount go in before the part, so choosing the part has all it needs to fill
    // in the price and the amounts.
    QVERIFY(pb.setData(pb.index(0, 4), 2.0));
    QVERIFY(pb.setData(pb.index(0, 11), 10.0));
    QVERIFY(pb.setData(pb.index(0, 1), QStringLiteral("MH-1")));
    QCOMPARE(pb.index(0, 9).data().toLongLong(), 1200LL);
    QCOMPARE(pb.index(0, 13).data().toLongLong(), 240LL);
    // 2400 - 240 = 2160, and 10 % VAT makes it 2376. The tax is worked out on the discounted sum,
    // not on 2400.
    QCOMPARE(pb.index(0, 12).data().toLongLong(), 2376LL);
    QCOMPARE(pb.tinhTongTienHang(), 2376LL);
    // A part that does not exist is refused by the return value.
    QVERIFY(!pb.setData(pb.index(0, 1), QStringLiteral("khong-co")));
    // An issue of 3 against stock 2 is refused with a warning and no stock after.
    TamNoKhachModel tn;
    tn.setFilter(QStringLiteral("1 = 0"));
    tn.select();
    tn.insertRows(0, 1);
    // The kind and the quantity have to be set before the part, because choosing the part is what
    // triggers the stock check below.
    tn.setData(tn.index(0, 19), false);
    tn.setData(tn.index(0, 6), 3.0);
    DialogResponder r;
    // setData still returns true: the part is accepted, and the shortage is told by the warning
    // and by the empty stock after.
    QVERIFY(tn.setData(tn.index(0, 3), QStringLiteral("MH-1")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Không đủ số hàng trong kho để xuất"));
    QCOMPARE(tn.index(0, 17).data().toDouble(), 2.0);
    // Null and not -1, so no negative stock is shown for an issue that cannot happen.
    QVERIFY(tn.index(0, 16).data().isNull());
    QsqlQueryModelCheckable q;
    q.setQuery(QStringLiteral("SELECT 1, 2"));
    // The query yields two columns and the model adds one of its own at the end, which holds no
    // value until it is set.
    QCOMPARE(q.columnCount(), 3);
    QVERIFY(!q.index(0, 2).data().isValid());
    // The columns that come from the query stay read-only.
    QVERIFY(!q.setData(q.index(0, 0), 5));
}

// The class is declared in a .cpp file, so its moc output is included here. The test defined below
// still runs, since Qt Test finds slots through the class declaration and not by their place in
// the file.
QELVO_TEST_MAIN(tst_phieuxuat)
#include "tst_phieuxuat.moc"

// Both open-slip finders: open orders, and the sales still open (request) or not yet issued
// (temporary issue); a chassis number finds the slip of its vehicle.
void tst_phieuxuat::timPhieuMo()
{
    // The slips hold only the plate, so a search by chassis number has to go through this vehicle
    // row.
    QVERIFY(chay(QStringLiteral("INSERT INTO XE_SUA_CHUA (BIEN_SO, SO_KHUNG) VALUES ('51D-777.01', 'RLHKH9999TM000777')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, HOAN_TAT) VALUES "
                                "('F-SC1', 'SC.000951', '51D-777.01', false), ('F-SC2', 'SC.000952', '51D-777.01', true)")));
    // The three sales differ in their two flags: open but issued, finished but not issued, and
    // finished and issued. The last must appear in neither finder.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, BIEN_SO, HOAN_TAT, DA_XUAT_KHO) VALUES "
                                "('F-BV1', 'BV.000951', '51D-777.01', false, true), "
                                "('F-BV2', 'BV.000952', '51D-777.01', true, false), "
                                "('F-BV3', 'BV.000953', '51D-777.01', true, true)")));
    // Searches for the tail of the chassis number, so a partial match must do. A query that fails
    // gives an empty list, which then fails the comparison; sorting removes any dependence on the
    // finder's order.
    const auto so = [](BaseFind &f) {
        QStringList ds;
        if (f.chayMau(f.buildFilter(QStringLiteral("TM000777"))))
            ds = cotCuaMoHinh(f.queryModel(), 1);
        ds.sort();
        return ds;
    };
    TimPhieuDeNghiXuatKho deNghi;
    TimPhieuXuatTamNo tamNo;
    const QStringList a = so(deNghi), b = so(tamNo);
    // The request finder goes by completion: BV.000951 is listed although it was issued, and the
    // finished SC.000952 is not.
    QCOMPARE(a, (QStringList{QStringLiteral("BV.000951"), QStringLiteral("SC.000951")}));
    // For sales the temporary issue finder goes by the issued flag instead, so BV.000952 appears
    // although it is finished, and BV.000951 drops out.
    QCOMPARE(b, (QStringList{QStringLiteral("BV.000952"), QStringLiteral("SC.000951")}));
    // Both slips found have the same plate, so the first row can be checked whichever slip it is.
    QCOMPARE(deNghi.queryModel()->index(0, 2).data().toString(), QStringLiteral("51D-777.01"));
    // A quote in the search is only text.
    QVERIFY(tamNo.chayMau(tamNo.buildFilter(QStringLiteral("O'B"))));
    // The query ran and simply matched nothing; a quote taken as SQL would have ended the string
    // early and made it fail.
    QCOMPARE(tamNo.queryModel()->rowCount(), 0);
}
