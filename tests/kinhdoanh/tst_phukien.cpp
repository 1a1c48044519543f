/*
 * Drives the accessory, supplier and broker forms through their own widgets and compares the
 * outcome with the tables, read back by plain SQL. A typical slot empties its table, seeds rows,
 * opens a form, acts on it and then checks both the grid and the stored rows. Reactions to a
 * dialog are queued on a DialogResponder before the click that opens it, and its running list of
 * seen dialogs shows which messages appeared. All slots work on the same database, so the seeded
 * codes and the deletes at the start keep one slot's rows out of the next slot's counts.
 */
#include "testsupport.h"

#include "common.h"
#include "hoahongchomoigioi.h"
#include "nhacungcap.h"
#include "dialognhacc.h"
#include "kd_capnhatupdatemoigioi.h"
#include "kd_createupdatephukienoption.h"
#include "kd_moigioi.h"
#include "kd_nhacungcap.h"
#include "kd_phukienoption.h"
#include "phukienoption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QTextEdit>
#include <QPushButton>

using namespace TestSupport;

namespace {

// The widget must contain a QDialogButtonBox with an Ok button, because both lookups are used
// without a check. click() does nothing on a disabled button, so callers see a refused OK only
// through its missing effects.
void bamOk(QWidget *d)
{
    d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// The rows of a statement, columns joined by "|".
QStringList dong(const QString &sql)
{
    // The QSqlQuery constructor runs the statement at once on the default connection. A statement
    // that fails gives no rows, so an SQL error shows up as an empty list in the caller's
    // comparison. NULL and an empty string both become an empty field; a statement that must tell
    // them apart needs COALESCE, as in cotNcc.
    QStringList ds;
    QSqlQuery q(sql);
    while (q.next()) {
        QStringList c;
        for (int i = 0; i < q.record().count(); ++i)
            c << q.value(i).toString();
        ds << c.join(QLatin1Char('|'));
    }
    return ds;
}

// The displayed rows of a grid, columns joined by "|".
QStringList luoi(const QTableView *view)
{
    // Reads the model's display role rather than the painted cells, so formatted text such as
    // "1,200,000" is compared as the user would see it, while columns hidden in the view are still
    // part of each row.
    QStringList ds;
    const QAbstractItemModel *m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList c;
        for (int i = 0; i < m->columnCount(); ++i)
            c << m->index(r, i).data().toString();
        ds << c.join(QLatin1Char('|'));
    }
    return ds;
}

// Fills the supplier inputs that the entry panel and the detail dialog share.
void dienNhaCungCap(QWidget *w, const QString &ten, const QString &diaChi, const QString &mst)
{
    // Only the name, the address and lineEditMST vary between callers. The remaining values are
    // constants that nhaCungCapTuBangNhap repeats literally in its expected row, so a change here
    // must be made there too.
    datText(w, QStringLiteral("lineEditTenDonVienDonVi"), ten);
    tim<QPlainTextEdit>(w, QStringLiteral("plainTextEditDc"))->setPlainText(diaChi);
    datText(w, QStringLiteral("lineEditMST"), mst);
    datText(w, QStringLiteral("lineEditSoDienThoai"), QStringLiteral("02743812345"));
    datText(w, QStringLiteral("lineEditFax"), QStringLiteral("02743812346"));
    datText(w, QStringLiteral("lineEditEmail"), QStringLiteral("kinhdoanh@example.vn"));
    datText(w, QStringLiteral("lineEditWeb_2"), QStringLiteral("example.vn"));
    datText(w, QStringLiteral("lineEditSTK"), QStringLiteral("0071000123456"));
    datText(w, QStringLiteral("lineEditTenNH"), QStringLiteral("Vietcombank"));
    datText(w, QStringLiteral("lineEditTen"), QStringLiteral("Trần Thị Lan"));
    datText(w, QStringLiteral("lineEditDienThoaiNLH"), QStringLiteral("0903123456"));
}

// The column order is the order of the expected row in nhaCungCapTuBangNhap. MAU_SO and DIEN_THOAI
// print "-" when they are NULL, which separates a column that was left alone from one written as
// an empty string.
const QString cotNcc = QStringLiteral(
    "SELECT NCCID, MST, TEN_KH, TEN_DN, DIA_CHI, SO_DIEN_THOAI, TEN_NLH, DIEN_THOAI_NLH, FAX, "
    "SO_TAI_KHOAN_NGAN_HANG, TEN_NGAN_HANG, EMAIL, WEB, COALESCE(MAU_SO, '-'), COALESCE(DIEN_THOAI, '-') "
    "FROM NHA_CUNG_CAP ORDER BY NCCID");

} // namespace

// Qt Test runs the private slots in the order they are declared and calls the _data slot to supply
// rows for its namesake. There are no fields and no init or cleanup slots, so a new test has to
// prepare its tables itself.
class tst_phukien : public QObject
{
    Q_OBJECT

private slots:
    void banGhiGhiVaDoc();
    void timNhaCungCapTheoChu_data();
    void timNhaCungCapTheoChu();
    void phuKienQuaTrinhSua();
    void phuKienKhongDvtVaXoa();
    void giaBanMuoiBaChuSo();
    void nhaCungCapDocNhomKhach();
    void nhaCungCapTuBangNhap();
    void nhaCungCapTuChiTiet();
    void nhaCungCapTimSuaLuuXoa();
    void nhaCungCapHaiKetNoi();
    void moiGioiThemLietKeXoa();
    void moiGioiLuoiLoiGiuSua();
};

