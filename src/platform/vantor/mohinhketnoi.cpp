#include "mohinhketnoi.h"
#include "config_sqlconnect.h"
#include "mohinhsql.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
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

namespace {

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

bool dan(QAbstractItemModel *m, const QAbstractItemModel *dich)
{
    for (int i = 0; m && i < 16; ++i) {
        if (m == dich)
            return true;
        auto *p = qobject_cast<QAbstractProxyModel *>(m);
        m = p ? p->sourceModel() : nullptr;
    }
    return false;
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

QVariantList giaTriDaGan(const QSqlQuery &q)
{
    QVariantList v;
    const int n = q.boundValues().size();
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

void docLai(QSqlQueryModel *m)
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
    if (auto *t = qobject_cast<QSqlTableModel *>(m)) {
        // Pending edits stay on the rows they were made on; their save reads the table again.
        if (t->isDirty())
            return;
        bool ok = false;
        MoHinhKetNoi::giuLuaChon(t, [t, &ok] { ok = t->select(); });
        if (!ok) {
            qDebug().noquote() << "Doc lai bang" << t->tableName() << t->lastError().text();
            // A failed select() drops the table's record: the copy keeps it.
            datBanSao(t, cho.banSao);
            return;
        }
    } else {
        QSqlQuery q;
        QString loi;
        if (!config_sqlconnect::chayLai(db, &q, cho.sql, cho.giaTri, &loi)) {
            qDebug().noquote() << "Doc lai danh sach:" << loi;
            return;
        }
        if (!MoHinhKetNoi::laBanSao(m))
            return;
        MoHinhKetNoi::giuLuaChon(m, [m, &q] { m->setQuery(q); });
    }
    dangCho().remove(m);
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

// The model's item under i, through the proxies between them; invalid when it is not there.
QModelIndex veNguon(QModelIndex i, const QAbstractItemModel *m)
{
    for (int k = 0; i.isValid() && i.model() != m && k < 16; ++k) {
        auto *p = qobject_cast<const QAbstractProxyModel *>(i.model());
        if (!p)
            return {};
        i = p->mapToSource(i);
    }
    return i.isValid() && i.model() == m ? i : QModelIndex();
}

// The form a widget is part of: its sub-window in a workspace, else its window.
QWidget *khungCua(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow *>(w))
            return w;
    return nullptr;
}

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

// What shows an SQL model: its views, and whether a combo box or a popup list does, a view
// can edit it, a view of it is on screen, or it is in one of the forms given.
struct NoiHien
{
    QList<QAbstractItemView *> xem;
    bool hop = false;
    bool sua = false;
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
        const bool sua = v->editTriggers() != QAbstractItemView::NoEditTriggers;
        them(v->model(), [=](NoiHien &n) {
            n.xem << v;
            n.hop = n.hop || popup;
            n.sua = n.sua || sua;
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
            const QModelIndex n = veNguon(i, m);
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

// Reads the lists waiting whose forms the user's input goes to, before it gets there: their
// code then reads the server's rows.
class DocTruocKhiDung : public QObject
{
public:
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

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            if (o->isWidgetType())
                docCuaKhung(khungDung(static_cast<QWidget *>(o)));
            break;
        default:
            break;
        }
        return false;
    }

private:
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
        if (hangDoi().isEmpty())
            bat(false);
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
    if (hangDoi().isEmpty()) {
        DocTruocKhiDung::mot()->bat(false);
        return;
    }
    DocTruocKhiDung::mot()->bat(true);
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
        // Whole: what a combo box or no view shows (its code reads it), a table a grid edits (a
        // cell may be typed into any row), a small one. Else the rows its views show: the model
        // keeps its row count.
        const NoiHien n = noi.value(m);
        const bool ca = !doiDuoc() || n.hop || n.xem.isEmpty()
                        || (t && !t->tableName().isEmpty() && (n.sua || t->isDirty()))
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
}

void sauKhiDong()
{
    cuChoDong().clear();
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

void giuLuaChon(QAbstractItemModel *model, const std::function<void()> &change)
{
    struct Xem
    {
        QPointer<QAbstractItemView> v;
        QPointer<QItemSelectionModel> chon;
        bool chan = false;
        int hang = -1, cot = -1;
        QVector<QItemSelectionRange> vung;
        int doc = 0, ngang = 0;
    };
    struct Hop
    {
        QPointer<QComboBox> c;
        bool chan = false;
        int chiSo = -1;
        QString chu;
    };
    QVector<Xem> xem;
    QVector<Hop> hop;
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            if (qobject_cast<QHeaderView *>(v) || !dan(v->model(), model))
                continue;
            Xem x;
            x.v = v;
            x.chon = v->selectionModel();
            const QModelIndex hien = v->currentIndex();
            x.hang = hien.row();
            x.cot = hien.column();
            if (x.chon) {
                for (const QItemSelectionRange &r : x.chon->selection())
                    x.vung << r;
                x.chan = x.chon->blockSignals(true);
            }
            x.doc = v->verticalScrollBar()->value();
            x.ngang = v->horizontalScrollBar()->value();
            xem << x;
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            if (!dan(c->model(), model))
                continue;
            Hop h;
            h.c = c;
            h.chiSo = c->currentIndex();
            h.chu = c->currentText();
            h.chan = c->blockSignals(true);
            hop << h;
        }
    }
    // Selections are kept as row and column numbers: the reset makes their indexes invalid.
    struct Vung
    {
        int t, l, b, r;
    };
    QVector<QVector<Vung>> soVung;
    for (const Xem &x : qAsConst(xem)) {
        QVector<Vung> vs;
        for (const QItemSelectionRange &r : x.vung)
            vs.append({r.top(), r.left(), r.bottom(), r.right()});
        soVung << vs;
    }
    change();
    for (int i = 0; i < xem.size(); ++i) {
        const Xem &x = xem.at(i);
        if (!x.v)
            continue;
        QAbstractItemModel *vm = x.v->model();
        if (x.chon && vm) {
            QItemSelection s;
            for (const Vung &v : soVung.at(i))
                if (v.b < vm->rowCount() && v.r < vm->columnCount())
                    s.select(vm->index(v.t, v.l), vm->index(v.b, v.r));
            if (!s.isEmpty())
                x.chon->select(s, QItemSelectionModel::ClearAndSelect);
            if (x.hang >= 0 && x.hang < vm->rowCount() && x.cot < vm->columnCount())
                x.chon->setCurrentIndex(vm->index(x.hang, qMax(0, x.cot)), QItemSelectionModel::NoUpdate);
            x.chon->blockSignals(x.chan);
        }
        // Again once the view has laid its rows out.
        QPointer<QAbstractItemView> v = x.v;
        const int doc = x.doc, ngang = x.ngang;
        auto cuon = [v, doc, ngang] {
            if (!v)
                return;
            v->verticalScrollBar()->setValue(doc);
            v->horizontalScrollBar()->setValue(ngang);
            v->viewport()->update();
        };
        cuon();
        QTimer::singleShot(0, v.data(), cuon);
    }
    for (const Hop &h : qAsConst(hop)) {
        if (!h.c)
            continue;
        if (h.chiSo >= 0 && h.chiSo < h.c->count())
            h.c->setCurrentIndex(h.chiSo);
        if (h.c->isEditable())
            h.c->setEditText(h.chu);
        h.c->blockSignals(h.chan);
    }
}

} // namespace MoHinhKetNoi
