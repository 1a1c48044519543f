/*
 * Checks that saving a record dialog never silently overwrites what another user stored while it
 * was open, and that rows full of NULLs or empty texts don't cause a false refusal. cacMau()
 * describes the dialogs as data; the table-driven tests create a row through tao, open a dialog
 * through mo, type with dat, press save with luu and read the database back with docChu. The other
 * user is either a second dialog or a statement on the connection "nguoi-khac", which initTestCase
 * opens before any test uses it. A DialogResponder gathers the messages shown meanwhile, and the
 * refusal is recognised by its text there. The remaining tests take the same rule through the
 * catalogue grids, the model class and the list of guards in the docs.
 */
#include "testsupport.h"

#include "common.h"
#include "dialogcapsobhxh.h"
#include "dialogchucvuphongban.h"
#include "dialogcmnd.h"
#include "dialoghocvan.h"
#include "dialognhacc.h"
#include "dialogquydinhluong.h"
#include "dialogthenganhang.h"
#include "dqmodel.h"
#include "dialognhanvien.h"
#include "dv_denghitt.h"
#include "dv_hosovtpt.h"
#include "dv_thamso.h"
#include "dv_vtpt.h"
#include "dv_xesuachua.h"
#include "formquyen.h"
#include "giaodich.h"
#include "kd_createupdatemodelxe.h"
#include "kd_createupdatephukienoption.h"
#include "kd_mauchitietdongthung.h"
#include "kd_modelxe.h"
#include "kd_themnoidungtiepxuc.h"
#include "modelxe.h"
#include "nhanvien.h"
#include "pkhdnthongthuong.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTableView>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <memory>

using namespace TestSupport;

namespace {

// One edited field of a record dialog: its widget, how its column is read and written by
// SQL (binds: value, then key), what is typed and stored, and what another user stores.
struct O
{
    // Object name of the widget. Left empty when a dialog has no such second field; the tests that
    // use field a check for that first.
    QString ten;
    // A SELECT of one value with a single placeholder for the key. rongHoacNull also takes the
    // table name and the condition out of this text, so it has to keep the plain "SELECT … FROM
    // table WHERE …" shape.
    QString doc;
    // Empty where no plain column write exists, as for a permission stored inside a JSON text.
    // Such a field cannot serve as b, because motCot runs this statement.
    QString ghi;
    // Given to the widget by dat, which converts it to the widget's type. For a combo box it is
    // the visible text, not the id behind it.
    QVariant nhap;
    // The text that doc must return after a successful save. It can differ from what was typed:
    // choosing "Trưởng nhóm" in the position combo must read back as "92".
    QString luu;
    // Should differ from both the starting value and nhap, or motCot could not tell whose value
    // survived. It is compared as text with what the column returns.
    QVariant khac;
};

// One record dialog over one stored row: a fresh row, the dialog on its key as its opener
// builds it, its save button (empty: the button box's accept button), the refusal text, two
// fields it edits, and a column it does not show (written by another user while it is open)
// with whether the save is then refused (the dialog writes that column) or stores (it keeps it).
struct MauBanGhi
{
    // Inserts or resets the row and returns its key as text. It runs inside the test, not while
    // the table of cases is built, so a case that is not selected leaves no row behind.
    std::function<QString()> tao;
    // Returns a new dialog that the caller owns; the tests put it straight into a unique_ptr.
    std::function<QDialog *(const QString &)> mo;
    QString nut;
    QString tuChoi;
    O a;
    O b;
    QString ghiAn;
    QVariant giaTriAn;
    QString docAn;
    // The default suits a dialog whose save writes the hidden column too: storing its old copy
    // would undo the other user's change, so refusal is expected. Cases that write nothing but
    // their own fields set it to false.
    bool anTuChoi = true;
    // Other rows the dialog reads, as "SELECT … FROM table WHERE condition on the key".
    QStringList docThem;
};

// Numbers the keys of the rows created here, so that tests and data rows don't meet each other's
// records. The count lives as long as the process and the first call returns 101, which makes a
// key such as "PT-101".
int soMoi()
{
    static int n = 100;
    return ++n;
}

// Reads one value as text, so that numbers, dates and strings can be compared with one QCOMPARE. A
// null and an empty QString compare equal, so this comparison does not separate NULL from ''.
QString docChu(const QString &sql, const QString &khoa)
{
    return giaTri(sql, {khoa}).toString();
}

// Sets a field by its object name, choosing the setter from the widget's real class. An unknown
// name gives a null pointer, which fails each cast and ends in false, as does a class not handled
// here. True does not prove the value was taken: a spin box clamps to its range, and a combo box
// without that text ends up with no selection.
bool dat(QWidget *root, const QString &ten, const QVariant &v)
{
    QWidget *w = root->findChild<QWidget *>(ten);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(v.toString());
    else if (auto *s = qobject_cast<QDoubleSpinBox *>(w))
        s->setValue(v.toDouble());
    else if (auto *s = qobject_cast<QSpinBox *>(w))
        s->setValue(v.toInt());
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->setPlainText(v.toString());
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setCurrentIndex(c->findText(v.toString()));
    else if (auto *c = qobject_cast<QCheckBox *>(w))
        c->setChecked(v.toBool());
    else
        return false;
    return true;
}

// The reading counterpart of dat, used to check that a refused dialog still holds what was typed.
// Double values go through QVariant because kiemTuChoi turns the expected value into text the same
// way; another number format here could make equal values look different.
QString chuO(QWidget *root, const QString &ten)
{
    QWidget *w = root->findChild<QWidget *>(ten);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *s = qobject_cast<QDoubleSpinBox *>(w))
        return QVariant(s->value()).toString();
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return QString::number(s->value());
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->toPlainText();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *c = qobject_cast<QCheckBox *>(w))
        return QVariant(c->isChecked()).toString();
    // Returned as text rather than failing here, so the comparison in the caller fails and prints
    // the missing name.
    return QStringLiteral("<không có %1>").arg(ten);
}

// The user's click on the save button.
bool luu(QDialog *d, const QString &nut)
{
    // Stays null when neither a named button nor an accept button is found, and then nothing is
    // clicked and the caller's QVERIFY fails.
    QAbstractButton *b = nullptr;
    if (!nut.isEmpty()) {
        b = d->findChild<QAbstractButton *>(nut);
    } else if (auto *hop = d->findChild<QDialogButtonBox *>()) {
        // The role is what identifies the button, so the dialog may use Ok, Save or its own
        // caption. If several buttons had the accept role, the last one would be taken.
        for (QAbstractButton *x : hop->buttons())
            if (hop->buttonRole(x) == QDialogButtonBox::AcceptRole)
                b = x;
    }
    if (!b)
        return false;
    // The events are delivered synchronously, so a slot connected directly to the button runs
    // before this call returns. The true that follows means a button was clicked, not that
    // anything was stored; callers check the messages and the database for that.
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// Looks through the messages collected so far, not just the latest one. A test that expects a
// refusal from a later save therefore clears r.seen first, otherwise an earlier message could
// answer for it.
bool daTuChoi(const DialogResponder &r, const QString &chu)
{
    for (const DialogResponder::Seen &s : r.seen)
        if (s.text.contains(chu))
            return true;
    return false;
}

// Looks the connection up by the name under which initTestCase registered it. Being separate from
// the one the dialogs use, it can change a row without the application's objects noticing.
QSqlDatabase nguoiKhac()
{
    return QSqlDatabase::database(QStringLiteral("nguoi-khac"));
}

// A statement of another user, on his own connection.
void chayNguoiKhac(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(nguoiKhac());
    // A failed check returns from this helper alone. The calling test is marked as failed but goes
    // on with its next line, so errors further down may just be consequences of this one.
    QVERIFY2(q.prepare(sql), qPrintable(q.lastError().text()));
    for (const QVariant &v : binds)
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
    // The statement has to hit one row exactly. With a wrong key nothing would change, the dialog
    // would rightly save, and the test would blame the dialog for a conflict that never took
    // place.
    QCOMPARE(q.numRowsAffected(), 1);
}

// Every column of the row of sql ("SELECT … FROM table WHERE condition on the key") that may
// hold NULL set to NULL, or with chuRong every text column set to '' instead. The key's columns
// keep their values, and so does a column the server refuses so (a foreign key).
void lamRong(const QString &sql, const QString &khoa, bool chuRong)
{
    // Splits the statement into table and condition, so callers can reuse a field's own SELECT.
    // For "SELECT VI_TRI_KHO FROM TON_KHO WHERE KHOID = '1' AND VTPTID = ?" it yields TON_KHO and
    // "KHOID = '1' AND VTPTID = ?". What is selected does not matter, hence the "SELECT 1" used by
    // some callers.
    static const QRegularExpression re(QStringLiteral("^SELECT .+ FROM (\\w+) WHERE (.+)$"));
    const QRegularExpressionMatch m = re.match(sql);
    QVERIFY2(m.hasMatch(), qPrintable(sql));
    const QString bang = m.captured(1), dk = m.captured(2);
    QSqlQuery cot;
    // Asks the server for the columns instead of listing them here, so a column added to the
    // schema is covered without touching the test. Primary key columns are left out, since
    // blanking them would lose the row.
    QVERIFY(cot.prepare(QStringLiteral("SELECT COLUMN_NAME, IS_NULLABLE = 'YES', DATA_TYPE IN ('char', 'varchar', "
                                       "'tinytext', 'text', 'mediumtext', 'longtext') FROM information_schema.COLUMNS "
                                       "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND COLUMN_KEY <> 'PRI'")));
    cot.addBindValue(bang);
    QVERIFY2(cot.exec(), qPrintable(cot.lastError().text()));
    int doi = 0;
    while (cot.next()) {
        const QString c = cot.value(0).toString();
        // A column named in the condition is what finds the row, so it must keep its value for the
        // updates that follow and for the dialog. The word boundaries stop a short column name
        // from matching inside a longer one.
        if (dk.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(c))))
            continue;
        // With chuRong a text column becomes '' even if it is NOT NULL. Other columns fall back to
        // NULL in both modes, which is why a NOT NULL column that is not text is skipped just
        // below.
        const bool chu = chuRong && cot.value(2).toBool();
        if (!chu && !cot.value(1).toBool())
            continue;
        // One UPDATE for each column, so that a refusal by the server, for instance from a foreign
        // key, costs that column alone. In a single statement one refusal would leave the whole
        // row as it was.
        QSqlQuery q;
        q.prepare(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4").arg(bang, c, chu ? QStringLiteral("''") : QStringLiteral("NULL"), dk));
        q.addBindValue(khoa);
        if (q.exec())
            ++doi;
    }
    // If nothing could be blanked, the row would still be an ordinary one and the test would pass
    // without having tried the case it is meant for.
    QVERIFY2(doi > 0, qPrintable(sql));
}