// Each record writes its own columns and reads them back; prices beyond 2^31 survive.
void tst_phukien::banGhiGhiVaDoc()
{
    // Both prices exceed 2147483647, the largest signed 32-bit number. Cut to 32 bits, 3500000000
    // would come back as -794967296, so the comparisons below fail if any step between the record
    // and the column narrows the value.
    PhuKienOption pk;
    pk.PHUKIENID = QStringLiteral("PK900001");
    pk.TEN = QStringLiteral("Camera hành trình");
    pk.DVTID = QStringLiteral("DVT000002");
    pk.GIA_BAN = qlonglong(3500000000LL);
    pk.GIA_NHAP = qlonglong(2800000000LL);
    QVERIFY2(pk.insert(), qPrintable(pk.thongBaoLoi));
    // A second object is loaded so that the compared values come from the table and not from the
    // object that wrote them.
    PhuKienOption doc;
    QVERIFY(doc.load(DQWhere(doc.primaryKeyName(), QStringLiteral("="), QStringLiteral("PK900001"))));
    QCOMPARE(doc.DVTID.get().toString(), QStringLiteral("DVT000002"));
    QCOMPARE(doc.GIA_BAN.get().toLongLong(), 3500000000LL);
    QCOMPARE(doc.GIA_NHAP.get().toLongLong(), 2800000000LL);

    NhaCungCap ncc;
    ncc.TEN_KH = QStringLiteral("Công ty Thùng xe Sài Gòn");
    ncc.TEN_DN = QStringLiteral("Công ty Thùng xe Sài Gòn");
    ncc.DIEN_THOAI = QStringLiteral("0283123456");
    // The record is given no NCCID beforehand; themVoiMaMoi() supplies it, and the code is read
    // from the same object afterwards. Only the "NCC" prefix is checked, since the number is not
    // fixed here.
    QVERIFY2(ncc.themVoiMaMoi(), qPrintable(ncc.thongBaoLoi));
    const QString ma = ncc.NCCID.get().toString();
    QVERIFY(ma.startsWith(QLatin1String("NCC")));
    QCOMPARE(giaTri(QStringLiteral("SELECT DIEN_THOAI FROM NHA_CUNG_CAP WHERE NCCID = ?"), {ma}).toString(),
             QStringLiteral("0283123456"));

    HoaHongChoMoiGioi mg;
    mg.HOAHONGCHOMOIGIOIID = QStringLiteral("MG900001");
    mg.TEN = QStringLiteral("Nguyễn Văn Hùng");
    mg.NGAY_CAP = QDate(2015, 6, 3);
    QVERIFY2(mg.insert(), qPrintable(mg.thongBaoLoi));
    // Fills columns the record did not set, among them a second date. If loading took NGAY_CHI for
    // NGAY_CAP, the date comparison below would fail.
    QVERIFY(chay(QStringLiteral("UPDATE HOA_HONG_CHO_MOI_GIOI SET SO_TIEN = 12000000, NGAY_CHI = '2026-01-05', "
                                "TI_LE = 1.5 WHERE HOAHONGCHOMOIGIOIID = 'MG900001'")));
    HoaHongChoMoiGioi mg2;
    QVERIFY(mg2.load(DQWhere(mg2.primaryKeyName(), QStringLiteral("="), QStringLiteral("MG900001"))));
    QCOMPARE(mg2.NGAY_CAP.get().toDate(), QDate(2015, 6, 3));
    QCOMPARE(mg2.TEN.get().toString(), QStringLiteral("Nguyễn Văn Hùng"));

    // QVERIFY and QCOMPARE return from the slot when they fail, so these deletes run only if
    // everything above passed. Later slots therefore clear the tables they count instead of
    // relying on this.
    QVERIFY(chay(QStringLiteral("DELETE FROM PHU_KIEN_OPTION")));
    QVERIFY(chay(QStringLiteral("DELETE FROM NHA_CUNG_CAP")));
    QVERIFY(chay(QStringLiteral("DELETE FROM HOA_HONG_CHO_MOI_GIOI")));
}

// The search text is matched literally: quotes, % and _ are characters, not syntax.
void tst_phukien::timNhaCungCapTheoChu_data()
{
    // The column names and types must match the QFETCH lines of the test. The expected codes are
    // listed in ascending order because the test sorts what it finds.
    QTest::addColumn<QString>("chu");
    QTest::addColumn<QStringList>("thay");
    // Lower-case "thùng" has to find "Thùng", so the match ignores case.
    QTest::newRow("một phần tên") << QStringLiteral("thùng") << QStringList{"NCC900001", "NCC900002"};
    // This text occurs in no supplier name, only in a code, so the search must cover NCCID as well
    // as the name.
    QTest::newRow("mã") << QStringLiteral("900003") << QStringList{"NCC900003"};
    QTest::newRow("rỗng") << QString() << QStringList{"NCC900001", "NCC900002", "NCC900003", "NCC900004", "NCC900005"};
    // NCC900005 is named "Đại lý 500 AxB" as a decoy. With % as a wildcard, "50%" would match its
    // "500" too, and two codes would come back instead of one.
    QTest::newRow("phần trăm") << QStringLiteral("50%") << QStringList{"NCC900003"};
    // The same decoy serves here: with _ standing for any character, "A_B" would also match "AxB".
    QTest::newRow("gạch dưới") << QStringLiteral("A_B") << QStringList{"NCC900004"};
    QTest::newRow("nháy") << QStringLiteral("O'Neil") << QStringList{"NCC900002"};
    // No supplier contains this text, so nothing may be found. Spliced into the statement, the
    // quotes would end the literal and the added condition would be true for every row.
    QTest::newRow("chèn lệnh") << QStringLiteral("' OR '1'='1") << QStringList{};
}

