#ifndef KD_HOSOHOPDONGMUABAN_H
#define KD_HOSOHOPDONGMUABAN_H

#include <QWidget>

class CutomHoSoBaoGiaProxy;
class QAction;
class QMenu;
class QModelIndex;
class MoHinhDanhSach;
class QTableView;
class Ui_KD_HoSoHopDongMuaBan;

// The price proposals (the sale contracts) the user may see, newest first, searched by code;
// a double-click opens one, "Xem HĐ" on a row number opens its contract terms. Without
// "adkd" a user sees the proposals they made and those of the customers assigned to them.
class KD_HoSoHopDongMuaBan : public QWidget
{
    Q_OBJECT
public:
    explicit KD_HoSoHopDongMuaBan(QWidget *parent = nullptr);
    ~KD_HoSoHopDongMuaBan() override;

    QTableView *bang() const;
    QMenu *menu() const { return m_menu; }

public slots:
    void on_lineEditMaBaoGia_textChanged(const QString &text);
    void on_tableView_doubleClicked(const QModelIndex &index);
    void customMenuRequested(QPoint pos);
    void moFormHopDong();
    void mo_FormThemHopDong();

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void chayTruyVan();

    Ui_KD_HoSoHopDongMuaBan *ui;
    MoHinhDanhSach *m_model;
    CutomHoSoBaoGiaProxy *m_proxy;
    bool m_adminKd;
    QString m_timKiem;
    QMenu *m_menu;
    QAction *m_xoa;
    QAction *m_sua;
    QAction *m_taoHd;
    QAction *m_xemHd;
};

#endif
