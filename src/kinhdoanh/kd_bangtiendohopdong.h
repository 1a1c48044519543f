#ifndef KD_BANGTIENDOHOPDONG_H
#define KD_BANGTIENDOHOPDONG_H

#include <QWidget>

class QModelIndex;
class QSqlQueryModel;
class QTreeView;
class Ui_KD_BangTienDoHopDong;

// Progress of the purchase contracts: every row of HOP_DONG_MUA_XE, read once as every list is
// (a failed read says why), not editable;
// a double-click on a row opens the progress form.
class KD_BangTienDoHopDong : public QWidget
{
    Q_OBJECT
public:
    explicit KD_BangTienDoHopDong(QWidget *parent = nullptr);
    ~KD_BangTienDoHopDong() override;

    QTreeView *cay() const;

public slots:
    void on_treeView_doubleClicked(const QModelIndex &index);

private:
    Ui_KD_BangTienDoHopDong *ui;
    QSqlQueryModel *m_model;
};

#endif
