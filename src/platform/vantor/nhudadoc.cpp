/*
 * Builds the WHERE conditions that let a write succeed only while the columns still hold the
 * values read, with binds in the same order.
 */
#include "nhudadoc.h"

QString NhuDaDoc::dieuKien(const QStringList &cot, QVariantList *binds) const
{
    QString dk;
    for (int i = 0; i < cot.size() && i < giaTri.size(); ++i) {
        const QVariant &v = giaTri.at(i);
        dk += (v.userType() == QMetaType::QString ? QStringLiteral(" AND BINARY %1 <=> BINARY ?")
                                                  : QStringLiteral(" AND %1 <=> ?"))
                  .arg(cot.at(i));
        binds->append(v);
    }
    return dk;
}
