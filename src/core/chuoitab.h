#ifndef CHUOITAB_H
#define CHUOITAB_H

#include <QWidgetList>

class QAbstractItemView;
class QMdiSubWindow;

// Keyboard movement through a document form: Tab and Shift+Tab pass through every field,
// multi-line box and grid in the form's focus chain, into and out of each.
namespace ChuoiTab {

// Multi-line boxes take Tab as focus movement; each grid keeps Tab between its cells and
// hands it on to the focus chain at its ends (Tab on the last cell, Shift+Tab on the first),
// as Qt's own views already do when they have no cell to move to.
void datChoPhieu(QWidget *form);

// The grid end behaviour alone, for a view not under such a form.
void raKhoiLuoiOCuoi(QAbstractItemView *view);

// A list whose row a double-click takes (a finder's, a picker's): Enter, Return and Space on its
// current row act as that double-click.
void chonBangPhim(QAbstractItemView *view);

// A list whose row is taken by a single click: Enter, Return, Space and F2 on its current row
// act as that click.
void nhanBangPhim(QAbstractItemView *view);

// A register or list in a sub-window: in each of its lists Enter, Return and Space open the
// current row as a double-click does, and Tab and Shift+Tab leave the list at once. A grid
// whose current cell is edited in place keeps those keys for its cells.
void datChoHoSo(QWidget *form);

// A register's or list's sub-window, as it is added to the work area: its lists as datChoHoSo
// sets them, and Tab past its last stop (Shift+Tab before its first) on to the main window's bars.
void datChoKhungCon(QMdiSubWindow *khung);

// A main window once its tool bars and panel are filled: their buttons take Tab, the arrows move
// along them in their order and Return or Space triggers; F6 (Escape from the work area) goes
// between the work area and the bars, Ctrl+Tab and Ctrl+F6 (with Shift: backwards) between
// sub-windows. The focus goes to the first button.
void datChoCuaSoChinh(QWidget *w);

// The stops of Tab inside vung, in the order Tab takes them: taking Tab, shown, enabled.
QWidgetList diemDung(QWidget *vung);

// The first (or last) button of a main window's tool bars and panel in the arrows' order, the
// work area, status bar and menu bar left out; null when there is none.
QWidget *nutThanh(QWidget *w, bool dau = true);

} // namespace ChuoiTab

#endif
