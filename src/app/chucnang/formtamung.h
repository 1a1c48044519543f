#ifndef FORMTAMUNG_H
#define FORMTAMUNG_H

#include "tamung.h"

#include <QSharedPointer>
#include <QWidget>

namespace Ui { class FormTamUng; }
class QAction;
class QMenu;
class QSqlQueryModel;

// The advances of a pay period with their total; delete one, import a "TAMUNG" sheet.
class FormTamUng : public QWidget
{
    Q_OBJECT
public:
    explicit FormTamUng(QWidget *parent = nullptr);
    ~FormTamUng() override;

private slots:
    void customMenuRequested(const QPoint &pos);
    void khi_action_xoa();
    void on_comboBox_currentIndexChanged(int row);
    void on_pushButton_importExcel_clicked();

private:
    // The label with the total of period m_kyTong after the words m_truocTong; unchanged when it
    // cannot be read.
    void hienTong();

    Ui::FormTamUng *ui;
    QSqlQueryModel *m_ds;
    QSqlQueryModel *m_ky;
    QSharedPointer<QMenu> m_menu;
    QAction *m_xoa;
    QAction *m_khongChapNhan;
    QAction *m_duyet;
    TamUng m_tamUng;
    int m_kyTong = 0;
    QString m_truocTong;
};

#endif
