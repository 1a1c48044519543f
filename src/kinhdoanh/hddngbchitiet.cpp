/*
 * Saves one vehicle line of a price proposal with its body-build rows, fills a new line from a
 * quotation line, and totals the cost per vehicle model. A pending-action code, m_trangThai,
 * drives the writes: 2 inserts, 1 updates, 0 deletes and 4 has nothing to do. luuChiTiet writes
 * the line and then submits the body rows held pending in modelChiTietDongThung, or on a delete
 * removes the body rows first. Because a successful write moves the code to 4, chupTruocKhiLuu has
 * to run before the save so that khoiPhucSauHuy can bring back the codes and pending rows after a
 * rollback. The second class applies the same codes to a single body row.
 */
#include "hddngbchitiet.h"
#include "baoloi.h"

#include "bangbaogiachitiet.h"
#include "bangtuchon.h"
#include "common.h"
#include "kd_chitietdongthungmodel.h"
#include "luoidanhmuc.h"

#include <QDebug>
#include <QSqlError>
#include <cmath>

DQ_DANG_KY_MODEL(HDDNGBChiTiet, "HD_DNGB_CHI_TIET",
    DQ_COT(MODELXEID, DQ_PHAN_KHOA)
    DQ_COT(DENGHIGIABANID, DQ_PHAN_KHOA)
    DQ_COT(MAUSONID, DQ_PHAN_KHOA)
    DQ_COT(LOAITHUNGID, DQ_PHAN_KHOA)
    DQ_COT(LOAIXEID, DQ_PHAN_KHOA)
    DQ_COT(XEID, DQ_PHAN_KHOA)
    DQ_COT(DONGTHUNGID, DQ_PHAN_KHOA)
    DQ_COT(NAM_SAN_XUAT_XE)
    DQ_COT(TONG_TRONG_TAI)
    DQ_COT(SO_LUONG)
    DQ_COT(DON_GIA)
    DQ_COT(VAT)
    DQ_COT(THANH_TIEN)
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
    DQ_COT(IDCHITIETXE, DQ_PHAN_KHOA)
    DQ_COT(KIEU_SX)
    DQ_COT(GIA_BAN_THUNG)
    DQ_COT(GIA_NHAP_THUNG)
    DQ_COT(IS_THAYDOI)
    DQ_COT(SO_LUONG_THUNG)
    DQ_COT(GIA_GOM_XE_THUNG)
    DQ_COT(GHI_CHU_THEM)
    DQ_COT(GIA_THUNG_THAY_DOI)
    DQ_COT(THANH_TIEN_THUNG)
    DQ_COT(CONG_THEM)
    DQ_COT(TONG_CHI_PHI_CONG_THEM)
    DQ_COT(TONG_GIA_TRI))

HDDNGBChiTiet::HDDNGBChiTiet()
    : modelChiTietDongThung(new KD_DNChiTietDongThungModel(nullptr))
{
    modelChiTietDongThung->setTable(QStringLiteral("HD_DNGB_CHI_TIET_DONG_THUNG"));
    // Edits to body rows stay in memory until submitAll in luuChiTiet, so they are written in the
    // same step as the line they belong to.
    modelChiTietDongThung->setEditStrategy(QSqlTableModel::OnManualSubmit);
    setPrimaryKeyName(QStringLiteral("IDCHITIETXE"));
}

HDDNGBChiTiet::~HDDNGBChiTiet()
{
    // The snapshot was built on the model's pointer, so it is dropped while the model still
    // exists.
    m_anhChup.reset();
    delete modelChiTietDongThung;
}

QString HDDNGBChiTiet::deNghiGiaBanId() const { return chuoi(DENGHIGIABANID.get()); }
QString HDDNGBChiTiet::modelXeId() const { return chuoi(MODELXEID.get()); }
QString HDDNGBChiTiet::idChiTietXe() const { return chuoi(IDCHITIETXE.get()); }

bool HDDNGBChiTiet::coDuMa() const
{
    return !DENGHIGIABANID.isNull() && !MODELXEID.isNull();
}

bool HDDNGBChiTiet::giaGomXeThung() const
{
    return GIA_GOM_XE_THUNG.get().toBool();
}

