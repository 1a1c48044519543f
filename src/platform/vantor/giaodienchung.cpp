#include "giaodienchung.h"
#include "bolocsukien.h"

#include "dinhdangcot.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCalendarWidget>
#include <QEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QRegion>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVarLengthArray>
#include <QLoggingCategory>

#include <algorithm>
#include <cstring>

namespace {

void vePhiaDau(QLineEdit *e)
{
    if (!e->hasFocus() || e->isReadOnly())
        e->setCursorPosition(0);
}

// The widest a box only the program fills grows to.
int rongToiDa(const QWidget *w)
{
    const QScreen *man = w->screen();
    return qMax(man ? man->availableGeometry().width() * 2 / 3 : 0, 800);
}

// The frame, padding and margins of a box beside its text: its size hint holds seventeen x's.
int leHop(const QLineEdit *e)
{
    return e->sizeHint().width() - 17 * e->fontMetrics().horizontalAdvance(QLatin1Char('x'));
}

// w's least width becomes can, or its form's own least width where that is larger.
void datRongToiThieu(QWidget *w, bool chiChuongTrinh, int can)
{
    static const char kRongGoc[] = "rongToiThieuGoc";
    const QVariant goc = w->property(kRongGoc);
    if (!chiChuongTrinh && !goc.isValid())
        return;
    if (!goc.isValid())
        w->setProperty(kRongGoc, w->minimumWidth());
    const int san = w->property(kRongGoc).toInt();
    can = chiChuongTrinh ? qMax(san, qMin(can, rongToiDa(w))) : san;
    if (w->minimumWidth() != can)
        w->setMinimumWidth(can);
}

// A number box only the program fills (a document's totals) is as wide as its figure, as a box
// of text is below: its edit field holds the text beside the box's frame and padding.
void vuaGiaTriSo(QAbstractSpinBox *b, QLineEdit *e)
{
    const bool chiChuongTrinh = !b->isEnabled() || b->isReadOnly();
    int can = 0;
    if (chiChuongTrinh) {
        QStyleOptionSpinBox o;
        o.initFrom(b);
        o.frame = b->hasFrame();
        o.buttonSymbols = b->buttonSymbols();
        o.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
        if (b->buttonSymbols() != QAbstractSpinBox::NoButtons)
            o.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        const QSize trong(e->fontMetrics().horizontalAdvance(e->text()) + leHop(e) + 1, e->sizeHint().height());
        can = b->style()->sizeFromContents(QStyle::CT_SpinBox, &o, trong, b).width();
    }
    datRongToiThieu(b, chiChuongTrinh, can);
}

// A box only the program fills (read-only or disabled) is at least as wide as its value, up to
// two thirds of the screen (800 pixels on a small one): its layout takes the room from the
// stretching neighbours, never below a label's text. The form's own least width stays the floor.
void vuaGiaTri(QLineEdit *e)
{
    QWidget *cha = e->parentWidget();
    if (!cha || e->isWindow() || qobject_cast<QComboBox *>(cha) || qobject_cast<QAbstractItemView *>(cha->parentWidget()))
        return;
    if (auto *b = qobject_cast<QAbstractSpinBox *>(cha)) {
        vuaGiaTriSo(b, e);
        return;
    }
    const bool chiChuongTrinh = !e->isEnabled() || e->isReadOnly();
    datRongToiThieu(e, chiChuongTrinh, chiChuongTrinh ? e->fontMetrics().horizontalAdvance(e->text()) + leHop(e) + 1 : 0);
}

// As w shows: a button whose style sheet gives it a least width holds its text all the same
// (a layout would squeeze it to that width), and a dialog is as wide as its title needs.
void daChuNguyen(QWidget *w)
{
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        const int can = b->minimumSizeHint().width();
        if (b->minimumWidth() > 0 && b->minimumWidth() < can)
            b->setMinimumWidth(can);
        return;
    }
    auto *d = qobject_cast<QDialog *>(w);
    if (!d || !d->isWindow() || d->windowTitle().isEmpty() || qobject_cast<QMessageBox *>(d))
        return;
    const int can = rongTieuDe(d);
    const QScreen *man = d->screen();
    const int toiDa = man ? man->availableGeometry().width() : can;
    if (d->width() < can && d->maximumWidth() >= can)
        d->resize(qMin(can, toiDa), d->height());
}

