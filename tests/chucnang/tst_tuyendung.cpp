/*
 * Drives the hiring windows, the hired list, the maintenance dialog and the workbook imports as a
 * user would, then reads the database back to see what was stored. Widgets are reached by object
 * name, so renaming one in a form breaks the test that uses it. The tests share one database:
 * initTestCase puts in the lookup rows once, and init empties the working tables and puts back
 * rounds 1 and 2 before a test or data row runs. Modal dialogs block the call that opens them, so
 * a DialogResponder has to exist, with its answers queued, before the click or key press. The
 * import tests build a workbook, in some cases damage its XML, and compare both the error text and
 * the untouched employee rows.
 */
#include "testsupport.h"

#include "chamcong.h"
#include "dialogbaotri.h"
#include "dichvu.h"
#include "dialognhanvienhieuung.h"
#include "formdanhsachtuyen.h"
#include "dialogtuyennhanhnv.h"
#include "formnhanvienduoctuyen.h"
#include "formtuyennhanvien.h"
#include "hopdong.h"
#include "hoso.h"
#include "nhanvien.h"
#include "nhanvientablefreeze.h"
#include "phieuluong.h"
#include "xlsxcellrange.h"
#include "xlsxdocument.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>

using namespace TestSupport;

namespace {

// A file of round 1, as the demo would have it.
bool themHoSo(const QString &id, const QString &ten, const QString &gioiTinh = QStringLiteral("Nam"),
              const QVariant &ngaySinh = QDate(1990, 7, 15), int namSinh = 0)
{
    // The file goes to round 1 and position 2, so init and initTestCase must have run first. The
    // bind list follows the question marks, not the parameter order: gender comes last because
    // GIOI_TINH stands after the birth columns. The literals for phone, degree, ID number and
    // notes are what napHoSo later expects to find in the fields.
    return chay(QStringLiteral("INSERT INTO HO_SO (HOSOID, KYTUYENNVID, CHUCVUID, HO_TEN, DIEN_THOAI, NGANH, "
                               "TRINH_DO_CHUYEN_MON, LOAI_HINH_DAO_TAO, KINH_NGHIEM, NGAY_SINH, NAM_SINH, NOI_O, "
                               "GIOI_TINH, SO_CMND, NOI_CAP, NGAY_CAP, GHI_CHU_HO_SO) VALUES "
                               "(?, 1, 2, ?, '0908', 'Cơ khí', 'Trung cấp', 'Chính quy', '3 năm', ?, ?, 'Dĩ An', "
                               "?, '074096001234', 'Bình Dương', '2021-06-15', 'Ghi chú hồ sơ')"),
                {id, ten, ngaySinh, namSinh, gioiTinh});
}

// Reads the first value of a query as an int. A NULL or text that is no number turns into 0, so a
// check against 0 cannot tell those apart from a real zero.
int dem(const QString &sql, const QVariantList &binds = {})
{
    return giaTri(sql, binds).toInt();
}

// Gives the standard button box by its object name, or null when the widget has none of that name.
QDialogButtonBox *hopNut(QWidget *w)
{
    return w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
}

// Picks the combo row whose text is given.
void chon(QWidget *root, const QString &combo, const QString &text)
{
    // findText matches the whole text with its case. A text that is not listed gives -1, which
    // clears the combo without failing here; the test then fails later, when the stored key is
    // compared.
    QComboBox *c = tim<QComboBox>(root, combo);
    c->setCurrentIndex(c->findText(text));
}

// Runs an import of the maintenance dialog from its button nut on the file tep, as the user
// picks it; the text of the message it ends with ("" when none came within five seconds).
QString nhapTuBaoTri(const QString &nut, const QString &tep)
{
    // The dialog, the responder and the answers live for one import, so a test can call this
    // several times without one run's answers reaching the next.
    DialogBaoTri d;
    d.show();
    DialogResponder r;
    QString thongBao;
    // First answer: the file dialog. The path is typed into its name field and Open is clicked,
    // which works on Qt's own file dialog with these child names, not on a native one.
    r.then([&](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(tep);
        w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open)->click();
    });
    // Handles whichever window comes up after the file dialog. A message box has its text kept and
    // is closed; for another kind of window it does nothing.
    const auto traLoi = [&](QWidget *w) {
        if (auto *mb = qobject_cast<QMessageBox *>(w)) {
            thongBao = mb->text();
            mb->accept();
        }   // the progress dialog closes by itself
    };
    // Queued twice because the progress dialog can use up one answer before the message box
    // arrives. With a single entry the box could be left unanswered.
    r.then(traLoi);
    r.then(traLoi);
    // The answers are in place before this click, since the file dialog opens inside it.
    if (!bam(&d, nut))
        return QString();
    // No box within the wait leaves the text empty, which the caller compares.
    static_cast<void>(QTest::qWaitFor([&] { return !thongBao.isEmpty(); }, 10000));
    return thongBao;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here, so ngayKhongChon is the
// first test although its body stands last. initTestCase and init are called by name at their
// fixed times wherever they are declared, and a slot ending in _data supplies the rows for the
// test of the same name.
class tst_tuyendung : public QObject
{
    Q_OBJECT

private slots:
    // Declared first, so it meets the database as initTestCase and the first init leave it.
    void ngayKhongChon();
    void initTestCase();
    void init();
    void themHoSoMoi_data();
    void themHoSoMoi();
    void tenDaCo();
    void diaChi();
    void luuThayDoi();
    void napHoSo_data();
    void napHoSo();
    void themKyVaXoaHoSo();
    void tuyenNhanVien();
    void danhSachDuocTuyen();
    void importNgaySinh();
    void importLuong();
    void nhapTrangHong();
    void nhapSoTinhHong_data();
    void nhapSoTinhHong();
    void nhapNgayIso();
    void bangCotDau();
    void hieuUng();
};

void tst_tuyendung::initTestCase()
{
    // These lookup rows are put in once and init leaves them alone, so tests may rely on the keys:
    // department 2 is 'Dịch vụ' and position 2 is 'Kỹ thuật viên'. A failure here makes Qt Test
    // skip the tests.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Kinh doanh'), "
                                "(2, 'Dịch vụ')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Trưởng phòng'), "
                                "(2, 'Kỹ thuật viên')")));
    // Two districts for one province, and two wards for the first of them. With the blank item on
    // top, diaChi expects combos of three entries.
    QVERIFY(chay(QStringLiteral("INSERT INTO district (districtid, provinceid, name) VALUES "
                                "('Q000040', 'T000047', 'Dĩ An'), ('Q000041', 'T000047', 'Thuận An')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO ward (wardid, name, districtid) VALUES "
                                "('P000005', 'Dĩ An', 'Q000040'), ('P000006', 'Đông Hòa', 'Q000040')")));
}

void tst_tuyendung::init()
{
    // Rows that name others go first: contracts name employees, files name employees and rounds,
    // and employees name a round. Turning the order around could have a delete refused for rows
    // still in use. This also runs before each data row of a data-driven test.
    QVERIFY(chay(QStringLiteral("DELETE FROM HOP_DONG")));
    QVERIFY(chay(QStringLiteral("DELETE FROM HO_SO")));
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
    QVERIFY(chay(QStringLiteral("DELETE FROM KY_TUYEN_NHAN_VIEN")));
    // The round keys are fixed because themHoSo files under round 1 and several tests compare
    // KYTUYENNVID with 1 or 2.
    QVERIFY(chay(QStringLiteral("INSERT INTO KY_TUYEN_NHAN_VIEN (KYTUYENNVID, NOI_DUNG_TUYEN, SO_LUONG) VALUES "
                                "(1, 'Kỹ thuật viên 2026', 2), (2, 'Kế toán 2026', 1)")));
}

void tst_tuyendung::themHoSoMoi_data()
{
    // chiNam is the state of the year-only check box; the other two columns are what the database
    // must hold afterwards. An invalid QVariant stands for a NULL birth date, and year 0 means
    // that no year alone was given.
    QTest::addColumn<bool>("chiNam");
    QTest::addColumn<QVariant>("ngaySinh");
    QTest::addColumn<int>("namSinh");
    QTest::newRow("ngay day du") << false << QVariant(QDate(1990, 7, 15)) << 0;
    QTest::newRow("chi nam sinh") << true << QVariant() << 1985;
}

