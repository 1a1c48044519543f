// Loads 10,000 rows through the object-relational layer and through hand-written QSqlQuery
// code, in one run, and prints the times and the ratio layer/raw.
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass
//   build/bin/bench_orm
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "testsupport.h"
#include "dquest.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>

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

const int kSoDong = 10000;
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

double mot(const std::function<bool()> &f)
{
    QElapsedTimer t;
    t.start();
    if (!f()) {
        fprintf(stderr, "run failed\n");
        return 1e18;
    }
    return t.nsecsElapsed() / 1e6;
}

// Best of five runs each, the two taking turns so that both meet the same machine state.
void soSanh(const std::function<bool()> &layer, const std::function<bool()> &raw, double *l, double *r)
{
    *l = *r = 1e18;
    for (int i = 0; i < 5; ++i) {
        *l = std::min(*l, mot(layer));
        *r = std::min(*r, mot(raw));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The same fresh database as a test executable gets (QELVO_TEST_DB_* variables).
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!csdl.tao(QStringLiteral("bench_orm"), &loi)) {
        fprintf(stderr, "no database: %s\n", qPrintable(loi));
        return 1;
    }
    QSqlDatabase db = QSqlDatabase::database();
    int rc = 1;
    if (db.isOpen() && taoDuLieu()) {
        DQConnection ketNoi;
        ketNoi.open(db);

        BenchXe xe;
        Xe x;
        double layerKhoa, rawKhoa, layerWhere, rawWhere, layerQuet, rawQuet;
        soSanh([&] {
            for (int i = 0; i < kSoDong; ++i) {
                xe.XEID = khoa(i);
                if (!xe.load())
                    return false;
            }
            return true;
        }, [&] { return rawTungDong(QStringLiteral("XEID"), khoa, &x); }, &layerKhoa, &rawKhoa);
        soSanh([&] {
            for (int i = 0; i < kSoDong; ++i)
                if (!xe.load(DQWhere(QStringLiteral("SO_KHUNG"), QStringLiteral("="), soKhung(i))))
                    return false;
            return true;
        }, [&] { return rawTungDong(QStringLiteral("SO_KHUNG"), soKhung, &x); }, &layerWhere, &rawWhere);
        soSanh([&] {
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
        }, &layerQuet, &rawQuet);
        printf("%d rows           layer ms   raw ms   layer/raw\n", kSoDong);
        printf("load() by key    %9.1f %8.1f   %6.3f\n", layerKhoa, rawKhoa, layerKhoa / rawKhoa);
        printf("load(DQWhere)    %9.1f %8.1f   %6.3f\n", layerWhere, rawWhere, layerWhere / rawWhere);
        printf("one query, all   %9.1f %8.1f   %6.3f\n", layerQuet, rawQuet, layerQuet / rawQuet);
        const double tong = layerKhoa + layerWhere, tongRaw = rawKhoa + rawWhere;
        printf("one by one total %9.1f %8.1f   %6.3f (target <= 1.3)\n", tong, tongRaw, tong / tongRaw);
        rc = tong < 1e17 && tongRaw < 1e17 ? 0 : 1;
        ketNoi.close();
    } else {
        fprintf(stderr, "%s\n", qPrintable(loi));
    }
    csdl.xoa();
    return rc;
}
