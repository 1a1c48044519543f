// The two order registers, "Đặt hàng xe" and "Đặt hàng thùng": each opened until painted over a
// large dealership's customers (6,000; QELVO_BENCH_CO=k makes k times as many), every row
// listed, against the register's own SELECT run bare into a QSqlQueryModel shown in a plain
// QTableView of the register's list size, painted. Both sides are built and put away within
// the time. The sides take turns, the first alternating; prints, per register, both median
// times and the median of the pair ratios (goal: the register at most 1.5 times the plain
// view), and the register's time for the growth goal of bench.sh.
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_dathang [runs]
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "kd_hosodathangthung.h"
#include "kd_hosodathangxe.h"

#include <QApplication>
#include <QSettings>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

const int kLo = 1000;

// n customers in multi-row INSERTs of kLo rows, one transaction; one in four approved.
bool themKhachHang(int n, QString *loi)
{
    QStringList lenh;
    for (int dau = 0; dau < n; dau += kLo) {
        QStringList v;
        for (int i = dau; i < qMin(n, dau + kLo); ++i)
            v << QStringLiteral("('KH%1', '2024-%2-%3', 'Công ty TNHH Vận tải Hàng hóa Phương Nam %1', "
                                "'Trần Thị Kinh Doanh', %4, 'Nguyễn Văn Liên Hệ', '0903%1', '0918%1', "
                                "'028%1', 'vantai%1@phuongnam.vn', '03%1', 'lienhe%1@phuongnam.vn', "
                                "'Số %5 Quốc lộ 1A', 'Số %5 Quốc lộ 1A, phường Bình Hưng Hòa, quận Bình Tân', "
                                "%6, '0790%1', '2015-06-%3', 'Công an TP Hồ Chí Minh', 'nv.kd%7')")
                     .arg(i, 6, 10, QLatin1Char('0'))
                     .arg(i % 12 + 1)
                     .arg(i % 28 + 1)
                     .arg(i % 3 ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                     .arg(i % 900 + 1)
                     .arg(i % 4 ? QStringLiteral("FALSE") : QStringLiteral("TRUE"))
                     .arg(i % 20);
        lenh << QStringLiteral("INSERT INTO KHACH_HANG (KHID, NGAY_TIEP_XUC_GAN_NHAT, TEN, TEN_NV_TIEP_XUC, "
                               "TRANG_THAI_BAO_GIA, TEN_NGUOI_LIEN_HE, DIEN_THOAI, DIEN_THOAI_NLH, FAX, MAIL, MST, "
                               "MAIL_NLD, DIA_CHI, DIA_CHI_CHI_TIET, IS_DA_DUYET, SO_CMND, NGAY_CAP_CMND, "
                               "NOI_CAP_CMND, USERNAME) VALUES ")
                    + v.join(QLatin1Char(','));
    }
    return Bench::chayGiaoDich(lenh, loi);
}

// The register's SELECT, as its table model builds it.
QString cauLenh()
{
    const QSqlDatabase db = QSqlDatabase::database();
    return db.driver()->sqlStatement(QSqlDriver::SelectStatement, QStringLiteral("KHACH_HANG"),
                                     db.record(QStringLiteral("KHACH_HANG")), false);
}

// soLan pairs: the register F opened until painted against its SELECT bare; prints the times
// under ten and the goal lines under nhan. False when the bare failed or the rows differ.
template <class F>
bool soSanh(const char *ten, const char *nhan, int soKhach, int soLan)
{
    const QString lenh = cauLenh();
    QVector<double> form, tho;
    int demForm = 0, demTho = 0;
    bool ok = true;
    QSize co;
    {
        F f;
        Bench::veXong(&f);
        co = f.cay()->size();
    }
    for (int lan = 0; lan < soLan && ok; ++lan)
        Bench::luotCap(
            lan,
            [&] {
                QElapsedTimer t;
                t.start();
                auto *f = new F;
                Bench::veXong(f);
                demForm = f->cay()->model()->rowCount();
                delete f;
                form << t.nsecsElapsed() / 1e6;
            },
            [&] {
                QElapsedTimer t;
                t.start();
                auto *m = new QSqlQueryModel;
                auto *v = new QTableView;
                QSqlQuery q;
                ok = q.exec(lenh);
                if (ok)
                    Bench::veTran(q, m, v, -1, co);
                demTho = m->rowCount();
                delete v;
                delete m;
                tho << t.nsecsElapsed() / 1e6;
            },
            nhan);
    if (!ok)
        return false;
    printf("%s: %d customers, every one listed; %d runs a side\n", ten, soKhach, soLan);
    printf("register %.1f ms, plain view %.1f ms (medians); rows %d/%d\n", Bench::trungVi(form), Bench::trungVi(tho),
           demForm, demTho);
    Bench::inMucTieu(nhan, Bench::tyLeTrungVi(form, tho), 1.5);
    Bench::inThoiGian(ten, Bench::trungVi(form), demForm, false);
    return demForm == demTho && demForm == soKhach;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(qelvo);
    // The registers keep their header layout in the user's settings: none here.
    QTemporaryDir caiDat;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, caiDat.path());
    const int soLan = Bench::soLan(argc, argv, 7);
    const int soKhach = Bench::coDs(6000, 40);
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_dathang"))
        return 1;
    int rc = 1;
    if (!themKhachHang(soKhach, &loi) || !TestSupport::dangNhapVoiQuyen(QStringLiteral("bench.dh"), {})) {
        fprintf(stderr, "data: %s\n", qPrintable(loi));
    } else {
        const bool xe = soSanh<KD_HoSoDatHangXe>("vehicle orders", "vehicle orders / plain view", soKhach, soLan);
        const bool thung = soSanh<KD_HoSoDatHangThung>("body orders", "body orders / plain view", soKhach, soLan);
        if (!xe || !thung)
            fprintf(stderr, "the sides listed different rows\n");
        rc = xe && thung ? 0 : 1;
    }
    csdl.xoa();
    return rc;
}
