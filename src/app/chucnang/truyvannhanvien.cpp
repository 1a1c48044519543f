/*
 * Builds the employee statements and runs them into a model with matching headings. Both kinds
 * start from one base statement that ends inside its where clause, so theoPhongBan() and timKiem()
 * only append further "and" conditions and add one value for each question mark. The resulting
 * Lenh goes to chay(), on an object of the same kind, because the headings are assigned by column
 * position.
 */
#include "truyvannhanvien.h"
#include "tieudedong.h"
#include "config_sqlconnect.h"
#include "cotluoi.h"

#include "dqwhere.h"
#include "nhanvien.h"

#include <QDebug>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

TruyVanNhanVien::TruyVanNhanVien(Kieu kieu) : m_kieu(kieu) {}

QString TruyVanNhanVien::cauLenhGoc() const
{
    const bool ds = m_kieu == DanhSach;
    // The markers are filled by plain replacement, and the date formats stay intact because %d, %m
    // and %Y have no digit after the percent sign. The subselect at the end sets @s to 0 for every
    // run; without it the row numbers would continue from the previous run on the same connection.
    // Columns added here shift the positions used by chay(), cotMaNhanVien() and cotThamNien().
    return QStringLiteral(
               "select %1NHAN_VIEN.NHANVIENID,HO_VA_TEN,CHUC_VU.TEN_CHUC_VU,TEN_PHONG_BAN,TEL,TRINH_DO_CHUYEN_MON,"
               "SO_BHXH,SO_BAO_HIEM,NOI_DANG_KY_BH,NGAY_DANG_KY_BH,SO_TAI_KHOAN_NGAN_HANG,"
               "DATE_FORMAT(NGAY_SINH,'%d/%m/%Y'),SO_CMND,DATE_FORMAT(NGAY_CAP,'%d/%m/%Y'),NOI_CAP,DIA_CHI_LD,"
               " ward.name,district.name,province.name,DATE_FORMAT(HOC_VIEC_TU,'%d/%m/%Y'),"
               "DATE_FORMAT(THU_VIEC_TU,'%d/%m/%Y'),DATE_FORMAT(THU_VIEC_DEN,'%d/%m/%Y'),"
               "DATE_FORMAT(NGAY_KY_HD,'%d/%m/%Y'),DATE_FORMAT(NHAN_VIEN.HET_HAN_HD,'%d/%m/%Y'),"
               "%2 AS THAM_NIEN%3"
               " from NHAN_VIEN left join CHUC_VU on CHUC_VU.CHUCVUID = NHAN_VIEN.CHUCVUID"
               " left join PHONG_BAN on PHONG_BAN.PHONGBANID = NHAN_VIEN.PHONGBANID"
               " left join ward on ward.wardid = NCKS_XP left join district on district.districtid = NCKS_QH"
               " left join province on province.provinceid = NCKS_TP"
               " left join CUM_KHU_VUC on CUM_KHU_VUC.CUMKHUVUCID = NHAN_VIEN.CUMKHUVUCID"
               " ,(SELECT @s:= 0) AS s where DA_NGHI = false")
        .replace(QLatin1String("%1"), ds ? QStringLiteral("@s:=@s+1 serial_number,") : QString())
        .replace(QLatin1String("%2"), NhanVien::sqlThamNien(ds ? QStringLiteral("NGAY_KY_HD")
                                                              : QStringLiteral("HOC_VIEC_TU")))
        .replace(QLatin1String("%3"), ds ? QStringLiteral(", HK_DIACHI,CUM_KHU_VUC.DIA_CHI_CONG_TY") : QString());
}

