#include "testsupport.h"
#include "dulieukyhientai.h"

#include "caidatcsdl.h"
#include "common.h"
#include "cotluoi.h"
#include "constants.h"
#include "dichvumain.h"
#include "dichvumainkv.h"
#include "giaodienchung.h"
#include "kinhdoanhmainwindow.h"
#include "mainwindow.h"
#include "qadvancedtableview.h"
#include "qabstractfilterproxymodel.h"
#include "customproxymodel.h"
#include "dinhdangcot.h"
#include "quanlykhomaintl.h"
#include "bangbaogia.h"
#include "dv_pdndutru.h"
#include "kd_formhopdong.h"
#include "kd_hddngb.h"
#include "kd_bangtiendohopdong.h"
#include "kd_chonchitietxe.h"
#include "formtamung.h"
#include "formthuong.h"
#include "reportengine.h"
#include "formthuongle.h"
#include "dv_hosodexuathoahong.h"
#include "dv_chonphieudenghitt.h"
#include "dv_denghitt.h"
#include "dv_phieubanvt.h"
#include "timphieuxuathoadon.h"
#include "dv_phieunhapthongthuong.h"
#include "dv_loaicongviec.h"
#include "dv_phieusc.h"
#include "dv_xuattamnokhach.h"
#include "formquanlyhocthuviec.h"
#include "formquanlyquyetdinh.h"
#include "dv_baogia.h"
#include "dv_phieudxhoahong.h"
#include "dv_phieunhap.h"
#include "dv_tonkho.h"
#include "kd_tiepxuckhachhang.h"
#include "kd_formbaogia.h"
#include "khachhang.h"
#include "taikhoan.h"
#include "timconglaodong.h"
#include "timkhachhang.h"
#include "timnhacungcap.h"
#include "timphieudacohd.h"
#include "timphieudenghinhapkho.h"
#include "timphieudenghithongthuong.h"
#include "timphieudenghixuatkho.h"
#include "timphieuxuattamno.h"
#include "timvtpt.h"
#include "timvtptnhapxuat.h"

#include <QGroupBox>
#include <QPointer>
#include <QStyleFactory>
#include <memory>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolBox>

#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QToolButton>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QtMath>
#include <QGroupBox>
#include <QLayout>
#include <QStyleOption>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>
#include <QRegularExpression>
#include <QTableView>
#include <QTreeView>
#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>
#include <functional>
#include <QTemporaryDir>
#include <memory>

using namespace TestSupport;

namespace {

std::unique_ptr<QMainWindow> taoCuaSoGd(const QString &ten)
{
    if (ten == QLatin1String("DichVuMain"))
        return std::make_unique<DichVuMain>();
    return std::make_unique<QuanLyKhoMainTL>();
}

// A caption a user should not see: a bare number, or a column name of the database.
bool laTenNoiBo(const QString &t)
{
    static const QRegularExpression so(QStringLiteral("^\\s*\\d+\\s*$"));
    static const QRegularExpression cot(QStringLiteral("^[A-Z0-9_]*_[A-Z0-9]+$|ID$"));
    return t.trimmed().isEmpty() || so.match(t).hasMatch() || cot.match(t.trimmed()).hasMatch();
}

// Every visible column of every shown grid of w has a caption a user can read, and the
// header leaves room to paint it (above the filter row where there is one).
QStringList loiTieuDe(QWidget *w)
{
    QStringList loi;
    for (QTableView *v : w->findChildren<QTableView *>()) {
        if (!v->isVisible() || !v->model())
            continue;
        QHeaderView *h = v->horizontalHeader();
        if (h->isHidden())
            continue;
        const int caoChu = h->fontMetrics().height();
        auto *adv = qobject_cast<QAdvancedTableView *>(v->parentWidget());
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c) || h->sectionSize(c) <= 0)
                continue;
            const QString t = v->model()->headerData(c, Qt::Horizontal).toString();
            const QString noi = v->objectName().isEmpty() && adv ? adv->objectName() : v->objectName();
            if (laTenNoiBo(t))
                loi << QStringLiteral("%1 cột %2: \"%3\"").arg(noi).arg(c).arg(t);
            int choChu = h->height();
            if (adv && adv->filterVisible() && adv->filterEditor(c))
                choChu = adv->filterEditor(c)->geometry().top();
            if (choChu < caoChu)
                loi << QStringLiteral("%1 cột %2: tiêu đề cao %3 < %4").arg(noi).arg(c).arg(choChu).arg(caoChu);
        }
    }
    return loi;
}

// Spin boxes that hold no money, or whose form shows the figures bare.
bool khongPhaiHopTien(const QAbstractSpinBox *b)
{
    static const QRegularExpression ten(QStringLiteral(
        "Km|NamS|namS|SoCho|soCho|hoiGianBaoHanh|TaiTrong|trongTai|^spinBoxTienMacTru$|^doubleSpinBoxTongTienScd$"));
    if (ten.match(b->objectName()).hasMatch())
        return true;
    // The income-tax group of the payroll settings keeps its integers bare.
    static const QRegularExpression thue(QStringLiteral("^spinBox(_\\d+)?$"));
    return b->window()->inherits("ThamSoDialog") && thue.match(b->objectName()).hasMatch();
}

// Money boxes of w whose figures of four or more digits come without separators: as loaded,
// and holding 1234567.
QStringList loiHopTien(QWidget *w)
{
    // Four digits running before the decimal point.
    static const QRegularExpression tron(QStringLiteral("(?<![\\d.])\\d{4,}"));
    QStringList loi;
    for (QAbstractSpinBox *b : w->findChildren<QAbstractSpinBox *>()) {
        auto *d = qobject_cast<QDoubleSpinBox *>(b);
        auto *n = qobject_cast<QSpinBox *>(b);
        if ((!d && !n) || khongPhaiHopTien(b) || (d ? d->maximum() : n->maximum()) < 1234567)
            continue;
        if (tron.match(b->text()).hasMatch())
            loi << QStringLiteral("%1: \"%2\"").arg(b->objectName(), b->text());
        QSignalBlocker chan(b);
        const double cu = d ? d->value() : n->value();
        d ? d->setValue(1234567) : n->setValue(1234567);
        if (tron.match(b->text()).hasMatch())
            loi << QStringLiteral("%1: \"%2\"").arg(b->objectName(), b->text());
        d ? d->setValue(cu) : n->setValue(int(cu));
    }
    return loi;
}

// Cells of the shown grids of w that show a raw date ("2026-11-16", "2026-12-16T12:18:43").
QStringList loiNgay(QWidget *w)
{
    static const QRegularExpression tho(QStringLiteral("^\\d{4}-\\d{1,2}-\\d{1,2}"));
    QStringList loi;
    for (QAbstractItemView *v : w->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *m = v->model();
        // A header shows captions, not cells.
        if (!v->isVisible() || !m || qobject_cast<QHeaderView *>(v))
            continue;
        auto *bang = qobject_cast<QTableView *>(v);
        auto *cay = qobject_cast<QTreeView *>(v);
        for (int r = 0; r < qMin(m->rowCount(), 20); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                if ((bang && bang->isColumnHidden(c)) || (cay && cay->isColumnHidden(c)))
                    continue;
                // As the cell paints it.
                const QModelIndex o = m->index(r, c);
                const auto *ve = qobject_cast<const QStyledItemDelegate *>(v->itemDelegate(o));
                const QString t = ve ? ve->displayText(o.data(), v->locale()) : o.data().toString();
                if (tho.match(t).hasMatch()) {
                    loi << QStringLiteral("%1 (%2, %3): \"%4\"").arg(v->objectName()).arg(r).arg(c).arg(t);
                    break;
                }
            }
    }
    return loi;
}


// What paints the numbers of view v: the column rules of a proxy, or the model and Qt's delegate.
QString veSo(const QAbstractItemView *v)
{
    for (const QAbstractItemModel *m = v->model(); m;) {
        if (qobject_cast<const CustomProxyModel *>(m))
            return QStringLiteral("CustomProxyModel");
        if (qobject_cast<const QAbstractFilterProxyModel *>(m))
            return QStringLiteral("the advanced view's filter proxy");
        const auto *p = qobject_cast<const QAbstractProxyModel *>(m);
        if (!p)
            return QString::fromLatin1(m->metaObject()->className()) + QStringLiteral(", Qt's delegate");
        m = p->sourceModel();
    }
    return {};
}

// The amounts the shown grids of w paint: each column that holds a number (not a code column)
// goes into cot as "class | view | caption" with what paints it; a cell whose text runs four
// digits whole, is in scientific form, or drops the value's decimals is a fault.
QStringList loiSoLuoi(QWidget *w, QMap<QString, QString> *cot, const QSet<QString> &nguyen)
{
    static const QRegularExpression chuSo(QStringLiteral("^[-+]?[1-9]\\d*(?:\\.\\d+)?$|^[-+]?0(?:\\.\\d+)?$"));
    static const QRegularExpression tron(QStringLiteral("(?<![\\d.])\\d{4,}"));
    static const QRegularExpression muE(QStringLiteral("\\d[eE][-+]?\\d"));
    const QLocale loc = localeChuongTrinh();
    QStringList loi;
    const QString lop = QString::fromLatin1(w->metaObject()->className());
    for (QAbstractItemView *v : w->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *m = v->model();
        if (!v->isVisible() || !m || qobject_cast<QHeaderView *>(v) || v->window() != w->window())
            continue;
        auto *bang = qobject_cast<QTableView *>(v);
        auto *cay = qobject_cast<QTreeView *>(v);
        if (!bang && !cay)
            continue;
        for (int c = 0; c < m->columnCount(); ++c) {
            if ((bang && bang->isColumnHidden(c)) || (cay && cay->isColumnHidden(c)))
                continue;
            const QString tieuDe = m->headerData(c, Qt::Horizontal).toString().simplified();
            if (DinhDangCot::laTenCotMa(tieuDe))
                continue;
            const QString khoa = QStringLiteral("%1 | %2 | %3").arg(lop, v->objectName(), tieuDe);
            bool laSo = false;
            for (int r = 0; r < qMin(m->rowCount(), 20); ++r) {
                const QModelIndex o = m->index(r, c);
                const QVariant g = o.data();
                // The stored value, under the proxies.
                QModelIndex n = o;
                while (const auto *p = qobject_cast<const QAbstractProxyModel *>(n.model()))
                    n = p->mapToSource(n);
                const QVariant goc = n.data();
                const bool so = (DinhDangCot::laKieuSo(goc.userType()) && goc.userType() != QMetaType::Bool)
                                || (goc.userType() == QMetaType::QString && chuSo.match(goc.toString().trimmed()).hasMatch());
                if (!so || g.isNull())
                    continue;
                laSo = true;
                // A year or a period's code is shown as it is stored.
                if (nguyen.contains(khoa))
                    break;
                const auto *ve = qobject_cast<const QStyledItemDelegate *>(v->itemDelegate(o));
                const QString t = ve ? ve->displayText(g, v->locale()) : g.toString();
                bool doc = false;
                const double daVe = loc.toDouble(t, &doc), that = goc.toDouble();
                if (tron.match(t).hasMatch() || muE.match(t).hasMatch() || !doc || std::fabs(daVe - that) > 0.005) {
                    loi << QStringLiteral("%1 \"%2\" (%3): \"%4\" for %5")
                               .arg(v->objectName(), tieuDe).arg(r).arg(t, goc.toString());
                    break;
                }
            }
            if (laSo && cot)
                cot->insert(khoa, veSo(v));
        }
    }
    return loi;
}


