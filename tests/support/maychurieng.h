#ifndef MAYCHURIENG_H
#define MAYCHURIENG_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace TestSupport {

// A child that dies with this process, whatever ends it.
class TienTrinhCon : public QProcess
{
protected:
    void setupChildProcess() override;
};

// A private server of one test executable alone, on a free loopback port, with a test user
// 'thu' of all rights; the test stops, starts and pauses it. A node of a private cluster
// (CumMayChu) is one with more options, and a joining node starts from an empty folder.
class MayChuRieng
{
public:
    // thamSo: more server options (sql_mode, packet size, key steps …).
    explicit MayChuRieng(const QStringList &thamSo = {}) : m_themThamSo(thamSo) {}
    ~MayChuRieng() { dung(); }

    bool tao(QString *loi);
    bool chay(QString *loi = nullptr);
    // kill -9, as a crash or a pulled plug.
    void giet();
    // SIGSTOP, and back only once the server has stopped (the signal is not synchronous).
    bool tamDung();
    // SIGCONT, and back once the server runs again.
    void tiepTuc();
    void dung() { giet(); }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int cong() const { return m_cong; }
    QString matKhau() const { return m_matKhau; }
    // The first column of the first row of sql, run as the server's own administrator.
    QString hoi(const QString &sql, QString *loi = nullptr) const;

    // A free TCP port on loopback.
    static int congTrong();

    // Points the fixture (QELVO_TEST_DB_*) at this server, then runs the test object T on a
    // fresh database of its own; main() of such an executable.
    // thamSo: more options of the server, as for the constructor.
    template <class T>
    static int chayBoKiemThu(const QString &baseName, int argc, char *argv[], const QStringList &thamSo = {});
    // The server of the running executable.
    static MayChuRieng *hienTai();

private:
    friend class CumMayChu;
    QString duLieu() const { return m_thuMuc.path() + QStringLiteral("/du_lieu"); }
    QString socket() const { return m_thuMuc.path() + QStringLiteral("/s.sock"); }
    bool lenh(const QString &sql, QString *loi, QString *ra = nullptr) const;
    // chay() in two steps: the process started, then the server answering.
    bool batDau(QString *loi);
    bool choTraLoi(QString *loi);

    QTemporaryDir m_thuMuc{QStringLiteral("/tmp/qelvo-maychu.XXXXXX")};
    TienTrinhCon m_p;
    int m_cong = 0;
    bool m_dung = false;
    QString m_matKhau;
    QStringList m_themThamSo;        // the node options of a cluster
    QProcessEnvironment m_moiTruong = QProcessEnvironment::systemEnvironment();
    bool m_caiDat = true;            // false: a joining node, its data comes from the cluster
    int m_choGiay = 120;             // for an answer after a start (crash recovery on a loaded machine)
};

// A cluster (Galera) of private servers on loopback, one machine: the first node founds
// it, the others join one after another and copy its data.
class CumMayChu
{
public:
    // False with *loi when it could not start; *coTheChay false when this machine has no
    // cluster provider.
    bool tao(int soNut, QString *loi, bool *coTheChay);
    MayChuRieng &nut(int i) { return *m_nut.at(size_t(i)); }
    int soNut() const { return int(m_nut.size()); }
    // Node i, killed, started again: it joins the running nodes (the founder too) and is back
    // once it has caught up with them.
    bool veLai(int i, QString *loi);

private:
    bool choDongBo(MayChuRieng &m, int soNut, QString *loi);
    QTemporaryDir m_thuMuc{QStringLiteral("/tmp/qelvo-cum.XXXXXX")};
    QString m_diaChiNhom;            // gcomm:// of every node
    std::vector<std::unique_ptr<MayChuRieng>> m_nut;
};

// The server of the running executable (set by chayBoKiemThu).
MayChuRieng *mayChuRieng();
void datMayChuRieng(MayChuRieng *m);

// Keeps a paused server from outliving a failed check.
struct TiepTucKhiRa
{
    ~TiepTucKhiRa() { mayChuRieng()->tiepTuc(); }
};

} // namespace TestSupport

#include "testsupport.h"

template <class T>
int TestSupport::MayChuRieng::chayBoKiemThu(const QString &baseName, int argc, char *argv[],
                                             const QStringList &thamSo)
{
    MayChuRieng mayChu(thamSo);
    datMayChuRieng(&mayChu);
    QString loi;
    if (!mayChu.tao(&loi)) {
        fprintf(stderr, "FAIL: no private server: %s\n", qPrintable(loi));
        return 1;
    }
    // The fixture's database lives on the private server.
    qputenv("QELVO_TEST_DB_HOST", mayChu.host().toUtf8());
    qputenv("QELVO_TEST_DB_PORT", QByteArray::number(mayChu.cong()));
    qputenv("QELVO_TEST_DB_USER", "thu");
    qputenv("QELVO_TEST_DB_PASS", mayChu.matKhau().toUtf8());
    const int rc = TestSupport::chayBoKiemThu<T>(baseName, argc, argv);
    mayChu.dung();
    datMayChuRieng(nullptr);
    return rc;
}


// main() of a test executable whose database lives on a private server of its own.
#define QELVO_TEST_MAIN_MAY_CHU_RIENG(TestClass, ...)                                                    \
    int main(int argc, char *argv[])                                                                    \
    {                                                                                                   \
        QApplication app(argc, argv);                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                                      \
        return TestSupport::MayChuRieng::chayBoKiemThu<TestClass>(QStringLiteral(#TestClass), argc, argv, \
                                                                  QStringList{__VA_ARGS__});            \
    }

#endif
