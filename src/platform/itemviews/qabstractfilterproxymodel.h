#ifndef QABSTRACTFILTERPROXYMODEL_H
#define QABSTRACTFILTERPROXYMODEL_H

#include "dinhdangcot.h"

#include <QMap>
#include <QSortFilterProxyModel>

class MauKhop;

// The filter model of QAdvancedTableView: keeps the rows whose cells hold every column's
// filter text, sorts, and shows values by the column rules of DinhDangCot (number
// formatting, text columns, alignments). Sorting compares the source's values, numbers as
// numbers (also number texts such as "1,234,567"), other texts ignoring case.
class QAbstractFilterProxyModel : public QSortFilterProxyModel, public DinhDangCot
{
    Q_OBJECT
public:
    explicit QAbstractFilterProxyModel(QObject *parent = nullptr);
    ~QAbstractFilterProxyModel() override;

    // An empty text keeps every row. The text is tested against what the cell shows and
    // against the source's own text.
    void setFilterText(int column, const QString &text);
    QString filterText(int column) const;
    // How the column's text is tested: a Qt::MatchFlags value (see MauKhop); the default is
    // Qt::MatchContains, ignoring case.
    void setFilterType(int column, int type);
    int filterType(int column) const;
    // Off: every row is kept, whatever the texts.
    void setFilterEnabled(bool on);
    bool isFilterEnabled() const { return m_bat; }
    void clearFilters();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    struct Loc;
    QMap<int, Loc *> m_loc;
    bool m_bat = true;

    Loc *loc(int column);
};

#endif
