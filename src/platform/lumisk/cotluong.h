#ifndef COTLUONG_H
#define COTLUONG_H

#include <QStringList>

// The 35 columns of a period's payroll list, shared by the payroll form and the payroll
// detail workbook.
namespace CotLuong {

struct Cot
{
    const char *giaTri;     // the stored value
    bool dinhDang;          // shown as FORMAT(value, 0) in the list
    const char *tieuDe;
    const char *mau;        // header background, "" for none
};

int soCot();
const Cot &cot(int c);
// The SELECT expression of column c in the list.
QString bieuThuc(int c);
// Header texts, with the provisional tax rate in column 28.
QStringList tieuDe(double tyLeTncnTamTinh);

} // namespace CotLuong

#endif
