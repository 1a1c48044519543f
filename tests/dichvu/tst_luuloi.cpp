#include "testsupport.h"
#include "maychurieng.h"

#include "bangbaogia.h"
#include "bangbaogiachitiet.h"
#include "common.h"
#include "constants.h"
#include "dndtvtptmodel.h"
#include "danhmucdialog.h"
#include "dv_baogia.h"
#include "dv_loaicongviec.h"
#include "dv_denghitt.h"
#include "dv_pdndutru.h"
#include "dv_phieubanvt.h"
#include "dv_phieunhap.h"
#include "dv_phieunhapthongthuong.h"
#include "dv_phieusc.h"
#include "dv_phieuxuat.h"
#include "dv_xuathoadonchophieu.h"
#include "hddngb.h"
#include "hddngbchitiet.h"
#include "hoadonxuat.h"
#include "hoadonxuatctmodel.h"
#include "kd_hddngb.h"
#include "kd_formbaogia.h"
#include "khachhang.h"
#include "dqmodel.h"
#include "giaodich.h"
#include "phieubaogia.h"
#include "phknhapxuat.h"
#include "phknhapxuatmodel.h"
#include "pkhdndutru.h"
#include "pkhdnthongthuong.h"
#include "qadvancedtableview.h"
#include "sqlrelationaltablemodel.h"
#include "tabvtptgcmodel.h"

#include <cmath>
#include <QScopeGuard>
#include "tabvtptgcmodelpbvt.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QDoubleSpinBox>
#include <QFile>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QUuid>

#include <functional>
#include <memory>

using namespace TestSupport;

namespace {

// One document dialog with lines, as the save-and-retry cases drive it.
struct LoaiPhieu
{
    const char *ten;
    const char *bangDau;   // header table
    const char *bangDong;  // the line table the failing trigger sits on
    const char *khoa;      // key column of both
    std::function<QDialog *(const QString &id)> mo;    // empty id: a new document
    std::function<void(QDialog *, int lan)> themDong;  // one line; lan tells the lines apart
    std::function<QString(QDialog *)> id;
    std::function<QSqlTableModel *(QDialog *)> luoi;   // the grid of the line table
    std::function<qlonglong(QDialog *)> tong;          // the total the form shows; none without TONG_TIEN
    bool moLai = true;     // a stored one opens for edits; else it is edited in the form that stored it
    const char *cotMa = "VTPTID";  // what tells the lines apart
};

QString maMoiLuu() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

qlonglong tongTheoO(QDialog *d, const char *o)
{
    return qRound64(tim<QDoubleSpinBox>(d, QLatin1String(o))->value());
}

QSqlTableModel *moHinhCuaLuoi(QWidget *d, const char *view)
{
    auto *proxy = qobject_cast<QAbstractProxyModel *>(tim<QTableView>(d, QLatin1String(view))->model());
    return qobject_cast<QSqlTableModel *>(proxy->sourceModel());
}

// An ordinary request with one line of that part, not received yet; its key.
QString deNghiMotDong(const char *vtpt)
{
    static int so = 0;
    const QString id = maMoiLuu();
    ++so;
    chay(QStringLiteral("INSERT INTO PHK_DN_THONG_THUONG (PHKDNTTID, SOPHIEUID) VALUES (?, ?)"),
         {id, QStringLiteral("MSC.LL%1").arg(so)});
    chay(QStringLiteral("INSERT INTO PHK_DN_THONG_THUONG_CHI_TIET (PHKDNTTID, SOPHIEUID, VTPTID, TEN_VTPT, TEN_DVT, "
                        "SO_LUONG) VALUES (?, 'SC.LL', ?, 'Lọc dầu động cơ', 'Cái', 1)"),
         {id, QLatin1String(vtpt)});
    return id;
}

// A repair order to invoice; its key.
QString phieuChoHoaDon()
{
    const QString id = maMoiLuu();
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, KHID, TONG_TIEN) "
                        "VALUES (?, ?, '51C-111.22', 'KH-LL', 1100000)"),
         {id, QStringLiteral("SCH.") + id.left(8)});
    return id;
}

// Parts picked as the finders send them.
const char *const VTPT_LUU[] = {"LL-PT-1", "LL-PT-2", "LL-PT-3", "LL-PT-4"};

const QList<LoaiPhieu> &dsLoai()
{
    static const QList<LoaiPhieu> ds = {
        {"phieu ban vt", "PHIEU_BAN_VT", "PHIEU_BAN_VT_CHI_TIET", "PHIEUBANVTID",
         [](const QString &id) { return new DV_PhieuBanVT(id, nullptr); },
         [](QDialog *w, int lan) {
             auto *d = static_cast<DV_PhieuBanVT *>(w);
             bam(d, QStringLiteral("toolButtonInsert"));
             auto *v = tim<QTableView>(d, QStringLiteral("tableViewVTPTGC"));
             v->setCurrentIndex(v->model()->index(d->modelVtpt()->rowCount() - 1, 1));
             d->nhanDuLieuVtptID(QLatin1String(VTPT_LUU[lan]));
         },
         [](QDialog *w) { return static_cast<DV_PhieuBanVT *>(w)->layIdPhieu(); },
         [](QDialog *w) -> QSqlTableModel * { return static_cast<DV_PhieuBanVT *>(w)->modelVtpt(); },
         [](QDialog *w) { return tongTheoO(w, "doubleSpinBoxTong"); }},
        {"de nghi du tru", "PHK_DN_DU_TRU", "PHK_DN_DU_TRU_CHI_TIET", "PHKDNDUTRUID",
         [](const QString &id) {
             auto *d = new DV_PDNDuTru(id);
             if (id.isEmpty())
                 d->loadNhaCCTheoMa(QStringLiteral("NCC-LL"));
             return d;
         },
         [](QDialog *w, int lan) { static_cast<DV_PDNDuTru *>(w)->nhanDuLieuVtptID(QLatin1String(VTPT_LUU[lan])); },
         [](QDialog *w) { return static_cast<DV_PDNDuTru *>(w)->phieu()->PHKDNDUTRUID.get().toString(); },
         [](QDialog *w) -> QSqlTableModel * { return static_cast<DV_PDNDuTru *>(w)->phieu()->modelChiTiet(); },
         [](QDialog *w) { return static_cast<DV_PDNDuTru *>(w)->phieu()->modelChiTiet()->tinhTongTien(); }},
        {"bao gia dich vu", "PHIEU_BAO_GIA", "PHIEU_BAO_GIA_VTPT_GC", "PHIEUBAOGIAID",
         [](const QString &id) {
             auto *d = new DV_BaoGia(id, nullptr);
             if (id.isEmpty())
                 d->loadTuMaKhachHang(QStringLiteral("KH-LL"));
             return d;
         },
         [](QDialog *w, int lan) {
             auto *d = static_cast<DV_BaoGia *>(w);
             tim<QTableView>(d, QStringLiteral("tableViewVTPTGC"))->setCurrentIndex(QModelIndex());
             d->nhanDuLieuVtptID(QLatin1String(VTPT_LUU[lan]));
         },
         [](QDialog *w) { return static_cast<DV_BaoGia *>(w)->layIdPhieu(); },
         [](QDialog *w) -> QSqlTableModel * { return static_cast<DV_BaoGia *>(w)->phieuBaoGia()->modelVtpt; },
         [](QDialog *w) { return tongTheoO(w, "doubleSpinBoxTong"); }},
        {"phieu sua chua", "PHIEU_SUA_CHUA", "PHIEU_SUA_CHUA_VTPT_GC", "PHIEUSUACHUAID",
         [](const QString &id) {
             auto *d = new DV_PhieuSC(id, nullptr);
             if (id.isEmpty())
                 datText(d, QStringLiteral("lineEditTenKh"), QStringLiteral("Công ty Vận tải Hòa Bình"));
             return d;
         },
         [](QDialog *w, int lan) {
             auto *d = static_cast<DV_PhieuSC *>(w);
             // A part line and a labour line, as the grids store them.
             const QString id = d->layIdPhieu();
             QSqlTableModel *vt = moHinhCuaLuoi(d, "tableViewVTPTGC");
             int r = vt->rowCount();
             vt->insertRows(r, 1);
             for (const auto &c : QList<QPair<int, QVariant>>{
                      {0, id}, {2, QLatin1String(VTPT_LUU[lan])}, {14, 100000 * (lan + 1)}, {20, true}})
                 vt->QSqlTableModel::setData(vt->index(r, c.first), c.second, Qt::EditRole);
             QSqlTableModel *cld = moHinhCuaLuoi(d, "tableViewCld");
             r = cld->rowCount();
             cld->insertRows(r, 1);
             for (const auto &c : QList<QPair<int, QVariant>>{{0, id}, {1, maMoiLuu()}, {11, 50000}, {14, 20000}})
                 cld->QSqlTableModel::setData(cld->index(r, c.first), c.second, Qt::EditRole);
             d->tongTien(0);
         },
         [](QDialog *w) { return static_cast<DV_PhieuSC *>(w)->layIdPhieu(); },
         [](QDialog *w) { return moHinhCuaLuoi(w, "tableViewVTPTGC"); },
         [](QDialog *w) { return tongTheoO(w, "doubleSpinBoxTong"); }},
        {"de nghi thong thuong", "PHK_DN_THONG_THUONG", "PHK_DN_THONG_THUONG_CHI_TIET", "PHKDNTTID",
         [](const QString &id) { return new DV_DeNghiTT(id); },
         [](QDialog *w, int lan) {
             static_cast<DV_DeNghiTT *>(w)->nhanDuLieu(QLatin1String(VTPT_LUU[lan]), QStringLiteral("SC.009901"), 1.0,
                                                       9.0, QStringLiteral("Lọc dầu động cơ"), QStringLiteral("Cái"),
                                                       true, QStringLiteral("sc-ll"));
         },
         [](QDialog *w) { return static_cast<DV_DeNghiTT *>(w)->phieu()->PHKDNTTID.get().toString(); },
         [](QDialog *w) -> QSqlTableModel * { return static_cast<DV_DeNghiTT *>(w)->phieu()->modelChiTiet(); },
         {}},
        {"phieu nhap", "PHK_NHAP_XUAT", "PHK_NHAP_XUAT_CHI_TIET", "PHIEUNXID",
         [](const QString &id) { return new DV_PhieuNhap(id); },
         [](QDialog *w, int lan) { static_cast<DV_PhieuNhap *>(w)->nhanDuMaVTPTID(QLatin1String(VTPT_LUU[lan])); },
         [](QDialog *w) { return static_cast<DV_PhieuNhap *>(w)->phieu()->PHIEUNXID.get().toString(); },
         [](QDialog *w) -> QSqlTableModel * { return static_cast<DV_PhieuNhap *>(w)->phieu()->modelChiTiet(); },
         [](QDialog *w) { return tongTheoO(w, "doubleSpinBoxTong"); }, false},
        {"phieu nhap thong thuong", "PHK_NHAP_XUAT", "PHK_NHAP_XUAT_CHI_TIET", "PHIEUNXID",
         [](const QString &id) { return new DV_PhieuNhapThongThuong(id); },
         [](QDialog *w, int lan) {
             // The request's voucher clicked in the left list, its line picked from the popup.
             auto *d = static_cast<DV_PhieuNhapThongThuong *>(w);
             d->nhanDulieuPhieuDeNghi(deNghiMotDong(VTPT_LUU[lan]), QStringLiteral("MSC"));
             auto *trai = tim<QTableView>(d, QStringLiteral("tableViewLeftList"));
             DialogResponder r;
             emit trai->clicked(d->modelChungTu()->index(0, 1));
             d->nhanDuMaVTPTID(0);
         },
         [](QDialog *w) { return static_cast<DV_PhieuNhapThongThuong *>(w)->phieu()->PHIEUNXID.get().toString(); },
         [](QDialog *w) -> QSqlTableModel * {
             return static_cast<DV_PhieuNhapThongThuong *>(w)->phieu()->modelChiTiet();
         },
         [](QDialog *w) { return tongTheoO(w, "doubleSpinBoxTong"); }, false},
        {"phieu xuat", "PHK_NHAP_XUAT", "PHK_NHAP_XUAT_CHI_TIET", "PHIEUNXID",
         [](const QString &id) { return new DV_PhieuXuat(id); },
         [](QDialog *w, int lan) { static_cast<DV_PhieuXuat *>(w)->nhanDuMaVTPTID(QLatin1String(VTPT_LUU[lan])); },
         [](QDialog *w) { return static_cast<DV_PhieuXuat *>(w)->phieu()->PHIEUNXID.get().toString(); },
         [](QDialog *w) -> QSqlTableModel * { return static_cast<DV_PhieuXuat *>(w)->phieu()->modelChiTiet(); },
         [](QDialog *w) { return tongTheoO(w, "doubleSpinBoxTong"); }},
        {"hoa don", "HOA_DON_XUAT", "HOA_DON_XUAT_CHI_TIET", "HOADONXUATID",
         [](const QString &id) {
             static int so = 0;
             auto *d = new DV_XuatHoaDonChoPhieu(id, nullptr);
             if (id.isEmpty())
                 datText(d, QStringLiteral("lineEditSoHd"), QStringLiteral("LL%1").arg(++so, 5, 10, QLatin1Char('0')));
             return d;
         },
         [](QDialog *w, int) { static_cast<DV_XuatHoaDonChoPhieu *>(w)->nhanMaXuatHoaDon(phieuChoHoaDon(), 1000000); },
         [](QDialog *w) { return static_cast<DV_XuatHoaDonChoPhieu *>(w)->idHoaDon(); },
         [](QDialog *w) -> QSqlTableModel * { return static_cast<DV_XuatHoaDonChoPhieu *>(w)->modelChiTiet(); },
         [](QDialog *w) { return tongTheoO(w, "doubleSpinBoxTongTien"); }, true, "PHIEUSUACHUAID"},
    };
    return ds;
}

qlonglong demDong(const LoaiPhieu &l, const QString &id = QString())
{
    if (id.isNull())
        return giaTri(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(l.bangDong))).toLongLong();
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(l.bangDong), QLatin1String(l.khoa)),
                  {id})
        .toLongLong();
}

QVariant dau(const LoaiPhieu &l, const QString &cot, const QString &id)
{
    return giaTri(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(cot, QLatin1String(l.bangDau), QLatin1String(l.khoa)),
                  {id});
}

// The codes of the stored lines, and of the form's lines, sorted.
QStringList maDongDaLuu(const LoaiPhieu &l, const QString &id)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY 1")
                  .arg(QLatin1String(l.cotMa), QLatin1String(l.bangDong), QLatin1String(l.khoa)));
    q.addBindValue(id);
    QStringList ds;
    if (q.exec())
        while (q.next())
            ds << q.value(0).toString();
    return ds;
}

QStringList maDongTrenForm(const LoaiPhieu &l, QSqlTableModel *m)
{
    const int c = m->record().indexOf(QLatin1String(l.cotMa));
    QStringList ds;
    for (int r = 0; r < m->rowCount(); ++r)
        ds << m->index(r, c).data(Qt::EditRole).toString();
    ds.sort();
    return ds;
}

// Clicks the save and returns the boxes it showed; hopDau answers the first.
QList<DialogResponder::Seen> bamLuu(QDialog *d, const DialogResponder::Handler &hopDau = {})
{
    return bamVaDoi(d, QStringLiteral("pushButtonUpdate"), hopDau);
}

QString noiDung(const QList<DialogResponder::Seen> &seen) { return noiDungHop(seen); }

// A server-side refusal of one statement kind, for the life of the object.
class LoiMayChu
{
public:
    LoiMayChu(const char *bang, const char *lenh)
    {
        chay(QStringLiteral("DROP TRIGGER IF EXISTS TR_LUU_LOI"));
        m_ok = chay(QStringLiteral("CREATE TRIGGER TR_LUU_LOI BEFORE %1 ON %2 FOR EACH ROW "
                                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'may chu tu choi'")
                        .arg(QLatin1String(lenh), QLatin1String(bang)));
    }
    ~LoiMayChu() { chay(QStringLiteral("DROP TRIGGER IF EXISTS TR_LUU_LOI")); }
    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
};

// Every row of the form's grid is a line of this document.
bool chiDongCuaPhieu(QSqlTableModel *m, const LoaiPhieu &l, const QString &id, QString *sai)
{
    const int c = m->record().indexOf(QLatin1String(l.khoa));
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString k = m->index(r, c).data(Qt::EditRole).toString();
        if (k != id) {
            *sai = QStringLiteral("dòng %1 của phiếu %2").arg(r).arg(k);
            return false;
        }
    }
    return true;
}

