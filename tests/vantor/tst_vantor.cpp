#include "testsupport.h"

#include <QScopeGuard>
#include <algorithm>

#include "common.h"
#include "config_sqlconnect.h"
#include "constants.h"
#include "customproxymodel.h"
#include "quyen.h"
#include "taikhoan.h"
#include "caidatcsdl.h"
#include "giaodich.h"
#include "dichvu.h"
#include "docso.h"
#include "giaodienchung.h"
#include "xlsxdocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <thread>

using namespace TestSupport;

static int g_soHangSo = 0;

// A form whose slot names match no signal, as some designer forms have.
class SlotKhongTinHieu : public QObject
{
    Q_OBJECT
public slots:
    void on_toolButtonKhongCo_clicked() {}
};

static QStringList g_nhatKy;

class TstVantor : public QObject
{
    Q_OBJECT
private slots:
    void nhatKyGoLoi();
    void hangSo_data();
    void hangSo();
    void connectConf();
    void connectConf_hong();
    void matKhau();
    void dangNhap_loi();
    void dangNhap_khoaLuu_data();
    void dangNhap_khoaLuu();
    void dangNhap_tenLa();
    void quyen();
    void doiMatKhau();
    void getIndex_dongThoi();
    void getIndex_tiepTuc();
    void getIndex_trongGiaoDich();
    void getIndex_luuHong();
    void giaoDich_beTacBiBoQua();
    void giaoDich_haiLop();
    void getIndexNumber_chiTietXe();
    void tinhTien_data();
    void tinhTien();
    void tinhTienTruocThue();
    void docso_data();
    void docso();
    void docSoChu_data();
    void docSoChu();
    void findIndex();
    void findIndexLuoi();
    void findIndexNhuQuet_data();
    void findIndexNhuQuet();
    void customProxyModel();
    void nhapTonKho_data();
    void nhapTonKho();
    void nhapTonKho_lenhMoiLo();
    void nhapTonKho_dongThoi();
    void nhapTonKho_beTac();
    void nhapTonKho_chuoiHong();
};

void TstVantor::hangSo_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("literal");
    g_soHangSo = 0;
#define HS(name, lit) QTest::newRow(#name) << name << QStringLiteral(lit); ++g_soHangSo;
    HS(QUYEN_CAP_SO, "capSo") HS(QUYEN_TRA_SO, "traSo") HS(QUYEN_TAO_HD, "taoHD")
    HS(QUYEN_XEM_CHI_TIET_NV, "xemChiTietNV") HS(QUYEN_THAY_DOI_TKNH, "thayDoiTKNH")
    HS(QUYEN_QUY_DINH_LUONG, "quyDinhLuong") HS(QUYEN_TAI_KHOAN_NGAN_HANG, "taiKhoanNganHang")
    HS(QUYEN_TAO_HD_THU_VIEC, "taoHDThuViec") HS(QUYEN_XEM_SINH_NHAT, "xemSinhNhat")
    HS(QUYEN_HD_GAN_HET_HAN, "HDGanHetHan") HS(QUYEN_TAM_UNG, "tamUng") HS(QUYEN_TIM_VA_XEM, "timvaxem")
    HS(QUYEN_XEM_FORM_NV, "xemFormNV") HS(QUYEN_001, "001") HS(QUYEN_002, "002") HS(QUYEN_003, "003")
    HS(QUYEN_QUI_DINH_HE_SO, "quiDinhHeSo") HS(QUYEN_PHAN_QUYEN, "phanQuyen") HS(QUYEN_TAO_TK, "taoTK")
    HS(QUYEN_THAI_DOI_TK, "thaiDoiTK") HS(QUYEN_XEM_TINH_LUONG, "xemTinhLuong")
    HS(QUYEN_SUA_NGAY_PHEP, "suangayphep") HS(QUYEN_XEM_NP_CON_LAI, "xemnpconlai") HS(QUYEN_QL_HD, "qlHD")
    HS(QUYEN_QL_THU_VIEC, "qlThuViec") HS(QUYEN_QL_CHUC_VU, "qlChucVu") HS(QUYEN_QL_BAO_HIEM, "qlBaoHiem")
    HS(QUYEN_QL_TUYEN_NV, "qlTuyenNV") HS(QUYEN_QL_QUYET_DINH, "qlQuyetDinh")
    HS(QUYEN_QL_NGHI_LUU, "qlNghiLuu") HS(QUYEN_QL_TAM_UNG, "qlTamUng") HS(QUYEN_QUYEN, "Quyen")
    HS(QUYEN_QL_THUONG, "qlthuong") HS(QUYEN_SSQL, "SSQL") HS(QUYEN_CHINH_MAU_BC, "chinhmaubc")
    HS(QUYEN_ADKD, "adkd") HS(QUYEN_ADKT, "adkt")
    HS(TEN_UNG_DUNG, "Qelvo") HS(TEN_TO_CHUC, "Qelvo")
    HS(BTXUCGEOSTATE, "BTXUCGEOSTATE") HS(FTXUCSTATE, "FTXUCSTATE")
    HS(BBANGBAOGIAPHUKIENGEOSTATE, "BBANGBAOGIAPHUKIENGEOSTATE")
    HS(FBANGBAOGIAPHUKIENSTATE, "FBANGBAOGIAPHUKIENSTATE")
    HS(TB_CHONXECHITIET_GEOSTATE, "TB_CHONXECHITIET_GEOSTATE")
    HS(F_CHONXECHITIET_FORMSATE, "F_CHONXECHITIET_FORMSATE")
    HS(TRDATHANGTHUNGGEOSTATE, "TRDATHANGTHUNGGEOSTATE") HS(FDATHANGTHUNGSTATE, "FDATHANGTHUNGSTATE")
    HS(TRANGBAOGIAGEOSTATE, "TRANGBAOGIAGEOSTATE") HS(FDANGBAOGIASTATE, "FDANGBAOGIASTATE")
    HS(TRHSBAOGIASTATE, "TRHSBAOGIASTATE") HS(FHSBAOGIASTATE, "FHSBAOGIASTATE")
    HS(TB_HSTX_GEOSTATE, "TB_HSTX_GEOSTATE") HS(F_HSTX, "F_HSTX")
#undef HS
}

void TstVantor::hangSo()
{
    QFETCH(QString, value);
    QFETCH(QString, literal);
    QCOMPARE(value, literal);
    // 53 constants, and the administrator's list holds the 37 codes once each.
    QCOMPARE(g_soHangSo, 53);
    const QStringList all = tatCaMaQuyen();
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 37);
}

void TstVantor::connectConf()
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const MayChu m = CsdlThu::hienTai()->mayChu();
    const QString dbName = CsdlThu::hienTai()->ten();

    // The stored values are not the typed ones, and each encryption differs (fresh nonce).
    QString loi;
    QVERIFY2(config_sqlconnect().luuCauHinh(QStringLiteral("connect.conf"), m.ip(), m.user, m.pass, dbName, &loi),
             qPrintable(loi));
    QFile f(QStringLiteral("connect.conf"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    f.close();
    QVERIFY(!raw.contains(m.host.toUtf8()));
    QVERIFY(!raw.contains(m.user.toUtf8()));
    QVERIFY(!raw.contains(m.pass.toUtf8()));
    QVERIFY(raw.contains(dbName.toUtf8()));   // db is plain
    config_sqlconnect c;
    QVERIFY(c.encrypt(QStringLiteral("x")) != c.encrypt(QStringLiteral("x")));
    QCOMPARE(c.decrypt(c.encrypt(QStringLiteral("Đà Nẵng:3306"))), QStringLiteral("Đà Nẵng:3306"));
    QCOMPARE(c.decrypt(c.encrypt(QString())), QString());

    // connectsql() opens the default connection from the file.
    QSqlDatabase::database().close();
    QVERIFY(c.connectsql());
    QVERIFY(c.db.isOpen());
    QCOMPARE(c.db.databaseName(), dbName);
    QCOMPARE(giaTri(QStringLiteral("SELECT @@character_set_client")).toString(), QStringLiteral("utf8mb4"));

    // Another key reads every value as empty: no connection, no crash.
    QTemporaryDir otherKey;
    const QByteArray savedKey = qgetenv("QELVO_KEY_FILE");
    qputenv("QELVO_KEY_FILE", QFile::encodeName(otherKey.path() + QStringLiteral("/k")));
    config_sqlconnect other;
    QCOMPARE(other.decrypt(QString::fromUtf8(QSettings(QStringLiteral("connect.conf"), QSettings::IniFormat)
                                                 .value(QStringLiteral("Default/ip")).toByteArray())),
             QString());
    QVERIFY(!other.connectsql());
    qputenv("QELVO_KEY_FILE", savedKey);

    // A missing file is false too.
    QFile::remove(QStringLiteral("connect.conf"));
    QVERIFY(!other.connectsql());
    QDir::setCurrent(old);
    QVERIFY(QSqlDatabase::database().isOpen());
}

void TstVantor::connectConf_hong()
{
    // Garbage and truncated values decrypt to empty.
    config_sqlconnect c;
    const QString good = c.encrypt(QStringLiteral("secret"));
    QCOMPARE(c.decrypt(QStringLiteral("not base64 at all!!")), QString());
    QCOMPARE(c.decrypt(good.left(10)), QString());
    // A character in the middle: near the end a base64 character may carry only padding bits.
    QString tampered = good;
    const int i = tampered.size() / 2;
    tampered[i] = tampered[i] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QCOMPARE(c.decrypt(tampered), QString());
}

void TstVantor::matKhau()
{
    TaiKhoan tk;
    tk.userName = QStringLiteral("o'brien");
    tk.passWord = QStringLiteral("Mật-khẩu 1");
    tk.tenNV = QStringLiteral("Nguyễn Văn A");
    tk.tel = QStringLiteral("0901234567");
    QVERIFY2(tk.themTaiKhoan(), qPrintable(tk.lastError()));
    const QString stored = giaTri(QStringLiteral("SELECT MAT_KHAU FROM TAI_KHOAN WHERE USERNAME = ?"),
                                  {tk.userName}).toString();
    QVERIFY(!stored.isEmpty());
    QVERIFY(stored != tk.passWord);
    QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));

    QVERIFY(tk.dangNhap(QStringLiteral("o'brien"), QStringLiteral("Mật-khẩu 1")));
    QCOMPARE(Common::currentUserName, QStringLiteral("o'brien"));
    QCOMPARE(Common::currentUserFullName, QStringLiteral("Nguyễn Văn A"));
    QVERIFY(!tk.dangNhap(QStringLiteral("o'brien"), QStringLiteral("mật-khẩu 1")));
    QVERIFY(!tk.dangNhap(QStringLiteral("khong-co"), QStringLiteral("Mật-khẩu 1")));
    QVERIFY(!tk.dangNhap(QString(), QString()));
    QVERIFY(!tk.dangNhap(QStringLiteral("o'brien"), QString()));

    // Empty names and passwords are refused for new accounts; a duplicate fails.
    TaiKhoan t2;
    t2.userName = QStringLiteral("   ");
    t2.passWord = QStringLiteral("x");
    QVERIFY(!t2.themTaiKhoan());
    t2.userName = QStringLiteral("moi");
    t2.passWord.clear();
    QVERIFY(!t2.themTaiKhoan());
    t2.userName = QStringLiteral("o'brien");
    t2.passWord = QStringLiteral("x");
    QVERIFY(!t2.themTaiKhoan());

    // A person who left cannot log in.
    QVERIFY(chay(QStringLiteral("UPDATE TAI_KHOAN SET DA_NGHI = true WHERE USERNAME = ?"), {tk.userName}));
    QVERIFY(!tk.dangNhap(QStringLiteral("o'brien"), QStringLiteral("Mật-khẩu 1")));
    QVERIFY(chay(QStringLiteral("UPDATE TAI_KHOAN SET DA_NGHI = false WHERE USERNAME = ?"), {tk.userName}));

    // layThongTinTK reads the details, never the password.
    TaiKhoan t3;
    QVERIFY(t3.layThongTinTK(QStringLiteral("o'brien")));
    QCOMPARE(t3.tel, QStringLiteral("0901234567"));
    QVERIFY(t3.passWord.isEmpty());
    QVERIFY(!t3.layThongTinTK(QStringLiteral("khong-co")));

    // Deleting removes the account and its memberships.
    QVERIFY(taoNhomQuyen(QStringLiteral("o'brien"), {QUYEN_001}) > 0);
    QVERIFY(t3.xoa(QStringLiteral("o'brien")));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM THUOC_NHOM WHERE USERNAME = ?"), {QStringLiteral("o'brien")}).toInt(), 0);
    QVERIFY(!t3.xoa(QStringLiteral("o'brien")));
}