// The fields go into a file of the chosen round; the birth is the date or the year alone.
void tst_tuyendung::themHoSoMoi()
{
    QFETCH(bool, chiNam);
    QFETCH(QVariant, ngaySinh);
    QFETCH(int, namSinh);
    FormTuyenNhanVien f;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Tuyển nhân viên"));
    // The form opens in full-date mode, with the year box locked until the check box is ticked.
    QVERIFY(!tim<QSpinBox>(&f, QStringLiteral("spinBoxNamSinh"))->isEnabled());
    chon(&f, QStringLiteral("comboBoxky"), QStringLiteral("Kế toán 2026"));
    chon(&f, QStringLiteral("comboBoxChucVu"), QStringLiteral("Kỹ thuật viên"));
    QVERIFY(datText(&f, QStringLiteral("lineEditHoTen"), QStringLiteral("Lê Văn Sơn")));
    // Sixteen digits with a leading zero: the number has to be kept as text, since a numeric
    // column or conversion would drop the zero.
    QVERIFY(datText(&f, QStringLiteral("lineEditCMNDSo"), QStringLiteral("0740960012345678")));
    QVERIFY(datText(&f, QStringLiteral("lineEditKinhNghiem"), QStringLiteral("2 năm")));
    tim<QPlainTextEdit>(&f, QStringLiteral("plainTextEditGhiChu"))->setPlainText(QStringLiteral("Hẹn phỏng vấn"));
    // The date is filled in for both data rows, before the check box is set. In the year-only row
    // it must be left out of the file although the field holds it.
    tim<QDateEdit>(&f, QStringLiteral("dateEditNgaySinh"))->setDate(QDate(1990, 7, 15));
    tim<QDateEdit>(&f, QStringLiteral("dateEditCMNDNgayCap"))->setDate(QDate(2021, 6, 1));
    tim<QCheckBox>(&f, QStringLiteral("checkBoxChiNamSinh"))->setChecked(chiNam);
    // The check box swaps the two birth fields: ticked gives the year box, unticked the date
    // field.
    QCOMPARE(tim<QDateEdit>(&f, QStringLiteral("dateEditNgaySinh"))->isEnabled(), !chiNam);
    QCOMPARE(tim<QSpinBox>(&f, QStringLiteral("spinBoxNamSinh"))->isEnabled(), chiNam);
    // setValue works on a disabled box too, so 1985 is in it for both rows. The full-date row
    // still expects NAM_SINH 0, which shows that the check box decides what is stored and not the
    // contents of the box.
    tim<QSpinBox>(&f, QStringLiteral("spinBoxNamSinh"))->setValue(1985);
    QVERIFY(bam(&f, QStringLiteral("pushButton")));

    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT HOSOID, KYTUYENNVID, CHUCVUID, NGAY_SINH, NAM_SINH, GIOI_TINH, SO_CMND, "
                                  "NGAY_CAP, GHI_CHU_HO_SO, TINH_THANH, QUAN_HUYEN, XA_PHUONG FROM HO_SO")));
    QVERIFY(q.next());
    // The key is made by the program, so its prefix is checked and not the whole value.
    QVERIFY(q.value(0).toString().startsWith(QLatin1String("HS")));
    // Round and position are stored by key: 'Kế toán 2026' is round 2 and 'Kỹ thuật viên' is
    // position 2.
    QCOMPARE(q.value(1).toInt(), 2);
    QCOMPARE(q.value(2).toInt(), 2);
    // Exactly one form of the birth is stored: NGAY_SINH is NULL when the year alone was chosen,
    // and otherwise NAM_SINH is 0.
    QCOMPARE(q.value(3).isNull(), chiNam);
    if (!chiNam)
        QCOMPARE(q.value(3).toDate(), ngaySinh.toDate());
    QCOMPARE(q.value(4).toInt(), namSinh);
    // The gender check box was not touched, and unticked means 'Nữ'.
    QCOMPARE(q.value(5).toString(), QStringLiteral("Nữ"));
    QCOMPARE(q.value(6).toString(), QStringLiteral("0740960012345678"));
    QCOMPARE(q.value(7).toDate(), QDate(2021, 6, 1));
    QCOMPARE(q.value(8).toString(), QStringLiteral("Hẹn phỏng vấn"));
    // The address combos were left as they opened, so the province they start on is stored while
    // district and ward stay blank. toString turns NULL into an empty string, so the next two
    // checks accept either.
    QCOMPARE(q.value(9).toString(), QStringLiteral("T000059"));   // row 58 by key
    QCOMPARE(q.value(10).toString(), QString());
    QCOMPARE(q.value(11).toString(), QString());
    // One press of the button makes one row, not two.
    QVERIFY(!q.next());
    // The fields are emptied and the grid lists the new file.
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditHoTen"))->text(), QString());
    // Clearing covers the note as well as the line edits, so the next applicant does not inherit
    // it.
    QCOMPARE(tim<QPlainTextEdit>(&f, QStringLiteral("plainTextEditGhiChu"))->toPlainText(), QString());
    // The model is read again after the insert, without the form being reopened.
    QCOMPARE(f.modelHoSo()->rowCount(), 1);
}

// A name already filed is refused; with a blank after it, it is a new file with a fresh key.
void tst_tuyendung::tenDaCo()
{
    QVERIFY(themHoSo(QStringLiteral("HS000001"), QStringLiteral("Phạm Quốc Bảo")));
    FormTuyenNhanVien f;
    f.show();
    QVERIFY(datText(&f, QStringLiteral("lineEditHoTen"), QStringLiteral("Phạm Quốc Bảo")));
    // The phone number serves as a marker: it shows later whether the refused save left the fields
    // alone.
    QVERIFY(datText(&f, QStringLiteral("lineEditDienThoai"), QStringLiteral("0912")));
    DialogResponder r;
    // The answer is queued first because the warning is modal and keyClick does not return until
    // it is closed.
    r.thenPress(QMessageBox::Ok);
    // Ctrl+S must take the same path as the button, which the second half of the test uses.
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Tồn tại"));
    QCOMPARE(r.last().text, QStringLiteral("Không thể thêm mới thông tin hồ sơ này, bạn có thể thêm <khoảng trống> "
                                           "sau tên và thử lại"));
    // The refusal leaves the single file seeded above, and the typed fields are kept so that the
    // user can correct the name and try again.
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM HO_SO")), 1);
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditDienThoai"))->text(), QStringLiteral("0912"));

    // Just the name is typed again, now with one trailing blank. The other fields still hold what
    // was entered before the refusal.
    QVERIFY(datText(&f, QStringLiteral("lineEditHoTen"), QStringLiteral("Phạm Quốc Bảo ")));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM HO_SO")), 2);
    // With two files in the table, the one that is not HS000001 is the new one.
    const QString moi = giaTri(QStringLiteral("SELECT HOSOID FROM HO_SO WHERE HOSOID <> 'HS000001'")).toString();
    QVERIFY(moi.startsWith(QLatin1String("HS")));
    // The brackets make the trailing blank visible in the result: '[… ]' proves that it was stored
    // and not trimmed on the way.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT('[', HO_TEN, ']') FROM HO_SO WHERE HOSOID = ?"), {moi}).toString(),
             QStringLiteral("[Phạm Quốc Bảo ]"));
}

// A province change leaves district and ward on their blank items; a district fills the wards.
void tst_tuyendung::diaChi()
{
    FormTuyenNhanVien f;
    QComboBox *tp = tim<QComboBox>(&f, QStringLiteral("comboBoxDiaChiNVTP"));
    QComboBox *qh = tim<QComboBox>(&f, QStringLiteral("comboBoxDiaChiNVQH"));
    QComboBox *xp = tim<QComboBox>(&f, QStringLiteral("comboBoxXP"));
    // The form opens on row 58, the same default that themHoSoMoi finds stored as T000059. Rows
    // count from 0 and the keys from 1.
    QCOMPARE(tp->currentIndex(), 58);
    QCOMPARE(tp->currentText(), QStringLiteral("Cần Thơ"));
    tp->setCurrentIndex(tp->findText(QStringLiteral("Bình Dương")));
    // One blank item plus the two districts that initTestCase put in for this province. The blank
    // one is current, so no district is chosen on the user's behalf.
    QCOMPARE(qh->count(), 3);
    QCOMPARE(qh->currentIndex(), 0);
    QCOMPARE(qh->currentText(), QString());
    // No district is chosen yet, so the ward list holds its blank item alone.
    QCOMPARE(xp->count(), 1);
    qh->setCurrentIndex(qh->findText(QStringLiteral("Dĩ An")));
    QCOMPARE(xp->count(), 3);
    // The item data carries the ward's key. The name would not do as a key, since a ward and a
    // district here are both called 'Dĩ An'.
    QCOMPARE(xp->itemData(1).toString(), QStringLiteral("P000005"));
    // A ward is picked before the province changes, so that a stale choice would show up in the
    // checks below.
    xp->setCurrentIndex(2);
    tp->setCurrentIndex(tp->findText(QStringLiteral("Hà Nội")));
    // The test data has no districts for this province, which leaves the blank item. The wards
    // must go as well, although the change was made two combos higher.
    QCOMPARE(qh->count(), 1);
    QCOMPARE(qh->currentText(), QString());
    QCOMPARE(xp->count(), 1);
    // The blank item has no data at all, so a form reading it gets an invalid QVariant and not a
    // leftover key.
    QCOMPARE(xp->currentData(), QVariant());
}

