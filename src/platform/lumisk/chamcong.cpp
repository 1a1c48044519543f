/*
 * Keeps one employee's timesheet for one period: a list of day objects, the totals counted from it
 * and the leave balances, stored as one CHAMCONG row. setKyid() fixes the month, tuCham() or
 * layThongTin() fills the days, datMaChinh() changes a day's code, and tinhCong() must run before
 * commit() or update() so that the stored totals match the days. cotLuu() sets the column order
 * that the reading and writing code shares. The import reuses this one object for row after row
 * inside a transaction, while the export reads the table directly and writes the layout the import
 * expects.
 */
#include "chamcong.h"
#include "dqmodel.h"
#include "baoloi.h"
#include "caulenh.h"

#include "common.h"
#include "docso.h"
#include "giaodich.h"
#include "nhapsheet.h"
#include "xlsxcellrange.h"
#include "xlsxstream.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>
#include <cmath>

namespace {

// Keys of a day's JSON object. They are stored inside DS_NGAY, so renaming one would lose that
// value in the timesheets already saved. kL also serves as the holiday code itself in
// datMaChinh().
const QString kChinh = QStringLiteral("CONGCHINH");
const QString kNg = QStringLiteral("NG");
const QString kL = QStringLiteral("L");
const QString kThu = QStringLiteral("THU");

// The 23 count columns in the timekeeping list's order.
const QStringList &cotTong()
{
    // Shared by position with tieuDeTong() and with the first 23 values of giaTriLuu() and
    // docDong(). A name moved here alone would put totals under the wrong column or caption.
    static const QStringList c = {
        QStringLiteral("SO_NGAY_LAM_VIEC_HUONG_COM_TRUA"), QStringLiteral("TONG_SO_NGAY_CONG"),
        QStringLiteral("NGAY_CONG"), QStringLiteral("SO_NGAY_LE_TET"), QStringLiteral("SO_NGAY_NGHI_PHEP"),
        QStringLiteral("SO_NGAY_NGHI_BU"), QStringLiteral("SO_NGAY_CONG_TAC"), QStringLiteral("SO_NGAY_CHE_DO"),
        QStringLiteral("NGHI_OM"), QStringLiteral("HUONG_CHE_DO_BH"), QStringLiteral("VIEC_RIENG"),
        QStringLiteral("KHONG_PHEP"), QStringLiteral("LAM_THEM_NEU_NGHI_BU"),
        QStringLiteral("TONG_NGAY_KHONG_HUONG_CONG"), QStringLiteral("NGOAI_GIO_NGAY_THUONG"),
        QStringLiteral("NGOAI_GIO_CHU_NHAT"), QStringLiteral("NGOAI_GIO_LE"), QStringLiteral("TONG_NGOAI_GIO"),
        QStringLiteral("NG_CHIUTHUE"), QStringLiteral("TRUC_NOI_BO_NGAY_THUONG"),
        QStringLiteral("TRUC_NOI_BO_CHU_NHAT"), QStringLiteral("TRUC_NOI_BO_LE"),
        QStringLiteral("SO_NGAY_QUY_DINH")};
    return c;
}

// Captions of the 23 totals, as the timekeeping list shows them.
const QStringList &tieuDeTong()
{
    static const QStringList t = {
        QStringLiteral("Số ngày hưởng cơm"), QStringLiteral("Tổng ngày tính công"), QStringLiteral("Số ngày công"),
        QStringLiteral("Lễ/tết"), QStringLiteral("Phép"), QStringLiteral("Nghỉ bù"), QStringLiteral("Công tác"),
        QStringLiteral("Chế độ"), QStringLiteral("Nghỉ ốm"), QStringLiteral("CD Bảo hiểm"),
        QStringLiteral("Việc riêng"), QStringLiteral("Không phép"), QStringLiteral("Làm thêm"),
        QStringLiteral("Tổng SN không hưởng công"), QStringLiteral("NG thường"), QStringLiteral("NG chủ nhật"),
        QStringLiteral("NG Lễ"), QStringLiteral("NG Tổng"), QStringLiteral("NG Chịu Thuế"),
        QStringLiteral("TNB Thường"), QStringLiteral("TNB Chủ Nhật"), QStringLiteral("TNB Lễ"),
        QStringLiteral("Số ngày quy định")};
    return t;
}

const QStringList &cotNghi()
{
    // The first is the month's opening balance, the second what is left of it once tinhCong() has
    // taken off the leave days.
    static const QStringList c = {QStringLiteral("M_NGAY_NGHI_CUA_THANG"), QStringLiteral("NGAY_NGHI_CUA_THANG"),
                                  QStringLiteral("M_NGAY_NGHI_CHUYEN_NAM_TRUOC"), QStringLiteral("M_NGAY_NGHI_THEO_TN")};
    return c;
}

const QStringList &maChinh()
{
    // tinhCong() adds each of these codes to one of its two day totals: X, L, P, NB, CT and CD to
    // the paid one, O, TS, R, KP and XB to the other. A new code needs a place there too, or its
    // days go uncounted.
    static const QStringList m = {QStringLiteral("X"), QStringLiteral("L"), QStringLiteral("P"),
                                  QStringLiteral("NB"), QStringLiteral("CT"), QStringLiteral("CD"),
                                  QStringLiteral("O"), QStringLiteral("TS"), QStringLiteral("R"),
                                  QStringLiteral("KP"), QStringLiteral("XB")};
    return m;
}

// Hours of an overtime code without its duty mark, read as DocSo reads a fractional
// quantity: "4", "1.5", "1,5"; ok false otherwise.
double gioNgoaiGio(const QString &s, bool *ok)
{
    // No overtime is a valid entry of zero hours, which also makes a duty mark without hours
    // valid.
    if (s.isEmpty()) {
        *ok = true;
        return 0;
    }
    double h = 0;
    *ok = DocSo::doc(s, DocSo::Cot::PhanLe, &h) == DocSo::Loi::Khong && h >= 0 && h <= 24;
    return *ok ? h : 0;
}

// Whole years from `tu` to `den`.
int soNam(const QDate &tu, const QDate &den)
{
    if (!tu.isValid() || !den.isValid() || tu > den)
        return 0;
    int n = den.year() - tu.year();
    // The last year counts once its anniversary is reached: 15 June 2015 to 31 May 2024 gives 9 by
    // the years alone, then 8 because May comes before June.
    if (den.month() < tu.month() || (den.month() == tu.month() && den.day() < tu.day()))
        --n;
    return n;
}

QString maNhanVien(const QVariant &v)
{
    // A code typed as a number reaches here as a double; a whole one is written as plain digits,
    // so 1024.0 becomes "1024" and can match the text key. The upper bound keeps the rounding well
    // inside qint64.
    if (v.userType() == QMetaType::Double) {
        const double d = v.toDouble();
        if (std::fabs(d - std::round(d)) < 1e-9 && std::fabs(d) < 1e15)
            return QString::number(qint64(std::llround(d)));
    }
    return v.toString().trimmed();
}

QJsonArray sangMang(const QList<QJsonObject> &ds)
{
    QJsonArray a;
    for (const QJsonObject &o : ds)
        a.append(o);
    return a;
}

QList<QJsonObject> tuMang(const QString &json)
{
    QList<QJsonObject> ds;
    // Text that is not a JSON array yields an empty list, not an error, so callers have to cope
    // with a timesheet without days.
    const QJsonArray a = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue &v : a)
        ds.append(v.toObject());
    return ds;
}

