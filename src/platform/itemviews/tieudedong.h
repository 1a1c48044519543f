#ifndef TIEUDEDONG_H
#define TIEUDEDONG_H

#include <QFont>
#include <QHash>
#include <QHeaderView>

class QTableView;

// A row header of numbered rows. Hidden, it measures one caption instead of every row's: its
// table asks at every change of the model, and asks once more as the header is shown. Shown,
// while the font's digits are all one width, it is as wide as the row count's digits, measured
// once a number of digits, not once a row; captions that differ only in their digits are
// measured once.
class TieuDeDong : public QHeaderView
{
    Q_OBJECT
public:
    explicit TieuDeDong(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    // Before QHeaderView measures again for a new font or style.
    bool event(QEvent *e) override;

private:
    // The digits of the widest row number when the rows are numbered, else 0.
    int soChuSo(int cuoi) const;
    // A section's size for a number of chuSo digits.
    QSize coSo(int chuSo) const;
    // Whether the font's digits are all one width, measured again for a new font.
    bool soDeu() const;

    mutable QHash<QString, QSize> m_coChu; // a caption's shape -> its section's size
    mutable int m_soDeu = -1;              // the digits are one width: -1 not yet known
    mutable QFont m_fontDo;                // the font they were measured in
};

// Gives view a TieuDeDong in place of its row header, with the settings the old one had.
void datTieuDeDong(QTableView *view);

// A column header that measures a caption once for its font and style: a list fitting its
// columns measures them at every change of its model, of its size and as it is shown.
class TieuDeNgang : public QHeaderView
{
    Q_OBJECT
public:
    explicit TieuDeNgang(QWidget *parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool event(QEvent *e) override;

private:
    mutable QHash<QString, QSize> m_coChu; // a caption -> its section's size
    mutable QFont m_fontDo;
};

// Gives view a TieuDeNgang in place of its column header, with the settings the old one had.
// Before the header's sections are sized or its signals connected.
void datTieuDeNgang(QTableView *view);

// A list's view gets both headers, each unless it has it already: before its headers' signals
// are connected.
void datTieuDeDanhSach(QTableView *view);

#endif
