#include "bansao.h"
#include "giuluachon.h"
#include "baoloi.h"
#include "config_sqlconnect.h"
#include "mohinhsql.h"
#include "bolocsukien.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDebug>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlIndex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlResult>
#include <QSqlTableModel>
#include <QTimer>
#include <QTreeView>
#include <QVector>

// The statement Qt keeps in a table model for writing its rows; no public call resets it. The
// private header is used with the Qt it was written for only, and then only when the Qt the
// program runs on is the one it was built with.
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0) && QT_VERSION < QT_VERSION_CHECK(5, 16, 0)
#define QELVO_QUEN_LENH_GHI 1
#include <QtSql/private/qsqltablemodel_p.h>
#include <cstring>
#endif

#include <algorithm>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using MoHinhKetNoi::khungCua;
using MoHinhKetNoi::xuongNguon;

// The driver of copied rows: it opens nothing and only says that a result knows its size.
class TrinhDieuKhienBanSao : public QSqlDriver
{
public:
    bool hasFeature(DriverFeature f) const override { return f == QuerySize; }
    bool open(const QString &, const QString &, const QString &, const QString &, int, const QString &) override
    {
        return false;
    }
    void close() override {}
    QSqlResult *createResult() const override;
};

// Rows copied out of a statement of the server, read like it, with its row count: every row,
// or only the rows listed in so (ascending), the others read as null.
class KetQuaBanSao : public QSqlResult
{
public:
    KetQuaBanSao(const QSqlDriver *d, const QString &sql, const QSqlRecord &rec, int tong, QVector<int> so,
                 QVector<QVector<QVariant>> dong)
        : QSqlResult(d), m_rec(rec), m_tong(tong), m_so(std::move(so)), m_dong(std::move(dong))
    {
        m_rec.clearValues();
        setQuery(sql);
        setSelect(true);
        setForwardOnly(false);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

    bool caBang() const { return m_dong.size() == m_tong; }
    bool giu(int r) const { return viTri(r) >= 0; }

protected:
    QVariant data(int i) override
    {
        const int r = viTri(at());
        if (r < 0 || i < 0 || i >= m_dong.at(r).size())
            return {};
        return m_dong.at(r).at(i);
    }
    bool isNull(int i) override { return data(i).isNull(); }
    bool reset(const QString &) override { return false; }
    bool fetch(int i) override
    {
        if (i < 0 || i >= m_tong)
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(m_tong - 1); }
    int size() override { return m_tong; }
    int numRowsAffected() override { return 0; }
    QSqlRecord record() const override { return m_rec; }

private:
    // The place of row r among the rows held, -1 when it is not held.
    int viTri(int r) const
    {
        if (r < 0 || r >= m_tong)
            return -1;
        if (caBang())
            return r;
        const auto it = std::lower_bound(m_so.cbegin(), m_so.cend(), r);
        return it != m_so.cend() && *it == r ? int(it - m_so.cbegin()) : -1;
    }

    QSqlRecord m_rec;
    int m_tong;
    QVector<int> m_so;
    QVector<QVector<QVariant>> m_dong;
};

QSqlResult *TrinhDieuKhienBanSao::createResult() const
{
    return new KetQuaBanSao(this, QString(), QSqlRecord(), 0, {}, {});
}

const TrinhDieuKhienBanSao *trinhDieuKhien()
{
    static const auto *d = new TrinhDieuKhienBanSao;
    return d;
}

// A model moved over to copied rows, and what it reads again with.
struct Cho
{
    QPointer<QSqlQueryModel> model;
    QString ketNoi;
    QString sql;
    QVariantList giaTri;
    QSqlQuery banSao;       // the copy, put back when a table model's read fails
};

// The statements the models let go, freed once their connection is closed: before, freeing one
// asks a server that is gone, and the driver warns.
QList<QSqlQuery> &cuChoDong()
{
    static QList<QSqlQuery> l;
    return l;
}

QHash<QSqlQueryModel *, Cho> &dangCho()
{
    static QHash<QSqlQueryModel *, Cho> h;
    return h;
}

// The SQL models under m: itself or its sources through proxies, with their children (a
// relational model's lookup tables).
void themMoHinh(QAbstractItemModel *m, QSet<QAbstractItemModel *> *da, QList<QSqlQueryModel *> *ra)
{
    for (int i = 0; m && i < 16 && !da->contains(m); ++i) {
        da->insert(m);
        if (auto *q = qobject_cast<QSqlQueryModel *>(m)) {
            ra->append(q);
            for (QSqlQueryModel *con : q->findChildren<QSqlQueryModel *>())
                themMoHinh(con, da, ra);
            return;
        }
        auto *p = qobject_cast<QAbstractProxyModel *>(m);
        m = p ? p->sourceModel() : nullptr;
    }
}

QList<QSqlQueryModel *> moHinhCoThe()
{
    QSet<QAbstractItemModel *> da;
    QList<QSqlQueryModel *> ra;
    const QWidgetList cac = QApplication::allWidgets();
    for (QWidget *w : cac) {
        if (auto *v = qobject_cast<QAbstractItemView *>(w))
            themMoHinh(v->model(), &da, &ra);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            themMoHinh(c->model(), &da, &ra);
    }
    for (QWidget *t : QApplication::topLevelWidgets())
        for (QSqlQueryModel *m : t->findChildren<QSqlQueryModel *>())
            themMoHinh(m, &da, &ra);
    if (QCoreApplication *a = QCoreApplication::instance())
        for (QSqlQueryModel *m : a->findChildren<QSqlQueryModel *>())
            themMoHinh(m, &da, &ra);
    // And those held by code alone: every model the program makes is registered.
    for (QSqlQueryModel *m : MoHinhSql::daDangKy())
        themMoHinh(m, &da, &ra);
    return ra;
}

// Asks a result how many places its statement binds, through the member pointer a subclass
// may name.
struct DemGiaTri : QSqlResult
{
    static int soCho(const QSqlResult *r) { return (r->*&DemGiaTri::boundValueCount)(); }
};

// The values in the order their places stand in the statement, a name used twice given twice:
// boundValues() is a map by name.
QVariantList giaTriDaGan(const QSqlQuery &q)
{
    QVariantList v;
    const int n = q.result() ? DemGiaTri::soCho(q.result()) : 0;
    for (int i = 0; i < n; ++i)
        v << q.boundValue(i);
    return v;
}

// The rows so of cu (every row when so is null) of the model's soDong. rec: the model's own
// record; the driver gives none for a result of a connection in error.
QSqlQuery saoChep(QSqlQuery cu, const QSqlRecord &rec, int soDong, const QVector<int> *so = nullptr)
{
    const int soCot = rec.count();
    QVector<int> giu;
    QVector<QVector<QVariant>> dong;
    const auto chep = [&](int r) {
        if (!cu.seek(r))
            return false;
        QVector<QVariant> d(soCot);
        for (int c = 0; c < soCot; ++c)
            d[c] = cu.value(c);
        dong.append(std::move(d));
        return true;
    };
    if (!so) {
        dong.reserve(soDong);
        for (int r = 0; r < soDong && chep(r); ++r) {
        }
        soDong = dong.size();
    } else {
        giu.reserve(so->size());
        dong.reserve(so->size());
        for (int r : *so)
            if (r < soDong && chep(r))
                giu.append(r);
    }
    return QSqlQuery(new KetQuaBanSao(trinhDieuKhien(), cu.lastQuery(), rec, soDong, std::move(giu), std::move(dong)));
}

void datBanSao(QSqlQueryModel *m, const QSqlQuery &q)
{
    // The base class's setter on a table model too: it keeps the table, filter, sort,
    // relations and the edit cache, and takes the record of the copy, which is its own.
    MoHinhKetNoi::giuLuaChon(m, [m, &q] { m->QSqlQueryModel::setQuery(q); });
}

QHash<QSqlQueryModel *, std::vector<std::function<void()>>> &sauKhiDoc()
{
    static QHash<QSqlQueryModel *, std::vector<std::function<void()>>> h;
    return h;
}

// Reads model m again if it waits for it; its failure in *loi when given.
void docLai(QSqlQueryModel *m, QString *loiRa = nullptr)
{
    auto it = dangCho().find(m);
    if (it == dangCho().end())
        return;
    if (!it->model || !MoHinhKetNoi::laBanSao(m)) {
        dangCho().erase(it);
        return;
    }
    const Cho cho = *it;
    QSqlDatabase db = QSqlDatabase::database(cho.ketNoi, false);
    if (!db.isOpen())
        return;
    auto *t = qobject_cast<QSqlTableModel *>(m);
    // A table model without a table was read by a statement of its own, as a query model is.
    if (t && !t->tableName().isEmpty()) {
        // Pending edits stay on the rows they were made on; their save reads the table again.
        if (t->isDirty())
            return;
        bool ok = false;
        MoHinhKetNoi::giuLuaChon(t, [t, &ok] { ok = t->select(); });
        if (!ok) {
            qDebug().noquote() << "Doc lai bang" << t->tableName() << t->lastError().text();
            if (loiRa)
                *loiRa = loiCsdl(t->lastError());
            // A failed select() drops the table's record: the copy keeps it.
            datBanSao(t, cho.banSao);
            return;
        }
    } else {
        QSqlQuery q;
        QString loi;
        if (!config_sqlconnect::chayLai(db, &q, cho.sql, cho.giaTri, &loi)) {
            qDebug().noquote() << "Doc lai danh sach:" << loi;
            if (loiRa)
                *loiRa = loi;
            return;
        }
        if (!MoHinhKetNoi::laBanSao(m))
            return;
        MoHinhKetNoi::giuLuaChon(m, [m, &q] { m->QSqlQueryModel::setQuery(q); });
    }
    dangCho().remove(m);
    // A copy of the list: a hook may register another or the model may go.
    const auto f = sauKhiDoc().value(m);
    QPointer<QSqlQueryModel> con(m);
    for (const auto &g : f)
        if (con)
            g();
}

// A table model writes its rows with one statement of its own, prepared on the connection of
// its first write and prepared again only when the statement's text changes: after a reopen it
// would run on the closed connection for ever. Let go now, it is prepared on the next write.
// On another Qt the statement stays: a write Qt makes itself then fails with a lost connection
// once, and the grid saves, which write through statements of their own, are not touched.
void quenLenhGhi(QSqlTableModel *t)
{
#ifdef QELVO_QUEN_LENH_GHI
    static const bool cungQt = std::strcmp(qVersion(), QT_VERSION_STR) == 0;
    if (!cungQt)
        return;
    auto *d = static_cast<QSqlTableModelPrivate *>(QObjectPrivate::get(t));
    if (!d->editQuery.isValid() && d->editQuery.lastQuery().isEmpty())
        return;
    cuChoDong().append(d->editQuery);
    d->editQuery = QSqlQuery(nullptr);
#else
    Q_UNUSED(t)
#endif
}

// Tables of fewer cells than this are copied whole at a close: their code may read any row.
const int kOToiDaChepCa = 20000;
// Rows held above and below a view's screen, beyond the screen's own.
const int kDongQuanh = 60;

// The forms where widget w's code runs: its own and, for a window with a workspace, the
// workspace's active sub-window (a menu of the window acts on it). A popup (a menu) counts as
// the form that has the focus.
QList<QWidget *> khungDung(QWidget *w)
{
    if (w && (w->window()->windowType() == Qt::Popup || w->window()->windowType() == Qt::ToolTip))
        w = QApplication::focusWidget();
    if (!w)
        w = QApplication::activeWindow();
    QList<QWidget *> ra;
    if (QWidget *k = khungCua(w)) {
        ra << k;
        if (k->isWindow())
            for (QMdiArea *a : k->findChildren<QMdiArea *>())
                if (QMdiSubWindow *s = a->activeSubWindow())
                    ra << s;
    }
    return ra;
}

// What shows an SQL model: its views, and whether a combo box or a popup list does, a view of
// it is on screen, or it is in one of the forms given.
struct NoiHien
{
    QList<QAbstractItemView *> xem;
    bool hop = false;
    bool hien = false;
    bool dangDung = false;
};

QHash<QSqlQueryModel *, NoiHien> noiHien(const QList<QWidget *> &khung = {})
{
    QHash<QSqlQueryModel *, NoiHien> ra;
    const auto them = [&ra](QAbstractItemModel *m, const std::function<void(NoiHien &)> &f) {
        for (int i = 0; m && i < 16; ++i) {
            if (auto *q = qobject_cast<QSqlQueryModel *>(m))
                f(ra[q]);
            auto *p = qobject_cast<QAbstractProxyModel *>(m);
            m = p ? p->sourceModel() : nullptr;
        }
    };
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            them(c->model(), [](NoiHien &n) { n.hop = true; });
            continue;
        }
        auto *v = qobject_cast<QAbstractItemView *>(w);
        if (!v || qobject_cast<QHeaderView *>(v) || !v->model())
            continue;
        const bool popup = v->window()->windowType() == Qt::Popup;
        const bool hien = v->isVisible();
        const bool dung = khung.contains(khungCua(v));
        them(v->model(), [=](NoiHien &n) {
            n.xem << v;
            n.hop = n.hop || popup;
            n.hien = n.hien || hien;
            n.dangDung = n.dangDung || dung;
        });
    }
    return ra;
}

