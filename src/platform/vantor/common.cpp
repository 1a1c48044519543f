#include "common.h"
#include "baoloi.h"
#include "dqfield.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QDebug>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include "config_sqlconnect.h"
#include "giaodich.h"
#include "lenhgiu.h"
#include <QRandomGenerator>
#include <QThread>
#include "mohinhketnoi.h"
#include <algorithm>
#include <vector>
#include <cmath>

QString Common::currentUserName;
QString Common::currentUserFullName;
QuyenNguoiDung Common::quyen;
QList<QJsonObject> Common::taiLieuQuyen;
int Common::NAM_HIEN_TAI = 0;
int Common::NGAY_BAT_DAU_TINH_LUONG = 1;
int Common::kyHienTai = 0;
int Common::kyHienTai_thang = 0;
int Common::kyHienTai_nam = 0;
bool Common::isAdminNhanSu = false;
ThamSo Common::thamSo;

Common::Common() = default;

bool Common::timQuyen(const QString &code)
{
    for (const QJsonObject &doc : qAsConst(taiLieuQuyen)) {
        const QJsonValue v = doc.value(code);
        if (v.isBool() && v.toBool())
            return true;
    }
    return false;
}

bool Common::kiemTraQuyen(const QString &code, const QString &tenQuyen, QWidget *parent)
{
    if (timQuyen(code))
        return true;
    return baoLoi(parent, QStringLiteral("Không có quyền"),
                  QStringLiteral("Bạn chưa được cấp quyền %1, nên không mở được mục này. "
                                 "Hãy liên hệ người quản trị để được cấp quyền.").arg(tenQuyen));
}

bool Common::napQuyen(const QString &userName)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT NHOM_QUYEN.COQUYEN FROM THUOC_NHOM "
                             "JOIN NHOM_QUYEN ON NHOM_QUYEN.NHOMQUYENID = THUOC_NHOM.NHOMQUYENID "
                             "WHERE THUOC_NHOM.USERNAME = :u"));
    q.bindValue(QStringLiteral(":u"), userName);
    if (!q.exec()) {
        qWarning() << "napQuyen:" << q.lastError().text();
        return false;
    }
    taiLieuQuyen.clear();
    while (q.next()) {
        const QJsonDocument doc = QJsonDocument::fromJson(q.value(0).toString().toUtf8());
        if (doc.isObject())
            taiLieuQuyen.append(doc.object());
    }
    quyen.adminDichVu = timQuyen(QStringLiteral("001"));
    quyen.khachHangXe = timQuyen(QStringLiteral("002"));
    quyen.kho = timQuyen(QStringLiteral("003"));
    quyen.hoaDon = timQuyen(QStringLiteral("adkt"));
    return true;
}

bool Common::napThamSo()
{
    if (thamSo.mauThuMucBaoCao.isEmpty())
        thamSo.mauThuMucBaoCao = ThamSo::mauThuMucBaoCaoMacDinh();
    thamSo.thamSoId.set(QStringLiteral("1"));
    if (!thamSo.load()) {
        qWarning() << "Khong doc duoc tham so he thong:" << thamSo.thongBaoLoi;
        return false;
    }
    NGAY_BAT_DAU_TINH_LUONG = thamSo.ngayBatDauTinhLuong;
    return true;
}

bool Common::capNhatKyHienTai(const QDate &homNay)
{
    const QDate batDau(homNay.year(), homNay.month(), NGAY_BAT_DAU_TINH_LUONG);
    QDate thangKy = homNay;
    if (batDau.isValid() && homNay <= batDau)
        thangKy = homNay.addMonths(-1);
    QSqlQuery q;
    q.prepare(QStringLiteral("select KYID,THANG,NAM from KY where NAM = :nam and THANG = :thang limit 1"));
    q.bindValue(QStringLiteral(":nam"), thangKy.year());
    q.bindValue(QStringLiteral(":thang"), thangKy.month());
    if (!q.exec() || !q.next())
        return false;
    kyHienTai = q.value(0).toInt();
    kyHienTai_thang = q.value(1).toInt();
    kyHienTai_nam = q.value(2).toInt();
    return true;
}

