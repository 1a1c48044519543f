#include "testsupport.h"
#include "maychurieng.h"

#include "common.h"
#include "config_sqlconnect.h"
#include "constants.h"
#include "dichvu.h"
#include "dv_baogia.h"
#include "dv_denghitt.h"
#include "dv_hososuachua.h"
#include "dv_phieunhap.h"
#include "dv_phieusc.h"
#include "dv_phieuxuat.h"
#include "giaodich.h"
#include "kd_formbaogia.h"
#include "khachhang.h"
#include "phknhapxuat.h"
#include "phieubaogia.h"
#include "phknhapxuatmodel.h"
#include "tabvtptgcmodel.h"
#include "pkhdnthongthuong.h"
#include "phieusc.h"
#include "taikhoan.h"
#include "thaotackhachhang.h"
#include "xlsxdocument.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTableView>
#include <QTextStream>
#include <QThread>
#include <functional>

using namespace TestSupport;

// Three nodes of a cluster on this machine: documents saved on two nodes at once and two
// stock imports on two nodes; every node ends with the same rows.
namespace {

const QString KHO = QStringLiteral("KC1");
const QString VTPT = QStringLiteral("LOC-01");
const double kTonDau = 100;
const int kSoLan = 15;  // saves of each kind by each of the two children

CumMayChu *g_cum = nullptr;

QString phieuSC() { return QStringLiteral("sc-cum"); }
// The repair order two issue slips on two nodes are made from, and its one part.
const QString SC_XUAT = QStringLiteral("sc-cum-xuat");
const QString VTPT_XUAT = QStringLiteral("LOC-02");

// A first-row value of sql on a node, read once the node has applied what the cluster
// committed before.
QVariant giaTriNut(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1")) || !q.exec(sql) || !q.next()) {
        qWarning() << sql << q.lastError().text();
        return {};
    }
    return q.value(0);
}

QSqlDatabase moNut(int i)
{
    const MayChuRieng &m = g_cum->nut(i);
    return config_sqlconnect::moKetNoi(QStringLiteral("nut%1").arg(i), m.host() + QStringLiteral(":%1").arg(m.cong()),
                                       QStringLiteral("thu"), m.matKhau(), CsdlThu::hienTai()->ten());
}

// A child instance of this program on node i.
QProcess *chayCon(QObject *cha, const QString &cheDo, int i, const QString &tep = QString(),
                  const QString &tepKhac = QString())
{
    auto *p = new QProcess(cha);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QELVO_TEST_DB_PORT"), QString::number(g_cum->nut(i).cong()));
    env.insert(QStringLiteral("QELVO_CON_CSDL"), CsdlThu::hienTai()->ten());
    env.insert(QStringLiteral("QELVO_CON_TEP"), tep);
    env.insert(QStringLiteral("QELVO_CON_TEP_KHAC"), tepKhac);
    env.insert(QStringLiteral("QELVO_CON_NUT"), QString::number(i));
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {cheDo});
    return p;
}

QStringList doiCon(QList<QProcess *> ds)
{
    QStringList ra;
    for (QProcess *p : ds) {
        if (!p->waitForFinished(900000))
            p->kill();
        ra << QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QByteArray loi = p->readAllStandardError();
        if (p->exitCode() != 0)
            qWarning().noquote() << "child failed:" << p->exitCode() << QString::fromUtf8(loi).right(2000);
    }
    return ra;
}

// A stock workbook of parts ma-0 .. ma-(n-1) in warehouse KHO.
QString soTon(const QString &ma, int n, int soLuong)
{
    QXlsx::Document doc;
    for (int i = 0; i < n; ++i) {
        doc.write(i + 2, 1, QStringLiteral("%1-%2").arg(ma).arg(i));
        doc.write(i + 2, 2, QStringLiteral("Phụ tùng ") + ma);
        doc.write(i + 2, 4, KHO);
        doc.write(i + 2, 5, soLuong);
    }
    const QString path = QDir::temp().filePath(QStringLiteral("tst_cum_%1.xlsx").arg(ma));
    doc.saveAs(path);
    return path;
}

} // namespace

class tst_cum : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void luuHaiNut();
    void nhapTonKhoHaiNut();
    void haiPhieuXuatHaiNut();
    void soBaNut();
    void matNutKhiXacNhan_data();
    void matNutKhiXacNhan();
};

void tst_cum::initTestCase()
{
    // A row deleted on one node is found on the others by its key.
    QCOMPARE(giaTri(QStringLiteral("SELECT GROUP_CONCAT(t.TABLE_NAME) FROM information_schema.TABLES t "
                                   "WHERE t.TABLE_SCHEMA = DATABASE() AND t.TABLE_TYPE = 'BASE TABLE' AND NOT EXISTS "
                                   "(SELECT 1 FROM information_schema.TABLE_CONSTRAINTS c WHERE c.TABLE_SCHEMA = "
                                   "t.TABLE_SCHEMA AND c.TABLE_NAME = t.TABLE_NAME AND c.CONSTRAINT_TYPE = 'PRIMARY KEY')"))
                 .toString(),
             QString());
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("thukho"), {QUYEN_003}, QStringLiteral("Lê Thủ Kho")));
    QVERIFY(chay(QStringLiteral("INSERT INTO KHO (KHOID, TEN) VALUES (?, 'Kho cụm')"), {KHO}));
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_DL, DON_GIA_BAN) "
                                "VALUES (?, 'Lọc dầu động cơ', 'Cái', 1000, 1200)"),
                 {VTPT}));
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, ?, ?)"), {VTPT, KHO, kTonDau}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, KHID, TEN_KH, BIEN_SO, HOAN_TAT) "
                                "VALUES (?, 'SC.CUM', 'KH000501', 'Công ty Vận tải Sài Gòn', '51C-222.22', false)"),
                 {phieuSC()}));
}

