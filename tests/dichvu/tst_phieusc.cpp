#include "testsupport.h"

#include "common.h"
#include "phieusc.h"

#include <QUuid>

using namespace TestSupport;

namespace {

QString maMoi() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// A stored repair order with the given number.
QString taoPhieuSC(const QString &soPhieu)
{
    const QString id = maMoi();
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID) VALUES (?, ?)"), {id, soPhieu});
    return id;
}

void themDongVtpt(const QString &phieu, const QString &vtpt)
{
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID) VALUES (?, ?)"), {phieu, vtpt});
}

void themDongVtDS(const QString &phieu, const QString &vtpt)
{
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VT_DS (PHIEUSUACHUAVTDSID, PHIEUSUACHUAID, VTPTID) VALUES (?, ?, ?)"),
         {maMoi(), phieu, vtpt});
}

} // namespace

class tst_phieusc : public QObject
{
    Q_OBJECT
private slots:
    void cotBang_data();
    void cotBang();
    void ghiDauDong();
    void hoanTat();
    void hamKiemTraXoa_data();
    void hamKiemTraXoa();
    void kiemTraXoaVtpt();
};

void tst_phieusc::cotBang_data()
{
    QTest::addColumn<QString>("bang");
    QTest::addColumn<QString>("cot");
    QTest::newRow("phieu") << "PHIEU_SUA_CHUA"
        << "PHIEUSUACHUAID,LOAICONGVIECID,SOPHIEUID,USERNAME,NHANVIENID,KHID,BIEN_SO,TEN_CVDV,TEN_NV_SUA,TEN_LOAI_CV,"
           "EMAIL_KH,PHIEU_DX_CHI_HH,TEN_KH,DIA_CHI_KH,DIEN_THOAI_KH,FAX_KH,MST_KH,TEN_NLH,DIEN_THOAI_NLH,SO_KM_CU,"
           "SO_KM_MOI,TONG_VON,TONG_TIEN,LOI_NHUAN,NGAY_SUA,NGAY_HEN,YEU_CAU_KH,DIEN_THOAI_CVDV,GHI_CHU_QUYET_TOAN,"
           "NGAY_BAO_GIA,NGAY_IN,NGAY_HOAN_TAT,HOA_HONG_THUC_CHI,HOA_HONG_CO_THE,NGAY_XUAT_HOA_DON,CO_CHI_HH,DA_IN,"
           "HOAN_TAT,DA_CHI_HH,IS_BAO_GIA_BAN,TINH_TRANG,DA_XUAT_KHO,KHONG_XUAT_HOA_DON,NGAY_TAO,NGAY_GIO_NHAN,"
           "NGAY_GIO_GIAO,HDID,Y_KIEN_KHACH_HANG,NGAY_QUYET_TOAN";
    QTest::newRow("vtpt") << "PHIEU_SUA_CHUA_VTPT_GC"
        << "PHIEUSUACHUAID,MASCID,VTPTID,TEN_VTPT,TEN_DVT,SL_YEU_CAU,VI_TRI_KHO,IS_TAM_XUAT,IS_NO_KHACH,NGAY_TAM_XUAT,"
           "SL_TON,DON_GIA,VAT,GIAM_GIA,THANH_TIEN,THANH_TIEN_GIAM,THANH_TIEN_VAT,GIA_VON,SL_THUC_XUAT,TAM_XUAT,"
           "IS_VT_PHU_TUNG,IS_VT_DONG,IS_VT_SON,THANH_TIEN_DOI_TAC,TEN_DOI_TAC,THEO_GIA_BAN,HE_SO_TINH_GIA_VT,"
           "DON_GIA_BAN,DON_GIA_DL,PHIEUSUACHUAVTPTGCID";
    QTest::newRow("cld") << "PHIEU_SUA_CHUA_CONG_LD"
        << "PHIEUSUACHUAID,PHIEUSUACHUACONGLDID,MASCID,CONGLAODONGID,TEN_CONG_LD,TEN_DVT,DON_GIA,SO_LUONG,VAT,"
           "TOSUACHUAID,GIAM,THANH_TIEN,SO_TIEN_GIAM,TEN_KTV,GIA_VON,THANH_TIEN_DOI_TAC,TEN_DOI_TAC";
    QTest::newRow("clddongson") << "PHIEU_SUA_CHUA_CLD_DONG_SON"
        << "PHIEUSUACHUACLDDONGSONID,NHOM,PHIEUSUACHUAID,MASCID,TOSUACHUAID,DINHMUCDONGSONID,DIEN_GIAI,TEN_DVT,"
           "SO_LUONG,SO_CONG,DON_GIA,VAT,GIAM,THANH_TIEN,GIA_VON,SO_TIEN_GIAM,THANH_TIEN_DOI_TAC,TEN_DOI_TAC,IS_DONG";
    QTest::newRow("vtds") << "PHIEU_SUA_CHUA_VT_DS"
        << "PHIEUSUACHUAVTDSID,NHOM,PHIEUSUACHUAID,DVTID,VTPTID,TEN_VTPT,TEN_DVT,SO_LUONG,VI_TRI_KHO,IS_TAM_XUAT,"
           "IS_NO_KHACH,NGAY_TAM_XUAT,SL_TON,DON_GIA,VAT,THANH_TIEN,GIA_VON,IS_VT_DONG,SL_THUC_XUAT,GIAM_GIA";
    QTest::newRow("nhapxuat") << "PHK_NHAP_XUAT"
        << "PHIEUNXID,USERNAME,KHOID,NGHIEPVUID,SOPHIEUID,CHUYEN_KHO_MA,NGUOI_DAI_DIEN,GHI_CHU,NGAY_PHIEU,NGAYNX,"
           "DA_DONG_KY,DA_EXPORT,IS_HOAN_TAT,IS_PHIEU_NHAP,SU_DUNG,TEN_NCC,DIA_CHI_NCC,DIEN_THOAI_NCC,FAX_NCC,MST_NCC,"
           "EMAIL_NCC,NCCID,KHID,TEN_KH,DIA_CHI_KH,DIEN_THOAI_KH,FAX_KH,MST_KH,EMAIL_KH,SOPHIEUNX,TONG_TIEN,"
           "PHKDNDUTRUID,BIEN_SO";
    QTest::newRow("nhapxuatct") << "PHK_NHAP_XUAT_CHI_TIET"
        << "PHIEUSUACHUAID,PHKDNTTCTID,KHOID,VTPTID,PHIEUNXID,PHKDNDUTRUID,PHIEUBANVTID,PHKDNTTID,GHI_CHU,VI_TRI_KHO,"
           "TEN_VTPT,TEN_DVT,SO_LUONG,VAT,DON_GIA,THANH_TIEN,DON_GIA_SAU,DON_GIA_TRUOC,NGAY_NHAP_XUAT,THANH_TIEN_SAU,"
           "THANH_TIEN_TRUOC,TON_SAU,TON_TRUOC,IS_SU_DUNG,IS_PHIEU_NHAP,NGAY_TAO,DON_GIA_BAN_VTPT,TON_HIEN_TAI,"
           "SL_DE_NGHI,PHKNXCTID";
    QTest::newRow("dntt") << "PHK_DN_THONG_THUONG"
        << "PHKDNTTID,USERNAME,MAUDONHANGID,NCCID,TAI_USERNAME,SOPHIEUID,NGAY_TAO,NGAY_LAP,PHI_GUI_HANG,IS_HOAN_TAT,"
           "IS_SU_DUNG,LY_DO,DA_NHAP_KHO,NGAY_SUA,TEN_NCC,DIA_CHI_NCC,DIEN_THOAI_NCC,FAX_NCC,MST_NCC,EMAIL_NCC,KHOID";
    QTest::newRow("dnttct") << "PHK_DN_THONG_THUONG_CHI_TIET"
        << "PHIEUBANVTID,VTPTID,PHIEUSUACHUAID,PHKDNTTID,PHKDNTTCTID,SOPHIEUID,TEN_VTPT,TEN_DVT,SO_LUONG,SL_TON,"
           "QUY_CACH,KIEM_TRA_THU_KHO,GHI_CHU,DA_NHAP,SU_DUNG,SL_DA_NHAP,DON_GIA,NGAY_NHAP";
}

