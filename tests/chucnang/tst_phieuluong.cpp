// Payslips: the formula, the payslip row, the payslip detail, the salary rules and the
// payroll parameters form.
#include "testsupport.h"

#include "chamcong.h"
#include "common.h"
#include "dialogchitietluongnhanvien.h"
#include "dialogquydinhluong.h"
#include "formquanlyquyetdinh.h"
#include "formnhanvien.h"
#include "phieuluong.h"
#include "thamso.h"
#include "thamsodialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

using namespace TestSupport;

namespace {

// A period id is the year times 100 plus the month, so 202603 is March 2026.
const int kThang3 = 202603;
const int kThang4 = 202604;

// The 2026 parameters of docs/payroll.md §8, independent of the seed.
void datThamSo2026()
{
    ThamSo &t = Common::thamSo;
    t.tyLeDongBaoHiem.set(10.5);
    t.phanTramBhNguoiLaoDong.set(10.5);
    t.trucNgayThuong.set(100000);
    t.trucChuNhat.set(150000);
    t.trucLe.set(200000);
    t.giamTruBanThan.set(15500000);
    t.giamTruMoiNguoiPhuThuoc.set(6200000);
    t.tyLeTncnTamTinh.set(10);
    t.tyLePhatSinhTamTinh.set(10);
    t.mucKhauTruTamTinh.set(2000000);
    // Each row is the bracket's upper bound, its rate in percent and its quick deduction. The
    // fifth row has bound 0 because it is open at the top: 100,000,000 gives 35 % less 12,500,000,
    // that is 22,500,000. The two rows of zeros fill the places of the seven-bracket scale that
    // are not used here.
    const QList<QVariantList> bac = {{10000000, 5, 0},        {30000000, 10, 500000}, {50000000, 20, 3500000},
                                     {80000000, 30, 8500000}, {0, 35, 12500000},      {0, 0, 0},
                                     {0, 0, 0}};
    // The brackets are separately named members, so these arrays of pointers give them an index.
    // Position i in all three must belong to the same bracket, or a bound would be paired with
    // another bracket's rate.
    DQField<qlonglong> *moc[] = {&t.mocThue1, &t.mocThue2, &t.mocThue3, &t.mocThue4, &t.mocThue5, &t.mocThue6, &t.mocThue7};
    DQField<float> *suat[] = {&t.thueSuat1, &t.thueSuat2, &t.thueSuat3, &t.thueSuat4, &t.thueSuat5, &t.thueSuat6, &t.thueSuat7};
    DQField<qlonglong> *giam[] = {&t.giamTruNhanh1, &t.giamTruNhanh2, &t.giamTruNhanh3, &t.giamTruNhanh4,
                                  &t.giamTruNhanh5, &t.giamTruNhanh6, &t.giamTruNhanh7};
    for (int i = 0; i < 7; ++i) {
        moc[i]->set(bac.at(i).at(0));
        suat[i]->set(bac.at(i).at(1));
        giam[i]->set(bac.at(i).at(2));
    }
}

// An employee with salary rules: base, raise, time pay, housing, travel, fuel, responsibility,
// child care, dependants.
struct Luong
{
    qlonglong coBan, tang, thoiGian, nhaO, diLai, xang, trachNhiem, nuoiCon;
    int phuThuoc;
};

// Inserts an employee of department 1, the one initTestCase creates. The name is "Tên " followed
// by the id, which later tests compare with payslip names and window titles. Without chucVu the
// position is stored as NULL.
bool themNV(const QString &id, const Luong &l, const QVariant &chucVu = QVariant())
{
    return chay(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, NGAY_VAO_LAM, "
                               "LUONG_CO_BAN, LUONG_CO_BAN_TANG_THEO_TG, LUONG_THOI_GIAN, PC_NHA_O, PC_DI_LAI, "
                               "PHU_CAP_XANG, PC_TRACH_NHIEM, PC_NUOI_CON, SO_NGUOI_GIAM_TRU) "
                               "VALUES (?, ?, 1, ?, '2020-01-01', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, QStringLiteral("Tên ") + id, chucVu, l.coBan, l.tang, l.thoiGian, l.nhaO, l.diLai, l.xang,
                 l.trachNhiem, l.nuoiCon, l.phuThuoc});
}

// A null den stores an open-ended contract. The dates decide which tax method a payslip uses: a
// contract that overlaps the period leads to the progressive scale, none leads to the flat 10 %.
bool themHopDong(const QString &id, const QString &nv, const QString &tu, const QVariant &den)
{
    return chay(QStringLiteral("INSERT INTO HOP_DONG (HOPDONGID, NHANVIENID, TU_NGAY, DEN_NGAY) VALUES (?, ?, ?, ?)"),
                {id, nv, tu, den});
}

// The default month of the period with the cells given (day -> main code, "NG").
bool themCong(const QString &nv, int ky, const QMap<int, QPair<QString, QString>> &o, bool phieuGao = false)
{
    ChamCong c(ky);
    c.tuCham();
    for (auto it = o.cbegin(); it != o.cend(); ++it) {
        // Days are keyed from 1 and the list is indexed from 0. A key must therefore lie between 1
        // and the length of the month.
        QJsonObject &d = c.dsNgay[it.key() - 1];
        if (!it.value().first.isNull())
            d.insert(QStringLiteral("CONGCHINH"), it.value().first);
        if (!it.value().second.isNull())
            d.insert(QStringLiteral("NG"), it.value().second);
    }
    c.nhanVienId = nv;
    c.phieuGao = phieuGao;
    c.tinhCong();
    return c.commit();
}

// An empty record stands both for a failed query and for a missing row, so callers test isEmpty
// before they read columns.
QSqlRecord phieu(const QString &nv, int ky)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM PHIEU_LUONG WHERE NHANVIENID = ? AND KYID = ?"));
    q.addBindValue(nv);
    q.addBindValue(ky);
    if (!q.exec() || !q.next())
        return QSqlRecord();
    return q.record();
}

// Computes and stores the payslip of nv the way the payroll form does.
bool tinhVaLuu(const QString &nv, int ky)
{
    PhieuLuong p;
    if (!p.layThongTinChamCong(nv, ky))
        return false;
    p.tuTinh();
    return p.themMoi();
}

} // namespace

