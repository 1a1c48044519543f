/*
 * Drives the catalogue dialogs, the vehicle model editor and the province and district windows
 * through their own widgets, then checks with plain SQL what reached the database. A typical test
 * empties a table, opens a dialog, types into its fields, clicks, and compares the stored rows,
 * the grid and the messages that a DialogResponder recorded. The data-driven tests take a factory
 * per catalogue, so one body covers several dialog classes. The database is shared state that
 * outlives each test: some tests rely on rows, or on empty tables, that an earlier one left, so
 * the order of the slots matters.
 */
#include "testsupport.h"

#include "common.h"
#include "danhmuc.h"
#include "diachi.h"
#include "danhmucquanhuyen.h"
#include "danhmucquanhuyenchitiet.h"
#include "danhmucthanhpho.h"
#include "kd_createupdatemodelxe.h"
#include "kd_danhmuc.h"
#include "kd_modelxe.h"
#include "luoidanhmuc.h"
#include "modelxe.h"
#include "quanlykhomaintl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlTableModel>
#include <QTableView>

#include <QSqlError>
#include <QSqlQuery>
#include <QPushButton>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>

using namespace TestSupport;

using TaoDanhMuc = std::function<DanhMucDialog *()>;
// Lets the factory travel in a QVariant, which addColumn and QFETCH need for a column of this
// type. It has to stay at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(TaoDanhMuc)

