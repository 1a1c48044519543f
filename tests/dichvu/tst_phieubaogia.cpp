/*
 * Tests the repair quotation: its line grids, their pricing, the totals, saving and printing.
 * PhieuBaoGia owns the grids, hands out new lines through its themDong methods, stores header and
 * lines together in luu and loads them again with locTab. Cells are addressed by column number, so
 * cotBang pins the order of the table columns that the other tests count on. initTestCase fixes
 * the rates, job codes, teams and parts from which the expected amounts are worked out.
 * TongTienPhieu is tested on plain numbers first and then through the grids.
 */
#include "testsupport.h"

#include "common.h"
#include "phieubaogia.h"
#include "reportengine.h"
#include "tabclddongmodelbg.h"
#include "tabcldmodelbg.h"
#include "tabvtdsmodel.h"
#include "tabvtptgcmodel.h"
#include "tongtienphieu.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QUuid>
#include <QSqlError>

using namespace TestSupport;

namespace {

QString maMoi() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The table name is put into the text because SQL cannot bind an identifier; the key is bound.
// Callers pass fixed table names.
qlonglong dem(const QString &bang, const QString &id)
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PHIEUBAOGIAID = ?").arg(bang), {id}).toLongLong();
}

// A quotation header written through the record, as the form's save does.
std::function<bool(QString *)> ghiDau(PhieuBaoGia *p)
{
    return [p](QString *loi) {
        if (p->insert())
            return true;
        *loi = p->thongBaoLoi;
        return false;
    };
}

// The part the picker gives each part and material line that has none yet; a save refuses a
// line without a part. Written raw: the line's figures stay as the test set them.
void ganVtpt(PhieuBaoGia &p)
{
    // Body and paint materials give their part column through cotVtpt, while the parts grid has it
    // as a class constant. The labour grids are left out because their lines carry no part.
    const QList<QPair<QSqlTableModel *, int>> luoi{{p.modelVtpt, TabVTPTGCModel::cotVtpt},
                                                   {p.modelVtDong, p.modelVtDong->cotVtpt()},
                                                   {p.modelVtSon, p.modelVtSon->cotVtpt()}};
    for (const auto &l : luoi)
        for (int r = 0; r < l.first->rowCount(); ++r)
            if (l.first->index(r, l.second).data(Qt::EditRole).toString().isEmpty())
                l.first->QSqlTableModel::setData(l.first->index(r, l.second), QStringLiteral("PT-LOC-01"), Qt::EditRole);
}

// Adds a line to the named grid and returns that grid, with the row number in dong. The material
// and parts methods return the new row; for labour it is read as the last row. A name that matches
// none of the three tested here ends up in the body labour grid.
QSqlTableModel *luoiTheoTen(PhieuBaoGia &p, const QString &ten, int *dong)
{
    if (ten == QLatin1String("vtpt")) {
        *dong = p.themDongVtpt();
        return p.modelVtpt;
    }
    if (ten == QLatin1String("vtds")) {
        *dong = p.themDongVtDong();
        return p.modelVtDong;
    }
    if (ten == QLatin1String("cld")) {
        p.themDongCld();
        *dong = p.modelCld->rowCount() - 1;
        return p.modelCld;
    }
    p.themDongCldDong();
    *dong = p.modelCldDong->rowCount() - 1;
    return p.modelCldDong;
}

} // namespace

// Methods ending in _data supply the rows for the test of the same name. The database is shared,
// so tests that store a quotation do so under a new key.
class tst_phieubaogia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cotBang_data();
    void cotBang();
    void themDongMoi();
    void locTabChiaLuoi();
    void dinhGia_data();
    void dinhGia();
    void tong_data();
    void tong();
    void tongTuLuoi();
    void hoaHong_data();
    void hoaHong();
    void luuLoiRoiLuuLai();
    void inKhongMa();
};

