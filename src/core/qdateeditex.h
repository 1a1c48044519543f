#ifndef QDATEEDITEX_H
#define QDATEEDITEX_H

#include <QDateEdit>

// A date edit whose minimum date stands for no date: a digit typed into it while it holds none
// starts from today's date with the day selected, so that "05/03/2027" can be typed whole
// (separators included), and its calendar opens at today's month.
void choGoNgayTrong(QDateEdit *o);

// A date edit that can hold no date: the minimum date stands for it and shows as "Null".
// It shows "dd/MM/yyyy" unless its form gives another format, and "Null" until a date is set.
class QDateEditEx : public QDateEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate nullDate READ nullDate WRITE setDate)
public:
    explicit QDateEditEx(QWidget *parent = nullptr);
    explicit QDateEditEx(const QDate &date, QWidget *parent = nullptr);

    // A null date while the widget shows "Null", otherwise its date.
    QDate nullDate() const;

public slots:
    void clear() override;
    // A date that is not valid (a null date too) shows "Null".
    void setDate(const QDate &date);
};

#endif
