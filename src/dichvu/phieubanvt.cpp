/*
 * Stores a parts sale and its lines, changes its state marks, fills it from a quotation and opens
 * its printed forms. A save goes from luu through the line check into one transaction, where
 * ghiDauPhieu updates the header or inserts it under a new number. The marks bypass that path:
 * each prepares its own UPDATE on the shared m_query and lets chayCapNhat judge the result.
 * Because m_query is shared, a new statement replaces the previous one and its result. Failure
 * reasons are left in thongBaoLoi, and some calls also copy them to the caller.
 */
#include "phieubanvt.h"
#include "config_sqlconnect.h"
#include "dqmodel.h"
#include "baoloi.h"

#include "common.h"
#include "giadong.h"
#include "hoantatphieu.h"
#include "inphieu.h"
#include "luoidanhmuc.h"
#include "phieubaogia.h"
#include "tabvtptgcmodel.h"
#include "tabvtptgcmodelpbvt.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>

DQ_DANG_KY_MODEL(PhieuBanVT, "PHIEU_BAN_VT",
    DQ_COT(PHIEUBANVTID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(SOPHIEUID)
    DQ_COT(USERNAME)
    DQ_COT(KHID)
    DQ_COT(TEN_NV_SUA)
    DQ_COT(TEN_LOAI_CV)
    DQ_COT(PHIEU_DX_CHI_HH)
    DQ_COT(SO_KM_CU)
    DQ_COT(TONG_TIEN)
    DQ_COT(LOI_NHUAN)
    DQ_COT(NGAY_SUA)
    DQ_COT(YEU_CAU_KH)
    DQ_COT(NGAY_BAO_GIA)
    DQ_COT(NGAY_IN)
    DQ_COT(HOA_HONG_THUC_CHI)
    DQ_COT(HOA_HONG_CO_THE)
    DQ_COT(NGAY_XUAT_HOA_DON)
    DQ_COT(CO_CHI_HH)
    DQ_COT(DA_IN)
    DQ_COT(HOAN_TAT)
    DQ_COT(DA_CHI_HH)
    DQ_COT(IS_BAO_GIA_BAN)
    DQ_COT(TINH_TRANG)
    DQ_COT(BIEN_SO)
    DQ_COT(TEN_KH)
    DQ_COT(DIA_CHI_KH)
    DQ_COT(DIEN_THOAI_KH)
    DQ_COT(FAX_KH)
    DQ_COT(MST_KH)
    DQ_COT(TEN_NLH)
    DQ_COT(DIEN_THOAI_NLH)
    DQ_COT(EMAIL_KH)
    DQ_COT(SO_KM_MOI)
    DQ_COT(NGAY_HEN)
    DQ_COT(NGAY_GIO_GIAO)
    DQ_COT(NGAY_GIO_NHAN)
    DQ_COT(DIEN_THOAI_CVDV)
    DQ_COT(NGAY_TAO)
    DQ_COT(TEN_CVDV)
    DQ_COT(DA_XUAT_KHO)
    DQ_COT(NGAY_HOAN_TAT)
    DQ_COT(HDID)
    DQ_COT(PHIEN_BAN, DQ_PHIEN_BAN))

PhieuBanVT::PhieuBanVT() : m_query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false))
{
    setPrimaryKeyName(QStringLiteral("PHIEUBANVTID"));
}

PhieuBanVT::~PhieuBanVT() = default;

// Unset fields are left out of the UPDATE, so the row keeps what the invoice, commission,
// completion and warehouse steps stored there.
void PhieuBanVT::boCotKhongGhi()
{
    HDID.unset();
    NGAY_XUAT_HOA_DON.unset();
    DA_CHI_HH.unset();
    PHIEU_DX_CHI_HH.unset();
    HOAN_TAT.unset();
    NGAY_HOAN_TAT.unset();
    DA_XUAT_KHO.unset();
}

// Only a record that holds HOAN_TAT as false asks the database whether the sale is still open; one
// already read as completed goes straight to the write.
bool PhieuBanVT::update(const QString &key)
{
    // A sale completed since this record read it open is not saved over.
    if (!HOAN_TAT.get().toBool()
        && !HoanTatPhieu::kiemTraChuaHoanTat(tableName(), primaryKeyName(), key, false, &thongBaoLoi))
        return false;
    // Must follow the check above, which still reads HOAN_TAT.
    boCotKhongGhi();
    return DQModel::update(key);
}