namespace {

// Gives a factory rather than a dialog, because the _data functions run before the test body: the
// window is built only when the body calls the factory, after the table was emptied. T must derive
// from DanhMucDialog. The dialog is built with nullptr, so whoever calls the factory owns it, here
// through a unique_ptr.
template <class T>
TaoDanhMuc tao()
{
    return [] { return new T(nullptr); };
}

// Picks the row header's menu at the given row (or below the last row when row < 0).
void bamXoaDong(QDialog *d, int row)
{
    // A failing QVERIFY returns from this helper only. The calling test is marked failed but
    // carries on with its next line.
    QVERIFY(bamMenuDong(d, QStringLiteral("tableView"), row));
}

// Presses OK as a user would. The click runs its handlers before it returns, so callers can check
// result() and the database on the next line. The dialog must hold a button box with an OK button.
void bamOk(QDialog *d)
{
    d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// Returns the first column of the result as text, in the order the query gives it. NULL becomes an
// empty string, and a query that fails gives an empty list just as one without rows does, so
// comparisons against a filled list are the stronger check.
QStringList cot(const QString &sql)
{
    QStringList ds;
    QSqlQuery q(sql);
    while (q.next())
        ds << q.value(0).toString();
    return ds;
}

// The catalogue emptied, "Một" and "Hai" added in window a, then window b opened over it.
void haiCuaSo(const TaoDanhMuc &taoDialog, const QString &bang, std::unique_ptr<DanhMucDialog> *a,
              std::unique_ptr<DanhMucDialog> *b)
{
    // The order is what makes the later conflicts possible: the rows are added through a, and b is
    // opened only afterwards, so both windows start from the same two rows.
    QVERIFY(chay(QStringLiteral("DELETE FROM %1").arg(bang)));
    a->reset(taoDialog());
    (*a)->show();
    for (const QString &ten : {QStringLiteral("Một"), QStringLiteral("Hai")}) {
        QVERIFY(datText(a->get(), QStringLiteral("lineEdit"), ten));
        QVERIFY(bam(a->get(), QStringLiteral("pushButton")));
    }
    // From here on b holds its own copy of the rows, and a save made in a does not change what b
    // shows. dongDaBiXoa and haiCuaSoMotO both build on that.
    b->reset(taoDialog());
    (*b)->show();
}

} // namespace

// Qt Test runs these slots in the order they are declared here, not the order they are defined in:
// tenLaVanBanThuong is defined last but runs before modelXeQuaTrinhSua. A slot ending in _data
// fills the table for the slot of the same name, which then runs once per row.
class tst_danhmuc : public QObject
{
    Q_OBJECT

private slots:
    void seedTinhThanh();
    void banGhiGhiVaDoc();
    void modelXeGia64Bit();
    void xoaRiengKhongCoDong();
    void maDanhMuc_data();
    void maDanhMuc();
    void mauDanhMuc_data();
    void mauDanhMuc();
    void dongDaBiXoa_data();
    void dongDaBiXoa();
    void haiCuaSoMotO_data();
    void haiCuaSoMotO();
    void themBiTuChoi();
    void maDaBiLayRutLai();
    void luuLuoiKhoiPhuc();
    void luuVanBanDungHop_data();
    void luuVanBanDungHop();
    void tenLaVanBanThuong();
    void modelXeQuaTrinhSua();
    void danhSachModelXe();
    void tinhVaQuanHuyen();
    void menuCuaSoChinh();
};

// The 63 provinces, in the order of their administrative codes.
void tst_danhmuc::seedTinhThanh()
{
    // Has to run before tinhVaQuanHuyen, which adds a province and would make this 64.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM province")).toInt(), 63);
    QSqlQuery q(QStringLiteral("SELECT provinceid, name FROM province"));
    QStringList ten;
    while (q.next()) {
        // The expected code comes from the number of names collected so far: the list is empty on
        // the first row, giving 0 + 1 and T000001, and holds 62 names on the last, giving T000063.
        // A gap or a row out of order fails at once.
        QCOMPARE(q.value(0).toString(), QStringLiteral("T%1").arg(ten.size() + 1, 6, 10, QLatin1Char('0')));
        ten << q.value(1).toString();
    }
    QCOMPARE(ten.first(), QStringLiteral("Hà Nội"));
    // Index 49 counts from zero, so this is the row with code T000050.
    QCOMPARE(ten.at(49), QStringLiteral("Hồ Chí Minh"));
    QCOMPARE(ten.last(), QStringLiteral("Cà Mau"));
    // The next code is one past the highest stored, 63 + 1, padded to six digits. Asking for it
    // stores no province, but the number may count as drawn, which is why tinhVaQuanHuyen does not
    // insist on an exact code.
    QCOMPARE(common::getIndex(QStringLiteral("province"), QStringLiteral("T"), QStringLiteral("provinceid"), true),
             QStringLiteral("T000064"));
}

// Each record writes its own columns and reads them back through its key.
void tst_danhmuc::banGhiGhiVaDoc()
{
    Kho kho;
    kho.KHOID = QStringLiteral("K1");
    kho.TEN = QStringLiteral("Kho thử");
    QVERIFY2(kho.insert(), qPrintable(kho.thongBaoLoi));
    // VI_TRI was never assigned on the record, and must arrive as NULL rather than as an empty
    // string.
    QVERIFY(giaTri(QStringLiteral("SELECT VI_TRI FROM KHO WHERE KHOID = 'K1'")).isNull());

    BangChiPhiTrongHD cp;
    cp.BANGCHIPHITRONGHDID = QStringLiteral("1");
    cp.TEN_CHI_PHI = QStringLiteral("Phí trước bạ");
    cp.TI_LE = 1.0f;
    cp.DON_GIA = qulonglong(9000000);
    QVERIFY2(cp.insert(), qPrintable(cp.thongBaoLoi));
    // A second, fresh record is loaded, so the values compared below come from the database and
    // not from what was assigned above.
    BangChiPhiTrongHD doc;
    QVERIFY(doc.load(DQWhere(doc.primaryKeyName(), QStringLiteral("="), QStringLiteral("1"))));
    QCOMPARE(doc.DON_GIA.get().toLongLong(), 9000000LL);
    QCOMPARE(doc.TEN_CHI_PHI.get().toString(), QStringLiteral("Phí trước bạ"));

    District d;
    d.districtid = QStringLiteral("Q900001");
    d.provinceid = QStringLiteral("T000001");
    d.name = QStringLiteral("Ba Đình");
    QVERIFY2(d.insert(), qPrintable(d.thongBaoLoi));
    District d2;
    QVERIFY(d2.load(DQWhere(QStringLiteral("districtid"), QStringLiteral("="), QStringLiteral("Q900001"))));
    // get() on the foreign key gives the raw code, while the arrow on the next line follows it to
    // the province record and reads that record's name.
    QCOMPARE(d2.provinceid.get().toString(), QStringLiteral("T000001"));
    QCOMPARE(d2.provinceid->name.get().toString(), QStringLiteral("Hà Nội"));
    // tinhVaQuanHuyen later expects exactly two districts, so this one must not stay behind.
    QVERIFY(chay(QStringLiteral("DELETE FROM district")));
}

// Prices must survive beyond 32 bits. 10,000,000,000,000 is far above 4,294,967,295, the largest
// unsigned 32-bit value, so a column, a binding or a conversion that narrows it would give back
// another number.
void tst_danhmuc::modelXeGia64Bit()
{
    // The vehicle type has to exist, since the test also reads its name through the model's
    // foreign key.
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_XE (LOAIXEID, TEN) VALUES (71, 'Tải nặng')")));
    ModelXe m;
    m.MODELXEID = QStringLiteral("QX-64");
    m.LOAIXEID = QStringLiteral("71");
    m.GIA_BAN = qlonglong(10000000000000LL);
    m.GIA_NHAP = qlonglong(99000000000LL);
    QVERIFY2(m.insert(), qPrintable(m.thongBaoLoi));
    ModelXe doc;
    QVERIFY(doc.load(DQWhere(QStringLiteral("MODELXEID"), QStringLiteral("="), QStringLiteral("QX-64"))));
    QCOMPARE(doc.GIA_BAN.get().toLongLong(), 10000000000000LL);
    QCOMPARE(doc.LOAIXEID->TEN.get().toString(), QStringLiteral("Tải nặng"));
    // Both tables are left empty again, so neither QX-64 nor type 71 shows up in a later count.
    QVERIFY(chay(QStringLiteral("DELETE FROM MODEL_XE")));
    QVERIFY(chay(QStringLiteral("DELETE FROM LOAI_XE")));
}

// The own delete of a missing key answers false with "Không xoa duoc".
void tst_danhmuc::xoaRiengKhongCoDong()
{
    // Created before the delete so that it is already in place when the message box opens.
    DialogResponder r;
    LoaiThung lt;
    // No test adds a row with this key, so the delete matches nothing.
    QVERIFY(!lt.xoa(424242));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Thông tin"));
    QCOMPARE(r.last().text, QStringLiteral("Không xoa duoc"));
}

// The key each catalogue gives a new row, and what else the add writes.
void tst_danhmuc::maDanhMuc_data()
{
    // The values streamed into each row below must follow this order of columns. mau is a regular
    // expression for the key: plain digits for the numbered catalogues, or a prefix and exactly
    // six digits, as in DVT000001.
    QTest::addColumn<TaoDanhMuc>("taoDialog");
    QTest::addColumn<QString>("bang");
    QTest::addColumn<QString>("tieuDe");
    QTest::addColumn<QString>("mau");
    QTest::newRow("kho") << tao<KD_Kho>() << "KHO" << "Danh mục kho" << "^[0-9]+$";
    QTest::newRow("loai thung") << tao<KD_LoaiThung>() << "LOAI_THUNG" << "Loại thùng" << "^[0-9]+$";
    QTest::newRow("loai xe") << tao<KD_LoaiXe>() << "LOAI_XE" << "Danh mục loại xe" << "^[0-9]+$";
    QTest::newRow("linh vuc") << tao<KD_LinhVuc>() << "LINH_VUC" << "Danh mục lĩnh vực" << "^[0-9]+$";
    QTest::newRow("nguon") << tao<KD_Nguon>() << "NGUON" << "Danh mục nguồn khách hàng" << "^[0-9]+$";
    QTest::newRow("nganh nghe") << tao<KD_NganhNghe>() << "NGANH_NGHE" << "Danh mục ngành nghề" << "^[0-9]+$";
    QTest::newRow("muc dich") << tao<KD_MucDichSuDung>() << "MUC_DICH_SU_DUNG" << "Danh mục, mục đích sử dụng"
                              << "^[0-9]+$";
    QTest::newRow("mau son") << tao<KD_MauSon>() << "MAU_SON" << "Danh mục màu sơn" << "^[0-9]+$";
    QTest::newRow("dvt") << tao<KD_Dvt>() << "DVT" << "Danh mục đơn vị tính" << "^DVT[0-9]{6}$";
    QTest::newRow("chi phi") << tao<KD_HDChiPhiLienQuan>() << "BANG_CHI_PHI_TRONG_HD"
                             << "Danh mục chi phí cho hợp đồng" << "^[0-9]+$";
    QTest::newRow("nguon ngan hang") << tao<KD_DanhMucNguonNganHang>() << "DANH_MUC_NGUON_NGAN_HANG"
                                     << "Danh mục nguồn ngân hàng" << "^[0-9]+$";
    QTest::newRow("ngan hang") << tao<KD_DanhMucNganHang>() << "DANH_MUC_NGAN_HANG" << "Danh mục ngân hàng"
                               << "^NH[0-9]{6}$";
}

void tst_danhmuc::maDanhMuc()
{
    QFETCH(TaoDanhMuc, taoDialog);
    QFETCH(QString, bang);
    QFETCH(QString, tieuDe);
    QFETCH(QString, mau);
    // Starting from an empty table lets the counts below be exact numbers.
    QVERIFY(chay(QStringLiteral("DELETE FROM %1").arg(bang)));
    DialogResponder r;
    std::unique_ptr<DanhMucDialog> d(taoDialog());
    d->show();
    QCOMPARE(d->windowTitle(), tieuDe);
    // Not every catalogue has a price box. The pointer stays null for those without one, hence the
    // check before it is set.
    auto *spin = d->findChild<QSpinBox *>(QStringLiteral("spinBox"));
    if (spin)
        spin->setValue(150000);
    // Empty: nothing happens. The price goes with the first row only: a save resets it.
    QVERIFY(bam(d.get(), QStringLiteral("pushButton")));
    // Also proves that the click with an empty name did not add a blank row, which would throw off
    // every count after it.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1").arg(bang)).toInt(), 0);
    for (const QString &ten : {QStringLiteral("Thứ nhất"), QStringLiteral("Thứ hai")}) {
        QVERIFY(datText(d.get(), QStringLiteral("lineEdit"), ten));
        QVERIFY(bam(d.get(), QStringLiteral("pushButton")));
        // A successful add clears the field. themBiTuChoi checks the opposite case, where the name
        // stays.
        QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(), QString());
    }
    // The key column's name is taken from the model, so the same query serves every table. ORDER
    // BY 1 sorts by the first selected column.
    const QStringList khoa = cot(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(d->model()->primaryKey().fieldName(0), bang));
    QCOMPARE(khoa.size(), 2);
    // The two names were added one right after the other, so equal keys here would mean that the
    // code was not advanced between adds.
    QVERIFY(khoa.at(0) != khoa.at(1));
    for (const QString &k : khoa)
        QVERIFY2(QRegularExpression(mau).match(k).hasMatch(), qPrintable(k));
    // The test never reloads the model, so the dialog itself must have brought both new rows into
    // its grid.
    QCOMPARE(d->model()->rowCount(), 2);
    if (bang == QLatin1String("BANG_CHI_PHI_TRONG_HD")) {
        // Exactly one of the two rows may match: the first add took 150000 from the box, and the
        // save then put the box back to 0, which the second add used. Passing this count also
        // means the price box was found, so spin can be used on the next line.
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TI_LE = 1 AND DON_GIA = 150000").arg(bang)).toInt(), 1);
        QCOMPARE(spin->value(), 0);
    }
    if (bang == QLatin1String("KHO")) {
        // Of the catalogues tried here KHO is the one that confirms each add, so two adds give two
        // messages. The click with an empty name must not give a third.
        QCOMPARE(r.seen.size(), 2);
        QCOMPARE(r.last().title, QStringLiteral("Thông tin"));
        QCOMPARE(r.last().text, QStringLiteral("Đã thêm kho Thứ hai"));
        QVERIFY(giaTri(QStringLiteral("SELECT COUNT(*) FROM KHO WHERE VI_TRI IS NULL")).toInt() == 2);
    } else {
        // Elsewhere a successful add is silent, so any message at all would be an error or an
        // unwanted confirmation.
        QCOMPARE(r.seen.size(), 0);
    }
    // The creation date is not filled in by the add, so both rows keep NULL there.
    if (bang == QLatin1String("DANH_MUC_NGUON_NGAN_HANG"))
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NGAY_TAO IS NULL").arg(bang)).toInt(), 2);
}

