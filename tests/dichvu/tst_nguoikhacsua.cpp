/*
 * Checks that two users working on one stored document cannot silently overwrite each other. A
 * MauPhieu record describes a document kind, so one test body can insert a header by SQL, open
 * dialogs on its key, save and read the table back. Most tests open the competing forms first, let
 * one save, then expect the other to be refused with its input kept. Kinds that load lines from a
 * source are also checked against stock. The last test starts this executable twice as child
 * processes, which save receipts at the same moment and coordinate through marker files.
 */
#include "testsupport.h"

#include "basefind.h"
#include "bangbaogia.h"
#include "bangbaogiachitiet.h"
#include "common.h"
#include "config_sqlconnect.h"
#include "constants.h"
#include "dqconnection.h"
#include "dv_baogia.h"
#include "dv_xuathoadonchophieu.h"
#include "dv_pdndutru.h"
#include "dv_phieubanvt.h"
#include "dv_phieudxhoahong.h"
#include "dv_phieunhap.h"
#include "dv_phieunhapthongthuong.h"
#include "dv_phieusc.h"
#include "dv_phieuxuat.h"
#include "dv_xuattamnokhach.h"
#include "giaodich.h"
#include "hddngb.h"
#include "hoadonxuat.h"
#include "kd_formbaogia.h"
#include "kd_hddngb.h"
#include "luoidanhmuc.h"
#include "phieubanvt.h"
#include "phieubaogia.h"
#include "phieudxchihoahong.h"
#include "phieusc.h"
#include "phknhapxuat.h"
#include "phknhapxuatmodel.h"
#include "pkhdndutru.h"
#include "pkhdnthongthuong.h"
#include "taikhoan.h"

#include <QAbstractProxyModel>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QUuid>
#include <functional>
#include <memory>

using namespace TestSupport;

namespace {

// A new key short enough for every header (the quotation's are 20 characters).
QString maMoi() { return QString::fromLatin1(QUuid::createUuid().toRfc4122().toHex().left(20)); }

// A new six-digit document number.
QString soMoi()
{
    // The counter lives for the whole process and is raised before use, so the first number is
    // 009001 and the next 009002. Numbers are not read from the database, so uniqueness holds
    // within one process; the child processes never call this.
    static int n = 9000;
    return QString::number(++n).rightJustified(6, QLatin1Char('0'));
}

// One document dialog as the test drives it: a stored header made by SQL, the dialog on its
// key, the header text box that is edited and the column it is saved into.
struct MauPhieu
{
    // Names of the table, of its key column and of the column compared after a save. They are
    // pasted into SQL text by giaTriCot, so they must be plain identifiers.
    QString bang;
    QString khoa;
    QString cot;
    // Object names of the edited text box and of the save button, looked up in the dialog at run
    // time. Renaming a widget in a form means changing it here too.
    QString oSua;
    QString nut;
    bool baoThanhCong;   // a stored save says so in a box
    // tao inserts the header row under the given key, and mo opens a dialog that reads it, so tao
    // has to run first. The widget mo returns has no parent and belongs to the caller, which keeps
    // it in a unique_ptr.
    std::function<void(const QString &id)> tao;
    std::function<QWidget *(const QString &id)> mo;
};

// Picks the description by the name used in the data rows. The branches are tried in turn and
// whatever matches none of them gets the sales quotation, which is how "bao gia ban hang" is
// served. A misspelt name therefore does not fail here but tests the quotation instead.
MauPhieu mauPhieu(const QString &ten)
{
    // The statement binds the key, then a fresh number.
    auto chen = [](const QString &sql) {
        // The SQL text is captured by value because the returned function outlives this call.
        // QVERIFY2 inside it returns from the lambda alone: a failed insert marks the test as
        // failed, yet the calling test goes on to its next statement.
        return [sql](const QString &id) { QVERIFY2(chay(sql, {id, soMoi()}), qPrintable(sql)); };
    };
    if (ten == QLatin1String("sua chua"))
        return {QStringLiteral("PHIEU_SUA_CHUA"), QStringLiteral("PHIEUSUACHUAID"), QStringLiteral("TEN_KH"),
                QStringLiteral("lineEditTenKh"), QStringLiteral("pushButtonUpdate"), true,
                chen(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, TEN_KH) "
                                    "VALUES (?, CONCAT('SC.', ?), 'Khách cũ')")),
                [](const QString &id) { return new DV_PhieuSC(id, nullptr); }};
    // A stored save of this kind shows no box, hence the false. luuVaDoc must then wait for the
    // processing to end, since waiting for a box would end in its "no box" answer.
    if (ten == QLatin1String("ban phu tung"))
        return {QStringLiteral("PHIEU_BAN_VT"), QStringLiteral("PHIEUBANVTID"), QStringLiteral("TEN_KH"),
                QStringLiteral("lineEditTenKh"), QStringLiteral("pushButtonUpdate"), false,
                chen(QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, TEN_KH) "
                                    "VALUES (?, CONCAT('PB.', ?), 'Khách cũ')")),
                [](const QString &id) { return new DV_PhieuBanVT(id, nullptr); }};
    if (ten == QLatin1String("bao gia dich vu"))
        return {QStringLiteral("PHIEU_BAO_GIA"), QStringLiteral("PHIEUBAOGIAID"), QStringLiteral("TEN_KH"),
                QStringLiteral("lineEditTenKh"), QStringLiteral("pushButtonUpdate"), true,
                chen(QStringLiteral("INSERT INTO PHIEU_BAO_GIA (PHIEUBAOGIAID, SOPHIEUID, TEN_KH) "
                                    "VALUES (?, CONCAT('BG.', ?), 'Khách cũ')")),
                [](const QString &id) { return new DV_BaoGia(id, nullptr); }};
    // The supplier NCC9001 is the row made in initTestCase. The edited column is the supplier's
    // name, yet it starts as 'Khách cũ' like the others, so that the tests can compare one
    // starting text for all kinds.
    if (ten == QLatin1String("du tru"))
        return {QStringLiteral("PHK_DN_DU_TRU"), QStringLiteral("PHKDNDUTRUID"), QStringLiteral("TEN_NCC"),
                QStringLiteral("lineEditTenNcc"), QStringLiteral("pushButtonUpdate"), true,
                chen(QStringLiteral("INSERT INTO PHK_DN_DU_TRU (PHKDNDUTRUID, SOPHIEUID, NCCID, TEN_NCC) "
                                    "VALUES (?, CONCAT('DT.', ?), 'NCC9001', 'Khách cũ')")),
                [](const QString &id) { return new DV_PDNDuTru(id, nullptr); }};
    if (ten == QLatin1String("phieu xuat"))
        return {QStringLiteral("PHK_NHAP_XUAT"), QStringLiteral("PHIEUNXID"), QStringLiteral("TEN_KH"),
                QStringLiteral("lineEditTenkh"), QStringLiteral("pushButtonUpdate"), true,
                chen(QStringLiteral("INSERT INTO PHK_NHAP_XUAT (PHIEUNXID, SOPHIEUID, IS_PHIEU_NHAP, TEN_KH) "
                                    "VALUES (?, CONCAT('PX.', ?), 0, 'Khách cũ')")),
                [](const QString &id) { return new DV_PhieuXuat(id, nullptr); }};
    // The document number sits in SO_PHIEU here, not in SOPHIEUID, so tests that read SOPHIEUID
    // through giaTriCot cannot be given this kind.
    if (ten == QLatin1String("de xuat hoa hong"))
        return {QStringLiteral("PHIEU_DX_CHI_HOA_HONG"), QStringLiteral("PHIEUDEXUATHHID"), QStringLiteral("KHACH_HANG"),
                QStringLiteral("lineEditTenNguoiNhan"), QStringLiteral("pushButtonUpdate"), false,
                chen(QStringLiteral("INSERT INTO PHIEU_DX_CHI_HOA_HONG (PHIEUDEXUATHHID, SO_PHIEU, KHACH_HANG) "
                                    "VALUES (?, CONCAT('HH.', ?), 'Khách cũ')")),
                [](const QString &id) { return new DV_PhieuDXHoaHong(id, nullptr); }};
    if (ten == QLatin1String("hoa don"))
        return {QStringLiteral("HOA_DON_XUAT"), QStringLiteral("HOADONXUATID"), QStringLiteral("TEN"),
                QStringLiteral("lineEditTenKh"), QStringLiteral("pushButtonUpdate"), false,
                [](const QString &id) {
                    // Two inserts are needed, so this kind cannot use chen: the header first, then
                    // one line of 100000 under the same key. The header shows the full set of
                    // columns the other tests rely on, with TEN as the edited one.
                    QVERIFY(chay(QStringLiteral("INSERT INTO HOA_DON_XUAT (HOADONXUATID, HDID, SOPHIEUID, TEN) "
                                                "VALUES (?, '0009001', CONCAT('HDON.', ?), 'Khách cũ')"),
                                 {id, soMoi()}));
                    QVERIFY(chay(QStringLiteral("INSERT INTO HOA_DON_XUAT_CHI_TIET (HOADONXUATID, MO_TA, THANH_TIEN) "
                                                "VALUES (?, 'Sửa chữa', 100000)"),
                                 {id}));
                },
                [](const QString &id) { return new DV_XuatHoaDonChoPhieu(id, nullptr); }};
    // This insert has no document number. The helper chen still binds two values, so the fresh
    // number goes into the proposer's name, for example 'Người Sửa 009001'. Dropping that second
    // placeholder would break the binding. The customer and the user name match the rows made in
    // initTestCase.
    if (ten == QLatin1String("de nghi gia ban"))
        return {QStringLiteral("HD_DNGB"), QStringLiteral("DENGHIGIABANID"), QStringLiteral("THOI_GIAN_GIAO_XE_DU_KIEN"),
                QStringLiteral("lineEditthoiGianGiaoXedikien"), QStringLiteral("pushButton_capNhat"), true,
                chen(QStringLiteral("INSERT INTO HD_DNGB (DENGHIGIABANID, KHID, NGUOITAO_USERNAME, TEN_NGUOI_DE_NGHI, "
                                    "THOI_GIAN_GIAO_XE_DU_KIEN) VALUES (?, 'KH009001', 'nguoi-sua', "
                                    "CONCAT('Người Sửa ', ?), 'Khách cũ')")),
                [](const QString &id) { return new KD_HDDNGB(id, nullptr); }};
    // The sales quotation.
    return {QStringLiteral("BANG_BAO_GIA"), QStringLiteral("BAOGIAID"), QStringLiteral("THOI_GIAN_GIAO_XE_DU_KIEN"),
            QStringLiteral("lineEditthoiGianGiaoXedikien"), QStringLiteral("pushButton_capNhat"), true,
            chen(QStringLiteral("INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, USERNAME, TEN_NGUOI_BAO_GIA, NGAY_BAO_GIA, "
                                "THOI_GIAN_GIAO_XE_DU_KIEN) VALUES (?, 'KH009001', 'nguoi-sua', CONCAT('Người Sửa ', ?), "
                                "CURDATE(), 'Khách cũ')")),
            [](const QString &id) { return new kd_FormBaogia(id, static_cast<QWidget *>(nullptr)); }};
}

