/*
 * Drives the vehicle and body order lists, the stock list, the allocation and contract progress
 * windows and two detail models against a real database, through the same views and models the
 * user works with. Qt Test runs the slots in declaration order, and they share one login and the
 * rows that initTestCase stores. A test that changes the common customers or adds its own puts the
 * tables back, because the row counts and values expected elsewhere depend on them. Edits are
 * checked twice: in the model or view, and by reading the table again with giaTri.
 */
#include "testsupport.h"

#include "bangbaogiachitiet.h"
#include "bangsuataicho.h"
#include "hddngbchitietdinhkem.h"
#include "kd_bangtiendohopdong.h"
#include "kd_bgchitietdongthungmodel.h"
#include "kd_formtiendohopdong.h"
#include "kd_hddngbchitietdinhkemmodel.h"
#include "kd_hosodathangthung.h"
#include "kd_hosodathangxe.h"
#include "kd_hosophanboxe.h"
#include "kd_hosoquanlykhoxe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <memory>
#include <QSqlRecord>

using namespace TestSupport;

namespace {

QString nhan(QWidget *w, const char *ten)
{
    return tim<QLabel>(w, QLatin1String(ten))->text();
}

// Maps the class name from a data row to a new list, so that one test body can run over several
// lists. A name that matches neither comparison gives the vehicle-order list, which is how the
// "KD_HoSoDatHangXe" rows get theirs.
std::unique_ptr<KhungDanhSachXe> taoDanhSach(const QString &lop)
{
    if (lop == QLatin1String("KD_HoSoDatHangThung"))
        return std::make_unique<KD_HoSoDatHangThung>();
    if (lop == QLatin1String("KD_HoSoQuanLyKhoXe"))
        return std::make_unique<KD_HoSoQuanLyKhoXe>();
    return std::make_unique<KD_HoSoDatHangXe>();
}

// Finds a cell by key and column name instead of by position. The scan runs over the source table,
// where column 0 must hold the key, and the hit is mapped back to the proxy, so the result fits
// the view's model even if the proxy orders rows differently. No matching row gives an invalid
// index.
QModelIndex oCua(QAbstractItemModel *m, const QString &khoa, const QString &cot)
{
    // The cell of the list's display proxy, or of the table itself.
    auto *p = qobject_cast<QAbstractProxyModel *>(m);
    QSqlTableModel *t = qobject_cast<QSqlTableModel *>(p ? p->sourceModel() : m);
    // fieldIndex gives -1 for an unknown column, which also ends in an invalid index; callers
    // check isValid() or would see empty data.
    const int c = t->fieldIndex(cot);
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->record(r).value(0).toString() == khoa)
            return p ? p->mapFromSource(t->index(r, c)) : t->index(r, c);
    return {};
}

} // namespace

class tst_dathangxe : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void danhSach_data();
    void danhSach();
    void danhSach_boCucChung();
    void suaTaiCho_data();
    void suaTaiCho();
    void suaTaiCho_nguoiKhacDoi_data();
    void suaTaiCho_nguoiKhacDoi();
    void suaTaiCho_khoaXe();
    void suaTaiCho_theoDuyet_data();
    void suaTaiCho_theoDuyet();
    void phanBoVaTienDo();
    void chiTietDongThung();
    void phuKienDeNghi();

private:
    // Holds the settings written during the run. It is a member so that the directory lasts as
    // long as the test object and is removed with it.
    QTemporaryDir m_caiDat;
};

void tst_dathangxe::initTestCase()
{
    // setPath affects only QSettings objects created afterwards, so it has to come before the
    // first list is built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_caiDat.path());
    // The empty rights list matters: the row counts in danhSach are those seen by a user who holds
    // no rights.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-xe"), {}));
    // One open and one approved customer, so the edit tests have a row that accepts changes and
    // one that refuses them. These two rows are also the count of 2 expected in danhSach_data, and
    // the single vehicle below is the count of 1 for the stock list.
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, IS_DA_DUYET) VALUES "
                                "('KH000001', 'Công ty Vận tải Minh Phát', FALSE), "
                                "('KH000002', 'HTX Vận tải Bình An', TRUE)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO XE (XEID, SO_KHUNG) VALUES ('XE000001', 'RL8QM800S25000117')")));
}

