/*
 * The model selects a table with its related tables joined in, so that a key column shows the
 * related row's display column. setTable() records the table's own columns, setRelation() ties a
 * relation to a column number, and selectStatement() builds the SQL from both, with relTblAl_N as
 * the alias for column N. When a related cell is edited, setData() looks the key up in a
 * dictionary filled from a child model on first need. The functions at the end make a model write
 * its strings in composed Unicode form.
 */
#include "sqlrelationaltablemodel.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

SqlRelation::SqlRelation() : MoHinhBangQuanHe(), QSqlRelation() {}

SqlRelation::SqlRelation(const QString &tableName, const QString &indexColumn,
                         const QString &displayColumn, int joinKind)
    : MoHinhBangQuanHe(), QSqlRelation(), m_table(tableName), m_indexColumn(indexColumn),
      m_displayColumn(displayColumn), m_joinKind(joinKind)
{
}

// Qt's relation carries no join kind, so RIGHT is taken: related rows that no row of the table
// refers to are selected too.
SqlRelation::SqlRelation(const QSqlRelation &relation)
    : MoHinhBangQuanHe(), QSqlRelation(), m_table(relation.tableName()),
      m_indexColumn(relation.indexColumn()), m_displayColumn(relation.displayColumn()), m_joinKind(RIGHT)
{
}

// A QObject cannot be copied, so the bases are built afresh and only the four describing fields
// are carried over.
SqlRelation::SqlRelation(const SqlRelation &other)
    : MoHinhBangQuanHe(), QSqlRelation(), m_table(other.m_table),
      m_indexColumn(other.m_indexColumn), m_displayColumn(other.m_displayColumn),
      m_joinKind(other.m_joinKind)
{
}

SqlRelation &SqlRelation::operator=(const SqlRelation &other)
{
    m_table = other.m_table;
    m_indexColumn = other.m_indexColumn;
    m_displayColumn = other.m_displayColumn;
    m_joinKind = other.m_joinKind;
    return *this;
}

SqlRelation::~SqlRelation() = default;

bool SqlRelation::isValid() const
{
    // A default-built relation fails this test, which is how a column without a relation is told
    // apart.
    return !m_table.isEmpty() && !m_indexColumn.isEmpty() && !m_displayColumn.isEmpty();
}

// ---------------------------------------------------------------------------------------

struct SqlRelationalTableModel::RelationEntry
{
    SqlRelation relation;
    SqlRelationalTableModel *model = nullptr;   // child of the owner
    QHash<QString, QVariant> dictionary;        // key text -> display value
    // Stays null in entries that setRelation() adds only to reach a higher column.
    SqlRelationalTableModel *owner = nullptr;
    bool dictionaryInitialized = false;

    SqlRelationalTableModel *relatedModel()
    {
        // Made and selected on first use, then kept until clearRelationCaches().
        if (!model) {
            model = new SqlRelationalTableModel(owner, owner->database());
            model->setTable(relation.tableName());
            model->select();
        }
        return model;
    }

    void populateDictionary()
    {
        if (!relation.isValid() || !owner)
            return;
        SqlRelationalTableModel *m = relatedModel();
        // Drivers may deliver rows in batches; without this loop keys in later batches would be
        // missing and setData() would refuse them.
        while (m->canFetchMore())
            m->fetchMore();
        const QSqlDriver *drv = owner->database().driver();
        auto strip = [drv](const QString &s) {
            return drv && drv->isIdentifierEscaped(s, QSqlDriver::FieldName)
                       ? drv->stripDelimiters(s, QSqlDriver::FieldName)
                       : s;
        };
        // Record fields carry bare names, so a quoted column name has to lose its quotes to be
        // found.
        const QString index = strip(relation.indexColumn());
        const QString display = strip(relation.displayColumn());
        for (int r = 0; r < m->rowCount(); ++r) {
            const QSqlRecord rec = m->record(r);
            // Keys are held as text, so the number 5 and the string "5" match. Of rows with equal
            // keys the last one stays.
            dictionary[rec.value(index).toString()] = rec.value(display);
        }
        // Set for an empty table as well, so it is not read again at each edit. Rows added to the
        // related table later stay unknown until clearRelationCaches().
        dictionaryInitialized = true;
    }
};

