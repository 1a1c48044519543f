#include "phknhapxuat.h"
#include "baoloi.h"

#include "common.h"
#include "giadong.h"
#include "inphieu.h"
#include "luoidanhmuc.h"
#include "phknhapxuatmodel.h"

#include <QDebug>
#include <QVector>
#include <QSqlError>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <QUuid>
#include <vector>

DQ_DANG_KY_MODEL(PHKNhapXuat, "PHK_NHAP_XUAT",
    DQ_COT(PHIEUNXID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(USERNAME)
    DQ_COT(KHOID)
    DQ_COT(NGHIEPVUID)
    DQ_COT(SOPHIEUID)
    DQ_COT(CHUYEN_KHO_MA)
    DQ_COT(NGUOI_DAI_DIEN)
    DQ_COT(GHI_CHU)
    DQ_COT(NGAY_PHIEU)
    DQ_COT(NGAYNX)
    DQ_COT(DA_DONG_KY)
    DQ_COT(DA_EXPORT)
    DQ_COT(IS_HOAN_TAT)
    DQ_COT(IS_PHIEU_NHAP)
    DQ_COT(SU_DUNG)
    DQ_COT(TEN_NCC)
    DQ_COT(DIA_CHI_NCC)
    DQ_COT(DIEN_THOAI_NCC)
    DQ_COT(FAX_NCC)
    DQ_COT(MST_NCC)
    DQ_COT(EMAIL_NCC)
    DQ_COT(NCCID)
    DQ_COT(KHID)
    DQ_COT(TEN_KH)
    DQ_COT(DIA_CHI_KH)
    DQ_COT(DIEN_THOAI_KH)
    DQ_COT(FAX_KH)
    DQ_COT(MST_KH)
    DQ_COT(EMAIL_KH)
    DQ_COT(SOPHIEUNX)
    DQ_COT(TONG_TIEN)
    DQ_COT(PHKDNDUTRUID)
    DQ_COT(BIEN_SO)
    DQ_COT(PHIEN_BAN, DQ_PHIEN_BAN))

namespace {

// A repair order's part lines, then its material lines, one row per part: temporarily issued
// or not, with stock in the warehouse and on no slip line of the order yet. A part on several
// lines brings their sum; the stock join matches one row per part and warehouse.
const char *const SQL_NGUON_SC =
    "SELECT l.VTPTID, MAX(l.TEN_VTPT), MAX(l.TEN_DVT), SUM(l.SL_YEU_CAU), MAX(t.SL_TON_HT), "
    "MAX(l.IS_TAM_XUAT) AS IS_TAM_XUAT, MAX(l.IS_NO_KHACH), 0 "
    "FROM PHIEU_SUA_CHUA_VTPT_GC l JOIN TON_KHO t ON t.VTPTID = l.VTPTID AND t.KHOID = :kho1 "
    "WHERE l.PHIEUSUACHUAID = :phieu1 AND l.VTPTID NOT IN (SELECT c.VTPTID FROM PHK_NHAP_XUAT_CHI_TIET c "
    "WHERE c.PHIEUSUACHUAID = :phieu2 AND c.VTPTID IS NOT NULL) GROUP BY l.VTPTID "
    "UNION ALL "
    "SELECT l.VTPTID, MAX(l.TEN_VTPT), MAX(l.TEN_DVT), SUM(l.SO_LUONG), MAX(t.SL_TON_HT), "
    "MAX(l.IS_TAM_XUAT) AS IS_TAM_XUAT, MAX(l.IS_NO_KHACH), 1 "
    "FROM PHIEU_SUA_CHUA_VT_DS l JOIN TON_KHO t ON t.VTPTID = l.VTPTID AND t.KHOID = :kho2 "
    "WHERE l.PHIEUSUACHUAID = :phieu3 AND l.VTPTID NOT IN (SELECT c.VTPTID FROM PHK_NHAP_XUAT_CHI_TIET c "
    "WHERE c.PHIEUSUACHUAID = :phieu4 AND c.VTPTID IS NOT NULL) GROUP BY l.VTPTID";

const char *const SQL_NGUON_BAN =
    "SELECT l.VTPTID, MAX(l.TEN_VTPT), MAX(l.TEN_DVT), SUM(l.SL_YEU_CAU), MAX(t.SL_TON_HT), "
    "MAX(l.IS_TAM_XUAT) AS IS_TAM_XUAT "
    "FROM PHIEU_BAN_VT_CHI_TIET l JOIN TON_KHO t ON t.VTPTID = l.VTPTID AND t.KHOID = :kho1 "
    "WHERE l.PHIEUBANVTID = :phieu1 AND l.VTPTID NOT IN (SELECT c.VTPTID FROM PHK_NHAP_XUAT_CHI_TIET c "
    "WHERE c.PHIEUBANVTID = :phieu2 AND c.VTPTID IS NOT NULL) GROUP BY l.VTPTID";

} // namespace

PHKNhapXuat::PHKNhapXuat() : m_query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false))
{
    setPrimaryKeyName(QStringLiteral("PHIEUNXID"));
    m_chiTiet = new PHKNhapXuatModel;
}

