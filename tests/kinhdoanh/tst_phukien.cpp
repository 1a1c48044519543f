#include "testsupport.h"

#include "common.h"
#include "hoahongchomoigioi.h"
#include "nhacungcap.h"
#include "phukienoption.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace TestSupport;

class tst_phukien : public QObject
{
    Q_OBJECT

private slots:
    void banGhiGhiVaDoc();
    void timNhaCungCapTheoChu_data();
    void timNhaCungCapTheoChu();
};

// Each record writes its own columns and reads them back; prices beyond 2^31 survive.
void tst_phukien::banGhiGhiVaDoc()
{
    PhuKienOption pk;
    pk.PHUKIENID = QStringLiteral("PK900001");
    pk.TEN = QStringLiteral("Camera hành trình");
    pk.DVTID = QStringLiteral("DVT000002");
    pk.GIA_BAN = qlonglong(3500000000LL);
    pk.GIA_NHAP = qlonglong(2800000000LL);
    QVERIFY2(pk.insert(), qPrintable(pk.thongBaoLoi));
    PhuKienOption doc;
    QVERIFY(doc.load(DQWhere(doc.primaryKeyName(), QStringLiteral("="), QStringLiteral("PK900001"))));
    QCOMPARE(doc.DVTID.get().toString(), QStringLiteral("DVT000002"));
    QCOMPARE(doc.GIA_BAN.get().toLongLong(), 3500000000LL);
    QCOMPARE(doc.GIA_NHAP.get().toLongLong(), 2800000000LL);

    NhaCungCap ncc;
    ncc.TEN_KH = QStringLiteral("Công ty Thùng xe Sài Gòn");
    ncc.TEN_DN = QStringLiteral("Công ty Thùng xe Sài Gòn");
    ncc.DIEN_THOAI = QStringLiteral("0283123456");
    QVERIFY2(ncc.themVoiMaMoi(), qPrintable(ncc.thongBaoLoi));
    const QString ma = ncc.NCCID.get().toString();
    QVERIFY(ma.startsWith(QLatin1String("NCC")));
    QCOMPARE(giaTri(QStringLiteral("SELECT DIEN_THOAI FROM NHA_CUNG_CAP WHERE NCCID = ?"), {ma}).toString(),
             QStringLiteral("0283123456"));

    HoaHongChoMoiGioi mg;
    mg.HOAHONGCHOMOIGIOIID = QStringLiteral("MG900001");
    mg.TEN = QStringLiteral("Nguyễn Văn Hùng");
    mg.NGAY_CAP = QDate(2015, 6, 3);
    QVERIFY2(mg.insert(), qPrintable(mg.thongBaoLoi));
    QVERIFY(chay(QStringLiteral("UPDATE HOA_HONG_CHO_MOI_GIOI SET SO_TIEN = 12000000, NGAY_CHI = '2026-01-05', "
                                "TI_LE = 1.5 WHERE HOAHONGCHOMOIGIOIID = 'MG900001'")));
    HoaHongChoMoiGioi mg2;
    QVERIFY(mg2.load(DQWhere(mg2.primaryKeyName(), QStringLiteral("="), QStringLiteral("MG900001"))));
    QCOMPARE(mg2.NGAY_CAP.get().toDate(), QDate(2015, 6, 3));
    QCOMPARE(mg2.TEN.get().toString(), QStringLiteral("Nguyễn Văn Hùng"));

    QVERIFY(chay(QStringLiteral("DELETE FROM PHU_KIEN_OPTION")));
    QVERIFY(chay(QStringLiteral("DELETE FROM NHA_CUNG_CAP")));
    QVERIFY(chay(QStringLiteral("DELETE FROM HOA_HONG_CHO_MOI_GIOI")));
}

// The search text is matched literally: quotes, % and _ are characters, not syntax.
void tst_phukien::timNhaCungCapTheoChu_data()
{
    QTest::addColumn<QString>("chu");
    QTest::addColumn<QStringList>("thay");
    QTest::newRow("một phần tên") << QStringLiteral("thùng") << QStringList{"NCC900001", "NCC900002"};
    QTest::newRow("mã") << QStringLiteral("900003") << QStringList{"NCC900003"};
    QTest::newRow("rỗng") << QString() << QStringList{"NCC900001", "NCC900002", "NCC900003", "NCC900004", "NCC900005"};
    QTest::newRow("phần trăm") << QStringLiteral("50%") << QStringList{"NCC900003"};
    QTest::newRow("gạch dưới") << QStringLiteral("A_B") << QStringList{"NCC900004"};
    QTest::newRow("nháy") << QStringLiteral("O'Neil") << QStringList{"NCC900002"};
    QTest::newRow("chèn lệnh") << QStringLiteral("' OR '1'='1") << QStringList{};
}

void tst_phukien::timNhaCungCapTheoChu()
{
    QFETCH(QString, chu);
    QFETCH(QStringList, thay);
    QVERIFY(chay(QStringLiteral("DELETE FROM NHA_CUNG_CAP")));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_KH) VALUES "
                                "('NCC900001', 'Thùng xe Hòa Bình'), ('NCC900002', 'Thùng O''Neil'), "
                                "('NCC900003', 'Phụ tùng giảm 50% Minh Phát'), ('NCC900004', 'Cơ khí A_B'), ('NCC900005', 'Đại lý 500 AxB')")));
    QSqlQuery q(QStringLiteral("SELECT NCCID FROM NHA_CUNG_CAP WHERE ") + NhaCungCap::dieuKienTim(chu)
                + QStringLiteral(" ORDER BY NCCID"));
    QVERIFY2(q.isActive(), qPrintable(q.lastError().text()));
    QStringList thayDuoc;
    while (q.next())
        thayDuoc << q.value(0).toString();
    QCOMPARE(thayDuoc, thay);
}

QELVO_TEST_MAIN(tst_phukien)
#include "tst_phukien.moc"
