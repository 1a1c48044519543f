/*
 * Runs a SELECT over one described table and steps through its rows. The state lives in one Data
 * block shared by the copies of a query, so filter, limit, exec or next on one copy acts on the
 * others too. exec builds the text from the column list, the condition and the limit; next must
 * then succeed before recordTo or value gives anything. Both read result columns by position,
 * relying on the SELECT listing them in the order of cot.
 */
#include "dqsharedquery.h"
#include "dqmodel.h"
#include "dqnoibo.h"

#include <QSharedData>
#include <QSqlDriver>
#include <memory>

struct DQSharedQuery::Data : public QSharedData
{
    DQModelMetaInfo *info = nullptr;
    DQWhere where;
    int limit = 0;
    std::unique_ptr<dqnoibo::CauLenh> cauLenh;
    // The list the running SELECT was made from. Rows are read through it and not through info, so
    // a setMetaInfo after exec does not disturb the current result.
    const dqnoibo::DanhSachTruong *ds = nullptr;
    bool coDong = false;
    QString loi;
};

DQSharedQuery::DQSharedQuery() : d(new Data) {}

DQSharedQuery::DQSharedQuery(DQModelMetaInfo *info) : d(new Data)
{
    d->info = info;
}

DQSharedQuery::DQSharedQuery(const DQSharedQuery &other) = default;
DQSharedQuery &DQSharedQuery::operator=(const DQSharedQuery &other) = default;
DQSharedQuery::~DQSharedQuery() = default;

void DQSharedQuery::setMetaInfo(DQModelMetaInfo *info)
{
    d->info = info;
}

DQModelMetaInfo *DQSharedQuery::metaInfo() const
{
    return d->info;
}

DQSharedQuery DQSharedQuery::filter(const DQWhere &where)
{
    d->where = d->where && where;
    return *this;
}

DQSharedQuery DQSharedQuery::limit(int n)
{
    d->limit = n;
    return *this;
}

bool DQSharedQuery::exec()
{
    // Destroying the old statement hands it back to the pool before a new one is taken. Clearing
    // the row flag and ds keeps recordTo and value from using the earlier result if this run
    // fails.
    d->cauLenh.reset();
    d->coDong = false;
    d->ds = nullptr;
    if (!d->info) {
        d->loi = QStringLiteral("Truy vấn chưa có bảng");
        return false;
    }
    // lap stores the SQL pieces inside the list, which fieldsOf hands out as const.
    auto *ds = const_cast<dqnoibo::DanhSachTruong *>(d->info->fieldsOf(nullptr));
    const QSqlDatabase db = dqnoibo::csdl();
    if (!ds) {
        d->loi = QStringLiteral("Bảng %1 chưa đăng ký trường").arg(d->info->name());
        return false;
    }
    if (!ds->lap(db.driver(), d->info->name(), &d->loi))
        return false;
    QString sql = ds->chonTu;
    QVariantList binds;
    if (!d->where.isNull()) {
        sql += QLatin1String(" WHERE ");
        if (!d->where.toSql(db.driver(), &sql, &binds, &d->loi))
            return false;
    }
    if (d->limit > 0)
        sql += QLatin1String(" LIMIT ") + QString::number(d->limit);
    d->cauLenh.reset(new dqnoibo::CauLenh(sql));
    if (!d->cauLenh->chay(binds, &d->loi)) {
        d->cauLenh.reset();
        return false;
    }
    d->ds = ds;
    return true;
}

bool DQSharedQuery::next()
{
    d->coDong = d->cauLenh && d->cauLenh->q().next();
    return d->coDong;
}

bool DQSharedQuery::recordTo(DQModel *model) const
{
    if (!model || !d->coDong || !d->ds)
        return false;
    QSqlQuery &q = d->cauLenh->q();
    const dqnoibo::DanhSachTruong *dich = model->metaInfo() ? model->metaInfo()->fieldsOf(model) : nullptr;
    if (!dich)
        return false;
    // The same list means the same column order: result column k belongs to entry cot[k], and no
    // lookup by name is needed.
    if (dich == d->ds) {
        for (int k = 0; k < dich->cot.size(); ++k)
            dich->truong.at(dich->cot.at(k)).field(model)->set(q.value(k));
        return true;
    }
    // Another class: match the columns by name.
    for (int k = 0; k < d->ds->cot.size(); ++k) {
        // Columns the target class lacks are skipped, and its fields without a matching column
        // keep their values.
        const auto it = dich->viTri.constFind(d->ds->truong.at(d->ds->cot.at(k)).name);
        if (it != dich->viTri.constEnd())
            dich->truong.at(it.value()).field(model)->set(q.value(k));
    }
    return true;
}

QVariant DQSharedQuery::value(const QString &column) const
{
    if (!d->coDong || !d->ds)
        return QVariant();
    for (int k = 0; k < d->ds->cot.size(); ++k)
        if (d->ds->truong.at(d->ds->cot.at(k)).name == column)
            return d->cauLenh->q().value(k);
    return QVariant();
}

QString DQSharedQuery::lastError() const
{
    return d->loi;
}