// One save refused by the server: it says so with the server's reason, nothing of the
// document's is stored beyond tatCa lines in all, and the form keeps its two lines and total.
void luuBiTuChoi(const LoaiPhieu &l, QDialog *d, bool loiDong, const char *lenhDau, qlonglong tatCa, qlonglong tong)
{
    {
        LoiMayChu loi(loiDong ? l.bangDong : l.bangDau, loiDong ? "INSERT" : lenhDau);
        QVERIFY(loi.ok());
        const QList<DialogResponder::Seen> seen = bamLuu(d);
        QVERIFY2(noiDung(seen).contains(QLatin1String("may chu tu choi")), qPrintable(noiDung(seen)));
    }
    QCOMPARE(demDong(l), tatCa);
    QSqlTableModel *m = l.luoi(d);
    QCOMPARE(m->rowCount(), 2);
    QVERIFY(m->columnCount() > 0);
    QString sai;
    QVERIFY2(chiDongCuaPhieu(m, l, l.id(d), &sai), qPrintable(sai));
    if (l.tong)
        QCOMPARE(l.tong(d), tong);
}

// The next save stores every line of the form once, tatCa lines in all, and the form's total.
void luuDuoc(const LoaiPhieu &l, QDialog *d, qlonglong tatCa, qlonglong tong)
{
    const QList<DialogResponder::Seen> seen = bamLuu(d);
    QVERIFY2(!noiDung(seen).contains(QStringLiteral("Lỗi")), qPrintable(noiDung(seen)));
    const QString id = l.id(d);
    QSqlTableModel *m = l.luoi(d);
    QCOMPARE(dau(l, QStringLiteral("COUNT(*)"), id).toInt(), 1);
    QCOMPARE(demDong(l, id), 2LL);
    QCOMPARE(demDong(l), tatCa);
    QCOMPARE(maDongDaLuu(l, id), maDongTrenForm(l, m));
    if (l.tong) {
        QCOMPARE(dau(l, QStringLiteral("TONG_TIEN"), id).toLongLong(), l.tong(d));
        QCOMPARE(l.tong(d), tong);
    }
    QString sai;
    QVERIFY2(chiDongCuaPhieu(m, l, id, &sai), qPrintable(sai));
}

// A new document of that kind saved with two lines, then in *d open for edits (opened again
// where a stored one opens); its key.
QString haiDongDaLuu(const LoaiPhieu &l, std::unique_ptr<QDialog> *d)
{
    d->reset(l.mo(QString()));
    l.themDong(d->get(), 0);
    l.themDong(d->get(), 1);
    bamLuu(d->get());
    const QString id = l.id(d->get());
    if (l.moLai)
        d->reset(l.mo(id));
    return id;
}

} // namespace

class tst_luuloi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void luuLai_data();
    void luuLai();
    void capNhatLai_data();
    void capNhatLai();
    void danhDauNguon_data();
    void danhDauNguon();
    void matKetNoi();
    void dongDaLuuMatMayChu_data();
    void dongDaLuuMatMayChu();
    void xungDotKhoa_data();
    void xungDotKhoa();
    void baoGiaBan_data();
    void baoGiaBan();
    void baoGiaBanXungDotKhoa();
    void deNghiGiaBan_data();
    void deNghiGiaBan();
    void deNghiGiaBanXungDotKhoa();
    void xoaDongLuuLai_data();
    void xoaDongLuuLai();
    void soPhieuKhongLay_data();
    void soPhieuKhongLay();
    void phieuDaXoa_data();
    void phieuDaXoa();
    void dongKhongVtpt_data();
    void dongKhongVtpt();
    void soLuongAm_data();
    void soLuongAm();
    void soLuongGo_data();
    void soLuongGo();
    void congAm_data();
    void congAm();
    void giamGo_data();
    void giamGo();
    void donGiaAm_data();
    void donGiaAm();
    void dsLuu();
    void xacNhanMatKetNoi_data();
    void xacNhanMatKetNoi();
    void nhanMoiLanBam();
    void danhMucChuaRo();
    void giaHeSo_data();
    void giaHeSo();
    void tongQuaLon_data();
    void tongQuaLon();
    void tongBaDongLon();
    void floatConLai();
};

void tst_luuloi::initTestCase()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("cvdv.ll"), {QUYEN_001, QUYEN_003, QUYEN_ADKT}, QStringLiteral("Lê Cố Vấn")));
    QVERIFY(Common::napThamSo());
    Common::thamSo.vat.set(10.0);
    QVERIFY(chay(QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES ('KLL', 'Kho chính')")));
    Common::thamSo.khoHienTai.set(QStringLiteral("KLL"));
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, DIA_CHI, USERNAME) VALUES ('KH-LL', "
                                "'Công ty Vận tải Hòa Bình', '12 Giải Phóng', 'cvdv.ll')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN_TIEP_XUC (KHID, USERNAME) VALUES ('KH-LL', 'cvdv.ll')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_KH) VALUES ('NCC-LL', 'Công ty Phụ tùng Đông Á')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_CONG_VIEC (LOAICONGVIECID, TEN_LOAI, TEN_DVT) VALUES "
                                "('SCTT', 'Sửa chữa thông thường', 'Lần')")));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_BAN, DON_GIA_DL) "
                                    "VALUES (?, 'Lọc dầu động cơ', 'Cái', ?, ?)"),
                     {QLatin1String(VTPT_LUU[i]), 100000 * (i + 1), 80000 * (i + 1)}));
        QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, 'KLL', 9)"),
                     {QLatin1String(VTPT_LUU[i])}));
    }
}

void tst_luuloi::luuLai_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<bool>("loiDong");
    for (int i = 0; i < dsLoai().size(); ++i) {
        QTest::newRow(qPrintable(QStringLiteral("%1, dong").arg(QLatin1String(dsLoai().at(i).ten)))) << i << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, dau").arg(QLatin1String(dsLoai().at(i).ten)))) << i << false;
    }
}

// A new document: a refused save stores nothing and keeps the form's own lines; the next
// save stores the header and each line once.
void tst_luuloi::luuLai()
{
    QFETCH(int, loai);
    QFETCH(bool, loiDong);
    const LoaiPhieu &l = dsLoai().at(loai);
    // Another document of the kind is stored first.
    {
        std::unique_ptr<QDialog> khac(l.mo(QString()));
        l.themDong(khac.get(), 2);
        bamLuu(khac.get());
        QCOMPARE(demDong(l, l.id(khac.get())), 1LL);
    }
    const qlonglong tatCa = demDong(l);
    std::unique_ptr<QDialog> d(l.mo(QString()));
    const QString id = l.id(d.get());
    l.themDong(d.get(), 0);
    l.themDong(d.get(), 1);
    QSqlTableModel *m = l.luoi(d.get());
    QCOMPARE(m->rowCount(), 2);
    const qlonglong tong = l.tong ? l.tong(d.get()) : 0;
    luuBiTuChoi(l, d.get(), loiDong, "INSERT", tatCa, tong);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(dau(l, QStringLiteral("COUNT(*)"), id).toInt(), 0);
    luuDuoc(l, d.get(), tatCa + 2, tong);
}

void tst_luuloi::capNhatLai_data() { luuLai_data(); }

// A stored document given one more line: a refused save changes nothing stored; the next
// save adds the line once and stores the total of the form's lines.
void tst_luuloi::capNhatLai()
{
    QFETCH(int, loai);
    QFETCH(bool, loiDong);
    const LoaiPhieu &l = dsLoai().at(loai);
    std::unique_ptr<QDialog> d(l.mo(QString()));
    l.themDong(d.get(), 0);
    bamLuu(d.get());
    const QString id = l.id(d.get());
    QCOMPARE(demDong(l, id), 1LL);
    {
        // One more document, so that a re-read of the whole table would show.
        std::unique_ptr<QDialog> khac(l.mo(QString()));
        l.themDong(khac.get(), 3);
        bamLuu(khac.get());
    }
    const qlonglong tatCa = demDong(l);
    const qlonglong tongCu = l.tong ? dau(l, QStringLiteral("TONG_TIEN"), id).toLongLong() : 0;
    if (l.moLai)
        d.reset(l.mo(id));
    QSqlTableModel *m = l.luoi(d.get());
    QCOMPARE(m->rowCount(), 1);
    l.themDong(d.get(), 1);
    QCOMPARE(m->rowCount(), 2);
    const qlonglong tong = l.tong ? l.tong(d.get()) : 0;
    luuBiTuChoi(l, d.get(), loiDong, "UPDATE", tatCa, tong);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(demDong(l, id), 1LL);
    if (l.tong)
        QCOMPARE(dau(l, QStringLiteral("TONG_TIEN"), id).toLongLong(), tongCu);
    luuDuoc(l, d.get(), tatCa + 1, tong);
}

void tst_luuloi::danhDauNguon_data()
{
    QTest::addColumn<bool>("nhap");
    QTest::newRow("phieu nhap dong de nghi") << true;
    QTest::newRow("phieu xuat danh dau phieu sua chua") << false;
}

// The refused update of the source's mark is reported with the server's reason; nothing is
// stored, and the next save stores the slip and marks the source.
void tst_luuloi::danhDauNguon()
{
    QFETCH(bool, nhap);
    const QString nguon = maMoiLuu();
    const QString so = nhap ? QStringLiteral("MDT.009901") : QStringLiteral("SC.009901");
    std::unique_ptr<QDialog> d;
    PHKNhapXuat *p = nullptr;
    if (nhap) {
        QVERIFY(chay(QStringLiteral("INSERT INTO PHK_DN_DU_TRU (PHKDNDUTRUID, SOPHIEUID, NCCID, IS_HOAN_TAT) "
                                    "VALUES (?, ?, 'NCC-LL', false)"),
                     {nguon, so}));
        QVERIFY(chay(QStringLiteral("INSERT INTO PHK_DN_DU_TRU_CHI_TIET (PHKDNDUTRUID, VTPTID, SO_LUONG, VAT, DON_GIA) "
                                    "VALUES (?, ?, 2, 10, 1000)"),
                     {nguon, QLatin1String(VTPT_LUU[0])}));
        auto *n = new DV_PhieuNhap(QString());
        d.reset(n);
        n->nhanPhieuDN(nguon);
        p = n->phieu();
    } else {
        QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, KHID, HOAN_TAT, DA_XUAT_KHO) "
                                    "VALUES (?, ?, 'KH-LL', false, false)"),
                     {nguon, so}));
        QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, TEN_VTPT, SL_YEU_CAU, "
                                    "IS_TAM_XUAT, IS_NO_KHACH) VALUES (?, ?, 'Lọc dầu động cơ', 1, true, false)"),
                     {nguon, QLatin1String(VTPT_LUU[0])}));
        auto *x = new DV_PhieuXuat(QString());
        d.reset(x);
        tim<QLineEdit>(x, QStringLiteral("lineEditSoPhieuDN"))->setText(so);
        x->on_lineEditSoPhieuDN_returnPressed();
        p = x->phieu();
    }
    QCOMPARE(p->modelChiTiet()->rowCount(), 1);
    const QString id = p->PHIEUNXID.get().toString();
    const QString dauNguon = nhap ? QStringLiteral("SELECT IS_HOAN_TAT FROM PHK_DN_DU_TRU WHERE PHKDNDUTRUID = ?")
                                  : QStringLiteral("SELECT DA_XUAT_KHO FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?");
    {
        LoiMayChu loi(nhap ? "PHK_DN_DU_TRU" : "PHIEU_SUA_CHUA", "UPDATE");
        QVERIFY(loi.ok());
        const QList<DialogResponder::Seen> seen = bamLuu(d.get());
        QCOMPARE(seen.size(), 1);
        // The form's text, why, and the server's text.
        QVERIFY2(seen.first().text.startsWith(QStringLiteral("Xảy ra lỗi trong quá trình thêm mới \n"
                                                             "Máy chủ cơ sở dữ liệu từ chối thao tác.\n"))
                     && seen.first().text.contains(QStringLiteral("may chu tu choi")),
                 qPrintable(seen.first().text));
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT WHERE PHIEUNXID = ?"), {id}).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHIEUNXID = ?"), {id}).toInt(), 0);
    QVERIFY(!giaTri(dauNguon, {nguon}).toBool());
    QCOMPARE(p->modelChiTiet()->rowCount(), 1);

    const QList<DialogResponder::Seen> seen = bamLuu(d.get());
    QVERIFY2(seen.size() == 1 && seen.first().text.startsWith(QStringLiteral("Đã thêm phiếu ")), qPrintable(noiDung(seen)));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHIEUNXID = ?"), {id}).toInt(), 1);
    QVERIFY(giaTri(dauNguon, {nguon}).toBool());
}

// A save while the server cannot be reached fails and leaves the repair order's grids as they
// were, columns included; with the server back the same lines are stored.
void tst_luuloi::matKetNoi()
{
    const LoaiPhieu &l = dsLoai().at(3);
    QCOMPARE(QLatin1String(l.ten), QLatin1String("phieu sua chua"));
    std::unique_ptr<QDialog> d(l.mo(QString()));
    l.themDong(d.get(), 0);
    l.themDong(d.get(), 1);
    QSqlTableModel *m = l.luoi(d.get());
    const int cot = m->columnCount();
    // A closed connection is opened again before the save: pointing it at a port where no
    // server listens makes that reopen fail, as with the server down.
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    const int cong = config_sqlconnect::thamSo(db).port;
    db.close();
    config_sqlconnect::datCong(db, 1);
    {
        DialogResponder r;
        bam(d.get(), QStringLiteral("pushButtonUpdate"));
        QVERIFY(r.waitFor(1));
    }
    config_sqlconnect::datCong(db, cong);
    QCOMPARE(m->columnCount(), cot);
    QCOMPARE(moHinhCuaLuoi(d.get(), "tableViewCld")->columnCount() > 0, true);
    QCOMPARE(m->rowCount(), 2);
    QVERIFY(config_sqlconnect::moKhiCan(db));
    const QString id = l.id(d.get());
    QCOMPARE(dau(l, QStringLiteral("COUNT(*)"), id).toInt(), 0);
    luuDuoc(l, d.get(), demDong(l) + 2, l.tong(d.get()));
}

namespace {

// The view row (in the form's grid) whose line is not of that part.
int dongKhac(QWidget *d, const char *view, const LoaiPhieu &l, const QString &vtpt)
{
    QAbstractItemModel *v = tim<QTableView>(d, QLatin1String(view))->model();
    QSqlTableModel *m = l.luoi(static_cast<QDialog *>(d));
    const int c = m->record().indexOf(QLatin1String(l.cotMa));
    for (int r = 0; r < v->rowCount(); ++r)
        if (v->index(r, c).data(Qt::EditRole).toString() != vtpt)
            return r;
    return -1;
}

const char *luoiXoa(int loai) { return loai == 1 ? "tableViewDs" : "tableViewVTPTGC"; }

// A document of that kind stored with soDong lines, opened again for edits; its key in *id.
std::unique_ptr<QDialog> phieuDaLuu(const LoaiPhieu &l, int soDong, QString *id)
{
    std::unique_ptr<QDialog> d(l.mo(QString()));
    for (int i = 0; i < soDong; ++i)
        l.themDong(d.get(), i);
    bamLuu(d.get());
    *id = l.id(d.get());
    if (demDong(l, *id) != soDong)
        return nullptr;
    return std::unique_ptr<QDialog>(l.mo(*id));
}

} // namespace

void tst_luuloi::dongDaLuuMatMayChu_data()
{
    QTest::addColumn<int>("loai");
    for (int i : {0, 1, 2, 3})
        QTest::newRow(dsLoai().at(i).ten) << i;
}

// A stored document, one stored line edited and the other removed from the row menu, saved
// with the server down: the grid keeps its columns and both rows as the user left them; with
// the server started again the next save stores exactly the form's line.
void tst_luuloi::dongDaLuuMatMayChu()
{
    QFETCH(int, loai);
    const LoaiPhieu &l = dsLoai().at(loai);
    QString id;
    const std::unique_ptr<QDialog> d = phieuDaLuu(l, 2, &id);
    QVERIFY(d);
    QSqlTableModel *m = l.luoi(d.get());
    QCOMPARE(m->rowCount(), 2);
    const int cotMa = m->record().indexOf(QLatin1String(l.cotMa));
    const int cot = m->columnCount();
    const QString moi = QLatin1String(VTPT_LUU[2]);
    int sua = 0;
    while (m->index(sua, cotMa).data().toString() != QLatin1String(VTPT_LUU[0]))
        ++sua;
    QVERIFY(m->setData(m->index(sua, cotMa), moi));
    QVERIFY(bamMenuDong(d.get(), QLatin1String(luoiXoa(loai)), dongKhac(d.get(), luoiXoa(loai), l, moi)));
    QCOMPARE(m->headerData(1 - sua, Qt::Vertical).toString(), QStringLiteral("!"));

    MayChuRieng::hienTai()->giet();
    const QString thu = noiDung(bamLuu(d.get()));
    QVERIFY2(thu.contains(QStringLiteral("kết nối")), qPrintable(thu));
    QCOMPARE(m->columnCount(), cot);
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->index(sua, cotMa).data().toString(), moi);
    QCOMPARE(m->headerData(1 - sua, Qt::Vertical).toString(), QStringLiteral("!"));

    QVERIFY(MayChuRieng::hienTai()->chay());
    const QString lai = noiDung(bamLuu(d.get()));
    QVERIFY2(!lai.contains(QStringLiteral("Lỗi")), qPrintable(lai));
    QCOMPARE(maDongDaLuu(l, id), QStringList{moi});
    QCOMPARE(maDongTrenForm(l, m), QStringList{moi});
    QString sai;
    QVERIFY2(chiDongCuaPhieu(m, l, id, &sai), qPrintable(sai));
}

