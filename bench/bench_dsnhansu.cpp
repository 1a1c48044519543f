// Four HR lists over 2,500 employees (QELVO_BENCH_CO=k: k times), each opened until painted:
// "Quyết định" (the working employees), "Hợp đồng" (their contracts), "Thưởng lễ" (a period's
// holiday bonuses and the combo of every working employee) and "Báo cáo lương" (a period's
// payslips of one department). Each against a plain side of the same SELECTs, taken from the
// form's own models: QSqlQueryModels in plain QTableViews of the form's table sizes, a plain
// QComboBox where the form fills one, painted. The sides take turns, the first alternating;
// prints both medians, the median of the pair ratios per list (goal: the form at most 1.5 times
// its plain side) and each list's time for the growth goal.
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_dsnhansu [runs]
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "baocaoluong.h"
#include "formquanlyhopdong.h"
#include "formquanlyquyetdinh.h"
#include "formthuongle.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <functional>
#include <memory>

namespace {

const int kKy = 202603;

// n employees, one in thirty resigned, nine in ten in department 1: a contract for one in
// four, a decision for one in ten, and for every working one a holiday bonus and a payslip
// of the period.
bool taoDuLieu(int n, QString *loi)
{
    QStringList lenh = {
        QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Xưởng dịch vụ'), "
                       "(2, 'Phòng kinh doanh')"),
        QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Kỹ thuật viên')")};
    for (int dau = 0; dau < n; dau += 1000) {
        QStringList nv, hd, qd, tl, pl;
        for (int i = dau; i < qMin(n, dau + 1000); ++i) {
            const QString ma = QStringLiteral("NS%1").arg(i, 6, 10, QLatin1Char('0'));
            const bool nghi = i % 30 == 29;
            nv << QStringLiteral("('%1', 'Nguyễn Văn Nhân Viên %2', %3, 1, '2020-01-01', %4, %5, %6)")
                      .arg(ma).arg(i).arg(i % 10 == 9 ? 2 : 1).arg(nghi ? 1 : 0)
                      .arg(i % 10 ? QStringLiteral("NULL") : QStringLiteral("'QĐ%1 điều chuyển'").arg(i))
                      .arg(i % 10 ? QStringLiteral("NULL") : QStringLiteral("'2025-06-01'"));
            if (i % 4 == 0)
                hd << QStringLiteral("('HD%1', '%2', 'Kỹ thuật viên', 'Trung cấp', 'Số %3 đường Lê Lợi', '2025-01-01', "
                                     "'2027-01-01', %4, %5, 1)")
                          .arg(i).arg(ma).arg(i).arg(9000000 + i * 100).arg(5000000 + i * 100);
            if (i % 10 == 0)
                qd << QStringLiteral("('QĐ%1', '%2', '2025-06-01', 'Điều chuyển công tác', 'Theo yêu cầu')").arg(i).arg(ma);
            if (nghi)
                continue;
            tl << QStringLiteral("('%1', %2, %3, %4, 'Thưởng lễ 30/4')").arg(ma).arg(kKy).arg(500000 + i * 10).arg(i % 3 == 0 ? 1 : 0);
            pl << QStringLiteral("('%1', %2, %3, %4, %5, %6, %7)")
                      .arg(ma).arg(kKy).arg(5000000 + i * 1000).arg(8000000 + i * 700).arg(12000000 + i * 900)
                      .arg(11000000 + i * 800).arg(i % 5 * 100000);
        }
        lenh << QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, NGAY_VAO_LAM, DA_NGHI, "
                               "QUYET_DINH_GAN_NHAT, NGAY_DUA_QUYET_DINH) VALUES ")
                    + nv.join(QLatin1Char(','));
        if (!hd.isEmpty())
            lenh << QStringLiteral("INSERT INTO HOP_DONG (HOPDONGID, NHANVIENID, CHUC_DANH, TRINH_DO_NLD, DIA_CHI_NLD, TU_NGAY, "
                                   "DEN_NGAY, LUONG_THOI_GIAN, LUONG_CO_BAN, THU_TU_HOP_DONG) VALUES ")
                        + hd.join(QLatin1Char(','));
        if (!qd.isEmpty())
            lenh << QStringLiteral("INSERT INTO CAC_QUYET_DINH (CACQUYETDINHID, NHANVIENID, NGAY_CO_HIEU_LUC, NOI_DUNG, LY_DO) "
                                   "VALUES ")
                        + qd.join(QLatin1Char(','));
        if (!tl.isEmpty())
            lenh << QStringLiteral("INSERT INTO THUONG_LE (NHANVIENID, KYID, SO_TIEN, TIEN_MAT, NOI_DUNG) VALUES ")
                        + tl.join(QLatin1Char(','))
                 << QStringLiteral("INSERT INTO PHIEU_LUONG (NHANVIENID, KYID, LUONG_CO_BAN, LUONG_THOI_GIAN, LUONG_THUC_TE, "
                                   "DUOC_LANH, NG_LUONG) VALUES ")
                        + pl.join(QLatin1Char(','));
    }
    return Bench::chayGiaoDich(lenh, loi);
}

// A statement a form's model ran, with its values.
struct Lenh
{
    QString sql;
    QVariantList giaTri;
};

const QSqlQueryModel *nguonSql(const QAbstractItemModel *m)
{
    while (const auto *p = qobject_cast<const QAbstractProxyModel *>(m))
        m = p->sourceModel();
    return qobject_cast<const QSqlQueryModel *>(m);
}