QString Common::truyVanKy(int nam)
{
    // Only the three year numbers are spliced in; "and" binds tighter than "or".
    return QStringLiteral("select DIEN_GIAI,KYID,NAM,THANG from KY where NAM = '%1' or NAM = '%2' "
                          "and THANG=1 or NAM = '%3' and THANG=12")
        .arg(nam).arg(nam + 1).arg(nam - 1);
}

namespace {
// The combos below are the first reads of most HR forms: a connection lost since the last
// statement is opened again by them.
void napMoHinh(QSqlQueryModel *model, const QString &sql, const char *viec)
{
    QSqlQuery q;
    QString loi;
    if (!config_sqlconnect::chayLai(QSqlDatabase::database(), &q, sql, {}, &loi))
        qWarning().noquote() << viec << loi;
    model->setQuery(q);
}

} // namespace

namespace {
const char kLenhDanhSach[] = "docDanhSach_lenh";
const char kGiaTriDanhSach[] = "docDanhSach_giaTri";
const char kTieuDeDanhSach[] = "docDanhSach_tieuDe";

QHash<QSqlQueryModel *, std::vector<std::function<void()>>> &sauKhiDocDanhSach()
{
    static QHash<QSqlQueryModel *, std::vector<std::function<void()>>> h;
    return h;
}
const char kDaDocDanhSach[] = "docDanhSach_daDoc";
} // namespace

void Common::datSauKhiDoc(QSqlQueryModel *model, std::function<void()> f)
{
    if (!sauKhiDocDanhSach().contains(model))
        QObject::connect(model, &QObject::destroyed, [model] { sauKhiDocDanhSach().remove(model); });
    sauKhiDocDanhSach()[model].push_back(f);
    MoHinhKetNoi::sauKhiDocLai(model, std::move(f));
}

bool Common::docDanhSach(QSqlQueryModel *model, const QString &sql, const QVariantList &giaTri,
                         const QStringList &tieuDe, QWidget *cha)
{
    // Kept with the model, also when it fails, so that a refresh runs it again.
    model->setProperty(kLenhDanhSach, sql);
    model->setProperty(kGiaTriDanhSach, giaTri);
    model->setProperty(kTieuDeDanhSach, tieuDe);
    QSqlQuery q;
    QString loi;
    const bool ok = config_sqlconnect::chayLai(QSqlDatabase::database(), &q, sql, giaTri, &loi);
    model->setProperty(kDaDocDanhSach, ok);
    model->setQuery(ok ? q : QSqlQuery());
    {
        // The views hear of the titles once: a header fitting its columns fits them once a telling.
        const QSignalBlocker im(model);
        for (int c = 0; c < tieuDe.size(); ++c)
            model->setHeaderData(c, Qt::Horizontal, tieuDe.at(c));
    }
    const int cuoi = qMin(tieuDe.size(), model->columnCount()) - 1;
    if (cuoi >= 0)
        emit model->headerDataChanged(Qt::Horizontal, 0, cuoi);
    if (!ok) {
        qWarning().noquote() << "Loi doc danh sach:" << loi;
        baoLoiDanhSach(cha, loi);
    }
    const auto sau = sauKhiDocDanhSach().value(model);
    for (const auto &f : sau)
        f();
    return ok;
}

bool Common::docLaiDanhSach(QSqlQueryModel *model, QWidget *cha)
{
    const QString sql = model->property(kLenhDanhSach).toString();
    if (sql.isEmpty())
        return false;
    return docDanhSach(model, sql, model->property(kGiaTriDanhSach).toList(),
                       model->property(kTieuDeDanhSach).toStringList(), cha);
}

bool Common::daDocDanhSach(const QSqlQueryModel *model)
{
    return model->property(kDaDocDanhSach).toBool();
}

void Common::napDanhSachKy(QComboBox *combo, QSqlQueryModel *model, int kyId)
{
    napMoHinh(model, truyVanKy(NAM_HIEN_TAI), "napDanhSachKy:");
    combo->setModel(model);
    // Setting the column builds the combo's popup: only when it is not the first already.
    if (combo->modelColumn() != 0)
        combo->setModelColumn(0);
    combo->setCurrentIndex(findIndex(model, QString::number(kyId), 1));
}

QVariant Common::kyDangChon(const QComboBox *combo, const QSqlQueryModel *model, int column)
{
    const int r = combo->currentIndex();
    if (r < 0 || r >= model->rowCount())
        return {};
    return model->index(r, column).data();
}

