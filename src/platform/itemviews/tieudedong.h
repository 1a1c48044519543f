#ifndef TIEUDEDONG_H
#define TIEUDEDONG_H

#include <QFont>
#include <QHash>
#include <QHeaderView>

class QTableView;

// A row header of numbered rows. Hidden, it measures one caption instead of every row's: its
// table asks at every change of the model, and asks once more as the header is shown. Shown,
// captions that differ only in their digits are measured once while the font's digits are all
// one width, so a long grid read again does not measure a hundred numbers twice over.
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
    mutable QHash<QString, QSize> m_coChu; // a caption's shape -> its section's size
    mutable int m_soDeu = -1;              // the digits are one width: -1 not yet known
    mutable QFont m_fontDo;                // the font they were measured in
};

// Gives view a TieuDeDong in place of its row header, with the settings the old one had.
void datTieuDeDong(QTableView *view);

#endif
