#ifndef DV_BAOGIA_H
#define DV_BAOGIA_H

#include <QDialog>
#include <QVariant>
#include <QVector>

class ComboboxDelegate;
class CustomProxyModel;
class KhachHang;
class PhieuBaoGia;
class QAction;
class QMenu;
class QSqlTableModel;
class QTableView;
class RichTextDelegate;
class TaiKhoan;
class Ui_DV_BaoGia;

// A service quotation: customer, adviser, job type, part and labour lines with their totals
// and the commission the quotation allows. An empty id makes a new quotation, numbered "BG."
// at its first save; the header and the six grids are stored in one transaction.
class DV_BaoGia : public QDialog
{
    Q_OBJECT
public:
    DV_BaoGia(QString id, QWidget *parent = nullptr);
    ~DV_BaoGia() override;

    virtual QString layIdPhieu();
    virtual void taoMoi();
    virtual bool loadTheoSoPhieu(QString soPhieu);
    virtual bool loadTheoId(QString id);

    void hienThiPhieu();
    PhieuBaoGia *phieuBaoGia() const { return phieu; }
    bool daLuu() const { return daCoPhieu; }

public slots:
    void on_pushButtonUpdate_clicked();
    void on_lineEditSoPhieu_returnPressed();
    void on_actionPhieu_bao_gia_triggered();
    void on_toolButtonInsert_clicked();
    void on_toolButtonThemCongLd_clicked();
    void on_toolButtonThemCldDong_clicked();
    void on_toolButtonThemVtd_clicked();
    void on_toolButtonThemCldSon_clicked();
    void on_toolButtonThemVts_clicked();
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
    void tongTien(int thanhTien);
    void on_checkBoxCoChihoaHong_toggled(bool checked);
    void nhanDuLieuVtptID(QVariant id);
    void nhanDuLieuVtptDong(QVariant id);
    void nhanDuLieuVtptSon(QVariant id);
    void nhanDuLieuCongLaoDong(QVariant id);
    void loadTuMaKhachHang(QVariant khid);
    void on_toolButtonTimBienSo_clicked();
    bool khiChonXeSC(QString bienSo);
    void on_lineEditBienSoXe_returnPressed();
    // "Phiếu bán PT": a new parts sale copied from this quotation as it stands.
    void on_pushButton_3_clicked();
    // "Phiếu SC": a new repair order copied from this quotation as it stands.
    void on_pushButtonChuyenhToPhieuSC_clicked();

protected:
    // Ctrl+I and Ctrl+F only; Esc and Return do nothing at dialog level.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The quotation is stored: the form edits it from now on.
    void daThem();
    // The six tab boxes, in the order of PhieuBaoGia::tinhTongTien's tabs.
    void hienTongTab(const QVector<qint64> &tabs);
    // The six grids in page order: parts, labour, body labour, body materials, paint labour,
    // paint materials.
    enum Luoi { LuoiVtpt, LuoiCld, LuoiCldDong, LuoiVtDong, LuoiCldSon, LuoiVtSon, SoLuoi };
    QTableView *bang(int luoi) const;
    QSqlTableModel *model(int luoi) const;
    void themDong(int luoi);
    void hienMenu(int luoi, const QPoint &pos);
    void xoaDong(int luoi);
    void caiLuoi();
    bool napPhieu(const QString &cot, const QString &giaTri);
    // A part picked into a material grid (column 3).
    void nhanVatTuDS(int luoi, const QVariant &id);
    void moTimVtpt(bool vtds, const char *slot);
    void ghiTuWidget();

    Ui_DV_BaoGia *ui;
    PhieuBaoGia *phieu;
    TaiKhoan *taiKhoan;
    QSqlTableModel *modelMaSc;
    QSqlTableModel *modelCongLd;
    QSqlTableModel *modelToSc;
    QSqlTableModel *modelDinhMuc;
    QSqlTableModel *modelLoaiCv;
    RichTextDelegate *delegateVtpt;
    RichTextDelegate *delegateCongLd;
    RichTextDelegate *delegateDinhMuc;
    ComboboxDelegate *delegateMaSc;
    ComboboxDelegate *delegateMaScDS;
    ComboboxDelegate *delegateToSc;
    QVector<CustomProxyModel *> proxy;
    QVector<QMenu *> menu;
    QVector<QAction *> actionXoa;
    QMenu *menuIn;
    bool daCoPhieu = false;
    // The key given to the constructor could not be loaded: nothing may be saved over it.
    bool loiTai = false;
    qint64 tongTienPhieu = 0;
    qint64 giaVonPhieu = 0;
};

#endif