// "Lưu thay đổi" writes an edit made in the grid.
void tst_tuyendung::luuThayDoi()
{
    QVERIFY(themHoSo(QStringLiteral("HS000001"), QStringLiteral("Phạm Quốc Bảo")));
    FormTuyenNhanVien f;
    QTableView *v = tim<QTableView>(&f, QStringLiteral("tableViewHoso"));
    // Columns 1 and 2 are hidden and column 3 is shown. The tests address model columns, and these
    // numbers do not shift when a column is hidden in the view.
    QVERIFY(v->isColumnHidden(1) && v->isColumnHidden(2) && !v->isColumnHidden(3));
    QCOMPARE(f.modelHoSo()->rowCount(), 1);
    // The edit goes to column 4, the phone number. It stays in the model: the query on the next
    // line still reads 0908, and the new number reaches the table when the button is pressed.
    QVERIFY(f.modelHoSo()->setData(f.modelHoSo()->index(0, 4), QStringLiteral("0999 888 777")));
    QCOMPARE(giaTri(QStringLiteral("SELECT DIEN_THOAI FROM HO_SO")).toString(), QStringLiteral("0908"));
    QVERIFY(bam(&f, QStringLiteral("pushButton_2")));
    QCOMPARE(giaTri(QStringLiteral("SELECT DIEN_THOAI FROM HO_SO")).toString(), QStringLiteral("0999 888 777"));

    // A file deleted by someone else since: the save says so, stores nothing, keeps the edit.
    QVERIFY(chay(QStringLiteral("DELETE FROM HO_SO")));
    // The model has not been read again since the DELETE, so it still shows row 0 and accepts an
    // edit for a file that is gone. This is the state a second user's delete would leave behind.
    QVERIFY(f.modelHoSo()->setData(f.modelHoSo()->index(0, 4), QStringLiteral("0111")));
    DialogResponder r;
    QVERIFY(bam(&f, QStringLiteral("pushButton_2")));
    QVERIFY(r.waitFor(1));
    QVERIFY2(r.last().text.contains(QStringLiteral("không còn nữa")), qPrintable(r.last().text));
    // The save must not bring the deleted file back by inserting it.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HO_SO")).toInt(), 0);
    // The edit stays in the grid, so the user can still read or copy what was typed.
    QCOMPARE(f.modelHoSo()->index(0, 4).data().toString(), QStringLiteral("0111"));
}

void tst_tuyendung::napHoSo_data()
{
    // The lower-case row pins down the exact match: 'nam' leaves the box unticked just as 'Nữ'
    // does.
    QTest::addColumn<QString>("gioiTinh");
    QTest::addColumn<bool>("nam");
    QTest::newRow("Nam") << QStringLiteral("Nam") << true;
    QTest::newRow("nam thuong") << QStringLiteral("nam") << false;
    QTest::newRow("Nữ") << QStringLiteral("Nữ") << false;
}

// A double-click copies the file into the fields; "Nam" is ticked only on an exact match.
void tst_tuyendung::napHoSo()
{
    QFETCH(QString, gioiTinh);
    QFETCH(bool, nam);
    QVERIFY(themHoSo(QStringLiteral("HS000001"), QStringLiteral("Phạm Quốc Bảo"), gioiTinh));
    FormTuyenNhanVien f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The box starts in the opposite state to the one expected, so the check at the end passes
    // only if loading the file really sets it. Without this, a box that was never written could
    // pass by chance.
    tim<QCheckBox>(&f, QStringLiteral("checkBoxGioiTinh"))->setChecked(!nam);
    QTableView *v = tim<QTableView>(&f, QStringLiteral("tableViewHoso"));
    // The signal is emitted directly, which avoids working out where the row lies on the screen.
    // The index belongs to the form's own model, as one from a real double-click would.
    emit v->doubleClicked(f.modelHoSo()->index(0, 3));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditHoTen"))->text(), QStringLiteral("Phạm Quốc Bảo"));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditDienThoai"))->text(), QStringLiteral("0908"));
    QCOMPARE(tim<QDateEdit>(&f, QStringLiteral("dateEditNgaySinh"))->date(), QDate(1990, 7, 15));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditNoiO"))->text(), QStringLiteral("Dĩ An"));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditCMNDSo"))->text(), QStringLiteral("074096001234"));
    QCOMPARE(tim<QDateEdit>(&f, QStringLiteral("dateEditCMNDNgayCap"))->date(), QDate(2021, 6, 15));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditCMNDNoiCap"))->text(), QStringLiteral("Bình Dương"));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditTrinhDoChuyenMon"))->text(), QStringLiteral("Trung cấp"));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditNganh"))->text(), QStringLiteral("Cơ khí"));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditLoaiHinh"))->text(), QStringLiteral("Chính quy"));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditKinhNghiem"))->text(), QStringLiteral("3 năm"));
    QCOMPARE(tim<QPlainTextEdit>(&f, QStringLiteral("plainTextEditGhiChu"))->toPlainText(),
             QStringLiteral("Ghi chú hồ sơ"));
    // Ticked for 'Nam', unticked for the two other rows, in each case against the state set before
    // loading.
    QCOMPARE(tim<QCheckBox>(&f, QStringLiteral("checkBoxGioiTinh"))->isChecked(), nam);
}

// "Thêm" adds a round to the combo; "Xóa" deletes the current file, and with none it warns.
void tst_tuyendung::themKyVaXoaHoSo()
{
    QVERIFY(themHoSo(QStringLiteral("HS000001"), QStringLiteral("Phạm Quốc Bảo")));
    FormTuyenNhanVien f;
    QComboBox *ky = tim<QComboBox>(&f, QStringLiteral("comboBoxky"));
    QVERIFY(datText(&f, QStringLiteral("lineEditNoiDung"), QStringLiteral("Bảo vệ 2026")));
    // A number of people that is no number is refused, and no round is added.
    QVERIFY(datText(&f, QStringLiteral("lineEditSoLuong"), QStringLiteral("ba")));
    {
        // The block ends this responder before the next one is made further down.
        DialogResponder r;
        QVERIFY(bam(&f, QStringLiteral("pushButtonThemKy")));
        QVERIFY(r.waitFor(1));
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Số lượng: \"ba\"")), qPrintable(r.last().text));
    }
    // Still the two rounds from init, so the refused entry left nothing in the combo.
    QCOMPARE(ky->count(), 2);
    // The dot groups thousands: "1.000" has to be stored as 1000. Read as a decimal fraction it
    // would become 1.
    QVERIFY(datText(&f, QStringLiteral("lineEditSoLuong"), QStringLiteral("1.000")));
    QVERIFY(bam(&f, QStringLiteral("pushButtonThemKy")));
    QCOMPARE(ky->count(), 3);
    QCOMPARE(dem(QStringLiteral("SELECT SO_LUONG FROM KY_TUYEN_NHAN_VIEN WHERE NOI_DUNG_TUYEN = 'Bảo vệ 2026'")), 1000);
    // Unlike the applicant's fields after a save, the round's description stays in place after it
    // is added.
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditNoiDung"))->text(), QStringLiteral("Bảo vệ 2026"));

    // HS000001 is filed under round 1, so that round is made current again before its row is used.
    ky->setCurrentIndex(ky->findText(QStringLiteral("Kỹ thuật viên 2026")));
    QTableView *v = tim<QTableView>(&f, QStringLiteral("tableViewHoso"));
    DialogResponder r;
    r.thenPress(QMessageBox::Ok);
    f.menu()->actions().at(1)->trigger();   // no current row: empty key
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi không thể xóa"));
    // "Xóa" works on the current row, so the same action that warned above now has a file to
    // delete.
    v->setCurrentIndex(f.modelHoSo()->index(0, 3));
    QCOMPARE(f.menu()->actions().at(1)->text(), QStringLiteral("Xóa"));
    f.menu()->actions().at(1)->trigger();
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM HO_SO")), 0);
    QCOMPARE(f.modelHoSo()->rowCount(), 0);
}

