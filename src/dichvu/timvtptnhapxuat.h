#ifndef TIMVTPTNHAPXUAT_H
#define TIMVTPTNHAPXUAT_H

#include "timvtpt.h"

// Goods with their stock in the current warehouse at the dealer price, for receipt lines;
// a pick sends VTPTID and the finder stays open for the next one.
class TimVtptNhapXuat : public TimVtpt
{
    Q_OBJECT
public:
    TimVtptNhapXuat(bool vtpt, bool vtds, bool tatCa, QWidget *parent = nullptr);
    QString getHint() override;
};

#endif
