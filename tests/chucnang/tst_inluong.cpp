// The payroll prints and workbooks of a pay period, from the payroll, timekeeping, leave and
// rice-voucher forms; the timesheet list model and its row colours.
#include "testsupport.h"

#include "chamcong.h"
#include "chamcongproxybackground.h"
#include "common.h"
#include "danhsachchamcongabstractmodel.h"
#include "dialogphieugao.h"
#include "dialogxemngaynghiconlai.h"
#include "formchamcong.h"
#include "formquanlyluong.h"
#include "inluongtuform.h"
#include "phieuluong.h"
#include "quanlyluong.h"
#include "reportengine.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

// Period ids are the year times 100 plus the month, so March 2026 is 202603; initTestCase sets the
// same month in the Common globals.
const int kThang3 = 202603;
const int kThang4 = 202604;

// Three payslips of March (docs/payroll.md §9 A, B and D) and one of April.
struct Phieu
{
    const char *nv, *ten;
    int phong, ky;
    // Amounts in dong. bh is 10.5 % of coBan and bhTang 10.5 % of tang: for NV2, 20,000,000 gives
    // 2,100,000 and the raise of 1,000,000 gives 105,000. tienMat is the part of duocLanh paid in
    // cash.
    qlonglong coBan, tang, thucTe, bh, bhTang, tongThuNhap, duocLanh, tienMat;
    bool gao;
};
// The expected totals further down are sums over these rows, so a changed amount must be carried
// into xuat_data and inAn_data. The three March values of duocLanh, for example, add up to
// 39,173,712.
const Phieu kPhieu[] = {
    {"NV1", "Nguyễn Văn An", 1, kThang3, 8000000, 0, 12000000, 840000, 0, 16143846, 13303846, 0, true},
    {"NV2", "Trần Thị Bình", 2, kThang3, 20000000, 1000000, 15500000, 2100000, 105000, 24100000, 21885250, 1885250, true},
    {"NV3", "Lê Văn Cường", 1, kThang3, 0, 0, 5538462, 0, 0, 5538462, 3984616, 0, false},
    {"NV4", "Phạm Thu Dung", 1, kThang4, 9000000, 0, 9000000, 945000, 0, 9000000, 8055000, 0, true},
};

bool themCong(const QString &nv, int ky, int ngayCom)
{
    // The timesheet is filled and computed by ChamCong itself and stored first, because the UPDATE
    // below needs the row to exist. The update then overwrites the lunch days with ngayCom, so the
    // meal totals rest on a known number and not on the calendar of the month.
    ChamCong c(ky);
    c.tuCham();
    c.nhanVienId = nv;
    c.tinhCong();
    return c.commit()
           && chay(QStringLiteral("UPDATE CHAMCONG SET SO_NGAY_LAM_VIEC_HUONG_COM_TRUA = ? WHERE NHANVIENID = ? AND KYID = ?"),
                   {ngayCom, nv, ky});
}

// Every cell of the active sheet as openpyxl reads it, row by row.
QJsonArray docBang(const QString &tep)
{
    const char *kichBan = R"(
import sys, json, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps([list(r) for r in ws.iter_rows(values_only=True)]))
)";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kichBan), tep});
    // A start failure, a run over 30 seconds and a Python error all give an empty array, which
    // then fails the caller's row count; the warning carries the Python message.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << "openpyxl:" << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

int cotSo(const QString &chu)
{
    // Base 26 with digits 1 to 26 and no zero, shifted to a zero-based index at the end: "F" gives
    // 5, and "AE" gives 1 * 26 + 5 - 1 = 30. Upper-case letters only.
    int n = 0;
    for (QChar c : chu)
        n = n * 26 + (c.unicode() - 'A' + 1);
    return n - 1;
}

