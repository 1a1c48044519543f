#ifndef VUAMANHINH_H
#define VUAMANHINH_H

#include <QMargins>
#include <QRect>

class QWidget;

// Top-level forms kept inside the screen they open on, title bar included.
namespace VuaManHinh {

// The frame the window manager puts around w: measured on w, its parent's window or another
// shown window, else a usual title bar and border.
QMargins vienKhung(const QWidget *w);

// The available area of the screen w opens on: its parent window's, else the one under the
// mouse, else the primary one.
QRect vungCho(const QWidget *w);

// Fits top-level w, frame included, inside vung. A form that fits where it stands is left
// alone; a larger one is made smaller and placed inside, its body put in a scroll area where
// its minimum size exceeds the room. True when w was changed.
bool vua(QWidget *w, const QRect &vung, const QMargins &vien);

// Puts w's body in a scroll area filling w where the least size its content needs exceeds
// cho; a form in a main window's work area gets it so. True when it did.
bool cuonKhiCan(QWidget *w, const QSize &cho);

// From now on every top-level window is fitted to its screen as it is first shown.
void caiDat();

} // namespace VuaManHinh

#endif
