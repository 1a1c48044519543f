/*
 * Keeps labour contracts in HOP_DONG in step with the summary on the employee's NHAN_VIEN row:
 * current contract, its order, its end date and the start dates of orders 1 to 3. themMoi inserts
 * a contract from the object's fields and moves that summary forward; xoa deletes one and rebuilds
 * the summary from what remains. importHopDong reads a workbook of three fixed sheets, described
 * by a table of column numbers, and writes contracts with the wages and training dates of their
 * employees. Each of the three works in a single transaction that counts only once xacNhan
 * succeeds. thoiHanToString prepares a text field that themMoi stores, so it has to run before it.
 */
#include "hopdong.h"
#include "baoloi.h"
#include "docso.h"

#include "docngay.h"
#include "common.h"
#include "giaodich.h"
#include "nhanvien.h"
#include "nhapsheet.h"
#include "reportengine.h"
#include "xlsxcellrange.h"
#include "xlsxstream.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QVariant>
#include <iterator>

namespace {

// An invalid QDate stands for "no date" in this class, for instance the end of an open-ended
// contract. It is turned into a typed NULL here.
QVariant ngayHoacNull(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant(QVariant::Date);
}

// An amount held as text ("1050000"); empty text is stored as NULL.
QVariant soHoacNull(const QString &s)
{
    return s.trimmed().isEmpty() ? QVariant(QVariant::LongLong) : QVariant(s.trimmed());
}

// Qt reports -1 when the number of affected rows cannot be determined, and that counts as a
// failure. Zero rows is a success, so this does not prove that the row existed.
bool chayLenh(QSqlQuery &q, const char *viec)
{
    if (q.exec() && q.numRowsAffected() != -1)
        return true;
    qDebug() << viec << q.lastError().text();
    return false;
}

} // namespace

HopDong::HopDong()
{
}

