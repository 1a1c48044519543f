#include "osoluong.h"

#include "baoloi.h"
#include "bolocsukien.h"
#include "cotluoi.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemEditorFactory>
#include <QFormLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace {

const char kChuDau[] = "qelvo_chuDau";

KieuSo taoKieu(const QString &ten, DocSo::Cot cot, int soLe, double nhoNhat, double lonNhat = DocSo::kSoNguyenToiDa,
               const QString &duoiNhoNhat = QString())
{
    KieuSo k;
    k.ten = ten;
    k.cot = cot;
    k.soLe = soLe;
    k.nhoNhat = nhoNhat;
    k.lonNhat = lonNhat;
    k.duoiNhoNhat = duoiNhoNhat;
    return k;
}

// A number as an editor shows it: plain digits, "." before the decimals, none trailing.
QString chuSo(const QVariant &v)
{
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty())
        return QString();
    QString s = QString::number(v.toDouble(), 'f', 6);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString chuGioiHan(double x)
{
    return QLocale(QLocale::English).toString(x, 'f', x == std::floor(x) ? 0 : 2);
}

QString hoaDau(QString s)
{
    if (!s.isEmpty())
        s[0] = s.at(0).toUpper();
    return s;
}

// How a box reads its text: cot at soLe decimals between lo and hi. Acceptable with *so set,
// Intermediate with why in *loi (what may still become a number), Invalid for other signs.
QValidator::State xetChu(QString t, DocSo::Cot cot, int soLe, double lo, double hi, double *so, QString *loi)
{
    t = t.trimmed();
    for (const QChar c : qAsConst(t))
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-')
              || c == QLatin1Char('+') || c == QLatin1Char(' ')))
            return QValidator::Invalid;
    double d = 0;
    if (!taoKieu(QString(), cot, soLe, lo, hi).doc(t, &d, loi))
        return QValidator::Intermediate;
    *so = d;
    return QValidator::Acceptable;
}

// The label of box b, for messages: its buddy label, its form label, else its accessible name.
QString tenHop(const QWidget *b)
{
    QString ten;
    // An editor of a grid cell: the line and the column.
    for (QWidget *p = b->parentWidget(); p; p = p->parentWidget())
        if (auto *v = qobject_cast<QAbstractItemView *>(p)) {
            const QModelIndex i = v->currentIndex();
            if (!i.isValid())
                break;
            return QStringLiteral("Dòng %1, cột \"%2\"")
                .arg(i.row() + 1)
                .arg(v->model()->headerData(i.column(), Qt::Horizontal).toString());
        }
    if (QWidget *w = b->window())
        for (const QLabel *l : w->findChildren<QLabel *>())
            if (l->buddy() == b) {
                ten = l->text();
                break;
            }
    if (ten.isEmpty())
        if (auto *f = qobject_cast<QFormLayout *>(b->parentWidget() ? b->parentWidget()->layout() : nullptr))
            if (auto *l = qobject_cast<QLabel *>(f->labelForField(const_cast<QWidget *>(b))))
                ten = l->text();
    if (ten.isEmpty())
        ten = b->accessibleName();
    if (ten.isEmpty())
        ten = b->toolTip();
    if (ten.isEmpty())
        ten = b->objectName();
    ten.remove(QLatin1Char('&'));
    ten = ten.trimmed();
    while (ten.endsWith(QLatin1Char(':')))
        ten.chop(1);
    return ten.trimmed();
}

// The text of a spin box without its prefix and suffix.
QString loiCua(const QAbstractSpinBox *b, QString t, const QString &dau, const QString &duoi)
{
    Q_UNUSED(b)
    t = t.trimmed();
    if (!dau.isEmpty() && t.startsWith(dau.trimmed()))
        t = t.mid(dau.trimmed().size());
    if (!duoi.isEmpty() && t.endsWith(duoi.trimmed()))
        t.chop(duoi.trimmed().size());
    return t.trimmed();
}

// Before a box takes back its value over a text it refused: why, to say once it has.
QString tuChoiKhiRoi(QAbstractSpinBox *b, const QString &chu, const QString &dau, const QString &duoi,
                     DocSo::Cot cot, int soLe, double lo, double hi, const QString &hien)
{
    const QString t = loiCua(b, chu, dau, duoi);
    if (t.isEmpty() || (!b->specialValueText().isEmpty() && chu == b->specialValueText()) || t == hien)
        return QString();
    double so = 0;
    QString loi;
    if (xetChu(t, cot, soLe, lo, hi, &so, &loi) == QValidator::Acceptable)
        return QString();
    return loi;
}