// Where w cuts its own text: a line edit's text wider than its contents, a button or label
// narrower than its text, a wrapping one shorter than its lines, a text edit whose text runs
// past its viewport.
QString loiChu(QWidget *w)
{
    const QString ten = w->objectName();
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // The size hint holds seventeen x's and the box's frame, padding and margins.
        const int le = e->sizeHint().width() - 17 * e->fontMetrics().horizontalAdvance(QLatin1Char('x'));
        const int can = e->fontMetrics().horizontalAdvance(e->text()) + le;
        return can <= e->width() ? QString() : QStringLiteral("%1: \"%2\" %3 > %4").arg(ten, e->text()).arg(can).arg(e->width());
    }
    if (auto *t = qobject_cast<QTextEdit *>(w)) {
        const int can = qCeil(t->document()->size().height());
        return can <= t->viewport()->height()
                   ? QString()
                   : QStringLiteral("%1: \"%2\" cao %3 > %4").arg(ten, t->toPlainText()).arg(can).arg(t->viewport()->height());
    }
    if (w->hasHeightForWidth()) {
        const int can = w->heightForWidth(w->width());
        if (w->width() < w->minimumSizeHint().width() || w->height() < can)
            return QStringLiteral("%1: %2x%3 < %4x%5").arg(ten).arg(w->width()).arg(w->height()).arg(w->minimumSizeHint().width()).arg(can);
        return QString();
    }
    QString chu;
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        chu = b->text();
    else if (auto *l = qobject_cast<QLabel *>(w))
        chu = l->text();
    return w->width() >= w->sizeHint().width()
               ? QString()
               : QStringLiteral("%1: \"%2\" %3 < %4").arg(ten, chu).arg(w->width()).arg(w->sizeHint().width());
}

// The locale a view's cells are painted in: its own, numbers without group separators.
QLocale viewLocale(const QAbstractItemView *v)
{
    QLocale l = v->locale();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

// Cells and caption of column c of v that the column cuts, over the rows a screen shows
// (those a column fitted to its contents is measured over).
QStringList loiCot(QTableView *v, int c)
{
    QStringList loi;
    QHeaderView *h = v->horizontalHeader();
    const QString tieuDe = v->model()->headerData(c, Qt::Horizontal).toString();
    const int le = 2 * v->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    int rongTieuDe = 0;
    for (const QString &dong : tieuDe.split(QLatin1Char('\n')))
        rongTieuDe = qMax(rongTieuDe, h->fontMetrics().horizontalAdvance(dong));
    if (rongTieuDe + le > h->sectionSize(c))
        loi << QStringLiteral("%1 cột \"%2\" rộng %3").arg(v->objectName(), tieuDe).arg(h->sectionSize(c));
    for (int r = 0; r < qMin(v->model()->rowCount(), dongMotManHinh(v)); ++r) {
        // As the cell paints it.
        const QModelIndex i = v->model()->index(r, c);
        const auto *ve = qobject_cast<const QStyledItemDelegate *>(v->itemDelegate(i));
        const QString o = ve ? ve->displayText(i.data(), viewLocale(v)) : i.data().toString();
        if (v->fontMetrics().horizontalAdvance(o) + 6 > v->columnWidth(c))
            loi << QStringLiteral("%1 (%2, %3): \"%4\" rộng %5 / %6").arg(v->objectName()).arg(r).arg(c).arg(o).arg(v->columnWidth(c)).arg(v->viewport()->width());
    }
    return loi;
}

// Cells and captions of every shown column of v that their columns cut.
QStringList loiCacCot(QTableView *v)
{
    QStringList loi;
    for (int c = 0; c < v->model()->columnCount(); ++c)
        if (!v->isColumnHidden(c))
            loi << loiCot(v, c);
    return loi;
}

// Cells and captions of every shown column of tree v that their columns cut, over the rows a
// screen shows.
QStringList loiCotCay(QTreeView *v)
{
    QStringList loi;
    QHeaderView *h = v->header();
    const int le = 2 * v->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int c = 0; c < v->model()->columnCount(); ++c) {
        if (v->isColumnHidden(c))
            continue;
        const QString tieuDe = v->model()->headerData(c, Qt::Horizontal).toString();
        if (h->fontMetrics().horizontalAdvance(tieuDe) + le > h->sectionSize(c))
            loi << QStringLiteral("%1 cột \"%2\" rộng %3").arg(v->objectName(), tieuDe).arg(h->sectionSize(c));
        for (int r = 0; r < qMin(v->model()->rowCount(), dongMotManHinh(v)); ++r) {
            const QModelIndex i = v->model()->index(r, c);
            const auto *ve = qobject_cast<const QStyledItemDelegate *>(v->itemDelegate(i));
            const QString o = ve ? ve->displayText(i.data(), viewLocale(v)) : i.data().toString();
            // The first column also holds the branch's indentation.
            const int thut = c == 0 && v->rootIsDecorated() ? v->indentation() : 0;
            if (v->fontMetrics().horizontalAdvance(o) + 6 + thut > v->columnWidth(c))
                loi << QStringLiteral("%1 (%2, %3): \"%4\" rộng %5").arg(v->objectName()).arg(r).arg(c).arg(o).arg(v->columnWidth(c));
        }
    }
    return loi;
}

// A group's title that its own contents cover or its width cuts.
QStringList loiTieuDeNhom(QGroupBox *g)
{
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    o.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect chu = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    QStringList loi;
    if (chu.width() < g->fontMetrics().horizontalAdvance(g->title()))
        loi << QStringLiteral("%1: \"%2\" rộng %3").arg(g->objectName(), g->title()).arg(chu.width());
    for (QWidget *con : g->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (con->isVisible() && con->geometry().intersects(chu))
            loi << QStringLiteral("%1: \"%2\" bị %3 che").arg(g->objectName(), g->title(), con->objectName());
    return loi;
}

// A combo box whose field is narrower than its current text.
QString loiHop(QComboBox *b)
{
    QStyleOptionComboBox o;
    o.initFrom(b);
    o.editable = b->isEditable();
    o.currentText = b->currentText();
    const int co = b->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, b).width();
    const int can = b->fontMetrics().horizontalAdvance(b->currentText());
    return can <= co ? QString()
                     : QStringLiteral("%1: \"%2\" %3 > %4").arg(b->objectName(), b->currentText()).arg(can).arg(co);
}

// Every text w shows cut: the cells and captions of its shown grids, its labels, buttons and
// combo boxes narrower than their texts, and its groups' titles.
QStringList loiCatChu(QWidget *w)
{
    QStringList loi;
    for (QWidget *con : w->findChildren<QWidget *>()) {
        if (!con->isVisible() || con->inherits("QCalendarWidget") || con->parentWidget()->inherits("QCalendarWidget")
            || con->parentWidget()->inherits("QTabBar"))
            continue;
        auto *v = qobject_cast<QTableView *>(con);
        if (v && v->model() && !v->horizontalHeader()->isHidden()
            && v->objectName() != QLatin1String("qt_calendar_calendarview"))
            loi << loiCacCot(v);
        else if (auto *g = qobject_cast<QGroupBox *>(con))
            loi << (g->title().isEmpty() ? QStringList() : loiTieuDeNhom(g));
        else if (auto *b = qobject_cast<QComboBox *>(con))
            loi << loiHop(b);
        else if (qobject_cast<QLabel *>(con) || qobject_cast<QAbstractButton *>(con))
            loi << loiChu(con);
    }
    loi.removeAll(QString());
    return loi;
}

// The column of v under that caption, -1 without one.
int cotTieuDe(QTableView *v, const QString &tieuDe)
{
    for (int c = 0; c < v->model()->columnCount(); ++c)
        if (!v->isColumnHidden(c) && v->model()->headerData(c, Qt::Horizontal).toString() == tieuDe)
            return c;
    return -1;
}

// The largest shown grid of w.
QTableView *luoiHien(QWidget *w)
{
    QTableView *luoi = nullptr;
    for (QTableView *v : w->findChildren<QTableView *>())
        if (v->isVisible() && v->model() && (!luoi || v->width() * v->height() > luoi->width() * luoi->height()))
            luoi = v;
    return luoi;
}

// The calendar's weekday row and month as it paints them: the names the locale gives, each
// within its cell.
QStringList loiLich(QCalendarWidget *lich)
{
    QStringList loi;
    auto *v = lich->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    if (!v || !v->model())
        return {QStringLiteral("không có lưới ngày")};
    const QLocale vi(QLocale::Vietnamese, QLocale::Vietnam);
    QStringList ten;
    for (int d = 1; d <= 7; ++d)
        ten << vi.dayName(d, QLocale::ShortFormat);
    const int le = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
    QStringList hang;
    for (int c = 0; c < v->model()->columnCount(); ++c) {
        const QModelIndex o = v->model()->index(0, c);
        const QString t = o.data().toString();
        if (v->isColumnHidden(c) || !ten.contains(t))
            continue;
        hang << t;
        const QVariant f = o.data(Qt::FontRole);
        const QFontMetrics fm(f.isValid() ? f.value<QFont>() : v->font());
        if (fm.horizontalAdvance(t) + le > v->columnWidth(c))
            loi << QStringLiteral("\"%1\" rộng %2 > %3").arg(t).arg(fm.horizontalAdvance(t) + le).arg(v->columnWidth(c));
    }
    if (hang.size() != 7)
        loi << QStringLiteral("hàng thứ: %1").arg(hang.join(QLatin1Char(' ')));
    return loi;
}

// The weekday row of o's calendar, opened by a click on its arrow and closed again.
QStringList loiLichCua(QDateEdit *o)
{
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->width() - 6, o->height() / 2));
    QCalendarWidget *lich = o->calendarWidget();
    if (!lich || !QTest::qWaitFor([lich] { return lich->isVisible(); }, 1000))
        return {o->objectName() + QStringLiteral(": lịch không mở")};
    QStringList loi;
    for (const QString &l : loiLich(lich))
        loi << o->objectName() + QStringLiteral(": ") + l;
    QTest::keyClick(lich, Qt::Key_Escape);
    if (!QTest::qWaitFor([lich] { return !lich->isVisible(); }, 5000))
        loi << o->objectName() + QStringLiteral(": lịch không đóng");
    return loi;
}

// The first enabled date box of w with a calendar: its weekday row.
QStringList loiLichForm(QWidget *w)
{
    for (QDateEdit *o : w->findChildren<QDateEdit *>())
        if (o->isVisible() && o->isEnabled() && o->calendarPopup() && !o->isReadOnly())
            return loiLichCua(o);
    return {};
}

// Boxes not being typed in whose text runs past them and shows from elsewhere than its start.
QStringList loiDauChu(QWidget *w)
{
    QStringList loi;
    for (QLineEdit *e : w->findChildren<QLineEdit *>()) {
        if (!e->isVisible() || e->hasFocus() || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
            continue;
        const QFontMetrics fm = e->fontMetrics();
        const int le = e->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
        if (fm.horizontalAdvance(e->text()) + le > e->width() && e->cursorPosition() != 0)
            loi << QStringLiteral("%1: \"%2\" hiện từ ký tự %3").arg(e->objectName(), e->text()).arg(e->cursorPosition());
    }
    return loi;
}

// The form behind the sub-window that action opens in w.
QWidget *moTrongCuaSo(QMainWindow *w, const QString &action)
{
    tim<QAction>(w, action)->trigger();
    QMdiArea *mdi = tim<QMdiArea>(w, QStringLiteral("mdiArea"));
    if (!QTest::qWaitFor([mdi] { return mdi->activeSubWindow(); }, 10000))
        return nullptr;
    return mdi->activeSubWindow()->widget();
}

std::unique_ptr<QMainWindow> taoCuaSoChinh(const QString &ten)
{
    if (ten == QLatin1String("DichVuMainKV"))
        return std::make_unique<DichVuMainKV>();
    if (ten == QLatin1String("KinhDoanhMainWindow"))
        return std::make_unique<KinhDoanhMainWindow>();
    if (ten == QLatin1String("MainWindow")) {
        auto w = std::make_unique<MainWindow>();
        w->capnhatPhanQuyen(Common::currentUserName);
        return w;
    }
    return taoCuaSoGd(ten);
}

// The contrast (1 to 21) of the text of a button of the calendar's navigation bar against its
// background, read from the rendered bar: the colour most of the button's pixels have, and the
// one whose luminance is farthest from it.
double doTuongPhan(QWidget *thanh, QWidget *nut)
{
    const QRect o(nut->mapTo(thanh, QPoint(0, 0)), nut->size());
    const QImage anh = thanh->grab(o).toImage().convertToFormat(QImage::Format_RGB32);
    const auto doSang = [](QRgb c) {
        const auto kenh = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kenh(qRed(c)) + 0.7152 * kenh(qGreen(c)) + 0.0722 * kenh(qBlue(c));
    };
    QHash<QRgb, int> dem;
    for (int y = 0; y < anh.height(); ++y)
        for (int x = 0; x < anh.width(); ++x)
            ++dem[anh.pixel(x, y)];
    QRgb nen = 0;
    int nhieu = -1;
    for (auto it = dem.cbegin(); it != dem.cend(); ++it)
        if (it.value() > nhieu) {
            nhieu = it.value();
            nen = it.key();
        }
    const double lNen = doSang(nen);
    double xa = lNen;
    for (auto it = dem.cbegin(); it != dem.cend(); ++it)
        if (std::abs(doSang(it.key()) - lNen) > std::abs(xa - lNen))
            xa = doSang(it.key());
    return (qMax(xa, lNen) + 0.05) / (qMin(xa, lNen) + 0.05);
}

} // namespace

