#ifndef DUNGBAOCAO_H
#define DUNGBAOCAO_H

#include "maubaocao.h"

#include <QSqlDatabase>
#include <QVariant>
#include <functional>

class QPainter;
class QPrinter;
class QPagedPaintDevice;

namespace LimeReport {

// One thing drawn on a page: the template item with its place (mm) and its text.
struct VeMuc
{
    MucIn kieu;
    QRectF hop;
    QLineF duong;
    QString chu;
};

// True when a text item's text, laid out as it is painted (font, padding, wrapping), shows
// whole in its rectangle: no line wider than it, no line below it (painting clips what is
// outside). Other items always fit.
bool chuVuaHop(const VeMuc &v);

struct TrangIn
{
    QPageSize::PageSizeId kho = QPageSize::A4;
    QPageLayout::Orientation huong = QPageLayout::Portrait;
    QVector<VeMuc> muc;
    QSizeF khoMm() const;
    QPageLayout bo() const;
};

// A rendered report: its pages, ready to paint on any device.
class TaiLieuIn
{
public:
    QVector<TrangIn> trang;
    QString ten;

    // The page's texts, row by row (items of one row separated by tabs), pages by "\f".
    QString vanBan() const;
    // Paints page i with the painter at the paper's top-left corner of a device of dpi.
    void veTrang(QPainter *p, int i, qreal dpi) const;
    bool xuatPdf(const QString &tenTep, QString *loi) const;
    bool in(QPrinter *mayIn, QString *loi) const;

private:
    bool veLen(QPagedPaintDevice *thietBi, qreal dpi, QString *loi) const;
};

// Lays a template out into pages: runs its data sources, repeats the detail bands over
// their rows, breaks pages, fills page numbers.
class BoDung
{
public:
    using LayBien = std::function<QVariant(const QString &)>;
    // Called after each detail row with (rows done, all rows); false cancels.
    using TienDo = std::function<bool(int, int)>;

    BoDung(const MauBaoCao &mau, LayBien layBien, QSqlDatabase db);
    ~BoDung();
    void datTienDo(TienDo f);
    bool dung(TaiLieuIn *ra, QString *loi);

private:
    struct Impl;
    Impl *d;
};

} // namespace LimeReport

#endif