// Two children on two nodes each save ordinary requests and goods receipts of one part at
// once. A save either stores its document once or is refused with a message; numbers stay
// unique, the stock equals the stored receipt lines, and every node holds the same rows.
void tst_cum::luuHaiNut()
{
    QElapsedTimer t;
    t.start();
    const QStringList ra = doiCon({chayCon(this, QStringLiteral("--nut-luu"), 0), chayCon(this, QStringLiteral("--nut-luu"), 1)});
    QStringList deNghi, phieuNhap;
    int tuChoi = 0;
    for (const QString &dong : ra) {
        const QStringList p = dong.split(QLatin1Char(' '));
        if (p.value(0) != QLatin1String("luu"))
            continue;
        if (p.value(2) == QLatin1String("ok"))
            (p.value(1) == QLatin1String("denghi") ? deNghi : phieuNhap) << p.value(3);
        else {
            ++tuChoi;
            QVERIFY2(!dong.section(QLatin1Char(' '), 3).trimmed().isEmpty(), qPrintable(dong));
            qInfo("refused: %s", qPrintable(dong));
        }
    }
    QCOMPARE(deNghi.size() + phieuNhap.size() + tuChoi, 2 * 2 * kSoLan);
    qInfo("cluster saves: %d of %d refused, %lld ms", tuChoi, 4 * kSoLan, t.elapsed());

    QString dauVetDau;
    for (int i = 0; i < g_cum->soNut(); ++i) {
        QSqlDatabase db = moNut(i);
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        const auto so = [&](const QString &sql) { return giaTriNut(db, sql).toInt(); };
        // Every save told as stored is there once, with its line; nothing else is.
        QCOMPARE(so(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG")), deNghi.size());
        QCOMPARE(so(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT")), phieuNhap.size());
        for (const QString &id : qAsConst(deNghi))
            QCOMPARE(so(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE PHKDNTTID = '%1'").arg(id)), 1);
        for (const QString &id : qAsConst(phieuNhap))
            QCOMPARE(so(QStringLiteral("SELECT COUNT(*) FROM PHK_NHAP_XUAT_CHI_TIET WHERE PHIEUNXID = '%1'").arg(id)), 1);
        QCOMPARE(so(QStringLiteral("SELECT COUNT(DISTINCT SOPHIEUID) FROM PHK_DN_THONG_THUONG")), deNghi.size());
        QCOMPARE(so(QStringLiteral("SELECT COUNT(DISTINCT SOPHIEUID) FROM PHK_NHAP_XUAT")), phieuNhap.size());
        QCOMPARE(giaTriNut(db, QStringLiteral("SELECT SL_TON_HT FROM TON_KHO WHERE VTPTID = '%1' AND KHOID = '%2'")
                                   .arg(VTPT, KHO))
                     .toDouble(),
                 kTonDau + giaTriNut(db, QStringLiteral("SELECT COALESCE(SUM(SO_LUONG), 0) FROM PHK_NHAP_XUAT_CHI_TIET "
                                                        "WHERE VTPTID = '%1'").arg(VTPT))
                               .toDouble());
        const QString dauVet = giaTriNut(db, QStringLiteral(
            "SELECT CONCAT_WS('|', (SELECT GROUP_CONCAT(CONCAT_WS(',', PHKDNTTID, SOPHIEUID) ORDER BY PHKDNTTID) "
            "FROM PHK_DN_THONG_THUONG), (SELECT GROUP_CONCAT(CONCAT_WS(',', PHIEUNXID, SOPHIEUID) ORDER BY PHIEUNXID) "
            "FROM PHK_NHAP_XUAT), (SELECT GROUP_CONCAT(CONCAT_WS(',', PHIEUNXID, SO_LUONG) ORDER BY PHIEUNXID) "
            "FROM PHK_NHAP_XUAT_CHI_TIET), (SELECT GROUP_CONCAT(CONCAT_WS(',', VTPTID, KHOID, SL_TON_HT) "
            "ORDER BY VTPTID, KHOID) FROM TON_KHO))")).toString();
        QVERIFY(!dauVet.isEmpty());
        if (i == 0)
            dauVetDau = dauVet;
        else
            QCOMPARE(dauVet, dauVetDau);
        db.close();
    }
}

// Two imports on two nodes at once, of different parts: the later to commit is refused by
// the import's row, runs again by itself, and both workbooks are stored on every node.
void tst_cum::nhapTonKhoHaiNut()
{
    const QString a = soTon(QStringLiteral("NA"), 600, 3), b = soTon(QStringLiteral("NB"), 600, 4);
    for (const QString &tep : {a, b}) {
        QFile::remove(tep + QStringLiteral(".dang-nhap"));
        QFile::remove(tep + QStringLiteral(".gan-xong"));
    }
    const QStringList ra = doiCon({chayCon(this, QStringLiteral("--nut-nhap"), 0, a, b),
                                   chayCon(this, QStringLiteral("--nut-nhap"), 1, b, a)});
    QList<int> lan;
    for (const QString &dong : ra) {
        if (!dong.startsWith(QStringLiteral("nhap ")))
            continue;
        QVERIFY2(dong.startsWith(QStringLiteral("nhap ok ")), qPrintable(dong));
        lan << dong.section(QLatin1Char(' '), 2, 2).toInt();
    }
    std::sort(lan.begin(), lan.end());
    QCOMPARE(lan.size(), 2);
    QCOMPARE(lan.first(), 1);
    QVERIFY2(lan.last() >= 2, "the two imports ran side by side");
    for (int i = 0; i < g_cum->soNut(); ++i) {
        QSqlDatabase db = moNut(i);
        QVERIFY(db.isOpen());
        QCOMPARE(giaTriNut(db, QStringLiteral("SELECT CONCAT(COUNT(*), '/', SUM(SL_TON_HT)) FROM TON_KHO "
                                              "WHERE VTPTID LIKE 'N_-%'")).toString(),
                 QStringLiteral("1200/4200"));
        db.close();
    }
    for (const QString &tep : {a, b}) {
        QFile::remove(tep);
        QFile::remove(tep + QStringLiteral(".dang-nhap"));
        QFile::remove(tep + QStringLiteral(".gan-xong"));
    }
}

// Two children on two nodes load one repair order's part line into an issue slip each, wait
// for each other, and save at once: one slip is stored, the other is refused (by the first's
// lock or by its conflict at commit), and every node holds one issue of the line.
void tst_cum::haiPhieuXuatHaiNut()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_DL, DON_GIA_BAN) "
                                "VALUES (?, 'Lọc nhiên liệu', 'Cái', 1000, 1200)"),
                 {VTPT_XUAT}));
    QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, ?, 7)"), {VTPT_XUAT, KHO}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, KHID, TEN_KH, HOAN_TAT) "
                                "VALUES (?, 'SC.CUMX', 'KH000501', 'Công ty Vận tải Sài Gòn', false)"),
                 {SC_XUAT}));
    QVERIFY(chay(QStringLiteral("INSERT INTO PHIEU_SUA_CHUA_VTPT_GC (PHIEUSUACHUAID, VTPTID, TEN_VTPT, SL_YEU_CAU, "
                                "IS_TAM_XUAT, IS_NO_KHACH) VALUES (?, ?, 'Lọc nhiên liệu', 2, true, false)"),
                 {SC_XUAT, VTPT_XUAT}));
    const QString a = QDir::temp().filePath(QStringLiteral("tst_cum_xuat_a")), b = QDir::temp().filePath(QStringLiteral("tst_cum_xuat_b"));
    for (const QString &tep : {a, b})
        QFile::remove(tep);
    const QStringList ra = doiCon({chayCon(this, QStringLiteral("--nut-xuat"), 0, a, b),
                                   chayCon(this, QStringLiteral("--nut-xuat"), 1, b, a)});
    QStringList daLuu, tuChoi;
    for (const QString &dong : ra) {
        if (dong.startsWith(QStringLiteral("xuat ok ")))
            daLuu << dong.section(QLatin1Char(' '), 2, 2);
        else if (dong.startsWith(QStringLiteral("xuat tuchoi ")))
            tuChoi << dong;
    }
    QVERIFY2(daLuu.size() == 1 && tuChoi.size() == 1, qPrintable(ra.join(QLatin1Char('\n'))));
    qInfo("refused: %s", qPrintable(tuChoi.first()));
    for (int i = 0; i < g_cum->soNut(); ++i) {
        QSqlDatabase db = moNut(i);
        QVERIFY(db.isOpen());
        QCOMPARE(giaTriNut(db, QStringLiteral("SELECT GROUP_CONCAT(PHIEUNXID) FROM PHK_NHAP_XUAT_CHI_TIET "
                                              "WHERE PHIEUSUACHUAID = '%1'").arg(SC_XUAT)).toString(),
                 daLuu.first());
        QCOMPARE(giaTriNut(db, QStringLiteral("SELECT SL_TON_HT FROM TON_KHO WHERE VTPTID = '%1' AND KHOID = '%2'")
                                   .arg(VTPT_XUAT, KHO))
                     .toDouble(),
                 5.0);
        db.close();
    }
    for (const QString &tep : {a, b})
        QFile::remove(tep);
}

