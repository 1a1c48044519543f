/*
 * Loads one row of NHAN_VIEN into the members of a NhanVien and writes it back, and converts birth
 * dates, ages and the family list between screen and stored form. One column table drives both the
 * full read and update(), so the order of its entries ties names, placeholders and values
 * together. A full read also keeps the raw values it met; update() puts them in its WHERE clause,
 * so a row changed by someone else in the meantime matches nothing and is not overwritten. Salary
 * amounts take a separate path with their own shorter column list.
 */
#include "nhanvien.h"
#include "baoloi.h"
#include "config_sqlconnect.h"

#include "common.h"

#include <QDate>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlError>
#include <QStandardItemModel>
#include <QStringList>

namespace {

// Picks which member pointer of a Cot is set and how the value is converted. Ngay is a date held
// as text, so it shares the QString pointer with Chu.
enum Kieu { Chu, Ngay, So, Co, Tien };

// One column of NHAN_VIEN and the member that holds it; ghi: written by update().
struct Cot
{
    const char *ten;
    Kieu kieu;
    bool ghi;
    // Just one of these four pointers is set, the one that goes with kieu; the switches below
    // dereference it without a test.
    QString NhanVien::*chu = nullptr;
    int NhanVien::*so = nullptr;
    bool NhanVien::*co = nullptr;
    qint64 NhanVien::*tien = nullptr;
};

// These helpers fill Cot by position, so their nullptr runs must follow the order of its fields:
// co() skips chu and so before giving its own pointer. A field added in between would shift them.
Cot chu(const char *t, QString NhanVien::*m, bool ghi = true) { return {t, Chu, ghi, m}; }
Cot ngay(const char *t, QString NhanVien::*m, bool ghi = true) { return {t, Ngay, ghi, m}; }
Cot so(const char *t, int NhanVien::*m, bool ghi = true) { return {t, So, ghi, nullptr, m}; }
Cot co(const char *t, bool NhanVien::*m, bool ghi = true) { return {t, Co, ghi, nullptr, nullptr, m}; }
// Takes no ghi: the amounts are read with the record, but update() leaves them alone.
Cot tien(const char *t, qint64 NhanVien::*m) { return {t, Tien, false, nullptr, nullptr, nullptr, m}; }

const QList<Cot> &cacCot()
{
    // The order counts: layThongTin() reads the result by index in this list, and update() lines
    // up its old and new values by it. Columns marked false are loaded for display and stay out of
    // the UPDATE.
    static const QList<Cot> ds{
        chu("HO_VA_TEN", &NhanVien::hoVaTen),
        chu("GIOI_TINH", &NhanVien::gioiTinh),
        co("DA_NGHI", &NhanVien::daNghi, false),
        ngay("NGAY_SINH", &NhanVien::ngaySinh),
        so("NAM_SINH", &NhanVien::namSinh),
        chu("NGUYEN_QUAN", &NhanVien::nguyenQuan),
        chu("DAN_TOC", &NhanVien::danToc),
        chu("TON_GIAO", &NhanVien::tonGiao),
        chu("TEL", &NhanVien::tel),
        chu("SO_CMND", &NhanVien::soCmnd),
        ngay("NGAY_CAP", &NhanVien::ngayCapCmnd),
        chu("NOI_CAP", &NhanVien::noiCapCmnd),
        chu("DIA_CHI_LD", &NhanVien::diaChi),
        chu("NCKS_TP", &NhanVien::tinhThanhId),
        chu("NCKS_QH", &NhanVien::quanHuyenId),
        chu("NCKS_XP", &NhanVien::phuongXaId),
        chu("HK_SO", &NhanVien::hkSo),
        chu("HK_DIACHI", &NhanVien::hkDiaChi),
        chu("TRINH_DO", &NhanVien::trinhDo),
        chu("TRINH_DO_CHUYEN_MON", &NhanVien::trinhDoChuyenMon),
        chu("NGANH", &NhanVien::nganh),
        chu("LOAI_HINH_DAO_TAO", &NhanVien::loaiHinhDaoTao),
        chu("KINH_NGHIEM", &NhanVien::kinhNghiem),
        chu("GHI_CHU", &NhanVien::ghiChu),
        co("KHONG_QUA_DAO_TAO", &NhanVien::khongQuaDaoTao),
        co("CNKT_KHONG_CHUNG_CHI", &NhanVien::cnktKhongChungChi),
        co("CHUNG_CHI_DUOI_3_THANG", &NhanVien::chungChiDuoi3Thang),
        co("SO_CAP_3_12_THANG", &NhanVien::soCap3Den12Thang),
        co("TRUNG_CAP", &NhanVien::trungCap),
        co("CAO_DANG", &NhanVien::caoDang),
        co("DAI_HOC_TRO_LEN", &NhanVien::daiHocTroLen),
        chu("GIA_DINH", &NhanVien::giaDinh),
        so("SO_NGUOI_GIAM_TRU", &NhanVien::soNguoiGiamTru),
        so("PHONGBANID", &NhanVien::phongBanId, false),
        so("CHUCVUID", &NhanVien::chucVuId, false),
        so("CUMKHUVUCID", &NhanVien::cumKhuVucId),
        ngay("NGAY_VAO_LAM", &NhanVien::ngayVaoLam, false),
        chu("SO_BHXH", &NhanVien::soBhxh, false),
        chu("SO_BAO_HIEM", &NhanVien::soBaoHiem, false),
        chu("SO_TAI_KHOAN_NGAN_HANG", &NhanVien::soTaiKhoanNganHang, false),
        chu("TEN_NGAN_HANG", &NhanVien::tenNganHang, false),
        chu("GHI_CHU_NGAN_HANG", &NhanVien::ghiChuNganHang, false),
        so("STT_HD", &NhanVien::sttHd, false),
        chu("ID_HOP_DONG_HT", &NhanVien::idHopDongHienTai, false),
        ngay("HET_HAN_HD", &NhanVien::hetHanHd, false),
        tien("LUONG_CO_BAN", &NhanVien::luongCoBan),
        tien("LUONG_CO_BAN_TANG_THEO_TG", &NhanVien::luongCoBanTangTheoTG),
        tien("LUONG_THOI_GIAN", &NhanVien::luongThoiGian),
        tien("LUONG_THU_VIEC", &NhanVien::luongThuViec),
        tien("PC_TRACH_NHIEM", &NhanVien::pcTrachNhiem),
        tien("PC_DI_LAI", &NhanVien::pcDiLai),
        tien("PHU_CAP_XANG", &NhanVien::phuCapXang),
        tien("PC_NUOI_CON", &NhanVien::pcNuoiCon),
        tien("PC_NHA_O", &NhanVien::pcNhaO),
    };
    return ds;
}

QDate docNgay(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("yyyy-M-d"));
}