TruyVanNhanVien::Lenh TruyVanNhanVien::theoPhongBan(const QVariant &phongBan, bool coHopDong, bool moiPhongBan,
                                                    int gioiHan) const
{
    Lenh l;
    l.sql = cauLenhGoc();
    // moiPhongBan alone decides whether departments are filtered. If it is false and phongBan is
    // invalid or empty, a null is bound; comparing with null is true for no row, so the list comes
    // back empty.
    if (!moiPhongBan) {
        l.sql += QStringLiteral(" and PHONG_BAN.PHONGBANID = ?");
        l.giaTri << (phongBan.isValid() && !phongBan.toString().isEmpty() ? phongBan : QVariant(QVariant::Int));
    }
    l.sql += coHopDong ? QStringLiteral(" and NHAN_VIEN.ID_HOP_DONG_HT is not null")
                       : QStringLiteral(" and NHAN_VIEN.ID_HOP_DONG_HT is null");
    // Appended last, since SQL accepts LIMIT only after the conditions. Zero or a negative number
    // means no limit.
    if (gioiHan > 0)
        l.sql += QStringLiteral(" limit %1").arg(gioiHan);
    return l;
}

TruyVanNhanVien::Lenh TruyVanNhanVien::timKiem(int timTheo, const QString &text) const
{
    static const char *const cot[] = {"HO_VA_TEN", "TRINH_DO_CHUYEN_MON", "province.name"};
    Lenh l;
    // A column name cannot be bound, so it is picked from the fixed array, with the index clamped:
    // -1 gives HO_VA_TEN and 7 gives province.name. arg() works on this fragment only, not on the
    // base statement.
    l.sql = cauLenhGoc() + QStringLiteral(" and %1 LIKE ?").arg(QLatin1String(cot[qBound(0, timTheo, 2)]));
    l.giaTri << QVariant(DQWhere::mauChua(text));
    return l;
}

bool TruyVanNhanVien::chay(QSqlQueryModel *model, const Lenh &lenh, bool luoiCoHopDong, QString *loi) const
{
    QSqlQuery q;
    const bool ok = config_sqlconnect::chayLai(QSqlDatabase::database(), &q, lenh.sql, lenh.giaTri, loi);
    // A failing statement leaves the grid empty.
    model->setQuery(q);

    // One text for each column, in the order of the base statement: 25 for BaoCao, with THAM_NIEN
    // at index 24. For DanhSach the number in front and two columns at the end make 28, which
    // moves THAM_NIEN to 25.
    QStringList tieuDe = {"Mã NV", "Họ tên", "Chức vụ", "Phòng ban", "Số điện thoại", "Trình độ", "Sổ BHXH",
                          "Số BHYT", "Nơi đăng ký lần đầu", "Thang Dong BH", "STK Ngân hàng", "Ngày Sinh",
                          "Số CMND", "Ngày Cấp", "Nơi Cấp", "Địa chỉ", "Xã Phường", "Quận huyện", "Tỉnh/TP",
                          "Học việc từ", "Thử việc từ", "Thử việc đến", "Ngày Ký HĐ", "Hết hạn HĐ", "Thâm niên"};
    if (m_kieu == DanhSach) {
        tieuDe.prepend(QStringLiteral("STT"));
        tieuDe << QString() << QStringLiteral("Trực thuộc");
        // These indexes count the STT column already put in front, so 10 is the entry that stands
        // at 9 in the list above.
        if (!luoiCoHopDong) {
            tieuDe[10] = QStringLiteral("Ngày bắt đầu");
            tieuDe[23] = QStringLiteral("Mã HĐ Hiện Tại");
            tieuDe[24] = QStringLiteral("Ngày hết hạn HĐ");
        }
    }
    // Runs after a failure too; the caller learns of it from the return value and *loi.
    datTieuDeCot(model, tieuDe);
    return ok;
}

void TruyVanNhanVien::caiDatBang(QTableView *view, QSqlQueryModel *model)
{
    datTieuDeDanhSach(view);
    // Set before the model: the header takes the rows' measure once, as its sections come.
    datTatCaTheoNoiDung(view->horizontalHeader());
    // The view does not take ownership of the model, so the caller must keep it alive while the
    // view uses it.
    view->setModel(model);
}
