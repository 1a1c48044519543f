/*
 * Exercises a purchase request at two levels: the line model, which derives price, stock and
 * amount from the chosen item, and the whole form, which checks, saves and reopens the request.
 * Both levels rely on the store, VAT rate, supplier and two items set up once at the start. The
 * pricing test works on an unsaved request, and the saving test counts on that, since it expects
 * the request table to be empty until its own successful save.
 */
#include "testsupport.h"

#include "common.h"
#include "constants.h"
#include "dndtvtptmodel.h"
#include "dv_pdndutru.h"
#include "pkhdndutru.h"

#include <QLineEdit>
#include <QPushButton>

using namespace TestSupport;
using C = DndtVTPTModel;

class tst_dutru : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void donGia_data();
    void donGia();
    void luu();
};

void tst_dutru::initTestCase()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("thukho"), {QUYEN_003}, QStringLiteral("Lê Thủ Kho")));
    QVERIFY(chay(QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES ('KD1', 'Kho chính')")));
    // The current store must be the one that holds the stock rows below, because the lines are
    // expected to show its quantity of 4. The 10 % rate enters every expected amount.
    Common::thamSo.khoHienTai.set(QStringLiteral("KD1"));
    Common::thamSo.vat.set(10.0);
    QVERIFY(chay(QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_KH, MST, EMAIL, DIA_CHI, DIEN_THOAI, FAX) VALUES "
                                "('NCC000007', 'Công ty Phụ tùng Đông Á', '0312345678', 'ban.hang@donga.vn', "
                                "'12 Kinh Dương Vương, Bình Tân', '028 3875 1122', '028 3875 1123')")));
    // The two prices sit on either side of the rounding limit, one at exactly a half and one just
    // under it.
    for (const auto &p : {std::make_pair("DT-LEN", 1234.5), std::make_pair("DT-XUONG", 1234.4)}) {
        QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_DL) VALUES "
                                    "(?, 'Lọc nhiên liệu', 'Cái', ?)"),
                     {QLatin1String(p.first), p.second}));
        QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, 'KD1', 4)"),
                     {QLatin1String(p.first)}));
    }
}

// Unit prices are rounded to whole numbers with halves going up: 1234.5 gives 1235, where rounding
// halves to even would give 1234.
void tst_dutru::donGia_data()
{
    QTest::addColumn<QString>("vtpt");
    QTest::addColumn<qlonglong>("donGia");
    QTest::newRow("1234.5") << QStringLiteral("DT-LEN") << 1235LL;
    QTest::newRow("1234.4") << QStringLiteral("DT-XUONG") << 1234LL;
}

void tst_dutru::donGia()
{
    QFETCH(QString, vtpt);
    QFETCH(qlonglong, donGia);
    PKHDNDuTru p;
    DndtVTPTModel *m = p.modelChiTiet();
    // A filter that matches no row leaves the model empty, so the line added next is the only one.
    // It starts with price 0 and quantity 1; setting the item then brings in price and stock.
    m->setFilter(QStringLiteral("1 = 0"));
    m->select();
    const int r = p.themDong();
    QCOMPARE(m->index(r, C::cDonGia).data().toLongLong(), 0LL);
    QCOMPARE(m->index(r, C::cSoLuong).data().toDouble(), 1.0);
    QVERIFY(m->setData(m->index(r, C::cVtpt), vtpt));
    QCOMPARE(m->index(r, C::cDonGia).data().toLongLong(), donGia);
    QCOMPARE(m->index(r, C::cTon).data().toDouble(), 4.0);
    // Two units at 10 % VAT.
    QVERIFY(m->setData(m->index(r, C::cSoLuong), 2.0));
    // The amount is built on the rounded unit price: 1235 * 2 * 1.1 = 2717 and 1234 * 2 * 1.1 =
    // 2714.8, rounded to 2715. Starting from the unrounded prices would give 2716 in both cases.
    QCOMPARE(m->index(r, C::cThanhTien).data().toLongLong(), qRound64(donGia * 2 * 1.1));
    QVERIFY(m->setData(m->index(r, C::cSoLuong), 0.0));
    // Zero is accepted as a quantity, a negative one is not: setData returns false, a message
    // appears and the cell keeps its 0. The responder is created before the call so that it is
    // there when the message opens.
    DialogResponder tl;
    QVERIFY(!m->setData(m->index(r, C::cSoLuong), -1.0));
    QVERIFY(tl.waitFor(1));
    QCOMPARE(tl.last().text, QStringLiteral("Số lượng không thể nhỏ hơn 0"));
    QCOMPARE(m->index(r, C::cSoLuong).data().toDouble(), 0.0);
}

