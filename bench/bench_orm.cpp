// Loads 10,000 rows through the object-relational layer and through hand-written QSqlQuery
// code, then inserts, updates by key and removes 10,000 rows both ways, each write run in one
// transaction (rolled back afterwards, outside the timing, and given time to settle before the
// next run). The sides take turns, the first side alternating from pair to pair. Prints, per
// operation, the median wall and client CPU time of each side and the median of the pair
// ratios layer/raw. Goals: one-by-one loads at most 1.3 wall, insert() at most 1.2 CPU.
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass
//   build/bin/bench_orm
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "testsupport.h"
#include "dquest.h"
#include "giaodich.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <time.h>

class BenchXe : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    BenchXe() { setPrimaryKeyName(QStringLiteral("XEID")); }
    ~BenchXe() override = default;
    DQField<QString> XEID;
    DQField<QString> TEN;
    DQField<QString> SO_KHUNG;
    DQField<QString> SO_MAY;
    DQField<int> NAM_SX;
    DQField<qlonglong> GIA;
    DQField<double> TY_LE;
    DQField<QDate> NGAY_BAN;
    DQField<bool> DA_BAN;
    DQField<QString> GHI_CHU;
};

DQ_DANG_KY_MODEL(BenchXe, "BENCH_XE",
    DQ_COT(XEID, DQClause(DQClause::PrimaryKey) | DQClause(DQClause::NotNull))
    DQ_COT(TEN) DQ_COT(SO_KHUNG) DQ_COT(SO_MAY) DQ_COT(NAM_SX) DQ_COT(GIA) DQ_COT(TY_LE)
    DQ_COT(NGAY_BAN) DQ_COT(DA_BAN) DQ_COT(GHI_CHU))

namespace {

const int kSoDong = Bench::co(10000, 500);
const char *const kCot = "XEID, TEN, SO_KHUNG, SO_MAY, NAM_SX, GIA, TY_LE, NGAY_BAN, DA_BAN, GHI_CHU";

// What hand-written code keeps of one row.
struct Xe
{
    QString xeId, ten, soKhung, soMay, ghiChu;
    int namSx = 0;
    qlonglong gia = 0;
    double tyLe = 0;
    QDate ngayBan;
    bool daBan = false;
};

void doc(const QSqlQuery &q, Xe *x)
{
    x->xeId = q.value(0).toString();
    x->ten = q.value(1).toString();
    x->soKhung = q.value(2).toString();
    x->soMay = q.value(3).toString();
    x->namSx = q.value(4).toInt();
    x->gia = q.value(5).toLongLong();
    x->tyLe = q.value(6).toDouble();
    x->ngayBan = q.value(7).toDate();
    x->daBan = q.value(8).toBool();
    x->ghiChu = q.value(9).toString();
}

QString khoa(int i) { return QStringLiteral("XE%1").arg(i, 6, 10, QLatin1Char('0')); }
QString soKhung(int i) { return QStringLiteral("RLQ4GA%1").arg(i, 8, 10, QLatin1Char('0')); }

bool chay(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql)) {
        fprintf(stderr, "%s\n%s\n", qPrintable(q.lastError().text()), qPrintable(sql));
        return false;
    }
    return true;
}