// Builds an employee with a value in each column the employee dialogs below edit. The number is
// padded to five digits, so 101 becomes "NV900101". Department 91 and position 91 come from
// initTestCase, as do 92 and 93, which the test of that dialog switches to.
QString taoNhanVien()
{
    const QString ma = QStringLiteral("NV9%1").arg(soMoi(), 5, 10, QLatin1Char('0'));
    chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, SO_CMND, NOI_CAP, NGANH, KINH_NGHIEM, HK_SO, "
                        "HK_DIACHI, SO_TAI_KHOAN_NGAN_HANG, TEN_NGAN_HANG, LUONG_CO_BAN, PHU_CAP_XANG, PHONGBANID, "
                        "CHUCVUID, SO_BHXH, NOI_DANG_KY_BH) VALUES (?, 'Trần Văn Hai', '079100000001', 'Hà Nội', "
                        "'Cơ khí', 'Hai năm', 'HK-01', 'Số 1 Lê Lợi', '0101', 'Ngân hàng A', 9000000, 500000, 91, 91, "
                        "'BH-01', 'Bệnh viện A')"),
         {ma});
    return ma;
}

// The employee dialogs share the constructor (id, parent), so one template makes the opener for
// each of them.
template <class D>
std::function<QDialog *(const QString &)> moNhanVien()
{
    return [](const QString &id) -> QDialog * { return new D(id, nullptr); };
}

// Describes one NHAN_VIEN column. Table and column names cannot be bound in SQL, so the column is
// spliced into the text while value and key stay placeholders, in the order value, then key, for
// the UPDATE.
O cotNv(const char *o, const char *cot, const QVariant &nhap, const QString &luu, const QVariant &khac)
{
    const QString c = QString::fromLatin1(cot);
    return {QString::fromLatin1(o), QStringLiteral("SELECT %1 FROM NHAN_VIEN WHERE NHANVIENID = ?").arg(c),
            QStringLiteral("UPDATE NHAN_VIEN SET %1 = ? WHERE NHANVIENID = ?").arg(c), nhap, luu, khac};
}

// Common part of the employee cases. The hidden column is the full name, and a save is expected to
// succeed after another user changes it, leaving the new name in place. The save button's name
// stays empty, so luu presses the accept button of the button box.
MauBanGhi mauNhanVien(std::function<QDialog *(const QString &)> mo, O a, O b)
{
    MauBanGhi m;
    m.tao = taoNhanVien;
    m.mo = std::move(mo);
    m.tuChoi = NhanVien::CHU_NGUOI_KHAC_SUA;
    m.a = std::move(a);
    m.b = std::move(b);
    m.ghiAn = QStringLiteral("UPDATE NHAN_VIEN SET HO_VA_TEN = ? WHERE NHANVIENID = ?");
    m.giaTriAn = QStringLiteral("Trần Văn Hai Mới");
    m.docAn = QStringLiteral("SELECT HO_VA_TEN FROM NHAN_VIEN WHERE NHANVIENID = ?");
    m.anTuChoi = false;
    return m;
}

// The same description for a table with a single key column. The numbered markers are filled
// together by one arg call: %1 is the column, %2 the table and %3 the key column, in both
// statements, although the UPDATE names the table first.
O cot(const QString &o, const QString &bang, const QString &khoa, const QString &c, const QVariant &nhap,
      const QString &luu, const QVariant &khac)
{
    return {o, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(c, bang, khoa),
            QStringLiteral("UPDATE %2 SET %1 = ? WHERE %3 = ?").arg(c, bang, khoa), nhap, luu, khac};
}

// Creates a part together with its stock row in warehouse '1', because the part dialog edits
// columns of both tables. The key is repeated in the name, so a search by name finds this part and
// not those left by earlier tests.
QString taoHang()
{
    const QString ma = QStringLiteral("PT-%1").arg(soMoi());
    chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, NHOMDMPTID, TEN_VTPT, TEN_NHOM_DM, DVTID, TEN_DVT, "
                        "DON_GIA_BAN, DON_GIA_DL, VAT, SU_DUNG, DANH_DAU, GHI_CHU) VALUES (?, 'G-SUA', ?, 'Nhóm sửa', "
                        "'DVT000002', 'Cái', 320000, 245000.5, 10, TRUE, FALSE, 'ghi chú cũ')"),
         {ma, QStringLiteral("Lọc nhớt %1").arg(ma)});
    chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) VALUES (?, '1', 4, 'Kệ A1')"), {ma});
    return ma;
}