namespace {

QString tuKhoaNoi(int kind)
{
    switch (kind) {
    case SqlRelation::LEFT:
        return QStringLiteral(" LEFT JOIN ");
    case SqlRelation::RIGHT:
        return QStringLiteral(" RIGHT JOIN ");
    case SqlRelation::INNER:
        return QStringLiteral(" INNER JOIN ");
    case SqlRelation::OUTER:
        return QStringLiteral(" FULL OUTER JOIN ");
    default:
        return QStringLiteral(" JOIN ");
    }
}

QString boDauNgoac(const QSqlDriver *drv, const QString &s, QSqlDriver::IdentifierType kieu)
{
    return drv && drv->isIdentifierEscaped(s, kieu) ? drv->stripDelimiters(s, kieu) : s;
}

// The related table's name after its last ".".
QString tenBangNgan(const QSqlDriver *drv, const QString &table)
{
    // "kho.hang" gives "hang"; without a dot lastIndexOf() is -1 and the whole name is taken.
    return boDauNgoac(drv, table.mid(table.lastIndexOf(QLatin1Char('.')) + 1), QSqlDriver::TableName);
}

} // namespace

SqlRelationalTableModel::SqlRelationalTableModel(QObject *parent, QSqlDatabase db)
    : MoHinhBangQuanHe(parent, db)
{
    clear();
    ghiVanBanDungHop(this);
}

SqlRelationalTableModel::~SqlRelationalTableModel() = default;

void SqlRelationalTableModel::setTable(const QString &tableName)
{
    MoHinhBangQuanHe::setTable(tableName);
    // Read after the base call, because Qt's setTable() clears the model and clear() empties this
    // record. For the same reason a grouping or an extra column has to be set after the table.
    m_tableRecord = database().record(tableName);
}

void SqlRelationalTableModel::setRelation(int column, const SqlRelation &relation)
{
    if (column < 0)
        return;
    // Entries are indexed by column: a first relation on column 3 creates entries 0 to 3, of which
    // 0 to 2 stay invalid.
    while (int(m_relations.size()) <= column)
        m_relations.emplace_back(new RelationEntry);
    RelationEntry &e = *m_relations[size_t(column)];
    e.owner = this;
    e.relation = relation;
}

SqlRelation SqlRelationalTableModel::relation(int column) const
{
    // A column outside the list gives an invalid relation, so callers need only test isValid().
    if (column < 0 || column >= int(m_relations.size()))
        return SqlRelation();
    return m_relations[size_t(column)]->relation;
}

SqlRelationalTableModel *SqlRelationalTableModel::relationModel(int column) const
{
    if (column < 0 || column >= int(m_relations.size()))
        return nullptr;
    RelationEntry &e = *m_relations[size_t(column)];
    if (!e.relation.isValid() || !e.owner)
        return nullptr;
    // The first call for a column runs a query on the related table.
    return e.relatedModel();
}

bool SqlRelationalTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int c = index.column();
    if (role == Qt::EditRole && c > 0 && c < int(m_relations.size())) {
        RelationEntry &e = *m_relations[size_t(c)];
        if (e.relation.isValid() && e.owner) {
            if (!e.dictionaryInitialized)
                e.populateDictionary();
            // The value must be a key, not the displayed name. An unknown key returns false and
            // leaves the cell as it was.
            if (!e.dictionary.contains(value.toString()))
                return false;
        }
    }
    // Goes past QSqlRelationalTableModel, whose setData() checks Qt's own relations and not
    // m_relations.
    return QSqlTableModel::setData(index, value, role);
}

Qt::ItemFlags SqlRelationalTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QSqlTableModel::flags(index);
    if (m_readOnly.contains(index.column()))
        f &= ~Qt::ItemIsEditable;
    return f;
}

void SqlRelationalTableModel::setColumnEditable(int column, bool editable)
{
    if (editable)
        m_readOnly.remove(column);
    else
        m_readOnly.insert(column);
}

