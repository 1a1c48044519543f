/*
 * Checks the HR side against a live database: the employee table and record, birth date parsing,
 * payroll parameters, period and department combos, the catalogue dialogs, and the employee keys.
 * The dialog tests click buttons and edit grid cells as a user would, then compare what the tables
 * hold with what the dialog shows, while a DialogResponder records the boxes that come up. The
 * tests share one database and the globals in Common, so each puts in the rows it needs, and
 * init() empties the employee table before each of them. Rows that point to others decide the
 * order of cleaning: employees go first, then the departments they belong to.
 */
#include "testsupport.h"

#include "common.h"
#include "cumkhuvuc.h"
#include "danhmucphongban.h"
#include "dialogchucvu.h"
#include "dialogphongban.h"
#include "ds_cumkhuvuc.h"
#include "manageindex.h"
#include "nhanvien.h"
#include "ns_phongban.h"
#include "quanlykhomaintl.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QPushButton>

using namespace TestSupport;

namespace {

// Takes the dialog's first button box and expects it to hold the button. click() runs the
// connected slots before it returns, so results can be checked on the next line.
void bamNut(QDialog *d, QDialogButtonBox::StandardButton b)
{
    d->findChild<QDialogButtonBox *>()->button(b)->click();
}

// Sets one cell of a catalogue grid, as an edit in place does.
void sua(QTableView *v, int row, int col, const QVariant &value)
{
    // A failed QVERIFY leaves only this helper: the failure is recorded, but the calling test goes
    // on with its next line.
    QVERIFY(v->model()->setData(v->model()->index(row, col), value, Qt::EditRole));
}

// The default department is a null integer, stored as NULL, so an employee can be added without
// any department existing.
bool themNhanVien(const QString &id, const QString &ten, const QVariant &phongBan = QVariant(QVariant::Int))
{
    return chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID) VALUES (?, ?, ?)"),
                {id, ten, phongBan});
}

} // namespace

// QtTest runs the slots in the order declared here, with init() before each one and before each
// data row of ngaySinh.
class tst_nhansu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void bangNhanVien();
    void nhanVienKhuHoi();
    void ngaySinh_data();
    void ngaySinh();
    void thamSoNhanSu();
    void danhSachKy();
    void phongBanTheoQuyen();
    void chucVu();
    void chucVuLuuLoi();
    void nsPhongBan();
    void phongBanKhac();
    void cumKhuVuc();
    void maNhanVien();
    void cuaSoChinh();
};

void tst_nhansu::init()
{
    // Employees go first because a department with an employee in it cannot be deleted, and
    // several tests begin by emptying PHONG_BAN.
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
}

// The employee table as it was designed once for every HR form.
void tst_nhansu::bangNhanVien()
{
    // Names are compared in table order as well, so a column added to or moved in NHAN_VIEN has to
    // be entered here at the same position.
    const QStringList mongDoi = {
        "NHANVIENID", "HO_VA_TEN", "GIOI_TINH", "DA_NGHI", "NGAY_TAO",
        "NGAY_SINH", "NAM_SINH", "NGUYEN_QUAN", "DAN_TOC", "TON_GIAO", "TEL",
        "SO_CMND", "NGAY_CAP", "NOI_CAP",
        "DIA_CHI_LD", "NCKS_TP", "NCKS_QH", "NCKS_XP", "HK_SO", "HK_DIACHI",
        "TRINH_DO", "TRINH_DO_CHUYEN_MON", "NGANH", "LOAI_HINH_DAO_TAO", "KINH_NGHIEM", "GHI_CHU",
        "KHONG_QUA_DAO_TAO", "CNKT_KHONG_CHUNG_CHI", "CHUNG_CHI_DUOI_3_THANG", "SO_CAP_3_12_THANG",
        "TRUNG_CAP", "CAO_DANG", "DAI_HOC_TRO_LEN",
        "GIA_DINH", "SO_NGUOI_GIAM_TRU",
        "PHONGBANID", "CHUCVUID", "CUMKHUVUCID", "NGAY_VAO_LAM", "KYTUYENNVID", "NGUOI_DUYET_TUYEN",
        "QUYET_DINH_GAN_NHAT", "NGAY_DUA_QUYET_DINH",
        "SO_BHXH", "SO_BAO_HIEM", "NOI_DANG_KY_BH", "NGAY_CAP_SO_BHXH", "NGAY_DANG_KY_BH", "NGAY_TRA_SO_BHXH",
        "GHI_CHU_TRA_SO_BHXH", "SO_TAI_KHOAN_NGAN_HANG", "TEN_NGAN_HANG", "GHI_CHU_NGAN_HANG",
        "HOP_DONG_1", "HOP_DONG_2", "HOP_DONG_3", "NGAY_KY_HD", "STT_HD", "ID_HOP_DONG_HT", "HET_HAN_HD",
        "CO_HOP_DONG", "HOC_VIEC_TU", "HOC_VIEC_DEN", "THU_VIEC_TU", "THU_VIEC_DEN",
        "LUONG_CO_BAN", "LUONG_CO_BAN_TANG_THEO_TG", "LUONG_THOI_GIAN", "LUONG_THU_VIEC", "PC_TRACH_NHIEM",
        "PC_DI_LAI", "PHU_CAP_XANG", "PC_NUOI_CON", "PC_NHA_O"};
    QMap<QString, QString> kieu;
    // Returns the column names and fills kieu with the type of each, keyed by name.
    const QStringList ten = TestSupport::cotCuaBang(QStringLiteral("NHAN_VIEN"), &kieu);
    QCOMPARE(ten, mongDoi);
    QCOMPARE(kieu["NHANVIENID"], QStringLiteral("varchar(20)"));
    QCOMPARE(kieu["NAM_SINH"], QStringLiteral("smallint(6)"));
    for (const char *c : {"DA_NGHI", "CO_HOP_DONG", "DAI_HOC_TRO_LEN"})
        QCOMPARE(kieu[c], QStringLiteral("tinyint(1)"));
    // Only the start of the type is compared, so a display width after it, as in bigint(20), makes
    // no difference.
    for (const char *c : {"LUONG_CO_BAN", "PC_NHA_O", "LUONG_CO_BAN_TANG_THEO_TG"})
        QVERIFY2(kieu[c].startsWith(QLatin1String("bigint")), c);
    for (const char *c : {"NGAY_SINH", "HET_HAN_HD", "NGAY_CAP"})
        QCOMPARE(kieu[c], QStringLiteral("date"));

    // An employee holds his department: it cannot go while he points to it, nor can he
    // name one that does not exist.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (901, 'Kho')")));
    QVERIFY(themNhanVien("NV900001", "Nguyễn Văn A", 901));
    // These two statements are meant to fail, so they run on a plain query and the test asks for a
    // false result.
    QSqlQuery x;
    QVERIFY(!x.exec(QStringLiteral("DELETE FROM PHONG_BAN WHERE PHONGBANID = 901")));
    QVERIFY(!x.exec(QStringLiteral("UPDATE NHAN_VIEN SET CHUCVUID = 424242 WHERE NHANVIENID = 'NV900001'")));
    // Cleaning follows the same rule: the department can go only once no employee points to it.
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
    QVERIFY(chay(QStringLiteral("DELETE FROM PHONG_BAN WHERE PHONGBANID = 901")));
}

