// The demo data set: every document with lines obeys the program's own rules, and the
// administrator the setup tool makes sees the departments.
#include "testsupport.h"

#include "caidatcsdl.h"
#include "common.h"
#include "formchamcong.h"
#include "formnhanvien.h"
#include "giadong.h"
#include "hopdong.h"
#include "inbaogia.h"
#include "indenghigiaban.h"
#include "inphieu.h"
#include "phieubanvt.h"
#include "phieubaogia.h"
#include "phieudxchihoahong.h"
#include "phieusc.h"
#include "phknhapxuat.h"
#include "pkhdndutru.h"
#include "pkhdnthongthuong.h"
#include "reportengine.h"
#include "taikhoan.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QDate>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

using namespace TestSupport;

namespace {

// initTestCase creates the administrator with this password, and quanTriThayPhongBan logs in with
// it and passes it to taoQuanTri again, so all three uses have to stay the same.
const QString kMatKhau = QStringLiteral("Mk-demo-thu");

// Lines of a service document: parts, labour, body and paint work (materials are not charged).
QString tongDongDichVu(const QString &tienTo, const QString &khoa)
{
    // The text is meant to follow a comparison in a query that aliases the document table as p. It
    // needs no outer brackets, because + binds tighter than <>. Each COALESCE turns the NULL sum
    // of an empty line table into 0; without it one missing kind of line would make the whole
    // total NULL and the comparison would report nothing.
    return QStringLiteral("(SELECT COALESCE(SUM(THANH_TIEN),0) FROM %1_VTPT_GC l WHERE l.%2 = p.%2)"
                          " + (SELECT COALESCE(SUM(THANH_TIEN),0) FROM %1_CONG_LD l WHERE l.%2 = p.%2)"
                          " + (SELECT COALESCE(SUM(THANH_TIEN),0) FROM %1_CLD_DONG_SON l WHERE l.%2 = p.%2)")
        .arg(tienTo, khoa);
}

// The newest invoice that has a line for the slip (column col of HOA_DON_XUAT).
QString hoaDonMoiNhat(const QString &cotPhieu, const QString &khoa, const QString &col)
{
    // As a scalar subquery it may return one row at most, hence LIMIT 1. Of two invoices with the
    // same date the one with the greater SOPHIEUID wins. A slip on no invoice gets NULL, so
    // callers compare with <=>, which treats two NULLs as equal, where = would yield NULL.
    return QStringLiteral("(SELECT h.%3 FROM HOA_DON_XUAT_CHI_TIET c JOIN HOA_DON_XUAT h ON h.HOADONXUATID = "
                          "c.HOADONXUATID WHERE c.%1 = p.%2 ORDER BY h.NGAY_TREN_HOA_DON DESC, h.SOPHIEUID DESC LIMIT 1)")
        .arg(cotPhieu, khoa, col);
}

// The commission proposals of one kind of slip whose copied figures or tax disagree.
QString hoaHongSai(const QString &bang, const QString &khoa)
{
    // The join on the slip's key picks out the proposals of one kind. A payout below the minimum
    // is taxed 0, and one equal to it is already taxed; a NULL tax code counts as an empty one.
    // FLOOR(x + 0.5) rounds halves up: at a rate of 10, a payout of 1,000,005 gives 100,000.5 and
    // so a tax of 100,001.
    return QStringLiteral(
               "SELECT GROUP_CONCAT(d.SO_PHIEU) FROM PHIEU_DX_CHI_HOA_HONG d JOIN %1 s ON s.%2 = d.%2 "
               "JOIN THAM_SO t ON t.THAMSOID = '1' WHERE d.TIEN_TONG <> s.TONG_TIEN "
               "OR d.TIEN_DE_XUAT <> s.HOA_HONG_CO_THE OR NOT (d.HDID <=> s.HDID) OR d.SO_PHIEU_CHI <> s.SOPHIEUID "
               "OR CAST(d.THUE_TNCN AS SIGNED) <> IF(d.HOA_HONG_THUC_CHI < t.MUC_HH_TOI_THIEU_TINH_THUE, 0, "
               "FLOOR(d.HOA_HONG_THUC_CHI * IF(IFNULL(d.MST_CANHAN, '') <> '', t.THUE_TNCN_CO_MST, "
               "t.THUE_TNCN_KHONG_MST) / 100 + 0.5))")
        .arg(bang, khoa);
}

using InTheoKhoa = std::function<void(const QString &, const QString &)>;

// The prints of the documents, each as the program starts it, by the keys of a document.
const QMap<QString, InTheoKhoa> &cacBanIn()
{
    // The map is built on the first call and shared afterwards. Its keys are the values of the
    // "in" column in inChungTuMau_data, so a new print needs an entry here and a row there. A
    // print whose document has a single key ignores the second argument.
    static const QMap<QString, InTheoKhoa> m{
        {QStringLiteral("sc"), [](const QString &k, const QString &) { PhieuSC::inPhieuSC(k); }},
        {QStringLiteral("sc_dutoan"), [](const QString &k, const QString &) { PhieuSC::inDuToanSC(k); }},
        {QStringLiteral("sc_quyettoan"), [](const QString &k, const QString &) { PhieuSC::inPhieuQuyetToan(k); }},
        {QStringLiteral("sc_dnxuat"), [](const QString &k, const QString &) { PhieuSC::inPhieuDeNghiXuatVTPT(k); }},
        {QStringLiteral("ban_dutoan"), [](const QString &k, const QString &) { PhieuBanVT::inDuToanBanVT(k); }},
        {QStringLiteral("ban_dnxuat"), [](const QString &k, const QString &) { PhieuBanVT::inPhieuDeNghiXuatVTPT(k); }},
        {QStringLiteral("ban_quyettoan"), [](const QString &k, const QString &) { PhieuBanVT::inPhieuQuyetToan(k); }},
        {QStringLiteral("kho"), [](const QString &k, const QString &) {
             // This print works on a loaded slip, not on a key. If the key loads nothing, no file
             // is written, and the comparison of file count with key count in inChungTuMau fails.
             PHKNhapXuat p;
             if (GiaDong::napTheoKhoa(&p, k))
                 p.inPhieu();
         }},
        {QStringLiteral("dntt"), [](const QString &k, const QString &) { PKHDNThongThuong::inPhieu(k); }},
        {QStringLiteral("dutru"), [](const QString &k, const QString &) { PKHDNDuTru::inPhieu(k); }},
        {QStringLiteral("baogia_dv"), [](const QString &k, const QString &) { PhieuBaoGia::inPhieuBaoGia(k, true); }},
        {QStringLiteral("baogia_dv_khongma"), [](const QString &k, const QString &) { PhieuBaoGia::inPhieuBaoGia(k, false); }},
        {QStringLiteral("hoahong"), [](const QString &k, const QString &) { PhieuDXChiHoaHong::inPhieu(k); }},
        {QStringLiteral("baogia"), [](const QString &k, const QString &) { inBangBaoGia(k); }},
        {QStringLiteral("baogia_thung"), [](const QString &k, const QString &k2) { inBangBaoGiaChiTietDongThung(k, k2); }},
        {QStringLiteral("denghi"), [](const QString &k, const QString &k2) { inDeNghiGiaBan(k, k2); }},
        {QStringLiteral("denghi_thung"), [](const QString &k, const QString &k2) { inDeNghiGiaBanChiTietDongThung(k, k2); }},
        {QStringLiteral("hopdong_xe"), [](const QString &k, const QString &) { inHopDong(k); }},
        {QStringLiteral("hopdong_ld"), [](const QString &k, const QString &) { HopDong::inHopDong(k); }},
        {QStringLiteral("bc_xuatkho"), [](const QString &, const QString &) {
             // The report takes a date range instead of a key, so both arguments are ignored. Its
             // row in inChungTuMau_data supplies one pair of empty keys, which makes it run
             // exactly once.
             xemBaoCaoKhoangNgay(QStringLiteral("dv_bc_phieu_xuat_kho.lrxml"), QDate(2020, 1, 1), QDate(2030, 12, 31));
         }},
        {QStringLiteral("bc_hoantat"), [](const QString &, const QString &) {
             xemBaoCaoKhoangNgay(QStringLiteral("dv_bc_phieu_hoan_tat.lrxml"), QDate(2020, 1, 1), QDate(2030, 12, 31));
         }},
        {QStringLiteral("bc_hoantat_ct"), [](const QString &, const QString &) {
             xemBaoCaoKhoangNgay(QStringLiteral("dv_bc_phieu_hoan_tat_chi_tiet.lrxml"), QDate(2020, 1, 1), QDate(2030, 12, 31));
         }},
        {QStringLiteral("bc_tonkho"), [](const QString &k, const QString &) {
             // Here the key is a warehouse, handed to the report as its khoid parameter, so the
             // report is printed once for each KHOID that the data row selects.
             xemBaoCaoDichVu(QStringLiteral("dv_bc_tonkho.lrxml"), {{QStringLiteral("khoid"), k}});
         }},
    };
    return m;
}

// Every print the test mode wrote into thuMuc, in order.
QList<BanIn> banInTrong(const QString &thuMuc)
{
    // The file names begin with a padded running number, as in 001_hop_dong, so sorting by name
    // gives the order of printing. inViTriVaQuyCach depends on that when it picks prints by index.
    QList<BanIn> ds;
    for (const QString &t : QDir(thuMuc).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        ds << docBanIn(thuMuc, QFileInfo(t).completeBaseName());
    return ds;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first, and
// feeds a slot from the one named like it with _data added. All of them work on the same database,
// so a slot that alters documents does it in a transaction and rolls back, or the later slots
// would print the altered figures.
class tst_demo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void batBien_data();
    void batBien();
    void quanTriThayPhongBan();
    void inHopDongMau();
    void inChungTuMau_data();
    void inChungTuMau();
    void inSoLon_data();
    void inSoLon();
    void inViTriVaQuyCach();
    void motTenCongTy();
};

// Everything else rests on this slot: when a check fails here, Qt Test skips the other slots. The
// order matters too, since the administrator and the parameter row can only be dealt with once the
// database has been set up.
void tst_demo::initTestCase()
{
    CaiDatCsdl c(QSqlDatabase::database());
    QVERIFY2(c.apDung(CaiDatCsdl::thuMucMacDinh(), true), qPrintable(c.loi()));
    QVERIFY2(c.taoQuanTri(QStringLiteral("admin"), kMatKhau, false), qPrintable(c.loi()));
    // The parameter row, as a login reads it: the report folder and the current warehouse.
    QVERIFY(Common::napThamSo());
}

void tst_demo::batBien_data()
{
    // Each statement lists the numbers of the documents that break the rule; the table must
    // hold at least one document.
    QTest::addColumn<QString>("bang");
    // A statement must be a single aggregate without GROUP BY, because batBien reads one row and
    // takes NULL as "no document breaks the rule". GROUP_CONCAT gives exactly that when the WHERE
    // clause matches nothing.
    QTest::addColumn<QString>("sai");
    // Placeholders: %1 is the document table, %2 its copied customer name, %3 the column to
    // report. The inner join leaves out documents without a matching customer, and NOT (a <=> b)
    // also reports a name that is NULL on one side only, which <> would miss.
    const QString tenKhach = QStringLiteral("SELECT GROUP_CONCAT(p.%3) FROM %1 p JOIN KHACH_HANG k ON k.KHID = p.KHID "
                                            "WHERE NOT (p.%2 <=> k.TEN)");

    // VAT is added to the unit price of vehicle and body together, rounded once, and only then
    // multiplied by the quantity. With a vehicle at 100, a body at 50 and VAT of 8, the unit price
    // is 162 and two units make 324. IFNULL lets a line without a body pass through the same
    // formula.
    QTest::newRow("quotation lines: amount, VAT on vehicle and body") << "BANG_BAO_GIA_CHI_TIET"
        << "SELECT GROUP_CONCAT(BAOGIAID) FROM BANG_BAO_GIA_CHI_TIET WHERE THANH_TIEN <> SO_LUONG * DON_GIA "
           "OR DON_GIA <> ROUND((GIA_BAN + IFNULL(GIA_BAN_THUNG, 0)) * (1 + VAT / 100))";
    // Unlike the vehicle lines, the amount of an accessory is plain quantity times price, with no
    // VAT added.
    QTest::newRow("quotation accessories") << "BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM"
        << "SELECT GROUP_CONCAT(BAOGIAID) FROM BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM WHERE THANH_TIEN <> SO_LUONG * GIA_BAN";
    // The left join keeps quotations that have no kind of work. For those the looked-up name is
    // NULL, and the copied name has to be NULL as well.
    QTest::newRow("service quotation kind of work") << "PHIEU_BAO_GIA"
        << "SELECT GROUP_CONCAT(p.SOPHIEUID) FROM PHIEU_BAO_GIA p LEFT JOIN LOAI_CONG_VIEC l "
           "ON l.LOAICONGVIECID = p.LOAICONGVIECID WHERE NOT (l.TEN_LOAI <=> p.TEN_LOAI_CV)";
    // The total takes in vehicles, bodies and only those accessories marked IS_TINH_TIEN. Vehicles
    // of 900, bodies of 100, a charged accessory of 30 and an uncharged one of 20 make 1,030. Each
    // sum has its own COALESCE, so that a proposal without bodies or accessories still adds up to
    // a number.
    QTest::newRow("proposal total") << "HD_DNGB"
        << "SELECT GROUP_CONCAT(p.DENGHIGIABANID) FROM HD_DNGB p WHERE p.TONG <> "
           "(SELECT COALESCE(SUM(THANH_TIEN), 0) + COALESCE(SUM(THANH_TIEN_THUNG), 0) FROM HD_DNGB_CHI_TIET c "
           "WHERE c.DENGHIGIABANID = p.DENGHIGIABANID) + (SELECT COALESCE(SUM(THANH_TIEN), 0) FROM "
           "HD_DNGB_CHI_TIET_DINH_KEM a WHERE a.DENGHIGIABANID = p.DENGHIGIABANID AND a.IS_TINH_TIEN)";
    // On a proposal VAT goes on the vehicle price alone: 1,000 at VAT 10 must give a DON_GIA of
    // 1,100. The body has its own quantity and price, and its amount is their product with nothing
    // added, which differs from the quotation lines above.
    QTest::newRow("proposal lines: amount, VAT") << "HD_DNGB_CHI_TIET"
        << "SELECT GROUP_CONCAT(DENGHIGIABANID) FROM HD_DNGB_CHI_TIET WHERE THANH_TIEN <> SO_LUONG * DON_GIA "
           "OR THANH_TIEN_THUNG <> SO_LUONG_THUNG * GIA_THUNG_THAY_DOI OR DON_GIA <> ROUND(GIA_BAN * (1 + VAT / 100))";
    QTest::newRow("service quotation total") << "PHIEU_BAO_GIA"
        << QStringLiteral("SELECT GROUP_CONCAT(p.SOPHIEUID) FROM PHIEU_BAO_GIA p WHERE p.TONG_TIEN <> %1")
               .arg(tongDongDichVu(QStringLiteral("PHIEU_BAO_GIA"), QStringLiteral("PHIEUBAOGIAID")));
    // The discount is an amount of money, not a percentage, and comes off before VAT; rounding
    // happens once, at the end. Three parts at 100,000 less 20,000 leave 280,000, and with VAT of
    // 10 the line must hold 308,000. The part lines of repair orders and parts sales follow the
    // same formula.
    QTest::newRow("service quotation part lines") << "PHIEU_BAO_GIA_VTPT_GC"
        << "SELECT GROUP_CONCAT(PHIEUBAOGIAID) FROM PHIEU_BAO_GIA_VTPT_GC "
           "WHERE THANH_TIEN <> ROUND((DON_GIA * SL_YEU_CAU - THANH_TIEN_GIAM) * (1 + VAT / 100))";
    QTest::newRow("service quotation customer") << "PHIEU_BAO_GIA"
        << tenKhach.arg(QStringLiteral("PHIEU_BAO_GIA"), QStringLiteral("TEN_KH"), QStringLiteral("SOPHIEUID"));
    QTest::newRow("repair order total") << "PHIEU_SUA_CHUA"
        << QStringLiteral("SELECT GROUP_CONCAT(p.SOPHIEUID) FROM PHIEU_SUA_CHUA p WHERE p.TONG_TIEN <> %1")
               .arg(tongDongDichVu(QStringLiteral("PHIEU_SUA_CHUA"), QStringLiteral("PHIEUSUACHUAID")));
    QTest::newRow("repair order part lines") << "PHIEU_SUA_CHUA_VTPT_GC"
        << "SELECT GROUP_CONCAT(PHIEUSUACHUAID) FROM PHIEU_SUA_CHUA_VTPT_GC "
           "WHERE THANH_TIEN <> ROUND((DON_GIA * SL_YEU_CAU - THANH_TIEN_GIAM) * (1 + VAT / 100))";
    // The rule is that of the part lines, but labour keeps its quantity in SO_LUONG and its
    // discount in SO_TIEN_GIAM.
    QTest::newRow("repair order labour lines") << "PHIEU_SUA_CHUA_CONG_LD"
        << "SELECT GROUP_CONCAT(PHIEUSUACHUAID) FROM PHIEU_SUA_CHUA_CONG_LD "
           "WHERE THANH_TIEN <> ROUND((DON_GIA * SO_LUONG - SO_TIEN_GIAM) * (1 + VAT / 100))";
    QTest::newRow("repair order customer") << "PHIEU_SUA_CHUA"
        << tenKhach.arg(QStringLiteral("PHIEU_SUA_CHUA"), QStringLiteral("TEN_KH"), QStringLiteral("SOPHIEUID"));
    // Both marks must come from the same newest invoice, which is why the two subqueries differ
    // only in the column they fetch. A repair order that is on no invoice must have both marks
    // NULL.
    QTest::newRow("repair order invoice marks") << "PHIEU_SUA_CHUA"
        << QStringLiteral("SELECT GROUP_CONCAT(p.SOPHIEUID) FROM PHIEU_SUA_CHUA p WHERE NOT (p.HDID <=> %1) "
                          "OR NOT (p.NGAY_XUAT_HOA_DON <=> %2)")
               .arg(hoaDonMoiNhat(QStringLiteral("PHIEUSUACHUAID"), QStringLiteral("PHIEUSUACHUAID"), QStringLiteral("HDID")),
                    hoaDonMoiNhat(QStringLiteral("PHIEUSUACHUAID"), QStringLiteral("PHIEUSUACHUAID"),
                                  QStringLiteral("NGAY_TREN_HOA_DON")));
    QTest::newRow("parts sale total") << "PHIEU_BAN_VT"
        << "SELECT GROUP_CONCAT(p.SOPHIEUID) FROM PHIEU_BAN_VT p WHERE p.TONG_TIEN <> (SELECT COALESCE(SUM(THANH_TIEN), 0) "
           "FROM PHIEU_BAN_VT_CHI_TIET l WHERE l.PHIEUBANVTID = p.PHIEUBANVTID)";
    QTest::newRow("parts sale lines") << "PHIEU_BAN_VT_CHI_TIET"
        << "SELECT GROUP_CONCAT(PHIEUBANVTID) FROM PHIEU_BAN_VT_CHI_TIET "
           "WHERE THANH_TIEN <> ROUND((DON_GIA * SL_YEU_CAU - THANH_TIEN_GIAM) * (1 + VAT / 100))";
    QTest::newRow("parts sale customer") << "PHIEU_BAN_VT"
        << tenKhach.arg(QStringLiteral("PHIEU_BAN_VT"), QStringLiteral("TEN_KH"), QStringLiteral("SOPHIEUID"));
    QTest::newRow("parts sale invoice marks") << "PHIEU_BAN_VT"
        << QStringLiteral("SELECT GROUP_CONCAT(p.SOPHIEUID) FROM PHIEU_BAN_VT p WHERE NOT (p.HDID <=> %1) "
                          "OR NOT (p.NGAY_XUAT_HOA_DON <=> %2)")
               .arg(hoaDonMoiNhat(QStringLiteral("PHIEUBANVTID"), QStringLiteral("PHIEUBANVTID"), QStringLiteral("HDID")),
                    hoaDonMoiNhat(QStringLiteral("PHIEUBANVTID"), QStringLiteral("PHIEUBANVTID"),
                                  QStringLiteral("NGAY_TREN_HOA_DON")));
    QTest::newRow("warehouse slip total") << "PHK_NHAP_XUAT"
        << "SELECT GROUP_CONCAT(p.SOPHIEUID) FROM PHK_NHAP_XUAT p WHERE p.TONG_TIEN <> (SELECT COALESCE(SUM(THANH_TIEN), 0) "
           "FROM PHK_NHAP_XUAT_CHI_TIET l WHERE l.PHIEUNXID = p.PHIEUNXID)";
    // Quantities may be fractional while amounts are whole, so the product is rounded: 1.3 at a
    // price of 999 is 1,298.7 and the line must hold 1,299.
    QTest::newRow("warehouse slip lines") << "PHK_NHAP_XUAT_CHI_TIET"
        << "SELECT GROUP_CONCAT(PHIEUNXID) FROM PHK_NHAP_XUAT_CHI_TIET WHERE THANH_TIEN <> ROUND(SO_LUONG * DON_GIA)";
    QTest::newRow("warehouse slip customer") << "PHK_NHAP_XUAT"
        << tenKhach.arg(QStringLiteral("PHK_NHAP_XUAT"), QStringLiteral("TEN_KH"), QStringLiteral("SOPHIEUID"));
    QTest::newRow("reserve request total") << "PHK_DN_DU_TRU"
        << "SELECT GROUP_CONCAT(p.SOPHIEUID) FROM PHK_DN_DU_TRU p WHERE p.TONG_TIEN <> (SELECT COALESCE(SUM(THANH_TIEN), 0) "
           "FROM PHK_DN_DU_TRU_CHI_TIET l WHERE l.PHKDNDUTRUID = p.PHKDNDUTRUID)";
    // VAT is worked out on the sum of the lines and rounded once. Two lines of 1,004 at VAT 10
    // give goods of 2,008, tax of 200.8 rounded to 201, and a total of 2,209; rounding line by
    // line would give a tax of only 200.
    QTest::newRow("invoice: lines, VAT, total") << "HOA_DON_XUAT"
        << "SELECT GROUP_CONCAT(p.SOPHIEUID) FROM HOA_DON_XUAT p WHERE p.TIEN_HANG <> (SELECT COALESCE(SUM(THANH_TIEN), 0) "
           "FROM HOA_DON_XUAT_CHI_TIET l WHERE l.HOADONXUATID = p.HOADONXUATID) "
           "OR p.TIEN_THUE <> ROUND(p.TIEN_HANG * p.VAT / 100) OR p.TONG_TIEN <> p.TIEN_HANG + p.TIEN_THUE";
    // The tolerance of 0.5 accepts a line amount stored either exactly or rounded to a whole
    // number. For 1,004 at VAT 10 the exact figure is 1,104.4, so 1,104 passes and 1,105 is
    // reported.
    QTest::newRow("invoice lines with VAT") << "HOA_DON_XUAT_CHI_TIET"
        << "SELECT GROUP_CONCAT(l.SOPHIEU_DCXUAT) FROM HOA_DON_XUAT_CHI_TIET l JOIN HOA_DON_XUAT h "
           "ON h.HOADONXUATID = l.HOADONXUATID WHERE ABS(l.TONG_TIEN_CO_THUE - l.THANH_TIEN * (1 + h.VAT / 100)) > 0.5";
    QTest::newRow("invoice customer") << "HOA_DON_XUAT"
        << tenKhach.arg(QStringLiteral("HOA_DON_XUAT"), QStringLiteral("TEN"), QStringLiteral("SOPHIEUID"));
    QTest::newRow("commission over parts sales") << "PHIEU_DX_CHI_HOA_HONG"
        << hoaHongSai(QStringLiteral("PHIEU_BAN_VT"), QStringLiteral("PHIEUBANVTID"));
    QTest::newRow("commission over repair orders") << "PHIEU_DX_CHI_HOA_HONG"
        << hoaHongSai(QStringLiteral("PHIEU_SUA_CHUA"), QStringLiteral("PHIEUSUACHUAID"));
}

// Counting first keeps a rule from passing merely because its table is empty. The rule's own
// statement runs only after that.
void tst_demo::batBien()
{
    QFETCH(QString, bang);
    QFETCH(QString, sai);
    // bang is a constant of the table above.
    QVERIFY2(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1").arg(bang)).toInt() > 0, qPrintable(bang));
    QSqlQuery q;
    // An aggregate query returns one row even when nothing matches, so a missing row here means
    // the statement itself failed.
    QVERIFY2(q.exec(sai) && q.next(), qPrintable(q.lastError().text()));
    // On failure the message is the list of offending documents. The server may cut a long list at
    // its GROUP_CONCAT limit, which shortens the message but never makes it NULL.
    QVERIFY2(q.value(0).isNull(), qPrintable(q.value(0).toString()));
}

// The demo contract prints its seller and its date, as a saved contract does.
void tst_demo::inHopDongMau()
{
    // The folder is deleted when this object goes out of scope, so the print has to be read back
    // before the function ends. The report engine's test folder is a static setting; it is reset
    // right after printing, ahead of the checks, because a failing QVERIFY returns from the
    // function at once.
    QTemporaryDir thu;
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    inHopDong(QStringLiteral("HD000001"));
    LimeReport::ReportEngine::datThuMucThu(QString());
    const BanIn b = docBanIn(thu.path(), QStringLiteral("001_kd_hop_dong"));
    QVERIFY2(b.co && b.loi.isEmpty(), qPrintable(b.loi));
    const QString tenBan = giaTri(QStringLiteral("SELECT TEN_BEN_BAN FROM THAM_SO")).toString();
    // Every string contains the empty string, so an empty seller name would make the search below
    // succeed without proving anything.
    QVERIFY(!tenBan.isEmpty());
    for (const QString &chu : {tenBan, QStringLiteral("Hôm nay, ngày 10/11/2025"), QStringLiteral("Nguyễn Văn Hùng"),
                               giaTri(QStringLiteral("SELECT MST_BEN_BAN FROM THAM_SO")).toString()})
        QVERIFY2(b.vanBan.contains(chu), qPrintable(chu + QStringLiteral(" không có trong: ") + b.vanBan));
    // Its buyer is the customer, as a contract the program makes from the same quotation.
    const QString benMua = QStringLiteral("BÊN MUA (BÊN B): ")
                           + giaTri(QStringLiteral("SELECT TEN FROM KHACH_HANG WHERE KHID = 'KH000004'")).toString();
    // The label and the name are searched as one text, so the customer's name standing elsewhere
    // in the contract is not enough.
    QVERIFY2(b.vanBan.contains(benMua), qPrintable(b.vanBan));
    // Its legal basis and general terms are the parameter row's, its delivery time the bank-loan
    // template with the expected time, as the contract's save writes them.
    const QString canCu = giaTri(QStringLiteral("SELECT MAU_CAN_CU_HOP_DONG FROM THAM_SO WHERE THAMSOID = '1'")).toString();
    const QString dieuKhoan =
        giaTri(QStringLiteral("SELECT MAU_DIEU_KHOAN_HOP_DONG FROM THAM_SO WHERE THAMSOID = '1'")).toString();
    // These prefixes show that both templates are filled in. Otherwise the lines cut from them
    // below would be empty and would be found in any print.
    QVERIFY(canCu.startsWith(QStringLiteral("Căn cứ ")) && dieuKhoan.startsWith(QStringLiteral("4.1. ")));
    const QString giaoXe = QStringLiteral("Thời gian giao xe: Bên A giao xe cho Bên B trong vòng 60 ngày (đóng thùng "
                                          "đông lạnh 35 ngày) kể từ ngày Bên A nhận đủ tiền ngân hàng giải ngân.");
    // The first line of the legal basis and the first and last lines of the general terms are
    // searched separately, so the check does not depend on how the print separates lines. Finding
    // the last line shows that the terms were not cut off.
    for (const QString &chu : {canCu.section(QLatin1Char('\n'), 0, 0), dieuKhoan.section(QLatin1Char('\n'), 0, 0),
                               dieuKhoan.section(QLatin1Char('\n'), -1), giaoXe})
        QVERIFY2(b.vanBan.contains(chu), qPrintable(chu + QStringLiteral(" không có trong: ") + b.vanBan));
    // Under its article.
    const int dieu4 = b.vanBan.indexOf(QStringLiteral("Điều 4. "));
    // indexOf gives -1 for a missing heading, hence the first condition. The first clause is known
    // to be present from the loop above, so comparing positions is enough to show that the heading
    // comes before it.
    QVERIFY2(dieu4 >= 0 && dieu4 < b.vanBan.indexOf(dieuKhoan.section(QLatin1Char('\n'), 0, 0)), qPrintable(b.vanBan));
}

// Every print over every demo document of its kind: it builds, and each text it draws fits its
// field (docBanIn fails on one that does not).
void tst_demo::inChungTuMau_data()
{
    // "in" names an entry of cacBanIn, and "khoa" is a query whose every row is the key pair of
    // one document to print. It must always return two columns, the second one empty for prints
    // that take a single key.
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("khoa");
    const QString sc = QStringLiteral("SELECT PHIEUSUACHUAID, '' FROM PHIEU_SUA_CHUA");
    const QString ban = QStringLiteral("SELECT PHIEUBANVTID, '' FROM PHIEU_BAN_VT");
    const QString bgDv = QStringLiteral("SELECT PHIEUBAOGIAID, '' FROM PHIEU_BAO_GIA");
    QTest::newRow("phiếu sửa chữa") << "sc" << sc;
    QTest::newRow("dự toán sửa chữa") << "sc_dutoan" << sc;
    QTest::newRow("quyết toán sửa chữa") << "sc_quyettoan" << sc;
    QTest::newRow("đề nghị xuất VTPT (sửa chữa)") << "sc_dnxuat" << sc;
    QTest::newRow("dự toán bán VT") << "ban_dutoan" << ban;
    QTest::newRow("đề nghị xuất VTPT (bán)") << "ban_dnxuat" << ban;
    QTest::newRow("quyết toán bán VT") << "ban_quyettoan" << ban;
    QTest::newRow("phiếu nhập xuất kho") << "kho" << "SELECT PHIEUNXID, '' FROM PHK_NHAP_XUAT";
    QTest::newRow("đề nghị thông thường") << "dntt" << "SELECT PHKDNTTID, '' FROM PHK_DN_THONG_THUONG";
    QTest::newRow("đề nghị dự trữ") << "dutru" << "SELECT PHKDNDUTRUID, '' FROM PHK_DN_DU_TRU";
    QTest::newRow("báo giá dịch vụ") << "baogia_dv" << bgDv;
    QTest::newRow("báo giá dịch vụ không mã") << "baogia_dv_khongma" << bgDv;
    QTest::newRow("đề xuất hoa hồng") << "hoahong" << "SELECT PHIEUDEXUATHHID, '' FROM PHIEU_DX_CHI_HOA_HONG";
    QTest::newRow("bảng báo giá") << "baogia" << "SELECT BAOGIAID, '' FROM BANG_BAO_GIA";
    // The body details are printed for one model of one quotation, so the pair is the quotation
    // and the model. The proposal prints below pair the proposal with its vehicle line instead.
    QTest::newRow("báo giá chi tiết đóng thùng") << "baogia_thung"
                                                 << "SELECT BAOGIAID, MODELXEID FROM BANG_BAO_GIA_CHI_TIET";
    QTest::newRow("đề nghị giá bán") << "denghi" << "SELECT DENGHIGIABANID, IDCHITIETXE FROM HD_DNGB_CHI_TIET";
    QTest::newRow("đề nghị chi tiết đóng thùng") << "denghi_thung"
                                                 << "SELECT DENGHIGIABANID, IDCHITIETXE FROM HD_DNGB_CHI_TIET";
    // The sale contract is printed by the key of its proposal, so there is one contract for each
    // row of HD_DNGB.
    QTest::newRow("hợp đồng mua bán") << "hopdong_xe" << "SELECT DENGHIGIABANID, '' FROM HD_DNGB";
    QTest::newRow("hợp đồng lao động") << "hopdong_ld" << "SELECT HOPDONGID, '' FROM HOP_DONG";
    QTest::newRow("báo cáo xuất kho") << "bc_xuatkho" << "SELECT '', ''";
    QTest::newRow("báo cáo hoàn tất") << "bc_hoantat" << "SELECT '', ''";
    QTest::newRow("báo cáo hoàn tất chi tiết") << "bc_hoantat_ct" << "SELECT '', ''";
    // A warehouse can appear on many stock rows, and DISTINCT keeps it from being printed once for
    // each of them.
    QTest::newRow("báo cáo tồn kho") << "bc_tonkho" << "SELECT DISTINCT KHOID, '' FROM TON_KHO";
}

void tst_demo::inChungTuMau()
{
    QFETCH(QString, in);
    QFETCH(QString, khoa);
    // QMap::value returns an empty std::function for an unknown name, and calling that throws.
    // This check turns a mistyped name into an ordinary failure.
    QVERIFY(cacBanIn().contains(in));
    QSqlQuery q;
    QVERIFY2(q.exec(khoa), qPrintable(q.lastError().text()));
    QList<QPair<QString, QString>> ds;
    // The keys are collected before anything is printed, because their number is compared with the
    // number of files at the end.
    while (q.next())
        ds.append({q.value(0).toString(), q.value(1).toString()});
    QVERIFY(!ds.isEmpty());
    QTemporaryDir thu;
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    // Every source is measured before it is read: one the layer could not measure is refused.
    static QStringList chuaDo;
    // A Qt message handler is a plain function pointer, so the lambda below cannot capture
    // anything. Static variables are how it reaches the list and the previous handler. They
    // outlive one data row, which is why the list is cleared before each use.
    static QtMessageHandler truoc = nullptr;
    chuaDo.clear();
    truoc = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &c, const QString &m) {
        if (m.contains(QLatin1String("report source refused")))
            chuaDo << m;
        // Passing the message on keeps the test's normal log output while the handler is in place.
        truoc(t, c, m);
    });
    for (const auto &k : qAsConst(ds))
        cacBanIn().value(in)(k.first, k.second);
    // The previous handler and the engine's folder are restored before the first check, since a
    // failing check would return and leave both in force for the following rows.
    qInstallMessageHandler(truoc);
    LimeReport::ReportEngine::datThuMucThu(QString());
    QVERIFY2(chuaDo.isEmpty(), qPrintable(chuaDo.join(QLatin1Char('\n'))));
    const QList<BanIn> ra = banInTrong(thu.path());
    // There must be one file for each key pair, so a print that quietly did nothing is caught
    // here, not only one that reports an error.
    QCOMPARE(ra.size(), ds.size());
    for (const BanIn &b : ra) {
        QVERIFY2(b.co && b.loi.isEmpty(), qPrintable(b.loi));
        QVERIFY2(b.khongVua.isEmpty(), qPrintable(b.khongVua.join(QStringLiteral("; "))));
        QVERIFY2(chuChongNhau(b).isEmpty(), qPrintable(chuChongNhau(b).join(QStringLiteral("; "))));
    }
}

// Sharing the rows means that a print added to inChungTuMau_data is tried with large figures as
// well.
void tst_demo::inSoLon_data() { inChungTuMau_data(); }

// Every print over a document of its kind whose quantities are 20,000,001 and whose amounts are
// 123,456,789,012: it prints, and every figure is drawn whole in its field.
void tst_demo::inSoLon()
{
    QFETCH(QString, in);
    QFETCH(QString, khoa);
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    // The guard rolls back on every way out, including the early return of a failed QVERIFY.
    // Without it the inflated figures would stay in the database for the next row and the next
    // slot. The printing must therefore happen while the transaction is still open.
    const auto traLai = qScopeGuard([&db] { db.rollback(); });
    // An issue line's quantity takes from the stock: enough of it first, eight digits after.
    QVERIFY(chay(QStringLiteral("UPDATE TON_KHO SET SL_TON_HT = 1000000000000")));
    QSqlQuery cot;
    // The third column is 1 for a quantity and 0 for money, which selects the value below. Both
    // patterns are anchored, so a name such as SO_LUONG_THUNG is left alone. Views are excluded,
    // and so are plain int columns, whose upper limit of 2,147,483,647 is below the money value
    // used here.
    QVERIFY(cot.exec(QStringLiteral(
        "SELECT TABLE_NAME, COLUMN_NAME, COLUMN_NAME REGEXP '^(SO_LUONG|SL_YEU_CAU|SL_THUC_XUAT|SO_CONG)$' "
        "FROM information_schema.COLUMNS c WHERE TABLE_SCHEMA = DATABASE() "
        "AND EXISTS (SELECT 1 FROM information_schema.TABLES t WHERE t.TABLE_SCHEMA = c.TABLE_SCHEMA "
        "AND t.TABLE_NAME = c.TABLE_NAME AND t.TABLE_TYPE = 'BASE TABLE') "
        "AND DATA_TYPE IN ('bigint', 'double', 'decimal', 'float') "
        "AND (COLUMN_NAME REGEXP '^(SO_LUONG|SL_YEU_CAU|SL_THUC_XUAT|SO_CONG)$' "
        "OR COLUMN_NAME REGEXP '^(DON_GIA|DON_GIA_BAN|DON_GIA_DL|THANH_TIEN|THANH_TIEN_VAT|THANH_TIEN_GIAM|TONG_TIEN|"
        "GIA_BAN|TONG|TIEN_HANG|TIEN_THUE|TONG_GIA_TRI|GIA_VON|TIEN_LUONG|MUC_LUONG)$')")));
    int soCot = 0;
    while (cot.next()) {
        // Table and column names cannot be bound as query parameters, so they are placed in the
        // text; they come from information_schema. The update has no WHERE clause, so every row
        // gets the value, and inside this transaction totals no longer equal the sum of their
        // lines.
        const QString lenh = QStringLiteral("UPDATE `%1` SET `%2` = %3")
                                 .arg(cot.value(0).toString(), cot.value(1).toString(),
                                      cot.value(2).toBool() ? QStringLiteral("20000001") : QStringLiteral("123456789012"));
        QVERIFY2(chay(lenh), qPrintable(lenh));
        ++soCot;
    }
    // If the column names changed and the search found few or none, the prints would show ordinary
    // figures and pass. This minimum prevents that.
    QVERIFY(soCot > 10);
    // SL_TON_HT matches neither pattern above, so the stock report needs its eight-digit quantity
    // set separately, once the line updates are done.
    QVERIFY(chay(QStringLiteral("UPDATE TON_KHO SET SL_TON_HT = 20000001")));
    QSqlQuery q;
    QVERIFY2(q.exec(khoa), qPrintable(q.lastError().text()));
    // Only the first document is printed, since the updates gave all of them the same figures.
    QVERIFY(q.next());
    QTemporaryDir thu;
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    cacBanIn().value(in)(q.value(0).toString(), q.value(1).toString());
    LimeReport::ReportEngine::datThuMucThu(QString());
    const QList<BanIn> ra = banInTrong(thu.path());
    QCOMPARE(ra.size(), 1);
    const BanIn &b = ra.first();
    QVERIFY2(b.co && b.loi.isEmpty(), qPrintable(b.loi));
    QVERIFY2(b.khongVua.isEmpty(), qPrintable(b.khongVua.join(QStringLiteral("; "))));
    QVERIFY2(chuChongNhau(b).isEmpty(), qPrintable(chuChongNhau(b).join(QStringLiteral("; "))));
}

// A slip line and a sale line print the bin the stock holds for their part, in its own column,
// though the program stores none on the line; quantities read "2,5" beside money "1.456.789";
// a quotation's body reads the specifications chosen on its line.
void tst_demo::inViTriVaQuyCach()
{
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    QVERIFY(chay(QStringLiteral("UPDATE PHK_NHAP_XUAT_CHI_TIET SET VI_TRI_KHO = NULL")));
    QVERIFY(chay(QStringLiteral("UPDATE PHIEU_BAN_VT_CHI_TIET SET VI_TRI_KHO = NULL")));
    QVERIFY(chay(QStringLiteral("UPDATE TON_KHO SET VI_TRI_KHO = 'Kệ Z9-01' WHERE VTPTID = 'CURO-QUAT-800' AND KHOID = '1'")));
    // The two values are chosen for their format: 2.5 needs a decimal comma and 1456789 needs two
    // thousands separators, so the expected text is "2,5" and "1.456.789".
    QVERIFY(chay(QStringLiteral("UPDATE PHIEU_BAN_VT_CHI_TIET SET SL_YEU_CAU = 2.5, DON_GIA = 1456789 "
                                "WHERE VTPTID = 'CURO-QUAT-800'")));
    // MIN picks one slip holding the part whose bin was set above. Without such a slip the result
    // is NULL, which becomes an empty string and fails the check below.
    const QString phieuKho = giaTri(QStringLiteral("SELECT MIN(PHIEUNXID) FROM PHK_NHAP_XUAT_CHI_TIET WHERE VTPTID = 'CURO-QUAT-800'")).toString();
    const QString phieuBan = giaTri(QStringLiteral("SELECT MIN(PHIEUBANVTID) FROM PHIEU_BAN_VT_CHI_TIET WHERE VTPTID = 'CURO-QUAT-800'")).toString();
    QVERIFY(!phieuKho.isEmpty() && !phieuBan.isEmpty());
    QTemporaryDir thu;
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    cacBanIn().value(QStringLiteral("kho"))(phieuKho, QString());
    // The order of printing fixes the indexes used later: 0 is the warehouse slip, 1 to 3 are the
    // parts sale prints and 4 is the quotation.
    for (const char *in : {"ban_dutoan", "ban_dnxuat", "ban_quyettoan"})
        cacBanIn().value(QLatin1String(in))(phieuBan, QString());
    inBangBaoGia(QStringLiteral("BG000002"));
    LimeReport::ReportEngine::datThuMucThu(QString());
    // The prints are already on disk, so the changes are undone before they are examined, and a
    // failing check cannot leave them behind.
    QVERIFY(db.rollback());

    const QList<BanIn> ra = banInTrong(thu.path());
    QCOMPARE(ra.size(), 5);
    for (int i = 0; i < 4; ++i) {
        const BanIn &b = ra.at(i);
        QVERIFY2(b.loi.isEmpty(), qPrintable(b.loi));
        QVERIFY(!b.trang.isEmpty());
        // The header "Vị trí" and, under it, the stock's bin as a cell of its own.
        QRectF cot;
        bool coViTri = false;
        for (const BanIn::Muc &m : b.trang.first())
            if (m.chu == QStringLiteral("Vị trí"))
                cot = m.hop;
        // The cell belongs to the column when its left edge matches the header's within 0.01 and
        // it lies lower on the page. With the header at 400, a cell at 400.005 counts and one at
        // 401 does not.
        for (const BanIn::Muc &m : b.trang.first())
            if (m.chu == QStringLiteral("Kệ Z9-01"))
                coViTri = qAbs(m.hop.left() - cot.left()) < 0.01 && m.hop.top() > cot.top();
        // A default QRectF has no size and is not valid, so cot stays invalid when the header was
        // never found.
        QVERIFY2(cot.isValid() && coViTri, qPrintable(b.mau + QStringLiteral("\n") + b.vanBan));
        // The bin must not be attached to the end of the part's name, which would also put its
        // text on the page.
        QVERIFY2(!b.vanBan.contains(QStringLiteral("QM800 Kệ")), qPrintable(b.vanBan));
    }
    // The warehouse slip at index 0 is left out, because only the sale lines were given the new
    // quantity and price.
    for (int i = 1; i < 4; ++i) {
        // Cells on the same row are separated by a tab in the extracted text, so this also shows
        // that the quantity stands directly before the price.
        QVERIFY2(ra.at(i).vanBan.contains(QStringLiteral("2,5\t1.456.789")), qPrintable(ra.at(i).vanBan));
        QVERIFY2(!ra.at(i).vanBan.contains(QStringLiteral("2.5")), qPrintable(ra.at(i).vanBan));
    }
    const BanIn &bg = ra.at(4);
    const QString moTaMau = giaTri(QStringLiteral("SELECT MO_TA FROM MAU_DONG_THUNG WHERE DONGTHUNGID = 'DL-QM800'")).toString();
    // The last check requires this description to be absent. An empty one would count as contained
    // in any text and make that check fail for the wrong reason.
    QVERIFY(!moTaMau.isEmpty());
    QString vanBan = bg.vanBan;
    // A long specification may wrap in its field, so line breaks become spaces before whole
    // phrases are searched.
    vanBan.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const QString &chu : {QStringLiteral("Máy lạnh: Máy lạnh Hwasung HT-250"), QStringLiteral("Lớp cách nhiệt: Foam PU cách nhiệt 100 mm")})
        QVERIFY2(vanBan.contains(chu), qPrintable(chu + QStringLiteral(" không có trong: ") + bg.vanBan));
    // The body template's general description must give way to the specifications chosen on the
    // line, not be printed next to them.
    QVERIFY2(!vanBan.contains(moTaMau), qPrintable(bg.vanBan));
}