// Walks one form through two refused saves and a successful one. The supplier is checked before
// the lines, so the first refusal names the supplier although the lines are missing too. Each
// attempt has its own responder, so the message read belongs to that attempt.
void tst_dutru::luu()
{
    // Braces are needed here: with round brackets the line would declare a function instead of an
    // object.
    DV_PDNDuTru d{QString()};
    {
        // Without a supplier, then without lines.
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().text, QStringLiteral("Mã hoặc tên nhà cung cấp không được để trống "));
    }
    d.loadNhaCCTheoMa(QStringLiteral("NCC000007"));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTenNcc"))->text(), QStringLiteral("Công ty Phụ tùng Đông Á"));
    {
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Không có vật tư phụ"));
    }
    // Neither refused save may leave a request row behind.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_DU_TRU")).toInt(), 0);
    // Adding DT-LEN twice must give one line, and its quantity stays 1, as the saved total shows:
    // 1235 * 1.1 + 1234 * 1.1 = 2715.9, stored as 2716. A quantity of 2 would bring the total
    // above 4000.
    d.nhanDuLieuVtptID(QStringLiteral("DT-LEN"));
    d.nhanDuLieuVtptID(QStringLiteral("DT-LEN"));
    d.nhanDuLieuVtptID(QStringLiteral("DT-XUONG"));
    QCOMPARE(d.phieu()->modelChiTiet()->rowCount(), 2);
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    // The text compared next starts with 1, the result of the LIKE test on the request number, and
    // ends with the order template and completion columns joined without a separator.
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Đã thêm phiếu MDT.")), qPrintable(r.last().text));
    // 1235 and 1234 at 10 % VAT.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT(SOPHIEUID LIKE 'MDT.%', NCCID, '|', TEN_NCC, '|', MST_NCC, '|', "
                                   "EMAIL_NCC, '|', DIA_CHI_NCC, '|', DIEN_THOAI_NCC, '|', FAX_NCC, '|', TONG_TIEN, '|', "
                                   "MAUDONHANGID, IS_HOAN_TAT) FROM PHK_DN_DU_TRU"))
                 .toString(),
             QStringLiteral("1NCC000007|Công ty Phụ tùng Đông Á|0312345678|ban.hang@donga.vn|12 Kinh Dương Vương, "
                            "Bình Tân|028 3875 1122|028 3875 1123|2716|DH010"));
    // The lines are counted by the request's own key, which proves that they were stored under the
    // saved request.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_DU_TRU_CHI_TIET WHERE PHKDNDUTRUID = ?"),
                    {d.phieu()->PHKDNDUTRUID.get()})
                 .toInt(),
             2);
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Cập nhật"));
    // Reopened by key; a key that is not stored refuses to save.
    DV_PDNDuTru lai(d.phieu()->PHKDNDUTRUID.get().toString());
    // This is a separate form object, so its two lines come from the database and not from the
    // form that saved them.
    QCOMPARE(lai.phieu()->modelChiTiet()->rowCount(), 2);
    DV_PDNDuTru khong(QStringLiteral("khong-co"));
    QVERIFY(!tim<QPushButton>(&khong, QStringLiteral("pushButtonUpdate"))->isEnabled());
}

QELVO_TEST_MAIN(tst_dutru)
#include "tst_dutru.moc"