void tst_phieubaogia::initTestCase()
{
    // The stored parameters are loaded first and then overridden. The other way round, loading
    // could replace the rates the expected figures depend on.
    QVERIFY(Common::napThamSo());
    Common::thamSo.vat.set(10.0);
    // The ceiling of 10 percent for discounts is what the 10 and 10.01 rows of dinhGia_data probe
    // from both sides.
    Common::thamSo.mucGiamToiDa.set(10.0f);
    // The two technician rates differ, so a labour cost shows which team it was priced for: 33333
    // for the body and paint team, 30001 for the general one.
    Common::thamSo.donGiaKtvDS.set(qlonglong(33333));
    Common::thamSo.donGiaKtvTQ.set(qlonglong(30001));
    // GB prices from the selling price and DL from the dealer price, both times 1.5. C0 and C3
    // differ in how labour is charged: the first takes the technician's rate times 1.5, the second
    // charges nothing.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO MA_SC (MASCID, MA_SC_TEN, HE_SO_TINH_GIA_VT, THEO_GIA_BAN, TINH_TRANG, MAP_TINH_GIA_CLD, "
        "HE_SO_TINH_GIA_CLD, TEN_DOI_TAC) VALUES "
        "('GB', 'Theo giá bán', 1.5, 1, 1, 0, 1.5, 'Bảo hiểm PTI'),"
        "('DL', 'Theo giá đại lý', 1.5, 0, 1, 0, 1.5, 'Nhà máy'),"
        "('C0', 'Công theo KTV', 1, 0, 1, 0, 1.5, NULL),"
        "('C3', 'Công không tính', 1, 0, 1, 3, 1, NULL)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO TO_SUA_CHUA (TOSUACHUAID, TEN_TO, TINH_TRANG, IS_TQ, IS_DONG_SON) VALUES "
                                "('DS', 'Tổ đồng sơn', 1, 0, 1), ('TQ', 'Tổ tổng quát', 1, 1, 0)")));
    // 10001 and 12345.5 are chosen to leave halves or fractions when multiplied, so the rounding
    // rules become visible in the results.
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DVTID, DON_GIA_BAN, DON_GIA_DL) "
                                "VALUES ('PT-LOC-01', 'Lọc dầu động cơ', 'Cái', 'CAI', 10001, 8000),"
                                "('VT-SON-01', 'Sơn lót epoxy', 'Lít', 'LIT', 12345.5, 9000)")));
    // The default of 2.5 units is what a line picks up when this norm is chosen; at the general
    // team's rate it also ends in a half.
    QVERIFY(chay(QStringLiteral("INSERT INTO DINH_MUC_DONG_SON (DINHMUCDONGSONID, DIEN_GIAI, TEN_DVT, "
                                "SO_LUONG_MAC_DINH, TRANG_THAI) VALUES ('N1', 'Gò cản trước', 'Cái', 2.5, 1)")));
}

// The names stand in table order, counted from 0. In PHIEU_BAO_GIA_VTPT_GC, for example, 6 is
// DON_GIA and 8 is THANH_TIEN. A column put in the middle would move the numbers used by the grids
// and by the tests below.
void tst_phieubaogia::cotBang_data()
{
    QTest::addColumn<QString>("bang");
    QTest::addColumn<QString>("cot");
    QTest::newRow("phieu") << "PHIEU_BAO_GIA"
        << "PHIEUBAOGIAID,SOPHIEUID,USERNAME,KHID,TEN_NV_SUA,TEN_LOAI_CV,PHIEU_DX_CHI_HH,SO_KM_CU,TONG_TIEN,"
           "LOI_NHUAN,NGAY_SUA,YEU_CAU_KH,NGAY_BAO_GIA,NGAY_IN,HOA_HONG_THUC_CHI,HOA_HONG_CO_THE,NGAY_XUAT_HOA_DON,"
           "CO_CHI_HH,DA_IN,HOAN_TAT,DA_CHI_HH,IS_BAO_GIA_BAN,TINH_TRANG,BIEN_SO,NHANVIENID,LOAICONGVIECID,TEN_KH,"
           "DIA_CHI_KH,DIEN_THOAI_KH,FAX_KH,MST_KH,TEN_NLH,DIEN_THOAI_NLH,EMAIL_KH,SO_KM_MOI,NGAY_HEN,NGAY_GIO_GIAO,"
           "NGAY_GIO_NHAN,DIEN_THOAI_CVDV,NGAY_TAO,TEN_CVDV,LUU_Y,PHIEN_BAN";
    QTest::newRow("vtpt") << "PHIEU_BAO_GIA_VTPT_GC"
        << "PHIEUBAOGIAID,MASCID,VTPTID,TEN_VTPT,TEN_DVT,SL_YEU_CAU,DON_GIA,GIAM_GIA,THANH_TIEN,THANH_TIEN_GIAM,"
           "THANH_TIEN_VAT,VAT,GIA_VON,SL_THUC_XUAT,IS_TAM_XUAT,IS_VT_PHU_TUNG,IS_VT_DONG,IS_VT_SON,"
           "THANH_TIEN_DOI_TAC,TEN_DOI_TAC,THEO_GIA_BAN,HE_SO_TINH_GIA_VT,DON_GIA_BAN,DON_GIA_DL,PHIEUBAOGIAVTPTGCID";
    QTest::newRow("vtds") << "PHIEU_BAO_GIA_VT_DS"
        << "PHIEUBAOGIAVTDSID,PHIEUBAOGIAID,DVTID,VTPTID,TEN_VTPT,TEN_DVT,SO_LUONG,DON_GIA,VAT,THANH_TIEN,GIA_VON,"
           "IS_VT_DONG,THU_TU";
    QTest::newRow("cld") << "PHIEU_BAO_GIA_CONG_LD"
        << "PHIEUBAOGIAID,PHIEUBAOGIACONGLDID,MASCID,CONGLAODONGID,TEN_CONG_LD,TEN_DVT,DON_GIA,SO_LUONG,VAT,"
           "TOSUACHUAID,GIAM,THANH_TIEN,SO_TIEN_GIAM,TEN_KTV,GIA_VON,THANH_TIEN_DOI_TAC,TEN_DOI_TAC,THU_TU";
    QTest::newRow("clddongson") << "PHIEU_BAO_GIA_CLD_DONG_SON"
        << "PHIEUBAOGIACLDDONGSONID,PHIEUBAOGIAID,MASCID,TOSUACHUAID,DINHMUCDONGSONID,DIEN_GIAI,TEN_DVT,SO_LUONG,"
           "SO_CONG,DON_GIA,VAT,GIAM,THANH_TIEN,GIA_VON,SO_TIEN_GIAM,THANH_TIEN_DOI_TAC,TEN_DOI_TAC,IS_DONG,THU_TU";
}

