/*
 * Puts four catalogue windows through the same add, edit, cancel and delete checks, then tests the
 * labour item finder. A static list describes each catalogue by its factory, table, columns and
 * widget names; test rows carry an index into that list, so the shared slots hardly need code for
 * a single catalogue. Each check acts through the widgets and then reads the database directly.
 * Slots run in declared order and share the tables, so the finder test clears the labour items
 * left by the others before it counts.
 */
#include "testsupport.h"

#include "dv_loaicongviec.h"
#include "hs_nghiepvu.h"
#include "hs_noimuaxe.h"
#include "kd_conglaodong.h"
#include "timconglaodong.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>

using namespace TestSupport;

namespace {

// The four catalogues: how each is built and where it keeps what.
struct LoaiDanhMuc
{
    // Plain text used to name the test rows in the output.
    const char *ten;
    // Gives a new window on the heap at each call; the caller owns it and puts it in a unique_ptr.
    std::function<DanhMucDialog *()> tao;
    QString tieuDe;
    QString bang;
    // Table and column names go into the SQL text with arg(), since names cannot be bound; values
    // are always bound.
    QString cotKhoa;
    QString cotTen;
    int cotTenLuoi;       // grid column of the name
    QString oMa;          // code box; empty: the code is drawn
    QString oTen;
    // Only the beginning of the message, ending in a space. The window adds the reason after it,
    // and the delete test requires that the text is longer than this.
    QString chuLoiXoa;
};

// Built on the first call and kept until the program ends, so references to its entries stay valid
// throughout a slot.
const QList<LoaiDanhMuc> &danhMuc()
{
    // The position of an entry is part of the test data: rows refer to it as 0 to 3, and them()
    // treats 3 as the catalogue with a numeric key. Put new entries at the end, or adjust those
    // numbers too.
    static const QList<LoaiDanhMuc> ds = {
        {"cong lao dong", [] { return new KD_CongLaoDong; }, QStringLiteral("Công lao động"),
         QStringLiteral("DANH_MUC_CONG_LD"), QStringLiteral("CONGLAODONGID"), QStringLiteral("TEN_CONG_LD"), 4,
         QStringLiteral("lineEditma"), QStringLiteral("lineEditMoTa"), QStringLiteral("Không thể xóa công lao động này ")},
        {"loai cong viec", [] { return new DV_LoaiCongViec; }, QStringLiteral("Loaị công việc"),
         QStringLiteral("LOAI_CONG_VIEC"), QStringLiteral("LOAICONGVIECID"), QStringLiteral("TEN_LOAI"), 1,
         QStringLiteral("lineEditMa"), QStringLiteral("lineEditMota"), QStringLiteral("Không thể xóa một loai công việc ")},
        {"nghiep vu", [] { return new HS_NghiepVu; }, QStringLiteral("Danh mục nghiệp vụ"),
         QStringLiteral("DC_NGHIEP_VU"), QStringLiteral("NGHIEPVUID"), QStringLiteral("TEN_NVU"), 1, QString(),
         QStringLiteral("lineEdit"), QStringLiteral("Không thể xóa nghiệp vụ này ")},
        {"noi mua xe", [] { return new HS_NoiMuaXe; }, QStringLiteral("Danh mục nơi mua xe"),
         QStringLiteral("DM_NOI_MUA_XE"), QStringLiteral("NOIMUAXEID"), QStringLiteral("NOI_MUA"), 1, QString(),
         QStringLiteral("lineEdit"), QStringLiteral("Không thể xóa nơi mua xe này ")},
    };
    return ds;
}

int dem(const LoaiDanhMuc &l) { return giaTri(QStringLiteral("SELECT COUNT(*) FROM %1").arg(l.bang)).toInt(); }

// Finds a row by the code in column 0 and gives -1 if there is none. The result is valid only for
// the model passed in, and only until its rows change.
int dongCoMa(QAbstractItemModel *m, const QString &ma)
{
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == ma)
            return r;
    return -1;
}

void bamNut(QWidget *w, QDialogButtonBox::StandardButton b)
{
    tim<QDialogButtonBox>(w, QStringLiteral("buttonBox"))->button(b)->click();
}

// A stored row of the catalogue, inserted directly.
bool taoDong(const LoaiDanhMuc &l, const QString &ma, const QString &ten)
{
    // Sets just the key and the name; other columns get their defaults. Call it before the window
    // is created, so that the row is there when the grid loads.
    return chay(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(l.bang, l.cotKhoa, l.cotTen), {ma, ten});
}

