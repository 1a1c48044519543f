#ifndef BANGSUATAICHO_H
#define BANGSUATAICHO_H

#include "mohinhsql.h"

#include <QPointer>
#include <QVector>

// A table edited in place in a list: every column but the key is editable, and the cells of
// an approved customer (KHACH_HANG.IS_DA_DUYET) are not, nor the approval itself, which has
// its own command. The lock is read again from the database when a row is written, so a
// customer approved after the list was loaded is not changed either.
class BangSuaTaiCho : public MoHinhBang
{
    Q_OBJECT
public:
    explicit BangSuaTaiCho(QObject *parent = nullptr, const QSqlDatabase &db = QSqlDatabase());

    void setTable(const QString &tableName) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Writes the pending rows in one transaction; a refused write is said in a message box
    // over the widget of datNoiBao. A row refused for the lock, or removed by someone else
    // since it was read, goes back to its stored values.
    bool submit() override;
    void datNoiBao(QWidget *w) { m_noiBao = w; }

    // True when the cell may be changed.
    bool suaDuoc(const QModelIndex &index) const;

protected:
    bool updateRowInTable(int row, const QSqlRecord &values) override;

private:
    bool daDuyet(int row) const;
    // What flags() asks of every row a view lays out, read once per table: the columns that
    // are never edited in place, and the approval column (-1 outside KHACH_HANG).
    QVector<bool> m_cotKhoa;
    int m_cotDuyet = -1;
    bool m_laKhachHang = false;
    bool m_biKhoa = false;
    QPointer<QWidget> m_noiBao;
};

#endif