// The area and the other keys of catalogues: 0 stands for none.
QVariant khoaHoacNull(int id)
{
    // A null of type Int is bound for 0 or less, and 7 stays 7. Reading the NULL back gives 0
    // through toInt(), so "none" survives a load and a save.
    return id > 0 ? QVariant(id) : QVariant(QVariant::Int);
}

} // namespace

const QString NhanVien::CHU_NGUOI_KHAC_SUA =
    QStringLiteral("Hồ sơ nhân viên đã được người khác sửa sau khi bạn mở. Hãy mở lại hồ sơ.");

NhanVien::NhanVien() {}

// Fills the members from the row of id. False, with the reason in loi, when the read fails or no
// such row exists; the members of the record loaded before are then still in place.
bool NhanVien::layThongTin(const QString &id)
{
    QStringList ten;
    for (const Cot &c : cacCot())
        ten << QLatin1String(c.ten);
    // A connection lost since the last statement is opened again first, as everywhere in HR.
    if (!config_sqlconnect::chayLai(QSqlDatabase::database(), &query,
                                    QStringLiteral("SELECT %1 FROM NHAN_VIEN WHERE NHANVIENID = ?").arg(ten.join(QLatin1Char(','))),
                                    {id}, &loi)) {
        qWarning() << "Khong doc duoc nhan vien" << id << loi;
        return false;
    }
    if (!query.next()) {
        loi = QStringLiteral("Không có nhân viên %1").arg(id);
        return false;
    }
    nhanVienId = id;
    // Cleared only once a row was found, so the kept values go on belonging to the record in the
    // members.
    m_daDoc.clear();
    m_daDocCot.clear();
    const QList<Cot> &ds = cacCot();
    for (int i = 0; i < ds.size(); ++i) {
        const Cot &c = ds.at(i);
        // Kept raw, before conversion: a NULL number becomes 0 in its member, and comparing that 0
        // with the column would look like a change by someone else.
        const QVariant v = query.value(i);
        m_daDocCot.insert(QLatin1String(c.ten), v);
        if (c.ghi)
            m_daDoc << v;
        switch (c.kieu) {
        case Chu:
            this->*c.chu = v.toString();
            break;
        case Ngay:
            // 5 March 1990 becomes "1990-3-5", the form docNgay() parses; NULL becomes an empty
            // text.
            this->*c.chu = v.isNull() ? QString() : v.toDate().toString(QStringLiteral("yyyy-M-d"));
            break;
        case So:
            this->*c.so = v.toInt();
            break;
        case Co:
            this->*c.co = v.toBool();
            break;
        case Tien:
            this->*c.tien = v.toLongLong();
            break;
        }
    }
    return true;
}

