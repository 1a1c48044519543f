#ifndef KHUNGDANHSACHXE_H
#define KHUNGDANHSACHXE_H

#include <QWidget>

class BangSuaTaiCho;
class QAction;
class QMenu;
class QModelIndex;
class QTreeView;
class Ui_KhungDanhSachXe;

// What the body-order, vehicle-stock and vehicle-order lists share: every row of one table
// in a tree view under the customer list's captions, edited in place (keys and approved
// customers stay as they are; a refused edit is said), a header menu whose entries do
// nothing yet, and one header layout kept under TRDATHANGTHUNGGEOSTATE / FDATHANGTHUNGSTATE.
class KhungDanhSachXe : public QWidget
{
    Q_OBJECT
public:
    ~KhungDanhSachXe() override;

    QTreeView *cay() const;
    BangSuaTaiCho *model() const { return m_model; }
    QMenu *menu() const { return m_menu; }

public slots:
    void customMenuRequested(QPoint pos);
    void on_pushButtonThemMoi_clicked();
    void on_tableView_doubleClicked(const QModelIndex &index);
    void mo_formBaoGia();

protected:
    KhungDanhSachXe(const QString &tieuDe, const QString &bang, QWidget *parent);
    void closeEvent(QCloseEvent *event) override;

private:
    Ui_KhungDanhSachXe *ui;
    BangSuaTaiCho *m_model;
    QMenu *m_menu;
    QAction *m_xoa;
    QAction *m_sua;
    QAction *m_taoBaoGia;
};

#endif
