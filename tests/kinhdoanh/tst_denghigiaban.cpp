/*
 * Exercises the sales proposal end to end against a test database: filling it from a quotation,
 * pricing its lines, totalling, saving, rolling back, loading for display and printing. A state
 * code on each line decides what saving that line does, and the line's body rows wait in a table
 * model that is written along with it. A full save runs inside a GiaoDich transaction, with
 * chupTruocKhiLuu() before the first write and ketThucLuu() after the commit or rollback. Rows
 * stored by one test stay for the later ones, so proposal keys must not collide and the order of
 * the tests matters.
 */
#include "testsupport.h"

#include "bangbaogia.h"
#include "common.h"
#include "giaodich.h"
#include "hddngb.h"
#include "hddngbchitiet.h"
#include "hddngbchitietdinhkem.h"
#include "indenghigiaban.h"
#include "kd_chitietdongthungmodel.h"
#include "reportengine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QStandardItemModel>
#include <QSqlError>

using namespace TestSupport;

// Qt Test runs the private slots in the order they are declared here. Two tests depend on that:
// chuyenTuBaoGia() expects the body row table to be still empty, so it has to precede the tests
// that store body rows, and inDeNghi() prints the proposal HD910001 that tinhTong() stored. A new
// test that writes body rows belongs after the first one.
class tst_denghigiaban : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void chuyenTuBaoGia();
    void ganTuBaoGiaChiTiet_data();
    void ganTuBaoGiaChiTiet();
    void tinhTong_data();
    void tinhTong();
    void tinhTongChuaLuu();
    void luuChiTietTheoMa();
    void loiCapNhatThungGiuMa();
    void capNhatChiTietDungODongLoi();
    void huyGiaoDichKhoiPhuc();
    void napHienThiSoNguyen();
    void chiPhiLienQuan();
    void inChiTietDongThung();
    void inDeNghi();
};

namespace {

// Table name and condition are joined into the SQL text as they stand, while the values in b are
// bound to the question marks in order. With the default condition "1" the whole table is counted,
// including rows left by earlier tests.
int dem(const QString &bang, const QString &dieuKien = QStringLiteral("1"), const QVariantList &b = {})
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM ") + bang + QStringLiteral(" WHERE ") + dieuKien, b).toInt();
}

// A stored proposal line with its vehicle and body amounts.
void taoDong(const QString &deNghi, const QString &id, const QString &model, qint64 thanhTien, qint64 tienThung)
{
    // The quantity is fixed at 1, so unit price and amount take the same value, for the vehicle as
    // well as for the body. The line is written straight to the table and no HDDNGB object knows
    // of it until it loads or totals from there. A failed QVERIFY in a helper marks the test as
    // failed but returns from the helper only.
    QVERIFY(chay(QStringLiteral("INSERT INTO HD_DNGB_CHI_TIET (IDCHITIETXE, DENGHIGIABANID, MODELXEID, DONGTHUNGID, "
                                "SO_LUONG, DON_GIA, THANH_TIEN, GIA_THUNG_THAY_DOI, THANH_TIEN_THUNG) "
                                "VALUES (?, ?, ?, 'T1', 1, ?, ?, ?, ?)"),
                 {id, deNghi, model, thanhTien, thanhTien, tienThung, tienThung}));
}

// tinhTien is a QVariant so that a test can store NULL as a third state beside true and false; the
// total treats NULL like false.
void taoPhuKien(const QString &deNghi, const QString &model, qint64 thanhTien, const QVariant &tinhTien)
{
    QVERIFY(chay(QStringLiteral("INSERT INTO HD_DNGB_CHI_TIET_DINH_KEM (DENGHIGIABANID, MODELXEID, DIEN_GIAI, "
                                "SO_LUONG, THANH_TIEN, IS_TINH_TIEN) VALUES (?, ?, 'Phụ kiện', 1, ?, ?)"),
                 {deNghi, model, thanhTien, tinhTien}));
}

// Appends n rows after those the model already holds and leaves them unsubmitted; luuChiTiet()
// writes them later. Column 2 takes the key of the line, so IDCHITIETXE must be set before this is
// called. The numbering restarts at CT1 on each call, whatever rows are there already.
void taoBodyRows(HDDNGBChiTiet *dong, int n, const QString &mau = QStringLiteral("T1"))
{
    auto *m = dong->modelChiTietDongThung;
    for (int i = 0; i < n; ++i) {
        const int r = m->rowCount();
        QVERIFY(m->insertRows(r, 1));
        m->setData(m->index(r, 0), mau);
        m->setData(m->index(r, 1), QStringLiteral("CT%1").arg(i + 1));
        m->setData(m->index(r, 2), dong->idChiTietXe());
        m->setData(m->index(r, 4), QStringLiteral("Chi tiết %1").arg(i + 1));
    }
}

std::shared_ptr<HDDNGBChiTiet> dongMoi(const QString &deNghi, const QString &id, const QString &model)
{
    auto d = std::make_shared<HDDNGBChiTiet>();
    d->IDCHITIETXE.set(id);
    d->setDeNghiGiaBanId(deNghi);
    d->setModelXeId(model);
    d->DONGTHUNGID.set(QStringLiteral("T1"));
    d->SO_LUONG.set(1);
    d->THANH_TIEN.set(qlonglong(500000000));
    // Limits the body model to this line's own rows, so that a later select() does not bring in
    // the body rows of other lines.
    d->modelChiTietDongThung->setFilter(QStringLiteral("IDCHITIETXE = '%1'").arg(id));
    // Code 2 marks the line as new, so its first save is an insert. Tests that need another action
    // set the code again.
    d->setTrangThai(2);
    return d;
}

} // namespace

