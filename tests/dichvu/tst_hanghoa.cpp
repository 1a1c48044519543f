/*
 * Tests the goods editor, the goods-group window and the goods browser through their widgets, and
 * checks the goods, stock and group tables behind them. Two helpers insert groups and goods
 * directly in SQL, so a test can start from known rows without going through the windows under
 * test. The slots run in declaration order on one database: initTestCase supplies the units and
 * two groups, and the goods saved by the first test are still there when the browser test searches
 * for them. The last test opens the browser and the group window from the main window and checks
 * how many of each appear.
 */
#include "testsupport.h"

#include "common.h"
#include "dv_hosovtpt.h"
#include "dv_nhomdanhmuc.h"
#include "dv_vtpt.h"
#include "quanlykhomaintl.h"
#include "timvtpt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QLineEdit>
#include <QSqlTableModel>
#include <QTableView>

using namespace TestSupport;

namespace {

void taoNhom(const QString &ma, const QString &ten, bool vtpt)
{
    // The values bind by position: code, name, then the IS_VTPT flag. The group is always in use
    // and never has IS_VTDS set.
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_NHOM_DANH_MUC (NHOMDMPTID, TEN_NHOM_DM, SU_DUNG, IS_VTDS, IS_VTPT) "
                                "VALUES (?, ?, TRUE, FALSE, ?)"),
                 {ma, ten, vtpt}));
}

// A good of the group with a stock row in each warehouse given.
void taoHang(const QString &ma, const QString &nhom, const QString &ten, const QStringList &kho,
             const QString &viTri = QStringLiteral("Kệ A1"))
{
    // Selecting from the group row copies its name into the good, so TEN_NHOM_DM agrees with the
    // group. The group must exist already: if it does not, the SELECT yields no row and nothing is
    // inserted, without an SQL error.
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, NHOMDMPTID, TEN_VTPT, TEN_NHOM_DM, DVTID, TEN_DVT, "
                                "DON_GIA_BAN, DON_GIA_DL, VAT, SU_DUNG) "
                                "SELECT ?, NHOMDMPTID, ?, TEN_NHOM_DM, 'DVT000002', 'Cái', 320000, 245000.5, 10, TRUE "
                                "FROM DC_NHOM_DANH_MUC WHERE NHOMDMPTID = ?"),
                 {ma, ten, nhom}));
    // Each stock row holds 4 pieces, and its location ends in its own warehouse, such as "Kệ A1/1"
    // and "Kệ A1/2", so a test can tell the rows apart. An empty list makes a good with no stock
    // row.
    for (const QString &k : kho)
        QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) VALUES (?, ?, 4, ?)"),
                     {ma, k, viTri + QLatin1Char('/') + k}));
}

// Keeps the model's row order, so comparing with a list checks the sorting as well as the content.
QStringList cot0(QAbstractItemModel *m)
{
    QStringList ds;
    for (int r = 0; r < m->rowCount(); ++r)
        ds << m->index(r, 0).data().toString();
    return ds;
}

void nhapDup(QAbstractItemView *v, const QModelIndex &i)
{
    // visualRect is in viewport coordinates, which is why both events are sent to the viewport and
    // not to the view itself.
    const QPoint o = v->visualRect(i).center();
    // A view answers a double click only on the cell it saw pressed first.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, o);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, o);
}

// Passing -1 to setCurrentIndex would silently clear the combo, so the warning names the group
// that was missing.
int dongNhom(QComboBox *c, const QString &ten)
{
    const int i = c->findText(ten);
    if (i < 0)
        qWarning() << "khong co nhom" << ten;
    return i;
}

QString giaTriChu(const QString &sql, const QVariantList &binds = {})
{
    // A NULL comes back as an empty string, so comparing with QString() does not tell NULL from
    // ''.
    return giaTri(sql, binds).toString();
}

} // namespace

class tst_hanghoa : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void vtpt_themMoi();
    void vtpt_themMoiViTriLoi();
    void vtpt_sua();
    void vtpt_taiLoiKhongLuu();
    void nhom_themVaCo();
    void nhom_okLoiGiuCuaSo();
    void nhom_xoa();
    void hoSo_nhomTimVaDocLai();
    void cuaSoChinh_moHangVaNhom();
};

