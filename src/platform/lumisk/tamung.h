#ifndef TAMUNG_H
#define TAMUNG_H

#include <QDate>
#include <QList>
#include <QString>

// One salary advance (TAM_UNG row), and the period's first instalment.
class TamUng
{
public:
    QString nhanVienId;
    int kyId = 0;
    QDate ngay;
    QString noiDung;
    qint64 soTien = 0;
    bool laDot1 = false;
    QString loi;

    // Inserts the advance; the date is written "yyyy-M-d".
    bool themMoi();
    // One advance, by its key.
    bool xoa(int tamUngId);

    // The period's advances, KYID bound: KYID, code, name, amount with separators, note,
    // date, the key (hidden by the lists) and the kind ("Đợt 1" or "Thường").
    static QString sqlDanhSach();
    // The period's total with separators ("" when it has none), and apart the ordinary and the
    // first-instalment advances ("0" when none); false when the statement fails.
    static bool tongTrongKy(int kyId, QString *tong, QString *thuong = nullptr, QString *dot1 = nullptr);

    // The first instalment of one employee.
    struct Dot1
    {
        QString nhanVienId;
        QString hoVaTen;
        QString phongBan;
        qint64 soTien = 0;
        // Whether the period held first-instalment rows of the employee when the list was read,
        // and their sum.
        bool daLuu = false;
        qint64 soTienDaLuu = 0;
    };
    // Every active employee with the amount already stored for the period, else the proposal:
    // 40 % of the monthly time pay (time salary + raise), down to a multiple of 100,000.
    static QList<Dot1> deXuatDot1(int kyId, QString *loi);
    // Stores the employees of ds, in one transaction: a stored amount left as it was keeps its
    // rows (date and note); a changed one, or a proposal, replaces the employee's rows by one
    // of amount soTien (none for 0) dated ngay. Employees not in ds keep theirs.
    static bool luuDot1(int kyId, const QDate &ngay, const QList<Dot1> &ds, QString *loi);
};

#endif
