#ifndef KD_MAUCHITIETDONGTHUNG_H
#define KD_MAUCHITIETDONGTHUNG_H

#include <QDialog>
#include <QSqlRecord>
#include <memory>

class BangTuChon;
class ChooseItem;
class CustomProxyModel;
class MauDongThung;
class QMenu;
class QModelIndex;
class QSqlQueryModel;
namespace Ui {
class KD_MauChiTietDongThung;
}

// The editor of one body template: supplier, body type, model, loads, seats, dimensions,
// prices, and its parts with their standard specifications. Parts added are written at
// once; removals and specifications wait for "Update", which writes the template and its
// parts in one transaction.
class KD_MauChiTietDongThung : public QDialog
{
    Q_OBJECT
public:
    KD_MauChiTietDongThung(const QString &code, QWidget *parent = nullptr);
    ~KD_MauChiTietDongThung() override;

    // Columns of the template-parts grid.
    enum { CotMa, CotTenChiTiet, CotChiTiet, CotQuyCach, CotTenQuyCach, CotId };

    BangTuChon *modelDuocChon() const { return m_duocChon; }
    ChooseItem *chooser() const { return m_chooser; }

public slots:
    void addNewItem();
    void on_pushButtonThemMoi_clicked();
    void on_toolButtonRemove_clicked();
    void on_tableViewChiTietThungDuocChon_clicked(const QModelIndex &index);
    void reciveDataFromCustomDialog(int row, const QSqlRecord &record);
    void customMenuRequested(const QPoint &pos);
    void moFormChinhSuaQuyCachChoChiTiet();

private:
    QSqlQueryModel *taoDanhSach(const QString &sql);
    void napDuLieu();

    QString m_ma;
    std::unique_ptr<Ui::KD_MauChiTietDongThung> ui;
    QSqlQueryModel *m_modelXe;
    QSqlQueryModel *m_loaiThung;
    QSqlQueryModel *m_nhaCungCap;
    QSqlQueryModel *m_chiTietThung;
    BangTuChon *m_duocChon;
    CustomProxyModel *m_proxyChiTiet;
    CustomProxyModel *m_proxyDuocChon;
    std::unique_ptr<MauDongThung> m_banGhi;
    QMenu *m_menu;
    ChooseItem *m_chooser = nullptr;
};

#endif
