/*
 * Checks the repair order at three levels: the record operations and prints of PhieuSC, the
 * pricing done by the parts and labour grid models, and the dialog DV_PhieuSC, which joins them
 * and can also start from a quotation. Data is seeded with SQL or written into the grids, the
 * dialog is driven by its buttons and cells, and results are read back from the database or from
 * captured prints. Grid cells are addressed by column number throughout, so cotBang fixes the
 * column order those numbers rely on. initTestCase supplies the prices, rates and repair codes
 * behind the expected figures, and rows stay in the database from one test to the next.
 */
#include "testsupport.h"

#include "basefind.h"
#include "common.h"
#include "dv_baogia.h"
#include "dv_phieusc.h"
#include "dongphieusc.h"
#include "giadong.h"
#include "phieusc.h"
#include "reportengine.h"
#include "tabcldmodelsc.h"
#include "tabvtptgcmodelsc.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QUuid>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTextEdit>

using namespace TestSupport;

namespace {

QString maMoi() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// A stored repair order with the given number.
QString taoPhieuSC(const QString &soPhieu)
{
    // Only the key and the number are set. Tests that need a receiving time, a total or a customer
    // update the row or insert their own.
    const QString id = maMoi();
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID) VALUES (?, ?)"), {id, soPhieu});
    return id;
}

// Stores the order key and part code, the pair by which PhieuSC finds a line. Calling it twice
// with the same pair gives two lines, which ghiDauDong relies on.
void themDongVtpt(const QString &phieu, const QString &vtpt)
{
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID) VALUES (?, ?)"), {phieu, vtpt});
}

void themDongVtDS(const QString &phieu, const QString &vtpt)
{
    // Material lines have a key column of their own, so each insert generates one.
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VT_DS (PHIEUSUACHUAVTDSID, PHIEUSUACHUAID, VTPTID) VALUES (?, ?, ?)"),
         {maMoi(), phieu, vtpt});
}

// The grid model behind a view of the dialog.
QSqlTableModel *luoi(QWidget *d, const char *view)
{
    // Rows and columns used on the result are those of the source model, not of the view, because
    // a proxy sits between them. It works only for views built as a proxy over a QSqlTableModel.
    auto *proxy = qobject_cast<QAbstractProxyModel *>(tim<QTableView>(d, QLatin1String(view))->model());
    return qobject_cast<QSqlTableModel *>(proxy->sourceModel());
}

// A pending line with the given cells, written as the grid stores them (no pricing).
void themDong(QSqlTableModel *m, const QList<QPair<int, QVariant>> &o)
{
    // The row count is taken before the insert, so r is the index of the new last row. The
    // qualified base call in the loop bypasses the grid's own setData, and amounts stay exactly as
    // given.
    const int r = m->rowCount();
    m->insertRows(r, 1);
    for (const auto &c : o)
        m->QSqlTableModel::setData(m->index(r, c.first), c.second, Qt::EditRole);
}

// The six lines of a new order: parts 1,000,000, labour 500,000, body materials 300,000, and
// one hidden line of each other grid.
void datDong(QWidget *d, const QString &id, const QString &maCong = QString())
{
    // The numbers are table columns in the order cotBang lists. Here 0 is the order, 2 the part
    // code, 14 the amount and 20 the flag marking a spare part. No cost is given, which matters
    // for the profit expected in luuPhieuMoi.
    themDong(luoi(d, "tableViewVTPTGC"), {{0, id}, {2, QStringLiteral("PT-A")}, {14, 1000000}, {20, true}});
    // A null maCong, the default, is replaced by a new key, while any other value is stored as
    // passed. Column 11 is the amount and 14 the cost, 120,000.
    themDong(luoi(d, "tableViewCld"), {{0, id}, {1, maCong.isNull() ? maMoi() : maCong}, {11, 500000}, {14, 120000}});
    // This grid and the next are stored in one table, PHIEU_SUA_CHUA_VT_DS, and only column 17
    // tells their rows apart. This line adds a cost of 80,000 to the order.
    themDong(luoi(d, "tableViewVtDong"), {{0, maMoi()}, {2, id}, {4, QStringLiteral("VT-D")}, {15, 300000}, {16, 80000}, {17, true}});
    themDong(luoi(d, "tableViewVts"), {{0, maMoi()}, {2, id}, {4, QStringLiteral("VT-S")}, {17, false}});
    // The last two grids also share a table, PHIEU_SUA_CHUA_CLD_DONG_SON, split by column 18.
    themDong(luoi(d, "tableViewCldDong"), {{0, maMoi()}, {2, id}, {18, true}});
    themDong(luoi(d, "tableViewCldSon"), {{0, maMoi()}, {2, id}, {18, false}});
}

// The table name is put into the text because SQL cannot bind an identifier, while the key is
// bound. The table must have a PHIEUSUACHUAID column.
qlonglong dem(const QString &bang, const QString &id)
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PHIEUSUACHUAID = ?").arg(bang), {id}).toLongLong();
}

// The dialog has its key before the first save, so tests can read it early and use it to find the
// stored rows afterwards.
QString idCuaDialog(DV_PhieuSC &d) { return d.layIdPhieu(); }

// Makes the cell of the grid named view current (row and column of its model).
void datOHienTai(QWidget *d, const char *view, int row, int col)
{
    auto *v = tim<QTableView>(d, QLatin1String(view));
    // A negative row gives an invalid index, which leaves the view without a current cell.
    v->setCurrentIndex(row < 0 ? QModelIndex() : v->model()->index(row, col));
}

QString hoanTatCua(const QString &id)
{
    // Gives "1|2024-05-01 10:00" for a completed order and "0|-" for an open one without a time.
    // IFNULL is needed because CONCAT_WS leaves out NULL values, separator included.
    return giaTri(QStringLiteral("SELECT CONCAT_WS('|', HOAN_TAT, IFNULL(DATE_FORMAT(NGAY_HOAN_TAT, '%Y-%m-%d %H:%i'), '-')) "
                                 "FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"), {id}).toString();
}

} // namespace

// Qt Test runs the slots in this order, and a slot with a matching _data slot runs once for each
// row that slot adds.
class tst_phieusc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cotBang_data();
    void cotBang();
    void ghiDauDong();
    void hoanTat();
    void hamKiemTraXoa_data();
    void hamKiemTraXoa();
    void kiemTraXoaVtpt();
    void giaPhuTung();
    void giaCong();
    void luuPhieuMoi();
    void luuLoiRoiLuuLai();
    void thuTuCongLd();
    void soKmCoPhanCach_data();
    void soKmCoPhanCach();
    void bienSoKhongCo();
    void inBonMau_data();
    void inBonMau();
    void inViTriTonKho();
    void themDongMoi();
    void nhanVtptTuTim();
    void xoaDong();
    void hoanTatTuForm_data();
    void hoanTatTuForm();
    void tuBaoGia();
    void tuBaoGiaGiuDonGia();
    void tongTabKhiMo();
    void emailTheoKhachChon();
};

void tst_phieusc::initTestCase()
{
    // New orders are expected to carry this login as USERNAME and this full name as TEN_CVDV, also
    // when they come from a quotation written by somebody else.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("cvdv.sc"), {QStringLiteral("001")}, QStringLiteral("Lê Cố Vấn")));
    // The stored settings are loaded first and then overridden, so the values below are the ones
    // in force.
    QVERIFY(Common::napThamSo());
    Common::thamSo.vat.set(10.0);
    // The largest discount, in percent, that giaPhuTung expects to be accepted on a line priced
    // from the sale price.
    Common::thamSo.mucGiamToiDa.set(10.0f);
    // With a factor of 1.5 this rate gives 149998.5, so giaCong can tell truncating from rounding
    // up.
    Common::thamSo.donGiaCongTinhKhach.set(qlonglong(99999));
    Common::thamSo.ghiChuPhieuQT.set(QStringLiteral("Bảo hành 3 tháng cho phụ tùng thay thế."));
    // GB multiplies the sale price by 1.5, DL the dealer price by 1.5, and C1 has the labour
    // mapping set to 1 with a labour factor of 1.5. The pricing tests switch between these codes
    // and compare the outcome.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO MA_SC (MASCID, MA_SC_TEN, HE_SO_TINH_GIA_VT, THEO_GIA_BAN, TINH_TRANG, MAP_TINH_GIA_CLD, "
        "HE_SO_TINH_GIA_CLD, TEN_DOI_TAC) VALUES "
        "('GB', 'Theo giá bán', 1.5, 1, 1, 0, 1.5, 'Bảo hiểm PTI'),"
        "('DL', 'Theo giá đại lý', 1.5, 0, 1, 0, 1.5, 'Nhà máy'),"
        "('C1', 'Công tính khách', 1, 0, 1, 1, 1.5, NULL)")));
    // Both prices end in 1, so a factor of 1.5 gives halves, 150001.5 and 120001.5, and any
    // rounding at the wrong step shows.
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DVTID, DON_GIA_BAN, DON_GIA_DL) "
                                "VALUES ('PT-LOC-02', 'Lọc nhiên liệu', 'Cái', 'CAI', 100001, 80001)")));
    // The quantity 7 and the bin K2-03 must appear in the parts grid once this part is entered.
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) VALUES ('PT-LOC-02', ?, 7, 'K2-03')"),
                 {Common::thamSo.khoHienTai.get()}));
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DVTID, DON_GIA_BAN, DON_GIA_DL) "
                                "VALUES ('PT-LOC-03', 'Lọc gió', 'Cái', 'CAI', 50000, 40000)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) VALUES ('PT-LOC-03', ?, 3, 'K1-01')"),
                 {Common::thamSo.khoHienTai.get()}));
    QVERIFY(chay(QStringLiteral("INSERT INTO DANH_MUC_CONG_LD (CONGLAODONGID, TEN_CONG_LD, TEN_DVT, SO_LUONG_MAC_DINH) "
                                "VALUES ('CLD-01', 'Bảo dưỡng cấp 1', 'Lần', 1)")));
}


