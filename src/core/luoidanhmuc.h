#ifndef LUOIDANHMUC_H
#define LUOIDANHMUC_H

#include <QHeaderView>
#include <QList>
#include <QMenu>
#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QSqlRecord>
#include <QTableView>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <map>
#include <memory>

class QSqlError;
class QSqlTableModel;
class QWidget;

// Hides the columns the server numbers by itself (the line tables' own keys): no user reads
// or types them. The view's model may be a sorting or filtering proxy over the table.
void anCotTuDanh(QTableView *view);

// Which cells of a table model's new rows were written since each row was added, and their
// values: the fields its insert will write, kept from the model's own signals. A child of the model; it knows the
// rows added after it was made, so a grid makes it before its first row, and a save makes one
// for the grids that have none. A snapshot or save then reads those cells alone, not a record
// of the whole row. Rows moved or columns changed make it unknown until the next reset.
class ODaGhi : public QObject
{
public:
    explicit ODaGhi(QSqlTableModel *model);
    static const ODaGhi *cua(const QSqlTableModel *model);
    // The model's, made for a model under manual submit that has none.
    static const ODaGhi *theoDoi(QSqlTableModel *model);
    // The written columns of row, in order, and their values (shared, not copied); false when
    // not known.
    bool docDong(int row, QVector<int> *cot, QVector<QVariant> *giaTri) const;

    // A new row's written columns, in order, and the values they hold.
    struct DongGhi
    {
        QVector<int> cot;
        QVector<QVariant> giaTri;
    };

private:
    QSqlTableModel *m_model;
    std::map<int, DongGhi> m_dong;
    bool m_biet = true;
};

// The pending inserts, changes and removals of a table model under manual submit, taken
// before a save. submitAll() marks the rows it wrote as submitted and a rollback does not
// unmark them, so after a rollback khoiPhuc() puts the model back as it was.
class AnhChupLuoi
{
public:
    explicit AnhChupLuoi(QSqlTableModel *model);
    // Drops the pending state and replays the snapshot on the rows read before the save. The
    // model is read again (under the filter it had at the snapshot) only when that cannot undo
    // the failed save: a read row was changed or removed, or it was re-read since. Without a
    // server the grid keeps its columns and rows; where only a read can put its pending rows
    // back, the read and the replay are redone before its next snapshot or save. chuaRo: the
    // save's answer was left unknown; its new rows put back as new are kept for nhanLuuTruoc.
    void khoiPhuc(bool chuaRo = false);
    // The filter khoiPhuc() reads the model under, for a document that took a new code
    // since the snapshot.
    void datLoc(const QString &loc) { m_loc = loc; }
    // The save has not sent the model yet: until guiLuoi does, khoiPhuc() puts its changed and
    // removed rows back by the replay alone, as the user left them, without a read.
    void chuaGui() { m_daGui = false; }

private:
    friend bool guiLuoi(QSqlTableModel *model, AnhChupLuoi *anh);
    friend bool nhanLuuTruoc(const QList<QSqlTableModel *> &models, const std::function<void()> &nhan, bool chiLuoi);
    // This snapshot (taken after a save left unknown) replayed on the model read again once
    // that save, daGui its snapshot, was found stored: daGui's new rows are stored rows now,
    // changed or removed where the clerk changed or removed them since. False without a read.
    bool khoiPhucTren(const AnhChupLuoi *daGui);
    void phatLaiDong();
    // After this snapshot's waiting restore (daLuu: the save was found stored): the edits of
    // sau, taken since on the rows the failed save read, put on those rows as they are now,
    // its new rows after the others.
    void phatLaiSua(const AnhChupLuoi &sau, bool daLuu);
    // The restore left for the model, redone; false while the server cannot be read.
    static bool lamLaiKhoiPhuc(QSqlTableModel *model);
    // false when a read is needed and the server cannot be read (docLai: read in any case;
    // phatLai false: the read alone, the save having stored what the snapshot held).
    bool phucHoi(bool docLai, bool phatLai = true);
    struct Dong
    {
        enum Kieu { Them, Sua, Xoa } kieu;
        int dong = -1;                  // row of the grid
        QVector<int> cot;               // changed columns; a new row's written ones, sent as they are
        QVector<QVariant> giaTri;
    };
    // The cells d holds, written on row r of the model.
    void datODong(int r, const Dong &d);
    struct TheoDoi;
    QSqlTableModel *m_model;
    QString m_loc;                      // filter at the snapshot
    int m_soDongCu = 0;                 // rows read by the last select()
    bool m_suaDongCu = false;           // a read row is changed or removed
    bool m_daGui = true;                // the save may have written the model's rows
    std::shared_ptr<TheoDoi> m_theoDoi; // notes a re-read of the model
    QVector<Dong> m_dong;
};

// submitAll() for a save inside a transaction: the pending rows in their order, each run of
// new rows sent together (one array of rows, or multi-row INSERTs) where Qt sends one INSERT a
// row, then the model read again. A failure leaves lastError() set and every row still pending, for the rollback.
// A relational model, or one not under manual submit, is submitted by Qt itself. With anh, a
// snapshot of the model taken with no edit since, its new rows are sent from the values it
// holds, not read from the model again.
bool guiLuoi(QSqlTableModel *model, AnhChupLuoi *anh = nullptr);

