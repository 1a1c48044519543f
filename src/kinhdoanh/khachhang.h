#ifndef KHACHHANG_H
#define KHACHHANG_H

#include "danhmuc.h"
#include "diachi.h"
#include "dqforeignkey.h"
#include "dqmodel.h"
#include "lenhgiu.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

class QSqlTableModel;
class QWidget;

// A customer group (NHOM_KHACH_HANG); reached only as the customer's NHOMKHID.
class NhomKhachHang : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    NhomKhachHang();
    ~NhomKhachHang() override;
    DQField<int> NHOMKHID;
    DQField<QString> TEN;

private:
    LenhGiu m_query;
};

// The one customer record of sales and service (KHACH_HANG).
class KhachHang : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    KhachHang();
    ~KhachHang() override;

    // Loads one customer with its district and province names. The record is cleared
    // first, so a failed load leaves it empty.
    bool loadByKhid(const QString &khid);
    // Address, district (when known) and province, joined by ", ".
    QString diaChiDayDu() const;
    QString tenNguoiLienHe() const;
    QString diaChi() const;
    void setDiaChi(const QString &diaChi);
    void setTenNguoiLienHe(const QString &ten);
    void setDiaChiChiTiet(const QString &diaChi);
    // Approve (lock) and unapprove; only IS_DA_DUYET of that row is written.
    bool duyet(const QString &khid);
    bool boDuyet(const QString &khid);
    // Inserts the record as a new customer created now by the current user. An empty KHID
    // is drawn ("KH" + six digits); one that is already stored is replaced by a fresh code
    // and the insert tried once more.
    bool themMoi();
    // Only NGAY_TIEP_XUC_GAN_NHAT of that customer, as a contact sets it: it neither checks nor
    // bumps the version, since no customer dialog writes that column.
    bool ghiNgayTiepXuc(const QString &khid, const QDate &ngay);
    // The refusal of a save over a customer someone else saved since it was read.
    static const QString CHU_NGUOI_KHAC_SUA;
    // The refusal when the customer was deleted since the dialog read it.
    static const QString CHU_NGUOI_KHAC_XOA;

    DQField<QString> KHID;
    DQForeignKey<NhomKhachHang> NHOMKHID;
    DQForeignKey<KhachHang> KHA_KHID;
    DQForeignKey<Nguon> NGUONID;
    DQForeignKey<Province> PROVINCEID;
    DQForeignKey<District> DISTRICTID;
    DQField<QString> USERNAME;
    DQForeignKey<MucDichSuDung> MUCDICHSUDUNGID;
    DQForeignKey<NganhNghe> NGANHID;
    DQForeignKey<LinhVuc> LINHVUCID;
    DQField<QDate> NGAY_TIEP_XUC_GAN_NHAT;
    DQField<QDate> NGAY_CAP_CMND;
    DQField<QString> TEN;
    DQField<QString> TEN_NV_TIEP_XUC;
    DQField<bool> TRANG_THAI_BAO_GIA;
    DQField<QString> DIEN_THOAI;
    DQField<QString> DIEN_THOAI_NLH;
    DQField<QString> FAX;
    DQField<QString> MAIL;
    DQField<QString> MST;
    DQField<QString> MAIL_NLD;
    DQField<QString> SO_CMND;
    DQField<QString> NOI_CAP_CMND;
    DQField<bool> IS_DA_DUYET;
    DQField<QString> DIA_CHI;
    DQField<QString> DIA_CHI_CHI_TIET;
    DQField<QString> TEN_NGUOI_LIEN_HE;
    // Edit counter checked by every update by key.
    DQField<int> PHIEN_BAN;

    QString tenQh;
    QString tenTp;

private:
    LenhGiu m_query;
    bool datDuyet(const QString &khid, bool daDuyet);
};

// A customer's need for a vehicle model with a body type (NHU_CAU_KHACH_HANG).
class NhuCauKhachHang : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    NhuCauKhachHang();
    ~NhuCauKhachHang() override;

    // Deletes every need of that customer for that model and body type (an empty body
    // type names the needs without one); false when none was stored.
    bool xoa(const QString &khid, const QString &modelXeId, const QString &loaiThungId);

    DQField<float> SO_LUONG;
    DQField<int> LOAITHUNGID;
    DQField<QString> KHID;
    DQField<QString> MODELXEID;
    DQField<QDate> NGAY_TAO;

private:
    LenhGiu m_query;
};

// One contact with a customer (NOI_DUNG_TIEP_XUC).
class NoiDungTiepXuc : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    NoiDungTiepXuc();
    ~NoiDungTiepXuc() override;
    DQField<QString> TIEPXUCID;
    DQField<QString> KHID;
    DQField<QString> USERNAME;
    DQField<QString> NOI_DUNG;
    DQField<QString> TEN_NGUOI_TIEP_XUC;
    DQField<QString> BAOGIAID;
    DQField<QDate> NGAY_TIEP_XUC;
    DQField<QDateTime> THOI_GIAN_TAO;
};

// An account allowed to contact a customer (NHAN_VIEN_TIEP_XUC).
class NhanVienTiepXuc : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    NhanVienTiepXuc();
    ~NhanVienTiepXuc() override;
    DQForeignKey<KhachHang> KHID;
    DQField<QString> USERNAME;
};

// Stores a customer (inserted when moi, else updated under its KHID) and submits the
// pending rows of the needs model, all in one transaction. On failure nothing is stored,
// the model keeps its pending rows for a retry and *thongBao holds the message to show.
// A new customer whose code had to be drawn again carries the new code, in the record and
// in its needs.
bool luuKhachHang(KhachHang &kh, bool moi, QSqlTableModel *nhuCau, QString *thongBao);
// A new customer's code for a form that shows it when it opens; a failed draw is said to the
// user and gives an empty code, which the save draws again.
QString maKhachHangMoi(QWidget *parent, const QString &cot);
// Appends one pending need to the needs model (columns 0 LOAITHUNGID, 1 KHID, 2 MODELXEID);
// a null body type stays NULL.
bool themDongNhuCau(QSqlTableModel *nhuCau, const QString &khid, const QString &modelXeId,
                    const QVariant &loaiThungId);

#endif