// Reads one value of the stored header as text, straight from the table and not from a form. cot
// is put into the statement as it stands, so it may be an expression: callers pass CONCAT_WS(...)
// to compare several columns at once. The key alone is bound.
QString giaTriCot(const MauPhieu &m, const QString &cot, const QString &id)
{
    return giaTri(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(cot, m.bang, m.khoa), {id}).toString();
}

// Clicks the save button of d and returns what its boxes said ("" when none came).
QString luuVaDoc(QWidget *d, const MauPhieu &m, bool coHop)
{
    // The responder must exist before the click, because a box can open while the click is still
    // being handled. coHop tells which wait to use: true needs at least one box, false waits for
    // the work to finish. Failures come back as texts starting with '<', which match none of the
    // messages the tests look for.
    DialogResponder r;
    if (!bam(d, m.nut))
        return QStringLiteral("<không bấm được>");
    // Without an expected box the wait is for the processing to end. A box that appears all the
    // same is still collected below, so a refusal of a kind that normally saves silently reaches
    // the caller's check.
    if (!coHop) {
        if (!r.choXuLyXong())
            return QStringLiteral("<không xong>");
    } else if (!r.waitFor(1)) {
        return QStringLiteral("<không có hộp thoại>");
    }
    // The texts are joined in the order the boxes came, one per line. Tests using startsWith
    // therefore look at the first box, those using contains at all of them.
    QStringList ds;
    for (const DialogResponder::Seen &s : qAsConst(r.seen))
        ds << s.text;
    return ds.join(QLatin1Char('\n'));
}

// The grid model behind a view of the dialog.
QSqlTableModel *luoiCua(QWidget *d, const char *view)
{
    // A view may show its table through a proxy; one such layer is removed so that rows can be
    // inserted in the table model itself. Row numbers are then those of the source model, which
    // need not match what the view shows. The result is null when the model underneath is not a
    // QSqlTableModel.
    QAbstractItemModel *m = tim<QTableView>(d, QLatin1String(view))->model();
    if (auto *proxy = qobject_cast<QAbstractProxyModel *>(m))
        m = proxy->sourceModel();
    return qobject_cast<QSqlTableModel *>(m);
}

// The description of each document header, by table.
DQModelMetaInfo *moTaBang(const QString &bang)
{
    // A plain search by table name; null is returned for an unknown one, and banGhi checks for
    // that. A header type added to banGhi_data has to be listed here as well.
    const QList<DQModelMetaInfo *> ds{PhieuSC::dqMetaInfoLop(),         PhieuBanVT::dqMetaInfoLop(),
                                      PhieuBaoGia::dqMetaInfoLop(),     PKHDNDuTru::dqMetaInfoLop(),
                                      PKHDNThongThuong::dqMetaInfoLop(), PHKNhapXuat::dqMetaInfoLop(),
                                      HoaDonXuat::dqMetaInfoLop(),      PhieuDXChiHoaHong::dqMetaInfoLop(),
                                      BangBaoGia::dqMetaInfoLop(),      HDDNGB::dqMetaInfoLop()};
    for (DQModelMetaInfo *m : ds)
        if (m->name() == bang)
            return m;
    return nullptr;
}

// A new stored document of that kind, opened in the forms a and b; its key.
QString moHaiForm(const MauPhieu &m, std::unique_ptr<QWidget> *a, std::unique_ptr<QWidget> *b)
{
    // Both forms are opened after the insert and before any save, so they hold the same version of
    // the record. That is the starting point of each conflict test that uses this helper.
    const QString id = maMoi();
    m.tao(id);
    a->reset(m.mo(id));
    b->reset(m.mo(id));
    return id;
}

// A part of its own with 7 in the current warehouse.
QString phuTungMoi()
{
    // The counter gives a different part at each call: PT-NGUON-1, PT-NGUON-2 and so on. Stock
    // checks can thus use exact figures, as no other test moves that part.
    static int so = 0;
    const QString vtpt = QStringLiteral("PT-NGUON-%1").arg(++so);
    const QString kho = Common::thamSo.khoHienTai.get().toString();
    // The warehouse row is shared by all calls, so a repeated insert has to be ignored. The part
    // and its stock row are new each time and use a plain INSERT.
    chay(QStringLiteral("INSERT IGNORE INTO KHO (KHOID, TEN) VALUES (?, 'Kho chính')"), {kho});
    chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT) VALUES (?, 'Bầu lọc dầu', 'Cái')"),
         {vtpt});
    chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, ?, 7)"), {vtpt, kho});
    return vtpt;
}

// One line of a new part on the stored document of that kind: quantity 2 marked for issue,
// 1 on a reserve request.
QString motDongNguon(const QString &phieu, const QString &id)
{
    // Writes the line directly by SQL, past the dialogs, so the header keeps the version it had.
    // It must run before the forms that should see the line are opened. The part number is
    // returned because the tests look for it in messages and in the stock table.
    const QString vtpt = phuTungMoi();
    if (phieu == QLatin1String("sua chua")) {
        // The inserted header has no customer yet; it gets the one from initTestCase before a slip
        // or a completion works with the document. The parts sale below is given the same one.
        chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA SET KHID = 'KH009001' WHERE PHIEUSUACHUAID = ?"), {id});
        chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, TEN_VTPT, SL_YEU_CAU, "
                            "IS_TAM_XUAT, IS_NO_KHACH) VALUES (?, ?, 'Bầu lọc dầu', 2, true, false)"),
             {id, vtpt});
    } else if (phieu == QLatin1String("ban phu tung")) {
        chay(QStringLiteral("UPDATE PHIEU_BAN_VT SET KHID = 'KH009001' WHERE PHIEUBANVTID = ?"), {id});
        chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT_CHI_TIET (PHIEUBANVTID, VTPTID, TEN_VTPT, SL_YEU_CAU, "
                            "IS_TAM_XUAT, IS_NO_KHACH) VALUES (?, ?, 'Bầu lọc dầu', 2, true, false)"),
             {id, vtpt});
    } else {
        // Any kind other than the two above lands here, so the function is meant for "du tru"
        // alone besides them. The quantity is 1, against 2 in the other branches, which is why
        // receipts raise the stock from 7 to 8 and issues lower it from 7 to 5.
        chay(QStringLiteral("INSERT INTO PHK_DN_DU_TRU_CHI_TIET (PHKDNDUTRUID, VTPTID, SO_LUONG, VAT, DON_GIA) "
                            "VALUES (?, ?, 1, 10, 1000)"),
             {id, vtpt});
    }
    return vtpt;
}

// Completes the document in form b as its user does, the time it asks accepted; the text of
// the last of soHop boxes.
QString hoanTatTrongForm(QWidget *b, const QString &phieu, int soHop = 1)
{
    // The answer is queued before the button is pressed, because the question opens during the
    // press. A repair order asks for a time in a QInputDialog, accepted with the value it offers;
    // the other kind asks a question answered by "Có!".
    DialogResponder r;
    bool daBam;
    if (phieu == QLatin1String("sua chua")) {
        r.then([](QWidget *w) { qobject_cast<QInputDialog *>(w)->accept(); });
        daBam = bam(b, QStringLiteral("pushButtonHoanTat"));
    } else {
        r.thenPressText(QStringLiteral("Có!"));
        daBam = bam(b, QStringLiteral("pushButtonHoanThanh"));
    }
    if (!daBam)
        return QStringLiteral("<không bấm được>");
    // With soHop 1 the text returned is that of the question itself, so callers only test that it
    // does not start with '<'. With 2 the second box, the refusal that follows the question, is
    // awaited and returned.
    if (!r.waitFor(soHop))
        return QStringLiteral("<không có hộp thoại>");
    return r.last().text;
}

// Stock of a part in the current warehouse, the one phuTungMoi fills with 7. Read from the table
// at each call, so it reflects what has been committed by then.
double tonCua(const QString &vtpt)
{
    return giaTri(QStringLiteral("SELECT SL_TON_HT FROM TON_KHO WHERE VTPTID = ? AND KHOID = ?"),
                  {vtpt, Common::thamSo.khoHienTai.get().toString()})
        .toDouble();
}

// A new issue slip (a receipt for a reserve request) with the source's number (the request's
// key) typed in and Enter pressed, as a user loads its lines.
QDialog *moPhieuTuNguon(const MauPhieu &m, const QString &phieu, const QString &id, PHKNhapXuat **p)
{
    // The dialog is opened with an empty key, which makes a new slip. The caller owns the returned
    // dialog, and *p is taken from it, so the tests keep the dialog alive as long as they use p.
    QDialog *d = nullptr;
    QLineEdit *so = nullptr;
    if (phieu == QLatin1String("du tru")) {
        auto *n = new DV_PhieuNhap(QString());
        *p = n->phieu();
        d = n;
        so = tim<QLineEdit>(d, QStringLiteral("lineEditSoPhieuDNNhap"));
        so->setText(id);
    } else {
        auto *x = new DV_PhieuXuat(QString());
        *p = x->phieu();
        d = x;
        so = tim<QLineEdit>(d, QStringLiteral("lineEditSoPhieuDN"));
        so->setText(giaTriCot(m, QStringLiteral("SOPHIEUID"), id));
    }
    // Enter in the field loads the lines, which setText alone would not do. The tests check the
    // number of rows afterwards, so a source that was not found shows up there.
    QTest::keyClick(so, Qt::Key_Return);
    return d;
}

// The window made the active one again (a closed modal popup leaves none active offscreen).
bool kichHoat(QWidget *w)
{
    // Activation is asynchronous, so it is asked for again up to 100 times with 20 ms of event
    // processing between, about two seconds at most. The return value tells whether it worked in
    // the end.
    for (int i = 0; i < 100 && !w->isActiveWindow(); ++i) {
        w->activateWindow();
        QTest::qWait(20);
    }
    return w->isActiveWindow();
}

// Ctrl+F in the source field of a new issue slip (a receipt for a reserve request), and a
// double click on the document of that number in "Tìm phiếu đề nghị", as a user loads its lines.
QDialog *moPhieuQuaTim(const QString &phieu, const QString &so, PHKNhapXuat **p)
{
    // Unlike moPhieuTuNguon, both branches look the document up by its SOPHIEUID, since the finder
    // lists that column. The request's key is not used on this path.
    QDialog *d = nullptr;
    QLineEdit *o = nullptr;
    if (phieu == QLatin1String("du tru")) {
        auto *n = new DV_PhieuNhap(QString());
        *p = n->phieu();
        d = n;
        o = tim<QLineEdit>(d, QStringLiteral("lineEditSoPhieuDNNhap"));
    } else {
        auto *x = new DV_PhieuXuat(QString());
        *p = x->phieu();
        d = x;
        o = tim<QLineEdit>(d, QStringLiteral("lineEditSoPhieuDN"));
    }
    // The dialog has to be visible and active before the field can take the keyboard focus that
    // Ctrl+F depends on. A failed activation is just logged here; the caller's check of the loaded
    // rows decides the test.
    d->show();
    if (!kichHoat(d))
        qWarning() << "phieu khong duoc kich hoat";
    o->setFocus();
    DialogResponder r;
    // Queued before the key press, because the finder opens inside it. so is captured by value, so
    // the callback does not depend on the caller's string.
    r.then([so](QWidget *w) {
        auto *f = qobject_cast<BaseFind *>(w);
        const int row = f ? Common::findIndex(f->queryModel(), so, QStringLiteral("SOPHIEUID")) : -1;
        // A window that is not a BaseFind and a number that is not in the list both give -1. The
        // window is closed in that case, as leaving it open would keep the key press below from
        // returning.
        if (row < 0) {
            qWarning() << "khong tim thay phieu" << so;
            w->close();
            return;
        }
        auto *v = tim<QTableView>(f, QStringLiteral("tableViewDs"));
        // The row found belongs to the finder's query model, while the click needs the matching
        // cell of the view, so it is mapped first. The view is then scrolled, because a double
        // click can only hit a cell that lies inside the viewport.
        const QModelIndex o = oTrenView(v, f->queryModel()->index(row, 1));
        v->scrollTo(o);
        nhapDupO(v, o);
    });
    QTest::keyClick(o, Qt::Key_F, Qt::ControlModifier);
    r.waitFor(1);
    return d;
}

