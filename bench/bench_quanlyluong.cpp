// The payroll form: opens it on a period and department of 2,500 payslips until it is
// painted, against the same SELECTs (the periods and the departments of its two lists, the
// 35-column payslip list and its sums) run into QSqlQueryModels, the payslip list shown in a
// plain QTableView of the size of the form's grid, painted. The sides take turns, the first
// alternating; prints both median times and the median of the pair ratios (goal: the form at
// most 1.25 times the plain view).
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_quanlyluong [runs]
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "formquanlyluong.h"
#include "quanlyluong.h"

#include <QApplication>

namespace {

const int kKy = 202603;
// The goal line; each side's instructions are counted under this name.
const char kMucTieu[] = "payroll form / plain view";

// n employees of department 1, each with a payslip of the period.
bool themPhieu(int n, QString *loi)
{
    QStringList lenh = {QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Xưởng dịch vụ')"),
                        QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Kỹ thuật viên')")};
    for (int dau = 0; dau < n; dau += 1000) {
        QStringList nv, pl;
        for (int i = dau; i < qMin(n, dau + 1000); ++i) {
            const QString ma = QStringLiteral("NL%1").arg(i, 6, 10, QLatin1Char('0'));
            nv << QStringLiteral("('%1', 'Trần Thị Nhân Viên %2', 1, 1, '2020-01-01')").arg(ma).arg(i);
            pl << QStringLiteral("('%1', %2, %3, %4, %5, %6, %7)")
                      .arg(ma).arg(kKy).arg(5000000 + i * 1000).arg(8000000 + i * 700).arg(12000000 + i * 900)
                      .arg(11000000 + i * 800).arg(i % 5 * 100000);
        }
        lenh << QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, NGAY_VAO_LAM) VALUES ")
                    + nv.join(QLatin1Char(','))
             << QStringLiteral("INSERT INTO PHIEU_LUONG (NHANVIENID, KYID, LUONG_CO_BAN, LUONG_THOI_GIAN, LUONG_THUC_TE, "
                               "DUOC_LANH, NG_LUONG) VALUES ")
                    + pl.join(QLatin1Char(','));
    }
    return Bench::chayGiaoDich(lenh, loi);
}

// The form's statements, bare: the periods, the departments, the list in a plain view of
// size co, and the sums; the list's rows.
int tran(const QSize &co)
{
    QSqlQueryModel ky, phong, ds;
    ky.setQuery(Common::truyVanKy(Common::NAM_HIEN_TAI));
    phong.setQuery(QStringLiteral("select TEN_PHONG_BAN,PHONGBANID from PHONG_BAN"));
    QSqlQuery q;
    q.prepare(QuanLyLuong::sqlDanhSach());
    q.addBindValue(kKy);
    q.addBindValue(QStringLiteral("1"));
    q.exec();
    QTableView v;
    Bench::veTran(q, &ds, &v, -1, co);
    QSqlQuery t;
    t.prepare(QStringLiteral(
        "select sum(DUOC_LANH) as duoclanh,sum(LUONG_THUC_TE) as luongthucte,sum(PHIEU_LUONG.LUONG_CO_BAN) as luongcoban,"
        "sum(PHIEU_LUONG.LUONG_THOI_GIAN+PHIEU_LUONG.LUONG_CO_BAN_DC_TANG) as luongthoigian,sum(CKGT_TAM_UNG) as tamung "
        " from PHIEU_LUONG left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = PHIEU_LUONG.NHANVIENID "
        "where KYID = ? and PHONGBANID = ?"));
    t.addBindValue(kKy);
    t.addBindValue(QStringLiteral("1"));
    if (!t.exec() || !t.next())
        return -1;
    return ds.rowCount();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(qelvo);
    const int soLan = Bench::soLan(argc, argv, 9);
    const int soPhieu = Bench::coDs(2500, 60);
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_quanlyluong"))
        return 1;
    Bench::datKyHienTai(kKy);
    int rc = 1;
    if (!themPhieu(soPhieu, &loi)) {
        fprintf(stderr, "data: %s\n", qPrintable(loi));
    } else {
        rc = 0;
        QSize co;
        {
            FormQuanLyLuong f;
            Bench::veXong(&f);
            co = f.findChild<QTableView *>(QStringLiteral("tableView"))->size();
        }
        QVector<double> form, tho;
        int demForm = 0, demTho = 0;
        const auto motBen = [&](bool sanPham) {
            QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            if (sanPham) {
                FormQuanLyLuong f;
                Bench::veXong(&f);
                form << t.nsecsElapsed() / 1e6;
                demForm = f.findChild<QTableView *>(QStringLiteral("tableView"))->model()->rowCount();
            } else {
                demTho = tran(co);
                tho << t.nsecsElapsed() / 1e6;
            }
        };
        for (int lan = 0; lan < soLan; ++lan)
            Bench::luotCap(lan, [&] { motBen(true); }, [&] { motBen(false); }, kMucTieu);
        printf("payroll form, %d payslips of one period and department, %d runs a side: form %.1f ms, plain view %dx%d "
               "%.1f ms (medians); rows %d/%d\n", soPhieu, soLan, Bench::trungVi(form), co.width(), co.height(),
               Bench::trungVi(tho), demForm, demTho);
        Bench::inMucTieu(kMucTieu, Bench::tyLeTrungVi(form, tho), 1.25);
        Bench::inThoiGian("payroll form", Bench::trungVi(form), demForm, false);
        if (demForm != demTho || demForm != soPhieu) {
            fprintf(stderr, "the sides listed different rows\n");
            rc = 1;
        }
    }
    csdl.xoa();
    return rc;
}
