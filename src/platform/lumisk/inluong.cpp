// The payroll prints and workbooks of a pay period (docs/payroll.md §11).
#include "phieuluong.h"
#include "baoloi.h"

#include "common.h"
#include "cotluong.h"
#include "reportengine.h"
#include "thamso.h"
#include "xlsxcellrange.h"
#include "xlsxstream.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlError>
#include "lenhgiu.h"

#include <QSqlQuery>
#include <QVector>
#include <memory>
#include <vector>

namespace {

// Shared by the exports that use the short aliases p, n and pb. It ends in a blank so that a
// further JOIN or the WHERE can be appended directly. The LEFT JOINs keep a payslip even when its
// employee or department row is missing.
const char kTu[] = " FROM PHIEU_LUONG p LEFT JOIN NHAN_VIEN n ON n.NHANVIENID = p.NHANVIENID"
                   " LEFT JOIN PHONG_BAN pb ON pb.PHONGBANID = n.PHONGBANID ";

// Insurance of a payslip: the base is the salary the stored employee shares were charged on,
// the components come from the rates of the parameter row (BHTN takes the rounding rest so
// that the components add up to the shares).
const char kBaoHiem[] =
    "SELECT b.NHANVIENID, b.HO_VA_TEN, b.TEN_PHONG_BAN, b.MUC_DONG,"
    " CAST(ROUND(b.MUC_DONG * b.XH / 100) AS SIGNED) AS NLD_BHXH,"
    " CAST(ROUND(b.MUC_DONG * b.YT / 100) AS SIGNED) AS NLD_BHYT,"
    " CAST(b.NLD_CONG - ROUND(b.MUC_DONG * b.XH / 100) - ROUND(b.MUC_DONG * b.YT / 100) AS SIGNED) AS NLD_BHTN,"
    " b.NLD_CONG,"
    " CAST(ROUND(b.MUC_DONG * b.CXH / 100) AS SIGNED) AS CTY_BHXH,"
    " CAST(ROUND(b.MUC_DONG * b.CYT / 100) AS SIGNED) AS CTY_BHYT,"
    " CAST(ROUND(b.MUC_DONG * b.CTY / 100) - ROUND(b.MUC_DONG * b.CXH / 100) - ROUND(b.MUC_DONG * b.CYT / 100)"
    " AS SIGNED) AS CTY_BHTN,"
    " CAST(ROUND(b.MUC_DONG * b.CTY / 100) AS SIGNED) AS CTY_CONG,"
    " CAST(b.NLD_CONG + ROUND(b.MUC_DONG * b.CTY / 100) AS SIGNED) AS TONG"
    " FROM (SELECT p.NHANVIENID, n.HO_VA_TEN, pb.TEN_PHONG_BAN,"
    " CASE WHEN p.CKGT_BH105LCB <> 0 THEN p.LUONG_CO_BAN ELSE 0 END"
    " + CASE WHEN p.BH_NLD_TANG_LUONG <> 0 THEN p.LUONG_CO_BAN_DC_TANG ELSE 0 END AS MUC_DONG,"
    " p.CKGT_BH105LCB + p.BH_NLD_TANG_LUONG AS NLD_CONG,"
    " CAST(COALESCE(t.BHXH_NGUOI_LAO_DONG, 0) AS DECIMAL(10,4)) AS XH,"
    " CAST(COALESCE(t.BHYT_NGUOI_LAO_DONG, 0) AS DECIMAL(10,4)) AS YT,"
    " CAST(COALESCE(t.BHXH_CONG_TY, 0) AS DECIMAL(10,4)) AS CXH,"
    " CAST(COALESCE(t.BHYT_CONG_TY, 0) AS DECIMAL(10,4)) AS CYT,"
    " CAST(COALESCE(t.PHAN_TRAM_BH_CONG_TY, 0) AS DECIMAL(10,4)) AS CTY";

// Decides how xuatBang writes and totals a column: Chu as text without a total, Tien as whole
// amounts, SoNgay as numbers that may have decimals.
enum Kieu { Chu, Tien, SoNgay };

struct CotXuat
{
    QString tieuDe;
    Kieu kieu;
};

// One workbook: title + period, "STT" and the headers, one row per result row, totals.
struct BangXuat
{
    QString tieuDe;
    // Without the "STT" column, which xuatBang adds itself. The entries must match the SELECT list
    // of sql in number and order, because values are read by position.
    QVector<CotXuat> cot;
    QString sql;   // one bound value, the period; selects the columns of cot in order
};

QString dienGiaiKy(int kyId)
{
    LenhGiu q;
    q.prepare(QStringLiteral("SELECT DIEN_GIAI FROM KY WHERE KYID = ?"));
    q.addBindValue(kyId);
    // A period that is missing or cannot be read is named by its number, so period 12 then gives
    // "12" and the export goes on.
    return q.exec() && q.next() ? q.value(0).toString() : QString::number(kyId);
}

// Integer results pass through unchanged, since a double holds whole numbers exactly only up to
// 2^53. Other types, such as decimals, go through double and lamTronDong.
qint64 thanhTien(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return v.toLongLong();
    default:
        return lamTronDong(v.toDouble());
    }
}

