// The demo data set: every document with lines obeys the program's own rules, and the
// administrator the setup tool makes sees the departments.
#include "testsupport.h"

#include "caidatcsdl.h"
#include "common.h"
#include "formchamcong.h"
#include "formnhanvien.h"
#include "hopdong.h"
#include "indenghigiaban.h"
#include "reportengine.h"
#include "taikhoan.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

using namespace TestSupport;

namespace {

const QString kMatKhau = QStringLiteral("Mk-demo-thu");

// Lines of a service document: parts, labour, body and paint work (materials are not charged).
QString tongDongDichVu(const QString &tienTo, const QString &khoa)
{
    return QStringLiteral("(SELECT COALESCE(SUM(THANH_TIEN),0) FROM %1_VTPT_GC l WHERE l.%2 = p.%2)"
                          " + (SELECT COALESCE(SUM(THANH_TIEN),0) FROM %1_CONG_LD l WHERE l.%2 = p.%2)"
                          " + (SELECT COALESCE(SUM(THANH_TIEN),0) FROM %1_CLD_DONG_SON l WHERE l.%2 = p.%2)")
        .arg(tienTo, khoa);
}

// The newest invoice that has a line for the slip (column col of HOA_DON_XUAT).
QString hoaDonMoiNhat(const QString &cotPhieu, const QString &khoa, const QString &col)
{
    return QStringLiteral("(SELECT h.%3 FROM HOA_DON_XUAT_CHI_TIET c JOIN HOA_DON_XUAT h ON h.HOADONXUATID = "
                          "c.HOADONXUATID WHERE c.%1 = p.%2 ORDER BY h.NGAY_TREN_HOA_DON DESC, h.SOPHIEUID DESC LIMIT 1)")
        .arg(cotPhieu, khoa, col);
}

// The commission proposals of one kind of slip whose copied figures or tax disagree.
QString hoaHongSai(const QString &bang, const QString &khoa)
{
    return QStringLiteral(
               "SELECT GROUP_CONCAT(d.SO_PHIEU) FROM PHIEU_DX_CHI_HOA_HONG d JOIN %1 s ON s.%2 = d.%2 "
               "JOIN THAM_SO t ON t.THAMSOID = '1' WHERE d.TIEN_TONG <> s.TONG_TIEN "
               "OR d.TIEN_DE_XUAT <> s.HOA_HONG_CO_THE OR NOT (d.HDID <=> s.HDID) OR d.SO_PHIEU_CHI <> s.SOPHIEUID "
               "OR CAST(d.THUE_TNCN AS SIGNED) <> IF(d.HOA_HONG_THUC_CHI < t.MUC_HH_TOI_THIEU_TINH_THUE, 0, "
               "FLOOR(d.HOA_HONG_THUC_CHI * IF(IFNULL(d.MST_CANHAN, '') <> '', t.THUE_TNCN_CO_MST, "
               "t.THUE_TNCN_KHONG_MST) / 100 + 0.5))")
        .arg(bang, khoa);
}

} // namespace

class tst_demo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void batBien_data();
    void batBien();
    void quanTriThayPhongBan();
    void inHopDongMau();
    void motTenCongTy();
};

void tst_demo::initTestCase()
{
    CaiDatCsdl c(QSqlDatabase::database());
    QVERIFY2(c.apDung(CaiDatCsdl::thuMucMacDinh(), true), qPrintable(c.loi()));
    QVERIFY2(c.taoQuanTri(QStringLiteral("admin"), kMatKhau, false), qPrintable(c.loi()));
}