void tst_denghigiaban::initTestCase()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_XE (LOAIXEID, TEN) VALUES (1, 'Xe tải nhẹ'), (2, 'Xe tải nặng')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO MAU_SON (MAUSONID, TEN) VALUES (1, 'Trắng'), (2, 'Xanh')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_THUNG (LOAITHUNGID, TEN) VALUES (3, 'Thùng kín')")));
    // T1 belongs to model M1 and T2 to M2, and the pairing matters: a line of another model that
    // names T1 gets no body price. The prices are before VAT, so at 10 percent T1 comes to
    // 220,000,000 and T2 to 55,000,000. The description of T1 is also looked for in the printed
    // body details.
    QVERIFY(chay(QStringLiteral("INSERT INTO MAU_DONG_THUNG (DONGTHUNGID, MODELXEID, MO_TA, GIA_BAN) VALUES "
                                "('T1', 'M1', 'Thùng kín inox', 200000000), ('T2', 'M2', 'Thùng bạt', 50000000)")));
}

void tst_denghigiaban::init()
{
    // The expected prices are worked out with 10 percent VAT. The parameter is shared by the whole
    // process, so it is set again before each test function and each data row.
    Common::thamSo.vat.set(10.0);
}

// A quotation of three lines and an accessory becomes a proposal in memory only.
void tst_denghigiaban::chuyenTuBaoGia()
{
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, TEN_NGUOI_LIEN_HE, DIEN_THOAI_NLH, EMAIL_NLH, FAX, "
        "NOI_DUNG_THANH_TOAN_TM, THOI_GIAN_GIAO_XE_DU_KIEN, GHI_CHU_THUNG, TONG) VALUES ('BG900001', 'KH000001', "
        "'Anh Toản', '0903 456 789', 'toan@vd.vn', '028 1', 'Tiền mặt', '45 ngày', 'Thùng inox', 123)")));
    // The three lines cover a body with quantity 2, a body with quantity 1 and a vehicle without a
    // body. DON_GIA already includes VAT: 500,000,000 plus 10 percent is 550,000,000, and two of
    // them make 1,100,000,000.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO BANG_BAO_GIA_CHI_TIET (MODELXEID, BAOGIAID, MAUSONID, LOAITHUNGID, LOAIXEID, DONGTHUNGID, "
        "NAM_SAN_XUAT_XE, SO_LUONG, DON_GIA, VAT, THANH_TIEN, GIA_BAN) VALUES "
        "('M1', 'BG900001', 1, 3, 1, 'T1', 2025, 2, 550000000, 10, 1100000000, 500000000), "
        "('M2', 'BG900001', 2, 3, 2, 'T2', 2025, 1, 330000000, 10, 330000000, 300000000), "
        "('M3', 'BG900001', 1, 3, 1, 'No Rear Body', 2024, 1, 110000000, 10, 110000000, 100000000)")));
    // Just the second detail is flagged as changed, so the check further down can tell whether the
    // flag travels with its own row: it must be true at row index 1 and false at 0 and 2.
    for (int i = 1; i <= 3; ++i)
        QVERIFY(chay(QStringLiteral("INSERT INTO MAU_DONG_THUNG_BAO_GIA_CHI_TIET (CHITIETTHUNGID, QUYCACHID, "
                                    "BAOGIAID, MODELXEID, DONGTHUNGID, TEN, TEN_QUY_CACH, IS_THAYDOI) VALUES "
                                    "(?, ?, 'BG900001', 'M1', 'T1', ?, ?, ?)"),
                     {QStringLiteral("CT%1").arg(i), QStringLiteral("QC%1").arg(i), QStringLiteral("Chi tiết %1").arg(i),
                      QStringLiteral("Quy cách %1").arg(i), i == 2}));
    // Purchase price and selling price differ on purpose: 150,000 against 200,000 shows which of
    // them the proposal takes over. The amount is 3 x 200,000 = 600,000.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM (BAOGIAID, MODELXEID, PHUKIENID, DIEN_GIAI, SO_LUONG, "
        "DVTID, GIA_NHAP, GIA_BAN, VAT, THANH_TIEN, PKOKHUYENMAIID, IS_TINH_TIEN) VALUES "
        "('BG900001', 'M1', 'PK1', 'Camera lùi', 3, 'DVT1', 150000, 200000, 10, 600000, 'HT000001', 1)")));

    BangBaoGia bg(QStringLiteral("BG900001"));
    QVERIFY(bg.load());
    QVERIFY(bg.loadChiTiet());
    QCOMPARE(bg.listBangBaoGiaChiTiet.size(), 3);

    const QString ma = common::getIndex(QStringLiteral("HD_DNGB"), QStringLiteral("HD"), QStringLiteral("DENGHIGIABANID"), false);
    HDDNGB dn;
    // The key goes in before the lines are taken over, because the keys of the lines begin with it
    // and the accessory rows carry it in column 0.
    dn.DENGHIGIABANID.set(ma);
    dn.themChiTietTuBaoGia(&bg);

    QCOMPARE(dn.BAOGIAID.get().toString(), QStringLiteral("BG900001"));
    QCOMPARE(dn.KHID.get().toString(), QStringLiteral("KH000001"));
    QCOMPARE(dn.TEN_KHACH_HANG.get().toString(), QStringLiteral("Anh Toản"));
    QCOMPARE(dn.DIEN_THOAI_NDN.get().toString(), QStringLiteral("0903 456 789"));
    QCOMPARE(dn.THOI_GIAN_GIAO_HANG.get().toString(), QStringLiteral("45 ngày"));
    // At this point the total is just the quotation's figure, copied as it stands. The arbitrary
    // 123 shows that nothing has been added up yet; the real total comes from tinhTongDeNghi()
    // after the rows are stored.
    QCOMPARE(dn.TONG.get().toLongLong(), 123LL);

    QCOMPARE(dn.listHDDNGBChiTiet.size(), 3);
    // Collecting the keys in a set exposes duplicates: two lines with the same key would leave
    // fewer than three entries.
    QSet<QString> khoa;
    for (const auto &d : qAsConst(dn.listHDDNGBChiTiet)) {
        QCOMPARE(d->trangThai(), 2);
        QCOMPARE(d->deNghiGiaBanId(), ma);
        QVERIFY(d->idChiTietXe().startsWith(ma + QLatin1Char('-')));
        khoa.insert(d->idChiTietXe());
    }
    QCOMPARE(khoa.size(), 3);
    // A key drawn again for a used position is new as well (a deleted line's key never returns).
    QVERIFY(!khoa.contains(common::getIndexChiTietXe(ma, 1)));

    const auto &d1 = dn.listHDDNGBChiTiet.at(0);
    QCOMPARE(d1->modelXeId(), QStringLiteral("M1"));
    QCOMPARE(d1->DON_GIA.get().toLongLong(), 550000000LL);
    QCOMPARE(d1->THANH_TIEN.get().toLongLong(), 1100000000LL);
    // The body is priced from the template, not from the quotation line: 200,000,000 x 1.10 =
    // 220,000,000 for one, and x 2 = 440,000,000 for the line.
    QCOMPARE(d1->GIA_THUNG_THAY_DOI.get().toLongLong(), 220000000LL);
    QCOMPARE(d1->THANH_TIEN_THUNG.get().toLongLong(), 440000000LL);
    QCOMPARE(d1->GHI_CHU_THEM.get().toString(), QStringLiteral("Xe (cab chassis) và thùng"));
    QCOMPARE(d1->modelChiTietDongThung->rowCount(), 3);
    // The body rows keep the order of the quotation's details, and column 2 now holds the key of
    // the new line, which is what ties the rows to it once they are stored.
    for (int r = 0; r < 3; ++r) {
        const auto *m = d1->modelChiTietDongThung;
        QCOMPARE(m->index(r, 0).data().toString(), QStringLiteral("T1"));
        QCOMPARE(m->index(r, 2).data().toString(), d1->idChiTietXe());
        QCOMPARE(m->index(r, 4).data().toString(), QStringLiteral("Chi tiết %1").arg(r + 1));
        QCOMPARE(m->index(r, 5).data().toString(), QStringLiteral("Quy cách %1").arg(r + 1));
        QCOMPARE(m->index(r, 8).data().toBool(), r == 1);
    }
    QCOMPARE(dn.listHDDNGBChiTiet.at(2)->THANH_TIEN_THUNG.get().toLongLong(), 0LL);   // "No Rear Body"
    QCOMPARE(dn.listHDDNGBChiTiet.at(2)->modelChiTietDongThung->rowCount(), 0);

    QCOMPARE(dn.modelHienThi->rowCount(), bg.modelHienThi->rowCount());
    QCOMPARE(dn.modelHienThi->columnCount(), bg.modelHienThi->columnCount());
    // The quotation's texts, with the proposal's own prices (vehicle and body) as they are stored.
    const QStringList gia = {QStringLiteral("770000000"), QStringLiteral("385000000"), QStringLiteral("110000000")};
    // Column 9 is the unit price of vehicle plus body and column 10 the same for the whole
    // quantity. Row 0: 550,000,000 + 220,000,000 = 770,000,000, and twice that is 1,540,000,000.
    // Row 1: 330,000,000 + 55,000,000 = 385,000,000. Row 2 has no body and stays at 110,000,000.
    const QStringList tien = {QStringLiteral("1540000000"), QStringLiteral("385000000"), QStringLiteral("110000000")};
    for (int r = 0; r < bg.modelHienThi->rowCount(); ++r)
        for (int c = 0; c < bg.modelHienThi->columnCount(); ++c)
            QCOMPARE(dn.modelHienThi->index(r, c).data().toString(),
                     c == 9 ? gia.at(r) : c == 10 ? tien.at(r) : bg.modelHienThi->index(r, c).data().toString());

    QCOMPARE(dn.modelPhuKien->rowCount(), 1);
    const QSqlRecord pk = dn.modelPhuKien->record(0);
    QCOMPARE(dn.modelPhuKien->index(0, 0).data().toString(), ma);
    // Both price columns take the quotation's selling price of 200,000; the purchase price of
    // 150,000 must not appear here.
    QCOMPARE(dn.modelPhuKien->index(0, 6).data().toLongLong(), 200000LL);   // DON_GIA
    QCOMPARE(dn.modelPhuKien->index(0, 8).data().toLongLong(), 200000LL);   // GIA_BAN
    QCOMPARE(dn.modelPhuKien->index(0, 10).data().toLongLong(), 600000LL);  // THANH_TIEN
    QCOMPARE(dn.modelPhuKien->index(0, 5).data().toInt(), 3);
    QCOMPARE(dn.modelPhuKien->index(0, 14).data().toBool(), true);
    QVERIFY(pk.value(16).isNull());

    // Nothing is stored before the save.
    for (const char *b : {"HD_DNGB", "HD_DNGB_CHI_TIET", "HD_DNGB_CHI_TIET_DINH_KEM"})
        QCOMPARE(dem(QLatin1String(b), QStringLiteral("DENGHIGIABANID = ?"), {ma}), 0);
    // Counts the whole table rather than one proposal, so it holds only while no earlier test has
    // stored body rows.
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_TIET_DONG_THUNG")), 0);

    // Saved as the dialog does, then totalled from the stored rows.
    {
        // The order is part of what is tested. The snapshot comes before the first write, so that
        // a failure could be undone in memory too. Header, accessories and lines are written next,
        // and the total comes last because it is summed from the stored rows. ketThucLuu(true)
        // follows the commit, when the outcome is known.
        GiaoDich gd;
        QVERIFY(gd.moDau());
        dn.chupTruocKhiLuu();
        QVERIFY2(dn.insert(), qPrintable(dn.thongBaoLoi));
        QVERIFY2(dn.modelPhuKien->submitAll(), qPrintable(dn.modelPhuKien->lastError().text()));
        QVERIFY2(dn.capNhatChiTiet(), qPrintable(dn.thongBaoLoi));
        QVERIFY(dn.tinhTongDeNghi());
        QVERIFY(gd.xacNhan());
        dn.ketThucLuu(true);
    }
    // 1,100,000,000 + 440,000,000 + 330,000,000 + 55,000,000 + 110,000,000 + 600,000
    QCOMPARE(dn.TONG.get().toLongLong(), 2035600000LL);
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_TIET"), QStringLiteral("DENGHIGIABANID = ?"), {ma}), 3);
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_TIET_DONG_THUNG"), QStringLiteral("IDCHITIETXE = ?"), {d1->idChiTietXe()}), 3);
    QCOMPARE(giaTri(QStringLiteral("SELECT BAOGIAID FROM HD_DNGB WHERE DENGHIGIABANID = ?"), {ma}).toString(),
             QStringLiteral("BG900001"));
}