// Types a file name into Qt's own file dialog and accepts it, or cancels it.
DialogResponder::Handler luuTep(const QString &path)
{
    // The path is captured by value because the handler runs later, when the dialog opens. The
    // children are found by the object names of Qt's own widget dialog, which a native file dialog
    // does not have.
    return [path](QWidget *d) {
        auto *hop = d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // An empty path stands for the user cancelling.
        if (path.isEmpty()) {
            hop->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        hop->button(QDialogButtonBox::Save)->click();
    };
}

QAction *hanhDong(QWidget *f, const QString &tenMenu, const QString &chu)
{
    // A menu is recognised by the text of its first action, and the wanted entry by its exact
    // text, so "Export" does not match "Export excel". The first match wins; the result is null
    // when there is none.
    for (QMenu *m : f->findChildren<QMenu *>()) {
        if (!m->actions().isEmpty() && m->actions().constFirst()->text() == tenMenu)
            for (QAction *a : m->actions())
                if (a->text() == chu)
                    return a;
    }
    return nullptr;
}

// The outputs the report layer's test mode wrote into a folder, in order.
QList<QJsonObject> banIn(const QString &thuMuc)
{
    QList<QJsonObject> ds;
    // Sorting by name gives the order of printing that callers index by, so ra.at(0) is the first
    // output. A folder that is reused keeps its earlier outputs in the list.
    for (const QString &t : QDir(thuMuc).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(QDir(thuMuc).filePath(t));
        f.open(QIODevice::ReadOnly);
        QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        // Each output is a pair of files with the same base name: the JSON describes it and the
        // .txt holds the printed text, which is added to the object under "text".
        QFile txt(QDir(thuMuc).filePath(QString(t).replace(QLatin1String(".json"), QLatin1String(".txt"))));
        txt.open(QIODevice::ReadOnly);
        o.insert(QStringLiteral("text"), QString::fromUtf8(txt.readAll()));
        ds << o;
    }
    return ds;
}

QVariantMap bienCua(const QJsonObject &o)
{
    // The report stores its variables as a list of name and value objects. As a map their keys
    // come out sorted, which lets inAn compare key lists directly.
    QVariantMap m;
    for (const QJsonValue &v : o.value(QStringLiteral("variables")).toArray())
        m.insert(v.toObject().value(QStringLiteral("name")).toString(), v.toObject().value(QStringLiteral("value")).toVariant());
    return m;
}

// Page objects of a PDF written by Qt.
int soTrangPdf(const QByteArray &pdf)
{
    // The character after "/Page" is part of each pattern so that the page tree node "/Type
    // /Pages" is not counted as a page.
    return pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/");
}

} // namespace

// The slots run in the order declared here and share one database, the Common globals and the
// temporary folder. Whatever a test adds to the database or changes in the current period it puts
// back, since later tests count rows and print for the March period.
class tst_inluong : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void xuat_data();
    void xuat();
    void xuatTuFormLuong();
    void phieuGao();
    void inAn_data();
    void inAn();
    void xacNhanMotMayIn();
    void danhSachChamCong();
    void traLuongTk();
    void baoCaoKiemChi_data();
    void baoCaoKiemChi();

private:
    // Removed with everything in it when the test object is destroyed. Each test picks its own
    // file and folder names inside it.
    QTemporaryDir m_tmp;
};

void tst_inluong::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Phòng Kinh doanh'), "
                                "(2, 'Phòng Dịch vụ')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Nhân viên')")));
    // The forms and InLuong::bam are not given a period by these tests, so the globals have to be
    // set before either is used.
    Common::NAM_HIEN_TAI = 2026;
    Common::kyHienTai = kThang3;
    Common::kyHienTai_thang = 3;
    Common::kyHienTai_nam = 2026;
    for (const Phieu &p : kPhieu) {
        const QString nv = QLatin1String(p.nv);
        // The employee is added once only, so kPhieu may hold several periods for the same person.
        if (giaTri(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN WHERE NHANVIENID = ?"), {nv}).toInt() == 0)
            QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, NGAY_VAO_LAM, "
                                        "SO_TAI_KHOAN_NGAN_HANG, TEN_NGAN_HANG) VALUES (?, ?, ?, 1, '2020-01-01', ?, ?)"),
                         {nv, QString::fromUtf8(p.ten), p.phong, QStringLiteral("0071000") + nv, QStringLiteral("Vietcombank")}));
        // p.bh is bound twice, to CKGT_BH105LCB and to PC_105LCB; the order of the bound values
        // has to follow the column list.
        QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_LUONG (NHANVIENID, KYID, LUONG_CO_BAN, LUONG_CO_BAN_DC_TANG, "
                                    "LUONG_THUC_TE, CKGT_BH105LCB, PC_105LCB, BH_NLD_TANG_LUONG, TONG_THU_NHAP, DUOC_LANH, "
                                    "TIEN_MAT, DUOC_HUONG_PHIEU_GAO, CHUC_VU_LUC_TINH) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Nhân viên')"),
                     {nv, p.ky, p.coBan, p.tang, p.thucTe, p.bh, p.bh, p.bhTang, p.tongThuNhap, p.duocLanh, p.tienMat, p.gao}));
    }
    // NV3 has no timesheet: no lunch days.
    QVERIFY(themCong("NV1", kThang3, 26) && themCong("NV2", kThang3, 22) && themCong("NV4", kThang4, 20));
}