namespace {

const char *const DEM_BE_TAC = "SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                               "WHERE VARIABLE_NAME = 'INNODB_DEADLOCKS'";

// Another session, which does more work than a save first, so that the save is the one the
// server ends: it holds the document's rows of the table dong; with beTac it then asks for
// the header row (table dau), which the save holds while it waits for those rows; else it
// only holds them for 3 s. Returns once the hold has begun.
bool giuDongPhieu(QProcess *khac, const char *dong, const char *dau, const char *khoa, const QString &id, bool beTac)
{
    const MayChu may = CsdlThu::hienTai()->mayChu();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MYSQL_PWD"), may.pass);
    khac->setProcessEnvironment(env);
    const QString giu = beTac ? QStringLiteral("SELECT SLEEP(1.5) AS giu_dong; "
                                               "UPDATE %2 SET %3 = %3 WHERE %3 = '%1'; "
                                               "DO SLEEP(0.3); ROLLBACK;")
                                    .arg(id, QLatin1String(dau), QLatin1String(khoa))
                              : QStringLiteral("SELECT SLEEP(3) AS giu_dong; ROLLBACK;");
    khac->start(QStringLiteral("mariadb"),
                {QStringLiteral("--no-defaults"), QStringLiteral("-h"), may.host, QStringLiteral("-P"),
                 QString::number(may.port), QStringLiteral("-u"), may.user, CsdlThu::hienTai()->ten(), QStringLiteral("-e"),
                 (QStringLiteral("START TRANSACTION; UPDATE TON_KHO SET SL_TON_HT = SL_TON_HT + 1; "
                                 "UPDATE DC_DANH_MUC_VTPT SET TEN_VTPT = CONCAT(TEN_VTPT, '.'); "
                                 "UPDATE %2 SET %3 = %3 WHERE %3 = '%1'; ")
                      .arg(id, QLatin1String(dong), QLatin1String(khoa))
                  + giu)});
    if (!khac->waitForStarted())
        return false;
    QElapsedTimer t;
    t.start();
    while (giaTri(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                 "WHERE INFO LIKE 'SELECT SLEEP(%'")).toInt() != 1) {
        if (t.elapsed() > 10000)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// The session of giuDongPhieu has ended, maybe while the save's boxes were answered.
bool phienKhacXong(QProcess *khac)
{
    return khac->state() == QProcess::NotRunning || khac->waitForFinished(20000);
}

} // namespace

void tst_luuloi::xungDotKhoa_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<bool>("beTac");
    for (int i : {1, 2}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, deadlock").arg(QLatin1String(dsLoai().at(i).ten)))) << i << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, lock wait timeout").arg(QLatin1String(dsLoai().at(i).ten))))
            << i << false;
    }
}

// Another session holds the stored line of a document. When it then asks for the document's
// header, which the save holds, the server ends the save's transaction to break the deadlock:
// the save runs again by itself, without a message, and stores once. When it only holds the
// line past the lock wait, the save says at once that another user holds the goods, stores
// nothing and keeps the edit.
void tst_luuloi::xungDotKhoa()
{
    QFETCH(int, loai);
    QFETCH(bool, beTac);
    const LoaiPhieu &l = dsLoai().at(loai);
    QString id;
    const std::unique_ptr<QDialog> d = phieuDaLuu(l, 1, &id);
    QVERIFY(d);
    QSqlTableModel *m = l.luoi(d.get());
    const int cotMa = m->record().indexOf(QLatin1String(l.cotMa));
    QVERIFY(m->setData(m->index(0, cotMa), QLatin1String(VTPT_LUU[3])));
    const int tonCu = giaTri(QStringLiteral("SELECT SUM(SL_TON_HT) FROM TON_KHO")).toInt();
    const qlonglong soLanCu = giaTri(QLatin1String(DEM_BE_TAC)).toLongLong();
    const int phienBanCu = dau(l, QStringLiteral("PHIEN_BAN"), id).toInt();
    QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(beTac ? 20 : 1)));
    QProcess khac;
    QVERIFY(giuDongPhieu(&khac, l.bangDong, l.bangDau, l.khoa, id, beTac));
    QElapsedTimer t;
    t.start();
    const QList<DialogResponder::Seen> seen = bamLuu(d.get());
    const qint64 ms = t.elapsed();
    QVERIFY(phienKhacXong(&khac));
    QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT")));
    // The other session's statements all ran: the save was the one ended.
    QVERIFY2(khac.exitCode() == 0, khac.readAllStandardError().constData());
    QCOMPARE(giaTri(QStringLiteral("SELECT SUM(SL_TON_HT) FROM TON_KHO")).toInt(), tonCu);
    QCOMPARE(dau(l, QStringLiteral("COUNT(*)"), id).toInt(), 1);
    if (beTac) {
        QVERIFY(giaTri(QLatin1String(DEM_BE_TAC)).toLongLong() > soLanCu);
        QVERIFY2(!noiDung(seen).contains(QStringLiteral("Lỗi")), qPrintable(noiDung(seen)));
        QCOMPARE(maDongDaLuu(l, id), QStringList{QLatin1String(VTPT_LUU[3])});
        // One save stored: the version went up once.
        QCOMPARE(dau(l, QStringLiteral("PHIEN_BAN"), id).toInt(), phienBanCu + 1);
    } else {
        // One wait, not one per attempt.
        QVERIFY2(ms < 2800, qPrintable(QString::number(ms)));
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().text.contains(QStringLiteral("Một người dùng khác đang giữ cùng hàng hóa này")),
                 qPrintable(seen.first().text));
        QCOMPARE(maDongDaLuu(l, id), QStringList{QLatin1String(VTPT_LUU[0])});
        QCOMPARE(m->index(0, cotMa).data().toString(), QLatin1String(VTPT_LUU[3]));
        QCOMPARE(dau(l, QStringLiteral("PHIEN_BAN"), id).toInt(), phienBanCu);
        // The form is as before the save: the next one stores the edit.
        const QList<DialogResponder::Seen> sau = bamLuu(d.get());
        QVERIFY2(!noiDung(sau).contains(QStringLiteral("Lỗi")), qPrintable(noiDung(sau)));
        QCOMPARE(maDongDaLuu(l, id), QStringList{QLatin1String(VTPT_LUU[3])});
        QCOMPARE(dau(l, QStringLiteral("PHIEN_BAN"), id).toInt(), phienBanCu + 1);
    }
}

namespace {

// A new vehicle line of the model, as the configurator leaves it.
void themDongBaoGia(BangBaoGia *bg, const QString &model)
{
    auto dong = std::make_shared<BangBaoGiaChiTiet>();
    dong->setBaoGiaId(bg->BAOGIAID.get().toString());
    dong->setModelXeId(model);
    dong->DONGTHUNGID.set(QStringLiteral("TK-01"));
    dong->SO_LUONG.set(1);
    dong->DON_GIA.set(110000000);
    dong->THANH_TIEN.set(110000000LL);
    dong->setTrangThai(2);
    bg->listBangBaoGiaChiTiet.append(dong);
    bg->modelHienThi->appendRow(bg->taoDongHienThi({}, model, {}, {}, {}, dong->dongThungId(), {}, {}, QStringLiteral("1"),
                                                   {}, {}, {}, {}, {}));
}

// A sales quotation opened from a new contact of KH-LL, with a vehicle line per model and
// one accessory, as the configurator and the picker leave them.
std::unique_ptr<kd_FormBaogia> baoGiaMoi(KhachHang *kh, const QStringList &modelXe)
{
    static int so = 0;
    const QString tiepXuc = QStringLiteral("TXLL%1").arg(++so);
    chay(QStringLiteral("INSERT INTO NOI_DUNG_TIEP_XUC (TIEPXUCID, KHID, NOI_DUNG, NGAY_TIEP_XUC) VALUES "
                        "(?, 'KH-LL', 'Báo giá', CURDATE())"),
         {tiepXuc});
    auto d = std::make_unique<kd_FormBaogia>(tiepXuc, kh);
    BangBaoGia *bg = d->baoGia();
    for (const QString &model : modelXe)
        themDongBaoGia(bg, model);
    SqlRelationalTableModel *pk = bg->modelPhuKien;
    const int r = pk->rowCount();
    pk->insertRow(r);
    const QList<QPair<const char *, QVariant>> o = {{"BAOGIAID", bg->BAOGIAID.get()}, {"MODELXEID", modelXe.first()},
                                                   {"DIEN_GIAI", QStringLiteral("Camera lùi")}, {"SO_LUONG", 1},
                                                   {"GIA_BAN", 2800000}, {"THANH_TIEN", 2800000}};
    for (const auto &c : o)
        pk->setData(pk->index(r, pk->fieldIndex(QLatin1String(c.first))), c.second);
    return d;
}

int demBaoGia(const char *bang, const QString &ma)
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BAOGIAID = ?").arg(QLatin1String(bang)), {ma}).toInt();
}

} // namespace

void tst_luuloi::baoGiaBan_data()
{
    QTest::addColumn<QString>("bang");
    QTest::newRow("dong xe") << QStringLiteral("BANG_BAO_GIA_CHI_TIET");
    QTest::newRow("phu kien") << QStringLiteral("BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM");
    QTest::newRow("dau") << QStringLiteral("BANG_BAO_GIA");
}

// The sales quotation: a refused save stores nothing and keeps its own lines and accessory;
// the next save stores each once.
void tst_luuloi::baoGiaBan()
{
    QFETCH(QString, bang);
    KhachHang kh;
    QVERIFY(kh.loadByKhid(QStringLiteral("KH-LL")));
    QString khac;
    {
        auto d = baoGiaMoi(&kh, {QStringLiteral("QL100")});
        khac = d->baoGia()->BAOGIAID.get().toString();
        DialogResponder r;
        bam(d.get(), QStringLiteral("pushButton_capNhat"));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Đã lưu"));
    }
    auto d = baoGiaMoi(&kh, {QStringLiteral("QL350"), QStringLiteral("QL500")});
    const QString ma = d->baoGia()->BAOGIAID.get().toString();
    {
        LoiMayChu loi(qPrintable(bang), "INSERT");
        QVERIFY(loi.ok());
        DialogResponder r;
        bam(d.get(), QStringLiteral("pushButton_capNhat"));
        QVERIFY(r.waitFor(1));
        QVERIFY2(r.last().text.contains(QLatin1String("may chu tu choi")), qPrintable(r.last().text));
    }
    for (const char *b : {"BANG_BAO_GIA", "BANG_BAO_GIA_CHI_TIET", "BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM"})
        QVERIFY2(demBaoGia(b, ma) == 0, b);
    QCOMPARE(demBaoGia("BANG_BAO_GIA_CHI_TIET", khac), 1);
    QCOMPARE(demBaoGia("BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM", khac), 1);
    SqlRelationalTableModel *pk = d->baoGia()->modelPhuKien;
    QCOMPARE(pk->rowCount(), 1);
    QCOMPARE(pk->index(0, pk->fieldIndex(QStringLiteral("BAOGIAID"))).data().toString(), ma);
    QCOMPARE(d->baoGia()->listBangBaoGiaChiTiet.size(), 2);

    DialogResponder r;
    bam(d.get(), QStringLiteral("pushButton_capNhat"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Đã lưu"));
    QCOMPARE(demBaoGia("BANG_BAO_GIA", ma), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(MODELXEID ORDER BY MODELXEID) FROM BANG_BAO_GIA_CHI_TIET "
                                   "WHERE BAOGIAID = ?"), {ma}).toString(),
             QStringLiteral("QL350,QL500"));
    QCOMPARE(demBaoGia("BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM", ma), 1);
}

// A stored sales quotation whose accessory row another session holds while it asks for the
// header the save holds: the server ends the save, which runs again by itself and stores once.
void tst_luuloi::baoGiaBanXungDotKhoa()
{
    KhachHang kh;
    QVERIFY(kh.loadByKhid(QStringLiteral("KH-LL")));
    auto d = baoGiaMoi(&kh, {QStringLiteral("QL700")});
    const QString ma = d->baoGia()->BAOGIAID.get().toString();
    {
        DialogResponder r;
        bam(d.get(), QStringLiteral("pushButton_capNhat"));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Đã lưu"));
    }
    SqlRelationalTableModel *pk = d->baoGia()->modelPhuKien;
    QCOMPARE(pk->rowCount(), 1);
    QVERIFY(pk->setData(pk->index(0, pk->fieldIndex(QStringLiteral("SO_LUONG"))), 3));
    const QString bangPk = QStringLiteral("BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM");
    const int phienBanCu = giaTri(QStringLiteral("SELECT PHIEN_BAN FROM BANG_BAO_GIA WHERE BAOGIAID = ?"), {ma}).toInt();
    const qlonglong soLanCu = giaTri(QLatin1String(DEM_BE_TAC)).toLongLong();
    QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 20")));
    QProcess khac;
    QVERIFY(giuDongPhieu(&khac, "BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM", "BANG_BAO_GIA", "BAOGIAID", ma, true));
    DialogResponder r;
    bam(d.get(), QStringLiteral("pushButton_capNhat"));
    r.waitFor(1);
    QVERIFY(phienKhacXong(&khac));
    QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT")));
    QVERIFY2(khac.exitCode() == 0, khac.readAllStandardError().constData());
    QVERIFY(giaTri(QLatin1String(DEM_BE_TAC)).toLongLong() > soLanCu);
    QCOMPARE(r.seen.size(), 1);
    QVERIFY2(r.last().title == QStringLiteral("Đã lưu"), qPrintable(noiDung(r.seen)));
    QCOMPARE(giaTri(QStringLiteral("SELECT PHIEN_BAN FROM BANG_BAO_GIA WHERE BAOGIAID = ?"), {ma}).toInt(), phienBanCu + 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(SO_LUONG) FROM %1 WHERE BAOGIAID = ?").arg(bangPk), {ma}).toString(),
             QStringLiteral("3"));
    QCOMPARE(demBaoGia("BANG_BAO_GIA_CHI_TIET", ma), 1);
}

namespace {

// A new vehicle line of the model with soThung body rows, as the configurator leaves it.
void themDongDeNghi(HDDNGB *dn, const QString &model, int soThung)
{
    const QString ma = dn->DENGHIGIABANID.get().toString();
    auto dong = std::make_shared<HDDNGBChiTiet>();
    const QString id = ma + QLatin1Char('-') + model;
    dong->IDCHITIETXE.set(id);
    dong->setDeNghiGiaBanId(ma);
    dong->setModelXeId(model);
    dong->DONGTHUNGID.set(QStringLiteral("T1"));
    dong->SO_LUONG.set(1);
    dong->DON_GIA.set(qlonglong(600000000));
    dong->THANH_TIEN.set(qlonglong(600000000));
    auto *m = dong->modelChiTietDongThung;
    m->setFilter(QStringLiteral("IDCHITIETXE = '%1'").arg(id));
    for (int i = 0; i < soThung; ++i) {
        const int r = m->rowCount();
        m->insertRows(r, 1);
        m->setData(m->index(r, 0), QStringLiteral("T1"));
        m->setData(m->index(r, 1), QStringLiteral("CT%1").arg(i + 1));
        m->setData(m->index(r, 2), id);
        m->setData(m->index(r, 4), QStringLiteral("Chi tiết %1").arg(i + 1));
    }
    dong->setTrangThai(2);
    dn->listHDDNGBChiTiet.append(dong);
    dn->modelHienThi->appendRow(dn->taoDongHienThi({}, model, {}, {}, {}, QStringLiteral("T1"), {}, {}, QStringLiteral("1"),
                                                   {}, {}, {}, {}, {}));
}

// A price proposal for KH-LL with one vehicle line of two body rows and one accessory.
std::unique_ptr<KD_HDDNGB> deNghiMoi(const QString &model)
{
    auto d = std::make_unique<KD_HDDNGB>(QStringLiteral("KH-LL"), nullptr, nullptr);
    HDDNGB *dn = d->deNghi();
    const QString ma = dn->DENGHIGIABANID.get().toString();
    themDongDeNghi(dn, model, 2);
    QSqlRelationalTableModel *pk = dn->modelPhuKien;
    const int r = pk->rowCount();
    pk->insertRow(r);
    const QList<QPair<const char *, QVariant>> o = {{"DENGHIGIABANID", ma}, {"MODELXEID", model},
                                                   {"DIEN_GIAI", QStringLiteral("Bọc ghế da")}, {"SO_LUONG", 1},
                                                   {"THANH_TIEN", 12000000}, {"IS_TINH_TIEN", true}};
    for (const auto &c : o)
        pk->setData(pk->index(r, pk->fieldIndex(QLatin1String(c.first))), c.second);
    return d;
}

int demDeNghi(const char *bang, const QString &ma)
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DENGHIGIABANID = ?").arg(QLatin1String(bang)), {ma})
        .toInt();
}

