// A lost connection with twelve lists open: the contact list and its administration list, the
// customer, quotation, repair-order, parts-sale and issue-slip registers, the stock view, the
// employee list's two lists and the two order registers ("Đặt hàng xe", "Đặt hàng thùng":
// editable lists over every customer), over a large dealership's data (about 141,000 rows
// listed in all; QELVO_BENCH_CO=5 makes five times as much). The program's connection is killed from another
// one, then the user presses "Refresh" on the repair-order register: timed from that press until
// every list holds the server's rows again and the windows are painted, against the same
// SELECTs run bare on a connection opened anew, each into a QSqlQueryModel in a plain
// QTableView of its list's size, painted. The sides take turns, the first alternating.
// Under callgrind (bench.sh's QELVO_BENCH_LENH=1) each side's client instructions are counted
// under the reads' goal line, the program's side waiting for its lists without a timer of its
// own. Prints the sizes, both median times, the time until the press is answered, the longest gap
// of the event loop during the reads (a 0-ms timer's lateness), the program's peak memory
// during it against its memory just before the connection was lost, and the goals: the reads
// at most 1.3 times bare, the peak at most 1.1 times (the most of any run), and the longest gap
// at most 1.3 times the longest one list's read bare: the window waits for one list at a time.
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass QT_QPA_PLATFORM=offscreen
//   build/bin/bench_matketnoi [runs]
//   bash scripts/db.sh stop
// It creates a database of its own and drops it at the end.

#include "benchsupport.h"
#include "common.h"
#include "config_sqlconnect.h"
#include "constants.h"
#include "dichvumain.h"
#include "dv_hosobanvt.h"
#include "dv_hosokhachhang.h"
#include "dv_hososuachua.h"
#include "dv_hosoxuatkho.h"
#include "dv_tonkho.h"
#include "formnhanvien.h"
#include "kd_hosobaogia.h"
#include "kd_hosodathangthung.h"
#include "kd_hosodathangxe.h"
#include "kd_quantritiepxuckh.h"
#include "kd_tiepxuckhachhang.h"
#include "mohinhketnoi.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTreeView>
#include <QTimer>

#include <malloc.h>
#include <memory>