// A click on a check box of the "Tạm xuất - nợ phụ tùng" row of the part.
void bamDauXuatTam(DV_XuatTamNoKhach *t, const QString &vtpt, int cot)
{
    // The row is found by part number, not by position. cot is the model column of the check box:
    // the tests use 5 for IS_TAM_XUAT and 6 for IS_NO_KHACH. A failing QVERIFY leaves this helper
    // but not the test that called it.
    const int row = Common::findIndex(t->model(), vtpt, QStringLiteral("VTPTID"));
    QVERIFY2(row >= 0, qPrintable(vtpt));
    auto *v = tim<QTableView>(t, QStringLiteral("tableView"));
    // A view that has not been laid out has no valid rectangle for the cell, so callers show the
    // window first. The index comes from t->model() and is used on the view directly, which
    // requires the view to display that very model.
    const QRect o = v->visualRect(t->model()->index(row, cot));
    QVERIFY(o.isValid());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, o.center());
}


// Rounds of the two-process test. Parent and child are the same executable, but the child takes
// its rounds from the file. The expected totals in haiPhieuNhapNguocChieu are all multiples of
// this number.
const int kSoVongNhap = 50;

// A child of this program: an ordinary receipt for each round of the file QELVO_CON_TEP
// ("round, request 1 key and number, request 2 key and number, source number" a line), taking
// the first line of one request and the second of the other (request 2 first when
// QELVO_CON_PHIA is "B"), saved once the other child has loaded its receipt too; prints
// "ok <round>" or "loi <round> <message>" for each.
int conPhieuNhap()
{
    // The exit code reports the setup alone: 2 when the server settings cannot be read, 3 when the
    // connection fails, 4 when the login or the parameters fail, 5 when the file cannot be opened.
    // Rounds that go wrong still end in 0 and are told on standard output, where the parent looks
    // for them.
    MayChu m;
    QString loi;
    if (!MayChu::doc(&m, &loi))
        return 2;
    // Opened under Qt's default connection name, so code that asks for QSqlDatabase::database()
    // gets it. The database name comes from the parent, and the child thus works on the data the
    // parent has just prepared.
    QSqlDatabase db = config_sqlconnect::moKetNoi(QLatin1String(QSqlDatabase::defaultConnection), m.ip(), m.user,
                                                  m.pass, qEnvironmentVariable("QELVO_CON_CSDL"), &loi);
    if (!db.isOpen()) {
        fprintf(stderr, "%s\n", qPrintable(loi));
        return 3;
    }
    TaiKhoan tk;
    // The account is the one the parent created in initTestCase, so the child depends on that
    // having run. Parameters are loaded after the login, in the same order as there.
    if (!tk.dangNhap(QStringLiteral("nguoi-sua"), QStringLiteral("matkhau-thu")) || !Common::napThamSo())
        return 4;
    const bool b = qEnvironmentVariable("QELVO_CON_PHIA") == QLatin1String("B");
    const QString tep = qEnvironmentVariable("QELVO_CON_TEP");
    QFile f(tep);
    if (!f.open(QIODevice::ReadOnly))
        return 5;
    const QStringList vong = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QTextStream out(stdout);
    for (const QString &dong : vong) {
        // Fields of a line: 0 is the round, 1 and 2 the key and number of the first request, 3 and
        // 4 those of the second, 5 the source number. The keys are not needed here, because the
        // finder is searched by number.
        const QStringList c = dong.split(QLatin1Char('\t'));
        const QString k = c.at(0);
        // A new receipt for each round, destroyed at the end of the loop body, so nothing loaded
        // in one round carries over to the next.
        DV_PhieuNhapThongThuong d{QString()};
        d.show();
        // Request 1's first line and request 2's second, in that order or the other.
        QList<QPair<QString, int>> lay{{c.at(2), 0}, {c.at(4), 1}};
        if (b)
            lay = {{c.at(4), 0}, {c.at(2), 1}};
        for (const auto &l : qAsConst(lay)) {
            // Back in the receipt once the popups before have closed.
            kichHoat(&d);
            auto *so = tim<QLineEdit>(&d, QStringLiteral("lineEditTimSoPhieuDNNhap"));
            so->setFocus();
            {
                // The inner block ends this responder before the next one is created, so that the
                // finder and the line chooser are each answered by their own callback.
                DialogResponder hopTim;
                hopTim.then([&](QWidget *w) {
                    auto *bf = qobject_cast<BaseFind *>(w);
                    const int row = bf ? Common::findIndex(bf->queryModel(), l.first, QStringLiteral("SOPHIEUID")) : -1;
                    // Closing the finder lets the key press return. Nothing is loaded then, and
                    // the row count check after the loop reports the round.
                    if (row < 0) {
                        w->close();
                        return;
                    }
                    auto *v = tim<QTableView>(bf, QStringLiteral("tableViewDs"));
                    const QModelIndex o = oTrenView(v, bf->queryModel()->index(row, 1));
                    v->scrollTo(o);
                    nhapDupO(v, o);
                });
                QTest::keyClick(so, Qt::Key_F, Qt::ControlModifier);
            }
            auto *trai = tim<QTableView>(&d, QStringLiteral("tableViewLeftList"));
            // Lines are chosen per source number: the left list holds one row for it, and clicking
            // that row opens the chooser. If the row is missing the loop is left early, and the
            // count below is then short of two.
            const int hang = Common::findIndex(d.modelChungTu(), c.at(5), QStringLiteral("SOPHIEUID"));
            if (hang < 0)
                break;
            kichHoat(&d);
            DialogResponder chon;
            chon.then([&](QWidget *w) {
                // The chooser lists the lines of the request; the one at position l.second is
                // clicked and the box confirmed. The bounds check keeps a shorter list from being
                // indexed past its end, in which case OK is pressed without a click.
                auto *lw = w->findChild<QListWidget *>();
                if (lw && l.second < lw->count())
                    QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(lw->item(l.second)).center());
                if (auto *bb = w->findChild<QDialogButtonBox *>())
                    bb->button(QDialogButtonBox::Ok)->click();
            });
            const QRect o = trai->visualRect(trai->model()->index(hang, 1));
            QTest::mouseClick(trai->viewport(), Qt::LeftButton, {}, o.center());
            chon.waitFor(1);
        }
        // A receipt without exactly two lines is reported and skipped, still with one output line
        // for the round, since the parent counts them. No marker file is written for it, so the
        // other child waits out its limit and then saves alone.
        if (d.phieu()->modelChiTiet()->rowCount() != 2) {
            out << "loi " << k << " khong lay duoc dong\n";
            out.flush();
            continue;
        }
        // Both receipts loaded, then both saved.
        QFile(tep + QStringLiteral(".%1.%2").arg(b ? QLatin1Char('B') : QLatin1Char('A')).arg(k))
            .open(QIODevice::WriteOnly);
        // The marker names differ in the side and the round, as in "vong.A.7" and "vong.B.7". Each
        // child creates its own first and then looks for the other's; waiting before creating
        // would leave both waiting.
        const QString khac = tep + QStringLiteral(".%1.%2").arg(b ? QLatin1Char('A') : QLatin1Char('B')).arg(k);
        // Polls for at most 1500 times 10 ms, about 15 seconds, then goes on regardless. A partner
        // that failed can therefore slow a round down but not block it.
        for (int i = 0; i < 1500 && !QFile::exists(khac); ++i)
            QThread::msleep(10);
        // No box is expected on success, so the responder mainly records what appears. A round
        // counts as ok when the receipt says it is stored and no box was seen; a save that
        // succeeded after showing a message is reported as "loi".
        DialogResponder r;
        bam(&d, QStringLiteral("pushButtonUpdate"));
        if (d.laDaLuu() && r.seen.isEmpty())
            out << "ok " << k << '\n';
        else
            out << "loi " << k << ' ' << (r.seen.isEmpty() ? QStringLiteral("-") : r.last().text.simplified()) << '\n';
        out.flush();
    }
    return 0;
}

} // namespace

// Qt Test runs the slots in the order they are declared, initTestCase first, and calls a slot once
// per row of its _data partner. Rows are not deleted between tests, so each test works on
// documents with new keys. Adding a test needs a declaration here, since the slots are found
// through the meta-object.
class tst_nguoikhacsua : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void haiNguoiSua_data();
    void haiNguoiSua();
    void chiSuaDongSuaChua();
    void baoGiaXoaDong();
    void xuatTamLaLuuPhieu();
    void banGhi_data();
    void banGhi();
    void dauTrangThai_data();
    void dauTrangThai();
    void haiPhieuMotNguon_data();
    void haiPhieuMotNguon();
    void dongSauDaNhap();
    void xuatTamDongDaXuat();
    void themDongSauHoanTat_data();
    void themDongSauHoanTat();
    void hoanTatHaiLan_data();
    void hoanTatHaiLan();
    void nguonDoiSauKhiNap_data();
    void nguonDoiSauKhiNap();
    void suaTrongLucHoanTat_data();
    void suaTrongLucHoanTat();
    void haiPhieuNhapNguocChieu();
};

// Prepares what the later tests take for granted: the logged-in user "nguoi-sua" with the listed
// permissions, loaded parameters, and the customer and supplier whose keys are written into the
// seed statements. A failure here stops the whole run, as Qt Test skips the other slots.
void tst_nguoikhacsua::initTestCase()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nguoi-sua"), {QUYEN_001, QUYEN_002, QUYEN_003, QUYEN_ADKD},
                             QStringLiteral("Người Sửa")));
    QVERIFY(Common::napThamSo());
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, USERNAME) VALUES ('KH009001', 'Công ty Vận tải Sông Hồng', "
                                "'nguoi-sua')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_KH) VALUES ('NCC9001', 'Nhà cung cấp cũ')")));
}