// The pattern: edit under "Sửa", delete from the row menu, OK writes every pending edit in
// one transaction; a refused write keeps the dialog open with its edits for a retry.
void tst_danhmuc::mauDanhMuc_data()
{
    // cotTen is the zero-based column of the name: 2 in KHO, 1 in the other three. An empty
    // thongBaoXoa skips the check of the message after a delete. Two further tests reuse this
    // table, so a row added here runs in all three.
    QTest::addColumn<TaoDanhMuc>("taoDialog");
    QTest::addColumn<QString>("bang");
    QTest::addColumn<int>("cotTen");
    QTest::addColumn<QString>("thongBaoXoa");
    QTest::newRow("kho") << tao<KD_Kho>() << "KHO" << 2 << "Đã xóa kho Ba";
    QTest::newRow("loai xe") << tao<KD_LoaiXe>() << "LOAI_XE" << 1 << QString();
    QTest::newRow("dvt") << tao<KD_Dvt>() << "DVT" << 1 << QString();
    QTest::newRow("ngan hang") << tao<KD_DanhMucNganHang>() << "DANH_MUC_NGAN_HANG" << 1 << QString();
}

void tst_danhmuc::mauDanhMuc()
{
    QFETCH(TaoDanhMuc, taoDialog);
    QFETCH(QString, bang);
    QFETCH(int, cotTen);
    QFETCH(QString, thongBaoXoa);
    QVERIFY(chay(QStringLiteral("DELETE FROM %1").arg(bang)));
    DialogResponder r;
    std::unique_ptr<DanhMucDialog> d(taoDialog());
    d->show();
    for (const QString &ten : {QStringLiteral("Một"), QStringLiteral("Hai"), QStringLiteral("Ba")}) {
        QVERIFY(datText(d.get(), QStringLiteral("lineEdit"), ten));
        QVERIFY(bam(d.get(), QStringLiteral("pushButton")));
    }
    QSqlTableModel *m = d->model();
    // The key and name columns are looked up from the model, since the SQL below has to work for
    // tables with different column names.
    const QString khoaCot = m->primaryKey().fieldName(0);
    const QString tenCot = m->record().fieldName(cotTen);
    QCOMPARE(m->rowCount(), 3);
    auto *view = d->findChild<QTableView *>(QStringLiteral("tableView"));
    // The grid starts out locked, and the "Sửa" box is what unlocks it.
    QVERIFY(!view->isEnabled());
    d->findChild<QCheckBox *>(QStringLiteral("checkBoxChoPhepSua"))->click();
    QVERIFY(view->isEnabled());

    // Below the last row nothing is current and nothing is deleted.
    r.seen.clear();
    bamXoaDong(d.get(), -1);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1").arg(bang)).toInt(), 3);
    // Row 2 is "Ba", the last one added. Unlike the edits that follow, a delete is written at
    // once: the query on the next line sees it although OK was not pressed.
    bamXoaDong(d.get(), 2);
    QCOMPARE(cot(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(tenCot, bang)),
             QStringList({QStringLiteral("Hai"), QStringLiteral("Một")}));
    QCOMPARE(m->rowCount(), 2);
    if (!thongBaoXoa.isEmpty()) {
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().text, thongBaoXoa);
    }

    // Edits in the grid wait for OK; the second collides with the first row's key.
    QAbstractItemModel *vm = view->model();
    // Both keys are kept: khoa0 to create the collision and to find the row in SQL, khoa1 to undo
    // the collision later.
    const QVariant khoa0 = vm->index(0, 0).data(Qt::EditRole);
    const QVariant khoa1 = vm->index(1, 0).data(Qt::EditRole);
    QVERIFY(vm->setData(vm->index(0, cotTen), QStringLiteral("Một đã sửa")));
    // Row 1 now carries the key of row 0. The grid accepts this, because uniqueness is checked
    // only by the database when the edit is written.
    QVERIFY(vm->setData(vm->index(1, 0), khoa0));
    // Read straight from the table, the first row still has its old name, so nothing was written
    // while editing.
    QCOMPARE(giaTri(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(tenCot, bang, khoaCot), {khoa0}).toString(),
             QStringLiteral("Một"));
    r.seen.clear();
    bamOk(d.get());
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không lưu được ")));
    // The word comes from the database's own error text, which shows that the real reason is
    // passed on behind the fixed opening.
    QVERIFY(r.last().text.contains(QStringLiteral("Duplicate")));
    QVERIFY(d->isVisible());
    // 0 is the value before the dialog is finished, so together with isVisible() it shows that OK
    // did not close it.
    QCOMPARE(d->result(), 0);
    // Rolled back, and both edits still pending.
    QCOMPARE(giaTri(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(tenCot, bang, khoaCot), {khoa0}).toString(),
             QStringLiteral("Một"));
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(vm->index(0, cotTen).data().toString(), QStringLiteral("Một đã sửa"));
    // The model must still count these cells as changed. If a failed save cleared the marks, the
    // grid would go on showing the new text while the next OK wrote nothing.
    QVERIFY(m->isDirty(m->index(0, cotTen)));
    QVERIFY(m->isDirty(m->index(1, 0)));

    // Put the key back, untick "Sửa": OK still writes the remaining edit and closes.
    QVERIFY(vm->setData(vm->index(1, 0), khoa1));
    // Unticking locks the grid again but must not throw away what is pending.
    d->findChild<QCheckBox *>(QStringLiteral("checkBoxChoPhepSua"))->click();
    bamOk(d.get());
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(cot(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(tenCot, bang)),
             QStringList({QStringLiteral("Hai"), QStringLiteral("Một đã sửa")}));
}

