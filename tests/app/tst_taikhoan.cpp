/*
 * Drives the account and permission windows through Qt Test and checks each result twice, in the
 * widgets and in the tables TAI_KHOAN, NHOM_QUYEN and THUOC_NHOM. A test creates its rows with the
 * helpers below, opens a form, fills fields found by object name, and presses buttons or invokes
 * slots by name. A DialogResponder is created before the click that may raise a box, and its
 * cumulative record in seen is read afterwards. Passwords are judged by logging in, groups by
 * parsing the JSON saved in COQUYEN. Tests use account names of their own, or delete the account
 * first where a name is reused.
 */
#include "testsupport.h"

#include "bangtaikhoan.h"
#include "common.h"
#include "dialogdoimatkhau.h"
#include "dialogthemtk.h"
#include "formphanquyen.h"
#include "formquyen.h"
#include "formtaikhoan.h"
#include "phongban.h"
#include "quanlykhomaintl.h"
#include "taikhoan.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

using namespace TestSupport;

namespace {

// The apostrophe would end an SQL string literal early, so a statement built by pasting the name
// in breaks, while a bound value works. thanhVien uses the same name with "2" appended.
const QString TEN_NHAY = QStringLiteral("o'neil");

// Creates the account through TaiKhoan rather than a plain INSERT, so the password is stored in
// the form dangNhap accepts. The full name becomes "Nhân viên " plus the user name, which the
// password tests compare against. False is also returned when the account was created but the
// DA_NGHI update failed.
bool taoTaiKhoan(const QString &user, const QString &pass, bool daNghi = false)
{
    TaiKhoan tk;
    tk.userName = user;
    tk.passWord = pass;
    tk.tenNV = QStringLiteral("Nhân viên ") + user;
    if (!tk.themTaiKhoan())
        return false;
    return !daNghi || chay(QStringLiteral("UPDATE TAI_KHOAN SET DA_NGHI = TRUE WHERE USERNAME = ?"), {user});
}

bool dangNhapDuoc(const QString &user, const QString &pass)
{
    TaiKhoan tk;
    return tk.dangNhap(user, pass);
}

// Parses the group's COQUYEN text. A missing group or text that is not JSON gives an empty object
// instead of an error, so it shows up as a failed comparison in the caller.
QJsonObject taiLieuCuaNhom(int id)
{
    return QJsonDocument::fromJson(giaTri(QStringLiteral("SELECT COQUYEN FROM NHOM_QUYEN WHERE NHOMQUYENID = ?"), {id})
                                       .toString().toUtf8()).object();
}

// Stands for "the group just saved", which holds as long as new ids are higher than the old ones.
// On an empty table MAX is NULL and the result is 0.
int nhomMoiNhat()
{
    return giaTri(QStringLiteral("SELECT MAX(NHOMQUYENID) FROM NHOM_QUYEN")).toInt();
}

// Makes a group whose document is '{}', for tests that need only its id. Returns -1 when the
// insert fails.
int taoNhom(const QString &moTa)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO NHOM_QUYEN (MO_TA, COQUYEN) VALUES (?, '{}')"));
    q.addBindValue(moTa);
    return q.exec() ? q.lastInsertId().toInt() : -1;
}

// Reads column 0, the user name, in model order, so a position in the returned list is also the
// row number. dongCua depends on that.
QStringList hangTaiKhoan(FormTaiKhoan &f)
{
    auto *v = f.findChild<QTableView *>(QStringLiteral("tableViewTaiKhoan"));
    QStringList ds;
    for (int r = 0; r < v->model()->rowCount(); ++r)
        ds << v->model()->index(r, 0).data().toString();
    return ds;
}

// Returns -1 when the account is not listed, which is how xoa sees that a deleted row has left the
// list.
int dongCua(FormTaiKhoan &f, const QString &user)
{
    return hangTaiKhoan(f).indexOf(user);
}

// Right-clicks the row header at that row and chooses the menu entry.
void chonMenuDong(FormTaiKhoan &f, int row, const QString &action)
{
    auto *v = f.findChild<QTableView *>(QStringLiteral("tableViewTaiKhoan"));
    // The y value is the middle of the row in viewport coordinates: a row starting at 60 and 30
    // high gives 75. Aiming at the middle keeps the point clear of the borders with neighbouring
    // rows.
    const QPoint pos(2, v->rowViewportPosition(row) + v->rowHeight(row) / 2);
    // The signal is emitted directly instead of sending a mouse event. The menu is expected to be
    // a child of the form as soon as the emit returns, since it is looked up on the next line.
    emit v->verticalHeader()->customContextMenuRequested(pos);
    QMenu *menu = f.findChild<QMenu *>();
    // A failed QVERIFY or QCOMPARE in a helper returns from the helper only; the calling test
    // continues with its next line.
    QVERIFY(menu);
    // The popup is closed before an entry is triggered, so it is not still open when the action
    // brings up its own dialog. The menu's actions stay usable after closing.
    menu->close();
    // The right click must have moved the current row here, because the entries act on a row and
    // carry none themselves.
    QCOMPARE(v->currentIndex().row(), row);
    for (QAction *a : menu->actions())
        if (a->text() == action)
            a->trigger();
}

// The account made anew, with the password "cu-1".
bool taiKhoanMoi(const QString &user)
{
    // A DELETE that matches no row still succeeds, so this also works the first time. The fresh
    // start matters for data rows sharing one user: after a row that changes the password to
    // "moi-2", the next one could not log in with "cu-1".
    return chay(QStringLiteral("DELETE FROM TAI_KHOAN WHERE USERNAME = ?"), {user})
           && taoTaiKhoan(user, QStringLiteral("cu-1"));
}

// Finds the button by its standard role, not its label, so the text shown on it does not matter.
void bamOk(QDialog &d)
{
    d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

} // namespace

// Qt Test runs the private slots as tests in the order declared here. A slot ending in _data is
// not a test itself: it supplies the rows for the slot of the same name without that ending.
class TstTaiKhoan : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void themTaiKhoan_data();
    void themTaiKhoan();
    void danhSach();
    void suaTaiCho();
    void xoa();
    void dialogThemTK();
    void datLaiMatKhau();
    void doiMatKhau_data();
    void doiMatKhau();
    void doiMatKhau_tenKhongLuu_data();
    void doiMatKhau_tenKhongLuu();
    void taiLieuRong();
    void hopKiem_data();
    void hopKiem();
    void danhSachPhongBan();
    void thanhVien();
    void thanhVien_loi();
    void xoaNhom();
    void cuaSoChinh();
};

