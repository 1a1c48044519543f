#ifndef KD_HOSOPHANBOXE_H
#define KD_HOSOPHANBOXE_H

#include <QDialog>

class QSqlQueryModel;
class QTreeView;
class Ui_KD_HoSoPhanBoXe;

// Allocation of sold vehicles: every row of CHI_TIET_GIAO_XE, read once as every list is
// (a failed read says why), not editable.
class KD_HoSoPhanBoXe : public QDialog
{
    Q_OBJECT
public:
    explicit KD_HoSoPhanBoXe(QWidget *parent = nullptr);
    ~KD_HoSoPhanBoXe() override;

    QTreeView *cay() const;

private:
    Ui_KD_HoSoPhanBoXe *ui;
    QSqlQueryModel *m_model;
};

#endif
