/*
 * Drives the quotation window, its list and the price proposal made from it against a live
 * database, and reads the tables, grids and captured prints back. Modal boxes are answered by a
 * DialogResponder that has to be set up before the press that opens them, since that press does
 * not return until its box is gone. Master data is seeded once, while init() empties the quotation
 * and proposal tables and logs nv-ban in again before a test. A test then opens a form from
 * contact TXT001, from a stored code or from a source quotation, adds lines straight to the form's
 * models or through the vehicle picker, and saves. Expected prices rest on the seeded list prices
 * and on the 10% VAT that init() sets.
 */
#include "testsupport.h"

#include "config_sqlconnect.h"

#include "bangbaogia.h"
#include "common.h"
#include "constants.h"
#include "cutomhosobaogiaproxy.h"
#include "dqmodel.h"
#include "indenghigiaban.h"
#include "kd_formbaogia.h"
#include "kd_hddngb.h"
#include "kd_hosobaogia.h"
#include "kd_tiepxuckhachhang.h"
#include "khachhang.h"
#include "qadvancedtableview.h"
#include "reportengine.h"
#include "sqlrelationaltablemodel.h"

#include <QBrush>
#include <QScopeGuard>
#include <functional>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QRegularExpression>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>

using namespace TestSupport;

namespace {

// Gives one string per row with its columns joined by '|', so a quantity of 2 for QL350 reads
// "QL350|2" and a NULL reads as empty text. A failed query gives a single "LOI: ..." entry, so the
// caller's comparison fails and prints the server's message instead of looking like an empty
// table. Queries expected to give several rows need an ORDER BY.
QStringList dong(const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &b : binds)
        q.addBindValue(b);
    QStringList ds;
    if (!q.exec())
        return {QStringLiteral("LOI: ") + q.lastError().text()};
    while (q.next()) {
        QStringList c;
        for (int i = 0; i < q.record().count(); ++i)
            c << q.value(i).toString();
        ds << c.join(QLatin1Char('|'));
    }
    return ds;
}

QPushButton *nut(QWidget *d, const char *ten)
{
    return tim<QPushButton>(d, QLatin1String(ten));
}

QString chu(QWidget *d, const char *ten)
{
    return tim<QLineEdit>(d, QLatin1String(ten))->text();
}

// A configured vehicle line, not stored (what the configurator leaves behind).
void themDong(BangBaoGia *bg, const QString &model, const QString &mau, int soLuong)
{
    // The line goes into two places, the list that is saved and the display model behind the grid.
    // Both have to get it, or the grid and the stored rows would no longer describe the same
    // quotation.
    auto d = std::make_shared<BangBaoGiaChiTiet>();
    d->setBaoGiaId(bg->BAOGIAID.get().toString());
    d->setModelXeId(model);
    d->DONGTHUNGID.set(mau);
    d->SO_LUONG.set(soLuong);
    d->DON_GIA.set(110000000);
    // The LL suffix makes the product 64-bit: as plain int, 110000000 times 20 is 2200000000 and
    // already past the limit of 2147483647.
    d->THANH_TIEN.set(110000000LL * soLuong);
    // State 2 goes with a line not stored yet: luuHaiDongMotPhuKien finds 4 after a successful
    // save, and maDaCoNguoiLay still finds 2 after a refused one.
    d->setTrangThai(2);
    bg->listBangBaoGiaChiTiet.append(d);
    // Argument positions matter. Counted from 0, the tests read the model in grid column 1, the
    // body template in 5, the unit price in 9 and the amount in 10.
    bg->modelHienThi->appendRow(bg->taoDongHienThi(QStringLiteral("Xe tải nhẹ"), model, QStringLiteral("2024"),
                                                   QStringLiteral("Trắng"), QStringLiteral("Thùng kín"), mau,
                                                   QStringLiteral("7500"), QStringLiteral("3450"),
                                                   QString::number(soLuong), QStringLiteral("110000000"),
                                                   QString::number(110000000LL * soLuong), QStringLiteral("1"),
                                                   QStringLiteral("1"), QStringLiteral("3")));
}

// An accessory row as the picker adds it, pending.
void themPhuKien(BangBaoGia *bg, const QString &model, const QString &ten)
{
    // Appends at the end of the accessory model without submitting, so the database has no such
    // row until the form saves. xoaPhuKienChuaLuu relies on that when it expects an empty table.
    SqlRelationalTableModel *m = bg->modelPhuKien;
    const int r = m->rowCount();
    QVERIFY(m->insertRow(r));
    // Finds the column by field name, so the order of the table's columns does not matter, and
    // names the column when a value is refused. A failed check returns from the lambda alone; the
    // calls after it still run, with the test already marked as failed.
    auto dat = [&](const char *cot, const QVariant &v) {
        QVERIFY2(m->setData(m->index(r, m->fieldIndex(QLatin1String(cot))), v), cot);
    };
    dat("BAOGIAID", bg->BAOGIAID.get());
    dat("MODELXEID", model);
    dat("DIEN_GIAI", ten);
    // Quantity, price and amount agree: 2 x 2800000 = 5600000. The amount is written here by hand,
    // as nothing in this helper works it out.
    dat("SO_LUONG", 2);
    dat("GIA_BAN", 2800000);
    dat("THANH_TIEN", 5600000);
}

// The customer KHT001 read into kh, and one line of nguon for a proposal to take, as
// "Chuyển thành hợp đồng" gives it.
bool nguonMoi(KhachHang *kh, BangBaoGia *nguon)
{
    // Both sources are prepared whichever form is opened later: the quotation takes kh and the
    // proposal takes nguon. The result tells whether the customer was read, so the caller has to
    // check it.
    nguon->KHID.set(QStringLiteral("KHT001"));
    themDong(nguon, QStringLiteral("QL350"), QStringLiteral("No Rear Body"), 1);
    return kh->loadByKhid(QStringLiteral("KHT001"));
}

// A new quotation from the contact TXT001 of kh, or a new proposal taking its line from nguon,
// as their openers build them; what they showed as they opened in *hien.
QDialog *moMoi(bool deNghi, KhachHang *kh, BangBaoGia *nguon, QList<DialogResponder::Seen> *hien)
{
    // The responder is in place before the constructor runs, because the constructor itself can
    // show a box when no number can be drawn. What it saw is copied out before it goes out of
    // scope. The caller owns the returned dialog and has to delete it.
    DialogResponder r;
    // The cast gives both branches of the conditional the same type; pointers to two sibling
    // classes have no common type of their own.
    QDialog *d = deNghi ? static_cast<QDialog *>(new KD_HDDNGB(QStringLiteral("KHT001"), nguon, nullptr))
                        : new kd_FormBaogia(QStringLiteral("TXT001"), kh);
    r.choXuLyXong();
    *hien = r.seen;
    return d;
}

// Answers the close question "Không".
void dongKhongLuu(QWidget *d)
{
    // The answer is queued before close(), which asks its question and waits for it. Waiting for
    // one box also proves that the question was asked, so a form that closes silently fails here.
    d->show();
    DialogResponder r;
    r.thenPressText(QStringLiteral("Không"));
    d->close();
    QVERIFY(r.waitFor(1));
}

// Chooses the row showing t in a combo of the configurator.
void chonO(QWidget *d, const char *ten, const QString &t)
{
    // findText matches the whole text with its case by default, so t has to be the exact entry. A
    // missing entry fails with the combo's name and the text wanted, which shows at which choice
    // the configurator went wrong.
    auto *c = tim<QComboBox>(d, QLatin1String(ten));
    const int i = c->findText(t);
    QVERIFY2(i >= 0, qPrintable(QLatin1String(ten) + QLatin1Char(' ') + t));
    c->setCurrentIndex(i);
}

// Double-clicks the first line of the quotation's grid; h works the configurator it opens,
// and a question it asks is answered traLoi.
void suaDongDau(QWidget *d, const DialogResponder::Handler &h, const QString &traLoi = QString())
{
    // Queues the configurator's handler first and the answer second, in the order the windows
    // appear: h presses the configurator's button, and the question comes up while the
    // configurator is still at work. An empty traLoi means that no question is expected, so one
    // window is awaited instead of two.
    auto *v = tim<QTableView>(d, QStringLiteral("tableViewChiTietHang"));
    DialogResponder r;
    r.then(h);
    if (!traLoi.isEmpty())
        r.thenPressText(traLoi);
    QVERIFY(nhapDupO(v, v->model()->index(0, 0)));
    QVERIFY(r.waitFor(traLoi.isEmpty() ? 1 : 2));
    QCOMPARE(r.seen.first().className, QStringLiteral("kd_chonchitietxe"));
    if (!traLoi.isEmpty())
        QCOMPARE(r.seen.at(1).text, QStringLiteral("Bạn có chắc không chọn mẫu thùng không?"));
}

// Presses the save button and returns the box that answered.
DialogResponder::Seen luuBaoGia(QWidget *d)
{
    // No step is queued, so the responder deals with the box by itself and its record is returned.
    // The caller has to compare the title: "Đã lưu" after a stored quotation, "Error" after a
    // refused one.
    DialogResponder r;
    bam(d, QStringLiteral("pushButton_capNhat"));
    r.waitFor(1);
    return r.last();
}

// Keeps the digits alone, so "616.000.000" becomes 616000000 whatever the group separator is. Fit
// for whole amounts: a minus sign is dropped and "1.5" would read as 15. Text without digits gives
// 0.
qlonglong chuSo(const QString &t)
{
    QString so;
    for (const QChar c : t)
        if (c.isDigit())
            so += c;
    return so.toLongLong();
}

