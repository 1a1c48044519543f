#ifndef APPST_H
#define APPST_H

#include <QString>

class QTableView;

// Table header layout kept in the user's settings (organisation and application "Qelvo").
class appst
{
public:
    static void readSettings(QTableView *view, const QString &geometryKey, const QString &stateKey);
    static void saveTableSetting(QTableView *view, const QString &geometryKey, const QString &stateKey);
};

#endif
