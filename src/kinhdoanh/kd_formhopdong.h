#ifndef KD_FORMHOPDONG_H
#define KD_FORMHOPDONG_H

#include <QDialog>

class CustomProxyModel;
class HDDNGB;
class QSqlQueryModel;
class QSqlTableModel;
class Ui_KD_FormHopDong;

// The terms of the sale contract of one stored proposal: seller's representative, three
// instalments with their payment text, contract dates, the buyer's details through the quick
// fill. The save writes only these columns of the proposal row and says how it went.
class KD_FormHopDong : public QDialog
{
    Q_OBJECT
public:
    KD_FormHopDong(const QString &deNghiGiaBanId, QWidget *parent = nullptr);
    ~KD_FormHopDong() override;

    HDDNGB *deNghi() const { return m_deNghi; }
    // The payment template with %1..%6 = amount and words of instalments 1 to 3.
    static QString noiDungThanhToan(const QString &mau, qint64 d1, qint64 d2, qint64 d3);
    // A whole amount with Vietnamese digit grouping ("250.000.000").
    static QString soTien(qint64 x);
    // "Kèm theo giấy ủy quyền số: " + the number, or empty for no number.
    static QString giayUyQuyen(const QString &so);

signals:
    // A save stored the terms: the proposal's version went from truoc to sau.
    void daLuuHopDong(int truoc, int sau);

public slots:
    void on_doubleSpinBoxd1_editingFinished();
    void on_doubleSpinBoxd2_editingFinished();
    void on_doubleSpinBoxd3_editingFinished();
    void on_comboBoxNguoiDaiDien_activated(int index);
    void on_toolButtonMoRong_clicked();
    void on_pushButton_insertUpdater_clicked();
    void on_pushButtonInHD_clicked();

private:
    void loadHopDong();
    void hienBenMua();
    void capNhatNoiDungThanhToan();
    bool luuHopDong();

    Ui_KD_FormHopDong *ui;
    HDDNGB *m_deNghi;
    CustomProxyModel *proxyPhuKien = nullptr;
    CustomProxyModel *proxyChiTiet = nullptr;
    QSqlTableModel *modelNguonNganHang = nullptr;
    QSqlTableModel *modelNganHang = nullptr;
    // Accounts that may sign for the seller: USERNAME, TEN_NV, SO_GIAY_UY_QUYEN, TEN_CHUC_VU.
    QSqlQueryModel *modelNguoiDaiDien = nullptr;
    bool m_napLoi = false;
};

#endif