class BoLocGiaoDien : public BoLocSuKien
{
public:
    explicit BoLocGiaoDien(QObject *cha) : BoLocSuKien(cha, {QEvent::FocusOut, QEvent::Show, QEvent::Polish}) {}

protected:
    bool loc(QObject *o, QEvent *e) override
    {
        // A read-only box left shows its value from the start again.
        if (e->type() == QEvent::FocusOut) {
            if (auto *o2 = qobject_cast<QLineEdit *>(o); o2 && o2->isReadOnly())
                o2->setCursorPosition(0);
            return false;
        }
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            daChuNguyen(static_cast<QWidget *>(o));
            if (auto *hop = qobject_cast<QLineEdit *>(o))
                vuaGiaTri(hop);
            return false;
        }
        if (auto *e = qobject_cast<QLineEdit *>(o)) {
            // A value given to a box the user is not typing in shows from its start. A box is
            // polished again at each style change: it is connected once.
            vePhiaDau(e);
            static const char kDaNoi[] = "vePhiaDau";
            if (!e->property(kDaNoi).toBool()) {
                e->setProperty(kDaNoi, true);
                connect(e, &QLineEdit::textChanged, e, [e] {
                    vePhiaDau(e);
                    vuaGiaTri(e);
                });
                // A number box writes its edit with the edit's signals blocked: its own tell.
                if (auto *so = qobject_cast<QDoubleSpinBox *>(e->parentWidget()))
                    connect(so, &QDoubleSpinBox::textChanged, e, [e] { vuaGiaTri(e); });
                else if (auto *so = qobject_cast<QSpinBox *>(e->parentWidget()))
                    connect(so, &QSpinBox::textChanged, e, [e] { vuaGiaTri(e); });
                // The same text set again changes nothing but puts the cursor at its end; a
                // selection made for typing over (a cell's editor) is kept.
                connect(e, &QLineEdit::cursorPositionChanged, e, [e](int, int moi) {
                    if (moi != 0 && !e->hasFocus() && !e->hasSelectedText())
                        e->setCursorPosition(0);
                });
            }
        }
        if (auto *lich = qobject_cast<QCalendarWidget *>(o)) {
            // Month and day names in Vietnamese; the date boxes keep their explicit formats.
            static const QLocale vi(QLocale::Vietnamese, QLocale::Vietnam);
            if (lich->locale() != vi)
                lich->setLocale(vi);
            // The days' grid keeps its whole width for the weekday names, whatever frame and
            // padding the window's style sheet gives tables.
            static const QString khung = QStringLiteral("QTableView { border: none; border-radius: 0px; padding: 0px; }");
            if (lich->styleSheet().isEmpty())
                lich->setStyleSheet(khung);
        }
        return false;
    }
};

