#include "luoidanhmuc.h"

#include "baoloi.h"
#include "giaodich.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QMenu>
#include <QSqlError>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

AnhChupLuoi::AnhChupLuoi(QSqlTableModel *model) : m_model(model)
{
    int daThem = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        // QSqlTableModel marks an inserted row "*" and a removed one "!" in its row header.
        const QString dau = model->headerData(r, Qt::Vertical, Qt::DisplayRole).toString();
        Dong d;
        if (dau == QLatin1String("*")) {
            d.kieu = Dong::Them;
            ++daThem;
        } else if (dau == QLatin1String("!")) {
            d.kieu = Dong::Xoa;
        } else {
            d.kieu = Dong::Sua;
        }
        if (d.kieu != Dong::Them)
            d.dongTruyVan = r - daThem;
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex i = model->index(r, c);
            if (d.kieu == Dong::Xoa || !model->isDirty(i))
                continue;
            d.cot << c;
            d.giaTri << model->data(i, Qt::EditRole);
        }
        if (d.kieu == Dong::Xoa || !d.cot.isEmpty())
            m_dong << d;
    }
}

void AnhChupLuoi::khoiPhuc()
{
    m_model->revertAll();
    m_model->select();
    for (const Dong &d : qAsConst(m_dong)) {
        if (d.kieu == Dong::Sua) {
            for (int k = 0; k < d.cot.size(); ++k)
                m_model->setData(m_model->index(d.dongTruyVan, d.cot.at(k)), d.giaTri.at(k), Qt::EditRole);
        }
    }
    for (const Dong &d : qAsConst(m_dong)) {
        if (d.kieu == Dong::Xoa)
            m_model->removeRows(d.dongTruyVan, 1);
    }
    for (const Dong &d : qAsConst(m_dong)) {
        if (d.kieu != Dong::Them)
            continue;
        const int r = m_model->rowCount();
        m_model->insertRows(r, 1);
        for (int k = 0; k < d.cot.size(); ++k)
            m_model->setData(m_model->index(r, d.cot.at(k)), d.giaTri.at(k), Qt::EditRole);
    }
}

bool luuLuoi(const QList<QSqlTableModel *> &models, QString *loi, const GhiTruocLuoi &truoc)
{
    QList<AnhChupLuoi> anh;
    for (QSqlTableModel *m : models)
        anh << AnhChupLuoi(m);
    auto that = [&](const QString &text) {
        for (AnhChupLuoi &a : anh)
            a.khoiPhuc();
        if (loi)
            *loi = text;
        return false;
    };
    GiaoDich gd(models.isEmpty() ? QSqlDatabase::database() : models.first()->database());
    if (!gd.moDau())
        return that(gd.loi());
    QString loiTruoc;
    if (truoc && !truoc(&loiTruoc)) {
        gd.huy();
        return that(loiTruoc);
    }
    for (QSqlTableModel *m : models) {
        if (!m->submitAll()) {
            const QString text = m->lastError().text();
            gd.huy();
            return that(text);
        }
    }
    if (!gd.xacNhan())
        return that(gd.loi());
    return true;
}

bool luuLuoiHoacBaoLoi(QWidget *parent, const QList<QSqlTableModel *> &models)
{
    QString loi;
    if (luuLuoi(models, &loi))
        return true;
    return baoLoi(parent, QStringLiteral("Lỗi"), QStringLiteral("Không lưu được ") + loi);
}

void hienMenuDong(QTableView *view, QMenu *menu, const QPoint &pos)
{
    menu->popup(view->viewport()->mapToGlobal(pos));
    view->setCurrentIndex(view->indexAt(pos));
}

int dongHienTai(const QTableView *view)
{
    QModelIndex i = view->currentIndex();
    if (!i.isValid())
        return -1;
    for (auto *p = qobject_cast<const QAbstractProxyModel *>(i.model()); p;
         p = qobject_cast<const QAbstractProxyModel *>(i.model()))
        i = p->mapToSource(i);
    return i.row();
}

namespace {
// Opens no editor: the cells of its column are shown, never edited.
class KhongSua : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return nullptr;
    }
};
} // namespace

void khoaCotMa(QTableView *view, int column)
{
    view->setItemDelegateForColumn(column, new KhongSua(view));
}
