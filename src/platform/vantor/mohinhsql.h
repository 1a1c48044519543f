#ifndef MOHINHSQL_H
#define MOHINHSQL_H

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlQueryModel>
#include <QSqlRelationalTableModel>
#include <QSqlTableModel>
#include <QString>
#include <QVariantList>

// The program's SQL models. Every list, grid and combo model is a MoHinhTruyVan, a MoHinhBang or
// a MoHinhBangQuanHe, or a subclass of one (docs/connection.md): each registers itself for its
// lifetime, so that a closing of its connection reaches it (MoHinhKetNoi) whether a window shows
// it or not, and its set-up reads make sure of the connection first.
namespace MoHinhSql {

// The registered models living in the calling thread.
QList<QSqlQueryModel *> daDangKy();

// Before a read of db: config_sqlconnect::kiemTraKetNoi once for each pass of the event loop
// (the first model read of a gesture meets a connection lost while the program was idle, and
// opens it again), its answer kept for the reads after it. False, with the failure text in
// *loi, when the server cannot be read. A connection never opened is left alone.
bool kiemTraTruocKhiDoc(const QSqlDatabase &db, QString *loi = nullptr);

// The connection checked now, whatever this pass found before (opened again when it was lost);
// its answer kept for the reads of the pass after it, as kiemTraTruocKhiDoc keeps its own.
bool kiemTraMoi(const QSqlDatabase &db, QString *loi = nullptr);

// A model's first read failed: the shared list message (baoLoiDanhSach), once for each pass.
void baoLoiDocDau(const QString &loi);

// What the classes below call.
void dangKy(QSqlQueryModel *m);
void boDangKy(QSqlQueryModel *m);
// After setTable(): true when the table's columns could not be read because the connection was
// lost, and it is open again now (the table may be set once more).
bool moLaiSauBangRong(const QSqlDatabase &db);
// After a failed first read: the message, with what became of a lost connection.
void baoLoiDocDau(const QSqlDatabase &db, const QSqlError &e, const QString &cauLenh);

// A new row's record as QSqlTableModel makes it (primeInsert, before any handler of the
// program's): every field a private copy, unwritten, 30 allocations for a 30-column line, all
// freed together when the grid is read again after its save. A record equal to *mau takes
// *mau's fields instead (copy on write: a cell set later copies that field alone), and the
// first one is kept in *mau.
void chungBanGhiMoi(QSqlRecord *mau, QSqlRecord &moi);

} // namespace MoHinhSql

// A list or combo model. A failed first read says so; a read that met a connection lost since
// (a statement of the server, not copied rows) runs once more on the connection opened again.
// Qt 5.15 calls queryChange() only after a read that succeeded, and its setQuery() is not
// virtual: the re-run lives in the setQuery() of this class. One refreshed through a
// QSqlQueryModel pointer keeps the failed statement as its query(): its reset runs it again an
// event-loop turn later.
class MoHinhTruyVan : public QSqlQueryModel
{
public:
    explicit MoHinhTruyVan(QObject *parent = nullptr);
    ~MoHinhTruyVan() override;

    // As Qt's: the connection made sure of first (once for each pass of the event loop), a
    // read that met a lost connection run once more with the values it was bound to, a read
    // that still fails told with the shared list message.
    void setQuery(const QSqlQuery &query);
    void setQuery(const QString &query, const QSqlDatabase &db = QSqlDatabase());

protected:
    void queryChange() override;

private:
    // A read that failed: once more after a reopen when it met a lost connection, else the
    // message (a first read, or any that met a loss). loiLai: the failure text of a LenhGiu
    // that has already run it once more (null for a statement of the caller's).
    void sauLoi(const QSqlQuery &q, const QString &loiLai = QString());
    // The failed read waits for q's connection, when it stays closed (MoHinhKetNoi::docKhiMo).
    void choKetNoi(const QSqlQuery &q, const QString &sql, const QVariantList &giaTri);
    void sauDatLai();
    bool m_daDoc = false;
    bool m_trongDat = false;
    quint64 m_lanDat = 0;   // the resets so far
    QSqlRecord m_cotTruoc;  // the columns before the last read set here: kept by a failed one that waits
};

// A table model of either kind (MoHinhBang, MoHinhBangQuanHe): setTable() and select() make
// sure of the connection first; a table whose columns could not be read for a lost connection
// is set again once it is open; a failed first read says so.
template <class Goc>
class BangDangKy : public Goc
{
public:
    explicit BangDangKy(QObject *parent = nullptr, QSqlDatabase db = QSqlDatabase()) : Goc(parent, db)
    {
        MoHinhSql::kiemTraTruocKhiDoc(this->database());
        MoHinhSql::dangKy(this);
        // Connected first, so it sees the new row's record as Qt made it.
        QObject::connect(this, &QSqlTableModel::primeInsert, this,
                         [this](int, QSqlRecord &r) { MoHinhSql::chungBanGhiMoi(&m_banGhiMoi, r); });
    }
    ~BangDangKy() override { MoHinhSql::boDangKy(this); }

    void setTable(const QString &tableName) override
    {
        QString loi;
        const bool san = MoHinhSql::kiemTraTruocKhiDoc(this->database(), &loi);
        Goc::setTable(tableName);
        if (!this->record().isEmpty())
            return;
        if (san && MoHinhSql::moLaiSauBangRong(this->database()))
            Goc::setTable(tableName);
        if (!this->record().isEmpty() || tableName.isEmpty())
            return;
        if (san)
            MoHinhSql::baoLoiDocDau(this->database(), this->lastError(), tableName);
        else
            MoHinhSql::baoLoiDocDau(loi);
    }

    bool select() override
    {
        QString loi;
        const bool san = MoHinhSql::kiemTraTruocKhiDoc(this->database(), &loi);
        // Qt's failed select() reads the table's columns again, and on a closed connection
        // finds none: the model could never read nor save again. Its rows (a copy since the
        // closing) stay until a read can replace them.
        if (!this->database().isOpen() && !this->tableName().isEmpty() && !this->record().isEmpty()) {
            this->setLastError(QSqlError(QStringLiteral("QMYSQL: Unable to execute query"),
                                         QStringLiteral("Chưa kết nối cơ sở dữ liệu"), QSqlError::ConnectionError));
        } else if (Goc::select()) {
            m_daDoc = true;
            return true;
        }
        if (!m_daDoc && !this->tableName().isEmpty()) {
            if (san)
                MoHinhSql::baoLoiDocDau(this->database(), this->lastError(), this->tableName());
            else
                MoHinhSql::baoLoiDocDau(loi);
        }
        return false;
    }

private:
    bool m_daDoc = false;
    QSqlRecord m_banGhiMoi;   // the first new row's record as Qt made it, shared by the next ones
};

using MoHinhBang = BangDangKy<QSqlTableModel>;
using MoHinhBangQuanHe = BangDangKy<QSqlRelationalTableModel>;

#endif
