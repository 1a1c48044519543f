#ifndef TABCLDDONGMODELBG_H
#define TABCLDDONGMODELBG_H

#include <QSqlTableModel>

class DinhMucCldDS;
class MaSC;
class ToSC;

// Body or paint labour lines of a service quotation (PHIEU_BAO_GIA_CLD_DONG_SON), addressed
// by column position; priced at the typed unit price, costed from the norm's labour units.
class TabCldDongModelBG : public QSqlTableModel
{
    Q_OBJECT
public:
    explicit TabCldDongModelBG(QObject *parent = nullptr);
    ~TabCldDongModelBG() override;

    qint64 tinhTongTien();
    qint64 tongGiaVon() const { return m_tongGiaVon; }
    void capNhatThanhTien(int row, float soLuong, float giam);
    qint64 layDonGiaKTV();

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void thanhTienThayDoi(int thanhTien);

private:
    bool ghi(int row, int column, const QVariant &value);
    QVariant o(int row, int column) const;
    void datKhoa(int row, bool maSC, bool toSC, bool dinhMuc);
    // Cost of the line: the technician price times n, rounded half up.
    void ghiGiaVon(int row, double n);
    MaSC *m_maSC;
    DinhMucCldDS *m_dinhMuc;
    ToSC *m_toSC;
    qint64 m_tongGiaVon = 0;
};

#endif
