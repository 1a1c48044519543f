/*
 * Runs the customer lists' reads and builds their SQL. The functions in DanhSachKhachHang return
 * SELECT texts with %1 in the place of the condition, and others produce a condition together with
 * its values, whose order must match the question marks. TruyVanDanhSach remembers the last
 * condition and values, so chayLai can repeat the same read. A result goes to a model; after a
 * failed read that is not put off until the connection opens, the model is emptied, so old rows do
 * not pass for current ones.
 */
#include "danhsachkhachhang.h"
#include "bansao.h"
#include "baoloi.h"
#include "config_sqlconnect.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QDebug>

MoHinhDanhSach::MoHinhDanhSach(int soCotToiThieu, QObject *parent) : MoHinhTruyVan(parent), m_soCot(soCotToiThieu) {}

// A model without a result would report 0 columns and the view would lose its header sections. The
// remembered count stands in until a query brings its own.
int MoHinhDanhSach::columnCount(const QModelIndex &parent) const
{
    // Rows of a table have no children, so a valid parent has no columns.
    if (parent.isValid())
        return 0;
    const int n = QSqlQueryModel::columnCount(parent);
    return n > 0 ? n : m_soCot;
}

void MoHinhDanhSach::boDong()
{
    // The width is taken before the empty query sets it to 0. With a minimum of 5 and a result of
    // 11 columns, m_soCot becomes 11 and columnCount still returns 11 once the rows are gone.
    m_soCot = qMax(m_soCot, QSqlQueryModel::columnCount());
    setQuery(QSqlQuery());
}

// The condition and values are kept even when the read fails, so a later chayLai tries the same
// list again.
bool TruyVanDanhSach::chay(const QString &dieuKien, const QVariantList &giaTri)
{
    m_dieuKien = dieuKien;
    m_giaTri = giaTri;
    return chayLai();
}

bool TruyVanDanhSach::chayLai()
{
    // LenhGiu makes sure of the connection and runs the read once more after a reopen.
    bool ok = m_query.prepare(cauLenh());
    if (ok) {
        // Values are bound by position, so their order and number must fit the question marks in
        // the condition.
        for (const QVariant &v : qAsConst(m_giaTri))
            m_query.addBindValue(v);
        ok = m_query.exec();
    }
    if (ok) {
        m_loi.clear();
        return true;
    }
    // The reason is only stored and logged here; the user sees it when the caller runs baoLoi.
    m_loi = m_query.loi();
    qWarning().noquote() << m_loi << cauLenh();
    return false;
}

void TruyVanDanhSach::baoLoi() const
{
    baoLoiDanhSach(QApplication::activeWindow(), m_loi);
}

bool TruyVanDanhSach::chay(QSqlQueryModel *model, const QString &dieuKien, const QVariantList &giaTri)
{
    m_dieuKien = dieuKien;
    m_giaTri = giaTri;
    return chayLai(model);
}

bool TruyVanDanhSach::chayLai(QSqlQueryModel *model)
{
    if (chayLai()) {
        model->setQuery(m_query);
        return true;
    }
    // Lost with a connection that stays closed: the list reads it at the next opening.
    if (MoHinhKetNoi::docKhiMo(model, QLatin1String(QSqlDatabase::defaultConnection), cauLenh(), m_giaTri))
        return false;
    // MoHinhDanhSach drops its rows but keeps its column count; another model is cleared along
    // with its columns.
    if (auto *m = dynamic_cast<MoHinhDanhSach *>(model))
        m->boDong();
    else
        model->clear();
    return false;
}

