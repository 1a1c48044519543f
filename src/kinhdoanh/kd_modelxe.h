#ifndef KD_MODELXE_H
#define KD_MODELXE_H

#include <QDialog>
#include <memory>

class CustomProxyModel;
class QMenu;
class QSqlRelationalTableModel;
namespace Ui {
class KD_ModelXe;
}

// The list of vehicle models in use; "+" and a double click open the editor, the row
// header's "Xóa" marks a row and OK writes the marks and grid edits in one transaction.
class KD_ModelXe : public QDialog
{
    Q_OBJECT
public:
    explicit KD_ModelXe(QWidget *parent = nullptr);
    ~KD_ModelXe() override;

    QSqlRelationalTableModel *model() const { return m_model; }

public slots:
    void on_toolButtonTaoMoi_clicked();
    void on_tableView_doubleClicked(const QModelIndex &index);
    void customMenuRequested(const QPoint &pos);
    void xoa();
    void on_buttonBox_accepted();

private:
    void moTrinhSua(const QString &key);

    std::unique_ptr<Ui::KD_ModelXe> ui;
    QSqlRelationalTableModel *m_model;
    CustomProxyModel *m_proxy;
    QMenu *m_menu;
};

#endif