// "Tuyển" makes one employee from the file; the same file is refused a second hire with a
// reason and the dialog stays open.
void tst_tuyendung::tuyenNhanVien()
{
    // A typed null date with the year 1985: the applicant gave the year alone. The checks below
    // show what hiring makes of that.
    QVERIFY(themHoSo(QStringLiteral("HS000001"), QStringLiteral("Võ Thành Đạt"), QStringLiteral("Nam"),
                     QVariant(QVariant::Date), 1985));
    FormTuyenNhanVien f;
    f.show();
    // The hire action takes the current row, so one must be set before the menu is used.
    tim<QTableView>(&f, QStringLiteral("tableViewHoso"))->setCurrentIndex(f.modelHoSo()->index(0, 3));
    QString tieuDe;
    {
    DialogResponder r;
    // Runs inside the modal hire dialog, which trigger() opens further down. The title is copied
    // out here because the dialog need not exist any more once trigger() has returned.
    r.then([&](QWidget *d) {
        tieuDe = d->windowTitle();
        tim<QDateEdit>(d, QStringLiteral("dateEditBatDauLam"))->setDate(QDate(2026, 3, 5));
        chon(d, QStringLiteral("comboBoxChucVu"), QStringLiteral("Kỹ thuật viên"));
        chon(d, QStringLiteral("comboBoxPhongBan"), QStringLiteral("Dịch vụ"));
        datText(d, QStringLiteral("lineEditNguoiPheDuyet"), QStringLiteral("Trần Minh Khoa"));
        datText(d, QStringLiteral("lineEditGhiChu"), QStringLiteral("Thử việc 2 tháng"));
        hopNut(d)->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(f.menu()->actions().at(0)->text(), QStringLiteral("Tuyển"));
    f.menu()->actions().at(0)->trigger();
    // Makes sure that the dialog really came up; otherwise the title would be empty and the checks
    // below would fail for an unclear reason.
    QVERIFY(r.waitFor(1));
    QCOMPARE(tieuDe, QStringLiteral("Nhân viên được tuyển: Võ Thành Đạt"));
    }

    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN")), 1);
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT NHANVIENID, HO_VA_TEN, GIOI_TINH, NGAY_SINH, NAM_SINH, KYTUYENNVID, CHUCVUID, "
                                  "PHONGBANID, NGAY_VAO_LAM, NGUOI_DUYET_TUYEN, GHI_CHU, SO_CMND FROM NHAN_VIEN")));
    QVERIFY(q.next());
    const QString ma = q.value(0).toString();
    // The code is made by the program: 'NV' and six more characters, eight in all. It is kept
    // because the file must point to it and the refusal must mention it.
    QVERIFY(ma.startsWith(QLatin1String("NV")) && ma.size() == 8);
    QCOMPARE(q.value(1).toString(), QStringLiteral("Võ Thành Đạt"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("Nam"));
    // The year alone becomes 1 January of that year: 1985 gives 1985-01-01, and NAM_SINH keeps
    // 1985 beside it.
    QCOMPARE(q.value(3).toDate(), QDate(1985, 1, 1));
    QCOMPARE(q.value(4).toInt(), 1985);
    // The round comes from the file, while position 2 and department 2 are the keys of the names
    // picked in the dialog.
    QCOMPARE(q.value(5).toInt(), 1);
    QCOMPARE(q.value(6).toInt(), 2);
    QCOMPARE(q.value(7).toInt(), 2);
    QCOMPARE(q.value(8).toDate(), QDate(2026, 3, 5));
    QCOMPARE(q.value(9).toString(), QStringLiteral("Trần Minh Khoa"));
    QCOMPARE(q.value(10).toString(), QStringLiteral("Thử việc 2 tháng"));
    QCOMPARE(q.value(11).toString(), QStringLiteral("074096001234"));
    // The file now names its employee. This link marks it as hired and is what a second attempt
    // runs into.
    QCOMPARE(giaTri(QStringLiteral("SELECT NHANVIENID FROM HO_SO")).toString(), ma);

    // Again: refused with the reason, nothing written, the dialog still open with its values.
    DialogTuyenNhanhNV d(QStringLiteral("HS000001"));
    d.show();
    // A value typed before the refusal, to see afterwards that the dialog did not reset itself.
    datText(&d, QStringLiteral("lineEditNguoiPheDuyet"), QStringLiteral("Lê Thị Hồng Nhung"));
    DialogResponder canhBao;
    // Queued before OK is clicked, since the warning is modal and holds up the click.
    canhBao.thenPress(QMessageBox::Ok);
    hopNut(&d)->button(QDialogButtonBox::Ok)->click();
    QVERIFY(canhBao.waitFor(1));
    QCOMPARE(canhBao.last().title, QStringLiteral("Không tuyển được"));
    // The reason has to give the employee's code, so the user can find who was hired from this
    // file.
    QVERIFY2(canhBao.last().text.contains(ma), qPrintable(canhBao.last().text));
    QVERIFY(d.isVisible());
    // A QDialog that has not been finished reports Rejected, so this agrees with the dialog being
    // still open; an accepted one would report Accepted.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditNguoiPheDuyet"))->text(), QStringLiteral("Lê Thị Hồng Nhung"));
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN")), 1);

    // A file that does not exist, and an unknown department, are refused the same way.
    HoSo hs;
    // Called without the dialog, with an empty file key. The start day is passed as text, and
    // month and day need no leading zero.
    QVERIFY(!hs.duocTuyen(QString(), QString(), QString(), QStringLiteral("2026-3-5"), QString(), QString()));
    QVERIFY(themHoSo(QStringLiteral("HS000002"), QStringLiteral("Trần Thị Mai Anh"), QStringLiteral("Nữ")));
    // Department 77 is not in PHONG_BAN. The hire must fail as a whole, so the file stays without
    // an employee and can be used again three lines further down.
    QVERIFY(!hs.duocTuyen(QStringLiteral("HS000002"), QStringLiteral("1"), QStringLiteral("77"),
                          QStringLiteral("2026-3-5"), QString(), QString()));
    QVERIFY(giaTri(QStringLiteral("SELECT NHANVIENID FROM HO_SO WHERE HOSOID = 'HS000002'")).isNull());
    // Empty position and department are allowed, unlike an unknown one, and the department is
    // stored as NULL. On success nhanVienId holds the new employee's code.
    QVERIFY(hs.duocTuyen(QStringLiteral("HS000002"), QString(), QString(), QStringLiteral("2026-3-5"), QString(),
                         QString()));
    // The gender changes its spelling on the way: 'Nữ' in the file becomes 'Nu' in the employee's
    // row, while 'Nam' stays as it is.
    QCOMPARE(giaTri(QStringLiteral("SELECT GIOI_TINH FROM NHAN_VIEN WHERE NHANVIENID = ?"), {hs.nhanVienId}).toString(),
             QStringLiteral("Nu"));
    // A full birth date is copied unchanged, with no rounding to 1 January as in the year-only
    // case.
    QCOMPARE(giaTri(QStringLiteral("SELECT NGAY_SINH FROM NHAN_VIEN WHERE NHANVIENID = ?"), {hs.nhanVienId}).toDate(),
             QDate(1990, 7, 15));
    QVERIFY(giaTri(QStringLiteral("SELECT PHONGBANID FROM NHAN_VIEN WHERE NHANVIENID = ?"), {hs.nhanVienId}).isNull());
}

