#include "giadong.h"

#include "common.h"

#include <QSqlTableModel>
#include <cmath>

namespace GiaDong {

SoTien tinhTien(qint64 donGia, float soLuong, float giam)
{
    const QMap<int, qint64> m =
        Common::tinhTien(donGia, soLuong, giam, static_cast<float>(static_cast<double>(Common::thamSo.vat)));
    SoTien t;
    t.giam = m.value(1, 0);
    t.thanhTien = m.value(2, 0);
    return t;
}

bool giamHopLe(double giam, bool theoGiaBan)
{
    if (std::isnan(giam) || giam > 100)
        return false;
    if (theoGiaBan && giam > static_cast<double>(static_cast<float>(Common::thamSo.mucGiamToiDa)))
        return false;
    return true;
}

bool laDongXoa(const QSqlTableModel *model, int row)
{
    // QSqlTableModel marks a removed row "!" in its row header until it is submitted.
    return model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("!");
}

qint64 tongCot(const QSqlTableModel *model, int cotTien, int cotGiaVon, qint64 *giaVon)
{
    qint64 tien = 0;
    qint64 von = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        if (laDongXoa(model, r))
            continue;
        tien += model->index(r, cotTien).data(Qt::EditRole).toLongLong();
        von += static_cast<qint64>(std::floor(model->index(r, cotGiaVon).data(Qt::EditRole).toDouble() + 0.5));
    }
    if (giaVon)
        *giaVon = von;
    return tien;
}

namespace {
int s_khoiPhuc = 0;
}

KhoiPhuc::KhoiPhuc() { ++s_khoiPhuc; }
KhoiPhuc::~KhoiPhuc() { --s_khoiPhuc; }
bool KhoiPhuc::dangChay() { return s_khoiPhuc > 0; }

} // namespace GiaDong
