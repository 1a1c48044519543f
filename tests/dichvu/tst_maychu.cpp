#include "maychurieng.h"

#include "caidatcsdl.h"
#include "common.h"
#include "config_sqlconnect.h"
#include "constants.h"
#include "dichvumain.h"
#include "dichvumainkv.h"
#include "dv_denghitt.h"
#include "dv_baogia.h"
#include "dv_hosobanvt.h"
#include "dv_hososuachua.h"
#include "dv_hosoxuatkho.h"
#include "dv_hosonhapkho.h"
#include "dv_phieubanvt.h"
#include "dv_phieusc.h"
#include "phieusc.h"
#include "dv_phieuxuat.h"
#include "dv_phieunhap.h"
#include "dv_phieunhapthongthuong.h"
#include "dv_tonkho.h"
#include "dv_vtpt.h"
#include "formchamcong.h"
#include "formnhanvien.h"
#include "formtaikhoan.h"
#include "mohinhketnoi.h"
#include "giadong.h"
#include "kd_bangtiendohopdong.h"
#include "kd_danhmuc.h"
#include "kd_hosophanboxe.h"
#include "kd_hosobaogia.h"
#include "kd_hddngb.h"
#include "kd_hosohopdongmuaban.h"
#include "kd_tiepxuckhachhang.h"
#include "qadvancedtableview.h"
#include "kinhdoanhmainwindow.h"
#include "mainwindow.h"
#include "mohinhsql.h"
#include "basefind.h"
#include "mohinhketnoi.h"
#include "phknhapxuatmodel.h"
#include "pkhdnthongthuong.h"
#include "quanlykhomaintl.h"
#include "xlsxdocument.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QMessageBox>
#include <QMenu>
#include <QScrollBar>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QProgressDialog>
#include <QUuid>
#include <QPointer>
#include <QSignalSpy>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlIndex>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTreeView>
#include <QFile>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QPushButton>
#include <QSqlTableModel>
#include <QVBoxLayout>
#include <QTemporaryDir>

#include <algorithm>

#include <malloc.h>

using namespace TestSupport;
using D = PKHDNThongThuong;

namespace {

const QString KHO = QStringLiteral("KT1");

bool themDong(DV_DeNghiTT &d, const QString &so, const QString &sc)
{
    return d.nhanDuLieu(QStringLiteral("LOC-01"), so, 2.0, 4.0, QStringLiteral("Lọc dầu"), QStringLiteral("Cái"), true, sc);
}

int soDong(const QString &id)
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE PHKDNTTID = ?"), {id}).toInt();
}

// A new request of one line saved on a paused server, every connection (the numbering one
// too) opened anew under the limits given: the time from the press to the message, and the
// message in *chu (empty when none came). The server runs again afterwards.
qint64 luuKhiTamDung(int ketNoi, int docGhi, const QString &so, const QString &sc, QString *chu)
{
    datThoiHanMoLai(ketNoi, docGhi);
    DV_DeNghiTT d{QString()};
    themDong(d, so, sc);
    TiepTucKhiRa tiep;
    if (!mayChuRieng()->tamDung())
        return -1;
    DialogResponder r;
    QElapsedTimer t;
    t.start();
    bam(&d, QStringLiteral("pushButtonUpdate"));
    r.waitFor(1, 30000);
    const qint64 cho = t.elapsed();
    *chu = r.seen.isEmpty() ? QString() : r.last().text;
    return cho;
}

std::unique_ptr<QMainWindow> taoCuaSoChinh(const QString &ten)
{
    if (ten == QLatin1String("dichvu"))
        return std::make_unique<DichVuMain>();
    if (ten == QLatin1String("dichvu-kv"))
        return std::make_unique<DichVuMainKV>();
    if (ten == QLatin1String("kinhdoanh"))
        return std::make_unique<KinhDoanhMainWindow>();
    if (ten == QLatin1String("nhansu"))
        return std::make_unique<MainWindow>();
    return std::make_unique<QuanLyKhoMainTL>();
}

// Actions that open no list, register or catalogue: settings, password, imports, prints,
// the report designer, the about boxes, and new documents.
bool khongMoDanhSach(const QString &ten)
{
    static const QStringList bo{
        "actionC_i_t_SQL", "actionSQL", "actionS_a_m_u_b_o_c_o", "actionImport_dich_vu", "actionImport_hop_dong",
        "actionB_o_tr", "action_i_m_t_kh_u", "actionDan_nhap", "actionAbout", "actionAbout_Qt", "actionQuan_ly_NKH",
        "actionMo_form_bao_tri", "actionPhi_u_SC", "actionB_o_gi", "actionPhi_u_B_n_VT", "actionPhi_u_xu_t",
        "action_ngh_d_tr", "action_ngh_TT", "actionPhi_u_nh_p", "actionT_m_n_khach_hang", "actionT_m_ng_t_1"};
    return bo.contains(ten);
}

struct DemNoi : QObject
{
    // Asks any object through the member pointer a subclass may name, without a cast to a
    // class the object is not.
    static bool noi(const QObject *o, const QMetaMethod &m) { return (o->*&DemNoi::isSignalConnected)(m); }
};

// The actions of a window that open a list, a register or a catalogue, whether a menu, a
// tool bar or a panel shows them or not.
QList<QAction *> hanhDongDanhSach(QMainWindow *w)
{
    QList<QAction *> cac;
    const QMetaMethod kichHoat = QMetaMethod::fromSignal(&QAction::triggered);
    for (QAction *a : w->findChildren<QAction *>()) {
        if (a->objectName().isEmpty() || a->menu() || a->isSeparator() || !a->isEnabled()
            || khongMoDanhSach(a->objectName()))
            continue;
        // Connected actions only: a slot bound by name or in code.
        if (DemNoi::noi(a, kichHoat))
            cac << a;
    }
    return cac;
}

// The rows of the grids of a form: the most any one of them shows, -1 without a grid.
int dongLuoi(QWidget *w)
{
    int n = -1;
    for (QAbstractItemView *v : w->findChildren<QAbstractItemView *>()) {
        if (!v->model() || (!qobject_cast<QTableView *>(v) && !qobject_cast<QTreeView *>(v)))
            continue;
        n = qMax(n, v->model()->rowCount());
    }
    return n;
}

QString thanhTrangThai(QMainWindow *w)
{
    QString t;
    for (QLabel *l : w->statusBar()->findChildren<QLabel *>())
        t += l->text();
    return t;
}

// One action triggered as a user would: what it said and what it showed.
struct KetQuaMo
{
    QStringList thongBao;   // texts of the message boxes
    bool moRa = false;      // a sub-window, a window or a dialog came up
    int dong = -1;          // the most rows of its grids
};

KetQuaMo moHanhDong(QMainWindow *w, QAction *a)
{
    KetQuaMo kq;
    QMdiArea *mdi = w->findChild<QMdiArea *>();
    const QList<QWidget *> truoc = QApplication::topLevelWidgets();
    DialogResponder r;
    // Message boxes are answered; any other dialog is looked at, then closed.
    for (int i = 0; i < 12; ++i)
        r.then([&kq](QWidget *d) {
            if (auto *mb = qobject_cast<QMessageBox *>(d)) {
                kq.thongBao << mb->text();
                mb->done(QMessageBox::Ok);
                return;
            }
            kq.moRa = true;
            kq.dong = qMax(kq.dong, dongLuoi(d));
            if (auto *dl = qobject_cast<QDialog *>(d))
                dl->reject();
            else
                d->close();
        });
    a->trigger();
    choXuLyXongHoacHong(&r, 30000);
    if (mdi)
        for (QMdiSubWindow *s : mdi->subWindowList()) {
            kq.moRa = true;
            kq.dong = qMax(kq.dong, dongLuoi(s->widget()));
        }
    for (QWidget *t : QApplication::topLevelWidgets())
        if (!truoc.contains(t) && t->isVisible() && !qobject_cast<QMessageBox *>(t)) {
            kq.moRa = true;
            kq.dong = qMax(kq.dong, dongLuoi(t));
        }
    // What stays open is closed, so that the next opening builds the form again.
    if (mdi)
        mdi->closeAllSubWindows();
    for (QWidget *t : QApplication::topLevelWidgets())
        if (!truoc.contains(t) && t->isVisible())
            t->close();
    choXuLyXongHoacHong(nullptr, 30000);
    return kq;
}

// Every right, and every department in the lists and timesheets, so that HR's lists have rows
// to lose.
bool dangNhapTatCa()
{
    if (!dangNhapVoiQuyen(QStringLiteral("tatca"), tatCaMaQuyen(), QStringLiteral("Quản Trị Viên")))
        return false;
    QJsonObject phongBan;
    QSqlQuery q(QStringLiteral("SELECT PHONGBANID FROM PHONG_BAN"));
    while (q.next())
        phongBan.insert(q.value(0).toString(), true);
    Common::taiLieuQuyen.append(QJsonObject{{QStringLiteral("danhSach"), phongBan}, {QStringLiteral("chamCong"), phongBan}});
    return true;
}

// The next dialogs are closed and the texts of the message boxes among them noted.
void traLoiHet(DialogResponder *r, QStringList *thongBao)
{
    for (int i = 0; i < 12; ++i)
        r->then([thongBao](QWidget *d) {
            if (auto *mb = qobject_cast<QMessageBox *>(d)) {
                *thongBao << mb->text();
                mb->done(QMessageBox::Ok);
            } else if (auto *dl = qobject_cast<QDialog *>(d)) {
                dl->reject();
            } else {
                d->close();
            }
        });
}

// The forms a gesture left open (sub-windows and windows that are not modal); modal dialogs it
// opened are answered and closed.
QList<QWidget *> moDeLai(QMainWindow *w, const std::function<void()> &cu, QStringList *thongBao)
{
    QMdiArea *mdi = w->findChild<QMdiArea *>();
    QSet<QWidget *> truoc;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible())
            truoc.insert(t);
    if (mdi)
        for (QMdiSubWindow *k : mdi->subWindowList())
            truoc.insert(k->widget());
    DialogResponder r;
    traLoiHet(&r, thongBao);
    cu();
    choXuLyXongHoacHong(&r, 30000);
    QList<QWidget *> moi;
    if (mdi)
        for (QMdiSubWindow *k : mdi->subWindowList())
            if (k->widget() && !truoc.contains(k->widget()))
                moi << k->widget();
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible() && !truoc.contains(t) && !t->isModal() && !qobject_cast<QMenu *>(t)
            && !t->inherits("QTipLabel") && !t->inherits("QComboBoxPrivateContainer"))
            moi << t;
    return moi;
}

// What a user does with a list left open: it is painted, scrolled to its end and back, each
// combo box's list is opened, and Ctrl+F is pressed on its grids (a finder that opens is
// closed). Messages are answered and noted.
void dungForm(QWidget *f, QStringList *thongBao)
{
    QPointer<QWidget> g(f);
    DialogResponder r;
    traLoiHet(&r, thongBao);
    f->grab();
    for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>()) {
        if (!g || !v->isVisible() || qobject_cast<QHeaderView *>(v))
            continue;
        v->verticalScrollBar()->setValue(v->verticalScrollBar()->maximum());
        v->grab();
        v->verticalScrollBar()->setValue(0);
        if (v->model() && v->model()->rowCount() > 0)
            QTest::keyClick(v->viewport(), Qt::Key_F, Qt::ControlModifier);
        choXuLyXongHoacHong(&r, 30000);
    }
    for (QComboBox *c : g ? g->findChildren<QComboBox *>() : QList<QComboBox *>()) {
        if (!g || !c->isVisible() || !c->isEnabled())
            continue;
        c->showPopup();
        // A box with no items shows no list.
        if (c->view()->window()->isVisible() && !QTest::qWaitForWindowExposed(c->view()->window()))
            QTest::qFail("a combo box's list did not show", __FILE__, __LINE__);
        c->view()->grab();
        c->hidePopup();
    }
    if (g)
        g->grab();
    choXuLyXongHoacHong(&r, 30000);
}

QString chuDong(const QMap<QString, int> &dong)
{
    QStringList t;
    for (auto it = dong.cbegin(); it != dong.cend(); ++it)
        t << it.key() + QLatin1Char('=') + QString::number(it.value());
    return t.join(QLatin1Char(' '));
}

// The rows each grid of a form shows, and the entry of each combo box, by object name and place;
// without sql, only those over no SQL model.
QMap<QString, int> dongCacLuoi(QWidget *f, bool sql = true)
{
    QMap<QString, int> ra;
    int i = 0;
    for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>()) {
        if (qobject_cast<QHeaderView *>(v) || !v->model() || v->window() != f->window()
            || (!qobject_cast<QTableView *>(v) && !qobject_cast<QTreeView *>(v)))
            continue;
        if (sql || !moHinhSql(v->model()))
            ra.insert(QStringLiteral("%1#%2").arg(v->objectName()).arg(i), v->model()->rowCount());
        ++i;
    }
    // The entry each combo box of the form shows.
    for (QComboBox *c : f->findChildren<QComboBox *>())
        if (c->window() == f->window() && c->count() > 0) {
            if (sql || !moHinhSql(c->model()))
                ra.insert(QStringLiteral("%1#%2:%3").arg(c->objectName()).arg(i).arg(c->currentText()), c->currentIndex());
            ++i;
        }
    return ra;
}

// A stored repair order (loai 0) or parts sale (1) with one part line.
QString taoChungTu(int loai, const QString &so, const QString &vtpt)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (loai == 0) {
        chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, KHID, TEN_KH, BIEN_SO, HOAN_TAT) "
                            "VALUES (?, ?, 'KH000501', 'Công ty Vận tải Sài Gòn', '51C-222.22', false)"),
             {id, so});
        chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, MASCID, VTPTID) VALUES (?, 'KH', ?)"),
             {id, vtpt});
    } else {
        chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, KHID, TEN_KH, HOAN_TAT) "
                            "VALUES (?, ?, 'KH000501', 'Công ty Vận tải Sài Gòn', false)"),
             {id, so});
        chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT_CHI_TIET (PHIEUBANVTID, VTPTID) VALUES (?, ?)"), {id, vtpt});
    }
    return id;
}

QWidget *moChungTu(int loai, const QString &id)
{
    if (loai == 0)
        return new DV_PhieuSC(id);
    return new DV_PhieuBanVT(id);
}

// The table model under a form's grid.
QSqlTableModel *moHinhLuoi(QWidget *f, const QString &luoi)
{
    QAbstractItemModel *m = tim<QTableView>(f, luoi)->model();
    while (auto *p = qobject_cast<QAbstractProxyModel *>(m))
        m = p->sourceModel();
    return qobject_cast<QSqlTableModel *>(m);
}

