#ifndef HDDNGBCHITIETDINHKEM_H
#define HDDNGBCHITIETDINHKEM_H

#include "danhmuc.h"
#include "dqforeignkey.h"
#include "hddngbchitiet.h"
#include "hinhthuc.h"
#include "hoahongchomoigioi.h"
#include "modelxe.h"
#include "phukienoption.h"

#include <QDate>
#include <QDateTime>

// An accessory, option or promotion of a proposal, per vehicle model
// (HD_DNGB_CHI_TIET_DINH_KEM). The proposal's table model reads the rows by position.
class HDDNGBChiTietDinhKem : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    HDDNGBChiTietDinhKem();
    ~HDDNGBChiTietDinhKem() override;
    DQField<QString> BAOGIAID;
    DQForeignKey<ModelXe> MODELXEID;
    DQForeignKey<PhuKienOption> PHUKIENID;
    DQForeignKey<HinhThuc> PKOKHUYENMAIID;
    DQForeignKey<Dvt> DVTID;
    DQField<QString> DIEN_GIAI;
    DQField<QString> DENGHIGIABANID;
    DQField<QString> IDHDGBCTDK;
    DQField<double> SO_LUONG;   // may be fractional
    DQField<qlonglong> GIA_BAN;
    DQField<qlonglong> GIA_NHAP;
    DQField<qlonglong> DON_GIA;
    DQField<qlonglong> THANH_TIEN;
    DQField<bool> IS_CHI_PHI_LIEN_QUAN;
    DQField<bool> NHA_MAY_QUY_DINH;
    DQField<bool> IS_TINH_TIEN;
    DQField<float> VAT;
    DQField<float> TI_LE;

    QString ghiChu;
    // Display names of the accessory, the unit and the kind (result columns tenPK, tenDVT,
    // tenHinhThuc of the accessory item model).
    QString tenPK;
    QString tenDVT;
    QString tenHinhThuc;
};

// A broker's commission on a proposal (HD_DNGB_HOA_HONG). Only the first three columns are
// registered; the proposal's table model carries all twelve.
class HDDNGBHoaHong : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    HDDNGBHoaHong();
    ~HDDNGBHoaHong() override;
    DQForeignKey<HoaHongChoMoiGioi> HOAHONGCHOMOIGIOIID;
    DQForeignKey<HDDNGBChiTiet> IDCHITIETXE;
    DQField<QString> DENGHIGIABANID;
    DQField<QString> TEN;
    DQField<QString> DIA_CHI;
    DQField<QString> SO_CMND;
    DQField<QString> TEL;
    DQField<qlonglong> SO_TIEN;
    DQField<QDate> NGAY_CHI;
    DQField<float> TI_LE;
    DQField<bool> IS_LOCK;
    DQField<QDateTime> NGAY_TAO;
};

// A cost related to one proposal line (HD_DNGB_CHI_PHI_LIEN_QUAN), identified by the pair
// (BANGCHIPHITRONGHDID, IDCHITIETXE); pending action codes as for the lines.
class HDDNGBChiPhiLienQuan : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    HDDNGBChiPhiLienQuan();
    ~HDDNGBChiPhiLienQuan() override;
    DQForeignKey<BangChiPhiTrongHD> BANGCHIPHITRONGHDID;
    DQForeignKey<HDDNGBChiTiet> IDCHITIETXE;
    DQField<QString> DENGHIGIABANID;
    DQField<int> SO_LUONG;
    DQField<qlonglong> DON_GIA;
    DQField<qlonglong> GIA_VON;
    DQField<qlonglong> THANH_TIEN;
    DQField<float> TI_LE;

    void setTrangThai(int code) { m_trangThai = code; }
    int trangThai() const { return m_trangThai; }
    bool customUpdate();
    bool operator==(const HDDNGBChiPhiLienQuan &other) const;

private:
    DQWhere dieuKienDong() const;
    int m_trangThai = 4;
};

#endif