void TstVantor::dangNhap_loi()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("ketnoi"), {}));
    // A dropped connection makes the login false, not a crash.
    QSqlDatabase db = QSqlDatabase::database();
    db.close();
    TaiKhoan tk;
    QVERIFY(!tk.dangNhap(QStringLiteral("ketnoi"), QStringLiteral("matkhau-thu")));
    QVERIFY(config_sqlconnect::moKetNoi(db));
    QVERIFY(tk.dangNhap(QStringLiteral("ketnoi"), QStringLiteral("matkhau-thu")));
}

void TstVantor::dangNhap_khoaLuu_data()
{
    QTest::addColumn<QString>("go");
    QTest::newRow("upper") << QStringLiteral("ADMIN");
    QTest::newRow("trailing space") << QStringLiteral("admin ");
    QTest::newRow("accent") << QStringLiteral("Ádmin");
}

void TstVantor::dangNhap_khoaLuu()
{
    // The account is the stored key however the name was typed.
    QFETCH(QString, go);
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("admin"), {QUYEN_003}));
    Common::xoaNguoiDung();
    TaiKhoan tk;
    QVERIFY2(tk.dangNhap(go, QStringLiteral("matkhau-thu")), qPrintable(tk.lastError()));
    QCOMPARE(Common::currentUserName, QStringLiteral("admin"));
    QVERIFY(Common::quyen.kho);
}

void TstVantor::dangNhap_tenLa()
{
    // An unknown user costs a hash check like a wrong password does.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("codong"), {}));
    TaiKhoan tk;
    auto thoiGian = [&](const QString &user) {
        qint64 tot = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            tk.dangNhap(user, QStringLiteral("sai"));
            tot = qMin(tot, t.nsecsElapsed());
        }
        return tot;
    };
    thoiGian(QStringLiteral("khong-co"));   // the stand-in hash is made once
    const qint64 la = thoiGian(QStringLiteral("khong-co"));
    const qint64 biet = thoiGian(QStringLiteral("codong"));
    // Without the check an unknown user answers in well under a millisecond; the margin keeps a
    // loaded machine from failing the comparison.
    QVERIFY2(la * 4 > biet, qPrintable(QStringLiteral("%1 ns against %2 ns").arg(la).arg(biet)));
}

void TstVantor::quyen()
{
    // A flag is set when any of the user's groups holds its code ("001" full service, "002"
    // customers and vehicles, "003" warehouse, "adkt" invoicing) with the JSON value true.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("kho1"), {QUYEN_003}));
    QVERIFY(!Common::quyen.adminDichVu);
    QVERIFY(!Common::quyen.khachHangXe);
    QVERIFY(Common::quyen.kho);
    QVERIFY(!Common::quyen.hoaDon);
    QVERIFY(Common::timQuyen(QUYEN_003));
    QVERIFY(!Common::timQuyen(QUYEN_001));

    // A second group adds its codes; "true" as text grants nothing.
    Quyen nhom;
    nhom.moTa = QStringLiteral("Kế toán");
    nhom.coQuyen = R"({"adkt": true, "002": "true", "SSQL": 1, "chamCong": {}})";
    QVERIFY(nhom.themQuyen());
    QVERIFY(nhom.nhomQuyenId > 0);
    QVERIFY(chay(QStringLiteral("INSERT INTO THUOC_NHOM (NHOMQUYENID, USERNAME) VALUES (?, ?)"),
                 {nhom.nhomQuyenId, QStringLiteral("kho1")}));
    // Rights are read at login and held: nothing changes until the next login.
    QVERIFY(!Common::quyen.hoaDon);
    TaiKhoan tk;
    QVERIFY(tk.dangNhap(QStringLiteral("kho1"), QStringLiteral("matkhau-thu")));
    QVERIFY(Common::quyen.kho);
    QVERIFY(Common::quyen.hoaDon);
    QVERIFY(!Common::quyen.khachHangXe);
    QVERIFY(Common::timQuyen(QUYEN_ADKT));
    QVERIFY(!Common::timQuyen(QUYEN_002));
    QVERIFY(!Common::timQuyen(QUYEN_SSQL));

    // update() rewrites description and document; an unparsable document grants nothing.
    nhom.moTa = QStringLiteral("Kế toán 2");
    nhom.coQuyen = "{not json";
    QVERIFY(nhom.update(nhom.nhomQuyenId));
    QCOMPARE(giaTri(QStringLiteral("SELECT MO_TA FROM NHOM_QUYEN WHERE NHOMQUYENID = ?"), {nhom.nhomQuyenId}).toString(),
             QStringLiteral("Kế toán 2"));
    QVERIFY(tk.dangNhap(QStringLiteral("kho1"), QStringLiteral("matkhau-thu")));
    QVERIFY(!Common::quyen.hoaDon);
    QVERIFY(!nhom.update(987654));

    QVERIFY(dangNhapVoiQuyen(QStringLiteral("full"), {QUYEN_001, QUYEN_002}));
    QVERIFY(Common::quyen.adminDichVu && Common::quyen.khachHangXe && !Common::quyen.kho);
}

void TstVantor::doiMatKhau()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("doimk"), {}));
    TaiKhoan tk;
    QVERIFY(!tk.doiMatKhau(QStringLiteral("doimk"), QStringLiteral("sai"), QStringLiteral("moi")));
    QVERIFY(!tk.doiMatKhau(QStringLiteral("doimk"), QStringLiteral("matkhau-thu"), QString()));
    QVERIFY(tk.doiMatKhau(QStringLiteral("doimk"), QStringLiteral("matkhau-thu"), QStringLiteral("moi")));
    QVERIFY(!tk.dangNhap(QStringLiteral("doimk"), QStringLiteral("matkhau-thu")));
    QVERIFY(tk.dangNhap(QStringLiteral("doimk"), QStringLiteral("moi")));
    QVERIFY(tk.resetPass(QStringLiteral("doimk"), QStringLiteral("lai")));
    QVERIFY(tk.dangNhap(QStringLiteral("doimk"), QStringLiteral("lai")));
    QVERIFY(!tk.resetPass(QStringLiteral("khong-co"), QStringLiteral("x")));
    QVERIFY(!tk.resetPass(QStringLiteral("doimk"), QString()));
    QVERIFY(tk.capNhatTen(QStringLiteral("doimk"), QStringLiteral("Trần Thị B"), QStringLiteral("0283")));
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN_NV FROM TAI_KHOAN WHERE USERNAME = ?"), {QStringLiteral("doimk")}).toString(),
             QStringLiteral("Trần Thị B"));
}