// Joining the names into one string checks names, order and number of columns in one comparison.
void tst_phieubaogia::cotBang()
{
    QFETCH(QString, bang);
    QFETCH(QString, cot);
    QCOMPARE(cotCuaBang(bang).join(QLatin1Char(',')), cot);
}

void tst_phieubaogia::themDongMoi()
{
    PhieuBaoGia p;
    // The key is set before the first line is added, since new lines copy it into their own key
    // column.
    const QString id = maMoi();
    p.PHIEUBAOGIAID = id;
    QCOMPARE(p.modelVtpt->rowCount(), 0);
    QCOMPARE(p.themDongVtpt(), 0);
    QSqlTableModel *m = p.modelVtpt;
    QCOMPARE(m->index(0, 0).data().toString(), id);
    // A new line starts with the current VAT rate, a quantity of 1, the spare-part flag set and
    // job code KH, so it can be priced as soon as a part is chosen.
    QCOMPARE(m->index(0, 11).data().toDouble(), 10.0);
    QCOMPARE(m->index(0, 5).data().toDouble(), 1.0);
    QCOMPARE(m->index(0, 15).data().toBool(), true);
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("KH"));

    // Two labour lines are added at once to show that each gets its own 36-character key while
    // still unsaved; both point to the same quotation.
    p.themDongCld();
    p.themDongCld();
    QCOMPARE(p.modelCld->rowCount(), 2);
    const QString a = p.modelCld->index(0, 1).data().toString();
    const QString b = p.modelCld->index(1, 1).data().toString();
    QCOMPARE(a.size(), 36);
    QVERIFY(a != b);
    QCOMPARE(p.modelCld->index(1, 0).data().toString(), id);
}

