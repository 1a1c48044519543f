#ifndef GIAODIENCHUNG_H
#define GIAODIENCHUNG_H

class QObject;

// What every window of the program shares, set once before the first widget is built: the
// program's locale for numbers, and calendars that name months and days in Vietnamese.
void caiDatGiaoDienChung();

// Debug lines and Qt's "No matching signal" notes stay off the terminal unless
// QT_LOGGING_RULES asks for them (e.g. QT_LOGGING_RULES="default.debug=true").
void tatNhatKyGoLoi();

#endif