// Every catalogue and master-data dialog that loads one stored row and saves it back.
QList<QPair<QByteArray, MauBanGhi>> cacMau()
{
    // Built anew on each call and free of database work: the lambdas below run when a test calls
    // them. A dialog added here is picked up by khacCot, motCot, cotKhongHien and rongHoacNull, as
    // far as its fields allow.
    QList<QPair<QByteArray, MauBanGhi>> ds;
    {
        // Vehicle model: the two prices are edited by different users, and MO_TA is the column
        // changed behind the dialog's back. As anTuChoi keeps its default, that change must make
        // the save fail.
        MauBanGhi m;
        m.tao = [] {
            const QString ma = QStringLiteral("MX-%1").arg(soMoi());
            chay(QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID, GIA_BAN, GIA_NHAP, MO_TA, IS_SU_DUNG) "
                                "VALUES (?, 1, 905000000, 870000000, 'Mô tả cũ', TRUE)"),
                 {ma});
            return ma;
        };
        m.mo = [](const QString &k) { return new KD_CreateUpdateModelXe(k, nullptr); };
        m.nut = QStringLiteral("pushButtonCreateUpdate");
        m.tuChoi = DQModel::CHU_BAN_GHI_KHAC_SUA;
        const QString b = QStringLiteral("MODEL_XE"), k = QStringLiteral("MODELXEID");
        // The value typed is a double for the spin box, while the expected text is the plain
        // number the column returns, without a fraction.
        m.a = cot(QStringLiteral("giaBandoubleSpinBox_2"), b, k, QStringLiteral("GIA_BAN"), 915000000.0,
                  QStringLiteral("915000000"), 925000000);
        m.b = cot(QStringLiteral("giaNhapdoubleSpinBox"), b, k, QStringLiteral("GIA_NHAP"), 880000000.0,
                  QStringLiteral("880000000"), 860000000);
        m.ghiAn = QStringLiteral("UPDATE MODEL_XE SET MO_TA = ? WHERE MODELXEID = ?");
        m.giaTriAn = QStringLiteral("Mô tả của người khác");
        m.docAn = QStringLiteral("SELECT MO_TA FROM MODEL_XE WHERE MODELXEID = ?");
        ds.append({"model xe", m});
    }
    {
        // No save button name, so the accept button is used, and no hidden column, which leaves
        // this case out of cotKhongHien.
        MauBanGhi m;
        m.tao = [] {
            const QString ma = QStringLiteral("PK9%1").arg(soMoi());
            chay(QStringLiteral("INSERT INTO PHU_KIEN_OPTION (PHUKIENID, DVTID, TEN, GIA_BAN, GIA_NHAP) "
                                "VALUES (?, 'DVT000002', 'Gương chiếu hậu', 1200000, 900000)"),
                 {ma});
            return ma;
        };
        m.mo = [](const QString &k) { return new KD_CreateUpdatePhuKienOption(k, nullptr); };
        m.tuChoi = DQModel::CHU_BAN_GHI_KHAC_SUA;
        const QString b = QStringLiteral("PHU_KIEN_OPTION"), k = QStringLiteral("PHUKIENID");
        m.a = cot(QStringLiteral("lineEditTenPk"), b, k, QStringLiteral("TEN"), QStringLiteral("Gương lớn"),
                  QStringLiteral("Gương lớn"), QStringLiteral("Gương của người khác"));
        m.b = cot(QStringLiteral("spinBox_GiaBan"), b, k, QStringLiteral("GIA_BAN"), 1300000.0,
                  QStringLiteral("1300000"), 1250000);
        ds.append({"phu kien option", m});
    }
    {
        // Supplier: both fields are texts, so typed and stored values are the same. VIET_TAT plays
        // the hidden column and its change must be refused.
        MauBanGhi m;
        m.tao = [] {
            const QString ma = QStringLiteral("NCC9%1").arg(soMoi());
            chay(QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_KH, TEN_DN, SO_DIEN_THOAI, VIET_TAT) "
                                "VALUES (?, 'Công ty Thùng Việt', 'Công ty Thùng Việt', '0281111', 'TV')"),
                 {ma});
            return ma;
        };
        m.mo = [](const QString &k) { return new DialogNhaCC(k, nullptr); };
        m.nut = QStringLiteral("pushButtonUpdate");
        m.tuChoi = DQModel::CHU_BAN_GHI_KHAC_SUA;
        const QString b = QStringLiteral("NHA_CUNG_CAP"), k = QStringLiteral("NCCID");
        m.a = cot(QStringLiteral("lineEditTenDonVienDonVi"), b, k, QStringLiteral("TEN_KH"),
                  QStringLiteral("Công ty Thùng Nam"), QStringLiteral("Công ty Thùng Nam"), QStringLiteral("Công ty khác"));
        m.b = cot(QStringLiteral("lineEditSoDienThoai"), b, k, QStringLiteral("SO_DIEN_THOAI"), QStringLiteral("0282222"),
                  QStringLiteral("0282222"), QStringLiteral("0283333"));
        m.ghiAn = QStringLiteral("UPDATE NHA_CUNG_CAP SET VIET_TAT = ? WHERE NCCID = ?");
        m.giaTriAn = QStringLiteral("TVN");
        m.docAn = QStringLiteral("SELECT VIET_TAT FROM NHA_CUNG_CAP WHERE NCCID = ?");
        ds.append({"nha cung cap", m});
    }
    {
        // Truck body template: one field is a price and the other a text, so a conflict is tried
        // on both kinds of column in one record.
        MauBanGhi m;
        m.tao = [] {
            const QString ma = QStringLiteral("MDT-%1").arg(soMoi());
            chay(QStringLiteral("INSERT INTO MAU_DONG_THUNG (DONGTHUNGID, GIA_BAN, GIA_NHAP, MO_TA, "
                                "KICH_THUOC_LOT_LONG_THUNG) VALUES (?, 50000000, 40000000, 'Thùng kín', '4300x2000')"),
                 {ma});
            return ma;
        };
        m.mo = [](const QString &k) { return new KD_MauChiTietDongThung(k, nullptr); };
        m.nut = QStringLiteral("pushButtonThemMoi");
        m.tuChoi = DQModel::CHU_BAN_GHI_KHAC_SUA;
        const QString b = QStringLiteral("MAU_DONG_THUNG"), k = QStringLiteral("DONGTHUNGID");
        m.a = cot(QStringLiteral("giaBandoubleSpinBox"), b, k, QStringLiteral("GIA_BAN"), 55000000.0,
                  QStringLiteral("55000000"), 52000000);
        m.b = cot(QStringLiteral("lineEditKichThuocLotLong"), b, k, QStringLiteral("KICH_THUOC_LOT_LONG_THUNG"),
                  QStringLiteral("4500x2100"), QStringLiteral("4500x2100"), QStringLiteral("4400x2050"));
        m.ghiAn = QStringLiteral("UPDATE MAU_DONG_THUNG SET MO_TA = ? WHERE DONGTHUNGID = ?");
        m.giaTriAn = QStringLiteral("Thùng kín inox");
        m.docAn = QStringLiteral("SELECT MO_TA FROM MAU_DONG_THUNG WHERE DONGTHUNGID = ?");
        ds.append({"mau dong thung", m});
    }
    {
        // The content is its only field: it writes that alone and keeps the rest.
        MauBanGhi m;
        // The contact belongs to customer KH900001, created in initTestCase, and the dialog needs
        // that key besides the contact's own. Field a is left unset, so khacCot skips this case
        // while the tests that work with b still run it.
        m.tao = [] {
            const QString ma = QStringLiteral("TX9%1").arg(soMoi());
            chay(QStringLiteral("INSERT INTO NOI_DUNG_TIEP_XUC (TIEPXUCID, KHID, NOI_DUNG, NGAY_TIEP_XUC, "
                                "TEN_NGUOI_TIEP_XUC) VALUES (?, 'KH900001', 'Gọi điện hỏi giá', CURDATE(), 'Người A')"),
                 {ma});
            return ma;
        };
        m.mo = [](const QString &k) { return new kd_themNoiDungTiepXuc(QStringLiteral("KH900001"), k, nullptr); };
        m.nut = QStringLiteral("pushButtonThem");
        m.tuChoi = DQModel::CHU_BAN_GHI_KHAC_SUA;
        m.b = cot(QStringLiteral("textEditNoiDung"), QStringLiteral("NOI_DUNG_TIEP_XUC"), QStringLiteral("TIEPXUCID"),
                  QStringLiteral("NOI_DUNG"), QStringLiteral("Hẹn xem xe thứ Hai"), QStringLiteral("Hẹn xem xe thứ Hai"),
                  QStringLiteral("Khách đã mua xe"));
        m.ghiAn = QStringLiteral("UPDATE NOI_DUNG_TIEP_XUC SET TEN_NGUOI_TIEP_XUC = ? WHERE TIEPXUCID = ?");
        m.giaTriAn = QStringLiteral("Người B");
        m.docAn = QStringLiteral("SELECT TEN_NGUOI_TIEP_XUC FROM NOI_DUNG_TIEP_XUC WHERE TIEPXUCID = ?");
        m.anTuChoi = false;
        ds.append({"noi dung tiep xuc", m});
    }
    {
        // Repaired vehicle: the key is the number plate. Frame and engine number are the two
        // edited fields, the place of purchase the hidden one.
        MauBanGhi m;
        m.tao = [] {
            const QString ma = QStringLiteral("51C-%1").arg(soMoi());
            chay(QStringLiteral("INSERT INTO XE_SUA_CHUA (BIEN_SO, SO_KHUNG, SO_MAY, NOI_MUA_XE, NGAY_MUA) "
                                "VALUES (?, 'SK-01', 'SM-01', 'Đại lý cũ', '2024-03-01')"),
                 {ma});
            return ma;
        };
        m.mo = [](const QString &k) { return new DV_XeSuaChua(k, nullptr); };
        m.tuChoi = DQModel::CHU_BAN_GHI_KHAC_SUA;
        const QString b = QStringLiteral("XE_SUA_CHUA"), k = QStringLiteral("BIEN_SO");
        m.a = cot(QStringLiteral("lineEditSoKhung"), b, k, QStringLiteral("SO_KHUNG"), QStringLiteral("SK-02"),
                  QStringLiteral("SK-02"), QStringLiteral("SK-03"));
        m.b = cot(QStringLiteral("lineEditSoMay"), b, k, QStringLiteral("SO_MAY"), QStringLiteral("SM-02"),
                  QStringLiteral("SM-02"), QStringLiteral("SM-03"));
        m.ghiAn = QStringLiteral("UPDATE XE_SUA_CHUA SET NOI_MUA_XE = ? WHERE BIEN_SO = ?");
        m.giaTriAn = QStringLiteral("Đại lý mới");
        m.docAn = QStringLiteral("SELECT NOI_MUA_XE FROM XE_SUA_CHUA WHERE BIEN_SO = ?");
        ds.append({"xe sua chua", m});
    }
    {
        // Fourteen parameters of the one row; the others are kept.
        MauBanGhi m;
        // The parameters have a single row, so no fresh one can be made. The columns this case
        // touches are set back instead: a DON_GIA_QEL of 210000 stored by an earlier test becomes
        // 200000 again before the next dialog opens.
        m.tao = [] {
            chay(QStringLiteral("UPDATE THAM_SO SET DON_GIA_KTV_DS = 100000, DON_GIA_QEL = 200000, TRUC_LE = 300000 "
                                "WHERE THAMSOID = '1'"));
            return QStringLiteral("1");
        };
        // The key is ignored because the dialog finds the one row by itself; the tests still need
        // "1" for their own SELECT and UPDATE.
        m.mo = [](const QString &) { return new DV_ThamSo(nullptr); };
        m.tuChoi = DQModel::CHU_BAN_GHI_KHAC_SUA;
        const QString b = QStringLiteral("THAM_SO"), k = QStringLiteral("THAMSOID");
        m.a = cot(QStringLiteral("spinBoxDonGiaKtvDS"), b, k, QStringLiteral("DON_GIA_KTV_DS"), 110000.0,
                  QStringLiteral("110000"), 120000);
        m.b = cot(QStringLiteral("spinBoxDonGiaQEL"), b, k, QStringLiteral("DON_GIA_QEL"), 210000.0,
                  QStringLiteral("210000"), 190000);
        m.ghiAn = QStringLiteral("UPDATE THAM_SO SET TRUC_LE = ? WHERE THAMSOID = ?");
        m.giaTriAn = 350000;
        m.docAn = QStringLiteral("SELECT TRUC_LE FROM THAM_SO WHERE THAMSOID = ?");
        m.anTuChoi = false;
        ds.append({"tham so dich vu", m});
    }
    {
        MauBanGhi m;
        // Part: the dialog also reads the stock row, which neither field a nor b names. docThem
        // adds it, so that rongHoacNull blanks that row as well as the catalogue row.
        m.tao = taoHang;
        m.mo = [](const QString &k) { return new DV_Vtpt(k, nullptr); };
        m.nut = QStringLiteral("pushButton");
        m.tuChoi = DQModel::CHU_BAN_GHI_KHAC_SUA;
        const QString b = QStringLiteral("DC_DANH_MUC_VTPT"), k = QStringLiteral("VTPTID");
        m.a = cot(QStringLiteral("spinBoxGiaBan"), b, k, QStringLiteral("DON_GIA_BAN"), 330000.0,
                  QStringLiteral("330000"), 340000);
        m.b = cot(QStringLiteral("lineEditGhiCHu"), b, k, QStringLiteral("GHI_CHU"), QStringLiteral("ghi chú mới"),
                  QStringLiteral("ghi chú mới"), QStringLiteral("ghi chú của người khác"));
        m.ghiAn = QStringLiteral("UPDATE DC_DANH_MUC_VTPT SET DANH_DAU = ? WHERE VTPTID = ?");
        m.giaTriAn = 1;
        m.docAn = QStringLiteral("SELECT DANH_DAU FROM DC_DANH_MUC_VTPT WHERE VTPTID = ?");
        m.docThem = QStringList{QStringLiteral("SELECT 1 FROM TON_KHO WHERE KHOID = '1' AND VTPTID = ?")};
        ds.append({"hang hoa", m});
        // Its location in this warehouse, a column of the stock row.
        m.b = {QStringLiteral("lineEditViTriKho"),
               QStringLiteral("SELECT VI_TRI_KHO FROM TON_KHO WHERE KHOID = '1' AND VTPTID = ?"),
               QStringLiteral("UPDATE TON_KHO SET VI_TRI_KHO = ? WHERE KHOID = '1' AND VTPTID = ?"),
               QStringLiteral("Kệ B2"), QStringLiteral("Kệ B2"), QStringLiteral("Kệ C3")};
        // Takes the variant out of cotKhongHien, where the part is already covered with DANH_DAU
        // as its hidden column.
        m.ghiAn.clear();
        ds.append({"hang hoa vi tri kho", m});
    }
    {
        MauBanGhi m;
        m.tao = [] {
            chay(QStringLiteral("INSERT INTO NHOM_QUYEN (MO_TA, COQUYEN) VALUES ('Nhóm sửa', '{}')"));
            // The server assigns the id, so it is read back as the highest one. That holds as long
            // as ids grow and no other insert comes between the two statements.
            return giaTri(QStringLiteral("SELECT MAX(NHOMQUYENID) FROM NHOM_QUYEN")).toString();
        };
        // The form is created empty and loads its group through a separate call, so both steps
        // belong to opening it. Without the second, there would be no stored record to compare
        // with at the save.
        m.mo = [](const QString &k) {
            auto *f = new FormQuyen(nullptr);
            f->layThongTinQuyen(k.toInt());
            return f;
        };
        m.nut = QStringLiteral("pushButtonCapNhat");
        m.tuChoi = DQModel::CHU_BAN_GHI_KHAC_SUA;
        // The permission is one entry of the JSON in COQUYEN, stored as true or as 1; the SELECT
        // maps both to 'có' and anything else to 'không'. There is no statement for another user,
        // which is fine for a field a: the tests write to b from the second connection.
        m.a = {QStringLiteral("checkBoxXemFromNhavien"),
               QStringLiteral("SELECT IF(JSON_VALUE(COQUYEN, '$.xemFormNV') IN ('true', '1'), 'có', 'không') "
                              "FROM NHOM_QUYEN WHERE NHOMQUYENID = ?"),
               QString(), true, QStringLiteral("có"), QVariant()};
        m.b = cot(QStringLiteral("lineEditTen"), QStringLiteral("NHOM_QUYEN"), QStringLiteral("NHOMQUYENID"),
                  QStringLiteral("MO_TA"), QStringLiteral("Nhóm đã sửa"), QStringLiteral("Nhóm đã sửa"),
                  QStringLiteral("Nhóm của người khác"));
        ds.append({"nhom quyen", m});
    }
    // The employee dialogs each edit their own few columns of one NHAN_VIEN row. khacCot therefore
    // checks two users of the same dialog, and the hidden full name stands for a change made from
    // elsewhere.
    ds.append({"nhan vien cmnd",
               mauNhanVien(moNhanVien<DialogCMND>(),
                           cotNv("lineEditSoCMND", "SO_CMND", QStringLiteral("079100000002"), QStringLiteral("079100000002"),
                                 QStringLiteral("079100000003")),
                           cotNv("lineEditNoiCap", "NOI_CAP", QStringLiteral("Huế"), QStringLiteral("Huế"),
                                 QStringLiteral("Đà Nẵng")))});
    ds.append({"nhan vien hoc van",
               mauNhanVien(moNhanVien<DialogHocVan>(),
                           cotNv("lineEditNganh", "NGANH", QStringLiteral("Điện"), QStringLiteral("Điện"),
                                 QStringLiteral("Sơn")),
                           cotNv("lineEditKinhNghiem", "KINH_NGHIEM", QStringLiteral("Ba năm"), QStringLiteral("Ba năm"),
                                 QStringLiteral("Năm năm")))});
    ds.append({"nhan vien the ngan hang",
               mauNhanVien(moNhanVien<DialogTheNganHang>(),
                           cotNv("lineEditSoTk", "SO_TAI_KHOAN_NGAN_HANG", QStringLiteral("0202"), QStringLiteral("0202"),
                                 QStringLiteral("0303")),
                           cotNv("lineEditTenNganHang", "TEN_NGAN_HANG", QStringLiteral("Ngân hàng B"),
                                 QStringLiteral("Ngân hàng B"), QStringLiteral("Ngân hàng C")))});
    ds.append({"nhan vien quy dinh luong",
               mauNhanVien(moNhanVien<DialogQuyDinhLuong>(),
                           cotNv("spinBoxLuongCoBan", "LUONG_CO_BAN", 9500000, QStringLiteral("9500000"), 9800000),
                           cotNv("spinBoxPhuCapXang", "PHU_CAP_XANG", 600000, QStringLiteral("600000"), 700000))});
    // The combo boxes are set by caption but the columns hold ids: "Dịch vụ" is stored as 92, and
    // the other user writes 93 directly. The captions must match the rows inserted by
    // initTestCase, or dat would select nothing.
    ds.append({"nhan vien chuc vu phong ban",
               mauNhanVien(moNhanVien<DialogChucVuPhongBan>(),
                           cotNv("comboBoxChucVu", "CHUCVUID", QStringLiteral("Trưởng nhóm"), QStringLiteral("92"), 93),
                           cotNv("comboBoxPhongBan", "PHONGBANID", QStringLiteral("Dịch vụ"), QStringLiteral("92"), 93))});
    ds.append({"nhan vien so bhxh",
               mauNhanVien(moNhanVien<DialogCapSoBHXH>(),
                           cotNv("lineEditSoBHXH", "SO_BHXH", QStringLiteral("BH-02"), QStringLiteral("BH-02"),
                                 QStringLiteral("BH-03")),
                           cotNv("lineEdit_NoiDangKy", "NOI_DANG_KY_BH", QStringLiteral("Bệnh viện B"),
                                 QStringLiteral("Bệnh viện B"), QStringLiteral("Bệnh viện C")))});
    return ds;
}

} // namespace

