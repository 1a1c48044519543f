#ifndef NHAPHOPDONG_H
#define NHAPHOPDONG_H

class QWidget;

// The contract import as the HR window runs it: a workbook chosen in a file dialog, the
// progress in a modal dialog, and a summary (or the reason nothing changed) at the end.
namespace NhapHopDong {
void chay(QWidget *cha);
}

#endif