// The colour a fill of the translucent mau over o gives where everything it would touch on the
// painter's image is one opaque colour: the raster engine's own blend of mau over that colour.
// Filled opaque with it, o is a memory fill instead of a blend of every pixel. False where the
// painter is not on such an image or the pixels below differ.
bool mauTrenNen(QPainter *p, const QRect &o, const QColor &mau, QRgb *kq)
{
    QPaintEngine *may = p->paintEngine();
    if (!may || may->type() != QPaintEngine::Raster || p->compositionMode() != QPainter::CompositionMode_SourceOver
        || p->opacity() != 1.0 || mau.spec() == QColor::ExtendedRgb)
        return false;
    QPaintDevice *tb = may->paintDevice();
    if (!tb || tb->devType() != QInternal::Image)
        return false;
    const QImage *anh = static_cast<const QImage *>(tb);
    if ((anh->format() != QImage::Format_RGB32 && anh->format() != QImage::Format_ARGB32_Premultiplied)
        || anh->devicePixelRatio() != 1)
        return false;
    const QTransform &t = p->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != qRound(t.dx()) || t.dy() != qRound(t.dy()))
        return false;
    const QPoint lech(qRound(t.dx()), qRound(t.dy()));
    // What the fill reaches: the rectangle within the image, the system clip and the painter's.
    QRegion vung = QRegion(o.translated(lech)) & anh->rect();
    if (!may->systemClip().isEmpty())
        vung &= may->systemClip();
    if (p->hasClipping())
        vung &= p->clipRegion().translated(lech);
    if (vung.isEmpty())
        return false;
    const QRect &dau = *vung.begin();
    const QRgb nen = reinterpret_cast<const QRgb *>(anh->constScanLine(dau.top()))[dau.left()];
    if (qAlpha(nen) != 255)
        return false;
    QVarLengthArray<QRgb, 2048> dong(vung.boundingRect().width());
    std::fill(dong.begin(), dong.end(), nen);
    for (const QRect &r : vung)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (memcmp(reinterpret_cast<const QRgb *>(anh->constScanLine(y)) + r.left(), dong.constData(),
                       size_t(r.width()) * sizeof(QRgb))
                != 0)
                return false;
    // The blend, done once on a row of that colour long enough for the engine's wide path and
    // its scalar ends; every pixel must come out the same.
    static QRgb nenTruoc = 0, mauTruoc = 0, kqTruoc = 0;
    if (nen != nenTruoc || mau.rgba() != mauTruoc || kqTruoc == 0) {
        QImage thu(67, 1, anh->format());
        thu.fill(nen);
        QPainter ve(&thu);
        ve.fillRect(QRect(1, 0, 66, 1), mau);
        ve.end();
        const QRgb *d = reinterpret_cast<const QRgb *>(thu.constScanLine(0));
        if (qAlpha(d[1]) != 255 || std::any_of(d + 2, d + 67, [d](QRgb x) { return x != d[1]; }))
            return false;
        nenTruoc = nen;
        mauTruoc = mau.rgba();
        kqTruoc = d[1];
    }
    *kq = kqTruoc;
    return true;
}

// Fusion draws a group box's frame from a small image whose edges are the same along their
// length and whose inside is one translucent shade, scaled over the whole box: most of a form's
// painting where a list fills the box. The same pixels are drawn as its corners, its edges'
// lines and one fill of that shade.
class KieuKhungNhom : public QProxyStyle
{
public:
    explicit KieuKhungNhom(QStyle *goc) : QProxyStyle(goc) { setObjectName(goc->objectName()); }

    static bool dungDuoc()
    {
        const Anh &a = anh();
        return !a.hinh.isNull();
    }

    void drawPrimitive(PrimitiveElement pe, const QStyleOption *o, QPainter *p, const QWidget *w) const override
    {
        if (pe != PE_FrameGroupBox || !veKhung(o, p, w))
            QProxyStyle::drawPrimitive(pe, o, p, w);
    }

    // A title bar's icons, read once: every sub-window made its menu's icons from their images
    // again. They depend on neither the widget nor its direction.
    QIcon standardIcon(StandardPixmap sp, const QStyleOption *o, const QWidget *w) const override
    {
        if (o || sp < SP_TitleBarMenuButton || sp > SP_TitleBarContextHelpButton)
            return QProxyStyle::standardIcon(sp, o, w);
        QIcon &i = m_bieuTuong[sp];
        if (i.isNull())
            i = QProxyStyle::standardIcon(sp, o, w);
        return i;
    }

private:
    mutable QHash<int, QIcon> m_bieuTuong;
    static constexpr int kLe = 6;

    struct Anh {
        QPixmap hinh;
        QColor trong;
        // The edges' lines, from the outside in: top, bottom, left, right.
        QColor canh[4][kLe];
    };

