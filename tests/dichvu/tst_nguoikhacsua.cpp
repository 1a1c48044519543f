#include "testsupport.h"

#include "bangbaogia.h"
#include "bangbaogiachitiet.h"
#include "common.h"
#include "constants.h"
#include "dqconnection.h"
#include "dv_baogia.h"
#include "dv_xuathoadonchophieu.h"
#include "dv_pdndutru.h"
#include "dv_phieubanvt.h"
#include "dv_phieudxhoahong.h"
#include "dv_phieunhap.h"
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

#include <QAbstractProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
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
    static int n = 9000;
    return QString::number(++n).rightJustified(6, QLatin1Char('0'));
}

// One document dialog as the test drives it: a stored header made by SQL, the dialog on its
// key, the header text box that is edited and the column it is saved into.
struct MauPhieu
{
    QString bang;
    QString khoa;
    QString cot;
    QString oSua;
    QString nut;
    bool baoThanhCong;   // a stored save says so in a box
    std::function<void(const QString &id)> tao;
    std::function<QWidget *(const QString &id)> mo;
};

MauPhieu mauPhieu(const QString &ten)
{
    // The statement binds the key, then a fresh number.
    auto chen = [](const QString &sql) {
        return [sql](const QString &id) { QVERIFY2(chay(sql, {id, soMoi()}), qPrintable(sql)); };
    };
    if (ten == QLatin1String("sua chua"))
        return {QStringLiteral("PHIEU_SUA_CHUA"), QStringLiteral("PHIEUSUACHUAID"), QStringLiteral("TEN_KH"),
                QStringLiteral("lineEditTenKh"), QStringLiteral("pushButtonUpdate"), true,
                chen(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, TEN_KH) "
                                    "VALUES (?, CONCAT('SC.', ?), 'Khách cũ')")),
                [](const QString &id) { return new DV_PhieuSC(id, nullptr); }};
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
                    QVERIFY(chay(QStringLiteral("INSERT INTO HOA_DON_XUAT (HOADONXUATID, HDID, SOPHIEUID, TEN) "
                                                "VALUES (?, '0009001', CONCAT('HDON.', ?), 'Khách cũ')"),
                                 {id, soMoi()}));
                    QVERIFY(chay(QStringLiteral("INSERT INTO HOA_DON_XUAT_CHI_TIET (HOADONXUATID, MO_TA, THANH_TIEN) "
                                                "VALUES (?, 'Sửa chữa', 100000)"),
                                 {id}));
                },
                [](const QString &id) { return new DV_XuatHoaDonChoPhieu(id, nullptr); }};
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

QString giaTriCot(const MauPhieu &m, const QString &cot, const QString &id)
{
    return giaTri(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(cot, m.bang, m.khoa), {id}).toString();
}

// Clicks the save button of d and returns what its boxes said ("" when none came).
QString luuVaDoc(QWidget *d, const MauPhieu &m, bool coHop)
{
    DialogResponder r;
    if (!bam(d, m.nut))
        return QStringLiteral("<không bấm được>");
    if (!coHop)
        QTest::qWait(200);
    else if (!r.waitFor(1))
        return QStringLiteral("<không có hộp thoại>");
    QStringList ds;
    for (const DialogResponder::Seen &s : qAsConst(r.seen))
        ds << s.text;
    return ds.join(QLatin1Char('\n'));
}

// The grid model behind a view of the dialog.
QSqlTableModel *luoiCua(QWidget *d, const char *view)
{
    QAbstractItemModel *m = tim<QTableView>(d, QLatin1String(view))->model();
    if (auto *proxy = qobject_cast<QAbstractProxyModel *>(m))
        m = proxy->sourceModel();
    return qobject_cast<QSqlTableModel *>(m);
}

// The description of each document header, by table.
DQModelMetaInfo *moTaBang(const QString &bang)
{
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
    const QString id = maMoi();
    m.tao(id);
    a->reset(m.mo(id));
    b->reset(m.mo(id));
    return id;
}

