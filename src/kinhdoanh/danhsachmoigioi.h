#ifndef DANHSACHMOIGIOI_H
#define DANHSACHMOIGIOI_H

#include "banglocgan.h"

// The brokers (HOA_HONG_CHO_MOI_GIOI) as the commission payee picker lists them: edited in
// place and written when the current row changes, except the code, which stays as stored.
class DanhSachMoiGioi : public BangLocGan
{
    Q_OBJECT
public:
    explicit DanhSachMoiGioi(QObject *parent = nullptr, QSqlDatabase db = QSqlDatabase::database());

    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The brokers whose name holds the text as typed (quotes, % and _ match themselves);
    // reads the list again.
    bool timTheoTen(const QString &text);

    // Appends a commission row of the proposal (HD_DNGB_HOA_HONG, by position) for the
    // broker row moiGioi (empty columns for an empty record) and the line's model code.
    // Nothing is submitted. Returns the new row, or -1.
    // Captions for the commission columns (amount, date paid, rate) that the broker lists show
    // beside the ones they name.
    static void datTieuDeChi(QSqlTableModel *m);

    static int themHoaHong(QAbstractItemModel *hoaHong, const QSqlRecord &moiGioi, const QString &deNghiGiaBanId,
                           const QString &modelXeId);
};

#endif
