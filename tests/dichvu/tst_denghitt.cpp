/*
 * Drives an ordinary parts request from start to finish: lines are picked from open repair and
 * sale slips, the request is saved and listed, received into stock and printed, and the checkbox
 * popup is tried alone at the end. The dialogs are worked through their slots and widgets, and the
 * results are read back from the models and the database. Rows inserted by one test stay for the
 * next, so later tests use their own slip numbers and compare counts or stock with values read at
 * their start. A DialogResponder has to exist before the action whose message box or popup it
 * answers.
 */
#include "testsupport.h"

#include "common.h"
#include "constants.h"
#include "dv_chonphieudenghitt.h"
#include "dv_denghitt.h"
#include "dv_hosodenghitt.h"
#include "basefind.h"
#include "dv_phieunhapthongthuong.h"
#include "listcheckbox.h"
#include "phknhapxuat.h"
#include "phknhapxuatmodel.h"
#include "pkhdnthongthuong.h"
#include "reportengine.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QUuid>

using namespace TestSupport;
using D = PKHDNThongThuong;
using N = PHKNhapXuatModel;

namespace {

// The stock rows inserted here, the current warehouse set at login and the stock read by ton() all
// have to name this one warehouse, or the stock comparisons would look at a different row.
const QString KHO = QStringLiteral("KT1");

// Logs in (which reads the parameters again) and keeps the test's warehouse and VAT.
bool dangNhap(const QString &user, const QString &ten)
{
    if (!dangNhapVoiQuyen(user, {QUYEN_003}, ten))
        return false;
    // Has to follow the login, which would otherwise replace both values when it reads the
    // parameters. A failed login returns before they are touched.
    Common::thamSo.khoHienTai.set(KHO);
    Common::thamSo.vat.set(10.0);
    return true;
}

// Gives each slip and request a random key, so the helpers can be called any number of times
// without their rows colliding.
QString maMoi() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Lines of a slip: part, quantity.
using Dong = QList<std::pair<QString, double>>;

// Writes the header first, then the two kinds of lines under its id, and returns that id for use
// in requests and queries. Either list may be empty; nhapKho makes slips with a header only,
// because there the lines come from the request.
QString taoPhieuSC(const QString &so, const QString &bienSo, bool hoanTat, const Dong &phuTung,
                   const Dong &vatTu = {})
{
    const QString id = maMoi();
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, KHID, TEN_KH, BIEN_SO, HOAN_TAT) "
                        "VALUES (?, ?, 'KH000501', 'Công ty Vận tải Sài Gòn', ?, ?)"),
         {id, so, bienSo, hoanTat});
    // Nothing here merges repeated parts: LOC-01 given twice becomes two rows with the same slip
    // and part, which chonPhieu needs for its sum.
    for (const auto &d : phuTung)
        chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, TEN_VTPT, TEN_DVT, SL_YEU_CAU) "
                            "VALUES (?, ?, 'Lọc dầu động cơ', 'Cái', ?)"),
             {id, d.first, d.second});
    // Material lines go to a table whose rows have a key of their own, hence the extra maMoi() for
    // each one.
    for (const auto &d : vatTu)
        chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VT_DS (PHIEUSUACHUAVTDSID, PHIEUSUACHUAID, VTPTID, TEN_VTPT, "
                            "TEN_DVT, SO_LUONG) VALUES (?, ?, ?, 'Lọc dầu động cơ', 'Cái', ?)"),
             {maMoi(), id, d.first, d.second});
    return id;
}

// The sale slip counterpart of taoPhieuSC, with a single table of lines. It uses the same
// customer, so in chonPhieu only the plate, the number and the finished flag tell the slips apart.
QString taoPhieuBan(const QString &so, const QString &bienSo, bool hoanTat, const Dong &dong)
{
    const QString id = maMoi();
    chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, KHID, TEN_KH, BIEN_SO, HOAN_TAT) "
                        "VALUES (?, ?, 'KH000501', 'Công ty Vận tải Sài Gòn', ?, ?)"),
         {id, so, bienSo, hoanTat});
    for (const auto &d : dong)
        chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT_CHI_TIET (PHIEUBANVTID, VTPTID, TEN_VTPT, TEN_DVT, SL_YEU_CAU) "
                            "VALUES (?, ?, 'Lọc dầu động cơ', 'Cái', ?)"),
             {id, d.first, d.second});
    return id;
}

// A stored request with lines (slip number, part, quantity) of the slips named.
QString taoDeNghi(const QString &so, const QList<std::tuple<QString, QString, QString, double>> &dong)
{
    const QString id = maMoi();
    chay(QStringLiteral("INSERT INTO PHK_DN_THONG_THUONG (PHKDNTTID, SOPHIEUID, NGAY_LAP, IS_HOAN_TAT) "
                        "VALUES (?, ?, NOW(), false)"),
         {id, so});
    // The slip id goes into PHIEUSUACHUAID whatever the slip is, so the first element of each
    // tuple has to be a repair slip. The line key PHKDNTTCTID is left to the table; nhapKho looks
    // it up afterwards by part and slip number.
    for (const auto &d : dong)
        chay(QStringLiteral("INSERT INTO PHK_DN_THONG_THUONG_CHI_TIET (PHKDNTTID, PHIEUSUACHUAID, SOPHIEUID, VTPTID, "
                            "TEN_VTPT, TEN_DVT, SO_LUONG) VALUES (?, ?, ?, ?, 'Lọc dầu động cơ', 'Cái', ?)"),
             {id, std::get<0>(d), std::get<1>(d), std::get<2>(d), std::get<3>(d)});
    return id;
}

