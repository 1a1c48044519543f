/*
 * Builds ordinary purchase requests out of the needs of open repair orders and parts sales, and
 * lists what a receipt can still take from them. The picker goes from lietKePhieuMo to
 * lietKeVtptCuaPhieu, and themVtpt turns a chosen part into a pending line that luu stores with
 * the header in one transaction. On the receipt side, lietKeChungTuChuaNhap gives the slips and
 * lietKeDongChuaNhap the lines of one slip, both resting on the same not-yet-received condition.
 * The listing queries share chayVao, which binds values by position, so each value list must
 * follow the order of the question marks in its statement.
 */
#include "pkhdnthongthuong.h"
#include "bansao.h"

#include "common.h"
#include "dqwhere.h"
#include "giadong.h"
#include "inphieu.h"
#include "luoidanhmuc.h"
#include "mohinhsql.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>

DQ_DANG_KY_MODEL(PKHDNThongThuong, "PHK_DN_THONG_THUONG",
    DQ_COT(PHKDNTTID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(USERNAME)
    DQ_COT(MAUDONHANGID)
    DQ_COT(NCCID)
    DQ_COT(TAI_USERNAME)
    DQ_COT(SOPHIEUID)
    DQ_COT(NGAY_TAO)
    DQ_COT(NGAY_LAP)
    DQ_COT(PHI_GUI_HANG)
    DQ_COT(IS_HOAN_TAT)
    DQ_COT(IS_SU_DUNG)
    DQ_COT(LY_DO)
    DQ_COT(DA_NHAP_KHO)
    DQ_COT(NGAY_SUA)
    DQ_COT(TEN_NCC)
    DQ_COT(DIA_CHI_NCC)
    DQ_COT(DIEN_THOAI_NCC)
    DQ_COT(FAX_NCC)
    DQ_COT(MST_NCC)
    DQ_COT(EMAIL_NCC)
    DQ_COT(KHOID)
    DQ_COT(PHIEN_BAN, DQ_PHIEN_BAN))

namespace {

// Runs a statement with its values bound into the list model; a failure leaves it empty.
bool chayVao(QSqlQueryModel *model, const QString &sql, const QVariantList &giaTri)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(sql);
    for (const QVariant &v : giaTri)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning().noquote() << "Loi doc danh sach de nghi thong thuong" << q.lastError().text();
        // docKhiMo gets the statement and its values; the model is cleared only when it answers
        // false. The caller gets false either way, because no rows were read by this call.
        if (!MoHinhKetNoi::docKhiMo(model, QLatin1String(QSqlDatabase::defaultConnection), sql, giaTri))
            model->clear();
        return false;
    }
    // The query is handed over already executed, since setQuery() takes its rows from an active
    // query.
    model->setQuery(q);
    return true;
}

// The four marks take the same pattern, for number and plate in each half. The constant 0 or 1 is
// the slip's kind, which also keeps UNION from merging a sale with a repair order.
const char *const SQL_PHIEU_MO =
    "SELECT PHIEUBANVTID, SOPHIEUID, BIEN_SO, 0, PHIEUBANVTID FROM PHIEU_BAN_VT "
    "WHERE HOAN_TAT = false AND (SOPHIEUID LIKE ? OR BIEN_SO LIKE ?) "
    "UNION "
    "SELECT PHIEUSUACHUAID, SOPHIEUID, BIEN_SO, 1, PHIEUSUACHUAID FROM PHIEU_SUA_CHUA "
    "WHERE HOAN_TAT = false AND (SOPHIEUID LIKE ? OR BIEN_SO LIKE ?)";