// What a previous timesheet hands on to the next one.
struct NghiTruoc
{
    // False when there is no such timesheet or it could not be read; the zeros below then mean
    // nothing.
    bool co = false;
    double cuaThang = 0;    // NGAY_NGHI_CUA_THANG
    double chuyen = 0;      // M_NGAY_NGHI_CHUYEN_NAM_TRUOC
    double theoTN = 0;      // M_NGAY_NGHI_THEO_TN
};

} // namespace

ChamCong::ChamCong(int kyId, QObject *parent) : QObject(parent)
{
    setKyid(kyId);
}

void ChamCong::setKyid(int kyId)
{
    m_kyId = kyId;
    // A period id is the year times 100 plus the month: 202405 gives 1 May 2024. This date stands
    // unless the KY row below names another month and year.
    m_ngayDau = QDate(kyId / 100, kyId % 100, 1);
    // Stays 0 when the period has no KY row, so that the figure of the previous period is not
    // carried over.
    soNgayQuyDinh = 0;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT SO_NGAY_CONG_CHUAN, THANG, NAM FROM KY WHERE KYID = ?"));
    q.addBindValue(kyId);
    if (q.exec() && q.next()) {
        soNgayQuyDinh = q.value(0).toFloat();
        m_ngayDau = QDate(q.value(2).toInt(), q.value(1).toInt(), 1);
    } else if (!q.lastError().text().trimmed().isEmpty()) {
        qWarning() << "setKyid:" << q.lastError().text();
    }
}

QJsonObject ChamCong::taoNgay(const QDate &ngay)
{
    QJsonObject o;
    o.insert(QStringLiteral("NGAY"), ngay.toString(QStringLiteral("d/M")));
    // Qt numbers the days from 1 for Monday to 7 for Sunday; tinhCong() relies on the 7 to pick
    // the Sunday totals.
    o.insert(kThu, ngay.dayOfWeek());
    // The kind of day: 0 is ordinary, 1 a holiday and 2 a Tết day. It is kept apart from the code,
    // so overtime on a holiday is classed by this value whatever the code says.
    o.insert(kL, 0);
    o.insert(QStringLiteral("TONG"), 1);
    o.insert(kChinh, ngay.dayOfWeek() == 7 ? QString() : QStringLiteral("X"));
    o.insert(kNg, QString());
    return o;
}

namespace {

// The days of the month starting at ngayDau that the default month codes "L".
QVector<bool> ngayLeMacDinh(const QDate &ngayDau)
{
    QVector<bool> le;
    // Without this check an invalid date would loop forever below: its month is 0, and adding days
    // leaves it invalid with month 0 again.
    if (!ngayDau.isValid())
        return le;
    const auto laLe = [](const QDate &d) {
        return (d.month() == 1 && d.day() == 1) || (d.month() == 4 && d.day() == 30)
               || (d.month() == 5 && d.day() == 1) || (d.month() == 9 && d.day() == 2);
    };
    // A fixed holiday on a Sunday moves to the next working day that is no holiday itself,
    // also into this month (30 April on a Sunday gives 2 May).
    int hoan = 0;
    // Walks back over the unbroken run of holidays and Sundays just before the month and counts
    // the Sunday holidays still owed a day. The first ordinary working day ends the search, since
    // a day owed from before it would have been taken there.
    for (QDate d = ngayDau.addDays(-1);; d = d.addDays(-1)) {
        const bool chuNhat = d.dayOfWeek() == 7;
        if (laLe(d) && chuNhat)
            ++hoan;
        else if (!laLe(d) && !chuNhat)
            break;
    }
    for (QDate d = ngayDau; d.month() == ngayDau.month(); d = d.addDays(1)) {
        const bool chuNhat = d.dayOfWeek() == 7;
        bool laNgayLe = false;
        if (laLe(d) && chuNhat) {
            ++hoan;
        } else if (laLe(d) || (!chuNhat && hoan > 0)) {
            // A holiday on its own date does not use up a postponed one. For May 2023, 30 April
            // was a Sunday, so hoan starts at 1; Monday 1 May is a holiday itself and leaves it at
            // 1, and 2 May takes it down to 0.
            if (!laLe(d))
                --hoan;
            laNgayLe = true;
        }
        le.append(laNgayLe);
    }
    return le;
}

} // namespace

void ChamCong::tuCham()
{
    dsNgay.clear();
    // Gives one entry per day of the month, or none when the period has no valid date, in which
    // case dsNgay stays empty.
    const QVector<bool> le = ngayLeMacDinh(m_ngayDau);
    for (int i = 0; i < le.size(); ++i) {
        QJsonObject o = taoNgay(m_ngayDau.addDays(i));
        if (le.at(i)) {
            o.insert(kChinh, QStringLiteral("L"));
            o.insert(kL, 1);
        }
        dsNgay.append(o);
    }
}