// A part of its own with 7 in the current warehouse.
QString phuTungMoi()
{
    static int so = 0;
    const QString vtpt = QStringLiteral("PT-NGUON-%1").arg(++so);
    const QString kho = Common::thamSo.khoHienTai.get().toString();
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
    const QString vtpt = phuTungMoi();
    if (phieu == QLatin1String("sua chua")) {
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
    if (!r.waitFor(soHop))
        return QStringLiteral("<không có hộp thoại>");
    return r.last().text;
}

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
    QTest::keyClick(so, Qt::Key_Return);
    return d;
}

} // namespace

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
};

void tst_nguoikhacsua::initTestCase()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nguoi-sua"), {QUYEN_001, QUYEN_002, QUYEN_003, QUYEN_ADKD},
                             QStringLiteral("Người Sửa")));
    QVERIFY(Common::napThamSo());
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, USERNAME) VALUES ('KH009001', 'Công ty Vận tải Sông Hồng', "
                                "'nguoi-sua')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_KH) VALUES ('NCC9001', 'Nhà cung cấp cũ')")));
}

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
    QCOMPARE(tim<QLineEdit>(b.get(), m.oSua)->text(), QStringLiteral("Khách cũ"));

    QVERIFY(datText(a.get(), m.oSua, QStringLiteral("Người thứ nhất")));
    const QString daLuu = luuVaDoc(a.get(), m, m.baoThanhCong);
    QVERIFY2(!daLuu.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(daLuu));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Người thứ nhất"));
    // One save may write its header twice (the price proposal writes its total last).
    const int phienBan = giaTriCot(m, QStringLiteral("PHIEN_BAN"), id).toInt();
    QVERIFY(phienBan > 0);

    QVERIFY(datText(b.get(), m.oSua, QStringLiteral("Người thứ hai")));
    const QString tuChoi = luuVaDoc(b.get(), m, true);
    QVERIFY2(tuChoi.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(tuChoi));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Người thứ nhất"));
    QCOMPARE(giaTriCot(m, QStringLiteral("PHIEN_BAN"), id).toInt(), phienBan);
    QCOMPARE(tim<QLineEdit>(b.get(), m.oSua)->text(), QStringLiteral("Người thứ hai"));
    // Refused again until it is opened again.
    QVERIFY(luuVaDoc(b.get(), m, true).contains(DQModel::CHU_NGUOI_KHAC_SUA));

    b.reset(m.mo(id));
    QCOMPARE(tim<QLineEdit>(b.get(), m.oSua)->text(), QStringLiteral("Người thứ nhất"));
    QVERIFY(datText(b.get(), m.oSua, QStringLiteral("Người thứ hai")));
    const QString lanHai = luuVaDoc(b.get(), m, m.baoThanhCong);
    QVERIFY2(!lanHai.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(lanHai));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Người thứ hai"));
    QVERIFY(giaTriCot(m, QStringLiteral("PHIEN_BAN"), id).toInt() > phienBan);
    // The first editor's record now holds an old version.
    QVERIFY(luuVaDoc(a.get(), m, true).contains(DQModel::CHU_NGUOI_KHAC_SUA));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Người thứ hai"));
}

// A save that changes only a line still checks the header: a new part line of the second
// editor is refused after the first editor's save, and nothing of it is stored.
void tst_nguoikhacsua::chiSuaDongSuaChua()
{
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
    QCOMPARE(giaTriCot(m, QStringLiteral("PHIEN_BAN"), id), QStringLiteral("2"));
}

