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

// Rows copied out of a statement of the server, read like it.
class KetQuaBanSao : public QSqlResult
{
public:
    KetQuaBanSao(const QSqlDriver *d, const QString &sql, const QSqlRecord &rec, QVector<QVector<QVariant>> dong)
        : QSqlResult(d), m_rec(rec), m_dong(std::move(dong))
    {
        m_rec.clearValues();
        setQuery(sql);
        setSelect(true);
        setForwardOnly(false);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    QVariant data(int i) override
    {
        const int r = at();
        if (r < 0 || r >= m_dong.size() || i < 0 || i >= m_dong.at(r).size())
            return {};
        return m_dong.at(r).at(i);
    }
    bool isNull(int i) override { return data(i).isNull(); }
    bool reset(const QString &) override { return false; }
    bool fetch(int i) override
    {
        if (i < 0 || i >= m_dong.size())
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(m_dong.size() - 1); }
    int size() override { return m_dong.size(); }
    int numRowsAffected() override { return 0; }
    QSqlRecord record() const override { return m_rec; }

private:
    QSqlRecord m_rec;
    QVector<QVector<QVariant>> m_dong;
};

QSqlResult *TrinhDieuKhienBanSao::createResult() const
{
    return new KetQuaBanSao(this, QString(), QSqlRecord(), {});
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

// rec: the model's own record; the driver gives none for a result of a connection in error.
QSqlQuery saoChep(QSqlQuery cu, const QSqlRecord &rec, int soDong)
{
    const int soCot = rec.count();
    QVector<QVector<QVariant>> dong;
    dong.reserve(soDong);
    for (int r = 0; r < soDong && cu.seek(r); ++r) {
        QVector<QVariant> d(soCot);
        for (int c = 0; c < soCot; ++c)
            d[c] = cu.value(c);
        dong.append(std::move(d));
    }
    return QSqlQuery(new KetQuaBanSao(trinhDieuKhien(), cu.lastQuery(), rec, std::move(dong)));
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
    for (QSqlQueryModel *m : moHinhCoThe()) {
        if (auto *t = qobject_cast<QSqlTableModel *>(m))
            if (t->database().connectionName() == db.connectionName())
                quenLenhGhi(t);
        const QSqlQuery cu = m->query();
        if (!cu.isActive() || !cu.isSelect() || cu.driver() != driver)
            continue;
        Cho cho;
        cho.model = m;
        cho.ketNoi = db.connectionName();
        cho.sql = cu.lastQuery();
        cho.giaTri = giaTriDaGan(cu);
        cho.banSao = saoChep(cu, m->QSqlQueryModel::record(), m->QSqlQueryModel::rowCount());
        cuChoDong().append(cu);
        datBanSao(m, cho.banSao);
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
    const QString ten = db.connectionName();
    for (auto it = dangCho().cbegin(); it != dangCho().cend(); ++it) {
        if (it->ketNoi != ten || !it->model)
            continue;
        QSqlQueryModel *m = it.key();
        QTimer::singleShot(0, it->model.data(), [m] { docLai(m); });
    }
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