void tst_denghigiaban::ganTuBaoGiaChiTiet_data()
{
    // The first four columns describe the quotation line, the last four the prices expected on the
    // proposal line. The expected body prices are 0 wherever no usable template is named.
    QTest::addColumn<qlonglong>("giaBan");
    QTest::addColumn<int>("soLuong");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mau");
    QTest::addColumn<qlonglong>("donGia");
    QTest::addColumn<qlonglong>("thanhTien");
    QTest::addColumn<qlonglong>("giaThung");
    QTest::addColumn<qlonglong>("tienThung");
    const QString m1 = QStringLiteral("M1");
    // 15 x 1.10 = 16.5, which is rounded up to 17. Cutting off the fraction would give 16.
    QTest::newRow("15 gives 17") << 15LL << 1 << m1 << QString() << 17LL << 17LL << 0LL << 0LL;
    // 1,000,005 x 1.10 = 1,100,005.5, so the half is rounded up at a larger amount as well.
    QTest::newRow("half goes up") << 1000005LL << 1 << m1 << QString() << 1100006LL << 1100006LL << 0LL << 0LL;
    // The rounded unit price is multiplied by the quantity: 550,000,000 x 2 for the vehicle and
    // 220,000,000 x 2 for the body.
    QTest::newRow("template x 2") << 500000000LL << 2 << m1 << QStringLiteral("T1") << 550000000LL << 1100000000LL
                                  << 220000000LL << 440000000LL;
    // A template key that is not in MAU_DONG_THUNG gives a body price of 0 and leaves the vehicle
    // price alone: 100 becomes 110, and three of them 330.
    QTest::newRow("template gone") << 100LL << 3 << m1 << QStringLiteral("KHONG_CO") << 110LL << 330LL << 0LL << 0LL;
    QTest::newRow("No Rear Body") << 100LL << 1 << m1 << QStringLiteral("No Rear Body") << 110LL << 110LL << 0LL << 0LL;
    // The default template a line without a body takes, built for another model.
    QTest::newRow("template of another model") << 100LL << 2 << QStringLiteral("M9") << QStringLiteral("T1") << 110LL
                                               << 220LL << 0LL << 0LL;
}