void tst_inluong::xuat_data()
{
    // loai picks the export in the switch of xuat, and ma holds the employee codes expected in the
    // sheet, in row order.
    QTest::addColumn<int>("loai");
    QTest::addColumn<QStringList>("ma");
    QTest::addColumn<QVariantMap>("tong");   // column letter -> total

    const QStringList ca{"NV1", "NV2", "NV3"};
    // Base 8,000,000 and 21,000,000 (with the raise): employee 10.5 %, company 21.5 %.
    QTest::newRow("exportBaoHiem") << 0 << ca
                                   << QVariantMap{{"E", 29000000}, {"F", 2320000}, {"G", 435000}, {"H", 290000},
                                                  {"I", 3045000}, {"M", 6235000}, {"N", 9280000}};
    // DUOC_LANH less the cash part.
    QTest::newRow("exportTraLuongTk") << 1 << ca << QVariantMap{{"F", 37288462}};
    // F adds up LUONG_THUC_TE: 12,000,000 + 15,500,000 + 5,538,462. AE adds up DUOC_LANH with the
    // cash part still in it, hence 1,885,250 more than the bank total above.
    QTest::newRow("exportChiTietLuong") << 2 << ca << QVariantMap{{"F", 33038462}, {"AE", 39173712}};
    // 26 + 22 lunch days; NV3 is listed and adds nothing.
    QTest::newRow("exportDanhSachCom") << 3 << ca << QVariantMap{{"F", 48}};
    // NV3 is not entitled to a voucher and drops out. E is 13,303,846 + 21,885,250, and F is two
    // vouchers of 200,000.
    QTest::newRow("exportDanhSachGao") << 4 << QStringList{"NV1", "NV2"}
                                       << QVariantMap{{"E", 35189096}, {"F", 400000}};
}

void tst_inluong::xuat()
{
    QFETCH(int, loai);
    QFETCH(QStringList, ma);
    QFETCH(QVariantMap, tong);
    // The row's tag names the file, so no export can pass on a workbook left by another.
    const QString tep = m_tmp.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".xlsx"));
    PhieuLuong p;
    // Holds the steps still to go at the last progress report. It starts at -1 so that an export
    // that never reports progress fails the check for 0 below.
    int baoCuoi = -1;
    const PhieuLuong::TienDo td = [&baoCuoi](int xong, int tongSo) {
        baoCuoi = tongSo - xong;
        return true;
    };
    const QString ky = QStringLiteral("Tháng 3/2026");
    bool ok = false;
    // The meal and voucher exports are handed the period label; the other three get only the
    // period id, yet the title check below expects the same label at the end of all five. An
    // unknown loai leaves ok false.
    switch (loai) {
    case 0: ok = p.exportBaoHiem(kThang3, tep, td); break;
    case 1: ok = p.exportTraLuongTk(kThang3, tep, td); break;
    case 2: ok = p.exportChiTietLuong(kThang3, tep, td); break;
    case 3: ok = p.exportDanhSachCom(kThang3, tep, ky, td); break;
    case 4: ok = p.exportDanhSachGao(kThang3, tep, ky, td); break;
    }
    QVERIFY2(ok, qPrintable(p.loi));
    // soDong counts the employees, without the title, header and total rows.
    QCOMPARE(p.soDong, ma.size());
    QCOMPARE(baoCuoi, 0);

    const QJsonArray dong = docBang(tep);
    // Title, column header and total row come on top of the employees: three employees make six
    // rows.
    QCOMPARE(dong.size(), ma.size() + 3);
    QVERIFY(dong.at(0).toArray().at(0).toString().endsWith(ky));
    QCOMPARE(dong.at(1).toArray().at(0).toString(), QStringLiteral("STT"));
    QStringList daGhi;
    // Employees start at index 2, after title and header, and end before the total row; column 1
    // holds the code.
    for (int r = 2; r < dong.size() - 1; ++r)
        daGhi << dong.at(r).toArray().at(1).toString();
    QCOMPARE(daGhi, ma);
    const QJsonArray cuoi = dong.last().toArray();
    QCOMPARE(cuoi.at(0).toString(), QStringLiteral("Tổng cộng"));
    // Comparing doubles exactly is fine here, as whole amounts of this size have an exact double
    // value.
    for (auto it = tong.cbegin(); it != tong.cend(); ++it)
        QVERIFY2(cuoi.at(cotSo(it.key())).toDouble() == it.value().toDouble(),
                 qPrintable(it.key() + QStringLiteral(": ") + cuoi.at(cotSo(it.key())).toVariant().toString()));

    // No name, no file.
    QVERIFY(!p.exportBaoHiem(kThang3, QString(), td));
}