void tst_phieusc::cotBang()
{
    QFETCH(QString, bang);
    QFETCH(QString, cot);
    QCOMPARE(cotCuaBang(bang).join(QLatin1Char(',')), cot);
}

void tst_phieusc::ghiDauDong()
{
    const QString id = taoPhieuSC(QStringLiteral("SC.900001"));
    themDongVtpt(id, QStringLiteral("PT-A"));
    themDongVtpt(id, QStringLiteral("PT-A"));
    themDongVtpt(id, QStringLiteral("PT-B"));
    themDongVtDS(id, QStringLiteral("PT-A"));
    PhieuSC p;
    QVERIFY(p.setTamXuat(QStringLiteral("PT-A"), id, true, false));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_SUA_CHUA_VTPT_GC WHERE PHIEUSUACHUAID = ? AND "
                                   "IS_TAM_XUAT"), {id}).toInt(), 2);
    // The material line of the same part is another table.
    QCOMPARE(giaTri(QStringLiteral("SELECT IS_TAM_XUAT FROM PHIEU_SUA_CHUA_VT_DS WHERE PHIEUSUACHUAID = ?"), {id}).toInt(),
             0);
    // A mark already held counts as written (found rows).
    QVERIFY(p.setTamXuat(QStringLiteral("PT-A"), id, true, false));
    QVERIFY(p.setNoKhach(QStringLiteral("PT-A"), id, true, true));
    QCOMPARE(giaTri(QStringLiteral("SELECT IS_NO_KHACH FROM PHIEU_SUA_CHUA_VT_DS WHERE PHIEUSUACHUAID = ?"), {id}).toInt(),
             1);
    QVERIFY(p.setSlthucXuat(QStringLiteral("PT-B"), id, 2.5f, false));
    QCOMPARE(giaTri(QStringLiteral("SELECT SL_THUC_XUAT FROM PHIEU_SUA_CHUA_VTPT_GC WHERE VTPTID = 'PT-B'")).toDouble(),
             2.5);
    // No line of that part: false, nothing changed.
    QVERIFY(!p.setNoKhach(QStringLiteral("PT-X"), id, true, false));
    QVERIFY(!p.setTamXuat(QStringLiteral("PT-A"), maMoi(), true, false));

    QVERIFY(!p.setDaNhapKho(true));   // no key yet
    p.PHIEUSUACHUAID = id;
    QVERIFY(p.setDaNhapKho(true));
    QCOMPARE(giaTri(QStringLiteral("SELECT DA_XUAT_KHO FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"), {id}).toInt(), 1);
}

