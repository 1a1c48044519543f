#include "giuluachon.h"
#include "baoloi.h"
#include "config_sqlconnect.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QSqlIndex>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTimer>
#include <QVector>

#include <vector>

namespace {

// --- Keys: what names a row across a new read -------------------------------------------

// The values of row r of m that name it across a new read: its table's primary key, else
// every value of the row.
QVariantList giaTriKhoa(const QAbstractItemModel *m, int r)
{
    QVariantList v;
    auto *t = qobject_cast<const QSqlTableModel *>(m);
    const QSqlIndex pk = t && !t->tableName().isEmpty() ? t->primaryKey() : QSqlIndex();
    if (!pk.isEmpty()) {
        const QSqlRecord rec = t->record(r);
        for (int i = 0; i < pk.count(); ++i)
            v << rec.value(pk.fieldName(i));
    } else if (auto *q = qobject_cast<const QSqlQueryModel *>(m)) {
        const QSqlRecord rec = q->QSqlQueryModel::record(r);
        for (int i = 0; i < rec.count(); ++i)
            v << rec.value(i);
    } else {
        for (int c = 0; c < m->columnCount(); ++c)
            v << m->index(r, c).data(Qt::EditRole);
    }
    return v;
}

// The key of those values, without the columns boQua.
QString khoaCua(const QVariantList &v, const QSet<int> &boQua = {})
{
    QStringList k;
    for (int i = 0; i < v.size(); ++i)
        if (!boQua.contains(i))
            k << (v.at(i).isNull() ? QStringLiteral("\x1f") : v.at(i).toString());
    return k.join(QChar(0x1e));
}

QString khoaDong(const QAbstractItemModel *m, int r)
{
    return khoaCua(giaTriKhoa(m, r));
}

bool coKhoaChinh(const QAbstractItemModel *m)
{
    auto *t = qobject_cast<const QSqlTableModel *>(m);
    return t && !t->tableName().isEmpty() && !t->primaryKey().isEmpty();
}

// Cell (r, c) of dich taken up the proxies to the view's model vm.
QModelIndex lenView(QAbstractItemModel *vm, QAbstractItemModel *dich, int r, int c)
{
    QVector<QAbstractProxyModel *> cap;
    for (QAbstractItemModel *m = vm; m != dich; ) {
        auto *p = qobject_cast<QAbstractProxyModel *>(m);
        if (!p || cap.size() >= 16)
            return {};
        cap.prepend(p);
        m = p->sourceModel();
    }
    QModelIndex i = dich->index(r, c);
    for (QAbstractProxyModel *p : qAsConst(cap))
        i = p->mapFromSource(i);
    return i;
}

// The rows of a model by their keys, read once when a row is not where it was.
struct TimKhoa
{
    explicit TimKhoa(QAbstractItemModel *model) : m(model) {}

    QAbstractItemModel *m;
    QVector<QVariantList> giaTri;
    QHash<QString, int> dong;
    bool daDoc = false;
    // Without a primary key: the columns that number the rows (a running count), and the rows by
    // the rest of their values, -1 for values two rows share.
    QSet<int> dem;
    QHash<QString, int> dongBoDem;

    void doc()
    {
        if (daDoc)
            return;
        daDoc = true;
        for (int n = -1; m->canFetchMore(QModelIndex()) && m->rowCount() != n;) {
            n = m->rowCount();
            m->fetchMore(QModelIndex());
        }
        const int soDong = m->rowCount();
        giaTri.reserve(soDong);
        for (int r = 0; r < soDong; ++r)
            giaTri << giaTriKhoa(m, r);
        for (int r = soDong - 1; r >= 0; --r)
            dong.insert(khoaCua(giaTri.at(r)), r);
        if (coKhoaChinh(m) || soDong < 2)
            return;
        for (int c = 0; c < giaTri.first().size(); ++c) {
            bool la = true;
            qlonglong dau = 0;
            for (int r = 0; r < soDong && la; ++r) {
                const qlonglong x = giaTri.at(r).value(c).toLongLong(&la);
                if (r == 0)
                    dau = x;
                else
                    la = la && x == dau + r;
            }
            if (la)
                dem.insert(c);
        }
        if (dem.isEmpty())
            return;
        for (int r = 0; r < soDong; ++r) {
            const QString k = khoaCua(giaTri.at(r), dem);
            dongBoDem.insert(k, dongBoDem.contains(k) ? -1 : r);
        }
    }

