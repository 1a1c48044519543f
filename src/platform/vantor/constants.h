/*
 * Holds fixed strings in one place: permission codes, the name pair of the user settings, and the
 * keys of saved table layouts. Each is an inline const QString, so many source files can include
 * the header and still share one object. Stored data is matched by the text on the right, so a
 * constant can be renamed freely, while a changed value no longer meets what was saved under the
 * old one. tatCaMaQuyen() gathers the permission codes into one list and has to grow with them.
 */
#ifndef CONSTANTS_H
#define CONSTANTS_H

#include <QString>
#include <QStringList>

// Permission codes: the keys of the rights documents in NHOM_QUYEN.COQUYEN.
inline const QString QUYEN_CAP_SO = QStringLiteral("capSo");
inline const QString QUYEN_TRA_SO = QStringLiteral("traSo");
inline const QString QUYEN_TAO_HD = QStringLiteral("taoHD");
inline const QString QUYEN_XEM_CHI_TIET_NV = QStringLiteral("xemChiTietNV");
inline const QString QUYEN_THAY_DOI_TKNH = QStringLiteral("thayDoiTKNH");
inline const QString QUYEN_QUY_DINH_LUONG = QStringLiteral("quyDinhLuong");
inline const QString QUYEN_TAI_KHOAN_NGAN_HANG = QStringLiteral("taiKhoanNganHang");
inline const QString QUYEN_TAO_HD_THU_VIEC = QStringLiteral("taoHDThuViec");
inline const QString QUYEN_XEM_SINH_NHAT = QStringLiteral("xemSinhNhat");
inline const QString QUYEN_HD_GAN_HET_HAN = QStringLiteral("HDGanHetHan");
inline const QString QUYEN_TAM_UNG = QStringLiteral("tamUng");
// All lower case, and QString compares case-sensitively by default: "timVaXem" would be a
// different code.
inline const QString QUYEN_TIM_VA_XEM = QStringLiteral("timvaxem");
inline const QString QUYEN_XEM_FORM_NV = QStringLiteral("xemFormNV");
// Text, not a number: the leading zeros belong to the code, so a trip through an integer would
// turn "001" into "1", which is no code here.
inline const QString QUYEN_001 = QStringLiteral("001");
inline const QString QUYEN_002 = QStringLiteral("002");
inline const QString QUYEN_003 = QStringLiteral("003");
inline const QString QUYEN_QUI_DINH_HE_SO = QStringLiteral("quiDinhHeSo");
inline const QString QUYEN_PHAN_QUYEN = QStringLiteral("phanQuyen");
inline const QString QUYEN_TAO_TK = QStringLiteral("taoTK");
inline const QString QUYEN_THAI_DOI_TK = QStringLiteral("thaiDoiTK");
inline const QString QUYEN_XEM_TINH_LUONG = QStringLiteral("xemTinhLuong");
inline const QString QUYEN_SUA_NGAY_PHEP = QStringLiteral("suangayphep");
inline const QString QUYEN_XEM_NP_CON_LAI = QStringLiteral("xemnpconlai");
inline const QString QUYEN_QL_HD = QStringLiteral("qlHD");
inline const QString QUYEN_QL_THU_VIEC = QStringLiteral("qlThuViec");
inline const QString QUYEN_QL_CHUC_VU = QStringLiteral("qlChucVu");
inline const QString QUYEN_QL_BAO_HIEM = QStringLiteral("qlBaoHiem");
inline const QString QUYEN_QL_TUYEN_NV = QStringLiteral("qlTuyenNV");
inline const QString QUYEN_QL_QUYET_DINH = QStringLiteral("qlQuyetDinh");
inline const QString QUYEN_QL_NGHI_LUU = QStringLiteral("qlNghiLuu");
// A key apart from QUYEN_TAM_UNG: "tamUng" and "qlTamUng" are two entries, and listing one does
// not bring the other.
inline const QString QUYEN_QL_TAM_UNG = QStringLiteral("qlTamUng");
inline const QString QUYEN_QUYEN = QStringLiteral("Quyen");
inline const QString QUYEN_QL_THUONG = QStringLiteral("qlthuong");
inline const QString QUYEN_SSQL = QStringLiteral("SSQL");
inline const QString QUYEN_CHINH_MAU_BC = QStringLiteral("chinhmaubc");
inline const QString QUYEN_ADKD = QStringLiteral("adkd");
inline const QString QUYEN_ADKT = QStringLiteral("adkt");