void tst_phieusc::hoanTat()
{
    const QString id = taoPhieuSC(QStringLiteral("SC.900002"));
    PhieuSC p;
    const qlonglong truoc = demTrangThai(QStringLiteral("Com_stmt_execute"));
    QVERIFY(!p.setHoanTat(id, true, true, QDateTime()));
    QCOMPARE(demTrangThai(QStringLiteral("Com_stmt_execute")), truoc);
    QVERIFY(giaTri(QStringLiteral("SELECT NGAY_HOAN_TAT FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"), {id}).isNull());

    const QDateTime luc(QDate(2024, 5, 1), QTime(10, 30));
    QVERIFY(p.setHoanTat(id, true, true, luc));
    QCOMPARE(giaTri(QStringLiteral("SELECT DATE_FORMAT(NGAY_HOAN_TAT, '%Y-%m-%d %H:%i:%s') FROM PHIEU_SUA_CHUA "
                                   "WHERE PHIEUSUACHUAID = ?"), {id}).toString(),
             QStringLiteral("2024-05-01 10:30:00"));
    QCOMPARE(giaTri(QStringLiteral("SELECT HOAN_TAT FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"), {id}).toInt(), 1);

    // Re-opening runs without a time and keeps the stored one.
    QVERIFY(p.setHoanTat(id, false, false, QDateTime()));
    QCOMPARE(giaTri(QStringLiteral("SELECT HOAN_TAT FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"), {id}).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT DATE_FORMAT(NGAY_HOAN_TAT, '%Y-%m-%d %H:%i') FROM PHIEU_SUA_CHUA "
                                   "WHERE PHIEUSUACHUAID = ?"), {id}).toString(),
             QStringLiteral("2024-05-01 10:30"));
    QVERIFY(!p.setHoanTat(maMoi(), false, false, QDateTime()));
}

