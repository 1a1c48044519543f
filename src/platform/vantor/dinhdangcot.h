#ifndef DINHDANGCOT_H
#define DINHDANGCOT_H

#include <QMap>
#include <QVariant>

// Per-column display rules of a proxy: numbers with thousands separators, columns kept as
// text, per-column alignments. Shared by CustomProxyModel and the advanced view's filter model.
class DinhDangCot
{
public:
    // Column -> true: shown as stored (codes, phone numbers); false: formatted as a number.
    QMap<int, bool> mapText;
    // Column -> Qt alignment flags (130 right, 132 centred).
    QMap<int, int> mapAlign;

    // On (the default): every numeric value is formatted except in text columns.
    // Off: only columns mapped false are formatted.
    void setIsAutoDetectNumber(bool on) { m_autoDetect = on; }
    bool isAutoDetectNumber() const { return m_autoDetect; }
    // Decimals of formatted numbers; -1 (the default) shows whole numbers without
    // decimals and others with up to two.
    void setNum_decimal(int n) { m_decimals = n; }
    int num_decimal() const { return m_decimals; }

    // What the column shows for the role, given the source's value.
    QVariant apDungDinhDang(int column, int role, const QVariant &value) const;

    static QString dinhDangSo(double value, int decimals);
    // Variant types that hold a whole number, or any number.
    static bool laKieuSoNguyen(int userType);
    static bool laKieuSo(int userType);

protected:
    ~DinhDangCot() = default;

private:
    bool m_autoDetect = true;
    int m_decimals = -1;
};

#endif