PHKNhapXuat::~PHKNhapXuat()
{
    delete m_chiTiet;
}

void PHKNhapXuat::taoModelChiTiet()
{
    delete m_chiTiet;
    m_chiTiet = new PHKNhapXuatModel;
}

namespace {
QString locDongPhieuKho(QSqlTableModel *m, const QVariant &id)
{
    return GiaDong::locTheoPhieu(m, QStringLiteral("PHIEUNXID"), id.toString(), QStringLiteral("1 = 1"));
}
} // namespace

void PHKNhapXuat::locChiTiet() { m_chiTiet->setFilter(locDongPhieuKho(m_chiTiet, PHIEUNXID.get())); }

void PHKNhapXuat::locChiTietMotLan()
{
    datLocLuoi(m_chiTiet, locDongPhieuKho(m_chiTiet, PHIEUNXID.get()));
    if (!m_chiTiet->query().isActive())
        m_chiTiet->select();
}

void PHKNhapXuat::themVtpt(int row, double soLuong, double vat)
{
    using C = PHKNhapXuatModel;
    PHKNhapXuatModel *m = m_chiTiet;
    m->insertRows(row, 1);
    m->setData(m->index(row, C::cPhieu), PHIEUNXID.get().toString());
    m->setData(m->index(row, C::cSoLuong), soLuong);
    m->setData(m->index(row, C::cVat), static_cast<double>(vat));
    m->setData(m->index(row, C::cKho), Common::thamSo.khoHienTai.get());
    m->setData(m->index(row, C::cLaPhieuNhap), IS_PHIEU_NHAP.get().toBool());
    qDebug() << "Nhap vao khoid " << Common::thamSo.khoHienTai.get().toString();
}

void PHKNhapXuat::khoiTaoMoi(bool phieuNhap)
{
    PHIEUNXID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    IS_PHIEU_NHAP = phieuNhap;
    NGAYNX = QDate::currentDate();
    USERNAME = Common::currentUserName;
    IS_HOAN_TAT = false;
    DA_DONG_KY = false;
    SU_DUNG = true;
    DA_EXPORT = false;
}

void PHKNhapXuat::nhanVtpt(const QVariant &vtptId, int dongHienTai)
{
    using C = PHKNhapXuatModel;
    PHKNhapXuatModel *m = m_chiTiet;
    if (Common::findIndex(m, vtptId, QStringLiteral("VTPTID")) != -1)
        return;
    if (dongHienTai >= 0 && dongHienTai < m->rowCount()
        && m->index(dongHienTai, C::cVtpt).data(Qt::EditRole).toString().isEmpty()) {
        m->setData(m->index(dongHienTai, C::cVtpt), vtptId);
        return;
    }
    const int r = m->rowCount();
    themVtpt(r, 1, Common::thamSo.vat.get().toDouble());
    // A part that cannot be read leaves no new line behind.
    if (!m->setData(m->index(r, C::cVtpt), vtptId))
        m->removeRows(r, 1);
}