void tst_phieubaogia::locTabChiaLuoi()
{
    const QString id = maMoi();
    {
        // Body and paint lines share a table and are told apart by a flag. The grids get different
        // numbers of lines, 1 against 2 for labour and 1 against 3 for materials, so a mix-up
        // would change a count.
        PhieuBaoGia p;
        p.PHIEUBAOGIAID = id;
        p.themDongVtpt();
        p.themDongCld();
        p.themDongCldDong();
        p.themDongCldSon();
        p.themDongCldSon();
        p.themDongVtDong();
        p.themDongVtSon();
        p.themDongVtSon();
        p.themDongVtSon();
        // The new lines have no part yet, and luu would refuse them without one.
        ganVtpt(p);
        QString loi;
        QVERIFY2(p.luu(ghiDau(&p), &loi), qPrintable(loi));
    }
    // Another quotation's line stays out of the grids.
    {
        PhieuBaoGia khac;
        khac.PHIEUBAOGIAID = maMoi();
        khac.themDongVtSon();
        ganVtpt(khac);
        QString loi;
        QVERIFY2(khac.luu(ghiDau(&khac), &loi), qPrintable(loi));
    }
    // A fresh record is used, so what it shows has come from the database and not from the grids
    // that were just saved.
    PhieuBaoGia p;
    p.PHIEUBAOGIAID = id;
    p.locTab(true);
    QCOMPARE(p.modelVtpt->rowCount(), 1);
    QCOMPARE(p.modelCld->rowCount(), 1);
    QCOMPARE(p.modelCldDong->rowCount(), 1);
    QCOMPARE(p.modelCldSon->rowCount(), 2);
    QCOMPARE(p.modelVtDong->rowCount(), 1);
    QCOMPARE(p.modelVtSon->rowCount(), 3);
    // Column 17 is the body flag in the labour table and column 11 the one in the material table.
    // Paint labour must have it off and body material must have it on.
    QCOMPARE(p.modelCldSon->index(0, 17).data().toBool(), false);
    QCOMPARE(p.modelVtDong->index(0, 11).data().toBool(), true);

    // A key with a quote is quoted by the driver: the filter matches nothing and stays valid.
    PhieuBaoGia la;
    la.PHIEUBAOGIAID = QStringLiteral("x' or '1'='1");
    la.locTab(true);
    QCOMPARE(la.modelVtSon->rowCount(), 0);
    QVERIFY(!la.modelVtSon->lastError().isValid());
}

void tst_phieubaogia::dinhGia_data()
{
    QTest::addColumn<QString>("luoi");
    QTest::addColumn<QStringList>("sua");   // "column=value", in order; the last one's result is checked
    QTest::addColumn<bool>("ketQua");
    QTest::addColumn<QStringList>("mong");  // "column=value" after the edits

    // 1.5 x 10001 = 15001.5 is rounded up to 15002, and 10 percent VAT gives 16502.2, stored as
    // 16502. Nothing is charged to the partner under a selling-price code.
    QTest::newRow("1.5 x 10001 theo gia ban") << "vtpt" << QStringList{"1=GB", "2=PT-LOC-01"} << true
                                              << QStringList{"6=15002", "8=16502", "18=0", "19=Bảo hiểm PTI"};
    // 1.5 x 8000 = 12000, with VAT 13200. Under the dealer-price code the partner's amount equals
    // the whole line.
    QTest::newRow("gia dai ly: doi tac = thanh tien") << "vtpt" << QStringList{"1=DL", "2=PT-LOC-01"} << true
                                                      << QStringList{"6=12000", "8=13200", "18=13200"};
    // Without the selling-price ceiling a discount may go up to 100 percent inclusive, which
    // brings the amount to zero.
    QTest::newRow("giam 100 nhan") << "vtpt" << QStringList{"1=DL", "2=PT-LOC-01", "7=100"} << true
                                   << QStringList{"7=100", "8=0"};
    // A refused discount leaves both the old percentage and the old amount in place.
    QTest::newRow("giam 100.5 tu choi") << "vtpt" << QStringList{"1=DL", "2=PT-LOC-01", "7=100.5"} << false
                                        << QStringList{"7=0", "8=13200"};
    QTest::newRow("giam 10.01 tu choi theo gia ban") << "vtpt" << QStringList{"1=GB", "2=PT-LOC-01", "7=10.01"}
                                                     << false << QStringList{"7=0"};
    // Exactly 10 is still accepted. 15002 less 10 percent is 13501.8, and VAT brings it to
    // 14851.98, stored as 14852.
    QTest::newRow("giam 10 nhan theo gia ban") << "vtpt" << QStringList{"1=GB", "2=PT-LOC-01", "7=10"} << true
                                               << QStringList{"7=10", "8=14852"};
    // The same 10.01 that fails under GB passes here, so the ceiling depends on the job code and
    // not on the grid.
    QTest::newRow("giam 10.01 nhan theo gia dai ly") << "vtpt" << QStringList{"1=DL", "2=PT-LOC-01", "7=10.01"}
                                                     << true << QStringList{"7=10.01"};
    QTest::newRow("cong: giam 10.01 tu choi theo gia ban") << "cld" << QStringList{"2=GB", "10=10.01"} << false
                                                           << QStringList{"10=0"};
    // The amount uses the rounded price: 3 x 12346 = 37038, with VAT 40741.8, stored as 40742. The
    // exact price would have given 40740. Column 7 still holds 12345.5, and the cost is 3 x 9000 =
    // 27000.
    QTest::newRow("vat tu 12345.5 -> 12346") << "vtds" << QStringList{"3=VT-SON-01", "6=3"} << true
                                             << QStringList{"9=40742", "10=27000", "7=12345.5", "5=Lít"};
    // 33333 x 1.5 = 49999.5 is kept as 49999: the half is dropped here, while a part price is
    // rounded up. Two units with VAT make 109997.8, stored as 109998, and the cost is 2 x 33333 =
    // 66666.
    QTest::newRow("cong co so 0, to dong son") << "cld" << QStringList{"2=C0", "9=DS", "7=2"} << true
                                               << QStringList{"6=49999", "14=66666", "11=109998", "8=10"};
    // Price and amount are zero, yet the team's time still costs 33333, so such a line lowers the
    // profit.
    QTest::newRow("cong co so 3") << "cld" << QStringList{"2=C3", "9=DS"} << true
                                  << QStringList{"6=0", "11=0", "14=33333"};
    // 2.5 x 30001 = 75002.5 is rounded to 75003 as the cost. The norm also fills in the work
    // quantity and the description.
    QTest::newRow("dinh muc 2.5 x 30001") << "clddong" << QStringList{"3=TQ", "4=N1"} << true
                                          << QStringList{"13=75003", "8=2.5", "5=Gò cản trước"};
    // The price is typed first, and choosing job code, team and norm afterwards must not replace
    // it. The amount follows the quantity: 2 x 500000 with VAT is 1100000.
    QTest::newRow("gia go tay giu nguyen") << "clddong"
                                           << QStringList{"9=500000", "2=GB", "3=DS", "4=N1", "7=2"} << true
                                           << QStringList{"9=500000", "12=1100000", "14=0", "15=0"};
}

