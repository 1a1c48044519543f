// The customer finder's search: a finder of 20,000 customers, open, searched for a common word
// (in 14,000 names) with its button until painted, against the same SELECT (the same LIKE
// conditions, bound) run into a QSqlQueryModel shown in a plain QTableView of the size of the
// finder's table, painted. The sides take turns, the first alternating; prints both median
// times and the median of the pair ratios (goal: the finder at most 1.5 times the plain view).
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_timkhachhang [runs]
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "dqwhere.h"
#include "timkhachhang.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char kTu[] = "vận tải";

// n customers, seven in ten of them with the word in their name.
bool themKhach(int n, QString *loi)
{
    QStringList lenh;
    for (int dau = 0; dau < n; dau += 1000) {
        QStringList kh;
        for (int i = dau; i < qMin(n, dau + 1000); ++i)
            kh << QStringLiteral("('KB%1', 'Công ty %2 số %1', 'Số %1 đường Quốc lộ 1A, phường Tân Phú', '028%1', '0%1')")
                      .arg(i, 6, 10, QLatin1Char('0'))
                      .arg(i % 10 < 7 ? QString::fromUtf8(kTu) : QStringLiteral("xây dựng"));
        lenh << QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, DIA_CHI_CHI_TIET, DIEN_THOAI, MST) VALUES ")
                    + kh.join(QLatin1Char(','));
    }
    return Bench::chayGiaoDich(lenh, loi);
}

const char *const kMuc = "finder search / plain view";

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int soLan = Bench::soLan(argc, argv, 9);
    const int soKhach = Bench::coDs(20000, 40);
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_timkhachhang"))
        return 1;
    int rc = 1;
    if (!themKhach(soKhach, &loi)) {
        fprintf(stderr, "data: %s\n", qPrintable(loi));
    } else {
        rc = 0;
        const QString tu = QString::fromUtf8(kTu);
        QVector<double> form, tho;
        int demForm = 0, demTho = 0;
        QSize co;
        const auto motBen = [&](bool sanPham) {
            if (sanPham) {
                TimKhachHang f;
                Bench::veXong(&f);
                co = f.findChild<QTableView *>(QStringLiteral("tableViewDs"))->size();
                auto *o = f.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
                QCoreApplication::processEvents();
                QElapsedTimer t;
                Bench::batDem();
                t.start();
                o->setText(tu);
                f.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
                Bench::veXong(&f);
                form << t.nsecsElapsed() / 1e6;
                Bench::ketDem(kMuc, true);
                demForm = f.queryModel()->rowCount();
            } else {
                QSqlQueryModel m;
                QTableView v;
                v.setModel(&m);
                if (co.isValid())
                    v.resize(co);
                Bench::veXong(&v);
                QCoreApplication::processEvents();
                QElapsedTimer t;
                Bench::batDem();
                t.start();
                QSqlQuery q;
                q.prepare(QStringLiteral("SELECT KHACH_HANG.KHID, KHACH_HANG.TEN, KHACH_HANG.DIA_CHI_CHI_TIET, "
                                         "KHACH_HANG.DIEN_THOAI, KHACH_HANG.FAX, KHACH_HANG.MST FROM KHACH_HANG "
                                         "WHERE KHID LIKE ? OR TEN LIKE ? OR MST LIKE ?"));
                for (int i = 0; i < 3; ++i)
                    q.addBindValue(DQWhere::mauChua(tu));
                q.exec();
                m.setQuery(q);
                Bench::veXong(&v);
                tho << t.nsecsElapsed() / 1e6;
                Bench::ketDem(kMuc, false);
                demTho = m.rowCount();
            }
        };
        // The finder's table size is known after its first run.
        motBen(true);
        form.clear();
        for (int lan = 0; lan < soLan; ++lan) {
            motBen(lan % 2 == 0);
            motBen(lan % 2 != 0);
        }
        printf("customer finder, search for \"%s\" over %d customers, %d runs a side: finder %.1f ms, plain view %dx%d "
               "%.1f ms (medians); rows found %d/%d\n", kTu, soKhach, soLan, Bench::trungVi(form), co.width(),
               co.height(), Bench::trungVi(tho), demForm, demTho);
        Bench::inMucTieu(kMuc, Bench::tyLeTrungVi(form, tho), 1.5);
        Bench::inThoiGian("customer finder search", Bench::trungVi(form), demForm, false);
        if (demForm != demTho || demForm != soKhach * 7 / 10) {
            fprintf(stderr, "the sides found different rows\n");
            rc = 1;
        }
    }
    csdl.xoa();
    return rc;
}
