#ifndef GIULUACHON_H
#define GIULUACHON_H

#include <QModelIndex>
#include <QVariantList>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemModel;
class QWidget;

// What the views and combo boxes over a model had chosen, kept across a reset of the model by
// the rows' keys (docs/connection.md, "Keeping choices").
namespace MoHinhKetNoi {

// Runs change (a reset of model, or of a model under it) keeping what the views and combo
// boxes that show it had chosen, by the rows' keys (a table's primary key, else all the
// values of the row, but for a column that numbers the rows; a combo box's entry whose values
// changed is the one that alone shows its text): a row that moved is followed, with its
// selection and the row at the top of the view, and no signal, the index number of a combo box
// too; an entry that is gone is cleared, and the view's current-row and selection signals or
// the combo box's entry signals say so.
void giuLuaChon(QAbstractItemModel *model, const std::function<void()> &change);

// The values that name row r of model across a new read (a table's primary key, else every
// value of the row), and the row that holds them now (row goiY when it still does), -1 when
// none does: a row number kept while the model may be read again follows them.
QVariantList khoaCuaDong(const QAbstractItemModel *model, int r);
int dongCuaKhoa(QAbstractItemModel *model, const QVariantList &khoa, int goiY = -1);

// The texts of the entries giuLuaChon cleared in this turn of the event loop (the user has not
// seen them cleared yet) in the combo boxes of the form of widget w (its window, or its
// sub-window in a workspace; any form when w is null) that still show none.
QStringList luaChonVuaMat(QWidget *w);

// The message of a save whose own statements (the opening of the connection they met) cleared
// such entries in the form the user works in (the focus widget's, else the active window's):
// "Chưa lưu" and each entry's text; empty when none was.
QString chuLuaChonVuaMat();

// Before a save reads its form: the connection is made sure of (a loss met now opens it again,
// and the boxes read their entries anew), and false, with the message shown over form, when
// that opening cleared a choice of the form. The save's own statements say how the connection
// stands otherwise.
bool truocKhiDocForm(QWidget *form);

// Index i of a view's model taken down its proxies to dich; invalid when it does not lead there.
QModelIndex xuongNguon(QModelIndex i, const QAbstractItemModel *dich);

// The form a widget is part of: its sub-window in a workspace, else its window.
QWidget *khungCua(QWidget *w);

} // namespace MoHinhKetNoi

#endif