void PHKNhapXuat::inPhieu()
{
    xemBaoCaoDichVu(QStringLiteral("dv_phieu_nhap_kho.lrxml"),
                    {{QStringLiteral("id"), PHIEUNXID.get()},
                     {QStringLiteral("bangChu"),
                      Common::docso(static_cast<quint64>(qMax<qlonglong>(0, TONG_TIEN.get().toLongLong())))}});
}

bool PHKNhapXuat::setHoanTatDeNghiDuTru(const QString &deNghiId)
{
    m_query = QSqlQuery(QSqlDatabase::database());
    // A request another receipt closed meanwhile is not closed twice.
    m_query.prepare(QStringLiteral("update PHK_DN_DU_TRU set IS_HOAN_TAT = true where PHKDNDUTRUID = :deNghiId "
                                   "and not IFNULL(IS_HOAN_TAT, false)"));
    m_query.bindValue(QStringLiteral(":deNghiId"), deNghiId);
    if (!m_query.exec()) {
        thongBaoLoi = m_query.loi();
        return false;
    }
    if (m_query.numRowsAffected() > 0)
        return true;
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT SOPHIEUID FROM PHK_DN_DU_TRU WHERE PHKDNDUTRUID = ?"));
    q.addBindValue(deNghiId);
    if (q.exec() && q.next())
        thongBaoLoi = QStringLiteral("Phiếu đề nghị %1 đã nhập đủ: một phiếu nhập khác đã đóng phiếu này.")
                          .arg(q.value(0).toString());
    else
        thongBaoLoi = QStringLiteral("Không tìm thấy phiếu đề nghị ") + deNghiId;
    return false;
}

bool PHKNhapXuat::themDongTuNguon(Nguon nguon, const QString &idNguon, const QVariant &khoId, QString *loi)
{
    using C = PHKNhapXuatModel;
    QSqlQuery q(QSqlDatabase::database());
    const QString kho = Common::thamSo.khoHienTai.get().toString();
    q.prepare(QLatin1String(nguon == NguonSuaChua ? SQL_NGUON_SC : SQL_NGUON_BAN));
    q.bindValue(QStringLiteral(":kho1"), kho);
    q.bindValue(QStringLiteral(":phieu1"), idNguon);
    q.bindValue(QStringLiteral(":phieu2"), idNguon);
    if (nguon == NguonSuaChua) {
        q.bindValue(QStringLiteral(":kho2"), kho);
        q.bindValue(QStringLiteral(":phieu3"), idNguon);
        q.bindValue(QStringLiteral(":phieu4"), idNguon);
    }
    if (!q.exec()) {
        if (loi)
            *loi = loiCsdl(q.lastError());
        qWarning().noquote() << "Khong doc duoc dong nguon" << q.lastError().text();
        return false;
    }
    PHKNhapXuatModel *m = m_chiTiet;
    while (q.next()) {
        const bool tamXuat = q.value(QStringLiteral("IS_TAM_XUAT")).toBool();
        if (nguon == NguonBanVT)
            qDebug() << "tam xuat " << tamXuat;
        if (!tamXuat)
            continue;
        const int r = m->rowCount();
        themVtpt(r, q.value(3).toDouble(), Common::thamSo.vat.get().toDouble());
        m->setData(m->index(r, C::cVtpt), q.value(0));
        m->setData(m->index(r, C::cPhieu), PHIEUNXID.get().toString());
        m->setData(m->index(r, C::cKho), khoId);
        if (nguon == NguonSuaChua) {
            m->setData(m->index(r, C::cNgayNX), QDate::currentDate());
            m->setData(m->index(r, C::cPhieuSC), idNguon);
        } else {
            m->setData(m->index(r, C::cPhieuBan), idNguon);
        }
        m->setData(m->index(r, C::cSuDung), true);
    }
    return true;
}

