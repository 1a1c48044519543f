#ifndef PHIEUSC_H
#define PHIEUSC_H

#include "dqforeignkey.h"
#include "dqmodel.h"
#include "khachhang.h"
#include "lenhgiu.h"
#include "xesc.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

// A repair order (PHIEU_SUA_CHUA). Besides load, insert and update it carries the state
// operations that the warehouse and invoicing call without opening the order: each runs one
// bound UPDATE and is true only when a row matched (connections count found rows).
class PhieuSC : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    PhieuSC();
    ~PhieuSC() override;
    PhieuSC(const PhieuSC &) = delete;
    PhieuSC &operator=(const PhieuSC &) = delete;

    // HDID and NGAY_XUAT_HOA_DON belong to the invoice triggers, DA_CHI_HH and PHIEU_DX_CHI_HH to
    // the commission triggers, HOAN_TAT, NGAY_HOAN_TAT and DA_XUAT_KHO to setHoanTat and
    // setDaNhapKho: an update never writes them, so a stale editor cannot put them back.
    bool update(const QString &key) override;
    bool update(const DQWhere &where) override;

    DQField<QString> PHIEUSUACHUAID;
    DQField<QString> LOAICONGVIECID;
    DQField<QString> SOPHIEUID;
    DQField<QString> USERNAME;
    DQField<QString> NHANVIENID;
    DQForeignKey<KhachHang> KHID;
    DQForeignKey<XeSC> BIEN_SO;
    DQField<QString> TEN_CVDV;
    DQField<QString> TEN_NV_SUA;
    DQField<QString> TEN_LOAI_CV;
    DQField<QString> EMAIL_KH;
    DQField<QString> PHIEU_DX_CHI_HH;
    DQField<QString> TEN_KH;
    DQField<QString> DIA_CHI_KH;
    DQField<QString> DIEN_THOAI_KH;
    DQField<QString> FAX_KH;
    DQField<QString> MST_KH;
    DQField<QString> TEN_NLH;
    DQField<QString> DIEN_THOAI_NLH;
    DQField<int> SO_KM_CU;
    DQField<int> SO_KM_MOI;
    DQField<qlonglong> TONG_VON;
    DQField<qlonglong> TONG_TIEN;
    DQField<qlonglong> LOI_NHUAN;
    DQField<QDate> NGAY_SUA;
    DQField<QDate> NGAY_HEN;
    DQField<QString> YEU_CAU_KH;
    DQField<QString> DIEN_THOAI_CVDV;
    DQField<QString> GHI_CHU_QUYET_TOAN;
    DQField<QDate> NGAY_BAO_GIA;
    DQField<QDateTime> NGAY_IN;
    DQField<QDateTime> NGAY_HOAN_TAT;
    DQField<qlonglong> HOA_HONG_THUC_CHI;
    DQField<qlonglong> HOA_HONG_CO_THE;
    DQField<QDate> NGAY_XUAT_HOA_DON;
    DQField<bool> CO_CHI_HH;
    DQField<bool> DA_IN;
    DQField<bool> HOAN_TAT;
    DQField<bool> DA_CHI_HH;
    DQField<bool> IS_BAO_GIA_BAN;
    DQField<bool> TINH_TRANG;
    DQField<bool> DA_XUAT_KHO;
    DQField<bool> KHONG_XUAT_HOA_DON;
    DQField<QDateTime> NGAY_TAO;
    DQField<QDateTime> NGAY_GIO_NHAN;
    DQField<QDateTime> NGAY_GIO_GIAO;
    DQField<QString> HDID;
    DQField<QString> Y_KIEN_KHACH_HANG;
    DQField<QDate> NGAY_QUYET_TOAN;
    // Edit counter checked by every save of the header.
    DQField<int> PHIEN_BAN;

    // Line marks of every line of order maPhieu carrying the part, in the materials table
    // when laVatTuDongSon, else in the parts table.
    bool setNoKhach(const QString &vtptId, const QString &maPhieu, bool isNoKhach, bool laVatTuDongSon);
    bool setTamXuat(const QString &vtptId, const QString &maPhieu, bool isTamXuat, bool laVatTuDongSon);
    bool setSlthucXuat(const QString &vtptId, const QString &maPhieu, double soLuong, bool laVatTuDongSon);
    // Completes or re-opens; with capNhatNgay the time is written too and must not be null. A
    // completion is refused while a part line is neither issued nor owed, as the lines stand
    // when it writes.
    bool setHoanTat(const QString &maPhieu, bool hoanTat, bool capNhatNgay, const QDateTime &ngayHoanTat);
    // DA_XUAT_KHO of this record's own key.
    bool setDaNhapKho(bool daXuatKho);
    // Asks kiem_tra_chua_tam_no_de_nghi_sc whether this order's line of the part may go.
    bool kiemTraXoaVtpt(const QString &vtptId, QString *loi = nullptr);

    static void inPhieuDeNghiXuatVTPT(const QString &maPhieu);
    static void inPhieuSC(const QString &maPhieu);
    static void inDuToanSC(const QString &maPhieu);
    static void inPhieuQuyetToan(const QString &maPhieu);

private:
    // Unsets the columns that update leaves to their own statements.
    void boCotKhongGhi();
    // Clears the member query, follows the default connection and prepares sql.
    void chuanBi(const QString &sql);
    // Runs the prepared m_query; the no-row and error lines go to the debug output.
    bool chayCapNhat(const char *tenHam, const QString &khongDong);
    LenhGiu m_query;
};

#endif