QString bamLuuDeNghi(QDialog *d)
{
    DialogResponder r;
    // The success box closes by itself; any other is answered.
    r.then([](QWidget *w) {
        if (w->windowTitle() != QStringLiteral("Hoàn thành tiến trình"))
            if (auto *h = qobject_cast<QDialog *>(w))
                h->reject();
    });
    bam(d, QStringLiteral("pushButton_capNhat"));
    choXuLyXongHoacHong(&r);
    return noiDung(r.seen);
}

} // namespace

void tst_luuloi::deNghiGiaBan_data()
{
    QTest::addColumn<QString>("bang");
    QTest::newRow("dong xe") << QStringLiteral("HD_DNGB_CHI_TIET");
    QTest::newRow("phu kien") << QStringLiteral("HD_DNGB_CHI_TIET_DINH_KEM");
    QTest::newRow("dau") << QStringLiteral("HD_DNGB");
}

// The price proposal: a refused save stores nothing and keeps its own line, body rows and
// accessory; the next save stores each once.
void tst_luuloi::deNghiGiaBan()
{
    QFETCH(QString, bang);
    QString khac;
    {
        auto d = deNghiMoi(QStringLiteral("QX100"));
        khac = d->deNghi()->DENGHIGIABANID.get().toString();
        const QString s = bamLuuDeNghi(d.get());
        QVERIFY2(s.contains(QStringLiteral("Đã lưu thông tin thành công")), qPrintable(s));
    }
    auto d = deNghiMoi(QStringLiteral("QX900"));
    HDDNGB *dn = d->deNghi();
    const QString ma = dn->DENGHIGIABANID.get().toString();
    {
        LoiMayChu loi(qPrintable(bang), "INSERT");
        QVERIFY(loi.ok());
        const QString s = bamLuuDeNghi(d.get());
        QVERIFY2(s.contains(QLatin1String("may chu tu choi")), qPrintable(s));
    }
    for (const char *b : {"HD_DNGB", "HD_DNGB_CHI_TIET", "HD_DNGB_CHI_TIET_DINH_KEM"})
        QVERIFY2(demDeNghi(b, ma) == 0, b);
    QCOMPARE(demDeNghi("HD_DNGB_CHI_TIET", khac), 1);
    QCOMPARE(demDeNghi("HD_DNGB_CHI_TIET_DINH_KEM", khac), 1);
    QCOMPARE(dn->modelPhuKien->rowCount(), 1);
    QCOMPARE(dn->modelPhuKien->index(0, dn->modelPhuKien->fieldIndex(QStringLiteral("DENGHIGIABANID"))).data().toString(), ma);
    QCOMPARE(dn->listHDDNGBChiTiet.size(), 1);
    QCOMPARE(dn->listHDDNGBChiTiet.first()->modelChiTietDongThung->rowCount(), 2);

    const QString s = bamLuuDeNghi(d.get());
    QVERIFY2(s.contains(QStringLiteral("Đã lưu thông tin thành công")), qPrintable(s));
    QCOMPARE(demDeNghi("HD_DNGB", ma), 1);
    QCOMPARE(demDeNghi("HD_DNGB_CHI_TIET", ma), 1);
    QCOMPARE(demDeNghi("HD_DNGB_CHI_TIET_DINH_KEM", ma), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HD_DNGB_CHI_TIET_DONG_THUNG WHERE IDCHITIETXE = ?"),
                    {ma + QStringLiteral("-QX900")}).toInt(),
             2);
}

// The same for a stored price proposal: the save ended by the server runs again by itself.
void tst_luuloi::deNghiGiaBanXungDotKhoa()
{
    auto d = deNghiMoi(QStringLiteral("QX700"));
    const QString ma = d->deNghi()->DENGHIGIABANID.get().toString();
    QString s = bamLuuDeNghi(d.get());
    QVERIFY2(s.contains(QStringLiteral("Đã lưu thông tin thành công")), qPrintable(s));
    QSqlRelationalTableModel *pk = d->deNghi()->modelPhuKien;
    QCOMPARE(pk->rowCount(), 1);
    QVERIFY(pk->setData(pk->index(0, pk->fieldIndex(QStringLiteral("SO_LUONG"))), 3));
    const QString phienBan = QStringLiteral("SELECT PHIEN_BAN FROM HD_DNGB WHERE DENGHIGIABANID = ?");
    const int phienBanCu = giaTri(phienBan, {ma}).toInt();
    const qlonglong soLanCu = giaTri(QLatin1String(DEM_BE_TAC)).toLongLong();
    QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 20")));
    QProcess khac;
    QVERIFY(giuDongPhieu(&khac, "HD_DNGB_CHI_TIET_DINH_KEM", "HD_DNGB", "DENGHIGIABANID", ma, true));
    s = bamLuuDeNghi(d.get());
    QVERIFY(phienKhacXong(&khac));
    QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT")));
    QVERIFY2(khac.exitCode() == 0, khac.readAllStandardError().constData());
    QVERIFY(giaTri(QLatin1String(DEM_BE_TAC)).toLongLong() > soLanCu);
    QVERIFY2(s.contains(QStringLiteral("Đã lưu thông tin thành công")) && !s.contains(QStringLiteral("Lỗi")), qPrintable(s));
    // The header is written twice by one save (its fields, then its total).
    QVERIFY(giaTri(phienBan, {ma}).toInt() > phienBanCu);
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(SO_LUONG) FROM HD_DNGB_CHI_TIET_DINH_KEM WHERE DENGHIGIABANID = ?"),
                    {ma}).toString(),
             QStringLiteral("3"));
    QCOMPARE(demDeNghi("HD_DNGB_CHI_TIET", ma), 1);
}

void tst_luuloi::xoaDongLuuLai_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<bool>("tuChoi");   // the first save is refused
    for (const char *ten : {"phieu nhap", "phieu nhap thong thuong", "hoa don"})
        for (int i = 0; i < dsLoai().size(); ++i)
            if (qstrcmp(dsLoai().at(i).ten, ten) == 0)
                for (const bool tuChoi : {false, true})
                    QTest::newRow(qPrintable(QLatin1String(ten) + (tuChoi ? QLatin1String(" tu choi") : QString())))
                        << i << tuChoi;
}

// A stored document with one line removed through the row menu: its total box counts the
// live rows before the save, after a refused save and after the save that stores it.
void tst_luuloi::xoaDongLuuLai()
{
    QFETCH(int, loai);
    QFETCH(bool, tuChoi);
    const LoaiPhieu &l = dsLoai().at(loai);
    const bool hoaDon = qstrcmp(l.bangDau, "HOA_DON_XUAT") == 0;
    std::unique_ptr<QDialog> d;
    const QString id = haiDongDaLuu(l, &d);
    QCOMPARE(demDong(l, id), 2LL);
    QSqlTableModel *m = l.luoi(d.get());
    QCOMPARE(m->rowCount(), 2);
    // The form's live rows, VAT added on an invoice.
    const auto tongSong = [&] {
        const int c = m->record().indexOf(QStringLiteral("THANH_TIEN"));
        qlonglong t = 0;
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->headerData(r, Qt::Vertical).toString() != QLatin1String("!"))
                t += qRound64(m->index(r, c).data(Qt::EditRole).toDouble());
        return hoaDon ? HoaDonXuat::tinhTien(t, 10).tongTien : t;
    };
    const qlonglong haiDong = tongSong();
    QVERIFY(bamMenuDong(d.get(), QStringLiteral("tableView"), 0));
    const qlonglong motDong = tongSong();
    QVERIFY(motDong > 0 && motDong < haiDong);
    QCOMPARE(l.tong(d.get()), motDong);
    if (tuChoi) {
        {
            LoiMayChu loi(l.bangDong, "DELETE");
            QVERIFY(loi.ok());
            const QList<DialogResponder::Seen> seen = bamLuu(d.get());
            QVERIFY2(noiDung(seen).contains(QLatin1String("may chu tu choi")), qPrintable(noiDung(seen)));
        }
        QCOMPARE(demDong(l, id), 2LL);
        QCOMPARE(tongSong(), motDong);
        QCOMPARE(l.tong(d.get()), motDong);
    }
    const QList<DialogResponder::Seen> seen = bamLuu(d.get());
    QVERIFY2(!noiDung(seen).contains(QStringLiteral("Lỗi")), qPrintable(noiDung(seen)));
    QCOMPARE(demDong(l, id), 1LL);
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(l.tong(d.get()), motDong);
    QCOMPARE(dau(l, QStringLiteral("TONG_TIEN"), id).toLongLong(), motDong);
    const qlonglong dongLuu = giaTri(QStringLiteral("SELECT SUM(THANH_TIEN) FROM %1 WHERE %2 = ?")
                                         .arg(QLatin1String(l.bangDong), QLatin1String(l.khoa)),
                                     {id})
                                  .toLongLong();
    QCOMPARE(hoaDon ? HoaDonXuat::tinhTien(dongLuu, 10).tongTien : dongLuu, motDong);
}

void tst_luuloi::soPhieuKhongLay_data()
{
    QTest::addColumn<int>("loai");
    for (int i = 0; i < dsLoai().size(); ++i)
        QTest::newRow(dsLoai().at(i).ten) << i;
}

// The number counter cannot be read: a new document's save says so and stores nothing, never
// a document without a number; once it can, the next save stores it under a fresh number.
void tst_luuloi::soPhieuKhongLay()
{
    QFETCH(int, loai);
    const LoaiPhieu &l = dsLoai().at(loai);
    const qlonglong tatCa = demDong(l);
    QVERIFY(chay(QStringLiteral("RENAME TABLE BO_DEM_SO TO BO_DEM_SO_CAT")));
    bool daTraLai = false;
    const auto traLai = qScopeGuard([&] {
        if (!daTraLai)
            chay(QStringLiteral("RENAME TABLE BO_DEM_SO_CAT TO BO_DEM_SO"));
    });
    std::unique_ptr<QDialog> d;
    {
        // A form that shows its number when it opens says it has none.
        DialogResponder r;
        d.reset(l.mo(QString()));
        for (const DialogResponder::Seen &s : qAsConst(r.seen))
            QCOMPARE(s.title, QStringLiteral("Không lấy được số"));
    }
    QVERIFY(d);
    const QString id = l.id(d.get());
    l.themDong(d.get(), 0);
    l.themDong(d.get(), 1);
    const QList<DialogResponder::Seen> seen = bamLuu(d.get());
    QVERIFY(chay(QStringLiteral("RENAME TABLE BO_DEM_SO_CAT TO BO_DEM_SO")));
    daTraLai = true;
    QVERIFY2(noiDung(seen).contains(QStringLiteral("Không lấy được số phiếu mới")), qPrintable(noiDung(seen)));
    QCOMPARE(dau(l, QStringLiteral("COUNT(*)"), id).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SOPHIEUID IS NULL OR SOPHIEUID = ''")
                        .arg(QLatin1String(l.bangDau)))
                 .toInt(),
             0);
    QCOMPARE(demDong(l), tatCa);
    luuDuoc(l, d.get(), tatCa + 2, l.tong ? l.tong(d.get()) : 0);
    QVERIFY(!dau(l, QStringLiteral("SOPHIEUID"), id).toString().isEmpty());
}

void tst_luuloi::phieuDaXoa_data() { soPhieuKhongLay_data(); }

// A stored document someone else deleted while it was edited: the save says it was deleted,
// stores nothing, and the form keeps its rows with the edit of a stored line and the row it
// removed still removed.
void tst_luuloi::phieuDaXoa()
{
    QFETCH(int, loai);
    const LoaiPhieu &l = dsLoai().at(loai);
    std::unique_ptr<QDialog> d;
    const QString id = haiDongDaLuu(l, &d);
    QCOMPARE(demDong(l, id), 2LL);
    QSqlTableModel *m = l.luoi(d.get());
    QCOMPARE(m->rowCount(), 2);
    int c = -1;
    for (const char *ten : {"GHI_CHU", "TEN_VTPT", "MO_TA"})
        if ((c = m->record().indexOf(QLatin1String(ten))) >= 0)
            break;
    QVERIFY(c >= 0);
    const QString sua = QStringLiteral("Đã sửa trước khi bị xóa");
    QVERIFY(m->QSqlTableModel::setData(m->index(0, c), sua, Qt::EditRole));
    QVERIFY(m->removeRows(1, 1));

    QVERIFY(chay(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0")));
    QVERIFY(chay(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(l.bangDong), QLatin1String(l.khoa)), {id}));
    QVERIFY(chay(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(l.bangDau), QLatin1String(l.khoa)), {id}));
    QVERIFY(chay(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1")));
    const QList<DialogResponder::Seen> seen = bamLuu(d.get());
    QVERIFY2(noiDung(seen).contains(DQModel::CHU_NGUOI_KHAC_XOA), qPrintable(noiDung(seen)));
    QCOMPARE(dau(l, QStringLiteral("COUNT(*)"), id).toInt(), 0);
    QCOMPARE(demDong(l, id), 0LL);
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->index(0, c).data(Qt::EditRole).toString(), sua);
    QCOMPARE(m->headerData(1, Qt::Vertical).toString(), QStringLiteral("!"));
}

namespace {

// How a document's part grid is worked by hand: its "+" button (the issue slip has none), its
// view (an advanced view holds a table view) and the model column of the quantity.
struct LuoiTay
{
    const char *nutThem;
    const char *view;
    bool nangCao;
    int cotSoLuong;
};

const QMap<QString, LuoiTay> &luoiTay()
{
    static const QMap<QString, LuoiTay> m = {
        {QStringLiteral("phieu ban vt"), {"toolButtonInsert", "tableViewVTPTGC", false, TabVTPTGCModelPBVT::cSoLuong}},
        {QStringLiteral("de nghi du tru"), {"toolButtonThemVtpt", "tableViewDs", false, DndtVTPTModel::cSoLuong}},
        {QStringLiteral("bao gia dich vu"), {"toolButtonInsert", "tableViewVTPTGC", false, 5}},
        {QStringLiteral("phieu sua chua"), {"toolButtonInsert", "tableViewVTPTGC", false, 5}},
        {QStringLiteral("phieu nhap"), {"toolButtonThemVtpt", "tableView", false, PHKNhapXuatModel::cSoLuong}},
        {QStringLiteral("phieu xuat"), {nullptr, "tableView", true, PHKNhapXuatModel::cSoLuong}},
    };
    return m;
}

QTableView *bangTay(QDialog *d, const LuoiTay &t)
{
    if (t.nangCao)
        return tim<QAdvancedTableView>(d, QLatin1String(t.view))->view();
    return tim<QTableView>(d, QLatin1String(t.view));
}

} // namespace

void tst_luuloi::dongKhongVtpt_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<bool>("coDongVtpt");
    for (int i = 0; i < dsLoai().size(); ++i) {
        const QString ten = QLatin1String(dsLoai().at(i).ten);
        if (!luoiTay().value(ten).nutThem)
            continue;
        QTest::newRow(qPrintable(ten + QStringLiteral(", sau mot dong"))) << i << true;
        QTest::newRow(qPrintable(ten + QStringLiteral(", dong duy nhat"))) << i << false;
    }
}

// "+" pressed and no part picked: the save refuses, naming the line, and stores nothing.
void tst_luuloi::dongKhongVtpt()
{
    QFETCH(int, loai);
    QFETCH(bool, coDongVtpt);
    const LoaiPhieu &l = dsLoai().at(loai);
    const LuoiTay &t = luoiTay().value(QLatin1String(l.ten));
    const qlonglong tatCa = demDong(l);
    std::unique_ptr<QDialog> d(l.mo(QString()));
    QVERIFY(d);
    d->show();
    if (coDongVtpt)
        l.themDong(d.get(), 0);
    QSqlTableModel *m = l.luoi(d.get());
    const int truoc = m->rowCount();
    QVERIFY(bam(d.get(), QLatin1String(t.nutThem)));
    QCOMPARE(m->rowCount(), truoc + 1);
    const QString id = l.id(d.get());
    const QList<DialogResponder::Seen> seen = bamLuu(d.get());
    const QString thay = noiDung(seen);
    QVERIFY2(thay.contains(QStringLiteral("Dòng %1").arg(truoc + 1))
                 && thay.contains(QStringLiteral("chưa có mã vật tư phụ tùng")),
             qPrintable(thay));
    QVERIFY2(!thay.contains(QStringLiteral("Đã thêm phiếu")), qPrintable(thay));
    QCOMPARE(dau(l, QStringLiteral("COUNT(*)"), id).toInt(), 0);
    QCOMPARE(demDong(l), tatCa);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE VTPTID IS NULL OR VTPTID = ''")
                        .arg(QLatin1String(l.bangDong)))
                 .toInt(),
             0);
    // The form keeps its lines, the empty one too, for the user to pick its part or remove it.
    QCOMPARE(m->rowCount(), truoc + 1);
}

void tst_luuloi::soLuongAm_data()
{
    QTest::addColumn<int>("loai");
    for (int i = 0; i < dsLoai().size(); ++i)
        if (luoiTay().contains(QLatin1String(dsLoai().at(i).ten)))
            QTest::newRow(dsLoai().at(i).ten) << i;
}

