#ifndef SQLRELATIONALTABLEMODEL_H
#define SQLRELATIONALTABLEMODEL_H

#include "mohinhsql.h"

#include <QSet>
#include <QSqlRecord>
#include <QSqlRelation>
#include <QSqlRelationalTableModel>
#include <QSqlTableModel>
#include <memory>
#include <vector>

// A relation of one column to a related table, with its own join kind. Its three names are
// its own; those of the QSqlRelation base stay empty.
class SqlRelation : public MoHinhBangQuanHe, public QSqlRelation
{
    Q_OBJECT
    Q_PROPERTY(int joinKind READ getJoinKind WRITE setJoinKind)
public:
    enum joinKind { LEFT = 0, RIGHT = 1, INNER = 2, OUTER = 3 };
    Q_ENUM(joinKind)

    // Three empty names (not valid), joined LEFT.
    SqlRelation();
    SqlRelation(const QString &tableName, const QString &indexColumn, const QString &displayColumn,
                int joinKind);
    // The names of a plain relation, joined RIGHT.
    explicit SqlRelation(const QSqlRelation &relation);
    SqlRelation(const SqlRelation &other);
    SqlRelation &operator=(const SqlRelation &other);
    ~SqlRelation() override;

    QString tableName() const { return m_table; }
    QString indexColumn() const { return m_indexColumn; }
    QString displayColumn() const { return m_displayColumn; }
    int getJoinKind() const { return m_joinKind; }
    void setTableName(const QString &name) { m_table = name; }
    void setIndexColumn(const QString &name) { m_indexColumn = name; }
    void setDisplayColumn(const QString &name) { m_displayColumn = name; }
    void setJoinKind(int kind) { m_joinKind = kind; }
    bool isValid() const;

private:
    QString m_table;
    QString m_indexColumn;
    QString m_displayColumn;
    int m_joinKind = LEFT;
};

// An editable table model whose relations each carry a join kind, whose statement also
// returns each relation's key column, and which takes a grouping, extra select expressions
// and read-only columns.
class SqlRelationalTableModel : public MoHinhBangQuanHe
{
    Q_OBJECT
public:
    explicit SqlRelationalTableModel(QObject *parent = nullptr, QSqlDatabase db = QSqlDatabase());
    ~SqlRelationalTableModel() override;

    // Also keeps the table's own columns: after a select the model's record is the result's,
    // which holds the relations' names and keys.
    void setTable(const QString &tableName) override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void clear() override;
    void setSort(int column, Qt::SortOrder order) override;
    QString orderByClause() const override;
    QString selectStatement() const override;
    SqlRelationalTableModel *relationModel(int column) const override;
    // A FULL OUTER relation is refused without sending anything: MySQL has no such join.
    bool select() override;
    virtual void setQuery(const QSqlQuery &query);

    using QSqlRelationalTableModel::setRelation;
    void setRelation(int column, const SqlRelation &relation);
    SqlRelation relation(int column) const;
    void setColumnEditable(int column, bool editable);
    void setGroupBy(const QString &columns);
    void addSelectColumn(const QString &expression);
    void clearSelectColumns();
    void clearRelationCaches();

    struct RelationEntry;

private:
    std::vector<std::unique_ptr<RelationEntry>> m_relations;
    QSqlRecord m_tableRecord;
    QSet<int> m_readOnly;
    QString m_groupBy;
    QString m_extraSelect;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

// Makes the model write its text values composed (NFC), whatever form they were typed in, so
// that stored names compare equal. Connecting twice does nothing more.
void ghiVanBanDungHop(QSqlTableModel *model);
// True once ghiVanBanDungHop connected the model.
bool coVanBanDungHop(const QSqlTableModel *model);

#endif