// A stored document of one line LOC-01, opened and shown, and the table model of its part grid.
struct ChungTuMo
{
    QString id;
    std::unique_ptr<QWidget> f;
    QSqlTableModel *m = nullptr;
};

// Logged in with every right, the document numbered so; no model when it did not open with its line.
ChungTuMo moChungTuMau(int loai, int so)
{
    ChungTuMo ct;
    if (!dangNhapVoiQuyen(QStringLiteral("tatca"), tatCaMaQuyen(), QStringLiteral("Quản Trị Viên")))
        return ct;
    Common::thamSo.khoHienTai.set(KHO);
    // The parts the lines typed later take, in stock here.
    for (const char *ma : {"LOC-02", "LOC-03", "LOC-04", "LOC-05"}) {
        chay(QStringLiteral("INSERT IGNORE INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT) VALUES (?, 'Lọc', 'Cái')"),
             {QLatin1String(ma)});
        chay(QStringLiteral("INSERT IGNORE INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, ?, 4)"), {QLatin1String(ma), KHO});
    }
    ct.id = taoChungTu(loai, QStringLiteral("%1.%2").arg(loai == 0 ? "SC" : "PB").arg(so), QStringLiteral("LOC-01"));
    ct.f.reset(moChungTu(loai, ct.id));
    ct.f->show();
    QSqlTableModel *m = moHinhLuoi(ct.f.get(), QStringLiteral("tableViewVTPTGC"));
    if (m && m->rowCount() == 1)
        ct.m = m;
    return ct;
}

// The rows of a test over both documents: each without and with the case of the column cot.
void bangHaiChungTu(const char *cot, const QString &khong, const QString &co)
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<bool>(cot);
    for (int loai : {0, 1}) {
        const QString ten = loai == 0 ? QStringLiteral("repair order") : QStringLiteral("parts sale");
        QTest::newRow(qPrintable(ten + khong)) << loai << false;
        QTest::newRow(qPrintable(ten + co)) << loai << true;
    }
}

int dongChungTu(int loai, const QString &id)
{
    return giaTri(loai == 0 ? QStringLiteral("SELECT COUNT(*) FROM PHIEU_SUA_CHUA_VTPT_GC WHERE PHIEUSUACHUAID = ?")
                            : QStringLiteral("SELECT COUNT(*) FROM PHIEU_BAN_VT_CHI_TIET WHERE PHIEUBANVTID = ?"),
                  {id})
        .toInt();
}

// "+" over the part grid, then the code typed into the new line's part cell; the texts of the
// boxes it showed go to *hien.
bool themDongVtpt(QWidget *f, const QString &ma, QStringList *hien = nullptr)
{
    auto *v = tim<QTableView>(f, QStringLiteral("tableViewVTPTGC"));
    auto *p = qobject_cast<QAbstractProxyModel *>(v->model());
    QSqlTableModel *m = moHinhLuoi(f, QStringLiteral("tableViewVTPTGC"));
    const int n = m->rowCount();
    DialogResponder r;
    const bool ok = bam(f, QStringLiteral("toolButtonInsert")) && m->rowCount() == n + 1
                    && p->setData(p->mapFromSource(m->index(n, m->fieldIndex(QStringLiteral("VTPTID")))), ma, Qt::EditRole);
    for (const DialogResponder::Seen &s : qAsConst(r.seen))
        if (hien)
            *hien << s.title + QStringLiteral(": ") + s.text;
    return ok && r.seen.isEmpty();
}

// The failures a press of a form's button showed: every box but a "Thông tin" one.
QStringList bamVaXemLoi(QWidget *f, const QString &nut, int choMs = 30000)
{
    DialogResponder r;
    bam(f, nut);
    choXuLyXongHoacHong(&r, choMs);
    QStringList loi;
    for (const DialogResponder::Seen &s : qAsConst(r.seen))
        if (s.title != QStringLiteral("Thông tin"))
            loi << s.title + QStringLiteral(": ") + s.text;
    return loi;
}

// Ends the program's default connection from another one, as a server administrator does.
bool ketThucKetNoi()
{
    const QString id = giaTri(QStringLiteral("SELECT CONNECTION_ID()")).toString();
    QString loi;
    mayChuRieng()->hoi(QStringLiteral("KILL CONNECTION ") + id, &loi);
    return !id.isEmpty() && loi.isEmpty();
}

// The dealership's demo documents, before any test draws a number of its own.
bool napDuLieuMau()
{
    CaiDatCsdl c(QSqlDatabase::database());
    if (c.apDung(CaiDatCsdl::thuMucMacDinh(), true))
        return true;
    qWarning().noquote() << c.loi();
    return false;
}

// This process's resident memory in KiB: its peak (VmHWM) or its present (VmRSS).
long boNhoKb(const char *khoa)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &d : f.readAll().split('\n'))
        if (d.startsWith(khoa))
            return d.mid(int(qstrlen(khoa))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The grid of a stock document: a plain table view, or the view inside the advanced one.
QTableView *luoiPhieuKho(QWidget *f)
{
    auto *nang = f->findChild<QAdvancedTableView *>(QStringLiteral("tableView"));
    return nang ? nang->view() : tim<QTableView>(f, QStringLiteral("tableView"));
}

// What a new stock document showed and did: its grid's columns and captions, the entries of
// its two combo boxes, its lines once the part was taken (a slip from the repair order whose
// number is typed with Return, a receipt by "+" and the finder: Ctrl+F on the new line's part
// cell, a double-click on the part's row), the boxes its save showed other than "Thông tin",
// and the number the save gave it.
struct PhieuKhoMoi
{
    int cot = -1;
    QString tieuDeVtpt;
    QString nghiepVu;
    QString kho;
    int dong = -1;
    QStringList loi;
    QString so;
};

void dungPhieuKhoMoi(QWidget *f, const QString &ma, const QString &soSc, PhieuKhoMoi *kq)
{
    QTableView *v = luoiPhieuKho(f);
    QAbstractItemModel *m = v->model();
    kq->cot = m->columnCount();
    kq->tieuDeVtpt = m->headerData(PHKNhapXuatModel::cVtpt, Qt::Horizontal).toString();
    kq->nghiepVu = tim<QComboBox>(f, QStringLiteral("comboBoxNghiepVu"))->currentText();
    kq->kho = tim<QComboBox>(f, QStringLiteral("comboBoxKho"))->currentText();
    auto ghiLoi = [kq](const DialogResponder &r) {
        for (const DialogResponder::Seen &s : qAsConst(r.seen))
            if (s.title != QStringLiteral("Thông tin"))
                kq->loi << s.title + QStringLiteral(": ") + s.text;
    };
    if (qobject_cast<DV_PhieuXuat *>(f)) {
        QLineEdit *soNguon = tim<QLineEdit>(f, QStringLiteral("lineEditSoPhieuDN"));
        soNguon->setFocus();
        soNguon->setText(soSc);
        DialogResponder r;
        r.boQua(f);
        QTest::keyClick(soNguon, Qt::Key_Return);
        choXuLyXongHoacHong(&r, 30000);
        ghiLoi(r);
    } else {
        bam(f, QStringLiteral("toolButtonThemVtpt"));
        if (m->rowCount() > 0) {
            v->setFocus();
            v->setCurrentIndex(m->index(m->rowCount() - 1, PHKNhapXuatModel::cVtpt));
            DialogResponder r;
            r.boQua(f);
            r.then([&ma](QWidget *d) {
                auto *tim = qobject_cast<BaseFind *>(d);
                if (!tim)
                    return;
                const int dong = Common::findIndex(tim->queryModel(), ma, QStringLiteral("VTPTID"));
                auto *ds = d->findChild<QTableView *>(QStringLiteral("tableViewDs"));
                if (dong >= 0 && ds)
                    nhapDupO(ds, oTrenView(ds, tim->queryModel()->index(dong, 0)));
                tim->reject();
            });
            QTest::keyClick(v, Qt::Key_F, Qt::ControlModifier);
            r.waitFor(1, 10000);
        }
    }
    kq->dong = m->rowCount();
    DialogResponder r;
    r.boQua(f);
    bam(f, QStringLiteral("pushButtonUpdate"));
    choXuLyXongHoacHong(&r, 30000);
    ghiLoi(r);
    kq->so = tim<QLineEdit>(f, QStringLiteral("lineEditMaPhieu"))->text();
}

// "Tạo mới" of the issue-slip register, or "Tạo phiếu theo ĐN dự trữ" of the receipt one, used
// as dungPhieuKhoMoi says (a slip issues the part of the repair order soSc), or only opened and
// closed; a message box before the form is noted among its failures.
PhieuKhoMoi taoPhieuKhoQuaHoSo(QWidget *hoSo, const QString &ma, const QString &soSc, bool dung = true)
{
    PhieuKhoMoi kq;
    bool moRa = false;
    bool daDong = false;
    DialogResponder r;
    // The boxes and finders the form itself opens are answered inside it; the register's own
    // (its list read again once the form closed) are closed.
    for (int i = 0; i < 12; ++i)
        r.then([&](QWidget *d) {
            if (qobject_cast<DV_PhieuXuat *>(d) || qobject_cast<DV_PhieuNhap *>(d)) {
                moRa = true;
                if (dung)
                    dungPhieuKhoMoi(d, ma, soSc, &kq);
                static_cast<QDialog *>(d)->reject();
                daDong = true;
            } else if (auto *mb = qobject_cast<QMessageBox *>(d)) {
                if (moRa && !daDong)
                    return;
                if (!moRa)
                    kq.loi << mb->windowTitle() + QStringLiteral(": ") + mb->text();
                mb->done(QMessageBox::Ok);
            }
        });
    bam(hoSo, QStringLiteral("pushButtonTaoPhieuBg"));
    choXuLyXongHoacHong(&r, 30000);
    if (!moRa)
        kq.loi << QStringLiteral("no form");
    return kq;
}

// The banks of the tests below: none but the codes given, each named "Thu " and its letter.
void datNganHang(const QStringList &ma)
{
    chay(QStringLiteral("DELETE FROM DANH_MUC_NGAN_HANG WHERE TEN_NGAN_HANG LIKE 'Thu %'"));
    for (const QString &m : ma)
        chay(QStringLiteral("INSERT INTO DANH_MUC_NGAN_HANG (DANHMUCNGANHANGID, TEN_NGAN_HANG) VALUES (?, ?)"),
             {QStringLiteral("nh-") + m, QStringLiteral("Thu ") + m});
}

// Another user's statement, then the program's connection killed and opened again as the next
// read of any window does; the models moved over are read again from the event loop.
bool khacGhiRoiMoLai(const QStringList &sql, QSqlQueryModel *m)
{
    {
        QSqlDatabase khac = CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("khac"));
        QSqlQuery q(khac);
        for (const QString &l : sql)
            if (!q.exec(l))
                return false;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("khac"));
    if (!ketThucKetNoi() || !config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database()))
        return false;
    return QTest::qWaitFor([m] { return !MoHinhKetNoi::laBanSao(m); }, 5000);
}


// Another user's work on connection db while the program's is closed: in each main table a
// row that comes before the ones chosen, and a document stored in the registers.
bool ghiNguoiKhac(QSqlDatabase db, QString *loi)
{
    // Keys of their own at each call.
    static int lan = 0;
    const QString n = QString::number(++lan);
    const int ky = Common::kyHienTai;
    const QString nv = QStringLiteral("0MOI") + n;
    const QStringList lenh{
        QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, KHID, TEN_KH, BIEN_SO, HOAN_TAT, TONG_TIEN, "
                       "NGAY_GIO_NHAN) VALUES (UUID(), 'SC.99999%1', 'KH000501', 'Khách mới', '51C-999.9%1', false, 1000000, NOW())"),
        QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, KHID, TEN_KH, BIEN_SO, HOAN_TAT, TONG_TIEN, NGAY_BAO_GIA) "
                       "VALUES (UUID(), 'PB.99999%1', 'KH000501', 'Khách mới', '51C-999.9%1', false, 500000, NOW())"),
        QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, USERNAME, NGAY_TIEP_XUC_GAN_NHAT) VALUES ('KH99999%1', 'A Khách mới %1', "
                       "'tatca', NOW())"),
        QStringLiteral("INSERT INTO DANH_MUC_NGAN_HANG (DANHMUCNGANHANGID, TEN_NGAN_HANG) VALUES ('0nh%1', 'A Ngân hàng mới %1')"),
        QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (-%1, 'A Phòng mới %1')"),
        QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT) VALUES ('0MOI-%1', 'A Phụ tùng mới %1', 'Cái')"),
        QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID) VALUES ('%2', 'A Nhân viên mới %1', -%1)"),
        QStringLiteral("INSERT INTO TAM_UNG (NHANVIENID, KYID, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN, LA_DOT_1) VALUES "
                       "('%2', %3, CURDATE(), 'Tạm ứng mới', 300000, 0)"),
        QStringLiteral("INSERT INTO THUONG (NHANVIENID, KYID, GHI_CHU, SO_TIEN) VALUES ('%2', %3, 'Thưởng mới', 200000)"),
        QStringLiteral("INSERT INTO THUONG_LE (NHANVIENID, KYID, SO_TIEN, TIEN_MAT, NOI_DUNG) VALUES ('%2', %3, 100000, 1, 'Lễ mới')"),
    };
    QSqlQuery q(db);
    for (const QString &l : lenh) {
        const QString sql = QString(l).replace(QLatin1String("%1"), n).replace(QLatin1String("%2"), nv)
                                .replace(QLatin1String("%3"), QString::number(ky));
        if (!q.exec(sql)) {
            *loi = q.lastError().text() + QStringLiteral(" | ") + sql;
            return false;
        }
    }
    return true;
}

// The last row of each grid of a form chosen by a click, so that any row another user adds
// comes before it.
void chonDongCuoi(QWidget *f, QStringList *thongBao)
{
    DialogResponder r;
    traLoiHet(&r, thongBao);
    for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>()) {
        if (qobject_cast<QHeaderView *>(v) || !v->isVisible() || v->window() != f->window() || !moHinhSql(v->model())
            || (!qobject_cast<QTableView *>(v) && !qobject_cast<QTreeView *>(v)) || v->model()->rowCount() < 2)
            continue;
        QAbstractItemModel *vm = v->model();
        int cot = 0;
        while (cot < vm->columnCount() - 1
               && ((qobject_cast<QTableView *>(v) && static_cast<QTableView *>(v)->isColumnHidden(cot))
                   || (qobject_cast<QTreeView *>(v) && static_cast<QTreeView *>(v)->isColumnHidden(cot))))
            ++cot;
        const QModelIndex i = vm->index(vm->rowCount() - 1, cot);
        v->scrollTo(i);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
        choXuLyXongHoacHong(&r, 30000);
    }
}