// The row name doubles as the argument of mauPhieu. "bao gia ban hang" has no branch of its own
// there and takes the final return.
void tst_nguoikhacsua::haiNguoiSua_data()
{
    QTest::addColumn<QString>("phieu");
    for (const char *t : {"sua chua", "ban phu tung", "bao gia dich vu", "du tru", "phieu xuat", "hoa don",
                          "de xuat hoa hong", "bao gia ban hang", "de nghi gia ban"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

// Two editors open one stored document; the first saves; the second's save is refused with
// the message, stores nothing and keeps its input; opened again, the second saves.
void tst_nguoikhacsua::haiNguoiSua()
{
    QFETCH(QString, phieu);
    const MauPhieu m = mauPhieu(phieu);
    std::unique_ptr<QWidget> a;
    std::unique_ptr<QWidget> b;
    const QString id = moHaiForm(m, &a, &b);
    // Makes sure the second form really holds the old text before the first one saves; otherwise
    // the refusal below would prove nothing.
    QCOMPARE(tim<QLineEdit>(b.get(), m.oSua)->text(), QStringLiteral("Khách cũ"));

    QVERIFY(datText(a.get(), m.oSua, QStringLiteral("Người thứ nhất")));
    const QString daLuu = luuVaDoc(a.get(), m, m.baoThanhCong);
    QVERIFY2(!daLuu.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(daLuu));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Người thứ nhất"));
    // One save may write its header twice (the price proposal writes its total last).
    const int phienBan = giaTriCot(m, QStringLiteral("PHIEN_BAN"), id).toInt();
    // The insert leaves PHIEN_BAN at its starting value of 0, so a positive number shows that the
    // save raised it. The exact number is kept for comparison because it may differ between kinds.
    QVERIFY(phienBan > 0);

    QVERIFY(datText(b.get(), m.oSua, QStringLiteral("Người thứ hai")));
    // A box is demanded here even for kinds that save silently, because a refusal has to be told
    // to the user.
    const QString tuChoi = luuVaDoc(b.get(), m, true);
    QVERIFY2(tuChoi.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(tuChoi));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Người thứ nhất"));
    // An unchanged version shows that the refused save left no partial write in the header. The
    // text check alone would miss a write that changed only the number.
    QCOMPARE(giaTriCot(m, QStringLiteral("PHIEN_BAN"), id).toInt(), phienBan);
    QCOMPARE(tim<QLineEdit>(b.get(), m.oSua)->text(), QStringLiteral("Người thứ hai"));
    // Refused again until it is opened again.
    QVERIFY(luuVaDoc(b.get(), m, true).contains(DQModel::CHU_NGUOI_KHAC_SUA));

    // reset opens the new form before it deletes the old one, and the new form reads the current
    // version. That is what allows the same edit to pass now.
    b.reset(m.mo(id));
    QCOMPARE(tim<QLineEdit>(b.get(), m.oSua)->text(), QStringLiteral("Người thứ nhất"));
    QVERIFY(datText(b.get(), m.oSua, QStringLiteral("Người thứ hai")));
    const QString lanHai = luuVaDoc(b.get(), m, m.baoThanhCong);
    QVERIFY2(!lanHai.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(lanHai));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Người thứ hai"));
    // Compared with "greater than" and not with plus one, because a single save may raise the
    // version by more than one.
    QVERIFY(giaTriCot(m, QStringLiteral("PHIEN_BAN"), id).toInt() > phienBan);
    // The first editor's record now holds an old version.
    QVERIFY(luuVaDoc(a.get(), m, true).contains(DQModel::CHU_NGUOI_KHAC_SUA));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Người thứ hai"));
}

// A save that changes only a line still checks the header: a new part line of the second
// editor is refused after the first editor's save, and nothing of it is stored.
void tst_nguoikhacsua::chiSuaDongSuaChua()
{
    // The forms are plain local objects here because the kind is fixed, and luoiCua needs access
    // to their grid. Form a saves first; form b then changes a line and leaves its header fields
    // alone.
    const MauPhieu m = mauPhieu(QStringLiteral("sua chua"));
    const QString id = maMoi();
    m.tao(id);
    DV_PhieuSC a(id, nullptr);
    DV_PhieuSC b(id, nullptr);
    QVERIFY(datText(&a, m.oSua, QStringLiteral("Người thứ nhất")));
    QVERIFY(luuVaDoc(&a, m, true).startsWith(QStringLiteral("Đã cập nhật phiếu ")));

    QSqlTableModel *vtpt = luoiCua(&b, "tableViewVTPTGC");
    const int r = vtpt->rowCount();
    QVERIFY(vtpt->insertRows(r, 1));
    // The base class setData is called by its full name, so the cell is written without whatever
    // the grid's own model does on an edit. Column 0 takes the order's key and column 2 the part
    // number.
    vtpt->QSqlTableModel::setData(vtpt->index(r, 0), id);
    vtpt->QSqlTableModel::setData(vtpt->index(r, 2), QStringLiteral("PT-MOI"));
    const QString tuChoi = luuVaDoc(&b, m, true);
    QVERIFY2(tuChoi.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(tuChoi));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_SUA_CHUA_VTPT_GC WHERE PHIEUSUACHUAID = ?"), {id}).toInt(), 0);
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Người thứ nhất"));
    // The pending line stays on screen.
    QCOMPARE(vtpt->rowCount(), r + 1);

    DV_PhieuSC c(id, nullptr);
    QSqlTableModel *lai = luoiCua(&c, "tableViewVTPTGC");
    QVERIFY(lai->insertRows(0, 1));
    lai->QSqlTableModel::setData(lai->index(0, 0), id);
    lai->QSqlTableModel::setData(lai->index(0, 2), QStringLiteral("PT-MOI"));
    QVERIFY(luuVaDoc(&c, m, true).startsWith(QStringLiteral("Đã cập nhật phiếu ")));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_SUA_CHUA_VTPT_GC WHERE PHIEUSUACHUAID = ?"), {id}).toInt(), 1);
    // The first save made it 1, the refused one added nothing, and the save of the line in form c
    // made it 2. A change to a line thus raises the header's version although no header field was
    // edited.
    QCOMPARE(giaTriCot(m, QStringLiteral("PHIEN_BAN"), id), QStringLiteral("2"));
}

// Deleting a line of a sales quotation is a save of it: the other editor's header save, and
// its own line update of the deleted line, are refused instead of reported as done.
void tst_nguoikhacsua::baoGiaXoaDong()
{
    // Both forms are opened on a quotation with two lines, QL350 with quantity 1 and QL500 with 3.
    // The first deletes QL500 at once through the row menu, without pressing the save button.
    const MauPhieu m = mauPhieu(QStringLiteral("bao gia ban hang"));
    const QString id = maMoi();
    m.tao(id);
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA_CHI_TIET (BAOGIAID, MODELXEID, DONGTHUNGID, SO_LUONG) VALUES "
                                "(?, 'QL350', 'TK-01', 1), (?, 'QL500', 'TL-01', 3)"),
                 {id, id}));
    kd_FormBaogia a(id);
    kd_FormBaogia b(id);
    // The order in which the two lines are displayed is not assumed; the row is chosen by the
    // model shown in column 1. With two lines, if row 0 is not QL500 then row 1 is.
    const int hang = a.baoGia()->modelHienThi->index(0, 1).data() == QStringLiteral("QL500") ? 0 : 1;
    {
        DialogResponder r;
        r.thenPressText(QStringLiteral("Yes"));
        QVERIFY(bamMenuDong(&a, QStringLiteral("tableViewChiTietHang"), hang));
        QVERIFY(r.waitFor(1));
        // Exactly one box, the question answered with "Yes". A second one would mean that the
        // deletion had been answered with a message.
        QCOMPARE(r.seen.size(), 1);
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(MODELXEID) FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ?"), {id})
                 .toString(), QStringLiteral("QL350"));
    QCOMPARE(giaTriCot(m, QStringLiteral("PHIEN_BAN"), id), QStringLiteral("1"));

    // The second editor changes the deleted line and the header.
    for (const auto &d : qAsConst(b.baoGia()->listBangBaoGiaChiTiet))
        if (d->modelXeId() == QLatin1String("QL500")) {
            // Changes the line from 3 to 5 in the second form's memory, where it still exists,
            // while its row is already gone from the table. An UPDATE that matches no row raises
            // no SQL error, so the refusal has to come from the version check.
            d->SO_LUONG.set(5);
            d->setTrangThai(1);
        }
    QVERIFY(datText(&b, m.oSua, QStringLiteral("Người thứ hai")));
    const QString tuChoi = luuVaDoc(&b, m, true);
    QVERIFY2(tuChoi.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(tuChoi));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Khách cũ"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ?"), {id}).toInt(), 1);
    // The second form still shows both lines, as a refused save does not reload what the user was
    // working on.
    QCOMPARE(b.baoGia()->modelHienThi->rowCount(), 2);

    // The first editor deletes a line again after the failed save changed nothing.
    kd_FormBaogia c(id);
    // This save moves the version on, so form a, which was up to date after its own deletion, now
    // holds an older one. The deletion tried next from a must be refused for that reason.
    QVERIFY(datText(&c, m.oSua, QStringLiteral("Người thứ hai")));
    QVERIFY(!luuVaDoc(&c, m, true).contains(DQModel::CHU_NGUOI_KHAC_SUA));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Người thứ hai"));
    {
        DialogResponder r;
        r.thenPressText(QStringLiteral("Yes"));
        QVERIFY(bamMenuDong(&a, QStringLiteral("tableViewChiTietHang"), 0));
        // Two boxes this time: the question first, then the refusal. The count after the block
        // shows that the remaining line is still stored.
        QVERIFY(r.waitFor(2));
        QVERIFY2(r.last().text.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(r.last().text));
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ?"), {id}).toInt(), 1);
}

// A temporary-issue mark is a line of its repair order: it bumps the order's version, so an
// editor who opened the order before is refused, and a mark on an order saved since is too.
void tst_nguoikhacsua::xuatTamLaLuuPhieu()
{
    // The mark is set through DV_XuatTamNoKhach, a window apart from the order's own form. The
    // test goes both ways: a mark makes an open order form outdated, and a saved order makes an
    // open mark list outdated.
    const MauPhieu m = mauPhieu(QStringLiteral("sua chua"));
    const QString id = maMoi();
    m.tao(id);
    const QString kho = Common::thamSo.khoHienTai.get().toString();
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT) VALUES ('PT-TAM', 'Má phanh')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES ('PT-TAM', ?, 5)"), {kho}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, SL_YEU_CAU, IS_TAM_XUAT, "
                                "IS_NO_KHACH) VALUES (?, 'PT-TAM', 1, false, false)"),
                 {id}));
    // Queries the table at each call, so the same lambda serves before and after the refused mark.
    // The order has a single line, which makes the key enough to find it.
    const auto dau = [&] {
        return giaTri(QStringLiteral("SELECT IS_TAM_XUAT FROM PHIEU_SUA_CHUA_VTPT_GC WHERE PHIEUSUACHUAID = ?"), {id})
            .toInt();
    };
    // Opened before the mark is set and so still at version 0. Moving this below the mark would
    // give it version 1, and the refusal expected further down would not come.
    DV_PhieuSC sc(id, nullptr);
    DV_XuatTamNoKhach t;
    t.nhanMaPhieu(id);
    QCOMPARE(t.model()->rowCount(), 1);
    // Row 0, column 5 is the temporary-issue box, which goes from 0 to 1. The order's version goes
    // from 0 to 1 with it.
    t.nhanDuLieuTuCheckBox(0, 5);
    QCOMPARE(dau(), 1);
    QCOMPARE(giaTriCot(m, QStringLiteral("PHIEN_BAN"), id), QStringLiteral("1"));

    QVERIFY(datText(&sc, m.oSua, QStringLiteral("Người thứ hai")));
    QVERIFY(luuVaDoc(&sc, m, true).contains(DQModel::CHU_NGUOI_KHAC_SUA));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Khách cũ"));

    DV_PhieuSC lai(id, nullptr);
    QVERIFY(datText(&lai, m.oSua, QStringLiteral("Người thứ hai")));
    QVERIFY(luuVaDoc(&lai, m, true).startsWith(QStringLiteral("Đã cập nhật phiếu ")));
    {
        DialogResponder r;
        // The same call would switch the mark back to 0. The order has been saved since t last
        // read it, so it is refused, and the final check finds the mark still at 1.
        t.nhanDuLieuTuCheckBox(0, 5);
        QVERIFY(r.waitFor(1));
        QVERIFY2(r.last().text.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(r.last().text));
    }
    QCOMPARE(dau(), 1);
}