QString tenCua(const LoaiDanhMuc &l, const QString &ma)
{
    // A missing row and an empty name both come back as an empty string, so a caller expecting an
    // empty name must also check that the row exists.
    return giaTri(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(l.cotTen, l.bang, l.cotKhoa), {ma}).toString();
}

} // namespace

class TstDvCongViec : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void them_data();
    void them();
    void suaHuyXoa_data();
    void suaHuyXoa();
    void timCongLaoDong();
};

void TstDvCongViec::initTestCase()
{
    // The units must be stored before a window opens, because them() selects "Lít" in the unit
    // box.
    QVERIFY(chay(QStringLiteral("INSERT INTO DVT (DVTID, TEN) VALUES ('DVT-C', 'Cái'), ('DVT-L', 'Lít')")));
}

void TstDvCongViec::them_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<QString>("ma");
    QTest::addColumn<QString>("ten");
    QTest::addColumn<QString>("dong");   // the stored row; "%k" stands for the drawn key
    // One row per catalogue with no expected result, which sends them() into its empty-input
    // branch. These run first, but for the catalogues that draw their own key they store nothing,
    // so NVU.000001 is still free below.
    for (int i = 0; i < danhMuc().size(); ++i)
        QTest::addRow("%s", danhMuc().at(i).ten) << i << QString() << QString() << QString();
    // The last value is the whole stored row: columns in table order, joined by "|", with "-" for
    // NULL. Here DVT-L and Lít come from the unit box and 1.5 from the quantity box.
    QTest::newRow("cong lao dong: ma") << 0 << "CLD01" << "Thay dầu" << "CLD01|DVT-L|Lít|1.5|Thay dầu";
    QTest::newRow("loai cong viec: ma") << 1 << "BH1" << "Bảo hành" << "BH1|Bảo hành|-|-|Lít|-";
    QTest::newRow("nghiep vu: ten") << 2 << "" << "Nhập mua hàng" << "NVU.000001|Nhập mua hàng|-|-|-|-|-";
    QTest::newRow("noi mua xe: ten") << 3 << "" << "Đại lý A" << "%k|Đại lý A|1";
}

