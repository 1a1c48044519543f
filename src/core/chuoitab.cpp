#include "chuoitab.h"
#include "bolocsukien.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QTextEdit>
#include <QToolBox>

#include <functional>

namespace {

// The cell is edited in place: its own keys go to the grid.
bool suaTaiCho(const QAbstractItemView *v, const QModelIndex &o)
{
    return v->editTriggers() != QAbstractItemView::NoEditTriggers && (o.flags() & Qt::ItemIsEditable);
}

// A stop of Tab as Qt takes them: taking Tab, handing its focus to no other, shown in trong, enabled.
bool laDiem(const QWidget *w, const QWidget *trong)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisibleTo(trong) && w->isEnabled();
}

// The focus on from the view, past its cells, as a plain Tab (or Shift+Tab) would move it. A view
// that a widget of its own hands its focus to (a grid under a row of filter boxes) is left past
// that widget's other stops too.
void quaView(QAbstractItemView *v, bool toi)
{
    QWidget *ngoai = v;
    while (ngoai->parentWidget() && !ngoai->isWindow() && ngoai->parentWidget()->focusProxy() == ngoai)
        ngoai = ngoai->parentWidget();
    QWidget *tu = v;
    // The stops that Tab would take next while they are the widget's own.
    if (ngoai != v)
        for (QWidget *w = toi ? v->nextInFocusChain() : v->previousInFocusChain(); w != v;
             w = toi ? w->nextInFocusChain() : w->previousInFocusChain()) {
            if (w->window() != v->window() || !laDiem(w, v->window()))
                continue;
            if (!ngoai->isAncestorOf(w))
                break;
            tu = w;
        }
    if (tu != v)
        tu->setFocus(Qt::OtherFocusReason);
    // Sent above the widget: a grid on the way up would take Tab for its cells.
    QWidget *cha = ngoai->parentWidget() ? ngoai->parentWidget() : ngoai->window();
    QKeyEvent tab(QEvent::KeyPress, toi ? Qt::Key_Tab : Qt::Key_Backtab, toi ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(cha, &tab);
}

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
        quaView(m_view, toi);
    }

    QPointer<QAbstractItemView> m_view;
    QList<QObject *> m_editor;
};

class ChonBangPhim : public BoLocSuKien
{
public:
    static constexpr const char *ten = "qelvo_chonBangPhim";

    ChonBangPhim(QAbstractItemView *view, bool motCham)
        : BoLocSuKien(view, {QEvent::KeyPress, QEvent::ContextMenu}), m_view(view), m_motCham(motCham)
    {
        setObjectName(QLatin1String(ten));
        view->installEventFilter(this);
    }

    // Tab and Shift+Tab leave the list from any row.
    void datRaNgoai() { m_raNgoai = true; }

protected:
    bool loc(QObject *, QEvent *e) override
    {
        if (!m_view)
            return false;
        const QModelIndex o = m_view->currentIndex();
        // The menu key's own menu event: the key press below has shown the row's menu.
        if (e->type() == QEvent::ContextMenu)
            return static_cast<QContextMenuEvent *>(e)->reason() == QContextMenuEvent::Keyboard && coMenuDong();
        auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_Menu || (k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier)) && o.isValid()
            && coMenuDong()) {
            moMenuDong(o);
            return true;
        }
        if (m_raNgoai && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !(o.isValid() && suaTaiCho(m_view, o))) {
            quaView(m_view, k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // A cell edited in place keeps its keys: Space and F2 start the edit, and the Return that
        // ends typing a value (let through by its editor) must not act on the row as well.
        const bool chon = enter || k->key() == Qt::Key_Space || (m_motCham && k->key() == Qt::Key_F2);
        if (!chon || (k->modifiers() & ~Qt::KeypadModifier) || !o.isValid() || suaTaiCho(m_view, o))
            return false;
        if (m_motCham)
            emit m_view->clicked(o);
        else
            emit m_view->doubleClicked(o);
        return true;
    }

private:
    // The row menu of a register: on the row header, or on the list itself.
    QWidget *noiMenu() const
    {
        auto *t = qobject_cast<QTableView *>(m_view.data());
        if (t && t->verticalHeader()->contextMenuPolicy() == Qt::CustomContextMenu)
            return t->verticalHeader();
        return m_view->contextMenuPolicy() == Qt::CustomContextMenu ? m_view.data() : nullptr;
    }
    bool coMenuDong() const { return noiMenu() != nullptr; }

    // As a right click on the current row's header (or cell) would.
    void moMenuDong(const QModelIndex &o)
    {
        QWidget *noi = noiMenu();
        const QRect r = m_view->visualRect(o);
        const QPoint p = noi == m_view ? r.center() : QPoint(noi->width() / 2, r.center().y());
        emit noi->customContextMenuRequested(p);
    }

    QPointer<QAbstractItemView> m_view;
    bool m_motCham;
    bool m_raNgoai = false;
};

