// Every workbook import against the workbooks of a few MB that would fill the memory held
// whole: each import listed in docs/imports.md runs each of them, with the process under 300 MB.
#include "testsupport.h"

#include "chamcong.h"
#include "common.h"
#include "dichvu.h"
#include "hopdong.h"
#include "nhanvien.h"
#include "phieuluong.h"
#include "quanlykhomaintl.h"
#include "xlsxcellrange.h"
#include "xlsxdocument.h"
#include "xlsxstream.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace TestSupport;

namespace {

const int kKy = 202603;
const char kXmlDau[] = R"(<?xml version="1.0" encoding="UTF-8"?>)";
const char kNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// One import as a test runs it: the sheet part it reads, its first data row and code column.
struct ChayNhap
{
    QString phan;
    int dongDau;
    int cotMa;
    std::function<QString(const QString &)> chay;   // empty when it succeeded, else why not
};

// The base workbook's sheets: the first for the imports that read the first sheet.
const QStringList kTrang = {QStringLiteral("Sheet1"), QStringLiteral("2016"), QStringLiteral("HD2"),
                            QStringLiteral("HD3"), QStringLiteral("TANG"), QStringLiteral("TAMUNG"),
                            QStringLiteral("THUONGKK")};

QString phanCua(const QString &trang)
{
    return QStringLiteral("xl/worksheets/sheet%1.xml").arg(kTrang.indexOf(trang) + 1);
}

const QMap<QString, ChayNhap> &cacNhap()
{
    static const QMap<QString, ChayNhap> ds = {
        {QStringLiteral("DichVu::nhapTonKho"),
         {phanCua(QStringLiteral("Sheet1")), 2, 1,
          [](const QString &t) {
              const KetQuaNhapTonKho kq = DichVu::nhapTonKho(t);
              return kq.ok ? QString() : kq.loi;
          }}},
        {QStringLiteral("ChamCong::importChamCongTuExcel"),
         {phanCua(QStringLiteral("Sheet1")), 3, 1,
          [](const QString &t) {
              ChamCong c(kKy);
              return c.importChamCongTuExcel(t, kKy, 0, ChamCong::CA_THANG) ? QString() : c.loi;
          }}},
        {QStringLiteral("NhanVien::importLuongCoBan"),
         {phanCua(QStringLiteral("Sheet1")), 2, 1,
          [](const QString &t) {
              NhanVien n;
              return n.importLuongCoBan(t) ? QString() : n.loi;
          }}},
        {QStringLiteral("NhanVien::importNgaySinhVaNgayVaoLam"),
         {phanCua(QStringLiteral("Sheet1")), 2, 1,
          [](const QString &t) {
              NhanVien n;
              return n.importNgaySinhVaNgayVaoLam(t) ? QString() : n.loi;
          }}},
        {QStringLiteral("NhanVien::importTangLuong"),
         {phanCua(QStringLiteral("TANG")), 8, 2,
          [](const QString &t) {
              NhanVien n;
              return n.importTangLuong(t, -1) ? QString() : n.loi;
          }}},
        {QStringLiteral("PhieuLuong::importTamUng"),
         {phanCua(QStringLiteral("TAMUNG")), 8, 2,
          [](const QString &t) {
              PhieuLuong p;
              return p.importTamUng(t, kKy, -1) ? QString() : p.loi;
          }}},
        {QStringLiteral("PhieuLuong::ImportThuong"),
         {phanCua(QStringLiteral("THUONGKK")), 8, 2,
          [](const QString &t) {
              PhieuLuong p;
              return p.ImportThuong(t, kKy, -1) ? QString() : p.loi;
          }}},
        {QStringLiteral("HopDong::importHopDong"),
         {phanCua(QStringLiteral("2016")), 2, 2,
          [](const QString &t) {
              HopDong h;
              return h.importHopDong(t) ? QString() : h.loi;
          }}},
    };
    return ds;
}

// The imports docs/imports.md lists in its table of imports.
QStringList nhapTrongTaiLieu()
{
    QFile f(QStringLiteral(QELVO_SOURCE_DIR "/docs/imports.md"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList ds;
    const QRegularExpression dong(QStringLiteral("^\\| `(\\w+::\\w+)` \\|"), QRegularExpression::MultilineOption);
    for (auto m = dong.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
        ds << m.next().captured(1);
    return ds;
}

} // namespace

class tst_nhapgioihan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void danhSachNhap();
    void soTinhLon_data();
    void soTinhLon();
    void tenTheoCotTuCuaSo_data();
    void tenTheoCotTuCuaSo();

private:
    QString soTinh(const QString &phan, const QString &dau, const QString &donVi, int soLan, const QString &cuoi);

    QTemporaryDir m_tmp;
    QString m_goc;
    QMap<QString, QString> m_daTao;
};

void tst_nhapgioihan::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    Common::kyHienTai = kKy;
    // "giu" in a header row of the first sheet: the shared strings start with it.
    QXlsx::Document d;
    QVERIFY(d.write(1, 46, QStringLiteral("giu")));
    for (int i = 1; i < kTrang.size(); ++i)
        QVERIFY(d.addSheet(kTrang.at(i)));
    m_goc = m_tmp.filePath(QStringLiteral("goc.xlsx"));
    QVERIFY(d.saveAs(m_goc));
}

// Every function of src that imports a workbook file (X::import… or X::nhap… returning bool or
// a result) is listed in docs/imports.md, and the test runs every import listed.
void tst_nhapgioihan::danhSachNhap()
{
    QSet<QString> trongMa;
    const QRegularExpression ham(QStringLiteral("^(?:bool|KetQua\\w+) (\\w+::(?:[iI]mport|nhap)\\w*)\\((?:const )?QString\\b"),
                                 QRegularExpression::MultilineOption);
    QDirIterator it(QStringLiteral(QELVO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        for (auto m = ham.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
            trongMa.insert(m.next().captured(1));
    }
    QStringList a = trongMa.values(), b = nhapTrongTaiLieu(), c = cacNhap().keys();
    a.sort();
    b.sort();
    QVERIFY(!a.isEmpty());
    QCOMPARE(b, a);
    QCOMPARE(c, a);
}

QString tst_nhapgioihan::soTinh(const QString &phan, const QString &dau, const QString &donVi, int soLan,
                                const QString &cuoi)
{
    const QString khoa = QStringList{phan, dau, donVi, QString::number(soLan), cuoi}.join(QLatin1Char('\n'));
    if (m_daTao.contains(khoa))
        return m_daTao.value(khoa);
    const QString tep = m_tmp.filePath(QStringLiteral("so%1.xlsx").arg(m_daTao.size()));
    QByteArray out;
    if (!chayPython(QLatin1String(kPhanPhinh), {tep, m_goc, phan, dau, donVi, QString::number(soLan), cuoi}, &out))
        return QString();
    m_daTao.insert(khoa, tep);
    return tep;
}

// Each import listed, with: a cell of 250,000,000 characters (in runs of 1,000) in its code
// column on its first data row, refused as it is read naming the row and the column; the same
// cell in a column no import reads, skipped; 50 million empty shared strings and 2.4 million
// distinct texts of 90 characters, past the 160 MB of shared strings an import keeps, refused
// with their size; 9 million numbers in columns no import reads, read through.
void tst_nhapgioihan::soTinhLon_data()
{
    QTest::addColumn<QString>("nhap");
    QTest::addColumn<QString>("loai");
    const QStringList ds = nhapTrongTaiLieu();
    QVERIFY(!ds.isEmpty());
    for (const QString &n : ds)
        for (const char *loai : {"o dai, cot doc", "o dai, cot khong doc", "50 trieu chuoi rong", "2,4 trieu chuoi", "9 trieu so"})
            QTest::addRow("%s: %s", qPrintable(n), loai) << n << QString::fromLatin1(loai);
}

void tst_nhapgioihan::soTinhLon()
{
    QFETCH(QString, nhap);
    QFETCH(QString, loai);
    QVERIFY2(cacNhap().contains(nhap), qPrintable(nhap + QStringLiteral(": no runner")));
    const ChayNhap &c = cacNhap().value(nhap);
    const QString trang = QLatin1String(kXmlDau) + QStringLiteral("<worksheet xmlns=\"%1\"><sheetData>").arg(QLatin1String(kNs));
    const QString sst = QLatin1String(kXmlDau) + QStringLiteral("<sst xmlns=\"%1\"><si><t>giu</t></si>").arg(QLatin1String(kNs));
    const QString chu = QStringLiteral("<r><t>") + QString(1000, QLatin1Char('w')) + QStringLiteral("</t></r>");
    const QString cuoiO = QStringLiteral("</is></c></row></sheetData></worksheet>");
    const auto oDai = [&](int cot) {
        const QString o = QXlsx::CellRange::thamChieu(c.dongDau, cot);
        return soTinh(c.phan, trang + QStringLiteral("<row r=\"%1\"><c r=\"%2\" t=\"inlineStr\"><is>").arg(c.dongDau).arg(o),
                      chu, 250000, cuoiO);
    };
    QString tep, loi;   // a pattern of the refusal; empty: the import succeeds
    if (loai == QLatin1String("o dai, cot doc")) {
        tep = oDai(c.cotMa);
        loi = QStringLiteral("Trang tính \\w+, dòng %1, cột %2 \\(mã (nhân viên|hàng)\\): dài hơn \\d+ ký tự, dài hơn cột đó")
                  .arg(c.dongDau)
                  .arg(QXlsx::CellRange::tenCot(c.cotMa));
    } else if (loai == QLatin1String("o dai, cot khong doc")) {
        tep = oDai(46);
    } else if (loai == QLatin1String("50 trieu chuoi rong")) {
        tep = soTinh(QStringLiteral("xl/sharedStrings.xml"), sst, QStringLiteral("<si/>").repeated(10), 5000000,
                     QStringLiteral("</sst>"));
        loi = QStringLiteral("chứa nhiều chữ hơn mức đọc được: hơn \\d+ chuỗi, quá 160 MB");
    } else if (loai == QLatin1String("2,4 trieu chuoi")) {
        tep = soTinh(QStringLiteral("xl/sharedStrings.xml"), sst,
                     QStringLiteral("<si><t>%d ") + QString(82, QLatin1Char('v')) + QStringLiteral("</t></si>"), 2400000,
                     QStringLiteral("</sst>"));
        loi = QStringLiteral("chứa nhiều chữ hơn mức đọc được: hơn \\d+ chuỗi, quá 160 MB");
    } else {
        // AK to AS: the first cell says where, the others follow it.
        QString hang = QStringLiteral("<row r=\"%d\"><c r=\"AK%d\"><v>1</v></c>");
        for (int so = 2; so <= 9; ++so)
            hang += QStringLiteral("<c><v>%1</v></c>").arg(so);
        tep = soTinh(c.phan, trang, hang + QStringLiteral("</row>"), 1000000, QStringLiteral("</sheetData></worksheet>"));
    }
    QVERIFY(!tep.isEmpty());
    QVERIFY(QFileInfo(tep).size() < 40 * 1024 * 1024);
    QVERIFY(chay(QStringLiteral("DELETE FROM TON_KHO")));
    QVERIFY(datLaiDinhBoNho());
    const QString ketQua = c.chay(tep);
    const qint64 dinh = dinhBoNhoKb();
    if (loi.isEmpty())
        QVERIFY2(ketQua.isEmpty(), qPrintable(ketQua));
    else
        QVERIFY2(ketQua.contains(QRegularExpression(loi)), qPrintable(ketQua));
    QVERIFY2(dinh > 0 && dinh < 300 * 1024, qPrintable(QStringLiteral("%1 kB").arg(dinh)));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM TON_KHO")).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM CHAMCONG")).toInt(), 0);
}

