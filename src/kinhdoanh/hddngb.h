#ifndef HDDNGB_H
#define HDDNGB_H

#include "bangbaogia.h"
#include "danhmuc.h"
#include "hddngbchitiet.h"
#include "hoahongchomoigioi.h"
#include "khachhang.h"

#include <QList>
#include "lenhgiu.h"

#include <QSqlQuery>
#include <memory>

class QStandardItem;
class QStandardItemModel;
class QSqlRelationalTableModel;
class QSqlTableModel;
class AnhChupLuoi;

// A price proposal, which is also the sale contract (HD_DNGB), in memory while its window
// is open: the header row, the vehicle lines with one display row each, and the table models
// of its accessory rows and its commission rows. It opens no transaction and shows nothing.
class HDDNGB : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    explicit HDDNGB(const QString &deNghiGiaBanId = QString());
    ~HDDNGB() override;
    HDDNGB(const HDDNGB &) = delete;
    HDDNGB &operator=(const HDDNGB &) = delete;

    DQField<QString> CONTENT_BILLING;
    DQField<QString> DENGHIGIABANID;
    DQField<QString> NGUOITAO_USERNAME;
    DQField<QString> TEN_NGUOI_DE_NGHI;
    DQField<QString> TEN_NGUOI_LIEN_HE;
    DQField<QString> DIEN_THOAI_NLH;
    DQField<QString> DIA_CHI_KHACH_HANG;
    DQField<QString> EMAIL_NLH;
    DQField<QString> DIEN_THOAI_NDN;
    DQField<QString> FAX;
    DQField<QString> NOI_DUNG_THANH_TOAN_TM;
    DQField<QString> NOI_DUNG_THANH_TOAN_NH;
    DQField<QString> THOI_GIAN_GIAO_XE_DU_KIEN;
    DQField<QString> EMAIL;
    DQField<QString> TEN_NGUOI_DAI_DIEN;
    DQField<QString> CHUC_VU_NGUOI_DAI_DIEN;
    DQField<QString> NGUOIDUYET_USERNAME;
    DQField<QString> TEN_KHACH_HANG;
    DQField<QString> DIEN_THOAI_KHACH_HANG;
    DQField<QString> NHAN_VIEN_TU_VAN_NGAN_HANG;
    DQField<QString> TEN_NGAN_HANG_TU_VAN;
    DQField<QString> THOI_GIAN_GIAO_HANG;
    DQField<QString> GHI_CHU_THUNG;
    DQField<QString> DIA_CHI_NGUOI_NHAN_HOA_HONG;
    DQField<QString> TEN_NGUOI_NHAN_HOA_HONG;
    DQField<bool> TRANG_THAI;
    DQField<bool> IS_LOCK;
    DQField<bool> IS_TIEN_MAC;
    DQField<qlonglong> TONG;
    DQField<qlonglong> SO_TIEN_CHI_HOA_HONG;
    DQField<qlonglong> FIRST_INSTALLMENT_PAYMENT;
    DQField<qlonglong> SECOND_INSTALLMENT_PAYMENT;
    DQField<qlonglong> THIRD_INSTALLMENT_PAYMENT;
    DQForeignKey<BangBaoGia> BAOGIAID;
    DQForeignKey<HoaHongChoMoiGioi> HOAHONGCHOMOIGIOIID;
    DQField<QDate> NGAY_CHI_HOA_HONG;
    DQForeignKey<DanhMucNganHang> DANHMUCNGANHANGID;
    DQForeignKey<DanhMucNguonNganHang> NGUONNGANHANGID;
    DQForeignKey<KhachHang> KHID;
    DQField<QString> TIME_GIAO_XE;
    DQField<QString> B_GIAY_UY_QUYEN;
    DQField<QString> B_EMAIL;
    DQField<QString> B_FAX;
    DQField<QString> TONG_TIEN_BANG_CHU;
    DQField<QString> A_TEL;
    DQField<QString> DANG_KY_THONG_TIN;
    DQField<QString> TIEP_XUC_TRUC_TIEP;
    DQField<QString> THONG_TIN_DOI_THU;
    DQField<QString> DIA_CHI_GIAO_XE;
    DQField<QString> HINH_THUC_THANH_TOAN;
    DQField<QString> A_REPRE_NUMBER;
    DQField<QString> B_IDENTITY_PLACE;
    DQField<QDate> NGAY_LAM_DE_NGHI;
    DQField<QDate> NGAY_CO_HIEU_LUC_DEN;
    DQField<QDate> NGAY_TAO;
    DQField<QDate> CONTRACT_DATE_CREATE;
    DQField<QDate> CONTRACT_DATE_SIGN;
    DQField<QDate> B_IDENTITY_DATE;
    DQField<QString> B_ACCOUNT_BANK_NAME;
    DQField<QString> B_ACCOUNT_BANK_NO;
    DQField<QString> B_TEL;
    DQField<QString> CONTRACT_LAW_HEADER;
    DQField<QString> CONTRACT_NOTE;
    DQField<QString> CONTRACT_RULES;
    DQField<QString> A_NAME;
    DQField<QString> A_ADDRESS;
    DQField<QString> A_ACCOUNT_BANK_NO;
    DQField<QString> A_ACCOUNT_BANK_NAME;
    DQField<QString> A_MST;
    DQField<QString> A_REPRE_NAME;
    DQField<QString> A_REPRE_OFFICE;
    DQField<QString> B_NAME;
    DQField<QString> B_ADDRESS;
    DQField<QString> B_IDENTITY_CARD;
    DQField<QString> B_MST;
    // Edit counter checked by every save of the header.
    DQField<int> PHIEN_BAN;

    // Element i is the line of display row i of modelHienThi.
    QList<std::shared_ptr<HDDNGBChiTiet>> listHDDNGBChiTiet;
    // 14 columns: 11 shown, then LOAIXEID, MAUSONID, LOAITHUNGID.
    QStandardItemModel *modelHienThi;
    // Rows of HD_DNGB_CHI_TIET_DINH_KEM of this proposal, manual submit.
    QSqlRelationalTableModel *modelPhuKien;
    // Rows of HD_DNGB_HOA_HONG; the callers filter and select it.
    QSqlRelationalTableModel *modelHoaHong;
    LenhGiu query;
    QString filterChiTietDongThung;

    // Appends the stored lines and their display rows; false when the code is not set.
    bool loadBaoGiaChiTietXeModel();
    QList<QStandardItem *> taoDongHienThi(const QString &t0, const QString &t1, const QString &t2,
                                          const QString &t3, const QString &t4, const QString &t5,
                                          const QString &t6, const QString &t7, const QString &t8,
                                          const QString &t9, const QString &t10, const QString &t11,
                                          const QString &t12, const QString &t13);
    QList<QStandardItem *> taoDongHienThi(const QString &t0, const QString &t1, const QString &t2,
                                          const QString &t3, const QString &t4, const QString &t5,
                                          const QString &t6);
    // Copies a quotation into this new proposal in memory: header values, lines with code
    // 2 and VAT-inclusive prices, display rows, accessory rows as pending inserts.
    void themChiTietTuBaoGia(BangBaoGia *baoGia);
    // TONG and TONG_TIEN_BANG_CHU from the stored rows: each line's vehicle and body
    // amounts once and each chargeable accessory row once.
    bool tinhTongDeNghi();
    // tinhTongDeNghi and the two columns stored, nothing else of the header; inside the
    // caller's transaction. On failure the fields are as before.
    bool luuTong();
    // Every line's pending action in list order; stops at the first failure.
    bool capNhatChiTiet();
    // The columns the contract form and its quick fill write, read again from the stored row
    // (not the version). False, nothing changed, when the row cannot be read.
    bool docLaiHopDong();

    // Around a save inside a transaction: chupTruocKhiLuu() before the first write takes the
    // lines' codes and pending body rows and the pending rows of both table models;
    // ketThucLuu(false) after a rollback puts them all back, so a retry writes them again.
    void chupTruocKhiLuu();
    // chuaRo: the commit's answer was left unknown at a lost connection.
    void ketThucLuu(bool daXacNhan, bool chuaRo = false);
    // The grids of a save left unknown, for nhanLuuTruoc: the accessory rows (the save's
    // datChu), the commission rows when it wrote them, the body rows of each line it wrote.
    QList<QSqlTableModel *> luoiDaGui() const;
    // That save found stored: the header read again by its number, the lines it wrote taken
    // as its stored rows (to be written again); the lines added since stay new.
    void nhanDaLuu();

    // For a new proposal that opened without a number: draws one and moves the lines (each
    // with a line key of the new number), their body rows, the accessory and the commission
    // rows to it. False with the reason, and nothing changed, when a number cannot be drawn.
    bool laySoMoi(QString *loi);
    // For a numbered proposal: a line picked while its key could not be drawn gets one now.
    // False with the reason when a key cannot be drawn.
    bool layKhoaDongThieu(QString *loi);

    // "<table>.DENGHIGIABANID = '<code>'", the code formatted by the driver.
    static QString locPhuKien(const QString &deNghiGiaBanId);
    static QString locHoaHong(const QString &deNghiGiaBanId);
    // A sum shown as a whole number.
    static QString soNguyen(qint64 x);

private:
    void datKhoaDong(HDDNGBChiTiet *dong, const QString &khoa);
    QList<DQBaseField *> cotHopDong();
    std::unique_ptr<AnhChupLuoi> m_anhPhuKien;
    std::unique_ptr<AnhChupLuoi> m_anhHoaHong;
    bool m_daChup = false;
    bool m_hoaHongChuaRo = false;   // the commission rows went with a save left unknown
};

#endif
