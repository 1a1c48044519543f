#include "tieudedong.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetrics>
#include <QTableView>

TieuDeDong::TieuDeDong(QWidget *parent) : QHeaderView(Qt::Vertical, parent)
{
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize TieuDeDong::sizeHint() const
{
    if (isVisible())
        return QHeaderView::sizeHint();
    // Hidden: the last row's caption, the widest of numbered rows, stands for them all.
    for (int i = count() - 1; i >= 0; --i)
        if (!isSectionHidden(i))
            return sectionSizeFromContents(i);
    return QSize(0, 0);
}

QSize TieuDeDong::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel *m = model();
    if (!m)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    // What QHeaderView measures besides the caption: a size, font or icon of the section's own.
    for (int vaiTro : {int(Qt::SizeHintRole), int(Qt::FontRole), int(Qt::DecorationRole)})
        if (m->headerData(logicalIndex, orientation(), vaiTro).isValid())
            return QHeaderView::sectionSizeFromContents(logicalIndex);
    QString chu = m->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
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
        const QFontMetrics fm(f);
        m_soDeu = 1;
        for (char c = '1'; c <= '9' && m_soDeu; ++c)
            m_soDeu = fm.horizontalAdvance(QLatin1Char(c)) == fm.horizontalAdvance(QLatin1Char('0'));
    }
    if (m_soDeu)
        for (QChar &c : chu)
            if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
                c = QLatin1Char('0');
    if (isSortIndicatorShown())
        chu += QLatin1Char('\n');
    const auto i = m_coChu.constFind(chu);
    if (i != m_coChu.constEnd())
        return *i;
    const QSize s = QHeaderView::sectionSizeFromContents(logicalIndex);
    m_coChu.insert(chu, s);
    return s;
}

bool TieuDeDong::event(QEvent *e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        m_coChu.clear();
        m_soDeu = -1;
    }
    return QHeaderView::event(e);
}

void datTieuDeDong(QTableView *view)
{
    const QHeaderView *cu = view->verticalHeader();
    auto *h = new TieuDeDong(view);
    h->setVisible(!cu->isHidden());
    h->setDefaultSectionSize(cu->defaultSectionSize());
    h->setMinimumSectionSize(cu->minimumSectionSize());
    h->setStretchLastSection(cu->stretchLastSection());
    h->setHighlightSections(cu->highlightSections());
    h->setCascadingSectionResizes(cu->cascadingSectionResizes());
    h->setSectionsClickable(cu->sectionsClickable());
    h->setSortIndicatorShown(cu->isSortIndicatorShown());
    h->setDefaultAlignment(cu->defaultAlignment());
    h->setContextMenuPolicy(cu->contextMenuPolicy());
    // An empty sheet would still give the header a style sheet style of its own.
    if (!cu->styleSheet().isEmpty())
        h->setStyleSheet(cu->styleSheet());
    view->setVerticalHeader(h);
}