// Collects one column as text in row order, so a position in the result is also a row of the model
// until the list is sorted or the model reloads. Numbers are compared as text too, which is why
// the tests expect "3" and not 3.0.
QStringList cot(const QAbstractItemModel *m, int c)
{
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, c).data().toString();
    return r;
}

// Queries the database on each call, so a figure kept before a save can be set against one read
// after it.
double ton(const QString &vtpt)
{
    return giaTri(QStringLiteral("SELECT SL_TON_HT FROM TON_KHO WHERE VTPTID = ? AND KHOID = ?"), {vtpt, KHO}).toDouble();
}

// Clicks a slip of the receipt's left list and checks the popup rows given, then OK.
void nhanTuChungTu(DV_PhieuNhapThongThuong &d, const QString &soPhieu, const QList<int> &hang, int *soDong = nullptr)
{
    // Column 1 holds the slip number. A slip that is not offered stops the helper here, with its
    // number in the failure message, before any popup is awaited. A failed check returns only from
    // this helper, though the running test is still marked as failed.
    const int r = cot(d.modelChungTu(), 1).indexOf(soPhieu);
    QVERIFY2(r >= 0, qPrintable(soPhieu));
    DialogResponder tl;
    tl.then([&](QWidget *w) {
        auto *p = qobject_cast<ListCheckBox *>(w);
        QVERIFY(p);
        auto *lw = p->findChild<QListWidget *>();
        // The number of lines offered is taken before the popup is saved, while its list is still
        // open.
        if (soDong)
            *soDong = lw->count();
        for (int h : hang)
            p->toggleCheck(lw->model()->index(h, 0));
        p->save();
    });
    d.on_tableViewLeftList_clicked(d.modelChungTu()->index(r, 1));
    QVERIFY(tl.waitFor(1));
}

} // namespace

// Qt Test runs the slots in declaration order, and that order matters. chonPhieu compares the
// complete list of open slips with exactly three numbers, so it has to come before nhapKho and
// nhapSauDoiVtpt, which add open slips of their own.
class tst_denghitt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void chonPhieu();
    void themDong();
    void luu();
    void loiDongKhongLuuGi();
    void napLoi();
    void hoSo();
    void nhapKho();
    void nhapSauDoiVtpt();
    void inPhieu();
    void popupBamChuot();
};

void tst_denghitt::initTestCase()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES (?, 'Kho chính')"), {KHO}));
    QVERIFY(dangNhap(QStringLiteral("thukho"), QStringLiteral("Lê Thủ Kho")));
    // Opening stock is 4 of LOC-01 and 1 of LOC-02. chonPhieu expects the 4 in its signal, so no
    // test that receives stock may run before it. The price of 250000 is what nhapKho later finds
    // on its receipt line.
    for (const auto &p : {std::make_pair("LOC-01", 4.0), std::make_pair("LOC-02", 1.0)}) {
        QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_DL) VALUES "
                                    "(?, 'Lọc dầu động cơ', 'Cái', 250000)"),
                     {QLatin1String(p.first)}));
        QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, ?, ?)"),
                     {QLatin1String(p.first), KHO, p.second}));
    }
    // A part without a stock row in the warehouse.
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT) VALUES "
                                "('KHONG-TON', 'Gioăng nắp máy', 'Cái')")));
}

