#ifndef LUUPHIEUKHO_H
#define LUUPHIEUKHO_H

#include "phknhapxuat.h"

#include <functional>

class QWidget;

// The save of a warehouse slip dialog: the update of a stored slip, or the first insert
// with danhDau (the source's mark) in the same transaction; the failure warnings and, after
// daLuuXong ran, the confirmation (unless xacNhan is false). True when stored.
bool luuPhieuKho(QWidget *cha, PHKNhapXuat *phieu, bool daLuu, const PHKNhapXuat::DanhDauNguon &danhDau,
                 const std::function<void()> &daLuuXong = {}, bool xacNhan = true);

#endif