// Lists the columns of the order, stock slip and purchase request tables in the order expected.
// Counting starts at 0, which is how the other tests name grid cells.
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
           "NGAY_GIO_GIAO,HDID,Y_KIEN_KHACH_HANG,NGAY_QUYET_TOAN,PHIEN_BAN";
    // By position, 5 is the requested quantity, 7 the temporary issue mark, 11 the unit price, 12
    // the VAT, 13 the discount, 14 the amount and 17 the cost.
    QTest::newRow("vtpt") << "PHIEU_SUA_CHUA_VTPT_GC"
        << "PHIEUSUACHUAID,MASCID,VTPTID,TEN_VTPT,TEN_DVT,SL_YEU_CAU,VI_TRI_KHO,IS_TAM_XUAT,IS_NO_KHACH,NGAY_TAM_XUAT,"
           "SL_TON,DON_GIA,VAT,GIAM_GIA,THANH_TIEN,THANH_TIEN_GIAM,THANH_TIEN_VAT,GIA_VON,SL_THUC_XUAT,TAM_XUAT,"
           "IS_VT_PHU_TUNG,IS_VT_DONG,IS_VT_SON,THANH_TIEN_DOI_TAC,TEN_DOI_TAC,THEO_GIA_BAN,HE_SO_TINH_GIA_VT,"
           "DON_GIA_BAN,DON_GIA_DL,PHIEUSUACHUAVTPTGCID";
    // In the labour grid 6 is the unit price, 7 the quantity, 10 the discount and 11 the amount,
    // so the numbers differ from those of the parts grid. THU_TU comes last and holds the order of
    // entry.
    QTest::newRow("cld") << "PHIEU_SUA_CHUA_CONG_LD"
        << "PHIEUSUACHUAID,PHIEUSUACHUACONGLDID,MASCID,CONGLAODONGID,TEN_CONG_LD,TEN_DVT,DON_GIA,SO_LUONG,VAT,"
           "TOSUACHUAID,GIAM,THANH_TIEN,SO_TIEN_GIAM,TEN_KTV,GIA_VON,THANH_TIEN_DOI_TAC,TEN_DOI_TAC,THU_TU";
    QTest::newRow("clddongson") << "PHIEU_SUA_CHUA_CLD_DONG_SON"
        << "PHIEUSUACHUACLDDONGSONID,NHOM,PHIEUSUACHUAID,MASCID,TOSUACHUAID,DINHMUCDONGSONID,DIEN_GIAI,TEN_DVT,"
           "SO_LUONG,SO_CONG,DON_GIA,VAT,GIAM,THANH_TIEN,GIA_VON,SO_TIEN_GIAM,THANH_TIEN_DOI_TAC,TEN_DOI_TAC,IS_DONG,THU_TU";
    QTest::newRow("vtds") << "PHIEU_SUA_CHUA_VT_DS"
        << "PHIEUSUACHUAVTDSID,NHOM,PHIEUSUACHUAID,DVTID,VTPTID,TEN_VTPT,TEN_DVT,SO_LUONG,VI_TRI_KHO,IS_TAM_XUAT,"
           "IS_NO_KHACH,NGAY_TAM_XUAT,SL_TON,DON_GIA,VAT,THANH_TIEN,GIA_VON,IS_VT_DONG,SL_THUC_XUAT,GIAM_GIA,THU_TU";
    QTest::newRow("nhapxuat") << "PHK_NHAP_XUAT"
        << "PHIEUNXID,USERNAME,KHOID,NGHIEPVUID,SOPHIEUID,CHUYEN_KHO_MA,NGUOI_DAI_DIEN,GHI_CHU,NGAY_PHIEU,NGAYNX,"
           "DA_DONG_KY,DA_EXPORT,IS_HOAN_TAT,IS_PHIEU_NHAP,SU_DUNG,TEN_NCC,DIA_CHI_NCC,DIEN_THOAI_NCC,FAX_NCC,MST_NCC,"
           "EMAIL_NCC,NCCID,KHID,TEN_KH,DIA_CHI_KH,DIEN_THOAI_KH,FAX_KH,MST_KH,EMAIL_KH,SOPHIEUNX,TONG_TIEN,"
           "PHKDNDUTRUID,BIEN_SO,PHIEN_BAN";
    QTest::newRow("nhapxuatct") << "PHK_NHAP_XUAT_CHI_TIET"
        << "PHIEUSUACHUAID,PHKDNTTCTID,KHOID,VTPTID,PHIEUNXID,PHKDNDUTRUID,PHIEUBANVTID,PHKDNTTID,GHI_CHU,VI_TRI_KHO,"
           "TEN_VTPT,TEN_DVT,SO_LUONG,VAT,DON_GIA,THANH_TIEN,DON_GIA_SAU,DON_GIA_TRUOC,NGAY_NHAP_XUAT,THANH_TIEN_SAU,"
           "THANH_TIEN_TRUOC,TON_SAU,TON_TRUOC,IS_SU_DUNG,IS_PHIEU_NHAP,NGAY_TAO,DON_GIA_BAN_VTPT,TON_HIEN_TAI,"
           "SL_DE_NGHI,PHKNXCTID";
    QTest::newRow("dntt") << "PHK_DN_THONG_THUONG"
        << "PHKDNTTID,USERNAME,MAUDONHANGID,NCCID,TAI_USERNAME,SOPHIEUID,NGAY_TAO,NGAY_LAP,PHI_GUI_HANG,IS_HOAN_TAT,"
           "IS_SU_DUNG,LY_DO,DA_NHAP_KHO,NGAY_SUA,TEN_NCC,DIA_CHI_NCC,DIEN_THOAI_NCC,FAX_NCC,MST_NCC,EMAIL_NCC,KHOID,PHIEN_BAN";
    QTest::newRow("dnttct") << "PHK_DN_THONG_THUONG_CHI_TIET"
        << "PHIEUBANVTID,VTPTID,PHIEUSUACHUAID,PHKDNTTID,PHKDNTTCTID,SOPHIEUID,TEN_VTPT,TEN_DVT,SO_LUONG,SL_TON,"
           "QUY_CACH,KIEM_TRA_THU_KHO,GHI_CHU,DA_NHAP,SU_DUNG,SL_DA_NHAP,DON_GIA,NGAY_NHAP";
}

// Names and order are compared together as one string. A column inserted in the middle would shift
// the numbers after it and make grid code and tests read the wrong cells, so new columns belong at
// the end.
void tst_phieusc::cotBang()
{
    QFETCH(QString, bang);
    QFETCH(QString, cot);
    QCOMPARE(cotCuaBang(bang).join(QLatin1Char(',')), cot);
}

// The mark setters find lines by order and part code, and their last argument picks the table:
// false for the parts lines, true for the materials. They return whether such a line was found.
void tst_phieusc::ghiDauDong()
{
    const QString id = taoPhieuSC(QStringLiteral("SC.900001"));
    themDongVtpt(id, QStringLiteral("PT-A"));
    themDongVtpt(id, QStringLiteral("PT-A"));
    themDongVtpt(id, QStringLiteral("PT-B"));
    themDongVtDS(id, QStringLiteral("PT-A"));
    PhieuSC p;
    // PT-A is on two lines of this order, and one call must mark both.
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
    // 2.5 has an exact binary form, so passing it as a float loses nothing and the comparison is
    // exact.
    QVERIFY(p.setSlthucXuat(QStringLiteral("PT-B"), id, 2.5f, false));
    QCOMPARE(giaTri(QStringLiteral("SELECT SL_THUC_XUAT FROM PHIEU_SUA_CHUA_VTPT_GC WHERE VTPTID = 'PT-B'")).toDouble(),
             2.5);
    // No line of that part: false, nothing changed.
    QVERIFY(!p.setNoKhach(QStringLiteral("PT-X"), id, true, false));
    QVERIFY(!p.setTamXuat(QStringLiteral("PT-A"), maMoi(), true, false));

    // This setter takes its order from the object's own PHIEUSUACHUAID and not from an argument,
    // so it fails until that field is set.
    QVERIFY(!p.setDaNhapKho(true));   // no key yet
    p.PHIEUSUACHUAID = id;
    QVERIFY(p.setDaNhapKho(true));
    // The flag setDaNhapKho writes is the DA_XUAT_KHO column.
    QCOMPARE(giaTri(QStringLiteral("SELECT DA_XUAT_KHO FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"), {id}).toInt(), 1);
}