// Runs the query of b for one period and writes the sheet from top to bottom: title, headers, data
// rows, totals. It returns false with loi set when the file name is blank, the query fails, tienDo
// returns false or the file cannot be written. soDong is the number of data rows after a success
// and 0 after a failure.
bool xuatBang(const BangXuat &b, int kyId, const QString &dienGiai, const QString &file,
              const PhieuLuong::TienDo &tienDo, QString *loi, int *soDong)
{
    *soDong = 0;
    if (file.trimmed().isEmpty()) {
        *loi = QStringLiteral("Chưa chọn tên tệp");
        return false;
    }
    LenhGiu q;
    q.setForwardOnly(false);
    q.prepare(b.sql);
    q.addBindValue(kyId);
    if (!q.exec()) {
        *loi = q.loi();
        qWarning() << "Loi xuat bang luong:" << *loi;
        return false;
    }
    // An unknown row count is negative and is reported to tienDo as 0.
    const int tong = qMax(0, q.size());
    // One more than b.cot for "STT". Sheet columns count from 1, so entry c of b.cot lands in
    // sheet column c + 2.
    const int soCot = b.cot.size() + 1;

    // Written as the rows come: the workbook never holds the period whole.
    QXlsx::RowWriter doc(file);
    QXlsx::Format dam;
    dam.setFontBold(true);
    QXlsx::Format tieuDe = dam;
    tieuDe.setFontSize(14);
    QXlsx::Format dauCot = dam;
    dauCot.setBorderStyle(QXlsx::Format::BorderThin);
    dauCot.setTextWrap(true);
    dauCot.setHorizontalAlignment(QXlsx::Format::AlignHCenter);
    QXlsx::Format o;
    o.setBorderStyle(QXlsx::Format::BorderThin);
    QXlsx::Format tien = o;
    tien.setNumberFormat(QStringLiteral("#,##0"));
    QXlsx::Format ngay = o;
    ngay.setNumberFormat(QStringLiteral("0.##"));
    QXlsx::Format tongTien = tien;
    tongTien.setFontBold(true);
    QXlsx::Format tongNgay = ngay;
    tongNgay.setFontBold(true);

    // A merged range of row r, every cell in the format.
    const auto gop = [&doc](int r, int cotDau, int cotCuoi, const QXlsx::Format &f) {
        // The first cell is skipped because the caller has already written its text there; the
        // others get empty text only to carry the format, such as the border.
        for (int c = cotDau + 1; c <= cotCuoi; ++c)
            doc.write(r, c, QString(), f);
        doc.mergeCells(QXlsx::CellRange(r, cotDau, r, cotCuoi));
    };
    doc.setColumnWidth(1, 6);
    doc.setColumnWidth(2, soCot, 16);
    doc.write(1, 1, b.tieuDe + QLatin1Char(' ') + dienGiai, tieuDe);
    gop(1, 1, soCot, tieuDe);
    doc.write(2, 1, QStringLiteral("STT"), dauCot);
    for (int c = 0; c < b.cot.size(); ++c)
        doc.write(2, c + 2, b.cot.at(c).tieuDe, dauCot);

    // Amounts are summed as integers and days as doubles; each column uses only the vector of its
    // own kind.
    QVector<qint64> tongTienCot(b.cot.size(), 0);
    QVector<double> tongNgayCot(b.cot.size(), 0);
    // Rows 1 and 2 hold the title and the headers. The first data row is therefore 3, which gives
    // "STT" r - 2 = 1 and r - 3 = 0 rows done so far.
    int r = 3;
    while (q.next()) {
        // Asked before each row, so a cancel takes effect between rows and returns without
        // reaching close. An empty tienDo means no progress and no cancelling.
        if (tienDo && !tienDo(r - 3, tong)) {
            *loi = QStringLiteral("Đã hủy");
            return false;
        }
        doc.write(r, 1, r - 2, o);
        for (int c = 0; c < b.cot.size(); ++c) {
            const QVariant v = q.value(c);
            switch (b.cot.at(c).kieu) {
            case Chu:
                doc.write(r, c + 2, v.toString(), o);
                break;
            case Tien: {
                const qint64 t = thanhTien(v);
                // The sum takes the whole amount written to the cell, not the raw value, so the
                // total agrees with the figures shown above it.
                tongTienCot[c] += t;
                doc.write(r, c + 2, t, tien);
                break;
            }
            case SoNgay:
                // Not rounded: the "0.##" format limits only what is displayed, so half days count
                // in full in the total.
                tongNgayCot[c] += v.toDouble();
                doc.write(r, c + 2, v.toDouble(), ngay);
                break;
            }
        }
        ++r;
    }
    // The label covers sheet columns 1 and 2, that is "STT" and the first entry of b.cot. The loop
    // below therefore starts at 1, and the first entry can never show a total; in the exports
    // below it is the employee code.
    doc.write(r, 1, QStringLiteral("Tổng cộng"), dauCot);
    gop(r, 1, 2, dauCot);
    for (int c = 1; c < b.cot.size(); ++c) {
        if (b.cot.at(c).kieu == Tien)
            doc.write(r, c + 2, tongTienCot.at(c), tongTien);
        else if (b.cot.at(c).kieu == SoNgay)
            doc.write(r, c + 2, tongNgayCot.at(c), tongNgay);
        else
            doc.write(r, c + 2, QString(), o);
    }
    // Reports completion and gives the last chance to cancel before the workbook is closed.
    if (tienDo && !tienDo(tong, tong)) {
        *loi = QStringLiteral("Đã hủy");
        return false;
    }
    // A workbook that cannot be finished counts as a failed export even though all rows were
    // passed to it.
    if (!doc.close()) {
        *loi = doc.lastError().isEmpty() ? QStringLiteral("Không ghi được tệp %1").arg(file) : doc.lastError();
        return false;
    }
    *soDong = r - 3;
    return true;
}