// Ten tables, matching the ten descriptions in moTaBang. PHK_DN_THONG_THUONG has no row in
// haiNguoiSua_data, so its version check is exercised at the record level here.
void tst_nguoikhacsua::banGhi_data()
{
    QTest::addColumn<QString>("bang");
    for (const char *t : {"PHIEU_SUA_CHUA", "PHIEU_BAN_VT", "PHIEU_BAO_GIA", "PHK_DN_DU_TRU", "PHK_DN_THONG_THUONG",
                          "PHK_NHAP_XUAT", "HOA_DON_XUAT", "PHIEU_DX_CHI_HOA_HONG", "BANG_BAO_GIA", "HD_DNGB"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

// Every document header through the record layer: the other editor saves on a connection
// of its own; a save in a transaction that is rolled back leaves the version as read.
void tst_nguoikhacsua::banGhi()
{
    // Works on DQModel objects without any form. toi stands for this user on the default
    // connection and khac for the other one; both are created from the same description, so one
    // body serves every table in the data.
    QFETCH(QString, bang);
    DQModelMetaInfo *info = moTaBang(bang);
    QVERIFY(info);
    std::unique_ptr<DQModel> toi(info->create());
    std::unique_ptr<DQModel> khac(info->create());
    const QString khoa = toi->primaryKeyName();
    const QString id = maMoi();
    // Just the key is given, so the table must accept defaults for all other columns. The
    // comparison below relies on PHIEN_BAN starting at 0.
    QVERIFY(chay(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(bang, khoa), {id}));
    const DQWhere theoKhoa(khoa, QStringLiteral("="), id);
    QVERIFY(toi->load(theoKhoa));
    QCOMPARE(info->value(toi.get(), QStringLiteral("PHIEN_BAN")).toInt(), 0);

    // A save rolled back after the header was written counts for nothing.
    {
        // The block ends without xacNhan, so the transaction is rolled back when gd is destroyed.
        // Inside it the record already reads 1; afterwards both the record and the table must read
        // 0. If the record kept the 1, its next save would be compared with a version that was
        // never stored.
        GiaoDich gd;
        QVERIFY(gd.moDau());
        QVERIFY2(toi->update(id), qPrintable(toi->thongBaoLoi));
        QCOMPARE(info->value(toi.get(), QStringLiteral("PHIEN_BAN")).toInt(), 1);
    }
    QCOMPARE(info->value(toi.get(), QStringLiteral("PHIEN_BAN")).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT PHIEN_BAN FROM %1 WHERE %2 = ?").arg(bang, khoa), {id}).toInt(), 0);

    // The other editor's save, on its own connection.
    QString loi;
    QSqlDatabase db2 = CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("nguoi-khac"), &loi);
    QVERIFY2(db2.isOpen(), qPrintable(loi));
    {
        DQConnection c;
        // DQConnection is pointed at the second connection for the load and the update of khac,
        // and GiaoDich is given the same one. The order matters at the end: commit, close, then
        // open the default connection again, as the steps after this block work on that one.
        QVERIFY(c.open(db2));
        QVERIFY(khac->load(theoKhoa));
        GiaoDich gd(db2);
        QVERIFY(gd.moDau());
        QVERIFY2(khac->update(id), qPrintable(khac->thongBaoLoi));
        QVERIFY(gd.xacNhan());
        c.close();
        QVERIFY(c.open(QSqlDatabase::database()));
    }
    db2.close();
    QSqlDatabase::removeDatabase(QStringLiteral("nguoi-khac"));
    QCOMPARE(giaTri(QStringLiteral("SELECT PHIEN_BAN FROM %1 WHERE %2 = ?").arg(bang, khoa), {id}).toInt(), 1);

    {
        GiaoDich gd;
        QVERIFY(gd.moDau());
        // toi still holds version 0 while the table has 1, so the update must fail, set
        // biNguoiKhacSua and carry the standard message. The transaction is dropped without a
        // commit.
        QVERIFY(!toi->update(id));
        QVERIFY(toi->biNguoiKhacSua());
        QCOMPARE(toi->thongBaoLoi, DQModel::CHU_NGUOI_KHAC_SUA);
    }
    // A save of lines only is checked the same way.
    QVERIFY(!toi->tangPhienBan());
    QVERIFY(toi->biNguoiKhacSua());
    QCOMPARE(giaTri(QStringLiteral("SELECT PHIEN_BAN FROM %1 WHERE %2 = ?").arg(bang, khoa), {id}).toInt(), 1);

    // Loading again brings version 1 into the record. The update makes it 2 and clears the mark of
    // a conflict, then tangPhienBan makes it 3. Table and record must agree on 3, or the next save
    // of the same record would be refused without another editor.
    QVERIFY(toi->load(theoKhoa));
    QVERIFY2(toi->update(id), qPrintable(toi->thongBaoLoi));
    QVERIFY(!toi->biNguoiKhacSua());
    QVERIFY(toi->tangPhienBan());
    QCOMPARE(giaTri(QStringLiteral("SELECT PHIEN_BAN FROM %1 WHERE %2 = ?").arg(bang, khoa), {id}).toInt(), 3);
    QCOMPARE(info->value(toi.get(), QStringLiteral("PHIEN_BAN")).toInt(), 3);
}

// phieu names the document left open, dau what happens to it meanwhile. A request is closed by a
// receipt, so it has no row for "hoan tat".
void tst_nguoikhacsua::dauTrangThai_data()
{
    QTest::addColumn<QString>("phieu");
    QTest::addColumn<QString>("dau");
    QTest::newRow("sua chua, hoan tat") << QStringLiteral("sua chua") << QStringLiteral("hoan tat");
    QTest::newRow("sua chua, phieu xuat") << QStringLiteral("sua chua") << QStringLiteral("phieu xuat");
    QTest::newRow("ban phu tung, hoan tat") << QStringLiteral("ban phu tung") << QStringLiteral("hoan tat");
    QTest::newRow("ban phu tung, phieu xuat") << QStringLiteral("ban phu tung") << QStringLiteral("phieu xuat");
    QTest::newRow("du tru, phieu nhap") << QStringLiteral("du tru") << QStringLiteral("phieu nhap");
}

// A status mark made while another editor has the document open (the completion, its issue
// slip, the receipt that closes a request) stays when that editor saves the header later;
// after a completion that save is refused.
void tst_nguoikhacsua::dauTrangThai()
{
    // Form a is opened before the status changes and saves after it. The status columns are
    // compared as one string before the mark, after it and after the save of a.
    QFETCH(QString, phieu);
    QFETCH(QString, dau);
    const MauPhieu m = mauPhieu(phieu);
    const QString id = maMoi();
    m.tao(id);
    const QString kho = Common::thamSo.khoHienTai.get().toString();
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO KHO (KHOID, TEN) VALUES (?, 'Kho chính')"), {kho}));
    // The part is shared by all rows of this test, so the inserts are repeated and have to be
    // ignored after the first time. With a stock of 50 the few issues of 1 leave enough for each
    // row.
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT) "
                                "VALUES ('PT-DAU', 'Lọc gió', 'Cái')")));
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES ('PT-DAU', ?, 50)"), {kho}));
    if (phieu == QLatin1String("sua chua")) {
        QVERIFY(chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA SET KHID = 'KH009001' WHERE PHIEUSUACHUAID = ?"), {id}));
        // The line is added just for the issue slip, which has to have something to load. In the
        // completion rows the document stays without part lines.
        if (dau == QLatin1String("phieu xuat"))
            QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, TEN_VTPT, SL_YEU_CAU, "
                                        "IS_TAM_XUAT, IS_NO_KHACH) VALUES (?, 'PT-DAU', 'Lọc gió', 1, true, false)"),
                         {id}));
    } else if (phieu == QLatin1String("ban phu tung")) {
        QVERIFY(chay(QStringLiteral("UPDATE PHIEU_BAN_VT SET KHID = 'KH009001' WHERE PHIEUBANVTID = ?"), {id}));
        if (dau == QLatin1String("phieu xuat"))
            QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT_CHI_TIET (PHIEUBANVTID, VTPTID, TEN_VTPT, SL_YEU_CAU, "
                                        "IS_TAM_XUAT, IS_NO_KHACH) VALUES (?, 'PT-DAU', 'Lọc gió', 1, true, false)"),
                         {id}));
    } else {
        QVERIFY(chay(QStringLiteral("INSERT INTO PHK_DN_DU_TRU_CHI_TIET (PHKDNDUTRUID, VTPTID, SO_LUONG, VAT, DON_GIA) "
                                    "VALUES (?, 'PT-DAU', 2, 10, 1000)"),
                     {id}));
    }
    // CONCAT_WS leaves out NULL values, so IFNULL puts a '-' where the completion time is missing.
    // Without it a missing time would shorten the string instead of showing in its own place.
    const QString cotDau = phieu == QLatin1String("du tru")
        ? QStringLiteral("IS_HOAN_TAT")
        : QStringLiteral("CONCAT_WS('|', HOAN_TAT, IFNULL(NGAY_HOAN_TAT, '-'), DA_XUAT_KHO)");
    const QString truoc = giaTriCot(m, cotDau, id);
    std::unique_ptr<QWidget> a(m.mo(id));

    if (dau == QLatin1String("hoan tat")) {
        std::unique_ptr<QWidget> b(m.mo(id));
        DialogResponder r;
        if (phieu == QLatin1String("sua chua")) {
            r.then([](QWidget *w) { qobject_cast<QInputDialog *>(w)->accept(); });
            QVERIFY(bam(b.get(), QStringLiteral("pushButtonHoanTat")));
        } else {
            r.thenPressText(QStringLiteral("Có!"));
            QVERIFY(bam(b.get(), QStringLiteral("pushButtonHoanThanh")));
        }
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.seen.size(), 1);
    } else {
        // The slip is loaded from the source by Enter, as in moPhieuTuNguon, and the responder is
        // created after that, so its first box is the message of the save. The message has to be
        // the one for a newly added slip.
        std::unique_ptr<QDialog> d;
        QLineEdit *so = nullptr;
        if (dau == QLatin1String("phieu xuat")) {
            d.reset(new DV_PhieuXuat(QString()));
            so = tim<QLineEdit>(d.get(), QStringLiteral("lineEditSoPhieuDN"));
            so->setText(giaTriCot(m, QStringLiteral("SOPHIEUID"), id));
        } else {
            d.reset(new DV_PhieuNhap(QString()));
            so = tim<QLineEdit>(d.get(), QStringLiteral("lineEditSoPhieuDNNhap"));
            so->setText(id);
        }
        QTest::keyClick(so, Qt::Key_Return);
        DialogResponder r;
        QVERIFY(bam(d.get(), QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Đã thêm phiếu ")), qPrintable(r.last().text));
    }
    const QString sau = giaTriCot(m, cotDau, id);
    // The mark must have changed something, or the last comparison of the test would hold for a
    // document that was never marked.
    QVERIFY2(sau != truoc, qPrintable(sau));

    QVERIFY(datText(a.get(), m.oSua, QStringLiteral("Người thứ nhất")));
    // A document completed since it was opened is not saved over at all.
    const bool hoanTat = dau == QLatin1String("hoan tat");
    // After a completion a box is expected whatever the kind, because the save is refused. Without
    // one it depends on the kind: a parts sale with an issue slip saves silently.
    const QString luu = luuVaDoc(a.get(), m, m.baoThanhCong || hoanTat);
    QVERIFY2(!luu.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(luu));
    QVERIFY2(luu.contains(QStringLiteral("đã được hoàn tất")) == hoanTat, qPrintable(luu));
    // Either the whole save is refused and the old text stays, or it goes through and the new text
    // is stored. In both cases the status written meanwhile must be left as it was, which the next
    // line checks.
    QCOMPARE(giaTriCot(m, m.cot, id), hoanTat ? QStringLiteral("Khách cũ") : QStringLiteral("Người thứ nhất"));
    QCOMPARE(giaTriCot(m, cotDau, id), sau);
}

// doi is added to the starting stock of 7: an issue of 2 leaves 5, a receipt of 1 leaves 8. lam is
// the part of the refusal that says what has already been done with the line.
void tst_nguoikhacsua::haiPhieuMotNguon_data()
{
    QTest::addColumn<QString>("phieu");
    QTest::addColumn<double>("doi");   // the stock one slip moves
    QTest::addColumn<QString>("lam");
    QTest::newRow("sua chua") << QStringLiteral("sua chua") << -2.0 << QStringLiteral("đã xuất");
    QTest::newRow("ban phu tung") << QStringLiteral("ban phu tung") << -2.0 << QStringLiteral("đã xuất");
    QTest::newRow("du tru") << QStringLiteral("du tru") << 1.0 << QStringLiteral("đã nhập đủ");
}

// Two slips opened on one source before either is saved both load its line; the first save
// stores it, the second is refused naming the document and the line, stores nothing and
// keeps its row; the warehouse moved once.
void tst_nguoikhacsua::haiPhieuMotNguon()
{
    QFETCH(QString, phieu);
    QFETCH(double, doi);
    QFETCH(QString, lam);
    const MauPhieu m = mauPhieu(phieu);
    const QString id = maMoi();
    m.tao(id);
    const QString vtpt = motDongNguon(phieu, id);
    const QString so = giaTriCot(m, QStringLiteral("SOPHIEUID"), id);
    PHKNhapXuat *pa = nullptr;
    PHKNhapXuat *pb = nullptr;
    // Both slips are loaded before either is saved, so each sees the line as still open. The check
    // that stops the second one must therefore happen at its save.
    std::unique_ptr<QDialog> a(moPhieuTuNguon(m, phieu, id, &pa));
    std::unique_ptr<QDialog> b(moPhieuTuNguon(m, phieu, id, &pb));
    QCOMPARE(pa->modelChiTiet()->rowCount(), 1);
    QCOMPARE(pb->modelChiTiet()->rowCount(), 1);

    const QString dau = luuVaDoc(a.get(), m, true);
    QVERIFY2(dau.startsWith(QStringLiteral("Đã thêm phiếu ")), qPrintable(dau));
    QCOMPARE(tonCua(vtpt), 7 + doi);

    const QString tuChoi = luuVaDoc(b.get(), m, true);
    // The refusal has to name what was done, the source document, the part and the slip that took
    // the line first. pa is still valid here because dialog a stays open.
    QVERIFY2(tuChoi.contains(lam) && tuChoi.contains(so) && tuChoi.contains(vtpt)
                 && tuChoi.contains(pa->SOPHIEUID.get().toString()),
             qPrintable(tuChoi));
    QCOMPARE(tonCua(vtpt), 7 + doi);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT_CHI_TIET WHERE VTPTID = ?"), {vtpt}).toInt(), 1);
    // The slip's key exists in memory before anything is stored, so it can be used to show that
    // not even its header was written.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"),
                    {pb->PHIEUNXID.get()}).toInt(), 0);
    QCOMPARE(pb->modelChiTiet()->rowCount(), 1);
    QCOMPARE(pb->modelChiTiet()->index(0, PHKNhapXuatModel::cVtpt).data().toString(), vtpt);
    // The row must still count as a new one, so that it remains a pending line of the unsaved slip
    // and does not pass for a stored one.
    QVERIFY(laDongMoi(pb->modelChiTiet(), 0));
}

