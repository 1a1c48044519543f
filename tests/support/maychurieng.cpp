#include "maychurieng.h"

#include <QFile>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace TestSupport {

namespace {

MayChuRieng *g_hienTai = nullptr;

bool baoLoi(QString *loi, const QString &text)
{
    if (loi)
        *loi = text;
    return false;
}

int congTrong()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    const bool ok = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
                    && ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &n) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok ? ntohs(a.sin_port) : -1;
}

QStringList nguoiChay() { return getuid() == 0 ? QStringList{QStringLiteral("--user=root")} : QStringList{}; }

} // namespace

void TienTrinhCon::setupChildProcess() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

MayChuRieng *MayChuRieng::hienTai() { return g_hienTai; }

bool MayChuRieng::tao(QString *loi)
{
    g_hienTai = this;
    if (!m_thuMuc.isValid())
        return baoLoi(loi, QStringLiteral("no temporary folder"));
    m_cong = congTrong();
    if (m_cong <= 0)
        return baoLoi(loi, QStringLiteral("no free port"));
    QProcess cai;
    cai.start(QStringLiteral("mariadb-install-db"),
              QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + duLieu(),
                          QStringLiteral("--tmpdir=") + m_thuMuc.path(),
                          QStringLiteral("--auth-root-authentication-method=socket"), QStringLiteral("--skip-test-db")}
                  + nguoiChay());
    if (!cai.waitForFinished(120000) || cai.exitCode() != 0)
        return baoLoi(loi, QStringLiteral("mariadb-install-db: ") + QString::fromLocal8Bit(cai.readAllStandardError()));
    if (!chay(loi))
        return false;
    m_matKhau = QStringLiteral("thu-%1").arg(getpid());
    return lenh(QStringLiteral("CREATE USER 'thu'@'127.0.0.1' IDENTIFIED BY '%1'; "
                               "GRANT ALL ON *.* TO 'thu'@'127.0.0.1';")
                    .arg(m_matKhau),
                loi);
}

bool MayChuRieng::chay(QString *loi)
{
    if (m_p.state() != QProcess::NotRunning)
        return true;
    m_p.setProcessChannelMode(QProcess::MergedChannels);
    m_p.start(QStringLiteral("mariadbd"),
              QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + duLieu(),
                          QStringLiteral("--tmpdir=") + m_thuMuc.path(),
                          QStringLiteral("--socket=") + socket(), QStringLiteral("--port=%1").arg(m_cong),
                          QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--skip-name-resolve"),
                          QStringLiteral("--character-set-server=utf8mb4"),
                          QStringLiteral("--collation-server=utf8mb4_unicode_ci"),
                          QStringLiteral("--innodb-buffer-pool-size=64M"),
                          QStringLiteral("--log-bin-trust-function-creators=1"),
                          QStringLiteral("--log-error=") + duLieu() + QStringLiteral("/loi.log")}
                  + m_thamSo + nguoiChay());
    if (!m_p.waitForStarted(10000))
        return baoLoi(loi, QStringLiteral("mariadbd did not start"));
    for (int i = 0; i < 300; ++i) {
        if (lenh(QStringLiteral("SELECT 1"), nullptr))
            return true;
        QThread::msleep(100);
    }
    return baoLoi(loi, QStringLiteral("mariadbd did not answer"));
}

void MayChuRieng::giet()
{
    tiepTuc();
    if (m_p.state() != QProcess::NotRunning) {
        m_p.kill();
        m_p.waitForFinished(30000);
    }
}

bool MayChuRieng::tamDung()
{
    if (m_p.state() != QProcess::Running)
        return false;
    ::kill(pid_t(m_p.processId()), SIGSTOP);
    m_dung = true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_p.processId()));
    for (int i = 0; i < 500; ++i) {
        stat.open(QIODevice::ReadOnly);
        const QByteArray s = stat.readAll();
        stat.close();
        const int ngoac = s.lastIndexOf(')');
        if (ngoac > 0 && s.mid(ngoac + 2, 1) == "T")
            return true;
        QThread::msleep(10);
    }
    return false;
}

void MayChuRieng::tiepTuc()
{
    if (m_dung) {
        ::kill(pid_t(m_p.processId()), SIGCONT);
        m_dung = false;
    }
}

bool MayChuRieng::lenh(const QString &sql, QString *loi)
{
    QProcess c;
    c.start(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket(),
                                        QStringLiteral("-u"), QString::fromLocal8Bit(getpwuid(getuid())->pw_name),
                                        QStringLiteral("-e"), sql});
    if (!c.waitForFinished(30000) || c.exitCode() != 0)
        return baoLoi(loi, QString::fromLocal8Bit(c.readAllStandardError()));
    return true;
}

} // namespace TestSupport
