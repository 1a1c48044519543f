// Every payroll print over the demo month, with one employee whose bank account and bank name
// are as long as real ones get: each text the report draws fits its field.
#include "testsupport.h"

#include "caidatcsdl.h"
#include "chamcong.h"
#include "common.h"
#include "inluongtuform.h"
#include "phieuluong.h"
#include "reportengine.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

// The period id is year times 100 plus month, so 202610 is October 2026. The month and year set in
// initTestCase have to agree with it.
const int kThangDemo = 202610;
const char kNhanVienDai[] = "NV900001";

// The template outputs of the report layer's test mode in a folder.
QList<QJsonObject> cacBanIn(const QString &thuMuc)
{
    // A file that cannot be opened is left out, while one that does not parse still adds an empty
    // object. The caller's check for exactly one output therefore fails in the first case, and its
    // check of the template name in the second.
    QList<QJsonObject> ds;
    for (const QString &t : QDir(thuMuc).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(QDir(thuMuc).filePath(t));
        if (f.open(QIODevice::ReadOnly))
            ds << QJsonDocument::fromJson(f.readAll()).object();
    }
    return ds;
}

} // namespace

// The database is filled once in initTestCase, then vuaO runs once per row of vuaO_data on that
// same data. A setup that fails leaves the prints nothing to work on.
class tst_inluongmau : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void vuaO_data();
    void vuaO();

private:
    // Holds one subfolder per print source and is removed with the test object.
    QTemporaryDir m_tmp;
};

void tst_inluongmau::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    CaiDatCsdl demo(QSqlDatabase::database());
    QVERIFY2(demo.apDung(CaiDatCsdl::thuMucMacDinh(), true), qPrintable(demo.loi()));
    QVERIFY(Common::napThamSo());
    // The current period is spread over several globals, set by hand to the demo month so that the
    // id, month and year agree.
    Common::kyHienTai = kThangDemo;
    Common::kyHienTai_thang = 10;
    Common::kyHienTai_nam = 2026;
    Common::NAM_HIEN_TAI = 2026;

    // The employee has to be stored before attendance and payslip are computed for him. Department
    // 1, job title 2 and area 1 are expected in the demo data applied above.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, CHUCVUID, CUMKHUVUCID, NGAY_VAO_LAM, "
        "LUONG_CO_BAN, LUONG_THOI_GIAN, SO_TAI_KHOAN_NGAN_HANG, TEN_NGAN_HANG) VALUES (?, ?, 1, 2, 1, '2012-03-01', "
        "30000000, 45000000, ?, ?)"),
                 {QLatin1String(kNhanVienDai), QStringLiteral("Tôn Nữ Hoàng Thị Khánh Ngọc"),
                  QStringLiteral("9704366812345678901"),
                  QStringLiteral("Ngân hàng TMCP Ngoại thương Việt Nam - Chi nhánh Khu công nghiệp Sóng Thần")}));
    ChamCong c(kThangDemo);
    c.tuCham();
    c.nhanVienId = QLatin1String(kNhanVienDai);
    c.phieuGao = true;
    c.tinhCong();
    QVERIFY(c.commit());

    // The month's payslips, as "Tính lại lương" computes them.
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT NHANVIENID FROM CHAMCONG WHERE KYID = ? ORDER BY NHANVIENID"));
    q.addBindValue(kThangDemo);
    QVERIFY(q.exec());
    int soPhieu = 0;
    while (q.next()) {
        // A new payslip object for each employee, so no amount carries over from the one before.
        PhieuLuong p;
        QVERIFY(p.layThongTinChamCong(q.value(0).toString(), kThangDemo));
        p.tuTinh();
        QVERIFY2(p.themMoi(), qPrintable(q.value(0).toString()));
        ++soPhieu;
    }
    // Without attendance rows the loop above would pass without making a single payslip; this
    // count rules that out.
    QVERIFY(soPhieu > 20);
}

