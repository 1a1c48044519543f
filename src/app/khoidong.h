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
    // Installs our Vietnamese texts for Qt's own buttons and dialogs (Qt ships none); once.
    static bool napBanDichQt();

    // Connects, builds the main window and shows the login dialog. False for an unknown name.
    bool batDau();
    // Maps the event loop's result to the program's exit code and releases everything.
    int ketThuc(int ketQuaVongLap);

    bool daKetNoi() const { return m_daKetNoi; }
    QMainWindow *cuaSoChinh() const { return m_cuaSo; }
    login *hopDangNhap() const { return m_login.data(); }
    DQConnection *ketNoiDQ() const { return m_dq; }

private:
    void giaiPhong();

    QString m_ten;
    bool m_daKetNoi = false;
    config_sqlconnect *m_ketNoi = nullptr;
    DQConnection *m_dq = nullptr;
    QMainWindow *m_cuaSo = nullptr;
    QSharedPointer<login> m_login;
};

#endif
