/*
 * Turns a model object into SELECT, INSERT, UPDATE and DELETE statements, using the column list
 * registered for its class. Updates and removals all end in ghi, where an update by key can refuse
 * to overwrite a row changed since it was read: by its version column or, without one, by the
 * values kept in m_daDoc. Versions and read values that change in memory during a transaction are
 * logged under the connection name, so that a rollback can restore them. For this, dqMoGiaoDich
 * has to run before the writes it covers, and each call is paired with one dqDongGiaoDich.
 */
#include "dqmodel.h"
#include "dqnoibo.h"

#include <QDebug>
#include <QSqlDriver>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>
#include <functional>

using dqnoibo::CauLenh;
using dqnoibo::DanhSachTruong;

DQAbstractModel::~DQAbstractModel() = default;

DQModel::DQModel()
{
    khoaChinh.setPrimaryKeyName(QStringLiteral("id"));
}

namespace {

// A version bumped or begun in memory inside an open transaction, with the value it had before;
// or, with traLai, what a model held as read before a checked update.
struct PhienBanCho
{
    // Identifies the owner, so that the destructor can withdraw entries pointing into an object
    // that is going away.
    const DQModel *model;
    // Null in entries that carry traLai; dqDongGiaoDich tests traLai first and does not touch this
    // field then.
    DQBaseField *truong;
    QVariant cu;
    std::function<void()> traLai;
};

// State of one connection: sau is the number of open levels, cho the undo entries of all those
// levels in the order the changes were made.
struct GiaoDichPhienBan
{
    int sau = 0;
    QVector<PhienBanCho> cho;
};

// Never destroyed: models with static storage leave it after every other static is gone.
QHash<QString, GiaoDichPhienBan> &giaoDichPhienBan()
{
    static auto *h = new QHash<QString, GiaoDichPhienBan>;
    return *h;
}

} // namespace

void dqMoGiaoDich(const QString &ketNoi)
{
    // The first call creates the connection's entry. Writes outside a transaction find no entry
    // and log nothing, as there is nothing to roll back.
    ++giaoDichPhienBan()[ketNoi].sau;
}

void dqDongGiaoDich(const QString &ketNoi, bool daXacNhan)
{
    auto it = giaoDichPhienBan().find(ketNoi);
    if (it == giaoDichPhienBan().end())
        return;
    // Undone newest first: if a version went 3, 4, 5, the entries hold 3 and 4, and going
    // backwards ends on 3, where going forwards would end on 4.
    if (!daXacNhan)
        for (int i = it->cho.size() - 1; i >= 0; --i) {
            const PhienBanCho &c = it->cho.at(i);
            if (c.traLai)
                c.traLai();
            else
                c.truong->set(c.cu);
        }
    // Committing an inner level keeps the entries, because the outer level may still roll back.
    // With sau at 2, a commit leaves sau at 1 and the list whole.
    if (!daXacNhan || it->sau <= 1)
        it->cho.clear();
    if (--it->sau <= 0)
        giaoDichPhienBan().erase(it);
}

const QString DQModel::CHU_NGUOI_KHAC_SUA =
    QStringLiteral("Phiếu đã được người khác sửa sau khi bạn mở. Hãy mở lại phiếu.");

const QString DQModel::CHU_NGUOI_KHAC_XOA =
    QStringLiteral("Phiếu đã bị người khác xóa sau khi bạn mở, thay đổi của bạn chưa được lưu.");

const QString DQModel::CHU_BAN_GHI_KHAC_SUA =
    QStringLiteral("Dữ liệu này đã được người khác sửa sau khi bạn mở, thay đổi của bạn chưa được lưu. "
                   "Hãy mở lại để xem bản mới rồi sửa tiếp.");

QString DQModel::chuDongDaXoa(const QString &cot, const QString &khoa)
{
    // Both values are put in by one call, so a key that itself contains %2 is not substituted
    // again.
    return QStringLiteral("Dòng có %1 = %2 không còn nữa: người khác đã xóa dòng này sau khi bạn mở.").arg(cot, khoa);
}

DQModel::~DQModel()
{
    // A rollback after this object is gone would otherwise write into freed memory. The index runs
    // backwards because remove shifts the entries behind it.
    for (GiaoDichPhienBan &g : giaoDichPhienBan())
        for (int i = g.cho.size() - 1; i >= 0; --i)
            if (g.cho.at(i).model == this)
                g.cho.remove(i);
}

