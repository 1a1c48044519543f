// The timesheet list: opens the timekeeping form and chooses a department of N employees
// (2,000 and 20,000 by default) until the list is painted, against the same statement run
// into a QSqlQueryModel shown in a plain QTableView of the size of the form's list, painted.
// The sides take turns, the first alternating; prints both median times and the median of the
// pair ratios (goal: the form at most 1.5 times the plain view, at each size).
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_dschamcong [runs]
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "testsupport.h"
#include "common.h"
#include "formchamcong.h"
#include "giaodich.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSize>
#include <QSqlQueryModel>
#include <QStringList>
#include <QTableView>
#include <QVector>
#include <cstdio>
#include <cstdlib>

namespace {

const int kKy = 202603;
const int kLo = 1000;

// Department pb gets n employees with a timesheet each.
bool themPhong(int pb, int n, QString *loi)
{
    GiaoDich gd;
    if (!gd.moDau()) {
        *loi = gd.loi();
        return false;
    }
    QSqlQuery q;
    if (!q.exec(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (%1, 'Phòng %1')").arg(pb))) {
        *loi = q.lastError().text();
        return false;
    }
    for (int dau = 0; dau < n; dau += kLo) {
        QStringList nv, cc;
        for (int i = dau; i < qMin(n, dau + kLo); ++i) {
            const QString ma = QStringLiteral("P%1-%2").arg(pb).arg(i, 6, 10, QLatin1Char('0'));
            nv << QStringLiteral("('%1', 'Nhân viên phòng %2 số %3', %2, 1, '2020-01-01')").arg(ma).arg(pb).arg(i);
            cc << QStringLiteral("(%1, '%2', %3, 26, %4, %5, %6, %7)").arg(kKy).arg(ma).arg(i % 2).arg(20 + i % 7)
                      .arg(i % 4).arg(0.5 * (i % 3)).arg(i % 2);
        }
        if (!q.exec(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, NGAY_VAO_LAM) VALUES ")
                    + nv.join(QLatin1Char(',')))
            || !q.exec(QStringLiteral("INSERT INTO CHAMCONG (KYID, NHANVIENID, DA_CHAM, SO_NGAY_QUY_DINH, TONG_SO_NGAY_CONG, "
                                      "SO_NGAY_NGHI_PHEP, NGOAI_GIO_NGAY_THUONG, TRUC_NOI_BO_NGAY_THUONG) VALUES ")
                       + cc.join(QLatin1Char(',')))) {
            *loi = q.lastError().text();
            return false;
        }
    }
    return gd.xacNhan();
}

// A user whose timekeeping list holds the departments.
bool dangNhap(const QList<int> &phong)
{
    return TestSupport::dangNhapVoiPhong(QStringLiteral("bench.ns"), {}, {{QStringLiteral("chamCong"), phong}});
}

// The same statement in a plain view of the given size.
int tran(int pb, const QSize &kichThuoc)
{
    QSqlQuery q;
    q.prepare(FormChamCong::cauLenhDanhSach());
    q.bindValue(QStringLiteral(":kyid"), kKy);
    q.bindValue(QStringLiteral(":phongbanid"), pb);
    q.exec();
    QSqlQueryModel m;
    m.setQuery(q);
    QTableView v;
    v.setModel(&m);
    v.resize(kichThuoc);
    Bench::veXong(&v);
    return m.rowCount();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The icons, registered as the main windows register them.
    Q_INIT_RESOURCE(qelvo);
    // Runs of some 15 ms at 2,000: more pairs steady the median on a loaded machine.
    const int soLan = argc > 1 ? atoi(argv[1]) : 9;
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_dschamcong"))
        return 1;
    Bench::datKyHienTai(kKy);
    const QList<int> coSo = {Bench::co(2000, 5), Bench::co(20000, 8)};
    int rc = 1;
    QSqlQuery cv;
    if (!cv.exec(QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Thợ máy')"))
        || !themPhong(1, 10, &loi) || !themPhong(2, coSo.at(0), &loi) || !themPhong(3, coSo.at(1), &loi)
        || !dangNhap({1, 2, 3})) {
        fprintf(stderr, "data: %s\n", qPrintable(loi));
    } else {
        rc = 0;
        // The plain view paints as many cells as the form's list: it gets the list's size.
        QSize kichThuocDs;
        {
            FormChamCong f;
            Bench::veXong(&f);
            kichThuocDs = f.findChild<QTableView *>(QStringLiteral("tableViewdanhSach"))->size();
        }
        for (int k = 0; k < coSo.size(); ++k) {
            const int pb = k + 2;
            QVector<double> form, tho;
            int demForm = 0, demTho = 0;
            const auto motBen = [&](bool sanPham) {
                QElapsedTimer t;
                t.start();
                if (sanPham) {
                    FormChamCong f;
                    auto *phong = f.findChild<QComboBox *>(QStringLiteral("comboBoxPhongBan"));
                    phong->setCurrentIndex(phong->findData(pb, Qt::UserRole));
                    Bench::veXong(&f);
                    form << t.nsecsElapsed() / 1e6;
                    demForm = f.danhSach()->rowCount();
                } else {
                    demTho = tran(pb, kichThuocDs);
                    tho << t.nsecsElapsed() / 1e6;
                }
            };
            for (int lan = 0; lan < soLan; ++lan) {
                motBen(lan % 2 == 0);
                motBen(lan % 2 != 0);
            }
            printf("timesheet list, department of %d employees, %d runs a side: form %.1f ms, plain view %dx%d %.1f ms "
                   "(medians); rows fetched %d/%d\n", coSo.at(k), soLan, Bench::trungVi(form), kichThuocDs.width(),
                   kichThuocDs.height(), Bench::trungVi(tho), demForm, demTho);
            Bench::inMucTieu(k == 0 ? "form / plain view, 2,000" : "form / plain view, 20,000",
                             Bench::tyLeTrungVi(form, tho), 1.5);
            if (demForm != demTho || demForm != coSo.at(k)) {
                fprintf(stderr, "the sides listed different rows\n");
                rc = 1;
            }
        }
    }
    csdl.xoa();
    return rc;
}
