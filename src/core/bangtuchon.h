#ifndef BANGTUCHON_H
#define BANGTUCHON_H

#include "mohinhsql.h"

// A table model whose rows come from a statement of its own (the table's columns with names
// joined from other tables beside them) and that still writes the table: inserts and updates
// carry only the columns set through it, deletes find the row by the table's primary key.
// The statement's columns keep their own names, so the key columns must appear unaliased.
class BangTuChon : public MoHinhBang
{
    Q_OBJECT
public:
    explicit BangTuChon(QObject *parent = nullptr, QSqlDatabase db = QSqlDatabase::database());

    // The SELECT ... FROM ... JOIN ... part; the filter follows it as a WHERE clause.
    void setCauChon(const QString &sql) { m_cauChon = sql; }
    QString selectStatement() const override;

    // "column = 'value'", the value quoted by the driver (quotes escaped).
    static QString dieuKienBang(const QString &column, const QString &value,
                                QSqlDatabase db = QSqlDatabase::database());

private:
    QString m_cauChon;
};

#endif