void HDDNGBChiTiet::setModelXeId(const QString &id, bool)
{
    MODELXEID.set(QVariant(id));
}

void HDDNGBChiTiet::setDeNghiGiaBanId(const QString &id, bool)
{
    DENGHIGIABANID.set(QVariant(id));
}

void HDDNGBChiTiet::setGiaGomXeThung(bool gom)
{
    GIA_GOM_XE_THUNG.set(gom);
    // The flag and its wording are set together; changing GIA_GOM_XE_THUNG directly would leave
    // the old text in GHI_CHU_THEM.
    GHI_CHU_THEM.set(gom ? QStringLiteral("Xe (cab chassis) và thùng") : QStringLiteral("Xe (cab chassis)"));
}

qint64 HDDNGBChiTiet::giaCoVat(qint64 x, double vat)
{
    // Only the tax part is rounded, half up, to a whole number. With x = 1005 and vat = 10 the tax
    // is 100.5, floor(101.0) gives 101 and the result is 1106.
    return x + qint64(std::floor(double(x) * vat / 100.0 + 0.5));
}

bool HDDNGBChiTiet::luuChiTiet()
{
    // The code becomes 4 only after every write of its case has succeeded. A failure leaves it as
    // it was, so the same action is still pending for another try. A code outside 0, 1, 2 and 4
    // fails without touching the database.
    switch (m_trangThai) {
    case 1:
        qDebug() << "chay update bang gia chi tiet ";
        if (!updateMotDong(DQWhere(QStringLiteral("IDCHITIETXE"), QStringLiteral("="), IDCHITIETXE.get())))
            return false;
        if (!modelChiTietDongThung->submitAll()) {
            // Shown by the save once it has given up, not before a retry.
            thongBaoLoi = chuLoiCsdl(QStringLiteral("Chúng tôi không thể cập nhật được chi tiết thùng.\n Bạn vui lòng "
                                                    "chọn mẫu không có thùng và thử lại "),
                                     modelChiTietDongThung->lastError());
            return false;
        }
        m_trangThai = 4;
        return true;
    case 0:
        if (!xoaChiTiet(idChiTietXe())) {
            qDebug() << "xoa khong thanh cong ";
            return false;
        }
        m_trangThai = 4;
        return true;
    case 2:
        // The line goes in before its body rows, which refer to it through IDCHITIETXE.
        if (!insert()) {
            qDebug() << "Khong the them de nghi gia ban chi tiet " << thongBaoLoi;
            return false;
        }
        if (!modelChiTietDongThung->submitAll()) {
            qDebug() << "Loi insert modelChiTietDongThung";
            thongBaoLoi = loiCsdl(modelChiTietDongThung->lastError());
            return false;
        }
        m_trangThai = 4;
        return true;
    case 4:
        qDebug() << "No action  ";
        return true;
    default:
        qDebug() << "No action  ";
        return false;
    }
}

// Body rows are deleted before the line that owns them. The two statements open no transaction
// here, so undoing the first when the second fails depends on the caller's rollback.
bool HDDNGBChiTiet::xoaChiTiet(const QString &id)
{
    m_query.clear();
    if (id.isNull()) {
        qDebug() << "Tham so truyen vao không thích hợp co gia tri rong idCHITIETXE: " << id;
        return false;
    }
    if (!removeChiTietDongThungDeNghiGiaBan(id))
        return false;
    m_query = QSqlQuery(QSqlDatabase::database());
    m_query.prepare(QStringLiteral("DELETE FROM ") + tableName() + QStringLiteral(" where IDCHITIETXE =:baoGiaID1"));
    m_query.bindValue(QStringLiteral(":baoGiaID1"), id);
    if (!m_query.exec()) {
        thongBaoLoi = m_query.loi();
        qDebug() << "Remove Error: loi truy van " << thongBaoLoi << m_query.lastQuery();
        return false;
    }
    if (m_query.numRowsAffected() < 0) {
        thongBaoLoi = QStringLiteral("Khong the tim thay dong tuong ung de cap nhat");
        qDebug() << thongBaoLoi;
        return false;
    }
    return true;
}