// Runs once for each data row and seeds the five suppliers afresh each time, so the rows do not
// depend on one another.
void tst_phukien::timNhaCungCapTheoChu()
{
    QFETCH(QString, chu);
    QFETCH(QStringList, thay);
    QVERIFY(chay(QStringLiteral("DELETE FROM NHA_CUNG_CAP")));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_KH) VALUES "
                                "('NCC900001', 'Thùng xe Hòa Bình'), ('NCC900002', 'Thùng O''Neil'), "
                                "('NCC900003', 'Phụ tùng giảm 50% Minh Phát'), ('NCC900004', 'Cơ khí A_B'), ('NCC900005', 'Đại lý 500 AxB')")));
    // Typed into the supplier list's search and Return pressed.
    KD_NhaCungCap f;
    // The form is shown first because the search is driven by a real key event sent to its line
    // edit.
    f.show();
    QVERIFY(datText(&f, QStringLiteral("editsearch"), chu));
    QTest::keyClick(tim<QLineEdit>(&f, QStringLiteral("editsearch")), Qt::Key_Return);
    QSqlTableModel *m = f.model();
    QStringList thayDuoc;
    for (int r = 0; r < m->rowCount(); ++r)
        thayDuoc << m->record(r).value(QStringLiteral("NCCID")).toString();
    // The order of the grid is not under test here, so the codes are sorted before they are
    // compared with the ascending expected list.
    thayDuoc.sort();
    QCOMPARE(thayDuoc, thay);
    // The text went to the server as a bound value, not inside the statement.
    const QString lenh = m->query().lastQuery();
    // lastQuery() gives the statement text, in which a bound value remains a placeholder. The
    // check after it looks for a quote followed by %, which is how a pattern pasted into the text
    // would begin.
    QVERIFY2(lenh.contains(QStringLiteral("LIKE ?")), qPrintable(lenh));
    QVERIFY2(!lenh.contains(QStringLiteral("'%")), qPrintable(lenh));
}

// An accessory with unit and prices goes in through the editor, lists with FORMAT()ed
// prices, and comes back into the editor as stored; prices are 64-bit.
void tst_phukien::phuKienQuaTrinhSua()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM PHU_KIEN_OPTION")));
    QVERIFY(chay(QStringLiteral("DELETE FROM DVT")));
    // The unit box is expected to follow these two rows: index 0 is "Chiếc" and index 1 is "Bộ",
    // stored as DVT000002.
    QVERIFY(chay(QStringLiteral("INSERT INTO DVT VALUES ('DVT000001', 'Chiếc'), ('DVT000002', 'Bộ')")));
    KD_PhuKienOption list;
    list.show();
    QCOMPARE(list.windowTitle(), QStringLiteral("Danh mục phụ kiện option"));
    auto *view = tim<QTableView>(&list, QStringLiteral("tableView"));
    DialogResponder r;

    // Cancel writes nothing.
    r.then([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    QVERIFY(bam(&list, QStringLiteral("toolButton")));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHU_KIEN_OPTION")).toInt(), 0);

    // The flag is set inside the handler and verified after the click. A QVERIFY inside the lambda
    // would return from the lambda only, and the test would carry on after the failure.
    bool moiMo = false;
    r.then([&](QWidget *w) {
        // A new accessory starts on the first unit with prices 0.
        moiMo = tim<QComboBox>(w, QStringLiteral("comboBox"))->currentText() == QStringLiteral("Chiếc")
                && tim<QDoubleSpinBox>(w, QStringLiteral("spinBox_GiaBan"))->value() == 0.0;
        datText(w, QStringLiteral("lineEditTenPk"), QStringLiteral("Bộ bạt phủ thùng"));
        tim<QComboBox>(w, QStringLiteral("comboBox"))->setCurrentIndex(1);
        // The amount lies above the 32-bit range, so the spin box, the record and the column all
        // have to carry it unchanged.
        tim<QDoubleSpinBox>(w, QStringLiteral("spinBox_GiaBan"))->setValue(3500000000.0);
        tim<QDoubleSpinBox>(w, QStringLiteral("spinBox_giaNhap"))->setValue(2750000.0);
        bamOk(w);
    });
    QVERIFY(bam(&list, QStringLiteral("toolButton")));
    QVERIFY(moiMo);
    // The table is empty, so the code starts at PK000001; an editor that was opened and cancelled
    // before must not have used up a number. The unit is stored as its code and the prices without
    // separators.
    QCOMPARE(dong(QStringLiteral("SELECT PHUKIENID, TEN, DVTID, GIA_BAN, GIA_NHAP FROM PHU_KIEN_OPTION")),
             QStringList{"PK000001|Bộ bạt phủ thùng|DVT000002|3500000000|2750000"});
    // The grid is compared without reopening the list, so saving in the editor has to refresh it.
    // It shows the unit's name where the table holds its code.
    QCOMPARE(luoi(view), QStringList{"PK000001|Bộ bạt phủ thùng|Bộ|3,500,000,000|2,750,000"});
    QCOMPARE(view->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Giá bán"));
    // 130 is Qt::AlignRight (2) combined with Qt::AlignVCenter (128), so the price column is
    // right-aligned and centred vertically.
    QCOMPARE(view->model()->index(0, 3).data(Qt::TextAlignmentRole).toInt(), 130);

    QStringList thay;
    r.then([&](QWidget *w) {
        // The stored values are collected before the handler changes anything. The casts to
        // qlonglong matter: QString::number on a double would write 3500000000 as "3.5e+09".
        thay << tim<QLineEdit>(w, QStringLiteral("lineEditTenPk"))->text()
             << tim<QComboBox>(w, QStringLiteral("comboBox"))->currentText()
             << QString::number(qlonglong(tim<QDoubleSpinBox>(w, QStringLiteral("spinBox_GiaBan"))->value()))
             << QString::number(qlonglong(tim<QDoubleSpinBox>(w, QStringLiteral("spinBox_giaNhap"))->value()));
        tim<QComboBox>(w, QStringLiteral("comboBox"))->setCurrentIndex(0);
        tim<QDoubleSpinBox>(w, QStringLiteral("spinBox_giaNhap"))->setValue(2900000000.0);
        bamOk(w);
    });
    // Emitting the signal opens the editor for this index without depending on where the row lies
    // on screen. The handler has already run when the emit returns, so its results can be compared
    // at once.
    emit view->doubleClicked(view->model()->index(0, 1));
    QCOMPARE(thay, (QStringList{"Bộ bạt phủ thùng", "Bộ", "3500000000", "2750000"}));
    // The unit and the purchase price changed while the selling price, which was not touched in
    // the editor, keeps its value.
    QCOMPARE(luoi(view), QStringList{"PK000001|Bộ bạt phủ thùng|Chiếc|3,500,000,000|2,900,000,000"});
    // The three dialogs are the cancelled, the creating and the updating editor, so neither save
    // raised a message box.
    QCOMPARE(r.seen.size(), 3);
}

// A price of thirteen digits typed into "Giá bán" is stored as typed.
void tst_phukien::giaBanMuoiBaChuSo()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM PHU_KIEN_OPTION")));
    KD_PhuKienOption list;
    list.show();
    DialogResponder r;
    // Holds what the spin box made of the typed text, read before OK. Compared separately from the
    // stored price, it tells an input that cut digits from a save that lost them.
    qlonglong hien = 0;
    r.then([&](QWidget *w) {
        datText(w, QStringLiteral("lineEditTenPk"), QStringLiteral("Thùng đông lạnh nhập khẩu"));
        auto *gia = tim<QDoubleSpinBox>(w, QStringLiteral("spinBox_GiaBan"));
        gia->setFocus();
        // Selecting everything first makes the typed digits replace the initial price instead of
        // being added to it. Key clicks are used rather than setValue() so that the input goes
        // through the spin box's validation and range, as a user's would. 1234567890123 is below
        // 2^53, so the double holds it exactly.
        QTest::keyClick(gia, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(gia, QStringLiteral("1234567890123"));
        hien = qlonglong(gia->value());
        bamOk(w);
    });
    QVERIFY(bam(&list, QStringLiteral("toolButton")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(hien, 1234567890123LL);
    QCOMPARE(giaTri(QStringLiteral("SELECT GIA_BAN FROM PHU_KIEN_OPTION")).toLongLong(), 1234567890123LL);
}

// The supplier form reads the customer groups by their own columns.
void tst_phukien::nhaCungCapDocNhomKhach()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM NHOM_KHACH_HANG")));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHOM_KHACH_HANG (NHOMKHID, TEN) VALUES (1, 'Doanh nghiệp'), "
                                "(2, 'Cá nhân')")));
    KD_NhaCungCap f;
    QSqlQueryModel *nhom = nullptr;
    // QSqlTableModel derives from QSqlQueryModel, so findChildren() returns the form's table
    // models as well. The cast filters them out, and what is left is the read-only model with the
    // customer groups. The search only finds it as long as it is a child of the form.
    for (QSqlQueryModel *m : f.findChildren<QSqlQueryModel *>())
        if (!qobject_cast<QSqlTableModel *>(m))
            nhom = m;
    QVERIFY(nhom);
    // A query that names a column wrongly leaves an error and no rows in the model. Checking the
    // error first reports the database's own text instead of a bare wrong count.
    QVERIFY2(!nhom->lastError().isValid(), qPrintable(nhom->lastError().text()));
    QCOMPARE(nhom->rowCount(), 2);
    QStringList ten;
    for (int r = 0; r < nhom->rowCount(); ++r)
        ten << nhom->record(r).value(QStringLiteral("TEN")).toString() + QLatin1Char('|')
                   + nhom->record(r).value(QStringLiteral("NHOMKHID")).toString();
    // The order of the groups is left open, so both sides are compared sorted.
    ten.sort();
    QCOMPARE(ten, QStringList({QStringLiteral("Cá nhân|2"), QStringLiteral("Doanh nghiệp|1")}));
}