// Completing an order needs a valid time. Reopening needs none, and a key that matches no order
// gives false.
void tst_phieusc::hoanTat()
{
    const QString id = taoPhieuSC(QStringLiteral("SC.900002"));
    PhieuSC p;
    // Com_stmt_execute is the server's counter of executed prepared statements. If it has not
    // moved, the call was refused before anything was sent.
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

// A temporary issue in either table, a purchase request line or a stock issue line keeps a part
// from being deleted. An owed mark does not, nor does an issue made for another order, and an
// unknown order has nothing to protect.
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

// Calls the server function directly with one obstacle at a time; kiemTraXoaVtpt tests the client
// method for the same question.
void tst_phieusc::hamKiemTraXoa()
{
    QFETCH(QString, ghi);
    QFETCH(bool, choXoa);
    // The body runs once per data row, so the counter is static to give each run new numbers:
    // SC.910001 for the order and SC.920001 for the other order in the first run.
    static int n = 0;
    const QString id = taoPhieuSC(QStringLiteral("SC.91%1").arg(++n, 4, 10, QLatin1Char('0')));
    const QString vtpt = QStringLiteral("PT-K");
    // The same part is entered as a spare part and as a material, so each temporary issue case
    // marks one table and leaves the other clear.
    themDongVtpt(id, vtpt);
    themDongVtDS(id, vtpt);
    const QString khac = taoPhieuSC(QStringLiteral("SC.92%1").arg(n, 4, 10, QLatin1Char('0')));
    // The parent rows of the request and the stock slip are made in every case, so that the
    // branches below only add the detail line.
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
    // In the last case the function is asked about a key that was never stored, with the real
    // order's lines still in place under their own key.
    const QString phieu = ghi == QLatin1String("khongco") ? maMoi() : id;
    QCOMPARE(giaTri(QStringLiteral("SELECT kiem_tra_chua_tam_no_de_nghi_sc(?, ?)"), {phieu, vtpt}).toBool(), choXoa);
}

// The answer is read from the database at each call: the same part turns from deletable to blocked
// as soon as its line is marked as temporarily issued.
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
    // Without a part code the method warns and returns false before asking the server, which the
    // unchanged statement counter shows.
    QVERIFY(!p.kiemTraXoaVtpt(QString()));
    QCOMPARE(dr.last().title, QStringLiteral("Vtptid null"));
    QCOMPARE(demTrangThai(QStringLiteral("Com_stmt_execute")), truoc);
}

