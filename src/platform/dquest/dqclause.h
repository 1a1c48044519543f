#ifndef DQCLAUSE_H
#define DQCLAUSE_H

#include <QMap>
#include <QVariant>

class DQModelMetaInfo;

// The constraints of one registered column, as a set of kinds, each with an optional value.
class DQClause
{
public:
    enum Type {
        NotNull = 0,
        Unique = 1,
        PrimaryKey = 2,
        DefaultValue = 3,
        ForeignKey = 4,  // value: the target's DQModelMetaInfo* as void*
        Version = 5      // the row's edit counter, bumped and checked by every update by key
    };

    DQClause() = default;
    explicit DQClause(int type);
    DQClause(int type, const QVariant &value);

    // Union of both; where both carry a kind, this one's value stays.
    DQClause operator|(const DQClause &other) const;
    DQClause &operator|=(const DQClause &other);
    bool operator==(const DQClause &other) const { return m_kieu == other.m_kieu; }

    bool isNull() const { return m_kieu.isEmpty(); }
    bool testFlag(int type) const { return m_kieu.contains(type); }
    QVariant flag(int type) const { return m_kieu.value(type); }
    QList<int> types() const { return m_kieu.keys(); }

    // The description a foreign-key constraint points at, or null.
    DQModelMetaInfo *foreignKeyTarget() const;

private:
    QMap<int, QVariant> m_kieu;
};

// The clauses of key columns: the whole key of a table, and one column of a composite key.
inline const DQClause DQ_KHOA = DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey);
inline const DQClause DQ_PHAN_KHOA = DQClause(DQClause::PrimaryKey);
// The clause of a document header's edit counter (an integer column).
inline const DQClause DQ_PHIEN_BAN = DQClause(DQClause::Version);

#endif