// Everything the employee file collects comes back as it was written.
void tst_nhansu::nhanVienKhuHoi()
{
    // Area 77 is put in first, so that the employee written below names an area that exists.
    QVERIFY(chay(QStringLiteral("INSERT INTO CUM_KHU_VUC (CUMKHUVUCID, DIA_CHI_CONG_TY) VALUES (77, 'Biên Hòa')")));
    // update() changes an existing row and does not insert one, so the employee is stored under a
    // provisional name beforehand.
    QVERIFY(themNhanVien("NV000101", "tạm"));

    NhanVien nv;
    // A new record starts out empty, so any value read back later was set by this test or came
    // from the database.
    QVERIFY(nv.hoVaTen.isEmpty() && nv.namSinh == 0 && nv.luongCoBan == 0);
    nv.nhanVienId = QStringLiteral("NV000101");
    nv.hoVaTen = QStringLiteral("Trần Thị Ngọc Ánh");
    nv.gioiTinh = QStringLiteral("Nu");
    // A year alone is accepted: "1985" becomes the date 1985-1-1 with namSinh 1985. Both columns
    // are checked after the update, as the year is what tells this apart from a real first of
    // January.
    QVERIFY(nv.setNgaySinh(QStringLiteral("1985")));
    nv.nguyenQuan = QStringLiteral("Quảng Ngãi");
    nv.danToc = QStringLiteral("Kinh");
    nv.tonGiao = QStringLiteral("Phật giáo");
    nv.tel = QStringLiteral("0909 123 456");
    nv.soCmnd = QStringLiteral("079185000123");
    // Month and day carry no leading zeros. The field is compared as text after the round trip, so
    // it has to be read back in this same form.
    nv.ngayCapCmnd = QStringLiteral("2021-4-9");
    nv.noiCapCmnd = QStringLiteral("Cục Cảnh sát QLHC về TTXH");
    nv.diaChi = QStringLiteral("12 Lê Lợi, phường Tam Hòa");
    nv.tinhThanhId = QStringLiteral("T000048");
    nv.quanHuyenId = QStringLiteral("Q000048");
    nv.hkSo = QStringLiteral("HK-0042");
    nv.hkDiaChi = QStringLiteral("Thôn Phú Lộc, xã Tịnh Ấn");
    nv.trinhDoChuyenMon = QStringLiteral("Cử nhân Kế toán");
    nv.nganh = QStringLiteral("Kế toán doanh nghiệp");
    nv.loaiHinhDaoTao = QStringLiteral("Chính quy");
    nv.kinhNghiem = QStringLiteral("5 năm kế toán kho\nphụ tùng ô tô");
    nv.ghiChu = QStringLiteral("Ghi chú có dấu: đ, ư, ơ");
    nv.khongQuaDaoTao = true;
    nv.chungChiDuoi3Thang = true;
    nv.trungCap = true;
    nv.daiHocTroLen = true;
    nv.soNguoiGiamTru = 2;
    nv.cumKhuVucId = 77;
    // Five columns for each family member. giaDinhToString turns each row into a JSON object;
    // column 1 comes back as NgaySinh and column 2 as Ten. The model owns the items appended to
    // it.
    QStandardItemModel giaDinh(0, 5);
    giaDinh.appendRow({new QStandardItem("Chồng"), new QStandardItem("1983"), new QStandardItem("Lê Văn Đức"),
                       new QStandardItem("Kỹ sư"), new QStandardItem("0911")});
    // The birth date of a relative is free text: a bare year in the first row and a day/month/year
    // here. The empty last cell must still produce its key.
    giaDinh.appendRow({new QStandardItem("Con"), new QStandardItem("12/5/2012"), new QStandardItem("Lê Minh Khôi"),
                       new QStandardItem("Học sinh"), new QStandardItem("")});
    nv.giaDinhToString(&giaDinh);
    QVERIFY2(nv.update(), qPrintable(nv.loi));

    QCOMPARE(giaTri(QStringLiteral("SELECT NGAY_SINH FROM NHAN_VIEN WHERE NHANVIENID = 'NV000101'")).toDate(),
             QDate(1985, 1, 1));
    QCOMPARE(giaTri(QStringLiteral("SELECT NAM_SINH FROM NHAN_VIEN WHERE NHANVIENID = 'NV000101'")).toInt(), 1985);

    // Read into a second object, so that nothing left over in nv can pass for a stored value.
    NhanVien doc;
    QVERIFY(doc.layThongTin(QStringLiteral("NV000101")));
    QCOMPARE(doc.nhanVienId, nv.nhanVienId);
    QCOMPARE(doc.hoVaTen, nv.hoVaTen);
    QCOMPARE(doc.gioiTinh, nv.gioiTinh);
    // The same birth date has two forms: getNgaySinh() gives back the bare year that was typed,
    // while ngaySinh holds the full date with 1 January filled in.
    QCOMPARE(doc.getNgaySinh(), QStringLiteral("1985"));
    QCOMPARE(doc.ngaySinh, QStringLiteral("1985-1-1"));
    QCOMPARE(doc.namSinh, 1985);
    // The age is taken on a given day: from 1 January 1985 to 15 December 2026 makes 41 full
    // years.
    QCOMPARE(doc.tuoi(QDate(2026, 12, 15)), 41);
    // Goes through the text fields by pointer to member, so a new text field of the record is
    // covered by adding it to this list and giving it a value above.
    for (QString NhanVien::*m : {&NhanVien::nguyenQuan, &NhanVien::danToc, &NhanVien::tonGiao, &NhanVien::tel,
                                 &NhanVien::soCmnd, &NhanVien::ngayCapCmnd, &NhanVien::noiCapCmnd, &NhanVien::diaChi,
                                 &NhanVien::tinhThanhId, &NhanVien::quanHuyenId, &NhanVien::hkSo, &NhanVien::hkDiaChi,
                                 &NhanVien::trinhDoChuyenMon, &NhanVien::nganh, &NhanVien::loaiHinhDaoTao,
                                 &NhanVien::kinhNghiem, &NhanVien::ghiChu, &NhanVien::giaDinh})
        QCOMPARE(doc.*m, nv.*m);
    // True and false alternate, so two neighbouring flags swapped on writing or reading would show
    // up.
    const QList<bool> coMongDoi = {true, false, true, false, true, false, true};
    const QList<bool> co = {doc.khongQuaDaoTao, doc.cnktKhongChungChi, doc.chungChiDuoi3Thang, doc.soCap3Den12Thang,
                            doc.trungCap, doc.caoDang, doc.daiHocTroLen};
    QCOMPARE(co, coMongDoi);
    QCOMPARE(doc.soNguoiGiamTru, 2);
    QCOMPARE(doc.cumKhuVucId, 77);

    const QJsonArray gd = QJsonDocument::fromJson(doc.giaDinh.toUtf8()).array();
    QCOMPARE(gd.size(), 2);
    QCOMPARE(gd.at(0).toObject().value("Ten").toString(), QStringLiteral("Lê Văn Đức"));
    QCOMPARE(gd.at(1).toObject().value("NgaySinh").toString(), QStringLiteral("12/5/2012"));
    // QJsonObject returns its keys sorted, which is why this list is alphabetical and not in the
    // order of the model's columns. The phone key SDT is there although that cell was empty.
    QCOMPARE(gd.at(1).toObject().keys(), QStringList({"NgaySinh", "Nghe", "QH", "SDT", "Ten"}));

    // No area and no issue date are stored as NULL; an unknown employee is not written.
    doc.cumKhuVucId = 0;
    doc.ngayCapCmnd.clear();
    QVERIFY(doc.update());
    QVERIFY(giaTri(QStringLiteral("SELECT CUMKHUVUCID FROM NHAN_VIEN WHERE NHANVIENID = 'NV000101'")).isNull());
    QVERIFY(giaTri(QStringLiteral("SELECT NGAY_CAP FROM NHAN_VIEN WHERE NHANVIENID = 'NV000101'")).isNull());
    // For an id that is not in the table, update() and layTenNhanVien() return false, the name
    // stays empty and no row appears.
    NhanVien khong;
    khong.nhanVienId = QStringLiteral("NV999999");
    QVERIFY(!khong.update());
    QVERIFY(!khong.layTenNhanVien());
    QVERIFY(khong.hoVaTen.isEmpty());
    QVERIFY(giaTri(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN WHERE NHANVIENID = 'NV999999'")).toInt() == 0);
    // The employee goes before the area he was given at first.
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
    QVERIFY(chay(QStringLiteral("DELETE FROM CUM_KHU_VUC")));
}

void tst_nhansu::ngaySinh_data()
{
    // The columns are the typed text, whether it is accepted, the stored form, the birth year kept
    // on its own, and the text shown.
    QTest::addColumn<QString>("vao");
    QTest::addColumn<bool>("nhan");
    QTest::addColumn<QString>("luu");
    QTest::addColumn<int>("nam");
    QTest::addColumn<QString>("hien");
    // The day comes first: 5/3/1990 is 5 March, stored as 1990-3-5 and shown padded as 05/03/1990.
    // The year stays 0 because a full date is known.
    QTest::newRow("full d/M/yyyy") << "5/3/1990" << true << "1990-3-5" << 0 << "05/03/1990";
    QTest::newRow("full dd/MM/yyyy") << "28/02/1976" << true << "1976-2-28" << 0 << "28/02/1976";
    // The form held in ngaySinh is accepted as input too, so a stored value can be passed back to
    // setNgaySinh.
    QTest::newRow("stored form") << "1990-12-1" << true << "1990-12-1" << 0 << "01/12/1990";
    // Spaces around the text are ignored. Only a bare year sets nam, and then the year alone is
    // shown again.
    QTest::newRow("year only") << " 1972 " << true << "1972-1-1" << 1972 << "1972";
    // Empty input is accepted and clears both the date and the year, unlike the refused inputs
    // below, which change nothing.
    QTest::newRow("empty") << "" << true << "" << 0 << "";
    // February has no 31st, so the text is refused. The expected 1960 values are the ones
    // ngaySinh() sets before the call.
    QTest::newRow("not a date") << "31/2/1990" << false << "1960-1-1" << 1960 << "1960";
    QTest::newRow("year too early") << "1700" << false << "1960-1-1" << 1960 << "1960";
}

// The birth date as the employee file types it, stored and shown.
void tst_nhansu::ngaySinh()
{
    QFETCH(QString, vao);
    QFETCH(bool, nhan);
    QFETCH(QString, luu);
    QFETCH(int, nam);
    QFETCH(QString, hien);
    NhanVien nv;
    // A known date is set first, so that a refused input can be seen to leave it alone and an
    // empty one to clear it.
    nv.ngaySinh = QStringLiteral("1960-1-1");
    nv.namSinh = 1960;
    QCOMPARE(nv.setNgaySinh(vao), nhan);
    QCOMPARE(nv.ngaySinh, luu);
    QCOMPARE(nv.namSinh, nam);
    QCOMPARE(nv.getNgaySinh(), hien);
}

// The payroll members of the parameter row, and the pay-period start copied at load.
void tst_nhansu::thamSoNhanSu()
{
    // Set to a wrong value first, so the 25 checked below can only come from the load.
    Common::NGAY_BAT_DAU_TINH_LUONG = 1;
    QVERIFY(Common::napThamSo());
    const ThamSo &t = Common::thamSo;
    QCOMPARE(Common::NGAY_BAT_DAU_TINH_LUONG, 25);
    // The casts bring each member to the type of the expected value, as QCOMPARE wants the same
    // type on both sides.
    QCOMPARE(float(t.phanTramBhNguoiLaoDong), 10.5f);
    QCOMPARE(float(t.tyLeDongBaoHiem), 10.5f);
    QCOMPARE(float(t.phanTramBhCongTy), 21.5f);
    // The three separate rates of the employee have to add up to the 10.5 of the total above, and
    // those of the company to 21.5. A change to one rate therefore needs the total changed with
    // it.
    QCOMPARE(float(t.bhxhNguoiLaoDong) + float(t.bhytNguoiLaoDong) + float(t.bhtnNguoiLaoDong), 10.5f);
    QCOMPARE(float(t.bhxhCongTy) + float(t.bhytCongTy) + float(t.bhtnCongTy), 21.5f);
    QCOMPARE(qlonglong(t.giamTruBanThan), 15500000LL);
    QCOMPARE(qlonglong(t.giamTruMoiNguoiPhuThuoc), 6200000LL);
    QCOMPARE(qlonglong(t.mocThue1), 10000000LL);
    // The zeros are expected values: the fifth limit is 0 although the fifth rate is 35, and the
    // sixth rate is 0. Code that walks the brackets has to cope with both.
    QCOMPARE(qlonglong(t.mocThue5), 0LL);
    QCOMPARE(float(t.thueSuat5), 35.0f);
    QCOMPARE(qlonglong(t.giamTruNhanh5), 12500000LL);
    QCOMPARE(float(t.thueSuat6), 0.0f);
    QCOMPARE(qlonglong(t.mucKhauTruTamTinh), 2000000LL);
    QCOMPARE(qlonglong(t.giaTriPhieuGao), 200000LL);
    QCOMPARE(float(t.tyLeTncnTamTinh), 10.0f);
    QCOMPARE(qlonglong(t.trucLe), 200000LL);
}

// The period combo over the seeded months: a year, January after it and December before.
void tst_nhansu::danhSachKy()
{
    // Twelve months for each of 21 years, 252 rows in all.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM KY")).toInt(), 21 * 12);
    QCOMPARE(giaTri(QStringLiteral("SELECT DIEN_GIAI FROM KY WHERE KYID = 202602")).toString(),
             QStringLiteral("Tháng 2/2026"));
    // The standard days match the days of the month less its Sundays: February 2026 has 28 - 4 =
    // 24 and March 2024 has 31 - 5 = 26.
    QCOMPARE(giaTri(QStringLiteral("SELECT SO_NGAY_CONG_CHUAN FROM KY WHERE KYID = 202602")).toDouble(), 24.0);
    QCOMPARE(giaTri(QStringLiteral("SELECT SO_NGAY_CONG_CHUAN FROM KY WHERE KYID = 202403")).toDouble(), 26.0);

    // napDanhSachKy takes its year from this global, not from the period passed to it, so the two
    // are set to match.
    Common::NAM_HIEN_TAI = 2024;
    Common::kyHienTai = 202406;
    QComboBox combo;
    QSqlQueryModel model;
    // The spy is attached before the combo is filled, so it also catches the signal sent while the
    // period is selected.
    QSignalSpy doi(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    Common::napDanhSachKy(&combo, &model, Common::kyHienTai);
    // December 2023, the twelve months of 2024 and January 2025 make 14 rows.
    QCOMPARE(model.rowCount(), 14);
    QList<int> ids;
    for (int r = 0; r < model.rowCount(); ++r)
        ids << model.index(r, 1).data().toInt();
    // Sorted before comparing, so the test fixes which periods are listed but not their order in
    // the combo.
    std::sort(ids.begin(), ids.end());
    QList<int> mongDoi{202312};
    for (int m = 1; m <= 12; ++m)
        mongDoi << 202400 + m;
    mongDoi << 202501;
    QCOMPARE(ids, mongDoi);
    // Without a column kyDangChon returns the period id, here 202406; column 2 gives the year and
    // column 3 the month.
    QCOMPARE(Common::kyDangChon(&combo, &model).toInt(), 202406);
    QCOMPARE(combo.currentText(), QStringLiteral("Tháng 6/2024"));
    QCOMPARE(Common::kyDangChon(&combo, &model, 2).toInt(), 2024);
    QCOMPARE(Common::kyDangChon(&combo, &model, 3).toInt(), 6);
    QVERIFY(!doi.isEmpty());
    // Listeners are told of the final selection: the last signal carries the index the combo ends
    // on.
    QCOMPARE(doi.last().at(0).toInt(), combo.currentIndex());

    // No period for the year and its neighbours: an empty combo and id 0.
    Common::NAM_HIEN_TAI = 1990;
    QComboBox rong;
    QSqlQueryModel modelRong;
    QSignalSpy doiRong(&rong, QOverload<int>::of(&QComboBox::currentIndexChanged));
    Common::napDanhSachKy(&rong, &modelRong, Common::kyHienTai);
    QCOMPARE(rong.count(), 0);
    // Nothing was selected, so no change is announced. Code that reacts to the signal is not run
    // when there are no periods.
    QVERIFY(doiRong.isEmpty());
    // With nothing selected the returned value reads as 0 when taken as a number and as an empty
    // text when taken as a string.
    QCOMPARE(Common::kyDangChon(&rong, &modelRong).toInt(), 0);
    QVERIFY(Common::kyDangChon(&rong, &modelRong).toString().isEmpty());
}

// The departments of a user's groups, by list kind.
void tst_nhansu::phongBanTheoQuyen()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM PHONG_BAN")));
    // The keys are given explicitly because the rights documents below refer to departments by
    // number.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES "
                                "(1, 'Ban giám đốc'), (2, 'Kinh doanh'), (3, 'Dịch vụ'), (4, 'Phụ tùng'), (5, 'Kế toán')")));
    const QString user = QStringLiteral("nhansu_pb");
    // The user starts with one group and gets a second, as the rights of several groups have to be
    // merged.
    QVERIFY(dangNhapVoiQuyen(user, {}));
    const int nhom2 = taoNhomQuyen(user, {});
    QVERIFY(nhom2 > 0);
    // Writes the rights document of one group. Departments are JSON objects keyed by id with the
    // name as value, under chamCong for one list and danhSach for the other.
    auto ghi = [](int nhom, const QJsonObject &chamCong, const QJsonObject &danhSach) {
        QJsonObject doc{{"nvChiTiet", false}, {"chamCong", chamCong}, {"tinhLuong", QJsonObject()}, {"danhSach", danhSach}};
        return chay(QStringLiteral("UPDATE NHOM_QUYEN SET COQUYEN = ? WHERE NHOMQUYENID = ?"),
                    {QString::fromUtf8(QJsonDocument(doc).toJson()), nhom});
    };
    // The first group is found as the one with the smaller id, so the second must have been
    // created after it; the next line makes sure they differ.
    const int nhom1 = giaTri(QStringLiteral("SELECT MIN(NHOMQUYENID) FROM THUOC_NHOM WHERE USERNAME = ?"), {user}).toInt();
    QVERIFY(nhom1 > 0 && nhom1 != nhom2);
    // Names as they were when added: the combo shows the current ones. 9 no longer exists.
    QVERIFY(ghi(nhom1, {{"3", "Dịch vụ cũ"}, {"1", "Ban giám đốc"}}, {{"2", "Kinh doanh"}}));
    QVERIFY(ghi(nhom2, {{"5", "Kế toán"}, {"3", "Dịch vụ"}}, {{"9", "Đã giải thể"}, {"4", "Phụ tùng"}}));
    // The rights are loaded again because the documents were written after the login.
    QVERIFY(Common::napQuyen(user));

    struct Ca { int kind; QList<int> ids; QStringList ten; };
    // Kind 0 takes chamCong: {3, 1} and {5, 3} merge to 1, 3, 5, with 3 listed once and under its
    // current name. Kind 1 takes danhSach: {2} and {9, 4} give 2 and 4, as 9 has no row in
    // PHONG_BAN.
    for (const Ca &ca : {Ca{0, {1, 3, 5}, {"Ban giám đốc", "Dịch vụ", "Kế toán"}},
                         Ca{1, {2, 4}, {"Kinh doanh", "Phụ tùng"}}}) {
        QComboBox combo;
        // An old entry is put in before the spy is attached, to show that filling replaces the
        // contents and does not add to them.
        combo.addItem(QStringLiteral("cũ"), 42);
        QSignalSpy doi(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
        Common::themPBTheoQuyen(&combo, ca.kind);
        QList<int> ids;
        QStringList ten;
        for (int i = 0; i < combo.count(); ++i) {
            // The ids are text keys in the JSON but must arrive in the combo as integers.
            QCOMPARE(int(combo.itemData(i, Qt::UserRole).type()), int(QVariant::Int));
            ids << combo.itemData(i, Qt::UserRole).toInt();
            ten << combo.itemText(i);
        }
        QCOMPARE(ids, ca.ids);
        QCOMPARE(ten, ca.ten);
        QCOMPARE(combo.currentIndex(), 0);
        // Clearing and refilling must count as one change, to index 0, so that listeners reload
        // once and not for each item added.
        QCOMPARE(doi.count(), 1);
        QCOMPARE(doi.first().at(0).toInt(), 0);
    }
    // With the user cleared, no rights remain and the combo stays empty.
    Common::xoaNguoiDung();
    QComboBox khong;
    Common::themPBTheoQuyen(&khong, 0);
    QCOMPARE(khong.count(), 0);

    // The list of every department, whatever the rights: the id read from model column 1.
    QComboBox tatCa;
    QSqlQueryModel model;
    Common::napTatCaPhongBan(&tatCa, &model);
    QCOMPARE(tatCa.count(), 5);
    // findIndex looks for the text "4" in column 1 and returns its row, which is also the combo
    // index since the combo shows this model.
    tatCa.setCurrentIndex(Common::findIndex(&model, QStringLiteral("4"), 1));
    QCOMPARE(tatCa.currentText(), QStringLiteral("Phụ tùng"));
    QCOMPARE(model.index(tatCa.currentIndex(), 1).data().toInt(), 4);
    QVERIFY(chay(QStringLiteral("DELETE FROM PHONG_BAN")));
}