void baoHop(QWidget *b, const QString &loi)
{
    const QString ten = tenHop(b);
    hopChu(b->window(), QMessageBox::Warning, ten, QStringLiteral("%1: %2.").arg(ten, loi));
}

} // namespace

KieuSo KieuSo::soLuong()
{
    return taoKieu(QStringLiteral("số lượng"), DocSo::Cot::PhanLe, OSoLuong::kSoLe, 0, DocSo::kSoNguyenToiDa,
                   QStringLiteral("Số lượng không thể nhỏ hơn 0"));
}

KieuSo KieuSo::phanTram()
{
    return taoKieu(QStringLiteral("giảm"), DocSo::Cot::PhanLe, 2, -DocSo::kSoNguyenToiDa, 100);
}

KieuSo KieuSo::soCong() { return taoKieu(QStringLiteral("số công"), DocSo::Cot::PhanLe, OSoLuong::kSoLe, 0); }

KieuSo KieuSo::vat() { return taoKieu(QStringLiteral("VAT"), DocSo::Cot::PhanLe, 2, 0, 100); }

KieuSo KieuSo::tien() { return taoKieu(QStringLiteral("thành tiền"), DocSo::Cot::Nguyen, 0, 0); }

KieuSo KieuSo::gia() { return taoKieu(QStringLiteral("đơn giá"), DocSo::Cot::Gia, 2, 0); }

bool KieuSo::doc(const QString &text, double *so, QString *loi) const
{
    const QString dau = ten.isEmpty() ? QString() : ten + QLatin1Char(' ');
    double d = 0;
    const DocSo::Loi l = DocSo::doc(text, cot, &d);
    if (l != DocSo::Loi::Khong) {
        *loi = dau + DocSo::lyDo(l, text);
        return false;
    }
    const double p = std::pow(10.0, soLe);
    if (std::fabs(d * p - std::round(d * p)) > 1e-6 * std::max(1.0, std::fabs(d * p))) {
        *loi = soLe == 0 ? dau + QStringLiteral("\"%1\" không phải là số nguyên").arg(text.trimmed())
                         : dau + QStringLiteral("\"%1\" có quá %2 chữ số lẻ: chỉ giữ %2 chữ số sau dấu thập phân")
                                     .arg(text.trimmed())
                                     .arg(soLe);
        return false;
    }
    d = std::round(d * p) / p;
    if (d < nhoNhat) {
        *loi = !duoiNhoNhat.isEmpty() ? duoiNhoNhat
                                      : dau + QStringLiteral("%1 nhỏ hơn %2 (nhỏ nhất %2)")
                                                  .arg(chuGioiHan(d), chuGioiHan(nhoNhat));
        return false;
    }
    if (d > lonNhat) {
        *loi = dau + QStringLiteral("%1 lớn hơn %2 (lớn nhất %2)").arg(chuGioiHan(d), chuGioiHan(lonNhat));
        return false;
    }
    *so = d;
    return true;
}

OSoLuong::OSoLuong(QObject *parent, const KieuSo &kieu) : QStyledItemDelegate(parent), m_kieu(kieu) {}

bool OSoLuong::doc(const QString &text, double *so, QString *loi) { return KieuSo::soLuong().doc(text, so, loi); }

QWidget *OSoLuong::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *e = new QLineEdit(parent);
    e->setFrame(false);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

void OSoLuong::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *e = qobject_cast<QLineEdit *>(editor);
    if (!e)
        return;
    const QString chu = chuSo(index.data(Qt::EditRole));
    e->setText(chu);
    e->setProperty(kChuDau, chu);
}

void OSoLuong::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *e = qobject_cast<QLineEdit *>(editor);
    if (!e)
        return;
    // Left as it was shown: nothing to read or price again.
    if (e->text().trimmed() == e->property(kChuDau).toString())
        return;
    double so = 0;
    QString loi;
    if (!m_kieu.doc(e->text(), &so, &loi)) {
        // The quantity's own lower limit speaks as the part grids always did.
        const bool duoi = !m_kieu.duoiNhoNhat.isEmpty() && loi == m_kieu.duoiNhoNhat;
        hopChu(editor->window(), QMessageBox::Warning, duoi ? QStringLiteral("Warning") : hoaDau(m_kieu.ten),
               duoi ? loi : QStringLiteral("Dòng %1: %2.").arg(index.row() + 1).arg(loi));
        return;
    }
    model->setData(index, so, Qt::EditRole);
}

