#include "tongtienphieu.h"

#include "common.h"

#include <cmath>

namespace TongTienPhieu {

ThamSoHoaHong ThamSoHoaHong::hienTai()
{
    const ThamSo &t = Common::thamSo;
    ThamSoHoaHong ts;
    ts.vat = static_cast<double>(t.vat);
    ts.tyLeHoaHong = static_cast<double>(static_cast<float>(t.tyLeHoaHongTrenPhieu));
    ts.doanhThuToiThieu = static_cast<qlonglong>(t.doanhThuToiThieu);
    ts.soTienToiThieu = static_cast<qlonglong>(t.soTienToiThieuChiHH);
    return ts;
}

qint64 truocThue(qint64 tongTien, double vat)
{
    return static_cast<qint64>(std::floor(static_cast<double>(tongTien) / (vat / 100 + 1) + 0.5));
}

KetQua tinh(const QVector<Tab> &tabs, const ThamSoHoaHong &ts)
{
    KetQua k;
    for (const Tab &t : tabs) {
        if (t.vaoTong)
            k.tongTien += t.tongTien;
        k.giaVon += t.giaVon;
    }
    k.tienTruocThue = truocThue(k.tongTien, ts.vat);
    k.loiNhuan = k.tienTruocThue - k.giaVon;
    if (k.tongTien >= ts.doanhThuToiThieu)
        k.hoaHongCoThe =
            static_cast<qint64>(std::floor(static_cast<double>(k.tienTruocThue) * ts.tyLeHoaHong / 100 + 0.5));
    return k;
}

HopHoaHong hopHoaHong(qint64 hoaHongCoThe, bool chiHoaHong, const ThamSoHoaHong &ts)
{
    HopHoaHong h;
    if (chiHoaHong && hoaHongCoThe >= ts.soTienToiThieu) {
        h.toiDa = hoaHongCoThe;
        h.giaTri = hoaHongCoThe;
    }
    return h;
}

} // namespace TongTienPhieu
