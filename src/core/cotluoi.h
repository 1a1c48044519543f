#ifndef COTLUOI_H
#define COTLUOI_H

#include <QHeaderView>

// Sets how one section of a header is sized: now when the header has the section, and again
// whenever its sections are laid out anew (a model that gets its columns only once its query
// ran, or gets them back after a failed one). A section that does not exist is never touched.
void datCheDoCot(QHeaderView *h, int cot, QHeaderView::ResizeMode cheDo);

class QLineEdit;
class QTableView;

// The columns of v fit their contents and column cot stretches. When the contents need more
// than the view's width, the other columns give up, in proportion, what their cells need
// beyond their captions, so that the stretching column keeps the room its own texts need.
// With giuO the other cells stay whole, and the stretching column keeps at least its caption,
// the grid scrolling sideways when the width holds no more.
void datCotCoDan(QTableView *v, int cot, bool giuO = false);

// A line edit never narrower than the text mau needs, frame and padding included.
void datRongVuaChu(QLineEdit *e, const QString &mau);

#endif
