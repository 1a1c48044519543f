// Rows a form reads and writes back: the list of docs/writebacks.md against the sources, and
// two editors on the payslip detail, the timesheet detail, the leave balance and the account's
// name, each driven through its dialog.
#include "testsupport.h"

#include "chamcong.h"
#include "common.h"
#include "constants.h"
#include "dialogchitietchamcongnv.h"
#include "dialogchitietluongnhanvien.h"
#include "dialogdoimatkhau.h"
#include "dialogxemngaynghiconlai.h"
#include "danhmucphongban.h"
#include "danhmucquanhuyen.h"
#include "dialogchucvu.h"
#include "danhmucmasc.h"
#include "kd_modelxe.h"
#include "kd_moigioi.h"
#include "kd_nhacungcap.h"
#include "dqmodel.h"
#include "formquanlyluong.h"
#include "phieuluong.h"
#include "taikhoan.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QAbstractProxyModel>
#include <QSqlTableModel>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTextStream>
#include <functional>
#include <memory>

using namespace TestSupport;

namespace {

// A month's key is year * 100 + month: 2026 * 100 + 3 = 202603. init() sets the same month in
// three separate globals and chamCong() spells it inside a SQL text, so all of them change
// together.
const int kThang3 = 202603;

// The statements and calls that write back a stored row, as docs/writebacks.md names them.
QMap<QString, int> noiGhiLaiTrongNguon(const QString &goc)
{
    // One kind of write-back: the pattern that finds it and the function that turns a match into
    // the second half of its key, the part after the file's path.
    struct Mau
    {
        QRegularExpression re;
        std::function<QString(const QRegularExpressionMatch &)> khoa;
    };
    const auto ten = [](const QRegularExpressionMatch &m) { return m.captured(1) + QStringLiteral("()"); };
    // The patterns run independently, so one line can count under several keys. Table names are
    // upper-cased, so "update nhan_vien set" and "UPDATE NHAN_VIEN SET" share a key, and % in the
    // name class lets "UPDATE %1 SET" count too. The unqualified-call pattern leaves out
    // definitions (X::update), declarations starting with "bool " and the empty update(), which is
    // a widget's repaint.
    const QList<Mau> mau = {
        {QRegularExpression(QStringLiteral("\\bupdate\\s+`?([A-Za-z_%0-9]+)`?\\s+set\\b"),
                            QRegularExpression::CaseInsensitiveOption),
         [](const QRegularExpressionMatch &m) { return QStringLiteral("UPDATE ") + m.captured(1).toUpper(); }},
        {QRegularExpression(QStringLiteral("on\\s+duplicate\\s+key\\s+update"), QRegularExpression::CaseInsensitiveOption),
         [](const QRegularExpressionMatch &) { return QStringLiteral("ON DUPLICATE KEY UPDATE"); }},
        {QRegularExpression(QStringLiteral("(?:->|\\.)(update|updateMotDong|autoCRUD)\\(")), ten},
        {QRegularExpression(QStringLiteral("(?<![\\w:.>~])(?<!bool )(update|updateMotDong)\\((?!\\))")), ten},
        {QRegularExpression(QStringLiteral("\\bOnManualSubmit\\b")),
         [](const QRegularExpressionMatch &) { return QStringLiteral("OnManualSubmit"); }},
        {QRegularExpression(QStringLiteral("\\bsubmitAll\\(\\)")),
         [](const QRegularExpressionMatch &) { return QStringLiteral("submitAll()"); }},
    };
    // The ++ds[...] below starts a new key from 0, so a key in the map has a count of at least 1;
    // danhSachTheoNguon() relies on that to notice an unlisted one.
    QMap<QString, int> ds;
    QDirIterator it(goc + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString tep = it.next();
        QFile f(tep);
        // A file that cannot be opened adds no counts, so its rows in the list then surface as
        // differences.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Drops the root and the slash after it, so the key does not depend on where the tree
        // lies: with root /a/b, /a/b/src/x.cpp becomes src/x.cpp.
        const QString tuongDoi = tep.mid(goc.size() + 1);
        QTextStream in(&f);
        in.setCodec("UTF-8");
        while (!in.atEnd()) {
            const QString dong = in.readLine();
            // Matching goes line by line, so a statement counts when its UPDATE, table and SET
            // stand on one line. Whole-line comments are passed over, and so is the viewport
            // repaint, which the "->update(" pattern would otherwise count as a write.
            if (dong.trimmed().startsWith(QLatin1String("//")) || dong.contains(QLatin1String("viewport()->update()")))
                continue;
            for (const Mau &m : mau) {
                // globalMatch, not match: two calls on one line must add two to the count.
                QRegularExpressionMatchIterator k = m.re.globalMatch(dong);
                while (k.hasNext())
                    ++ds[tuongDoi + QStringLiteral(" | ") + m.khoa(k.next())];
            }
        }
    }
    return ds;
}

// The department is the row initTestCase() inserts. The name is "Tên " plus the id, and chamCong()
// looks for "Tên NV1" in the window's title, so the two must stay in step.
bool themNV(const QString &id, qlonglong luongThoiGian = 0)
{
    return chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, NGAY_VAO_LAM, LUONG_THOI_GIAN) "
                               "VALUES (?, ?, 1, '2020-01-01', ?)"),
                {id, QStringLiteral("Tên ") + id, luongThoiGian});
}