// Reads the whole record again, not the name alone: unsaved changes in the loaded members are
// replaced, and the next update() compares with this fresh row.
bool NhanVien::layTenNhanVien()
{
    return layThongTin(nhanVienId);
}

namespace {
// The salary rules of NHAN_VIEN, in the order of the salary-rules dialog.
const QList<QPair<const char *, qint64 NhanVien::*>> &cotLuong()
{
    // Read and written in this order by the two salary methods. LUONG_THU_VIEC is not among them,
    // so it is filled by the full read alone.
    static const QList<QPair<const char *, qint64 NhanVien::*>> ds = {
        {"LUONG_CO_BAN", &NhanVien::luongCoBan},     {"LUONG_CO_BAN_TANG_THEO_TG", &NhanVien::luongCoBanTangTheoTG},
        {"LUONG_THOI_GIAN", &NhanVien::luongThoiGian}, {"PC_TRACH_NHIEM", &NhanVien::pcTrachNhiem},
        {"PC_DI_LAI", &NhanVien::pcDiLai},           {"PHU_CAP_XANG", &NhanVien::phuCapXang},
        {"PC_NUOI_CON", &NhanVien::pcNuoiCon},       {"PC_NHA_O", &NhanVien::pcNhaO}};
    return ds;
}
} // namespace

bool NhanVien::layThongTinTienLuong(const QString &id)
{
    // The name comes first, which puts amount i of cotLuong() at index i + 1 of the result.
    QStringList ten{QStringLiteral("HO_VA_TEN")};
    for (const auto &c : cotLuong())
        ten << QLatin1String(c.first);
    query.clear();
    query.prepare(QStringLiteral("SELECT %1 FROM NHAN_VIEN WHERE NHANVIENID = ?").arg(ten.join(QLatin1Char(','))));
    query.addBindValue(id);
    if (!query.exec()) {
        loi = query.loi();
        qWarning() << "Khong doc duoc luong nhan vien" << id << loi;
        return false;
    }
    if (!query.next()) {
        loi = QStringLiteral("Không có nhân viên %1").arg(id);
        return false;
    }
    nhanVienId = id;
    m_daDocCot.clear();
    for (int i = 0; i < ten.size(); ++i)
        m_daDocCot.insert(ten.at(i), query.value(i));
    hoVaTen = query.value(0).toString();
    for (int i = 0; i < cotLuong().size(); ++i)
        this->*cotLuong().at(i).second = query.value(i + 1).toLongLong();
    return true;
}