// Called before each test function and again before each data row, so for themTaiKhoan it runs
// five times.
void TstTaiKhoan::init()
{
    Common::xoaNguoiDung();
}

// luu and baoLoi are separate columns because a refusal is not always reported. lyDo is only the
// reason; the test puts the form's own heading in front of it.
void TstTaiKhoan::themTaiKhoan_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QString>("hoTen");
    QTest::addColumn<bool>("luu");
    QTest::addColumn<bool>("baoLoi");
    QTest::addColumn<QString>("lyDo");
    QTest::newRow("quote") << TEN_NHAY << "bi-mat-1" << "Ông O'Neil" << true << false << QString();
    QTest::newRow("empty user") << "" << "bi-mat-1" << "Không tên" << false << true
                                << QStringLiteral("Chưa nhập tên đăng nhập");
    // Three spaces count as no name at all and give the same reason as an empty field.
    QTest::newRow("blank user") << "   " << "bi-mat-1" << "Không tên" << false << true
                                << QStringLiteral("Chưa nhập tên đăng nhập");
    QTest::newRow("empty password") << "khongpass" << "" << "Không mật khẩu" << false << true
                                    << QStringLiteral("Chưa nhập mật khẩu: tài khoản mới phải có mật khẩu");
    // The silent case: nothing is stored and no message box appears.
    QTest::newRow("empty full name") << "khongten" << "bi-mat-1" << "" << false << false << QString();
}

// Fills the whole form and presses the add button, then follows one of two paths: a refusal leaves
// the table and the typed text alone, a success is compared column by column with what was typed.
void TstTaiKhoan::themTaiKhoan()
{
    QFETCH(QString, user);
    QFETCH(QString, pass);
    QFETCH(QString, hoTen);
    QFETCH(bool, luu);
    QFETCH(bool, baoLoi);
    QFETCH(QString, lyDo);
    // Done before the count below, so truoc does not include an old row with this name and the
    // insert cannot collide with one.
    chay(QStringLiteral("DELETE FROM TAI_KHOAN WHERE USERNAME = ?"), {user});
    const int truoc = giaTri(QStringLiteral("SELECT COUNT(*) FROM TAI_KHOAN")).toInt();
    FormTaiKhoan f;
    datText(&f, QStringLiteral("lineEditUseName"), user);
    datText(&f, QStringLiteral("lineEditPass"), pass);
    datText(&f, QStringLiteral("lineEditHoTen"), hoTen);
    datText(&f, QStringLiteral("lineEditTel"), QStringLiteral("0901234567"));
    f.findChild<QCheckBox *>(QStringLiteral("checkBoxGioiTinh"))->setChecked(true);
    f.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEditDiaChi"))->setPlainText(QStringLiteral("1 Lê Lợi"));
    // Has to exist before the click, so that it can answer a box opened while the click is still
    // being handled.
    DialogResponder r;
    QVERIFY(bam(&f, QStringLiteral("pushButtonThemTaiKHoan")));
    QVERIFY(r.choXuLyXong());
    // Counted only after choXuLyXong, since "no dialog" proves something only once pending work
    // has been handled.
    QCOMPARE(r.seen.size(), baoLoi ? 1 : 0);
    if (baoLoi) {
        QCOMPARE(r.last().title, QStringLiteral("Error"));
        // The form's words first, then why.
        QCOMPARE(r.last().text, QStringLiteral("Không thể thêm tài khoản mới\n") + lyDo);
        // After a refusal the typed text stays, so the user can correct one field without filling
        // in the rest again.
        QCOMPARE(f.findChild<QLineEdit *>(QStringLiteral("lineEditHoTen"))->text(), hoTen);
    }
    // Counts the whole table rather than this user, so a row stored under a changed name would be
    // noticed too.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM TAI_KHOAN")).toInt(), truoc + (luu ? 1 : 0));
    if (!luu)
        return;
    // Stored as typed, the password hashed, the entry cleared, the list showing it.
    QSqlQuery q;
    // The values below are read by position: 0 is TEN_NV and 5 is DA_NGHI. Changing the order of
    // the columns here means renumbering them.
    q.prepare(QStringLiteral("SELECT TEN_NV, LA_NAM, TEL, DIA_CHI, MAT_KHAU, DA_NGHI FROM TAI_KHOAN WHERE USERNAME = ?"));
    q.addBindValue(user);
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toString(), hoTen);
    QVERIFY(q.value(1).toBool());
    QCOMPARE(q.value(2).toString(), QStringLiteral("0901234567"));
    QCOMPARE(q.value(3).toString(), QStringLiteral("1 Lê Lợi"));
    // An encoded Argon2id hash begins with this prefix and includes its salt, so it is checked by
    // its form here. Whether it matches the password is settled by the login at the end.
    QVERIFY(q.value(4).toString().startsWith(QStringLiteral("$argon2id$")));
    QVERIFY(!q.value(5).toBool());
    QVERIFY(f.findChild<QLineEdit *>(QStringLiteral("lineEditUseName"))->text().isEmpty());
    QVERIFY(!f.findChild<QCheckBox *>(QStringLiteral("checkBoxGioiTinh"))->isChecked());
    QVERIFY(dongCua(f, user) >= 0);
    QVERIFY(dangNhapDuoc(user, pass));
}

