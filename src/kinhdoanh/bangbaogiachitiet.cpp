/*
 * Writes the vehicle lines of a quotation together with their body-part rows, and holds the row
 * classes for body parts, accessories, template copies and payments, plus two proxies that colour
 * grid rows. A line's state number tells customUpdate whether to update, delete, insert or do
 * nothing. Inside a transaction the order is chupTruocKhiLuu, customUpdate, then xacNhanDaLuu
 * after the commit or khoiPhucSauHuy after the rollback; outside one, customUpdate confirms by
 * itself. Each line remembers the key it is stored under apart from its current codes, so an
 * edited line still finds its row.
 */
#include "bangbaogiachitiet.h"
#include "baoloi.h"

#include "common.h"

#include "bangbaogia.h"
#include "bangtuchon.h"
#include "giaodich.h"
#include "kd_chitietdongthungmodel.h"
#include "luoidanhmuc.h"

#include <QBrush>
#include <QDebug>
#include <QSqlError>

namespace {

// "a = 'x' AND b = 'y' ...", each value formatted by the driver.
QString dieuKienBang(const QStringList &cot, const QStringList &giaTri)
{
    // Both lists must have the same length, since values are taken by the index of their column.
    // Empty lists would give an empty filter, which matches every row.
    QStringList phan;
    for (int i = 0; i < cot.size(); ++i)
        phan << BangTuChon::dieuKienBang(cot.at(i), giaTri.at(i), QSqlDatabase::database());
    return phan.join(QStringLiteral(" AND "));
}
// Deletes the body-part rows of one line of one quotation.
bool xoaDongThung(QSqlQuery *q, const QString &baoGiaId, const QString &modelXeId, const QString &dongThungId)
{
    *q = QSqlQuery(QSqlDatabase::database());
    q->prepare(QStringLiteral("DELETE FROM `MAU_DONG_THUNG_BAO_GIA_CHI_TIET` WHERE MODELXEID = :modelXeID and "
                              "BAOGIAID = :baoGiaID and DONGTHUNGID = :mauDongThungBaoGiaID"));
    q->bindValue(QStringLiteral(":modelXeID"), modelXeId);
    q->bindValue(QStringLiteral(":baoGiaID"), baoGiaId);
    q->bindValue(QStringLiteral(":mauDongThungBaoGiaID"), dongThungId);
    // True means that the statement ran, even if it matched no row. Callers read the count from
    // the query they passed in.
    return q->exec();
}
} // namespace

// Updates and deletes find a line by BAOGIAID, MODELXEID and DONGTHUNGID alone, so these three
// must tell the lines of a quotation apart.
DQ_DANG_KY_MODEL(BangBaoGiaChiTiet, "BANG_BAO_GIA_CHI_TIET",
    DQ_COT(MODELXEID, DQ_PHAN_KHOA)
    DQ_COT(BAOGIAID, DQ_PHAN_KHOA)
    DQ_COT(MAUSONID, DQ_PHAN_KHOA)
    DQ_COT(LOAITHUNGID, DQ_PHAN_KHOA)
    DQ_COT(LOAIXEID, DQ_PHAN_KHOA)
    DQ_COT(XEID, DQ_PHAN_KHOA)
    DQ_COT(DONGTHUNGID, DQ_PHAN_KHOA)
    DQ_COT(NAM_SAN_XUAT_XE)
    DQ_COT(MA_MAU_CHI_TIET_THUNG)
    DQ_COT(TONG_TRONG_TAI)
    DQ_COT(SO_LUONG)
    DQ_COT(DON_GIA)
    DQ_COT(VAT)
    DQ_COT(THANH_TIEN)
    DQ_COT(DINH_KEM_PHU_KIENID)
    DQ_COT(TRONG_TAI_HH_DU_KIEN)
    DQ_COT(GIA_NHAP)
    DQ_COT(GIA_BAN)
    DQ_COT(GIAO_XE_DIA_CHI)
    DQ_COT(BH_SO_THANG)
    DQ_COT(BH_SO_KM)
    DQ_COT(GIAO_XE_DU_KIEN)
    DQ_COT(KICH_THUOC_LOT_LONG_THUNG)
    DQ_COT(SO_CHO_NGOI)
    DQ_COT(KICH_THUOC_PHU_BI)
    DQ_COT(KIEU_SX)
    DQ_COT(GIA_BAN_THUNG)
    DQ_COT(GIA_NHAP_THUNG))