// A stored quotation with one box-body line of QL350 and its two stored body parts.
void taoBaoGiaMotDong(const QString &ma, const QString &mau = QStringLiteral("TK-QL350"))
{
    // Writes the rows by SQL, so a form opened with the code ma meets them as stored data it did
    // not create. The '30 ngày' of the header is what nguoiKhacDoiMauThung later expects to find
    // untouched.
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, TIEPXUCID, USERNAME, TEN_NGUOI_BAO_GIA, "
                                "NGAY_BAO_GIA, THOI_GIAN_GIAO_XE_DU_KIEN) VALUES (?, 'KHT001', 'TXT001', 'nv-ban', "
                                "'Nguyễn Văn Bán', '2026-12-01', '30 ngày')"),
                 {ma}));
    // The price includes the body and 10% VAT for the default template: (560000000 + 78000000) x
    // 1.1 = 701800000. It stays at that figure for another mau.
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA_CHI_TIET (BAOGIAID, MODELXEID, DONGTHUNGID, LOAIXEID, "
                                "MAUSONID, LOAITHUNGID, NAM_SAN_XUAT_XE, SO_LUONG, DON_GIA, THANH_TIEN) VALUES "
                                "(?, 'QL350', ?, 1, 1, 3, 2025, 1, 701800000, 701800000)"),
                 {ma, mau}));
    // Two rows with the same quotation, model and template, hence the pair ma, mau bound twice.
    // boThungKhiLuu counts exactly these two parts.
    QVERIFY(chay(QStringLiteral("INSERT INTO MAU_DONG_THUNG_BAO_GIA_CHI_TIET (CHITIETTHUNGID, QUYCACHID, BAOGIAID, "
                                "MODELXEID, DONGTHUNGID, TEN) VALUES ('CT1', 'QC1', ?, 'QL350', ?, 'Sàn thùng'), "
                                "('CT2', 'QC1', ?, 'QL350', ?, 'Vách thùng')"),
                 {ma, mau, ma, mau}));
}

// The first grid line's price and amount of the proposal window.
QList<qlonglong> giaDongDau(QWidget *w)
{
    // Reads the figures as the grid shows them, price from column 9 and amount from column 10, and
    // strips the grouping. Comparing the list with stored numbers therefore tests what the user
    // sees, not the model's raw values.
    const QAbstractItemModel *m = w->findChild<QTableView *>(QStringLiteral("tableViewChiTietHang"))->model();
    return {chuSo(m->index(0, 9).data().toString()), chuSo(m->index(0, 10).data().toString())};
}

// "Chuyển thành hợp đồng" on the reopened quotation d, then "Tạo đề nghị"; both windows close
// with "Không". The proposal's number, and its first line's figures before and after its save.
QString chuyenVaTaoDeNghi(QWidget *d, QList<qlonglong> *truoc, QList<qlonglong> *sau)
{
    // The lambdas below hold references to soHd, truoc and sau, so they must have run before this
    // function returns; the wait for four windows near the end sees to that.
    QString soHd;
    DialogResponder r;
    // First window: the proposal. Its number and figures are read before its save button is
    // pressed, as the press leads straight into the box that the next step handles, while this
    // handler is still running.
    r.then([&](QWidget *w) {
        soHd = w->findChild<QLineEdit *>(QStringLiteral("lineEditSoHD"))->text();
        *truoc = giaDongDau(w);
        bam(w, QStringLiteral("pushButton_capNhat"));
    });
    // Second window: the box that answers the save. The proposal is looked up among the visible
    // top-level windows and its figures are read again, now after the save, so the caller can tell
    // whether saving changed the price on the screen.
    r.then([&](QWidget *box) {
        static_cast<QMessageBox *>(box)->done(QMessageBox::Ok);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("KD_HDDNGB") && w->isVisible()) {
                *sau = giaDongDau(w);
                // The close waits for the next turn of the event loop, so the box and the save
                // that opened it can return first. Closing at once would raise the proposal's
                // question from inside its own save.
                QTimer::singleShot(0, w, [w]() { w->close(); });
            }
    });
    r.thenPressText(QStringLiteral("Không"));   // the proposal's close question
    r.thenPressText(QStringLiteral("Không"));   // the quotation's
    bam(d, QStringLiteral("pushButtonChuyenThanhHopDong"));
    r.waitFor(4);
    // The second window has to be the success box. Otherwise an empty number is returned, and
    // callers check for that before they use the figures, which may then be unset.
    if (r.seen.size() < 2 || r.seen.at(1).title != QStringLiteral("Hoàn thành tiến trình"))
        return QString();
    return soHd;
}

} // namespace

// Test slots run one after the other on one database and one application, and a slot with a
// matching _data function runs once per row. init() comes before each of those runs, so no test
// may count on rows left by another, while the master data of initTestCase() is shared and has to
// stay as seeded.
class tst_formbaogia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ngayHieuLuc_data();
    void ngayHieuLuc();
    void baoGiaMoi();
    void luuHaiDongMotPhuKien();
    void maDaCoNguoiLay();
    void xeKhongThung();
    void giaGoTaySangDeNghi();
    void boThungKhiLuu_data();
    void boThungKhiLuu();
    void moLaiGiuTiepXuc();
    void nguoiKhacDoiMauThung_data();
    void nguoiKhacDoiMauThung();
    void xoaDong();
    void xoaPhuKienChuaLuu();
    void moBaoGiaKhongCo();
    void danhSachTheoQuyen();
    void timVaF5();
    void nhayDupMoBaoGia();
    void taoTuDanhSachKhachHang();
    void soKhongLayDuoc_data();
    void soKhongLayDuoc();
    void xeKhongLayDuocKhoa();
    void soBiGiuKhiMo_data();
    void soBiGiuKhiMo();
};

void tst_formbaogia::initTestCase()
{
    // Three users for the permission tests: nv-ban, who makes the quotations, nv-khac, a colleague
    // with no extra right, and sep-kd, who holds QUYEN_ADKD and sees the whole list. The last
    // login stays in force until init() switches back to nv-ban.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-ban"), {}, QStringLiteral("Nguyễn Văn Bán")));
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-khac"), {}, QStringLiteral("Trần Văn Khác")));
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("sep-kd"), {QUYEN_ADKD}, QStringLiteral("Lê Thị Sếp")));
    // Ownership decides what danhSachTheoQuyen sees: KHT001 belongs to nv-ban, KHT002 belongs to
    // nv-khac but is assigned to nv-ban through NHAN_VIEN_TIEP_XUC, and KHT003 is neither. The
    // rows go in with the tables they refer to first, such as the province before the customers.
    const QStringList sql{
        "INSERT INTO province (provinceid, name) VALUES ('PT-01', 'Bình Dương')",
        "INSERT INTO KHACH_HANG (KHID, TEN, PROVINCEID, DIA_CHI, DIEN_THOAI, FAX, MAIL, DIEN_THOAI_NLH, "
        "TEN_NGUOI_LIEN_HE, USERNAME) VALUES "
        "('KHT001', 'Công ty Vận tải Phú Lộc', 'PT-01', '12 Đại lộ Bình Dương', '02743811111', '02743811112', "
        "'phuloc@example.vn', '0903111222', 'Phạm Minh Tuấn', 'nv-ban'), "
        "('KHT002', 'Hợp tác xã Tân Phú', 'PT-01', '5 Quốc lộ 13', '02743822222', NULL, NULL, NULL, NULL, 'nv-khac'), "
        "('KHT003', 'Doanh nghiệp An Bình', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'nv-khac')",
        "INSERT INTO NHAN_VIEN_TIEP_XUC (KHID, USERNAME) VALUES ('KHT001', 'nv-ban'), ('KHT002', 'nv-ban')",
        "INSERT INTO LOAI_XE (LOAIXEID, TEN) VALUES (1, 'Xe tải nhẹ')",
        "INSERT INTO MAU_SON (MAUSONID, TEN) VALUES (1, 'Trắng')",
        "INSERT INTO LOAI_THUNG (LOAITHUNGID, TEN, MAC_DINH) VALUES (2, 'Thùng mui bạt', FALSE), "
        "(3, 'Thùng kín', FALSE), (6, 'Xe cơ sở (không thùng)', TRUE)",
        "INSERT INTO MODEL_XE (MODELXEID, LOAIXEID, GIA_BAN, GIA_NHAP, TONG_TRONG_TAI, NAM_SX, SO_CHO_NGOI) VALUES "
        "('QL190', 1, 420000000, 380000000, 4990, 2025, 3), ('QL350', 1, 560000000, 505000000, 7500, 2025, 3)",
        // A priced default template of another model, as the fault was met.
        "INSERT INTO MAU_DONG_THUNG (DONGTHUNGID, LOAITHUNGID, MODELXEID, MO_TA, GIA_BAN, GIA_NHAP, MAC_DINH) VALUES "
        "('MB-QL190', 2, 'QL190', 'Thùng mui bạt 5 bửng cho QL190', 38500000, 32000000, TRUE), "
        "('TK-QL350', 3, 'QL350', 'Thùng kín inox cho QL350', 78000000, 68000000, FALSE), "
        "('TK2-QL350', 3, 'QL350', 'Thùng kín tôn kẽm cho QL350', 60000000, 52000000, FALSE)"};
    for (const QString &s : sql)
        QVERIFY2(chay(s), qPrintable(s));
    // Read at every login.
    QVERIFY(chay(QStringLiteral("UPDATE THAM_SO SET NOI_DUNG_THANH_TOAN_TM = 'Thanh toán 100% bằng tiền mặt khi "
                                "nhận xe.', NOI_DUNG_THANH_TOAN_NH = 'Trả trước 30%, phần còn lại ngân hàng giải "
                                "ngân.' WHERE THAMSOID = '1'")));
}

void tst_formbaogia::init()
{
    // Line and part tables are emptied before the header table they belong to. maDaCoNguoiLay also
    // calls this function halfway, to start its second scenario from the same state.
    for (const char *b : {"BANG_BAO_GIA_CHI_TIET", "MAU_DONG_THUNG_BAO_GIA_CHI_TIET",
                          "BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM", "NOI_DUNG_TIEP_XUC", "BANG_BAO_GIA"})
        QVERIFY(chay(QStringLiteral("DELETE FROM ") + QLatin1String(b)));
    QVERIFY(chay(QStringLiteral("UPDATE KHACH_HANG SET NGAY_TIEP_XUC_GAN_NHAT = NULL")));
    // TXT001 starts without a quotation code, so a code found on it later can only come from a
    // save made in the test.
    QVERIFY(chay(QStringLiteral("INSERT INTO NOI_DUNG_TIEP_XUC (TIEPXUCID, KHID, NOI_DUNG, NGAY_TIEP_XUC) VALUES "
                                "('TXT001', 'KHT001', 'Báo giá', CURDATE())")));
    // A test may end with another user logged in, as luuHaiDongMotPhuKien does with nv-khac, so
    // the login is renewed here.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-ban"), {}, QStringLiteral("Nguyễn Văn Bán")));
    // Set after the login, because the parameters are read at login and would replace it. The
    // expected prices depend on it: 560000000 plus 10% is 616000000.
    Common::thamSo.vat.set(10.0);
    for (const char *b : {"HD_DNGB_CHI_TIET_DONG_THUNG", "HD_DNGB_CHI_TIET", "HD_DNGB_CHI_TIET_DINH_KEM", "HD_DNGB"})
        QVERIFY(chay(QStringLiteral("DELETE FROM ") + QLatin1String(b)));
}