int DQModel::khoaChinhOffset()
{
    static const int viTri = [] {
        DQModel m;
        // Measured to the DQBaseField part of the member, the same way dqMoTaTruong measures
        // declared columns, so one kind of offset serves the whole field list.
        return int(reinterpret_cast<const char *>(static_cast<const DQBaseField *>(&m.khoaChinh))
                   - reinterpret_cast<const char *>(&m));
    }();
    return viTri;
}

template <>
QList<DQModelMetaInfoField> dqModelFields<DQModel>()
{
    DQModel m;
    QList<DQModelMetaInfoField> ds;
    // m is a plain DQModel, so this entry carries the default key name, not one that a derived
    // class sets in its constructor.
    ds << DQModelMetaInfoField(m.primaryKeyName(), DQModel::khoaChinhOffset(), QMetaType::QString,
                               DQPrimaryKey::clause(), DQClause());
    return ds;
}

DQModelMetaInfo *DQModel::metaInfo() const
{
    // No table belongs to the base class. danhSach turns this null into an error text, so loading
    // or inserting a plain DQModel fails with a message.
    return nullptr;
}

QString DQModel::tableName() const
{
    return QString();
}

void DQModel::setPrimaryKeyName(const QString &name)
{
    khoaChinh.setPrimaryKeyName(name);
}

QVariantList DQModel::initialData() const
{
    return QVariantList();
}

bool DQModel::baoLoi(const QString &loi)
{
    thongBaoLoi = loi;
    qWarning().noquote() << tableName() << loi;
    return false;
}

namespace {

// The fields of a model and the SQL pieces of its class, or null with *loi.
DanhSachTruong *danhSach(const DQModel *m, const QSqlDriver *driver, QString *loi)
{
    DQModelMetaInfo *info = m->metaInfo();
    if (!info) {
        *loi = QStringLiteral("Lớp dữ liệu chưa được đăng ký");
        return nullptr;
    }
    // The cast is needed because the list also holds the class's statement cache, which insert
    // adds to.
    auto *ds = const_cast<DanhSachTruong *>(info->fieldsOf(m));
    if (!ds) {
        *loi = QStringLiteral("Bảng %1 chưa đăng ký trường").arg(info->name());
        return nullptr;
    }
    if (!ds->lap(driver, info->name(), loi))
        return nullptr;
    return ds;
}

// "a = ?, b = ?" (or the column list) of the fields that are set, their values to binds.
void truongDaDat(const DQModel *m, const DanhSachTruong *ds, QStringList *cot, QVariantList *binds)
{
    // k counts table columns. tenCot and phienBan use k directly, while truong has its own
    // numbering, reached through ds->cot.at(k).
    for (int k = 0; k < ds->cot.size(); ++k) {
        const DQBaseField *f = ds->truong.at(ds->cot.at(k)).field(m);
        // A null version is left out, so an insert leaves that column to its default. insert
        // repeats this test for its binds; if the two differed, placeholders and values would no
        // longer match.
        if (!f->isSet() || (k == ds->phienBan && f->isNull()))
            continue;
        cot->append(ds->tenCot.at(k));
        binds->append(dqnoibo::chuanHoa(f->get(false)));
    }
}

} // namespace

QVariant DQModel::primaryKeyValue() const
{
    // A class may declare its own member for the key column, and then the value is in that member.
    // The inherited khoaChinh serves only when the class has no description or no column of that
    // name.
    if (DQModelMetaInfo *info = metaInfo())
        if (const DanhSachTruong *ds = info->fieldsOf(this)) {
            const auto it = ds->viTri.constFind(primaryKeyName());
            if (it != ds->viTri.constEnd())
                return ds->truong.at(it.value()).field(this)->get(false);
        }
    return khoaChinh.get(false);
}

