#ifndef KD_PHUKIENOPTION_H
#define KD_PHUKIENOPTION_H

#include "phukienoption.h"

#include <QDialog>
#include <memory>

class CustomProxyModel;
class QMenu;
class QSqlQueryModel;
namespace Ui {
class KD_PhuKienOption;
}

// The accessories and options with unit and formatted prices; "+" and a double click open
// the editor, the row header's "Xóa" deletes a row at once.
class KD_PhuKienOption : public QDialog
{
    Q_OBJECT
public:
    explicit KD_PhuKienOption(QWidget *parent = nullptr);
    ~KD_PhuKienOption() override;

    QSqlQueryModel *model() const { return m_model; }
    static const QString cauLenh;

public slots:
    void on_toolButton_clicked();
    void on_tableView_doubleClicked(const QModelIndex &index);
    void customMenuRequested(const QPoint &pos);
    void xoa();
    void on_buttonBox_accepted();

private:
    void moTrinhSua(const QString &code);
    void napLai();

    std::unique_ptr<Ui::KD_PhuKienOption> ui;
    QSqlQueryModel *m_model;
    CustomProxyModel *m_proxy;
    QMenu *m_menu;
    PhuKienOption m_banGhi;
};

#endif
