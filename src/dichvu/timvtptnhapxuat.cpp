#include "timvtptnhapxuat.h"

TimVtptNhapXuat::TimVtptNhapXuat(bool vtpt, bool vtds, bool tatCa, QWidget *parent)
    : TimVtpt(vtpt, vtds, tatCa, false, parent, true)
{
    // Again, so the search line takes this finder's hint.
    setTitle(QStringLiteral("Tìm vtpt"));
}

QString TimVtptNhapXuat::getHint()
{
    return QStringLiteral("Tìm mã, tên vtpt");
}