// A receipt of two lines from one request, whose second line another receipt received since
// both were opened: its first line passes the check, the second is refused naming that
// receipt, and nothing is stored.
void tst_nguoikhacsua::dongSauDaNhap()
{
    // Two calls of motDongNguon give the request two lines of different parts, quantity 1 each.
    // dau is the line that stays free and sau the one received by the other slip.
    const MauPhieu m = mauPhieu(QStringLiteral("du tru"));
    const QString id = maMoi();
    m.tao(id);
    const QString dau = motDongNguon(QStringLiteral("du tru"), id);
    const QString sau = motDongNguon(QStringLiteral("du tru"), id);
    PHKNhapXuat *pa = nullptr;
    PHKNhapXuat *pb = nullptr;
    std::unique_ptr<QDialog> a(moPhieuTuNguon(m, QStringLiteral("du tru"), id, &pa));
    std::unique_ptr<QDialog> b(moPhieuTuNguon(m, QStringLiteral("du tru"), id, &pb));
    QCOMPARE(pb->modelChiTiet()->rowCount(), 2);
    // The row of the first part is looked up and not assumed, then the second form is checked to
    // list the lines in the same order. The row menu removes that line from form a, leaving it
    // with sau.
    const int dongDau = pa->modelChiTiet()->index(0, PHKNhapXuatModel::cVtpt).data().toString() == dau ? 0 : 1;
    QCOMPARE(pb->modelChiTiet()->index(dongDau, PHKNhapXuatModel::cVtpt).data().toString(), dau);
    // The first receipt takes the later line alone.
    QVERIFY(bamMenuDong(a.get(), QStringLiteral("tableView"), dongDau));
    QCOMPARE(pa->modelChiTiet()->rowCount(), 1);
    QVERIFY(luuVaDoc(a.get(), m, true).startsWith(QStringLiteral("Đã thêm phiếu ")));

    const QString tuChoi = luuVaDoc(b.get(), m, true);
    QVERIFY2(tuChoi.contains(QStringLiteral("đã nhập đủ")) && tuChoi.contains(sau) && !tuChoi.contains(dau)
                 && tuChoi.contains(pa->SOPHIEUID.get().toString()),
             qPrintable(tuChoi));
    // The free line stays at 7 although it passed its own check, as the receipt is stored whole or
    // not at all. The other part stands at 8 from the first receipt alone.
    QCOMPARE(tonCua(dau), 7.0);
    QCOMPARE(tonCua(sau), 8.0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"),
                    {pb->PHIEUNXID.get()}).toInt(), 0);
    QCOMPARE(pb->modelChiTiet()->rowCount(), 2);
}

// The temporary-issue list read before a slip issued the line: its mark is refused with the
// slip's number, and the line stays as the slip left it.
void tst_nguoikhacsua::xuatTamDongDaXuat()
{
    // The list t is read while the line is still open for marking. The slip saved afterwards is a
    // separate dialog, so t knows nothing of it until its mark is refused.
    const MauPhieu m = mauPhieu(QStringLiteral("sua chua"));
    const QString id = maMoi();
    m.tao(id);
    const QString vtpt = motDongNguon(QStringLiteral("sua chua"), id);
    DV_XuatTamNoKhach t;
    t.nhanMaPhieu(id);
    QCOMPARE(t.model()->rowCount(), 1);

    PHKNhapXuat *p = nullptr;
    std::unique_ptr<QDialog> x(moPhieuTuNguon(m, QStringLiteral("sua chua"), id, &p));
    QVERIFY(luuVaDoc(x.get(), m, true).startsWith(QStringLiteral("Đã thêm phiếu ")));
    {
        DialogResponder r;
        t.nhanDuLieuTuCheckBox(0, 5);
        QVERIFY(r.waitFor(1));
        QVERIFY2(r.last().text.contains(QStringLiteral("đã xuất")) && r.last().text.contains(p->SOPHIEUID.get().toString()),
                 qPrintable(r.last().text));
    }
    // The line was marked from the start, so an accepted call would have cleared the mark. Still
    // reading 1 shows that the refused call wrote nothing.
    QCOMPARE(giaTri(QStringLiteral("SELECT IS_TAM_XUAT FROM PHIEU_SUA_CHUA_VTPT_GC WHERE PHIEUSUACHUAID = ?"), {id})
                 .toInt(), 1);
    // The list read again no longer offers the line.
    QCOMPARE(t.model()->rowCount(), 0);
}

// Also supplies the rows for hoanTatHaiLan, so a kind added here is run by both tests and needs a
// branch in hoanTatTrongForm.
void tst_nguoikhacsua::themDongSauHoanTat_data()
{
    QTest::addColumn<QString>("phieu");
    QTest::newRow("sua chua") << QStringLiteral("sua chua");
    QTest::newRow("ban phu tung") << QStringLiteral("ban phu tung");
}

