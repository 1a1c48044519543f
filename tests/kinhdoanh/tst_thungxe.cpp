#include "testsupport.h"

#include "chitietthung.h"
#include "maudongthung.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace TestSupport;

class tst_thungxe : public QObject
{
    Q_OBJECT

private slots:
    void banGhiGhiVaDoc();
};

// The four records write their columns and read them back: text keys through the foreign
// keys unchanged, a template price beyond 2^31.
void tst_thungxe::banGhiGhiVaDoc()
{
    QuyCach qc;
    qc.QUYCACHID = QStringLiteral("QC900001");
    qc.TEN = QStringLiteral("Inox 430 dày 0,5 mm");
    QVERIFY2(qc.insert(), qPrintable(qc.thongBaoLoi));

    ChiTietThung ct;
    ct.CHITIETTHUNGID = QStringLiteral("CT900001");
    ct.TEN = QStringLiteral("Vách hông");
    ct.QUYCACHID = QStringLiteral("QC900001");
    QVERIFY2(ct.insert(), qPrintable(ct.thongBaoLoi));
    ChiTietThung ctDoc;
    QVERIFY(ctDoc.load(DQWhere(ctDoc.primaryKeyName(), QStringLiteral("="), QStringLiteral("CT900001"))));
    QCOMPARE(ctDoc.QUYCACHID.get().toString(), QStringLiteral("QC900001"));
    QCOMPARE(ctDoc.QUYCACHID->TEN.get().toString(), QStringLiteral("Inox 430 dày 0,5 mm"));

    MauDongThung m;
    m.DONGTHUNGID = QStringLiteral("MAU-T1");
    m.MO_TA = QStringLiteral("Thùng kín inox");
    m.NCCID = QStringLiteral("NCC000001");
    m.LOAITHUNGID = 3;
    m.MODELXEID = QStringLiteral("QL350");
    m.GIA_BAN = qlonglong(3000000000LL);
    m.GIA_NHAP = qlonglong(2600000000LL);
    QVERIFY2(m.insert(), qPrintable(m.thongBaoLoi));
    MauDongThung mDoc;
    QVERIFY(mDoc.load(DQWhere(mDoc.primaryKeyName(), QStringLiteral("="), QStringLiteral("MAU-T1"))));
    QCOMPARE(mDoc.GIA_BAN.get().toLongLong(), 3000000000LL);
    QCOMPARE(mDoc.NCCID.get().toString(), QStringLiteral("NCC000001"));
    QCOMPARE(mDoc.MODELXEID.get().toString(), QStringLiteral("QL350"));

    MauDongThungChiTiet d;
    d.DONGTHUNGID = QStringLiteral("MAU-T1");
    d.CHITIETTHUNGID = QStringLiteral("CT900001");
    d.QUYCACHID = QStringLiteral("QC900001");
    d.TEN = QStringLiteral("Inox 430 dày 0,5 mm");
    QVERIFY2(d.insert(), qPrintable(d.thongBaoLoi));
    QCOMPARE(giaTri(QStringLiteral("SELECT QUYCACHID FROM MAU_DONG_THUNG_CHI_TIET WHERE DONGTHUNGID = ?"),
                    {QStringLiteral("MAU-T1")}).toString(), QStringLiteral("QC900001"));

    QVERIFY(chay(QStringLiteral("DELETE FROM MAU_DONG_THUNG")));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_CHI_TIET")).toInt(), 0);
    QVERIFY(chay(QStringLiteral("DELETE FROM CHI_TIET_THUNG")));
    QVERIFY(chay(QStringLiteral("DELETE FROM QUY_CACH")));
}

QELVO_TEST_MAIN(tst_thungxe)
#include "tst_thungxe.moc"
