// Imports a timesheet workbook of 500 employees x 31 days into one period through
// ChamCong::importChamCongTuExcel, and reads the same workbook with our reader, computes the
// same totals (ChamCong::tinhCong, the one totals function) and stores the same rows through
// bare QSqlQuery in multi-row INSERTs of 100 rows (one transaction each); both sides must leave
// the same timesheets. The sides take turns, the first alternating; prints
// the median time of each side, the median of the pair ratios and how often the progress was
// reported per second. Goal: ratio at most 1.5, about 20 reports a second at most.
//
// Run against a private server, with the settings the tests use:
//   export QELVO_DB_DATA=$(mktemp -d) QELVO_DB_PORT=27400
//   bash scripts/db.sh start && bash scripts/db.sh grant bench benchpass
//   export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT=27400
//   export QELVO_TEST_DB_USER=bench QELVO_TEST_DB_PASS=benchpass
//   build/bin/bench_chamcong [employees] [runs]
//   bash scripts/db.sh stop

#include "chamcong.h"
#include "benchsupport.h"
#include "testsupport.h"
#include "xlsxdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>
#include <cstdio>
#include <cstdlib>

namespace {

const int kKy = 202603;

QString ma(int i)
{
    return QStringLiteral("NV%1").arg(i, 6, 10, QLatin1Char('0'));
}

bool taoDuLieu(int soNV, const QString &tep)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("INSERT INTO PHONG_BAN (PHONGBANID, TEN_PHONG_BAN) VALUES (1, 'Xưởng')")))
        return false;
    QSqlDatabase::database().transaction();
    q.prepare(QStringLiteral("INSERT INTO NHAN_VIEN (NHANVIENID, HO_VA_TEN, PHONGBANID, NGAY_VAO_LAM) "
                             "VALUES (?, ?, 1, '2018-04-01')"));
    for (int i = 1; i <= soNV; ++i) {
        q.addBindValue(ma(i));
        q.addBindValue(QStringLiteral("Nhân viên %1").arg(i));
        if (!q.exec())
            return false;
    }
    QSqlDatabase::database().commit();
    const char *const maNgay[] = {"X", "X", "X+2", "X", "P", "X/R", "X", "CT", "X+T", "KP"};
    QXlsx::Document doc;
    doc.write(1, 1, QStringLiteral("Bảng chấm công"));
    doc.write(2, 1, QStringLiteral("Mã NV"));
    for (int i = 1; i <= soNV; ++i) {
        doc.write(i + 2, 1, ma(i));
        doc.write(i + 2, 2, QStringLiteral("Nhân viên %1").arg(i));
        for (int d = 1; d <= 31; ++d)
            doc.write(i + 2, d + 2, QDate(2026, 3, d).dayOfWeek() == 7 ? QString() : QString::fromLatin1(maNgay[(i + d) % 10]));
    }
    return doc.saveAs(tep);
}

bool xoaCong()
{
    QSqlQuery q;
    return q.exec(QStringLiteral("DELETE FROM CHAMCONG"));
}

// The stored timesheets as one line: their count and sums of their totals.
QString dauVet()
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT COUNT(*), SUM(TONG_SO_NGAY_CONG), SUM(TONG_NGOAI_GIO), SUM(SO_NGAY_NGHI_PHEP), "
                               "SUM(TONG_NGAY_KHONG_HUONG_CONG) FROM CHAMCONG"))
        || !q.next())
        return QString();
    QStringList v;
    for (int c = 0; c < 5; ++c)
        v << q.value(c).toString();
    return v.join(QLatin1Char(' '));
}

const int kLo = 100;