void tst_formbaogia::ngayHieuLuc_data()
{
    // The validity date lies one calendar month on and stops at the end of a shorter month: 31
    // March gives 30 April, not 1 May. January is tried in a leap year and in a common one, and
    // the mid-month row crosses into the next year.
    QTest::addColumn<QDate>("ngay");
    QTest::addColumn<QDate>("hieuLuc");
    QTest::newRow("31 January, leap year") << QDate(2028, 1, 31) << QDate(2028, 2, 29);
    QTest::newRow("31 January") << QDate(2027, 1, 31) << QDate(2027, 2, 28);
    QTest::newRow("mid-month") << QDate(2026, 12, 15) << QDate(2027, 1, 15);
    QTest::newRow("31 March") << QDate(2026, 3, 31) << QDate(2026, 4, 30);
}

void tst_formbaogia::ngayHieuLuc()
{
    QFETCH(QDate, ngay);
    QFETCH(QDate, hieuLuc);
    // Called on the class without any window, so the month rule is tested apart from the current
    // date that baoGiaMoi uses.
    QCOMPARE(kd_FormBaogia::ngayHieuLuc(ngay), hieuLuc);
}

// Started from a contact: a code, the customer block, today and a month on, what is disabled.
void tst_formbaogia::baoGiaMoi()
{
    KhachHang kh;
    QVERIFY(kh.loadByKhid(QStringLiteral("KHT001")));
    kd_FormBaogia d(QStringLiteral("TXT001"), &kh);
    // The code is drawn while the form opens, before anything is stored: BG and six digits, in a
    // field that cannot be edited. The next check but one makes sure that the quotation object
    // holds the same code as the field.
    QVERIFY(QRegularExpression(QStringLiteral("^BG\\d{6}$")).match(chu(&d, "lineEditSoBaoGia")).hasMatch());
    QVERIFY(tim<QLineEdit>(&d, QStringLiteral("lineEditSoBaoGia"))->isReadOnly());
    QCOMPARE(d.baoGia()->BAOGIAID.get().toString(), chu(&d, "lineEditSoBaoGia"));
    QCOMPARE(nut(&d, "pushButton_capNhat")->text(), QStringLiteral("Tạo báo giá"));
    // Printing and turning into a contract both need a stored quotation, so they are off here.
    // After the first save printing is on, while the contract button stays off until the quotation
    // is opened again by its code.
    QVERIFY(!nut(&d, "pushButton_In")->isEnabled());
    QVERIFY(!nut(&d, "pushButtonChuyenThanhHopDong")->isEnabled());
    QCOMPARE(chu(&d, "lineEditTenKhachHang"), QStringLiteral("Công ty Vận tải Phú Lộc"));
    QCOMPARE(chu(&d, "lineEditEMail"), QStringLiteral("phuloc@example.vn"));
    QCOMPARE(chu(&d, "lineEditTenNLH"), QStringLiteral("Phạm Minh Tuấn"));
    QCOMPARE(chu(&d, "lineEditNguoiBaoGia"), QStringLiteral("Nguyễn Văn Bán"));
    const QDate homNay = QDate::currentDate();
    QCOMPARE(tim<QDateEdit>(&d, QStringLiteral("dateEditNgayBaoGia"))->date(), homNay);
    QCOMPARE(tim<QDateEdit>(&d, QStringLiteral("dateEditNgayHieuLuc"))->date(), homNay.addMonths(1));
    QVERIFY(tim<QTextEdit>(&d, QStringLiteral("textEdit"))->toPlainText().startsWith(QStringLiteral("- Tải trọng")));
    // Column 3 holds the accessory's description and has to be visible; xoaPhuKienChuaLuu puts its
    // current cell there.
    QVERIFY(!tim<QTableView>(&d, QStringLiteral("tableViewPhuKien"))->isColumnHidden(3));
    QVERIFY(tim<QTableView>(&d, QStringLiteral("tableViewPhuKien"))->isColumnHidden(0));
    // The row key, after the listed columns, is never shown.
    QVERIFY(tim<QTableView>(&d, QStringLiteral("tableViewPhuKien"))->isColumnHidden(18));
    dongKhongLuu(&d);
    // Drawing the code reserves a number but writes no quotation row, so a form closed with
    // "Không" leaves the table empty.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA")).toInt(), 0);
}

// One save writes header, lines, accessory and the contact's link; a later save by another
// user keeps the creator.
void tst_formbaogia::luuHaiDongMotPhuKien()
{
    KhachHang kh;
    QVERIFY(kh.loadByKhid(QStringLiteral("KHT001")));
    kd_FormBaogia d(QStringLiteral("TXT001"), &kh);
    // Read once before the save: nobody else uses this code here, so the header, lines, accessory
    // and contact link are all expected under this same value.
    const QString ma = chu(&d, "lineEditSoBaoGia");
    // Edits the address that came from the customer record. The stored header has to carry the
    // edited text, in EMAIL and EMAIL_NLH alike.
    datText(&d, QStringLiteral("lineEditEMail"), QStringLiteral("tuan.pham@example.vn"));
    datText(&d, QStringLiteral("lineEditthoiGianGiaoXedikien"), QStringLiteral("30 ngày sau khi đặt cọc"));
    // One line with a body template and one without, in different quantities, so a save that mixes
    // up or merges lines shows in the comparison below.
    themDong(d.baoGia(), QStringLiteral("QL350"), QStringLiteral("TK-01"), 2);
    themDong(d.baoGia(), QStringLiteral("QL500"), QStringLiteral("No Rear Body"), 1);
    themPhuKien(d.baoGia(), QStringLiteral("QL350"), QStringLiteral("Camera lùi"));
    {
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButton_capNhat")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Đã lưu"));
    }
    QCOMPARE(d.result(), 1);
    // The validity date is compared inside the query and comes back as 1, which spares the
    // expected string a date that changes with every run.
    QCOMPARE(dong(QStringLiteral("SELECT USERNAME, TEN_NGUOI_BAO_GIA, TIEPXUCID, KHID, NOI_DUNG_THANH_TOAN_TM, "
                                 "NOI_DUNG_THANH_TOAN_NH, EMAIL, EMAIL_NLH, THOI_GIAN_GIAO_XE_DU_KIEN, "
                                 "NGAY_CO_HIEU_LUC_DEN = DATE_ADD(CURDATE(), INTERVAL 1 MONTH) FROM BANG_BAO_GIA "
                                 "WHERE BAOGIAID = ?"), {ma}),
             QStringList{QStringLiteral("nv-ban|Nguyễn Văn Bán|TXT001|KHT001|Thanh toán 100% bằng tiền mặt khi "
                                        "nhận xe.|Trả trước 30%, phần còn lại ngân hàng giải ngân.|"
                                        "tuan.pham@example.vn|tuan.pham@example.vn|30 ngày sau khi đặt cọc|1")});
    QCOMPARE(dong(QStringLiteral("SELECT MODELXEID, SO_LUONG FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ? ORDER "
                                 "BY MODELXEID"), {ma}),
             QStringList({QStringLiteral("QL350|2"), QStringLiteral("QL500|1")}));
    QCOMPARE(dong(QStringLiteral("SELECT BAOGIAID, DIEN_GIAI FROM BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM")),
             QStringList{ma + QStringLiteral("|Camera lùi")});
    QCOMPARE(giaTri(QStringLiteral("SELECT BAOGIAID FROM NOI_DUNG_TIEP_XUC WHERE TIEPXUCID = 'TXT001'")).toString(), ma);
    QCOMPARE(nut(&d, "pushButton_capNhat")->text(), QStringLiteral("Cập nhật"));
    QVERIFY(nut(&d, "pushButton_In")->isEnabled());
    QVERIFY(!nut(&d, "pushButtonChuyenThanhHopDong")->isEnabled());
    // After a commit the lines leave state 2 for 4. If they stayed as new, the second save below
    // would insert them again.
    for (const auto &l : d.baoGia()->listBangBaoGiaChiTiet)
        QCOMPARE(l->trangThai(), 4);

    // Second save, by another user: an update that keeps the creator and adds nothing twice.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-khac"), {}, QStringLiteral("Trần Văn Khác")));
    // Only the delivery time is changed, so the expected row differs from the first save in that
    // one column, though nv-khac is now logged in.
    datText(&d, QStringLiteral("lineEditthoiGianGiaoXedikien"), QStringLiteral("45 ngày"));
    {
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButton_capNhat")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Đã lưu"));
    }
    QCOMPARE(dong(QStringLiteral("SELECT USERNAME, TEN_NGUOI_BAO_GIA, THOI_GIAN_GIAO_XE_DU_KIEN FROM BANG_BAO_GIA")),
             QStringList{QStringLiteral("nv-ban|Nguyễn Văn Bán|45 ngày")});
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET")).toInt(), 2);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM")).toInt(), 1);

    // No server to be had: the save says why after its own text.
    QSqlDatabase db = QSqlDatabase::database();
    // db is a handle on the application's default connection, so closing it and pointing it at
    // port 1 affects the form as well. The real port is kept to put back afterwards, as later
    // tests share this connection.
    const int cong = config_sqlconnect::thamSo(db).port;
    db.close();
    config_sqlconnect::datCong(db, 1);
    {
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButton_capNhat")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Không thể commit stransacton"));
        // The form's own sentence comes first and ends with a line break; the reason for the
        // failed connection follows it. Both are checked, so neither may replace the other.
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Không thể hoàn thành được thao tác, xin thử lại sau\n")),
                 qPrintable(r.last().text));
        QVERIFY2(r.last().text.contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")), qPrintable(r.last().text));
    }
    // The connection is restored before the form closes, because everything after this point needs
    // the database again.
    config_sqlconnect::datCong(db, cong);
    QVERIFY(config_sqlconnect::moKetNoi(db));
    dongKhongLuu(&d);
}

