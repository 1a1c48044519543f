#ifndef KD_QUYCACH_H
#define KD_QUYCACH_H

#include "danhmucdialog.h"

// The specification catalogue (QUY_CACH).
class KD_QuyCach : public DanhMucDialog
{
public:
    explicit KD_QuyCach(QWidget *parent = nullptr);
};

// The settings both body catalogues share: a "CT" or "QC" code, the typed name into TEN.
CauHinhDanhMuc cauHinhDanhMucThung(const QString &tieuDe, QSize kichThuoc, const QString &tienTo);

#endif