// The default month of March, unlocked.
bool themCong(const QString &nv)
{
    // The order matters: the days are filled first, the owner is set next, the totals are computed
    // from them, and only then is the row stored. The tests count on 4 and 10 March 2026, a
    // Wednesday and a Tuesday, coming out as "X".
    ChamCong c(kThang3);
    c.tuCham();
    c.nhanVienId = nv;
    c.tinhCong();
    return c.commit();
}

// Reads the day's code through a fresh ChamCong, so it shows what is stored and not what a dialog
// holds. ngay counts from 1 and the list from 0: day 4 is entry 3. With no timesheet it returns a
// text no test expects, so the comparison fails with a readable value.
QString maNgay(const QString &nv, int ngay)
{
    ChamCong c(kThang3);
    if (!c.layThongTin(nv, kThang3))
        return QStringLiteral("<không có>");
    return c.dsNgay.value(ngay - 1).value(QStringLiteral("CONGCHINH")).toString();
}

// Types the amount key by key as a user would. The selectAll() makes the first key replace the old
// number instead of being inserted into it.
void goTien(QWidget *d, const char *o, const QString &chu)
{
    auto *hop = tim<QDoubleSpinBox>(d, QLatin1String(o));
    hop->setFocus();
    hop->selectAll();
    QTest::keyClicks(hop, chu);
}

} // namespace

// Qt Test runs the slots in declaration order and takes the rows of X() from X_data(). init() runs
// before each of those rows, so a row starts without the employees, timesheets and payslips of the
// one before. Tables that init() does not clear are the test's own business: taiKhoan() deletes
// its account itself, and luoi() inserts into a different table for each row.
class tst_ghilai : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void danhSachTheoNguon();
    void phieuLuong_data();
    void phieuLuong();
    void chamCong_data();
    void chamCong();
    void ngayNghi();
    void taiKhoan_data();
    void taiKhoan();
    void luoi_data();
    void luoi();
};

// These rows stay for the whole run. If a check fails here, Qt Test runs none of the tests.
void tst_ghilai::initTestCase()
{
    QVERIFY(Common::napThamSo());
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Phòng A')")));
    // The "model xe" row of luoi_data() refers to this vehicle type. A relational model joins with
    // an inner join by default, which leaves out a row whose related row is missing, so the grid
    // would have no cell to edit.
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_XE (LOAIXEID, TEN) VALUES (1, 'Xe tải')")));
    Common::NAM_HIEN_TAI = 2026;
}