namespace {

// The numbered kinds that the third writer's test draws for without a form: table, prefix, column.
struct LoaiSo
{
    const char *bang, *tienTo, *cot;
};
const LoaiSo kLoaiSo[] = {
    {"PHIEU_BAO_GIA", "BG.", "SOPHIEUID"},       {"PHIEU_SUA_CHUA", "SC.", "SOPHIEUID"},
    {"PHIEU_BAN_VT", "PB.", "SOPHIEUID"},        {"PHK_DN_DU_TRU", "MDT.", "SOPHIEUID"},
    {"HOA_DON_XUAT", "HDON.", "SOPHIEUID"},      {"PHIEU_DX_CHI_HOA_HONG", "HH.", "SO_PHIEU"},
    {"BANG_BAO_GIA", "BG", "BAOGIAID"},
};
const int kSoVong = 50;
// Rounds (the first ones) in which the third writer's test also opens a new repair order and a
// new quotation through their forms.
const int kSoMo = 20;

// A new document opened as the user does, by mo, its number read by so and the form closed:
// "mo <prefix> ok <number>", "mo <prefix> rong" when it opened without a number and said
// nothing, or "mo <prefix> hop <text>" for a box shown as it opened.
void moMoi(QTextStream &out, const char *tienTo, const std::function<void()> &mo,
           const std::function<QString(QWidget *)> &so)
{
    QString soPhieu;
    bool moRa = false;
    const QStringList hop = hopTruocForm(mo, [&](QWidget *w) {
        soPhieu = so(w);
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
    }, &moRa);
    for (const QString &h : hop)
        out << "mo " << tienTo << " hop " << h.simplified() << '\n';
    if (!moRa)
        out << "mo " << tienTo << " hop khong mo duoc\n";
    else if (soPhieu.isEmpty())
        out << "mo " << tienTo << " rong\n";
    else if (hop.isEmpty())
        out << "mo " << tienTo << " ok " << soPhieu << '\n';
}

} // namespace

