#ifndef THAMSO_H
#define THAMSO_H

#include "dqmodel.h"

// The system parameters: one row (key "1") of THAM_SO.
class ThamSo : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    ThamSo();
    ~ThamSo() override;

    DQField<QString> thamSoId;
    DQField<float> mucGiamToiDa;            // % upper limit of a line discount at sale price
    DQField<double> vat;                    // % VAT of every line
    DQField<qlonglong> donGiaKtvDS;         // technician price, body and paint teams
    DQField<qlonglong> donGiaKtvTQ;         // technician price, general teams
    DQField<qlonglong> donGiaQEL;           // labour price basis 2
    DQField<qlonglong> donGiaCongTinhKhach; // labour price basis 1, charged to the customer
    DQField<qlonglong> mucHHToiThieuTinhThue;
    DQField<float> thueTNCNKhongMST;
    DQField<float> thueTNCNCoMST;
    DQField<float> tyLeHoaHongTrenPhieu;
    DQField<qlonglong> soTienToiThieuChiHH;
    DQField<qlonglong> doanhThuToiThieu;
    DQField<QString> ghiChuPhieuBG;
    DQField<QString> ghiChuPhieuQT;
    DQField<QString> khoHienTai;            // KHO key of the current warehouse

    // Sales texts: quotation and proposal defaults, the seller's block of a contract and
    // its templates (instalments: %1-%6 amount and words of each; delivery: %1 the time).
    DQField<QString> noiDungThanhToanTM;
    DQField<QString> noiDungThanhToanNH;
    DQField<QString> diaChiGiaoXe;
    DQField<QString> mauCanCuHopDong;
    DQField<QString> mauDieuKhoanHopDong;
    DQField<QString> tenBenBan;
    DQField<QString> diaChiBenBan;
    DQField<QString> mstBenBan;
    DQField<QString> dienThoaiBenBan;
    DQField<QString> soTaiKhoanBenBan;
    DQField<QString> tenTaiKhoanBenBan;
    DQField<QString> mauThanhToanTienMat;
    DQField<QString> mauThanhToanVay;
    DQField<QString> mauGiaoXeTienMat;
    DQField<QString> mauGiaoXeVay;

    // Path of a template of the maker's report folder, "%1" for the file name. Kept in
    // memory only: a load leaves it as it is.
    QString mauThuMucBaoCao;

    static QString mauThuMucBaoCaoMacDinh();
};

#endif