void ChamCong::datMaChinh(int i, const QString &chinh)
{
    // i counts from 0 and must lie within dsNgay; it is also used below as the day's offset from
    // m_ngayDau, so the list has to belong to the current period.
    QJsonObject &ngay = dsNgay[i];
    ngay.insert(kChinh, chinh);
    // One half is enough: "X/L" marks the day as a holiday just as "L" does.
    bool coL = false;
    for (const QString &p : chinh.split(QLatin1Char('/')))
        coL = coL || p.trimmed().toUpper() == kL;
    // A Tết day (2) keeps its kind; a day typed "L" by hand goes back when retyped, a
    // default holiday stays one.
    const int loai = ngay.value(kL).toInt();
    if (coL && loai == 0)
        ngay.insert(kL, 1);
    else if (!coL && loai == 1 && !ngayLeMacDinh(m_ngayDau).value(i))
        ngay.insert(kL, 0);
}

bool ChamCong::tachO(const QString &o, QString *chinh, QString *ng)
{
    // Splits at the first plus sign: " x + t4" gives the code "X" and the overtime "T4", while "X"
    // alone gives empty overtime. Neither part is checked here; laMaHopLe() and laNgoaiGioHopLe()
    // do that.
    const int cong = o.indexOf(QLatin1Char('+'));
    *chinh = (cong < 0 ? o : o.left(cong)).trimmed().toUpper();
    *ng = (cong < 0 ? QString() : o.mid(cong + 1)).trimmed().toUpper();
    return cong >= 0;
}

bool ChamCong::laMaHopLe(const QString &ma)
{
    const QString m = ma.trimmed().toUpper();
    if (m.isEmpty())
        return true;
    // Two codes share a day as halves, such as "X/P". "X/" is refused because its empty half is
    // not in the list, although a wholly empty code is accepted above.
    const QStringList nua = m.split(QLatin1Char('/'));
    if (nua.size() > 2)
        return false;
    for (const QString &p : nua)
        if (!maChinh().contains(p.trimmed()))
            return false;
    return true;
}

QStringList ChamCong::cacMaChinh()
{
    return maChinh();
}

bool ChamCong::laNgoaiGioHopLe(const QString &ng)
{
    // One leading T marks duty and the rest must be hours from 0 to 24: "T4", "T" and "4" all
    // pass, "TT4" does not.
    QString s = ng.trimmed().toUpper();
    if (s.startsWith(QLatin1Char('T')))
        s.remove(0, 1);
    bool ok = false;
    gioNgoaiGio(s.trimmed(), &ok);
    return ok;
}

void ChamCong::tinhCong()
{
    // Days are added up here by code in double precision, and the members are set at the end.
    // Nothing of an earlier count is kept, so the method can be run again after any change of the
    // days.
    QHash<QString, double> dem;
    double comTrua = 0;
    double ngThuong = 0, ngCN = 0, ngLe = 0;
    double trThuong = 0, trCN = 0, trLe = 0;
    for (const QJsonObject &o : qAsConst(dsNgay)) {
        const QString ma = o.value(kChinh).toString().trimmed().toUpper();
        // A blank or unknown code adds nothing to the day counts, but the overtime of that day is
        // still counted below.
        if (!ma.isEmpty() && laMaHopLe(ma)) {
            const QStringList nua = ma.split(QLatin1Char('/'));
            // "X/P" adds 0.5 to X and 0.5 to P. The meal count further down goes up by a full 1
            // for such a day, since any half worked earns the meal.
            const double phan = nua.size() == 2 ? 0.5 : 1.0;
            bool coX = false;
            for (const QString &p : nua) {
                dem[p.trimmed()] += phan;
                coX = coX || p.trimmed() == QLatin1String("X");
            }
            if (coX)
                comTrua += 1;
        }
        QString ng = o.value(kNg).toString().trimmed().toUpper();
        const int loai = o.value(kL).toInt();
        // 2 for a holiday, 1 for a Sunday, 0 for another day. The holiday test comes first, so a
        // holiday that falls on a Sunday goes to the holiday totals.
        const int kieu = (loai == 1 || loai == 2) ? 2 : (o.value(kThu).toInt() == 7 ? 1 : 0);
        if (ng.startsWith(QLatin1Char('T'))) {
            (kieu == 2 ? trLe : kieu == 1 ? trCN : trThuong) += 1;
            // The mark has to go before the rest can be read as hours. "T4" on a Sunday thus adds
            // one duty to trCN and, through the lines below, half a day to ngCN.
            ng.remove(0, 1);
        }
        bool ok = false;
        // Overtime is kept in days of eight hours: "4" becomes 0.5 and "1.5" becomes 0.1875.
        const double ngay = gioNgoaiGio(ng.trimmed(), &ok) / 8.0;
        if (ok)
            (kieu == 2 ? ngLe : kieu == 1 ? ngCN : ngThuong) += ngay;
    }
    const auto d = [&dem](const char *m) { return dem.value(QLatin1String(m)); };
    ngayCong = float(d("X"));
    soNgayLeTet = float(d("L"));
    soNgayNghiPhep = float(d("P"));
    soNgayNghiBu = float(d("NB"));
    soNgayCongTac = float(d("CT"));
    soNgayCheDo = float(d("CD"));
    nghiOm = float(d("O"));
    // Sick days are part of this figure as well as of nghiOm, so the two must not be added
    // together.
    huongCheDoBH = float(d("O") + d("TS"));
    viecRieng = float(d("R"));
    khongPhep = float(d("KP"));
    lamThemNeuNghiBu = float(d("XB"));
    tongSoNgayCong = float(d("X") + d("L") + d("P") + d("NB") + d("CT") + d("CD"));
    tongNgayKhongHuongCong = float(d("O") + d("TS") + d("R") + d("KP") + d("XB"));
    soNgayHuongComTrua = float(comTrua);
    ngoaiGioNgayThuong = float(ngThuong);
    ngoaiGioChuNhat = float(ngCN);
    ngoaiGioLe = float(ngLe);
    tongNgoaiGio = float(ngThuong + ngCN + ngLe);
    ngChiuThue = tongNgoaiGio;
    // The weights are one half for ordinary days, one for Sundays and two for holidays: 2 days of
    // ordinary overtime and 1 on a holiday give 0.5 * 2 + 2 * 1 = 3.
    ngoaiGioKhongChiuThue = float(0.5 * ngThuong + ngCN + 2 * ngLe);
    trucNoiBoNgayThuong = float(trThuong);
    trucNoiBoChuNhat = float(trCN);
    trucNoiBoLe = float(trLe);
    tongTrucNoiBo = float(trThuong + trCN + trLe);
    // Needs the opening balances to be set already. With 8 opening days and 1.5 taken, 6.5 remain;
    // with 2 carried over and 1 for seniority, the line below gives 9.5. The result is not held at
    // zero, so it can turn negative.
    ngayNghiCuaThang = mNgayNghiCuaThang - soNgayNghiPhep;
    ngayNghiConLai = ngayNghiCuaThang + mNgayNghiChuyenNamTruoc + mNgayNghiTheoTN;
}

