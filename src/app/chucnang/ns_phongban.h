#ifndef NS_PHONGBAN_H
#define NS_PHONGBAN_H

#include "danhmucdialog.h"

// The department catalogue of the main windows.
class NS_PhongBan : public DanhMucDialog
{
public:
    explicit NS_PhongBan(QWidget *parent = nullptr);
};

#endif
