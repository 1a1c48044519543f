#ifndef KD_CHITIETTHUNG_H
#define KD_CHITIETTHUNG_H

#include "danhmucdialog.h"

class QModelIndex;

// The body-part catalogue (CHI_TIET_THUNG); a double-click on a part opens its allowed
// specifications.
class KD_ChiTietThung : public DanhMucDialog
{
    Q_OBJECT
public:
    explicit KD_ChiTietThung(QWidget *parent = nullptr);

public slots:
    void on_tableView_doubleClicked(const QModelIndex &index);
};

#endif