bool DQModel::load(const DQWhere &where)
{
    QString loi;
    const QSqlDatabase db = dqnoibo::csdl();
    DanhSachTruong *ds = danhSach(this, db.driver(), &loi);
    if (!ds)
        return baoLoi(loi);
    QString sql = ds->chonTu;
    QVariantList binds;
    // A null condition is allowed here, unlike in ghi, and takes whichever row the server returns
    // first.
    if (!where.isNull()) {
        sql += QLatin1String(" WHERE ");
        if (!where.toSql(db.driver(), &sql, &binds, &loi))
            return baoLoi(loi);
    }
    sql += QLatin1String(" LIMIT 1");
    CauLenh c(sql);
    if (!c.chay(binds, &loi))
        return baoLoi(loi);
    QSqlQuery &q = c.q();
    if (!q.next()) {
        // Finding nothing leaves a message but logs no warning, unlike the failures that go
        // through baoLoi.
        thongBaoLoi = QStringLiteral("Không tìm thấy dữ liệu trong bảng %1").arg(tableName());
        return false;
    }
    QVariantList daDoc;
    daDoc.reserve(ds->cot.size());
    for (int k = 0; k < ds->cot.size(); ++k) {
        // Values are matched by position, so chonTu must list its columns in the order of ds->cot.
        const QVariant v = q.value(k);
        ds->truong.at(ds->cot.at(k)).field(this)->set(v);
        daDoc.append(v);
    }
    m_daDoc = daDoc;
    // Taken after the fields are filled, since the key comes from its field. It must change
    // together with m_daDoc, because ghi uses those values only for an update under this same key.
    m_khoaDaDoc = primaryKeyValue();
    return true;
}

void DQModel::ghiNhanDaDoc(const QSqlRecord &r)
{
    m_daDoc.clear();
    m_khoaDaDoc = QVariant();
    DQModelMetaInfo *info = metaInfo();
    const DanhSachTruong *ds = info ? info->fieldsOf(this) : nullptr;
    if (!ds)
        return;
    // One entry is added per column even when r lacks it, because ghi ignores m_daDoc unless its
    // size equals the number of columns.
    for (int k = 0; k < ds->cot.size(); ++k) {
        const int i = r.indexOf(ds->truong.at(ds->cot.at(k)).name);
        m_daDoc.append(i >= 0 ? r.value(i) : QVariant());
    }
    m_khoaDaDoc = primaryKeyValue();
}

void DQModel::docLaiDaDoc(const QVariant &khoa)
{
    // The row is read back from the server instead of copied from the fields, so the next
    // comparison uses the stored form of each value and also covers columns this save did not
    // write. If the read fails, m_daDoc stays empty and the next update matches on the key alone.
    const QVariantList cu = m_daDoc;
    const QVariant khoaCu = m_khoaDaDoc;
    m_daDoc.clear();
    m_khoaDaDoc = QVariant();
    QString loi;
    const QSqlDatabase db = dqnoibo::csdl();
    DanhSachTruong *ds = danhSach(this, db.driver(), &loi);
    if (ds) {
        QString sql = ds->chonTu + QLatin1String(" WHERE ");
        QVariantList binds;
        if (DQWhere(primaryKeyName(), QStringLiteral("="), khoa).toSql(db.driver(), &sql, &binds, &loi)) {
            CauLenh c(sql + QLatin1String(" LIMIT 1"));
            if (c.chay(binds, &loi) && c.q().next()) {
                for (int k = 0; k < ds->cot.size(); ++k)
                    m_daDoc.append(c.q().value(k));
                m_khoaDaDoc = khoa;
            }
        }
    }
    // A rollback puts back what was read before this save.
    auto gd = giaoDichPhienBan().find(db.connectionName());
    if (gd != giaoDichPhienBan().end())
        gd->cho.append({this, nullptr, QVariant(), [this, cu, khoaCu] {
                            // The entry names the model as well, since this lambda holds its
                            // address and must go when the model does.
                            m_daDoc = cu;
                            m_khoaDaDoc = khoaCu;
                        }});
}

bool DQModel::load()
{
    const QVariant khoa = primaryKeyValue();
    if (khoa.isNull()) {
        thongBaoLoi = QStringLiteral("Chưa có khóa %1 để tải dữ liệu").arg(primaryKeyName());
        return false;
    }
    return load(DQWhere(primaryKeyName(), QStringLiteral("="), khoa));
}

