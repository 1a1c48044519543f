// Saves a repair order of 200 lines (100 parts, 50 labour, 50 body materials) through the
// repair-order dialog's save, against the same header and rows written by bare prepared
// QSqlQuery batches in one transaction, and prints both median times and the median of the
// pair ratios (goal: the dialog at most 1.3 times the bare batch). Each run writes a new
// order; the sides take turns, the first alternating.
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass
//   build/bin/bench_phieusc
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "testsupport.h"
#include "common.h"
#include "dv_phieusc.h"
#include "giaodich.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTableView>
#include <QUuid>
#include <algorithm>
#include <cstdio>

namespace {

const int kPhuTung = 100;
const int kCong = 50;
const int kVatTu = 50;
const int kLan = 7;

QString maMoi() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QSqlTableModel *luoi(QWidget *d, const char *view)
{
    auto *proxy = qobject_cast<QAbstractProxyModel *>(d->findChild<QTableView *>(QLatin1String(view))->model());
    return qobject_cast<QSqlTableModel *>(proxy->sourceModel());
}

void o(QSqlTableModel *m, int r, int c, const QVariant &v) { m->QSqlTableModel::setData(m->index(r, c), v, Qt::EditRole); }

// The pending lines of the dialog, as the grids hold them once priced.
void datDong(DV_PhieuSC *d)
{
    const QString id = d->layIdPhieu();
    QSqlTableModel *pt = luoi(d, "tableViewVTPTGC");
    QSqlTableModel *cld = luoi(d, "tableViewCld");
    QSqlTableModel *vt = luoi(d, "tableViewVtDong");
    for (int i = 0; i < kPhuTung; ++i) {
        pt->insertRows(i, 1);
        o(pt, i, 0, id); o(pt, i, 1, QStringLiteral("KH")); o(pt, i, 2, QStringLiteral("PT-%1").arg(i));
        o(pt, i, 3, QStringLiteral("Phụ tùng %1").arg(i)); o(pt, i, 4, QStringLiteral("Cái")); o(pt, i, 5, 2.0);
        o(pt, i, 11, 150001.5); o(pt, i, 14, 330003); o(pt, i, 20, true);
    }
    for (int i = 0; i < kCong; ++i) {
        cld->insertRows(i, 1);
        o(cld, i, 0, id); o(cld, i, 1, maMoi()); o(cld, i, 2, QStringLiteral("KH"));
        o(cld, i, 4, QStringLiteral("Công %1").arg(i)); o(cld, i, 6, 149998); o(cld, i, 7, 1.0); o(cld, i, 11, 164998);
    }
    for (int i = 0; i < kVatTu; ++i) {
        vt->insertRows(i, 1);
        o(vt, i, 0, maMoi()); o(vt, i, 2, id); o(vt, i, 4, QStringLiteral("VT-%1").arg(i));
        o(vt, i, 5, QStringLiteral("Vật tư %1").arg(i)); o(vt, i, 7, 1.0); o(vt, i, 13, 12346.0); o(vt, i, 15, 13581);
        o(vt, i, 17, true);
    }
}

bool bare(int lan)
{
    const QString id = maMoi();
    GiaoDich gd;
    if (!gd.moDau())
        return false;
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, USERNAME, TEN_KH, TONG_TIEN, "
                             "LOI_NHUAN, TINH_TRANG, DA_CHI_HH, TEN_NV_SUA) VALUES (?, ?, ?, ?, ?, ?, 1, 0, '')"));
    q.addBindValue(id);
    q.addBindValue(QStringLiteral("SC.B%1").arg(lan, 5, 10, QLatin1Char('0')));
    q.addBindValue(Common::currentUserName);
    q.addBindValue(QStringLiteral("Công ty Vận tải Hòa Bình"));
    q.addBindValue(qlonglong(41250200));
    q.addBindValue(qlonglong(37500181));
    if (!q.exec())
        return false;
    QVariantList a, b, c, d, e, f, g, h, k;
    for (int i = 0; i < kPhuTung; ++i) {
        a << id; b << QStringLiteral("KH"); c << QStringLiteral("PT-%1").arg(i); d << QStringLiteral("Phụ tùng %1").arg(i);
        e << QStringLiteral("Cái"); f << 2.0; g << 150001.5; h << 330003; k << true;
    }
    q.prepare(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, MASCID, VTPTID, TEN_VTPT, TEN_DVT, "
                             "SL_YEU_CAU, DON_GIA, THANH_TIEN, IS_VT_PHU_TUNG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariantList &l : {a, b, c, d, e, f, g, h, k})
        q.addBindValue(l);
    if (!q.execBatch())
        return false;
    a.clear(); b.clear(); c.clear(); d.clear(); e.clear(); f.clear(); g.clear();
    for (int i = 0; i < kCong; ++i) {
        a << id; b << maMoi(); c << QStringLiteral("KH"); d << QStringLiteral("Công %1").arg(i); e << 149998; f << 1.0;
        g << 164998;
    }
    q.prepare(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_CONG_LD (PHIEUSUACHUAID, PHIEUSUACHUACONGLDID, MASCID, "
                             "TEN_CONG_LD, DON_GIA, SO_LUONG, THANH_TIEN) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariantList &l : {a, b, c, d, e, f, g})
        q.addBindValue(l);
    if (!q.execBatch())
        return false;
    a.clear(); b.clear(); c.clear(); d.clear(); e.clear(); f.clear(); g.clear(); h.clear();
    for (int i = 0; i < kVatTu; ++i) {
        a << maMoi(); b << id; c << QStringLiteral("VT-%1").arg(i); d << QStringLiteral("Vật tư %1").arg(i); e << 1.0;
        f << 12346.0; g << 13581; h << true;
    }
    q.prepare(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VT_DS (PHIEUSUACHUAVTDSID, PHIEUSUACHUAID, VTPTID, TEN_VTPT, "
                             "SO_LUONG, DON_GIA, THANH_TIEN, IS_VT_DONG) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariantList &l : {a, b, c, d, e, f, g, h})
        q.addBindValue(l);
    if (!q.execBatch())
        return false;
    return gd.xacNhan();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The icons, registered as the main windows register them.
    Q_INIT_RESOURCE(qelvo);
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_phieusc"))
        return 1;
    int rc = 1;
    if (TestSupport::dangNhapVoiQuyen(QStringLiteral("bench.sc"), {QStringLiteral("001")}) && Common::napThamSo()) {
        QVector<double> hopThoai, tran;
        bool ok = true;
        for (int lan = 0; lan < kLan && ok; ++lan) {
            DV_PhieuSC d(QString(), nullptr);
            datDong(&d);
            QElapsedTimer t;
            const auto tho = [&] {
                t.restart();
                ok = ok && bare(lan);
                tran << t.nsecsElapsed() / 1e6;
            };
            if (lan % 2)
                tho();
            t.restart();
            ok = ok && d.luuPhieu(&loi) == DV_PhieuSC::DaLuu;
            hopThoai << t.nsecsElapsed() / 1e6;
            if (lan % 2 == 0)
                tho();
        }
        if (!ok) {
            fprintf(stderr, "save failed: %s\n", qPrintable(loi));
        } else {
            printf("repair order of %d lines, %d runs a side, medians   dialog %.1f ms   bare %.1f ms\n",
                   kPhuTung + kCong + kVatTu, kLan, Bench::trungVi(hopThoai), Bench::trungVi(tran));
            Bench::inMucTieu("save, dialog / bare", Bench::tyLeTrungVi(hopThoai, tran), 1.3);
            rc = 0;
        }
    }
    csdl.xoa();
    return rc;
}
