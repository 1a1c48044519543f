#ifndef DIALOGTAMUNG_H
#define DIALOGTAMUNG_H

#include "tamung.h"

#include <QDialog>

namespace Ui { class DialogTamUng; }
class QSqlQueryModel;

// One salary advance of one employee; OK stores it and closes only once it is stored.
class DialogTamUng : public QDialog
{
    Q_OBJECT
public:
    explicit DialogTamUng(QString nhanVienId, QWidget *parent = nullptr);
    ~DialogTamUng() override;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogTamUng *ui;
    QString m_nhanVienId;
    QSqlQueryModel *m_ky;
    TamUng m_tamUng;
};

#endif
