#ifndef TIMLICHSUAXE_H
#define TIMLICHSUAXE_H

#include "timkhachhang.h"
#include "timvtpt.h"

// A part finder with sale price, stock and location in the current warehouse, without the
// parts kind's warehouse column. No form opens it.
class TimLichSuaXe : public TimVtpt
{
    Q_OBJECT
public:
    TimLichSuaXe(bool vtpt, bool vtds, bool tatCa, QWidget *parent = nullptr);
};

// The customer finder under another name; no form opens it.
class TimLichSuSuaXe : public TimKhachHang
{
    Q_OBJECT
public:
    explicit TimLichSuSuaXe(QWidget *parent = nullptr) : TimKhachHang(parent) {}
};

#endif