void Common::napTatCaPhongBan(QComboBox *combo, QSqlQueryModel *model)
{
    napMoHinh(model, QStringLiteral("select TEN_PHONG_BAN,PHONGBANID from PHONG_BAN"), "napTatCaPhongBan:");
    combo->setModel(model);
    combo->setModelColumn(0);
}

void Common::themPBTheoQuyen(QComboBox *combo, int kind)
{
    const QString danhSach = kind == 0 ? QStringLiteral("chamCong") : QStringLiteral("danhSach");
    QSet<int> duocXem;
    for (const QJsonObject &doc : qAsConst(taiLieuQuyen)) {
        const QJsonObject pb = doc.value(danhSach).toObject();
        for (auto it = pb.constBegin(); it != pb.constEnd(); ++it) {
            bool ok = false;
            const int id = it.key().toInt(&ok);
            if (ok)
                duocXem.insert(id);
        }
    }
    // Filled in one go, so the first item becomes current and is reported once.
    QList<QPair<int, QString>> muc;
    QSqlQuery q;
    q.setForwardOnly(true);
    QString loi;
    if (!config_sqlconnect::chayLai(QSqlDatabase::database(), &q,
                                    QStringLiteral("SELECT PHONGBANID, TEN_PHONG_BAN FROM PHONG_BAN ORDER BY PHONGBANID"),
                                    {}, &loi))
        qWarning().noquote() << "themPBTheoQuyen:" << loi;
    while (q.next()) {
        const int id = q.value(0).toInt();
        if (duocXem.contains(id))
            muc.append({id, q.value(1).toString()});
    }
    QSignalBlocker chan(combo);
    combo->clear();
    for (const auto &m : qAsConst(muc))
        combo->addItem(m.second, m.first);
    combo->setCurrentIndex(-1);
    chan.unblock();
    if (!muc.isEmpty())
        combo->setCurrentIndex(0);
}

void Common::xoaNguoiDung()
{
    currentUserName.clear();
    currentUserFullName.clear();
    taiLieuQuyen.clear();
    quyen = QuyenNguoiDung();
}

void Common::khiDoiCauTruc(QAbstractItemModel *model, QObject *ctx, const std::function<void()> &f)
{
    QObject::connect(model, &QAbstractItemModel::layoutChanged, ctx, f);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, ctx, f);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, ctx, f);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, ctx, f);
}

int Common::findIndex(QAbstractItemModel *model, const QString &text, int column)
{
    if (!model)
        return -1;
    for (int r = 0, n = model->rowCount(); r < n; ++r)
        if (model->index(r, column).data().toString() == text)
            return r;
    return -1;
}

namespace {

// The value record(r) holds in column c, read alone, without building the whole row.
QVariant giaTriO(const QSqlQueryModel *model, int r, int c)
{
    return model->data(model->index(r, c), Qt::EditRole);
}

// The first row of each text of a model's text column, kept from the model's signals once a
// second search of the column asks for it, so that a search does not read the whole column
// each time (a part picked into a grid of 600 lines). Unknown again after a removal, a reset
// or a move, or while a cell of the column holds anything but text.
class ChiMucCot : public QObject
{
public:
    ChiMucCot(QSqlQueryModel *model, int cot) : QObject(model), m_model(model), m_cot(cot)
    {
        setObjectName(ten(cot));
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            if (!m_co)
                return;
            const int n = last - first + 1;
            if (first < m_khoa.size())
                for (int &r : m_dau)
                    if (r >= first)
                        r += n;
            m_khoa.insert(first, n, QString());
            for (int r = first; r <= last && m_co; ++r)
                dat(r);
        });
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &tl, const QModelIndex &br) {
            if (!m_co || tl.column() > m_cot || br.column() < m_cot)
                return;
            for (int r = tl.row(); r <= br.row() && m_co; ++r) {
                bo(r);
                dat(r);
            }
        });
        // A stored row marked for removal shows its stored values again and says so only
        // through its row header.
        connect(model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o, int first, int last) {
            if (!m_co || o != Qt::Vertical)
                return;
            for (int r = first; r <= last && r < m_khoa.size() && m_co; ++r) {
                bo(r);
                dat(r);
            }
        });
        const auto boHet = [this] { quen(); };
        connect(model, &QAbstractItemModel::rowsRemoved, this, boHet);
        connect(model, &QAbstractItemModel::modelReset, this, boHet);
        Common::khiDoiCauTruc(model, this, boHet);
    }

    static ChiMucCot *cua(QSqlQueryModel *model, int cot)
    {
        if (auto *c = model->findChild<ChiMucCot *>(ten(cot), Qt::FindDirectChildrenOnly))
            return c;
        return new ChiMucCot(model, cot);
    }

    // The first row whose cell holds the text v, -1 when none; false when the column is not
    // known this way.
    bool dau(const QString &v, int *r)
    {
        if (!m_co && ++m_soLan >= 2)
            lap();
        if (!m_co)
            return false;
        *r = m_dau.value(v, -1);
        return true;
    }
    // Each row's text, null where none; valid after dau() gave true.
    const QVector<QString> &khoa() const { return m_khoa; }

