// Opens the customer contact list over 100,000 customers of 20 users, for a salesman and for
// the sales administrator, until its rows are painted, and runs a search in it; each against
// the same SELECT with the same bound values run bare (every row read) and shown in a plain
// QTableView of the list's table size, painted too. The sides take turns, the first alternating; prints median wall
// times and the median of the pair ratios list/bare (goal <= 1.5).
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_khachhang
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "vunglam.h"
#include "testsupport.h"
#include "common.h"
#include "constants.h"
#include "danhsachkhachhang.h"
#include "dquest.h"
#include "kd_tiepxuckhachhang.h"
#include "quanlykhomaintl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QTableView>
#include <QVector>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int kSoKhach = Bench::coDs(100000, 2000);
const int kSoNguoi = Bench::co(20, 4);

QString nguoi(int i) { return QStringLiteral("bench.nv%1").arg(i % kSoNguoi, 2, 10, QLatin1Char('0')); }

bool chay(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql)) {
        fprintf(stderr, "%s\n%s\n", qPrintable(q.lastError().text()), qPrintable(sql.left(300)));
        return false;
    }
    return true;
}

bool taoDuLieu()
{
    for (int i = 0; i < kSoNguoi; ++i)
        if (!TestSupport::dangNhapVoiQuyen(nguoi(i), {}))
            return false;
    if (!chay(QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID) VALUES ('QL190', 1), ('QL350', 1), ('QM800', 2)"))
        || !chay(QStringLiteral("INSERT INTO LOAI_THUNG (LOAITHUNGID, TEN) VALUES (1, 'Thùng lửng'), (3, 'Thùng kín')")))
        return false;
    QSqlDatabase::database().transaction();
    const int lo = 1000;
    for (int dau = 0; dau < kSoKhach; dau += lo) {
        QStringList kh, nc, tx;
        for (int i = dau; i < dau + lo; ++i) {
            const QString khid = QStringLiteral("KH%1").arg(i, 6, 10, QLatin1Char('0'));
            kh << QStringLiteral("('%1', 'Công ty vận tải %2 số %3', '%4', 'Tên NV %4', '09%5', '%6', %7)")
                      .arg(khid)
                      .arg(i % 97)
                      .arg(i)
                      .arg(nguoi(i))
                      .arg(i, 8, 10, QLatin1Char('0'))
                      .arg(i % 7 ? QDate(2024, 1, 1).addDays(i % 700).toString(Qt::ISODate) : QStringLiteral("2020-01-01"))
                      .arg(i % 11 == 0 ? 1 : 0);
            if (i % 3 == 0)
                nc << QStringLiteral("(1, '%1', 'QL190'), (3, '%1', 'QM800')").arg(khid);
            if (i % 10 == 0)
                tx << QStringLiteral("('%1', '%2')").arg(khid, nguoi(i + 1));
        }
        if (!chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, USERNAME, TEN_NV_TIEP_XUC, DIEN_THOAI_NLH, "
                                 "NGAY_TIEP_XUC_GAN_NHAT, IS_DA_DUYET) VALUES ") + kh.join(QLatin1Char(',')))
            || !chay(QStringLiteral("INSERT INTO NHU_CAU_KHACH_HANG (LOAITHUNGID, KHID, MODELXEID) VALUES ")
                     + nc.join(QLatin1Char(',')))
            || !chay(QStringLiteral("INSERT INTO NHAN_VIEN_TIEP_XUC (KHID, USERNAME) VALUES ") + tx.join(QLatin1Char(','))))
            return false;
    }
    return QSqlDatabase::database().commit() && chay(QStringLiteral("ANALYZE TABLE KHACH_HANG, NHU_CAU_KHACH_HANG, NHAN_VIEN_TIEP_XUC"));
}

// The same statement, bare: prepared, bound, run, every row read, shown in a plain view of the
// list's table size with the key hidden, as the list shows it.
bool bare(const QString &dieuKien, const QVariantList &giaTri, int *soDong, const QSize &co)
{
    QSqlQuery q;
    if (!q.prepare(DanhSachKhachHang::cauLenhTiepXuc().arg(dieuKien)))
        return false;
    for (const QVariant &v : giaTri)
        q.addBindValue(v);
    if (!q.exec())
        return false;
    QSqlQueryModel m;
    QTableView v;
    Bench::veTran(q, &m, &v, 0, co);
    *soDong = m.rowCount();
    return true;
}

