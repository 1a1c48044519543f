#ifndef FORMTHUONG_H
#define FORMTHUONG_H

#include <QVariantList>
#include <QWidget>

namespace Ui { class FormThuong; }
class QMenu;
class QSqlQueryModel;

// The bonuses of a pay period, of one department or all, with their total; delete one
// employee's or all, import a "THUONGKK" sheet.
class FormThuong : public QWidget
{
    Q_OBJECT
public:
    explicit FormThuong(int kyId, QWidget *parent = nullptr);
    ~FormThuong() override;

private slots:
    void lamMoiTongTien();
    void on_pushButtonImport_clicked();
    void customMenuRequested(const QPoint &pos);
    void xoaItemThuong();
    void on_pushButtonXoaHet_clicked();
    void on_checkBox_clicked();

private:
    int kyDangChon() const;
    // The total of the rows lamMoiTongTien chose, in the box beside the list.
    void hienTong();

    Ui::FormThuong *ui;
    int m_kyId;
    QSqlQueryModel *m_ds;
    QSqlQueryModel *m_ky;
    QSqlQueryModel *m_phongBan;
    QMenu *m_menu;
    QString m_tong;             // the total's statement and values, those of the list's last read
    QVariantList m_giaTriTong;
};

#endif
