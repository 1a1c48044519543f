#include "chuoitab.h"
#include "bolocsukien.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QTextEdit>
#include <QToolBox>

namespace {

// Watches a grid, its viewport (for editors as they come) and each cell editor.
class RaKhoiLuoi : public BoLocSuKien
{
public:
    // Named, so that a view gets one only.
    static constexpr const char *ten = "qelvo_raKhoiLuoi";

    explicit RaKhoiLuoi(QAbstractItemView *view)
        : BoLocSuKien(view, {QEvent::ChildPolished, QEvent::KeyPress}), m_view(view)
    {
        setObjectName(QLatin1String(ten));
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }

protected:
    bool loc(QObject *o, QEvent *e) override
    {
        if (!m_view)
            return false;
        // An editor is polished as it is shown, after its delegate put its own filter on it:
        // this one, installed later, sees the editor's keys first.
        if (o == m_view->viewport()) {
            if (e->type() == QEvent::ChildPolished) {
                auto *c = static_cast<QChildEvent *>(e)->child();
                if (c->isWidgetType() && !m_editor.contains(c)) {
                    m_editor.append(c);
                    c->installEventFilter(this);
                    connect(c, &QObject::destroyed, this, [this, c] { m_editor.removeAll(c); });
                }
            }
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const bool lui = k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
        if (!lui && k->key() != Qt::Key_Tab)
            return false;
        if (!oDauCuoi(!lui))
            return false;
        raNgoai(!lui);
        return true;
    }

private:
    // The current cell is the last (toi) or the first visible one, where the view would wrap.
    bool oDauCuoi(bool toi) const
    {
        const QAbstractItemModel *m = m_view->model();
        const QModelIndex hienTai = m_view->currentIndex();
        if (!m || !hienTai.isValid())
            return false;   // the view's own handling: into the first cell, or out when empty
        const int hang = toi ? m->rowCount(m_view->rootIndex()) - 1 : 0;
        if (hienTai.row() != hang)
            return false;
        auto *t = qobject_cast<QTableView *>(m_view);
        if (!t)
            return true;
        const QHeaderView *h = t->horizontalHeader();
        const int vt = h->visualIndex(hienTai.column());
        for (int i = toi ? vt + 1 : vt - 1; i >= 0 && i < h->count(); i += toi ? 1 : -1)
            if (!h->isSectionHidden(h->logicalIndex(i)))
                return false;
        return true;
    }

    void raNgoai(bool toi)
    {
        // Focus back on the view first: an open editor, losing it, is committed and closed.
        if (QApplication::focusWidget() != m_view)
            m_view->setFocus(Qt::OtherFocusReason);
        // The parent moves the focus on from the view as a plain Tab would, past its cells.
        QWidget *cha = m_view->parentWidget() ? m_view->parentWidget() : m_view->window();
        QKeyEvent tab(QEvent::KeyPress, toi ? Qt::Key_Tab : Qt::Key_Backtab, toi ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::sendEvent(cha, &tab);
    }

    QPointer<QAbstractItemView> m_view;
    QList<QObject *> m_editor;
};

class ChonBangPhim : public BoLocSuKien
{
public:
    static constexpr const char *ten = "qelvo_chonBangPhim";

    explicit ChonBangPhim(QAbstractItemView *view) : BoLocSuKien(view, {QEvent::KeyPress}), m_view(view)
    {
        setObjectName(QLatin1String(ten));
        view->installEventFilter(this);
    }

protected:
    bool loc(QObject *, QEvent *e) override
    {
        if (!m_view)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Space)
            return false;
        if (k->modifiers() & ~Qt::KeypadModifier)
            return false;
        const QModelIndex o = m_view->currentIndex();
        if (!o.isValid())
            return false;
        emit m_view->doubleClicked(o);
        return true;
    }

private:
    QPointer<QAbstractItemView> m_view;
};

// Whether w is a stop of the focus chain of its own (not the inner part of a box or a cell).
bool laDiemDung(QWidget *w)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
        return false;
    for (QWidget *c = w->parentWidget(); c && !c->isWindow(); c = c->parentWidget())
        if (qobject_cast<QAbstractItemView *>(c))
            return false;
    return true;
}

// A tool box's page buttons become stops, each just before the fields of its page, so that
// Space on one opens its page and Tab then goes into it.
void chuoiHopCongCu(QToolBox *hop)
{
    QList<QAbstractButton *> nut;
    for (QObject *o : hop->children())
        if (auto *b = qobject_cast<QAbstractButton *>(o))
            nut << b;
    if (nut.size() != hop->count())
        return;
    QList<QWidget *> thuTu;
    QWidget *dau = nullptr;   // the first of them in the chain as it was
    for (int i = 0; i < hop->count(); ++i) {
        nut[i]->setFocusPolicy(Qt::TabFocus);
        thuTu << nut[i];
        for (QWidget *w = hop->window()->nextInFocusChain(); w != hop->window(); w = w->nextInFocusChain())
            if (hop->widget(i) && hop->widget(i)->isAncestorOf(w) && laDiemDung(w))
                thuTu << w;
    }
    for (QWidget *w = hop->window()->nextInFocusChain(); !dau && w != hop->window(); w = w->nextInFocusChain())
        if (thuTu.contains(w))
            dau = w;
    QWidget *truoc = dau ? dau->previousInFocusChain() : nullptr;
    if (!truoc || thuTu.contains(truoc))
        return;
    for (QWidget *w : qAsConst(thuTu)) {
        QWidget::setTabOrder(truoc, w);
        truoc = w;
    }
}

} // namespace

namespace ChuoiTab {

void chonBangPhim(QAbstractItemView *view)
{
    if (!view->findChild<QObject *>(QLatin1String(ChonBangPhim::ten), Qt::FindDirectChildrenOnly))
        new ChonBangPhim(view);
}

void raKhoiLuoiOCuoi(QAbstractItemView *view)
{
    if (!view->findChild<QObject *>(QLatin1String(RaKhoiLuoi::ten), Qt::FindDirectChildrenOnly))
        new RaKhoiLuoi(view);
}

void datChoPhieu(QWidget *form)
{
    for (QTextEdit *t : form->findChildren<QTextEdit *>())
        t->setTabChangesFocus(true);
    for (QPlainTextEdit *t : form->findChildren<QPlainTextEdit *>())
        t->setTabChangesFocus(true);
    // A scroll area is no stop: it follows the focus into the fields it holds.
    for (QScrollArea *a : form->findChildren<QScrollArea *>())
        a->setFocusPolicy(Qt::NoFocus);
    for (QToolBox *h : form->findChildren<QToolBox *>())
        chuoiHopCongCu(h);
    for (QAbstractItemView *v : form->findChildren<QAbstractItemView *>())
        // Not the lists of combo boxes and calendars, which are windows of their own.
        if (!qobject_cast<QHeaderView *>(v) && v->tabKeyNavigation() && v->window() == form->window())
            raKhoiLuoiOCuoi(v);
}

} // namespace ChuoiTab