// Identity of the user settings that hold table layouts.
inline const QString TEN_UNG_DUNG = QStringLiteral("Qelvo");
// Equal to TEN_UNG_DUNG, yet a separate part of the identity: changing either one points the
// settings at another place, where layouts saved before are not found.
inline const QString TEN_TO_CHUC = QStringLiteral("Qelvo");

// Window-state keys: header geometry and header state of one list table each.
inline const QString BTXUCGEOSTATE = QStringLiteral("BTXUCGEOSTATE");
inline const QString FTXUCSTATE = QStringLiteral("FTXUCSTATE");
inline const QString BBANGBAOGIAPHUKIENGEOSTATE = QStringLiteral("BBANGBAOGIAPHUKIENGEOSTATE");
inline const QString FBANGBAOGIAPHUKIENSTATE = QStringLiteral("FBANGBAOGIAPHUKIENSTATE");
inline const QString TB_CHONXECHITIET_GEOSTATE = QStringLiteral("TB_CHONXECHITIET_GEOSTATE");
// The spelling FORMSATE is part of the key; any other spelling makes a new key and leaves a state
// saved under this one unread.
inline const QString F_CHONXECHITIET_FORMSATE = QStringLiteral("F_CHONXECHITIET_FORMSATE");
inline const QString TRDATHANGTHUNGGEOSTATE = QStringLiteral("TRDATHANGTHUNGGEOSTATE");
inline const QString FDATHANGTHUNGSTATE = QStringLiteral("FDATHANGTHUNGSTATE");
inline const QString TRANGBAOGIAGEOSTATE = QStringLiteral("TRANGBAOGIAGEOSTATE");
inline const QString FDANGBAOGIASTATE = QStringLiteral("FDANGBAOGIASTATE");
inline const QString TRHSBAOGIASTATE = QStringLiteral("TRHSBAOGIASTATE");
inline const QString FHSBAOGIASTATE = QStringLiteral("FHSBAOGIASTATE");
inline const QString TB_HSTX_GEOSTATE = QStringLiteral("TB_HSTX_GEOSTATE");
inline const QString F_HSTX = QStringLiteral("F_HSTX");

// Every permission code, for the administrator's group.
inline QStringList tatCaMaQuyen()
{
    // Listed by hand in the order of the declarations, with nothing to tie the two together: a
    // code declared above but not added here still compiles and is simply absent from the result.
    // Each call builds a new list.
    return {QUYEN_CAP_SO, QUYEN_TRA_SO, QUYEN_TAO_HD, QUYEN_XEM_CHI_TIET_NV, QUYEN_THAY_DOI_TKNH,
            QUYEN_QUY_DINH_LUONG, QUYEN_TAI_KHOAN_NGAN_HANG, QUYEN_TAO_HD_THU_VIEC,
            QUYEN_XEM_SINH_NHAT, QUYEN_HD_GAN_HET_HAN, QUYEN_TAM_UNG, QUYEN_TIM_VA_XEM,
            QUYEN_XEM_FORM_NV, QUYEN_001, QUYEN_002, QUYEN_003, QUYEN_QUI_DINH_HE_SO,
            QUYEN_PHAN_QUYEN, QUYEN_TAO_TK, QUYEN_THAI_DOI_TK, QUYEN_XEM_TINH_LUONG,
            QUYEN_SUA_NGAY_PHEP, QUYEN_XEM_NP_CON_LAI, QUYEN_QL_HD, QUYEN_QL_THU_VIEC,
            QUYEN_QL_CHUC_VU, QUYEN_QL_BAO_HIEM, QUYEN_QL_TUYEN_NV, QUYEN_QL_QUYET_DINH,
            QUYEN_QL_NGHI_LUU, QUYEN_QL_TAM_UNG, QUYEN_QUYEN, QUYEN_QL_THUONG, QUYEN_SSQL,
            QUYEN_CHINH_MAU_BC, QUYEN_ADKD, QUYEN_ADKT};
}

#endif