void tst_phieusc::hamKiemTraXoa_data()
{
    QTest::addColumn<QString>("ghi");   // what stands against the line
    QTest::addColumn<bool>("choXoa");
    QTest::newRow("khong co gi") << "" << true;
    QTest::newRow("no khach") << "nokhach" << true;
    QTest::newRow("tam xuat phu tung") << "tamxuat" << false;
    QTest::newRow("tam xuat vat tu") << "tamxuatds" << false;
    QTest::newRow("de nghi mua") << "denghi" << false;
    QTest::newRow("phieu xuat") << "xuat" << false;
    QTest::newRow("phieu khac cung vtpt") << "phieukhac" << true;
    QTest::newRow("phieu khong co") << "khongco" << true;
}

void tst_phieusc::hamKiemTraXoa()
{
    QFETCH(QString, ghi);
    QFETCH(bool, choXoa);
    static int n = 0;
    const QString id = taoPhieuSC(QStringLiteral("SC.91%1").arg(++n, 4, 10, QLatin1Char('0')));
    const QString vtpt = QStringLiteral("PT-K");
    themDongVtpt(id, vtpt);
    themDongVtDS(id, vtpt);
    const QString khac = taoPhieuSC(QStringLiteral("SC.92%1").arg(n, 4, 10, QLatin1Char('0')));
    const QString dn = maMoi();
    const QString px = maMoi();
    chay(QStringLiteral("INSERT INTO PHK_DN_THONG_THUONG (PHKDNTTID) VALUES (?)"), {dn});
    chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT (PHIEUNXID) VALUES (?)"), {px});
    if (ghi == QLatin1String("nokhach"))
        chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA_VTPT_GC SET IS_NO_KHACH = 1 WHERE PHIEUSUACHUAID = ?"), {id});
    else if (ghi == QLatin1String("tamxuat"))
        chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA_VTPT_GC SET IS_TAM_XUAT = 1 WHERE PHIEUSUACHUAID = ?"), {id});
    else if (ghi == QLatin1String("tamxuatds"))
        chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA_VT_DS SET IS_TAM_XUAT = 1 WHERE PHIEUSUACHUAID = ?"), {id});
    else if (ghi == QLatin1String("denghi"))
        chay(QStringLiteral("INSERT INTO PHK_DN_THONG_THUONG_CHI_TIET (PHKDNTTID, PHIEUSUACHUAID, VTPTID) VALUES (?, ?, ?)"),
             {dn, id, vtpt});
    else if (ghi == QLatin1String("xuat"))
        chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT_CHI_TIET (PHIEUNXID, PHIEUSUACHUAID, VTPTID, IS_SU_DUNG) "
                            "VALUES (?, ?, ?, 1)"), {px, id, vtpt});
    else if (ghi == QLatin1String("phieukhac"))
        chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT_CHI_TIET (PHIEUNXID, PHIEUSUACHUAID, VTPTID) VALUES (?, ?, ?)"),
             {px, khac, vtpt});
    const QString phieu = ghi == QLatin1String("khongco") ? maMoi() : id;
    QCOMPARE(giaTri(QStringLiteral("SELECT kiem_tra_chua_tam_no_de_nghi_sc(?, ?)"), {phieu, vtpt}).toBool(), choXoa);
}

void tst_phieusc::kiemTraXoaVtpt()
{
    const QString id = taoPhieuSC(QStringLiteral("SC.900003"));
    themDongVtpt(id, QStringLiteral("PT-Z"));
    PhieuSC p;
    p.PHIEUSUACHUAID = id;
    QVERIFY(p.kiemTraXoaVtpt(QStringLiteral("PT-Z")));
    chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA_VTPT_GC SET IS_TAM_XUAT = 1 WHERE PHIEUSUACHUAID = ?"), {id});
    QVERIFY(!p.kiemTraXoaVtpt(QStringLiteral("PT-Z")));

    DialogResponder dr;
    const qlonglong truoc = demTrangThai(QStringLiteral("Com_stmt_execute"));
    QVERIFY(!p.kiemTraXoaVtpt(QString()));
    QCOMPARE(dr.last().title, QStringLiteral("Vtptid null"));
    QCOMPARE(demTrangThai(QStringLiteral("Com_stmt_execute")), truoc);
}

QELVO_TEST_MAIN(tst_phieusc)
#include "tst_phieusc.moc"
