#ifndef DQMODELMETAINFO_H
#define DQMODELMETAINFO_H

#include "dqclause.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

class DQBaseField;
class DQModel;
class QSqlDriver;

// One registered column: its name, where the field sits inside the model object, the Qt type
// id of the field and its constraints (the field's own united with the declared one).
class DQModelMetaInfoField
{
public:
    DQModelMetaInfoField() = default;
    DQModelMetaInfoField(const QString &name, int offset, int type, const DQClause &own,
                         const DQClause &declared);

    QString name;
    int offset = 0;
    int type = 0;
    DQClause clause;

    DQBaseField *field(DQModel *model) const;
    const DQBaseField *field(const DQModel *model) const;
};

namespace dqnoibo {
struct DanhSachTruong;
}

// The description of one model class, registered once per table name.
class DQModelMetaInfo : public QObject
{
    Q_OBJECT
public:
    typedef DQModel *(*CreateFunction)();
    typedef QVariantList (*InitialDataFunction)();

    explicit DQModelMetaInfo(QObject *parent = nullptr);
    ~DQModelMetaInfo() override;

    void setName(const QString &name) { m_ten = name; }
    QString name() const { return m_ten; }
    void setClassName(const QString &name) { m_tenLop = name; }
    QString className() const { return m_tenLop; }

    void setCreateFunction(CreateFunction f) { m_hamTao = f; }
    // A new default-constructed model of the class, owned by the caller (null without factory).
    DQModel *create() const { return m_hamTao ? m_hamTao() : nullptr; }
    void setInitialDataFunction(InitialDataFunction f) { m_hamDuLieuDau = f; }
    QVariantList initialData() const { return m_hamDuLieuDau ? m_hamDuLieuDau() : QVariantList(); }

    // The ordered field list; the first entry is the base key entry of every model.
    void registerFields(const QList<DQModelMetaInfoField> &fields);
    // The field list left to be built when first needed: from an object of the class when
    // one is at hand (docTruong), else from one the function makes (a document's makes its
    // grids, which read their tables from the server).
    using FieldsFunction = std::function<QList<DQModelMetaInfoField>(const DQModel *mau)>;
    void setFieldsFunction(FieldsFunction f) { m_lapTruong = std::move(f); }
    // Builds a list still to be built, from mau when it is an object of the class itself.
    void docTruong(const DQModel *mau = nullptr) const;
    QList<DQModelMetaInfoField> fields() const;
    // The table's column names in field-list order (the base key entry is not a column).
    QStringList fieldNameList() const;
    const DQModelMetaInfoField *field(const QString &column) const;

    QVariant value(const DQModel *model, const QString &column, bool convert = false) const;
    bool setValue(DQModel *model, const QString &column, const QVariant &value) const;

    // Inner use: the class the field list was taken from, and the fields of a model object.
    // A second class registered under the same table keeps the first description but its
    // own member positions, so that it is never reached through another class's layout.
    void setModelType(const std::type_index &type) { m_kieu.reset(new std::type_index(type)); }
    void addFieldsOfType(const std::type_index &type, const QList<DQModelMetaInfoField> &fields);
    const dqnoibo::DanhSachTruong *fieldsOf(const DQModel *model) const;

private:
    QString m_ten;
    QString m_tenLop;
    CreateFunction m_hamTao = nullptr;
    InitialDataFunction m_hamDuLieuDau = nullptr;
    std::unique_ptr<std::type_index> m_kieu;
    mutable FieldsFunction m_lapTruong;
    mutable std::unique_ptr<dqnoibo::DanhSachTruong> m_truong;
    std::vector<std::pair<std::type_index, std::unique_ptr<dqnoibo::DanhSachTruong>>> m_lopKhac;
};

// The description registered under a table name, or null.
DQModelMetaInfo *dqFindMetaInfo(const QString &table);
// Registers a description under a table name for the rest of the process; false when the
// name is taken (the first registration stays).
bool dqRegisterMetaInfo(const QString &table, DQModelMetaInfo *info);

#endif
