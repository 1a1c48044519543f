/*
 * Keeps the lines of a receipt or issue slip priced and within their limits while they are edited.
 * Edits enter through setData, which checks a quantity, price or part, fills the cells that depend
 * on it and has tinhThanhTien work out the line amount before the change is accepted. One Vtpt
 * record is reloaded for each part set, and the receipt flag on the row decides which limits and
 * which editable cells apply. Changes stay pending until they are submitted; both totals are read
 * from the current cells and leave out rows marked for deletion.
 */
#include "phknhapxuatmodel.h"

#include "docso.h"
#include "giadong.h"
#include "luoidanhmuc.h"
#include "vtpt.h"

#include <QLocale>
#include <QMessageBox>
#include <QSqlDatabase>
#include <cmath>
#include <limits>

namespace {
// The captions the model gives by position; the others are the dialog's or the column names.
QStringList tieuDe()
{
    QStringList t;
    // One empty entry for each position 0 to 27, so that the captions below can be assigned by
    // column number. A caption for a later column such as cSlDeNghi (28) needs a longer list
    // first.
    for (int c = 0; c <= PHKNhapXuatModel::cTonHienTai; ++c)
        t << QString();
    t[PHKNhapXuatModel::cVtpt] = PHKNhapXuatModel::tr("Mã phụ tùng");
    t[PHKNhapXuatModel::cPhieuBan] = PHKNhapXuatModel::tr("Phiếu banvtptid");
    t[PHKNhapXuatModel::cViTri] = PHKNhapXuatModel::tr("Vị trí kho");
    t[PHKNhapXuatModel::cTen] = PHKNhapXuatModel::tr("Tên phụ tùng");
    t[PHKNhapXuatModel::cDvt] = PHKNhapXuatModel::tr("Đơn vị tính");
    t[PHKNhapXuatModel::cSoLuong] = PHKNhapXuatModel::tr("Số lượng");
    t[PHKNhapXuatModel::cVat] = PHKNhapXuatModel::tr("Vat");
    t[PHKNhapXuatModel::cDonGia] = PHKNhapXuatModel::tr("Đơn giá");
    t[PHKNhapXuatModel::cThanhTien] = PHKNhapXuatModel::tr("Thành tiền");
    t[PHKNhapXuatModel::cTonHienTai] = PHKNhapXuatModel::tr("Tồn hiện tại");
    return t;
}
} // namespace

PHKNhapXuatModel::PHKNhapXuatModel(QObject *parent)
    : GiaDong::LuoiGia(tieuDe(), parent), m_vtpt(new Vtpt)
{
    setTable(QStringLiteral("PHK_NHAP_XUAT_CHI_TIET"));
    GiaDong::theoThuTuNhap(this, QStringLiteral("PHKNXCTID"));
    setEditStrategy(OnManualSubmit);
}

PHKNhapXuatModel::~PHKNhapXuatModel()
{
    delete m_vtpt;
}

QString PHKNhapXuatModel::tenLuoi(int row) const
{
    return o(row, cLaPhieuNhap).toBool() ? tr("Chi tiết phiếu nhập") : tr("Chi tiết phiếu xuất");
}

bool PHKNhapXuatModel::tinhThanhTien(int row, double soLuong)
{
    // The price comes from the row but the quantity from the argument: a caller changing the price
    // must write it first, while a caller changing the quantity passes the new one before its cell
    // is stored.
    const double gia = o(row, cDonGia).toDouble();
    if (!GiaDong::tienVua(gia * soLuong))
        return GiaDong::baoDongKhongVua(tenLuoi(row), row, o(row, cVtpt), GiaDong::tienQuaLon(soLuong));
    // To two decimals, halves up: 1.5 × 0.25 = 0.375 gives floor(37.5 + 0.5) / 100 = 0.38.
    const double tien = std::floor(gia * soLuong * 100 + 0.5) / 100;
    ghi(row, cThanhTien, tien);
    // The argument is a constant 0, not the amount, so a listener has to read the total itself. On
    // a quantity change the quantity cell still holds its old value at this point.
    emit thanhTienThayDoi(0);
    return true;
}

double PHKNhapXuatModel::tinhTongTien() const
{
    // rowCount() and index() each walk the edit cache of a grid of new rows.
    double tong = 0;
    // Under OnManualSubmit a removed row stays in the model until the submit, so the loop has to
    // skip it or the total would still count it.
    const int soDong = rowCount();
    for (int r = 0; r < soDong; ++r)
        if (!GiaDong::laDongXoa(this, r))
            tong += QSqlTableModel::data(oLuoi(this, r, cThanhTien), Qt::EditRole).toDouble();
    return tong;
}

qint64 PHKNhapXuatModel::tongTienLuu() const
{
    // The lines in cents, summed without overflow, then to the đồng, halves up.
    GiaDong::TongLon xu = 0;
    const int soDong = rowCount();
    for (int r = 0; r < soDong; ++r) {
        if (GiaDong::laDongXoa(this, r))
            continue;
        // One amount that does not fit ends the sum at once: NaN or a positive one gives the
        // largest qint64, a negative one the smallest, since llround below needs a value within
        // range.
        const double tien = QSqlTableModel::data(oLuoi(this, r, cThanhTien), Qt::EditRole).toDouble();
        if (!GiaDong::tienVua(tien))
            return std::isnan(tien) || tien > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        xu += GiaDong::TongLon(std::llround(tien * 100));
    }
    // Division truncates toward zero, so each sign needs its own offset to round halves up: 150
    // cents gives 200 / 100 = 2, -150 gives -(199 / 100) = -1 and -151 gives -(200 / 100) = -2.
    const GiaDong::TongLon dong = xu >= 0 ? (xu + 50) / 100 : -((-xu + 49) / 100);
    return GiaDong::tongGiuDuoc(dong);
}