// Accessories without a unit list with an empty unit and keep it through the editor; an
// unknown code opens an empty editor with a warning; "Xóa" deletes at once, and a right
// click below the last row deletes nothing.
void tst_phukien::phuKienKhongDvtVaXoa()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM PHU_KIEN_OPTION")));
    // The statement has no column list, so the values must follow the table's own order: code,
    // name, unit, selling price, purchase price. One row has an empty unit and the other a unit
    // code that is not expected to exist.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHU_KIEN_OPTION VALUES ('PK000101', 'Camera lùi', '', 1200000, 900000), "
                                "('PK000102', 'Cảm biến áp suất lốp', 'DVT999999', 2500000, 1800000)")));
    KD_PhuKienOption list;
    list.show();
    auto *view = tim<QTableView>(&list, QStringLiteral("tableView"));
    // Both accessories must be listed although neither has a matching unit. An inner join on the
    // unit table would drop them from the grid.
    QCOMPARE(luoi(view), (QStringList{"PK000101|Camera lùi||1,200,000|900,000",
                                      "PK000102|Cảm biến áp suất lốp||2,500,000|1,800,000"}));
    DialogResponder r;
    // Starts at 0 so that the -1 expected below can only come from the handler.
    int dvt = 0;
    r.then([&](QWidget *w) {
        dvt = tim<QComboBox>(w, QStringLiteral("comboBox"))->currentIndex();
        bamOk(w);
    });
    // OK is pressed with nothing changed. If the box had fallen back to the first unit, the save
    // would have given the accessory a unit nobody chose; index -1 has to be stored as an empty
    // DVTID.
    emit view->doubleClicked(view->model()->index(0, 0));
    QCOMPARE(dvt, -1);
    QCOMPARE(giaTri(QStringLiteral("SELECT DVTID FROM PHU_KIEN_OPTION WHERE PHUKIENID = 'PK000101'")).toString(),
             QString());

    {
        KD_CreateUpdatePhuKienOption e(QStringLiteral("PK999999"), nullptr);
        // The constructor itself raises the warning. waitFor() takes the running total of dialogs,
        // and the editor opened above was the first, so this one is the second.
        QVERIFY(r.waitFor(2));
        QCOMPARE(r.last().text, QStringLiteral("Khong the tai duoc thong tin phu kien option"));
        // The editor stays in update mode even though nothing was loaded, and its disabled OK
        // button keeps the empty fields from being saved.
        QVERIFY(e.laCapNhat());
        QVERIFY(tim<QLineEdit>(&e, QStringLiteral("lineEditTenPk"))->text().isEmpty());
        QVERIFY(!tim<QDialogButtonBox>(&e, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->isEnabled());
    }

    // Deleted by someone else while the editor is open: OK says the row is gone and keeps the
    // editor open; nothing comes back.
    {
        QVERIFY(chay(QStringLiteral("INSERT INTO PHU_KIEN_OPTION VALUES ('PK000103', 'Còi hơi', '', 300000, 200000)")));
        // The editor must be constructed between the insert and the delete: it loads the row
        // successfully, and only the later update finds it gone.
        KD_CreateUpdatePhuKienOption e(QStringLiteral("PK000103"), nullptr);
        QVERIFY(chay(QStringLiteral("DELETE FROM PHU_KIEN_OPTION WHERE PHUKIENID = 'PK000103'")));
        QVERIFY(datText(&e, QStringLiteral("lineEditTenPk"), QStringLiteral("Còi hơi đôi")));
        bamOk(&e);
        QVERIFY(r.waitFor(3));
        QVERIFY2(r.last().text.contains(QStringLiteral("PK000103 không còn nữa")), qPrintable(r.last().text));
        // accept() would have set the result to Accepted, so this shows that the refused save did
        // not close the editor.
        QVERIFY(e.result() != QDialog::Accepted);
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHU_KIEN_OPTION WHERE PHUKIENID = 'PK000103'")).toInt(), 0);
    }

    // Row -1 stands for a click in the empty area below the rows. Both accessories must still be
    // there before the same menu is used on row 0, which holds PK000101.
    QVERIFY(bamMenuDong(&list, QStringLiteral("tableView"), -1));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHU_KIEN_OPTION")).toInt(), 2);
    QVERIFY(bamMenuDong(&list, QStringLiteral("tableView"), 0));
    QCOMPARE(dong(QStringLiteral("SELECT PHUKIENID FROM PHU_KIEN_OPTION")), QStringList{"PK000102"});
    QCOMPARE(view->model()->rowCount(), 1);
    // The total is still three after the deletion, so "Xóa" asked for no confirmation.
    QCOMPARE(r.seen.size(), 3);
}

