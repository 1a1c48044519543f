#ifndef XLSXDOCUMENT_H
#define XLSXDOCUMENT_H

#include "xlsxcellrange.h"
#include "xlsxformat.h"

#include <QList>
#include <QObject>
#include <QScopedPointer>
#include <QStringList>
#include <QVariant>

namespace QXlsx {

class DocumentPrivate;

// An .xlsx workbook held in memory: sheets of cells read and written by row and column
// (from 1), with formats, merged ranges and column widths.
//
// Values: text, numbers (read back as double), booleans, dates and times (stored as serial
// numbers with a date format, read back as QDate, QTime or QDateTime), and formulas, written
// with writeFormula(); reading a formula cell gives the value stored with it in the file, or
// the formula text when the file stores none (hasFormula() tells a formula from a text).
//
// Reading streams each part of the file as it inflates and keeps only cells that hold a
// value, a formula or a format; a part that inflates past the stated limit fails the read, and
// so does a sheet with a row past the last a sheet has or a row written twice.
class Document : public QObject
{
    Q_OBJECT
public:
    // A new workbook with one sheet "Sheet1".
    explicit Document(QObject *parent = nullptr);
    // Opens the workbook of that name. A missing file gives a new workbook (save() then
    // creates it); a file that is not a readable workbook gives a new workbook too, with
    // lastError() saying why and none of the file's cells.
    explicit Document(const QString &name, QObject *parent = nullptr);
    // As above, with partLimit bytes as the most any part of the file may inflate to.
    Document(const QString &name, qint64 partLimit, QObject *parent = nullptr);
    static constexpr qint64 defaultPartLimit = 256LL * 1024 * 1024;
    // The most characters a cell's text may hold.
    static constexpr int maxTextLength = 32767;
    ~Document() override;

    // True when the workbook was read from its file.
    bool isLoadPackage() const;
    QString lastError() const;

    // Writes into the current sheet. An invalid value or an empty text leaves a blank cell
    // (with the format); a text is always text, also one that starts with "=". A Format that
    // is not set keeps the cell's own format. False for a cell outside the sheet or a text
    // longer than maxTextLength.
    bool write(int row, int column, const QVariant &value, const Format &format = Format());
    bool write(const QString &cell, const QVariant &value, const Format &format = Format());
    // Writes a formula ("B2*2" or "=B2*2"); the spreadsheet works out its value.
    bool writeFormula(int row, int column, const QString &formula, const Format &format = Format());
    // True when the cell holds a formula; *valueStored tells whether the file stores its value.
    bool hasFormula(int row, int column, bool *valueStored = nullptr) const;
    // An invalid value for an empty cell or a cell outside the sheet.
    QVariant read(int row, int column) const;
    QVariant read(const QString &cell) const;
    Format cellFormat(int row, int column) const;

    // Merges the range (its first cell keeps the value); the format goes to every cell of it.
    // False for an invalid range or one that overlaps a merged range.
    bool mergeCells(const CellRange &range, const Format &format = Format());
    bool unmergeCells(const CellRange &range);
    QList<CellRange> mergedCells() const;

    // Width in characters, as the workbook counts it.
    bool setColumnWidth(int column, double width);
    bool setColumnWidth(int firstColumn, int lastColumn, double width);
    // The width set for the column, or the sheet's default width.
    double columnWidth(int column) const;

    // The range of the cells that hold a value or a format; invalid for an empty sheet.
    CellRange dimension() const;

    // Adds a sheet and makes it current; false for an empty, too long, repeated name or
    // one with any of : \ / ? * [ ].
    bool addSheet(const QString &name);
    bool selectSheet(const QString &name);
    QStringList sheetNames() const;
    QString currentSheetName() const;

    // Saves under the name given when it was opened.
    bool save();
    // Writes the workbook to a temporary file beside the target and then replaces it.
    // Refused over the file it was opened from when that file could not be read.
    bool saveAs(const QString &name);

private:
    QScopedPointer<DocumentPrivate> d;
};

} // namespace QXlsx

#endif