private:
    static QString ten(int cot) { return QStringLiteral("qelvo_chiMucCot_%1").arg(cot); }
    void quen()
    {
        m_co = false;
        m_dau.clear();
        m_khoa.clear();
    }
    void lap()
    {
        m_co = true;
        m_dau.clear();
        const int n = m_model->rowCount();
        m_khoa = QVector<QString>(n);
        for (int r = 0; r < n && m_co; ++r)
            dat(r);
    }
    // Row r's value into the index; a cell that is not text makes the column unknown.
    void dat(int r)
    {
        const QVariant v = giaTriO(m_model, r, m_cot);
        m_khoa[r] = QString();
        if (v.isNull())
            return;
        if (v.userType() != QMetaType::QString) {
            quen();
            m_soLan = 0;
            return;
        }
        m_khoa[r] = v.toString();
        const auto it = m_dau.find(m_khoa.at(r));
        if (it == m_dau.end())
            m_dau.insert(m_khoa.at(r), r);
        else if (r < *it)
            *it = r;
    }
    // Row r's text taken out: its first row, when r was it, is the next that holds it.
    void bo(int r)
    {
        const QString k = m_khoa.at(r);
        if (k.isNull())
            return;
        m_khoa[r] = QString();
        const auto it = m_dau.find(k);
        if (it == m_dau.end() || *it != r)
            return;
        const int sau = int(std::find(m_khoa.cbegin() + r + 1, m_khoa.cend(), k) - m_khoa.cbegin());
        if (sau < m_khoa.size())
            *it = sau;
        else
            m_dau.erase(it);
    }

    QSqlQueryModel *m_model;
    int m_cot;
    bool m_co = false;
    int m_soLan = 0;
    QHash<QString, int> m_dau;
    QVector<QString> m_khoa;
};

} // namespace

// The row count is taken once: a table model's rowCount() walks its cache of edited rows.
int Common::findIndex(QSqlQueryModel *model, const QVariant &value, const QString &fieldName)
{
    return findIndex(model, value, fieldName, QVariant(), QString());
}

int Common::findIndex(QSqlQueryModel *model, const QVariant &v1, const QString &field1,
                      const QVariant &v2, const QString &field2)
{
    if (!model)
        return -1;
    const QSqlRecord ten = model->record();
    const int c1 = ten.indexOf(field1);
    const int c2 = field2.isNull() ? -2 : ten.indexOf(field2);
    const auto dung = [&](int r) {
        return (c1 >= 0 ? giaTriO(model, r, c1) : QVariant()) == v1
               && (c2 == -2 || (c2 >= 0 ? giaTriO(model, r, c2) : QVariant()) == v2);
    };
    // A text is looked up in the column's index, from its first row on; each row that holds
    // it is checked as a scan would.
    // An empty text also matches NULL cells, which the index does not hold.
    ChiMucCot *chiMuc = c1 >= 0 && v1.userType() == QMetaType::QString && !v1.toString().isEmpty()
                            ? ChiMucCot::cua(model, c1)
                            : nullptr;
    int dau = -1;
    if (chiMuc && chiMuc->dau(v1.toString(), &dau)) {
        const QVector<QString> &khoa = chiMuc->khoa();
        const QString v = v1.toString();
        for (int r = dau; r >= 0 && r < khoa.size(); ++r)
            if (khoa.at(r) == v && dung(r))
                return r;
        return -1;
    }
    for (int r = 0, n = model->rowCount(); r < n; ++r)
        if (dung(r))
            return r;
    return -1;
}