void tst_hanghoa::initTestCase()
{
    QVERIFY(Common::napThamSo());
    // The stock checks below count on "1" being the current warehouse, as that is where the editor
    // reads and writes a location.
    QCOMPARE(Common::thamSo.khoHienTai.get().toString(), QStringLiteral("1"));
    // Exactly three units, which the first test counts in the combo. DVT000002 is also the unit
    // that taoHang gives its goods.
    QVERIFY(chay(QStringLiteral("INSERT INTO DVT (DVTID, TEN) VALUES ('DVT000001', 'Chiếc'), ('DVT000002', 'Cái'), "
                                "('DVT000004', 'Lít')")));
    taoNhom(QStringLiteral("G-LOC"), QStringLiteral("Lọc các loại"), true);
    taoNhom(QStringLiteral("G-PHANH"), QStringLiteral("Phanh và gầm"), true);
}

// The first new good gets HH.000001 with its stock row; a second "Lưu" with the name cleared
// is refused, so no empty good is made.
void tst_hanghoa::vtpt_themMoi()
{
    // An empty code opens the form for a new good; vtpt_sua passes a code and gets the stored one.
    DV_Vtpt d(QString(), nullptr);
    QCOMPARE(d.windowTitle(), QStringLiteral("Vật tư phụ tùng"));
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    QCOMPARE(r.last().title, QStringLiteral("Chưa điền đủ thông tin"));
    QCOMPARE(r.last().text, QStringLiteral("Chưa điền thông tin mã hang hoặc tên hàng "));

    auto *nhom = tim<QComboBox>(&d, QStringLiteral("comboBoxNhom"));
    auto *dvt = tim<QComboBox>(&d, QStringLiteral("comboBoxDonViTInh"));
    // "..." runs the unit catalogue; a unit added there waits for the next opening.
    QCOMPARE(dvt->count(), 3);
    // The action is registered before the click, because the click returns only once the unit
    // dialog has closed. It runs while that dialog is open, and reject() is what ends it.
    r.then([](QWidget *hop) {
        chay(QStringLiteral("INSERT INTO DVT (DVTID, TEN) VALUES ('DVT000009', 'Hộp')"));
        qobject_cast<QDialog *>(hop)->reject();
    });
    QVERIFY(bam(&d, QStringLiteral("toolButton")));
    QCOMPARE(r.last().title, QStringLiteral("Danh mục đơn vị tính"));
    QCOMPARE(dvt->count(), 3);
    nhom->setCurrentIndex(dongNhom(nhom, QStringLiteral("Lọc các loại")));
    dvt->setCurrentIndex(dvt->findText(QStringLiteral("Cái")));
    QVERIFY(datText(&d, QStringLiteral("lineEditTenVtpt"), QStringLiteral("Lọc dầu")));
    QVERIFY(datText(&d, QStringLiteral("lineEditViTriKho"), QStringLiteral("Kệ A1-02")));
    // This text must not reach the table. The group name stored is the one chosen in the combo, as
    // the joined row below shows.
    QVERIFY(datText(&d, QStringLiteral("lineEdit_Nhom"), QStringLiteral("không lưu")));
    tim<QDoubleSpinBox>(&d, QStringLiteral("spinBoxGiaBan"))->setValue(320000);
    // Three decimals check that the box and the column keep them. 0.125 is an exact binary
    // fraction, so no rounding blurs the comparison.
    tim<QDoubleSpinBox>(&d, QStringLiteral("spinBoxGiaBanDL"))->setValue(245000.125);
    tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxVat"))->setValue(10);
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    QCOMPARE(r.last().title, QStringLiteral("Thông báo"));
    QCOMPARE(r.last().text, QStringLiteral("Đã lưu"));

    QCOMPARE(giaTriChu("SELECT GROUP_CONCAT(VTPTID) FROM DC_DANH_MUC_VTPT"), QStringLiteral("HH.000001"));
    // CONCAT_WS skips NULL values, so a column left NULL would shorten the joined text and fail
    // the comparison. SU_DUNG is 1 although nothing on the form was set for it.
    QCOMPARE(giaTriChu("SELECT CONCAT_WS('|', TEN_VTPT, NHOMDMPTID, TEN_NHOM_DM, DVTID, TEN_DVT, SU_DUNG, "
                       "DON_GIA_BAN, DON_GIA_DL, VAT) FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'HH.000001'"),
             QStringLiteral("Lọc dầu|G-LOC|Lọc các loại|DVT000002|Cái|1|320000|245000.125|10"));
    // The new good gets one row, in warehouse 1, with the typed location and a quantity of 0.
    QCOMPARE(giaTriChu("SELECT CONCAT_WS('|', KHOID, VI_TRI_KHO, SL_TON_HT) FROM TON_KHO WHERE VTPTID = 'HH.000001'"),
             QStringLiteral("1|Kệ A1-02|0"));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM TON_KHO WHERE VTPTID = 'HH.000001'").toInt(), 1);

    // After a save the form is ready for another good: the new code is shown and the text boxes
    // and prices are cleared, but the chosen group stays.
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditMaVt"))->text(), QStringLiteral("HH.000001"));
    for (const char *ten : {"lineEditTenVtpt", "lineEditViTriKho", "lineEdit_Nhom", "lineEditNguonGoc", "lineEditGhiCHu"})
        QVERIFY2(tim<QLineEdit>(&d, QString::fromLatin1(ten))->text().isEmpty(), ten);
    QCOMPARE(tim<QDoubleSpinBox>(&d, QStringLiteral("spinBoxGiaBan"))->value(), 0.0);
    QCOMPARE(nhom->currentText(), QStringLiteral("Lọc các loại"));

    // The code box is filled now; an empty name (or one of spaces) is still refused.
    for (const QString &ten : {QString(), QStringLiteral("   ")}) {
        QVERIFY(datText(&d, QStringLiteral("lineEditTenVtpt"), ten));
        QVERIFY(bam(&d, QStringLiteral("pushButton")));
        QCOMPARE(r.last().title, QStringLiteral("Chưa điền đủ thông tin"));
    }
    QCOMPARE(giaTri("SELECT COUNT(*) FROM DC_DANH_MUC_VTPT").toInt(), 1);

    // The next good gets the next code, in the group still chosen.
    QVERIFY(datText(&d, QStringLiteral("lineEditTenVtpt"), QStringLiteral("Lọc gió")));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    QCOMPARE(r.last().text, QStringLiteral("Đã lưu"));
    // The code counts on from the one before, from HH.000001 to HH.000002, even though the code
    // box still showed the old one.
    QCOMPARE(giaTriChu("SELECT NHOMDMPTID FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'HH.000002'"), QStringLiteral("G-LOC"));
}