void tst_phieubaogia::dinhGia()
{
    QFETCH(QString, luoi);
    QFETCH(QStringList, sua);
    QFETCH(bool, ketQua);
    QFETCH(QStringList, mong);
    PhieuBaoGia p;
    p.PHIEUBAOGIAID = maMoi();
    int dong = -1;
    // The grid is edited through the base pointer. setData is virtual, so the pricing of the
    // actual grid still runs.
    QSqlTableModel *m = luoiTheoTen(p, luoi, &dong);
    bool ok = false;
    // Edits run in the listed order, since a later one builds on the earlier ones. ok is
    // overwritten each time, so a data row states the outcome of its last edit alone.
    for (const QString &s : sua) {
        const int c = s.section(QLatin1Char('='), 0, 0).toInt();
        const QString v = s.section(QLatin1Char('='), 1);
        bool so = false;
        // A value that reads as a number is passed on as a double and anything else as text, so
        // one list can hold both quantities and codes.
        const double d = v.toDouble(&so);
        ok = m->setData(m->index(dong, c), so ? QVariant(d) : QVariant(v), Qt::EditRole);
    }
    QCOMPARE(ok, ketQua);
    for (const QString &s : mong) {
        const int c = s.section(QLatin1Char('='), 0, 0).toInt();
        const QString v = s.section(QLatin1Char('='), 1);
        const QVariant co = m->index(dong, c).data(Qt::EditRole);
        bool so = false;
        const double d = v.toDouble(&so);
        // qFuzzyCompare works relative to the size of its arguments and is of no use against 0, so
        // 1 is added to both sides. Several expected values are 0.
        if (so)
            QVERIFY2(qFuzzyCompare(co.toDouble() + 1, d + 1), qPrintable(s + QStringLiteral(" got ") + co.toString()));
        else
            QCOMPARE(co.toString(), v);
    }
}