// Deleting a line of a sales quotation is a save of it: the other editor's header save, and
// its own line update of the deleted line, are refused instead of reported as done.
void tst_nguoikhacsua::baoGiaXoaDong()
{
    const MauPhieu m = mauPhieu(QStringLiteral("bao gia ban hang"));
    const QString id = maMoi();
    m.tao(id);
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA_CHI_TIET (BAOGIAID, MODELXEID, DONGTHUNGID, SO_LUONG) VALUES "
                                "(?, 'QL350', 'TK-01', 1), (?, 'QL500', 'TL-01', 3)"),
                 {id, id}));
    kd_FormBaogia a(id);
    kd_FormBaogia b(id);
    const int hang = a.baoGia()->modelHienThi->index(0, 1).data() == QStringLiteral("QL500") ? 0 : 1;
    {
        DialogResponder r;
        r.thenPressText(QStringLiteral("Yes"));
        QVERIFY(bamMenuDong(&a, QStringLiteral("tableViewChiTietHang"), hang));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.seen.size(), 1);
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(MODELXEID) FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ?"), {id})
                 .toString(), QStringLiteral("QL350"));
    QCOMPARE(giaTriCot(m, QStringLiteral("PHIEN_BAN"), id), QStringLiteral("1"));

    // The second editor changes the deleted line and the header.
    for (const auto &d : qAsConst(b.baoGia()->listBangBaoGiaChiTiet))
        if (d->modelXeId() == QLatin1String("QL500")) {
            d->SO_LUONG.set(5);
            d->setTrangThai(1);
        }
    QVERIFY(datText(&b, m.oSua, QStringLiteral("Người thứ hai")));
    const QString tuChoi = luuVaDoc(&b, m, true);
    QVERIFY2(tuChoi.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(tuChoi));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Khách cũ"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ?"), {id}).toInt(), 1);
    QCOMPARE(b.baoGia()->modelHienThi->rowCount(), 2);

    // The first editor deletes a line again after the failed save changed nothing.
    kd_FormBaogia c(id);
    QVERIFY(datText(&c, m.oSua, QStringLiteral("Người thứ hai")));
    QVERIFY(!luuVaDoc(&c, m, true).contains(DQModel::CHU_NGUOI_KHAC_SUA));
    QCOMPARE(giaTriCot(m, m.cot, id), QStringLiteral("Người thứ hai"));
    {
        DialogResponder r;
        r.thenPressText(QStringLiteral("Yes"));
        QVERIFY(bamMenuDong(&a, QStringLiteral("tableViewChiTietHang"), 0));
        QVERIFY(r.waitFor(2));
        QVERIFY2(r.last().text.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(r.last().text));
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ?"), {id}).toInt(), 1);
}

