/*
 * Drives the customer dialogs and the customer record classes through Qt Test and checks what
 * reached the database. A typical test inserts a customer row, opens a dialog on its KHID, fills
 * widgets found by object name, presses the save button and reads the columns back with SQL.
 * initTestCase runs once and supplies the login and lookup rows the other tests compare against.
 * No step clears the tables between tests, so each test works with KHID values of its own. Where a
 * message box is expected, a DialogResponder is created before the step that raises it, and its
 * count of seen boxes is cumulative.
 */
#include "testsupport.h"

#include "common.h"
#include "dv_themkhachhang.h"
#include "kd_themkhachhang.h"
#include "kd_themnoidungtiepxuc.h"
#include "khachhang.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextEdit>
#include <QTreeView>
#include <memory>

using namespace TestSupport;

namespace {

// Mixes double quotes, single quotes, an en dash and Vietnamese letters on purpose: a single quote
// would end an SQL literal if the name were pasted into a statement instead of bound, and the
// other characters show up any loss in encoding.
const QString TEN_KHO = QStringLiteral("Công ty TNHH Vận tải \"Hoàng Long\" – 'Chi nhánh' Cần Thơ");

// A customer row written straight to the table; the dialogs then read it.
void taoKhachHang(const QString &khid, const QString &ten, const QVariant &provinceId = QVariant(),
                  const QVariant &districtId = QVariant(), const QString &diaChi = QString())
{
    // A default QVariant is bound as SQL NULL, so a call with only a code and a name gives a
    // customer without province or district. Columns not listed here, such as IS_DA_DUYET, get the
    // table's defaults; tests that need them set run an UPDATE afterwards.
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, PROVINCEID, DISTRICTID, DIA_CHI) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {khid, ten, provinceId, districtId, diaChi}));
}

// The column name is put into the text with arg() because a placeholder can stand only for a
// value, not for an identifier. Pass column names written in the test itself; the code goes
// through the placeholder.
QVariant cot(const QString &column, const QString &khid)
{
    return giaTri(QStringLiteral("SELECT %1 FROM KHACH_HANG WHERE KHID = ?").arg(column), {khid});
}

// Counts rows and not distinct needs, so two identical needs of one customer count as 2.
int demNhuCau(const QString &khid)
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM NHU_CAU_KHACH_HANG WHERE KHID = ?"), {khid}).toInt();
}

// Selects by visible text, the way a user would. findText returns the first match, so for the
// duplicated name "Thùng kín" it can reach only the entry listed first; tests that save a body
// type therefore use the unique "Thùng lửng". A failed QVERIFY in this helper marks the test as
// failed but returns from the helper only, so the calling test runs on.
void chonText(QWidget *d, const QString &combo, const QString &text)
{
    auto *c = tim<QComboBox>(d, combo);
    QVERIFY(c);
    const int i = c->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    c->setCurrentIndex(i);
}

// Chooses a model and a body type (empty: none) and presses ">".
void themNhuCau(QWidget *d, const QString &modelXe, const QString &thung)
{
    chonText(d, QStringLiteral("comboBox_NhuCauXe"), modelXe);
    // With an empty body type the combo box is left as it is, not reset. A need added after
    // another one therefore ends up without a body type only if the dialog itself has cleared the
    // previous choice.
    if (!thung.isEmpty())
        chonText(d, QStringLiteral("comboBox_NhuCauThung"), thung);
    QVERIFY(bam(d, QStringLiteral("pushButtonTest")));
}

// Clicks the real button, so a disabled OK does nothing. The helper reports no outcome: callers
// look at result(), at the boxes seen and at the stored rows.
void bamOk(QWidget *d)
{
    auto *bb = tim<QDialogButtonBox>(d, QStringLiteral("buttonBox"));
    QVERIFY(bb);
    bb->button(QDialogButtonBox::Ok)->click();
}

} // namespace

// Qt Test calls the private slots in the order declared, with initTestCase first. A slot whose
// name ends in _data fills the table for the test of the same name, which then runs once per row;
// renaming one of the pair without the other leaves the test without its data.
class tst_khachhang : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void diaChiDayDu_data();
    void diaChiDayDu();
    void loadByKhidXoaTruoc();
    void duyetChiGhiCoDuyet();
    void xoaNhuCauTheoKhoa();

    void themMoiVoiHaiNhuCau();
    void suaGiuCotKhongHien();
    void loiNhuCauThuHaiKhongLuuGi();
    void maTrungRutMaMoi();
    void xoaNhuCauDaLuu();
    void taiLoiKhongChoLuu();

    void dvThemMoiRoiCapNhat();

    void tiepXucDoiNgayGanNhat();
    void haiNguoiSua_data();
    void haiNguoiSua();
    void khachDaXoa_data();
    void khachDaXoa();
};

void tst_khachhang::initTestCase()
{
    // The user name and the full name given here come back in later checks: "nv.kd" as USERNAME of
    // new customers and contacts, "Trần Thị Bích" as the name of the person who made the contact.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.kd"), {}, QStringLiteral("Trần Thị Bích")));
    // Provinces T000001 and T000059 are used but not inserted, so the database must already hold
    // them, as Hà Nội and Cần Thơ. The inserts without a column list depend on the order and
    // number of the table's columns. The numeric ids are checked later, for example NGANHID 2 for
    // "Vật liệu xây dựng", so changing them here means changing those tests.
    const char *const rows[] = {
        "INSERT INTO district (districtid, provinceid, name) VALUES ('Q900001', 'T000059', 'Ninh Kiều'), "
        "('Q900002', 'T000059', 'Cái Răng'), ('Q900003', 'T000001', 'Cầu Giấy')",
        "INSERT INTO LINH_VUC VALUES (1, 'Vận tải hàng hóa'), (2, 'Xây dựng')",
        "INSERT INTO NGUON VALUES (1, 'Khách đến showroom'), (2, 'Giới thiệu')",
        "INSERT INTO NGANH_NGHE VALUES (1, 'Vận tải'), (2, 'Vật liệu xây dựng')",
        "INSERT INTO MUC_DICH_SU_DUNG VALUES (1, 'Kinh doanh vận tải'), (2, 'Chở vật liệu công trình')",
        // Two body types share a name: a need must be deleted by its key.
        "INSERT INTO LOAI_THUNG (LOAITHUNGID, TEN) VALUES (1, 'Thùng lửng'), (3, 'Thùng kín'), (7, 'Thùng kín')",
        "INSERT INTO MODEL_XE (MODELXEID, LOAIXEID) VALUES ('QL190', 1), ('QL350', 1), ('QM800', 2)",
    };
    // The literals hold Vietnamese text as UTF-8, hence the explicit conversion. The raw statement
    // doubles as the failure message, which shows at once which insert was refused.
    for (const char *s : rows)
        QVERIFY2(chay(QString::fromUtf8(s)), s);
}

