#ifndef TOSCMODEL_H
#define TOSCMODEL_H

#include "mohinhsql.h"

// The workshop teams (TO_SUA_CHUA) for their grid: the two flags are check boxes, the
// stored codes are not editable, and a write is all or nothing and tells its failure.
class ToSCModel : public MoHinhBang
{
    Q_OBJECT
public:
    explicit ToSCModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // What the view calls when an edit is confirmed or the row changes: ghi(false).
    bool submit() override;
    // Writes every pending row in one transaction. A refusal by the database emits ghiLoi
    // and keeps every row pending; so does a new row without a code, which is told only
    // when baoMaTrong is set.
    bool ghi(bool baoMaTrong = true);

signals:
    void ghiLoi(const QString &loi);

private:
    bool m_dangGhi = false;
};

#endif