// Another user stored a quotation under the drawn code: the save draws a fresh one and moves
// the lines, their body parts, the accessory rows and the contact's link to it. When the fresh
// code is taken too nothing is written, the close with "Có" stays open, and a retry once the
// code is free writes everything.
void tst_formbaogia::maDaCoNguoiLay()
{
    KhachHang kh;
    QVERIFY(kh.loadByKhid(QStringLiteral("KHT001")));
    {
        kd_FormBaogia d(QStringLiteral("TXT001"), &kh);
        const QString ma = chu(&d, "lineEditSoBaoGia");
        themDong(d.baoGia(), QStringLiteral("QL350"), QStringLiteral("TK-01"), 1);
        // A body part is put in by column position: 0 the part, 2 the quotation code, 3 the model,
        // 4 the template. Column 2 holds the code first drawn, so a save under a fresh code has to
        // rewrite it here too.
        auto *ct = d.baoGia()->listBangBaoGiaChiTiet.first()->modelChiTietDongThung;
        QVERIFY(ct->insertRows(0, 1));
        ct->setData(ct->index(0, 0), QStringLiteral("CT1"));
        ct->setData(ct->index(0, 2), ma);
        ct->setData(ct->index(0, 3), QStringLiteral("QL350"));
        ct->setData(ct->index(0, 4), QStringLiteral("TK-01"));
        themPhuKien(d.baoGia(), QStringLiteral("QL350"), QStringLiteral("Bạt phủ thùng"));
        // Inserted after the form has drawn its code, which is the moment a second user could take
        // it. It belongs to KHT002, so the ordered query below can tell the two headers apart and
        // show that this one was left alone.
        QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, USERNAME) VALUES (?, 'KHT002', "
                                    "'nv-khac')"), {ma}));
        QCOMPARE(luuBaoGia(&d).title, QStringLiteral("Đã lưu"));
        const QString moi = chu(&d, "lineEditSoBaoGia");
        QVERIFY(moi != ma);
        QCOMPARE(dong(QStringLiteral("SELECT BAOGIAID, KHID, USERNAME FROM BANG_BAO_GIA ORDER BY KHID")),
                 QStringList({moi + QStringLiteral("|KHT001|nv-ban"), ma + QStringLiteral("|KHT002|nv-khac")}));
        // The codes of a table are joined, so a match with moi means one row under the new code; a
        // row left under the old one would appear beside it and break the comparison.
        for (const char *b : {"BANG_BAO_GIA_CHI_TIET", "MAU_DONG_THUNG_BAO_GIA_CHI_TIET",
                              "BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM"})
            QCOMPARE(dong(QStringLiteral("SELECT BAOGIAID FROM ") + QLatin1String(b)).join(QLatin1Char(',')), moi);
        QCOMPARE(giaTri(QStringLiteral("SELECT BAOGIAID FROM NOI_DUNG_TIEP_XUC WHERE TIEPXUCID = 'TXT001'")).toString(),
                 moi);
        dongKhongLuu(&d);
    }
    // The first form is gone with its block. This clears its rows and frees TXT001 of its link, so
    // that the second scenario can check for a link that must not be there.
    init();

    kd_FormBaogia d(QStringLiteral("TXT001"), &kh);
    d.show();
    // The following code comes from the digits after "BG" plus one, padded to six places: BG000012
    // leads to BG000013.
    const QString ma = chu(&d, "lineEditSoBaoGia");
    // The counter gives the next number to the next draw: both are taken.
    const QString sau = QStringLiteral("BG%1").arg(ma.mid(2).toInt() + 1, 6, 10, QLatin1Char('0'));
    themDong(d.baoGia(), QStringLiteral("QL350"), QStringLiteral("TK-01"), 1);
    themPhuKien(d.baoGia(), QStringLiteral("QL350"), QStringLiteral("Bạt phủ thùng"));
    // Takes the form's code and its successor together. With BG000012 on the form, the save finds
    // it used, draws BG000013, finds that used as well and has to give up.
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, USERNAME) VALUES (?, 'KHT002', "
                                "'nv-khac'), (?, 'KHT002', 'nv-khac')"), {ma, sau}));
    {
        const DialogResponder::Seen s = luuBaoGia(&d);
        QCOMPARE(s.title, QStringLiteral("Error"));
        QVERIFY2(s.text.startsWith(QStringLiteral("Không thể lưu báo giá")), qPrintable(s.text));
    }
    // The refused save leaves no trace: the dialog is not accepted, and lines, accessories and the
    // contact link are absent from the database.
    QCOMPARE(d.result(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET")).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM")).toInt(), 0);
    QVERIFY(giaTri(QStringLiteral("SELECT BAOGIAID FROM NOI_DUNG_TIEP_XUC WHERE TIEPXUCID = 'TXT001'")).isNull());
    // In memory the line is still new and the accessory still pending. A retry depends on this,
    // since a line already marked as stored would not be inserted.
    QCOMPARE(d.baoGia()->listBangBaoGiaChiTiet.first()->trangThai(), 2);
    QCOMPARE(d.baoGia()->modelPhuKien->rowCount(), 1);
    QCOMPARE(nut(&d, "pushButton_capNhat")->text(), QStringLiteral("Tạo báo giá"));
    // The form keeps the last code it tried, so the next attempt starts from that one and draws
    // again if it is taken.
    QCOMPARE(chu(&d, "lineEditSoBaoGia"), sau);

    // Each attempt draws once more: the next number is taken as well.
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, USERNAME) VALUES (?, 'KHT002', "
                                "'nv-khac')"), {QStringLiteral("BG%1").arg(sau.mid(2).toInt() + 1, 6, 10, QLatin1Char('0'))}));
    {
        // Two boxes are expected: the close question, answered "Có", and then the error of the
        // save it starts.
        DialogResponder r;
        r.thenPressText(QStringLiteral("Có"));
        d.close();
        QVERIFY(r.waitFor(2));
        QCOMPARE(r.last().title, QStringLiteral("Error"));
    }
    // A close that could not save must not lose the input, so the window has to remain open.
    QVERIFY(d.isVisible());

    // Removes the rows in the way. The code finally stored is read from the form rather than
    // assumed, and header, line and accessory are all looked up under it.
    QVERIFY(chay(QStringLiteral("DELETE FROM BANG_BAO_GIA WHERE KHID = 'KHT002'")));
    QCOMPARE(luuBaoGia(&d).title, QStringLiteral("Đã lưu"));
    const QString daLuu = chu(&d, "lineEditSoBaoGia");
    QCOMPARE(dong(QStringLiteral("SELECT BAOGIAID, KHID, USERNAME FROM BANG_BAO_GIA")),
             QStringList{daLuu + QStringLiteral("|KHT001|nv-ban")});
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ?"), {daLuu}).toInt(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM WHERE BAOGIAID = ?"),
                    {daLuu}).toInt(), 1);
    dongKhongLuu(&d);
}

// A new quotation of contact TXT001, shown, with one QL350 base-vehicle line added through
// the vehicle picker; them sets the picker's other fields before its "Thêm".
static void themXeCoSo(kd_FormBaogia **ra, const std::function<void(QWidget *)> &them)
{
    // The form comes back through ra because QVERIFY returns without a value and so needs a void
    // function. *ra is set at the very end, so it stays null when a check fails before that, and
    // callers test it.
    KhachHang kh;
    QVERIFY(kh.loadByKhid(QStringLiteral("KHT001")));
    auto *d = new kd_FormBaogia(QStringLiteral("TXT001"), &kh);
    // The form deletes itself when it closes, so the caller's pointer is dead after dongKhongLuu
    // and has to be replaced before further use.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    DialogResponder r;
    // The picker's fields are chosen from vehicle type down to body type, with the caller's own
    // settings last, so they are applied to a finished choice just before "Thêm". The handler runs
    // while the press on toolButton further down is waiting.
    r.then([them](QWidget *w) {
        chonO(w, "comboBoxLoaiXe", QStringLiteral("Xe tải nhẹ"));
        chonO(w, "comboBoxMauSon", QStringLiteral("Trắng"));
        chonO(w, "comboBoxModel", QStringLiteral("QL350"));
        chonO(w, "comboBoxLoaiThung", QStringLiteral("Xe cơ sở (không thùng)"));
        them(w);
        bam(w, QStringLiteral("pushButton_them"));
    });
    QVERIFY(bam(d, QStringLiteral("toolButton")));
    QVERIFY(r.waitFor(1));
    *ra = d;
}