BangBaoGiaChiTiet::BangBaoGiaChiTiet() : modelChiTietDongThung(new KD_ChiTietDongThungModel(nullptr))
{
    // The grid is given its table but not read. datLocTruocKhiGhi() relies on this to tell a new
    // grid from one that may hold pending rows.
    modelChiTietDongThung->setTable(QStringLiteral("MAU_DONG_THUNG_BAO_GIA_CHI_TIET"));
    modelChiTietDongThung->setEditStrategy(QSqlTableModel::OnManualSubmit);
}

BangBaoGiaChiTiet::~BangBaoGiaChiTiet()
{
    delete modelChiTietDongThung;
}

QString BangBaoGiaChiTiet::modelXeId() const { return chuoi(MODELXEID.get()); }
QString BangBaoGiaChiTiet::baoGiaId() const { return chuoi(BAOGIAID.get()); }
QString BangBaoGiaChiTiet::dongThungId() const { return chuoi(DONGTHUNGID.get()); }

bool BangBaoGiaChiTiet::coDuMa() const
{
    // The template code is not asked for here; only the quotation and the model are required.
    return !BAOGIAID.isNull() && !MODELXEID.isNull();
}

void BangBaoGiaChiTiet::setBaoGiaId(const QString &id, bool)
{
    // Changes the current code only; the stored key keeps its value until a save is confirmed. The
    // second argument has no effect.
    BAOGIAID.set(QVariant(id));
}

void BangBaoGiaChiTiet::setModelXeId(const QString &id, bool)
{
    MODELXEID.set(QVariant(id));
}

void BangBaoGiaChiTiet::datKhoaDaLuu(const QString &baoGiaId, const QString &modelXeId, const QString &dongThungId)
{
    // Pass only codes that are in the database, because the next update or delete of the line
    // looks for exactly this key.
    m_khoaBaoGia = baoGiaId;
    m_khoaModel = modelXeId;
    m_khoaDongThung = dongThungId;
}

QString BangBaoGiaChiTiet::locChiTietDongThung() const
{
    // Uses the current codes, not the stored key. For quotation A, model B and template C it gives
    // BAOGIAID = 'A' AND MODELXEID = 'B' AND DONGTHUNGID = 'C'.
    return dieuKienBang({QStringLiteral("BAOGIAID"), QStringLiteral("MODELXEID"), QStringLiteral("DONGTHUNGID")},
                        {baoGiaId(), modelXeId(), dongThungId()});
}

bool BangBaoGiaChiTiet::daGhi()
{
    // Confirming drops the snapshot, which a rollback would still need, so inside a transaction
    // the line is only marked. Outside one the write already stands and is confirmed at once.
    if (GiaoDich::coGiaoDich(QSqlDatabase::database().connectionName()))
        m_choXacNhan = true;   // done once the caller has committed
    else
        xacNhanDaLuu();
    return true;
}

