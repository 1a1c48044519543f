#include "thamso.h"

#include <QCoreApplication>

DQ_DANG_KY_MODEL(ThamSo, "THAM_SO",
    DQ_COT_TEN(thamSoId, "THAMSOID", DQClause(DQClause::PrimaryKey) | DQClause(DQClause::NotNull))
    DQ_COT_TEN(mucGiamToiDa, "MUC_GIAM_TOI_DA")
    DQ_COT_TEN(vat, "VAT")
    DQ_COT_TEN(donGiaKtvDS, "DON_GIA_KTV_DS")
    DQ_COT_TEN(donGiaKtvTQ, "DON_GIA_KTV_TQ")
    DQ_COT_TEN(donGiaQEL, "DON_GIA_QEL")
    DQ_COT_TEN(donGiaCongTinhKhach, "DON_GIA_CONG_TINH_KHACH")
    DQ_COT_TEN(mucHHToiThieuTinhThue, "MUC_HH_TOI_THIEU_TINH_THUE")
    DQ_COT_TEN(thueTNCNKhongMST, "THUE_TNCN_KHONG_MST")
    DQ_COT_TEN(thueTNCNCoMST, "THUE_TNCN_CO_MST")
    DQ_COT_TEN(tyLeHoaHongTrenPhieu, "TY_LE_HOA_HONG_TREN_PHIEU")
    DQ_COT_TEN(soTienToiThieuChiHH, "SO_TIEN_TOI_THIEU_CHI_HH")
    DQ_COT_TEN(doanhThuToiThieu, "DOANH_THU_TOI_THIEU")
    DQ_COT_TEN(ghiChuPhieuBG, "GHI_CHU_PHIEU_BG")
    DQ_COT_TEN(ghiChuPhieuQT, "GHI_CHU_PHIEU_QT")
    DQ_COT_TEN(khoHienTai, "KHO_HIEN_TAI")
    DQ_COT_TEN(ngayBatDauTinhLuong, "NGAY_BAT_DAU_TINH_LUONG")
    DQ_COT_TEN(phanTramBhNguoiLaoDong, "PHAN_TRAM_BH_NGUOI_LAO_DONG")
    DQ_COT_TEN(tyLeDongBaoHiem, "TY_LE_DONG_BAO_HIEM")
    DQ_COT_TEN(phanTramBhCongTy, "PHAN_TRAM_BH_CONG_TY")
    DQ_COT_TEN(bhxhNguoiLaoDong, "BHXH_NGUOI_LAO_DONG")
    DQ_COT_TEN(bhytNguoiLaoDong, "BHYT_NGUOI_LAO_DONG")
    DQ_COT_TEN(bhtnNguoiLaoDong, "BHTN_NGUOI_LAO_DONG")
    DQ_COT_TEN(bhxhCongTy, "BHXH_CONG_TY")
    DQ_COT_TEN(bhytCongTy, "BHYT_CONG_TY")
    DQ_COT_TEN(bhtnCongTy, "BHTN_CONG_TY")
    DQ_COT_TEN(trucNgayThuong, "TRUC_NGAY_THUONG")
    DQ_COT_TEN(trucChuNhat, "TRUC_CHU_NHAT")
    DQ_COT_TEN(trucLe, "TRUC_LE")
    DQ_COT_TEN(giamTruBanThan, "GIAM_TRU_BAN_THAN")
    DQ_COT_TEN(giamTruMoiNguoiPhuThuoc, "GIAM_TRU_MOI_NGUOI_PHU_THUOC")
    DQ_COT_TEN(tyLeTncnTamTinh, "TY_LE_TNCN_TAM_TINH")
    DQ_COT_TEN(tyLePhatSinhTamTinh, "TY_LE_PHAT_SINH_TAM_TINH")
    DQ_COT_TEN(mocThue1, "MOC_THUE_1")
    DQ_COT_TEN(thueSuat1, "THUE_SUAT_1")
    DQ_COT_TEN(giamTruNhanh1, "GIAM_TRU_NHANH_1")
    DQ_COT_TEN(mocThue2, "MOC_THUE_2")
    DQ_COT_TEN(thueSuat2, "THUE_SUAT_2")
    DQ_COT_TEN(giamTruNhanh2, "GIAM_TRU_NHANH_2")
    DQ_COT_TEN(mocThue3, "MOC_THUE_3")
    DQ_COT_TEN(thueSuat3, "THUE_SUAT_3")
    DQ_COT_TEN(giamTruNhanh3, "GIAM_TRU_NHANH_3")
    DQ_COT_TEN(mocThue4, "MOC_THUE_4")
    DQ_COT_TEN(thueSuat4, "THUE_SUAT_4")
    DQ_COT_TEN(giamTruNhanh4, "GIAM_TRU_NHANH_4")
    DQ_COT_TEN(mocThue5, "MOC_THUE_5")
    DQ_COT_TEN(thueSuat5, "THUE_SUAT_5")
    DQ_COT_TEN(giamTruNhanh5, "GIAM_TRU_NHANH_5")
    DQ_COT_TEN(mocThue6, "MOC_THUE_6")
    DQ_COT_TEN(thueSuat6, "THUE_SUAT_6")
    DQ_COT_TEN(giamTruNhanh6, "GIAM_TRU_NHANH_6")
    DQ_COT_TEN(mocThue7, "MOC_THUE_7")
    DQ_COT_TEN(thueSuat7, "THUE_SUAT_7")
    DQ_COT_TEN(giamTruNhanh7, "GIAM_TRU_NHANH_7")
    DQ_COT_TEN(giaTriPhieuGao, "GIA_TRI_PHIEU_GAO")
    DQ_COT_TEN(mucKhauTruTamTinh, "MUC_KHAU_TRU_TAM_TINH"))

ThamSo::ThamSo()
{
    // The program folder is known only once the application object exists.
    if (QCoreApplication::instance())
        mauThuMucBaoCao = mauThuMucBaoCaoMacDinh();
    setPrimaryKeyName(QStringLiteral("THAMSOID"));
}

ThamSo::~ThamSo() = default;

QString ThamSo::mauThuMucBaoCaoMacDinh()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tralon_report/%1");
}