// Three writers, one on each node, each save or draw the numbers of nine kinds at once: the
// ordinary request and the goods receipt through their forms, seven more kinds by the draw
// their saves make. The counters' rows meet on every node; no save and no draw is refused,
// and every number is used once.
void tst_cum::soBaNut()
{
    // A part of each writer's own, so that only the counters are shared; each node has applied
    // it (and the writers' account) before its writer starts.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(chay(QStringLiteral("INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT, DON_GIA_DL, DON_GIA_BAN) "
                                    "VALUES (?, 'Lọc gió', 'Cái', 1000, 1200)"),
                     {QStringLiteral("LOC-N%1").arg(i)}));
        QVERIFY(chay(QStringLiteral("INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES (?, ?, 0)"),
                     {QStringLiteral("LOC-N%1").arg(i), KHO}));
    }
    for (int i = 0; i < 3; ++i) {
        QSqlDatabase db = moNut(i);
        QCOMPARE(giaTriNut(db, QStringLiteral("SELECT COUNT(*) FROM TON_KHO WHERE VTPTID LIKE 'LOC-N%'")).toInt(), 3);
        db.close();
    }
    QElapsedTimer t;
    t.start();
    QList<QProcess *> con;
    for (int i = 0; i < 3; ++i)
        con << chayCon(this, QStringLiteral("--nut-so"), i);
    const QStringList ra = doiCon(con);
    QHash<QString, QStringList> so;
    QStringList tuChoi;
    for (const QString &dong : ra) {
        const QStringList p = dong.split(QLatin1Char(' '));
        if (p.value(0) != QLatin1String("so"))
            continue;
        if (p.value(2) == QLatin1String("ok"))
            so[p.value(1)] << p.value(3);
        else
            tuChoi << dong;
    }
    // The repair order and the quotation opened through their forms: a number, or none with no
    // word (the save draws again); never a box at opening.
    QHash<QString, QStringList> soMo;
    QStringList hop;
    int khongSo = 0;
    for (const QString &dong : ra) {
        const QStringList p = dong.split(QLatin1Char(' '));
        if (p.value(0) != QLatin1String("mo"))
            continue;
        if (p.value(2) == QLatin1String("ok"))
            soMo[p.value(1)] << p.value(3);
        else if (p.value(2) == QLatin1String("rong"))
            ++khongSo;
        else
            hop << dong;
    }
    qInfo("three-node numbering: %d refused, %d forms opened without a number, %lld ms", int(tuChoi.size()), khongSo,
          t.elapsed());
    QVERIFY2(tuChoi.isEmpty(), qPrintable(tuChoi.join(QLatin1Char('\n'))));
    QVERIFY2(hop.isEmpty(), qPrintable(hop.join(QLatin1Char('\n'))));
    QCOMPARE(soMo.value(QStringLiteral("SC.")).size() + soMo.value(QStringLiteral("BG")).size() + khongSo, 2 * 3 * kSoMo);
    QCOMPARE(so.size(), 9);
    for (auto it = so.cbegin(); it != so.cend(); ++it) {
        QCOMPARE(it->size(), 3 * kSoVong);
        const QStringList tatCa = *it + soMo.value(it.key());
        QCOMPARE(QSet<QString>(tatCa.cbegin(), tatCa.cend()).size(), tatCa.size());
    }
    QSqlDatabase db = moNut(2);
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    // The forms' documents are stored once each, under the numbers they were told.
    QCOMPARE(giaTriNut(db, QStringLiteral("SELECT COUNT(DISTINCT SOPHIEUID) FROM PHK_DN_THONG_THUONG WHERE SOPHIEUID IN ('%1')")
                               .arg(so.value(QStringLiteral("MSC.")).join(QStringLiteral("','"))))
                 .toInt(),
             3 * kSoVong);
    QCOMPARE(giaTriNut(db, QStringLiteral("SELECT COUNT(DISTINCT SOPHIEUID) FROM PHK_NHAP_XUAT WHERE SOPHIEUID IN ('%1')")
                               .arg(so.value(QStringLiteral("PN.")).join(QStringLiteral("','"))))
                 .toInt(),
             3 * kSoVong);
    db.close();
}

