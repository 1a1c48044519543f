#ifndef GIAODIENCHUNG_H
#define GIAODIENCHUNG_H

class QObject;
class QWidget;

// What every window of the program shares, set once before the first widget is built: the
// program's locale for numbers, calendars that name months and days in Vietnamese, dialogs
// that show as wide as their titles need (rongTieuDe) and buttons that hold their texts
// whatever least width a style sheet gives them.
void caiDatGiaoDienChung();

// The application's style, where it is Fusion, with its group box frames drawn as the same
// pixels without scaling an image over each whole box (called by caiDatGiaoDienChung).
void caiDatKieuChung();

// The width a title bar needs to show w's title whole, measured with the title font.
int rongTieuDe(const QWidget *w);

// Debug lines and Qt's "No matching signal" notes stay off the terminal unless
// QT_LOGGING_RULES asks for them (e.g. QT_LOGGING_RULES="default.debug=true").
void tatNhatKyGoLoi();

#endif
