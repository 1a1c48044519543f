#ifndef KD_FORMBAOGIA_H
#define KD_FORMBAOGIA_H

#include <QDate>
#include <QDialog>

class BangBaoGia;
class CustomProxyModel;
class KhachHang;
class QAction;
class QMenu;
class QModelIndex;
class Ui_kd_FormBaogia;

// A sales quotation for one customer: header, vehicle lines and accessory rows. The save
// writes the header, the accessory rows, the link to the contact it was started from and
// the lines' pending actions in one transaction. exec() returns 1 once the save button
// stored the quotation. "Chuyển thành hợp đồng" opens a price proposal copied from it.
class kd_FormBaogia : public QDialog
{
    Q_OBJECT
public:
    // A new quotation for the customer (read only here), linked to the contact tiepXucId.
    kd_FormBaogia(const QString &tiepXucId, KhachHang *khachHang, QWidget *parent = nullptr);
    // The stored quotation baoGiaId.
    kd_FormBaogia(const QString &baoGiaId, QWidget *parent = nullptr);
    ~kd_FormBaogia() override;

    BangBaoGia *baoGia() const { return bangBaoGia; }
    bool daLuu() const { return cheDoCapNhat; }
    // A new quotation is valid for one calendar month (31 January: the end of February).
    static QDate ngayHieuLuc(const QDate &ngayBaoGia) { return ngayBaoGia.addMonths(1); }
    // Reloads the lines when true.
    void napLaiChiTiet(bool coNap);

public slots:
    void on_pushButtonChuyenThanhHopDong_clicked();
    void on_tableViewChiTietHang_doubleClicked(const QModelIndex &index);
    void on_toolButton_clicked();
    void on_pushButton_capNhat_clicked();
    void customMenuRequested(QPoint pos);
    void customMenuRequestedPK(QPoint pos);
    void xoaMotChiiet();
    void xoaMotCtPk();
    void on_toolButtonBangBaoGiaKemChiTIetPhuKien_clicked();
    void on_pushButton_In_clicked();
    void on_pushButtonThoat_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Esc closes like the frame, through the save question.
    void reject() override;

private:
    void khoiTaoGiaoDien();
    void anCot();
    void dienKhachHang(KhachHang *kh);
    bool capNhatBaoGia();
    // After a new quotation is stored: saves go on as its updates.
    void daThem();
    // A save of the new quotation left unknown at a lost connection and found stored since:
    // the form takes that quotation (daThem), the edits made since kept as pending.
    void nhanLanLuuTruoc();
    // One attempt of the save in a transaction of its own. A failure leaves the quotation as
    // before it but for a fresh code that replaced one taken, with the message's title and text; *xungDot when the server rolled it back by
    // itself. *loiTiepXuc: the contact was not linked to a new quotation (not a failure).
    bool luuMotLan(QString *tieuDe, QString *loi, bool *xungDot, bool *loiTiepXuc);

    Ui_kd_FormBaogia *form;
    QString tiepXucId;
    BangBaoGia *bangBaoGia = nullptr;
    bool cheDoCapNhat = false;
    bool m_napLoi = false;
    QMenu *menuChiTiet = nullptr;
    QAction *actionXoaChiTiet = nullptr;
    QMenu *menuPhuKien = nullptr;
    QAction *actionXoaPhuKien = nullptr;
    CustomProxyModel *proxyPhuKien = nullptr;
    CustomProxyModel *proxyChiTiet = nullptr;
};

#endif