// One working account and one marked DA_NGHI are created; only the first may appear in the list.
// The test also fixes the column positions that other tests rely on, such as 9 for "Chức vụ".
void TstTaiKhoan::danhSach()
{
    QVERIFY(taoTaiKhoan(QStringLiteral("dang.lam"), QStringLiteral("pw-1")));
    QVERIFY(taoTaiKhoan(QStringLiteral("da.nghi"), QStringLiteral("pw-1"), true));
    // Handled as a number, '0081234' would come back as 81234, which the comparison on column 6
    // would catch.
    chay(QStringLiteral("UPDATE TAI_KHOAN SET TEL = '0081234' WHERE USERNAME = 'dang.lam'"));
    FormTaiKhoan f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Tài khoản"));
    const QStringList ds = hangTaiKhoan(f);
    QVERIFY(ds.contains(QStringLiteral("dang.lam")));
    QVERIFY(!ds.contains(QStringLiteral("da.nghi")));
    auto *v = f.findChild<QTableView *>(QStringLiteral("tableViewTaiKhoan"));
    // Hiding a column affects the view only; the model still answers for it. That is why column 1
    // is read again through the model further down.
    QVERIFY(v->isColumnHidden(1));
    QVERIFY(v->isColumnHidden(4));
    QCOMPARE(v->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("User Name"));
    QCOMPARE(v->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Chức vụ"));
    const int row = ds.indexOf(QStringLiteral("dang.lam"));
    // The hash never reaches the model; the telephone keeps its leading zeros.
    QVERIFY(v->model()->index(row, 1).data().isNull());
    QCOMPARE(v->model()->index(row, 6).data().toString(), QStringLiteral("0081234"));
    // isHidden is asked rather than isVisible because this form is not shown: children of an
    // unshown window all report that they are not visible, whereas isHidden tells whether the
    // button itself was hidden.
    QVERIFY(f.findChild<QPushButton *>(QStringLiteral("capNhat"))->isHidden());
}

// Edits a cell through the model's setData, the same call a view's editor makes, and expects the
// table to hold the new value at once, with no button pressed.
void TstTaiKhoan::suaTaiCho()
{
    QVERIFY(taoTaiKhoan(QStringLiteral("sua.tai.cho"), QStringLiteral("pw-2")));
    FormTaiKhoan f;
    auto *m = f.findChild<QTableView *>(QStringLiteral("tableViewTaiKhoan"))->model();
    const int row = dongCua(f, QStringLiteral("sua.tai.cho"));
    QVERIFY(row >= 0);
    QVERIFY(m->setData(m->index(row, 9), QStringLiteral("Kế toán viên")));
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN_CHUC_VU FROM TAI_KHOAN WHERE USERNAME = 'sua.tai.cho'")).toString(),
             QStringLiteral("Kế toán viên"));
    // The key and the password are not editable, and the password survives the edit.
    QVERIFY(!(m->flags(m->index(row, 0)) & Qt::ItemIsEditable));
    // Tried in addition to the flags because flags only keep a view from opening an editor; code
    // can still call setData directly.
    QVERIFY(!m->setData(m->index(row, 0), QStringLiteral("khac")));
    QVERIFY(!m->setData(m->index(row, 1), QStringLiteral("x")));
    QCOMPARE(m->index(row, 9).data().toString(), QStringLiteral("Kế toán viên"));
    QVERIFY(m->index(row, 1).data().isNull());
    // The model holds no value for the password column, so an update that wrote back every column
    // would wipe the stored hash. The login shows that it did not.
    QVERIFY(dangNhapDuoc(QStringLiteral("sua.tai.cho"), QStringLiteral("pw-2")));
}

