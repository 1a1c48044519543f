/*
 * For a displayed relation column, data() searches the related model for the row's key and returns
 * the name beside it; other requests go to Qt's model. generateRoleNames() fills the map
 * roleNames() returns, so it has to run once the columns are known.
 */
#include "qsqlrmodel.h"

#include "sqlrelationaltablemodel.h"

#include <QSqlRecord>
#include <QSqlRelation>

QsqlRModel::QsqlRModel(QObject *parent) : MoHinhBangQuanHe(parent, QSqlDatabase::database())
{
    ghiVanBanDungHop(this);
}

QVariant QsqlRModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DisplayRole && relation(index.column()).isValid()) {
        const QSqlTableModel *lienQuan = relationModel(index.column());
        const QVariant khoa = record(index.row()).value(0);
        // The first row with an equal key wins; a missing related model skips the search.
        for (int i = 0; lienQuan && i < lienQuan->rowCount(); ++i) {
            const QSqlRecord r = lienQuan->record(i);
            if (r.value(0) == khoa)
                return r.value(1);
        }
        // After a select the column already holds the name, under the key column's name.
        return record(index.row()).value(QStringLiteral("LOAITHUNGID"));
    }
    if (index.row() < rowCount())
        return QSqlRelationalTableModel::data(index, role);
    return QVariant(QString());
}

QHash<int, QByteArray> QsqlRModel::roleNames() const
{
    return m_roleNames;
}

void QsqlRModel::generateRoleNames()
{
    m_roleNames.clear();
    // Column 0 gets Qt::UserRole + 1, column 1 gets + 2.
    for (int c = 0; c < columnCount(); ++c)
        m_roleNames[Qt::UserRole + 1 + c] = headerData(c, Qt::Horizontal).toByteArray();
}
