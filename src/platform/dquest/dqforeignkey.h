#ifndef DQFOREIGNKEY_H
#define DQFOREIGNKEY_H

#include "dqfield.h"
#include "dqmodel.h"

class DQModel;

namespace dqnoibo {
// Loads the row of m's table whose key equals key into m; an empty record when none.
bool napKhoaNgoai(DQModel *m, const QVariant &key);
void baoNapKhoaNgoai(const QVariant &khoaTruoc);
}

// A column that refers to a row of M's table. The value is kept unchanged (text keys stay
// text); the referenced record is made on first access and loaded when the value changed.
template <class M>
class DQForeignKey : public DQField<int>
{
public:
    DQForeignKey() = default;
    // A copy takes the value and whether it is set, never the other's record; it loads
    // its own when accessed.
    DQForeignKey(const DQForeignKey &other) : DQField<int>(other) {}
    DQForeignKey &operator=(const DQForeignKey &other)
    {
        DQField<int>::operator=(other);
        return *this;
    }
    DQForeignKey &operator=(const QVariant &value)
    {
        set(value);
        return *this;
    }
    ~DQForeignKey() { delete m_banGhi; }

    // The referenced record, loaded by M's key when the value is set and not loaded yet.
    M *operator->()
    {
        if (!m_banGhi)
            m_banGhi = new M;
        if (get(false).isNull()) {
            // No key, no record: never the one of an earlier key.
            if (!m_banGhi->primaryKeyValue().isNull())
                m_banGhi->clear();
            return m_banGhi;
        }
        if (isLoaded())
            return m_banGhi;
        dqnoibo::baoNapKhoaNgoai(m_banGhi->primaryKeyValue());
        load();
        return m_banGhi;
    }

    bool load()
    {
        if (!m_banGhi)
            m_banGhi = new M;
        return dqnoibo::napKhoaNgoai(m_banGhi, get(false));
    }

    bool isLoaded() const
    {
        if (!m_banGhi)
            return false;
        const QVariant v = get(false);
        const QVariant k = m_banGhi->primaryKeyValue();
        return !v.isNull() && !k.isNull() && v == k;
    }

    static DQClause clause()
    {
        return DQClause(DQClause::ForeignKey, QVariant::fromValue(static_cast<void *>(dqMetaInfo<M>())));
    }

private:
    M *m_banGhi = nullptr;
};

#endif