// The employer the payroll prints name: the company of the first area.
QString tenCongTyIn()
{
    LenhGiu q;
    // The lowest CUMKHUVUCID decides. If there is no area or the query fails the name is empty,
    // and the print goes on without it.
    if (!q.exec(QStringLiteral("SELECT TEN_CONG_TY FROM CUM_KHU_VUC ORDER BY CUMKHUVUCID LIMIT 1"))) {
        qWarning() << "Khong doc duoc ten cong ty:" << q.lastError().text();
        return QString();
    }
    return q.next() ? q.value(0).toString() : QString();
}

// Loads reports/<ten> into engine and sets the variables, then "tencongty". A template that
// does not load is still handed to the preview or the print, which tell the user.
void napMau(LimeReport::ReportEngine *engine, const QString &ten, const QList<QPair<QString, QVariant>> &bien,
            QString *loi)
{
    // Templates are looked up beside the executable, not in the current directory. A failed load
    // only sets loi; the variables are still set and the caller carries on.
    if (!engine->loadFromFile(QCoreApplication::applicationDirPath() + QStringLiteral("/reports/") + ten, false)) {
        *loi = engine->lastError();
        qWarning() << "Khong nap duoc mau" << ten << *loi;
    }
    for (const auto &b : bien)
        engine->dataManager()->setReportVariable(b.first, b.second);
    engine->dataManager()->setReportVariable(QStringLiteral("tencongty"), tenCongTyIn());
}

// Loads reports/<ten>, sets the variables and previews it, or prints it on mayIn.
bool inMau(const QString &ten, const QList<QPair<QString, QVariant>> &bien, QPrinter *mayIn, QString *loi)
{
    LimeReport::ReportEngine engine;
    napMau(&engine, ten, bien, loi);
    // A null mayIn selects the preview window, otherwise the report goes straight to that printer.
    const bool ok = mayIn ? engine.printReport(mayIn) : engine.previewReport(LimeReport::ReportEngine::PreviewBarsUserSetting);
    if (!ok) {
        *loi = engine.lastError();
        qWarning() << "Loi in" << ten << *loi;
    }
    return ok;
}

