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

    // Payroll and contracts.
    DQField<int> ngayBatDauTinhLuong;       // day of the month a pay period is worked out from
    DQField<float> phanTramBhNguoiLaoDong;  // % employee insurance, total
    DQField<float> tyLeDongBaoHiem;         // % employee insurance, charged on a raise
    DQField<float> phanTramBhCongTy;        // % company insurance, total
    DQField<float> bhxhNguoiLaoDong;
    DQField<float> bhytNguoiLaoDong;
    DQField<float> bhtnNguoiLaoDong;
    DQField<float> bhxhCongTy;
    DQField<float> bhytCongTy;
    DQField<float> bhtnCongTy;
    DQField<qlonglong> trucNgayThuong;      // pay per duty
    DQField<qlonglong> trucChuNhat;
    DQField<qlonglong> trucLe;
    DQField<qlonglong> giamTruBanThan;
    DQField<qlonglong> giamTruMoiNguoiPhuThuoc;
    DQField<float> tyLeTncnTamTinh;         // % provisional income tax
    DQField<float> tyLePhatSinhTamTinh;
    // Income-tax brackets: upper bound (0 = no limit), rate (0 = unused), quick deduction.
    DQField<qlonglong> mocThue1;
    DQField<float> thueSuat1;
    DQField<qlonglong> giamTruNhanh1;
    DQField<qlonglong> mocThue2;
    DQField<float> thueSuat2;
    DQField<qlonglong> giamTruNhanh2;
    DQField<qlonglong> mocThue3;
    DQField<float> thueSuat3;
    DQField<qlonglong> giamTruNhanh3;
    DQField<qlonglong> mocThue4;
    DQField<float> thueSuat4;
    DQField<qlonglong> giamTruNhanh4;
    DQField<qlonglong> mocThue5;
    DQField<float> thueSuat5;
    DQField<qlonglong> giamTruNhanh5;
    DQField<qlonglong> mocThue6;
    DQField<float> thueSuat6;
    DQField<qlonglong> giamTruNhanh6;
    DQField<qlonglong> mocThue7;
    DQField<float> thueSuat7;
    DQField<qlonglong> giamTruNhanh7;
    DQField<qlonglong> giaTriPhieuGao;
    DQField<qlonglong> mucKhauTruTamTinh;   // provisional tax applies from this income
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