void tst_denghitt::chonPhieu()
{
    // LOC-01 stands on two part lines, 2 + 1 = 3, and on one material line of 3. The two sums are
    // equal, so column 7 is needed below to tell the rows apart. KHONG-TON is on the slip only to
    // be left out of the result.
    const QString sc = taoPhieuSC(QStringLiteral("SC.000701"), QStringLiteral("51C-701.01"), false,
                                  {{QStringLiteral("LOC-01"), 2}, {QStringLiteral("LOC-01"), 1},
                                   {QStringLiteral("KHONG-TON"), 1}},
                                  {{QStringLiteral("LOC-01"), 3}});
    // SC.000702 here and PB.000703 below are finished slips with the same plate as the open ones.
    // Their absence from both lists therefore shows that the finished flag excludes them, not the
    // search text.
    taoPhieuSC(QStringLiteral("SC.000702"), QStringLiteral("51C-701.01"), true, {{QStringLiteral("LOC-02"), 1}});
    taoPhieuBan(QStringLiteral("PB.000701"), QStringLiteral("51C-701.01"), false, {{QStringLiteral("LOC-02"), 5}});
    taoPhieuBan(QStringLiteral("PB.000702"), QStringLiteral("60A-111.22"), false, {{QStringLiteral("LOC-02"), 1}});
    taoPhieuBan(QStringLiteral("PB.000703"), QStringLiteral("51C-701.01"), true, {{QStringLiteral("LOC-02"), 1}});
    // Stock of the same part in another warehouse multiplies no line.
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES ('LOC-01', 'KHO-KHAC', 9)")));

    DV_ChonPhieuDeNghiTT d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Chọn phụ tùng"));
    QStringList so = cot(d.modelPhieu(), 1);
    // Sorted because the order in which repair and sale slips are mixed is not what this check is
    // about.
    so.sort();
    QCOMPARE(so, QStringList({QStringLiteral("PB.000701"), QStringLiteral("PB.000702"), QStringLiteral("SC.000701")}));
    // The text is only a part of the plate 51C-701.01, so the search has to match inside the
    // value. PB.000702, with plate 60A-111.22, drops out.
    QVERIFY(datText(&d, QStringLiteral("lineEdit"), QStringLiteral("701.01")));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    so = cot(d.modelPhieu(), 1);
    so.sort();
    QCOMPARE(so, QStringList({QStringLiteral("PB.000701"), QStringLiteral("SC.000701")}));

    // Looked up in the model again, because the list in so has been sorted and its positions no
    // longer match the model's rows.
    const int r = cot(d.modelPhieu(), 1).indexOf(QStringLiteral("SC.000701"));
    QCOMPARE(d.modelPhieu()->index(r, 3).data().toInt(), 1);
    d.on_tableViewDsPhieu_doubleClicked(d.modelPhieu()->index(r, 1));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTenKh"))->text(), QStringLiteral("Công ty Vận tải Sài Gòn"));
    // Part lines grouped by part, then the material lines; no part without a stock row.
    QCOMPARE(cot(d.modelVtpt(), 0), QStringList({QStringLiteral("LOC-01"), QStringLiteral("LOC-01")}));
    // Column 7 separates the two LOC-01 rows: 1 for the summed part lines, 0 for the material
    // line.
    QCOMPARE(cot(d.modelVtpt(), 7), QStringList({QStringLiteral("1"), QStringLiteral("0")}));
    // A part on two lines asks for both, however many slip lines name the order.
    QCOMPARE(cot(d.modelVtpt(), 3), QStringList({QStringLiteral("3"), QStringLiteral("3")}));
    // Two receipt lines now point at the slip. In a sum taken over a plain join they would double
    // the quantity from 3 to 6. They carry another part and quantity 0, so only their number could
    // disturb the result, and column 6 has to read 1 on both rows, not 2.
    const QString px = maMoi();
    QVERIFY(chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT (PHIEUNXID, SOPHIEUID) VALUES (?, 'PN.DT')"), {px}));
    for (int i = 0; i < 2; ++i)
        QVERIFY(chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT_CHI_TIET (PHIEUNXID, PHIEUSUACHUAID, KHOID, VTPTID, SO_LUONG, "
                                    "IS_PHIEU_NHAP, IS_SU_DUNG) VALUES (?, ?, ?, 'LOC-02', 0, true, true)"),
                     {px, sc, KHO}));
    // Opening the slip again reloads its lines, so the receipt rows just inserted are taken into
    // account.
    d.on_tableViewDsPhieu_doubleClicked(d.modelPhieu()->index(r, 1));
    QCOMPARE(cot(d.modelVtpt(), 3), QStringList({QStringLiteral("3"), QStringLiteral("3")}));
    QCOMPARE(cot(d.modelVtpt(), 6), QStringList({QStringLiteral("1"), QStringLiteral("1")}));
    QVERIFY(chay(QStringLiteral("DELETE FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"), {px}));

    // The search below leaves only PB.000702 in view, while the lines shown still belong to
    // SC.000701. The signal has to carry the opened slip, not the one now listed above.
    QSignalSpy gui(&d, &DV_ChonPhieuDeNghiTT::senData);
    // A search afterwards does not change which slip the picks describe.
    QVERIFY(datText(&d, QStringLiteral("lineEdit"), QStringLiteral("PB.000702")));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));
    d.on_tableViewDsVtptTrongPhieu_doubleClicked(d.modelVtpt()->index(1, 0));
    QCOMPARE(gui.count(), 1);
    // The eight arguments come in the order in which DV_DeNghiTT::nhanDuLieu takes them: part,
    // slip number, quantity, stock, part name, unit, repair slip flag and slip id. A change to one
    // order has to be made in the other.
    const QList<QVariant> a = gui.takeFirst();
    QCOMPARE(a.at(0).toString(), QStringLiteral("LOC-01"));
    QCOMPARE(a.at(1).toString(), QStringLiteral("SC.000701"));
    QCOMPARE(a.at(2).toDouble(), 3.0);
    // Stock of the current warehouse only: 4, not the 9 held in KHO-KHAC and not their sum of 13.
    QCOMPARE(a.at(3).toDouble(), 4.0);
    QCOMPARE(a.at(4).toString(), QStringLiteral("Lọc dầu động cơ"));
    QCOMPARE(a.at(5).toString(), QStringLiteral("Cái"));
    QCOMPARE(a.at(6).toBool(), true);
    QCOMPARE(a.at(7).toString(), sc);
}

