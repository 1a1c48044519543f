#include "toscmodel.h"

#include "luoidanhmuc.h"

#include <QScopedValueRollback>
#include <QSqlDatabase>

namespace {
enum Cot { TOSUACHUAID = 0, IS_TQ = 3, IS_DONG_SON = 4 };
bool laCotCo(int column) { return column == IS_TQ || column == IS_DONG_SON; }
}

ToSCModel::ToSCModel(QObject *parent) : MoHinhBang(parent, QSqlDatabase::database())
{
    setTable(QStringLiteral("TO_SUA_CHUA"));
}

QVariant ToSCModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::CheckStateRole && laCotCo(index.column()))
        return QSqlTableModel::data(index, Qt::EditRole).toBool() ? Qt::Checked : Qt::Unchecked;
    return QSqlTableModel::data(index, role);
}

bool ToSCModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == Qt::CheckStateRole && laCotCo(index.column()))
        return QSqlTableModel::setData(index, value.toInt() == Qt::Checked ? 1 : 0, Qt::EditRole);
    return QSqlTableModel::setData(index, value, role);
}

Qt::ItemFlags ToSCModel::flags(const QModelIndex &index) const
{
    if (laCotCo(index.column()))
        return Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    // A stored code keys the team's labour lines: shown, not edited.
    if (index.column() == TOSUACHUAID && !laDongMoi(this, index.row()))
        return Qt::ItemIsEditable;
    return Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool ToSCModel::submit()
{
    if (editStrategy() == OnManualSubmit)
        return QSqlTableModel::submit();
    // Restoring the rows after a refusal moves the current row, which asks again.
    if (m_dangGhi)
        return false;
    // Moving onto a new row that has no code yet is no failure: it stays pending.
    return ghi(false);
}

bool ToSCModel::ghi(bool baoMaTrong)
{
    if (!isDirty())
        return true;
    if (coMaTrongDongMoi(this, TOSUACHUAID)) {
        if (baoMaTrong)
            emit ghiLoi(CHU_MA_TRONG);
        return false;
    }
    QString loi;
    const QScopedValueRollback<bool> dangGhi(m_dangGhi, true);
    if (!luuLuoi({this}, &loi)) {
        emit ghiLoi(loi);
        return false;
    }
    // Rows written on row change stay marked in the model until it is read again.
    select();
    return true;
}