void tst_dathangxe::danhSach_data()
{
    QTest::addColumn<QString>("lop");
    QTest::addColumn<QString>("tieuDe");
    QTest::addColumn<int>("soDong");
    QTest::newRow("thùng") << "KD_HoSoDatHangThung" << "QUẢN LÝ ĐẶT HÀNG THÙNG" << 2;
    QTest::newRow("tồn kho") << "KD_HoSoQuanLyKhoXe" << "QUẢN LÝ TỒN KHO" << 1;
    QTest::newRow("xe") << "KD_HoSoDatHangXe" << "QUẢN LÝ ĐẶT HÀNG XE" << 2;
}

void tst_dathangxe::danhSach()
{
    // Every row for a user without rights, under the customer captions; the header menu.
    QFETCH(QString, lop);
    QFETCH(QString, tieuDe);
    QFETCH(int, soDong);
    auto w = taoDanhSach(lop);
    QCOMPARE(nhan(w.get(), "label"), tieuDe);
    QCOMPARE(w->windowTitle(), QStringLiteral("Danh sách hồ sơ báo giá"));
    QCOMPARE(nhan(w.get(), "label_16"), QStringLiteral("Số khung "));
    QAbstractItemModel *m = w->cay()->model();
    QCOMPARE(m->rowCount(), soDong);
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Ngày tiếp xúc"));
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tên khách hàng"));
    // The status caption is checked only on models with more than nine columns; narrower ones skip
    // it.
    if (m->columnCount() > 9)
        QCOMPARE(m->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Trạng thái"));
    // The texts are gathered in menu order, so the comparison fixes the order of the actions as
    // well as their names.
    QStringList muc;
    for (QAction *a : w->menu()->actions())
        muc << a->text();
    QCOMPARE(muc, QStringList({"Tạo báo giá", "Sửa", "Xóa"}));
    QCOMPARE(w->cay()->header()->contextMenuPolicy(), Qt::CustomContextMenu);
}

void tst_dathangxe::danhSach_boCucChung()
{
    // The three lists keep one header layout: the body-order list closes, the vehicle-order
    // list opens with its layout.
    {
        // The inner block destroys the first list before the settings are read, so what the second
        // list shows can only have come through storage.
        KD_HoSoDatHangThung thung;
        thung.show();
        thung.cay()->header()->resizeSection(1, 333);
        // moveSection takes visual positions while resizeSection takes a logical one. With the
        // columns still in their natural order, visual 2 is logical column 2; once moved to the
        // front it is what logicalIndex(0) returns below.
        thung.cay()->header()->moveSection(2, 0);
        thung.close();
    }
    QSettings s(QStringLiteral("Qelvo"), QStringLiteral("Qelvo"));
    QVERIFY(!s.value(QStringLiteral("FDATHANGTHUNGSTATE")).toByteArray().isEmpty());
    QVERIFY(s.contains(QStringLiteral("TRDATHANGTHUNGGEOSTATE")));
    // This list is never shown or resized here, so the width of 333 and the moved column prove
    // that the constructor restores the layout.
    KD_HoSoDatHangXe xe;
    QCOMPARE(xe.cay()->header()->sectionSize(1), 333);
    QCOMPARE(xe.cay()->header()->logicalIndex(0), 2);
}

// "duoc" says whether the cell may be edited. The approved customer is tried on TEN, a column that
// is open for KH000001, so that refusal can only come from the approval.
void tst_dathangxe::suaTaiCho_data()
{
    QTest::addColumn<QString>("khoa");
    QTest::addColumn<QString>("cot");
    QTest::addColumn<bool>("duoc");
    QTest::newRow("tên") << "KH000001" << "TEN" << true;
    QTest::newRow("khóa") << "KH000001" << "KHID" << false;
    QTest::newRow("cờ duyệt") << "KH000001" << "IS_DA_DUYET" << false;
    QTest::newRow("đã duyệt") << "KH000002" << "TEN" << false;
    QTest::newRow("phiên bản") << "KH000001" << "PHIEN_BAN" << false;
}

void tst_dathangxe::suaTaiCho()
{
    // An edit is stored when the row changes; keys, the approval and approved customers are
    // refused and the table keeps its values.
    QFETCH(QString, khoa);
    QFETCH(QString, cot);
    QFETCH(bool, duoc);
    KD_HoSoDatHangXe w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTreeView *cay = w.cay();
    QAbstractItemModel *m = cay->model();
    const QModelIndex o = oCua(m, khoa, cot);
    QVERIFY(o.isValid());
    // A column name cannot be a bound value, so it is joined into the text; the key is bound.
    const QString hoi = QStringLiteral("SELECT ") + cot + QStringLiteral(" FROM KHACH_HANG WHERE KHID = ?");
    const QString cu = giaTri(hoi, {khoa}).toString();
    const QString hoiPhienBan = QStringLiteral("SELECT PHIEN_BAN FROM KHACH_HANG WHERE KHID = ?");
    // The version is read afresh for each data row because an earlier accepted edit has already
    // raised it; only the difference is compared.
    const int phienBan = giaTri(hoiPhienBan, {khoa}).toInt();
    auto *proxy = qobject_cast<QAbstractProxyModel *>(m);
    const auto *bang = qobject_cast<QSqlTableModel *>(proxy ? proxy->sourceModel() : m);
    QVERIFY(bang);
    QVERIFY(cay->isColumnHidden(bang->fieldIndex(QStringLiteral("PHIEN_BAN"))));
    QCOMPARE(bool(m->flags(o) & Qt::ItemIsEditable), duoc);
    cay->setCurrentIndex(o);
    cay->edit(o);
    // An open editor is a child of the viewport. For a refused cell edit() opens none, so the
    // search gives null and the test goes on to check that a direct setData is turned down too.
    auto *o_sua = cay->viewport()->findChild<QLineEdit *>();
    QCOMPARE(o_sua != nullptr, duoc);
    if (o_sua)
        o_sua->setText(QStringLiteral("Tên mới"));
    else
        QVERIFY(!m->setData(o, QStringLiteral("1")));
    // The modulo keeps the target inside the list and, with at least two rows, on a different row:
    // of two rows, row 0 goes to 1 and row 1 goes to (1 + 1) % 2 = 0. Leaving the cell commits the
    // editor's text, and changing the row submits it.
    cay->setCurrentIndex(m->index((o.row() + 1) % m->rowCount(), 1));   // moving on stores the row
    QCOMPARE(giaTri(hoi, {khoa}).toString(), duoc ? QStringLiteral("Tên mới") : cu);
    // A stored edit counts as a save of the customer: a dialog opened before is refused.
    QCOMPARE(giaTri(hoiPhienBan, {khoa}).toInt(), phienBan + (duoc ? 1 : 0));
    // Puts the name back so that the following data rows start from the same text; for the refused
    // cases it changes nothing.
    QVERIFY(chay(QStringLiteral("UPDATE KHACH_HANG SET TEN = 'Công ty Vận tải Minh Phát' WHERE KHID = 'KH000001'")));
}

// "doi" is the statement that plays the other user, run while the editor is open. "chu" is the
// part of the error message that must name the reason.
void tst_dathangxe::suaTaiCho_nguoiKhacDoi_data()
{
    QTest::addColumn<QString>("lop");
    QTest::addColumn<QString>("bang");
    QTest::addColumn<QString>("cot");
    QTest::addColumn<QString>("doi");
    QTest::addColumn<QString>("chu");
    QTest::newRow("duyệt") << "KD_HoSoDatHangThung" << "KHACH_HANG" << "TEN"
                           << "UPDATE KHACH_HANG SET IS_DA_DUYET = TRUE WHERE KHID = 'KH000009'"
                           << "Khách hàng đã duyệt, không thể sửa";
    QTest::newRow("xóa khách") << "KD_HoSoDatHangXe" << "KHACH_HANG" << "TEN"
                               << "DELETE FROM KHACH_HANG WHERE KHID = 'KH000009'"
                               << "vì dòng KH000009 không còn nữa: người khác đã xóa dòng này sau khi bạn mở.";
    QTest::newRow("xóa xe") << "KD_HoSoQuanLyKhoXe" << "XE" << "SO_KHUNG"
                            << "DELETE FROM XE WHERE XEID = 'XE000009'"
                            << "vì dòng XE000009 không còn nữa: người khác đã xóa dòng này sau khi bạn mở.";
}

void tst_dathangxe::suaTaiCho_nguoiKhacDoi()
{
    // Approved or removed by someone else after the list was read: the edit is refused, the
    // user is told why and the row shows its stored values again.
    QFETCH(QString, lop);
    QFETCH(QString, bang);
    QFETCH(QString, cot);
    QFETCH(QString, doi);
    QFETCH(QString, chu);
    // Runs at the start as well as at the end, because a failed check leaves the function at once
    // and skips the closing call, which would leave rows behind for the next data row.
    auto donDep = [] {
        return chay(QStringLiteral("DELETE FROM KHACH_HANG WHERE KHID = 'KH000009'"))
               && chay(QStringLiteral("DELETE FROM XE WHERE XEID = 'XE000009'"));
    };
    QVERIFY(donDep());
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN) VALUES ('KH000009', 'Anh Tư')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO XE (XEID, SO_KHUNG) VALUES ('XE000009', 'RL8QM800S25000999')")));
    const QString khoa = bang == QLatin1String("XE") ? QStringLiteral("XE000009") : QStringLiteral("KH000009");
    // Packs row count and value into one string, so a changed value and a vanished row can both be
    // told apart. A stored customer reads "1:Anh Tư", a deleted one "0:-". MAX over no rows is
    // NULL and would turn the whole CONCAT into NULL, hence the IFNULL.
    const QString hoi = QStringLiteral("SELECT CONCAT(COUNT(*), ':', IFNULL(MAX(%1), '-')) FROM %2 WHERE %3 = ?")
                            .arg(cot, bang, bang == QLatin1String("XE") ? QStringLiteral("XEID") : QStringLiteral("KHID"));
    {
        auto w = taoDanhSach(lop);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTreeView *cay = w->cay();
        QAbstractItemModel *m = cay->model();
        const QModelIndex o = oCua(m, khoa, cot);
        QVERIFY(o.isValid());
        // The text shown before the edit, which the row must show again after the refusal.
        const QString hien = m->data(o).toString();
        cay->setCurrentIndex(o);
        cay->edit(o);
        auto *o_sua = cay->viewport()->findChild<QLineEdit *>();
        QVERIFY(o_sua);
        o_sua->setText(QStringLiteral("Sửa sau"));
        // The order is the point of the test: the list is loaded and the editor filled first, then
        // the row changes underneath, and only then is the edit submitted.
        QVERIFY(chay(doi));
        // Read after the other user's change, so the later comparison proves that the refused edit
        // added nothing to it, neither a new name nor a row brought back.
        const QString sau = giaTri(hoi, {khoa}).toString();
        // Created before the move, since the move itself raises the error message.
        DialogResponder r;
        cay->setCurrentIndex(m->index((o.row() + 1) % m->rowCount(), 0));   // moving on stores the row
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Error"));
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Không thể lưu thay đổi ")), qPrintable(r.last().text));
        QVERIFY2(r.last().text.contains(chu), qPrintable(r.last().text));
        QCOMPARE(giaTri(hoi, {khoa}).toString(), sau);
        // The cell is looked up again by key. In the deletion cases the row is gone from the
        // database but must still be found in the list with its old text; an invalid index would
        // give an empty string and fail.
        QCOMPARE(m->data(oCua(m, khoa, cot)).toString(), hien);
        // Nothing is left pending to be refused again on the next move.
        cay->setCurrentIndex(m->index(o.row(), 0));
        QCOMPARE(r.seen.size(), 1);
    }
    QVERIFY(donDep());
}

