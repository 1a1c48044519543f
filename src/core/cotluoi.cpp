#include "cotluoi.h"

#include "chuso.h"
#include "bolocsukien.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QScreen>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTreeView>
#include <QScopedValueRollback>
#include <QTimer>
#include <QMap>
#include <QMetaMethod>
#include <QPointer>
#include <functional>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

// The wishes of one header, kept as its child.
class CheDoCot : public QObject
{
public:
    explicit CheDoCot(QHeaderView *h) : QObject(h), m_h(h)
    {
        setObjectName(QStringLiteral("qelvo_cheDoCot"));
        connect(h, &QHeaderView::sectionCountChanged, this, [this] { apDung(); });
    }

    void dat(int cot, QHeaderView::ResizeMode cheDo);

    // Whether column cot was given a mode other than fitting its contents.
    bool coCheDoRieng(int cot) const
    {
        const auto it = m_cheDo.constFind(cot);
        return it != m_cheDo.cend() && *it != QHeaderView::ResizeToContents;
    }

private:
    void apDung()
    {
        for (auto it = m_cheDo.cbegin(); it != m_cheDo.cend(); ++it)
            if (it.key() < m_h->count() && m_h->sectionResizeMode(it.key()) != it.value())
                m_h->setSectionResizeMode(it.key(), it.value());
    }

    QHeaderView *m_h;
    QMap<int, QHeaderView::ResizeMode> m_cheDo;
};

// The default delegate of a view whose columns fit their contents, keeping each cell's size
// until its model says that the cell, its rows or its columns changed. A header fits its
// columns several times while a list opens (the model set, the view's resize, its show), and
// each fit would otherwise lay out the same texts again.
class CoNho : public QStyledItemDelegate
{
public:
    explicit CoNho(QObject *cha) : QStyledItemDelegate(cha) { setObjectName(QStringLiteral("qelvo_coNho")); }

    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        // Tree rows and cells of another model than the one watched are measured as they come.
        if (!i.isValid() || i.parent().isValid())
            return QStyledItemDelegate::sizeHint(o, i);
        if (i.model() != m_model)
            theoDoi(i.model());
        const QStyle *kieu = o.widget ? o.widget->style() : nullptr;
        if (!cungCach(o) || kieu != m_kieu) {
            m_co.clear();
            m_chu.clear();
            m_o = o;
            m_kieu = kieu;
        }
        const quint64 k = khoa(i.row(), i.column());
        const auto it = m_co.constFind(k);
        if (it != m_co.cend())
            return *it;
        const QSize s = doO(o, i);
        // A list scrolled through and fitted again keeps no more than a few screens of cells.
        if (m_co.size() >= 50000)
            m_co.clear();
        m_co.insert(k, s);
        doCaHang(o, i);
        return s;
    }