double ms(const std::function<bool()> &f, const QByteArray &muc, bool danhSach)
{
    QElapsedTimer t;
    Bench::batDem();
    t.start();
    const bool ok = f();
    const double ms = t.nsecsElapsed() / 1e6;
    Bench::ketDem(muc.constData(), danhSach);
    if (!ok) {
        fprintf(stderr, "run failed\n");
        return 1e18;
    }
    return ms;
}

// Five pairs, the first side alternating; the list showed soDong rows of tong.
void soSanh(const char *ten, const std::function<bool()> &danhSach, const std::function<bool()> &tho, bool *ok,
            const int *soDong, const int *tong)
{
    QVector<double> a, b;
    const QByteArray muc = QByteArray(ten) + ": list / bare";
    for (int i = 0; i < Bench::co(5, 1); ++i) {
        if (i % 2 == 0) {
            a << ms(danhSach, muc, true);
            b << ms(tho, muc, false);
        } else {
            b << ms(tho, muc, false);
            a << ms(danhSach, muc, true);
        }
    }
    printf("%-28s %9.1f %9.1f\n", ten, Bench::trungVi(a), Bench::trungVi(b));
    Bench::inMucTieu("  list / bare", Bench::tyLeTrungVi(a, b), 1.5);
    // A list that fetches as it scrolls shows a screenful whatever the data's size.
    Bench::inThoiGian(ten, Bench::trungVi(a), *soDong, *soDong < *tong);
    *ok = *ok && !a.contains(1e18) && !b.contains(1e18);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Bench::kieuChuongTrinh(app, QuanLyKhoMainTL::styleSheetUngDung(), "combined");
    // The icons, registered as the main windows register them.
    Q_INIT_RESOURCE(qelvo);
    TestSupport::CsdlThu csdl;
    if (!Bench::taoCsdl(csdl, "bench_khachhang"))
        return 1;
    int rc = 1;
    if (QSqlDatabase::database().isOpen() && taoDuLieu()) {
        DQConnection ketNoi;
        ketNoi.open(QSqlDatabase::database());
        bool ok = true;
        printf("%d customers, %d users, medians   list ms   bare ms\n", kSoKhach, kSoNguoi);
        const QString tim = QStringLiteral("vận tải 42");
        Bench::vungLam();
        for (const bool admin : {false, true}) {
            if (!TestSupport::dangNhapVoiQuyen(admin ? QStringLiteral("bench.kd") : nguoi(3),
                                               admin ? QStringList{QUYEN_ADKD} : QStringList()))
                return 1;
            QString dk, dkTim;
            QVariantList gt, gtTim;
            DanhSachKhachHang::dieuKienHienThi(admin, Common::currentUserName, &dk, &gt);
            DanhSachKhachHang::dieuKienTimTiepXuc(admin, Common::currentUserName, tim, &dkTim, &gtTim);
            int soDong = 0, soDongTim = 0, hienThi = 0, hienThiTim = 0;
            QSize co;
            soSanh(admin ? "open, adkd" : "open, salesman", [&] {
                KD_TiepXucKhachHang *f = Bench::moHoSo<KD_TiepXucKhachHang>();
                hienThi = f->listModel()->rowCount();
                co = Bench::coBang(f);
                Bench::dongHoSo(f);
                return hienThi > 0;
            }, [&] { return bare(dk, gt, &soDong, co); }, &ok, &hienThi, &soDong);
            KD_TiepXucKhachHang *f = Bench::moHoSo<KD_TiepXucKhachHang>();
            auto *o = f->findChild<QLineEdit *>(QStringLiteral("lineEditTimKiem"));
            soSanh(admin ? "search, adkd" : "search, salesman", [&] {
                o->blockSignals(true);
                o->setText(QString());
                o->blockSignals(false);
                o->setText(tim);
                Bench::veXong(f->window());
                hienThiTim = f->listModel()->rowCount();
                return hienThiTim > 0;
            }, [&] { return bare(dkTim, gtTim, &soDongTim, co); }, &ok, &hienThiTim, &soDongTim);
            Bench::dongHoSo(f);
            printf("  rows: %d listed, %d found\n", soDong, soDongTim);
        }
        rc = ok ? 0 : 1;
        ketNoi.close();
    }
    csdl.xoa();
    return rc;
}