// Tests the parts grid model alone, without the dialog: unit price, amount, cost, stock data, the
// discount limit and the cells that may be edited.
void tst_phieusc::giaPhuTung()
{
    TabVTPTGCModelSC m;
    m.setTable(QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC"));
    // Manual submit keeps the edits in memory, and the filter "0" matches no row, so the model
    // starts empty but with the table's columns.
    m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    m.setFilter(QStringLiteral("0"));
    m.select();
    // Quantity (5) and discount (13) are put in place first without pricing, so the first
    // calculation already has both factors. The rows ask for 1.5 and 1.
    themDong(&m, {{5, 1.5}, {13, 0.0}});
    themDong(&m, {{5, 1.0}, {13, 0.0}});
    // The repair code is set before the part, so its factor and price basis are known when the
    // part's prices arrive: 100001 × 1.5 = 150001.5.
    QVERIFY(m.setData(m.index(0, 1), QStringLiteral("GB")));
    QVERIFY(m.setData(m.index(0, 2), QStringLiteral("PT-LOC-02")));
    QCOMPARE(m.index(0, 11).data(Qt::EditRole).toDouble(), 150001.5);
    // 150001 (truncated) × 1.5 at VAT 10: round(225001.5 × 1.1)
    QCOMPARE(m.index(0, 14).data(Qt::EditRole).toLongLong(), 247502LL);
    QCOMPARE(m.index(0, 23).data(Qt::EditRole).toLongLong(), 0LL);
    QCOMPARE(m.index(0, 6).data(Qt::EditRole).toString(), QStringLiteral("K2-03"));
    QCOMPARE(m.index(0, 10).data(Qt::EditRole).toDouble(), 7.0);
    // Its cost is the quantity times the dealer price it holds.
    QCOMPARE(m.index(0, 17).data(Qt::EditRole).toDouble(), 120001.5);
    // tongGiaVon gives the figure tinhTongTien last computed, so the sum has to run first. The
    // cost of 120001.5 is rounded to 120002 only in the total, and the second row has no part yet.
    m.tinhTongTien();
    QCOMPARE(m.tongGiaVon(), 120002LL);

    // The second row at dealer price; its own code decides the discount cap.
    QVERIFY(m.setData(m.index(1, 1), QStringLiteral("DL")));
    QVERIFY(m.setData(m.index(1, 2), QStringLiteral("PT-LOC-02")));
    // DL starts from the dealer price: 80001 × 1.5 = 120001.5.
    QCOMPARE(m.index(1, 11).data(Qt::EditRole).toDouble(), 120001.5);
    QVERIFY(m.setData(m.index(0, 13), 10.0));    // the maximum at sale price
    // 10.5 is above the limit of 10 set in initTestCase, which applies to the sale price line
    // only. The dealer price line below goes up to 100.
    QVERIFY(!m.setData(m.index(0, 13), 10.5));
    QVERIFY(m.setData(m.index(1, 13), 50.0));    // the grid last loaded GB, the row is DL
    QVERIFY(m.setData(m.index(1, 13), 100.0));
    QVERIFY(!m.setData(m.index(1, 13), 100.01));
    // A discount of 100 percent is allowed and brings the amount to exactly 0.
    QCOMPARE(m.index(1, 14).data(Qt::EditRole).toLongLong(), 0LL);

    // Marked for temporary issue: only the discount stays editable.
    m.QSqlTableModel::setData(m.index(1, 7), true);
    QVERIFY(!(m.flags(m.index(1, 5)) & Qt::ItemIsEnabled));
    QVERIFY(m.flags(m.index(1, 13)) & Qt::ItemIsEnabled);
}

// Tests the labour grid model alone. The repair code by itself sets the unit price, before a
// labour item has been chosen.
void tst_phieusc::giaCong()
{
    TabCldModelSC m;
    m.setTable(QStringLiteral("PHIEU_SUA_CHUA_CONG_LD"));
    m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    m.setFilter(QStringLiteral("0"));
    m.select();
    themDong(&m, {{7, 1.0}, {10, 0.0}});
    QVERIFY(m.setData(m.index(0, 2), QStringLiteral("C1")));
    // 99999 × 1.5 = 149998.5, and the half is cut off rather than rounded up.
    QCOMPARE(m.index(0, 6).data(Qt::EditRole).toLongLong(), 149998LL);
    // Entering the labour code fills the description from the labour catalogue.
    QVERIFY(m.setData(m.index(0, 3), QStringLiteral("CLD-01")));
    QCOMPARE(m.index(0, 4).data(Qt::EditRole).toString(), QStringLiteral("Bảo dưỡng cấp 1"));
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Phiếu SC ID"));
    QVERIFY(m.flags(m.index(0, 13)) & Qt::ItemIsEnabled);
}

// Saves an order that has a line in every grid, then updates it and opens it again. The three
// steps must agree on one row and one number.
void tst_phieusc::luuPhieuMoi()
{
    DV_PhieuSC d(QString(), nullptr);
    const QString id = idCuaDialog(d);
    QVERIFY(datText(&d, QStringLiteral("lineEditTenKh"), QStringLiteral("Công ty Vận tải Hòa Bình")));
    // The cells are filled without the pricing code, so the totals below follow from the fixed
    // amounts in datDong.
    datDong(&d, id);
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    // The number is given out by the save. It must turn up in the table, in the message and in the
    // number field.
    const QString so = giaTri(QStringLiteral("SELECT SOPHIEUID FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"), {id}).toString();
    QVERIFY2(so.startsWith(QLatin1String("SC.")), qPrintable(so));
    QCOMPARE(r.last().title, QStringLiteral("Thông tin"));
    QCOMPARE(r.last().text, QStringLiteral("Đã thêm phiếu ") + so);
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditSoPhieu"))->text(), so);
    // The total is parts plus labour, 1,000,000 + 500,000, without the 300,000 of body materials.
    // The profit agrees with that total less 10 percent VAT, 1,363,636, minus the labour and
    // material costs of 120,000 + 80,000. The leading bar shows that TEN_NV_SUA is stored as an
    // empty text and not as NULL, which CONCAT_WS would skip.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', TEN_NV_SUA, DA_CHI_HH, TINH_TRANG, HOAN_TAT, DA_XUAT_KHO, "
                                   "USERNAME, TEN_CVDV, TEN_KH, TONG_TIEN, LOI_NHUAN, GHI_CHU_QUYET_TOAN) "
                                   "FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"), {id}).toString(),
             QStringLiteral("|0|1|0|0|cvdv.sc|Lê Cố Vấn|Công ty Vận tải Hòa Bình|1500000|1163636|"
                            "Bảo hành 3 tháng cho phụ tùng thay thế."));
    QVERIFY(giaTri(QStringLiteral("SELECT HDID IS NULL AND NGAY_XUAT_HOA_DON IS NULL FROM PHIEU_SUA_CHUA "
                                  "WHERE PHIEUSUACHUAID = ?"), {id}).toBool());
    // The hidden grids are stored with their flags.
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(IS_DONG ORDER BY IS_DONG) FROM PHIEU_SUA_CHUA_CLD_DONG_SON "
                                   "WHERE PHIEUSUACHUAID = ?"), {id}).toString(), QStringLiteral("0,1"));
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(VTPTID, ':', IS_VT_DONG) ORDER BY VTPTID) "
                                   "FROM PHIEU_SUA_CHUA_VT_DS WHERE PHIEUSUACHUAID = ?"), {id}).toString(),
             QStringLiteral("VT-D:1,VT-S:0"));
    // The material tab still shows its own sum, although the order's total leaves it out.
    QCOMPARE(tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxTongTienVtd"))->value(), 300000.0);

    // A second save updates the same row.
    QVERIFY(datText(&d, QStringLiteral("lineEditTenKh"), QStringLiteral("Công ty Vận tải Hòa Bình 2")));
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    // The responder counts every window since it was created, so the second message is number 2.
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().text, QStringLiteral("Đã cập nhật phiếu ") + so);
    // The pattern matches both the old and the new customer name, so an update that inserted a
    // second order would give 2.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_SUA_CHUA WHERE TEN_KH LIKE 'Công ty Vận tải Hòa Bình%'"))
                 .toInt(), 1);
    QCOMPARE(dem(QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC"), id), 1LL);

    // Opened again by its key, it shows what was stored.
    DV_PhieuSC lai(id, nullptr);
    QCOMPARE(tim<QLineEdit>(&lai, QStringLiteral("lineEditSoPhieu"))->text(), so);
    // Two material rows are stored for this order, but only the one flagged as body material
    // belongs in this grid.
    QCOMPARE(luoi(&lai, "tableViewVtDong")->rowCount(), 1);
    QCOMPARE(tim<QPushButton>(&lai, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Cập nhật"));
}

// A save that fails halfway must undo what it has written and keep the pending lines, so that the
// user can correct one cell and save again.
void tst_phieusc::luuLoiRoiLuuLai()
{
    DV_PhieuSC d(QString(), nullptr);
    const QString id = idCuaDialog(d);
    // The labour line has no key: its grid fails after the header and the parts were written.
    datDong(&d, id, QString(QLatin1String("")));
    // The key cell is overwritten with a null value through the base class.
    QSqlTableModel *cld = luoi(&d, "tableViewCld");
    cld->QSqlTableModel::setData(cld->index(0, 1), QVariant(QVariant::String));
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi cập nhật"));
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Lỗi cập nhật tab ")), qPrintable(r.last().text));
    // The header was written before the labour grid failed, so finding no header shows that the
    // whole save was rolled back. The button keeps its label for a new order.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"), {id}).toInt(), 0);
    QCOMPARE(dem(QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC"), id), 0LL);
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Thêm mới"));

    // Only the key is repaired and no line is entered again. The counts below show that the failed
    // attempt neither lost the pending rows nor stored them twice.
    cld->QSqlTableModel::setData(cld->index(0, 1), maMoi());
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(2));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Đã thêm phiếu SC.")));
    for (const char *b : {"PHIEU_SUA_CHUA", "PHIEU_SUA_CHUA_VTPT_GC", "PHIEU_SUA_CHUA_CONG_LD"})
        QCOMPARE(dem(QLatin1String(b), id), 1LL);
    QCOMPARE(dem(QStringLiteral("PHIEU_SUA_CHUA_VT_DS"), id), 2LL);
    QCOMPARE(dem(QStringLiteral("PHIEU_SUA_CHUA_CLD_DONG_SON"), id), 2LL);
}

// Labour lines come back on screen and on the estimate in the order they were entered,
// whatever their keys say.
void tst_phieusc::thuTuCongLd()
{
    DV_PhieuSC d(QString(), nullptr);
    const QString id = idCuaDialog(d);
    QVERIFY(datText(&d, QStringLiteral("lineEditTenKh"), QStringLiteral("Công ty Vận tải Hòa Bình")));
    const QStringList ten = {QStringLiteral("Thay dầu động cơ"), QStringLiteral("Sửa phanh"),
                             QStringLiteral("Kiểm tra điện")};
    QSqlTableModel *cld = luoi(&d, "tableViewCld");
    // Only the descriptions are compared later, so they must differ from each other for the order
    // to be visible.
    QVERIFY(themCongLdKhoaNguoc(&d, cld, ten));
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Thông tin"));
    QCOMPARE(dem(QStringLiteral("PHIEU_SUA_CHUA_CONG_LD"), id), 3LL);
    // The order is checked three times: in the grid that was just saved, in a dialog opened
    // afresh, and in the printed estimate.
    QCOMPARE(cotCuaMoHinh(cld, 4), ten);
    DV_PhieuSC lai(id, nullptr);
    QCOMPARE(cotCuaMoHinh(luoi(&lai, "tableViewCld"), 4), ten);
    // The order column stays hidden like the other keys.
    QSqlTableModel *cldLai = luoi(&lai, "tableViewCld");
    // The column number is looked up by name in the source model and then used on the view, which
    // works while the proxy keeps the columns in place.
    QVERIFY(tim<QTableView>(&lai, QStringLiteral("tableViewCld"))->isColumnHidden(cldLai->fieldIndex(QStringLiteral("THU_TU"))));
    QTemporaryDir thuMuc;
    LimeReport::ReportEngine::datThuMucThu(thuMuc.path());
    // The print functions are static and take only the order's key, so they show what was saved
    // and not what a dialog holds.
    PhieuSC::inDuToanSC(id);
    LimeReport::ReportEngine::datThuMucThu(QString());
    const BanIn in = docBanIn(thuMuc.path(), QStringLiteral("001_dv_bang_du_toan_sua_chua"));
    QVERIFY(in.co);
    QVERIFY2(in.loi.isEmpty(), qPrintable(in.loi));
    QString sai;
    QVERIFY2(theoThuTu(in.vanBan, ten, &sai), qPrintable(sai + QStringLiteral("\n") + in.vanBan));
}

// mau is the position of the print function in the array used by the test, so the rows here and
// that array must stay in step.
void tst_phieusc::soKmCoPhanCach_data()
{
    QTest::addColumn<int>("mau");
    QTest::addColumn<QString>("tep");
    QTest::newRow("order") << 0 << "001_dv_phieu_sua_chua";
    QTest::newRow("estimate") << 1 << "001_dv_bang_du_toan_sua_chua";
    QTest::newRow("settlement") << 2 << "001_dv_phieu_sc_quyet_toan";
    QTest::newRow("issue request") << 3 << "001_dv_phieu_sc_dn_xuat_vtpt";
}

// The odometer reading prints with its thousands separated, as the figures beside it.
void tst_phieusc::soKmCoPhanCach()
{
    QFETCH(int, mau);
    QFETCH(QString, tep);
    const QString id = maMoi();
    // The order has no lines at all, so the prints must also cope with a header alone. The number
    // ends in mau, which keeps it different from row to row.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, TEN_KH, SO_KM_CU, SO_KM_MOI) "
                                "VALUES (?, ?, 'Nhà xe Phương Nam', 61200, 61200)"),
                 {id, QStringLiteral("SC.KM%1").arg(mau)}));
    QTemporaryDir thuMuc;
    LimeReport::ReportEngine::datThuMucThu(thuMuc.path());
    void (*const in[])(const QString &) = {&PhieuSC::inPhieuSC, &PhieuSC::inDuToanSC, &PhieuSC::inPhieuQuyetToan,
                                           &PhieuSC::inPhieuDeNghiXuatVTPT};
    // Only one print is made into a fresh directory, which is why the expected file name starts
    // with 001.
    in[mau](id);
    LimeReport::ReportEngine::datThuMucThu(QString());
    const BanIn b = docBanIn(thuMuc.path(), tep);
    QVERIFY(b.co);
    QVERIFY2(b.loi.isEmpty(), qPrintable(b.loi));
    QVERIFY2(b.vanBan.contains(QStringLiteral("Số km: 61.200")), qPrintable(b.vanBan));
}

// Choosing a vehicle brings its customer into the order. Typing a plate that does not exist must
// warn and leave that choice as it was.
void tst_phieusc::bienSoKhongCo()
{
    // The customer and vehicle stay in the database, and tuBaoGia names the same two keys in its
    // quotation.
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, MAIL) VALUES ('KH900001', 'Nhà xe Phương Nam', "
                                "'pn@example.vn')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO XE_SUA_CHUA (BIEN_SO, KHID, SO_KHUNG, NGUOI_LIEN_HE) VALUES "
                                "('51C-999.01', 'KH900001', 'RLQ-0001', 'Anh Tâm')")));
    DV_PhieuSC d(QString(), nullptr);
    const QString id = idCuaDialog(d);
    QVERIFY(d.khiChonXeSC(QStringLiteral("51C-999.01")));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTenKh"))->text(), QStringLiteral("Nhà xe Phương Nam"));
    DialogResponder r;
    QVERIFY(datText(&d, QStringLiteral("lineEditBienSoXe"), QStringLiteral("99Z-000.00")));
    // The slot is called by name through the meta-object, as if Enter had been pressed in the
    // plate field.
    QMetaObject::invokeMethod(&d, "on_lineEditBienSoXe_returnPressed");
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Không tìm thấy biển số"));
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(2));
    // The stored plate is the last vehicle that was found and not the unknown text in the field.
    // The e-mail came from the customer record.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', BIEN_SO, KHID, EMAIL_KH) FROM PHIEU_SUA_CHUA "
                                   "WHERE PHIEUSUACHUAID = ?"), {id}).toString(),
             QStringLiteral("51C-999.01|KH900001|pn@example.vn"));
}

