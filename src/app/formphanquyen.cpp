/*
 * Assigns permission groups to one account through two tables: the groups of NHOM_QUYEN, read by
 * query, and the account's own, copied into a model in memory. A double click on the first copies
 * a row into the second, where it waits until on_pushButton_clicked hands the whole list to
 * Quyen::ganNhom. Deleting takes another path: it goes to the database at once, and the table
 * follows only on success. The delete slots act on the current row, which the context-menu slots
 * set beforehand.
 */
#include "formphanquyen.h"
#include "ui_formphanquyen.h"

#include "baoloi.h"
#include "formquyen.h"
#include "mocuaso.h"
#include "quyen.h"
#include "mohinhsql.h"
#include "chuoitab.h"

#include <QDebug>
#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>

FormPhanQuyen::FormPhanQuyen(QString userName, QWidget *parent)
    : QWidget(parent), m_userName(std::move(userName)), ui(new Ui::FormPhanQuyen),
      m_tatCa(new MoHinhTruyVan), m_cuaTaiKhoan(new QStandardItemModel(0, 2)),
      m_menu(new QMenu), m_menuQuyen(new QMenu)
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->treeViewQuyenuyen);
    napTatCaNhom();
    Quyen::NhomCuaTaiKhoan nhom;
    QSqlError err;
    if (Quyen::nhomCuaTaiKhoan(m_userName, &nhom, &err)) {
        for (const auto &n : nhom)
            m_cuaTaiKhoan->appendRow({new QStandardItem(QString::number(n.first)), new QStandardItem(n.second)});
    } else {
        qWarning() << "FormPhanQuyen:" << err.text();
    }
    m_tatCa->setHeaderData(0, Qt::Horizontal, QStringLiteral("Mã nhóm quyền"));
    m_tatCa->setHeaderData(1, Qt::Horizontal, QStringLiteral("Mô tả"));
    m_cuaTaiKhoan->setHorizontalHeaderLabels({QStringLiteral("Mã nhóm"), QStringLiteral("Mô tả")});

    // The window owns the action and the menu only shows it, so deleting the menu does not delete
    // the action.
    QAction *xoa = new QAction(QStringLiteral("Xóa"), this);
    m_menu->addAction(xoa);
    QAction *xoaQuyen = new QAction(QStringLiteral("Xóa"), this);
    m_menuQuyen->addAction(xoaQuyen);
    ui->treeViewCoQuyenoQuyen->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->treeViewQuyenuyen->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->treeViewCoQuyenoQuyen, &QWidget::customContextMenuRequested, this, &FormPhanQuyen::customMenuRequested);
    connect(ui->treeViewQuyenuyen, &QWidget::customContextMenuRequested, this, &FormPhanQuyen::customMenuRequestedQuyen);
    connect(xoa, &QAction::triggered, this, &FormPhanQuyen::onclickxoa);
    connect(xoaQuyen, &QAction::triggered, this, &FormPhanQuyen::onclickxoaQuyen);
    ui->treeViewCoQuyenoQuyen->setModel(m_cuaTaiKhoan);
    ui->treeViewQuyenuyen->setModel(m_tatCa);
}

// The models and menus were made without a parent, so they are deleted by hand. The tree views are
// still alive here, as they go with the QWidget base; a Qt view lets go of a model that is
// destroyed.
FormPhanQuyen::~FormPhanQuyen()
{
    delete ui;
    delete m_tatCa;
    delete m_cuaTaiKhoan;
    delete m_menu;
    delete m_menuQuyen;
}

void FormPhanQuyen::napTatCaNhom()
{
    m_tatCa->setQuery(QStringLiteral("select NHOMQUYENID,MO_TA from NHOM_QUYEN"));
}

// Adds in memory only. setupUi connects this slot by its name, so renaming it or the tree view
// breaks the link without a compile error.
void FormPhanQuyen::on_treeViewQuyenuyen_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString id = m_tatCa->index(index.row(), 0).data().toString();
    // The id is compared as whole text, so a group already listed is skipped: "3" matches "3" but
    // not "13".
    if (!m_cuaTaiKhoan->findItems(id, Qt::MatchExactly, 0).isEmpty())
        return;
    m_cuaTaiKhoan->appendRow({new QStandardItem(id),
                              new QStandardItem(m_tatCa->index(index.row(), 1).data().toString())});
}

void FormPhanQuyen::on_pushButton_clicked()
{
    // The full list is handed over, not just the additions. After a failure the window stays open
    // with the list intact for another try.
    QList<int> ids;
    for (int r = 0; r < m_cuaTaiKhoan->rowCount(); ++r)
        ids << m_cuaTaiKhoan->item(r, 0)->text().toInt();
    QSqlError err;
    if (!Quyen::ganNhom(m_userName, ids, &err)) {
        baoLoiCsdl(this, QStringLiteral("Loi"),
                   QStringLiteral("Khong the cap nhat quyen cua nhan vien luc nay xin thu lai sau"), err);
        return;
    }
    close();
}

// popup() returns at once, so the row under the mouse becomes current before the user can pick an
// entry; onclickxoa reads that row.
void FormPhanQuyen::customMenuRequested(const QPoint &pos)
{
    m_menu->popup(ui->treeViewCoQuyenoQuyen->viewport()->mapToGlobal(pos));
    const QModelIndex i = ui->treeViewCoQuyenoQuyen->indexAt(pos);
    if (i.isValid())
        ui->treeViewCoQuyenoQuyen->setCurrentIndex(i);
}

void FormPhanQuyen::customMenuRequestedQuyen(const QPoint &pos)
{
    m_menuQuyen->popup(ui->treeViewQuyenuyen->viewport()->mapToGlobal(pos));
    const QModelIndex i = ui->treeViewQuyenuyen->indexAt(pos);
    if (i.isValid())
        ui->treeViewQuyenuyen->setCurrentIndex(i);
}

void FormPhanQuyen::baoLoiThuHoi(const QSqlError &err)
{
    baoLoiCsdl(this, QStringLiteral("Loi"),
               QStringLiteral("Khong the thu hoi quyen cua nhan vien luc nay xin thu lai sau"), err,
               QString(), false);
}

// The database comes first: the row leaves the list only once the membership is revoked, so after
// a failure the group is still shown.
void FormPhanQuyen::onclickxoa()
{
    const QModelIndex i = ui->treeViewCoQuyenoQuyen->currentIndex();
    if (!i.isValid())
        return;
    const int id = m_cuaTaiKhoan->item(i.row(), 0)->text().toInt();
    QSqlError err;
    if (!Quyen::thuHoi(m_userName, id, &err)) {
        baoLoiThuHoi(err);
        return;
    }
    m_cuaTaiKhoan->removeRow(i.row());
    qDebug() << "thu hoi nhom" << id << "cua" << m_userName;
}

// Deletes the group itself, not one account's membership. The query model is read-only and cannot
// drop a row, so the query is run again.
void FormPhanQuyen::onclickxoaQuyen()
{
    const QModelIndex i = ui->treeViewQuyenuyen->currentIndex();
    if (!i.isValid())
        return;
    QSqlError err;
    if (!Quyen::xoaNhom(m_tatCa->index(i.row(), 0).data().toInt(), &err)) {
        baoLoiThuHoi(err);
        return;
    }
    napTatCaNhom();
}

void FormPhanQuyen::on_treeViewQuyenuyen_entered(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    auto *f = new FormQuyen(this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->layThongTinQuyen(m_tatCa->index(index.row(), 0).data().toInt());
    // exec() returns after the dialog has closed, and WA_DeleteOnClose has it freed, so f must not
    // be used afterwards.
    f->exec();
}
