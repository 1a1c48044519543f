/*
 * Filters rows by one pattern per column, formats what a view reads and orders rows by the type of
 * their values. The setters keep text and kind in Loc objects and rebuild the pattern;
 * invalidateFilter then makes the base class ask filterAcceptsRow again. data and filterAcceptsRow
 * share apDungDinhDang, so a row can be found by its formatted text as well as by the source's
 * text.
 */
#include "qabstractfilterproxymodel.h"
#include "maukhop.h"

#include <QDateTime>
#include <QRegularExpression>

// mau is made from text and type, so it has to be rebuilt whenever either of them changes.
struct QAbstractFilterProxyModel::Loc
{
    QString text;
    int type = Qt::MatchContains;
    MauKhop mau;
};

QAbstractFilterProxyModel::QAbstractFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    // lessThan reads this role, so sorting works on the edit values and not on display text.
    setSortRole(Qt::EditRole);
    connect(this, &QAbstractItemModel::modelReset, this, [this] { quenTenCot(); });
    connect(this, &QAbstractItemModel::columnsInserted, this, [this] { quenTenCot(); });
    connect(this, &QAbstractItemModel::columnsRemoved, this, [this] { quenTenCot(); });
}

QAbstractFilterProxyModel::~QAbstractFilterProxyModel()
{
    qDeleteAll(m_loc);
}

// Creates the entry on first use and stores it through the reference; the destructor frees it. The
// const getters use value() instead, which adds no entry.
QAbstractFilterProxyModel::Loc *QAbstractFilterProxyModel::loc(int column)
{
    Loc *&l = m_loc[column];
    if (!l)
        l = new Loc;
    return l;
}

void QAbstractFilterProxyModel::setFilterText(int column, const QString &text)
{
    Loc *l = loc(column);
    if (l->text == text)
        return;
    l->text = text;
    l->mau = MauKhop(text, l->type);
    invalidateFilter();
}

QString QAbstractFilterProxyModel::filterText(int column) const
{
    const Loc *l = m_loc.value(column);
    return l ? l->text : QString();
}

void QAbstractFilterProxyModel::setFilterType(int column, int type)
{
    Loc *l = loc(column);
    if (l->type == type)
        return;
    l->type = type;
    l->mau = MauKhop(l->text, type);
    // Without a text the column filters nothing, so a new kind cannot change which rows are shown.
    if (!l->text.isEmpty())
        invalidateFilter();
}

int QAbstractFilterProxyModel::filterType(int column) const
{
    const Loc *l = m_loc.value(column);
    return l ? l->type : int(Qt::MatchContains);
}

void QAbstractFilterProxyModel::setFilterEnabled(bool on)
{
    if (m_bat == on)
        return;
    // Texts and kinds stay stored while filtering is off and apply again once it is turned on.
    m_bat = on;
    invalidateFilter();
}

void QAbstractFilterProxyModel::clearFilters()
{
    for (Loc *l : qAsConst(m_loc)) {
        // The kind is left alone, so a text set later is matched in the same way as before.
        l->text.clear();
        l->mau = MauKhop();
    }
    invalidateFilter();
}

QVariant QAbstractFilterProxyModel::data(const QModelIndex &index, int role) const
{
    // A column given its own alignment has it whatever the source says: the source is not asked.
    if (role == Qt::TextAlignmentRole && index.isValid() && mapAlign.contains(index.column()))
        return apDungDinhDang(sourceModel(), index.column(), role, QVariant());
    return apDungDinhDang(sourceModel(), index.column(), role, QSortFilterProxyModel::data(index, role));
}

bool QAbstractFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_bat)
        return true;
    const QAbstractItemModel *nguon = sourceModel();
    // A row must satisfy each column that has a pattern. The keys are column numbers of the source
    // model, and those outside its range are ignored.
    for (auto it = m_loc.constBegin(); it != m_loc.constEnd(); ++it) {
        const Loc *l = it.value();
        if (l->mau.rong())
            continue;
        const int cot = it.key();
        if (cot < 0 || cot >= nguon->columnCount(sourceParent))
            continue;
        const QVariant v = nguon->index(sourceRow, cot, sourceParent).data(Qt::DisplayRole);
        const QString tho = v.toString();
        if (l->mau.khop(tho))
            continue;
        // Second chance with the formatted text: if 1500 is shown as 1,500, the pattern "1,5"
        // fails on the raw text but matches here.
        const QString hien = apDungDinhDang(nguon, cot, Qt::DisplayRole, v).toString();
        if (hien != tho && l->mau.khop(hien))
            continue;
        return false;
    }
    return true;
}

namespace {

// The number a sort value stands for: a number, or a text that is one (with thousands
// separated by commas, as MySQL's FORMAT writes them).
bool laSo(const QVariant &v, double *so)
{
    if (DinhDangCot::laKieuSo(v.userType())) {
        *so = v.toDouble();
        return true;
    }
    switch (v.userType()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        // Comma groups must be complete: "1,234,567.5" is read as 1234567.5, while "1,23" and
        // "1e5" are refused and sort as text.
        static const QRegularExpression kSo(QStringLiteral("^[-+]?(\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d+)?$"));
        const QString s = v.toString().trimmed();
        if (!kSo.match(s).hasMatch())
            return false;
        bool ok = false;
        *so = QString(s).remove(QLatin1Char(',')).toDouble(&ok);
        return ok;
    }
    default:
        return false;
    }
}

} // namespace

bool QAbstractFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    double x, y;
    // Both sides must be numbers, so the texts "9" and "10" sort by value, while a number against
    // a word falls through to the later tests. x and y are read only after both calls have
    // succeeded.
    if (laSo(a, &x) && laSo(b, &y))
        return x < y;
    const int ta = a.userType(), tb = b.userType();
    // A plain date converts to the start of its day, so it sorts before a later time on the same
    // date.
    if ((ta == QMetaType::QDate || ta == QMetaType::QDateTime) && (tb == QMetaType::QDate || tb == QMetaType::QDateTime))
        return a.toDateTime() < b.toDateTime();
    // Empty values first, as numbers and texts would put them.
    if (a.isNull() != b.isNull())
        return a.isNull();
    return a.toString().compare(b.toString(), sortCaseSensitivity()) < 0;
}
