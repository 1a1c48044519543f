/*
 * Drives the personnel decision dialogs and windows the way a user would and compares the result
 * with the database rows, the widget states and the emitted finished signals. Departments and
 * titles are inserted once, while decisions, resignations and employees are emptied and NV000001
 * is created again before each test, so a test may rely on exact row counts. Widgets are looked up
 * by object name, which makes those names part of what the tests fix. Where a click opens a
 * dialog, the DialogResponder is created, and its answers queued, before that click.
 */
#include "testsupport.h"

#include "dialogchucvuphongban.h"
#include "dialognghiviec.h"
#include "dialogquyetdinhnhansu.h"
#include "formnghiluu.h"
#include "formquanlyquyetdinh.h"
#include "nhanvien.h"
#include "quyetdinh.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QMenu>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTreeView>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextEdit>

using namespace TestSupport;

namespace {

// The default arguments are null variants of type Int, so an employee added without a department
// or title gets SQL NULL in both columns rather than key 0. The result tells whether the insert
// worked, and callers wrap it in QVERIFY.
bool themNhanVien(const QString &id, const QString &ten, const QVariant &phongBan = QVariant(QVariant::Int),
                  const QVariant &chucVu = QVariant(QVariant::Int))
{
    return chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID) VALUES (?, ?, ?, ?)"),
                {id, ten, phongBan, chucVu});
}

// Meant for statements that yield a single number, since toInt turns a value it cannot convert
// into 0.
int dem(const QString &sql, const QVariantList &binds = {})
{
    return giaTri(sql, binds).toInt();
}

// findChild searches all levels and its result is used unchecked, so the widget must contain a
// button box that has the requested button. click() runs directly connected slots before it
// returns, which lets callers check the outcome on the next line.
void bamNut(QWidget *d, QDialogButtonBox::StandardButton b)
{
    d->findChild<QDialogButtonBox *>()->button(b)->click();
}

} // namespace

// Qt Test runs the private slots as test functions in the order declared here. initTestCase and
// init are hooks, and a slot ending in _data supplies the rows for the function of the same name.
class tst_quyetdinh : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void luuQuyetDinh();
    void nghiViec_data();
    void nghiViec();
    void setNghiViecKhongMo();
    void doiViTri();
    void doiViTriLoi();
    void cuaSoQuyetDinh();
    void ngayBatDau_data();
    void ngayBatDau();
    void nghiLuu();
    void doiMaSo();
};

// These keys and counts are used further on: doiViTri expects exactly three departments and two
// titles in its combos and stores key 2 for both. A row added here changes those expectations.
void tst_quyetdinh::initTestCase()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Kinh doanh'), "
                                "(2, 'Dịch vụ'), (3, 'Kho')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Trưởng phòng'), "
                                "(2, 'Kỹ thuật viên')")));
}

// Qt Test calls this before each test function and again before each data row. Decisions and
// resignations carry an employee code, so they are emptied before the employees, an order that
// also holds under foreign keys.
void tst_quyetdinh::init()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM CAC_QUYET_DINH")));
    QVERIFY(chay(QStringLiteral("DELETE FROM NGHI_VIEC")));
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
    QVERIFY(themNhanVien(QStringLiteral("NV000001"), QStringLiteral("Nguyễn Văn An")));
}

