// The employee list: opens the HR form of a department of 2,500 employees until it is
// painted, against the same two SELECTs (the employees with a contract, the first 50 without
// one) run into QSqlQueryModels shown in two plain QTableViews of the sizes of the form's
// lists, painted. The sides take turns, the first alternating; prints both median times and
// the median of the pair ratios (goal: the form at most 1.5 times the plain views).
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_dsnhanvien [runs]
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "vunglam.h"
#include "formnhanvien.h"
#include "truyvannhanvien.h"

#include <QApplication>

namespace {

const int kPhong = 7;
const char *const kMuc = "employee list / plain views";

// n employees of the department, one in fifty without a contract.
bool themNhanVien(int n, QString *loi)
{
    QStringList lenh = {
        QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (%1, 'Xưởng dịch vụ')").arg(kPhong),
        QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Kỹ thuật viên')")};
    for (int dau = 0; dau < n; dau += 1000) {
        QStringList nv;
        for (int i = dau; i < qMin(n, dau + 1000); ++i)
            nv << QStringLiteral("('NB%1', 'Nguyễn Văn Nhân Viên %1', %2, 1, '0903%1', 'Kỹ sư cơ khí', '2020-01-01', "
                                 "'2021-01-01', '2027-01-01', %3, 'Số %1 đường Lê Lợi')")
                      .arg(i, 6, 10, QLatin1Char('0'))
                      .arg(kPhong)
                      .arg(i % 50 ? QStringLiteral("'HD%1'").arg(i) : QStringLiteral("NULL"));
        lenh << QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, TEL, "
                               "TRINH_DO_CHUYEN_MON, NGAY_VAO_LAM, NGAY_KY_HD, HET_HAN_HD, ID_HOP_DONG_HT, "
                               "DIA_CHI_LD) VALUES ")
                    + nv.join(QLatin1Char(','));
    }
    return Bench::chayGiaoDich(lenh, loi);
}

// A user whose employee list holds the department.
bool dangNhap()
{
    return TestSupport::dangNhapVoiPhong(QStringLiteral("bench.ds"), {}, {{QStringLiteral("danhSach"), {kPhong}}});
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(qelvo);
    const int soLan = Bench::soLan(argc, argv, 9);
    const int soNhanVien = Bench::coDs(2500, 60);
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_dsnhanvien"))
        return 1;
    int rc = 1;
    if (!themNhanVien(soNhanVien, &loi) || !dangNhap()) {
        fprintf(stderr, "data: %s\n", qPrintable(loi));
    } else {
        rc = 0;
        QSize coCo, coChua;
        {
            FormNhanVien *f = Bench::moHoSo<FormNhanVien>();
            coCo = f->findChild<QTableView *>(QStringLiteral("tableView"))->size();
            coChua = f->findChild<QTableView *>(QStringLiteral("tableViewChuaHD"))->size();
            Bench::dongHoSo(f);
        }
        const TruyVanNhanVien truyVan(TruyVanNhanVien::DanhSach);
        QVector<double> form, tho;
        int demForm = 0, demTho = 0;
        const auto motBen = [&](bool sanPham) {
            QCoreApplication::processEvents();
            QElapsedTimer t;
            Bench::batDem();
            t.start();
            if (sanPham) {
                FormNhanVien *f = Bench::moHoSo<FormNhanVien>();
                form << t.nsecsElapsed() / 1e6;
                Bench::ketDem(kMuc, true);
                demForm = f->findChild<QTableView *>(QStringLiteral("tableView"))->model()->rowCount()
                          + f->findChild<QTableView *>(QStringLiteral("tableViewChuaHD"))->model()->rowCount();
                Bench::dongHoSo(f);
            } else {
                QSqlQueryModel m[2];
                QTableView v[2];
                demTho = 0;
                for (int k = 0; k < 2; ++k) {
                    const TruyVanNhanVien::Lenh l = truyVan.theoPhongBan(kPhong, k == 0, false, k == 0 ? 0 : 50);
                    QSqlQuery q;
                    q.prepare(l.sql);
                    for (const QVariant &g : l.giaTri)
                        q.addBindValue(g);
                    q.exec();
                    Bench::veTran(q, &m[k], &v[k], -1, k == 0 ? coCo : coChua);
                    demTho += m[k].rowCount();
                }
                tho << t.nsecsElapsed() / 1e6;
                Bench::ketDem(kMuc, false);
            }
        };
        for (int lan = 0; lan < soLan; ++lan) {
            motBen(lan % 2 == 0);
            motBen(lan % 2 != 0);
        }
        printf("employee list, department of %d employees, %d runs a side: form %.1f ms, plain views %.1f ms "
               "(medians); rows %d/%d\n", soNhanVien, soLan, Bench::trungVi(form), Bench::trungVi(tho), demForm, demTho);
        Bench::inMucTieu(kMuc, Bench::tyLeTrungVi(form, tho), 1.5);
        Bench::inThoiGian("employee list", Bench::trungVi(form), demForm, false);
        const int mong = soNhanVien - (soNhanVien + 49) / 50 + qMin(50, (soNhanVien + 49) / 50);
        if (demForm != demTho || demForm != mong) {
            fprintf(stderr, "the sides listed different rows\n");
            rc = 1;
        }
    }
    csdl.xoa();
    return rc;
}
