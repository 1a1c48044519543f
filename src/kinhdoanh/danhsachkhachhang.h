#ifndef DANHSACHKHACHHANG_H
#define DANHSACHKHACHHANG_H

#include "lenhgiu.h"
#include "mohinhsql.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QString>
#include <QVariantList>

// A list's model that keeps its columns when a read fails: no rows, and the columns of the
// last read (at least soCotToiThieu), so the view keeps its captions, sizes and hidden keys.
class MoHinhDanhSach : public MoHinhTruyVan
{
public:
    explicit MoHinhDanhSach(int soCotToiThieu = 0, QObject *parent = nullptr);
    void datSoCotToiThieu(int n) { m_soCot = qMax(m_soCot, n); }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // No rows; the columns stay.
    void boDong();

private:
    int m_soCot;
};

// One list statement with a %1 placeholder for its condition. The last condition and its
// bound values are kept, so that a refresh runs exactly the same query again.
class TruyVanDanhSach
{
public:
    explicit TruyVanDanhSach(const QString &mau = QString()) : m_mau(mau) {}

    // The connection is made sure of first, and a read that meets a connection lost since
    // (a server restarted) runs once more on the connection opened again.
    bool chay(const QString &dieuKien, const QVariantList &giaTri = {});
    bool chayLai();
    // As above, then shows the result in the model; a failed run leaves it without rows
    // (a MoHinhDanhSach keeps its columns).
    bool chay(QSqlQueryModel *model, const QString &dieuKien, const QVariantList &giaTri = {});
    bool chayLai(QSqlQueryModel *model);
    const QSqlQuery &query() const { return m_query; }
    // Why the last run failed, with what became of the connection.
    QString loi() const { return m_loi; }
    // Tells the user so, as every list does.
    void baoLoi() const;
    QString cauLenh() const { return m_mau.arg(m_dieuKien); }

private:
    QString m_mau;
    QString m_dieuKien = QStringLiteral("1");
    QVariantList m_giaTri;
    LenhGiu m_query;
    QString m_loi;
};

// The statements and rules of the customer lists and of the contact-staff administration.
// Every user name and search text goes to the server as a bound value.
namespace DanhSachKhachHang {

// A LIKE pattern matching the text (composed, NFC) literally anywhere in the value; the
// conditions below use it with ESCAPE '!'.
QString mauChua(const QString &text);

// Customer contact list (one row per customer, latest contact first).
QString cauLenhTiepXuc();
// Who may see which customer: every customer for the sales administrator, else those the
// user created plus those granted to him.
void dieuKienHienThi(bool adminKd, const QString &user, QString *dieuKien, QVariantList *giaTri);
// The visibility rule narrowed to names containing the text.
void dieuKienTimTiepXuc(bool adminKd, const QString &user, const QString &text, QString *dieuKien,
                        QVariantList *giaTri);

// Service customer register: code, name, approval; the 500 greatest codes.
QString cauLenhHoSo();
void dieuKienTimHoSo(const QString &text, QString *dieuKien, QVariantList *giaTri);

// Contact-staff administration: every customer with its granted accounts.
QString cauLenhQuanTri();
void dieuKienTimQuanTri(const QString &text, QString *dieuKien, QVariantList *giaTri);

// The contact log; the condition names the customer.
QString cauLenhLichSu();

// Message texts with the customer's name, escaped for the rich-text boxes.
QString thongBaoKhongSua(const QString &ten);
QString thongBaoDaKhoa(const QString &ten);
// The warning of a refused customer delete, ending with the record's own error text.
QString thongBaoKhongXoa(const QString &loi);

} // namespace DanhSachKhachHang

#endif