void tst_denghigiaban::ganTuBaoGiaChiTiet()
{
    QFETCH(qlonglong, giaBan);
    QFETCH(int, soLuong);
    QFETCH(QString, model);
    QFETCH(QString, mau);
    auto q = std::make_shared<BangBaoGiaChiTiet>();
    q->setModelXeId(model);
    q->GIA_BAN.set(giaBan);
    q->SO_LUONG.set(soLuong);
    // With the line's 8 percent, 500,000,000 would become 540,000,000; the expected 550,000,000
    // shows that the 10 percent set in init() is used.
    q->VAT.set(8.0f);   // the line's own VAT is copied, the default VAT prices it
    // A null string in the data row means that the field is not set at all, which is a different
    // case from a template key that cannot be found.
    if (!mau.isNull())
        q->DONGTHUNGID.set(mau);

    HDDNGBChiTiet d;
    d.IDCHITIETXE.set(QStringLiteral("HDX-1"));
    d.ganTuBaoGiaChiTiet(q);
    QCOMPARE(d.modelXeId(), model);
    QTEST(d.DON_GIA.get().toLongLong(), "donGia");
    QTEST(d.THANH_TIEN.get().toLongLong(), "thanhTien");
    QTEST(d.GIA_THUNG_THAY_DOI.get().toLongLong(), "giaThung");
    QTEST(d.THANH_TIEN_THUNG.get().toLongLong(), "tienThung");
    // The body quantity follows the vehicle quantity, even on lines whose body price is 0.
    QCOMPARE(d.SO_LUONG_THUNG.get().toInt(), soLuong);
    QCOMPARE(d.VAT.get().toDouble(), 8.0);
    QVERIFY(d.giaGomXeThung());
    // The flag and the note change together: with the body included the note ends in "và thùng",
    // and switching the flag off must rewrite it without that ending.
    d.setGiaGomXeThung(false);
    QCOMPARE(d.GHI_CHU_THEM.get().toString(), QStringLiteral("Xe (cab chassis)"));
}