// The four rows are the combinations of district and street address, present or missing, with the
// province fixed. A missing district drops out together with its comma, while a missing street
// address keeps the separator: the expected text then starts with ", ", as in ", Cái Răng, Cần
// Thơ".
void tst_khachhang::diaChiDayDu_data()
{
    QTest::addColumn<QVariant>("district");
    QTest::addColumn<QString>("diaChi");
    QTest::addColumn<QString>("ketQua");
    QTest::newRow("quận, địa chỉ") << QVariant(QStringLiteral("Q900001")) << QStringLiteral("12 Trần Hưng Đạo")
                                   << QStringLiteral("12 Trần Hưng Đạo, Ninh Kiều, Cần Thơ");
    QTest::newRow("không quận") << QVariant() << QStringLiteral("12 Trần Hưng Đạo")
                                << QStringLiteral("12 Trần Hưng Đạo, Cần Thơ");
    QTest::newRow("không địa chỉ") << QVariant(QStringLiteral("Q900002")) << QString()
                                   << QStringLiteral(", Cái Răng, Cần Thơ");
    QTest::newRow("không gì") << QVariant() << QString() << QStringLiteral(", Cần Thơ");
}

void tst_khachhang::diaChiDayDu()
{
    QFETCH(QVariant, district);
    QFETCH(QString, diaChi);
    QFETCH(QString, ketQua);
    // The row tag becomes part of the code, so each data row stores its own customer, for example
    // "DCkhông quận". left(20) caps the length, so tags of new rows must differ within their first
    // 18 characters or the second insert would repeat a code.
    const QString khid = QStringLiteral("DC%1").arg(QTest::currentDataTag()).left(20);
    taoKhachHang(khid, QStringLiteral("Khách địa chỉ"), QStringLiteral("T000059"), district, diaChi);
    KhachHang kh;
    QVERIFY(kh.loadByKhid(khid));
    QCOMPARE(kh.diaChiDayDu(), ketQua);
}

// A load starts from an empty record: nothing of the previous customer stays, and a code
// that is not stored leaves the record empty.
void tst_khachhang::loadByKhidXoaTruoc()
{
    taoKhachHang(QStringLiteral("LB-A"), QStringLiteral("Khách A"));
    taoKhachHang(QStringLiteral("LB-B"), QStringLiteral("Khách B"), QStringLiteral("T000001"),
                 QStringLiteral("Q900003"), QStringLiteral("5 Xuân Thủy"));
    QVERIFY(chay(QStringLiteral("UPDATE KHACH_HANG SET IS_DA_DUYET = TRUE, DIA_CHI_CHI_TIET = 'chi tiết B', "
                                "MST = '0312345678' WHERE KHID = 'LB-B'")));
    KhachHang kh;
    QVERIFY(kh.loadByKhid(QStringLiteral("LB-B")));
    QCOMPARE(kh.tenQh, QStringLiteral("Cầu Giấy"));
    QCOMPARE(kh.MST.get().toString(), QStringLiteral("0312345678"));
    QVERIFY(kh.loadByKhid(QStringLiteral("LB-A")));
    QCOMPARE(kh.TEN.get().toString(), QStringLiteral("Khách A"));
    QVERIFY(kh.IS_DA_DUYET.get().isNull());
    QVERIFY(kh.DIA_CHI_CHI_TIET.get().isNull());
    // tenQh is a plain member filled from the district and not a column field like the others, so
    // it needs a check of its own besides DISTRICTID.
    QVERIFY(kh.tenQh.isEmpty());
    QVERIFY(kh.DISTRICTID.get().isNull());

    // B is loaded again so that the record is full before the failing load; starting from A, an
    // untouched district would look the same as a cleared one.
    QVERIFY(kh.loadByKhid(QStringLiteral("LB-B")));
    QVERIFY(!kh.loadByKhid(QStringLiteral("KHONG-CO")));
    QVERIFY(kh.KHID.get().isNull());
    QVERIFY(kh.TEN.get().isNull());
    QVERIFY(kh.tenQh.isEmpty() && kh.tenTp.isEmpty());
}

// Approves and then withdraws approval, reading the flag from the table each time: 1 after duyet,
// 0 after boDuyet. Name and district are read back in between, because an update that wrote the
// whole record could alter them.
void tst_khachhang::duyetChiGhiCoDuyet()
{
    taoKhachHang(QStringLiteral("DU-1"), QStringLiteral("Công ty Xây dựng Sông Đà"), QStringLiteral("T000001"),
                 QStringLiteral("Q900003"), QStringLiteral("18 Phạm Hùng"));
    KhachHang kh;
    QVERIFY(kh.loadByKhid(QStringLiteral("DU-1")));
    QVERIFY2(kh.duyet(QStringLiteral("DU-1")), qPrintable(kh.thongBaoLoi));
    QCOMPARE(cot(QStringLiteral("IS_DA_DUYET"), QStringLiteral("DU-1")).toInt(), 1);
    QCOMPARE(cot(QStringLiteral("TEN"), QStringLiteral("DU-1")).toString(), QStringLiteral("Công ty Xây dựng Sông Đà"));
    QCOMPARE(cot(QStringLiteral("DISTRICTID"), QStringLiteral("DU-1")).toString(), QStringLiteral("Q900003"));
    QVERIFY(kh.boDuyet(QStringLiteral("DU-1")));
    QCOMPARE(cot(QStringLiteral("IS_DA_DUYET"), QStringLiteral("DU-1")).toInt(), 0);
}