// Goes through three deletions: one declined, one confirmed, and one confirmed but refused by the
// database. The list and the table must agree after the last two.
void TstTaiKhoan::xoa()
{
    QVERIFY(taoTaiKhoan(QStringLiteral("xoa.duoc"), QStringLiteral("pw")));
    QVERIFY(taoTaiKhoan(QStringLiteral("co.lien.ket"), QStringLiteral("pw")));
    // InnoDB enforces the foreign key, so while this table holds a row for co.lien.ket the
    // database refuses to delete that account. This is how the error path is reached.
    QVERIFY(chay(QStringLiteral("CREATE TABLE IF NOT EXISTS THU_THAM_CHIEU (USERNAME VARCHAR(64) NOT NULL, "
                                "FOREIGN KEY (USERNAME) REFERENCES TAI_KHOAN (USERNAME)) ENGINE=InnoDB")));
    QVERIFY(chay(QStringLiteral("INSERT INTO THU_THAM_CHIEU VALUES ('co.lien.ket')")));
    FormTaiKhoan f;
    f.show();
    // The window is waited for so that its rows are laid out before chonMenuDong works out a
    // position from them.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QString dem = QStringLiteral("SELECT COUNT(*) FROM TAI_KHOAN WHERE USERNAME = ?");

    DialogResponder r;
    // The answer is queued before the menu entry is triggered, because the confirmation box opens
    // during that call.
    r.thenPressText(QStringLiteral("No"));
    chonMenuDong(f, dongCua(f, QStringLiteral("xoa.duoc")), QStringLiteral("Xóa Tài Khoản"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Xác nhận xóa tài khoản"));
    QCOMPARE(r.last().text, QStringLiteral("Bạn có chắc muốn xóa tài khoản này không?"));
    QCOMPARE(giaTri(dem, {QStringLiteral("xoa.duoc")}).toInt(), 1);

    // The row right-clicked is the one deleted, whatever was current before.
    auto *v = f.findChild<QTableView *>(QStringLiteral("tableViewTaiKhoan"));
    v->setCurrentIndex(v->model()->index(0, 0));
    r.thenPressText(QStringLiteral("Yes!"));
    chonMenuDong(f, dongCua(f, QStringLiteral("xoa.duoc")), QStringLiteral("Xóa Tài Khoản"));
    QCOMPARE(giaTri(dem, {QStringLiteral("xoa.duoc")}).toInt(), 0);
    QCOMPARE(dongCua(f, QStringLiteral("xoa.duoc")), -1);

    r.thenPressText(QStringLiteral("Yes!"));
    chonMenuDong(f, dongCua(f, QStringLiteral("co.lien.ket")), QStringLiteral("Xóa Tài Khoản"));
    // The responder counts from its creation: the declined question, two confirmed ones and then
    // the error box make four. A lower number would already be met before the error box appears.
    QVERIFY(r.waitFor(4));
    QCOMPARE(r.last().title, QStringLiteral("Không thể xóa tài khoản này"));
    QCOMPARE(r.last().text, QStringLiteral("Lỗi không thể xóa tài khoản này vì có thể tài khoản này đã được liên kết đến các chức năng khác"));
    QCOMPARE(giaTri(dem, {QStringLiteral("co.lien.ket")}).toInt(), 1);
    QVERIFY(dongCua(f, QStringLiteral("co.lien.ket")) >= 0);
    // While it exists, this table would keep blocking the deletion of co.lien.ket.
    chay(QStringLiteral("DROP TABLE THU_THAM_CHIEU"));
}

// Presses OK twice on the same dialog: first without a password, which must leave it open and
// store nothing, then with one, which must store the account and close it.
void TstTaiKhoan::dialogThemTK()
{
    FormTaiKhoan f;
    DialogThemTK d(&f);
    datText(&d, QStringLiteral("lineEdiUser"), QStringLiteral("tu.dialog"));
    datText(&d, QStringLiteral("lineEdit_Hoten"), QStringLiteral("Từ hộp thoại"));
    d.show();
    // No password: refused, reported, still open.
    DialogResponder r;
    bamOk(d);
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Error"));
    QCOMPARE(r.last().text, QStringLiteral("Không thể thêm tài khoản mới\nChưa nhập mật khẩu: tài khoản mới phải có mật khẩu"));
    QVERIFY(d.isVisible());
    // giaTri gives an invalid value when no row matches, so this reads as "the account does not
    // exist".
    QVERIFY(!giaTri(QStringLiteral("SELECT 1 FROM TAI_KHOAN WHERE USERNAME = 'tu.dialog'")).isValid());

    datText(&d, QStringLiteral("lineEditPass"), QStringLiteral("pw-dialog"));
    datText(&d, QStringLiteral("lineEditSdt"), QStringLiteral("0281234"));
    bamOk(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
    QCOMPARE(giaTri(QStringLiteral("SELECT TEL FROM TAI_KHOAN WHERE USERNAME = 'tu.dialog'")).toString(),
             QStringLiteral("0281234"));
    QVERIFY(dangNhapDuoc(QStringLiteral("tu.dialog"), QStringLiteral("pw-dialog")));
}

// Covers the password change started from the account list, where the old password is not asked
// for. The dialog is already open when chonMenuDong returns, so it is used directly instead of
// through a responder.
void TstTaiKhoan::datLaiMatKhau()
{
    const QString user = QStringLiteral("reset'me");
    QVERIFY(taoTaiKhoan(user, QStringLiteral("cu-123")));
    FormTaiKhoan f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    chonMenuDong(f, dongCua(f, user), QStringLiteral("Đổi mật khẩu"));
    auto *d = f.findChild<DialogDoiMatKhau *>();
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QVERIFY(d->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("lineEditTen"))->text(), QStringLiteral("Nhân viên ") + user);
    QVERIFY(!d->findChild<QLineEdit *>(QStringLiteral("lineEditOldPass"))->isEnabled());
    // setText works on a disabled field too. This text is not the current password, so the change
    // succeeding further down proves the field is ignored in this mode.
    datText(d, QStringLiteral("lineEditOldPass"), QStringLiteral("sai-bo-qua"));

    // An empty new password is refused.
    DialogResponder r;
    bamOk(*d);
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Loi khong the cap nhat mat khau."));
    QVERIFY(dangNhapDuoc(user, QStringLiteral("cu-123")));

    // With WA_DeleteOnClose the dialog is destroyed after closing, once the event loop runs. The
    // QPointer turns null at that moment and QTRY_VERIFY keeps processing events until then; d
    // must not be used after this point.
    QPointer<DialogDoiMatKhau> p(d);
    datText(d, QStringLiteral("lineEditNewPass"), QStringLiteral("moi-456"));
    datText(d, QStringLiteral("lineEditRepass"), QStringLiteral("moi-456"));
    bamOk(*d);
    QTRY_VERIFY(!p);
    QVERIFY(dangNhapDuoc(user, QStringLiteral("moi-456")));
    QVERIFY(!dangNhapDuoc(user, QStringLiteral("cu-123")));
}

// matKhauSau is the password that must work afterwards and luuTen tells whether the new name was
// stored. An empty tieuDe means success without a box.
void TstTaiKhoan::doiMatKhau_data()
{
    QTest::addColumn<QString>("cu");
    QTest::addColumn<QString>("moi");
    QTest::addColumn<QString>("lapLai");
    QTest::addColumn<QString>("tieuDe");
    QTest::addColumn<QString>("matKhauSau");
    QTest::addColumn<bool>("luuTen");
    QTest::newRow("right old") << "cu-1" << "moi-2" << "moi-2" << "" << "moi-2" << true;
    // The name is stored even though the password is refused: the two are saved separately.
    QTest::newRow("wrong old") << "sai" << "moi-2" << "moi-2" << "Loi khong the cap nhat mat khau." << "cu-1" << true;
    // Two different new passwords stop everything, so here the name is not stored either.
    QTest::newRow("mismatch") << "cu-1" << "moi-2" << "moi-3" << "Loi" << "cu-1" << false;
    QTest::newRow("empty new") << "cu-1" << "" << "" << "Loi khong the cap nhat mat khau." << "cu-1" << true;
}

// Changes name and password in the dialog built from a user name alone, where the old password is
// required, unlike the reset in datLaiMatKhau. Each row checks the box shown, the stored name and
// the password that works.
void TstTaiKhoan::doiMatKhau()
{
    QFETCH(QString, cu);
    QFETCH(QString, moi);
    QFETCH(QString, lapLai);
    QFETCH(QString, tieuDe);
    QFETCH(QString, matKhauSau);
    QFETCH(bool, luuTen);
    const QString user = QStringLiteral("doi'mk");
    QVERIFY(taiKhoanMoi(user));
    DialogDoiMatKhau d(user);
    QCOMPARE(d.windowTitle(), QStringLiteral("Đổi mật khẩu "));
    QVERIFY(d.findChild<QLineEdit *>(QStringLiteral("lineEditOldPass"))->isEnabled());
    datText(&d, QStringLiteral("lineEditTen"), QStringLiteral("Tên mới"));
    datText(&d, QStringLiteral("lineEditTel"), QStringLiteral("0907000111"));
    datText(&d, QStringLiteral("lineEditOldPass"), cu);
    datText(&d, QStringLiteral("lineEditNewPass"), moi);
    datText(&d, QStringLiteral("lineEditRepass"), lapLai);
    d.show();
    DialogResponder r;
    bamOk(d);
    QVERIFY(r.choXuLyXong());
    if (tieuDe.isEmpty()) {
        QCOMPARE(r.seen.size(), 0);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    } else {
        // The responder answers the error box, after which the dialog must still be open for
        // another try.
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, tieuDe);
        QVERIFY(d.isVisible());
    }
    if (tieuDe == QStringLiteral("Loi"))
        QCOMPARE(r.last().text, QStringLiteral("mau khau moi khong khop! Xin kiem tra lai"));
    else if (!tieuDe.isEmpty())
        QCOMPARE(r.last().text, QStringLiteral("Khong the cap nhat mat khau luc nay. xin kiem tra lai sau "));
    // When the name was not saved, the one given by taoTaiKhoan is expected: "Nhân viên doi'mk".
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN_NV FROM TAI_KHOAN WHERE USERNAME = ?"), {user}).toString(),
             luuTen ? QStringLiteral("Tên mới") : QStringLiteral("Nhân viên ") + user);
    QVERIFY(dangNhapDuoc(user, matKhauSau));
    // Skipped when the password was not changed, since "cu-1" is then the one that must still
    // work.
    if (matKhauSau != QStringLiteral("cu-1"))
        QVERIFY(!dangNhapDuoc(user, QStringLiteral("cu-1")));
}

