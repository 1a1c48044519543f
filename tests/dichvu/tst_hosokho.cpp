/*
 * Drives the slip registers and the stock window through their own widgets and compares what their
 * models, dialogs and printed reports hold with rows inserted by SQL. The helpers insert slips,
 * capture a print as text and open a slip by double-click; the test slots combine them. The slots
 * share one database and the global Common state, and rows stay in place from one slot to the
 * next, so expected lists depend on the order in which the slots are declared. Helpers report
 * trouble as a short text in place of the result, so that the caller's comparison fails and shows
 * it.
 */
#include "testsupport.h"

#include "common.h"
#include "constants.h"
#include "dv_hosobanvt.h"
#include "dv_hosodenghidutru.h"
#include "dv_hosonhapkho.h"
#include "dv_hososuachua.h"
#include "dv_hosoxuatkho.h"
#include "dv_tonkho.h"
#include "qabstractfilterproxymodel.h"
#include "qadvancedtableview.h"
#include "reportengine.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>

using namespace TestSupport;

namespace {

// Gives each inserted record a fresh key, so repeated inserts cannot collide; the tests recognise
// slips by SOPHIEUID instead.
QString maMoi() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// A slip: receipt (supplier name) or issue (customer name), dated.
void taoPhieu(const QString &so, bool nhap, const QString &ten, const QString &ngay, const QString &soNguon = QString())
{
    // One key ties the slip to its single line. The slip is booked in HK1 but its line in HK9, and
    // the part HK-X is never given a catalogue row, which tonKho relies on.
    const QString id = maMoi();
    // The name goes to TEN_NCC for a receipt and to TEN_KH for an issue, with the other column
    // left empty. The one date fills both date columns, and the total of 150000 is the line's 1 x
    // 150000, so printed sums can be foretold from the number of slips.
    chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT (PHIEUNXID, SOPHIEUID, IS_PHIEU_NHAP, TEN_NCC, TEN_KH, NGAY_PHIEU, "
                        "NGAYNX, KHOID, TONG_TIEN, SOPHIEUNX) VALUES (?, ?, ?, ?, ?, ?, ?, 'HK1', 150000, ?)"),
         {id, so, nhap, nhap ? ten : QString(), nhap ? QString() : ten, ngay, ngay, soNguon});
    chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT_CHI_TIET (PHIEUNXID, KHOID, VTPTID, TEN_VTPT, SO_LUONG, DON_GIA, "
                        "THANH_TIEN, IS_PHIEU_NHAP) VALUES (?, 'HK9', 'HK-X', 'Bố thắng', 1, 150000, 150000, ?)"),
         {id, nhap});
}

// The texts of the report written in test mode, after checking its variables.
QString inThu(const std::function<void()> &in, const QString &mau, const QMap<QString, QString> &bien)
{
    // Must outlive docBanIn below, since the folder and the report in it are deleted with this
    // object.
    QTemporaryDir tmp;
    LimeReport::ReportEngine::datThuMucThu(tmp.path());
    in();
    // The test folder is set only around the call, so later prints are not written into a folder
    // that is gone.
    LimeReport::ReportEngine::datThuMucThu(QString());
    const QStringList json = QDir(tmp.path()).entryList({QStringLiteral("*.json")}, QDir::Files);
    // Exactly one report is expected: a click that prints nothing and one that prints twice both
    // end here.
    if (json.size() != 1)
        return QStringLiteral("khong co bao cao");
    const BanIn b = docBanIn(tmp.path(), QFileInfo(json.first()).completeBaseName());
    if (!b.loi.isEmpty())
        return b.loi;
    // The leading slash makes the whole file name count, so a template whose name merely ends the
    // same way does not pass.
    if (!b.mau.endsWith(QStringLiteral("/tralon_report/") + mau))
        return b.mau;
    QMap<QString, QString> co;
    for (const auto &v : b.bien)
        co.insert(v.first, v.second);
    // Compares complete maps: a variable too many fails just like a missing or different one,
    // while the order in which they were set does not matter.
    if (co != bien)
        return QStringLiteral("bien sai");
    return b.vanBan;
}

