#ifndef TIENTRINH_H
#define TIENTRINH_H

#include "nhanvien.h"

#include <QProgressDialog>

// The modal progress dialog of a workbook import or export, fed by the operation's callback.
class TienTrinh
{
public:
    TienTrinh(const QString &nhan, QWidget *parent);
    ~TienTrinh();
    NhanVien::TienDo baoCao();
    QProgressDialog *hop() { return &m_hop; }

private:
    QProgressDialog m_hop;
};

#endif