// A child instance of the test program (see conDanhSo), with these settings.
static QProcess *chayCon(QObject *parent, const QString &cheDo, const QString &bang)
{
    auto *p = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QELVO_CON_CSDL"), CsdlThu::hienTai()->ten());
    env.insert(QStringLiteral("QELVO_CON_BANG"), bang);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), {cheDo});
    return p;
}

void TstVantor::getIndex_dongThoi()
{
    QVERIFY(chay(QStringLiteral("CREATE TABLE KHACH_THU (KHID VARCHAR(20) NOT NULL PRIMARY KEY)")));
    // 8 processes, each its own connection, draw 100 codes each.
    QList<QProcess *> procs;
    for (int i = 0; i < 8; ++i)
        procs << chayCon(this, QStringLiteral("--con-getindex"), QString());
    QSet<QString> codes;
    for (QProcess *p : procs) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitCode(), 0);
        const QStringList lines = QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 100);
        for (const QString &l : lines) {
            QVERIFY2(QRegularExpression(QStringLiteral("^KH\\d{6}$")).match(l).hasMatch(), qPrintable(l));
            codes.insert(l);
        }
    }
    QCOMPARE(codes.size(), 800);
    QVERIFY(codes.contains(QStringLiteral("KH000001")));
    QVERIFY(codes.contains(QStringLiteral("KH000800")));
}

void TstVantor::getIndex_tiepTuc()
{
    QVERIFY(chay(QStringLiteral("CREATE TABLE NCC_THU (NCCID VARCHAR(20) NOT NULL PRIMARY KEY, SO INT)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO NCC_THU VALUES ('KH000041', 1), ('KH00000X', 2), ('KHA000099', 3), ('SC.000007', 4)")));
    QCOMPARE(common::getIndex(QStringLiteral("NCC_THU"), QStringLiteral("KH"), QStringLiteral("NCCID"), false),
             QStringLiteral("KH000042"));
    QCOMPARE(common::getIndex(QStringLiteral("NCC_THU"), QStringLiteral("KH"), QStringLiteral("NCCID"), true),
             QStringLiteral("KH000043"));
    // A prefix with a dot and another prefix in the same column keep their own counters.
    QCOMPARE(common::getIndex(QStringLiteral("NCC_THU"), QStringLiteral("SC."), QStringLiteral("NCCID"), false),
             QStringLiteral("SC.000008"));
    QCOMPARE(common::getIndex(QStringLiteral("NCC_THU"), QStringLiteral("KHA"), QStringLiteral("NCCID"), false),
             QStringLiteral("KHA000100"));
    // Names that are not plain identifiers are refused, never spliced.
    QVERIFY(common::getIndex(QStringLiteral("NCC_THU; DROP TABLE NCC_THU"), QStringLiteral("KH"), QStringLiteral("NCCID")).isEmpty());
    QVERIFY(!common::lastError().isEmpty());
    QVERIFY(giaTri(QStringLiteral("SELECT COUNT(*) FROM NCC_THU")).toInt() == 4);
    // A prefix holding quotes is a value like any other.
    QCOMPARE(common::getIndex(QStringLiteral("NCC_THU"), QStringLiteral("X'"), QStringLiteral("NCCID")),
             QStringLiteral("X'000001"));
}

void TstVantor::getIndex_trongGiaoDich()
{
    // Two instances, each inside an open save, draw one prefix: neither waits for the other.
    QVERIFY(chay(QStringLiteral("CREATE TABLE PHIEU_THU (MA VARCHAR(20) NOT NULL PRIMARY KEY)")));
    GiaoDich gd;
    QVERIFY(gd.moDau());
    const QString a = common::getIndex(QStringLiteral("PHIEU_THU"), QStringLiteral("SC."), QStringLiteral("MA"));
    QCOMPARE(a, QStringLiteral("SC.000001"));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_THU VALUES (?)"), {a}));
    QElapsedTimer t;
    t.start();
    QProcess *p = chayCon(this, QStringLiteral("--con-trong-giao-dich"), QStringLiteral("PHIEU_THU"));
    QVERIFY(p->waitForFinished(60000));
    QCOMPARE(p->exitCode(), 0);
    // A draw that waited for this save would fail at its lock wait or take the server's 50 s.
    QVERIFY2(t.elapsed() < 30000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()).trimmed(), QStringLiteral("SC.000002"));
    // A save that rolls back leaves a gap, never a number given twice.
    gd.huy();
    QCOMPARE(common::getIndex(QStringLiteral("PHIEU_THU"), QStringLiteral("SC."), QStringLiteral("MA")),
             QStringLiteral("SC.000003"));
}

