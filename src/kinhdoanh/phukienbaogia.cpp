/*
 * Writes accessory rows into a quotation's table model and keeps their amount in step with the
 * quantity. themDong fills a fresh row from two chosen records, doiSoLuong recalculates an
 * existing one from the price the row holds, and both get the amount from thanhTien. VAT is stored
 * beside the amount and does not enter it.
 */
#include "phukienbaogia.h"

#include "danhmuc.h"

#include <QAbstractItemModel>
#include <cmath>

qint64 PhuKienBaoGia::thanhTien(qint64 giaBan, double soLuong)
{
    // A price of 333 and a quantity of 1.5 give 499.5, stored as 500.
    return static_cast<qint64>(std::llround(static_cast<double>(giaBan) * soLuong));
}

int PhuKienBaoGia::themDong(QAbstractItemModel *model, const QString &baoGiaId, const QString &modelXeId,
                            double soLuong, const QSqlRecord &phuKien, const QSqlRecord &hinhThuc, double vat)
{
    const int row = model->rowCount();
    if (!model->insertRows(row, 1))
        return -1;
    Dvt dvt;
    dvt.load(DQWhere(QStringLiteral("DVTID"), QStringLiteral("="), phuKien.value(QStringLiteral("DVTID"))));
    // A null or absent price becomes 0, so an empty accessory record yields an amount of 0.
    const qint64 gia = phuKien.value(QStringLiteral("GIA_BAN")).toLongLong();
    auto dat = [&](int c, const QVariant &v) { model->setData(model->index(row, c), v, Qt::EditRole); };
    dat(CotBaoGia, baoGiaId);
    dat(CotModelXe, modelXeId);
    dat(CotPhuKien, phuKien.value(QStringLiteral("PHUKIENID")));
    dat(CotDienGiai, phuKien.value(QStringLiteral("TEN")));
    dat(CotSoLuong, soLuong);
    dat(CotDvt, phuKien.value(QStringLiteral("DVTID")));
    dat(CotTenDvt, dvt.TEN.get());
    dat(CotGiaNhap, phuKien.value(QStringLiteral("GIA_NHAP")));
    dat(CotGiaBan, gia);
    dat(CotVat, vat);
    dat(CotThanhTien, thanhTien(gia, soLuong));
    dat(CotTenHinhThuc, hinhThuc.value(QStringLiteral("TEN")));
    dat(CotHinhThuc, hinhThuc.value(QStringLiteral("PKOKHUYENMAIID")));
    dat(CotNhaMayQuyDinh, hinhThuc.value(QStringLiteral("NHA_MAY_QUY_DINH")));
    dat(CotTinhTien, hinhThuc.value(QStringLiteral("IS_TINH_TIEN")));
    dat(CotChiPhiLienQuan, hinhThuc.value(QStringLiteral("IS_CHI_PHI_LIEN_QUAN")));
    return row;
}

bool PhuKienBaoGia::doiSoLuong(QAbstractItemModel *model, int row, double soLuong)
{
    // Written as a negation so that NaN is refused too, which soLuong <= 0 would let through.
    if (!model || row < 0 || row >= model->rowCount() || !(soLuong > 0))
        return false;
    const qint64 gia = model->index(row, CotGiaBan).data(Qt::EditRole).toLongLong();
    model->setData(model->index(row, CotSoLuong), soLuong, Qt::EditRole);
    model->setData(model->index(row, CotThanhTien), thanhTien(gia, soLuong), Qt::EditRole);
    return true;
}