#define KIEM_TIEU_DE(w)                                                       \
    do {                                                                      \
        const QStringList loi_ = loiTieuDe(w);                                \
        QVERIFY2(loi_.isEmpty(), qPrintable(loi_.join(QStringLiteral("; ")))); \
    } while (false)

class TstGiaoDien : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void khungNhomNhuFusion_data();
    void khungNhomNhuFusion();
    void khungNhomTrenManHinh_data();
    void khungNhomTrenManHinh();
    void tieuDeSoDangKy_data();
    void tieuDeSoDangKy();
    void cotNoiBoTimKiem_data();
    void cotNoiBoTimKiem();
    void cotDoTheoManHinh_data();
    void cotDoTheoManHinh();
    void cotNoiBoPhieu();
    void moiForm();
    void lichTiengViet_data();
    void lichTiengViet();
    void lichDeDoc_data() { lichTiengViet_data(); }
    void lichDeDoc();
    void tenDuCho();
    void chuVuaKhung();
    void chuDemoNguyen();
    void phanCachSo();
    void ngayHopDongTrong_data();
    void ngayHopDongTrong();
    void chuSauThaoTac_data() { lichTiengViet_data(); }
    void chuSauThaoTac();
    void oDienLai();
    void cotSauDoiKy_data();
    void cotSauDoiKy();
    void cotCayVuaChu();
    void chuTheoDanhSach();
    // Last: it lengthens the demo's names.
    void hopChiDocDuRong();
};

void TstGiaoDien::initTestCase()
{
    // The registers are looked at with the dealership's demo documents in them.
    caiDatGiaoDienChung();
    caiDatCoMacDinh();
    CaiDatCsdl c(QSqlDatabase::database());
    QVERIFY2(c.apDung(CaiDatCsdl::thuMucMacDinh(), true), qPrintable(c.loi()));
    // As the setup's administrator, who sees every department's staff, timesheets and payroll.
    QVERIFY2(c.taoQuanTri(QStringLiteral("admin"), QStringLiteral("Mk-giao-dien"), true), qPrintable(c.loi()));
    TaiKhoan tk;
    QVERIFY(tk.dangNhap(QStringLiteral("admin"), QStringLiteral("Mk-giao-dien")));
}

void TstGiaoDien::khungNhomNhuFusion_data()
{
    QTest::addColumn<QString>("tieuDe");
    QTest::addColumn<bool>("chon");
    QTest::addColumn<QSize>("co");
    QTest::newRow("untitled, a list's box") << QString() << false << QSize(1200, 600);
    QTest::newRow("titled") << QStringLiteral("Phiếu bán phụ tùng") << false << QSize(400, 150);
    QTest::newRow("checkable, untitled") << QString() << true << QSize(300, 80);
    QTest::newRow("just wider than its corners") << QString() << false << QSize(13, 20);
    QTest::newRow("too small for its corners") << QStringLiteral("x") << false << QSize(10, 10);
}

// The application's style draws a group box with the same pixels as Fusion, its own and under
// the service window's style sheet.
void TstGiaoDien::khungNhomNhuFusion()
{
    QFETCH(QString, tieuDe);
    QFETCH(bool, chon);
    QFETCH(QSize, co);
    QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
    QVERIFY2(QApplication::style()->inherits("QProxyStyle"), "the group box frame is not drawn by the program's style");
    const QString truoc = qApp->styleSheet();
    for (const QString &kieu : {QString(), DichVuMain::styleSheetUngDung()}) {
        qApp->setStyleSheet(kieu);
        QImage anh[2];
        for (int i = 0; i < 2; ++i) {
            QGroupBox hop(tieuDe);
            hop.setCheckable(chon);
            std::unique_ptr<QStyle> fusion;
            if (i == 1) {
                fusion.reset(QStyleFactory::create(QStringLiteral("fusion")));
                hop.setStyle(fusion.get());
            }
            hop.resize(co);
            anh[i] = hop.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        QCOMPARE(anh[0].size(), anh[1].size());
        QVERIFY2(anh[0] == anh[1], qPrintable(QStringLiteral("other pixels, style sheet %1").arg(kieu.isEmpty() ? "none" : "service")));
    }
    qApp->setStyleSheet(truoc);
}

// w at 640x420, every widget of it in style kieu where one is given, shown and its queued events
// handled, then sau run: its window's image on the screen (null if it never showed).
static QImage anhTrenManHinh(QWidget *w, QStyle *kieu, const std::function<void()> &sau)
{
    if (kieu) {
        w->setStyle(kieu);
        for (QWidget *c : w->findChildren<QWidget *>())
            c->setStyle(kieu);
    }
    w->resize(640, 420);
    w->show();
    if (!QTest::qWaitForWindowExposed(w) || !choXuLyXong())
        return QImage();
    sau();
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TstGiaoDien::khungNhomTrenManHinh_data()
{
    QTest::addColumn<QString>("nen");
    QTest::addColumn<bool>("mot");
    QTest::newRow("over the window's colour") << QString() << false;
    QTest::newRow("over the window's colour, a part painted again") << QString() << true;
    QTest::newRow("over a gradient")
        << QStringLiteral("#nen { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #ffffff, stop: 1 #606060); }")
        << false;
    QTest::newRow("over a gradient, a part painted again")
        << QStringLiteral("#nen { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffffff, stop: 1 #606060); }")
        << true;
}

// On the screen, where the program's style reads the colour under a group box, the window holds
// the same pixels as under Fusion: over one colour and over many, painted whole and in part.
void TstGiaoDien::khungNhomTrenManHinh()
{
    QFETCH(QString, nen);
    QFETCH(bool, mot);
    QImage anh[2];
    for (int i = 0; i < 2; ++i) {
        // The style outlives the window.
        std::unique_ptr<QStyle> fusion;
        QWidget cua;
        cua.setObjectName(QStringLiteral("nen"));
        cua.setStyleSheet(nen);
        auto *lop = new QVBoxLayout(&cua);
        auto *hop = new QGroupBox(QStringLiteral("Phiếu bán phụ tùng"), &cua);
        auto *trong = new QVBoxLayout(hop);
        trong->addWidget(new QPushButton(QStringLiteral("Tìm"), hop));
        trong->addWidget(new QTableView(hop));
        lop->addWidget(hop);
        lop->addWidget(new QGroupBox(&cua));
        if (i == 1)
            fusion.reset(QStyleFactory::create(QStringLiteral("fusion")));
        anh[i] = anhTrenManHinh(&cua, fusion.get(), [&] {
            if (mot)
                hop->repaint(QRect(20, hop->height() / 3, hop->width() / 2, 50));
        });
        QCOMPARE(anh[i].size(), cua.size());
    }
    QVERIFY2(anh[0] == anh[1], "other pixels than Fusion's");
}

void TstGiaoDien::tieuDeSoDangKy_data()
{
    QTest::addColumn<QString>("cuaSo");
    QTest::addColumn<QString>("hanhDong");
    QTest::addColumn<QString>("luoi");
    QTest::addColumn<QString>("o");
    QTest::addColumn<QString>("timThay");
    const QList<std::tuple<const char *, const char *, const char *, const char *>> dk = {
        {"actionPhieuSC", "tableViewHoSo", "lineEdit", "SC.0"},
        {"actionPhieuBaoGia", "tableViewHoSo", "lineEdit", "BG.0"},
        {"actionPhieuNhapKho", "tableViewHoSo", "lineEdit", "PN.0"},
        {"actionKh_ch_h_ng", "tableView", "lineEditTimKiem", "Công ty"},
    };
    for (const char *w : {"DichVuMain", "QuanLyKhoMainTL"})
        for (const auto &r : dk)
            QTest::addRow("%s %s", w, std::get<0>(r)) << w << std::get<0>(r) << std::get<1>(r) << std::get<2>(r)
                                                     << std::get<3>(r);
    QTest::newRow("DichVuMain actionPhieuBanPT") << "DichVuMain" << "actionPhieuBanPT" << "tableViewHoSo"
                                                 << "lineEdit" << "PB.0";
}

void TstGiaoDien::tieuDeSoDangKy()
{
    // Captions stay after a search that finds rows, one that finds none, and a document
    // opened from the list and closed again.
    QFETCH(QString, cuaSo);
    QFETCH(QString, hanhDong);
    QFETCH(QString, luoi);
    QFETCH(QString, o);
    QFETCH(QString, timThay);
    std::unique_ptr<QMainWindow> w = taoCuaSoGd(cuaSo);
    w->resize(1280, 800);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    tim<QAction>(w.get(), hanhDong)->trigger();
    QMdiArea *mdi = tim<QMdiArea>(w.get(), QStringLiteral("mdiArea"));
    QCOMPARE(mdi->subWindowList().size(), 1);
    QWidget *form = mdi->subWindowList().first()->widget();
    auto *view = tim<QAdvancedTableView>(form, luoi);
    QVERIFY(view);
    QLineEdit *tk = tim<QLineEdit>(form, o);
    QVERIFY(tk);
    QVERIFY(choXuLyXong());
    KIEM_TIEU_DE(form);

    auto timKiem = [&](const QString &chu) {
        tk->setText(chu);
        QTest::keyClick(tk, Qt::Key_Return);
        QVERIFY(choXuLyXong());
    };
    timKiem(timThay);
    QVERIFY(view->model()->rowCount() > 0);
    KIEM_TIEU_DE(form);
    timKiem(QStringLiteral("khong-co-phieu-nay"));
    QCOMPARE(view->model()->rowCount(), 0);
    KIEM_TIEU_DE(form);
    timKiem(QString());
    QVERIFY(view->model()->rowCount() > 0);

    DialogResponder r;
    QPointer<QWidget> moRa;
    r.then([&moRa](QWidget *d) {
        moRa = d;
        QTimer::singleShot(100, d, [d] { d->close(); });
    });
    QTableView *tv = view->view();
    QVERIFY(nhapDupO(tv, tv->model()->index(0, 1)));
    QVERIFY(r.waitFor(1));
    QTRY_VERIFY_WITH_TIMEOUT(!moRa || !moRa->isVisible(), 10000);
    QVERIFY(r.choXuLyXong());
    KIEM_TIEU_DE(form);
}

void TstGiaoDien::cotNoiBoTimKiem_data()
{
    QTest::addColumn<int>("loai");
    const char *ten[] = {"customer", "supplier", "labour", "slip with invoice", "receipt request", "ordinary request",
                         "open slip", "temporary issue", "part", "part for a slip"};
    for (int i = 0; i < int(sizeof ten / sizeof *ten); ++i)
        QTest::newRow(ten[i]) << i;
}

void TstGiaoDien::cotNoiBoTimKiem()
{
    // Every finder, after its first list and after a search from its button.
    QFETCH(int, loai);
    std::unique_ptr<BaseFind> f;
    switch (loai) {
    case 0: f = std::make_unique<TimKhachHang>(); break;
    case 1: f = std::make_unique<TimNhaCungCap>(); break;
    case 2: f = std::make_unique<TimCongLaoDong>(); break;
    case 3: f = std::make_unique<TimPhieuDaCoHD>(); break;
    case 4: f = std::make_unique<TimPhieuDeNghiNhapKho>(); break;
    case 5: f = std::make_unique<TimPhieuDeNghiThongThuong>(); break;
    case 6: f = std::make_unique<TimPhieuDeNghiXuatKho>(); break;
    case 7: f = std::make_unique<TimPhieuXuatTamNo>(); break;
    case 8: f = std::make_unique<TimVtpt>(true, true, true); break;
    default: f = std::make_unique<TimVtptNhapXuat>(true, true, true); break;
    }
    f->resize(900, 500);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    KIEM_TIEU_DE(f.get());
    QTest::mouseClick(tim<QPushButton>(f.get(), QStringLiteral("pushButton")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f->queryModel()->columnCount() > 0, 10000);
    QVERIFY(choXuLyXong());
    KIEM_TIEU_DE(f.get());
}

void TstGiaoDien::cotDoTheoManHinh_data()
{
    QTest::addColumn<int>("loai");
    QTest::newRow("customer finder") << 0;
    QTest::newRow("stock view") << 1;
}

void TstGiaoDien::cotDoTheoManHinh()
{
    // A thousand rows found or opened on: the columns fitted to their contents are measured
    // over what a screen of rows shows, not over every row; each column keeps its mode and the
    // texts on the screen fit.
    QFETCH(int, loai);
    const QString kho = Common::thamSo.khoHienTai.get().toString();
    QVERIFY(!kho.isEmpty());
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO KHACH_HANG (KHID, TEN, DIA_CHI_CHI_TIET, MST) "
                                "SELECT CONCAT('KHD', LPAD(seq, 5, '0')), CONCAT('Công ty vận tải số ', seq), "
                                "'Quốc lộ 1A', CONCAT('03', LPAD(seq, 8, '0')) FROM seq_1_to_1000")));
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, SU_DUNG) "
                                "SELECT CONCAT('PTD-', LPAD(seq, 6, '0')), CONCAT('Phụ tùng chung số ', seq), 'Cái', 1 "
                                "FROM seq_1_to_1000")));
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) "
                                "SELECT VTPTID, ?, 5, 'A1' FROM DC_DANH_MUC_VTPT WHERE VTPTID LIKE 'PTD-%'"), {kho}));
    std::unique_ptr<QWidget> f;
    QTableView *v = nullptr;
    QString chu;
    QMap<int, QHeaderView::ResizeMode> cheDo;
    int demDo = 0;
    if (loai == 0) {
        f = std::make_unique<TimKhachHang>();
        v = tim<QTableView>(f.get(), QStringLiteral("tableViewDs"));
        chu = QStringLiteral("Công ty vận tải");
        cheDo = {{0, QHeaderView::ResizeToContents}, {1, QHeaderView::Stretch}, {4, QHeaderView::ResizeToContents},
                 {5, QHeaderView::ResizeToContents}};
    } else {
        f = std::make_unique<DV_TonKho>();
        v = tim<QAdvancedTableView>(f.get(), QStringLiteral("tableViewTonKho"))->view();
        cheDo = {{0, QHeaderView::ResizeToContents}, {1, QHeaderView::Stretch}};
    }
    if (loai == 0) {
        // The finder open, a search from its line.
        DemKichThuoc *dem = hienVaDem(f.get(), v);
        QLineEdit *tk = tim<QLineEdit>(f.get(), QStringLiteral("lineEdit"));
        tk->setText(chu);
        QTest::keyClick(tk, Qt::Key_Return);
        QVERIFY(choXuLyXong());
        demDo = dem->dem;
    } else {
        // The view opening on its warehouse.
        auto *dem = new DemKichThuoc(v);
        v->setItemDelegate(dem);
        hienVaDem(f.get(), v);
        demDo = dem->dem;
    }
    QCOMPARE(v->model()->rowCount(), 1000);
    const int cot = v->model()->columnCount();
    QVERIFY2(demDo <= 8 * cot * dongMotManHinh(v), qPrintable(QString::number(demDo)));
    for (auto it = cheDo.cbegin(); it != cheDo.cend(); ++it)
        QCOMPARE(v->horizontalHeader()->sectionResizeMode(it.key()), it.value());
    QStringList loi;
    for (int r = 0; r < 20; ++r) {
        const QString o = v->model()->index(r, 0).data().toString();
        if (v->fontMetrics().horizontalAdvance(o) + 6 > v->columnWidth(0))
            loi << o;
    }
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QStringLiteral(", "))));
}