bool PHKNhapXuat::laDeNghiThongThuong(const QString &id)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT 1 FROM PHK_DN_THONG_THUONG WHERE PHKDNTTID = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return q.exec() && q.next();
}

QString PHKNhapXuat::timNguonTheoSo(const QString &soPhieu)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT PHIEUSUACHUAID FROM PHIEU_SUA_CHUA WHERE SOPHIEUID = :so1 UNION ALL "
                             "SELECT PHIEUBANVTID FROM PHIEU_BAN_VT WHERE SOPHIEUID = :so2"));
    q.bindValue(QStringLiteral(":so1"), soPhieu);
    q.bindValue(QStringLiteral(":so2"), soPhieu);
    if (!q.exec() || !q.next())
        return QString();
    return q.value(0).toString();
}

bool PHKNhapXuat::ghiDau(bool daLuu)
{
    if (daLuu)
        return update(PHIEUNXID.get().toString());
    const QString tienTo = IS_PHIEU_NHAP.get().toBool() ? QStringLiteral("PN.") : QStringLiteral("PX.");
    bool ok = false;
    for (int lan = 0; lan < 2 && !ok; ++lan) {
        if (!common::soMoi(tableName(), tienTo, QStringLiteral("SOPHIEUID"), &SOPHIEUID, &thongBaoLoi))
            break;
        ok = insert();
        if (!ok && !thongBaoLoi.contains(QLatin1String("UQ_PHK_NHAP_XUAT_SO")))
            break;
    }
    return ok;
}

namespace {
double lamTronSoLuong(double so) { return std::round(so * 10000.0) / 10000.0; }
// A cell of a line as it stands, read without a record of the whole line.
QVariant oDong(const QSqlTableModel *m, int r, int c) { return m->QSqlTableModel::data(oLuoi(m, r, c), Qt::EditRole); }
} // namespace

bool PHKNhapXuat::kiemTraTonXuat(QString *loi, bool khoa)
{
    using C = PHKNhapXuatModel;
    // Made sure of the connection as the save's own transaction is: a read before it. Prepared
    // at the first issue line, so a receipt costs the server nothing.
    LenhGiu q;
    bool daSoan = false;
    const int cotKhoa = m_chiTiet->fieldIndex(QStringLiteral("PHKNXCTID"));
    // The stock left after the slip is shown only once every line has passed.
    QVector<QPair<int, double>> conLai;
    const int soDong = m_chiTiet->rowCount();
    for (int r = 0; r < soDong; ++r) {
        if (GiaDong::laDongXoa(m_chiTiet, r))
            continue;
        const auto o = [this, r](int c) { return oDong(m_chiTiet, r, c); };
        if (o(C::cLaPhieuNhap).toBool())
            continue;
        const QString vtpt = o(C::cVtpt).toString();
        if (vtpt.isEmpty())
            continue;
        if (!daSoan) {
            q.prepare(QStringLiteral(
                "SELECT IFNULL(SUM(t.SL_TON_HT), 0), (SELECT IFNULL(SUM(ROUND(c.SO_LUONG, 4)), 0) FROM PHK_NHAP_XUAT_CHI_TIET c "
                "WHERE c.PHKNXCTID = ? AND c.VTPTID = ? AND c.KHOID = ? AND NOT IFNULL(c.IS_PHIEU_NHAP, FALSE)) "
                "FROM TON_KHO t WHERE t.VTPTID = ? AND t.KHOID = ?")
                      + (khoa ? QStringLiteral(" FOR UPDATE") : QString()));
            daSoan = true;
        }
        QVariant kho = o(C::cKho);
        if (kho.toString().isEmpty())
            kho = KHOID.get();
        const double soLuong = lamTronSoLuong(o(C::cSoLuong).toDouble());
        for (const QVariant &v : {cotKhoa >= 0 ? o(cotKhoa) : QVariant(), QVariant(vtpt), kho, QVariant(vtpt), kho})
            q.addBindValue(v);
        if (!q.exec() || !q.next()) {
            if (loi)
                *loi = q.loi(QStringLiteral("Không đọc được tồn kho của %1: ").arg(vtpt));
            return false;
        }
        // The stored line already took its quantity out of the stock, so it may hold both.
        const double tonKho = lamTronSoLuong(q.value(0).toDouble());
        const double daGiu = lamTronSoLuong(q.value(1).toDouble());
        const double ton = lamTronSoLuong(tonKho + daGiu);
        if (soLuong > ton) {
            if (loi) {
                const QString giu = daGiu > 0 ? QStringLiteral(" (dòng đã xuất %1, tối đa %2)")
                                                    .arg(QString::number(daGiu), QString::number(qMax(0.0, ton)))
                                              : QString();
                *loi = QStringLiteral("Phụ tùng %1 (%2) chỉ còn tồn %3, chỉ có thể xuất thêm %4%5, "
                                      "không thể xuất số lượng %6.")
                           .arg(vtpt, o(C::cTen).toString(), QString::number(tonKho),
                                QString::number(qMax(0.0, tonKho)), giu, QString::number(soLuong));
            }
            return false;
        }
        if (!khoa)
            conLai.append({r, ton - soLuong});
    }
    for (const auto &c : qAsConst(conLai)) {
        const QModelIndex o = m_chiTiet->index(c.first, PHKNhapXuatModel::cTonHienTai);
        if (lamTronSoLuong(o.data(Qt::EditRole).toDouble()) != lamTronSoLuong(c.second))
            m_chiTiet->QSqlTableModel::setData(o, c.second, Qt::EditRole);
    }
    return true;
}