namespace {

NghiTruoc docNghiTruoc(const QString &nv, int kyId)
{
    NghiTruoc t;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT NGAY_NGHI_CUA_THANG, M_NGAY_NGHI_CHUYEN_NAM_TRUOC, M_NGAY_NGHI_THEO_TN "
                             "FROM CHAMCONG WHERE NHANVIENID = ? AND KYID = ?"));
    q.addBindValue(nv);
    q.addBindValue(kyId);
    // A failed query and a missing row both leave co false, and apDungNghi() then starts the
    // balances afresh.
    if (q.exec() && q.next()) {
        t.co = true;
        t.cuaThang = q.value(0).toDouble();
        t.chuyen = q.value(1).toDouble();
        t.theoTN = q.value(2).toDouble();
    }
    return t;
}

// docs/payroll.md §5: the balances of period `ngayDau` from the previous timesheet of the
// year (truoc) or, in January, from the previous December (thang12).
void apDungNghi(ChamCong *c, const NghiTruoc &truoc, const NghiTruoc &thang12)
{
    const int thang = c->ngayDau().month();
    // Within a year the closing balance of the previous month becomes the opening one, and the
    // other two balances move on unchanged.
    if (thang > 1 && truoc.co) {
        c->mNgayNghiCuaThang = float(truoc.cuaThang);
        c->mNgayNghiChuyenNamTruoc = float(truoc.chuyen);
        c->mNgayNghiTheoTN = float(truoc.theoTN);
        return;
    }
    // One day for each month left, the current one included: 12 in January, 8 for someone whose
    // first timesheet is in May. thamNien must be set before this call, because the next line uses
    // it.
    c->mNgayNghiCuaThang = float(13 - thang);
    c->mNgayNghiTheoTN = float(c->thamNien / 5);
    // What December left, both of its own balance and of the days carried into that year, moves
    // into the new year: 3 and 2 give 5. December's seniority days are not included.
    c->mNgayNghiChuyenNamTruoc = (thang == 1 && thang12.co) ? float(thang12.cuaThang + thang12.chuyen) : 0.f;
}

int kyTruoc(const QDate &ngayDau)
{
    // Goes through a date so that January steps back a year: January 2024 gives 202312.
    const QDate t = ngayDau.addMonths(-1);
    return t.year() * 100 + t.month();
}

QDate ngayVaoLam(const QVariant &vaoLam, const QVariant &hopDong1)
{
    // The first contract's date stands in when no valid starting date is recorded.
    const QDate d = vaoLam.toDate();
    return d.isValid() ? d : hopDong1.toDate();
}

} // namespace

bool ChamCong::layThongTinNgayNghi(const QString &nv)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT NGAY_VAO_LAM, HOP_DONG_1 FROM NHAN_VIEN WHERE NHANVIENID = ?"));
    q.addBindValue(nv);
    // Reset first, so an employee who is not found counts as having no seniority instead of
    // keeping the last one's. The years are counted up to the last day of the period.
    thamNien = 0;
    if (q.exec() && q.next())
        thamNien = soNam(ngayVaoLam(q.value(0), q.value(1)), m_ngayDau.addMonths(1).addDays(-1));
    const NghiTruoc truoc = docNghiTruoc(nv, kyTruoc(m_ngayDau));
    // The preceding timesheet is December's only in January; for other months an empty one is
    // passed in its place.
    apDungNghi(this, truoc, m_ngayDau.month() == 1 ? truoc : NghiTruoc());
    return true;
}

QStringList ChamCong::cotLuu()
{
    // The 31 stored columns in the order that giaTriLuu(), docDong(), sqlChen() and update() rely
    // on. ngoaiGioKhongChiuThue, tongTrucNoiBo and ngayNghiConLai have no column here; they come
    // from tinhCong().
    return cotTong() + cotNghi()
           + QStringList{QStringLiteral("DS_NGAY"), QStringLiteral("PHIEU_GAO"), QStringLiteral("THAM_NIEN"),
                         QStringLiteral("GHI_CHU_CHAM_CONG")};
}

QVariantList ChamCong::giaTriLuu() const
{
    QVariantList v;
    // The 23 totals in cotTong() order, then the four balances in cotNghi() order. The values are
    // bound by position, so a swap here would go unnoticed by the database.
    for (float f : {soNgayHuongComTrua, tongSoNgayCong, ngayCong, soNgayLeTet, soNgayNghiPhep, soNgayNghiBu,
                    soNgayCongTac, soNgayCheDo, nghiOm, huongCheDoBH, viecRieng, khongPhep, lamThemNeuNghiBu,
                    tongNgayKhongHuongCong, ngoaiGioNgayThuong, ngoaiGioChuNhat, ngoaiGioLe, tongNgoaiGio,
                    ngChiuThue, trucNoiBoNgayThuong, trucNoiBoChuNhat, trucNoiBoLe, soNgayQuyDinh,
                    mNgayNghiCuaThang, ngayNghiCuaThang, mNgayNghiChuyenNamTruoc, mNgayNghiTheoTN})
        v << double(f);
    v << QString::fromUtf8(QJsonDocument(sangMang(dsNgay)).toJson(QJsonDocument::Compact)) << phieuGao
      << thamNien << ghiChu;
    return v;
}

bool ChamCong::docDong(const QVariantList &v)
{
    // v: the stored columns in cotLuu() order, then DA_CHAM.
    if (v.size() != cotLuu().size() + 1)
        return false;
    // Mirrors the list in giaTriLuu(): both must change together whenever a stored number is added
    // or moved.
    float *tong[] = {&soNgayHuongComTrua, &tongSoNgayCong, &ngayCong, &soNgayLeTet, &soNgayNghiPhep,
                     &soNgayNghiBu, &soNgayCongTac, &soNgayCheDo, &nghiOm, &huongCheDoBH, &viecRieng,
                     &khongPhep, &lamThemNeuNghiBu, &tongNgayKhongHuongCong, &ngoaiGioNgayThuong,
                     &ngoaiGioChuNhat, &ngoaiGioLe, &tongNgoaiGio, &ngChiuThue, &trucNoiBoNgayThuong,
                     &trucNoiBoChuNhat, &trucNoiBoLe, &soNgayQuyDinh, &mNgayNghiCuaThang, &ngayNghiCuaThang,
                     &mNgayNghiChuyenNamTruoc, &mNgayNghiTheoTN};
    int i = 0;
    for (float *f : tong)
        *f = v.at(i++).toFloat();
    dsNgay = tuMang(v.at(i++).toString());
    phieuGao = v.at(i++).toBool();
    thamNien = v.at(i++).toInt();
    ghiChu = v.at(i++).toString();
    daCham = v.at(i).toBool();
    return true;
}