bool DQModel::insert()
{
    m_nguoiKhacSua = false;
    m_nguoiKhacXoa = false;
    // What was read belongs to an earlier row. Until the new row is loaded, an update by key has
    // no read values to compare.
    m_daDoc.clear();
    m_khoaDaDoc = QVariant();
    QString loi;
    const QSqlDatabase db = dqnoibo::csdl();
    DanhSachTruong *ds = danhSach(this, db.driver(), &loi);
    if (!ds)
        return baoLoi(loi);
    // The statement is kept per class and set of fields; its text is built once per set.
    QVariantList binds;
    binds.reserve(ds->cot.size());
    // Bit k stands for column k: with columns 0 and 2 set, mat is 1 + 4 = 5, and objects of the
    // class with the same columns set share that text. Beyond 64 columns the mask has no room, so
    // the text is built each time.
    quint64 mat = 0;
    const bool coMat = ds->cot.size() <= 64;
    for (int k = 0; k < ds->cot.size(); ++k) {
        const DQBaseField *f = ds->truong.at(ds->cot.at(k)).field(this);
        if (!f->isSet() || (k == ds->phienBan && f->isNull()))
            continue;
        if (coMat)
            mat |= quint64(1) << k;
        // Added in the column order truongDaDat uses, so the values also fit a text taken from the
        // cache.
        binds.append(dqnoibo::chuanHoa(f->get(false)));
    }
    auto sqlIt = coMat ? ds->sqlThem.constFind(mat) : ds->sqlThem.constEnd();
    QString sql;
    if (sqlIt != ds->sqlThem.constEnd()) {
        sql = sqlIt.value();
    } else {
        QStringList cot;
        QVariantList bo;
        truongDaDat(this, ds, &cot, &bo);
        // Three columns give "?, ?, ?, " less its last two characters. With no field set the
        // result is "() VALUES ()", which MySQL accepts as a row of defaults.
        sql = QLatin1String("INSERT INTO ") + ds->bang + QLatin1String(" (") + cot.join(QLatin1String(", "))
              + QLatin1String(") VALUES (") + QString(QStringLiteral("?, ")).repeated(cot.size()).chopped(cot.isEmpty() ? 0 : 2)
              + QLatin1Char(')');
        if (coMat)
            ds->sqlThem.insert(mat, sql);
    }
    CauLenh c(sql, coMat ? ds : nullptr, mat);
    if (!c.chay(binds, &loi))
        return baoLoi(loi);
    // A key the server numbered goes back into the key field.
    const auto it = ds->viTri.constFind(primaryKeyName());
    if (it != ds->viTri.constEnd()) {
        DQBaseField *f = ds->truong.at(it.value()).field(this);
        // Zero means the server generated no number, as with a text key. A key the caller set is
        // never replaced.
        const QVariant id = c.q().lastInsertId();
        if (!f->isSet() && id.isValid() && id.toLongLong() != 0)
            f->set(id);
    }
    // A new row starts at the column's default version; a rollback takes it back.
    if (ds->phienBan >= 0) {
        DQBaseField *pb = ds->truong.at(ds->cot.at(ds->phienBan)).field(this);
        if (!pb->isSet() || pb->isNull()) {
            auto gd = giaoDichPhienBan().find(db.connectionName());
            if (gd != giaoDichPhienBan().end())
                gd->cho.append({this, pb, pb->get(false), {}});
            // This has to equal the column's default, since the next update by key looks for a
            // stored version of 0.
            pb->set(0);
        }
    }
    return true;
}

