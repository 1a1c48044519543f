/*
 * Lists the people hired in one recruitment round in a tree and lets the user delete one from a
 * context menu. The constructor builds the widgets by hand, wires the menu and reads the list
 * through docDanhSach, which a successful delete calls again. Column 0 of the query is the
 * employee key that the delete works on.
 */
#include "formnhanvienduoctuyen.h"

#include "common.h"
#include "nhanvien.h"
#include "mohinhsql.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTreeView>
#include <QVBoxLayout>

FormNhanVienDuocTuyen::FormNhanVienDuocTuyen(const QString &kyTuyenId, QWidget *parent)
    : QWidget(parent), m_model(new MoHinhTruyVan), m_kyTuyenId(kyTuyenId), m_menu(std::make_shared<QMenu>(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormNhanVienDuocTuyen"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Danh sach nhan vien duoc tuyen trong ky"));
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Danh sách nhân viên được tuyển"), this));
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("treeViewDctuyen"));
    lay->addWidget(m_tree);

    m_actionXoa = new QAction(QStringLiteral("Xoa"), this);
    m_menu->addAction(m_actionXoa);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &FormNhanVienDuocTuyen::customMenuRequested);
    connect(m_actionXoa, &QAction::triggered, this, &FormNhanVienDuocTuyen::hanhDongXoa);

    docDanhSach();
    m_tree->setModel(m_model);
}

// The model has no parent, so it is deleted here. The menu is released by its shared pointer
// before QWidget deletes the children, and leaves its parent then, so it is not deleted twice.
FormNhanVienDuocTuyen::~FormNhanVienDuocTuyen()
{
    delete m_model;
}

void FormNhanVienDuocTuyen::docDanhSach()
{
    // The round key is bound: an empty one lists nobody instead of breaking the statement.
    bool ok = false;
    // Text that is not a whole number binds a null integer, and in SQL a comparison with NULL
    // matches no row.
    const int id = m_kyTuyenId.toInt(&ok);
    Common::docDanhSach(m_model, QStringLiteral("SELECT  NHANVIENID,HO_VA_TEN,NGAY_TAO FROM NHAN_VIEN where KYTUYENNVID = ?"),
                        {ok ? QVariant(id) : QVariant(QVariant::Int)}, {}, this);
}

void FormNhanVienDuocTuyen::customMenuRequested(const QPoint &pos)
{
    m_menu->popup(m_tree->viewport()->mapToGlobal(pos));
}

void FormNhanVienDuocTuyen::hanhDongXoa()
{
    const QModelIndex cur = m_tree->currentIndex();
    // With no current row the key stays empty, and the answer of xoa alone decides between reading
    // again and the warning.
    const QString ma = cur.isValid() ? m_model->index(cur.row(), 0).data().toString() : QString();
    auto *nv = new NhanVien;
    const bool ok = nv->xoa(ma);
    delete nv;
    if (ok) {
        docDanhSach();
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Loi trong khi xoa thong tin"),
                         QStringLiteral("Chung toi khong the xoa thong tin nhan vien nay, xin hay chac chan la ban "
                                        "chon dung nhan vien"),
                         QMessageBox::Ok);
}
