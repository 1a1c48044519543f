/*
 * Keeps the accessory rows of one price proposal as records in memory, shows them in seven columns
 * and writes them back on request. loadChiTiet replaces the list from the database; setData and
 * xoaChiTiet then change only the records and mark what is to be done with them. capNhatChiTiet
 * carries out those marks row by row and clears them, so edits stay in memory until then.
 */
#include "kd_hddngbchitietdinhkemmodel.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

KD_HDDNGBChiTietDinhKemModel::KD_HDDNGBChiTietDinhKemModel(const QString &deNghiGiaBanId, QObject *parent)
    : MoHinhBanGhi(parent), m_deNghiGiaBanId(deNghiGiaBanId)
{
}

KD_HDDNGBChiTietDinhKemModel::~KD_HDDNGBChiTietDinhKemModel() = default;

int KD_HDDNGBChiTietDinhKemModel::columnCount(const QModelIndex &) const
{
    return 7;
}

// Columns 1, 2 and 6 show names that loadChiTiet took from the joined tables; the others are
// fields of the record itself. An index without a record gives an empty value.
QVariant KD_HDDNGBChiTietDinhKemModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::EditRole) {
        qDebug() << index;
        return QVariant();
    }
    const HDDNGBChiTietDinhKem *b = banGhi(index);
    if (role != Qt::DisplayRole || !b)
        return QVariant();
    const HDDNGBChiTietDinhKem &r = *b;
    switch (index.column()) {
    case 0: return r.MODELXEID.get();
    case 1: return r.tenPK;
    case 2: return r.tenDVT;
    case 3: return r.SO_LUONG.get();
    case 4: return r.DON_GIA.get();
    case 5: return r.THANH_TIEN.get();
    case 6: return r.tenHinhThuc;
    default: return QVariant();
    }
}

bool KD_HDDNGBChiTietDinhKemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    HDDNGBChiTietDinhKem *b = banGhi(index);
    if (role != Qt::EditRole || !b)
        return false;
    HDDNGBChiTietDinhKem &r = *b;
    // The amount is worked out in whole numbers from the new value and the other factor already in
    // the record: quantity 3 at 200000 gives 600000, and a later price of 250000 gives 750000.
    if (index.column() == 3) {
        r.SO_LUONG.set(value);
        r.THANH_TIEN.set(value.toLongLong() * r.DON_GIA.get().toLongLong());
    } else if (index.column() == 4) {
        r.DON_GIA.set(value);
        r.THANH_TIEN.set(r.SO_LUONG.get().toLongLong() * value.toLongLong());
    } else {
        return false;
    }
    // A row still waiting for its insert keeps that action and simply carries the new values; an
    // update would look for a stored row that does not exist yet.
    if (r.action() != DQModel::Insert) {
        r.setAction(DQModel::Update);
        // Its own row only: a condition on proposal and model would write this row's values,
        // key included, over every accessory of that vehicle model.
        r.setWhere(DQWhere(QStringLiteral("IDHDGBCTDK"), QStringLiteral("="), r.IDHDGBCTDK.get()));
    }
    return true;
}

QVariant KD_HDDNGBChiTietDinhKemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QAbstractItemModel::headerData(section, orientation, role);
    return QVariant();
}

// The base flags lack ItemIsEditable, so a view opens no editor here by itself; setData is reached
// by calls from code.
Qt::ItemFlags KD_HDDNGBChiTietDinhKemModel::flags(const QModelIndex &index) const
{
    return QAbstractItemModel::flags(index);
}

