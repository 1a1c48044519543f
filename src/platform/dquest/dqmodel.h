#ifndef DQMODEL_H
#define DQMODEL_H

#include "dqfield.h"
#include "dqmodelmetainfo.h"
#include "dqwhere.h"

#include <QString>
#include <QVariantList>
#include <QVariant>
#include <functional>
#include <typeinfo>

class QSqlRecord;

class DQAbstractModel
{
public:
    virtual ~DQAbstractModel();
    virtual DQModelMetaInfo *metaInfo() const = 0;
};

// Base of every model class: one object is one row of the class's table.
class DQModel : public DQAbstractModel
{
public:
    // Pending action carried out by autoCRUD().
    enum Action { Remove = 0, Update = 1, Insert = 2, NoAction = 4 };

    DQModel();
    DQModel(const DQModel &) = default;
    DQModel &operator=(const DQModel &) = default;
    ~DQModel() override;

    DQModelMetaInfo *metaInfo() const override;
    // Adds a row from the fields that are set.
    virtual bool insert();
    virtual void setPrimaryKeyName(const QString &name);
    virtual QString tableName() const;
    // Writes the fields that are set into the row with that key; false when no row has it.
    // With a version column (DQ_PHIEN_BAN) it also bumps the version and writes only while
    // the stored one is still the one read; else biNguoiKhacSua() and nothing is written.
    // Without one, a row read by load() (or taken as read by ghiNhanDaDoc) under that key is
    // written only while every column written still holds what was read or last written;
    // else biNguoiKhacSua(), thongBaoLoi CHU_BAN_GHI_KHAC_SUA, and nothing is written.
    virtual bool update(const QString &key);
    // Writes the fields that are set into the rows that meet the condition (not empty).
    virtual bool update(const DQWhere &where);
    // As update(where) for the one stored row of a document line found by its stored key.
    // No row meets it when someone else changed or removed the line since it was read: then
    // biNguoiKhacSua() and false.
    bool updateMotDong(const DQWhere &where);
    // Every field null and not set.
    virtual void clear();
    // Carries out action() on the rows of where(): remove, update, insert; NoAction does nothing.
    virtual bool autoCRUD();
    // Every field not set, so that a following update writes only what is set after it.
    virtual void clean();
    virtual QVariantList initialData() const;

    // Fills every field from the first row that meets the condition; unchanged when none.
    bool load(const DQWhere &where);
    // For a record filled by a statement of its own: the record's columns that r holds (by
    // name) are taken as read under the current key, the others as not read.
    void ghiNhanDaDoc(const QSqlRecord &r);
    // Reloads the row of the current key.
    bool load();
    // Deletes the row with that key; false when no row has it.
    bool remove(const QVariant &key);
    // Deletes the rows that meet the condition (not empty).
    bool remove(const DQWhere &where);

    QString primaryKeyName() const { return khoaChinh.primaryKeyName(); }
    // The value of the key column's field; null while unset.
    QVariant primaryKeyValue() const;

    // For a save that writes only lines: bumps and checks the version of the current key's
    // row alone, as update(key) does. True for a class without a version column.
    bool tangPhienBan();
    // The last update by key, or by updateMotDong, found the row saved by someone else since
    // it was read.
    bool biNguoiKhacSua() const { return m_nguoiKhacSua; }
    // Of those, the row was removed since it was read (thongBaoLoi is CHU_NGUOI_KHAC_XOA).
    bool biNguoiKhacXoa() const { return m_nguoiKhacXoa; }
    static const QString CHU_NGUOI_KHAC_SUA;
    static const QString CHU_NGUOI_KHAC_XOA;
    // The refusal of a record without a version column.
    static const QString CHU_BAN_GHI_KHAC_SUA;
    // What a write says of the row it meant when no row matched: someone else removed it
    // since it was read ("Dòng có cot = khoa không còn nữa: …").
    static QString chuDongDaXoa(const QString &cot, const QString &khoa);

    void setAction(int code) { m_hanhDong = code; }
    int action() const { return m_hanhDong; }
    void setWhere(const DQWhere &where) { m_dieuKien = where; }
    DQWhere where() const { return m_dieuKien; }

    // The key member every model inherits; its name is the key column.
    DQPrimaryKey khoaChinh;
    // The text of the last failure (the driver's message for a database error).
    QString thongBaoLoi;

    // Where the inherited key member sits inside the object (inner use).
    static int khoaChinhOffset();

private:
    bool baoLoi(const QString &loi);
    bool ghi(bool capNhat, const DQWhere &where, const QVariant *khoa, bool chiPhienBan = false,
             bool motDong = false);
    // Re-reads the row of that key as read (after a checked update); forgets it when gone.
    void docLaiDaDoc(const QVariant &khoa);
    int m_hanhDong = NoAction;
    // What was read of each column (invalid: not read) and the key it was read under.
    QVariantList m_daDoc;
    QVariant m_khoaDaDoc;
    bool m_nguoiKhacSua = false;
    bool m_nguoiKhacXoa = false;
    DQWhere m_dieuKien;
};

// A version bumped, or begun by an insert, inside a transaction on a connection counts once it
// commits: a rollback puts the model's version, and what it holds as read, back as before. GiaoDich reports its transactions here.
void dqMoGiaoDich(const QString &ketNoi);
void dqDongGiaoDich(const QString &ketNoi, bool daXacNhan);

