#include "testsupport.h"
#include "maychurieng.h"

#include "common.h"
#include "config_sqlconnect.h"
#include "constants.h"
#include "dv_denghitt.h"
#include "pkhdnthongthuong.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QThread>

using namespace TestSupport;
using D = PKHDNThongThuong;

namespace {

const QString KHO = QStringLiteral("KT1");

MayChuRieng *g_mayChu = nullptr;

// Keeps a paused server from outliving a failed check.
struct TiepTucKhiRa
{
    ~TiepTucKhiRa() { g_mayChu->tiepTuc(); }
};

QString taoPhieuSC(const QString &so)
{
    const QString id = QStringLiteral("sc-") + so;
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, KHID, TEN_KH, BIEN_SO, HOAN_TAT) "
                        "VALUES (?, ?, 'KH000501', 'Công ty Vận tải Sài Gòn', '51C-222.22', false)"),
         {id, so});
    return id;
}

bool themDong(DV_DeNghiTT &d, const QString &so, const QString &sc)
{
    return d.nhanDuLieu(QStringLiteral("LOC-01"), so, 2.0, 4.0, QStringLiteral("Lọc dầu"), QStringLiteral("Cái"), true, sc);
}

int soDong(const QString &id)
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE PHKDNTTID = ?"), {id}).toInt();
}

} // namespace

class tst_maychu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void khoiDongLai_data();
    void khoiDongLai();
    void khongTraLoi();
};

void tst_maychu::initTestCase()
{
    g_mayChu = MayChuRieng::hienTai();
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("thukho"), {QUYEN_003}, QStringLiteral("Lê Thủ Kho")));
    Common::thamSo.khoHienTai.set(KHO);
    QVERIFY(chay(QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES (?, 'Kho chính')"), {KHO}));
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT) VALUES "
                                "('LOC-01', 'Lọc dầu động cơ', 'Cái')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES ('LOC-01', ?, 4)"), {KHO}));
}

void tst_maychu::cleanup()
{
    g_mayChu->tiepTuc();
    if (g_mayChu->cong() && QTest::currentTestFailed())
        g_mayChu->chay();
}

void tst_maychu::khoiDongLai_data()
{
    QTest::addColumn<bool>("phieuMoi");
    QTest::addColumn<bool>("luuKhiTat");   // one save meets the server down first
    QTest::newRow("new request, restarted between saves") << true << false;
    QTest::newRow("stored request, restarted between saves") << false << false;
    QTest::newRow("new request, saved while down") << true << true;
    QTest::newRow("stored request, saved while down") << false << true;
}