// In the stock list the key in column 0 is read-only while column 1 beside it can be edited.
void tst_dathangxe::suaTaiCho_khoaXe()
{
    // The vehicle stock keeps its key.
    KD_HoSoQuanLyKhoXe kho;
    QAbstractItemModel *x = kho.cay()->model();
    QVERIFY(!(x->flags(x->index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(x->flags(x->index(0, 1)) & Qt::ItemIsEditable);
}

void tst_dathangxe::suaTaiCho_theoDuyet_data()
{
    QTest::addColumn<QString>("lop");
    QTest::newRow("thùng") << "KD_HoSoDatHangThung";
    QTest::newRow("xe") << "KD_HoSoDatHangXe";
}

void tst_dathangxe::suaTaiCho_theoDuyet()
{
    // Approved and open customers alternate down the list: a double-click opens an editor on
    // an open customer's name only, never on a key or an approval mark, and each edit is stored
    // when the next row is chosen.
    QFETCH(QString, lop);
    QStringList khoa;
    QVector<bool> duyet;
    // Makes KH000100 to KH000106. i % 3 == 1 holds for 1 and 4, so those two are approved and the
    // other five are open, which puts approved rows between open ones. None of the shared
    // customers matches the prefix KH0001.
    for (int i = 0; i < 7; ++i) {
        khoa << QStringLiteral("KH0001%1").arg(i, 2, 10, QLatin1Char('0'));
        duyet << (i % 3 == 1);
        QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, IS_DA_DUYET) VALUES (?, ?, ?)"),
                     {khoa.last(), QStringLiteral("Khách %1").arg(i), duyet.last()}));
    }
    // Joins name and version of the seven customers in key order into one string, so a single
    // comparison covers them all, including rows that must stay untouched.
    const QString hoi = QStringLiteral("SELECT GROUP_CONCAT(CONCAT(TEN, ':', PHIEN_BAN) ORDER BY KHID SEPARATOR '|') "
                                       "FROM KHACH_HANG WHERE KHID LIKE 'KH0001%'");
    {
        auto w = taoDanhSach(lop);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTreeView *cay = w->cay();
        QAbstractItemModel *m = cay->model();
        // Scrolls first, because a click needs the cell to be on screen. It then asks for the
        // editor of this very cell, so an editor belonging to another cell cannot be mistaken for
        // it; null means that none opened.
        const auto moSua = [cay](const QModelIndex &o) -> QLineEdit * {
            cay->scrollTo(o);
            if (!nhapDupO(cay, o))
                return nullptr;
            return qobject_cast<QLineEdit *>(cay->indexWidget(o));
        };
        for (int i = 0; i < khoa.size(); ++i) {
            // Both columns are tried on open customers too, where only the name may be edited.
            for (const char *cot : {"KHID", "IS_DA_DUYET"})
                QVERIFY2(!moSua(oCua(m, khoa.at(i), QLatin1String(cot))), cot);
            const QModelIndex o = oCua(m, khoa.at(i), QStringLiteral("TEN"));
            QLineEdit *sua = moSua(o);
            QCOMPARE(sua != nullptr, !duyet.at(i));
            if (!sua)
                continue;
            sua->setText(QStringLiteral("Đặt hàng %1").arg(i));
            // Return closes the editor but leaves the row current. The edit is stored when the
            // next round double-clicks a cell in the following row.
            QTest::keyClick(sua, Qt::Key_Return);
        }
        // Choosing the first row again stores the last edit.
        const QModelIndex dau = oCua(m, khoa.first(), QStringLiteral("KHID"));
        cay->scrollTo(dau);
        QTest::mouseClick(cay->viewport(), Qt::LeftButton, {}, cay->visualRect(dau).center());
        QStringList mong;
        for (int i = 0; i < khoa.size(); ++i)
            mong << (duyet.at(i) ? QStringLiteral("Khách %1:0").arg(i) : QStringLiteral("Đặt hàng %1:1").arg(i));
        // Repeats the query for up to ten seconds, so the test does not depend on the last edit
        // being stored the moment the click returns.
        QTRY_COMPARE_WITH_TIMEOUT(giaTri(hoi).toString(), mong.join(QLatin1Char('|')), 10000);
    }
    QVERIFY(chay(QStringLiteral("DELETE FROM KHACH_HANG WHERE KHID LIKE 'KH0001%'")));
}