// The hired list of a round, its delete, and a delete refused while a contract names him.
void tst_tuyendung::danhSachDuocTuyen()
{
    QVERIFY(themHoSo(QStringLiteral("HS000001"), QStringLiteral("Võ Thành Đạt")));
    QVERIFY(themHoSo(QStringLiteral("HS000002"), QStringLiteral("Trần Thị Mai Anh")));
    HoSo hs;
    QVERIFY(hs.duocTuyen(QStringLiteral("HS000001"), QStringLiteral("2"), QStringLiteral("2"),
                         QStringLiteral("2026-3-5"), QString(), QString()));
    // Copied at once, because the next duocTuyen on the same object overwrites nhanVienId.
    const QString coHd = hs.nhanVienId;
    QVERIFY(hs.duocTuyen(QStringLiteral("HS000002"), QStringLiteral("2"), QStringLiteral("1"),
                         QStringLiteral("2026-3-5"), QString(), QString()));
    const QString khongHd = hs.nhanVienId;
    // The contract is given to the first employee alone, so that one delete below is refused and
    // the other goes through.
    QVERIFY(chay(QStringLiteral("INSERT INTO HOP_DONG (HOPDONGID, NHANVIENID, TU_NGAY) VALUES ('HD-01', ?, '2026-03-05')"),
                 {coHd}));

    // Opened from the form, titled by the round.
    FormTuyenNhanVien f;
    chon(&f, QStringLiteral("comboBoxky"), QStringLiteral("Kỹ thuật viên 2026"));
    QVERIFY(bam(&f, QStringLiteral("pushButtonDanhSachDuocTuyen")));
    // The form does not hand out the list it opens, so it is searched for among the application's
    // top-level windows. It must be a window of its own for this to find it.
    FormNhanVienDuocTuyen *ds = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<FormNhanVienDuocTuyen *>(w))
            ds = x;
    QVERIFY(ds);
    // A QPointer turns null when its object is destroyed, which lets the test see later that
    // closing the list also deletes it.
    QPointer<FormNhanVienDuocTuyen> conSong = ds;
    QCOMPARE(ds->windowTitle(), QStringLiteral("Danh sach: Kỹ thuật viên 2026"));
    QCOMPARE(ds->model()->rowCount(), 2);
    QCOMPARE(ds->model()->columnCount(), 3);
    QCOMPARE(ds->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("HO_VA_TEN"));

    QTreeView *tv = tim<QTreeView>(ds, QStringLiteral("treeViewDctuyen"));
    // Finds an employee's row by the code in column 0, since nothing here fixes the order of the
    // rows. An unknown code gives -1, which makes an invalid index and so leaves no current row.
    const auto dongCua = [&](const QString &ma) {
        for (int r = 0; r < ds->model()->rowCount(); ++r)
            if (ds->model()->index(r, 0).data().toString() == ma)
                return r;
        return -1;
    };
    // The employee with the contract goes first: this delete must fail and leave both rows in the
    // list.
    tv->setCurrentIndex(ds->model()->index(dongCua(coHd), 0));
    {
    DialogResponder r;
    r.thenPress(QMessageBox::Ok);
    ds->menu()->actions().first()->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Loi trong khi xoa thong tin"));
    QCOMPARE(r.last().text, QStringLiteral("Chung toi khong the xoa thong tin nhan vien nay, xin hay chac chan la ban "
                                           "chon dung nhan vien"));
    QCOMPARE(ds->model()->rowCount(), 2);

    // The row is looked up afresh, because the refused delete may have refilled the model.
    tv->setCurrentIndex(ds->model()->index(dongCua(khongHd), 0));
    ds->menu()->actions().first()->trigger();
    QCOMPARE(ds->model()->rowCount(), 1);
    QCOMPARE(ds->model()->index(0, 0).data().toString(), coHd);
    // The file of the deleted employee may be hired again.
    QVERIFY(giaTri(QStringLiteral("SELECT NHANVIENID FROM HO_SO WHERE HOSOID = 'HS000002'")).isNull());
    ds->close();
    // The window is deleted by way of the event loop and not inside close(), so the check is
    // repeated until the pointer is null.
    QTRY_VERIFY(conSong.isNull());

    // A round without hires, and no round at all, list nobody under the three headers.
    for (const QString &ky : {QStringLiteral("2"), QString()}) {
        FormNhanVienDuocTuyen trong(ky);
        QCOMPARE(trong.model()->rowCount(), 0);
        QCOMPARE(trong.model()->columnCount(), 3);
    }
    }
    // No current row: the delete gets an empty code and fails.
    FormNhanVienDuocTuyen trong(QStringLiteral("2"));
    DialogResponder r2;
    r2.thenPress(QMessageBox::Ok);
    // Called directly, without the menu, on a list that has no row to select.
    trong.hanhDongXoa();
    QVERIFY(r2.waitFor(1));
    QCOMPARE(r2.last().title, QStringLiteral("Loi trong khi xoa thong tin"));
}

// The birth-date import: a full date, a year alone, the start day; a bad row changes nothing.
void tst_tuyendung::importNgaySinh()
{
    // One employee without any dates and one with all of them, so the import is seen both to fill
    // gaps and to replace or keep what is there.
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, NGAY_SINH, NAM_SINH, NGAY_VAO_LAM) VALUES "
                                "('NV000001', 'An', NULL, 0, NULL), ('NV000002', 'Bình', '1980-1-1', 1980, '2019-02-01')")));
    QTemporaryDir dir;
    const QString tep = dir.filePath(QStringLiteral("ngaysinh.xlsx"));
    {
        QXlsx::Document doc;
        // Row 1 is the heading and the data starts in row 2: column A holds the code, B the birth
        // date and C the start day.
        doc.write(1, 1, QStringLiteral("Mã NV"));
        doc.write(2, 1, QStringLiteral("NV000001"));
        doc.write(2, 2, QDate(1990, 5, 12));
        // Text is read day first: "6/1/2020" is 6 January 2020, as the check below expects, not 1
        // June.
        doc.write(2, 3, QStringLiteral("6/1/2020"));
        doc.write(3, 1, QStringLiteral("NV000002"));
        // Row 3 has a plain number for a birth year and no cell at all in column C.
        doc.write(3, 2, 1985);
        QVERIFY(doc.saveAs(tep));
    }
    // Through the maintenance dialog: an existing file, and a progress dialog.
    DialogBaoTri d;
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Form dành cho phát triển phần mềm"));
    bool coTep = false;
    DialogResponder r;
    r.then([&](QWidget *w) {
        // QVERIFY inside a lambda leaves the lambda, not the test. So the file mode is kept in
        // coTep and checked again in the test's own body.
        auto *fd = qobject_cast<QFileDialog *>(w);
        QVERIFY(fd);
        coTep = fd->fileMode() == QFileDialog::ExistingFile;
        fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(tep);
        fd->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open)->click();
    });
    // The progress dialog closes by itself; anything else would be a failure message.
    r.then([](QWidget *w) { QVERIFY(qobject_cast<QProgressDialog *>(w)); });
    QVERIFY(bam(&d, QStringLiteral("pushButtonNgaySinhVaolam")));
    QVERIFY(r.waitFor(1));
    QVERIFY(coTep);
    // The progress dialog is dealt with before the list of windows is looked through, so that a
    // late message box is not missed.
    QVERIFY(r.choXuLyXong());
    // A successful import ends without a message box, so one among the windows seen means failure,
    // and its text is shown as the reason.
    for (const auto &s : qAsConst(r.seen))
        QVERIFY2(s.className != QLatin1String("QMessageBox"), qPrintable(s.text));
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT NGAY_SINH, NAM_SINH, NGAY_VAO_LAM FROM NHAN_VIEN ORDER BY NHANVIENID")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toDate(), QDate(1990, 5, 12));
    // A full date leaves NAM_SINH at 0, while 1985 alone gives 1985-01-01 together with the year
    // 1985.
    QCOMPARE(q.value(1).toInt(), 0);
    QCOMPARE(q.value(2).toDate(), QDate(2020, 1, 6));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toDate(), QDate(1985, 1, 1));
    QCOMPARE(q.value(1).toInt(), 1985);
    QCOMPARE(q.value(2).toDate(), QDate(2019, 2, 1));   // an empty cell keeps it

    // An unknown code on row 3 stops it with its sheet and row; row 2 is not written either.
    {
        // Saved over the first workbook. Row 2 is valid and would set 1970, so finding 1990-05-12
        // afterwards proves that the rows are written together or not at all.
        QXlsx::Document doc;
        doc.write(2, 1, QStringLiteral("NV000001"));
        doc.write(2, 2, QStringLiteral("1/1/1970"));
        doc.write(3, 1, QStringLiteral("NV999999"));
        doc.write(3, 2, 1970);
        QVERIFY(doc.saveAs(tep));
    }
    NhanVien nv;
    // Called on the object this time, so that the text in loi can be read without a message box.
    QVERIFY(!nv.importNgaySinhVaNgayVaoLam(tep));
    QVERIFY2(nv.loi.contains(QStringLiteral("dòng 3")) && nv.loi.contains(QLatin1String("NV999999")), qPrintable(nv.loi));
    QCOMPARE(giaTri(QStringLiteral("SELECT NGAY_SINH FROM NHAN_VIEN WHERE NHANVIENID = 'NV000001'")).toDate(),
             QDate(1990, 5, 12));
}