namespace {

// A new document of a kind with one line typed, as its clerk opens it on node 1.
struct LoaiMatNut
{
    const char *ten, *bang, *bangDong, *khoa;
    std::function<QDialog *()> moi;
    std::function<QString(QDialog *)> id;
    std::function<QSqlTableModel *(QDialog *)> luoi;
    QStringList xong;  // the titles of the boxes its stored save shows
};

const LoaiMatNut kLoaiMatNut[] = {
    {"bao gia dich vu", "PHIEU_BAO_GIA", "PHIEU_BAO_GIA_VTPT_GC", "PHIEUBAOGIAID",
     [] {
         auto *d = new DV_BaoGia(QString(), nullptr);
         d->loadTuMaKhachHang(QStringLiteral("KH-CUM"));
         tim<QTableView>(d, QStringLiteral("tableViewVTPTGC"))->setCurrentIndex(QModelIndex());
         d->nhanDuLieuVtptID(VTPT);
         return d;
     },
     [](QDialog *d) { return static_cast<DV_BaoGia *>(d)->layIdPhieu(); },
     [](QDialog *d) -> QSqlTableModel * { return static_cast<DV_BaoGia *>(d)->phieuBaoGia()->modelVtpt; },
     {QStringLiteral("Thông tin")}},
    {"de nghi thong thuong", "PHK_DN_THONG_THUONG", "PHK_DN_THONG_THUONG_CHI_TIET", "PHKDNTTID",
     [] {
         auto *d = new DV_DeNghiTT(QString());
         d->nhanDuLieu(VTPT, QStringLiteral("SC.CUM"), 1.0, 4.0, QStringLiteral("Lọc dầu"), QStringLiteral("Cái"), true,
                       phieuSC());
         return d;
     },
     [](QDialog *d) { return static_cast<DV_DeNghiTT *>(d)->phieu()->PHKDNTTID.get().toString(); },
     [](QDialog *d) -> QSqlTableModel * { return static_cast<DV_DeNghiTT *>(d)->phieu()->modelChiTiet(); },
     {}},
};

} // namespace

// When the node comes back: before the program reads the answer, while the program asks to
// read it again ("Thử lại"), or after the question was left.
enum class VeLai { TruocTraLoi, KhiHoi, SauKhiBoQua };

void tst_cum::matNutKhiXacNhan_data()
{
    QTest::addColumn<int>("loai");
    QTest::addColumn<bool>("matTraLoi");
    QTest::addColumn<int>("veLai");
    const struct
    {
        const char *ten;
        bool matTraLoi;
        VeLai veLai;
    } cach[] = {
        {"truoc commit, nut ve truoc tra loi", false, VeLai::TruocTraLoi},
        {"mat tra loi, nut ve truoc tra loi", true, VeLai::TruocTraLoi},
        {"truoc commit, thu lai", false, VeLai::KhiHoi},
        {"mat tra loi, thu lai", true, VeLai::KhiHoi},
        {"truoc commit, bo qua", false, VeLai::SauKhiBoQua},
        {"mat tra loi, bo qua", true, VeLai::SauKhiBoQua},
    };
    for (int i = 0; i < int(sizeof kLoaiMatNut / sizeof *kLoaiMatNut); ++i)
        for (const auto &c : cach)
            QTest::newRow(qPrintable(QLatin1String(kLoaiMatNut[i].ten) + QStringLiteral(", ") + QLatin1String(c.ten)))
                << i << c.matTraLoi << int(c.veLai);
}

