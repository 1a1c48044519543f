#ifndef CAULENH_H
#define CAULENH_H

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>
#include <QVector>
#include <functional>

// Prepared statements by the number of rows they take: each is prepared once.
class CauLenh
{
public:
    explicit CauLenh(std::function<QString(int)> sql) : m_sql(std::move(sql)) {}
    QSqlQuery *cho(int soDong, QSqlError *loi)
    {
        auto it = m_q.find(soDong);
        if (it == m_q.end()) {
            it = m_q.insert(soDong, QSqlQuery());
            if (!it->prepare(m_sql(soDong))) {
                *loi = it->lastError();
                m_q.erase(it);
                return nullptr;
            }
        }
        return &it.value();
    }
    // Runs the statement over the rows' values, one after another in the binds.
    QSqlQuery *chay(const QVector<QVariantList> &dong, QSqlError *loi)
    {
        QSqlQuery *q = cho(dong.size(), loi);
        if (!q)
            return nullptr;
        int i = 0;
        for (const QVariantList &d : dong)
            for (const QVariant &v : d)
                q->bindValue(i++, v);
        if (q->exec())
            return q;
        *loi = q->lastError();
        return nullptr;
    }

private:
    std::function<QString(int)> m_sql;
    QHash<int, QSqlQuery> m_q;
};

#endif