// The stock import from the main window's action, the file chosen in its dialog: a part name
// as long as the catalogue's column holds is stored; one character more is refused as the
// row is read, the message naming the row and the column, and nothing is stored.
void tst_nhapgioihan::tenTheoCotTuCuaSo_data()
{
    QTest::addColumn<int>("doDai");
    QTest::addColumn<QString>("thongBao");
    QTest::newRow("vua cot") << 255 << QStringLiteral("Đã nhập 1 dòng tồn kho.");
    QTest::newRow("dai hon cot") << 256 << QStringLiteral("Trang tính Sheet1, dòng 2, cột B (tên hàng): dài hơn 255 ký tự, "
                                                          "dài hơn cột đó giữ được\nKhông có thay đổi nào được lưu.");
}

void tst_nhapgioihan::tenTheoCotTuCuaSo()
{
    QFETCH(int, doDai);
    QFETCH(QString, thongBao);
    QVERIFY(chay(QStringLiteral("DELETE FROM TON_KHO")));
    QVERIFY(chay(QStringLiteral("DELETE FROM DC_DANH_MUC_VTPT")));
    const QString tep = m_tmp.filePath(QStringLiteral("ten_%1.xlsx").arg(doDai));
    {
        QXlsx::RowWriter w(tep);
        const QVariantList dau{"Mã", "Tên", "ĐVT", "Kho", "Tồn"};
        for (int c = 0; c < dau.size(); ++c)
            QVERIFY(w.write(1, c + 1, dau.at(c)));
        const QVariantList dong{"P-1", QString(doDai, QChar(0x1EC7)), "Cái", "K01", 4};   // "ệ"
        for (int c = 0; c < dong.size(); ++c)
            QVERIFY(w.write(2, c + 1, dong.at(c)));
        QVERIFY(w.close());
    }
    QuanLyKhoMainTL w;
    w.ensurePolished();
    QAction *a = w.findChild<QAction *>(QStringLiteral("actionImport_dich_vu"));
    QVERIFY(a);
    DialogResponder r;
    r.boQuaLop("QProgressDialog");
    r.then([tep](QWidget *d) {
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(tep);
        d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open)->click();
    });
    a->trigger();
    QVERIFY(r.waitFor(2, 30000));
    QCOMPARE(r.last().title, QStringLiteral("Nhập tồn kho"));
    QVERIFY2(r.last().text.endsWith(thongBao), qPrintable(r.last().text));
    QCOMPARE(giaTri(QStringLiteral("SELECT CHAR_LENGTH(TEN_VTPT) FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'P-1'")).toInt(),
             doDai == 255 ? 255 : 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM TON_KHO")).toInt(), doDai == 255 ? 1 : 0);
}

QELVO_TEST_MAIN(tst_nhapgioihan)
#include "tst_nhapgioihan.moc"