namespace {

// What a slip line is checked against when it is taken from a source document: the source's
// header read with a lock (its number), the source's lines of the part (or the line itself) as
// they stand, read with locks, then another slip's line that took it, read with a lock too.
struct NguonDong
{
    int cot;              // the line's column holding the source key
    int cotPhieu;         // the line's column holding the source document's key
    bool phieuNhap;       // checked on receipt lines, else on issue lines
    bool theoVtpt;        // the source's lines are those of the part, else the one of the key
    const char *khoa;     // the source's number (binds: key)
    const char *dong[2];  // per table: count, quantity, marked for issue, owed (binds: key, part)
    const char *daLay;    // binds: key, [part,] this slip
    const char *lam;      // what the other slip did with the line
};

const char *const SQL_SLIP_KHAC =
    "SELECT p.SOPHIEUID FROM PHK_NHAP_XUAT_CHI_TIET c JOIN PHK_NHAP_XUAT p ON p.PHIEUNXID = c.PHIEUNXID WHERE ";

#define QELVO_DONG_XUAT(bang, khoa, soLuong)                                                                   \
    "SELECT COUNT(*), IFNULL(SUM(" soLuong "), 0), IFNULL(MAX(IFNULL(IS_TAM_XUAT, FALSE)), 0), "               \
    "IFNULL(MAX(IFNULL(IS_NO_KHACH, FALSE)), 0) FROM " bang " WHERE " khoa " = ? AND VTPTID = ? LOCK IN SHARE MODE"

const NguonDong NGUON_DONG[] = {
    {PHKNhapXuatModel::cPhieuSC, PHKNhapXuatModel::cPhieuSC, false, true,
     "SELECT SOPHIEUID FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ? FOR UPDATE",
     {QELVO_DONG_XUAT("PHIEU_SUA_CHUA_VTPT_GC", "PHIEUSUACHUAID", "SL_YEU_CAU"),
      QELVO_DONG_XUAT("PHIEU_SUA_CHUA_VT_DS", "PHIEUSUACHUAID", "SO_LUONG")},
     "c.PHIEUSUACHUAID = ? AND c.VTPTID = ? AND c.PHIEUNXID <> ? LIMIT 1 FOR UPDATE", "đã xuất"},
    {PHKNhapXuatModel::cPhieuBan, PHKNhapXuatModel::cPhieuBan, false, true,
     "SELECT SOPHIEUID FROM PHIEU_BAN_VT WHERE PHIEUBANVTID = ? FOR UPDATE",
     {QELVO_DONG_XUAT("PHIEU_BAN_VT_CHI_TIET", "PHIEUBANVTID", "SL_YEU_CAU"), nullptr},
     "c.PHIEUBANVTID = ? AND c.VTPTID = ? AND c.PHIEUNXID <> ? LIMIT 1 FOR UPDATE", "đã xuất"},
    // A request's line carries no issue marks.
    {PHKNhapXuatModel::cDuTru, PHKNhapXuatModel::cDuTru, true, true,
     "SELECT SOPHIEUID FROM PHK_DN_DU_TRU WHERE PHKDNDUTRUID = ? FOR UPDATE",
     {"SELECT COUNT(*), IFNULL(SUM(SO_LUONG), 0), 1, 0 FROM PHK_DN_DU_TRU_CHI_TIET WHERE PHKDNDUTRUID = ? "
      "AND VTPTID = ? LOCK IN SHARE MODE",
      nullptr},
     "c.PHKDNDUTRUID = ? AND c.VTPTID = ? AND c.PHIEUNXID <> ? LIMIT 1 FOR UPDATE", "đã nhập đủ"},
    // An ordinary request's line is named by its own key; it counts only while it still asks
    // for the part the slip took from it.
    {PHKNhapXuatModel::cDnttCt, PHKNhapXuatModel::cDntt, true, false,
     "SELECT p.SOPHIEUID FROM PHK_DN_THONG_THUONG_CHI_TIET l JOIN PHK_DN_THONG_THUONG p "
     "ON p.PHKDNTTID = l.PHKDNTTID WHERE l.PHKDNTTCTID = ? FOR UPDATE",
     {"SELECT COUNT(*), IFNULL(SUM(SO_LUONG), 0), 1, 0 FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE PHKDNTTCTID = ? "
      "AND VTPTID = ? LOCK IN SHARE MODE",
      nullptr},
     "c.PHKDNTTCTID = ? AND c.PHIEUNXID <> ? LIMIT 1 FOR UPDATE", "đã nhập đủ"},
};

#undef QELVO_DONG_XUAT

// The other slip's number that took the line of key and part (empty when none), read through
// q, prepared with n's statement when it is not yet.
bool docPhieuKhac(QSqlQuery &q, const NguonDong &n, const QVariant &khoa, const QString &vtpt, const QString &phieu,
                  QString *soPhieu, QString *loi)
{
    if (q.lastQuery().isEmpty()) {
        q.setForwardOnly(true);
        q.prepare(QLatin1String(SQL_SLIP_KHAC) + QLatin1String(n.daLay));
    }
    q.addBindValue(khoa);
    if (n.theoVtpt)
        q.addBindValue(vtpt);
    q.addBindValue(phieu);
    if (!q.exec()) {
        if (loi)
            *loi = loiCsdl(q.lastError());
        return false;
    }
    *soPhieu = q.next() ? q.value(0).toString() : QString();
    return true;
}

// One source line (or a part's lines) that the slip's new lines take, with what they take.
struct MucNguon
{
    int loai;             // index into NGUON_DONG
    QString phieu;        // the source document's key, for the order of the locks
    QVariant khoa;
    QString vtpt;
    QString ten;
    double soLuong;
};

// The source's lines of the part as they stand, read through the kind's statements.
struct DongNguon
{
    bool coDong = false;     // some line is there
    bool conXuat = false;    // some line is still marked for issue and not owed
    bool noKhach = false;    // some line is owed to the customer
    double soLuong = 0;      // the quantity of the lines still marked for issue and not owed
};

bool docDongNguon(std::vector<QSqlQuery> &lenh, const NguonDong &n, const MucNguon &m, DongNguon *d, QString *loi)
{
    for (int t = 0; t < 2 && n.dong[t]; ++t) {
        QSqlQuery &q = lenh[t];
        if (q.lastQuery().isEmpty()) {
            q.setForwardOnly(true);
            q.prepare(QLatin1String(n.dong[t]));
        }
        q.addBindValue(m.khoa);
        q.addBindValue(m.vtpt);
        if (!q.exec() || !q.next()) {
            if (loi)
                *loi = loiCsdl(q.lastError());
            return false;
        }
        if (q.value(0).toInt() == 0)
            continue;
        d->coDong = true;
        // Marks go by part and table, so a table's lines issue together or not at all.
        const bool noKhach = q.value(3).toBool();
        d->noKhach = d->noKhach || noKhach;
        if (q.value(2).toBool() && !noKhach) {
            d->conXuat = true;
            d->soLuong += q.value(1).toDouble();
        }
    }
    return true;
}

} // namespace

