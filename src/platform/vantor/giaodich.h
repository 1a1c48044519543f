#ifndef GIAODICH_H
#define GIAODICH_H

#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <functional>

// One database transaction: opened by moDau(), rolled back in the destructor unless
// xacNhan() committed it. A save reads "open, write, commit":
//     GiaoDich gd;
//     if (!gd.moDau()) return baoLoi(gd.loi());
//     ... statements ...
//     if (!gd.xacNhan()) return baoLoi(gd.loi());
class GiaoDich
{
public:
    explicit GiaoDich(QSqlDatabase db = QSqlDatabase::database());
    ~GiaoDich();
    GiaoDich(const GiaoDich &) = delete;
    GiaoDich &operator=(const GiaoDich &) = delete;

    // Also turns autocommit off and sets a savepoint of its own until the transaction ends.
    // Refused while another guard holds a transaction on the same connection.
    bool moDau();
    // Refused when the savepoint is gone, naming it: the transaction ended before (a statement
    // that commits by itself, a rollback whose error was let pass) and what ran since would be
    // committed alone. Only the server's deadlock (1213) counts as a conflict to run again.
    bool xacNhan();
    // A commit that meets a lost connection (or anything after the last write does) is
    // answered once the connection is opened again the program's way: the transaction's mark
    // (GIAO_DICH_DA_LUU) is read, true when it was stored, else false with "Chưa lưu …" and
    // the cause. While the server cannot be reached the user is asked ("Thử lại") to read it
    // again once the server is back, the caller's form still holding what it saved; left, it
    // stays unknown ("Chưa biết …"), and the next moDau on the connection reads the mark
    // first: a save found stored refuses that transaction, so that nothing is stored twice,
    // until its form has taken the stored document (nhanLanTruoc).
    // A save left unknown on db's connection, read now (by a grid that must know what to show
    // before the next save): true when it was stored; the next moDau refuses as above.
    static bool lanTruocDaLuu(QSqlDatabase db);
    // The same for the save of chu's document alone (datChu), read at its form's next press
    // (opening the connection first):
    // true when it was stored, and the form then takes the stored document and calls
    // nhanLanTruoc before it saves again, as an update of that document.
    // chiLuoi: only a save that told chiLuoi.
    static bool lanTruocDaLuu(QSqlDatabase db, const QObject *chu, bool chiLuoi = false);
    static void nhanLanTruoc(QSqlDatabase db, const QObject *chu);
    // A save of chu's document is still left unknown (or found stored and not taken) on db's
    // connection; read nothing.
    static bool conDauChuaRo(QSqlDatabase db, const QObject *chu);
    // After a xacNhan() that met a lost connection and left the answer unknown.
    bool chuaRo() const { return m_chuaRo; }
    // True after a xacNhan() that met a lost connection and found the transaction stored.
    bool luuSauMatKetNoi() const { return m_luuSauMat; }

    // The points of a commit a test cuts the connection at: before the COMMIT is sent, and
    // once the server has answered it.
    enum class DiemXacNhan { TruocCommit, SauCommit };
    using MocThu = std::function<void(DiemXacNhan, QSqlDatabase)>;
    // Tests only: f runs at both points of every commit until it is set empty again.
    static void datMocThu(MocThu f);

    // The document the transaction saves, told by an object that lives as long as its form
    // (a grid's model), before moDau. A save of it left unknown is read by the next transaction
    // on the connection, before that one writes the mark over it; found stored, every later
    // save of the document is refused while the object lives, and other documents' saves go
    // on. Without one, the next transaction alone is refused.
    // (The form takes it instead: lanTruocDaLuu(db, chu).) chiLuoi: the save writes chu's grids
    // alone, so their next save can take the stored rows by itself.
    void datChu(QObject *chu, bool chiLuoi = false)
    {
        m_chu = chu;
        m_chiLuoi = chiLuoi;
    }

    // Rolls back now (the destructor then does nothing).
    void huy();

    bool dangMo() const { return m_mo; }
    // After a failed statement inside the transaction (before huy()), or a failed commit: the
    // server rolled the whole transaction back by itself, as it does to the victim of a
    // deadlock (1213) or of a cluster's conflict. Nothing of it stays; the work may run again.
    // loi: the statement's error, when the caller has it (else the last one reported on the
    // connection); a lost connection is not asked.
    bool biHuyDoXungDot(const QSqlError &loi = QSqlError());
    // Work of the open transactions done on another connection (a number drawn in autocommit)
    // met a conflict: each may run again as after a deadlock, nothing of it being stored.
    static void baoXungDotNgoai();
    // True while a guard holds a transaction open on that connection.
    static bool coGiaoDich(const QString &tenKetNoi);
    QString loi() const { return m_loi; }
    QSqlDatabase csdl() const { return m_db; }

private:
    void dong(bool daXacNhan);
    // False, with the reason, when the server has ended the transaction moDau opened.
    bool conGiaoDichMayChu(QSqlError *loi);
    // Autocommit back on once the transaction is over; a session that refuses is closed.
    void datTuXacNhan();
    // The transaction's mark, written in it just before the commit; false when it could not be.
    bool ghiDau(QSqlError *loi);
    // After a lost connection ended the transaction at its commit (daGuiCommit) or before it.
    bool sauMatKhiXacNhan(const QSqlError &loi, const QString &cauLenh, bool daGuiCommit);
    // A save left unknown on this connection, read before its next transaction; false (with
    // m_loi) when it was stored.
    bool xacMinhLanTruoc();
    QSqlDatabase m_db;
    bool m_mo = false;
    bool m_xungDotKhiXacNhan = false;
    bool m_luuSauMat = false;
    bool m_chuaRo = false;
    qint64 m_dau = 0;                  // the mark written, 0 for none
    QPointer<QObject> m_chu;
    bool m_chiLuoi = false;
    QString m_loi;
};

#endif