void tst_danhmuc::dongDaBiXoa_data()
{
    // Runs the same four catalogues, including where each keeps its name column.
    mauDanhMuc_data();
}

// A row the first user deletes, edited in the second user's grid: OK says the row is gone,
// stores nothing and keeps the dialog open with the edit; the deletion stands.
void tst_danhmuc::dongDaBiXoa()
{
    QFETCH(TaoDanhMuc, taoDialog);
    QFETCH(QString, bang);
    QFETCH(int, cotTen);
    DialogResponder r;
    std::unique_ptr<DanhMucDialog> a;
    std::unique_ptr<DanhMucDialog> b;
    haiCuaSo(taoDialog, bang, &a, &b);
    // A QVERIFY that fails inside haiCuaSo leaves only that helper, so a or b may still be empty
    // here. Going on would dereference a null pointer.
    if (QTest::currentTestFailed())
        return;
    // Finds a row by the name it shows, so the test does not depend on how the grid sorts. The
    // result is -1 when no row has that name.
    const auto dongCo = [cotTen](DanhMucDialog *d, const QString &ten) {
        QAbstractItemModel *vm = d->findChild<QTableView *>(QStringLiteral("tableView"))->model();
        for (int i = 0; i < vm->rowCount(); ++i)
            if (vm->index(i, cotTen).data().toString() == ten)
                return i;
        return -1;
    };
    const QString tenCot = a->model()->record().fieldName(cotTen);
    a->findChild<QCheckBox *>(QStringLiteral("checkBoxChoPhepSua"))->click();
    // Checked first because bamXoaDong takes a negative row as a click below the last row, which
    // deletes nothing.
    QVERIFY(dongCo(a.get(), QStringLiteral("Hai")) >= 0);
    bamXoaDong(a.get(), dongCo(a.get(), QStringLiteral("Hai")));
    QCOMPARE(cot(QStringLiteral("SELECT %1 FROM %2").arg(tenCot, bang)), QStringList{QStringLiteral("Một")});

    b->findChild<QCheckBox *>(QStringLiteral("checkBoxChoPhepSua"))->click();
    QAbstractItemModel *vm = b->findChild<QTableView *>(QStringLiteral("tableView"))->model();
    const int hai = dongCo(b.get(), QStringLiteral("Hai"));
    QVERIFY(hai >= 0);
    // The edit is accepted because b still shows the row that a has deleted. The conflict can only
    // surface when OK writes it.
    QVERIFY(vm->setData(vm->index(hai, cotTen), QStringLiteral("Hai đã sửa")));
    r.seen.clear();
    bamOk(b.get());
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Không lưu được vì dòng "))
                 && r.last().text.contains(QStringLiteral("không còn nữa: người khác đã xóa dòng này")),
             qPrintable(r.last().text));
    QVERIFY(b->isVisible());
    QCOMPARE(b->result(), 0);
    // The update found no row to change. That must neither pass for success nor bring the deleted
    // row back.
    QCOMPARE(cot(QStringLiteral("SELECT %1 FROM %2").arg(tenCot, bang)), QStringList{QStringLiteral("Một")});
    // The old row number still works because the refused save did not reload b's grid.
    QCOMPARE(vm->index(hai, cotTen).data().toString(), QStringLiteral("Hai đã sửa"));
}

void tst_danhmuc::haiCuaSoMotO_data()
{
    mauDanhMuc_data();
}

