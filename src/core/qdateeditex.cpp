/*
 * An event filter makes typing into a date edit that holds its minimum date begin from today, and
 * QDateEditEx treats that minimum as no date. The filter acts before the widget sees the key: it
 * sets the date and selects a section, then lets the key through to replace it. QDateEditEx turns
 * an invalid date into the minimum in setDate(), and nullDate() turns the minimum back into an
 * invalid one.
 */
#include "qdateeditex.h"
#include "dinhdangcot.h"
#include "bolocsukien.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

class GoNgayTrong : public BoLocSuKien
{
public:
    explicit GoNgayTrong(QDateEdit *o)
        : BoLocSuKien(o, {QEvent::KeyPress, QEvent::MouseButtonPress, QEvent::Show}), m_o(o)
    {
        setObjectName(QStringLiteral("qelvo_goNgayTrong"));
        o->installEventFilter(this);
        // The line edit is a child widget of its own, so a filter on the date edit alone would not
        // see its events.
        if (auto *e = o->findChild<QLineEdit *>())
            e->installEventFilter(this);
    }

protected:
    bool loc(QObject *w, QEvent *e) override
    {
        if (!m_o)
            return false;
        // The calendar is made when the popup is first asked for: by a click or a key.
        if (w == m_o && m_o->calendarPopup() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress))
            m_o->calendarWidget()->installEventFilter(this);
        const bool trong = m_o->date() == m_o->minimumDate();
        if (e->type() == QEvent::KeyPress && w != m_o->calendarWidget()) {
            const QString chu = static_cast<QKeyEvent *>(e)->text();
            const QChar c = chu.size() == 1 ? chu.at(0) : QChar();
            if (trong && c.isDigit()) {
                m_o->setDate(QDate::currentDate());
                // The key is still to be handled: false is returned below, so the digit overwrites
                // the selected first section, the day in dd/MM/yyyy.
                m_o->setSelectedSection(m_o->sectionAt(0));
            } else if (c.isPunct() && daQuaDauPhan(c)) {
                // A full section already moved on past its separator: the typed one is not
                // taken for a second move.
                return true;
            }
        } else if (e->type() == QEvent::Show && trong && w == m_o->calendarWidget()) {
            const QDate homNay = QDate::currentDate();
            m_o->calendarWidget()->setCurrentPage(homNay.year(), homNay.month());
        }
        return false;
    }

private:
    bool daQuaDauPhan(QChar c) const
    {
        const QLineEdit *e = m_o->findChild<QLineEdit *>();
        if (!e)
            return false;
        // Typing replaces a selection, so its start counts as the cursor. In "05/03/2027" with 03
        // selected, o is 3 and the character before it is "/": a typed "/" is swallowed.
        const int o = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        return o > 0 && e->text().at(o - 1) == c;
    }

    QPointer<QDateEdit> m_o;
};

} // namespace

void choGoNgayTrong(QDateEdit *o)
{
    // GoNgayTrong declares no Q_OBJECT, so its type alone does not single it out; the object name
    // does, and a second call adds no second filter.
    if (o && !o->findChild<GoNgayTrong *>(QStringLiteral("qelvo_goNgayTrong"), Qt::FindDirectChildrenOnly))
        new GoNgayTrong(o);
}

QDateEditEx::QDateEditEx(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(DINH_DANG_NGAY);
    setSpecialValueText(QStringLiteral("Null"));
    // Until a date is given or chosen it holds none.
    clear();
    choGoNgayTrong(this);
}

QDateEditEx::QDateEditEx(const QDate &date, QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(DINH_DANG_NGAY);
    setSpecialValueText(QStringLiteral("Null"));
    setDate(date);
}

QDate QDateEditEx::nullDate() const
{
    return date() == minimumDate() ? QDate() : date();
}

void QDateEditEx::clear()
{
    setDate(minimumDate());
}

void QDateEditEx::setDate(const QDate &date)
{
    QDateEdit::setDate(date.isValid() ? date : minimumDate());
}
