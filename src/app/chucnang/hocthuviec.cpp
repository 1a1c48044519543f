/*
 * Stores apprenticeship and probation contracts and opens their print previews. The two public add
 * methods note the employee and hand over to them, which inserts the contract row from the
 * object's fields and then writes the period onto the NHAN_VIEN row, both inside one GiaoDich. The
 * caller therefore fills the fields, hocThuViecId included, before adding. Both kinds share the
 * first 30 columns and differ in the last ones and in the employee dates they update. The previews
 * pass a contract number to a report template as a variable.
 */
#include "hocthuviec.h"

#include "common.h"
#include "giaodich.h"
#include "reportengine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlError>
#include <QVariant>

namespace {

// Columns 1 to 30 of both inserts, in statement order, with their placeholders.
const char *const cotChung =
    "HOCTHUVIECID,NHANVIENID,TIEN_LUONG,GHI_CHU,CHUC_VU,HOC_VIEC_TU_NGAY,HOC_VIEC_DEN_NGAY,MUC_LUONG,NGAY_LAP,"
    "TEN_NLD,QUOC_TICH_NLD,NGAY_SINH_NLD,TRINH_DO_NLD,NGANH_NLD,DIA_CHI_NLD,SO_CMND_NLD,NOI_CAP_CMND_NLD,"
    "CHUC_DANH,NOI_LAM_VIEC,TEN_GIAM_DOC,TEN_CONG_TY,DIA_CHI_CONG_TY,DIEN_THOAI_CONG_TY,PHUONG_TIEN_DI_LAM,"
    "NGAY_CAP_CMND_NLD,THOI_GIAN_LAM_VIEC,TIEN_CHU_CONG,THOI_GIAN_THU_VIEC,PHAN_TRAM_CUA_LUONG_CB,"
    "QUY_DINH_LUONG_CB_HT";
// Must keep the same order and count as cotChung: the insert pairs columns and placeholders by
// position, so a name added to one list needs its partner at the same place in the other.
const char *const giaTriChung =
    ":hocthuviecid,:nhanvienid,:tienLuong,:ghiChu,:chucVu,:tuNgay,:denNgay,:mucLuong,:ngayLap,"
    ":tenNld,:quocTichNld,:ngaySinhNld,:trinhDoNld,:nganhNld,:diaChiNld,:soCmndNld,:noiCapCmndNld,"
    ":chucDanh,:noiLamViec,:tenGiamDoc,:tenCongTy,:diaChiCongTy,:dienThoaiCongTy,:phuongTienDiLam,"
    ":ngayCapCmndNld,:thoiGianLamViec,:tienChuCong,:thoiGianThuViec,:phanTramCuaLuongCb,:quyDinhLuongCbHt";

// "yyyy-M-d" rewritten "dd/MM/yyyy"; empty text when it is not a date.
QString ngayIn(const QString &text)
{
    // "2024-3-5" comes out as "05/03/2024". The probation insert stores this form, while the
    // update of the employee row binds the original text.
    const QDate d = QDate::fromString(text, QStringLiteral("yyyy-M-d"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void xemTruoc(const QString &mau, const QString &bien, const QString &so, bool tienTrinh)
{
    // The engine lives for one preview and is deleted once previewReport returns. Templates are
    // looked up from the program's own directory, not the working directory, so mau has to start
    // with a slash.
    auto *engine = new LimeReport::ReportEngine();
    engine->loadFromFile(QCoreApplication::applicationDirPath() + mau, false);
    engine->dataManager()->setReportVariable(bien, so);
    if (tienTrinh)
        engine->setShowProgressDialog(true);
    engine->previewReport(8);
    delete engine;
}

} // namespace

HocThuViec::HocThuViec()
{
}

// The integer division drops the remainder: 85 % of 4,999,999 is 850 * 4,999,999 / 1000 =
// 4,249,999. A second decimal in pct is rounded away first, so 8.25 counts as 8.3.
qint64 HocThuViec::deXuatLuong(qint64 luongCoBan, double pct)
{
    // The percentage has one decimal: worked out in tenths of a per cent, so 8.3 % of
    // 1,000,000 gives 83,000 and not 82,999.
    return qRound64(pct * 10) * luongCoBan / 1000;
}

// Surrounding blanks are ignored and the first format that parses wins. Callers have to test
// isValid(), since unreadable text gives an invalid date and no message.
QDate HocThuViec::docNgay(const QString &text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("yyyy-M-d"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    return d;
}

bool HocThuViec::themHocViec(QString nhanVienId)
{
    this->nhanVienId = nhanVienId;
    return them(false);
}

bool HocThuViec::themThuViec(QString nhanVienId)
{
    this->nhanVienId = nhanVienId;
    return them(true);
}

bool HocThuViec::them(bool laThuViec)
{
    // Until xacNhan succeeds nothing is final, so each early return below gives up the insert
    // together with the employee's update.
    GiaoDich gd;
    if (!gd.moDau()) {
        qDebug() << "Khong the tao hoc thu viec " << gd.loi();
        return false;
    }
    // LA_THU_VIEC tells the two kinds apart in the shared table. The tail chosen here and the one
    // in giaTri must test the same flag, or columns and values no longer match.
    const QString cot = QLatin1String(cotChung) +
                        (laThuViec ? QStringLiteral(",THU_VIEC_TU,THU_VIEC_DEN,LA_THU_VIEC") : QStringLiteral(",LA_THU_VIEC"));
    const QString giaTri = QLatin1String(giaTriChung) +
                           (laThuViec ? QStringLiteral(",:thuViecTu,:thucViecDen,true") : QStringLiteral(",false"));
    query.clear();
    if (!query.prepare(QStringLiteral("insert into HOC_THU_VIEC(%1) values(%2)").arg(cot, giaTri)))
        qDebug() << (laThuViec ? "chuan bi chay thu viec" : "chuan bi chay") << query.lastError().text();
    query.bindValue(QStringLiteral(":hocthuviecid"), hocThuViecId);
    query.bindValue(QStringLiteral(":nhanvienid"), nhanVienId);
    query.bindValue(QStringLiteral(":tienLuong"), tienLuong);
    query.bindValue(QStringLiteral(":ghiChu"), ghiChu);
    query.bindValue(QStringLiteral(":chucVu"), chucVu);
    query.bindValue(QStringLiteral(":tuNgay"), tuNgay);
    query.bindValue(QStringLiteral(":denNgay"), denNgay);
    query.bindValue(QStringLiteral(":mucLuong"), mucLuong);
    query.bindValue(QStringLiteral(":ngayLap"), ngayLap);
    query.bindValue(QStringLiteral(":tenNld"), tenNld);
    query.bindValue(QStringLiteral(":quocTichNld"), quocTichNld);
    query.bindValue(QStringLiteral(":ngaySinhNld"), ngaySinhNld);
    query.bindValue(QStringLiteral(":trinhDoNld"), trinhDoNld);
    // An unset optional becomes a typed null, so the column gets NULL and not 0.
    query.bindValue(QStringLiteral(":nganhNld"), nganhNld ? QVariant(*nganhNld) : QVariant(QVariant::Int));
    query.bindValue(QStringLiteral(":diaChiNld"), diaChiNld);
    query.bindValue(QStringLiteral(":soCmndNld"), soCmndNld);
    query.bindValue(QStringLiteral(":noiCapCmndNld"), noiCapCmndNld);
    query.bindValue(QStringLiteral(":chucDanh"), chucDanh);
    query.bindValue(QStringLiteral(":noiLamViec"), noiLamViec);
    query.bindValue(QStringLiteral(":tenGiamDoc"), tenGiamDoc);
    query.bindValue(QStringLiteral(":tenCongTy"), tenCongTy);
    query.bindValue(QStringLiteral(":diaChiCongTy"), diaChiCongTy);
    query.bindValue(QStringLiteral(":dienThoaiCongTy"), dienThoaiCongTy);
    query.bindValue(QStringLiteral(":phuongTienDiLam"), phuongTienDiLam);
    query.bindValue(QStringLiteral(":ngayCapCmndNld"), chuNgayHoacNull(ngayCapCmndNld));
    query.bindValue(QStringLiteral(":thoiGianLamViec"), thoiGianLamViec);
    query.bindValue(QStringLiteral(":tienChuCong"), tienChuCong);
    query.bindValue(QStringLiteral(":thoiGianThuViec"), thoiGianThuViec);
    query.bindValue(QStringLiteral(":phanTramCuaLuongCb"), double(phanTramCuaLuongCb));
    query.bindValue(QStringLiteral(":quyDinhLuongCbHt"), quyDinhLuongCbHt);
    // These two placeholders exist only in the probation text of the statement, so they are bound
    // under the same condition that added them.
    if (laThuViec) {
        query.bindValue(QStringLiteral(":thuViecTu"), ngayIn(thuViecTu));
        query.bindValue(QStringLiteral(":thucViecDen"), ngayIn(thuViecDen));
    }
    if (!query.exec()) {
        qDebug() << "Khong the tao hoc thu viec " << query.lastError().text();
        return false;
    }

    // A driver takes one statement per request: the employee's stamp follows in the same
    // transaction.
    query.clear();
    // Probation and apprenticeship have separate date pairs on the employee, so storing one kind
    // leaves the dates of the other as they were.
    if (laThuViec) {
        query.prepare(QStringLiteral("update NHAN_VIEN set THU_VIEC_TU=:thuViecTu1,THU_VIEC_DEN = :thucViecDen1 "
                                     "where NHANVIENID=:nvid"));
        query.bindValue(QStringLiteral(":thuViecTu1"), thuViecTu);
        query.bindValue(QStringLiteral(":thucViecDen1"), thuViecDen);
    } else {
        query.prepare(QStringLiteral("update NHAN_VIEN set HOC_VIEC_TU=:hocViecTu, HOC_VIEC_DEN=:hocViecDen "
                                     "where NHANVIENID=:nvid"));
        query.bindValue(QStringLiteral(":hocViecTu"), hocViecTu);
        query.bindValue(QStringLiteral(":hocViecDen"), hocViecDen);
    }
    query.bindValue(QStringLiteral(":nvid"), nhanVienId);
    if (!query.exec()) {
        qDebug() << "Khong the tao hoc thu viec " << query.lastError().text();
        return false;
    }
    if (!gd.xacNhan()) {
        qDebug() << "Khong the tao hoc thu viec " << gd.loi();
        return false;
    }
    return true;
}

bool HocThuViec::xoa(QString hocThuViecId)
{
    // Removes the contract row alone; the dates that them wrote on the employee stay. A number
    // that matches no row still returns true, because the statement itself succeeds.
    query.clear();
    query.prepare(QStringLiteral("delete from HOC_THU_VIEC where HOCTHUVIECID = :hocthuviecid"));
    query.bindValue(QStringLiteral(":hocthuviecid"), hocThuViecId);
    if (!query.exec()) {
        qDebug() << "Khong the xoa hoc thu viec " << query.lastError().text();
        return false;
    }
    return true;
}

void HocThuViec::inHocThuViec(QString hocThuViecId)
{
    // The variable name has to be the one the template expects: this one takes "hocthuviecid", the
    // probation template "thuviecid". Only this preview asks for a progress dialog.
    xemTruoc(QStringLiteral("/reports/thu_hoc_viec.lrxml"), QStringLiteral("hocthuviecid"), hocThuViecId, true);
}

void HocThuViec::inThuViec(QString hocThuViecId)
{
    xemTruoc(QStringLiteral("/reports/thu_viec.lrxml"), QStringLiteral("thuviecid"), hocThuViecId, false);
}