// A vehicle quoted without a body pays no body: not the priced default template of another
// model, neither on the screens nor in the stored rows nor in the quotation and contract prints.
void tst_formbaogia::xeKhongThung()
{
    kd_FormBaogia *d = nullptr;
    themXeCoSo(&d, [](QWidget *w) {
        // With the body type that has no body, no template may be selected. This is checked before
        // "Thêm", so a template left behind is caught at its source and not only through the
        // price.
        QCOMPARE(tim<QComboBox>(w, QStringLiteral("comboBoxMauThung"))->currentIndex(), -1);
    });
    QVERIFY(d);
    const QString ma = chu(d, "lineEditSoBaoGia");
    auto *v = tim<QTableView>(d, QStringLiteral("tableViewChiTietHang"));
    QCOMPARE(v->model()->rowCount(), 1);
    // Base vehicle alone: 560000000 x 1.1 = 616000000. Had the default template of QL190 been
    // added, it would be (560000000 + 38500000) x 1.1 = 658350000, the figure the prints further
    // down must not contain.
    QCOMPARE(chuSo(v->model()->index(0, 9).data().toString()), 616000000LL);
    QCOMPARE(chuSo(v->model()->index(0, 10).data().toString()), 616000000LL);
    QCOMPARE(luuBaoGia(d).title, QStringLiteral("Đã lưu"));
    QCOMPARE(dong(QStringLiteral("SELECT MODELXEID, LOAITHUNGID, DON_GIA, THANH_TIEN FROM BANG_BAO_GIA_CHI_TIET")),
             QStringList{QStringLiteral("QL350|6|616000000|616000000")});

    // A truck's weights of five digits, as the demo's are.
    QVERIFY(chay(QStringLiteral("UPDATE BANG_BAO_GIA_CHI_TIET SET TONG_TRONG_TAI = 24000, TRONG_TAI_HH_DU_KIEN = '13000'")));
    // Prints go into this folder as numbered files in the order they are made: 001 the quotation,
    // 002 the contract, 003 the proposal. An extra print in between would shift the names. The
    // folder is removed with thu, so the files have to be read before the test ends.
    QTemporaryDir thu;
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    QVERIFY(bam(d, QStringLiteral("pushButton_In")));
    const BanIn bg = docBanIn(thu.path(), QStringLiteral("001_kd_bang_bao_gia"));
    QVERIFY2(bg.co && bg.loi.isEmpty(), qPrintable(bg.loi));
    QVERIFY2(bg.vanBan.contains(QStringLiteral("Xe cơ sở (không thùng)")) && bg.vanBan.contains(QStringLiteral("616.000.000"))
                 && !bg.vanBan.contains(QStringLiteral("mui bạt")),
             qPrintable(bg.vanBan));
    // Both weights of the line in the same number form.
    static const QRegularExpression taiTrong(QStringLiteral("Tổng trọng tải (\\S+) kg, tải hàng dự kiến (\\S+) kg"));
    // Four digits in a row mark a number without group separators: "24000" matches, "24.000" does
    // not. Neither weight may match, so both have to be grouped.
    static const QRegularExpression tron(QStringLiteral("\\d{4}"));
    const QRegularExpressionMatch tai = taiTrong.match(bg.vanBan);
    QVERIFY2(tai.hasMatch(), qPrintable(bg.vanBan));
    QVERIFY2(!tron.match(tai.captured(1)).hasMatch() && !tron.match(tai.captured(2)).hasMatch(), qPrintable(tai.captured(0)));

    // Reopened: "Chuyển thành hợp đồng", "Tạo đề nghị", both windows closed with "Không".
    dongKhongLuu(d);
    // The closed form has deleted itself, so a new one is opened by code. The contract button is
    // enabled on a quotation opened this way.
    d = new kd_FormBaogia(ma);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    QList<qlonglong> truoc, sau;
    const QString soHd = chuyenVaTaoDeNghi(d, &truoc, &sau);
    QVERIFY(!soHd.isEmpty());
    // value() gives 0 for a missing entry, so figures that were not read fail the comparison
    // instead of going out of range.
    QCOMPARE(truoc.value(1), 616000000LL);
    // The two body columns may be NULL or 0, both meaning that no body is charged; COALESCE lets
    // either pass.
    QCOMPARE(dong(QStringLiteral("SELECT DON_GIA, THANH_TIEN, COALESCE(GIA_THUNG_THAY_DOI, 0), "
                                 "COALESCE(THANH_TIEN_THUNG, 0) FROM HD_DNGB_CHI_TIET WHERE DENGHIGIABANID = ?"), {soHd}),
             QStringList{QStringLiteral("616000000|616000000|0|0")});
    QCOMPARE(giaTri(QStringLiteral("SELECT TONG FROM HD_DNGB WHERE DENGHIGIABANID = ?"), {soHd}).toLongLong(),
             616000000LL);

    inHopDong(soHd);
    inDeNghiGiaBan(soHd, QString());
    // An empty path ends the diversion, so later prints no longer go to a folder about to be
    // removed.
    LimeReport::ReportEngine::datThuMucThu(QString());
    const BanIn hd = docBanIn(thu.path(), QStringLiteral("002_kd_hop_dong"));
    QVERIFY2(hd.co && hd.loi.isEmpty(), qPrintable(hd.loi));
    QVERIFY2(hd.vanBan.contains(QStringLiteral("616.000.000")) && !hd.vanBan.contains(QStringLiteral("658.350.000")),
             qPrintable(hd.vanBan));
    const BanIn dn = docBanIn(thu.path(), QStringLiteral("003_kd_de_nghi_gia_ban"));
    QVERIFY2(dn.co && dn.loi.isEmpty(), qPrintable(dn.loi));
    QVERIFY2(!dn.vanBan.contains(QStringLiteral("MB-QL190")) && !dn.vanBan.contains(QStringLiteral("658.350.000")),
             qPrintable(dn.vanBan));
}

// A price typed in the quotation stays there: the proposal prices the line from the model's
// list price, and its grid, its stored line, its total and its print agree from the start.
void tst_formbaogia::giaGoTaySangDeNghi()
{
    kd_FormBaogia *d = nullptr;
    themXeCoSo(&d, [](QWidget *w) {
        // Three vehicles at a typed price that no calculation here would produce: 3 x 456789123 =
        // 1370367369. The odd digits make it plain when that price turns up where it should not.
        tim<QSpinBox>(w, QStringLiteral("soLuongSpinbox"))->setValue(3);
        tim<QDoubleSpinBox>(w, QStringLiteral("donGiadoubleSpinBox"))->setValue(456789123);
    });
    QVERIFY(d);
    const QString ma = chu(d, "lineEditSoBaoGia");
    QCOMPARE(luuBaoGia(d).title, QStringLiteral("Đã lưu"));
    QCOMPARE(dong(QStringLiteral("SELECT DON_GIA, THANH_TIEN FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ?"), {ma}),
             QStringList{QStringLiteral("456789123|1370367369")});
    dongKhongLuu(d);
    d = new kd_FormBaogia(ma);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    QList<qlonglong> luoiTruoc, luoiSau;
    const QString soHd = chuyenVaTaoDeNghi(d, &luoiTruoc, &luoiSau);
    QVERIFY(!soHd.isEmpty());
    // The list price with VAT, 560000000 x 1.1 = 616000000, and three times that, 1848000000. The
    // proposal's grid has to show both before its save and after it, so the user does not see one
    // price and store another.
    const QList<qlonglong> daLuu{616000000, 1848000000};
    QCOMPARE(luoiTruoc, daLuu);
    QCOMPARE(luoiSau, daLuu);
    QCOMPARE(dong(QStringLiteral("SELECT DON_GIA, THANH_TIEN FROM HD_DNGB_CHI_TIET WHERE DENGHIGIABANID = ?"), {soHd}),
             QStringList{QStringLiteral("616000000|1848000000")});
    QCOMPARE(giaTri(QStringLiteral("SELECT TONG FROM HD_DNGB WHERE DENGHIGIABANID = ?"), {soHd}).toLongLong(),
             1848000000LL);
    QTemporaryDir thu;
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    inDeNghiGiaBan(soHd, QString());
    LimeReport::ReportEngine::datThuMucThu(QString());
    // The folder is new, so numbering starts again and the proposal is 001 here. The typed price
    // must not appear in the print, even though the quotation still holds it.
    const BanIn dn = docBanIn(thu.path(), QStringLiteral("001_kd_de_nghi_gia_ban"));
    QVERIFY2(dn.co && dn.loi.isEmpty(), qPrintable(dn.loi));
    QVERIFY2(dn.vanBan.contains(QStringLiteral("616.000.000")) && dn.vanBan.contains(QStringLiteral("1.848.000.000"))
                 && !dn.vanBan.contains(QStringLiteral("456.789.123")),
             qPrintable(dn.vanBan));
}

// "Yes" to dropping an edited line's body only marks its stored parts: a close without
// saving keeps them, the quotation's save deletes them.
void tst_formbaogia::boThungKhiLuu_data()
{
    // conLai is the number of body parts left of the two that taoBaoGiaMotDong stores.
    QTest::addColumn<bool>("luu");
    QTest::addColumn<int>("conLai");
    QTest::newRow("closed with Không") << false << 2;
    QTest::newRow("saved") << true << 0;
}