// An editor who opened the document before another user completed it adds a part line and
// saves: refused, saying it was completed; no line is stored and the completion stays.
void tst_nguoikhacsua::themDongSauHoanTat()
{
    // Form b completes the document while form a is open. Form a then adds a line the way a user
    // does, by the insert button and a chosen part, and tries to save.
    QFETCH(QString, phieu);
    const MauPhieu m = mauPhieu(phieu);
    std::unique_ptr<QWidget> a;
    std::unique_ptr<QWidget> b;
    const QString id = moHaiForm(m, &a, &b);
    const QString vtpt = phuTungMoi();
    const QString bangDong = phieu == QLatin1String("sua chua") ? QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC")
                                                                : QStringLiteral("PHIEU_BAN_VT_CHI_TIET");
    // Any text not starting with '<' means that the button could be pressed and the question came.
    // Whether the completion was stored is read from the table next, where the string must start
    // with "1|".
    QVERIFY(!hoanTatTrongForm(b.get(), phieu).startsWith(QLatin1Char('<')));
    const QString hoanTat = giaTriCot(m, QStringLiteral("CONCAT_WS('|', HOAN_TAT, NGAY_HOAN_TAT)"), id);
    QVERIFY2(hoanTat.startsWith(QLatin1String("1|")), qPrintable(hoanTat));

    QVERIFY(bam(a.get(), QStringLiteral("toolButtonInsert")));
    auto *v = tim<QTableView>(a.get(), QStringLiteral("tableViewVTPTGC"));
    // The part is meant for the last row, the one just inserted, so that row is made current
    // first. The part number is in column 2 on a repair order and in column 1 on a parts sale.
    v->setCurrentIndex(v->model()->index(v->model()->rowCount() - 1, phieu == QLatin1String("sua chua") ? 2 : 1));
    if (phieu == QLatin1String("sua chua"))
        static_cast<DV_PhieuSC *>(a.get())->nhanDuLieuVtptID(vtpt);
    else
        static_cast<DV_PhieuBanVT *>(a.get())->nhanDuLieuVtptID(vtpt);
    QSqlTableModel *luoi = luoiCua(a.get(), "tableViewVTPTGC");
    // Counted after the insert, so the final comparison shows that the unsaved line is still on
    // screen after the refusal.
    const int soDong = luoi->rowCount();
    const QString tuChoi = luuVaDoc(a.get(), m, true);
    QVERIFY2(tuChoi.contains(QStringLiteral("đã được hoàn tất")) && tuChoi.contains(giaTriCot(m, QStringLiteral("SOPHIEUID"), id)),
             qPrintable(tuChoi));
    // A parts sale stores the day of its completion alone.
    if (phieu == QLatin1String("ban phu tung"))
        QVERIFY2(tuChoi.contains(QStringLiteral("đã được hoàn tất lúc %1 sau khi")
                                     .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))),
                 qPrintable(tuChoi));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND VTPTID = ?").arg(bangDong, m.khoa), {id, vtpt})
                 .toInt(), 0);
    QCOMPARE(giaTriCot(m, QStringLiteral("CONCAT_WS('|', HOAN_TAT, NGAY_HOAN_TAT)"), id), hoanTat);
    QCOMPARE(luoi->rowCount(), soDong);
}

void tst_nguoikhacsua::hoanTatHaiLan_data() { themDongSauHoanTat_data(); }

// A completion pressed in a form opened before another user completed the document is
// refused with the first completion's time, which stays.
void tst_nguoikhacsua::hoanTatHaiLan()
{
    // Form a has been open since before the completion by b, so its button can still be pressed
    // and its question still comes. The refusal has to follow the answer.
    QFETCH(QString, phieu);
    const MauPhieu m = mauPhieu(phieu);
    std::unique_ptr<QWidget> a;
    std::unique_ptr<QWidget> b;
    const QString id = moHaiForm(m, &a, &b);
    QVERIFY(!hoanTatTrongForm(b.get(), phieu).startsWith(QLatin1Char('<')));
    // The first completion's time, as the dealership entered it; a parts sale stores its day alone.
    const bool suaChua = phieu == QLatin1String("sua chua");
    // The time accepted in the dialog is not known to the test, so it is replaced by a fixed one.
    // The message must then show 15/12/2026 08:15, which proves that it was read from the table at
    // the second attempt.
    if (suaChua)
        QVERIFY(chay(QStringLiteral("UPDATE %1 SET NGAY_HOAN_TAT = '2026-12-15 08:15:00' WHERE %2 = ?").arg(m.bang, m.khoa),
                     {id}));
    const QDate homNay = QDate::currentDate();
    // Two boxes are awaited: the question, then the refusal, whose text is returned.
    const QString lan2 = hoanTatTrongForm(a.get(), phieu, 2);
    const QString luc = suaChua ? QStringLiteral("15/12/2026 08:15") : homNay.toString(QStringLiteral("dd/MM/yyyy"));
    QVERIFY2(lan2.contains(QStringLiteral("đã được hoàn tất lúc %1 (").arg(luc)), qPrintable(lan2));
    // The stored values must be those of the first completion. For a parts sale this is the
    // current day at 00:00:00, as no time of day is kept for it.
    QCOMPARE(giaTriCot(m, QStringLiteral("CONCAT_WS('|', HOAN_TAT, NGAY_HOAN_TAT)"), id),
             suaChua ? QStringLiteral("1|2026-12-15 08:15:00")
                     : QStringLiteral("1|%1 00:00:00").arg(homNay.toString(QStringLiteral("yyyy-MM-dd"))));
}


// doi tells what the other user does and bao the words expected in the refusal. In the quantity
// rows 3 was loaded and 1 is left, and both figures must appear in the message.
void tst_nguoikhacsua::nguonDoiSauKhiNap_data()
{
    QTest::addColumn<QString>("phieu");
    QTest::addColumn<QString>("doi");
    QTest::addColumn<QString>("bao");
    const QString noKhach = QStringLiteral("đã chuyển sang nợ khách");
    QTest::newRow("sua chua, no khach") << QStringLiteral("sua chua") << QStringLiteral("no khach") << noKhach;
    QTest::newRow("sua chua, bo tam xuat") << QStringLiteral("sua chua") << QStringLiteral("tam xuat")
                                           << QStringLiteral("không còn được đánh dấu tạm xuất");
    QTest::newRow("sua chua, so luong") << QStringLiteral("sua chua") << QStringLiteral("so luong")
                                        << QStringLiteral("chỉ còn số lượng 1, không thể xuất số lượng 3");
    QTest::newRow("ban phu tung, no khach") << QStringLiteral("ban phu tung") << QStringLiteral("no khach") << noKhach;
    QTest::newRow("ban phu tung, so luong") << QStringLiteral("ban phu tung") << QStringLiteral("so luong")
                                            << QStringLiteral("chỉ còn số lượng 1, không thể xuất số lượng 3");
    QTest::newRow("du tru, so luong") << QStringLiteral("du tru") << QStringLiteral("so luong")
                                      << QStringLiteral("chỉ còn số lượng 1, không thể nhập số lượng 3");
}

// A slip loads a source's line through its finder; another user then marks the line owed,
// unmarks it, or lowers its quantity. The slip's save is refused naming the line and what
// changed, stores nothing and moves no stock; taken again, it takes what the source holds now.
void tst_nguoikhacsua::nguonDoiSauKhiNap()
{
    // The line loaded by the slip and the line in the source drift apart here, while the source is
    // not used by any other slip. The save therefore has to compare the loaded values with the
    // stored ones, not just look for an earlier slip.
    QFETCH(QString, phieu);
    QFETCH(QString, doi);
    QFETCH(QString, bao);
    const MauPhieu m = mauPhieu(phieu);
    const QString id = maMoi();
    m.tao(id);
    const QString vtpt = motDongNguon(phieu, id);
    const bool nhap = phieu == QLatin1String("du tru");
    const QString bangDong = phieu == QLatin1String("sua chua") ? QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC")
        : nhap ? QStringLiteral("PHK_DN_DU_TRU_CHI_TIET") : QStringLiteral("PHIEU_BAN_VT_CHI_TIET");
    // One statement for all three kinds: the first value bound is the quantity, the second the
    // document's key. It is used twice, first to set 3 and later to lower it to 1 as another user.
    const QString suaSoLuong = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                   .arg(bangDong, nhap ? QStringLiteral("SO_LUONG") : QStringLiteral("SL_YEU_CAU"), m.khoa);
    const bool soLuong = doi == QLatin1String("so luong");
    // Has to be done before the slip is opened. The line starts with 2, or 1 on a request, so it
    // is raised to 3 first and the later drop to 1 is a real shortfall for each kind.
    if (soLuong)
        QVERIFY(chay(suaSoLuong, {3, id}));
    const QString so = giaTriCot(m, QStringLiteral("SOPHIEUID"), id);
    PHKNhapXuat *p = nullptr;
    std::unique_ptr<QDialog> d(moPhieuQuaTim(phieu, so, &p));
    PHKNhapXuatModel *dong = p->modelChiTiet();
    QCOMPARE(dong->rowCount(), 1);
    QCOMPARE(dong->index(0, PHKNhapXuatModel::cSoLuong).data().toDouble(), soLuong ? 3.0 : 2.0);

    // Another user, meanwhile.
    if (soLuong) {
        QVERIFY(chayCuaNguoiKhac(suaSoLuong, {1, id}));
    } else {
        DV_XuatTamNoKhach t;
        t.show();
        t.nhanMaPhieu(id);
        bamDauXuatTam(&t, vtpt, doi == QLatin1String("no khach") ? 6 : 5);
        // The string is IS_TAM_XUAT followed by IS_NO_KHACH. Ticking "owed" turns 10 into 01, so
        // it also takes the temporary mark away; unticking the temporary mark gives 00.
        QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(IS_TAM_XUAT, IS_NO_KHACH) FROM %1 WHERE %2 = ?").arg(bangDong, m.khoa),
                        {id}).toString(),
                 doi == QLatin1String("no khach") ? QStringLiteral("01") : QStringLiteral("00"));
    }

    const QString tuChoi = luuVaDoc(d.get(), m, true);
    QVERIFY2(tuChoi.contains(bao) && tuChoi.contains(so) && tuChoi.contains(vtpt), qPrintable(tuChoi));
    QCOMPARE(tonCua(vtpt), 7.0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT_CHI_TIET WHERE VTPTID = ?"), {vtpt}).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"), {p->PHIEUNXID.get()}).toInt(), 0);
    // The source must not be marked as issued or received by a slip that was refused. IFNULL makes
    // a column that was never set count as 0.
    QCOMPARE(giaTriCot(m, nhap ? QStringLiteral("IFNULL(IS_HOAN_TAT, 0)") : QStringLiteral("IFNULL(DA_XUAT_KHO, 0)"), id),
             QStringLiteral("0"));
    QCOMPARE(dong->rowCount(), 1);
    // After a change of the marks the line is no longer one to issue, so there is nothing to take
    // again and the test ends. The quantity rows go on.
    if (!soLuong)
        return;
    // The source taken again: what it holds now.
    auto *o = tim<QLineEdit>(d.get(), nhap ? QStringLiteral("lineEditSoPhieuDNNhap") : QStringLiteral("lineEditSoPhieuDN"));
    // Entering the source again replaces the loaded line instead of adding a second one: there is
    // still one row, now with quantity 1. The request is typed by its key, the other kinds by
    // their number.
    o->setText(nhap ? id : so);
    QTest::keyClick(o, Qt::Key_Return);
    QCOMPARE(dong->rowCount(), 1);
    QCOMPARE(dong->index(0, PHKNhapXuatModel::cSoLuong).data().toDouble(), 1.0);
    const QString luu = luuVaDoc(d.get(), m, true);
    QVERIFY2(luu.startsWith(QStringLiteral("Đã thêm phiếu ")), qPrintable(luu));
    // One unit moved, counted from 7: a receipt gives 8, an issue gives 6. The refused attempt
    // before it has left no trace in the stock.
    QCOMPARE(tonCua(vtpt), nhap ? 8.0 : 6.0);
}

// Builds the four combinations of two document kinds and two changes, with row names such as "sua
// chua, dong moi".
void tst_nguoikhacsua::suaTrongLucHoanTat_data()
{
    QTest::addColumn<QString>("phieu");
    QTest::addColumn<QString>("doi");
    for (const char *p : {"sua chua", "ban phu tung"})
        for (const char *d : {"dong moi", "bo no khach"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(p), QLatin1String(d))))
                << QString::fromLatin1(p) << QString::fromLatin1(d);
}