void tst_denghigiaban::tinhTong_data()
{
    QTest::addColumn<QString>("ma");
    QTest::addColumn<qlonglong>("tong");
    QTest::addColumn<QString>("bangChu");
    // Two lines with the same amounts must both count: 2 x (500,000,000 + 100,000,000) =
    // 1,200,000,000. Of the accessories just the one flagged true is added, 600,000; those flagged
    // false and NULL are left out.
    QTest::newRow("two equal lines, bodies, accessories")
        << QStringLiteral("HD910001") << 1200600000LL << QStringLiteral("Một tỷ hai trăm triệu sáu trăm nghìn đồng");
    // An accessory belongs to a model, not to a line. The 100,000 for M1 counts once although two
    // lines have that model, and the 200,000 for M7 counts although no line has it: 800,000,000 +
    // 300,000 = 800,300,000. Joining accessories to lines by model would get both wrong.
    QTest::newRow("accessory on two lines, accessory on no line")
        << QStringLiteral("HD910002") << 800300000LL << QStringLiteral("Tám trăm triệu ba trăm nghìn đồng");
    // The one accessory of this proposal is not charged, so there is nothing to sum. The result
    // must then be 0 with its wording, not a failure.
    QTest::newRow("nothing") << QStringLiteral("HD910003") << 0LL << QStringLiteral("Không đồng");
}

void tst_denghigiaban::tinhTong()
{
    QFETCH(QString, ma);
    QVERIFY(chay(QStringLiteral("INSERT INTO HD_DNGB (DENGHIGIABANID) VALUES (?)"), {ma}));
    if (ma == QLatin1String("HD910001")) {
        taoDong(ma, ma + QStringLiteral("-1"), QStringLiteral("M1"), 500000000, 100000000);
        taoDong(ma, ma + QStringLiteral("-2"), QStringLiteral("M2"), 500000000, 100000000);
        taoPhuKien(ma, QStringLiteral("M1"), 600000, true);
        taoPhuKien(ma, QStringLiteral("M1"), 1000000, false);
        taoPhuKien(ma, QStringLiteral("M2"), 2000000, QVariant());
    } else if (ma == QLatin1String("HD910002")) {
        taoDong(ma, ma + QStringLiteral("-1"), QStringLiteral("M1"), 400000000, 0);
        taoDong(ma, ma + QStringLiteral("-2"), QStringLiteral("M1"), 400000000, 0);
        taoPhuKien(ma, QStringLiteral("M1"), 100000, true);
        taoPhuKien(ma, QStringLiteral("M7"), 200000, true);
    } else {
        taoPhuKien(ma, QStringLiteral("M1"), 900000, false);
    }
    // The object is given just the key and its list of lines is not loaded, so the total has to
    // come from the database.
    HDDNGB dn(ma);
    QVERIFY(dn.tinhTongDeNghi());
    QTEST(dn.TONG.get().toLongLong(), "tong");
    QTEST(dn.TONG_TIEN_BANG_CHU.get().toString(), "bangChu");
}

void tst_denghigiaban::tinhTongChuaLuu()
{
    HDDNGB dn(QStringLiteral("HD919999"));
    dn.TONG.set(qlonglong(5));
    dn.TONG_TIEN_BANG_CHU.set(QStringLiteral("Năm đồng"));
    // No header row exists for this key. The call must fail and leave both the number and its
    // wording in memory as they were, instead of replacing them with zero.
    QVERIFY(!dn.tinhTongDeNghi());
    QCOMPARE(dn.TONG.get().toLongLong(), 5LL);
    QCOMPARE(dn.TONG_TIEN_BANG_CHU.get().toString(), QStringLiteral("Năm đồng"));
}

// Each code does its own work: 2 inserts the row and its body rows, 1 updates, 0 deletes
// both, 4 sends nothing, any other code fails.
void tst_denghigiaban::luuChiTietTheoMa()
{
    const QString ma = QStringLiteral("HD920001");
    auto d = dongMoi(ma, ma + QStringLiteral("-1"), QStringLiteral("M1"));
    taoBodyRows(d.get(), 2);
    QVERIFY2(d->luuChiTiet(), qPrintable(d->thongBaoLoi));
    QCOMPARE(d->trangThai(), 4);
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_TIET"), QStringLiteral("IDCHITIETXE = ?"), {d->idChiTietXe()}), 1);
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_TIET_DONG_THUNG"), QStringLiteral("IDCHITIETXE = ?"), {d->idChiTietXe()}), 2);

    // The counter counts statements, and reading it is a statement too. The second reading
    // therefore sees itself, a difference of 1; a single statement sent by luuChiTiet() would make
    // it 2.
    const qlonglong truoc = demTrangThai(QStringLiteral("Questions"));
    QVERIFY(d->luuChiTiet());   // code 4
    QCOMPARE(demTrangThai(QStringLiteral("Questions")) - truoc, 1LL);   // only the counter read itself

    d->SO_LUONG.set(3);
    d->setTrangThai(1);
    QVERIFY(d->luuChiTiet());
    QCOMPARE(d->trangThai(), 4);
    QCOMPARE(giaTri(QStringLiteral("SELECT SO_LUONG FROM HD_DNGB_CHI_TIET WHERE IDCHITIETXE = ?"), {d->idChiTietXe()}).toInt(), 3);

    // Code 3 stands for no action, so the save fails, and the code is left as it was instead of
    // moving to 4.
    d->setTrangThai(3);
    QVERIFY(!d->luuChiTiet());
    QCOMPARE(d->trangThai(), 3);

    d->setTrangThai(0);
    QVERIFY(d->luuChiTiet());
    QCOMPARE(d->trangThai(), 4);
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_TIET"), QStringLiteral("IDCHITIETXE = ?"), {d->idChiTietXe()}), 0);
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_TIET_DONG_THUNG"), QStringLiteral("IDCHITIETXE = ?"), {d->idChiTietXe()}), 0);
    // Deleting a line that is no longer stored counts as done, so a delete can be repeated without
    // an error.
    d->setTrangThai(0);
    QVERIFY(d->luuChiTiet());   // already gone: still a success

    // Without a key there is no row to aim at. The delete is refused and the code stays 0.
    HDDNGBChiTiet khongKhoa;
    khongKhoa.setTrangThai(0);
    QVERIFY(!khongKhoa.luuChiTiet());
    QCOMPARE(khongKhoa.trangThai(), 0);
}