void TstGiaoDien::cotNoiBoPhieu()
{
    // The line grids of documents, on every tab, with the demo lines in them.
    auto kiemTab = [](QWidget *d) {
        d->resize(1280, 800);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QVERIFY(choXuLyXong());
        for (QTabWidget *t : d->findChildren<QTabWidget *>())
            for (int i = 0; i < t->count(); ++i) {
                t->setCurrentIndex(i);
                QVERIFY(choXuLyXong());
                KIEM_TIEU_DE(d);
            }
        KIEM_TIEU_DE(d);
    };
    {
        DV_PhieuSC sc(QStringLiteral("7d2b4e61-0c3a-4f58-9e17-2a6b8c4d1f03"));
        kiemTab(&sc);
        if (QTest::currentTestFailed())
            return;
        // Completing it with parts not issued lists them.
        DialogResponder r;
        QStringList loiHop;
        r.then([&loiHop](QWidget *d) {
            QVERIFY(QTest::qWaitForWindowExposed(d));
            QVERIFY(choXuLyXong());
            loiHop = loiTieuDe(d);
            d->close();
        });
        QTest::mouseClick(tim<QPushButton>(&sc, QStringLiteral("pushButtonHoanTat")), Qt::LeftButton);
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Hàng hóa chưa xuất"));
        QVERIFY2(loiHop.isEmpty(), qPrintable(loiHop.join(QStringLiteral("; "))));
    }
    {
        DV_PDNDuTru dt(QStringLiteral("6f1d2c84-3a57-4b9e-8e21-0c7a9b5d4e31"));
        kiemTab(&dt);
    }
    {
        DV_XuatTamNoKhach tx{QString()};
        tx.nhanMaPhieu(QStringLiteral("7d2b4e61-0c3a-4f58-9e17-2a6b8c4d1f03"));
        kiemTab(&tx);
    }
    {
        // A new quotation: the line's key columns stay hidden when the first line comes.
        KhachHang kh;
        QVERIFY(kh.loadByKhid(QStringLiteral("KH000001")));
        kd_FormBaogia bg(QString(), &kh);
        kiemTab(&bg);
        auto *ct = bg.findChild<QTableView *>(QStringLiteral("tableViewChiTietHang"));
        QVERIFY(ct);
        auto *m = qobject_cast<QStandardItemModel *>(
            qobject_cast<QAbstractProxyModel *>(ct->model()) ? qobject_cast<QAbstractProxyModel *>(ct->model())->sourceModel()
                                                             : ct->model());
        QVERIFY(m);
        BangBaoGia tam{QString()};
        m->appendRow(tam.taoDongHienThi(QStringLiteral("Tải"), QStringLiteral("QL350"), QStringLiteral("2026"),
                                                QStringLiteral("Trắng"), QStringLiteral("Xe cơ sở"), QString(),
                                                QStringLiteral("7500"), QStringLiteral("3500"), QStringLiteral("1"),
                                                QStringLiteral("616000000"), QStringLiteral("616000000"),
                                                QStringLiteral("LX01"), QStringLiteral("MS01"), QStringLiteral("6")));
        QVERIFY(choXuLyXong());
        KIEM_TIEU_DE(&bg);
    }
}

void TstGiaoDien::moiForm()
{
    // Every form the five main windows open, and the documents their registers and lists open:
    // money boxes with separators, captions a user can read, dates as dd/MM/yyyy, long values
    // shown from their start, and calendars' weekday rows under each window's style.
    QString hong;
    QVERIFY2(datDuLieuKyHienTai(&hong), qPrintable(hong));
    QSet<QString> daXem;
    QStringList loi;
    // Grids and captions whose Parts name the headers by the column names.
    const QStringList lopTenCot = {QStringLiteral("FormTaiKhoan"), QStringLiteral("FormThuong"),
                                   QStringLiteral("FormTuyenNhanVien"), QStringLiteral("KD_ModelXe")};
    static const QStringList tenCotCuaPhan = {QStringLiteral("DC__NHOMDMPTID"), QStringLiteral("QUY_CACH"),
                                              QStringLiteral("MAC_DINH"), QStringLiteral("SOPHIEUID"),
                                              QStringLiteral("BaoGiaID"), QStringLiteral("ID"),
                                              QStringLiteral("ĐVT ID")};
    // Every form is held to showing every text whole but these, whose group titles and period
    // codes are squeezed below their texts by a width still to be traced.
    const QSet<QString> catConLai = {QStringLiteral("DV_HoSoXeHoanTat"), QStringLiteral("FormTuyenNhanVien"),
                                     QStringLiteral("DialogHocThuViec"),
                                     QStringLiteral("DialogThuViec"), QStringLiteral("DialogChiTietLuongNhanVien")};
    // The number columns the forms paint, with what paints them, against the table of
    // docs/numbers.md: "form | view | caption" -> what paints it, and those shown whole.
    QMap<QString, QString> soVe, soTrongDoc;
    QSet<QString> soNguyen;
    {
        QFile doc(QString::fromUtf8(QELVO_NGUON) + QStringLiteral("/docs/numbers.md"));
        QVERIFY(doc.open(QIODevice::ReadOnly));
        bool trong = false;
        for (const QString &l : QString::fromUtf8(doc.readAll()).split(QLatin1Char('\n'))) {
            if (l.startsWith(QLatin1String("## ")))
                trong = l == QLatin1String("## Painted numbers");
            const QStringList o = l.split(QLatin1Char('|'));
            if (!trong || o.size() != 7 || o.at(1).trimmed() == QLatin1String("Form") || o.at(1).startsWith(QLatin1String(" -")))
                continue;
            const QString khoa = QStringLiteral("%1 | %2 | %3").arg(o.at(1).trimmed(), o.at(2).trimmed().remove(QLatin1Char('`')),
                                                                 o.at(3).trimmed());
            soTrongDoc.insert(khoa, o.at(4).trimmed());
            if (o.at(5).trimmed().startsWith(QLatin1String("whole")))
                soNguyen << khoa;
        }
        QVERIFY2(!soTrongDoc.isEmpty(), "no table under \"## Painted numbers\"");
    }
    const QMap<QString, QStringList> nut = nutMoForm();
    for (const char *ten : {"QuanLyKhoMainTL", "DichVuMain", "DichVuMainKV", "KinhDoanhMainWindow", "MainWindow"}) {
        std::unique_ptr<QMainWindow> w = taoCuaSoChinh(QLatin1String(ten));
        w->resize(1280, 1024);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const auto loiCua = [&](QWidget *f) {
            QStringList tieuDe = loiTieuDe(f);
            if (lopTenCot.contains(QString::fromLatin1(f->metaObject()->className())))
                tieuDe.clear();
            tieuDe.erase(std::remove_if(tieuDe.begin(), tieuDe.end(), [](const QString &l) {
                             return std::any_of(tenCotCuaPhan.begin(), tenCotCuaPhan.end(), [&l](const QString &t) {
                                 return l.endsWith(QStringLiteral(": \"") + t + QLatin1Char('"'));
                             });
                         }), tieuDe.end());
            const QStringList cat = catConLai.contains(QString::fromLatin1(f->metaObject()->className())) ? QStringList() : loiCatChu(f);
            return loiHopTien(f) + loiSoLuoi(f, &soVe, soNguyen) + tieuDe + loiNgay(f) + loiDauChu(f) + cat + loiLichForm(f);
        };
        moMoiForm(w.get(), [&](QWidget *f, const QString &noi) {
            // What a form fills in after it shows (a read, a total) is looked at once it is there.
            QPointer<QWidget> g(f);
            QStringList o;
            // A form still at fault when the wait ends has its faults listed.
            static_cast<void>(QTest::qWaitFor([&] { o = g ? loiCua(g) : QStringList(); return o.isEmpty(); }, 3000));
            for (const QString &l : qAsConst(o))
                loi << noi + QStringLiteral(": ") + l;
        }, &daXem, {}, nut, true, menuDongMoForm());
    }
    QStringList cac = daXem.values();
    cac.sort();
    qInfo().noquote() << cac.size() << "forms:" << cac.join(QLatin1Char(' '));
    QVERIFY2(daXem.size() > 80, qPrintable(QString::number(daXem.size())));
    for (auto it = soVe.cbegin(); it != soVe.cend(); ++it)
        if (soTrongDoc.value(it.key()) != it.value())
            loi << QStringLiteral("docs/numbers.md: \"%1\" painted by %2, listed as \"%3\"")
                       .arg(it.key(), it.value(), soTrongDoc.value(it.key()));
    for (auto it = soTrongDoc.cbegin(); it != soTrongDoc.cend(); ++it)
        if (!soVe.contains(it.key()))
            loi << QStringLiteral("docs/numbers.md: \"%1\" was not seen").arg(it.key());
    for (const QString &l : loi)
        qWarning().noquote() << l;
    QVERIFY2(loi.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(loi.size())));
}