void tst_denghitt::themDong()
{
    // An empty id opens a new request. The braces are needed, since with round brackets the line
    // would declare a function that returns a DV_DeNghiTT.
    DV_DeNghiTT d{QString()};
    QSqlTableModel *m = d.phieu()->modelChiTiet();
    QVERIFY(d.nhanDuLieu(QStringLiteral("LOC-01"), QStringLiteral("SC.000801"), 2.0, 4.0, QStringLiteral("Lọc dầu"),
                         QStringLiteral("Cái"), true, QStringLiteral("sc-id")));
    // The same part from the same slip is refused with false and adds no row. The next call has
    // the same part from another slip and is accepted, which gives the two rows counted below.
    QVERIFY(!d.nhanDuLieu(QStringLiteral("LOC-01"), QStringLiteral("SC.000801"), 2.0, 4.0, QStringLiteral("Lọc dầu"),
                          QStringLiteral("Cái"), true, QStringLiteral("sc-id")));
    QVERIFY(d.nhanDuLieu(QStringLiteral("LOC-01"), QStringLiteral("PB.000801"), 1.0, 4.0, QStringLiteral("Lọc dầu"),
                         QStringLiteral("Cái"), false, QStringLiteral("pb-id")));
    QCOMPARE(m->rowCount(), 2);
    // The repair slip flag decides which of the two columns receives the slip id; the other one
    // stays empty. The first line came with true, the second with false.
    QCOMPARE(m->index(0, D::cPhieuSC).data().toString(), QStringLiteral("sc-id"));
    QVERIFY(m->index(0, D::cPhieuBan).data().toString().isEmpty());
    QCOMPARE(m->index(1, D::cPhieuBan).data().toString(), QStringLiteral("pb-id"));
    QVERIFY(m->index(1, D::cPhieuSC).data().toString().isEmpty());
    // A line carries the id of its request as soon as it is added, before anything is saved.
    QCOMPARE(m->index(0, D::cDeNghi).data().toString(), d.phieu()->PHKDNTTID.get().toString());
    QCOMPARE(m->index(0, D::cTon).data().toDouble(), 4.0);
    QCOMPARE(m->index(0, D::cCo1).data().toBool(), false);
    QCOMPARE(m->index(0, D::cCo2).data().toBool(), true);
}

void tst_denghitt::luu()
{
    const qlonglong truoc = giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG")).toLongLong();
    DV_DeNghiTT d{QString()};
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Thêm mới"));
    {
        // The block ends this responder before the next one is created for the successful save.
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Không có vật tư phụ"));
        QCOMPARE(r.last().text, QStringLiteral("Bạn hãy kiểm tra lại danh sách vật tư phụ tùng đề nghị"));
    }
    // A refused save must not leave an empty header behind.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG")).toLongLong(), truoc);
    QVERIFY(d.nhanDuLieu(QStringLiteral("LOC-01"), QStringLiteral("SC.000901"), 2.0, 4.0, QStringLiteral("Lọc dầu"),
                         QStringLiteral("Cái"), true, QStringLiteral("sc-9")));
    QVERIFY(d.nhanDuLieu(QStringLiteral("LOC-02"), QStringLiteral("SC.000901"), 1.0, 1.0, QStringLiteral("Lọc gió"),
                         QStringLiteral("Cái"), true, QStringLiteral("sc-9")));
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.choXuLyXong());
    // A successful save shows no message, so any box the responder met would be an error report.
    QCOMPARE(r.seen.size(), 0);
    const QString id = d.phieu()->PHKDNTTID.get().toString();
    // Five checks in one string: the number starts with MSC., the creator is thukho, the request
    // is not finished, nobody has changed it yet, and it is dated today. COALESCE is needed
    // because CONCAT gives NULL as soon as one argument is NULL, and TAI_USERNAME still is.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(SOPHIEUID LIKE 'MSC.%', '|', USERNAME, '|', IS_HOAN_TAT, '|', "
                                   "COALESCE(TAI_USERNAME, '-'), '|', DATE(NGAY_LAP) = CURDATE()) "
                                   "FROM PHK_DN_THONG_THUONG WHERE PHKDNTTID = ?"),
                    {id})
                 .toString(),
             QStringLiteral("1|thukho|0|-|1"));
    // DISTINCT makes this a check of the line keys as well: two lines stored with the same key, or
    // with none, would count as fewer than 2.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(DISTINCT PHKDNTTCTID) FROM PHK_DN_THONG_THUONG_CHI_TIET "
                                   "WHERE PHKDNTTID = ?"),
                    {id})
                 .toInt(),
             2);
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEdit"))->text(), d.phieu()->SOPHIEUID.get().toString());
    // The changed label shows that the dialog has gone from inserting to updating, so the next
    // press would change this request and not add another.
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Cập nhật"));

    // A later save by another user, from the register's reopening.
    QVERIFY(dangNhap(QStringLiteral("thukho2"), QStringLiteral("Trần Thủ Kho")));
    DV_DeNghiTT lai(id);
    QCOMPARE(lai.phieu()->modelChiTiet()->rowCount(), 2);
    lai.phieu()->modelChiTiet()->setData(lai.phieu()->modelChiTiet()->index(0, D::cQuyCach), QStringLiteral("Chính hãng"));
    QVERIFY(bam(&lai, QStringLiteral("pushButtonUpdate")));
    // An update records who changed the request and when in columns of their own. USERNAME has to
    // remain the creator, thukho, although thukho2 is logged in.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(TAI_USERNAME, '|', NGAY_SUA = CURDATE(), '|', USERNAME) "
                                   "FROM PHK_DN_THONG_THUONG WHERE PHKDNTTID = ?"),
                    {id})
                 .toString(),
             QStringLiteral("thukho2|1|thukho"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE QUY_CACH = 'Chính hãng'"))
                 .toInt(),
             1);
    // The login outlasts this test, so the first user is put back for those that follow.
    QVERIFY(dangNhap(QStringLiteral("thukho"), QStringLiteral("Lê Thủ Kho")));
}

