/*
 * Drives the quotation window and the list of open quotations through their widgets, against a
 * live database, then reads the tables back to see what was stored. The first slot logs in and
 * seeds one part, one labour item, one job type and two customers, which later slots rely on. Qt
 * Test runs slots in the order they are declared, and that order matters: the first slot that
 * saves expects number BG.000001, and the last one empties the quotation tables. Helpers click,
 * pick and save, while a DialogResponder catches the boxes that open.
 */
#include "testsupport.h"

#include "basefind.h"
#include "common.h"
#include "constants.h"
#include "dv_baogia.h"
#include "dv_hosobaogia.h"
#include "phieubaogia.h"
#include "qadvancedtableview.h"
#include "reportengine.h"
#include "tabcldmodelbg.h"
#include "tabvtptgcmodel.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <memory>
#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QComboBox>
#include <QPushButton>
#include <QSqlError>
#include <QUuid>

using namespace TestSupport;

namespace {

// A narrow UTF-8 literal, so each use goes through QString::fromUtf8. It is set as the default
// note at start-up and then expected in new quotations and in the stored LUU_Y.
const char *const ghiChu = "Báo giá có hiệu lực 7 ngày.";

qlonglong dem(const QString &bang, const QString &id)
{
    // A table name cannot be a bound value, so it is put in with arg(), while the key is bound.
    // Callers pass fixed table names only.
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PHIEUBAOGIAID = ?").arg(bang), {id}).toLongLong();
}

QString chu(QWidget *root, const char *ten)
{
    return tim<QLineEdit>(root, QLatin1String(ten))->text();
}

// The caption of the save button tells the state of the window: "Thêm mới" until a save has
// succeeded, "Cập nhật" afterwards and for a quotation opened by key.
QString nutLuu(QWidget *root)
{
    return tim<QPushButton>(root, QStringLiteral("pushButtonUpdate"))->text();
}

// Makes a cell of a grid current, as a click would.
void chonO(QWidget *root, const char *bang, int row, int column)
{
    // Row and column count in the view's own model. They are not checked here, so the row must
    // exist before the call; an invalid index would leave the grid without a current cell.
    auto *v = tim<QTableView>(root, QLatin1String(bang));
    v->setCurrentIndex(v->model()->index(row, column));
}

// One part line and one labour line, picked as the finders would send them.
void themHaiDong(DV_BaoGia &d)
{
    // A part pick makes its own line, but a labour pick needs a row added first and its cell in
    // column 3 made current. A failed QVERIFY or QCOMPARE returns from this helper only, so the
    // calling slot carries on although the test already counts as failed.
    d.nhanDuLieuVtptID(QStringLiteral("PT-MA-PHANH"));
    QVERIFY(bam(&d, QStringLiteral("toolButtonThemCongLd")));
    chonO(&d, "tableViewCld", 0, 3);
    d.nhanDuLieuCongLaoDong(QStringLiteral("CLD.T01"));
    QCOMPARE(d.phieuBaoGia()->modelCld->index(0, 4).data().toString(), QStringLiteral("Thay má phanh trước"));
}

// Saves and returns what the information or warning boxes said.
QStringList luu(DV_BaoGia &d)
{
    // The responder has to exist before the click, or a box opened by the save would find nobody
    // to answer it.
    DialogResponder r;
    bam(&d, QStringLiteral("pushButtonUpdate"));
    // The save may end after the click has returned, so wait before reading the boxes. If none
    // came, the list is empty, and the callers' checks on its content fail.
    choXuLyXongHoacHong(&r);
    QStringList out;
    // Title and text are joined into one string, for example "Thông tin: Đã thêm phiếu BG.000001",
    // so callers check both at once.
    for (const DialogResponder::Seen &s : r.seen)
        out << s.title + QStringLiteral(": ") + s.text;
    return out;
}

} // namespace

// Every slot builds its own windows. What they share is the database and the settings in
// Common::thamSo, so rows saved by one slot are still there for the next.
class tst_dvbaogia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void phieuMoi();
    void luuVaCapNhat();
    void luuLoiRoiLuuLai();
    void thuTuCongLd();
    void chonDongVaPhim();
    void taiLoiKhongLuu();
    void xemChuaLuu();
    void hoSo();
};

