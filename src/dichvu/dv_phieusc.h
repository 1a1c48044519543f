#ifndef DV_PHIEUSC_H
#define DV_PHIEUSC_H

#include <QDialog>
#include <QPoint>
#include <QVariant>
#include <QVector>

class ComboboxDelegate;
class CustomProxyModel;
class PhieuBaoGia;
class PhieuSC;
class QAction;
class QMenu;
class QSqlQueryModel;
class QSqlTableModel;
class QTableView;
class RichTextDelegate;
class TabCldDongModelSC;
class TabCldModelSC;
class TabVTPTGCModelSC;
class TabVtDSModelSC;
class TaiKhoan;
class Vtpt;

namespace TongTienPhieu {
struct Tab;
}
namespace Ui {
class DV_PhieuSC;
}

// One repair order: customer and vehicle, the visit, six priced line grids (four of them
// kept off screen but filled, totalled and saved), totals and the customer commission.
// The save writes the header and every grid in one transaction.
class DV_PhieuSC : public QDialog
{
    Q_OBJECT
public:
    // Empty id: a new order; otherwise the stored order with that key.
    explicit DV_PhieuSC(const QString &id, QWidget *parent = nullptr);
    // A new, unsaved order repeating the quotation's header and lines; the quotation stays
    // the caller's and unchanged.
    DV_PhieuSC(PhieuBaoGia *baoGia, QWidget *parent = nullptr);
    ~DV_PhieuSC() override;

    PhieuSC *phieu() const { return phieuSC; }

    virtual void locTab(bool chon);
    virtual void datTab();
    virtual QString layIdPhieu();
    virtual void taoMoi();
    virtual bool loadTheoSoPhieu(const QString &soPhieu);
    virtual bool loadTheoId(const QString &id);

    void khoiTao();
    void hienThiPhieu();
    // Submits the six grids in order; the first failure is shown and false returned.
    bool luuTab();

    // The save without its messages: totals, then the header (insert with a fresh number, or
    // update) and the six grids in one transaction. On failure everything is rolled back and
    // the form, the record and the grids are as before; loi gets the reason.
    enum KetQuaLuu { DaLuu, LoiDau, LoiLuoi };
    KetQuaLuu luuPhieu(QString *loi);
    // Pending grid rows, or a header field changed since the last load or save.
    bool coThayDoi() const;

public slots:
    void tongTien(int);
    void on_checkBoxCoChihoaHong_toggled(bool checked);
    void on_pushButtonUpdate_clicked();
    void loadTuMaKhachHang(QVariant khid);
    bool khiChonXeSC(QString bienSo);
    void on_lineEditBienSoXe_returnPressed();
    void on_toolButtonTimBienSo_clicked();
    void on_lineEditSoPhieu_returnPressed();
    void on_toolButtonInsert_clicked();
    void on_toolButtonThemCongLd_clicked();
    void on_toolButtonThemCldDong_clicked();
    void on_toolButtonThemVtd_clicked();
    void on_toolButtonThemCldSon_clicked();
    void on_toolButtonThemVts_clicked();
    void nhanDuLieuVtptID(QVariant vtptId);
    void nhanDuLieuVtptDong(QVariant vtptId);
    void nhanDuLieuVtptSon(QVariant vtptId);
    void nhanDuLieuCongLaoDong(QVariant id);
    void customMenuVtptRequested(QPoint pos);
    void customMenuCldRequested(QPoint pos);
    void customMenuCldDongtRequested(QPoint pos);
    void customMenuVtdRequested(QPoint pos);
    void customMenuCldSonRequested(QPoint pos);
    void customMenuVtsRequested(QPoint pos);
    void clickXoaVtpt();
    void clickXoaCld();
    void clickXoaCldDong();
    void clickXoaVtd();
    void clickXoaCldSon();
    void clickXoaVts();
    // Completes a saved order once every part and material line is issued or owed.
    void on_pushButtonHoanTat_clicked();

protected:
    // Ctrl+I and Ctrl+F only; Esc and Return do nothing at dialog level.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void inPhieuDeNghiXuatVTPT();
    void inPhieuSC();
    void inDuToanSC();
    void inPhieuQuyetToan();

private:
    // Grid i in DongPhieuSC::Luoi order: its view, model and proxy.
    QTableView *bang(int luoi) const;
    QSqlTableModel *model(int luoi) const;
    CustomProxyModel *proxy(int luoi) const;
    QMenu *menu(int luoi) const;
    void themDong(int luoi);
    void nhanVtpt(int luoi, const QVariant &ma);
    void xoaDong(int luoi);
    // Every grid's total and cost, each shown in its tab's box.
    QVector<TongTienPhieu::Tab> tongTab();
    template <class Tim>
    void moTim(Tim *d, void (DV_PhieuSC::*nhan)(QVariant));
    // The header as the widgets show it, to tell unsaved changes.
    QString anhChupDau() const;
    QList<QSqlTableModel *> thuTuLuu() const;
    // False, with the line named, while a part grid holds a line without a part.
    bool dongCoVtpt(QString *loi) const;
    void ganLuoi(QTableView *view, CustomProxyModel *proxy, QSqlTableModel *model, const QList<int> &so,
                 const QList<int> &giua, const QList<int> &an, int gian, const QList<int> &vuaNoiDung);
    // The record's figures from the form, before its header is written.
    void ghiTuForm();
    bool ghiDau(QString *loi);
    void apDungHoaHong();
    // The form after a load: fields, grids, stored state; a completed order is read-only.
    void daNap(bool khoaChiHoaHong);