// A temporary-issue mark is a line of its repair order: it bumps the order's version, so an
// editor who opened the order before is refused, and a mark on an order saved since is too.
void tst_nguoikhacsua::xuatTamLaLuuPhieu()
{
    const MauPhieu m = mauPhieu(QStringLiteral("sua chua"));
    const QString id = maMoi();
    m.tao(id);
    const QString kho = Common::thamSo.khoHienTai.get().toString();
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT) VALUES ('PT-TAM', 'Má phanh')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES ('PT-TAM', ?, 5)"), {kho}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, SL_YEU_CAU, IS_TAM_XUAT, "
                                "IS_NO_KHACH) VALUES (?, 'PT-TAM', 1, false, false)"),
                 {id}));
    const auto dau = [&] {
        return giaTri(QStringLiteral("SELECT IS_TAM_XUAT FROM PHIEU_SUA_CHUA_VTPT_GC WHERE PHIEUSUACHUAID = ?"), {id})
            .toInt();
    };
    DV_PhieuSC sc(id, nullptr);
    DV_XuatTamNoKhach t;
    t.nhanMaPhieu(id);
    QCOMPARE(t.model()->rowCount(), 1);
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
        t.nhanDuLieuTuCheckBox(0, 5);
        QVERIFY(r.waitFor(1));
        QVERIFY2(r.last().text.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(r.last().text));
    }
    QCOMPARE(dau(), 1);
}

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
    QFETCH(QString, bang);
    DQModelMetaInfo *info = moTaBang(bang);
    QVERIFY(info);
    std::unique_ptr<DQModel> toi(info->create());
    std::unique_ptr<DQModel> khac(info->create());
    const QString khoa = toi->primaryKeyName();
    const QString id = maMoi();
    QVERIFY(chay(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(bang, khoa), {id}));
    const DQWhere theoKhoa(khoa, QStringLiteral("="), id);
    QVERIFY(toi->load(theoKhoa));
    QCOMPARE(info->value(toi.get(), QStringLiteral("PHIEN_BAN")).toInt(), 0);

    // A save rolled back after the header was written counts for nothing.
    {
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
        QVERIFY(!toi->update(id));
        QVERIFY(toi->biNguoiKhacSua());
        QCOMPARE(toi->thongBaoLoi, DQModel::CHU_NGUOI_KHAC_SUA);
    }
    // A save of lines only is checked the same way.
    QVERIFY(!toi->tangPhienBan());
    QVERIFY(toi->biNguoiKhacSua());
    QCOMPARE(giaTri(QStringLiteral("SELECT PHIEN_BAN FROM %1 WHERE %2 = ?").arg(bang, khoa), {id}).toInt(), 1);

    QVERIFY(toi->load(theoKhoa));
    QVERIFY2(toi->update(id), qPrintable(toi->thongBaoLoi));
    QVERIFY(!toi->biNguoiKhacSua());
    QVERIFY(toi->tangPhienBan());
    QCOMPARE(giaTri(QStringLiteral("SELECT PHIEN_BAN FROM %1 WHERE %2 = ?").arg(bang, khoa), {id}).toInt(), 3);
    QCOMPARE(info->value(toi.get(), QStringLiteral("PHIEN_BAN")).toInt(), 3);
}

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
    QFETCH(QString, phieu);
    QFETCH(QString, dau);
    const MauPhieu m = mauPhieu(phieu);
    const QString id = maMoi();
    m.tao(id);
    const QString kho = Common::thamSo.khoHienTai.get().toString();
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO KHO (KHOID, TEN) VALUES (?, 'Kho chính')"), {kho}));
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT) "
                                "VALUES ('PT-DAU', 'Lọc gió', 'Cái')")));
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES ('PT-DAU', ?, 50)"), {kho}));
    if (phieu == QLatin1String("sua chua")) {
        QVERIFY(chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA SET KHID = 'KH009001' WHERE PHIEUSUACHUAID = ?"), {id}));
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
    QVERIFY2(sau != truoc, qPrintable(sau));

    QVERIFY(datText(a.get(), m.oSua, QStringLiteral("Người thứ nhất")));
    // A document completed since it was opened is not saved over at all.
    const bool hoanTat = dau == QLatin1String("hoan tat");
    const QString luu = luuVaDoc(a.get(), m, m.baoThanhCong || hoanTat);
    QVERIFY2(!luu.contains(DQModel::CHU_NGUOI_KHAC_SUA), qPrintable(luu));
    QVERIFY2(luu.contains(QStringLiteral("đã được hoàn tất")) == hoanTat, qPrintable(luu));
    QCOMPARE(giaTriCot(m, m.cot, id), hoanTat ? QStringLiteral("Khách cũ") : QStringLiteral("Người thứ nhất"));
    QCOMPARE(giaTriCot(m, cotDau, id), sau);
}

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
    std::unique_ptr<QDialog> a(moPhieuTuNguon(m, phieu, id, &pa));
    std::unique_ptr<QDialog> b(moPhieuTuNguon(m, phieu, id, &pb));
    QCOMPARE(pa->modelChiTiet()->rowCount(), 1);
    QCOMPARE(pb->modelChiTiet()->rowCount(), 1);

    const QString dau = luuVaDoc(a.get(), m, true);
    QVERIFY2(dau.startsWith(QStringLiteral("Đã thêm phiếu ")), qPrintable(dau));
    QCOMPARE(tonCua(vtpt), 7 + doi);

    const QString tuChoi = luuVaDoc(b.get(), m, true);
    QVERIFY2(tuChoi.contains(lam) && tuChoi.contains(so) && tuChoi.contains(vtpt)
                 && tuChoi.contains(pa->SOPHIEUID.get().toString()),
             qPrintable(tuChoi));
    QCOMPARE(tonCua(vtpt), 7 + doi);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT_CHI_TIET WHERE VTPTID = ?"), {vtpt}).toInt(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"),
                    {pb->PHIEUNXID.get()}).toInt(), 0);
    QCOMPARE(pb->modelChiTiet()->rowCount(), 1);
    QCOMPARE(pb->modelChiTiet()->index(0, PHKNhapXuatModel::cVtpt).data().toString(), vtpt);
    QVERIFY(laDongMoi(pb->modelChiTiet(), 0));
}