// One row's name changed in two windows: the first OK stores it; the second is refused,
// stores nothing and keeps the dialog open with its edit; the same window's edit of another
// row's name alone is stored.
void tst_danhmuc::haiCuaSoMotO()
{
    QFETCH(TaoDanhMuc, taoDialog);
    QFETCH(QString, bang);
    QFETCH(int, cotTen);
    DialogResponder r;
    std::unique_ptr<DanhMucDialog> a;
    std::unique_ptr<DanhMucDialog> b;
    haiCuaSo(taoDialog, bang, &a, &b);
    if (QTest::currentTestFailed())
        return;
    const QString tenCot = a->model()->record().fieldName(cotTen);
    // Changes the first row named cu to moi and returns false if there is none. It uses
    // setChecked(true) instead of click(), so calling it again on the same window would not lock
    // the grid.
    const auto sua = [cotTen](DanhMucDialog *d, const QString &cu, const QString &moi) {
        d->findChild<QCheckBox *>(QStringLiteral("checkBoxChoPhepSua"))->setChecked(true);
        QAbstractItemModel *vm = d->findChild<QTableView *>(QStringLiteral("tableView"))->model();
        for (int i = 0; i < vm->rowCount(); ++i)
            if (vm->index(i, cotTen).data().toString() == cu)
                return vm->setData(vm->index(i, cotTen), moi);
        return false;
    };
    QVERIFY(sua(a.get(), QStringLiteral("Hai"), QStringLiteral("Hai của A")));
    bamOk(a.get());
    QCOMPARE(a->result(), int(QDialog::Accepted));

    // b still finds the name "Hai", although the database already holds "Hai của A". Its edit
    // therefore starts from an outdated value, and that is what the save has to notice.
    QVERIFY(sua(b.get(), QStringLiteral("Hai"), QStringLiteral("Hai của B")));
    r.seen.clear();
    bamOk(b.get());
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Không lưu được vì dòng "))
                 && r.last().text.contains(QStringLiteral("đã được người khác sửa sau khi bạn mở")),
             qPrintable(r.last().text));
    QVERIFY(b->isVisible());
    QCOMPARE(b->result(), 0);
    // The first save stands, and nothing of b's edit got through.
    QCOMPARE(cot(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(tenCot, bang)),
             QStringList({QStringLiteral("Hai của A"), QStringLiteral("Một")}));
    QAbstractItemModel *vm = b->findChild<QTableView *>(QStringLiteral("tableView"))->model();
    // The refused text is still in b's grid, so the user does not lose what was typed.
    QVERIFY(cotCuaMoHinh(vm, cotTen).contains(QStringLiteral("Hai của B")));

    // This window is opened after a's save and so starts from the current rows. Its edit of the
    // other row goes through even while b is still open with a refused one.
    std::unique_ptr<DanhMucDialog> c(taoDialog());
    c->show();
    QVERIFY(sua(c.get(), QStringLiteral("Một"), QStringLiteral("Một của C")));
    bamOk(c.get());
    QCOMPARE(c->result(), int(QDialog::Accepted));
    QCOMPARE(cot(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(tenCot, bang)),
             QStringList({QStringLiteral("Hai của A"), QStringLiteral("Một của C")}));
}

// A name typed decomposed (letters plus combining marks) is stored composed, whether it is
// added through the record or edited in the grid.
void tst_danhmuc::luuVanBanDungHop_data()
{
    // false types the name into the field and adds it; true edits a row that is already in the
    // grid. The two ways store the text through different code, so both are tried.
    QTest::addColumn<bool>("quaLuoi");
    QTest::newRow("them") << false;
    QTest::newRow("sua trong luoi") << true;
}

void tst_danhmuc::luuVanBanDungHop()
{
    QFETCH(bool, quaLuoi);
    const QString ten = QStringLiteral("Kho Bắc Ninh Đông Hưng");
    // Form D splits each accented letter that can be split, such as ắ into a, a breve and an acute
    // accent. The check below makes sure the two strings really differ, since otherwise the test
    // would prove nothing.
    const QString tach = ten.normalized(QString::NormalizationForm_D);
    QVERIFY(tach != ten);
    QVERIFY(chay(QStringLiteral("DELETE FROM KHO")));
    DialogResponder r;
    KD_Kho d(nullptr);
    d.show();
    // The grid case first needs a row to edit, so it adds a placeholder name that is overwritten
    // below.
    QVERIFY(datText(&d, QStringLiteral("lineEdit"), quaLuoi ? QStringLiteral("Tạm") : tach));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    if (quaLuoi) {
        d.findChild<QCheckBox *>(QStringLiteral("checkBoxChoPhepSua"))->click();
        QAbstractItemModel *vm = d.findChild<QTableView *>(QStringLiteral("tableView"))->model();
        // Column 2 is the name in KHO, as in mauDanhMuc_data.
        QVERIFY(vm->setData(vm->index(0, 2), tach));
        bamOk(&d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    // The comparison is made on the strings read back, character code by character code. A
    // comparison inside SQL could treat the two forms as equal, depending on the collation.
    QCOMPARE(cot(QStringLiteral("SELECT TEN FROM KHO")), QStringList{ten});
}

// An add the database refuses says so and keeps the typed name (it was silent in eight).
void tst_danhmuc::themBiTuChoi()
{
    // The trigger makes the server refuse every insert into NGUON with a text of its own, so a
    // failed add can be produced at will and its reason recognised in the message.
    QVERIFY(chay(QStringLiteral("CREATE TRIGGER tu_choi_nguon BEFORE INSERT ON NGUON FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'nguon bi khoa'")));
    DialogResponder r;
    KD_Nguon d;
    d.show();
    QVERIFY(datText(&d, QStringLiteral("lineEdit"), QStringLiteral("Hội chợ")));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Error"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Khong the them moi ")));
    QVERIFY(r.last().text.contains(QStringLiteral("nguon bi khoa")));
    QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(), QStringLiteral("Hội chợ"));
    // Needed so that the table takes inserts again.
    QVERIFY(chay(QStringLiteral("DROP TRIGGER tu_choi_nguon")));
}

