/*
 * Binds the members of ThamSo to columns of THAM_SO and gives a new object its starting state. The
 * registration pairs each listed member with its column name, and the constructor then names the
 * key column. The report template path takes no part in that mapping: it is built from the
 * program's folder, so an object constructed before the application object exists keeps an empty
 * path until someone sets it.
 */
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
    DQ_COT_TEN(noiDungThanhToanTM, "NOI_DUNG_THANH_TOAN_TM")
    DQ_COT_TEN(noiDungThanhToanNH, "NOI_DUNG_THANH_TOAN_NH")
    DQ_COT_TEN(diaChiGiaoXe, "DIA_CHI_GIAO_XE")
    DQ_COT_TEN(mauCanCuHopDong, "MAU_CAN_CU_HOP_DONG")
    DQ_COT_TEN(mauDieuKhoanHopDong, "MAU_DIEU_KHOAN_HOP_DONG")
    DQ_COT_TEN(tenBenBan, "TEN_BEN_BAN")
    DQ_COT_TEN(diaChiBenBan, "DIA_CHI_BEN_BAN")
    DQ_COT_TEN(mstBenBan, "MST_BEN_BAN")
    DQ_COT_TEN(dienThoaiBenBan, "DIEN_THOAI_BEN_BAN")
    DQ_COT_TEN(soTaiKhoanBenBan, "SO_TAI_KHOAN_BEN_BAN")
    DQ_COT_TEN(tenTaiKhoanBenBan, "TEN_TAI_KHOAN_BEN_BAN")
    DQ_COT_TEN(mauThanhToanTienMat, "MAU_THANH_TOAN_TIEN_MAT")
    DQ_COT_TEN(mauThanhToanVay, "MAU_THANH_TOAN_VAY")
    DQ_COT_TEN(mauGiaoXeTienMat, "MAU_GIAO_XE_TIEN_MAT")
    DQ_COT_TEN(mauGiaoXeVay, "MAU_GIAO_XE_VAY"))

ThamSo::ThamSo()
{
    // The program folder is known only once the application object exists.
    if (QCoreApplication::instance())
        mauThuMucBaoCao = mauThuMucBaoCaoMacDinh();
    // Must stay the same name as the column the registration marks PrimaryKey.
    setPrimaryKeyName(QStringLiteral("THAMSOID"));
}

ThamSo::~ThamSo() = default;

// Needs a running application object, which the constructor checks first. A program in /opt/app
// gives "/opt/app/tralon_report/%1"; the "%1" is left in place for the caller to fill.
QString ThamSo::mauThuMucBaoCaoMacDinh()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tralon_report/%1");
}