bool HDDNGBChiTiet::removeChiTietDongThungDeNghiGiaBan(const QString &id)
{
    m_query.clear();
    if (id.isNull()) {
        qDebug() << "co gia tri rong " << id;
        thongBaoLoi = QStringLiteral("co gia tri rong ");
        return false;
    }
    m_query = QSqlQuery(QSqlDatabase::database());
    // Matches on the line key alone, so the body rows of every DONGTHUNGID the line has had are
    // removed, not just those of the current one.
    m_query.prepare(QStringLiteral("DELETE FROM HD_DNGB_CHI_TIET_DONG_THUNG WHERE IDCHITIETXE = :baoGiaID"));
    m_query.bindValue(QStringLiteral(":baoGiaID"), id);
    if (!m_query.exec()) {
        thongBaoLoi = m_query.loi();
        qDebug() << "loi truy van removeChiTietDongThungDeNghiGiaBan " << thongBaoLoi;
        return false;
    }
    return true;
}

// IDCHITIETXE must be set before this call, because the body filter and the copied body rows both
// take the key from it. Values are set in memory only; the action code is left to the caller.
void HDDNGBChiTiet::ganTuBaoGiaChiTiet(const std::shared_ptr<BangBaoGiaChiTiet> &q)
{
    const double vat = Common::thamSo.vat.get().toDouble();
    LOAIXEID.set(q->LOAIXEID.get());
    MAUSONID.set(q->MAUSONID.get());
    LOAITHUNGID.set(q->LOAITHUNGID.get());
    DONGTHUNGID.set(q->DONGTHUNGID.get());
    setModelXeId(q->modelXeId());

    NAM_SAN_XUAT_XE.set(q->NAM_SAN_XUAT_XE.get());
    TONG_TRONG_TAI.set(q->TONG_TRONG_TAI.get());
    SO_LUONG.set(q->SO_LUONG.get());
    // The body count starts equal to the vehicle count, one body per vehicle.
    SO_LUONG_THUNG.set(q->SO_LUONG.get());
    GIA_BAN.set(q->GIA_BAN.get());

    const qint64 soLuong = q->SO_LUONG.get().toLongLong();
    // GIA_BAN keeps the price before tax while DON_GIA includes it. With a rate of 10, GIA_BAN
    // 1000, a body priced 300 and quantity 2, DON_GIA is 1100, THANH_TIEN 2200, GIA_THUNG_THAY_DOI
    // 330 and THANH_TIEN_THUNG 660.
    const qint64 donGia = giaCoVat(q->GIA_BAN.get().toLongLong(), vat);
    DON_GIA.set(donGia);
    // Only a template of the line's own model is a body: none, "No Rear Body" (no such row) or
    // a default template of another model is priced 0.
    const MauDongThung *mau = q->DONGTHUNGID.isNull() ? nullptr : q->DONGTHUNGID.operator->();
    const bool coThung = mau && !q->modelXeId().isEmpty() && chuoi(mau->MODELXEID.get()) == q->modelXeId();
    const qint64 giaThung = coThung ? mau->GIA_BAN.get().toLongLong() : 0;
    const qint64 giaThungVat = giaCoVat(giaThung, vat);
    GIA_THUNG_THAY_DOI.set(giaThungVat);
    THANH_TIEN_THUNG.set(giaThungVat * soLuong);
    // This is the quotation line's own value; the amounts here are computed with the rate from
    // Common::thamSo.
    VAT.set(q->VAT.get());
    THANH_TIEN.set(donGia * soLuong);

    TRONG_TAI_HH_DU_KIEN.set(q->TRONG_TAI_HH_DU_KIEN.get());
    GIAO_XE_DIA_CHI.set(q->GIAO_XE_DIA_CHI.get());
    GIAO_XE_DU_KIEN.set(q->GIAO_XE_DU_KIEN.get());
    BH_SO_KM.set(q->BH_SO_KM.get());
    BH_SO_THANG.set(q->BH_SO_THANG.get());
    KICH_THUOC_LOT_LONG_THUNG.set(q->KICH_THUOC_LOT_LONG_THUNG.get());
    KICH_THUOC_PHU_BI.set(q->KICH_THUOC_PHU_BI.get());
    SO_CHO_NGOI.set(q->SO_CHO_NGOI.get());
    KIEU_SX.set(q->KIEU_SX.get());
    GIA_NHAP_THUNG.set(q->GIA_NHAP_THUNG.get());
    setGiaGomXeThung(true);
    qDebug() << "IDCHITIETXE " << idChiTietXe();

    const QSqlDatabase db = QSqlDatabase::database();
    // The filter is set before rows are added, because setFilter selects again on a model that is
    // already populated and pending inserts would be lost.
    modelChiTietDongThung->setFilter(BangTuChon::dieuKienBang(QStringLiteral("IDCHITIETXE"), idChiTietXe(), db)
                                     + QStringLiteral(" AND ")
                                     + BangTuChon::dieuKienBang(QStringLiteral("DONGTHUNGID"), q->dongThungId(), db));
    // Quotation body position -> proposal body position; 2 is this line's key.
    static const int nguon[] = {4, 0, -1, 1, 5, 6, 7, 8, 9, 10, 11};
    QAbstractItemModel *qm = q->modelChiTietDongThung;
    // Each quotation body row becomes a pending insert at the end of the grid. Column 0 is read
    // from quotation column 4, column 1 from 0, column 2 receives this line's key and column 3 is
    // read from 1.
    for (int i = 0; i < qm->rowCount(); ++i) {
        const int r = modelChiTietDongThung->rowCount();
        if (!modelChiTietDongThung->insertRows(r, 1))
            continue;
        for (int c = 0; c < 11; ++c) {
            const QVariant v = nguon[c] < 0 ? QVariant(idChiTietXe()) : qm->index(i, nguon[c]).data(Qt::EditRole);
            modelChiTietDongThung->setData(modelChiTietDongThung->index(r, c), v, Qt::EditRole);
        }
    }
}

