#ifndef TIMCONGLAODONG_H
#define TIMCONGLAODONG_H

#include "basefind.h"

// Finds a labour item by code, description or unit name; a double-click sends its code
// and the finder stays open for further picks.
class TimCongLaoDong : public BaseFind
{
    Q_OBJECT
public:
    explicit TimCongLaoDong(QWidget *parent = nullptr);
    QString getSql() override;
    QString getHint() override;
};

#endif