// The dialog stores the typed text as the reason, stays open and can store a further decision;
// the employee's latest decision follows.
void tst_quyetdinh::luuQuyetDinh()
{
    DialogQuyetDinhNhanSu dlg(QStringLiteral("NV000001"));
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Quyết định nhân sự"));
    QCOMPARE(tim<QDateEdit>(&dlg, QStringLiteral("dateEditNgayVoHL"))->date(), QDate::currentDate());
    QSignalSpy xong(&dlg, &QDialog::finished);

    QVERIFY(datText(&dlg, QStringLiteral("lineEditQDSo"), QStringLiteral("QĐ-01/2018")));
    // A date other than the default of today, so that the stored value can only have come from the
    // field.
    tim<QDateEdit>(&dlg, QStringLiteral("dateEditNgayVoHL"))->setDate(QDate(2018, 3, 5));
    tim<QTextEdit>(&dlg, QStringLiteral("textEditNoiDung"))->setPlainText(QStringLiteral("Khen thưởng quý I"));
    QVERIFY(bam(&dlg, QStringLiteral("pushButton")));

    // finished(0) here reports a stored decision and not a closed dialog: the dialog is still
    // visible after it.
    QCOMPARE(xong.count(), 1);
    QCOMPARE(xong.first().first().toInt(), 0);
    QVERIFY(dlg.isVisible());
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT NHANVIENID, NGAY_CO_HIEU_LUC, NOI_DUNG, LY_DO, NGHI_VIEC FROM CAC_QUYET_DINH "
                                  "WHERE CACQUYETDINHID = 'QĐ-01/2018'")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("NV000001"));
    QCOMPARE(q.value(1).toDate(), QDate(2018, 3, 5));
    // QString treats null and empty as equal, so NULL and '' both pass here. The text typed into
    // textEditNoiDung is expected in LY_DO, with NOI_DUNG left empty.
    QCOMPARE(q.value(2).toString(), QString());
    QCOMPARE(q.value(3).toString(), QStringLiteral("Khen thưởng quý I"));
    QCOMPARE(q.value(4).toBool(), false);
    QCOMPARE(giaTri(QStringLiteral("SELECT QUYET_DINH_GAN_NHAT FROM NHAN_VIEN WHERE NHANVIENID = 'NV000001'")).toString(),
             QStringLiteral("QĐ-01/2018"));
    QCOMPARE(giaTri(QStringLiteral("SELECT NGAY_DUA_QUYET_DINH FROM NHAN_VIEN WHERE NHANVIENID = 'NV000001'")).toDate(),
             QDate(2018, 3, 5));

    // The same number again: the database refuses it, the dialog warns and keeps its values.
    DialogResponder r;
    r.thenPress(QMessageBox::Ok);
    QVERIFY(bam(&dlg, QStringLiteral("pushButton")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("LOi"));
    QCOMPARE(r.last().text, QStringLiteral("Khong the tao quyet dinh xin thu lai sau"));
    // A refused save emits nothing, so the count stays at the 1 from the first save.
    QCOMPARE(xong.count(), 1);
    QVERIFY(dlg.isVisible());
    QCOMPARE(tim<QLineEdit>(&dlg, QStringLiteral("lineEditQDSo"))->text(), QStringLiteral("QĐ-01/2018"));
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM CAC_QUYET_DINH")), 1);

    // A second number is a second decision, and the newest becomes the latest.
    QVERIFY(datText(&dlg, QStringLiteral("lineEditQDSo"), QStringLiteral("QĐ-02/2018")));
    // Only the number was changed, so both decisions take effect on 2018-03-05. The latest
    // decision therefore follows the order of saving, not the effective date.
    QVERIFY(bam(&dlg, QStringLiteral("pushButton")));
    QCOMPARE(xong.count(), 2);
    QCOMPARE(giaTri(QStringLiteral("SELECT QUYET_DINH_GAN_NHAT FROM NHAN_VIEN WHERE NHANVIENID = 'NV000001'")).toString(),
             QStringLiteral("QĐ-02/2018"));

    QuyetDinh qd;
    // Deleting goes by decision number and leaves the other decision of the same employee in
    // place.
    QVERIFY(qd.xoa(QStringLiteral("QĐ-01/2018")));
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM CAC_QUYET_DINH")), 1);
}

// The rows of the resignation hand-off: what the user does in the resignation dialog, the box
// afterwards and what the decision dialog emits.
void tst_quyetdinh::nghiViec_data()
{
    // nhanVien is the code the decision dialog is opened for, ok tells whether the user presses OK
    // or Cancel, luu whether a resignation is expected to be stored, and phat how often finished
    // is expected from the decision dialog.
    QTest::addColumn<QString>("nhanVien");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("luu");
    QTest::addColumn<int>("phat");

    QTest::newRow("OK, luu duoc") << QStringLiteral("NV000001") << true << true << 1;
    // No employee has this code, so writing the resignation fails although the user pressed OK.
    QTest::newRow("OK, loi ghi") << QStringLiteral("NV_KHONG_CO") << true << false << 1;
    // Cancelling still ends the hand-off with one finished signal, the same number as a stored
    // resignation.
    QTest::newRow("Huy") << QStringLiteral("NV000001") << false << false << 1;
}