bool BangBaoGiaChiTiet::customUpdate()
{
    // States: 1 updates, 0 deletes, 2 inserts, 4 leaves the line alone. The line and its body rows
    // are written by separate statements, so it takes a surrounding transaction to make them
    // succeed or fail together.
    switch (m_trangThai) {
    case 1: {
        // The stored row as loaded or last saved: a changed template, or a sibling line of
        // the same model, never makes it reach another row.
        const QString q = coKhoaDaLuu() ? m_khoaBaoGia : baoGiaId();
        const QString m = coKhoaDaLuu() ? m_khoaModel : modelXeId();
        const QString d = coKhoaDaLuu() ? m_khoaDongThung : dongThungId();
        const DQWhere dieuKien = DQWhere(QStringLiteral("BAOGIAID"), QStringLiteral("="), q)
                                 && DQWhere(QStringLiteral("MODELXEID"), QStringLiteral("="), m)
                                 && DQWhere(QStringLiteral("DONGTHUNGID"), QStringLiteral("="), d);
        if (!updateMotDong(dieuKien))
            return false;
        datLocTruocKhiGhi();
        if (!modelChiTietDongThung->submitAll()) {
            // Shown by the save once it has given up, not before a retry.
            thongBaoLoi = chuLoiCsdl(QStringLiteral("Bạn hãy thử chon không có thùng sau đó chon lại loại thùng mong "
                                                    "muốn.\nXin lỗi vì sự bất tiện này."),
                                     modelChiTietDongThung->lastError());
            return false;
        }
        // Inside the save: a read that fails (a deadlock ended the transaction) fails it.
        if (!modelChiTietDongThung->select()) {
            thongBaoLoi = loiCsdl(modelChiTietDongThung->lastError());
            return false;
        }
        // The body rows may have been written under a new template, so the grid moves to the
        // current codes once nothing is pending.
        datLocSauKhiGhi();
        return daGhi();
    }
    case 0:
        // A line that was never stored has no stored key, so its current codes are used. They
        // usually match no row, and that still counts as done.
        if (!removeChiTiet(coKhoaDaLuu() ? m_khoaBaoGia : baoGiaId(), coKhoaDaLuu() ? m_khoaModel : modelXeId(),
                           coKhoaDaLuu() ? m_khoaDongThung : dongThungId()))
            return false;
        return daGhi();
    case 2:
        // The line goes in before its body rows. A failure leaves the state at 2, so after a
        // rollback the next save inserts it again.
        if (!insert()) {
            qDebug() << "insert thất bại BangBaoGiaChiTiet" << thongBaoLoi;
            return false;
        }
        datLocTruocKhiGhi();
        if (!modelChiTietDongThung->submitAll()) {
            qDebug() << "submit modelChiTietDongThung1 thất bại";
            thongBaoLoi = loiCsdl(modelChiTietDongThung->lastError());
            return false;
        }
        datLocSauKhiGhi();
        return daGhi();
    case 4:
        qDebug() << "No action  ";
        // Returns without daGhi(), so an unchanged line is not marked as waiting for the commit.
        return true;
    default:
        qDebug() << "No action  ";
        qDebug() << "customUpdate Không có hành động tương ưng false";
        // An unknown state fails the save instead of silently leaving the line unwritten.
        return false;
    }
}

bool BangBaoGiaChiTiet::removeChiTiet(const QString &baoGiaId, const QString &modelXeId, const QString &dongThungId)
{
    m_query.clear();
    // isNull() is true only for a null string; an empty but non-null code passes this check.
    if (baoGiaId.isNull() || modelXeId.isNull()) {
        qDebug() << "co gia tri rong " << modelXeId << baoGiaId;
        thongBaoLoi = QStringLiteral("co gia tri rong ");
        return false;
    }
    // The body rows go first, while the line they belong to still exists.
    removeChiTietDongThung(baoGiaId, modelXeId, dongThungId);
    m_query = QSqlQuery(QSqlDatabase::database());
    m_query.prepare(QStringLiteral("DELETE FROM BANG_BAO_GIA_CHI_TIET where MODELXEID = :modelXeID1 and  "
                                   "BAOGIAID =:baoGiaID1 and DONGTHUNGID = :dtid1"));
    m_query.bindValue(QStringLiteral(":modelXeID1"), modelXeId);
    m_query.bindValue(QStringLiteral(":baoGiaID1"), baoGiaId);
    m_query.bindValue(QStringLiteral(":dtid1"), dongThungId);
    if (!m_query.exec()) {
        thongBaoLoi = m_query.loi();
        qDebug() << "Remove Error: loi truy van " << thongBaoLoi;
        return false;
    }
    // Qt reports -1 when the number of rows is not known. A count of 0 passes, so deleting a line
    // that is already gone succeeds.
    if (m_query.numRowsAffected() < 0) {
        thongBaoLoi = QStringLiteral("Khong the tim thay dong tuong ung de cap nhat");
        qDebug() << thongBaoLoi;
        return false;
    }
    return true;
}

bool BangBaoGiaChiTiet::removeChiTietDongThung(const QString &baoGiaId, const QString &modelXeId,
                                               const QString &dongThungId)
{
    m_query.clear();
    if (baoGiaId.isNull() || modelXeId.isNull()) {
        qDebug() << "co gia tri rong " << modelXeId << baoGiaId << dongThungId;
        thongBaoLoi = QStringLiteral("co gia tri rong ");
        return false;
    }
    if (!xoaDongThung(&m_query, baoGiaId, modelXeId, dongThungId)) {
        qDebug() << "loi truy van removeChiTiet " << m_query.lastError().text();
        return false;
    }
    // A line may have no body rows, so 0 deleted rows is a success here as well.
    if (m_query.numRowsAffected() >= 0) {
        qDebug() << "xoa thanh cong mau thung chi tiet xe " << modelXeId << baoGiaId << this->dongThungId();
        return true;
    }
    qDebug() << "Xoa that bai ";
    return false;
}