// A quantity below 0 typed into a part line is refused with its warning and never stored.
void tst_luuloi::soLuongAm()
{
    QFETCH(int, loai);
    const LoaiPhieu &l = dsLoai().at(loai);
    const LuoiTay &t = luoiTay().value(QLatin1String(l.ten));
    std::unique_ptr<QDialog> d(l.mo(QString()));
    QVERIFY(d);
    d->show();
    l.themDong(d.get(), 0);
    QSqlTableModel *m = l.luoi(d.get());
    const QModelIndex o = m->index(m->rowCount() - 1, t.cotSoLuong);
    const QVariant truoc = o.data(Qt::EditRole);
    QTableView *v = bangTay(d.get(), t);
    {
        DialogResponder r;
        QVERIFY(goVaoO(v, oTrenView(v, o), QStringLiteral("-3")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().text, QStringLiteral("Số lượng không thể nhỏ hơn 0"));
    }
    QCOMPARE(o.data(Qt::EditRole), truoc);
    bamLuu(d.get());
    const QString cot = m->record().fieldName(t.cotSoLuong);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 < 0").arg(QLatin1String(l.bangDong), cot)).toInt(),
             0);
    if (l.tong)
        QVERIFY(dau(l, QStringLiteral("TONG_TIEN"), l.id(d.get())).toLongLong() >= 0);
}

namespace {

// What a part grid's line does with its quantity: the grid's name in messages, whether the
// quantity column is of single precision (a warehouse slip's), the columns of the unit price
// and the amount, and the VAT in the amount.
struct TienDong
{
    const char *luoi;
    bool motPhan;
    int cotDonGia;
    int cotTien;
    int vat;
};

const QMap<QString, TienDong> &tienDong()
{
    static const QMap<QString, TienDong> m = {
        {QStringLiteral("phieu ban vt"),
         {"Vật tư - Phụ tùng - Gia công", false, TabVTPTGCModelPBVT::cDonGia, TabVTPTGCModelPBVT::cThanhTien, 10}},
        {QStringLiteral("de nghi du tru"),
         {"Chi tiết đề nghị dự trữ", false, DndtVTPTModel::cDonGia, DndtVTPTModel::cThanhTien, 10}},
        {QStringLiteral("bao gia dich vu"), {"Vật tư - Phụ tùng - Gia công", false, 6, 8, 10}},
        {QStringLiteral("phieu sua chua"), {"Vật tư - Phụ tùng - Gia công", false, 11, 14, 10}},
        {QStringLiteral("phieu nhap"),
         {"Chi tiết phiếu nhập", true, PHKNhapXuatModel::cDonGia, PHKNhapXuatModel::cThanhTien, 0}},
        {QStringLiteral("phieu xuat"),
         {"Chi tiết phiếu xuất", true, PHKNhapXuatModel::cDonGia, PHKNhapXuatModel::cThanhTien, 0}},
    };
    return m;
}

// A new document of kind l with one part line, its grid on screen. The repair order's line is
// put in as stored, without its unit price: it gets one.
// A new document of one kind with one line added, its grid ready for typing.
struct DongGoTay
{
    const LoaiPhieu *l = nullptr;
    LuoiTay t;
    TienDong tien;
    std::unique_ptr<QDialog> d;
    QSqlTableModel *m = nullptr;
    int r = -1;
    QTableView *v = nullptr;
};

bool moDongGoTay(int loai, DongGoTay *g)
{
    const LoaiPhieu &l = dsLoai().at(loai);
    g->l = &l;
    g->t = luoiTay().value(QLatin1String(l.ten));
    g->tien = tienDong().value(QLatin1String(l.ten));
    const LuoiTay &t = g->t;
    const TienDong &tien = g->tien;
    g->d.reset(l.mo(QString()));
    if (!g->d)
        return false;
    g->d->show();
    l.themDong(g->d.get(), 1);
    g->m = l.luoi(g->d.get());
    g->r = g->m->rowCount() - 1;
    if (qstrcmp(l.ten, "phieu sua chua") == 0
        && !g->m->QSqlTableModel::setData(g->m->index(g->r, tien.cotDonGia), 200000, Qt::EditRole))
        return false;
    g->v = bangTay(g->d.get(), t);
    return true;
}

} // namespace

void tst_luuloi::soLuongGo_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<QString>("go");
    QTest::addColumn<qlonglong>("tramLan");   // the quantity stored, times 100; -1: refused
    QTest::addColumn<QString>("thay");        // what the refusal says besides the line
    for (int i = 0; i < dsLoai().size(); ++i) {
        const QString ten = QLatin1String(dsLoai().at(i).ten);
        if (!tienDong().contains(ten))
            continue;
        const TienDong &t = tienDong().value(ten);
        const auto hang = [&](const char *go, qlonglong tramLan, const QString &thay) {
            QTest::newRow(qPrintable(ten + QLatin1Char(' ') + QLatin1String(go))) << i << QString::fromLatin1(go)
                                                                                 << tramLan << thay;
        };
        const QString luoi = QStringLiteral("của \"%1\" (LL-PT-2)").arg(QString::fromUtf8(t.luoi));
        // A comma before fewer than three digits is a decimal comma.
        hang("1,5", 150, QString());
        hang("1.300", -1, QStringLiteral("\"1.300\" đọc được hai cách"));
        hang("0.0001", -1, QStringLiteral("\"0.0001\" có quá 2 chữ số lẻ"));
        // Amounts past 2^53 đồng, or quantities a slip line would not keep, are refused.
        hang("1000000000000", -1, luoi);
        hang("9000000000000000", -1, luoi);
        hang("20000001", t.motPhan ? -1 : 2000000100, luoi);
    }
}

// A quantity typed key by key into a part grid is read as the clerk meant it, or refused
// with a message naming the line; what is stored, the line's amount and the form's total agree.
void tst_luuloi::soLuongGo()
{
    QFETCH(int, loai);
    QFETCH(QString, go);
    QFETCH(qlonglong, tramLan);
    QFETCH(QString, thay);
    DongGoTay g;
    QVERIFY(moDongGoTay(loai, &g));
    auto &[lp, t, tien, d, m, r, v] = g;
    const LoaiPhieu &l = *lp;
    const QModelIndex o = m->index(r, t.cotSoLuong);
    const double truoc = o.data(Qt::EditRole).toDouble();
    {
        DialogResponder hop;
        QVERIFY(goTungPhim(v, oTrenView(v, o), go));
        if (tramLan < 0) {
            QVERIFY(hop.waitFor(1));
            const QString chu = hop.last().text;
            QVERIFY2(chu.startsWith(QStringLiteral("Dòng %1").arg(r + 1)) && chu.contains(thay), qPrintable(chu));
        } else {
            QVERIFY(hop.choXuLyXong());
            QVERIFY2(hop.seen.isEmpty(), qPrintable(hop.last().text));
        }
    }
    const double soLuong = tramLan < 0 ? truoc : double(tramLan) / 100;
    QCOMPARE(o.data(Qt::EditRole).toDouble(), soLuong);
    const qlonglong donGia = m->index(r, tien.cotDonGia).data(Qt::EditRole).toLongLong();
    const QString seen = noiDung(bamLuu(d.get()));
    QVERIFY2(!seen.contains(QStringLiteral("Lỗi")), qPrintable(seen));
    const QString id = l.id(d.get());
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? AND VTPTID = 'LL-PT-2'")
                          .arg(m->record().fieldName(t.cotSoLuong), m->record().fieldName(tien.cotTien),
                               QLatin1String(l.bangDong), QLatin1String(l.khoa))));
    q.addBindValue(id);
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toDouble(), soLuong);
    // The amount a careful clerk works out, whole đồng at 10% VAT.
    if (tramLan >= 0)
        QCOMPARE(q.value(1).toLongLong(), donGia * tramLan * (100 + tien.vat) / 10000);
    QCOMPARE(dau(l, QStringLiteral("TONG_TIEN"), id).toLongLong(), l.tong(d.get()));
}

void tst_luuloi::congAm_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<QString>("luoi");   // the grid; its add button is toolButtonThem + its name
    QTest::addColumn<QString>("go");
    for (int i = 0; i < dsLoai().size(); ++i) {
        const QString ten = QLatin1String(dsLoai().at(i).ten);
        if (ten != QLatin1String("bao gia dich vu") && ten != QLatin1String("phieu sua chua"))
            continue;
        for (const char *go : {"-2", "-0.5", "-2,5"})
            QTest::newRow(qPrintable(ten + QStringLiteral(" cong ") + QLatin1String(go)))
                << i << QStringLiteral("Cld") << QString::fromLatin1(go);
        for (const char *luoi : {"CldDong", "CldSon"})
            QTest::newRow(qPrintable(ten + QLatin1Char(' ') + QLatin1String(luoi) + QStringLiteral(" -2")))
                << i << QString::fromLatin1(luoi) << QStringLiteral("-2");
    }
}

// A labour line priced at 150,000, its quantity typed below 0: refused with the part grids'
// warning; the document stored keeps no negative line, and its total is the form's.
void tst_luuloi::congAm()
{
    QFETCH(int, loai);
    QFETCH(QString, luoi);
    QFETCH(QString, go);
    const LoaiPhieu &l = dsLoai().at(loai);
    std::unique_ptr<QDialog> d(l.mo(QString()));
    QVERIFY(d);
    d->show();
    const QString tenView = QStringLiteral("tableView") + luoi;
    QSqlTableModel *cld = moHinhCuaLuoi(d.get(), qPrintable(tenView));
    const bool laCong = luoi == QLatin1String("Cld");
    // The body and paint grids of the repair order stand one column further.
    const int lech = !laCong && QLatin1String(l.ten) == QLatin1String("phieu sua chua") ? 1 : 0;
    if (laCong) {
        QVERIFY(TestSupport::themCongLdKhoaNguoc(d.get(), cld, {QStringLiteral("Thay dầu hộp số")}));
    } else {
        QVERIFY(bam(d.get(), QStringLiteral("toolButtonThem") + luoi));
        QVERIFY(cld->QSqlTableModel::setData(cld->index(cld->rowCount() - 1, 5 + lech), QStringLiteral("Gò cản trước")));
    }
    const int r = cld->rowCount() - 1;
    QVERIFY(cld->QSqlTableModel::setData(cld->index(r, laCong ? 6 : 9 + lech), 150000, Qt::EditRole));
    const QModelIndex o = cld->index(r, 7 + lech);
    const QVariant truoc = o.data(Qt::EditRole);
    auto *v = tim<QTableView>(d.get(), tenView);
    // Its page shown, as the user opens it.
    for (QWidget *w = v; w && w->parentWidget(); w = w->parentWidget())
        if (auto *trang = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()))
            if (trang->indexOf(w) >= 0)
                trang->setCurrentWidget(w);
    {
        DialogResponder hop;
        QVERIFY(goTungPhim(v, oTrenView(v, o), go));
        QVERIFY(hop.waitFor(1));
        QCOMPARE(hop.last().text, QStringLiteral("Số lượng không thể nhỏ hơn 0"));
    }
    QCOMPARE(o.data(Qt::EditRole), truoc);
    if (!laCong)
        return;   // a body or paint line is priced from its code: the typing is what is tried here
    const QString seen = noiDung(bamLuu(d.get()));
    QVERIFY2(!seen.contains(QStringLiteral("Lỗi")), qPrintable(seen));
    const QString id = l.id(d.get());
    const QString bang = QLatin1String(l.ten) == QLatin1String("phieu sua chua") ? QStringLiteral("PHIEU_SUA_CHUA_CONG_LD")
                                                                                : QStringLiteral("PHIEU_BAO_GIA_CONG_LD");
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SO_LUONG < 0 OR THANH_TIEN < 0").arg(bang)).toInt(), 0);
    const qlonglong tong = dau(l, QStringLiteral("TONG_TIEN"), id).toLongLong();
    QVERIFY(tong >= 0);
    QCOMPARE(tong, l.tong(d.get()));
}

void tst_luuloi::giamGo_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<int>("cotGiam");
    QTest::addColumn<QString>("go");
    QTest::addColumn<double>("giam");   // NaN: refused with a message naming the line
    const QMap<QString, int> cot = {{QStringLiteral("phieu ban vt"), TabVTPTGCModelPBVT::cGiam},
                                    {QStringLiteral("bao gia dich vu"), 7},
                                    {QStringLiteral("phieu sua chua"), 13}};
    for (int i = 0; i < dsLoai().size(); ++i) {
        const QString ten = QLatin1String(dsLoai().at(i).ten);
        if (!cot.contains(ten))
            continue;
        const auto hang = [&](const char *go, double giam) {
            QTest::newRow(qPrintable(ten + QLatin1Char(' ') + QLatin1String(go)))
                << i << cot.value(ten) << QString::fromLatin1(go) << giam;
        };
        hang("2,5", 2.5);
        hang("0,5", 0.5);
        hang("7,5", 7.5);
        hang("1,000", std::nan(""));
        hang("-1", -1);
        hang("150", std::nan(""));
    }
}

// A discount typed key by key into a part line is stored as typed ("2,5" is 2.5 %, never 25),
// or refused naming the line (one that reads two ways, one past 100 %); the line's amount and the document's total agree with the form.
void tst_luuloi::giamGo()
{
    QFETCH(int, loai);
    QFETCH(int, cotGiam);
    QFETCH(QString, go);
    QFETCH(double, giam);
    DongGoTay g;
    QVERIFY(moDongGoTay(loai, &g));
    auto &[lp, t, tien, d, m, r, v] = g;
    const LoaiPhieu &l = *lp;
    const QModelIndex o = m->index(r, cotGiam);
    const double truoc = o.data(Qt::EditRole).toDouble();
    {
        DialogResponder hop;
        QVERIFY(goTungPhim(v, oTrenView(v, o), go));
        if (std::isnan(giam)) {
            QVERIFY(hop.waitFor(1));
            QVERIFY2(hop.last().text.startsWith(QStringLiteral("Dòng %1: giảm").arg(r + 1)), qPrintable(hop.last().text));
        } else {
            QVERIFY(hop.choXuLyXong());
            QVERIFY2(hop.seen.isEmpty(), qPrintable(hop.last().text));
        }
    }
    const double luu = std::isnan(giam) ? truoc : giam;
    QCOMPARE(o.data(Qt::EditRole).toDouble(), luu);
    const QString seen = noiDung(bamLuu(d.get()));
    QVERIFY2(!seen.contains(QStringLiteral("Lỗi")), qPrintable(seen));
    const QString id = l.id(d.get());
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND VTPTID = 'LL-PT-2'")
                          .arg(m->record().fieldName(cotGiam), QLatin1String(l.bangDong), QLatin1String(l.khoa))));
    q.addBindValue(id);
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toDouble(), luu);
    QCOMPARE(dau(l, QStringLiteral("TONG_TIEN"), id).toLongLong(), l.tong(d.get()));
}

void tst_luuloi::donGiaAm_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<QString>("go");
    for (int i = 0; i < dsLoai().size(); ++i)
        if (QLatin1String(dsLoai().at(i).ten) == QLatin1String("phieu nhap"))
            for (const char *go : {"-150000", "-2", "-150.000"})
                QTest::newRow(go) << i << QString::fromLatin1(go);
}

// A receipt's "Đơn giá" typed below 0 is refused naming the line; nothing negative is stored
// and the total stored is the form's.
void tst_luuloi::donGiaAm()
{
    QFETCH(int, loai);
    QFETCH(QString, go);
    DongGoTay g;
    QVERIFY(moDongGoTay(loai, &g));
    auto &[lp, t, tien, d, m, r, v] = g;
    const LoaiPhieu &l = *lp;
    const QModelIndex o = m->index(r, tien.cotDonGia);
    const double truoc = o.data(Qt::EditRole).toDouble();
    {
        DialogResponder hop;
        QVERIFY(goTungPhim(v, oTrenView(v, o), go));
        QVERIFY(hop.waitFor(1));
        const QString chu = hop.last().text;
        QVERIFY2(chu.startsWith(QStringLiteral("Dòng %1").arg(r + 1)) && chu.contains(QStringLiteral("đơn giá")),
                 qPrintable(chu));
    }
    QCOMPARE(o.data(Qt::EditRole).toDouble(), truoc);
    const QString seen = noiDung(bamLuu(d.get()));
    QVERIFY2(!seen.contains(QStringLiteral("Lỗi")), qPrintable(seen));
    const QString id = l.id(d.get());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 < 0 OR %3 < 0")
                        .arg(QLatin1String(l.bangDong), m->record().fieldName(tien.cotDonGia),
                             m->record().fieldName(tien.cotTien)))
                 .toInt(),
             0);
    const qlonglong tong = dau(l, QStringLiteral("TONG_TIEN"), id).toLongLong();
    QVERIFY(tong >= 0);
    QCOMPARE(tong, l.tong(d.get()));
}

