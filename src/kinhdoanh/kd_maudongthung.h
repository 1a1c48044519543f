#ifndef KD_MAUDONGTHUNG_H
#define KD_MAUDONGTHUNG_H

#include <QDialog>
#include <memory>

class CustomProxyModel;
class MauDongThung;
class QMenu;
class QModelIndex;
class QSqlTableModel;
namespace Ui {
class KD_MauDongThung;
}

// The body-template list: create a template from a code and a description, delete one (with
// its parts), open one in the editor.
class KD_MauDongThung : public QDialog
{
    Q_OBJECT
public:
    explicit KD_MauDongThung(QWidget *parent = nullptr);
    ~KD_MauDongThung() override;

    QSqlTableModel *model() const { return m_model; }

public slots:
    void on_buttonBox_accepted();
    void on_pushButton_clicked();
    void customMenuRequested(const QPoint &pos);
    void xoa();
    void on_tableView_doubleClicked(const QModelIndex &index);

private:
    std::unique_ptr<Ui::KD_MauDongThung> ui;
    QSqlTableModel *m_model;
    CustomProxyModel *m_proxy;
    QMenu *m_menu;
    std::unique_ptr<MauDongThung> m_banGhi;
};

#endif
