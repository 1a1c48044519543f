#ifndef DQFIELD_H
#define DQFIELD_H

#include "dqclause.h"

#include <QString>
#include <QVariant>

// One column value of a model. The value is kept as given: a text handed to an int field
// stays text. A field counts as set from set()/load until clear() or the model's clean();
// insert and update write only the fields that are set.
class DQBaseField
{
public:
    DQBaseField() = default;
    DQBaseField(const DQBaseField &) = default;
    DQBaseField &operator=(const DQBaseField &) = default;

    virtual bool set(const QVariant &value);
    // convert is passed false by every caller; true converts to the field's type when it can.
    virtual QVariant get(bool convert = false) const;

    const QVariant *operator->() const { return &m_giaTri; }
    operator QVariant() const { return m_giaTri; }

    // Null and not set.
    void clear();
    bool isNull() const { return m_giaTri.isNull(); }
    bool isSet() const { return m_daDat; }
    // Not set any more; the value stays readable.
    void unset() { m_daDat = false; }

    static DQClause clause();

protected:
    ~DQBaseField() = default;

    QVariant m_giaTri;
    bool m_daDat = false;
};

template <class T>
class DQField : public DQBaseField
{
public:
    DQField() = default;
    DQField(const DQField &) = default;
    // Assigning a field takes its value and whether it is set, so that assigning a whole
    // record and calling update(key) writes only what the source had set.
    DQField &operator=(const DQField &other) = default;
    // Returns the value passed in, not the stored one.
    QVariant operator=(const QVariant &value)
    {
        set(value);
        return value;
    }

    bool set(const QVariant &value) override { return DQBaseField::set(value); }
    QVariant get(bool convert = false) const override
    {
        if (!convert || m_giaTri.userType() == qMetaTypeId<T>())
            return m_giaTri;
        return QVariant::fromValue(m_giaTri.value<T>());
    }

    // The value as T; T's empty value (0, a null date) when it does not convert.
    operator T() const { return m_giaTri.value<T>(); }

    static int typeId() { return qMetaTypeId<T>(); }
};

// The key of a model: a text field that also holds the key column's name.
class DQPrimaryKey : public DQField<QString>
{
public:
    using DQField<QString>::operator=;

    void setPrimaryKeyName(const QString &name) { m_ten = name; }
    QString primaryKeyName() const { return m_ten; }

    static DQClause clause();

private:
    QString m_ten;
};

#endif
