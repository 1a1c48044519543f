#ifndef COMMON_H
#define COMMON_H

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "thamso.h"

class DQBaseField;

class QAbstractItemModel;
class QComboBox;
class QSqlQueryModel;
class QWidget;

// The current user's rights, read once at login from the documents of his groups.
struct QuyenNguoiDung
{
    bool adminDichVu = false;   // full service access  <- "001"
    bool khachHangXe = false;   // customers and vehicles <- "002"
    bool kho = false;           // warehouse <- "003"
    bool hoaDon = false;        // invoicing <- "adkt"
};

// Process-wide state held from login to exit, and shared helpers.
class Common
{
public:
    Common();

    static QString currentUserName;
    static QString currentUserFullName;
    static QuyenNguoiDung quyen;
    // The rights documents of the user's groups, as read at login.
    static QList<QJsonObject> taiLieuQuyen;

    static int NAM_HIEN_TAI;
    static int NGAY_BAT_DAU_TINH_LUONG;
    static int kyHienTai;
    static int kyHienTai_thang;
    static int kyHienTai_nam;
    static bool isAdminNhanSu;

    // The system parameters, read at a successful login and again by whoever saves them.
    static ThamSo thamSo;
    // Reads row "1" into thamSo; its report-folder template is kept (its default is set
    // when still empty).
    static bool napThamSo();

    // The current pay period on day homNay: this month once past day NGAY_BAT_DAU_TINH_LUONG
    // (an invalid start date counts as past), else the month before. Sets kyHienTai,
    // kyHienTai_thang and kyHienTai_nam from its KY row; without one they keep their values.
    static bool capNhatKyHienTai(const QDate &homNay);

    // Pay periods offered by the HR forms: every period of the year, January of the next and
    // December of the previous one.
    static QString truyVanKy(int nam);
    // Runs the period query of NAM_HIEN_TAI into model, sets it on combo and chooses kyId.
    static void napDanhSachKy(QComboBox *combo, QSqlQueryModel *model, int kyId);
    // A list's read: the connection made sure of, and a read that meets one lost since run once
    // more; the captions set again after it. A failed read leaves no rows and tells cha why.
    // The statement, its values and captions stay with the model for docLaiDanhSach.
    static bool docDanhSach(QSqlQueryModel *model, const QString &sql, const QVariantList &giaTri,
                            const QStringList &tieuDe, QWidget *cha);
    // The model's last docDanhSach run again (a refresh); false when it had none or it fails.
    static bool docLaiDanhSach(QSqlQueryModel *model, QWidget *cha);
    // f runs after every read of model by the two above, failed or not, and after the model's
    // read again once a lost connection is opened again: what a form shows beside the list
    // (its total) follows the rows.
    static void datSauKhiDoc(QSqlQueryModel *model, std::function<void()> f);
    // Whether the model's last docDanhSach read its rows; known already when the model resets.
    static bool daDocDanhSach(const QSqlQueryModel *model);
    // A column of the chosen period (0 DIEN_GIAI, 1 KYID, 2 NAM, 3 THANG); invalid when none.
    static QVariant kyDangChon(const QComboBox *combo, const QSqlQueryModel *model, int column = 1);
    // Every department, name shown, PHONGBANID in model column 1.
    static void napTatCaPhongBan(QComboBox *combo, QSqlQueryModel *model);
    // The departments of the user's groups' lists (kind 0 timekeeping, 1 staff list), in key
    // order, the key as int in Qt::UserRole; the first becomes current and is reported.
    static void themPBTheoQuyen(QComboBox *combo, int kind);

    // True when a group of the current user holds the code with JSON true.
    static bool timQuyen(const QString &code);
    // timQuyen again in the handler that opens a form whose menu entry needs the code: false,
    // with a warning naming the right (tenQuyen), when the user lacks it.
    static bool kiemTraQuyen(const QString &code, const QString &tenQuyen, QWidget *parent);
    // Reads the groups of a user into taiLieuQuyen and quyen.
    static bool napQuyen(const QString &userName);
    // Clears the user state (tests and a failed login).
    static void xoaNguoiDung();

    // Calls f, in ctx, each time rows of the model can no longer be followed one by one from
    // its row signals: a layout change, a move, columns added or removed (a reset is each
    // caller's own).
    static void khiDoiCauTruc(QAbstractItemModel *model, QObject *ctx, const std::function<void()> &f);

    // First row whose display text in the column equals text, or -1.
    static int findIndex(QAbstractItemModel *model, const QString &text, int column);
    // First row whose field equals value, or -1.
    static int findIndex(QSqlQueryModel *model, const QVariant &value, const QString &fieldName);
    static int findIndex(QSqlQueryModel *model, const QVariant &v1, const QString &field1,
                         const QVariant &v2, const QString &field2);

    // Line amounts: 0 gross, 1 discount, 2 amount after discount with VAT.
    static QMap<int, qint64> tinhTien(qint64 donGia, double soLuong, double chietKhau, double vat);
    static qint64 tinhTienTruocThue(qint64 tongTien, double vat);
    // Amount in Vietnamese words, ending in " đồng".
    static QString docso(quint64 soTien);
};

// Document numbering, drawn from one counter table in the database on a connection of its
// own: a draw commits at once, inside or outside a caller's save, and never waits for one.
class common
{
public:
    // prefix + six digits, e.g. "KH000042"; the flag does not change the form.
    static QString getIndex(const QString &table, const QString &prefix, const QString &column,
                            bool flag = false);
    // getIndex into *so for the save that stores it; false, with the draw's reason in *loi,
    // when none was drawn: nothing is stored under no number.
    static bool soMoi(const QString &table, const QString &prefix, const QString &column, DQBaseField *so,
                      QString *loi);
    // soMoi for a form that shows its number when it opens: a failure is said to the user, the
    // field stays empty and the save draws again.
    static bool soMoiKhiMo(QWidget *parent, const QString &table, const QString &prefix, const QString &column,
                           DQBaseField *so);
    // Next integer of the table's primary key.
    static int getIndexNumber(const QString &table);
    // code + "-" + a number never given before for that code.
    static QString getIndexChiTietXe(const QString &code, int n);
    // getIndexChiTietXe for a picker that adds a line: a failure is said to the user, the key
    // stays empty and the save draws again.
    static QString soChiTietXeKhiMo(QWidget *parent, const QString &code, int n);

    static QString lastError();
};

// A date kept as text (a "yyyy-M-d" column of text): NULL when empty.
inline QVariant chuNgayHoacNull(const QString &ngay)
{
    return ngay.isEmpty() ? QVariant(QVariant::String) : QVariant(ngay);
}

// A "yyyy-M-d" text for a DATE column: NULL when empty or not a date.
inline QVariant ngayHoacNull(const QString &text)
{
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-M-d"));
    return d.isValid() ? QVariant(d) : QVariant(QVariant::Date);
}

// The text of a value; NULL gives an empty text.
inline QString chuoi(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

#endif