// The figures of a form's read-only number boxes.
QMap<QString, double> tongCua(QWidget *f)
{
    QMap<QString, double> ra;
    int i = 0;
    for (QDoubleSpinBox *b : f->findChildren<QDoubleSpinBox *>())
        if (b->window() == f->window() && b->isReadOnly())
            ra.insert(QStringLiteral("%1#%2").arg(b->objectName()).arg(i++), b->value());
    return ra;
}

// True when some column of a grid of the form adds up to t, over its rows or over the rows
// of distinct first columns (a document's total shown on each of its lines).
bool laTongCot(QWidget *f, double t)
{
    for (const LuaChon &l : luaChonCua(f)) {
        if (!l.v)
            continue;
        QString loi;
        const QStringList dong = dongSql(l.m, QSqlDatabase::database(QStringLiteral("doc-khac")), &loi);
        const int soCot = l.m->QSqlQueryModel::record().count();
        for (int c = 0; c < soCot; ++c) {
            double tong = 0, rieng = 0;
            QSet<QString> da;
            for (const QString &d : dong) {
                const QStringList o = d.split(QLatin1Char('|'));
                const double x = o.value(c).toDouble();
                tong += x;
                if (!da.contains(o.value(0))) {
                    da.insert(o.value(0));
                    rieng += x;
                }
            }
            if (qAbs(tong - t) < 0.5 || qAbs(rieng - t) < 0.5)
                return true;
        }
    }
    return false;
}

// The time a wait inside test function may take: what QtTest's limit for the function leaves
// since tu, less a minute for what follows (a wait as wide as the entry's).
int hanConLai(const QElapsedTimer &tu)
{
    const int han = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT");
    return qMax(10000, int((han > 0 ? han : 300000) - tu.elapsed() - 60000));
}

// Every value of the rows sql gives on db, a row a line.
QStringList hangSql(QSqlDatabase db, const QString &sql, const QVariantList &giaTri = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : giaTri)
        q.addBindValue(v);
    QStringList ra;
    if (!q.exec())
        return {QStringLiteral("error: ") + q.lastError().text()};
    while (q.next()) {
        QStringList o;
        for (int c = 0; c < q.record().count(); ++c)
            o << (q.isNull(c) ? QStringLiteral("NULL") : q.value(c).toString());
        ra << o.join(QLatin1Char('|'));
    }
    return ra;
}

// "Chấm công" on "Tháng 10/2026": another user removes a period listed before it while the
// connection is down, another window's read opens it again, then the department is changed:
// the list shows that department's timesheets of "Tháng 10/2026", as the server has them.
void kyXoaTruocKyChon(QSqlDatabase docKhac, const QElapsedTimer &batDau)
{
    struct BoKy
    {
        ~BoKy() { chay(QStringLiteral("DELETE FROM KY WHERE KYID = 202600")); }
    } boKy;
    QVERIFY(chay(QStringLiteral("INSERT INTO KY (KYID, DIEN_GIAI, THANG, NAM, SO_NGAY_CONG_CHUAN) "
                                "VALUES (202600, 'Kỳ thử 2026', 0, 2026, 26)")));
    // The form opens on the current period (the caller puts the old one back).
    Common::NAM_HIEN_TAI = 2026;
    Common::kyHienTai = 202610;
    Common::kyHienTai_thang = 10;
    Common::kyHienTai_nam = 2026;
    // The department whose timesheets of the two months differ the most.
    const QStringList dem = hangSql(docKhac, QStringLiteral(
        "SELECT NHAN_VIEN.PHONGBANID, SUM(KYID = 202610) - SUM(KYID = 202611) FROM CHAMCONG JOIN NHAN_VIEN "
        "ON NHAN_VIEN.NHANVIENID = CHAMCONG.NHANVIENID WHERE KYID IN (202610, 202611) GROUP BY 1 ORDER BY 2 DESC"));
    QVERIFY2(!dem.isEmpty() && dem.first().section(QLatin1Char('|'), 1).toInt() > 0, qPrintable(dem.join(QLatin1Char(' '))));
    const int phong = dem.first().section(QLatin1Char('|'), 0, 0).toInt();
    FormChamCong cc;
    cc.resize(1100, 650);
    cc.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cc));
    auto *ky = tim<QComboBox>(&cc, QStringLiteral("comboBoxKy"));
    auto *pb = tim<QComboBox>(&cc, QStringLiteral("comboBoxPhongBan"));
    QVERIFY(ky && pb && pb->count() > 1);
    const auto kyHien = [ky] { return ky->model()->index(ky->currentIndex(), 1).data().toInt(); };
    QCOMPARE(kyHien(), 202610);
    const int hang = ky->currentIndex();

    QVERIFY(ketThucKetNoi());
    QVERIFY(QSqlQuery(docKhac).exec(QStringLiteral("DELETE FROM KY WHERE KYID = 202600")));
    QVERIFY(config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database()));
    QVERIFY(QTest::qWaitFor([] { return !MoHinhKetNoi::dangDocLai(); }, hanConLai(batDau)));
    QCOMPARE(ky->currentIndex(), hang - 1);
    QCOMPARE(kyHien(), 202610);
    // To that department with the keys, through another one when it is the one shown.
    pb->setFocus();
    if (pb->currentData(Qt::UserRole).toInt() == phong)
        QTest::keyClick(pb, pb->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
    QTest::keyClick(pb, Qt::Key_Home);
    for (int i = 0; i < pb->count() && pb->currentData(Qt::UserRole).toInt() != phong; ++i)
        QTest::keyClick(pb, Qt::Key_Down);
    QCOMPARE(pb->currentData(Qt::UserRole).toInt(), phong);
    QStringList hien;
    for (int r = 0; r < cc.danhSach()->rowCount(); ++r)
        hien << cc.danhSach()->index(r, 1).data().toString();
    hien.sort();
    const QStringList sql = hangSql(docKhac, QStringLiteral(
        "SELECT CHAMCONG.NHANVIENID FROM CHAMCONG JOIN NHAN_VIEN ON NHAN_VIEN.NHANVIENID = CHAMCONG.NHANVIENID "
        "WHERE KYID = 202610 AND NHAN_VIEN.PHONGBANID = ? ORDER BY 1"), {phong});
    QCOMPARE(hien, sql);
}

// The proposal with bank "Thu E" chosen; the connection killed, another user deletes that bank,
// "Cập nhật" is the first statement: it stores nothing and names the bank; pressed again it
// stores what the form shows, no bank.
void nganHangXoaTruocKhiLuu(QSqlDatabase docKhac)
{
    datNganHang({"D", "E"});
    const QString so = giaTri(QStringLiteral("SELECT DENGHIGIABANID FROM HD_DNGB ORDER BY DENGHIGIABANID LIMIT 1")).toString();
    QVERIFY(!so.isEmpty());
    QVERIFY(chay(QStringLiteral("UPDATE HD_DNGB SET HINH_THUC_THANH_TOAN = 'Nguồn vay từ ngân hàng', "
                                "DANHMUCNGANHANGID = 'nh-E' WHERE DENGHIGIABANID = ?"), {so}));
    KD_HDDNGB d(so);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto *nh = tim<QComboBox>(&d, QStringLiteral("comboBoxTenNganHang"));
    auto *luu = tim<QPushButton>(&d, QStringLiteral("pushButton_capNhat"));
    QVERIFY(nh && luu);
    QCOMPARE(nh->currentText(), QStringLiteral("Thu E"));
    const QString dongCua = QStringLiteral("SELECT * FROM HD_DNGB WHERE DENGHIGIABANID = ?");
    const QStringList truoc = hangSql(docKhac, dongCua, {so});

    QVERIFY(ketThucKetNoi());
    QVERIFY(QSqlQuery(docKhac).exec(QStringLiteral("DELETE FROM DANH_MUC_NGAN_HANG WHERE DANHMUCNGANHANGID = 'nh-E'")));
    {
        DialogResponder r;
        QTest::mouseClick(luu, Qt::LeftButton);
        QVERIFY(r.waitFor(1, 30000));
        QVERIFY(r.choXuLyXong(30000));
        QCOMPARE(r.seen.size(), 1);
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Chưa lưu")) && r.last().text.contains(QStringLiteral("\"Thu E\"")),
                 qPrintable(r.last().text));
    }
    QCOMPARE(hangSql(docKhac, dongCua, {so}), truoc);
    QCOMPARE(nh->currentIndex(), -1);
    {
        DialogResponder r;
        QTest::mouseClick(luu, Qt::LeftButton);
        QVERIFY(r.waitFor(1, 30000));
        QVERIFY2(r.last().text == QStringLiteral("Đã lưu thông tin thành công"), qPrintable(r.last().text));
    }
    QCOMPARE(hangSql(docKhac, QStringLiteral("SELECT DANHMUCNGANHANGID FROM HD_DNGB WHERE DENGHIGIABANID = ?"), {so}),
             QStringList{QStringLiteral("NULL")});
}

// The contact list with 3,000 more customers, a reopen that failed (the server gone), the server
// back: a right click on the row header at a row the copy does not hold reads the list first,
// and "Sửa" opens that customer, not a new one.
void dongKhongGiuCuaDanhSachDai(QSqlDatabase docKhac)
{
    struct BoKhach
    {
        QSqlDatabase db;
        ~BoKhach() { QSqlQuery(db).exec(QStringLiteral("DELETE FROM KHACH_HANG WHERE KHID LIKE 'KX%'")); }
    } boKhach{docKhac};
    QVERIFY(QSqlQuery(docKhac).exec(QStringLiteral(
        "INSERT INTO KHACH_HANG (KHID, TEN, USERNAME, NGAY_TIEP_XUC_GAN_NHAT, IS_DA_DUYET) SELECT CONCAT('KX', LPAD(seq, 6, "
        "'0')), CONCAT('Khách dài ', seq), 'tatca', NOW(), 0 FROM seq_1_to_3000")));
    const int soKhach = giaTri(QStringLiteral("SELECT COUNT(*) FROM KHACH_HANG")).toInt();
    KD_TiepXucKhachHang f;
    f.resize(1100, 650);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *nang = f.findChild<QAdvancedTableView *>(QStringLiteral("tableView"));
    QTableView *v = nang ? nang->view() : nullptr;
    QSqlTableModel *m = f.listModel();
    QVERIFY(v && m);
    while (m->canFetchMore())
        m->fetchMore();
    QVERIFY2(m->rowCount() >= 3005, qPrintable(QString::number(m->rowCount())));

    TiepTucKhiRa tiep;
    mayChuRieng()->giet();
    QVERIFY(!config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database()));
    QVERIFY(MoHinhKetNoi::laBanSao(m));
    QVERIFY(mayChuRieng()->chay());
    const int hang = 3004;
    v->scrollTo(m->index(hang, 1), QAbstractItemView::PositionAtCenter);
    QVERIFY(m->record(hang).value(QStringLiteral("KHID")).isNull());

    QString khid, lop;
    DialogResponder r;
    r.then([&](QWidget *d) {
        lop = QString::fromLatin1(d->metaObject()->className());
        if (auto *o = d->findChild<QLineEdit *>(QStringLiteral("lineEditKHID")))
            khid = o->text();
        if (auto *dl = qobject_cast<QDialog *>(d))
            dl->reject();
    });
    QHeaderView *h = v->verticalHeader();
    const QPoint p(4, v->rowViewportPosition(hang) + 2);
    QTest::mouseClick(h->viewport(), Qt::RightButton, {}, p);
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, h->viewport()->mapToGlobal(p));
    QApplication::sendEvent(h->viewport(), &e);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *sua = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Sửa"))
            sua = a;
    QVERIFY(sua);
    menu->hide();
    QVERIFY(!MoHinhKetNoi::laBanSao(m));
    QCOMPARE(v->currentIndex().row(), hang);
    const QString mong = m->record(hang).value(QStringLiteral("KHID")).toString();
    QVERIFY(!mong.isEmpty());
    sua->trigger();
    QVERIFY(r.waitFor(1, 30000));
    QCOMPARE(lop, QStringLiteral("kd_ThemKhachHang"));
    QCOMPARE(khid, mong);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM KHACH_HANG")).toInt(), soKhach);
}

} // namespace

class tst_maychu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void khoiDongLai_data();
    void khoiDongLai();
    void khongTraLoi();
    void moDanhSach_data();
    void moDanhSach();
    void deMoQuaKhoiDongLai_data();
    void deMoQuaKhoiDongLai();
    void soDangKy_data();
    void soDangKy();
    void docMotLan_data();
    void docMotLan();
    void danhMucTuPhieu();
    void suaTaiChoQuaKhoiDongLai();
    void danhSachLonQuaMatKetNoi();
    void luuQuaHaiLanMat_data();
    void luuQuaHaiLanMat();
    void xoaDongSauMat_data();
    void xoaDongSauMat();
    void phieuXuatSauMat_data();
    void phieuXuatSauMat();
    void nhapTonKhoSauMat();
    void themDongSauKhoiDong_data();
    void themDongSauKhoiDong();
    void choTrongHan();
    void phieuKhoMoiSauMat_data();
    void phieuKhoMoiSauMat();
    void danhMucQuaKhoiDongLai();
    void soKhiMoMatKetNoi();
    void hangHoaKhongViTri();
    void moHinhChiCoMa_data();
    void moHinhChiCoMa();
    void luaChonTheoKhoa_data();
    void luaChonTheoKhoa();
    void tenDatHaiLan();
    void tongPhieuKhoSauMoLai_data();
    void tongPhieuKhoSauMoLai();
};

void tst_maychu::initTestCase()
{
    QVERIFY(napDuLieuMau());
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("thukho"), {QUYEN_003}, QStringLiteral("Lê Thủ Kho")));
    Common::thamSo.khoHienTai.set(KHO);
    QVERIFY(chay(QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES (?, 'Kho chính')"), {KHO}));
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT) VALUES "
                                "('LOC-01', 'Lọc dầu động cơ', 'Cái')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES ('LOC-01', ?, 4)"), {KHO}));
}

void tst_maychu::cleanup()
{
    mayChuRieng()->tiepTuc();
    if (mayChuRieng()->cong() && QTest::currentTestFailed()) {
        mayChuRieng()->chay();
        // The next test starts on a connection that answers.
        config_sqlconnect::datThoiHan(0, 0);
        config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database());
    }
}

void tst_maychu::khoiDongLai_data()
{
    QTest::addColumn<bool>("phieuMoi");
    QTest::addColumn<bool>("luuKhiTat");   // one save meets the server down first
    QTest::newRow("new request, restarted between saves") << true << false;
    QTest::newRow("stored request, restarted between saves") << false << false;
    QTest::newRow("new request, saved while down") << true << true;
    QTest::newRow("stored request, saved while down") << false << true;
}

