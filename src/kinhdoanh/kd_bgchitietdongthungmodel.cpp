/*
 * Holds the body parts of one quotation line as records in memory, between one read and one write.
 * loadChiTiet fills the list, setData changes a record and marks it with status 1, and
 * capNhatChiTiet then lets each record write itself. Nothing reaches the database before that last
 * call, and another loadChiTiet drops whatever has not been written.
 */
#include "kd_bgchitietdongthungmodel.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

KD_BGChiTietDongThungModel::KD_BGChiTietDongThungModel(QObject *parent) : MoHinhBanGhi(parent) {}
KD_BGChiTietDongThungModel::~KD_BGChiTietDongThungModel() = default;

int KD_BGChiTietDongThungModel::columnCount(const QModelIndex &) const
{
    // More columns than data() fills: 7 to 9 show nothing.
    return 10;
}

QVariant KD_BGChiTietDongThungModel::data(const QModelIndex &index, int role) const
{
    // The edit role has no value in any column, so an editor opened on a cell would start blank.
    if (role == Qt::EditRole) {
        qDebug() << index;
        return QVariant();
    }
    const MauDongThungBaoGiaChiTiet *b = banGhi(index);
    if (role != Qt::DisplayRole || !b)
        return QVariant();
    const MauDongThungBaoGiaChiTiet &r = *b;
    switch (index.column()) {
    case 0: return r.tenCt;
    case 1: return r.tenQc;
    case 2: return r.CHITIETTHUNGID.get();
    case 3: return r.QUYCACHID.get();
    case 4: return r.IS_THAYDOI.get();
    case 5: return r.TEN.get();
    case 6: return r.MODELXEID.get();
    default: return QVariant();
    }
}

bool KD_BGChiTietDongThungModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    MauDongThungBaoGiaChiTiet *b = banGhi(index);
    if (role != Qt::EditRole || !b)
        return false;
    MauDongThungBaoGiaChiTiet &r = *b;
    // The typed name is compared with TEN, the standard name read with the row, to set the changed
    // flag. With TEN "A", typing "B" sets the flag and typing "A" again clears it. The status
    // becomes 1 either way, and QUYCACHID keeps its old code.
    if (index.column() == 1) {
        r.IS_THAYDOI.set(value.toString() != r.TEN.get().toString());
        r.tenQc = value.toString();
        r.setTrangThai(1);
        qDebug() << "set tenquy cach " << value;
        return true;
    }
    // Replaces the code alone; the shown name and the changed flag belong to column 1, so a full
    // change of specification takes a call for each column.
    if (index.column() == 3) {
        r.QUYCACHID.set(value);
        r.setTrangThai(1);
        qDebug() << "set quycachid" << value;
        return true;
    }
    return false;
}

QVariant KD_BGChiTietDongThungModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return QStringLiteral("Tên chi tiết");
    if (section == 1)
        return QStringLiteral("Tên quy cách");
    return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags KD_BGChiTietDongThungModel::flags(const QModelIndex &index) const
{
    // These default flags do not include the editable one, so a view opens no editor and changes
    // come in through setData calls from code.
    return QAbstractItemModel::flags(index);
}

void KD_BGChiTietDongThungModel::loadChiTiet(const QString &baoGiaId, const QString &modelXeId,
                                             const QString &dongThungId)
{
    m_baoGiaId = baoGiaId;
    m_modelXeId = modelXeId;
    m_dongThungId = dongThungId;
    // The reset encloses the clearing as well as the reading, so attached views drop their old
    // indexes even when no row is read.
    beginResetModel();
    listChiTiet.clear();
    if (!baoGiaId.isEmpty() && !modelXeId.isEmpty()) {
        QSqlQuery q(QSqlDatabase::database());
        // The left joins keep a part whose name or specification is missing from its catalogue;
        // its tenCt or tenQc is then an empty text.
        q.prepare(QStringLiteral(
            "SELECT M.BAOGIAID, M.MODELXEID, M.TEN AS tenQuyCachChuan, M.DONGTHUNGID, M.QUYCACHID, "
            "M.CHITIETTHUNGID, M.IS_THAYDOI, CHI_TIET_THUNG.TEN AS tenCt, QUY_CACH.TEN AS tenQc "
            "FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET M "
            "LEFT JOIN CHI_TIET_THUNG ON CHI_TIET_THUNG.CHITIETTHUNGID = M.CHITIETTHUNGID "
            "LEFT JOIN QUY_CACH ON QUY_CACH.QUYCACHID = M.QUYCACHID "
            "WHERE M.BAOGIAID = ? AND M.MODELXEID = ? AND M.DONGTHUNGID = ? ORDER BY M.ID"));
        q.addBindValue(baoGiaId);
        q.addBindValue(modelXeId);
        q.addBindValue(dongThungId);
        if (q.exec()) {
            while (q.next()) {
                auto r = std::make_shared<MauDongThungBaoGiaChiTiet>();
                r->BAOGIAID.set(q.value(QStringLiteral("BAOGIAID")));
                r->MODELXEID.set(q.value(QStringLiteral("MODELXEID")));
                r->TEN.set(q.value(QStringLiteral("tenQuyCachChuan")));
                r->DONGTHUNGID.set(q.value(QStringLiteral("DONGTHUNGID")));
                r->QUYCACHID.set(q.value(QStringLiteral("QUYCACHID")));
                r->CHITIETTHUNGID.set(q.value(QStringLiteral("CHITIETTHUNGID")));
                r->IS_THAYDOI.set(q.value(QStringLiteral("IS_THAYDOI")));
                r->tenCt = q.value(QStringLiteral("tenCt")).toString();
                r->tenQc = q.value(QStringLiteral("tenQc")).toString();
                listChiTiet.append(r);
            }
        } else {
            qDebug() << "khong the thu thi lenh " << q.lastError().text();
        }
    }
    endResetModel();
}

// True for an empty list. After a failure the rows before it have already run their update and
// nothing here takes them back, so a caller wanting all or nothing needs a transaction around the
// call.
bool KD_BGChiTietDongThungModel::capNhatChiTiet()
{
    bool ok = true;
    for (const auto &r : qAsConst(listChiTiet)) {
        ok = r->customUpdate();
        if (!ok)
            break;
    }
    return ok;
}

void KD_BGChiTietDongThungModel::lamMoi()
{
    // Makes the views draw the records again without reading the database.
    emit layoutChanged();
}
