// Salary advances, bonuses, holiday bonuses, the first instalment and period expenses.
#include "testsupport.h"

#include "common.h"
#include "dialogtamung.h"
#include "formchitieutrongky.h"
#include "formnhanvien.h"
#include "formtamung.h"
#include "formthuong.h"
#include "formthuongle.h"
#include "phieuluong.h"
#include "tamungdot1dialog.h"
#include "xlsxdocument.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>

using namespace TestSupport;

namespace {

// Chooses the period kyId in a period combo.
void chonKy(QWidget *root, const QString &combo, int kyId)
{
    auto *c = tim<QComboBox>(root, combo);
    QVERIFY(c);
    // Column 1 of the combo's model is searched for the period key as text. If a check here fails,
    // only this helper returns, and the calling test goes on with the period chosen before.
    const int r = Common::findIndex(c->model(), QString::number(kyId), 1);
    QVERIFY(r >= 0);
    c->setCurrentIndex(r);
}

// A sheet with rows from row 8, column A first.
QString taoSo(const QString &tep, const QString &sheet, const QList<QVariantList> &dong)
{
    QXlsx::Document d;
    d.addSheet(sheet);
    // Row 7 gets one heading, so the data begins below it in row 8.
    d.write(7, 2, QStringLiteral("Mã NV"));
    // Entry c of list i goes to row 8 + i and column c + 1, so the fourth value of the second list
    // lands in D9. An invalid QVariant leaves its cell unwritten, which is how the tests make
    // blank cells.
    for (int i = 0; i < dong.size(); ++i)
        for (int c = 0; c < dong.at(i).size(); ++c)
            if (dong.at(i).at(c).isValid())
                d.write(8 + i, c + 1, dong.at(i).at(c));
    // An empty result means that the file could not be saved.
    return d.saveAs(tep) ? tep : QString();
}

// Answers the file dialog through the object names inside Qt's own QFileDialog, so the dialog has
// to be the Qt one and not the platform's. The path is captured by value because the handler runs
// after this function has returned.
DialogResponder::Handler chonTep(const QString &path)
{
    return [path](QWidget *d) {
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open)->click();
    };
}

// Answers the question for the last row to import, after checking that the dialog proposes
// macDinh.
DialogResponder::Handler dongCuoi(const QString &macDinh, const QString &dong)
{
    return [macDinh, dong](QWidget *w) {
        auto *d = qobject_cast<QInputDialog *>(w);
        QVERIFY(d);
        QCOMPARE(d->textValue(), macDinh);
        d->setTextValue(dong);
        d->accept();
    };
}

// Right-clicks the row header of the grid at row and triggers the named action.
void menuDong(QWidget *root, int row, const QString &action)
{
    auto *v = tim<QTableView>(root, QStringLiteral("tableView"));
    QVERIFY(v);
    // The point lies 2 pixels below the top edge of the row, so the form finds the row from the
    // position just as with a real right click. The row must be inside the visible part of the
    // grid.
    emit v->verticalHeader()->customContextMenuRequested(QPoint(4, v->rowViewportPosition(row) + 2));
    // The menu opened by the signal is hidden before its action is triggered, so no popup stays
    // open and takes the input of later steps.
    while (QWidget *p = QApplication::activePopupWidget())
        p->hide();
    for (QAction *a : root->findChildren<QAction *>())
        if (a->text() == action) {
            a->trigger();
            return;
        }
    // Reached when no action under root has this text; the failure message then names the missing
    // action.
    QFAIL(qPrintable(action));
}

// Records the largest maximum of the progress dialogs shown while it lives.
class XemTienTrinh : public QObject
{
public:
    // A filter on the application object sees the events of the widgets created later too, so the
    // watcher must exist before the import starts. Qt removes the filter when the watcher is
    // destroyed.
    XemTienTrinh() { qApp->installEventFilter(this); }
    // Stays -1 when no progress dialog was shown.
    int toiDa = -1;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            if (auto *p = qobject_cast<QProgressDialog *>(o))
                toiDa = qMax(toiDa, p->maximum());
        // Returning false lets the event continue to its receiver, so watching changes nothing.
        return false;
    }
};

// Amounts are read as 64-bit integers, so a sum of money does not have to fit into an int.
qlonglong so(const QString &sql, const QVariantList &binds = {})
{
    return giaTri(sql, binds).toLongLong();
}

} // namespace

// The employees from initTestCase are shared by all tests here, and init does not restore them. A
// test that adds employees therefore has to remove them again, as thuongLeMoiNhanVien and
// dot1GiuDongKhac do.
class tst_tamung : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void dialogTamUng();
    void danhSachTamUng();
    void nhapTamUng();
    void thuong();
    void nhapThuong();
    void thuongLeVaDot1();
    void thuongLeMoiNhanVien();
    void dot1GiuDongKhac();
    void chiTieu();
    void moTuDanhSach();

private:
    // Holds the generated workbooks. The folder lives as long as the test object, so a later step
    // can import a file written earlier.
    QTemporaryDir m_tmp;
};

void tst_tamung::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES "
                                "(901, 'Kinh doanh'), (902, 'Dịch vụ')")));
    // NV3 is marked as resigned to prove that lists of active staff leave him out. The salaries
    // decide the proposals of the first instalment expected later: 4,200,000 is 40% of 10,000,000
    // + 500,000 for NV1, and 4,800,000 is 40% of 12,000,000 for NV2.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, DA_NGHI, LUONG_THOI_GIAN, LUONG_CO_BAN_TANG_THEO_TG) "
        "VALUES ('NV1', 'Nguyễn Văn An', 901, 0, 10000000, 500000), ('NV2', 'Trần Thị Bình', 902, 0, 12000000, 0), "
        "('NV3', 'Lê Văn Cũ', 901, 1, 9000000, 0)")));
    // The year is fixed so that the period combos offer the months of 2026 whatever the clock
    // says.
    Common::NAM_HIEN_TAI = 2026;
}

