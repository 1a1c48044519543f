#include "quanlyluong.h"

#include "common.h"
#include "phieuluong.h"
#include "thamso.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace QuanLyLuong {

namespace {

struct Cot
{
    const char *bieuThuc;
    const char *tieuDe;
    const char *mau;
};

const Cot kCot[] = {
    {"PHIEU_LUONG.NHANVIENID", "MS", ""},
    {"HO_VA_TEN", "Họ tên", ""},
    {"FORMAT(PHIEU_LUONG.LUONG_CO_BAN+PHIEU_LUONG.LUONG_CO_BAN_DC_TANG,0)", "Lương\nCơ bản", ""},
    {"FORMAT(PHIEU_LUONG.LUONG_THOI_GIAN,0)", "Lương\nThời gian", ""},
    {"FORMAT(LUONG_THUC_TE,0)", "Lương thực tế", ""},
    {"NG_SN", "NG\nSố Ngày", "#7c43bd"},
    {"FORMAT(NG_LUONG,0)", "NG\nLương", "#7c43bd"},
    {"FORMAT(NG_LDTTNCT,0)", "NG\nLương trừ TNCN", "#7c43bd"},
    {"NG_SNTTNCT", "NG\nsố ngày trừ TNCN", "#7c43bd"},
    {"FORMAT(CKGT_BH105LCB,0)", "PC\nBảo Hiểm", "#7AFFAF"},
    {"FORMAT(PC_TLHDQT,0)", "PC\nNhà ở", "#7AFFAF"},
    {"FORMAT(PC_DOC_HAI,0)", "PC\nĐi lại", "#7AFFAF"},
    {"FORMAT(PHIEU_LUONG.PHU_CAP_XANG,0)", "PC\nXăng", "#7AFFAF"},
    {"FORMAT(PC_TNHIEM,0)", "PC\nTrách nhiệm", "#7AFFAF"},
    {"FORMAT(PHIEU_LUONG.PC_NUOI_CON,0)", "PC\nNuôi con", "#7AFFAF"},
    {"FORMAT(PC_KHAC,0)", "PC\nKhác", "#7AFFAF"},
    {"FORMAT(PHIEU_LUONG.PC_CONG,0)", "Cộng PC", "#7AFFAF"},
    {"FORMAT(PHIEU_LUONG.TNB_NGAY_THUONG,0)", "TR\nThường", "#7c43bd"},
    {"FORMAT(TNB_CHU_NHAT,0)", "TR\nChủ Nhật", "#7c43bd"},
    {"FORMAT(TNB_LE,0)", "TR\nLễ", "#7c43bd"},
    {"FORMAT(THUONG_KK,0)", "Thưởng\nKKBH", "#b3e5fc"},
    {"FORMAT(THUONG_LE,0)", "Thưởng\nLễ", "#b3e5fc"},
    {"FORMAT(TONG_THU_NHAP,0)", "Tổng thu nhập", "#baffff"},
    {"FORMAT(PHIEU_LUONG.CKGT_BH105LCB,0)", "Giảm trừ\nBảo hiểm", "#b3e5fc"},
    {"FORMAT(CKGT_THUONG_LE,0)", "Giảm Trừ\nLễ", "#b3e5fc"},
    {"FORMAT(CKGT_TAM_UNG,0)", "Trừ\nTạm Ứng", "#b3e5fc"},
    {"FORMAT(CKGT_TUD1,0)", "Trừ tạm ứng lương", "#b3e5fc"},
    {"FORMAT(CKGT_TTK,0)", "Giảm trừ\nKhác", "#b3e5fc"},
    {"FORMAT(TNCN_10_PHAN_TRAM,0)", "TNCN\ntạm tính ", "#b3e5fc"},
    {"FORMAT(DUOC_LANH,0)", "Thực lãnh", "#b6ffff"},
    {"FORMAT(TNCN_TNCTCGT,0)", "TNCN\nTổng chưa giảm trừ", "#fdff58"},
    {"PHIEU_LUONG.SO_NGUOI_TRONG_GIA_DINH", "TNCN\nSố người giảm trừ", "#fdff58"},
    {"FORMAT(TNCN_GTGC_TNDGT,0)", "Số tiền\ngiảm trừ", "#fdff58"},
    {"FORMAT(TNCN_TINH_THUE,0)", "Số tiền\ntính thuế", "#fdff58"},
    {"FORMAT(TNCN_PHAI_DONG,0)", "TNCN phải đóng", "#fdff58"},
};
const int kSoCot = int(sizeof(kCot) / sizeof(kCot[0]));

const char kTuChamCong[] =
    "select CHAMCONG.NHANVIENID,HO_VA_TEN,TEN_CHUC_VU,DIEN_GIAI from CHAMCONG left join NHAN_VIEN on "
    "NHAN_VIEN.NHANVIENID = CHAMCONG.NHANVIENID left join CHUC_VU on CHUC_VU.CHUCVUID = NHAN_VIEN.CHUCVUID "
    "left join KY on KY.KYID = CHAMCONG.KYID ";

ChamCongCanTinh docDong(const QSqlQuery &q)
{
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
}

} // namespace