// Lets Qt carry the struct through addColumn and QFETCH. The macro specialises a Qt template and
// so has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(MauBanGhi)

class tst_suabanghi : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase first and then the slots in the order they are declared, calling a
    // function named with _data before its test to fill the table of rows.
    void initTestCase();
    void khacCot_data();
    void khacCot();
    void motCot_data();
    void motCot();
    void cotKhongHien_data();
    void cotKhongHien();
    void modelXeQuaDanhMuc();
    void hangHoaQuaHoSo();
    void hoanTacGiuBanDaDoc();
    void danhSachBaoVe();
    void rongHoacNull_data();
    void rongHoacNull();
    void tepVaPhieuRong_data();
    void tepVaPhieuRong();
    void hangHoaKhongViTri_data();
    void hangHoaKhongViTri();

private:
    // The second user's save is refused with its message; the dialog stays open with what
    // he typed.
    static void kiemTuChoi(const DialogResponder &r, QDialog *d, const MauBanGhi &m);
    // Reopened, the dialog stores the second user's field.
    static void moLaiLuuDuoc(const MauBanGhi &m, const QString &khoa);
};

// Prepares what the cases share: the second connection and the parent rows their inserts refer to.
// If a check fails here, Qt Test skips the tests, since none of them would have a sound starting
// point.
void tst_suabanghi::initTestCase()
{
    QVERIFY(Common::napThamSo());
    QString loi;
    // The returned connection object is not kept. It stays registered under its name, and
    // nguoiKhac() fetches it from there later.
    QVERIFY2(CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("nguoi-khac"), &loi).isOpen(), qPrintable(loi));
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_XE (LOAIXEID, TEN) VALUES (1, 'Xe tải nặng')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO DVT (DVTID, TEN) VALUES ('DVT000002', 'Cái')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_NHOM_DANH_MUC (NHOMDMPTID, TEN_NHOM_DM, SU_DUNG, IS_VTDS, IS_VTPT) "
                                "VALUES ('G-SUA', 'Nhóm sửa', TRUE, FALSE, TRUE)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN) VALUES ('KH900001', 'Khách tiếp xúc')")));
    // Three departments, and below three positions, give each part of a conflict its own value: 91
    // is the start, 92 what the dialog's user chooses and 93 what the other user stores.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (91, 'Kinh doanh'), "
                                "(92, 'Dịch vụ'), (93, 'Kho')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (91, 'Nhân viên'), "
                                "(92, 'Trưởng nhóm'), (93, 'Quản lý')")));
}