void TstVantor::getIndex_luuHong()
{
    // Another instance holds the counter and waits for a row of this save: the draw must not
    // cost the save its transaction (a deadlock used to roll it back and the rest of the save
    // then committed statement by statement).
    QVERIFY(chay(QStringLiteral("CREATE TABLE PHIEU_LUU (MA VARCHAR(20) NOT NULL PRIMARY KEY)")));
    QVERIFY(chay(QStringLiteral("CREATE TABLE NANG_THU (ID INT NOT NULL PRIMARY KEY)")));
    QVERIFY(!common::getIndex(QStringLiteral("PHIEU_LUU"), QStringLiteral("PL"), QStringLiteral("MA")).isEmpty());
    {
        GiaoDich gd;
        QVERIFY(gd.moDau());
        QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_LUU VALUES ('R1')")));
        QProcess *p = chayCon(this, QStringLiteral("--con-giu-bo-dem"), QStringLiteral("PHIEU_LUU"));
        QVERIFY(p->waitForReadyRead(30000));
        const QString so = common::getIndex(QStringLiteral("PHIEU_LUU"), QStringLiteral("PL"), QStringLiteral("MA"));
        QCOMPARE(so, QStringLiteral("PL000002"));
        QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_LUU VALUES (?)"), {so}));
        // The later statement fails; the guard rolls the whole save back.
        QVERIFY(!chay(QStringLiteral("INSERT INTO PHIEU_LUU VALUES (NULL)")));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM PHIEU_LUU")).toInt(), 0);
}

// The save's transaction is ended by a deadlock whose error the caller lets pass: what it
// writes after that is never stored, the commit says so, and the session is back in
// autocommit for the next statement.
void TstVantor::giaoDich_beTacBiBoQua()
{
    QVERIFY(chay(QStringLiteral("CREATE TABLE GD_THU (ID INT NOT NULL PRIMARY KEY, V INT NOT NULL)")));
    QVERIFY(chay(QStringLiteral("CREATE TABLE GD_NANG (I INT NOT NULL PRIMARY KEY)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO GD_THU VALUES (1, 0), (2, 0)")));
    QStringList soNang;
    for (int i = 0; i < 2000; ++i)
        soNang << QString::number(i);
    const MayChu mayChu = CsdlThu::hienTai()->mayChu();
    const QString tenCsdl = CsdlThu::hienTai()->ten();
    QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 20")));
    GiaoDich gd;
    QVERIFY(gd.moDau());
    QVERIFY(chay(QStringLiteral("UPDATE GD_THU SET V = 1 WHERE ID = 1")));
    std::atomic<int> buoc{0};   // 1: row 2 is held; 2: the session is done
    qlonglong idKhac = 0;
    std::thread khac([&] {
        const QString ten = QStringLiteral("gd_be_tac");
        {
            QSqlDatabase db = config_sqlconnect::moKetNoi(ten, mayChu.ip(), mayChu.user, mayChu.pass, tenCsdl);
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT CONNECTION_ID()"));
            idKhac = q.next() ? q.value(0).toLongLong() : -1;
            // Heavier than the save, so the save is the one the server ends.
            q.exec(QStringLiteral("START TRANSACTION"));
            q.exec(QStringLiteral("INSERT INTO GD_NANG VALUES (") + soNang.join(QStringLiteral("), (")) + QLatin1Char(')'));
            q.exec(QStringLiteral("UPDATE GD_THU SET V = 2 WHERE ID = 2"));
            buoc = 1;
            q.exec(QStringLiteral("UPDATE GD_THU SET V = 2 WHERE ID = 1"));
            q.exec(QStringLiteral("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase(ten);
        buoc = 2;
    });
    QElapsedTimer t;
    t.start();
    while ((buoc < 1 || giaTri(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ? "
                                               "AND INFO LIKE 'UPDATE GD_THU SET V = 2 WHERE ID = 1%'"),
                               {idKhac})
                                .toInt()
                            != 1)
           && t.elapsed() < 60000)
        QThread::msleep(10);
    QSqlQuery q;
    QVERIFY(!q.exec(QStringLiteral("UPDATE GD_THU SET V = 1 WHERE ID = 2")));
    QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("1213"));
    // A careless caller goes on.
    QVERIFY(chay(QStringLiteral("INSERT INTO GD_THU VALUES (3, 1)")));
    khac.join();
    QCOMPARE(int(buoc), 2);
    // The savepoint is gone: said as it is, and no conflict to run again.
    QVERIFY(!gd.xacNhan());
    QVERIFY2(gd.loi().contains(QStringLiteral("mất điểm lưu")), qPrintable(gd.loi()));
    QVERIFY(!gd.biHuyDoXungDot());
    QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT")));
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(ID, ':', V ORDER BY ID) FROM GD_THU")).toString(),
             QStringLiteral("1:0,2:0"));
    QCOMPARE(giaTri(QStringLiteral("SELECT @@autocommit")).toInt(), 1);
    // A guarded save after it commits as ever; a plain statement is stored at once.
    {
        GiaoDich sau;
        QVERIFY(sau.moDau());
        QVERIFY(chay(QStringLiteral("UPDATE GD_THU SET V = 5 WHERE ID = 1")));
        QVERIFY(sau.xacNhan());
    }
    QVERIFY(chay(QStringLiteral("UPDATE GD_THU SET V = 6 WHERE ID = 2")));
    {
        const QString ten = QStringLiteral("gd_doc_lai");
        {
            QSqlDatabase db = config_sqlconnect::moKetNoi(ten, mayChu.ip(), mayChu.user, mayChu.pass, tenCsdl);
            QSqlQuery doc(db);
            QVERIFY(doc.exec(QStringLiteral("SELECT GROUP_CONCAT(ID, ':', V ORDER BY ID) FROM GD_THU")) && doc.next());
            QCOMPARE(doc.value(0).toString(), QStringLiteral("1:5,2:6"));
        }
        QSqlDatabase::removeDatabase(ten);
    }
    QVERIFY(chay(QStringLiteral("DROP TABLE GD_THU, GD_NANG")));
}

// A second guard on a connection that holds one is refused (the driver's BEGIN would commit
// the first), and the first goes on; a statement that commits by itself inside a guard makes
// the commit fail as a lost savepoint, not as a conflict.
void TstVantor::giaoDich_haiLop()
{
    QVERIFY(chay(QStringLiteral("CREATE TABLE GD_LOP (ID INT NOT NULL PRIMARY KEY)")));
    {
        GiaoDich ngoai;
        QVERIFY(ngoai.moDau());
        QVERIFY(chay(QStringLiteral("INSERT INTO GD_LOP VALUES (1)")));
        {
            GiaoDich trong;
            QVERIFY(!trong.moDau());
            QVERIFY2(trong.loi().contains(QStringLiteral("giao dịch thứ hai")), qPrintable(trong.loi()));
            QVERIFY(!trong.dangMo());
        }
        QVERIFY(GiaoDich::coGiaoDich(QSqlDatabase::database().connectionName()));
        QVERIFY(chay(QStringLiteral("INSERT INTO GD_LOP VALUES (2)")));
        ngoai.huy();
    }
    // Nothing of the first was committed by the second.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM GD_LOP")).toInt(), 0);
    // Another connection takes a guard of its own meanwhile.
    {
        GiaoDich ngoai;
        QVERIFY(ngoai.moDau());
        const MayChu mayChu = CsdlThu::hienTai()->mayChu();
        const QString ten = QStringLiteral("gd_lop_khac");
        {
            QSqlDatabase khac = config_sqlconnect::moKetNoi(ten, mayChu.ip(), mayChu.user, mayChu.pass,
                                                           CsdlThu::hienTai()->ten());
            GiaoDich gdKhac(khac);
            QVERIFY2(gdKhac.moDau(), qPrintable(gdKhac.loi()));
            QSqlQuery q(khac);
            QVERIFY(q.exec(QStringLiteral("INSERT INTO GD_LOP VALUES (7)")));
            QVERIFY(gdKhac.xacNhan());
        }
        QSqlDatabase::removeDatabase(ten);
        QVERIFY(ngoai.xacNhan());
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(ID) FROM GD_LOP")).toString(), QStringLiteral("7"));

    GiaoDich gd;
    QVERIFY(gd.moDau());
    QVERIFY(chay(QStringLiteral("INSERT INTO GD_LOP VALUES (3)")));
    QVERIFY(chay(QStringLiteral("CREATE TABLE GD_LOP_TU (ID INT)")));   // commits by itself
    QVERIFY(chay(QStringLiteral("INSERT INTO GD_LOP VALUES (4)")));
    QVERIFY(!gd.xacNhan());
    QVERIFY2(gd.loi().contains(QStringLiteral("mất điểm lưu qelvo_giao_dich")), qPrintable(gd.loi()));
    QVERIFY(!gd.loi().contains(QStringLiteral("1213")));
    QVERIFY(!gd.biHuyDoXungDot());
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(ID ORDER BY ID) FROM GD_LOP")).toString(), QStringLiteral("3,7"));
    QCOMPARE(giaTri(QStringLiteral("SELECT @@autocommit")).toInt(), 1);
    QVERIFY(!GiaoDich::coGiaoDich(QSqlDatabase::database().connectionName()));
    QVERIFY(chay(QStringLiteral("DROP TABLE GD_LOP, GD_LOP_TU")));
}

void TstVantor::getIndexNumber_chiTietXe()
{
    QVERIFY(chay(QStringLiteral("CREATE TABLE SO_THU (ID INT NOT NULL PRIMARY KEY, TEN VARCHAR(10))")));
    QVERIFY(chay(QStringLiteral("INSERT INTO SO_THU VALUES (7, 'a'), (3, 'b')")));
    QCOMPARE(common::getIndexNumber(QStringLiteral("SO_THU")), 8);
    QCOMPARE(common::getIndexNumber(QStringLiteral("SO_THU")), 9);
    QCOMPARE(common::getIndexNumber(QStringLiteral("KHONG_CO_BANG")), -1);

    // Never repeats for one code, whatever n is; another code has its own sequence.
    const QString a = common::getIndexChiTietXe(QStringLiteral("HD000001"), 0);
    const QString b = common::getIndexChiTietXe(QStringLiteral("HD000001"), 0);
    const QString c = common::getIndexChiTietXe(QStringLiteral("HD000001"), 5);
    QVERIFY(a.startsWith(QStringLiteral("HD000001-")));
    QVERIFY(a != b && b != c && a != c);
    QCOMPARE(common::getIndexChiTietXe(QStringLiteral("HD000002"), 1), QStringLiteral("HD000002-1"));
}

void TstVantor::tinhTien_data()
{
    QTest::addColumn<qint64>("donGia");
    QTest::addColumn<double>("soLuong");
    QTest::addColumn<double>("chietKhau");
    QTest::addColumn<double>("vat");
    QTest::addColumn<qint64>("k0");
    QTest::addColumn<qint64>("k1");
    QTest::addColumn<qint64>("k2");
    QTest::newRow("zero") << qint64(0) << 3.0 << 10.0 << 10.0 << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("plain") << qint64(100000) << 2.0 << 0.0 << 10.0 << qint64(200000) << qint64(0) << qint64(220000);
    QTest::newRow("discount") << qint64(150000) << 3.0 << 5.0 << 10.0 << qint64(450000) << qint64(22500) << qint64(470250);
    QTest::newRow("half up") << qint64(25) << 1.0 << 10.0 << 0.0 << qint64(25) << qint64(3) << qint64(22);
    QTest::newRow("fraction qty") << qint64(33333) << 1.5 << 0.0 << 8.0 << qint64(50000) << qint64(0) << qint64(53999);
    QTest::newRow("over 2^31") << qint64(3000000000LL) << 1.0 << 0.0 << 10.0 << qint64(3000000000LL) << qint64(0) << qint64(3300000000LL);
    QTest::newRow("over 10^12") << qint64(1500000000000LL) << 2.0 << 1.0 << 10.0 << qint64(3000000000000LL)
                                << qint64(30000000000LL) << qint64(3267000000000LL);
    QTest::newRow("full discount") << qint64(99999) << 1.0 << 100.0 << 10.0 << qint64(99999) << qint64(99999) << qint64(0);
}

void TstVantor::tinhTien()
{
    QFETCH(qint64, donGia);
    QFETCH(double, soLuong);
    QFETCH(double, chietKhau);
    QFETCH(double, vat);
    const QMap<int, qint64> m = Common::tinhTien(donGia, soLuong, chietKhau, vat);
    QTEST(m.value(0), "k0");
    QTEST(m.value(1), "k1");
    QTEST(m.value(2), "k2");
    QCOMPARE(m.value(7), qint64(0));   // a missing key reads 0
}

void TstVantor::tinhTienTruocThue()
{
    QCOMPARE(Common::tinhTienTruocThue(0, 10), qint64(0));
    QCOMPARE(Common::tinhTienTruocThue(110000, 10), qint64(100000));
    QCOMPARE(Common::tinhTienTruocThue(100000, 10), qint64(90909));
    QCOMPARE(Common::tinhTienTruocThue(105, 5), qint64(100));
    QCOMPARE(Common::tinhTienTruocThue(3300000000LL, 10), qint64(3000000000LL));
    QCOMPARE(Common::tinhTienTruocThue(1100000000000LL, 10), qint64(1000000000000LL));
    QCOMPARE(Common::tinhTienTruocThue(12345, 0), qint64(12345));
}

void TstVantor::docSoChu_data()
{
    using C = DocSo::Cot;
    using L = DocSo::Loi;
    QTest::addColumn<QVariant>("o");
    QTest::addColumn<int>("cot");
    QTest::addColumn<int>("loi");
    QTest::addColumn<double>("so");
    const auto hang = [](const char *ten, const QVariant &o, C cot, L loi, double so = 0) {
        QTest::newRow(ten) << o << int(cot) << int(loi) << so;
    };
    // Groups of three, with dots or commas, are thousands in every column.
    hang("nghin cham", "7.000.003", C::Nguyen, L::Khong, 7000003);
    hang("nghin phay", "6,600,000", C::Nguyen, L::Khong, 6600000);
    hang("nghin cham so luong", "1.300.000", C::PhanLe, L::Khong, 1300000);
    hang("mot nhom nguyen", "1.300", C::Nguyen, L::Khong, 1300);
    hang("mot nhom gia", "150.000", C::Gia, L::Khong, 150000);
    hang("mot nhom phay gia", "185,000", C::Gia, L::Khong, 185000);
    // A single separator before three digits is one of two numbers where fractions are taken.
    hang("mot nhom so luong", "1.300", C::PhanLe, L::HaiNghia);
    hang("mot nhom phay so luong", "1,300", C::PhanLe, L::HaiNghia);
    // A decimal part written plainly.
    hang("phay le", "1,5", C::PhanLe, L::Khong, 1.5);
    hang("cham le", "1.25", C::PhanLe, L::Khong, 1.25);
    hang("gia le phay", "150000,5", C::Gia, L::Khong, 150000.5);
    hang("gia le cham", "150000.5", C::Gia, L::Khong, 150000.5);
    hang("nghin roi le", "1.500.000,5", C::Gia, L::Khong, 1500000.5);
    hang("nghin phay roi le", "1,300.25", C::PhanLe, L::Khong, 1300.25);
    hang("so 0 dau khong la nhom", "0.300", C::PhanLe, L::Khong, 0.3);
    hang("bon so le", "2.0005", C::PhanLe, L::Khong, 2.0005);
    hang("am", "-1,5", C::PhanLe, L::Khong, -1.5);
    hang("khoang trang", " 42 ", C::Nguyen, L::Khong, 42);
    hang("le o cot nguyen", "1,5", C::Nguyen, L::KhongNguyen);
    hang("le 0 o cot nguyen", "1500.00", C::Nguyen, L::Khong, 1500);
    hang("o so le o cot nguyen", 2.5, C::Nguyen, L::KhongNguyen);
    hang("o so", 2.5, C::PhanLe, L::Khong, 2.5);
    // Anything else is no number.
    hang("nhom sai", "12.34.567", C::Nguyen, L::KhongPhaiSo);
    hang("nhom ngan", "1.5.3", C::PhanLe, L::KhongPhaiSo);
    hang("hai dau le", "1,300.000,5", C::Gia, L::KhongPhaiSo);
    hang("ba so le sau nhom", "1.000,000", C::Nguyen, L::KhongPhaiSo);
    hang("dau cuoi", "5,", C::PhanLe, L::KhongPhaiSo);
    hang("dau dau", ",5", C::PhanLe, L::KhongPhaiSo);
    hang("hai dau lien", "1..5", C::PhanLe, L::KhongPhaiSo);
    hang("mu", "1e308", C::PhanLe, L::KhongPhaiSo);
    hang("chu", "mười", C::PhanLe, L::KhongPhaiSo);
    hang("don vi", "150.000đ", C::Gia, L::KhongPhaiSo);
    hang("trong", "  ", C::Gia, L::Trong);
    hang("o trong", QVariant(), C::Gia, L::Trong);
    // Past 2^53 - 1 a number is no longer exact.
    hang("lon nhat", "9.007.199.254.740.991", C::Nguyen, L::Khong, 9007199254740991.0);
    hang("qua lon", "9007199254740992", C::Nguyen, L::QuaLon);
    hang("o qua lon", 1e308, C::PhanLe, L::QuaLon);
}

void TstVantor::docSoChu()
{
    QFETCH(QVariant, o);
    QFETCH(int, cot);
    QFETCH(int, loi);
    QFETCH(double, so);
    double d = -7;
    QCOMPARE(int(DocSo::doc(o, DocSo::Cot(cot), &d)), loi);
    if (loi == int(DocSo::Loi::Khong))
        QCOMPARE(d, so);
    // The refusal names both readings, each written as the reader takes it for sure.
    if (loi == int(DocSo::Loi::HaiNghia))
        QCOMPARE(DocSo::lyDo(DocSo::Loi::HaiNghia, o),
                 QStringLiteral("\"%1\" đọc được hai cách, 1300 hoặc %2: hãy ghi một trong hai cách đó")
                     .arg(o.toString(), o.toString().left(2) + QLatin1Char('3')));
}

void TstVantor::docso_data()
{
    QTest::addColumn<quint64>("so");
    QTest::addColumn<QString>("chu");
    auto row = [](const char *tag, quint64 n, const char *s) { QTest::newRow(tag) << n << QString::fromUtf8(s); };
    row("0", 0, "Không đồng");
    row("5", 5, "Năm đồng");
    row("10", 10, "Mười đồng");
    row("15", 15, "Mười lăm đồng");
    row("21", 21, "Hai mươi mốt đồng");
    row("25", 25, "Hai mươi lăm đồng");
    row("105", 105, "Một trăm linh năm đồng");
    row("110", 110, "Một trăm mười đồng");
    row("1000", 1000, "Một nghìn đồng");
    row("1001", 1001, "Một nghìn không trăm linh một đồng");
    row("1000000", 1000000, "Một triệu đồng");
    row("1005000", 1005000, "Một triệu không trăm linh năm nghìn đồng");
    row("12345678", 12345678, "Mười hai triệu ba trăm bốn mươi lăm nghìn sáu trăm bảy mươi tám đồng");
    row("2^31", 2147483648ULL, "Hai tỷ một trăm bốn mươi bảy triệu bốn trăm tám mươi ba nghìn sáu trăm bốn mươi tám đồng");
    row("1e9+5", 1000000005ULL, "Một tỷ không trăm linh năm đồng");
    row("1e12", 1000000000000ULL, "Một nghìn tỷ đồng");
    row("1001e9", 1001000000000ULL, "Một nghìn không trăm linh một tỷ đồng");
    row("3.5e12", 3500000000000ULL, "Ba nghìn năm trăm tỷ đồng");
}

void TstVantor::docso()
{
    QFETCH(quint64, so);
    QTEST(Common::docso(so), "chu");
}

void TstVantor::findIndex()
{
    QStandardItemModel m(3, 2);
    m.setItem(0, 1, new QStandardItem(QStringLiteral("a")));
    m.setItem(1, 1, new QStandardItem(QStringLiteral("12")));
    m.setItem(2, 1, new QStandardItem(QStringLiteral("12")));
    QCOMPARE(Common::findIndex(&m, QStringLiteral("12"), 1), 1);
    QCOMPARE(Common::findIndex(&m, QStringLiteral("x"), 1), -1);

    QSqlQueryModel q;
    q.setQuery(QStringLiteral("SELECT 1 AS ID, 'A' AS TEN UNION ALL SELECT 2, 'B' UNION ALL SELECT 2, 'C'"));
    QCOMPARE(Common::findIndex(&q, QVariant(2), QStringLiteral("ID")), 1);
    QCOMPARE(Common::findIndex(&q, QVariant(2), QStringLiteral("ID"), QVariant(QStringLiteral("C")), QStringLiteral("TEN")), 2);
    QCOMPARE(Common::findIndex(&q, QVariant(3), QStringLiteral("ID")), -1);
    QCOMPARE(Common::findIndex(static_cast<QSqlQueryModel *>(nullptr), QVariant(1), QStringLiteral("ID")), -1);
}

// Searches repeated on a grid while lines are added (at the end and between others), written,
// changed and removed, and after a read, find what a scan of the column finds: the first row.
void TstVantor::findIndexLuoi()
{
    QVERIFY(chay(QStringLiteral("CREATE TABLE DONG_THU (ID INT AUTO_INCREMENT PRIMARY KEY, MA VARCHAR(20), SO INT)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO DONG_THU (MA, SO) VALUES ('A', 1), ('B', 2), ('A', 3)")));
    QSqlTableModel m;
    m.setTable(QStringLiteral("DONG_THU"));
    m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    m.setSort(0, Qt::AscendingOrder);
    QVERIFY(m.select());
    const auto quet = [&m](const QVariant &v, int cot) {
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.data(m.index(r, cot), Qt::EditRole) == v)
                return r;
        return -1;
    };
    const QStringList ma{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QString()};
    const auto soSanh = [&](const char *buoc) {
        for (const QString &v : ma) {
            const QVariant x = v.isNull() ? QVariant(QVariant::String) : QVariant(v);
            // Twice: the second search goes through the column's index.
            for (int lan = 0; lan < 2; ++lan)
                if (Common::findIndex(&m, x, QStringLiteral("MA")) != quet(x, 1))
                    return QString::fromLatin1("%1: %2").arg(QLatin1String(buoc), v);
        }
        return QString();
    };
    QCOMPARE(soSanh("read"), QString());
    QVERIFY(m.insertRows(3, 1));
    QVERIFY(m.setData(m.index(3, 1), QStringLiteral("C")));
    QCOMPARE(soSanh("added"), QString());
    QVERIFY(m.insertRows(1, 1));
    QVERIFY(m.setData(m.index(1, 1), QStringLiteral("D")));
    QCOMPARE(soSanh("added between"), QString());
    QVERIFY(m.setData(m.index(1, 1), QStringLiteral("B")));
    QVERIFY(m.setData(m.index(4, 1), QStringLiteral("D")));
    QCOMPARE(soSanh("changed"), QString());
    QCOMPARE(Common::findIndex(&m, QStringLiteral("B"), QStringLiteral("MA")), 1);
    QVERIFY(m.removeRows(1, 1));
    QCOMPARE(soSanh("removed"), QString());
    QCOMPARE(Common::findIndex(&m, QStringLiteral("D"), QStringLiteral("MA")), 3);
    QVERIFY(m.select());
    QCOMPARE(soSanh("read again"), QString());
    // A text searched in a column of numbers is compared as a scan compares it.
    for (int lan = 0; lan < 2; ++lan)
        QCOMPARE(Common::findIndex(&m, QStringLiteral("3"), QStringLiteral("SO")), 2);
    QVERIFY(chay(QStringLiteral("DROP TABLE DONG_THU")));
}

void TstVantor::findIndexNhuQuet_data()
{
    QTest::addColumn<QVariantList>("ma");     // the stored column, in key order
    QTest::addColumn<bool>("suaRoiXoa");      // the first row's text edited, then the row marked for removal
    QTest::newRow("edited then marked for removal")
        << QVariantList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")} << true;
    QTest::newRow("empty text and NULL cells")
        << QVariantList{QVariant(QVariant::String), QStringLiteral(""), QStringLiteral("A")} << false;
}

// After the column's index is built, a search answers as a scan of the column does.
void TstVantor::findIndexNhuQuet()
{
    QFETCH(QVariantList, ma);
    QFETCH(bool, suaRoiXoa);
    QVERIFY(chay(QStringLiteral("CREATE TABLE DONG_QUET (ID INT AUTO_INCREMENT PRIMARY KEY, MA VARCHAR(20))")));
    const auto xoaBang = qScopeGuard([] { chay(QStringLiteral("DROP TABLE DONG_QUET")); });
    for (const QVariant &v : ma)
        QVERIFY(chay(QStringLiteral("INSERT INTO DONG_QUET (MA) VALUES (?)"), {v}));
    QSqlTableModel m;
    m.setTable(QStringLiteral("DONG_QUET"));
    m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    m.setSort(0, Qt::AscendingOrder);
    QVERIFY(m.select());
    const auto quet = [&m](const QVariant &v) {
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.data(m.index(r, 1), Qt::EditRole) == v)
                return r;
        return -1;
    };
    const QVariantList tim{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Z"), QStringLiteral(""),
                           QVariant(QVariant::String)};
    // Two searches build the index.
    for (int lan = 0; lan < 2; ++lan)
        Common::findIndex(&m, QStringLiteral("A"), QStringLiteral("MA"));
    if (suaRoiXoa) {
        QVERIFY(m.setData(m.index(0, 1), QStringLiteral("Z")));
        QVERIFY(m.removeRows(0, 1));
        QCOMPARE(m.data(m.index(0, 1), Qt::EditRole).toString(), QStringLiteral("A"));
    }
    for (const QVariant &v : tim)
        QVERIFY2(Common::findIndex(&m, v, QStringLiteral("MA")) == quet(v),
                 qPrintable(QStringLiteral("'%1'%2: %3 where a scan gives %4")
                                .arg(v.toString(), v.isNull() ? QStringLiteral(" (NULL)") : QString())
                                .arg(Common::findIndex(&m, v, QStringLiteral("MA")))
                                .arg(quet(v))));
}

