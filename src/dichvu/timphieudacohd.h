#ifndef TIMPHIEUDACOHD_H
#define TIMPHIEUDACOHD_H

#include "basefind.h"

// Invoiced repair orders and parts sales whose commission is still to be proposed
// (CO_CHI_HH set, DA_CHI_HH not yet); a pick sends the slip's key.
class TimPhieuDaCoHD : public BaseFind
{
    Q_OBJECT
public:
    explicit TimPhieuDaCoHD(QWidget *parent = nullptr);
    QString getSql() override;
    QString getHint() override;
};

#endif