void tst_formbaogia::boThungKhiLuu()
{
    QFETCH(bool, luu);
    taoBaoGiaMotDong(QStringLiteral("BGT200"));
    kd_FormBaogia d(QStringLiteral("BGT200"));
    d.show();
    // Changes the stored line to the body type without a body and confirms; the configurator asks
    // because the line has a template to lose.
    suaDongDau(&d, [](QWidget *w) {
        chonO(w, "comboBoxLoaiThung", QStringLiteral("Xe cơ sở (không thùng)"));
        bam(w, QStringLiteral("pushButton_them"));
    }, QStringLiteral("Yes"));
    // Between the confirmation and the save the two sides differ on purpose: the parts are still
    // in the table while the grid already shows "No Rear Body".
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET")).toInt(), 2);
    QCOMPARE(d.baoGia()->modelHienThi->index(0, 5).data().toString(), QStringLiteral("No Rear Body"));
    if (luu)
        QCOMPARE(luuBaoGia(&d).title, QStringLiteral("Đã lưu"));
    dongKhongLuu(&d);
    QTEST(giaTri(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET")).toInt(), "conLai");
    // The line's template follows its parts: replaced together by the save, or both kept after
    // "Không". A mismatch would leave parts without their line, or a line without its parts.
    QCOMPARE(giaTri(QStringLiteral("SELECT DONGTHUNGID FROM BANG_BAO_GIA_CHI_TIET")).toString(),
             luu ? QStringLiteral("No Rear Body") : QStringLiteral("TK-QL350"));
}

// Saving a reopened quotation keeps the contact it was made from.
void tst_formbaogia::moLaiGiuTiepXuc()
{
    taoBaoGiaMotDong(QStringLiteral("BGT400"));
    // Opened by code alone, with no contact passed in, so TXT001 has to be carried over from the
    // stored header for the save to write it back.
    kd_FormBaogia d(QStringLiteral("BGT400"));
    d.show();
    QCOMPARE(luuBaoGia(&d).title, QStringLiteral("Đã lưu"));
    QCOMPARE(giaTri(QStringLiteral("SELECT TIEPXUCID FROM BANG_BAO_GIA WHERE BAOGIAID = 'BGT400'")).toString(),
             QStringLiteral("TXT001"));
    dongKhongLuu(&d);
}

// Another editor moved the line to another template: this editor's change of the line is
// refused with the "changed by someone else" text, and nothing of it is stored; also when the
// line's row was rekeyed without its header.
void tst_formbaogia::nguoiKhacDoiMauThung_data()
{
    QTest::addColumn<bool>("quaHopThoai");
    QTest::newRow("the other dialog saved") << true;
    QTest::newRow("the line rekeyed under the header") << false;
}

void tst_formbaogia::nguoiKhacDoiMauThung()
{
    QFETCH(bool, quaHopThoai);
    taoBaoGiaMotDong(QStringLiteral("BGT300"));
    // Opened before the line is changed elsewhere, so this form still holds TK-QL350 as the line's
    // template when it saves.
    kd_FormBaogia a(QStringLiteral("BGT300"));
    a.show();
    if (quaHopThoai) {
        kd_FormBaogia b(QStringLiteral("BGT300"));
        b.show();
        suaDongDau(&b, [](QWidget *w) {
            chonO(w, "comboBoxMauThung", QStringLiteral("TK2-QL350"));
            bam(w, QStringLiteral("pushButton_them"));
        });
        QCOMPARE(luuBaoGia(&b).title, QStringLiteral("Đã lưu"));
        dongKhongLuu(&b);
    } else {
        // Changes the line while its header stays as the form read it, so the conflict can only be
        // noticed on the line itself.
        QVERIFY(chay(QStringLiteral("UPDATE BANG_BAO_GIA_CHI_TIET SET DONGTHUNGID = 'TK2-QL350'")));
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT DONGTHUNGID FROM BANG_BAO_GIA_CHI_TIET")).toString(),
             QStringLiteral("TK2-QL350"));

    // A header field is edited as well. It has no conflict of its own, which lets the end of the
    // test show that the refused line takes the header's change down with it.
    QVERIFY(datText(&a, QStringLiteral("lineEditthoiGianGiaoXedikien"), QStringLiteral("A sửa")));
    // The quantity goes from 1 to 3. Finding "TK2-QL350|1" afterwards proves that neither the old
    // template nor the new quantity replaced the other editor's row.
    suaDongDau(&a, [](QWidget *w) {
        tim<QSpinBox>(w, QStringLiteral("soLuongSpinbox"))->setValue(3);
        bam(w, QStringLiteral("pushButton_them"));
    });
    const DialogResponder::Seen s = luuBaoGia(&a);
    QCOMPARE(s.title, QStringLiteral("Error"));
    QVERIFY2(s.text.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(s.text));
    QCOMPARE(dong(QStringLiteral("SELECT DONGTHUNGID, SO_LUONG FROM BANG_BAO_GIA_CHI_TIET")),
             QStringList{QStringLiteral("TK2-QL350|1")});
    QCOMPARE(giaTri(QStringLiteral("SELECT THOI_GIAN_GIAO_XE_DU_KIEN FROM BANG_BAO_GIA")).toString(),
             QStringLiteral("30 ngày"));
    dongKhongLuu(&a);
}

// "Xóa" on a line asks first; "Yes" deletes the stored line at once.
void tst_formbaogia::xoaDong()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, USERNAME, TEN_NGUOI_BAO_GIA, NGAY_BAO_GIA) "
                                "VALUES ('BGT100', 'KHT001', 'nv-ban', 'Nguyễn Văn Bán', '2026-12-01')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA_CHI_TIET (BAOGIAID, MODELXEID, DONGTHUNGID, SO_LUONG) VALUES "
                                "('BGT100', 'QL350', 'TK-01', 1), ('BGT100', 'QL500', 'TL-01', 3)")));
    kd_FormBaogia d(QStringLiteral("BGT100"));
    QCOMPARE(d.baoGia()->modelHienThi->rowCount(), 2);
    QVERIFY(nut(&d, "pushButtonChuyenThanhHopDong")->isEnabled());
    QVERIFY(!tim<QLineEdit>(&d, QStringLiteral("lineEditNguoiBaoGia"))->isEnabled());
    QCOMPARE(chu(&d, "lineEditTenKhachHang"), QStringLiteral("Công ty Vận tải Phú Lộc"));
    // The order of the two lines in the grid is not assumed: the row that holds QL500 is looked up
    // and is the one deleted.
    const int hang = d.baoGia()->modelHienThi->index(0, 1).data() == QStringLiteral("QL500") ? 0 : 1;
    {
        // "No" comes first, on the same row, to show that the question alone removes nothing
        // before the same menu entry is used with "Yes".
        DialogResponder r;
        r.thenPressText(QStringLiteral("No"));
        QVERIFY(bamMenuDong(&d, QStringLiteral("tableViewChiTietHang"), hang));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Xác nhận xóa một chi tiết"));
        QCOMPARE(r.last().text, QStringLiteral("Bạn có chắc muốn xóa chi tiết này không? điều này sẽ ghi trực tiếp "
                                               "lên dữ liệu"));
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET")).toInt(), 2);
    {
        DialogResponder r;
        r.thenPressText(QStringLiteral("Yes"));
        QVERIFY(bamMenuDong(&d, QStringLiteral("tableViewChiTietHang"), hang));
        QVERIFY(r.waitFor(1));
    }
    QCOMPARE(dong(QStringLiteral("SELECT MODELXEID FROM BANG_BAO_GIA_CHI_TIET")), QStringList{QStringLiteral("QL350")});
    // The form is not saved here, so the grid and the list have to shrink along with the table. A
    // line left in the list could be written back by a later save.
    QCOMPARE(d.baoGia()->modelHienThi->rowCount(), 1);
    QCOMPARE(d.baoGia()->listBangBaoGiaChiTiet.size(), 1);
    QCOMPARE(d.baoGia()->listBangBaoGiaChiTiet.first()->modelXeId(), QStringLiteral("QL350"));
    dongKhongLuu(&d);
}

// Removing an accessory of a quotation not stored yet writes none of its pending rows.
void tst_formbaogia::xoaPhuKienChuaLuu()
{
    KhachHang kh;
    QVERIFY(kh.loadByKhid(QStringLiteral("KHT001")));
    kd_FormBaogia d(QStringLiteral("TXT001"), &kh);
    themPhuKien(d.baoGia(), QStringLiteral("QL350"), QStringLiteral("Camera lùi"));
    themPhuKien(d.baoGia(), QStringLiteral("QL350"), QStringLiteral("Bạt phủ thùng"));
    QTableView *v = tim<QTableView>(&d, QStringLiteral("tableViewPhuKien"));
    // The current cell decides which accessory goes. Column 3 is used as it is visible, while
    // column 0 is hidden.
    v->setCurrentIndex(v->model()->index(0, 3));
    d.xoaMotCtPk();
    QCOMPARE(d.baoGia()->modelPhuKien->rowCount(), 1);
    // Two rows were pending and one was removed. A removal that submitted the whole model would
    // store the other one, though the quotation has no header yet.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM")).toInt(), 0);
    dongKhongLuu(&d);
}

// A code that is not stored opens with saving disabled, and its close writes nothing.
void tst_formbaogia::moBaoGiaKhongCo()
{
    kd_FormBaogia d(QStringLiteral("BG999999"));
    d.show();
    QVERIFY(!nut(&d, "pushButton_capNhat")->isEnabled());
    QVERIFY(!nut(&d, "pushButton_In")->isEnabled());
    QVERIFY(chu(&d, "lineEditSoBaoGia").isEmpty());
    // No answer is queued, as a form without a quotation has nothing to ask about; it has to be
    // closed once this call returns.
    d.close();
    QVERIFY(!d.isVisible());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA")).toInt(), 0);
}

namespace {
// Four quotations, one for each relation between nv-ban and a row. The dates differ and do not
// follow the codes: newest first they run 102, 103, 101, 104, so a list sorted by code would be
// noticed.
void baQuyenBaoGia()
{
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, USERNAME, TEN_NGUOI_BAO_GIA, NGAY_BAO_GIA, TEN_NGUOI_LIEN_HE) VALUES "
        "('BG000101', 'KHT003', 'nv-ban', 'Nguyễn Văn Bán', '2026-12-03', 'Anh Tuấn'), "   // own
        "('BG000102', 'KHT002', 'nv-khac', 'Trần Văn Khác', '2026-12-05', NULL), "          // assigned customer
        "('BG000103', 'KHT003', 'nv-khac', 'Trần Văn Khác', '2026-12-04', NULL), "          // neither
        "('BG000104', 'KHXXXX', 'nv-khac', 'Trần Văn Khác', '2026-12-01', NULL)")));        // no customer row
}

// Takes the texts of one column from the view's own model, so the result has the rows and the
// order the user sees.
QStringList cot(QTableView *v, int c)
{
    QStringList ds;
    for (int r = 0; r < v->model()->rowCount(); ++r)
        ds << v->model()->index(r, c).data().toString();
    return ds;
}
} // namespace

void tst_formbaogia::danhSachTheoQuyen()
{
    baQuyenBaoGia();
    {
        KD_HoSoBaoGia w;
        QTableView *v = w.bang();
        QCOMPARE(cot(v, 1), QStringList({"BG000102", "BG000101"}));
        QCOMPARE(cot(v, 0).first(), QStringLiteral("05-12-2026"));
        QCOMPARE(cot(v, 3), QStringList({"Bình Dương", ""}));
        // Three searches that match BG000103, a row hidden from nv-ban. The search has to narrow
        // the permitted rows further; if it replaced the permission condition, the hidden
        // quotation would show.
        for (const QString &s : {QStringLiteral("103"), QStringLiteral("BG0001"), QStringLiteral("10")}) {
            datText(&w, QStringLiteral("lineEditMaBaoGia"), s);
            QVERIFY2(!cot(v, 1).contains(QStringLiteral("BG000103")), qPrintable(s));
        }
        datText(&w, QStringLiteral("lineEditMaBaoGia"), QStringLiteral("101"));
        QCOMPARE(cot(v, 1), QStringList{QStringLiteral("BG000101")});
        // A quote is an ordinary character.
        datText(&w, QStringLiteral("lineEditMaBaoGia"), QStringLiteral("10' OR '1'='1"));
        // An empty result alone could also come from a query broken by the quote, so the source
        // model is checked for an SQL error as well.
        QCOMPARE(v->model()->rowCount(), 0);
        QVERIFY(!static_cast<QSqlQueryModel *>(static_cast<QAbstractProxyModel *>(v->model())->sourceModel())
                     ->lastError().isValid());
        // Striped rows, customer name left, the rest centred.
        datText(&w, QStringLiteral("lineEditMaBaoGia"), QString());
        // The search was cleared just before, which brings back the two rows needed to compare the
        // colours of an even row and an odd one.
        QAbstractItemModel *m = v->model();
        QCOMPARE(m->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
        QCOMPARE(m->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(241, 241, 241));
        QCOMPARE(m->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
        QCOMPARE(m->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }
    // With QUYEN_ADKD all four are listed, newest first. BG000104 points to a customer that does
    // not exist and still has to appear, with an empty name.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("sep-kd"), {QUYEN_ADKD}, QStringLiteral("Lê Thị Sếp")));
    KD_HoSoBaoGia w;
    QCOMPARE(cot(w.bang(), 1), QStringList({"BG000102", "BG000103", "BG000101", "BG000104"}));
    QCOMPARE(cot(w.bang(), 2).last(), QString());
}

void tst_formbaogia::timVaF5()
{
    baQuyenBaoGia();
    KD_HoSoBaoGia w;
    datText(&w, QStringLiteral("lineEditMaBaoGia"), QStringLiteral("BG0001"));
    QCOMPARE(cot(w.bang(), 1).size(), 2);
    // Both new rows belong to nv-ban, so permission cannot explain a missing one. BG000105
    // contains the searched "BG0001" and BG000900 does not: F5 has to read new data and keep the
    // search.
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA (BAOGIAID, USERNAME, NGAY_BAO_GIA) VALUES "
                                "('BG000105', 'nv-ban', '2026-12-10'), ('BG000900', 'nv-ban', '2026-12-11')")));
    QTest::keyClick(&w, Qt::Key_F5);
    QCOMPARE(cot(w.bang(), 1), QStringList({"BG000105", "BG000102", "BG000101"}));
}