// A model that has never been read takes the line's filter without reading; a read one would
// read again and drop its pending rows, so it keeps its filter until they are written.
void BangBaoGiaChiTiet::datLocTruocKhiGhi()
{
    if (!modelChiTietDongThung->query().isActive())
        modelChiTietDongThung->setFilter(locChiTietDongThung());
}

void BangBaoGiaChiTiet::datLocSauKhiGhi()
{
    // Called after the pending rows are written, so a new read can no longer lose them. The
    // comparison avoids that read when the codes did not change.
    const QString loc = locChiTietDongThung();
    if (modelChiTietDongThung->filter() != loc)
        modelChiTietDongThung->setFilter(loc);   // reads the rows under the line's codes
}

void BangBaoGiaChiTiet::chupTruocKhiLuu()
{
    // The filter is settled before it is recorded. Otherwise a grid never read would later be
    // restored to an empty filter, which matches the rows of every quotation.
    datLocTruocKhiGhi();
    m_trangThaiTruoc = m_trangThai;
    m_choXacNhan = false;
    // A new attempt replaces an earlier one whose outcome was unknown, so its mark is dropped.
    m_daGuiChuaRo = false;
    m_locTruoc = modelChiTietDongThung->filter();
    m_anhChup.reset(new AnhChupLuoi(modelChiTietDongThung));
}

void BangBaoGiaChiTiet::xacNhanDaLuu()
{
    m_choXacNhan = false;
    m_daGuiChuaRo = false;
    // The write is final, so the snapshot has no further use.
    m_anhChup.reset();
    // A deleted line forgets its stored key, while an updated or inserted one takes its current
    // codes as the key. For example, a line inserted with template T1 ends in state 4 with key T1;
    // if it is then changed to T2 and set to state 1, the update looks for T1.
    if (m_trangThai == 0) {
        m_khoaBaoGia.clear();
        m_khoaModel = QString();
    } else if (m_trangThai == 1 || m_trangThai == 2) {
        datKhoaDaLuu(baoGiaId(), modelXeId(), dongThungId());
    }
    m_trangThai = 4;
}

void BangBaoGiaChiTiet::khoiPhucSauHuy(bool chuaRo)
{
    if (!m_anhChup)
        return;   // nothing was taken before the save
    m_choXacNhan = false;
    // Brings back the pending action, so a retry does the same update, delete or insert again.
    m_trangThai = m_trangThaiTruoc;
    // The codes are the ones the save wrote under: a code drawn afresh in it stays.
    m_daGuiChuaRo = chuaRo && (m_trangThai == 1 || m_trangThai == 2);
    if (m_daGuiChuaRo) {
        // Noted apart from the fields, because the user may change the codes before it is known
        // whether the save arrived.
        m_guiBaoGia = baoGiaId();
        m_guiModel = modelXeId();
        m_guiDongThung = dongThungId();
    }
    // Must come before the rows are restored: a changed filter reads the grid again and would drop
    // the rows just put back.
    if (modelChiTietDongThung->filter() != m_locTruoc)
        modelChiTietDongThung->setFilter(m_locTruoc);
    m_anhChup->khoiPhuc(chuaRo);
    m_anhChup.reset();
}

void BangBaoGiaChiTiet::nhanDaLuu()
{
    if (!m_daGuiChuaRo)
        return;
    m_daGuiChuaRo = false;
    // Say an insert was sent under template T1 and the user has since chosen T2. The key becomes
    // T1 and the state 1, so the next save updates the row found there; left in state 2, it would
    // insert the line a second time.
    datKhoaDaLuu(m_guiBaoGia, m_guiModel, m_guiDongThung);
    m_trangThai = 1;
}

bool BangBaoGiaChiTiet::choXacNhan() const
{
    // True from a write inside a transaction until the line is confirmed or restored.
    return m_choXacNhan;
}

// ---- Body parts -----------------------------------------------------------------------