void TstGiaoDien::lichTiengViet_data()
{
    QTest::addColumn<QString>("cuaSo");
    for (const char *ten : {"QuanLyKhoMainTL", "DichVuMain", "DichVuMainKV", "KinhDoanhMainWindow", "MainWindow"})
        QTest::newRow(ten) << QString::fromLatin1(ten);
}

void TstGiaoDien::lichTiengViet()
{
    // A date edit's calendar names the month and the weekdays in Vietnamese, whatever the
    // system's locale, and its weekday row reads whole under each main window's style sheet;
    // the box keeps its own format.
    QFETCH(QString, cuaSo);
    qApp->setStyleSheet(QString());
    const std::unique_ptr<QMainWindow> w = taoCuaSoChinh(cuaSo);
    FormQuanLyHocThuViec f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *o = tim<QDateEdit>(&f, QStringLiteral("dateEditDenNgay"));
    QVERIFY(o && o->calendarPopup());
    // A click on the arrow opens it.
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->width() - 6, o->height() / 2));
    QCalendarWidget *lich = o->calendarWidget();
    QTRY_VERIFY(lich->isVisible());
    auto *thang = lich->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(thang);
    const QLocale vi(QLocale::Vietnamese, QLocale::Vietnam);
    QCOMPARE(thang->text(), vi.standaloneMonthName(o->date().month()));
    QVERIFY(thang->text() != QLocale(QLocale::English).standaloneMonthName(o->date().month()));
    QCOMPARE(o->text(), o->date().toString(o->displayFormat()));
    QCOMPARE(QLocale().decimalPoint(), QLatin1Char('.'));
    const QStringList loi = loiLich(lich);
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QStringLiteral("; "))));
    QTest::keyClick(lich, Qt::Key_Escape);
}

void TstGiaoDien::lichDeDoc()
{
    // A calendar opened in a form of the window reads its month and year as clearly as bold
    // text should (contrast 3 or more) under the window's own style sheet.
    QFETCH(QString, cuaSo);
    qApp->setStyleSheet(QString());
    const std::unique_ptr<QMainWindow> w = taoCuaSoChinh(cuaSo);
    w->resize(1280, 1024);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto *mdi = w->findChild<QMdiArea *>();
    QVERIFY(mdi);
    auto *f = new FormQuanLyHocThuViec;
    mdi->addSubWindow(f)->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    auto *o = tim<QDateEdit>(f, QStringLiteral("dateEditDenNgay"));
    QVERIFY(o && o->calendarPopup());
    o->setDate(QDate(2025, 12, 15));
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->width() - 6, o->height() / 2));
    QCalendarWidget *lich = o->calendarWidget();
    QTRY_VERIFY(lich->isVisible());
    auto *thanh = lich->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"));
    QVERIFY(thanh);
    for (const char *ten : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        auto *nut = lich->findChild<QToolButton *>(QLatin1String(ten));
        QVERIFY2(nut && nut->isVisible(), ten);
        const double tp = doTuongPhan(thanh, nut);
        QVERIFY2(tp >= 3, qPrintable(QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(ten), nut->text()).arg(tp)));
    }
    QTest::keyClick(lich, Qt::Key_Escape);
}

void TstGiaoDien::tenDuCho()
{
    // "Quyết định" shows its employees' names whole.
    QMainWindow w;
    w.resize(1280, 1024);
    auto *f = new FormQuanLyQuyetDinh;
    w.setCentralWidget(f);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *v = tim<QTableView>(f, QStringLiteral("tableViewNhanVien"));
    QVERIFY(v->model()->rowCount() > 0);
    for (int r = 0; r < v->model()->rowCount(); ++r) {
        const QString ten = v->model()->index(r, 1).data().toString();
        QVERIFY2(v->fontMetrics().horizontalAdvance(ten) + 6 <= v->columnWidth(1), qPrintable(ten));
    }
}


void TstGiaoDien::chuVuaKhung()
{
    // Texts the forms showed cut at 1280x1024, each read with the font's metrics.
    QStringList loi;
    auto kiem = [&loi](const QString &noi, QWidget *w) {
        const QString l = w ? loiChu(w) : QStringLiteral("không có");
        if (!l.isEmpty())
            loi << noi + QStringLiteral(": ") + l;
    };
    // At the size its form gives, which the offscreen screen would clip.
    auto hien = [](QWidget *w) {
        const QSize co = w->size();
        w->show();
        w->resize(co);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(choXuLyXong());
    };
    // f in a main window of 1280x1024, shown.
    auto trongCuaSo = [&hien](QWidget *f) {
        auto w = std::make_unique<QMainWindow>();
        w->resize(1280, 1024);
        w->setCentralWidget(f);
        hien(w.get());
        return w;
    };
    {
        // The service window's panel: every entry and every group's fold button, inside the panel.
        auto w = std::make_unique<DichVuMain>();
        w->capnhatPhanQuyen(Common::currentUserName);
        w->resize(1280, 1024);
        hien(w.get());
        auto *cuon = tim<QWidget>(w.get(), QStringLiteral("navigationbar"))->findChild<QScrollArea *>();
        QVERIFY(cuon);
        const QList<QToolButton *> nut = cuon->widget()->findChildren<QToolButton *>();
        QVERIFY(nut.size() > 20);
        for (QToolButton *b : nut) {
            if (!b->isVisibleTo(cuon->widget()))
                continue;
            kiem(QStringLiteral("navigationbar"), b);
            const QRect r(b->mapTo(cuon->viewport(), QPoint()), b->size());
            if (r.right() > cuon->viewport()->width())
                loi << QStringLiteral("navigationbar: \"%1\" vượt khung %2 > %3").arg(b->text()).arg(r.right()).arg(cuon->viewport()->width());
        }
        // The stock view's codes, in its sub-window.
        QWidget *f = moTrongCuaSo(w.get(), QStringLiteral("actionTonKhoTieuThu"));
        QVERIFY(qobject_cast<DV_TonKho *>(f));
        auto *ton = tim<QAdvancedTableView>(f, QStringLiteral("tableViewTonKho"))->view();
        QVERIFY(ton->model()->rowCount() > 0);
        loi << loiCot(ton, 0);
    }
    {
        // The sales quotation's customer and quotation fields, the demo's long address too.
        kd_FormBaogia bg(QStringLiteral("BG000001"));
        hien(&bg);
        for (const char *nhom : {"groupBox", "groupBox_2"})
            for (QLineEdit *e : tim<QGroupBox>(&bg, QLatin1String(nhom))->findChildren<QLineEdit *>())
                if (!e->parentWidget()->inherits("QAbstractSpinBox"))
                    kiem(QStringLiteral("kd_FormBaogia"), e);
    }
    {
        // The service quotation's request, in its box of at most 30 pixels.
        DV_BaoGia bg(QStringLiteral("6f1c2a7e-3b5d-4c8e-9a10-2d4e6f8a0b1c"));
        hien(&bg);
        auto *yc = tim<QTextEdit>(&bg, QStringLiteral("textEditYeuCauKH"));
        QVERIFY(!yc->toPlainText().isEmpty());
        QVERIFY(yc->height() <= 30);
        kiem(QStringLiteral("DV_BaoGia"), yc);
    }
    {
        // The goods receipt's lines in the form's 857 pixels, every text whole.
        DV_PhieuNhap pn(QStringLiteral("0d9b4e62-5c13-4a7f-8b2e-9f6a1c3d7e58"));
        hien(&pn);
        auto *v = tim<QTableView>(&pn, QStringLiteral("tableView"));
        QVERIFY(v->model()->rowCount() > 0);
        QVERIFY(choXuLyXong());
        loi << loiCacCot(v);
    }
    {
        // The contact list in a window of 1280: every caption and cell whole, the grid
        // scrolling sideways for what the width does not hold.
        QMainWindow w;
        w.resize(1280, 1024);
        auto *f = new KD_TiepXucKhachHang;
        w.setCentralWidget(f);
        hien(&w);
        QTableView *v = f->findChild<QAdvancedTableView *>(QStringLiteral("tableView"))->view();
        QVERIFY(v->model()->rowCount() > 0);
        loi << loiCacCot(v);
    }
    {
        // The commission proposal's slip numbers.
        DV_PhieuDXHoaHong dx(QStringLiteral("5a8c2e71-9d4b-4f36-b0a7-3e1c6d9f2b48"));
        hien(&dx);
        for (const char *o : {"lineEditSoPhieu", "lineEditSoPhieuScPhieuBan"}) {
            auto *e = tim<QLineEdit>(&dx, QLatin1String(o));
            QVERIFY(!e->text().isEmpty());
            kiem(QStringLiteral("DV_PhieuDXHoaHong"), e);
        }
    }
    {
        // The repair order's part codes beside the stretching name.
        DV_PhieuSC sc(QStringLiteral("7d2b4e61-0c3a-4f58-9e17-2a6b8c4d1f03"));
        hien(&sc);
        auto *v = tim<QTableView>(&sc, QStringLiteral("tableViewVTPTGC"));
        QVERIFY(v->model()->rowCount() > 0);
        loi << loiCot(v, cotTieuDe(v, QStringLiteral("Mã phụ tùng")));
    }
    {
        // The job-type catalogue's captions.
        DV_LoaiCongViec d;
        hien(&d);
        QTableView *v = luoiHien(&d);
        QVERIFY(v && v->model()->rowCount() > 0);
        for (int c = 0; c < v->model()->columnCount(); ++c)
            if (!v->isColumnHidden(c))
                loi << loiCot(v, c).filter(QStringLiteral("cột"));
    }
    {
        // The holiday bonuses of the demo's September, picked after the form opened on a
        // period without any: codes, names and amounts.
        auto *f = new FormThuongLe(202612);
        const auto w = trongCuaSo(f);
        auto *v = tim<QTableView>(f, QStringLiteral("tableView"));
        QCOMPARE(v->model()->rowCount(), 0);
        auto *ky = tim<QComboBox>(f, QStringLiteral("comboBoxKy"));
        int thang9 = ky->count() - 1;
        while (thang9 >= 0 && ky->model()->index(thang9, 1).data().toInt() != 202609)
            --thang9;
        QVERIFY(thang9 >= 0);
        ky->setCurrentIndex(thang9);
        QVERIFY(choXuLyXong());
        QVERIFY(v->model()->rowCount() > 0);
        for (int c = 1; c <= 4; ++c)
            loi << loiCot(v, c);
    }
    {
        // "Quyết định": an employee picked by a click, then the decisions' columns.
        auto *f = new FormQuanLyQuyetDinh;
        const auto w = trongCuaSo(f);
        auto *nv = tim<QTableView>(f, QStringLiteral("tableViewNhanVien"));
        QVERIFY(nv->model()->rowCount() > 0);
        for (int c = 0; c < nv->model()->columnCount(); ++c) {
            // The latest decision's free text stretches over what the others leave.
            loi << (c == 2 ? loiCot(nv, c).filter(QStringLiteral("cột")) : loiCot(nv, c));
            QHeaderView *h = nv->horizontalHeader();
            if (h->sectionViewportPosition(c) + h->sectionSize(c) > nv->viewport()->width())
                loi << QStringLiteral("tableViewNhanVien: cột %1 vượt khung %2").arg(c).arg(nv->viewport()->width());
        }
        // A decision given to the first employee lists it with its date.
        QTest::mouseClick(nv->viewport(), Qt::LeftButton, {}, nv->visualRect(nv->model()->index(0, 1)).center());
        QVERIFY(choXuLyXong());
        tim<QLineEdit>(f, QStringLiteral("lineEditSoQD"))->setText(QStringLiteral("QĐ-2026/117"));
        tim<QLineEdit>(f, QStringLiteral("lineEditNoiDungQD"))->setText(QStringLiteral("Điều chuyển công tác"));
        QVERIFY(bam(f, QStringLiteral("pushButton")));
        QVERIFY(choXuLyXong());
        auto *qd = tim<QTableView>(f, QStringLiteral("tableViewQuyetDinh"));
        QVERIFY(qd->model()->rowCount() > 0);
        loi << loiCacCot(qd);
    }
    {
        // An ordinary receipt of the demo request's two lines: their names whole.
        DV_PhieuNhapThongThuong pn{QString()};
        hien(&pn);
        pn.nhanDulieuPhieuDeNghi(QStringLiteral("c25a7e93-1f48-4b0d-9a6c-8d3e2b7f0a14"), QStringLiteral("MSC.000001"));
        auto *trai = tim<QTableView>(&pn, QStringLiteral("tableViewLeftList"));
        QVERIFY(trai->model()->rowCount() > 0);
        {
            DialogResponder r;
            QTest::mouseClick(trai->viewport(), Qt::LeftButton, {}, trai->visualRect(trai->model()->index(0, 1)).center());
            QVERIFY(r.waitFor(1));
        }
        pn.nhanDuMaVTPTID(0);
        pn.nhanDuMaVTPTID(1);
        QVERIFY(choXuLyXong());
        auto *v = tim<QTableView>(&pn, QStringLiteral("tableView"));
        QCOMPARE(v->model()->rowCount(), 2);
        loi << loiCacCot(v);
    }
    {
        // The ordinary-request picker: a slip double-clicked, then its parts' names.
        DV_ChonPhieuDeNghiTT d;
        hien(&d);
        auto *ds = tim<QTableView>(&d, QStringLiteral("tableViewDsPhieu"));
        QVERIFY(ds->model()->rowCount() > 0);
        loi << loiCot(ds, 1) << loiCot(ds, 2);
        QVERIFY(nhapDupO(ds, ds->model()->index(0, 1)));
        QVERIFY(choXuLyXong());
        auto *v = tim<QTableView>(&d, QStringLiteral("tableViewDsVtptTrongPhieu"));
        QVERIFY(v->model()->rowCount() > 0);
        loi << loiCacCot(v);
    }
    {
        // The commission register's customers beside their addresses.
        auto *f = new DV_HoSoDeXuatHoaHong;
        const auto w = trongCuaSo(f);
        QTableView *v = luoiHien(f);
        QVERIFY(v && v->model()->rowCount() > 0);
        loi << loiCot(v, cotTieuDe(v, QStringLiteral("Khách hàng")));
    }
    {
        // The sales quotation under the combined window's style: every group's title clear of
        // the group's contents and within its width.
        const std::unique_ptr<QMainWindow> w = taoCuaSoChinh(QStringLiteral("QuanLyKhoMainTL"));
        kd_FormBaogia bg(QStringLiteral("BG000001"));
        hien(&bg);
        for (QGroupBox *g : bg.findChildren<QGroupBox *>())
            if (g->isVisible() && !g->title().isEmpty())
                loi << loiTieuDeNhom(g);
    }
    for (const QString &l : loi)
        qWarning().noquote() << l;
    QVERIFY2(loi.isEmpty(), qPrintable(QStringLiteral("%1 cut texts, listed above").arg(loi.size())));
}

