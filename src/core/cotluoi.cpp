#include "cotluoi.h"

#include <QLineEdit>
#include <QMap>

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

    void dat(int cot, QHeaderView::ResizeMode cheDo)
    {
        m_cheDo.insert(cot, cheDo);
        if (cot < m_h->count())
            m_h->setSectionResizeMode(cot, cheDo);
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

} // namespace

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
