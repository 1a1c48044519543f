#ifndef XLSXFORMAT_H
#define XLSXFORMAT_H

#include <QColor>
#include <QSharedDataPointer>
#include <QString>

namespace QXlsx {

class FormatData;

// The look of one cell: font, alignment, borders, number format and fill.
// A Format that was never changed is "not set": writing with it keeps the cell's own look.
class Format
{
public:
    // Border styles in workbook order (1 is a thin line).
    enum BorderStyle {
        BorderNone,
        BorderThin,
        BorderMedium,
        BorderDashed,
        BorderDotted,
        BorderThick,
        BorderDouble,
        BorderHair,
        BorderMediumDashed,
        BorderDashDot,
        BorderMediumDashDot,
        BorderDashDotDot,
        BorderMediumDashDotDot,
        BorderSlantDashDot
    };
    enum HorizontalAlignment {
        AlignHGeneral,
        AlignLeft,
        AlignHCenter,
        AlignRight,
        AlignHFill,
        AlignHJustify,
        AlignHMerge,
        AlignHDistributed
    };
    enum VerticalAlignment {
        AlignTop,
        AlignVCenter,
        AlignBottom,
        AlignVJustify,
        AlignVDistributed
    };

    Format();
    Format(const Format &other);
    Format &operator=(const Format &other);
    ~Format();

    // False for a Format nobody changed.
    bool isValid() const;

    bool fontBold() const;
    void setFontBold(bool bold);
    bool fontItalic() const;
    void setFontItalic(bool italic);
    double fontSize() const;
    void setFontSize(double size);
    QString fontName() const;
    void setFontName(const QString &name);
    QColor fontColor() const;
    void setFontColor(const QColor &color);

    HorizontalAlignment horizontalAlignment() const;
    void setHorizontalAlignment(HorizontalAlignment align);
    VerticalAlignment verticalAlignment() const;
    void setVerticalAlignment(VerticalAlignment align);
    bool textWrap() const;
    void setTextWrap(bool wrap);

    // All four sides.
    void setBorderStyle(BorderStyle style);
    BorderStyle leftBorderStyle() const;
    void setLeftBorderStyle(BorderStyle style);
    BorderStyle rightBorderStyle() const;
    void setRightBorderStyle(BorderStyle style);
    BorderStyle topBorderStyle() const;
    void setTopBorderStyle(BorderStyle style);
    BorderStyle bottomBorderStyle() const;
    void setBottomBorderStyle(BorderStyle style);

    // Number format code ("General", "#,##0", "dd/mm/yyyy" ...). A code that is one of the
    // built-in formats is stored by its built-in index.
    QString numberFormat() const;
    void setNumberFormat(const QString &code);
    // Built-in index (0 General, 3 "#,##0", 14 a date ...); -1 for a format of our own.
    int numberFormatIndex() const;
    void setNumberFormatIndex(int index);
    // True when the number format shows a date or a time.
    bool isDateTimeFormat() const;

    // Solid fill colour; an invalid colour means no fill.
    QColor patternBackgroundColor() const;
    void setPatternBackgroundColor(const QColor &color);

    bool operator==(const Format &other) const;
    bool operator!=(const Format &other) const { return !(*this == other); }

    // A key equal for equal formats (used to share one style between cells).
    QByteArray khoa() const;
    // Built-in code of an index, empty when the index is not built in.
    static QString maDinhSan(int index);
    // True when a number format code shows a date (laNgay) and/or a time (laGio).
    static void phanTichMaSo(const QString &code, bool *laNgay, bool *laGio);

private:
    QSharedDataPointer<FormatData> d;
};

} // namespace QXlsx

#endif
