/*
 * Checks how amounts, codes and dates look to the user by putting known rows in the test database,
 * driving the real forms and comparing the text they show. The program's locale is set once before
 * the test slots and shared by them, so each expected string depends on that setup. One slot reads
 * a grid, a money box and a date edit; the other follows an invoice from search box to detail
 * tree, then reads back a printed report from a temporary folder.
 */
#include "testsupport.h"

#include "common.h"
#include "constants.h"
#include "dinhdangcot.h"
#include "dv_hosophieudahoantat.h"
#include "dv_hosoxuatkho.h"
#include "dv_vtpt.h"
#include "kd_moigioi.h"
#include "reportengine.h"
#include "timphieuxuathoadon.h"

#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace TestSupport;

// The program's numbers, codes and dates on a machine whose locale is C: the form main sets
// is the one every grid, box, finder and print shows.
class tst_dinhdang : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void luoiVaHop();
    void timVaIn();
};

// The C locale goes in first so that the starting point is the same on every machine;
// datLocaleChuongTrinh must come after it, since the later call decides what the forms built in
// the slots use.
void tst_dinhdang::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    datLocaleChuongTrinh();
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("dinhdang"), {QUYEN_001, QUYEN_003, QUYEN_ADKT}, QStringLiteral("Lê Định Dạng")));
}

// The payee row is inserted before the form is built, because the test asks for no reload
// afterwards. The values are chosen to show wrong formatting: the telephone's leading zero is lost
// if it is treated as a number, and day 15 cannot pass for a month.
void tst_dinhdang::luoiVaHop()
{
    // A commission payee: identity card and telephone as typed, the amount and the date in
    // the one form.
    QVERIFY(chay(QStringLiteral("INSERT INTO HOA_HONG_CHO_MOI_GIOI (HOAHONGCHOMOIGIOIID, TEN, TEL, SO_CMND, NGAY_CAP, SO_TIEN) "
                                "VALUES ('MG900001', 'Trần Văn Môi', '0912345678', '186543210', '2026-12-15', 5874000)")));
    KD_MoiGioi mg;
    const QAbstractItemModel *m = tim<QTableView>(&mg, QStringLiteral("tableView"))->model();
    // Finds a column by its header, so the test does not depend on column order, and reads that
    // column in row 0. The header may match either as proper UTF-8 or as the same bytes taken one
    // by one as Latin-1. A missing column gives a marker text, which makes the comparison fail
    // readably.
    const auto o = [m](const char *tieuDe) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(tieuDe)
                || m->headerData(c, Qt::Horizontal).toString() == QLatin1String(tieuDe))
                return m->index(0, c).data().toString();
        return QStringLiteral("khong co cot");
    };
    QCOMPARE(o("Số CMND"), QStringLiteral("186543210"));
    QCOMPARE(o("Điện thoại"), QStringLiteral("0912345678"));
    QCOMPARE(o("Ngày cấp"), QStringLiteral("15/12/2026"));
    QCOMPARE(o("Số tiền"), QStringLiteral("5,874,000"));

    // A money box reads like the grid; a typed "2.5" is two and a half.
    DV_Vtpt vt(QString(), nullptr);
    auto *gia = tim<QDoubleSpinBox>(&vt, QStringLiteral("spinBoxGiaBan"));
    // The same 5874000 as in the grid, but the box also shows its two decimals, hence the ".00".
    gia->setValue(5874000);
    QCOMPARE(gia->text(), QStringLiteral("5,874,000.00"));
    auto *vat = tim<QDoubleSpinBox>(&vt, QStringLiteral("doubleSpinBoxVat"));
    vt.show();
    vat->setFocus();
    // Selecting the old content makes the typed text replace it instead of being added to it. Tab
    // then leaves the box, which ends the edit before the value is read. Where the point groups
    // thousands, as in the Vietnamese locale, "2.5" would not come out as 2.5.
    vat->selectAll();
    QTest::keyClicks(vat, QStringLiteral("2.5"));
    QTest::keyClick(vat, Qt::Key_Tab);
    QCOMPARE(vat->value(), 2.5);

    // A date edit whose form gives no format.
    DV_HoSoPhieuDaHoanTat ht;
    auto *ngay = tim<QDateEdit>(&ht, QStringLiteral("dateEdit"));
    ngay->setDate(QDate(2026, 12, 15));
    QCOMPARE(ngay->text(), QStringLiteral("15/12/2026"));
}

