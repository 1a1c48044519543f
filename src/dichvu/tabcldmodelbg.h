#ifndef TABCLDMODELBG_H
#define TABCLDMODELBG_H

#include <QSqlTableModel>

class Cld;
class MaSC;
class ToSC;

// Labour lines of a service quotation (PHIEU_BAO_GIA_CONG_LD), addressed by column position;
// priced from the repair code's labour basis, costed at the team's technician price.
class TabCldModelBG : public QSqlTableModel
{
    Q_OBJECT
public:
    explicit TabCldModelBG(QObject *parent = nullptr);
    ~TabCldModelBG() override;

    qint64 tinhTongTien();
    qint64 tongGiaVon() const { return m_tongGiaVon; }
    void capNhatThanhTien(int row, float soLuong, float giam);
    // Technician unit price of the team whose key the owned team record holds.
    qint64 layDonGiaKTV();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void thanhTienThayDoi(int thanhTien);

private:
    bool ghi(int row, int column, const QVariant &value);
    QVariant o(int row, int column) const;
    void datKhoa(int row, bool maSC, bool cld, bool toSC);
    bool theoGiaBan(int row);
    MaSC *m_maSC;
    Cld *m_cld;
    ToSC *m_toSC;
    qint64 m_tongGiaVon = 0;
};

#endif