// The node the program works on killed by its pid during a new document's commit: before
// the COMMIT is sent, or once the cluster committed it but before the answer reaches the
// program. connect.conf names that node alone, so the answer waits for it to join the
// cluster again. The answer tells what every node holds ("Chưa lưu", the form's own, or
// "Chưa biết" when the question to read it again was left), the form keeps its line, and no
// later press stores the document twice: one left unknown and stored is taken by its form.
void tst_cum::matNutKhiXacNhan()
{
    QFETCH(int, loai);
    QFETCH(bool, matTraLoi);
    QFETCH(int, veLai);
    const LoaiMatNut &l = kLoaiMatNut[loai];
    QVERIFY(chay(QStringLiteral("INSERT IGNORE INTO KHACH_HANG (KHID, TEN, DIA_CHI, USERNAME) VALUES ('KH-CUM', "
                                "'Công ty Vận tải Hòa Bình', '12 Giải Phóng', 'thukho')")));
    // What every node holds: the document's headers, its lines, the kind's documents in all.
    const auto moiNut = [&](const QString &id) {
        QStringList ds;
        for (int i = 0; i < g_cum->soNut(); ++i) {
            QSqlDatabase db = moNut(i);
            ds << QStringLiteral("%1/%2/%3")
                      .arg(giaTriNut(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'")
                                             .arg(QLatin1String(l.bang), QLatin1String(l.khoa), id)).toInt())
                      .arg(giaTriNut(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'")
                                             .arg(QLatin1String(l.bangDong), QLatin1String(l.khoa), id)).toInt())
                      .arg(giaTriNut(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(l.bang))).toInt());
            db.close();
        }
        return ds;
    };
    const int truoc = giaTri(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(l.bang))).toInt();
    const auto moiNutPhai = [&](int soPhieu) {
        QStringList ds;
        for (int i = 0; i < g_cum->soNut(); ++i)
            ds << QStringLiteral("%1/%1/%2").arg(soPhieu).arg(truoc + soPhieu);
        return ds;
    };
    std::unique_ptr<QDialog> d(l.moi());
    const QString id = l.id(d.get());
    QCOMPARE(l.luoi(d.get())->rowCount(), 1);
    bool daCat = false, hoiLai = false;
    QString loiVe;
    GiaoDich::datMocThu([&](GiaoDich::DiemXacNhan diem, QSqlDatabase db) {
        if (diem != GiaoDich::DiemXacNhan::TruocCommit || daCat
            || db.connectionName() != QLatin1String(QSqlDatabase::defaultConnection))
            return;
        QSqlQuery q(db);
        if (matTraLoi && !q.exec(QStringLiteral("COMMIT")))
            return;
        g_cum->nut(0).giet();
        daCat = VeLai(veLai) != VeLai::TruocTraLoi || g_cum->veLai(0, &loiVe);
    });
    const DialogResponder::Handler khiHoi = [&](QWidget *w) {
        hoiLai = w->windowTitle() == QStringLiteral("Chưa biết đã lưu hay chưa") && g_cum->veLai(0, &loiVe);
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->text() == (hoiLai ? QStringLiteral("Thử lại") : QStringLiteral("Bỏ qua")))
                b->click();
    };
    QList<DialogResponder::Seen> seen = bamVaDoi(d.get(), QStringLiteral("pushButtonUpdate"),
                                                 VeLai(veLai) == VeLai::KhiHoi ? khiHoi : DialogResponder::Handler());
    GiaoDich::datMocThu({});
    QVERIFY2(daCat, qPrintable(loiVe));
    if (VeLai(veLai) == VeLai::KhiHoi) {
        QVERIFY2(hoiLai, qPrintable(loiVe));
        seen.removeFirst();
    }
    if (VeLai(veLai) == VeLai::SauKhiBoQua) {
        QVERIFY2(noiDungHop(seen).contains(QStringLiteral("Chưa biết đã lưu hay chưa")), qPrintable(noiDungHop(seen)));
        QVERIFY2(g_cum->veLai(0, &loiVe), qPrintable(loiVe));
    } else if (matTraLoi) {
        QStringList tieuDe;
        for (const DialogResponder::Seen &s : seen)
            tieuDe << s.title;
        QVERIFY2(tieuDe == l.xong, qPrintable(noiDungHop(seen)));
        QCOMPARE(l.id(d.get()), id);
    } else {
        QVERIFY2(noiDungHop(seen).contains(QStringLiteral("Chưa lưu")), qPrintable(noiDungHop(seen)));
    }
    QCOMPARE(moiNut(id), moiNutPhai(matTraLoi));
    // The line typed stays, stored or not.
    QCOMPARE(l.luoi(d.get())->rowCount(), 1);
    // Stored while no node could say: the next press reads the mark first, and the form takes
    // the stored document, as a normal save shows it.
    for (int lan = 0; lan < 2; ++lan) {
        const QList<DialogResponder::Seen> lai = bamVaDoi(d.get(), QStringLiteral("pushButtonUpdate"));
        QVERIFY2(!noiDungHop(lai).contains(QStringLiteral("Lỗi")) && !noiDungHop(lai).contains(QStringLiteral("Chưa"))
                     && !noiDungHop(lai).contains(QStringLiteral("đã được lưu trên máy chủ")),
                 qPrintable(noiDungHop(lai)));
        if (VeLai(veLai) == VeLai::SauKhiBoQua && matTraLoi) {
            QStringList tieuDe;
            for (const DialogResponder::Seen &s : lai)
                tieuDe << s.title;
            QVERIFY2(tieuDe == l.xong, qPrintable(noiDungHop(lai)));
        }
        QCOMPARE(l.id(d.get()), id);
        QCOMPARE(moiNut(id), moiNutPhai(1));
        QCOMPARE(l.luoi(d.get())->rowCount(), 1);
    }
}