void tst_phieubaogia::tong_data()
{
    QTest::addColumn<qlonglong>("tong");
    QTest::addColumn<double>("tyLe");
    QTest::addColumn<qlonglong>("truocThue");
    QTest::addColumn<qlonglong>("hoaHong");
    // 1100000 / 1.1 = 1000000, of which 5 percent is 50000. Commission is taken from the total
    // before tax, not from the profit.
    QTest::newRow("1.100.000 o 5%") << 1100000LL << 5.0 << 1000000LL << 50000LL;
    // 2345678 / 1.1 = 2132434.5 becomes 2132435, and 2.5 percent of that is 53310.9, stored as
    // 53311: both steps round to the nearest unit.
    QTest::newRow("2.345.678 o 2.5%") << 2345678LL << 2.5 << 2132435LL << 53311LL;
    QTest::newRow("1.200.000.000 tinh du") << 1200000000LL << 1.0 << 1090909091LL << 10909091LL;
    // 900 is below the minimum revenue of 1000 with or without tax, so the commission is zero
    // while the total before tax is still worked out.
    QTest::newRow("duoi doanh thu toi thieu") << 900LL << 5.0 << 818LL << 0LL;
}

void tst_phieubaogia::tong()
{
    QFETCH(qlonglong, tong);
    QFETCH(double, tyLe);
    QFETCH(qlonglong, truocThue);
    QFETCH(qlonglong, hoaHong);
    TongTienPhieu::ThamSoHoaHong ts;
    ts.vat = 10;
    ts.tyLeHoaHong = tyLe;
    ts.doanhThuToiThieu = 1000;
    // Split over two summed tabs and one material tab that only costs.
    const TongTienPhieu::KetQua k =
        TongTienPhieu::tinh({{tong - 100, 40, true}, {100, 10, true}, {777, 50, false}}, ts);
    QCOMPARE(k.tongTien, tong);
    QCOMPARE(k.tienTruocThue, truocThue);
    QCOMPARE(k.giaVon, 100LL);
    QCOMPARE(k.loiNhuan, truocThue - 100);
    QCOMPARE(k.hoaHongCoThe, hoaHong);
}

void tst_phieubaogia::tongTuLuoi()
{
    TongTienPhieu::ThamSoHoaHong ts;
    ts.vat = 10;
    ts.tyLeHoaHong = 5;
    PhieuBaoGia p;
    p.PHIEUBAOGIAID = maMoi();
    // A material line moves only the cost, so LOI_NHUAN and not TONG_TIEN.
    const int vt = p.themDongVtDong();
    // One unit at 12346 with VAT is 13580.6, shown as 13581 for the tab. The total stays 0, and
    // the cost of 9000 alone makes the profit -9000.
    QVERIFY(p.modelVtDong->setData(p.modelVtDong->index(vt, 3), QStringLiteral("VT-SON-01")));
    QVector<qint64> tabs;
    // tinhTongTien returns the figures, fills tabs with one amount per grid and writes the totals
    // into the record. Entry 0 is the parts grid and entry 4 the body materials.
    TongTienPhieu::KetQua k = p.tinhTongTien(&tabs, ts);
    QCOMPARE(k.tongTien, 0LL);
    QCOMPARE(tabs.at(4), 13581LL);
    QCOMPARE(static_cast<qlonglong>(p.LOI_NHUAN), -9000LL);
    QCOMPARE(static_cast<qlonglong>(p.TONG_TIEN), 0LL);

    // A parts tab beyond any box maximum counts in full.
    const int r = p.themDongVtpt();
    // The amount is written straight into its column, so no part or price is needed to reach a
    // figure this large.
    QVERIFY(p.modelVtpt->setData(p.modelVtpt->index(r, 8), 1200000000LL));
    k = p.tinhTongTien(&tabs, ts);
    QCOMPARE(k.tongTien, 1200000000LL);
    QCOMPARE(static_cast<qlonglong>(p.TONG_TIEN), 1200000000LL);

    // A stored line marked for removal does not count.
    ganVtpt(p);
    QString loi;
    QVERIFY2(p.luu(ghiDau(&p), &loi), qPrintable(loi));
    // Loading again after the save makes the line a stored one. Removing a stored row leaves it in
    // the model until the change is submitted, whereas a line not yet saved would simply vanish
    // and prove nothing.
    p.locTab(true);
    QCOMPARE(p.modelVtpt->rowCount(), 1);
    QVERIFY(p.modelVtpt->removeRows(0, 1));
    k = p.tinhTongTien(&tabs, ts);
    QCOMPARE(k.tongTien, 0LL);
    QCOMPARE(tabs.at(0), 0LL);
}