// Double-clicks the row of the register's view that shows slip number so (column 1), with the
// view's filter row narrowed to that number first, and returns the number the opened slip shows.
QString moBangNhapDoi(QWidget *hoSo, const QString &so)
{
    auto *v = tim<QAdvancedTableView>(hoSo, QStringLiteral("tableViewHoSo"));
    v->filterProxyModel()->setFilterText(1, so);
    // Searches the source model, whose rows do not move when the filter row hides some of them;
    // the hit is mapped to the proxy before its place on screen is asked for.
    const QModelIndexList o = v->model()->match(v->model()->index(0, 1), Qt::DisplayRole, so, 1, Qt::MatchExactly);
    if (o.isEmpty())
        return QStringLiteral("khong co dong");
    const QRect r = v->view()->visualRect(v->filterProxyModel()->mapFromSource(o.first()));
    QString thay;
    // Set up before the clicks, so that it is already waiting when the slip opens. The handler
    // reads the number and then closes the window, which also ends a modal one.
    DialogResponder tl;
    tl.then([&](QWidget *w) {
        if (auto *e = w->findChild<QLineEdit *>(QStringLiteral("lineEditMaPhieu")))
            thay = e->text();
        w->close();
    });
    // An item view reports a double-click only for the index that was pressed before it, so a
    // plain click on the same cell comes first.
    QTest::mouseClick(v->view()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(v->view()->viewport(), Qt::LeftButton, {}, r.center());
    if (!tl.waitFor(1))
        thay = QStringLiteral("khong mo");
    // Shows the full list again, so the caller can go on with the same window.
    v->filterProxyModel()->clearFilters();
    return thay;
}

// Warnings about icons that cannot be loaded, caught while a test runs.
QStringList g_canhBaoBieuTuong;
// The handler that was active before the test's own. It is null until qInstallMessageHandler first
// returns, so a message arriving in between is collected but not passed on.
QtMessageHandler g_xuLyTruoc = nullptr;

// Collects and still forwards each message, so the test log stays complete. SVG trouble is
// recognised by its logging category, other unreadable files by the message text.
void ghiCanhBaoBieuTuong(QtMsgType t, const QMessageLogContext &ctx, const QString &msg)
{
    if (qstrcmp(ctx.category, "qt.svg") == 0 || msg.contains(QLatin1String("Cannot open file")))
        g_canhBaoBieuTuong << msg;
    if (g_xuLyTruoc)
        g_xuLyTruoc(t, ctx, msg);
}

} // namespace

// The order of the slots matters. hoSoNhapKho expects exactly two receipts, so it has to run
// before hoSoNhapKho_kyTuLa and hoSoXuatKho add more; tonKho in turn counts on slip lines being
// there already.
class tst_hosokho : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void hoSoDeNghiDuTru();
    void hoSoNhapKho();
    // QtTest calls a slot with the _data suffix first and then runs its partner once for each row
    // it defined.
    void hoSoNhapKho_kyTuLa_data();
    void hoSoNhapKho_kyTuLa();
    void hoSoXuatKho();
    void tonKho();
    void moKhongCanhBaoBieuTuong_data();
    void moKhongCanhBaoBieuTuong();
};