// Our reader, the same totals and the same rows, bound by hand in multi-row INSERTs of kLo rows:
// no checks.
bool nhapTho(const QString &tep, int soNV)
{
    QXlsx::Document doc(tep);
    if (!doc.isLoadPackage())
        return false;
    const QStringList cot = {
        "SO_NGAY_LAM_VIEC_HUONG_COM_TRUA", "TONG_SO_NGAY_CONG", "NGAY_CONG", "SO_NGAY_LE_TET", "SO_NGAY_NGHI_PHEP",
        "SO_NGAY_NGHI_BU", "SO_NGAY_CONG_TAC", "SO_NGAY_CHE_DO", "NGHI_OM", "HUONG_CHE_DO_BH", "VIEC_RIENG",
        "KHONG_PHEP", "LAM_THEM_NEU_NGHI_BU", "TONG_NGAY_KHONG_HUONG_CONG", "NGOAI_GIO_NGAY_THUONG",
        "NGOAI_GIO_CHU_NHAT", "NGOAI_GIO_LE", "TONG_NGOAI_GIO", "NG_CHIUTHUE", "TRUC_NOI_BO_NGAY_THUONG",
        "TRUC_NOI_BO_CHU_NHAT", "TRUC_NOI_BO_LE", "SO_NGAY_QUY_DINH", "M_NGAY_NGHI_CUA_THANG",
        "NGAY_NGHI_CUA_THANG", "M_NGAY_NGHI_CHUYEN_NAM_TRUOC", "M_NGAY_NGHI_THEO_TN", "DS_NGAY", "PHIEU_GAO",
        "THAM_NIEN", "GHI_CHU_CHAM_CONG"};
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    ChamCong tong(kKy);
    const QString dong = QStringLiteral("(?, ?, 0%1),").arg(QString(QStringLiteral(", ?")).repeated(cot.size()));
    const QString dau = QStringLiteral("INSERT INTO CHAMCONG (KYID, NHANVIENID, DA_CHAM, %1) VALUES ").arg(cot.join(QLatin1Char(',')));
    QSqlQuery q, qLo;
    qLo.prepare(dau + dong.repeated(kLo).chopped(1));
    int trongLo = 0;
    for (int r = 3; r < soNV + 3; ++r) {
        if (trongLo == 0 && soNV + 3 - r < kLo)
            q.prepare(dau + dong.repeated(soNV + 3 - r).chopped(1));
        QSqlQuery &lo = soNV + 3 - r + trongLo >= kLo ? qLo : q;
        QJsonArray ngay;
        tong.dsNgay.clear();
        for (int d = 1; d <= 31; ++d) {
            const QString o = doc.read(r, d + 2).toString();
            const int cong = o.indexOf(QLatin1Char('+'));
            QJsonObject n = ChamCong::taoNgay(QDate(2026, 3, d));
            n.insert(QStringLiteral("CONGCHINH"), cong < 0 ? o : o.left(cong));
            n.insert(QStringLiteral("NG"), cong < 0 ? QString() : o.mid(cong + 1));
            ngay.append(n);
            tong.dsNgay.append(n);
        }
        tong.tinhCong();
        lo.addBindValue(kKy);
        lo.addBindValue(doc.read(r, 1).toString());
        for (float v : {tong.soNgayHuongComTrua, tong.tongSoNgayCong, tong.ngayCong, tong.soNgayLeTet,
                        tong.soNgayNghiPhep, tong.soNgayNghiBu, tong.soNgayCongTac, tong.soNgayCheDo, tong.nghiOm,
                        tong.huongCheDoBH, tong.viecRieng, tong.khongPhep, tong.lamThemNeuNghiBu,
                        tong.tongNgayKhongHuongCong, tong.ngoaiGioNgayThuong, tong.ngoaiGioChuNhat, tong.ngoaiGioLe,
                        tong.tongNgoaiGio, tong.ngChiuThue, tong.trucNoiBoNgayThuong, tong.trucNoiBoChuNhat,
                        tong.trucNoiBoLe, tong.soNgayQuyDinh, tong.mNgayNghiCuaThang, tong.ngayNghiCuaThang,
                        tong.mNgayNghiChuyenNamTruoc, tong.mNgayNghiTheoTN})
            lo.addBindValue(double(v));
        lo.addBindValue(QString::fromUtf8(QJsonDocument(ngay).toJson(QJsonDocument::Compact)));
        lo.addBindValue(true);
        lo.addBindValue(7);
        lo.addBindValue(QString());
        if (++trongLo < kLo && r < soNV + 2)
            continue;
        trongLo = 0;
        if (!lo.exec()) {
            fprintf(stderr, "insert: %s\n", qPrintable(lo.lastError().text()));
            return false;
        }
    }
    return db.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int soNV = argc > 1 ? atoi(argv[1]) : 500;
    const int soLan = argc > 2 ? atoi(argv[2]) : 3;
    TestSupport::CsdlThu csdl;
    QString loi;
    if (!Bench::taoCsdl(csdl, "bench_chamcong"))
        return 1;
    QTemporaryDir thuMuc;
    const QString tep = thuMuc.filePath(QStringLiteral("cong.xlsx"));
    int rc = 1;
    if (taoDuLieu(soNV, tep)) {
        QVector<double> tot, tho;
        double baoCaoMoiGiay = 0;
        bool ok = true;
        QString vet[2];
        const auto motBen = [&](bool sanPham) {
            ok = ok && xoaCong();
            QElapsedTimer t;
            if (sanPham) {
                ChamCong c(kKy);
                int soBao = 0;
                QObject::connect(&c, &ChamCong::setViTriDangXuLy, [&soBao](int) { ++soBao; });
                t.start();
                ok = ok && c.importChamCongTuExcel(tep, kKy, soNV + 2, 31);
                const double ms = t.nsecsElapsed() / 1e6;
                if (!ok)
                    fprintf(stderr, "import: %s\n", qPrintable(c.loi));
                tot << ms;
                baoCaoMoiGiay = qMax(baoCaoMoiGiay, ms > 0 ? soBao * 1000.0 / ms : soBao);
            } else {
                t.start();
                ok = ok && nhapTho(tep, soNV);
                tho << t.nsecsElapsed() / 1e6;
            }
            vet[sanPham ? 0 : 1] = dauVet();
        };
        for (int lan = 0; lan < soLan && ok; ++lan) {
            motBen(lan % 2 == 0);
            motBen(lan % 2 != 0);
            if (ok && vet[0] != vet[1]) {
                fprintf(stderr, "the timesheets differ: import %s, bare %s\n", qPrintable(vet[0]), qPrintable(vet[1]));
                ok = false;
            }
        }
        if (ok) {
            printf("%d employees x 31 days, %d runs a side\n", soNV, soLan);
            printf("importChamCongTuExcel           %8.1f ms median  (at most %.1f progress reports a second)\n",
                   Bench::trungVi(tot), baoCaoMoiGiay);
            printf("reader + totals + batched bare   %7.1f ms median\n", Bench::trungVi(tho));
            Bench::inMucTieu("import / bare", Bench::tyLeTrungVi(tot, tho), 1.5);
            rc = 0;
        }
    }
    csdl.xoa();
    return rc;
}
