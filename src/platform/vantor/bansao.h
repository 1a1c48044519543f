#ifndef BANSAO_H
#define BANSAO_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include <functional>

class QAbstractItemModel;
class QSqlQueryModel;

// The SQL models of the open windows across a closing of their connection: the copy of their
// rows and the queue that reads them again (docs/connection.md, "The copy and its re-read
// queue"). A model's rows are read from a statement of the connection, and that statement dies
// when the connection is closed: a repaint, a scroll or an opened combo box would then read
// freed memory.
namespace MoHinhKetNoi {

// Just before db is closed (to be opened again, or for good): every SQL model that reads from
// it and that a window can reach (shown by a view or a combo box, through its proxies, or a
// child of a window or of such a model) goes over, without a reset, to a copy with the same
// columns and row count, so the views keep all they show and chose. The copy holds every row
// of what a combo box or no view shows, of a table with pending edits (they stay on them) and
// of a small one; of a long list, an editable one too, the rows its views have on screen and
// around, their current and selected rows, the others reading as empty: a press, a
// double-click or a context menu on such a row reads the list first.
void truocKhiDong(const QSqlDatabase &db);

// Once the connection is closed: the statements the models let go are freed, and the memory
// of their rows handed back to the system.
void sauKhiDong();

// After db was opened: each model moved over reads its rows again with its own statement (a
// table model under its filter and sort; one with pending edits keeps its rows until it is
// saved): what combo boxes show at once; the others from the event loop, one a turn, what no
// view shows first, then the lists of the form with the focus, then those on screen; a list
// still waiting is read before a click or a key reaches its form. A model whose statement was
// set anew meanwhile is left as it is; one whose read fails keeps the copy, to be read at the
// next opening.
void sauKhiMo(const QSqlDatabase &db);

// True when the model shows copied rows, not a statement of the server.
bool laBanSao(const QSqlQueryModel *model);

// True while lists moved over to a copy wait for their read again from the event loop (the
// queue is not empty, or its next read is set): what a caller waits on.
bool dangDocLai();

// f runs after each read of model again that sauKhiMo set off, once the rows and the choices
// are back, so that what a form works out from the rows (a total beside a list) follows them
// as it follows the form's own reads. Kept while model lives.
void sauKhiDocLai(QSqlQueryModel *model, std::function<void()> f);

// A list's read (sql, with the values bound by place) failed because the connection ketNoi
// was lost and could not be opened again: while that connection stays closed, the model shows
// no rows, keeps its columns (cot, or the record it has when cot is empty), and waits with
// that read for the next opening, as the models moved over do. True when it waits; false when
// the connection is open (the failure is the caller's to show), the statement is no read, or
// there are no columns to keep (a list never read: without them Qt's model never reaches its
// end, and a caller fetching all its rows would wait for ever).
bool docKhiMo(QSqlQueryModel *model, const QString &ketNoi, const QString &sql, const QVariantList &giaTri,
              const QSqlRecord &cot = QSqlRecord());

} // namespace MoHinhKetNoi

#endif
