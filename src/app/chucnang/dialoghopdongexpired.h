#ifndef DIALOGHOPDONGEXPIRED_H
#define DIALOGHOPDONGEXPIRED_H

#include <QDialog>

class QDialogButtonBox;
class QSqlQueryModel;
class QTreeView;

// Active employees whose current contract has ended or ends within the next 15 days,
// earliest end first.
class DialogHopDongExpired : public QDialog
{
    Q_OBJECT
public:
    explicit DialogHopDongExpired(QWidget *parent = nullptr);
    ~DialogHopDongExpired() override;

    QSqlQueryModel *danhSach() const { return model; }

private:
    QTreeView *treeView;
    QDialogButtonBox *buttonBox;
    QSqlQueryModel *model;
};

#endif