// loai selects the print function by position, and its order differs from the one in
// soKmCoPhanCach. It also decides which amounts are checked, so rows cannot be reordered here
// alone.
void tst_phieusc::inBonMau_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<QString>("tep");
    QTest::addColumn<QString>("tieuDe");
    QTest::newRow("de nghi xuat") << 0 << "dv_phieu_sc_dn_xuat_vtpt" << "PHIẾU ĐỀ NGHỊ XUẤT VẬT TƯ - PHỤ TÙNG";
    QTest::newRow("phieu sc") << 1 << "dv_phieu_sua_chua" << "PHIẾU YÊU CẦU SỬA CHỮA";
    QTest::newRow("du toan") << 2 << "dv_bang_du_toan_sua_chua" << "BẢNG DỰ TOÁN SỬA CHỮA";
    QTest::newRow("quyet toan") << 3 << "dv_phieu_sc_quyet_toan" << "PHIẾU QUYẾT TOÁN SỬA CHỮA";
}

// Checks each print twice: the JSON record for the template, variables and error, and the text for
// what the reader sees.
void tst_phieusc::inBonMau()
{
    QFETCH(int, loai);
    QFETCH(QString, tep);
    QFETCH(QString, tieuDe);
    const QString id = maMoi();
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, TEN_KH, BIEN_SO, TONG_TIEN, "
                                "TEN_CVDV, NGAY_GIO_NHAN) VALUES (?, ?, 'Công ty Vận tải Hòa Bình', '51C-123.45', "
                                "1650000, 'Trần Cố Vấn', '2026-12-15 08:30:00')"),
                 {id, QStringLiteral("SC.95%1").arg(loai, 4, 10, QLatin1Char('0'))}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, TEN_VTPT, TEN_DVT, "
                                "SL_YEU_CAU, DON_GIA, THANH_TIEN) VALUES (?, 'PT-LOC-02', 'Lọc nhiên liệu', 'Cái', 2, "
                                "150001.5, 330003)"), {id}));
    QTemporaryDir thuMuc;
    LimeReport::ReportEngine::datThuMucThu(thuMuc.path());
    const std::function<void(const QString &)> in[] = {PhieuSC::inPhieuDeNghiXuatVTPT, PhieuSC::inPhieuSC,
                                                       PhieuSC::inDuToanSC, PhieuSC::inPhieuQuyetToan};
    in[loai](id);
    LimeReport::ReportEngine::datThuMucThu(QString());
    // A file that is missing or cannot be opened gives an empty array. The JSON then has no
    // template name, and the template check fails.
    auto doc = [&](const QString &ten) {
        QFile f(thuMuc.filePath(ten));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QJsonObject js = QJsonDocument::fromJson(doc(QStringLiteral("001_%1.json").arg(tep))).object();
    QCOMPARE(js.value(QStringLiteral("error")).toString(), QString());
    QVERIFY(js.value(QStringLiteral("template")).toString().endsWith(QStringLiteral("/tralon_report/%1.lrxml").arg(tep)));
    const QJsonArray bien = js.value(QStringLiteral("variables")).toArray();
    // The settlement passes five variables to its report and the others one. The first is the
    // order's key in all four.
    QCOMPARE(bien.size(), loai == 3 ? 5 : 1);
    QCOMPARE(bien.at(0).toObject().value(QStringLiteral("value")).toString(), id);
    const QString van = QString::fromUtf8(doc(QStringLiteral("001_%1.txt").arg(tep)));
    for (const QString &c : {tieuDe, QStringLiteral("Công ty Vận tải Hòa Bình"), QStringLiteral("Lọc nhiên liệu")})
        QVERIFY2(van.contains(c), qPrintable(c));
    // Only the estimate and the settlement, numbers 2 and 3, are checked for the total.
    if (loai >= 2)
        QVERIFY(van.contains(QStringLiteral("1.650.000")));
    // The settlement is paid against: its total split at VAT 10 and in words.
    if (loai == 3)
        for (const QString &c : {QStringLiteral("Cộng tiền trước thuế"), QStringLiteral("1.500.000 đ"),
                                 QStringLiteral("Thuế GTGT (10%)"), QStringLiteral("150.000 đ"),
                                 QStringLiteral("Bằng chữ: Một triệu sáu trăm năm mươi nghìn đồng")})
            QVERIFY2(van.contains(c), qPrintable(c + QStringLiteral("\n") + van));
}

// The order's prints show the bin the stock of the current warehouse holds for each part and
// material now, in its column, whatever the line kept when it was saved.
void tst_phieusc::inViTriTonKho()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DVTID, DON_GIA_BAN, DON_GIA_DL) "
                                "VALUES ('PT-VT-01', 'Bạc đạn', 'Cái', 'CAI', 90000, 70000), "
                                "('VT-VT-02', 'Keo dán', 'Tuýp', 'TUYP', 30000, 20000)")));
    // PT-VT-01 also lies in another warehouse, in bin X0-00. That bin must not be printed, so the
    // lookup has to be limited to the current warehouse.
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT, VI_TRI_KHO) VALUES "
                                "('PT-VT-01', ?, 4, 'K7-01'), ('VT-VT-02', ?, 9, 'K8-01'), ('PT-VT-01', 'KHAC', 1, 'X0-00')"),
                 {Common::thamSo.khoHienTai.get(), Common::thamSo.khoHienTai.get()}));
    DV_PhieuSC d(QString(), nullptr);
    d.show();
    // The parts are typed into grid cells, so the dialog must be on screen before the input
    // starts.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const QString id = idCuaDialog(d);
    QVERIFY(datText(&d, QStringLiteral("lineEditTenKh"), QStringLiteral("Công ty Vận tải Hòa Bình")));
    QVERIFY(bam(&d, QStringLiteral("toolButtonInsert")));
    auto *vt = tim<QTableView>(&d, QStringLiteral("tableViewVTPTGC"));
    // The cell is given as an index of the source model and turned into the view's index by
    // oTrenView, because typing happens in the view.
    QVERIFY(goVaoO(vt, oTrenView(vt, luoi(&d, "tableViewVTPTGC")->index(0, 2)), QStringLiteral("PT-VT-01")));
    QVERIFY(bam(&d, QStringLiteral("toolButtonThemVtd")));
    auto *vtd = tim<QTableView>(&d, QStringLiteral("tableViewVtDong"));
    QVERIFY(goVaoO(vtd, oTrenView(vtd, luoi(&d, "tableViewVtDong")->index(0, 4)), QStringLiteral("VT-VT-02")));
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Thông tin"));
    // One part line and one material line were stored, so an empty row or a missing one would show
    // here.
    QCOMPARE(dem(QStringLiteral("PHIEU_SUA_CHUA_VTPT_GC"), id) + dem(QStringLiteral("PHIEU_SUA_CHUA_VT_DS"), id), 2LL);
    // Both moved in the warehouse after the order was made.
    QVERIFY(chay(QStringLiteral("UPDATE TON_KHO SET VI_TRI_KHO = CONCAT(LEFT(VI_TRI_KHO, 3), '11') "
                                "WHERE VTPTID IN ('PT-VT-01', 'VT-VT-02') AND KHOID = ?"), {Common::thamSo.khoHienTai.get()}));

    QTemporaryDir thuMuc;
    LimeReport::ReportEngine::datThuMucThu(thuMuc.path());
    // All three prints go to the same directory and are numbered in the order of the calls, which
    // gives the prefixes 001 to 003 expected below.
    PhieuSC::inPhieuSC(id);
    PhieuSC::inDuToanSC(id);
    PhieuSC::inPhieuDeNghiXuatVTPT(id);
    LimeReport::ReportEngine::datThuMucThu(QString());
    // The update changed K7-01 to K7-11 and K8-01 to K8-11. The material's bin is expected only on
    // the issue request; the other two are checked for the part's bin alone.
    const struct { const char *tep; QStringList viTri; } mau[] = {
        {"001_dv_phieu_sua_chua", {QStringLiteral("K7-11")}},
        {"002_dv_bang_du_toan_sua_chua", {QStringLiteral("K7-11")}},
        {"003_dv_phieu_sc_dn_xuat_vtpt", {QStringLiteral("K7-11"), QStringLiteral("K8-11")}},
    };
    for (const auto &m : mau) {
        const BanIn b = docBanIn(thuMuc.path(), QLatin1String(m.tep));
        QVERIFY2(b.co && b.loi.isEmpty(), qPrintable(QLatin1String(m.tep) + b.loi));
        QVERIFY(!b.trang.isEmpty());
        // The column is found by its heading, whose box gives the left edge against which the bin
        // codes are measured.
        QRectF cot;
        for (const BanIn::Muc &o : b.trang.first())
            if (o.chu.startsWith(QStringLiteral("Vị trí")))
                cot = o.hop;
        // A default QRectF is empty and therefore not valid, so this fails when no heading was
        // found on the first page.
        QVERIFY2(cot.isValid(), m.tep);
        for (const QString &v : m.viTri) {
            // Finding the code in the text is not enough. It must start at the heading's left
            // edge, within 0.01, and stand lower on the page.
            bool duoiCot = false;
            for (const BanIn::Muc &o : b.trang.first())
                if (o.chu == v)
                    duoiCot = qAbs(o.hop.left() - cot.left()) < 0.01 && o.hop.top() > cot.top();
            QVERIFY2(duoiCot, qPrintable(v + QStringLiteral(" / ") + b.vanBan));
        }
        // The bins from before the move and the bin of the other warehouse must be absent, which
        // rules out a copy kept on the order line.
        for (const QString &cu : {QStringLiteral("K7-01"), QStringLiteral("K8-01"), QStringLiteral("X0-00")})
            QVERIFY2(!b.vanBan.contains(cu), qPrintable(cu + QStringLiteral(" / ") + b.vanBan));
    }
}