namespace {

// Half away from zero; the nudge keeps x.5 that double stored as x.4999… from rounding down.
qint64 tron(double x)
{
    return std::llround(x + (x >= 0 ? 1e-7 : -1e-7));
}

} // namespace

QMap<int, qint64> Common::tinhTien(qint64 donGia, double soLuong, double chietKhau, double vat)
{
    const double g = double(donGia) * soLuong;
    QMap<int, qint64> m;
    m[0] = tron(g);
    m[1] = tron(g * chietKhau / 100.0);
    m[2] = tron((g - double(m[1])) * (1.0 + vat / 100.0));
    return m;
}

qint64 Common::tinhTienTruocThue(qint64 tongTien, double vat)
{
    return tron(double(tongTien) * 100.0 / (100.0 + vat));
}

namespace {

const char *const CHU_SO[] = {"không", "một", "hai", "ba", "bốn",
                              "năm", "sáu", "bảy", "tám", "chín"};

QString chuSo(int d) { return QString::fromUtf8(CHU_SO[d]); }

// One group of three digits; full reads the leading zeros ("không trăm linh năm").
QString docBaSo(int n, bool full)
{
    const int tram = n / 100, chuc = (n / 10) % 10, dv = n % 10;
    QStringList w;
    if (full || tram > 0)
        w << chuSo(tram) + QString::fromUtf8(" trăm");
    if (chuc == 0) {
        if (dv > 0 && (full || tram > 0))
            w << QStringLiteral("linh");
    } else if (chuc == 1) {
        w << QString::fromUtf8("mười");
    } else {
        w << chuSo(chuc) + QString::fromUtf8(" mươi");
    }
    if (dv == 1 && chuc >= 2)
        w << QString::fromUtf8("mốt");
    else if (dv == 5 && chuc >= 1)
        w << QString::fromUtf8("lăm");
    else if (dv > 0)
        w << chuSo(dv);
    return w.join(QLatin1Char(' '));
}

// Below one billion: triệu, nghìn and units groups.
QString docDuoiTy(quint64 n, bool full)
{
    static const char *const TEN_NHOM[] = {" triệu", " nghìn", ""};
    const int nhom[3] = {int(n / 1000000), int((n / 1000) % 1000), int(n % 1000)};
    QStringList w;
    for (int i = 0; i < 3; ++i) {
        if (nhom[i] == 0)
            continue;
        w << docBaSo(nhom[i], full || !w.isEmpty()) + QString::fromUtf8(TEN_NHOM[i]);
    }
    return w.join(QLatin1Char(' '));
}

QString docSoTu(quint64 n, bool full)
{
    const quint64 TY = 1000000000ULL;
    if (n < TY)
        return docDuoiTy(n, full);
    QString s = docSoTu(n / TY, full) + QString::fromUtf8(" tỷ");
    if (n % TY)
        s += QLatin1Char(' ') + docDuoiTy(n % TY, true);
    return s;
}

} // namespace

QString Common::docso(quint64 soTien)
{
    QString s = soTien == 0 ? QString::fromUtf8("không") : docSoTu(soTien, false);
    s[0] = s[0].toUpper();
    return s + QString::fromUtf8(" đồng");
}

// --- numbering ---------------------------------------------------------------

