#ifndef DV_CHONPHIEUDENGHITT_H
#define DV_CHONPHIEUDENGHITT_H

#include <QDialog>
#include <QModelIndex>
#include <QVariant>

class PhieuBanVT;
class PhieuSC;
class QSqlQueryModel;
class Ui_DV_ChonPhieuDeNghiTT;

// The part picker of an ordinary request: an open parts sale or repair order is found by
// number or plate and loaded; each double-clicked part line is sent at once.
class DV_ChonPhieuDeNghiTT : public QDialog
{
    Q_OBJECT
public:
    explicit DV_ChonPhieuDeNghiTT(QWidget *parent = nullptr);
    ~DV_ChonPhieuDeNghiTT() override;

    QSqlQueryModel *modelPhieu() const { return m_dsPhieu; }
    QSqlQueryModel *modelVtpt() const { return m_dsVtpt; }

signals:
    // Part, slip number, quantity asked, stock, name, unit, repair order or not, slip id.
    void senData(QVariant vtpt, QVariant soPhieu, QVariant soLuong, double ton, QVariant ten, QVariant dvt,
                 bool laPhieuSC, QVariant idPhieu);

public slots:
    void on_pushButton_clicked();
    void on_lineEdit_returnPressed();
    void on_tableViewDsPhieu_doubleClicked(const QModelIndex &index);
    void on_tableViewDsVtptTrongPhieu_doubleClicked(const QModelIndex &index);

private:
    void hienKhachHang(const QVariant &ma, const QVariant &ten, const QVariant &tel, const QVariant &email,
                       const QVariant &fax, const QVariant &mst, const QVariant &diaChi);
    void datCotDsPhieu();

    Ui_DV_ChonPhieuDeNghiTT *ui;
    QSqlQueryModel *m_dsPhieu;
    QSqlQueryModel *m_dsVtpt;
    PhieuBanVT *m_phieuBan;
    PhieuSC *m_phieuSC;
    // The loaded slip, which every pick describes.
    QVariant m_soPhieu;
    QVariant m_idPhieu;
    bool m_laPhieuSC = false;
    bool m_coPhieu = false;
};

#endif