void tst_inluong::xuatTuFormLuong()
{
    FormQuanLyLuong f;
    DialogResponder r;
    auto *thanh = tim<QProgressBar>(&f, "progressBar");

    const QString tep = m_tmp.filePath(QStringLiteral("luong_form.xlsx"));
    // The answer is queued before the click, so it is ready when the file dialog opens. The counts
    // given to waitFor run on over the whole test: 1, then 2, then 4.
    r.then(luuTep(tep));
    QVERIFY(bam(&f, "pushButtonExportLuong"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(docBang(tep).size(), 3 + 3);
    // isVisibleTo tells whether the bar would be visible if the form were, so the form need not be
    // shown.
    QVERIFY(thanh->isVisibleTo(&f));
    QCOMPARE(thanh->value(), thanh->maximum());

    // Cancelled: nothing written, nothing said.
    const QStringList truoc = QDir(m_tmp.path()).entryList(QDir::Files);
    r.then(luuTep(QString()));
    hanhDong(&f, QStringLiteral("In"), QStringLiteral("Export"))->trigger();
    QVERIFY(r.waitFor(2));
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::Files), truoc);
    // Still two dialogs in all, both of them file dialogs: no message followed the cancel.
    QCOMPARE(r.seen.size(), 2);

    // A file that cannot be written is reported.
    r.then(luuTep(m_tmp.filePath(QStringLiteral("khong/co/thu_muc.xlsx"))));
    QAction *bh = hanhDong(&f, QStringLiteral("In"), QStringLiteral("Export excel"));
    QVERIFY(bh);
    bh->trigger();
    // The two dialogs from before, this file dialog and the message about the failure.
    QVERIFY(r.waitFor(4));
    QCOMPARE(r.last().title, QStringLiteral("Export Excel"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không ghi được tệp ")));
}

void tst_inluong::phieuGao()
{
    // A second parameter row must not list a payslip twice.
    QVERIFY(chay(QStringLiteral("CREATE TEMPORARY TABLE TS2 AS SELECT * FROM THAM_SO WHERE THAMSOID = '1'")));
    // The copy gets its new key before it goes back into THAM_SO, where it would otherwise repeat
    // the first row's. The value 999 would show up in the list if the wrong parameter row were
    // used.
    QVERIFY(chay(QStringLiteral("UPDATE TS2 SET THAMSOID = '2', GIA_TRI_PHIEU_GAO = 999")));
    QVERIFY(chay(QStringLiteral("INSERT INTO THAM_SO SELECT * FROM TS2")));

    DialogPhieuGao d(kThang3);
    QSqlQueryModel *m = d.danhSach();
    QCOMPARE(m->rowCount(), 2);
    QStringList ma = cotCuaMoHinh(m, 0);
    // Sorted because the order of the rows is not part of what is checked.
    ma.sort();
    QCOMPARE(ma, QStringList({"NV1", "NV2"}));
    // The dialog groups thousands with commas, while the printed lists use dots.
    QCOMPARE(cotCuaMoHinh(m, 3), QStringList({"200,000", "200,000"}));
    QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Giá trị phiếu gạo"));
    QCOMPARE(DialogPhieuGao(kThang4).danhSach()->rowCount(), 1);

    // Only the file dialogs count: the export's progress dialog closes by itself.
    DialogResponder r;
    r.boQuaLop("QProgressDialog");
    const QString tep = m_tmp.filePath(QStringLiteral("gao.xlsx"));
    r.then(luuTep(tep));
    QVERIFY(bam(&d, "pushButtonExportPGExportPG"));
    QVERIFY(r.waitFor(1));
    const QJsonArray dong = docBang(tep);
    QCOMPARE(dong.size(), 2 + 3);
    QCOMPARE(dong.last().toArray().at(cotSo("F")).toDouble(), 400000.0);

    const QStringList truoc = QDir(m_tmp.path()).entryList(QDir::Files);
    r.then(luuTep(QString()));
    QVERIFY(bam(&d, "pushButtonExportPGExportPG"));
    QVERIFY(r.waitFor(2));
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::Files), truoc);
    QCOMPARE(r.seen.size(), 2);
    // The voucher prints in inAn read THAM_SO too and expect the single row.
    QVERIFY(chay(QStringLiteral("DELETE FROM THAM_SO WHERE THAMSOID = '2'")));
}