bool PhieuBanVT::update(const DQWhere &where)
{
    boCotKhongGhi();
    return DQModel::update(where);
}

// Each state operation starts here and binds its values afterwards, since preparing again drops
// the earlier statement.
void PhieuBanVT::chuanBi(const QString &sql)
{
    m_query.setForwardOnly(true);
    m_query.prepare(sql);
}

// Tells two failures apart: a statement that ran but matched no row reports khongDong, and one
// that did not run reports the database's reason. tenHam only labels the log line.
bool PhieuBanVT::chayCapNhat(const char *tenHam, const QString &khongDong)
{
    if (m_query.exec()) {
        if (m_query.numRowsAffected() > 0)
            return true;
        qDebug().noquote() << khongDong;
        thongBaoLoi = khongDong;
        return false;
    }
    // The reason, and the connection opened again when it was lost, so that a retry works.
    thongBaoLoi = m_query.loi();
    qDebug().noquote() << QStringLiteral("Loi truy van PhieuBanVT::%1 ").arg(QLatin1String(tenHam))
                       << m_query.lastError().text();
    return false;
}

// The WHERE names the part and the sale, not a line key, so each line of the sale with that part
// gets the mark.
bool PhieuBanVT::setNoKhach(const QString &vtptId, const QString &maPhieu, bool isNoKhach)
{
    chuanBi(QStringLiteral("UPDATE PHIEU_BAN_VT_CHI_TIET set IS_NO_KHACH = :isNoKhach where VTPTID = :vtpid and "
                           "PHIEUBANVTID = :maPhieuuuid"));
    m_query.bindValue(QStringLiteral(":vtpid"), vtptId);
    m_query.bindValue(QStringLiteral(":maPhieuuuid"), maPhieu);
    m_query.bindValue(QStringLiteral(":isNoKhach"), isNoKhach);
    return chayCapNhat("setNoKhach", QStringLiteral("Khong co cot nao duoc cap nhat "));
}

bool PhieuBanVT::setTamXuat(const QString &vtptId, const QString &maPhieu, bool isTamXuat)
{
    chuanBi(QStringLiteral("UPDATE PHIEU_BAN_VT_CHI_TIET set IS_TAM_XUAT = :isNoKhach,NGAY_TAM_XUAT = :ngayTamXuat "
                           "where VTPTID = :vtpid and PHIEUBANVTID = :maPhieuuuid"));
    m_query.bindValue(QStringLiteral(":vtpid"), vtptId);
    m_query.bindValue(QStringLiteral(":maPhieuuuid"), maPhieu);
    // The placeholder is called :isNoKhach, but here it carries the IS_TAM_XUAT value.
    m_query.bindValue(QStringLiteral(":isNoKhach"), isTamXuat);
    m_query.bindValue(QStringLiteral(":ngayTamXuat"), QDate::currentDate());
    if (!chayCapNhat("setTamXuat", QStringLiteral("Khong co cot nao duoc cap nhat ")))
        return false;
    qDebug() << "istamXuat " << (isTamXuat ? "true" : "false");
    return true;
}

// Writes the row only: the DA_XUAT_KHO field of this object keeps its earlier value. PHIEUBANVTID
// must be loaded, as it selects the row.
bool PhieuBanVT::setDaNhapKho(bool daXuatKho)
{
    const QString khoa = PHIEUBANVTID.get().toString();
    chuanBi(QStringLiteral("UPDATE PHIEU_BAN_VT set DA_XUAT_KHO = :isXuatKho  where PHIEUBANVTID = :maPhieuuuid"));
    m_query.bindValue(QStringLiteral(":isXuatKho"), daXuatKho);
    m_query.bindValue(QStringLiteral(":maPhieuuuid"), khoa);
    return chayCapNhat("setDaNhapKho", QStringLiteral("Khong co cot nao duoc cap nhat ") + khoa);
}

namespace {
// The sale's lines not owed to the customer that no used warehouse-slip line covers.
const char *const SQL_CHUA_XUAT =
    "SELECT l.VTPTID, c.IS_SU_DUNG FROM PHIEU_BAN_VT_CHI_TIET l LEFT JOIN PHK_NHAP_XUAT_CHI_TIET c "
    "ON c.PHIEUBANVTID = l.PHIEUBANVTID AND c.VTPTID = l.VTPTID WHERE l.PHIEUBANVTID = ? "
    "AND l.IS_NO_KHACH = false AND (c.IS_SU_DUNG IS NULL OR c.IS_SU_DUNG = false)";
} // namespace