// Refusal means more than a message: the dialog must still be open, must not have ended as
// accepted and must show the typed value, so the user loses no work. What the database holds
// afterwards is checked by the caller, because it differs from test to test.
void tst_suabanghi::kiemTuChoi(const DialogResponder &r, QDialog *d, const MauBanGhi &m)
{
    QVERIFY2(daTuChoi(r, m.tuChoi), qPrintable(r.last().text));
    QVERIFY(d->isVisible());
    QVERIFY(d->result() != QDialog::Accepted);
    QCOMPARE(chuO(d, m.b.ten), QVariant(m.b.nhap).toString());
}

// Shows that the refusal is not a dead end. A new dialog reads the row with the other user's
// change in it, so the same typed value is now accepted. The responder is a new one, which keeps
// the refusal of the earlier dialog out of this check.
void tst_suabanghi::moLaiLuuDuoc(const MauBanGhi &m, const QString &khoa)
{
    DialogResponder r;
    std::unique_ptr<QDialog> c(m.mo(khoa));
    c->show();
    QVERIFY(dat(c.get(), m.b.ten, m.b.nhap));
    QVERIFY(luu(c.get(), m.nut));
    QVERIFY2(!daTuChoi(r, m.tuChoi), qPrintable(r.last().text));
    // Reads the database too, as a missing refusal message alone would not prove that something
    // was written.
    QCOMPARE(docChu(m.b.doc, khoa), m.b.luu);
}

void tst_suabanghi::khacCot_data()
{
    QTest::addColumn<MauBanGhi>("mau");
    // A case without a field a has nothing for the first user to change and is left out.
    for (const auto &p : cacMau())
        if (!p.second.a.ten.isEmpty())
            QTest::newRow(p.first.constData()) << p.second;
}

// Both opened on one row; the first stores one field, the second another: the second save
// is refused, the first user's change stays, and the second user can save once he reopens.
void tst_suabanghi::khacCot()
{
    QFETCH(MauBanGhi, mau);
    DialogResponder r;
    const QString khoa = mau.tao();
    // The value before anyone saves, needed later to show that the refused save wrote nothing.
    const QString bCu = docChu(mau.b.doc, khoa);
    // The second user's dialog must be opened before the first one saves. Opened afterwards, it
    // would read the new row and there would be no conflict to detect.
    std::unique_ptr<QDialog> b(mau.mo(khoa));
    b->show();
    {
        // The block destroys the first dialog before the second one saves, so the conflict has to
        // be found through the database and not through an open window.
        std::unique_ptr<QDialog> a(mau.mo(khoa));
        a->show();
        QVERIFY(dat(a.get(), mau.a.ten, mau.a.nhap));
        QVERIFY(luu(a.get(), mau.nut));
        QVERIFY2(!daTuChoi(r, mau.tuChoi), qPrintable(r.last().text));
        QCOMPARE(docChu(mau.a.doc, khoa), mau.a.luu);
    }
    QVERIFY(dat(b.get(), mau.b.ten, mau.b.nhap));
    // Drops whatever the first user's save reported, so that the refusal found next belongs to the
    // second save.
    r.seen.clear();
    QVERIFY(luu(b.get(), mau.nut));
    kiemTuChoi(r, b.get(), mau);
    // With the vehicle model: the row starts at 905000000 and 870000000, the first user stores
    // 915000000, and the second user's 880000000 is refused. The selling price must still be
    // 915000000 and the purchase price 870000000.
    QCOMPARE(docChu(mau.a.doc, khoa), mau.a.luu);
    QCOMPARE(docChu(mau.b.doc, khoa), bCu);

    moLaiLuuDuoc(mau, khoa);
    // After reopening, the second field is stored and the first user's value is still there; in
    // the same example the row ends as 915000000 and 880000000.
    QCOMPARE(docChu(mau.a.doc, khoa), mau.a.luu);
}

void tst_suabanghi::motCot_data()
{
    // No case is filtered out, because this test uses field b alone and each case has one.
    QTest::addColumn<MauBanGhi>("mau");
    for (const auto &p : cacMau())
        QTest::newRow(p.first.constData()) << p.second;
}

// Another user stores the same field between open and save: the save is refused and his
// value stays; reopened, the dialog stores.
void tst_suabanghi::motCot()
{
    QFETCH(MauBanGhi, mau);
    DialogResponder r;
    const QString khoa = mau.tao();
    std::unique_ptr<QDialog> b(mau.mo(khoa));
    b->show();
    // Has to come after the dialog has read the row and before it saves; this gap is where the
    // conflict arises.
    chayNguoiKhac(mau.b.ghi, {mau.b.khac, khoa});
    QVERIFY(dat(b.get(), mau.b.ten, mau.b.nhap));
    QVERIFY(luu(b.get(), mau.nut));
    kiemTuChoi(r, b.get(), mau);
    // For the vehicle model the price starts at 870000000, the other user stores 860000000 and the
    // dialog asks for 880000000. The column must still hold 860000000.
    QCOMPARE(docChu(mau.b.doc, khoa), mau.b.khac.toString());
    // A second try of the same dialog is refused again.
    r.seen.clear();
    // The refusal must not make the dialog adopt the new row as its base. If it did, a second
    // click would overwrite the other user's value without the user ever having seen it.
    QVERIFY(luu(b.get(), mau.nut));
    kiemTuChoi(r, b.get(), mau);

    moLaiLuuDuoc(mau, khoa);
}

void tst_suabanghi::cotKhongHien_data()
{
    QTest::addColumn<MauBanGhi>("mau");
    for (const auto &p : cacMau())
        if (!p.second.ghiAn.isEmpty())
            QTest::newRow(p.first.constData()) << p.second;
}

