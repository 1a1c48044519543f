#ifndef TIMPHIEUDENGHINHAPKHO_H
#define TIMPHIEUDENGHINHAPKHO_H

#include "basefind.h"

// The open reserve requests, latest number first; a pick sends PHKDNDUTRUID.
class TimPhieuDeNghiNhapKho : public BaseFind
{
    Q_OBJECT
public:
    explicit TimPhieuDeNghiNhapKho(QWidget *parent = nullptr);
    QString getSql() override;
    QString getHint() override;
};

#endif
