#ifndef MAUBAOCAO_H
#define MAUBAOCAO_H

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

class QDomDocument;
class QDomElement;

namespace LimeReport {

// One piece of a text with placeholders: plain text or one $V{}, $D{}, $P{} or $S{}.
struct DoanBieuThuc
{
    enum Loai { Chu, Bien, Truong, SoTrang, TongSoTrang, Tong, Dem, SoDong };
    Loai loai = Chu;
    QString chu;       // the literal text, the variable name or the field name
    QString nguon;     // data source of a field or an aggregate
    QString dinhDang;  // "number:N" or "date:FORMAT", empty for none
};
using BieuThuc = QVector<DoanBieuThuc>;

struct MucIn
{
    enum Loai { Chu, Anh, Duong, Khung };
    Loai loai = Chu;
    QRectF hop;                 // mm, relative to the band
    QLineF duong;               // for lines
    BieuThuc noiDung;
    QString font;
    qreal coChu = 10;           // points
    bool dam = false, nghieng = false, gachChan = false;
    int canLe = Qt::AlignLeft | Qt::AlignTop;
    bool xuongDong = true;      // word wrap
    bool gian = false;          // grows to fit its text
    int vien = 0;               // Qt::Edges of the border
    qreal netVien = 0.2;        // mm
    qreal dem = 0.5;            // padding, mm
    QColor mau = Qt::black, mauNen;
    Qt::PenStyle kieuNet = Qt::SolidLine;
    QImage anh;
    bool giuTiLe = true;
};

enum class LoaiBang { TieuDeBaoCao, TieuDeTrang, ChanTrang, ChiTiet, DauNhom, CuoiNhom, TongKet };

struct BangIn
{
    LoaiBang loai = LoaiBang::ChiTiet;
    qreal cao = 0;              // mm
    QString nguon;              // data source of detail and group bands
    QString nhomText;           // the group expression as written
    BieuThuc nhom;
    QVector<MucIn> muc;
};

struct TrangMau
{
    QPageSize::PageSizeId kho = QPageSize::A4;
    QPageLayout::Orientation huong = QPageLayout::Portrait;
    QMarginsF le{15, 15, 15, 15};   // mm
    QVector<BangIn> bang;
    QSizeF khoMm() const;           // paper size in mm, oriented
};

struct NguonDuLieu
{
    QString ten;
    QString sql;
};

struct MauBaoCao
{
    QString ten;
    QLocale locale{QLocale::Vietnamese, QLocale::Vietnam};
    QVector<NguonDuLieu> nguon;
    QVector<TrangMau> trang;
    const NguonDuLieu *timNguon(const QString &ten) const;
};

// Splits a text into its placeholders; fails on an unknown or unterminated one.
bool tachBieuThuc(const QString &text, BieuThuc *ra, QString *loi);

// Builds the template from a parsed document. thuMucMau resolves relative image paths.
bool docMau(const QDomDocument &doc, const QString &thuMucMau, MauBaoCao *ra, QString *loi);

// Parses template XML text (with line and column in the error).
bool phanTichXml(const QByteArray &xml, QDomDocument *doc, QString *loi);

} // namespace LimeReport

#endif
