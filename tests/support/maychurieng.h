#ifndef MAYCHURIENG_H
#define MAYCHURIENG_H

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// A child that dies with this process, whatever ends it.
class TienTrinhCon : public QProcess
{
protected:
    void setupChildProcess() override;
};

// A private server of one test executable alone, which its tests stop, start and pause.
class MayChuRieng
{
public:
    ~MayChuRieng() { dung(); }

    // Installs and starts it, with a user "thu" that may do everything.
    bool tao(QString *loi);
    bool chay(QString *loi = nullptr);
    // kill -9, as a crash or a pulled plug.
    void giet();
    // SIGSTOP, and back only once the server has stopped (the signal is not synchronous).
    bool tamDung();
    void tiepTuc();
    void dung() { giet(); }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int cong() const { return m_cong; }
    QString matKhau() const { return m_matKhau; }

    // Points the fixture (QELVO_TEST_DB_*) at this server, then runs the test object T on a
    // fresh database of its own; main() of such an executable.
    template <class T>
    static int chayBoKiemThu(const QString &baseName, int argc, char *argv[]);

private:
    static bool baoLoi(QString *loi, const QString &text);
    static int congTrong();
    static QStringList nguoiChay();
    QString duLieu() const { return m_thuMuc.path() + QStringLiteral("/du_lieu"); }
    QString socket() const { return m_thuMuc.path() + QStringLiteral("/s.sock"); }
    bool lenh(const QString &sql, QString *loi);

    QTemporaryDir m_thuMuc{QStringLiteral("/tmp/qelvo-maychu.XXXXXX")};
    TienTrinhCon m_p;
    int m_cong = 0;
    bool m_dung = false;
    QString m_matKhau;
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
int TestSupport::MayChuRieng::chayBoKiemThu(const QString &baseName, int argc, char *argv[])
{
    MayChuRieng mayChu;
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

#endif