    // The colour whose fill draws the premultiplied pixel pm exactly, if one does: an 8-bit
    // colour made from it again may round a shade off.
    static bool mauCua(QRgb pm, QColor *kq)
    {
        const int a = qAlpha(pm);
        if (a == 0) {
            *kq = QColor(0, 0, 0, 0);
            return pm == 0;
        }
        QImage thu(1, 1, QImage::Format_ARGB32_Premultiplied);
        const auto ve = [&thu](const QColor &c) {
            thu.fill(0);
            QPainter p(&thu);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(QRect(0, 0, 1, 1), c);
            p.end();
            return reinterpret_cast<const QRgb *>(thu.constScanLine(0))[0];
        };
        const QRgb goc = qUnpremultiply(pm);
        int kenh[3] = {qRed(goc), qGreen(goc), qBlue(goc)};
        const int dich[3] = {qRed(pm), qGreen(pm), qBlue(pm)};
        for (int k = 0; k < 3; ++k) {
            bool thay = false;
            for (int d : {0, 1, -1, 2, -2, 3, -3, 4, -4}) {
                int c[3] = {kenh[0], kenh[1], kenh[2]};
                c[k] += d;
                if (c[k] < 0 || c[k] > 255)
                    continue;
                const QRgb ra = ve(QColor(c[0], c[1], c[2], a));
                if ((k == 0 ? qRed(ra) : k == 1 ? qGreen(ra) : qBlue(ra)) == dich[k]) {
                    kenh[k] = c[k];
                    thay = true;
                    break;
                }
            }
            if (!thay)
                return false;
        }
        *kq = QColor(kenh[0], kenh[1], kenh[2], a);
        return ve(*kq) == pm;
    }

    // Fusion's frame image, kept only if it is as described above.
    static const Anh &anh()
    {
        static const Anh a = [] {
            Anh kq;
            const QPixmap hinh(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
            const QImage i = hinh.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const int w = i.width(), h = i.height();
            if (hinh.isNull() || hinh.devicePixelRatio() != 1 || w <= 2 * kLe || h <= 2 * kLe)
                return kq;
            const auto diem = [&i](int x, int y) { return reinterpret_cast<const QRgb *>(i.constScanLine(y))[x]; };
            const QRgb trong = diem(kLe, kLe);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool giuaX = x >= kLe && x < w - kLe, giuaY = y >= kLe && y < h - kLe;
                    if (giuaX && giuaY ? diem(x, y) != trong
                                       : (giuaX && diem(x, y) != diem(kLe, y)) || (giuaY && diem(x, y) != diem(x, kLe)))
                        return kq;
                }
            bool du = mauCua(trong, &kq.trong);
            for (int d = 0; d < kLe && du; ++d)
                du = mauCua(diem(kLe, d), &kq.canh[0][d]) && mauCua(diem(kLe, h - 1 - d), &kq.canh[1][d])
                     && mauCua(diem(d, kLe), &kq.canh[2][d]) && mauCua(diem(w - 1 - d, kLe), &kq.canh[3][d]);
            if (du)
                kq.hinh = hinh;
            return kq;
        }();
        return a;
    }

