#include "chuoitab.h"
#include "bolocsukien.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTableView>
#include <QTextEdit>
#include <QToolBox>

#include <algorithm>

namespace {

// The cell is edited in place: its own keys go to the grid.
bool suaTaiCho(const QAbstractItemView *v, const QModelIndex &o)
{
    return v->editTriggers() != QAbstractItemView::NoEditTriggers && (o.flags() & Qt::ItemIsEditable);
}

// Whether w is a stop of the focus chain of its own (not the inner part of a box or a cell).
bool laDiemDung(const QWidget *w)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
        return false;
    for (const QWidget *c = w->parentWidget(); c && !c->isWindow(); c = c->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(c))
            return false;
    return true;
}

// A stop of Tab as Qt takes them, shown in trong and enabled: not a cell's editor or widget (a
// box of a list's header, a filter row's, is one).
bool laDiem(const QWidget *w, const QWidget *trong)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isVisibleTo(trong) || !w->isEnabled())
        return false;
    for (const QWidget *con = w, *c = w->parentWidget(); c && !c->isWindow(); con = c, c = c->parentWidget())
        if (auto *v = qobject_cast<const QAbstractItemView *>(c))
            if (con == v->viewport())
                return false;
    return true;
}

// The current cell is the last (toi) or the first visible one, where the view would wrap.
bool oDauCuoi(const QAbstractItemView *v, bool toi)
{
    const QAbstractItemModel *m = v->model();
    const QModelIndex hienTai = v->currentIndex();
    if (!m || !hienTai.isValid())
        return false;   // the view's own handling: into the first cell, or out when empty
    const int hang = toi ? m->rowCount(v->rootIndex()) - 1 : 0;
    if (hienTai.row() != hang)
        return false;
    auto *t = qobject_cast<const QTableView *>(v);
    if (!t)
        return true;
    const QHeaderView *h = t->horizontalHeader();
    const int vt = h->visualIndex(hienTai.column());
    for (int i = toi ? vt + 1 : vt - 1; i >= 0 && i < h->count(); i += toi ? 1 : -1)
        if (!h->isSectionHidden(h->logicalIndex(i)))
            return false;
    return true;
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
        if (!oDauCuoi(m_view, !lui))
            return false;
        raNgoai(!lui);
        return true;
    }

private:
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
    bool raNgoaiNgay() const { return m_raNgoai; }

