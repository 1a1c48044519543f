#include "tieudedong.h"

#include "chuso.h"

#include <QAbstractItemModel>
#include <QAbstractProxyModel>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

namespace {

// Whether section i of h has a size, font or icon of its own, which QHeaderView measures besides
// the caption: such a section is measured every time.
bool coRieng(const QHeaderView *h, int i)
{
    for (int vaiTro : {int(Qt::SizeHintRole), int(Qt::FontRole), int(Qt::DecorationRole)})
        if (h->model()->headerData(i, h->orientation(), vaiTro).isValid())
            return true;
    return false;
}

// The size kept under the caption key khoa, measured by doQt the first time.
template <class Do>
QSize theoChu(QHash<QString, QSize> &co, const QString &khoa, Do doQt)
{
    const auto i = co.constFind(khoa);
    if (i != co.constEnd())
        return *i;
    const QSize s = doQt();
    co.insert(khoa, s);
    return s;
}

} // namespace

TieuDeDong::TieuDeDong(QWidget *parent) : QHeaderView(Qt::Vertical, parent)
{
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize TieuDeDong::sizeHint() const
{
    int cuoi = count() - 1;
    while (cuoi >= 0 && isSectionHidden(cuoi))
        --cuoi;
    if (cuoi < 0)
        return isVisible() ? QHeaderView::sizeHint() : QSize(0, 0);
    // Hidden: the last row's caption, the widest of numbered rows, stands for them all.
    const QSize sauCung = sectionSizeFromContents(cuoi);
    if (!isVisible())
        return sauCung;
    const int chuSo = soChuSo(cuoi);
    if (chuSo <= 0)
        return QHeaderView::sizeHint();
    // Numbered rows: as wide as a number of that many digits, besides the last row's own caption
    // (a new row's "*").
    return sauCung.expandedTo(coSo(chuSo));
}

int TieuDeDong::soChuSo(int cuoi) const
{
    const QAbstractItemModel *m = model();
    if (!m || !soDeu() || coRieng(this, cuoi))
        return 0;
    // The model's own numbers, or a row's mark of a grid being edited.
    const QString chu = m->headerData(cuoi, orientation(), Qt::DisplayRole).toString();
    if (chu != QLatin1String("*") && chu != QLatin1String("!")) {
        bool so = false;
        chu.toInt(&so);
        if (!so)
            return 0;
    }
    // A proxy numbers its rows as its source does: the most rows down the chain bound them.
    int nhieuNhat = count();
    for (const QAbstractItemModel *x = m; x;) {
        nhieuNhat = qMax(nhieuNhat, x->rowCount());
        const auto *p = qobject_cast<const QAbstractProxyModel *>(x);
        x = p ? p->sourceModel() : nullptr;
    }
    return QString::number(nhieuNhat).size();
}

QSize TieuDeDong::coSo(int chuSo) const
{
    QString chu(chuSo, QLatin1Char('0'));
    if (isSortIndicatorShown())
        chu += QLatin1Char('\n');
    const auto i = m_coChu.constFind(chu);
    if (i != m_coChu.constEnd())
        return *i;
    // As QHeaderView measures a caption: the header's option, its font in bold.
    ensurePolished();
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    QFont f = font();
    f.setBold(true);
    opt.fontMetrics = QFontMetrics(f);
    opt.text = QString(chuSo, QLatin1Char('0'));
    if (isSortIndicatorShown())
        opt.sortIndicator = QStyleOptionHeader::SortDown;
    const QSize s = style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this);
    m_coChu.insert(chu, s);
    return s;
}

bool TieuDeDong::soDeu() const
{
    // A new font reaches the viewport before the header: QHeaderView may measure again before
    // this header hears of it.
    if (font() != m_fontDo) {
        m_coChu.clear();
        m_soDeu = -1;
        m_fontDo = font();
    }
    if (m_soDeu < 0) {
        // Measured in bold, as QHeaderView measures.
        QFont f = font();
        f.setBold(true);
        m_soDeu = soCungRong(f);
    }
    return m_soDeu;
}

QSize TieuDeDong::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel *m = model();
    if (!m || coRieng(this, logicalIndex))
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    QString chu = m->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (soDeu())
        chu = dangChuSo(chu);
    if (isSortIndicatorShown())
        chu += QLatin1Char('\n');
    return theoChu(m_coChu, chu, [&] { return QHeaderView::sectionSizeFromContents(logicalIndex); });
}

bool TieuDeDong::event(QEvent *e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        m_coChu.clear();
        m_soDeu = -1;
    }
    return QHeaderView::event(e);
}

namespace {

// moi takes the settings cu had.
void chepCaiDat(QHeaderView *moi, const QHeaderView *cu)
{
    moi->setVisible(!cu->isHidden());
    moi->setDefaultSectionSize(cu->defaultSectionSize());
    moi->setMinimumSectionSize(cu->minimumSectionSize());
    moi->setStretchLastSection(cu->stretchLastSection());
    moi->setHighlightSections(cu->highlightSections());
    moi->setCascadingSectionResizes(cu->cascadingSectionResizes());
    moi->setSectionsClickable(cu->sectionsClickable());
    moi->setSectionsMovable(cu->sectionsMovable());
    moi->setSortIndicatorShown(cu->isSortIndicatorShown());
    moi->setDefaultAlignment(cu->defaultAlignment());
    moi->setContextMenuPolicy(cu->contextMenuPolicy());
    // An empty sheet would still give the header a style sheet style of its own.
    if (!cu->styleSheet().isEmpty())
        moi->setStyleSheet(cu->styleSheet());
}

} // namespace

void datTieuDeDong(QTableView *view)
{
    auto *h = new TieuDeDong(view);
    chepCaiDat(h, view->verticalHeader());
    view->setVerticalHeader(h);
}

TieuDeNgang::TieuDeNgang(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize TieuDeNgang::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel *m = model();
    if (!m || coRieng(this, logicalIndex))
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    if (font() != m_fontDo) {
        m_coChu.clear();
        m_fontDo = font();
    }
    QString chu = m->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (isSortIndicatorShown())
        chu += QChar(0);
    return theoChu(m_coChu, chu, [&] { return QHeaderView::sectionSizeFromContents(logicalIndex); });
}

bool TieuDeNgang::event(QEvent *e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        m_coChu.clear();
    return QHeaderView::event(e);
}

void datTieuDeNgang(QTableView *view)
{
    const QHeaderView *cu = view->horizontalHeader();
    auto *h = new TieuDeNgang(view);
    chepCaiDat(h, cu);
    h->setTextElideMode(cu->textElideMode());
    view->setHorizontalHeader(h);
}

void datTieuDeDanhSach(QTableView *view)
{
    if (!qobject_cast<TieuDeDong *>(view->verticalHeader()))
        datTieuDeDong(view);
    if (!qobject_cast<TieuDeNgang *>(view->horizontalHeader()))
        datTieuDeNgang(view);
}
