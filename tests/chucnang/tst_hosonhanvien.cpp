// The employee file, the detail editors and the social-insurance book dialogs.
#include "testsupport.h"

#include "baohiem.h"
#include "common.h"
#include "constants.h"
#include "dialogcapsobhxh.h"
#include "dialogcmnd.h"
#include "dialoghocvan.h"
#include "dialoghokhau.h"
#include "dialoghopdong.h"
#include "dialognhanvien.h"
#include "dialogthenganhang.h"
#include "dialogtraso.h"
#include "formnghiluu.h"
#include "formnhanvien.h"
#include "nhanvien.h"
#include "qdateeditex.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

using namespace TestSupport;

namespace {

// One family member as stored in GIA_DINH: a JSON array of objects. hoSo_napVaLuu relies on how
// the file's family table spreads the keys, with QH in column 0, NgaySinh in column 1 and SDT in
// column 4, so changing a value here means changing those comparisons.
const QString kGiaDinh = QStringLiteral(R"([{"QH":"Vợ","NgaySinh":"1990-01-02","Ten":"A","Nghe":"GV","SDT":"09"}])");

// Inserts a male employee living in province T000001, district Q002, with the family above. The
// defaults give area 1 and a NULL contract, which puts the employee in the list without a
// contract. A null QVariant for khuVuc overrides the 1 and stores NULL.
bool themNhanVien(const QString &id, const QString &ten, const QVariant &khuVuc = 1, const QVariant &hopDong = QVariant(QVariant::String))
{
    // The values are bound, not pasted into the text, which is what lets hoSo_maCoNhayDon pass a
    // code and a name containing a single quote. The five placeholders take id, name, area, family
    // and contract in that order.
    return chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, GIOI_TINH, CUMKHUVUCID, NCKS_TP, NCKS_QH, "
                               "GIA_DINH, ID_HOP_DONG_HT, DIA_CHI_LD) VALUES (?, ?, 'Nam', ?, 'T000001', 'Q002', ?, ?, "
                               "'12 Lê Lợi')"),
                {id, ten, khuVuc, kGiaDinh, hopDong});
}

// Looks a child up by type and object name. Nearly all callers dereference the result at once, so
// the name has to exist under root with that type. It is read as Latin-1, so keep names plain
// ASCII.
template <class T>
T *w(QObject *root, const char *ten)
{
    return tim<T>(root, QLatin1String(ten));
}

// The employee list with every department shown and the employee's row right-clicked in the
// list without a contract, which has the focus. Null when that cannot be set up.
QTableView *moDanhSach(FormNhanVien &f, const QString &ma)
{
    f.show();
    // Keyboard focus needs an active window.
    QApplication::setActiveWindow(&f);
    if (!QTest::qWaitForWindowActive(&f))
        return nullptr;
    // This ticks the box on a new form. A later click toggles it back, so a test that wants the
    // same list again has to click twice, as capSo does.
    w<QCheckBox>(&f, "checkBoxtatca")->click();
    auto *bang = w<QTableView>(&f, "tableViewChuaHD");
    bang->setFocus();
    // Column 1 of the list holds the employee code. With no matching row the loop ends without a
    // right click, and the check below turns that into a null result.
    for (int r = 0; r < bang->model()->rowCount(); ++r)
        if (bang->model()->index(r, 1).data().toString() == ma)
            bamPhaiDauDong(bang, r);
    // The menu actions the tests trigger next work on the employee chosen here. Checking both
    // focus and code first keeps a test from editing somebody else and failing much later with a
    // misleading message.
    if (!bang->hasFocus() || f.maNhanVienChon() != ma)
        return nullptr;
    return bang;
}

// click() runs the connected slots before it returns, so callers can look at the dialog and the
// database on the next line. A dialog that has to show a warning therefore needs its
// DialogResponder created beforehand.
void bamOk(QWidget *d)
{
    w<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Reads one value of one employee. A column name cannot be bound, so cot goes in through arg()
// while id is bound. cot may also be an expression such as DATE_FORMAT(NGAY_CAP, '%Y-%c-%e'): with
// a single arg() call the percent signs it brings along are not scanned again.
QVariant cotNhanVien(const QString &cot, const QString &id)
{
    // cot is a constant of the test.
    return giaTri(QStringLiteral("SELECT %1 FROM NHAN_VIEN WHERE NHANVIENID = ?").arg(cot), {id});
}

// A trigger that refuses every change of NHAN_VIEN while it exists.
struct TuChoiCapNhat
{
    TuChoiCapNhat()
    {
        // SIGNAL makes the UPDATE fail with the text 'tu choi', which hoSo_ctrlS then looks for in
        // the warning. Inserts and deletes still pass. A row trigger fires per affected row, so an
        // UPDATE that matches nobody is not refused by it.
        ok = chay(QStringLiteral("CREATE TRIGGER TR_TU_CHOI BEFORE UPDATE ON NHAN_VIEN FOR EACH ROW "
                                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'tu choi'"));
    }
    // Dropping in the destructor covers a QVERIFY that leaves the test early; otherwise the
    // trigger would stay in the database and make later tests fail. IF EXISTS covers a CREATE that
    // failed.
    ~TuChoiCapNhat() { chay(QStringLiteral("DROP TRIGGER IF EXISTS TR_TU_CHOI")); }
    // A failed QVERIFY in the constructor would leave just the constructor, not the test. The
    // result is kept here instead and each user of the struct verifies it before relying on the
    // refusal.
    bool ok = false;
};

} // namespace

// Tests of the employee file and its editors against a real database. Qt Test runs the slots in
// the order declared: initTestCase once for the areas, districts and the signed-in user, then init
// before each test and each data row to empty the employee tables. The usual path is to insert a
// row, open a dialog on it, type and press a button, then read the column back with cotNhanVien.
// Login, areas and districts are shared, so a test that changes one of them must put it back.
class tst_hosonhanvien : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void hoSo_napVaLuu();
    void hoSo_thieuKhuVuc();
    void hoSo_ctrlS();
    void hoSo_ngayKhongCo_data();
    void hoSo_ngayKhongCo();
    void hoSo_hopDong();
    void hoSo_maCoNhayDon();
    void hoSo_haiNguoiSua();
    void moHoSo();
    void moHoSo_khongQuyen();
    void cmnd();
    void hocVan_data();
    void hocVan();
    void hocVanHoKhau_ma();
    void theNganHang();
    void capSo();
    void traSo();
};

void tst_hosonhanvien::initTestCase()
{
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO CUM_KHU_VUC (CUMKHUVUCID, TEN_GIAM_DOC, TEN_CHUC_VU, DIA_CHI_CONG_TY) VALUES "
        "(1, 'Giám đốc', 'Giám đốc', 'Biên Hòa'), (2, 'Giám đốc', 'Giám đốc', 'Thủ Dầu Một')")));
    // Two districts under T000001 and one under T000002, so the district box must go from 2
    // entries to 1 when hoSo_napVaLuu changes the province. The provinces themselves are not
    // inserted here and have to exist already.
    QVERIFY(chay(QStringLiteral("INSERT INTO district (districtid, provinceid, name) VALUES "
                                "('Q001', 'T000001', 'Ba Đình'), ('Q002', 'T000001', 'Hoàn Kiếm'), "
                                "('Q101', 'T000002', 'Hà Giang')")));
    Common::thamSo.phanTramBhCongTy = 21.5f;
    Common::thamSo.phanTramBhNguoiLaoDong = 10.5f;
    // These are the rights the tests run with. moHoSo_khongQuyen signs in as another user and then
    // repeats this list to restore it, so a right added here has to be added there too.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("hs"), {QUYEN_XEM_CHI_TIET_NV, QUYEN_CAP_SO, QUYEN_TRA_SO,
                                                    QUYEN_THAY_DOI_TKNH, QUYEN_TIM_VA_XEM}));
}

