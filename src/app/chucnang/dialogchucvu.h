#ifndef DIALOGCHUCVU_H
#define DIALOGCHUCVU_H

#include "chucvu.h"

#include <QDialog>
#include <QPoint>
#include <memory>

class QMenu;
class QSqlTableModel;
namespace Ui {
class DialogChucVu;
}

// The job-title catalogue: adds a title by name, deletes the title of a row, and edits the
// titles in place while "Sửa" is checked; OK writes the edits.
class DialogChucVu : public QDialog
{
    Q_OBJECT
public:
    explicit DialogChucVu(QWidget *parent = nullptr);
    ~DialogChucVu() override;

    QSqlTableModel *model() const { return m_model; }

public slots:
    void on_buttonBox_accepted();
    void on_pushButton_clicked();
    void customMenuRequested(const QPoint &pos);
    void xoaChucVu();

private:
    std::unique_ptr<Ui::DialogChucVu> ui;
    QSqlTableModel *m_model;
    ChucVu m_chucVu;
    QMenu *m_menu;
};

#endif
