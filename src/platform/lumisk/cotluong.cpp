/*
 * Holds one table of payroll columns and derives from it the SELECT expressions and header texts
 * of the payroll list. A column is known by its index in that table, and each function here that
 * takes a column uses the same index, so an expression, its header and its colour stay together.
 * The payroll detail workbook walks the same table to build its own SELECT.
 */
#include "cotluong.h"

namespace CotLuong {

namespace {

// The order matters beyond display: tieuDe adds the tax rate to entry 28, and exportChiTietLuong
// takes entries 0 and 1 as text. Inserting or moving an entry shifts those positions.
const Cot kCot[] = {
    {"PHIEU_LUONG.NHANVIENID", false, "MS", ""},
    {"HO_VA_TEN", false, "Họ tên", ""},
    {"PHIEU_LUONG.LUONG_CO_BAN+PHIEU_LUONG.LUONG_CO_BAN_DC_TANG", true, "Lương\nCơ bản", ""},
    {"PHIEU_LUONG.LUONG_THOI_GIAN", true, "Lương\nThời gian", ""},
    {"LUONG_THUC_TE", true, "Lương thực tế", ""},
    {"NG_SN", false, "NG\nSố Ngày", "#7c43bd"},
    {"NG_LUONG", true, "NG\nLương", "#7c43bd"},
    {"NG_LDTTNCT", true, "NG\nLương trừ TNCN", "#7c43bd"},
    {"NG_SNTTNCT", false, "NG\nsố ngày trừ TNCN", "#7c43bd"},
    {"CKGT_BH105LCB", true, "PC\nBảo Hiểm", "#7AFFAF"},
    {"PC_TLHDQT", true, "PC\nNhà ở", "#7AFFAF"},
    {"PC_DOC_HAI", true, "PC\nĐi lại", "#7AFFAF"},
    {"PHIEU_LUONG.PHU_CAP_XANG", true, "PC\nXăng", "#7AFFAF"},
    {"PC_TNHIEM", true, "PC\nTrách nhiệm", "#7AFFAF"},
    {"PHIEU_LUONG.PC_NUOI_CON", true, "PC\nNuôi con", "#7AFFAF"},
    {"PC_KHAC", true, "PC\nKhác", "#7AFFAF"},
    {"PHIEU_LUONG.PC_CONG", true, "Cộng PC", "#7AFFAF"},
    {"PHIEU_LUONG.TNB_NGAY_THUONG", true, "TR\nThường", "#7c43bd"},
    {"TNB_CHU_NHAT", true, "TR\nChủ Nhật", "#7c43bd"},
    {"TNB_LE", true, "TR\nLễ", "#7c43bd"},
    {"THUONG_KK", true, "Thưởng\nKKBH", "#b3e5fc"},
    {"THUONG_LE", true, "Thưởng\nLễ", "#b3e5fc"},
    {"TONG_THU_NHAP", true, "Tổng thu nhập", "#baffff"},
    {"PHIEU_LUONG.CKGT_BH105LCB", true, "Giảm trừ\nBảo hiểm", "#b3e5fc"},
    {"CKGT_THUONG_LE", true, "Giảm Trừ\nLễ", "#b3e5fc"},
    {"CKGT_TAM_UNG", true, "Trừ\nTạm Ứng", "#b3e5fc"},
    {"CKGT_TUD1", true, "Trừ tạm ứng lương", "#b3e5fc"},
    {"CKGT_TTK", true, "Giảm trừ\nKhác", "#b3e5fc"},
    {"TNCN_10_PHAN_TRAM", true, "TNCN\ntạm tính ", "#b3e5fc"},
    {"DUOC_LANH", true, "Thực lãnh", "#b6ffff"},
    {"TNCN_TNCTCGT", true, "TNCN\nTổng chưa giảm trừ", "#fdff58"},
    {"PHIEU_LUONG.SO_NGUOI_TRONG_GIA_DINH", false, "TNCN\nSố người giảm trừ", "#fdff58"},
    {"TNCN_GTGC_TNDGT", true, "Số tiền\ngiảm trừ", "#fdff58"},
    {"TNCN_TINH_THUE", true, "Số tiền\ntính thuế", "#fdff58"},
    {"TNCN_PHAI_DONG", true, "TNCN phải đóng", "#fdff58"},
};

} // namespace

int soCot()
{
    return int(sizeof(kCot) / sizeof(kCot[0]));
}

const Cot &cot(int c)
{
    // There is no range check: c must lie between 0 and soCot() - 1.
    return kCot[c];
}

QString bieuThuc(int c)
{
    const QString v = QLatin1String(kCot[c].giaTri);
    // Column 4 becomes FORMAT(LUONG_THUC_TE,0), while column 5 stays plain NG_SN.
    return kCot[c].dinhDang ? QStringLiteral("FORMAT(%1,0)").arg(v) : v;
}

QStringList tieuDe(double tyLe)
{
    QStringList ds;
    for (const Cot &c : kCot)
        ds << QString::fromUtf8(c.tieuDe);
    // A rate of 10 appends "10%"; the table's text already ends in the space that separates them.
    ds[28] += QString::number(tyLe, 'g', 6) + QLatin1Char('%');
    return ds;
}

} // namespace CotLuong