void TstVantor::customProxyModel()
{
    QStandardItemModel m(1, 6);
    m.setData(m.index(0, 0), qlonglong(1234567));
    m.setData(m.index(0, 1), QStringLiteral("0901234567"));
    m.setData(m.index(0, 2), QStringLiteral("0901234567"));
    m.setData(m.index(0, 3), 1234.5);
    m.setData(m.index(0, 4), QStringLiteral("Xe tải 5 tấn"));
    CustomProxyModel p;
    p.setSourceModel(&m);
    p.mapText[2] = true;
    p.mapAlign[0] = 130;
    QCOMPARE(p.rowCount(), 1);
    QCOMPARE(p.columnCount(), 6);
    QCOMPARE(p.index(0, 0).data().toString(), QStringLiteral("1,234,567"));
    // A number text with a leading zero is a phone number or a code: it keeps its zeros.
    QCOMPARE(p.index(0, 1).data().toString(), QStringLiteral("0901234567"));
    for (const char *so : {"007", "-01", "00"}) {
        m.setData(m.index(0, 5), QString::fromLatin1(so));
        QCOMPARE(p.index(0, 5).data().toString(), QString::fromLatin1(so));
    }
    m.setData(m.index(0, 5), QStringLiteral("0.5"));
    QCOMPARE(p.index(0, 5).data().toString(), QStringLiteral("0.5"));
    m.setData(m.index(0, 5), QStringLiteral("01234.5"));
    QCOMPARE(p.index(0, 5).data().toString(), QStringLiteral("01234.5"));
    m.setData(m.index(0, 5), QStringLiteral("1234.50"));
    QCOMPARE(p.index(0, 5).data().toString(), QStringLiteral("1,234.5"));
    // Dates kept or sent as text, the shortest and the longest, and a text that only starts as one.
    const QVector<QPair<QString, QString>> ngay = {{"2023-4-7", "07/04/2023"},
                                                   {"2026-12-16T12:18:43.000", "16/12/2026 12:18"},
                                                   {"2026-12-16 08:05", "16/12/2026 08:05"},
                                                   {"2023-4-7x", "2023-4-7x"}};
    for (const auto &n : ngay) {
        m.setData(m.index(0, 5), n.first);
        QCOMPARE(p.index(0, 5).data().toString(), n.second);
    }
    QCOMPARE(p.index(0, 2).data().toString(), QStringLiteral("0901234567"));
    QCOMPARE(p.index(0, 3).data().toString(), QStringLiteral("1,234.5"));
    QCOMPARE(p.index(0, 4).data().toString(), QStringLiteral("Xe tải 5 tấn"));
    QCOMPARE(p.index(0, 0).data(Qt::TextAlignmentRole).toInt(), 130);
    QCOMPARE(p.index(0, 0).data(Qt::EditRole).toLongLong(), 1234567LL);   // edit value untouched
    p.setNum_decimal(2);
    QCOMPARE(p.index(0, 3).data().toString(), QStringLiteral("1,234.50"));

    // Off: only columns mapped false are numbers.
    p.setIsAutoDetectNumber(false);
    p.setNum_decimal(0);
    p.mapText[3] = false;
    QCOMPARE(p.index(0, 0).data().toLongLong(), 1234567LL);
    QCOMPARE(p.index(0, 3).data().toString(), QStringLiteral("1,235"));
    // A code held as a number (a period's key) reads on screen as stored, digits ungrouped.
    QCOMPARE(QStyledItemDelegate().displayText(p.index(0, 0).data(), localeChuongTrinh()), QStringLiteral("1234567"));
    p.mapText[0] = true;
    p.setIsAutoDetectNumber(true);
    QCOMPARE(QStyledItemDelegate().displayText(p.index(0, 0).data(), localeChuongTrinh()), QStringLiteral("1234567"));
    p.mapText.remove(0);
    p.setIsAutoDetectNumber(false);

    // Edits pass through to the source.
    QVERIFY(p.setData(p.index(0, 4), QStringLiteral("Ben")));
    QCOMPARE(m.index(0, 4).data().toString(), QStringLiteral("Ben"));

    // Amounts beyond 2^53 keep every digit.
    m.setData(m.index(0, 0), qlonglong(9007199254740993LL));
    p.setIsAutoDetectNumber(true);
    QCOMPARE(p.index(0, 0).data().toString(), QStringLiteral("9,007,199,254,740,993"));
}

