#ifndef DQSHAREDQUERY_H
#define DQSHAREDQUERY_H

#include "dqwhere.h"

#include <QExplicitlySharedDataPointer>
#include <QString>
#include <QVariant>

class DQModel;
class DQModelMetaInfo;

// A query over the table of one description; copies share the same query and its position.
//     DQSharedQuery q;
//     q.setMetaInfo(dqMetaInfo<KhachHang>());
//     q = q.filter(DQWhere("TEN", "like", "%An%")).limit(10);
//     if (q.exec()) while (q.next()) q.recordTo(&khachHang);
class DQSharedQuery
{
public:
    DQSharedQuery();
    explicit DQSharedQuery(DQModelMetaInfo *info);
    DQSharedQuery(const DQSharedQuery &other);
    DQSharedQuery &operator=(const DQSharedQuery &other);
    ~DQSharedQuery();

    void setMetaInfo(DQModelMetaInfo *info);
    DQModelMetaInfo *metaInfo() const;

    // Adds the condition (AND) and returns this query.
    DQSharedQuery filter(const DQWhere &where);
    // At most n rows (n <= 0: no limit) and returns this query.
    DQSharedQuery limit(int n);

    bool exec();
    bool next();
    // Copies the current row into the model's fields of the same names.
    bool recordTo(DQModel *model) const;
    // A column of the current row.
    QVariant value(const QString &column) const;

    QString lastError() const;

    struct Data;

private:
    QExplicitlySharedDataPointer<Data> d;
};

#endif
