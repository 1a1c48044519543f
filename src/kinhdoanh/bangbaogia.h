#ifndef BANGBAOGIA_H
#define BANGBAOGIA_H

#include "bangbaogiachitiet.h"
#include "khachhang.h"
#include "lenhgiu.h"

#include <QList>
#include <QSqlQuery>
#include <memory>

class QSqlTableModel;
class QStandardItem;
class QStandardItemModel;
class SqlRelationalTableModel;

// A quotation in memory while its dialog is open: the header row of BANG_BAO_GIA, the
// vehicle lines with one display row each, and the accessory rows of the quotation.
class BangBaoGia : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    explicit BangBaoGia(const QString &baoGiaId = QString());
    ~BangBaoGia() override;
    BangBaoGia(const BangBaoGia &) = delete;
    BangBaoGia &operator=(const BangBaoGia &) = delete;

    DQField<QString> BAOGIAID;
    DQField<QString> BAN_BAOGIAID;
    DQForeignKey<KhachHang> KHID;
    DQField<QString> TIEPXUCID;
    DQField<QString> USERNAME;
    DQField<QString> TEN_NGUOI_BAO_GIA;
    DQField<bool> TRANG_THAI;
    DQField<qlonglong> TONG;
    DQField<QString> TEN_NGUOI_LIEN_HE;
    DQField<QDate> NGAY_BAO_GIA;
    DQField<QString> DIEN_THOAI_NLH;
    DQField<QString> DIA_CHI_CHI_TIET;
    DQField<QString> EMAIL_NLH;
    DQField<QString> DIEN_THOAI_NBG;
    DQField<QString> FAX;
    DQField<QString> NOI_DUNG_THANH_TOAN_TM;
    DQField<QString> NOI_DUNG_THANH_TOAN_NH;
    DQField<QString> THOI_GIAN_GIAO_XE_DU_KIEN;
    DQField<QDate> NGAY_CO_HIEU_LUC_DEN;
    DQField<QString> EMAIL;
    DQField<QString> GHI_CHU_THUNG;
    // Edit counter checked by every save of the header.
    DQField<int> PHIEN_BAN;

    // Element i is the line of display row i of modelHienThi.
    QList<std::shared_ptr<BangBaoGiaChiTiet>> listBangBaoGiaChiTiet;
    // 14 columns: 11 shown (headers below), then LOAIXEID, MAUSONID, LOAITHUNGID.
    QStandardItemModel *modelHienThi;
    // The quotation's accessory rows, manual submit.
    SqlRelationalTableModel *modelPhuKien;

    // Reads the accessory rows and the stored lines of the quotation in BAOGIAID.
    bool loadChiTiet();
    // One display row of 14 plain texts.
    QList<QStandardItem *> taoDongHienThi(const QString &loaiXe, const QString &model, const QString &namSx,
                                          const QString &mauSon, const QString &loaiThung,
                                          const QString &dongThung, const QString &tongTrongTai,
                                          const QString &taiTrongDuKien, const QString &soLuong,
                                          const QString &donGia, const QString &thanhTien,
                                          const QString &loaiXeId, const QString &mauSonId,
                                          const QString &loaiThungId);
    // Inserts the header. When another user stored its code meanwhile, a fresh code is drawn,
    // everything pending moves to it (doiMa) and the insert is tried once more.
    bool themMoi();
    // The quotation, its lines with their body-part rows and its accessory rows take the code.
    void doiMa(const QString &ma);
    // Carries out every line's pending action in list order; stops at the first failure.
    // Inside an open transaction the caller ends with ketThucLuu() after its commit or
    // rollback.
    bool capNhatChiTiet();
    // After the commit (true) the written lines are done; after a rollback (false) every
    // line has its code and pending body rows back, so a retry writes them all again.
    // chuaRo: the commit's answer was left unknown at a lost connection.
    void ketThucLuu(bool daXacNhan, bool chuaRo = false);
    // The grids of a save left unknown, for nhanLuuTruoc: the accessory rows (the save's
    // datChu), then the body rows of each line it wrote.
    QList<QSqlTableModel *> luoiDaGui() const;
    // That save found stored: the header read again by its code, the lines it wrote taken as
    // its stored rows (to be written again); the lines added since stay new.
    void nhanDaLuu();

    // "<table>.BAOGIAID = '<code>'", the code formatted by the driver.
    static QString locPhuKien(const QString &baoGiaId);

private:
    LenhGiu m_query;
};

#endif