// A new line has to arrive ready for pricing: the order's key, quantity 1, repair code KH, the
// default VAT and a discount of 0.
void tst_phieusc::themDongMoi()
{
    DV_PhieuSC d(QString(), nullptr);
    QVERIFY(bam(&d, QStringLiteral("toolButtonInsert")));
    QVERIFY(bam(&d, QStringLiteral("toolButtonThemCongLd")));
    QSqlTableModel *vt = luoi(&d, "tableViewVTPTGC");
    QSqlTableModel *cld = luoi(&d, "tableViewCld");
    QCOMPARE(vt->rowCount(), 1);
    auto o = [](QSqlTableModel *m, int c) { return m->index(0, c).data(Qt::EditRole); };
    QCOMPARE(o(vt, 0).toString(), d.layIdPhieu());
    QCOMPARE(o(vt, 5).toDouble(), 1.0);
    QCOMPARE(o(vt, 1).toString(), QStringLiteral("KH"));
    QCOMPARE(o(vt, 12).toDouble(), 10.0);
    QCOMPARE(o(vt, 13).toDouble(), 0.0);
    QVERIFY(!o(vt, 13).isNull());
    QCOMPARE(o(vt, 20).toBool(), true);
    QCOMPARE(o(cld, 2).toString(), QStringLiteral("KH"));
    // A labour line gets its key when it is added and not at the save. 36 characters is a UUID
    // without braces.
    QCOMPARE(o(cld, 1).toString().size(), 36);
    // Ctrl+I in a focused grid adds a line there too.
    QTableView *v = tim<QTableView>(&d, QStringLiteral("tableViewCld"));
    d.show();
    // The shortcut adds its line to the grid that has the focus, so the window must be active and
    // the focus settled before the key is sent. The key goes to the dialog and not to the grid.
    QApplication::setActiveWindow(&d);
    v->setFocus();
    QTRY_VERIFY(v->hasFocus());
    QTest::keyClick(&d, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(cld->rowCount(), 2);
}

// A part picked in the finder goes into the current cell if that is empty, and otherwise into a
// new line unless the part is already listed. Without a current cell nothing happens.
void tst_phieusc::nhanVtptTuTim()
{
    DV_PhieuSC d(QString(), nullptr);
    QSqlTableModel *vt = luoi(&d, "tableViewVTPTGC");
    // No current cell: nothing is written.
    d.nhanDuLieuVtptID(QStringLiteral("PT-LOC-02"));
    QCOMPARE(vt->rowCount(), 0);
    QVERIFY(bam(&d, QStringLiteral("toolButtonInsert")));
    // Column 2 is the part code. Adding a line is followed by this explicit choice of cell,
    // because the pick depends on which cell is current.
    datOHienTai(&d, "tableViewVTPTGC", 0, 2);
    d.nhanDuLieuVtptID(QStringLiteral("PT-LOC-02"));   // the empty cell takes it
    QCOMPARE(vt->rowCount(), 1);
    QCOMPARE(vt->index(0, 2).data().toString(), QStringLiteral("PT-LOC-02"));
    d.nhanDuLieuVtptID(QStringLiteral("PT-LOC-02"));   // already a line
    QCOMPARE(vt->rowCount(), 1);
    d.nhanDuLieuVtptID(QStringLiteral("PT-LOC-03"));   // the current cell holds a part
    QCOMPARE(vt->rowCount(), 2);
    QCOMPARE(vt->index(1, 2).data().toString(), QStringLiteral("PT-LOC-03"));
    // The line added by the pick has the same defaults as one added with the button.
    QCOMPARE(vt->index(1, 1).data().toString(), QStringLiteral("KH"));
    QCOMPARE(vt->index(1, 5).data(Qt::EditRole).toDouble(), 1.0);

    // Materials: an empty current cell takes the code without the duplicate test.
    QSqlTableModel *vtd = luoi(&d, "tableViewVtDong");
    QVERIFY(bam(&d, QStringLiteral("toolButtonThemVtd")));
    // Column 17 marks the line as body material, which separates it from the rows of the other
    // material grid in the same table.
    QCOMPARE(vtd->index(0, 17).data(Qt::EditRole).toBool(), true);
    datOHienTai(&d, "tableViewVtDong", 0, 4);
    d.nhanDuLieuVtptDong(QStringLiteral("PT-LOC-03"));
    QCOMPARE(vtd->index(0, 4).data().toString(), QStringLiteral("PT-LOC-03"));
    d.nhanDuLieuVtptDong(QStringLiteral("PT-LOC-03"));
    // The current cell is filled now, so the duplicate test applies and the repeated pick adds
    // nothing.
    QCOMPARE(vtd->rowCount(), 1);
    d.nhanDuLieuVtptDong(QStringLiteral("PT-LOC-02"));
    QCOMPARE(vtd->rowCount(), 2);
    QCOMPARE(vtd->index(1, 4).data().toString(), QStringLiteral("PT-LOC-02"));
    QCOMPARE(vtd->index(1, 14).data(Qt::EditRole).toDouble(), 10.0);
}

// Deleting from the row menu must obey the server's check for parts and mark the row for removal
// only, since nothing is saved here.
void tst_phieusc::xoaDong()
{
    const QString id = taoPhieuSC(QStringLiteral("SC.960001"));
    themDongVtpt(id, QStringLiteral("PT-TX"));
    themDongVtpt(id, QStringLiteral("PT-NO"));
    chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA_VTPT_GC SET IS_TAM_XUAT = 1 WHERE PHIEUSUACHUAID = ? AND VTPTID = 'PT-TX'"), {id});
    chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA_VTPT_GC SET IS_NO_KHACH = 1 WHERE PHIEUSUACHUAID = ? AND VTPTID = 'PT-NO'"), {id});
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_CONG_LD (PHIEUSUACHUAID, PHIEUSUACHUACONGLDID) VALUES (?, ?)"),
         {id, maMoi()});
    DV_PhieuSC d(id, nullptr);
    d.show();
    QSqlTableModel *vt = luoi(&d, "tableViewVTPTGC");
    QSqlTableModel *cld = luoi(&d, "tableViewCld");
    QCOMPARE(vt->rowCount(), 2);
    QCOMPARE(vt->index(0, 2).data().toString(), QStringLiteral("PT-TX"));
    {
        // A temporarily issued line is refused by the server function, for the row clicked.
        DialogResponder r;
        QVERIFY(bamMenuDong(&d, QStringLiteral("tableViewVTPTGC"), 0));
        QVERIFY(r.waitFor(1));
        // Exactly one window is allowed, the refusal. A second one would mean that something else
        // was asked or reported.
        QCOMPARE(r.seen.size(), 1);
        QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
        QCOMPARE(r.last().text, QStringLiteral("Mục này không thể xóa. Vì: đã đề nghị mua, tạm xuất hoặc đã xuất kho"));
        QVERIFY(!vt->isDirty());
    }
    {
        // An owed line, drawn read-only, goes.
        DialogResponder r;
        QVERIFY(bamMenuDong(&d, QStringLiteral("tableViewVTPTGC"), 1));
        // No window is expected, so there is none to wait for. The pending work is allowed to
        // finish before the list is checked.
        QVERIFY(r.choXuLyXong());
        QVERIFY2(r.seen.isEmpty(), qPrintable(r.last().text));
        // Until the grid is submitted, the row stays in the model and only carries a deletion
        // mark. The mark has to be on the clicked row and not on its neighbour.
        QVERIFY(GiaDong::laDongXoa(vt, 1));
        QVERIFY(!GiaDong::laDongXoa(vt, 0));
    }
    // A labour line goes without a check; a right click below the last row removes nothing.
    QVERIFY(bamMenuDong(&d, QStringLiteral("tableViewCld"), -1));
    QVERIFY(!cld->isDirty());
    QVERIFY(bamMenuDong(&d, QStringLiteral("tableViewCld"), 0));
    QVERIFY(cld->isDirty());
}

// The word before a colon in ghi describes the goods and the word after it adds a second
// condition. The rows cover goods not yet issued, unsaved changes, a wrong time and a refusal by
// the server.
void tst_phieusc::hoanTatTuForm_data()
{
    QTest::addColumn<QString>("ghi");    // what stands against the part line
    QTest::addColumn<QString>("nhap");   // the completion time typed
    QTest::addColumn<QString>("tieuDe"); // the last window seen, empty when completed
    QTest::addColumn<QString>("ketQua");
    QTest::newRow("chua xuat") << "" << "" << "Hàng hóa chưa xuất" << "0|-";
    // An issue line with IS_SU_DUNG 0 does not count as issued, while xuat1 has the value 1 and
    // passes.
    QTest::newRow("xuat chua dung") << "xuat0" << "" << "Hàng hóa chưa xuất" << "0|-";
    // The order was received at 10:00 on this day. Completion in the same minute is accepted, and
    // 09:59 further down is refused.
    QTest::newRow("no khach") << "nokhach" << "01/05/2024 10:00" << "" << "1|2024-05-01 10:00";
    QTest::newRow("phieu xuat da dung") << "xuat1" << "02/05/2024 16:30" << "" << "1|2024-05-02 16:30";
    // The text has the expected shape, but February has no 31st day, so it is refused as a format
    // error.
    QTest::newRow("ngay khong co") << "nokhach" << "31/02/2024 10:00" << "Lỗi định dạng" << "0|-";
    QTest::newRow("nam thang ngay") << "nokhach" << "2024/05/01 10:00" << "Lỗi định dạng" << "0|-";
    QTest::newRow("truoc ngay nhan") << "nokhach" << "01/05/2024 09:59" << "Lỗi" << "0|-";
    // Unsaved changes in the header or in a grid stop the completion before a time is asked for,
    // so nhap is not used in these two rows.
    QTest::newRow("sua dau chua luu") << "nokhach:dau" << "" << "Chưa lưu phiếu" << "0|-";
    QTest::newRow("dong chua luu") << "nokhach:dong" << "" << "Chưa lưu phiếu" << "0|-";
    QTest::newRow("may chu tu choi") << "nokhach:tuchoi" << "01/05/2024 10:00" << "Lỗi cập nhật" << "0|-";
}