QString sqlDanhSach()
{
    QStringList bt;
    for (const Cot &c : kCot)
        bt << QLatin1String(c.bieuThuc);
    return QStringLiteral("select ") + bt.join(QLatin1Char(','))
           + QStringLiteral(" from PHIEU_LUONG left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = PHIEU_LUONG.NHANVIENID "
                            "where KYID = ? and NHAN_VIEN.PHONGBANID = ?");
}

QStringList tieuDeDanhSach(double tyLe)
{
    QStringList ds;
    for (int c = 0; c < kSoCot; ++c)
        ds << QString::fromUtf8(kCot[c].tieuDe);
    ds[28] += QString::number(tyLe, 'g', 6) + QLatin1Char('%');
    return ds;
}

QString mauCot(int c)
{
    return c >= 0 && c < kSoCot ? QLatin1String(kCot[c].mau) : QString();
}

bool tongLuong(int kyId, const QVariant &phongBanId, Tong *tong, bool *coDong, QString *loi)
{
    QSqlQuery q;
    q.prepare(QStringLiteral(
        "select sum(DUOC_LANH) as duoclanh,sum(LUONG_THUC_TE) as luongthucte,sum(PHIEU_LUONG.LUONG_CO_BAN) as luongcoban,"
        "sum(PHIEU_LUONG.LUONG_THOI_GIAN+PHIEU_LUONG.LUONG_CO_BAN_DC_TANG) as luongthoigian,sum(CKGT_TAM_UNG) as tamung "
        " from PHIEU_LUONG left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = PHIEU_LUONG.NHANVIENID "
        "where KYID = ? and PHONGBANID = ?"));
    q.addBindValue(kyId);
    q.addBindValue(phongBanId.isValid() ? phongBanId.toString() : QString(""));
    if (!q.exec()) {
        *loi = q.lastError().text();
        return false;
    }
    *coDong = q.next();
    *loi = q.lastError().text();
    Tong t;
    if (*coDong) {
        t.duocLanh = q.value(0).toLongLong();
        t.luongThucTe = q.value(1).toLongLong();
        t.luongCoBan = q.value(2).toLongLong();
        t.luongThoiGian = q.value(3).toLongLong();
        t.tamUng = q.value(4).toLongLong();
    }
    *tong = t;
    return true;
}

bool chamCongCua(const QString &nhanVienId, int kyId, ChamCongCanTinh *dong, QString *loi)
{
    QSqlQuery q;
    q.prepare(QLatin1String(kTuChamCong) + QStringLiteral("where NHAN_VIEN.NHANVIENID=:nvid and KY.KYID = :kyid1"));
    q.bindValue(QStringLiteral(":nvid"), nhanVienId);
    q.bindValue(QStringLiteral(":kyid1"), kyId);
    if (!q.exec() || !q.next()) {
        *loi = q.lastError().text();
        return false;
    }
    *dong = docDong(q);
    return true;
}

bool chuaTinhLuong(int kyId, QVector<ChamCongCanTinh> *ds, QString *loi)
{
    QSqlQuery q;
    q.setForwardOnly(true);
    q.prepare(QLatin1String(kTuChamCong)
              + QStringLiteral("where CHAMCONG.NHANVIENID not in (select NHANVIENID from PHIEU_LUONG where KYID = :kyid) "
                               "and CHAMCONG.KYID = :kyid1"));
    q.bindValue(QStringLiteral(":kyid"), kyId);
    q.bindValue(QStringLiteral(":kyid1"), kyId);
    if (!q.exec()) {
        *loi = q.lastError().text();
        return false;
    }
    ds->clear();
    while (q.next())
        ds->append(docDong(q));
    return true;
}

bool tinh(PhieuLuong *p, const ChamCongCanTinh &dong, int kyId)
{
    p->tieuDe = QStringLiteral("Chi tiết phiếu lương ") + dong.dienGiai;
    if (!p->layThongTinChamCong(dong.nhanVienId, kyId))
        return false;
    p->tuTinh();
    // The company rate is read afresh on every computation.
    const float tyLe = Common::thamSo.tyLeDongBaoHiem;
    p->bhNguoiLaoDongDong = bhTrenMucTang(p->luongCoBanTangTheoTG, tyLe);
    p->tenChucVu = dong.tenChucVu;
    p->hoVaTen = dong.hoVaTen;
    return true;
}

bool xoaPhongBan(int kyId, const QVariant &phongBanId, QString *loi)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("delete from PHIEU_LUONG where KYID = ? and NHANVIENID in "
                             "(select NHANVIENID from NHAN_VIEN where PHONGBANID = ?)"));
    q.addBindValue(kyId);
    q.addBindValue(phongBanId.toString());
    if (!q.exec()) {
        *loi = q.lastError().text();
        return false;
    }
    return true;
}

} // namespace QuanLyLuong