bool ChamCong::layThongTin(const QString &nv, int kyId)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT %1, DA_CHAM FROM CHAMCONG WHERE NHANVIENID = ? AND KYID = ?")
                  .arg(cotLuu().join(QLatin1Char(','))));
    q.addBindValue(nv);
    q.addBindValue(kyId);
    if (!q.exec() || !q.next()) {
        loi = loiCsdl(q.lastError());
        qDebug() << "Khong lay duoc cham cong" << nv << kyId << loi;
        return false;
    }
    // Has to come before docDong(): setKyid() loads the period's soNgayQuyDinh, and the figure
    // stored with this timesheet must then replace it.
    if (kyId != m_kyId)
        setKyid(kyId);
    QVariantList v;
    // Runs one step past cotLuu() to take in DA_CHAM, the extra last value docDong() expects.
    for (int c = 0; c <= cotLuu().size(); ++c)
        v << q.value(c);
    nhanVienId = nv;
    // Kept as the database returned it, so that update() can tell whether the row has changed
    // since.
    m_daDoc = NhuDaDoc{{nv, kyId}, v};
    return docDong(v);
}

void ChamCong::docDaDoc(const QString &nv, int kyId)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT %1, DA_CHAM FROM CHAMCONG WHERE NHANVIENID = ? AND KYID = ?")
                  .arg(cotLuu().join(QLatin1Char(','))));
    q.addBindValue(nv);
    q.addBindValue(kyId);
    // Emptied before the query, so a read that fails does not leave the values from before the
    // save as the state to compare with.
    m_daDoc = NhuDaDoc();
    if (!q.exec() || !q.next())
        return;
    m_daDoc.khoa = {nv, kyId};
    for (int c = 0; c <= cotLuu().size(); ++c)
        m_daDoc.giaTri << q.value(c);
}

QString ChamCong::sqlChen(int soDong)
{
    const QStringList cot = cotLuu();
    // One row takes the period, the employee and then the cotLuu() values; DA_CHAM is a literal 0,
    // so a new timesheet starts unlocked and has no value to bind for it.
    const QString mot = QStringLiteral("(?, ?, 0%1)").arg(QString(QStringLiteral(", ?")).repeated(cot.size()));
    QStringList dong;
    for (int i = 0; i < soDong; ++i)
        dong << mot;
    return QStringLiteral("INSERT INTO CHAMCONG (KYID, NHANVIENID, DA_CHAM, %1) VALUES ")
               .arg(cot.join(QLatin1Char(',')))
           + dong.join(QLatin1Char(','));
}

bool ChamCong::commit()
{
    QSqlQuery q;
    q.prepare(sqlChen(1));
    q.addBindValue(m_kyId);
    q.addBindValue(nhanVienId);
    for (const QVariant &v : giaTriLuu())
        q.addBindValue(v);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        qDebug() << "Khong them duoc cham cong" << nhanVienId << loi;
        return false;
    }
    // Matches the 0 that sqlChen() writes for DA_CHAM.
    daCham = false;
    return true;
}

const QString ChamCong::CHU_DA_KHOA =
    QStringLiteral("Thông tin chấm công này đã bị <font color='red'>Khóa</font>. Xin liên hệ "
                   "trưởng phòng nhân sự để giúp đỡ. ");

bool ChamCong::update(const QString &nv, int kyId)
{
    // These two tell the caller why a save was refused; they are cleared so that the reason of an
    // earlier attempt does not linger.
    biKhoa = false;
    nguoiKhacSua = false;
    QStringList gan;
    for (const QString &c : cotLuu())
        gan << c + QStringLiteral(" = ?");
    QVariantList binds = giaTriLuu();
    // The order of binds follows the statement: the new values for SET, then the key, then
    // whatever the condition on the old values adds at the end.
    binds << nv << kyId;
    // The timesheet this object read: as read and, unless the HR administrator saves it, no
    // more locked than it was then.
    const bool daDoc = m_daDoc.coCho({nv, kyId});
    // The << binds tighter than the ?:, so DA_CHAM joins the compared columns for ordinary users
    // alone. It goes last because the stored values end with it.
    const QString nhu = daDoc ? m_daDoc.dieuKien(Common::isAdminNhanSu ? cotLuu() : cotLuu() << QStringLiteral("DA_CHAM"),
                                                 &binds)
                              : QString();
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE CHAMCONG SET %1 WHERE NHANVIENID = ? AND KYID = ?%2").arg(gan.join(QLatin1Char(',')), nhu));
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        qDebug() << "Khong cap nhat duoc cham cong" << nv << loi;
        return false;
    }
    // The program's connection counts matched rows: none is a timesheet gone, locked or changed
    // since.
    if (q.numRowsAffected() < 1) {
        // No match has several causes, so the row is looked up by its key alone to choose the
        // message.
        QSqlQuery co;
        co.prepare(QStringLiteral("SELECT DA_CHAM FROM CHAMCONG WHERE NHANVIENID = ? AND KYID = ?"));
        co.addBindValue(nv);
        co.addBindValue(kyId);
        if (!co.exec()) {
            loi = loiCsdl(co.lastError());
            return false;
        }
        if (!co.next()) {
            loi = QStringLiteral("Không có bảng công của %1").arg(nv);
            return false;
        }
        if (!daDoc)
            return true;   // a connection that counts changed rows: stored as it stands
        // Locked now but not when it was read, for a user who may not override the lock: reported
        // as a lock. Every other difference counts as someone else's change.
        if (co.value(0).toBool() && !m_daDoc.giaTri.last().toBool() && !Common::isAdminNhanSu) {
            biKhoa = true;
            loi = CHU_DA_KHOA;
        } else {
            nguoiKhacSua = true;
            loi = DQModel::CHU_BAN_GHI_KHAC_SUA;
        }
        return false;
    }
    // The next save compares with what this one stored.
    if (daDoc)
        docDaDoc(nv, kyId);
    return true;
}