// The rows of m that its views show: the screen of each with kDongQuanh rows around it, its
// current row and its selected rows; ascending.
QVector<int> dongDangHien(const QSqlQueryModel *m, const QList<QAbstractItemView *> &cacXem)
{
    QSet<int> giu;
    for (QAbstractItemView *v : cacXem) {
        QAbstractItemModel *vm = v->model();
        auto *cay = qobject_cast<QTreeView *>(v);
        const auto them = [&](const QModelIndex &i) {
            const QModelIndex n = xuongNguon(i, m);
            if (n.isValid())
                giu.insert(n.row());
        };
        const auto duoi = [&](const QModelIndex &i) {
            return cay ? cay->indexBelow(i) : i.sibling(i.row() + 1, i.column());
        };
        const auto tren = [&](const QModelIndex &i) {
            return cay ? cay->indexAbove(i) : i.sibling(i.row() - 1, i.column());
        };
        QModelIndex dau = v->indexAt(QPoint(1, 1));
        if (!dau.isValid() && vm->rowCount(v->rootIndex()) > 0)
            dau = vm->index(0, 0, v->rootIndex());
        const int cao = v->viewport()->height();
        int n = 0;
        QModelIndex i = dau;
        for (; i.isValid() && n < 4000; i = duoi(i), ++n) {
            const QRect r = v->visualRect(i);
            if (n >= kDongQuanh && !(r.isValid() && r.top() < cao))
                break;
            them(i);
        }
        for (int k = 0; i.isValid() && k < kDongQuanh; i = duoi(i), ++k)
            them(i);
        i = dau.isValid() ? tren(dau) : QModelIndex();
        for (int k = 0; i.isValid() && k < kDongQuanh; i = tren(i), ++k)
            them(i);
        them(v->currentIndex());
        if (QItemSelectionModel *c = v->selectionModel())
            for (const QItemSelectionRange &r : c->selection())
                for (int h = r.top(); h <= r.bottom(); ++h)
                    them(vm->index(h, r.left(), r.parent()));
    }
    QVector<int> ra(giu.cbegin(), giu.cend());
    std::sort(ra.begin(), ra.end());
    return ra;
}

