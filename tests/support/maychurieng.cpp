/*
 * Runs throwaway MariaDB servers as child processes, each with its data, socket, pid file and log
 * in a temporary folder, and joins several of them into a Galera cluster on the loopback address.
 * Starting has two steps: batDau launches the process and choTraLoi polls until a query succeeds;
 * chay does both, and tao also creates the data folder. All queries go through lenh, which runs
 * the command line client over the socket. The cluster code fills in a node's port, environment
 * and extra options before calling tao, since batDau reads them at launch.
 */
#include "maychurieng.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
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
// Null until datMayChuRieng sets it. Nothing here deletes the object, so whoever registers a
// server keeps ownership and must reset the pointer before destroying it.
MayChuRieng *g_mayChu = nullptr;
}

MayChuRieng *mayChuRieng()
{
    return g_mayChu;
}

void datMayChuRieng(MayChuRieng *m)
{
    g_mayChu = m;
}

MayChuRieng *MayChuRieng::hienTai()
{
    return g_mayChu;
}

namespace {

// Returns false so that a caller can report and fail in one return statement. A null loi drops the
// text, which choTraLoi uses while polling.
bool baoLoi(QString *loi, const QString &text)
{
    if (loi)
        *loi = text;
    return false;
}

// mariadbd refuses to run as root unless told so explicitly; for other users no option is added.
QStringList nguoiChay() { return getuid() == 0 ? QStringList{QStringLiteral("--user=root")} : QStringList{}; }

} // namespace

// Runs in the child between fork and exec, and the setting survives the exec. The kernel then
// kills the child when the thread that started it ends, even if the test crashes, so start servers
// from a thread that outlives them.
void TienTrinhCon::setupChildProcess() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

// With m_caiDat the server is installed, started, awaited and given its test account. Without it
// only an empty data folder is made and the process launched: the caller must then call choTraLoi
// and supply m_matKhau itself.
bool MayChuRieng::tao(QString *loi)
{
    if (!m_thuMuc.isValid())
        return baoLoi(loi, QStringLiteral("no temporary folder"));
    // A port set beforehand is kept; the cluster code relies on this.
    if (m_cong <= 0)
        m_cong = congTrong();
    if (m_cong <= 0)
        return baoLoi(loi, QStringLiteral("no free port"));
    if (!m_caiDat)
        return QDir().mkpath(duLieu()) && batDau(loi);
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

// Does nothing when the process already exists. After giet it starts the server again on the same
// data folder and port.
bool MayChuRieng::chay(QString *loi)
{
    if (m_p.state() != QProcess::NotRunning)
        return true;
    return batDau(loi) && choTraLoi(loi);
}

// True means only that the process was launched, not that it accepts connections. The
// --no-defaults option has to stay first, and m_themThamSo follows the fixed options so that a
// repeated option takes the later value.
bool MayChuRieng::batDau(QString *loi)
{
    m_p.setProcessChannelMode(QProcess::MergedChannels);
    m_p.setProcessEnvironment(m_moiTruong);
    m_p.start(QStringLiteral("mariadbd"),
              QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + duLieu(),
                          QStringLiteral("--tmpdir=") + m_thuMuc.path(),
                          QStringLiteral("--socket=") + socket(), QStringLiteral("--port=%1").arg(m_cong),
                          QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--skip-name-resolve"),
                          QStringLiteral("--character-set-server=utf8mb4"),
                          QStringLiteral("--collation-server=utf8mb4_unicode_ci"),
                          QStringLiteral("--innodb-buffer-pool-size=64M"),
                          QStringLiteral("--log-bin-trust-function-creators=1"),
                          QStringLiteral("--pid-file=") + m_thuMuc.path() + QStringLiteral("/mariadbd.pid"),
                          QStringLiteral("--log-error=") + m_thuMuc.path() + QStringLiteral("/loi.log")}
                  + m_themThamSo + nguoiChay());
    if (!m_p.waitForStarted(10000))
        return baoLoi(loi, QStringLiteral("mariadbd did not start"));
    return true;
}

