#ifndef MANAGEINDEX_H
#define MANAGEINDEX_H

#include <QString>

// Keys of the HR tables: prefix + six digits, drawn from the shared counter so that two
// instances never get the same one.
class ManageIndex
{
public:
    ManageIndex();
    ~ManageIndex();

    // The next key of the table's primary-key column with this prefix ("HS000012");
    // empty, with lastError() set, when none can be drawn.
    QString getNextIndexCode(const QString &table, const QString &prefix);
    // The same for a named key column.
    QString getNextIndexCode(const QString &table, const QString &prefix, const QString &column);
    QString lastError() const { return m_loi; }

private:
    QString m_loi;
};

#endif
