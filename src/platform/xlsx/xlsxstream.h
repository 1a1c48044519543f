#ifndef XLSXSTREAM_H
#define XLSXSTREAM_H

#include "xlsxcellrange.h"
#include "xlsxformat.h"

#include <QScopedPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace QXlsx {

class RowReaderPrivate;

// A column a reader keeps: a text longer than maxLength characters is refused as it is read,
// the refusal naming the sheet, the row and the column with its caption.
struct ReadColumn
{
    int column = 0;
    int maxLength = 32767;
    QString caption;
};
class RowWriterPrivate;

// Reads one sheet of a workbook a row at a time, holding only the current row besides the
// workbook's shared strings and styles. Values read as Document reads them. The checks are
// Document's: a part that inflates past the limit, a damaged part, a shared-string index
// outside the table, a bad cell address or number, and also rows out of order, end the read
// with lastError().
class RowReader
{
public:
    static constexpr qint64 defaultPartLimit = 256LL * 1024 * 1024;
    explicit RowReader(const QString &name, qint64 partLimit = defaultPartLimit);
    ~RowReader();

    // True when the package could be read; the first sheet is then selected.
    bool isOpen() const;
    QString lastError() const;
    QStringList sheetNames() const;
    // Keeps only these columns in the rows read next: a cell of another column is skipped as
    // it is read, nothing of it kept, and read() gives nothing for it; so is every row before
    // firstRow. Empty: every column.
    void setColumns(const QVector<ReadColumn> &columns, int firstRow = 1);
    // Starts reading the sheet from its first row.
    bool selectSheet(const QString &name);
    QString currentSheetName() const;
    // The range the sheet says it covers; invalid when it says none.
    CellRange dimension() const;
    // The sheet's last row as stated, else estimated from how much of the part was read:
    // for progress only.
    int rowCountHint() const;

    // Moves to the next row that holds a cell; false at the end of the sheet or on a fault
    // (lastError() then says why).
    bool readRow();
    int row() const;
    // The last column of the current row that holds a cell; 0 before the first row.
    int lastColumn() const;
    QVariant read(int column) const;
    // True when the cell holds a formula; *valueStored tells whether the file stores its value.
    bool hasFormula(int column, bool *valueStored = nullptr) const;

private:
    QScopedPointer<RowReaderPrivate> d;
};

// Writes a workbook into its file a row at a time: a row goes out once a later one starts,
// so memory does not grow with the rows. Cells come in order (rows ascending, columns
// ascending within a row), column widths before a sheet's first cell. Values are stored as
// Document stores them, texts inline. The file is replaced only when close() succeeds;
// without it nothing is written.
class RowWriter
{
public:
    explicit RowWriter(const QString &name);
    ~RowWriter();

    // Starts the next sheet; a cell written before any sheet starts "Sheet1".
    bool addSheet(const QString &name);
    bool setColumnWidth(int column, double width);
    bool setColumnWidth(int firstColumn, int lastColumn, double width);
    bool write(int row, int column, const QVariant &value, const Format &format = Format());
    bool writeFormula(int row, int column, const QString &formula, const Format &format = Format());
    // Recorded for the sheet; the cells of the range keep what was written into them.
    bool mergeCells(const CellRange &range);
    bool close();
    QString lastError() const;

private:
    QScopedPointer<RowWriterPrivate> d;
};

} // namespace QXlsx

#endif