// True when a model's query can be changed without a reset: on the Qt the private header is
// for. Else a copy holds every row and is set with a reset, the choices kept.
bool doiDuoc()
{
#ifdef QELVO_QUEN_LENH_GHI
    static const bool cungQt = std::strcmp(qVersion(), QT_VERSION_STR) == 0;
    return cungQt;
#else
    return false;
#endif
}

// The model's query becomes q without a reset: the views, proxies and choices over it stay
// as they are; q has the same rows and columns.
void doiKetQua(QSqlQueryModel *m, const QSqlQuery &q)
{
#ifdef QELVO_QUEN_LENH_GHI
    if (doiDuoc()) {
        static_cast<QSqlQueryModelPrivate *>(QObjectPrivate::get(m))->query = q;
        return;
    }
#endif
    datBanSao(m, q);
}

// The lists still to be read again after an opening, in order, and whether the next read is
// already set for the event loop.
QList<QPointer<QSqlQueryModel>> &hangDoi()
{
    static QList<QPointer<QSqlQueryModel>> h;
    return h;
}
bool g_henDoc = false;

void henDocTiep();

// Row r of model m is held by its copy (every row of a model that is no copy).
bool giuDong(const QSqlQueryModel *m, int r)
{
    if (!MoHinhKetNoi::laBanSao(m))
        return true;
    auto *k = static_cast<const KetQuaBanSao *>(m->query().result());
    return k->caBang() || k->giu(r);
}