// Writes every amount of cotLuong(), changed or not. The three lists grow in step so that each "?"
// meets its own value.
bool NhanVien::capNhatQuyDinhLuong(const QString &id)
{
    QStringList cot;
    QStringList gan;
    QVariantList giaTri;
    for (const auto &c : cotLuong()) {
        cot << QLatin1String(c.first);
        gan << QLatin1String(c.first) + QStringLiteral(" = ?");
        giaTri << this->*c.second;
    }
    return ghiCot(cot, gan.join(QLatin1Char(',')), giaTri, id);
}

// Saves the columns marked ghi. After a false, m_nguoiKhacSua tells a row changed by someone else
// from the other failures.
bool NhanVien::update()
{
    m_nguoiKhacSua = false;
    // Asked first so that a missing row gets its own message; otherwise the zero matched rows
    // below would be taken for another person's change.
    if (!config_sqlconnect::chayLai(QSqlDatabase::database(), &query,
                                    QStringLiteral("SELECT 1 FROM NHAN_VIEN WHERE NHANVIENID = ?"), {nhanVienId}, &loi))
        return false;
    if (!query.next()) {
        loi = QStringLiteral("Không có nhân viên %1").arg(nhanVienId);
        return false;
    }
    QStringList gan;
    // The comparison uses <=> because NULL = NULL is not true in SQL: a column empty at the read
    // would make the row never match.
    QStringList nhuCu;
    QVariantList giaTri;
    for (const Cot &c : cacCot()) {
        if (!c.ghi)
            continue;
        gan << QLatin1String(c.ten) + QStringLiteral(" = ?");
        // Text compared byte for byte: the collation would take a change of case for none.
        nhuCu << (c.kieu == Chu ? QStringLiteral("BINARY %1 <=> BINARY ?") : QStringLiteral("%1 <=> ?"))
                     .arg(QLatin1String(c.ten));
        switch (c.kieu) {
        case Chu:
            giaTri << this->*c.chu;
            break;
        case Ngay:
            giaTri << ngayHoacNull(this->*c.chu);
            break;
        case So:
            giaTri << (c.so == &NhanVien::cumKhuVucId ? khoaHoacNull(this->*c.so) : QVariant(this->*c.so));
            break;
        case Co:
            giaTri << this->*c.co;
            break;
        case Tien:
            giaTri << this->*c.tien;
            break;
        }
    }
    // The sizes agree after a full read or an earlier successful update(). A record filled by hand
    // has no old values, and its row is then written by key alone.
    const bool kiem = m_daDoc.size() == giaTri.size();
    // Bound in the order of the placeholders: for columns a and b, new a, new b, the key, old a,
    // old b.
    QVariantList thamSo = giaTri;
    thamSo << nhanVienId;
    if (kiem)
        thamSo << m_daDoc;
    if (!config_sqlconnect::chayLai(QSqlDatabase::database(), &query,
                                    QStringLiteral("UPDATE NHAN_VIEN SET %1 WHERE NHANVIENID = ?%2")
                                        .arg(gan.join(QLatin1Char(',')),
                                             kiem ? QStringLiteral(" AND ") + nhuCu.join(QStringLiteral(" AND ")) : QString()),
                                    thamSo, &loi)) {
        qWarning() << "Khong cap nhat duoc nhan vien" << nhanVienId << loi;
        return false;
    }
    // The connection counts matched rows: none means another save changed these columns.
    if (kiem && query.numRowsAffected() == 0) {
        m_nguoiKhacSua = true;
        loi = CHU_NGUOI_KHAC_SUA;
        return false;
    }
    // What was just written becomes the old values, so a second save of the same object does not
    // take its own first one for someone else's.
    m_daDoc = giaTri;
    // Moves only on written columns, since giaTri has no entry for the others.
    int i = 0;
    for (const Cot &c : cacCot())
        if (c.ghi)
            m_daDocCot.insert(QLatin1String(c.ten), giaTri.at(i++));
    return true;
}

