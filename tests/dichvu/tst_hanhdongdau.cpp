#include "maychurieng.h"

#include "baoloi.h"
#include "caidatcsdl.h"
#include "common.h"
#include "config_sqlconnect.h"
#include "constants.h"
#include "dialogchucvu.h"
#include "dv_denghitt.h"
#include "dv_hosochohoadon.h"
#include "dv_phieusc.h"
#include "kd_formhopdong.h"
#include "lenhgiu.h"
#include "mohinhketnoi.h"
#include "mohinhsql.h"
#include "pkhdnthongthuong.h"
#include "reportengine.h"
#include "timconglaodong.h"

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

using namespace TestSupport;

namespace {

const QString KHO = QStringLiteral("KT1");
// The folder of the socket config_sqlconnect points a closed connection at.
const QString SOCKET_KHOA = QStringLiteral("qelvo-chi-mo-qua-chuong-trinh");

// Every session of the program (the default and the numbering connection), ended from the
// server's administrator as a restart or an administrator ends them.
bool ketThucPhien()
{
    QString loi;
    const QString ds = mayChuRieng()->hoi(
        QStringLiteral("SELECT GROUP_CONCAT(ID) FROM information_schema.PROCESSLIST WHERE USER = 'thu'"), &loi);
    if (!loi.isEmpty() || ds.isEmpty())
        return false;
    for (const QString &id : ds.split(QLatin1Char(','))) {
        mayChuRieng()->hoi(QStringLiteral("KILL CONNECTION ") + id, &loi);
        if (!loi.isEmpty())
            return false;
    }
    return true;
}

// The texts of the message boxes f showed, but a success box of the form.
QStringList traLoiHop(const std::function<void()> &f, const QString &thanhCong = QString())
{
    DialogResponder r;
    f();
    choXuLyXongHoacHong(&r, 60000);
    QStringList chu;
    for (const DialogResponder::Seen &s : qAsConst(r.seen))
        if (s.title != QStringLiteral("Thông tin") && s.title != thanhCong)
            chu << s.title + QStringLiteral(": ") + s.text;
    return chu;
}

// One kind of first statement: what is open before the loss, the action (v: a value of its
// own, so each run's result can be told apart), and whether v is stored and shown
// (empty text) or what is wrong.
struct HanhDong
{
    std::function<void()> mo;
    // What the server holds for v before the run (another user's writing).
    std::function<void(const QString &v)> truoc = [](const QString &) {};
    std::function<QStringList(const QString &v)> lam;
    std::function<QString(const QString &v)> kiem;
};

int g_so = 0;

HanhDong inDuToan()
{
    auto f = std::make_shared<std::unique_ptr<DV_PhieuSC>>();
    auto id = std::make_shared<QString>();
    HanhDong h;
    // The print itself is the action: the name it must show is on the server already.
    h.lam = [=](const QString &v) {
        QTemporaryDir thuMuc;
        LimeReport::ReportEngine::datThuMucThu(thuMuc.path());
        QAction *a = nullptr;
        for (QAction *x : tim<QPushButton>(f->get(), QStringLiteral("pushButtonXem"))->menu()->actions())
            if (x->text() == QStringLiteral("Dự toán sữa chữa"))
                a = x;
        QStringList chu = a ? traLoiHop([a] { a->trigger(); }) : QStringList{QStringLiteral("no menu entry")};
        LimeReport::ReportEngine::datThuMucThu(QString());
        const BanIn b = docBanIn(thuMuc.path(), QStringLiteral("001_dv_bang_du_toan_sua_chua"));
        if (!b.co)
            chu << QStringLiteral("no print");
        else if (!b.loi.isEmpty())
            chu << b.loi;
        else if (!b.vanBan.contains(v))
            chu << QStringLiteral("the print lacks ") + v;
        return chu;
    };
    h.kiem = [](const QString &) { return QString(); };
    h.mo = [=] {
        *id = taoPhieuSuaChua(QStringLiteral("SC.IN%1").arg(++g_so));
        f->reset(new DV_PhieuSC(*id, nullptr));
    };
    h.truoc = [=](const QString &v) {
        chay(QStringLiteral("UPDATE PHIEU_SUA_CHUA SET TEN_KH = ? WHERE PHIEUSUACHUAID = ?"), {v, *id});
    };
    return h;
}

HanhDong themChucVu()
{
    auto d = std::make_shared<std::unique_ptr<DialogChucVu>>();
    HanhDong h;
    h.mo = [=] { d->reset(new DialogChucVu); };
    h.lam = [=](const QString &v) {
        datText(d->get(), QStringLiteral("lineEdit"), v);
        return traLoiHop([&] { bam(d->get(), QStringLiteral("pushButton")); });
    };
    h.kiem = [=](const QString &v) {
        if (giaTri(QStringLiteral("SELECT COUNT(*) FROM CHUC_VU WHERE TEN_CHUC_VU = ?"), {v}).toInt() != 1)
            return QStringLiteral("not stored once");
        const QStringList hien = cotCuaMoHinh((*d)->model(), 1);
        return hien.contains(v) ? QString() : QStringLiteral("not listed: ") + hien.join(QLatin1Char('|'));
    };
    return h;
}

HanhDong suaDanhMuc()
{
    auto d = std::make_shared<QPointer<DialogChucVu>>();
    auto giu = std::make_shared<std::unique_ptr<DialogChucVu>>();
    HanhDong h;
    const auto moi = [=] {
        giu->reset(new DialogChucVu);
        *d = giu->get();
        (*d)->show();
        QTest::qWaitForWindowExposed(giu->get());
        bam(giu->get(), QStringLiteral("checkBoxChoPhepSua"));
    };
    h.mo = [=] {
        chay(QStringLiteral("INSERT INTO CHUC_VU (TEN_CHUC_VU) VALUES ('Sửa danh mục')"));
        moi();
    };
    h.lam = [=](const QString &v) {
        // A dialog that stored its edits has closed: the user opens it again.
        if (!(*d) || !(*d)->isVisible())
            moi();
        QSqlTableModel *m = (*d)->model();
        auto *view = (*d)->findChild<QTableView *>(QStringLiteral("tableView"));
        int r = -1;
        for (int i = 0; i < m->rowCount(); ++i)
            if (m->index(i, 1).data().toString().startsWith(QStringLiteral("Sửa danh mục")))
                r = i;
        if (r < 0)
            return QStringList{QStringLiteral("no row to edit in ") + cotCuaMoHinh(m, 1).join(QLatin1Char('|'))};
        if (!goVaoO(view, m->index(r, 1), QStringLiteral("Sửa danh mục ") + v))
            return QStringList{QStringLiteral("no editor")};
        auto *ok = (*d)->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
        return traLoiHop([ok] { ok->click(); });
    };
    h.kiem = [=](const QString &v) {
        return giaTri(QStringLiteral("SELECT COUNT(*) FROM CHUC_VU WHERE TEN_CHUC_VU = ?"),
                      {QStringLiteral("Sửa danh mục ") + v})
                           .toInt()
                       == 1
                   ? QString()
                   : QStringLiteral("not stored");
    };
    return h;
}

HanhDong docPhieu()
{
    auto id = std::make_shared<QString>();
    auto so = std::make_shared<QString>();
    auto f = std::make_shared<std::unique_ptr<DV_DeNghiTT>>();
    HanhDong h;
    h.mo = [=] {
        const QString sc = taoPhieuSuaChua(QStringLiteral("SC.DOC%1").arg(++g_so));
        DV_DeNghiTT d{QString()};
        d.nhanDuLieu(QStringLiteral("LOC-01"), QStringLiteral("SC.DOC%1").arg(g_so), 2.0, 4.0, QStringLiteral("Lọc dầu"),
                     QStringLiteral("Cái"), true, sc);
        bam(&d, QStringLiteral("pushButtonUpdate"));
        *id = d.phieu()->PHKDNTTID.get().toString();
        *so = d.phieu()->SOPHIEUID.get().toString();
    };
    // Opening the stored request, as its register does.
    h.lam = [=](const QString &) {
        return traLoiHop([=] { f->reset(new DV_DeNghiTT(*id)); });
    };
    h.kiem = [=](const QString &) {
        if ((*f)->phieu()->SOPHIEUID.get().toString() != *so || so->isEmpty())
            return QStringLiteral("header not read: ") + (*f)->phieu()->SOPHIEUID.get().toString();
        return (*f)->phieu()->modelChiTiet()->rowCount() == 1 ? QString() : QStringLiteral("lines not read");
    };
    return h;
}

HanhDong luuHopDong()
{
    auto f = std::make_shared<std::unique_ptr<KD_FormHopDong>>();
    auto id = std::make_shared<QString>();
    HanhDong h;
    h.mo = [=] {
        *id = QStringLiteral("HDDAU%1").arg(++g_so);
        chay(QStringLiteral("INSERT INTO HD_DNGB (DENGHIGIABANID, KHID, TEN_KHACH_HANG, TEN_NGUOI_DE_NGHI, "
                            "HINH_THUC_THANH_TOAN, THOI_GIAN_GIAO_XE_DU_KIEN, NGUOITAO_USERNAME) VALUES "
                            "(?, 'KHT001', 'Công ty Vận tải Long Thành', 'Lê Thủ Kho', 'Nguồn tiền khách hàng', "
                            "'30 ngày', 'thukho')"),
             {*id});
        f->reset(new KD_FormHopDong(*id));
    };
    h.lam = [=](const QString &v) {
        tim<QDoubleSpinBox>(f->get(), QStringLiteral("doubleSpinBoxd1"))->setValue(v.toDouble());
        return traLoiHop([=] { bam(f->get(), QStringLiteral("pushButton_insertUpdater")); },
                         QStringLiteral("Hoàn thành tiến trình"));
    };
    h.kiem = [=](const QString &v) {
        const qint64 co = giaTri(QStringLiteral("SELECT FIRST_INSTALLMENT_PAYMENT FROM HD_DNGB WHERE DENGHIGIABANID = ?"),
                                 {*id})
                              .toLongLong();
        return co == v.toLongLong() ? QString() : QStringLiteral("stored %1").arg(co);
    };
    return h;
}

HanhDong danhSo()
{
    auto f = std::make_shared<std::unique_ptr<DV_DeNghiTT>>();
    auto daLuu = std::make_shared<QStringList>();
    HanhDong h;
    const auto moi = [=] {
        const QString so = QStringLiteral("SC.SO%1").arg(++g_so);
        const QString sc = taoPhieuSuaChua(so);
        f->reset(new DV_DeNghiTT(QString()));
        (*f)->nhanDuLieu(QStringLiteral("LOC-01"), so, 2.0, 4.0, QStringLiteral("Lọc dầu"), QStringLiteral("Cái"), true, sc);
    };
    h.mo = moi;
    h.lam = [=](const QString &) {
        // A request that stored is followed by a new one, a failed one is saved again.
        if (!(*f)->phieu()->PHKDNTTID.get().toString().isEmpty()
            && giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG WHERE PHKDNTTID = ?"),
                      {(*f)->phieu()->PHKDNTTID.get()})
                       .toInt()
                   > 0)
            moi();
        return traLoiHop([=] { bam(f->get(), QStringLiteral("pushButtonUpdate")); });
    };
    h.kiem = [=](const QString &) {
        const QString id = (*f)->phieu()->PHKDNTTID.get().toString();
        const QString so = giaTri(QStringLiteral("SELECT SOPHIEUID FROM PHK_DN_THONG_THUONG WHERE PHKDNTTID = ?"), {id})
                               .toString();
        if (!so.startsWith(QStringLiteral("MSC.")) || daLuu->contains(so))
            return QStringLiteral("number %1").arg(so);
        *daLuu << so;
        return giaTri(QStringLiteral("SELECT COUNT(*) FROM PHK_DN_THONG_THUONG_CHI_TIET WHERE PHKDNTTID = ?"), {id}).toInt() == 1
                   ? QString()
                   : QStringLiteral("line not stored");
    };
    return h;
}

