#ifndef SINHNHAT_H
#define SINHNHAT_H

#include <QDate>
#include <QString>

class QAbstractItemModel;

// The birthdays of the month and their workbook.
class SinhNhat
{
public:
    // The list statement for a month (1 to 12): full birth dates of that month, and in
    // January (by the server's date) those known by their year alone.
    static QString cauLenh(int thang);
    // The director whose name signs the list: the first area's.
    static QString tenGiamDoc();
    // Writes the list from the template (a missing one gives an empty workbook) into tep.
    // An empty name writes nothing.
    static bool xuatExcel(const QAbstractItemModel *model, const QString &mau, const QString &tep,
                          const QDate &ngay, const QString &giamDoc, QString *loi);
};

#endif
