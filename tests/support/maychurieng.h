#ifndef MAYCHURIENG_H
#define MAYCHURIENG_H

#include "testsupport.h"

#include <QProcess>
#include <QStringList>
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
    // thamSo: more server options (sql_mode, packet size, key steps …).
    explicit MayChuRieng(const QStringList &thamSo = {}) : m_thamSo(thamSo) {}
    ~MayChuRieng() { dung(); }

    bool tao(QString *loi);
    bool chay(QString *loi = nullptr);
    // kill -9, as a crash or a pulled plug.
    void giet();
    // SIGSTOP, and back only once the server has stopped (the signal is not synchronous).
    bool tamDung();
    void tiepTuc();
    void dung() { giet(); }
    // Runs SQL as the server's administrator.
    bool lenh(const QString &sql, QString *loi = nullptr);

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int cong() const { return m_cong; }
    QString matKhau() const { return m_matKhau; }

    static MayChuRieng *hienTai();

private:
    QString duLieu() const { return m_thuMuc.path() + QStringLiteral("/du_lieu"); }
    QString socket() const { return m_thuMuc.path() + QStringLiteral("/s.sock"); }

    QStringList m_thamSo;
    QTemporaryDir m_thuMuc{QStringLiteral("/tmp/qelvo-maychu.XXXXXX")};
    TienTrinhCon m_p;
    int m_cong = 0;
    bool m_dung = false;
    QString m_matKhau;
};

// main() of a test executable whose database lives on a private server of its own.
template <class T>
int chayTrenMayChuRieng(const QString &baseName, int argc, char *argv[], const QStringList &thamSo = {})
{
    MayChuRieng mayChu(thamSo);
    QString loi;
    if (!mayChu.tao(&loi)) {
        fprintf(stderr, "FAIL: no private server: %s\n", qPrintable(loi));
        return 1;
    }
    qputenv("QELVO_TEST_DB_HOST", mayChu.host().toUtf8());
    qputenv("QELVO_TEST_DB_PORT", QByteArray::number(mayChu.cong()));
    qputenv("QELVO_TEST_DB_USER", "thu");
    qputenv("QELVO_TEST_DB_PASS", mayChu.matKhau().toUtf8());
    const int rc = chayBoKiemThu<T>(baseName, argc, argv);
    mayChu.dung();
    return rc;
}

} // namespace TestSupport

#define QELVO_TEST_MAIN_MAY_CHU_RIENG(TestClass, ...)                                                    \
    int main(int argc, char *argv[])                                                                    \
    {                                                                                                   \
        QApplication app(argc, argv);                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                                      \
        return TestSupport::chayTrenMayChuRieng<TestClass>(QStringLiteral(#TestClass), argc, argv,       \
                                                           QStringList{__VA_ARGS__});                   \
    }

#endif
