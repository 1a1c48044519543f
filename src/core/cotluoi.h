#ifndef COTLUOI_H
#define COTLUOI_H

#include <functional>

#include <QHeaderView>
#include <QMap>
#include <QVariant>

// Sets how one section of a header is sized: now when the header has the section, and again
// whenever its sections are laid out anew (a model that gets its columns only once its query
// ran, or gets them back after a failed one). A section that does not exist is never touched.
// A column fitted to its contents is measured over the rows a screen shows (doTheoManHinh).
// A grid's stretching column takes the width its other columns leave once their texts are
// whole (those given no mode of their own fit their contents); when the width holds no more,
// it keeps its own texts whole too and the grid scrolls sideways.
void datCheDoCot(QHeaderView *h, int cot, QHeaderView::ResizeMode cheDo);

// Every section of h fits its contents, measured over the rows a screen shows.
void datTatCaTheoNoiDung(QHeaderView *h);

// Contents are measured over as many rows as a screen shows, not over a thousand; a header
// told to measure fewer keeps its own.
void doTheoManHinh(QHeaderView *h);

// The horizontal titles of m in one go (tieuDe: column to value of role), the views told once,
// so that a header fitting its columns measures the rows once, not once a title. Titles the
// model already holds are left alone; columns the model does not have yet are skipped.
void datTieuDeCot(QAbstractItemModel *m, const QMap<int, QVariant> &tieuDe, int role = Qt::EditRole);
void datTieuDeCot(QAbstractItemModel *m, const QStringList &tieuDe, int role = Qt::EditRole);

// The sections of h fitted to their contents now, measured over the rows a screen shows, and
// again after each new read of its model (another period, a search); in between they are left
// to the user.
void vuaTatCaTheoNoiDung(QHeaderView *h);

// Section cot of h fitted to its contents once, now, measured over the rows a screen shows.
void vuaCotTheoNoiDung(QHeaderView *h, int cot);

class QComboBox;
class QLineEdit;
class QTableView;

// A combo of many entries (employees, customers, parts) as wide as soKyTu characters, never
// measured entry by entry.
void datComboNhieuMuc(QComboBox *c, int soKyTu = 30);

class QAbstractItemDelegate;
class QAbstractItemView;

// The default delegate of v when it keeps its cells' sizes (its columns fit their contents),
// else null.
const QAbstractItemDelegate *delegateGiuCo(const QAbstractItemView *v);

// The columns of v fit their contents and column cot stretches. When the contents need more
// than the view's width, the other columns give up, in proportion, what their cells need
// beyond their captions, so that the stretching column keeps the room its own texts need.
// With giuO the other cells stay whole, and the stretching column keeps at least its caption,
// the grid scrolling sideways when the width holds no more.
void datCotCoDan(QTableView *v, int cot, bool giuO = false);

// A line edit never narrower than the text mau needs, frame and padding included.
void datRongVuaChu(QLineEdit *e, const QString &mau);

// From now on what is shown for the first time with no size setup of its own is sized to its
// texts: a table or tree view (no mode given here, every section interactive at the default
// width) fits every column to its contents, measured over the rows a screen shows, and scrolls
// sideways when they need more (a tree's last column no longer stretches); a combo box of at
// most a hundred entries, not set up by datComboNhieuMuc, holds its longest entry as its
// entries change.
void caiDatCoMacDinh();

// f runs now if w is shown, else once, when w is first shown.
void khiHienLanDau(QWidget *w, std::function<void()> f);

// A part of a form built after its setupUi (from a .ui of its own, into the widget goc): chu's
// slots named on_<object>_<signal> are connected to the signals of goc's descendants as
// setupUi connects them by name. Only these objects: the form's others keep one connection.
void noiTheoTen(QObject *chu, QObject *goc);

#endif
