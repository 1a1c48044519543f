#ifndef COTLUOI_H
#define COTLUOI_H

#include <QHeaderView>

// Sets how one section of a header is sized: now when the header has the section, and again
// whenever its sections are laid out anew (a model that gets its columns only once its query
// ran, or gets them back after a failed one). A section that does not exist is never touched.
void datCheDoCot(QHeaderView *h, int cot, QHeaderView::ResizeMode cheDo);

class QLineEdit;

// A line edit never narrower than the text mau needs, frame and padding included.
void datRongVuaChu(QLineEdit *e, const QString &mau);

#endif
