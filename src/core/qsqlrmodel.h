#ifndef QSQLRMODEL_H
#define QSQLRMODEL_H

#include "mohinhsql.h"

#include <QHash>

// A relational table model that shows, for a relation column, the related row's name even
// while the cell holds a key not yet saved. Written for a relation on column 0 to a table
// whose first two columns are its key and its name (the customer-needs grid).
class QsqlRModel : public MoHinhBangQuanHe
{
    Q_OBJECT
public:
    explicit QsqlRModel(QObject *parent = nullptr);

    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    void generateRoleNames();

private:
    QHash<int, QByteArray> m_roleNames;
};

#endif