void tst_demo::batBien_data()
{
    // Each statement lists the numbers of the documents that break the rule; the table must
    // hold at least one document.
    QTest::addColumn<QString>("bang");
    QTest::addColumn<QString>("sai");
    const QString tenKhach = QStringLiteral("SELECT GROUP_CONCAT(p.%3) FROM %1 p JOIN KHACH_HANG k ON k.KHID = p.KHID "
                                            "WHERE NOT (p.%2 <=> k.TEN)");

    QTest::newRow("quotation lines: amount, VAT on vehicle and body") << "BANG_BAO_GIA_CHI_TIET"
        << "SELECT GROUP_CONCAT(BAOGIAID) FROM BANG_BAO_GIA_CHI_TIET WHERE THANH_TIEN <> SO_LUONG * DON_GIA "
           "OR DON_GIA <> ROUND((GIA_BAN + IFNULL(GIA_BAN_THUNG, 0)) * (1 + VAT / 100))";
    QTest::newRow("quotation accessories") << "BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM"
        << "SELECT GROUP_CONCAT(BAOGIAID) FROM BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM WHERE THANH_TIEN <> SO_LUONG * GIA_BAN";
    QTest::newRow("service quotation kind of work") << "PHIEU_BAO_GIA"
        << "SELECT GROUP_CONCAT(p.SOPHIEUID) FROM PHIEU_BAO_GIA p LEFT JOIN LOAI_CONG_VIEC l "
           "ON l.LOAICONGVIECID = p.LOAICONGVIECID WHERE NOT (l.TEN_LOAI <=> p.TEN_LOAI_CV)";
    QTest::newRow("proposal total") << "HD_DNGB"
        << "SELECT GROUP_CONCAT(p.DENGHIGIABANID) FROM HD_DNGB p WHERE p.TONG <> "
           "(SELECT COALESCE(SUM(THANH_TIEN), 0) + COALESCE(SUM(THANH_TIEN_THUNG), 0) FROM HD_DNGB_CHI_TIET c "
           "WHERE c.DENGHIGIABANID = p.DENGHIGIABANID) + (SELECT COALESCE(SUM(THANH_TIEN), 0) FROM "
           "HD_DNGB_CHI_TIET_DINH_KEM a WHERE a.DENGHIGIABANID = p.DENGHIGIABANID AND a.IS_TINH_TIEN)";
    QTest::newRow("proposal lines: amount, VAT") << "HD_DNGB_CHI_TIET"
        << "SELECT GROUP_CONCAT(DENGHIGIABANID) FROM HD_DNGB_CHI_TIET WHERE THANH_TIEN <> SO_LUONG * DON_GIA "
           "OR THANH_TIEN_THUNG <> SO_LUONG_THUNG * GIA_THUNG_THAY_DOI OR DON_GIA <> ROUND(GIA_BAN * (1 + VAT / 100))";
    QTest::newRow("service quotation total") << "PHIEU_BAO_GIA"
        << QStringLiteral("SELECT GROUP_CONCAT(p.SOPHIEUID) FROM PHIEU_BAO_GIA p WHERE p.TONG_TIEN <> %1")
               .arg(tongDongDichVu(QStringLiteral("PHIEU_BAO_GIA"), QStringLiteral("PHIEUBAOGIAID")));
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
    QTest::newRow("repair order labour lines") << "PHIEU_SUA_CHUA_CONG_LD"
        << "SELECT GROUP_CONCAT(PHIEUSUACHUAID) FROM PHIEU_SUA_CHUA_CONG_LD "
           "WHERE THANH_TIEN <> ROUND((DON_GIA * SO_LUONG - SO_TIEN_GIAM) * (1 + VAT / 100))";
    QTest::newRow("repair order customer") << "PHIEU_SUA_CHUA"
        << tenKhach.arg(QStringLiteral("PHIEU_SUA_CHUA"), QStringLiteral("TEN_KH"), QStringLiteral("SOPHIEUID"));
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
    QTest::newRow("warehouse slip lines") << "PHK_NHAP_XUAT_CHI_TIET"
        << "SELECT GROUP_CONCAT(PHIEUNXID) FROM PHK_NHAP_XUAT_CHI_TIET WHERE THANH_TIEN <> ROUND(SO_LUONG * DON_GIA)";
    QTest::newRow("warehouse slip customer") << "PHK_NHAP_XUAT"
        << tenKhach.arg(QStringLiteral("PHK_NHAP_XUAT"), QStringLiteral("TEN_KH"), QStringLiteral("SOPHIEUID"));
    QTest::newRow("reserve request total") << "PHK_DN_DU_TRU"
        << "SELECT GROUP_CONCAT(p.SOPHIEUID) FROM PHK_DN_DU_TRU p WHERE p.TONG_TIEN <> (SELECT COALESCE(SUM(THANH_TIEN), 0) "
           "FROM PHK_DN_DU_TRU_CHI_TIET l WHERE l.PHKDNDUTRUID = p.PHKDNDUTRUID)";
    QTest::newRow("invoice: lines, VAT, total") << "HOA_DON_XUAT"
        << "SELECT GROUP_CONCAT(p.SOPHIEUID) FROM HOA_DON_XUAT p WHERE p.TIEN_HANG <> (SELECT COALESCE(SUM(THANH_TIEN), 0) "
           "FROM HOA_DON_XUAT_CHI_TIET l WHERE l.HOADONXUATID = p.HOADONXUATID) "
           "OR p.TIEN_THUE <> ROUND(p.TIEN_HANG * p.VAT / 100) OR p.TONG_TIEN <> p.TIEN_HANG + p.TIEN_THUE";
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

void tst_demo::batBien()
{
    QFETCH(QString, bang);
    QFETCH(QString, sai);
    // bang is a constant of the table above.
    QVERIFY2(giaTri(QStringLiteral("SELECT COUNT(*) FROM %1").arg(bang)).toInt() > 0, qPrintable(bang));
    QSqlQuery q;
    QVERIFY2(q.exec(sai) && q.next(), qPrintable(q.lastError().text()));
    QVERIFY2(q.value(0).isNull(), qPrintable(q.value(0).toString()));
}

// The demo contract prints its seller and its date, as a saved contract does.
void tst_demo::inHopDongMau()
{
    QTemporaryDir thu;
    LimeReport::ReportEngine::datThuMucThu(thu.path());
    inHopDong(QStringLiteral("HD000001"));
    LimeReport::ReportEngine::datThuMucThu(QString());
    const BanIn b = docBanIn(thu.path(), QStringLiteral("001_kd_hop_dong"));
    QVERIFY2(b.co && b.loi.isEmpty(), qPrintable(b.loi));
    const QString tenBan = giaTri(QStringLiteral("SELECT TEN_BEN_BAN FROM THAM_SO")).toString();
    QVERIFY(!tenBan.isEmpty());
    for (const QString &chu : {tenBan, QStringLiteral("Hôm nay, ngày 10/11/2025"), QStringLiteral("Nguyễn Văn Hùng"),
                               giaTri(QStringLiteral("SELECT MST_BEN_BAN FROM THAM_SO")).toString()})
        QVERIFY2(b.vanBan.contains(chu), qPrintable(chu + QStringLiteral(" không có trong: ") + b.vanBan));
    // Its buyer is the customer, as a contract the program makes from the same quotation.
    const QString benMua = QStringLiteral("BÊN MUA (BÊN B): ")
                           + giaTri(QStringLiteral("SELECT TEN FROM KHACH_HANG WHERE KHID = 'KH000004'")).toString();
    QVERIFY2(b.vanBan.contains(benMua), qPrintable(b.vanBan));
    // Its legal basis and general terms are the parameter row's, its delivery time the bank-loan
    // template with the expected time, as the contract's save writes them.
    const QString canCu = giaTri(QStringLiteral("SELECT MAU_CAN_CU_HOP_DONG FROM THAM_SO WHERE THAMSOID = '1'")).toString();
    const QString dieuKhoan =
        giaTri(QStringLiteral("SELECT MAU_DIEU_KHOAN_HOP_DONG FROM THAM_SO WHERE THAMSOID = '1'")).toString();
    QVERIFY(canCu.startsWith(QStringLiteral("Căn cứ ")) && dieuKhoan.startsWith(QStringLiteral("4.1. ")));
    const QString giaoXe = QStringLiteral("Thời gian giao xe: Bên A giao xe cho Bên B trong vòng 60 ngày (đóng thùng "
                                          "đông lạnh 35 ngày) kể từ ngày Bên A nhận đủ tiền ngân hàng giải ngân.");
    for (const QString &chu : {canCu.section(QLatin1Char('\n'), 0, 0), dieuKhoan.section(QLatin1Char('\n'), 0, 0),
                               dieuKhoan.section(QLatin1Char('\n'), -1), giaoXe})
        QVERIFY2(b.vanBan.contains(chu), qPrintable(chu + QStringLiteral(" không có trong: ") + b.vanBan));
    // Under its article.
    const int dieu4 = b.vanBan.indexOf(QStringLiteral("Điều 4. "));
    QVERIFY2(dieu4 >= 0 && dieu4 < b.vanBan.indexOf(dieuKhoan.section(QLatin1Char('\n'), 0, 0)), qPrintable(b.vanBan));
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
    QVERIFY(soPhong > 0);

    TaiKhoan tk;
    QVERIFY(tk.dangNhap(QStringLiteral("admin"), kMatKhau));
    FormNhanVien ds;
    auto *phong = tim<QComboBox>(&ds, QStringLiteral("comboBoxPhongBan"));
    QCOMPARE(phong->count(), soPhong);
    int nhanVien = 0;
    for (int i = 0; i < phong->count(); ++i) {
        phong->setCurrentIndex(i);
        nhanVien += tim<QTableView>(&ds, QStringLiteral("tableView"))->model()->rowCount()
                    + tim<QTableView>(&ds, QStringLiteral("tableViewChuaHD"))->model()->rowCount();
    }
    QCOMPARE(nhanVien, giaTri(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN WHERE NOT DA_NGHI AND PHONGBANID IS NOT NULL")).toInt());
    FormChamCong cc;
    QCOMPARE(tim<QComboBox>(&cc, QStringLiteral("comboBoxPhongBan"))->count(), soPhong);

    // Run again, the setup keeps the lists a group has.
    CaiDatCsdl c(QSqlDatabase::database());
    QVERIFY(chay(QStringLiteral("UPDATE NHOM_QUYEN SET COQUYEN = JSON_REMOVE(COQUYEN, '$.danhSach.\"1\"') "
                                "WHERE MO_TA = 'Quản trị hệ thống'")));
    QVERIFY(c.taoQuanTri(QStringLiteral("admin"), kMatKhau, false));
    const QJsonObject sau = QJsonDocument::fromJson(
        giaTri(QStringLiteral("SELECT COQUYEN FROM NHOM_QUYEN WHERE MO_TA = 'Quản trị hệ thống'")).toString().toUtf8())
                                .object();
    QCOMPARE(sau.value(QStringLiteral("danhSach")).toObject().size(), soPhong - 1);
    QCOMPARE(sau.value(QStringLiteral("chamCong")).toObject().size(), soPhong);
}

QELVO_TEST_MAIN(tst_demo)
#include "tst_demo.moc"