DQ_DANG_KY_MODEL(MauDongThungBaoGiaChiTiet, "MAU_DONG_THUNG_BAO_GIA_CHI_TIET",
    DQ_COT(QUYCACHID)
    DQ_COT(CHITIETTHUNGID)
    DQ_COT(DONGTHUNGID)
    DQ_COT(BAOGIAID)
    DQ_COT(MODELXEID)
    DQ_COT(TEN)
    DQ_COT(GIA_NHAP)
    DQ_COT(GIA_BAN)
    DQ_COT(IS_THAYDOI)
    DQ_COT(GIA_CONG_THEM))

MauDongThungBaoGiaChiTiet::MauDongThungBaoGiaChiTiet() { setPrimaryKeyName(QStringLiteral("ID")); }
MauDongThungBaoGiaChiTiet::~MauDongThungBaoGiaChiTiet() = default;

DQWhere MauDongThungBaoGiaChiTiet::dieuKienDong() const
{
    // Built from the current fields, with no remembered key as the vehicle line has. Changing any
    // of these four codes before an update or delete aims it at another row.
    return DQWhere(QStringLiteral("BAOGIAID"), QStringLiteral("="), chuoi(BAOGIAID.get()))
           && DQWhere(QStringLiteral("MODELXEID"), QStringLiteral("="), chuoi(MODELXEID.get()))
           && DQWhere(QStringLiteral("DONGTHUNGID"), QStringLiteral("="), chuoi(DONGTHUNGID.get()))
           && DQWhere(QStringLiteral("CHITIETTHUNGID"), QStringLiteral("="), chuoi(CHITIETTHUNGID.get()));
}

bool MauDongThungBaoGiaChiTiet::customUpdate()
{
    // The state numbers mean the same as for the vehicle line, but only this one row is written.
    switch (m_trangThai) {
    case 1:
        if (!update(dieuKienDong())) {
            qDebug() << "khong the chay update maudongthubaogia " << thongBaoLoi;
            return false;
        }
        break;
    case 0:
        if (!remove(dieuKienDong()))
            return false;
        break;
    case 2:
        if (!insert()) {
            qDebug() << "khong the chay insert maudongthubaogia " << thongBaoLoi;
            return false;
        }
        break;
    case 4:
        qDebug() << "No action  ";
        return true;
    default:
        qDebug() << "No action  ";
        return false;
    }
    // Set as soon as the statement succeeds, without waiting for a commit. A caller that rolls
    // back must set the state again before a retry.
    m_trangThai = 4;
    return true;
}

// ---- Accessories, template copies, payment schedule -----------------------------------

DQ_DANG_KY_MODEL(BangBaoGiaChiTietPhuKienDinhKem, "BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM",
    DQ_COT(BAOGIAID, DQ_PHAN_KHOA)
    DQ_COT(MODELXEID)
    DQ_COT(PHUKIENID)
    DQ_COT(DIEN_GIAI)
    DQ_COT(SO_LUONG)
    DQ_COT(GIA_BAN)
    DQ_COT(GIA_NHAP))

BangBaoGiaChiTietPhuKienDinhKem::BangBaoGiaChiTietPhuKienDinhKem() = default;
BangBaoGiaChiTietPhuKienDinhKem::~BangBaoGiaChiTietPhuKienDinhKem() = default;

DQ_DANG_KY_MODEL(MauDongThungBaoGia, "MAU_DONG_THUNG_BAO_GIA",
    DQ_COT(DONGTHUNGBAOGIAID, DQ_KHOA)
    DQ_COT(BAOGIAID, DQ_PHAN_KHOA)
    DQ_COT(MODELXEID, DQ_PHAN_KHOA)
    DQ_COT(MO_TA)
    DQ_COT(TRONG_LUONG_THUNG)
    DQ_COT(TAI_TRONG_HH_DU_KIEN)
    DQ_COT(GIA_NHAP)
    DQ_COT(GIA_BAN)
    DQ_COT(TONG_TRONG_TAI))

MauDongThungBaoGia::MauDongThungBaoGia() { setPrimaryKeyName(QStringLiteral("DONGTHUNGBAOGIAID")); }
MauDongThungBaoGia::~MauDongThungBaoGia() = default;