void tst_inluong::inAn_data()
{
    // nguon is the number handed to InLuong::bam, mau the template's base name, bien the exact set
    // of variables the report must receive, and chu pieces of text that must appear in the print.
    QTest::addColumn<int>("nguon");
    QTest::addColumn<QString>("mau");
    QTest::addColumn<QVariantMap>("bien");
    QTest::addColumn<QStringList>("chu");

    const QVariantMap ky{{"kyid", kThang3}};
    const QStringList ten{"Nguyễn Văn An", "Trần Thị Bình", "Lê Văn Cường"};
    QTest::newRow("Trích nộp BH") << 0 << "luong_bang_ke_bao_hiem" << ky
                                   << ten + QStringList{"Tháng 3/2026", "29.000.000", "3.045.000", "6.235.000", "9.280.000"};
    // The first three amounts are NV2's, on 21,000,000 with the raise: 8 % is 1,680,000, 1.5 % is
    // 315,000 and 17.5 % is 3,675,000. The last is the company's total.
    QTest::newRow("Chi tiết BH > In") << 1 << "luong_chi_tiet_bao_hiem" << ky
                                       << ten + QStringList{"1.680.000", "315.000", "3.675.000", "6.235.000"};
    // NV1's net pay, NV2's cash part, then the totals of net pay and of income.
    QTest::newRow("BC kiêm chi lương") << 2 << "luong_bao_cao_kiem_chi" << ky
                                        << ten + QStringList{"13.303.846", "1.885.250", "39.173.712", "45.782.308"};
    // NV2 is transferred 21,885,250 - 1,885,250 = 20,000,000.
    QTest::newRow("Trả lương qua TK > In") << 3 << "luong_tra_qua_tai_khoan" << ky
                                            << ten + QStringList{"0071000NV2", "20.000.000", "37.288.462"};
    QTest::newRow("DS Nhận phiếu gạo") << 4 << "luong_danh_sach_phieu_gao" << ky
                                        << QStringList{"Nguyễn Văn An", "Trần Thị Bình", "200.000", "400.000"};
    // The same template as the row before, reached from the timekeeping form.
    QTest::newRow("DS Phiếu gạo (chấm công)") << 5 << "luong_danh_sach_phieu_gao" << ky
                                               << QStringList{"Trần Thị Bình", "35.189.096"};
    QTest::newRow("DS Cơm (chấm công)") << 6 << "luong_danh_sach_com" << ky << ten + QStringList{"26", "22", "48"};
    // People of both departments must appear, even though a department id is passed along with the
    // period.
    QTest::newRow("Xem ngày nghỉ > In") << 7 << "luong_ngay_nghi" << QVariantMap{{"kyid", kThang3}, {"phongbanid", 99999}}
                                         << QStringList{"Nguyễn Văn An", "Trần Thị Bình", "Phòng Dịch vụ"};
    QTest::newRow("In phiếu xác nhận (dòng)") << 8 << "luong_phieu_xac_nhan"
                                              << QVariantMap{{"kyid", kThang3}, {"nhanvienid", "NV1"}}
                                              << QStringList{"Nguyễn Văn An", "16.143.846", "840.000", "13.303.846"};
}

void tst_inluong::inAn()
{
    QFETCH(int, nguon);
    QFETCH(QString, mau);
    QFETCH(QVariantMap, bien);
    QFETCH(QStringList, chu);
    // One folder per source, so that the count of outputs below is this print's alone.
    const QString thuMuc = m_tmp.filePath(QStringLiteral("in%1").arg(nguon));
    QVERIFY(QDir().mkpath(thuMuc));
    // The test folder is a static setting of the engine: while it is set, prints are written there
    // as files. It is cleared straight after the click, so later prints are real ones again.
    LimeReport::ReportEngine::datThuMucThu(thuMuc);
    InLuong::bam(nguon, QStringLiteral("NV1"), 1);
    LimeReport::ReportEngine::datThuMucThu(QString());
    const QList<QJsonObject> ra = banIn(thuMuc);
    QCOMPARE(ra.size(), 1);
    const QJsonObject o = ra.first();
    QVERIFY2(o.value(QStringLiteral("error")).toString().isEmpty(), qPrintable(o.value("error").toString()));
    QVERIFY(o.value(QStringLiteral("template")).toString().endsWith(QStringLiteral("/reports/") + mau + QStringLiteral(".lrxml")));
    QCOMPARE(o.value(QStringLiteral("pages")).toInt(), 1);
    QVariantMap daDat = bienCua(o);
    // The company heading is the first area's, empty here.
    QVERIFY(daDat.contains(QStringLiteral("tencongty")));
    // take() also removes the heading, leaving just the variables listed for the row, so the key
    // lists can be compared whole.
    QCOMPARE(daDat.take(QStringLiteral("tencongty")).toString(), QString());
    QCOMPARE(daDat.keys(), bien.keys());
    // Compared as text, because the numbers have been through JSON and may come back as another
    // numeric type.
    for (auto it = bien.cbegin(); it != bien.cend(); ++it)
        QCOMPARE(daDat.value(it.key()).toString(), it.value().toString());
    const QString text = o.value(QStringLiteral("text")).toString();
    for (const QString &s : chu)
        QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" not in:\n") + text));
    // Another period's payslip never shows.
    QVERIFY(!text.contains(QStringLiteral("Phạm Thu Dung")));
}