HanhDong timCong()
{
    auto f = std::make_shared<std::unique_ptr<TimCongLaoDong>>();
    HanhDong h;
    h.mo = [=] {
        f->reset(new TimCongLaoDong);
        (*f)->show();
    };
    h.truoc = [](const QString &v) {
        chay(QStringLiteral("INSERT INTO DANH_MUC_CONG_LD (CONGLAODONGID, TEN_CONG_LD, TEN_DVT, SO_LUONG_MAC_DINH) "
                            "VALUES (?, ?, 'Giờ', 1)"),
             {QStringLiteral("CLD-") + v, QStringLiteral("Cân chỉnh ") + v});
    };
    h.lam = [=](const QString &v) {
        datText(f->get(), QStringLiteral("lineEdit"), QStringLiteral("Cân chỉnh ") + v);
        QStringList chu = traLoiHop([=] { bam(f->get(), QStringLiteral("pushButton")); });
        if (!(*f)->lastError().isEmpty())
            chu << (*f)->lastError();
        return chu;
    };
    h.kiem = [=](const QString &v) {
        QSqlQueryModel *m = (*f)->queryModel();
        return m->rowCount() == 1 && m->index(0, 0).data().toString() == QStringLiteral("CLD-") + v
                   ? QString()
                   : QStringLiteral("%1 rows").arg(m->rowCount());
    };
    return h;
}

