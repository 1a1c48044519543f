#ifndef FORMNHANVIEN_H
#define FORMNHANVIEN_H

#include "nhanvien.h"
#include "truyvannhanvien.h"

#include <QWidget>

namespace Ui { class FormNhanVien; }
class QAction;
class QMenu;
class QSqlQueryModel;
class QTableView;

// The HR side's employee list: the active staff with and without a current contract.
class FormNhanVien : public QWidget
{
    Q_OBJECT
public:
    explicit FormNhanVien(QWidget *parent = nullptr);
    ~FormNhanVien() override;

    QMenu *menu() const { return m_menu; }
    // The code of the row whose header was right-clicked when the menu last opened ("" when
    // the click was below the last row); every menu entry works on it.
    QString maNhanVienChon() const { return m_maMenu; }

private slots:
    void on_comboBoxPhongBan_currentIndexChanged(int index);
    void on_checkBoxtatca_clicked(bool checked);
    void on_lineEdit_textChanged(const QString &text);
    void customMenuRequested(const QPoint &pos);
    void on_pushButtonExportDs_clicked();
    void on_pushButtEXportThamNien_clicked();
    void on_pushButtonImportTangLuongCB_clicked();
    void on_pushButtonSinhNhat_clicked();
    void moFormXoaThongTin();
    void moFormDoiChucVuPhongBan();
    void moFormQuyetDinh(bool checked = false);
    void moFormHopDong(bool);
    void moFormHocThuViec(bool);
    void moFormThuViec(bool);
    void on_pushButtonHopDongGanHetHan_clicked();
    void moFormTamUng(bool);
    void moFormQuyDinhLuong(bool);
    void on_tableView_doubleClicked(const QModelIndex &index);
    void on_tableViewChuaHD_doubleClicked(const QModelIndex &index);
    void capNhatCMND(bool);
    void moFormSuaTrinhDo(bool);
    void moFormTheNganHang(bool);
    void moFormCapSoBHXH(bool);
    void moFormTraSoBHYT(bool);

private:
    void apDungQuyen();
    void napTheoPhongBan(int gioiHanChuaHD);
    void napTatCa();
    // Runs a list's statement; a failure is shown, with why.
    bool chay(bool coHopDong, const TruyVanNhanVien::Lenh &lenh);
    void chayHai(const TruyVanNhanVien::Lenh &coHD, const TruyVanNhanVien::Lenh &chuaHD);
    QString xinTenTep(const QString &loc);
    void baoKetQua(const QString &tieuDe, bool ok, const QString &thanhCong);

    Ui::FormNhanVien *ui;
    QSqlQueryModel *m_coHD;
    QSqlQueryModel *m_chuaHD;
    TruyVanNhanVien m_truyVan;
    TruyVanNhanVien::Lenh m_lenhCoHD;
    TruyVanNhanVien::Lenh m_lenhChuaHD;
    NhanVien m_nhanVien;
    QMenu *m_menu;
    QMenu *m_thongTinChung;
    QList<QAction *> m_cacMuc;   // the eight entries after the submenu
    QString m_maMenu;
};

#endif
