#ifndef MOHINHBANGHI_H
#define MOHINHBANGHI_H

#include "dqmodel.h"

#include <QAbstractItemModel>
#include <QList>
#include <memory>

// A flat item model over records of one table held by shared pointers, in load order; a
// field of a row is read and written by its column name through the record's meta-information.
template <class T>
class MoHinhBanGhi : public QAbstractItemModel
{
public:
    using DanhSach = QList<std::shared_ptr<T>>;
    using QAbstractItemModel::QAbstractItemModel;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
    }
    QModelIndex parent(const QModelIndex &) const override { return QModelIndex(); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : listChiTiet.size();
    }

    DanhSach getListChiTiet() const { return listChiTiet; }
    DanhSach *listChiTietRef() { return &listChiTiet; }
    QVariant giaTri(int row, const QString &column) const
    {
        const T *r = listChiTiet.at(row).get();
        return r->metaInfo()->value(r, column);
    }
    bool setGiaTri(int row, const QString &column, const QVariant &value)
    {
        T *r = listChiTiet.at(row).get();
        return r->metaInfo()->setValue(r, column, value);
    }

protected:
    // The record of a valid index, else null.
    T *banGhi(const QModelIndex &i) const
    {
        return i.isValid() && i.row() < listChiTiet.size() ? listChiTiet.at(i.row()).get() : nullptr;
    }

    DanhSach listChiTiet;
};

#endif
