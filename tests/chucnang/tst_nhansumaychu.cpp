// HR and payroll on a server that stops, restarts or holds a lock: the login, the employee
// file and list, the payroll run and the timesheet list go on without a restart of the program.
#include "maychurieng.h"

#include "chamcong.h"
#include "common.h"
#include "config_sqlconnect.h"
#include "constants.h"
#include "dialoghopdongexpired.h"
#include "dialognhanvien.h"
#include "dialogxemngaynghiconlai.h"
#include "formchamcong.h"
#include "formnghiluu.h"
#include "formnhanvien.h"
#include "formnhanvienduoctuyen.h"
#include "formtamung.h"
#include "formthuong.h"
#include "formthuongle.h"
#include "formquanlyluong.h"
#include "formquanlyquyetdinh.h"
#include "khoidong.h"
#include "login.h"
#include "mainwindow.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QTextEdit>
#include <QScrollBar>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QSqlError>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

#include <algorithm>

using namespace TestSupport;

namespace {

const int kThang3 = 202603;

bool themNV(const QString &id, int phong)
{
    return chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, CUMKHUVUCID, "
                               "NGAY_VAO_LAM, LUONG_CO_BAN, LUONG_THOI_GIAN) VALUES (?, ?, ?, 1, 1, '2020-01-01', "
                               "5000000, 8000000)"),
                {id, QStringLiteral("Tên ") + id, phong});
}

bool themCong(const QString &nv)
{
    ChamCong c(kThang3);
    c.tuCham();
    c.nhanVienId = nv;
    c.tinhCong();
    return c.commit();
}

QStringList cotMa(const QAbstractItemModel *m, int cot)
{
    QStringList ds = cotCuaMoHinh(m, cot);
    ds.sort();
    return ds;
}

// The default connection dies with the server: killed, then started again.
void khoiDongLai()
{
    mayChuRieng()->giet();
    QVERIFY(mayChuRieng()->chay());
}

} // namespace

class tst_nhansumaychu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dangNhapKhiMayChuLenSau();
    void hoSoSauKhoiDongLai();
    void danhSachDeMoQuaKhoiDongLai();
    void tinhLuongSauKhoiDongLai();
    void loGapDongBiKhoa();
    void timSauKhoiDongLai_data();
    void timSauKhoiDongLai();
    void ngayPhepSauKhoiDongLai();
};

void tst_nhansumaychu::initTestCase()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Phòng A')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Kế toán')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO CUM_KHU_VUC (CUMKHUVUCID, TEN_GIAM_DOC, TEN_CHUC_VU, DIA_CHI_CONG_TY) "
                                "VALUES (1, 'Giám đốc', 'Giám đốc', 'Biên Hòa')")));
    Common::NAM_HIEN_TAI = 2026;
}