// A stock row that cannot be written undoes the good: no "Đã lưu", nothing stored.
void tst_hanghoa::vtpt_themMoiViTriLoi()
{
    const int truoc = giaTri("SELECT COUNT(*) FROM DC_DANH_MUC_VTPT").toInt();
    DV_Vtpt d(QString(), nullptr);
    DialogResponder r;
    QVERIFY(datText(&d, QStringLiteral("lineEditTenVtpt"), QStringLiteral("Lọc nhiên liệu")));
    // 300 letters are more than the location column takes, so the stock row is refused while the
    // good itself would be valid.
    QVERIFY(datText(&d, QStringLiteral("lineEditViTriKho"), QString(300, QLatin1Char('K'))));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi thêm hàng hóa"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không thể hàng hóa ")));
    // The good and its stock row stand or fall together, so the count is the same as before.
    QCOMPARE(giaTri("SELECT COUNT(*) FROM DC_DANH_MUC_VTPT").toInt(), truoc);
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTenVtpt"))->text(), QStringLiteral("Lọc nhiên liệu"));
    // The form keeps the typed name but shows no code. It is still a new good and can be corrected
    // and saved again.
    QVERIFY(tim<QLineEdit>(&d, QStringLiteral("lineEditMaVt"))->text().isEmpty());
}