// A column the dialog does not show, changed by another user while it is open: the save is
// refused where the dialog writes that column, and stores where it does not; either way the
// other user's value stays.
void tst_suabanghi::cotKhongHien()
{
    QFETCH(MauBanGhi, mau);
    DialogResponder r;
    const QString khoa = mau.tao();
    const QString bCu = docChu(mau.b.doc, khoa);
    std::unique_ptr<QDialog> b(mau.mo(khoa));
    b->show();
    chayNguoiKhac(mau.ghiAn, {mau.giaTriAn, khoa});
    QVERIFY(dat(b.get(), mau.b.ten, mau.b.nhap));
    QVERIFY(luu(b.get(), mau.nut));
    // The two outcomes protect the same thing. A dialog that writes the hidden column would put
    // the old value back and must stop; one that leaves it alone has no reason to refuse and must
    // store its own field.
    if (mau.anTuChoi) {
        kiemTuChoi(r, b.get(), mau);
        QCOMPARE(docChu(mau.b.doc, khoa), bCu);
    } else {
        QVERIFY2(!daTuChoi(r, mau.tuChoi), qPrintable(r.last().text));
        QCOMPARE(docChu(mau.b.doc, khoa), mau.b.luu);
    }
    // Common to both outcomes. For the service parameters, the other user's TRUC_LE of 350000
    // stands beside the dialog's DON_GIA_QEL of 210000.
    QCOMPARE(docChu(mau.docAn, khoa), mau.giaTriAn.toString());
}

// The catalogue's double-click opens the editor: user A raises the selling price there while
// user B has the same model open and then changes only the purchase price.
void tst_suabanghi::modelXeQuaDanhMuc()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID, GIA_BAN, GIA_NHAP, IS_SU_DUNG) "
                                "VALUES ('QH-9000', 1, 905000000, 870000000, TRUE)")));
    KD_ModelXe w;
    w.show();
    auto *v = tim<QTableView>(&w, QStringLiteral("tableView"));
    const auto moQuaLuoi = [v](DialogResponder &r, const char *o, double gia) {
        // What to do with the editor is handed over before the double click that opens it. The
        // spin box to change is passed by name, so the same helper serves user A's selling price
        // and later user B's purchase price.
        r.then([o, gia](QWidget *d) {
            tim<QDoubleSpinBox>(d, QString::fromLatin1(o))->setValue(gia);
            QTest::mouseClick(tim<QPushButton>(d, QStringLiteral("pushButtonCreateUpdate")), Qt::LeftButton);
        });
        // Looks for the key in the first column rather than relying on a row number, since the
        // catalogue also lists models left by other tests. No match gives an invalid index, which
        // the next check reports.
        const QModelIndex o0 = v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("QH-9000"),
                                                 1, Qt::MatchExactly)
                                   .value(0);
        QVERIFY(o0.isValid());
        const QPoint p = v->visualRect(o0).center();
        // A single click comes first and then the double click, as with a real mouse, so the row
        // is current when the editor opens. The position is in viewport coordinates, which is what
        // visualRect returns.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
    };
    DialogResponder r;
    // User B's editor is opened directly and before A's change, so it holds 905000000 as selling
    // price. The test drives it by hand, so the responder is told about it before it is shown.
    KD_CreateUpdateModelXe b(QStringLiteral("QH-9000"), &w);
    r.boQua(&b);
    b.show();
    moQuaLuoi(r, "giaBandoubleSpinBox_2", 915000000.0);
    QCOMPARE(giaTri(QStringLiteral("SELECT GIA_BAN FROM MODEL_XE WHERE MODELXEID = 'QH-9000'")).toLongLong(),
             915000000LL);

    // B touches the purchase price alone, yet the editor still carries the old selling price.
    // Saving it would turn A's 915000000 back into 905000000.
    tim<QDoubleSpinBox>(&b, QStringLiteral("giaNhapdoubleSpinBox"))->setValue(880000000.0);
    r.seen.clear();
    QTest::mouseClick(tim<QPushButton>(&b, QStringLiteral("pushButtonCreateUpdate")), Qt::LeftButton);
    QVERIFY(r.waitFor(1));
    QVERIFY2(r.last().text.contains(DQModel::CHU_BAN_GHI_KHAC_SUA), qPrintable(r.last().text));
    QVERIFY(b.isVisible());
    QCOMPARE(tim<QDoubleSpinBox>(&b, QStringLiteral("giaNhapdoubleSpinBox"))->value(), 880000000.0);
    // One comparison for both halves: A's selling price survived and B's purchase price was not
    // stored, not even partly.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(GIA_BAN, '/', GIA_NHAP) FROM MODEL_XE WHERE MODELXEID = 'QH-9000'"))
                 .toString(),
             QStringLiteral("915000000/870000000"));

    // Reopened through the catalogue, B's purchase price is stored beside A's selling price.
    b.close();
    // The catalogue opens a new editor that reads A's price, so this save has nothing to undo and
    // goes through.
    moQuaLuoi(r, "giaNhapdoubleSpinBox", 880000000.0);
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(GIA_BAN, '/', GIA_NHAP) FROM MODEL_XE WHERE MODELXEID = 'QH-9000'"))
                 .toString(),
             QStringLiteral("915000000/880000000"));
}

// The parts browser's double-click opens the editor: a note changed there while another
// user has raised the selling price is refused, and both were told nothing was stored.
void tst_suabanghi::hangHoaQuaHoSo()
{
    const QString ma = taoHang();
    // The search below is by name, which contains the new key and so leads to a single row.
    const QString ten = giaTri(QStringLiteral("SELECT TEN_VTPT FROM DC_DANH_MUC_VTPT WHERE VTPTID = ?"), {ma}).toString();
    DV_HoSoVtpt w;
    w.show();
    QVERIFY(datText(&w, QStringLiteral("lineEdit"), ten));
    QVERIFY(bam(&w, QStringLiteral("pushButton")));
    auto *tv = tim<QTableView>(&w, QStringLiteral("tableViewHoSo"));
    // Retries for a while instead of checking once, as the result may arrive after the click has
    // returned. Clicking a row before it exists would open nothing.
    QTRY_COMPARE(tv->model()->rowCount(), 1);
    DialogResponder r;
    QStringList chu;
    // Runs while the editor is open, which places the other user's update between its reading of
    // the part and its save. The editor must be closed by reject at the end, because the refused
    // save leaves it open.
    r.then([&](QWidget *d) {
        chayNguoiKhac(QStringLiteral("UPDATE DC_DANH_MUC_VTPT SET DON_GIA_BAN = 345000 WHERE VTPTID = ?"), {ma});
        datText(d, QStringLiteral("lineEditGhiCHu"), QStringLiteral("ghi chú của B"));
        QTest::mouseClick(tim<QPushButton>(d, QStringLiteral("pushButton")), Qt::LeftButton);
        // Read after the save attempt and before closing, so it shows that the refusal left the
        // typed note in the field.
        chu << tim<QLineEdit>(d, QStringLiteral("lineEditGhiCHu"))->text();
        qobject_cast<QDialog *>(d)->reject();
    });
    const QPoint p = tv->visualRect(tv->model()->index(0, 1)).center();
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(tv->viewport(), Qt::LeftButton, {}, p);
    // Also proves that the editor was opened and handled exactly once; had the double click
    // missed, the list would be empty.
    QCOMPARE(chu, QStringList{QStringLiteral("ghi chú của B")});
    QVERIFY2(daTuChoi(r, DQModel::CHU_BAN_GHI_KHAC_SUA), qPrintable(r.last().text));
    // A refusal followed by the usual success message would mislead the user, so that message must
    // be absent.
    QVERIFY(!daTuChoi(r, QStringLiteral("Đã update")));
    // The other user's price is in and the note is still the old one, so the save wrote no part of
    // the record.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(DON_GIA_BAN, '/', GHI_CHU) FROM DC_DANH_MUC_VTPT WHERE VTPTID = ?"),
                    {ma})
                 .toString(),
             QStringLiteral("345000/ghi chú cũ"));
}