bool PHKNhapXuat::phieuDaXuat(Nguon nguon, const QString &idNguon, const QString &vtpt, const QString &boQua,
                              QString *soPhieu, QString *loi)
{
    QSqlQuery q(QSqlDatabase::database());
    return docPhieuKhac(q, NGUON_DONG[nguon == NguonSuaChua ? 0 : 1], idNguon, vtpt, boQua, soPhieu, loi);
}

bool PHKNhapXuat::kiemTraNguonConMo(QString *loi)
{
    using C = PHKNhapXuatModel;
    constexpr int soNguon = int(sizeof NGUON_DONG / sizeof NGUON_DONG[0]);
    // What the new lines take, summed per source line (a part on two lines of the slip counts once).
    std::vector<MucNguon> muc;
    const int soDong = m_chiTiet->rowCount();
    for (int r = 0; r < soDong; ++r) {
        // A new row ("*") is never one marked for removal ("!").
        if (!laDongMoi(m_chiTiet, r))
            continue;
        const auto o = [this, r](int c) { return oDong(m_chiTiet, r, c); };
        const bool dongNhap = o(C::cLaPhieuNhap).toBool();
        for (int k = 0; k < soNguon; ++k) {
            const NguonDong &n = NGUON_DONG[k];
            if (n.phieuNhap != dongNhap)
                continue;
            const QVariant khoa = o(n.cot);
            if (khoa.toString().isEmpty())
                continue;
            const QString vtpt = o(C::cVtpt).toString();
            const double soLuong = lamTronSoLuong(o(C::cSoLuong).toDouble());
            auto cu = std::find_if(muc.begin(), muc.end(), [&](const MucNguon &m) {
                return m.loai == k && m.khoa.toString() == khoa.toString() && (!n.theoVtpt || m.vtpt == vtpt);
            });
            if (cu != muc.end())
                cu->soLuong = lamTronSoLuong(cu->soLuong + soLuong);
            else
                muc.push_back({k, o(n.cotPhieu).toString(), khoa, vtpt, o(C::cTen).toString(), soLuong});
        }
    }
    // The sources are locked in the order of their keys, whatever the order of the lines: two
    // slips taking lines of the same documents in opposite orders wait for each other instead of
    // deadlocking.
    std::stable_sort(muc.begin(), muc.end(), [](const MucNguon &a, const MucNguon &b) {
        return std::make_tuple(a.loai, a.phieu, a.khoa.toString(), a.vtpt)
            < std::make_tuple(b.loai, b.phieu, b.khoa.toString(), b.vtpt);
    });
    if (muc.empty())
        return true;
    // Each kind's statements are prepared at its first line, not again for every line.
    std::vector<QSqlQuery> lenhNguon, lenhKhac;
    std::vector<std::vector<QSqlQuery>> lenhDong(soNguon);
    for (int i = 0; i < soNguon; ++i) {
        lenhNguon.emplace_back(QSqlDatabase::database());
        lenhKhac.emplace_back(QSqlDatabase::database());
        for (int t = 0; t < 2; ++t)
            lenhDong[i].emplace_back(QSqlDatabase::database());
    }
    const QString phieu = PHIEUNXID.get().toString();
    const QString viec = IS_PHIEU_NHAP.get().toBool() ? QStringLiteral("nhập") : QStringLiteral("xuất");
    for (const MucNguon &m : muc) {
        const NguonDong &n = NGUON_DONG[m.loai];
        const QString &vtpt = m.vtpt;
        const QString &ten = m.ten;
        QSqlQuery &q = lenhNguon[m.loai];
        if (q.lastQuery().isEmpty()) {
            q.setForwardOnly(true);
            q.prepare(QLatin1String(n.khoa));
        }
        q.addBindValue(m.khoa);
        if (!q.exec()) {
            if (loi)
                *loi = loiCsdl(q.lastError());
            return false;
        }
        if (!q.next()) {
            if (loi)
                *loi = QStringLiteral("Không thể lưu: phiếu nguồn của dòng %1 (%2) không còn nữa.").arg(vtpt, ten);
            return false;
        }
        const QString so = q.value(0).toString();
        DongNguon d;
        if (!docDongNguon(lenhDong[m.loai], n, m, &d, loi))
            return false;
        if (!d.coDong) {
            if (loi)
                *loi = QStringLiteral("Không thể lưu: dòng %1 (%2) không còn trong phiếu %3.").arg(vtpt, ten, so);
            return false;
        }
        QString khac;
        if (!docPhieuKhac(lenhKhac[m.loai], n, m.khoa, vtpt, phieu, &khac, loi))
            return false;
        if (!khac.isEmpty()) {
            if (loi)
                *loi = QStringLiteral("Không thể lưu: dòng %1 (%2) của phiếu %3 %4 ở phiếu %5.")
                           .arg(vtpt, ten, so, QString::fromUtf8(n.lam), khac);
            return false;
        }
        // The line as this slip took it: still marked for issue, not owed, and enough of it.
        QString doi;
        if (!d.conXuat)
            doi = d.noKhach ? QStringLiteral("đã chuyển sang nợ khách")
                            : QStringLiteral("không còn được đánh dấu tạm xuất");
        else if (lamTronSoLuong(d.soLuong) < m.soLuong)
            doi = QStringLiteral("chỉ còn số lượng %1, không thể %2 số lượng %3")
                      .arg(QString::number(lamTronSoLuong(d.soLuong)), viec, QString::number(m.soLuong));
        if (!doi.isEmpty()) {
            if (loi)
                *loi = QStringLiteral("Không thể lưu: dòng %1 (%2) của phiếu %3 %4. Hãy lấy lại dòng từ phiếu %3.")
                           .arg(vtpt, ten, so, doi);
            return false;
        }
    }
    return true;
}