// One contract with one delivery line for the vehicle from initTestCase is enough to give the
// allocation list and the progress list one row each.
void tst_dathangxe::phanBoVaTienDo()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO HOP_DONG_MUA_XE (HOPDONGMUAXEID, SO_HOP_DONG, TEN_KHACH_HANG) "
                                "VALUES ('HM000001', '118/2025/HĐMB', 'Chị Hạnh')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO CHI_TIET_GIAO_XE (SO_HOP_DONG, MODELXEID, XEID, HOPDONGMUAXEID) "
                                "VALUES ('118/2025/HĐMB', 'QM800', 'XE000001', 'HM000001')")));
    KD_HoSoPhanBoXe pb;
    QCOMPARE(nhan(&pb, "label"), QStringLiteral("TÌNH HÌNH PHÂN BỔ VÀ ĐẶT HÀNG XE - THÙNG"));
    QCOMPARE(pb.cay()->model()->rowCount(), 1);
    QCOMPARE(pb.cay()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CHITIETGIAOXEID"));
    QVERIFY(!(pb.cay()->model()->flags(pb.cay()->model()->index(0, 1)) & Qt::ItemIsEditable));

    KD_BangTienDoHopDong td;
    td.show();
    QVERIFY(QTest::qWaitForWindowExposed(&td));
    QCOMPARE(nhan(&td, "label"), QStringLiteral("QUẢN LÝ TIẾN ĐỘ THỰC HIỆN HỢP ĐỒNG"));
    QCOMPARE(nhan(&td, "label_24"), QStringLiteral(" Bộ phận dịch vụ"));
    QCOMPARE(td.cay()->model()->rowCount(), 1);
    QCOMPARE(td.cay()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("SO_HOP_DONG"));

    // A double-click on a row opens the progress form, top-level and modal; below the rows
    // nothing opens.
    DialogResponder r;
    QString tieuDe;
    // Starts as a non-null dummy that is never dereferenced. The later comparison with nullptr can
    // then pass only if the callback ran and found a form without a parent.
    QWidget *cha = reinterpret_cast<QWidget *>(1);
    QStringList nhom;
    // The callback copies what is needed while the form is open and then closes it. The checks
    // wait until afterwards, because a failing QCOMPARE inside the lambda would leave only the
    // lambda.
    r.then([&](QWidget *d) {
        tieuDe = tim<QLabel>(d, QStringLiteral("label"))->text();
        cha = d->parentWidget();
        for (QGroupBox *g : d->findChildren<QGroupBox *>())
            nhom << g->title();
        d->close();
    });
    QTreeView *cay = td.cay();
    const QRect o = cay->visualRect(cay->model()->index(0, 1));
    QTest::mouseClick(cay->viewport(), Qt::LeftButton, {}, o.center());   // the row is chosen first
    QTest::mouseDClick(cay->viewport(), Qt::LeftButton, {}, o.center());
    QVERIFY(r.waitFor(1));
    QCOMPARE(tieuDe, QStringLiteral("TIẾN ĐỘ THỰC HIỆN HỢP ĐỒNG"));
    QCOMPARE(cha, nullptr);
    // Sorting makes the check independent of the order in which the boxes are found. The doubled
    // spaces belong to the titles and affect the order: a space sorts before a letter, so "Tiến độ
    // về" comes before "Tiến độ phân".
    nhom.sort();
    QCOMPARE(nhom, QStringList({"Thông tin hợp đồng", "Tiến độ  phân bổ xe", "Tiến độ  về lắp đặt phụ kiện - PDI",
                                "Tiến độ phân bổ thùng", "Tình hình thanh toán"}));
    // Three pixels above the bottom edge of the viewport; with a single row in the list this point
    // lies on empty space.
    const QPoint duoi(5, cay->viewport()->height() - 3);
    QTest::mouseClick(cay->viewport(), Qt::LeftButton, {}, duoi);
    QTest::mouseDClick(cay->viewport(), Qt::LeftButton, {}, duoi);
    QVERIFY(r.choXuLyXong());
    QVERIFY(!QApplication::activeModalWidget());
    // topLevelWidgets also lists hidden windows, so this fails on a newly opened form and equally
    // if the first form was closed but not destroyed.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<kd_Formtiendohopdong *>(top));
}