// The entry panel needs a name and an address; it stores the shown code, the one name in
// TEN_KH and TEN_DN, leaves the grid-only columns empty, then shows the next code.
void tst_phukien::nhaCungCapTuBangNhap()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM NHA_CUNG_CAP")));
    KD_NhaCungCap f;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Nhà cung cấp"));
    auto *ma = tim<QLineEdit>(&f, QStringLiteral("lineEditMaKH"));
    QVERIFY(!ma->isEnabled());
    // The code is remembered because the stored row must carry exactly what the panel showed, and
    // the panel must show another one after the save.
    const QString maDau = ma->text();
    QVERIFY(maDau.startsWith(QLatin1String("NCC")));
    DialogResponder r;

    // Everything but the address is filled in, so the refusal below can only be due to the
    // address.
    dienNhaCungCap(&f, QStringLiteral("Công ty TNHH Thùng xe Minh Phát"), QString(), QStringLiteral("0312345678"));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Tên nhà cung cấp hoặc địa chỉ không được rỗng"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM NHA_CUNG_CAP")).toInt(), 0);

    // Only the address is added before the second click. The row stored next contains all the
    // other values too, so the refused save must have left the panel's fields as they were.
    tim<QPlainTextEdit>(&f, QStringLiteral("plainTextEditDc"))->setPlainText(QStringLiteral("Lô B3, KCN Sóng Thần\nDĩ An, Bình Dương"));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Thông báo"));
    QCOMPARE(r.last().text, QStringLiteral("Lưu thành công"));
    // The name appears twice, once for TEN_KH and once for TEN_DN, and the line break in the
    // address is kept. The two closing "-" show that MAU_SO and DIEN_THOAI are NULL and not empty
    // strings.
    QCOMPARE(dong(cotNcc), QStringList{maDau + QStringLiteral(
        "|0312345678|Công ty TNHH Thùng xe Minh Phát|Công ty TNHH Thùng xe Minh Phát|Lô B3, KCN Sóng Thần\nDĩ An, Bình Dương"
        "|02743812345|Trần Thị Lan|0903123456|02743812346|0071000123456|Vietcombank|kinhdoanh@example.vn|example.vn|-|-")});
    QVERIFY(ma->text() != maDau && ma->text().startsWith(QLatin1String("NCC")));
    QVERIFY(tim<QLineEdit>(&f, QStringLiteral("lineEditTenDonVienDonVi"))->text().isEmpty());
    QVERIFY(tim<QPlainTextEdit>(&f, QStringLiteral("plainTextEditDc"))->toPlainText().isEmpty());
    QCOMPARE(f.model()->rowCount(), 1);
    // Digit strings are shown as typed, not as numbers.
    auto *view = tim<QTableView>(&f, QStringLiteral("tableViewKH"));
    // Treated as a number, this value would lose its leading zero and read 312345678.
    QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("0312345678"));
    QVERIFY(view->isColumnHidden(0) && view->isColumnHidden(16));

    // Blanks count as filled in.
    datText(&f, QStringLiteral("lineEditTenDonVienDonVi"), QStringLiteral(" "));
    tim<QPlainTextEdit>(&f, QStringLiteral("plainTextEditDc"))->setPlainText(QStringLiteral(" "));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QVERIFY(r.waitFor(3));
    QCOMPARE(r.last().text, QStringLiteral("Lưu thành công"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM NHA_CUNG_CAP")).toInt(), 2);
}

// "..." enters a supplier through the detail dialog (address optional), the grid shows
// it and the panel keeps its code; opened on a code, the dialog shows and updates it.
void tst_phukien::nhaCungCapTuChiTiet()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM NHA_CUNG_CAP")));
    KD_NhaCungCap f;
    f.show();
    // The panel already shows a code of its own. The supplier entered in the detail dialog must
    // get a different one, or the panel's next save would clash with it.
    const QString maPanel = tim<QLineEdit>(&f, QStringLiteral("lineEditMaKH"))->text();
    DialogResponder r;
    QStringList thay;
    // Message boxes opened by the two clicks appear while this handler is still running. The
    // dialogs are therefore seen in this order: the detail dialog at 0, the warning about
    // incomplete input at 1 and the success message at 2.
    r.then([&](QWidget *w) {
        thay << w->windowTitle() << tim<QPushButton>(w, QStringLiteral("pushButtonUpdate"))->text();
        bam(w, QStringLiteral("pushButtonUpdate"));   // no name yet
        dienNhaCungCap(w, QStringLiteral("Công ty CP Cơ khí Ô tô Hòa Bình"), QString(), QStringLiteral("0101234567"));
        bam(w, QStringLiteral("pushButtonUpdate"));
    });
    QVERIFY(bam(&f, QStringLiteral("toolButton")));
    QCOMPARE(thay, (QStringList{"Chi tiết nhà cung cấp", "Thêm mới"}));
    QCOMPARE(r.seen.size(), 3);
    QCOMPARE(r.seen.at(1).text, QStringLiteral("Nhập thiếu thông tin, bạn hãy kiểm tra lại "));
    QCOMPARE(r.seen.at(2).text, QStringLiteral("Lưu thành công"));
    const QString ma = giaTri(QStringLiteral("SELECT NCCID FROM NHA_CUNG_CAP")).toString();
    QVERIFY(ma.startsWith(QLatin1String("NCC")) && ma != maPanel);
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(TEN_KH, '|', TEN_DN, '|', DIA_CHI) FROM NHA_CUNG_CAP")).toString(),
             QStringLiteral("Công ty CP Cơ khí Ô tô Hòa Bình|Công ty CP Cơ khí Ô tô Hòa Bình|"));
    QCOMPARE(f.model()->rowCount(), 1);
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditMaKH"))->text(), maPanel);

    // MAU_SO is set directly in the table so that the update below has something to lose: the
    // final row must still hold it, next to the changed phone number and the untouched contact
    // name.
    QVERIFY(chay(QStringLiteral("UPDATE NHA_CUNG_CAP SET MAU_SO = '01GTKT0/001' WHERE NCCID = ?"), {ma}));
    {
        DialogNhaCC d(ma, nullptr);
        QVERIFY(d.laCapNhat());
        QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Cập nhật"));
        QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditMST"))->text(), QStringLiteral("0101234567"));
        datText(&d, QStringLiteral("lineEditSoDienThoai"), QStringLiteral("02433556677"));
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(dong(QStringLiteral("SELECT SO_DIEN_THOAI, MST, TEN_NLH, MAU_SO FROM NHA_CUNG_CAP")),
             QStringList{"02433556677|0101234567|Trần Thị Lan|01GTKT0/001"});

    // Deleted by someone else while the dialog is open: the update says so and closes nothing.
    {
        // Opened while the supplier still exists, so loading succeeds and the error comes from the
        // update itself.
        DialogNhaCC d(ma, nullptr);
        QVERIFY(chay(QStringLiteral("DELETE FROM NHA_CUNG_CAP WHERE NCCID = ?"), {ma}));
        datText(&d, QStringLiteral("lineEditSoDienThoai"), QStringLiteral("02400000000"));
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(4));
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Lỗi cập nhật nhà cung cấp\n"))
                     && r.last().text.contains(ma),
                 qPrintable(r.last().text));
        QVERIFY(d.result() != QDialog::Accepted);
        // The update must not turn into an insert that brings the deleted supplier back.
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM NHA_CUNG_CAP")).toInt(), 0);
    }

    // For an unknown code the constructor reports the failure, and the disabled button leaves no
    // way to update a record that was never loaded.
    DialogNhaCC thieu(QStringLiteral("NCC999999"), nullptr);
    QVERIFY(r.waitFor(5));
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Không thể load thông tin nhà cung cấp ")), qPrintable(r.last().text));
    QVERIFY(!tim<QPushButton>(&thieu, QStringLiteral("pushButtonUpdate"))->isEnabled());
}