// The demo dealership is one company: a labour contract prints the seller's name that the
// sales and service prints carry, and every area gives it to the payroll prints.
void tst_demo::motTenCongTy()
{
    const QString tenBan = giaTri(QStringLiteral("SELECT TEN_BEN_BAN FROM THAM_SO")).toString();
    QVERIFY(!tenBan.isEmpty());
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT DISTINCT TEN_CONG_TY FROM CUM_KHU_VUC")));
    QStringList cacTen;
    while (q.next())
        cacTen << q.value(0).toString();
    // The comparison demands exactly one distinct name over all areas, equal to the seller's. An
    // area with a different name, or with none, adds an entry and fails it.
    QCOMPARE(cacTen, QStringList{tenBan});
    QTemporaryDir thu;
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    HopDong::inHopDong(giaTri(QStringLiteral("SELECT MIN(HOPDONGID) FROM HOP_DONG")).toString());
    LimeReport::ReportEngine::datThuMucThu(QString());
    const BanIn b = docBanIn(thu.path(), QStringLiteral("001_hop_dong"));
    QVERIFY2(b.co && b.loi.isEmpty(), qPrintable(b.loi));
    QVERIFY2(b.vanBan.contains(QStringLiteral("Bên A (Người sử dụng lao động): ") + tenBan), qPrintable(b.vanBan));
    QVERIFY2(!b.vanBan.contains(QStringLiteral("Xe tải Qelvo")), qPrintable(b.vanBan));
}

