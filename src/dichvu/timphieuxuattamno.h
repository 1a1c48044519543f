#ifndef TIMPHIEUXUATTAMNO_H
#define TIMPHIEUXUATTAMNO_H

#include "basefind.h"

// Finds the repair order or parts sale whose lines are marked for temporary issue or owed;
// a pick sends its id.
class TimPhieuXuatTamNo : public BaseFind
{
    Q_OBJECT
public:
    explicit TimPhieuXuatTamNo(QWidget *parent = nullptr);
    QString getSql() override;
    QString getHint() override;
};

#endif