void tst_hosonhanvien::init()
{
    // Runs before each data row as well, so codes can be reused: hocVan inserts NV000030 seven
    // times and NV000020 serves two tests. It also lets tests expect exact row counts. Areas and
    // districts stay.
    QVERIFY(chay(QStringLiteral("DELETE FROM CAC_QUYET_DINH")));
    QVERIFY(chay(QStringLiteral("DELETE FROM NGHI_VIEC")));
    QVERIFY(chay(QStringLiteral("DELETE FROM HOP_DONG")));
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
}

void tst_hosonhanvien::hoSo_napVaLuu()
{
    // Area 2 instead of the default 1, so the area box must really follow the stored value; a box
    // left on its first entry would fail the comparison below.
    QVERIFY(themNhanVien("NV000001", "Nguyễn Văn An", 2));
    DialogNhanVien d(QStringLiteral("NV000001"));
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Thông tin chi tiết: NV000001"));
    QCOMPARE(w<QComboBox>(&d, "comboBoxDiaChiNVTP")->currentText(), QStringLiteral("Hà Nội"));
    auto *qh = w<QComboBox>(&d, "comboBoxDiaChiNVQH");
    // The box lists the districts of the stored province, not all three that were inserted. Q002
    // is the second of the two inserted for it, so the next check also catches a box that was
    // filled but not positioned.
    QCOMPARE(qh->count(), 2);
    QCOMPARE(qh->currentData().toString(), QStringLiteral("Q002"));
    QCOMPARE(qh->currentText(), QStringLiteral("Hoàn Kiếm"));
    QCOMPARE(w<QComboBox>(&d, "comboBoxKhuVuc")->currentText(), QStringLiteral("Thủ Dầu Một"));
    QVERIFY(w<QCheckBox>(&d, "checkBoxGioiTinh")->isChecked());
    // The entry fields for a new family member stay hidden until toolButton_2 is pressed further
    // down.
    QVERIFY(w<QWidget>(&d, "groupBoxGd")->isHidden());
    // No stored issue date: the edit shows "Null".
    QVERIFY(!w<QDateEditEx>(&d, "dateEditCMNDNgayCap")->nullDate().isValid());

    QCOMPARE(d.giaDinhModel()->rowCount(), 1);
    QCOMPARE(d.giaDinhModel()->index(0, 0).data().toString(), QStringLiteral("Vợ"));
    QCOMPARE(d.giaDinhModel()->index(0, 1).data().toString(), QStringLiteral("1990-01-02"));
    QCOMPARE(d.giaDinhModel()->index(0, 4).data().toString(), QStringLiteral("09"));

    // Another province refills the districts; the family gets a second member.
    w<QComboBox>(&d, "comboBoxDiaChiNVTP")->setCurrentIndex(1);
    QCOMPARE(qh->count(), 1);
    QCOMPARE(qh->currentData().toString(), QStringLiteral("Q101"));
    QVERIFY(bam(&d, "toolButton_2"));
    QVERIFY(w<QWidget>(&d, "groupBoxGd")->isVisible());
    QVERIFY(datText(&d, "lineEditQuanHe", QStringLiteral("Con")));
    w<QDateEdit>(&d, "dateEditQHNgaySinh")->setDate(QDate(2015, 6, 7));
    QVERIFY(datText(&d, "lineEditQHTen", QStringLiteral("Bé")));
    QVERIFY(bam(&d, "pushButtonThemQuanhe"));
    w<QCheckBox>(&d, "checkBoxGioiTinh")->setChecked(false);
    // A number of dependants that is no number is refused, naming the box; nothing is saved.
    QVERIFY(datText(&d, "lineEditSoNguoiGiamTru", QStringLiteral("x")));
    {
        // The responder exists before the click because a message box may run its own event loop
        // inside it. The block ends its life before the good save, which is expected to go through
        // without any message.
        DialogResponder r;
        QVERIFY(bam(&d, "pushButtonTaoHS"));
        QVERIFY(r.waitFor(1));
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Số người giảm trừ gia cảnh \"x\"")), qPrintable(r.last().text));
        QVERIFY(d.isVisible());
    }
    // An empty box is accepted where "x" was not, and is stored as 0, as the check near the end
    // shows.
    QVERIFY(datText(&d, "lineEditSoNguoiGiamTru", QString()));
    QVERIFY(bam(&d, "pushButtonTaoHS"));
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));

    // The stored JSON is parsed, so key order and spacing do not matter. The member already there
    // must stay first, the new one follows it, and its date must be written as year-month-day like
    // the stored one.
    const QJsonArray gd = QJsonDocument::fromJson(cotNhanVien("GIA_DINH", "NV000001").toString().toUtf8()).array();
    QCOMPARE(gd.size(), 2);
    QCOMPARE(gd.at(0).toObject().value("QH").toString(), QStringLiteral("Vợ"));
    QCOMPARE(gd.at(1).toObject().value("NgaySinh").toString(), QStringLiteral("2015-06-07"));
    QCOMPARE(gd.at(1).toObject().value("Ten").toString(), QStringLiteral("Bé"));
    QCOMPARE(cotNhanVien("NCKS_TP", "NV000001").toString(), QStringLiteral("T000002"));
    QCOMPARE(cotNhanVien("NCKS_QH", "NV000001").toString(), QStringLiteral("Q101"));
    // Clearing the check box stores the word Nu; the employee was inserted as Nam, so this also
    // shows that the sex is written at all.
    QCOMPARE(cotNhanVien("GIOI_TINH", "NV000001").toString(), QStringLiteral("Nu"));
    QCOMPARE(cotNhanVien("CUMKHUVUCID", "NV000001").toInt(), 2);
    QCOMPARE(cotNhanVien("SO_NGUOI_GIAM_TRU", "NV000001").toInt(), 0);
    // The issue date was not touched. It has to stay NULL; a save that wrote the date the edit
    // holds internally would invent one.
    QVERIFY(cotNhanVien("NGAY_CAP", "NV000001").isNull());
}