    bool veKhung(const QStyleOption *o, QPainter *p, const QWidget *w) const
    {
        const Anh &a = anh();
        if (a.hinh.isNull() || p->transform().type() > QTransform::TxTranslate)
            return false;
        // The frame starts below the title as Fusion places it.
        const auto *hop = qobject_cast<const QGroupBox *>(w);
        const int tren = hop && !hop->isCheckable() && hop->title().isEmpty()
                             ? 3
                             : qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), o->fontMetrics.height()) + 3;
        const QRect k = o->rect.adjusted(0, tren, 0, 0);
        if (k.width() <= 2 * kLe || k.height() <= 2 * kLe)
            return false;
        const int sw = a.hinh.width(), sh = a.hinh.height(), kw = k.width() - 2 * kLe, kh = k.height() - 2 * kLe;
        const int l = k.left(), t = k.top(), r = k.right() + 1 - kLe, b = k.bottom() + 1 - kLe;
        p->drawPixmap(QRect(l, t, kLe, kLe), a.hinh, QRect(0, 0, kLe, kLe));
        p->drawPixmap(QRect(r, t, kLe, kLe), a.hinh, QRect(sw - kLe, 0, kLe, kLe));
        p->drawPixmap(QRect(l, b, kLe, kLe), a.hinh, QRect(0, sh - kLe, kLe, kLe));
        p->drawPixmap(QRect(r, b, kLe, kLe), a.hinh, QRect(sw - kLe, sh - kLe, kLe, kLe));
        const auto ve = [p](const QRect &o, const QColor &mau) {
            if (mau.alpha() != 0)
                p->fillRect(o, mau);
        };
        // An edge's inner lines of the inside's shade are filled with the inside.
        int n[4];
        for (int c = 0; c < 4; ++c) {
            n[c] = kLe;
            while (n[c] > 0 && a.canh[c][n[c] - 1] == a.trong)
                --n[c];
        }
        for (int d = 0; d < kLe; ++d) {
            if (d < n[0])
                ve(QRect(l + kLe, t + d, kw, 1), a.canh[0][d]);
            if (d < n[1])
                ve(QRect(l + kLe, k.bottom() - d, kw, 1), a.canh[1][d]);
            if (d < n[2])
                ve(QRect(l + d, t + kLe, 1, kh), a.canh[2][d]);
            if (d < n[3])
                ve(QRect(k.right() - d, t + kLe, 1, kh), a.canh[3][d]);
        }
        ve(QRect(l + kLe, t + n[0], kw, kLe - n[0]), a.trong);
        ve(QRect(l + kLe, k.bottom() + 1 - kLe, kw, kLe - n[1]), a.trong);
        // The inside, most of the box: over one opaque colour, filled with the blend's colour.
        const QRect giua(l + n[2], t + kLe, k.width() - n[2] - n[3], kh);
        QRgb tron;
        if (mauTrenNen(p, giua, a.trong, &tron))
            p->fillRect(giua, QColor::fromRgba(tron));
        else
            ve(giua, a.trong);
        return true;
    }
};

} // namespace

void caiDatKieuChung()
{
    QStyle *goc = QApplication::style();
    if (!goc || dynamic_cast<KieuKhungNhom *>(goc) || goc->objectName() != QLatin1String("fusion")
        || !KieuKhungNhom::dungDuoc())
        return;
    QApplication::setStyle(new KieuKhungNhom(QStyleFactory::create(goc->objectName())));
}

int rongTieuDe(const QWidget *w)
{
    // The window's icon and its three buttons stand beside the title, each about as wide as
    // the bar is high.
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    const int nut = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    return fm.horizontalAdvance(w->windowTitle()) + 4 * nut + 16;
}

void caiDatGiaoDienChung()
{
    datLocaleChuongTrinh();
    caiDatKieuChung();
    static BoLocGiaoDien *boLoc = nullptr;
    if (!boLoc && qApp) {
        boLoc = new BoLocGiaoDien(qApp);
        qApp->installEventFilter(boLoc);
    }
}

namespace {

QtMessageHandler g_xuLyTruoc = nullptr;

// Qt writes its "No matching signal" note as a plain warning; it follows the rule of its
// category as its other slot-name notes do.
void locNhatKy(QtMsgType loai, const QMessageLogContext &ngu, const QString &chu)
{
    static const QLoggingCategory khe("qt.core.qmetaobject.connectslotsbyname");
    if (loai == QtWarningMsg && chu.startsWith(QLatin1String("QMetaObject::connectSlotsByName: No matching signal"))
        && !khe.isWarningEnabled())
        return;
    // Qt's own attempt to open a connection that only the program opens (config_sqlconnect):
    // it is refused at once, and the program's opening follows.
    if (loai == QtWarningMsg && chu.startsWith(QLatin1String("QSqlDatabasePrivate::database: unable to open database"))
        && chu.contains(QLatin1String("qelvo-chi-mo-qua-chuong-trinh")))
        return;
    if (g_xuLyTruoc)
        g_xuLyTruoc(loai, ngu, chu);
}

} // namespace

void tatNhatKyGoLoi()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\n"
                                                    "qt.core.qmetaobject.connectslotsbyname=false"));
    static bool daCai = false;
    if (!daCai) {
        daCai = true;
        g_xuLyTruoc = qInstallMessageHandler(locNhatKy);
    }
}