// Needs nhanVienId, thuTu, sttDaDoc and the other fields filled beforehand. Both the order and the
// number may be changed on the way, so after success the caller takes the stored number from
// soHopDong and not from the argument it passed.
bool HopDong::themMoi(QString hopDongId)
{
    GiaoDich gd;
    if (!gd.moDau()) {
        qDebug() << "Khong tao duoc hop dong" << gd.loi();
        return false;
    }
    // Two contracts for one employee wait for each other here, so the second reads the first's order.
    query.clear();
    query.setForwardOnly(true);
    // The row lock lasts until the transaction ends. Read without "for update", two sessions could
    // both see the same STT_HD and store the same order twice.
    query.prepare(QStringLiteral("select STT_HD from NHAN_VIEN where NHANVIENID = ? for update"));
    query.addBindValue(nhanVienId);
    if (!query.exec()) {
        qDebug() << "Khong khoa duoc nhan vien" << query.lastError().text();
        return false;
    }
    // The order is corrected only if it was the plain successor of the STT_HD read earlier; an
    // order chosen otherwise, or a negative sttDaDoc, is left alone. Example: 1 was read and 2
    // proposed, but another contract has since raised STT_HD to 2, so this one becomes 3. The
    // result is capped at 4.
    if (query.next() && sttDaDoc >= 0 && thuTu == sttDaDoc + 1) {
        const int moi = qMin(query.value(0).toInt() + 1, 4);
        if (moi != thuTu) {
            // The order's suffix of the form's combo ("/HĐLĐ2/KĐ"; none for order 4).
            const auto duoi = [](int n) { return n <= 3 ? QStringLiteral("/HĐLĐ%1/KĐ").arg(n) : QString(); };
            // The number follows the order: "15/HĐLĐ2/KĐ" becomes "15/HĐLĐ3/KĐ". A number without
            // the expected ending is kept as typed, though thuTu still moves on.
            if (hopDongId.endsWith(duoi(thuTu))) {
                hopDongId.chop(duoi(thuTu).size());
                hopDongId += duoi(moi);
            }
            thuTu = moi;
        }
    }
    query.clear();
    query.setForwardOnly(true);
    // Values are bound by name, so a spelling such as :chucDoanh or :phucCapKhac has to be the
    // same here and in its bindValue call, whatever the column or field is called.
    if (!query.prepare(QStringLiteral(
            "insert into HOP_DONG (HOPDONGID,NHANVIENID,KHONG_XAC_DINH,TIEN_LUONG,TU_NGAY,DEN_NGAY,"
            "THOI_GIO_LAM_VIEC,PHUONG_TIEN_DI_LAM,MUC_LUONG,HO_TRO_BAO_HIEM,BH_CT_NOP,BH_NLD_NOP,NGAY_LAP,"
            "TEN_NLD,QUOC_TICH_NLD,NGAY_SINH_NLD,TRINH_DO_NLD,DIA_CHI_NLD,SO_CMND_NLD,NOI_CAP_CMND_NLD,"
            "NGAY_CAP_NLD,CHUC_DANH,PHONG_BAN,NOI_LAM_VIEC,HINH_THUC_TRA_LUONG,PHAN_TRAM_BH_NSDL,"
            "PHAN_TRAM_BH_NLD,TEN_GIAM_DOC,TEN_CONG_TY,DIA_CHI_CONG_TY,DIEN_THOAI_CONG_TY,LOAI_HOP_DONG,"
            "TIEN_CHU_CONG,TIEN_CHU_BAO_HIEM,CHUC_VU,LUONG_CO_BAN,THU_TU_HOP_DONG,SO_THANG,PHU_CAP_KHAC,"
            "TONG_PHU_CAP) values (:hopdongid,:nhanvienid,:khongXacDinh,:tienLuong,:tuNgay,:denNgay,"
            ":thoiGioLamViec,:phuongTienDiLam,:mucLuong,:hoTroBaoHiem,:bhCtNop,:bhNldNop,:ngayLap,"
            ":tenNld,:quocTichNld,:ngaySinhNld,:trinhDoNld,:diaChiNld,:soCmndNld,:noiCapCmndNld,"
            ":ngayCapNld,:chucDoanh,:phongBan,:noiLamViec,:hinhThucTraLuong,:phanTramBhNsdl,"
            ":phanTramBhNld,:tenGiamDoc,:tenCongTy,:diaChiCongTy,:dienThoaiCongTy,:loaiHopDong,"
            ":tienChuLuong,:tienChuBaoHiem,:chucVu,:luongCoBan,:thuTu,:soThang,:phucCapKhac,:tongPhuCap)")))
        qDebug() << "chuan bi chay" << query.lastError().text();
    query.bindValue(QStringLiteral(":hopdongid"), hopDongId);
    query.bindValue(QStringLiteral(":nhanvienid"), nhanVienId);
    query.bindValue(QStringLiteral(":khongXacDinh"), khongXacDinh);
    query.bindValue(QStringLiteral(":tienLuong"), QString::number(tienLuong));
    query.bindValue(QStringLiteral(":tuNgay"), ngayHoacNull(tuNgay));
    query.bindValue(QStringLiteral(":denNgay"), ngayHoacNull(denNgay));
    query.bindValue(QStringLiteral(":thoiGioLamViec"), thoiGioLamViec);
    query.bindValue(QStringLiteral(":phuongTienDiLam"), phuongTienDiLam);
    query.bindValue(QStringLiteral(":mucLuong"), mucLuong);
    query.bindValue(QStringLiteral(":hoTroBaoHiem"), QString::number(hoTroBaoHiem));
    // The insurance amounts are held as text, where empty means not given; soHoacNull keeps that
    // apart from a real 0.
    query.bindValue(QStringLiteral(":bhCtNop"), soHoacNull(bhCtNop));
    query.bindValue(QStringLiteral(":bhNldNop"), soHoacNull(bhNldNop));
    query.bindValue(QStringLiteral(":ngayLap"), ngayLap);
    query.bindValue(QStringLiteral(":tenNld"), tenNld);
    query.bindValue(QStringLiteral(":quocTichNld"), quocTichNld);
    query.bindValue(QStringLiteral(":ngaySinhNld"), ngaySinhNld);
    query.bindValue(QStringLiteral(":trinhDoNld"), trinhDoNld);
    query.bindValue(QStringLiteral(":diaChiNld"), diaChiNld);
    query.bindValue(QStringLiteral(":soCmndNld"), soCmndNld);
    query.bindValue(QStringLiteral(":noiCapCmndNld"), noiCapCmndNld);
    query.bindValue(QStringLiteral(":ngayCapNld"), chuNgayHoacNull(ngayCapNld));
    query.bindValue(QStringLiteral(":chucDoanh"), chucDanh);
    query.bindValue(QStringLiteral(":phongBan"), phongBan);
    query.bindValue(QStringLiteral(":noiLamViec"), noiLamViec);
    query.bindValue(QStringLiteral(":hinhThucTraLuong"), hinhThucTraLuong);
    query.bindValue(QStringLiteral(":phanTramBhNsdl"), double(phanTramBhNsdl));
    query.bindValue(QStringLiteral(":phanTramBhNld"), double(phanTramBhNld));
    query.bindValue(QStringLiteral(":tenGiamDoc"), tenGiamDoc);
    query.bindValue(QStringLiteral(":tenCongTy"), tenCongTy);
    query.bindValue(QStringLiteral(":diaChiCongTy"), diaChiCongTy);
    query.bindValue(QStringLiteral(":dienThoaiCongTy"), dienThoaiCongTy);
    query.bindValue(QStringLiteral(":loaiHopDong"), loaiHopDong);
    query.bindValue(QStringLiteral(":tienChuLuong"), tienChuLuong);
    query.bindValue(QStringLiteral(":tienChuBaoHiem"), tienChuBaoHiem);
    query.bindValue(QStringLiteral(":chucVu"), chucVu);
    query.bindValue(QStringLiteral(":luongCoBan"), luongCoBan);
    // Bound after the correction above, so the row carries the order that matches its number.
    query.bindValue(QStringLiteral(":thuTu"), thuTu);
    query.bindValue(QStringLiteral(":soThang"), soThang);
    query.bindValue(QStringLiteral(":phucCapKhac"), phuCapKhac);
    query.bindValue(QStringLiteral(":tongPhuCap"), tongPhuCap);
    qDebug() << "thu tu hop dong" << thuTu;
    if (!query.exec()) {
        qDebug() << "Khong the tao hd " << query.lastError().text();
        return false;
    }
    if (query.numRowsAffected() == -1) {
        qDebug() << "Khong tao duoc hop dong" << query.lastError().text();
        return false;
    }

    // Orders 1 to 3 start the employee's series entry and become the current contract;
    // any other order leaves the employee as it is.
    if (thuTu >= 1 && thuTu <= 3) {
        // The column name is built from the order, which is why the range check comes first: order
        // 2 gives HOP_DONG_2. Each piece ends in a comma because STT_HD follows it in the
        // statement.
        const QString cotNgay = QStringLiteral("HOP_DONG_%1 = :tuNgay,").arg(thuTu);
        // The signing date on the employee is written with the first contract; orders 2 and 3
        // leave it as it is here.
        const QString kyHd = thuTu == 1 ? QStringLiteral("NGAY_KY_HD=:tuNgay1,") : QString();
        query.clear();
        query.prepare(QStringLiteral("update NHAN_VIEN set ") + cotNgay + kyHd +
                      QStringLiteral("STT_HD=:stthd,ID_HOP_DONG_HT=:hopdonght,HET_HAN_HD=:denNgay,"
                                     "CO_HOP_DONG=true where NHAN_VIEN.NHANVIENID = :nhanvienid"));
        query.bindValue(QStringLiteral(":tuNgay"), ngayHoacNull(tuNgay));
        // The start date is needed in two columns and gets a second placeholder name for the
        // second one. It may be bound only when kyHd put that name into the statement.
        if (thuTu == 1)
            query.bindValue(QStringLiteral(":tuNgay1"), ngayHoacNull(tuNgay));
        query.bindValue(QStringLiteral(":stthd"), thuTu);
        query.bindValue(QStringLiteral(":hopdonght"), hopDongId);
        query.bindValue(QStringLiteral(":denNgay"), ngayHoacNull(denNgay));
        query.bindValue(QStringLiteral(":nhanvienid"), nhanVienId);
        if (!chayLenh(query, "Khong cap nhat duoc nhan vien"))
            return false;
    }
    if (!gd.xacNhan()) {
        qDebug() << "Khong tao duoc hop dong" << gd.loi();
        return false;
    }
    // Set after the commit, so a failed attempt leaves the earlier value in place.
    soHopDong = hopDongId;
    return true;
}