QSize OSoLuong::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cell is drawn as a styled cell: the view's size-keeping delegate measures it alike.
    if (const QAbstractItemDelegate *chung = delegateGiuCo(qobject_cast<const QAbstractItemView *>(parent())))
        return chung->sizeHint(option, index);
    return QStyledItemDelegate::sizeHint(option, index);
}

void datCotSoLuong(QAbstractItemView *v, int cot) { datCotSo(v, cot, KieuSo::soLuong()); }

void datCotSo(QAbstractItemView *v, int cot, const KieuSo &kieu)
{
    v->setItemDelegateForColumn(cot, new OSoLuong(v, kieu));
}

// --- the number boxes of forms

namespace {

// The rules both boxes share, over the box's own reading (cot at soLe decimals).
template <class Hop>
QValidator::State xetHop(const Hop *b, const QString &input, DocSo::Cot cot, int soLe)
{
    if (!b->specialValueText().isEmpty() && input == b->specialValueText())
        return QValidator::Acceptable;
    const QString t = loiCua(b, input, b->prefix(), b->suffix());
    if (t.isEmpty())
        return QValidator::Intermediate;
    if (t == b->textFromValue(b->value()))
        return QValidator::Acceptable;
    double so = 0;
    QString loi;
    return xetChu(t, cot, soLe, b->minimum(), b->maximum(), &so, &loi);
}

// The value text reads as, else the one the box holds.
template <class Hop>
double docHop(const Hop *b, const QString &text, DocSo::Cot cot, int soLe)
{
    if (!b->specialValueText().isEmpty() && text == b->specialValueText())
        return b->minimum();
    const QString t = loiCua(b, text, b->prefix(), b->suffix());
    double so = b->value();
    QString loi;
    if (t != b->textFromValue(b->value()))
        xetChu(t, cot, soLe, b->minimum(), b->maximum(), &so, &loi);
    return so;
}

// Why the text of a box being left is refused; empty when it is not.
template <class Hop>
QString loiKhiRoi(const Hop *b, const QLineEdit *e, DocSo::Cot cot, int soLe)
{
    if (b->isReadOnly())
        return QString();
    return tuChoiKhiRoi(const_cast<Hop *>(b), e->text(), b->prefix(), b->suffix(), cot, soLe, b->minimum(),
                        b->maximum(), b->textFromValue(b->value()));
}

const char kTruocKhiGo[] = "qelvo_truocKhiGo";

// The box shows the value it held before the typing began, and says why the text was refused.
template <class Hop>
void traLaiHop(Hop *b, QLineEdit *e, const QString &loi)
{
    const QVariant truoc = b->property(kTruocKhiGo);
    if (truoc.isValid())
        b->setValue(truoc.value<decltype(b->value())>());
    e->setText(b->prefix() + b->textFromValue(b->value()) + b->suffix());
    baoHop(b, loi);
}

// On the box's line edit: Enter or leaving the box with a text it refuses puts its value back
// and says why; Enter is then kept from the box and from a grid's delegate.
template <class Hop>
bool locHop(Hop *b, QObject *boLoc, QLineEdit *e, QEvent *ev, DocSo::Cot cot, int soLe)
{
    const bool enter = ev->type() == QEvent::KeyPress
                       && (static_cast<QKeyEvent *>(ev)->key() == Qt::Key_Return
                           || static_cast<QKeyEvent *>(ev)->key() == Qt::Key_Enter);
    if (ev->type() == QEvent::FocusIn || ev->type() == QEvent::Show) {
        // First among the box's filters again, once this event is through them: a grid's
        // delegate installs its own after building the box.
        QTimer::singleShot(0, b, [b, loc = QPointer<QObject>(boLoc)] {
            if (loc)
                b->installEventFilter(loc);
        });
        if (ev->type() == QEvent::FocusIn)
            b->setProperty(kTruocKhiGo, b->value());
    }
    if (!enter && ev->type() != QEvent::FocusOut)
        return false;
    const QString loi = loiKhiRoi(b, e, cot, soLe);
    if (loi.isEmpty()) {
        // Taken: what a later refusal puts back.
        if (enter)
            b->setProperty(kTruocKhiGo, QVariant::fromValue(decltype(b->value())(docHop(b, e->text(), cot, soLe))));
        return false;
    }
    traLaiHop(b, e, loi);
    return enter;
}

// The box's filter of Enter and leaving it, installed on it; the box deletes it first thing
// in its destructor, so the filter never meets a half-destroyed box.
template <class Hop>
QObject *boLocHop(Hop *b, std::function<bool(QEvent *)> ham)
{
    auto *loc = new BoLocHam(b, {QEvent::KeyPress, QEvent::FocusIn, QEvent::FocusOut, QEvent::Show},
                             [b, ham](QObject *o, QEvent *e) { return o == b && ham(e); });
    b->installEventFilter(loc);
    return loc;
}

} // namespace