bool MayChuRieng::choTraLoi(QString *loi)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < m_choGiay * 1000) {
        if (lenh(QStringLiteral("SELECT 1"), nullptr))
            return true;
        // A server that has exited will never answer, so the wait ends early and the tail of its
        // log becomes the error text.
        if (m_p.state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    QFile log(m_thuMuc.path() + QStringLiteral("/loi.log"));
    log.open(QIODevice::ReadOnly);
    return baoLoi(loi, QStringLiteral("mariadbd did not answer: ") + QString::fromLocal8Bit(log.readAll().right(3000)));
}

void MayChuRieng::giet()
{
    // Clears m_dung as well, so that a later tiepTuc does not signal the process of a restarted
    // server.
    tiepTuc();
    if (m_p.state() != QProcess::NotRunning) {
        // This is SIGKILL, so the server gets no orderly shutdown and must recover from its files
        // at the next start. Waiting for the end lets chay see NotRunning.
        m_p.kill();
        m_p.waitForFinished(30000);
    }
}

namespace {

// Whether the process is stopped by a signal, from its state in /proc.
bool dangDung(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray s = stat.readAll();
    // The command name stands in parentheses and may itself contain one, so the last one is
    // sought. In "123 (mariadbd) T 1" the state letter is two characters after it. An unreadable
    // file counts as not stopped.
    const int ngoac = s.lastIndexOf(')');
    return ngoac > 0 && s.mid(ngoac + 2, 1) == "T";
}

// Until the process is (or is no longer) stopped; the signals are not synchronous.
bool choDung(qint64 pid, bool dung)
{
    QElapsedTimer t;
    t.start();
    while (dangDung(pid) != dung) {
        if (t.elapsed() > 60000)
            return false;
        QThread::msleep(5);
    }
    return true;
}

} // namespace

bool MayChuRieng::tamDung()
{
    if (m_p.state() != QProcess::Running)
        return false;
    ::kill(pid_t(m_p.processId()), SIGSTOP);
    // Set before the wait, so that tiepTuc still resumes the process if the wait times out.
    m_dung = true;
    return choDung(m_p.processId(), true);
}

void MayChuRieng::tiepTuc()
{
    if (m_dung) {
        ::kill(pid_t(m_p.processId()), SIGCONT);
        m_dung = false;
        choDung(m_p.processId(), false);
    }
}

// Gives the first line of the result. A failed query and an empty result both return an empty
// string; only loi tells them apart.
QString MayChuRieng::hoi(const QString &sql, QString *loi) const
{
    QString ra;
    lenh(sql, loi, &ra);
    return ra.section(QLatin1Char('\n'), 0, 0);
}

// Binding to port 0 makes the kernel choose a free port, which getsockname reads back. The socket
// is closed before returning, so the number is not reserved and a later call may give it again.
// Returns -1 on failure.
int MayChuRieng::congTrong()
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

// Logs in as the operating system user, whom the socket authentication chosen at installation
// accepts without a password. -N and -B leave bare values without headings or frames. On failure
// ra is left untouched.
bool MayChuRieng::lenh(const QString &sql, QString *loi, QString *ra) const
{
    QProcess c;
    c.start(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket(),
                                        QStringLiteral("-u"), QString::fromLocal8Bit(getpwuid(getuid())->pw_name),
                                        QStringLiteral("-N"), QStringLiteral("-B"), QStringLiteral("-e"), sql});
    if (!c.waitForFinished(30000) || c.exitCode() != 0)
        return baoLoi(loi, QString::fromLocal8Bit(c.readAllStandardError()));
    if (ra)
        *ra = QString::fromUtf8(c.readAllStandardOutput()).trimmed();
    return true;
}