// The base-salary import: column C, "8.500.000" read as a number; text that is no amount stops it.
void tst_tuyendung::importLuong()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, LUONG_CO_BAN) VALUES "
                                "('NV000001', 'An', 1), ('NV000002', 'Bình', 2)")));
    QTemporaryDir dir;
    const QString tep = dir.filePath(QStringLiteral("luong.xlsx"));
    // Writes the same workbook with a different salary in row 4. Row 3 is left empty on purpose:
    // the import has to step over it and go on.
    const auto ghi = [&](const QVariant &luong2) {
        QXlsx::Document doc;
        doc.write(1, 1, QStringLiteral("Mã NV"));
        doc.write(2, 1, QStringLiteral("NV000001"));
        // Column B stays empty here; the salary is read from C.
        doc.write(2, 3, 7200000);
        doc.write(4, 1, QStringLiteral("NV000002"));
        doc.write(4, 3, luong2);
        return doc.saveAs(tep);
    };
    QVERIFY(ghi(QStringLiteral("8.500.000")));
    NhanVien nv;
    int goi = 0;
    // The callback is called while the import runs and returns true to let it continue. goi counts
    // the calls, to show that progress is reported at all.
    QVERIFY2(nv.importLuongCoBan(tep, [&](int, int) { ++goi; return true; }), qPrintable(nv.loi));
    QVERIFY(goi > 0);
    // Two rows had data, 2 and 4; the empty row 3 is not counted.
    QCOMPARE(nv.soDong, 2);
    QCOMPARE(giaTri(QStringLiteral("SELECT LUONG_CO_BAN FROM NHAN_VIEN WHERE NHANVIENID = 'NV000002'")).toLongLong(),
             8500000LL);
    QVERIFY(ghi(QStringLiteral("tám triệu")));
    QVERIFY(!nv.importLuongCoBan(tep));
    // The message gives the row of the sheet, 4, and not the position among the filled rows, which
    // would be 2.
    QVERIFY2(nv.loi.contains(QStringLiteral("dòng 4")), qPrintable(nv.loi));
    // Cancelled in the progress callback: nothing is written.
    QVERIFY(ghi(9000000));
    QVERIFY(!nv.importLuongCoBan(tep, [](int, int) { return false; }));
    QCOMPARE(giaTri(QStringLiteral("SELECT LUONG_CO_BAN FROM NHAN_VIEN WHERE NHANVIENID = 'NV000002'")).toLongLong(),
             8500000LL);
}