OSoThuc::OSoThuc(QWidget *parent)
    : QDoubleSpinBox(parent),
      m_boLoc(boLocHop(this, [this](QEvent *e) { return locHop(this, m_boLoc, lineEdit(), e, cot(), decimals()); }))
{
}

OSoThuc::~OSoThuc() { delete m_boLoc; }

QValidator::State OSoThuc::validate(QString &input, int &) const { return xetHop(this, input, cot(), decimals()); }

double OSoThuc::valueFromText(const QString &text) const { return docHop(this, text, cot(), decimals()); }

void OSoThuc::fixup(QString &) const {}

double OSoThuc::giaTriDoc() const { return docHop(this, lineEdit()->text(), cot(), decimals()); }

OSoNguyen::OSoNguyen(QWidget *parent)
    : QSpinBox(parent),
      m_boLoc(boLocHop(this, [this](QEvent *e) { return locHop(this, m_boLoc, lineEdit(), e, DocSo::Cot::Nguyen, 0); }))
{
}

OSoNguyen::~OSoNguyen() { delete m_boLoc; }

QValidator::State OSoNguyen::validate(QString &input, int &) const
{
    return xetHop(this, input, DocSo::Cot::Nguyen, 0);
}

int OSoNguyen::valueFromText(const QString &text) const { return int(docHop(this, text, DocSo::Cot::Nguyen, 0)); }

void OSoNguyen::fixup(QString &) const {}

int OSoNguyen::giaTriDoc() const { return int(docHop(this, lineEdit()->text(), DocSo::Cot::Nguyen, 0)); }

namespace {

// The editors of number cells that no delegate of their own edits.
class NhaMayOSo : public QItemEditorFactory
{
public:
    explicit NhaMayOSo(const QItemEditorFactory *qt) : m_qt(qt) {}
    QWidget *createEditor(int userType, QWidget *parent) const override
    {
        if (!DocSo::laKieuSo(userType))
            return m_qt->createEditor(userType, parent);
        auto *o = new OSoThuc(parent);
        o->setFrame(false);
        o->setKeyboardTracking(false);
        const bool nguyen = userType != QMetaType::Double && userType != QMetaType::Float;
        o->setDecimals(nguyen ? 0 : 2);
        o->setRange(-DocSo::kSoNguyenToiDa, DocSo::kSoNguyenToiDa);
        return o;
    }
    QByteArray valuePropertyName(int userType) const override
    {
        return DocSo::laKieuSo(userType) ? QByteArrayLiteral("value") : m_qt->valuePropertyName(userType);
    }

private:
    // Qt's own factory, for every other kind of value.
    const QItemEditorFactory *m_qt;
};

} // namespace

void caiDatONhapSo()
{
    static bool daCai = false;
    if (daCai)
        return;
    daCai = true;
    QItemEditorFactory::setDefaultFactory(new NhaMayOSo(QItemEditorFactory::defaultFactory()));
}

Q_COREAPP_STARTUP_FUNCTION(caiDatONhapSo)

KieuSo soLuongPhuKien()
{
    KieuSo k = KieuSo::soLuong();
    k.soLe = 1;
    k.lonNhat = 1000;
    return k;
}

bool hoiSo(QWidget *parent, const QString &tieuDe, const QString &nhan, double giaTri, KieuSo kieu, double *so)
{
    QString chu = chuSo(giaTri);
    for (;;) {
        QInputDialog d(parent);
        d.setWindowTitle(tieuDe);
        d.setLabelText(nhan);
        d.setInputMode(QInputDialog::TextInput);
        d.setTextValue(chu);
        if (d.exec() != QDialog::Accepted)
            return false;
        chu = d.textValue();
        QString loi;
        if (kieu.doc(chu, so, &loi))
            return true;
        hopChu(parent, QMessageBox::Warning, tieuDe, QStringLiteral("%1: %2.").arg(tieuDe, loi));
    }
}