void tst_inluong::xacNhanMotMayIn()
{
    QPrinter mayIn(QPrinter::ScreenResolution);
    // PDF output lets a real print run without a printer and leaves a file whose pages can be
    // counted.
    mayIn.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_tmp.filePath(QStringLiteral("xac_nhan.pdf"));
    mayIn.setOutputFileName(pdf);
    PhieuLuong p;

    // Printed for real: one page per confirmation.
    QVERIFY2(p.inPhieuXacNhan(QStringLiteral("NV2"), kThang3, &mayIn), qPrintable(p.loi));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray noiDung = f.readAll();
    QVERIFY(noiDung.startsWith("%PDF"));
    QCOMPARE(soTrangPdf(noiDung), 1);

    const QString thuMuc = m_tmp.filePath(QStringLiteral("xacnhan"));
    QVERIFY(QDir().mkpath(thuMuc));
    LimeReport::ReportEngine::datThuMucThu(thuMuc);
    // The result is the number of confirmations printed.
    QCOMPARE(QuanLyLuong::inPhieuXacNhan(&p, {"NV1", "NV2", "NV3"}, kThang3, &mayIn), 3);
    QList<QJsonObject> ra = banIn(thuMuc);
    int trang = 0;
    QStringList nv;
    for (const QJsonObject &o : ra) {
        QCOMPARE(o.value(QStringLiteral("action")).toString(), QStringLiteral("print"));
        trang += o.value(QStringLiteral("pages")).toInt();
        nv << bienCua(o).value(QStringLiteral("nhanvienid")).toString();
    }
    QCOMPARE(trang, 3);
    QCOMPARE(nv, QStringList({"NV1", "NV2", "NV3"}));

    // NV4 has no March payslip: the run stops there.
    QCOMPARE(QuanLyLuong::inPhieuXacNhan(&p, {"NV1", "NV4", "NV2"}, kThang3, &mayIn), 1);
    LimeReport::ReportEngine::datThuMucThu(QString());
    // The folder still holds the three outputs of the first run, and the stopped run added one.
    QCOMPARE(banIn(thuMuc).size(), 4);

    // For real, the listed confirmations are one job: all three pages in the one PDF.
    const QString baTrang = m_tmp.filePath(QStringLiteral("ba_xac_nhan.pdf"));
    // A new file name keeps this job apart from the single confirmation printed at the start.
    mayIn.setOutputFileName(baTrang);
    QCOMPARE(QuanLyLuong::inPhieuXacNhan(&p, {"NV1", "NV2", "NV3"}, kThang3, &mayIn), 3);
    QFile f3(baTrang);
    QVERIFY(f3.open(QIODevice::ReadOnly));
    QCOMPARE(soTrangPdf(f3.readAll()), 3);
}

