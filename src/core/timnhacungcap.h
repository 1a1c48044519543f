#ifndef TIMNHACUNGCAP_H
#define TIMNHACUNGCAP_H

#include "basefind.h"

// Finds a supplier (NHA_CUNG_CAP) by code, name or tax code; a pick sends NCCID.
class TimNhaCungCap : public BaseFind
{
    Q_OBJECT
public:
    explicit TimNhaCungCap(QWidget *parent = nullptr);
    QString getSql() override;
    QString getHint() override;
};

#endif
