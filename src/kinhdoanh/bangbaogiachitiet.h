#ifndef BANGBAOGIACHITIET_H
#define BANGBAOGIACHITIET_H

#include "chitietthung.h"
#include "danhmuc.h"
#include "dqforeignkey.h"
#include "hinhthuc.h"
#include "kd_chitietdongthungmodel.h"
#include "lenhgiu.h"
#include "maudongthung.h"
#include "modelxe.h"
#include "phukienoption.h"

#include <QDate>
#include <QDateTime>
#include <QIdentityProxyModel>
#include <QSqlQuery>
#include <memory>

class AnhChupLuoi;
class BangBaoGia;

// One vehicle line of a quotation (BANG_BAO_GIA_CHI_TIET) with the body parts built for it
// and the pending action of the next save: 0 delete, 1 update, 2 insert, 4 nothing to do.
// The quotation code and the model and template codes are kept as text.
//
// A save inside an open transaction keeps the code until the caller has committed
// (xacNhanDaLuu) or rolled back (khoiPhucSauHuy); outside one the write is final at once.
class BangBaoGiaChiTiet : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    BangBaoGiaChiTiet();
    ~BangBaoGiaChiTiet() override;
    BangBaoGiaChiTiet(const BangBaoGiaChiTiet &) = delete;
    BangBaoGiaChiTiet &operator=(const BangBaoGiaChiTiet &) = delete;

    DQForeignKey<ModelXe> MODELXEID;
    DQForeignKey<BangBaoGia> BAOGIAID;
    DQForeignKey<MauSon> MAUSONID;
    DQForeignKey<LoaiThung> LOAITHUNGID;
    DQForeignKey<LoaiXe> LOAIXEID;
    DQForeignKey<Xe> XEID;
    DQForeignKey<MauDongThung> DONGTHUNGID;
    DQField<int> NAM_SAN_XUAT_XE;
    DQField<QString> MA_MAU_CHI_TIET_THUNG;
    DQField<qlonglong> TONG_TRONG_TAI;
    DQField<int> SO_LUONG;
    DQField<qlonglong> DON_GIA;
    DQField<float> VAT;
    DQField<qlonglong> THANH_TIEN;
    DQField<QString> DINH_KEM_PHU_KIENID;
    DQField<QString> TRONG_TAI_HH_DU_KIEN;
    DQField<qlonglong> GIA_NHAP;
    DQField<qlonglong> GIA_BAN;
    DQField<QString> GIAO_XE_DIA_CHI;
    DQField<int> BH_SO_THANG;
    DQField<int> BH_SO_KM;
    DQField<QDate> GIAO_XE_DU_KIEN;
    DQField<QString> KICH_THUOC_LOT_LONG_THUNG;
    DQField<int> SO_CHO_NGOI;
    DQField<QString> KICH_THUOC_PHU_BI;
    DQField<QString> KIEU_SX;
    DQField<qlonglong> GIA_BAN_THUNG;
    DQField<qlonglong> GIA_NHAP_THUNG;

    // The body-part rows of this line (MAU_DONG_THUNG_BAO_GIA_CHI_TIET), manual submit.
    KD_ChiTietDongThungModel *modelChiTietDongThung;

    void setTrangThai(int code) { m_trangThai = code; }
    int trangThai() const { return m_trangThai; }

    // Carries out the pending action.
    bool customUpdate();
    // Deletes the line's body parts, then the line row.
    bool removeChiTiet(const QString &baoGiaId, const QString &modelXeId, const QString &dongThungId);
    // Deletes the body-part rows of those three codes at once.
    bool removeChiTietDongThung(const QString &baoGiaId, const QString &modelXeId, const QString &dongThungId);

    QString modelXeId() const;
    QString baoGiaId() const;
    QString dongThungId() const;
    bool coDuMa() const;
    void setBaoGiaId(const QString &id, bool = false);
    void setModelXeId(const QString &id, bool = false);

    // The stored row's codes, as loaded or last saved; the update and the delete use them,
    // so that a changed template is written over its own row and never over a sibling's.
    void datKhoaDaLuu(const QString &baoGiaId, const QString &modelXeId, const QString &dongThungId);
    bool coKhoaDaLuu() const { return !m_khoaModel.isNull(); }
    // The body-part filter of the line's current codes (values formatted by the driver).
    QString locChiTietDongThung() const;

    // Around a save: the code and pending body rows before it; after the commit every
    // written action is done (code 4); after a rollback both are as before the attempt.
    void chupTruocKhiLuu();
    void xacNhanDaLuu();
    // chuaRo: the save's answer was left unknown; the line it wrote is kept as sent.
    void khoiPhucSauHuy(bool chuaRo = false);
    // Written inside a transaction that is not ended yet.
    bool choXacNhan() const;
    // Written by a save left unknown (khoiPhucSauHuy(true)) and not taken since.
    bool daGuiChuaRo() const { return m_daGuiChuaRo; }
    // That save found stored: the line is its stored row, keyed by the codes it was written
    // under, and the next save writes it again with what the clerk changed since.
    void nhanDaLuu();

