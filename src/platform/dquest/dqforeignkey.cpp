/*
 * Fetches the row a foreign key refers to with a query limited to one row, and empties the target
 * record when no row comes back.
 */
#include "dqforeignkey.h"
#include "dqsharedquery.h"

#include <QDebug>

bool dqnoibo::napKhoaNgoai(DQModel *m, const QVariant &key)
{
    DQModelMetaInfo *info = m->metaInfo();
    DQSharedQuery q;
    q.setMetaInfo(info);
    q = q.filter(DQWhere(m->primaryKeyName(), QStringLiteral("="), key)).limit(1);
    q.setMetaInfo(info);
    if (q.exec() && q.next()) {
        q.recordTo(m);
        return true;
    }
    // Never the record of a previous key.
    m->clear();
    // With no error text, no row matched, and m keeps its present message.
    if (!q.lastError().isEmpty())
        m->thongBaoLoi = q.lastError();
    return false;
}

void dqnoibo::baoNapKhoaNgoai(const QVariant &khoaTruoc)
{
    qDebug("%s", qUtf8Printable(QStringLiteral("kiem  tra load du lieu ") + khoaTruoc.toString()));
}