void tst_inluong::danhSachChamCong()
{
    // The model lists timesheets, not payslips, so NV3 does not count for March.
    DanhSachChamCongAbstractModel m(kThang3);
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.columnCount(), cotCuaBang(QStringLiteral("CHAMCONG")).size());
    // The column is looked up by name, so the test holds when columns are added to CHAMCONG.
    const int cotNv = cotCuaBang(QStringLiteral("CHAMCONG")).indexOf(QStringLiteral("NHANVIENID"));
    QStringList nv{m.index(0, cotNv).data().toString(), m.index(1, cotNv).data().toString()};
    nv.sort();
    QCOMPARE(nv, QStringList({"NV1", "NV2"}));
    QVERIFY(!m.headerData(0, Qt::Horizontal).isValid());
    QCOMPARE(m.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    QVERIFY(!m.index(0, 0).data(Qt::ToolTipRole).isValid());
    QCOMPARE(DanhSachChamCongAbstractModel(kThang4).rowCount(), 1);
    QCOMPARE(DanhSachChamCongAbstractModel(202605).rowCount(), 0);

    QStandardItemModel nguon(14, 1);
    for (int r = 0; r < 14; ++r)
        nguon.setData(nguon.index(r, 0), QStringLiteral("d%1").arg(r));
    // One source row has a colour of its own, to show that the proxy answers with its own colour
    // instead.
    nguon.setData(nguon.index(1, 0), QBrush(Qt::black), Qt::BackgroundRole);
    ChamCongProxyBackground p;
    p.setSourceModel(&nguon);
    for (int r = 0; r < 14; ++r) {
        const QColor mau = p.index(r, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        const QColor mong = r == 1 ? QColor(102, 153, 255)
                            : r == 7 ? QColor(240, 168, 204)
                            : r == 12 ? QColor(204, 153, 255) : QColor(Qt::white);
        QCOMPARE(mau, mong);
        // Only the background is replaced; the text comes through from the source unchanged.
        QCOMPARE(p.index(r, 0).data().toString(), QStringLiteral("d%1").arg(r));
    }
}

// The bank list, printed and exported from the payroll form, is a transfer order: a negative
// or nil transfer and an employee without an account stay off it and out of its total.
namespace {

const int kThang5 = 202605;

// Payslips of May that the bank list takes or leaves: code, account, DUOC_LANH, TIEN_MAT.
const QList<QVariantList> &phieuThang5()
{
    // The transfer is DUOC_LANH less TIEN_MAT, so NV5 and NVA make 5,000,000 + 6,000,000 =
    // 11,000,000. NV7 has a null account and NV8 one of blanks only, two cases a plain null check
    // would not treat alike.
    static const QList<QVariantList> phieu = {
        {"NV5", "0071000NV5", 5000000, 0},          // listed
        {"NV6", "0071000NV6", -822655, 0},          // owes the company
        {"NV7", QVariant(QVariant::String), 3000000, 0},   // no account
        {"NV8", "  ", 2500000, 0},                  // a blank account
        {"NV9", "0071000NV9", 4000000, 4000000},    // all in cash
        {"NVA", "0071000NVA", 7000000, 1000000},    // listed for 6,000,000
    };
    return phieu;
}

bool themPhieuThang5()
{
    // The employee goes in before the payslip that refers to it; the first failed insert ends the
    // run with false.
    for (const QVariantList &p : phieuThang5())
        if (!chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, "
                                 "SO_TAI_KHOAN_NGAN_HANG, TEN_NGAN_HANG) VALUES (?, ?, 1, 1, ?, 'Vietcombank')"),
                  {p.at(0), QStringLiteral("Tên ") + p.at(0).toString(), p.at(1)})
            || !chay(QStringLiteral("INSERT INTO PHIEU_LUONG (NHANVIENID, KYID, DUOC_LANH, TIEN_MAT) VALUES (?, ?, ?, ?)"),
                     {p.at(0), kThang5, p.at(2), p.at(3)}))
            return false;
    return true;
}

bool xoaPhieuThang5()
{
    // Payslips go first, then their employees, the reverse of the way they were added. This must
    // succeed before themPhieuThang5 can add the same codes again.
    return chay(QStringLiteral("DELETE FROM PHIEU_LUONG WHERE KYID = ?"), {kThang5})
           && chay(QStringLiteral("DELETE FROM NHAN_VIEN WHERE NHANVIENID IN ('NV5','NV6','NV7','NV8','NV9','NVA')"));
}

} // namespace

void tst_inluong::traLuongTk()
{
    const int ky = kThang5;
    QVERIFY(themPhieuThang5());
    // Set before both the print and the form below, since neither is passed a period.
    Common::kyHienTai = ky;
    const QString thuMuc = m_tmp.filePath(QStringLiteral("tratk"));
    QVERIFY(QDir().mkpath(thuMuc));
    LimeReport::ReportEngine::datThuMucThu(thuMuc);
    InLuong::bam(3, QString(), 1);
    LimeReport::ReportEngine::datThuMucThu(QString());
    const QList<QJsonObject> ra = banIn(thuMuc);
    QCOMPARE(ra.size(), 1);
    QVERIFY2(ra.first().value(QStringLiteral("error")).toString().isEmpty(),
             qPrintable(ra.first().value("error").toString()));
    const QString text = ra.first().value(QStringLiteral("text")).toString();
    for (const char *co : {"Tên NV5", "Tên NVA", "6.000.000", "Tổng cộng (2 người)", "11.000.000"})
        QVERIFY2(text.contains(QString::fromUtf8(co)), qPrintable(QString::fromUtf8(co) + " not in:\n" + text));
    for (const char *khong : {"Tên NV6", "Tên NV7", "Tên NV8", "Tên NV9", "822"})
        QVERIFY2(!text.contains(QLatin1String(khong)), khong);

    FormQuanLyLuong f;
    DialogResponder r;
    const QString tep = m_tmp.filePath(QStringLiteral("tra_tk.xlsx"));
    r.then(luuTep(tep));
    hanhDong(&f, QStringLiteral("In"), QStringLiteral("Export"))->trigger();
    QVERIFY(r.waitFor(1));
    const QJsonArray dong = docBang(tep);
    QCOMPARE(dong.size(), 2 + 3);
    QCOMPARE(dong.at(2).toArray().at(1).toString(), QStringLiteral("NV5"));
    QCOMPARE(dong.at(3).toArray().at(1).toString(), QStringLiteral("NVA"));
    // NVA's row shows the transfer, 7,000,000 less 1,000,000 in cash, and not the net pay.
    QCOMPARE(dong.at(3).toArray().at(cotSo("F")).toDouble(), 6000000.0);
    QCOMPARE(dong.last().toArray().at(cotSo("F")).toDouble(), 11000000.0);

    Common::kyHienTai = kThang3;
    QVERIFY(xoaPhieuThang5());
}

