#ifndef DIALOGTUYENNHANHNV_H
#define DIALOGTUYENNHANHNV_H

#include "hoso.h"

#include <QDialog>
#include <memory>

class QSqlQueryModel;
namespace Ui {
class DialogTuyenNhanhNV;
}

// Hires the candidate of one file: job title, department, first day, approver and note.
class DialogTuyenNhanhNV : public QDialog
{
    Q_OBJECT
public:
    explicit DialogTuyenNhanhNV(const QString &hoSoId, QWidget *parent = nullptr);
    ~DialogTuyenNhanhNV() override;

public slots:
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::DialogTuyenNhanhNV> ui;
    QString m_hoSoId;
    HoSo m_hoSo;
    QSqlQueryModel *m_modelChucVu;
    QSqlQueryModel *m_modelPhongBan;
};

#endif