void SqlRelationalTableModel::clear()
{
    // m_relations and m_readOnly are not emptied here, so they carry over to the next table.
    QSqlRelationalTableModel::clear();
    m_tableRecord = QSqlRecord();
    m_groupBy.clear();
    m_extraSelect.clear();
}

void SqlRelationalTableModel::setSort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
}

void SqlRelationalTableModel::setGroupBy(const QString &columns)
{
    // The leading space lets selectStatement() append the clause as it is; an empty list removes
    // the grouping.
    m_groupBy = columns.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + columns;
}

void SqlRelationalTableModel::addSelectColumn(const QString &expression)
{
    // Starts with a comma because it follows the column list. Calls add up until
    // clearSelectColumns() or clear().
    m_extraSelect += QStringLiteral(" ,") + expression;
}

void SqlRelationalTableModel::clearSelectColumns()
{
    m_extraSelect.clear();
}

void SqlRelationalTableModel::clearRelationCaches()
{
    for (auto &e : m_relations) {
        // Pointers obtained earlier from relationModel() are invalid after this; the next use
        // builds the model and the dictionary again.
        delete e->model;
        e->model = nullptr;
        e->dictionary.clear();
        e->dictionaryInitialized = false;
    }
}

QString SqlRelationalTableModel::orderByClause() const
{
    const SqlRelation r = relation(m_sortColumn);
    // Sorts by the displayed name, not the key: column 2 showing TEN gives "ORDER BY
    // relTblAl_2.TEN ASC".
    if (m_sortColumn >= 0 && r.isValid())
        return QStringLiteral("ORDER BY relTblAl_%1.%2%3")
            .arg(m_sortColumn)
            .arg(r.displayColumn(), m_sortOrder == Qt::DescendingOrder ? QStringLiteral(" DESC")
                                                                      : QStringLiteral(" ASC"));
    return QSqlTableModel::orderByClause();
}

QString SqlRelationalTableModel::selectStatement() const
{
    const QString table = tableName();
    if (table.isEmpty())
        return QString();
    // The table's columns, not record(): after a select that is the result's record.
    const QSqlRecord rec = m_tableRecord;
    const QSqlDriver *drv = database().driver();
    auto tenCot = [drv](const QString &s) {
        return drv ? drv->escapeIdentifier(s, QSqlDriver::FieldName) : s;
    };

    // How often each shown name occurs: a relation shows its display column under the
    // related table's own spelling of it.
    QStringList ten;
    QHash<QString, int> dem;
    for (int i = 0; i < rec.count(); ++i) {
        const SqlRelation r = relation(i);
        QString t = rec.fieldName(i);
        if (r.isValid()) {
            t = boDauNgoac(drv, r.displayColumn(), QSqlDriver::FieldName);
            // The hash tells upper from lower case, so a relation given as "ten" has to be counted
            // under the table's spelling "TEN" to meet another column of that name.
            const QSqlRecord rr = database().record(r.tableName());
            for (int k = 0; k < rr.count(); ++k)
                if (rr.fieldName(k).compare(t, Qt::CaseInsensitive) == 0) {
                    t = rr.fieldName(k);
                    break;
                }
        }
        ten << t;
        ++dem[t];
    }

    QString ds;
    QString noi;
    for (int j = 0; j < rec.count(); ++j) {
        const SqlRelation r = relation(j);
        if (!ds.isEmpty())
            ds += QStringLiteral(", ");
        if (!r.isValid()) {
            // Qualified with the table, since a joined table may have a column of the same name.
            ds += table + QLatin1Char('.') + tenCot(rec.fieldName(j));
            continue;
        }
        const QString alias = QStringLiteral("relTblAl_%1").arg(j);
        ds += alias + QLatin1Char('.') + r.displayColumn();
        // A reference, so the count falls as names are given out. Two relations showing TEN from
        // table KHO start at 2: the first becomes KHO_TEN_2, the second finds 1 and stays TEN.
        // Plain columns count too but are not renamed.
        int &n = dem[ten.at(j)];
        if (n > 1) {
            ds += QStringLiteral(" AS %1_%2_%3")
                      .arg(tenBangNgan(drv, r.tableName()),
                           boDauNgoac(drv, r.displayColumn(), QSqlDriver::FieldName))
                      .arg(n);
            --n;
        }
        // For column 1 this reads like " LEFT JOIN KHO relTblAl_1 ON HANG.KHOID = relTblAl_1.ID".
        // The alias lets two columns refer to the same table.
        noi += tuKhoaNoi(r.getJoinKind()) + r.tableName() + QLatin1Char(' ') + alias + QStringLiteral(" ON ")
               + table + QLatin1Char('.') + tenCot(rec.fieldName(j)) + QStringLiteral(" = ") + alias
               + QLatin1Char('.') + r.indexColumn();
    }
    // The related keys come in a second pass, behind all the table's columns: result column N
    // remains table column N, on which relation(N) depends. The key ID of KHO is then named
    // KHO_ID.
    for (int j = 0; j < rec.count(); ++j) {
        const SqlRelation r = relation(j);
        if (r.isValid())
            ds += QStringLiteral(", relTblAl_%1.%2 AS %3_%4")
                      .arg(j)
                      .arg(r.indexColumn(), tenBangNgan(drv, r.tableName()), r.indexColumn());
    }
    if (!m_extraSelect.isEmpty())
        ds += m_extraSelect + QLatin1Char(' ');
    // Reached when the table yielded no columns and no extra one was added.
    if (ds.isEmpty())
        return QString();

    QString sql = QStringLiteral("SELECT ") + ds + QStringLiteral(" FROM ") + table + noi;
    if (!filter().isEmpty())
        sql += QStringLiteral(" WHERE (") + filter() + QStringLiteral(") ");
    // SQL wants the grouping after WHERE and before ORDER BY.
    sql += m_groupBy;
    const QString order = orderByClause();
    if (!order.isEmpty())
        sql += QLatin1Char(' ') + order;
    return sql;
}