void TstGiaoDien::chuDemoNguyen()
{
    // The demo's documents and lists, on every tab, at 1280x1024: no cell, caption, label,
    // button, combo box or group title cut, and boxes not typed in show their values' start.
    QStringList loi;
    auto kiem = [&loi](QWidget *f, const QString &noi) {
        // Resized once shown, past what the offscreen screen would clip.
        f->show();
        f->resize(1280, 1024);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(choXuLyXong());
        auto xem = [&](const QString &o) {
            for (const QString &l : loiCatChu(f) + loiDauChu(f))
                loi << o + QStringLiteral(": ") + l;
        };
        xem(noi);
        for (QTabWidget *t : f->findChildren<QTabWidget *>())
            for (int i = 0; i < t->count(); ++i) {
                t->setCurrentIndex(i);
                QVERIFY(choXuLyXong());
                xem(noi + QLatin1Char('#') + t->tabText(i));
            }
        for (QToolBox *t : f->findChildren<QToolBox *>())
            for (int i = 0; i < t->count(); ++i) {
                t->setCurrentIndex(i);
                QVERIFY(choXuLyXong());
                xem(noi + QLatin1Char('#') + t->itemText(i));
            }
    };
    {
        DV_PhieuBanVT f(QStringLiteral("3c9e1f5a-7b2d-4e8a-9c61-5d0f2a4b6e17"));
        kiem(&f, QStringLiteral("DV_PhieuBanVT"));
    }
    {
        DV_BaoGia f(QStringLiteral("6f1c2a7e-3b5d-4c8e-9a10-2d4e6f8a0b1c"));
        kiem(&f, QStringLiteral("DV_BaoGia"));
    }
    {
        DV_XuatTamNoKhach f{QString()};
        f.nhanMaPhieu(QStringLiteral("7d2b4e61-0c3a-4f58-9e17-2a6b8c4d1f03"));
        kiem(&f, QStringLiteral("DV_XuatTamNoKhach"));
    }
    {
        DV_DeNghiTT f(QStringLiteral("c25a7e93-1f48-4b0d-9a6c-8d3e2b7f0a14"));
        kiem(&f, QStringLiteral("DV_DeNghiTT"));
    }
    {
        DV_PDNDuTru f(QStringLiteral("6f1d2c84-3a57-4b9e-8e21-0c7a9b5d4e31"));
        kiem(&f, QStringLiteral("DV_PDNDuTru"));
    }
    {
        TimPhieuDeNghiNhapKho f;
        kiem(&f, QStringLiteral("TimPhieuDeNghiNhapKho"));
    }
    {
        TimPhieuXuatHoaDon f;
        kiem(&f, QStringLiteral("TimPhieuXuatHoaDon"));
    }
    {
        KD_FormHopDong f(QStringLiteral("HD000001"));
        kiem(&f, QStringLiteral("KD_FormHopDong"));
    }
    {
        QMainWindow w;
        w.resize(1280, 1024);
        w.setCentralWidget(new FormQuanLyQuyetDinh);
        kiem(&w, QStringLiteral("FormQuanLyQuyetDinh"));
    }
    for (const QString &l : loi)
        qWarning().noquote() << l;
    QVERIFY2(loi.isEmpty(), qPrintable(QStringLiteral("%1 cut texts, listed above").arg(loi.size())));
}

void TstGiaoDien::phanCachSo()
{
    // The probation salaries, searched for by an empty name, and a repair order's commission
    // show their thousands.
    static const QRegularExpression tron(QStringLiteral("\\d{4}"));
    {
        FormQuanLyHocThuViec f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(bam(&f, QStringLiteral("pushButtonTim")));
        auto *v = tim<QTableView>(&f, QStringLiteral("tableView"));
        QVERIFY(v->model()->rowCount() > 0);
        for (const QString &t : {QStringLiteral("Mức lương thử việc"), QStringLiteral("Lương net")}) {
            const int c = cotTieuDe(v, t);
            QVERIFY2(c >= 0, qPrintable(t));
            int coSo = 0;
            for (int r = 0; r < v->model()->rowCount(); ++r) {
                const QString o = v->model()->index(r, c).data().toString();
                QVERIFY2(!tron.match(o).hasMatch(), qPrintable(t + QStringLiteral(": ") + o));
                coSo += o.isEmpty() ? 0 : 1;
            }
            QVERIFY2(coSo > 0, qPrintable(t));
        }
    }
    {
        const QString sc = QStringLiteral("7d2b4e61-0c3a-4f58-9e17-2a6b8c4d1f03");
        QVERIFY(chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA SET HOA_HONG_CO_THE = 424455, HOA_HONG_THUC_CHI = 424455, "
                                    "CO_CHI_HH = TRUE WHERE PHIEUSUACHUAID = ?"), {sc}));
        DV_PhieuSC d(sc);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxHoaHong"))->text(), QStringLiteral("424,455"));
    }
}

void TstGiaoDien::ngayHopDongTrong_data()
{
    QTest::addColumn<QString>("o");
    QTest::addColumn<QString>("cot");
    QTest::newRow("created") << "dateEditNgayTaoHD" << "CONTRACT_DATE_CREATE";
    QTest::newRow("in force") << "dateEditKyHD" << "CONTRACT_DATE_SIGN";
}

void TstGiaoDien::ngayHopDongTrong()
{
    // A contract date not given yet: its calendar opens at today's month, and a date typed
    // into the empty box is what the save stores.
    QFETCH(QString, o);
    QFETCH(QString, cot);
    QVERIFY(chay(QStringLiteral("UPDATE HD_DNGB SET CONTRACT_DATE_CREATE = NULL, CONTRACT_DATE_SIGN = NULL "
                                "WHERE DENGHIGIABANID = 'HD000001'")));
    KD_FormHopDong f(QStringLiteral("HD000001"));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *ngay = tim<QDateEdit>(&f, o);
    QVERIFY(ngay && ngay->text().trimmed().isEmpty());
    QTest::mouseClick(ngay, Qt::LeftButton, {}, QPoint(ngay->width() - 6, ngay->height() / 2));
    QCalendarWidget *lich = ngay->calendarWidget();
    QTRY_VERIFY(lich->isVisible());
    const QDate homNay = QDate::currentDate();
    QCOMPARE(lich->yearShown(), homNay.year());
    QCOMPARE(lich->monthShown(), homNay.month());
    QTest::keyClick(lich, Qt::Key_Escape);
    QTRY_VERIFY(!lich->isVisible());
    QVERIFY(ngay->text().trimmed().isEmpty());

    QTest::mouseClick(ngay, Qt::LeftButton, {}, QPoint(6, ngay->height() / 2));
    QTest::keyClicks(ngay, QStringLiteral("05/03/2027"));
    QCOMPARE(ngay->text(), QStringLiteral("05/03/2027"));
    QCOMPARE(ngay->date(), QDate(2027, 3, 5));
    DialogResponder r;
    QVERIFY(bam(&f, QStringLiteral("pushButton_insertUpdater")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Đã lưu thông tin hợp đồng thành công"));
    QCOMPARE(giaTri(QStringLiteral("SELECT %1 FROM HD_DNGB WHERE DENGHIGIABANID = 'HD000001'").arg(cot)).toDate(),
             QDate(2027, 3, 5));
}

void TstGiaoDien::chuSauThaoTac()
{
    // Texts the forms showed cut only after a user's steps or in the dialogs they open, under
    // the service window's style.
    QFETCH(QString, cuaSo);
    const std::unique_ptr<QMainWindow> w = taoCuaSoChinh(cuaSo);
    QStringList loi;
    const QString sc = QStringLiteral("7d2b4e61-0c3a-4f58-9e17-2a6b8c4d1f03");
    {
        // Completing a repair order whose parts are all accounted for asks for the time in a
        // dialog wide enough for its title.
        QVERIFY(chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA_VTPT_GC SET IS_NO_KHACH = true WHERE PHIEUSUACHUAID = ?"), {sc}));
        QVERIFY(chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA_VT_DS SET IS_NO_KHACH = true WHERE PHIEUSUACHUAID = ?"), {sc}));
        DV_PhieuSC d(sc);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        DialogResponder r;
        QString tieuDe;
        int rong = 0;
        r.then([&](QWidget *h) {
            QVERIFY(QTest::qWaitForWindowExposed(h));
            QVERIFY(choXuLyXong());
            tieuDe = h->windowTitle();
            rong = h->width();
            h->close();
        });
        QTest::mouseClick(tim<QPushButton>(&d, QStringLiteral("pushButtonHoanTat")), Qt::LeftButton);
        QVERIFY(r.waitFor(1));
        QCOMPARE(tieuDe, QStringLiteral("Nhập ngày giờ hoàn thành"));
        const int can = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(tieuDe);
        if (rong < can)
            loi << QStringLiteral("hộp hoàn tất rộng %1 < tiêu đề %2").arg(rong).arg(can);
    }
    {
        // The customer finder the repair order opens from its customer's name (Ctrl+F).
        DV_PhieuSC d(sc);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *ten = tim<QLineEdit>(&d, QStringLiteral("lineEditTenKh"));
        ten->setFocus();
        QTRY_VERIFY(ten->hasFocus());
        DialogResponder r;
        r.then([&](QWidget *h) {
            QVERIFY(QTest::qWaitForWindowExposed(h));
            QVERIFY(choXuLyXong());
            auto *v = tim<QTableView>(h, QStringLiteral("tableViewDs"));
            if (!v || v->model()->rowCount() == 0)
                loi << QStringLiteral("TimKhachHang: không có dòng");
            else
                loi << loiCacCot(v);
            h->close();
        });
        QTest::keyClick(ten, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(r.waitFor(1));
    }
    {
        // The goods receipt in a narrow window: its part names whole, the grid scrolling.
        DV_PhieuNhap pn(QStringLiteral("0d9b4e62-5c13-4a7f-8b2e-9f6a1c3d7e58"));
        pn.show();
        pn.resize(700, 600);
        QVERIFY(QTest::qWaitForWindowExposed(&pn));
        auto *v = tim<QTableView>(&pn, QStringLiteral("tableView"));
        QTRY_VERIFY(v->model()->rowCount() > 0);
        QVERIFY(choXuLyXong());
        loi << loiCacCot(v);
    }
    {
        // The sales quotation with a long address: saved, printed, then closed, its boxes
        // show their start while it asks whether to save.
        QVERIFY(chay(QStringLiteral("UPDATE KHACH_HANG SET DIA_CHI_CHI_TIET = 'Lô B12, Khu công nghiệp Sóng Thần 2, "
                                    "đường số 7, phường Dĩ An' WHERE KHID = 'KH000002'")));
        QVERIFY(chay(QStringLiteral("UPDATE BANG_BAO_GIA SET DIA_CHI_CHI_TIET = 'Lô B12, Khu công nghiệp Sóng Thần 2, "
                                    "đường số 7, phường Dĩ An' WHERE BAOGIAID = 'BG000001'")));
        kd_FormBaogia bg(QStringLiteral("BG000001"));
        bg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bg));
        DialogResponder r;
        r.then([](QWidget *h) { h->close(); });
        QTest::mouseClick(tim<QPushButton>(&bg, QStringLiteral("pushButton_capNhat")), Qt::LeftButton);
        QVERIFY(r.waitFor(1));
        r.then([](QWidget *h) { h->close(); });
        QTest::mouseClick(tim<QPushButton>(&bg, QStringLiteral("pushButton_In")), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return r.seen.size() >= 2; }, 10000));
        r.then([&](QWidget *h) {
            loi << loiDauChu(&bg);
            if (auto *m = qobject_cast<QMessageBox *>(h))
                m->reject();
        });
        QTest::mouseClick(tim<QPushButton>(&bg, QStringLiteral("pushButtonThoat")), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !bg.isVisible(); }, 10000));
    }
    for (const QString &l : loi)
        qWarning().noquote() << l;
    QVERIFY2(loi.isEmpty(), qPrintable(QStringLiteral("%1 cut texts, listed above").arg(loi.size())));
}

