#ifndef DQWHERE_H
#define DQWHERE_H

#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class QSqlDriver;

// A condition for load, update, remove and shared queries. The value of a comparison is
// always bound, never written into the statement; the column must be a plain identifier.
class DQWhere
{
public:
    DQWhere();
    // column op value, op one of = != <> < <= > >= like "not like".
    DQWhere(const QString &column, const QString &op, const QVariant &value);
    // A condition written in SQL by the program itself; outside values go in binds ("?").
    explicit DQWhere(const QString &condition, const QVariantList &binds = QVariantList());

    DQWhere operator&&(const DQWhere &other) const;
    DQWhere operator||(const DQWhere &other) const;

    // A bound LIKE value matching text anywhere: "%text%", text composed (NFC) and its
    // backslashes doubled, as the server's LIKE escapes with a backslash; "%" and "_" stay wildcards.
    static QString mauChua(const QString &text);
    // columns[0] LIKE mauChua(text) OR columns[1] LIKE ... (null for no column).
    static DQWhere chuaTrongCot(const QStringList &columns, const QString &text);

    bool isNull() const;
    // The operands of a comparison (empty for other conditions).
    QVariant left() const;
    QString op() const;
    QVariant right() const;

    // The condition as SQL with "?" placeholders; its values are appended to binds.
    // False (with *loi) for a column or operator that is not allowed.
    bool toSql(const QSqlDriver *driver, QString *sql, QVariantList *binds, QString *loi) const;

    struct Nut;

private:
    static DQWhere ghep(const DQWhere &a, const DQWhere &b, bool va);
    QSharedPointer<const Nut> m_nut;
};

#endif
