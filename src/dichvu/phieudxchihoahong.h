#ifndef PHIEUDXCHIHOAHONG_H
#define PHIEUDXCHIHOAHONG_H

#include "dqforeignkey.h"
#include "dqmodel.h"
#include "phieubanvt.h"
#include "phieusc.h"

#include <QDate>
#include <QDateTime>

// A commission proposal (PHIEU_DX_CHI_HOA_HONG) for one invoiced repair order or parts sale.
// The slip's DA_CHI_HH and PHIEU_DX_CHI_HH follow the proposals through the database's triggers.
class PhieuDXChiHoaHong : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    PhieuDXChiHoaHong();
    ~PhieuDXChiHoaHong() override;
    PhieuDXChiHoaHong(const PhieuDXChiHoaHong &) = delete;
    PhieuDXChiHoaHong &operator=(const PhieuDXChiHoaHong &) = delete;

    DQField<QString> PHIEUDEXUATHHID;
    DQForeignKey<PhieuSC> PHIEUSUACHUAID;
    DQField<QString> USERNAME;
    DQForeignKey<PhieuBanVT> PHIEUBANVTID;
    DQField<bool> DA_DUYET;
    DQField<QString> DIA_CHI;
    DQField<qlonglong> HOA_HONG_DE_XUAT;
    DQField<qlonglong> HOA_HONG_THUC_CHI;
    DQField<QString> KHACH_HANG;
    DQField<bool> LOAI_PHIEU_SUA_CHUA;
    DQField<QString> CMND_GPLX;
    DQField<QString> MA_PHIEU;
    DQField<QString> MST_CANHAN;
    DQField<QString> BIEN_SO;
    DQField<QDate> NGAY_CAP;
    DQField<QDate> NGAY_CHI;
    DQField<QDate> NGAY_SUA;
    DQField<QDateTime> NGAY_TAO;
    DQField<QString> NV_DE_XUAT;
    DQField<int> NV_NHAP_PHIEU_CHI;
    DQField<int> NV_SUA;
    DQField<int> NV_TAO;
    DQField<qlonglong> TIEN_TONG;
    DQField<qlonglong> TIEN_DE_XUAT;
    DQField<qlonglong> TIEN_THUC_CHI;
    DQField<qlonglong> TIEN_THUE;
    DQField<QString> SO_PHIEU;
    DQField<QString> SO_PHIEU_CHI;
    DQField<QString> THUE_TNCN;
    DQField<QString> TINH_TRANG;
    DQField<QString> HDID;
    // Edit counter checked by every save of the header.
    DQField<int> PHIEN_BAN;

    // The personal income tax on a proposed amount: nothing below the minimum taxable
    // commission, else the rate with or without a personal tax code, halves rounded up.
    static qlonglong thueTNCN(qlonglong soTien, bool coMst);

    // A stored proposal is updated; a new one takes the proposer and its "HH." number and is
    // inserted (a number met by another row is drawn once more). On failure *loi holds the
    // Part's message with the record's error text and a new proposal stays new.
    bool luu(bool daLuu, QString *loi);

    // Previews the printed proposal of that key, as stored.
    static void inPhieu(const QString &id);
};

#endif