// A server killed and started again: the next save opens the default and the numbering
// connection again and stores the request, new (its number drawn) or stored.
void tst_maychu::khoiDongLai()
{
    QFETCH(bool, phieuMoi);
    QFETCH(bool, luuKhiTat);
    static int lan = 0;
    ++lan;
    const QString so = QStringLiteral("SC.%1").arg(900 + lan);
    const QString sc = taoPhieuSuaChua(so);

    // A first save: both connections in use.
    DV_DeNghiTT dau{QString()};
    QVERIFY(themDong(dau, so, sc));
    QVERIFY(bam(&dau, QStringLiteral("pushButtonUpdate")));
    const QString idDau = dau.phieu()->PHKDNTTID.get().toString();
    QCOMPARE(soDong(idDau), 1);

    // The form of the second save: a new request with one line, or the stored one with its
    // date and a line changed.
    const QDate ngay(2026, 3, 9);
    auto moPhieu = [&]() {
        auto *f = new DV_DeNghiTT(phieuMoi ? QString() : idDau);
        if (phieuMoi) {
            themDong(*f, so, sc);
        } else {
            tim<QDateEdit>(f, QStringLiteral("dateEdit"))->setDate(ngay);
            f->phieu()->modelChiTiet()->setData(f->phieu()->modelChiTiet()->index(0, D::cQuyCach),
                                                QStringLiteral("Sau khởi động"));
        }
        return f;
    };
    QScopedPointer<DV_DeNghiTT> d(moPhieu());
    QCOMPARE(d->phieu()->modelChiTiet()->rowCount(), 1);

    mayChuRieng()->giet();
    if (luuKhiTat) {
        // Both connections meet a server that is not there and stay closed.
        DialogResponder r;
        QVERIFY(bam(d.data(), QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1, 30000));
        QVERIFY2(r.last().text.contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")), qPrintable(r.last().text));
        QVERIFY(common::getIndex(QStringLiteral("PHK_DN_THONG_THUONG"), QStringLiteral("MSC."), QStringLiteral("SOPHIEUID")).isEmpty());
        QVERIFY2(common::lastError().contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")), qPrintable(common::lastError()));
        QVERIFY(!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
        QVERIFY(mayChuRieng()->chay());
        // The failed form's grid is restored from the server it could not reach; the user
        // opens the request again (a stored one is read on the closed connection, which
        // opens it again first).
        d.reset(moPhieu());
        QCOMPARE(d->phieu()->modelChiTiet()->rowCount(), 1);
    } else {
        QVERIFY(mayChuRieng()->chay());
    }

    DialogResponder r;
    QVERIFY(bam(d.data(), QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.choXuLyXong(30000));
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    QCOMPARE(tim<QPushButton>(d.data(), QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Cập nhật"));
    const QString id = d->phieu()->PHKDNTTID.get().toString();
    QCOMPARE(soDong(id), 1);
    if (phieuMoi) {
        QVERIFY(id != idDau);
        const QString soMoi = giaTri(QStringLiteral("SELECT SOPHIEUID FROM PHK_DN_THONG_THUONG WHERE PHKDNTTID = ?"), {id}).toString();
        QVERIFY2(soMoi.startsWith(QStringLiteral("MSC.")), qPrintable(soMoi));
        QVERIFY(soMoi != dau.phieu()->SOPHIEUID.get().toString());
    } else {
        QCOMPARE(id, idDau);
        QCOMPARE(giaTri(QStringLiteral("SELECT DATE(NGAY_LAP) FROM PHK_DN_THONG_THUONG WHERE PHKDNTTID = ?"), {id}).toDate(), ngay);
        QCOMPARE(giaTri(QStringLiteral("SELECT QUY_CACH FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE PHKDNTTID = ?"), {id}).toString(),
                 QStringLiteral("Sau khởi động"));
    }
    // Opened again once: later statements keep the connection.
    const QVariant ketNoi = giaTri(QStringLiteral("SELECT CONNECTION_ID()"));
    DV_DeNghiTT doc(id);
    QCOMPARE(doc.phieu()->modelChiTiet()->rowCount(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT CONNECTION_ID()")), ketNoi);
    // The numbering connection draws again by itself, too.
    QVERIFY(!common::getIndex(QStringLiteral("PHK_DN_THONG_THUONG"), QStringLiteral("MSC."), QStringLiteral("SOPHIEUID")).isEmpty());
}

// A server that stops answering: the save fails within the read timeout and says so; once
// the server answers again, the next save stores the request.
void tst_maychu::khongTraLoi()
{
    const QString so = QStringLiteral("SC.990");
    const QString sc = taoPhieuSuaChua(so);
    QString chu;
    const qint64 cho = luuKhiTamDung(2, 3, so, sc, &chu);
    QVERIFY2(cho < 15000, qPrintable(QString::number(cho)));
    QVERIFY2(chu.contains(QStringLiteral("Máy chủ cơ sở dữ liệu không trả lời")), qPrintable(chu));
    QVERIFY(chu.contains(QStringLiteral("thử lại")));
    config_sqlconnect::datThoiHan(0, 0);
    config_sqlconnect::quenLanMoHong();
    // Answering again: the request, entered anew, is stored.
    DV_DeNghiTT lai{QString()};
    QVERIFY(themDong(lai, so, sc));
    DialogResponder r;
    QVERIFY(bam(&lai, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.choXuLyXong(30000));
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    QCOMPARE(soDong(lai.phieu()->PHKDNTTID.get().toString()), 1);
}

void tst_maychu::moDanhSach_data()
{
    QTest::addColumn<QString>("cuaSo");
    QTest::addColumn<QStringList>("phaiCo");   // among them, whether a menu shows them or not
    QTest::newRow("tonghop") << "tonghop"
                             << QStringList{"actionTonKhoTieuThu", "actionPhieuXuatKho", "actionXemHoSoBaoGia",
                                            "actionXemHopDong", "actionKho_Xe"};
    QTest::newRow("dichvu") << "dichvu"
                            << QStringList{"actionPhieuDeXuatHoaHong", "actionPhieuSC", "actionPhieuBanPT",
                                           "actionXemHopDong", "actionNghi_p_v"};
    QTest::newRow("dichvu-kv") << "dichvu-kv" << QStringList{"actionPhieuNhapKho", "actionPh_ng_ban"};
    QTest::newRow("kinhdoanh") << "kinhdoanh" << QStringList{"actionXemHoSoBaoGia", "action_don_vitinh"};
    QTest::newRow("nhansu") << "nhansu" << QStringList{"actionNhanVien", "actionC_m_khu_v_c1"};
}

// Every list, register and catalogue of a main window, opened with the server stopped, after
// it started, paused and resumed: a message and no crash while it is away or silent, its rows
// once it answers.
void tst_maychu::moDanhSach()
{
    QFETCH(QString, cuaSo);
    QFETCH(QStringList, phaiCo);
    QVERIFY(dangNhapTatCa());
    // Short limits on every connection, so that a silent server costs a second, not a minute.
    datThoiHanMoLai(1, 1);
    QVERIFY(QSqlDatabase::database().isOpen());

    std::unique_ptr<QMainWindow> w = taoCuaSoChinh(cuaSo);
    w->resize(1280, 800);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QMetaObject::invokeMethod(w.get(), "capnhatPhanQuyen", Q_ARG(QString, QStringLiteral("tatca")));
    // First as on any day: the actions that open something, and the rows each shows.
    QList<QAction *> cac;
    QHash<QAction *, int> dongDau;
    for (QAction *a : hanhDongDanhSach(w.get())) {
        const KetQuaMo kq = moHanhDong(w.get(), a);
        QVERIFY2(kq.thongBao.isEmpty(), qPrintable(a->objectName() + QLatin1Char(' ') + kq.thongBao.join(QLatin1Char('/'))));
        if (kq.moRa) {
            cac << a;
            dongDau.insert(a, kq.dong);
        }
    }
    QVERIFY(cac.size() > 3);
    for (const QString &ten : qAsConst(phaiCo))
        QVERIFY2(std::any_of(cac.cbegin(), cac.cend(), [&ten](QAction *a) { return a->objectName() == ten; }),
                 qPrintable(ten));
    // The service and sales windows' status bar says how the connection was found.
    const bool coTrangThai = cuaSo != QLatin1String("nhansu");

    QStringList loi;
    auto moHet = [&](const QString &luc, bool coMayChu) {
        const bool tat = luc == QLatin1String("stopped");
        for (QAction *a : qAsConst(cac)) {
            // Each opening on a stopped server finds it so, whatever the one before found.
            if (tat)
                config_sqlconnect::baoTrangThai(true);
            const KetQuaMo kq = moHanhDong(w.get(), a);
            const QString ten = QStringLiteral("%1 %2 (%3)").arg(luc, a->objectName(), a->text());
            if (!coMayChu) {
                if (kq.thongBao.isEmpty())
                    loi << ten + QStringLiteral(": no message");
                else if (!kq.thongBao.first().contains(QStringLiteral("kết nối"))
                         && !kq.thongBao.first().contains(QStringLiteral("không trả lời")))
                    loi << ten + QStringLiteral(": ") + kq.thongBao.first();
                if (tat && coTrangThai && !thanhTrangThai(w.get()).startsWith(QStringLiteral("Mất kết nối. ")))
                    loi << ten + QStringLiteral(": status bar ") + thanhTrangThai(w.get());
            } else if (!kq.thongBao.isEmpty()) {
                loi << ten + QStringLiteral(": ") + kq.thongBao.join(QStringLiteral(" / "));
            } else if (!kq.moRa || kq.dong != dongDau.value(a)) {
                loi << ten + QStringLiteral(": %1 rows, %2 before").arg(kq.dong).arg(dongDau.value(a));
            }
        }
    };
    {
        TiepTucKhiRa tiep;
        mayChuRieng()->giet();
        moHet(QStringLiteral("stopped"), false);
        QVERIFY(mayChuRieng()->chay());
        moHet(QStringLiteral("started"), true);
        if (coTrangThai)
            QVERIFY2(thanhTrangThai(w.get()).startsWith(QStringLiteral("Đã kết nối. ")), qPrintable(thanhTrangThai(w.get())));
        QVERIFY(mayChuRieng()->tamDung());
        moHet(QStringLiteral("paused"), false);
        mayChuRieng()->tiepTuc();
    }
    // Answering again: the next reopen meets it, not the failure spared from the pause.
    config_sqlconnect::quenLanMoHong();
    moHet(QStringLiteral("resumed"), true);
    if (coTrangThai)
        QVERIFY2(thanhTrangThai(w.get()).startsWith(QStringLiteral("Đã kết nối. ")), qPrintable(thanhTrangThai(w.get())));
    config_sqlconnect::datThoiHan(0, 0);
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QLatin1Char('\n'))));
}

void tst_maychu::deMoQuaKhoiDongLai_data()
{
    QTest::addColumn<QString>("cuaSo");
    for (const char *c : {"tonghop", "dichvu", "dichvu-kv", "kinhdoanh", "nhansu"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

// Every list, register and catalogue of a main window left open with its rows while the server
// is killed and started, twice: the open forms are used while it is down (a message, no crash);
// once it is back another window opens the connection again, and each open form, used again,
// shows its rows as before.
void tst_maychu::deMoQuaKhoiDongLai()
{
    QFETCH(QString, cuaSo);
    QElapsedTimer batDau;
    batDau.start();
    QVERIFY(dangNhapTatCa());
    // A period of the demo's payroll, as the login sets it; the next tests keep theirs.
    struct GiuKy
    {
        int nam = Common::NAM_HIEN_TAI, ky = Common::kyHienTai, thang = Common::kyHienTai_thang,
            namKy = Common::kyHienTai_nam;
        ~GiuKy()
        {
            Common::NAM_HIEN_TAI = nam;
            Common::kyHienTai = ky;
            Common::kyHienTai_thang = thang;
            Common::kyHienTai_nam = namKy;
        }
    } giuKy;
    Common::NAM_HIEN_TAI = 2026;
    Common::kyHienTai = 202610;
    Common::kyHienTai_thang = 10;
    Common::kyHienTai_nam = 2026;

    std::unique_ptr<QMainWindow> w = taoCuaSoChinh(cuaSo);
    w->resize(1280, 800);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QMetaObject::invokeMethod(w.get(), "capnhatPhanQuyen", Q_ARG(QString, QStringLiteral("tatca")));
    const QList<QAction *> cac = hanhDongDanhSach(w.get());
    QVERIFY(!cac.isEmpty());
    QList<QPointer<QWidget>> mo;
    QHash<QWidget *, QString> ten;
    QHash<QWidget *, QMap<QString, int>> dongDau;
    QStringList thongBao;
    for (QAction *a : cac)
        for (QWidget *f : moDeLai(w.get(), [a] { a->trigger(); }, &thongBao)) {
            mo << f;
            ten.insert(f, a->objectName() + QLatin1Char('/') + QString::fromLatin1(f->metaObject()->className()));
            dongDau.insert(f, dongCacLuoi(f));
        }
    QVERIFY2(thongBao.isEmpty(), qPrintable(thongBao.join(QLatin1Char('\n'))));
    int coDong = 0;
    for (const QPointer<QWidget> &f : qAsConst(mo))
        for (int n : dongDau.value(f))
            coDong += n > 0;
    QVERIFY2(coDong >= 3, qPrintable(QString::number(coDong)));
    // Another window's read: a list opened and closed again.
    QAction *khac = cac.first();
    auto moKhac = [&](QStringList *tb) {
        for (QWidget *f : moDeLai(w.get(), [khac] { khac->trigger(); }, tb))
            if (!mo.contains(f))
                f->close();
    };

    QStringList loi;
    TiepTucKhiRa tiep;
    QSqlDatabase docKhac = CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("doc-khac"));
    QVERIFY(docKhac.isOpen());
    int daDoi = 0, daDoiTong = 0, soTong = 0;
    for (int lan = 1; lan <= 2; ++lan) {
        // The last row of each list chosen; what each list and box has chosen, and the totals.
        QStringList tb;
        QHash<QWidget *, QList<LuaChon>> chonTruoc;
        QHash<QWidget *, QMap<QString, double>> tongTruoc;
        for (const QPointer<QWidget> &f : qAsConst(mo))
            if (f) {
                chonDongCuoi(f, &tb);
                dongDau.insert(f, dongCacLuoi(f, false));
            }
        for (const QPointer<QWidget> &f : qAsConst(mo))
            if (f) {
                chonTruoc.insert(f, luaChonCua(f));
                tongTruoc.insert(f, tongCua(f));
            }
        mayChuRieng()->giet();
        moKhac(&tb);
        for (const QPointer<QWidget> &f : qAsConst(mo))
            if (f)
                dungForm(f, &tb);
        for (const QString &t : qAsConst(tb))
            if (!t.contains(QStringLiteral("kết nối")) && !t.contains(QStringLiteral("không trả lời")))
                loi << QStringLiteral("outage %1, stopped: %2").arg(lan).arg(t);
        QVERIFY(mayChuRieng()->chay());
        // Another user writes before the program's connection is opened again.
        QVERIFY(config_sqlconnect::kiemTraKetNoi(docKhac));
        QString loiGhi;
        QVERIFY2(ghiNguoiKhac(docKhac, &loiGhi), qPrintable(loiGhi));
        tb.clear();
        moKhac(&tb);
        // As any other window's first read does, whatever that list read.
        QVERIFY(config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database()));
        auto banSao = [&] {
            QStringList ra;
            for (const QPointer<QWidget> &f : qAsConst(mo))
                for (const LuaChon &l : f ? luaChonCua(f) : QList<LuaChon>())
                    if (MoHinhKetNoi::laBanSao(l.m))
                        ra << ten.value(f) + QLatin1Char(' ') + l.m->query().lastQuery().left(100);
            return ra;
        };
        // Until the mechanism says its queue is empty: on a loaded machine the reads take long.
        if (!QTest::qWaitFor([] { return !MoHinhKetNoi::dangDocLai(); }, hanConLai(batDau)))
            loi << QStringLiteral("outage %1: the lists' re-read queue still reading").arg(lan);
        for (const QString &b : banSao())
            loi << QStringLiteral("outage %1, still a copy: %2").arg(lan).arg(b);
        for (const QPointer<QWidget> &f : qAsConst(mo)) {
            if (!f) {
                loi << QStringLiteral("outage %1: a form closed").arg(lan);
                continue;
            }
            const QString tenF = QStringLiteral("outage %1, %2").arg(lan).arg(ten.value(f));
            // Each list shows what its statement gives now, each choice on its row.
            for (const QString &l : kiemTraSauMoLai(f, chonTruoc.value(f), docKhac, &daDoi))
                loi << tenF + QStringLiteral(": ") + l;
            // Each total what its list's rows add up to on the server.
            const QMap<QString, double> tong = tongCua(f);
            for (auto it = tong.cbegin(); it != tong.cend(); ++it) {
                ++soTong;
                if (it.value() != tongTruoc.value(f).value(it.key()))
                    ++daDoiTong;
                if (!laTongCot(f, it.value()))
                    loi << tenF + QStringLiteral(": total %1 = %2 is no column's sum").arg(it.key()).arg(it.value(), 0, 'f', 0);
            }
            dungForm(f, &tb);
            const QMap<QString, int> dong = dongCacLuoi(f, false);
            if (dong != dongDau.value(f))
                loi << QStringLiteral("outage %1, %2: rows %3, before %4")
                           .arg(lan)
                           .arg(ten.value(f), chuDong(dong), chuDong(dongDau.value(f)));
        }
        for (const QString &t : qAsConst(tb))
            loi << QStringLiteral("outage %1, started: %2").arg(lan).arg(t);
    }
    qInfo() << cuaSo << "choices moved" << daDoi << "totals" << soTong << "changed" << daDoiTong;
    // The other user's rows came before some choices.
    QVERIFY(daDoi > 0);
    for (const QPointer<QWidget> &f : qAsConst(mo))
        if (f) {
            if (auto *k = qobject_cast<QMdiSubWindow *>(f->parentWidget()))
                k->close();
            else
                f->close();
        }
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QLatin1Char('\n'))));
    // The choices forms keep for themselves, each across an outage of its own.
    if (cuaSo == QLatin1String("nhansu"))
        kyXoaTruocKyChon(docKhac, batDau);
    if (cuaSo == QLatin1String("kinhdoanh")) {
        nganHangXoaTruocKhiLuu(docKhac);
        if (!QTest::currentTestFailed())
            dongKhongGiuCuaDanhSachDai(docKhac);
    }
    docKhac.close();
}

void tst_maychu::soDangKy_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<QString>("luoi");
    QTest::addColumn<QString>("lamMoi");   // a button, or the F5 key
    QTest::addColumn<QString>("timKiem");  // the search box
    QTest::addColumn<bool>("goLaTim");     // it searches as the user types, not on Return
    QTest::newRow("repair orders") << 0 << "tableViewHoSo" << "refresh" << "lineEdit" << false;
    QTest::newRow("parts sales") << 1 << "tableViewHoSo" << "refresh" << "lineEdit" << false;
    QTest::newRow("issue slips") << 2 << "tableViewHoSo" << "refresh" << "lineEdit" << false;
    QTest::newRow("stock") << 3 << "tableViewTonKho" << "buttonrefresh" << "lineEdit" << false;
    QTest::newRow("sales quotations") << 4 << "tableView" << "F5" << "lineEditMaBaoGia" << true;
    QTest::newRow("price proposals") << 5 << "tableView" << "F5" << "lineEditMaBaoGia" << true;
}

// A register built while the server is away, and one left open across a restart and a pause:
// a message each time, its columns, captions and hidden key kept, and its rows back with
// "Refresh" or the next search once the server answers.
void tst_maychu::soDangKy()
{
    QFETCH(int, loai);
    QFETCH(QString, luoi);
    QFETCH(QString, lamMoi);
    QFETCH(QString, timKiem);
    QFETCH(bool, goLaTim);
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("tatca"), tatCaMaQuyen(), QStringLiteral("Quản Trị Viên")));
    Common::thamSo.khoHienTai.set(giaTri(QStringLiteral("SELECT KHOID FROM TON_KHO GROUP BY KHOID ORDER BY COUNT(*) DESC")));
    config_sqlconnect::datThoiHan(1, 1);
    auto tao = [loai]() -> QWidget * {
        switch (loai) {
        case 0: return new DV_HoSoSuaChua;
        case 1: return new DV_HoSoBanVt;
        case 2: return new DV_HoSoXuatKho;
        case 3: return new DV_TonKho;
        case 4: return new KD_HoSoBaoGia;
        default: return new KD_HoSoHopDongMuaBan;
        }
    };
    struct Anh
    {
        int cot, dong, an;
        QStringList tieuDe;
        // The totals under the list.
        QList<double> tong;
    };
    auto chup = [](QWidget *f, const QString &ten) {
        auto *nang = f->findChild<QAdvancedTableView *>(ten);
        QTableView *v = nang ? nang->view() : tim<QTableView>(f, ten);
        Anh a{v->model()->columnCount(), v->model()->rowCount(), 0, {}};
        for (int c = 0; c < v->horizontalHeader()->count(); ++c) {
            a.an += v->isColumnHidden(c) ? 1 : 0;
            if (!v->isColumnHidden(c))
                a.tieuDe << v->model()->headerData(c, Qt::Horizontal).toString();
        }
        for (QDoubleSpinBox *t : f->findChildren<QDoubleSpinBox *>())
            if (t->isVisible())
                a.tong << t->value();
        return a;
    };
    // choMs: how long a message that must come may take; one that must not is looked for 300 ms.
    // tongKhiBao: the totals under the list while the message is up.
    auto bamVaDoi = [&chup, &luoi](QWidget *f, const QString &nut, int choMs = 300, QList<double> *tongKhiBao = nullptr) {
        DialogResponder r;
        if (tongKhiBao)
            r.then([&](QWidget *d) {
                *tongKhiBao = chup(f, luoi).tong;
                static_cast<QDialog *>(d)->accept();
            });
        if (nut == QLatin1String("F5"))
            QTest::keyClick(f, Qt::Key_F5);
        else
            bam(f, nut);
        r.waitFor(1, choMs);
        return r.seen.isEmpty() ? QString() : r.last().text;
    };
    // As on any day.
    QScopedPointer<QWidget> f(tao());
    f->show();
    const Anh dau = chup(f.data(), luoi);
    QVERIFY(dau.cot > 3);
    QVERIFY(dau.dong > 0);

    TiepTucKhiRa tiep;
    mayChuRieng()->giet();
    QList<double> tongKhiBao{-1};
    QString chu = bamVaDoi(f.data(), lamMoi, 30000, &tongKhiBao);
    QVERIFY2(chu.contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")), qPrintable(chu));
    Anh a = chup(f.data(), luoi);
    QCOMPARE(a.cot, dau.cot);
    QCOMPARE(a.dong, 0);
    QCOMPARE(a.an, dau.an);
    QCOMPARE(a.tieuDe, dau.tieuDe);
    QCOMPARE(a.tong, QVector<double>(dau.tong.size(), 0.0).toList());
    QCOMPARE(tongKhiBao, a.tong);

    // Built while the server is away: the same columns and captions, no rows, and a message.
    QScopedPointer<QWidget> moi;
    {
        DialogResponder r;
        moi.reset(tao());
        moi->show();
        QVERIFY(r.waitFor(1, 30000));
        QVERIFY2(r.seen.first().text.contains(QStringLiteral("kết nối")), qPrintable(r.seen.first().text));
    }
    a = chup(moi.data(), luoi);
    QCOMPARE(a.dong, 0);
    QCOMPARE(a.tieuDe, dau.tieuDe);

    QVERIFY(mayChuRieng()->chay());
    for (QWidget *w : {f.data(), moi.data()}) {
        chu = bamVaDoi(w, lamMoi);
        QVERIFY2(chu.isEmpty(), qPrintable(chu));
        a = chup(w, luoi);
        QCOMPARE(a.cot, dau.cot);
        QCOMPARE(a.dong, dau.dong);
        QCOMPARE(a.an, dau.an);
        QCOMPARE(a.tieuDe, dau.tieuDe);
        QCOMPARE(a.tong, dau.tong);
    }

    // Searched while the server is silent, then again once it answers.
    QVERIFY(mayChuRieng()->tamDung());
    QLineEdit *o = tim<QLineEdit>(f.data(), timKiem);
    {
        DialogResponder r;
        QElapsedTimer t;
        t.start();
        o->setFocus();
        QTest::keyClick(o, goLaTim ? Qt::Key_B : Qt::Key_Return);
        QVERIFY(r.waitFor(1, 10000));
        QVERIFY2(t.elapsed() < 8000, qPrintable(QString::number(t.elapsed())));
        QVERIFY2(r.last().text.contains(QStringLiteral("Máy chủ cơ sở dữ liệu không trả lời")), qPrintable(r.last().text));
    }
    QCOMPARE(chup(f.data(), luoi).tieuDe, dau.tieuDe);
    mayChuRieng()->tiepTuc();
    config_sqlconnect::quenLanMoHong();
    {
        DialogResponder r;
        QTest::keyClick(o, goLaTim ? Qt::Key_Backspace : Qt::Key_Return);
        QVERIFY(r.choXuLyXong(30000));
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    }
    a = chup(f.data(), luoi);
    QCOMPARE(a.dong, dau.dong);
    QCOMPARE(a.an, dau.an);
    config_sqlconnect::datThoiHan(0, 0);
}

void tst_maychu::docMotLan_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<QString>("bang");
    QTest::newRow("vehicle allocation") << 0 << "CHI_TIET_GIAO_XE";
    QTest::newRow("contract progress") << 1 << "HOP_DONG_MUA_XE";
}

// The sales lists read once when opened: opened again after a restart they show their rows at
// once; on a stopped server they open empty and say why; once it is back they fill again.
void tst_maychu::docMotLan()
{
    QFETCH(int, loai);
    QFETCH(QString, bang);
    const int tatCa = giaTri(QStringLiteral("SELECT COUNT(*) FROM ") + bang).toInt();
    QVERIFY(tatCa > 0);
    std::unique_ptr<QWidget> f;
    auto mo = [&](int choMs = 300) {
        DialogResponder r;
        f.reset(loai == 0 ? static_cast<QWidget *>(new KD_HoSoPhanBoXe) : new KD_BangTienDoHopDong);
        f->show();
        r.waitFor(1, choMs);
        return r.seen.isEmpty() ? QString() : r.last().text;
    };
    auto dong = [&f]() { return tim<QTreeView>(f.get(), QStringLiteral("treeView"))->model()->rowCount(); };
    TiepTucKhiRa tiep;
    mayChuRieng()->giet();
    QVERIFY(mayChuRieng()->chay());
    QString chu = mo();
    QVERIFY2(chu.isEmpty(), qPrintable(chu));
    QCOMPARE(dong(), tatCa);

    mayChuRieng()->giet();
    chu = mo(30000);
    QVERIFY2(chu.contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")), qPrintable(chu));
    QCOMPARE(dong(), 0);

    QVERIFY(mayChuRieng()->chay());
    chu = mo();
    QVERIFY2(chu.isEmpty(), qPrintable(chu));
    QCOMPARE(dong(), tatCa);
    QVERIFY(!tim<QTreeView>(f.get(), QStringLiteral("treeView"))->model()->headerData(0, Qt::Horizontal).toString().isEmpty());
}

// The unit catalogue that the part form opens, while the server is stopped: it says why, the
// connection is reported lost, and once the server is back it opens with the units.
void tst_maychu::danhMucTuPhieu()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("tatca"), tatCaMaQuyen(), QStringLiteral("Quản Trị Viên")));
    const int soDvt = giaTri(QStringLiteral("SELECT COUNT(*) FROM DVT")).toInt();
    QVERIFY(soDvt > 0);
    DV_Vtpt f{QString()};
    f.show();
    QSignalSpy trangThai(config_sqlconnect::trangThai(), &config_sqlconnect::trangThaiKetNoi);

    TiepTucKhiRa tiep;
    mayChuRieng()->giet();
    {
        DialogResponder r;
        QVERIFY(bam(&f, QStringLiteral("toolButton")));
        QVERIFY(r.waitFor(1, 30000));
        QVERIFY(r.choXuLyXong(30000));
        QCOMPARE(r.seen.size(), 1);
        QCOMPARE(r.last().className, QStringLiteral("QMessageBox"));
        QVERIFY2(r.last().text.contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")), qPrintable(r.last().text));
    }
    QVERIFY(!trangThai.isEmpty());
    QCOMPARE(trangThai.last().first().toBool(), false);
    QVERIFY(f.findChildren<DanhMucDialog *>().isEmpty());

    // The server gone between that check and the catalogue's own read: it says so too, and
    // the catalogue, which has no columns to show, does not stay open.
    trangThai.clear();
    {
        DialogResponder r;
        r.boQuaLop("DanhMucDialog");
        QPointer<QDialog> d = new KD_Dvt(&f);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        QVERIFY(r.waitFor(1, 30000));
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Không đọc được danh mục.\n")), qPrintable(r.last().text));
        QVERIFY2(r.last().text.contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")), qPrintable(r.last().text));
        QTRY_VERIFY_WITH_TIMEOUT(d.isNull(), 10000);
    }
    QVERIFY(!trangThai.isEmpty());
    QCOMPARE(trangThai.last().first().toBool(), false);

    QVERIFY(mayChuRieng()->chay());
    trangThai.clear();
    DialogResponder r;
    int dong = -1;
    bool danhMuc = false;
    r.then([&](QWidget *d) {
        danhMuc = qobject_cast<DanhMucDialog *>(d);
        dong = dongLuoi(d);
        static_cast<QDialog *>(d)->reject();
    });
    QVERIFY(bam(&f, QStringLiteral("toolButton")));
    QVERIFY(r.waitFor(1, 30000));
    QVERIFY2(danhMuc, qPrintable(r.last().className + QLatin1Char(' ') + r.last().text));
    QCOMPARE(dong, soDvt);
    QVERIFY(!trangThai.isEmpty());
    QCOMPARE(trangThai.last().first().toBool(), true);
}

void tst_maychu::luuQuaHaiLanMat_data()
{
    // A save before the first outage too.
    bangHaiChungTu("daLuuTruoc", QString(), QStringLiteral(" saved before"));
}

// A stored document left open across two outages: once the server is back, each save stores
// the lines typed since, the one typed before the second outage too, three saves running.
void tst_maychu::luuQuaHaiLanMat()
{
    QFETCH(int, loai);
    QFETCH(bool, daLuuTruoc);
    static int lan = 0;
    ChungTuMo ct = moChungTuMau(loai, 980 + ++lan);
    QVERIFY(ct.m);
    QWidget *f = ct.f.get();
    QSqlTableModel *m = ct.m;
    QStringList ma{"LOC-02", "LOC-03", "LOC-04", "LOC-05"};
    int dong = 1;
    QStringList loi;
    auto themVaLuu = [&](const QString &buoc) {
        QStringList hien;
        if (!themDongVtpt(f, ma.takeFirst(), &hien))
            return loi << buoc + QStringLiteral(": no line added ") + hien.join(QStringLiteral(" / ")), void();
        hien = bamVaXemLoi(f, QStringLiteral("pushButtonUpdate"));
        if (!hien.isEmpty())
            return loi << buoc + QStringLiteral(": ") + hien.join(QStringLiteral(" / ")), void();
        ++dong;
        if (dongChungTu(loai, ct.id) != dong)
            loi << buoc + QStringLiteral(": %1 lines stored, %2 typed").arg(dongChungTu(loai, ct.id)).arg(dong);
    };
    if (daLuuTruoc)
        themVaLuu(QStringLiteral("before"));
    TiepTucKhiRa tiep;
    mayChuRieng()->giet();
    QVERIFY(mayChuRieng()->chay());
    themVaLuu(QStringLiteral("after the first outage"));
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QLatin1Char('\n'))));

    // A line typed, the server gone at the save: it says so and the line stays in the grid.
    QStringList hienThem;
    QVERIFY2(themDongVtpt(f, ma.takeFirst(), &hienThem), qPrintable(hienThem.join(QStringLiteral(" / "))));
    mayChuRieng()->giet();
    const QStringList hien = bamVaXemLoi(f, QStringLiteral("pushButtonUpdate"), 30000);
    QVERIFY(!hien.isEmpty());
    QVERIFY2(hien.first().contains(QStringLiteral("kết nối")), qPrintable(hien.first()));
    QCOMPARE(m->rowCount(), dong + 1);
    QVERIFY(mayChuRieng()->chay());
    const QStringList lai = bamVaXemLoi(f, QStringLiteral("pushButtonUpdate"));
    QVERIFY2(lai.isEmpty(), qPrintable(lai.join(QStringLiteral(" / "))));
    ++dong;
    QCOMPARE(dongChungTu(loai, ct.id), dong);
    themVaLuu(QStringLiteral("after the second outage"));
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QLatin1Char('\n'))));
    QCOMPARE(m->rowCount(), dong);
}