// False, with loi, when the employee has no payslip in the period.
bool coPhieu(const QString &nhanVienId, int kyId, QString *loi)
{
    LenhGiu q;
    q.prepare(QStringLiteral("SELECT 1 FROM PHIEU_LUONG WHERE NHANVIENID = ? AND KYID = ?"));
    q.addBindValue(nhanVienId);
    q.addBindValue(kyId);
    // Kept apart from next() so that the message can tell a failed query from an employee without
    // a payslip.
    const bool chay = q.exec();
    if (!chay || !q.next()) {
        *loi = !chay ? q.loi() : QStringLiteral("Không có phiếu lương của %1 trong kỳ").arg(nhanVienId);
        qWarning() << "Khong in duoc phieu xac nhan:" << *loi;
        return false;
    }
    return true;
}

// Passes no printer, so the period reports that come through here open as previews, with the
// period as their kyid variable.
bool inKy(const char *ten, int kyId, QString *loi)
{
    return inMau(QLatin1String(ten), {{QStringLiteral("kyid"), kyId}}, nullptr, loi);
}

} // namespace

bool PhieuLuong::inBangKeBaoHiem(int kyId)
{
    return inKy("luong_bang_ke_bao_hiem.lrxml", kyId, &loi);
}

bool PhieuLuong::inChiTietBaoHiem(int kyId)
{
    return inKy("luong_chi_tiet_bao_hiem.lrxml", kyId, &loi);
}

bool PhieuLuong::inBaoCaoKiemChiLuong(int kyId)
{
    return inKy("luong_bao_cao_kiem_chi.lrxml", kyId, &loi);
}

bool PhieuLuong::inBaoCaoTraLuongQuaTK(int kyId)
{
    return inKy("luong_tra_qua_tai_khoan.lrxml", kyId, &loi);
}

bool PhieuLuong::inDanhSachCom(int kyId)
{
    return inKy("luong_danh_sach_com.lrxml", kyId, &loi);
}

bool PhieuLuong::inDanhSachPhieuGao(int kyId)
{
    return inKy("luong_danh_sach_phieu_gao.lrxml", kyId, &loi);
}

bool PhieuLuong::inDanhSachNgayNghi(int kyId, int phongBanId)
{
    // Not sent through inKy because this template needs the department as a second variable.
    return inMau(QStringLiteral("luong_ngay_nghi.lrxml"),
                 {{QStringLiteral("kyid"), kyId}, {QStringLiteral("phongbanid"), phongBanId}}, nullptr, &loi);
}

bool PhieuLuong::inPhieuXacNhan(const QString &nhanVienId, int kyId)
{
    return inPhieuXacNhan(nhanVienId, kyId, nullptr);
}

// The payslip is checked first, so an employee without one gets a message instead of an empty
// form. A null printer previews the slip.
bool PhieuLuong::inPhieuXacNhan(const QString &nhanVienId, int kyId, QPrinter *printer)
{
    if (!coPhieu(nhanVienId, kyId, &loi))
        return false;
    return inMau(QStringLiteral("luong_phieu_xac_nhan.lrxml"),
                 {{QStringLiteral("kyid"), kyId}, {QStringLiteral("nhanvienid"), nhanVienId}}, printer, &loi);
}