bool PhieuBanVT::hangChuaXuat(QSqlQueryModel *model, const QString &idPhieu)
{
    // The left join gives a line without a slip line a null IS_SU_DUNG, so it is listed, as is one
    // whose slip line has the mark false. The single ? takes idPhieu.
    return HoanTatPhieu::docHangChuaXuat(model, QLatin1String(SQL_CHUA_XUAT), {idPhieu});
}

// The write is wrapped in ghi so that both directions share it. Reopening calls it directly, while
// completing hands it to hoanTatNeuDaXuatHet, which runs it together with the check for unissued
// lines. The HOAN_TAT field of this object is not changed.
bool PhieuBanVT::setHoanTat(bool hoanTat, bool capNhatNgay)
{
    const QString khoa = PHIEUBANVTID.get().toString();
    const auto ghi = [&](QString *loi) {
        // The condition from dieuKienDoi is joined to the key, so a row whose mark no longer suits
        // the change is not matched and counts as a failure.
        if (capNhatNgay) {
            chuanBi(QStringLiteral("UPDATE PHIEU_BAN_VT set HOAN_TAT = :is_hoanTat,NGAY_HOAN_TAT=:ngay where "
                                   "PHIEUBANVTID =:uuid") + HoanTatPhieu::dieuKienDoi(hoanTat));
            // The column holds a date and time, so the day is stored as midnight: a sale completed
            // at 15:40 gets 00:00 of that day.
            m_query.bindValue(QStringLiteral(":ngay"), QDateTime(QDate::currentDate(), QTime(0, 0)));
        } else {
            chuanBi(QStringLiteral("UPDATE PHIEU_BAN_VT set HOAN_TAT = :is_hoanTat where PHIEUBANVTID =:uuid")
                    + HoanTatPhieu::dieuKienDoi(hoanTat));
        }
        m_query.bindValue(QStringLiteral(":is_hoanTat"), hoanTat);
        m_query.bindValue(QStringLiteral(":uuid"), khoa);
        // The deleted-row text is a first guess for zero rows; lyDoKhongDoi below replaces it when
        // there was no SQL error, and a real SQL error keeps its own reason.
        if (chayCapNhat("setHoanTat", DQModel::chuDongDaXoa(QStringLiteral("PHIEUBANVTID"), khoa)))
            return true;
        // No row matched: gone, or someone else changed the mark first.
        if (!m_query.lastError().isValid())
            thongBaoLoi = HoanTatPhieu::lyDoKhongDoi(tableName(), primaryKeyName(), khoa, hoanTat, false);
        // Reopening passes a null loi, so its reason is found in thongBaoLoi alone.
        if (loi)
            *loi = thongBaoLoi;
        return false;
    };
    // Taking the mark off needs no look at the lines, as the issue rule guards completion only.
    if (!hoanTat)
        return ghi(nullptr);
    // What the question checked is checked again where the completion writes.
    return HoanTatPhieu::hoanTatNeuDaXuatHet(tableName(), primaryKeyName(), khoa, {QLatin1String(SQL_CHUA_XUAT)}, ghi,
                                            &thongBaoLoi);
}

// Passes the sale key and the part to the database function in that order, on the shared m_query.
bool PhieuBanVT::kiemTraXoaVtpt(const QString &vtptId, QString *loi)
{
    return GiaDong::choXoaVtpt(&m_query, QStringLiteral("SELECT kiem_tra_chua_tam_no_de_nghi_pb(:phieu, :vtpt)"), PHIEUBANVTID.get().toString(),
                               vtptId, loi);
}

// A stored sale goes through this class's own update, with its completion check and unset columns;
// a new one is inserted with the fields as they stand.
bool PhieuBanVT::ghiDauPhieu(bool daLuu)
{
    if (daLuu)
        return update(PHIEUBANVTID.get().toString());
    bool ok = false;
    // At most two tries. If the first number drawn is taken before the insert, the error names
    // UQ_PHIEU_BAN_VT_SO and the second pass draws another; a second clash ends the loop with ok
    // false.
    for (int lan = 0; lan < 2 && !ok; ++lan) {
        if (!common::soMoi(tableName(), QStringLiteral("PB."), QStringLiteral("SOPHIEUID"), &SOPHIEUID, &thongBaoLoi))
            break;
        ok = insert();
        // Another number would not cure any other error, so the loop stops and keeps the reason in
        // thongBaoLoi.
        if (!ok && !thongBaoLoi.contains(QLatin1String("UQ_PHIEU_BAN_VT_SO")))
            break;
    }
    // Clears the number, so that the record does not show one under which nothing was stored.
    if (!ok)
        SOPHIEUID = QVariant();
    return ok;
}