// The rows form a chain: customer KH009001 owns order SC-DD with plate 51D-90001, and the line of
// invoice HD-DD points to that order. Searching by plate must therefore reach the invoice through
// its line. The order total of 5000000 differs from the invoice's 2200000, so mixing them up would
// show.
void tst_dinhdang::timVaIn()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN) VALUES ('KH009001', 'Công ty Định Dạng')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, KHID, TONG_TIEN) "
                                "VALUES ('SC-DD', 'SC.009001', '51D-90001', 'KH009001', 5000000)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO HOA_DON_XUAT (HOADONXUATID, HDID, SOPHIEUID, TEN, TONG_TIEN) "
                                "VALUES ('HD-DD', '0009001', 'HDT.DD', 'Công ty Định Dạng', 2200000)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO HOA_DON_XUAT_CHI_TIET (HOADONXUATID, PHIEUSUACHUAID, MO_TA, THANH_TIEN, TONG_TIEN_CO_THUE) "
                                "VALUES ('HD-DD', 'SC-DD', 'Sửa phanh', 2000000, 2200000)")));
    // The invoice finder's lines: amounts as numbers, not "2e+06".
    TimPhieuXuatHoaDon d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    datText(&d, QStringLiteral("lineEditTimKiem"), QStringLiteral("51D-90001"));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    auto *v = tim<QTableView>(&d, QStringLiteral("tableViewTimKiem"));
    QCOMPARE(v->model()->rowCount(), 1);
    // Acting on the found row fills the detail tree, so the tree's model is read after this step.
    // Its columns 1 and 2 carry the line's amount before tax and with tax.
    QVERIFY(nhapDupO(v, v->model()->index(0, 1)));
    const QAbstractItemModel *dong = tim<QTreeView>(&d, QStringLiteral("treeViewChiTiet"))->model();
    QCOMPARE(dong->rowCount(), 1);
    QCOMPARE(dong->index(0, 1).data().toString(), QStringLiteral("2,000,000"));
    QCOMPARE(dong->index(0, 2).data().toString(), QStringLiteral("2,200,000"));

    // The issue register's print: its date variables stay as written, the print reads them
    // as dd/MM/yyyy.
    DV_HoSoXuatKho h;
    tim<QDateEdit>(&h, QStringLiteral("dateEdit"))->setDate(QDate(2024, 4, 1));
    tim<QDateEdit>(&h, QStringLiteral("dateEdit_2"))->setDate(QDate(2024, 4, 30));
    QTemporaryDir tmp;
    // The output folder is set on the class, not on an engine object, so it has to be in place
    // before the button starts the print. It is changed back right after the print, while the
    // temporary folder itself lives until the end of the slot, long enough to be read.
    LimeReport::ReportEngine::datThuMucThu(tmp.path());
    QVERIFY(bam(&h, QStringLiteral("pushButton")));
    LimeReport::ReportEngine::datThuMucThu(QString());
    const QStringList json = QDir(tmp.path()).entryList({QStringLiteral("*.json")}, QDir::Files);
    QCOMPARE(json.size(), 1);
    // Exactly one JSON file is expected, and its name without the last suffix identifies the print
    // to read.
    const BanIn b = docBanIn(tmp.path(), QFileInfo(json.first()).completeBaseName());
    QVERIFY2(b.loi.isEmpty(), qPrintable(b.loi));
    QMap<QString, QString> bien;
    // The map allows lookup by name whatever order the variables were written in; a name that is
    // absent yields an empty string and fails the comparison.
    for (const auto &x : b.bien)
        bien.insert(x.first, x.second);
    QCOMPARE(bien.value(QStringLiteral("tungay")), QStringLiteral("2024-04-01"));
    QCOMPARE(bien.value(QStringLiteral("denngay")), QStringLiteral("2024-04-30"));
    // The first of April tells the day-first form, 01/04/2024, from a month-first one, 04/01/2024.
    // A failure message quotes just the first 300 characters of the printed text.
    QVERIFY2(b.vanBan.contains(QStringLiteral("Từ ngày 01/04/2024 đến ngày 30/04/2024")), qPrintable(b.vanBan.left(300)));
}

QELVO_TEST_MAIN(tst_dinhdang)
#include "tst_dinhdang.moc"