void tst_nhansumaychu::init()
{
    Common::kyHienTai = kThang3;
    Common::kyHienTai_thang = 3;
    Common::kyHienTai_nam = 2026;
    for (const char *t : {"PHIEU_LUONG", "CHAMCONG", "NGHI_VIEC", "NHAN_VIEN"})
        QVERIFY(chay(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    // Every right the forms below ask for, and department 1 for timekeeping and payroll.
    const QStringList quyen{QUYEN_XEM_CHI_TIET_NV, QUYEN_TIM_VA_XEM, QUYEN_XEM_TINH_LUONG, QUYEN_SUA_NGAY_PHEP};
    QVERIFY(dangNhapVoiPhong(QStringLiteral("nhansu"), quyen,
                             {{QStringLiteral("danhSach"), {1}}, {QStringLiteral("chamCong"), {1}}, {QStringLiteral("tinhLuong"), {1}}},
                             QStringLiteral("Phạm Nhân Sự")));
}

void tst_nhansumaychu::cleanup()
{
    mayChuRieng()->tiepTuc();
    QVERIFY(mayChuRieng()->chay());
    QString loi;
    QVERIFY2(config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database(), &loi), qPrintable(loi));
}

// With the server down the login gives its one warning; once the server is up, the same
// dialog logs in and the main window opens.
void tst_nhansumaychu::dangNhapKhiMayChuLenSau()
{
    QTemporaryDir thuMuc;
    const QString cu = QDir::currentPath();
    QDir::setCurrent(thuMuc.path());
    const MayChu m = CsdlThu::hienTai()->mayChu();
    QVERIFY(config_sqlconnect().luuCauHinh(QStringLiteral("connect.conf"), m.ip(), m.user, m.pass,
                                           CsdlThu::hienTai()->ten()));
    Common::xoaNguoiDung();
    mayChuRieng()->giet();
    {
        KhoiDong k(QStringLiteral("nhansu"));
        QVERIFY(k.batDau());
        QVERIFY(!k.daKetNoi());
        login *dlg = k.hopDangNhap();
        datText(dlg, QStringLiteral("user"), QStringLiteral("nhansu"));
        datText(dlg, QStringLiteral("password"), QStringLiteral("matkhau-thu"));
        QPushButton *ok = tim<QDialogButtonBox>(dlg, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
        DialogResponder r;
        ok->click();
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().text, QStringLiteral("Sai tên or mật khâu, hoặc kiểm tra lại đường truyền mạng"));
        QVERIFY(!k.cuaSoChinh()->isVisible());

        QVERIFY(mayChuRieng()->chay());
        ok->click();
        QVERIFY(k.daKetNoi());
        QVERIFY(!dlg->isVisible());
        QVERIFY(k.cuaSoChinh()->isVisible());
        QCOMPARE(k.cuaSoChinh()->windowTitle(), QStringLiteral("Nhân Sự"));
        QCOMPARE(r.seen.size(), 1);
        QCOMPARE(k.ketThuc(0), 0);
    }
    QDir::setCurrent(cu);
    // The program's connection went with the login: the fixture's comes back for what follows.
    QVERIFY(CsdlThu::hienTai()->ketNoiKhac(QLatin1String(QSqlDatabase::defaultConnection)).isOpen());
    init();
}

// The employee file and the list after a restart read and store again at the first try;
// while the server is down they say so, and a file that could not be read stores nothing.
void tst_nhansumaychu::hoSoSauKhoiDongLai()
{
    QVERIFY(themNV("NV1", 1));
    {
        FormNhanVien ds;
        QCOMPARE(cotMa(ds.findChild<QTableView *>("tableViewChuaHD")->model(), 1), QStringList{"NV1"});
    }

    // Opened before, saved after the restart.
    {
        DialogNhanVien d(QStringLiteral("NV1"));
        d.show();
        QCOMPARE(tim<QLineEdit>(&d, "lineEditHoTen")->text(), QStringLiteral("Tên NV1"));
        khoiDongLai();
        QVERIFY(datText(&d, "lineEditHoTen", QStringLiteral("Nguyễn Văn Một")));
        DialogResponder r;
        QVERIFY(bam(&d, "pushButtonTaoHS"));
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(giaTri("SELECT HO_VA_TEN FROM NHAN_VIEN WHERE NHANVIENID = 'NV1'").toString(),
             QStringLiteral("Nguyễn Văn Một"));

    // Server down: the list and the file say why; the blank file refuses to store.
    mayChuRieng()->giet();
    {
        DialogResponder r;
        FormNhanVien ds;
        QVERIFY(r.waitFor(1));
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Không đọc được danh sách nhân viên.\n")), qPrintable(r.last().text));
        QVERIFY2(r.last().text.contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")), qPrintable(r.last().text));
        QCOMPARE(r.seen.size(), 1);
        DialogNhanVien d(QStringLiteral("NV1"));
        QVERIFY(r.waitFor(2));
        QVERIFY2(r.last().text.contains(QStringLiteral("Không đọc được hồ sơ của nhân viên NV1")), qPrintable(r.last().text));
        QVERIFY(tim<QLineEdit>(&d, "lineEditHoTen")->text().isEmpty());
        QVERIFY(mayChuRieng()->chay());
        d.show();
        QTest::keyClick(tim<QLineEdit>(&d, "lineEditHoTen"), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(r.waitFor(3));
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Khong the tiep tuc, xin hay thu lai!\n")), qPrintable(r.last().text));
        QVERIFY(d.result() != int(QDialog::Accepted));
    }
    QVERIFY(config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database(), nullptr));   // the test's own read
    QCOMPARE(giaTri("SELECT HO_VA_TEN FROM NHAN_VIEN WHERE NHANVIENID = 'NV1'").toString(),
             QStringLiteral("Nguyễn Văn Một"));

    // Restarted while nothing was open: the list and the file reopened hold the data.
    khoiDongLai();
    DialogResponder r;
    FormNhanVien ds;
    QCOMPARE(cotMa(ds.findChild<QTableView *>("tableViewChuaHD")->model(), 1), QStringList{"NV1"});
    khoiDongLai();
    DialogNhanVien d(QStringLiteral("NV1"));
    QCOMPARE(tim<QLineEdit>(&d, "lineEditHoTen")->text(), QStringLiteral("Nguyễn Văn Một"));
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
}

namespace {

// Another user's work while the program's connection is closed: a period, a department and an
// employee that come before those chosen, and one more advance, bonus and holiday bonus of the
// period.
bool ghiNguoiKhac(int lan, QString *loi)
{
    const QString nv = QStringLiteral("0MOI%1").arg(lan);
    const QStringList lenh{
        QStringLiteral("INSERT INTO KY (KYID, DIEN_GIAI, THANG, NAM) VALUES (%1, 'Kỳ thêm %2', %3, 2026)")
            .arg(202601 - lan).arg(lan).arg(1 - lan),
        QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (%1, 'Phòng thêm')").arg(1 - lan),
        QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, CUMKHUVUCID, NGAY_VAO_LAM) "
                       "VALUES ('%1', 'Tên %1', 1, 1, 1, '2020-01-01')").arg(nv),
        QStringLiteral("INSERT INTO TAM_UNG (NHANVIENID, KYID, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN, LA_DOT_1) "
                       "VALUES ('%1', %2, '2026-03-20', 'Thêm', 300000, 0)").arg(nv).arg(kThang3),
        QStringLiteral("INSERT INTO THUONG (NHANVIENID, KYID, GHI_CHU, SO_TIEN) VALUES ('%1', %2, 'Thêm', 200000)").arg(nv).arg(kThang3),
        QStringLiteral("INSERT INTO THUONG_LE (NHANVIENID, KYID, SO_TIEN, TIEN_MAT, NOI_DUNG) VALUES ('%1', %2, 100000, 1, 'Thêm')")
            .arg(nv).arg(kThang3),
    };
    QSqlDatabase khac = CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("khac"));
    QSqlQuery q(khac);
    for (const QString &l : lenh)
        if (!q.exec(l)) {
            *loi = q.lastError().text() + QStringLiteral(" | ") + l;
            return false;
        }
    return true;
}

QString tienCua(const QString &sql)
{
    return QLocale(QLocale::English).toString(giaTri(sql, {kThang3}).toLongLong());
}

} // namespace