// A receipt of two lines from one request, whose second line another receipt received since
// both were opened: its first line passes the check, the second is refused naming that
// receipt, and nothing is stored.
void tst_nguoikhacsua::dongSauDaNhap()
{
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
    QCOMPARE(giaTri(QStringLiteral("SELECT IS_TAM_XUAT FROM PHIEU_SUA_CHUA_VTPT_GC WHERE PHIEUSUACHUAID = ?"), {id})
                 .toInt(), 1);
    // The list read again no longer offers the line.
    QCOMPARE(t.model()->rowCount(), 0);
}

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
    QFETCH(QString, phieu);
    const MauPhieu m = mauPhieu(phieu);
    std::unique_ptr<QWidget> a;
    std::unique_ptr<QWidget> b;
    const QString id = moHaiForm(m, &a, &b);
    const QString vtpt = phuTungMoi();
    const QString bangDong = phieu == QLatin1String("sua chua") ? QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC")
                                                                : QStringLiteral("PHIEU_BAN_VT_CHI_TIET");
    QVERIFY(!hoanTatTrongForm(b.get(), phieu).startsWith(QLatin1Char('<')));
    const QString hoanTat = giaTriCot(m, QStringLiteral("CONCAT_WS('|', HOAN_TAT, NGAY_HOAN_TAT)"), id);
    QVERIFY2(hoanTat.startsWith(QLatin1String("1|")), qPrintable(hoanTat));

    QVERIFY(bam(a.get(), QStringLiteral("toolButtonInsert")));
    auto *v = tim<QTableView>(a.get(), QStringLiteral("tableViewVTPTGC"));
    v->setCurrentIndex(v->model()->index(v->model()->rowCount() - 1, phieu == QLatin1String("sua chua") ? 2 : 1));
    if (phieu == QLatin1String("sua chua"))
        static_cast<DV_PhieuSC *>(a.get())->nhanDuLieuVtptID(vtpt);
    else
        static_cast<DV_PhieuBanVT *>(a.get())->nhanDuLieuVtptID(vtpt);
    QSqlTableModel *luoi = luoiCua(a.get(), "tableViewVTPTGC");
    const int soDong = luoi->rowCount();
    const QString tuChoi = luuVaDoc(a.get(), m, true);
    QVERIFY2(tuChoi.contains(QStringLiteral("đã được hoàn tất")) && tuChoi.contains(giaTriCot(m, QStringLiteral("SOPHIEUID"), id)),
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
    QFETCH(QString, phieu);
    const MauPhieu m = mauPhieu(phieu);
    std::unique_ptr<QWidget> a;
    std::unique_ptr<QWidget> b;
    const QString id = moHaiForm(m, &a, &b);
    QVERIFY(!hoanTatTrongForm(b.get(), phieu).startsWith(QLatin1Char('<')));
    // The first completion's time, as the dealership entered it.
    QVERIFY(chay(QStringLiteral("UPDATE %1 SET NGAY_HOAN_TAT = '2026-12-15 08:15:00' WHERE %2 = ?").arg(m.bang, m.khoa),
                 {id}));
    const QString lan2 = hoanTatTrongForm(a.get(), phieu, 2);
    QVERIFY2(lan2.contains(QStringLiteral("đã được hoàn tất lúc 15/12/2026 08:15")), qPrintable(lan2));
    QCOMPARE(giaTriCot(m, QStringLiteral("CONCAT_WS('|', HOAN_TAT, NGAY_HOAN_TAT)"), id),
             QStringLiteral("1|2026-12-15 08:15:00"));
}

QELVO_TEST_MAIN(tst_nguoikhacsua)
#include "tst_nguoikhacsua.moc"