// A server killed and started again: the next save opens the default and the numbering
// connection again and stores the request, new (its number drawn) or stored.
void tst_maychu::khoiDongLai()
{
    QFETCH(bool, phieuMoi);
    QFETCH(bool, luuKhiTat);
    static int lan = 0;
    ++lan;
    const QString so = QStringLiteral("SC.%1").arg(900 + lan);
    const QString sc = taoPhieuSC(so);

    // A first save: both connections in use.
    DV_DeNghiTT dau{QString()};
    QVERIFY(themDong(dau, so, sc));
    QVERIFY(bam(&dau, QStringLiteral("pushButtonUpdate")));
    const QString idDau = dau.phieu()->PHKDNTTID.get().toString();
    QCOMPARE(soDong(idDau), 1);

    // The form of the second save: a new request with one line, or the stored one with its
    // date and a line changed.
    const QDate ngay(2026, 3, 9);
    auto moPhieu = [&]() {
        auto *f = new DV_DeNghiTT(phieuMoi ? QString() : idDau);
        if (phieuMoi) {
            themDong(*f, so, sc);
        } else {
            tim<QDateEdit>(f, QStringLiteral("dateEdit"))->setDate(ngay);
            f->phieu()->modelChiTiet()->setData(f->phieu()->modelChiTiet()->index(0, D::cQuyCach),
                                                QStringLiteral("Sau khởi động"));
        }
        return f;
    };
    QScopedPointer<DV_DeNghiTT> d(moPhieu());
    QCOMPARE(d->phieu()->modelChiTiet()->rowCount(), 1);

    g_mayChu->giet();
    if (luuKhiTat) {
        // Both connections meet a server that is not there and stay closed.
        DialogResponder r;
        QVERIFY(bam(d.data(), QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1, 30000));
        QVERIFY2(r.last().text.contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")), qPrintable(r.last().text));
        QVERIFY(common::getIndex(QStringLiteral("PHK_DN_THONG_THUONG"), QStringLiteral("MSC."), QStringLiteral("SOPHIEUID")).isEmpty());
        QVERIFY2(common::lastError().contains(QStringLiteral("Không kết nối được máy chủ cơ sở dữ liệu")), qPrintable(common::lastError()));
        QVERIFY(!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
        QVERIFY(g_mayChu->chay());
        // The failed form's grid is restored from the server it could not reach; the user
        // opens the request again (a stored one is read on the closed connection, which
        // opens it again first).
        d.reset(moPhieu());
        QCOMPARE(d->phieu()->modelChiTiet()->rowCount(), 1);
    } else {
        QVERIFY(g_mayChu->chay());
    }

    DialogResponder r;
    QVERIFY(bam(d.data(), QStringLiteral("pushButtonUpdate")));
    QTest::qWait(100);
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    QCOMPARE(tim<QPushButton>(d.data(), QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Cập nhật"));
    const QString id = d->phieu()->PHKDNTTID.get().toString();
    QCOMPARE(soDong(id), 1);
    if (phieuMoi) {
        QVERIFY(id != idDau);
        const QString soMoi = giaTri(QStringLiteral("SELECT SOPHIEUID FROM PHK_DN_THONG_THUONG WHERE PHKDNTTID = ?"), {id}).toString();
        QVERIFY2(soMoi.startsWith(QStringLiteral("MSC.")), qPrintable(soMoi));
        QVERIFY(soMoi != dau.phieu()->SOPHIEUID.get().toString());
    } else {
        QCOMPARE(id, idDau);
        QCOMPARE(giaTri(QStringLiteral("SELECT DATE(NGAY_LAP) FROM PHK_DN_THONG_THUONG WHERE PHKDNTTID = ?"), {id}).toDate(), ngay);
        QCOMPARE(giaTri(QStringLiteral("SELECT QUY_CACH FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE PHKDNTTID = ?"), {id}).toString(),
                 QStringLiteral("Sau khởi động"));
    }
    // Opened again once: later statements keep the connection.
    const QVariant ketNoi = giaTri(QStringLiteral("SELECT CONNECTION_ID()"));
    DV_DeNghiTT doc(id);
    QCOMPARE(doc.phieu()->modelChiTiet()->rowCount(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT CONNECTION_ID()")), ketNoi);
    // The numbering connection draws again by itself, too.
    QVERIFY(!common::getIndex(QStringLiteral("PHK_DN_THONG_THUONG"), QStringLiteral("MSC."), QStringLiteral("SOPHIEUID")).isEmpty());
}

// A server that stops answering: the save fails within the read timeout and says so; once
// the server answers again, the next save stores the request.
void tst_maychu::khongTraLoi()
{
    const QString so = QStringLiteral("SC.990");
    const QString sc = taoPhieuSC(so);
    // Short limits on every connection, the numbering one too.
    config_sqlconnect::datThoiHan(2, 3);
    for (const QString &ten : QSqlDatabase::connectionNames()) {
        QSqlDatabase db = QSqlDatabase::database(ten, false);
        if (db.isOpen()) {
            db.close();
            QVERIFY(config_sqlconnect::moKetNoi(db));
        }
    }
    DV_DeNghiTT d{QString()};
    QVERIFY(themDong(d, so, sc));
    {
        TiepTucKhiRa tiep;
        QVERIFY(g_mayChu->tamDung());
        DialogResponder r;
        QElapsedTimer t;
        t.start();
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1, 30000));
        QVERIFY2(t.elapsed() < 15000, qPrintable(QString::number(t.elapsed())));
        QVERIFY2(r.last().text.contains(QStringLiteral("Máy chủ cơ sở dữ liệu không trả lời")), qPrintable(r.last().text));
        QVERIFY(r.last().text.contains(QStringLiteral("thử lại")));
    }
    config_sqlconnect::datThoiHan(0, 0);
    QTest::qWait(3100);   // past the spared repeat of the silent reopen
    // Answering again: the request, entered anew, is stored.
    DV_DeNghiTT lai{QString()};
    QVERIFY(themDong(lai, so, sc));
    DialogResponder r;
    QVERIFY(bam(&lai, QStringLiteral("pushButtonUpdate")));
    QTest::qWait(100);
    QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
    QCOMPARE(soDong(lai.phieu()->PHKDNTTID.get().toString()), 1);
}

QELVO_TEST_MAIN_MAY_CHU_RIENG(tst_maychu)

#include "tst_maychu.moc"