bool MauDongThungBaoGia::loadTuMauDongThung(const QString &dongThungId, const QString &modelXeId,
                                            const QString &baoGiaId)
{
    m_query.clear();
    // The object is emptied before the template is looked up, so a failed load does not leave the
    // previous copy in it.
    clean();
    MauDongThung mau;
    const bool ok = mau.load(DQWhere(mau.primaryKeyName(), QStringLiteral("="), dongThungId));
    if (ok) {
        // The copy takes the template's code as its own key and its texts, weights and prices as
        // they are now. Nothing is stored here; the caller still has to insert the row.
        DONGTHUNGBAOGIAID.set(mau.DONGTHUNGID.get());
        BAOGIAID.set(baoGiaId);
        MODELXEID.set(modelXeId);
        MO_TA.set(mau.MO_TA.get());
        TRONG_LUONG_THUNG.set(mau.TRONG_LUONG_THUNG.get());
        TAI_TRONG_HH_DU_KIEN.set(mau.TAI_TRONG_HH_DU_KIEN.get());
        GIA_BAN.set(mau.GIA_BAN.get());
        GIA_NHAP.set(mau.GIA_NHAP.get());
        TONG_TRONG_TAI.set(mau.TONG_TRONG_TAI.get());
    } else {
        qDebug() << "Khong the load duoc mau dong thung" << mau.thongBaoLoi;
    }
    return ok;
}

bool MauDongThungBaoGia::xoaChiTiet(const QString &khoa, const QString &modelXeId, const QString &baoGiaId)
{
    m_query.clear();
    // All three codes are required, because the delete below compares each of them.
    if (khoa.isNull() || modelXeId.isNull() || baoGiaId.isNull()) {
        qDebug() << "co gia tri rong " << khoa << modelXeId << baoGiaId;
        thongBaoLoi = QStringLiteral("co gia tri rong ");
        return false;
    }
    // The body-part rows carry the template code in DONGTHUNGID.
    if (!xoaDongThung(&m_query, baoGiaId, modelXeId, khoa)) {
        thongBaoLoi = m_query.loi();
        qDebug() << thongBaoLoi;
        return false;
    }
    // Stricter than removeChiTietDongThung(): here 0 deleted rows is reported as a failure.
    if (m_query.numRowsAffected() <= 0) {
        thongBaoLoi = QStringLiteral("Khong the tim thay dong tuong ung de cap nhat");
        qDebug() << thongBaoLoi;
        return false;
    }
    return true;
}

DQ_DANG_KY_MODEL(BangBaoGiaChiTietThanhToan, "BANG_BAO_GIA_CHI_TIET_THANH_TOAN",
    DQ_COT(BANGBAOGIACTTHANHTOANID, DQ_KHOA)
    DQ_COT(DOT)
    DQ_COT(GHI_CHU_KHAC)
    DQ_COT(MO_TA)
    DQ_COT(BAOGIAID)
    DQ_COT(TY_LE)
    DQ_COT(THANH_TIEN)
    DQ_COT(IS_TRA_QUA_NGAN_HANG)
    DQ_COT(NGAY_TAO))

BangBaoGiaChiTietThanhToan::BangBaoGiaChiTietThanhToan()
{
    setPrimaryKeyName(QStringLiteral("BANGBAOGIACTTHANHTOANID"));
}
BangBaoGiaChiTietThanhToan::~BangBaoGiaChiTietThanhToan() = default;

QVariant ChiTietThanhToanProxy::data(const QModelIndex &index, int role) const
{
    if (role != Qt::BackgroundRole)
        return QIdentityProxyModel::data(index, role);
    // Read from column 7 of the same row whichever cell is painted, so the whole row gets one
    // colour: violet when the flag is set, white when it is off or null. The read uses another
    // role and so does not come back into this branch.
    const bool quaNganHang = index.sibling(index.row(), 7).data(Qt::EditRole).toBool();
    return QBrush(quaNganHang ? QColor(204, 153, 255) : QColor(Qt::white));
}

QVariant CustomBangBaoGiaChiTietDongThungProxy::data(const QModelIndex &index, int role) const
{
    if (role != Qt::BackgroundRole)
        return QIdentityProxyModel::data(index, role);
    // Compares the displayed values of columns 1 and 5. Equal values, two empty ones included,
    // leave the row white; a row showing 10 and 12 turns blue in every cell.
    const bool giong = index.sibling(index.row(), 1).data() == index.sibling(index.row(), 5).data();
    return QBrush(giong ? QColor(Qt::white) : QColor(76, 194, 255));
}