// PHIEUBANVTID must match the sale key in the lines, because nothing here copies it into them.
bool PhieuBanVT::luu(QSqlTableModel *dong, bool daLuu, QString *loi, bool *loiDau)
{
    // Set before the first return, so a refusal by the line check is not taken for a header
    // failure.
    if (loiDau)
        *loiDau = false;
    // Lines are checked for a part before anything is written or a number is drawn.
    if (!GiaDong::dongCoVtpt({{dong, TabVTPTGCModelPBVT::cVtpt, QString()}}, loi))
        return false;
    // Set inside the callback to tell the two failures apart: header stored but a line refused
    // gives ok false and *loiDau false, while a failed header gives false and true.
    bool hongDau = false;
    // The restore after a rollback puts the pending rows back as they were, without pricing.
    GiaDong::KhoiPhuc giu;
    const bool ok = luuLuoi({dong}, loi, [&](QString *l) {
        hongDau = !ghiDauPhieu(daLuu);
        if (hongDau && l)
            *l = thongBaoLoi;
        return !hongDau;
    });
    if (loiDau)
        *loiDau = hongDau;
    return ok;
}

// Fills this record in memory only; the caller still has to save it.
void PhieuBanVT::chepTuBaoGia(PhieuBaoGia *bg)
{
    KHID = bg->KHID.get();
    BIEN_SO = bg->BIEN_SO.get();
    TEN_LOAI_CV = bg->TEN_LOAI_CV.get();
    PHIEU_DX_CHI_HH = bg->PHIEU_DX_CHI_HH.get();
    SO_KM_CU = bg->SO_KM_CU.get();
    SO_KM_MOI = bg->SO_KM_MOI.get();
    TONG_TIEN = bg->TONG_TIEN.get();
    LOI_NHUAN = bg->LOI_NHUAN.get();
    YEU_CAU_KH = bg->YEU_CAU_KH.get();
    NGAY_BAO_GIA = bg->NGAY_BAO_GIA.get();
    HOA_HONG_THUC_CHI = bg->HOA_HONG_THUC_CHI.get();
    HOA_HONG_CO_THE = bg->HOA_HONG_CO_THE.get();
    CO_CHI_HH = bg->CO_CHI_HH.get();
    // From here four marks get the starting state of a sale rather than the quotation's values.
    // HOAN_TAT and DA_CHI_HH reach the table only through an insert, because update unsets them.
    HOAN_TAT = false;
    DA_CHI_HH = false;
    IS_BAO_GIA_BAN = true;
    TINH_TRANG = true;
    TEN_KH = bg->TEN_KH.get();
    DIA_CHI_KH = bg->DIA_CHI_KH.get();
    DIEN_THOAI_KH = bg->DIEN_THOAI_KH.get();
    FAX_KH = bg->FAX_KH.get();
    MST_KH = bg->MST_KH.get();
    TEN_NLH = bg->TEN_NLH.get();
    DIEN_THOAI_NLH = bg->DIEN_THOAI_NLH.get();
}