// hopDongId should belong to nhanVienId: the delete goes by the contract number alone, while the
// summary is rebuilt for the employee given. A number that matches no row is no error, and the
// rebuild still takes place.
bool HopDong::xoa(QString hopDongId, QString nhanVienId)
{
    GiaoDich gd;
    if (!gd.moDau()) {
        qDebug() << "loi xoa hd" << gd.loi();
        return false;
    }
    // Reads the error from the shared query, so it has to be called before that query is cleared
    // or prepared again.
    const auto thatBai = [this]() {
        qDebug() << "loi xoa hd" << query.lastError().text();
        return false;
    };
    query.clear();
    query.prepare(QStringLiteral("delete from HOP_DONG where HOPDONGID = :hopdongid"));
    query.bindValue(QStringLiteral(":hopdongid"), hopDongId);
    if (!query.exec() || query.numRowsAffected() == -1) {
        qDebug() << "Khong co dong nao duoc xoa!!";
        return thatBai();
    }

    query.clear();
    // The newest remaining contract becomes the current one. The contract number breaks ties
    // between equal creation times, so the choice is repeatable.
    query.prepare(QStringLiteral("select HOPDONGID,TU_NGAY,DEN_NGAY,THU_TU_HOP_DONG from HOP_DONG "
                                 "where NHANVIENID = :nvid order by NGAY_TAO desc, HOPDONGID desc limit 1"));
    query.bindValue(QStringLiteral(":nvid"), nhanVienId);
    if (!query.exec())
        return thatBai();
    if (query.next()) {
        // The values are copied out first because the same query object is cleared and reused for
        // the update.
        const QString so = query.value(0).toString();
        const QVariant tu = ngayHoacNull(query.value(1).toDate());
        const QVariant den = ngayHoacNull(query.value(2).toDate());
        const int thu = query.value(3).toInt();
        query.clear();
        query.prepare(QStringLiteral("update NHAN_VIEN set ID_HOP_DONG_HT = :hopdonght,HET_HAN_HD =:denNgay,"
                                     "CO_HOP_DONG = true,NGAY_KY_HD=:tuNgay,STT_HD=:stthd where NHANVIENID =:nvid"));
        query.bindValue(QStringLiteral(":hopdonght"), so);
        query.bindValue(QStringLiteral(":denNgay"), den);
        query.bindValue(QStringLiteral(":tuNgay"), tu);
        query.bindValue(QStringLiteral(":stthd"), thu);
        query.bindValue(QStringLiteral(":nvid"), nhanVienId);
        qDebug() << "hop dong hien tai" << so << thu;
    } else {
        // With no contract left the summary returns to its starting state. STT_HD = 0 makes the
        // next contract order 1 in themMoi.
        query.clear();
        query.prepare(QStringLiteral("update NHAN_VIEN set ID_HOP_DONG_HT = NULL,HET_HAN_HD = NULL,"
                                     "CO_HOP_DONG = false,NGAY_KY_HD = NULL,STT_HD = 0 where NHANVIENID =:nvid"));
        query.bindValue(QStringLiteral(":nvid"), nhanVienId);
    }
    if (!query.exec() || query.numRowsAffected() == -1)
        return thatBai();

    // The series dates follow the contracts that remain, so none keeps a deleted one's start.
    const QString ngayCuaThuTu = QStringLiteral("(select TU_NGAY from HOP_DONG where NHANVIENID = ? and "
                                                "THU_TU_HOP_DONG = %1 order by NGAY_TAO desc, HOPDONGID desc limit 1)");
    // An order with no contract left yields NULL from its subquery. Deleting the sole order 2
    // contract of an employee with orders 1, 2 and 3 thus empties HOP_DONG_2 and keeps the other
    // two dates.
    query.clear();
    query.prepare(QStringLiteral("update NHAN_VIEN set HOP_DONG_1 = %1, HOP_DONG_2 = %2, HOP_DONG_3 = %3 "
                                 "where NHANVIENID = ?")
                      .arg(ngayCuaThuTu.arg(1), ngayCuaThuTu.arg(2), ngayCuaThuTu.arg(3)));
    // The same employee number fills four positional marks: one in each of the three subqueries
    // and one in the final where.
    for (int i = 0; i < 4; ++i)
        query.addBindValue(nhanVienId);
    if (!query.exec() || query.numRowsAffected() == -1)
        return thatBai();
    if (!gd.xacNhan()) {
        qDebug() << "loi xoa hd" << gd.loi();
        return false;
    }
    return true;
}