HanhDong theoTen(const QString &ten)
{
    if (ten == QLatin1String("print"))
        return inDuToan();
    if (ten == QLatin1String("kept statement"))
        return themChucVu();
    if (ten == QLatin1String("catalogue write"))
        return suaDanhMuc();
    if (ten == QLatin1String("record load"))
        return docPhieu();
    if (ten == QLatin1String("record save"))
        return luuHopDong();
    if (ten == QLatin1String("numbering"))
        return danhSo();
    return timCong();
}

// The values a run of the action writes or looks for.
QString giaTriLan(const QString &ten, int lan)
{
    if (ten == QLatin1String("record save"))
        return QString::number(1000000 * (lan + 2));
    if (ten == QLatin1String("print"))
        return QStringLiteral("Nhà xe lần %1").arg(lan);
    static int so = 0;
    return QStringLiteral("lần %1 %2").arg(++so).arg(lan);
}

// The rows of a table of docs/connection.md under the heading tieuDe, its first three cells:
// "file|member|type" of the kept statements, "file|function|lists" of the closings.
QStringList bangTrongTaiLieu(const QString &goc, QString *loi,
                             const QString &tieuDe = QStringLiteral("### Kept statements"))
{
    QFile f(goc + QStringLiteral("/docs/connection.md"));
    if (!f.open(QIODevice::ReadOnly)) {
        *loi = f.errorString();
        return {};
    }
    const QString van = QString::fromUtf8(f.readAll());
    const int dau = van.indexOf(tieuDe);
    if (dau < 0) {
        *loi = tieuDe + QStringLiteral(": not in docs/connection.md");
        return {};
    }
    static const QRegularExpression tieuDeSau(QStringLiteral("\n##+ "));
    const int cuoi = van.indexOf(tieuDeSau, dau + 1);
    static const QRegularExpression dong(QStringLiteral("^\\| `(src/[^`]+)` \\| `(\\w+)` \\| (\\w+) \\|"),
                                         QRegularExpression::MultilineOption);
    QStringList ra;
    auto it = dong.globalMatch(van.mid(dau, cuoi - dau));
    while (it.hasNext()) {
        const auto m = it.next();
        ra << m.captured(1) + QLatin1Char('|') + m.captured(2) + QLatin1Char('|') + m.captured(3);
    }
    return ra;
}

// The row of bang for the function of src file ten that position viTri of its text van stands
// in (the last definition line above it), taken out of bang: "file|function|kind", or empty
// with *muc still naming the place.
QString layHang(QStringList *bang, const QString &ten, const QString &van, int viTri, QString *muc)
{
    static const QRegularExpression ham(QStringLiteral("^[A-Za-z][^;(\\n]*?(\\w+)\\("), QRegularExpression::MultilineOption);
    QString tenHam;
    auto h = ham.globalMatch(van.left(viTri));
    while (h.hasNext())
        tenHam = h.next().captured(1);
    *muc = ten + QLatin1Char('|') + tenHam;
    const int i = bang->indexOf(QRegularExpression(QRegularExpression::escape(*muc) + QStringLiteral("\\|.*")));
    return i < 0 ? QString() : bang->takeAt(i);
}

} // namespace