// Each row is a statement run behind the open dialog and the reason that must reach the user.
// Inside the SQL literal the doubled quote in doi''mk stands for a single one.
void TstTaiKhoan::doiMatKhau_tenKhongLuu_data()
{
    QTest::addColumn<QString>("truocOk");   // what another user does while the dialog is open
    QTest::addColumn<QString>("lyDo");
    QTest::newRow("account removed") << "DELETE FROM TAI_KHOAN WHERE USERNAME = 'doi''mk'"
                                     << "Dòng có USERNAME = doi'mk không còn nữa: người khác đã xóa dòng này sau khi bạn mở.";
    // The trigger raises an error only for updates that set the name to 'Tên mới', so other
    // updates of the table pass. SQLSTATE 45000 is the general code for a user-defined error, and
    // its message must show in the box.
    QTest::newRow("name refused") << "CREATE TRIGGER trg_ten_hong BEFORE UPDATE ON TAI_KHOAN FOR EACH ROW "
                                     "IF NEW.TEN_NV = 'Tên mới' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ten hong'; END IF"
                                  << "ten hong";
}

void TstTaiKhoan::doiMatKhau_tenKhongLuu()
{
    // A name and telephone that cannot be stored are said; the password stays, the dialog open.
    QFETCH(QString, truocOk);
    QFETCH(QString, lyDo);
    const QString user = QStringLiteral("doi'mk");
    QVERIFY(taiKhoanMoi(user));
    DialogDoiMatKhau d(user);
    d.show();
    datText(&d, QStringLiteral("lineEditTen"), QStringLiteral("Tên mới"));
    datText(&d, QStringLiteral("lineEditOldPass"), QStringLiteral("cu-1"));
    datText(&d, QStringLiteral("lineEditNewPass"), QStringLiteral("moi-2"));
    datText(&d, QStringLiteral("lineEditRepass"), QStringLiteral("moi-2"));
    // Run after the dialog has been opened and filled, so the account was present and normal when
    // the dialog was built.
    QVERIFY(chay(truocOk));
    DialogResponder r;
    bamOk(d);
    QVERIFY(r.waitFor(1));
    // Dropped before the comparisons below, because a failed one leaves the test and the trigger
    // would stay in place. IF EXISTS covers the row that did not create it.
    chay(QStringLiteral("DROP TRIGGER IF EXISTS trg_ten_hong"));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Không thể cập nhật tên và điện thoại\n")), qPrintable(r.last().text));
    QVERIFY2(r.last().text.contains(lyDo), qPrintable(r.last().text));
    QVERIFY(d.isVisible());
    // Rejected is also what result() gives for a dialog that has not been finished. Together with
    // isVisible it means that accept() was not reached.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Zero fits both rows: either the account is gone or it still has its old name.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM TAI_KHOAN WHERE USERNAME = ? AND TEN_NV = 'Tên mới'"), {user}).toInt(), 0);
    // Only this row still has an account to log in to; in the other it was deleted.
    if (lyDo == QLatin1String("ten hong"))
        QVERIFY(dangNhapDuoc(user, QStringLiteral("cu-1")));
}