void tst_phieubaogia::hoaHong_data()
{
    QTest::addColumn<qlonglong>("coThe");
    QTest::addColumn<bool>("chi");
    QTest::addColumn<qlonglong>("toiDa");
    QTest::addColumn<qlonglong>("giaTri");
    // toiDa is the most the commission box accepts and giaTri the amount placed in it.
    QTest::newRow("du, co chi") << 50000LL << true << 50000LL << 50000LL;
    // With payment switched off the maximum is zero too, so no amount can be entered.
    QTest::newRow("du, khong chi") << 50000LL << false << 0LL << 0LL;
    QTest::newRow("duoi hoa hong toi thieu") << 19999LL << true << 0LL << 0LL;
    // The minimum of 20000 is itself enough; 19999 in the row before gives nothing.
    QTest::newRow("bang hoa hong toi thieu") << 20000LL << true << 20000LL << 20000LL;
    QTest::newRow("khong co hoa hong") << 0LL << true << 0LL << 0LL;
}

void tst_phieubaogia::hoaHong()
{
    QFETCH(qlonglong, coThe);
    QFETCH(bool, chi);
    QFETCH(qlonglong, toiDa);
    QFETCH(qlonglong, giaTri);
    TongTienPhieu::ThamSoHoaHong ts;
    // Just the minimum payment is set. The possible commission comes in ready-made, so rate and
    // VAT play no part here.
    ts.soTienToiThieu = 20000;
    const TongTienPhieu::HopHoaHong h = TongTienPhieu::hopHoaHong(coThe, chi, ts);
    QCOMPARE(h.toiDa, toiDa);
    QCOMPARE(h.giaTri, giaTri);
}

// A failed save must leave the database without a trace of the quotation and the grids with their
// lines, so that the user can correct one cell and save again.
void tst_phieubaogia::luuLoiRoiLuuLai()
{
    PhieuBaoGia p;
    const QString id = maMoi();
    p.PHIEUBAOGIAID = id;
    p.themDongVtpt();
    p.themDongCld();
    p.themDongCldDong();
    p.themDongCldSon();
    p.themDongVtDong();
    p.themDongVtSon();
    ganVtpt(p);
    // Too long for TEN_DVT: the labour grid's submission fails.
    QVERIFY(p.modelCld->setData(p.modelCld->index(0, 5), QString(300, QLatin1Char('x'))));

    // The failure is the caller's to show, with the grid named as where it stopped.
    DialogResponder tl;
    QString loi;
    // Starts at a value other than the one expected, so the check below shows that luu has set it.
    PhieuBaoGia::LoiLuu noiLoi = PhieuBaoGia::LoiLuu::GiaoDich;
    QVERIFY(!p.luu(ghiDau(&p), &loi, &noiLoi));
    QVERIFY(tl.choXuLyXong());
    QVERIFY2(tl.seen.isEmpty(), qPrintable(tl.last().text));
    QVERIFY(noiLoi == PhieuBaoGia::LoiLuu::Luoi);
    QVERIFY(!loi.isEmpty());
    // The header is checked as well as the line tables: rows written before the failing grid must
    // be rolled back with the rest. Passing b as the message names the table that kept a row.
    for (const char *b : {"PHIEU_BAO_GIA", "PHIEU_BAO_GIA_VTPT_GC", "PHIEU_BAO_GIA_CONG_LD",
                          "PHIEU_BAO_GIA_CLD_DONG_SON", "PHIEU_BAO_GIA_VT_DS"})
        QVERIFY2(dem(QLatin1String(b), id) == 0, b);
    QCOMPARE(p.modelVtpt->rowCount(), 1);
    QCOMPARE(p.modelCld->rowCount(), 1);
    QCOMPARE(p.modelVtSon->rowCount(), 1);

    // The overlong unit is the one thing corrected. The same record is then saved once more, which
    // works because its lines still count as unsaved.
    QVERIFY(p.modelCld->setData(p.modelCld->index(0, 5), QStringLiteral("Giờ")));
    QVERIFY2(p.luu(ghiDau(&p), &loi), qPrintable(loi));
    QCOMPARE(dem(QStringLiteral("PHIEU_BAO_GIA"), id), 1LL);
    QCOMPARE(dem(QStringLiteral("PHIEU_BAO_GIA_VTPT_GC"), id), 1LL);
    QCOMPARE(dem(QStringLiteral("PHIEU_BAO_GIA_CONG_LD"), id), 1LL);
    // Two rows, as body and paint lines go to the same table; the same holds for the materials
    // below.
    QCOMPARE(dem(QStringLiteral("PHIEU_BAO_GIA_CLD_DONG_SON"), id), 2LL);
    QCOMPARE(dem(QStringLiteral("PHIEU_BAO_GIA_VT_DS"), id), 2LL);
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN_DVT FROM PHIEU_BAO_GIA_CONG_LD WHERE PHIEUBAOGIAID = ?"), {id}).toString(),
             QStringLiteral("Giờ"));
}