// A need is named by customer, model and body type; "no body type" is a key too.
void tst_khachhang::xoaNhuCauTheoKhoa()
{
    taoKhachHang(QStringLiteral("NC-1"), QStringLiteral("Anh Lê Văn Tám"));
    // Four rows for one customer and model: two identical ones with body type 3, one with NULL and
    // one with 7. Types 3 and 7 share the name "Thùng kín", so only a delete by id can tell them
    // apart.
    QVERIFY(chay(QStringLiteral("INSERT INTO NHU_CAU_KHACH_HANG (LOAITHUNGID, KHID, MODELXEID) VALUES "
                                "(3, 'NC-1', 'QL190'), (3, 'NC-1', 'QL190'), (NULL, 'NC-1', 'QL190'), "
                                "(7, 'NC-1', 'QL190')")));
    NhuCauKhachHang n;
    // A key that matches no row makes xoa return false and leaves all 4 rows. The next call
    // matches both duplicates and removes them together, 4 to 2, and the last one removes the NULL
    // row, which leaves type 7 alone.
    QVERIFY(!n.xoa(QStringLiteral("NC-1"), QStringLiteral("QM800"), QStringLiteral("3")));
    QCOMPARE(demNhuCau(QStringLiteral("NC-1")), 4);
    QVERIFY(n.xoa(QStringLiteral("NC-1"), QStringLiteral("QL190"), QStringLiteral("3")));
    QCOMPARE(demNhuCau(QStringLiteral("NC-1")), 2);
    // The null string stands for "no body type" and has to match the NULL row. In SQL a comparison
    // with = NULL is never true, so xoa must treat this case differently from a normal id.
    QVERIFY(n.xoa(QStringLiteral("NC-1"), QStringLiteral("QL190"), QString()));
    QCOMPARE(giaTri(QStringLiteral("SELECT LOAITHUNGID FROM NHU_CAU_KHACH_HANG WHERE KHID = 'NC-1'")).toInt(), 7);
}

// A new customer with two needs: one customer row with its creator, and two need rows, all
// written by OK before the dialog closes Accepted. The name keeps its quotes and diacritics.
void tst_khachhang::themMoiVoiHaiNhuCau()
{
    // Braces are needed here: with round brackets, d(QString()) would be parsed as the declaration
    // of a function. A null code opens the dialog for a new customer, while a filled one opens it
    // for editing.
    kd_ThemKhachHang d{QString()};
    // show() returns at once, unlike exec(), so the test can go on working the widgets. The
    // outcome is then taken from result() instead of a return value.
    d.show();
    const QString khid = tim<QLineEdit>(&d, QStringLiteral("lineEditKHID"))->text();
    // A new code is ready as soon as the dialog opens: "KH" followed by six more characters. The
    // field is disabled, so the user cannot change it, and the test keeps the value to find the
    // row later.
    QVERIFY2(khid.startsWith(QStringLiteral("KH")) && khid.size() == 8, qPrintable(khid));
    QVERIFY(!tim<QLineEdit>(&d, QStringLiteral("lineEditKHID"))->isEnabled());
    auto *tp = tim<QComboBox>(&d, QStringLiteral("comboBoxTP"));
    QCOMPARE(tp->currentIndex(), 58);
    QCOMPARE(tp->currentText(), QStringLiteral("Cần Thơ"));
    auto *qh = tim<QComboBox>(&d, QStringLiteral("comboBoxQH"));
    // Three entries are one blank plus the two districts stored for Cần Thơ, Ninh Kiều and Cái
    // Răng. Cầu Giấy belongs to T000001 and must not be listed.
    QCOMPARE(qh->count(), 3);
    QCOMPARE(qh->currentIndex(), 0);
    QCOMPARE(qh->currentText(), QString());
    QCOMPARE(tim<QComboBox>(&d, QStringLiteral("comboBoxLinhVuc"))->currentIndex(), 0);
    // No model is preselected, in contrast to comboBoxLinhVuc, which starts at its first entry.
    // The refusal of ">" tested next depends on this -1.
    QCOMPARE(tim<QComboBox>(&d, QStringLiteral("comboBox_NhuCauXe"))->currentIndex(), -1);
    QCOMPARE(tim<QTreeView>(&d, QStringLiteral("treeViewNhuCauThung"))->model()->rowCount(), 0);

    // ">" without a model adds nothing.
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonTest")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Thiếu thông tin"));
    QCOMPARE(r.last().text, QStringLiteral("Bạn phải chọn một model xe"));

    QVERIFY(datText(&d, QStringLiteral("lineEditTenKh"), TEN_KHO));
    QVERIFY(datText(&d, QStringLiteral("lineEditDiachi"), QStringLiteral("Lô 12, KCN Trà Nóc")));
    QVERIFY(datText(&d, QStringLiteral("lineEditTenNguoiLienHe"), QStringLiteral("Phạm Đức Hòa")));
    QVERIFY(datText(&d, QStringLiteral("lineEditMailNLH"), QStringLiteral("hoa.pd@hoanglong.vn")));
    chonText(&d, QStringLiteral("comboBoxQH"), QStringLiteral("Ninh Kiều"));
    chonText(&d, QStringLiteral("comboBoxNganhNghe"), QStringLiteral("Vật liệu xây dựng"));
    themNhuCau(&d, QStringLiteral("QL350"), QStringLiteral("Thùng lửng"));
    // The body type box held "Thùng lửng" for the need before, and the helper does not reset it.
    // The check further down that LOAITHUNGID is NULL for QM800 therefore also proves that the old
    // choice does not carry over into the next need.
    themNhuCau(&d, QStringLiteral("QM800"), QString());
    QCOMPARE(tim<QTreeView>(&d, QStringLiteral("treeViewNhuCauThung"))->model()->rowCount(), 2);
    bamOk(&d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Still the one box about the missing model: a successful save in this dialog shows no
    // message.
    QCOMPARE(r.seen.size(), 1);

    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM KHACH_HANG WHERE KHID = ?"), {khid}).toInt(), 1);
    QCOMPARE(cot(QStringLiteral("TEN"), khid).toString(), TEN_KHO);
    // Neither value was typed in: the user name and the contact person come from the login, and
    // the contact date checked below is the day of the save.
    QCOMPARE(cot(QStringLiteral("USERNAME"), khid).toString(), QStringLiteral("nv.kd"));
    QCOMPARE(cot(QStringLiteral("TEN_NV_TIEP_XUC"), khid).toString(), QStringLiteral("Trần Thị Bích"));
    QCOMPARE(cot(QStringLiteral("TEN_NGUOI_LIEN_HE"), khid).toString(), QStringLiteral("Phạm Đức Hòa"));
    QCOMPARE(cot(QStringLiteral("NGAY_TIEP_XUC_GAN_NHAT"), khid).toDate(), QDate::currentDate());
    QCOMPARE(cot(QStringLiteral("PROVINCEID"), khid).toString(), QStringLiteral("T000059"));
    QCOMPARE(cot(QStringLiteral("DISTRICTID"), khid).toString(), QStringLiteral("Q900001"));
    QCOMPARE(cot(QStringLiteral("NGANHID"), khid).toInt(), 2);
    QCOMPARE(cot(QStringLiteral("MAIL_NLD"), khid).toString(), QStringLiteral("hoa.pd@hoanglong.vn"));
    QCOMPARE(demNhuCau(khid), 2);
    QCOMPARE(giaTri(QStringLiteral("SELECT LOAITHUNGID FROM NHU_CAU_KHACH_HANG WHERE KHID = ? AND MODELXEID = 'QL350'"),
                    {khid}).toInt(), 1);
    QVERIFY(giaTri(QStringLiteral("SELECT LOAITHUNGID FROM NHU_CAU_KHACH_HANG WHERE KHID = ? AND MODELXEID = 'QM800'"),
                   {khid}).isNull());

    // And it reads back into the dialog as stored.
    kd_ThemKhachHang sua(khid);
    QCOMPARE(tim<QLineEdit>(&sua, QStringLiteral("lineEditTenKh"))->text(), TEN_KHO);
    QCOMPARE(tim<QComboBox>(&sua, QStringLiteral("comboBoxQH"))->currentText(), QStringLiteral("Ninh Kiều"));
    QCOMPARE(tim<QTreeView>(&sua, QStringLiteral("treeViewNhuCauThung"))->model()->rowCount(), 2);
}

