#ifndef KD_HOSOBAOGIA_H
#define KD_HOSOBAOGIA_H

#include <QWidget>

class CutomHoSoBaoGiaProxy;
class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class MoHinhDanhSach;
class QTableView;
class QVBoxLayout;

// The quotations the user may see, newest first, searched by code; a double-click opens
// one. Without "adkd" a user sees the quotations they made and those of the customers
// assigned to them.
class KD_HoSoBaoGia : public QWidget
{
    Q_OBJECT
public:
    explicit KD_HoSoBaoGia(QWidget *parent = nullptr);
    ~KD_HoSoBaoGia() override;

    QTableView *bang() const { return tableView; }

public slots:
    void on_lineEditMaBaoGia_textChanged(const QString &text);
    void on_tableView_doubleClicked(const QModelIndex &index);
    void customMenuRequested(QPoint pos);
    void mo_FormThemHopDong();

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void chayTruyVan();

    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label;
    QLineEdit *lineEditMaBaoGia;
    QTableView *tableView;
    MoHinhDanhSach *m_model;
    CutomHoSoBaoGiaProxy *m_proxy;
    bool m_adminKd;
    QString m_timKiem;
    QMenu *m_menu;
    QAction *m_xoa;
    QAction *m_sua;
    QAction *m_taoHd;
};

#endif
