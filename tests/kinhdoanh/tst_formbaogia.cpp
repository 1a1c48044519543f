#include "testsupport.h"

#include "bangbaogia.h"
#include "common.h"
#include "constants.h"
#include "cutomhosobaogiaproxy.h"
#include "kd_formbaogia.h"
#include "kd_hosobaogia.h"
#include "kd_tiepxuckhachhang.h"
#include "khachhang.h"
#include "qadvancedtableview.h"
#include "sqlrelationaltablemodel.h"

#include <QBrush>
#include <QColor>
#include <QDateEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>

using namespace TestSupport;

namespace {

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
    auto d = std::make_shared<BangBaoGiaChiTiet>();
    d->setBaoGiaId(bg->BAOGIAID.get().toString());
    d->setModelXeId(model);
    d->DONGTHUNGID.set(mau);
    d->SO_LUONG.set(soLuong);
    d->DON_GIA.set(110000000);
    d->THANH_TIEN.set(110000000LL * soLuong);
    d->setTrangThai(2);
    bg->listBangBaoGiaChiTiet.append(d);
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
    SqlRelationalTableModel *m = bg->modelPhuKien;
    const int r = m->rowCount();
    QVERIFY(m->insertRow(r));
    auto dat = [&](const char *cot, const QVariant &v) {
        QVERIFY2(m->setData(m->index(r, m->fieldIndex(QLatin1String(cot))), v), cot);
    };
    dat("BAOGIAID", bg->BAOGIAID.get());
    dat("MODELXEID", model);
    dat("DIEN_GIAI", ten);
    dat("SO_LUONG", 2);
    dat("GIA_BAN", 2800000);
    dat("THANH_TIEN", 5600000);
}

// Answers the close question "Không".
void dongKhongLuu(QWidget *d)
{
    d->show();
    DialogResponder r;
    r.thenPressText(QStringLiteral("Không"));
    d->close();
    QVERIFY(r.waitFor(1));
}

} // namespace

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
    void xoaDong();
    void xoaPhuKienChuaLuu();
    void moBaoGiaKhongCo();
    void danhSachTheoQuyen();
    void timVaF5();
    void nhayDupMoBaoGia();
    void taoTuDanhSachKhachHang();
};

void tst_formbaogia::initTestCase()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-ban"), {}, QStringLiteral("Nguyễn Văn Bán")));
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-khac"), {}, QStringLiteral("Trần Văn Khác")));
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("sep-kd"), {QUYEN_ADKD}, QStringLiteral("Lê Thị Sếp")));
    const QStringList sql{
        "INSERT INTO province (provinceid, name) VALUES ('PT-01', 'Bình Dương')",
        "INSERT INTO KHACH_HANG (KHID, TEN, PROVINCEID, DIA_CHI, DIEN_THOAI, FAX, MAIL, DIEN_THOAI_NLH, "
        "TEN_NGUOI_LIEN_HE, USERNAME) VALUES "
        "('KHT001', 'Công ty Vận tải Phú Lộc', 'PT-01', '12 Đại lộ Bình Dương', '02743811111', '02743811112', "
        "'phuloc@example.vn', '0903111222', 'Phạm Minh Tuấn', 'nv-ban'), "
        "('KHT002', 'Hợp tác xã Tân Phú', 'PT-01', '5 Quốc lộ 13', '02743822222', NULL, NULL, NULL, NULL, 'nv-khac'), "
        "('KHT003', 'Doanh nghiệp An Bình', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'nv-khac')",
        "INSERT INTO NHAN_VIEN_TIEP_XUC (KHID, USERNAME) VALUES ('KHT001', 'nv-ban'), ('KHT002', 'nv-ban')"};
    for (const QString &s : sql)
        QVERIFY2(chay(s), qPrintable(s));
    // Read at every login.
    QVERIFY(chay(QStringLiteral("UPDATE THAM_SO SET NOI_DUNG_THANH_TOAN_TM = 'Thanh toán 100% bằng tiền mặt khi "
                                "nhận xe.', NOI_DUNG_THANH_TOAN_NH = 'Trả trước 30%, phần còn lại ngân hàng giải "
                                "ngân.' WHERE THAMSOID = '1'")));
}

void tst_formbaogia::init()
{
    for (const char *b : {"BANG_BAO_GIA_CHI_TIET", "MAU_DONG_THUNG_BAO_GIA_CHI_TIET",
                          "BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM", "NOI_DUNG_TIEP_XUC", "BANG_BAO_GIA"})
        QVERIFY(chay(QStringLiteral("DELETE FROM ") + QLatin1String(b)));
    QVERIFY(chay(QStringLiteral("UPDATE KHACH_HANG SET NGAY_TIEP_XUC_GAN_NHAT = NULL")));
    QVERIFY(chay(QStringLiteral("INSERT INTO NOI_DUNG_TIEP_XUC (TIEPXUCID, KHID, NOI_DUNG, NGAY_TIEP_XUC) VALUES "
                                "('TXT001', 'KHT001', 'Báo giá', CURDATE())")));
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-ban"), {}, QStringLiteral("Nguyễn Văn Bán")));
}