namespace {

QString g_loiDanhSo;
// The last draw failed on a lock conflict (deadlock or lock wait) that outlasted its tries.
bool g_xungDotDanhSo = false;

const char *const TEN_KET_NOI_DANH_SO = "qelvo_danh_so";

bool tenHopLe(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

QString ten(const QString &name)
{
    return QLatin1Char('`') + name + QLatin1Char('`');
}

bool baoLoiDanhSo(const QString &loi)
{
    g_loiDanhSo = loi;
    g_xungDotDanhSo = false;
    qWarning() << "danh so:" << g_loiDanhSo;
    return false;
}

// Numbers are drawn on a connection of their own, with the default connection's settings,
// always in autocommit: a draw is never part of a caller's transaction, never waits for
// one, and a rolled back save leaves a gap, never a reused number.
bool ketNoiDanhSo(QSqlDatabase *out)
{
    const QSqlDatabase goc = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!goc.isValid())
        return baoLoiDanhSo(QStringLiteral("Chưa có kết nối cơ sở dữ liệu"));
    const QString tenKetNoi = QLatin1String(TEN_KET_NOI_DANH_SO);
    QSqlDatabase db = QSqlDatabase::contains(tenKetNoi)
                          ? QSqlDatabase::database(tenKetNoi, false)
                          : QSqlDatabase::addDatabase(goc.driverName(), tenKetNoi);
    config_sqlconnect::chepThamSo(goc, db);
    // Closed, or its last open failed: open it again first, as the default connection.
    const auto kq = config_sqlconnect::damBaoKetNoi(db);
    if (!db.isOpen())
        return baoLoiDanhSo(chuLoiCsdl(QString(), db.lastError(), config_sqlconnect::ghiChu(kq)));
    *out = db;
    return true;
}

bool chay(LenhGiu &q, const QString &sql, const QVariantList &values)
{
    // Every statement here runs alone in autocommit, so repeating one after a deadlock, a
    // lock timeout or a lost connection is safe (at worst a number is skipped).
    q.datLapLai(true);
    // A conflict on the counter's row (a deadlock, or another node's draw on a cluster) is met
    // again if retried at once: the pause grows and varies. A lock wait already waited long.
    const int kSoLanToiDa = 8;
    int soLanCho = 0;
    for (int lan = 0; lan < kSoLanToiDa; ++lan) {
        if (q.prepare(sql)) {
            for (const QVariant &v : values)
                q.addBindValue(v);
            if (q.exec())
                return true;
        }
        if (q.ketQua() != config_sqlconnect::KetQuaMoLai::KhongCan)
            return baoLoiDanhSo(q.loi());
        const QString code = q.lastError().nativeErrorCode();
        if (code == QLatin1String("1205") ? ++soLanCho >= 2 : code != QLatin1String("1213"))
            break;
        if (lan + 1 < kSoLanToiDa) {
            const int buoc = 10 << qMin(lan, 5);
            QThread::msleep(static_cast<unsigned long>(buoc + QRandomGenerator::global()->bounded(buoc + 1)));
        }
    }
    // The caller's save runs again as after its own deadlock; its attempt draws anew.
    const QString ma = q.lastError().nativeErrorCode();
    if (ma == QLatin1String("1213"))
        GiaoDich::baoXungDotNgoai();
    baoLoiDanhSo(loiCsdl(q.lastError()));
    g_xungDotDanhSo = ma == QLatin1String("1213") || ma == QLatin1String("1205");
    return false;
}

// Draws the next number of (key1, key2, prefix). The counter is seeded on first use from
// seedSql (the largest number already used, or nothing), read without locking; the draw
// itself is one atomic statement, which also settles two instances seeding at once.
// Returns -1 on a database error.
qint64 layTiep(const QString &key1, const QString &key2, const QString &prefix,
               const QString &seedSql, const QVariantList &seedValues)
{
    QSqlDatabase db;
    if (!ketNoiDanhSo(&db))
        return -1;
    // A null QString would bind as NULL and match no row.
    auto khongNull = [](const QString &v) { return v.isNull() ? QStringLiteral("") : v; };
    const QVariantList key{khongNull(key1), khongNull(key2), khongNull(prefix)};
    LenhGiu q(db);
    if (!chay(q, QStringLiteral("SELECT 1 FROM BO_DEM_SO WHERE TEN_BANG = ? AND TEN_COT = ? "
                                "AND TIEN_TO = ?"), key))
        return -1;
    qint64 seed = 0;
    if (!q.next() && !seedSql.isEmpty()) {
        LenhGiu s(db);
        if (!chay(s, seedSql, seedValues))
            return -1;
        if (s.next())
            seed = s.value(0).toLongLong();
    }
    LenhGiu up(db);
    // LAST_INSERT_ID(expr) hands this connection its own number.
    if (!chay(up, QStringLiteral("INSERT INTO BO_DEM_SO (TEN_BANG, TEN_COT, TIEN_TO, SO_CUOI) "
                                 "VALUES (?, ?, ?, LAST_INSERT_ID(?)) "
                                 "ON DUPLICATE KEY UPDATE SO_CUOI = LAST_INSERT_ID(SO_CUOI + 1)"),
              key + QVariantList{seed + 1}))
        return -1;
    const QVariant id = up.lastInsertId();
    if (!id.isValid() || id.toLongLong() <= 0) {
        baoLoiDanhSo(QStringLiteral("Bộ đếm số không trả về số mới"));
        return -1;
    }
    g_loiDanhSo.clear();
    g_xungDotDanhSo = false;
    return id.toLongLong();
}

bool kiemTraTen(const QString &table, const QString &column)
{
    if (tenHopLe(table) && tenHopLe(column))
        return true;
    g_loiDanhSo = QStringLiteral("Tên bảng hoặc cột không hợp lệ: %1.%2").arg(table, column);
    qWarning() << "danh so:" << g_loiDanhSo;
    return false;
}

} // namespace

