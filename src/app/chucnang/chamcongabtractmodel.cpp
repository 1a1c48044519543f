#include "chamcongabtractmodel.h"

#include "chamcong.h"

#include <QBrush>
#include <QColor>
#include <QDebug>

namespace {
const char *const kKhoa[] = {"NGAY", "CONGCHINH", "NG", "TONG"};
}

ChamCongAbtractModel::ChamCongAbtractModel(ChamCong *cc, QObject *parent)
    : QAbstractTableModel(parent), chamCong(cc)
{
}

ChamCongAbtractModel::~ChamCongAbtractModel()
{
    qDebug() << "xoa ChamCongAbtractModel";
}

int ChamCongAbtractModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !chamCong ? 0 : chamCong->dsNgay.size();
}

int ChamCongAbtractModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ChamCongAbtractModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !chamCong || index.row() >= chamCong->dsNgay.size() || index.column() > 3)
        return {};
    const QJsonObject &o = chamCong->dsNgay.at(index.row());
    if (role == Qt::DisplayRole) {
        if (index.column() == 3)
            return o.value(QStringLiteral("TONG")).toDouble();
        return o.value(QLatin1String(kKhoa[index.column()])).toString();
    }
    if (role == Qt::BackgroundRole) {
        const int l = o.value(QStringLiteral("L")).toInt();
        if (l == 2)
            return QBrush(QColor(204, 153, 255));
        if (l == 1)
            return QBrush(QColor(102, 153, 255));
        if (o.value(QStringLiteral("THU")).toInt() == 7)
            return QBrush(QColor(240, 168, 204));
        return QBrush(Qt::white);
    }
    return {};
}

bool ChamCongAbtractModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !chamCong || index.row() >= chamCong->dsNgay.size()
        || index.column() > 3)
        return false;
    QJsonObject &o = chamCong->dsNgay[index.row()];
    const QString khoa = QLatin1String(kKhoa[index.column()]);
    if (index.column() == 0) {
        o.insert(khoa, value.toString());
        return true;
    }
    if (index.column() == 3)
        o.insert(khoa, double(value.toFloat()));
    else
        o.insert(khoa, value.toString().trimmed().toUpper());
    emit thayDoiHeSo(index.row());
    return true;
}

QVariant ChamCongAbtractModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const tieuDe[] = {"NGÀY", "CHÍNH", "NGOÀI GIỜ", "HỆ SỐ"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
        return QString::fromUtf8(tieuDe[section]);
    return {};
}

Qt::ItemFlags ChamCongAbtractModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}