void tst_inluongmau::vuaO_data()
{
    // nguon is the source number handed to InLuong::bam and mau the template it must pick, without
    // folder or extension.
    QTest::addColumn<int>("nguon");
    QTest::addColumn<QString>("mau");
    QTest::newRow("Trích nộp BH") << 0 << "luong_bang_ke_bao_hiem";
    QTest::newRow("Chi tiết BH > In") << 1 << "luong_chi_tiet_bao_hiem";
    QTest::newRow("BC kiêm chi lương") << 2 << "luong_bao_cao_kiem_chi";
    QTest::newRow("Trả lương qua TK > In") << 3 << "luong_tra_qua_tai_khoan";
    QTest::newRow("DS Nhận phiếu gạo") << 4 << "luong_danh_sach_phieu_gao";
    QTest::newRow("DS Cơm (chấm công)") << 6 << "luong_danh_sach_com";
    QTest::newRow("Xem ngày nghỉ > In") << 7 << "luong_ngay_nghi";
    QTest::newRow("In phiếu xác nhận (dòng)") << 8 << "luong_phieu_xac_nhan";
}

void tst_inluongmau::vuaO()
{
    QFETCH(int, nguon);
    QFETCH(QString, mau);
    // Each source writes to its own folder, such as in3 for source 3, so outputs of earlier rows
    // do not upset the count of one below.
    const QString thuMuc = m_tmp.filePath(QStringLiteral("in%1").arg(nguon));
    QVERIFY(QDir().mkpath(thuMuc));
    // The folder is a static setting of the engine, so it is set just before the print and reset
    // straight after it.
    LimeReport::ReportEngine::datThuMucThu(thuMuc);
    InLuong::bam(nguon, QLatin1String(kNhanVienDai), 99999);
    LimeReport::ReportEngine::datThuMucThu(QString());
    const QList<QJsonObject> ra = cacBanIn(thuMuc);
    QCOMPARE(ra.size(), 1);
    const QJsonObject o = ra.first();
    QVERIFY2(o.value(QStringLiteral("error")).toString().isEmpty(), qPrintable(o.value("error").toString()));
    QVERIFY(o.value(QStringLiteral("template")).toString().endsWith(QStringLiteral("/reports/") + mau + QStringLiteral(".lrxml")));

    const QJsonArray muc = o.value(QStringLiteral("items")).toArray();
    // With no items the loop below would find nothing too long and the test would pass on an empty
    // print.
    QVERIFY(!muc.isEmpty());
    QStringList tran;
    QString tatCa;
    for (const QJsonValue &v : muc) {
        const QJsonObject m = v.toObject();
        tatCa += m.value(QStringLiteral("text")).toString() + QLatin1Char('\n');
        // An item without a "fits" value reads as false and is reported too. Misfits are gathered
        // rather than failed one by one, so a single run lists every text with its field size.
        if (!m.value(QStringLiteral("fits")).toBool())
            tran << QStringLiteral("\"%1\" (%2 x %3 mm)")
                        .arg(m.value(QStringLiteral("text")).toString())
                        .arg(m.value(QStringLiteral("w")).toDouble())
                        .arg(m.value(QStringLiteral("h")).toDouble());
    }
    QVERIFY2(tran.isEmpty(), qPrintable(tran.join(QLatin1Char('\n'))));
    // The long fields are among those checked; the first area's company heads every print.
    // The demo staff have no account, so the transfer list holds the long employee only.
    if (nguon == 3) {
        for (const char *s : {"9704366812345678901", "NV900001", "Tôn Nữ Hoàng Thị Khánh Ngọc"})
            QVERIFY2(tatCa.contains(QString::fromUtf8(s)), s);
    }
    if (nguon == 8)
        QVERIFY(tatCa.contains(QStringLiteral("Tôn Nữ Hoàng Thị Khánh Ngọc")));
    const QString congTy = giaTri(QStringLiteral("SELECT TEN_CONG_TY FROM CUM_KHU_VUC ORDER BY CUMKHUVUCID LIMIT 1")).toString();
    // contains() is true for an empty string, so an empty company name would make the next check
    // meaningless.
    QVERIFY(!congTy.isEmpty());
    QVERIFY2(tatCa.contains(congTy), qPrintable(tatCa));
}

QELVO_TEST_MAIN(tst_inluongmau)
#include "tst_inluongmau.moc"
