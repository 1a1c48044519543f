/*
 * Keeps one description per database table and reaches the fields of model objects through the
 * byte offsets recorded in it. dqDangKyModel finds or creates the description; docTruong builds
 * its field list at first need, and the accessors that read the list call docTruong beforehand.
 * lapDanhSach sorts the entries into table columns and a name index, and DanhSachTruong::lap later
 * turns these into quoted SQL pieces, once. value and setValue go through fieldsOf, since a second
 * class under the same table has its own offsets.
 */
#include "dqmodelmetainfo.h"
#include "dqfield.h"
#include "dqmodel.h"
#include "dqnoibo.h"

#include <QSqlDriver>
#include <typeinfo>

DQModelMetaInfoField::DQModelMetaInfoField(const QString &name, int offset, int type,
                                           const DQClause &own, const DQClause &declared)
    : name(name), offset(offset), type(type), clause(own | declared)
{
}

// offset counts bytes from the address of the DQModel part of the object, so the entry must come
// from a list made for the object's own class; fieldsOf picks that list.
DQBaseField *DQModelMetaInfoField::field(DQModel *model) const
{
    return reinterpret_cast<DQBaseField *>(reinterpret_cast<char *>(model) + offset);
}

const DQBaseField *DQModelMetaInfoField::field(const DQModel *model) const
{
    return reinterpret_cast<const DQBaseField *>(reinterpret_cast<const char *>(model) + offset);
}

namespace {

// Keeps the whole list in truong and puts the indexes of the real columns in cot. For a base key
// entry followed by ID, TEN and a version column, cot becomes {1, 2, 3} and phienBan 2. If two
// columns share a name, both stay in cot but viTri finds the later one.
std::unique_ptr<dqnoibo::DanhSachTruong> lapDanhSach(const QList<DQModelMetaInfoField> &fields)
{
    std::unique_ptr<dqnoibo::DanhSachTruong> ds(new dqnoibo::DanhSachTruong);
    ds->truong = fields;
    const int khoa = DQModel::khoaChinhOffset();
    for (int i = 0; i < fields.size(); ++i) {
        // The inherited key member stands for the key in general; the class's own key
        // column is one of its declared fields.
        if (fields.at(i).offset == khoa)
            continue;
        // Read before the append below, so the size is the position this column is about to take
        // in cot, not its index in truong.
        if (fields.at(i).clause.testFlag(DQClause::Version))
            ds->phienBan = ds->cot.size();
        ds->cot.append(i);
        ds->viTri.insert(fields.at(i).name, i);
    }
    return ds;
}

QHash<QString, DQModelMetaInfo *> &soDangKy()
{
    // A function-local static exists from its first use, so models can be registered during the
    // static initialisation of other source files.
    static QHash<QString, DQModelMetaInfo *> h;
    return h;
}

} // namespace

// The outcome of the first call is kept, failure included: later calls ignore driver and table and
// give the same answer. Of several errors, the first one found is reported.
bool dqnoibo::DanhSachTruong::lap(const QSqlDriver *driver, const QString &table, QString *loi)
{
    if (daLap) {
        if (!loiLap.isEmpty())
            *loi = loiLap;
        return loiLap.isEmpty();
    }
    daLap = true;
    bang = tenSql(driver, table);
    if (bang.isEmpty())
        loiLap = QStringLiteral("Tên bảng không hợp lệ: %1").arg(table);
    QStringList ds;
    for (int i : qAsConst(cot)) {
        const QString c = tenSql(driver, truong.at(i).name);
        if (c.isEmpty() && loiLap.isEmpty())
            loiLap = QStringLiteral("Tên cột không hợp lệ: %1").arg(truong.at(i).name);
        // Appended even when empty, so that tenCot stays parallel to cot.
        tenCot.append(c);
    }
    if (cot.isEmpty() && loiLap.isEmpty())
        loiLap = QStringLiteral("Bảng %1 chưa đăng ký cột nào").arg(table);
    chonTu = QLatin1String("SELECT ") + tenCot.join(QLatin1String(", ")) + QLatin1String(" FROM ") + bang;
    if (!loiLap.isEmpty())
        *loi = loiLap;
    return loiLap.isEmpty();
}

DQModelMetaInfo::DQModelMetaInfo(QObject *parent) : QObject(parent) {}

DQModelMetaInfo::~DQModelMetaInfo() = default;

void DQModelMetaInfo::registerFields(const QList<DQModelMetaInfoField> &fields)
{
    // An explicit list cancels a pending function; otherwise the next docTruong would overwrite
    // the list set here.
    m_lapTruong = nullptr;
    m_truong = lapDanhSach(fields);
}

