#ifndef DINHDANGCOT_H
#define DINHDANGCOT_H

#include <QHash>
#include <QLocale>
#include <QMap>
#include <QVariant>

#include <initializer_list>

class QAbstractItemModel;

// The program's one on-screen form of numbers and dates, in grids and boxes alike:
// thousands ",", decimal "." (a typed "2.5" is two and a half), dates "dd/MM/yyyy".
QLocale localeChuongTrinh();
// Makes it the default locale; main calls it before any widget is built.
void datLocaleChuongTrinh();
extern const QString DINH_DANG_NGAY;        // "dd/MM/yyyy"
extern const QString DINH_DANG_NGAY_GIO;    // "dd/MM/yyyy HH:mm"

// Per-column display rules of a proxy: numbers with thousands separators, dates as
// "dd/MM/yyyy", columns kept as text, per-column alignments. Shared by CustomProxyModel and
// the advanced view's filter model. A column of codes (tax code, identity card, telephone,
// account number: by its caption or its field name) is text unless mapped false.
class DinhDangCot
{
public:
    // Column -> true: shown as stored (codes, phone numbers); false: formatted as a number.
    QMap<int, bool> mapText;
    // Column -> Qt alignment flags (130 right, 132 centred).
    QMap<int, int> mapAlign;
    // The columns hold money: formatted with thousands separators, right-aligned.
    void datCotTien(std::initializer_list<int> cot);

    // On (the default): every numeric value is formatted except in text columns.
    // Off: only columns mapped false are formatted.
    void setIsAutoDetectNumber(bool on) { m_autoDetect = on; }
    bool isAutoDetectNumber() const { return m_autoDetect; }
    // Decimals of formatted numbers; -1 (the default) shows whole numbers without
    // decimals and others with up to two.
    void setNum_decimal(int n) { m_decimals = n; }
    int num_decimal() const { return m_decimals; }

    // What the column of the source model shows for the role, given the source's value.
    QVariant apDungDinhDang(const QAbstractItemModel *nguon, int column, int role,
                            const QVariant &value) const;
    // True when a caption or field name names a code column.
    static bool laTenCotMa(const QString &ten);

    static QString dinhDangSo(double value, int decimals);
    // Variant types that hold a whole number, or any number.
    static bool laKieuSoNguyen(int userType);
    static bool laKieuSo(int userType);

protected:
    ~DinhDangCot() = default;
    // The source's columns changed (a reset): their field names are read again.
    void quenTenCot() { m_tenTruong.clear(); }

private:
    bool m_autoDetect = true;
    int m_decimals = -1;
    mutable QHash<int, QString> m_tenTruong;

    bool laCotMa(const QAbstractItemModel *nguon, int column) const;
};

#endif
