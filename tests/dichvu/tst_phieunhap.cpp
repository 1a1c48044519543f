/*
 * Drives the goods receipt dialog DV_PhieuNhap against a real database and checks both its widgets
 * and the rows it stores. A test seeds parts and reserve requests with SQL, feeds the dialog
 * through its slots or its model, saves through luu and reads stock, totals and request state back
 * with giaTri. initTestCase has to run first, because the login, the current warehouse and the
 * default VAT come from it. The tests share one database with no cleanup between them, so each
 * uses part codes and request numbers of its own.
 */
#include "testsupport.h"

#include "common.h"
#include "constants.h"
#include "dv_phieunhap.h"
#include "phknhapxuat.h"
#include "phknhapxuatmodel.h"
#include "timphieudenghinhapkho.h"
#include "timvtptnhapxuat.h"
#include "reportengine.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QUuid>
#include <QDoubleSpinBox>

using namespace TestSupport;
using C = PHKNhapXuatModel;

namespace {

// taoVtpt stores stock for this warehouse and ton reads it back. initTestCase makes it the current
// one, so the dialog's saves move the same rows.
const QString KHO = QStringLiteral("KN1");

QString maMoi() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Creates the catalogue row and the stock row together. The sale price is set to 1.2 times the
// dealer price, so a test can tell which one was used: for 2000 the sale price is 2400, and
// chonVtpt expects 2000.
void taoVtpt(const QString &id, double giaDL, double ton, bool suDung = true)
{
    chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_BAN, DON_GIA_DL, SU_DUNG) "
                        "VALUES (?, ?, 'Cái', ?, ?, ?)"),
         {id, QStringLiteral("Lọc dầu ") + id, giaDL * 1.2, giaDL, suDung});
    chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, ?, ?)"), {id, KHO, ton});
}

// Reads the stored stock, not a figure held by a dialog, so it changes only once a save has
// reached the database.
double ton(const QString &vtpt)
{
    return giaTri(QStringLiteral("SELECT SL_TON_HT FROM TON_KHO WHERE VTPTID = ? AND KHOID = ?"), {vtpt, KHO}).toDouble();
}

// A reserve request of the supplier NCC901 with lines (part, quantity, price).
QString taoDeNghi(const QString &so, const QList<std::tuple<QString, double, qlonglong>> &dong, bool hoanTat = false,
                  const QString &ngay = QStringLiteral("2024-05-14 09:30:00"))
{
    // The request has two identifiers: this generated key, which is returned, and the readable
    // number in so. Loading works by key, and the number is only displayed.
    const QString id = maMoi();
    chay(QStringLiteral("INSERT INTO PHK_DN_DU_TRU (PHKDNDUTRUID, SOPHIEUID, NCCID, NGAY_LAP, LY_DO, IS_HOAN_TAT) "
                        "VALUES (?, ?, 'NCC901', ?, 'Dự trữ quý', ?)"),
         {id, so, ngay, hoanTat});
    // The lines carry VAT 8 while the default set in initTestCase is 10, which shows whether a
    // receipt line took its rate from the request. An empty list gives a request without lines,
    // enough for the finder test.
    for (const auto &d : dong)
        chay(QStringLiteral("INSERT INTO PHK_DN_DU_TRU_CHI_TIET (PHKDNDUTRUID, VTPTID, SO_LUONG, VAT, DON_GIA) "
                            "VALUES (?, ?, ?, 8, ?)"),
             {id, std::get<0>(d), std::get<1>(d), std::get<2>(d)});
    return id;
}

bool hoanTat(const QString &deNghi)
{
    return giaTri(QStringLiteral("SELECT IS_HOAN_TAT FROM PHK_DN_DU_TRU WHERE PHKDNDUTRUID = ?"), {deNghi}).toBool();
}

// Presses the save button and returns the message it answered with.
DialogResponder::Seen luu(DV_PhieuNhap &d)
{
    // The responder must be watching before the button is pressed, since the save answers with a
    // window. waitFor(1) then holds until that window has been seen.
    DialogResponder r;
    bam(&d, QStringLiteral("pushButtonUpdate"));
    r.waitFor(1);
    return r.last();
}

} // namespace

