#ifndef CONFIG_SQLCONNECT_H
#define CONFIG_SQLCONNECT_H

#include <QObject>
#include <QSqlDatabase>
#include <QVariantList>

class QSqlQuery;

// Connection settings (connect.conf) and the one place where connections are opened.
class config_sqlconnect : public QObject
{
    Q_OBJECT
public:
    explicit config_sqlconnect(QObject *parent = nullptr);

    // Reads connect.conf in the working folder and opens the default connection.
    bool connectsql();

    // Reversible encoding of the ip, user and pass values of connect.conf.
    QString encrypt(const QString &text) const;
    QString decrypt(const QString &text) const;

    // The default connection after a successful connectsql().
    QSqlDatabase db;

    // Opens (or re-opens) the named connection with utf8mb4 and CLIENT_FOUND_ROWS.
    // ip is "host" or "host:port". On failure the driver's text goes to *loi.
    static QSqlDatabase moKetNoi(const QString &tenKetNoi, const QString &ip,
                                 const QString &user, const QString &pass,
                                 const QString &tenCsdl, QString *loi = nullptr);
    // Prepares an already added connection the same way before it opens: connect, read
    // and write timeouts, then the session settings (utf8mb4, STRICT_TRANS_TABLES added to the
    // server's sql_mode).
    static bool moKetNoi(QSqlDatabase &db, QString *loi = nullptr);
    // What a connection opens with (its password aside). Only moKetNoi opens a connection: the
    // QSqlDatabase itself names no server that Qt could open by itself.
    struct ThamSoKetNoi
    {
        QString host, user, tenCsdl;
        int port = -1;
    };
    static ThamSoKetNoi thamSo(const QSqlDatabase &db);
    // The port db opens on from now on (it is not opened now).
    static void datCong(QSqlDatabase &db, int cong);
    // db opens from now on with what goc opens with; closed first when that changes.
    static void chepThamSo(const QSqlDatabase &goc, QSqlDatabase &db);
    // The connection a statement of the server belongs to; invalid for one of none (copied rows).
    static QSqlDatabase ketNoiCua(const QSqlQuery &q);
    // How many times the connection was opened (each successful moKetNoi raises it): a
    // statement prepared on an earlier opening is gone with it (LenhGiu).
    static quint64 lanMo(const QSqlDatabase &db);

    // The largest packet the server takes from the connection (its max_allowed_packet, in
    // bytes); 0 when it cannot be read.
    static qint64 goiToiDa(const QSqlDatabase &db);

    // Timeouts in seconds of every connection opened from now on (connect about 10 s; the whole
    // wait of a statement and the reopen after it 60 s, or connect.conf's Default/thoi_han_doc).
    // Tests shorten them; 0 is the default.
    static void datThoiHan(int ketNoiGiay, int docGhiGiay);
    // A reopen that met a silent server spares the next callers its wait for a few seconds;
    // tests whose server answers again end that at once.
    static void quenLanMoHong();

    // True when the error says the connection to the server failed or is gone.
    static bool laMatKetNoi(const QSqlError &e);

    // What became of a connection after a failure.
    enum class KetQuaMoLai { KhongCan, DaMoLai, KhongTraLoi, KhongKetNoiDuoc };
    // After a statement failed: when the connection failed or was lost and no transaction is
    // open on it, opens it again with its session settings and reports the statement that
    // met the loss. The statement is not repeated.
    static KetQuaMoLai xuLyMatKetNoi(QSqlDatabase db, const QSqlError &e, const QString &cauLenh);
    // The same; the line to add to the failure text (empty when there is none).
    static QString ghiChuSauLoi(QSqlDatabase db, const QSqlError &e, const QString &cauLenh);
    // The same, and the failure text of the message (chuLoiCsdl without a caller's text).
    static QString chuSauLoi(QSqlDatabase db, const QSqlError &e, const QString &cauLenh);
    static QString ghiChu(KetQuaMoLai k);
    // The server's code of the last failure that went through xuLyMatKetNoi on db (every
    // record's failure does), empty when none since xoaMaLoiCuoi().
    static QString maLoiCuoi(const QSqlDatabase &db);
    static void xoaMaLoiCuoi(const QSqlDatabase &db);
    // Before a statement outside a transaction: opens db again when it is closed or its last
    // error is a failed or lost connection.
    static KetQuaMoLai damBaoKetNoi(QSqlDatabase db);
    // The failure a user and the support desk read for e: the refusal Qt leaves on a connection
    // it tried to open by itself (at the socket that cannot exist) stands for the last real
    // failure of the program's own opening of that connection. chuLoiCsdl reads every error
    // through it.
    static QSqlError loiThat(const QSqlError &e);
    // The failure text of a connection that is not open: why, what became of its last reopen,
    // and the real failure of that reopen.
    static QString chuChuaMo(const QSqlDatabase &db);
    // The same; true when db is open afterwards.
    static bool moKhiCan(QSqlDatabase &db);
    // A statement that is safe to repeat (a read, or a write of the same values) on db, q
    // prepared afresh on it: the connection made sure of first, and the statement run once
    // more when it met a lost connection that was then opened again. False with *loi (why,
    // what to do and the server's text, as chuSauLoi gives them) when it still fails.
    static bool chayLai(QSqlDatabase db, QSqlQuery *q, const QString &sql, const QVariantList &giaTri,
                        QString *loi);
    // Before a form reads: damBaoKetNoi, then one round trip to the server, so that a server
    // restarted or gone since the last statement is met here. A lost connection is opened
    // again; false (with the failure text of the message in *loi) when the server cannot be
    // reached or does not answer.
    static bool kiemTraKetNoi(QSqlDatabase db, QString *loi = nullptr);

    // Tells whoever shows the connection's state (the main windows' status bar) each time the
    // default connection is found answering or not.
    static config_sqlconnect *trangThai();
    static void baoTrangThai(bool coKetNoi);

    // Reads the settings file; a value that does not decrypt (or is missing) reads as empty.
    // thoiHanDoc, when given: the optional "thoi_han_doc" seconds, 0 when unset.
    void docCauHinh(const QString &path, QString *ip, QString *user, QString *pass, QString *tenCsdl,
                    int *thoiHanDoc = nullptr) const;
    // Writes the settings file: ip, user and pass encrypted, db plain. False (with *loi) when
    // the values cannot be encrypted or the file cannot be written.
    bool luuCauHinh(const QString &path, const QString &ip, const QString &user,
                    const QString &pass, const QString &tenCsdl, QString *loi = nullptr) const;

    static QString tepCauHinh();   // "connect.conf"
    static QString tepKhoa();      // the key file of the stored values

signals:
    void trangThaiKetNoi(bool coKetNoi);
    // Just before a lost connection is closed to be opened again: the results of its prepared
    // statements die with it, so a model still showing one must let it go now.
    void truocKhiDong(const QString &tenKetNoi);
};

#endif