void tst_hosonhanvien::hoSo_thieuKhuVuc()
{
    // The null variant replaces the default area 1, giving an employee with no area.
    QVERIFY(themNhanVien("NV000002", "Trần Bình", QVariant(QVariant::Int)));
    DialogNhanVien d(QStringLiteral("NV000002"));
    d.show();
    // Index -1 means nothing is chosen. If the box fell back to its first entry, the employee
    // would be moved to that area on saving without anyone having picked it.
    QCOMPARE(w<QComboBox>(&d, "comboBoxKhuVuc")->currentIndex(), -1);
    QVERIFY(datText(&d, "lineEditHoTen", QStringLiteral("Đổi tên")));
    DialogResponder r;
    QVERIFY(bam(&d, "pushButtonTaoHS"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Thiếu thông tin"));
    QCOMPARE(r.last().text, QStringLiteral("Bạn hãy chọn cụm(khu vực)  mà nhân viên này trực thuộc"));
    QVERIFY(d.isVisible());
    // The new name must not be stored on its own: a missing area stops the whole save, not just
    // the area column.
    QCOMPARE(cotNhanVien("HO_VA_TEN", "NV000002").toString(), QStringLiteral("Trần Bình"));

    // Once an area is chosen it stores.
    w<QComboBox>(&d, "comboBoxKhuVuc")->setCurrentIndex(0);
    QVERIFY(bam(&d, "pushButtonTaoHS"));
    QVERIFY(!d.isVisible());
    QCOMPARE(cotNhanVien("HO_VA_TEN", "NV000002").toString(), QStringLiteral("Đổi tên"));
    QCOMPARE(cotNhanVien("CUMKHUVUCID", "NV000002").toInt(), 1);
}

void tst_hosonhanvien::hoSo_ctrlS()
{
    QVERIFY(themNhanVien("NV000003", "Lê Cường"));
    DialogNhanVien d(QStringLiteral("NV000003"));
    d.show();
    // Counts what listeners of the dialog are told. Ctrl+S announces finished(0) on a successful
    // store while the dialog stays open, unlike a normal close, so visibility and signal are
    // checked separately throughout this test.
    QSignalSpy xong(&d, &QDialog::finished);
    auto *ten = w<QLineEdit>(&d, "lineEditHoTen");
    QVERIFY(datText(&d, "lineEditHoTen", QStringLiteral("Lê Văn Cường")));
    w<QDateEditEx>(&d, "dateEditCMNDNgayCap")->setDate(QDate(2018, 3, 5));
    QTest::keyClick(ten, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(xong.size(), 1);
    QCOMPARE(xong.at(0).at(0).toInt(), 0);
    QVERIFY(d.isVisible());
    QCOMPARE(cotNhanVien("HO_VA_TEN", "NV000003").toString(), QStringLiteral("Lê Văn Cường"));
    // %c and %e give month and day without a leading zero, so 5 March 2018 reads 2018-3-5.
    QCOMPARE(cotNhanVien("DATE_FORMAT(NGAY_CAP, '%Y-%c-%e')", "NV000003").toString(), QStringLiteral("2018-3-5"));

    // Pressed again it stores again; Escape and Enter do nothing.
    QVERIFY(datText(&d, "lineEditHoTen", QStringLiteral("Lê C")));
    QTest::keyClick(ten, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(xong.size(), 2);
    QCOMPARE(cotNhanVien("HO_VA_TEN", "NV000003").toString(), QStringLiteral("Lê C"));
    // In a plain QDialog Escape rejects and Enter presses the default button. Either one would
    // close the file and add a third finished, so both the visibility and the count of 2 are
    // checked afterwards.
    QTest::keyClick(ten, Qt::Key_Escape);
    QTest::keyClick(ten, Qt::Key_Return);
    QVERIFY(d.isVisible());
    QCOMPARE(xong.size(), 2);

    // A failed store says so and keeps the input.
    TuChoiCapNhat tc;
    QVERIFY(tc.ok);
    DialogResponder r;
    QVERIFY(datText(&d, "lineEditHoTen", QStringLiteral("Không lưu")));
    QTest::keyClick(ten, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(r.waitFor(1));
    // The Part's text first, then why.
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Khong the tiep tuc, xin hay thu lai!\n")), qPrintable(r.last().text));
    QVERIFY2(r.last().text.contains(QStringLiteral("tu choi")), qPrintable(r.last().text));
    // Still 2: a failed store must not announce finished, or listeners would reload as if
    // something had been saved.
    QCOMPARE(xong.size(), 2);
    QVERIFY(d.isVisible());
    QCOMPARE(ten->text(), QStringLiteral("Không lưu"));
}

void tst_hosonhanvien::hoSo_ngayKhongCo_data()
{
    QTest::addColumn<QString>("ngaySinh");
    QTest::addColumn<QString>("ngayGiaDinh");
    QTest::addColumn<bool>("ctrlS");
    // Each row has one impossible date and one good one, so the warning can be tied to the field
    // at fault. The birth date is typed as day/month/year, while family dates are year-month-day.
    QTest::newRow("birth date, Cập nhật") << "31/02/1992" << "1990-01-02" << false;
    QTest::newRow("birth date, Ctrl+S") << "31/02/1992" << "1990-01-02" << true;
    QTest::newRow("family member") << "06/05/1991" << "1990-02-30" << false;
}

// A day that does not exist is refused with a warning; the file stays open and nothing is stored.
void tst_hosonhanvien::hoSo_ngayKhongCo()
{
    QFETCH(QString, ngaySinh);
    QFETCH(QString, ngayGiaDinh);
    QFETCH(bool, ctrlS);
    QVERIFY(themNhanVien("NV000009", "Phạm Ngày"));
    // The typed name and this known birth date together show that a refusal stores neither the bad
    // field nor the good ones next to it.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET NGAY_SINH = '1991-05-06' WHERE NHANVIENID = 'NV000009'")));
    DialogNhanVien d(QStringLiteral("NV000009"));
    d.show();
    QSignalSpy xong(&d, &QDialog::finished);
    QVERIFY(datText(&d, "lineEditHoTen", QStringLiteral("Tên mới")));
    QVERIFY(datText(&d, "lineEditNgaySinh", ngaySinh));
    // Written straight into the model, because a QDateEdit cannot hold 30 February. This stands
    // for a date typed in the table cell itself.
    QVERIFY(d.giaDinhModel()->setData(d.giaDinhModel()->index(0, 1), ngayGiaDinh));
    DialogResponder r;
    if (ctrlS)
        QTest::keyClick(w<QLineEdit>(&d, "lineEditHoTen"), Qt::Key_S, Qt::ControlModifier);
    else
        QVERIFY(bam(&d, "pushButtonTaoHS"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Ngày không hợp lệ"));
    // Picks which date the warning must quote. "31/02/1992" starts with 31, so the birth date is
    // expected; in the family row ngaySinh is "06/05/1991", so the text must contain "1990-02-30".
    QVERIFY2(r.last().text.contains(ngaySinh.startsWith(QLatin1String("31")) ? ngaySinh : ngayGiaDinh), qPrintable(r.last().text));
    QVERIFY(d.isVisible());
    QCOMPARE(xong.size(), 0);
    QCOMPARE(cotNhanVien("HO_VA_TEN", "NV000009").toString(), QStringLiteral("Phạm Ngày"));
    QCOMPARE(cotNhanVien("DATE_FORMAT(NGAY_SINH, '%Y-%m-%d')", "NV000009").toString(), QStringLiteral("1991-05-06"));

    // Mended, it stores.
    QVERIFY(datText(&d, "lineEditNgaySinh", QStringLiteral("29/02/1992")));
    // A bare year is accepted as the birth date of a family member, so the check on that column
    // must not insist on a full date.
    QVERIFY(d.giaDinhModel()->setData(d.giaDinhModel()->index(0, 1), QStringLiteral("1990")));
    QVERIFY(bam(&d, "pushButtonTaoHS"));
    QVERIFY(!d.isVisible());
    // The count is still the one from the first warning, so the corrected file saved without
    // another message.
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(cotNhanVien("DATE_FORMAT(NGAY_SINH, '%Y-%m-%d')", "NV000009").toString(), QStringLiteral("1992-02-29"));
}

void tst_hosonhanvien::hoSo_hopDong()
{
    QVERIFY(themNhanVien("NV000004", "Phạm Dũng"));
    QVERIFY(chay(QStringLiteral("INSERT INTO HOP_DONG (HOPDONGID, NHANVIENID, THU_TU_HOP_DONG, TU_NGAY, DEN_NGAY, "
                                "NGAY_TAO, LUONG_THOI_GIAN, LUONG_CO_BAN) VALUES ('HD-CU', 'NV000004', 1, '2023-01-01', "
                                "'2023-12-31', '2023-01-01 08:00:00', 60000000, 40000000)")));
    // The contract was inserted directly, so the employee's pointer to the current contract and
    // its number have to be set by hand. The deletion at the end needs this older contract to fall
    // back to.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET ID_HOP_DONG_HT = 'HD-CU', STT_HD = 1 WHERE NHANVIENID = 'NV000004'")));
    DialogNhanVien d(QStringLiteral("NV000004"));
    d.show();
    QCOMPARE(d.hopDongModel()->rowCount(), 1);
    QCOMPARE(d.hopDongModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Số HĐ"));
    // The salaries read as money, as on every HR grid.
    const QAbstractItemModel *luoi = w<QTableView>(&d, "tableViewHopDong")->model();
    QCOMPARE(luoi->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Lương thời gian"));
    QCOMPARE(luoi->index(0, 8).data().toString(), QStringLiteral("60,000,000"));
    QCOMPARE(luoi->index(0, 9).data().toString(), QStringLiteral("40,000,000"));
    // The alignment value may also carry a vertical flag, so just the right-align bit is compared.
    QCOMPARE(luoi->index(0, 9).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, int(Qt::AlignRight));

    QVERIFY(bam(&d, "pushButtonTaoHopDongM"));
    // The contract dialog is found as a child of the file and is not modal, so the test carries on
    // while it is open. It is checked before use because findChild returns null when there is
    // none.
    auto *hd = d.findChild<DialogHopDong *>();
    QVERIFY(hd && hd->isVisible() && !hd->isModal());
    w<QSpinBox>(hd, "spinBoxLuong")->setValue(9000000);
    QVERIFY(datText(hd, "lineEditTienToHD", QStringLiteral("7")));
    // Read after the prefix has been typed, so it is the number that gets stored. It serves as the
    // key for finding the contract in the list, in the employee row and, after deletion, in
    // HOP_DONG.
    const QString soHd = w<QLineEdit>(hd, "lineEditSoHD")->text();
    QVERIFY(!soHd.isEmpty());
    QVERIFY(bam(hd, "pushButtonLuu"));
    QVERIFY(bam(hd, "pushButtonDong"));   // its finished(0) refreshes the list
    QCOMPARE(d.hopDongModel()->rowCount(), 2);
    // The new contract is looked up by number because nothing here fixes the order of the rows.
    // The loop bound of 2 is the row count just compared.
    int dong = -1;
    for (int i = 0; i < 2; ++i)
        if (d.hopDongModel()->index(i, 1).data().toString() == soHd)
            dong = i;
    QVERIFY(dong >= 0);
    QCOMPARE(cotNhanVien("ID_HOP_DONG_HT", "NV000004").toString(), soHd);
    hd->close();

    // "Xóa" on its row header deletes it and the older contract is current again.
    QVERIFY(bamMenuDong(&d, "tableViewHopDong", dong));
    QCOMPARE(d.hopDongModel()->rowCount(), 1);
    QCOMPARE(d.hopDongModel()->index(0, 1).data().toString(), QStringLiteral("HD-CU"));
    QCOMPARE(cotNhanVien("ID_HOP_DONG_HT", "NV000004").toString(), QStringLiteral("HD-CU"));
    // The table is asked directly: a row missing from the list alone would not prove that the
    // contract was deleted.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOP_DONG WHERE HOPDONGID = ?"), {soHd}).toInt(), 0);
}

// Two files of one employee: the first saves a phone; the second's address change is refused
// with the message, keeps its input and stores nothing. Any other write of those columns
// since the file was read refuses it too, a change of case alone included.
void tst_hosonhanvien::hoSo_haiNguoiSua()
{
    QVERIFY(themNhanVien("NV000020", "Trần Thị Bình"));
    DialogNhanVien a(QStringLiteral("NV000020"));
    // Both files are built before either saves, so they start from the same stored values. Built
    // after the first save, this one would have read the new phone and there would be no conflict.
    DialogNhanVien b(QStringLiteral("NV000020"));
    a.show();
    b.show();
    QVERIFY(datText(&a, "lineEditDienThoai", QStringLiteral("0912 345 678")));
    QVERIFY(bam(&a, "pushButtonTaoHS"));
    QCOMPARE(a.result(), int(QDialog::Accepted));

    DialogResponder r;
    QVERIFY(datText(&b, "lineEditNoiO", QStringLiteral("45 Trần Phú")));
    QVERIFY(bam(&b, "pushButtonTaoHS"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, NhanVien::CHU_NGUOI_KHAC_SUA);
    QVERIFY(b.isVisible());
    QCOMPARE(w<QLineEdit>(&b, "lineEditNoiO")->text(), QStringLiteral("45 Trần Phú"));
    // The phone is the first file's and the address is still the inserted one. The refused save
    // neither overwrote the other change with its older copy nor stored its own part.
    QCOMPARE(cotNhanVien("TEL", "NV000020").toString(), QStringLiteral("0912 345 678"));
    QCOMPARE(cotNhanVien("DIA_CHI_LD", "NV000020").toString(), QStringLiteral("12 Lê Lợi"));

    DialogNhanVien c(QStringLiteral("NV000020"));
    c.show();
    // Letters change case and nothing else. Under a collation that ignores case the two names
    // compare equal, so detecting this write takes an exact comparison.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET HO_VA_TEN = 'trần thị bình' WHERE NHANVIENID = 'NV000020'")));
    QVERIFY(datText(&c, "lineEditNoiO", QStringLiteral("45 Trần Phú")));
    QVERIFY(bam(&c, "pushButtonTaoHS"));
    // r counts the messages since it was created, so the second refusal is awaited as 2, not 1.
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().text, NhanVien::CHU_NGUOI_KHAC_SUA);
    QCOMPARE(cotNhanVien("DIA_CHI_LD", "NV000020").toString(), QStringLiteral("12 Lê Lợi"));

    // Read again, the file saves, and saves once more over its own save.
    DialogNhanVien d(QStringLiteral("NV000020"));
    d.show();
    QVERIFY(datText(&d, "lineEditNoiO", QStringLiteral("45 Trần Phú")));
    // Ctrl+S keeps the file open. The values just written must then count as the ones last read,
    // or the next save would be refused because of the file's own change.
    QTest::keyClick(w<QLineEdit>(&d, "lineEditNoiO"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(cotNhanVien("DIA_CHI_LD", "NV000020").toString(), QStringLiteral("45 Trần Phú"));
    QVERIFY(datText(&d, "lineEditDanToc", QStringLiteral("Kinh")));
    QVERIFY(bam(&d, "pushButtonTaoHS"));
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(r.seen.size(), 2);
    QCOMPARE(cotNhanVien("DAN_TOC", "NV000020").toString(), QStringLiteral("Kinh"));
    QCOMPARE(cotNhanVien("HO_VA_TEN", "NV000020").toString(), QStringLiteral("trần thị bình"));
    QCOMPARE(cotNhanVien("TEL", "NV000020").toString(), QStringLiteral("0912 345 678"));
}

void tst_hosonhanvien::hoSo_maCoNhayDon()
{
    // A quote in the code breaks any statement that pastes it into its text. Loading, both lists,
    // the deletion and the save are all run with it.
    const QString ma = QStringLiteral("NV'01");
    QVERIFY(themNhanVien(ma, "O'Brien"));
    // QD-2 belongs to a different code. It must not show in the list, and it has to survive the
    // deletion below.
    QVERIFY(chay(QStringLiteral("INSERT INTO CAC_QUYET_DINH (CACQUYETDINHID, NHANVIENID, NGAY_CO_HIEU_LUC, NOI_DUNG) "
                                "VALUES ('QD-1', ?, '2024-05-01', 'Khen thưởng'), ('QD-2', 'NV000009', NULL, 'Khác')"),
                 {ma}));
    QVERIFY(chay(QStringLiteral("INSERT INTO HOP_DONG (HOPDONGID, NHANVIENID, THU_TU_HOP_DONG) VALUES ('HD-Q', ?, 1)"),
                 {ma}));
    DialogNhanVien d(ma);
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Thông tin chi tiết: NV'01"));
    QCOMPARE(w<QLineEdit>(&d, "lineEditHoTen")->text(), QStringLiteral("O'Brien"));
    QCOMPARE(d.hopDongModel()->rowCount(), 1);
    QCOMPARE(d.quyetDinhModel()->rowCount(), 1);
    QCOMPARE(d.quyetDinhModel()->index(0, 0).data().toString(), QStringLiteral("QD-1"));

    // "Xóa" of the decision list deletes that decision at once.
    auto *qd = w<QTableView>(&d, "tableViewQuyetDinh");
    // Asks for the context menu at a point 2 pixels below the top of row 0, without a real mouse.
    // The handler has to make that row current, since the action then deletes the current
    // decision. The menu is hidden before its action is triggered directly.
    emit qd->verticalHeader()->customContextMenuRequested(QPoint(4, qd->rowViewportPosition(0) + 2));
    d.menuQuyetDinh()->hide();
    QCOMPARE(qd->currentIndex().row(), 0);
    d.menuQuyetDinh()->actions().first()->trigger();
    QCOMPARE(d.quyetDinhModel()->rowCount(), 0);
    // One row remains, which is QD-2: the deletion removed the chosen decision and left the other
    // employee's alone.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM CAC_QUYET_DINH")).toInt(), 1);

    QVERIFY(datText(&d, "lineEditHoTen", QStringLiteral("O'Neil")));
    QVERIFY(bam(&d, "pushButtonTaoHS"));
    QVERIFY(!d.isVisible());
    QCOMPARE(cotNhanVien("HO_VA_TEN", ma).toString(), QStringLiteral("O'Neil"));
}

void tst_hosonhanvien::moHoSo()
{
    // No HOP_DONG row has this number. A contract number in the employee row is enough to place
    // the employee in the list with contracts, while the next one, with NULL, goes to the other
    // list.
    QVERIFY(themNhanVien("NV000010", "Có hợp đồng", 1, QStringLiteral("HD-X")));
    QVERIFY(themNhanVien("NV000011", "Chưa hợp đồng"));
    FormNhanVien f;
    f.show();
    w<QCheckBox>(&f, "checkBoxtatca")->click();
    auto *coHD = w<QTableView>(&f, "tableView");
    auto *chuaHD = w<QTableView>(&f, "tableViewChuaHD");
    QCOMPARE(coHD->model()->rowCount(), 1);
    QCOMPARE(chuaHD->model()->rowCount(), 1);

    // The contract list runs the file modally.
    DialogResponder r;
    QString tieuDe;
    // This runs while the modal dialog is open, inside the double click below. It has to close the
    // dialog, or that emit would not return. The title is copied out because the dialog may be
    // gone afterwards.
    r.then([&](QWidget *d) {
        tieuDe = d->windowTitle();
        d->close();
    });
    emit coHD->doubleClicked(coHD->model()->index(0, 2));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("DialogNhanVien"));
    QCOMPARE(tieuDe, QStringLiteral("Thông tin chi tiết: NV000010"));

    // The other list shows it without waiting.
    emit chuaHD->doubleClicked(chuaHD->model()->index(0, 2));
    // A QPointer turns null when its object is deleted, so the same variable first gives access to
    // the window and later proves that closing also freed it.
    QPointer<DialogNhanVien> kc;
    // The window has no parent, so findChild on the form cannot reach it and the top-level windows
    // are searched. The visibility test skips a file dialog that is already closed.
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<DialogNhanVien *>(t))
            if (x->isVisible())
                kc = x;
    QVERIFY(kc && !kc->isModal() && !kc->parentWidget());
    QCOMPARE(kc->windowTitle(), QStringLiteral("Thông tin chi tiết: NV000011"));
    kc->close();
    // Deletion on close is deferred to the event loop. QTRY_VERIFY keeps that loop running while
    // it waits; a plain QVERIFY could look too early.
    QTRY_VERIFY(!kc);

    // The archive of resignations runs it modally for the row's employee.
    QVERIFY(chay(QStringLiteral("INSERT INTO NGHI_VIEC (NHANVIENID, NGAY_NGHI, LY_DO) VALUES ('NV000011', CURDATE(), 'x')")));
    FormNghiLuu a;
    a.show();
    QCOMPARE(a.model()->rowCount(), 1);
    r.then([&](QWidget *d) {
        tieuDe = d->windowTitle();
        d->close();
    });
    auto *cay = w<QTreeView>(&a, "treeView");
    emit cay->doubleClicked(a.model()->index(0, 1));
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().className, QStringLiteral("DialogNhanVien"));
    QCOMPARE(tieuDe, QStringLiteral("Thông tin chi tiết: NV000011"));
}

// The archive of resignations opens the employee file only for a user who may see it.
void tst_hosonhanvien::moHoSo_khongQuyen()
{
    QVERIFY(themNhanVien("NV000015", "Lý Nghỉ"));
    QVERIFY(chay(QStringLiteral("INSERT INTO NGHI_VIEC (NHANVIENID, NGAY_NGHI, LY_DO) VALUES ('NV000015', CURDATE(), 'x')")));
    // This user may open the archive but lacks the right to see employee details, so the refusal
    // can only come from the check made on opening the file.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("hs-luu"), {QUYEN_QL_NGHI_LUU}));
    // The other tests' user again, however this one ends.
    struct DangNhapLai
    {
        // A destructor also runs when a QVERIFY returns early; without it the tests after this one
        // would continue with the wrong rights. The object is declared before the form, so it is
        // destroyed after it and the form lives entirely under the restricted user.
        ~DangNhapLai()
        {
            dangNhapVoiQuyen(QStringLiteral("hs"), {QUYEN_XEM_CHI_TIET_NV, QUYEN_CAP_SO, QUYEN_TRA_SO,
                                                    QUYEN_THAY_DOI_TKNH, QUYEN_TIM_VA_XEM});
        }
    } lai;
    FormNghiLuu a;
    a.show();
    // A real double click needs a laid-out, exposed window, unlike moHoSo, which emits the signal
    // itself.
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    auto *cay = w<QTreeView>(&a, "treeView");
    QVERIFY(cay->model()->rowCount() >= 1);
    DialogResponder r;
    QVERIFY(nhapDupO(cay, cay->model()->index(0, 1)));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("QMessageBox"));
    QCOMPARE(r.last().title, QStringLiteral("Không có quyền"));
    QVERIFY2(r.last().text.contains(QStringLiteral("quyền xem chi tiết nhân viên")), qPrintable(r.last().text));
    QVERIFY(r.choXuLyXong());
    // One dialog in total: after the refusal was dismissed, no employee file opened behind it.
    QCOMPARE(r.seen.size(), 1);
}

void tst_hosonhanvien::cmnd()
{
    QVERIFY(themNhanVien("NV000020", "Võ Em"));
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET SO_CMND = '111' WHERE NHANVIENID = 'NV000020'")));
    FormNhanVien f;
    QVERIFY(moDanhSach(f, QStringLiteral("NV000020")));

    // "Sửa CMND": without a stored date the edit shows "Null"; OK stores and closes.
    // The handler only reads and acts, so a wrong value can never leave the dialog open.
    DialogResponder r;
    bool rong = false;
    QString soCu;
    r.then([&](QWidget *d) {
        soCu = w<QLineEdit>(d, "lineEditSoCMND")->text();
        rong = !w<QDateEditEx>(d, "dateEditNgayCap")->nullDate().isValid();
        datText(d, "lineEditSoCMND", QStringLiteral("079123"));
        datText(d, "lineEditNoiCap", QStringLiteral("CA Bình Dương"));
        w<QDateEditEx>(d, "dateEditNgayCap")->setDate(QDate(2018, 3, 5));
        bamOk(d);
        d->close();
    });
    // The dialog is modal, so trigger() returns after the handler above has filled and closed it.
    // The local variables are complete by then.
    w<QAction>(f.menu(), "actionSuaCMND")->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("DialogCMND"));
    QCOMPARE(r.last().title, QStringLiteral("Cập nhật CMND cho: Võ Em"));
    // The old number was read before it was overwritten, which shows that the editor loads the
    // stored value and does not open empty.
    QCOMPARE(soCu, QStringLiteral("111"));
    QVERIFY(rong);
    QCOMPARE(cotNhanVien("SO_CMND", "NV000020").toString(), QStringLiteral("079123"));
    QCOMPARE(cotNhanVien("NOI_CAP", "NV000020").toString(), QStringLiteral("CA Bình Dương"));
    QCOMPARE(cotNhanVien("DATE_FORMAT(NGAY_CAP, '%Y-%c-%e')", "NV000020").toString(), QStringLiteral("2018-3-5"));

    // A failed store warns and keeps the dialog and its input.
    DialogCMND d(QStringLiteral("NV000020"));
    d.show();
    // In these dialogs nullDate() carries the loaded date: invalid when the column was NULL, as at
    // the first opening, and the stored day now.
    QCOMPARE(w<QDateEditEx>(&d, "dateEditNgayCap")->nullDate(), QDate(2018, 3, 5));
    TuChoiCapNhat tc;
    QVERIFY(tc.ok);
    QVERIFY(datText(&d, "lineEditSoCMND", QStringLiteral("999")));
    bamOk(&d);
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi không thê cập nhật"));
    QVERIFY(d.isVisible());
    QCOMPARE(w<QLineEdit>(&d, "lineEditSoCMND")->text(), QStringLiteral("999"));
    QCOMPARE(cotNhanVien("SO_CMND", "NV000020").toString(), QStringLiteral("079123"));
}

void tst_hosonhanvien::hocVan_data()
{
    // Bit i of co is the state of the i-th box of hop in hocVan: 0x01 ticks checkBoxKhongQuaDaoTao
    // and 0x40, bit 6, ticks checkBoxDH.
    QTest::addColumn<int>("co");
    QTest::newRow("none") << 0;
    QTest::newRow("first") << 0x01;
    QTest::newRow("last") << 0x40;
    // With 0x55, 0x66 and 0x78 every flag has its own pattern of rows, so any two
    // flags stored or loaded in each other's place show up.
    QTest::newRow("alternate") << 0x55;
    // Read as on or off in 0x55, 0x66 and 0x78, bits 0 to 6 give 100, 010, 110, 001, 101, 011 and
    // 111. All seven differ, so a swap of two boxes changes the result in at least one row.
    QTest::newRow("pairs") << 0x66;
    QTest::newRow("upper") << 0x78;
    QTest::newRow("all") << 0x7f;
}

void tst_hosonhanvien::hocVan()
{
    // Each flag has its own column: a pattern stored is the pattern shown again.
    QFETCH(int, co);
    QVERIFY(themNhanVien("NV000030", "Đỗ Giang"));
    // The position in this array is the bit number used in hocVan_data, so reordering it changes
    // what the rows mean, and DAI_HOC_TRO_LEN is compared with bit 6 at the end.
    const char *const hop[] = {"checkBoxKhongQuaDaoTao", "checkBoxCNKTKhongQuaTayNghe", "checkBoxChungChiNgheDuoi3Thang",
                               "checkBoxSC3d12t", "checkBoxTrungCap", "checkBoxCaoDang", "checkBoxDH"};
    {
        DialogHocVan d(QStringLiteral("NV000030"));
        d.show();
        QCOMPARE(w<QLineEdit>(&d, "lineEditMaNV")->text(), QStringLiteral("NV000030"));
        QCOMPARE(w<QLineEdit>(&d, "lineEditTen")->text(), QStringLiteral("Đỗ Giang"));
        for (int i = 0; i < 7; ++i)
            w<QCheckBox>(&d, hop[i])->setChecked(co & (1 << i));
        QVERIFY(datText(&d, "lineEditTrinhDoChuyenMon", QStringLiteral("Kỹ sư")));
        QVERIFY(datText(&d, "lineEditKinhNghiem", QStringLiteral("5 năm")));
        bamOk(&d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    // A new dialog, made after the first one was destroyed, so the ticks it shows can only come
    // from the database.
    DialogHocVan d(QStringLiteral("NV000030"));
    for (int i = 0; i < 7; ++i)
        QCOMPARE(w<QCheckBox>(&d, hop[i])->isChecked(), bool(co & (1 << i)));
    QCOMPARE(w<QLineEdit>(&d, "lineEditTrinhDoChuyenMon")->text(), QStringLiteral("Kỹ sư"));
    QCOMPARE(cotNhanVien("KINH_NGHIEM", "NV000030").toString(), QStringLiteral("5 năm"));
    // Storing and then loading cannot reveal a mix-up made the same way in both directions.
    // Reading one column directly ties the last box to its own column.
    QCOMPARE(cotNhanVien("DAI_HOC_TRO_LEN", "NV000030").toBool(), bool(co & 0x40));
}

void tst_hosonhanvien::hocVanHoKhau_ma()
{
    // Two employees, because the code in the editor can be changed: the first is the one it is
    // opened for, the second the one it is saved to.
    QVERIFY(themNhanVien("NV000040", "Mở ra"));
    QVERIFY(themNhanVien("NV000041", "Được lưu"));
    FormNhanVien f;
    QVERIFY(moDanhSach(f, QStringLiteral("NV000040")));

    // "Sửa trình độ" shows the editor without waiting; the typed code chooses who is stored.
    w<QAction>(f.menu(), "actionSuaTrinhDo")->trigger();
    QPointer<DialogHocVan> hv;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<DialogHocVan *>(t))
            hv = x;
    QVERIFY(hv && hv->isVisible() && !hv->isModal());
    QCOMPARE(w<QLineEdit>(hv, "lineEditMaNV")->text(), QStringLiteral("NV000040"));
    QVERIFY(datText(hv, "lineEditNganh", QStringLiteral("Cơ khí")));
    // An unknown code must be refused with a message naming it, and the editor keeps what was
    // typed, so correcting the code is enough for the next OK.
    QVERIFY(datText(hv, "lineEditMaNV", QStringLiteral("NV-KHONG")));
    DialogResponder r;
    bamOk(hv);
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi cập nhật"));
    QVERIFY(r.last().text.contains(QStringLiteral("NV-KHONG")));
    QVERIFY(hv->isVisible());
    QVERIFY(datText(hv, "lineEditMaNV", QStringLiteral("NV000041")));
    bamOk(hv);
    // The editor opened from the menu deletes itself after closing, which needs the event loop to
    // run. The household editor below lives on the stack and is checked for visibility instead.
    QTRY_VERIFY(!hv);
    QCOMPARE(cotNhanVien("NGANH", "NV000041").toString(), QStringLiteral("Cơ khí"));
    // The employee the editor was opened for must be untouched. isEmpty() accepts both NULL and an
    // empty text here.
    QVERIFY(cotNhanVien("NGANH", "NV000040").toString().isEmpty());

    // The household editor works the same way.
    DialogHoKhau hk(QStringLiteral("NV000040"));
    hk.show();
    QCOMPARE(w<QLineEdit>(&hk, "lineEditMaNV")->text(), QStringLiteral("NV000040"));
    QVERIFY(datText(&hk, "lineEditHoKhau", QStringLiteral("HK-12")));
    QVERIFY(datText(&hk, "lineEditDiaChiHk", QStringLiteral("Dĩ An")));
    // An empty code is refused like an unknown one; it must not fall back to the employee the
    // dialog was opened for.
    QVERIFY(datText(&hk, "lineEditMaNV", QString()));
    bamOk(&hk);
    QVERIFY(r.waitFor(2));
    QVERIFY(hk.isVisible());
    QVERIFY(datText(&hk, "lineEditMaNV", QStringLiteral("NV000041")));
    bamOk(&hk);
    QVERIFY(!hk.isVisible());
    QCOMPARE(cotNhanVien("HK_SO", "NV000041").toString(), QStringLiteral("HK-12"));
    QCOMPARE(cotNhanVien("HK_DIACHI", "NV000041").toString(), QStringLiteral("Dĩ An"));
    QVERIFY(cotNhanVien("HK_SO", "NV000040").isNull());
}

void tst_hosonhanvien::theNganHang()
{
    QVERIFY(themNhanVien("NV000050", "Hồ Hạnh"));
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET SO_TAI_KHOAN_NGAN_HANG = '0101', TEN_NGAN_HANG = 'ACB', "
                                "GHI_CHU_NGAN_HANG = 'cũ' WHERE NHANVIENID = 'NV000050'")));
    FormNhanVien f;
    QVERIFY(moDanhSach(f, QStringLiteral("NV000050")));
    DialogResponder r;
    QStringList hien;
    r.then([&](QWidget *d) {
        for (const char *o : {"lineEditSoTk", "lineEditTenNganHang", "lineEditGhiChuNganHang"})
            hien << w<QLineEdit>(d, o)->text();
        datText(d, "lineEditSoTk", QStringLiteral("0202"));
        bamOk(d);
        d->close();
    });
    w<QAction>(f.menu(), "actionCapNhatSoTk")->trigger();
    QVERIFY(r.waitFor(1));
    // The note box opens empty although a note is stored, while number and bank name are filled
    // in. That is why an empty box on saving has to mean "leave the note alone" and not "clear
    // it".
    QCOMPARE(hien, QStringList({"0101", "ACB", ""}));
    QCOMPARE(r.last().className, QStringLiteral("DialogTheNganHang"));
    QCOMPARE(r.last().title, QStringLiteral("Thông tin số tài khoản ngân hàng"));
    QCOMPARE(cotNhanVien("SO_TAI_KHOAN_NGAN_HANG", "NV000050").toString(), QStringLiteral("0202"));
    // No note typed keeps the stored one.
    QCOMPARE(cotNhanVien("GHI_CHU_NGAN_HANG", "NV000050").toString(), QStringLiteral("cũ"));

    DialogTheNganHang d(QStringLiteral("NV000050"));
    d.show();
    QVERIFY(datText(&d, "lineEditGhiChuNganHang", QStringLiteral("mới")));
    {
        // The trigger lives just for this block. Once it is dropped, the same dialog with the same
        // input is saved by pressing OK again, so a failed store leaves it usable.
        TuChoiCapNhat tc;
        QVERIFY(tc.ok);
        bamOk(&d);
        QVERIFY(r.waitFor(2));
        QCOMPARE(r.last().title, QStringLiteral("Lỗi cập nhật"));
        QVERIFY(d.isVisible());
        QCOMPARE(w<QLineEdit>(&d, "lineEditGhiChuNganHang")->text(), QStringLiteral("mới"));
    }
    bamOk(&d);
    QVERIFY(!d.isVisible());
    QCOMPARE(cotNhanVien("GHI_CHU_NGAN_HANG", "NV000050").toString(), QStringLiteral("mới"));
}

void tst_hosonhanvien::capSo()
{
    QVERIFY(themNhanVien("NV000060", "Lý Khoa"));
    FormNhanVien f;
    auto *bang = moDanhSach(f, QStringLiteral("NV000060"));
    QVERIFY(bang);

    // No book yet: empty fields and both dates "Null". OK stores the five values, closes
    // (finished(1)) and then announces finished(0).
    DialogResponder r;
    bool rong = false;
    QList<int> ma;
    r.then([&](QWidget *d) {
        // Evaluated before anything is typed, since filling the fields would hide what the dialog
        // showed on opening. The result is verified outside, after the dialog has closed.
        rong = w<QLineEdit>(d, "lineEditSoBHXH")->text().isEmpty() &&
               !w<QDateEditEx>(d, "dateEditNgayBatDauDongBHYT")->nullDate().isValid() &&
               !w<QDateEditEx>(d, "dateEditNgayCap")->nullDate().isValid();
        // The form creates the dialog, so the handler is the first place where its signal can be
        // connected. ma lives in the test and outlasts the dialog, so capturing it by reference
        // holds.
        connect(static_cast<QDialog *>(d), &QDialog::finished, d, [&ma](int c) { ma << c; });
        datText(d, "lineEditSoBHXH", QStringLiteral("7412345678"));
        datText(d, "lineEdit_SoBHYT", QStringLiteral("GD4747412345678"));
        datText(d, "lineEdit_NoiDangKy", QStringLiteral("BV Đồng Nai"));
        w<QDateEditEx>(d, "dateEditNgayBatDauDongBHYT")->setDate(QDate(2018, 3, 5));
        w<QDateEditEx>(d, "dateEditNgayCap")->setDate(QDate(2018, 4, 1));
        bamOk(d);
        d->close();   // no-op once OK has closed it
    });
    w<QAction>(f.menu(), "actionCapSoBHXH")->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("DialogCapSoBHXH"));
    QCOMPARE(r.last().title, QStringLiteral("Sổ bảo hiểm xã hội"));
    QVERIFY(rong);
    // Order matters: 1 is the accepted close and 0 the announcement after it. The later d->close()
    // adds nothing, because the dialog is already closed.
    QCOMPARE(ma, QList<int>({1, 0}));
    QCOMPARE(cotNhanVien("DATE_FORMAT(NGAY_DANG_KY_BH, '%Y-%c-%e')", "NV000060").toString(), QStringLiteral("2018-3-5"));
    QCOMPARE(cotNhanVien("NGAY_CAP_SO_BHXH", "NV000060").toDate(), QDate(2018, 4, 1));

    // The list shows them after its next reload.
    w<QCheckBox>(&f, "checkBoxtatca")->click();
    w<QCheckBox>(&f, "checkBoxtatca")->click();
    const QAbstractItemModel *m = bang->model();
    // Row 0 is this test's employee, the one employee inserted since init emptied the table.
    QCOMPARE(m->index(0, 7).data().toString(), QStringLiteral("7412345678"));
    QCOMPARE(m->index(0, 8).data().toString(), QStringLiteral("GD4747412345678"));
    QCOMPARE(m->index(0, 9).data().toString(), QStringLiteral("BV Đồng Nai"));
    QCOMPARE(m->index(0, 10).data().toDate(), QDate(2018, 3, 5));

    // Loading shows what is stored; a failed store keeps the dialog open, nothing emitted.
    DialogCapSoBHXH d(QStringLiteral("NV000060"));
    d.show();
    QCOMPARE(w<QLineEdit>(&d, "lineEdit_NoiDangKy")->text(), QStringLiteral("BV Đồng Nai"));
    QCOMPARE(w<QDateEditEx>(&d, "dateEditNgayCap")->nullDate(), QDate(2018, 4, 1));
    QSignalSpy xong(&d, &QDialog::finished);
    // Set up after the dialog has loaded. OK is pressed without changing a field and still has to
    // attempt the store and report its failure.
    TuChoiCapNhat tc;
    QVERIFY(tc.ok);
    bamOk(&d);
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi cập nhật sổ bảo hiểm"));
    QVERIFY(d.isVisible());
    QCOMPARE(xong.size(), 0);
}

void tst_hosonhanvien::traSo()
{
    QVERIFY(themNhanVien("NV000070", "Mai Lan"));
    // A second employee who must stay unchanged; an UPDATE that was not limited to the chosen code
    // would date this row as well.
    QVERIFY(themNhanVien("NV000071", "Người khác"));
    FormNhanVien f;
    QVERIFY(moDanhSach(f, QStringLiteral("NV000070")));

    DialogResponder r;
    QList<int> ma;
    QDate ngayDau;
    r.then([&](QWidget *d) {
        // Read before the new date is set: the dialog proposes today, which is compared below.
        ngayDau = w<QDateEdit>(d, "dateEditNgayTra")->date();
        connect(static_cast<QDialog *>(d), &QDialog::finished, d, [&ma](int c) { ma << c; });
        w<QDateEdit>(d, "dateEditNgayTra")->setDate(QDate(2018, 3, 5));
        datText(d, "lineEditLyDo", QStringLiteral("Nghỉ việc"));
        bamOk(d);
        d->close();   // no-op once OK has closed it
    });
    w<QAction>(f.menu(), "actionTraSoBHXH")->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("DialogTraSo"));
    QCOMPARE(r.last().title, QStringLiteral("Trả sổ bảo hiểm"));
    QCOMPARE(ngayDau, QDate::currentDate());
    QCOMPARE(ma, QList<int>({1, 0}));
    // Date, note and code each reached their own place.
    QCOMPARE(cotNhanVien("DATE_FORMAT(NGAY_TRA_SO_BHXH, '%Y-%c-%e')", "NV000070").toString(), QStringLiteral("2018-3-5"));
    QCOMPARE(cotNhanVien("GHI_CHU_TRA_SO_BHXH", "NV000070").toString(), QStringLiteral("Nghỉ việc"));
    QVERIFY(cotNhanVien("NGAY_TRA_SO_BHXH", "NV000071").isNull());

    // An unknown code fails; the dialog says so and stays.
    DialogTraSo d(QStringLiteral("NV-KHONG"));
    d.show();
    bamOk(&d);
    QVERIFY(r.waitFor(2));
    // Compared in full, including the space at the end of the message.
    QCOMPARE(r.last().text, QStringLiteral("Khong the tra so BHXH, xin kiem tra lai ket noi, or co so du lieu. "));
    QVERIFY(d.isVisible());
    // The same failure without the dialog: the call takes date, note and code in that order,
    // returns false and leaves the reason in loi.
    BaoHiem b;
    QVERIFY(!b.traSoBHXH(QStringLiteral("2018-3-5"), QStringLiteral("x"), QStringLiteral("NV-KHONG")));
    QVERIFY(!b.loi.isEmpty());
}

// The class with Q_OBJECT is declared in this .cpp and not in a header, so the code moc generates
// for it has to be included after it. The name of that include follows the name of the source.
QELVO_TEST_MAIN(tst_hosonhanvien)
#include "tst_hosonhanvien.moc"