// A stock workbook: a first sheet "Tồn" with a header and the rows (columns A..E: code,
// name, unit, warehouse, quantity, then optional F..J); a text "=..." in a cell is written
// as a formula with no stored value. A second sheet, the one the workbook opens on, holds a
// row that must never be imported.
static QString soTon(const QString &ten, const QList<QVariantList> &rows)
{
    QXlsx::Document doc;
    doc.selectSheet(QStringLiteral("Sheet1"));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            const QVariant v = rows.at(r).at(c);
            if (v.userType() == QMetaType::QString && v.toString().startsWith(QLatin1Char('=')))
                doc.writeFormula(r + 2, c + 1, v.toString());
            else if (!v.isNull())
                doc.write(r + 2, c + 1, v);
        }
    }
    doc.addSheet(QStringLiteral("Khác"));
    doc.write(2, 1, QStringLiteral("SAI"));
    doc.write(2, 4, QStringLiteral("K09"));
    doc.write(2, 5, 1);
    const QString path = QDir::temp().filePath(ten);
    doc.saveAs(path);
    return path;
}

static QString bangTon()
{
    return giaTri(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(',', VTPTID, KHOID, SL_TON_HT, TONG_TIEN) "
                                 "ORDER BY VTPTID, KHOID SEPARATOR ';') FROM TON_KHO"))
        .toString();
}