// Prints the slips of several employees as one batch and returns how many were printed. Collection
// stops at the first employee without a payslip, but those before it are still printed: with five
// employees and no payslip for the third, two are sent, and if both print the result is 2 with loi
// naming the third. The caller must compare the result with the size of its list.
int PhieuLuong::inPhieuXacNhan(const QStringList &nhanVien, int kyId, QPrinter *printer)
{
    // ds owns the engines and mau lists the same ones as plain pointers for printReports, so ds
    // must live until printing is done.
    std::vector<std::unique_ptr<LimeReport::ReportEngine>> ds;
    QList<LimeReport::ReportEngine *> mau;
    for (const QString &nv : nhanVien) {
        std::unique_ptr<LimeReport::ReportEngine> e(new LimeReport::ReportEngine);
        if (!coPhieu(nv, kyId, &loi))
            break;
        napMau(e.get(), QStringLiteral("luong_phieu_xac_nhan.lrxml"),
               {{QStringLiteral("kyid"), kyId}, {QStringLiteral("nhanvienid"), nv}}, &loi);
        mau << e.get();
        ds.push_back(std::move(e));
    }
    // Reached with nothing to print when the list is empty or its first employee has no payslip;
    // loi is set only in the second case.
    if (mau.isEmpty())
        return 0;
    QString l;
    const int daIn = LimeReport::ReportEngine::printReports(mau, printer, &l);
    // A shortfall in the printing itself replaces any message left by coPhieu.
    if (daIn < mau.size() || daIn == 0) {
        loi = l;
        qWarning() << "Loi in phieu xac nhan:" << loi;
    }
    return daIn;
}

bool PhieuLuong::exportBaoHiem(int kyId, const QString &file, const TienDo &tienDo)
{
    BangXuat b;
    b.tieuDe = QStringLiteral("Chi tiết bảo hiểm");
    b.cot = {{QStringLiteral("Mã NV"), Chu}, {QStringLiteral("Họ và tên"), Chu}, {QStringLiteral("Phòng ban"), Chu},
             {QStringLiteral("Mức lương đóng BH"), Tien}, {QStringLiteral("NLĐ BHXH"), Tien},
             {QStringLiteral("NLĐ BHYT"), Tien}, {QStringLiteral("NLĐ BHTN"), Tien},
             {QStringLiteral("NLĐ cộng"), Tien}, {QStringLiteral("Công ty BHXH"), Tien},
             {QStringLiteral("Công ty BHYT"), Tien}, {QStringLiteral("Công ty BHTN"), Tien},
             {QStringLiteral("Công ty cộng"), Tien}, {QStringLiteral("Tổng cộng"), Tien}};
    // kBaoHiem leaves its inner SELECT open, and ") b" closes it here. Worked through with a base
    // of 5,000,000, a stored employee share of 525,000 and rates of 8 and 1.5: BHXH is 400,000,
    // BHYT 75,000, and BHTN the remaining 50,000. Without the parameter row the rates count as 0,
    // and the whole employee share falls to BHTN.
    b.sql = QLatin1String(kBaoHiem) + QLatin1String(kTu)
            + QStringLiteral("LEFT JOIN THAM_SO t ON t.THAMSOID = '1' WHERE p.KYID = ?) b ORDER BY b.NHANVIENID");
    return xuatBang(b, kyId, dienGiaiKy(kyId), file, tienDo, &loi, &soDong);
}

bool PhieuLuong::exportTraLuongTk(int kyId, const QString &file, const TienDo &tienDo)
{
    BangXuat b;
    b.tieuDe = QStringLiteral("Danh sách chuyển khoản lương");
    // The amount is what is left after the cash part: 8,000,000 to receive with 3,000,000 in cash
    // transfers 5,000,000. Someone paid wholly in cash comes to 0 and is left out.
    b.cot = {{QStringLiteral("Mã NV"), Chu}, {QStringLiteral("Họ và tên"), Chu},
             {QStringLiteral("Số tài khoản"), Chu}, {QStringLiteral("Ngân hàng"), Chu},
             {QStringLiteral("Số tiền"), Tien}};
    // A transfer order: only payslips with an account and something to transfer.
    b.sql = QStringLiteral("SELECT p.NHANVIENID, n.HO_VA_TEN, n.SO_TAI_KHOAN_NGAN_HANG, n.TEN_NGAN_HANG,"
                           " p.DUOC_LANH - p.TIEN_MAT")
            + QLatin1String(kTu)
            + QStringLiteral("WHERE p.KYID = ? AND TRIM(COALESCE(n.SO_TAI_KHOAN_NGAN_HANG, '')) <> ''"
                             " AND p.DUOC_LANH - p.TIEN_MAT > 0 ORDER BY p.NHANVIENID");
    return xuatBang(b, kyId, dienGiaiKy(kyId), file, tienDo, &loi, &soDong);
}

