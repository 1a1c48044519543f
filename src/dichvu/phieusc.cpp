/*
 * Keeps the header record of a repair order and changes single marks on the order or its part
 * lines with direct UPDATE statements. Those setters share m_query and follow one path: chuanBi
 * prepares the statement, the values are bound, and chayCapNhat runs it and turns the outcome into
 * a result and thongBaoLoi. Ordinary saves go through the update overloads, which leave out
 * columns that have their own writers. Completion takes a stricter route through HoanTatPhieu, and
 * the print methods pass an order's key to a report.
 */
#include "phieusc.h"
#include "config_sqlconnect.h"
#include "dqmodel.h"
#include "baoloi.h"

#include "common.h"
#include "dongphieusc.h"
#include "giadong.h"
#include "hoantatphieu.h"
#include "inphieu.h"
#include "tongtienphieu.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlError>

DQ_DANG_KY_MODEL(PhieuSC, "PHIEU_SUA_CHUA",
    DQ_COT(PHIEUSUACHUAID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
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
    DQ_COT(NHANVIENID)
    DQ_COT(LOAICONGVIECID)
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
    DQ_COT(GHI_CHU_QUYET_TOAN)
    DQ_COT(HDID)
    DQ_COT(TONG_VON)
    DQ_COT(Y_KIEN_KHACH_HANG)
    DQ_COT(NGAY_QUYET_TOAN)
    DQ_COT(KHONG_XUAT_HOA_DON)
    DQ_COT(PHIEN_BAN, DQ_PHIEN_BAN))

namespace {

// A table name cannot be bound as a parameter, so the setters paste it into the statement. It
// comes only from these two literals, never from input.
QString bangDong(bool laVatTuDongSon)
{
    return laVatTuDongSon ? QStringLiteral("PHIEU_SUA_CHUA_VT_DS") : QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC");
}

} // namespace

// The false argument fetches the default connection without opening it, so creating a record does
// not trigger a connection attempt.
PhieuSC::PhieuSC() : m_query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false))
{
    setPrimaryKeyName(QStringLiteral("PHIEUSUACHUAID"));
}

void PhieuSC::chuanBi(const QString &sql)
{
    // Qt expects forward-only mode to be set before the query is executed. Preparing again also
    // replaces whatever the shared query held, so results must be read before the next setter is
    // called.
    m_query.setForwardOnly(true);
    m_query.prepare(sql);
}

PhieuSC::~PhieuSC() = default;

// Takes these columns out of an ordinary save, so that a record read some time ago does not write
// its old copy over a newer stored value.
void PhieuSC::boCotKhongGhi()
{
    HDID.unset();
    NGAY_XUAT_HOA_DON.unset();
    DA_CHI_HH.unset();
    PHIEU_DX_CHI_HH.unset();
    // The completion mark and its date are written by setHoanTat, and DA_XUAT_KHO by setDaNhapKho.
    HOAN_TAT.unset();
    NGAY_HOAN_TAT.unset();
    DA_XUAT_KHO.unset();
}

bool PhieuSC::update(const QString &key)
{
    // An order completed since this record read it open is not saved over.
    if (!HOAN_TAT.get().toBool()
        && !HoanTatPhieu::kiemTraChuaHoanTat(tableName(), primaryKeyName(), key, true, &thongBaoLoi))
        return false;
    // Has to follow the check above, which still needs the value of HOAN_TAT.
    boCotKhongGhi();
    return DQModel::update(key);
}

// Unlike the overload by key, this one does not ask whether the order has been completed
// meanwhile.
bool PhieuSC::update(const DQWhere &where)
{
    boCotKhongGhi();
    return DQModel::update(where);
}

// There are three outcomes: rows changed gives true; a statement that ran but changed none gives
// false with khongDong as the reason; a failed statement gives false with the query's own error.
// tenHam appears only in the debug output.
bool PhieuSC::chayCapNhat(const char *tenHam, const QString &khongDong)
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
    qDebug().noquote() << QStringLiteral("Loi truy van PhieuSC::%1 ").arg(QLatin1String(tenHam))
                       << m_query.lastError().text();
    return false;
}