// An edit loads the good with its location here, and moves only this warehouse's row.
void tst_hanghoa::vtpt_sua()
{
    // Warehouse 2 is there as a control: its row has to come through the edit unchanged.
    taoHang(QStringLiteral("MA-PHANH-350"), QStringLiteral("G-PHANH"), QStringLiteral("Má phanh trước"),
            {QStringLiteral("1"), QStringLiteral("2")});
    DV_Vtpt d(QStringLiteral("MA-PHANH-350"), nullptr);
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditMaVt"))->text(), QStringLiteral("MA-PHANH-350"));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTenVtpt"))->text(), QStringLiteral("Má phanh trước"));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditViTriKho"))->text(), QStringLiteral("Kệ A1/1"));
    QCOMPARE(tim<QComboBox>(&d, QStringLiteral("comboBoxNhom"))->currentText(), QStringLiteral("Phanh và gầm"));
    QCOMPARE(tim<QDoubleSpinBox>(&d, QStringLiteral("spinBoxGiaBanDL"))->value(), 245000.5);

    DialogResponder r;
    QVERIFY(datText(&d, QStringLiteral("lineEditViTriKho"), QStringLiteral("Kệ B2-01")));
    // An existing good keeps its code box, so a cleared name is saved.
    QVERIFY(datText(&d, QStringLiteral("lineEditTenVtpt"), QString()));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    QCOMPARE(r.last().title, QStringLiteral("Thông báo"));
    QCOMPARE(r.last().text, QStringLiteral("Đã update"));
    // The ORDER BY inside GROUP_CONCAT fixes the order of the pairs, which the server does not
    // otherwise promise.
    QCOMPARE(giaTriChu("SELECT GROUP_CONCAT(CONCAT(KHOID, ':', VI_TRI_KHO) ORDER BY KHOID) FROM TON_KHO "
                       "WHERE VTPTID = 'MA-PHANH-350'"),
             QStringLiteral("1:Kệ B2-01,2:Kệ A1/2"));
    QCOMPARE(giaTriChu("SELECT TEN_VTPT FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'MA-PHANH-350'"), QString());
    // Saving again with the same location still finds its row.
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    // MySQL can count only the rows whose values really change, so an unchanged location may
    // report 0. That must not be taken for a missing row, which the next step does have to report.
    QCOMPARE(r.last().text, QStringLiteral("Đã update"));

    // Its row here gone meanwhile: the location write fails and the good is left as stored.
    QVERIFY(chay(QStringLiteral("DELETE FROM TON_KHO WHERE VTPTID = 'MA-PHANH-350' AND KHOID = '1'")));
    QVERIFY(datText(&d, QStringLiteral("lineEditTenVtpt"), QStringLiteral("Má phanh trước (bộ 4)")));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi cập nhật hàng hóa"));
    // The name is still the empty one saved earlier, so the new name was undone together with the
    // failed location write.
    QCOMPARE(giaTriChu("SELECT TEN_VTPT FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'MA-PHANH-350'"), QString());
}

// A good without a stock row here opens at once; a code that fails to load is never written over.
void tst_hanghoa::vtpt_taiLoiKhongLuu()
{
    taoHang(QStringLiteral("LOC-KHONG-TON"), QStringLiteral("G-LOC"), QStringLiteral("Lọc chưa nhập kho"), {});
    {
        DialogResponder r;
        DV_Vtpt d(QStringLiteral("LOC-KHONG-TON"), nullptr);
        // A missing stock row is normal for a good that was never stocked, so no box may appear
        // while it loads.
        QVERIFY(r.seen.isEmpty());
        QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTenVtpt"))->text(), QStringLiteral("Lọc chưa nhập kho"));
        QVERIFY(tim<QPushButton>(&d, QStringLiteral("pushButton"))->isEnabled());
    }
    DialogResponder r;
    DV_Vtpt d(QStringLiteral("LOC-KHONG-CO"), nullptr);
    QCOMPARE(r.last().title, QStringLiteral("Lỗi lấy thông tin"));
    QCOMPARE(r.last().text, QStringLiteral("Không thể lấy thông tin của mã vtpt này LOC-KHONG-CO"));
    auto *luu = tim<QPushButton>(&d, QStringLiteral("pushButton"));
    QVERIFY(!luu->isEnabled());
    const int thay = r.seen.size();
    QVERIFY(datText(&d, QStringLiteral("lineEditTenVtpt"), QStringLiteral("Ghi đè")));
    // Clicking a disabled button does nothing, so the slot is called by name. This shows that the
    // slot refuses by itself, without relying on the button's state.
    QMetaObject::invokeMethod(&d, "on_pushButton_clicked");
    QCOMPARE(r.seen.size(), thay);
    // The empty code is searched for as well, in case the save had made a row from a form that was
    // never loaded.
    QCOMPARE(giaTri("SELECT COUNT(*) FROM DC_DANH_MUC_VTPT WHERE TEN_VTPT = 'Ghi đè' OR VTPTID IN ('', 'LOC-KHONG-CO')")
                 .toInt(), 0);
}

