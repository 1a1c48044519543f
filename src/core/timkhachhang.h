#ifndef TIMKHACHHANG_H
#define TIMKHACHHANG_H

#include "basefind.h"

// Finds a customer (KHACH_HANG) by code, name or tax code; a pick sends KHID.
class TimKhachHang : public BaseFind
{
    Q_OBJECT
public:
    explicit TimKhachHang(QWidget *parent = nullptr);
    QString getSql() override;
    QString getHint() override;
};

#endif
