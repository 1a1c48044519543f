#ifndef DICHVU_H
#define DICHVU_H

#include <QString>
#include <functional>

class QWidget;

// Result of a stock import: rows taken, or the first bad row and why.
struct KetQuaNhapTonKho
{
    bool ok = false;
    int soDong = 0;      // rows written
    int dongLoi = 0;     // workbook row of the first bad row (0 when the file itself failed)
    QString sheet;       // the sheet read
    QString loi;
};

// Service-side helpers of the companion library.
class DichVu
{
public:
    // Imports stock figures from a workbook (layout in README), with a progress dialog and a
    // message that tells how many rows were taken or which row stopped the import.
    static void importTonKho(const QString &xlsxPath, QWidget *parent = nullptr);

    // The import itself, in one transaction: a bad row changes nothing.
    // tienDo(done, total) is called as rows are read; returning false cancels.
    static KetQuaNhapTonKho nhapTonKho(const QString &xlsxPath,
                                       const std::function<bool(int, int)> &tienDo = {});
};

#endif
