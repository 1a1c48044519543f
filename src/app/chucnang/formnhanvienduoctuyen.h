/*
 * Declares the list window of one recruitment round, which keeps the round key for its whole life
 * and reads again with it after a delete.
 */
#ifndef FORMNHANVIENDUOCTUYEN_H
#define FORMNHANVIENDUOCTUYEN_H

#include <QWidget>
#include <memory>

class QAction;
class QMenu;
class QSqlQueryModel;
class QTreeView;

// The employees hired in one recruitment round; "Xoa" deletes the current one.
class FormNhanVienDuocTuyen : public QWidget
{
    Q_OBJECT
public:
    explicit FormNhanVienDuocTuyen(const QString &kyTuyenId, QWidget *parent = nullptr);
    ~FormNhanVienDuocTuyen() override;

    QTreeView *treeView() const { return m_tree; }
    QSqlQueryModel *model() const { return m_model; }
    QMenu *menu() const { return m_menu.get(); }

public slots:
    void customMenuRequested(const QPoint &pos);
    void hanhDongXoa();

private:
    void docDanhSach();

    QTreeView *m_tree;
    // Owned by the form without a Qt parent; callers of model() must not keep it longer than the
    // form.
    QSqlQueryModel *m_model;
    QString m_kyTuyenId;
    std::shared_ptr<QMenu> m_menu;
    QAction *m_actionXoa;
};

#endif