    // cu: the row's values before, for a row whose running number changed.
    int tim(const QString &k, int goiY, const QVariantList &cu = {})
    {
        if (goiY >= 0 && goiY < m->rowCount() && khoaDong(m, goiY) == k)
            return goiY;
        doc();
        const int r = dong.value(k, -1);
        if (r >= 0 || dem.isEmpty() || cu.isEmpty())
            return r;
        return dongBoDem.value(khoaCua(cu, dem), -1);
    }
};

// True when m is dich or leads to it through proxies.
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

// A chosen row: its key in the model, its row there before, and its columns in the view.
struct Dong
{
    QString khoa;
    QVariantList giaTri;
    int nguon = -1;
    int trai = 0, phai = 0;
};

// Row i of view model vm, taken down to model, noted in d; false when it does not lead there.
bool ghiDong(QAbstractItemModel *model, QAbstractItemModel *vm, const QModelIndex &i, Dong *d)
{
    const QModelIndex n = MoHinhKetNoi::xuongNguon(i, model);
    if (!n.isValid() || !vm)
        return false;
    d->giaTri = giaTriKhoa(model, n.row());
    d->khoa = khoaCua(d->giaTri);
    d->nguon = n.row();
    return true;
}

// What tells that a chosen entry is gone, run once every view and box has its signals back.
using Bao = std::vector<std::function<void()>>;

// --- Views: the current row, the selection, the row at the top ---------------------------

struct Xem
{
    QPointer<QAbstractItemView> v;
    QPointer<QItemSelectionModel> chon;
    bool chan = false;
    bool coHien = false;
    Dong hien;              // the current row; trai is its column
    int hangHien = -1;
    QVector<Dong> vung;     // the selected rows
    bool coDau = false;
    Dong dau;               // the row at the top of the view
    int hangDau = -1;
    int doc = 0, ngang = 0;
};

// What view v over model shows chosen, before the change; its selection signals held.
Xem chupXem(QAbstractItemView *v, QAbstractItemModel *model)
{
    Xem x;
    x.v = v;
    x.chon = v->selectionModel();
    QAbstractItemModel *vm = v->model();
    const QModelIndex hien = v->currentIndex();
    x.hangHien = hien.row();
    x.coHien = hien.isValid() && ghiDong(model, vm, hien, &x.hien);
    x.hien.trai = hien.column();
    if (x.chon) {
        for (const QItemSelectionRange &r : x.chon->selection())
            for (int h = r.top(); h <= r.bottom(); ++h) {
                Dong d;
                if (ghiDong(model, vm, vm->index(h, r.left(), r.parent()), &d)) {
                    d.trai = r.left();
                    d.phai = r.right();
                    x.vung << d;
                }
            }
        x.chan = x.chon->blockSignals(true);
    }
    const QModelIndex dau = v->indexAt(QPoint(0, 0));
    x.hangDau = dau.row();
    x.coDau = dau.isValid() && ghiDong(model, vm, dau, &x.dau);
    x.doc = v->verticalScrollBar()->value();
    x.ngang = v->horizontalScrollBar()->value();
    return x;
}

// The selection and current row put back on their rows' keys, silently; a row that is gone
// is said through bao.
void datLaiChon(Xem &x, QAbstractItemModel *model, TimKhoa &tim, Bao *bao)
{
    QAbstractItemModel *vm = x.v->model();
    if (!x.chon || !vm)
        return;
    auto tren = [&](const Dong &d, int cot) -> QModelIndex {
        const int r = tim.tim(d.khoa, d.nguon, d.giaTri);
        return r < 0 ? QModelIndex() : lenView(vm, model, r, 0).siblingAtColumn(cot);
    };
    bool mat = false;
    QItemSelection s;
    for (const Dong &d : qAsConst(x.vung)) {
        const QModelIndex i = tren(d, d.trai);
        if (!i.isValid()) {
            mat = true;
            continue;
        }
        s.select(i, i.siblingAtColumn(d.phai));
    }
    x.chon->select(s, QItemSelectionModel::ClearAndSelect);
    QModelIndex hien = x.coHien ? tren(x.hien, qMax(0, x.hien.trai)) : QModelIndex();
    const bool matHien = x.coHien && !hien.isValid();
    if (matHien && vm->rowCount() > 0)
        // Through a row of the new read, so that clearing it below is a change.
        hien = vm->index(qBound(0, x.hangHien, vm->rowCount() - 1), qMax(0, x.hien.trai));
    if (hien.isValid())
        x.chon->setCurrentIndex(hien, QItemSelectionModel::NoUpdate);
    x.chon->blockSignals(x.chan);
    QPointer<QItemSelectionModel> chon = x.chon;
    const QPersistentModelIndex tam(hien);
    if (matHien)
        bao->push_back([chon, tam] {
            if (!chon)
                return;
            if (!tam.isValid()) {
                emit chon->currentChanged(QModelIndex(), QModelIndex());
                emit chon->currentRowChanged(QModelIndex(), QModelIndex());
            } else if (chon->currentIndex() == tam) {
                chon->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            }
        });
    if (mat)
        bao->push_back([chon, s] {
            if (chon)
                emit chon->selectionChanged(s, QItemSelection());
        });
}

// The row that was at the top stays there, now and once the view has laid its rows out.
void datLaiCuon(const Xem &x, QAbstractItemModel *model, TimKhoa &tim)
{
    QAbstractItemModel *vm = x.v->model();
    int doc = x.doc;
    QPersistentModelIndex dauMoi;
    if (x.coDau && vm) {
        const int r = tim.tim(x.dau.khoa, x.dau.nguon, x.dau.giaTri);
        const QModelIndex i = r < 0 ? QModelIndex() : lenView(vm, model, r, 0);
        if (i.isValid() && x.v->verticalScrollMode() == QAbstractItemView::ScrollPerItem)
            doc += i.row() - x.hangDau;
        else if (i.isValid() && i.row() != x.hangDau)
            dauMoi = i;
    }
    QPointer<QAbstractItemView> v = x.v;
    const int ngang = x.ngang;
    auto cuon = [v, doc, ngang, dauMoi] {
        if (!v)
            return;
        if (dauMoi.isValid())
            v->scrollTo(dauMoi, QAbstractItemView::PositionAtTop);
        else
            v->verticalScrollBar()->setValue(doc);
        v->horizontalScrollBar()->setValue(ngang);
        v->viewport()->update();
    };
    cuon();
    QTimer::singleShot(0, v.data(), cuon);
}

// --- Combo boxes: the entry shown -------------------------------------------------------

struct Hop
{
    QPointer<QComboBox> c;
    bool chan = false;
    int chiSo = -1;
    bool coKhoa = false;
    Dong khoa;
    QString chu;
    bool goTay = false;     // an editable box showing a text of its own, not its entry's
};

// An entry cleared by giuLuaChon: its box, the text it showed, and whether an event-loop turn
// has run since (the user may have seen it cleared).
struct DaMat
{
    QPointer<QComboBox> c;
    QString chu;
    bool daThay = false;
};
QList<DaMat> &cacDaMat()
{
    static QList<DaMat> l;
    return l;
}

void ghiDaMat(QComboBox *c, const QString &chu)
{
    QList<DaMat> &l = cacDaMat();
    for (auto it = l.begin(); it != l.end();)
        it = it->c && !it->daThay ? it + 1 : l.erase(it);
    l.append({c, chu, false});
    QTimer::singleShot(0, qApp, [] {
        for (DaMat &d : cacDaMat())
            d.daThay = true;
    });
}

// The entry combo box c over model shows, before the change; its signals held.
Hop chupHop(QComboBox *c, QAbstractItemModel *model)
{
    Hop h;
    h.c = c;
    h.chiSo = c->currentIndex();
    h.chu = c->currentText();
    h.goTay = c->isEditable() && (h.chiSo < 0 || c->itemText(h.chiSo) != h.chu);
    if (h.chiSo >= 0)
        h.coKhoa = ghiDong(model, c->model(), c->model()->index(h.chiSo, c->modelColumn(), c->rootModelIndex()), &h.khoa);
    h.chan = c->blockSignals(true);
    return h;
}

// The entry of the same key, silently; an entry that is gone is cleared through bao, with the
// box's entry signals.
void datLaiHop(const Hop &h, QAbstractItemModel *model, TimKhoa &tim, Bao *bao)
{
    QAbstractItemModel *vm = h.c->model();
    int moi = -1;
    if (h.coKhoa) {
        const int r = tim.tim(h.khoa.khoa, h.khoa.nguon, h.khoa.giaTri);
        const QModelIndex i = r < 0 ? QModelIndex() : lenView(vm, model, r, 0).siblingAtColumn(h.c->modelColumn());
        if (i.isValid() && i.parent() == h.c->rootModelIndex())
            moi = i.row();
        // Without a primary key the entry whose values changed is the one that still shows
        // the same text, when only one does.
        if (moi < 0 && !coKhoaChinh(model)) {
            for (int r = 0; r < h.c->count(); ++r) {
                if (h.c->itemText(r) != h.chu)
                    continue;
                if (moi >= 0) {
                    moi = -1;
                    break;
                }
                moi = r;
            }
        }
    } else if (h.chiSo >= 0 && h.chiSo < h.c->count()) {
        // A box whose rows do not lead to model keeps its entry by its number.
        moi = h.chiSo;
    }
    const bool mat = h.chiSo >= 0 && moi < 0;
    // Through an entry of the new read, so that clearing it below is a change.
    const int tam = mat && h.c->count() > 0 ? qBound(0, h.chiSo, h.c->count() - 1) : moi;
    if (h.c->currentIndex() != tam)
        h.c->setCurrentIndex(tam);
    if (h.goTay)
        h.c->setEditText(h.chu);
    h.c->blockSignals(h.chan);
    if (!mat)
        return;
    QPointer<QComboBox> c = h.c;
    const QString chu = h.chu;
    const bool goTay = h.goTay;
    ghiDaMat(c, chu);
    bao->push_back([c, tam, chu, goTay] {
        if (!c)
            return;
        if (tam < 0) {
            emit c->currentIndexChanged(-1);
            emit c->currentTextChanged(QString());
        } else if (c->currentIndex() == tam) {
            c->setCurrentIndex(-1);
        }
        if (goTay) {
            const QSignalBlocker chan(c);
            c->setEditText(chu);
        }
    });
}

} // namespace