void tst_phieusc::hoanTatTuForm()
{
    QFETCH(QString, ghi);
    QFETCH(QString, nhap);
    QFETCH(QString, tieuDe);
    QFETCH(QString, ketQua);
    static int n = 0;
    // Each data row gets an order of its own, SC.970001 for the first, because the counter
    // outlives the call.
    const QString id = taoPhieuSC(QStringLiteral("SC.97%1").arg(++n, 4, 10, QLatin1Char('0')));
    // The receiving time is the lower bound for the completion time.
    chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA SET NGAY_GIO_NHAN = '2024-05-01 10:00:00', TEN_KH = 'Nhà xe Hải Vân' "
                        "WHERE PHIEUSUACHUAID = ?"), {id});
    themDongVtpt(id, QStringLiteral("PT-HT"));
    chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_CONG_LD (PHIEUSUACHUAID, PHIEUSUACHUACONGLDID) VALUES (?, ?)"),
         {id, maMoi()});   // labour plays no part
    // The prefix test also catches the variants with a colon. Their part is owed to the customer,
    // so they pass the goods check and fail only for their own reason.
    if (ghi.startsWith(QLatin1String("nokhach")))
        chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA_VTPT_GC SET IS_NO_KHACH = 1 WHERE PHIEUSUACHUAID = ?"), {id});
    if (ghi.startsWith(QLatin1String("xuat"))) {
        const QString px = maMoi();
        chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT (PHIEUNXID) VALUES (?)"), {px});
        // The comparison is bound as the IS_SU_DUNG value: 1 for xuat1 and 0 for xuat0.
        chay(QStringLiteral("INSERT INTO PHK_NHAP_XUAT_CHI_TIET (PHIEUNXID, PHIEUSUACHUAID, VTPTID, IS_SU_DUNG) "
                            "VALUES (?, ?, 'PT-HT', ?)"), {px, id, ghi == QLatin1String("xuat1")});
    }
    DV_PhieuSC d(id, nullptr);
    // The change is made after the order was opened and is never saved, which leaves the header
    // modified.
    if (ghi.endsWith(QLatin1String(":dau")))
        tim<QTextEdit>(&d, QStringLiteral("textEditYeuCauKH"))->setPlainText(QStringLiteral("Thêm yêu cầu"));
    if (ghi.endsWith(QLatin1String(":dong")))
        QVERIFY(bam(&d, QStringLiteral("toolButtonThemCongLd")));
    DialogResponder r;
    // An input dialog is also a QDialog, so it has to be tested first, otherwise it would be
    // rejected before the time was typed. nhap is captured by value because the handler runs
    // later.
    r.then([nhap](QWidget *w) {
        if (auto *in = qobject_cast<QInputDialog *>(w)) {
            in->setTextValue(nhap);
            in->accept();
        } else if (auto *hop = qobject_cast<QDialog *>(w)) {
            hop->reject();
        }
    });
    const bool tuChoi = ghi.endsWith(QLatin1String(":tuchoi"));
    // The trigger refuses every update of an order, so it is created only after the rows above
    // have been prepared and the dialog is open.
    if (tuChoi)
        QVERIFY(chay(QStringLiteral("CREATE TRIGGER tu_choi_hoan_tat BEFORE UPDATE ON PHIEU_SUA_CHUA FOR EACH ROW "
                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'khong hoan tat'")));
    QVERIFY(bam(&d, QStringLiteral("pushButtonHoanTat")));
    QVERIFY(r.waitFor(1));
    if (tuChoi) {
        // The first window is the time prompt and the second the server's refusal.
        QVERIFY(r.waitFor(2));
        // Dropped before the message is checked, because a failed check returns from the function
        // and the trigger would then block the order updates of later tests.
        QVERIFY(chay(QStringLiteral("DROP TRIGGER tu_choi_hoan_tat")));
        // The Part's text, then why.
        QVERIFY2(r.last().text.startsWith(QStringLiteral("Không thể cập nhật được trạng thái hoàn tất, bạn hãy thử lại sau\n")),
                 qPrintable(r.last().text));
        QVERIFY2(r.last().text.contains(QStringLiteral("khong hoan tat")), qPrintable(r.last().text));
    }
    QCOMPARE(hoanTatCua(id), ketQua);
    const bool xong = ketQua.startsWith(QLatin1Char('1'));
    if (xong) {
        // On success the time prompt is the only window; no confirmation follows.
        QCOMPARE(r.seen.size(), 1);
        QCOMPARE(r.last().title, QStringLiteral("Nhập ngày giờ hoàn thành"));
        QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditHoanTat"))->text(), nhap);
    } else {
        QCOMPARE(r.last().title, tieuDe);
    }
    // A completed order can be neither saved nor completed again. After any refusal both buttons
    // must stay usable so that the user can try again.
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->isEnabled(), !xong);
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonHoanTat"))->isEnabled(), !xong);
}

// An order made from a quotation copies its customer, vehicle and lines, takes the advisor from
// the login, and must leave the quotation as it was.
void tst_phieusc::tuBaoGia()
{
    const QString bg = maMoi();
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO PHIEU_BAO_GIA (PHIEUBAOGIAID, SOPHIEUID, KHID, BIEN_SO, NHANVIENID, TEN_KH, PHIEU_DX_CHI_HH, "
        "NGAY_BAO_GIA, YEU_CAU_KH, HOAN_TAT, TEN_CVDV) VALUES (?, 'BG.980001', 'KH900001', '51C-999.01', 'NV000007', "
        "'Nhà xe Phương Nam', 'DX.000004', '2026-11-20', 'Thay lọc', 0, 'Người báo giá')"), {bg}));
    // The quoted parts are marked as temporarily issued on purpose: that mark must not pass to the
    // order, for which nothing has been issued.
    for (const char *vt : {"PT-LOC-02", "PT-LOC-03"})
        QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAO_GIA_VTPT_GC (PHIEUBAOGIAID, MASCID, VTPTID, SL_YEU_CAU, "
                                    "IS_TAM_XUAT, IS_VT_PHU_TUNG) VALUES (?, 'KH', ?, 2, 1, 1)"),
                     {bg, QLatin1String(vt)}));
    // The quotation's labour key is kept so that the end of the test can show the order's line
    // received a different one.
    const QString maCongBg = maMoi();
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAO_GIA_CONG_LD (PHIEUBAOGIAID, PHIEUBAOGIACONGLDID, MASCID, "
                                "CONGLAODONGID, SO_LUONG) VALUES (?, ?, 'KH', 'CLD-01', 1)"), {bg, maCongBg}));
    // A snapshot of the quotation and its number of part lines, compared with the same query at
    // the end.
    const QString truoc = giaTri(QStringLiteral("SELECT CONCAT_WS('|', SOPHIEUID, TEN_KH, HOAN_TAT, "
                                                "(SELECT COUNT(*) FROM PHIEU_BAO_GIA_VTPT_GC WHERE PHIEUBAOGIAID = ?)) "
                                                "FROM PHIEU_BAO_GIA WHERE PHIEUBAOGIAID = ?"), {bg, bg}).toString();
    const qlonglong soPhieu = giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_SUA_CHUA")).toLongLong();

    DV_BaoGia baoGia(bg, nullptr);
    // The quotation's button opens the order over it.
    {
        // This only proves that the button opens an order window. The order examined below is
        // built directly from the same quotation.
        DialogResponder r;
        QVERIFY(bam(&baoGia, QStringLiteral("pushButtonChuyenhToPhieuSC")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().className, QStringLiteral("DV_PhieuSC"));
    }
    DV_PhieuSC d(baoGia.phieuBaoGia(), nullptr);
    const QString id = idCuaDialog(d);
    QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButtonUpdate"))->text(), QStringLiteral("Thêm"));
    // The copied order is not stored yet, so it cannot be completed.
    QVERIFY(!tim<QPushButton>(&d, QStringLiteral("pushButtonHoanTat"))->isEnabled());
    QCOMPARE(luoi(&d, "tableViewVTPTGC")->rowCount(), 2);
    QCOMPARE(luoi(&d, "tableViewCld")->rowCount(), 1);
    // Opening the order from a quotation writes nothing; the row appears with the save.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_SUA_CHUA")).toLongLong(), soPhieu);

    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    QVERIFY2(r.last().text.startsWith(QStringLiteral("Đã thêm phiếu SC.")), qPrintable(r.last().text));
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', IS_BAO_GIA_BAN, NHANVIENID, PHIEU_DX_CHI_HH, NGAY_BAO_GIA, "
                                   "KHID, BIEN_SO, USERNAME, TEN_CVDV, HOAN_TAT) FROM PHIEU_SUA_CHUA "
                                   "WHERE PHIEUSUACHUAID = ?"), {id}).toString(),
             QStringLiteral("1|NV000007|DX.000004|2026-11-20|KH900001|51C-999.01|cvdv.sc|Lê Cố Vấn|0"));
    // Each part is followed by its temporary issue mark and its owed mark, and both must be 0
    // although the quotation had the first set.
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(VTPTID, ':', IS_TAM_XUAT, IS_NO_KHACH) ORDER BY VTPTID) "
                                   "FROM PHIEU_SUA_CHUA_VTPT_GC WHERE PHIEUSUACHUAID = ?"), {id}).toString(),
             QStringLiteral("PT-LOC-02:00,PT-LOC-03:00"));
    const QString maCong = giaTri(QStringLiteral("SELECT CONCAT_WS('|', PHIEUSUACHUACONGLDID, CONGLAODONGID) FROM "
                                                 "PHIEU_SUA_CHUA_CONG_LD WHERE PHIEUSUACHUAID = ?"), {id}).toString();
    // The key comes first in the string, so the line must name the same labour item under a new
    // key.
    QVERIFY2(maCong.endsWith(QLatin1String("|CLD-01")) && !maCong.startsWith(maCongBg), qPrintable(maCong));
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', SOPHIEUID, TEN_KH, HOAN_TAT, "
                                   "(SELECT COUNT(*) FROM PHIEU_BAO_GIA_VTPT_GC WHERE PHIEUBAOGIAID = ?)) "
                                   "FROM PHIEU_BAO_GIA WHERE PHIEUBAOGIAID = ?"), {bg, bg}).toString(), truoc);
}

