#ifndef DANHMUC_H
#define DANHMUC_H

#include "dqmodel.h"
#include "lenhgiu.h"

#include <QDateTime>
#include <QSqlQuery>

// The twelve simple sales catalogues, one record per table.

// A record's own statement with one bound value. A refused statement shows a warning
// "Cảnh báo" (loiLenh and the driver's text), no affected row an information "Thông tin"
// (khongCoDong), both without a parent window; the reason goes to *thongBaoLoi.
bool chayLenhRieng(QSqlQuery &q, const QString &sql, const QString &placeholder, const QVariant &value,
                   const QString &loiLenh, const QString &khongCoDong, QString *thongBaoLoi);

class Kho : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    Kho();
    ~Kho() override;
    DQField<QString> KHOID;
    DQField<QString> TEN;
    DQField<QString> VI_TRI;
};

// A catalogue of a key and a name (TEN); extra members follow the two fields.
#define KD_DANH_MUC_TEN(Lop, KieuKhoa, Khoa, ...)                                           \
    class Lop : public DQModel                                                              \
    {                                                                                       \
        DQ_KHAI_BAO_MODEL                                                                   \
    public:                                                                                 \
        Lop();                                                                              \
        ~Lop() override;                                                                    \
        DQField<KieuKhoa> Khoa;                                                             \
        DQField<QString> TEN;                                                               \
        __VA_ARGS__                                                                         \
    };

// The five catalogues with their own delete and insert statements: a delete reports its own
// failure (a refused statement, or no row with that key) and keeps it in thongBaoLoi.
#define KD_CAU_LENH_RIENG                                                                   \
    bool xoa(int key);                                                                      \
    bool themMoi();                                                                         \
                                                                                            \
private:                                                                                    \
    LenhGiu m_query;

KD_DANH_MUC_TEN(LoaiThung, int, LOAITHUNGID, KD_CAU_LENH_RIENG)
KD_DANH_MUC_TEN(LoaiXe, int, LOAIXEID, KD_CAU_LENH_RIENG)
KD_DANH_MUC_TEN(LinhVuc, int, LINHVUCID, KD_CAU_LENH_RIENG)
KD_DANH_MUC_TEN(Nguon, int, NGUONID, KD_CAU_LENH_RIENG)
KD_DANH_MUC_TEN(NganhNghe, int, NGANHID, KD_CAU_LENH_RIENG)
KD_DANH_MUC_TEN(MucDichSuDung, int, MUCDICHSUDUNGID)
KD_DANH_MUC_TEN(MauSon, int, MAUSONID)
KD_DANH_MUC_TEN(Dvt, QString, DVTID)
#undef KD_CAU_LENH_RIENG
#undef KD_DANH_MUC_TEN

class BangChiPhiTrongHD : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    BangChiPhiTrongHD();
    ~BangChiPhiTrongHD() override;
    DQField<QString> BANGCHIPHITRONGHDID;
    DQField<QString> TEN_CHI_PHI;
    DQField<float> TI_LE;
    DQField<qulonglong> DON_GIA;
};

class DanhMucNguonNganHang : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    DanhMucNguonNganHang();
    ~DanhMucNguonNganHang() override;
    DQField<QString> NGUONNGANHANGID;
    DQField<QString> TEN_NGUON;
    DQField<QDateTime> NGAY_TAO;
};

class DanhMucNganHang : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    DanhMucNganHang();
    ~DanhMucNganHang() override;
    DQField<QString> DANHMUCNGANHANGID;
    DQField<QString> TEN_NGAN_HANG;
    DQField<QString> DIA_CHI;
};

#endif