namespace MoHinhKetNoi {

// Index i of a view's model taken down its proxies to dich; invalid when it does not lead there.
QModelIndex xuongNguon(QModelIndex i, const QAbstractItemModel *dich)
{
    for (int n = 0; i.isValid() && i.model() != dich && n < 16; ++n) {
        auto *p = qobject_cast<const QAbstractProxyModel *>(i.model());
        if (!p)
            return {};
        i = p->mapToSource(i);
    }
    return i.model() == dich ? i : QModelIndex();
}


// The form a widget is part of: its sub-window in a workspace, else its window.
QWidget *khungCua(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow *>(w))
            return w;
    return nullptr;
}

QVariantList khoaCuaDong(const QAbstractItemModel *model, int r)
{
    return model && r >= 0 && r < model->rowCount() ? giaTriKhoa(model, r) : QVariantList();
}

int dongCuaKhoa(QAbstractItemModel *model, const QVariantList &khoa, int goiY)
{
    if (!model || khoa.isEmpty())
        return -1;
    TimKhoa tim{model};
    return tim.tim(khoaCua(khoa), goiY, khoa);
}

QStringList luaChonVuaMat(QWidget *w)
{
    QStringList ra;
    QWidget *k = khungCua(w);
    for (const DaMat &d : qAsConst(cacDaMat()))
        if (d.c && !d.daThay && (!w || khungCua(d.c) == k) && d.c->currentIndex() < 0 && !ra.contains(d.chu))
            ra << d.chu;
    return ra;
}