// *coTheChay separates a machine that cannot run a cluster (false) from a cluster that failed to
// start (true with a false result). The first node founds the cluster, the others join it, and
// success means that each node sees all soNut members.
bool CumMayChu::tao(int soNut, QString *loi, bool *coTheChay)
{
    *coTheChay = false;
    QString thuVien;
    for (const char *p : {"/usr/lib/galera/libgalera_smm.so", "/usr/lib/libgalera_smm.so",
                          "/usr/lib64/galera-4/libgalera_smm.so"})
        if (QFile::exists(QLatin1String(p))) {
            thuVien = QLatin1String(p);
            break;
        }
    if (thuVien.isEmpty() || !QFile::exists(QStringLiteral("/usr/bin/wsrep_sst_rsync")))
        return baoLoi(loi, QStringLiteral("no cluster provider (galera-4) or rsync state transfer on this machine"));
    *coTheChay = true;
    if (!m_thuMuc.isValid())
        return baoLoi(loi, QStringLiteral("no temporary folder"));

    // As root, the rsync daemon of the state transfer drops to nobody and cannot write the
    // joiner's folder: a copy of the transfer script keeps it root.
    QString cachChuyen = QStringLiteral("rsync");
    QProcessEnvironment moiTruong = QProcessEnvironment::systemEnvironment();
    if (getuid() == 0) {
        QFile goc(QStringLiteral("/usr/bin/wsrep_sst_rsync"));
        if (!goc.open(QIODevice::ReadOnly))
            return baoLoi(loi, QStringLiteral("cannot read wsrep_sst_rsync"));
        QByteArray s = goc.readAll();
        // Without this line the replacement below would change nothing and the daemon would still
        // drop its rights.
        if (!s.contains("use chroot = no\n"))
            return baoLoi(loi, QStringLiteral("wsrep_sst_rsync writes no \"use chroot = no\""));
        s.replace("use chroot = no\n", "use chroot = no\nuid = root\ngid = root\n");
        // The server runs the script named wsrep_sst_ plus the transfer method, so this file name
        // and the method rsyncroot must change together.
        const QString dich = m_thuMuc.path() + QStringLiteral("/wsrep_sst_rsyncroot");
        QFile ra(dich);
        if (!ra.open(QIODevice::WriteOnly) || ra.write(s) != s.size())
            return baoLoi(loi, QStringLiteral("cannot write ") + dich);
        ra.close();
        ra.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The transfer script loads this one from its own folder, so the copy needs it alongside.
        if (!QFile::copy(QStringLiteral("/usr/bin/wsrep_sst_common"), m_thuMuc.path() + QStringLiteral("/wsrep_sst_common")))
            return baoLoi(loi, QStringLiteral("cannot copy wsrep_sst_common"));
        cachChuyen = QStringLiteral("rsyncroot");
        // Put first in PATH so that the server finds the copied script.
        moiTruong.insert(QStringLiteral("PATH"), m_thuMuc.path() + QLatin1Char(':') + moiTruong.value(QStringLiteral("PATH")));
    }

    // Every port free now and distinct: the client's, the group's, the incremental and the
    // full state transfer's. QELVO_TEST_CUM_CONG "client,group" gives the first ones instead:
    // client ports from the first, the others in runs of ten from the second.
    QSet<int> daDung;
    const auto cong = [&]() {
        int c;
        do
            c = MayChuRieng::congTrong();
        while (c > 0 && daDung.contains(c));
        daDung.insert(c);
        return c;
    };
    // With "4000,5000" the second node gets client port 4001, group 5001, incremental 5011 and
    // full transfer 5021. A missing or non-numeric part reads as 0 and selects free ports instead.
    const QStringList coDinh = qEnvironmentVariable("QELVO_TEST_CUM_CONG").split(QLatin1Char(','));
    const int khachDau = coDinh.value(0).toInt(), nhomDau = coDinh.value(1).toInt();
    struct Cong { int khach, nhom, ist, sst; };
    std::vector<Cong> ds;
    QStringList nhom;
    for (int i = 0; i < soNut; ++i) {
        if (khachDau > 0 && nhomDau > 0)
            ds.push_back({khachDau + i, nhomDau + i, nhomDau + 10 + i, nhomDau + 20 + i});
        else
            ds.push_back({cong(), cong(), cong(), cong()});
        nhom << QStringLiteral("127.0.0.1:%1").arg(ds.back().nhom);
    }
    m_diaChiNhom = QStringLiteral("--wsrep-cluster-address=gcomm://") + nhom.join(QLatin1Char(','));
    for (int i = 0; i < soNut; ++i) {
        const Cong &c = ds.at(size_t(i));
        auto m = std::make_unique<MayChuRieng>();
        m->m_cong = c.khach;
        // Only the founder installs a database; the others receive theirs by state transfer.
        m->m_caiDat = i == 0;
        m->m_choGiay = 180;
        m->m_moiTruong = moiTruong;
        m->m_themThamSo = QStringList{
            QStringLiteral("--binlog-format=ROW"), QStringLiteral("--default-storage-engine=InnoDB"),
            QStringLiteral("--innodb-autoinc-lock-mode=2"), QStringLiteral("--innodb-log-file-size=16M"),
            QStringLiteral("--wsrep-on=ON"),
            QStringLiteral("--wsrep-provider=") + thuVien, QStringLiteral("--wsrep-cluster-name=qelvo"),
            QStringLiteral("--wsrep-node-address=127.0.0.1:%1").arg(c.nhom),
            QStringLiteral("--wsrep-node-name=n%1").arg(i + 1),
            QStringLiteral("--wsrep-provider-options=gmcast.listen_addr=tcp://127.0.0.1:%1;ist.recv_addr=127.0.0.1:%2")
                .arg(c.nhom)
                .arg(c.ist),
            QStringLiteral("--wsrep-sst-receive-address=127.0.0.1:%1").arg(c.sst),
            QStringLiteral("--wsrep-sst-method=") + cachChuyen,
            i == 0 ? QStringLiteral("--wsrep-cluster-address=gcomm://") : m_diaChiNhom};
        if (!m->m_thuMuc.isValid())
            return baoLoi(loi, QStringLiteral("no temporary folder"));
        // The joining nodes start together: each takes the data of a node that has it.
        QString l;
        if (!m->tao(&l))
            return baoLoi(loi, QStringLiteral("node %1: %2").arg(i + 1).arg(l));
        // The accounts arrive with the founder's data, so its password holds for every node.
        if (i > 0)
            m->m_matKhau = m_nut.front()->m_matKhau;
        m_nut.push_back(std::move(m));
        // The founder must be synced before the others start, as they need a node to take the data
        // from.
        if (i == 0 && !choDongBo(*m_nut.back(), 1, loi))
            return false;
    }
    for (int i = 1; i < soNut; ++i) {
        QString l;
        if (!m_nut.at(size_t(i))->choTraLoi(&l))
            return baoLoi(loi, QStringLiteral("node %1: %2").arg(i + 1).arg(l));
    }
    for (auto &m : m_nut)
        if (!choDongBo(*m, soNut, loi))
            return false;
    return true;
}