void tst_denghitt::loiDongKhongLuuGi()
{
    // Earlier tests have left requests behind, so the check is for an unchanged count, not for
    // zero.
    const qlonglong truoc = giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG")).toLongLong();
    DV_DeNghiTT d{QString()};
    QSqlTableModel *m = d.phieu()->modelChiTiet();
    QVERIFY(d.nhanDuLieu(QStringLiteral("LOC-01"), QStringLiteral("SC.001001"), 1.0, 4.0, QStringLiteral("Lọc dầu"),
                         QStringLiteral("Cái"), true, QStringLiteral("sc-10")));
    QVERIFY(d.nhanDuLieu(QStringLiteral("LOC-02"), QStringLiteral("SC.001001"), 1.0, 1.0, QStringLiteral("Lọc gió"),
                         QStringLiteral("Cái"), true, QStringLiteral("sc-10")));
    // An edit that makes the second line the same part of the same slip: the line write fails.
    m->setData(m->index(1, D::cVtpt), QStringLiteral("LOC-01"));
    {
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Lỗi thêm mới"));
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Xảy ra lỗi trong quá trình thêm mới chi tiết đề nghị ")),
                 qPrintable(r.last().text));
    }
    // The first line was valid and only the second failed, yet neither the header nor any line may
    // remain: the request is stored whole or not at all.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG")).toLongLong(), truoc);
    QVERIFY(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE PHKDNTTID = ?"),
                   {d.phieu()->PHKDNTTID.get()})
                .toInt()
            == 0);
    // After the failure the dialog is still in its insert state, with no number shown and the
    // button reading "Thêm mới". Had it switched to updating, the retry would look for a header
    // that was never stored.
    QVERIFY(tim<QLineEdit>(&d, QStringLiteral("lineEdit"))->text().isEmpty());
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Thêm mới"));
    // Mended, the retry stores both pending lines under a new number.
    QCOMPARE(m->rowCount(), 2);
    // Part and slip are a unique pair again, which removes the cause of the failure. The pending
    // lines were kept in the model, so nothing has to be entered a second time.
    m->setData(m->index(1, D::cVtpt), QStringLiteral("LOC-02"));
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.choXuLyXong());
    QCOMPARE(r.seen.size(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE PHKDNTTID = ?"),
                    {d.phieu()->PHKDNTTID.get()})
                 .toInt(),
             2);
}

void tst_denghitt::napLoi()
{
    const qlonglong truoc = giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG")).toLongLong();
    // An id with no stored request. The dialog counts as opened for an existing request, hence the
    // label "Cập nhật", but with nothing loaded it must not offer to save.
    DV_DeNghiTT d(QStringLiteral("khong-co"));
    QPushButton *luu = tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"));
    QVERIFY(!luu->isEnabled());
    QCOMPARE(luu->text(), QStringLiteral("Cập nhật"));
    // Called directly to get past the disabled button: the slot itself has to refuse, without
    // inserting a request under the unknown id.
    d.on_pushButtonUpdate_clicked();
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG")).toLongLong(), truoc);
}