// The click on the check box opens the resignation dialog, and the queued handler works inside it
// before the click returns, which is why the checks after the click need no waiting. A QVERIFY
// that fails inside the handler leaves only the handler, so the function below it continues with
// the failure recorded.
void tst_quyetdinh::nghiViec()
{
    QFETCH(QString, nhanVien);
    QFETCH(bool, ok);
    QFETCH(bool, luu);
    QFETCH(int, phat);

    DialogQuyetDinhNhanSu dlg(nhanVien);
    dlg.show();
    QSignalSpy xong(&dlg, &QDialog::finished);
    auto *hop = tim<QCheckBox>(&dlg, QStringLiteral("checkBoxNghiViec"));

    // Set at the end of the failure branch. It proves that the checks there were reached, as an
    // early return from the handler would leave it false.
    bool daKiemLoi = false;
    DialogResponder r;
    r.then([&](QWidget *w) {
        auto *nv = qobject_cast<DialogNghiviec *>(w);
        QVERIFY(nv);
        QCOMPARE(nv->windowTitle(), QStringLiteral("Quyết định nghỉ việc"));
        QCOMPARE(tim<QDateEdit>(nv, QStringLiteral("dateEditNgayBatDauNghi"))->date(), QDate::currentDate());
        tim<QPlainTextEdit>(nv, QStringLiteral("plainTextEditlyDo"))->setPlainText(QStringLiteral("Chuyển công tác"));
        QVERIFY(datText(nv, QStringLiteral("lineEditGhiChu"), QStringLiteral("Đã bàn giao")));
        if (!ok) {
            bamNut(nv, QDialogButtonBox::Cancel);
            return;
        }
        // QPointer becomes null if the dialog is destroyed during the OK click, so the check below
        // does not touch a dangling pointer.
        QPointer<DialogNghiviec> guard(nv);
        bamNut(nv, QDialogButtonBox::Ok);
        if (!luu) {
            // The warning was answered; the resignation dialog is still open with the input.
            QVERIFY(guard && guard->isVisible());
            QCOMPARE(tim<QLineEdit>(nv, QStringLiteral("lineEditGhiChu"))->text(), QStringLiteral("Đã bàn giao"));
            // The decision dialog has emitted nothing yet, because the hand-off lasts until the
            // resignation dialog is left.
            QCOMPARE(xong.count(), 0);
            QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM NGHI_VIEC")), 0);
            daKiemLoi = true;
            // Leaves the dialog after the failed write. The outer click can then return, with the
            // box cleared and finished emitted once.
            bamNut(nv, QDialogButtonBox::Cancel);
        }
    });
    // Queued second, after the handler for the resignation dialog, because the warning appears
    // second. It answers the box that comes up while the handler is still inside its own OK click.
    if (ok && !luu)
        r.thenPress(QMessageBox::Ok);
    hop->click();

    // The box stays ticked only when the resignation was stored: true for the first row, false for
    // the failed write and for Cancel.
    QCOMPARE(hop->isChecked(), luu);
    QCOMPARE(xong.count(), phat);
    if (phat)
        QCOMPARE(xong.first().first().toInt(), 0);
    QVERIFY(dlg.isVisible());
    // Both places must agree: a stored resignation gives one NGHI_VIEC row and one employee marked
    // DA_NGHI, and otherwise both counts are 0.
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM NGHI_VIEC")), luu ? 1 : 0);
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN WHERE DA_NGHI")), luu ? 1 : 0);
    if (ok && !luu) {
        QVERIFY(daKiemLoi);
        // The first dialog seen is the resignation dialog and the second is the warning, so the
        // message text is read from index 1.
        QCOMPARE(r.seen.size(), 2);
        QVERIFY(r.seen.at(1).text.startsWith(QStringLiteral("Co loi xay ra không thể cập nhật nghi việc: ")));
    }
    if (luu) {
        QSqlQuery q;
        QVERIFY(q.exec(QStringLiteral("SELECT NGAY_NGHI, LY_DO, GHI_CHU FROM NGHI_VIEC")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDate(), QDate::currentDate());
        QCOMPARE(q.value(1).toString(), QStringLiteral("Chuyển công tác"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("Đã bàn giao"));
        // The decision stored now carries the ticked box.
        QVERIFY(datText(&dlg, QStringLiteral("lineEditQDSo"), QStringLiteral("QĐNV-1")));
        QVERIFY(bam(&dlg, QStringLiteral("pushButton")));
        QCOMPARE(giaTri(QStringLiteral("SELECT NGHI_VIEC FROM CAC_QUYET_DINH WHERE CACQUYETDINHID = 'QĐNV-1'")).toBool(),
                 true);
        // Clearing the box by hand opens nothing and stores nothing.
        hop->click();
        QVERIFY(r.choXuLyXong());
        // The count is still the 1 from ticking the box, which shows that clearing it brought up
        // no further dialog.
        QCOMPARE(r.seen.size(), 1);
        QVERIFY(!hop->isChecked());
    }
}

// Ticking the box from code opens nothing; a later click by the user does.
void tst_quyetdinh::setNghiViecKhongMo()
{
    DialogQuyetDinhNhanSu dlg(QStringLiteral("NV000001"));
    dlg.show();
    auto *hop = tim<QCheckBox>(&dlg, QStringLiteral("checkBoxNghiViec"));
    // Qt emits clicked for a user's click and for click(), but not for setChecked. The spy thus
    // separates a tick made by code from one made by the user.
    QSignalSpy nhan(hop, &QCheckBox::clicked);
    DialogResponder r;
    dlg.setNghiViec(true);
    // Pending work is processed first, so that a dialog opened with a delay would also be noticed
    // by the checks below.
    QVERIFY(r.choXuLyXong());
    QVERIFY(hop->isChecked());
    QCOMPARE(nhan.count(), 0);
    QVERIFY(r.seen.isEmpty());

    hop->click();   // clears
    QVERIFY(!hop->isChecked());
    hop->click();   // ticks: the resignation dialog opens and is cancelled
    // No answer was queued for this dialog, and the outcome expected is that of a cancel: the box
    // is clear again.
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Quyết định nghỉ việc"));
    QVERIFY(!hop->isChecked());
}

// OK stores the chosen department and title, closes, then emits finished(0).
void tst_quyetdinh::doiViTri()
{
    // Starting from department 3 and title 1 lets the test see that the combos open on the
    // employee's stored position, and makes both later changes to key 2 visible.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET PHONGBANID = 3, CHUCVUID = 1 WHERE NHANVIENID = 'NV000001'")));
    // Created with new because WA_DeleteOnClose makes Qt delete the dialog itself, which must not
    // happen to an object on the stack. The QPointer tells when it is gone.
    auto *dlg = new DialogChucVuPhongBan(QStringLiteral("NV000001"));
    QPointer<DialogChucVuPhongBan> guard(dlg);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->show();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Thay đổi vị trí làm việc cho: Nguyễn Văn An"));
    auto *pb = tim<QComboBox>(dlg, QStringLiteral("comboBoxPhongBan"));
    auto *cv = tim<QComboBox>(dlg, QStringLiteral("comboBoxChucVu"));
    QCOMPARE(pb->count(), 3);
    QCOMPARE(cv->count(), 2);
    QCOMPARE(pb->currentText(), QStringLiteral("Kho"));
    QCOMPARE(cv->currentText(), QStringLiteral("Trưởng phòng"));

    // Chosen by text, so the test does not depend on the order in which the combo lists the
    // departments.
    pb->setCurrentIndex(pb->findText(QStringLiteral("Dịch vụ")));
    cv->setCurrentIndex(cv->findText(QStringLiteral("Kỹ thuật viên")));
    QSignalSpy xong(dlg, &QDialog::finished);
    bamNut(dlg, QDialogButtonBox::Ok);
    // Two signals come from a single OK: finished(1), the accepted result, and then finished(0). A
    // receiver sees both and has to tell them apart by the code.
    QCOMPARE(xong.count(), 2);
    QCOMPARE(xong.at(0).first().toInt(), 1);
    QCOMPARE(xong.at(1).first().toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT PHONGBANID FROM NHAN_VIEN WHERE NHANVIENID = 'NV000001'")).toInt(), 2);
    QCOMPARE(giaTri(QStringLiteral("SELECT CHUCVUID FROM NHAN_VIEN WHERE NHANVIENID = 'NV000001'")).toInt(), 2);
    // Deletion on close is deferred to the event loop, so the pointer is polled instead of being
    // checked at once.
    QTRY_VERIFY(guard.isNull());
}

// A failed change warns and keeps the dialog open with the choice; nothing is emitted.
void tst_quyetdinh::doiViTriLoi()
{
    DialogChucVuPhongBan dlg(QStringLiteral("NV_KHONG_CO"));
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Thay đổi vị trí làm việc cho: "));
    auto *pb = tim<QComboBox>(&dlg, QStringLiteral("comboBoxPhongBan"));
    // An unknown employee has no department to preselect, so the combo starts at -1. Index 1 is
    // then chosen to have a value that must survive the failed save.
    QCOMPARE(pb->currentIndex(), -1);
    pb->setCurrentIndex(1);
    QSignalSpy xong(&dlg, &QDialog::finished);
    DialogResponder r;
    r.thenPress(QMessageBox::Ok);
    bamNut(&dlg, QDialogButtonBox::Ok);
    QVERIFY(r.waitFor(1));
    // Only the beginning of the message is compared, so the text after it may vary.
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không thể cập nhật vị trí làm việc lúc này xin thử lại sau")));
    QCOMPARE(xong.count(), 0);
    QVERIFY(dlg.isVisible());
    QCOMPARE(pb->currentIndex(), 1);
}

// The decisions window lists the staff at work; nothing acts before a row is chosen; "Thêm"
// stores the content for the chosen employee and lists his decisions.
void tst_quyetdinh::cuaSoQuyetDinh()
{
    QVERIFY(themNhanVien(QStringLiteral("NV000002"), QStringLiteral("Trần Thị Bình")));
    QVERIFY(themNhanVien(QStringLiteral("NV000003"), QStringLiteral("Lê Văn Cường")));
    // The resigned employee must be missing from the window, which leaves two of the three
    // employees in the list.
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET DA_NGHI = TRUE WHERE NHANVIENID = 'NV000003'")));

    auto *f = new FormQuanLyQuyetDinh;
    QPointer<FormQuanLyQuyetDinh> guard(f);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    auto *bang = tim<QTableView>(f, QStringLiteral("tableViewNhanVien"));
    auto *qd = tim<QTableView>(f, QStringLiteral("tableViewQuyetDinh"));
    QCOMPARE(bang->model()->rowCount(), 2);
    QCOMPARE(qd->model()->rowCount(), 0);
    // These three buttons work on the chosen employee, so they stay disabled until a row is
    // current.
    for (const char *nut : {"pushButton", "pushButtonQDCongViec", "pushButtonluong"})
        QVERIFY2(!tim<QPushButton>(f, QLatin1String(nut))->isEnabled(), nut);

    QVERIFY(datText(f, QStringLiteral("lineEditTimTen"), QStringLiteral("Bình")));
    QVERIFY(bam(f, QStringLiteral("pushButtonTim")));
    QCOMPARE(bang->model()->rowCount(), 1);
    // Column 1 is made current on purpose: the employee's code must come from the row, whichever
    // of its cells was chosen.
    bang->setCurrentIndex(bang->model()->index(0, 1));
    QCOMPARE(f->maNhanVienHienTai(), QStringLiteral("NV000002"));
    QVERIFY(tim<QPushButton>(f, QStringLiteral("pushButton"))->isEnabled());
    QVERIFY(tim<QPushButton>(f, QStringLiteral("pushButtonQDCongViec"))->isEnabled());

    QVERIFY(datText(f, QStringLiteral("lineEditSoQD"), QStringLiteral("QĐ-05")));
    QVERIFY(datText(f, QStringLiteral("lineEditNoiDungQD"), QStringLiteral("Điều chuyển sang phòng dịch vụ")));
    tim<QDateEdit>(f, QStringLiteral("dateEditNgayCoHL"))->setDate(QDate(2018, 3, 5));
    QVERIFY(bam(f, QStringLiteral("pushButton")));
    QSqlQuery q;
    // No filter is needed, as init emptied the table and this window has stored a single decision.
    QVERIFY(q.exec(QStringLiteral("SELECT NHANVIENID, NGAY_CO_HIEU_LUC, NOI_DUNG, LY_DO, NGHI_VIEC FROM CAC_QUYET_DINH")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("NV000002"));
    QCOMPARE(q.value(1).toDate(), QDate(2018, 3, 5));
    // Here the text goes to NOI_DUNG and LY_DO stays empty, the reverse of what the decision
    // dialog stores in luuQuyetDinh.
    QCOMPARE(q.value(2).toString(), QStringLiteral("Điều chuyển sang phòng dịch vụ"));
    QCOMPARE(q.value(3).toString(), QString());
    QCOMPARE(q.value(4).toBool(), false);
    QCOMPARE(qd->model()->rowCount(), 1);
    QCOMPARE(qd->model()->index(0, 0).data().toString(), QStringLiteral("QĐ-05"));

    // The same number again is refused; the list stays.
    DialogResponder r;
    r.thenPress(QMessageBox::Ok);
    QVERIFY(bam(f, QStringLiteral("pushButton")));
    QVERIFY(r.waitFor(1));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không thể tạo quyết định, xin hãy thử lại sau")));
    QCOMPARE(qd->model()->rowCount(), 1);

    // An empty name lists every employee at work again, and the choice is gone.
    QVERIFY(datText(f, QStringLiteral("lineEditTimTen"), QString()));
    QVERIFY(bam(f, QStringLiteral("pushButtonTim")));
    QCOMPARE(bang->model()->rowCount(), 2);
    // Searching reloads the employee list, and the current row goes with it. The button must
    // follow, or the next decision would have no employee to belong to.
    QVERIFY(!tim<QPushButton>(f, QStringLiteral("pushButton"))->isEnabled());
    QVERIFY(f->maNhanVienHienTai().isEmpty());

    QVERIFY(bam(f, QStringLiteral("pushButton_2")));
    QTRY_VERIFY(guard.isNull());
}

void tst_quyetdinh::ngayBatDau_data()
{
    // den is the end of the period and tu the start expected from ngayBatDau, six months earlier.
    QTest::addColumn<QDate>("den");
    QTest::addColumn<QDate>("tu");
    // Six months before 31 August is 31 February, which does not exist, so the last day of that
    // month is expected: 28 February in 2026, and 29 February in the leap year 2024.
    QTest::newRow("31/8") << QDate(2026, 8, 31) << QDate(2026, 2, 28);
    QTest::newRow("31/8 nam nhuan") << QDate(2024, 8, 31) << QDate(2024, 2, 29);
    // A day that exists in both months is kept, and the year changes: 15 March 2026 gives 15
    // September 2025.
    QTest::newRow("15/3") << QDate(2026, 3, 15) << QDate(2025, 9, 15);
}

void tst_quyetdinh::ngayBatDau()
{
    QFETCH(QDate, den);
    QFETCH(QDate, tu);
    // A static call, so the calculation is checked without a window or database rows.
    QCOMPARE(FormNghiLuu::ngayBatDau(den), tu);
}

// The archive lists the last six months newest first; "Tìm" every resignation by name;
// "Phục hồi" puts the employee back on the lists and keeps the resignation.
void tst_quyetdinh::nghiLuu()
{
    const QDate homNay = QDate::currentDate();
    QVERIFY(themNhanVien(QStringLiteral("NV000002"), QStringLiteral("Trần Thị Bình")));
    QVERIFY(themNhanVien(QStringLiteral("NV000003"), QStringLiteral("Lê Văn Cường")));
    NhanVien nv;
    // The three dates are picked around the six-month limit: 20 days ago and today lie inside it,
    // seven months ago lies outside. The opening list therefore shows two of the three
    // resignations.
    QVERIFY(nv.nghiViec(QStringLiteral("NV000001"), homNay.addDays(-20), QStringLiteral("Về quê"), QString()));
    QVERIFY(nv.nghiViec(QStringLiteral("NV000002"), homNay, QStringLiteral("Chuyển việc"), QStringLiteral("Đã bàn giao")));
    QVERIFY(nv.nghiViec(QStringLiteral("NV000003"), homNay.addMonths(-7), QStringLiteral("Hết hợp đồng"), QString()));
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN WHERE DA_NGHI")), 3);

    FormNghiLuu f;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Quản lý hồ sơ nghỉ việc"));
    QCOMPARE(tim<QDateEdit>(&f, QStringLiteral("dateEditDen"))->date(), homNay);
    QCOMPARE(tim<QDateEdit>(&f, QStringLiteral("dateEditKeTu"))->date(), homNay.addMonths(-6));
    QSqlQueryModel *m = f.model();
    QCOMPARE(m->rowCount(), 2);
    // Newest first: NV000002 resigned today and comes before NV000001, who resigned 20 days ago.
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("NV000002"));
    QCOMPARE(m->index(0, 2).data().toString(), homNay.toString(QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("Đã bàn giao"));
    QCOMPARE(m->index(1, 0).data().toString(), QStringLiteral("NV000001"));
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Họ và tên"));

    QVERIFY(bam(&f, QStringLiteral("pushButtonTim")));
    // With an empty name the search also returns the resignation from seven months ago, so the
    // date range does not limit it.
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Ngày nghỉ"));
    QVERIFY(datText(&f, QStringLiteral("lineEditten"), QStringLiteral("Cường")));
    QVERIFY(bam(&f, QStringLiteral("pushButtonTim")));
    QCOMPARE(m->rowCount(), 1);
    // toDate reads a date value or ISO text, so this column is not in the dd/MM/yyyy form that the
    // opening list shows.
    QCOMPARE(m->index(0, 2).data().toDate(), homNay.addMonths(-7));

    auto *cay = tim<QTreeView>(&f, QStringLiteral("treeView"));
    cay->setCurrentIndex(m->index(0, 1));
    // The action is triggered directly, without opening the menu. It works on the tree's current
    // row, which must be set first.
    f.findChild<QAction *>(QStringLiteral("actionPhucHoi"))->trigger();
    QCOMPARE(giaTri(QStringLiteral("SELECT DA_NGHI FROM NHAN_VIEN WHERE NHANVIENID = 'NV000003'")).toBool(), false);
    // The row stays because the archive lists resignations, and restoring the employee removes
    // none of them.
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM NGHI_VIEC")), 3);
    FormQuanLyQuyetDinh ds;
    // The other two employees are still marked as resigned, so the restored one is alone in the
    // list.
    QCOMPARE(tim<QTableView>(&ds, QStringLiteral("tableViewNhanVien"))->model()->rowCount(), 1);
    QCOMPARE(tim<QTableView>(&ds, QStringLiteral("tableViewNhanVien"))->model()->index(0, 0).data().toString(),
             QStringLiteral("NV000003"));

    // Without a current row the restore acts on an empty code and fails.
    cay->setCurrentIndex(QModelIndex());
    DialogResponder r;
    r.thenPress(QMessageBox::Ok);
    f.findChild<QAction *>(QStringLiteral("actionPhucHoi"))->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi phụ hồi trạng thái nhân viên"));
}

// "Đổi mã số" moves the employee with his decisions and resignations to the new code and
// reloads the list; an empty answer changes nothing, a code in use is refused.
void tst_quyetdinh::doiMaSo()
{
    QVERIFY(themNhanVien(QStringLiteral("NV000002"), QStringLiteral("Trần Thị Bình")));
    // Gives NV000001 a decision as well as a resignation, so that the change of code has rows to
    // move in both tables.
    QuyetDinh qd;
    qd.cacQuyetDinhId = QStringLiteral("QĐ-NV-9");
    qd.nhanVienId = QStringLiteral("NV000001");
    qd.ngayCoHieuLuc = QStringLiteral("2026-1-5");
    qd.nghiViec = true;
    QVERIFY(qd.themMoi());
    NhanVien nv;
    QVERIFY(nv.nghiViec(QStringLiteral("NV000001"), QDate::currentDate(), QStringLiteral("Nghỉ"), QString()));

    FormNghiLuu f;
    f.show();
    auto *cay = tim<QTreeView>(&f, QStringLiteral("treeView"));
    QAction *doiMa = f.findChild<QAction *>(QStringLiteral("actionDoiMaSo"));
    QCOMPARE(f.model()->rowCount(), 1);
    // Builds the handler for one answer to the input dialog. The inner lambda copies text because
    // it runs later, when the parameter of the outer one no longer exists.
    auto traLoi = [](const QString &text) {
        return [text](QWidget *w) {
            auto *d = qobject_cast<QInputDialog *>(w);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("QInputDialog::getText() Example"));
            QCOMPARE(d->labelText(), QStringLiteral("User name:"));
            d->setTextValue(text);
            d->accept();
        };
    };
    // One responder serves all three attempts, so its count adds up: 1 after the empty answer, 3
    // after the refused code with its message, 4 after the successful change.
    DialogResponder r;

    // Confirmed empty: nothing happens.
    cay->setCurrentIndex(f.model()->index(0, 0));
    r.then(traLoi(QString()));
    doiMa->trigger();
    QVERIFY(r.waitFor(1));
    // Lets a late message box appear before the count is checked, since an empty answer must bring
    // up no second dialog.
    QVERIFY(r.choXuLyXong());
    QCOMPARE(r.seen.size(), 1);

    // A code in use is refused with a message, nothing moves.
    r.then(traLoi(QStringLiteral("NV000002")));
    r.thenPress(QMessageBox::Ok);
    doiMa->trigger();
    QVERIFY(r.waitFor(3));
    QCOMPARE(r.last().title, QStringLiteral("Đổi mã số"));
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM NGHI_VIEC WHERE NHANVIENID = 'NV000001'")), 1);

    cay->setCurrentIndex(f.model()->index(0, 0));
    r.then(traLoi(QStringLiteral("NV000099")));
    doiMa->trigger();
    // One dialog more than before, the input dialog itself.
    QVERIFY(r.waitFor(4));
    // The old code must be gone and the name, resignation and decision must be found under the new
    // one, so the employee is moved and not copied.
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN WHERE NHANVIENID = 'NV000001'")), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT HO_VA_TEN FROM NHAN_VIEN WHERE NHANVIENID = 'NV000099'")).toString(),
             QStringLiteral("Nguyễn Văn An"));
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM NGHI_VIEC WHERE NHANVIENID = 'NV000099'")), 1);
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM CAC_QUYET_DINH WHERE NHANVIENID = 'NV000099'")), 1);
    QCOMPARE(f.model()->index(0, 0).data().toString(), QStringLiteral("NV000099"));

    NhanVien khac;
    // A new code of blanks is refused, and so is an unknown old code even though NV000100 is free.
    QVERIFY(!khac.doiMaNhanVien(QStringLiteral("NV000099"), QStringLiteral("  ")));
    QVERIFY(!khac.doiMaNhanVien(QStringLiteral("NV_KHONG_CO"), QStringLiteral("NV000100")));
}

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included below.
QELVO_TEST_MAIN(tst_quyetdinh)
#include "tst_quyetdinh.moc"
