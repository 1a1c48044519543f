#ifndef PHIEUBAOGIA_H
#define PHIEUBAOGIA_H

#include "dqforeignkey.h"
#include "dqmodel.h"
#include "khachhang.h"
#include "tongtienphieu.h"
#include "xesc.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>

class AnhChupLuoi;
class QSqlError;
class QSqlTableModel;
class TabCldDongModelBG;
class TabCldModelBG;
class TabVTPTGCModel;
class TabVtDSModel;

// A service quotation (PHIEU_BAO_GIA) with its six line grids as pending rows of its models.
class PhieuBaoGia : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    PhieuBaoGia();
    ~PhieuBaoGia() override;
    PhieuBaoGia(const PhieuBaoGia &) = delete;
    PhieuBaoGia &operator=(const PhieuBaoGia &) = delete;

    DQField<QString> PHIEUBAOGIAID;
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
    DQField<qlonglong> TONG_TIEN;
    DQField<qlonglong> LOI_NHUAN;
    DQField<QDate> NGAY_SUA;
    DQField<QDate> NGAY_HEN;
    DQField<QString> YEU_CAU_KH;
    DQField<QString> DIEN_THOAI_CVDV;
    DQField<QString> LUU_Y;
    DQField<QDate> NGAY_BAO_GIA;
    DQField<QDate> NGAY_IN;
    DQField<qlonglong> HOA_HONG_THUC_CHI;
    DQField<qlonglong> HOA_HONG_CO_THE;
    DQField<QDate> NGAY_XUAT_HOA_DON;
    DQField<bool> CO_CHI_HH;
    DQField<bool> DA_IN;
    DQField<bool> HOAN_TAT;
    DQField<bool> DA_CHI_HH;
    DQField<bool> IS_BAO_GIA_BAN;
    DQField<bool> TINH_TRANG;
    DQField<QDateTime> NGAY_TAO;
    DQField<QDateTime> NGAY_GIO_NHAN;
    DQField<QDateTime> NGAY_GIO_GIAO;
    // Edit counter checked by every save of the header.
    DQField<int> PHIEN_BAN;

    TabVTPTGCModel *modelVtpt;
    TabVtDSModel *modelVtSon;
    TabVtDSModel *modelVtDong;
    TabCldModelBG *modelCld;
    TabCldDongModelBG *modelCldDong;
    TabCldDongModelBG *modelCldSon;

    // Filters the six grids to this quotation (the key quoted by the driver); chon selects them.
    void locTab(bool chon);
    // Where a failed save stopped: the transaction itself, the header write, or a grid.
    enum class LoiLuu { GiaoDich, DauPhieu, Luoi };
    // The header write (insert or update) and the six grids in one transaction, run again
    // from the same pending rows when the server ends it to break a deadlock. On a failure
    // everything is rolled back, the grids keep their pending rows and the header its number
    // and version. False with *loi and where it stopped.
    bool luu(const std::function<bool(QString *loi)> &ghiPhieu, QString *loi, LoiLuu *noiLoi = nullptr);
    // The header write of a save: the stored row updated, or a new row under a "BG." number
    // drawn now (once more when another instance stored that number first). False with *loi.
    bool ghiDauPhieu(bool daCoPhieu, QString *loi);

    int themDongVtpt();
    void themDongCld();
    void themDongCldDong();
    int themDongVtDong();
    void themDongCldSon();
    int themDongVtSon();

    // The six grids' totals and costs, in the order of tinhTongTien's tabs; nothing written.
    QVector<TongTienPhieu::Tab> tongTab();
    // The document figures from the six grids, written into TONG_TIEN, LOI_NHUAN and
    // HOA_HONG_CO_THE; tabs in the order parts, labour, body labour, paint labour, body
    // materials, paint materials.
    TongTienPhieu::KetQua tinhTongTien(QVector<qint64> *tabs = nullptr,
                                       const TongTienPhieu::ThamSoHoaHong &ts = TongTienPhieu::ThamSoHoaHong::hienTai());

    // Preview of the quotation, with part codes or without.
    static void inPhieuBaoGia(const QString &id, bool coMaVtpt);

    // The quotation's grids in the order of its save, the part grid first.
    QList<QSqlTableModel *> thuTuLuu() const;

private:
    // One attempt of luu; *xungDot when the server rolled it back by itself.
    bool luuMotLan(const std::function<bool(QString *loi)> &ghiPhieu, QString *loi, LoiLuu *noiLoi, bool *xungDot);
    // Submits the six grids in order inside the open transaction; false with the first
    // failure's reason and error. The grids are taken first, for khoiPhucTab.
    bool luuTab(QString *loi, QSqlError *e);
    // Puts back the pending rows the last luuTab found, after a rollback (chuaRo: the commit's
    // answer left unknown, as AnhChupLuoi::khoiPhuc).
    void khoiPhucTab(bool chuaRo);
    // The six filters of this quotation, in the order of thuTuLuu.
    QStringList boLoc() const;
    int themDongCldDS(TabCldDongModelBG *model, bool laDong);
    int themDongVtDS(TabVtDSModel *model, bool laDong);
    QList<AnhChupLuoi> *m_anhChup = nullptr;
};

#endif