protected:
    bool loc(QObject *, QEvent *e) override
    {
        if (!m_view)
            return false;
        const QModelIndex o = m_view->currentIndex();
        // The menu key's own menu event: the key press below has shown the row's menu.
        if (e->type() == QEvent::ContextMenu)
            return static_cast<QContextMenuEvent *>(e)->reason() == QContextMenuEvent::Keyboard && coMenuDong();
        // Keys that come up from a cell's editor are the editor's: the Return that ends typing
        // a value must not take the row as well.
        QWidget *f = QApplication::focusWidget();
        if (f && f != m_view && m_view->isAncestorOf(f))
            return false;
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

// A button of a tool bar or of the navigation panel: a tool button standing for an action with a
// text, outside the work area, the status bar and the menu bar (where a maximised sub-window puts
// its own controls).
bool laNutThanh(const QObject *o, const QWidget *cuaSo)
{
    auto *b = qobject_cast<const QToolButton *>(o);
    if (!b || !b->defaultAction() || b->defaultAction()->text().remove(QLatin1Char('&')).trimmed().isEmpty()
        || !(b->focusPolicy() & Qt::TabFocus) || !b->isVisibleTo(cuaSo) || !b->isEnabled())
        return false;
    for (const QWidget *c = b->parentWidget(); c && c != cuaSo; c = c->parentWidget())
        if (qobject_cast<const QMdiArea *>(c) || qobject_cast<const QStatusBar *>(c) || qobject_cast<const QMenuBar *>(c))
            return false;
    return true;
}

// The bar buttons of a main window in the order the arrows take them: each tool bar in the order
// of its actions, then the panel's entries from the top.
QList<QToolButton *> cacNutThanh(QWidget *cuaSo)
{
    QList<QToolButton *> thanh, panel;
    for (QToolBar *t : cuaSo->findChildren<QToolBar *>())
        for (QAction *a : t->actions())
            if (laNutThanh(t->widgetForAction(a), cuaSo))
                thanh << static_cast<QToolButton *>(t->widgetForAction(a));
    for (QToolButton *b : cuaSo->findChildren<QToolButton *>())
        if (!thanh.contains(b) && laNutThanh(b, cuaSo))
            panel << b;
    std::stable_sort(panel.begin(), panel.end(), [cuaSo](const QToolButton *x, const QToolButton *y) {
        const QPoint a = x->mapTo(cuaSo, QPoint()), b = y->mapTo(cuaSo, QPoint());
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return thanh + panel;
}

// The sub-window of the work area that w is in.
QMdiSubWindow *khungCua(QWidget *w)
{
    for (QWidget *c = w ? w->parentWidget() : nullptr; c && !c->isWindow(); c = c->parentWidget())
        if (auto *k = qobject_cast<QMdiSubWindow *>(c))
            return k;
    return nullptr;
}

// The stop of the list that w is, or is a part of (a cell editor, the box inside a spin box).
int viTri(const QWidgetList &diem, QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        const int i = diem.indexOf(w);
        if (i >= 0 || w->isWindow())
            return i;
    }
    return -1;
}

// Tab (toi) or Shift+Tab on w moves nothing out of it: a text box that types a tab, a grid with
// a cell to go to.
bool giuTab(QWidget *w, bool toi)
{
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return !t->tabChangesFocus() && !t->isReadOnly();
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return !t->tabChangesFocus() && !t->isReadOnly();
    QAbstractItemView *v = qobject_cast<QAbstractItemView *>(w);
    for (QWidget *c = w; !v && c && !c->isWindow(); c = c->parentWidget())
        v = qobject_cast<QAbstractItemView *>(c);
    if (!v || !v->tabKeyNavigation())
        return false;
    auto *c = v->findChild<ChonBangPhim *>(QLatin1String(ChonBangPhim::ten), Qt::FindDirectChildrenOnly);
    if (c && c->raNgoaiNgay() && !suaTaiCho(v, v->currentIndex()))
        return false;
    return v->currentIndex().isValid() && !oDauCuoi(v, toi);
}

// The focus to the sub-window: the field it had last, else its first stop.
void vaoKhung(QMdiSubWindow *khung)
{
    QWidget *o = khung->focusWidget();
    if (!o || o == khung || !khung->isAncestorOf(o) || !o->isVisibleTo(khung) || !o->isEnabled())
        o = ChuoiTab::diemDung(khung).value(0);
    if (o)
        o->setFocus(Qt::TabFocusReason);
}

// A main window's keys between its bars and its work area. It watches the main window and each
// sub-window for the keys their widgets leave unhandled, and, for the key itself, each bar button
// and sub-window field a key is pressed on (the ShortcutOverride that comes up from the focused
// widget before each key press names it).
class PhimCuaSo : public BoLocSuKien
{
public:
    static constexpr const char *ten = "qelvo_phimCuaSo";

    static PhimCuaSo *cua(QWidget *cuaSo)
    {
        if (auto *p = cuaSo->findChild<PhimCuaSo *>(QLatin1String(ten), Qt::FindDirectChildrenOnly))
            return p;
        return new PhimCuaSo(cuaSo);
    }

    void theoDoi(QObject *o)
    {
        if (m_theoDoi.contains(o))
            return;
        m_theoDoi.insert(o);
        o->installEventFilter(this);
        connect(o, &QObject::destroyed, this, [this, o] { m_theoDoi.remove(o); });
    }

protected:
    bool loc(QObject *o, QEvent *e) override
    {
        if (!m_cuaSo)
            return false;
        QWidget *f = QApplication::focusWidget();
        if (e->type() == QEvent::FocusIn) {
            // A sub-window that took the focus itself (opened before its fields were shown) hands
            // it on to its field, once its own activation is done.
            auto *khung = qobject_cast<QMdiSubWindow *>(o);
            if (khung && f == khung && m_theoDoi.contains(o)) {
                QPointer<QMdiSubWindow> k(khung);
                QMetaObject::invokeMethod(this, [k] {
                    if (k && QApplication::focusWidget() == k)
                        vaoKhung(k);
                }, Qt::QueuedConnection);
            }
            return false;
        }
        if (e->type() == QEvent::ShortcutOverride) {
            if (f && f->window() == m_cuaSo && (laNutThanh(f, m_cuaSo) || khungCua(f)))
                theoDoi(f);
            return false;
        }
        auto *k = static_cast<QKeyEvent *>(e);
        if (o == m_cuaSo)
            return phimChung(k, f);
        // Keys come up from a field only: a sub-window's own (moved or sized by keys) stay its own.
        if (qobject_cast<QMdiSubWindow *>(o))
            return o != f && phimChung(k, f);
        if (o != f)
            return false;
        if (laNutThanh(o, m_cuaSo))
            return phimNut(static_cast<QToolButton *>(o), k);
        return raKhoiKhung(f, k);
    }

private:
    explicit PhimCuaSo(QWidget *cuaSo) : BoLocSuKien(cuaSo, {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::FocusIn}), m_cuaSo(cuaSo)
    {
        setObjectName(QLatin1String(ten));
        cuaSo->installEventFilter(this);
    }

    QMdiArea *vung() const { return m_cuaSo->findChild<QMdiArea *>(); }

    // Keys that no widget took: F6 and Escape between the work area and the bars, Ctrl+Tab and
    // Ctrl+F6 (Shift: backwards) between sub-windows.
    bool phimChung(QKeyEvent *k, QWidget *f)
    {
        const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
        QMdiArea *mdi = vung();
        const bool trongVung = f && mdi && mdi->isAncestorOf(f);
        if (m == Qt::NoModifier && (k->key() == Qt::Key_F6 || (k->key() == Qt::Key_Escape && trongVung))) {
            if (!trongVung && mdi && mdi->activeSubWindow())
                vaoKhung(mdi->activeSubWindow());
            else if (QWidget *b = ChuoiTab::nutThanh(m_cuaSo))
                b->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (!mdi || !(m & Qt::ControlModifier) || (m & ~(Qt::ControlModifier | Qt::ShiftModifier))
            || (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab && k->key() != Qt::Key_F6))
            return false;
        if ((m & Qt::ShiftModifier) || k->key() == Qt::Key_Backtab)
            mdi->activatePreviousSubWindow();
        else
            mdi->activateNextSubWindow();
        if (mdi->activeSubWindow())
            vaoKhung(mdi->activeSubWindow());
        return true;
    }

    // On a bar button: Return and Enter trigger as Space does; the arrows go along the buttons.
    bool phimNut(QToolButton *b, QKeyEvent *k)
    {
        if (k->modifiers() & ~Qt::KeypadModifier)
            return false;
        int buoc = 0;
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            b->click();
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            buoc = 1;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            buoc = -1;
            break;
        default:
            return false;
        }
        const QList<QToolButton *> nut = cacNutThanh(m_cuaSo);
        const int i = nut.indexOf(b);
        if (i < 0)
            return false;
        nut[(i + buoc + nut.size()) % nut.size()]->setFocus(buoc > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

    // Tab past a sub-window's last stop (Shift+Tab before its first) goes to the bars, where Qt
    // would go round the sub-window again.
    bool raKhoiKhung(QWidget *f, QKeyEvent *k)
    {
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const bool lui = k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
        if (!lui && k->key() != Qt::Key_Tab)
            return false;
        QMdiSubWindow *khung = khungCua(f);
        if (!khung || giuTab(f, !lui))
            return false;
        const QWidgetList diem = ChuoiTab::diemDung(khung);
        const int i = viTri(diem, f);
        if (i < 0)
            return false;
        // A grid under its own row of filter boxes leaves past them too.
        QWidget *ngoai = diem[i];
        while (ngoai->parentWidget() && ngoai->parentWidget() != khung && ngoai->parentWidget()->focusProxy() == ngoai)
            ngoai = ngoai->parentWidget();
        for (int j = lui ? i - 1 : i + 1; j >= 0 && j < diem.size(); j += lui ? -1 : 1)
            if (ngoai == diem[i] || !ngoai->isAncestorOf(diem[j]))
                return false;
        QWidget *b = ChuoiTab::nutThanh(m_cuaSo, !lui);
        if (!b)
            return false;
        b->setFocus(lui ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }

    QPointer<QWidget> m_cuaSo;
    QSet<QObject *> m_theoDoi;
};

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
    const QList<QToolButton *> nut = cacNutThanh(w);
    return nut.isEmpty() ? nullptr : (dau ? nut.first() : nut.last());
}

void datChoKhungCon(QMdiSubWindow *khung)
{
    if (!khung)
        return;
    if (khung->widget())
        datChoHoSo(khung->widget());
    if (QMdiArea *mdi = khung->mdiArea())
        PhimCuaSo::cua(mdi->window())->theoDoi(khung);
}

void datChoCuaSoChinh(QWidget *w)
{
    PhimCuaSo *phim = PhimCuaSo::cua(w);
    // Qt gives tool-bar buttons no focus: Tab only, so that a click leaves the focus where it was.
    for (QToolBar *t : w->findChildren<QToolBar *>())
        for (QAction *a : t->actions())
            if (auto *b = qobject_cast<QToolButton *>(t->widgetForAction(a)))
                b->setFocusPolicy(Qt::TabFocus);
    for (QToolButton *b : cacNutThanh(w))
        phim->theoDoi(b);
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