namespace {

QString chuDaMat(QWidget *w)
{
    QStringList ten;
    for (const QString &t : MoHinhKetNoi::luaChonVuaMat(w))
        ten << QStringLiteral("\"%1\"").arg(t);
    if (ten.isEmpty())
        return QString();
    return QStringLiteral("Chưa lưu: lựa chọn %1 không còn nữa (người khác đã xóa trong lúc mất kết nối). "
                          "Hãy chọn lại rồi lưu.")
        .arg(ten.join(QStringLiteral(", ")));
}

} // namespace

QString chuLuaChonVuaMat()
{
    if (cacDaMat().isEmpty())
        return QString();
    QWidget *w = QApplication::focusWidget();
    if (!w)
        w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    return chuDaMat(w);
}

bool truocKhiDocForm(QWidget *form)
{
    config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    const QString chu = cacDaMat().isEmpty() ? QString() : chuDaMat(form);
    if (chu.isEmpty())
        return true;
    hopChu(form, QMessageBox::Warning, QStringLiteral("Chưa lưu"), chu);
    return false;
}

void giuLuaChon(QAbstractItemModel *model, const std::function<void()> &change)
{
    QVector<Xem> xem;
    QVector<Hop> hop;
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            if (!qobject_cast<QHeaderView *>(v) && dan(v->model(), model))
                xem << chupXem(v, model);
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            if (dan(c->model(), model))
                hop << chupHop(c, model);
        }
    }
    change();
    TimKhoa tim{model};
    Bao bao;
    for (Xem &x : xem)
        if (x.v) {
            datLaiChon(x, model, tim, &bao);
            datLaiCuon(x, model, tim);
        }
    for (const Hop &h : qAsConst(hop))
        if (h.c)
            datLaiHop(h, model, tim, &bao);
    for (const auto &f : bao)
        f();
}

} // namespace MoHinhKetNoi