namespace DanhSachKhachHang {

// Makes a LIKE pattern that finds the text anywhere, with its wildcards taken literally; the
// condition must carry ESCAPE '!'. Empty text gives "%%", which matches any name that is not NULL.
QString mauChua(const QString &text)
{
    // A Vietnamese letter can be one code point or a base letter with marks. Composing it gives
    // both typings the same pattern.
    QString t = text.normalized(QString::NormalizationForm_C);
    // The escape sign is doubled first; done later, it would also double the signs added for % and
    // _. So "5%_!" becomes "5%_!!", then "5!%_!!", then "5!%!_!!", and is returned as "%5!%!_!!%".
    t.replace(QLatin1Char('!'), QStringLiteral("!!"));
    t.replace(QLatin1Char('%'), QStringLiteral("!%"));
    t.replace(QLatin1Char('_'), QStringLiteral("!_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

// One row per customer, latest contact first. The left joins keep customers without a source or
// any request. Each request adds a joined row, which GROUP BY folds back into one, and DISTINCT
// keeps repeats out of the lists: two requests for different models with the same body type show
// two models and one body name.
QString cauLenhTiepXuc()
{
    return QStringLiteral(
        "SELECT KHACH_HANG.KHID, KHACH_HANG.NGAY_TIEP_XUC_GAN_NHAT, KHACH_HANG.TEN, "
        "KHACH_HANG.DIEN_THOAI_NLH, province.name AS tinhThanh, NGUON.TEN AS nguon, "
        "MUC_DICH_SU_DUNG.TEN AS mucDich, "
        "GROUP_CONCAT(DISTINCT NHU_CAU_KHACH_HANG.MODELXEID) AS nhuCauXe, "
        "GROUP_CONCAT(DISTINCT LOAI_THUNG.TEN) AS nhuCauThung, "
        "KHACH_HANG.TEN_NV_TIEP_XUC, KHACH_HANG.IS_DA_DUYET "
        "FROM KHACH_HANG "
        "LEFT JOIN province ON province.provinceid = KHACH_HANG.PROVINCEID "
        "LEFT JOIN NGUON ON NGUON.NGUONID = KHACH_HANG.NGUONID "
        "LEFT JOIN MUC_DICH_SU_DUNG ON MUC_DICH_SU_DUNG.MUCDICHSUDUNGID = KHACH_HANG.MUCDICHSUDUNGID "
        "LEFT JOIN NHU_CAU_KHACH_HANG ON NHU_CAU_KHACH_HANG.KHID = KHACH_HANG.KHID "
        "LEFT JOIN LOAI_THUNG ON LOAI_THUNG.LOAITHUNGID = NHU_CAU_KHACH_HANG.LOAITHUNGID "
        "WHERE %1 GROUP BY KHACH_HANG.KHID ORDER BY KHACH_HANG.NGAY_TIEP_XUC_GAN_NHAT DESC");
}

// An administrator gets the condition 1, true for every row, and no values. Others see customers
// under their own user name or assigned to them, and the name is bound twice because the condition
// has two question marks.
void dieuKienHienThi(bool adminKd, const QString &user, QString *dieuKien, QVariantList *giaTri)
{
    giaTri->clear();
    if (adminKd) {
        *dieuKien = QStringLiteral("1");
        return;
    }
    *dieuKien = QStringLiteral(
        "(KHACH_HANG.USERNAME = ? OR KHACH_HANG.KHID IN (SELECT NHAN_VIEN_TIEP_XUC.KHID "
        "FROM NHAN_VIEN_TIEP_XUC WHERE NHAN_VIEN_TIEP_XUC.USERNAME = ?))");
    *giaTri << user << user;
}

void dieuKienTimTiepXuc(bool adminKd, const QString &user, const QString &text, QString *dieuKien,
                        QVariantList *giaTri)
{
    QString hienThi;
    dieuKienHienThi(adminKd, user, &hienThi, giaTri);
    // The name test comes first in the finished condition, so its pattern must come before the
    // user names: pattern, user, user, or the pattern alone for an administrator.
    giaTri->prepend(mauChua(text));
    *dieuKien = QStringLiteral("KHACH_HANG.TEN LIKE ? ESCAPE '!'");
    // The visibility condition brings its own parentheses, so its OR cannot widen the search
    // beyond the customers this user may see.
    if (!adminKd)
        *dieuKien += QStringLiteral(" AND ") + hienThi;
}

// The limit applies after sorting, so the list holds at most the 500 highest customer keys that
// meet the condition.
QString cauLenhHoSo()
{
    return QStringLiteral("SELECT KHACH_HANG.KHID, KHACH_HANG.TEN, KHACH_HANG.IS_DA_DUYET FROM KHACH_HANG "
                          "WHERE %1 GROUP BY KHACH_HANG.KHID ORDER BY KHACH_HANG.KHID DESC LIMIT 500");
}

void dieuKienTimHoSo(const QString &text, QString *dieuKien, QVariantList *giaTri)
{
    *dieuKien = QStringLiteral("(KHACH_HANG.TEN LIKE ? ESCAPE '!' OR KHACH_HANG.KHID LIKE ? ESCAPE '!')");
    *giaTri = {mauChua(text), mauChua(text)};
}

// One row per customer, with the permitted employees' names joined into one field, which is NULL
// when there are none. The approval is given twice, as text to show and as the raw value; a NULL
// approval reads as not approved.
QString cauLenhQuanTri()
{
    return QStringLiteral(
        "SELECT KHACH_HANG.TEN_NGUOI_LIEN_HE, district.name AS quanHuyen, province.name AS tinhThanh, "
        "KHACH_HANG.DIEN_THOAI_NLH, KHACH_HANG.TEN_NV_TIEP_XUC, "
        "GROUP_CONCAT(TAI_KHOAN.TEN_NV) AS listNvDuocPhep, "
        "IF(KHACH_HANG.IS_DA_DUYET, 'Đã duyệt', 'Chưa duyệt') AS trangThai, "
        "KHACH_HANG.IS_DA_DUYET, KHACH_HANG.KHID "
        "FROM KHACH_HANG "
        "LEFT JOIN district ON district.districtid = KHACH_HANG.DISTRICTID "
        "LEFT JOIN province ON province.provinceid = KHACH_HANG.PROVINCEID "
        "LEFT JOIN NHAN_VIEN_TIEP_XUC ON NHAN_VIEN_TIEP_XUC.KHID = KHACH_HANG.KHID "
        "LEFT JOIN TAI_KHOAN ON TAI_KHOAN.USERNAME = NHAN_VIEN_TIEP_XUC.USERNAME "
        "WHERE %1 GROUP BY KHACH_HANG.KHID");
}

// Searches the customer's name as well as the contact person's, although the list selects only the
// latter. One text fills two question marks, hence two equal values.
void dieuKienTimQuanTri(const QString &text, QString *dieuKien, QVariantList *giaTri)
{
    *dieuKien = QStringLiteral(
        "(KHACH_HANG.TEN LIKE ? ESCAPE '!' OR KHACH_HANG.TEN_NGUOI_LIEN_HE LIKE ? ESCAPE '!')");
    *giaTri = {mauChua(text), mauChua(text)};
}

// QString::arg replaces only a % followed by a number, so %d, %m and %Y pass through to
// DATE_FORMAT when the condition is filled in. The formatted date has the column's own name, but a
// WHERE condition still compares the stored value, because MySQL does not use select aliases
// there.
QString cauLenhLichSu()
{
    return QStringLiteral(
        "SELECT TIEPXUCID, KHID, USERNAME, DATE_FORMAT(NGAY_TIEP_XUC, '%d-%m-%Y') AS NGAY_TIEP_XUC, "
        "NOI_DUNG, BAOGIAID, THOI_GIAN_TAO, TEN_NGUOI_TIEP_XUC FROM NOI_DUNG_TIEP_XUC WHERE %1");
}

// The message holds HTML tags, so the name is escaped; otherwise a < or & in it would be read as
// markup.
QString thongBaoKhongSua(const QString &ten)
{
    return QStringLiteral("Thông tin khách hàng <b> ") + ten.toHtmlEscaped()
           + QStringLiteral("</b> không thể sửa. \nBạn hãy liên hệ người quản trị để giúp đỡ");
}

QString thongBaoDaKhoa(const QString &ten)
{
    return QStringLiteral("Thông tin khách hàng <b> ") + ten.toHtmlEscaped()
           + QStringLiteral("</b> đã khóa. \nBạn hãy liên hệ người quản trị để giúp đỡ");
}

// The reason is appended as it stands, right after the dots.
QString thongBaoKhongXoa(const QString &loi)
{
    return QStringLiteral("Không thể xóa thông tin này vì: Nội dung thông tin này đang có liên kết với "
                          "bảng báo giá, nội dung tiếp xúc ...")
           + loi;
}

} // namespace DanhSachKhachHang