// Every workbook import refuses a sheet whose row elements run past the last row a sheet
// has, naming the sheet and the row; the base-salary import refuses a row written twice.
void tst_tuyendung::nhapTrangHong()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, LUONG_CO_BAN) VALUES ('NV000001', 'An', 1)")));
    QTemporaryDir dir;
    // A workbook whose sheet ten holds a code, then more row elements than a sheet has rows.
    const auto quaDai = [&](const QString &ten) {
        const QString tep = dir.filePath(ten + QStringLiteral(".xlsx"));
        // Several cases read Sheet1, so its large workbook is made once and used again.
        if (QFile::exists(tep))
            return tep;
        QXlsx::Document doc;
        // A new document already has Sheet1. Another name is added as the second sheet and is
        // therefore stored in sheet2.xml.
        if (ten != QLatin1String("Sheet1"))
            doc.addSheet(ten);
        doc.write(1, 2, QStringLiteral("NV000001"));
        const QString phan = ten == QLatin1String("Sheet1") ? QStringLiteral("xl/worksheets/sheet1.xml")
                                                            : QStringLiteral("xl/worksheets/sheet2.xml");
        // The lookahead matches the spot before the closing tag without consuming it, so the empty
        // rows are put in there. A row element without a number follows the one before it: the
        // code is in row 1, and 1,048,576 more rows end at 1,048,577, one past the limit.
        const bool ok = doc.saveAs(tep)
                        && doiPhanSoTinh(tep, phan, QStringLiteral("(?=</sheetData>)"), QStringLiteral("<row/>"),
                                         QXlsx::CellRange::soHangToiDa);
        return ok ? tep : QString();
    };
    // One import to try. nhap names it in a failure report, sheet is the sheet it reads, and chay
    // runs it and returns its error text, empty on success. An import that wrongly accepts the
    // workbook therefore fails the text check.
    struct Ca
    {
        const char *nhap;
        QString sheet;
        std::function<QString(const QString &)> chay;
    };
    // The sheet names must be those the imports look for; with another name the error would be
    // about a missing sheet and not about its rows.
    const QList<Ca> cacCa = {
        {"hợp đồng", QStringLiteral("2016"), [](const QString &t) { HopDong h; return h.importHopDong(t) ? QString() : h.loi; }},
        {"tăng lương", QStringLiteral("TANG"), [](const QString &t) { NhanVien n; return n.importTangLuong(t, 97) ? QString() : n.loi; }},
        {"ngày sinh", QStringLiteral("Sheet1"), [](const QString &t) { NhanVien n; return n.importNgaySinhVaNgayVaoLam(t) ? QString() : n.loi; }},
        {"lương cơ bản", QStringLiteral("Sheet1"), [](const QString &t) { NhanVien n; return n.importLuongCoBan(t) ? QString() : n.loi; }},
        {"tạm ứng", QStringLiteral("TAMUNG"), [](const QString &t) { PhieuLuong p; return p.importTamUng(t, 202603, 34) ? QString() : p.loi; }},
        {"thưởng", QStringLiteral("THUONGKK"), [](const QString &t) { PhieuLuong p; return p.ImportThuong(t, 202603, 34) ? QString() : p.loi; }},
        // The row-at-a-time imports say the same.
        {"chấm công", QStringLiteral("Sheet1"), [](const QString &t) {
             ChamCong c(202603);
             return c.importChamCongTuExcel(t, 202603, 0, ChamCong::CA_THANG) ? QString() : c.loi;
         }},
        {"tồn kho", QStringLiteral("Sheet1"), [](const QString &t) {
             const KetQuaNhapTonKho kq = DichVu::nhapTonKho(t);
             return kq.ok ? QString() : kq.loi;
         }},
    };
    for (const Ca &ca : cacCa) {
        const QString tep = quaDai(ca.sheet);
        // An empty path means that the workbook could not be saved or altered, which is kept apart
        // from an import that fails.
        QVERIFY(!tep.isEmpty());
        const QString loi = ca.chay(tep);
        QVERIFY2(loi.contains(QStringLiteral("Trang tính %1 có số hàng sai: hàng 1048577 nằm ngoài các hàng 1 đến "
                                             "1048576 của một trang tính").arg(ca.sheet)),
                 qPrintable(QString::fromUtf8(ca.nhap) + QStringLiteral(": ") + loi));
        // Users know the sheet by its name, so the path of the part inside the workbook must not
        // show up in the message.
        QVERIFY(!loi.contains(QLatin1String("xl/worksheets")));
    }
    // The four counts are added up, so a single row written by one of these imports makes the sum
    // differ from 0.
    QCOMPARE(giaTri(QStringLiteral("SELECT (SELECT COUNT(*) FROM HOP_DONG) + (SELECT COUNT(*) FROM TAM_UNG) + "
                                   "(SELECT COUNT(*) FROM THUONG) + (SELECT COUNT(*) FROM CHAMCONG)")).toInt(), 0);

    // The same employee's row 2 twice: 7,000,003, then 9,999,999.
    const QString lap = dir.filePath(QStringLiteral("lap.xlsx"));
    {
        QXlsx::Document doc;
        doc.write(1, 1, QStringLiteral("Mã NV"));
        doc.write(2, 1, QStringLiteral("NV000001"));
        doc.write(2, 3, 7000003);
        doc.write(3, 1, QStringLiteral("NV000001"));
        doc.write(3, 3, 9999999);
        QVERIFY(doc.saveAs(lap));
    }
    // Renumbers row 3 to 2, both in the row element and in its cells: A3 becomes A2 and C3 becomes
    // C2. The group is written as \g<1> because a digit follows it; \12 would mean group 12.
    QVERIFY(doiPhanSoTinh(lap, QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral(R"((<row r="|<c r="[A-Z]+)3")"),
                          QStringLiteral(R"(\g<1>2")")));
    const QString thongBao = nhapTuBaoTri(QStringLiteral("pushButton"), lap);
    QVERIFY2(thongBao.contains(QStringLiteral("Trang tính Sheet1 có số hàng sai: hàng 2 được ghi hai lần")),
             qPrintable(thongBao));
    // Neither of the two amounts was taken; the salary is still the 1 from the start of the test.
    QCOMPARE(giaTri(QStringLiteral("SELECT LUONG_CO_BAN FROM NHAN_VIEN WHERE NHANVIENID = 'NV000001'")).toLongLong(), 1LL);
}

// The maintenance imports, from the dialog's buttons, refuse a workbook that gives one cell
// twice, holds one sheet twice or declares an encoding other than UTF-8/UTF-16, naming the
// sheet and the cell, and a date past the year 9999 with its row; nothing is changed.
void tst_tuyendung::nhapSoTinhHong_data()
{
    QTest::addColumn<QString>("nut");
    QTest::addColumn<QString>("mau");    // what the python script does to the sheet part
    QTest::addColumn<QString>("thay");
    QTest::addColumn<QString>("cach");   // "": replace mau by thay; "lap": a second entry; "ma:X"
    // Pieces of text that must all be in the message, so a row can ask for both the place and the
    // field without fixing the whole wording.
    QTest::addColumn<QStringList>("loi");
    const QString luong = QStringLiteral("pushButton");
    const QString ngay = QStringLiteral("pushButtonNgaySinhVaolam");
    // Row 2 holds NV000001 with 7,000,003 in C2 and 9,999,999 in D2.
    QTest::newRow("ô C2 hai lần") << luong << QStringLiteral(R"(r="D2")") << QStringLiteral(R"(r="C2")") << QString()
                                  << QStringList{QStringLiteral("Trang tính Sheet1 có ô C2 được ghi hai lần")};
    QTest::newRow("trang tính hai lần") << luong << QString() << QString() << QStringLiteral("lap")
                                        << QStringList{QStringLiteral("Trang tính Sheet1 được ghi hai lần trong tệp")};
    QTest::newRow("bảng mã ISO-8859-1") << luong << QString() << QString() << QStringLiteral("ma:ISO-8859-1")
                                        << QStringList{QStringLiteral("Trang tính Sheet1 khai báo bảng mã ISO-8859-1")};
    // Row 2's birth date is 31/12/9999 (serial 2,958,465), its start date 1 (a number).
    QTest::newRow("ngày sinh năm 10000") << ngay << QStringLiteral("<v>2958465</v>") << QStringLiteral("<v>2958466</v>")
                                         << QString() << QStringList{QStringLiteral("dòng 2"), QStringLiteral("ngày sinh")};
    // The pattern keeps the start of cell C2, drops its remaining attributes and puts in an ISO
    // date cell. The year has five digits, so it is out of range as text, where the row above is
    // out of range as a number.
    QTest::newRow("ngày vào làm 10000-01-01")
        << ngay << QStringLiteral(R"((<c r="C2")[^>]*>\s*<v>[^<]*</v>)") << QStringLiteral(R"(\g<1> t="d"><v>10000-01-01</v>)")
        << QString() << QStringList{QStringLiteral("dòng 2"), QStringLiteral("ngày vào làm")};
}

void tst_tuyendung::nhapSoTinhHong()
{
    QFETCH(QString, nut);
    QFETCH(QString, mau);
    QFETCH(QString, thay);
    QFETCH(QString, cach);
    QFETCH(QStringList, loi);
    // Salary and both dates get known values, so one comparison at the end serves whichever import
    // the data row runs.
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, LUONG_CO_BAN, NGAY_SINH, NGAY_VAO_LAM) "
                                "VALUES ('NV000001', 'An', 1, '1990-05-12', '2020-01-06')")));
    QTemporaryDir dir;
    const QString tep = dir.filePath(QStringLiteral("hong.xlsx"));
    {
        QXlsx::Document doc;
        doc.write(1, 1, QStringLiteral("Mã NV"));
        doc.write(2, 1, QStringLiteral("NV000001"));
        // The button decides which import runs, and so which columns have to be filled. D2 is
        // there to be renamed by the first data row.
        if (nut == QLatin1String("pushButton")) {
            doc.write(2, 3, 7000003);
            doc.write(2, 4, 9999999);
        } else {
            // The latest date still in range. Its data row raises the stored number by one in the
            // XML, so the workbook itself can be saved in the normal way.
            doc.write(2, 2, QDate(9999, 12, 31));
            doc.write(2, 3, 1);
        }
        QVERIFY(doc.saveAs(tep));
    }
    const QString phan = QStringLiteral("xl/worksheets/sheet1.xml");
    if (cach.isEmpty()) {
        QVERIFY(doiPhanSoTinh(tep, phan, mau, thay));
    } else {
        QProcess p;
        // The script copies the workbook entry by entry into a new archive and then moves it over
        // the old one. For "lap" it writes the sheet part twice, first with the amount changed to
        // 9999999 and then unchanged; the warning about the repeated name is silenced. Otherwise
        // it puts the text after "ma:" into the first encoding declaration, so "ma:ISO-8859-1"
        // declares ISO-8859-1.
        static const char *const kSuaGoi = R"PY(
import re, sys, shutil, warnings, zipfile
warnings.simplefilter('ignore')
tep, phan, cach = sys.argv[1:4]
s = zipfile.ZipFile(tep)
z = zipfile.ZipFile(tep + '.tmp', 'w', zipfile.ZIP_DEFLATED)
for i in s.infolist():
    data = s.read(i.filename)
    if i.filename == phan:
        if cach == 'lap':
            z.writestr(i.filename, data.replace(b'7000003', b'9999999'))
        else:
            data = re.sub(rb'encoding="[^"]*"', ('encoding="%s"' % cach[3:]).encode(), data, count=1)
    z.writestr(i.filename, data)
z.close()
shutil.move(tep + '.tmp', tep)
)PY";
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kSuaGoi), tep, phan, cach});
        // Covers a missing interpreter and a script that stops with an error. Without it the
        // import would read an undamaged workbook, and the failure would point at the wrong place.
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
    }
    const QString thongBao = nhapTuBaoTri(nut, tep);
    for (const QString &chu : loi)
        QVERIFY2(thongBao.contains(chu), qPrintable(thongBao));
    QVERIFY(!thongBao.contains(QLatin1String("xl/worksheets")));
    // The three columns are compared as one string. CONCAT_WS leaves out NULLs, so a value that
    // was cleared would show as a missing part.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', LUONG_CO_BAN, NGAY_SINH, NGAY_VAO_LAM) FROM NHAN_VIEN")).toString(),
             QStringLiteral("1|1990-05-12|2020-01-06"));
}

// Dates written as ISO date cells (t="d"), as some spreadsheet programs save them, are dates
// whatever the cell's style.
void tst_tuyendung::nhapNgayIso()
{
    // Both dates start out different from those in the workbook, so an import that skipped the row
    // would be noticed.
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, NGAY_SINH, NGAY_VAO_LAM) "
                                "VALUES ('NV000001', 'An', '1990-05-12', '2020-01-06')")));
    QTemporaryDir dir;
    const QString tep = dir.filePath(QStringLiteral("iso.xlsx"));
    {
        QXlsx::Document doc;
        doc.write(1, 1, QStringLiteral("Mã NV"));
        doc.write(2, 1, QStringLiteral("NV000001"));
        // B2 is written as a plain number and C2 as a date, which gives C2 a date style and leaves
        // B2 without one.
        doc.write(2, 2, 1);
        doc.write(2, 3, QDate(2000, 1, 1));
        QVERIFY(doc.saveAs(tep));
    }
    const QString phan = QStringLiteral("xl/worksheets/sheet1.xml");
    // For B2 the group ends before the other attributes, so they are dropped and the cell has no
    // style. Its value also carries a time of midnight, which must not disturb the date.
    QVERIFY(doiPhanSoTinh(tep, phan, QStringLiteral(R"((<c r="B2")[^>]*>\s*<v>[^<]*</v>)"),
                          QStringLiteral(R"(\g<1> t="d"><v>1988-11-15T00:00:00</v>)")));
    // For C2 the group takes in the attributes, so the style stays. Its value is a date without a
    // time.
    QVERIFY(doiPhanSoTinh(tep, phan, QStringLiteral(R"((<c r="C2"[^>]*)>\s*<v>[^<]*</v>)"),
                          QStringLiteral(R"(\g<1> t="d"><v>2021-03-04</v>)")));
    const QString thongBao = nhapTuBaoTri(QStringLiteral("pushButtonNgaySinhVaolam"), tep);
    // A successful date import shows no message box, so the helper waits its full time and returns
    // an empty text, which passes here.
    QVERIFY2(!thongBao.contains(QStringLiteral("dòng 2")), qPrintable(thongBao));
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', NGAY_SINH, NAM_SINH, NGAY_VAO_LAM) FROM NHAN_VIEN")).toString(),
             QStringLiteral("1988-11-15|0|2021-03-04"));
}