// False, with the reason in *loi, when a stored row with a pending change is no longer
// stored (Qt's update of a row someone else removed matches nothing and still counts as
// written), or one of its changed cells of the model's table (a relational model's own
// columns) no longer holds the value read: someone else saved that field since. Inside a transaction the rows found stay locked until it ends, so none goes
// before the save writes. A failed read also sets *loiCsdlGap.
bool dongSuaConDo(QSqlTableModel *m, QString *loi, QSqlError *loiCsdlGap);

// At a form's press after a save of its document was left unknown at a lost connection
// ("Bỏ qua"), models the document's grids, the first the save's (GiaoDich::datChu): when that
// save is found stored, nhan runs (the form's own steps after a stored save: key, number, its
// grids set on their tables), every edit made in the grids since is put back on the stored
// rows, and true is returned, the press going on to save them as an update of the document.
// False when there is none, it was not stored, or it cannot be read yet (the save says so).
// chiLuoi: only a save that wrote these grids alone (luuLuoi without a header write), which
// luuLuoi takes by itself.
bool nhanLuuTruoc(const QList<QSqlTableModel *> &models, const std::function<void()> &nhan, bool chiLuoi = false);

// Writes the value into the named column of every row of the model (a document's new code).
void ghiVaoCot(QSqlTableModel *model, const QString &cot, const QVariant &v);

// setFilter() that reads the model again only for a new filter: a grid saved under its
// filter already holds what that filter reads.
void datLocLuoi(QSqlTableModel *model, const QString &loc);
// The filter and one read under it: setFilter() itself reads a model that was read before.
void docLocLuoi(QSqlTableModel *model, const QString &loc);

// A write of the same save that goes before the grids, inside their transaction; false
// with the reason in *loi stops the save.
using GhiTruocLuoi = std::function<bool(QString *loi)>;

// One attempt of a save in a transaction of its own: true once committed. A failure leaves
// the form as before it, with the reason in *loi and *xungDot set when the server rolled the
// transaction back by itself to end a deadlock (GiaoDich::biHuyDoXungDot).
using LanLuu = std::function<bool(QString *loi, bool *xungDot)>;

// Runs lan until it commits: again after a short pause while the server ends it to break a
// deadlock, a few times; then false with the last reason, which says that another user was
// saving the same goods. Any other failure (a lock wait timed out too) ends it at once.
bool luuThuLai(const LanLuu &lan, QString *loi);

// Writes every pending row of the models in one transaction, after truoc when given. On any
// failure it rolls back, restores every model's pending rows, puts the reason in *loi and
// returns false.
bool luuLuoi(const QList<QSqlTableModel *> &models, QString *loi, const GhiTruocLuoi &truoc = {});

// luuLuoi for a dialog's OK: a failure is shown (title "Lỗi", "Không lưu được " and the
// driver's text) and the dialog stays open with its edits.
bool luuLuoiHoacBaoLoi(QWidget *parent, const QList<QSqlTableModel *> &models);

// Gives the grid's row header a menu of one action: a right click calls owner->*moMenu(pos),
// the action owner->*hanhDong().
template <class T>
QMenu *ganMenuDong(QTableView *view, const QString &text, T *owner, void (T::*moMenu)(const QPoint &),
                   void (T::*hanhDong)())
{
    auto *menu = new QMenu(owner);
    QAction *a = menu->addAction(text);
    view->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view->verticalHeader(), &QWidget::customContextMenuRequested, owner, moMenu);
    QObject::connect(a, &QAction::triggered, owner, hanhDong);
    return menu;
}

// The usual pair: owner->customMenuRequested(pos) and owner->xoa().
template <class T>
QMenu *ganMenuDong(QTableView *view, const QString &text, T *owner)
{
    return ganMenuDong(view, text, owner, &T::customMenuRequested, &T::xoa);
}

// The row menu of a grid: pops the menu up at pos (row-header coordinates) without waiting
// and makes the row under the pointer current, read-only or not; below the last row no row
// is current.
void hienMenuDong(QTableView *view, QMenu *menu, const QPoint &pos);
// The row under a right-click on the grid's row header or viewport (pos in either's
// coordinates) becomes current: a row already selected keeps the selection, any other row is
// selected alone. Returns the view's row, -1 below the last row (nothing changes then).
int chonDongMenu(QTableView *view, const QPoint &pos);
// The current row of the grid in its source table model, or -1 when no row is current.
int dongHienTai(const QTableView *view);
// True for a row inserted into the model and not yet stored.
bool laDongMoi(const QSqlTableModel *model, int row);
// The index of a cell inside the model's bounds, made without index()'s row check, which walks
// the edit cache under manual submit.
QModelIndex oLuoi(const QSqlTableModel *model, int row, int column);
// True when a new row's code in that column is empty after trimming.
bool coMaTrongDongMoi(const QSqlTableModel *model, int column);
extern const QString CHU_MA_TRONG;
// False, with a message (CHU_MA_TRONG), when a new row's code in that column is empty after trimming.
bool kiemTraMaDongMoi(QWidget *parent, const QSqlTableModel *model, int column);
// The codes of stored rows in that column are not editable in place; new rows take one.
void khoaMaDaLuu(QTableView *view, int column);
// Makes a key column of the grid not editable in place.
void khoaCotMa(QTableView *view, int column);

#endif