// A save rolled back after its checked update leaves the record as read before it: the next
// save is neither refused for the values that were never stored nor blind to someone else's.
void tst_suabanghi::hoanTacGiuBanDaDoc()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID, GIA_BAN, GIA_NHAP) "
                                "VALUES ('QH-9100', 1, 100, 200)")));
    // The object remembers the row as loaded, 100 and 200, and update compares the stored row with
    // that memory.
    ModelXe m;
    QVERIFY(m.load(DQWhere(QStringLiteral("MODELXEID"), QStringLiteral("="), QStringLiteral("QH-9100"))));
    {
        // The transaction ends with the block and is never committed, so the update to 150
        // succeeds and is then undone. The check after the block confirms that the column is back
        // at 100.
        GiaoDich gd;
        QVERIFY(gd.moDau());
        m.GIA_BAN = qlonglong(150);
        QVERIFY2(m.update(QStringLiteral("QH-9100")), qPrintable(m.thongBaoLoi));
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT GIA_BAN FROM MODEL_XE WHERE MODELXEID = 'QH-9100'")).toInt(), 100);
    m.GIA_BAN = qlonglong(160);
    // Works only if the object's memory went back to 100 along with the database. If it still
    // remembered 150, it would take its own undone change for someone else's and refuse.
    QVERIFY2(m.update(QStringLiteral("QH-9100")), qPrintable(m.thongBaoLoi));
    QCOMPARE(giaTri(QStringLiteral("SELECT GIA_BAN FROM MODEL_XE WHERE MODELXEID = 'QH-9100'")).toInt(), 160);

    // Changes a column the object does not mean to edit. The object still remembers 200 there, so
    // its next update must fail although GIA_BAN itself is untouched by anyone else.
    chayNguoiKhac(QStringLiteral("UPDATE MODEL_XE SET GIA_NHAP = 250 WHERE MODELXEID = ?"), {QStringLiteral("QH-9100")});
    m.GIA_BAN = qlonglong(170);
    QVERIFY(!m.update(QStringLiteral("QH-9100")));
    // Separates a conflict from an ordinary SQL error, which would also make update return false.
    QVERIFY(m.biNguoiKhacSua());
    QCOMPARE(m.thongBaoLoi, DQModel::CHU_BAN_GHI_KHAC_SUA);
    // 160 comes from the last successful update and 250 from the other user; the refused 170 has
    // left no trace.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(GIA_BAN, '/', GIA_NHAP) FROM MODEL_XE WHERE MODELXEID = 'QH-9100'"))
                 .toString(),
             QStringLiteral("160/250"));
}

// The places of docs/guards.md are those the search it names finds, no more, no fewer.
void tst_suabanghi::danhSachBaoVe()
{
    // QELVO_NGUON is the source root set by the build, so the test reads the sources themselves
    // and not something copied next to the binary.
    const QString goc = QString::fromUtf8(QELVO_NGUON);
    QFile doc(goc + QStringLiteral("/docs/guards.md"));
    QVERIFY(doc.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, int> ghi;
    // Matches a table line such as "| `src/a.cpp` | 3 |" and takes the path and the number from
    // it. Headings, separators and running text don't match and are passed over.
    static const QRegularExpression dong(QStringLiteral("^\\| `([^`]+)` \\| (\\d+) \\|"));
    for (const QString &l : QString::fromUtf8(doc.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = dong.match(l);
        if (m.hasMatch())
            ghi.insert(m.captured(1), m.captured(2).toInt());
    }
    // Stops if the table has changed its layout so far that no line is recognised, which gives a
    // clearer failure than the comparison at the end.
    QVERIFY(!ghi.isEmpty());
    // Adding, removing or moving a line that matches this pattern makes the test fail until the
    // table in the document is updated. The pattern is a plain text search, so comments count as
    // well.
    static const QRegularExpression mau(
        QStringLiteral("<=>|người khác sửa|dongSuaConDo\\(|IFNULL\\(|bool kiemPhienBan"));
    // Inside this function the name hides the helper template tim that the other tests use to find
    // widgets.
    QMap<QString, int> tim;
    for (const QString &thuMuc : {QStringLiteral("src"), QStringLiteral("forms")}) {
        QDirIterator it(goc + QLatin1Char('/') + thuMuc, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
            int n = 0;
            // Counts matching lines, not matches: a line with IFNULL( twice adds one. The numbers
            // in the document have to be counted the same way.
            for (const QString &l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
                n += l.contains(mau) ? 1 : 0;
            // Files without a match stay out of the map, since the document has no line for them.
            // The path is cut after the root and its slash, which leaves the relative form written
            // there.
            if (n > 0)
                tim.insert(f.fileName().mid(goc.size() + 1), n);
        }
    }
    // Comparing the maps covers both directions: a file missing on either side fails, and so does
    // a different count.
    QCOMPARE(tim, ghi);
}

void tst_suabanghi::rongHoacNull_data()
{
    QTest::addColumn<MauBanGhi>("mau");
    QTest::addColumn<bool>("chuRong");
    // Doubles each case, once with NULLs and once with empty texts, because a comparison in SQL
    // can treat the two differently: NULL = NULL is not true, while '' = '' is.
    for (const auto &p : cacMau()) {
        QTest::newRow((p.first + ", null").constData()) << p.second << false;
        QTest::newRow((p.first + ", chu rong").constData()) << p.second << true;
    }
}

// A row whose every nullable column is NULL, or whose every text is empty, with nobody else
// writing: the dialog stores the field typed, and again at its second save.
void tst_suabanghi::rongHoacNull()
{
    QFETCH(MauBanGhi, mau);
    QFETCH(bool, chuRong);
    const QString khoa = mau.tao();
    // Collects the statements that name the rows to blank. A field without an UPDATE is left out,
    // which also drops an unset field a, whose empty SELECT lamRong could not split.
    QStringList doc = mau.docThem;
    for (const O *o : {&mau.a, &mau.b})
        if (!o->ghi.isEmpty())
            doc << o->doc;
    QSet<QString> daLam;
    // The parameters' one row comes back for the tests after this one.
    const bool thamSo = std::any_of(doc.cbegin(), doc.cend(), [](const QString &sql) { return sql.contains(QLatin1String(" THAM_SO ")); });
    // The copy has to be taken before anything is blanked. Being temporary it belongs to this
    // connection, so the restore must run over the same one.
    if (thamSo)
        QVERIFY(chay(QStringLiteral("CREATE TEMPORARY TABLE THAM_SO_GOC AS SELECT * FROM THAM_SO")));
    // A failing QVERIFY leaves the function early, so the restore sits in a scope guard and runs
    // on that path too. Otherwise the later tests would work with blanked parameters.
    const auto traLai = qScopeGuard([thamSo] {
        if (!thamSo)
            return;
        chay(QStringLiteral("DELETE FROM THAM_SO"));
        chay(QStringLiteral("INSERT INTO THAM_SO SELECT * FROM THAM_SO_GOC"));
        // Dropped so that the next data row can create it again under the same name on this
        // connection.
        chay(QStringLiteral("DROP TEMPORARY TABLE THAM_SO_GOC"));
        Common::napThamSo();
    });
    for (const QString &sql : qAsConst(doc)) {
        // Takes the word after " FROM ", so "SELECT 1 FROM TON_KHO WHERE …" gives TON_KHO. Fields
        // a and b often share a table, and this keeps it from being blanked twice.
        const QString bang = sql.section(QStringLiteral(" FROM "), 1).section(QLatin1Char(' '), 0, 0);
        if (daLam.contains(bang))
            continue;
        daLam.insert(bang);
        lamRong(sql, khoa, chuRong);
    }
    DialogResponder r;
    // Opened after the blanking, so the NULLs or empty texts are what the dialog has read. A
    // refusal can then come only from how it compares them, as nobody else writes.
    std::unique_ptr<QDialog> d(mau.mo(khoa));
    d->show();
    // The first field typed first: a dialog that needs it (the supplier's name) asks for nothing else.
    for (const O *o : {&mau.a, &mau.b}) {
        if (o->ten.isEmpty())
            continue;
        r.seen.clear();
        QVERIFY(dat(d.get(), o->ten, o->nhap));
        QVERIFY(luu(d.get(), mau.nut));
        // Waits until the messages have been dealt with, so that a late refusal is not missed by
        // the check below.
        QVERIFY(r.choXuLyXong());
        QStringList hien;
        for (const DialogResponder::Seen &x : qAsConst(r.seen))
            hien << x.title + QStringLiteral(": ") + x.text;
        QVERIFY2(!daTuChoi(r, mau.tuChoi), qPrintable(hien.join(QStringLiteral(" / "))));
        // The failure text holds the value found, the value expected and the messages shown, since
        // a save may also have stopped for another reason, such as a required field.
        QVERIFY2(docChu(o->doc, khoa) == o->luu,
                 qPrintable(docChu(o->doc, khoa) + QStringLiteral(" ≠ ") + o->luu + QStringLiteral(" / ") + hien.join(QStringLiteral(" / "))));
        // A dialog the save closed is done.
        if (!d->isVisible())
            break;
    }
}

void tst_suabanghi::tepVaPhieuRong_data()
{
    // Chooses between the two halves of the test: the employee's file or the payment request.
    QTest::addColumn<bool>("deNghi");
    QTest::addColumn<bool>("chuRong");
    QTest::newRow("ho so nhan vien, null") << false << false;
    QTest::newRow("ho so nhan vien, chu rong") << false << true;
    QTest::newRow("de nghi thong thuong, null") << true << false;
    QTest::newRow("de nghi thong thuong, chu rong") << true << true;
}

// The guards the table above does not reach on rows of NULLs or of empty texts, nobody else
// writing: the employee's whole file (Ctrl+S), and a document's header version with its lines
// checked cell by cell (an ordinary request, a line's "Quy cách" typed into its grid).
void tst_suabanghi::tepVaPhieuRong()
{
    QFETCH(bool, deNghi);
    QFETCH(bool, chuRong);
    DialogResponder r;
    if (!deNghi) {
        const QString id = taoNhanVien();
        lamRong(QStringLiteral("SELECT 1 FROM NHAN_VIEN WHERE NHANVIENID = ?"), id, chuRong);
        // Two names, each typed into a newly opened dialog: the first save meets the blanked row,
        // the second the row as that first save left it.
        for (const QString &ten : {QStringLiteral("Trần Văn Ba"), QStringLiteral("Trần Văn Bốn")}) {
            DialogNhanVien d(id);
            d.show();
            QVERIFY(datText(&d, QStringLiteral("lineEditHoTen"), ten));
            r.seen.clear();
            QTest::keyClick(tim<QLineEdit>(&d, QStringLiteral("lineEditHoTen")), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(r.choXuLyXong());
            // Stricter than looking for the refusal text: no message at all may appear, whatever
            // it says.
            QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
            QCOMPARE(docChu(QStringLiteral("SELECT HO_VA_TEN FROM NHAN_VIEN WHERE NHANVIENID = ?"), id), ten);
        }
        return;
    }
    const QString id = QStringLiteral("dn-rong-%1").arg(soMoi());
    // Only the keys are given here; the remaining header columns keep the server's defaults until
    // they are blanked below.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHK_DN_THONG_THUONG (PHKDNTTID, SOPHIEUID) VALUES (?, ?)"),
                 {id, QStringLiteral("MSC.9%1").arg(soMoi(), 5, 10, QLatin1Char('0'))}));
    const QString ma = taoHang();
    QVERIFY(chay(QStringLiteral("INSERT INTO PHK_DN_THONG_THUONG_CHI_TIET (PHKDNTTID, VTPTID, SO_LUONG) VALUES (?, ?, 2)"),
                 {id, ma}));
    lamRong(QStringLiteral("SELECT 1 FROM PHK_DN_THONG_THUONG WHERE PHKDNTTID = ?"), id, chuRong);
    lamRong(QStringLiteral("SELECT 1 FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE PHKDNTTID = ?"), id, chuRong);
    // The condition names only the request, so the part and the quantity were open to blanking as
    // well. They are put back because the line needs them; the other columns of the line stay
    // blank.
    QVERIFY(chay(QStringLiteral("UPDATE PHK_DN_THONG_THUONG_CHI_TIET SET VTPTID = ?, SO_LUONG = 2 WHERE PHKDNTTID = ?"),
                 {ma, id}));
    DV_DeNghiTT d(id);
    d.show();
    auto *v = tim<QTableView>(&d, QStringLiteral("tableView"));
    QCOMPARE(v->model()->rowCount(), 1);
    // Both texts go through one open dialog, so the second save is checked against what the first
    // has just written. That covers the version of the header as well as the cells of the line.
    for (const QString &qc : {QStringLiteral("Chính hãng"), QStringLiteral("Hàng thay thế")}) {
        // The cell is named in the model's own terms and translated to the view, so the test does
        // not depend on how the view arranges its columns.
        QVERIFY(goVaoO(v, oTrenView(v, d.phieu()->modelChiTiet()->index(0, PKHDNThongThuong::cQuyCach)), qc));
        r.seen.clear();
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.choXuLyXong());
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
        QCOMPARE(docChu(QStringLiteral("SELECT QUY_CACH FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE PHKDNTTID = ?"), id), qc);
    }
}

void tst_suabanghi::hangHoaKhongViTri_data()
{
    // ton is the statement that creates the stock row, empty for none; viTri is the location the
    // dialog must show when first opened.
    QTest::addColumn<QString>("ton");
    QTest::addColumn<QString>("viTri");
    // The stock row a first receipt leaves, one of an import with an empty location cell, and
    // none at all in this warehouse (the part's opening makes one).
    QTest::newRow("vi tri null") << QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, '1', 3)")
                                 << QString();
    QTest::newRow("vi tri rong") << QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) "
                                                   "VALUES (?, '1', 3, '')")
                                 << QString();
    QTest::newRow("khong dong ton") << QString() << QString();
    QTest::newRow("co vi tri") << QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) "
                                                 "VALUES (?, '1', 3, 'Kệ D4')")
                               << QStringLiteral("Kệ D4");
}