// Brings a stopped node back as a joiner, so another member must still be running. It succeeds
// only once the node sees the full cluster size, so the other nodes have to be up too.
bool CumMayChu::veLai(int i, QString *loi)
{
    MayChuRieng &m = nut(i);
    // The founder's empty address would found a cluster of its own.
    m.m_themThamSo.replaceInStrings(QRegularExpression(QStringLiteral("^--wsrep-cluster-address=.*")), m_diaChiNhom);
    return m.chay(loi) && choDongBo(m, soNut(), loi);
}

// Polls for 1800 rounds of 100 ms, at least 180 seconds. Synced alone is not enough, since a node
// can be synced in a smaller cluster. A failed query gives an empty string and counts as not yet.
bool CumMayChu::choDongBo(MayChuRieng &m, int soNut, QString *loi)
{
    for (int i = 0; i < 1800; ++i) {
        if (m.hoi(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                                 "WHERE VARIABLE_NAME = 'WSREP_LOCAL_STATE_COMMENT'"))
                == QLatin1String("Synced")
            && m.hoi(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                                    "WHERE VARIABLE_NAME = 'WSREP_CLUSTER_SIZE'"))
                       .toInt()
                   == soNut)
            return true;
        QThread::msleep(100);
    }
    return baoLoi(loi, QStringLiteral("a node did not reach Synced in a cluster of %1").arg(soNut));
}

} // namespace TestSupport
