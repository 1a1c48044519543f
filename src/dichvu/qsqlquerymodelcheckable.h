/*
 * Presents a query's result with one extra trailing column that answers each role with an empty
 * value, and refuses edits made through setData.
 */
#ifndef QSQLQUERYMODELCHECKABLE_H
#define QSQLQUERYMODELCHECKABLE_H

#include "mohinhsql.h"

// A query model with one empty column after its query's columns.
class QsqlQueryModelCheckable : public MoHinhTruyVan
{
    Q_OBJECT
public:
    explicit QsqlQueryModelCheckable(QObject *parent = nullptr) : MoHinhTruyVan(parent) {}

    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A cell has no children in a table, so only the root counts columns; a three-column query
        // reports 4.
        return parent.isValid() ? 0 : QSqlQueryModel::columnCount(parent) + 1;
    }
    QVariant data(const QModelIndex &item, int role = Qt::DisplayRole) const override
    {
        if (item.column() >= QSqlQueryModel::columnCount())
            return QVariant();
        return QSqlQueryModel::data(item, role);
    }
    bool setData(const QModelIndex &, const QVariant &, int = Qt::EditRole) override { return false; }
};

#endif