void tst_dvbaogia::initTestCase()
{
    // Both the user name and the full name given here are expected later, in the adviser box and
    // in the stored USERNAME and TEN_CVDV.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("cvdv"), {QUYEN_001}, QStringLiteral("Trần Cố Vấn")));
    // An UPDATE that matches no row also succeeds, so this line alone does not prove that the
    // number was stored; phieuMoi does, by reading it from the adviser's phone box.
    QVERIFY(chay(QStringLiteral("UPDATE TAI_KHOAN SET TEL = '0909 111 222' WHERE USERNAME = 'cvdv'")));
    Common::thamSo.ghiChuPhieuBG.set(QString::fromUtf8(ghiChu));
    // Ten percent tax is behind the amounts below: one part at 100000 comes to 110000, and
    // dividing by 1.1 gives the net amount back.
    Common::thamSo.vat.set(10.0);
    // The first customer has every contact field filled, so each can be followed into the
    // quotation; the second has mostly NULLs. The address is later expected as "12 Giải Phóng, Hà
    // Nội", although DIA_CHI holds only the street, so the province row T000001 must exist.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO KHACH_HANG (KHID, TEN, DIA_CHI, PROVINCEID, DIEN_THOAI, DIEN_THOAI_NLH, TEN_NGUOI_LIEN_HE, FAX, MST, "
        "MAIL) VALUES ('KH000101', 'Công ty Vận tải Hòa Bình', '12 Giải Phóng', 'T000001', '024 3664 1234', "
        "'0912 000 111', 'Phạm Văn Bình', '024 3664 1235', '0101234567', 'vanphong@vantaihoabinh.vn'),"
        "('KH000102', 'Hợp tác xã Xe tải Sông Đà', '3 Hòa Bình', 'T000001', '0218 385 000', NULL, NULL, NULL, NULL, "
        "NULL)")));
    // The two prices differ on purpose: 100000 is what the customer pays before tax, and 80000 is
    // expected as the cost.
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DVTID, DON_GIA_BAN, DON_GIA_DL) "
                                "VALUES ('PT-MA-PHANH', 'Má phanh trước', 'Bộ', 'BO', 100000, 80000)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO DANH_MUC_CONG_LD (CONGLAODONGID, DVTID, TEN_DVT, SO_LUONG_MAC_DINH, "
                                "TEN_CONG_LD) VALUES ('CLD.T01', 'LAN', 'Lần', 1, 'Thay má phanh trước')")));
    // The only job type seeded here. A new quotation is expected to show it without a choice being
    // made, and to store its code SCTT.
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_CONG_VIEC (LOAICONGVIECID, TEN_LOAI, TEN_DVT) VALUES "
                                "('SCTT', 'Sửa chữa thông thường', 'Lần')")));
}

void tst_dvbaogia::phieuMoi()
{
    DV_BaoGia d(QString(), nullptr);
    QCOMPARE(d.windowTitle(), QStringLiteral("Phiếu báo giá"));
    QCOMPARE(nutLuu(&d), QStringLiteral("Thêm mới"));
    QVERIFY(!d.daLuu());
    auto *tab = tim<QTabWidget>(&d, QStringLiteral("tabWidget"));
    QCOMPARE(tab->count(), 2);
    QCOMPARE(tab->tabText(0), QStringLiteral("Vật tư - Phụ tùng - Gia công"));
    QCOMPARE(tab->tabText(1), QStringLiteral("Công lao động"));
    QCOMPARE(d.phieuBaoGia()->LUU_Y.get().toString(), QString::fromUtf8(ghiChu));
    QCOMPARE(chu(&d, "lineEditTenCoVan"), QStringLiteral("Trần Cố Vấn"));
    QCOMPARE(chu(&d, "lineEditDienThoaiCoVan"), QStringLiteral("0909 111 222"));
    // 36 characters is a UUID without braces: 32 hex digits and 4 hyphens. The key exists before
    // the first save, which lets other slots read it early and look up the stored rows with it.
    QCOMPARE(d.layIdPhieu().size(), 36);
    // The window is never shown here, so isVisible() would be false for every child. isHidden() is
    // true only for a widget that was hidden explicitly.
    QVERIFY(tim<QWidget>(&d, QStringLiteral("groupBox_2"))->isHidden());
    QCOMPARE(tim<QComboBox>(&d, QStringLiteral("comboBoxLoaiCv"))->currentText(), QStringLiteral("Sửa chữa thông thường"));
}