// True while a model holds a copy of part of its rows: a row action may reach a row not held.
bool coBanSaoMotPhan()
{
    for (auto it = dangCho().cbegin(); it != dangCho().cend(); ++it)
        if (it->model && MoHinhKetNoi::laBanSao(it->model)
            && !static_cast<const KetQuaBanSao *>(it->model->query().result())->caBang())
            return true;
    return false;
}

// The row of an item view that a press, a double-click or a context menu at pos on widget o
// (a view's viewport, or its row header's) is about, and the view whose model holds it.
QModelIndex dongTai(QObject *o, const QPoint &pos, QAbstractItemView **xem)
{
    auto *v = qobject_cast<QAbstractItemView *>(o->parent());
    if (!v || v->viewport() != o)
        return {};
    if (auto *h = qobject_cast<QHeaderView *>(v)) {
        auto *bang = qobject_cast<QAbstractItemView *>(h->parentWidget());
        if (h->orientation() != Qt::Vertical || !bang || !bang->model())
            return {};
        *xem = bang;
        const int r = h->logicalIndexAt(pos);
        return r < 0 ? QModelIndex() : bang->model()->index(r, 0, bang->rootIndex());
    }
    *xem = v;
    return v->indexAt(pos);
}

// Reads the lists waiting whose forms the user's input goes to, before it gets there: their
// code then reads the server's rows. A row action (a press, a double-click, a context menu)
// on a row a list's copy does not hold opens the connection again and reads that list first,
// whatever the queue holds; when it still cannot be read, the action does not reach the row
// and the list's message says why.
class DocTruocKhiDung : public BoLocSuKien
{
public:
    DocTruocKhiDung()
        : BoLocSuKien(nullptr, {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::KeyPress,
                                QEvent::ShortcutOverride, QEvent::Wheel, QEvent::ContextMenu})
    {
    }