// Child modes, on the node of QELVO_TEST_DB_PORT and the database QELVO_CON_CSDL:
//   --nut-luu   saves kSoLan ordinary requests and kSoLan goods receipts, alternately, and
//               prints "luu <kind> ok <id>" or "luu <kind> tuchoi <message>" for each;
//   --nut-nhap  imports the workbook QELVO_CON_TEP; at its first row it says so (a file
//               beside the workbook) and waits for the import of QELVO_CON_TEP_KHAC to be
//               there too, and again at its last row, so that both run at once; prints
//               "nhap ok <attempts>" or
//               "nhap loi <message>";
//   --nut-xuat  loads the repair order SC_XUAT into a new issue slip, says so (the file
//               QELVO_CON_TEP) and waits for QELVO_CON_TEP_KHAC, then saves; prints
//               "xuat ok <id>" or "xuat tuchoi <message>";
//   --nut-so    kSoVong times: an ordinary request and a goods receipt saved, and a number
//               of each kind of kLoaiSo drawn; prints "so <prefix> ok <number>" or
//               "so <prefix> tuchoi <message>" for each.
static int con(const QByteArray &cheDo)
{
    MayChu m;
    QString loi;
    if (!MayChu::doc(&m, &loi))
        return 2;
    QSqlDatabase db = config_sqlconnect::moKetNoi(QLatin1String(QSqlDatabase::defaultConnection), m.ip(), m.user,
                                                  m.pass, qEnvironmentVariable("QELVO_CON_CSDL"), &loi);
    if (!db.isOpen()) {
        fprintf(stderr, "%s\n", qPrintable(loi));
        return 3;
    }
    QTextStream out(stdout);
    if (cheDo == "--nut-nhap") {
        int lan = 0;
        const QString tep = qEnvironmentVariable("QELVO_CON_TEP");
        const QString khac = qEnvironmentVariable("QELVO_CON_TEP_KHAC") + QStringLiteral(".dang-nhap");
        const QString khacGanXong = qEnvironmentVariable("QELVO_CON_TEP_KHAC") + QStringLiteral(".gan-xong");
        bool daHen = false;
        const KetQuaNhapTonKho kq = DichVu::nhapTonKho(tep, [&](int xong, int tong) {
            if (xong == 1 && ++lan == 1) {
                QFile(tep + QStringLiteral(".dang-nhap")).open(QIODevice::WriteOnly);
                for (int i = 0; i < 600 && !QFile::exists(khac); ++i)
                    QThread::msleep(50);
            }
            // The first attempt reaches its last row only once the other's has too: both hold
            // their writes when the first commits, however the machine spaced them.
            if (lan == 1 && xong == tong && !daHen) {
                daHen = true;
                QFile(tep + QStringLiteral(".gan-xong")).open(QIODevice::WriteOnly);
                QElapsedTimer t;
                t.start();
                while (!QFile::exists(khacGanXong) && t.elapsed() < 120000)
                    QThread::msleep(20);
            }
            return true;
        });
        out << (kq.ok ? QStringLiteral("nhap ok %1").arg(lan) : QStringLiteral("nhap loi ") + kq.loi) << '\n';
        return 0;
    }
    TaiKhoan tk;
    if (!tk.dangNhap(QStringLiteral("thukho"), QStringLiteral("matkhau-thu")))
        return 4;
    Common::thamSo.khoHienTai.set(KHO);
    Common::thamSo.vat.set(10.0);
    const auto dongDau = [](const QString &s) { return s.section(QLatin1Char('\n'), 0, 0).simplified(); };
    if (cheDo == "--nut-xuat") {
        DV_PhieuXuat d{QString()};
        auto *so = d.findChild<QLineEdit *>(QStringLiteral("lineEditSoPhieuDN"));
        so->setText(QStringLiteral("SC.CUMX"));
        {
            // The order's customer is not in the catalogue: its warning is answered.
            DialogResponder nap;
            QTest::keyClick(so, Qt::Key_Return);
            nap.choXuLyXong(30000);
        }
        QFile(qEnvironmentVariable("QELVO_CON_TEP")).open(QIODevice::WriteOnly);
        for (int i = 0; i < 600 && !QFile::exists(qEnvironmentVariable("QELVO_CON_TEP_KHAC")); ++i)
            QThread::msleep(20);
        DialogResponder r;
        bam(&d, QStringLiteral("pushButtonUpdate"));
        r.waitFor(1, 30000);
        const QString chu = r.seen.isEmpty() ? QString() : r.last().text;
        if (d.phieu()->modelChiTiet()->rowCount() != 1)
            out << "xuat tuchoi khong nap duoc dong\n";
        else if (chu.startsWith(QStringLiteral("Đã thêm phiếu")))
            out << "xuat ok " << d.phieu()->PHIEUNXID.get().toString() << '\n';
        else
            out << "xuat tuchoi " << chu.simplified() << '\n';
        return 0;
    }
    if (cheDo == "--nut-so") {
        const QString vtpt = QStringLiteral("LOC-N") + qEnvironmentVariable("QELVO_CON_NUT");
        DV_HoSoSuaChua hoSo;
        hoSo.show();
        KhachHang kh;
        kh.KHID.set(QStringLiteral("KH000501"));
        for (int i = 0; i < kSoVong; ++i) {
            if (i < kSoMo) {
                moMoi(out, "SC.", [&] { bam(&hoSo, QStringLiteral("pushButtonTaoPhieuBg")); }, [](QWidget *w) {
                    auto *f = qobject_cast<DV_PhieuSC *>(w);
                    return f ? f->phieu()->SOPHIEUID.get().toString() : QString();
                });
                moMoi(out, "BG", [&] { ThaoTacKhachHang::moBaoGiaMoi(nullptr, QStringLiteral("TX-CUM"), &kh); },
                      [](QWidget *w) { return tim<QLineEdit>(w, QStringLiteral("lineEditSoBaoGia"))->text(); });
            }
            {
                DV_DeNghiTT d{QString()};
                d.nhanDuLieu(vtpt, QStringLiteral("SC.CUM"), 1.0, 4.0, QStringLiteral("Lọc gió"), QStringLiteral("Cái"),
                             true, phieuSC());
                DialogResponder r;
                // A message is shown and answered inside the click.
                bam(&d, QStringLiteral("pushButtonUpdate"));
                const QString soPhieu = d.phieu()->SOPHIEUID.get().toString();
                if (r.seen.isEmpty() && !soPhieu.isEmpty())
                    out << "so MSC. ok " << soPhieu << '\n';
                else
                    out << "so MSC. tuchoi " << (r.seen.isEmpty() ? QString() : r.last().text.simplified()) << '\n';
            }
            {
                DV_PhieuNhap d{QString()};
                d.nhanDuMaVTPTID(vtpt);
                DialogResponder r;
                bam(&d, QStringLiteral("pushButtonUpdate"));
                r.waitFor(1, 30000);
                const QString chu = r.seen.isEmpty() ? QString() : r.last().text;
                if (chu.startsWith(QStringLiteral("Đã thêm phiếu")) && d.laDaLuu())
                    out << "so PN. ok " << d.phieu()->SOPHIEUID.get().toString() << '\n';
                else
                    out << "so PN. tuchoi " << chu.simplified() << '\n';
            }
            for (const LoaiSo &l : kLoaiSo) {
                const QString ma = common::getIndex(QLatin1String(l.bang), QLatin1String(l.tienTo), QLatin1String(l.cot));
                if (ma.isEmpty())
                    out << "so " << l.tienTo << " tuchoi " << dongDau(common::lastError()) << '\n';
                else
                    out << "so " << l.tienTo << " ok " << ma << '\n';
            }
            out.flush();
        }
        return 0;
    }
    for (int i = 0; i < kSoLan; ++i) {
        {
            DV_DeNghiTT d{QString()};
            d.nhanDuLieu(VTPT, QStringLiteral("SC.CUM"), 2.0, 4.0, QStringLiteral("Lọc dầu"), QStringLiteral("Cái"), true,
                         phieuSC());
            DialogResponder r;
            bam(&d, QStringLiteral("pushButtonUpdate"));
            r.choXuLyXong(30000);
            if (r.seen.isEmpty())
                out << "luu denghi ok " << d.phieu()->PHKDNTTID.get().toString() << '\n';
            else
                out << "luu denghi tuchoi " << dongDau(r.last().text) << '\n';
        }
        {
            DV_PhieuNhap d{QString()};
            d.nhanDuMaVTPTID(VTPT);
            DialogResponder r;
            bam(&d, QStringLiteral("pushButtonUpdate"));
            r.waitFor(1, 30000);
            const QString chu = r.seen.isEmpty() ? QString() : r.last().text;
            if (chu.startsWith(QStringLiteral("Đã thêm phiếu")) && d.laDaLuu())
                out << "luu phieunhap ok " << d.phieu()->PHIEUNXID.get().toString() << '\n';
            else
                out << "luu phieunhap tuchoi " << dongDau(chu) << '\n';
        }
        out.flush();
    }
    return 0;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && qstrncmp(argv[1], "--nut-", 6) == 0)
        return con(QByteArray(argv[1]));
    QTEST_SET_MAIN_SOURCE_PATH
    CumMayChu cum;
    g_cum = &cum;
    QString loi;
    bool coTheChay = false;
    QElapsedTimer t;
    t.start();
    if (!cum.tao(3, &loi, &coTheChay)) {
        fprintf(stderr, "%s: %s\n", coTheChay ? "FAIL" : "SKIP", qPrintable(loi));
        return coTheChay ? 1 : 0;
    }
    qInfo("cluster of 3 started in %lld ms", t.elapsed());
    qputenv("QELVO_TEST_DB_HOST", cum.nut(0).host().toUtf8());
    qputenv("QELVO_TEST_DB_PORT", QByteArray::number(cum.nut(0).cong()));
    qputenv("QELVO_TEST_DB_USER", "thu");
    qputenv("QELVO_TEST_DB_PASS", cum.nut(0).matKhau().toUtf8());
    return TestSupport::chayBoKiemThu<tst_cum>(QStringLiteral("tst_cum"), argc, argv);
}

#include "tst_cum.moc"