void tst_dvbaogia::luuVaCapNhat()
{
    DV_BaoGia d(QString(), nullptr);
    // Taken before anything is saved; the same key must still find the rows after the first save,
    // the updates and the reopening.
    const QString id = d.layIdPhieu();
    // Ctrl+F in the customer code: the finder closes after one pick.
    QPointer<QWidget> hopTim;
    // Held by pointer so that it can be destroyed before luu() creates its own responder. It is
    // armed before the key press because the finder may run its event loop inside keyClick.
    auto r = std::make_unique<DialogResponder>();
    r->then([&](QWidget *w) {
        hopTim = w;
        auto *f = qobject_cast<BaseFind *>(w);
        QVERIFY(f);
        // The row is looked up by customer key, so the test does not depend on the order in which
        // the finder lists customers.
        const int row = Common::findIndex(f->queryModel(), QStringLiteral("KH000101"), QStringLiteral("KHID"));
        QVERIFY(row >= 0);
        f->on_tableViewDs_doubleClicked(tim<QTableView>(f, QStringLiteral("tableViewDs"))->model()->index(row, 1));
    });
    auto *ma = tim<QLineEdit>(&d, QStringLiteral("lineEditMaKh"));
    d.show();
    // setFocus() takes effect only in an active window, so the activation is awaited first.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    ma->setFocus();
    QTest::keyClick(ma, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(r->waitFor(1));
    r.reset();
    // A QPointer becomes null when its widget is deleted, so this shows that the finder is gone
    // and not merely hidden. It was set at all because waitFor(1) passed above.
    QVERIFY(hopTim.isNull());
    QCOMPARE(chu(&d, "lineEditMaKh"), QStringLiteral("KH000101"));
    QCOMPARE(chu(&d, "lineEditTenKh"), QStringLiteral("Công ty Vận tải Hòa Bình"));
    QCOMPARE(chu(&d, "lineEditDiaChiKh"), QStringLiteral("12 Giải Phóng, Hà Nội"));

    // The customer is chosen first and the lines added after, all in the one unsaved window; the
    // next save has to write header and lines together.
    themHaiDong(d);
    // No earlier slot saves a quotation, which is why the exact first number can be expected here.
    QCOMPARE(luu(d), QStringList{QStringLiteral("Thông tin: Đã thêm phiếu BG.000001")});
    QCOMPARE(nutLuu(&d), QStringLiteral("Cập nhật"));
    QCOMPARE(chu(&d, "lineEditSoPhieu"), QStringLiteral("BG.000001"));
    // CONCAT_WS leaves out NULL arguments along with their separator. BIEN_SO is empty on this
    // quotation, so it is wrapped in IFNULL; otherwise the fields after it would shift and the
    // NULL would go unseen.
    const QString dau = QStringLiteral("SELECT CONCAT_WS('|', SOPHIEUID, USERNAME, IFNULL(BIEN_SO, 'null'), KHID, "
                                       "TEN_KH, DIA_CHI_KH, DIEN_THOAI_KH, DIEN_THOAI_NLH, TEN_CVDV, DIEN_THOAI_CVDV, "
                                       "LOAICONGVIECID, LUU_Y, HOAN_TAT) FROM PHIEU_BAO_GIA WHERE PHIEUBAOGIAID = ?");
    QCOMPARE(giaTri(dau, {id}).toString(),
             QStringLiteral("BG.000001|cvdv|null|KH000101|Công ty Vận tải Hòa Bình|12 Giải Phóng, Hà Nội|"
                            "024 3664 1234|0912 000 111|Trần Cố Vấn|0909 111 222|SCTT|") +
                 QString::fromUtf8(ghiChu) + QStringLiteral("|0"));
    QCOMPARE(dem(QStringLiteral("PHIEU_BAO_GIA_VTPT_GC"), id), 1LL);
    QCOMPARE(dem(QStringLiteral("PHIEU_BAO_GIA_CONG_LD"), id), 1LL);
    // The customer chosen by Ctrl+F brings its email.
    QCOMPARE(giaTri(QStringLiteral("SELECT EMAIL_KH FROM PHIEU_BAO_GIA WHERE PHIEUBAOGIAID = ?"), {id}).toString(),
             QStringLiteral("vanphong@vantaihoabinh.vn"));
    // The part costs its quantity times its dealer price, and the profit counts it.
    QCOMPARE(giaTri(QStringLiteral("SELECT GIA_VON FROM PHIEU_BAO_GIA_VTPT_GC WHERE PHIEUBAOGIAID = ?"), {id}).toDouble(),
             80000.0);
    // Selects the stored profit minus the expected one, so 0 means equal. Expected is the total
    // without tax, less the part's 80000, less the labour cost; FLOOR(x + 0.5) rounds to whole
    // units. For the part alone: 110000 / 1.1 = 100000, and 100000 - 80000 = 20000.
    QCOMPARE(giaTri(QStringLiteral(
                 "SELECT LOI_NHUAN - (FLOOR(TONG_TIEN / 1.1 + 0.5) - 80000 - "
                 "(SELECT IFNULL(SUM(FLOOR(GIA_VON + 0.5)), 0) FROM PHIEU_BAO_GIA_CONG_LD WHERE PHIEUBAOGIAID = ?)) "
                 "FROM PHIEU_BAO_GIA WHERE PHIEUBAOGIAID = ?"), {id, id}).toLongLong(),
             0LL);
    // Header total minus the sum of both line tables, to be 0 after each save. SUM over no rows is
    // NULL, which would turn the whole difference into NULL and read as 0 in toLongLong(); IFNULL
    // keeps the comparison real once the part line is deleted.
    const QString tong = QStringLiteral(
        "SELECT (SELECT TONG_TIEN FROM PHIEU_BAO_GIA WHERE PHIEUBAOGIAID = ?) - "
        "(SELECT IFNULL(SUM(THANH_TIEN), 0) FROM PHIEU_BAO_GIA_VTPT_GC WHERE PHIEUBAOGIAID = ?) - "
        "(SELECT IFNULL(SUM(THANH_TIEN), 0) FROM PHIEU_BAO_GIA_CONG_LD WHERE PHIEUBAOGIAID = ?)");
    QCOMPARE(giaTri(tong, {id, id, id}).toLongLong(), 0LL);
    // One part at 100000 plus 10 percent is 110000. It is a lower bound because the labour line
    // adds an amount that is not fixed here, and it rules out that the differences above were 0
    // only because all amounts were.
    QVERIFY(giaTri(QStringLiteral("SELECT TONG_TIEN FROM PHIEU_BAO_GIA WHERE PHIEUBAOGIAID = ?"), {id}).toLongLong() >=
            110000);

    // A second save updates the same row.
    tim<QTextEdit>(&d, QStringLiteral("textEditYeuCauKH"))->setPlainText(QStringLiteral("Phanh kêu"));
    QCOMPARE(luu(d), QStringList{QStringLiteral("Thông tin: Đã cập nhật phiếu BG.000001")});
    // The message alone could hide a second row, so the numbered quotations are counted too.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_BAO_GIA WHERE SOPHIEUID LIKE 'BG.%'")).toLongLong(), 1LL);
    QCOMPARE(giaTri(QStringLiteral("SELECT YEU_CAU_KH FROM PHIEU_BAO_GIA WHERE PHIEUBAOGIAID = ?"), {id}).toString(),
             QStringLiteral("Phanh kêu"));

    // A stored line removed: the totals follow at once, the save deletes it.
    auto *tabVtpt = tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxTongTienVtpt"));
    // Makes sure that the 0 expected after the removal is a change and not the starting value.
    QVERIFY(tabVtpt->value() > 0);
    // The row menu takes the line out of the model only. The table row is still there until the
    // next save.
    QVERIFY(bamMenuDong(&d, QStringLiteral("tableViewVTPTGC"), 0));
    QCOMPARE(tabVtpt->value(), 0.0);
    QCOMPARE(luu(d), QStringList{QStringLiteral("Thông tin: Đã cập nhật phiếu BG.000001")});
    QCOMPARE(dem(QStringLiteral("PHIEU_BAO_GIA_VTPT_GC"), id), 0LL);
    // The header total must have been lowered with the deletion, leaving just the labour amount.
    QCOMPARE(giaTri(tong, {id, id, id}).toLongLong(), 0LL);

    // The print gets the key, without part codes unless asked.
    QTemporaryDir thuMuc;
    // The folder is a static setting shared by all report engines. While it is set, a print leaves
    // a JSON file there to be read. It is cleared right after the print, so later prints do not
    // aim at a folder that QTemporaryDir has removed.
    LimeReport::ReportEngine::datThuMucThu(thuMuc.path());
    tim<QAction>(&d, QStringLiteral("actionPhieu_bao_gia"))->trigger();
    LimeReport::ReportEngine::datThuMucThu(QString());
    QFile f(thuMuc.filePath(QStringLiteral("001_dv_phieu_bao_gia_no_id.json")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonArray bien = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("variables")).toArray();
    // The report is handed the quotation's key as its first variable, so it must find its data in
    // the database; that is why printing needs a saved quotation.
    QCOMPARE(bien.at(0).toObject().value(QStringLiteral("value")).toString(), id);

    // Opened again by key, the stored quotation shows as saved.
    DV_BaoGia lai(id, nullptr);
    QCOMPARE(nutLuu(&lai), QStringLiteral("Cập nhật"));
    QCOMPARE(chu(&lai, "lineEditSoPhieu"), QStringLiteral("BG.000001"));
    QCOMPARE(chu(&lai, "lineEditTenKh"), QStringLiteral("Công ty Vận tải Hòa Bình"));
    // One labour line is left; the part line was deleted by the save above.
    QCOMPARE(lai.phieuBaoGia()->modelCld->rowCount(), 1);
    // The tab boxes show their lines at once.
    QCOMPARE(tim<QDoubleSpinBox>(&lai, QStringLiteral("doubleSpinBoxTongTienCld"))->value(),
             giaTri(QStringLiteral("SELECT THANH_TIEN FROM PHIEU_BAO_GIA_CONG_LD WHERE PHIEUBAOGIAID = ?"), {id})
                 .toDouble());
    // Without this, the comparison above would also pass with 0 on both sides.
    QVERIFY(tim<QDoubleSpinBox>(&lai, QStringLiteral("doubleSpinBoxTongTienCld"))->value() > 0);
}

void tst_dvbaogia::xemChuaLuu()
{
    DV_BaoGia d(QString(), nullptr);
    themHaiDong(d);
    QTemporaryDir thuMuc;
    LimeReport::ReportEngine::datThuMucThu(thuMuc.path());
    // Created after the lines were added, so a box seen here comes from the print action.
    DialogResponder r;
    tim<QAction>(&d, QStringLiteral("actionPhieu_bao_gia"))->trigger();
    QVERIFY(r.waitFor(1));
    // Cleared before the comparisons, since a failing QCOMPARE leaves the slot at once and would
    // skip it.
    LimeReport::ReportEngine::datThuMucThu(QString());
    QCOMPARE(r.last().title, QStringLiteral("Chưa lưu phiếu"));
    QCOMPARE(r.last().text, QStringLiteral("Phiếu báo giá chưa được lưu. Hãy lưu phiếu trước khi xem."));
    // The warning must come instead of the print, not in addition to it: an empty folder shows
    // that no report was run.
    QCOMPARE(QDir(thuMuc.path()).entryList(QDir::Files), QStringList());
}

void tst_dvbaogia::luuLoiRoiLuuLai()
{
    DV_BaoGia d(QString(), nullptr);
    const QString id = d.layIdPhieu();
    // Sets the customer straight from the code, without opening the finder. This is the customer
    // with missing contact data, so those gaps must not stop a save.
    d.loadTuMaKhachHang(QStringLiteral("KH000102"));
    themHaiDong(d);
    // Too long for TEN_DVT: the second grid fails.
    TabCldModelBG *cld = d.phieuBaoGia()->modelCld;
    // The model accepts the 300 characters and only the database refuses them. Header and part
    // line are valid, so the failure comes when part of the save may already be written.
    QVERIFY(cld->setData(cld->index(0, 5), QString(300, QLatin1Char('x'))));
    const QStringList loi = luu(d);
    QVERIFY2(loi.size() == 1, qPrintable(loi.join(QLatin1Char('\n'))));
    QVERIFY2(loi.first().startsWith(QStringLiteral("Lỗi cập nhật: Lỗi cập nhật tab ")), qPrintable(loi.first()));
    // All three tables must be empty for this key, which shows that the save is undone as a whole.
    for (const char *b : {"PHIEU_BAO_GIA", "PHIEU_BAO_GIA_VTPT_GC", "PHIEU_BAO_GIA_CONG_LD"})
        QVERIFY2(dem(QLatin1String(b), id) == 0, b);
    QCOMPARE(nutLuu(&d), QStringLiteral("Thêm mới"));
    // No number may stay on screen for a quotation that was not stored.
    QCOMPARE(chu(&d, "lineEditSoPhieu"), QString());
    QVERIFY(!d.daLuu());
    // The lines typed in survive the failure in both grids, so the user can mend the one wrong
    // cell and save again.
    QCOMPARE(d.phieuBaoGia()->modelVtpt->rowCount(), 1);
    QCOMPARE(cld->rowCount(), 1);

    QVERIFY(cld->setData(cld->index(0, 5), QStringLiteral("Lần")));
    const QStringList ok = luu(d);
    QCOMPARE(ok.size(), 1);
    // Only the prefix is checked, which leaves open whether the failed save used up a number. The
    // number shown is compared with the stored one at the end.
    QVERIFY2(ok.first().startsWith(QStringLiteral("Thông tin: Đã thêm phiếu BG.")), qPrintable(ok.first()));
    QCOMPARE(dem(QStringLiteral("PHIEU_BAO_GIA"), id), 1LL);
    QCOMPARE(dem(QStringLiteral("PHIEU_BAO_GIA_VTPT_GC"), id), 1LL);
    QCOMPARE(dem(QStringLiteral("PHIEU_BAO_GIA_CONG_LD"), id), 1LL);
    QCOMPARE(giaTri(QStringLiteral("SELECT SOPHIEUID FROM PHIEU_BAO_GIA WHERE PHIEUBAOGIAID = ?"), {id}).toString(),
             chu(&d, "lineEditSoPhieu"));
}

// Labour lines come back on screen and on the quotation sheet in the order they were entered,
// whatever their keys say.
void tst_dvbaogia::thuTuCongLd()
{
    DV_BaoGia d(QString(), nullptr);
    const QString id = d.layIdPhieu();
    d.loadTuMaKhachHang(QStringLiteral("KH000101"));
    // In alphabetical order these names would come out exactly reversed, so sorting by name would
    // be caught as well as sorting by key.
    const QStringList ten = {QStringLiteral("Thay dầu động cơ"), QStringLiteral("Sửa phanh"),
                             QStringLiteral("Kiểm tra điện")};
    TabCldModelBG *cld = d.phieuBaoGia()->modelCld;
    QVERIFY(themCongLdKhoaNguoc(&d, cld, ten));
    const QStringList thongBao = luu(d);
    // value(0) gives an empty string when no box came, so the check fails with a message instead
    // of reading past the end of the list.
    QVERIFY2(thongBao.value(0).startsWith(QStringLiteral("Thông tin: Đã thêm phiếu BG.")), qPrintable(thongBao.join('\n')));
    QCOMPARE(dem(QStringLiteral("PHIEU_BAO_GIA_CONG_LD"), id), 3LL);
    // Column 4 holds the description. The order is checked three times: in the saved window here,
    // in one reopened from the database, and in the printed text.
    QCOMPARE(cotCuaMoHinh(cld, 4), ten);
    DV_BaoGia lai(id, nullptr);
    QCOMPARE(cotCuaMoHinh(lai.phieuBaoGia()->modelCld, 4), ten);
    QTemporaryDir thuMuc;
    LimeReport::ReportEngine::datThuMucThu(thuMuc.path());
    tim<QAction>(&lai, QStringLiteral("actionPhieu_bao_gia"))->trigger();
    LimeReport::ReportEngine::datThuMucThu(QString());
    const BanIn in = docBanIn(thuMuc.path(), QStringLiteral("001_dv_phieu_bao_gia_no_id"));
    // First that a print was found, then that it carries no error, and only then the order, so a
    // failure names its real cause.
    QVERIFY(in.co);
    QVERIFY2(in.loi.isEmpty(), qPrintable(in.loi));
    QString sai;
    QVERIFY2(theoThuTu(in.vanBan, ten, &sai), qPrintable(sai + QStringLiteral("\n") + in.vanBan));
}

void tst_dvbaogia::chonDongVaPhim()
{
    DV_BaoGia d(QString(), nullptr);
    TabVTPTGCModel *vtpt = d.phieuBaoGia()->modelVtpt;
    // The same part twice: one line.
    d.nhanDuLieuVtptID(QStringLiteral("PT-MA-PHANH"));
    d.nhanDuLieuVtptID(QStringLiteral("PT-MA-PHANH"));
    QCOMPARE(vtpt->rowCount(), 1);
    QCOMPARE(vtpt->index(0, 3).data().toString(), QStringLiteral("Má phanh trước"));
    // An empty current part cell takes the pick.
    QVERIFY(bam(&d, QStringLiteral("toolButtonInsert")));
    chonO(&d, "tableViewVTPTGC", 1, 2);
    // A different part is needed, because picking the first one again adds no line.
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DVTID, DON_GIA_BAN, DON_GIA_DL) "
                                "VALUES ('PT-LOC-GIO', 'Lọc gió', 'Cái', 'CAI', 50000, 40000)")));
    d.nhanDuLieuVtptID(QStringLiteral("PT-LOC-GIO"));
    // Still two rows: the pick filled the empty one and did not add a third.
    QCOMPARE(vtpt->rowCount(), 2);
    QCOMPARE(vtpt->index(1, 2).data().toString(), QStringLiteral("PT-LOC-GIO"));

    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Ctrl+I adds to the grid that has the focus only.
    tim<QTabWidget>(&d, QStringLiteral("tabWidget"))->setCurrentIndex(1);
    // The labour grid sits on the second tab, which must be in front before the grid can take the
    // focus.
    auto *bangCld = tim<QTableView>(&d, QStringLiteral("tableViewCld"));
    bangCld->setFocus();
    // Focus may arrive only after events are processed, so the check is repeated until it holds or
    // times out.
    QTRY_VERIFY(bangCld->hasFocus());
    QTest::keyClick(bangCld, Qt::Key_I, Qt::ControlModifier);
    // The labour grid goes from 0 rows to 1, while the parts grid keeps its 2.
    QCOMPARE(d.phieuBaoGia()->modelCld->rowCount(), 1);
    QCOMPARE(vtpt->rowCount(), 2);
    // Ctrl+F outside the labour-item column opens nothing.
    chonO(&d, "tableViewCld", 0, 6);
    DialogResponder r;
    QTest::keyClick(bangCld, Qt::Key_F, Qt::ControlModifier);
    // A box could still be on its way, so the test waits for pending work before it concludes that
    // none opened.
    QVERIFY(r.choXuLyXong());
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    // Esc does not close the dialog.
    QTest::keyClick(&d, Qt::Key_Escape);
    // A QDialog hides itself on Esc by default, which here would lose unsaved input.
    QVERIFY(d.isVisible());
}

