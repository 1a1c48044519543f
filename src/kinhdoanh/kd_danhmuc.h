#ifndef KD_DANHMUC_H
#define KD_DANHMUC_H

#include "danhmucdialog.h"

// The twelve simple sales catalogues: each is the catalogue dialog with its own settings
// (they add no slot of their own, hence no Q_OBJECT).
#define KD_LOP_DANH_MUC(Lop)                                                                \
    class Lop : public DanhMucDialog                                                        \
    {                                                                                       \
    public:                                                                                 \
        explicit Lop(QWidget *parent = nullptr);                                            \
    };

KD_LOP_DANH_MUC(KD_Kho)
KD_LOP_DANH_MUC(KD_LoaiThung)
KD_LOP_DANH_MUC(KD_LoaiXe)
KD_LOP_DANH_MUC(KD_LinhVuc)
KD_LOP_DANH_MUC(KD_Nguon)
KD_LOP_DANH_MUC(KD_NganhNghe)
KD_LOP_DANH_MUC(KD_MucDichSuDung)
KD_LOP_DANH_MUC(KD_MauSon)
KD_LOP_DANH_MUC(KD_Dvt)
KD_LOP_DANH_MUC(KD_HDChiPhiLienQuan)
KD_LOP_DANH_MUC(KD_DanhMucNguonNganHang)
KD_LOP_DANH_MUC(KD_DanhMucNganHang)
#undef KD_LOP_DANH_MUC

#endif