// "BC kiêm chi lương" pays through the bank exactly the rows and total of the bank list, in cash
// the rest of every positive pay, and neither way a negative one, which it shows as it is.
void tst_inluong::baoCaoKiemChi_data()
{
    QTest::addColumn<QString>("nv");
    QTest::addColumn<QString>("thucLanh");
    QTest::addColumn<QString>("tienMat");
    QTest::addColumn<QString>("chuyenKhoan");
    QTest::newRow("trên danh sách") << "NV5" << "5.000.000" << "0" << "5.000.000";
    QTest::newRow("âm") << "NV6" << "-822.655" << "0" << "0";
    QTest::newRow("không tài khoản") << "NV7" << "3.000.000" << "3.000.000" << "0";
    QTest::newRow("tài khoản trống") << "NV8" << "2.500.000" << "2.500.000" << "0";
    QTest::newRow("tất cả tiền mặt") << "NV9" << "4.000.000" << "4.000.000" << "0";
    QTest::newRow("một phần tiền mặt") << "NVA" << "7.000.000" << "1.000.000" << "6.000.000";
    // Net pay is 21,500,000 less the 822,655 NV6 owes. Cash is 3,000,000 + 2,500,000 + 4,000,000 +
    // 1,000,000. Cash and bank together exceed net pay by exactly NV6's debt, which is paid
    // neither way.
    QTest::newRow("Tổng cộng") << "Tổng cộng (6 người)" << "20.677.345" << "10.500.000" << "11.000.000";
}

void tst_inluong::baoCaoKiemChi()
{
    QFETCH(QString, nv);
    QFETCH(QString, thucLanh);
    QFETCH(QString, tienMat);
    QFETCH(QString, chuyenKhoan);
    QVERIFY(themPhieuThang5());
    Common::kyHienTai = kThang5;
    const QString thuMuc = m_tmp.filePath(QStringLiteral("kiemchi_") + QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(thuMuc));
    LimeReport::ReportEngine::datThuMucThu(thuMuc);
    // The order of these two prints fixes their places in ra: the report is at 0 and the bank list
    // at 1.
    InLuong::bam(2, QString(), 1);   // the payroll form's "BC kiêm chi lương"
    InLuong::bam(3, QString(), 1);   // and its bank list
    LimeReport::ReportEngine::datThuMucThu(QString());
    // The period and the rows are put back before the output is checked, so a failed check does
    // not spoil the next data row, which inserts the same employees.
    Common::kyHienTai = kThang3;
    QVERIFY(xoaPhieuThang5());
    const QList<QJsonObject> ra = banIn(thuMuc);
    QCOMPARE(ra.size(), 2);
    QVERIFY2(ra.at(0).value(QStringLiteral("error")).toString().isEmpty(), qPrintable(ra.at(0).value("error").toString()));
    const QString text = ra.at(0).value(QStringLiteral("text")).toString();
    QString dong;
    // If several lines contain the text, the last one is kept.
    for (const QString &d : text.split(QLatin1Char('\n')))
        if (d.contains(nv))
            dong = d;
    QVERIFY2(!dong.isEmpty(), qPrintable(text));
    // The last three amounts of the line: "Thực lãnh", "Tiền mặt", "Chuyển khoản".
    QStringList o = dong.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    QVERIFY2(o.size() >= 3, qPrintable(dong));
    QCOMPARE(o.mid(o.size() - 3), QStringList({thucLanh, tienMat, chuyenKhoan}));
    // The bank list moves the same money.
    const QString nganHang = ra.at(1).value(QStringLiteral("text")).toString();
    QVERIFY2(nganHang.contains(QStringLiteral("Tổng cộng (2 người)")) && nganHang.contains(QStringLiteral("11.000.000")),
             qPrintable(nganHang));
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QELVO_TEST_MAIN(tst_inluong)
#include "tst_inluong.moc"
