#ifndef CHUOITAB_H
#define CHUOITAB_H

class QAbstractItemView;
class QWidget;

// Keyboard movement through a document form: Tab and Shift+Tab pass through every field,
// multi-line box and grid in the form's focus chain, into and out of each.
namespace ChuoiTab {

// Multi-line boxes take Tab as focus movement; each grid keeps Tab between its cells and
// hands it on to the focus chain at its ends (Tab on the last cell, Shift+Tab on the first),
// as Qt's own views already do when they have no cell to move to.
void datChoPhieu(QWidget *form);

// The grid end behaviour alone, for a view not under such a form.
void raKhoiLuoiOCuoi(QAbstractItemView *view);

// A finder's list: Enter, Return and Space on its current row act as a double-click on it.
void chonBangPhim(QAbstractItemView *view);

} // namespace ChuoiTab

#endif