// UPDATE (capNhat) or DELETE on the row with the key (khoa given: none is a failure) or on
// the rows that meet a condition (which may not be empty). An update by key of a class with
// a version column bumps it and, when the version was read, matches it too; chiPhienBan
// writes the version alone; motDong makes an update by condition that matches nothing fail.
bool DQModel::ghi(bool capNhat, const DQWhere &where, const QVariant *khoa, bool chiPhienBan, bool motDong)
{
    m_nguoiKhacSua = false;
    m_nguoiKhacXoa = false;
    if (!khoa && where.isNull())
        return baoLoi(QStringLiteral("Không có điều kiện: thao tác trên cả bảng bị từ chối"));
    const DQWhere dieuKien = khoa ? DQWhere(primaryKeyName(), QStringLiteral("="), *khoa) : where;
    QString loi;
    const QSqlDatabase db = dqnoibo::csdl();
    DanhSachTruong *ds = danhSach(this, db.driver(), &loi);
    if (!ds)
        return baoLoi(loi);
    // Versions are handled only in updates by key: a condition can match many rows, but the object
    // holds a single version.
    const int cotPb = capNhat && khoa ? ds->phienBan : -1;
    DQBaseField *phienBan = cotPb >= 0 ? ds->truong.at(ds->cot.at(cotPb)).field(this) : nullptr;
    // Without a version, the row read under this key is matched on what was read of the
    // columns written: text byte for byte, since the collation takes a change of case for none.
    const bool theoDaDoc = capNhat && khoa && ds->phienBan < 0 && !chiPhienBan
                           && m_daDoc.size() == ds->cot.size() && !m_khoaDaDoc.isNull()
                           && m_khoaDaDoc.toString() == khoa->toString();
    QStringList nhuDaDoc;
    QVariantList boDaDoc;
    if (theoDaDoc)
        for (int k = 0; k < ds->cot.size(); ++k) {
            const DQBaseField *f = ds->truong.at(ds->cot.at(k)).field(this);
            const QVariant &v = m_daDoc.at(k);
            // Only columns about to be written are compared, so two users changing different
            // columns of one row can both save. A column that was not read has nothing to compare
            // with.
            if (!f->isSet() || !v.isValid())
                continue;
            // The <=> operator also holds between two nulls; with a plain = a column read as null
            // would never match and the update would be refused.
            nhuDaDoc.append((v.userType() == QMetaType::QString ? QStringLiteral("BINARY %1 <=> BINARY ?")
                                                                 : QStringLiteral("%1 <=> ?"))
                                .arg(ds->tenCot.at(k)));
            boDaDoc.append(v);
        }
    QString sql;
    QVariantList binds;
    if (capNhat) {
        QStringList cot;
        if (!chiPhienBan)
            truongDaDat(this, ds, &cot, &binds);
        // The server computes the new version itself, so the value in memory must not be written.
        // Name and value are removed at the same index because the lists run in parallel.
        if (phienBan) {
            const int k = cot.indexOf(ds->tenCot.at(cotPb));
            if (k >= 0) {
                cot.removeAt(k);
                binds.removeAt(k);
            }
        }
        // With a version column the statement still runs when no field is set, and bumps the
        // version alone.
        if (cot.isEmpty() && !phienBan)
            return true;   // nothing set, nothing to write
        for (QString &c : cot)
            c += QLatin1String(" = ?");
        // Appended after the loop above because this piece takes no placeholder.
        if (phienBan)
            cot.append(ds->tenCot.at(cotPb) + QLatin1String(" = ") + ds->tenCot.at(cotPb) + QLatin1String(" + 1"));
        sql = QLatin1String("UPDATE ") + ds->bang + QLatin1String(" SET ") + cot.join(QLatin1String(", "))
              + QLatin1String(" WHERE ");
    } else {
        sql = QLatin1String("DELETE FROM ") + ds->bang + QLatin1String(" WHERE ");
    }
    // Values must follow the order of the placeholders: SET list, condition, then the version or
    // the read values. Those last two never occur together, as theoDaDoc requires a class without
    // a version column.
    if (!dieuKien.toSql(db.driver(), &sql, &binds, &loi))
        return baoLoi(loi);
    // With a null version the row is matched by key alone. The server still bumps its version, but
    // the one in memory stays null.
    const bool kiemPhienBan = phienBan && !phienBan->isNull();
    if (kiemPhienBan) {
        sql += QLatin1String(" AND ") + ds->tenCot.at(cotPb) + QLatin1String(" = ?");
        binds.append(dqnoibo::chuanHoa(phienBan->get(false)));
    }
    if (!nhuDaDoc.isEmpty()) {
        sql += QLatin1String(" AND ") + nhuDaDoc.join(QLatin1String(" AND "));
        binds += boDaDoc;
    }
    CauLenh c(sql);
    if (!c.chay(binds, &loi))
        return baoLoi(loi);
    // The connection counts matched rows (CLIENT_FOUND_ROWS), so an unchanged row counts too.
    if (motDong && c.q().numRowsAffected() == 0) {
        m_nguoiKhacSua = true;
        return baoLoi(CHU_NGUOI_KHAC_SUA);
    }
    // A write by condition that matches no row counts as success, unless motDong is set.
    if (khoa && c.q().numRowsAffected() == 0) {
        if (kiemPhienBan) {
            m_nguoiKhacSua = true;
            // Removed, not changed: a read of the key tells them apart.
            QString doc = QLatin1String("SELECT 1 FROM ") + ds->bang + QLatin1String(" WHERE ");
            QVariantList bo;
            if (dieuKien.toSql(db.driver(), &doc, &bo, &loi)) {
                CauLenh con(doc);
                if (con.chay(bo, &loi) && !con.q().next()) {
                    m_nguoiKhacXoa = true;
                    return baoLoi(CHU_NGUOI_KHAC_XOA);
                }
            }
            // Also reached when the probe itself fails, so removal is reported only after a read
            // has shown the row missing.
            return baoLoi(CHU_NGUOI_KHAC_SUA);
        }
        // The key still being there means that one of the compared columns has changed.
        if (!nhuDaDoc.isEmpty()) {
            QString doc = QLatin1String("SELECT 1 FROM ") + ds->bang + QLatin1String(" WHERE ");
            QVariantList bo;
            if (dieuKien.toSql(db.driver(), &doc, &bo, &loi)) {
                CauLenh con(doc);
                if (con.chay(bo, &loi) && con.q().next()) {
                    m_nguoiKhacSua = true;
                    return baoLoi(CHU_BAN_GHI_KHAC_SUA);
                }
            }
        }
        // A delete, or an update that checked nothing but the key, comes straight here: no matched
        // row then means no row has that key.
        thongBaoLoi = chuDongDaXoa(primaryKeyName(), khoa->toString());
        return false;
    }
    // Follows the server's + 1: if 7 was read and matched, the row now holds 8, and the next
    // update by key must look for 8. The old value is logged first, so a rollback returns to 7.
    if (kiemPhienBan) {
        const QVariant cu = phienBan->get(false);
        auto it = giaoDichPhienBan().find(db.connectionName());
        if (it != giaoDichPhienBan().end())
            it->cho.append({this, phienBan, cu, {}});
        phienBan->set(cu.toLongLong() + 1);
    }
    // The next save of this record compares with what this one stored, under its new key.
    if (theoDaDoc) {
        // The update may have changed the key column itself. If row A was saved with its key field
        // set to B, reading A again would find nothing.
        QVariant khoaMoi = *khoa;
        const auto it = ds->viTri.constFind(primaryKeyName());
        if (it != ds->viTri.constEnd()) {
            const DQBaseField *f = ds->truong.at(it.value()).field(this);
            if (f->isSet() && !f->isNull())
                khoaMoi = f->get(false);
        }
        docLaiDaDoc(khoaMoi);
    }
    return true;
}