// Qt Test runs initTestCase first and the other slots in the order declared here.
class tst_phieunhap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nhapTheoDeNghi();
    void khoaLoiVanDongDeNghiDaNap();
    void chonVtpt();
    void suaGia();
    void moTuHoSoKhongLuu();
    void timPhieuDeNghi();
    void motConSo();
};

void tst_phieunhap::initTestCase()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("thukho"), {QUYEN_003}, QStringLiteral("Lê Thủ Kho")));
    // A second warehouse, KN0, stands beside KN1, so a receipt stored under KN1 shows that the
    // current warehouse setting was followed.
    QVERIFY(chay(QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES ('KN0', 'Kho chi nhánh'), (?, 'Kho chính')"), {KHO}));
    // All contact fields are filled because nhapTheoDeNghi compares the copies on the receipt with
    // them one by one.
    QVERIFY(chay(QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_KH, MST, EMAIL, DIA_CHI, DIEN_THOAI, FAX) VALUES "
                                "('NCC901', 'Công ty Phụ tùng Sao Việt', '0312345678', 'ban@saoviet.vn', "
                                "'12 Nguyễn Văn Linh, Quận 7', '028 3775 1234', '028 3775 1235')")));
    Common::thamSo.khoHienTai.set(KHO);
    Common::thamSo.vat.set(10.0);
}

// Follows one receipt through its whole life: loading a request, the quantity limit, the first
// save, a refused second request and an update that corrects the stock.
void tst_phieunhap::nhapTheoDeNghi()
{
    taoVtpt(QStringLiteral("PN-A"), 100000, 3);
    taoVtpt(QStringLiteral("PN-B"), 50000, 0);
    // The requested prices differ from the catalogue's (120000 against 100000 for PN-A), so the
    // checks below can tell that the request's price wins.
    const QString dn = taoDeNghi(QStringLiteral("MDT.000901"),
                                 {{QStringLiteral("PN-A"), 4, 120000}, {QStringLiteral("PN-B"), 2.5, 48000}});
    DV_PhieuNhap d{QString()};
    QCOMPARE(d.windowTitle(), QStringLiteral("Hóa Đơn Nhập"));
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Thêm"));
    // A line picked by hand goes when the request's lines come.
    d.nhanDuMaVTPTID(QStringLiteral("PN-B"));
    // The key is typed, not the number. After the slot has run, the same field must show the
    // number MDT.000901.
    tim<QLineEdit>(&d, QStringLiteral("lineEditSoPhieuDNNhap"))->setText(dn);
    d.on_lineEditSoPhieuDNNhap_returnPressed();
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditSoPhieuDNNhap"))->text(), QStringLiteral("MDT.000901"));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTenNcc"))->text(), QStringLiteral("Công ty Phụ tùng Sao Việt"));
    // Rows are found by part code, so the test does not depend on the order in which the request's
    // lines arrive.
    const int a = Common::findIndex(m, QStringLiteral("PN-A"), QStringLiteral("VTPTID"));
    QVERIFY(a >= 0);
    QCOMPARE(m->index(a, C::cDonGia).data().toDouble(), 120000.0);
    QCOMPARE(m->index(a, 17).data().toDouble(), 120000.0);
    QCOMPARE(m->index(a, C::cSlDeNghi).data().toDouble(), 4.0);
    QCOMPARE(m->index(a, C::cDuTru).data().toString(), dn);
    QCOMPARE(m->index(a, C::cSoLuong).data().toDouble(), 4.0);
    QCOMPARE(m->index(a, C::cVat).data().toDouble(), 8.0);
    // 4 × 120000 = 480000 although the line has VAT 8: the line amount excludes tax.
    QCOMPARE(m->index(a, C::cThanhTien).data().toDouble(), 480000.0);
    // More than requested is refused; less is taken.
    {
        DialogResponder r;
        QVERIFY(!m->setData(m->index(a, C::cSoLuong), 5.0));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Kiểm tra lại số lượng nhập"));
    }
    QVERIFY(m->setData(m->index(a, C::cSoLuong), 3.0));
    // PN-A now gives 3 × 120000 = 360000 and PN-B 2.5 × 48000 = 120000. The box must follow the
    // edit without a save.
    QCOMPARE(tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxTong"))->value(), 360000.0 + 120000.0);

    const DialogResponder::Seen s = luu(d);
    QCOMPARE(s.title, QStringLiteral("Thông tin"));
    QVERIFY2(s.text.startsWith(QStringLiteral("Đã thêm phiếu PN.")), qPrintable(s.text));
    QVERIFY(d.laDaLuu());
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Cập nhật"));
    const QString pn = d.phieu()->PHIEUNXID.get().toString();
    // The row is folded into one string. The number and the request key are compared inside SQL
    // and come back as 1, so the generated number need not be known. CONCAT_WS skips NULL, so a
    // column left NULL shortens the string and fails the comparison.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', SOPHIEUID LIKE 'PN.%', IS_PHIEU_NHAP, NCCID, TEN_NCC, MST_NCC, "
                                   "EMAIL_NCC, DIA_CHI_NCC, DIEN_THOAI_NCC, FAX_NCC, PHKDNDUTRUID = ?, KHOID, TONG_TIEN, "
                                   "USERNAME) FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"),
                    {dn, pn})
                 .toString(),
             QStringLiteral("1|1|NCC901|Công ty Phụ tùng Sao Việt|0312345678|ban@saoviet.vn|12 Nguyễn Văn Linh, Quận 7|"
                            "028 3775 1234|028 3775 1235|1|KN1|480000|thukho"));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditMaPhieu"))->text(),
             giaTri(QStringLiteral("SELECT SOPHIEUID FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"), {pn}).toString());
    QVERIFY(hoanTat(dn));
    // The stock grows by what was received, not by what was requested: 3 + 3 = 6, and 0 + 2.5 =
    // 2.5.
    QCOMPARE(ton(QStringLiteral("PN-A")), 6.0);
    QCOMPARE(ton(QStringLiteral("PN-B")), 2.5);
    // A saved receipt takes no request's lines any more.
    const QString dn2 = taoDeNghi(QStringLiteral("MDT.000902"), {{QStringLiteral("PN-A"), 1, 1000}});
    d.nhanPhieuDN(dn2);
    QCOMPARE(m->rowCount(), 2);
    // An update corrects the stock by the difference.
    QVERIFY(m->setData(m->index(Common::findIndex(m, QStringLiteral("PN-A"), QStringLiteral("VTPTID")), C::cSoLuong), 4.0));
    QCOMPARE(luu(d).text, QStringLiteral("Đã cập nhật phiếu ") + d.phieu()->SOPHIEUID.get().toString());
    // The quantity went from 3 to 4, so only 1 is added to the 6 in stock. Adding the full line
    // again would give 10.
    QCOMPARE(ton(QStringLiteral("PN-A")), 7.0);
}

