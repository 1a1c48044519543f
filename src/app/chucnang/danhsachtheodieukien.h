#ifndef DANHSACHTHEODIEUKIEN_H
#define DANHSACHTHEODIEUKIEN_H

#include "dqwhere.h"

#include <QString>

class QSqlQueryModel;

// A list's base query plus one condition (none when it is null) and a tail such as an
// ORDER BY, run into the model with every value bound. A failed run leaves the model empty
// and goes to the warning output under the list's name.
bool chayDanhSach(QSqlQueryModel *model, const QString &cauGoc, const DQWhere &dieuKien, const QString &duoi,
                  const char *tenDanhSach);

#endif