bool KD_HDDNGBChiTietDinhKemModel::loadChiTiet(const QString &deNghiGiaBanId)
{
    m_deNghiGiaBanId = deNghiGiaBanId;
    // Cleared before the query, so after an empty code or a failed statement the model is empty
    // and earlier pending changes are gone.
    listChiTiet.clear();
    qDebug() << "select " << deNghiGiaBanId;
    bool ok = false;
    if (!deNghiGiaBanId.isEmpty()) {
        QSqlQuery q(QSqlDatabase::database());
        // The proposal code is bound; one row per accessory and vehicle model.
        q.prepare(QStringLiteral(
            "SELECT `DENGHIGIABANID`, `MODELXEID`, HD_DNGB_CHI_TIET_DINH_KEM.PHUKIENID, `DIEN_GIAI`, "
            "HD_DNGB_CHI_TIET_DINH_KEM.DVTID, `SO_LUONG`, `DON_GIA`,HD_DNGB_CHI_TIET_DINH_KEM.GIA_NHAP,"
            "HD_DNGB_CHI_TIET_DINH_KEM.GIA_BAN, `VAT`, `THANH_TIEN`, HD_DNGB_CHI_TIET_DINH_KEM.`PKOKHUYENMAIID`, "
            "HD_DNGB_CHI_TIET_DINH_KEM.`NHA_MAY_QUY_DINH`, HD_DNGB_CHI_TIET_DINH_KEM.`TI_LE`, "
            "HD_DNGB_CHI_TIET_DINH_KEM.`IS_TINH_TIEN`, `GHI_CHU_KHAC`, `IDHDGBCTDK`, "
            "HD_DNGB_CHI_TIET_DINH_KEM.`IS_CHI_PHI_LIEN_QUAN`,PHU_KIEN_OPTION_KHUYEN_MAI.TEN as tenHinhThuc, "
            "DVT.TEN as tenDVT, PHU_KIEN_OPTION.TEN as tenPK FROM `HD_DNGB_CHI_TIET_DINH_KEM` "
            "LEFT JOIN PHU_KIEN_OPTION on PHU_KIEN_OPTION.PHUKIENID = HD_DNGB_CHI_TIET_DINH_KEM.PHUKIENID "
            "LEFT JOIN DVT on DVT.DVTID = HD_DNGB_CHI_TIET_DINH_KEM.DVTID "
            "LEFT JOIN PHU_KIEN_OPTION_KHUYEN_MAI on PHU_KIEN_OPTION_KHUYEN_MAI.PKOKHUYENMAIID = "
            "HD_DNGB_CHI_TIET_DINH_KEM.PKOKHUYENMAIID where HD_DNGB_CHI_TIET_DINH_KEM.DENGHIGIABANID = ? "
            "GROUP BY HD_DNGB_CHI_TIET_DINH_KEM.PHUKIENID,HD_DNGB_CHI_TIET_DINH_KEM.MODELXEID"));
        q.addBindValue(deNghiGiaBanId);
        ok = q.exec();
        if (ok) {
            while (q.next()) {
                qDebug() << "Chay append chi tiet dinh kem";
                auto r = std::make_shared<HDDNGBChiTietDinhKem>();
                const QSqlRecord dong = q.record();
                // Only columns present in the result are copied, matched by name. One that cannot
                // be set is logged and the row is still added.
                for (const QString &cot : r->metaInfo()->fieldNameList())
                    if (dong.indexOf(cot) >= 0 && !r->metaInfo()->setValue(r.get(), cot, dong.value(cot)))
                        qDebug() << "khong the gan cot" << cot;
                // A LEFT JOIN without a match gives null, which becomes an empty name here.
                r->tenPK = dong.value(QStringLiteral("tenPK")).toString();
                r->tenDVT = dong.value(QStringLiteral("tenDVT")).toString();
                r->tenHinhThuc = dong.value(QStringLiteral("tenHinhThuc")).toString();
                listChiTiet.append(r);
            }
        } else {
            qDebug() << "khong the thu thi lenh " << q.lastError().text();
        }
    }
    emit layoutChanged();
    return ok;
}

bool KD_HDDNGBChiTietDinhKemModel::capNhatChiTiet()
{
    bool ok = true;
    for (int i = 0; i < listChiTiet.size();) {
        HDDNGBChiTietDinhKem &r = *listChiTiet[i];
        // Read before autoCRUD, so the test below does not depend on what that call leaves in the
        // record.
        const bool xoa = r.action() == DQModel::Remove;
        ok = r.autoCRUD();
        if (!ok)
            break;
        if (xoa) {
            qDebug() << "remove " << i;
            // The next row moves into this place, so i stays: with rows A, B, C and B removed at
            // 1, C is handled next, again at 1.
            listChiTiet.removeAt(i);
            continue;
        }
        // Without this the next save would send the same insert or update again.
        r.setAction(DQModel::NoAction);
        ++i;
    }
    emit layoutChanged();
    return ok;
}

// The row must exist in the list. It stays there, still shown, until capNhatChiTiet has deleted
// it; the condition on its own key keeps the delete to this one row.
bool KD_HDDNGBChiTietDinhKemModel::xoaChiTiet(int row)
{
    HDDNGBChiTietDinhKem &r = *listChiTiet[row];
    r.setAction(DQModel::Remove);
    r.setWhere(DQWhere(QStringLiteral("IDHDGBCTDK"), QStringLiteral("="), r.IDHDGBCTDK.get()));
    return true;
}

// Replaces the records without touching the stored proposal code. They are held by shared
// pointers, so later edits here also show in the caller's list.
void KD_HDDNGBChiTietDinhKemModel::setListChiTiet(const DanhSach &list)
{
    listChiTiet = list;
    emit layoutChanged();
}