// "Thêm" makes a group with empty flags; its goods reach the parts finder once IS_VTPT is
// ticked and OK has written it.
void tst_hanghoa::nhom_themVaCo()
{
    DV_NhomDanhMuc d;
    QCOMPARE(d.objectName(), QStringLiteral("DV_NhomDanhMuc"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Nhóm danh mục hàng hóa"));
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButton")));   // no name: nothing
    QCOMPARE(r.seen.size(), 0);
    QVERIFY(datText(&d, QStringLiteral("lineEdit"), QStringLiteral("Lọc")));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    QCOMPARE(r.last().title, QStringLiteral("Thông tin"));
    QCOMPARE(r.last().text, QStringLiteral("Đã thêm danh mục Lọc"));
    QVERIFY(tim<QLineEdit>(&d, QStringLiteral("lineEdit"))->text().isEmpty());
    // IFNULL writes the empty flags out as text, because CONCAT_WS would otherwise skip them and
    // hide the difference.
    QCOMPARE(giaTriChu("SELECT CONCAT_WS('|', TEN_NHOM_DM, IFNULL(IS_VTPT, 'null'), IFNULL(IS_VTDS, 'null'), "
                       "IFNULL(SU_DUNG, 'null')) FROM DC_NHOM_DANH_MUC WHERE NHOMDMPTID = 'NHO.000001'"),
             QStringLiteral("Lọc|null|null|null"));

    taoHang(QStringLiteral("LOC-MOI-1"), QStringLiteral("NHO.000001"), QStringLiteral("Lọc tách nước"),
            {QStringLiteral("1")});
    {
        // The flag is still NULL at this point, and for the finder that counts the same as not
        // set.
        TimVtpt f(true, false, false);
        QVERIFY(!cot0(f.queryModel()).contains(QStringLiteral("LOC-MOI-1")));
    }

    QSqlTableModel *m = d.model();
    auto *v = tim<QTableView>(&d, QStringLiteral("tableView"));
    // Headers are read from the view's own model, which is what the user sees. Its rows match
    // those of d.model(), so a row found in one is used in the other below.
    QCOMPARE(v->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nhóm danh mục phụ tùng"));
    QCOMPARE(v->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("DC__NHOMDMPTID"));
    QCOMPARE(v->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("VTPT"));
    // The table is locked until the check box is ticked, so stored groups are not changed by
    // accident.
    QVERIFY(!v->isEnabled());
    tim<QCheckBox>(&d, QStringLiteral("checkBoxChoPhepSua"))->click();
    QVERIFY(v->isEnabled());
    int dong = -1;
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->index(i, 0).data().toString() == QLatin1String("NHO.000001"))
            dong = i;
    QVERIFY(dong >= 0);
    // The stored code opens no editor; the flag does.
    const QModelIndex ma = v->model()->index(dong, 0);
    v->setCurrentIndex(ma);
    v->edit(ma);
    QVERIFY(!v->indexWidget(ma));
    // Column 6 is IS_VTPT. The change stays pending in the model until OK writes it.
    QVERIFY(v->model()->setData(v->model()->index(dong, 6), 1));
    // Shown first, so that the later check for a hidden window really means that OK closed it.
    d.show();
    d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(r.last().title, QStringLiteral("Thông tin"));
    QCOMPARE(r.last().text, QStringLiteral("Đã cập nhật danh mục "));
    QVERIFY(!d.isVisible());
    QCOMPARE(giaTri("SELECT IS_VTPT FROM DC_NHOM_DANH_MUC WHERE NHOMDMPTID = 'NHO.000001'").toInt(), 1);
    // A new finder runs its query again, now that the flag is stored.
    TimVtpt f(true, false, false);
    QVERIFY(cot0(f.queryModel()).contains(QStringLiteral("LOC-MOI-1")));
}

// A write the server refuses is shown and the window stays with the edit.
void tst_hanghoa::nhom_okLoiGiuCuaSo()
{
    DV_NhomDanhMuc d;
    d.show();
    DialogResponder r;
    QSqlTableModel *m = d.model();
    QVERIFY(m->rowCount() > 0);
    // Column 2 is the group name, and 300 letters are too long for it. The model accepts the value
    // and the server refuses it only when OK submits.
    QVERIFY(m->setData(m->index(0, 2), QString(300, QLatin1Char('x'))));
    d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
    QVERIFY(d.isVisible());
    // A dirty cell shows that the edit is still pending, so the user can shorten the name and
    // press OK again.
    QVERIFY(m->isDirty(m->index(0, 2)));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM DC_NHOM_DANH_MUC WHERE LENGTH(TEN_NHOM_DM) = 300").toInt(), 0);
}

void tst_hanghoa::nhom_xoa()
{
    // This group has no goods, so deleting it must succeed.
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_NHOM_DANH_MUC (NHOMDMPTID, TEN_NHOM_DM) VALUES ('G-XOA', 'Nhóm bỏ')")));
    DV_NhomDanhMuc d;
    int dong = -1;
    for (int i = 0; i < d.model()->rowCount(); ++i)
        if (d.model()->index(i, 0).data().toString() == QLatin1String("G-XOA"))
            dong = i;
    QVERIFY(dong >= 0);
    DialogResponder r;
    QVERIFY(bamMenuDong(&d, QStringLiteral("tableView"), dong));
    QCOMPARE(r.last().text, QStringLiteral("Đã xóa danh mục "));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM DC_NHOM_DANH_MUC WHERE NHOMDMPTID = 'G-XOA'").toInt(), 0);

    // A group that still holds goods stays, and says so.
    taoNhom(QStringLiteral("G-CO-HANG"), QStringLiteral("Nhóm còn hàng"), true);
    taoHang(QStringLiteral("HH-CON"), QStringLiteral("G-CO-HANG"), QStringLiteral("Lọc còn trong nhóm"), {});
    // These rows were added by SQL behind the model's back, so it has to read the table again
    // before they can be found.
    d.model()->select();
    dong = -1;
    for (int i = 0; i < d.model()->rowCount(); ++i)
        if (d.model()->index(i, 0).data().toString() == QLatin1String("G-CO-HANG"))
            dong = i;
    QVERIFY(dong >= 0);
    const int thay = r.seen.size();
    QVERIFY(bamMenuDong(&d, QStringLiteral("tableView"), dong));
    // Waits for one box more than before the click, since the count already includes the box from
    // the first deletion.
    QVERIFY(r.waitFor(thay + 1));
    QCOMPARE(r.last().title, QStringLiteral("Error"));
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Không thể xóa nhóm phụ tùng này ")), qPrintable(r.last().text));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM DC_NHOM_DANH_MUC WHERE NHOMDMPTID = 'G-CO-HANG'").toInt(), 1);
    QCOMPARE(giaTri("SELECT NHOMDMPTID FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'HH-CON'").toString(),
             QStringLiteral("G-CO-HANG"));
}

