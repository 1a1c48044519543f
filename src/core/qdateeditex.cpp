#include "qdateeditex.h"
#include "dinhdangcot.h"

QDateEditEx::QDateEditEx(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(DINH_DANG_NGAY);
    setSpecialValueText(QStringLiteral("Null"));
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