void tst_phieusc::tuBaoGiaGiuDonGia()
{
    // Quoted prices that today's catalogue (PT-LOC-02 at 100001) and labour basis do not give.
    const QString bg = maMoi();
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAO_GIA (PHIEUBAOGIAID, SOPHIEUID, KHID, TEN_KH, HOAN_TAT) "
                                "VALUES (?, 'BG.980002', 'KH900001', 'Nhà xe Phương Nam', 0)"), {bg}));
    // 7,850,000 with 10 percent VAT gives the 8,635,000 stored here. The cost is stored as 0
    // although the dealer price is 6,000,000, so a copied cost can be told from a computed one.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAO_GIA_VTPT_GC (PHIEUBAOGIAID, MASCID, VTPTID, SL_YEU_CAU, DON_GIA, "
                                "GIAM_GIA, THANH_TIEN, IS_VT_PHU_TUNG, THEO_GIA_BAN, HE_SO_TINH_GIA_VT, DON_GIA_BAN, "
                                "DON_GIA_DL, GIA_VON) VALUES (?, 'KH', 'PT-LOC-02', 1, 7850000, 0, 8635000, 1, 1, 1, "
                                "7850000, 6000000, 0)"), {bg}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_BAO_GIA_CONG_LD (PHIEUBAOGIAID, PHIEUBAOGIACONGLDID, MASCID, "
                                "CONGLAODONGID, SO_LUONG, DON_GIA, GIAM, THANH_TIEN) VALUES (?, ?, 'KH', 'CLD-01', 1, "
                                "720000, 0, 792000)"), {bg, maMoi()}));
    DV_BaoGia baoGia(bg, nullptr);
    DV_PhieuSC d(baoGia.phieuBaoGia(), nullptr);
    QSqlTableModel *vt = luoi(&d, "tableViewVTPTGC");
    QSqlTableModel *cld = luoi(&d, "tableViewCld");
    const auto o = [](QSqlTableModel *m, int c) { return m->index(0, c).data(Qt::EditRole).toLongLong(); };
    // Unit price and amount are taken over as quoted. Pricing afresh from the catalogue would
    // start from 100001.
    QCOMPARE(o(vt, 11), 7850000LL);
    QCOMPARE(o(vt, 14), 8635000LL);
    // The cost is the quantity times the quoted dealer price, whatever the quotation stored.
    QCOMPARE(o(vt, 17), 6000000LL);
    QCOMPARE(o(cld, 6), 720000LL);
    QCOMPARE(o(cld, 11), 792000LL);
    // A quantity or discount prices from the copied unit price.
    QVERIFY(vt->setData(vt->index(0, 5), 2.0));
    QCOMPARE(o(vt, 14), 17270000LL);
    QCOMPARE(o(vt, 17), 12000000LL);
    // 2 × 720,000 × 1.1 = 1,584,000, and a discount of 10 percent then leaves 1,425,600.
    QVERIFY(cld->setData(cld->index(0, 7), 2.0));
    QCOMPARE(o(cld, 11), 1584000LL);
    QVERIFY(cld->setData(cld->index(0, 10), 10.0));
    QCOMPARE(o(cld, 11), 1425600LL);
    DialogResponder r;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(r.waitFor(1));
    const QString id = d.layIdPhieu();
    // The save must store the figures shown in the grid and not price the lines again.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', DON_GIA, THANH_TIEN, GIA_VON) FROM PHIEU_SUA_CHUA_VTPT_GC "
                                   "WHERE PHIEUSUACHUAID = ?"), {id}).toString(),
             QStringLiteral("7850000|17270000|12000000"));
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', DON_GIA, THANH_TIEN) FROM PHIEU_SUA_CHUA_CONG_LD "
                                   "WHERE PHIEUSUACHUAID = ?"), {id}).toString(),
             QStringLiteral("720000|1425600"));
    // A new repair code prices from the catalogue inputs the line holds: the sale price at 1.5.
    QVERIFY(vt->setData(vt->index(0, 1), QStringLiteral("GB")));
    // 7,850,000 × 1.5 = 11,775,000, taken from the sale price copied with the line. The
    // catalogue's price would give 150001.5.
    QCOMPARE(vt->index(0, 11).data(Qt::EditRole).toDouble(), 11775000.0);
}

// The amounts are stored directly and nothing is edited, so the boxes must be filled by opening
// the order alone.
void tst_phieusc::tongTabKhiMo()
{
    const QString id = taoPhieuSC(QStringLiteral("SC.960002"));
    // The total equals the two lines below, 2,035,000,000 + 500,000.
    QVERIFY(chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA SET TONG_TIEN = 2035500000 WHERE PHIEUSUACHUAID = ?"), {id}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, SL_YEU_CAU, THANH_TIEN) "
                                "VALUES (?, 'PT-LOC-02', 1, 2035000000)"), {id}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_CONG_LD (PHIEUSUACHUAID, PHIEUSUACHUACONGLDID, SO_LUONG, "
                                "THANH_TIEN) VALUES (?, ?, 1, 500000)"), {id, maMoi()}));
    DV_PhieuSC d(id, nullptr);
    // Every tab's box as soon as the order is open, beyond a billion too.
    QCOMPARE(tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxTongTienVtpt"))->value(), 2035000000.0);
    QCOMPARE(tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxTongTienCld"))->value(), 500000.0);
    QCOMPARE(tim<QDoubleSpinBox>(&d, QStringLiteral("doubleSpinBoxTong"))->value(), 2035500000.0);
    // A spin box cuts a value down to its maximum without an error, so too low a limit would show
    // a wrong total. The loop finds the tab boxes by the start of their names, which also covers
    // tabs that are empty here.
    for (QDoubleSpinBox *h : d.findChildren<QDoubleSpinBox *>())
        if (h->objectName().startsWith(QLatin1String("doubleSpinBoxTongTien")))
            QVERIFY2(h->maximum() >= 1e12, qPrintable(h->objectName()));
}

// A customer chosen in the finder must bring the e-mail address along, although the test never
// types one.
void tst_phieusc::emailTheoKhachChon()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, MAIL) VALUES ('KH900011', 'Nhà xe Bắc Nam', "
                                "'lienhe@nhaxebacnam.vn')")));
    DV_PhieuSC d(QString(), nullptr);
    auto *ten = tim<QLineEdit>(&d, QStringLiteral("lineEditTenKh"));
    {
        DialogResponder r;
        // The handler works inside the finder: it looks the customer up by key, since other
        // customers may be listed, and double-clicks that row to choose it.
        r.then([](QWidget *w) {
            auto *f = qobject_cast<BaseFind *>(w);
            QVERIFY(f);
            const int row = Common::findIndex(f->queryModel(), QStringLiteral("KH900011"), QStringLiteral("KHID"));
            QVERIFY(row >= 0);
            f->on_tableViewDs_doubleClicked(tim<QTableView>(f, QStringLiteral("tableViewDs"))->model()->index(row, 1));
        });
        d.show();
        // Ctrl+F is handled for the focused customer name field, so the window has to be active
        // before the focus is set and the key sent.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        ten->setFocus();
        QTest::keyClick(ten, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(r.waitFor(1));
    }
    QCOMPARE(ten->text(), QStringLiteral("Nhà xe Bắc Nam"));
    DialogResponder luu;
    QVERIFY(bam(&d, QStringLiteral("pushButtonUpdate")));
    QVERIFY(luu.waitFor(1));
    // The key and the e-mail are checked together, because an address left over from another
    // customer would still look like a valid value.
    QCOMPARE(giaTri(QStringLiteral("SELECT CONCAT_WS('|', KHID, EMAIL_KH) FROM PHIEU_SUA_CHUA WHERE PHIEUSUACHUAID = ?"),
                    {d.layIdPhieu()}).toString(),
             QStringLiteral("KH900011|lienhe@nhaxebacnam.vn"));
}

QELVO_TEST_MAIN(tst_phieusc)
#include "tst_phieusc.moc"