// Writes its result to loaiHopDong and needs khongXacDinh, tuNgay and denNgay set before. For 1
// March 2024 to 28 February 2025 the text ends "Từ ngày 01/03/2024 đến hết ngày 28/02/2025". An
// open-ended contract ignores denNgay.
void HopDong::thoiHanToString()
{
    const QString tu = tuNgay.toString(QStringLiteral("dd/MM/yyyy"));
    if (khongXacDinh)
        loaiHopDong = QStringLiteral("Hợp đồng không xác định thời hạn: Từ ngày ") + tu;
    else
        loaiHopDong = QStringLiteral("Hợp đồng xác định thời hạn: Từ ngày ") + tu +
                      QStringLiteral(" đến hết ngày ") + denNgay.toString(QStringLiteral("dd/MM/yyyy"));
}

// The template receives nothing but the contract number, so unsaved values in the object's fields
// do not reach the printout.
void HopDong::inHopDong(QString hopDongId)
{
    qDebug() << "In hop dong " << hopDongId;
    auto *engine = new LimeReport::ReportEngine();
    engine->loadFromFile(QCoreApplication::applicationDirPath() + QStringLiteral("/reports/hop_dong.lrxml"), false);
    engine->dataManager()->setReportVariable(QStringLiteral("hopdongid"), hopDongId);
    engine->previewReport(8);
    delete engine;
}