// The frozen first column follows a model set after construction and scrolls with the table.
void tst_tuyendung::bangCotDau()
{
    // The model is declared before the view and so outlives it. Thirty rows and twelve columns are
    // far more than the small window below can show, which gives both scroll bars a range.
    QStandardItemModel m(30, 12);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 12; ++c)
            m.setItem(r, c, new QStandardItem(QStringLiteral("%1-%2").arg(r).arg(c)));
    NhanVienTableFreeze t;
    t.resize(300, 200);
    t.setModel(&m);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    QCOMPARE(t.frozen()->model(), &m);
    // With a shared selection model, a cell selected in one view is selected in the other, and the
    // current cell is the same in both.
    QCOMPARE(t.frozen()->selectionModel(), t.selectionModel());
    QVERIFY(!t.frozen()->isColumnHidden(0));
    // The frozen view hides the columns after the first; the second and the last stand for the
    // rest.
    QVERIFY(t.frozen()->isColumnHidden(1) && t.frozen()->isColumnHidden(11));
    t.setColumnWidth(0, 90);
    QCOMPARE(t.frozen()->columnWidth(0), 90);
    // The frozen view is exactly as wide as its one column, so it covers column 0 of the table
    // beneath and nothing more.
    QCOMPARE(t.frozen()->width(), 90);
    t.setRowHeight(3, 40);
    QCOMPARE(t.frozen()->rowHeight(3), 40);
    // With 30 rows, 50 can be reached when the view scrolls by pixels but not when it scrolls by
    // rows, since setValue cuts off at the maximum. The frozen view has to use the same unit to
    // stay level.
    t.verticalScrollBar()->setValue(50);
    QCOMPARE(t.frozen()->verticalScrollBar()->value(), 50);
    // A cell of column 0 never scrolls horizontally.
    t.horizontalScrollBar()->setValue(200);
    t.scrollTo(m.index(5, 0));
    // Column 0 can be seen in the frozen view whatever the scroll position, so going to it must
    // not throw the user back to the left edge.
    QCOMPARE(t.horizontalScrollBar()->value(), 200);
    // Moving left onto a cell under the frozen column brings it out beside it.
    t.setCurrentIndex(m.index(5, 4));
    // Position plus scroll value is the column's place in the whole table; 60 less puts its left
    // edge at 60, under the frozen 90. For example, a column that begins at 290 needs a scroll
    // value of 230.
    t.horizontalScrollBar()->setValue(t.columnViewportPosition(3) + t.horizontalScrollBar()->value() - 60);
    QTest::keyClick(&t, Qt::Key_Left);
    QCOMPARE(t.currentIndex().column(), 3);
    // The cell has moved from 60 to 90, just beside the frozen column.
    QCOMPARE(t.visualRect(t.currentIndex()).left(), 90);
}

// The animation test: each click runs both animations again, each held once by the group.
void tst_tuyendung::hieuUng()
{
    DialogNhanVienHieuUng d(QStringLiteral("001"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The second pass shows that the animations can be started again and that the group still
    // holds two, not four.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(bam(&d, QStringLiteral("pushButton")));
        QCOMPARE(d.nhom()->animationCount(), 2);
        // Checked straight after the click, so the group must be started by the click itself.
        QCOMPARE(d.nhom()->state(), QAbstractAnimation::Running);
        QCOMPARE(d.hieuUngDanhSach()->targetObject(), d.danhSach());
        // The list grows to the size of the panel "widget". It is compared with the live widget
        // and not with fixed numbers, so a change of layout does not break the test.
        QCOMPARE(d.hieuUngDanhSach()->endValue().toRect().size(), tim<QWidget>(&d, QStringLiteral("widget"))->size());
        // At x = -200 with a width of 100 the button ends at -100, wholly outside the left edge of
        // its parent.
        QCOMPARE(d.hieuUngNut()->endValue().toRect(), QRect(-200, 250, 100, 30));
        // The group has to stop before the next pass, or the second click would meet a running
        // animation. The limit is generous and is used up only on failure.
        QTRY_COMPARE_WITH_TIMEOUT(d.nhom()->state(), QAbstractAnimation::Stopped, 30000);
        QVERIFY(d.danhSach()->isVisible());
    }
    // The panel's OK and Cancel do nothing.
    FormDanhSachTuyen p;
    p.show();
    hopNut(&p)->button(QDialogButtonBox::Ok)->click();
    hopNut(&p)->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(p.isVisible());
}

// A file whose birth and issue dates were left as the form showed them ("Null") stores none,
// and "Tuyển" makes an employee without them.
void tst_tuyendung::ngayKhongChon()
{
    FormTuyenNhanVien f;
    f.show();
    // "Null" is what the date fields show while no date is chosen. It is display text, so the form
    // has to turn it into a missing value when it saves.
    QCOMPARE(tim<QDateEdit>(&f, QStringLiteral("dateEditNgaySinh"))->text(), QStringLiteral("Null"));
    QCOMPARE(tim<QDateEdit>(&f, QStringLiteral("dateEditCMNDNgayCap"))->text(), QStringLiteral("Null"));
    chon(&f, QStringLiteral("comboBoxky"), QStringLiteral("Kế toán 2026"));
    chon(&f, QStringLiteral("comboBoxChucVu"), QStringLiteral("Kỹ thuật viên"));
    QVERIFY(datText(&f, QStringLiteral("lineEditHoTen"), QStringLiteral("Phan Thị Hoa")));
    QVERIFY(datText(&f, QStringLiteral("lineEditCMNDSo"), QStringLiteral("074096009999")));
    // Neither date field is touched before this save.
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM HO_SO WHERE HO_TEN = 'Phan Thị Hoa' AND NGAY_SINH IS NULL "
                                "AND NGAY_CAP IS NULL")),
             1);
    // The key is made by the form, so it is looked up by the name for use in the hire dialog
    // below.
    const QString hoSo = giaTri(QStringLiteral("SELECT HOSOID FROM HO_SO WHERE HO_TEN = 'Phan Thị Hoa'")).toString();
    // "Làm lại" leaves the issue date at "Null" again.
    tim<QDateEdit>(&f, QStringLiteral("dateEditCMNDNgayCap"))->setDate(QDate(2021, 6, 1));
    QVERIFY(bam(&f, QStringLiteral("pushButtonClear")));
    QCOMPARE(tim<QDateEdit>(&f, QStringLiteral("dateEditCMNDNgayCap"))->text(), QStringLiteral("Null"));
    {
        // Opened directly with the file's key, without the menu. The block destroys the dialog
        // before the employee is counted.
        DialogTuyenNhanhNV d(hoSo);
        d.show();
        chon(&d, QStringLiteral("comboBoxChucVu"), QStringLiteral("Kỹ thuật viên"));
        chon(&d, QStringLiteral("comboBoxPhongBan"), QStringLiteral("Dịch vụ"));
        datText(&d, QStringLiteral("lineEditNguoiPheDuyet"), QStringLiteral("Trần Minh Khoa"));
        hopNut(&d)->button(QDialogButtonBox::Ok)->click();
    }
    // The missing dates stay NULL on the way from the file to the employee; with no year given
    // either, no 1 January is made up as in tuyenNhanVien.
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN WHERE HO_VA_TEN = 'Phan Thị Hoa' AND NGAY_CAP IS NULL "
                                "AND NGAY_SINH IS NULL")),
             1);
}

// The class uses Q_OBJECT inside a .cpp, so the code moc generates for it has to be included at
// the end, after the class is complete.
QELVO_TEST_MAIN(tst_tuyendung)
#include "tst_tuyendung.moc"