ChonBangPhim *datChon(QAbstractItemView *view, bool motCham)
{
    if (auto *c = view->findChild<ChonBangPhim *>(QLatin1String(ChonBangPhim::ten), Qt::FindDirectChildrenOnly))
        return c;
    return new ChonBangPhim(view, motCham);
}

// A button of a tool bar or of the navigation panel: a tool button standing for an action,
// outside the work area and the status bar.
bool laNutThanh(QWidget *w, QWidget *cuaSo)
{
    auto *b = qobject_cast<QToolButton *>(w);
    if (!b || !b->defaultAction() || !(b->focusPolicy() & Qt::TabFocus) || !b->isVisibleTo(cuaSo) || !b->isEnabled())
        return false;
    for (QWidget *c = b->parentWidget(); c && c != cuaSo; c = c->parentWidget())
        if (qobject_cast<QMdiArea *>(c) || qobject_cast<QStatusBar *>(c))
            return false;
    return true;
}

void doiKhungCon(QMdiArea *mdi, bool toi)
{
    if (toi)
        mdi->activateNextSubWindow();
    else
        mdi->activatePreviousSubWindow();
}

// F6: from the work area to the bars, from anywhere else to the active sub-window's field.
void quaLaiVungLamViec(QMainWindow *w, QMdiArea *mdi)
{
    QWidget *f = QApplication::focusWidget();
    QMdiSubWindow *khung = mdi->activeSubWindow();
    if (khung && !(f && mdi->isAncestorOf(f))) {
        QWidget *o = khung->focusWidget();
        if (!o || !khung->isAncestorOf(o))
            o = ChuoiTab::diemDung(khung).value(0);
        if (o)
            o->setFocus(Qt::TabFocusReason);
        return;
    }
    if (QWidget *b = ChuoiTab::nutThanh(w))
        b->setFocus(Qt::TabFocusReason);
}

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
    datChon(view, false);
}

void nhanBangPhim(QAbstractItemView *view)
{
    datChon(view, true);
}

void datChoHoSo(QWidget *form)
{
    for (QAbstractItemView *v : form->findChildren<QAbstractItemView *>())
        if (!qobject_cast<QHeaderView *>(v) && v->window() == form->window())
            datChon(v, false)->datRaNgoai();
}

QWidgetList diemDung(QWidget *vung)
{
    QWidgetList ra;
    for (QWidget *w = vung->nextInFocusChain(); w && w != vung; w = w->nextInFocusChain())
        if (vung->isAncestorOf(w) && laDiem(w, vung))
            ra << w;
    return ra;
}

QWidget *nutThanh(QWidget *w, bool dau)
{
    QWidget *ra = nullptr;
    for (QWidget *o = w->nextInFocusChain(); o != w; o = o->nextInFocusChain())
        if (laNutThanh(o, w)) {
            ra = o;
            if (dau)
                break;
        }
    return ra;
}

void datChoCuaSoChinh(QMainWindow *w)
{
    for (QToolBar *t : w->findChildren<QToolBar *>())
        for (QAction *a : t->actions()) {
            QWidget *b = t->widgetForAction(a);
            if (!qobject_cast<QToolButton *>(b) || b->findChild<BoLocHam *>(QString(), Qt::FindDirectChildrenOnly))
                continue;
            b->setFocusPolicy(Qt::TabFocus);
            // Space clicks a tool button already, and arrows move the focus on; Return too.
            QPointer<QToolButton> nut(static_cast<QToolButton *>(b));
            b->installEventFilter(new BoLocHam(b, {QEvent::KeyPress}, [nut](QObject *, QEvent *e) {
                const int k = static_cast<QKeyEvent *>(e)->key();
                if (!nut || (k != Qt::Key_Return && k != Qt::Key_Enter))
                    return false;
                nut->click();
                return true;
            }));
        }
    auto *mdi = w->findChild<QMdiArea *>();
    if (mdi && !w->findChild<QShortcut *>(QStringLiteral("qelvo_f6"), Qt::FindDirectChildrenOnly)) {
        QPointer<QMdiArea> vung(mdi);
        auto phim = [w, vung](const QKeySequence &k, const char *ten, std::function<void(QMdiArea *)> lam) {
            auto *s = new QShortcut(k, w);
            s->setObjectName(QLatin1String(ten));
            QObject::connect(s, &QShortcut::activated, w, [vung, lam] {
                if (vung)
                    lam(vung);
            });
        };
        phim(QKeySequence(Qt::Key_F6), "qelvo_f6", [w](QMdiArea *m) { quaLaiVungLamViec(w, m); });
        for (int k : {int(Qt::CTRL | Qt::Key_Tab), int(Qt::CTRL | Qt::Key_F6)})
            phim(QKeySequence(k), "qelvo_khungSau", [](QMdiArea *m) { doiKhungCon(m, true); });
        for (int k : {int(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), int(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                      int(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)})
            phim(QKeySequence(k), "qelvo_khungTruoc", [](QMdiArea *m) { doiKhungCon(m, false); });
    }
    if (QWidget *b = nutThanh(w))
        b->setFocus(Qt::OtherFocusReason);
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