void tst_formbaogia::ngayHieuLuc_data()
{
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
    QCOMPARE(kd_FormBaogia::ngayHieuLuc(ngay), hieuLuc);
}

// Started from a contact: a code, the customer block, today and a month on, what is disabled.
void tst_formbaogia::baoGiaMoi()
{
    KhachHang kh;
    QVERIFY(kh.loadByKhid(QStringLiteral("KHT001")));
    kd_FormBaogia d(QStringLiteral("TXT001"), &kh);
    QVERIFY(QRegularExpression(QStringLiteral("^BG\\d{6}$")).match(chu(&d, "lineEditSoBaoGia")).hasMatch());
    QVERIFY(tim<QLineEdit>(&d, QStringLiteral("lineEditSoBaoGia"))->isReadOnly());
    QCOMPARE(d.baoGia()->BAOGIAID.get().toString(), chu(&d, "lineEditSoBaoGia"));
    QCOMPARE(nut(&d, "pushButton_capNhat")->text(), QStringLiteral("Tạo báo giá"));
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
    QVERIFY(!tim<QTableView>(&d, QStringLiteral("tableViewPhuKien"))->isColumnHidden(3));
    QVERIFY(tim<QTableView>(&d, QStringLiteral("tableViewPhuKien"))->isColumnHidden(0));
    dongKhongLuu(&d);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA")).toInt(), 0);
}

// One save writes header, lines, accessory and the contact's link; a later save by another
// user keeps the creator.
void tst_formbaogia::luuHaiDongMotPhuKien()
{
    KhachHang kh;
    QVERIFY(kh.loadByKhid(QStringLiteral("KHT001")));
    kd_FormBaogia d(QStringLiteral("TXT001"), &kh);
    const QString ma = chu(&d, "lineEditSoBaoGia");
    datText(&d, QStringLiteral("lineEditEMail"), QStringLiteral("tuan.pham@example.vn"));
    datText(&d, QStringLiteral("lineEditthoiGianGiaoXedikien"), QStringLiteral("30 ngày sau khi đặt cọc"));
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
    for (const auto &l : d.baoGia()->listBangBaoGiaChiTiet)
        QCOMPARE(l->trangThai(), 4);

    // Second save, by another user: an update that keeps the creator and adds nothing twice.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-khac"), {}, QStringLiteral("Trần Văn Khác")));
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
    dongKhongLuu(&d);
}

// Another user stored a quotation under the drawn code: nothing of this one is written,
// the close with "Có" stays open, and once the code is free a retry writes everything.
void tst_formbaogia::maDaCoNguoiLay()
{
    KhachHang kh;
    QVERIFY(kh.loadByKhid(QStringLiteral("KHT001")));
    kd_FormBaogia d(QStringLiteral("TXT001"), &kh);
    d.show();
    const QString ma = chu(&d, "lineEditSoBaoGia");
    themDong(d.baoGia(), QStringLiteral("QL350"), QStringLiteral("TK-01"), 1);
    themPhuKien(d.baoGia(), QStringLiteral("QL350"), QStringLiteral("Bạt phủ thùng"));
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, USERNAME) VALUES (?, 'KHT002', "
                                "'nv-khac')"), {ma}));
    {
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButton_capNhat")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Error"));
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Không thể lưu báo giá")), qPrintable(r.last().text));
    }
    QCOMPARE(d.result(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET")).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM")).toInt(), 0);
    QVERIFY(giaTri(QStringLiteral("SELECT BAOGIAID FROM NOI_DUNG_TIEP_XUC WHERE TIEPXUCID = 'TXT001'")).isNull());
    QCOMPARE(d.baoGia()->listBangBaoGiaChiTiet.first()->trangThai(), 2);
    QCOMPARE(d.baoGia()->modelPhuKien->rowCount(), 1);
    QCOMPARE(nut(&d, "pushButton_capNhat")->text(), QStringLiteral("Tạo báo giá"));

    {
        DialogResponder r;
        r.thenPressText(QStringLiteral("Có"));
        d.close();
        QVERIFY(r.waitFor(2));
        QCOMPARE(r.last().title, QStringLiteral("Error"));
    }
    QVERIFY(d.isVisible());

    QVERIFY(chay(QStringLiteral("DELETE FROM BANG_BAO_GIA WHERE BAOGIAID = ?"), {ma}));
    {
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButton_capNhat")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Đã lưu"));
    }
    QCOMPARE(dong(QStringLiteral("SELECT KHID, USERNAME FROM BANG_BAO_GIA")), QStringList{QStringLiteral("KHT001|nv-ban")});
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ?"), {ma}).toInt(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM WHERE BAOGIAID = ?"),
                    {ma}).toInt(), 1);
    dongKhongLuu(&d);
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
    const int hang = d.baoGia()->modelHienThi->index(0, 1).data() == QStringLiteral("QL500") ? 0 : 1;
    {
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
    v->setCurrentIndex(v->model()->index(0, 3));
    d.xoaMotCtPk();
    QCOMPARE(d.baoGia()->modelPhuKien->rowCount(), 1);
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
    d.close();
    QVERIFY(!d.isVisible());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA")).toInt(), 0);
}