bool ChamCong::updateTrangThai(bool khoa)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE CHAMCONG SET DA_CHAM = ? WHERE NHANVIENID = ? AND KYID = ?"));
    q.addBindValue(khoa);
    q.addBindValue(nhanVienId);
    q.addBindValue(m_kyId);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        qDebug() << "Khong khoa duoc cham cong" << nhanVienId << loi;
        return false;
    }
    // Follows the database: the member changes after the statement has run without error.
    daCham = khoa;
    return true;
}

bool ChamCong::xoa(const QString &nv, const QString &kyId)
{
    biKhoa = false;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT DA_CHAM FROM CHAMCONG WHERE NHANVIENID = ? AND KYID = ?"));
    q.addBindValue(nv);
    q.addBindValue(kyId.toInt());
    if (!q.exec() || !q.next()) {
        loi = loiCsdl(q.lastError());
        return false;
    }
    // The HR administrator may delete a locked timesheet. For others biKhoa lets the caller tell a
    // lock from a database error.
    if (q.value(0).toBool() && !Common::isAdminNhanSu) {
        biKhoa = true;
        loi = QStringLiteral("Bảng công đã khóa");
        return false;
    }
    q.prepare(QStringLiteral("DELETE FROM CHAMCONG WHERE NHANVIENID = ? AND KYID = ?"));
    q.addBindValue(nv);
    q.addBindValue(kyId.toInt());
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        qDebug() << "Khong xoa duoc cham cong" << nv << loi;
        return false;
    }
    // False when the row disappeared between the lock check and the delete.
    return q.numRowsAffected() > 0;
}

bool ChamCong::baoTienDo(int xong, int tong, const TienDo &tienDo)
{
    // About 20 reports a second, and always the last one.
    const qint64 bayGio = QDateTime::currentMSecsSinceEpoch();
    // A negative m_lanBaoCuoi means nothing has been reported in this run. A skipped report
    // returns true, so a cancellation is noticed at the next report that goes out.
    if (xong < tong && xong > 0 && m_lanBaoCuoi >= 0 && bayGio - m_lanBaoCuoi < 50)
        return true;
    m_lanBaoCuoi = bayGio;
    emit setViTriDangXuLy(xong);
    // Without a callback the work cannot be cancelled and goes on.
    return !tienDo || tienDo(xong, tong);
}

