#ifndef TABVTPTGCMODEL_H
#define TABVTPTGCMODEL_H

#include <QSqlTableModel>

class MaSC;
class Vtpt;

// Part lines of a service quotation (PHIEU_BAO_GIA_VTPT_GC), addressed by column position.
// An edit of the repair code, part, quantity or discount prices the line.
class TabVTPTGCModel : public QSqlTableModel
{
    Q_OBJECT
public:
    explicit TabVTPTGCModel(QObject *parent = nullptr);
    ~TabVTPTGCModel() override;

    // Sum of the line amounts; the cost sum is kept for tongGiaVon.
    qint64 tinhTongTien();
    qint64 tongGiaVon() const { return m_tongGiaVon; }
    void capNhatThanhTien(int row, float soLuong, float giam);

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void thanhTienThayDoi(int thanhTien);

private:
    bool ghi(int row, int column, const QVariant &value);
    QVariant o(int row, int column) const;
    MaSC *m_maSC;
    Vtpt *m_vtpt;
    qint64 m_tongGiaVon = 0;
};

#endif