void tst_ghilai::init()
{
    // The tables that carry a NHANVIENID are emptied before NHAN_VIEN, so the order also holds
    // under a foreign key. The table name goes in through arg() because SQL cannot bind a name as
    // a parameter.
    for (const char *t : {"PHIEU_LUONG", "CHAMCONG", "NHAN_VIEN"})
        QVERIFY(chay(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    // The three globals describe one month and must agree.
    Common::kyHienTai = kThang3;
    Common::kyHienTai_thang = 3;
    Common::kyHienTai_nam = 2026;
    // chamCong() returns with this flag as its last row left it, true after "khoa, B la admin", so
    // it has to be reset before the next row.
    Common::isAdminNhanSu = false;
}

// Every write-back the sources hold is in the list, with its count, and the list holds no
// other: a new one fails here until docs/writebacks.md says how it is guarded.
void tst_ghilai::danhSachTheoNguon()
{
    const QString goc = QStringLiteral(QELVO_NGUON);
    const QMap<QString, int> nguon = noiGhiLaiTrongNguon(goc);
    // Guards against an empty scan: with a wrong source root the finder would return hardly
    // anything. The number counts distinct pairs of file and kind, not occurrences.
    QVERIFY(nguon.size() > 50);
    QFile f(goc + QStringLiteral("/docs/writebacks.md"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A row reads | `src/x.cpp` | `submitAll()` | 2 | guard |, which gives the key "src/x.cpp |
    // submitAll()" with count 2. The heading and the dashes under it have no backticks, so they do
    // not match and are passed over.
    const QRegularExpression hang(QStringLiteral("^\\|\\s*`([^`]+)`\\s*\\|\\s*`([^`]+)`\\s*\\|\\s*(\\d+)\\s*\\|([^|]*)\\|"));
    QMap<QString, int> tai;
    QStringList khongRo;
    for (const QString &dong : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = hang.match(dong);
        if (!m.hasMatch())
            continue;
        const QString khoa = m.captured(1) + QStringLiteral(" | ") + m.captured(2);
        // insert() replaces, so if a key is listed twice the later count is the one compared.
        tai.insert(khoa, m.captured(3).toInt());
        if (m.captured(4).trimmed().isEmpty())
            khongRo << khoa;
    }
    QStringList khac;
    // value() gives 0 for a key the list lacks, and the counts from the sources start at 1, so an
    // unlisted write-back shows up here as "0 in the list".
    for (auto it = nguon.cbegin(); it != nguon.cend(); ++it)
        if (tai.value(it.key()) != it.value())
            khac << QStringLiteral("%1: %2 in src, %3 in the list").arg(it.key()).arg(it.value()).arg(tai.value(it.key()));
    // The opposite direction: a row whose code has gone, or moved to another file, has no key in
    // the sources.
    for (auto it = tai.cbegin(); it != tai.cend(); ++it)
        if (!nguon.contains(it.key()))
            khac << QStringLiteral("%1: in the list, not in src").arg(it.key());
    // The differences are gathered first and printed together, so one run shows everything the
    // list needs.
    QVERIFY2(khac.isEmpty(), qPrintable(khac.join(QLatin1Char('\n'))));
    QVERIFY2(khongRo.isEmpty(), qPrintable(QStringLiteral("no guard said: ") + khongRo.join(QStringLiteral(", "))));
}

void tst_ghilai::phieuLuong_data()
{
    QTest::addColumn<QString>("khac");   // what another clerk does while B's detail is open
    QTest::addColumn<bool>("rong");      // the payslip's texts empty (else NULL)
    QTest::newRow("giam luong qua chi tiet") << "chi tiet" << false;
    QTest::newRow("tinh lai sau tang luong") << "tinh lai" << true;
    // Nobody else writes in these two rows, so a refusal could come only from how the old texts
    // are compared. In SQL, NULL = NULL is not true and '' is not NULL; a check that mixes them up
    // would refuse B his own unchanged row.
    QTest::newRow("mot minh, chu NULL") << "" << false;
    QTest::newRow("mot minh, chu rong") << "" << true;
}

// B opened "chi tiết lương" before A stored a reduction there, or before "Tính lại" after a
// raise: B's "Ghi" is refused with the message, keeps his note and stores nothing; opened
// again, it stores beside A's change. Alone, B stores whatever the texts held.
void tst_ghilai::phieuLuong()
{
    QFETCH(QString, khac);
    QFETCH(bool, rong);
    QVERIFY(themNV(QStringLiteral("NV1"), 12000000));
    QVERIFY(themCong(QStringLiteral("NV1")));
    {
        // Needs the timesheet stored just above, since the payslip is worked out from it. The
        // object lives only in this block, and what follows goes through the database.
        PhieuLuong p;
        QVERIFY(p.layThongTinChamCong(QStringLiteral("NV1"), kThang3));
        p.tuTinh();
        QVERIFY2(p.themMoi(), qPrintable(p.loi));
    }
    // Set by SQL after the payslip is stored, so the texts are exactly NULL or '' whatever
    // themMoi() wrote. No WHERE is needed: init() emptied the table, and this is its only row.
    QVERIFY(chay(rong ? QStringLiteral("UPDATE PHIEU_LUONG SET TIEU_DE = '', CHUC_VU_LUC_TINH = '', GHI_CHU_PHIEU = ''")
                      : QStringLiteral("UPDATE PHIEU_LUONG SET TIEU_DE = NULL, CHUC_VU_LUC_TINH = NULL, GHI_CHU_PHIEU = NULL")));
    const auto cot = [](const char *c) {
        return giaTri(QStringLiteral("SELECT %1 FROM PHIEU_LUONG WHERE NHANVIENID = 'NV1' AND KYID = ?").arg(QLatin1String(c)),
                      {kThang3});
    };
    // A full default month pays the whole wage of 12,000,000, so the 13,000,000 seen later can
    // come only from the raise.
    QCOMPARE(cot("LUONG_THUC_TE").toLongLong(), 12000000LL);
    // Closing the dialog deletes it, and the QPointer then turns null, which is how the test sees
    // that "Ghi" succeeded. The deletion happens in the event loop, so it is awaited with
    // QTRY_VERIFY.
    const auto mo = [] {
        auto *d = new DialogChiTietLuongNhanVien(QStringLiteral("NV1"), kThang3);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        return QPointer<DialogChiTietLuongNhanVien>(d);
    };
    DialogResponder r;
    // B must open before anything else changes the payslip; opened later, his dialog would already
    // hold A's values and there would be nothing to refuse.
    QPointer<DialogChiTietLuongNhanVien> b = mo();
    if (khac == QLatin1String("chi tiet")) {
        QPointer<DialogChiTietLuongNhanVien> a = mo();
        goTien(a, "spinBoxGiamLuong", QStringLiteral("750000"));
        QVERIFY(bam(a, "pushButtonGhi"));
        QTRY_VERIFY(a.isNull());
        QCOMPARE(cot("GIAM_LUONG").toLongLong(), 750000LL);
    } else if (khac == QLatin1String("tinh lai")) {
        // The raise touches only the employee's row. The payslip itself changes when the row's
        // menu entry recomputes it, which the comparison below confirms before B saves.
        QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET LUONG_THOI_GIAN = 13000000 WHERE NHANVIENID = 'NV1'")));
        FormQuanLyLuong f;
        QVERIFY(bamMenuDong(&f, QStringLiteral("tableView"), 0));
        QCOMPARE(cot("LUONG_THUC_TE").toLongLong(), 13000000LL);
    }
    // Lets the boxes from A's part finish and then forgets them, so that waitFor(1) below counts
    // B's box alone.
    QVERIFY(r.choXuLyXong());
    r.seen.clear();
    QVERIFY(datText(b, QStringLiteral("lineEditChungGhiChu"), QStringLiteral("Ghi chú của B")));
    QVERIFY(bam(b, "pushButtonGhi"));
    if (khac.isEmpty()) {
        QTRY_VERIFY(b.isNull());
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
        QCOMPARE(cot("GHI_CHU_PHIEU").toString(), QStringLiteral("Ghi chú của B"));
        return;
    }
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, DQModel::CHU_BAN_GHI_KHAC_SUA);
    QVERIFY(!b.isNull() && b->isVisible());
    QCOMPARE(tim<QLineEdit>(b, "lineEditChungGhiChu")->text(), QStringLiteral("Ghi chú của B"));
    // Called after B's refusal and again after his second, successful save; the second call shows
    // that B's note went in without putting the old amounts back. A QCOMPARE failing in here marks
    // the test failed but leaves only the lambda.
    const auto luuCuaA = [&] {
        if (khac == QLatin1String("chi tiet"))
            QCOMPARE(cot("GIAM_LUONG").toLongLong(), 750000LL);
        else
            QCOMPARE(cot("LUONG_THUC_TE").toLongLong(), 13000000LL);
    };
    luuCuaA();
    // Compared by inequality because the untouched note is NULL in one row of data and '' in the
    // other.
    QVERIFY(cot("GHI_CHU_PHIEU").toString() != QStringLiteral("Ghi chú của B"));
    b->close();
    QTRY_VERIFY(b.isNull());

    // A new dialog reads the row as A left it, so the same note now goes through.
    QPointer<DialogChiTietLuongNhanVien> c = mo();
    QVERIFY(datText(c, QStringLiteral("lineEditChungGhiChu"), QStringLiteral("Ghi chú của B")));
    QVERIFY(bam(c, "pushButtonGhi"));
    QTRY_VERIFY(c.isNull());
    QCOMPARE(cot("GHI_CHU_PHIEU").toString(), QStringLiteral("Ghi chú của B"));
    luuCuaA();
}

void tst_ghilai::chamCong_data()
{
    QTest::addColumn<QString>("khac");   // what happens while B's month is open
    QTest::addColumn<QString>("nut");    // B's button
    QTest::addColumn<bool>("adminB");
    QTest::addColumn<QString>("tuChoi"); // part of the refusal; empty: B's month is stored
    QTest::addColumn<bool>("rong");      // the note empty (else NULL)
    // In the refused rows the expected text is only looked for inside the message, so a fragment
    // is enough.
    const QString sua = DQModel::CHU_BAN_GHI_KHAC_SUA;
    const QString khoa = QStringLiteral("Thông tin chấm công này đã bị <font color='red'>Khóa</font>");
    QTest::newRow("ngay khac") << "sua" << "pushButtonUpAndClose" << false << sua << false;
    QTest::newRow("ngay khac, buoc") << "sua" << "pushButtonKeTiep" << false << sua << true;
    QTest::newRow("khoa") << "khoa" << "pushButtonUpAndClose" << false << khoa << false;
    QTest::newRow("khoa, buoc") << "khoa" << "pushButtonKeTiep" << false << khoa << true;
    // The lock does not hold back the HR administrator, so an empty tuChoi expects his save to go
    // through.
    QTest::newRow("khoa, B la admin") << "khoa" << "pushButtonUpAndClose" << true << QString() << false;
    QTest::newRow("mot minh, ghi chu NULL") << "" << "pushButtonUpAndClose" << false << QString() << false;
    QTest::newRow("mot minh, ghi chu rong") << "" << "pushButtonKeTiep" << false << QString() << true;
}

// B opened NV1's month before A set 4 March to "P" and saved, or before the HR administrator
// locked it: B's 10 March "P", saved or stepped from, is refused with the message (the lock's
// for a user who may not open a locked timesheet), B keeps the month he typed on screen and
// the row keeps A's values. The administrator's own save, or B alone, stores.
void tst_ghilai::chamCong()
{
    QFETCH(QString, khac);
    QFETCH(QString, nut);
    QFETCH(bool, adminB);
    QFETCH(QString, tuChoi);
    QFETCH(bool, rong);
    // Two employees, so that "pushButtonKeTiep" has a next row to step to; with NV1 alone, staying
    // on row 0 would prove nothing.
    for (const char *nv : {"NV1", "NV2"}) {
        QVERIFY(themNV(QLatin1String(nv)));
        QVERIFY(themCong(QLatin1String(nv)));
    }
    QVERIFY(chay(rong ? QStringLiteral("UPDATE CHAMCONG SET GHI_CHU_CHAM_CONG = ''")
                      : QStringLiteral("UPDATE CHAMCONG SET GHI_CHU_CHAM_CONG = NULL")));
    // Filled once, before A saves, and shared by both dialogs; the test does not query it again.
    // ORDER BY puts NV1 in row 0, the row both dialogs open on.
    QSqlQueryModel ds;
    ds.setQuery(QStringLiteral("SELECT DA_CHAM, CHAMCONG.NHANVIENID, HO_VA_TEN FROM CHAMCONG JOIN NHAN_VIEN "
                               "USING (NHANVIENID) WHERE KYID = 202603 ORDER BY NHANVIENID"));
    // One process plays both users, so this global says who is acting. It is set before each
    // dialog is built and set back to B's value before B presses his button.
    Common::isAdminNhanSu = adminB;
    DialogChiTietChamCongNV b(0, kThang3);
    b.setDanhSach(&ds);
    b.show();
    auto *luoiB = tim<QTableView>(&b, "tableViewNgay");
    if (!khac.isEmpty()) {
        // A: another clerk, or the HR administrator who locks as he saves.
        Common::isAdminNhanSu = khac == QLatin1String("khoa");
        DialogChiTietChamCongNV a(0, kThang3);
        a.setDanhSach(&ds);
        a.show();
        auto *luoiA = tim<QTableView>(&a, "tableViewNgay");
        // Grid rows count from 0 and column 1 holds the day's code: row 3 is 4 March. In the lock
        // case A types nothing, so day 4 keeps its "X".
        if (khac == QLatin1String("sua"))
            QVERIFY(goVaoO(luoiA, luoiA->model()->index(3, 1), QStringLiteral("P")));
        QVERIFY(bam(&a, "pushButtonUpAndClose"));
        QCOMPARE(maNgay(QStringLiteral("NV1"), 4), khac == QLatin1String("sua") ? QStringLiteral("P") : QStringLiteral("X"));
        QCOMPARE(giaTri(QStringLiteral("SELECT DA_CHAM FROM CHAMCONG WHERE NHANVIENID = 'NV1'")).toBool(),
                 khac == QLatin1String("khoa"));
        // Without this B would press his button with A's rights, and the refusal for a locked
        // month would be tested as the administrator.
        Common::isAdminNhanSu = adminB;
    }
    // Row 9 is 10 March, not the day A changed: the refusal covers the whole month, not only a
    // cell both users touched.
    QVERIFY(goVaoO(luoiB, luoiB->model()->index(9, 1), QStringLiteral("P")));
    // Created after A's dialog is done, so its count starts with B's first box.
    DialogResponder r;
    QVERIFY(bam(&b, nut));
    if (tuChoi.isEmpty()) {
        QVERIFY(r.choXuLyXong());
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
        QCOMPARE(maNgay(QStringLiteral("NV1"), 10), QStringLiteral("P"));
        return;
    }
    QVERIFY(r.waitFor(1));
    QVERIFY2(r.last().text.contains(tuChoi), qPrintable(r.last().text));
    if (khac == QLatin1String("khoa"))
        QCOMPARE(r.last().title, QStringLiteral("Trưởng phòng nhân sự đã duyệt"));
    QVERIFY(b.isVisible());
    // The row number and the name in the title show that a refused step has not moved on to NV2.
    QCOMPARE(b.hangHienTai(), 0);
    QVERIFY(b.windowTitle().contains(QStringLiteral("Tên NV1")));
    QVERIFY(luoiB->model());
    // The screen and the table must differ here: "P" in B's grid, "X" for day 10 in the row.
    QCOMPARE(luoiB->model()->index(9, 1).data().toString(), QStringLiteral("P"));
    QCOMPARE(maNgay(QStringLiteral("NV1"), 10), QStringLiteral("X"));
    QCOMPARE(maNgay(QStringLiteral("NV1"), 4), khac == QLatin1String("sua") ? QStringLiteral("P") : QStringLiteral("X"));
    // A second press is refused again.
    QVERIFY(bam(&b, nut));
    QVERIFY(r.waitFor(2));
    QVERIFY(r.last().text.contains(tuChoi));
    QCOMPARE(maNgay(QStringLiteral("NV1"), 10), QStringLiteral("X"));
}

// The leave correction's box opened with one balance; another user stores another before OK:
// the correction is refused and his stays; with nobody between, it stores.
void tst_ghilai::ngayNghi()
{
    QVERIFY(dangNhapVoiPhong(QStringLiteral("suaphep"), {QUYEN_SUA_NGAY_PHEP}, {{QStringLiteral("chamCong"), {1}}}));
    QVERIFY(themNV(QStringLiteral("NV1")));
    QVERIFY(themCong(QStringLiteral("NV1")));
    // The balance the box opens with. One timesheet exists, so neither this statement nor soDu()
    // needs a WHERE.
    QVERIFY(chay(QStringLiteral("UPDATE CHAMCONG SET M_NGAY_NGHI_CUA_THANG = 5")));
    const auto soDu = [] { return giaTri(QStringLiteral("SELECT M_NGAY_NGHI_CUA_THANG FROM CHAMCONG")).toDouble(); };
    DialogXemNgayNghiConLai d(1);
    DialogResponder r;
    // The box takes the balance as typed text ("4,5"), read as every number box reads it.
    bool khacDaGhi = false;
    // The callback runs while the input box is open, after its balance was read and before OK: the
    // gap in which the other user's 7 has to arrive. Whether that write succeeded is kept in
    // khacDaGhi and checked in the test's body.
    r.then([&khacDaGhi](QWidget *w) {
        auto *hop = qobject_cast<QInputDialog *>(w);
        khacDaGhi = chayCuaNguoiKhac(QStringLiteral("UPDATE CHAMCONG SET M_NGAY_NGHI_CUA_THANG = 7"));
        hop->setTextValue(QStringLiteral("4,5"));
        hop->accept();
    });
    QVERIFY(bamMenuDong(&d, QStringLiteral("tableView"), 0));
    // Two boxes: the input box and the refusal.
    QVERIFY(r.waitFor(2));
    QVERIFY(khacDaGhi);
    QCOMPARE(r.last().text, DQModel::CHU_BAN_GHI_KHAC_SUA);
    // 7 is the other user's value; 5 would mean it was undone and 4.5 that the correction
    // overwrote it.
    QCOMPARE(soDu(), 7.0);

    QString hien;
    // The second try changes nothing behind the box. It notes the text shown on opening, and "7"
    // proves that the balance was read anew and not kept from the first try.
    r.then([&hien](QWidget *w) {
        auto *hop = qobject_cast<QInputDialog *>(w);
        hien = hop->textValue();
        hop->setTextValue(QStringLiteral("4,5"));
        hop->accept();
    });
    QVERIFY(bamMenuDong(&d, QStringLiteral("tableView"), 0));
    QVERIFY(r.waitFor(3));
    QVERIFY(r.choXuLyXong());
    // Exactly three boxes in all: input, refusal, input. A fourth would mean the second correction
    // was questioned too.
    QCOMPARE(r.seen.size(), 3);
    QCOMPARE(hien, QStringLiteral("7"));
    QCOMPARE(soDu(), 4.5);
}

void tst_ghilai::taiKhoan_data()
{
    QTest::addColumn<bool>("khac");
    QTest::addColumn<bool>("rong");   // TEL empty (else NULL)
    QTest::newRow("ten qua hop thoai khac") << true << false;
    QTest::newRow("ten qua hop thoai khac, tel rong") << true << true;
    QTest::newRow("mot minh, tel NULL") << false << false;
    QTest::newRow("mot minh, tel rong") << false << true;
}

// Two password dialogs on one account: A stores a new name; B, opened before, stores a
// telephone: refused with the message, the input kept, A's name stays. Alone, B stores.
void tst_ghilai::taiKhoan()
{
    QFETCH(bool, khac);
    QFETCH(bool, rong);
    const QString user = QStringLiteral("ghi.lai");
    // init() leaves TAI_KHOAN alone, so the account of the previous data row is still there and
    // would clash with the one added below.
    QVERIFY(chay(QStringLiteral("DELETE FROM TAI_KHOAN WHERE USERNAME = ?"), {user}));
    {
        TaiKhoan tk;
        tk.userName = user;
        tk.passWord = QStringLiteral("pw-1");
        tk.tenNV = QStringLiteral("Nhân viên cũ");
        QVERIFY2(tk.themTaiKhoan(), qPrintable(tk.lastError()));
    }
    QVERIFY(chay(rong ? QStringLiteral("UPDATE TAI_KHOAN SET TEL = '' WHERE USERNAME = ?")
                      : QStringLiteral("UPDATE TAI_KHOAN SET TEL = NULL WHERE USERNAME = ?"),
                 {user}));
    // Fills both password fields with the same text and presses OK. Each save therefore carries a
    // password of its own, "pw-2" for A and "pw-3" for B, which the login at the end uses to tell
    // whose save went in.
    const auto ok = [](DialogDoiMatKhau &d, const QString &matKhau) {
        datText(&d, QStringLiteral("lineEditNewPass"), matKhau);
        datText(&d, QStringLiteral("lineEditRepass"), matKhau);
        QTest::mouseClick(d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    };
    // Turns NULL into the word "NULL", because toString() would give an empty text for it and the
    // comparison of TEL could not tell NULL from ''.
    const auto cot = [&user](const char *c) {
        const QVariant v =
            giaTri(QStringLiteral("SELECT %1 FROM TAI_KHOAN WHERE USERNAME = ?").arg(QLatin1String(c)), {user});
        return v.isNull() ? QStringLiteral("NULL") : v.toString();
    };
    DialogResponder r;
    DialogDoiMatKhau b(user, true);
    b.show();
    if (khac) {
        DialogDoiMatKhau a(user, true);
        a.show();
        datText(&a, QStringLiteral("lineEditTen"), QStringLiteral("Tên của A"));
        ok(a, QStringLiteral("pw-2"));
        QCOMPARE(a.result(), int(QDialog::Accepted));
        QCOMPARE(cot("TEN_NV"), QStringLiteral("Tên của A"));
    }
    // "NULL" or an empty text, depending on the data row; after the refusal TEL must still be
    // exactly this.
    const QString telTruocB = cot("TEL");
    datText(&b, QStringLiteral("lineEditTel"), QStringLiteral("0909000111"));
    ok(b, QStringLiteral("pw-3"));
    QVERIFY(r.choXuLyXong());
    if (!khac) {
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
        QCOMPARE(b.result(), int(QDialog::Accepted));
        QCOMPARE(cot("TEL"), QStringLiteral("0909000111"));
        QCOMPARE(cot("TEN_NV"), QStringLiteral("Nhân viên cũ"));
        return;
    }
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, DQModel::CHU_BAN_GHI_KHAC_SUA);
    QVERIFY(b.isVisible());
    QCOMPARE(tim<QLineEdit>(&b, "lineEditTel")->text(), QStringLiteral("0909000111"));
    QCOMPARE(cot("TEN_NV"), QStringLiteral("Tên của A"));
    QCOMPARE(cot("TEL"), telTruocB);
    // A's password still opens the account, so the refused save did not store "pw-3" either: name,
    // telephone and password are refused together.
    TaiKhoan tk;
    QVERIFY(tk.dangNhap(user, QStringLiteral("pw-2")));
}

namespace {

// A catalogue grid saved through the grids' save: the window, its stored row (text column
// cot holding "Cũ 91"), its grid and its save button (empty: the button box's OK).
struct Luoi
{
    // Returns a new window that the caller owns; luoi() puts it in a unique_ptr. The rows of
    // luoi_data() fill this struct by position, so a field added or moved here has to be matched
    // in each of them.
    std::function<QWidget *()> mo;
    QString them;
    QString bang;
    QString cot;
    // The object name of the table view inside the window, not of the window itself.
    QString luoi;
    QString nut;
};

// The cell of the grid's row whose column cot shows chu.
QModelIndex oCo(QTableView *v, const QString &cot, const QString &chu)
{
    // The view may show the table through a proxy. The column number comes from the SQL model,
    // while rows and the returned index come from the view's own model, the one an editor needs;
    // this holds as long as the proxy keeps the column order.
    QAbstractItemModel *m = v->model();
    auto *proxy = qobject_cast<QAbstractProxyModel *>(m);
    auto *bang = qobject_cast<QSqlTableModel *>(proxy ? proxy->sourceModel() : m);
    // With no SQL table model behind the view the index is invalid, and suaO() turns that into
    // false.
    if (!bang)
        return {};
    const int c = bang->fieldIndex(cot);
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, c).data().toString() == chu)
            return m->index(r, c);
    return {};
}

bool suaO(QWidget *d, const Luoi &l, const QString &cu, const QString &moi)
{
    // Some windows allow editing only once this box is ticked. The click goes 4 pixels from the
    // left edge, onto the tick itself, because a check box stretched by its layout does not react
    // to clicks in the empty space at its centre.
    if (auto *sua = d->findChild<QCheckBox *>(QStringLiteral("checkBoxChoPhepSua")))
        if (!sua->isChecked())
            QTest::mouseClick(sua, Qt::LeftButton, {}, QPoint(4, sua->height() / 2));
    auto *v = tim<QTableView>(d, l.luoi);
    const QModelIndex o = v ? oCo(v, l.cot, cu) : QModelIndex();
    // False when the old text is not in the grid or the new one could not be typed, so the
    // caller's QVERIFY covers both.
    return o.isValid() && goVaoO(v, o, moi);
}

void luuLuoi(QWidget *d, const Luoi &l)
{
    QAbstractButton *b = l.nut.isEmpty()
                             ? d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)
                             : d->findChild<QAbstractButton *>(l.nut);
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

// Needed by addColumn<Luoi>() and QFETCH, which carry the value in a QVariant. The macro must
// stand at global scope, which is why the unnamed namespace closes before it.
Q_DECLARE_METATYPE(Luoi)

void tst_ghilai::luoi_data()
{
    QTest::addColumn<Luoi>("l");
    QTest::newRow("chuc vu") << Luoi{[] { return new DialogChucVu; },
                                     QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (91, 'Cũ 91')"),
                                     QStringLiteral("CHUC_VU"), QStringLiteral("TEN_CHUC_VU"), QStringLiteral("tableView"),
                                     QString()};
    // Key 91 keeps clear of department 1 from initTestCase(), so the edit does not touch the
    // employees' department.
    QTest::newRow("phong ban") << Luoi{[] { return new DanhMucPhongBan; },
                                       QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (91, 'Cũ 91')"),
                                       QStringLiteral("PHONG_BAN"), QStringLiteral("TEN_PHONG_BAN"),
                                       QStringLiteral("tableView"), QString()};
    QTest::newRow("moi gioi") << Luoi{[] { return new KD_MoiGioi; },
                                      QStringLiteral("INSERT INTO HOA_HONG_CHO_MOI_GIOI (HOAHONGCHOMOIGIOIID, TEN) "
                                                     "VALUES ('MG9091', 'Cũ 91')"),
                                      QStringLiteral("HOA_HONG_CHO_MOI_GIOI"), QStringLiteral("TEN"),
                                      QStringLiteral("tableView"), QString()};
    QTest::newRow("quan huyen") << Luoi{[] { return new DanhMucQuanHuyen; },
                                        QStringLiteral("INSERT INTO district (districtid, name) VALUES ('Q9091', 'Cũ 91')"),
                                        QStringLiteral("district"), QStringLiteral("name"), QStringLiteral("tableView"),
                                        QString()};
    QTest::newRow("ma sua chua") << Luoi{[] { return new DanhMucMaSc; },
                                         QStringLiteral("INSERT INTO MA_SC (MASCID, MA_SC_TEN, TINH_TRANG) "
                                                        "VALUES ('SC9091', 'Cũ 91', TRUE)"),
                                         QStringLiteral("MA_SC"), QStringLiteral("MA_SC_TEN"),
                                         QStringLiteral("tableViewMasc"), QString()};
    // A relational grid: its own columns are compared, the relation's text is not.
    QTest::newRow("model xe") << Luoi{[] { return new KD_ModelXe; },
                                      QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID, MO_TA, IS_SU_DUNG) "
                                                     "VALUES ('MX-9091', 1, 'Cũ 91', TRUE)"),
                                      QStringLiteral("MODEL_XE"), QStringLiteral("MO_TA"), QStringLiteral("tableView"),
                                      QString()};
    // The one window here with a save button named in nut; the others leave it empty and are saved
    // by the button box's OK.
    QTest::newRow("nha cung cap") << Luoi{[] { return new KD_NhaCungCap; },
                                          QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_KH) VALUES ('NCC9091', 'Cũ 91')"),
                                          QStringLiteral("NHA_CUNG_CAP"), QStringLiteral("TEN_KH"),
                                          QStringLiteral("tableViewKH"), QStringLiteral("pushButton_Luu")};
}