// Fixes the smallest document the form writes: with nothing ticked, nvChiTiet is present as false,
// the three department objects are present but empty, and no other key appears. hopKiem builds on
// these four keys.
void TstTaiKhoan::taiLieuRong()
{
    FormQuyen f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Quyền [FormQuyen]"));
    QVERIFY(f.findChild<QPushButton *>(QStringLiteral("pushButtonCapNhat"))->isHidden());
    datText(&f, QStringLiteral("lineEditTen"), QStringLiteral("Nhóm trống"));
    // Kept so that a higher number after saving shows a new row, not an old one read again.
    const int truoc = nhomMoiNhat();
    DialogResponder r;
    QVERIFY(bam(&f, QStringLiteral("pushButton_2")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Đã lưu nhóm quyền"));
    const int id = nhomMoiNhat();
    QVERIFY(id > truoc);
    const QJsonObject mong = QJsonDocument::fromJson(
        R"({"nvChiTiet":false,"chamCong":{},"tinhLuong":{},"danhSach":{}})").object();
    QCOMPARE(taiLieuCuaNhom(id), mong);
    QCOMPARE(giaTri(QStringLiteral("SELECT MO_TA FROM NHOM_QUYEN WHERE NHOMQUYENID = ?"), {id}).toString(),
             QStringLiteral("Nhóm trống"));
}

// Pairs each checkbox's object name with the key it sets in the document. The two often differ,
// and the keys must stay exactly as written because saved groups contain them. There are 34 pairs,
// the number of checkboxes hopKiem expects, so adding a checkbox means adding a pair and raising
// that count.
void TstTaiKhoan::hopKiem_data()
{
    QTest::addColumn<QString>("hop");
    QTest::addColumn<QString>("ma");
    const char *bang[][2] = {
        {"checkBoxXemFromNhavien", "xemFormNV"}, {"nvXemHDganHethan", "HDGanHetHan"},
        {"checkBoxXemVaTimTatCa", "timvaxem"}, {"nvCapSo", "capSo"}, {"nvTaoThuViec", "taoHDThuViec"},
        {"nvChiTiet", "xemChiTietNV"}, {"nvSTK", "thayDoiTKNH"}, {"nvTraSo", "traSo"},
        {"nvXemSN", "xemSinhNhat"}, {"nvTaoHd", "taoHD"}, {"nvTamUng", "tamUng"},
        {"checkBoxThuong", "qlthuong"}, {"mnQuyen", "Quyen"}, {"checkBoxXemNgayNghiCL", "xemnpconlai"},
        {"nvQuyDinhLuong", "quyDinhLuong"}, {"checkBoxSuaNgayPhep", "suangayphep"},
        {"phanQuyen", "phanQuyen"}, {"taoTK", "taoTK"}, {"thayDoiTTTK", "thaiDoiTK"},
        {"thietLapHeSo", "quiDinhHeSo"}, {"QLTamung", "qlTamUng"}, {"QLNghiLuu", "qlNghiLuu"},
        {"QLTuyenNV", "qlTuyenNV"}, {"QLHopDong", "qlHD"}, {"checkBoxCaiDatSQL", "SSQL"},
        {"checkBoxChinhMauBC", "chinhmaubc"}, {"checkBoxQlquyetDinh", "qlQuyetDinh"},
        {"checkBoxQLhocthuviec", "qlThuViec"}, {"checkBoxAdminKd", "adkd"}, {"checkBoxAdminDV", "001"},
        {"checkBoxQlyKho", "003"}, {"checkBoxCvdv", "002"}, {"tlXem", "xemTinhLuong"},
        {"checkBoxAdminKeToan", "adkt"},
    };
    for (const auto &d : bang)
        QTest::newRow(d[0]) << QString::fromLatin1(d[0]) << QString::fromLatin1(d[1]);
}

// A round trip for one checkbox: tick it, save, inspect the document, then load the group into
// another form and expect exactly that box to be ticked.
void TstTaiKhoan::hopKiem()
{
    QFETCH(QString, hop);
    QFETCH(QString, ma);
    int id;
    {
        // This form lives only in the inner block, so it is gone before the second one loads and
        // the ticks seen there must come from the database.
        FormQuyen f;
        QCOMPARE(f.findChildren<QCheckBox *>().size(), 34);
        datText(&f, QStringLiteral("lineEditTen"), QStringLiteral("Nhóm ") + ma);
        auto *box = f.findChild<QCheckBox *>(hop);
        QVERIFY(box);
        box->setChecked(true);
        DialogResponder r;
        QVERIFY(bam(&f, QStringLiteral("pushButton_2")));
        QVERIFY(r.waitFor(1));
        id = nhomMoiNhat();
    }
    const QJsonObject doc = taiLieuCuaNhom(id);
    const bool chiTiet = hop == QStringLiteral("nvChiTiet");
    QCOMPARE(doc.value(ma), QJsonValue(true));
    // The checkbox nvChiTiet sets two keys, its own xemChiTietNV and also nvChiTiet; with every
    // other box the latter stays false.
    QCOMPARE(doc.value(QStringLiteral("nvChiTiet")), QJsonValue(chiTiet));
    // Four keys are there even with nothing ticked, and the ticked box adds one. For nvChiTiet the
    // total is the same, since its second key is already among the four.
    QCOMPARE(doc.size(), 5);

    FormQuyen f;
    f.layThongTinQuyen(id);
    QCOMPARE(f.findChild<QLineEdit *>(QStringLiteral("lineEditTen"))->text(), QStringLiteral("Nhóm ") + ma);
    // The update button is hidden in a form for a new group and appears once an existing group is
    // loaded.
    QVERIFY(!f.findChild<QPushButton *>(QStringLiteral("pushButtonCapNhat"))->isHidden());
    QStringList ticked;
    for (QCheckBox *b : f.findChildren<QCheckBox *>())
        if (b->isChecked())
            ticked << b->objectName();
    // Comparing the whole list also catches a box that was ticked by mistake when loading.
    QCOMPARE(ticked, QStringList{hop});
}

// Follows the department lists of a group from double click to saved JSON, then loads the group,
// removes one department, updates it, and finally tries to update a group that has been deleted.
void TstTaiKhoan::danhSachPhongBan()
{
    PhongBan pb;
    const QStringList ten{QStringLiteral("Phòng kinh doanh"), QStringLiteral("Phòng dịch vụ"),
                          QStringLiteral("Kho phụ tùng")};
    for (int i = 0; i < ten.size(); ++i) {
        // The same object is used for all three inserts, so it is cleared before each one. The ids
        // become 11, 12 and 13, which are the keys expected in the document.
        pb.clear();
        pb.PHONGBANID.set(11 + i);
        pb.TEN_PHONG_BAN.set(ten.at(i));
        QVERIFY2(pb.insert(), qPrintable(pb.thongBaoLoi));
    }
    int id;
    {
        FormQuyen f;
        auto *cc = f.findChild<QListView *>(QStringLiteral("listViewPhongBanCC"));
        // Finds the department by name, so the order of the list does not matter. An unknown name
        // gives an invalid index.
        const auto hang = [cc](const QString &t) {
            for (int r = 0; r < cc->model()->rowCount(); ++r)
                if (cc->model()->index(r, 0).data().toString() == t)
                    return cc->model()->index(r, 0);
            return QModelIndex();
        };
        QMetaObject::invokeMethod(&f, "on_listViewPhongBanCC_doubleClicked", Q_ARG(QModelIndex, hang(ten[0])));
        // The same department a second time: the list must still end with two rows, not three. The
        // slots are invoked by name, so renaming one compiles and only shows in the counts below.
        QMetaObject::invokeMethod(&f, "on_listViewPhongBanCC_doubleClicked", Q_ARG(QModelIndex, hang(ten[0])));
        QMetaObject::invokeMethod(&f, "on_listViewPhongBanCC_doubleClicked", Q_ARG(QModelIndex, hang(ten[1])));
        QMetaObject::invokeMethod(&f, "on_listViewPhongBanTL_doubleClicked", Q_ARG(QModelIndex, hang(ten[2])));
        QMetaObject::invokeMethod(&f, "on_listViewPhongBanDS_doubleClicked", Q_ARG(QModelIndex, hang(ten[1])));
        QCOMPARE(f.findChild<QListView *>(QStringLiteral("listViewChamCongCC_CQ"))->model()->rowCount(), 2);
        // "Xóa" with no current row removes nothing.
        QMetaObject::invokeMethod(&f, "xoaTL");
        QCOMPARE(f.findChild<QListView *>(QStringLiteral("listViewChamCongTL_CQ"))->model()->rowCount(), 1);
        datText(&f, QStringLiteral("lineEditTen"), QStringLiteral("Nhóm phòng ban"));
        DialogResponder r;
        QVERIFY(bam(&f, QStringLiteral("pushButton_2")));
        QVERIFY(r.waitFor(1));
        id = nhomMoiNhat();
    }
    const QJsonObject doc = taiLieuCuaNhom(id);
    // Each department is stored as its id in text form mapped to its name, for example "11" to
    // "Phòng kinh doanh".
    QCOMPARE(doc.value(QStringLiteral("chamCong")).toObject(),
             QJsonObject({{QStringLiteral("11"), ten[0]}, {QStringLiteral("12"), ten[1]}}));
    QCOMPARE(doc.value(QStringLiteral("tinhLuong")).toObject(), QJsonObject({{QStringLiteral("13"), ten[2]}}));
    QCOMPARE(doc.value(QStringLiteral("danhSach")).toObject(), QJsonObject({{QStringLiteral("12"), ten[1]}}));

    // Loaded, one list trimmed, written back with "Cập nhật".
    FormQuyen f;
    f.layThongTinQuyen(id);
    auto *chon = f.findChild<QListView *>(QStringLiteral("listViewChamCongCC_CQ"));
    QCOMPARE(chon->model()->rowCount(), 2);
    // Row 0 is department 11, as only 12 may be left after saving. xoaCC works on the current row,
    // so the row has to be set first.
    chon->setCurrentIndex(chon->model()->index(0, 0));
    QMetaObject::invokeMethod(&f, "xoaCC");
    DialogResponder r;
    QVERIFY(bam(&f, QStringLiteral("pushButtonCapNhat")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Đã lưu nhóm quyền"));
    // The highest id is unchanged, so the update wrote to the same group and did not insert
    // another.
    QCOMPARE(nhomMoiNhat(), id);
    QCOMPARE(taiLieuCuaNhom(id).value(QStringLiteral("chamCong")).toObject(),
             QJsonObject({{QStringLiteral("12"), ten[1]}}));
    QCOMPARE(taiLieuCuaNhom(id).value(QStringLiteral("danhSach")).toObject(),
             QJsonObject({{QStringLiteral("12"), ten[1]}}));

    // The group is gone: "Cập nhật" reports the failure.
    chay(QStringLiteral("DELETE FROM NHOM_QUYEN WHERE NHOMQUYENID = ?"), {id});
    QVERIFY(bam(&f, QStringLiteral("pushButtonCapNhat")));
    // The same responder is still counting, so the failure box is its second.
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không thể lưu nhóm quyền")));
}

// Gives an account a group, reopens the window and saves again, then removes everything. The user
// name contains an apostrophe, so the membership statements are tried with one as well.
void TstTaiKhoan::thanhVien()
{
    QVERIFY(taoTaiKhoan(TEN_NHAY + QStringLiteral("2"), QStringLiteral("pw")));
    const QString user = TEN_NHAY + QStringLiteral("2");
    const int g1 = taoNhom(QStringLiteral("Nhóm A"));
    const int g2 = taoNhom(QStringLiteral("Nhóm B"));
    const QString dem = QStringLiteral("SELECT COUNT(*) FROM THUOC_NHOM WHERE USERNAME = ? AND NHOMQUYENID = ?");
    // Finds the group by the id in column 0 and calls the double-click slot for it; an id that is
    // not listed changes nothing.
    const auto themNhom = [](FormPhanQuyen &f, int gid) {
        auto *v = f.findChild<QTreeView *>(QStringLiteral("treeViewQuyenuyen"));
        for (int r = 0; r < v->model()->rowCount(); ++r)
            if (v->model()->index(r, 0).data().toInt() == gid)
                QMetaObject::invokeMethod(&f, "on_treeViewQuyenuyen_doubleClicked",
                                          Q_ARG(QModelIndex, v->model()->index(r, 0)));
    };
    // The first pass starts with no groups and the second with the one saved before, so the
    // starting row count equals lan. Both must end with a single membership row, although the
    // group is added twice in each pass.
    for (int lan = 0; lan < 2; ++lan) {
        FormPhanQuyen f(user);
        f.show();
        auto *phai = f.findChild<QTreeView *>(QStringLiteral("treeViewCoQuyenoQuyen"));
        QCOMPARE(phai->model()->rowCount(), lan);
        themNhom(f, g1);
        themNhom(f, g1);
        QCOMPARE(phai->model()->rowCount(), 1);
        QVERIFY(bam(&f, QStringLiteral("pushButton")));
        QVERIFY(!f.isVisible());
        QCOMPARE(giaTri(dem, {user, g1}).toInt(), 1);
    }
    // Revoke: at once, and one only added in the window just leaves the list.
    FormPhanQuyen f(user);
    // Now the list holds g1, which is stored, and g2, which exists only in this window.
    themNhom(f, g2);
    auto *phai = f.findChild<QTreeView *>(QStringLiteral("treeViewCoQuyenoQuyen"));
    QCOMPARE(phai->model()->rowCount(), 2);
    // Runs from the last row upwards, because removing a row shifts those below it and a forward
    // loop would skip some.
    for (int r = phai->model()->rowCount() - 1; r >= 0; --r) {
        phai->setCurrentIndex(phai->model()->index(r, 0));
        QMetaObject::invokeMethod(&f, "onclickxoa");
    }
    QCOMPARE(phai->model()->rowCount(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM THUOC_NHOM WHERE USERNAME = ?"), {user}).toInt(), 0);
}

// Makes a save fail halfway: two groups are picked and one is deleted before the button is
// pressed. The window must stay open and neither membership may be stored.
void TstTaiKhoan::thanhVien_loi()
{
    const QString user = QStringLiteral("loi.thanh.vien");
    QVERIFY(taoTaiKhoan(user, QStringLiteral("pw")));
    const int g1 = taoNhom(QStringLiteral("Nhóm còn"));
    const int g2 = taoNhom(QStringLiteral("Nhóm sắp xóa"));
    FormPhanQuyen f(user);
    f.show();
    auto *trai = f.findChild<QTreeView *>(QStringLiteral("treeViewQuyenuyen"));
    for (int r = 0; r < trai->model()->rowCount(); ++r) {
        const int gid = trai->model()->index(r, 0).data().toInt();
        if (gid == g1 || gid == g2)
            QMetaObject::invokeMethod(&f, "on_treeViewQuyenuyen_doubleClicked", Q_ARG(QModelIndex, trai->model()->index(r, 0)));
    }
    // Deleted only after both groups are in the list, so the window still tries to store g2.
    chay(QStringLiteral("DELETE FROM NHOM_QUYEN WHERE NHOMQUYENID = ?"), {g2});
    DialogResponder r;
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Loi"));
    QVERIFY(f.isVisible());
    // All or nothing: the group that still exists was not stored either.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM THUOC_NHOM WHERE USERNAME = ?"), {user}).toInt(), 0);
}

// Deletes a whole group from the membership window and expects its memberships to go with it,
// while the account itself is left alone.
void TstTaiKhoan::xoaNhom()
{
    const QString user = QStringLiteral("xoa.nhom");
    QVERIFY(taoTaiKhoan(user, QStringLiteral("pw")));
    const int g = taoNhom(QStringLiteral("Nhóm bị xóa"));
    // The values follow the column order of the table, the group id first and then the user name.
    QVERIFY(chay(QStringLiteral("INSERT INTO THUOC_NHOM VALUES (?, ?)"), {g, user}));
    FormPhanQuyen f(user);
    auto *trai = f.findChild<QTreeView *>(QStringLiteral("treeViewQuyenuyen"));
    // onclickxoaQuyen takes no argument and works on the current row, so the group is made current
    // first.
    for (int r = 0; r < trai->model()->rowCount(); ++r)
        if (trai->model()->index(r, 0).data().toInt() == g)
            trai->setCurrentIndex(trai->model()->index(r, 0));
    QMetaObject::invokeMethod(&f, "onclickxoaQuyen");
    QVERIFY(!giaTri(QStringLiteral("SELECT 1 FROM NHOM_QUYEN WHERE NHOMQUYENID = ?"), {g}).isValid());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM THUOC_NHOM WHERE NHOMQUYENID = ?"), {g}).toInt(), 0);
    for (int r = 0; r < trai->model()->rowCount(); ++r)
        QVERIFY(trai->model()->index(r, 0).data().toInt() != g);
    // The open window's own list keeps it until reopened.
    QCOMPARE(f.findChild<QTreeView *>(QStringLiteral("treeViewCoQuyenoQuyen"))->model()->rowCount(), 1);
}

// Checks how the main window opens the others: account and membership windows stand alone and may
// be open several times, while the group and password dialogs run one at a time and are answered
// by the responder.
void TstTaiKhoan::cuaSoChinh()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("quan.tri"), {QStringLiteral("001")}, QStringLiteral("Quản trị")));
    QuanLyKhoMainTL w;
    w.capnhatPhanQuyen(Common::currentUserName);
    // Windows without a parent cannot be found as children of w, so the application's top-level
    // widgets are searched. Only visible ones count, since a closed window can exist a little
    // longer until it is deleted.
    const auto cacCuaSo = []() {
        QList<QWidget *> ds;
        for (QWidget *top : QApplication::topLevelWidgets())
            if ((qobject_cast<FormTaiKhoan *>(top) || qobject_cast<FormPhanQuyen *>(top)) && top->isVisible())
                ds << top;
        return ds;
    };
    // Triggered twice to show that a second window opens and the first is not reused.
    w.findChild<QAction *>(QStringLiteral("actionT_i_kho_n"))->trigger();
    w.findChild<QAction *>(QStringLiteral("actionT_i_kho_n"))->trigger();
    QList<QWidget *> forms = cacCuaSo();
    QCOMPARE(forms.size(), 2);
    auto *f = qobject_cast<FormTaiKhoan *>(forms.first());
    QVERIFY(!f->parentWidget());
    QVERIFY(f->testAttribute(Qt::WA_DeleteOnClose));
    // Double-clicking an account opens a new membership window each time.
    auto *v = f->findChild<QTableView *>(QStringLiteral("tableViewTaiKhoan"));
    // Column 2 is used on purpose as the clicked cell: the title must still contain the user name,
    // so the slot has to take it from the row and not from the cell.
    const QModelIndex i = v->model()->index(dongCua(*f, QStringLiteral("quan.tri")), 2);
    QMetaObject::invokeMethod(f, "on_tableViewTaiKhoan_doubleClicked", Q_ARG(QModelIndex, i));
    QMetaObject::invokeMethod(f, "on_tableViewTaiKhoan_doubleClicked", Q_ARG(QModelIndex, i));
    forms = cacCuaSo();
    // Two account windows plus the two membership windows just opened.
    QCOMPARE(forms.size(), 4);
    int phanQuyen = 0;
    for (QWidget *x : forms)
        if (qobject_cast<FormPhanQuyen *>(x)) {
            ++phanQuyen;
            QCOMPARE(x->windowTitle(), QStringLiteral("Phân quyền cho nhân viên: quan.tri"));
            QCOMPARE(x->findChild<QTreeView *>(QStringLiteral("treeViewCoQuyenoQuyen"))->model()->rowCount(), 1);
        }
    QCOMPARE(phanQuyen, 2);
    for (QWidget *x : forms)
        x->close();
    // Deletion after closing waits for the event loop, so the pointers in forms must not be used
    // any more from here on.
    QTRY_VERIFY(cacCuaSo().isEmpty());

    DialogResponder r;
    QPointer<QWidget> moTa;
    // Runs while the dialog is open, the only time its parent can be read. reject() then ends the
    // dialog so the trigger below can return.
    r.then([&moTa](QWidget *d) {
        moTa = d->parentWidget();
        static_cast<QDialog *>(d)->reject();
    });
    w.findChild<QAction *>(QStringLiteral("actionQuy_n"))->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("FormQuyen"));
    QCOMPARE(moTa.data(), &w);

    QString ten;
    r.then([&ten](QWidget *d) {
        // The text is copied here because the dialog and its fields may be gone once the trigger
        // returns. It must be the full name of the logged-in user.
        ten = d->findChild<QLineEdit *>(QStringLiteral("lineEditTen"))->text();
        static_cast<QDialog *>(d)->reject();
    });
    w.findChild<QAction *>(QStringLiteral("action_i_m_t_kh_u"))->trigger();
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().className, QStringLiteral("DialogDoiMatKhau"));
    QCOMPARE(ten, QStringLiteral("Quản trị"));
}

// The .moc file is included next because a class with Q_OBJECT is declared in this .cpp; without
// it the class's meta-object code would be missing at link time.
QELVO_TEST_MAIN(TstTaiKhoan)
#include "tst_taikhoan.moc"
