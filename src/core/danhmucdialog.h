#ifndef DANHMUCDIALOG_H
#define DANHMUCDIALOG_H

#include <QDialog>
#include <QHeaderView>
#include <QMap>
#include <QSize>
#include <QVariant>
#include <functional>
#include <memory>

class CustomProxyModel;
class DQModel;
class QMenu;
class QSqlTableModel;
namespace Ui {
class DanhMucDialog;
}

// What one catalogue dialog is: its table, texts, grid settings, how a row is added and
// deleted and what it says. Every simple catalogue is a DanhMucDialog with one of these.
struct CauHinhDanhMuc
{
    QString tieuDe;
    QSize kichThuoc{400, 300};

    // New key: getIndexNumber (as a number or as its decimal text), getIndex(prefix), or
    // typed by the user into a code box (GoTay: the code is required, the name may be empty).
    enum KieuKhoa { SoNguyen, SoDangChu, MaTienTo, GoTay };
    KieuKhoa kieuKhoa = SoNguyen;
    QString tienTo;
    QString bangMa;             // table given to getIndex (the record's table when empty)
    QString cotTen;             // column of the typed name
    // Object names and placeholders of the code and name boxes, and the labels before them
    // and before the unit combo (empty: none).
    QString tenOMa = QStringLiteral("lineEditMa");
    QString goiYMa;
    QString nhanMa;
    QString tenOTen = QStringLiteral("lineEdit");
    QString goiYTen;
    QString nhanTen;
    QString nhanDonVi;
    // A decimal spin box (standard settings) whose value goes into this column.
    QString cotSoThuc;
    // A combo of the units (DVT, shown by name): the unit's code and name go into these
    // columns (an empty column stores nothing); no unit current stores neither.
    bool coDonVi = false;
    QString cotMaDonVi;
    QString cotTenDonVi;
    QMap<QString, QVariant> giaTriCoDinh;   // written with every add
    bool coSpinBox = false;
    QString cotSpinBox;         // column fed by the spin box; empty stores nothing
    bool coDiaChi = false;
    QString cotDiaChi;
    QString thongBaoDaThem;     // information "Thông tin" with the name after it
    QString tieuDeLoiThem = QStringLiteral("Error");
    QString chuLoiThem = QStringLiteral("Khong the them moi ");
    QString thongBaoDaLuu;      // information "Thông tin" once OK has written the grid

    // Grid.
    QMap<int, QString> tieuDeCot;
    QList<int> cotAn;
    QList<int> cotKhoa;         // stored keys: shown, not edited in place
    bool tatCaTheoNoiDung = false;   // every section to contents, before coCot
    QMap<int, QHeaderView::ResizeMode> coCot;
    bool toMauTieuDe = true;
    QMap<int, int> canhLe;
    QString chuXoa = QStringLiteral("Xóa");

    // Delete: the record's own statement taking the key as an integer, else DQModel::remove.
    std::function<bool(DQModel *, int)> xoaRieng;
    bool xoaTheoDieuKien = false;   // remove(DQWhere) on the key column
    QString thongBaoDaXoa;          // information "Thông tin" with the row's name after it
    bool daXoaKemTen = true;        // false: thongBaoDaXoa alone
    enum KieuHop { Canh, NghiemTrong, KhongHop };
    KieuHop hopLoiXoa = Canh;
    QString tieuDeLoiXoa = QStringLiteral("Warning");
    QString chuLoiXoa = QStringLiteral("Khong the xoa ");
};

// A catalogue: a name box and "Thêm" above a grid of the table; "Sửa" enables the grid,
// whose edits OK writes in one transaction; the row header's menu deletes a row at once.
class DanhMucDialog : public QDialog
{
    Q_OBJECT
public:
    // Takes ownership of the record.
    DanhMucDialog(const CauHinhDanhMuc &cauHinh, DQModel *banGhi, QWidget *parent = nullptr);
    ~DanhMucDialog() override;

    QSqlTableModel *model() const { return m_model; }
    QSqlTableModel *modelDonVi() const { return m_donVi; }

public slots:
    void on_buttonBox_accepted();
    void on_pushButton_clicked();
    void customMenuRequested(const QPoint &pos);
    void xoa();

private:
    // Reads the table (its columns too), once more after a lost connection was opened again;
    // a failure is shown.
    bool docBang();
    void datLuoi();
    QVariant khoaMoi();
    bool themDong(const QVariant &khoa, const QString &ten);
    bool daCoKhoa(const QVariant &khoa) const;

    CauHinhDanhMuc m_ch;
    std::unique_ptr<Ui::DanhMucDialog> ui;
    QSqlTableModel *m_model;
    QSqlTableModel *m_donVi = nullptr;
    CustomProxyModel *m_proxy;
    QMenu *m_menu;
    std::unique_ptr<DQModel> m_banGhi;
};

#endif