void tst_tamung::init()
{
    for (const char *t : {"TAM_UNG", "THUONG", "THUONG_LE", "CHI_TIEU"})
        QVERIFY(chay(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    // Set again for each test because danhSachTamUng changes it and the forms take their first
    // period from it.
    Common::kyHienTai = 202603;
}

// An advance typed with separators is stored as a number before the dialog closes; a text that
// is not a number is refused and the dialog stays open with it.
void tst_tamung::dialogTamUng()
{
    {
        QPointer<DialogTamUng> d = new DialogTamUng(QStringLiteral("NV1"));
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        QCOMPARE(d->windowTitle(), QStringLiteral("Tam Ung"));
        QCOMPARE(tim<QDateEdit>(d, "dateEdit")->date(), QDate::currentDate());
        QCOMPARE(tim<QComboBox>(d, "comboBox")->currentText(), QStringLiteral("Tháng 3/2026"));
        tim<QDateEdit>(d, "dateEdit")->setDate(QDate(2026, 3, 5));
        QVERIFY(datText(d, "lineEditSoTien", QStringLiteral("1.500.000")));
        QVERIFY(datText(d, "lineEditGhiChu", QStringLiteral("Sửa xe máy")));
        tim<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QTRY_VERIFY(d.isNull());
        QCOMPARE(so("SELECT COUNT(*) FROM TAM_UNG"), 1LL);
        // Joins the columns into one text, so a single comparison covers the whole row. %c and %e
        // print month and day without a leading zero, hence 2026-3-5, and the final 0 marks an
        // ordinary advance.
        QCOMPARE(giaTri("SELECT CONCAT_WS('|', NHANVIENID, KYID, DATE_FORMAT(NGAY_TAM_UNG, '%Y-%c-%e'), NOI_DUNG, "
                        "SO_TIEN, LA_DOT_1) FROM TAM_UNG").toString(),
                 QStringLiteral("NV1|202603|2026-3-5|Sửa xe máy|1500000|0"));
    }
    // go is the text typed into the amount field, and soTien the amount expected in the table. A
    // soTien of -1 marks a text that must be refused.
    struct Ca { const char *go; qlonglong soTien; };
    // Separators count only when they group thousands with one sign throughout: "1,000,000" is a
    // million, while "1.5" and the mixed "1.000,000" are refused. An empty text and a negative
    // amount are refused as well.
    for (const Ca &ca : {Ca{"1,000,000", 1000000}, Ca{"250000", 250000}, Ca{"abc", -1}, Ca{"1.5", -1},
                         Ca{"1.000,000", -1}, Ca{"", -1}, Ca{"-5000", -1}}) {
        // Empties the table for each case, so the count and the amount read below belong to this
        // case alone.
        QVERIFY(chay(QStringLiteral("DELETE FROM TAM_UNG")));
        QPointer<DialogTamUng> d = new DialogTamUng(QStringLiteral("NV2"));
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        QVERIFY(datText(d, "lineEditSoTien", QString::fromUtf8(ca.go)));
        DialogResponder r;
        tim<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        if (ca.soTien < 0) {
            QVERIFY2(r.waitFor(1), ca.go);
            QVERIFY(r.last().text.contains(QStringLiteral("không phải là số")));
            QVERIFY2(!d.isNull() && d->isVisible(), ca.go);
            // The refused text must stay exactly as typed, so the user can correct it.
            QCOMPARE(tim<QLineEdit>(d, "lineEditSoTien")->text(), QString::fromUtf8(ca.go));
            QCOMPARE(so("SELECT COUNT(*) FROM TAM_UNG"), 0LL);
            // The dialog stayed open after the refusal, so it is closed here before the next case
            // opens its own.
            d->close();
        } else {
            QTRY_VERIFY(d.isNull());
            QCOMPARE(so("SELECT SO_TIEN FROM TAM_UNG"), ca.soTien);
        }
    }
    // A refused insert (no such employee) keeps the dialog open and says so.
    QPointer<DialogTamUng> d = new DialogTamUng(QStringLiteral("KHONGCO"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    QVERIFY(datText(d, "lineEditSoTien", QStringLiteral("100000")));
    DialogResponder r;
    tim<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(r.waitFor(1));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Khong the tam ung luc nay, xin thu lai.")));
    QVERIFY(!d.isNull() && d->isVisible());
    d->close();
}

// The list and total follow the period; each row says its kind and the label totals the
// ordinary and the first-instalment advances apart; "Xóa" removes the chosen advance only.
void tst_tamung::danhSachTamUng()
{
    // Period 202603 holds 1,000,000 + 500,000 of ordinary advances and a first instalment of
    // 2,000,000. The single advance in 202604 shows that the list keeps the periods apart.
    QVERIFY(chay(QStringLiteral("INSERT INTO TAM_UNG (NHANVIENID, KYID, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN, LA_DOT_1) VALUES "
                                "('NV1', 202603, '2026-03-02', 'a', 1000000, 0), ('NV1', 202603, '2026-03-09', 'b', 500000, 0), "
                                "('NV2', 202604, '2026-04-02', 'c', 700000, 0), "
                                "('NV2', 202603, '2026-03-15', 'Tạm ứng đợt 1', 2000000, 1)")));
    // Builds the expected label. The opening words are a parameter because they differ between
    // opening the form, changing the period and deleting a row.
    const auto nhanCua = [](const QString &truoc, const char *tong, const char *thuong, const char *dot1) {
        return truoc + QStringLiteral(": <b>%1</b> (tạm ứng thường: <b>%2</b>; tạm ứng đợt 1: <b>%3</b>)")
                           .arg(QLatin1String(tong), QLatin1String(thuong), QLatin1String(dot1));
    };
    // Must be set before the form is created, because the form reads its first period then.
    Common::kyHienTai = 202604;
    FormTamUng f;
    auto *nhan = tim<QLabel>(&f, "label");
    auto *v = tim<QTableView>(&f, "tableView");
    QCOMPARE(nhan->text(), nhanCua(QStringLiteral("Tổng số tiền tạm ứng trong kỳ"), "700,000", "700,000", "0"));
    QCOMPARE(v->model()->rowCount(), 1);
    QCOMPARE(v->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Nôi dung"));
    QCOMPARE(v->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Loại tạm ứng"));
    QVERIFY(v->isColumnHidden(6));
    QVERIFY(!v->isColumnHidden(7));

    chonKy(&f, "comboBox", 202603);
    // 1,000,000 + 500,000 gives 1,500,000 of ordinary advances, and with the first instalment of
    // 2,000,000 the total is 3,500,000.
    QCOMPARE(nhan->text(),
             nhanCua(QStringLiteral("Tổng số tiền tạm ứng trong kỳ Tháng 3/2026"), "3,500,000", "1,500,000", "2,000,000"));
    QCOMPARE(v->model()->rowCount(), 3);
    QStringList loai;
    for (int r = 0; r < 3; ++r)
        loai << v->model()->index(r, 1).data().toString() + QLatin1Char(' ') + v->model()->index(r, 7).data().toString();
    // Sorted because the order of rows in the list is not what is being checked.
    loai.sort();
    QCOMPARE(loai, QStringList({"NV1 Thường", "NV1 Thường", "NV2 Đợt 1"}));
    // Checked again after the change of period, as a reload must not hide the kind of advance.
    QVERIFY(!v->isColumnHidden(7));

    // The row is found by its note, since the order of the list is not fixed here.
    int hang = -1;
    for (int r = 0; r < 3; ++r)
        if (v->model()->index(r, 4).data().toString() == QStringLiteral("a"))
            hang = r;
    QVERIFY(hang >= 0);
    QCOMPARE(v->model()->index(hang, 2).data().toString(), QStringLiteral("Nguyễn Văn An"));
    menuDong(&f, hang, QStringLiteral("Xóa"));
    // NV1 had two advances in this period and keeps one, so the deletion goes by row and not by
    // employee.
    QCOMPARE(so("SELECT COUNT(*) FROM TAM_UNG WHERE NHANVIENID = 'NV1'"), 1LL);
    QCOMPARE(v->model()->rowCount(), 2);
    // 3,500,000 less the deleted 1,000,000 leaves 2,500,000, of which 500,000 is ordinary. The
    // part for the first instalment does not change.
    QCOMPARE(nhan->text(), nhanCua(QStringLiteral("Tổng số tiền tạm ứng trong Tháng 3/2026"), "2,500,000", "500,000",
                                   "2,000,000"));

    // "Không chấp nhận" and "Duyệt" change nothing.
    menuDong(&f, 0, QStringLiteral("Duyệt"));
    menuDong(&f, 0, QStringLiteral("Không chấp nhận"));
    // Two advances of 202603 and the one of 202604 are left.
    QCOMPARE(so("SELECT COUNT(*) FROM TAM_UNG"), 3LL);

    // A period without advances: empty list, empty total.
    chonKy(&f, "comboBox", 202605);
    QCOMPARE(v->model()->rowCount(), 0);
    QCOMPARE(nhan->text(), nhanCua(QStringLiteral("Tổng số tiền tạm ứng trong kỳ Tháng 5/2026"), "", "0", "0"));
}

// Sheet "TAMUNG" rows 8-10 import behind a progress dialog; one bad row imports nothing.
void tst_tamung::nhapTamUng()
{
    // The four lists fill rows 8 to 11: a numeric amount with a real date, an amount with
    // separators and a date typed as text, a row without an employee code, and a row without a
    // date. The third yields no advance, so three are expected.
    const QString tot = taoSo(m_tmp.filePath("tamung.xlsx"), QStringLiteral("TAMUNG"),
                              {{1, "NV1", "An", 1000000, QDate(2026, 3, 6), "Sửa nhà"},
                               {2, "NV2", "Bình", "2.500.000", "10/3/2026", QVariant()},
                               {3, QVariant(), QVariant(), QVariant()},
                               {4, "NV1", "An", 300000, QVariant(), "Cuối tháng"}});
    QVERIFY(!tot.isEmpty());
    FormTamUng f;
    XemTienTrinh tienTrinh;
    {
        DialogResponder r;
        // The answers are queued in the order in which the dialogs appear: the file, then the last
        // row, then the progress dialog. A change of that order in the form breaks this test.
        r.then(chonTep(tot));
        // The form proposes 34 as the last row, and 11 is entered because the sheet ends there.
        r.then(dongCuoi(QStringLiteral("34"), QStringLiteral("11")));
        r.then([](QWidget *) {});   // the progress dialog, if seen, closes by itself
        QVERIFY(bam(&f, "pushButton_importExcel"));
    }
    // Polled because the import may still be running when the click returns.
    QTRY_COMPARE(so("SELECT COUNT(*) FROM TAM_UNG"), 3LL);
    // Rows 8 to 11 make 4 steps, so the row without a code counts in the progress although it
    // stores nothing.
    QCOMPARE(tienTrinh.toiDa, 4);
    // The imported advances show at once, with the period's total.
    QCOMPARE(tim<QTableView>(&f, "tableView")->model()->rowCount(), 3);
    // 1,000,000 + 2,500,000 + 300,000 = 3,800,000.
    QVERIFY2(tim<QLabel>(&f, "label")->text().contains(QStringLiteral(": <b>3,800,000</b> (")),
             qPrintable(tim<QLabel>(&f, "label")->text()));
    // Rows are joined in the order of their keys, which here is the order of the sheet. CONCAT_WS
    // skips NULL, so the doubled bar for NV2 shows that a missing note is stored as an empty text.
    // The row without a date gets the first day of the period, 2026-03-01.
    QCOMPARE(giaTri("SELECT GROUP_CONCAT(CONCAT_WS('|', NHANVIENID, KYID, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN, LA_DOT_1) "
                    "ORDER BY TAMUNGID SEPARATOR ';') FROM TAM_UNG").toString(),
             QStringLiteral("NV1|202603|2026-03-06|Sửa nhà|1000000|0;NV2|202603|2026-03-10||2500000|0;"
                            "NV1|202603|2026-03-01|Cuối tháng|300000|0"));

    struct Ca { const char *ten; QList<QVariantList> dong; const char *loi; };
    // Each case is a sheet with one bad cell and the exact message for it. In the first sheet the
    // row before the bad one is good, which shows that it is not stored either.
    const QList<Ca> cacCa = {
        {"ma.xlsx", {{1, "NV1", "An", 1}, {2, "NV999", "X", 2}}, "Sheet TAMUNG, dòng 9: không có nhân viên mã NV999"},
        {"so.xlsx", {{1, "NV1", "An", "một triệu"}}, "Sheet TAMUNG, dòng 8: số tiền không phải là số nguyên"},
        {"ngay.xlsx", {{1, "NV1", "An", 5, "32/3/2026"}}, "Sheet TAMUNG, dòng 8: cột E (ngày tạm ứng) ghi \"32/3/2026\", không phải là một ngày có thật "
                      "(ngày/tháng/năm)"}};
    for (const Ca &ca : cacCa) {
        PhieuLuong p;
        // The last row of 34 lies far beyond the data, so the blank rows up to it must not be
        // reported as errors.
        QVERIFY(!p.importTamUng(taoSo(m_tmp.filePath(ca.ten), QStringLiteral("TAMUNG"), ca.dong), 202603, 34));
        QCOMPARE(p.loi, QString::fromUtf8(ca.loi));
        QCOMPARE(so("SELECT COUNT(*) FROM TAM_UNG"), 3LL);
    }
    PhieuLuong p;
    QVERIFY(!p.importTamUng(taoSo(m_tmp.filePath("khac.xlsx"), QStringLiteral("THUONGKK"), {}), 202603, 34));
    QCOMPARE(p.loi, QStringLiteral("Tệp không có sheet TAMUNG"));
    // The callback gets the number of rows done and stops the import by returning false, here once
    // that number reaches 2. The file is the good one, so the unchanged count shows that a stopped
    // import stores nothing.
    QVERIFY(!p.importTamUng(tot, 202603, 11, [](int xong, int) { return xong < 2; }));
    QCOMPARE(so("SELECT COUNT(*) FROM TAM_UNG"), 3LL);

    // From the form, the bad row is named.
    DialogResponder r;
    // This is the workbook that the loop above wrote for its first case.
    r.then(chonTep(m_tmp.filePath("ma.xlsx")));
    r.then(dongCuoi(QStringLiteral("34"), QStringLiteral("9")));
    QString thongBao;
    // A progress dialog may or may not come up before the message box. The handler is therefore
    // queued twice and ignores whatever is not a message box.
    const auto traLoi = [&](QWidget *w) {
        if (auto *mb = qobject_cast<QMessageBox *>(w)) {
            thongBao = mb->text();
            mb->accept();
        }
    };
    r.then(traLoi);
    r.then(traLoi);
    QVERIFY(bam(&f, "pushButton_importExcel"));
    QTRY_VERIFY(thongBao.contains(QStringLiteral("Sheet TAMUNG, dòng 9: không có nhân viên mã NV999")));
    QCOMPARE(so("SELECT COUNT(*) FROM TAM_UNG"), 3LL);
}

// The bonus form opens on its first department with list and total; "Tất cả" covers the period;
// one bonus row or the whole period can be deleted.
void tst_tamung::thuong()
{
    // The first department has 1,000,000 + 250,000 from NV1 and the second has 2,000,000 from NV2,
    // all in 202603. The 400,000 in 202604 must show only under that period.
    QVERIFY(chay(QStringLiteral("INSERT INTO THUONG (NHANVIENID, KYID, GHI_CHU, SO_TIEN) VALUES "
                                "('NV1', 202603, 'KPI', 1000000), ('NV1', 202603, 'Doanh số', 250000), "
                                "('NV2', 202603, 'Khen', 2000000), ('NV2', 202604, 'Khen', 400000)")));
    FormThuong f(202603);
    auto *tong = tim<QDoubleSpinBox>(&f, "doubleSpinBox");
    auto *v = tim<QTableView>(&f, "tableView");
    auto *tatCa = tim<QCheckBox>(&f, "checkBox");
    QCOMPARE(tim<QComboBox>(&f, "comboBoxPhongBan")->currentText(), QStringLiteral("Kinh doanh"));
    QCOMPARE(v->model()->rowCount(), 2);
    QCOMPARE(tong->value(), 1250000.0);

    tatCa->click();
    // With all departments shown the department combo has no effect, so it is disabled.
    QVERIFY(!tim<QComboBox>(&f, "comboBoxPhongBan")->isEnabled());
    QCOMPARE(v->model()->rowCount(), 3);
    // 1,250,000 + 2,000,000 = 3,250,000.
    QCOMPARE(tong->value(), 3250000.0);
    chonKy(&f, "comboBoxKy", 202604);
    QCOMPARE(tong->value(), 400000.0);
    tatCa->click();
    // Clearing the box brings back the department chosen before, and it has no bonus in 202604.
    QCOMPARE(v->model()->rowCount(), 0);
    QCOMPARE(tong->value(), 0.0);
    tim<QComboBox>(&f, "comboBoxPhongBan")->setCurrentIndex(1);
    QCOMPARE(v->model()->rowCount(), 1);
    QCOMPARE(tong->value(), 400000.0);

    chonKy(&f, "comboBoxKy", 202603);
    // Changing the period keeps the chosen department, so the row belongs to NV2.
    QCOMPARE(v->model()->index(0, 0).data().toString(), QStringLiteral("NV2"));
    QCOMPARE(tong->value(), 2000000.0);
    menuDong(&f, 0, QStringLiteral("Xoa"));
    QCOMPARE(so("SELECT COUNT(*) FROM THUONG WHERE KYID = 202603 AND NHANVIENID = 'NV2'"), 0LL);
    QCOMPARE(v->model()->rowCount(), 0);
    QCOMPARE(tong->value(), 0.0);   // the total follows its list
    // The two bonuses of NV1 and the one in 202604 remain.
    QCOMPARE(so("SELECT COUNT(*) FROM THUONG"), 3LL);

    // "Làm mới" reads list and total again.
    tatCa->click();
    QCOMPARE(tong->value(), 1250000.0);
    QVERIFY(chay(QStringLiteral("INSERT INTO THUONG (NHANVIENID, KYID, GHI_CHU, SO_TIEN) VALUES "
                                "('NV2', 202603, 'Sau', 300000)")));
    // The row was inserted behind the form's back, so it appears only after this reload: 1,250,000
    // + 300,000 = 1,550,000.
    QVERIFY(bam(&f, "pushButtonLamMoi"));
    QCOMPARE(v->model()->rowCount(), 3);
    QCOMPARE(tong->value(), 1550000.0);

    // One of an employee's two bonuses: only the chosen row goes; its key stays hidden.
    QVERIFY(v->isColumnHidden(4));
    QVERIFY(!v->isColumnHidden(3));
    // Both bonuses of NV1 share employee and period, so just the key in the hidden column 4 tells
    // them apart. The row to delete is found by its note.
    int hang = -1;
    for (int i = 0; i < v->model()->rowCount(); ++i)
        if (v->model()->index(i, 2).data().toString() == QStringLiteral("Doanh số"))
            hang = i;
    QVERIFY(hang >= 0);
    menuDong(&f, hang, QStringLiteral("Xoa"));
    QCOMPARE(giaTri("SELECT GROUP_CONCAT(GHI_CHU) FROM THUONG WHERE KYID = 202603 AND NHANVIENID = 'NV1'").toString(),
             QStringLiteral("KPI"));
    QCOMPARE(so("SELECT COUNT(*) FROM THUONG WHERE KYID = 202603"), 2LL);
    QCOMPARE(v->model()->rowCount(), 2);
    // The deletion reloads the list, and the key column must still be hidden afterwards.
    QVERIFY(v->isColumnHidden(4));
    // 1,550,000 less the deleted 250,000 leaves 1,300,000.
    QCOMPARE(tong->value(), 1300000.0);

    QVERIFY(bam(&f, "pushButtonXoaHet"));
    QCOMPARE(so("SELECT COUNT(*) FROM THUONG WHERE KYID = 202603"), 0LL);
    // Deleting everything is limited to the period shown, so the bonus of 202604 remains.
    QCOMPARE(so("SELECT COUNT(*) FROM THUONG WHERE KYID = 202604"), 1LL);
    QCOMPARE(v->model()->rowCount(), 0);
    QCOMPARE(tong->value(), 0.0);
}

void tst_tamung::nhapThuong()
{
    // Row 8 has a numeric amount and a note, row 9 an amount typed with a comma and no note.
    const QString tep = taoSo(m_tmp.filePath("thuong.xlsx"), QStringLiteral("THUONGKK"),
                              {{1, "NV1", "An", 1500000, "Vượt doanh số"}, {2, "NV2", "Bình", "300,000"}});
    FormThuong f(202603);
    // The two employees belong to different departments, so both rows show only when the list
    // covers all of them.
    tim<QCheckBox>(&f, "checkBox")->click();
    DialogResponder r;
    r.then(chonTep(tep));
    r.then(dongCuoi(QStringLiteral("34"), QStringLiteral("9")));
    r.then([](QWidget *) {});   // the progress dialog, if seen, closes by itself
    QVERIFY(bam(&f, "pushButtonImport"));
    QTRY_COMPARE(so("SELECT COUNT(*) FROM THUONG"), 2LL);
    // The imported bonuses show at once, with their total.
    QCOMPARE(tim<QTableView>(&f, "tableView")->model()->rowCount(), 2);
    // 1,500,000 + 300,000 = 1,800,000.
    QCOMPARE(tim<QDoubleSpinBox>(&f, "doubleSpinBox")->value(), 1800000.0);
    QCOMPARE(giaTri("SELECT GROUP_CONCAT(CONCAT_WS('|', NHANVIENID, KYID, GHI_CHU, SO_TIEN) ORDER BY THUONGID "
                    "SEPARATOR ';') FROM THUONG").toString(),
             QStringLiteral("NV1|202603|Vượt doanh số|1500000;NV2|202603||300000"));
    PhieuLuong p;
    // "1.5" does not group thousands and is refused. The good row before it is not stored either,
    // so the table keeps its two bonuses.
    QVERIFY(!p.ImportThuong(taoSo(m_tmp.filePath("thuong2.xlsx"), QStringLiteral("THUONGKK"),
                                  {{1, "NV1", "An", 1}, {2, "NV1", "An", "1.5"}}),
                            202604, 34));
    QCOMPARE(p.loi, QStringLiteral("Sheet THUONGKK, dòng 9: số tiền không phải là số nguyên"));
    QCOMPARE(so("SELECT COUNT(*) FROM THUONG"), 2LL);
}

// Holiday bonuses and the first instalment appear in the period's lists.
void tst_tamung::thuongLeVaDot1()
{
    {
        FormThuongLe f(202603);
        auto *nv = tim<QComboBox>(&f, "comboBoxNhanVien");
        QCOMPARE(nv->count(), 2);   // the resigned are not offered
        nv->setCurrentIndex(1);
        tim<QDoubleSpinBox>(&f, "doubleSpinBoxSoTien")->setValue(500000);
        tim<QCheckBox>(&f, "checkBoxTienMat")->setChecked(true);
        QVERIFY(datText(&f, "lineEditNoiDung", QStringLiteral("Lễ 30/4")));
        QVERIFY(bam(&f, "pushButtonThem"));
        auto *v = tim<QTableView>(&f, "tableView");
        QCOMPARE(v->model()->rowCount(), 1);
        QCOMPARE(v->model()->index(0, 1).data().toString(), QStringLiteral("NV2"));
        QCOMPARE(v->model()->index(0, 3).data().toString(), QStringLiteral("500,000"));
        QCOMPARE(tim<QLabel>(&f, "labelTong")->text(), QStringLiteral("Tổng thưởng lễ trong kỳ Tháng 3/2026: <b>500,000</b>"));
        QCOMPARE(giaTri("SELECT CONCAT_WS('|', NHANVIENID, KYID, SO_TIEN, TIEN_MAT, NOI_DUNG) FROM THUONG_LE").toString(),
                 QStringLiteral("NV2|202603|500000|1|Lễ 30/4"));
        // Goes to an empty period and back, which also proves that the bonus is read again from
        // the database before it is deleted.
        chonKy(&f, "comboBoxKy", 202604);
        QCOMPARE(v->model()->rowCount(), 0);
        chonKy(&f, "comboBoxKy", 202603);
        menuDong(&f, 0, QStringLiteral("Xóa"));
        QCOMPARE(so("SELECT COUNT(*) FROM THUONG_LE"), 0LL);
        QCOMPARE(v->model()->rowCount(), 0);
    }

    // First instalment: a proposal per active employee, editable; saving twice replaces.
    QVERIFY(chay(QStringLiteral("INSERT INTO TAM_UNG (NHANVIENID, KYID, NGAY_TAM_UNG, SO_TIEN) VALUES "
                                "('NV1', 202603, '2026-03-02', 700000)")));
    // The first round finds no stored instalment and shows proposals; the second finds what the
    // first one saved.
    for (int lan = 0; lan < 2; ++lan) {
        TamUngDot1Dialog d;
        auto *t = tim<QTableWidget>(&d, "tableWidget");
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("NV2"));   // "Dịch vụ" before "Kinh doanh"
        // NV2 is proposed 40% of 12,000,000 in the first round, and the second shows the 2,000,000
        // saved in the first.
        QCOMPARE(t->item(0, 3)->text(), lan == 0 ? QStringLiteral("4,800,000") : QStringLiteral("2,000,000"));
        QCOMPARE(t->item(1, 3)->text(), QStringLiteral("4,200,000"));
        t->item(0, 3)->setText(QStringLiteral("2.000.000"));
        // The total follows an edited cell at once and accepts separators: 2,000,000 + 4,200,000 =
        // 6,200,000.
        QCOMPARE(tim<QLabel>(&d, "labelTong")->text(), QStringLiteral("Tổng: <b>6,200,000</b>"));
        tim<QDateEdit>(&d, "dateEdit")->setDate(QDate(2026, 3, 10));
        QVERIFY(bam(&d, "pushButtonLuu"));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The same sum is expected after both rounds. If the second save added rows instead of
        // replacing them, it would be 12,400,000.
        QCOMPARE(so("SELECT SUM(SO_TIEN) FROM TAM_UNG WHERE LA_DOT_1"), 6200000LL);
        QCOMPARE(so("SELECT COUNT(*) FROM TAM_UNG WHERE LA_DOT_1 AND KYID = 202603 AND NGAY_TAM_UNG = '2026-03-10'"), 2LL);
    }
    {
        TamUngDot1Dialog d;
        auto *t = tim<QTableWidget>(&d, "tableWidget");
        // A text that is not an amount stops the save. The message names the employee of that row,
        // and the stored instalments keep their sum.
        t->item(1, 3)->setText(QStringLiteral("nhiều"));
        DialogResponder r;
        QVERIFY(bam(&d, "pushButtonLuu"));
        QVERIFY(r.waitFor(1));
        QVERIFY(r.last().text.contains(QStringLiteral("NV1")));
        QCOMPARE(so("SELECT SUM(SO_TIEN) FROM TAM_UNG WHERE LA_DOT_1"), 6200000LL);
    }
    FormTamUng f;
    // The ordinary 700,000 and the two instalments make three rows: 700,000 + 6,200,000 =
    // 6,900,000. Saving the instalments left the ordinary advance alone.
    QCOMPARE(tim<QTableView>(&f, "tableView")->model()->rowCount(), 3);
    QCOMPARE(tim<QLabel>(&f, "label")->text(),
             QStringLiteral("Tổng số tiền tạm ứng trong kỳ: <b>6,900,000</b> (tạm ứng thường: <b>700,000</b>; "
                            "tạm ứng đợt 1: <b>6,200,000</b>)"));
}

// "Lưu" of the first instalment stores what the list shows and the officer changed: a resigned
// employee's advance, which the list does not show, and a stored row left as it was keep their
// amount, date and note; a changed row and a proposal are stored with the dialog's date, and
// a stored row emptied is removed.
// The employee combo of thousands: sized without measuring each name, yet every employee,
// past the model's first batch of rows, can be reached in its popup and picked.
void tst_tamung::thuongLeMoiNhanVien()
{
    // Enough employees that the combo's model does not hold them all at first. Codes run from
    // NL000 to NL299, padded to three digits so that they sort in numeric order, and NL007 gets a
    // very long name for the width check.
    const int n = 300;
    const QString dai = QStringLiteral("Nguyễn Văn Tên Rất Dài").repeated(4);
    QStringList nv;
    for (int i = 0; i < n; ++i)
        nv << QStringLiteral("('NL%1', '%2', 901, 0)").arg(i, 3, 10, QLatin1Char('0')).arg(i == 7 ? dai : QStringLiteral("Nhân Viên %1").arg(i));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, DA_NGHI) VALUES ") + nv.join(',')));
    // A failed check returns from the function early, and the destructor removes the extra
    // employees even then. Their bonuses go first because they refer to the employees. It is
    // declared before the form, so it runs after the form is destroyed.
    struct Don
    {
        ~Don()
        {
            chay(QStringLiteral("DELETE FROM THUONG_LE WHERE NHANVIENID LIKE 'NL%'"));
            chay(QStringLiteral("DELETE FROM NHAN_VIEN WHERE NHANVIENID LIKE 'NL%'"));
        }
    } don;

    FormThuongLe f(202603);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *c = tim<QComboBox>(&f, "comboBoxNhanVien");
    // Less than half the width of the long name, so the combo cannot have been sized to fit it.
    QVERIFY(c->sizeHint().width() < c->fontMetrics().horizontalAdvance(dai) / 2);

    // The user opens the list and goes to its end until the last employee is there.
    QTest::mouseClick(c, Qt::LeftButton);
    QTRY_VERIFY(c->view()->isVisible());
    const int tong = n + 2;   // NV1, NV2 and the new ones; NV3 has resigned
    // Each End key goes to the last row loaded so far, which makes the model fetch more. The limit
    // of 20 turns a model that never completes into a failed check instead of an endless loop.
    for (int lan = 0; lan < 20 && c->count() < tong; ++lan)
        QTest::keyClick(c->view(), Qt::Key_End);
    QTRY_COMPARE(c->count(), tong);
    // The last fetch added rows below the current one, so End is pressed once more to reach the
    // real end.
    QTest::keyClick(c->view(), Qt::Key_End);
    QTest::keyClick(c->view(), Qt::Key_Return);
    QTRY_VERIFY(!c->view()->isVisible());
    QCOMPARE(c->currentText(), QStringLiteral("NV2 - Trần Thị Bình"));
    // NL ranks before NV: the last NL is typed in the open list and taken.
    QTest::mouseClick(c, Qt::LeftButton);
    QTRY_VERIFY(c->view()->isVisible());
    // Typing in an open list searches for an entry that begins with the text, so the code must be
    // at the start of each entry.
    QTest::keyClicks(c->view(), QStringLiteral("NL299"));
    QTest::keyClick(c->view(), Qt::Key_Return);
    QTRY_VERIFY(!c->view()->isVisible());
    QCOMPARE(c->currentText(), QStringLiteral("NL299 - Nhân Viên 299"));

    tim<QDoubleSpinBox>(&f, "doubleSpinBoxSoTien")->setValue(300000);
    QVERIFY(bam(&f, "pushButtonThem"));
    // The stored code proves that the choice made in the popup, and not the row current before it,
    // is the one used.
    QCOMPARE(giaTri("SELECT CONCAT_WS('|', NHANVIENID, SO_TIEN) FROM THUONG_LE").toString(), QStringLiteral("NL299|300000"));
}

void tst_tamung::dot1GiuDongKhac()
{
    // A third active employee, needed for the case of one person with several stored instalments.
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, DA_NGHI, LUONG_THOI_GIAN) "
                                "VALUES ('NV4', 'Phạm Thị Dung', 902, 0, 8000000)")));
    // Each row covers one case: NV3 has resigned and is not listed, NV1 has a stored amount that
    // differs from the proposal, NV4 has two rows, the ordinary advance is of another kind, and
    // the last row belongs to another period. NV2 has nothing stored and gets a proposal.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO TAM_UNG (NHANVIENID, KYID, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN, LA_DOT_1) VALUES "
        "('NV3', 202603, '2026-03-01', 'Ứng trước khi nghỉ', 3000000, 1), "
        "('NV1', 202603, '2026-03-05', 'Ứng sớm', 1500000, 1), "
        "('NV4', 202603, '2026-03-06', 'Ứng', 900000, 1), "
        "('NV4', 202603, '2026-03-07', 'Ứng thêm', 100000, 1), "
        "('NV1', 202603, '2026-03-02', 'Thường', 700000, 0), "
        "('NV3', 202602, '2026-02-05', 'Kỳ trước', 2000000, 1)")));
    {
        TamUngDot1Dialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *t = tim<QTableWidget>(&d, "tableWidget");
        QStringList ma;
        for (int r = 0; r < t->rowCount(); ++r)
            ma << t->item(r, 0)->text() + QLatin1Char(' ') + t->item(r, 3)->text();
        // "Dịch vụ" (NV2 proposed, NV4 stored in two rows) before "Kinh doanh" (NV1 stored).
        QCOMPARE(ma, QStringList({"NV2 4,800,000", "NV4 1,000,000", "NV1 1,500,000"}));
        // The officer types NV4's new amount into its cell, and empties nothing else.
        QVERIFY(nhapDupO(t, t->model()->index(1, 3)));
        // The cell's editor is a line edit that the table creates inside its viewport, so it is
        // looked up there once editing has begun.
        QLineEdit *oSua = nullptr;
        QTRY_VERIFY((oSua = t->viewport()->findChild<QLineEdit *>()) && oSua->isVisible());
        // Selects the old amount so that the typed text replaces it.
        QTest::keyClick(oSua, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(oSua, QStringLiteral("1.200.000"));
        QTest::keyClick(oSua, Qt::Key_Return);
        QTRY_COMPARE(t->item(1, 3)->text(), QStringLiteral("1.200.000"));   // committed after the key
        tim<QDateEdit>(&d, "dateEdit")->setDate(QDate(2026, 3, 10));
        QVERIFY(bam(&d, "pushButtonLuu"));
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    // Reads the first instalments of all periods as text, so that rows the dialog must leave alone
    // are compared too.
    const auto dot1 = [] {
        QSqlQuery q;
        q.exec(QStringLiteral("SELECT CONCAT_WS('|', NHANVIENID, KYID, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN) FROM TAM_UNG "
                              "WHERE LA_DOT_1 ORDER BY KYID, NHANVIENID, NGAY_TAM_UNG"));
        QStringList ds;
        while (q.next())
            ds << q.value(0).toString();
        return ds;
    };
    // NV1 and both rows of NV3 keep their date, note and amount. The proposal for NV2 is stored
    // with the dialog's date, and the two rows of NV4 become one with the new amount, date and
    // note.
    QCOMPARE(dot1(), QStringList({"NV3|202602|2026-02-05|Kỳ trước|2000000",
                                  "NV1|202603|2026-03-05|Ứng sớm|1500000",
                                  "NV2|202603|2026-03-10|Tạm ứng đợt 1|4800000",
                                  "NV3|202603|2026-03-01|Ứng trước khi nghỉ|3000000",
                                  "NV4|202603|2026-03-10|Tạm ứng đợt 1|1200000"}));
    QCOMPARE(so("SELECT COUNT(*) FROM TAM_UNG WHERE NOT LA_DOT_1"), 1LL);

    // A stored amount emptied in the list goes; the others stay as they are.
    {
        TamUngDot1Dialog d;
        auto *t = tim<QTableWidget>(&d, "tableWidget");
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("NV2"));
        // NV2 now has a stored 4,800,000, and an empty cell means that this instalment is to be
        // removed.
        t->item(0, 3)->setText(QString());
        QVERIFY(bam(&d, "pushButtonLuu"));
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(dot1(), QStringList({"NV3|202602|2026-02-05|Kỳ trước|2000000",
                                  "NV1|202603|2026-03-05|Ứng sớm|1500000",
                                  "NV3|202603|2026-03-01|Ứng trước khi nghỉ|3000000",
                                  "NV4|202603|2026-03-10|Tạm ứng đợt 1|1200000"}));
    // init does not restore employees, so NV4 is removed here, advances first. Otherwise the other
    // tests would find a third active employee.
    QVERIFY(chay(QStringLiteral("DELETE FROM TAM_UNG WHERE NHANVIENID = 'NV4'")));
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN WHERE NHANVIENID = 'NV4'")));
}

// "Thêm" twice gives two "C" keys under the combo's period; "Xóa" removes the chosen row.
void tst_tamung::chiTieu()
{
    FormChiTieuTrongKy f(202603);
    QCOMPARE(f.windowTitle(), QStringLiteral("Ghi chú trong tháng"));
    QCOMPARE(tim<QSpinBox>(&f, "spinBox")->maximum(), 999999999);
    tim<QPlainTextEdit>(&f, "plainTextEdit")->setPlainText(QStringLiteral("Nước uống\ncho xưởng"));
    tim<QSpinBox>(&f, "spinBox")->setValue(1200000);
    tim<QDateEdit>(&f, "dateEdit")->setDate(QDate(2026, 3, 3));
    QVERIFY(bam(&f, "pushButtonThemGhiChu"));
    // Pressed again without typing anything, so the fields must keep their contents after a save.
    QVERIFY(bam(&f, "pushButtonThemGhiChu"));
    auto *v = tim<QTreeView>(&f, "treeView");
    QCOMPARE(v->model()->rowCount(), 2);
    // The filter names the stored columns one by one, so a key is returned only if its whole row
    // is right. The note keeps its line break.
    const QStringList khoa = giaTri("SELECT GROUP_CONCAT(CHITIEUID ORDER BY CHITIEUID) FROM CHI_TIEU WHERE KYID = 202603 "
                                    "AND SO_TIEN = 1200000 AND GHI_CHU = 'Nước uống\ncho xưởng' AND NOT LA_TIEN_MAC "
                                    "AND NGAY_CHI = '2026-03-03'").toString().split(QLatin1Char(','));
    QCOMPARE(khoa.size(), 2);
    QVERIFY(khoa.at(0) != khoa.at(1));
    // A key is the letter C followed by six more characters.
    for (const QString &k : khoa)
        QVERIFY2(k.startsWith(QLatin1Char('C')) && k.size() == 7, qPrintable(k));

    chonKy(&f, "comboBox", 202604);
    QCOMPARE(v->model()->rowCount(), 0);
    // The row must go under the period chosen in the combo, not under the one given to the
    // constructor.
    QVERIFY(bam(&f, "pushButtonThemGhiChu"));
    QCOMPARE(v->model()->rowCount(), 1);
    QCOMPARE(so("SELECT COUNT(*) FROM CHI_TIEU WHERE KYID = 202604"), 1LL);

    v->setCurrentIndex(v->model()->index(0, 2));
    // The delete action is taken as the first one in the form's menu, so a new action placed
    // before it would change what this step triggers.
    f.findChild<QMenu *>()->actions().constFirst()->trigger();
    QCOMPARE(v->model()->rowCount(), 0);
    // The two rows of 202603 remain, so only the chosen row was deleted.
    QCOMPARE(so("SELECT COUNT(*) FROM CHI_TIEU"), 2LL);
}

// The employee list opens the advance dialog for its chosen employee.
void tst_tamung::moTuDanhSach()
{
    // The permission must be in place before the employee list is created, since the check below
    // expects its action to be enabled from the start.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("u_tamung"), {QStringLiteral("tamUng")}));
    FormNhanVien ds;
    QAction *tamUng = ds.findChild<QAction *>(QStringLiteral("actionTamUng"));
    QVERIFY(tamUng->isEnabled());
    tamUng->trigger();
    QList<QWidget *> moi;
    // The dialog has no parent, so it cannot be found under the list and is searched for among the
    // top-level windows. Hidden ones are left out, as they may be waiting for deletion.
    for (QWidget *x : QApplication::topLevelWidgets())
        if (x->inherits("DialogTamUng") && x->isVisible())
            moi << x;
    QCOMPARE(moi.size(), 1);
    QWidget *d = moi.constFirst();
    // Nothing owns the dialog and it does not block the list, so it has to delete itself when
    // closed.
    QVERIFY(d->parentWidget() == nullptr && !d->isModal() && d->testAttribute(Qt::WA_DeleteOnClose));
    d->close();
}

QELVO_TEST_MAIN(tst_tamung)
#include "tst_tamung.moc"