void TstVantor::nhapTonKho_data()
{
    QTest::addColumn<QList<QVariantList>>("rows");
    QTest::addColumn<QString>("ketQua");   // "Dòng n: why", or the stock table after a good import
    const QVariant n;
    QTest::newRow("trang dau") << QList<QVariantList>{{"AB1", "Lọc", "Cái", "K01", 2, n, 1000}}
                               << QStringLiteral("AB1,K01,2,2000");
    QTest::newRow("khac hoa thuong") << QList<QVariantList>{{"AB1", "Lọc", n, "K01", 1}, {"ab1", n, n, "k01", 2}}
                                     << QStringLiteral("Dòng 3: trùng mã hàng và kho với dòng 2");
    QTest::newRow("khac dau") << QList<QVariantList>{{"AB1", "Lọc", n, "K01", 1}, {"X", "Y", n, "K01", 1}, {"ÁB1", n, n, "K01", 2}}
                              << QStringLiteral("Dòng 4: trùng mã hàng và kho với dòng 2");
    QTest::newRow("trung truoc dong sai") << QList<QVariantList>{{"AB1", "Lọc", n, "K01", 1}, {"ab1", n, n, "K01", 2}, {n, "Y", n, "K01", 1}}
                                          << QStringLiteral("Dòng 3: trùng mã hàng và kho với dòng 2");
    QTest::newRow("tich qua lon") << QList<QVariantList>{{"AB1", "Lọc", n, "K01", 1e15, n, 1e5}}
                                  << QStringLiteral("Dòng 2: số lượng × giá nhập đại lý quá lớn (lớn nhất 9,007,199,254,740,991)");
    QTest::newRow("thanh tien qua lon")
        << QList<QVariantList>{{"AB1", "Lọc", n, "K01", 1, n, n, n, n, -1e19}}
        << QStringLiteral("Dòng 2: cột J (thành tiền): -1e+19 quá lớn (lớn nhất 9,007,199,254,740,991)");
    // A part met again takes what the rows before it left (the name, the dealer price).
    QTest::newRow("hang gap lai") << QList<QVariantList>{{"AB1", "Lọc", n, "K01", 2, n, 1000}, {"ab1", n, n, "K02", 3}}
                                  << QStringLiteral("AB1,K01,2,2000;ab1,K02,3,3000");
    // Rows are written in batches of hundreds: a fault far down names its own row.
    const auto nhieu = [n](int soDong) {
        QList<QVariantList> ds;
        for (int i = 0; i < soDong; ++i)
            ds.append({QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Phụ tùng"), n, "K01", 1});
        return ds;
    };
    QList<QVariantList> ds = nhieu(1300);
    ds[1200] = {"MOI", n, n, "K01", 1};
    QTest::newRow("hang moi o lo thu ba") << ds << QStringLiteral("Dòng 1202: hàng mới MOI thiếu tên");
    ds = nhieu(1300);
    ds[1100] = {"p0003", n, n, "k01", 5};
    QTest::newRow("trung o lo khac") << ds << QStringLiteral("Dòng 1102: trùng mã hàng và kho với dòng 5");
    // A location longer than its column, in the second batch: refused as it is read, the row
    // and the column named ("%1" stands for the file).
    ds = nhieu(1300);
    ds[700] = {"P0700", "Phụ tùng", n, "K01", 1, QString(256, QLatin1Char('x'))};
    QTest::newRow("vi tri dai hon cot o lo thu hai")
        << ds << QStringLiteral("Dòng 0: Không đọc được tệp %1: Trang tính Sheet1, dòng 702, cột F (vị trí): dài hơn 255 ký tự, "
                                "dài hơn cột đó giữ được");
    QTest::newRow("cong thuc chua tinh") << QList<QVariantList>{{"AB1", "Lọc", n, "K01", 1}, {"AB2", "Lọc", n, "K01", "=E2*2"}}
                                         << QStringLiteral("Dòng 3: ô E3 là công thức chưa có giá trị đã tính");
}

void TstVantor::nhapTonKho()
{
    QFETCH(QList<QVariantList>, rows);
    QFETCH(QString, ketQua);
    QVERIFY(chay(QStringLiteral("DELETE FROM TON_KHO")));
    QVERIFY(chay(QStringLiteral("DELETE FROM DC_DANH_MUC_VTPT")));
    const QString path = soTon(QStringLiteral("tst_vantor_ton.xlsx"), rows);
    int soLanGoi = 0;
    const KetQuaNhapTonKho kq = DichVu::nhapTonKho(path, [&](int, int) {
        ++soLanGoi;
        return true;
    });
    QVERIFY(soLanGoi > 0);
    if (ketQua.startsWith(QStringLiteral("Dòng "))) {
        QVERIFY(!kq.ok);
        const QString loi = QStringLiteral("Dòng %1: %2").arg(kq.dongLoi).arg(kq.loi);
        if (ketQua.contains(QStringLiteral("%1")))
            ketQua = ketQua.arg(path);
        // A text ending in ": " is followed by the server's own words.
        QCOMPARE(ketQua.endsWith(QStringLiteral(": ")) ? loi.left(ketQua.size()) : loi, ketQua);
        QCOMPARE(bangTon(), QString());
    } else {
        QVERIFY2(kq.ok, qPrintable(kq.loi));
        QCOMPARE(bangTon(), ketQua);
    }
    QFile::remove(path);
}

void TstVantor::nhapTonKho_lenhMoiLo()
{
    // Three batches of 500 rows, each part in a group: a batch sends its codes to the session
    // table, reads its parts once and writes the parts and the stock rows, with no savepoint;
    // the groups are looked up once, not again for the batches after; a group named in
    // another case is the same group.
    QVERIFY(chay(QStringLiteral("DELETE FROM TON_KHO")));
    QVERIFY(chay(QStringLiteral("DELETE FROM DC_DANH_MUC_VTPT")));
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO DC_NHOM_DANH_MUC (NHOMDMPTID, TEN_NHOM_DM) VALUES ('NL-1', 'Lọc'), ('NL-2', 'Má phanh')")));
    QList<QVariantList> ds;
    const QVariant n;
    for (int i = 0; i < 1500; ++i)
        ds.append({QStringLiteral("Q%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Phụ tùng"), n, "K01", 1, n, 10, 12,
                   i % 2 ? QStringLiteral("NL-1") : QStringLiteral("nl-2")});
    const QString path = soTon(QStringLiteral("tst_vantor_lo.xlsx"), ds);
    KetQuaNhapTonKho kq;
    const QStringList lenh = lenhDaGui([&] { kq = DichVu::nhapTonKho(path); });
    QFile::remove(path);
    QVERIFY2(kq.ok, qPrintable(kq.loi));
    QCOMPARE(kq.soDong, 1500);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM DC_DANH_MUC_VTPT WHERE NHOMDMPTID = 'NL-2'")).toInt(), 750);
    const auto dem = [&lenh](const QString &dau) {
        return int(std::count_if(lenh.begin(), lenh.end(), [&dau](const QString &l) {
            return l.trimmed().startsWith(dau, Qt::CaseInsensitive);
        }));
    };
    QCOMPARE(dem(QStringLiteral("SAVEPOINT lo_nhap")), 0);
    QCOMPARE(dem(QStringLiteral("INSERT INTO tam_nhap_ton_kho")), 3);
    QCOMPARE(dem(QStringLiteral("SELECT b.DONG")), 3);
    QCOMPARE(dem(QStringLiteral("SELECT b.NHOM")) + dem(QStringLiteral("SELECT 1 FROM DC_NHOM_DANH_MUC")), 1);
    QCOMPARE(dem(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT")), 3);
    QCOMPARE(dem(QStringLiteral("INSERT INTO TON_KHO")), 3);
}

void TstVantor::nhapTonKho_dongThoi()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM TON_KHO")));
    QVERIFY(chay(QStringLiteral("DELETE FROM DC_DANH_MUC_VTPT")));
    const QString path = soTon(QStringLiteral("tst_vantor_ton2.xlsx"), {{"P-1", "Phụ tùng", "Cái", "K01", 3, QVariant(), 10}});
    // Another import midway: it holds the import's row and has written the same new part.
    QSqlDatabase khac = CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("nhap_khac"));
    QVERIFY(khac.isOpen());
    QSqlQuery q(khac);
    QVERIFY(khac.transaction());
    QVERIFY(q.exec(QStringLiteral("UPDATE KHOA_TAC_VU SET KET_NOI = CONNECTION_ID(), NGUOI = USER() "
                                  "WHERE TAC_VU = 'nhap_ton_kho'")));
    QCOMPARE(q.numRowsAffected(), 1);
    QVERIFY(q.exec(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT) VALUES ('P-1', 'Khác')")));
    QVERIFY(q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next());
    const QString idKhac = q.value(0).toString();
    QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")));

    KetQuaNhapTonKho kq = DichVu::nhapTonKho(path);
    QVERIFY(!kq.ok);
    QCOMPARE(kq.dongLoi, 0);   // no row of this workbook is at fault
    QVERIFY2(kq.loi.startsWith(QStringLiteral("Một lần nhập tồn kho khác đang chạy (kết nối %1 ").arg(idKhac)), qPrintable(kq.loi));

    // Once the other one is done, this one goes through.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'P-1'")).toInt(), 0);
    QVERIFY(khac.commit());
    kq = DichVu::nhapTonKho(path);
    QVERIFY2(kq.ok, qPrintable(kq.loi));
    QCOMPARE(bangTon(), QStringLiteral("P-1,K01,3,30"));
    QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT")));
    q.finish();
    khac.close();
    QFile::remove(path);
}

// Another session holds a stock row of the workbook's third batch: the import waits for it.
//  - "be tac": that session then asks for a part the import holds (a deadlock, the import its
//    victim, being the lighter): the import runs again by itself and stores every row new;
//  - "cho qua lau": it keeps the row past the import's lock wait: nothing is changed.
void TstVantor::nhapTonKho_beTac()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM TON_KHO")));
    QVERIFY(chay(QStringLiteral("DELETE FROM DC_DANH_MUC_VTPT")));
    const int kSo = 1300;
    QList<QVariantList> dong;
    QStringList cu;
    for (int i = 0; i < kSo; ++i) {
        const QString ma = QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
        dong.append({ma, QStringLiteral("Phụ tùng"), QVariant(), "K01", 7});
        cu << QStringLiteral("('%1', 'K01', 1)").arg(ma);
    }
    const QString path = soTon(QStringLiteral("tst_vantor_ton4.xlsx"), dong);
    QStringList soNang;
    for (int i = 0; i < 20000; ++i)
        soNang << QString::number(i);
    QVERIFY(chay(QStringLiteral("CREATE TABLE IF NOT EXISTS tam_nang (I INT PRIMARY KEY)")));
    const MayChu mayChu = CsdlThu::hienTai()->mayChu();
    const QString tenCsdl = CsdlThu::hienTai()->ten();

    for (const bool beTac : {true, false}) {
        QVERIFY(chay(QStringLiteral("DELETE FROM TON_KHO")));
        QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES ") + cu.join(", ")));
        std::atomic<int> buoc{0};   // 1: the stock row is held; 2: the session is done
        std::atomic<bool> nhapXong{false};
        std::atomic<qlonglong> maKhac{0};   // the other session's connection id
        int ketQuaKhac = -1;        // the other session's ask for the part: 0 granted, else the error
        bool khacDaCho = !beTac;    // its ask was seen waiting before the import went on
        QString loiKhac;            // why the other session could not connect
        std::thread khac;
        int lanDau = 0;
        const auto tienDo = [&](int xong, int) {
            if (xong == 1)
                ++lanDau;
            if (xong != 700 || lanDau != 1)
                return true;
            khac = std::thread([&] {
                const QString ten = QStringLiteral("nhap_be_tac_%1").arg(beTac);
                {
                    QSqlDatabase db = config_sqlconnect::moKetNoi(ten, mayChu.ip(), mayChu.user, mayChu.pass, tenCsdl,
                                                                  &loiKhac);
                    QSqlQuery q(db);
                    if (q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next())
                        maKhac = q.value(0).toLongLong();
                    q.exec(QStringLiteral("START TRANSACTION"));
                    q.exec(QStringLiteral("INSERT INTO tam_nang VALUES (") + soNang.join("), (") + QLatin1Char(')'));
                    q.exec(QStringLiteral("UPDATE TON_KHO SET SL_TON_HT = 1 WHERE VTPTID = 'P1000'"));
                    buoc = 1;
                    if (beTac) {
                        ketQuaKhac = q.exec(QStringLiteral("SELECT * FROM DC_DANH_MUC_VTPT WHERE VTPTID = 'P0001' "
                                                           "FOR UPDATE"))
                                         ? 0
                                         : q.lastError().nativeErrorCode().toInt();
                    } else {
                        // Held until the import has given up on it, however long it took to get there.
                        QElapsedTimer t;
                        t.start();
                        while (!nhapXong && t.elapsed() < 120000)
                            QThread::msleep(10);
                    }
                    q.exec(QStringLiteral("ROLLBACK"));
                }
                QSqlDatabase::removeDatabase(ten);
                buoc = 2;
            });
            // The other session holds the row before the import goes on; a session that never
            // gets there leaves the checks below to fail, not the test to hang.
            QElapsedTimer choGiu;
            choGiu.start();
            while (buoc < 1 && choGiu.elapsed() < 120000)
                QThread::msleep(10);
            if (beTac) {
                // The import goes on once the ask for the part waits for it; watched on a plain
                // connection, which leaves the import's statements alone.
                const QString ten = QStringLiteral("nhap_be_tac_xem");
                {
                    QString loiXem;
                    QSqlDatabase db = config_sqlconnect::moKetNoi(ten, mayChu.ip(), mayChu.user, mayChu.pass,
                                                                  tenCsdl, &loiXem);
                    QSqlQuery q(db);
                    QElapsedTimer t;
                    t.start();
                    while (!khacDaCho && t.elapsed() < 60000) {
                        khacDaCho = q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.INNODB_TRX "
                                                          "WHERE trx_state = 'LOCK WAIT' AND trx_mysql_thread_id = %1")
                                               .arg(maKhac.load()))
                                    && q.next() && q.value(0).toInt() == 1;
                        if (!khacDaCho)
                            QThread::msleep(10);
                    }
                }
                QSqlDatabase::removeDatabase(ten);
            }
            return true;
        };
        QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(beTac ? 20 : 1)));
        const KetQuaNhapTonKho kq = DichVu::nhapTonKho(path, tienDo);
        nhapXong = true;
        QVERIFY(chay(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT")));
        if (khac.joinable())
            khac.join();
        QCOMPARE(int(buoc), 2);
        QVERIFY2(khacDaCho, qPrintable(QStringLiteral("session %1 %2").arg(maKhac.load()).arg(loiKhac)));
        const QString moi = giaTri(QStringLiteral("SELECT COUNT(*) FROM TON_KHO WHERE SL_TON_HT = 7")).toString();
        const QString tong = giaTri(QStringLiteral("SELECT COUNT(*) FROM TON_KHO")).toString();
        if (beTac) {
            QVERIFY2(kq.ok, qPrintable(kq.loi));
            QCOMPARE(ketQuaKhac, 0);
            QCOMPARE(lanDau, 2);   // the workbook was read again from its first row
            QCOMPARE(moi + "/" + tong, QStringLiteral("%1/%1").arg(kSo));
        } else {
            QVERIFY(!kq.ok);
            QCOMPARE(kq.dongLoi, 0);
            QVERIFY2(kq.loi.startsWith(QStringLiteral("Người dùng khác đang giữ cùng mặt hàng quá lâu.")),
                     qPrintable(kq.loi));
            QCOMPARE(lanDau, 1);
            QCOMPARE(moi + "/" + tong, QStringLiteral("0/%1").arg(kSo));
        }
    }
    QVERIFY(chay(QStringLiteral("DROP TABLE tam_nang")));
    QFile::remove(path);
}

