#ifndef HDDNGBCHITIET_H
#define HDDNGBCHITIET_H

#include "chitietthung.h"
#include "danhmuc.h"
#include "dqforeignkey.h"
#include "hinhthuc.h"
#include "lenhgiu.h"
#include "maudongthung.h"
#include "modelxe.h"

#include <QDate>
#include <QSqlQuery>
#include <memory>

class AnhChupLuoi;
class BangBaoGiaChiTiet;
class KD_DNChiTietDongThungModel;
class MauDongThungBaoGiaChiTiet;

// One vehicle line of a price proposal (HD_DNGB_CHI_TIET), keyed by IDCHITIETXE, with its
// body-build rows and the pending action of the next save: 0 delete, 1 update, 2 insert,
// 4 nothing to do. Model, template and proposal codes are kept as text.
class HDDNGBChiTiet : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    HDDNGBChiTiet();
    ~HDDNGBChiTiet() override;
    HDDNGBChiTiet(const HDDNGBChiTiet &) = delete;
    HDDNGBChiTiet &operator=(const HDDNGBChiTiet &) = delete;

    DQForeignKey<LoaiThung> LOAITHUNGID;
    DQForeignKey<MauDongThung> DONGTHUNGID;
    DQForeignKey<MauSon> MAUSONID;
    DQForeignKey<LoaiXe> LOAIXEID;
    DQForeignKey<Xe> XEID;
    DQField<int> NAM_SAN_XUAT_XE;
    DQField<QString> GIAO_XE_DIA_CHI;
    DQField<int> TONG_TRONG_TAI;
    DQField<int> SO_CHO_NGOI;
    DQField<int> SO_LUONG;
    DQField<float> VAT;
    DQField<bool> IS_THAYDOI;
    DQField<int> BH_SO_THANG;
    DQField<int> BH_SO_KM;
    DQField<qlonglong> THANH_TIEN;
    DQField<qlonglong> GIA_THUNG_THAY_DOI;
    DQField<qlonglong> THANH_TIEN_THUNG;
    DQField<qlonglong> TONG_CHI_PHI_CONG_THEM;
    DQField<qlonglong> TONG_GIA_TRI;
    DQField<QString> KICH_THUOC_LOT_LONG_THUNG;
    DQField<QString> KICH_THUOC_PHU_BI;
    DQField<QString> IDCHITIETXE;
    DQField<QString> KIEU_SX;
    DQField<QString> TRONG_TAI_HH_DU_KIEN;
    DQField<qlonglong> GIA_NHAP;
    DQField<qlonglong> GIA_BAN;
    DQField<qlonglong> DON_GIA;
    DQField<qlonglong> GIA_BAN_THUNG;
    DQField<qlonglong> GIA_NHAP_THUNG;
    DQField<qlonglong> CONG_THEM;
    DQField<QDate> GIAO_XE_DU_KIEN;
    DQField<int> SO_LUONG_THUNG;
    DQForeignKey<ModelXe> MODELXEID;
    DQField<QString> DENGHIGIABANID;
    DQField<bool> GIA_GOM_XE_THUNG;
    DQField<QString> GHI_CHU_THEM;

    // The body-build rows of this line (HD_DNGB_CHI_TIET_DONG_THUNG), manual submit.
    KD_DNChiTietDongThungModel *modelChiTietDongThung;

    int trangThai() const { return m_trangThai; }
    void setTrangThai(int code) { m_trangThai = code; }

    // Carries out the pending action; code 4 after success, unchanged after a failure.
    bool luuChiTiet();
    // Deletes the line's body-build rows, then the line row.
    bool xoaChiTiet(const QString &idChiTietXe);
    bool removeChiTietDongThungDeNghiGiaBan(const QString &idChiTietXe);
    // Fills this line from a quotation line: prices with the default VAT, the body rows
    // as pending inserts. The caller has set IDCHITIETXE, DENGHIGIABANID and code 2.
    void ganTuBaoGiaChiTiet(const std::shared_ptr<BangBaoGiaChiTiet> &q);

    QString deNghiGiaBanId() const;
    QString modelXeId() const;
    QString idChiTietXe() const;
    bool coDuMa() const;
    bool giaGomXeThung() const;
    void setModelXeId(const QString &id, bool = false);
    void setDeNghiGiaBanId(const QString &id, bool = false);
    void setGiaGomXeThung(bool gom);
    // TONG_GIA_TRI from the stored rows of the line's model in its proposal.
    bool tongChiPhiXeThung();

    // x + floor(x * vat / 100 + 0.5), in double as the prices with VAT are made.
    static qint64 giaCoVat(qint64 x, double vat);

    // Around a save inside a transaction: the code and pending body rows as they were, put
    // back by khoiPhucSauHuy() after a rollback.
    void chupTruocKhiLuu();
    // chuaRo: the save's answer was left unknown; the line it wrote is kept as sent.
    void khoiPhucSauHuy(bool chuaRo = false);
    void boAnhChup();
    // Written by a save left unknown (khoiPhucSauHuy(true)) and not taken since.
    bool daGuiChuaRo() const { return m_daGuiChuaRo; }
    // That save found stored: the line is its stored row, written again by the next save.
    void nhanDaLuu();

private:
    LenhGiu m_query;
    int m_trangThai = 4;
    int m_trangThaiTruoc = 4;
    QString m_locTruoc;
    std::unique_ptr<AnhChupLuoi> m_anhChup;
    bool m_daGuiChuaRo = false;
};

// One body-build row of a proposal line. Rows are read and written through the line's
// table model; the record is registered and has a save of its own.
class HDDNGBChiTietDongThung : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    HDDNGBChiTietDongThung();
    ~HDDNGBChiTietDongThung() override;
    DQForeignKey<QuyCach> QUYCACHID;
    DQForeignKey<ChiTietThung> CHITIETTHUNGID;
    DQForeignKey<MauDongThung> DONGTHUNGID;
    DQForeignKey<HDDNGBChiTiet> IDCHITIETXE;
    DQField<QString> TEN;
    DQField<qlonglong> GIA_NHAP;
    DQField<qlonglong> GIA_CONG_THEM;
    DQField<qlonglong> GIA_BAN;
    DQField<bool> IS_THAYDOI;

    void setTrangThai(int code) { m_trangThai = code; }
    int trangThai() const { return m_trangThai; }
    bool customUpdate();
    void ganTuMauDongThungBaoGiaChiTiet(MauDongThungBaoGiaChiTiet &r);

private:
    int m_trangThai = 4;
};

#endif
