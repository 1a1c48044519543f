#ifndef MAUKHOP_H
#define MAUKHOP_H

#include <QRegularExpression>
#include <QString>

// A pattern tested against cell texts the way a Qt::MatchFlags value says:
// 0 exactly, 1 and 4 contains (4 is what the lists set on code and name columns: the typed
// text as it stands, "." and "(" included), 2 starts with, 3 ends with, 9 a regular
// expression found anywhere in the text, 5 a wildcard pattern for the whole text, 8 the same
// text; every kind
// but 0 ignores case unless Qt::MatchCaseSensitive is added. Letters with and without
// diacritics differ ("a" does not find "á"); composed and decomposed forms are the same.
class MauKhop
{
public:
    MauKhop() = default;
    MauKhop(const QString &mau, int kieu);

    bool rong() const { return m_mau.isEmpty(); }
    bool khop(const QString &giaTri) const;

private:
    QString m_mau;
    int m_loai = Qt::MatchContains;
    Qt::CaseSensitivity m_cs = Qt::CaseInsensitive;
    QRegularExpression m_re;
    bool m_dungRe = false;
};

#endif
