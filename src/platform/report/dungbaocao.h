#ifndef DUNGBAOCAO_H
#define DUNGBAOCAO_H

#include "maubaocao.h"

#include <QSqlDatabase>
#include <QVariant>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QPagedPaintDevice;
class QPdfWriter;
class QSaveFile;

namespace LimeReport {

// One thing drawn on a page: its template item (the style, shared by every drawing of the
// item), its place (mm) and its text.
struct VeMuc
{
    const MucIn *kieu = nullptr;
    QRectF hop;
    QLineF duong;
    QString chu;
    // A figure (a number as printed) is drawn on one line, never broken or cut: at the item's
    // size, or at the smaller size coChu (points) that fits it in the item's width.
    bool motDong = false;
    qreal coChu = 0;
};

// The smallest size (points) a figure is narrowed to so that it fits its item; one that needs
// less is refused, and the print with it.
constexpr qreal kCoChuSoNhoNhat = 4.0;
// Whether a text drawn is a figure: digits with their group and decimal marks, a sign, and
// at most a unit ("đ", "%", "Bộ": one word of up to eight letters) after it.
bool laConSo(const QString &chu);

// True when a text item's text, laid out as it is painted (font, padding, wrapping), shows
// whole in its rectangle: no line wider than it, and where its lines run past the padding
// (painting clips them there) no glyph of them outside it. Other items always fit.
bool chuVuaHop(const VeMuc &v);
// A figure set on one line, narrowed where it needs to be; false, with why in *loi, when even
// kCoChuSoNhoNhat does not hold it. Other texts are left as they are.
bool khopConSo(VeMuc *v, QString *loi);

struct TrangIn
{
    QPageSize::PageSizeId kho = QPageSize::A4;
    QPageLayout::Orientation huong = QPageLayout::Portrait;
    QVector<VeMuc> muc;
    // The template the items point into.
    std::shared_ptr<const MauBaoCao> mau;
    QSizeF khoMm() const;
    QPageLayout bo() const;
    // Paints the page with the painter at the paper's top-left corner of a device of dpi.
    void ve(QPainter *p, qreal dpi) const;
};

// Paints pages one after another on a printer or a PDF writer, each as soon as it comes.
class VeTungTrang
{
public:
    explicit VeTungTrang(QPagedPaintDevice *thietBi, qreal dpi);
    ~VeTungTrang();
    bool ve(const TrangIn &t, QString *loi);
    bool ketThuc(QString *loi);
    int soTrang() const { return m_so; }

private:
    QPagedPaintDevice *m_tb;
    qreal m_dpi;
    QPainter *m_p = nullptr;
    int m_so = 0;
};

// A PDF file being written, set up as every export writes it. It goes beside the file of that
// name and takes its place only at xong(): a failure part way leaves an earlier file as it was.
class TepPdf
{
public:
    TepPdf(const QString &tenTep, const QString &ten);
    ~TepPdf();
    // Null when the file cannot be made.
    QPdfWriter *may() const { return m_may.get(); }
    // Once every page is painted and the painter ended: puts the file in place.
    bool xong(QString *loi);

private:
    QString m_ten;
    std::unique_ptr<QSaveFile> m_tep;
    std::unique_ptr<QPdfWriter> m_may;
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
    // The resolution pages are laid out at.
    static qreal dpiBoCuc();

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
    // Takes each finished page; false stops the layout.
    using NhanTrang = std::function<bool(TrangIn &)>;

    void datTienDo(TienDo f);
    // Lays out every page and keeps them all (preview, text, test mode).
    bool dung(TaiLieuIn *ra, QString *loi);
    // Hands each page to nhan as soon as it is laid out and keeps none. When the template
    // prints the page count, a first pass without texts counts the pages.
    bool dungTungTrang(const NhanTrang &nhan, int *soTrang, QString *loi);

private:
    struct Impl;
    Impl *d;
};

} // namespace LimeReport

#endif
