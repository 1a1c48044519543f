#include "testsupport.h"

#include "common.h"
#include "danhmuc.h"
#include "diachi.h"
#include "modelxe.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace TestSupport;

class tst_danhmuc : public QObject
{
    Q_OBJECT

private slots:
    void seedTinhThanh();
    void banGhiGhiVaDoc();
    void modelXeGia64Bit();
    void xoaRiengKhongCoDong();
};

// The 63 provinces, in the order of their administrative codes.
void tst_danhmuc::seedTinhThanh()
{
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM province")).toInt(), 63);
    QSqlQuery q(QStringLiteral("SELECT provinceid, name FROM province"));
    QStringList ten;
    while (q.next()) {
        QCOMPARE(q.value(0).toString(), QStringLiteral("T%1").arg(ten.size() + 1, 6, 10, QLatin1Char('0')));
        ten << q.value(1).toString();
    }
    QCOMPARE(ten.first(), QStringLiteral("Hà Nội"));
    QCOMPARE(ten.at(49), QStringLiteral("Hồ Chí Minh"));
    QCOMPARE(ten.last(), QStringLiteral("Cà Mau"));
    QCOMPARE(common::getIndex(QStringLiteral("province"), QStringLiteral("T"), QStringLiteral("provinceid"), true),
             QStringLiteral("T000064"));
}

// Each record writes its own columns and reads them back through its key.
void tst_danhmuc::banGhiGhiVaDoc()
{
    Kho kho;
    kho.KHOID = QStringLiteral("K1");
    kho.TEN = QStringLiteral("Kho thử");
    QVERIFY2(kho.insert(), qPrintable(kho.thongBaoLoi));
    QVERIFY(giaTri(QStringLiteral("SELECT VI_TRI FROM KHO WHERE KHOID = 'K1'")).isNull());

    BangChiPhiTrongHD cp;
    cp.BANGCHIPHITRONGHDID = QStringLiteral("1");
    cp.TEN_CHI_PHI = QStringLiteral("Phí trước bạ");
    cp.TI_LE = 1.0f;
    cp.DON_GIA = qulonglong(9000000);
    QVERIFY2(cp.insert(), qPrintable(cp.thongBaoLoi));
    BangChiPhiTrongHD doc;
    QVERIFY(doc.load(DQWhere(doc.primaryKeyName(), QStringLiteral("="), QStringLiteral("1"))));
    QCOMPARE(doc.DON_GIA.get().toLongLong(), 9000000LL);
    QCOMPARE(doc.TEN_CHI_PHI.get().toString(), QStringLiteral("Phí trước bạ"));

    District d;
    d.districtid = QStringLiteral("Q900001");
    d.provinceid = QStringLiteral("T000001");
    d.name = QStringLiteral("Ba Đình");
    QVERIFY2(d.insert(), qPrintable(d.thongBaoLoi));
    District d2;
    QVERIFY(d2.load(DQWhere(QStringLiteral("districtid"), QStringLiteral("="), QStringLiteral("Q900001"))));
    QCOMPARE(d2.provinceid.get().toString(), QStringLiteral("T000001"));
    QCOMPARE(d2.provinceid->name.get().toString(), QStringLiteral("Hà Nội"));
    QVERIFY(chay(QStringLiteral("DELETE FROM district")));
}

void tst_danhmuc::modelXeGia64Bit()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_XE (LOAIXEID, TEN) VALUES (71, 'Tải nặng')")));
    ModelXe m;
    m.MODELXEID = QStringLiteral("QX-64");
    m.LOAIXEID = QStringLiteral("71");
    m.GIA_BAN = qlonglong(10000000000000LL);
    m.GIA_NHAP = qlonglong(99000000000LL);
    QVERIFY2(m.insert(), qPrintable(m.thongBaoLoi));
    ModelXe doc;
    QVERIFY(doc.load(DQWhere(QStringLiteral("MODELXEID"), QStringLiteral("="), QStringLiteral("QX-64"))));
    QCOMPARE(doc.GIA_BAN.get().toLongLong(), 10000000000000LL);
    QCOMPARE(doc.LOAIXEID->TEN.get().toString(), QStringLiteral("Tải nặng"));
    QVERIFY(chay(QStringLiteral("DELETE FROM MODEL_XE")));
    QVERIFY(chay(QStringLiteral("DELETE FROM LOAI_XE")));
}

// The own delete of a missing key answers false with "Không xoa duoc".
void tst_danhmuc::xoaRiengKhongCoDong()
{
    DialogResponder r;
    LoaiThung lt;
    QVERIFY(!lt.xoa(424242));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Thông tin"));
    QCOMPARE(r.last().text, QStringLiteral("Không xoa duoc"));
}

QELVO_TEST_MAIN(tst_danhmuc)
#include "tst_danhmuc.moc"