namespace {

// Where one sheet of the contract workbook keeps its columns (1 = A; 0 = not on the sheet).
struct TrangHopDong
{
    // Exact name of the sheet; a workbook without it is refused.
    const char *ten;
    // First and last data row, both included, and the contract order given to each row of the
    // sheet.
    int dongDau, dongCuoi, thuTu;
    // The table below fills these members by position, so inserting or moving one here shifts the
    // column numbers of all three sheets.
    int ma, so, chucVu, trinhDo, diaChi, tu, den, luongThoiGian, luongCoBan, bhNld;
    int hocViecTu, hocViecDen, thuViecTu, thuViecDen, luongThuViec;
};

// Sheet "2016", for example, has data in rows 2 to 33, gives order 1, and keeps the employee code
// in column 2 (B), the contract number in 6 (F) and the start date in 11 (K). It is the only sheet
// with apprenticeship and probation columns.
const TrangHopDong cacTrang[] = {
    {"2016", 2, 33, 1, 2, 6, 0, 17, 0, 11, 12, 20, 21, 22, 7, 8, 9, 10, 19},
    {"HD2", 3, 40, 2, 1, 2, 4, 9, 10, 11, 12, 13, 14, 16, 0, 0, 0, 0, 0},
    // One column fewer from L on: L holds the salary, so no end date reads from it.
    {"HD3", 3, 40, 3, 1, 2, 4, 9, 10, 11, 0, 12, 13, 15, 0, 0, 0, 0, 0},
};

// A cell of blanks counts as empty, and so does the invalid value that importHopDong produces for
// a column the sheet lacks. Both cases then end as NULL.
bool oTrong(const QVariant &v)
{
    return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty();
}

// The date columns of a sheet with their names; a cell that is not a date refuses the row.
struct CotNgay
{
    // A pointer to member, so one loop can pick the column out of whichever sheet is being read.
    int TrangHopDong::*cot;
    const char *ten;
    // Serves as the key for the parsed date and has the same text as the placeholder it is later
    // bound to.
    const char *tenBien;
};

// The import checks all six entries on every sheet. Where the column number is 0 the date simply
// stays empty.
const CotNgay cacCotNgay[] = {
    {&TrangHopDong::tu, "từ ngày", ":tuNgay"},
    {&TrangHopDong::den, "đến ngày", ":denNgay"},
    {&TrangHopDong::hocViecTu, "học việc từ", ":hocViecTu"},
    {&TrangHopDong::hocViecDen, "học việc đến", ":hocViecDen"},
    {&TrangHopDong::thuViecTu, "thử việc từ", ":thuViecTu"},
    {&TrangHopDong::thuViecDen, "thử việc đến", ":thuViecDen"},
};

// Why an amount cell cannot be read as whole đồng; empty for an empty cell or an amount.
QString soSai(const QVariant &v)
{
    // soTienTuO decides whether the amount is accepted; DocSo is asked only afterwards, to find
    // the reason for a refusal. If DocSo can read the cell as a whole number, the message says
    // that it is negative.
    qint64 so = 0;
    if (oTrong(v) || NhanVien::soTienTuO(v, &so))
        return QString();
    double d = 0;
    const DocSo::Loi l = DocSo::doc(v, DocSo::Cot::Nguyen, &d);
    return l == DocSo::Loi::Khong ? QStringLiteral("%1 là số âm").arg(v.toString().trimmed()) : DocSo::lyDo(l, v);
}

// A whole-number cell: NULL when empty (soSai refused the others before).
QVariant docSo(const QVariant &v)
{
    // NULL and 0 must stay distinct: the employee update keeps the stored wage on NULL but would
    // overwrite it with 0.
    if (oTrong(v))
        return QVariant(QVariant::LongLong);
    qint64 so = 0;
    return NhanVien::soTienTuO(v, &so) ? so : qint64(0);
}

// Text is stored trimmed, and a blank cell becomes NULL, not an empty string.
QVariant docChu(const QVariant &v)
{
    return oTrong(v) ? QVariant(QVariant::String) : QVariant(v.toString().trimmed());
}

// The columns a sheet of the contract workbook fills, and the table columns they go to.
QVector<NhapSheet::CotNhap> cotCua(const TrangHopDong &t)
{
    // The first five entries also name the HOP_DONG column they are stored in. Dates and amounts
    // carry a label alone.
    const NhapSheet::CotNhap ds[] = {
        {t.ma, "mã nhân viên", "HOP_DONG", "NHANVIENID"}, {t.so, "số hợp đồng", "HOP_DONG", "HOPDONGID"},
        {t.chucVu, "chức vụ", "HOP_DONG", "CHUC_VU"}, {t.trinhDo, "trình độ", "HOP_DONG", "TRINH_DO_NLD"},
        {t.diaChi, "địa chỉ", "HOP_DONG", "DIA_CHI_NLD"}, {t.tu, "từ ngày"}, {t.den, "đến ngày"},
        {t.luongThoiGian, "lương thời gian"}, {t.luongCoBan, "lương cơ bản"}, {t.bhNld, "bảo hiểm"},
        {t.hocViecTu, "học việc từ"}, {t.hocViecDen, "học việc đến"}, {t.thuViecTu, "thử việc từ"},
        {t.thuViecDen, "thử việc đến"}, {t.luongThuViec, "lương thử việc"}};
    // Columns numbered 0 are left out, so of these 15 entries sheet "2016" keeps 13, "HD2" 10 and
    // "HD3" 9.
    QVector<NhapSheet::CotNhap> ra;
    for (const NhapSheet::CotNhap &c : ds)
        if (c.cot > 0)
            ra.append(c);
    return ra;
}

} // namespace