// The tests share one database and the global parameters. Qt Test runs init before each test
// function and each data row, so every case starts from the 2026 parameters and empty employee
// tables, then builds its own employee, contract and timesheet.
class tst_phieuluong : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void bacThue_data();
    void bacThue();
    void phieuMau_data();
    void phieuMau();
    void themMoiLanHaiVaXoa();
    void updateGiuPcKhac();
    void chiTietCoTru_data();
    void chiTietCoTru();
    void chiTietGhi();
    void chiTietGhiChiODaDoi();
    void chiTietGhiTinhTheoCongThuc();
    void chiTietTinhLaiKhongLuu();
    void chiTietLoiCapNhat();
    void quyDinhLuong();
    void quyDinhLuongLoiDoc();
    void thamSoDialog();
};

// The department and the position are inserted once, because init does not empty these two tables.
// Both ids are 1, which themNV and the row "C" of phieuMau rely on.
void tst_phieuluong::initTestCase()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Phòng A')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO CHUC_VU (CHUCVUID, TEN_CHUC_VU) VALUES (1, 'Giám đốc')")));
    Common::NAM_HIEN_TAI = 2026;
}

void tst_phieuluong::init()
{
    datThamSo2026();
    // Employees are deleted last, after the rows that belong to them. The clearing is needed
    // between data rows too: phieuMau inserts the employee NVX again for each of its rows.
    for (const char *t : {"PHIEU_LUONG", "CHAMCONG", "HOP_DONG", "TAM_UNG", "THUONG", "THUONG_LE", "NHAN_VIEN"})
        QVERIFY(chay(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
}

void tst_phieuluong::bacThue_data()
{
    QTest::addColumn<qlonglong>("thuNhap");
    QTest::addColumn<qlonglong>("thue");
    QTest::addColumn<bool>("bayBac");
    QTest::newRow("0") << 0LL << 0LL << false;
    QTest::newRow("10,000,000") << 10000000LL << 500000LL << false;
    // One đồng over the bound moves to the 10 % bracket: 1,000,000.1 less 500,000 is 500,000.1,
    // rounded to 500,000. The quick deductions make neighbouring brackets meet at the bound, so
    // the tax does not jump there.
    QTest::newRow("10,000,001") << 10000001LL << 500000LL << false;
    QTest::newRow("30,000,000") << 30000000LL << 2500000LL << false;
    QTest::newRow("50,000,000") << 50000000LL << 6500000LL << false;
    QTest::newRow("80,000,000") << 80000000LL << 15500000LL << false;
    QTest::newRow("100,000,000") << 100000000LL << 22500000LL << false;
    QTest::newRow("7 bac 5,000,000") << 5000000LL << 250000LL << true;
    // In the seven-bracket scale 20,000,000 falls between 18,000,000 and 32,000,000: 20 % is
    // 4,000,000, less 1,650,000 gives 2,350,000.
    QTest::newRow("7 bac 20,000,000") << 20000000LL << 2350000LL << true;
    QTest::newRow("7 bac 60,000,000") << 60000000LL << 12150000LL << true;
    QTest::newRow("7 bac 100,000,000") << 100000000LL << 25150000LL << true;
}

// The quick method over the brackets of §8 and the seven-bracket scale of earlier periods.
void tst_phieuluong::bacThue()
{
    QFETCH(qlonglong, thuNhap);
    QFETCH(qlonglong, thue);
    QFETCH(bool, bayBac);
    // ts is a local copy of the parameters, so putting in the seven-bracket scale changes neither
    // Common::thamSo nor the next row.
    ThamSoLuong ts = ThamSoLuong::tu(Common::thamSo);
    if (bayBac)
        ts.bacThue = {{5000000, 5, 0},        {10000000, 10, 250000}, {18000000, 15, 750000}, {32000000, 20, 1650000},
                      {52000000, 25, 3250000}, {80000000, 30, 5850000}, {0, 35, 9850000}};
    QCOMPARE(thueLuyTien(thuNhap, ts), thue);
    // The insurance on a raise, the payroll form's own check.
    QCOMPARE(bhTrenMucTang(100, 10.5f), 11LL);
}

// The map mong serves twice: it holds the columns expected in the payslip, and phieuMau also reads
// the employee's salary rules back from it. Changing a salary column here therefore changes both
// the input and the expectation.
void tst_phieuluong::phieuMau_data()
{
    QTest::addColumn<QString>("nv");
    QTest::addColumn<int>("ky");
    QTest::addColumn<QVariantMap>("mong");
    // Every column not named here is 0 or empty.
    const auto chung = [](const Luong &l, double ngay) {
        return QVariantMap{{"LUONG_CO_BAN", l.coBan},     {"LUONG_CO_BAN_DC_TANG", l.tang}, {"LUONG_THOI_GIAN", l.thoiGian},
                           {"PC_TLHDQT", l.nhaO},          {"PC_DOC_HAI", l.diLai},          {"PHU_CAP_XANG", l.xang},
                           {"PC_TNHIEM", l.trachNhiem},    {"PC_NUOI_CON", l.nuoiCon},       {"SO_NGUOI_TRONG_GIA_DINH", l.phuThuoc},
                           {"TONG_SO_NGAY_CONG", ngay},    {"NGAY_CONG_QUY_DINH", 26}};
    };
    // Takes a by value and lets b win on a shared key, so a row could override one of the common
    // columns.
    const auto gop = [](QVariantMap a, const QVariantMap &b) {
        for (auto it = b.cbegin(); it != b.cend(); ++it)
            a.insert(it.key(), it.value());
        return a;
    };
    // A day is worth 12,000,000 / 26 = 461,538. Overtime of one weekday at 1.5 and half a Sunday
    // at 2 makes 2.5 days, 1,153,846, of which one day is untaxed premium. Total: 12,000,000 +
    // 2,640,000 allowances + 1,153,846 + 350,000 duties = 16,143,846. Less the premium it is
    // 15,682,308, and the deductions of 15,500,000 and 840,000 leave nothing to tax. Take-home
    // subtracts 2,000,000 advances and 840,000 insurance.
    QTest::newRow("A") << "NVA" << kThang3
                       << gop(chung({8000000, 0, 12000000, 1000000, 500000, 300000, 0, 0, 0}, 26),
                              {{"LUONG_THUC_TE", 12000000}, {"CKGT_BH105LCB", 840000}, {"PC_105LCB", 840000},
                               {"PC_CONG", 2640000}, {"NG_SN", 1.5}, {"NG_NGAY_THUONG", 1}, {"NG_CHU_NHAT", 0.5},
                               {"NG_LUONG", 1153846}, {"NG_SNTTNCT", 1}, {"NG_LDTTNCT", 461538},
                               {"SO_TRUC_NGAY_THUONG", 2}, {"SO_TRUC_CHU_NHAT", 1}, {"TNB_NGAY_THUONG", 200000},
                               {"TNB_CHU_NHAT", 150000}, {"TONG_THU_NHAP", 16143846}, {"TNCN_TNCTCGT", 15682308},
                               {"CKGT_TAM_UNG", 2000000}, {"DUOC_LANH", 13303846}, {"DUOC_HUONG_PHIEU_GAO", 1},
                               {"CO_HOP_DONG_KY", 1}});
    // The raise is paid with the time pay: 31,000,000 x 13 / 26 = 15,500,000. Child care is in the
    // total but not in PC_CONG: 15,500,000 + 7,100,000 + 500,000 + 1,000,000 bonus = 24,100,000.
    // Less 15,500,000, 6,200,000 for one dependant, 2,100,000 insurance and 105,000 on the raise,
    // 195,000 is taxed at 5 %, giving 9,750. Take-home is the total less both insurances and the
    // tax.
    QTest::newRow("B") << "NVB" << kThang3
                       << gop(chung({20000000, 1000000, 30000000, 2000000, 0, 0, 3000000, 500000, 1}, 13),
                              {{"LUONG_THUC_TE", 15500000}, {"CKGT_BH105LCB", 2100000}, {"PC_105LCB", 2100000},
                               {"BH_NLD_TANG_LUONG", 105000}, {"PC_CONG", 7100000}, {"THUONG_KK", 1000000},
                               {"TONG_THU_NHAP", 24100000}, {"TNCN_TNCTCGT", 24100000}, {"TNCN_GTGC_TNDGT", 6200000},
                               {"TNCN_TINH_THUE", 195000}, {"TNCN_PHAI_DONG", 9750}, {"DUOC_LANH", 21885250},
                               {"CO_HOP_DONG_KY", 1}});
    // Reaches the third bracket: 64,200,000 less 15,500,000, 12,400,000 for two dependants and
    // 4,200,000 insurance leaves 32,100,000. At 20 % that is 6,420,000, less 3,500,000 gives
    // 2,920,000.
    QTest::newRow("C") << "NVC" << kThang3
                       << gop(chung({40000000, 0, 60000000, 0, 0, 0, 0, 0, 2}, 26),
                              {{"LUONG_THUC_TE", 60000000}, {"CKGT_BH105LCB", 4200000}, {"PC_105LCB", 4200000},
                               {"PC_CONG", 4200000}, {"TONG_THU_NHAP", 64200000}, {"TNCN_TNCTCGT", 64200000},
                               {"TNCN_GTGC_TNDGT", 12400000}, {"TNCN_TINH_THUE", 32100000},
                               {"TNCN_PHAI_DONG", 2920000}, {"DUOC_LANH", 57080000}, {"CHUC_VU_LUC_TINH", "Giám đốc"},
                               {"CO_HOP_DONG_KY", 1}});
    // Without a contract in the period there is no insurance and no personal deduction, only 10 %
    // of the whole income. 6,000,000 x 24 / 26 = 5,538,462; less 553,846 tax and the 1,000,000
    // advance leaves 3,984,616.
    QTest::newRow("D") << "NVD" << kThang3
                       << gop(chung({0, 0, 6000000, 0, 0, 0, 0, 0, 0}, 24),
                              {{"LUONG_THUC_TE", 5538462}, {"TONG_THU_NHAP", 5538462}, {"TNCN_TNCTCGT", 5538462},
                               {"TNCN_TINH_THUE", 5538462}, {"TNCN_10_PHAN_TRAM", 553846}, {"CKGT_TUD1", 1000000},
                               {"DUOC_LANH", 3984616}});
    // Eight hours on a holiday pay three days of 1,000,000, two of them untaxed premium. The
    // holiday bonus counts in the total of 30,550,000. Taxable is 28,550,000 less 15,500,000 and
    // 1,050,000, so 12,000,000, taxed 1,200,000 less 500,000. Take-home subtracts insurance, the
    // tax and the bonus, which was already paid in cash.
    QTest::newRow("E") << "NVE" << kThang4
                       << gop(chung({10000000, 0, 26000000, 0, 0, 0, 0, 0, 0}, 26),
                              {{"LUONG_THUC_TE", 26000000}, {"CKGT_BH105LCB", 1050000}, {"PC_105LCB", 1050000},
                               {"PC_CONG", 1050000}, {"NG_SN", 1}, {"NG_NGAY_LE", 1}, {"NG_LUONG", 3000000},
                               {"NG_SNTTNCT", 2}, {"NG_LDTTNCT", 2000000}, {"THUONG_LE", 500000},
                               {"CKGT_THUONG_LE", 500000}, {"TONG_THU_NHAP", 30550000}, {"TNCN_TNCTCGT", 28550000},
                               {"TNCN_TINH_THUE", 12000000}, {"TNCN_PHAI_DONG", 700000}, {"DUOC_LANH", 28300000},
                               {"CO_HOP_DONG_KY", 1}});
}

// The five worked payslips of docs/payroll.md §9, each from its own timesheet, contract,
// advances and bonuses, through layThongTinChamCong, tuTinh and themMoi.
void tst_phieuluong::phieuMau()
{
    QFETCH(QString, nv);
    QFETCH(int, ky);
    QFETCH(QVariantMap, mong);
    using O = QPair<QString, QString>;
    // Must follow the member order of Luong, not the column order of the payslip. The values are
    // the reverse of what chung wrote, so PC_TLHDQT returns to housing and PC_DOC_HAI to travel.
    const Luong l{mong.value("LUONG_CO_BAN").toLongLong(), mong.value("LUONG_CO_BAN_DC_TANG").toLongLong(),
                  mong.value("LUONG_THOI_GIAN").toLongLong(), mong.value("PC_TLHDQT").toLongLong(),
                  mong.value("PC_DOC_HAI").toLongLong(),   mong.value("PHU_CAP_XANG").toLongLong(),
                  mong.value("PC_TNHIEM").toLongLong(),    mong.value("PC_NUOI_CON").toLongLong(),
                  mong.value("SO_NGUOI_TRONG_GIA_DINH").toInt()};
    // Only NVC has a position, so its payslip must record the title and the others must leave
    // CHUC_VU_LUC_TINH empty.
    QVERIFY(themNV(nv, l, nv == "NVC" ? QVariant(1) : QVariant()));
    // Noise: another employee's rows and another period's rows count for nothing.
    QVERIFY(themNV("NVX", {1, 0, 1, 0, 0, 0, 0, 0, 0}));
    // The second row belongs to the employee under test but to February. A sum that ignored either
    // the employee or the period would be caught by CKGT_TAM_UNG.
    QVERIFY(chay("INSERT INTO TAM_UNG (NHANVIENID, KYID, SO_TIEN) VALUES ('NVX', ?, 700000), (?, 202602, 900000)", {ky, nv}));
    QVERIFY(chay("INSERT INTO THUONG (NHANVIENID, KYID, SO_TIEN) VALUES ('NVX', ?, 800000)", {ky}));

    QMap<int, O> o;
    if (nv == "NVA") {
        QVERIFY(themHopDong("HD-A", nv, "2025-01-01", QVariant()));
        // 8 h on Thursday 5/3, 4 h on Sunday 8/3; duties on 6/3, 9/3 and Sunday 15/3.
        o = {{5, {"X", "8"}}, {8, {QString(), "4"}}, {6, {"X", "T"}}, {9, {"X", "T"}}, {15, {QString(), "T"}}};
        // Two advances in one period, so that the payslip must add them up to 2,000,000 instead of
        // taking one row.
        QVERIFY(chay("INSERT INTO TAM_UNG (NHANVIENID, KYID, SO_TIEN) VALUES (?, ?, 1500000), (?, ?, 500000)", {nv, ky, nv, ky}));
    } else if (nv == "NVB") {
        QVERIFY(themHopDong("HD-B", nv, "2025-03-01", "2026-03-15"));
        // Thirteen working days, 22/3 being a Sunday. They bring the 26 days of March down to 13,
        // which halves the pay.
        for (int d : {16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 30})
            o.insert(d, {"R", QString()});
        QVERIFY(chay("INSERT INTO THUONG (NHANVIENID, KYID, SO_TIEN) VALUES (?, ?, 600000), (?, ?, 400000)", {nv, ky, nv, ky}));
    } else if (nv == "NVC") {
        // The contract covers only the last day of March, and that one day is enough for
        // CO_HOP_DONG_KY to be 1.
        QVERIFY(themHopDong("HD-C", nv, "2026-03-31", QVariant()));
    } else if (nv == "NVD") {
        // A contract that ended before the period, one that starts after it.
        QVERIFY(themHopDong("HD-D1", nv, "2025-01-01", "2026-02-28"));
        QVERIFY(themHopDong("HD-D2", nv, "2026-04-01", QVariant()));
        o = {{10, {"KP", QString()}}, {11, {"KP", QString()}}};
        // An advance marked LA_DOT_1 goes to CKGT_TUD1, while CKGT_TAM_UNG is expected to stay 0.
        // It lowers take-home like any other advance.
        QVERIFY(chay("INSERT INTO TAM_UNG (NHANVIENID, KYID, SO_TIEN, LA_DOT_1) VALUES (?, ?, 1000000, 1)", {nv, ky}));
    } else {
        QVERIFY(themHopDong("HD-E", nv, "2024-06-01", "2027-05-31"));
        // 30 April is a public holiday, so the eight hours count under NG_NGAY_LE and not as
        // weekday overtime.
        o = {{30, {QString(), "8"}}};
        QVERIFY(chay("INSERT INTO THUONG_LE (NHANVIENID, KYID, SO_TIEN, TIEN_MAT) VALUES (?, ?, 500000, 1)", {nv, ky}));
    }
    QVERIFY(themCong(nv, ky, o, nv == "NVA"));
    QVERIFY(tinhVaLuu(nv, ky));

    const QSqlRecord r = phieu(nv, ky);
    QVERIFY(!r.isEmpty());
    // The key columns are added here because the data rows do not name them, and the loop below
    // goes through every column of the table.
    mong.insert("NHANVIENID", nv);
    mong.insert("KYID", ky);
    QMap<QString, QString> kieu;
    const QStringList cot = cotCuaBang(QStringLiteral("PHIEU_LUONG"), &kieu);
    // Compares the table's column list with the record, so that the loop cannot pass over a column
    // unnoticed.
    QCOMPARE(cot.size(), r.count());
    for (const QString &c : cot) {
        const QVariant coThat = r.value(c);
        // A column missing from mong gives an invalid QVariant, which reads as an empty string or
        // 0. Any amount the payslip fills in without a data row naming it therefore fails,
        // including a new column that is not zero.
        const QVariant can = mong.value(c);
        if (kieu.value(c).contains("char") || kieu.value(c).contains("text"))
            QVERIFY2(coThat.toString() == can.toString(), qPrintable(c + ": " + coThat.toString()));
        else
            QVERIFY2(qAbs(coThat.toDouble() - can.toDouble()) < 1e-9,
                     qPrintable(QStringLiteral("%1: %2, expected %3").arg(c, coThat.toString(), can.toString())));
    }
}

// A payslip is stored once: a second insert fails and leaves the first; delete removes it once.
void tst_phieuluong::themMoiLanHaiVaXoa()
{
    QVERIFY(themNV("NV1", {8000000, 0, 12000000, 0, 0, 0, 0, 0, 0}));
    QVERIFY(themCong("NV1", kThang3, {}));
    PhieuLuong p;
    // The two refused loads come first on the same object, so the load that follows also shows
    // that a failure does not prevent its reuse.
    QVERIFY(!p.layThongTinChamCong("NV1", kThang4));   // no timesheet in April
    QVERIFY(!p.layThongTinChamCong("KHONGCO", kThang3));
    QVERIFY(p.layThongTinChamCong("NV1", kThang3));
    p.tuTinh();
    QVERIFY(p.themMoi());
    // A value the formula would not give, so the stored amount tells which write reached the row:
    // 12,000,000 after the refused insert, 1 after thayThe.
    p.luongThucTe = 1;
    QVERIFY(!p.themMoi());
    QVERIFY(!p.loi.isEmpty());
    QCOMPARE(giaTri("SELECT COUNT(*) FROM PHIEU_LUONG").toInt(), 1);
    QCOMPARE(giaTri("SELECT LUONG_THUC_TE FROM PHIEU_LUONG").toLongLong(), 12000000LL);
    // Replacing computes first and swaps the row in one go.
    QVERIFY(p.thayThe());
    QCOMPARE(giaTri("SELECT LUONG_THUC_TE FROM PHIEU_LUONG").toLongLong(), 1LL);
    QVERIFY(p.xoaPhieuLuong("NV1", kThang3));
    // Deleting a payslip that is no longer there counts as a failure, not as done.
    QVERIFY(!p.xoaPhieuLuong("NV1", kThang3));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM PHIEU_LUONG").toInt(), 0);
}

// update stores an edited member and the load reads it back; with no row it fails.
void tst_phieuluong::updateGiuPcKhac()
{
    QVERIFY(themNV("NV1", {8000000, 0, 12000000, 0, 0, 0, 0, 0, 0}));
    // The contract keeps the flat 10 % out of the result. Income stays below the personal
    // deduction, so the expected take-home contains no tax.
    QVERIFY(themHopDong("HD1", "NV1", "2026-01-01", QVariant()));
    QVERIFY(themCong("NV1", kThang3, {}));
    QVERIFY(tinhVaLuu("NV1", kThang3));
    PhieuLuong p;
    QVERIFY(p.layThongTin("NV1", kThang3));
    QCOMPARE(p.luongThucTe, 12000000LL);
    QCOMPARE(p.hoVaTen, QStringLiteral("Tên NV1"));
    p.pcKhac = 250000;
    p.tuTinh();
    QVERIFY(p.update());
    PhieuLuong q;
    QVERIFY(q.layThongTin("NV1", kThang3));
    QCOMPARE(q.pcKhac, 250000LL);
    // 840,000 is the insurance allowance, 10.5 % of 8,000,000. The same amount is deducted again
    // as insurance, so take-home rises only by the 250,000 added.
    QCOMPARE(q.pcTong, 840000LL + 250000LL);
    QCOMPARE(q.duocLanh, 12000000LL + 250000LL);
    QVERIFY(!q.layThongTin("NV1", kThang4));
    // update finds its row by the employee and the period held in the object. April has no
    // payslip, so it must report failure and not insert one.
    q.kyId = kThang4;
    QVERIFY(!q.update());
}

namespace {

// A stored payslip of NV1 in March: full month, no contract.
void phieuThang3()
{
    QVERIFY(themNV("NV1", {0, 0, 12000000, 0, 0, 0, 0, 0, 0}));
    QVERIFY(themCong("NV1", kThang3, {}));
    QVERIFY(tinhVaLuu("NV1", kThang3));
}

// The dialog deletes itself once closed, so callers keep the result in a QPointer, which becomes
// null at that moment. Deletion waits for the event loop, hence the QTRY_VERIFY after a save.
DialogChiTietLuongNhanVien *moChiTiet()
{
    auto *d = new DialogChiTietLuongNhanVien(QStringLiteral("NV1"), kThang3);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    return d;
}

// The column name is put into the SQL text because a placeholder can stand only for a value. Pass
// column names written in the test, as all callers do.
QVariant cotPhieu(const char *cot)
{
    return giaTri(QStringLiteral("SELECT %1 FROM PHIEU_LUONG WHERE NHANVIENID = 'NV1' AND KYID = ?").arg(QLatin1String(cot)), {kThang3});
}

} // namespace

void tst_phieuluong::chiTietCoTru_data()
{
    QTest::addColumn<bool>("co");
    QTest::newRow("0") << false;
    QTest::newRow("1") << true;
}

// "Trừ" is shown, ticked, only for a payslip whose reduction is still to be deducted.
void tst_phieuluong::chiTietCoTru()
{
    QFETCH(bool, co);
    phieuThang3();
    QVERIFY(chay("UPDATE PHIEU_LUONG SET CON_GIAM_LUONG = ?", {co}));
    QPointer<DialogChiTietLuongNhanVien> d = moChiTiet();
    auto *tru = tim<QCheckBox>(d, "checkBox");
    // isVisible is true only when the window itself is shown, so this depends on moChiTiet having
    // called show.
    QCOMPARE(tru->isVisible(), co);
    QCOMPARE(tru->isChecked(), co);
    // Both texts carry rates set by datThamSo2026, 10 and 10.5. Other parameters there would need
    // other texts here.
    QCOMPARE(tim<QLabel>(d, "labelPhatSinhTamTinh")->text(), QStringLiteral("Phát sinh tạm tính (10%)"));
    QCOMPARE(tim<QLabel>(d, "labelBhNguoiLaoDongDong")->whatsThis(),
             QStringLiteral("Số tiền đóng bảo hiểm theo quy định của công ty 10.5%"));
    d->close();
}

// "Ghi" stores the boxes the user changed: a reduction sets the flag, a day count typed with a
// comma survives; the float amounts the boxes show truncated and a negative difference keep
// their stored values, and an amount past 999,999,999 moves only by what the typed days change.
void tst_phieuluong::chiTietGhi()
{
    phieuThang3();
    // These figures do not agree with the formula on purpose: a save that recomputed everything,
    // or read every box back, would replace them. A total rebuilt from its parts would be near
    // 12.2 million instead of 1.5 billion.
    QVERIFY(chay("UPDATE PHIEU_LUONG SET NG_LUONG = 1234.75, TNB_NGAY_THUONG = 99.9, CHENH_LECH = -200000, "
                 "TONG_THU_NHAP = 1500000000"));
    QPointer<DialogChiTietLuongNhanVien> d = moChiTiet();
    QCOMPARE(tim<QDoubleSpinBox>(d, "spinBoxTongLuongNG")->value(), 1234.0);
    QCOMPARE(tim<QDoubleSpinBox>(d, "spinBoxNgayThuong")->value(), 99.0);
    QCOMPARE(tim<QDoubleSpinBox>(d, "spinBoxChenhLech")->value(), -200000.0);
    QCOMPARE(tim<QDoubleSpinBox>(d, "spinBoxTongThuNhap")->value(), 1500000000.0);
    QCOMPARE(tim<QLineEdit>(d, "lineEditChungSoNgayQuyDinh")->text(), QStringLiteral("26"));
    tim<QDoubleSpinBox>(d, "spinBoxGiamLuong")->setValue(500000);
    QVERIFY(datText(d, "lineEditChungSoNgayQuyDinh", QStringLiteral("25,5")));
    QVERIFY(datText(d, "lineEditChungGhiChu", QStringLiteral("Trừ làm hỏng hàng")));
    QVERIFY(bam(d, "pushButtonGhi"));
    QTRY_VERIFY(d.isNull());
    QCOMPARE(cotPhieu("GIAM_LUONG").toLongLong(), 500000LL);
    QCOMPARE(cotPhieu("CON_GIAM_LUONG").toBool(), true);
    QCOMPARE(cotPhieu("NG_LUONG").toDouble(), 1234.75);
    QCOMPARE(cotPhieu("TNB_NGAY_THUONG").toDouble(), 99.9);
    QCOMPARE(cotPhieu("CHENH_LECH").toLongLong(), -200000LL);
    QCOMPARE(cotPhieu("LUONG_THUC_TE").toLongLong(), 12235294LL);   // 12,000,000 x 26 / 25.5
    // Only the difference is added: the salary went from 12,000,000 to 12,235,294, so the total
    // moves by 235,294.
    QCOMPARE(cotPhieu("TONG_THU_NHAP").toLongLong(), 1500000000LL + 235294);
    QCOMPARE(cotPhieu("NGAY_CONG_QUY_DINH").toDouble(), 25.5);
    QCOMPARE(cotPhieu("GHI_CHU_PHIEU").toString(), QStringLiteral("Trừ làm hỏng hàng"));

    // Back to no reduction: the flag stays.
    d = moChiTiet();
    tim<QDoubleSpinBox>(d, "spinBoxGiamLuong")->setValue(0);
    QVERIFY(bam(d, "pushButtonGhi"));
    QTRY_VERIFY(d.isNull());
    QCOMPARE(cotPhieu("GIAM_LUONG").toLongLong(), 0LL);
    // The amount is 0 again but CON_GIAM_LUONG is still set, so saving a reduction turns the flag
    // on and removing it does not turn it off.
    QCOMPARE(cotPhieu("CON_GIAM_LUONG").toBool(), true);
}

// Day counts show their decimals, and a save that changes one amount keeps every figure the
// user did not touch: half an hour of overtime gives 0.03125 premium days.
void tst_phieuluong::chiTietGhiChiODaDoi()
{
    phieuThang3();
    // Half an hour is 0.5 / 8 = 0.0625 of a day, and the weekday premium is half of that, 0.03125.
    // These fractions are exact in binary, so they can be compared for equality.
    QVERIFY(chay("UPDATE PHIEU_LUONG SET NG_SNTTNCT = 0.03125, NG_SN = 0.0625, TONG_SO_NGAY_CONG = 25.5, "
                 "NGAY_CONG_QUY_DINH = 26.125, NG_LDTTNCT = 14423, NG_LUONG = 43269.23"));
    QPointer<DialogChiTietLuongNhanVien> d = moChiTiet();
    auto *premium = tim<QDoubleSpinBox>(d, "doubleSpinBoxLuongTruThuNhapNG");
    QVERIFY(premium->decimals() >= 4);
    // Needs five decimals: a QDoubleSpinBox rounds its value to the decimals it shows, so four
    // would give 0.0313 or 0.0312.
    QCOMPARE(premium->value(), 0.03125);
    QVERIFY(tim<QDoubleSpinBox>(d, "doubleSpinBoxSoNgayCongThuc")->decimals() >= 4);
    QCOMPARE(tim<QDoubleSpinBox>(d, "doubleSpinBoxSoNgayCongThuc")->value(), 25.5);
    QCOMPARE(tim<QLineEdit>(d, "lineEditNgoaiGioSoNgay")->text(), QStringLiteral("0.0625"));
    QCOMPARE(tim<QLineEdit>(d, "lineEditChungSoNgayQuyDinh")->text(), QStringLiteral("26.125"));
    auto *truyThu = tim<QDoubleSpinBox>(d, "spinBoxTruyThuKhac");
    truyThu->setFocus();
    // Selecting the content first makes the typed digits replace it. Keys are used rather than
    // setValue to enter the amount as a user would.
    truyThu->selectAll();
    QTest::keyClicks(truyThu, "150000");
    QVERIFY(bam(d, "pushButtonGhi"));
    QTRY_VERIFY(d.isNull());
    QCOMPARE(cotPhieu("CKGT_TTK").toLongLong(), 150000LL);
    QCOMPARE(cotPhieu("NG_SNTTNCT").toDouble(), 0.03125);
    QCOMPARE(cotPhieu("NG_SN").toDouble(), 0.0625);
    QCOMPARE(cotPhieu("NGAY_CONG_QUY_DINH").toDouble(), 26.125);
    QCOMPARE(cotPhieu("NG_LUONG").toDouble(), 43269.23);
    QCOMPARE(cotPhieu("TONG_SO_NGAY_CONG").toDouble(), 25.5);
}

// "Ghi" without "Tính lại": the typed deduction and allowance are stored, and the figures that
// depend on them follow the formula, so the stored payslip agrees with it.
void tst_phieuluong::chiTietGhiTinhTheoCongThuc()
{
    phieuThang3();
    QCOMPARE(cotPhieu("DUOC_LANH").toLongLong(), 10800000LL);
    QPointer<DialogChiTietLuongNhanVien> d = moChiTiet();
    // Captures d by reference, so the same helper types into the second dialog after d is assigned
    // again.
    const auto go = [&d](const char *o, const char *chu) {
        auto *hop = tim<QDoubleSpinBox>(d, QLatin1String(o));
        hop->setFocus();
        hop->selectAll();
        QTest::keyClicks(hop, chu);
    };
    go("spinBoxTruyThuKhac", "5000");
    QVERIFY(bam(d, "pushButtonGhi"));
    QTRY_VERIFY(d.isNull());
    QCOMPARE(cotPhieu("CKGT_TTK").toLongLong(), 5000LL);
    // The recovery is taken off after tax: 10,800,000 - 5,000, with the 10 % still computed on
    // 12,000,000.
    QCOMPARE(cotPhieu("DUOC_LANH").toLongLong(), 10795000LL);

    d = moChiTiet();
    go("spinBoxKhacPC", "1000000");
    QVERIFY(bam(d, "pushButtonGhi"));
    QTRY_VERIFY(d.isNull());
    QCOMPARE(cotPhieu("PC_KHAC").toLongLong(), 1000000LL);
    QCOMPARE(cotPhieu("PC_CONG").toLongLong(), 1000000LL);
    QCOMPARE(cotPhieu("TONG_THU_NHAP").toLongLong(), 13000000LL);
    QCOMPARE(cotPhieu("TNCN_10_PHAN_TRAM").toLongLong(), 1300000LL);
    QCOMPARE(cotPhieu("CKGT_TTK").toLongLong(), 5000LL);
    // The allowance raises the total to 13,000,000 and the tax to 1,300,000. The 5,000 saved by
    // the first dialog is still deducted, which leaves 11,695,000.
    QCOMPARE(cotPhieu("DUOC_LANH").toLongLong(), 13000000LL - 1300000 - 5000);
    // The stored payslip is its own formula's result.
    PhieuLuong p;
    QVERIFY(p.layThongTin(QStringLiteral("NV1"), kThang3));
    // The row is captured before tuTinh runs again. Equal values afterwards mean that the formula
    // changes nothing when applied to its own stored result.
    const QVariantList luu = p.giaTriDong();
    p.tuTinh();
    QCOMPARE(p.giaTriDong(), luu);
}

// "Tính lại" brings the derived amounts up to date on screen only; closing stores nothing.
void tst_phieuluong::chiTietTinhLaiKhongLuu()
{
    phieuThang3();
    QPointer<DialogChiTietLuongNhanVien> d = moChiTiet();
    QCOMPARE(tim<QDoubleSpinBox>(d, "spinBoxDuocLanh")->value(), 10800000.0);   // 12,000,000 less 10 %
    tim<QDoubleSpinBox>(d, "spinBoxKhacPC")->setValue(1000000);
    tim<QDoubleSpinBox>(d, "spinBoxChenhLech")->setValue(-200000);
    // The worked days come from the timesheet, so "Tính lại" must put 26 back and leave the salary
    // whole. Had 13 been used, the total below would be 7,000,000.
    tim<QDoubleSpinBox>(d, "doubleSpinBoxSoNgayCongThuc")->setValue(13);   // not read back
    QVERIFY(bam(d, "pushButtonTinhLai"));
    QCOMPARE(tim<QDoubleSpinBox>(d, "spinBoxTongPC")->value(), 1000000.0);
    QCOMPARE(tim<QDoubleSpinBox>(d, "spinBoxTongThuNhap")->value(), 13000000.0);
    QCOMPARE(tim<QDoubleSpinBox>(d, "doubleSpinBoxPhatSinhTamTinh")->value(), 1300000.0);
    // The difference is added to take-home with its sign and is not part of the total: 11,500,000
    // remain.
    QCOMPARE(tim<QDoubleSpinBox>(d, "spinBoxDuocLanh")->value(), 13000000.0 - 1300000.0 - 200000.0);
    QCOMPARE(tim<QDoubleSpinBox>(d, "doubleSpinBoxSoNgayCongThuc")->value(), 26.0);
    d->close();
    QTRY_VERIFY(d.isNull());
    QCOMPARE(cotPhieu("PC_KHAC").toLongLong(), 0LL);
    QCOMPARE(cotPhieu("DUOC_LANH").toLongLong(), 10800000LL);
    QCOMPARE(cotPhieu("CHENH_LECH").toLongLong(), 0LL);
}

// A failed update says so and keeps the dialog open with the edits.
void tst_phieuluong::chiTietLoiCapNhat()
{
    phieuThang3();
    QPointer<DialogChiTietLuongNhanVien> d = moChiTiet();
    tim<QDoubleSpinBox>(d, "spinBoxKhacPC")->setValue(300000);
    // Removes the row under the open dialog, so its update finds nothing to change.
    QVERIFY(chay("DELETE FROM PHIEU_LUONG"));
    // Created before the click, so that it is there to answer the message box the click brings up.
    DialogResponder r;
    QVERIFY(bam(d, "pushButtonGhi"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi cập nhật"));
    // The Part's text, then why.
    QCOMPARE(r.last().text, QStringLiteral("Không thể cập nhật thông tin tính lương, xin thử lại sau\n"
                                           "Không có phiếu lương của NV1 kỳ 202603"));
    QVERIFY(!d.isNull() && d->isVisible());
    QCOMPARE(tim<QDoubleSpinBox>(d, "spinBoxKhacPC")->value(), 300000.0);
    // A failed save must not bring the deleted payslip back as a new row.
    QCOMPARE(giaTri("SELECT COUNT(*) FROM PHIEU_LUONG").toInt(), 0);
    d->close();
}

// The decisions window opens the salary rules of its employee: titled with the name, the
// eight values shown and stored together by OK; Cancel stores nothing.
void tst_phieuluong::quyDinhLuong()
{
    // Eight different small numbers, so that a box showing another column's value is noticed.
    QVERIFY(themNV("NV1", {1, 2, 3, 4, 5, 6, 7, 8, 0}));
    FormQuanLyQuyetDinh f;
    f.show();
    auto *bang = tim<QTableView>(&f, "tableViewNhanVien");
    // NV1 is the only employee after init, so row 0 is the one whose rules the button opens.
    bang->setCurrentIndex(bang->model()->index(0, 1));
    QVERIFY(bam(&f, "pushButtonluong"));
    DialogQuyDinhLuong *d = nullptr;
    // The window has no parent and no handle is returned, so it is looked up among the
    // application's top-level widgets. Hidden dialogs of the same class are passed over.
    for (QWidget *x : QApplication::topLevelWidgets())
        if (auto *q = qobject_cast<DialogQuyDinhLuong *>(x))
            d = q->isVisible() ? q : d;
    QVERIFY(d);
    QVERIFY(d->parentWidget() == nullptr && !d->isModal() && d->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(d->windowTitle(), QStringLiteral("Cập nhật lương cho nhân viên: Tên NV1"));
    const QStringList o = {"spinBoxLuongCoBan", "spinBoxLuongCoBanTheoTG", "spinBoxLuongThoiGian", "spinBoxPhuCapTN",
                           "spinBoxDocHai",     "spinBoxPhuCapXang",       "spinBoxPhuCapNuoiCon", "spinBoxPhuCapNhaO"};
    // Stored as base, raise, time pay, housing 4, travel 5, fuel 6, responsibility 7, child 8.
    const QList<int> hien = {1, 2, 3, 7, 5, 6, 8, 4};
    for (int i = 0; i < o.size(); ++i)
        QCOMPARE(tim<QSpinBox>(d, o.at(i))->value(), hien.at(i));

    QPointer<DialogQuyDinhLuong> g(d);
    for (int i = 0; i < o.size(); ++i)
        tim<QSpinBox>(d, o.at(i))->setValue((i + 1) * 1000000 + 500);
    // Connected before the click. The spy keeps its own copies of the arguments, so they can be
    // read after the dialog is deleted.
    QSignalSpy ketThuc(d, &QDialog::finished);
    tim<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(g.isNull());
    // OK makes finished arrive twice, first with 1 for accepted and then with 0. Code listening to
    // it must not take the last value as the outcome.
    QCOMPARE(ketThuc.size(), 2);
    QCOMPARE(ketThuc.at(0).at(0).toInt(), 1);
    QCOMPARE(ketThuc.at(1).at(0).toInt(), 0);
    // The columns are listed in the order of the boxes in o, not in table order, so position i of
    // the text belongs to box i.
    QCOMPARE(giaTri("SELECT CONCAT_WS('|', LUONG_CO_BAN, LUONG_CO_BAN_TANG_THEO_TG, LUONG_THOI_GIAN, PC_TRACH_NHIEM, "
                    "PC_DI_LAI, PHU_CAP_XANG, PC_NUOI_CON, PC_NHA_O) FROM NHAN_VIEN WHERE NHANVIENID = 'NV1'").toString(),
             QStringLiteral("1000500|2000500|3000500|4000500|5000500|6000500|7000500|8000500"));

    QPointer<DialogQuyDinhLuong> h = new DialogQuyDinhLuong(QStringLiteral("NV1"));
    h->setAttribute(Qt::WA_DeleteOnClose);
    h->show();
    tim<QSpinBox>(h, "spinBoxLuongCoBan")->setValue(1);
    tim<QDialogButtonBox>(h, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QTRY_VERIFY(h.isNull());
    QCOMPARE(giaTri("SELECT LUONG_CO_BAN FROM NHAN_VIEN WHERE NHANVIENID = 'NV1'").toLongLong(), 1000500LL);
}

// A failed load warns, keeps "Dialog" and zeros, and OK cannot store them.
void tst_phieuluong::quyDinhLuongLoiDoc()
{
    // Must exist before the dialog is constructed, because the warning already appears before show
    // is called.
    DialogResponder r;
    QPointer<DialogQuyDinhLuong> d = new DialogQuyDinhLuong(QStringLiteral("KHONGCO"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Không thể lấy thông tin"));
    QCOMPARE(r.last().text, QStringLiteral("Không thể lấy thông tin lương của nhân viên "));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    QCOMPARE(d->windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(tim<QSpinBox>(d, "spinBoxLuongThoiGian")->value(), 0);
    // With OK disabled, the zeros left by the failed load cannot be saved as if they were salary
    // rules.
    QVERIFY(!tim<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
    d->close();
}

// The parameters form shows zeros whatever the system holds and stores nothing.
void tst_phieuluong::thamSoDialog()
{
    // Read before the form opens and compared at the end, so the test does not depend on which
    // value the seed holds.
    const QVariant truoc = giaTri("SELECT TRUC_LE FROM THAM_SO WHERE THAMSOID = '1'");
    ThamSoDialog d;
    d.show();
    QCOMPARE(d.size(), QSize(702, 450));
    for (QDoubleSpinBox *o : d.findChildren<QDoubleSpinBox *>())
        QVERIFY2(o->value() == 0 && o->maximum() == 100 && o->decimals() == 1, qPrintable(o->objectName()));
    for (QSpinBox *o : d.findChildren<QSpinBox *>())
        QVERIFY2(o->value() == 0 && o->maximum() == 999999999 && o->singleStep() == 500, qPrintable(o->objectName()));
    // findChildren returns an empty list when nothing matches and the loops above would then pass
    // without testing anything. The counts rule that out.
    QCOMPARE(d.findChildren<QSpinBox *>().size(), 20);
    QCOMPARE(d.findChildren<QDoubleSpinBox *>().size(), 15);
    // 5000 is entered so that OK has a changed value in hand; the form still closes as accepted
    // while TRUC_LE keeps its value.
    tim<QSpinBox>(&d, "spinBoxTrucLe")->setValue(5000);
    tim<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(giaTri("SELECT TRUC_LE FROM THAM_SO WHERE THAMSOID = '1'"), truoc);
}

QELVO_TEST_MAIN(tst_phieuluong)
#include "tst_phieuluong.moc"