// A drawn code that someone else stored meanwhile is drawn again once; the second add succeeds.
void tst_danhmuc::maDaBiLayRutLai()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM DVT")));
    DialogResponder r;
    KD_Dvt d(nullptr);
    d.show();
    QVERIFY(datText(&d, QStringLiteral("lineEdit"), QStringLiteral("Cái")));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    // The table was empty, so the single row is the one just added.
    const QString dau = giaTri(QStringLiteral("SELECT DVTID FROM DVT")).toString();
    QVERIFY(dau.startsWith(QStringLiteral("DVT")));
    // Works out the code that comes next: DVT000012 gives 12 after the prefix, plus 1 is 13,
    // padded to DVT000013. Storing it by hand means the dialog's next draw hits a key that is
    // already taken.
    const QString ke = QStringLiteral("DVT%1").arg(dau.mid(3).toInt() + 1, 6, 10, QLatin1Char('0'));
    QVERIFY(chay(QStringLiteral("INSERT INTO DVT (DVTID, TEN) VALUES ('%1', 'Khác')").arg(ke)));
    QVERIFY(datText(&d, QStringLiteral("lineEdit"), QStringLiteral("Bộ")));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    // The collision is settled without telling the user: no message appears.
    QCOMPARE(r.seen.size(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM DVT")).toInt(), 3);
    // The row that took the code first keeps its name, so the retry did not overwrite it.
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN FROM DVT WHERE DVTID = '%1'").arg(ke)).toString(), QStringLiteral("Khác"));
    // Codes of equal width padded with zeros sort as text in the same order as their numbers, so
    // this comparison shows that the new row took a later code.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM DVT WHERE TEN = 'Bộ' AND DVTID > '%1'").arg(ke)).toInt(), 1);
}

// A refused grid save rolls back and leaves the inserted, changed and removed rows pending.
void tst_danhmuc::luuLuoiKhoiPhuc()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM LOAI_XE")));
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_XE VALUES (1, 'a'), (2, 'b'), (3, 'c')")));
    // Uses a bare model without any dialog, so this checks luuLuoi on its own.
    QSqlTableModel m;
    m.setTable(QStringLiteral("LOAI_XE"));
    // Keeps every change in the model until it is submitted. With the other strategies some of the
    // edits below would be written straight away, and there would be nothing to roll back.
    m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    QVERIFY(m.select());
    QVERIFY(m.setData(m.index(0, 1), QStringLiteral("a2")));
    // With manual submit a removed row only gets a mark and still counts. The model therefore
    // still has three rows, and the new one goes in at index 3.
    QVERIFY(m.removeRows(1, 1));
    QVERIFY(m.insertRows(3, 1));
    QVERIFY(m.setData(m.index(3, 0), 3));   // a key that exists: the insert fails last
    QVERIFY(m.setData(m.index(3, 1), QStringLiteral("d")));
    QString loi;
    QVERIFY(!luuLuoi({&m}, &loi));
    QVERIFY(loi.contains(QStringLiteral("Duplicate")));
    // Changing row 1 and deleting row 2 were valid by themselves. Finding both undone shows that
    // all three writes share one transaction.
    QCOMPARE(cot(QStringLiteral("SELECT CONCAT(LOAIXEID, TEN) FROM LOAI_XE ORDER BY 1")),
             QStringList({QStringLiteral("1a"), QStringLiteral("2b"), QStringLiteral("3c")}));
    // Three loaded rows, the removed one among them, plus the pending new one.
    QCOMPARE(m.rowCount(), 4);
    QCOMPARE(m.index(0, 1).data().toString(), QStringLiteral("a2"));
    // QSqlTableModel shows "!" in the row header for a row marked for deletion and "*" for one not
    // yet inserted. Both marks must survive the failed save, or the retry would skip those rows.
    QCOMPARE(m.headerData(1, Qt::Vertical).toString(), QStringLiteral("!"));
    QCOMPARE(m.headerData(3, Qt::Vertical).toString(), QStringLiteral("*"));
    QCOMPARE(m.index(3, 1).data().toString(), QStringLiteral("d"));

    // Only the bad key is corrected. The same model is then saved again without repeating the
    // other edits, which gives 1a2, no row 2, 3c and 4d.
    QVERIFY(m.setData(m.index(3, 0), 4));
    QVERIFY2(luuLuoi({&m}, &loi), qPrintable(loi));
    QCOMPARE(cot(QStringLiteral("SELECT CONCAT(LOAIXEID, TEN) FROM LOAI_XE ORDER BY 1")),
             QStringList({QStringLiteral("1a2"), QStringLiteral("3c"), QStringLiteral("4d")}));
}