namespace {

const int kPhong = 7;
// The reads' goal line, under which callgrind counts both sides.
const char *const kTenDoc = "lists read again / bare reads";

int nhan()
{
    const int k = qEnvironmentVariableIntValue("QELVO_BENCH_CO");
    return k > 0 ? k : 1;
}

bool chayLenh(const QStringList &lenh)
{
    QString loi;
    if (Bench::chayGiaoDich(lenh, &loi))
        return true;
    fprintf(stderr, "data: %s\n", qPrintable(loi));
    return false;
}

// The dealership's rows, made by the server from number sequences.
bool taoDuLieu(int khach, int baoGia, int phieu, int vtpt, int nhanVien)
{
    const QString u = Common::currentUserName;
    return chayLenh({
        QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID) VALUES ('QL190', 1), ('QM800', 2)"),
        QStringLiteral("INSERT INTO LOAI_THUNG (LOAITHUNGID, TEN) VALUES (1, 'Thùng lửng'), (3, 'Thùng kín')"),
        QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, USERNAME, TEN_NV_TIEP_XUC, TEN_NGUOI_LIEN_HE, DIEN_THOAI_NLH, "
                       "NGAY_TIEP_XUC_GAN_NHAT, IS_DA_DUYET) SELECT CONCAT('KH', LPAD(seq, 7, '0')), "
                       "CONCAT('Công ty vận tải ', seq MOD 97, ' số ', seq), '%1', 'Trần Kinh Doanh', "
                       "CONCAT('Anh Liên Hệ ', seq), CONCAT('09', LPAD(seq, 8, '0')), "
                       "DATE_ADD('2024-01-01', INTERVAL seq MOD 700 DAY), seq MOD 11 = 0 FROM seq_1_to_%2")
            .arg(u).arg(khach),
        QStringLiteral("INSERT INTO NHU_CAU_KHACH_HANG (LOAITHUNGID, KHID, MODELXEID) SELECT 1, CONCAT('KH', LPAD(seq, 7, "
                       "'0')), 'QL190' FROM seq_1_to_%1 WHERE seq MOD 3 = 0").arg(khach),
        QStringLiteral("INSERT INTO BANG_BAO_GIA (BAOGIAID, NGAY_BAO_GIA, KHID, TEN_NGUOI_LIEN_HE, DIEN_THOAI_NLH, "
                       "TEN_NGUOI_BAO_GIA, USERNAME) SELECT CONCAT('BG', LPAD(seq, 7, '0')), "
                       "DATE_ADD('2024-01-01', INTERVAL seq MOD 700 DAY), CONCAT('KH', LPAD(1 + seq MOD %1, 7, '0')), "
                       "CONCAT('Anh Liên Hệ ', seq), CONCAT('09', LPAD(seq, 8, '0')), 'Trần Kinh Doanh', '%2' "
                       "FROM seq_1_to_%3").arg(khach).arg(u).arg(baoGia),
        QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, NGAY_GIO_NHAN, NGAY_GIO_GIAO, TEN_KH, "
                       "TEN_LOAI_CV, TEN_CVDV, TONG_TIEN, HOAN_TAT) SELECT CONCAT('SC-', seq), CONCAT('SC.', LPAD(seq, 6, "
                       "'0')), CONCAT('51D-', 10000 + seq), '2024-04-02 08:30:00', '2024-04-02 17:00:00', "
                       "CONCAT('Công ty Vận tải Sài Gòn ', seq MOD 100), 'Bảo dưỡng', 'Lê Cố Vấn', 3500000 + seq, false "
                       "FROM seq_1_to_%1").arg(phieu),
        QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, BIEN_SO, NGAY_BAO_GIA, TEN_KH, TEN_LOAI_CV, "
                       "TEN_CVDV, TONG_TIEN, HOAN_TAT) SELECT CONCAT('PB-', seq), CONCAT('PB.', LPAD(seq, 6, '0')), "
                       "CONCAT('51C-', 10000 + seq), '2024-03-02', CONCAT('Công ty Vận tải Bến Thành ', seq MOD 100), "
                       "'Bán phụ tùng', 'Trần Cố Vấn', 1200000 + seq, false FROM seq_1_to_%1").arg(phieu),
        QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES ('KB1', 'Kho chính')"),
        QStringLiteral("INSERT INTO PHK_NHAP_XUAT (PHIEUNXID, SOPHIEUID, SOPHIEUNX, NGAY_PHIEU, NGAYNX, KHOID, TONG_TIEN, "
                       "IS_PHIEU_NHAP, TEN_KH) SELECT CONCAT('PX-', seq), CONCAT('PX.', LPAD(seq, 6, '0')), "
                       "CONCAT('NX', seq), '2024-03-02', '2024-03-03', 'KB1', 500000 + seq, false, "
                       "CONCAT('Khách ', seq) FROM seq_1_to_%1").arg(phieu),
        QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_DL, SU_DUNG) SELECT "
                       "CONCAT('VT', LPAD(seq, 6, '0')), CONCAT('Lọc nhớt ', seq MOD 100), 'Cái', 50000 + seq, true "
                       "FROM seq_1_to_%1").arg(vtpt),
        QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) SELECT CONCAT('VT', LPAD(seq, 6, '0')), "
                       "'KB1', seq MOD 17, CONCAT('K', seq MOD 400) FROM seq_1_to_%1").arg(vtpt),
        QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (%1, 'Xưởng dịch vụ')").arg(kPhong),
        QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Kỹ thuật viên')"),
        QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, TEL, TRINH_DO_CHUYEN_MON, "
                       "NGAY_VAO_LAM, NGAY_KY_HD, HET_HAN_HD, ID_HOP_DONG_HT, DIA_CHI_LD) SELECT CONCAT('NB', LPAD(seq, "
                       "6, '0')), CONCAT('Nguyễn Văn Nhân Viên ', seq), %1, 1, CONCAT('0903', seq), 'Kỹ sư cơ khí', "
                       "'2020-01-01', '2021-01-01', '2027-01-01', IF(seq MOD 50 = 0, NULL, CONCAT('HD', seq)), "
                       "CONCAT('Số ', seq, ' đường Lê Lợi') FROM seq_1_to_%2").arg(kPhong).arg(nhanVien),
    }) && QSqlQuery().exec(QStringLiteral("ANALYZE TABLE KHACH_HANG, NHU_CAU_KHACH_HANG, BANG_BAO_GIA, PHIEU_SUA_CHUA, "
                                       "PHIEU_BAN_VT, PHK_NHAP_XUAT, TON_KHO, NHAN_VIEN"));
}

// A list of a form: the SQL model under a view, its statement and bound values, and the
// view's size.
struct DanhSach
{
    QSqlQueryModel *m;
    QString sql;
    QVariantList giaTri;
    QSize co;
    int dong;
};

QSqlQueryModel *moHinhSql(QAbstractItemModel *m)
{
    while (auto *p = qobject_cast<QAbstractProxyModel *>(m))
        m = p->sourceModel();
    return qobject_cast<QSqlQueryModel *>(m);
}