void tst_maychu::xoaDongSauMat_data()
{
    bangHaiChungTu("khoiDongLai", QStringLiteral(", connection killed"), QStringLiteral(", server restarted"));
}

// A part line deleted from the row menu after the connection was lost: the check opens it
// again first and the line goes; while the server is away the check says why it could not
// run, never that the line may not go.
void tst_maychu::xoaDongSauMat()
{
    QFETCH(int, loai);
    QFETCH(bool, khoiDongLai);
    static int lan = 0;
    ChungTuMo ct = moChungTuMau(loai, 990 + ++lan);
    QVERIFY(ct.m);
    QWidget *f = ct.f.get();
    QSqlTableModel *m = ct.m;
    TiepTucKhiRa tiep;
    if (khoiDongLai) {
        mayChuRieng()->giet();
        DialogResponder r;
        QVERIFY(bamMenuDong(f, QStringLiteral("tableViewVTPTGC"), 0));
        QVERIFY(r.waitFor(1, 30000));
        QVERIFY(r.choXuLyXong(30000));
        QCOMPARE(r.seen.size(), 1);
        QVERIFY2(r.last().text.contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")), qPrintable(r.last().text));
        QVERIFY2(!r.last().text.contains(QStringLiteral("Mục này không thể xóa")), qPrintable(r.last().text));
        QVERIFY(!GiaDong::laDongXoa(m, 0));
        QVERIFY(mayChuRieng()->chay());
    } else {
        QVERIFY(ketThucKetNoi());
    }
    {
        DialogResponder r;
        QVERIFY(bamMenuDong(f, QStringLiteral("tableViewVTPTGC"), 0));
        QVERIFY(r.choXuLyXong(30000));
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().title + QStringLiteral(": ") + r.last().text));
    }
    QVERIFY(GiaDong::laDongXoa(m, 0));
    const QStringList loi = bamVaXemLoi(f, QStringLiteral("pushButtonUpdate"));
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QStringLiteral(" / "))));
    QCOMPARE(dongChungTu(loai, ct.id), 0);
}