void tst_dvbaogia::taiLoiKhongLuu()
{
    // A key that cannot be loaded: the warning, then no save at all.
    DialogResponder r;
    // The responder comes first because loading starts in the constructor, and so may the warning.
    DV_BaoGia d(QStringLiteral("khong-co-phieu-nay"), nullptr);
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Không load được phiếu báo giá"));
    QVERIFY(!tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->isEnabled());
    const qlonglong truoc = giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_BAO_GIA")).toLongLong();
    // The slot is called directly, since a click on a disabled button does nothing. This shows
    // that the slot itself refuses to save as well.
    d.on_pushButtonUpdate_clicked();
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_BAO_GIA")).toLongLong(), truoc);
}

void tst_dvbaogia::hoSo()
{
    // Removes what earlier slots saved, so exact counts can be expected. The line tables go before
    // the header table, the order that foreign keys between them would need.
    for (const char *b : {"PHIEU_BAO_GIA_VTPT_GC", "PHIEU_BAO_GIA_CONG_LD", "PHIEU_BAO_GIA"})
        QVERIFY(chay(QStringLiteral("DELETE FROM %1").arg(QLatin1String(b))));
    // The rows are inserted out of date order to show that the list sorts them newest first. The
    // completed one has the latest date and would be on top if it were listed. A doubled quote in
    // SQL stands for a single one.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO PHIEU_BAO_GIA (PHIEUBAOGIAID, SOPHIEUID, TEN_KH, NGAY_BAO_GIA, TONG_TIEN, HOAN_TAT) VALUES "
        "('a1', 'BG.000010', 'Công ty Vận tải Hòa Bình', '2026-12-01', 1000000, 0),"
        "('a2', 'BG.000012', 'Cửa hàng O''Neil', '2026-12-03', 250000, 0),"
        "('a3', 'BG.000011', 'Hợp tác xã Xe tải Sông Đà', '2026-12-02', 300000, 0),"
        "('a4', 'BG.000013', 'Xí nghiệp Đã Xong', '2026-12-04', 999, 1)")));
    DV_HoSoBaoGia h;
    QSqlQueryModel *m = h.modelHoSo();
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("BG.000012"));
    QCOMPARE(m->index(1, 1).data().toString(), QStringLiteral("BG.000011"));
    QCOMPARE(m->index(2, 1).data().toString(), QStringLiteral("BG.000010"));
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("03-12-26"));
    QCOMPARE(m->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Tổng tiền"));
    auto *tong = tim<QDoubleSpinBox>(&h, QStringLiteral("doubleSpinBox"));
    // 1000000 + 250000 + 300000 = 1550000; the 999 of the completed quotation is not counted.
    QCOMPARE(tong->value(), 1550000.0);
    auto *v = tim<QAdvancedTableView>(&h, QStringLiteral("tableViewHoSo"));
    // Column 0 holds the key. It is hidden from the user but can still be read from the model.
    QVERIFY(v->isColumnHidden(0));

    // A quote is matched as text; a completed quotation never shows.
    QVERIFY(datText(&h, QStringLiteral("lineEdit"), QStringLiteral("O'N")));
    QVERIFY(bam(&h, QStringLiteral("pushButton")));
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("a2"));
    // The sum follows the search and covers just the rows listed.
    QCOMPARE(tong->value(), 250000.0);
    QVERIFY(datText(&h, QStringLiteral("lineEdit"), QStringLiteral("Đã Xong")));
    QVERIFY(bam(&h, QStringLiteral("pushButton")));
    QCOMPARE(m->rowCount(), 0);
    // A failed query also gives no rows, so the error is checked to tell "nothing found" from
    // "broken SQL".
    QVERIFY(!m->lastError().isValid());
    // The second button drops the search text and lists all open quotations again.
    QVERIFY(bam(&h, QStringLiteral("pushButton_2")));
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(chu(&h, "lineEdit"), QString());

    // With the filter row hiding rows, a double-click opens the quotation shown.
    h.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    v->setFilterVisible(true);
    v->setFilterText(4, QStringLiteral("Sông Đà"));
    // The inner table shows the filtered rows, so its row numbers differ from those of
    // modelHoSo().
    QTableView *trong = v->view();
    QTRY_COMPARE(trong->model()->rowCount(), 1);
    QString soMo;
    DialogResponder r;
    // Reads the number from the opened quotation, then closes it so that the double-click can
    // finish.
    r.then([&](QWidget *w) {
        soMo = chu(w, "lineEditSoPhieu");
        w->close();
    });
    // Row 0 of the filtered view is BG.000011, which is row 1 of the full list, where row 0 is
    // BG.000012. Using the clicked row number on the unfiltered model would open the wrong
    // quotation.
    emit trong->doubleClicked(trong->model()->index(0, 1));
    QVERIFY(r.waitFor(1));
    QCOMPARE(soMo, QStringLiteral("BG.000011"));
}

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included after it
// for the test to link.
QELVO_TEST_MAIN(tst_dvbaogia)
#include "tst_dvbaogia.moc"