namespace {
void baQuyenBaoGia()
{
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, USERNAME, TEN_NGUOI_BAO_GIA, NGAY_BAO_GIA, TEN_NGUOI_LIEN_HE) VALUES "
        "('BG000101', 'KHT003', 'nv-ban', 'Nguyễn Văn Bán', '2026-12-03', 'Anh Tuấn'), "   // own
        "('BG000102', 'KHT002', 'nv-khac', 'Trần Văn Khác', '2026-12-05', NULL), "          // assigned customer
        "('BG000103', 'KHT003', 'nv-khac', 'Trần Văn Khác', '2026-12-04', NULL), "          // neither
        "('BG000104', 'KHXXXX', 'nv-khac', 'Trần Văn Khác', '2026-12-01', NULL)")));        // no customer row
}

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
        for (const QString &s : {QStringLiteral("103"), QStringLiteral("BG0001"), QStringLiteral("10")}) {
            datText(&w, QStringLiteral("lineEditMaBaoGia"), s);
            QVERIFY2(!cot(v, 1).contains(QStringLiteral("BG000103")), qPrintable(s));
        }
        datText(&w, QStringLiteral("lineEditMaBaoGia"), QStringLiteral("101"));
        QCOMPARE(cot(v, 1), QStringList{QStringLiteral("BG000101")});
        // A quote is an ordinary character.
        datText(&w, QStringLiteral("lineEditMaBaoGia"), QStringLiteral("10' OR '1'='1"));
        QCOMPARE(v->model()->rowCount(), 0);
        QVERIFY(!static_cast<QSqlQueryModel *>(static_cast<QAbstractProxyModel *>(v->model())->sourceModel())
                     ->lastError().isValid());
        // Striped rows, customer name left, the rest centred.
        datText(&w, QStringLiteral("lineEditMaBaoGia"), QString());
        QAbstractItemModel *m = v->model();
        QCOMPARE(m->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
        QCOMPARE(m->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(241, 241, 241));
        QCOMPARE(m->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
        QCOMPARE(m->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }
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
    QVERIFY(chay(QStringLiteral("DELETE FROM NOI_DUNG_TIEP_XUC")));
    KD_TiepXucKhachHang w;
    auto *v = tim<QAdvancedTableView>(&w, QStringLiteral("tableView"));
    QVERIFY(v);
    QAction *taoBaoGia = nullptr;
    for (QMenu *m : w.findChildren<QMenu *>())
        for (QAction *a : m->actions())
            if (a->text() == QStringLiteral("Tạo báo giá"))
                taoBaoGia = a;
    QVERIFY(taoBaoGia);
    auto chonKhach = [v]() {
        QAbstractItemModel *m = v->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == QLatin1String("KHT001")) {
                v->setCurrentIndex(m->index(r, 1));
                return true;
            }
        return false;
    };

    // Closed without saving: the contact stays, without code, and no date is stamped.
    {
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
    QVERIFY(giaTri(QStringLiteral("SELECT NGAY_TIEP_XUC_GAN_NHAT FROM KHACH_HANG WHERE KHID = 'KHT001'")).isNull());

    // Saved: the new contact carries the code, the customer's date is today.
    {
        DialogResponder r;
        r.thenPressText(QStringLiteral("Yes"));
        r.then([](QWidget *d) { d->findChild<QPushButton *>(QStringLiteral("pushButton_capNhat"))->click(); });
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
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM NOI_DUNG_TIEP_XUC")).toInt(), 2);
    const QString ma = giaTri(QStringLiteral("SELECT BAOGIAID FROM BANG_BAO_GIA")).toString();
    QVERIFY(ma.startsWith(QStringLiteral("BG")));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM NOI_DUNG_TIEP_XUC WHERE BAOGIAID = ?"), {ma}).toInt(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT NGAY_TIEP_XUC_GAN_NHAT FROM KHACH_HANG WHERE KHID = 'KHT001'")).toDate(),
             QDate::currentDate());
}

QELVO_TEST_MAIN(tst_formbaogia)
#include "tst_formbaogia.moc"