QString NhanVien::getNgaySinh() const
{
    // The year wins over ngaySinh, which holds 1 January for a birth known by year only; showing
    // that date would invent a day.
    if (namSinh > 1800)
        return QString::number(namSinh);
    const QDate d = docNgay(ngaySinh);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Splits typed text into a stored date and a year. Empty text is accepted and clears both; when it
// returns false, neither output was touched.
bool NhanVien::docNgaySinh(const QString &text, QString *ngay, int *nam)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *ngay = QString();
        *nam = 0;
        return true;
    }
    static const QRegularExpression chiNam(QStringLiteral("^\\d{4}$"));
    if (chiNam.match(t).hasMatch()) {
        // "1985" gives the year 1985 and the date "1985-1-1"; "1800" is refused here, matching the
        // limit by which getNgaySinh() and tuoi() recognise a known year.
        const int y = t.toInt();
        if (y <= 1800)
            return false;
        *nam = y;
        *ngay = QStringLiteral("%1-1-1").arg(y);
        return true;
    }
    // The first pattern that fits wins, and with slashes the day comes first: "3/4/1990" is 3
    // April, stored as "1990-4-3". The year is set to 0 to mark a full date.
    for (const char *mau : {"d/M/yyyy", "dd/MM/yyyy", "yyyy-M-d", "d-M-yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(mau));
        if (d.isValid()) {
            *ngay = d.toString(QStringLiteral("yyyy-M-d"));
            *nam = 0;
            return true;
        }
    }
    return false;
}

bool NhanVien::ngaySinhHopLe(const QString &text)
{
    QString ngay;
    int nam = 0;
    return docNgaySinh(text, &ngay, &nam);
}

// Parsed into locals first, so refused text leaves the old birth date whole. Both members change
// together: a year left from before would hide a new full date.
bool NhanVien::setNgaySinh(const QString &text)
{
    QString ngay;
    int nam = 0;
    if (!docNgaySinh(text, &ngay, &nam))
        return false;
    ngaySinh = ngay;
    namSinh = nam;
    return true;
}

// Age on the given day, or -1 when no birth date can be read. With the year alone, 1985 gives 39
// throughout 2024.
int NhanVien::tuoi(const QDate &ngay) const
{
    if (namSinh > 1800)
        return ngay.year() - namSinh;
    const QDate d = docNgay(ngaySinh);
    if (!d.isValid())
        return -1;
    int t = ngay.year() - d.year();
    // Takes one off before the birthday: born 5 March 1990, the age is 33 on 4 March 2024 and 34
    // the day after.
    if (ngay.month() < d.month() || (ngay.month() == d.month() && ngay.day() < d.day()))
        --t;
    return t;
}

// Turns the rows of the family table into JSON text in giaDinh; it reaches the database with the
// next update().
void NhanVien::giaDinhToString(QStandardItemModel *model)
{
    // The position of a key is the model column it is read from, so the two orders must change
    // together.
    static const char *const khoa[] = {"QH", "NgaySinh", "Ten", "Nghe", "SDT"};
    QJsonArray ds;
    // A null model is taken as having no rows, and giaDinh becomes "[]".
    for (int r = 0; model && r < model->rowCount(); ++r) {
        QJsonObject o;
        for (int c = 0; c < 5; ++c)
            o.insert(QLatin1String(khoa[c]), model->index(r, c).data().toString());
        ds.append(o);
    }
    giaDinh = QString::fromUtf8(QJsonDocument(ds).toJson(QJsonDocument::Compact));
}