void tst_denghigiaban::loiCapNhatThungGiuMa()
{
    const QString ma = QStringLiteral("HD920002");
    auto d = dongMoi(ma, ma + QStringLiteral("-1"), QStringLiteral("M1"));
    taoBodyRows(d.get(), 1);
    QVERIFY(d->luuChiTiet());
    // ID is the number of the stored body row; giving it to a second row is what makes the later
    // write collide.
    const int id = giaTri(QStringLiteral("SELECT ID FROM HD_DNGB_CHI_TIET_DONG_THUNG WHERE IDCHITIETXE = ?"),
                          {d->idChiTietXe()}).toInt();
    // A body row that takes the stored row's own number cannot be written.
    d->modelChiTietDongThung->select();
    // The select() before this drops the model's cached state and reads the stored row back, so
    // the row added now stands beside it and is the last one, the row that gets the duplicate
    // number in column 11.
    taoBodyRows(d.get(), 1);
    auto *m = d->modelChiTietDongThung;
    m->setData(m->index(m->rowCount() - 1, 11), id);
    d->setTrangThai(1);

    // The reason is the save's to show, once it gives up.
    DialogResponder tl;
    QVERIFY(!d->luuChiTiet());
    // Pending events are handled first, so that a dialog opened with a delay would be in the list
    // before it is checked for being empty.
    QVERIFY(tl.choXuLyXong());
    QVERIFY2(tl.seen.isEmpty(), qPrintable(tl.last().text));
    QVERIFY(d->thongBaoLoi.startsWith(QStringLiteral("Chúng tôi không thể cập nhật được chi tiết thùng.\n Bạn vui lòng "
                                                     "chọn mẫu không có thùng và thử lại ")));
    // The code must stay 1 after the failure. At 4 a second attempt would send nothing and the
    // change would be lost without a message.
    QCOMPARE(d->trangThai(), 1);
}

void tst_denghigiaban::capNhatChiTietDungODongLoi()
{
    const QString ma = QStringLiteral("HD920003");
    taoDong(ma, ma + QStringLiteral("-2"), QStringLiteral("M2"), 1, 0);   // the second line's key is taken
    HDDNGB dn(ma);
    for (int i = 1; i <= 3; ++i)
        dn.listHDDNGBChiTiet << dongMoi(ma, ma + QStringLiteral("-%1").arg(i), QStringLiteral("M%1").arg(i));
    QVERIFY(!dn.capNhatChiTiet());
    QCOMPARE(dn.listHDDNGBChiTiet.at(0)->trangThai(), 4);
    QCOMPARE(dn.listHDDNGBChiTiet.at(1)->trangThai(), 2);
    QCOMPARE(dn.listHDDNGBChiTiet.at(2)->trangThai(), 2);
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_TIET"), QStringLiteral("IDCHITIETXE = ?"), {ma + QStringLiteral("-3")}), 0);
    // An empty list counts as success, so a proposal without lines can be saved.
    QVERIFY(HDDNGB(ma).capNhatChiTiet());   // no lines
}

// A rollback puts back the codes and the pending body rows, so the retry writes them all.
void tst_denghigiaban::huyGiaoDichKhoiPhuc()
{
    const QString ma = QStringLiteral("HD920004");
    // Takes the key of the second line, so that the save fails after the first line and its body
    // rows have already been written inside the transaction.
    taoDong(ma, ma + QStringLiteral("-2"), QStringLiteral("M2"), 1, 0);
    HDDNGB dn(ma);
    auto d1 = dongMoi(ma, ma + QStringLiteral("-1"), QStringLiteral("M1"));
    auto d2 = dongMoi(ma, ma + QStringLiteral("-2"), QStringLiteral("M2"));
    taoBodyRows(d1.get(), 2);
    dn.listHDDNGBChiTiet << d1 << d2;
    {
        GiaoDich gd;
        QVERIFY(gd.moDau());
        dn.chupTruocKhiLuu();
        QVERIFY(!dn.capNhatChiTiet());
        // The rollback restores just the database. ketThucLuu(false) does the same for the
        // objects, using the snapshot from chupTruocKhiLuu(); without it d1 would stay at code 4
        // and a retry would skip it.
        gd.huy();
        dn.ketThucLuu(false);
    }
    QCOMPARE(d1->trangThai(), 2);
    QCOMPARE(d1->modelChiTietDongThung->rowCount(), 2);
    // Having the two rows in the model is not enough: they must be pending again, or the retry
    // would insert the line without its body.
    QVERIFY(d1->modelChiTietDongThung->isDirty());
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_TIET"), QStringLiteral("IDCHITIETXE = ?"), {d1->idChiTietXe()}), 0);

    // Removes the row that blocked the key, so that the same objects, not changed in between, can
    // now be saved.
    QVERIFY(chay(QStringLiteral("DELETE FROM HD_DNGB_CHI_TIET WHERE IDCHITIETXE = ?"), {d2->idChiTietXe()}));
    {
        GiaoDich gd;
        QVERIFY(gd.moDau());
        dn.chupTruocKhiLuu();
        QVERIFY(dn.capNhatChiTiet());
        QVERIFY(gd.xacNhan());
        dn.ketThucLuu(true);
    }
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_TIET"), QStringLiteral("DENGHIGIABANID = ?"), {ma}), 2);
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_TIET_DONG_THUNG"), QStringLiteral("IDCHITIETXE = ?"), {d1->idChiTietXe()}), 2);
}