void tst_formbaogia::nhayDupMoBaoGia()
{
    baQuyenBaoGia();
    KD_HoSoBaoGia w;
    QString ma;
    DialogResponder r;
    // Two steps: the form that opens is read and closed, then its close question is answered. The
    // row clicked below is the second, and the list starts with BG000102, so BG000101 is expected.
    r.then([&ma](QWidget *d) {
        ma = d->findChild<QLineEdit *>(QStringLiteral("lineEditSoBaoGia"))->text();
        d->close();
    });
    r.thenPressText(QStringLiteral("Không"));
    // Any column: the code is read from column 1.
    w.on_tableView_doubleClicked(w.bang()->model()->index(1, 4));
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.seen.first().className, QStringLiteral("kd_FormBaogia"));
    QCOMPARE(ma, QStringLiteral("BG000101"));
}

// "Tạo báo giá" of the contact list: a contact record "Báo giá", the quotation linked to it,
// and the latest contact date only after the save.
void tst_formbaogia::taoTuDanhSachKhachHang()
{
    // Removes the contact that init() stores, so the counts below include just the records made by
    // this action.
    QVERIFY(chay(QStringLiteral("DELETE FROM NOI_DUNG_TIEP_XUC")));
    KD_TiepXucKhachHang w;
    auto *v = tim<QAdvancedTableView>(&w, QStringLiteral("tableView"));
    QVERIFY(v);
    QAction *taoBaoGia = nullptr;
    // The action is found by its text in the window's menus, so it can be triggered without
    // opening a menu. When none has that text the pointer stays null and the next check stops the
    // test.
    for (QMenu *m : w.findChildren<QMenu *>())
        for (QAction *a : m->actions())
            if (a->text() == QStringLiteral("Tạo báo giá"))
                taoBaoGia = a;
    QVERIFY(taoBaoGia);
    // Makes KHT001 the current row by searching column 0 for its code. It gives false when the
    // customer is not listed, so an action on the wrong row cannot pass unnoticed.
    auto chonKhach = [v]() {
        QAbstractItemModel *m = v->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == QLatin1String("KHT001")) {
                v->setCurrentIndex(m->index(r, 1));
                return true;
            }
        return false;
    };

    // No contact code can be drawn: said, and nothing is stored.
    {
        // Without the counter table no contact code can be drawn. The table gets its name back
        // before the messages are compared, so a wrong text does not leave the following tests
        // without numbering.
        QVERIFY(chay(QStringLiteral("RENAME TABLE BO_DEM_SO TO BO_DEM_SO_CAT")));
        DialogResponder r;
        r.thenPressText(QStringLiteral("Yes"));
        QVERIFY(chonKhach());
        taoBaoGia->trigger();
        QVERIFY(r.waitFor(2));
        QVERIFY(chay(QStringLiteral("RENAME TABLE BO_DEM_SO_CAT TO BO_DEM_SO")));
        QVERIFY2(r.seen.at(1).text.startsWith(QStringLiteral("Không thể tự tạo nội dung báo giá mới")),
                 qPrintable(r.seen.at(1).text));
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM NOI_DUNG_TIEP_XUC")).toInt(), 0);
    }

    // Closed without saving: the contact stays, without code, and no date is stamped.
    {
        // Three windows in turn: the question whether to create a contact, the quotation form, and
        // the form's close question.
        DialogResponder r;
        r.thenPressText(QStringLiteral("Yes"));
        r.then([](QWidget *d) { d->close(); });
        r.thenPressText(QStringLiteral("Không"));
        QVERIFY(chonKhach());
        taoBaoGia->trigger();
        QVERIFY(r.waitFor(3));
        QCOMPARE(r.seen.at(0).title, QStringLiteral("Tự tạo nội dung báo giá"));
        QCOMPARE(r.seen.at(1).className, QStringLiteral("kd_FormBaogia"));
    }
    QCOMPARE(dong(QStringLiteral("SELECT KHID, NOI_DUNG, BAOGIAID IS NULL, USERNAME FROM NOI_DUNG_TIEP_XUC")),
             QStringList{QStringLiteral("KHT001|Báo giá|1|nv-ban")});
    // The customer's latest contact date is still NULL although a contact record exists: opening
    // the form must not stamp it.
    QVERIFY(giaTri(QStringLiteral("SELECT NGAY_TIEP_XUC_GAN_NHAT FROM KHACH_HANG WHERE KHID = 'KHT001'")).isNull());

    // Saved: the new contact carries the code, the customer's date is today.
    {
        DialogResponder r;
        r.thenPressText(QStringLiteral("Yes"));
        r.then([](QWidget *d) { d->findChild<QPushButton *>(QStringLiteral("pushButton_capNhat"))->click(); });
        // The box belongs to the form, so the form is reached through its parent. The close waits
        // for the event loop, letting the save return first, and the timer is tied to d so that it
        // does not fire if d is deleted before.
        r.then([](QWidget *box) {
            QWidget *d = box->parentWidget();
            static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
            QTimer::singleShot(0, d, [d]() { d->close(); });
        });
        r.thenPressText(QStringLiteral("Không"));
        QVERIFY(chonKhach());
        taoBaoGia->trigger();
        QVERIFY(r.waitFor(4));
        QCOMPARE(r.seen.at(2).title, QStringLiteral("Đã lưu"));
    }
    // One contact remains from the round closed without saving and one is new. The count by code
    // below shows that just one of them was linked.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM NOI_DUNG_TIEP_XUC")).toInt(), 2);
    const QString ma = giaTri(QStringLiteral("SELECT BAOGIAID FROM BANG_BAO_GIA")).toString();
    QVERIFY(ma.startsWith(QStringLiteral("BG")));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM NOI_DUNG_TIEP_XUC WHERE BAOGIAID = ?"), {ma}).toInt(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT NGAY_TIEP_XUC_GAN_NHAT FROM KHACH_HANG WHERE KHID = 'KHT001'")).toDate(),
             QDate::currentDate());
}

void tst_formbaogia::soKhongLayDuoc_data()
{
    QTest::addColumn<bool>("deNghi");   // the price proposal, else the quotation
    QTest::newRow("Tạo báo giá") << false;
    QTest::newRow("Tạo đề nghị") << true;
}

