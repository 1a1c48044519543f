/*
 * Builds repair order lines and headers, from scratch or from a quotation, and answers two
 * questions asked around completion. The tables dongMoi and cotChep list pairs of an order column
 * and a source, and giaTri turns a negative source into a value. themDong and chepDong walk those
 * pairs and write through setData, so the grid models do their own pricing as the values arrive.
 * hangChuaXuat looks up parts not yet issued, and docGioHoanTat checks a typed completion time.
 */
#include "dongphieusc.h"

#include "common.h"
#include "giadong.h"
#include "hoantatphieu.h"
#include "phieubaogia.h"
#include "phieusc.h"
#include "tabclddongmodelbg.h"
#include "tabcldmodelbg.h"
#include "tabvtdsmodel.h"
#include "tabvtptgcmodel.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QUuid>

namespace DongPhieuSC {

namespace {

// Stand-ins for values that are not a quotation column.
enum : int { ID_PHIEU = -1, MA_DONG = -2, SAI = -3, DUNG = -4, VAT = -5, KH = -6, MOT = -7, KHONG = -8, MA_VTPT = -9 };

// A source of 0 or more is a quotation column and is read in chepDong instead; the negative ones
// end up here. MA_DONG makes a new id on each call, so two lines never share one. ma matters only
// for MA_VTPT.
QVariant giaTri(int nguon, const QString &idPhieu, const QVariant &ma)
{
    switch (nguon) {
    case ID_PHIEU: return idPhieu;
    case MA_DONG: return maDongMoi();
    case SAI: return false;
    case DUNG: return true;
    case VAT: return static_cast<double>(Common::thamSo.vat);
    case KH: return QStringLiteral("KH");
    case MOT: return 1.0;
    case KHONG: return 0.0;
    case MA_VTPT: return ma;
    default: return QVariant();
    }
}

using Cap = std::pair<int, int>;   // column of the order grid, value

// Starting values of a new line, written in the order listed. With chon set, the parts and
// materials lists place MA_VTPT after the quantity of 1 and the VAT, so both are in the row when
// the part is looked up. The labour grids ignore chon.
QList<Cap> dongMoi(Luoi luoi, bool chon)
{
    switch (luoi) {
    case Vtpt:
        if (chon)
            return {{0, ID_PHIEU}, {12, VAT}, {5, MOT}, {19, SAI}, {7, SAI}, {8, SAI}, {20, DUNG}, {21, SAI},
                    {22, SAI}, {2, MA_VTPT}, {1, KH}};
        return {{0, ID_PHIEU}, {12, VAT}, {5, MOT}, {19, SAI}, {7, SAI}, {8, SAI}, {20, DUNG}, {21, SAI},
                {22, SAI}, {1, KH}, {13, KHONG}};
    case Cld: return {{0, ID_PHIEU}, {1, MA_DONG}, {7, MOT}, {10, KHONG}, {2, KH}};
    case CldDong: return {{2, ID_PHIEU}, {0, MA_DONG}, {18, DUNG}, {8, MOT}, {3, KH}, {11, VAT}, {12, KHONG}};
    case CldSon: return {{2, ID_PHIEU}, {0, MA_DONG}, {18, SAI}, {8, MOT}, {12, KHONG}, {3, KH}, {11, VAT}};
    case VtDong:
    case VtSon: {
        // Column 17 tells body materials (true) from paint materials (false); the labour lists do
        // the same in column 18.
        const int loai = luoi == VtDong ? DUNG : SAI;
        if (chon)
            return {{0, MA_DONG}, {2, ID_PHIEU}, {14, VAT}, {7, MOT}, {17, loai}, {9, SAI}, {10, SAI}, {4, MA_VTPT}};
        if (luoi == VtDong)
            return {{0, MA_DONG}, {2, ID_PHIEU}, {17, DUNG}, {7, MOT}, {9, SAI}, {10, SAI}, {14, VAT}};
        return {{0, MA_DONG}, {2, ID_PHIEU}, {17, SAI}, {10, SAI}, {9, SAI}, {7, MOT}, {14, VAT}};
    }
    default: return {};
    }
}

bool oTrong(const QModelIndex &o) { return o.data(Qt::EditRole).toString().isEmpty(); }

// Order column from quotation column, per kind of grid, in the order written.
QList<Cap> cotChep(Luoi luoi)
{
    switch (luoi) {
    case Vtpt:
        // The quoted pricing inputs and unit price before the discount, which prices from them;
        // the cost follows from the copied dealer price.
        return {{0, ID_PHIEU}, {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {27, 22}, {28, 23}, {26, 21},
                {25, 20},      {25, 20}, {11, 6},  {12, 11}, {13, 7},  {14, 8},  {15, 9},  {16, 10}, {18, 13},
                {19, 14},      {20, 15}, {21, 16}, {22, 17}, {8, SAI},  {7, SAI}};
    case Cld:
        // The team before the unit price: a team prices from the catalogue, a quantity does not.
        return {{1, MA_DONG}, {0, ID_PHIEU}, {2, 2},   {3, 3},   {4, 4},   {5, 5},  {9, 9},
                {6, 6},       {7, 7},        {8, 8},   {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}};
    case CldDong:
    case CldSon: {
        QList<Cap> c{{0, MA_DONG}, {2, ID_PHIEU}};
        // Quotation columns 2 to 14 shift up by one, so 7 lands on 8 and 14 on 15. Column 17 moves
        // to 18 in the same way, below.
        for (int k = 2; k <= 14; ++k)
            c.append({k + 1, k});
        c.append({18, 17});
        return c;
    }
    default:
        return {{0, MA_DONG}, {2, ID_PHIEU}, {3, 2},   {4, 3},   {5, 4},   {7, 6},  {13, 7},
                {14, 8},      {15, 9},       {16, 10}, {17, 11}, {6, 5},   {17, luoi == VtDong ? DUNG : SAI},
                {9, SAI},     {10, SAI}};
    }
}

} // namespace

// A random UUID as text without braces, 36 characters long.
QString maDongMoi() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Appends a line and returns its row, or -1 when the repair code or the part was refused. A null
// maVtpt gives a line with no part yet.
int themDong(QSqlTableModel *m, Luoi luoi, const QString &idPhieu, const QVariant &maVtpt)
{
    const int row = m->rowCount();
    qDebug() << "them dong" << m->insertRows(row, 1);
    bool hong = false;
    for (const Cap &c : dongMoi(luoi, !maVtpt.isNull()))
        if (!m->setData(m->index(row, c.first), giaTri(c.second, idPhieu, maVtpt), Qt::EditRole))
            hong = hong || c.second == KH || c.second == MA_VTPT;
    // A repair code or part that could not be read leaves no line behind.
    if (hong) {
        m->removeRows(row, 1);
        return -1;
    }
    return row;
}

// Puts a picked part into the grid. An empty current cell takes the code, a filled one leads to a
// new line through themDong, and without a current cell nothing happens. A part already in the
// grid is not added again, except as the next step allows.
void nhanVtpt(QSqlTableModel *m, Luoi luoi, const QString &idPhieu, const QModelIndex &o, const QVariant &ma)
{
    const bool vatTu = luoi == VtDong || luoi == VtSon;
    const int cotMa = vatTu ? 4 : 2;
    // In the materials grids this comes before the search for duplicates, so an empty cell takes a
    // part that another line already has.
    if (vatTu && o.isValid() && oTrong(o)) {
        m->setData(m->index(o.row(), cotMa), ma, Qt::EditRole);
        return;
    }
    if (Common::findIndex(m, ma, QStringLiteral("VTPTID")) != -1)
        return;
    if (!o.isValid())
        return;
    // Only the parts grid can still have an empty cell here; the materials grids returned above.
    if (oTrong(o))
        m->setData(m->index(o.row(), cotMa), ma, Qt::EditRole);
    else
        themDong(m, luoi, idPhieu, ma);
}

// Fills the order's header fields from the quotation and saves nothing itself. The customer,
// vehicle, mileage and amounts are copied, while the user name and TEN_CVDV come from whoever is
// logged in. Issue, completion and commission payment start as false whatever the quotation's
// state.
void chepDau(PhieuSC *p, PhieuBaoGia *bg)
{
    p->DA_XUAT_KHO = false;
    p->LOAICONGVIECID = bg->LOAICONGVIECID.get();
    p->USERNAME = Common::currentUserName;
    p->KHID = bg->KHID.get();
    p->BIEN_SO = bg->BIEN_SO.get();
    p->NHANVIENID = bg->NHANVIENID.get();
    p->TEN_CVDV = Common::currentUserFullName;
    p->TEN_LOAI_CV = bg->TEN_LOAI_CV.get();
    p->PHIEU_DX_CHI_HH = bg->PHIEU_DX_CHI_HH.get();
    p->SO_KM_CU = bg->SO_KM_CU.get();
    p->SO_KM_MOI = bg->SO_KM_MOI.get();
    p->TONG_TIEN = bg->TONG_TIEN.get();
    p->LOI_NHUAN = bg->LOI_NHUAN.get();
    p->YEU_CAU_KH = bg->YEU_CAU_KH.get();
    p->NGAY_BAO_GIA = bg->NGAY_BAO_GIA.get();
    p->HOA_HONG_THUC_CHI = bg->HOA_HONG_THUC_CHI.get();
    p->HOA_HONG_CO_THE = bg->HOA_HONG_CO_THE.get();
    p->CO_CHI_HH = bg->CO_CHI_HH.get();
    p->HOAN_TAT = false;
    p->DA_CHI_HH = false;
    p->IS_BAO_GIA_BAN = true;
    p->TINH_TRANG = true;
    p->TEN_KH = bg->TEN_KH.get();
    p->DIA_CHI_KH = bg->DIA_CHI_KH.get();
    p->DIEN_THOAI_KH = bg->DIEN_THOAI_KH.get();
    p->FAX_KH = bg->FAX_KH.get();
    p->MST_KH = bg->MST_KH.get();
    p->TEN_NLH = bg->TEN_NLH.get();
    p->DIEN_THOAI_NLH = bg->DIEN_THOAI_NLH.get();
    // The settlement note comes from the current parameters, not from the quotation.
    p->GHI_CHU_QUYET_TOAN = Common::thamSo.ghiChuPhieuQT.get();
}

// Copies the quotation's lines into the order's grids, appending after any lines already there.
// luoi must list the grids in the order of the Luoi values, because the position picks both the
// source model and the column list.
void chepDong(PhieuBaoGia *bg, const QList<QSqlTableModel *> &luoi, const QString &idPhieu)
{
    // Same order as Luoi: index l is cast to it below, so swapping two entries would copy lines
    // with another grid's columns.
    QSqlTableModel *const nguon[] = {bg->modelVtpt,   bg->modelCld,    bg->modelCldDong,
                                     bg->modelVtDong, bg->modelCldSon, bg->modelVtSon};
    for (int l = 0; l < SoLuoi && l < luoi.size(); ++l) {
        QSqlTableModel *tu = nguon[l];
        QSqlTableModel *den = luoi.at(l);
        const QList<Cap> cot = cotChep(static_cast<Luoi>(l));
        const int soDongTu = tu->rowCount();
        for (int r = 0; r < soDongTu; ++r) {
            // A line the quotation holds for removal is not shown there, so not copied.
            if (GiaDong::laDongXoa(tu, r))
                continue;
            const int row = den->rowCount();
            den->insertRows(row, 1);
            // The pairs are written in list order, and that order is part of the pricing rules
            // noted in cotChep.
            for (const Cap &c : cot) {
                // For example, {11, 6} reads quotation column 6, while {0, ID_PHIEU} asks giaTri
                // for the order's id.
                const QVariant v = c.second >= 0 ? tu->index(r, c.second).data(Qt::EditRole)
                                                 : giaTri(c.second, idPhieu, QVariant());
                den->setData(den->index(row, c.first), v, Qt::EditRole);
            }
        }
    }
}

QStringList sqlChuaXuat()
{
    // The LEFT JOIN keeps a part with no stock line at all; its IS_SU_DUNG is then NULL, which the
    // last condition accepts along with false. Parts marked IS_NO_KHACH are left out.
    const QString mau = QStringLiteral(
        "SELECT l.PHIEUSUACHUAID, l.VTPTID, c.IS_SU_DUNG FROM %1 l LEFT JOIN PHK_NHAP_XUAT_CHI_TIET c ON "
        "c.PHIEUSUACHUAID = l.PHIEUSUACHUAID AND c.VTPTID = l.VTPTID WHERE l.PHIEUSUACHUAID = ? AND "
        "l.IS_NO_KHACH = false AND (c.IS_SU_DUNG IS NULL OR c.IS_SU_DUNG = false)");
    return {mau.arg(QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC")), mau.arg(QStringLiteral("PHIEU_SUA_CHUA_VT_DS"))};
}

bool hangChuaXuat(QSqlQueryModel *model, const QString &idPhieu)
{
    // Each of the two selects has one placeholder, so the id is bound twice; a third table would
    // need a third.
    return HoanTatPhieu::docHangChuaXuat(model, sqlChuaXuat().join(QStringLiteral(" UNION ALL ")), {idPhieu, idPhieu});
}

// Reads a typed completion time and compares it with the time of receipt. gio may be null and is
// written only for GioHopLe, so the caller's value survives a refusal.
KetQuaGio docGioHoanTat(const QString &text, const QDateTime &nhan, QDateTime *gio)
{
    const QDateTime t = QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!t.isValid())
        return GioSaiDinhDang;
    QDateTime moc = nhan;
    // The typed text has no seconds, so those of the receipt are dropped: received at 08:30:45, a
    // typed 08:30 is compared with 08:30:00 and accepted, while 08:29 is refused.
    moc.setTime(QTime(nhan.time().hour(), nhan.time().minute()));
    if (t < moc)
        return GioTruocNhan;
    if (gio)
        *gio = t;
    return GioHopLe;
}

} // namespace DongPhieuSC