void tst_dathangxe::chiTietDongThung()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO QUY_CACH (QUYCACHID, TEN) VALUES ('QC01', 'Inox 304'), ('QC02', 'Thép mạ kẽm')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO CHI_TIET_THUNG (CHITIETTHUNGID, TEN) VALUES ('CT01', 'Sàn thùng'), ('CT02', 'Vách hông')")));
    // The third row differs from the first only in MODELXEID. It must be neither loaded for QM800
    // nor touched by the update at the end.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO MAU_DONG_THUNG_BAO_GIA_CHI_TIET (CHITIETTHUNGID, QUYCACHID, BAOGIAID, MODELXEID, DONGTHUNGID, TEN, IS_THAYDOI) VALUES "
        "('CT01', 'QC01', 'BG000001', 'QM800', 'DL-QM800', 'Inox 304', FALSE), "
        "('CT02', 'QC02', 'BG000001', 'QM800', 'DL-QM800', 'Thép mạ kẽm', FALSE), "
        "('CT01', 'QC01', 'BG000001', 'QL350', 'DL-QM800', 'Inox 304', FALSE)")));
    KD_BGChiTietDongThungModel m;
    // Without a quotation code nothing is loaded, although model and body code match stored rows.
    m.loadChiTiet(QString(), QStringLiteral("QM800"), QStringLiteral("DL-QM800"));
    QCOMPARE(m.rowCount(), 0);
    m.loadChiTiet(QStringLiteral("BG000001"), QStringLiteral("QM800"), QStringLiteral("DL-QM800"));
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.columnCount(), 10);
    QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("Sàn thùng"));
    QCOMPARE(m.data(m.index(1, 1)).toString(), QStringLiteral("Thép mạ kẽm"));
    QCOMPARE(m.data(m.index(0, 6)).toString(), QStringLiteral("QM800"));
    QVERIFY(!m.data(m.index(0, 7)).isValid());
    QVERIFY(!m.data(m.index(0, 0), Qt::EditRole).isValid());
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tên quy cách"));
    // The flags keep a view from opening an editor, yet setData accepts the same cell: changes to
    // this model are made by calling it from code.
    QVERIFY(!(m.flags(m.index(0, 1)) & Qt::ItemIsEditable));

    // Column 1: a name other than the standard one marks the part changed; the standard one
    // clears the mark. Either way the row is to be updated. Other columns are refused.
    QVERIFY(m.setData(m.index(0, 1), QStringLiteral("Nhôm")));
    QCOMPARE(m.data(m.index(0, 4)).toBool(), true);
    QCOMPARE(m.getListChiTiet().at(0)->trangThai(), 1);
    // Setting the name the row already has still returns true and still marks it for update; only
    // the change mark in column 4 stays false.
    QVERIFY(m.setData(m.index(1, 1), QStringLiteral("Thép mạ kẽm")));
    QCOMPARE(m.data(m.index(1, 4)).toBool(), false);
    QCOMPARE(m.getListChiTiet().at(1)->trangThai(), 1);
    // Column 3 takes the specification code and is read back by field name below. It is set apart
    // from the name in column 1, which does not change the code by itself.
    QVERIFY(m.setData(m.index(0, 3), QStringLiteral("QC02")));
    QVERIFY(!m.setData(m.index(0, 2), QStringLiteral("CT09")));
    QCOMPARE(m.giaTri(0, QStringLiteral("QUYCACHID")).toString(), QStringLiteral("QC02"));

    QVERIFY(m.capNhatChiTiet());
    // Row CT01 carries both edits: the new code QC02 and the change mark, which reads as 1. The
    // QL350 row still holding QC01 and 0 shows that the update was limited to the loaded model.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(QUYCACHID, '|', IS_THAYDOI) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET "
                                   "WHERE CHITIETTHUNGID = 'CT01' AND MODELXEID = 'QM800'")).toString(), QStringLiteral("QC02|1"));
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(QUYCACHID, '|', IS_THAYDOI) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET "
                                   "WHERE MODELXEID = 'QL350'")).toString(), QStringLiteral("QC01|0"));
}