QString common::lastError()
{
    return g_loiDanhSo;
}

QString common::getIndex(const QString &table, const QString &prefix, const QString &column, bool)
{
    if (!kiemTraTen(table, column))
        return {};
    // Largest number after the prefix among codes made of the prefix and digits only.
    const QString seed = QStringLiteral(
        "SELECT COALESCE(MAX(CAST(SUBSTRING(%1, CHAR_LENGTH(?) + 1) AS UNSIGNED)), 0) FROM %2 "
        "WHERE LEFT(%1, CHAR_LENGTH(?)) = ? AND SUBSTRING(%1, CHAR_LENGTH(?) + 1) REGEXP '^[0-9]+$'")
        .arg(ten(column), ten(table));
    const qint64 n = layTiep(table, column, prefix, seed, {prefix, prefix, prefix, prefix});
    if (n < 0)
        return {};
    return prefix + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

bool common::soMoi(const QString &table, const QString &prefix, const QString &column, DQBaseField *so,
                   QString *loi)
{
    const QString ma = getIndex(table, prefix, column);
    if (ma.isEmpty()) {
        *loi = chuLoi(QStringLiteral("Không lấy được số phiếu mới "), lastError());
        return false;
    }
    so->set(ma);
    return true;
}

namespace {

// A draw at opening that met other draws' locks to the end is not worth a word: the save
// draws again. Any other failure (a lost connection among them) is told with its reason.
void baoKhongLayDuocSo(QWidget *parent)
{
    if (g_xungDotDanhSo)
        return;
    hopChu(parent, QMessageBox::Warning, QStringLiteral("Không lấy được số"),
           chuLoi(QStringLiteral("Không lấy được số mới, số sẽ được lấy lại khi lưu. "), common::lastError()),
           QMessageBox::Ok);
}

} // namespace

bool common::soMoiKhiMo(QWidget *parent, const QString &table, const QString &prefix, const QString &column,
                        DQBaseField *so)
{
    QString loi;
    if (soMoi(table, prefix, column, so, &loi))
        return true;
    baoKhongLayDuocSo(parent);
    return false;
}

QString common::soChiTietXeKhiMo(QWidget *parent, const QString &code, int n)
{
    const QString khoa = getIndexChiTietXe(code, n);
    if (khoa.isEmpty())
        baoKhongLayDuocSo(parent);
    return khoa;
}

int common::getIndexNumber(const QString &table)
{
    if (!kiemTraTen(table, QStringLiteral("x")))
        return -1;
    QSqlDatabase db;
    if (!ketNoiDanhSo(&db))
        return -1;
    LenhGiu q(db);
    if (!chay(q, QStringLiteral("SELECT COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE "
                                "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
                                "AND CONSTRAINT_NAME = 'PRIMARY' ORDER BY ORDINAL_POSITION LIMIT 1"),
              {table}))
        return -1;
    if (!q.next()) {
        g_loiDanhSo = QStringLiteral("Bảng %1 không có khóa chính").arg(table);
        qWarning() << "getIndexNumber:" << g_loiDanhSo;
        return -1;
    }
    const QString column = q.value(0).toString();
    if (!kiemTraTen(table, column))
        return -1;
    const QString seed = QStringLiteral("SELECT COALESCE(MAX(CAST(%1 AS SIGNED)), 0) FROM %2")
                             .arg(ten(column), ten(table));
    return int(layTiep(table, column, QString(), seed, {}));
}

QString common::getIndexChiTietXe(const QString &code, int)
{
    // Keyed by the code alone; the table and column names cannot clash with real ones.
    const qint64 n = layTiep(QStringLiteral("#CHI_TIET_XE"), code, QString(), QString(), {});
    if (n < 0)
        return {};
    return code + QLatin1Char('-') + QString::number(n);
}
