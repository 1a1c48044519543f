#ifndef NHUDADOC_H
#define NHUDADOC_H

#include <QString>
#include <QStringList>
#include <QVariantList>

// A row a form read and writes back by its key, with no edit counter: the write holds only
// while each column written still holds what was read. NULL matches NULL alone, an empty
// text an empty text alone, and text is compared byte for byte (the collation takes a change
// of case for none).
struct NhuDaDoc
{
    QVariantList khoa;     // the key it was read under
    QVariantList giaTri;   // the values read, in the order of the columns given to dieuKien

    bool coCho(const QVariantList &k) const { return !giaTri.isEmpty() && khoa == k; }
    // " AND a <=> ? AND BINARY b <=> BINARY ?" for cot; the values read appended to *binds.
    QString dieuKien(const QStringList &cot, QVariantList *binds) const;
};

#endif