    static DocTruocKhiDung *mot()
    {
        static auto *d = new DocTruocKhiDung;
        return d;
    }
    void bat(bool on)
    {
        if (on == m_bat || !qApp)
            return;
        m_bat = on;
        if (on)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }
    // On while a list waits in the queue or a copy holds part of its rows.
    void xemLai() { bat(!hangDoi().isEmpty() || coBanSaoMotPhan()); }

protected:
    bool loc(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (o->isWidgetType() && !docDongTruoc(o, static_cast<QMouseEvent *>(e)->pos()))
                return true;
            docCuaKhung(khungDung(static_cast<QWidget *>(o)));
            break;
        case QEvent::ContextMenu:
            if (o->isWidgetType() && !docDongTruoc(o, static_cast<QContextMenuEvent *>(e)->pos()))
                return true;
            docCuaKhung(khungDung(static_cast<QWidget *>(o)));
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            if (o->isWidgetType())
                docCuaKhung(khungDung(static_cast<QWidget *>(o)));
            break;
        default:
            break;
        }
        return false;
    }

private:
    // False when the row at pos on o is not held by its list's copy and the list could not be
    // read again: the event must not reach the row.
    bool docDongTruoc(QObject *o, const QPoint &pos)
    {
        QAbstractItemView *v = nullptr;
        const QModelIndex i = dongTai(o, pos, &v);
        if (!i.isValid())
            return true;
        QSqlQueryModel *m = nullptr;
        QModelIndex n;
        for (QAbstractItemModel *x = v->model(); x && !m;) {
            if (auto *q = qobject_cast<QSqlQueryModel *>(x)) {
                m = q;
                n = xuongNguon(i, q);
            }
            auto *p = qobject_cast<QAbstractProxyModel *>(x);
            x = p ? p->sourceModel() : nullptr;
        }
        if (!m || !n.isValid() || giuDong(m, n.row()) || !dangCho().contains(m))
            return true;
        QString loi;
        QSqlDatabase db = QSqlDatabase::database(dangCho().value(m).ketNoi, false);
        QPointer<QSqlQueryModel> con(m);
        // The opening again reads what combo boxes show and queues the rest.
        if (config_sqlconnect::kiemTraKetNoi(db, &loi) && con) {
            hangDoi().removeAll(con);
            docLai(con, &loi);
        }
        xemLai();
        if (!con || !MoHinhKetNoi::laBanSao(con))
            return true;
        baoLoiDanhSach(v->window(), loi.isEmpty() ? QStringLiteral("Không đọc lại được danh sách.") : loi);
        return false;
    }

    void docCuaKhung(const QList<QWidget *> &khung)
    {
        if (khung.isEmpty() || hangDoi().isEmpty())
            return;
        const QHash<QSqlQueryModel *, NoiHien> noi = noiHien(khung);
        const QList<QPointer<QSqlQueryModel>> cac = hangDoi();
        for (const QPointer<QSqlQueryModel> &m : cac)
            if (m && noi.value(m).dangDung) {
                hangDoi().removeAll(m);
                docLai(m);
            }
        xemLai();
    }

    bool m_bat = false;
};

