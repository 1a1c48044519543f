/*
 * Declares a window built for one account name, with one model read from the database and one held
 * in memory; its slots are wired by name from the designer form or by connect() in the
 * constructor.
 */
#ifndef FORMPHANQUYEN_H
#define FORMPHANQUYEN_H

#include <QModelIndex>
#include <QWidget>

namespace Ui { class FormPhanQuyen; }
class QMenu;
class QSqlQueryModel;
class QStandardItemModel;

// The permission groups one account belongs to: all groups on the left, the account's on the right.
class FormPhanQuyen : public QWidget
{
    Q_OBJECT
public:
    explicit FormPhanQuyen(QString userName, QWidget *parent = nullptr);
    ~FormPhanQuyen() override;

private slots:
    void on_treeViewQuyenuyen_doubleClicked(const QModelIndex &index);
    void on_pushButton_clicked();
    void customMenuRequested(const QPoint &pos);
    void onclickxoa();
    void customMenuRequestedQuyen(const QPoint &pos);
    void onclickxoaQuyen();
    void on_treeViewQuyenuyen_entered(const QModelIndex &index);

private:
    void napTatCaNhom();
    void baoLoiThuHoi(const class QSqlError &err);

    QString m_userName;
    Ui::FormPhanQuyen *ui;
    QSqlQueryModel *m_tatCa;
    // Rows of group id and description as text; additions live only here until
    // on_pushButton_clicked saves them.
    QStandardItemModel *m_cuaTaiKhoan;
    QMenu *m_menu;
    QMenu *m_menuQuyen;
};

#endif
