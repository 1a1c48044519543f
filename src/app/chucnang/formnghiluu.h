#ifndef FORMNGHILUU_H
#define FORMNGHILUU_H

#include "nhanvien.h"

#include <QDate>
#include <QVariantList>
#include <QWidget>
#include <memory>

class QAction;
class QMenu;
class QSqlQueryModel;
namespace Ui {
class FormNghiLuu;
}

// The archive of resignations: by date range or name; restores an employee or gives him a
// new code from the list's context menu.
class FormNghiLuu : public QWidget
{
    Q_OBJECT
public:
    explicit FormNghiLuu(QWidget *parent = nullptr);
    ~FormNghiLuu() override;

    // The first day the archive lists when it opens on den: six months back, the day cut
    // to the end of a shorter month.
    static QDate ngayBatDau(const QDate &den);
    QSqlQueryModel *model() const { return m_model; }
    QMenu *menu() const { return m_menu.get(); }

public slots:
    void on_pushButtonTim_clicked();
    void customMenuRequested(const QPoint &pos);
    void phucHoiNhanVien();
    void chuyenMaSo();
    // The employee file of the row, modal.
    void on_treeView_doubleClicked(const QModelIndex &index);

private:
    void chay(const QString &sql, const QVariantList &giaTri);
    void chayLai();
    QString maDangChon() const;

    std::unique_ptr<Ui::FormNghiLuu> ui;
    QSqlQueryModel *m_model;
    std::unique_ptr<QMenu> m_menu;
    QAction *m_phucHoi;
    QAction *m_doiMa;
    NhanVien m_nhanVien;
    QString m_sql;
    QVariantList m_giaTri;
};

#endif