// Lines are copied cell by cell through setData, so the sale model reacts to each value and the
// order of the pairs matters. An empty result means no line was refused; a part refused on two
// quotation lines is listed twice.
QStringList PhieuBanVT::chepDongBaoGia(PhieuBaoGia *bg, TabVTPTGCModelPBVT *m)
{
    using C = TabVTPTGCModelPBVT;
    // Sale column, quotation column, in the order written; -1 writes false. The quoted dealer
    // price comes before the last pricing, which costs the line from it.
    static const int thuTu[][2] = {{C::cTen, 3},       {C::cDvt, 4},       {C::cSoLuong, 5},   {C::cDonGia, 6},
                                   {C::cVat, 11},      {C::cGiam, 7},      {C::cThanhTien, 8}, {C::cTienGiam, 9},
                                   {C::cTienVat, 10},  {C::cThucXuat, 13}, {C::cTamXuat, 14},  {C::cLaVtpt, 15},
                                   {C::cLaVtDong, 16}, {C::cLaVtSon, 17},  {C::cGiaDL, 23},    {C::cGiam, 7},
                                   {C::cGiaBan, 22},   {C::cNoKhach, -1}};
    QStringList boQua;
    TabVTPTGCModel *nguon = bg->modelVtpt;
    const QString khoa = PHIEUBANVTID.get().toString();
    const int soDongNguon = nguon->rowCount();
    for (int r = 0; r < soDongNguon; ++r) {
        // Rows marked for deletion in the quotation grid still count in rowCount, so they are
        // passed over here.
        if (GiaDong::laDongXoa(nguon, r))
            continue;
        const QVariant vtpt = oLuoi(nguon, r, 2).data(Qt::EditRole);
        // A quotation line without a part has nothing to sell.
        if (vtpt.toString().isEmpty())
            continue;
        const int row = m->rowCount();
        m->insertRows(row, 1);
        m->setData(m->index(row, C::cPhieu), khoa);
        // The second setData runs only when the first returned false. The part goes in before the
        // other values, so a refusal costs just this one row.
        if (!m->setData(m->index(row, C::cVtpt), vtpt) && !m->setData(m->index(row, C::cVtpt), vtpt)) {
            // Removes the row appended above, so that a refused part leaves no half-filled line to
            // be saved.
            m->removeRows(row, 1);
            boQua << vtpt.toString();
            continue;
        }
        // Each pair moves one cell: {cSoLuong, 5} puts quotation column 5 into the sale's
        // quantity, and {cNoKhach, -1} writes false, so a copied line starts as not owed.
        for (const auto &cap : thuTu)
            m->setData(m->index(row, cap[0]), cap[1] < 0 ? QVariant(false) : nguon->index(r, cap[1]).data(Qt::EditRole));
    }
    return boQua;
}

int PhieuBanVT::themDong(TabVTPTGCModelPBVT *m)
{
    using C = TabVTPTGCModelPBVT;
    // The count before the insert is the new row's index: with rows 0 to 2 present, the new line
    // is row 3.
    const int row = m->rowCount();
    qDebug() << (m->insertRows(row, 1) ? "true" : "false");
    m->setData(m->index(row, C::cPhieu), PHIEUBANVTID.get().toString());
    // Starting values are the VAT rate from the shared parameters, a quantity of 1 and the plain
    // part kind; the part itself is left for the user to choose.
    m->setData(m->index(row, C::cVat), static_cast<double>(Common::thamSo.vat));
    m->setData(m->index(row, C::cSoLuong), 1.0);
    m->setData(m->index(row, C::cTamXuat), false);
    m->setData(m->index(row, C::cNoKhach), false);
    m->setData(m->index(row, C::cLaVtpt), true);
    m->setData(m->index(row, C::cLaVtDong), false);
    m->setData(m->index(row, C::cLaVtSon), false);
    return row;
}

// A sale has a single tab of parts, so one Tab with the lines' total and cost goes into the shared
// calculation, along with the commission settings in ts.
TongTienPhieu::KetQua PhieuBanVT::tinhTongTien(TabVTPTGCModelPBVT *dong, const TongTienPhieu::ThamSoHoaHong &ts)
{
    TongTienPhieu::Tab t;
    t.tongTien = dong->tinhTongTien();
    t.giaVon = dong->tongGiaVon();
    const TongTienPhieu::KetQua k = TongTienPhieu::tinh({t}, ts);
    // Only the fields are set, so the figures reach the table with the next save; call this after
    // the lines change and before luu.
    TONG_TIEN = k.tongTien;
    LOI_NHUAN = k.loiNhuan;
    HOA_HONG_CO_THE = k.hoaHongCoThe;
    return k;
}

void PhieuBanVT::inDuToanBanVT(const QString &maPhieu)
{
    // The report is looked up below the program's own directory, so it is found whatever the
    // working directory is.
    xemPhieuTheoDuongDan(QCoreApplication::applicationDirPath() + QStringLiteral("/reports/dv_bang_du_toan_ban_vt.lrxml"),
                         maPhieu);
}

void PhieuBanVT::inPhieuDeNghiXuatVTPT(const QString &maPhieu)
{
    xemPhieuTheoDuongDan(
        QCoreApplication::applicationDirPath() + QStringLiteral("/reports/dv_phieu_ban_dn_xuat_vtpt.lrxml"), maPhieu);
}

void PhieuBanVT::inPhieuQuyetToan(const QString &maPhieu)
{
    // Passes the bare file name, unlike the two prints above, which build the full path
    // themselves.
    xemPhieuDichVu(QStringLiteral("dv_bang_quyet_toan_ban_vt.lrxml"), maPhieu);
}
