#ifndef KD_HDDNGB_H
#define KD_HDDNGB_H

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class BangBaoGia;
class CustomProxyModel;
class HDDNGB;
class HDDNGBHoaHong;
class QAction;
class QMenu;
class QModelIndex;
class QSqlTableModel;
namespace Ui {
class KD_HDDNGB;
}

// One price proposal, which later becomes the sale contract: customer block, payment by the
// customer's own money or a bank loan, dates, delivery, vehicle lines, accessories and
// brokers' commissions. The save writes the header, the accessory and commission rows and
// the lines' pending actions in one transaction; exec() returns 1 once a save succeeded.
class KD_HDDNGB : public QDialog
{
    Q_OBJECT
public:
    // A new proposal for the customer khid, copied from baoGia when one is given.
    KD_HDDNGB(const QString &khid, BangBaoGia *baoGia, QWidget *parent);
    // The stored proposal deNghiGiaBanId.
    KD_HDDNGB(const QString &deNghiGiaBanId, QWidget *parent = nullptr);
    ~KD_HDDNGB() override;

    HDDNGB *deNghi() const { return m_deNghi; }
    bool daLuu() const { return m_daLuu; }
    // Writes the proposal; true once it is committed. A failure was shown and everything
    // stays pending for a retry.
    bool capNhatDeNghi();
    // Reloads the lines when true.
    void napLaiChiTiet(bool coNap);

public slots:
    void on_tableViewChiTietHang_doubleClicked(const QModelIndex &index);
    void on_toolButton_clicked();
    void on_pushButton_capNhat_clicked();
    void customMenuRequested(QPoint pos);
    void xoaMotChiiet();
    void on_toolButtonBangBaoGiaKemChiTIetPhuKien_clicked();
    void on_pushButton_In_clicked();
    void on_pushButtonThoat_clicked();
    void on_comboBox_currentIndexChanged(int index);
    void chon_nguoi_moiGioi(const HDDNGBHoaHong &hoaHong);
    void on_toolButtonChonChiHoaHong_clicked();
    void inDeNghiGiaBan();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // One attempt of the save in a transaction of its own. A failure leaves the proposal as
    // before it, with the boxes to show before *loi's; *xungDot when the server rolled it
    // back by itself.
    bool luuMotLan(QList<QPair<QString, QString>> *hop, QString *loi, bool *xungDot);
    void khoiTaoGiaoDien();
    void ganVaoBanGhi();
    // After a new proposal is stored: saves go on as its updates.
    void daThem();
    // A save of the new proposal left unknown at a lost connection and found stored since:
    // the form takes that proposal (daThem), the edits made since kept as pending.
    void nhanLanLuuTruoc();
    // The buyer's block from the record.
    void hienBenMua();
    // The line of the list that matches display row `row` (model and body template), or -1.
    int dongTheoHang(int row) const;

    Ui::KD_HDDNGB *ui;
    HDDNGB *m_deNghi = nullptr;
    QString m_khid;
    bool m_daLuu = false;
    bool m_napLoi = false;
    QSqlTableModel *m_nganHang = nullptr;
    QSqlTableModel *m_nguonNganHang = nullptr;
    CustomProxyModel *proxyChiTiet = nullptr;
    CustomProxyModel *proxyPhuKien = nullptr;
    CustomProxyModel *proxyHoaHong = nullptr;
    QMenu *menuChiTiet = nullptr;
    QAction *actionXoa = nullptr;
    QAction *actionIn = nullptr;
};

#endif