// A supplier is found by part of its name, edited in the grid and written by "Lưu"; a
// refused "Lưu" says why and keeps the edits; "Xóa" marks a row that "Lưu" deletes.
void tst_phukien::nhaCungCapTimSuaLuuXoa()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM NHA_CUNG_CAP")));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_KH, TEN_DN) VALUES "
                                "('NCC000501', 'Thùng xe Hòa Bình', 'Thùng xe Hòa Bình'), "
                                "('NCC000502', 'Phụ tùng Minh Phát', 'Phụ tùng Minh Phát'), "
                                "('NCC000503', 'Cơ khí Sài Gòn', 'Cơ khí Sài Gòn')")));
    KD_NhaCungCap f;
    f.resize(768, 900);   // room below the last row
    f.show();
    DialogResponder r;
    QSqlTableModel *m = f.model();
    datText(&f, QStringLiteral("editsearch"), QStringLiteral("Minh"));
    QTest::keyClick(tim<QLineEdit>(&f, QStringLiteral("editsearch")), Qt::Key_Return);
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("NCC000502"));

    // Typed into the entry panel, not the grid. It shows when the panel is reset: the code must
    // stay after the refused save, and both the text and the code must change after the successful
    // one.
    datText(&f, QStringLiteral("lineEditMST"), QStringLiteral("0309999999"));
    const QString maTruoc = tim<QLineEdit>(&f, QStringLiteral("lineEditMaKH"))->text();
    // Two edits wait in the same row, a valid one in column 15 (VIET_TAT) and one the database
    // refuses in column 5 (MAU_SO). The refusal must hold back both, so VIET_TAT stays NULL in the
    // table while "MP" remains in the grid.
    QVERIFY(m->setData(m->index(0, 15), QStringLiteral("MP")));
    QVERIFY(m->setData(m->index(0, 5), QString(60, QLatin1Char('9'))));   // too long for MAU_SO
    QVERIFY(bam(&f, QStringLiteral("pushButton_Luu")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
    QVERIFY(giaTri(QStringLiteral("SELECT VIET_TAT FROM NHA_CUNG_CAP WHERE NCCID = 'NCC000502'")).isNull());
    QVERIFY(m->isDirty());
    QCOMPARE(m->index(0, 15).data().toString(), QStringLiteral("MP"));
    QCOMPARE(tim<QLineEdit>(&f, QStringLiteral("lineEditMaKH"))->text(), maTruoc);

    // Only the refused value is corrected. "MP" is not entered again, so finding it in the table
    // proves that the pending edit outlived the failed save.
    QVERIFY(m->setData(m->index(0, 5), QStringLiteral("01GTKT0/001")));
    QVERIFY(bam(&f, QStringLiteral("pushButton_Luu")));
    QCOMPARE(dong(QStringLiteral("SELECT MAU_SO, VIET_TAT FROM NHA_CUNG_CAP WHERE NCCID = 'NCC000502'")),
             QStringList{"01GTKT0/001|MP"});
    QVERIFY(tim<QLineEdit>(&f, QStringLiteral("lineEditMST"))->text().isEmpty());
    QVERIFY(tim<QLineEdit>(&f, QStringLiteral("lineEditMaKH"))->text() != maTruoc);

    // An empty search shows all; the filter holds for later selections.
    datText(&f, QStringLiteral("editsearch"), QString());
    QVERIFY(bam(&f, QStringLiteral("buttontim")));
    QCOMPARE(m->rowCount(), 3);

    // Below the last row there is nothing to mark, so the model must have no pending change
    // afterwards.
    QVERIFY(bamMenuDong(&f, QStringLiteral("tableViewKH"), -1));
    QVERIFY(!m->isDirty());
    // Row 2 is NCC000503. The table still counts three suppliers after the menu entry, and only
    // the save removes the marked one.
    QVERIFY(bamMenuDong(&f, QStringLiteral("tableViewKH"), 2));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM NHA_CUNG_CAP")).toInt(), 3);
    QVERIFY(bam(&f, QStringLiteral("pushButton_Luu")));
    QCOMPARE(dong(QStringLiteral("SELECT NCCID FROM NHA_CUNG_CAP ORDER BY NCCID")),
             (QStringList{"NCC000501", "NCC000502"}));
    // The only dialog was the error of the refused save; the successful saves and the deletion
    // raised none.
    QCOMPARE(r.seen.size(), 1);
}

// Two users save new suppliers at the same moment: one of them takes the code that the
// other's panel shows, and the other still gets a fresh code instead of failing.
void tst_phukien::nhaCungCapHaiKetNoi()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM NHA_CUNG_CAP")));
    KD_NhaCungCap a;
    KD_NhaCungCap b;
    const QString maA = tim<QLineEdit>(&a, QStringLiteral("lineEditMaKH"))->text();
    // Two open panels must not offer the same code, even though neither has saved anything yet.
    QVERIFY(maA != tim<QLineEdit>(&b, QStringLiteral("lineEditMaKH"))->text());
    {
        QString loi;
        QSqlDatabase khac = CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("nguoi_khac"), &loi);
        QVERIFY2(khac.isOpen(), qPrintable(loi));
        QSqlQuery q(khac);
        q.prepare(QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_KH) VALUES (?, 'Đại lý nhập từ máy khác')"));
        // The other connection stores a supplier under the very code that panel a is showing,
        // without the panel learning of it.
        q.addBindValue(maA);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("nguoi_khac"));

    DialogResponder r;
    // Panel b saves first under normal conditions; panel a then finds its code taken and has to
    // move on to another.
    for (KD_NhaCungCap *f : {&b, &a}) {
        dienNhaCungCap(f, QStringLiteral("Công ty Phụ tùng Đông Á"),
                       QStringLiteral("Quận 12, TP Hồ Chí Minh"), QString());
        QVERIFY(bam(f, QStringLiteral("pushButton")));
    }
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.seen.at(0).text, QStringLiteral("Lưu thành công"));
    QCOMPARE(r.seen.at(1).text, QStringLiteral("Lưu thành công"));
    // Three distinct codes are the row from the other connection and one from each panel. The
    // check after it makes sure that the first of these was not overwritten by panel a.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(DISTINCT NCCID) FROM NHA_CUNG_CAP WHERE NCCID LIKE 'NCC%'")).toInt(), 3);
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN_KH FROM NHA_CUNG_CAP WHERE NCCID = ?"), {maA}).toString(),
             QStringLiteral("Đại lý nhập từ máy khác"));
}