private:
    static quint64 khoa(int r, int c) { return (quint64(quint32(r)) << 32) | quint32(c); }

    // A header fits its columns one after another, down the rows: when it asks for a column
    // it fits, the row's other cells it fits are measured now, while the model is on that row
    // (a query's model moves to a row once, not once a cell). Only for an option of no cell's
    // place (a column's fit): one that wraps texts in a cell's width holds for that cell alone.
    void doCaHang(const QStyleOptionViewItem &o, const QModelIndex &i) const
    {
        const auto *v = qobject_cast<const QTableView *>(parent());
        if (!o.rect.isEmpty() || !v || v->model() != i.model() || v->itemDelegateForRow(i.row()))
            return;
        const QHeaderView *h = v->horizontalHeader();
        if (h->sectionResizeMode(i.column()) != QHeaderView::ResizeToContents)
            return;
        const int soCot = qMin(h->count(), i.model()->columnCount());
        for (int c = 0; c < soCot; ++c) {
            if (c == i.column() || h->isSectionHidden(c) || h->sectionResizeMode(c) != QHeaderView::ResizeToContents
                || v->itemDelegateForColumn(c))
                continue;
            const quint64 k = khoa(i.row(), c);
            if (!m_co.contains(k))
                m_co.insert(k, doO(o, i.sibling(i.row(), c)));
        }
    }

    // What the styled delegate measures, the style's measure of a text kept for the cells of
    // the same text, font, alignment and marks (a department, a date, an empty cell).
    QSize doO(const QStyleOptionViewItem &o, const QModelIndex &i) const
    {
        const QVariant coSan = i.data(Qt::SizeHintRole);
        if (coSan.isValid())
            return qvariant_cast<QSize>(coSan);
        QStyleOptionViewItem opt = o;
        datDeDo(&opt, i);
        const QWidget *w = o.widget;
        QStyle *kieu = w ? w->style() : QApplication::style();
        if (!opt.icon.isNull())
            return kieu->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), w);
        // While the font's digits are all one width, texts that differ only in their digits (the
        // amounts, the dates) are one shape, measured once.
        const QString dang = soDeu(opt.font) ? dangChuSo(opt.text) : opt.text;
        const auto it = m_chu.constFind(dang);
        if (it != m_chu.cend() && it->font == opt.font && it->features == opt.features
            && it->displayAlignment == opt.displayAlignment && it->checkState == opt.checkState)
            return it->co;
        const QSize s = kieu->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), w);
        if (m_chu.size() >= 20000)
            m_chu.clear();
        m_chu.insert(dang, {opt.font, opt.features, opt.displayAlignment, opt.checkState, s});
        return s;
    }

    // What initStyleOption fills that a cell's size depends on: its font, check mark, decoration
    // and text. Its colours and alignment change no size and are not asked for: each role asked
    // goes through every proxy model over the table.
    void datDeDo(QStyleOptionViewItem *opt, const QModelIndex &i) const
    {
        QVariant v = i.data(Qt::DecorationRole);
        if (v.isValid() && !v.isNull()) {
            // An icon's size follows the option's state and the icon's own sizes: as Qt reads it.
            initStyleOption(opt, i);
            return;
        }
        v = i.data(Qt::FontRole);
        if (v.isValid() && !v.isNull()) {
            opt->font = qvariant_cast<QFont>(v).resolve(opt->font);
            opt->fontMetrics = QFontMetrics(opt->font);
        }
        opt->index = i;
        v = i.data(Qt::CheckStateRole);
        if (v.isValid() && !v.isNull()) {
            opt->features |= QStyleOptionViewItem::HasCheckIndicator;
            opt->checkState = static_cast<Qt::CheckState>(v.toInt());
        }
        v = i.data(Qt::DisplayRole);
        if (v.isValid() && !v.isNull()) {
            opt->features |= QStyleOptionViewItem::HasDisplay;
            opt->text = displayText(v, opt->locale);
        }
        opt->styleObject = nullptr;
    }

    // Whether the digits of f are all one width; kept for the last font asked about.
    bool soDeu(const QFont &f) const
    {
        if (m_soDeu >= 0 && f == m_fontSo)
            return m_soDeu;
        m_fontSo = f;
        m_soDeu = soCungRong(f);
        return m_soDeu;
    }

    // States that colour a cell but leave its size: the window becoming active, the focus.
    static constexpr QStyle::State kChiMau = QStyle::State_Active | QStyle::State_HasFocus | QStyle::State_MouseOver;

    // Whether o sizes a cell as the option the kept sizes were measured with.
    bool cungCach(const QStyleOptionViewItem &o) const
    {
        return o.rect.size() == m_o.rect.size() && o.features == m_o.features && o.font == m_o.font
               && o.decorationSize == m_o.decorationSize && o.decorationPosition == m_o.decorationPosition
               && o.displayAlignment == m_o.displayAlignment && o.textElideMode == m_o.textElideMode
               && o.direction == m_o.direction && o.locale == m_o.locale && o.widget == m_o.widget
               && ((o.state ^ m_o.state) & ~kChiMau) == 0;
    }

    void theoDoi(const QAbstractItemModel *m) const
    {
        if (m_model)
            QObject::disconnect(m_model, nullptr, this, nullptr);
        m_co.clear();
        m_model = m;
        if (!m)
            return;
        const auto quen = [this] { m_co.clear(); };
        // A header may fit its columns while the model tells of the change, before the sizes
        // kept here are forgotten: it fits them again once they are.
        connect(m, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &a, const QModelIndex &b) {
            // A cell or a few edited: those alone are measured again.
            if (a.parent().isValid() || qint64(b.row() - a.row() + 1) * (b.column() - a.column() + 1) > 64) {
                m_co.clear();
            } else {
                for (int r = a.row(); r <= b.row(); ++r)
                    for (int c = a.column(); c <= b.column(); ++c)
                        m_co.remove(khoa(r, c));
            }
            henDoLai();
        });
        connect(m, &QAbstractItemModel::layoutChanged, this, [this] {
            m_co.clear();
            henDoLai();
        });
        // A table model that marks a stored row for removal puts its stored values back and
        // tells of the rows' header alone: those rows are measured again.
        connect(m, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation huong, int dau, int cuoi) {
            if (huong != Qt::Vertical)
                return;
            if (cuoi - dau > 64) {
                m_co.clear();
            } else {
                for (auto it = m_co.begin(); it != m_co.end();) {
                    const int r = int(it.key() >> 32);
                    if (r >= dau && r <= cuoi)
                        it = m_co.erase(it);
                    else
                        ++it;
                }
            }
            henDoLai();
        });
        connect(m, &QAbstractItemModel::modelReset, this, quen);
        connect(m, &QAbstractItemModel::rowsInserted, this, quen);
        connect(m, &QAbstractItemModel::rowsRemoved, this, quen);
        connect(m, &QAbstractItemModel::rowsMoved, this, quen);
        connect(m, &QAbstractItemModel::columnsInserted, this, quen);
        connect(m, &QAbstractItemModel::columnsRemoved, this, quen);
        connect(m, &QAbstractItemModel::columnsMoved, this, quen);
        connect(m, &QObject::destroyed, this, [this] {
            m_co.clear();
            m_model = nullptr;
        });
    }

    void henDoLai() const
    {
        if (m_henDo)
            return;
        m_henDo = true;
        QMetaObject::invokeMethod(
            const_cast<CoNho *>(this),
            [this] {
                m_henDo = false;
                if (auto *v = qobject_cast<QTableView *>(parent()))
                    for (QHeaderView *h : {v->horizontalHeader(), v->verticalHeader()})
                        QMetaObject::invokeMethod(h, "resizeSections");
                else if (auto *cay = qobject_cast<QTreeView *>(parent()))
                    QMetaObject::invokeMethod(cay->header(), "resizeSections");
            },
            Qt::QueuedConnection);
    }

    struct DoChu
    {
        QFont font;
        QStyleOptionViewItem::ViewItemFeatures features;
        Qt::Alignment displayAlignment;
        Qt::CheckState checkState;
        QSize co;
    };

    mutable QHash<quint64, QSize> m_co;
    mutable QHash<QString, DoChu> m_chu;
    mutable bool m_henDo = false;
    mutable QFont m_fontSo;
    mutable int m_soDeu = -1; // -1: not measured for m_fontSo
    mutable const QAbstractItemModel *m_model = nullptr;
    mutable QStyleOptionViewItem m_o;
    mutable const QStyle *m_kieu = nullptr;
};