bool SqlRelationalTableModel::select()
{
    // Checked before any query is sent: the rows already loaded stay, and lastError() names the
    // related table.
    for (const auto &e : m_relations)
        if (e->relation.isValid() && e->relation.getJoinKind() == SqlRelation::OUTER) {
            setLastError(QSqlError(QStringLiteral("FULL OUTER JOIN"),
                                   QStringLiteral("Cơ sở dữ liệu MySQL không hỗ trợ FULL OUTER JOIN "
                                                  "(quan hệ của bảng %1)")
                                       .arg(e->relation.tableName()),
                                   QSqlError::StatementError));
            return false;
        }
    return MoHinhBangQuanHe::select();
}

void SqlRelationalTableModel::setQuery(const QSqlQuery &query)
{
    qDebug() << "Last query " << query.lastQuery();
    QSqlTableModel::setQuery(query);
}

namespace {

void soanVanBanDungHop(QSqlRecord &r)
{
    for (int i = 0; i < r.count(); ++i) {
        const QVariant v = r.value(i);
        // Numbers, dates and NULLs pass unchanged. An "e" followed by a combining acute, two
        // characters, becomes the single "é", so that texts that look alike also compare alike.
        if (v.userType() == QMetaType::QString && !v.isNull())
            r.setValue(i, v.toString().normalized(QString::NormalizationForm_C));
    }
}

const char *const kVanBanDungHop = "ghiVanBanDungHop";

} // namespace

bool coVanBanDungHop(const QSqlTableModel *model)
{
    return model && model->property(kVanBanDungHop).toBool();
}

void ghiVanBanDungHop(QSqlTableModel *model)
{
    // The property marks a model already connected; a repeated call, as from a derived
    // constructor, adds no second pair of connections.
    if (!model || coVanBanDungHop(model))
        return;
    model->setProperty(kVanBanDungHop, true);
    // Both signals pass the record by reference before it is written, so the changed strings are
    // what reaches the database. beforeUpdate also passes the row, which the lambda drops.
    QObject::connect(model, &QSqlTableModel::beforeInsert, model, &soanVanBanDungHop);
    QObject::connect(model, &QSqlTableModel::beforeUpdate, model,
                     [](int, QSqlRecord &r) { soanVanBanDungHop(r); });
}
