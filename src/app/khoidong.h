#ifndef KHOIDONG_H
#define KHOIDONG_H

#include <QSharedPointer>
#include <QString>
#include <QStringList>

class QMainWindow;
class config_sqlconnect;
class DQConnection;
class login;

// The program's start: connection, main window and login, and the orderly end.
class KhoiDong
{
public:
    // name: one of cacCuaSo(); "tonghop" builds the combined window.
    explicit KhoiDong(const QString &name = QStringLiteral("tonghop"));
    ~KhoiDong();

    static QStringList cacCuaSo();
    // The main window of that --window name, or null.
    static QMainWindow *taoCuaSo(const QString &ten);
    // Installs our Vietnamese texts for Qt's own buttons and dialogs (Qt ships none); once.
    static bool napBanDichQt();

    // Builds the main window and shows the login dialog; the connection from connect.conf opens
    // once the login is painted, or earlier when OK or a caller below needs it. False for an
    // unknown name.
    bool batDau();
    // Maps the event loop's result to the program's exit code and releases everything.
    int ketThuc(int ketQuaVongLap);

    // Both open the connection first while it is not open.
    bool daKetNoi();
    DQConnection *ketNoiDQ();
    QMainWindow *cuaSoChinh() const { return m_cuaSo; }
    login *hopDangNhap() const { return m_login.data(); }

private:
    // Until it succeeds: opens the connection and the DQConnection on it, then ties the login
    // to the main window; while there is no connection the login shows its settings button.
    void ketNoi();
    void giaiPhong();

    QString m_ten;
    bool m_daKetNoi = false;
    config_sqlconnect *m_ketNoi = nullptr;
    DQConnection *m_dq = nullptr;
    QMainWindow *m_cuaSo = nullptr;
    QSharedPointer<login> m_login;
};

#endif
