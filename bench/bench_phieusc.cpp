// Saves a repair order of 200 lines (100 parts, 50 labour, 50 body materials) with the
// dialog's save button, until its confirmation appears, against the same result written bare
// in one transaction: a number drawn as the dialog draws it (common::getIndex), then the header
// and the lines, each table's rows as one array of values through the client library, and the
// lines read again, then the confirmation shown as the dialog shows it (Bench::hopXacNhan: the
// dialog is timed until its box is up, and the user needs that box, so the bare side does that
// work too). The rows the bare side writes are those the dialog stored in its first
// run, with new keys and number. Prints both median times and the median of the pair ratios
// (goal: the dialog at most 1.15 times the bare side), then the ratio to a bare that sends each
// table as one multi-row INSERT through QSqlQuery. Each run writes a new order; the sides take
// turns, the first alternating, and each side starts right after a new order was given its
// lines, as a user saves.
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
#include "dichvumain.h"
#include "testsupport.h"
#include "common.h"
#include "dv_phieusc.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QUuid>
#include <algorithm>
#include <cstdio>

namespace {

// The save's goal line; its instructions are counted under this name.
const char kMucTieu[] = "save, dialog / array-bind bare";

const int kPhuTung = Bench::co(100, 3);
const int kCong = Bench::co(50, 2);
const int kVatTu = Bench::co(50, 2);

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

// The stored order's header and lines (the lines' keys made anew, or by the table).
bool docMau(const QString &id, Bench::PhieuMau *m)
{
    const QString k = QStringLiteral("PHIEUSUACHUAID");
    if (!Bench::docPhieu(QStringLiteral("PHIEU_SUA_CHUA"), k, id,
                         {{QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC"), QStringLiteral("PHIEUSUACHUAVTPTGCID")},
                          {QStringLiteral("PHIEU_SUA_CHUA_CONG_LD"), QString()},
                          {QStringLiteral("PHIEU_SUA_CHUA_VT_DS"), QString()}},
                         kPhuTung + kCong + kVatTu, m))
        return false;
    m->dong[1].khoaMoi = QStringList{QStringLiteral("PHIEUSUACHUACONGLDID")};
    m->dong[2].khoaMoi = QStringList{QStringLiteral("PHIEUSUACHUAVTDSID")};
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Bench::kieuChuongTrinh(app, DichVuMain::styleSheetUngDung(), "service");
    // The icons, registered as the main windows register them.
    Q_INIT_RESOURCE(qelvo);
    const int kLan = Bench::soLan(argc, argv, Bench::co(Bench::kLanLuu, 1));
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_phieusc"))
        return 1;
    int rc = 1;
    if (TestSupport::dangNhapVoiQuyen(QStringLiteral("bench.sc"), {QStringLiteral("001")}) && Common::napThamSo()) {
        QVector<double> hopThoai, tran, tranQ;
        Bench::PhieuMau mau;
        bool ok = true;
        // A new order with its lines entered.
        const auto lap = [] {
            auto d = std::make_unique<DV_PhieuSC>(QString(), nullptr);
            datDong(d.get());
            return d;
        };
        const auto motHopThoai = [&] {
            const auto d = lap();
            // Until the confirmation box appears.
            const double ms = Bench::bamDenHop(d->findChild<QPushButton *>(QStringLiteral("pushButtonUpdate")), kMucTieu);
            ok = ok && !d->findChild<QLineEdit *>(QStringLiteral("lineEditSoPhieu"))->text().isEmpty() && ms >= 0;
            if (!ok)
                loi = QStringLiteral("no number after the save");
            hopThoai << ms;
            if (ok && mau.dong.isEmpty())
                ok = docMau(d->layIdPhieu(), &mau);
        };
        ok = Bench::truocCacLuot(QStringLiteral("PHIEU_SUA_CHUA"), QStringLiteral("SC."));
        for (int lan = 0; lan < kLan && ok; ++lan) {
            const auto motTho = [&] {
                Bench::haiTho(lan, lap, [&](bool q) { return Bench::ghiPhieu(mau, QStringLiteral("PHIEUSUACHUAID"), QStringLiteral("SC."), q); },
                              &tran, &tranQ, &ok, kMucTieu);
            };
            // The first run of the dialog gives the rows the bare side writes.
            Bench::luotCap(lan, motHopThoai, motTho);
        }
        if (!ok) {
            fprintf(stderr, "save failed: %s\n", qPrintable(loi));
        } else {
            printf("repair order of %d lines, %d runs a side, medians   dialog %.1f ms   array-bind bare %.1f ms\n",
                   kPhuTung + kCong + kVatTu, kLan, Bench::trungVi(hopThoai), Bench::trungVi(tran));
            Bench::inMucTieu(kMucTieu, Bench::tyLeTrungVi(hopThoai, tran), 1.15);
            printf("%-34s ratio %6.2f  (QSqlQuery multi-row INSERT bare, %.1f ms median)\n", "save, dialog / QSqlQuery bare",
                   Bench::tyLeTrungVi(hopThoai, tranQ), Bench::trungVi(tranQ));
            rc = 0;
        }
    }
    csdl.xoa();
    return rc;
}