// A part on several lines asks for their sum: the stock join gives one row per part and warehouse,
// and the order's issue flag is read apart so that no slip line multiplies the lines.
const char *const SQL_VTPT_BAN =
    "SELECT l.VTPTID, MAX(l.TEN_VTPT) AS TEN_VTPT, MAX(l.TEN_DVT) AS TEN_DVT, SUM(l.SL_YEU_CAU) AS SL_YEU_CAU, "
    "MAX(t.SL_TON_HT) AS SL_TON_HT, MAX(l.IS_TAM_XUAT) AS IS_TAM_XUAT "
    "FROM PHIEU_BAN_VT_CHI_TIET l LEFT JOIN DC_DANH_MUC_VTPT d ON d.VTPTID = l.VTPTID "
    "LEFT JOIN TON_KHO t ON t.VTPTID = l.VTPTID "
    "WHERE t.KHOID = ? AND l.PHIEUBANVTID = ? GROUP BY l.VTPTID";

// Each half takes the order id, the warehouse and the order id again. Two lines of one part asking
// 2 and 3 give one row of 5, but UNION ALL keeps a part found in both halves as two rows, told
// apart by the last column. The KHOID condition drops parts without a stock row in that warehouse
// despite the LEFT JOIN. IS_SU_DUNG is read for the whole order, so its rows all carry the same
// value.
const char *const SQL_VTPT_SC =
    "SELECT l.VTPTID, MAX(l.TEN_VTPT) AS TEN_VTPT, MAX(l.TEN_DVT) AS TEN_DVT, SUM(l.SL_YEU_CAU) AS SL_YEU_CAU, "
    "MAX(t.SL_TON_HT) AS SL_TON_HT, MAX(l.IS_TAM_XUAT) AS IS_TAM_XUAT, "
    "(SELECT MAX(n.IS_SU_DUNG) FROM PHK_NHAP_XUAT_CHI_TIET n WHERE n.PHIEUSUACHUAID = ?) AS IS_SU_DUNG, TRUE "
    "FROM PHIEU_SUA_CHUA_VTPT_GC l LEFT JOIN DC_DANH_MUC_VTPT d ON d.VTPTID = l.VTPTID "
    "LEFT JOIN TON_KHO t ON t.VTPTID = l.VTPTID "
    "WHERE t.KHOID = ? AND l.PHIEUSUACHUAID = ? GROUP BY l.VTPTID "
    "UNION ALL "
    "SELECT l.VTPTID, MAX(l.TEN_VTPT), MAX(l.TEN_DVT), SUM(l.SO_LUONG), MAX(t.SL_TON_HT), MAX(l.IS_TAM_XUAT), "
    "(SELECT MAX(n.IS_SU_DUNG) FROM PHK_NHAP_XUAT_CHI_TIET n WHERE n.PHIEUSUACHUAID = ?), FALSE "
    "FROM PHIEU_SUA_CHUA_VT_DS l LEFT JOIN DC_DANH_MUC_VTPT d ON d.VTPTID = l.VTPTID "
    "LEFT JOIN TON_KHO t ON t.VTPTID = l.VTPTID "
    "WHERE t.KHOID = ? AND l.PHIEUSUACHUAID = ? GROUP BY l.VTPTID";

// A request line counts as received when a stored receipt line names its own key.
const char *const CHUA_NHAP =
    "NOT EXISTS (SELECT 1 FROM PHK_NHAP_XUAT_CHI_TIET n WHERE n.PHKDNTTID = ? "
    "AND n.PHKDNTTCTID = c.PHKDNTTCTID)";

} // namespace

PKHDNThongThuong::PKHDNThongThuong() : m_chiTiet(new MoHinhBang(nullptr, QSqlDatabase::database()))
{
    setPrimaryKeyName(QStringLiteral("PHKDNTTID"));
    m_chiTiet->setTable(QStringLiteral("PHK_DN_THONG_THUONG_CHI_TIET"));
    GiaDong::theoThuTuNhap(m_chiTiet, QStringLiteral("PHKDNTTCTID"));
    m_chiTiet->setEditStrategy(QSqlTableModel::OnManualSubmit);
    // No line until the request's filter is set.
    m_chiTiet->setFilter(QStringLiteral("1 = 0"));
    m_chiTiet->select();
}