// One user, through "Vật tư phụ tùng": the part found and double-clicked, its price changed and
// saved, then a location typed and saved, then opened again and saved: each save stores.
void tst_suabanghi::hangHoaKhongViTri()
{
    QFETCH(QString, ton);
    QFETCH(QString, viTri);
    const QString ma = QStringLiteral("BANG-KEO-%1").arg(soMoi());
    // Name and price are the only values given besides the key, so the rest of the row holds the
    // server's defaults, as with a part entered in a hurry.
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, DON_GIA_BAN) VALUES (?, ?, 28000)"),
                 {ma, QStringLiteral("Băng keo %1").arg(ma)}));
    if (!ton.isEmpty())
        QVERIFY(chay(ton, {ma}));
    DV_HoSoVtpt w;
    w.show();
    QVERIFY(datText(&w, QStringLiteral("lineEdit"), ma));
    QVERIFY(bam(&w, QStringLiteral("pushButton")));
    auto *tv = tim<QTableView>(&w, QStringLiteral("tableViewHoSo"));
    QTRY_COMPARE(tv->model()->rowCount(), 1);
    // The location the dialog showed, or why the save did not store.
    const auto moVaLuu = [&](const QString &o, const QVariant &v) {
        // A responder for each opening, so a success message from an earlier save cannot count for
        // this one.
        DialogResponder r;
        QStringList chu;
        r.then([&](QWidget *d) {
            // Read before anything is typed, so the value returned is what the dialog loaded and
            // not what this call enters.
            chu << tim<QLineEdit>(d, QStringLiteral("lineEditViTriKho"))->text();
            dat(d, o, v);
            QTest::mouseClick(tim<QPushButton>(d, QStringLiteral("pushButton")), Qt::LeftButton);
            qobject_cast<QDialog *>(d)->reject();
        });
        const QPoint p = tv->visualRect(tv->model()->index(0, 1)).center();
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(tv->viewport(), Qt::LeftButton, {}, p);
        if (!r.choXuLyXong())
            return QStringLiteral("<không xong>");
        // Success needs both the confirmation and a handler that ran once. The texts in angle
        // brackets cannot equal a location, so the comparison in the caller fails and prints the
        // reason.
        if (!daTuChoi(r, QStringLiteral("Đã update")) || chu.size() != 1)
            return QStringLiteral("<không lưu: %1>").arg(r.last().text);
        return chu.first();
    };
    // The first opening shows the location from the data row, empty in three of the cases, and
    // must still store the price of 29500.
    QCOMPARE(moVaLuu(QStringLiteral("spinBoxGiaBan"), 29500.0), viTri);
    QCOMPARE(giaTri(QStringLiteral("SELECT DON_GIA_BAN FROM DC_DANH_MUC_VTPT WHERE VTPTID = ?"), {ma}).toLongLong(), 29500LL);
    // Returns the old location again, because the price save before it must not have altered it.
    // "Kệ E5" is typed after that reading and shows up at the next opening.
    QCOMPARE(moVaLuu(QStringLiteral("lineEditViTriKho"), QStringLiteral("Kệ E5")), viTri);
    QCOMPARE(moVaLuu(QStringLiteral("spinBoxGiaBan"), 30000.0), QStringLiteral("Kệ E5"));
    // Both later saves are visible together: price 30000 and location "Kệ E5". The quantity is
    // still 3 where a stock row was inserted, and 0 where opening the part created it, so editing
    // has not moved stock.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(d.DON_GIA_BAN, '|', t.VI_TRI_KHO, '|', t.SL_TON_HT) FROM DC_DANH_MUC_VTPT d "
                                   "JOIN TON_KHO t ON t.VTPTID = d.VTPTID AND t.KHOID = '1' WHERE d.VTPTID = ?"),
                    {ma})
                 .toString(),
             QStringLiteral("30000|Kệ E5|%1").arg(ton.isEmpty() ? 0 : 3));
}

// The moc output is included below because the class with Q_OBJECT is declared in this source and
// not in a header.
QELVO_TEST_MAIN(tst_suabanghi)
#include "tst_suabanghi.moc"