// Lines are matched by part and order, not by a line key, so a part entered twice on one order has
// both lines marked.
bool PhieuSC::setNoKhach(const QString &vtptId, const QString &maPhieu, bool isNoKhach, bool laVatTuDongSon)
{
    chuanBi(QStringLiteral("UPDATE %1 set IS_NO_KHACH = :isNoKhach where VTPTID = :vtpid and "
                                   "PHIEUSUACHUAID = :maPhieuuuid")
                        .arg(bangDong(laVatTuDongSon)));
    m_query.bindValue(QStringLiteral(":isNoKhach"), isNoKhach);
    m_query.bindValue(QStringLiteral(":vtpid"), vtptId);
    m_query.bindValue(QStringLiteral(":maPhieuuuid"), maPhieu);
    return chayCapNhat("setNoKhach", QStringLiteral("Khong co cot nao duoc cap nhat "));
}

bool PhieuSC::setTamXuat(const QString &vtptId, const QString &maPhieu, bool isTamXuat, bool laVatTuDongSon)
{
    chuanBi(QStringLiteral("UPDATE %1 set IS_TAM_XUAT = :isNoKhach  where VTPTID = :vtpid and "
                                   "PHIEUSUACHUAID = :maPhieuuuid")
                        .arg(bangDong(laVatTuDongSon)));
    // The placeholder has the same name as in setNoKhach, but here it carries the temporary issue
    // flag for IS_TAM_XUAT.
    m_query.bindValue(QStringLiteral(":isNoKhach"), isTamXuat);
    m_query.bindValue(QStringLiteral(":vtpid"), vtptId);
    m_query.bindValue(QStringLiteral(":maPhieuuuid"), maPhieu);
    return chayCapNhat("setTamXuat", QStringLiteral("Khong co cot nao duoc cap nhat vtpid%1 maPhieuuuid %2 istamXuat%3")
                                         .arg(vtptId, maPhieu,
                                              isTamXuat ? QStringLiteral("true") : QStringLiteral("false")));
}

bool PhieuSC::setSlthucXuat(const QString &vtptId, const QString &maPhieu, double soLuong, bool laVatTuDongSon)
{
    chuanBi(QStringLiteral("UPDATE %1 set SL_THUC_XUAT = :sl  where VTPTID = :vtpid and "
                                   "PHIEUSUACHUAID = :maPhieuuuid")
                        .arg(bangDong(laVatTuDongSon)));
    // The quantity replaces the stored one and is not added to it: 2 followed by 3 leaves 3. It
    // goes to every line of that part on the order.
    m_query.bindValue(QStringLiteral(":sl"), soLuong);
    m_query.bindValue(QStringLiteral(":vtpid"), vtptId);
    m_query.bindValue(QStringLiteral(":maPhieuuuid"), maPhieu);
    return chayCapNhat("setSlthucXuat",
                       QStringLiteral("Khong co cot nao duoc cap nhat vtpid%1 maPhieuuuid %2").arg(vtptId, maPhieu));
}

bool PhieuSC::setHoanTat(const QString &maPhieu, bool hoanTat, bool capNhatNgay, const QDateTime &ngayHoanTat)
{
    // A missing time is refused only when the date is to be written; otherwise ngayHoanTat is
    // ignored.
    if (capNhatNgay && ngayHoanTat.isNull()) {
        qDebug() << "Ngay hoan tat rong khong the tiep tuc";
        return false;
    }
    // The write is a lambda because it runs in two ways: directly when an order is reopened, or
    // from within hoanTatNeuDaXuatHet when it is completed.
    const auto ghi = [&](QString *loi) {
        // The completion time is bound like every other value, not pasted into the statement.
        if (capNhatNgay) {
            // dieuKienDoi extends the WHERE clause, so an order whose mark was changed by someone
            // else in the meantime matches no row.
            chuanBi(QStringLiteral("UPDATE PHIEU_SUA_CHUA set HOAN_TAT = :is_hoanTat,NGAY_HOAN_TAT = :ngay "
                                   "where PHIEUSUACHUAID =:uuid") + HoanTatPhieu::dieuKienDoi(hoanTat));
            m_query.bindValue(QStringLiteral(":ngay"), ngayHoanTat);
        } else {
            // NGAY_HOAN_TAT is not mentioned here, so the stored date stays as it is.
            chuanBi(QStringLiteral("UPDATE PHIEU_SUA_CHUA set HOAN_TAT = :is_hoanTat where PHIEUSUACHUAID =:uuid")
                    + HoanTatPhieu::dieuKienDoi(hoanTat));
        }
        m_query.bindValue(QStringLiteral(":is_hoanTat"), hoanTat);
        m_query.bindValue(QStringLiteral(":uuid"), maPhieu);
        // The text about a deleted row is only a first answer; it is replaced below when the
        // statement itself ran without an error. After a real SQL error, the reason set by
        // chayCapNhat is kept.
        if (!chayCapNhat("setHoanTat", DQModel::chuDongDaXoa(QStringLiteral("PHIEUSUACHUAID"), maPhieu))) {
            // No row matched: gone, or someone else changed the mark first.
            if (!m_query.lastError().isValid())
                thongBaoLoi = HoanTatPhieu::lyDoKhongDoi(tableName(), primaryKeyName(), maPhieu, hoanTat, true);
            // The pointer is null when reopening, and the caller then finds the reason in
            // thongBaoLoi.
            if (loi)
                *loi = thongBaoLoi;
            return false;
        }
        qDebug().noquote() << "Lenh truy van cap nhat ngay hoan tat " << m_query.executedQuery();
        return true;
    };
    // Reopening needs no check for parts not yet issued, so it writes at once.
    if (!hoanTat)
        return ghi(nullptr);
    // What the question checked is checked again where the completion writes.
    return HoanTatPhieu::hoanTatNeuDaXuatHet(tableName(), primaryKeyName(), maPhieu, DongPhieuSC::sqlChuaXuat(), ghi,
                                            &thongBaoLoi);
}