void tst_dathangxe::phuKienDeNghi()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO DVT (DVTID, TEN) VALUES ('DV01', 'Bộ')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHU_KIEN_OPTION (PHUKIENID, TEN, DVTID) VALUES ('PK01', 'Camera lùi', 'DV01'), "
                                "('PK02', 'Định vị GPS', 'DV01'), ('PK03', 'Bạt phủ', 'DV01')")));
    // The first request has three different accessories to edit and delete. The second holds the
    // same accessory and model twice, to show how such rows are loaded.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO HD_DNGB_CHI_TIET_DINH_KEM (DENGHIGIABANID, MODELXEID, PHUKIENID, DVTID, SO_LUONG, DON_GIA, THANH_TIEN) VALUES "
        "('HD000001', 'QM800', 'PK01', 'DV01', 1, 3500000, 3500000), "
        "('HD000001', 'QM800', 'PK02', 'DV01', 2, 2000000, 4000000), "
        "('HD000001', 'QM800', 'PK03', 'DV01', 1, 900000, 900000), "
        "('HD000002', 'QM800', 'PK01', 'DV01', 1, 3500000, 3500000), "
        "('HD000002', 'QM800', 'PK01', 'DV01', 1, 3500000, 3500000)")));
    KD_HDDNGBChiTietDinhKemModel m(QStringLiteral("HD000001"));
    // Adds prepared executions and plain selects, so a query sent either way would raise the sum.
    // An unchanged sum shows that an empty code is refused before the database is asked.
    const qlonglong truoc = demTrangThai(QStringLiteral("Com_stmt_execute")) + demTrangThai(QStringLiteral("Com_select"));
    QVERIFY(!m.loadChiTiet(QString()));
    QCOMPARE(demTrangThai(QStringLiteral("Com_stmt_execute")) + demTrangThai(QStringLiteral("Com_select")), truoc);
    QCOMPARE(m.rowCount(), 0);

    // The code is bound: a quote in it finds nothing. Two rows of one accessory and model
    // load as one.
    QVERIFY(m.loadChiTiet(QStringLiteral("HD000001' OR '1'='1")));
    QCOMPARE(m.rowCount(), 0);
    QVERIFY(m.loadChiTiet(QStringLiteral("HD000002")));
    QCOMPARE(m.rowCount(), 1);
    QVERIFY(m.loadChiTiet(QStringLiteral("HD000001")));
    QCOMPARE(m.rowCount(), 3);
    QCOMPARE(m.columnCount(), 7);
    QCOMPARE(m.data(m.index(0, 1)).toString(), QStringLiteral("Camera lùi"));
    QCOMPARE(m.data(m.index(0, 2)).toString(), QStringLiteral("Bộ"));
    QVERIFY(!m.data(m.index(0, 1), Qt::EditRole).isValid());
    QCOMPARE(m.headerData(0, Qt::Horizontal).toInt(), 1);

    // Quantity and price: the amount follows, in 64 bits; a stored row becomes an update, a
    // new one stays an insert.
    QVERIFY(m.setData(m.index(0, 3), 3));
    QCOMPARE(m.data(m.index(0, 5)).toLongLong(), 10500000LL);
    QCOMPARE(m.listChiTietRef()->at(0)->action(), int(DQModel::Update));
    // The price alone is beyond the 32-bit limit of 2,147,483,647, and the amount is 3 ×
    // 3,000,000,000 = 9,000,000,000, so a narrower type anywhere on the way would show.
    QVERIFY(m.setData(m.index(0, 4), 3000000000LL));
    QCOMPARE(m.data(m.index(0, 5)).toLongLong(), 9000000000LL);
    QVERIFY(!m.setData(m.index(0, 2), QStringLiteral("x")));
    // Uses the same accessory as a stored row but another vehicle model, so the save below has to
    // tell rows apart by both codes. The pointer is shared with the model, which lets the test
    // read the action after setData.
    auto moi = std::make_shared<HDDNGBChiTietDinhKem>();
    moi->setAction(DQModel::Insert);
    moi->DENGHIGIABANID.set(QStringLiteral("HD000001"));
    moi->MODELXEID.set(QStringLiteral("QL350"));
    moi->PHUKIENID.set(QStringLiteral("PK03"));
    moi->SO_LUONG.set(1);
    moi->DON_GIA.set(900000LL);
    auto ds = m.getListChiTiet();
    ds.append(moi);
    m.setListChiTiet(ds);
    // The new line was appended after rows 0 to 2 and is therefore row 3. Its amount becomes 2 ×
    // 900,000 = 1,800,000, as the stored result below confirms.
    QVERIFY(m.setData(m.index(3, 3), 2));
    QCOMPARE(moi->action(), int(DQModel::Insert));

    // The updated row writes only itself (not its values over the model's other accessories);
    // two consecutive rows marked for deletion both go and leave the list.
    QVERIFY(m.xoaChiTiet(1));
    QVERIFY(m.xoaChiTiet(2));
    QVERIFY(m.capNhatChiTiet());
    QCOMPARE(m.rowCount(), 2);
    // One save covers an update, two deletions and an insert. PK03 remains only under QL350, so
    // deleting it for QM800 did not take the new line along.
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(PHUKIENID, ':', MODELXEID, ':', SO_LUONG, ':', THANH_TIEN) "
                                   "ORDER BY PHUKIENID) FROM HD_DNGB_CHI_TIET_DINH_KEM WHERE DENGHIGIABANID = 'HD000001'"))
                 .toString(),
             QStringLiteral("PK01:QM800:3:9000000000,PK03:QL350:2:1800000"));
    // Both duplicate rows are still stored: loading them as one does not remove either, and saving
    // the first request leaves the second alone.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HD_DNGB_CHI_TIET_DINH_KEM WHERE DENGHIGIABANID = 'HD000002'")).toInt(), 2);
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated .moc has to be included
// here, after the class, for the slots to be known to Qt Test.
QELVO_TEST_MAIN(tst_dathangxe)
#include "tst_dathangxe.moc"