PKHDNThongThuong::~PKHDNThongThuong()
{
    // The model was created with a null parent, so no other object frees it.
    delete m_chiTiet;
}

void PKHDNThongThuong::locChiTiet()
{
    m_chiTiet->setFilter(GiaDong::locTheoPhieu(m_chiTiet, QStringLiteral("PHKDNTTID"), PHKDNTTID.get().toString(),
                                               QStringLiteral("1 = 1")));
    // QSqlTableModel::select() drops unsubmitted changes, so call this before lines are added or
    // edited, not after.
    m_chiTiet->select();
}

void PKHDNThongThuong::inPhieu(const QString &id)
{
    // The report is found beside the program, whatever the working directory is.
    xemPhieuTheoDuongDan(QCoreApplication::applicationDirPath() + QStringLiteral("/reports/dv_de_nghi_thong_thuong.lrxml"),
                         id);
}

bool PKHDNThongThuong::themDong()
{
    // Unlike themVtpt, this fills no column, not even the request key at cDeNghi.
    return m_chiTiet->insertRows(m_chiTiet->rowCount(), 1);
}

bool PKHDNThongThuong::themVtpt(const QVariant &vtpt, const QVariant &soPhieu, const QVariant &soLuong, double ton,
                                const QVariant &ten, const QVariant &dvt, bool laPhieuSC, const QVariant &idPhieu)
{
    QSqlTableModel *m = m_chiTiet;
    // Part and slip number are matched together: the same part wanted by two slips gets two lines,
    // while picking it again for the same slip adds nothing.
    if (Common::findIndex(m, vtpt, QStringLiteral("VTPTID"), soPhieu, QStringLiteral("SOPHIEUID")) != -1)
        return false;
    const int r = m->rowCount();
    // False also covers a row the model would not insert, so it does not always mean a duplicate.
    if (!m->insertRows(r, 1))
        return false;
    m->setData(m->index(r, cVtpt), vtpt);
    m->setData(m->index(r, cSoPhieu), soPhieu);
    m->setData(m->index(r, cTen), ten);
    m->setData(m->index(r, cDvt), dvt);
    m->setData(m->index(r, cTon), ton);
    m->setData(m->index(r, cSoLuong), soLuong);
    m->setData(m->index(r, cCo1), false);
    m->setData(m->index(r, cCo2), true);
    m->setData(m->index(r, cDeNghi), PHKDNTTID.get().toString());
    // Only one of the two id columns is filled. lietKeChungTuChuaNhap joins on both and takes the
    // plate from whichever matches.
    m->setData(m->index(r, laPhieuSC ? cPhieuSC : cPhieuBan), idPhieu);
    return true;
}

bool PKHDNThongThuong::ghiDau(bool daTonTai)
{
    if (daTonTai) {
        TAI_USERNAME = Common::currentUserName;
        NGAY_SUA = QDate::currentDate();
        return update(PHKDNTTID.get().toString());
    }
    bool ok = false;
    // At most two tries. When the insert fails on UQ_PHK_DN_TT_SO, the second pass draws another
    // number and inserts again; any other error, or a failed draw, ends the loop with ok still
    // false and the reason in thongBaoLoi.
    for (int lan = 0; lan < 2 && !ok; ++lan) {
        if (!common::soMoi(tableName(), QStringLiteral("MSC."), QStringLiteral("SOPHIEUID"), &SOPHIEUID, &thongBaoLoi))
            break;
        ok = insert();
        if (!ok && !thongBaoLoi.contains(QLatin1String("UQ_PHK_DN_TT_SO")))
            break;
    }
    return ok;
}