// Adds up stored rows, so values not yet saved don't count. It covers every line of the proposal
// with this MODELXEID, so two lines of one model get the same total.
bool HDDNGBChiTiet::tongChiPhiXeThung()
{
    if (MODELXEID.isNull()) {
        qDebug() << "Modelxeid rong! ";
        return false;
    }
    m_query = QSqlQuery(QSqlDatabase::database());
    // Two separate sub-selects keep an accessory from being counted once per matching line, as a
    // join would do. A line with 2200 + 660 and no extra cost plus a chargeable accessory of 90
    // gives 2950. COALESCE turns an empty set into 0, and an accessory with a null IS_TINH_TIEN is
    // left out.
    m_query.prepare(QStringLiteral(
        "SELECT (SELECT COALESCE(SUM(COALESCE(c.TONG_CHI_PHI_CONG_THEM,0) + COALESCE(c.THANH_TIEN,0) "
        "+ COALESCE(c.THANH_TIEN_THUNG,0)),0) FROM HD_DNGB_CHI_TIET c WHERE c.DENGHIGIABANID = :dn1 "
        "AND c.MODELXEID = :mx1) + (SELECT COALESCE(SUM(a.THANH_TIEN),0) FROM HD_DNGB_CHI_TIET_DINH_KEM a "
        "WHERE a.DENGHIGIABANID = :dn2 AND a.MODELXEID = :mx2 AND a.IS_TINH_TIEN <> 0) AS tong"));
    m_query.bindValue(QStringLiteral(":dn1"), deNghiGiaBanId());
    m_query.bindValue(QStringLiteral(":mx1"), modelXeId());
    m_query.bindValue(QStringLiteral(":dn2"), deNghiGiaBanId());
    m_query.bindValue(QStringLiteral(":mx2"), modelXeId());
    if (!m_query.exec()) {
        qDebug() << "Không thể lấy được thông tin chi phí" << m_query.lastError().text();
        return false;
    }
    if (!m_query.next())
        return false;
    TONG_GIA_TRI.set(m_query.value(0).toLongLong());
    return true;
}

// Must run before the first write, while the code and the pending body rows still describe the
// work to be done.
void HDDNGBChiTiet::chupTruocKhiLuu()
{
    m_trangThaiTruoc = m_trangThai;
    m_daGuiChuaRo = false;
    m_locTruoc = modelChiTietDongThung->filter();
    m_anhChup.reset(new AnhChupLuoi(modelChiTietDongThung));
}