void DQModelMetaInfo::docTruong(const DQModel *mau) const
{
    if (!m_lapTruong)
        return;
    // An object of another class is dropped, as its members are not laid out like this one's; the
    // function is then called with null.
    if (mau && !(m_kieu && *m_kieu == std::type_index(typeid(*mau))))
        mau = nullptr;
    // Taken first: a foreign key of the class to itself asks for the description while the
    // list is built, and finds it without a list, as when the list was built at once.
    const FieldsFunction lap = std::move(m_lapTruong);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly; the test
    // at the top relies on this to build the list only once.
    m_lapTruong = nullptr;
    m_truong = lapDanhSach(lap(mau));
}

QList<DQModelMetaInfoField> DQModelMetaInfo::fields() const
{
    docTruong();
    return m_truong ? m_truong->truong : QList<DQModelMetaInfoField>();
}

QStringList DQModelMetaInfo::fieldNameList() const
{
    docTruong();
    QStringList ds;
    if (m_truong)
        for (int i : qAsConst(m_truong->cot))
            ds.append(m_truong->truong.at(i).name);
    return ds;
}

// The pointer leads into the current list, so it must not be used after registerFields has
// replaced that list.
const DQModelMetaInfoField *DQModelMetaInfo::field(const QString &column) const
{
    docTruong();
    if (!m_truong)
        return nullptr;
    const auto it = m_truong->viTri.constFind(column);
    return it == m_truong->viTri.constEnd() ? nullptr : &m_truong->truong.at(it.value());
}

void DQModelMetaInfo::addFieldsOfType(const std::type_index &type,
                                      const QList<DQModelMetaInfoField> &fields)
{
    if (m_kieu && *m_kieu == type)
        return;
    for (const auto &p : m_lopKhac)
        if (p.first == type)
            return;
    m_lopKhac.emplace_back(type, lapDanhSach(fields));
}

// A null model gets the list of the class registered first, which is how DQSharedQuery::exec
// chooses its columns.
const dqnoibo::DanhSachTruong *DQModelMetaInfo::fieldsOf(const DQModel *model) const
{
    docTruong(model);
    if (!m_lopKhac.empty() && model) {
        const std::type_index t(typeid(*model));
        for (const auto &p : m_lopKhac)
            if (p.first == t)
                return p.second.get();
    }
    return m_truong.get();
}

QVariant DQModelMetaInfo::value(const DQModel *model, const QString &column, bool convert) const
{
    const dqnoibo::DanhSachTruong *ds = fieldsOf(model);
    if (!ds || !model)
        return QVariant();
    const auto it = ds->viTri.constFind(column);
    if (it == ds->viTri.constEnd())
        return QVariant();
    return ds->truong.at(it.value()).field(model)->get(convert);
}

bool DQModelMetaInfo::setValue(DQModel *model, const QString &column, const QVariant &value) const
{
    const dqnoibo::DanhSachTruong *ds = fieldsOf(model);
    if (!ds || !model)
        return false;
    const auto it = ds->viTri.constFind(column);
    if (it == ds->viTri.constEnd())
        return false;
    return ds->truong.at(it.value()).field(model)->set(value);
}

DQModelMetaInfo *dqFindMetaInfo(const QString &table)
{
    return soDangKy().value(table, nullptr);
}

bool dqRegisterMetaInfo(const QString &table, DQModelMetaInfo *info)
{
    if (!info || soDangKy().contains(table))
        return false;
    soDangKy().insert(table, info);
    return true;
}

DQModelMetaInfo *dqDangKyModel(DQModelMetaInfo **conTro, const QString &table, const char *className,
                               DQModelMetaInfo::CreateFunction factory,
                               DQModelMetaInfo::InitialDataFunction initialData,
                               const DQModelMetaInfo::FieldsFunction &fields, const std::type_info &type,
                               const DQModel *mau)
{
    if (*conTro) {
        (*conTro)->docTruong(mau);
        return *conTro;
    }
    // A second class on the same table shares the first description and adds only its own field
    // list, built at once instead of on demand. The pointer is set before the list is built, so a
    // nested call with the same conTro returns early.
    if (DQModelMetaInfo *co = dqFindMetaInfo(table)) {
        qWarning("%s", qUtf8Printable(QStringLiteral("Table with same name is detected! : %1 ").arg(table)));
        *conTro = co;
        co->addFieldsOfType(std::type_index(type), fields(mau));
        return co;
    }
    auto *info = new DQModelMetaInfo;
    *conTro = info;
    info->setName(table);
    info->setClassName(QString::fromLatin1(className));
    info->setCreateFunction(factory);
    info->setInitialDataFunction(initialData);
    info->setModelType(std::type_index(type));
    info->setFieldsFunction(fields);
    // Registered before docTruong runs, so that a lookup of this table made while the list is
    // being built already finds the description.
    dqRegisterMetaInfo(table, info);
    if (mau)
        info->docTruong(mau);
    return info;
}
