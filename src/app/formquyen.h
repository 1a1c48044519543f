#ifndef FORMQUYEN_H
#define FORMQUYEN_H

#include <QDialog>
#include <QModelIndex>

namespace Ui { class FormQuyen; }
class Quyen;
class QCheckBox;
class QListView;
class QMenu;
class QSqlQueryModel;
class QStandardItemModel;
struct TaiLieuQuyen;

// The permission-group editor: one box per permission code and three department lists,
// saved as a new group or over the loaded one.
class FormQuyen : public QDialog
{
    Q_OBJECT
public:
    explicit FormQuyen(QWidget *parent = nullptr);
    ~FormQuyen() override;

    void layThongTinQuyen(int groupId);

    // Object name of each permission box and the code it grants.
    static QList<QPair<QString, QString>> bangMaQuyen();

public slots:
    void layGiaTri();

private slots:
    void on_pushButton_2_clicked();
    void on_pushButtonCapNhat_clicked();
    void on_listViewPhongBanCC_doubleClicked(const QModelIndex &index);
    void on_listViewPhongBanTL_doubleClicked(const QModelIndex &index);
    void on_listViewPhongBanDS_doubleClicked(const QModelIndex &index);
    void customMenuRequestedCC(const QPoint &pos);
    void customMenuRequestedTL(const QPoint &pos);
    void customMenuRequestedDS(const QPoint &pos);
    void xoaCC();
    void xoaTL();
    void xoaDS();

private:
    void themPhongBan(QStandardItemModel *chon, const QModelIndex &index);
    void hienMenu(QMenu *menu, QListView *view, const QPoint &pos);
    void xoaDong(QListView *view, QStandardItemModel *chon);
    bool baoKetQua(bool ok, const QString &loi);

    Ui::FormQuyen *ui;
    Quyen *m_quyen;
    QSqlQueryModel *m_phongBan;
    QStandardItemModel *m_chamCong;
    QStandardItemModel *m_tinhLuong;
    QStandardItemModel *m_danhSach;
    QMenu *m_menuCC;
    QMenu *m_menuTL;
    QMenu *m_menuDS;
    int m_nhomQuyenId = 0;
};

#endif