// Job titles: the server assigns the key, amounts start at 0, OK alone accepts.
void tst_nhansu::chucVu()
{
    // In strict mode MySQL refuses values it would otherwise cut or fill in, so an add passes only
    // with a complete and valid row. The setting holds for the rest of the session, later tests
    // included.
    QVERIFY(chay(QStringLiteral("SET SESSION sql_mode = 'STRICT_ALL_TABLES'")));
    QVERIFY(chay(QStringLiteral("DELETE FROM CHUC_VU")));
    DialogResponder r;
    {
        auto *d = new DialogChucVu(nullptr);
        // The dialog is on the heap and deletes itself when closed. giu turns null at that point,
        // which may come only when events are processed, hence the QTRY_VERIFY at the end of the
        // block.
        d->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<DialogChucVu> giu(d);
        QSignalSpy chapNhan(d, &QDialog::accepted);
        d->show();
        QCOMPARE(d->windowTitle(), QStringLiteral("Danh mục chức vụ"));
        auto *view = tim<QTableView>(d, "tableView");
        // The grid stays disabled until the box that permits editing is ticked.
        QVERIFY(!view->isEnabled());
        // Key and amounts are hidden; of these five columns only the name is shown.
        for (int c : {0, 2, 3, 4})
            QVERIFY(view->isColumnHidden(c));
        QCOMPARE(d->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tên chức vụ"));

        QVERIFY(datText(d, "lineEdit", QStringLiteral("Kỹ thuật viên")));
        // Clicked twice on purpose: the text stays in the field after an add, and the same name
        // may be stored again. An empty name is accepted as well, which makes three rows without
        // any message.
        QVERIFY(bam(d, "pushButton"));
        QVERIFY(bam(d, "pushButton"));
        QCOMPARE(tim<QLineEdit>(d, "lineEdit")->text(), QStringLiteral("Kỹ thuật viên"));
        QVERIFY(datText(d, "lineEdit", QString()));
        QVERIFY(bam(d, "pushButton"));
        QCOMPARE(r.seen.size(), 0);
        QCOMPARE(d->model()->rowCount(), 3);
        QSqlQuery q(QStringLiteral("SELECT CHUCVUID, TEN_CHUC_VU, LUONG_CO_BAN, LUONG_THOI_GIAN, PHU_CAP_CHUC_VU "
                                   "FROM CHUC_VU ORDER BY CHUCVUID"));
        QStringList ten;
        int truoc = 0;
        while (q.next()) {
            // The keys come from the server and have to be above 0 and strictly rising.
            QVERIFY(q.value(0).toInt() > truoc);
            truoc = q.value(0).toInt();
            ten << q.value(1).toString();
            QCOMPARE(q.value(2).toLongLong() + q.value(3).toLongLong() + q.value(4).toLongLong(), 0LL);
        }
        QCOMPARE(ten, QStringList({"Kỹ thuật viên", "Kỹ thuật viên", ""}));

        // Below the last row the key is empty: nothing goes and the Part's warning shows.
        tim<QCheckBox>(d, "checkBoxChoPhepSua")->click();
        QVERIFY(view->isEnabled());
        QVERIFY(bamMenuDong(d, "tableView", -1));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Error"));
        QVERIFY(r.last().text.startsWith(QStringLiteral("Không có dòng nào để xóa !")));
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM CHUC_VU")).toInt(), 3);
        // A row deleted from the menu leaves the table at once, without waiting for OK.
        QVERIFY(bamMenuDong(d, "tableView", 2));
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM CHUC_VU")).toInt(), 2);
        QCOMPARE(d->model()->rowCount(), 2);

        // Cancel drops an edit and does not accept; a new dialog's OK writes it and accepts.
        sua(view, 0, 1, QStringLiteral("Kỹ thuật viên bậc 2"));
        bamNut(d, QDialogButtonBox::Cancel);
        QCOMPARE(chapNhan.count(), 0);
        QTRY_VERIFY(giu.isNull());
    }
    auto *d = new DialogChucVu(nullptr);
    d->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<DialogChucVu> giu(d);
    QSignalSpy chapNhan(d, &QDialog::accepted);
    d->show();
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM CHUC_VU WHERE TEN_CHUC_VU = 'Kỹ thuật viên bậc 2'")).toInt(), 0);
    auto *view = tim<QTableView>(d, "tableView");
    sua(view, 0, 1, QStringLiteral("Kỹ thuật viên bậc 2"));
    // Column 2 is hidden in the view but can still be set through the model, and OK writes it
    // together with the name.
    sua(view, 0, 2, qlonglong(8500000));
    bamNut(d, QDialogButtonBox::Ok);
    QCOMPARE(chapNhan.count(), 1);
    QTRY_VERIFY(giu.isNull());
    QCOMPARE(giaTri(QStringLiteral("SELECT LUONG_CO_BAN FROM CHUC_VU WHERE TEN_CHUC_VU = 'Kỹ thuật viên bậc 2'")).toLongLong(),
             8500000LL);
}

// A failed add or OK shows the error and the dialog stays with its edits.
void tst_nhansu::chucVuLuuLoi()
{
    QVERIFY(chay(QStringLiteral("SET SESSION sql_mode = 'STRICT_ALL_TABLES'")));
    QVERIFY(chay(QStringLiteral("DELETE FROM CHUC_VU")));
    QVERIFY(chay(QStringLiteral("INSERT INTO CHUC_VU (TEN_CHUC_VU) VALUES ('Thủ kho')")));
    DialogResponder r;
    // Kept on the stack without deletion on close, so the dialog can still be examined after each
    // failed or accepted OK.
    DialogChucVu d(nullptr);
    QSignalSpy chapNhan(&d, &QDialog::accepted);
    d.show();
    // 300 characters are more than the name column takes, and strict mode turns that into an error
    // instead of a shortened name.
    const QString dai(300, QLatin1Char('x'));
    QVERIFY(datText(&d, "lineEdit", dai));
    QVERIFY(bam(&d, "pushButton"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Error"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("An error has occured !")));
    // The text is kept after the failed add, so the user can correct it.
    QCOMPARE(tim<QLineEdit>(&d, "lineEdit")->text(), dai);

    auto *view = tim<QTableView>(&d, "tableView");
    sua(view, 0, 1, dai);
    bamNut(&d, QDialogButtonBox::Ok);
    // waitFor counts from the creation of the responder: 1 was the failed add and 2 is the failed
    // OK.
    QVERIFY(r.waitFor(2));
    QCOMPARE(chapNhan.count(), 0);
    QVERIFY(d.isVisible());
    QCOMPARE(d.model()->index(0, 1).data().toString(), dai);
    // A shorter name in the same cell lets the same dialog finish: the refused edit does not block
    // the next OK.
    sua(view, 0, 1, QStringLiteral("Thủ kho chính"));
    bamNut(&d, QDialogButtonBox::Ok);
    QCOMPARE(chapNhan.count(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN_CHUC_VU FROM CHUC_VU")).toString(), QStringLiteral("Thủ kho chính"));
}

// The department catalogue: next key, empty name ignored, refused delete reported.
void tst_nhansu::nsPhongBan()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM PHONG_BAN")));
    // Keys 1 and 7 leave a gap on purpose: the next department gets 8, one above the largest, and
    // not the free 2.
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Ban giám đốc'), (7, 'Kho')")));
    DialogResponder r;
    auto *d = new NS_PhongBan(nullptr);
    d->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<NS_PhongBan> giu(d);
    d->show();
    QCOMPARE(d->windowTitle(), QStringLiteral("Danh mục phòng ban"));
    auto *view = tim<QTableView>(d, "tableView");
    QCOMPARE(d->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Mã"));
    QCOMPARE(d->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Phòng ban"));
    QVERIFY(!view->isEnabled());

    // The name field is still empty, so the click adds nothing and the count stays at 2.
    QVERIFY(bam(d, "pushButton"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHONG_BAN")).toInt(), 2);
    QVERIFY(datText(d, "lineEdit", QStringLiteral("Phòng dịch vụ")));
    QVERIFY(bam(d, "pushButton"));
    QCOMPARE(giaTri(QStringLiteral("SELECT PHONGBANID FROM PHONG_BAN WHERE TEN_PHONG_BAN = 'Phòng dịch vụ'")).toInt(), 8);
    // Here the field is cleared after an add, while the job title dialog keeps its text.
    QVERIFY(tim<QLineEdit>(d, "lineEdit")->text().isEmpty());
    QCOMPARE(d->model()->rowCount(), 3);

    // A department an employee belongs to cannot go.
    QVERIFY(themNhanVien("NV000201", "Phạm Văn Bình", 7));
    tim<QCheckBox>(d, "checkBoxChoPhepSua")->click();
    QVERIFY(bamMenuDong(d, "tableView", 1));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Error"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHONG_BAN")).toInt(), 3);
    QCOMPARE(d->model()->rowCount(), 3);
    // Below the last row nothing is deleted and nothing is said.
    QVERIFY(bamMenuDong(d, "tableView", -1));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHONG_BAN")).toInt(), 3);
    // The only message so far is the one from the refused delete.
    QCOMPARE(r.seen.size(), 1);
    // Row 2 is the department just added, which has no employee and can go.
    QVERIFY(bamMenuDong(d, "tableView", 2));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHONG_BAN")).toInt(), 2);

    sua(view, 0, 1, QStringLiteral("Ban Giám đốc"));
    bamNut(d, QDialogButtonBox::Ok);
    QTRY_VERIFY(giu.isNull());
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN_PHONG_BAN FROM PHONG_BAN WHERE PHONGBANID = 1")).toString(),
             QStringLiteral("Ban Giám đốc"));
    // Lets the departments be deleted later: the employee still belongs to department 7.
    QVERIFY(chay(QStringLiteral("DELETE FROM NHAN_VIEN")));
}

// The two plain department dialogs: an integer key each, OK of the first writes and closes.
void tst_nhansu::phongBanKhac()
{
    QVERIFY(chay(QStringLiteral("SET SESSION sql_mode = 'STRICT_ALL_TABLES'")));
    // The largest key before any add; MAX over an empty table is NULL and reads as 0, so the
    // comparisons below work then too.
    const int truoc = giaTri(QStringLiteral("SELECT MAX(PHONGBANID) FROM PHONG_BAN")).toInt();
    DialogResponder r;
    {
        DanhMucPhongBan d(nullptr);
        d.show();
        // This add button stores a department with an empty name straight away, and the name is
        // then typed in the grid.
        QVERIFY(bam(&d, "pushButtonThemphongBan"));
        QCOMPARE(r.seen.size(), 0);
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHONG_BAN WHERE TEN_PHONG_BAN = ''")).toInt(), 1);
        QVERIFY(giaTri(QStringLiteral("SELECT PHONGBANID FROM PHONG_BAN WHERE TEN_PHONG_BAN = ''")).toInt() > truoc);
        // The new row has the highest key and is taken to be the last one in the grid.
        const int dong = d.model()->rowCount() - 1;
        QVERIFY(d.model()->setData(d.model()->index(dong, 1), QStringLiteral("Phòng bảo hành")));
        bamNut(&d, QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHONG_BAN WHERE TEN_PHONG_BAN = 'Phòng bảo hành'")).toInt(), 1);
    }
    DialogPhongBan d(nullptr);
    d.show();
    QVERIFY(datText(&d, "lineEditTenPB", QStringLiteral("Phòng marketing")));
    QVERIFY(bam(&d, "pushButton"));
    QCOMPARE(tim<QLineEdit>(&d, "lineEditTenPB")->text(), QStringLiteral("Phòng marketing"));
    const QVariant khoa = giaTri(QStringLiteral("SELECT PHONGBANID FROM PHONG_BAN WHERE TEN_PHONG_BAN = 'Phòng marketing'"));
    // The dialog above already used a key above truoc, so this one has to be larger than truoc +
    // 1.
    QVERIFY(khoa.toInt() > truoc + 1);
    QVERIFY(chay(QStringLiteral("DELETE FROM PHONG_BAN")));
}

// Areas: a new one holds its key and address; the grid's columns 5-10 are written on OK.
void tst_nhansu::cumKhuVuc()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM CUM_KHU_VUC")));
    DialogResponder r;
    auto *d = new DS_CumKhuVuc(nullptr);
    d->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<DS_CumKhuVuc> giu(d);
    d->show();
    QCOMPARE(d->windowTitle(), QStringLiteral("Danh mục cụm khu vực"));
    QCOMPARE(d->size(), QSize(551, 327));
    auto *view = tim<QTableView>(d, "tableView");
    // Only columns 2 to 4 are hidden; the key, column 1 and the columns 5 to 10 that can be edited
    // remain visible.
    for (int c = 0; c <= 10; ++c)
        QCOMPARE(view->isColumnHidden(c), c >= 2 && c <= 4);
    QCOMPARE(d->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Mã"));

    // Without an address no area is added.
    QVERIFY(bam(d, "pushButton"));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM CUM_KHU_VUC")).toInt(), 0);
    QVERIFY(datText(d, "lineEdit", QStringLiteral("Số 18 Đại lộ Bình Dương")));
    QVERIFY(bam(d, "pushButton"));
    // The values are read by position, so the test relies on the column order of CUM_KHU_VUC,
    // where column 5 holds the address.
    QSqlQuery q(QStringLiteral("SELECT * FROM CUM_KHU_VUC"));
    QVERIFY(q.next());
    QVERIFY(q.value(0).toInt() > 0);
    QCOMPARE(q.value(5).toString(), QStringLiteral("Số 18 Đại lộ Bình Dương"));
    // An add fills only the key and the address; everything else is NULL, not an empty text.
    for (int c : {1, 2, 3, 4, 6, 7, 8, 9, 10})
        QVERIFY2(q.value(c).isNull(), qPrintable(QString::number(c)));
    QVERIFY(tim<QLineEdit>(d, "lineEdit")->text().isEmpty());

    tim<QCheckBox>(d, "checkBoxChoPhepSua")->click();
    // Six values for the columns 5 to 10: the index is the column less 5, so column 5 takes the
    // first and column 10 the last.
    const QStringList giaTriMoi = {"Số 20 Đại lộ Bình Dương", "Thủ Dầu Một", "Lái xe nâng, xếp dỡ phụ tùng",
                                   "Thưởng quý theo doanh số", "Làm thêm giờ theo thỏa thuận", "Thủ Dầu Một"};
    for (int c = 5; c <= 10; ++c)
        sua(view, 0, c, giaTriMoi.at(c - 5));
    bamNut(d, QDialogButtonBox::Ok);
    QTRY_VERIFY(giu.isNull());
    // Queried afresh after the dialog is gone, so the values come from the table and not from the
    // grid's model.
    QSqlQuery q2(QStringLiteral("SELECT * FROM CUM_KHU_VUC"));
    QVERIFY(q2.next());
    for (int c = 5; c <= 10; ++c)
        QCOMPARE(q2.value(c).toString(), giaTriMoi.at(c - 5));

    // The record reads the row back by its key; a delete empties the table.
    CumKhuVuc kv;
    QVERIFY(kv.load(DQWhere(QStringLiteral("CUMKHUVUCID"), QStringLiteral("="), q2.value(0))));
    // Value 3 was written to column 8, so this also ties the field HD_TIEN_THUONG to that column.
    QCOMPARE(kv.HD_TIEN_THUONG.get().toString(), giaTriMoi.at(3));
    DS_CumKhuVuc d2(nullptr);
    d2.show();
    tim<QCheckBox>(&d2, "checkBoxChoPhepSua")->click();
    QVERIFY(bamMenuDong(&d2, "tableView", 0));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM CUM_KHU_VUC")).toInt(), 0);
    QCOMPARE(d2.model()->rowCount(), 0);
}

// HR keys: prefix and six digits after the largest one stored; never the same twice.
void tst_nhansu::maNhanVien()
{
    // The stored key ends in 41, so the next number is 42, padded to six digits.
    QVERIFY(themNhanVien("NV000041", "Lê Văn C"));
    ManageIndex mi;
    QCOMPARE(mi.getNextIndexCode(QStringLiteral("NHAN_VIEN"), QStringLiteral("NV")), QStringLiteral("NV000042"));
    // No employee was stored with NV000042, yet the second call moves on to 43: a key handed out
    // is used up even if no row follows.
    QCOMPARE(mi.getNextIndexCode(QStringLiteral("NHAN_VIEN"), QStringLiteral("NV")), QStringLiteral("NV000043"));
    // An unknown table gives an empty code and an error text, so callers have to check for empty
    // before using the code as a key.
    QVERIFY(mi.getNextIndexCode(QStringLiteral("KHONG_CO_BANG"), QStringLiteral("X")).isEmpty());
    QVERIFY(!mi.lastError().isEmpty());
}

// The combined window opens both catalogues.
void tst_nhansu::cuaSoChinh()
{
    QuanLyKhoMainTL w;
    w.ensurePolished();   // builds its menus and panels, as showing it would
    DialogResponder r;
    for (const auto &hd : {qMakePair(QStringLiteral("actionChuc_vu"), QStringLiteral("Danh mục chức vụ")),
                           qMakePair(QStringLiteral("actionPh_ng_ban"), QStringLiteral("Danh mục phòng ban"))}) {
        // The actions are found by object name, so renaming one in the window's form breaks this
        // lookup.
        auto *a = w.findChild<QAction *>(hd.first);
        QVERIFY2(a, qPrintable(hd.first));
        a->trigger();
        // There is no waiting here: the catalogue must have been opened and recorded by the time
        // trigger() returns.
        QCOMPARE(r.last().title, hd.second);
    }
    // Two actions, two dialogs: neither catalogue brought up an extra message.
    QCOMPARE(r.seen.size(), 2);
}

QELVO_TEST_MAIN(tst_nhansu)
#include "tst_nhansu.moc"
