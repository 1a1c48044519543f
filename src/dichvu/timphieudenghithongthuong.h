#ifndef TIMPHIEUDENGHITHONGTHUONG_H
#define TIMPHIEUDENGHITHONGTHUONG_H

#include "basefind.h"

// Finds an open ordinary purchase request by number, date or reason; a pick sends its key.
class TimPhieuDeNghiThongThuong : public BaseFind
{
    Q_OBJECT
public:
    explicit TimPhieuDeNghiThongThuong(QWidget *parent = nullptr);
    QString getSql() override;
    QString getHint() override;
};

#endif