Lenh lenhCua(const QAbstractItemModel *m)
{
    const QSqlQueryModel *q = nguonSql(m);
    if (!q)
        return {};
    const QSqlQuery x = q->query();
    return {x.lastQuery(), x.boundValues().values()};
}

// What a plain side shows: a table (or a combo) where the form shows it, its model run.
struct O
{
    QString ten;
    bool laCombo = false;
    QRect cho;
    Lenh lenh;
};

// The plain side of a form: the statements of its models (those with no widget read only),
// the widgets at the places the form has them, painted; the rows of the first table.
int tho(const QVector<O> &cac, const QSize &co, const QVector<Lenh> &chiDoc)
{
    for (const Lenh &l : chiDoc) {
        QSqlQuery q;
        q.prepare(l.sql);
        for (const QVariant &g : l.giaTri)
            q.addBindValue(g);
        q.exec();
        while (q.next())
            q.value(0);
    }
    QWidget cha;
    cha.resize(co);
    std::vector<std::unique_ptr<QSqlQueryModel>> mh;
    int dem = -1;
    for (const O &o : cac) {
        mh.emplace_back(new QSqlQueryModel);
        QSqlQuery q;
        q.prepare(o.lenh.sql);
        for (const QVariant &g : o.lenh.giaTri)
            q.addBindValue(g);
        q.exec();
        mh.back()->setQuery(q);
        if (o.laCombo) {
            auto *c = new QComboBox(&cha);
            c->setModel(mh.back().get());
            c->setGeometry(o.cho);
        } else {
            auto *v = new QTableView(&cha);
            v->setModel(mh.back().get());
            v->setGeometry(o.cho);
            if (dem < 0)
                dem = mh.back()->rowCount();
        }
    }
    Bench::veXong(&cha);
    return dem;
}

// The plain side's widgets, read from a shown form: its tables and its combos of more than
// lon entries (the small ones, periods and departments, only read).
void doc(const QWidget *f, int lon, QVector<O> *cac, QVector<Lenh> *chiDoc)
{
    for (const QTableView *v : f->findChildren<QTableView *>()) {
        const Lenh l = lenhCua(v->model());
        if (!l.sql.isEmpty())
            *cac << O{v->objectName(), false, QRect(v->mapTo(f, QPoint()), v->size()), l};
    }
    for (const QComboBox *c : f->findChildren<QComboBox *>()) {
        const Lenh l = lenhCua(c->model());
        if (l.sql.isEmpty())
            continue;
        if (c->count() > lon)
            *cac << O{c->objectName(), true, QRect(c->mapTo(f, QPoint()), c->size()), l};
        else
            *chiDoc << l;
    }
}

// The rows of the form's table ten.
int dongCua(const QWidget *f, const QString &ten)
{
    const QTableView *v = f->findChild<QTableView *>(ten);
    return v && v->model() ? v->model()->rowCount() : -1;
}

struct DanhSach
{
    const char *ten;
    std::function<QWidget *()> mo;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(qelvo);
    const int soLan = Bench::soLan(argc, argv, 9);
    const int soNhanVien = Bench::coDs(2500, 60);
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_dsnhansu"))
        return 1;
    Bench::datKyHienTai(kKy);
    int rc = 1;
    if (!taoDuLieu(soNhanVien, &loi)) {
        fprintf(stderr, "data: %s\n", qPrintable(loi));
    } else {
        rc = 0;
        const QVector<DanhSach> ds = {
            {"decisions list / plain view", [] { return new FormQuanLyQuyetDinh; }},
            {"contracts list / plain view", [] { return new FormQuanLyHopDong; }},
            {"holiday bonuses / plain view", [] { return new FormThuongLe(kKy); }},
            {"payroll report / plain view", [] { return new BaoCaoLuong; }},
        };
        printf("HR lists over %d employees, %d runs a side (medians)\n", soNhanVien, soLan);
        for (const DanhSach &d : ds) {
            QVector<O> cac;
            QVector<Lenh> chiDoc;
            QSize co;
            {
                std::unique_ptr<QWidget> f(d.mo());
                Bench::veXong(f.get());
                co = f->size();
                doc(f.get(), 50, &cac, &chiDoc);
            }
            QVector<double> form, plain;
            int demForm = 0, demTho = 0;
            for (int lan = 0; lan < soLan; ++lan) {
                Bench::luotCap(
                    lan,
                    [&] {
                        QCoreApplication::processEvents();
                        QElapsedTimer t;
                        t.start();
                        std::unique_ptr<QWidget> f(d.mo());
                        f->resize(co);
                        Bench::veXong(f.get());
                        form << t.nsecsElapsed() / 1e6;
                        demForm = dongCua(f.get(), cac.value(0).ten);
                    },
                    [&] {
                        QCoreApplication::processEvents();
                        QElapsedTimer t;
                        t.start();
                        demTho = tho(cac, co, chiDoc);
                        plain << t.nsecsElapsed() / 1e6;
                    },
                    d.ten);
            }
            printf("%s: form %.1f ms, plain %.1f ms; rows %d/%d\n", d.ten, Bench::trungVi(form),
                   Bench::trungVi(plain), demForm, demTho);
            Bench::inMucTieu(d.ten, Bench::tyLeTrungVi(form, plain), 1.5);
            Bench::inThoiGian(d.ten, Bench::trungVi(form), demForm, false);
            if (demForm != demTho || demForm <= 0) {
                fprintf(stderr, "%s: the sides listed different rows\n", d.ten);
                rc = 1;
            }
        }
    }
    csdl.xoa();
    return rc;
}