// Undoes the in-memory effect of a save that was rolled back. A new line has gone from 2 to 4 by
// then; putting 2 back makes the next save insert it again instead of skipping it.
void HDDNGBChiTiet::khoiPhucSauHuy(bool chuaRo)
{
    if (!m_anhChup)
        return;   // nothing was taken before the save
    m_trangThai = m_trangThaiTruoc;
    // Only an insert or update of unknown outcome is marked for nhanDaLuu; a pending delete simply
    // stays pending.
    m_daGuiChuaRo = chuaRo && (m_trangThai == 1 || m_trangThai == 2);
    // The filter is restored before the rows, since setting it can select again and discard
    // pending ones.
    modelChiTietDongThung->setFilter(m_locTruoc);
    m_anhChup->khoiPhuc(chuaRo);
    m_anhChup.reset();
}

// Ends a save by keeping the codes luuChiTiet left; after this khoiPhucSauHuy does nothing until a
// new snapshot is taken.
void HDDNGBChiTiet::boAnhChup()
{
    m_anhChup.reset();
    m_daGuiChuaRo = false;
}

// For a save of unknown outcome that turned out to be stored. A line restored to 2 becomes 1, so
// the next save updates its row instead of inserting the same key twice.
void HDDNGBChiTiet::nhanDaLuu()
{
    if (!m_daGuiChuaRo)
        return;
    m_daGuiChuaRo = false;
    m_trangThai = 1;   // its row is keyed by IDCHITIETXE, as sent
}

// ---- Body-build rows -------------------------------------------------------------------

DQ_DANG_KY_MODEL(HDDNGBChiTietDongThung, "HD_DNGB_CHI_TIET_DONG_THUNG",
    DQ_COT(QUYCACHID)
    DQ_COT(CHITIETTHUNGID)
    DQ_COT(DONGTHUNGID)
    DQ_COT(IDCHITIETXE, DQ_PHAN_KHOA)
    DQ_COT(TEN)
    DQ_COT(GIA_NHAP)
    DQ_COT(GIA_BAN)
    DQ_COT(IS_THAYDOI)
    DQ_COT(GIA_CONG_THEM))

HDDNGBChiTietDongThung::HDDNGBChiTietDongThung() = default;
HDDNGBChiTietDongThung::~HDDNGBChiTietDongThung() = default;

// Carries out the pending action of one body row. Failed statements keep their code for another
// try, but an unknown code is replaced by 4, so that call returns false and the next one returns
// true.
bool HDDNGBChiTietDongThung::customUpdate()
{
    const auto bang = [](const char *cot, const QVariant &v) {
        return DQWhere(QLatin1String(cot), QStringLiteral("="), v);
    };
    bool ok;
    switch (m_trangThai) {
    case 2:
        ok = insert();
        break;
    case 1:
        // An update finds the row by line key and CHITIETTHUNGID; the delete also requires
        // DONGTHUNGID to match.
        ok = update(bang("IDCHITIETXE", IDCHITIETXE.get()) && bang("CHITIETTHUNGID", CHITIETTHUNGID.get()));
        break;
    case 0:
        ok = remove(bang("IDCHITIETXE", IDCHITIETXE.get()) && bang("DONGTHUNGID", DONGTHUNGID.get())
                    && bang("CHITIETTHUNGID", CHITIETTHUNGID.get()));
        break;
    case 4:
        return true;
    default:
        m_trangThai = 4;
        return false;
    }
    if (ok)
        m_trangThai = 4;
    return ok;
}

// IDCHITIETXE and the action code are not copied. The caller has to set the line key, which
// customUpdate uses to find the row.
void HDDNGBChiTietDongThung::ganTuMauDongThungBaoGiaChiTiet(MauDongThungBaoGiaChiTiet &r)
{
    QUYCACHID.set(r.QUYCACHID.get());
    CHITIETTHUNGID.set(r.CHITIETTHUNGID.get());
    DONGTHUNGID.set(r.DONGTHUNGID.get());
    TEN.set(r.TEN.get());
    GIA_NHAP.set(r.GIA_NHAP.get());
    GIA_BAN.set(r.GIA_BAN.get());
    IS_THAYDOI.set(r.IS_THAYDOI.get());
    GIA_CONG_THEM.set(r.GIA_CONG_THEM.get());
}