void tst_phieubaogia::inKhongMa()
{
    const QString id = maMoi();
    // Header and line are inserted directly, so the print is tested on known stored values and
    // does not depend on saving or pricing.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAO_GIA (PHIEUBAOGIAID, SOPHIEUID, TEN_KH, BIEN_SO, NGAY_BAO_GIA, "
                                "TONG_TIEN, TEN_CVDV, LUU_Y) VALUES (?, 'BG.000031', 'Công ty Vận tải Hòa Bình', "
                                "'51C-123.45', '2026-12-15', 16502, 'Trần Cố Vấn', "
                                "'Báo giá có giá trị trong 15 ngày kể từ ngày lập.')"),
                 {id}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAO_GIA_VTPT_GC (PHIEUBAOGIAID, MASCID, VTPTID, TEN_VTPT, TEN_DVT, "
                                "SL_YEU_CAU, DON_GIA, THANH_TIEN, IS_VT_PHU_TUNG) VALUES "
                                "(?, 'GB', 'PT-LOC-01', 'Lọc dầu động cơ', 'Cái', 1, 15002, 16502, 1)"),
                 {id}));
    QTemporaryDir thuMuc;
    // While this folder is set, each print leaves numbered files in it. It is set around the two
    // prints alone, as thuMuc is deleted at the end of the test.
    LimeReport::ReportEngine::datThuMucThu(thuMuc.path());
    // The flag picks the template: false gives the slip without part codes and true the one with
    // them. The order of the calls decides the numbers 001 and 002 in the file names below.
    PhieuBaoGia::inPhieuBaoGia(id, false);
    PhieuBaoGia::inPhieuBaoGia(id, true);
    LimeReport::ReportEngine::datThuMucThu(QString());

    // A file that cannot be opened reads as empty rather than stopping the test, so the content
    // checks are what reveal it.
    auto doc = [&](const QString &ten) {
        QFile f(thuMuc.filePath(ten));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QJsonObject js = QJsonDocument::fromJson(doc(QStringLiteral("001_dv_phieu_bao_gia_no_id.json"))).object();
    QCOMPARE(js.value(QStringLiteral("error")).toString(), QString());
    // This also shows that the JSON was really read: in an empty object the error above would look
    // empty just the same.
    QVERIFY(js.value(QStringLiteral("template")).toString().endsWith(QLatin1String("/tralon_report/dv_phieu_bao_gia_no_id.lrxml")));
    const QJsonArray bien = js.value(QStringLiteral("variables")).toArray();
    // The report is handed a single variable, the key of the quotation.
    QCOMPARE(bien.size(), 1);
    QCOMPARE(bien.at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("maphieuuuid"));
    QCOMPARE(bien.at(0).toObject().value(QStringLiteral("value")).toString(), id);
    const QString khongMa = QString::fromUtf8(doc(QStringLiteral("001_dv_phieu_bao_gia_no_id.txt")));
    // The amount of 16502 must appear with a dot between the thousands, so the text is compared as
    // printed and not as a number.
    for (const char *c : {"PHIẾU BÁO GIÁ SỬA CHỮA", "BG.000031", "Công ty Vận tải Hòa Bình", "51C-123.45",
                          "Lọc dầu động cơ", "16.502", "Trần Cố Vấn"})
        QVERIFY2(khongMa.contains(QString::fromUtf8(c)), c);
    QVERIFY(!khongMa.contains(QStringLiteral("PT-LOC-01")));
    // One validity period, the quotation's note from the parameters.
    QCOMPARE(khongMa.count(QStringLiteral("Báo giá có giá trị trong 15 ngày")), 1);
    QVERIFY(!khongMa.contains(QStringLiteral("hiệu lực")));
    const QString coMa = QString::fromUtf8(doc(QStringLiteral("002_dv_phieu_bao_gia.txt")));
    // The same part code that is absent from the first print is found here, so its absence there
    // comes from the template and not from missing data.
    QVERIFY(coMa.contains(QStringLiteral("PT-LOC-01")));
}

// The moc output follows directly because the test class is declared in this source file.
QELVO_TEST_MAIN(tst_phieubaogia)
#include "tst_phieubaogia.moc"
