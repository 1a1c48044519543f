#ifndef PHIEUBANVT_H
#define PHIEUBANVT_H

#include "dqforeignkey.h"
#include "dqmodel.h"
#include "khachhang.h"
#include "lenhgiu.h"
#include "xesc.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>

#include "tongtienphieu.h"

class PhieuBaoGia;
class QSqlQueryModel;
class QSqlTableModel;
class TabVTPTGCModelPBVT;

// A counter sale of parts (PHIEU_BAN_VT). Besides load, insert and update it carries the
// state operations the warehouse and the registers call: each runs one bound UPDATE and is
// true only when a row matched.
class PhieuBanVT : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    PhieuBanVT();
    ~PhieuBanVT() override;
    PhieuBanVT(const PhieuBanVT &) = delete;
    PhieuBanVT &operator=(const PhieuBanVT &) = delete;

    // HDID and NGAY_XUAT_HOA_DON belong to the invoice triggers, DA_CHI_HH and PHIEU_DX_CHI_HH to
    // the commission triggers, HOAN_TAT, NGAY_HOAN_TAT and DA_XUAT_KHO to setHoanTat and
    // setDaNhapKho: an update never writes them, so a stale editor cannot put them back.
    bool update(const QString &key) override;
    bool update(const DQWhere &where) override;

    DQField<QString> PHIEUBANVTID;
    DQField<QString> SOPHIEUID;
    DQField<QString> USERNAME;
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
    DQField<qlonglong> TONG_TIEN;
    DQField<qlonglong> LOI_NHUAN;
    DQField<QDate> NGAY_SUA;
    DQField<QDate> NGAY_HEN;
    DQField<QString> YEU_CAU_KH;
    DQField<QString> DIEN_THOAI_CVDV;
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
    DQField<bool> DA_XUAT_KHO;
    DQField<bool> TINH_TRANG;
    DQField<QDateTime> NGAY_TAO;
    DQField<QDateTime> NGAY_GIO_NHAN;
    DQField<QDateTime> NGAY_GIO_GIAO;
    DQField<QString> HDID;
    // Edit counter checked by every save of the header.
    DQField<int> PHIEN_BAN;

    // Line marks of the lines of sale maPhieu carrying the part.
    bool setNoKhach(const QString &vtptId, const QString &maPhieu, bool isNoKhach);
    // Also dates the change today, whether the mark is set or cleared.
    bool setTamXuat(const QString &vtptId, const QString &maPhieu, bool isTamXuat);
    // DA_XUAT_KHO of this record's own key.
    bool setDaNhapKho(bool daXuatKho);
    // HOAN_TAT of this record's own key; with capNhatNgay NGAY_HOAN_TAT becomes today (the day
    // alone). A completion is refused while a line is neither issued nor owed, as the lines stand
    // when it writes.
    bool setHoanTat(bool hoanTat, bool capNhatNgay);
    // The sale's stored lines that are not owed and stand on no used slip line, into the model;
    // true when there is such a line (or the check could not run).
    static bool hangChuaXuat(QSqlQueryModel *model, const QString &idPhieu);
    // Asks kiem_tra_chua_tam_no_de_nghi_pb whether this sale's line of the part may go.
    bool kiemTraXoaVtpt(const QString &vtptId, QString *loi = nullptr);

    // The header write and the lines in one transaction: the stored row updated, or a new
    // row under a "PB." number drawn now (once more when that number was taken meanwhile).
    // On failure everything is rolled back, the lines keep their pending rows and *loiDau
    // tells whether the header write failed; the reason goes into *loi.
    bool luu(QSqlTableModel *dong, bool daLuu, QString *loi, bool *loiDau);

    // The header fields a sale takes from a service quotation (no number, key or link).
    void chepTuBaoGia(PhieuBaoGia *baoGia);
    // Appends the quotation's pending part lines to the sale's lines through the line
    // model's reactions, so they are priced again. A part the first write refused (its stock
    // row was only just made) is written once more; still refused, the line is left out and
    // its part code returned.
    QStringList chepDongBaoGia(PhieuBaoGia *baoGia, TabVTPTGCModelPBVT *dong);
    // A new empty line of this sale at the end of the grid; its row.
    int themDong(TabVTPTGCModelPBVT *dong);
    // The sale figures from its lines, written into TONG_TIEN, LOI_NHUAN, HOA_HONG_CO_THE.
    TongTienPhieu::KetQua tinhTongTien(TabVTPTGCModelPBVT *dong,
                                       const TongTienPhieu::ThamSoHoaHong &ts = TongTienPhieu::ThamSoHoaHong::hienTai());

    static void inDuToanBanVT(const QString &maPhieu);
    static void inPhieuDeNghiXuatVTPT(const QString &maPhieu);
    static void inPhieuQuyetToan(const QString &maPhieu);

private:
    // Unsets the columns that update leaves to their own statements.
    void boCotKhongGhi();
    void chuanBi(const QString &sql);
    bool chayCapNhat(const char *tenHam, const QString &khongDong);
    bool ghiDauPhieu(bool daLuu);
    LenhGiu m_query;
};

#endif
