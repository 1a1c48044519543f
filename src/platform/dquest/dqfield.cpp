/*
 * Keeps a field's value and its set mark apart, so that a field set to null still counts as set.
 */
#include "dqfield.h"

bool DQBaseField::set(const QVariant &value)
{
    m_giaTri = value;
    m_daDat = true;
    return true;
}

QVariant DQBaseField::get(bool) const
{
    return m_giaTri;
}

void DQBaseField::clear()
{
    m_giaTri = QVariant();
    m_daDat = false;
}

DQClause DQBaseField::clause()
{
    return DQClause();
}

DQClause DQPrimaryKey::clause()
{
    return DQClause(DQClause::PrimaryKey);
}
