/*
 * Presents the days of a ChamCong as an editable table without keeping a copy: a row is one JSON
 * object of dsNgay, and reads and edits go straight to it. A typed code or overtime is checked
 * with ChamCong's own rules, then either refused through tuChoi with nothing written, or stored
 * and announced through thayDoiHeSo. The model does not own the timesheet and must not be used
 * once that is gone.
 */
#include "chamcongabtractmodel.h"

#include "chamcong.h"

#include <QBrush>
#include <QColor>
#include <QDebug>

namespace {
// JSON keys by column number; the limit of 3 in data and setData is the last index of this array.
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
        // toString gives an empty text for anything but a JSON string, so these values have to be
        // stored as strings to show.
        return o.value(QLatin1String(kKhoa[index.column()])).toString();
    }
    if (role == Qt::BackgroundRole) {
        // The first match wins: a day with L = 1 and THU = 7 gets the colour of L (102, 153, 255).
        // A missing L reads as 0.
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
    // This refers into dsNgay, so an insert changes the timesheet itself; dsNgay must not be
    // resized while the reference is in use.
    QJsonObject &o = chamCong->dsNgay[index.row()];
    const QString khoa = QLatin1String(kKhoa[index.column()]);
    if (index.column() == 0) {
        o.insert(khoa, value.toString());
        return true;
    }
    if (index.column() == 3) {
        o.insert(khoa, double(value.toFloat()));
        emit thayDoiHeSo(index.row());
        return true;
    }
    // A main code may carry its overtime after "+", as in the workbook ("X+2").
    QString chinh, ng;
    const bool coCong = index.column() == 1 && ChamCong::tachO(value.toString(), &chinh, &ng);
    // Normalised before the check, so " t4 " is tested and stored as "T4".
    if (index.column() == 2)
        ng = value.toString().trimmed().toUpper();
    if (index.column() == 1 && !ChamCong::laMaHopLe(chinh)) {
        emit tuChoi(QStringLiteral("Mã công \"%1\" không hợp lệ. Mã hợp lệ: %2; hai mã nửa ngày viết \"A/B\" "
                                   "(X/R); để trống cho ngày nghỉ.")
                        .arg(chinh, ChamCong::cacMaChinh().join(QStringLiteral(", "))));
        return false;
    }
    // Both halves are checked before anything is stored: when the overtime after "+" is refused,
    // the main code stays unchanged too.
    if ((index.column() == 2 || coCong) && !ChamCong::laNgoaiGioHopLe(ng)) {
        emit tuChoi(QStringLiteral("Ngoài giờ \"%1\" không hợp lệ: số giờ (4, 1.5 hoặc 1,5), có thể có \"T\" "
                                   "(một lần trực) đứng trước (T, T4).")
                        .arg(ng));
        return false;
    }
    if (index.column() == 1) {
        chamCong->datMaChinh(index.row(), chinh);
        if (coCong)
            o.insert(QStringLiteral("NG"), ng);
        // The day's kind may have changed, and its colour with it.
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    } else {
        o.insert(khoa, ng);
    }
    // Sent after the write, so a directly connected receiver reads the new values.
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
