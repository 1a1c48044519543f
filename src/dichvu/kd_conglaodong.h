#ifndef KD_CONGLAODONG_H
#define KD_CONGLAODONG_H

#include "danhmucdialog.h"

// The labour-item catalogue: code, description, default quantity and unit typed in the add row.
class KD_CongLaoDong : public DanhMucDialog
{
    Q_OBJECT
public:
    explicit KD_CongLaoDong(QWidget *parent = nullptr);

    static CauHinhDanhMuc cauHinh();
};

#endif