namespace {

// Every save through GiaoDich, luuLuoi or luuThuLai in src/, as file and function; each has
// its entry in docs/saves.md. A new one fails dsLuu until it is added to both.
const char *const DS_LUU[] = {
    "app/chucnang/danhmucphongban.cpp|DanhMucPhongBan::on_buttonBox_accepted",
    "app/chucnang/dialogchucvu.cpp|DialogChucVu::on_buttonBox_accepted",
    "app/chucnang/formtuyennhanvien.cpp|FormTuyenNhanVien::on_pushButton_2_clicked",
    "app/chucnang/hocthuviec.cpp|HocThuViec::them",
    "app/chucnang/hopdong.cpp|HopDong::importHopDong",
    "app/chucnang/hopdong.cpp|HopDong::themMoi",
    "app/chucnang/hopdong.cpp|HopDong::xoa",
    "app/chucnang/quyetdinh.cpp|QuyetDinh::themMoi",
    "core/danhmucdialog.cpp|DanhMucDialog::on_buttonBox_accepted",
    "dichvu/danhmucmasc.cpp|DanhMucMaSc::on_buttonBox_accepted",
    "dichvu/dv_phieusc.cpp|DV_PhieuSC::luuPhieu",
    "dichvu/dv_phieusc.cpp|DV_PhieuSC::luuTab",
    "dichvu/dv_xuattamnokhach.cpp|DV_XuatTamNoKhach::nhanDuLieuTuCheckBox",
    "dichvu/hoadonxuat.cpp|HoaDonXuat::luu",
    "dichvu/hoantatphieu.cpp|hoanTatNeuDaXuatHet",
    "dichvu/phieubanvt.cpp|PhieuBanVT::luu",
    "dichvu/phieubaogia.cpp|PhieuBaoGia::luu",
    "dichvu/phieubaogia.cpp|PhieuBaoGia::luuMotLan",
    "dichvu/phknhapxuat.cpp|PHKNhapXuat::luu",
    "dichvu/pkhdndutru.cpp|PKHDNDuTru::luu",
    "dichvu/pkhdnthongthuong.cpp|PKHDNThongThuong::luu",
    "dichvu/thanhtoannhanh.cpp|ThanhToanNhanh::on_pushButtonThanhToan_clicked",
    "dichvu/toscmodel.cpp|ToSCModel::ghi",
    "dichvu/vtpt.cpp|Vtpt::capNhatVoiViTri",
    "dichvu/vtpt.cpp|Vtpt::themMoiVoiViTri",
    "kinhdoanh/bangsuataicho.cpp|BangSuaTaiCho::submit",
    "kinhdoanh/danhmucquanhuyen.cpp|DanhMucQuanHuyen::on_buttonBox_accepted",
    "kinhdoanh/kd_formbaogia.cpp|kd_FormBaogia::capNhatBaoGia",
    "kinhdoanh/kd_formbaogia.cpp|kd_FormBaogia::luuMotLan",
    "kinhdoanh/kd_formbaogia.cpp|kd_FormBaogia::xoaMotChiiet",
    "kinhdoanh/kd_formbaogia.cpp|kd_FormBaogia::xoaMotCtPk",
    "kinhdoanh/kd_hddngb.cpp|KD_HDDNGB::capNhatDeNghi",
    "kinhdoanh/kd_hddngb.cpp|KD_HDDNGB::luuMotLan",
    "kinhdoanh/kd_hddngb.cpp|KD_HDDNGB::xoaMotChiiet",
    "kinhdoanh/kd_mauchitietdongthung.cpp|KD_MauChiTietDongThung::addNewItem",
    "kinhdoanh/kd_mauchitietdongthung.cpp|KD_MauChiTietDongThung::on_pushButtonThemMoi_clicked",
    "kinhdoanh/kd_maudongthung.cpp|KD_MauDongThung::on_buttonBox_accepted",
    "kinhdoanh/kd_modelxe.cpp|KD_ModelXe::on_buttonBox_accepted",
    "kinhdoanh/kd_moigioi.cpp|KD_MoiGioi::on_buttonBox_accepted",
    "kinhdoanh/kd_nhacungcap.cpp|KD_NhaCungCap::on_pushButton_Luu_clicked",
    "kinhdoanh/kd_quydinhquycach.cpp|KD_QuyDinhQuyCach::on_listViewQuyCach_doubleClicked",
    "kinhdoanh/kd_quydinhquycach.cpp|KD_QuyDinhQuyCach::on_pushButtonChapNhan_clicked",
    "kinhdoanh/kd_themnoidungtiepxuc.cpp|kd_themNoiDungTiepXuc::themMoi",
    "kinhdoanh/khachhang.cpp|luuKhachHang",
    "platform/lumisk/chamcong.cpp|ChamCong::importChamCongTuExcel",
    "platform/lumisk/hoso.cpp|HoSo::duocTuyen",
    "platform/lumisk/phieuluong.cpp|PhieuLuong::thayThe",
    "platform/lumisk/phieuluong.cpp|PhieuLuong::themNhieu",
    "platform/lumisk/tamung.cpp|TamUng::luuDot1",
    "platform/vantor/dichvu.cpp|nhapMotLan",
    "platform/vantor/nhanviennghiviec.cpp|NhanVien::doiMaNhanVien",
    "platform/vantor/nhanviennghiviec.cpp|NhanVien::nghiViec",
    "platform/vantor/nhapsheet.cpp|NhapSheet::nhap",
    "platform/vantor/quyen.cpp|Quyen::ganNhom",
};

// The saves the sources hold: each function of src/ (but the save path's own files) that
// opens a GiaoDich or calls luuLuoi, luuThuLai or luuLuoiHoacBaoLoi, as "file|function".
QStringList luuTrongNguon()
{
    const QString goc = QString::fromUtf8(QELVO_GOC) + QStringLiteral("/src/");
    const QRegularExpression dung(QStringLiteral("\\bGiaoDich [a-z_]+[;({]|\\b(luuLuoi|luuThuLai|luuLuoiHoacBaoLoi)\\("));
    // A definition starts at the line's first column: "bool Lop::ham(", "void ham(".
    const QRegularExpression ham(QStringLiteral("^[A-Za-z].*?\\b([A-Za-z_][A-Za-z_0-9]*(::[A-Za-z_][A-Za-z_0-9]*)?)\\("));
    QStringList ds;
    QDirIterator it(goc, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString tep = it.next().mid(goc.size());
        if (tep == QLatin1String("platform/vantor/giaodich.cpp") || tep == QLatin1String("core/luoidanhmuc.cpp"))
            continue;
        QFile f(it.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QString dangO;
        for (const QString &dong : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch h = ham.match(dong);
            if (h.hasMatch())
                dangO = h.captured(1);
            if (dung.match(dong).hasMatch() && !dong.trimmed().startsWith(QLatin1String("//")))
                ds << tep + QLatin1Char('|') + dangO;
        }
    }
    ds.removeDuplicates();
    ds.sort();
    return ds;
}

// Where a commit is cut: before the COMMIT is sent, once the server has committed but before
// its answer reaches the program (the test sends the COMMIT itself, then cuts), or once the
// program has the answer.
enum class DiemCat { TruocCommit, MatTraLoi, SauCommit };
// With the server killed at the cut: started again before the program reads the answer, while
// the program asks to read it again, or left down (the question left).
enum class TraLoi { VeLai, ThuLai, BoQua };

// Cuts the program's connection at that point of the next commit on it, as a KILL of its
// session by the server's administrator does, or with giet as the server killed by its pid
// (with veLai started again before the program reads the answer).
class CatKhiXacNhan
{
public:
    CatKhiXacNhan(DiemCat diem, bool giet, bool veLai = false)
    {
        const auto moc = diem == DiemCat::SauCommit ? GiaoDich::DiemXacNhan::SauCommit : GiaoDich::DiemXacNhan::TruocCommit;
        GiaoDich::datMocThu([this, diem, moc, giet, veLai](GiaoDich::DiemXacNhan d, QSqlDatabase db) {
            if (d != moc || m_daCat || db.connectionName() != QLatin1String(QSqlDatabase::defaultConnection))
                return;
            QSqlQuery q(db);
            if (diem == DiemCat::MatTraLoi && !q.exec(QStringLiteral("COMMIT")))
                return;
            if (giet) {
                MayChuRieng::hienTai()->giet();
                m_daCat = !veLai || MayChuRieng::hienTai()->chay();
                return;
            }
            if (!q.exec(QStringLiteral("SELECT CONNECTION_ID()")) || !q.next())
                return;
            QString loi;
            MayChuRieng::hienTai()->hoi(QStringLiteral("KILL CONNECTION ") + q.value(0).toString(), &loi);
            m_daCat = loi.isEmpty();
        });
    }
    ~CatKhiXacNhan() { GiaoDich::datMocThu({}); }
    bool daCat() const { return m_daCat; }

private:
    bool m_daCat = false;
};

// One document kind's save as the clerk presses it: a new document with two lines, its key,
// the press and what it showed, the headers stored under the key, the lines stored and those
// the form shows (sorted codes).
struct LoaiLuu
{
    QString ten;
    std::function<std::unique_ptr<QDialog>()> moi;
    std::function<QString(QDialog *)> id;
    std::function<QList<DialogResponder::Seen>(QDialog *, const DialogResponder::Handler &)> bam;
    std::function<int(const QString &)> soDau;
    std::function<QStringList(const QString &)> dongLuu;
    std::function<QStringList(QDialog *)> dongForm;
    const char *bang;  // the header table, for the documents of the kind stored in all
    std::function<void(QDialog *)> them;  // one more line, as the clerk adds it
    // The first line's note (part name, description) changed in the grid; what the line stores there
    // under a document's key afterwards.
    std::function<std::function<QString(const QString &)>(QDialog *)> sua;
    // The last vehicle line deleted from the form (the row's menu, "Xóa", "Yes"); its code.
    std::function<QString(QDialog *)> xoa;
    std::function<std::unique_ptr<QDialog>(const QString &)> mo;  // a stored document reopened
};

QStringList cot(const QString &sql, const QVariantList &giaTri)
{
    QSqlQuery q;
    QStringList ds;
    q.prepare(sql);
    for (const QVariant &v : giaTri)
        q.addBindValue(v);
    if (q.exec())
        while (q.next())
            ds << q.value(0).toString();
    ds.sort();
    return ds;
}

QList<DialogResponder::Seen> bamNut(QDialog *d, const char *nut, bool dongHopXong = false,
                                    const DialogResponder::Handler &hopDau = {})
{
    DialogResponder r;
    if (hopDau)
        r.then(hopDau);
    // The proposal's success box closes by itself; any other is answered.
    if (dongHopXong)
        r.then([](QWidget *w) {
            if (w->windowTitle() != QStringLiteral("Hoàn thành tiến trình"))
                if (auto *h = qobject_cast<QDialog *>(w))
                    h->reject();
        });
    bam(d, QLatin1String(nut));
    choXuLyXongHoacHong(&r);
    return r.seen;
}

const QString CHU_DA_SUA = QStringLiteral("Sửa sau khi mất kết nối");

// Right-clicks the row header of the vehicle lines at row, picks "Xóa" and answers "Yes";
// empty when the question was the only box shown, else what was shown.
QString xoaDongXe(QDialog *d, int row)
{
    auto *v = tim<QTableView>(d, QStringLiteral("tableViewChiTietHang"));
    DialogResponder r;
    r.thenPressText(QStringLiteral("Yes"));
    emit v->verticalHeader()->customContextMenuRequested(QPoint(4, v->rowViewportPosition(row) + 2));
    QAction *xoa = nullptr;
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("Xóa"))
                xoa = a;
        menu->hide();
    }
    if (!xoa)
        return QStringLiteral("no Xóa in the lines' menu");
    xoa->trigger();
    choXuLyXongHoacHong(&r);
    return r.seen.size() == 1 ? QString() : QStringLiteral("shown: ") + noiDung(r.seen);
}

std::function<QString(const QString &)> suaDongDau(const LoaiPhieu &l, QDialog *d)
{
    QSqlTableModel *m = l.luoi(d);
    int cot = -1;
    for (const char *ten : {"GHI_CHU", "TEN_VTPT", "MO_TA"})
        if (cot < 0)
            cot = m->fieldIndex(QLatin1String(ten));
    const int cotMa = m->fieldIndex(QLatin1String(l.cotMa));
    if (cot < 0 || cotMa < 0 || m->rowCount() == 0 || !m->setData(m->index(0, cot), CHU_DA_SUA, Qt::EditRole))
        return {};
    const QString ma = m->index(0, cotMa).data(Qt::EditRole).toString();
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ?")
                            .arg(m->record().fieldName(cot), QLatin1String(l.bangDong), QLatin1String(l.khoa),
                                 QLatin1String(l.cotMa));
    return [sql, ma](const QString &id) { return giaTri(sql, {id, ma}).toString(); };
}

const QList<LoaiLuu> &dsLoaiLuu()
{
    static KhachHang kh;
    static const QList<LoaiLuu> ds = [] {
        QList<LoaiLuu> ds;
        for (const LoaiPhieu &l : dsLoai()) {
            const LoaiPhieu *p = &l;
            ds << LoaiLuu{QLatin1String(l.ten),
                          [p] {
                              std::unique_ptr<QDialog> d(p->mo(QString()));
                              p->themDong(d.get(), 0);
                              p->themDong(d.get(), 1);
                              return d;
                          },
                          l.id, [](QDialog *d, const DialogResponder::Handler &h) { return bamLuu(d, h); }, [p](const QString &id) { return dau(*p, QStringLiteral("COUNT(*)"), id).toInt(); },
                          [p](const QString &id) { return maDongDaLuu(*p, id); },
                          [p](QDialog *d) { return maDongTrenForm(*p, p->luoi(d)); }, l.bangDau,
                          [p](QDialog *d) { p->themDong(d, 2); },
                          [p](QDialog *d) { return suaDongDau(*p, d); }, {},
                          [p](const QString &id) {
                              std::unique_ptr<QDialog> d(p->mo(id));
                              if (!tim<QPushButton>(d.get(), QStringLiteral("pushButtonUpdate"))->isEnabled())
                                  d.reset();
                              return d;
                          }};
        }
        ds << LoaiLuu{QStringLiteral("bao gia ban"),
                      [] {
                          kh.loadByKhid(QStringLiteral("KH-LL"));
                          return std::unique_ptr<QDialog>(baoGiaMoi(&kh, {QStringLiteral("QL350"), QStringLiteral("QL500")}));
                      },
                      [](QDialog *d) { return static_cast<kd_FormBaogia *>(d)->baoGia()->BAOGIAID.get().toString(); },
                      [](QDialog *d, const DialogResponder::Handler &h) { return bamNut(d, "pushButton_capNhat", false, h); },
                      [](const QString &id) { return demBaoGia("BANG_BAO_GIA", id); },
                      [](const QString &id) {
                          return cot(QStringLiteral("SELECT MODELXEID FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ? UNION ALL "
                                                    "SELECT DIEN_GIAI FROM BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM "
                                                    "WHERE BAOGIAID = ?"),
                                     {id, id});
                      },
                      [](QDialog *d) {
                          BangBaoGia *bg = static_cast<kd_FormBaogia *>(d)->baoGia();
                          QStringList ds;
                          for (const auto &c : qAsConst(bg->listBangBaoGiaChiTiet))
                              ds << c->MODELXEID.get().toString();
                          for (int r = 0; r < bg->modelPhuKien->rowCount(); ++r)
                              ds << bg->modelPhuKien->index(r, bg->modelPhuKien->fieldIndex(QStringLiteral("DIEN_GIAI")))
                                        .data().toString();
                          ds.sort();
                          return ds;
                      }, "BANG_BAO_GIA",
                      [](QDialog *d) { themDongBaoGia(static_cast<kd_FormBaogia *>(d)->baoGia(), QStringLiteral("QL190")); },
                      [](QDialog *d) -> std::function<QString(const QString &)> {
                          // A new line's own field changed keeps it new (code 2), a stored one's is
                          // an update (1), as the configurator does.
                          const auto dong = static_cast<kd_FormBaogia *>(d)->baoGia()->listBangBaoGiaChiTiet.first();
                          dong->KIEU_SX.set(CHU_DA_SUA);
                          if (dong->trangThai() != 2)
                              dong->setTrangThai(1);
                          const QString model = dong->modelXeId();
                          return [model](const QString &id) {
                              return giaTri(QStringLiteral("SELECT KIEU_SX FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ? "
                                                           "AND MODELXEID = ?"),
                                            {id, model})
                                  .toString();
                          };
                      },
                      [](QDialog *d) {
                          BangBaoGia *bg = static_cast<kd_FormBaogia *>(d)->baoGia();
                          const QString model = bg->listBangBaoGiaChiTiet.last()->modelXeId();
                          const QString loi = xoaDongXe(d, bg->listBangBaoGiaChiTiet.size() - 1);
                          return loi.isEmpty() ? model : loi;
                      },
                      [](const QString &id) { return std::unique_ptr<QDialog>(new kd_FormBaogia(id)); }};
        ds << LoaiLuu{QStringLiteral("de nghi gia ban"),
                      [] { return std::unique_ptr<QDialog>(deNghiMoi(QStringLiteral("QX300"))); },
                      [](QDialog *d) { return static_cast<KD_HDDNGB *>(d)->deNghi()->DENGHIGIABANID.get().toString(); },
                      [](QDialog *d, const DialogResponder::Handler &h) { return bamNut(d, "pushButton_capNhat", true, h); },
                      [](const QString &id) { return demDeNghi("HD_DNGB", id); },
                      [](const QString &id) {
                          return cot(QStringLiteral("SELECT MODELXEID FROM HD_DNGB_CHI_TIET WHERE DENGHIGIABANID = ? UNION ALL "
                                                    "SELECT DIEN_GIAI FROM HD_DNGB_CHI_TIET_DINH_KEM WHERE DENGHIGIABANID = ? "
                                                    "UNION ALL SELECT t.TEN_CHI_TIET FROM HD_DNGB_CHI_TIET_DONG_THUNG t "
                                                    "JOIN HD_DNGB_CHI_TIET c ON c.IDCHITIETXE = t.IDCHITIETXE "
                                                    "WHERE c.DENGHIGIABANID = ?"),
                                     {id, id, id});
                      },
                      [](QDialog *d) {
                          HDDNGB *dn = static_cast<KD_HDDNGB *>(d)->deNghi();
                          QStringList ds;
                          for (const auto &c : qAsConst(dn->listHDDNGBChiTiet)) {
                              ds << c->MODELXEID.get().toString();
                              QSqlTableModel *t = c->modelChiTietDongThung;
                              for (int r = 0; r < t->rowCount(); ++r)
                                  ds << t->index(r, 4).data().toString();
                          }
                          for (int r = 0; r < dn->modelPhuKien->rowCount(); ++r)
                              ds << dn->modelPhuKien->index(r, dn->modelPhuKien->fieldIndex(QStringLiteral("DIEN_GIAI")))
                                        .data().toString();
                          ds.sort();
                          return ds;
                      }, "HD_DNGB",
                      [](QDialog *d) { themDongDeNghi(static_cast<KD_HDDNGB *>(d)->deNghi(), QStringLiteral("QL190"), 0); },
                      [](QDialog *d) -> std::function<QString(const QString &)> {
                          // A body row's specification name changed in the line's grid; a stored line
                          // is an update then, as the configurator makes it.
                          const auto dong = static_cast<KD_HDDNGB *>(d)->deNghi()->listHDDNGBChiTiet.first();
                          if (dong->trangThai() != 2)
                              dong->setTrangThai(1);
                          QSqlTableModel *t = dong->modelChiTietDongThung;
                          const int cotTen = t->fieldIndex(QStringLiteral("TEN"));
                          if (cotTen < 0 || !t->setData(t->index(0, cotTen), CHU_DA_SUA, Qt::EditRole))
                              return {};
                          const QString ct = t->index(0, t->fieldIndex(QStringLiteral("CHITIETTHUNGID"))).data(Qt::EditRole).toString();
                          return [ct](const QString &id) {
                              return giaTri(QStringLiteral("SELECT t.TEN FROM HD_DNGB_CHI_TIET_DONG_THUNG t JOIN HD_DNGB_CHI_TIET c "
                                                           "ON c.IDCHITIETXE = t.IDCHITIETXE WHERE c.DENGHIGIABANID = ? "
                                                           "AND t.CHITIETTHUNGID = ?"),
                                            {id, ct})
                                  .toString();
                          };
                      },
                      [](QDialog *d) {
                          // The proposal's one line goes with its two body rows.
                          HDDNGB *dn = static_cast<KD_HDDNGB *>(d)->deNghi();
                          QStringList bo{dn->listHDDNGBChiTiet.last()->modelXeId()};
                          QSqlTableModel *t = dn->listHDDNGBChiTiet.last()->modelChiTietDongThung;
                          for (int r = 0; r < t->rowCount(); ++r)
                              bo << t->index(r, 4).data().toString();
                          const QString loi = xoaDongXe(d, dn->listHDDNGBChiTiet.size() - 1);
                          return loi.isEmpty() ? bo.join(QLatin1Char('|')) : loi;
                      },
                      [](const QString &id) { return std::unique_ptr<QDialog>(new KD_HDDNGB(id)); }};
        return ds;
    }();
    return ds;
}