// A broker added with "+" gets an "MG" code, shows when the catalogue opens again, and
// "Xóa" deletes it; an untouched editor stores an empty broker with no issue date.
void tst_phukien::moiGioiThemLietKeXoa()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM HOA_HONG_CHO_MOI_GIOI")));
    DialogResponder r;
    {
        // The first catalogue lives only in this block, so the one created further down has to
        // read the brokers from the table again.
        KD_MoiGioi c;
        c.show();
        QCOMPARE(c.windowTitle(), QStringLiteral("Moi giới"));
        auto *view = tim<QTableView>(&c, QStringLiteral("tableView"));
        QVERIFY(!view->isEnabled());
        QCOMPARE(view->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Số CMND"));
        QCOMPARE(view->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Số tiền"));
        r.then([](QWidget *w) {
            datText(w, QStringLiteral("lineEditTen"), QStringLiteral("Lê Văn Tâm"));
            tim<QTextEdit>(w, QStringLiteral("textEditDiaCHi"))->setPlainText(QStringLiteral("12 Lê Lợi\nTP Vinh, Nghệ An"));
            datText(w, QStringLiteral("lineEditTEL"), QStringLiteral("0912345678"));
            datText(w, QStringLiteral("lineEditSoCMND"), QStringLiteral("186543210"));
            datText(w, QStringLiteral("lineEditNoiCap"), QStringLiteral("CA Nghệ An"));
            tim<QDateEdit>(w, QStringLiteral("dateEditNgayCap"))->setDate(QDate(2015, 6, 3));
            bamOk(w);
        });
        QVERIFY(bam(&c, QStringLiteral("toolButton")));
        // Accepts the second editor untouched. The third one below is rejected with a name typed
        // in, which must leave no row behind.
        r.then([](QWidget *w) { bamOk(w); });
        QVERIFY(bam(&c, QStringLiteral("toolButton")));
        r.then([](QWidget *w) {
            datText(w, QStringLiteral("lineEditTen"), QStringLiteral("Không lưu"));
            qobject_cast<QDialog *>(w)->reject();
        });
        QVERIFY(bam(&c, QStringLiteral("toolButton")));
        // The open catalogue does not pick up the two brokers stored meanwhile; they appear only
        // in the next instance.
        QCOMPARE(c.model()->rowCount(), 0);
    }
    QCOMPARE(dong(QStringLiteral("SELECT HOAHONGCHOMOIGIOIID, TEN, DIA_CHI, TEL, SO_CMND, NOI_CAP, NGAY_CAP "
                                 "FROM HOA_HONG_CHO_MOI_GIOI ORDER BY 1")),
             (QStringList{"MG000001|Lê Văn Tâm|12 Lê Lợi\nTP Vinh, Nghệ An|0912345678|186543210|CA Nghệ An|2015-06-03",
                          // Left as it opened, the issue date is none.
                          "MG000002||||||"}));

    KD_MoiGioi c;
    c.show();
    auto *view = tim<QTableView>(&c, QStringLiteral("tableView"));
    QCOMPARE(c.model()->rowCount(), 2);
    // The grid starts disabled and becomes usable through this check box, so it must be ticked
    // before the cell editing and the row menu are tried.
    QVERIFY(bam(&c, QStringLiteral("checkBoxChoPhepSua")));
    QVERIFY(view->isEnabled());
    // The code is not edited in place.
    const QModelIndex ma = view->model()->index(0, 0);
    // An open cell editor would be a child of the view's viewport. Finding no line edit there
    // after edit() means that the code column refuses editing.
    view->setCurrentIndex(ma);
    view->edit(ma);
    QVERIFY(view->viewport()->findChildren<QLineEdit *>().isEmpty());

    QVERIFY(bamMenuDong(&c, QStringLiteral("tableView"), -1));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HOA_HONG_CHO_MOI_GIOI")).toInt(), 2);
    QVERIFY(bamMenuDong(&c, QStringLiteral("tableView"), 0));
    QCOMPARE(dong(QStringLiteral("SELECT HOAHONGCHOMOIGIOIID FROM HOA_HONG_CHO_MOI_GIOI")), QStringList{"MG000002"});
    QCOMPARE(c.model()->rowCount(), 1);
    // The three dialogs are the editors answered above; deleting a broker asks nothing.
    QCOMPARE(r.seen.size(), 3);
}

// A refused OK shows the error and keeps the dialog open with its edits; a retry writes them.
void tst_phukien::moiGioiLuoiLoiGiuSua()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM HOA_HONG_CHO_MOI_GIOI")));
    QVERIFY(chay(QStringLiteral("INSERT INTO HOA_HONG_CHO_MOI_GIOI (HOAHONGCHOMOIGIOIID, TEN, TEL) "
                                "VALUES ('MG000301', 'Phạm Quốc Bảo', '0987000111')")));
    KD_MoiGioi c;
    c.show();
    QSqlTableModel *m = c.model();
    // A valid name and a number of 60 digits are pending in the same row. The database refuses the
    // second, and the name must then not be written alone.
    QVERIFY(m->setData(m->index(0, 1), QStringLiteral("Phạm Quốc Bảo (Hải Phòng)")));
    QVERIFY(m->setData(m->index(0, 3), QString(60, QLatin1Char('0'))));
    DialogResponder r;
    bamOk(&c);
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
    // Accepting the dialog would hide it, so it being visible shows that the refused OK left it
    // open.
    QVERIFY(c.isVisible());
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN FROM HOA_HONG_CHO_MOI_GIOI")).toString(), QStringLiteral("Phạm Quốc Bảo"));
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("Phạm Quốc Bảo (Hải Phòng)"));

    // Only the number is corrected. The new name is still pending from before the refusal and must
    // reach the table with this second OK.
    QVERIFY(m->setData(m->index(0, 3), QStringLiteral("0987000222")));
    bamOk(&c);
    QCOMPARE(c.result(), int(QDialog::Accepted));
    QCOMPARE(dong(QStringLiteral("SELECT TEN, TEL FROM HOA_HONG_CHO_MOI_GIOI")),
             QStringList{"Phạm Quốc Bảo (Hải Phòng)|0987000222"});
}

// The class carries Q_OBJECT and is defined in a source file rather than a header, so its
// generated moc code has to be included at the end, after the class definition.
QELVO_TEST_MAIN(tst_phukien)
#include "tst_phukien.moc"