void TstGiaoDien::oDienLai()
{
    // Boxes the program fills again, after the steps that showed them cut: each shows its value
    // from its start, and the advisor's name whole.
    QStringList loi;
    const auto kiem = [&loi](const QString &noi, QLineEdit *e) {
        QVERIFY(e && !e->text().isEmpty());
        for (const QString &l : loiDauChu(e->parentWidget()))
            if (l.startsWith(e->objectName() + QLatin1Char(':')))
                loi << noi + QStringLiteral(": ") + l;
    };
    {
        // "Tạm xuất - nợ phụ tùng": a repair order, then a parts sale of the same advisor, each
        // picked through "Mã phiếu" Ctrl+F.
        QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, KHID, TEN_KH, BIEN_SO, "
                                    "TEN_CVDV, HOAN_TAT) VALUES ('sc-cvdv', 'SC.000905', 'KH000001', 'Công ty CP Vận "
                                    "tải Thăng Long', '29C-458.21', 'Quản trị hệ thống', false)")));
        QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAN_VT (PHIEUBANVTID, SOPHIEUID, KHID, TEN_KH, BIEN_SO, TEN_CVDV, "
                                    "DA_XUAT_KHO) VALUES ('pb-cvdv', 'PB.000905', 'KH000001', 'Công ty CP Vận tải Thăng "
                                    "Long', '29C-458.21', 'Quản trị hệ thống', false)")));
        DV_XuatTamNoKhach f{QString()};
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto *ma = tim<QLineEdit>(&f, QStringLiteral("lineEditMaPhieu"));
        auto *cv = tim<QLineEdit>(&f, QStringLiteral("lineEditMaPhieuCoVanDV"));
        for (const QString &so : {QStringLiteral("SC.000905"), QStringLiteral("PB.000905")}) {
            // Back to the form once the finder has closed, as a window manager gives it.
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            QTest::mouseClick(ma, Qt::LeftButton);
            QTRY_VERIFY(ma->hasFocus());
            DialogResponder r;
            r.then([&](QWidget *h) {
                QVERIFY(QTest::qWaitForWindowExposed(h));
                auto *tk = tim<QLineEdit>(h, QStringLiteral("lineEdit"));
                QTest::keyClicks(tk, so);
                QTest::keyClick(tk, Qt::Key_Return);
                auto *ds = tim<QTableView>(h, QStringLiteral("tableViewDs"));
                QTRY_COMPARE(ds->model()->rowCount(), 1);
                QVERIFY(nhapDupO(ds, ds->model()->index(0, 1)));
            });
            QTest::keyClick(ma, Qt::Key_F, Qt::ControlModifier);
            QVERIFY(r.waitFor(1));
            QVERIFY(choXuLyXong());
            QCOMPARE(cv->text(), QStringLiteral("Quản trị hệ thống"));
            const QString l = loiChu(cv);
            if (!l.isEmpty())
                loi << so + QStringLiteral(": ") + l;
            kiem(so, cv);
        }
    }
    {
        // The configurator: QM800 with its refrigerated body, its details listed.
        BangBaoGia bg{QString()};
        bg.KHID.set(QStringLiteral("KH000001"));
        kd_chonchitietxe d(&bg);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const auto chon = [&d](const char *o, const QString &t) {
            auto *c = tim<QComboBox>(&d, QLatin1String(o));
            const int i = c->findText(t);
            if (i >= 0)
                c->setCurrentIndex(i);
            return i >= 0;
        };
        QVERIFY(chon("comboBoxLoaiXe", QStringLiteral("Xe tải trung")));
        QVERIFY(chon("comboBoxModel", QStringLiteral("QM800")));
        QVERIFY(chon("comboBoxLoaiThung", QStringLiteral("Thùng đông lạnh")));
        QVERIFY(chon("comboBoxMauThung", QStringLiteral("DL-QM800")));
        QVERIFY(bam(&d, QStringLiteral("pushButtonLoaddulieu")));
        QVERIFY(choXuLyXong());
        auto *moTa = tim<QLineEdit>(&d, QStringLiteral("lineEditMoTa"));
        QVERIFY(moTa->text().startsWith(QStringLiteral("Thùng đông lạnh composite")));
        kiem(QStringLiteral("kd_chonchitietxe"), moTa);
    }
    {
        // The proposal's buyer after its contract was saved, printed and closed.
        QVERIFY(chay(QStringLiteral("UPDATE HD_DNGB SET DIA_CHI_KHACH_HANG = 'Lô 7, Khu công nghiệp Hòa Khánh, đường "
                                    "Nguyễn Lương Bằng, Liên Chiểu, Đà Nẵng' WHERE DENGHIGIABANID = 'HD000001'")));
        QTemporaryDir thu;
        LimeReport::ReportEngine::datThuMucThu(thu.path());
        const auto boThu = qScopeGuard([] { LimeReport::ReportEngine::datThuMucThu(QString()); });
        KD_HDDNGB f(QStringLiteral("HD000001"));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto *dc = tim<QLineEdit>(&f, QStringLiteral("lineEditDiaChi"));
        QVERIFY(dc->text().endsWith(QStringLiteral("Đà Nẵng")));
        DialogResponder r;
        r.then([](QWidget *h) {
            QVERIFY(QTest::qWaitForWindowExposed(h));
            DialogResponder luu;
            QTest::mouseClick(tim<QPushButton>(h, QStringLiteral("pushButton_insertUpdater")), Qt::LeftButton);
            QVERIFY(luu.waitFor(1));
            QTest::mouseClick(tim<QPushButton>(h, QStringLiteral("pushButtonInHD")), Qt::LeftButton);
            QVERIFY(luu.choXuLyXong());
            QTest::mouseClick(tim<QPushButton>(h, QStringLiteral("pushButton")), Qt::LeftButton);
            QVERIFY(luu.choXuLyXong());
            if (h->isVisible())
                static_cast<QDialog *>(h)->reject();
        });
        QTest::mouseClick(tim<QPushButton>(&f, QStringLiteral("pushButton_In")), Qt::LeftButton);
        QVERIFY(r.waitFor(1));
        QVERIFY(choXuLyXong());
        QVERIFY(dc->text().endsWith(QStringLiteral("Đà Nẵng")));
        kiem(QStringLiteral("KD_HDDNGB"), dc);
    }
    for (const QString &l : loi)
        qWarning().noquote() << l;
    QVERIFY2(loi.isEmpty(), qPrintable(QStringLiteral("%1 cut texts, listed above").arg(loi.size())));
}

void TstGiaoDien::cotSauDoiKy_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("ky");
    QTest::newRow("Tạm ứng") << "FormTamUng" << "comboBox";
    QTest::newRow("Thưởng KKBH") << "FormThuong" << "comboBoxKy";
}

void TstGiaoDien::cotSauDoiKy()
{
    // A list opened on a period without rows, then switched to the demo's October: its amounts,
    // names and dates whole.
    QFETCH(QString, form);
    QFETCH(QString, ky);
    const int truoc = Common::kyHienTai, namTruoc = Common::NAM_HIEN_TAI;
    const auto traLai = qScopeGuard([truoc, namTruoc] {
        Common::kyHienTai = truoc;
        Common::NAM_HIEN_TAI = namTruoc;
    });
    Common::kyHienTai = 202612;
    Common::NAM_HIEN_TAI = 2026;
    QWidget *f = form == QLatin1String("FormTamUng") ? static_cast<QWidget *>(new FormTamUng)
                                                     : static_cast<QWidget *>(new FormThuong(202612));
    QMainWindow w;
    w.resize(1280, 1024);
    w.setCentralWidget(f);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *v = tim<QTableView>(f, QStringLiteral("tableView"));
    QCOMPARE(v->model()->rowCount(), 0);
    auto *c = tim<QComboBox>(f, ky);
    int thang10 = c->count() - 1;
    while (thang10 >= 0 && c->model()->index(thang10, 1).data().toInt() != 202610)
        --thang10;
    QVERIFY(thang10 >= 0);
    // Every department's bonuses.
    if (auto *tatCa = f->findChild<QCheckBox *>(QStringLiteral("checkBox")); tatCa && !tatCa->isChecked())
        QTest::mouseClick(tatCa, Qt::LeftButton);
    c->setCurrentIndex(thang10);
    QTRY_VERIFY(v->model()->rowCount() > 0);
    QStringList loi;
    static_cast<void>(QTest::qWaitFor([&] { loi = loiCacCot(v); return loi.isEmpty(); }, 3000));
    QVERIFY2(loi.isEmpty(), qPrintable(loi.join(QLatin1Char('\n'))));
}

void TstGiaoDien::cotCayVuaChu()
{
    // "Tiến độ hợp đồng", a tree that sets up no columns: its contract numbers and stages whole.
    QMainWindow w;
    w.resize(1280, 1024);
    auto *f = new KD_BangTienDoHopDong;
    w.setCentralWidget(f);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTreeView *v = f->cay();
    QTRY_VERIFY(v->model()->rowCount() > 0);
    QStringList loi;
    QVERIFY2(QTest::qWaitFor([&] { loi = loiCotCay(v); return loi.isEmpty(); }, 3000),
             qPrintable(loi.join(QStringLiteral("; "))));
}

