/*
 * Works out the money figures of a service document from the sums of its grids. hienTai takes the
 * parameters from the shared settings, tinh derives total, cost, profit and allowed commission,
 * and hopHoaHong turns that commission into the limits of the payment box. tongLuuDuoc is the
 * separate check to run before storing, as tinh only reports an oversized total through vua.
 */
#include "tongtienphieu.h"

#include "baoloi.h"
#include "common.h"
#include "giadong.h"

#include <QLocale>
#include <QMessageBox>
#include <limits>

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
    // Adding 0.5 before floor rounds to the nearest dong: 1,000,000 at 10% is 909,090.9 and gives
    // 909,091.
    return static_cast<qint64>(std::floor(static_cast<double>(tongTien) / (vat / 100 + 1) + 0.5));
}

KetQua tinh(const QVector<Tab> &tabs, const ThamSoHoaHong &ts)
{
    KetQua k;
    GiaDong::TongLon tong = 0, von = 0;
    for (const Tab &t : tabs) {
        if (t.vaoTong)
            tong += t.tongTien;
        // Cost is added even for a tab left out of the total, so materials still lower the profit.
        von += t.giaVon;
    }
    k.tongTien = GiaDong::tongGiuDuoc(tong);
    k.vua = GiaDong::tongVua(k.tongTien) && GiaDong::tongVua(GiaDong::tongGiuDuoc(von));
    if (!k.vua)
        return k;
    k.giaVon = qint64(von);
    k.tienTruocThue = truocThue(k.tongTien, ts.vat);
    k.loiNhuan = k.tienTruocThue - k.giaVon;
    // The minimum is compared with the total including tax, while the commission is taken from the
    // pre-tax amount: 1,100,000 at 10% tax and a 2% rate gives 20,000.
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

bool tongLuuDuoc(QWidget *parent, const QString &ten, const QString &so, qint64 tong)
{
    if (GiaDong::tongVua(tong))
        return true;
    const QLocale e(QLocale::English);
    const QString phieu = so.trimmed().isEmpty() ? ten : QStringLiteral("%1 %2").arg(ten, so.trimmed());
    // A total at either end of qint64 stands for a sum that did not fit, so the message leaves the
    // figure out.
    const bool tran = tong == std::numeric_limits<qint64>::max() || tong == std::numeric_limits<qint64>::min();
    hopChu(parent, QMessageBox::Warning, QStringLiteral("Tổng tiền"),
           QStringLiteral("%1: tổng tiền%2 vượt số tiền lớn nhất một phiếu giữ được (%3 đồng); phiếu không được lưu.")
               .arg(phieu, tran ? QString() : QStringLiteral(" %1 đồng").arg(e.toString(tong)),
                    e.toString(GiaDong::kTienToiDa)));
    return false;
}

} // namespace TongTienPhieu