class tst_hanhdongdau : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void dauTienSauMat_data();
    void dauTienSauMat();
    void chayLaiTenHaiLan();
    void hanhViQt();
    void lenhGiuDaLietKe();
    void dongDaLietKe();
    void thuTuDongCoChiMuc();
    void docLaiKhiVe_data();
    void docLaiKhiVe();
    void docHongDaLietKe();
};

void tst_hanhdongdau::initTestCase()
{
    // The dealership's demo data, the repair order's customer among it.
    CaiDatCsdl c(QSqlDatabase::database());
    QVERIFY2(c.apDung(CaiDatCsdl::thuMucMacDinh(), true), qPrintable(c.loi()));
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("thukho"), {QUYEN_003}, QStringLiteral("Lê Thủ Kho")));
    Common::thamSo.khoHienTai.set(KHO);
    const QStringList sql{
        "INSERT INTO KHO (KHOID, TEN) VALUES ('KT1', 'Kho chính')",
        "INSERT INTO DC_DANH_MUC_VTPT (VTPTID, TEN_VTPT, TEN_DVT) VALUES ('LOC-01', 'Lọc dầu động cơ', 'Cái')",
        "INSERT INTO TON_KHO (VTPTID, KHOID, SL_TON_HT) VALUES ('LOC-01', 'KT1', 400)",
        "INSERT INTO KHACH_HANG (KHID, TEN, USERNAME) VALUES ('KHT001', 'Công ty Vận tải Long Thành', 'thukho')"};
    for (const QString &s : sql)
        QVERIFY2(chay(s), qPrintable(s));
}

void tst_hanhdongdau::cleanup()
{
    LimeReport::ReportEngine::datThuMucThu(QString());
    if (QTest::currentTestFailed()) {
        mayChuRieng()->chay();
        config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    }
}

void tst_hanhdongdau::dauTienSauMat_data()
{
    QTest::addColumn<QString>("loai");
    QTest::addColumn<bool>("moHong");   // the server stopped and a reopen refused, instead of a KILL
    for (const char *loai : {"print", "kept statement", "catalogue write", "record load", "record save",
                             "numbering", "finder search"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, kill").arg(QLatin1String(loai)))) << QString::fromLatin1(loai) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, failed reopen").arg(QLatin1String(loai))))
            << QString::fromLatin1(loai) << true;
    }
}

// Each kind of first statement a window runs after a loss: the window open before it, then
// the action through its button or menu, then the same action once more. After a failed
// reopen, the action while the server is down says why in words and the real cause, never the
// socket Qt was refused at, and the status bar says the server is not there.
void tst_hanhdongdau::dauTienSauMat()
{
    QFETCH(QString, loai);
    QFETCH(bool, moHong);
    HanhDong h = theoTen(loai);
    traLoiHop(h.mo);
    const auto chuan = [&](int lan) {
        const QString v = giaTriLan(loai, lan);
        h.truoc(v);
        return v;
    };
    QSignalSpy trangThai(config_sqlconnect::trangThai(), &config_sqlconnect::trangThaiKetNoi);
    QString v = chuan(0);
    if (!moHong) {
        QVERIFY(ketThucPhien());
    } else {
        mayChuRieng()->giet();
        // The loss is met and the reopen refused; then Qt's own opening, as a form built on
        // QSqlDatabase::database() does, leaves its refusal on the connection.
        QVERIFY(!config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)));
        QVERIFY(!QSqlDatabase::database().isOpen());
        QVERIFY(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).lastError().text().contains(SOCKET_KHOA));
        const QStringList chu = h.lam(QStringLiteral("0"));
        const QString tat = chu.join(QLatin1Char('\n'));
        QVERIFY2(!chu.isEmpty(), "the action while the server is down said nothing");
        QVERIFY2(!tat.contains(SOCKET_KHOA), qPrintable(tat));
        QVERIFY2(tat.contains(QStringLiteral("Chi tiết cho bộ phận hỗ trợ: ")) && tat.contains(mayChuRieng()->host()),
                 qPrintable(tat));
        QVERIFY(!trangThai.isEmpty());
        QCOMPARE(trangThai.last().first().toBool(), false);
        QVERIFY(mayChuRieng()->chay());
    }
    for (int lan = 0; lan < 2; ++lan) {
        if (lan > 0)
            v = chuan(lan);
        const QStringList chu = h.lam(v);
        QVERIFY2(chu.isEmpty(), qPrintable(QStringLiteral("press %1: ").arg(lan + 1) + chu.join(QLatin1Char('\n'))));
        const QString sai = h.kiem(v);
        QVERIFY2(sai.isEmpty(), qPrintable(QStringLiteral("press %1: ").arg(lan + 1) + sai));
    }
    if (!trangThai.isEmpty())
        QCOMPARE(trangThai.last().first().toBool(), true);
}