// ---- Registration ---------------------------------------------------------------------
//
// In the class (header):
//     class KhachHang : public DQModel
//     {
//         DQ_KHAI_BAO_MODEL
//     public:
//         KhachHang();              // ends with setPrimaryKeyName("KHID")
//         ~KhachHang() override;
//         DQField<QString> KHID;
//         DQForeignKey<KhachHang> KHA_KHID;
//     };
// In its .cpp, the columns in field-list order (column name = member name, or given):
//     DQ_DANG_KY_MODEL(KhachHang, "KHACH_HANG",
//         DQ_COT(KHID, DQClause(DQClause::PrimaryKey) | DQClause(DQClause::NotNull))
//         DQ_COT(KHA_KHID)
//         DQ_COT_TEN(tenKhac, "TEN_KHAC"))
// The .cpp must see the full class of every foreign-key target.

template <class T>
DQModelMetaInfo *dqMetaInfo()
{
    return T::dqMetaInfoLop();
}

template <class T>
QList<DQModelMetaInfoField> dqModelFields()
{
    return T::dqTruongLop();
}

// The base entry that starts every field list: the inherited key member.
template <>
QList<DQModelMetaInfoField> dqModelFields<DQModel>();

template <class T>
DQModel *create()
{
    return new T;
}

template <class T>
QVariantList staticInitialData()
{
    T t;
    return t.initialData();
}

// One registration: the found description (with a warning) or a new one, stored in *conTro
// before the field list is built so that a foreign key to the class itself finds it. The list
// is built from mau (an object of the class) when given, else when first needed.
DQModelMetaInfo *dqDangKyModel(DQModelMetaInfo **conTro, const QString &table, const char *className,
                               DQModelMetaInfo::CreateFunction factory,
                               DQModelMetaInfo::InitialDataFunction initialData,
                               const DQModelMetaInfo::FieldsFunction &fields, const std::type_info &type,
                               const DQModel *mau);

template <class F>
DQModelMetaInfoField dqMoTaTruong(const DQModel *goc, const F &truong, const QString &ten,
                                  const DQClause &khaiBao)
{
    const char *p = reinterpret_cast<const char *>(static_cast<const DQBaseField *>(&truong));
    const int viTri = int(p - reinterpret_cast<const char *>(goc));
    return DQModelMetaInfoField(ten, viTri, F::typeId(), F::clause(), khaiBao);
}

#define DQ_KHAI_BAO_MODEL                                                                   \
public:                                                                                     \
    DQModelMetaInfo *metaInfo() const override;                                             \
    QString tableName() const override;                                                     \
    /* mau: an object of the class at hand, read for the fields' places instead of one */   \
    /* made for it (a document's makes its grids, reading their tables from the server) */   \
    static DQModelMetaInfo *dqMetaInfoLop(const DQModel *mau = nullptr);                    \
    static QList<DQModelMetaInfoField> dqTruongLop();                                       \
                                                                                            \
private:                                                                                    \
    static QList<DQModelMetaInfoField> dqTruongTheo(const DQModel *goc_);                   \
    static DQModelMetaInfo *s_dqMetaInfo;                                                   \
                                                                                            \
public:

#define DQ_COT(member, ...)                                                                 \
    << dqMoTaTruong(goc_, mau_.member, QStringLiteral(#member), DQClause(__VA_ARGS__))
#define DQ_COT_TEN(member, column, ...)                                                     \
    << dqMoTaTruong(goc_, mau_.member, QStringLiteral(column), DQClause(__VA_ARGS__))

#define DQ_DANG_KY_MODEL(Lop, bang, ...)                                                    \
    DQModelMetaInfo *Lop::s_dqMetaInfo = nullptr;                                           \
    QString Lop::tableName() const { return QStringLiteral(bang); }                         \
    DQModelMetaInfo *Lop::metaInfo() const { return dqMetaInfoLop(static_cast<const Lop *>(this)); } \
    DQModelMetaInfo *Lop::dqMetaInfoLop(const DQModel *mau)                                 \
    {                                                                                       \
        if (!s_dqMetaInfo)                                                                  \
            dqDangKyModel(&s_dqMetaInfo, QStringLiteral(bang), #Lop, &create<Lop>,          \
                          &staticInitialData<Lop>,                                          \
                          [](const DQModel *m) { return m ? dqTruongTheo(m) : dqTruongLop(); }, \
                          typeid(Lop), mau);                                                \
        else if (mau)                                                                       \
            s_dqMetaInfo->docTruong(mau);                                                   \
        return s_dqMetaInfo;                                                                \
    }                                                                                       \
    QList<DQModelMetaInfoField> Lop::dqTruongLop()                                          \
    {                                                                                       \
        Lop mau_;                                                                           \
        return dqTruongTheo(&mau_);                                                         \
    }                                                                                       \
    /* goc_: the DQModel part of an object of Lop */                                        \
    QList<DQModelMetaInfoField> Lop::dqTruongTheo(const DQModel *goc_)                      \
    {                                                                                       \
        const Lop &mau_ = *static_cast<const Lop *>(goc_);                                  \
        QList<DQModelMetaInfoField> ds_ = dqModelFields<DQModel>();                         \
        ds_ __VA_ARGS__;                                                                    \
        return ds_;                                                                         \
    }

#endif