void tst_denghigiaban::napHienThiSoNguyen()
{
    const QString ma = QStringLiteral("HD920005");
    // The body price of 3,000,000,000 is above the largest signed 32-bit number, 2,147,483,647, so
    // an int on the way would spoil it. The payload is text with a decimal comma, which cannot be
    // read as an integer.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO HD_DNGB_CHI_TIET (IDCHITIETXE, DENGHIGIABANID, MODELXEID, LOAIXEID, MAUSONID, LOAITHUNGID, "
        "DONGTHUNGID, SO_LUONG, DON_GIA, THANH_TIEN, GIA_THUNG_THAY_DOI, THANH_TIEN_THUNG, TRONG_TAI_HH_DU_KIEN, "
        "GIA_GOM_XE_THUNG) VALUES (?, ?, 'M1', 1, 2, 3, 'T1', 1, 700000000, 700000000, 3000000000, 3000000000, "
        "'3,5 tấn', 0)"),
                 {ma + QStringLiteral("-1"), ma}));
    QVERIFY(chay(QStringLiteral("INSERT INTO HD_DNGB_CHI_TIET_DONG_THUNG (DONGTHUNGID, CHITIETTHUNGID, IDCHITIETXE) "
                                "VALUES ('T1', 'CT1', ?)"),
                 {ma + QStringLiteral("-1")}));
    HDDNGB dn(ma);
    QVERIFY(dn.loadBaoGiaChiTietXeModel());
    QCOMPARE(dn.listHDDNGBChiTiet.size(), 1);
    const auto &d = dn.listHDDNGBChiTiet.at(0);
    QCOMPARE(d->trangThai(), 4);
    // Read as an integer the payload gives 0, while column 7 of the display still shows the stored
    // text. The display must therefore not be built from the number.
    QCOMPARE(d->TRONG_TAI_HH_DU_KIEN.get().toInt(), 0);
    QCOMPARE(d->GHI_CHU_THEM.get().toString(), QStringLiteral("Xe (cab chassis)"));
    QCOMPARE(d->modelChiTietDongThung->rowCount(), 1);
    QCOMPARE(dn.modelHienThi->index(0, 0).data().toString(), QStringLiteral("Xe tải nhẹ"));
    QCOMPARE(dn.modelHienThi->index(0, 3).data().toString(), QStringLiteral("Xanh"));
    QCOMPARE(dn.modelHienThi->index(0, 7).data().toString(), QStringLiteral("3,5 tấn"));
    // 700,000,000 + 3,000,000,000, shown as plain digits without an exponent or separators. With
    // quantity 1 the unit price and the amount are the same.
    QCOMPARE(dn.modelHienThi->index(0, 9).data().toString(), QStringLiteral("3700000000"));
    QCOMPARE(dn.modelHienThi->index(0, 10).data().toString(), QStringLiteral("3700000000"));
    QCOMPARE(dn.modelHienThi->index(0, 11).data().toString(), QStringLiteral("1"));

    // Without a key the load is refused and the reason is left in thongBaoLoi for the caller.
    HDDNGB khongMa;
    khongMa.DENGHIGIABANID.clear();
    QVERIFY(!khongMa.loadBaoGiaChiTietXeModel());
    QCOMPARE(khongMa.thongBaoLoi, QStringLiteral("DENGHIGIABANID is null"));
}

// A related cost is the pair (cost item, line); code 4 has nothing to do and says so.
void tst_denghigiaban::chiPhiLienQuan()
{
    HDDNGBChiPhiLienQuan cp;
    cp.BANGCHIPHITRONGHDID.set(QStringLiteral("2"));
    cp.IDCHITIETXE.set(QStringLiteral("HD940001-1"));
    cp.DENGHIGIABANID.set(QStringLiteral("HD940001"));
    cp.SO_LUONG.set(2);
    cp.DON_GIA.set(qlonglong(2500000));
    cp.THANH_TIEN.set(qlonglong(5000000));
    // No code has been set yet, and the call returns false. This differs from luuChiTiet() on a
    // proposal line, which returns true when there is nothing to do.
    QVERIFY(!cp.customUpdate());
    const QString dk = QStringLiteral("BANGCHIPHITRONGHDID = '2' AND IDCHITIETXE = 'HD940001-1'");
    cp.setTrangThai(2);
    QVERIFY2(cp.customUpdate(), qPrintable(cp.thongBaoLoi));
    QCOMPARE(cp.trangThai(), 4);
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_PHI_LIEN_QUAN"), dk), 1);

    // The second object has just the two key fields. It equals the first although proposal,
    // quantity and amounts are missing, so equality rests on the pair alone, and the update below
    // finds the stored row by it.
    HDDNGBChiPhiLienQuan khac;
    khac.BANGCHIPHITRONGHDID.set(QStringLiteral("2"));
    khac.IDCHITIETXE.set(QStringLiteral("HD940001-1"));
    QVERIFY(cp == khac);
    khac.THANH_TIEN.set(qlonglong(7500000));
    khac.setTrangThai(1);
    QVERIFY(khac.customUpdate());
    QCOMPARE(giaTri(QStringLiteral("SELECT THANH_TIEN FROM HD_DNGB_CHI_PHI_LIEN_QUAN WHERE ") + dk).toLongLong(),
             7500000LL);
    khac.IDCHITIETXE.set(QStringLiteral("HD940001-2"));
    QVERIFY(!(cp == khac));
    cp.setTrangThai(0);
    QVERIFY(cp.customUpdate());
    QCOMPARE(dem(QStringLiteral("HD_DNGB_CHI_PHI_LIEN_QUAN"), dk), 0);
}