// A list model given a statement that met a lost connection runs it once more on the connection
// opened again, a name used twice with its value in both places; one refreshed through a
// QSqlQueryModel pointer opens the connection again and says so.
void tst_hanhdongdau::chayLaiTenHaiLan()
{
    MoHinhTruyVan m;
    const auto chayVao = [](MoHinhTruyVan *mh) {
        QSqlQuery q;
        // A bare parameter has no length on the server: each is cast.
        q.prepare(QStringLiteral("SELECT CAST(:ten AS CHAR(20)) AS a, CAST(:ten AS CHAR(20)) AS b"));
        q.bindValue(QStringLiteral(":ten"), QStringLiteral("Xe tải"));
        q.exec();
        mh->setQuery(q);
    };
    QVERIFY(ketThucPhien());
    QStringList chu = traLoiHop([&] { chayVao(&m); });
    QVERIFY2(chu.isEmpty(), qPrintable(chu.join(QLatin1Char('\n'))));
    QCOMPARE(m.rowCount(), 1);
    QCOMPARE(m.index(0, 0).data().toString(), QStringLiteral("Xe tải"));
    QCOMPARE(m.index(0, 1).data().toString(), QStringLiteral("Xe tải"));
    chu = traLoiHop([&] { chayVao(&m); });
    QVERIFY2(chu.isEmpty(), qPrintable(chu.join(QLatin1Char('\n'))));
    QCOMPARE(m.index(0, 1).data().toString(), QStringLiteral("Xe tải"));

    // Through Qt's own setQuery, on a QSqlQueryModel pointer: the failed statement is run again
    // once the event loop turns.
    QVERIFY(ketThucPhien());
    QSqlQueryModel *goc = &m;
    chu = traLoiHop([&] { goc->setQuery(QStringLiteral("SELECT 'Xe ben' AS a")); });
    QVERIFY2(chu.isEmpty(), qPrintable(chu.join(QLatin1Char('\n'))));
    QCOMPARE(m.rowCount(), 1);
    QCOMPARE(m.index(0, 0).data().toString(), QStringLiteral("Xe ben"));
    chu = traLoiHop([&] { chayVao(&m); });
    QVERIFY2(chu.isEmpty(), qPrintable(chu.join(QLatin1Char('\n'))));
    QCOMPARE(m.index(0, 1).data().toString(), QStringLiteral("Xe tải"));
}

// What of Qt 5.15 the first statements after a loss rely on (docs/connection.md): a change in
// any of these fails here first.
void tst_hanhdongdau::hanhViQt()
{
    // A failed read: no queryChange(), a reset, the statement kept.
    struct Dem : QSqlQueryModel
    {
        int lan = 0;
        void queryChange() override { ++lan; }
    } dem;
    QSignalSpy datLai(&dem, &QAbstractItemModel::modelReset);
    dem.setQuery(QStringLiteral("SELECT * FROM BANG_KHONG_CO"));
    QCOMPARE(dem.lan, 0);
    QVERIFY(dem.lastError().isValid());
    QCOMPARE(datLai.size(), 1);
    // The statement stays the model's, as MoHinhTruyVan's re-run after a reset needs it.
    QCOMPARE(dem.query().lastQuery(), QStringLiteral("SELECT * FROM BANG_KHONG_CO"));
    dem.setQuery(QStringLiteral("SELECT 1"));
    QCOMPARE(dem.lan, 1);

    // A name used twice: one entry of boundValues(), two places.
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("SELECT :a, :a")));
    q.bindValue(QStringLiteral(":a"), 7);
    QCOMPARE(q.boundValues().size(), 1);
    QCOMPARE(LenhGiu::giaTriCua(q), (QVariantList{7, 7}));

    // A closed connection: Qt's own opening leaves its refusal, naming the socket; a statement
    // fails before the driver, with no error of its own.
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    // Closed as the program closes it: the lists left open let go of its statements first.
    MoHinhKetNoi::truocKhiDong(db);
    db.close();
    MoHinhKetNoi::sauKhiDong();
    QVERIFY(!QSqlDatabase::database().isOpen());
    QVERIFY2(db.lastError().text().contains(SOCKET_KHOA), qPrintable(db.lastError().text()));
    QSqlQuery dong(db);
    QVERIFY(!dong.prepare(QStringLiteral("SELECT 1")));
    QVERIFY(!dong.lastError().isValid());
    // The user's text names neither: the connection is not open, and why.
    const QString chu = chuLoiCsdl(QString(), db.lastError());
    QVERIFY2(!chu.contains(SOCKET_KHOA), qPrintable(chu));
    QVERIFY2(config_sqlconnect::kiemTraKetNoi(db), "the program's opening");
}

