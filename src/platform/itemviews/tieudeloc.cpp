#include "tieudeloc_p.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

namespace {

// A filter field's height: a plain line edit's, which only the application's style, style
// sheet, line-edit font and screen resolution decide. Measured again when one of them changes,
// not by a line edit made and dropped for every header.
int caoOLocChung()
{
    struct Do
    {
        const QStyle *kieu = nullptr;
        QString tenKieu, sheet, font;
        qreal dpi = 0;
        int cao = -1;
    };
    static Do da;
    const QStyle *kieu = QApplication::style();
    const QString sheet = qApp->styleSheet();
    const QString font = QApplication::font("QLineEdit").key();
    const QScreen *man = QGuiApplication::primaryScreen();
    const qreal dpi = man ? man->logicalDotsPerInchY() : 0;
    if (da.cao < 0 || da.kieu != kieu || da.tenKieu != kieu->objectName() || da.sheet != sheet || da.font != font
        || da.dpi != dpi) {
        da.kieu = kieu;
        da.tenKieu = kieu->objectName();
        da.sheet = sheet;
        da.font = font;
        da.dpi = dpi;
        da.cao = QLineEdit().sizeHint().height();
    }
    return da.cao;
}

} // namespace

TieuDeLoc::TieuDeLoc(QWidget *parent) : TieuDeNgang(parent)
{
    m_caoLoc = caoOLocChung();
    connect(this, &QHeaderView::sectionCountChanged, this, [this] { dungOLoc(); });
    connect(this, &QHeaderView::sectionResized, this, &TieuDeLoc::datLaiViTri);
    connect(this, &QHeaderView::sectionMoved, this, &TieuDeLoc::datLaiViTri);
    connect(this, &QHeaderView::geometriesChanged, this, &TieuDeLoc::datLaiViTri);
}

// QHeaderView::sizeHint() caches as it measures, and measuring a section under a style sheet
// can lay the filter fields out again before it is done; read then, it gives the caption no
// height at all. A measure that is under way gives the last finished one instead.
QSize TieuDeLoc::doTieuDe() const
{
    if (m_dangDo) {
        m_doLai = true;
        return m_tieuDe;
    }
    m_dangDo = true;
    const QSize s = QHeaderView::sizeHint();
    m_dangDo = false;
    if (s.height() > 0)
        m_tieuDe = s;
    if (m_doLai) {
        m_doLai = false;
        const_cast<TieuDeLoc *>(this)->datLaiViTri();
    }
    return s.height() > 0 ? s : m_tieuDe;
}

int TieuDeLoc::chieuCaoGoc() const
{
    const int h = isVisible() ? doTieuDe().height() : m_tieuDe.height();
    if (h > 0)
        return h;
    // Not measured yet (no section so far): one line of the header's font.
    return fontMetrics().height() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

QSize TieuDeLoc::sizeHint() const
{
    // Hidden, as TieuDeDong, one line of the font: its table asks at every change of the
    // model while a form is built, and the captions are measured once it is shown.
    QSize s = isVisible() ? doTieuDe() : QSize(0, chieuCaoGoc());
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
    // Hidden or shown at once; their height follows with the header's.
    datLaiViTriNgay();
}

void TieuDeLoc::xoaLoc()
{
    for (QLineEdit *e : qAsConst(m_o))
        if (e)
            e->clear();
}

QLineEdit *TieuDeLoc::oLoc(int logical) const
{
    if (logical < 0 || logical >= m_o.size())
        return nullptr;
    return m_o.at(logical) ? m_o.at(logical) : taoOLoc(logical);
}

QLineEdit *TieuDeLoc::taoOLoc(int cot) const
{
    auto *self = const_cast<TieuDeLoc *>(this);
    auto *e = new QLineEdit(self);
    e->setObjectName(QStringLiteral("oLoc%1").arg(cot));
    e->hide();
    // The clear button comes with the first text: an empty field shows none, and making one
    // loads its icon again for every field.
    connect(e, &QLineEdit::textChanged, e, [e](const QString &t) {
        if (!t.isEmpty() && !e->isClearButtonEnabled())
            e->setClearButtonEnabled(true);
    });
    connect(e, &QLineEdit::textChanged, self, [self, cot](const QString &t) { emit self->locThayDoi(cot, t); });
    m_o[cot] = e;
    return e;
}

void TieuDeLoc::dungOLoc()
{
    const int n = count();
    while (m_o.size() > n)
        delete m_o.takeLast();
    m_o.resize(n);
    datLaiViTri();
}

// Hidden, the fields wait for the header to be shown: placing them measures the captions,
// and a form being built changes its sections many times before that.
void TieuDeLoc::datLaiViTri()
{
    if (!isVisible() || m_choViTri)
        return;
    m_choViTri = true;
    // Ahead of the paint: a widget's update request is posted at a lower priority.
    QMetaObject::invokeMethod(this, [this] {
        m_choViTri = false;
        datLaiViTriNgay();
    }, Qt::QueuedConnection);
}

void TieuDeLoc::datLaiViTriNgay()
{
    if (!isVisible())
        return;
    const int goc = chieuCaoGoc();
    const int cao = qMax(0, height() - goc);
    for (int i = 0; i < m_o.size(); ++i) {
        QLineEdit *e = m_o.at(i);
        if (!m_hien || isSectionHidden(i) || sectionSize(i) <= 0) {
            if (e)
                e->hide();
            continue;
        }
        if (!e)
            e = taoOLoc(i);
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

void TieuDeLoc::showEvent(QShowEvent *e)
{
    QHeaderView::showEvent(e);
    datLaiViTri();
}

void TieuDeLoc::updateGeometries()
{
    QHeaderView::updateGeometries();
    datLaiViTri();
}

