#ifndef DIALOGNGHIVIEC_H
#define DIALOGNGHIVIEC_H

#include "nhanvien.h"

#include <QDialog>
#include <memory>

namespace Ui {
class DialogNghiviec;
}

// Records one employee's resignation. OK stores it first: on success the dialog closes
// (finished(1)) and then emits finished(0); on failure it warns and stays open.
class DialogNghiviec : public QDialog
{
    Q_OBJECT
public:
    explicit DialogNghiviec(const QString &nhanVienId, QWidget *parent = nullptr);
    ~DialogNghiviec() override;

public slots:
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::DialogNghiviec> ui;
    QString m_nhanVienId;
    NhanVien m_nhanVien;
};

#endif