bool PhieuLuong::exportChiTietLuong(int kyId, const QString &file, const TienDo &tienDo)
{
    BangXuat b;
    b.tieuDe = QStringLiteral("Bảng lương chi tiết");
    const QStringList tieuDe = CotLuong::tieuDe(double(Common::thamSo.tyLeTncnTamTinh));
    QStringList bt;
    // Takes the stored value and not bieuThuc, because FORMAT returns text with separators that
    // could not be summed as a number.
    for (int c = 0; c < CotLuong::soCot(); ++c) {
        const CotLuong::Cot &cot = CotLuong::cot(c);
        bt << QLatin1String(cot.giaTri);
        // Line breaks in the list headers become single spaces, so "Lương\nCơ bản" turns into
        // "Lương Cơ bản". After the two text columns, those the list formats are amounts; the
        // rest, entries 5, 8 and 31, are plain numbers.
        b.cot.append({QString(tieuDe.at(c)).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(),
                      c < 2 ? Chu : (cot.dinhDang ? Tien : SoNgay)});
    }
    // The column expressions spell out PHIEU_LUONG, so the tables are joined here under their full
    // names and not through kTu, which renames them.
    b.sql = QStringLiteral("SELECT ") + bt.join(QLatin1Char(','))
            + QStringLiteral(" FROM PHIEU_LUONG LEFT JOIN NHAN_VIEN ON NHAN_VIEN.NHANVIENID = PHIEU_LUONG.NHANVIENID"
                             " WHERE PHIEU_LUONG.KYID = ? ORDER BY PHIEU_LUONG.NHANVIENID");
    return xuatBang(b, kyId, dienGiaiKy(kyId), file, tienDo, &loi, &soDong);
}

bool PhieuLuong::exportDanhSachCom(int kyId, const QString &file, const QString &dienGiai, const TienDo &tienDo)
{
    BangXuat b;
    b.tieuDe = QStringLiteral("Danh sách cơm trưa");
    b.cot = {{QStringLiteral("Mã NV"), Chu}, {QStringLiteral("Họ và tên"), Chu}, {QStringLiteral("Phòng ban"), Chu},
             {QStringLiteral("Chức vụ"), Chu}, {QStringLiteral("Số ngày hưởng cơm"), SoNgay}};
    // An employee without a timesheet for the period still appears, with 0 days. The join matches
    // both employee and period, so days of other periods do not come in. The job title is the one
    // kept on the payslip.
    b.sql = QStringLiteral("SELECT p.NHANVIENID, n.HO_VA_TEN, pb.TEN_PHONG_BAN, p.CHUC_VU_LUC_TINH,"
                           " COALESCE(c.SO_NGAY_LAM_VIEC_HUONG_COM_TRUA, 0)")
            + QLatin1String(kTu)
            + QStringLiteral("LEFT JOIN CHAMCONG c ON c.NHANVIENID = p.NHANVIENID AND c.KYID = p.KYID"
                             " WHERE p.KYID = ? ORDER BY p.NHANVIENID");
    return xuatBang(b, kyId, dienGiai, file, tienDo, &loi, &soDong);
}

bool PhieuLuong::exportDanhSachGao(int kyId, const QString &file, const QString &dienGiai, const TienDo &tienDo)
{
    BangXuat b;
    b.tieuDe = QStringLiteral("Danh sách nhận phiếu gạo");
    b.cot = {{QStringLiteral("Mã NV"), Chu}, {QStringLiteral("Họ và tên"), Chu}, {QStringLiteral("Phòng ban"), Chu},
             {QStringLiteral("Được lãnh"), Tien}, {QStringLiteral("Giá trị phiếu gạo"), Tien}};
    // The voucher value comes from the single parameter row, so it is the same on each line and
    // the total is that value times the number of people: three at 200,000 give 600,000. It counts
    // as 0 when the parameter is not set.
    b.sql = QStringLiteral("SELECT p.NHANVIENID, n.HO_VA_TEN, pb.TEN_PHONG_BAN, p.DUOC_LANH,"
                           " COALESCE(t.GIA_TRI_PHIEU_GAO, 0)")
            + QLatin1String(kTu)
            + QStringLiteral("LEFT JOIN THAM_SO t ON t.THAMSOID = '1'"
                             " WHERE p.KYID = ? AND p.DUOC_HUONG_PHIEU_GAO = TRUE ORDER BY p.NHANVIENID");
    return xuatBang(b, kyId, dienGiai, file, tienDo, &loi, &soDong);
}
