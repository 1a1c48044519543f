#ifndef DV_PHIEUBANVT_H
#define DV_PHIEUBANVT_H

#include <QDialog>
#include <QPoint>
#include <QVariant>

class CustomProxyModel;
class PhieuBanVT;
class PhieuBaoGia;
class QAction;
class QMenu;
class TabVTPTGCModelPBVT;
class TaiKhoan;
class Ui_DV_PhieuBanVT;

// A counter sale of parts: customer, adviser, request, the part lines with their total and
// the commission the sale allows. Saved under a "PB." number (header and lines in one
// transaction), printed, and completed once every line is issued or owed.
class DV_PhieuBanVT : public QDialog
{
    Q_OBJECT
public:
    // An empty id starts a new slip; any other opens that slip.
    DV_PhieuBanVT(QString id, QWidget *parent = nullptr);
    // A new, unsaved slip copied from the quotation, which stays the caller's.
    DV_PhieuBanVT(PhieuBaoGia *baoGia, QWidget *parent = nullptr);
    ~DV_PhieuBanVT() override;

    virtual void locTab(bool chon);
    virtual void datTab();
    virtual QString layIdPhieu();
    virtual void taoMoi();
    virtual bool loadTheoSoPhieu(QString soPhieu);
    virtual bool loadTheoId(QString id);

    PhieuBanVT *phieuBanVT() const { return phieu; }
    TabVTPTGCModelPBVT *modelVtpt() const { return model; }
    bool laDaLuu() const { return daLuu; }

public slots:
    void on_toolButtonInsert_clicked();
    void on_pushButtonUpdate_clicked();
    void on_pushButtonHoanThanh_clicked();
    void on_toolButtonTimBienSo_clicked();
    void on_lineEditSoPhieu_returnPressed();
    void on_lineEditBienSoXe_returnPressed();
    void on_checkBoxCoChihoaHong_toggled(bool checked);
    void on_actionPhieu_ban_PT_triggered();
    void on_actionBang_du_toan_pt_triggered();
    void inPhieuQuyetToan();
    void customMenuVtptRequested(QPoint pos);
    void clickXoaVtpt();
    void tongTien(int thanhTien);
    void nhanDuLieuVtptID(QVariant vtptId);
    void loadTuMaKhachHang(QVariant khid);
    bool khiChonXeSC(QString bienSo);

protected:
    // Ctrl+I and Ctrl+F only; Esc does not close the form.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The sale is stored: the form edits it from now on.
    void daThem();
    void khoiTao();
    void hienThiPhieu();
    void datTrangThai(bool hoanTat);
    // The header as the widgets show it, to tell unsaved changes.
    QString anhChupDau() const;
    bool coThayDoi() const;

    Ui_DV_PhieuBanVT *ui;
    TabVTPTGCModelPBVT *model = nullptr;
    CustomProxyModel *proxy = nullptr;
    PhieuBanVT *phieu = nullptr;
    bool daLuu = false;
    TaiKhoan *taiKhoan = nullptr;
    qint64 tongTienPhieu = 0;
    qint64 giaVonPhieu = 0;
    QMenu *menuVtpt = nullptr;
    QAction *actionXoa = nullptr;
    QMenu *menuIn = nullptr;
    QAction *actionQuyetToan = nullptr;
    // The key given to the constructor could not be loaded: nothing may be saved over it.
    bool loiTai = false;
    QString m_daLuuDau;
};

#endif
