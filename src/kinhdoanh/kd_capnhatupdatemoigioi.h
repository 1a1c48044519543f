#ifndef KD_CAPNHATUPDATEMOIGIOI_H
#define KD_CAPNHATUPDATEMOIGIOI_H

#include "hoahongchomoigioi.h"

#include <QDialog>
#include <memory>

namespace Ui {
class KD_CapNhatUpdateMoiGioi;
}

// Adds one broker under a fresh "MG…" code; accepted only after the row is stored.
class KD_CapNhatUpdateMoiGioi : public QDialog
{
    Q_OBJECT
public:
    explicit KD_CapNhatUpdateMoiGioi(QWidget *parent = nullptr);
    ~KD_CapNhatUpdateMoiGioi() override;

public slots:
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::KD_CapNhatUpdateMoiGioi> ui;
    HoaHongChoMoiGioi m_banGhi;
};

#endif