bool PKHDNThongThuong::luu(bool daTonTai, QString *loi, bool *loiDau)
{
    bool hongDau = false;
    // Kept before the save because ghiDau overwrites SOPHIEUID with each number it draws.
    const QVariant soCu = SOPHIEUID.get();
    const bool ok = luuLuoi({m_chiTiet}, loi, [&](QString *l) {
        // Runs before the lines are written; a false result stops the save, and hongDau remembers
        // that the header was the cause.
        hongDau = !ghiDau(daTonTai);
        if (hongDau && l)
            *l = thongBaoLoi;
        return !hongDau;
    });
    // A new request stays new: its next save draws a number again.
    if (!ok && !daTonTai)
        SOPHIEUID = soCu;
    if (loiDau)
        *loiDau = hongDau;
    return ok;
}

bool PKHDNThongThuong::lietKePhieuMo(QSqlQueryModel *model, const QString &timKiem)
{
    const QString mau = DQWhere::mauChua(timKiem);
    return chayVao(model, QLatin1String(SQL_PHIEU_MO), {mau, mau, mau, mau});
}

bool PKHDNThongThuong::lietKeVtptCuaPhieu(QSqlQueryModel *model, const QString &idPhieu, bool laPhieuSC)
{
    const QString kho = Common::thamSo.khoHienTai.get().toString();
    // Six values for two halves: order, warehouse, order, then the same again. The sale's
    // statement has no subquery and takes the warehouse first.
    if (laPhieuSC)
        return chayVao(model, QLatin1String(SQL_VTPT_SC), {idPhieu, kho, idPhieu, idPhieu, kho, idPhieu});
    return chayVao(model, QLatin1String(SQL_VTPT_BAN), {kho, idPhieu});
}

bool PKHDNThongThuong::lietKeChungTuChuaNhap(QSqlQueryModel *model, const QString &deNghiId)
{
    // The key is bound twice, for the request's own lines and inside CHUA_NHAP. A slip with three
    // lines of which two are received is still listed, and it disappears once all three are.
    // COALESCE turns the plate of the side that did not match into empty text, so the
    // concatenation shows the other one.
    return chayVao(model,
                   QStringLiteral("SELECT MAX(c.PHKDNTTID) AS PHKDNTTID, c.SOPHIEUID, "
                                  "MAX(concat(COALESCE(s.BIEN_SO,''),COALESCE(b.BIEN_SO,''))) AS bienSo "
                                  "FROM PHK_DN_THONG_THUONG_CHI_TIET c "
                                  "LEFT JOIN PHIEU_SUA_CHUA s ON s.PHIEUSUACHUAID = c.PHIEUSUACHUAID "
                                  "LEFT JOIN PHIEU_BAN_VT b ON b.PHIEUBANVTID = c.PHIEUBANVTID "
                                  "WHERE c.PHKDNTTID = ? AND ")
                       + QLatin1String(CHUA_NHAP) + QStringLiteral(" GROUP BY c.SOPHIEUID"),
                   {deNghiId, deNghiId});
}

bool PKHDNThongThuong::lietKeDongChuaNhap(QSqlQueryModel *model, const QString &deNghiId, const QString &soPhieu)
{
    // The last value belongs to CHUA_NHAP, which is appended after the slip number. Receipt is
    // judged by line key and not by quantity: a line asking 10 with a stored receipt line of 4
    // counts as received and is no longer offered.
    return chayVao(model,
                   QStringLiteral("SELECT c.VTPTID, c.TEN_VTPT, c.PHKDNTTCTID, c.SO_LUONG, c.TEN_DVT, "
                                  "c.KIEM_TRA_THU_KHO, c.GHI_CHU FROM PHK_DN_THONG_THUONG_CHI_TIET c "
                                  "WHERE c.PHKDNTTID = ? AND c.SOPHIEUID = ? AND ")
                       + QLatin1String(CHUA_NHAP) + QStringLiteral(" ORDER BY c.PHKDNTTCTID"),
                   {deNghiId, soPhieu, deNghiId});
}
