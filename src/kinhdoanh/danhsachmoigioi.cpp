/*
 * Lists the brokers in an editable table model, filters them by name, and copies a picked broker
 * into a commission row of another model. The copy works on the model it is handed and goes by
 * column position, so it depends on that table's column order.
 */
#include "danhsachmoigioi.h"

#include "danhsachkhachhang.h"

#include <QSqlRecord>

DanhSachMoiGioi::DanhSachMoiGioi(QObject *parent, QSqlDatabase db) : BangLocGan(parent, db)
{
    setTable(QStringLiteral("HOA_HONG_CHO_MOI_GIOI"));
}

Qt::ItemFlags DanhSachMoiGioi::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QSqlTableModel::flags(index);
    if (index.column() == fieldIndex(QStringLiteral("HOAHONGCHOMOIGIOIID")))
        f &= ~Qt::ItemIsEditable;
    return f;
}

bool DanhSachMoiGioi::timTheoTen(const QString &text)
{
    // The ESCAPE character here must be the one mauChua puts before special characters, or a typed
    // % would match everything.
    datLoc(QStringLiteral("TEN LIKE ? ESCAPE '!'"), {DanhSachKhachHang::mauChua(text)});
    return select();
}

void DanhSachMoiGioi::datTieuDeChi(QSqlTableModel *m)
{
    // The columns are looked up by name, so the model needs its table set before this is called.
    const QList<QPair<QString, QString>> tieuDe = {{QStringLiteral("SO_TIEN"), QStringLiteral("Số tiền")},
                                                   {QStringLiteral("NGAY_CHI"), QStringLiteral("Ngày chi")},
                                                   {QStringLiteral("TI_LE"), QStringLiteral("Tỉ lệ")}};
    for (const auto &t : tieuDe)
        m->setHeaderData(m->fieldIndex(t.first), Qt::Horizontal, t.second);
}

// Column 0 takes the broker code, 1 the model and 2 the proposal. The seven broker values follow
// at 3 + i, so TEN lands in column 3 and TI_LE in column 9.
int DanhSachMoiGioi::themHoaHong(QAbstractItemModel *hoaHong, const QSqlRecord &moiGioi,
                                 const QString &deNghiGiaBanId, const QString &modelXeId)
{
    const int row = hoaHong->rowCount();
    if (!hoaHong->insertRows(row, 1))
        return -1;
    auto dat = [&](int c, const QVariant &v) { hoaHong->setData(hoaHong->index(row, c), v, Qt::EditRole); };
    dat(0, moiGioi.value(QStringLiteral("HOAHONGCHOMOIGIOIID")));
    dat(2, deNghiGiaBanId);
    dat(1, modelXeId);
    const char *cot[] = {"TEN", "DIA_CHI", "SO_CMND", "TEL", "SO_TIEN", "NGAY_CHI", "TI_LE"};
    for (int i = 0; i < 7; ++i)
        dat(3 + i, moiGioi.value(QLatin1String(cot[i])));
    return row;
}