private:
    bool daGhi();
    void datLocTruocKhiGhi();
    void datLocSauKhiGhi();
    LenhGiu m_query;
    int m_trangThai = 4;
    bool m_choXacNhan = false;
    QString m_khoaBaoGia, m_khoaModel, m_khoaDongThung;
    int m_trangThaiTruoc = 4;
    QString m_locTruoc;
    std::unique_ptr<AnhChupLuoi> m_anhChup;
    bool m_daGuiChuaRo = false;
    QString m_guiBaoGia, m_guiModel, m_guiDongThung;
};

// One body part of a quotation line (MAU_DONG_THUNG_BAO_GIA_CHI_TIET), key "ID".
class MauDongThungBaoGiaChiTiet : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    MauDongThungBaoGiaChiTiet();
    ~MauDongThungBaoGiaChiTiet() override;
    DQForeignKey<QuyCach> QUYCACHID;
    DQForeignKey<ChiTietThung> CHITIETTHUNGID;
    DQForeignKey<MauDongThung> DONGTHUNGID;
    DQForeignKey<BangBaoGia> BAOGIAID;
    DQForeignKey<ModelXe> MODELXEID;
    DQField<QString> TEN;
    DQField<qlonglong> GIA_NHAP;
    DQField<qlonglong> GIA_BAN;
    DQField<bool> IS_THAYDOI;
    DQField<qlonglong> GIA_CONG_THEM;

    QString tenCt;
    QString tenQc;
    void setTrangThai(int code) { m_trangThai = code; }
    int trangThai() const { return m_trangThai; }
    bool customUpdate();

private:
    DQWhere dieuKienDong() const;
    int m_trangThai = 4;
};

// An accessory attached to a quotation (BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM). Its rows
// are reached through the header's table model by position; the class is only registered.
class BangBaoGiaChiTietPhuKienDinhKem : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    BangBaoGiaChiTietPhuKienDinhKem();
    ~BangBaoGiaChiTietPhuKienDinhKem() override;
    DQForeignKey<BangBaoGia> BAOGIAID;
    DQForeignKey<ModelXe> MODELXEID;
    DQForeignKey<PhuKienOption> PHUKIENID;
    DQField<QString> DIEN_GIAI;
    DQField<double> SO_LUONG;   // fractional quantities are kept
    DQField<qlonglong> GIA_BAN;
    DQField<qlonglong> GIA_NHAP;
};

// A copy of a body template for one quotation line (MAU_DONG_THUNG_BAO_GIA).
class MauDongThungBaoGia : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    MauDongThungBaoGia();
    ~MauDongThungBaoGia() override;
    DQField<QString> DONGTHUNGBAOGIAID;
    DQField<QString> BAOGIAID;
    DQForeignKey<ModelXe> MODELXEID;
    DQField<QString> MO_TA;
    DQField<qlonglong> TRONG_LUONG_THUNG;
    DQField<qlonglong> TAI_TRONG_HH_DU_KIEN;
    DQField<qlonglong> GIA_NHAP;
    DQField<qlonglong> GIA_BAN;
    DQField<qlonglong> TONG_TRONG_TAI;

    bool loadTuMauDongThung(const QString &dongThungId, const QString &modelXeId, const QString &baoGiaId);
    bool xoaChiTiet(const QString &khoa, const QString &modelXeId, const QString &baoGiaId);

private:
    LenhGiu m_query;
};

// One payment instalment of a quotation (BANG_BAO_GIA_CHI_TIET_THANH_TOAN).
class BangBaoGiaChiTietThanhToan : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    BangBaoGiaChiTietThanhToan();
    ~BangBaoGiaChiTietThanhToan() override;
    DQField<QString> BANGBAOGIACTTHANHTOANID;
    DQField<QString> DOT;
    DQField<QString> GHI_CHU_KHAC;
    DQField<QString> MO_TA;
    DQForeignKey<BangBaoGia> BAOGIAID;
    DQField<float> TY_LE;
    DQField<qlonglong> THANH_TIEN;
    DQField<bool> IS_TRA_QUA_NGAN_HANG;
    DQField<QDateTime> NGAY_TAO;
};

// Payment-schedule rows: purple where column 7 (paid through a bank) is true.
class ChiTietThanhToanProxy : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

// Body-part rows: blue where the specification shown in column 5 differs from column 1.
class CustomBangBaoGiaChiTietDongThungProxy : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