void tst_maychu::phieuXuatSauMat_data()
{
    QTest::addColumn<bool>("khoiDongLai");   // else the connection is killed
    QTest::newRow("connection killed") << false;
    QTest::newRow("server restarted") << true;
}

// The stored issue slip with a quantity changed, saved after its connection was lost: the
// stock check opens it again as the save does, and the quantity is stored. A new slip opened
// afterwards has its grid's columns and stores its line.
void tst_maychu::phieuXuatSauMat()
{
    QFETCH(bool, khoiDongLai);
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("tatca"), tatCaMaQuyen(), QStringLiteral("Quản Trị Viên")));
    Common::thamSo.khoHienTai.set(QStringLiteral("1"));
    const QString id = giaTri(QStringLiteral("SELECT PHIEUNXID FROM PHK_NHAP_XUAT WHERE SOPHIEUID = 'PX.000003'")).toString();
    QVERIFY(!id.isEmpty());
    static int lan = 0;
    ++lan;
    const double soLuong = 7 - lan;
    auto soLuongLuu = [&id]() {
        return giaTri(QStringLiteral("SELECT SO_LUONG FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHIEUNXID = ? AND VTPTID = 'DAU-10W30'"),
                      {id}).toDouble();
    };
    const int soPhieu = giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT")).toInt();
    DV_PhieuXuat f(id);
    f.show();
    QTableView *v = tim<QAdvancedTableView>(&f, QStringLiteral("tableView"))->view();
    QAbstractItemModel *pm = v->model();
    int dong = -1;
    for (int r = 0; r < pm->rowCount(); ++r)
        if (pm->index(r, PHKNhapXuatModel::cVtpt).data().toString() == QLatin1String("DAU-10W30"))
            dong = r;
    QVERIFY(dong >= 0);
    QVERIFY(pm->setData(pm->index(dong, PHKNhapXuatModel::cSoLuong), soLuong, Qt::EditRole));

    TiepTucKhiRa tiep;
    if (khoiDongLai) {
        mayChuRieng()->giet();
        QVERIFY(mayChuRieng()->chay());
    } else {
        QVERIFY(ketThucKetNoi());
    }
    QStringList loi = bamVaXemLoi(&f, QStringLiteral("pushButtonUpdate"));
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QStringLiteral(" / "))));
    QCOMPARE(soLuongLuu(), soLuong);

    // A repair order whose part went out on temporary issue: the new slip takes it by its number.
    const QString soSc = QStringLiteral("SC.%1").arg(960 + lan);
    const QString sc = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, KHID, HOAN_TAT) "
                                "VALUES (?, ?, 'KH000003', false)"),
                 {sc, soSc}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, MASCID, VTPTID, TEN_VTPT, SL_YEU_CAU, "
                                "IS_TAM_XUAT) VALUES (?, 'KH', 'LOC-DH-350', 'Lọc gió điều hòa cabin QL350', 1, true)"),
                 {sc}));
    DV_PhieuXuat moi{QString()};
    moi.show();
    QTableView *vm = tim<QAdvancedTableView>(&moi, QStringLiteral("tableView"))->view();
    QCOMPARE(vm->model()->columnCount(), pm->columnCount());
    QLineEdit *soNguon = tim<QLineEdit>(&moi, QStringLiteral("lineEditSoPhieuDN"));
    soNguon->setText(soSc);
    {
        DialogResponder r;
        QTest::keyClick(soNguon, Qt::Key_Return);
        QVERIFY(r.choXuLyXong(30000));
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().title + QStringLiteral(": ") + r.last().text));
    }
    QCOMPARE(vm->model()->rowCount(), 1);
    loi = bamVaXemLoi(&moi, QStringLiteral("pushButtonUpdate"));
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QStringLiteral(" / "))));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT")).toInt(), soPhieu + 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT_CHI_TIET c JOIN PHK_NHAP_XUAT p ON p.PHIEUNXID = c.PHIEUNXID "
                                   "WHERE p.SOPHIEUID = ? AND c.VTPTID = 'LOC-DH-350'"),
                    {tim<QLineEdit>(&moi, QStringLiteral("lineEditMaPhieu"))->text()})
                 .toInt(),
             1);
}

// "Import dịch vụ" after the program's connection was killed: the import opens it again
// itself and stores the workbook's stock.
void tst_maychu::nhapTonKhoSauMat()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("tatca"), tatCaMaQuyen(), QStringLiteral("Quản Trị Viên")));
    QTemporaryDir thuMuc;
    const QString tep = thuMuc.filePath(QStringLiteral("ton.xlsx"));
    {
        QXlsx::Document doc;
        const QStringList dau{"Mã", "Tên", "ĐVT", "Kho", "Tồn"};
        for (int c = 0; c < dau.size(); ++c)
            doc.write(1, c + 1, dau.at(c));
        doc.write(2, 1, QStringLiteral("LOC-01"));
        doc.write(2, 2, QStringLiteral("Lọc dầu động cơ"));
        doc.write(2, 3, QStringLiteral("Cái"));
        doc.write(2, 4, KHO);
        doc.write(2, 5, 9);
        QVERIFY(doc.saveAs(tep));
    }
    QuanLyKhoMainTL w;
    w.show();
    QAction *a = w.findChild<QAction *>(QStringLiteral("actionImport_dich_vu"));
    QVERIFY(a);
    QVERIFY(ketThucKetNoi());
    DialogResponder r;
    r.boQuaLop("QProgressDialog");
    r.then([&tep](QWidget *d) {
        auto *fd = qobject_cast<QFileDialog *>(d);
        QVERIFY(fd);
        fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(tep);
        fd->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open)->click();
    });
    a->trigger();
    QVERIFY(r.waitFor(2, 30000));
    QCOMPARE(r.last().text, QStringLiteral("Đã nhập 1 dòng tồn kho."));
    QCOMPARE(giaTri(QStringLiteral("SELECT SL_TON_HT FROM TON_KHO WHERE VTPTID = 'LOC-01' AND KHOID = ?"), {KHO}).toDouble(), 9.0);
}

void tst_maychu::themDongSauKhoiDong_data()
{
    QTest::addColumn<int>("loai");
    QTest::newRow("repair order") << 0;
    QTest::newRow("service quotation") << 1;
}

// "+" of the part grid on its first use after a restart adds its line with the repair code;
// while the server is away it says why and leaves no line.
void tst_maychu::themDongSauKhoiDong()
{
    QFETCH(int, loai);
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("tatca"), tatCaMaQuyen(), QStringLiteral("Quản Trị Viên")));
    Common::thamSo.khoHienTai.set(KHO);
    std::unique_ptr<QWidget> f(loai == 0 ? static_cast<QWidget *>(new DV_PhieuSC(QString())) : new DV_BaoGia(QString()));
    f->show();
    QSqlTableModel *m = moHinhLuoi(f.get(), QStringLiteral("tableViewVTPTGC"));
    QCOMPARE(m->rowCount(), 0);
    TiepTucKhiRa tiep;
    mayChuRieng()->giet();
    QVERIFY(mayChuRieng()->chay());
    QStringList loi = bamVaXemLoi(f.get(), QStringLiteral("toolButtonInsert"));
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QStringLiteral(" / "))));
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(m->index(0, m->fieldIndex(QStringLiteral("MASCID"))).data().toString(), QStringLiteral("KH"));

    mayChuRieng()->giet();
    loi = bamVaXemLoi(f.get(), QStringLiteral("toolButtonInsert"), 30000);
    QVERIFY(!loi.isEmpty());
    QVERIFY2(loi.first().contains(QStringLiteral("kết nối")), qPrintable(loi.first()));
    QCOMPARE(m->rowCount(), 1);
    QVERIFY(mayChuRieng()->chay());
    QVERIFY(config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database()));
}

// A server that stops answering: from the press to the message, the statement and the reopen
// after it stay within the read limit together.
void tst_maychu::choTrongHan()
{
    const QString so = QStringLiteral("SC.995");
    const QString sc = taoPhieuSuaChua(so);
    const int ketNoi = 3, gioiHan = 6;
    QString chu;
    const qint64 cho = luuKhiTamDung(ketNoi, gioiHan, so, sc, &chu);
    config_sqlconnect::datThoiHan(0, 0);
    QVERIFY2(chu.contains(QStringLiteral("Máy chủ cơ sở dữ liệu không trả lời")), qPrintable(chu));
    // Both waits at the full read limit would take gioiHan + ketNoi seconds; a loaded machine
    // adds to the wait within it.
    QVERIFY2(cho < (gioiHan + ketNoi) * 1000 - 1000, qPrintable(QString::number(cho)));
    config_sqlconnect::quenLanMoHong();
    QVERIFY(config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database()));
}

