#ifndef BANGTAIKHOAN_H
#define BANGTAIKHOAN_H

#include "mohinhsql.h"

// TAI_KHOAN as an editable table model, every column in place. The password column is
// selected as NULL, so its value never reaches a grid, and neither it nor the key USERNAME
// can be edited.
class BangTaiKhoan : public MoHinhBang
{
    Q_OBJECT
public:
    explicit BangTaiKhoan(QObject *parent = nullptr, const QSqlDatabase &db = QSqlDatabase());

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // The base re-reads a written row with every column; the row keeps what was written.
    bool selectRow(int row) override;

    static constexpr int COT_USERNAME = 0;
    static constexpr int COT_MAT_KHAU = 1;

protected:
    QString selectStatement() const override;
};

#endif
