/*
 * Writes accessory rows into a proposal's table model and recalculates the amount when the
 * quantity or unit price changes, using the rounding of PhuKienBaoGia::thanhTien. Each setter
 * takes the other factor from the row itself, so quantity, unit price and amount agree after
 * either call. The column positions differ from the quotation's, so the two classes' enums are not
 * interchangeable.
 */
#include "phukiendenghi.h"

#include "phukienbaogia.h"

#include <QAbstractItemModel>

int PhuKienDeNghi::themDong(QAbstractItemModel *model, const QString &deNghiGiaBanId, const QString &modelXeId,
                            double soLuong, const QSqlRecord &phuKien, const QSqlRecord &hinhThuc, double vat)
{
    const int row = model->rowCount();
    if (!model->insertRows(row, 1))
        return -1;
    const bool coXe = !modelXeId.isEmpty();
    // The caller's quantity is dropped here, before the amount is calculated: 4 pieces at 500
    // without a vehicle give 500, not 2000.
    if (!coXe)
        soLuong = 1;
    const qint64 gia = phuKien.value(QStringLiteral("GIA_BAN")).toLongLong();
    auto dat = [&](int c, const QVariant &v) { model->setData(model->index(row, c), v, Qt::EditRole); };
    dat(CotDeNghi, deNghiGiaBanId);
    dat(CotPhuKien, phuKien.value(QStringLiteral("PHUKIENID")));
    dat(CotDienGiai, phuKien.value(QStringLiteral("TEN")));
    dat(CotDvt, phuKien.value(QStringLiteral("DVTID")));
    // The unit price starts as the selling price; doiDonGia later changes only this column and the
    // amount, leaving CotGiaBan as it was.
    dat(CotDonGia, gia);
    dat(CotGiaNhap, phuKien.value(QStringLiteral("GIA_NHAP")));
    dat(CotGiaBan, gia);
    dat(CotSoLuong, soLuong);
    dat(CotThanhTien, PhuKienBaoGia::thanhTien(gia, soLuong));
    if (coXe)
        dat(CotModelXe, modelXeId);
    dat(CotHinhThuc, hinhThuc.value(QStringLiteral("PKOKHUYENMAIID")));
    dat(CotNhaMayQuyDinh, hinhThuc.value(QStringLiteral("NHA_MAY_QUY_DINH")));
    dat(CotChiPhiLienQuan, hinhThuc.value(QStringLiteral("IS_CHI_PHI_LIEN_QUAN")));
    dat(CotTinhTien, hinhThuc.value(QStringLiteral("IS_TINH_TIEN")));
    dat(CotVat, vat);
    return row;
}

namespace {
bool dongHopLe(const QAbstractItemModel *model, int row, double v)
{
    return model && row >= 0 && row < model->rowCount() && v > 0;
}
} // namespace

bool PhuKienDeNghi::doiSoLuong(QAbstractItemModel *model, int row, double soLuong)
{
    if (!dongHopLe(model, row, soLuong))
        return false;
    const qint64 gia = model->index(row, CotDonGia).data(Qt::EditRole).toLongLong();
    model->setData(model->index(row, CotSoLuong), soLuong, Qt::EditRole);
    model->setData(model->index(row, CotThanhTien), PhuKienBaoGia::thanhTien(gia, soLuong), Qt::EditRole);
    return true;
}

bool PhuKienDeNghi::doiDonGia(QAbstractItemModel *model, int row, double donGia)
{
    if (!dongHopLe(model, row, donGia))
        return false;
    // Rounded before multiplying, so the amount matches the stored price: 1000.6 at quantity 2
    // gives 1001 and 2002, not 2001.
    const qint64 gia = qRound64(donGia);
    const double soLuong = model->index(row, CotSoLuong).data(Qt::EditRole).toDouble();
    model->setData(model->index(row, CotDonGia), gia, Qt::EditRole);
    model->setData(model->index(row, CotThanhTien), PhuKienBaoGia::thanhTien(gia, soLuong), Qt::EditRole);
    return true;
}