bool PHKNhapXuatModel::suaDonGia(int row, double gia)
{
    // Goes through setData so that the check against negative prices and the repricing apply here
    // too.
    return setData(index(row, cDonGia), gia);
}

bool PHKNhapXuatModel::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    // A restore after a failed save puts the pending cells back unpriced.
    if (role != Qt::EditRole || !idx.isValid() || GiaDong::KhoiPhuc::dangChay())
        return QSqlTableModel::setData(idx, value, role);
    const int r = idx.row();
    switch (idx.column()) {
    case cSoLuong: {
        if (!GiaDong::soLuongHopLe(value))
            return false;
        const double soLuong = value.toDouble();
        const QString khongVua = GiaDong::soLuongKhongVuaFloat(soLuong);
        if (!khongVua.isEmpty())
            return GiaDong::baoDongKhongVua(tenLuoi(r), r, o(r, cVtpt), khongVua);
        // The stock a receipt leaves is still counted exactly.
        if (o(r, cLaPhieuNhap).toBool() && !(o(r, cTonHienTai).toDouble() + soLuong <= DocSo::kSoNguyenToiDa))
            return GiaDong::baoDongKhongVua(
                tenLuoi(r), r, o(r, cVtpt),
                QStringLiteral("số lượng %1 cho tồn kho quá lớn; số lượng không được nhận").arg(value.toString()));
        const QVariant deNghi = o(r, cSlDeNghi);
        // Only a receipt line whose request gave a quantity is limited by it.
        if (o(r, cLaPhieuNhap).toBool() && !deNghi.isNull() && deNghi.toDouble() > 0
            && deNghi.toDouble() < value.toDouble()) {
            // With 5 requested, 5 passes and 6 is refused, leaving the old quantity and amount in
            // place. A null or zero request sets no limit.
            QMessageBox::warning(nullptr, QStringLiteral("Kiểm tra lại số lượng nhập"),
                                 QStringLiteral("Số lượng bạn nhập vào lớn hơn số lượng đề nghị là: <b>")
                                     + QString::number(deNghi.toDouble()) + QStringLiteral("</b>"),
                                 QMessageBox::Ok);
            return false;
        }
        // The amount is checked before the quantity is stored, so a refusal here leaves both cells
        // as they were.
        if (!tinhThanhTien(r, soLuong))
            return false;
        return QSqlTableModel::setData(idx, value, role);
    }
    case cDonGia: {
        // A receipt's price is what the goods cost: never below 0.
        if (value.toDouble() < 0)
            return GiaDong::baoDongKhongVua(tenLuoi(r), r, o(r, cVtpt),
                                            QStringLiteral("đơn giá %1 nhỏ hơn 0; đơn giá không được nhận")
                                                .arg(QLocale(QLocale::English).toString(value.toDouble(), 'f', 0)),
                                            QStringLiteral("Đơn giá"));
        // Taken before the price is written, because tinhThanhTien reads the price from the row;
        // if the amount then does not fit, traLai() puts the row back.
        GiaDong::DongCu cu(this, r);
        ghi(r, cDonGia, value.toDouble());
        if (!tinhThanhTien(r, o(r, cSoLuong).toDouble())) {
            cu.traLai();
            return false;
        }
        return true;
    }
    case cVtpt: {
        if (!m_vtpt->loadTheoKho(value.toString()))
            return false;
        GiaDong::DongCu cu(this, r);
        ghi(r, cVtpt, value);
        // The dealer price fills both cGiaBan and cDonGia. A later price edit changes only
        // cDonGia, so cGiaBan keeps the price found when the part was set.
        const double giaDL = m_vtpt->DON_GIA_DL.get().toDouble();
        ghi(r, cTen, m_vtpt->TEN_VTPT.get());
        ghi(r, cDvt, m_vtpt->TEN_DVT.get());
        ghi(r, cGiaBan, giaDL);
        ghi(r, cTonHienTai, static_cast<double>(m_vtpt->getSlTonHT()));
        ghi(r, cDonGia, giaDL);
        if (!tinhThanhTien(r, o(r, cSoLuong).toDouble())) {
            cu.traLai();
            return false;
        }
        return QSqlTableModel::setData(idx, value, role);
    }
    // VAT lands here as well: changing it does not touch the line amount, which is price times
    // quantity without VAT.
    default:
        return QSqlTableModel::setData(idx, value, role);
    }
}

Qt::ItemFlags PHKNhapXuatModel::flags(const QModelIndex &idx) const
{
    const int c = idx.column();
    if (c == cVtpt || c == cSoLuong || c == cVat)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    if (c == cDonGia && o(idx.row(), cLaPhieuNhap).toBool())
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    // Without ItemIsEnabled a view opens no editor, so these cells are filled by code only. The
    // price of an issue line is among them.
    return Qt::ItemIsEditable;
}