// Every field of a vehicle model goes through the editor and comes back.
void tst_danhmuc::modelXeQuaTrinhSua()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM MODEL_XE")));
    QVERIFY(chay(QStringLiteral("DELETE FROM LOAI_XE")));
    // These two types stay in the table after the test, and danhSachModelXe relies on them.
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_XE VALUES (1, 'Xe tải nhẹ'), (2, 'Xe tải nặng')")));
    DialogResponder r;
    {
        // An empty code opens the editor for a new model; a code given here opens that model for
        // updating instead.
        KD_CreateUpdateModelXe e(QString(), nullptr);
        QCOMPARE(e.windowTitle(), QStringLiteral("Chi tiết model xe"));
        QCOMPARE(tim<QPushButton>(&e, QStringLiteral("pushButtonCreateUpdate"))->text(), QStringLiteral("Thêm mới"));
        // A code of blanks is refused.
        QVERIFY(datText(&e, QStringLiteral("lineEditModelXe"), QStringLiteral("   ")));
        QVERIFY(bam(&e, QStringLiteral("pushButtonCreateUpdate")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Error"));
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MODEL_XE")).toInt(), 0);

        QVERIFY(datText(&e, QStringLiteral("lineEditModelXe"), QStringLiteral("QH-2400")));
        // The second entry is type 2, as the stored LOAIXEID shows below.
        tim<QComboBox>(&e, QStringLiteral("comboBoxLoaiXe"))->setCurrentIndex(1);
        // QSpinBox works with int and could not hold this price. A double keeps whole numbers
        // exact up to 2^53, about 9 × 10^15, so 10^13 passes through unchanged.
        tim<QDoubleSpinBox>(&e, QStringLiteral("giaBandoubleSpinBox_2"))->setValue(1e13);
        tim<QDoubleSpinBox>(&e, QStringLiteral("giaNhapdoubleSpinBox"))->setValue(99999999999.0);
        tim<QSpinBox>(&e, QStringLiteral("tongTrongTaispinBox"))->setValue(24000);
        tim<QSpinBox>(&e, QStringLiteral("trongLuongBanThanspinBox"))->setValue(9500);
        tim<QSpinBox>(&e, QStringLiteral("namSXspinBox"))->setValue(2025);
        tim<QSpinBox>(&e, QStringLiteral("soChoNgoispinBox_2"))->setValue(3);
        tim<QSpinBox>(&e, QStringLiteral("thoiGianBaoHanh"))->setValue(36);
        tim<QSpinBox>(&e, QStringLiteral("soKm"))->setValue(150000);
        tim<QComboBox>(&e, QStringLiteral("comboBoxKieuSX"))->setCurrentIndex(1);
        QVERIFY(bam(&e, QStringLiteral("pushButtonCreateUpdate")));
        QCOMPARE(e.result(), int(QDialog::Accepted));
    }
    // Read with plain SQL, so an error shared by the editor's saving and loading cannot hide. The
    // value(i) checks follow the order of the columns here.
    QSqlQuery q(QStringLiteral("SELECT LOAIXEID, GIA_BAN, GIA_NHAP, TONG_TRONG_TAI, TRONG_LUONG_BAN_THAN, NAM_SX, "
                               "SO_CHO_NGOI, THOI_GIAN_BAO_HANH, SO_KM, KIEU_SX FROM MODEL_XE WHERE MODELXEID = 'QH-2400'"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 2);
    QCOMPARE(q.value(1).toLongLong(), 10000000000000LL);
    QCOMPARE(q.value(2).toLongLong(), 99999999999LL);
    QCOMPARE(q.value(3).toInt(), 24000);
    QCOMPARE(q.value(4).toInt(), 9500);
    QCOMPARE(q.value(5).toInt(), 2025);
    QCOMPARE(q.value(6).toInt(), 3);
    QCOMPARE(q.value(7).toInt(), 36);
    QCOMPARE(q.value(8).toInt(), 150000);
    QCOMPARE(q.value(9).toString(), QStringLiteral("lắp ráp"));
    // Sets a column outside the editor before it is opened again. The update must leave this text
    // alone, which is checked after the save.
    QVERIFY(chay(QStringLiteral("UPDATE MODEL_XE SET MO_TA = 'ghi chú' WHERE MODELXEID = 'QH-2400'")));

    KD_CreateUpdateModelXe e(QStringLiteral("QH-2400"), nullptr);
    QVERIFY(e.laCapNhat());
    QCOMPARE(tim<QPushButton>(&e, QStringLiteral("pushButtonCreateUpdate"))->text(), QStringLiteral("Cập nhật"));
    // The code is the key by which the update finds its row, so it is locked while an existing
    // model is edited.
    QVERIFY(!tim<QLineEdit>(&e, QStringLiteral("lineEditModelXe"))->isEnabled());
    QCOMPARE(tim<QLineEdit>(&e, QStringLiteral("lineEditModelXe"))->text(), QStringLiteral("QH-2400"));
    QCOMPARE(tim<QComboBox>(&e, QStringLiteral("comboBoxLoaiXe"))->currentText(), QStringLiteral("Xe tải nặng"));
    QCOMPARE(tim<QDoubleSpinBox>(&e, QStringLiteral("giaBandoubleSpinBox_2"))->value(), 1e13);
    QCOMPARE(tim<QDoubleSpinBox>(&e, QStringLiteral("giaNhapdoubleSpinBox"))->value(), 99999999999.0);
    QCOMPARE(tim<QSpinBox>(&e, QStringLiteral("tongTrongTaispinBox"))->value(), 24000);
    QCOMPARE(tim<QSpinBox>(&e, QStringLiteral("trongLuongBanThanspinBox"))->value(), 9500);
    QCOMPARE(tim<QSpinBox>(&e, QStringLiteral("namSXspinBox"))->value(), 2025);
    QCOMPARE(tim<QSpinBox>(&e, QStringLiteral("soChoNgoispinBox_2"))->value(), 3);
    QCOMPARE(tim<QSpinBox>(&e, QStringLiteral("thoiGianBaoHanh"))->value(), 36);
    QCOMPARE(tim<QSpinBox>(&e, QStringLiteral("soKm"))->value(), 150000);
    QCOMPARE(tim<QComboBox>(&e, QStringLiteral("comboBoxKieuSX"))->currentText(), QStringLiteral("lắp ráp"));
    // Only the price is changed, so the save has to carry the other fields over as they were
    // loaded.
    tim<QDoubleSpinBox>(&e, QStringLiteral("giaBandoubleSpinBox_2"))->setValue(1650000000.0);
    QVERIFY(bam(&e, QStringLiteral("pushButtonCreateUpdate")));
    QCOMPARE(e.result(), int(QDialog::Accepted));
    QCOMPARE(giaTri(QStringLiteral("SELECT GIA_BAN FROM MODEL_XE")).toLongLong(), 1650000000LL);
    QCOMPARE(giaTri(QStringLiteral("SELECT MO_TA FROM MODEL_XE")).toString(), QStringLiteral("ghi chú"));

    // Deleted by someone else while the editor is open: the update says the row is gone and
    // the editor stays open; nothing comes back.
    {
        // The editor must load the model before the row is deleted on the next line; the other way
        // round there would be no conflict to test.
        KD_CreateUpdateModelXe mat(QStringLiteral("QH-2400"), nullptr);
        QVERIFY(chay(QStringLiteral("DELETE FROM MODEL_XE WHERE MODELXEID = 'QH-2400'")));
        tim<QDoubleSpinBox>(&mat, QStringLiteral("giaBandoubleSpinBox_2"))->setValue(1700000000.0);
        r.seen.clear();
        QVERIFY(bam(&mat, QStringLiteral("pushButtonCreateUpdate")));
        QVERIFY(r.waitFor(1));
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Không thể cập nhật "))
                     && r.last().text.contains(QStringLiteral("QH-2400 không còn nữa")),
                 qPrintable(r.last().text));
        QVERIFY(mat.result() != QDialog::Accepted);
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MODEL_XE")).toInt(), 0);
        // A second press must not turn into an insert now that the code is free. The messages were
        // not cleared in between, so the count waited for is 2.
        QVERIFY(bam(&mat, QStringLiteral("pushButtonCreateUpdate")));
        QVERIFY(r.waitFor(2));
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MODEL_XE")).toInt(), 0);
    }
    // Puts the code back, because the duplicate check below needs it taken.
    QVERIFY(chay(QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID) SELECT 'QH-2400', LOAIXEID FROM LOAI_XE LIMIT 1")));

    // An existing code is refused with the database's reason.
    KD_CreateUpdateModelXe trung(QString(), nullptr);
    QVERIFY(datText(&trung, QStringLiteral("lineEditModelXe"), QStringLiteral("QH-2400")));
    r.seen.clear();
    QVERIFY(bam(&trung, QStringLiteral("pushButtonCreateUpdate")));
    QVERIFY(r.waitFor(1));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không thể insert ")));
    // As the refused insert must not close the editor, the user can still choose another code.
    QVERIFY(trung.result() != QDialog::Accepted);
}

// The list leaves out models not in use or of no known type; "Xóa" waits for OK.
void tst_danhmuc::danhSachModelXe()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM MODEL_XE")));
    // One row per case: A1 has NULL for IS_SU_DUNG and still counts as in use, A2 is plainly
    // listed, A3 is switched off, and A4 has type 99, which does not exist. That leaves A1 and A2.
    QVERIFY(chay(QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID, GIA_BAN, IS_SU_DUNG) VALUES "
                                "('A1', 1, 5, NULL), ('A2', 2, 6, TRUE), ('A3', 1, 7, FALSE), ('A4', 99, 8, TRUE)")));
    KD_ModelXe d;
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Danh mục model xe"));
    QCOMPARE(d.model()->rowCount(), 2);
    // The column shows the name of the type instead of its number 2. That name comes from the rows
    // modelXeQuaTrinhSua left in LOAI_XE.
    QCOMPARE(d.model()->index(1, 1).data().toString(), QStringLiteral("Xe tải nặng"));
    bamXoaDong(&d, 0);
    // All four rows are still stored: here a delete is only marked, unlike in the catalogues of
    // mauDanhMuc, where it is written at once.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MODEL_XE")).toInt(), 4);
    bamOk(&d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Only A1 is gone. The rows the list hides, A3 and A4, are not touched by the save.
    QCOMPARE(cot(QStringLiteral("SELECT MODELXEID FROM MODEL_XE ORDER BY 1")),
             QStringList({QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4")}));
}

void tst_danhmuc::tinhVaQuanHuyen()
{
    DialogResponder r;
    DanhMucThanhPho tp;
    tp.show();
    auto *luoi = tim<QTableView>(&tp, QStringLiteral("tableViewThanhpho"));
    QCOMPARE(luoi->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(bam(&tp, QStringLiteral("pushButtonLuu")));   // no name: nothing
    QVERIFY(datText(&tp, QStringLiteral("lineEditThanhpho"), QStringLiteral("Tỉnh Thử")));
    QVERIFY(datText(&tp, QStringLiteral("lineEditKieu"), QStringLiteral("Tỉnh")));
    QVERIFY(bam(&tp, QStringLiteral("pushButtonLuu")));
    QVERIFY(r.waitFor(1));
    // One message in total, so the earlier click without a name gave none.
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(r.last().title, QStringLiteral("Thông báo"));
    QCOMPARE(r.last().text, QStringLiteral("Lưu thành công"));
    QCOMPARE(tim<QLineEdit>(&tp, QStringLiteral("lineEditThanhpho"))->text(), QString());
    // Saving does not refresh the list, so it still shows the seeded rows until the next button
    // reloads it.
    QCOMPARE(tp.model()->rowCount(), 63);
    QVERIFY(bam(&tp, QStringLiteral("pushButton")));
    QCOMPARE(tp.model()->rowCount(), 64);
    // Listed after the seeded 63 (the code may skip a number drawn earlier).
    QVERIFY(tp.model()->index(63, 0).data().toString() > QStringLiteral("T000063"));
    QCOMPARE(tp.model()->index(63, 1).data().toString(), QStringLiteral("Tỉnh Thử"));

    // Each pass opens a new window, since a successful save closes it with Accepted.
    for (const QString &ten : {QStringLiteral("Hải Châu"), QStringLiteral("Sơn Trà")}) {
        r.seen.clear();
        DanhMucQuanHuyenChiTiet ct;
        ct.show();
        auto *cb = tim<QComboBox>(&ct, QStringLiteral("cbThanhpho"));
        // The province is picked by its name. Its code, T000032, is what the district row must
        // carry further down.
        cb->setCurrentIndex(cb->findText(QStringLiteral("Đà Nẵng")));
        QVERIFY(datText(&ct, QStringLiteral("lineEditQuanhuyen"), ten));
        QVERIFY(datText(&ct, QStringLiteral("lineEditKieu"), QStringLiteral("Quận")));
        QVERIFY(bam(&ct, QStringLiteral("btnLuu")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().text, QStringLiteral("Lưu thành công"));
        QCOMPARE(ct.result(), int(QDialog::Accepted));
    }
    DanhMucQuanHuyen qh;
    qh.show();
    QCOMPARE(qh.windowTitle(), QStringLiteral("Quận huyện"));
    // The count holds because banGhiGhiVaDoc removed its own district and nothing since then added
    // one.
    QCOMPARE(qh.model()->rowCount(), 2);
    QCOMPARE(qh.model()->index(0, 0).data().toString(), QStringLiteral("Q000001"));
    QCOMPARE(qh.model()->index(0, 1).data().toString(), QStringLiteral("T000032"));
    QCOMPARE(qh.model()->index(0, 2).data().toString(), QStringLiteral("Hải Châu"));
    QCOMPARE(qh.model()->index(1, 0).data().toString(), QStringLiteral("Q000002"));
    QCOMPARE(qh.model()->index(1, 2).data().toString(), QStringLiteral("Sơn Trà"));
    qh.findChild<QCheckBox *>(QStringLiteral("checkBoxChoPhepSua"))->click();
    bamXoaDong(&qh, -1);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM district")).toInt(), 2);
    // Written at once, with no OK, as the query on the next line shows.
    bamXoaDong(&qh, 0);
    QCOMPARE(cot(QStringLiteral("SELECT name FROM district")), QStringList({QStringLiteral("Sơn Trà")}));
    QCOMPARE(qh.model()->rowCount(), 1);
}

// The combined window opens each of these catalogues modally.
void tst_danhmuc::menuCuaSoChinh()
{
    // Pairs the object name of each menu action with the title its window must have.
    const QList<QPair<QString, QString>> hanhDong = {
        {"actionKho_Xe", "Danh mục kho"}, {"action_don_vitinh", "Danh mục đơn vị tính"},
        {"actionLoai_xe", "Danh mục loại xe"}, {"actionLo_i_th_ng", "Loại thùng"},
        {"actionL_nh_v_c", "Danh mục lĩnh vực"}, {"actionNgu_n", "Danh mục nguồn khách hàng"},
        {"actionNganhNghe", "Danh mục ngành nghề"}, {"actionMucDich", "Danh mục, mục đích sử dụng"},
        {"actionMau_Son", "Danh mục màu sơn"}, {"actionModel_Xe", "Danh mục model xe"},
        {"actionChi_ph_trong_H", "Danh mục chi phí cho hợp đồng"},
        {"actionNgu_n_ng_n_h_ng", "Danh mục nguồn ngân hàng"}, {"actionNg_n_h_ng", "Danh mục ngân hàng"},
        {"actionPhu_ki_n_option", "Danh mục phụ kiện option"}, {"actionNhaCung_Cap", "Nhà cung cấp"},
        {"actionMoi_gioi", "Moi giới"}};
    QuanLyKhoMainTL w;
    w.ensurePolished();   // builds its menus and panels, as showing it would
    DialogResponder r;
    for (const auto &hd : hanhDong) {
        auto *a = w.findChild<QAction *>(hd.first);
        QVERIFY2(a, qPrintable(hd.first));
        // trigger() returns only once the modal window has been closed, which the responder does.
        // Its title is therefore already recorded on the next line and no waiting is needed.
        a->trigger();
        QCOMPARE(r.last().title, hd.second);
    }
    // Each action opened one window and nothing more, so no extra error message slipped in
    // between.
    QCOMPARE(r.seen.size(), hanhDong.size());
}

// A name typed with tags is shown in the catalogue's message as typed, not as formatting.
void tst_danhmuc::tenLaVanBanThuong()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM KHO")));
    // The first pair of brackets makes the factory, the second builds the dialog.
    std::unique_ptr<DanhMucDialog> d(tao<KD_Kho>()());
    d->show();
    QVERIFY(datText(d.get(), QStringLiteral("lineEdit"), QStringLiteral("<b>K</b>")));
    DialogResponder r;
    // -1 is no text format at all. Qt::PlainText is 0, so starting from 0 would let the check
    // below pass even if no message box had been seen.
    int dinhDang = -1;
    // The format has to be read while the box is open. The handler then presses OK itself, so that
    // the add can go on.
    r.then([&](QWidget *w) {
        if (auto *mb = qobject_cast<QMessageBox *>(w)) {
            dinhDang = mb->textFormat();
            mb->button(QMessageBox::Ok)->click();
        }
    });
    QVERIFY(bam(d.get(), QStringLiteral("pushButton")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Đã thêm kho <b>K</b>"));
    // The text of the box is the same string in either format, so the check on it cannot tell
    // whether the tags were shown or turned into bold. Only the format can.
    QCOMPARE(dinhDang, int(Qt::PlainText));
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN FROM KHO")).toString(), QStringLiteral("<b>K</b>"));
}

QELVO_TEST_MAIN(tst_danhmuc)
#include "tst_danhmuc.moc"