void tst_hosokho::initTestCase()
{
    // The icons, as the main windows register them.
    Q_INIT_RESOURCE(qelvo);
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("thukho"), {QUYEN_003}, QStringLiteral("Lê Thủ Kho")));
    QVERIFY(chay(QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES ('HK1', 'Kho chính'), ('HK9', 'Kho Bình Dương')")));
    // The current warehouse differs from HK1, where taoPhieu books its slips, so the registers are
    // also shown to list slips of another warehouse. tonKho expects its box to start on this one.
    Common::thamSo.khoHienTai.set(QStringLiteral("HK9"));
}

void tst_hosokho::hoSoDeNghiDuTru()
{
    // Returns the result of the insert, so that a failed one stops the test at its own line and
    // not at a puzzling list further down.
    const auto dn = [](const QString &so, const QString &ngay, const QString &lyDo, bool xong) {
        return chay(QStringLiteral("INSERT INTO PHK_DN_DU_TRU (PHKDNDUTRUID, SOPHIEUID, NGAY_LAP, LY_DO, IS_HOAN_TAT, "
                                   "TONG_TIEN) VALUES (?, ?, ?, ?, ?, 2500000)"),
                    {maMoi(), so, ngay, lyDo, xong});
    };
    // Inserted oldest first, the reverse of the order expected from the register, so a list in
    // insertion order would fail.
    QVERIFY(dn(QStringLiteral("MDT.000001"), QStringLiteral("2024-04-28 08:00:00"), QStringLiteral("Dầu nhớt"), true));
    QVERIFY(dn(QStringLiteral("MDT.000002"), QStringLiteral("2024-05-03 10:00:00"), QStringLiteral("Lọc gió"), false));
    QVERIFY(dn(QStringLiteral("MDT.000003"), QStringLiteral("2024-05-20 14:00:00"), QStringLiteral("Má phanh"), true));
    DV_HoSoDeNghiDuTru h;
    QCOMPARE(h.windowTitle(), QStringLiteral("Phiếu đề nghị dự trữ"));
    // Every request, the latest date first, completed ones too.
    QCOMPARE(cotCuaMoHinh(h.modelHoSo(), 1),
             (QStringList{QStringLiteral("MDT.000003"), QStringLiteral("MDT.000002"), QStringLiteral("MDT.000001")}));
    // Row 0 is MDT.000003, stored as 2024-05-20 14:00:00: the list turns the date to
    // day-month-year and drops the time.
    QCOMPARE(h.modelHoSo()->index(0, 2).data().toString(), QStringLiteral("20-05-24"));
    QCOMPARE(h.modelHoSo()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Lý do"));
    // A month typed as the database writes dates finds that month; as the list shows it, none.
    datText(&h, QStringLiteral("lineEdit"), QStringLiteral("2024-05"));
    QVERIFY(bam(&h, QStringLiteral("pushButton")));
    // Sorted here because this check is about which requests are found, not about their order.
    QStringList so = cotCuaMoHinh(h.modelHoSo(), 1);
    so.sort();
    QCOMPARE(so, (QStringList{QStringLiteral("MDT.000002"), QStringLiteral("MDT.000003")}));
    // This text occurs in the shown 20-05-24 but not in the stored 2024-05-20, so no row may be
    // found.
    datText(&h, QStringLiteral("lineEdit"), QStringLiteral("05-24"));
    h.on_lineEdit_returnPressed();
    QCOMPARE(h.modelHoSo()->rowCount(), 0);
    datText(&h, QStringLiteral("lineEdit"), QStringLiteral("phanh"));
    h.on_lineEdit_returnPressed();
    QCOMPARE(cotCuaMoHinh(h.modelHoSo(), 1), QStringList{QStringLiteral("MDT.000003")});
    // The reset has to do both: clear the text and bring back all three requests.
    QVERIFY(bam(&h, QStringLiteral("pushButton_2")));
    QCOMPARE(h.modelHoSo()->rowCount(), 3);
    QCOMPARE(tim<QLineEdit>(&h, QStringLiteral("lineEdit"))->text(), QString());
}

void tst_hosokho::hoSoNhapKho()
{
    taoPhieu(QStringLiteral("PN.000101"), true, QStringLiteral("Công ty Phụ tùng Sao Việt"), QStringLiteral("2024-05-02"));
    taoPhieu(QStringLiteral("PN.000102"), true, QStringLiteral("Hino Motors Việt Nam"), QStringLiteral("2024-05-09"));
    // An issue whose customer name also contains the search text used below. Without it, a search
    // that forgot to limit itself to receipts would still pass.
    taoPhieu(QStringLiteral("PX.000101"), false, QStringLiteral("Công ty Sao Việt Vận tải"), QStringLiteral("2024-05-10"));
    DV_HoSoNhapKho h;
    QCOMPARE(h.windowTitle(), QStringLiteral("Hồ sơ Hóa đơn nhập"));
    // Ordinary requests are received from here by the warehouse staff.
    auto *theoDn = tim<QPushButton>(&h, QStringLiteral("pushButtonTaoPhieuNhapThongThuong"));
    // The window has not been shown yet, so isVisible() would be false for each child; isHidden()
    // tells whether the button itself was hidden.
    QVERIFY(!theoDn->isHidden());
    QVERIFY(theoDn->isEnabled());
    {
        DialogResponder r;
        r.then([](QWidget *w) { w->close(); });
        QVERIFY(bam(&h, QStringLiteral("pushButtonTaoPhieuNhapThongThuong")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().className, QStringLiteral("DV_PhieuNhapThongThuong"));
    }
    Common::quyen.kho = false;
    {
        // A second window is built after the right is withdrawn, because the check is on the state
        // a button gets from construction.
        DV_HoSoNhapKho khac;
        QVERIFY(!tim<QPushButton>(&khac, QStringLiteral("pushButtonTaoPhieuNhapThongThuong"))->isEnabled());
    }
    // The right is global, so it has to be given back for the windows opened later.
    Common::quyen.kho = true;
    QCOMPARE(cotCuaMoHinh(h.modelHoSo(), 1), (QStringList{QStringLiteral("PN.000102"), QStringLiteral("PN.000101")}));
    QCOMPARE(h.modelHoSo()->index(1, 3).data().toString(), QStringLiteral("Công ty Phụ tùng Sao Việt"));
    QCOMPARE(h.modelHoSo()->index(1, 4).data().toString(), QStringLiteral("Kho chính"));
    QCOMPARE(h.modelHoSo()->index(1, 2).data().toString(), QStringLiteral("02-05-24"));
    // The supplier's name finds a receipt; an issue slip never shows, also when it matches.
    datText(&h, QStringLiteral("lineEdit"), QStringLiteral("Sao Việt"));
    QVERIFY(bam(&h, QStringLiteral("search")));
    QCOMPARE(cotCuaMoHinh(h.modelHoSo(), 1), QStringList{QStringLiteral("PN.000101")});
    // Both receipt numbers contain this, as 000101 and 000102 do. PX.000101 contains it too and
    // must stay out.
    datText(&h, QStringLiteral("lineEdit"), QStringLiteral("0001"));
    h.on_lineEdit_returnPressed();
    QCOMPARE(cotCuaMoHinh(h.modelHoSo(), 1), (QStringList{QStringLiteral("PN.000102"), QStringLiteral("PN.000101")}));
    QVERIFY(bam(&h, QStringLiteral("pushButton_2")));
    QCOMPARE(h.modelHoSo()->rowCount(), 2);
    // A double-click opens the receipt of the row, also when the filter row has moved it.
    h.show();
    // PN.000101 is in row 1 of the model but moves to row 0 once filtered. Opening by the row
    // number on screen would show PN.000102.
    QCOMPARE(moBangNhapDoi(&h, QStringLiteral("PN.000101")), QStringLiteral("PN.000101"));
    QCOMPARE(tim<QLineEdit>(&h, QStringLiteral("lineEdit"))->text(), QString());
}

// The register's search box: a backslash is a plain character, and text typed decomposed
// finds the slip stored composed.
void tst_hosokho::hoSoNhapKho_kyTuLa_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("thay");
    // The C++ literal holds a single backslash. In a MySQL LIKE pattern that is the escape
    // character, so unless it is escaped it would vanish from the pattern and the slip would not
    // be found.
    QTest::newRow("gach nguoc") << QStringLiteral("Đông\\Tây") << QStringList{QStringLiteral("PN.000301")};
    // Form D splits a letter such as í into i and a combining accent. It looks the same but
    // compares differently from the composed text in the table.
    QTest::newRow("tach dau") << QStringLiteral("Cơ khí Đông").normalized(QString::NormalizationForm_D)
                              << QStringList{QStringLiteral("PN.000301")};
    QTest::newRow("tach dau ten khac") << QStringLiteral("Hưng Thịnh").normalized(QString::NormalizationForm_D)
                                               << QStringList{QStringLiteral("PN.000302")};
}

void tst_hosokho::hoSoNhapKho_kyTuLa()
{
    QFETCH(QString, text);
    QFETCH(QStringList, thay);
    // The slot runs once per data row on the same database, so the slips are added on the first
    // run only. A single row run by itself still gets them.
    if (!giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT WHERE SOPHIEUID = 'PN.000301'")).toInt()) {
        taoPhieu(QStringLiteral("PN.000301"), true, QStringLiteral("Cơ khí Đông\\Tây"), QStringLiteral("2024-06-03"));
        taoPhieu(QStringLiteral("PN.000302"), true, QStringLiteral("Thép Hưng Thịnh"), QStringLiteral("2024-06-04"));
    }
    DV_HoSoNhapKho h;
    h.show();
    QVERIFY(datText(&h, QStringLiteral("lineEdit"), text));
    QVERIFY(bam(&h, QStringLiteral("search")));
    QCOMPARE(cotCuaMoHinh(h.modelHoSo(), 1), thay);
}

void tst_hosokho::hoSoXuatKho()
{
    // The dates surround April 2024: one day before it, its first day, its last day and one day
    // after. The receipt of 15 April lies inside the range and shares its name with the customer
    // of PX.000203, so both the range and the name search must leave it out.
    taoPhieu(QStringLiteral("PX.000201"), false, QStringLiteral("Nguyễn Văn Hải"), QStringLiteral("2024-03-31"),
             QStringLiteral("SC.000201"));
    taoPhieu(QStringLiteral("PX.000202"), false, QStringLiteral("Trần Thị Mai"), QStringLiteral("2024-04-01"),
             QStringLiteral("SC.000202"));
    taoPhieu(QStringLiteral("PX.000203"), false, QStringLiteral("Lê Văn Tâm"), QStringLiteral("2024-04-30"),
             QStringLiteral("PB.000203"));
    taoPhieu(QStringLiteral("PX.000204"), false, QStringLiteral("Phạm Quốc Huy"), QStringLiteral("2024-05-01"));
    taoPhieu(QStringLiteral("PN.000201"), true, QStringLiteral("Lê Văn Tâm"), QStringLiteral("2024-04-15"));
    DV_HoSoXuatKho h;
    QCOMPARE(h.windowTitle(), QStringLiteral("Hồ sơ Hóa đơn xuất"));
    // hoSoNhapKho has left an issue of its own, so the full list is not compared, only its kind.
    // all_of also holds for an empty list; the next check rules that out.
    QStringList so = cotCuaMoHinh(h.modelHoSo(), 1);
    QVERIFY(std::all_of(so.begin(), so.end(), [](const QString &s) { return s.startsWith(QLatin1String("PX.")); }));
    QVERIFY(so.contains(QStringLiteral("PX.000204")));
    // The boxes start with the last month, yet PX.000204 of 2024-05-01 was listed above: the dates
    // do not limit the list until the date search is clicked.
    QCOMPARE(tim<QDateEdit>(&h, QStringLiteral("dateEdit_2"))->date(), QDate::currentDate());
    QCOMPARE(tim<QDateEdit>(&h, QStringLiteral("dateEdit"))->date(), QDate::currentDate().addMonths(-1));
    // Both ends of the range are included; receipts never show.
    tim<QDateEdit>(&h, QStringLiteral("dateEdit"))->setDate(QDate(2024, 4, 1));
    tim<QDateEdit>(&h, QStringLiteral("dateEdit_2"))->setDate(QDate(2024, 4, 30));
    QVERIFY(bam(&h, QStringLiteral("pushButtonTimtheongay")));
    QCOMPARE(cotCuaMoHinh(h.modelHoSo(), 1), (QStringList{QStringLiteral("PX.000203"), QStringLiteral("PX.000202")}));
    // A search by source number or customer name drops the range.
    datText(&h, QStringLiteral("lineEdit"), QStringLiteral("SC.00020"));
    QVERIFY(bam(&h, QStringLiteral("search")));
    QCOMPARE(cotCuaMoHinh(h.modelHoSo(), 1), (QStringList{QStringLiteral("PX.000202"), QStringLiteral("PX.000201")}));
    datText(&h, QStringLiteral("lineEdit"), QStringLiteral("Lê Văn Tâm"));
    h.on_lineEdit_returnPressed();
    QCOMPARE(cotCuaMoHinh(h.modelHoSo(), 1), QStringList{QStringLiteral("PX.000203")});
    QCOMPARE(h.modelHoSo()->index(0, 2).data().toString(), QStringLiteral("PB.000203"));
    QVERIFY(bam(&h, QStringLiteral("refresh")));
    QCOMPARE(tim<QLineEdit>(&h, QStringLiteral("lineEdit"))->text(), QString());
    h.show();
    QCOMPARE(moBangNhapDoi(&h, QStringLiteral("PX.000201")), QStringLiteral("PX.000201"));
    // The print takes the two dates as they stand and lists the issues of the range.
    const QString vb = inThu([&] { QVERIFY(bam(&h, QStringLiteral("pushButton"))); },
                             QStringLiteral("dv_bc_phieu_xuat_kho.lrxml"),
                             {{QStringLiteral("tungay"), QStringLiteral("2024-04-01")},
                              {QStringLiteral("denngay"), QStringLiteral("2024-04-30")}});
    // 300.000 is the sum of the two April slips, 2 x 150000, with a dot between the thousands.
    for (const QString &t : {QStringLiteral("BẢNG KÊ PHIẾU XUẤT KHO"), QStringLiteral("PX.000202"), QStringLiteral("PX.000203"),
                             QStringLiteral("Trần Thị Mai"), QStringLiteral("300.000")})
        QVERIFY2(vb.contains(t), qPrintable(t + QStringLiteral(" / ") + vb.left(300)));
    for (const QString &t : {QStringLiteral("PX.000201"), QStringLiteral("PX.000204"), QStringLiteral("PN.000201")})
        QVERIFY2(!vb.contains(t), qPrintable(t));

    // A report folder without the template: the click names it in a message box.
    const QString thuMuc = Common::thamSo.mauThuMucBaoCao;
    QTemporaryDir rong;
    // The setting is a pattern in which %1 stands for the template's file name; the message
    // expected below is this path with the name filled in.
    Common::thamSo.mauThuMucBaoCao = rong.filePath(QStringLiteral("%1"));
    DialogResponder r;
    // Has to be announced before the click. QtTest then keeps the warning out of the log and fails
    // the test if it does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("report:.*Không tìm thấy")));
    QVERIFY(bam(&h, QStringLiteral("pushButton")));
    // Put back right after the click, ahead of the checks, since a failing check returns at once
    // and the setting is shared.
    Common::thamSo.mauThuMucBaoCao = thuMuc;
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(r.last().title, QStringLiteral("Báo cáo"));
    QCOMPARE(r.last().text, QStringLiteral("Không tìm thấy mẫu báo cáo: ") + rong.filePath(QStringLiteral("dv_bc_phieu_xuat_kho.lrxml")));
}

void tst_hosokho::tonKho()
{
    // Puts one part in one warehouse. A catalogue row that already exists is left as it is,
    // because setting VTPTID to itself changes nothing, while an existing stock row takes the new
    // quantity and place.
    const auto vtpt = [](const QString &id, const QString &ten, double gia, bool suDung, const QString &kho, double sl,
                         const QString &viTri) {
        chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_DL, SU_DUNG) "
                            "VALUES (?, ?, 'Cái', ?, ?) ON DUPLICATE KEY UPDATE VTPTID = VTPTID"),
             {id, ten, gia, suDung});
        return chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) VALUES (?, ?, ?, ?) "
                                   "ON DUPLICATE KEY UPDATE SL_TON_HT = VALUES(SL_TON_HT), VI_TRI_KHO = VALUES(VI_TRI_KHO)"),
                    {id, kho, sl, viTri});
    };
    // TK-01 and TK-02 are the ones to be listed. TK-03 is in the same warehouse but out of use,
    // and TK-04 is in use but lies in HK1.
    QVERIFY(vtpt(QStringLiteral("TK-01"), QStringLiteral("Lọc nhớt Hino"), 125000.5, true, QStringLiteral("HK9"), 4, QStringLiteral("B2")));
    QVERIFY(vtpt(QStringLiteral("TK-02"), QStringLiteral("Bugi xông"), 80000, true, QStringLiteral("HK9"), 2.5, QStringLiteral("A1")));
    QVERIFY(vtpt(QStringLiteral("TK-03"), QStringLiteral("Lọc gió ngừng dùng"), 60000, false, QStringLiteral("HK9"), 9, QStringLiteral("A0")));
    QVERIFY(vtpt(QStringLiteral("TK-04"), QStringLiteral("Dây curoa"), 90000, true, QStringLiteral("HK1"), 7, QStringLiteral("C1")));
    // The receipt and issue lines above left HK-X, which has no catalogue row.
    DV_TonKho t;
    QCOMPARE(t.windowTitle(), QStringLiteral("Tồn kho - Lượng tiêu thụ"));
    auto *kho = tim<QComboBox>(&t, QStringLiteral("comboBoxListKho"));
    QCOMPARE(kho->currentText(), QStringLiteral("Kho Bình Dương"));
    // Fetched once and read after each later click, so the window has to refill this same model
    // and not replace it.
    QSqlQueryModel *m = t.modelTonKho();
    QCOMPARE(cotCuaMoHinh(m, 0), (QStringList{QStringLiteral("TK-02"), QStringLiteral("TK-01")}));
    QCOMPARE(m->index(1, 2).data().toString(), QStringLiteral("Kho Bình Dương"));
    // Quantity times price: 4 x 125000.5 = 500002, and for TK-02 2.5 x 80000 = 200000. The halves
    // are deliberate: with the price rounded first, the result would be 500000 or 500004.
    QCOMPARE(m->index(1, 7).data().toDouble(), 500002.0);
    QCOMPARE(m->index(0, 7).data().toDouble(), 200000.0);
    QCOMPARE(m->headerData(5, Qt::Horizontal).toString(), QStringLiteral("SL tồn"));
    // A part out of use stays out, whatever the search.
    datText(&t, QStringLiteral("lineEdit"), QStringLiteral("Lọc"));
    QVERIFY(bam(&t, QStringLiteral("pushButton")));
    QCOMPARE(cotCuaMoHinh(m, 0), QStringList{QStringLiteral("TK-01")});
    // Another warehouse keeps the search text but lists all of it.
    kho->setCurrentIndex(Common::findIndex(kho->model(), QStringLiteral("Kho chính"), 2));
    QCOMPARE(cotCuaMoHinh(m, 0), QStringList{QStringLiteral("TK-04")});
    QCOMPARE(tim<QLineEdit>(&t, QStringLiteral("lineEdit"))->text(), QStringLiteral("Lọc"));
    QVERIFY(bam(&t, QStringLiteral("buttonrefresh")));
    QCOMPARE(tim<QLineEdit>(&t, QStringLiteral("lineEdit"))->text(), QString());
    // The print takes the warehouse chosen in the box, so HK9 is selected again first.
    kho->setCurrentIndex(Common::findIndex(kho->model(), QStringLiteral("Kho Bình Dương"), 2));
    const QString vb = inThu([&] { QVERIFY(bam(&t, QStringLiteral("pushButton_2"))); }, QStringLiteral("dv_bc_tonkho.lrxml"),
                             {{QStringLiteral("khoid"), QStringLiteral("HK9")}});
    // 700.002 is the total of the two listed parts, 500002 + 200000; TK-03 would raise it.
    for (const QString &s : {QStringLiteral("BÁO CÁO TỒN KHO"), QStringLiteral("Kho Bình Dương"), QStringLiteral("Lọc nhớt Hino"),
                             QStringLiteral("700.002")})
        QVERIFY2(vb.contains(s), qPrintable(s + QStringLiteral(" / ") + vb.left(400)));
    QVERIFY(!vb.contains(QStringLiteral("Lọc gió ngừng dùng")));
    // No stored warehouse in the parameter record: an empty list until one is chosen.
    Common::thamSo.khoHienTai.set(QStringLiteral("KHONG-CO"));
    DV_TonKho rong;
    QCOMPARE(rong.modelTonKho()->rowCount(), 0);
    // A combo box signals a change only if the index really differs, so this fills the list only
    // when nothing was chosen at the start. Either warehouse may be first; both have stock in use,
    // hence the loose check on the count.
    tim<QComboBox>(&rong, QStringLiteral("comboBoxListKho"))->setCurrentIndex(0);
    QVERIFY(rong.modelTonKho()->rowCount() > 0);
    Common::thamSo.khoHienTai.set(QStringLiteral("HK9"));
}