void tst_denghigiaban::inChiTietDongThung()
{
    const QString ma = QStringLiteral("HD930001");
    QVERIFY(chay(QStringLiteral("INSERT INTO HD_DNGB (DENGHIGIABANID, TEN_KHACH_HANG) VALUES (?, 'Chị Hạnh')"), {ma}));
    taoDong(ma, ma + QStringLiteral("-1"), QStringLiteral("M1"), 1, 0);
    QVERIFY(chay(QStringLiteral("INSERT INTO HD_DNGB_CHI_TIET_DONG_THUNG (DONGTHUNGID, CHITIETTHUNGID, IDCHITIETXE, "
                                "TEN_CHI_TIET, TEN) VALUES ('T1', 'CT1', ?, 'Vách hông', 'Inox 430 dày 0,5 mm')"),
                 {ma + QStringLiteral("-1")}));
    QTemporaryDir thu;
    // The setting is static and outlives this test, so it is reset right after the print, before
    // the temporary directory goes away.
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    inDeNghiGiaBanChiTietDongThung(ma, ma + QStringLiteral("-1"));
    LimeReport::ReportEngine::datThuMucThu(QString());

    QFile f(thu.filePath(QStringLiteral("001_kd_de_nghi_gia_ban_ct_dong_thung.json")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject js = QJsonDocument::fromJson(f.readAll()).object();
    QVERIFY2(js.value(QStringLiteral("ok")).toBool(), qPrintable(js.value(QStringLiteral("error")).toString()));
    const QJsonArray bien = js.value(QStringLiteral("variables")).toArray();
    QCOMPARE(bien.size(), 2);
    // The variable names do not match what they carry: "baogiaid" holds the proposal key and
    // "modelxeid" the key of the line. Names and values have to change together with the report
    // that reads them.
    QCOMPARE(bien.at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("baogiaid"));
    QCOMPARE(bien.at(0).toObject().value(QStringLiteral("value")).toString(), ma);
    QCOMPARE(bien.at(1).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("modelxeid"));
    QCOMPARE(bien.at(1).toObject().value(QStringLiteral("value")).toString(), ma + QStringLiteral("-1"));
    QFile txt(js.value(QStringLiteral("text")).toString());
    QVERIFY(txt.open(QIODevice::ReadOnly));
    const QString van = QString::fromUtf8(txt.readAll());
    // The four texts come from different places: the two body texts from the stored detail, the
    // customer from the proposal header and the last one from the description of template T1.
    QVERIFY2(van.contains(QStringLiteral("Vách hông")) && van.contains(QStringLiteral("Inox 430 dày 0,5 mm"))
                 && van.contains(QStringLiteral("Chị Hạnh")) && van.contains(QStringLiteral("Thùng kín inox")),
             qPrintable(van));
}

void tst_denghigiaban::inDeNghi()
{
    const QString ma = QStringLiteral("HD910001");   // from tinhTong
    // Total and wording are written directly, so the printed figures do not depend on whether
    // totalling stores them.
    QVERIFY(chay(QStringLiteral("UPDATE HD_DNGB SET TONG = 1200600000, TONG_TIEN_BANG_CHU = ? WHERE DENGHIGIABANID = ?"),
                 {Common::docso(1200600000), ma}));
    QTemporaryDir thu;
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    LimeReport::ReportEngine e;
    QVERIFY2(e.loadFromFile(QCoreApplication::applicationDirPath() + QStringLiteral("/reports/kd_de_nghi_gia_ban.lrxml"), false),
             qPrintable(e.lastError()));
    // The variable selects the proposal to print and has to be set after the report is loaded and
    // before it is rendered.
    e.dataManager()->setReportVariable(QStringLiteral("denghigiabanid"), ma);
    QVERIFY2(e.previewReport(8), qPrintable(e.lastError()));
    LimeReport::ReportEngine::datThuMucThu(QString());
    QFile txt(thu.filePath(QStringLiteral("001_kd_de_nghi_gia_ban.txt")));
    QVERIFY(txt.open(QIODevice::ReadOnly));
    const QString van = QString::fromUtf8(txt.readAll());
    // The lines of this proposal have no rows in the body detail table, so the heading for body
    // details must not be printed either.
    QVERIFY2(van.contains(QStringLiteral("1.200.600.000")) && van.contains(QStringLiteral("600.000"))
                 && van.contains(QStringLiteral("Một tỷ hai trăm triệu sáu trăm nghìn đồng"))
                 && !van.contains(QStringLiteral("CHI TIẾT ĐÓNG THÙNG")),
             qPrintable(van));
}

QELVO_TEST_MAIN(tst_denghigiaban)
#include "tst_denghigiaban.moc"
