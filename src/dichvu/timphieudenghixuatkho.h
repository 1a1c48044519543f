#ifndef TIMPHIEUDENGHIXUATKHO_H
#define TIMPHIEUDENGHIXUATKHO_H

#include "basefind.h"

// Finds the repair order or parts sale an issue slip is made from; a pick sends its id.
class TimPhieuDeNghiXuatKho : public BaseFind
{
    Q_OBJECT
public:
    explicit TimPhieuDeNghiXuatKho(QWidget *parent = nullptr);
    QString getSql() override;
    QString getHint() override;
};

#endif
