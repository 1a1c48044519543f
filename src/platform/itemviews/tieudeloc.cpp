#include "tieudeloc_p.h"

#include <QLineEdit>

TieuDeLoc::TieuDeLoc(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(true);
    m_caoLoc = QLineEdit().sizeHint().height();
    connect(this, &QHeaderView::sectionCountChanged, this, [this] { dungOLoc(); });
    connect(this, &QHeaderView::sectionResized, this, &TieuDeLoc::datLaiViTri);
    connect(this, &QHeaderView::sectionMoved, this, &TieuDeLoc::datLaiViTri);
    connect(this, &QHeaderView::geometriesChanged, this, &TieuDeLoc::datLaiViTri);
}

int TieuDeLoc::chieuCaoGoc() const { return QHeaderView::sizeHint().height(); }

QSize TieuDeLoc::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    if (m_hien)
        s.setHeight(s.height() + m_caoLoc);
    return s;
}

void TieuDeLoc::setHienLoc(bool hien)
{
    if (m_hien == hien)
        return;
    m_hien = hien;
    updateGeometry();
    emit geometriesChanged();
    datLaiViTri();
}

void TieuDeLoc::xoaLoc()
{
    for (QLineEdit *e : qAsConst(m_o))
        e->clear();
}

void TieuDeLoc::dungOLoc()
{
    const int n = count();
    while (m_o.size() > n)
        delete m_o.takeLast();
    while (m_o.size() < n) {
        const int cot = m_o.size();
        auto *e = new QLineEdit(this);
        e->setClearButtonEnabled(true);
        e->setObjectName(QStringLiteral("oLoc%1").arg(cot));
        connect(e, &QLineEdit::textChanged, this, [this, cot](const QString &t) { emit locThayDoi(cot, t); });
        m_o.append(e);
    }
    datLaiViTri();
}

void TieuDeLoc::datLaiViTri()
{
    const int goc = chieuCaoGoc();
    const int cao = qMax(0, height() - goc);
    for (int i = 0; i < m_o.size(); ++i) {
        QLineEdit *e = m_o.at(i);
        if (!m_hien || isSectionHidden(i) || sectionSize(i) <= 0) {
            e->hide();
            continue;
        }
        e->setGeometry(sectionViewportPosition(i), goc, sectionSize(i), cao);
        e->show();
    }
}

void TieuDeLoc::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QRect r = rect;
    if (m_hien)
        r.setHeight(qMin(rect.height(), chieuCaoGoc()));
    QHeaderView::paintSection(painter, r, logicalIndex);
}

void TieuDeLoc::updateGeometries()
{
    QHeaderView::updateGeometries();
    datLaiViTri();
}