bool taoDuLieu()
{
    if (!chay(QStringLiteral("CREATE TABLE BENCH_XE (XEID VARCHAR(20) NOT NULL PRIMARY KEY, TEN VARCHAR(100), "
                             "SO_KHUNG VARCHAR(50) NOT NULL UNIQUE, SO_MAY VARCHAR(50), NAM_SX INT, GIA BIGINT, "
                             "TY_LE DOUBLE, NGAY_BAN DATE, DA_BAN BOOLEAN, GHI_CHU VARCHAR(200)) "
                             "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")))
        return false;
    QSqlDatabase::database().transaction();
    for (int dau = 0; dau < kSoDong; dau += 500) {
        QSqlQuery q;
        QStringList dong;
        for (int i = dau; i < dau + 500; ++i)
            dong << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        q.prepare(QStringLiteral("INSERT INTO BENCH_XE (%1) VALUES ").arg(QLatin1String(kCot)) + dong.join(QLatin1Char(',')));
        for (int i = dau; i < dau + 500; ++i) {
            q.addBindValue(khoa(i));
            q.addBindValue(QStringLiteral("Xe tải Qelvo QT-%1 thùng kín").arg(i % 37));
            q.addBindValue(soKhung(i));
            q.addBindValue(QStringLiteral("4HK1-%1").arg(i));
            q.addBindValue(2015 + i % 10);
            q.addBindValue(qlonglong(650000000) + i * 1000);
            q.addBindValue(0.5 * (i % 20));
            q.addBindValue(QDate(2024, 1, 1).addDays(i % 366));
            q.addBindValue(i % 3 == 0 ? 1 : 0);
            q.addBindValue(QStringLiteral("Giao tại đại lý Hà Nội"));
        }
        if (!q.exec()) {
            fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return QSqlDatabase::database().commit();
}

// Hand-written: one statement prepared once, run for each row by the column's value.
bool rawTungDong(const QString &cot, QString (*giaTri)(int), Xe *x)
{
    QSqlQuery q;
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM BENCH_XE WHERE %2 = ? LIMIT 1").arg(QLatin1String(kCot), cot));
    for (int i = 0; i < kSoDong; ++i) {
        q.bindValue(0, giaTri(i));
        if (!q.exec() || !q.next())
            return false;
        doc(q, x);
    }
    return true;
}

// Wall and client CPU time of one run, in ms.
struct ThoiGian
{
    double wall = 1e18;
    double cpu = 1e18;
};

double cpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// inGiaoDich: the run goes inside one transaction, rolled back after the clock stops; the
// server then gets a moment to purge it, so that it does not weigh on the other side's run.
ThoiGian mot(const std::function<bool()> &f, bool inGiaoDich)
{
    ThoiGian tg;
    {
        GiaoDich gd;
        if (inGiaoDich && !gd.moDau()) {
            fprintf(stderr, "no transaction: %s\n", qPrintable(gd.loi()));
            return {};
        }
        QElapsedTimer t;
        const double c0 = cpuMs();
        t.start();
        const bool ok = f();
        tg = {t.nsecsElapsed() / 1e6, cpuMs() - c0};
        if (!ok) {
            fprintf(stderr, "run failed\n");
            return {};
        }
    }
    if (inGiaoDich)
        QThread::msleep(300);
    return tg;
}

// The runs of both sides of one operation.
struct SoSanh
{
    QVector<double> wallL, wallR, cpuL, cpuR;
    double tyLeWall() const { return Bench::tyLeTrungVi(wallL, wallR); }
    double tyLeCpu() const { return Bench::tyLeTrungVi(cpuL, cpuR); }
    bool ok() const { return !wallL.contains(1e18) && !wallR.contains(1e18); }
};

// n pairs; the side that goes first alternates.
SoSanh soSanh(const std::function<bool()> &layer, const std::function<bool()> &raw, bool inGiaoDich = false, int n = Bench::co(5, 1))
{
    SoSanh s;
    for (int i = 0; i < n; ++i) {
        ThoiGian a, b;
        if (i % 2 == 0) {
            a = mot(layer, inGiaoDich);
            b = mot(raw, inGiaoDich);
        } else {
            b = mot(raw, inGiaoDich);
            a = mot(layer, inGiaoDich);
        }
        s.wallL << a.wall;
        s.cpuL << a.cpu;
        s.wallR << b.wall;
        s.cpuR << b.cpu;
    }
    return s;
}

void dong(const char *ten, const SoSanh &s)
{
    printf("%-16s %9.1f %8.1f   %6.3f  %9.1f %8.1f   %6.3f\n", ten, Bench::trungVi(s.wallL), Bench::trungVi(s.wallR),
           s.tyLeWall(), Bench::trungVi(s.cpuL), Bench::trungVi(s.cpuR), s.tyLeCpu());
}

QString khoaMoi(int i) { return QStringLiteral("XM%1").arg(i, 6, 10, QLatin1Char('0')); }

// One bare statement prepared once, run for each row with its values.
bool rawMoiDong(const QString &sql, const std::function<QVariantList(int)> &giaTri)
{
    QSqlQuery q;
    if (!q.prepare(sql))
        return false;
    for (int i = 0; i < kSoDong; ++i) {
        const QVariantList v = giaTri(i);
        for (int k = 0; k < v.size(); ++k)
            q.bindValue(k, v.at(k));
        if (!q.exec() || q.numRowsAffected() != 1)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The same fresh database as a test executable gets (QELVO_TEST_DB_* variables).
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_orm"))
        return 1;
    QSqlDatabase db = QSqlDatabase::database();
    int rc = 1;
    if (db.isOpen() && taoDuLieu()) {
        DQConnection ketNoi;
        ketNoi.open(db);

        BenchXe xe;
        Xe x;
        const SoSanh khoaSs = soSanh([&] {
            for (int i = 0; i < kSoDong; ++i) {
                xe.XEID = khoa(i);
                if (!xe.load())
                    return false;
            }
            return true;
        }, [&] { return rawTungDong(QStringLiteral("XEID"), khoa, &x); });
        const SoSanh whereSs = soSanh([&] {
            for (int i = 0; i < kSoDong; ++i)
                if (!xe.load(DQWhere(QStringLiteral("SO_KHUNG"), QStringLiteral("="), soKhung(i))))
                    return false;
            return true;
        }, [&] { return rawTungDong(QStringLiteral("SO_KHUNG"), soKhung, &x); });
        const SoSanh quetSs = soSanh([&] {
            DQSharedQuery q(dqMetaInfo<BenchXe>());
            if (!q.exec())
                return false;
            int n = 0;
            while (q.next() && q.recordTo(&xe))
                ++n;
            return n == kSoDong;
        }, [&] {
            QSqlQuery q;
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT %1 FROM BENCH_XE").arg(QLatin1String(kCot)));
            if (!q.exec())
                return false;
            int n = 0;
            while (q.next()) {
                doc(q, &x);
                ++n;
            }
            return n == kSoDong;
        });

        // Writes: each run in one transaction, five runs a side.
        auto dongMoi = [](int i) {
            return QVariantList{khoaMoi(i), QStringLiteral("Xe tải Qelvo QT-%1 thùng lửng").arg(i % 37),
                                QStringLiteral("MOI%1").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("4HK1-M%1").arg(i),
                                2024, qlonglong(700000000) + i, 0.5, QDate(2025, 3, 1), 0, QStringLiteral("Xe mới về")};
        };
        const SoSanh themSs = soSanh([&] {
            for (int i = 0; i < kSoDong; ++i) {
                const QVariantList v = dongMoi(i);
                BenchXe m;
                m.XEID = v.at(0);
                m.TEN = v.at(1);
                m.SO_KHUNG = v.at(2);
                m.SO_MAY = v.at(3);
                m.NAM_SX = v.at(4);
                m.GIA = v.at(5);
                m.TY_LE = v.at(6);
                m.NGAY_BAN = v.at(7);
                m.DA_BAN = v.at(8);
                m.GHI_CHU = v.at(9);
                if (!m.insert())
                    return false;
            }
            return true;
        }, [&] {
            return rawMoiDong(QStringLiteral("INSERT INTO BENCH_XE (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                  .arg(QLatin1String(kCot)), dongMoi);
        }, true);
        auto giaMoi = [](int i) { return qlonglong(660000000) + i * 7; };
        const SoSanh suaSs = soSanh([&] {
            BenchXe m;
            for (int i = 0; i < kSoDong; ++i) {
                m.clean();
                m.GIA = giaMoi(i);
                m.GHI_CHU = QStringLiteral("Đã giảm giá");
                if (!m.update(khoa(i)))
                    return false;
            }
            return true;
        }, [&] {
            return rawMoiDong(QStringLiteral("UPDATE BENCH_XE SET GIA = ?, GHI_CHU = ? WHERE XEID = ?"), [&](int i) {
                return QVariantList{giaMoi(i), QStringLiteral("Đã giảm giá"), khoa(i)};
            });
        }, true);
        const SoSanh xoaSs = soSanh([&] {
            BenchXe m;
            for (int i = 0; i < kSoDong; ++i)
                if (!m.remove(khoa(i)))
                    return false;
            return true;
        }, [&] {
            return rawMoiDong(QStringLiteral("DELETE FROM BENCH_XE WHERE XEID = ?"),
                              [](int i) { return QVariantList{khoa(i)}; });
        }, true);

        printf("%d rows, medians   layer ms   raw ms   layer/raw  layer cpu  raw cpu   cpu l/r\n", kSoDong);
        dong("load() by key", khoaSs);
        dong("load(DQWhere)", whereSs);
        dong("one query, all", quetSs);
        dong("insert()", themSs);
        dong("update(key)", suaSs);
        dong("remove(key)", xoaSs);
        QVector<double> motL, motR;
        for (int i = 0; i < khoaSs.wallL.size(); ++i) {
            motL << khoaSs.wallL.at(i) + whereSs.wallL.at(i);
            motR << khoaSs.wallR.at(i) + whereSs.wallR.at(i);
        }
        Bench::inMucTieu("one-by-one loads, wall", Bench::tyLeTrungVi(motL, motR), 1.3);
        Bench::inMucTieu("insert(), client CPU", themSs.tyLeCpu(), 1.2);
        rc = khoaSs.ok() && whereSs.ok() && quetSs.ok() && themSs.ok() && suaSs.ok() && xoaSs.ok() ? 0 : 1;
        ketNoi.close();
    } else {
        fprintf(stderr, "%s\n", qPrintable(loi));
    }
    csdl.xoa();
    return rc;
}
