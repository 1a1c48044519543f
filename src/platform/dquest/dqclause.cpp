/*
 * Stores constraints as a map in which the key alone marks a kind as present, even when its value
 * is null.
 */
#include "dqclause.h"

DQClause::DQClause(int type)
{
    m_kieu.insert(type, QVariant());
}

DQClause::DQClause(int type, const QVariant &value)
{
    m_kieu.insert(type, value);
}

DQClause DQClause::operator|(const DQClause &other) const
{
    DQClause c(*this);
    c |= other;
    return c;
}

DQClause &DQClause::operator|=(const DQClause &other)
{
    // Joining DefaultValue 1 with DefaultValue 2 therefore keeps 1.
    for (auto it = other.m_kieu.cbegin(); it != other.m_kieu.cend(); ++it)
        if (!m_kieu.contains(it.key()))
            m_kieu.insert(it.key(), it.value());
    return *this;
}

DQModelMetaInfo *DQClause::foreignKeyTarget() const
{
    const QVariant v = m_kieu.value(ForeignKey);
    // A missing kind, or a value not stored as void*, gives null.
    if (v.userType() != QMetaType::VoidStar)
        return nullptr;
    return static_cast<DQModelMetaInfo *>(v.value<void *>());
}