// The next list waiting is read, in an event-loop turn of its own: the window answers between
// two lists.
void docTiep()
{
    g_henDoc = false;
    while (!hangDoi().isEmpty()) {
        const QPointer<QSqlQueryModel> m = hangDoi().takeFirst();
        if (!m || !dangCho().contains(m))
            continue;
        docLai(m);
        break;
    }
    henDocTiep();
}

void henDocTiep()
{
    DocTruocKhiDung::mot()->xemLai();
    if (hangDoi().isEmpty())
        return;
    if (g_henDoc)
        return;
    g_henDoc = true;
    QTimer::singleShot(0, qApp, docTiep);
}

} // namespace

namespace MoHinhKetNoi {

bool laBanSao(const QSqlQueryModel *model)
{
    return model->query().driver() == trinhDieuKhien();
}

void truocKhiDong(const QSqlDatabase &db)
{
    if (!db.isValid() || !db.isOpen() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QSqlDriver *driver = db.driver();
    const QList<QSqlQueryModel *> cac = moHinhCoThe();
    const QHash<QSqlQueryModel *, NoiHien> noi = noiHien();
    for (QSqlQueryModel *m : cac) {
        auto *t = qobject_cast<QSqlTableModel *>(m);
        if (t && t->database().connectionName() == db.connectionName())
            quenLenhGhi(t);
        QSqlQuery cu = m->query();
        if (!cu.isActive() || !cu.isSelect() || cu.driver() != driver)
            continue;
        Cho cho;
        cho.model = m;
        cho.ketNoi = db.connectionName();
        cho.sql = cu.lastQuery();
        cho.giaTri = giaTriDaGan(cu);
        const QSqlRecord rec = m->QSqlQueryModel::record();
        const int soDong = m->QSqlQueryModel::rowCount();
        // Whole: what a combo box or no view shows (its code reads it), a table with pending
        // edits (they stay on their rows until the save), a small one. Else the rows its views
        // show, an editable grid's too: a click or a key on a row not held reads the list first
        // (DocTruocKhiDung). The model keeps its row count.
        const NoiHien n = noi.value(m);
        const bool ca = !doiDuoc() || n.hop || n.xem.isEmpty() || (t && !t->tableName().isEmpty() && t->isDirty())
                        || qint64(soDong) * rec.count() <= kOToiDaChepCa;
        if (ca) {
            cho.banSao = saoChep(cu, rec, soDong);
        } else {
            const QVector<int> so = dongDangHien(m, n.xem);
            cho.banSao = saoChep(cu, rec, soDong, &so);
        }
        // The client's rows go now, not when the form that ran the statement, which may keep
        // it, runs it again.
        cu.finish();
        cuChoDong().append(cu);
        doiKetQua(m, cho.banSao);
        if (!dangCho().contains(m))
            QObject::connect(m, &QObject::destroyed, [m] { dangCho().remove(m); });
        dangCho().insert(m, cho);
    }
    DocTruocKhiDung::mot()->xemLai();
}

void sauKhiDong()
{
    if (cuChoDong().isEmpty())
        return;
    cuChoDong().clear();
#ifdef __GLIBC__
    // The rows just let go are handed back to the system: glibc keeps freed pages resident and
    // may lay the lists read again over pages it gave back before, and the process holds both.
    malloc_trim(0);
#endif
}

void sauKhiMo(const QSqlDatabase &db)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QString ten = db.connectionName();
    const QHash<QSqlQueryModel *, NoiHien> noi = noiHien(khungDung(QApplication::focusWidget()));
    // Read here: what combo boxes show, as code reads them (a save reads the record of a combo
    // box's entry) and they are small. The others after, one an event-loop turn: what no view
    // shows (copied whole), then the lists of the form with the focus, those on screen, the
    // others, the smaller first.
    struct Doi
    {
        QSqlQueryModel *m;
        int hang;
        int dong;
    };
    QVector<Doi> doi;
    QList<QSqlQueryModel *> ngay;
    for (auto it = dangCho().cbegin(); it != dangCho().cend(); ++it) {
        if (it->ketNoi != ten || !it->model)
            continue;
        const NoiHien n = noi.value(it.key());
        if (n.hop)
            ngay << it.key();
        else
            doi.append({it.key(), n.xem.isEmpty() ? 0 : n.dangDung ? 1 : n.hien ? 2 : 3,
                        it->model->QSqlQueryModel::rowCount()});
    }
    for (QSqlQueryModel *m : qAsConst(ngay))
        docLai(m);
    std::stable_sort(doi.begin(), doi.end(),
                     [](const Doi &a, const Doi &b) { return a.hang != b.hang ? a.hang < b.hang : a.dong < b.dong; });
    for (const Doi &d : qAsConst(doi)) {
        hangDoi().removeAll(d.m);
        hangDoi().append(d.m);
    }
    henDocTiep();
}

bool dangDocLai()
{
    return !hangDoi().isEmpty() || g_henDoc;
}

bool docKhiMo(QSqlQueryModel *model, const QString &ketNoi, const QString &sql, const QVariantList &giaTri,
              const QSqlRecord &cot)
{
    const QSqlDatabase db = QSqlDatabase::database(ketNoi, false);
    if (!model || !db.isValid() || db.isOpen() || !qobject_cast<QApplication *>(QCoreApplication::instance())
        || !sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        return false;
    const QSqlRecord rec = cot.isEmpty() ? model->QSqlQueryModel::record() : cot;
    if (rec.isEmpty())
        return false;
    Cho cho;
    cho.model = model;
    cho.ketNoi = ketNoi;
    cho.sql = sql;
    cho.giaTri = giaTri;
    cho.banSao = saoChep(QSqlQuery(), rec, 0);
    datBanSao(model, cho.banSao);
    if (!dangCho().contains(model))
        QObject::connect(model, &QObject::destroyed, [model] { dangCho().remove(model); });
    dangCho().insert(model, cho);
    return true;
}

void sauKhiDocLai(QSqlQueryModel *model, std::function<void()> f)
{
    if (!sauKhiDoc().contains(model))
        QObject::connect(model, &QObject::destroyed, [model] { sauKhiDoc().remove(model); });
    sauKhiDoc()[model].push_back(std::move(f));
}

} // namespace MoHinhKetNoi