// How a stretching column shares the width when the contents need more than the view has.
enum class KhiHep {
    Nhuong,   // the others give up what their cells need beyond their captions
    GiuO,     // the others stay whole, the stretching column keeps its caption
    ConNguyen // every column stays whole, the grid scrolls
};

// Lays the columns of one view out again whenever its width, rows or columns change.
class CotCoDan : public BoLocSuKien
{
public:
    CotCoDan(QTableView *v, int cot, KhiHep khiHep)
        : BoLocSuKien(v, {QEvent::Show, QEvent::Resize, QEvent::Paint}), m_v(v), m_cot(cot), m_khiHep(khiHep)
    {
        setObjectName(QStringLiteral("qelvo_cotCoDan"));
        m_hen.setSingleShot(true);
        m_hen.setInterval(0);
        connect(&m_hen, &QTimer::timeout, this, [this] {
            if (m_v)
                lapLai();
        });
        v->viewport()->installEventFilter(this);
        connect(v->horizontalHeader(), &QHeaderView::sectionCountChanged, &m_hen, qOverload<>(&QTimer::start));
        gan();
        datCheDo(false);
        m_hen.start();
    }

    void gan()
    {
        QAbstractItemModel *m = m_v->model();
        if (!m || m == m_model)
            return;
        m_model = m;
        connect(m, &QAbstractItemModel::modelReset, &m_hen, qOverload<>(&QTimer::start));
        connect(m, &QAbstractItemModel::layoutChanged, &m_hen, qOverload<>(&QTimer::start));
        connect(m, &QAbstractItemModel::rowsInserted, &m_hen, qOverload<>(&QTimer::start));
        connect(m, &QAbstractItemModel::dataChanged, &m_hen, qOverload<>(&QTimer::start));
    }

protected:
    bool loc(QObject *o, QEvent *e) override
    {
        // Installed on the viewport alone. A grid that shows, or is resized before its first
        // paint (a scroll bar that came as it showed), is laid out before that paint, not after
        // it (a second paint of every cell); a painted one once its resizes are over.
        if (!m_v)
            return false;
        switch (e->type()) {
        case QEvent::Show:
            m_daVe = false;
            hoanCapNhat(true);
            m_hen.stop();
            lapLaiTruocKhiVe();
            break;
        case QEvent::Resize:
            if (m_daVe || !static_cast<QWidget *>(o)->isVisible()) {
                m_hen.start();
            } else {
                m_hen.stop();
                lapLaiTruocKhiVe();
            }
            break;
        case QEvent::Paint:
            if (!m_daVe) {
                m_daVe = true;
                hoanCapNhat(false);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // From its showing to its first paint the view is not told of resized sections: it answers
    // each with a timer that repaints the cells past it once the loop turns, which comes after
    // that first paint (which paints them all) and paints them all again. Its geometry is
    // brought up to date as it paints.
    void hoanCapNhat(bool hoan)
    {
        // The view's own connections of its headers, by their methods: a signature in words
        // is parsed again at every connect and disconnect.
        static const auto ham = [](const QMetaObject &mo, const char *chuKy) {
            return mo.method(mo.indexOfMethod(chuKy));
        };
        static const QMetaMethod doiCo = ham(QHeaderView::staticMetaObject, "sectionResized(int,int,int)");
        static const QMetaMethod cotDoi = ham(QTableView::staticMetaObject, "columnResized(int,int,int)");
        static const QMetaMethod dongDoi = ham(QTableView::staticMetaObject, "rowResized(int,int,int)");
        if (hoan) {
            if (!m_hoanCot && !m_hoanDong) {
                QHeaderView *n = m_v->horizontalHeader(), *d = m_v->verticalHeader();
                if (QObject::disconnect(n, doiCo, m_v, cotDoi))
                    m_hoanCot = n;
                if (QObject::disconnect(d, doiCo, m_v, dongDoi))
                    m_hoanDong = d;
            }
            return;
        }
        // The headers' pending resizes are done first, still unheard; a header replaced
        // meanwhile was connected by the view itself.
        if (m_hoanCot || m_hoanDong)
            QMetaObject::invokeMethod(m_v, "updateGeometries");
        if (m_hoanCot && m_hoanCot == m_v->horizontalHeader())
            QObject::connect(m_hoanCot, doiCo, m_v, cotDoi);
        if (m_hoanDong && m_hoanDong == m_v->verticalHeader())
            QObject::connect(m_hoanDong, doiCo, m_v, dongDoi);
        m_hoanCot = nullptr;
        m_hoanDong = nullptr;
    }

    // Laid out now, before the first paint. A resize it causes itself (a scroll bar that comes
    // or goes) is laid out again here, a few times at most, then by the timer.
    void lapLaiTruocKhiVe()
    {
        if (m_dangLap) {
            m_lapNua = true;
            return;
        }
        const QScopedValueRollback<bool> dang(m_dangLap, true);
        for (int lan = 0; lan < 3; ++lan) {
            m_lapNua = false;
            lapLai();
            QMetaObject::invokeMethod(m_v, "updateGeometries");
            if (!m_lapNua)
                break;
        }
        if (m_lapNua)
            m_hen.start();
    }

    void lapLai()
    {
        gan();
        QHeaderView *h = m_v->horizontalHeader();
        if (!m_v->model() || m_cot >= h->count() || !m_v->isVisible())
            return;
        QList<int> cot;
        for (int c = 0; c < h->count(); ++c)
            if (c != m_cot && !h->isSectionHidden(c))
                cot << c;
        const QAbstractItemView *luoi = m_v;
        // Each caption and column measured once: a caption is laid out anew at every ask.
        QMap<int, int> tieuDe, can;
        for (int c : cot + QList<int>{m_cot}) {
            tieuDe[c] = h->sectionSizeHint(c);
            can[c] = qMax(luoi->sizeHintForColumn(c), tieuDe[c]);
        }
        qint64 tong = can[m_cot], thua = 0;
        for (int c : cot) {
            tong += can[c];
            thua += can[c] - tieuDe[c];
        }
        if (m_khiHep != KhiHep::Nhuong) {
            // Whole cells beside the stretching column's caption (or its whole texts), or the
            // grid scrolls.
            const int rieng = m_khiHep == KhiHep::GiuO ? tieuDe[m_cot] : can[m_cot];
            const bool hep = tong - can[m_cot] + rieng > m_v->viewport()->width();
            datCheDo(false, hep);
            if (hep)
                h->resizeSection(m_cot, rieng);
            return;
        }
        const qint64 thieu = tong - m_v->viewport()->width();
        datCheDo(thieu > 0);
        if (thieu <= 0)
            return;
        for (int c : cot) {
            int w = can[c];
            if (thua > 0) {
                const qint64 du = can[c] - tieuDe[c];
                w -= int(qMin(du, (thieu * du + thua - 1) / thua));
            }
            h->resizeSection(c, w);
        }
    }

    // The stretching column, and the others fitted to their contents or, when they are
    // narrowed, sized here; the stretching one is sized here when it holds its caption only.
    void datCheDo(bool hep, bool chiTieuDe = false)
    {
        QHeaderView *h = m_v->horizontalHeader();
        const auto *yMuon = m_khiHep == KhiHep::ConNguyen
                                ? h->findChild<CheDoCot *>(QStringLiteral("qelvo_cheDoCot"), Qt::FindDirectChildrenOnly)
                                : nullptr;
        for (int c = 0; c < h->count(); ++c) {
            if (c != m_cot && yMuon && yMuon->coCheDoRieng(c))
                continue;
            const auto cheDo = c == m_cot ? (chiTieuDe ? QHeaderView::Interactive : QHeaderView::Stretch)
                               : hep    ? QHeaderView::Interactive
                                        : QHeaderView::ResizeToContents;
            if (h->sectionResizeMode(c) != cheDo)
                h->setSectionResizeMode(c, cheDo);
        }
    }

    QPointer<QTableView> m_v;
    int m_cot;
    KhiHep m_khiHep;
    QAbstractItemModel *m_model = nullptr;
    QTimer m_hen;
    bool m_daVe = false;
    bool m_dangLap = false;
    bool m_lapNua = false;
    QPointer<QHeaderView> m_hoanCot, m_hoanDong;
};

void coDan(QTableView *v, int cot, KhiHep khiHep)
{
    if (v && cot >= 0 && !v->findChild<CotCoDan *>(QStringLiteral("qelvo_cotCoDan"), Qt::FindDirectChildrenOnly)) {
        doTheoManHinh(v->horizontalHeader());
        new CotCoDan(v, cot, khiHep);
    }
}

void CheDoCot::dat(int cot, QHeaderView::ResizeMode cheDo)
{
    m_cheDo.insert(cot, cheDo);
    if (cheDo == QHeaderView::ResizeToContents)
        doTheoManHinh(m_h);
    // A grid's stretching column takes what its other columns leave once their texts are whole;
    // none of them is cut for it, nor it for them.
    auto *v = qobject_cast<QTableView *>(m_h->parentWidget());
    if (cheDo == QHeaderView::Stretch && v && v->horizontalHeader() == m_h) {
        coDan(v, cot, KhiHep::ConNguyen);
        return;
    }
    if (cot < m_h->count())
        m_h->setSectionResizeMode(cot, cheDo);
}

// Whether no one set up how v sizes its columns: no wishes through the helpers here, every
// section left interactive at the default width (a tree's last one stretching, as a tree's
// header is made).
bool chuaCaiCot(QAbstractItemView *v, QHeaderView *h)
{
    if (h->findChild<CheDoCot *>(QStringLiteral("qelvo_cheDoCot"), Qt::FindDirectChildrenOnly)
        || v->findChild<CotCoDan *>(QStringLiteral("qelvo_cotCoDan"), Qt::FindDirectChildrenOnly))
        return false;
    const int cuoi = h->stretchLastSection() ? h->logicalIndex(h->count() - 1) : -1;
    for (int c = 0; c < h->count(); ++c)
        if (c != cuoi
            && (h->sectionResizeMode(c) != QHeaderView::Interactive
                || (!h->isSectionHidden(c) && h->sectionSize(c) != h->defaultSectionSize())))
            return false;
    return true;
}

// A view that Qt's own widget around it sizes: a combo box's list, a file dialog's.
bool laCuaQt(const QWidget *v)
{
    for (const QWidget *w = v->parentWidget(); w; w = w->parentWidget())
        if (w->inherits("QComboBoxPrivateContainer") || qobject_cast<const QComboBox *>(w) || w->inherits("QFileDialog"))
            return true;
    return false;
}

// Sizes what is shown for the first time with no setup of its own: a table or tree view's
// columns fit their contents, a short list's combo box holds its longest entry as its entries
// change.
class CoMacDinh : public BoLocSuKien
{
public:
    explicit CoMacDinh(QObject *cha) : BoLocSuKien(cha, {QEvent::Show}) {}

protected:
    bool loc(QObject *o, QEvent *) override
    {
        if (!o->isWidgetType())
            return false;
        static const char kDaXet[] = "qelvo_coMacDinh";
        if (o->property(kDaXet).isValid())
            return false;
        if (auto *v = qobject_cast<QTableView *>(o)) {
            o->setProperty(kDaXet, true);
            // The calendar's grid of days is laid out by the calendar.
            if (!(v->parentWidget() && v->parentWidget()->inherits("QCalendarWidget"))
                && chuaCaiCot(v, v->horizontalHeader()))
                datTatCaTheoNoiDung(v->horizontalHeader());
        } else if (auto *cay = qobject_cast<QTreeView *>(o)) {
            o->setProperty(kDaXet, true);
            // A tree's columns as a table's, the last one as wide as its texts, not stretched.
            if (!laCuaQt(cay) && chuaCaiCot(cay, cay->header())) {
                cay->header()->setStretchLastSection(false);
                datTatCaTheoNoiDung(cay->header());
            }
        } else if (auto *c = qobject_cast<QComboBox *>(o)) {
            o->setProperty(kDaXet, true);
            // A combo of many entries is sized by datComboNhieuMuc, never entry by entry.
            if (c->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow && c->minimumContentsLength() == 0
                && c->count() <= 100)
                c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        }
        return false;
    }
};

// A fit made before a list is first shown measured with the font it had before its window's
// style reached it: it is made again then.
void lamLaiKhiHien(QHeaderView *h, std::function<void()> f)
{
    QWidget *v = h->parentWidget();
    if (v && !v->isVisible())
        khiHienLanDau(v, std::move(f));
}

} // namespace

void datCotCoDan(QTableView *v, int cot, bool giuO)
{
    coDan(v, cot, giuO ? KhiHep::GiuO : KhiHep::Nhuong);
}

void datTatCaTheoNoiDung(QHeaderView *h)
{
    if (!h)
        return;
    doTheoManHinh(h);
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void doTheoManHinh(QHeaderView *h)
{
    if (!h)
        return;
    // A grid's rows are at least their header's minimum high; other rows a line of the font.
    const QWidget *luoi = h->parentWidget() ? h->parentWidget() : h;
    const auto *bang = qobject_cast<const QTableView *>(luoi);
    const int caoDong = bang ? bang->verticalHeader()->minimumSectionSize() : luoi->fontMetrics().height();
    const QScreen *s = luoi->screen();
    const int cao = s ? s->availableGeometry().height() : 1080;
    const int dong = qMax(1, cao / qMax(1, caoDong));
    if (h->resizeContentsPrecision() > dong)
        h->setResizeContentsPrecision(dong);
    // A view with its own delegate keeps it; only the default one is replaced.
    auto *v = qobject_cast<QAbstractItemView *>(h->parentWidget());
    if (v && h->orientation() == Qt::Horizontal && v->itemDelegate()
        && v->itemDelegate()->metaObject() == &QStyledItemDelegate::staticMetaObject
        && v->itemDelegate()->objectName() != QLatin1String("qelvo_coNho"))
        v->setItemDelegate(new CoNho(v));
}

const QAbstractItemDelegate *delegateGiuCo(const QAbstractItemView *v)
{
    return v ? dynamic_cast<const CoNho *>(v->itemDelegate()) : nullptr;
}

void datTieuDeCot(QAbstractItemModel *m, const QMap<int, QVariant> &tieuDe, int role)
{
    if (!m)
        return;
    int dau = -1, cuoi = -1;
    {
        const QSignalBlocker im(m);
        for (auto it = tieuDe.cbegin(); it != tieuDe.cend(); ++it) {
            if (it.key() >= m->columnCount() || m->headerData(it.key(), Qt::Horizontal, role) == it.value())
                continue;
            if (!m->setHeaderData(it.key(), Qt::Horizontal, it.value(), role))
                continue;
            dau = dau < 0 ? it.key() : qMin(dau, it.key());
            cuoi = qMax(cuoi, it.key());
        }
    }
    if (dau >= 0)
        emit m->headerDataChanged(Qt::Horizontal, dau, cuoi);
}

void datTieuDeCot(QAbstractItemModel *m, const QStringList &tieuDe, int role)
{
    QMap<int, QVariant> theoCot;
    for (int c = 0; c < tieuDe.size(); ++c)
        theoCot.insert(c, tieuDe.at(c));
    datTieuDeCot(m, theoCot, role);
}

void datCheDoCot(QHeaderView *h, int cot, QHeaderView::ResizeMode cheDo)
{
    if (!h || cot < 0)
        return;
    auto *c = h->findChild<CheDoCot *>(QStringLiteral("qelvo_cheDoCot"), Qt::FindDirectChildrenOnly);
    if (!c)
        c = new CheDoCot(h);
    c->dat(cot, cheDo);
}

void datRongVuaChu(QLineEdit *e, const QString &mau)
{
    // The size hint holds seventeen x's beside the frame, padding and margins.
    e->ensurePolished();
    const QFontMetrics fm = e->fontMetrics();
    e->setMinimumWidth(fm.horizontalAdvance(mau) + e->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x')));
}

void vuaTatCaTheoNoiDung(QHeaderView *h)
{
    if (!h)
        return;
    // A fit asked for by the caller stands for the one a read left pending.
    static const char kCho[] = "qelvo_vuaCho";
    h->setProperty(kCho, false);
    doTheoManHinh(h);
    h->resizeSections(QHeaderView::ResizeToContents);
    QPointer<QHeaderView> g(h);
    lamLaiKhiHien(h, [g] {
        if (g)
            g->resizeSections(QHeaderView::ResizeToContents);
    });
    // Each new read of the list (another period, a search) is fitted again once its rows are
    // there, or when it shows: a list opened empty would keep its captions' widths.
    static const char kDaNoi[] = "qelvo_vuaMoiLanDoc";
    QAbstractItemModel *m = h->model();
    if (!m || m->property(kDaNoi).value<QObject *>() == h)
        return;
    m->setProperty(kDaNoi, QVariant::fromValue<QObject *>(h));
    const auto vuaLai = [g] {
        if (!g)
            return;
        g->setProperty(kCho, true);
        QMetaObject::invokeMethod(g, [g] {
            if (!g || !g->property(kCho).toBool())
                return;
            QWidget *v = g->parentWidget();
            khiHienLanDau(v ? v : g.data(), [g] {
                if (g && g->property(kCho).toBool()) {
                    g->setProperty(kCho, false);
                    g->resizeSections(QHeaderView::ResizeToContents);
                }
            });
        }, Qt::QueuedConnection);
    };
    QObject::connect(m, &QAbstractItemModel::modelReset, h, vuaLai);
}

void vuaCotTheoNoiDung(QHeaderView *h, int cot)
{
    if (!h || cot < 0 || cot >= h->count())
        return;
    doTheoManHinh(h);
    QPointer<QHeaderView> g(h);
    lamLaiKhiHien(h, [g, cot] {
        if (g && cot < g->count())
            vuaCotTheoNoiDung(g, cot);
    });
    const bool ngang = h->orientation() == Qt::Horizontal;
    if (auto *b = qobject_cast<QTableView *>(h->parentWidget())) {
        if (ngang)
            b->resizeColumnToContents(cot);
        else
            b->resizeRowToContents(cot);
    } else if (auto *c = qobject_cast<QTreeView *>(h->parentWidget())) {
        c->resizeColumnToContents(cot);
    }
}

void datComboNhieuMuc(QComboBox *c, int soKyTu)
{
    if (!c)
        return;
    c->setMinimumContentsLength(soKyTu);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The popup lays out its rows as one row's size, not each entry's.
    if (auto *ds = qobject_cast<QListView *>(c->view()))
        ds->setUniformItemSizes(true);
    else if (auto *cay = qobject_cast<QTreeView *>(c->view()))
        cay->setUniformRowHeights(true);
}

void caiDatCoMacDinh()
{
    static CoMacDinh *boLoc = nullptr;
    if (!boLoc && qApp) {
        boLoc = new CoMacDinh(qApp);
        qApp->installEventFilter(boLoc);
    }
}

namespace {

class KhiHien : public BoLocSuKien
{
public:
    KhiHien(QWidget *w, std::function<void()> f) : BoLocSuKien(w, {QEvent::Show}), m_f(std::move(f))
    {
        w->installEventFilter(this);
    }

protected:
    bool loc(QObject *o, QEvent *) override
    {
        o->removeEventFilter(this);
        const auto f = std::move(m_f);
        deleteLater();
        f();
        return false;
    }

private:
    std::function<void()> m_f;
};

} // namespace

void khiHienLanDau(QWidget *w, std::function<void()> f)
{
    if (w->isVisible())
        f();
    else
        new KhiHien(w, std::move(f));
}

void noiTheoTen(QObject *chu, QObject *goc)
{
    const QObjectList con = goc->findChildren<QObject *>();
    const QMetaObject *mo = chu->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QByteArray khe = mo->method(i).methodSignature();
        if (!khe.startsWith("on_"))
            continue;
        for (QObject *o : con) {
            const QByteArray ten = o->objectName().toLatin1();
            if (ten.isEmpty() || khe.size() <= ten.size() + 4 || !khe.startsWith("on_" + ten + '_'))
                continue;
            const int tinHieu = o->metaObject()->indexOfSignal(khe.constData() + ten.size() + 4);
            if (tinHieu >= 0 && QMetaObject::connect(o, tinHieu, chu, i))
                break;
        }
    }
}