    Ui::DV_PhieuSC *ui;
    QSqlQueryModel *modelMaSC;
    QSqlTableModel *modelCld;
    QSqlQueryModel *modelToSC;
    QSqlTableModel *modelDinhMuc;
    QSqlTableModel *modelLoaiCv;
    TabVTPTGCModelSC *modelTabVtpt;
    TabVtDSModelSC *modelTabVts;
    TabVtDSModelSC *modelTabVtd;
    TabCldModelSC *modelTabCld;
    TabCldDongModelSC *modelTabCldDong;
    TabCldDongModelSC *modelTabCldSon;
    PhieuSC *phieuSC;
    ComboboxDelegate *maSCDelegate;
    ComboboxDelegate *toSCDelegate;
    ComboboxDelegate *maSCDelegate2;
    RichTextDelegate *cldDelegate;
    RichTextDelegate *dinhMucDelegate;
    CustomProxyModel *proxyVtpt;
    CustomProxyModel *proxyVtd;
    CustomProxyModel *proxyVts;
    CustomProxyModel *proxyCld;
    CustomProxyModel *proxyCldDong;
    CustomProxyModel *proxyCldSon;
    bool daLuu = false;
    TaiKhoan *taiKhoan;
    Vtpt *vtpt;
    qint64 tongTienHT = 0;
    qint64 tongGiaVonHT = 0;
    QMenu *menuVtpt;
    QMenu *menuCld;
    QMenu *menuCldDong;
    QMenu *menuVtd;
    QMenu *menuCldSon;
    QMenu *menuVts;
    QMenu *menuIn;
    QAction *actionXoaVtpt;
    QAction *actionXoaCld;
    QAction *actionXoaCldDong;
    QAction *actionXoaVtd;
    QAction *actionXoaCldSon;
    QAction *actionXoaVts;
    QAction *actionXemDeNghiPT;
    QAction *actionPhieuYeuCauSC;
    QAction *actionQuyetToanSC;
    QAction *actionTinhLoiNhuan;
    QAction *actionDuToanSC;
    QString sqlToSC;
    QString sqlMaSC;
    // Nothing may be saved over an order that could not be read.
    bool loiTai = false;
    QString m_daLuuDau;
};

#endif
