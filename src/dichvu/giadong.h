#ifndef GIADONG_H
#define GIADONG_H

#include <QMap>
#include <QtGlobal>

class QSqlTableModel;

// Rules shared by the priced line grids of the service documents.
namespace GiaDong {

// The amount rule: Common::tinhTien at thamSo.vat as a float; 1 is the discount amount,
// 2 the line amount with VAT. Missing entries read 0.
struct SoTien
{
    qint64 giam = 0;      // entry 1
    qint64 thanhTien = 0; // entry 2
};
SoTien tinhTien(qint64 donGia, float soLuong, float giam);

// The discount limit: more than 100 or not a number is refused, and at sale price more than
// thamSo.mucGiamToiDa too.
bool giamHopLe(double giam, bool theoGiaBan);

// The totals rule over the rows the model holds, rows marked for removal left out: the sum of
// the amount column, and in *giaVon the sum of floor(cost + 0.5).
qint64 tongCot(const QSqlTableModel *model, int cotTien, int cotGiaVon, qint64 *giaVon);

// True for a row marked for removal and not yet submitted.
bool laDongXoa(const QSqlTableModel *model, int row);

// While one lives, the grids' setData stores values without pricing: a grid's pending rows
// are put back as they were, not priced again.
class KhoiPhuc
{
public:
    KhoiPhuc();
    ~KhoiPhuc();
    KhoiPhuc(const KhoiPhuc &) = delete;
    KhoiPhuc &operator=(const KhoiPhuc &) = delete;
    static bool dangChay();
};

} // namespace GiaDong

#endif