QStringList tieuDe(const QList<DialogResponder::Seen> &seen)
{
    QStringList ds;
    for (const DialogResponder::Seen &s : seen)
        ds << s.title;
    return ds;
}

} // namespace

// Every save of the sources is in the list above and in docs/saves.md, and the list holds no
// save that is gone.
void tst_luuloi::dsLuu()
{
    QStringList ds;
    for (const char *l : DS_LUU)
        ds << QLatin1String(l);
    ds.sort();
    QCOMPARE(luuTrongNguon(), ds);
    QFile tai(QString::fromUtf8(QELVO_GOC) + QStringLiteral("/docs/saves.md"));
    QVERIFY(tai.open(QIODevice::ReadOnly));
    const QString chu = QString::fromUtf8(tai.readAll());
    for (const QString &l : qAsConst(ds)) {
        const QString tep = l.section(QLatin1Char('|'), 0, 0), ham = l.section(QLatin1Char('|'), 1);
        QVERIFY2(chu.contains(QStringLiteral("`%1`").arg(ham)) && chu.contains(tep), qPrintable(l));
    }
}

void tst_luuloi::xacNhanMatKetNoi_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<int>("diem");
    QTest::addColumn<bool>("giet");
    QTest::addColumn<int>("traLoi");
    QTest::addColumn<int>("thayDoi");
    QTest::addColumn<bool>("daCo");
    const struct
    {
        const char *ten;
        DiemCat diem;
        bool giet;
        TraLoi traLoi;
        int thayDoi;  // after "Bỏ qua": 1 a line added, 2 a line changed, 3 a line deleted
        bool daCo;    // an update of the document stored and reopened
    } cach[] = {
        {"KILL truoc commit", DiemCat::TruocCommit, false, TraLoi::BoQua},
        {"KILL sau commit", DiemCat::SauCommit, false, TraLoi::BoQua},
        {"KILL mat tra loi", DiemCat::MatTraLoi, false, TraLoi::BoQua},
        {"may chu chet truoc commit, bo qua", DiemCat::TruocCommit, true, TraLoi::BoQua},
        {"may chu chet truoc commit, bo qua, them dong", DiemCat::TruocCommit, true, TraLoi::BoQua, 1},
        {"may chu chet truoc commit, bo qua, sua dong", DiemCat::TruocCommit, true, TraLoi::BoQua, 2},
        {"may chu chet truoc commit, thu lai", DiemCat::TruocCommit, true, TraLoi::ThuLai},
        {"may chu chet sau commit", DiemCat::SauCommit, true, TraLoi::BoQua},
        {"may chu chet mat tra loi, ve lai", DiemCat::MatTraLoi, true, TraLoi::VeLai},
        {"may chu chet mat tra loi, thu lai", DiemCat::MatTraLoi, true, TraLoi::ThuLai},
        {"may chu chet mat tra loi, bo qua", DiemCat::MatTraLoi, true, TraLoi::BoQua},
        {"may chu chet mat tra loi, bo qua, them dong", DiemCat::MatTraLoi, true, TraLoi::BoQua, 1},
        {"may chu chet mat tra loi, bo qua, sua dong", DiemCat::MatTraLoi, true, TraLoi::BoQua, 2},
        {"may chu chet truoc commit, bo qua, xoa dong", DiemCat::TruocCommit, true, TraLoi::BoQua, 3},
        {"may chu chet mat tra loi, bo qua, xoa dong", DiemCat::MatTraLoi, true, TraLoi::BoQua, 3},
        {"da co, may chu chet truoc commit, bo qua", DiemCat::TruocCommit, true, TraLoi::BoQua, 0, true},
        {"da co, may chu chet truoc commit, bo qua, sua dong", DiemCat::TruocCommit, true, TraLoi::BoQua, 2, true},
        {"da co, may chu chet mat tra loi, bo qua", DiemCat::MatTraLoi, true, TraLoi::BoQua, 0, true},
        {"da co, may chu chet mat tra loi, bo qua, sua dong", DiemCat::MatTraLoi, true, TraLoi::BoQua, 2, true},
    };
    for (int i = 0; i < dsLoaiLuu().size(); ++i)
        for (const auto &c : cach)
            if (c.thayDoi != 3 || dsLoaiLuu().at(i).xoa)
                QTest::newRow(qPrintable(dsLoaiLuu().at(i).ten + QStringLiteral(", ") + QLatin1String(c.ten)))
                    << i << int(c.diem) << c.giet << int(c.traLoi) << c.thayDoi << c.daCo;
}

// The connection cut at a new document's commit: before the COMMIT is sent, once the server
// committed but its answer is lost, or once it is answered. The save says which, as a normal
// save does or with "Chưa lưu"; while no server can say, it asks to read it again, and left
// it answers "Chưa biết". A failed one keeps the form's lines, a stored one shows them
// stored; no later press stores anything twice, nor refuses another document's save. One left
// unknown and stored is taken by its form at the next press, with a line added since or not;
// so is an update of a document stored and reopened.
void tst_luuloi::xacNhanMatKetNoi()
{
    QFETCH(int, loai);
    QFETCH(int, diem);
    QFETCH(bool, giet);
    QFETCH(int, traLoi);
    QFETCH(int, thayDoi);
    QFETCH(bool, daCo);
    const LoaiLuu &l = dsLoaiLuu().at(loai);
    const auto cat = DiemCat(diem);
    const bool daLuu = cat != DiemCat::TruocCommit;
    // A commit answered before the cut needs no server to be told; else one is read.
    const bool biet = !giet || TraLoi(traLoi) != TraLoi::BoQua || cat == DiemCat::SauCommit;
    // A normal save of the kind, for its messages.
    QStringList thuong;
    {
        std::unique_ptr<QDialog> d = l.moi();
        thuong = tieuDe(l.bam(d.get(), {}));
        QCOMPARE(l.soDau(l.id(d.get())), 1);
    }
    const auto tatCa = [&] { return giaTri(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(l.bang))).toInt(); };
    const int truoc = tatCa();
    std::unique_ptr<QDialog> d = l.moi();
    if (daCo) {
        // Stored, reopened, and saved once unchanged: the kind's messages of an update.
        const QStringList moiLuu = tieuDe(l.bam(d.get(), {}));
        QVERIFY2(moiLuu == thuong, qPrintable(moiLuu.join(QLatin1Char('|'))));
        // A stored receipt opens read-only: its update is the press of the form that added it.
        if (std::unique_ptr<QDialog> lai = l.mo(l.id(d.get()))) {
            d = std::move(lai);
            d->show();
        }
        thuong = tieuDe(l.bam(d.get(), {}));
        QVERIFY2(!thuong.join(QLatin1Char('|')).contains(QStringLiteral("Lỗi")), qPrintable(thuong.join(QLatin1Char('|'))));
    }
    const QString id = l.id(d.get());
    const QStringList dong = l.dongForm(d.get());
    QCOMPARE(dong.size() >= 2, true);
    QList<DialogResponder::Seen> seen;
    bool hoiLai = false;
    {
        CatKhiXacNhan cat(DiemCat(diem), giet, TraLoi(traLoi) == TraLoi::VeLai);
        // The server started again while the program asks, then "Thử lại".
        const DialogResponder::Handler thuLai = [&](QWidget *w) {
            hoiLai = w->windowTitle() == QStringLiteral("Chưa biết đã lưu hay chưa") && MayChuRieng::hienTai()->chay();
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                if (b->text() == (hoiLai ? QStringLiteral("Thử lại") : QStringLiteral("Bỏ qua")))
                    b->click();
        };
        seen = l.bam(d.get(), TraLoi(traLoi) == TraLoi::ThuLai ? thuLai : DialogResponder::Handler());
        QVERIFY2(cat.daCat(), qPrintable(noiDung(seen)));
    }
    if (TraLoi(traLoi) == TraLoi::ThuLai) {
        QVERIFY(hoiLai);
        seen.removeFirst();
    }
    // With the server back the connection stays closed until the form's next press opens it;
    // what is stored is read after that press.
    if (giet)
        QVERIFY(MayChuRieng::hienTai()->chay());
    // The form as the answer left it. A stored save's re-read needs the server: a grid that
    // showed none of its rows inside the transaction shows them after the next press.
    if (!(giet && cat == DiemCat::SauCommit))
        QCOMPARE(l.dongForm(d.get()), dong);
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (!biet) {
        QVERIFY2(noiDung(seen).contains(QStringLiteral("Chưa biết đã lưu hay chưa")), qPrintable(noiDung(seen)));
    } else if (daLuu) {
        QVERIFY2(tieuDe(seen) == thuong, qPrintable(noiDung(seen)));
        if (!(giet && cat == DiemCat::SauCommit)) {
            QVERIFY(config_sqlconnect::moKhiCan(db));
            QCOMPARE(l.soDau(l.id(d.get())), 1);
            QCOMPARE(l.dongLuu(l.id(d.get())), dong);
        }
    } else {
        QVERIFY2(noiDung(seen).contains(QStringLiteral("Chưa lưu")), qPrintable(noiDung(seen)));
        QVERIFY(config_sqlconnect::moKhiCan(db));
        QCOMPARE(l.soDau(id), daCo ? 1 : 0);
        QCOMPARE(l.dongLuu(id), daCo ? dong : QStringList());
    }
    // What the clerk changes after "Bỏ qua" is saved by the next press, stored or not. The
    // finders the clerk picks a line from read on the connection opened again.
    if (thayDoi)
        QVERIFY(config_sqlconnect::moKhiCan(db));
    QStringList moi = dong;
    if (thayDoi == 1) {
        // The line added: the one the form shows now that it did not. (The receipt's finder
        // reads its grid again while a restore waits: the lost save's lines come back at the
        // press.)
        l.them(d.get());
        QStringList them = l.dongForm(d.get());
        for (const QString &c : dong)
            them.removeOne(c);
        QCOMPARE(them.size(), 1);
        moi << them;
        moi.sort();
    }
    std::function<QString(const QString &)> daSua;
    if (thayDoi == 2) {
        daSua = l.sua(d.get());
        QVERIFY(daSua);
    }
    if (thayDoi == 3) {
        // The line deleted: gone from the form at once, and from what the next press stores.
        const QString bo = l.xoa(d.get());
        for (const QString &c : bo.split(QLatin1Char('|')))
            QVERIFY2(moi.removeOne(c), qPrintable(bo));
        QCOMPARE(l.dongForm(d.get()), moi);
    }
    if (!biet && daLuu) {
        // Left unknown and stored. Another document's save on the connection goes on; each
        // later press of this one reads the mark first and stores nothing.
        {
            std::unique_ptr<QDialog> khac = l.moi();
            const QList<DialogResponder::Seen> seenKhac = l.bam(khac.get(), {});
            QVERIFY2(tieuDe(seenKhac) == thuong, qPrintable(noiDung(seenKhac)));
            QCOMPARE(l.soDau(l.id(khac.get())), 1);
        }
        // The form takes the stored document at the next press; a line added since is saved
        // into it, never a second document; a third press stores nothing more.
        for (int lan = 0; lan < 2; ++lan) {
            const QList<DialogResponder::Seen> lai = l.bam(d.get(), {});
            QVERIFY2(tieuDe(lai) == thuong, qPrintable(noiDung(lai)));
            QVERIFY(config_sqlconnect::moKhiCan(db));
            QCOMPARE(l.id(d.get()), id);
            QCOMPARE(l.soDau(id), 1);
            QCOMPARE(tatCa(), truoc + 2);
            QCOMPARE(l.dongLuu(id), moi);
            QCOMPARE(l.dongForm(d.get()), moi);
            if (daSua)
                QCOMPARE(daSua(id), CHU_DA_SUA);
        }
        return;
    }
    // The next presses store the document once, as the form shows it.
    for (int lan = 0; lan < 2; ++lan) {
        const QList<DialogResponder::Seen> lai = l.bam(d.get(), {});
        QVERIFY2(!noiDung(lai).contains(QStringLiteral("Lỗi")) && !noiDung(lai).contains(QStringLiteral("Chưa")),
                 qPrintable(noiDung(lai)));
        // A press with nothing to write may send nothing: the test's reads open the connection.
        QVERIFY(config_sqlconnect::moKhiCan(db));
        const QString daLuuMa = l.id(d.get());
        QCOMPARE(l.soDau(daLuuMa), 1);
        QCOMPARE(l.dongLuu(daLuuMa), moi);
        QCOMPARE(l.dongForm(d.get()), moi);
        QCOMPARE(tatCa(), truoc + 1);
        if (daSua)
            QCOMPARE(daSua(daLuuMa), CHU_DA_SUA);
    }
}

