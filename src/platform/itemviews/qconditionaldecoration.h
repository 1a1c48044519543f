#ifndef QCONDITIONALDECORATION_H
#define QCONDITIONALDECORATION_H

#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "maukhop.h"

// Icons or colours for the cells of one column, chosen by conditions on the cell's value.
// Each condition tests the cell's shown text against its value as text by a Qt::MatchFlags
// value (see MauKhop: 0 exactly, 1 contains, 2 starts with, 3 ends with, 4 a regular
// expression ...); for each role the first matching condition of that role, in the order
// added, decides.
class QConditionalDecoration
{
public:
    explicit QConditionalDecoration(int column = 0);

    int column() const { return m_cot; }

    // An icon from one of the built-in icon sets (iconSets()).
    void addCondition(int matchFlag, const QVariant &value, const QString &iconSet, const QString &iconName);
    // A colour for a role: Qt::BackgroundRole (the default) or Qt::ForegroundRole.
    void addCondition(int matchFlag, const QVariant &value, const QColor &color, int role = Qt::BackgroundRole);
    int conditionCount() const { return m_dk.size(); }

    // For a value no icon condition matches: the icon named checkedIcon when the value reads as
    // true (a non-zero number, "true"), uncheckedIcon otherwise, from the icon set "default".
    void setDefaultDecoration(const QString &checkedIcon, const QString &uncheckedIcon);

    // What the cell shows for the role (Qt::DecorationRole, Qt::BackgroundRole,
    // Qt::ForegroundRole); invalid when nothing applies.
    QVariant decoration(const QVariant &value, int role) const;

    // Built-in sets: "leds" ("green (on)", "green (off)", "yellow (on)" ... for green,
    // yellow, red and blue) and "default" ("checked", "unchecked").
    static QStringList iconSets();
    static QStringList iconNames(const QString &iconSet);
    // A null icon for an unknown set or name.
    static QIcon icon(const QString &iconSet, const QString &iconName);

private:
    struct DieuKien
    {
        MauKhop mau;
        int vaiTro;
        QIcon bieuTuong;
        QColor mauSac;
    };
    int m_cot;
    QVector<DieuKien> m_dk;
    QIcon m_dung;
    QIcon m_sai;
    bool m_coMacDinh = false;
};

#endif