void tst_denghitt::hoSo()
{
    // MSC.900007 has the highest number of the three but an earlier date than MSC.900006. A list
    // ordered by date would put 900006 first and fail the comparison below, so the order has to
    // come from the number.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHK_DN_THONG_THUONG (PHKDNTTID, SOPHIEUID, NGAY_LAP) VALUES "
                                "('HS-5', 'MSC.900005', '2024-05-14 00:00:00'), "
                                "('HS-6', 'MSC.900006', '2024-06-03 00:00:00'), "
                                "('HS-7', 'MSC.900007', '2024-05-30 00:00:00')")));
    DV_HoSoDeNghiTT w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Phiếu đề nghị thông thường"));
    const QStringList tatCa = cot(w.modelHoSo(), 1);
    // The list also holds requests saved by earlier tests under generated numbers, so the expected
    // order is made by sorting a copy and not written out.
    QStringList giam = tatCa;
    std::sort(giam.begin(), giam.end(), std::greater<QString>());
    QCOMPARE(tatCa, giam);
    QVERIFY(tatCa.contains(QStringLiteral("MSC.900006")));
    QCOMPARE(w.modelHoSo()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Số phiếu"));
    QCOMPARE(w.modelHoSo()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Ngày lập"));

    // The search matches the date in its year-month-day form, so "2024-05" finds the two requests
    // of May and leaves out the one of June. The form "05/2024" tried next finds nothing.
    QVERIFY(datText(&w, QStringLiteral("lineEdit"), QStringLiteral("2024-05")));
    QVERIFY(bam(&w, QStringLiteral("pushButton")));
    QCOMPARE(cot(w.modelHoSo(), 1), QStringList({QStringLiteral("MSC.900007"), QStringLiteral("MSC.900005")}));
    QVERIFY(datText(&w, QStringLiteral("lineEdit"), QStringLiteral("05/2024")));
    // The return key has to run the same search as the button, here with an empty result.
    w.on_lineEdit_returnPressed();
    QCOMPARE(w.modelHoSo()->rowCount(), 0);
    // The second button clears the search text and brings back the complete list in its former
    // order.
    QVERIFY(bam(&w, QStringLiteral("pushButton_2")));
    QCOMPARE(cot(w.modelHoSo(), 1), tatCa);
    QVERIFY(tim<QLineEdit>(&w, QStringLiteral("lineEdit"))->text().isEmpty());
}

void tst_denghitt::nhapKho()
{
    const QString sc1 = taoPhieuSC(QStringLiteral("SC.001101"), QStringLiteral("51D-110.01"), false, {});
    const QString sc2 = taoPhieuSC(QStringLiteral("SC.001102"), QStringLiteral("51D-110.02"), false, {});
    // Over both slips the request asks for 2 + 1 = 3 of LOC-01 and 3 of LOC-02. With LOC-01 on
    // each slip, the first receipt can cover only part of the request.
    const QString dn = taoDeNghi(QStringLiteral("MSC.001101"),
                                 {{sc1, QStringLiteral("SC.001101"), QStringLiteral("LOC-01"), 2},
                                  {sc1, QStringLiteral("SC.001101"), QStringLiteral("LOC-02"), 3},
                                  {sc2, QStringLiteral("SC.001102"), QStringLiteral("LOC-01"), 1}});
    // Stock is compared with these starting figures, so the checks do not depend on what earlier
    // tests left in the warehouse.
    const double ton1 = ton(QStringLiteral("LOC-01"));
    const double ton2 = ton(QStringLiteral("LOC-02"));

    DV_PhieuNhapThongThuong d(QString(), nullptr);
    QCOMPARE(d.windowTitle(), QStringLiteral("Phiếu nhập"));
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Lưu"));
    {
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Không có vật tư phụ tùng để nhập"));
    }
    d.nhanDulieuPhieuDeNghi(dn, QStringLiteral("MSC.001101"));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTimSoPhieuDNNhap"))->text(), QStringLiteral("MSC.001101"));
    QStringList so = cot(d.modelChungTu(), 1);
    so.sort();
    QCOMPARE(so, QStringList({QStringLiteral("SC.001101"), QStringLiteral("SC.001102")}));
    // The plates are joined into one text because the order of the two slips is not fixed.
    QCOMPARE(cot(d.modelChungTu(), 2).join(QLatin1Char(',')).contains(QLatin1String("51D-110.01")), true);

    int soDong = 0;
    nhanTuChungTu(d, QStringLiteral("SC.001101"), {0, 1}, &soDong);
    // The popup offers the two lines of the clicked slip, not the third line of the request, which
    // belongs to SC.001102.
    QCOMPARE(soDong, 2);
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    QCOMPARE(m->rowCount(), 2);
    // The receipt line has to carry the key of the very request line it came from. Part and
    // request id would not be enough, as LOC-01 stands on this request twice.
    const QVariant khoa0 = giaTri(QStringLiteral("SELECT PHKDNTTCTID FROM PHK_DN_THONG_THUONG_CHI_TIET "
                                                 "WHERE PHKDNTTID = ? AND VTPTID = 'LOC-01' AND SOPHIEUID = 'SC.001101'"),
                                  {dn});
    QCOMPARE(m->index(0, N::cVtpt).data().toString(), QStringLiteral("LOC-01"));
    QCOMPARE(m->index(0, N::cDnttCt).data().toString(), khoa0.toString());
    QCOMPARE(m->index(0, N::cDntt).data().toString(), dn);
    QCOMPARE(m->index(0, N::cSuDung).data().toBool(), true);
    QCOMPARE(m->index(0, N::cSlDeNghi).data().toDouble(), 2.0);
    // The quantity to receive starts at the quantity requested, here 3 of LOC-02, without being
    // typed in.
    QCOMPARE(m->index(1, N::cSoLuong).data().toDouble(), 3.0);
    QCOMPARE(m->index(0, N::cDonGia).data().toDouble(), 250000.0);
    // The same lines checked again are not added twice.
    nhanTuChungTu(d, QStringLiteral("SC.001101"), {0, 1});
    QCOMPARE(m->rowCount(), 2);

    // A price corrected on the receipt only.
    auto *v = tim<QTableView>(&d, QStringLiteral("tableView"));
    {
        DialogResponder r;
        // The prompt names the part, which confirms that the click reached row 0. The price has
        // three decimals, so any rounding on the way would show up in the checks that follow.
        r.then([](QWidget *w) {
            auto *hop = qobject_cast<QInputDialog *>(w);
            QVERIFY(hop);
            QCOMPARE(hop->labelText(), QStringLiteral("Giá điều chỉnh cho mã phụ tùng LOC-01: "));
            QVERIFY(goVaoHoi(hop, QStringLiteral("262500.125")));
        });
        d.on_tableView_clicked(v->model()->index(0, N::cDonGia));
        QVERIFY(r.waitFor(1));
    }
    QCOMPARE(m->index(0, N::cDonGia).data().toDouble(), 262500.125);
    // 2 × 262500.125 = 525000.25, so the amount follows the corrected price at once and leaves out
    // the 10 % VAT set at login.
    QCOMPARE(m->index(0, N::cThanhTien).data().toDouble(), 525000.25);
    QCOMPARE(giaTri(QStringLiteral("SELECT DON_GIA_DL FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'LOC-01'")).toDouble(),
             250000.0);

    {
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.choXuLyXong());
        QCOMPARE(r.seen.size(), 0);
    }
    QVERIFY(d.laDaLuu());
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Cập nhật"));
    const QString so1 = tim<QLineEdit>(&d, QStringLiteral("lineEditMaPhieu"))->text();
    QVERIFY2(so1.startsWith(QLatin1String("PN.")), qPrintable(so1));
    QCOMPARE(ton(QStringLiteral("LOC-01")), ton1 + 2);
    QCOMPARE(ton(QStringLiteral("LOC-02")), ton2 + 3);
    // The line of SC.001102 has not been received, so the request must stay open.
    QCOMPARE(giaTri(QStringLiteral("SELECT IS_HOAN_TAT FROM PHK_DN_THONG_THUONG WHERE PHKDNTTID = ?"), {dn}).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHKDNTTID = ? AND IS_PHIEU_NHAP"),
                    {dn})
                 .toInt(),
             2);

    // A new receipt: the received slip is gone, the other order still asks for LOC-01.
    QVERIFY(bam(&d, QStringLiteral("pushButtonAddNew")));
    QVERIFY(!d.laDaLuu());
    QCOMPARE(d.phieu()->modelChiTiet()->rowCount(), 0);
    QVERIFY(tim<QLineEdit>(&d, QStringLiteral("lineEditMaPhieu"))->text().isEmpty());
    // The request is loaded again for the new receipt, and the slip received in full is no longer
    // offered.
    d.nhanDulieuPhieuDeNghi(dn, QStringLiteral("MSC.001101"));
    QCOMPARE(cot(d.modelChungTu(), 1), QStringList({QStringLiteral("SC.001102")}));
    soDong = 0;
    nhanTuChungTu(d, QStringLiteral("SC.001102"), {0}, &soDong);
    QCOMPARE(soDong, 1);
    QCOMPARE(cot(d.modelDongDeNghi(), 0), QStringList({QStringLiteral("LOC-01")}));
    QCOMPARE(d.phieu()->modelChiTiet()->rowCount(), 1);
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(tim<QLineEdit>(&d, QStringLiteral("lineEditMaPhieu"))->text() != so1);
    // The first receipt added 2 of LOC-01 and this one adds 1, so stock is 3 above the start.
    QCOMPARE(ton(QStringLiteral("LOC-01")), ton1 + 3);
    d.nhanDulieuPhieuDeNghi(dn, QStringLiteral("MSC.001101"));
    // All three lines are now received, so the request has no slip left to offer.
    QCOMPARE(d.modelChungTu()->rowCount(), 0);
}