bool PhieuSC::setDaNhapKho(bool daXuatKho)
{
    chuanBi(QStringLiteral("UPDATE PHIEU_SUA_CHUA set DA_XUAT_KHO = :isXuatKho  where PHIEUSUACHUAID = "
                                   ":maPhieuuuid"));
    // This setter works on the record's own key, so PHIEUSUACHUAID has to be filled in before the
    // call.
    m_query.bindValue(QStringLiteral(":isXuatKho"), daXuatKho);
    m_query.bindValue(QStringLiteral(":maPhieuuuid"), PHIEUSUACHUAID.get().toString());
    return chayCapNhat("setDaNhapKho",
                       QStringLiteral("Khong co cot nao duoc cap nhat  ") + PHIEUSUACHUAID.get().toString());
}

bool PhieuSC::kiemTraXoaVtpt(const QString &vtptId, QString *loi)
{
    // The shared query is lent for this check, so anything it held from an earlier call is lost.
    return GiaDong::choXoaVtpt(&m_query, QStringLiteral("SELECT kiem_tra_chua_tam_no_de_nghi_sc(:phieu, :vtpt)"), PHIEUSUACHUAID.get().toString(),
                               vtptId, loi);
}

void PhieuSC::inPhieuDeNghiXuatVTPT(const QString &maPhieu)
{
    xemPhieuDichVu(QStringLiteral("dv_phieu_sc_dn_xuat_vtpt.lrxml"), maPhieu);
}

void PhieuSC::inPhieuSC(const QString &maPhieu) { xemPhieuDichVu(QStringLiteral("dv_phieu_sua_chua.lrxml"), maPhieu); }

void PhieuSC::inDuToanSC(const QString &maPhieu)
{
    xemPhieuDichVu(QStringLiteral("dv_bang_du_toan_sua_chua.lrxml"), maPhieu);
}

void PhieuSC::inPhieuQuyetToan(const QString &maPhieu)
{
    // The stored total, split into its pre-tax amount and VAT, and in words.
    LenhGiu q;
    q.prepare(QStringLiteral("SELECT TONG_TIEN FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"));
    q.addBindValue(maPhieu);
    // A failed query or an unknown order gives 0, and the sheet is then shown with zero amounts.
    const qint64 tong = q.exec() && q.next() ? q.value(0).toLongLong() : 0;
    const double vat = Common::thamSo.vat.get().toDouble();
    const qint64 truoc = TongTienPhieu::truocThue(tong, vat);
    // The tax is the difference and is not rounded on its own, so the two parts add up to the
    // total exactly: a total of 1,100,000 with 1,000,000 before tax leaves 100,000. A negative
    // total is raised to 0 before the cast, which would otherwise wrap to a huge unsigned number
    // in the amount in words.
    xemBaoCaoDichVu(QStringLiteral("dv_phieu_sc_quyet_toan.lrxml"),
                    {{QStringLiteral("maphieuuuid"), maPhieu},
                     {QStringLiteral("truocThue"), truoc},
                     {QStringLiteral("vat"), vat},
                     {QStringLiteral("tienThue"), tong - truoc},
                     {QStringLiteral("bangChu"), Common::docso(static_cast<quint64>(qMax<qint64>(0, tong)))}});
}