// A workbook whose text cell points past its strings table is refused whole, naming the
// sheet and the cell; the stock stays as it was.
void TstVantor::nhapTonKho_chuoiHong()
{
    QVERIFY(chay(QStringLiteral("DELETE FROM TON_KHO")));
    QVERIFY(chay(QStringLiteral("DELETE FROM DC_DANH_MUC_VTPT")));
    const QString path = soTon(QStringLiteral("tst_vantor_ton3.xlsx"), {{"P-1", "Phụ tùng", "Cái", "K01", 3, QVariant(), 10}});
    QVERIFY(DichVu::nhapTonKho(path).ok);
    const QString truoc = bangTon();
    QCOMPARE(truoc, QStringLiteral("P-1,K01,3,30"));
    QVERIFY(doiChiSoChuoi(path, QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("A2"), QStringLiteral("40")));
    const KetQuaNhapTonKho kq = DichVu::nhapTonKho(path);
    QVERIFY(!kq.ok);
    QCOMPARE(kq.soDong, 0);
    QVERIFY2(kq.loi.contains(QStringLiteral("Trang tính Sheet1, ô A2: chỉ số chuỗi 40 nằm ngoài bảng chuỗi")),
             qPrintable(kq.loi));
    QCOMPARE(bangTon(), truoc);
    QFile::remove(path);
}

// Child modes: another instance of the program on its own default connection.
//   --con-getindex        draws 100 codes of KHACH_THU;
//   --con-trong-giao-dich inside an open transaction, draws one code of QELVO_CON_BANG;
//   --con-giu-bo-dem      inside a transaction heavier than the parent's, holds the counter
//                         of QELVO_CON_BANG, says so, then waits for the parent's row 'R1'.
static int conDanhSo(const QByteArray &cheDo)
{
    TestSupport::MayChu m;
    QString loi;
    if (!TestSupport::MayChu::doc(&m, &loi))
        return 2;
    QSqlDatabase db = config_sqlconnect::moKetNoi(QLatin1String(QSqlDatabase::defaultConnection), m.ip(),
                                                  m.user, m.pass, qEnvironmentVariable("QELVO_CON_CSDL"), &loi);
    if (!db.isOpen())
        return 3;
    const QString bang = qEnvironmentVariable("QELVO_CON_BANG");
    QTextStream out(stdout);
    QSqlQuery q(db);
    // Waiting for a lock would show within seconds, not after the server's 50.
    q.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 2"));
    if (cheDo == "--con-getindex") {
        for (int i = 0; i < 100; ++i) {
            const QString code = common::getIndex(QStringLiteral("KHACH_THU"), QStringLiteral("KH"), QStringLiteral("KHID"), false);
            if (code.isEmpty())
                return 4;
            out << code << '\n';
        }
        return 0;
    }
    GiaoDich gd(db);
    if (!gd.moDau())
        return 5;
    if (cheDo == "--con-trong-giao-dich") {
        const QString code = common::getIndex(bang, QStringLiteral("SC."), QStringLiteral("MA"));
        if (code.isEmpty())
            return 4;
        out << code << '\n';
        return 0;
    }
    for (int i = 0; i < 200; ++i)
        if (!q.exec(QStringLiteral("INSERT INTO NANG_THU VALUES (%1)").arg(i)))
            return 6;
    if (!q.prepare(QStringLiteral("SELECT SO_CUOI FROM BO_DEM_SO WHERE TEN_BANG = ? FOR UPDATE")))
        return 7;
    q.addBindValue(bang);
    if (!q.exec() || !q.next())
        return 7;
    out << "san sang" << Qt::endl;
    // Waits for the parent's uncommitted row; the result does not matter.
    q.exec(QStringLiteral("INSERT INTO %1 VALUES ('R1')").arg(bang));
    return 0;
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrncmp(argv[1], "--con-", 6) == 0) {
        QCoreApplication app(argc, argv);
        return conDanhSo(QByteArray(argv[1]));
    }
    QApplication app(argc, argv);
    return TestSupport::chayBoKiemThu<TstVantor>(QStringLiteral("vantor"), argc, argv);
}

void TstVantor::nhatKyGoLoi()
{
    // Debug lines and the slot-name notes stay off the terminal, the note that a connection
    // was opened again among them; warnings still show.
    g_nhatKy.clear();
    const QtMessageHandler cu = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        g_nhatKy << m;
    });
    tatNhatKyGoLoi();
    SlotKhongTinHieu o;
    QMetaObject::connectSlotsByName(&o);
    qDebug() << "kiem tra go loi";
    QSqlDatabase db = QSqlDatabase::database();
    db.close();
    const auto moLai = config_sqlconnect::damBaoKetNoi(db);
    qWarning() << "canh bao that";
    qInstallMessageHandler(cu);
    QCOMPARE(int(moLai), int(config_sqlconnect::KetQuaMoLai::DaMoLai));
    QVERIFY(db.isOpen());
    QLoggingCategory::setFilterRules(QString());
    QVERIFY2(g_nhatKy == QStringList{QStringLiteral("canh bao that")}, qPrintable(g_nhatKy.join(QLatin1Char('|'))));
}

#include "tst_vantor.moc"