bool ChamCong::importChamCongTuExcel(const QString &file, int kyId, int dongCuoi, int ngayCuoi,
                                     const TienDo &tienDo)
{
    soDong = 0;
    soDongKhoa = 0;
    m_lanBaoCuoi = -1;
    // Its destructor sends the closing signal on every way out, the early returns included, so a
    // listener is not left waiting.
    struct KetThuc
    {
        ChamCong *c;
        ~KetThuc() { emit c->ketThucDongExcel(); }
    } ketThuc{this};
    if (!QFileInfo::exists(file)) {
        loi = QStringLiteral("Không tìm thấy tệp %1").arg(file);
        return false;
    }
    if (kyId != m_kyId)
        setKyid(kyId);
    if (!m_ngayDau.isValid()) {
        loi = QStringLiteral("Không có kỳ %1").arg(kyId);
        return false;
    }
    // Put aside because docDong() overwrites the member with the figure of each stored timesheet
    // it loads.
    const float ngayQuyDinh = soNgayQuyDinh;
    tuCham();
    const QList<QJsonObject> macDinh = dsNgay;
    // 31 asked for in a 30-day month becomes 30, and a negative number becomes 0. This bound keeps
    // the day index within the default month.
    ngayCuoi = qBound(0, ngayCuoi, macDinh.size());
    // The code and the days imported, each day a code and its overtime.
    QVector<NhapSheet::CotNhap> cotNhap{{1, "mã nhân viên", "CHAMCONG", "NHANVIENID"}};
    // Day 1 is in column 3, after the code and the name, as exportChiTietCong() lays them out;
    // column 2 is not read.
    for (int d = 1; d <= ngayCuoi; ++d)
        cotNhap.append({d + 2, "ngày"});
    QVector<QXlsx::ReadColumn> cot;
    if (!NhapSheet::cotDoc(cotNhap, &cot, &loi))
        return false;
    // Entry 0 is the employee code, so entry d is day d. The caption lets a message name the day.
    for (int d = 1; d <= ngayCuoi; ++d)
        cot[d].caption = QStringLiteral("ngày %1").arg(d);
    // The first sheet, a row at a time.
    QXlsx::RowReader doc(file);
    if (!doc.isOpen()) {
        loi = QStringLiteral("Không đọc được tệp %1: %2").arg(file, doc.lastError());
        return false;
    }
    // Rows 1 and 2 hold the title and the captions.
    const int dongDau = 3;
    doc.setColumns(cot, dongDau);
    const QString sheet = doc.currentSheetName();

    // Everything a row needs, read once: employees, this period's and the previous one's
    // timesheets.
    QHash<QString, QDate> nhanVien;
    QHash<QString, QVariantList> daCo;
    QHash<QString, NghiTruoc> truoc;
    {
        QSqlQuery q;
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT NHANVIENID, NGAY_VAO_LAM, HOP_DONG_1 FROM NHAN_VIEN"))) {
            loi = loiCsdl(q.lastError());
            return false;
        }
        while (q.next())
            nhanVien.insert(q.value(0).toString(), ngayVaoLam(q.value(1), q.value(2)));
        q.prepare(QStringLiteral("SELECT NHANVIENID, DA_CHAM, %1 FROM CHAMCONG WHERE KYID = ?")
                      .arg(cotLuu().join(QLatin1Char(','))));
        q.addBindValue(kyId);
        if (!q.exec()) {
            loi = loiCsdl(q.lastError());
            return false;
        }
        while (q.next()) {
            QVariantList v;
            for (int c = 2; c < cotLuu().size() + 2; ++c)
                v << q.value(c);
            // The lock is selected second but appended last, since docDong() wants it after the
            // cotLuu() values.
            v << q.value(1);
            daCo.insert(q.value(0).toString(), v);
        }
        q.prepare(QStringLiteral("SELECT NHANVIENID, NGAY_NGHI_CUA_THANG, M_NGAY_NGHI_CHUYEN_NAM_TRUOC, "
                                 "M_NGAY_NGHI_THEO_TN FROM CHAMCONG WHERE KYID = ?"));
        q.addBindValue(kyTruoc(m_ngayDau));
        if (!q.exec()) {
            loi = loiCsdl(q.lastError());
            return false;
        }
        while (q.next())
            truoc.insert(q.value(0).toString(),
                         NghiTruoc{true, q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()});
    }

    // Rows to do: to the given row, else as many as the sheet says it has.
    const auto tongDong = [&]() {
        // With a last row of 10 there are 8 rows, 3 to 10. Otherwise the number rests on the
        // reader's hint, which the loop asks for again as it goes.
        return qMax(0, (dongCuoi > 0 ? dongCuoi : doc.rowCountHint()) - dongDau + 1);
    };
    int tong = tongDong();
    emit setMaxSoDong(tong);
    // From here on the rows are written in one transaction; the returns that report an error leave
    // before xacNhan() is reached.
    GiaoDich gd;
    if (!gd.moDau()) {
        loi = gd.loi();
        return false;
    }
    const QDate ngayCuoiKy = m_ngayDau.addMonths(1).addDays(-1);
    QHash<QString, int> dongCua;   // the row each employee was read from

    // New timesheets go in INSERTs of up to kLoChen rows, each size prepared once. A batch the
    // server refuses is sent again a row at a time, to name the row at fault.
    const int kLoChen = 100;
    CauLenh lenhChen([](int n) { return sqlChen(n); });
    QVector<QVariantList> lo;
    QVector<int> dongLo;
    const auto chenLo = [&]() {
        if (lo.isEmpty())
            return true;
        QSqlError e;
        const auto chen = [&](int dau, int n) { return lenhChen.chay(lo.mid(dau, n), &e) != nullptr; };
        if (!chen(0, lo.size())) {
            QSqlError eLo = e;
            int sai = 0;
            if (lo.size() > 1 && !gd.biHuyDoXungDot(e)) {
                // Sends the rows singly until one is refused; sai then indexes that row and its
                // error replaces the batch's. If all of them pass, sai goes back to 0 and the
                // batch's own error is reported. The import stops in both cases.
                while (sai < lo.size() && chen(sai, 1))
                    ++sai;
                if (sai < lo.size())
                    eLo = e;
                else
                    sai = 0;
            }
            loi = QStringLiteral("Sheet %1, dòng %2: %3").arg(sheet).arg(dongLo.at(sai)).arg(loiCsdl(eLo));
            return false;
        }
        soDong += lo.size();
        lo.clear();
        dongLo.clear();
        return true;
    };

    while (doc.readRow()) {
        const int r = doc.row();
        if (r < dongDau)
            continue;
        if (dongCuoi <= 0 && tongDong() > tong) {
            tong = tongDong();
            emit setMaxSoDong(tong);
        }
        // Row 3 reports 0 rows done. The cap is needed because the sheet may hold more rows than
        // were announced.
        if (!baoTienDo(qMin(r - dongDau, tong), tong, tienDo)) {
            loi = QStringLiteral("Đã hủy");
            return false;
        }
        // Builds the whole message before assigning loi, so it can be given loi itself, as happens
        // after a failed update().
        const auto sai = [&](const QString &lyDo) {
            loi = QStringLiteral("Sheet %1, dòng %2: %3").arg(sheet).arg(r).arg(lyDo);
            return false;
        };
        // Checked before blank codes are skipped, so such a formula stops the import even in a row
        // without an employee.
        const QString congThuc = NhapSheet::congThucChuaTinh(doc, 1, doc.lastColumn());
        if (!congThuc.isEmpty())
            return sai(congThuc);
        const QString ma = maNhanVien(doc.read(1));
        if (ma.isEmpty())
            continue;
        // A row past the last one asked for is never dropped unsaid.
        if (dongCuoi > 0 && r > dongCuoi)
            return sai(QStringLiteral("nhân viên mã %1 nằm sau dòng %2, dòng cuối được nhập").arg(ma).arg(dongCuoi));
        if (!nhanVien.contains(ma))
            return sai(QStringLiteral("không có nhân viên mã %1").arg(ma));
        // One timesheet per employee and period: a second row is refused before the server is.
        if (dongCua.contains(ma))
            return sai(QStringLiteral("nhân viên mã %1 đã có ở dòng %2").arg(ma).arg(dongCua.value(ma)));
        dongCua.insert(ma, r);
        const bool cu = daCo.contains(ma);
        // A stored timesheet is loaded whole, so that its note, its balances and the days beyond
        // ngayCuoi survive the import. A locked one is counted and left as it is.
        if (cu) {
            docDong(daCo.value(ma));
            if (daCham) {
                ++soDongKhoa;
                continue;
            }
        } else {
            // The object still holds the previous row's employee, so everything giaTriLuu() stores
            // must be set anew, here or by tinhCong(); a field left out would pass from one person
            // to the next.
            dsNgay = macDinh;
            soNgayQuyDinh = ngayQuyDinh;
            phieuGao = true;
            ghiChu.clear();
            thamNien = soNam(nhanVien.value(ma), ngayCuoiKy);
            const NghiTruoc t = truoc.value(ma);
            // The same timesheet can fill both places, because apDungNghi() looks at the second
            // one in January alone, when the previous period is December.
            apDungNghi(this, t, t);
        }
        // datMaChinh() reaches into the list by day number, so a stored list of another length,
        // such as an empty one, is replaced by the default month first.
        if (dsNgay.size() != macDinh.size())
            dsNgay = macDinh;
        for (int d = 1; d <= ngayCuoi; ++d) {
            QString chinh, ng;
            // A blank cell is valid and clears the day: it replaces a default "X" with no code.
            tachO(doc.read(d + 2).toString(), &chinh, &ng);
            if (!laMaHopLe(chinh))
                return sai(QStringLiteral("ngày %1: mã công \"%2\" không hợp lệ").arg(d).arg(chinh));
            if (!laNgoaiGioHopLe(ng))
                return sai(QStringLiteral("ngày %1: ngoài giờ \"%2\" không hợp lệ").arg(d).arg(ng));
            datMaChinh(d - 1, chinh);
            dsNgay[d - 1].insert(kNg, ng);
        }
        // Must follow the last day and come before the row is saved, because both ways of saving
        // take the totals from the members.
        tinhCong();
        nhanVienId = ma;
        m_kyId = kyId;
        if (cu) {
            if (!update(ma, kyId))
                return sai(loi);
            ++soDong;
            continue;
        }
        // The values are copied out in the bind order of sqlChen(), since the members will be
        // overwritten by the next row.
        lo.append(QVariantList{kyId, ma} + giaTriLuu());
        dongLo.append(r);
        if (lo.size() == kLoChen && !chenLo())
            return false;
    }
    // Sends the incomplete last batch: 250 new timesheets go as 100, 100 and 50.
    if (!chenLo())
        return false;
    daCham = false;
    // The loop also ends when reading breaks off, so this has to be checked before the
    // confirmation, or a half-read file would be stored as a full one.
    if (!doc.lastError().isEmpty()) {
        loi = QStringLiteral("Không đọc được tệp %1: %2").arg(file, doc.lastError());
        return false;
    }
    // The last chance to cancel, placed before the confirmation on purpose: after it the rows are
    // stored.
    if (!baoTienDo(tong, tong, tienDo)) {
        loi = QStringLiteral("Đã hủy");
        return false;
    }
    if (!gd.xacNhan()) {
        loi = gd.loi();
        return false;
    }
    // Gives the member the period's own figure again after stored timesheets have replaced it.
    soNgayQuyDinh = ngayQuyDinh;
    return true;
}