// The setup tool's administrator has every department in the staff and timekeeping lists, so
// the employee list and "Chấm công" show them.
void tst_demo::quanTriThayPhongBan()
{
    // COQUYEN holds JSON in which "danhSach" and "chamCong" are objects that map a department's
    // key to its name. A missing department reads as an empty string and so differs from the name
    // in PHONG_BAN.
    const QJsonObject quyen = QJsonDocument::fromJson(
        giaTri(QStringLiteral("SELECT COQUYEN FROM NHOM_QUYEN WHERE MO_TA = 'Quản trị hệ thống'")).toString().toUtf8())
                                  .object();
    QSqlQuery pb;
    QVERIFY(pb.exec(QStringLiteral("SELECT PHONGBANID, TEN_PHONG_BAN FROM PHONG_BAN")));
    int soPhong = 0;
    while (pb.next()) {
        ++soPhong;
        for (const char *ds : {"danhSach", "chamCong"})
            QCOMPARE(quyen.value(QLatin1String(ds)).toObject().value(pb.value(0).toString()).toString(),
                     pb.value(1).toString());
    }
    // With no departments the loop above would have checked nothing.
    QVERIFY(soPhong > 0);

    TaiKhoan tk;
    // The login has to come before the forms are created, as their department lists are expected
    // to match the rights of this account.
    QVERIFY(tk.dangNhap(QStringLiteral("admin"), kMatKhau));
    FormNhanVien ds;
    auto *phong = tim<QComboBox>(&ds, QStringLiteral("comboBoxPhongBan"));
    QCOMPARE(phong->count(), soPhong);
    int nhanVien = 0;
    for (int i = 0; i < phong->count(); ++i) {
        phong->setCurrentIndex(i);
        // Each employee should appear in one of the two tables of their department, so the sum
        // over all departments must equal the database count. Setting an index that is already
        // current emits no change signal, so the first round relies on the form having loaded that
        // department itself.
        nhanVien += tim<QTableView>(&ds, QStringLiteral("tableView"))->model()->rowCount()
                    + tim<QTableView>(&ds, QStringLiteral("tableViewChuaHD"))->model()->rowCount();
    }
    // People who have left and people without a department are excluded, because no department's
    // list would show them.
    QCOMPARE(nhanVien, giaTri(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN WHERE NOT DA_NGHI AND PHONGBANID IS NOT NULL")).toInt());
    FormChamCong cc;
    QCOMPARE(tim<QComboBox>(&cc, QStringLiteral("comboBoxPhongBan"))->count(), soPhong);

    // Run again, the setup keeps the lists a group has.
    CaiDatCsdl c(QSqlDatabase::database());
    // The key is quoted inside the JSON path because a bare path name cannot start with a digit.
    // Removing a department from one list only lets the checks below tell a list that was kept
    // from one that was filled in again.
    QVERIFY(chay(QStringLiteral("UPDATE NHOM_QUYEN SET COQUYEN = JSON_REMOVE(COQUYEN, '$.danhSach.\"1\"') "
                                "WHERE MO_TA = 'Quản trị hệ thống'")));
    QVERIFY(c.taoQuanTri(QStringLiteral("admin"), kMatKhau, false));
    const QJsonObject sau = QJsonDocument::fromJson(
        giaTri(QStringLiteral("SELECT COQUYEN FROM NHOM_QUYEN WHERE MO_TA = 'Quản trị hệ thống'")).toString().toUtf8())
                                .object();
    // With five departments, danhSach must still hold four after the second run and chamCong all
    // five; a setup that rebuilt the lists would give five in both.
    QCOMPARE(sau.value(QStringLiteral("danhSach")).toObject().size(), soPhong - 1);
    QCOMPARE(sau.value(QStringLiteral("chamCong")).toObject().size(), soPhong);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it,
// or its meta-object code would be missing at link time.
QELVO_TEST_MAIN(tst_demo)
#include "tst_demo.moc"