// A grid that Qt itself writes a cell at a time (the accounts, edited in place), left open across
// two restarts: after each, another window opens the connection again and the next cell typed
// is stored, not refused on the statement of the closed connection.
void tst_maychu::suaTaiChoQuaKhoiDongLai()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO TAI_KHOAN (USERNAME, MAT_KHAU, TEN_NV, TEN_CHUC_VU) VALUES ('ke.toan', 'x', 'Lê Kế Toán', '')")));
    FormTaiKhoan f;
    f.show();
    auto *v = f.findChild<QTableView *>(QStringLiteral("tableViewTaiKhoan"));
    QAbstractItemModel *m = v->model();
    int dong = -1;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == QLatin1String("ke.toan"))
            dong = r;
    QVERIFY(dong >= 0);
    const auto chucVu = [] {
        return giaTri(QStringLiteral("SELECT TEN_CHUC_VU FROM TAI_KHOAN WHERE USERNAME = 'ke.toan'")).toString();
    };
    DialogResponder r;
    QVERIFY(goVaoO(v, m->index(dong, 9), QStringLiteral("Kế toán")));
    QCOMPARE(chucVu(), QStringLiteral("Kế toán"));
    TiepTucKhiRa tiep;
    for (const QString &moi : {QStringLiteral("Kế toán trưởng"), QStringLiteral("Kế toán tổng hợp")}) {
        mayChuRieng()->giet();
        QVERIFY(mayChuRieng()->chay());
        QVERIFY(config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database()));
        QVERIFY(r.choXuLyXong(30000));
        QVERIFY(goVaoO(v, m->index(dong, 9), moi));
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
        QCOMPARE(chucVu(), moi);
        QCOMPARE(m->index(dong, 9).data().toString(), moi);
    }
}

// Two employee lists of 30,000 and a combo box of banks left open while the connection is
// killed, and another user adds employees and a bank: the copy holds what the lists show, not
// their rows (the peak memory stays within a fraction of one copy of them), and the rows let go
// are given back while the lists wait; the combo box is
// read again within the reopening, before the code that opened it goes on; each list in an
// event-loop turn of its own; all end with the server's rows.
void tst_maychu::danhSachLonQuaMatKetNoi()
{
    const int phong = 88, soNv = 30000;
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (?, 'Kho lớn')"), {phong}));
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Kỹ thuật viên')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, TEL, NGAY_VAO_LAM, "
                                "ID_HOP_DONG_HT, DIA_CHI_LD) SELECT CONCAT('NL', LPAD(seq, 6, '0')), CONCAT('Nguyễn Văn ', seq), "
                                "?, 1, CONCAT('0903', seq), '2020-01-01', CONCAT('HD', seq), CONCAT('Số ', seq, ' Lê Lợi') "
                                "FROM seq_1_to_%1").arg(soNv),
                 {phong}));
    struct Don
    {
        ~Don() { chay(QStringLiteral("DELETE FROM NHAN_VIEN WHERE NHANVIENID LIKE 'NL%'")); }
    } don;
    QVERIFY(dangNhapVoiPhong(QStringLiteral("nhansu.lon"), tatCaMaQuyen(), {{QStringLiteral("danhSach"), {phong}}}));
    FormNhanVien a, b;
    QList<QSqlQueryModel *> m;
    for (FormNhanVien *f : {&a, &b}) {
        f->resize(1000, 600);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        auto *v = tim<QTableView>(f, QStringLiteral("tableView"));
        m << qobject_cast<QSqlQueryModel *>(v->model());
        QVERIFY(m.last());
        QCOMPARE(m.last()->rowCount(), soNv);
    }
    QSqlQueryModel nganHang;
    nganHang.setQuery(QStringLiteral("SELECT DANHMUCNGANHANGID, TEN_NGAN_HANG FROM DANH_MUC_NGAN_HANG ORDER BY 1"));
    QComboBox hop;
    hop.setModel(&nganHang);
    hop.setModelColumn(1);
    hop.show();
    tim<QTableView>(&b, QStringLiteral("tableView"))->scrollTo(m.at(1)->index(soNv / 2, 1));
    tim<QTableView>(&b, QStringLiteral("tableView"))->selectRow(soNv / 2 + 3);
    const QString giua = m.at(1)->index(soNv / 2 + 3, 1).data().toString();
    const qint64 oMotBanSao = qint64(soNv) * m.at(0)->columnCount() * qint64(sizeof(QVariant)) / 1024;
    QCoreApplication::processEvents();

    int nhip = 0;
    QTimer dem;
    dem.setInterval(0);
    connect(&dem, &QTimer::timeout, [&nhip] { ++nhip; });
    QVector<int> docLuc(2, -1);
    for (int i = 0; i < 2; ++i)
        connect(m.at(i), &QAbstractItemModel::modelReset, [&, i] { docLuc[i] = nhip; });
    malloc_trim(0);
    QFile dat(QStringLiteral("/proc/self/clear_refs"));
    QVERIFY(dat.open(QIODevice::WriteOnly) && dat.write("5") == 1);
    dat.close();
    const long truoc = boNhoKb("VmHWM:");

    QVERIFY(ketThucKetNoi());
    QSqlQuery khac(CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("tst_maychu_khac")));
    QVERIFY2(khac.exec(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, ID_HOP_DONG_HT) "
                                      "SELECT CONCAT('NL9', seq), 'Người mới', %1, 1, 'HD' FROM seq_1_to_5").arg(phong))
                 && khac.exec(QStringLiteral("INSERT INTO DANH_MUC_NGAN_HANG (DANHMUCNGANHANGID, TEN_NGAN_HANG) "
                                             "VALUES ('nh-lon', 'Ngân hàng mới')")),
             qPrintable(khac.lastError().text()));
    struct DonNganHang
    {
        ~DonNganHang() { chay(QStringLiteral("DELETE FROM DANH_MUC_NGAN_HANG WHERE DANHMUCNGANHANGID = 'nh-lon'")); }
    } donNganHang;
    dem.start();
    // Another window's first read opens the connection again.
    QVERIFY(config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database()));
    QVERIFY(!MoHinhKetNoi::laBanSao(&nganHang));
    // The rows the lists let go are given back before the lists are read again, not kept
    // resident beside the rows that come.
    QVERIFY(MoHinhKetNoi::laBanSao(m.at(0)) && MoHinhKetNoi::laBanSao(m.at(1)));
    const long choDoc = boNhoKb("VmRSS:");
    QVERIFY2(truoc - choDoc > oMotBanSao / 4,
             qPrintable(QStringLiteral("%1 KiB resident before the loss, %2 KiB while the lists wait, a copy's cells %3 KiB")
                            .arg(truoc).arg(choDoc).arg(oMotBanSao)));
    QCOMPARE(nganHang.rowCount(), giaTri(QStringLiteral("SELECT COUNT(*) FROM DANH_MUC_NGAN_HANG")).toInt());
    QVERIFY(hop.findText(QStringLiteral("Ngân hàng mới")) >= 0);
    // While they wait, the lists keep their rows' count and what they show.
    for (QSqlQueryModel *x : qAsConst(m))
        if (MoHinhKetNoi::laBanSao(x))
            QCOMPARE(x->rowCount(), soNv);
    if (MoHinhKetNoi::laBanSao(m.at(1)))
        QCOMPARE(m.at(1)->index(soNv / 2 + 3, 1).data().toString(), giua);
    QTRY_VERIFY_WITH_TIMEOUT(!MoHinhKetNoi::laBanSao(m.at(0)) && !MoHinhKetNoi::laBanSao(m.at(1)), 30000);
    dem.stop();
    const long sau = boNhoKb("VmHWM:");
    QVERIFY2(sau - truoc < oMotBanSao / 2,
             qPrintable(QStringLiteral("peak +%1 KiB, a copy's cells alone %2 KiB").arg(sau - truoc).arg(oMotBanSao)));
    QVERIFY2(docLuc.at(0) >= 0 && docLuc.at(1) >= 0 && docLuc.at(0) != docLuc.at(1),
             qPrintable(QStringLiteral("read at turns %1 and %2").arg(docLuc.at(0)).arg(docLuc.at(1))));
    const int mayChu = giaTri(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN WHERE PHONGBANID = ? AND ID_HOP_DONG_HT IS NOT NULL"),
                              {phong}).toInt();
    QCOMPARE(mayChu, soNv + 5);
    for (QSqlQueryModel *x : qAsConst(m))
        QCOMPARE(x->rowCount(), mayChu);
}

void tst_maychu::phieuKhoMoiSauMat_data()
{
    QTest::addColumn<bool>("phieuNhap");
    QTest::addColumn<int>("mat");   // 0 the connection killed, 1 the server restarted, 2 stopped
    for (bool phieuNhap : {false, true}) {
        const QString ten = phieuNhap ? QStringLiteral("goods receipt") : QStringLiteral("issue slip");
        QTest::newRow(qPrintable(ten + QStringLiteral(", connection killed"))) << phieuNhap << 0;
        QTest::newRow(qPrintable(ten + QStringLiteral(", server restarted"))) << phieuNhap << 1;
        QTest::newRow(qPrintable(ten + QStringLiteral(", server stopped"))) << phieuNhap << 2;
    }
}

// The first new issue slip or goods receipt made from its register after the program's
// connection was lost, with nothing read in between: its grid has its columns, its operation
// and warehouse their entries, the part taken makes its line and the save stores it, as on any
// day. With the server stopped it says once that it could not read its lists.
void tst_maychu::phieuKhoMoiSauMat()
{
    QFETCH(bool, phieuNhap);
    QFETCH(int, mat);
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("tatca"), tatCaMaQuyen(), QStringLiteral("Quản Trị Viên")));
    Common::thamSo.khoHienTai.set(KHO);
    const QString ma = QStringLiteral("LOC-09");
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT) VALUES (?, 'Lọc nhiên liệu', 'Cái')"),
                 {ma}));
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, ?, 100)"), {ma, KHO}));
    // A repair order whose part went out on temporary issue, for each slip.
    static int lan = 0;
    auto taoSc = [&ma]() {
        const QString so = QStringLiteral("SC.%1").arg(1000 + ++lan);
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, KHID, HOAN_TAT) VALUES (?, ?, 'KH000003', false)"),
             {id, so});
        chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, MASCID, VTPTID, TEN_VTPT, SL_YEU_CAU, IS_TAM_XUAT) "
                            "VALUES (?, 'KH', ?, 'Lọc nhiên liệu', 1, true)"),
             {id, ma});
        return so;
    };
    std::unique_ptr<QWidget> hoSo(phieuNhap ? static_cast<QWidget *>(new DV_HoSoNhapKho) : new DV_HoSoXuatKho);
    hoSo->resize(1280, 800);
    hoSo->show();
    QVERIFY(QTest::qWaitForWindowExposed(hoSo.get()));
    auto dongLuu = [&ma](const QString &so) {
        return giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT_CHI_TIET c JOIN PHK_NHAP_XUAT p "
                                     "ON p.PHIEUNXID = c.PHIEUNXID WHERE p.SOPHIEUID = ? AND c.VTPTID = ?"),
                      {so, ma})
            .toInt();
    };
    // As on any day.
    const PhieuKhoMoi dau = taoPhieuKhoQuaHoSo(hoSo.get(), ma, taoSc());
    QVERIFY2(dau.loi.isEmpty(), qPrintable(dau.loi.join(QStringLiteral(" / "))));
    QVERIFY(dau.cot > PHKNhapXuatModel::cThanhTien);
    QVERIFY(!dau.nghiepVu.isEmpty());
    QCOMPARE(dau.kho, QStringLiteral("Kho chính"));
    QCOMPARE(dau.dong, 1);
    QCOMPARE(dongLuu(dau.so), 1);

    const QString soSc = taoSc();
    TiepTucKhiRa tiep;
    if (mat == 2) {
        mayChuRieng()->giet();
        const PhieuKhoMoi tat = taoPhieuKhoQuaHoSo(hoSo.get(), ma, soSc, false);
        QVERIFY(mayChuRieng()->chay());
        QVERIFY(config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database()));
        QCOMPARE(tat.loi.size(), 1);
        QVERIFY2(tat.loi.first().startsWith(QStringLiteral("Danh sách: Không đọc được danh sách.\n"))
                     && tat.loi.first().contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")),
                 qPrintable(tat.loi.first()));
        return;
    }
    if (mat == 1) {
        mayChuRieng()->giet();
        QVERIFY(mayChuRieng()->chay());
    } else {
        QVERIFY(ketThucKetNoi());
    }
    const PhieuKhoMoi sau = taoPhieuKhoQuaHoSo(hoSo.get(), ma, soSc);
    QVERIFY2(sau.loi.isEmpty(), qPrintable(sau.loi.join(QStringLiteral(" / "))));
    QCOMPARE(sau.cot, dau.cot);
    QCOMPARE(sau.tieuDeVtpt, dau.tieuDeVtpt);
    QCOMPARE(sau.nghiepVu, dau.nghiepVu);
    QCOMPARE(sau.kho, dau.kho);
    QCOMPARE(sau.dong, 1);
    QVERIFY(sau.so != dau.so);
    QCOMPARE(dongLuu(sau.so), 1);
}

// A new repair order opened from its register while the server is away: its number cannot be
// drawn, and the box says why (the lost connection); once the server is back the next one has
// its number and says nothing.
void tst_maychu::soKhiMoMatKetNoi()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("tatca"), tatCaMaQuyen(), QStringLiteral("Quản Trị Viên")));
    DV_HoSoSuaChua hoSo;
    hoSo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hoSo));
    const auto moMoi = [&hoSo](QStringList *hop) {
        QString so = QStringLiteral("<không mở>");
        *hop = hopTruocForm([&] { bam(&hoSo, QStringLiteral("pushButtonTaoPhieuBg")); }, [&](QWidget *w) {
            auto *f = qobject_cast<DV_PhieuSC *>(w);
            so = f ? f->phieu()->SOPHIEUID.get().toString() : QStringLiteral("<%1>").arg(QLatin1String(w->metaObject()->className()));
            qobject_cast<QDialog *>(w)->reject();
        });
        return so;
    };
    config_sqlconnect::datThoiHan(1, 1);
    QSqlDatabase::database(QStringLiteral("qelvo_danh_so"), false).close();
    mayChuRieng()->giet();
    QStringList hop;
    const QString so = moMoi(&hop);
    QVERIFY(mayChuRieng()->chay());
    QVERIFY(config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database()));
    QCOMPARE(so, QString());
    const QStringList veSo = hop.filter(QStringLiteral("Không lấy được số: Không lấy được số mới, số sẽ được lấy lại khi lưu."));
    QVERIFY2(veSo.size() == 1 && veSo.first().contains(QStringLiteral("kết nối")), qPrintable(hop.join(QStringLiteral(" / "))));
    hop.clear();
    const QString sau = moMoi(&hop);
    config_sqlconnect::datThoiHan(0, 0);
    QVERIFY2(hop.isEmpty(), qPrintable(hop.join(QStringLiteral(" / "))));
    QVERIFY2(sau.startsWith(QStringLiteral("SC.")), qPrintable(sau));
}