// All three sheets go in together or not at all. On failure loi holds the message for the user; on
// success soNhap counts the inserted contracts and soDaCo those skipped because their number was
// already stored.
bool HopDong::importHopDong(QString fileName, const TienDo &tienDo)
{
    soNhap = 0;
    soDaCo = 0;
    loi.clear();
    if (!QFileInfo::exists(fileName)) {
        loi = QStringLiteral("Không tìm thấy tệp %1").arg(fileName);
        return false;
    }
    QXlsx::RowReader doc(fileName);
    if (!doc.isOpen()) {
        loi = QStringLiteral("Không đọc được tệp %1: %2").arg(fileName, doc.lastError());
        return false;
    }
    // Total for the progress callback, taken from the fixed row ranges: 32 + 38 + 38 = 108. The
    // column layouts of all the sheets are prepared in the same loop, before the transaction
    // starts.
    int tong = 0;
    QVector<QVector<QXlsx::ReadColumn>> cotTrang;
    for (const TrangHopDong &t : cacTrang) {
        tong += t.dongCuoi - t.dongDau + 1;
        cotTrang.append(QVector<QXlsx::ReadColumn>());
        if (!NhapSheet::cotDoc(cotCua(t), &cotTrang.last(), &loi))
            return false;
    }

    GiaoDich gd;
    if (!gd.moDau()) {
        loi = gd.loi();
        return false;
    }
    // Ties the shared query to the connection gd works on, so that the statements below belong to
    // its transaction.
    query = QSqlQuery(gd.csdl());
    int daXong = 0;
    for (int i = 0; i < int(std::size(cacTrang)); ++i) {
        const TrangHopDong &t = cacTrang[i];
        const QVector<QXlsx::ReadColumn> &cot = cotTrang.at(i);
        // Highest column read from this sheet; it limits the formula check on each row.
        int cotCuoi = 0;
        for (const QXlsx::ReadColumn &c : qAsConst(cot))
            cotCuoi = qMax(cotCuoi, c.column);
        if (!doc.sheetNames().contains(QLatin1String(t.ten))) {
            loi = QStringLiteral("Tệp không có sheet %1").arg(QLatin1String(t.ten));
            return false;
        }
        if (!doc.selectSheet(QLatin1String(t.ten))) {
            loi = QStringLiteral("Không đọc được tệp %1: %2").arg(fileName, doc.lastError());
            return false;
        }
        doc.setColumns(cot, t.dongDau);
        // Column 0 means the sheet has no such column. It reads as an invalid value, which the
        // helpers treat like an empty cell.
        const auto o = [&doc](int c) { return c > 0 ? doc.read(c) : QVariant(); };
        while (doc.readRow()) {
            const int r = doc.row();
            // The rows after are read to the end, so that a damaged sheet is still refused.
            if (r > t.dongCuoi)
                continue;
            // Progress counts rows of the fixed ranges over all sheets: row 5 of "HD2" reports 32
            // + 5 - 3 = 34 of 108. A callback that returns false cancels the whole import, not
            // just the sheet.
            if (tienDo && !tienDo(daXong + r - t.dongDau, tong)) {
                loi = QStringLiteral("Đã hủy");
                soNhap = soDaCo = 0;
                return false;
            }
            // Adds the sheet and row to the message and sets the counts back to 0, since rows
            // counted so far are not committed. It returns false so that a caller can return its
            // result directly.
            const auto sai = [&](const QString &ly) {
                loi = QStringLiteral("Sheet %1, dòng %2: %3").arg(QLatin1String(t.ten)).arg(r).arg(ly);
                qDebug() << "import hd loi:" << loi;
                soNhap = soDaCo = 0;
                return false;
            };
            // Comes before the test for a missing code, so a formula problem stops the import even
            // on a row that would otherwise be skipped.
            const QString congThuc = NhapSheet::congThucChuaTinh(doc, 1, cotCuoi);
            if (!congThuc.isEmpty())
                return sai(congThuc);
            const QString ma = NhanVien::maTuO(o(t.ma));
            const QString so = NhanVien::maTuO(o(t.so));
            // A row without an employee code or a contract number is passed over and enters
            // neither count.
            if (ma.isEmpty() || so.isEmpty())
                continue;

            query.prepare(QStringLiteral("select 1 from HOP_DONG where HOPDONGID = :so"));
            query.bindValue(QStringLiteral(":so"), so);
            if (!query.exec())
                return sai(query.loi());
            // A known number skips the row before the employee is touched, so importing the same
            // workbook again adds nothing. A number repeated within the workbook is caught too, as
            // the first insert is visible inside the same transaction.
            if (query.next()) {
                ++soDaCo;
                continue;
            }
            query.prepare(QStringLiteral("select 1 from NHAN_VIEN where NHANVIENID = :nvid"));
            query.bindValue(QStringLiteral(":nvid"), ma);
            if (!query.exec())
                return sai(query.loi());
            // An unknown employee stops the import instead of skipping the row, because the
            // contract would have nobody to belong to.
            if (!query.next())
                return sai(QStringLiteral("không có nhân viên mã %1").arg(ma));
            // An empty date cell is no date (the employee's stored one kept); any other must name a day.
            QHash<QString, QVariant> ngay;
            for (const CotNgay &c : cacCotNgay) {
                const int cot = t.*c.cot;
                const QVariant v = o(cot);
                QDate d;
                const DocNgay::KetQua kq = DocNgay::tuO(v, &d);
                if (kq == DocNgay::Sai)
                    return sai(DocNgay::lyDo(v, cot, QString::fromUtf8(c.ten)));
                // Stores an entry even for an empty cell, so the binds below find a typed NULL.
                // For "HD3", which has no end date column, :denNgay is such a NULL.
                ngay.insert(QLatin1String(c.tenBien), ngayHoacNull(d));
            }

            // An amount that cannot be read for sure stops the import, naming its column.
            const QPair<int, const char *> tien[] = {{t.luongThoiGian, "lương thời gian"}, {t.luongCoBan, "lương cơ bản"},
                                                     {t.bhNld, "bảo hiểm"}, {t.luongThuViec, "lương thử việc"}};
            // Amounts are checked before the row's first write, and docSo relies on it: its
            // fallback of 0 is meant only for cells that soSai refuses.
            for (const auto &c : tien) {
                const QString ly = c.first > 0 ? soSai(o(c.first)) : QString();
                if (!ly.isEmpty())
                    return sai(QStringLiteral("cột %1 (%2): %3")
                                   .arg(QXlsx::CellRange::tenCot(c.first), QString::fromUtf8(c.second), ly));
            }

            // An empty cell keeps what the employee row holds.
            QString sql = QStringLiteral("update NHAN_VIEN set LUONG_CO_BAN = COALESCE(:luongCoBan, LUONG_CO_BAN),"
                                         "LUONG_THOI_GIAN = COALESCE(:luongThoiGian, LUONG_THOI_GIAN)");
            // Only sheet "2016" has these columns. The binds further down repeat this condition
            // because the placeholders exist only when this text was added.
            if (t.hocViecTu)
                sql += QStringLiteral(",HOC_VIEC_TU = COALESCE(:hocViecTu, HOC_VIEC_TU),"
                                      "HOC_VIEC_DEN = COALESCE(:hocViecDen, HOC_VIEC_DEN),"
                                      "THU_VIEC_TU = COALESCE(:thuViecTu, THU_VIEC_TU),"
                                      "THU_VIEC_DEN = COALESCE(:thuViecDen, THU_VIEC_DEN),"
                                      "LUONG_THU_VIEC = COALESCE(:luongThuViec, LUONG_THU_VIEC)");
            query.prepare(sql + QStringLiteral(" where NHANVIENID = :nvid"));
            // With 5,000,000 stored and an empty cell, COALESCE leaves 5,000,000 on the employee,
            // while the contract row inserted below gets NULL for the same cell.
            query.bindValue(QStringLiteral(":luongCoBan"), docSo(o(t.luongCoBan)));
            query.bindValue(QStringLiteral(":luongThoiGian"), docSo(o(t.luongThoiGian)));
            if (t.hocViecTu) {
                query.bindValue(QStringLiteral(":hocViecTu"), ngay.value(QStringLiteral(":hocViecTu")));
                query.bindValue(QStringLiteral(":hocViecDen"), ngay.value(QStringLiteral(":hocViecDen")));
                query.bindValue(QStringLiteral(":thuViecTu"), ngay.value(QStringLiteral(":thuViecTu")));
                query.bindValue(QStringLiteral(":thuViecDen"), ngay.value(QStringLiteral(":thuViecDen")));
                query.bindValue(QStringLiteral(":luongThuViec"), docSo(o(t.luongThuViec)));
            }
            query.bindValue(QStringLiteral(":nvid"), ma);
            if (!query.exec())
                return sai(query.loi());

            // Runs after the employee update and stores what the sheet says, empty cells as NULL.
            // Unlike themMoi, the import writes wages and training dates on the employee, not the
            // current contract or its order.
            query.prepare(QStringLiteral(
                "insert into HOP_DONG(HOPDONGID,NHANVIENID,CHUC_VU,TU_NGAY,DEN_NGAY,TRINH_DO_NLD,BH_NLD_NOP,"
                "LUONG_THOI_GIAN,LUONG_CO_BAN,DIA_CHI_NLD,THU_TU_HOP_DONG) values(:hopDongid,:nvid,:chucVu,"
                ":tuNgay,:denNgay,:trinhDo,:bhNLD,:luongThoiGian,:luongCoBan,:diaChiNld,:thuTu)"));
            query.bindValue(QStringLiteral(":hopDongid"), so);
            query.bindValue(QStringLiteral(":nvid"), ma);
            query.bindValue(QStringLiteral(":chucVu"), docChu(o(t.chucVu)));
            query.bindValue(QStringLiteral(":tuNgay"), ngay.value(QStringLiteral(":tuNgay")));
            query.bindValue(QStringLiteral(":denNgay"), ngay.value(QStringLiteral(":denNgay")));
            query.bindValue(QStringLiteral(":trinhDo"), docChu(o(t.trinhDo)));
            query.bindValue(QStringLiteral(":bhNLD"), docSo(o(t.bhNld)));
            query.bindValue(QStringLiteral(":luongThoiGian"), docSo(o(t.luongThoiGian)));
            query.bindValue(QStringLiteral(":luongCoBan"), docSo(o(t.luongCoBan)));
            query.bindValue(QStringLiteral(":diaChiNld"), docChu(o(t.diaChi)));
            // The order comes from the sheet the row stands on, not from the employee's STT_HD.
            query.bindValue(QStringLiteral(":thuTu"), t.thuTu);
            if (!query.exec())
                return sai(query.loi());
            ++soNhap;
        }
        // The end of the loop alone does not tell a finished sheet from one that could not be read
        // further, so the reader's error is checked before going on.
        if (!doc.lastError().isEmpty()) {
            loi = QStringLiteral("Không đọc được tệp %1: %2").arg(fileName, doc.lastError());
            soNhap = soDaCo = 0;
            return false;
        }
        // Adds the full range even when the sheet had fewer rows, so the next sheet starts at a
        // fixed point: 32 for "HD2" and 70 for "HD3".
        daXong += t.dongCuoi - t.dongDau + 1;
    }
    // The last chance to cancel: it reports 108 of 108 while the transaction is still open.
    if (tienDo && !tienDo(tong, tong)) {
        loi = QStringLiteral("Đã hủy");
        soNhap = soDaCo = 0;
        return false;
    }
    if (!gd.xacNhan()) {
        loi = gd.loi();
        soNhap = soDaCo = 0;
        return false;
    }
    return true;
}