// A document whose only line is owed passes the completion's check; while its question (the
// time box, or "Bạn có chắc …") is open, another user adds a part line and saves, or unticks
// "Nợ khách". The answer is refused naming the part, and the document stays open with the change.
void tst_nguoikhacsua::suaTrongLucHoanTat()
{
    // The change falls between the completion's first check and the answer to its question. The
    // completion has to check again after the answer, which is what this test demands.
    QFETCH(QString, phieu);
    QFETCH(QString, doi);
    const bool suaChua = phieu == QLatin1String("sua chua");
    const MauPhieu m = mauPhieu(phieu);
    const QString id = maMoi();
    m.tao(id);
    const QString no = motDongNguon(phieu, id);
    const QString bangDong = suaChua ? QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC") : QStringLiteral("PHIEU_BAN_VT_CHI_TIET");
    // With its one line owed the document can pass the first check, as there is nothing left to
    // issue. Leaving the line marked for issue would stop the completion before its question.
    QVERIFY(chay(QStringLiteral("UPDATE %1 SET IS_TAM_XUAT = false, IS_NO_KHACH = true WHERE %2 = ?").arg(bangDong, m.khoa),
                 {id}));
    const QString moi = phuTungMoi();
    std::unique_ptr<QWidget> b(m.mo(id));
    std::unique_ptr<QWidget> a(m.mo(id));
    const bool dongMoi = doi == QLatin1String("dong moi");
    DialogResponder r;
    // Runs while the question of form b is open, so the other user's change is complete before the
    // answer is given. Everything is captured by reference, which holds because the test waits for
    // the boxes before its locals go out of scope.
    r.then([&](QWidget *w) {
        if (dongMoi) {
            QVERIFY(bam(a.get(), QStringLiteral("toolButtonInsert")));
            auto *v = tim<QTableView>(a.get(), QStringLiteral("tableViewVTPTGC"));
            v->setCurrentIndex(v->model()->index(v->model()->rowCount() - 1, suaChua ? 2 : 1));
            if (suaChua)
                static_cast<DV_PhieuSC *>(a.get())->nhanDuLieuVtptID(moi);
            else
                static_cast<DV_PhieuBanVT *>(a.get())->nhanDuLieuVtptID(moi);
            // For a repair order this save shows its own success box while the question is still
            // open. That box is the reason for the different count awaited further down.
            QVERIFY(bam(a.get(), QStringLiteral("pushButtonUpdate")));
        } else {
            DV_XuatTamNoKhach t;
            t.show();
            t.nhanMaPhieu(id);
            // Column 6 is "owed"; the click clears it, so the line is neither owed nor issued when
            // the completion looks again.
            bamDauXuatTam(&t, no, 6);
        }
        // The question is answered last, after the change. The time box is accepted as it stands,
        // the other one by its button "Có!".
        if (suaChua) {
            qobject_cast<QInputDialog *>(w)->accept();
            return;
        }
        for (QAbstractButton *nut : w->findChildren<QAbstractButton *>())
            if (nut->text() == QStringLiteral("Có!"))
                nut->click();
    });
    QVERIFY(bam(b.get(), suaChua ? QStringLiteral("pushButtonHoanTat") : QStringLiteral("pushButtonHoanThanh")));
    // The boxes are the question and the refusal, two in all. A new line on a repair order adds
    // the success box of its save, which makes three. Waiting for two in that case could read the
    // wrong one as the last.
    QTRY_VERIFY_WITH_TIMEOUT(r.seen.size() >= (dongMoi && suaChua ? 3 : 2), 10000);
    // The other user's change is kept.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND VTPTID = ?").arg(bangDong, m.khoa), {id, moi})
                 .toInt(), dongMoi ? 1 : 0);
    // When a line was added the owed mark is untouched and reads 1; when the mark was cleared it
    // must still read 0 after the refused completion.
    QCOMPARE(giaTri(QStringLiteral("SELECT IS_NO_KHACH FROM %1 WHERE %2 = ? AND VTPTID = ?").arg(bangDong, m.khoa), {id, no})
                 .toInt(), dongMoi ? 1 : 0);
    const QString tuChoi = r.last().text;
    QVERIFY2(tuChoi.contains(QStringLiteral("đã thay đổi trong lúc chờ xác nhận hoàn tất"))
                 && tuChoi.contains(dongMoi ? moi : no) && tuChoi.contains(giaTriCot(m, QStringLiteral("SOPHIEUID"), id)),
             qPrintable(tuChoi));
    // "0-" stands for not completed and no completion time. Both parts matter, as a time written
    // without the flag would show here too.
    QCOMPARE(giaTriCot(m, QStringLiteral("CONCAT(IFNULL(HOAN_TAT, 0), IFNULL(NGAY_HOAN_TAT, '-'))"), id),
             QStringLiteral("0-"));
    QVERIFY(tim<QPushButton>(b.get(), QStringLiteral("pushButtonUpdate"))->isEnabled());
}

// Two ordinary receipts, each of the first line of one request and the second of the other,
// loaded by two programs in opposite orders of the requests and saved at once, 50 times: each
// is stored once, no user hears of a conflict, and the stock moved once per line.
void tst_nguoikhacsua::haiPhieuNhapNguocChieu()
{
    // Two parts are shared by all rounds, so the two programs keep updating the same stock rows as
    // well as the same requests. That is what lets their saves get in each other's way.
    const QString x = phuTungMoi();
    const QString y = phuTungMoi();
    QTemporaryDir thuMuc;
    QVERIFY(thuMuc.isValid());
    const QString tep = thuMuc.filePath(QStringLiteral("vong"));
    QFile f(tep);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QStringList deNghi;
    for (int k = 0; k < kSoVongNhap; ++k) {
        QStringList dong{QString::number(k)};
        // Each round gets two requests, and each request one line of x and one of y with quantity
        // 1, all under the same source number. With 50 rounds that makes 100 requests and 200
        // lines.
        for (int i = 0; i < 2; ++i) {
            const QString dn = maMoi();
            const QString so = QStringLiteral("MSC.%1").arg(soMoi());
            QVERIFY(chay(QStringLiteral("INSERT INTO PHK_DN_THONG_THUONG (PHKDNTTID, SOPHIEUID) VALUES (?, ?)"), {dn, so}));
            for (const QString &vtpt : {x, y})
                QVERIFY(chay(QStringLiteral("INSERT INTO PHK_DN_THONG_THUONG_CHI_TIET (PHKDNTTID, SOPHIEUID, VTPTID, TEN_VTPT, "
                                            "TEN_DVT, SO_LUONG) VALUES (?, ?, ?, 'Bầu lọc dầu', 'Cái', 1)"),
                             {dn, QStringLiteral("SC.NC%1").arg(k), vtpt}));
            dong << dn << so;
            deNghi << dn;
        }
        dong << QStringLiteral("SC.NC%1").arg(k);
        // The order of the fields is the one conPhieuNhap reads by position: round, key and number
        // of each request, source number. Changing it means changing both places.
        f.write((dong.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
    }
    // Closing writes out what is still buffered; the children read the whole file when they start,
    // so this has to come before they do.
    f.close();
    const double tonX = tonCua(x);
    const double tonY = tonCua(y);
    // The counter covers the whole server since it started, so the value before is subtracted
    // later. The difference is printed for information and decides nothing, as a deadlock that was
    // broken and retried is allowed.
    const qlonglong beTacCu = giaTri(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                                                    "WHERE VARIABLE_NAME = 'INNODB_DEADLOCKS'")).toLongLong();
    QList<QProcess *> con;
    // Both children are started before either is waited for, as they have to run side by side.
    // They differ in QELVO_CON_PHIA alone.
    for (const char *phia : {"A", "B"}) {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QELVO_CON_CSDL"), CsdlThu::hienTai()->ten());
        env.insert(QStringLiteral("QELVO_CON_TEP"), tep);
        env.insert(QStringLiteral("QELVO_CON_PHIA"), QLatin1String(phia));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--phieu-nhap")});
        con << p;
    }
    QStringList ra;
    for (QProcess *p : qAsConst(con)) {
        // Each wait is limited to five minutes. A non-zero exit code points to a failed setup in
        // the child, and the end of its error output is shown as the reason.
        QVERIFY(p->waitForFinished(300000));
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().right(2000).constData());
        ra << QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        delete p;
    }
    qInfo("deadlocks the server broke: %lld",
          giaTri(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                                "WHERE VARIABLE_NAME = 'INNODB_DEADLOCKS'")).toLongLong() - beTacCu);
    QCOMPARE(ra.size(), 2 * kSoVongNhap);
    // Keeps the lines that do not start with "ok ", so the failure message lists just the rounds
    // that went wrong, with the text their user would have seen.
    const QStringList loi = ra.filter(QRegularExpression(QStringLiteral("^(?!ok )")));
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QLatin1Char('\n'))));
    // Builds the inside of an IN (...) list. The keys come from maMoi and consist of hexadecimal
    // digits, so they need no escaping between the quotes.
    const QString trong = QStringLiteral("'") + deNghi.join(QStringLiteral("','")) + QStringLiteral("'");
    // Lines, distinct request lines and distinct receipts, expected as 200:200:100. Equal first
    // and second figures show that no request line was received twice; the third shows that each
    // of the two children stored its receipt in every round.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(COUNT(*), ':', COUNT(DISTINCT PHKDNTTCTID), ':', COUNT(DISTINCT PHIEUNXID)) "
                                   "FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHKDNTTID IN (%1)").arg(trong))
                 .toString(),
             QStringLiteral("%1:%1:%2").arg(4 * kSoVongNhap).arg(2 * kSoVongNhap));
    // Each receipt took one line of each request, and in every round the two began with different requests.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM (SELECT PHIEUNXID FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHKDNTTID IN (%1) "
                                   "GROUP BY PHIEUNXID HAVING COUNT(DISTINCT PHKDNTTID) = 2) n").arg(trong))
                 .toInt(),
             2 * kSoVongNhap);
    // The line with the smallest PHKNXCTID is taken as the first of its receipt. There are 100
    // receipts, so 100 different requests among their first lines means that no two receipts began
    // with the same one. This confirms that the children really worked in opposite orders.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(DISTINCT c.PHKDNTTID) FROM PHK_NHAP_XUAT_CHI_TIET c WHERE c.PHKDNTTID IN (%1) "
                                   "AND c.PHKNXCTID = (SELECT MIN(d.PHKNXCTID) FROM PHK_NHAP_XUAT_CHI_TIET d "
                                   "WHERE d.PHIEUNXID = c.PHIEUNXID)").arg(trong))
                 .toInt(),
             2 * kSoVongNhap);
    // Each receipt brings in one unit of x and one of y, so 100 receipts raise both by 100, from 7
    // to 107. A lost update would leave the figure short even with all lines stored.
    QCOMPARE(tonCua(x), tonX + 2 * kSoVongNhap);
    QCOMPARE(tonCua(y), tonY + 2 * kSoVongNhap);
}

// One executable with two roles. The application object is created first because the child opens
// dialogs as well. The flag is tested before the test runner sees the arguments, and without it
// the normal test run starts.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--phieu-nhap") == 0)
        return conPhieuNhap();
    QTEST_SET_MAIN_SOURCE_PATH
    return TestSupport::chayBoKiemThu<tst_nguoikhacsua>(QStringLiteral("tst_nguoikhacsua"), argc, argv);
}
#include "tst_nguoikhacsua.moc"
