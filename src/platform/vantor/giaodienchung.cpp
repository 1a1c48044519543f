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
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QLoggingCategory>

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

} // namespace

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