// Every form that takes a stored save (nhanLuuTruoc in src/) asks at every press, a new document
// or an update, not behind a test of its state, and is in docs/saves.md's table.
void tst_luuloi::nhanMoiLanBam()
{
    const QString goc = QString::fromUtf8(QELVO_GOC);
    QFile tai(goc + QStringLiteral("/docs/saves.md"));
    QVERIFY(tai.open(QIODevice::ReadOnly));
    const QString chu = QString::fromUtf8(tai.readAll());
    QStringList ds;
    QDirIterator it(goc + QStringLiteral("/src/"), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString tep = it.next();
        if (tep.endsWith(QLatin1String("/core/luoidanhmuc.cpp")))
            continue;
        QFile f(tep);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList dong = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (int i = 1; i < dong.size(); ++i) {
            if (!dong.at(i).contains(QLatin1String("nhanLuuTruoc(")) || dong.at(i).trimmed().startsWith(QLatin1String("//")))
                continue;
            const QString noi = QFileInfo(tep).fileName() + QLatin1Char(':') + QString::number(i + 1);
            ds << noi;
            QVERIFY2(!dong.at(i - 1).trimmed().startsWith(QLatin1String("if (")), qPrintable(noi));
            QVERIFY2(chu.contains(QFileInfo(tep).fileName()), qPrintable(noi));
        }
    }
    // The nine service forms and the two sales forms.
    QCOMPARE(ds.size(), 11);
}

// A catalogue's grid saved alone, its commit answered by the server but lost with it, and the
// question left ("Bỏ qua"): the dialog stays with its edit. The next Ok takes the stored rows by
// itself, stores the edit made since, and closes; each row is stored once.
void tst_luuloi::danhMucChuaRo()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_CONG_VIEC (LOAICONGVIECID, TEN_LOAI) VALUES ('LL-LCV1', 'Tên cũ 1'), "
                                "('LL-LCV2', 'Tên cũ 2')")));
    std::unique_ptr<DanhMucDialog> d(new DV_LoaiCongViec);
    d->show();
    tim<QCheckBox>(d.get(), QStringLiteral("checkBoxChoPhepSua"))->click();
    auto *v = tim<QTableView>(d.get(), QStringLiteral("tableView"));
    const auto sua = [v](const QString &ma, const QString &ten) {
        for (int r = 0; r < v->model()->rowCount(); ++r)
            if (v->model()->index(r, 0).data().toString() == ma)
                return v->model()->setData(v->model()->index(r, 1), ten);
        return false;
    };
    const auto ten = [](const QString &ma) {
        return giaTri(QStringLiteral("SELECT TEN_LOAI FROM LOAI_CONG_VIEC WHERE LOAICONGVIECID = ?"), {ma}).toString();
    };
    QAbstractButton *ok = tim<QDialogButtonBox>(d.get(), QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    QVERIFY(sua(QStringLiteral("LL-LCV1"), QStringLiteral("Tên mới 1")));
    {
        CatKhiXacNhan cat(DiemCat::MatTraLoi, true);
        DialogResponder r;
        ok->click();
        choXuLyXongHoacHong(&r);
        QVERIFY(cat.daCat());
        QVERIFY2(noiDung(r.seen).contains(QStringLiteral("Chưa biết đã lưu hay chưa")), qPrintable(noiDung(r.seen)));
    }
    QVERIFY(d->isVisible());
    QVERIFY(MayChuRieng::hienTai()->chay());
    QVERIFY(sua(QStringLiteral("LL-LCV2"), QStringLiteral("Tên mới 2")));
    DialogResponder r;
    ok->click();
    choXuLyXongHoacHong(&r);
    QVERIFY2(r.seen.isEmpty(), qPrintable(noiDung(r.seen)));
    QVERIFY(!d->isVisible());
    QCOMPARE(ten(QStringLiteral("LL-LCV1")), QStringLiteral("Tên mới 1"));
    QCOMPARE(ten(QStringLiteral("LL-LCV2")), QStringLiteral("Tên mới 2"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM LOAI_CONG_VIEC WHERE LOAICONGVIECID LIKE 'LL-LCV%'")).toInt(), 2);
}

namespace {

int loaiTheoTen(const char *ten)
{
    for (int i = 0; i < dsLoai().size(); ++i)
        if (qstrcmp(dsLoai().at(i).ten, ten) == 0)
            return i;
    return -1;
}

// A new line of part vtpt in the document's part grid, as the finder hands it over; its row.
int themDongVtpt(const LoaiPhieu &l, QDialog *d, const QString &vtpt)
{
    QSqlTableModel *m = l.luoi(d);
    if (qstrcmp(l.ten, "phieu sua chua") == 0) {
        // "+" gives an empty line, the finder fills the current one.
        auto *sc = static_cast<DV_PhieuSC *>(d);
        bam(d, QStringLiteral("toolButtonInsert"));
        auto *v = tim<QTableView>(d, QStringLiteral("tableViewVTPTGC"));
        auto *proxy = qobject_cast<QAbstractProxyModel *>(v->model());
        v->setCurrentIndex(proxy->mapFromSource(m->index(m->rowCount() - 1, 2)));
        sc->nhanDuLieuVtptID(vtpt);
    } else if (qstrcmp(l.ten, "bao gia dich vu") == 0) {
        tim<QTableView>(d, QStringLiteral("tableViewVTPTGC"))->setCurrentIndex(QModelIndex());
        static_cast<DV_BaoGia *>(d)->nhanDuLieuVtptID(vtpt);
    } else if (qstrcmp(l.ten, "phieu ban vt") == 0) {
        auto *b = static_cast<DV_PhieuBanVT *>(d);
        bam(b, QStringLiteral("toolButtonInsert"));
        auto *v = tim<QTableView>(d, QStringLiteral("tableViewVTPTGC"));
        v->setCurrentIndex(v->model()->index(b->modelVtpt()->rowCount() - 1, 1));
        b->nhanDuLieuVtptID(vtpt);
    } else {
        static_cast<DV_PDNDuTru *>(d)->nhanDuLieuVtptID(vtpt);
    }
    const int c = m->record().indexOf(QStringLiteral("VTPTID"));
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, c).data(Qt::EditRole).toString() == vtpt)
            return r;
    return -1;
}

} // namespace

void tst_luuloi::giaHeSo_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<QString>("maSC");        // empty: the document prices without a repair code
    QTest::addColumn<qlonglong>("donGia");
    QTest::addColumn<double>("tich");          // what the unit price cell holds
    // 45,678,901 × 1.1 is 50,246,791.1 and × 1.25 is 57,098,626.25: the quotation prices it
    // halves up; the repair order keeps the product and prices it truncated, the same whole
    // đồng either way.
    const QList<QPair<const char *, qlonglong>> heSo = {{"HS-1", 45678901}, {"HS-1.1", 50246791}, {"HS-1.25", 57098626}};
    const QList<double> tich = {45678901.0, 50246791.1, 57098626.25};
    for (const char *ten : {"bao gia dich vu", "phieu sua chua"})
        for (int i = 0; i < heSo.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(ten), QLatin1String(heSo.at(i).first))))
                << loaiTheoTen(ten) << QString::fromLatin1(heSo.at(i).first) << heSo.at(i).second
                << (QLatin1String(ten) == QLatin1String("phieu sua chua") ? tich.at(i) : double(heSo.at(i).second));
    for (const char *ten : {"phieu ban vt", "de nghi du tru"})
        QTest::newRow(ten) << loaiTheoTen(ten) << QString() << 45678901LL << 45678901.0;
}

// A gearbox at 45,678,901 đồng (above 2^24, where a float keeps only every 4th đồng) is priced
// to the đồng on every document, whatever the repair code's coefficient, and stored so.
void tst_luuloi::giaHeSo()
{
    QFETCH(int, loai);
    QFETCH(QString, maSC);
    QFETCH(qlonglong, donGia);
    QFETCH(double, tich);
    static bool daTao = false;
    if (!daTao) {
        daTao = true;
        QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_BAN, DON_GIA_DL) "
                                    "VALUES ('LL-HOPSO', 'Hộp số', 'Bộ', 45678901, 45678901)")));
        QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES ('LL-HOPSO', 'KLL', 9)")));
        for (const auto &h : QList<QPair<const char *, double>>{{"HS-1", 1.0}, {"HS-1.1", 1.1}, {"HS-1.25", 1.25}})
            QVERIFY(chay(QStringLiteral("INSERT INTO MA_SC (MASCID, MA_SC_TEN, HE_SO_TINH_GIA_VT, THEO_GIA_BAN, "
                                        "TINH_TRANG, MAP_TINH_GIA_CLD, HE_SO_TINH_GIA_CLD) VALUES (?, ?, ?, 1, 1, 1, 1)"),
                         {QLatin1String(h.first), QLatin1String(h.first), h.second}));
    }
    const LoaiPhieu &l = dsLoai().at(loai);
    const TienDong &t = tienDong().value(QLatin1String(l.ten));
    std::unique_ptr<QDialog> d(l.mo(QString()));
    QVERIFY(d);
    d->show();
    QSqlTableModel *m = l.luoi(d.get());
    const int r = themDongVtpt(l, d.get(), QStringLiteral("LL-HOPSO"));
    QVERIFY(r >= 0);
    // The repair code picked in its cell.
    if (!maSC.isEmpty())
        QVERIFY(m->setData(m->index(r, 1), maSC));
    QCOMPARE(m->index(r, t.cotDonGia).data(Qt::EditRole).toDouble(), tich);
    QCOMPARE(m->index(r, t.cotDonGia).data(Qt::EditRole).toLongLong(), donGia);
    const qlonglong thanhTien = (donGia * (100 + t.vat) + 50) / 100;
    QCOMPARE(m->index(r, t.cotTien).data(Qt::EditRole).toLongLong(), thanhTien);
    const QString seen = noiDung(bamLuu(d.get()));
    QVERIFY2(!seen.contains(QStringLiteral("Lỗi")), qPrintable(seen));
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? AND VTPTID = 'LL-HOPSO'")
                          .arg(m->record().fieldName(t.cotDonGia), m->record().fieldName(t.cotTien),
                               QLatin1String(l.bangDong), QLatin1String(l.khoa))));
    q.addBindValue(l.id(d.get()));
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toLongLong(), donGia);
    QCOMPARE(q.value(1).toLongLong(), thanhTien);
    QCOMPARE(dau(l, QStringLiteral("TONG_TIEN"), l.id(d.get())).toLongLong(), thanhTien);
}

void tst_luuloi::tongQuaLon_data()
{
    QTest::addColumn<int>("loai");
    for (const char *ten : {"phieu ban vt", "bao gia dich vu", "phieu sua chua", "de nghi du tru"})
        QTest::newRow(ten) << loaiTheoTen(ten);
}

// A stored document of 1,055 lines of 8,800,000,000,000,000 đồng each (each a line the grids
// take, their sum past any total a document holds), opened and saved: the save is refused
// naming the document, and its stored total and lines stay as they were.
void tst_luuloi::tongQuaLon()
{
    QFETCH(int, loai);
    const LoaiPhieu &l = dsLoai().at(loai);
    std::unique_ptr<QDialog> d;
    const QString id = haiDongDaLuu(l, &d);
    const QString so = dau(l, QStringLiteral("SOPHIEUID"), id).toString();
    const qlonglong tongCu = dau(l, QStringLiteral("TONG_TIEN"), id).toLongLong();
    QSqlTableModel *m = l.luoi(d.get());
    const QString cotTien = m->record().fieldName(tienDong().value(QLatin1String(l.ten)).cotTien);
    // The lines copied to 1,055, every one at the amount.
    QStringList cot;
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                     "AND TABLE_NAME = ? AND EXTRA NOT LIKE '%auto_increment%' ORDER BY ORDINAL_POSITION")));
    q.addBindValue(QLatin1String(l.bangDong));
    QVERIFY(q.exec());
    while (q.next())
        cot << QLatin1Char('`') + q.value(0).toString() + QLatin1Char('`');
    QVERIFY(chay(QStringLiteral("SET SESSION max_recursive_iterations = 10000")));
    QVERIFY(chay(QStringLiteral("INSERT INTO %1 (%2) WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s "
                                "WHERE n < 1053) SELECT %2 FROM s JOIN (SELECT * FROM %1 WHERE %3 = ? LIMIT 1) d")
                     .arg(QLatin1String(l.bangDong), cot.join(QLatin1Char(',')), QLatin1String(l.khoa)),
                 {id}));
    QVERIFY(chay(QStringLiteral("UPDATE %1 SET %2 = 8800000000000000 WHERE %3 = ?")
                     .arg(QLatin1String(l.bangDong), cotTien, QLatin1String(l.khoa)),
                 {id}));
    QCOMPARE(demDong(l, id), 1055LL);
    d.reset(l.mo(id));
    d->show();
    QCOMPARE(l.luoi(d.get())->rowCount(), 1055);
    const QString seen = noiDung(bamLuu(d.get()));
    QVERIFY2(seen.contains(QStringLiteral("%1: tổng tiền").arg(so))
                 && seen.contains(QStringLiteral("vượt số tiền lớn nhất một phiếu giữ được (9,007,199,254,740,991 đồng)"))
                 && !seen.contains(QStringLiteral("Đã cập nhật")),
             qPrintable(seen));
    QCOMPARE(dau(l, QStringLiteral("TONG_TIEN"), id).toLongLong(), tongCu);
    QCOMPARE(demDong(l, id), 1055LL);
}

// Three lines of 8,800,000,000,000,000 typed into a new parts sale: each line is taken, the
// document is refused with its total named, and nothing of it is stored.
void tst_luuloi::tongBaDongLon()
{
    for (int i = 1; i <= 3; ++i)
        QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_BAN, DON_GIA_DL) "
                                    "VALUES (?, 'Cầu sau', 'Bộ', 8000000000, 1)"),
                     {QStringLiteral("LL-LON-%1").arg(i)}));
    const LoaiPhieu &l = dsLoai().at(loaiTheoTen("phieu ban vt"));
    const qlonglong tatCa = giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_BAN_VT")).toLongLong();
    std::unique_ptr<QDialog> d(l.mo(QString()));
    d->show();
    QSqlTableModel *m = l.luoi(d.get());
    qlonglong tong = 0;
    for (int i = 1; i <= 3; ++i) {
        const int r = themDongVtpt(l, d.get(), QStringLiteral("LL-LON-%1").arg(i));
        QVERIFY(r >= 0);
        DialogResponder hop;
        QVERIFY(m->setData(m->index(r, TabVTPTGCModelPBVT::cSoLuong), 1000000.0));
        QVERIFY(hop.choXuLyXong());
        QVERIFY2(hop.seen.isEmpty(), qPrintable(hop.last().text));
        tong += m->index(r, TabVTPTGCModelPBVT::cThanhTien).data(Qt::EditRole).toLongLong();
    }
    const QString seen = noiDung(bamLuu(d.get()));
    QVERIFY2(seen.contains(QStringLiteral("%1: tổng tiền %2 đồng vượt").arg(d->windowTitle(), QLocale(QLocale::English).toString(tong))),
             qPrintable(seen));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_BAN_VT")).toLongLong(), tatCa);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_BAN_VT_CHI_TIET WHERE VTPTID LIKE 'LL-LON-%'")).toLongLong(), 0LL);
}

// docs/numbers-precision.md lists every float and toFloat() of the document code with its
// verdict: the same search over the sources gives the same lines, one for one.
void tst_luuloi::floatConLai()
{
    const QDir goc(QDir(qEnvironmentVariable("QELVO_DB_SOURCE_DIR")).filePath(QStringLiteral("..")));
    QFile doc(goc.filePath(QStringLiteral("docs/numbers-precision.md")));
    QVERIFY2(doc.open(QIODevice::ReadOnly), qPrintable(doc.fileName()));
    QStringList trongDoc;
    const QRegularExpression muc(QStringLiteral("^- `(src/[^`]+)`: `(.+)` — \\S"));
    for (const QString &l : QString::fromUtf8(doc.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = muc.match(l);
        if (m.hasMatch())
            trongDoc << m.captured(1) + QStringLiteral(": ") + m.captured(2);
    }
    QStringList trongMa;
    const QRegularExpression tim(QStringLiteral("toFloat\\(\\)|\\bfloat\\b"));
    for (const char *thuMuc : {"src/dichvu", "src/kinhdoanh", "src/platform/vantor", "src/platform/dquest", "src/core"}) {
        QDirIterator it(goc.filePath(QLatin1String(thuMuc)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString ten = goc.relativeFilePath(f.fileName());
            for (const QString &l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
                if (tim.match(l).hasMatch())
                    trongMa << ten + QStringLiteral(": ") + l.trimmed();
        }
    }
    trongDoc.sort();
    trongMa.sort();
    QStringList thieu, thua;
    for (const QString &l : qAsConst(trongMa))
        if (!trongDoc.contains(l))
            thieu << l;
    for (const QString &l : qAsConst(trongDoc))
        if (!trongMa.contains(l))
            thua << l;
    QVERIFY2(thieu.isEmpty(), qPrintable(QStringLiteral("not in the list:\n") + thieu.join(QLatin1Char('\n'))));
    QVERIFY2(thua.isEmpty(), qPrintable(QStringLiteral("no longer in the code:\n") + thua.join(QLatin1Char('\n'))));
    QCOMPARE(trongDoc.size(), trongMa.size());
}

// A server of its own, which a test stops and starts.
QELVO_TEST_MAIN_MAY_CHU_RIENG(tst_luuloi)

#include "tst_luuloi.moc"