// Every statement a class keeps between calls is in docs/connection.md's table, and the table
// names none that is gone.
void tst_hanhdongdau::lenhGiuDaLietKe()
{
    const QString goc = QDir(qEnvironmentVariable("QELVO_DB_SOURCE_DIR") + QStringLiteral("/..")).canonicalPath();
    QString loi;
    const QStringList bang = bangTrongTaiLieu(goc, &loi);
    QVERIFY2(!bang.isEmpty(), qPrintable(loi));
    static const QRegularExpression thanhVien(
        QStringLiteral("^\\s+(?:mutable\\s+)?(QSqlQuery|LenhGiu)\\s+(\\w+)\\s*;"), QRegularExpression::MultilineOption);
    static const QRegularExpression kho(QStringLiteral("^\\s+QHash<[^;]*\\b(QSqlQuery|LenhGiu)>\\s+(\\w+)\\s*;"),
                                        QRegularExpression::MultilineOption);
    QStringList thay;
    QDirIterator it(goc + QStringLiteral("/src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString tep = it.next();
        QFile f(tep);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString van = QString::fromUtf8(f.readAll());
        const QString ten = QDir(goc).relativeFilePath(tep);
        for (const QRegularExpression *re : {&kho, &thanhVien}) {
            // Members are looked for in headers; in a source every indented line is a local.
            if (re == &thanhVien && !tep.endsWith(QLatin1String(".h")))
                continue;
            auto m = re->globalMatch(van);
            while (m.hasNext()) {
                const auto x = m.next();
                thay << ten + QLatin1Char('|') + x.captured(2) + QLatin1Char('|') + x.captured(1);
            }
        }
    }
    thay.sort();
    thay.removeDuplicates();
    QStringList lietKe = bang;
    lietKe.sort();
    lietKe.removeDuplicates();
    QCOMPARE(thay, lietKe);
}

QELVO_TEST_MAIN_MAY_CHU_RIENG(tst_hanhdongdau)

// Every closing of a connection in src/ is in docs/connection.md's table, and one whose lists
// are moved stands between truocKhiDong and sauKhiDong: the lists let go of its statements and
// their memory is given back before they are read again.
void tst_hanhdongdau::dongDaLietKe()
{
    const QString goc = QDir(qEnvironmentVariable("QELVO_DB_SOURCE_DIR") + QStringLiteral("/..")).canonicalPath();
    QString loi;
    QStringList bang = bangTrongTaiLieu(goc, &loi, QStringLiteral("### The memory of a closing"));
    QVERIFY2(!bang.isEmpty(), qPrintable(loi));
    static const QRegularExpression dong(QStringLiteral("\\b(\\w+)\\.close\\(\\);"));
    QStringList thay, loiDoi;
    QDirIterator it(goc + QStringLiteral("/src"), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString tep = it.next();
        QFile f(tep), h(tep.left(tep.size() - 3) + QLatin1Char('h'));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString van = QString::fromUtf8(f.readAll());
        const QString khai = van + (h.open(QIODevice::ReadOnly) ? QString::fromUtf8(h.readAll()) : QString());
        const QString ten = QDir(goc).relativeFilePath(tep);
        auto m = dong.globalMatch(van);
        while (m.hasNext()) {
            const auto x = m.next();
            // A connection: a QSqlDatabase of that name in the source or its header.
            if (!khai.contains(QRegularExpression(QStringLiteral("QSqlDatabase\\s*&?\\s*%1\\b").arg(x.captured(1)))))
                continue;
            QString muc;
            const QString hang = layHang(&bang, ten, van, x.capturedStart(), &muc);
            if (hang.isEmpty()) {
                thay << muc;
                continue;
            }
            if (hang.endsWith(QLatin1String("|moved"))) {
                const QString truoc = van.mid(qMax(0, x.capturedStart() - 200), qMin(200, x.capturedStart()));
                const QString sau = van.mid(x.capturedEnd(), 200);
                const int t = truoc.lastIndexOf(QLatin1String("MoHinhKetNoi::truocKhiDong("));
                // In the same block, sauKhiDong the next statement.
                if (t < 0 || truoc.mid(t).contains(QRegularExpression(QStringLiteral("[{}]")))
                    || !sau.trimmed().startsWith(QLatin1String("MoHinhKetNoi::sauKhiDong();")))
                    loiDoi << muc;
            }
        }
    }
    QVERIFY2(thay.isEmpty(), qPrintable(QStringLiteral("closings not in the table: ") + thay.join(QStringLiteral(", "))));
    QVERIFY2(bang.isEmpty(), qPrintable(QStringLiteral("rows with no closing: ") + bang.join(QStringLiteral(", "))));
    QVERIFY2(loiDoi.isEmpty(),
             qPrintable(QStringLiteral("not between truocKhiDong and sauKhiDong: ") + loiDoi.join(QStringLiteral(", "))));
}

// Every read of a document's lines in entry order (GiaDong::theoThuTuNhap) is listed in
// docs/line-order.md with the index that gives it, and over 40 documents the server reads one
// document's lines by that index, already in order.
void tst_hanhdongdau::thuTuDongCoChiMuc()
{
    const QString goc = QDir(qEnvironmentVariable("QELVO_DB_SOURCE_DIR") + QStringLiteral("/..")).canonicalPath();
    QFile tl(goc + QStringLiteral("/docs/line-order.md"));
    QVERIFY2(tl.open(QIODevice::ReadOnly), qPrintable(tl.errorString()));
    static const QRegularExpression hang(
        QStringLiteral("^\\| `(src/[^`]+)` \\| `(\\w+)` \\| `(\\w+)` \\| `(\\w+)` \\| `(\\w+)`"), QRegularExpression::MultilineOption);
    struct Doc
    {
        QString bang, khoa, cot, chiMuc;
    };
    QVector<Doc> ds;
    QSet<QString> trongTaiLieu;
    auto h = hang.globalMatch(QString::fromUtf8(tl.readAll()));
    while (h.hasNext()) {
        const auto m = h.next();
        trongTaiLieu << m.captured(1) + QLatin1Char('|') + m.captured(2);
        ds.append({m.captured(3), m.captured(4), m.captured(2), m.captured(5)});
    }
    QVERIFY(!ds.isEmpty());
    static const QRegularExpression goi(QStringLiteral("theoThuTuNhap\\(\\s*\\w+\\s*,\\s*QStringLiteral\\(\"(\\w+)\"\\)\\)"));
    QSet<QString> trongMa;
    QDirIterator it(goc + QStringLiteral("/src"), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString tep = it.next();
        QFile f(tep);
        QVERIFY(f.open(QIODevice::ReadOnly));
        auto m = goi.globalMatch(QString::fromUtf8(f.readAll()));
        while (m.hasNext())
            trongMa << QDir(goc).relativeFilePath(tep) + QLatin1Char('|') + m.next().captured(1);
    }
    QVERIFY2((trongMa - trongTaiLieu).isEmpty(),
             qPrintable(QStringLiteral("reads not in docs/line-order.md: ") + QStringList((trongMa - trongTaiLieu).values()).join(QStringLiteral(", "))));
    QVERIFY2((trongTaiLieu - trongMa).isEmpty(),
             qPrintable(QStringLiteral("rows with no read: ") + QStringList((trongTaiLieu - trongMa).values()).join(QStringLiteral(", "))));

    QVERIFY(chay(QStringLiteral("SET SESSION sql_mode = '', FOREIGN_KEY_CHECKS = 0")));
    QSet<QString> daDien;
    for (const Doc &d : qAsConst(ds)) {
        if (!daDien.contains(d.bang)) {
            daDien << d.bang;
            QSqlQuery k;
            QVERIFY(k.exec(QStringLiteral("SELECT COLUMN_NAME, EXTRA LIKE '%auto_increment%' FROM information_schema.COLUMNS "
                                          "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '%1' AND COLUMN_KEY = 'PRI'").arg(d.bang)));
            QVERIFY2(k.next(), qPrintable(d.bang));
            QStringList cot{d.khoa}, giaTri{QStringLiteral("CONCAT('TTD-', seq DIV 25)")};
            if (!k.value(1).toBool()) {
                cot << k.value(0).toString();
                giaTri << QStringLiteral("CONCAT('TTD-', seq)");
            }
            QSqlQuery c;
            QVERIFY(c.exec(QStringLiteral("SELECT 1 FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                          "AND TABLE_NAME = '%1' AND COLUMN_NAME = 'THU_TU'").arg(d.bang)));
            if (c.next()) {
                cot << QStringLiteral("THU_TU");
                giaTri << QStringLiteral("900000000 + seq");
            }
            const QString chen = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM seq_0_to_999")
                                     .arg(d.bang, cot.join(QStringLiteral(", ")), giaTri.join(QStringLiteral(", ")));
            QVERIFY2(chay(chen), qPrintable(chen));
            QVERIFY(chay(QStringLiteral("ANALYZE TABLE %1").arg(d.bang)));
        }
        const QString lenh = QStringLiteral("SELECT * FROM %1 WHERE %2 = 'TTD-7' and 1 ORDER BY `%1`.`%3` ASC").arg(d.bang, d.khoa, d.cot);
        QSqlQuery q;
        QVERIFY2(q.exec(QStringLiteral("EXPLAIN ") + lenh) && q.next(), qPrintable(q.lastError().text()));
        const QString ke = lenh + QStringLiteral(": ") + q.value(QStringLiteral("type")).toString() + QLatin1Char(' ')
                           + q.value(QStringLiteral("key")).toString() + QLatin1Char(' ') + q.value(QStringLiteral("Extra")).toString();
        QVERIFY2(q.value(QStringLiteral("type")).toString() == QLatin1String("ref"), qPrintable(ke));
        QVERIFY2(q.value(QStringLiteral("key")).toString() == d.chiMuc, qPrintable(ke));
        QVERIFY2(!q.value(QStringLiteral("Extra")).toString().contains(QLatin1String("filesort")), qPrintable(ke));
        QVERIFY2(q.exec(QStringLiteral("ANALYZE ") + lenh) && q.next(), qPrintable(q.lastError().text()));
        QVERIFY2(q.value(QStringLiteral("r_rows")).toDouble() <= 25, qPrintable(ke + QStringLiteral(", rows read ") + q.value(QStringLiteral("r_rows")).toString()));
    }
    for (const QString &b : qAsConst(daDien))
        for (const Doc &d : qAsConst(ds))
            if (d.bang == b) {
                QVERIFY(chay(QStringLiteral("DELETE FROM %1 WHERE %2 LIKE 'TTD-%'").arg(b, d.khoa)));
                break;
            }
    QVERIFY(chay(QStringLiteral("SET SESSION sql_mode = DEFAULT, FOREIGN_KEY_CHECKS = 1")));
}

void tst_hanhdongdau::docLaiKhiVe_data()
{
    QTest::addColumn<QString>("loai");
    QTest::newRow("register refresh") << "register refresh";
    QTest::newRow("finder search") << "finder search";
    QTest::newRow("model statement") << "model statement";
}

// A list read while the server is down (a refresh pressed, a search run, a statement given to
// a model) says why and shows no rows; once the server is back, another window's opening of
// the connection reads it again, with what another user added meanwhile, twice over.
void tst_hanhdongdau::docLaiKhiVe()
{
    QFETCH(QString, loai);
    const QString lan = QString::number(++g_so);
    std::unique_ptr<DV_HoSoChoHoaDon> hoSo;
    std::unique_ptr<TimCongLaoDong> tim;
    std::unique_ptr<MoHinhTruyVan> moHinh;
    QTableView xem;
    QSqlQueryModel *m = nullptr;
    QString them, thay;   // another user's row, and the start of its key as the list shows it
    int cot = 0;
    std::function<void()> doc;
    if (loai == QLatin1String("register refresh")) {
        hoSo.reset(new DV_HoSoChoHoaDon(nullptr));
        hoSo->show();
        m = hoSo->modelSC();
        them = QStringLiteral("INSERT INTO PHIEU_SUA_CHUA (PHIEUSUACHUAID, SOPHIEUID, TEN_KH, BIEN_SO, HOAN_TAT, TONG_TIEN) "
                              "VALUES (UUID(), 'SC.97%1', 'Công ty Vận tải Long Thành', '51C-970.%1', true, 1250000)");
        thay = QStringLiteral("SC.97");
        cot = 1;
        doc = [&] { bam(hoSo.get(), QStringLiteral("refresh_sc")); };
    } else if (loai == QLatin1String("finder search")) {
        tim.reset(new TimCongLaoDong);
        tim->show();
        m = tim->queryModel();
        datText(tim.get(), QStringLiteral("lineEdit"), QStringLiteral("Cân chỉnh khi về"));
        them = QStringLiteral("INSERT INTO DANH_MUC_CONG_LD (CONGLAODONGID, TEN_CONG_LD, TEN_DVT, SO_LUONG_MAC_DINH) "
                              "VALUES ('CLD-VE%1', 'Cân chỉnh khi về %1', 'Giờ', 1)");
        thay = QStringLiteral("CLD-VE");
        doc = [&] { bam(tim.get(), QStringLiteral("pushButton")); };
    } else {
        const QString sql = QStringLiteral("SELECT KHID, TEN FROM KHACH_HANG ORDER BY KHID");
        moHinh.reset(new MoHinhTruyVan);
        moHinh->setQuery(sql);
        xem.setModel(moHinh.get());
        xem.show();
        m = moHinh.get();
        them = QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, USERNAME) VALUES ('KHVE%1', 'Khách khi về %1', 'thukho')");
        thay = QStringLiteral("KHVE");
        doc = [&, sql] { moHinh->setQuery(sql); };
    }
    QVERIFY(m);
    const auto soCo = [&] {
        int n = 0;
        for (int r = 0; r < m->rowCount(); ++r)
            n += m->index(r, cot).data().toString().startsWith(thay);
        return n;
    };
    for (int vong = 1; vong <= 2; ++vong) {
        mayChuRieng()->giet();
        QVERIFY(!config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)));
        const QStringList chu = traLoiHop(doc);
        if (tim)
            QVERIFY2(!tim->lastError().isEmpty(), "the search while the server is down failed silently");
        else
            QVERIFY2(!chu.isEmpty(), "the read while the server is down said nothing");
        QCOMPARE(m->rowCount(), 0);
        QVERIFY(mayChuRieng()->chay());
        {
            QSqlDatabase khac = CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("nguoi-khac-ve"));
            QSqlQuery q(khac);
            QVERIFY2(q.exec(them.arg(lan + QString::number(vong))), qPrintable(q.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("nguoi-khac-ve"));
        // Another window opens: its first read opens the connection again.
        {
            TimCongLaoDong khac;
            khac.show();
            QVERIFY(QTest::qWaitForWindowExposed(&khac));
        }
        QVERIFY2(QTest::qWaitFor([&] { return soCo() == vong; }, 20000),
                 qPrintable(QStringLiteral("%1 rows, %2 of them new").arg(m->rowCount()).arg(soCo())));
        if (hoSo) {
            const double tong = giaTri(QStringLiteral("SELECT SUM(TONG_TIEN) FROM PHIEU_SUA_CHUA WHERE HOAN_TAT = true "
                                                      "AND (HDID = '' OR HDID IS NULL)"))
                                    .toDouble();
            auto *o = hoSo->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBoxPhieuSC"));
            QVERIFY2(QTest::qWaitFor([&] { return o->value() == tong; }, 5000), qPrintable(QString::number(o->value())));
        }
    }
}

// Every place that empties a list after its own read failed is in docs/connection.md's table,
// and one that waits tries the wait for the connection just before it empties the list.
void tst_hanhdongdau::docHongDaLietKe()
{
    const QString goc = QDir(qEnvironmentVariable("QELVO_DB_SOURCE_DIR") + QStringLiteral("/..")).canonicalPath();
    QString loi;
    QStringList bang = bangTrongTaiLieu(goc, &loi, QStringLiteral("### A list read that fails while the server is down"));
    QVERIFY2(!bang.isEmpty(), qPrintable(loi));
    static const QRegularExpression xoa(
        QStringLiteral("setQuery\\(QSqlQuery\\(\\)\\)|\\b\\w*[mM]odel\\w*->clear\\(\\)|\\bm->clear\\(\\)|boDong\\(\\)"));
    QStringList thay, khongCho;
    for (const QString &thuMuc : {QStringLiteral("/src"), QStringLiteral("/forms")}) {
        QDirIterator it(goc + thuMuc, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString tep = it.next();
            QFile f(tep);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString van = QString::fromUtf8(f.readAll());
            const QString ten = QDir(goc).relativeFilePath(tep);
            auto m = xoa.globalMatch(van);
            while (m.hasNext()) {
                const auto x = m.next();
                const int dauDong = van.lastIndexOf(QLatin1Char('\n'), x.capturedStart()) + 1;
                // The declaration and the definition of the emptying itself are not uses of it.
                const QString dong = van.mid(dauDong, van.indexOf(QLatin1Char('\n'), x.capturedStart()) - dauDong);
                if (dong.trimmed().startsWith(QLatin1String("void ")))
                    continue;
                QString muc;
                const QString hang = layHang(&bang, ten, van, x.capturedStart(), &muc);
                if (hang.isEmpty()) {
                    thay << muc;
                    continue;
                }
                // Waits: the wait is tried in the statements just before the emptying.
                if (hang.endsWith(QLatin1String("|waits"))
                    && !van.mid(qMax(0, dauDong - 300), dauDong - qMax(0, dauDong - 300)).contains(QLatin1String("MoHinhKetNoi::docKhiMo(")))
                    khongCho << muc;
            }
        }
    }
    QVERIFY2(thay.isEmpty(), qPrintable(QStringLiteral("emptied lists not in the table: ") + thay.join(QStringLiteral(", "))));
    QVERIFY2(bang.isEmpty(), qPrintable(QStringLiteral("rows with no emptying: ") + bang.join(QStringLiteral(", "))));
    QVERIFY2(khongCho.isEmpty(), qPrintable(QStringLiteral("emptied without the wait: ") + khongCho.join(QStringLiteral(", "))));
}

#include "tst_hanhdongdau.moc"