// Two catalogue grids open on one row: A changes its name and saves; B, opened before,
// changes the same cell and saves: refused naming the row, his text kept in the grid, A's
// stored. Opened again, B's text stores.
void tst_ghilai::luoi()
{
    QFETCH(Luoi, l);
    QVERIFY(chay(l.them));
    // Counts the rows holding a given text: 1 means that text is stored, 0 that it is not. Table
    // and column names go in through arg(), the text itself is bound.
    const QString doc = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(l.bang, l.cot);
    DialogResponder r;
    std::unique_ptr<QWidget> b(l.mo());
    b->show();
    {
        // A's window lives only in this block, so it is gone before B edits.
        std::unique_ptr<QWidget> a(l.mo());
        a->show();
        QVERIFY(suaO(a.get(), l, QStringLiteral("Cũ 91"), QStringLiteral("Của A")));
        luuLuoi(a.get(), l);
        QVERIFY(r.choXuLyXong());
        QCOMPARE(giaTri(doc, {QStringLiteral("Của A")}).toInt(), 1);
    }
    r.seen.clear();
    // Finds "Cũ 91" although the table already holds "Của A": B's grid still shows what it loaded
    // before A saved, and that is the state this test needs.
    QVERIFY(suaO(b.get(), l, QStringLiteral("Cũ 91"), QStringLiteral("Của B")));
    luuLuoi(b.get(), l);
    QVERIFY(r.waitFor(1));
    QVERIFY2(r.last().text.contains(QStringLiteral("đã được người khác sửa sau khi bạn mở")), qPrintable(r.last().text));
    QVERIFY(b->isVisible());
    QVERIFY(oCo(tim<QTableView>(b.get(), l.luoi), l.cot, QStringLiteral("Của B")).isValid());
    QCOMPARE(giaTri(doc, {QStringLiteral("Của A")}).toInt(), 1);
    QCOMPARE(giaTri(doc, {QStringLiteral("Của B")}).toInt(), 0);
    // Destroys B's window with its unsaved edit before the third one opens.
    b.reset();

    std::unique_ptr<QWidget> c(l.mo());
    c->show();
    // Looking for "Của A" also checks that a newly opened grid shows A's stored text, from which
    // B's change is then accepted.
    QVERIFY(suaO(c.get(), l, QStringLiteral("Của A"), QStringLiteral("Của B")));
    luuLuoi(c.get(), l);
    QVERIFY(r.choXuLyXong());
    QCOMPARE(giaTri(doc, {QStringLiteral("Của B")}).toInt(), 1);
}

QELVO_TEST_MAIN(tst_ghilai)
#include "tst_ghilai.moc"