QList<DanhSach> cacDanhSach(const QList<QWidget *> &forms)
{
    QList<DanhSach> ra;
    for (QWidget *f : forms)
        for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>()) {
            if (!qobject_cast<QTableView *>(v) && !qobject_cast<QTreeView *>(v))
                continue;
            QSqlQueryModel *m = moHinhSql(v->model());
            if (!m || !m->query().isActive())
                continue;
            const QSqlQuery q = m->query();
            QVariantList g;
            for (int i = 0; i < q.boundValues().size(); ++i)
                g << q.boundValue(i);
            ra.append({m, q.lastQuery(), g, v->size(), m->rowCount()});
        }
    return ra;
}

// The peak resident memory starts again from the present.
void datLaiDinh()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Bench::kieuChuongTrinh(app, DichVuMain::styleSheetUngDung(), "service");
    Q_INIT_RESOURCE(qelvo);
    const int soLan = Bench::soLan(argc, argv, 5);
    const int k = nhan();
    const int khach = Bench::co(31000, 300) * k, baoGia = Bench::co(12000, 100) * k, phieu = Bench::co(2000, 50) * k,
              vtpt = Bench::co(3000, 50) * k, nhanVien = Bench::co(2500, 60) * k;
    TestSupport::CsdlThu csdl;
    if (!Bench::taoCsdl(csdl, "bench_matketnoi"))
        return 1;
    int rc = 1;
    QSqlDatabase tho = csdl.ketNoiKhac(QStringLiteral("bench_tho"));
    if (!tho.isOpen()
        || !TestSupport::dangNhapVoiPhong(QStringLiteral("bench.mk"), tatCaMaQuyen(), {{QStringLiteral("danhSach"), {kPhong}}})
        || !taoDuLieu(khach, baoGia, phieu, vtpt, nhanVien)) {
        csdl.xoa();
        return 1;
    }
    Common::thamSo.khoHienTai.set(QStringLiteral("KB1"));

    std::vector<std::unique_ptr<QWidget>> cua;
    cua.emplace_back(new KD_TiepXucKhachHang);
    cua.emplace_back(new KD_QuanTriTiepXucKH);
    cua.emplace_back(new DV_HoSoKhachHang);
    cua.emplace_back(new KD_HoSoBaoGia);
    cua.emplace_back(new FormNhanVien);
    cua.emplace_back(new DV_HoSoBanVt);
    cua.emplace_back(new DV_HoSoXuatKho);
    cua.emplace_back(new DV_TonKho);
    cua.emplace_back(new KD_HoSoDatHangXe);
    cua.emplace_back(new KD_HoSoDatHangThung);
    auto *soSc = new DV_HoSoSuaChua;
    cua.emplace_back(soSc);
    QList<QWidget *> forms;
    for (auto &w : cua) {
        w->resize(1100, 650);
        Bench::veXong(w.get());
        forms << w.get();
    }
    auto *lamMoi = soSc->findChild<QPushButton *>(QStringLiteral("refresh"));
    const QList<DanhSach> ds = cacDanhSach(forms);
    int tong = 0;
    for (const DanhSach &d : ds)
        tong += d.dong;

    // The bare side's plain views, one a list, of its size.
    std::vector<std::unique_ptr<QSqlQueryModel>> moTho;
    std::vector<std::unique_ptr<QTableView>> xemTho;
    for (const DanhSach &d : ds) {
        moTho.emplace_back(new QSqlQueryModel);
        xemTho.emplace_back(new QTableView);
        xemTho.back()->resize(d.co);
    }
    QVector<int> demTho(ds.size());

    const auto moiDoc = [&ds] {
        for (const DanhSach &d : ds)
            if (MoHinhKetNoi::laBanSao(d.m))
                return false;
        return true;
    };
    QVector<double> sp, tr, traLoi, khoang, motTho, boNho, mbTruoc, mbDinh;
    bool ok = lamMoi && ds.size() >= 12;
    for (int lan = 0; lan < soLan && ok; ++lan)
        Bench::luotCap(
            lan,
            [&] {
                QCoreApplication::processEvents();
                QSqlQuery so;
                const QString id = so.exec(QStringLiteral("SELECT CONNECTION_ID()")) && so.next() ? so.value(0).toString()
                                                                                                  : QString();
                so.finish();
                malloc_trim(0);
                datLaiDinh();
                const long truoc = Bench::dinhBoNhoKb();
                QSqlQuery giet(tho);
                ok = ok && !id.isEmpty() && giet.exec(QStringLiteral("KILL CONNECTION ") + id);
                // The event loop's longest wait from the press on.
                QElapsedTimer t, nhip;
                double dai = 0;
                QEventLoop vong;
                QTimer dem;
                dem.setInterval(0);
                QObject::connect(&dem, &QTimer::timeout, [&] {
                    dai = qMax(dai, nhip.nsecsElapsed() / 1e6);
                    nhip.start();
                    if (moiDoc() || t.elapsed() > 60000)
                        vong.quit();
                });
                soSc->activateWindow();
                t.start();
                nhip.start();
                if (!RUNNING_ON_VALGRIND)
                    dem.start();
                lamMoi->click();
                traLoi << t.nsecsElapsed() / 1e6;
                if (RUNNING_ON_VALGRIND) {
                    // The reads alone: no timer turns in between to count.
                    while (!moiDoc() && t.elapsed() < 600000)
                        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                } else {
                    vong.exec();
                }
                dem.stop();
                QCoreApplication::processEvents();
                sp << t.nsecsElapsed() / 1e6;
                khoang << dai;
                boNho << double(Bench::dinhBoNhoKb()) / double(truoc);
                mbTruoc << truoc / 1024.0;
                mbDinh << Bench::dinhBoNhoKb() / 1024.0;
                for (int i = 0; i < ds.size(); ++i)
                    if (MoHinhKetNoi::laBanSao(ds.at(i).m))
                        fprintf(stderr, "list %d (%s) not read again within a minute\n", i,
                                qPrintable(ds.at(i).sql.left(60)));
                ok = ok && moiDoc();
            },
            [&] {
                QElapsedTimer t;
                t.start();
                // Closed and opened again as the program opens a connection, its session set alike.
                tho = csdl.ketNoiKhac(QStringLiteral("bench_tho"));
                ok = ok && tho.isOpen();
                double dai = 0;
                for (int i = 0; i < ds.size() && ok; ++i) {
                    QElapsedTimer mot;
                    mot.start();
                    QSqlQuery s(tho);
                    ok = s.prepare(ds.at(i).sql);
                    for (const QVariant &g : ds.at(i).giaTri)
                        s.addBindValue(g);
                    ok = ok && s.exec();
                    Bench::veTran(s, moTho[i].get(), xemTho[i].get(), -1, ds.at(i).co);
                    demTho[i] = moTho[i]->rowCount();
                    dai = qMax(dai, mot.nsecsElapsed() / 1e6);
                }
                tr << t.nsecsElapsed() / 1e6;
                motTho << dai;
                for (auto &m : moTho)
                    m->clear();
            },
            kTenDoc);
    if (ok) {
        printf("twelve lists open, %d rows listed (customers %d, quotations %d, employees %d; x%d): %zu lists, %d runs a "
               "side\n", tong, khach, baoGia, nhanVien, k, size_t(ds.size()), soLan);
        printf("connection killed, Refresh pressed: every list read again %.1f ms, the same reads bare %.1f ms "
               "(medians); the press answered in %.1f ms, the longest event-loop gap %.1f ms (the longest one list "
               "bare %.1f ms); peak memory during it %.3f times the memory before (at most; medians %.1f MB before, "
               "%.1f MB peak)\n",
               Bench::trungVi(sp), Bench::trungVi(tr), Bench::trungVi(traLoi), Bench::trungVi(khoang), Bench::trungVi(motTho),
               *std::max_element(boNho.cbegin(), boNho.cend()), Bench::trungVi(mbTruoc), Bench::trungVi(mbDinh));
        QStringList moiLan;
        for (int i = 0; i < boNho.size(); ++i)
            moiLan << QString::number(boNho.at(i), 'f', 3);
        printf("peak memory / memory before, run by run: %s\n", qPrintable(moiLan.join(QLatin1Char(' '))));
        Bench::inMucTieu(kTenDoc, Bench::tyLeTrungVi(sp, tr), 1.3);
        Bench::inMucTieu("peak memory / before the loss", *std::max_element(boNho.cbegin(), boNho.cend()), 1.1);
        Bench::inMucTieu("longest loop gap / longest list bare", Bench::tyLeTrungVi(khoang, motTho), 1.3);
        rc = 0;
        for (int i = 0; i < ds.size(); ++i)
            if (ds.at(i).m->rowCount() != demTho.at(i) || demTho.at(i) != ds.at(i).dong) {
                fprintf(stderr, "list %d: %d rows read again, %d bare, %d before\n", i, ds.at(i).m->rowCount(),
                        demTho.at(i), ds.at(i).dong);
                rc = 1;
            }
    } else {
        fprintf(stderr, "a run failed (%d lists)\n", int(ds.size()));
    }
    cua.clear();
    tho.close();
    csdl.xoa();
    return rc;
}