// Checks that wrong keys leave the loaded request in place, that a failed save leaves no trace and
// can be repeated from the same dialog, and that a receipt works without a request.
void tst_phieunhap::khoaLoiVanDongDeNghiDaNap()
{
    taoVtpt(QStringLiteral("PN-K"), 1000, 0);
    const QString a = taoDeNghi(QStringLiteral("MDT.000911"), {{QStringLiteral("PN-K"), 2, 900}});
    const QString tt = maMoi();
    QVERIFY(chay(QStringLiteral("INSERT INTO PHK_DN_THONG_THUONG (PHKDNTTID, SOPHIEUID) VALUES (?, 'MSC.000911')"), {tt}));
    DV_PhieuNhap d{QString()};
    d.nhanPhieuDN(a);
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    QCOMPARE(m->rowCount(), 1);
    {
        // A key no request has is reported and changes nothing.
        DialogResponder r;
        // MDT.000911 is the number of a stored request but not its key, so the lookup must fail.
        d.nhanPhieuDN(QStringLiteral("MDT.000911"));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Không tìm thấy phiếu"));
        QCOMPARE(r.last().text, QStringLiteral("Không tìm thấy phiếu đề nghị này, bạn hãy thử lại sau"));
    }
    // An ordinary request's key does nothing.
    d.nhanPhieuDN(tt);
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(d.phieu()->PHKDNDUTRUID.get().toString(), a);
    // A line that cannot be stored keeps the request open and stores nothing.
    m->setData(m->index(0, C::cPhieu), QStringLiteral("khong-co"));
    const DialogResponder::Seen loi = luu(d);
    QCOMPARE(loi.title, QStringLiteral("Lỗi thêm mới"));
    QVERIFY(loi.text.startsWith(QStringLiteral("Xảy ra lỗi trong quá trình thêm mới chi tiết đề nghị ")));
    QVERIFY(!d.laDaLuu());
    QVERIFY(!hoanTat(a));
    QCOMPARE(ton(QStringLiteral("PN-K")), 0.0);
    // With the line pointing at its own receipt again, the same dialog can save. The stock ends at
    // 2, not 4, so the failed attempt added nothing.
    m->setData(m->index(0, C::cPhieu), d.phieu()->PHIEUNXID.get());
    QCOMPARE(luu(d).title, QStringLiteral("Thông tin"));
    QVERIFY(hoanTat(a));
    QCOMPARE(ton(QStringLiteral("PN-K")), 2.0);
    // A receipt without a request closes none and still saves.
    DV_PhieuNhap khong{QString()};
    {
        DialogResponder r;
        QVERIFY(bam(&khong, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Không có vật tư phụ tùng để nhập"));
    }
    // The blank line gets a part but no quantity. The stock then rises from 2 to 3, so a new line
    // starts with a quantity of 1.
    khong.on_toolButtonThemVtpt_clicked();
    khong.phieu()->modelChiTiet()->setData(khong.phieu()->modelChiTiet()->index(0, C::cVtpt), QStringLiteral("PN-K"));
    QCOMPARE(luu(khong).title, QStringLiteral("Thông tin"));
    QCOMPARE(ton(QStringLiteral("PN-K")), 3.0);
}

void tst_phieunhap::chonVtpt()
{
    taoVtpt(QStringLiteral("PN-C"), 2000, 1);
    taoVtpt(QStringLiteral("PN-D"), 3000, 1);
    DV_PhieuNhap d{QString()};
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    d.nhanDuMaVTPTID(QStringLiteral("PN-C"));
    // A part that already has a line is ignored: no second row, and the quantity stays 1.
    d.nhanDuMaVTPTID(QStringLiteral("PN-C"));
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(m->index(0, C::cSoLuong).data().toDouble(), 1.0);
    QCOMPARE(m->index(0, C::cVat).data().toDouble(), 10.0);
    QCOMPARE(m->index(0, C::cDonGia).data().toDouble(), 2000.0);
    // An empty current part cell takes the pick.
    d.on_toolButtonThemVtpt_clicked();
    auto *v = tim<QTableView>(&d, QStringLiteral("tableView"));
    // The index has to come from the view's own model, and row 1 is the blank line just added. Its
    // empty part cell must be current for the pick to land there.
    v->setCurrentIndex(v->model()->index(1, C::cVtpt));
    d.nhanDuMaVTPTID(QStringLiteral("PN-D"));
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->index(1, C::cVtpt).data().toString(), QStringLiteral("PN-D"));
    // A line without a requested quantity takes any quantity.
    QVERIFY(m->setData(m->index(1, C::cSoLuong), 3.0));
    // The finder lists at the dealer price in the current warehouse.
    TimVtptNhapXuat f(false, false, true);
    const int r = Common::findIndex(f.queryModel(), QStringLiteral("PN-D"), QStringLiteral("VTPTID"));
    QVERIFY(r >= 0);
    // 3000 is the dealer price of PN-D; its sale price would be 3600.
    QCOMPARE(f.queryModel()->index(r, 3).data().toDouble(), 3000.0);
    QCOMPARE(f.windowTitle(), QStringLiteral("Tìm vtpt"));
}

// A click on a price cell asks for a new price, which must reach both the receipt line and the
// dealer price in the catalogue, without the receipt being saved.
void tst_phieunhap::suaGia()
{
    taoVtpt(QStringLiteral("PN-G"), 5000, 0);
    DV_PhieuNhap d{QString()};
    d.nhanDuMaVTPTID(QStringLiteral("PN-G"));
    auto *v = tim<QTableView>(&d, QStringLiteral("tableView"));
    const QModelIndex o = v->model()->index(0, C::cDonGia);
    {
        DialogResponder r;
        r.then([](QWidget *w) {
            auto *in = qobject_cast<QInputDialog *>(w);
            QVERIFY(in);
            QCOMPARE(in->labelText(), QStringLiteral("Giá điều chỉnh cho mã phụ tùng PN-G: "));
            // The comma is the decimal separator in the prompt, and four decimals must survive:
            // 12345,6789 becomes 12345.6789.
            QVERIFY(goVaoHoi(in, QStringLiteral("12345,6789")));
        });
        d.on_tableView_clicked(o);
        QVERIFY(r.waitFor(1));
    }
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    QCOMPARE(m->index(0, C::cDonGia).data().toDouble(), 12345.6789);
    QCOMPARE(giaTri(QStringLiteral("SELECT DON_GIA_DL FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'PN-G'")).toDouble(), 12345.6789);
    // Cancel changes nothing.
    {
        DialogResponder r;
        d.on_tableView_clicked(o);
        QVERIFY(r.waitFor(1));
    }
    QCOMPARE(m->index(0, C::cDonGia).data().toDouble(), 12345.6789);
    // A part the catalogue no longer has is reported.
    QVERIFY(chay(QStringLiteral("DELETE FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'PN-G'")));
    DialogResponder r;
    r.then([](QWidget *w) {
        auto *in = qobject_cast<QInputDialog *>(w);
        QVERIFY(goVaoHoi(in, QStringLiteral("1,5")));
    });
    d.on_tableView_clicked(o);
    // Two windows are expected, the price prompt and then the error, so last() is the error.
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi cập nhật giá"));
}

void tst_phieunhap::moTuHoSoKhongLuu()
{
    taoVtpt(QStringLiteral("PN-H"), 700, 0);
    QString pn;
    {
        // The inner scope destroys the first dialog, so the second has nothing but the stored
        // receipt to read from.
        DV_PhieuNhap d{QString()};
        d.nhanDuMaVTPTID(QStringLiteral("PN-H"));
        QCOMPARE(luu(d).title, QStringLiteral("Thông tin"));
        pn = d.phieu()->PHIEUNXID.get().toString();
    }
    DV_PhieuNhap d(pn);
    QVERIFY(d.laDaLuu());
    auto *nut = tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"));
    QCOMPARE(nut->text(), QStringLiteral("Cập nhật"));
    // A reopened receipt carries the update label but cannot be saved again. Its supplier name is
    // empty because no request was loaded.
    QVERIFY(!nut->isEnabled());
    QCOMPARE(d.phieu()->modelChiTiet()->rowCount(), 1);
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTenNcc"))->text(), QString());
    QCOMPARE(tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxTong"))->value(), 700.0);
    // The price correction still reaches the catalogue.
    DialogResponder r;
    r.then([](QWidget *w) {
        auto *in = qobject_cast<QInputDialog *>(w);
        QVERIFY(goVaoHoi(in, QStringLiteral("750")));
    });
    d.on_tableView_clicked(tim<QTableView>(&d, QStringLiteral("tableView"))->model()->index(0, C::cDonGia));
    QVERIFY(r.waitFor(1));
    QCOMPARE(giaTri(QStringLiteral("SELECT DON_GIA_DL FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'PN-H'")).toDouble(), 750.0);
}

void tst_phieunhap::timPhieuDeNghi()
{
    taoDeNghi(QStringLiteral("MDT.000921"), {}, false);
    // Both numbers match the later search for MDT.00092. Only the completed flag separates them,
    // so a search that dropped the open filter would return two rows.
    taoDeNghi(QStringLiteral("MDT.000922"), {}, true);
    TimPhieuDeNghiNhapKho f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Tìm phiếu đề nghị"));
    // Only membership is tested here, because earlier tests can leave open requests behind, such
    // as MDT.000902.
    QStringList so = cotCuaMoHinh(f.queryModel(), 1);
    QVERIFY(so.contains(QStringLiteral("MDT.000921")));
    QVERIFY(!so.contains(QStringLiteral("MDT.000922")));
    // The search keeps to open requests.
    tim<QLineEdit>(&f, QStringLiteral("lineEdit"))->setText(QStringLiteral("MDT.00092"));
    f.on_pushButton_clicked();
    QCOMPARE(cotCuaMoHinh(f.queryModel(), 1), QStringList{QStringLiteral("MDT.000921")});
}

// A receipt from a reserve request whose lines come to fractions of a đồng: the form's "Tổng"
// shows the whole đồng its save stores, as the issue slip does, and the receipt opened again
// and the print's "TỔNG CỘNG" read the same; the stock it leaves is counted to its lines' decimals.
void tst_phieunhap::motConSo()
{
    // A stock of 3.3 plus the 10.3 received is a sum that double arithmetic does not give exactly.
    taoVtpt(QStringLiteral("PN-MS1"), 77778, 3.3);
    taoVtpt(QStringLiteral("PN-MS2"), 256789, 0);
    const QString dn = taoDeNghi(QStringLiteral("MDT.000951"),
                                 {{QStringLiteral("PN-MS1"), 10.3, 77778}, {QStringLiteral("PN-MS2"), 2.25, 256789}});
    DV_PhieuNhap d{QString()};
    d.show();
    tim<QLineEdit>(&d, QStringLiteral("lineEditSoPhieuDNNhap"))->setText(dn);
    d.on_lineEditSoPhieuDNNhap_returnPressed();
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    QCOMPARE(m->rowCount(), 2);
    // 10.3 × 77,778 = 801,113.4 and 2.25 × 256,789 = 577,775.25.
    const int a = Common::findIndex(m, QStringLiteral("PN-MS1"), QStringLiteral("VTPTID"));
    const int b = Common::findIndex(m, QStringLiteral("PN-MS2"), QStringLiteral("VTPTID"));
    QCOMPARE(m->index(a, C::cThanhTien).data().toDouble(), 801113.4);
    QCOMPARE(m->index(b, C::cThanhTien).data().toDouble(), 577775.25);
    auto *tong = tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxTong"));
    // The exact sum is 1378888.65, which rounds to 1378889. Rounding each line first would give
    // 801113 + 577775 = 1378888, one đồng short.
    QCOMPARE(tong->value(), 1378889.0);
    QCOMPARE(tong->text(), tong->textFromValue(1378889.0));
    const DialogResponder::Seen s = luu(d);
    QVERIFY2(s.text.startsWith(QStringLiteral("Đã thêm phiếu")), qPrintable(s.text));
    const QString id = d.phieu()->PHIEUNXID.get().toString();
    QCOMPARE(giaTri(QStringLiteral("SELECT TONG_TIEN FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"), {id}).toLongLong(), 1378889LL);
    QCOMPARE(tong->value(), 1378889.0);
    // 3.3 + 10.3 is 13.600000000000001 in double: the stock keeps the four decimals of its lines.
    QCOMPARE(giaTri(QStringLiteral("SELECT SL_TON_HT = 13.6 FROM TON_KHO WHERE VTPTID = 'PN-MS1' AND KHOID = ?"), {KHO})
                 .toInt(),
             1);
    QCOMPARE(ton(QStringLiteral("PN-MS2")), 2.25);
    {
        DV_PhieuNhap lai{id};
        QCOMPARE(tim<QDoubleSpinBox>(&lai, QStringLiteral("doubleSpinBoxTong"))->value(), 1378889.0);
    }
    QTemporaryDir thu;
    // The output directory is set through a static call and so outlives this test. It is put back
    // right after the print.
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    bam(&d, QStringLiteral("pushButtonIn"));
    LimeReport::ReportEngine::datThuMucThu(QString());
    const BanIn in = docBanIn(thu.path(), QStringLiteral("001_dv_phieu_nhap_kho"));
    QVERIFY2(in.co && in.loi.isEmpty(), qPrintable(in.loi));
    QString sai;
    // The printed lines are rounded one by one while the total is rounded once, so the figures on
    // paper add up to 1.378.888 under a total of 1.378.889. The last check makes sure the smaller
    // figure is not printed.
    QVERIFY2(theoThuTu(in.vanBan, {QStringLiteral("801.113"), QStringLiteral("577.775"), QStringLiteral("TỔNG CỘNG"),
                                   QStringLiteral("1.378.889")},
                       &sai),
             qPrintable(sai + QStringLiteral("\n") + in.vanBan));
    QVERIFY2(!in.vanBan.contains(QStringLiteral("1.378.888")), qPrintable(in.vanBan));
}

// The moc include below is needed because a class with Q_OBJECT is defined in this source file and
// not in a header.
QELVO_TEST_MAIN(tst_phieunhap)
#include "tst_phieunhap.moc"