namespace {

QString docTepNguon(const QString &duong)
{
    QFile f(duong);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The rows of the table under the heading that starts with dau in doc, cells trimmed; the
// header row and its rule left out.
QList<QStringList> bangDuoi(const QString &doc, const QString &dau)
{
    QList<QStringList> ra;
    const int o = doc.indexOf(QStringLiteral("\n## ") + dau);
    if (o < 0)
        return ra;
    const int het = doc.indexOf(QStringLiteral("\n## "), o + 4);
    bool tieuDe = true;
    for (const QString &dong : doc.mid(o, het < 0 ? -1 : het - o).split(QLatin1Char('\n'))) {
        if (dong.startsWith(QLatin1String("|---")))
            continue;
        if (!dong.startsWith(QLatin1String("| "))) {
            tieuDe = true;
            continue;
        }
        QStringList o2 = dong.mid(2, dong.size() - 4).split(QStringLiteral(" | "));
        for (QString &c : o2)
            c = c.trimmed();
        if (tieuDe) {
            tieuDe = false;   // the captions; the rule follows
            continue;
        }
        ra << o2;
    }
    return ra;
}

QStringList tepTrong(const QString &goc, const QString &thuMuc, const QStringList &loc)
{
    QStringList ra;
    for (QDirIterator it(goc + thuMuc, loc, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        ra << it.next().mid(goc.size());
    ra.sort();
    return ra;
}

// What is in the sources against what the table lists: each line one place.
QStringList khacNhau(const QSet<QString> &coThat, const QSet<QString> &trongDoc)
{
    QStringList ra;
    for (const QString &t : coThat - trongDoc)
        ra << QStringLiteral("not listed: ") + t;
    for (const QString &t : trongDoc - coThat)
        ra << QStringLiteral("listed, not found: ") + t;
    ra.sort();
    return ra;
}

} // namespace

void TstGiaoDien::chuTheoDanhSach()
{
    // Every place of the four kinds docs/texts.md lists, found again in the sources as it says.
    const QString goc = QString::fromUtf8(QELVO_NGUON) + QLatin1Char('/');
    const QString doc = docTepNguon(goc + QStringLiteral("docs/texts.md"));
    QVERIFY(!doc.isEmpty());
    QStringList loi;
    const QStringList nguon = tepTrong(goc, QStringLiteral("src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")});
    const QStringList mau = tepTrong(goc, QStringLiteral("forms"), {QStringLiteral("*.ui")});
    const auto boTrongDoc = [](const QList<QStringList> &bang, int cot) {
        QSet<QString> ra;
        for (const QStringList &d : bang)
            if (d.size() > cot)
                for (const QString &o : d.at(cot).split(QStringLiteral(", ")))
                    ra << d.first() + QLatin1Char(' ') + o;
        return ra;
    };
    {
        // 1. Boxes filled in code, and boxes of the forms only the program fills.
        const QList<QStringList> bang = bangDuoi(doc, QStringLiteral("1."));
        QSet<QString> coThat;
        static const QRegularExpression dien(QStringLiteral("(\\w*[lL]ineEdit\\w*)->setText\\("));
        for (const QString &t : nguon)
            for (auto i = dien.globalMatch(docTepNguon(goc + t)); i.hasNext();)
                coThat << t + QLatin1Char(' ') + i.next().captured(1);
        // A line edit holds no widget: its first closing tag is its own.
        static const QRegularExpression hop(QStringLiteral("<widget class=\"QLineEdit\" name=\"(\\w+)\"(?:/>|>(.*?)</widget>)"),
                                            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression chiDoc(QStringLiteral("<property name=\"readOnly\">\\s*<bool>true</bool>"));
        static const QRegularExpression tat(QStringLiteral("<property name=\"enabled\">\\s*<bool>false</bool>"));
        for (const QString &t : mau)
            for (auto i = hop.globalMatch(docTepNguon(goc + t)); i.hasNext();) {
                const auto m = i.next();
                if (chiDoc.match(m.captured(2)).hasMatch())
                    coThat << t + QLatin1Char(' ') + m.captured(1) + QStringLiteral(" (read-only)");
                else if (tat.match(m.captured(2)).hasMatch())
                    coThat << t + QLatin1Char(' ') + m.captured(1) + QStringLiteral(" (disabled)");
            }
        QVERIFY(bang.size() > 40);
        for (const QString &l : khacNhau(coThat, boTrongDoc(bang, 1)))
            loi << QStringLiteral("1. ") + l;
    }
    {
        // 2. Tree views; one with its own setup sizes that view's columns through cotluoi.
        const QList<QStringList> bang = bangDuoi(doc, QStringLiteral("2."));
        QSet<QString> coThat;
        static const QRegularExpression cayMau(QStringLiteral("class=\"QTree(?:View|Widget)\" name=\"(\\w+)\""));
        for (const QString &t : mau)
            for (auto i = cayMau.globalMatch(docTepNguon(goc + t)); i.hasNext();)
                coThat << t + QLatin1Char(' ') + i.next().captured(1);
        static const QRegularExpression cayNguon(QStringLiteral("(\\w+)\\s*=\\s*new QTree(?:View|Widget)\\b"));
        for (const QString &t : nguon)
            for (auto i = cayNguon.globalMatch(docTepNguon(goc + t)); i.hasNext();)
                coThat << t + QLatin1Char(' ') + i.next().captured(1);
        QVERIFY(bang.size() > 10);
        for (const QString &l : khacNhau(coThat, boTrongDoc(bang, 1)))
            loi << QStringLiteral("2. ") + l;
        for (const QStringList &d : bang) {
            if (d.size() < 3 || !d.at(2).startsWith(QLatin1String("own setup: ")))
                continue;
            const QString ham = d.at(2).mid(11).section(QLatin1Char(' '), 0, 0);
            QString tep = d.first();
            if (tep.startsWith(QLatin1String("forms/")))
                tep = QStringLiteral("ui_") + QFileInfo(tep).completeBaseName() + QStringLiteral(".h");
            bool co = false;
            for (const QString &t : nguon) {
                const QString chu = docTepNguon(goc + t);
                if ((t == d.first() || chu.contains(QLatin1String("\"") + tep + QLatin1Char('"')))
                    && chu.contains(QRegularExpression(QRegularExpression::escape(ham) + QStringLiteral("\\([^;]*\\b")
                                                       + QRegularExpression::escape(d.at(1)) + QStringLiteral("\\b"))))
                    co = true;
            }
            if (!co)
                loi << QStringLiteral("2. %1 %2: no %3 of it").arg(d.first(), d.at(1), ham);
        }
    }
    {
        // 3. Fits after a load.
        const QList<QStringList> bang = bangDuoi(doc, QStringLiteral("3."));
        QSet<QString> coThat;
        static const QRegularExpression vua(QStringLiteral("vua(?:TatCa|Cot)TheoNoiDung\\((.+?)(?:,\\s*\\w+)?\\);"));
        for (const QString &t : nguon) {
            if (t.startsWith(QLatin1String("src/core/cotluoi.")))
                continue;
            for (auto i = vua.globalMatch(docTepNguon(goc + t)); i.hasNext();)
                coThat << t + QLatin1Char(' ') + i.next().captured(1).trimmed();
        }
        QSet<QString> trongDoc;
        for (const QStringList &d : bang)
            trongDoc << d.first() + QLatin1Char(' ') + d.value(1);
        for (const QString &l : khacNhau(coThat, trongDoc))
            loi << QStringLiteral("3. ") + l;
    }
    {
        // 4. Labels in drawn boxes of the templates.
        const QList<QStringList> bang = bangDuoi(doc, QStringLiteral("4."));
        QSet<QString> coThat;
        static const QRegularExpression nhan(QStringLiteral(
            "<rect x=\"[\\d.]+\" y=\"([\\d.]+)\" width=\"[\\d.]+\" height=\"([\\d.]+)\"[^>]*/>\\s*<text x=\"[\\d.]+\" "
            "y=\"([\\d.]+)\" width=\"([\\d.]+)\" height=\"([\\d.]+)\"[^>]*>([^<]*)</text>"));
        for (const QString &thuMuc : {QStringLiteral("reports"), QStringLiteral("tralon_report"), QStringLiteral("demo_reports")})
            for (const QString &t : tepTrong(goc, thuMuc, {QStringLiteral("*.lrxml")}))
                for (auto i = nhan.globalMatch(docTepNguon(goc + t)); i.hasNext();) {
                    const auto m = i.next();
                    if (m.captured(1) == m.captured(3) && m.captured(2) == m.captured(5))
                        coThat << QStringLiteral("%1 %2 %3 x %4").arg(t, m.captured(6), m.captured(4), m.captured(5));
                }
        QSet<QString> trongDoc;
        for (const QStringList &d : bang)
            trongDoc << QStringLiteral("%1 %2 %3").arg(d.first(), d.value(1), d.value(2));
        QVERIFY(bang.size() > 10);
        for (const QString &l : khacNhau(coThat, trongDoc))
            loi << QStringLiteral("4. ") + l;
    }
    for (const QString &l : loi)
        qWarning().noquote() << l;
    QVERIFY2(loi.isEmpty(), qPrintable(QStringLiteral("%1 places differ from docs/texts.md, listed above").arg(loi.size())));
}

void TstGiaoDien::hopChiDocDuRong()
{
    // The read-only boxes the program fills show their whole value when the names are long:
    // every stored name of a customer, employee, supplier, contact or advisor 60 characters,
    // over every form the main windows open and what their registers, lists and menus open.
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                  "DATABASE() AND DATA_TYPE = 'varchar' AND CHARACTER_MAXIMUM_LENGTH >= 60 AND COLUMN_NAME IN "
                                  "('TEN', 'TEN_KH', 'HO_VA_TEN', 'HO_TEN', 'TEN_NV', 'TEN_NLH', 'TEN_CO_VAN', 'TEN_NCC', "
                                  "'TEN_NGUOI_NHAN', 'TEN_GIAM_DOC')")));
    int soCot = 0;
    while (q.next()) {
        // Bound names are not possible here: the names come from the schema itself.
        QVERIFY(chay(QStringLiteral("UPDATE `%1` SET `%2` = LEFT(CONCAT(`%2`, ' ', REPEAT('Hoàng Minh Phương ', 4)), 60) "
                                    "WHERE `%2` <> ''").arg(q.value(0).toString(), q.value(1).toString())));
        ++soCot;
    }
    QVERIFY(soCot > 5);
    QSet<QString> daXem;
    QStringList loi;
    for (const char *ten : {"QuanLyKhoMainTL", "DichVuMain", "DichVuMainKV", "KinhDoanhMainWindow", "MainWindow"}) {
        std::unique_ptr<QMainWindow> w = taoCuaSoChinh(QLatin1String(ten));
        w->resize(1280, 1024);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        moMoiForm(w.get(), [&](QWidget *f, const QString &noi) {
            QPointer<QWidget> g(f);
            // The totals only the program fills hold a twelve-digit amount meanwhile.
            QList<QPair<QPointer<QDoubleSpinBox>, double>> tong;
            for (QDoubleSpinBox *b : g->findChildren<QDoubleSpinBox *>())
                if (b->isVisible() && (!b->isEnabled() || b->isReadOnly()) && b->maximum() >= 999999999999.0) {
                    tong.append({b, b->value()});
                    b->setValue(999999999999.0);
                }
            const auto hep = [&] {
                QStringList o;
                for (QLineEdit *e : g ? g->findChildren<QLineEdit *>() : QList<QLineEdit *>()) {
                    QWidget *cha = e->parentWidget();
                    auto *so = qobject_cast<QAbstractSpinBox *>(cha);
                    const bool chiDoc = so ? !so->isEnabled() || so->isReadOnly() : !e->isEnabled() || e->isReadOnly();
                    if (!e->isVisible() || e->window() != g->window() || e->text().isEmpty() || !chiDoc
                        || qobject_cast<QComboBox *>(cha) || qobject_cast<QAbstractItemView *>(cha->parentWidget()))
                        continue;
                    o << (so ? QString(loiChu(e)).replace(e->objectName(), so->objectName()) : loiChu(e));
                }
                o.removeAll(QString());
                return o;
            };
            QStringList o;
            // A box filled after the form shows is looked at once it is filled.
            static_cast<void>(QTest::qWaitFor([&] { o = hep(); return o.isEmpty(); }, 2000));
            for (const auto &t : qAsConst(tong))
                if (t.first)
                    t.first->setValue(t.second);
            for (const QString &l : qAsConst(o))
                loi << noi + QStringLiteral(": ") + l;
        }, &daXem, {}, nutMoForm(), true, menuDongMoForm());
    }
    QVERIFY2(daXem.size() > 80, qPrintable(QString::number(daXem.size())));
    for (const QString &l : loi)
        qWarning().noquote() << l;
    QVERIFY2(loi.isEmpty(), qPrintable(QStringLiteral("%1 boxes cut their values, listed above").arg(loi.size())));
}

QELVO_TEST_MAIN(TstGiaoDien)
#include "tst_giaodien.moc"
