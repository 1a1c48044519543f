#ifndef DV_HOSOVTPT_H
#define DV_HOSOVTPT_H

#include <QModelIndex>
#include <QVariantList>
#include <QWidget>
#include <memory>

class CustomProxyModel;
class DQWhere;
class QSqlQueryModel;
class QSqlTableModel;
namespace Ui {
class DV_HoSoVtpt;
}

// The parts catalogue browser: the goods of a double-clicked group, or of a search across
// every group; a double-click on a good (or "+") opens the part editor, and the list is
// read again when it closes.
class DV_HoSoVtpt : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoVtpt(QWidget *parent = nullptr);
    ~DV_HoSoVtpt() override;

    QSqlQueryModel *modelHang() const { return m_hang; }
    QSqlTableModel *modelNhom() const { return m_nhom; }

private slots:
    void on_lineEdit_returnPressed();
    void on_pushButton_clicked();
    void on_listView_doubleClicked(const QModelIndex &index);
    void on_tableViewHoSo_doubleClicked(const QModelIndex &index);
    void on_toolButtonTaoPhieuBg_clicked();

private:
    void lietKe(const DQWhere &dieuKien, const QString &tieuDeTen);
    void chayLai();
    void moHang(const QString &vtptId);

    std::unique_ptr<Ui::DV_HoSoVtpt> ui;
    QSqlQueryModel *m_hang;
    CustomProxyModel *m_proxy;
    QSqlTableModel *m_nhom;
    // The last listing, run again after the editor closes.
    QString m_sql;
    QVariantList m_binds;
    QString m_tieuDeTen;
};

#endif
