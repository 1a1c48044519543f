#ifndef TONGTIENPHIEU_H
#define TONGTIENPHIEU_H

#include <QString>
#include <QVector>
#include <QtGlobal>

// Totals and commission of a service document (quotation, parts sale, repair order), worked
// out from its line grids without any widget; the forms show the figures.
class QWidget;

namespace TongTienPhieu {

// One line grid: its amount and cost sums, and whether its amount enters the document total
// (materials are only shown and costed).
struct Tab
{
    qint64 tongTien = 0;
    qint64 giaVon = 0;
    bool vaoTong = true;
};

// The commission parameters of Common::thamSo, or chosen ones in tests.
struct ThamSoHoaHong
{
    double vat = 0;
    double tyLeHoaHong = 0;      // % of the pre-tax total
    qint64 doanhThuToiThieu = 0; // smallest document total that allows a commission
    qint64 soTienToiThieu = 0;   // smallest commission that may be paid
    static ThamSoHoaHong hienTai();
};

struct KetQua
{
    qint64 tongTien = 0;       // TONG_TIEN
    qint64 giaVon = 0;
    qint64 tienTruocThue = 0;
    qint64 loiNhuan = 0;       // LOI_NHUAN
    qint64 hoaHongCoThe = 0;   // HOA_HONG_CO_THE
    bool vua = true;           // the total and the cost are at most GiaDong::kTienToiDa
};

// The paid-commission box: its maximum and value.
struct HopHoaHong
{
    qint64 toiDa = 0;
    qint64 giaTri = 0;
};

// Pre-tax amount of a total at vat %: floor(total / (vat / 100 + 1) + 0.5) in double.
qint64 truocThue(qint64 tongTien, double vat);

// Every tab enters in full; below the minimum total nothing may be paid (HOA_HONG_CO_THE 0).
// A total or cost past GiaDong::kTienToiDa is not vua, and its figures are 0 but tongTien,
// which reads as GiaDong::tongGiuDuoc has it.
KetQua tinh(const QVector<Tab> &tabs, const ThamSoHoaHong &ts);
// The box for the commission the document allows: the whole of it when paid and at least the
// minimum commission, otherwise 0 with maximum 0.
HopHoaHong hopHoaHong(qint64 hoaHongCoThe, bool chiHoaHong, const ThamSoHoaHong &ts);

// Before a document is stored: false, with the warning "<ten> <so>: tổng tiền … vượt số tiền
// lớn nhất một phiếu giữ được …; phiếu không được lưu." (so empty for a new one), when its
// total passes GiaDong::kTienToiDa; nothing is stored then.
bool tongLuuDuoc(QWidget *parent, const QString &ten, const QString &so, qint64 tong);

} // namespace TongTienPhieu

#endif