// No number can be drawn while the form opens: it says so and shows none; a save while the
// numbering still refuses stores nothing, and the next save draws a number and stores the
// header, its line and its accessory under it, never under an empty key.
void tst_formbaogia::soKhongLayDuoc()
{
    // One flow serves both forms. The header table, its key and its line tables are picked here,
    // so the checks below can be written once; the quotation's accessory table is second in its
    // list.
    QFETCH(bool, deNghi);
    const QString bang = deNghi ? QStringLiteral("HD_DNGB") : QStringLiteral("BANG_BAO_GIA");
    const QString khoa = deNghi ? QStringLiteral("DENGHIGIABANID") : QStringLiteral("BAOGIAID");
    const QStringList bangDong = deNghi ? QStringList{QStringLiteral("HD_DNGB_CHI_TIET"),
                                                      QStringLiteral("HD_DNGB_CHI_TIET_DINH_KEM")}
                                        : QStringList{QStringLiteral("BANG_BAO_GIA_CHI_TIET"),
                                                      QStringLiteral("BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM")};
    // A trigger left by an interrupted run would make the CREATE fail, hence the DROP first.
    QVERIFY(chay(QStringLiteral("DROP TRIGGER IF EXISTS TR_SO_KHOA")));
    // Refuses an INSERT into the counter table for this one TEN_BANG and leaves other numberings
    // working. The text after MESSAGE_TEXT is what the form's box is later searched for, proving
    // that the server's reason reaches the user.
    QVERIFY(chay(QStringLiteral("CREATE TRIGGER TR_SO_KHOA BEFORE INSERT ON BO_DEM_SO FOR EACH ROW BEGIN "
                                "IF NEW.TEN_BANG = '%1' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                                "'danh so bi khoa'; END IF; END").arg(bang)));
    // A failed check returns early, and a trigger left in place would block numbering in the tests
    // that follow. IF EXISTS covers the normal course, where it has already been dropped.
    const auto moKhoa = qScopeGuard([] { chay(QStringLiteral("DROP TRIGGER IF EXISTS TR_SO_KHOA")); });
    KhachHang kh;
    BangBaoGia nguon(QStringLiteral("BG900001"));
    QVERIFY(nguonMoi(&kh, &nguon));
    QList<DialogResponder::Seen> hien;
    std::unique_ptr<QDialog> d(moMoi(deNghi, &kh, &nguon, &hien));
    QCOMPARE(hien.size(), 1);
    QCOMPARE(hien.last().title, QStringLiteral("Không lấy được số"));
    QVERIFY2(hien.last().text.contains(QStringLiteral("danh so bi khoa")), qPrintable(hien.last().text));
    d->show();
    const char *oSo = deNghi ? "lineEditSoHD" : "lineEditSoBaoGia";
    QCOMPARE(chu(d.get(), oSo), QString());
    // The quotation starts empty, so it is given a line and an accessory by hand. The proposal has
    // already taken its line from nguon while opening.
    if (!deNghi) {
        auto *f = static_cast<kd_FormBaogia *>(d.get());
        themDong(f->baoGia(), QStringLiteral("QL350"), QStringLiteral("No Rear Body"), 1);
        themPhuKien(f->baoGia(), QStringLiteral("QL350"), QStringLiteral("Camera lùi"));
    }
    // Adds up the header table and its line tables. Counts cannot be negative, so a total of 0
    // means that each of them is empty.
    const auto demTatCa = [&] {
        int n = giaTri(QStringLiteral("SELECT COUNT(*) FROM %1").arg(bang)).toInt();
        for (const QString &b : bangDong)
            n += giaTri(QStringLiteral("SELECT COUNT(*) FROM %1").arg(b)).toInt();
        return n;
    };
    {
        DialogResponder r;
        QVERIFY(bam(d.get(), QStringLiteral("pushButton_capNhat")));
        QVERIFY(r.waitFor(1));
        QVERIFY2(r.last().text.contains(QStringLiteral("Không lấy được số phiếu mới")), qPrintable(r.last().text));
    }
    QCOMPARE(demTatCa(), 0);
    QCOMPARE(chu(d.get(), oSo), QString());

    // The same window goes on after the numbering is freed; this shows that the refused save kept
    // the input and that a number can still be drawn later.
    QVERIFY(chay(QStringLiteral("DROP TRIGGER TR_SO_KHOA")));
    {
        DialogResponder r;
        QVERIFY(bam(d.get(), QStringLiteral("pushButton_capNhat")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, deNghi ? QStringLiteral("Hoàn thành tiến trình") : QStringLiteral("Đã lưu"));
    }
    const QString so = chu(d.get(), oSo);
    QVERIFY2(QRegularExpression(deNghi ? QStringLiteral("^HD\\d{6}$") : QStringLiteral("^BG\\d{6}$")).match(so).hasMatch(),
             qPrintable(so));
    // GROUP_CONCAT joins the keys of all rows, so equality with so means a single row under the
    // right key. A second row would add a comma and another key, and an empty key would not match.
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(%1) FROM %2").arg(khoa, bang)).toString(), so);
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(%1) FROM %2").arg(khoa, bangDong.first())).toString(), so);
    // The proposal's lines have keys of their own, built from the proposal number and a dash, so a
    // line keyed before the number was known would lack this start.
    if (deNghi)
        QVERIFY(giaTri(QStringLiteral("SELECT IDCHITIETXE FROM HD_DNGB_CHI_TIET")).toString().startsWith(so + QLatin1Char('-')));
    else
        QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(BAOGIAID) FROM %1").arg(bangDong.at(1))).toString(), so);
    dongKhongLuu(d.get());
}

// A vehicle picked with "Thêm xe" into a numbered proposal while the line keys cannot be drawn:
// the picker says so, and once the numbering works the save draws the line's key and stores it.
void tst_formbaogia::xeKhongLayDuocKhoa()
{
    BangBaoGia nguon(QStringLiteral("BG900002"));
    nguon.KHID.set(QStringLiteral("KHT001"));
    themDong(&nguon, QStringLiteral("QL350"), QStringLiteral("No Rear Body"), 1);
    KD_HDDNGB d(QStringLiteral("KHT001"), &nguon, nullptr);
    d.show();
    const auto capNhat = [&d] {
        DialogResponder r;
        bam(&d, QStringLiteral("pushButton_capNhat"));
        r.waitFor(1);
        return r.last();
    };
    // The first save runs with numbering intact and gives the proposal its number, so the trigger
    // that follows can only affect the keys of lines.
    QCOMPARE(capNhat().title, QStringLiteral("Hoàn thành tiến trình"));
    const QString so = chu(&d, "lineEditSoHD");
    QVERIFY(!so.isEmpty());

    QVERIFY(chay(QStringLiteral("DROP TRIGGER IF EXISTS TR_SO_XE")));
    // The line keys have a counter row of their own, named '#CHI_TIET_XE', and only that one is
    // refused.
    QVERIFY(chay(QStringLiteral("CREATE TRIGGER TR_SO_XE BEFORE INSERT ON BO_DEM_SO FOR EACH ROW BEGIN "
                                "IF NEW.TEN_BANG = '#CHI_TIET_XE' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                                "'danh so xe bi khoa'; END IF; END")));
    const auto moKhoa = qScopeGuard([] { chay(QStringLiteral("DROP TRIGGER IF EXISTS TR_SO_XE")); });
    {
        DialogResponder r;
        // The warning appears before the picker can be worked, so its answer is queued first; the
        // checks on r.seen below confirm this order.
        r.thenPress(QMessageBox::Ok);   // the picker's warning
        r.then([](QWidget *w) {
            chonO(w, "comboBoxLoaiXe", QStringLiteral("Xe tải nhẹ"));
            chonO(w, "comboBoxMauSon", QStringLiteral("Trắng"));
            chonO(w, "comboBoxModel", QStringLiteral("QL190"));
            chonO(w, "comboBoxLoaiThung", QStringLiteral("Xe cơ sở (không thùng)"));
            bam(w, QStringLiteral("pushButton_them"));
        });
        QVERIFY(bam(&d, QStringLiteral("toolButton")));
        QVERIFY(r.waitFor(2));
        QCOMPARE(r.seen.first().title, QStringLiteral("Không lấy được số"));
        QVERIFY2(r.seen.first().text.contains(QStringLiteral("danh so xe bi khoa")), qPrintable(r.seen.first().text));
        QCOMPARE(r.seen.at(1).className, QStringLiteral("KD_HDDNGBChonXe"));
    }
    // The vehicle is in the grid in spite of having no key yet; dropping it would lose the user's
    // choice.
    QCOMPARE(tim<QTableView>(&d, QStringLiteral("tableViewChiTietHang"))->model()->rowCount(), 2);

    QVERIFY(chay(QStringLiteral("DROP TRIGGER TR_SO_XE")));
    const DialogResponder::Seen luu = capNhat();
    QVERIFY2(luu.title == QStringLiteral("Hoàn thành tiến trình"), qPrintable(luu.title + QLatin1Char(' ') + luu.text));
    // LIKE gives 1 when the line's key starts with the proposal number and a dash. QL350 was keyed
    // by the first save and QL190 by this one; a NULL key would show as "QL190|".
    QCOMPARE(dong(QStringLiteral("SELECT MODELXEID, IDCHITIETXE LIKE CONCAT(DENGHIGIABANID, '-%') FROM HD_DNGB_CHI_TIET "
                                 "WHERE DENGHIGIABANID = ? ORDER BY MODELXEID"), {so}),
             (QStringList{QStringLiteral("QL190|1"), QStringLiteral("QL350|1")}));
    dongKhongLuu(&d);
}

void tst_formbaogia::soBiGiuKhiMo_data() { soKhongLayDuoc_data(); }

// Another session holds the number counter past every try of the draw as the form opens (a lock
// conflict, as other nodes' draws on a cluster): the form opens without a number and says
// nothing; once the counter is free the save draws a number and stores under it.
void tst_formbaogia::soBiGiuKhiMo()
{
    QFETCH(bool, deNghi);
    const QString bang = deNghi ? QStringLiteral("HD_DNGB") : QStringLiteral("BANG_BAO_GIA");
    const QString khoa = deNghi ? QStringLiteral("DENGHIGIABANID") : QStringLiteral("BAOGIAID");
    // The counter's row and the numbering's own connection, there before the hold.
    QVERIFY(!common::getIndex(bang, deNghi ? QStringLiteral("HD") : QStringLiteral("BG"), khoa).isEmpty());
    // The second argument keeps the lookup from opening the connection. The setting below applies
    // to the session the draws use, not to the test's default one.
    QSqlQuery danhSo(QSqlDatabase::database(QStringLiteral("qelvo_danh_so"), false));
    // Each blocked try then gives up after a second instead of InnoDB's usual 50, which keeps
    // several tries in a row bearable. The guard after it puts the default back, as the connection
    // is reused.
    QVERIFY(danhSo.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")));
    const auto traLai = qScopeGuard([&] { danhSo.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT")); });
    // A row lock holds back other sessions only, so the hold needs a connection of its own. It
    // lasts until this transaction commits or is rolled back.
    QSqlDatabase giu = CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("giu-bo-dem"));
    QVERIFY(giu.isOpen());
    QVERIFY(giu.transaction());
    // A failure midway frees the counter for the tests after this one.
    const auto thaGiu = qScopeGuard([&giu] { giu.rollback(); });
    QSqlQuery q(giu);
    QVERIFY(q.prepare(QStringLiteral("SELECT SO_CUOI FROM BO_DEM_SO WHERE TEN_BANG = ? FOR UPDATE")));
    q.addBindValue(bang);
    // next() is checked too, because a query that finds no row would not hold the counter and the
    // test would pass without a conflict.
    QVERIFY2(q.exec() && q.next(), qPrintable(q.lastError().text()));

    KhachHang kh;
    BangBaoGia nguon(QStringLiteral("BG900003"));
    QVERIFY(nguonMoi(&kh, &nguon));
    QList<DialogResponder::Seen> hien;
    std::unique_ptr<QDialog> d(moMoi(deNghi, &kh, &nguon, &hien));
    // Unlike soKhongLayDuoc, where the server refuses outright and a box appears, a passing lock
    // conflict has to stay silent. The title and text are printed if a box did come up.
    QVERIFY2(hien.isEmpty(), qPrintable(hien.value(0).title + QLatin1Char(' ') + hien.value(0).text));
    d->show();
    const char *oSo = deNghi ? "lineEditSoHD" : "lineEditSoBaoGia";
    QCOMPARE(chu(d.get(), oSo), QString());
    // Ends the hold, so the save below can draw. The rollback in the guard then has nothing left
    // to undo.
    QVERIFY(giu.commit());
    // The proposal has its line from nguon; the quotation needs one added by hand.
    if (!deNghi)
        themDong(static_cast<kd_FormBaogia *>(d.get())->baoGia(), QStringLiteral("QL350"), QStringLiteral("No Rear Body"), 1);
    {
        DialogResponder r;
        QVERIFY(bam(d.get(), QStringLiteral("pushButton_capNhat")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, deNghi ? QStringLiteral("Hoàn thành tiến trình") : QStringLiteral("Đã lưu"));
    }
    const QString so = chu(d.get(), oSo);
    QVERIFY(!so.isEmpty());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(bang, khoa), {so}).toInt(), 1);
    dongKhongLuu(d.get());
}

// The class carries Q_OBJECT in a .cpp, so its moc file has to be included after the class;
// without it the class would lack its meta-object when linking.
QELVO_TEST_MAIN(tst_formbaogia)

#include "tst_formbaogia.moc"