// The fixture's part, whose stock row has no location, saved by one user: stored.
void tst_maychu::hangHoaKhongViTri()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("tatca"), tatCaMaQuyen(), QStringLiteral("Quản Trị Viên")));
    Common::thamSo.khoHienTai.set(KHO);
    QVERIFY(giaTri(QStringLiteral("SELECT VI_TRI_KHO FROM TON_KHO WHERE VTPTID = 'LOC-01' AND KHOID = ?"), {KHO}).isNull());
    DV_Vtpt f(QStringLiteral("LOC-01"));
    f.show();
    tim<QDoubleSpinBox>(&f, QStringLiteral("spinBoxGiaBan"))->setValue(29500);
    DialogResponder r;
    QVERIFY(bam(&f, QStringLiteral("pushButton")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Đã update"));
    QCOMPARE(giaTri(QStringLiteral("SELECT DON_GIA_BAN FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'LOC-01'")).toInt(), 29500);
}

// The unit catalogue left open across a server restart: its first "Thêm" afterwards stores the
// unit, and the grid shows it.
void tst_maychu::danhMucQuaKhoiDongLai()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("tatca"), tatCaMaQuyen(), QStringLiteral("Quản Trị Viên")));
    KD_Dvt d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const int dong = d.model()->rowCount();
    const QString ten = QStringLiteral("Thùng sau khởi động");
    TiepTucKhiRa tiep;
    mayChuRieng()->giet();
    QVERIFY(mayChuRieng()->chay());
    QVERIFY(datText(&d, QStringLiteral("lineEdit"), ten));
    const QStringList loi = bamVaXemLoi(&d, QStringLiteral("pushButton"));
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QStringLiteral(" / "))));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM DVT WHERE TEN = ?"), {ten}).toInt(), 1);
    QCOMPARE(d.model()->rowCount(), dong + 1);
}

void tst_maychu::moHinhChiCoMa_data()
{
    QTest::addColumn<int>("loai");
    QTest::newRow("list of a prepared statement") << 0;
    QTest::newRow("table") << 1;
    QTest::newRow("relational table") << 2;
}

// A model that only code holds (no parent, no view, no window) across a reopen of its
// connection: read again by itself, it gives the rows stored since with every cell readable,
// and a table model that saved before saves again.
void tst_maychu::moHinhChiCoMa()
{
    QFETCH(int, loai);
    const QString dvt = giaTri(QStringLiteral("SELECT MIN(DVTID) FROM DVT")).toString();
    QVERIFY(!dvt.isEmpty());
    const QString tienTo = QStringLiteral("MC%1-").arg(loai);
    auto themVtpt = [&](const QString &ma, double gia) {
        return chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, DVTID, DON_GIA_BAN) VALUES (?, 'Lọc', ?, ?)"),
                    {tienTo + ma, dvt, gia});
    };
    // More rows than one fetch of a grid.
    for (int i = 0; i < 300; ++i)
        QVERIFY(themVtpt(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), i));
    std::unique_ptr<QSqlQueryModel> m;
    QSqlTableModel *t = nullptr;
    int cotGia = 1;
    if (loai == 0) {
        auto *ds = new MoHinhTruyVan;
        m.reset(ds);
        QSqlQuery q;
        QString loi;
        QVERIFY2(config_sqlconnect::chayLai(QSqlDatabase::database(), &q,
                                            QStringLiteral("SELECT VTPTID, DON_GIA_BAN FROM DC_DANH_MUC_VTPT "
                                                           "WHERE VTPTID LIKE ? ORDER BY VTPTID"),
                                            {tienTo + QLatin1Char('%')}, &loi),
                 qPrintable(loi));
        ds->setQuery(q);
    } else {
        t = loai == 1 ? static_cast<QSqlTableModel *>(new MoHinhBang) : new MoHinhBangQuanHe;
        m.reset(t);
        t->setTable(QStringLiteral("DC_DANH_MUC_VTPT"));
        t->setEditStrategy(QSqlTableModel::OnManualSubmit);
        cotGia = t->fieldIndex(QStringLiteral("DON_GIA_BAN"));
        if (loai == 2)
            static_cast<QSqlRelationalTableModel *>(t)->setRelation(
                t->fieldIndex(QStringLiteral("DVTID")), QSqlRelation(QStringLiteral("DVT"), QStringLiteral("DVTID"), QStringLiteral("TEN")));
        t->setFilter(QStringLiteral("DC_DANH_MUC_VTPT.VTPTID LIKE '%1%'").arg(tienTo));
        t->setSort(0, Qt::AscendingOrder);
        QVERIFY2(t->select(), qPrintable(t->lastError().text()));
    }
    auto dong = [&m]() {
        while (m->canFetchMore())
            m->fetchMore();
        return m->rowCount();
    };
    auto luu = [&](int r, double gia) {
        QVERIFY(t->setData(t->index(r, cotGia), gia));
        QVERIFY2(t->submitAll(), qPrintable(t->lastError().text()));
        QCOMPARE(giaTri(QStringLiteral("SELECT DON_GIA_BAN FROM DC_DANH_MUC_VTPT WHERE VTPTID = ?"), {t->index(r, 0).data()})
                     .toDouble(),
                 gia);
    };
    QCOMPARE(dong(), 300);
    // A save before: its write statement is prepared on this opening.
    if (t)
        luu(0, 1000);

    QVERIFY(ketThucKetNoi());
    // Another window's read opens the connection again; another user then stores a row.
    QVERIFY(config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database()));
    QVERIFY(themVtpt(QStringLiteral("999"), 999));
    QTRY_COMPARE_WITH_TIMEOUT(dong(), 301, 10000);
    double tong = 0;
    for (int r = 0; r < m->rowCount(); ++r)
        tong += m->index(r, cotGia).data().toDouble();
    QCOMPARE(tong, 299 * 300 / 2 + 999.0 + (t ? 1000 : 0));
    QCOMPARE(m->index(300, 0).data().toString(), tienTo + QStringLiteral("999"));
    if (t)
        luu(1, 2000);
}

void tst_maychu::luaChonTheoKhoa_data()
{
    QTest::addColumn<bool>("bang");    // a table model with its primary key, or a statement's rows
    QTest::addColumn<bool>("soThuTu"); // the statement numbers its rows first
    QTest::newRow("table model") << true << false;
    QTest::newRow("query model") << false << false;
    QTest::newRow("numbered rows") << false << true;
}

// A bank chosen in a combo box and in a list sorted by name stays chosen where another user's
// new banks moved it (its number too, when the statement numbers its rows), without a signal;
// once another user deleted it, the choice is cleared and the signals say so.
void tst_maychu::luaChonTheoKhoa()
{
    QFETCH(bool, bang);
    QFETCH(bool, soThuTu);
    datNganHang({"B", "C", "E", "G"});
    std::unique_ptr<QSqlQueryModel> m;
    if (bang) {
        auto *t = new QSqlTableModel(nullptr, QSqlDatabase::database());
        t->setTable(QStringLiteral("DANH_MUC_NGAN_HANG"));
        t->setFilter(QStringLiteral("TEN_NGAN_HANG LIKE 'Thu %'"));
        t->setSort(t->fieldIndex(QStringLiteral("TEN_NGAN_HANG")), Qt::AscendingOrder);
        QVERIFY(t->select());
        m.reset(t);
    } else {
        m.reset(new QSqlQueryModel);
        m->setQuery(QStringLiteral("SELECT %1DANHMUCNGANHANGID, TEN_NGAN_HANG FROM DANH_MUC_NGAN_HANG "
                                   "WHERE TEN_NGAN_HANG LIKE 'Thu %' ORDER BY TEN_NGAN_HANG")
                        .arg(soThuTu ? QStringLiteral("ROW_NUMBER() OVER (ORDER BY TEN_NGAN_HANG), ") : QString()));
    }
    QCOMPARE(m->rowCount(), 4);
    const int cot = soThuTu ? 2 : 1;
    QWidget w;
    auto *hop = new QComboBox(&w);
    hop->setModel(m.get());
    hop->setModelColumn(cot);
    auto *v = new QTableView(&w);
    v->setModel(m.get());
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *l = new QVBoxLayout(&w);
    l->addWidget(hop);
    l->addWidget(v);
    w.resize(400, 400);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // "Thu E" chosen by the user in both.
    hop->showPopup();
    QAbstractItemView *popup = hop->view();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(popup->model()->index(2, cot)).center());
    QTRY_COMPARE(hop->currentText(), QStringLiteral("Thu E"));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(m->index(2, cot)).center());
    QCOMPARE(v->currentIndex().row(), 2);
    QSignalSpy doiHop(hop, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy doiDong(v->selectionModel(), &QItemSelectionModel::currentRowChanged);
    QSignalSpy doiChon(v->selectionModel(), &QItemSelectionModel::selectionChanged);

    QVERIFY(khacGhiRoiMoLai({QStringLiteral("INSERT INTO DANH_MUC_NGAN_HANG (DANHMUCNGANHANGID, TEN_NGAN_HANG) "
                                            "VALUES ('nh-A', 'Thu A'), ('nh-F', 'Thu F'), ('nh-A2', 'Thu A2')")},
                            m.get()));
    QCOMPARE(m->rowCount(), 7);
    QCOMPARE(hop->currentIndex(), 4);
    QCOMPARE(hop->currentText(), QStringLiteral("Thu E"));
    QCOMPARE(v->currentIndex().row(), 4);
    QCOMPARE(v->currentIndex().column(), cot);
    QCOMPARE(v->currentIndex().data().toString(), QStringLiteral("Thu E"));
    QCOMPARE(v->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(v->selectionModel()->selectedRows().first().row(), 4);
    QCOMPARE(doiHop.count(), 0);
    QCOMPARE(doiDong.count(), 0);
    QCOMPARE(doiChon.count(), 0);

    QVERIFY(khacGhiRoiMoLai({QStringLiteral("DELETE FROM DANH_MUC_NGAN_HANG WHERE DANHMUCNGANHANGID = 'nh-E'")}, m.get()));
    QCOMPARE(m->rowCount(), 6);
    QCOMPARE(hop->currentIndex(), -1);
    QCOMPARE(doiHop.count(), 1);
    QCOMPARE(doiHop.first().first().toInt(), -1);
    QVERIFY(!v->currentIndex().isValid());
    QCOMPARE(doiDong.count(), 1);
    QVERIFY(!doiDong.first().first().toModelIndex().isValid());
    QVERIFY(v->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(doiChon.count(), 1);
}

// A statement with a named place used twice is read again with both places bound.
void tst_maychu::tenDatHaiLan()
{
    datNganHang({"1", "2", "3", "4"});
    QVERIFY(chay(QStringLiteral("UPDATE DANH_MUC_NGAN_HANG SET DIA_CHI = 'Thu 2' WHERE DANHMUCNGANHANGID = 'nh-2'")));
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("SELECT DANHMUCNGANHANGID FROM DANH_MUC_NGAN_HANG WHERE TEN_NGAN_HANG = :x "
                                     "OR DIA_CHI = :x OR DANHMUCNGANHANGID = :y ORDER BY 1")));
    q.bindValue(QStringLiteral(":x"), QStringLiteral("Thu 2"));
    q.bindValue(QStringLiteral(":y"), QStringLiteral("nh-4"));
    QVERIFY(chay(QStringLiteral("UPDATE DANH_MUC_NGAN_HANG SET TEN_NGAN_HANG = 'Thu 2' WHERE DANHMUCNGANHANGID = 'nh-1'")));
    QVERIFY(q.exec());
    QSqlQueryModel m;
    m.setQuery(q);
    QTableView v;
    v.setModel(&m);
    v.show();
    QCOMPARE(cotCuaMoHinh(&m, 0), QStringList({"nh-1", "nh-2", "nh-4"}));
    QVERIFY(khacGhiRoiMoLai({QStringLiteral("UPDATE DANH_MUC_NGAN_HANG SET DIA_CHI = 'Thu 2' WHERE DANHMUCNGANHANGID = 'nh-3'")}, &m));
    QCOMPARE(cotCuaMoHinh(&m, 0), QStringList({"nh-1", "nh-2", "nh-3", "nh-4"}));
}

void tst_maychu::tongPhieuKhoSauMoLai_data()
{
    QTest::addColumn<QString>("so");
    QTest::addColumn<int>("loai");   // 0 issue slip, 1 receipt of a request, 2 receipt of the register
    QTest::newRow("issue slip") << "PX.000003" << 0;
    QTest::newRow("receipt") << "PN.000001" << 1;
    QTest::newRow("registered receipt") << "PN.000001" << 2;
}

// A stored slip left open while another user changes a line's amount and the program's
// connection is killed: once its lines are read again, the total beside them is theirs.
void tst_maychu::tongPhieuKhoSauMoLai()
{
    QFETCH(QString, so);
    QFETCH(int, loai);
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("tatca"), tatCaMaQuyen(), QStringLiteral("Quản Trị Viên")));
    Common::thamSo.khoHienTai.set(QStringLiteral("1"));
    const QString id = giaTri(QStringLiteral("SELECT PHIEUNXID FROM PHK_NHAP_XUAT WHERE SOPHIEUID = ?"), {so}).toString();
    QVERIFY(!id.isEmpty());
    std::unique_ptr<QWidget> f;
    if (loai == 0)
        f.reset(new DV_PhieuXuat(id));
    else if (loai == 1)
        f.reset(new DV_PhieuNhapThongThuong(id));
    else
        f.reset(new DV_PhieuNhap(id));
    f->show();
    auto *tong = tim<QDoubleSpinBox>(f.get(), QStringLiteral("doubleSpinBoxTong"));
    auto tongLuu = [&id] {
        return giaTri(QStringLiteral("SELECT ROUND(SUM(THANH_TIEN)) FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHIEUNXID = ?"), {id})
            .toDouble();
    };
    QCOMPARE(qRound64(tong->value()), qRound64(tongLuu()));
    auto *nang = f->findChild<QAdvancedTableView *>(QStringLiteral("tableView"));
    QTableView *luoi = nang ? nang->view() : f->findChild<QTableView *>(QStringLiteral("tableView"));
    QVERIFY(luoi);
    QSqlQueryModel *m = moHinhSql(luoi->model());
    QVERIFY(m);
    // As a save of the slip elsewhere: a line and the slip's total.
    QVERIFY(khacGhiRoiMoLai({QStringLiteral("UPDATE PHK_NHAP_XUAT_CHI_TIET SET THANH_TIEN = THANH_TIEN + 1000000 "
                                            "WHERE PHIEUNXID = '%1' ORDER BY PHKNXCTID LIMIT 1").arg(id),
                             QStringLiteral("UPDATE PHK_NHAP_XUAT SET TONG_TIEN = TONG_TIEN + 1000000 WHERE PHIEUNXID = '%1'").arg(id)},
                            m));
    QCOMPARE(qRound64(tong->value()), qRound64(tongLuu()));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    return MayChuRieng::chayBoKiemThu<tst_maychu>(QStringLiteral("tst_maychu"), argc, argv);
}

#include "tst_maychu.moc"
