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

    // The file and the last row of a workbook import: an existing .xlsx, then the last row
    // asked with the texts given (a text that is not a number reads 0); false when cancelled.
    // An existing .xlsx chosen in a file dialog; false when cancelled.
    static bool chonTep(QWidget *parent, QString *tep);
    static bool chonTepVaDong(QWidget *parent, const QString &tieuDe, const QString &nhan,
                              const QString &macDinh, QString *tep, int *dongCuoi);

private:
    QProgressDialog m_hop;
};

#endif