// The dialog writes only what it shows: the other columns of the row stay as stored.
void tst_khachhang::suaGiuCotKhongHien()
{
    taoKhachHang(QStringLiteral("SUA-1"), QStringLiteral("Công ty CP Bê tông Biên Hòa"), QStringLiteral("T000001"),
                 QStringLiteral("Q900003"), QStringLiteral("88 Trần Duy Hưng"));
    // Fills columns such as MST, FAX and SO_CMND that the save must leave alone. The creator
    // differs from the logged-in user and the contact date lies in the past, so a save that
    // stamped an edited customer like a new one would be caught.
    QVERIFY(chay(QStringLiteral(
        "UPDATE KHACH_HANG SET MST = '3600123456', FAX = '0251 3822 111', MAIL = 'info@betong.vn', "
        "DIA_CHI_CHI_TIET = '88 Trần Duy Hưng, Cầu Giấy, Hà Nội', SO_CMND = '079088001234', "
        "USERNAME = 'nguoi.tao', NGAY_TIEP_XUC_GAN_NHAT = '2024-03-05', LINHVUCID = 2, NGUONID = 2 "
        "WHERE KHID = 'SUA-1'")));
    kd_ThemKhachHang d(QStringLiteral("SUA-1"));
    d.show();
    QCOMPARE(tim<QComboBox>(&d, QStringLiteral("comboBoxTP"))->currentText(), QStringLiteral("Hà Nội"));
    QCOMPARE(tim<QComboBox>(&d, QStringLiteral("comboBoxQH"))->currentText(), QStringLiteral("Cầu Giấy"));
    QCOMPARE(tim<QComboBox>(&d, QStringLiteral("comboBoxLinhVuc"))->currentText(), QStringLiteral("Xây dựng"));
    // MUCDICHSUDUNGID is NULL in this row, which the dialog shows as no selection instead of the
    // first entry. The last check of this test relies on it: saving must write NULL back and not
    // pick a purpose by itself.
    QCOMPARE(tim<QComboBox>(&d, QStringLiteral("comboBoxMucDich"))->currentIndex(), -1);
    QVERIFY(datText(&d, QStringLiteral("lineEditTenKh"), QStringLiteral("Công ty CP Bê tông Đồng Nai")));
    QVERIFY(datText(&d, QStringLiteral("lineEditDienThoai"), QStringLiteral("0251 3822 000")));
    bamOk(&d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(cot(QStringLiteral("TEN"), QStringLiteral("SUA-1")).toString(), QStringLiteral("Công ty CP Bê tông Đồng Nai"));
    QCOMPARE(cot(QStringLiteral("DIEN_THOAI"), QStringLiteral("SUA-1")).toString(), QStringLiteral("0251 3822 000"));
    QCOMPARE(cot(QStringLiteral("MST"), QStringLiteral("SUA-1")).toString(), QStringLiteral("3600123456"));
    QCOMPARE(cot(QStringLiteral("FAX"), QStringLiteral("SUA-1")).toString(), QStringLiteral("0251 3822 111"));
    QCOMPARE(cot(QStringLiteral("MAIL"), QStringLiteral("SUA-1")).toString(), QStringLiteral("info@betong.vn"));
    QCOMPARE(cot(QStringLiteral("DIA_CHI_CHI_TIET"), QStringLiteral("SUA-1")).toString(),
             QStringLiteral("88 Trần Duy Hưng, Cầu Giấy, Hà Nội"));
    QCOMPARE(cot(QStringLiteral("SO_CMND"), QStringLiteral("SUA-1")).toString(), QStringLiteral("079088001234"));
    QCOMPARE(cot(QStringLiteral("USERNAME"), QStringLiteral("SUA-1")).toString(), QStringLiteral("nguoi.tao"));
    QCOMPARE(cot(QStringLiteral("NGAY_TIEP_XUC_GAN_NHAT"), QStringLiteral("SUA-1")).toDate(), QDate(2024, 3, 5));
    QCOMPARE(cot(QStringLiteral("LINHVUCID"), QStringLiteral("SUA-1")).toInt(), 2);
    QVERIFY(cot(QStringLiteral("MUCDICHSUDUNGID"), QStringLiteral("SUA-1")).isNull());
}

// The second need cannot be stored: nothing is, the dialog stays open with both needs, and
// a retry once the cause is gone stores the customer and both needs.
void tst_khachhang::loiNhuCauThuHaiKhongLuuGi()
{
    // The extra model must exist before the dialog is built so that its combo box can offer it. It
    // can be deleted later because the need naming it is still only in the grid, not in the table.
    QVERIFY(chay(QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID) VALUES ('QX-TAM', 1)")));
    kd_ThemKhachHang d{QString()};
    d.show();
    const QString khid = tim<QLineEdit>(&d, QStringLiteral("lineEditKHID"))->text();
    QVERIFY(datText(&d, QStringLiteral("lineEditTenKh"), QStringLiteral("Hợp tác xã Vận tải Thống Nhất")));
    themNhuCau(&d, QStringLiteral("QL190"), QStringLiteral("Thùng lửng"));
    themNhuCau(&d, QStringLiteral("QX-TAM"), QString());
    // Another user removes the model meanwhile.
    QVERIFY(chay(QStringLiteral("DELETE FROM MODEL_XE WHERE MODELXEID = 'QX-TAM'")));

    DialogResponder r;
    bamOk(&d);
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Error"));
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Không thể thêm thông tin nhu cầu sản phẩm ")),
             qPrintable(r.last().text));
    QVERIFY(d.isVisible());
    QVERIFY(d.result() != QDialog::Accepted);
    // The first need is valid and could have been stored alone, so a count of 0 for both customer
    // and needs shows that the save is undone as a whole and not merely stopped at the failing
    // row.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM KHACH_HANG WHERE KHID = ?"), {khid}).toInt(), 0);
    QCOMPARE(demNhuCau(khid), 0);
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTenKh"))->text(), QStringLiteral("Hợp tác xã Vận tải Thống Nhất"));
    QCOMPARE(tim<QTreeView>(&d, QStringLiteral("treeViewNhuCauThung"))->model()->rowCount(), 2);

    QVERIFY(chay(QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID) VALUES ('QX-TAM', 1)")));
    // The same dialog is used again without any retyping. The customer must appear under the code
    // shown from the start, both needs must be stored, and seen.size() staying at 1 means that the
    // retry raised no further box.
    bamOk(&d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM KHACH_HANG WHERE KHID = ?"), {khid}).toInt(), 1);
    QCOMPARE(demNhuCau(khid), 2);
}

// Two users add a customer at once: the one whose code is taken first still succeeds,
// under a fresh code that its needs follow.
void tst_khachhang::maTrungRutMaMoi()
{
    kd_ThemKhachHang d{QString()};
    d.show();
    const QString khid = tim<QLineEdit>(&d, QStringLiteral("lineEditKHID"))->text();
    QVERIFY(datText(&d, QStringLiteral("lineEditTenKh"), QStringLiteral("Công ty Logistics Tân Cảng")));
    themNhuCau(&d, QStringLiteral("QM800"), QStringLiteral("Thùng lửng"));
    // Takes the code after the dialog has chosen it and before it saves, which makes the collision
    // certain. The other customer's row must keep its name and gain no needs.
    taoKhachHang(khid, QStringLiteral("Khách của người khác"));
    bamOk(&d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The dialog writes the replacement code into its own field, so the new row can be found
    // through it. The need has to be stored under that code: 1 for the new one, 0 for the taken
    // one.
    const QString moi = tim<QLineEdit>(&d, QStringLiteral("lineEditKHID"))->text();
    QVERIFY(moi != khid);
    QVERIFY(moi.startsWith(QStringLiteral("KH")));
    QCOMPARE(cot(QStringLiteral("TEN"), khid).toString(), QStringLiteral("Khách của người khác"));
    QCOMPARE(cot(QStringLiteral("TEN"), moi).toString(), QStringLiteral("Công ty Logistics Tân Cảng"));
    QCOMPARE(demNhuCau(moi), 1);
    QCOMPARE(demNhuCau(khid), 0);
}

// "<" on a stored need asks, then deletes the row of that need's own body type, even where
// another body type has the same name; a need not saved yet just leaves the grid.
void tst_khachhang::xoaNhuCauDaLuu()
{
    taoKhachHang(QStringLiteral("XN-1"), QStringLiteral("Chị Nguyễn Thị Mai"));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHU_CAU_KHACH_HANG (LOAITHUNGID, KHID, MODELXEID) VALUES "
                                "(7, 'XN-1', 'QL190'), (3, 'XN-1', 'QL190')")));
    kd_ThemKhachHang d(QStringLiteral("XN-1"));
    d.show();
    auto *tv = tim<QTreeView>(&d, QStringLiteral("treeViewNhuCauThung"));
    QCOMPARE(tv->model()->rowCount(), 2);
    themNhuCau(&d, QStringLiteral("QL350"), QString());
    QCOMPARE(tv->model()->rowCount(), 3);
    // The unsaved need was appended after the two stored ones, so it is row 2. No responder exists
    // yet, since removing it is expected to ask nothing.
    tv->setCurrentIndex(tv->model()->index(2, 0));
    QVERIFY(bam(&d, QStringLiteral("pushButtonXoa")));
    QCOMPARE(tv->model()->rowCount(), 2);

    // Fetches the database key of the row with body type 7. Both stored needs read "QL190 Thùng
    // kín" on screen, so the visible text cannot say which grid row is which.
    const int dong = giaTri(QStringLiteral("SELECT NHUCAUID FROM NHU_CAU_KHACH_HANG WHERE KHID = 'XN-1' "
                                           "AND LOAITHUNGID = 7")).toInt();
    int r7 = -1;
    // Column 5 of the grid model carries NHUCAUID. Searching for it avoids assuming the order in
    // which the stored needs were loaded; r7 stays -1 if the key is not there, and the check after
    // the loop stops the test before a wrong row is selected.
    for (int i = 0; i < tv->model()->rowCount(); ++i)
        if (tv->model()->index(i, 5).data().toInt() == dong)
            r7 = i;
    QVERIFY(r7 >= 0);
    tv->setCurrentIndex(tv->model()->index(r7, 0));
    DialogResponder r;
    // The answer is set before the click, because the click is what brings up the question. Once
    // confirmed, the row is gone from the table and the grid at once, without pressing OK; type 3
    // is the one that must remain.
    r.thenPressText(QStringLiteral("Chắc"));
    QVERIFY(bam(&d, QStringLiteral("pushButtonXoa")));
    QVERIFY(r.waitFor(1));
    QVERIFY2(r.last().text.contains(QStringLiteral("<b> QL190 Thùng kín</b>")), qPrintable(r.last().text));
    QCOMPARE(demNhuCau(QStringLiteral("XN-1")), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT LOAITHUNGID FROM NHU_CAU_KHACH_HANG WHERE KHID = 'XN-1'")).toInt(), 3);
    QCOMPARE(tv->model()->rowCount(), 1);
}

// A customer that could not be loaded is never saved over, by either dialog.
void tst_khachhang::taiLoiKhongChoLuu()
{
    // The code is not stored, so the load fails. The field stays empty and OK is disabled, which
    // leaves no way to write the blank form as a customer.
    kd_ThemKhachHang d(QStringLiteral("KH-MAT"));
    d.show();
    QVERIFY(tim<QLineEdit>(&d, QStringLiteral("lineEditKHID"))->text().isEmpty());
    auto *ok = tim<QDialogButtonBox>(&d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    QVERIFY(!ok->isEnabled());

    DV_ThemKhachHang dv(QStringLiteral("KH-MAT"));
    dv.show();
    auto *nut = tim<QPushButton>(&dv, QStringLiteral("pushButton_Update"));
    // The caption "Update" belongs to this state only: a new customer gives "Thêm mới", and after
    // a save the button reads "Cập nhật". Here the button is disabled as well, while the province
    // box still shows entry 58, the same default as in a new form.
    QCOMPARE(nut->text(), QStringLiteral("Update"));
    QVERIFY(!nut->isEnabled());
    QCOMPARE(tim<QComboBox>(&dv, QStringLiteral("comboBoxTP"))->currentIndex(), 58);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM KHACH_HANG WHERE KHID = ''")).toInt(), 0);
}

// "Thêm mới" then "Cập nhật" keeps one row, whose detailed address is composed; closing after
// a save ends Accepted.
void tst_khachhang::dvThemMoiRoiCapNhat()
{
    DV_ThemKhachHang d{QString()};
    d.show();
    const QString khid = tim<QLineEdit>(&d, QStringLiteral("lineEditKHID"))->text();
    auto *nut = tim<QPushButton>(&d, QStringLiteral("pushButton_Update"));
    QCOMPARE(nut->text(), QStringLiteral("Thêm mới"));
    // The province is chosen first because the district list follows it: Cầu Giấy, picked further
    // down, is stored under Hà Nội and not under the default Cần Thơ.
    chonText(&d, QStringLiteral("comboBoxTP"), QStringLiteral("Hà Nội"));
    QVERIFY(datText(&d, QStringLiteral("lineEditTenKh"), QStringLiteral("Anh Đỗ Minh Quân")));
    QVERIFY(datText(&d, QStringLiteral("lineEditDiachi"), QStringLiteral("Số 7 ngõ 12 Duy Tân")));
    QVERIFY(datText(&d, QStringLiteral("lineEditMst"), QStringLiteral("0101234567")));
    QVERIFY(datText(&d, QStringLiteral("lineEditEmail"), QStringLiteral("quan.dm@gmail.com")));

    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButton_Update")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Thông báo"));
    QCOMPARE(r.last().text, QStringLiteral("Đã lưu khách hàng Anh Đỗ Minh Quân"));
    // The dialog stays open after the first save and turns into an editor of the row it has just
    // created. The second press must therefore update: a repeated insert would show up in the
    // count by name below, and that name has to stay unique in these tests.
    QCOMPARE(nut->text(), QStringLiteral("Cập nhật"));
    QCOMPARE(cot(QStringLiteral("DIA_CHI_CHI_TIET"), khid).toString(), QStringLiteral("Số 7 ngõ 12 Duy Tân, Hà Nội"));
    QCOMPARE(cot(QStringLiteral("USERNAME"), khid).toString(), QStringLiteral("nv.kd"));

    // No district was chosen at the first save, so the detailed address went from street straight
    // to province. Choosing one now must rebuild the text as "Số 7 ngõ 12 Duy Tân, Cầu Giấy, Hà
    // Nội", while MST from the first save stays.
    chonText(&d, QStringLiteral("comboBoxQH"), QStringLiteral("Cầu Giấy"));
    QVERIFY(datText(&d, QStringLiteral("lineEditFax"), QStringLiteral("024 3791 0000")));
    QVERIFY(bam(&d, QStringLiteral("pushButton_Update")));
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().text, QStringLiteral("Đã cập nhật thông tin khách hàng Anh Đỗ Minh Quân"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM KHACH_HANG WHERE TEN = 'Anh Đỗ Minh Quân'")).toInt(), 1);
    QCOMPARE(cot(QStringLiteral("DIA_CHI_CHI_TIET"), khid).toString(),
             QStringLiteral("Số 7 ngõ 12 Duy Tân, Cầu Giấy, Hà Nội"));
    QCOMPARE(cot(QStringLiteral("FAX"), khid).toString(), QStringLiteral("024 3791 0000"));
    QCOMPARE(cot(QStringLiteral("MST"), khid).toString(), QStringLiteral("0101234567"));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    QCOMPARE(d.result(), int(QDialog::Accepted));

    // Without a save, closing stays Rejected.
    DV_ThemKhachHang bo{QString()};
    bo.show();
    QVERIFY(bam(&bo, QStringLiteral("pushButton")));
    QCOMPARE(bo.result(), int(QDialog::Rejected));
}

// A new contact "TX…" sets the latest-contact date to its own date, even an earlier one;
// editing changes only the content.
void tst_khachhang::tiepXucDoiNgayGanNhat()
{
    taoKhachHang(QStringLiteral("TX-KH"), QStringLiteral("Công ty TNHH Thực phẩm Sài Gòn Xanh"));
    // The stored date, 20 June 2025, is later than the contact entered below, 2 May 2025. A rule
    // that kept the newer of the two dates would leave June and fail. MST is filled to show that
    // only the date of the customer row changes.
    QVERIFY(chay(QStringLiteral("UPDATE KHACH_HANG SET NGAY_TIEP_XUC_GAN_NHAT = '2025-06-20', MST = '0309999999' "
                                "WHERE KHID = 'TX-KH'")));
    kd_themNoiDungTiepXuc d(QStringLiteral("TX-KH"), QString());
    d.show();
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditNhanVienTX"))->text(), QStringLiteral("Trần Thị Bích"));
    QCOMPARE(tim<QDateEdit>(&d, QStringLiteral("dateEdit"))->date(), QDate::currentDate());
    tim<QTextEdit>(&d, QStringLiteral("textEditNoiDung"))->setPlainText(QStringLiteral("Hỏi giá 2 xe QL350 thùng kín"));
    tim<QDateEdit>(&d, QStringLiteral("dateEdit"))->setDate(QDate(2025, 5, 2));
    QVERIFY(bam(&d, QStringLiteral("pushButtonThem")));
    QCOMPARE(d.result(), int(QDialog::Accepted));

    // A QSqlQuery built from a statement runs it at once on the default connection, but it stands
    // before the first row, so next() has to succeed before value() can be read.
    QSqlQuery q(QStringLiteral("SELECT TIEPXUCID, NOI_DUNG, NGAY_TIEP_XUC, USERNAME, TEN_NGUOI_TIEP_XUC, BAOGIAID "
                               "FROM NOI_DUNG_TIEP_XUC WHERE KHID = 'TX-KH'"));
    QVERIFY(q.next());
    const QString ma = q.value(0).toString();
    QVERIFY2(ma.startsWith(QStringLiteral("TX")) && ma.size() == 8, qPrintable(ma));
    QCOMPARE(q.value(1).toString(), QStringLiteral("Hỏi giá 2 xe QL350 thùng kín"));
    QCOMPARE(q.value(2).toDate(), QDate(2025, 5, 2));
    QCOMPARE(q.value(3).toString(), QStringLiteral("nv.kd"));
    QCOMPARE(q.value(4).toString(), QStringLiteral("Trần Thị Bích"));
    QVERIFY(q.value(5).isNull());
    QCOMPARE(cot(QStringLiteral("NGAY_TIEP_XUC_GAN_NHAT"), QStringLiteral("TX-KH")).toDate(), QDate(2025, 5, 2));
    QCOMPARE(cot(QStringLiteral("MST"), QStringLiteral("TX-KH")).toString(), QStringLiteral("0309999999"));

    kd_themNoiDungTiepXuc sua(QStringLiteral("TX-KH"), ma);
    sua.show();
    QCOMPARE(tim<QPushButton>(&sua, QStringLiteral("pushButtonThem"))->text(), QStringLiteral("Cập nhật"));
    // With a contact code given, the dialog edits that record. Its date is locked, which is why
    // the stored date must still be 2 May after the content has changed.
    QVERIFY(!tim<QDateEdit>(&sua, QStringLiteral("dateEdit"))->isEnabled());
    tim<QTextEdit>(&sua, QStringLiteral("textEditNoiDung"))->setPlainText(QStringLiteral("Đã gửi báo giá qua email"));
    QVERIFY(bam(&sua, QStringLiteral("pushButtonThem")));
    QCOMPARE(sua.result(), int(QDialog::Accepted));
    QCOMPARE(giaTri(QStringLiteral("SELECT NOI_DUNG FROM NOI_DUNG_TIEP_XUC WHERE TIEPXUCID = ?"), {ma}).toString(),
             QStringLiteral("Đã gửi báo giá qua email"));
    QCOMPARE(giaTri(QStringLiteral("SELECT NGAY_TIEP_XUC FROM NOI_DUNG_TIEP_XUC WHERE TIEPXUCID = ?"), {ma}).toDate(),
             QDate(2025, 5, 2));

    // A contact record that is not stored: the warning, and "Cập nhật" writes nothing.
    DialogResponder r;
    kd_themNoiDungTiepXuc mat(QStringLiteral("TX-KH"), QStringLiteral("TX999999"));
    QVERIFY(r.waitFor(1));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Lỗi load thông tin")));
    mat.show();
    QVERIFY(bam(&mat, QStringLiteral("pushButtonThem")));
    QVERIFY(r.waitFor(2));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Lỗi cập nhật ")));
    QVERIFY(mat.result() != QDialog::Accepted);
}

// Each row names a dialog kind and two pairs of input field and matching column. A and B are
// different columns on purpose, so the second save is refused because the customer changed at all
// and not because both users edited the same field. Plain literals work here because Qt Test turns
// them into QString for columns declared as QString.
void tst_khachhang::haiNguoiSua_data()
{
    QTest::addColumn<bool>("kinhDoanh");
    QTest::addColumn<QString>("oA");
    QTest::addColumn<QString>("cotA");
    QTest::addColumn<QString>("oB");
    QTest::addColumn<QString>("cotB");
    QTest::newRow("kinh doanh") << true << "lineEditDienThoai" << "DIEN_THOAI" << "lineEditTenKh" << "TEN";
    QTest::newRow("dich vu") << false << "lineEditFax" << "FAX" << "lineEditMst" << "MST";
}

// Two dialogs on one customer: the first saves; the second is refused with the message, keeps
// its input and stores nothing; opened again it saves. A contact in between refuses no one.
void tst_khachhang::haiNguoiSua()
{
    QFETCH(bool, kinhDoanh);
    QFETCH(QString, oA);
    QFETCH(QString, cotA);
    QFETCH(QString, oB);
    QFETCH(QString, cotB);
    const QString khid = kinhDoanh ? QStringLiteral("HAI-KD") : QStringLiteral("HAI-DV");
    taoKhachHang(khid, QStringLiteral("Công ty TNHH Vận tải Phú Thành"));
    QVERIFY(chay(QStringLiteral("UPDATE KHACH_HANG SET DIEN_THOAI = '0283 111', FAX = '0283 222', MST = '0312' "
                                "WHERE KHID = ?"),
                 {khid}));
    // Builds a fresh dialog of the kind under test on the same customer. The caller owns the
    // returned pointer and puts it into a unique_ptr. The return type is spelled out because the
    // two branches return different classes.
    const auto mo = [&]() -> QDialog * {
        if (kinhDoanh)
            return new kd_ThemKhachHang(khid);
        return new DV_ThemKhachHang(khid);
    };
    // The texts of the boxes the save showed.
    const auto luu = [&](QDialog *d) {
        DialogResponder r;
        if (kinhDoanh)
            bamOk(d);
        else
            bam(d, QStringLiteral("pushButton_Update"));
        // A fixed waitFor count would not fit: on success one dialog kind shows a box and the
        // other shows none. The list of boxes is read only after this wait, so that a late one is
        // not missed.
        choXuLyXongHoacHong(&r);
        QStringList ds;
        for (const DialogResponder::Seen &x : qAsConst(r.seen))
            ds << x.text;
        return ds.join(QLatin1Char('\n'));
    };
    const QString cuA = cot(cotA, khid).toString();
    const QString cuB = cot(cotB, khid).toString();
    // Both dialogs are built before anything is saved, so both start from the same state of the
    // row. The contact date is then changed behind them; it must not count as an edit, or the
    // first save would already be refused.
    std::unique_ptr<QDialog> a(mo());
    std::unique_ptr<QDialog> b(mo());
    a->show();
    b->show();
    KhachHang tiepXuc;
    QVERIFY(tiepXuc.ghiNgayTiepXuc(khid, QDate(2025, 7, 1)));

    QVERIFY(datText(a.get(), oA, QStringLiteral("Thứ nhất")));
    const QString daLuu = luu(a.get());
    QVERIFY2(!daLuu.contains(KhachHang::CHU_NGUOI_KHAC_SUA), qPrintable(daLuu));
    QCOMPARE(cot(cotA, khid).toString(), QStringLiteral("Thứ nhất"));

    QVERIFY(datText(b.get(), oB, QStringLiteral("Thứ hai")));
    // Compares the whole joined text, so the refusal must be the only box shown. The first save is
    // tested with contains() instead, because its success message differs between the dialogs.
    QCOMPARE(luu(b.get()), KhachHang::CHU_NGUOI_KHAC_SUA);
    QVERIFY(b->isVisible());
    QVERIFY(b->result() != QDialog::Accepted);
    QCOMPARE(tim<QLineEdit>(b.get(), oB)->text(), QStringLiteral("Thứ hai"));
    QCOMPARE(cot(cotA, khid).toString(), QStringLiteral("Thứ nhất"));
    QCOMPARE(cot(cotB, khid).toString(), cuB);
    // Makes sure that the first save really changed something: had the column held this text from
    // the start, the checks on it would prove nothing.
    QVERIFY(cuA != QStringLiteral("Thứ nhất"));
    // The date written between opening and saving must survive, so a save may not put back the
    // contact date that the dialog loaded earlier.
    QCOMPARE(cot(QStringLiteral("NGAY_TIEP_XUC_GAN_NHAT"), khid).toDate(), QDate(2025, 7, 1));

    // The replacement is built before reset() deletes the refused dialog. It loads the row as it
    // is now, including the first user's change, and that is what lets the same input go through
    // this time.
    b.reset(mo());
    b->show();
    QCOMPARE(tim<QLineEdit>(b.get(), oA)->text(), QStringLiteral("Thứ nhất"));
    QVERIFY(datText(b.get(), oB, QStringLiteral("Thứ hai")));
    QVERIFY(!luu(b.get()).contains(KhachHang::CHU_NGUOI_KHAC_SUA));
    QCOMPARE(cot(cotB, khid).toString(), QStringLiteral("Thứ hai"));
    QCOMPARE(cot(cotA, khid).toString(), QStringLiteral("Thứ nhất"));
}

// Shares the table of haiNguoiSua; a column added there reaches this test too. The test fetches
// only the dialog kind and the second field, and the other columns may stay unread.
void tst_khachhang::khachDaXoa_data() { haiNguoiSua_data(); }

// A customer deleted while a dialog edits it: the save says it was deleted (not edited),
// stores nothing and keeps the input.
void tst_khachhang::khachDaXoa()
{
    QFETCH(bool, kinhDoanh);
    QFETCH(QString, oB);
    const QString khid = kinhDoanh ? QStringLiteral("XOA-KD") : QStringLiteral("XOA-DV");
    taoKhachHang(khid, QStringLiteral("Công ty TNHH Vận tải Phú Thành"));
    // The casts give both branches of ?: one type, as pointers to two different dialog classes
    // have no common type that the compiler would choose by itself.
    std::unique_ptr<QDialog> d(kinhDoanh ? static_cast<QDialog *>(new kd_ThemKhachHang(khid))
                                         : static_cast<QDialog *>(new DV_ThemKhachHang(khid)));
    d->show();
    // Deletes the row after the dialog has loaded it. An update now matches no row, the same sign
    // that a concurrent edit can give, so the save has to find out whether the customer still
    // exists to choose the right message.
    QVERIFY(chay(QStringLiteral("DELETE FROM KHACH_HANG WHERE KHID = ?"), {khid}));
    QVERIFY(datText(d.get(), oB, QStringLiteral("Thứ hai")));
    DialogResponder r;
    if (kinhDoanh)
        bamOk(d.get());
    else
        QVERIFY(bam(d.get(), QStringLiteral("pushButton_Update")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, KhachHang::CHU_NGUOI_KHAC_XOA);
    QVERIFY(d->isVisible());
    QCOMPARE(tim<QLineEdit>(d.get(), oB)->text(), QStringLiteral("Thứ hai"));
    // The refused save must not bring the customer back by inserting it again.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM KHACH_HANG WHERE KHID = ?"), {khid}).toInt(), 0);
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file,
// and it has to come after the class so that the generated code sees the full definition.
QELVO_TEST_MAIN(tst_khachhang)
#include "tst_khachhang.moc"