// User 1 loads a request's line into a receipt ("Tạo phiếu theo ĐN thông thường", Ctrl+F, the
// request, its line); user 2 changes the line's part in "Đề nghị thông thường". User 1's save is
// refused naming the line, stores nothing and moves no stock; the request still offers its line.
void tst_denghitt::nhapSauDoiVtpt()
{
    // Both parts are used by this test alone and start with a stock of 3, which allows exact
    // figures at the end. One code is the beginning of the other, which matters for the message
    // check.
    for (const char *ma : {"H7-T9", "H7-T9Y"}) {
        QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_DL) VALUES "
                                    "(?, 'Bóng đèn pha', 'Cái', 90000)"),
                     {QLatin1String(ma)}));
        QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, ?, 3)"), {QLatin1String(ma), KHO}));
    }
    const QString sc = taoPhieuSC(QStringLiteral("SC.001301"), QStringLiteral("51D-130.01"), false, {});
    const QString so = QStringLiteral("MSC.001301");
    const QString dn = taoDeNghi(so, {{sc, QStringLiteral("SC.001301"), QStringLiteral("H7-T9"), 4}});

    DV_PhieuNhapThongThuong d(QString(), nullptr);
    d.show();
    d.activateWindow();
    // Focus and keyboard shortcuts need an active window, so the test waits for one before sending
    // Ctrl+F.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto *o = tim<QLineEdit>(&d, QStringLiteral("lineEditTimSoPhieuDNNhap"));
    o->setFocus();
    {
        DialogResponder r;
        r.then([&](QWidget *w) {
            auto *f = qobject_cast<BaseFind *>(w);
            // A different dialog or a missing request gives -1. The window is then closed so that
            // the test does not hang on it, and the comparison of the number field after the block
            // reports the failure.
            const int row = f ? Common::findIndex(f->queryModel(), so, QStringLiteral("SOPHIEUID")) : -1;
            if (row < 0) {
                w->close();
                return;
            }
            auto *v = tim<QTableView>(f, QStringLiteral("tableViewDs"));
            nhapDupO(v, oTrenView(v, f->queryModel()->index(row, 1)));
        });
        QTest::keyClick(o, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(r.waitFor(1));
    }
    QCOMPARE(o->text(), so);
    nhanTuChungTu(d, QStringLiteral("SC.001301"), {0});
    PHKNhapXuatModel *m = d.phieu()->modelChiTiet();
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(m->index(0, N::cVtpt).data().toString(), QStringLiteral("H7-T9"));
    QCOMPARE(m->index(0, N::cSoLuong).data().toDouble(), 4.0);

    {
        // User 2.
        DV_DeNghiTT b(dn);
        b.show();
        auto *v = tim<QTableView>(&b, QStringLiteral("tableView"));
        QVERIFY(goVaoO(v, oTrenView(v, b.phieu()->modelChiTiet()->index(0, D::cVtpt)), QStringLiteral("H7-T9Y")));
        DialogResponder r;
        QVERIFY(bam(&b, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.choXuLyXong());
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT VTPTID FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE PHKDNTTID = ?"), {dn}).toString(),
             QStringLiteral("H7-T9Y"));

    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    const QString chu = r.last().text;
    // The blank and bracket after the code matter: "dòng H7-T9 (" cannot match a message that
    // names H7-T9Y, which a search for the bare code would accept. The request number has to be in
    // the text as well.
    QVERIFY2(chu.contains(QStringLiteral("dòng H7-T9 (")) && chu.contains(so), qPrintable(chu));
    // The refusal has to be complete: the receipt stays unsaved, neither the old nor the new part
    // gains stock, and no receipt line refers to the request.
    QVERIFY(!d.laDaLuu());
    QCOMPARE(ton(QStringLiteral("H7-T9")), 3.0);
    QCOMPARE(ton(QStringLiteral("H7-T9Y")), 3.0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHKDNTTID = ?"), {dn}).toInt(), 0);
    // The request still offers its line, now for the new part.
    d.nhanDulieuPhieuDeNghi(dn, so);
    QCOMPARE(cot(d.modelChungTu(), 1), QStringList{QStringLiteral("SC.001301")});
}

void tst_denghitt::inPhieu()
{
    DV_DeNghiTT d{QString()};
    // Asks for 4 with only 1 in stock. The line is accepted, so stock is shown for information and
    // does not limit a request.
    QVERIFY(d.nhanDuLieu(QStringLiteral("LOC-02"), QStringLiteral("SC.001201"), 4.0, 1.0, QStringLiteral("Lọc gió"),
                         QStringLiteral("Cái"), true, QStringLiteral("sc-12")));
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    const QString so = d.phieu()->SOPHIEUID.get().toString();
    QTemporaryDir thuMuc;
    // From here on the report goes to this directory, where it can be read back. The directory is
    // deleted together with thuMuc at the end of the test, so the output has to be read before
    // then.
    LimeReport::ReportEngine::datThuMucThu(thuMuc.path());
    QVERIFY(bam(&d, QStringLiteral("pushButtonIn")));
    // The redirection belongs to the engine and not to this dialog, so it is taken back before the
    // output is checked: a failing check leaves the function at once.
    LimeReport::ReportEngine::datThuMucThu(QString());
    const BanIn in = docBanIn(thuMuc.path(), QStringLiteral("001_dv_de_nghi_thong_thuong"));
    QVERIFY(in.co);
    QCOMPARE(in.loi, QString());
    QVERIFY(in.mau.endsWith(QLatin1String("/reports/dv_de_nghi_thong_thuong.lrxml")));
    // The request id is the only variable handed to the report, so the test saves the request
    // before it prints.
    QCOMPARE(in.bien.size(), 1);
    QCOMPARE(in.bien.at(0).first, QStringLiteral("maphieuuuid"));
    QCOMPARE(in.bien.at(0).second, d.phieu()->PHKDNTTID.get().toString());
    const QString vanBan = in.vanBan;
    for (const QString &c : {QStringLiteral("PHIẾU ĐỀ NGHỊ MUA PHỤ TÙNG"), so, QStringLiteral("SC.001201"),
                             QStringLiteral("LOC-02"), QStringLiteral("Lọc gió")})
        QVERIFY2(vanBan.contains(c), qPrintable(c));
}

QELVO_TEST_MAIN(tst_denghitt)
void tst_denghitt::popupBamChuot()
{
    // A click on a row's label or on its check square checks it once; a second click clears it.
    QSqlQueryModel m;
    m.setQuery(QStringLiteral("SELECT 'VT1', 'Lọc dầu' UNION ALL SELECT 'VT2', 'Lọc gió'"));
    ListCheckBox p;
    p.setLeftColumn(0);
    p.setRightColumn(1);
    p.setModel(&m);
    p.show();
    // The item rectangles below are only meaningful once the list has been shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto *lw = p.findChild<QListWidget *>();
    QStyleOptionViewItem o;
    o.initFrom(lw);
    o.rect = lw->visualItemRect(lw->item(0));
    // The style returns a usable rectangle for the check square only when the option says the item
    // has one. Asking the style keeps the click on the square whatever the style's spacing.
    o.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint o0 = lw->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, lw).center();
    const QPoint nhan = lw->visualItemRect(lw->item(1)).center();
    QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, o0);
    // One click must toggle once. If both the list and the popup reacted to it, the second toggle
    // would undo the first and the item would end up unchecked.
    QCOMPARE(lw->item(0)->checkState(), Qt::Checked);
    // The label is a child widget lying over the viewport. QTest delivers a click straight to the
    // widget it is given, so the child has to be found and the point mapped into its own
    // coordinates to act like a real click.
    QWidget *w = lw->viewport()->childAt(nhan);
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(lw->viewport(), nhan));
    QCOMPARE(lw->item(1)->checkState(), Qt::Checked);
    QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, o0);
    QCOMPARE(lw->item(0)->checkState(), Qt::Unchecked);
}

#include "tst_denghitt.moc"
