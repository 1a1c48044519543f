/*
 * Picks an icon or a colour for a cell from conditions tested in the order they were added, with a
 * true or false icon as the last resort. The icon sets are drawn in code on first use and kept in
 * a table by set and name. Icons are looked up when a condition or default is added, so decoration
 * only tests texts and returns what is stored.
 */
#include "qconditionaldecoration.h"
#include "maukhop.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

namespace {

struct Den
{
    const char *ten;
    QRgb mau;
};

const Den kDen[] = {
    {"green", 0xff2ecc40}, {"yellow", 0xffffd700}, {"red", 0xffe53935}, {"blue", 0xff1e88e5}};

// Draws a lamp lit from the upper left, as the gradient's centre (6, 6) lies off the middle (8,
// 8). An unlit lamp has its brightness divided by 2.5, so red goes from 229 to about 92, and a
// weaker highlight.
QPixmap veDen(QColor mau, bool sang)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    if (!sang)
        mau = mau.darker(250);
    QRadialGradient nen(QPointF(6, 6), 8);
    nen.setColorAt(0, mau.lighter(sang ? 170 : 120));
    nen.setColorAt(1, mau);
    g.setBrush(nen);
    g.setPen(QPen(mau.darker(160), 1));
    // The half pixels put the rim of width 1 on whole pixels, 1 to 14, and leave a clear pixel on
    // each side.
    g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return p;
}

QPixmap veO(bool danh)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (danh) {
        g.setPen(QPen(QColor(0x1b, 0x5e, 0x20), 2));
        g.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(11.5, 5)}));
    }
    return p;
}

// Built once, at the first call, which must come after the application object exists because it
// paints pixmaps.
const QHash<QString, QHash<QString, QIcon>> &boBieuTuong()
{
    static const QHash<QString, QHash<QString, QIcon>> bo = [] {
        QHash<QString, QHash<QString, QIcon>> b;
        for (const Den &d : kDen) {
            const QString ten = QLatin1String(d.ten);
            b[QStringLiteral("leds")].insert(ten + QStringLiteral(" (on)"), QIcon(veDen(QColor::fromRgba(d.mau), true)));
            b[QStringLiteral("leds")].insert(ten + QStringLiteral(" (off)"), QIcon(veDen(QColor::fromRgba(d.mau), false)));
        }
        b[QStringLiteral("default")].insert(QStringLiteral("checked"), QIcon(veO(true)));
        b[QStringLiteral("default")].insert(QStringLiteral("unchecked"), QIcon(veO(false)));
        return b;
    }();
    return bo;
}

// Numbers are tried before words: "0.0" is false, " 2 " and "TRUE" are true, and "yes" or an empty
// text is false.
bool docLaDung(const QVariant &v)
{
    if (v.userType() == QMetaType::Bool)
        return v.toBool();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (ok)
        return d != 0;
    return v.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

QConditionalDecoration::QConditionalDecoration(int column) : m_cot(column) {}

void QConditionalDecoration::addCondition(int matchFlag, const QVariant &value, const QString &iconSet,
                                          const QString &iconName)
{
    m_dk.append({MauKhop(value.toString(), matchFlag), Qt::DecorationRole, icon(iconSet, iconName), QColor()});
}

void QConditionalDecoration::addCondition(int matchFlag, const QVariant &value, const QColor &color, int role)
{
    m_dk.append({MauKhop(value.toString(), matchFlag), role, QIcon(), color});
}

void QConditionalDecoration::setDefaultDecoration(const QString &checkedIcon, const QString &uncheckedIcon)
{
    m_dung = icon(QStringLiteral("default"), checkedIcon);
    m_sai = icon(QStringLiteral("default"), uncheckedIcon);
    m_coMacDinh = true;
}

QVariant QConditionalDecoration::decoration(const QVariant &value, int role) const
{
    const QString s = value.toString();
    for (const DieuKien &d : m_dk) {
        if (d.vaiTro != role || !d.mau.khop(s))
            continue;
        // A match ends the search even if its icon is null or its colour invalid: the cell gets
        // nothing from here, and neither a later condition nor the default is tried.
        if (role == Qt::DecorationRole)
            return d.bieuTuong.isNull() ? QVariant() : QVariant(d.bieuTuong);
        return d.mauSac.isValid() ? QVariant(d.mauSac) : QVariant();
    }
    // A null value gets no default icon, while an empty text that is not null reads as false and
    // gets m_sai.
    if (m_coMacDinh && role == Qt::DecorationRole && !value.isNull()) {
        const QIcon &i = docLaDung(value) ? m_dung : m_sai;
        return i.isNull() ? QVariant() : QVariant(i);
    }
    return QVariant();
}

QStringList QConditionalDecoration::iconSets()
{
    // QHash has no fixed order, so the names are sorted to give the same list each time.
    QStringList ds = boBieuTuong().keys();
    ds.sort();
    return ds;
}

QStringList QConditionalDecoration::iconNames(const QString &iconSet)
{
    QStringList ds = boBieuTuong().value(iconSet).keys();
    ds.sort();
    return ds;
}

QIcon QConditionalDecoration::icon(const QString &iconSet, const QString &iconName)
{
    return boBieuTuong().value(iconSet).value(iconName);
}