bool PHKNhapXuat::luu(bool daLuu, const DanhDauNguon &danhDauNguon, QString *loi, LoiLuu *kieu)
{
    if (!GiaDong::dongCoVtpt({{m_chiTiet, PHKNhapXuatModel::cVtpt, QString()}}, loi)) {
        if (kieu)
            *kieu = LoiDong;
        return false;
    }
    LoiLuu buoc = KhongLoi;
    const QVariant soCu = SOPHIEUID.get();
    GiaDong::KhoiPhuc giu;
    const bool ok = luuLuoi({m_chiTiet}, loi, [&](QString *l) {
        // Each attempt of the save starts afresh.
        buoc = KhongLoi;
        if (!ghiDau(daLuu)) {
            buoc = LoiDau;
            if (l)
                *l = thongBaoLoi;
            return false;
        }
        // The source lines and the stock, read again under locks: another slip may have
        // taken them since the form read them.
        if (!kiemTraNguonConMo(l) || !kiemTraTonXuat(l, true)) {
            buoc = LoiNguon;
            return false;
        }
        if (danhDauNguon && !danhDauNguon(l)) {
            buoc = LoiNguon;
            return false;
        }
        return true;
    });
    if (!ok) {
        if (buoc == KhongLoi)
            buoc = LoiDong;
        // A new slip stays new: its next save draws a number again.
        if (!daLuu)
            SOPHIEUID = soCu;
    }
    if (kieu)
        *kieu = buoc;
    return ok;
}