// Add: the stored row; an empty code (or name) adds nothing; a code with no description
// adds a row with an empty name; a refused add shows the error and keeps the inputs.
void TstDvCongViec::them()
{
    QFETCH(int, loai);
    QFETCH(QString, ma);
    QFETCH(QString, ten);
    QFETCH(QString, dong);
    const LoaiDanhMuc &l = danhMuc().at(loai);
    std::unique_ptr<DanhMucDialog> d(l.tao());
    d->show();
    DialogResponder r;
    // An empty expected row selects the checks on missing input; this branch ends the test by
    // itself.
    if (dong.isEmpty()) {
        // The window as it opens, and the required input left empty.
        QCOMPARE(d->windowTitle(), l.tieuDe);
        auto *v = tim<QTableView>(d.get(), QStringLiteral("tableView"));
        // The grid is locked until the edit check box is ticked.
        QVERIFY(!v->isEnabled());
        // With manual submit, edits stay in the model until they are written on purpose. This is
        // what lets Cancel drop them and Ok report a refused write.
        QCOMPARE(d->model()->editStrategy(), QSqlTableModel::OnManualSubmit);
        const int truoc = dem(l);
        // The description is filled in so that the code is the one thing missing when the add is
        // refused.
        if (!l.oMa.isEmpty())
            QVERIFY(datText(d.get(), l.oTen, QStringLiteral("Chỉ có mô tả")));
        // The required input is the code box where there is one, and the name box otherwise.
        QVERIFY(datText(d.get(), l.oMa.isEmpty() ? l.oTen : l.oMa, QString()));
        QVERIFY(bam(d.get(), QStringLiteral("pushButton")));
        if (!l.oMa.isEmpty()) {
            // A code made of spaces counts as empty.
            QVERIFY(datText(d.get(), l.oMa, QStringLiteral("   ")));
            QVERIFY(bam(d.get(), QStringLiteral("pushButton")));
        }
        QCOMPARE(dem(l), truoc);
        // Missing input is ignored silently, without a message.
        QVERIFY(r.seen.isEmpty());
        if (!l.oMa.isEmpty()) {
            // A code alone adds a row with an empty name.
            QVERIFY(datText(d.get(), l.oTen, QString()));
            QVERIFY(datText(d.get(), l.oMa, QStringLiteral("MOTA-RONG")));
            QVERIFY(bam(d.get(), QStringLiteral("pushButton")));
            QCOMPARE(tenCua(l, QStringLiteral("MOTA-RONG")), QString());
            // The empty name above would also be read for a missing row, so the count proves that
            // one was added.
            QCOMPARE(dem(l), truoc + 1);
            QVERIFY(r.seen.isEmpty());
        }
        return;
    }

    if (!ma.isEmpty())
        QVERIFY(datText(d.get(), l.oMa, ma));
    QVERIFY(datText(d.get(), l.oTen, ten));
    // Only some of the windows have a quantity or unit box. findChild() gives null for the others,
    // and the step is skipped.
    if (auto *s = d->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox")))
        s->setValue(1.5);
    if (auto *c = d->findChild<QComboBox *>(QStringLiteral("comboBox"))) {
        c->setCurrentIndex(c->findText(QStringLiteral("Lít")));
        // findText() gives -1 for an unknown unit, and the box would then have no selection.
        // Checking here points to the missing unit and not to a wrong stored row.
        QVERIFY(c->currentIndex() >= 0);
    }
    const int truoc = d->model()->rowCount();
    QVERIFY(bam(d.get(), QStringLiteral("pushButton")));
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    // The new row must show in the open window, not only after reopening it.
    QCOMPARE(d->model()->rowCount(), truoc + 1);
    // The key is looked up by name because two of the catalogues draw it themselves.
    const QString khoa = giaTri(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(l.cotKhoa, l.bang, l.cotTen),
                                {ten}).toString();
    QVERIFY(!khoa.isEmpty());
    QStringList cot;
    // The columns come from the model's record, so the whole row is compared, including fields
    // nobody typed in. CONCAT_WS drops NULLs, hence the "-" for each of them.
    for (int i = 0; i < d->model()->record().count(); ++i)
        cot << QStringLiteral("IFNULL(%1, '-')").arg(d->model()->record().fieldName(i));
    QString mong = dong;
    if (loai == 3) {
        // The decimal text of the drawn number.
        bool so = false;
        // Only the flag is used: it says whether the whole key is a number. The key cannot be
        // known beforehand, so it then replaces "%k" in the expected row.
        khoa.toInt(&so);
        QVERIFY2(so, qPrintable(khoa));
        mong.replace(QStringLiteral("%k"), khoa);
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM %2 WHERE %3 = ?").arg(cot.join(QStringLiteral(", ")), l.bang, l.cotKhoa),
                    {khoa}).toString(),
             mong);
    // The inputs are cleared.
    QVERIFY(tim<QLineEdit>(d.get(), l.oTen)->text().isEmpty());
    if (!l.oMa.isEmpty())
        QVERIFY(tim<QLineEdit>(d.get(), l.oMa)->text().isEmpty());
    if (auto *s = d->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox")))
        QCOMPARE(s->value(), 0.0);

    // Only a typed code can be entered twice; a drawn key gives no way to provoke the clash.
    if (!l.oMa.isEmpty()) {
        // The same code again: the error, and the inputs stay.
        QVERIFY(datText(d.get(), l.oMa, ma));
        QVERIFY(datText(d.get(), l.oTen, QStringLiteral("Lần hai")));
        QVERIFY(bam(d.get(), QStringLiteral("pushButton")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Lỗi thêm mới"));
        // MySQL reports a repeated key with a text that begins "Duplicate entry", so the
        // database's own reason must reach the user.
        QVERIFY(r.last().text.contains(QStringLiteral("Duplicate")));
        QCOMPARE(tim<QLineEdit>(d.get(), l.oMa)->text(), ma);
        QCOMPARE(tim<QLineEdit>(d.get(), l.oTen)->text(), QStringLiteral("Lần hai"));
        // The refused add must not have overwritten the first row's name.
        QCOMPARE(tenCua(l, ma), ten);
    }
}

void TstDvCongViec::suaHuyXoa_data()
{
    QTest::addColumn<int>("loai");
    for (int i = 0; i < danhMuc().size(); ++i)
        QTest::addRow("%s", danhMuc().at(i).ten) << i;
}

// "Sửa" then Ok writes, Cancel discards, a refused write keeps the window with the edit,
// stored codes stay read-only; "Xóa" deletes, a refused delete shows the text and the row stays.
void TstDvCongViec::suaHuyXoa()
{
    QFETCH(int, loai);
    const LoaiDanhMuc &l = danhMuc().at(loai);
    // Codes differ for each catalogue: index 2 gives S902 for the row to edit and delete, and G902
    // for the row that must survive.
    const QString ma = QStringLiteral("S%1").arg(loai + 900);
    const QString giu = QStringLiteral("G%1").arg(loai + 900);
    QVERIFY(taoDong(l, ma, QStringLiteral("Tên cũ")));
    QVERIFY(taoDong(l, giu, QStringLiteral("Được dùng")));
    // A helper table whose foreign key points at the catalogue. As long as it refers to a row,
    // InnoDB refuses to delete that row.
    const QString bangGiu = QStringLiteral("GIU_") + l.bang;
    // InnoDB accepts a foreign key on text columns only if character set and collation are the
    // same on both sides, so they are spelled out here.
    QVERIFY(chay(QStringLiteral("CREATE TABLE %1 (K VARCHAR(50) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci, FOREIGN KEY (K) REFERENCES %2 (%3)) ENGINE=InnoDB")
                     .arg(bangGiu, l.bang, l.cotKhoa)));
    QVERIFY(chay(QStringLiteral("INSERT INTO %1 VALUES (?)").arg(bangGiu), {giu}));
    // One responder serves all three blocks, so its count adds up: 1 after the refused write, 2
    // after the refused delete.
    DialogResponder r;

    {   // Cancel drops the edit.
        std::unique_ptr<DanhMucDialog> d(l.tao());
        d->show();
        auto *v = tim<QTableView>(d.get(), QStringLiteral("tableView"));
        tim<QCheckBox>(d.get(), QStringLiteral("checkBoxChoPhepSua"))->click();
        QVERIFY(v->isEnabled());
        // Rows are found by code, since the grid's sort order is not assumed.
        const int dong = dongCoMa(v->model(), ma);
        QVERIFY(v->model()->setData(v->model()->index(dong, l.cotTenLuoi), QStringLiteral("Bỏ đi")));
        bamNut(d.get(), QDialogButtonBox::Cancel);
        // Cancel closes the window, and the database is read to show that the edit never reached
        // it.
        QVERIFY(!d->isVisible());
        QCOMPARE(tenCua(l, ma), QStringLiteral("Tên cũ"));
    }
    {   // The code opens no editor; a refused write keeps the window; Ok then writes.
        std::unique_ptr<DanhMucDialog> d(l.tao());
        d->show();
        auto *v = tim<QTableView>(d.get(), QStringLiteral("tableView"));
        tim<QCheckBox>(d.get(), QStringLiteral("checkBoxChoPhepSua"))->click();
        const int dong = dongCoMa(v->model(), ma);
        const QModelIndex o = v->model()->index(dong, 0);
        v->setCurrentIndex(o);
        v->edit(o);
        // indexWidget() also returns an open cell editor, so null means that edit() opened none
        // for the code.
        QVERIFY(!v->indexWidget(o));
        const QModelIndex t = v->model()->index(dong, l.cotTenLuoi);
        // The model takes 1200 characters without complaint; the refusal comes from the database
        // on Ok.
        QVERIFY(v->model()->setData(t, QString(1200, QLatin1Char('x'))));
        bamNut(d.get(), QDialogButtonBox::Ok);
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
        QVERIFY(d->isVisible());
        // The edit is still in the grid although nothing was stored, so the user can correct it
        // instead of typing it again.
        QCOMPARE(v->model()->index(dong, l.cotTenLuoi).data().toString().size(), 1200);
        QCOMPARE(tenCua(l, ma), QStringLiteral("Tên cũ"));
        // The index from before the refused write is used again; the long text is still in its
        // cell, so the model was not reloaded.
        QVERIFY(v->model()->setData(t, QStringLiteral("Tên mới")));
        bamNut(d.get(), QDialogButtonBox::Ok);
        QVERIFY(!d->isVisible());
        // Still the one box from the refused write; the second Ok closed the window without
        // another.
        QCOMPARE(r.seen.size(), 1);
        QCOMPARE(tenCua(l, ma), QStringLiteral("Tên mới"));
    }
    {   // Delete: refused for the row in use, done for the other.
        std::unique_ptr<DanhMucDialog> d(l.tao());
        d->show();
        tim<QCheckBox>(d.get(), QStringLiteral("checkBoxChoPhepSua"))->click();
        auto *v = tim<QTableView>(d.get(), QStringLiteral("tableView"));
        QVERIFY(bamMenuDong(d.get(), QStringLiteral("tableView"), dongCoMa(v->model(), giu)));
        // The second box overall, as the first came from the refused write in the block before.
        QVERIFY(r.waitFor(2));
        QCOMPARE(r.last().title, QStringLiteral("Error"));
        QVERIFY2(r.last().text.startsWith(l.chuLoiXoa) && r.last().text.size() > l.chuLoiXoa.size(),
                 qPrintable(r.last().text));
        QVERIFY(dongCoMa(v->model(), giu) >= 0);
        // The row is looked up again, because the failed delete may have reloaded the grid.
        QVERIFY(bamMenuDong(d.get(), QStringLiteral("tableView"), dongCoMa(v->model(), ma)));
        QCOMPARE(r.seen.size(), 2);
        QCOMPARE(dongCoMa(v->model(), ma), -1);
        // The row is gone from the table without a click on Ok, so a delete is written at once,
        // unlike an edit.
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(l.bang, l.cotKhoa), {ma}).toInt(), 0);
    }
    // Has to go before the finder test: its DELETE on the labour items would be refused while the
    // helper table still refers to one.
    QVERIFY(chay(QStringLiteral("DROP TABLE %1").arg(bangGiu)));
}

// Opens with ten items at most; finds by unit name; a pick sends the code and stays open;
// a quote is searched as text.
void TstDvCongViec::timCongLaoDong()
{
    // Earlier slots left labour items, among them a CLD01 that would clash with the one inserted
    // next. The counts below also need a known start.
    QVERIFY(chay(QStringLiteral("DELETE FROM DANH_MUC_CONG_LD")));
    // CLD03 has a unit name but no unit key, so a search that went through the unit table would
    // miss it. The doubled quotes store real quotes in the name of CLD02.
    QVERIFY(chay(QStringLiteral("INSERT INTO DANH_MUC_CONG_LD (CONGLAODONGID, DVTID, TEN_DVT, SO_LUONG_MAC_DINH, TEN_CONG_LD) "
                                "VALUES ('CLD01', 'DVT-L', 'Lít', 1.5, 'Thay dầu'), "
                                "('CLD02', 'DVT-C', 'Cái', 1, 'Thay lọc ''Sakura'''), "
                                "('CLD03', NULL, 'Giờ công', 2, 'Sửa điện')")));
    // 4 to 14 makes 11 more rows, 14 in all, which is enough to see the limit of ten at opening.
    for (int i = 4; i <= 14; ++i)
        QVERIFY(chay(QStringLiteral("INSERT INTO DANH_MUC_CONG_LD (CONGLAODONGID, TEN_DVT, TEN_CONG_LD) VALUES (?, 'Cái', ?)"),
                     {QStringLiteral("CLDX%1").arg(i), QStringLiteral("Việc %1").arg(i)}));
    TimCongLaoDong f;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Tìm công lao động"));
    auto *o = tim<QLineEdit>(&f, QStringLiteral("lineEdit"));
    QCOMPARE(o->placeholderText(), QStringLiteral("Tìm mã công, mô tả, đơn vị tính"));
    QCOMPARE(f.queryModel()->rowCount(), 10);
    QCOMPARE(f.queryModel()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Số lượng mặc định"));

    QVERIFY(datText(&f, QStringLiteral("lineEdit"), QStringLiteral("Giờ")));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    // "Giờ" occurs only in the unit name of CLD03, so the hit shows that this column is searched.
    QCOMPARE(f.queryModel()->rowCount(), 1);
    QCOMPARE(f.queryModel()->index(0, 0).data().toString(), QStringLiteral("CLD03"));

    QVERIFY(datText(&f, QStringLiteral("lineEdit"), QStringLiteral("'Sakura'")));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QCOMPARE(f.queryModel()->rowCount(), 1);
    QCOMPARE(f.queryModel()->index(0, 0).data().toString(), QStringLiteral("CLD02"));

    // Only CLD01 has this unit, so row 0 is known for the double-click below.
    QVERIFY(datText(&f, QStringLiteral("lineEdit"), QStringLiteral("Lít")));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QCOMPARE(f.queryModel()->rowCount(), 1);
    // sendData is overloaded, so the version taking a QVariant is named explicitly.
    QSignalSpy spy(&f, qOverload<QVariant>(&BaseFind::sendData));
    auto *v = tim<QTableView>(&f, QStringLiteral("tableViewDs"));
    // The click is on column 1, yet the code must be sent, so the finder takes it from the row and
    // not from the clicked cell.
    emit v->doubleClicked(v->model()->index(0, 1));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toString(), QStringLiteral("CLD01"));
    QCOMPARE(tim<QLabel>(&f, QStringLiteral("labelStatus"))->text(), QStringLiteral("CLD01 has added!"));
    QVERIFY(f.isVisible());

    // An empty search lists every item.
    QVERIFY(datText(&f, QStringLiteral("lineEdit"), QString()));
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    // 3 + 11 = 14: the limit of ten applies to opening, not to a search.
    QCOMPARE(f.queryModel()->rowCount(), 14);
}

// The class is declared in this .cpp, so its moc output is included right after.
QELVO_TEST_MAIN(TstDvCongViec)
#include "tst_dvcongviec.moc"