QString ChamCong::ketQuaNhap(bool ok) const
{
    if (!ok)
        return QStringLiteral("Không nhập được bảng công, không có gì thay đổi.\n") + loi;
    return QStringLiteral("Đã nhập %1 bảng công; %2 bảng công đã khóa được giữ nguyên.").arg(soDong).arg(soDongKhoa);
}

bool ChamCong::exportChiTietCong(int kyId, const QString &file, int phongBanId, const TienDo &tienDo)
{
    soDong = 0;
    m_lanBaoCuoi = -1;
    struct KetThuc
    {
        ChamCong *c;
        ~KetThuc() { emit c->ketThucDongExcel(); }
    } ketThuc{this};
    if (file.trimmed().isEmpty()) {
        loi = QStringLiteral("Chưa chọn tên tệp");
        return false;
    }
    QSqlQuery q;
    // The row total below comes from q.size(), which some drivers cannot give for a forward-only
    // query.
    q.setForwardOnly(false);
    q.prepare(QStringLiteral("SELECT CHAMCONG.NHANVIENID, NHAN_VIEN.HO_VA_TEN, CHAMCONG.DS_NGAY, %1 FROM CHAMCONG "
                             "LEFT JOIN NHAN_VIEN ON NHAN_VIEN.NHANVIENID = CHAMCONG.NHANVIENID "
                             "WHERE CHAMCONG.KYID = ?%2 ORDER BY CHAMCONG.NHANVIENID")
                  .arg(cotTong().join(QLatin1Char(',')),
                       phongBanId == 99999 ? QString() : QStringLiteral(" AND NHAN_VIEN.PHONGBANID = ?")));
    q.addBindValue(kyId);
    // Must test the same value as the query text above: 99999 leaves out the department filter,
    // and with it the value to bind.
    if (phongBanId != 99999)
        q.addBindValue(phongBanId);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        return false;
    }
    QString dienGiai = QString::number(kyId);
    QSqlQuery ky;
    ky.prepare(QStringLiteral("SELECT DIEN_GIAI FROM KY WHERE KYID = ?"));
    ky.addBindValue(kyId);
    if (ky.exec() && ky.next())
        dienGiai = ky.value(0).toString();
    const QDate dau(kyId / 100, kyId % 100, 1);
    const int soNgay = dau.isValid() ? dau.daysInMonth() : 31;
    // size() is -1 when the driver cannot tell; the total is then 0 and the rows are still
    // written.
    const int tong = qMax(0, q.size());
    emit setMaxSoDong(tong);

    // Written as the rows come.
    QXlsx::RowWriter doc(file);
    QXlsx::Format dam;
    dam.setFontBold(true);
    doc.write(1, 1, QStringLiteral("Bảng chấm công ") + dienGiai, dam);
    doc.write(2, 1, QStringLiteral("Mã NV"), dam);
    doc.write(2, 2, QStringLiteral("Họ và tên"), dam);
    for (int d = 1; d <= soNgay; ++d)
        doc.write(2, d + 2, d, dam);
    // The totals start right after the last day: in a 30-day month the days fill columns 3 to 32
    // and the first total is in column 33.
    for (int c = 0; c < tieuDeTong().size(); ++c)
        doc.write(2, soNgay + 3 + c, tieuDeTong().at(c), dam);
    int r = 3;
    while (q.next()) {
        if (!baoTienDo(r - 3, tong, tienDo)) {
            loi = QStringLiteral("Đã hủy");
            return false;
        }
        doc.write(r, 1, q.value(0).toString());
        doc.write(r, 2, q.value(1).toString());
        const QList<QJsonObject> ngay = tuMang(q.value(2).toString());
        // Days beyond the month's length are dropped, as they would run into the columns of the
        // totals. A shorter list leaves its remaining cells empty.
        for (int d = 0; d < ngay.size() && d < soNgay; ++d) {
            const QString chinh = ngay.at(d).value(kChinh).toString();
            const QString ng = ngay.at(d).value(kNg).toString();
            // Written the way tachO() splits it: "X" with "T4" gives "X+T4", and overtime on a day
            // without a code gives "+4".
            doc.write(r, d + 3, ng.isEmpty() ? chinh : chinh + QLatin1Char('+') + ng);
        }
        for (int c = 0; c < cotTong().size(); ++c)
            doc.write(r, soNgay + 3 + c, q.value(3 + c).toDouble());
        ++r;
    }
    if (!baoTienDo(tong, tong, tienDo)) {
        loi = QStringLiteral("Đã hủy");
        return false;
    }
    // An error in writing the file can show up as late as this, so success is not reported before
    // the close has worked.
    if (!doc.close()) {
        loi = doc.lastError().isEmpty() ? QStringLiteral("Không ghi được tệp %1").arg(file) : doc.lastError();
        return false;
    }
    // r stands one past the last row written and the data began at row 3.
    soDong = r - 3;
    return true;
}
