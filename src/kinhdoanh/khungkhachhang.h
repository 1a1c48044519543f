#ifndef KHUNGKHACHHANG_H
#define KHUNGKHACHHANG_H

#include <QString>
#include <QVariant>

class KhachHang;
class QComboBox;
class QLineEdit;
class QObject;
class QSqlQueryModel;
class QWidget;

// The fields both customer dialogs share: code, name, address, province and district,
// telephones and contact person. Provinces come in provinceid order and the default one is
// row 58; the district combo starts with an empty item.
class KhungKhachHang
{
public:
    static const int TINH_MAC_DINH = 58;

    struct O
    {
        QLineEdit *khid;
        QLineEdit *ten;
        QLineEdit *diaChi;
        QComboBox *tp;
        QComboBox *qh;
        QLineEdit *dienThoai;
        QLineEdit *nguoiLienHe;
        QLineEdit *dienThoaiNlh;
    };

    KhungKhachHang(const O &o, QObject *parent);

    // Gives the province combo its model (which loads the districts of its first row),
    // then selects the default province.
    void napTinhThanh();
    // The districts of the province at that row of the province model.
    void napQuanHuyen(int row);
    // Loads the customer to edit and shows its shared fields (the province before its
    // districts); false, with the debug line, when it cannot be loaded.
    bool nap(KhachHang &kh, const QString &khid) const;
    // Starts a save: refused (with the warning) when the edited customer was never loaded;
    // otherwise cleans the record and sets the shared fields, nothing chosen as NULL.
    bool chuanBiLuu(QWidget *parent, KhachHang &kh, bool taiLoi) const;
    QString tenTp() const;
    QString tenQh() const;

    // Value column 1 of the combo's chosen row, null when none.
    static QVariant giaTriChon(const QComboBox *combo);
    // Chooses the row whose column 1 holds the value; none when no row does.
    static void chonTheoGiaTri(QComboBox *combo, const QVariant &value);
    // A query model over the default connection, run once.
    static QSqlQueryModel *moHinhTra(const QString &sql, QObject *parent);

private:
    O m_o;
    QSqlQueryModel *m_tinhThanh;
};

#endif