bool DQModel::tangPhienBan()
{
    const QVariant khoa = primaryKeyValue();
    if (khoa.isNull())
        return baoLoi(QStringLiteral("Chưa có khóa %1 để ghi").arg(primaryKeyName()));
    // No field is written in this mode, so without a version column the SET list is empty and ghi
    // returns true before running any SQL.
    return ghi(true, DQWhere(), &khoa, true);
}

bool DQModel::update(const QString &key)
{
    const QVariant khoa(key);
    return ghi(true, DQWhere(), &khoa);
}

bool DQModel::update(const DQWhere &where)
{
    // The null pointer is what tells ghi to use the condition instead of a key.
    return ghi(true, where, nullptr);
}

bool DQModel::updateMotDong(const DQWhere &where)
{
    return ghi(true, where, nullptr, false, true);
}

bool DQModel::remove(const QVariant &key)
{
    return ghi(false, DQWhere(), &key);
}

bool DQModel::remove(const DQWhere &where)
{
    return ghi(false, where, nullptr);
}

namespace {

void moiTruong(DQModel *m, void (DQBaseField::*lam)())
{
    (m->khoaChinh.*lam)();
    if (DQModelMetaInfo *info = m->metaInfo())
        if (const DanhSachTruong *ds = info->fieldsOf(m))
            for (int i : ds->cot)
                (ds->truong.at(i).field(m)->*lam)();
}

} // namespace

void DQModel::clear()
{
    moiTruong(this, &DQBaseField::clear);
    // Forgotten along with the fields, so an object filled again is not compared with the row it
    // held before.
    m_daDoc.clear();
    m_khoaDaDoc = QVariant();
}

void DQModel::clean()
{
    // m_daDoc is kept: the object still stands for the row it read, and the next update by key is
    // checked against those values.
    moiTruong(this, &DQBaseField::unset);
}

bool DQModel::autoCRUD()
{
    switch (m_hanhDong) {
    case Remove:
        // A null condition is refused inside ghi, here and for Update.
        return remove(m_dieuKien);
    case Update:
        return update(m_dieuKien);
    case Insert:
        return insert();
    case NoAction:
        return true;
    // setAction takes any int, so a code outside the enum, such as 3, ends here.
    default:
        thongBaoLoi = QStringLiteral("Mã hành động không hợp lệ: %1").arg(m_hanhDong);
        return false;
    }
}