// A group lists its goods by numeric code under "Tên VTPT"; a search covers every group under
// "Tên" and takes a quote as text; the list is read again when the editor closes.
void tst_hanghoa::hoSo_nhomTimVaDocLai()
{
    taoNhom(QStringLiteral("G-SO"), QStringLiteral("Nhóm mã số"), true);
    // Inserted as 10, 9, 100, so neither insertion order nor text order (10, 100, 9) gives the
    // expected 9, 10, 100. Only sorting by number does.
    taoHang(QStringLiteral("10"), QStringLiteral("G-SO"), QStringLiteral("Bu lông số 10"), {QStringLiteral("1")});
    taoHang(QStringLiteral("9"), QStringLiteral("G-SO"), QStringLiteral("Bu lông số 9"), {QStringLiteral("1")});
    taoHang(QStringLiteral("100"), QStringLiteral("G-SO"), QStringLiteral("Bu lông 'Sao Mai'"), {QStringLiteral("1")});

    DV_HoSoVtpt w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Hồ sơ vật tư phụ tùng"));
    w.show();
    // No goods are listed until a group is opened or a search is run.
    QCOMPARE(w.modelHang()->rowCount(), 0);
    auto *lv = tim<QListView>(&w, QStringLiteral("listView"));
    auto *tv = tim<QTableView>(&w, QStringLiteral("tableViewHoSo"));
    int dong = -1;
    for (int i = 0; i < w.modelNhom()->rowCount(); ++i)
        if (w.modelNhom()->index(i, 0).data().toString() == QLatin1String("G-SO"))
            dong = i;
    QVERIFY(dong >= 0);
    // The list shows the group's name through modelColumn, while the code used to find the row is
    // in column 0.
    QCOMPARE(lv->model()->index(dong, lv->modelColumn()).data().toString(), QStringLiteral("Nhóm mã số"));
    nhapDup(lv, lv->model()->index(dong, lv->modelColumn()));
    QCOMPARE(cot0(w.modelHang()), (QStringList{"9", "10", "100"}));
    QCOMPARE(tv->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tên VTPT"));
    // The stored price 320000 is shown with a thousands separator.
    QCOMPARE(tv->model()->index(0, 3).data().toString(), QStringLiteral("320,000"));

    // The quote is part of the search text. It stands in the middle of "Bu lông 'Sao Mai'", so a
    // match also shows that the search looks inside the name and not only at its start.
    QVERIFY(datText(&w, QStringLiteral("lineEdit"), QStringLiteral("'Sao")));
    QVERIFY(bam(&w, QStringLiteral("pushButton")));
    QCOMPARE(cot0(w.modelHang()), QStringList{"100"});
    QCOMPARE(tv->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tên"));
    // An empty search lists the goods of every group.
    QVERIFY(datText(&w, QStringLiteral("lineEdit"), QString()));
    // Enter in the search box has to search just as the button does.
    QTest::keyClick(tim<QLineEdit>(&w, QStringLiteral("lineEdit")), Qt::Key_Return);
    QCOMPARE(w.modelHang()->rowCount(), giaTri("SELECT COUNT(*) FROM DC_DANH_MUC_VTPT").toInt());
    QVERIFY(cot0(w.modelHang()).contains(QStringLiteral("HH.000001")));

    // Back to the group; the editor renames good 9 and moves good 10 away while it is open.
    nhapDup(lv, lv->model()->index(dong, lv->modelColumn()));
    DialogResponder r;
    QString maMo;
    // Registered before the double click, which returns only after the editor has closed. The rows
    // are therefore changed while the editor is open, and whatever the list shows afterwards has
    // been read again.
    r.then([&](QWidget *hop) {
        auto *sua = qobject_cast<DV_Vtpt *>(hop);
        if (!sua)
            return;
        maMo = tim<QLineEdit>(sua, QStringLiteral("lineEditMaVt"))->text();
        chay(QStringLiteral("UPDATE DC_DANH_MUC_VTPT SET TEN_VTPT = 'Bu lông M9' WHERE VTPTID = '9'"));
        chay(QStringLiteral("UPDATE DC_DANH_MUC_VTPT SET NHOMDMPTID = 'G-LOC' WHERE VTPTID = '10'"));
        sua->close();
    });
    // Row 0 is good 9, the first in numeric order; maMo then shows that the editor opened on that
    // good.
    nhapDup(tv, tv->model()->index(0, 1));
    QCOMPARE(maMo, QStringLiteral("9"));
    // Good 10 now belongs to G-LOC and drops out, so the new reading still keeps to the chosen
    // group.
    QCOMPARE(cot0(w.modelHang()), (QStringList{"9", "100"}));
    QCOMPARE(w.modelHang()->index(0, 1).data().toString(), QStringLiteral("Bu lông M9"));
}

// "Hàng hóa" opens one browser sub-window; "Nhóm hàng hóa" a new separate window each time.
void tst_hanghoa::cuaSoChinh_moHangVaNhom()
{
    QuanLyKhoMainTL w;
    w.ensurePolished();   // builds its menus and panels, as showing it would
    auto *mdi = w.findChild<QMdiArea *>();
    QVERIFY(mdi);
    // Triggered twice on purpose: the second time must bring back the open sub-window instead of
    // adding another.
    for (int lan = 0; lan < 2; ++lan)
        w.findChild<QAction *>(QStringLiteral("actionV_t_t_ph_t_ng"))->trigger();
    QCOMPARE(mdi->subWindowList().size(), 1);
    QVERIFY(qobject_cast<DV_HoSoVtpt *>(mdi->subWindowList().first()->widget()));
    QVERIFY(mdi->subWindowList().first()->isMaximized());

    auto dem = [] {
        QList<DV_NhomDanhMuc *> ds;
        // Hidden windows are left out, so only those now open on screen are counted.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *n = qobject_cast<DV_NhomDanhMuc *>(t); n && n->isVisible())
                ds << n;
        return ds;
    };
    auto *a = w.findChild<QAction *>(QStringLiteral("actionNh_m_VTPT"));
    a->trigger();
    a->trigger();
    const QList<DV_NhomDanhMuc *> ds = dem();
    QCOMPARE(ds.size(), 2);
    for (DV_NhomDanhMuc *n : ds) {
        // Each window stands alone with no parent, so closing it is also what deletes it.
        QVERIFY(!n->parentWidget());
        QVERIFY(n->testAttribute(Qt::WA_DeleteOnClose));
        n->close();
    }
}

QELVO_TEST_MAIN(tst_hanghoa)
#include "tst_hanghoa.moc"