void tst_hosokho::moKhongCanhBaoBieuTuong_data()
{
    // hoSo picks the window in the switch of the test; nutTim is the object name of its search
    // button, which is not the same in each window.
    QTest::addColumn<int>("hoSo");
    QTest::addColumn<QString>("nutTim");
    QTest::newRow("sửa chữa") << 0 << "pushButton";
    QTest::newRow("đề nghị dự trữ") << 1 << "pushButton";
    QTest::newRow("nhập kho") << 2 << "search";
    QTest::newRow("xuất kho") << 3 << "search";
    QTest::newRow("bán vật tư") << 4 << "pushButton";
}

void tst_hosokho::moKhongCanhBaoBieuTuong()
{
    QFETCH(int, hoSo);
    QFETCH(QString, nutTim);
    // The list is global and would otherwise carry warnings over from the previous data row.
    g_canhBaoBieuTuong.clear();
    g_xuLyTruoc = qInstallMessageHandler(ghiCanhBaoBieuTuong);
    // Restores the handler in its destructor, because a failing QVERIFY or QCOMPARE returns from
    // the middle of the function.
    struct TraLai
    {
        ~TraLai() { qInstallMessageHandler(g_xuLyTruoc); }
    } traLai;
    {
        // The inner block destroys the window before the warnings are compared, so those raised
        // while it closes count as well.
        std::unique_ptr<QWidget> w;
        switch (hoSo) {
        case 0: w.reset(new DV_HoSoSuaChua); break;
        case 1: w.reset(new DV_HoSoDeNghiDuTru); break;
        case 2: w.reset(new DV_HoSoNhapKho); break;
        case 3: w.reset(new DV_HoSoXuatKho); break;
        default: w.reset(new DV_HoSoBanVt); break;
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Painting loads every icon.
        w->grab();
        // A non-null icon only means that a file or pixmap was assigned, not that it could be
        // loaded. That is why the caught warnings are needed besides this check.
        QVERIFY(!tim<QPushButton>(w.get(), nutTim)->icon().isNull());
    }
    // Compared with an empty list rather than by count, so a failure can show a caught message.
    QCOMPARE(g_canhBaoBieuTuong, QStringList());
}

QELVO_TEST_MAIN(tst_hosokho)
#include "tst_hosokho.moc"
