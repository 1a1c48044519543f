#ifndef DV_HOSODXHOAHONG_H
#define DV_HOSODXHOAHONG_H

#include <QWidget>

class QModelIndex;
class QSqlQueryModel;
namespace Ui {
class DV_HoSoDXHoaHong;
}

// Completed, invoiced repair orders and parts sales; a double-click opens a new commission
// proposal for the clicked slip.
class DV_HoSoDXHoaHong : public QWidget
{
    Q_OBJECT
public:
    explicit DV_HoSoDXHoaHong(QWidget *parent = nullptr);
    ~DV_HoSoDXHoaHong() override;

    QSqlQueryModel *modelPhieuSC() const { return m_modelSC; }
    QSqlQueryModel *modelPhieuBan() const { return m_modelBan; }

public slots:
    void on_tableViewPhieuSC_doubleClicked(const QModelIndex &index);
    void on_tableViewPhieuBanVt_doubleClicked(const QModelIndex &index);

private:
    void moPhieu(QSqlQueryModel *model, const QModelIndex &index);

    Ui::DV_HoSoDXHoaHong *ui;
    QSqlQueryModel *m_modelSC;
    QSqlQueryModel *m_modelBan;
};

#endif