// Lists left open across two restarts: the employee list, the timesheets, the payroll, the
// advances, the bonuses and the holiday bonuses, their period and department combo boxes too.
// The last row of each list is chosen; while the connection is closed another user adds rows
// before the choices and to the period's lists. Another form's read opens the connection
// again (the employee file's "Cập nhật", the payroll's "Tính lại lương"); those left open are
// painted, scrolled and their combo boxes opened without a crash, show what the server holds,
// keep each choice on its row and show the period's totals.
void tst_nhansumaychu::danhSachDeMoQuaKhoiDongLai()
{
    QVERIFY(themNV("C1", 1) && themCong("C1"));
    QVERIFY(themNV("C2", 1) && themCong("C2"));
    for (const char *nv : {"C1", "C2"}) {
        QVERIFY(chay(QStringLiteral("INSERT INTO TAM_UNG (NHANVIENID, KYID, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN, LA_DOT_1) "
                                    "VALUES (?, ?, '2026-03-10', 'Tạm ứng', 1000000, 0)"), {QLatin1String(nv), kThang3}));
        QVERIFY(chay(QStringLiteral("INSERT INTO THUONG (NHANVIENID, KYID, GHI_CHU, SO_TIEN) VALUES (?, ?, 'Thưởng', 500000)"),
                     {QLatin1String(nv), kThang3}));
        QVERIFY(chay(QStringLiteral("INSERT INTO THUONG_LE (NHANVIENID, KYID, SO_TIEN, TIEN_MAT, NOI_DUNG) "
                                    "VALUES (?, ?, 300000, 1, 'Lễ')"), {QLatin1String(nv), kThang3}));
    }
    FormNhanVien ds;
    FormChamCong cc;
    FormQuanLyLuong luong;
    FormTamUng tamUng;
    FormThuong thuong(kThang3);
    FormThuongLe thuongLe(kThang3);
    const QList<QWidget *> cac{&ds, &cc, &luong, &tamUng, &thuong, &thuongLe};
    for (QWidget *f : cac)
        f->show();
    for (QWidget *f : cac)
        QVERIFY(QTest::qWaitForWindowExposed(f));
    const QAbstractItemModel *nv = ds.findChild<QTableView *>("tableViewChuaHD")->model();
    QCOMPARE(cotMa(nv, 1), QStringList({"C1", "C2"}));
    QCOMPARE(cotMa(cc.danhSach(), 1), QStringList({"C1", "C2"}));
    auto dung = [](QWidget *f) {
        f->grab();
        for (QTableView *v : f->findChildren<QTableView *>()) {
            v->verticalScrollBar()->setValue(v->verticalScrollBar()->maximum());
            v->grab();
        }
        for (QComboBox *c : f->findChildren<QComboBox *>()) {
            c->showPopup();
            c->view()->grab();
            c->hidePopup();
        }
    };
    QSqlDatabase doc = CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("doc"));
    DialogResponder r;
    int daDoi = 0;
    QStringList moiNv;
    for (int lan = 1; lan <= 2; ++lan) {
        QHash<QWidget *, QList<LuaChon>> truoc;
        for (QWidget *f : cac) {
            for (QTableView *v : f->findChildren<QTableView *>()) {
                const int n = v->model() ? v->model()->rowCount() : 0;
                if (!v->isVisible() || n < 2 || v->columnAt(1) < 0)
                    continue;
                const QModelIndex i = v->model()->index(n - 1, v->columnAt(1));
                v->scrollTo(i);
                QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
            }
            truoc.insert(f, luaChonCua(f));
        }
        khoiDongLai();
        QString loi;
        QVERIFY2(ghiNguoiKhac(lan, &loi), qPrintable(loi));
        moiNv << QStringLiteral("0MOI%1").arg(lan);
        if (lan == 1) {
            DialogNhanVien d(QStringLiteral("C1"));
            d.show();
            tim<QTextEdit>(&d, "textEditGhiChu")->setPlainText(QStringLiteral("Ghi chú sau khởi động"));
            QVERIFY(bam(&d, "pushButtonTaoHS"));
        } else {
            QVERIFY(bam(&luong, "pushButtonTinhLaiLuong"));
        }
        QTRY_VERIFY(std::none_of(cac.cbegin(), cac.cend(), conBanSao));
        for (QWidget *f : cac)
            dung(f);
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
        QVERIFY(config_sqlconnect::kiemTraKetNoi(doc));
        for (QWidget *f : cac) {
            const QStringList sai = kiemTraSauMoLai(f, truoc.value(f), doc, &daDoi);
            QVERIFY2(sai.isEmpty(), qPrintable(QString::fromLatin1(f->metaObject()->className()) + QStringLiteral(": ")
                                               + sai.join(QLatin1Char('\n'))));
        }
        QCOMPARE(cotMa(nv, 1), QStringList(moiNv) << QStringLiteral("C1") << QStringLiteral("C2"));
        QCOMPARE(cotMa(cc.danhSach(), 1), QStringList({"C1", "C2"}));
        // Each total the form shows is the period's on the server now.
        const QString tongTamUng = tim<QLabel>(&tamUng, "label")->text();
        QVERIFY2(tongTamUng.contains(QStringLiteral("<b>%1</b>").arg(tienCua("SELECT SUM(SO_TIEN) FROM TAM_UNG WHERE KYID = ?"))),
                 qPrintable(tongTamUng));
        QCOMPARE(tim<QDoubleSpinBox>(&thuong, "doubleSpinBox")->value(),
                 giaTri("SELECT SUM(SO_TIEN) FROM THUONG JOIN NHAN_VIEN USING (NHANVIENID) WHERE KYID = ? AND PHONGBANID = 1",
                        {kThang3}).toDouble());
        const QString tongLe = tim<QLabel>(&thuongLe, "labelTong")->text();
        QVERIFY2(tongLe.contains(QStringLiteral("<b>%1</b>").arg(tienCua("SELECT SUM(SO_TIEN) FROM THUONG_LE WHERE KYID = ?"))),
                 qPrintable(tongLe));
    }
    QVERIFY(daDoi > 0);
    doc.close();
    QCOMPARE(giaTri("SELECT GHI_CHU FROM NHAN_VIEN WHERE NHANVIENID = 'C1'").toString(),
             QStringLiteral("Ghi chú sau khởi động"));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM PHIEU_LUONG WHERE KYID = ? AND NHANVIENID IN ('C1', 'C2')", {kThang3}).toInt(), 2);
    for (const char *t : {"TAM_UNG", "THUONG", "THUONG_LE"})
        QVERIFY(chay(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    QVERIFY(chay(QStringLiteral("DELETE FROM KY WHERE THANG < 1")));
    QVERIFY(chay(QStringLiteral("DELETE FROM PHONG_BAN WHERE PHONGBANID < 1")));
}

// A run after a restart stores its payslips and names nobody, with the statements of the run
// before it gone; the bar of the second run is not hidden by the first run's timer; the
// timesheet list refreshed after a restart shows the rows as they are now.
void tst_nhansumaychu::tinhLuongSauKhoiDongLai()
{
    QVERIFY(themNV("A1", 1) && themCong("A1"));
    FormQuanLyLuong f;
    f.show();
    DialogResponder r;
    QVERIFY(bam(&f, "pushButtonTinhLaiLuong"));
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    QElapsedTimer t;
    t.start();
    QCOMPARE(giaTri("SELECT COUNT(*) FROM PHIEU_LUONG WHERE NHANVIENID = 'A1'").toInt(), 1);

    QVERIFY(themNV("A2", 1) && themCong("A2"));
    khoiDongLai();
    // The second run ends a second or more after the first, so the first run's reset comes
    // while the second's bar is shown and before the second's own reset.
    QTest::qWait(int(qMax<qint64>(0, 1000 - t.elapsed())));
    QVERIFY(bam(&f, "pushButtonTinhLaiLuong"));
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM PHIEU_LUONG WHERE NHANVIENID = 'A2' AND KYID = ?", {kThang3}).toInt(), 1);
    auto *thanh = tim<QProgressBar>(&f, "progressBar");
    // Past the first run's own five seconds: what is checked is that it did not hide this bar.
    QTest::qWait(int(qMax<qint64>(0, 5300 - t.elapsed())));
    QVERIFY(thanh->isVisible());
    QCOMPARE(thanh->value(), 1);

    // The timesheet list, refreshed after a restart, shows what is stored now.
    FormChamCong cc;
    QCOMPARE(cotMa(cc.danhSach(), 1), QStringList({"A1", "A2"}));
    khoiDongLai();
    {
        // Another user's change, on a connection of its own.
        QSqlDatabase khac = CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("khac"));
        QSqlQuery q(khac);
        QVERIFY(q.exec(QStringLiteral("DELETE FROM PHIEU_LUONG WHERE NHANVIENID = 'A2'")));
        QVERIFY(q.exec(QStringLiteral("DELETE FROM CHAMCONG WHERE NHANVIENID = 'A2'")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("khac"));
    QVERIFY(bam(&cc, "pushButtonlamMoi"));
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    QCOMPARE(cotMa(cc.danhSach(), 1), QStringList{"A1"});
    // Down: the list says why and keeps no rows of before.
    mayChuRieng()->giet();
    QVERIFY(bam(&cc, "pushButtonlamMoi"));
    QVERIFY(r.waitFor(1));
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Không đọc được danh sách chấm công.\n")), qPrintable(r.last().text));
    QCOMPARE(cc.danhSach()->rowCount(), 0);
}

// A batch that meets a payslip row locked by another user waits once and names nobody.
void tst_nhansumaychu::loGapDongBiKhoa()
{
    for (const char *nv : {"B1", "B2", "B3"})
        QVERIFY(themNV(QLatin1String(nv), 1) && themCong(QLatin1String(nv)));
    QSqlDatabase khac = CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("khoa"));
    QSqlQuery k(khac);
    QVERIFY(k.exec(QStringLiteral("START TRANSACTION")));
    QVERIFY(k.exec(QStringLiteral("INSERT INTO PHIEU_LUONG (NHANVIENID, KYID) VALUES ('B3', %1)").arg(kThang3)));
    QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")));

    FormQuanLyLuong f;
    DialogResponder r;
    QVERIFY(bam(&f, "pushButtonTinhLaiLuong"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi không thể thêm mới"));
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Lỗi không thể thêm dữ liệu\n")), qPrintable(r.last().text));
    QVERIFY2(r.last().text.contains(QStringLiteral("đang được ghi ở nơi khác")), qPrintable(r.last().text));
    // Nothing redone one by one: the two free payslips were not stored either.
    QVERIFY(k.exec(QStringLiteral("ROLLBACK")));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM PHIEU_LUONG").toInt(), 0);
    QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT")));
    k = QSqlQuery();
    khac.close();
}

void tst_nhansumaychu::timSauKhoiDongLai_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<QString>("luoi");
    QTest::addColumn<QString>("tieuDe");   // the caption of column 1
    QTest::newRow("retired employees") << 0 << "treeView" << "Họ và tên";
    QTest::newRow("decisions") << 1 << "tableViewNhanVien" << "Họ và tên";
    QTest::newRow("contracts ending") << 2 << "treeView" << "Mã Hợp Đồng";
    QTest::newRow("hired in a round") << 3 << "treeViewDctuyen" << "HO_VA_TEN";
}

// A list's search left open across a restart finds its rows at the first click; on a stopped
// server it says why; once the server is back the same click shows the rows and the captions.
// The lists read once are opened again instead, as their buttons do.
void tst_nhansumaychu::timSauKhoiDongLai()
{
    QFETCH(int, loai);
    QFETCH(QString, luoi);
    QFETCH(QString, tieuDe);
    QVERIFY(themNV("NV1", 1));
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO KY_TUYEN_NHAN_VIEN (KYTUYENNVID, NOI_DUNG_TUYEN) VALUES (7, 'Thợ máy')")));
    QVERIFY(chay(QStringLiteral("UPDATE NHAN_VIEN SET HET_HAN_HD = CURDATE(), ID_HOP_DONG_HT = 'HD1', KYTUYENNVID = 7")));
    QVERIFY(chay(QStringLiteral("INSERT INTO NGHI_VIEC (NHANVIENID, NGAY_NGHI, LY_DO) VALUES ('NV1', CURDATE(), 'Về quê')")));
    auto tao = [loai]() -> QWidget * {
        switch (loai) {
        case 0: return new FormNghiLuu;
        case 1: return new FormQuanLyQuyetDinh;
        case 2: return new DialogHopDongExpired;
        default: return new FormNhanVienDuocTuyen(QStringLiteral("7"));
        }
    };
    const bool moLai = loai >= 2;
    std::unique_ptr<QWidget> f;
    if (!moLai) {
        f.reset(tao());
        f->show();
    }
    // choMs: how long a message that must come may take; one that must not is looked for 300 ms.
    auto tim1 = [&](int choMs = 300) {
        DialogResponder r;
        if (moLai) {
            f.reset(tao());
            f->show();
        } else {
            bam(f.get(), QStringLiteral("pushButtonTim"));
        }
        r.waitFor(1, choMs);
        return r.seen.isEmpty() ? QString() : r.last().text;
    };
    auto m = [&]() { return tim<QAbstractItemView>(f.get(), luoi)->model(); };
    QString chu = tim1();
    QVERIFY2(chu.isEmpty(), qPrintable(chu));
    QCOMPARE(cotMa(m(), 0), QStringList{"NV1"});

    khoiDongLai();
    chu = tim1();
    QVERIFY2(chu.isEmpty(), qPrintable(chu));
    QCOMPARE(cotMa(m(), 0), QStringList{"NV1"});

    mayChuRieng()->giet();
    chu = tim1(30000);
    QVERIFY2(chu.startsWith(QStringLiteral("Không đọc được danh sách.\n")), qPrintable(chu));
    QVERIFY2(chu.contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")), qPrintable(chu));
    QCOMPARE(m()->rowCount(), 0);

    QVERIFY(mayChuRieng()->chay());
    chu = tim1();
    QVERIFY2(chu.isEmpty(), qPrintable(chu));
    QCOMPARE(cotMa(m(), 0), QStringList{"NV1"});
    QCOMPARE(m()->headerData(1, Qt::Horizontal).toString(), tieuDe);
    f.reset();
    QVERIFY(chay(QStringLiteral("DELETE FROM NGHI_VIEC")));
}

// The leave balances left open across a restart: "Sửa ngày" on a row stores the balance typed,
// and the list, read again by the statement it keeps, still shows its row.
void tst_nhansumaychu::ngayPhepSauKhoiDongLai()
{
    QVERIFY(themNV("NV1", 1));
    QVERIFY(themCong("NV1"));
    DialogXemNgayNghiConLai d(1);
    d.show();
    QAbstractItemModel *m = tim<QTableView>(&d, QStringLiteral("tableView"))->model();
    QCOMPARE(m->rowCount(), 1);
    khoiDongLai();
    DialogResponder r;
    r.then([](QWidget *w) {
        auto *hop = qobject_cast<QInputDialog *>(w);
        QVERIFY(hop);
        // Typed as users write it, with a decimal comma.
        auto *e = hop->findChild<QLineEdit *>();
        QVERIFY(e);
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("3,5"));
        QTest::keyClick(e, Qt::Key_Return);
    });
    QVERIFY(bamMenuDong(&d, QStringLiteral("tableView"), 0));
    // Not painted again here: the period combo's rows belong to the connection before.
    d.hide();
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("NV1"));
    QCOMPARE(giaTri(QStringLiteral("SELECT M_NGAY_NGHI_CUA_THANG FROM CHAMCONG WHERE NHANVIENID = 'NV1' AND KYID = ?"),
                    {kThang3}).toDouble(),
             3.5);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    return MayChuRieng::chayBoKiemThu<tst_nhansumaychu>(QStringLiteral("tst_nhansumaychu"), argc, argv);
}

#include "tst_nhansumaychu.moc"
