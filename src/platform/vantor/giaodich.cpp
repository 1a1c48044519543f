#include "giaodich.h"
#include "baoloi.h"
#include "bansao.h"
#include "config_sqlconnect.h"
#include "dqmodel.h"
#include "giuluachon.h"

#include <QApplication>
#include <QDebug>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {
// Set at the start of every guarded transaction: gone once the server has ended it.
const char *const DAU_GIAO_DICH = "qelvo_giao_dich";

// Open guards per connection name (one GUI thread).
QHash<QString, int> &soGiaoDichMo()
{
    static QHash<QString, int> h;
    return h;
}

// The mark of this run on each connection: a key of its own, and the number of its last
// transaction.
QString phienCua(const QString &tenKetNoi)
{
    static QHash<QString, QString> h;
    QString &p = h[tenKetNoi];
    if (p.isEmpty())
        p = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return p;
}

qint64 &soDauCuoi()
{
    static qint64 n = 0;
    return n;
}

// A mark whose commit met a connection that could not be opened again, and the document's
// object when the save told one.
struct DauChuaRo
{
    qint64 dau = 0;
    bool daLuu = false;                // read since and found stored
    bool coChu = false;
    QPointer<QObject> chu;
    bool chiLuoi = false;              // the save wrote chu's grids alone
};

// By connection name.
QHash<QString, DauChuaRo> &dauChuaRo()
{
    static QHash<QString, DauChuaRo> h;
    return h;
}

GiaoDich::MocThu &mocThu()
{
    static GiaoDich::MocThu f;
    return f;
}

void chayMoc(GiaoDich::DiemXacNhan diem, const QSqlDatabase &db)
{
    if (mocThu())
        mocThu()(diem, db);
}

enum class CoDau { Co, Khong, KhongDoc };

// Whether the transaction numbered dau is stored: its mark is the connection's last.
CoDau docDau(const QSqlDatabase &db, qint64 dau)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT DAU FROM GIAO_DICH_DA_LUU WHERE PHIEN = ?")))
        return CoDau::KhongDoc;
    q.addBindValue(phienCua(db.connectionName()));
    if (!q.exec()) {
        qWarning() << "commit mark:" << q.lastError().text();
        return CoDau::KhongDoc;
    }
    return q.next() && q.value(0).toLongLong() == dau ? CoDau::Co : CoDau::Khong;
}

const char *const CHU_CHUA_LUU = "Chưa lưu: kết nối tới máy chủ cơ sở dữ liệu bị mất trước khi lần lưu này xác nhận "
                                 "xong, máy chủ đã hủy cả lần lưu.";
const char *const CHU_CHUA_RO = "Chưa biết đã lưu hay chưa: kết nối tới máy chủ cơ sở dữ liệu bị mất đúng lúc xác "
                                "nhận và chưa mở lại được.";
const char *const CHU_LAN_SAU = " Lần lưu sau sẽ xem lại trên máy chủ trước khi ghi.";

// The commit's answer cannot be read yet: whether to open the connection again and read it,
// asked of the user while the form still holds what it saved. False without a window system.
bool hoiDocLai(const QString &loi)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    QMessageBox hoi(QMessageBox::Warning, QStringLiteral("Chưa biết đã lưu hay chưa"),
                    chuLoi(QString::fromUtf8(CHU_CHUA_RO), loi)
                        + QStringLiteral("\n\nKhi máy chủ chạy lại, bấm \"Thử lại\" để xem lần lưu này đã được lưu "
                                         "chưa; \"Bỏ qua\" để lần lưu sau xem lại trước khi ghi."),
                    QMessageBox::NoButton, QApplication::activeWindow());
    hoi.setTextFormat(Qt::PlainText);
    QPushButton *thuLai = hoi.addButton(QStringLiteral("Thử lại"), QMessageBox::AcceptRole);
    hoi.setEscapeButton(hoi.addButton(QStringLiteral("Bỏ qua"), QMessageBox::RejectRole));
    hoi.setDefaultButton(thuLai);
    hoi.exec();
    return hoi.clickedButton() == thuLai;
}

// The connections whose open transaction baoXungDotNgoai marked.
QSet<QString> &xungDotNgoai()
{
    static QSet<QString> s;
    return s;
}
}

GiaoDich::GiaoDich(QSqlDatabase db) : m_db(db) {}

GiaoDich::~GiaoDich()
{
    huy();
}

bool GiaoDich::moDau()
{
    if (m_mo)
        return true;
    // The driver's BEGIN would commit the transaction another guard holds on the connection.
    if (coGiaoDich(m_db.connectionName())) {
        m_loi = QStringLiteral("Kết nối cơ sở dữ liệu \"%1\" đang có một giao dịch chưa kết thúc; không mở giao "
                               "dịch thứ hai trên nó (lỗi lập trình)")
                    .arg(m_db.connectionName());
        qWarning() << "transaction:" << m_loi;
        return false;
    }
    // Nothing of the caller's has run yet: a connection found closed or lost is opened again
    // first, and a START TRANSACTION that meets a connection lost since is sent once more.
    config_sqlconnect::damBaoKetNoi(m_db);
    m_luuSauMat = false;
    m_chuaRo = false;
    if (!xacMinhLanTruoc())
        return false;
    bool ok = m_db.transaction();
    if (!ok && config_sqlconnect::laMatKetNoi(m_db.lastError())) {
        const auto kq = config_sqlconnect::xuLyMatKetNoi(m_db, m_db.lastError(), QStringLiteral("START TRANSACTION"));
        ok = kq == config_sqlconnect::KetQuaMoLai::DaMoLai && m_db.transaction();
        if (!ok) {
            m_loi = chuLoiCsdl(QString(), m_db.lastError(), config_sqlconnect::ghiChu(kq));
            qWarning() << "transaction:" << m_loi;
            return false;
        }
    }
    if (!ok) {
        m_loi = m_db.isOpen() ? loiCsdl(m_db.lastError())
                              : chuLoiCsdl(QStringLiteral("Chưa kết nối cơ sở dữ liệu"), m_db.lastError());
        qWarning() << "transaction:" << m_loi;
        return false;
    }
    // The save's own opening of the connection cleared a choice of its form (its row is gone):
    // what the form read before is not what it shows now.
    const QString mat = MoHinhKetNoi::chuLuaChonVuaMat();
    if (!mat.isEmpty()) {
        m_loi = mat;
        qWarning() << "transaction:" << m_loi;
        if (m_db.rollback())
            datTuXacNhan();
        return false;
    }
    // Without autocommit, statements that follow a deadlock (the server's rollback) whose error
    // a caller let pass wait for a COMMIT that the missing mark refuses; else each would be
    // stored at once.
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SET autocommit = 0"))
        || !q.exec(QStringLiteral("SAVEPOINT %1").arg(QLatin1String(DAU_GIAO_DICH)))) {
        m_loi = loiCsdl(q.lastError());
        qWarning() << "transaction:" << m_loi;
        if (m_db.rollback())
            datTuXacNhan();
        else
            config_sqlconnect::xuLyMatKetNoi(m_db, m_db.lastError(), QStringLiteral("ROLLBACK"));
        return false;
    }
    m_mo = true;
    xungDotNgoai().remove(m_db.connectionName());
    config_sqlconnect::xoaMaLoiCuoi(m_db);
    ++soGiaoDichMo()[m_db.connectionName()];
    dqMoGiaoDich(m_db.connectionName());
    m_loi.clear();
    return true;
}

bool GiaoDich::xacNhan()
{
    if (!m_mo) {
        m_loi = QStringLiteral("Không có giao dịch đang mở");
        return false;
    }
    // A transaction the server ended (a deadlock's victim, a cluster's conflict) whose error no
    // statement passed on: COMMIT would then succeed on nothing.
    QSqlError mat;
    if (!conGiaoDichMayChu(&mat)) {
        if (config_sqlconnect::laMatKetNoi(mat))
            return sauMatKhiXacNhan(mat, QStringLiteral("RELEASE SAVEPOINT"), false);
        m_xungDotKhiXacNhan = mat.nativeErrorCode() == QLatin1String("1213");
        m_loi = mat.nativeErrorCode() == QLatin1String("1305")
                    ? QStringLiteral("Giao dịch đã kết thúc trước khi xác nhận (mất điểm lưu %1): một lệnh bên trong đã "
                                     "tự xác nhận, hoặc lỗi của một lệnh bị bỏ qua. Phần còn lại đã được hủy, phần trước "
                                     "đó có thể đã được lưu; hãy kiểm tra lại dữ liệu (lỗi lập trình)")
                          .arg(QLatin1String(DAU_GIAO_DICH))
                    : loiCsdl(mat);
        qWarning() << "commit:" << m_loi;
        huy();
        return false;
    }
    if (!ghiDau(&mat)) {
        if (config_sqlconnect::laMatKetNoi(mat))
            return sauMatKhiXacNhan(mat, QStringLiteral("INSERT INTO GIAO_DICH_DA_LUU"), false);
        m_xungDotKhiXacNhan = mat.nativeErrorCode() == QLatin1String("1213");
        m_loi = loiCsdl(mat);
        qWarning() << "commit:" << m_loi;
        huy();
        return false;
    }
    chayMoc(DiemXacNhan::TruocCommit, m_db);
    if (!m_db.commit()) {
        if (config_sqlconnect::laMatKetNoi(m_db.lastError()))
            return sauMatKhiXacNhan(m_db.lastError(), QStringLiteral("COMMIT"), true);
        m_xungDotKhiXacNhan = m_db.lastError().nativeErrorCode() == QLatin1String("1213");
        m_loi = loiCsdl(m_db.lastError());
        qWarning() << "commit:" << m_loi;
        huy();
        return false;
    }
    dong(true);
    chayMoc(DiemXacNhan::SauCommit, m_db);
    datTuXacNhan();
    return true;
}

bool GiaoDich::ghiDau(QSqlError *loi)
{
    m_dau = ++soDauCuoi();
    QSqlQuery q(m_db);
    if (q.prepare(QStringLiteral("INSERT INTO GIAO_DICH_DA_LUU (PHIEN, DAU, LUC) VALUES (?, ?, NOW()) "
                                 "ON DUPLICATE KEY UPDATE DAU = VALUES(DAU), LUC = VALUES(LUC)"))) {
        q.addBindValue(phienCua(m_db.connectionName()));
        q.addBindValue(m_dau);
        if (q.exec())
            return true;
    }
    *loi = q.lastError();
    const QString ma = loi->nativeErrorCode();
    if (config_sqlconnect::laMatKetNoi(*loi) || ma == QLatin1String("1213"))
        return false;
    // A database without the table (not upgraded yet): the commit goes on unmarked, and a
    // loss at it stays unknown.
    qWarning() << "commit mark:" << loi->text();
    m_dau = 0;
    return true;
}

bool GiaoDich::sauMatKhiXacNhan(const QSqlError &loi, const QString &cauLenh, bool daGuiCommit)
{
    // The transaction is over on the server: committed or rolled back, not open any more.
    dong(false);
    auto kq = config_sqlconnect::xuLyMatKetNoi(m_db, loi, cauLenh);
    // A COMMIT sent to a server out of reach: its answer is read once the server is back, if
    // the user waits for it.
    while (daGuiCommit && m_dau && kq != config_sqlconnect::KetQuaMoLai::DaMoLai
           && hoiDocLai(config_sqlconnect::ghiChu(kq)))
        kq = config_sqlconnect::damBaoKetNoi(m_db);
    const CoDau co = !daGuiCommit ? CoDau::Khong
                     : kq == config_sqlconnect::KetQuaMoLai::DaMoLai && m_dau ? docDau(m_db, m_dau)
                                                                               : CoDau::KhongDoc;
    if (co == CoDau::Co) {
        qWarning() << "commit: stored, the connection was lost after the server committed";
        m_luuSauMat = true;
        m_loi.clear();
        return true;
    }
    m_chuaRo = co == CoDau::KhongDoc;
    if (co == CoDau::KhongDoc && m_dau)
        dauChuaRo().insert(m_db.connectionName(), DauChuaRo{m_dau, false, !m_chu.isNull(), m_chu, m_chiLuoi});
    m_loi = chuLoiCsdl(co == CoDau::Khong ? QString::fromUtf8(CHU_CHUA_LUU)
                                           : QString::fromUtf8(CHU_CHUA_RO) + QString::fromUtf8(CHU_LAN_SAU), loi,
                       config_sqlconnect::ghiChu(kq));
    qWarning() << "commit:" << m_loi;
    return false;
}

bool GiaoDich::xacMinhLanTruoc()
{
    const auto it = dauChuaRo().find(m_db.connectionName());
    if (it == dauChuaRo().end())
        return true;
    if (it->coChu && !it->chu) {
        // Its form is gone: no press of it is left to guard.
        dauChuaRo().erase(it);
        return true;
    }
    // Read before any transaction writes the connection's mark over it.
    const CoDau co = it->daLuu ? CoDau::Co : m_db.isOpen() ? docDau(m_db, it->dau) : CoDau::KhongDoc;
    if (co == CoDau::KhongDoc) {
        m_loi = chuLoiCsdl(QString::fromUtf8(CHU_CHUA_RO) + QString::fromUtf8(CHU_LAN_SAU), m_db.lastError());
        qWarning() << "transaction:" << m_loi;
        return false;
    }
    if (co == CoDau::Khong) {
        dauChuaRo().erase(it);
        return true;
    }
    // Found stored: another document's save goes on; every later save of this one is refused,
    // each would store it again.
    it->daLuu = true;
    if (it->coChu && it->chu != m_chu)
        return true;
    if (!it->coChu)
        dauChuaRo().erase(it);
    m_loi = QStringLiteral("Lần lưu trước, lúc mất kết nối, đã được lưu trên máy chủ; lần này chưa lưu gì. Hãy mở lại "
                           "chứng từ để xem những gì đã lưu rồi sửa tiếp.");
    qWarning() << "transaction:" << m_loi;
    return false;
}

bool GiaoDich::lanTruocDaLuu(QSqlDatabase db)
{
    const auto it = dauChuaRo().find(db.connectionName());
    if (it == dauChuaRo().end())
        return false;
    if (it->daLuu)
        return true;
    const CoDau co = db.isOpen() ? docDau(db, it->dau) : CoDau::KhongDoc;
    if (co == CoDau::Khong)
        dauChuaRo().erase(it);
    else if (co == CoDau::Co)
        it->daLuu = true;
    return co == CoDau::Co;
}

bool GiaoDich::lanTruocDaLuu(QSqlDatabase db, const QObject *chu, bool chiLuoi)
{
    const auto it = dauChuaRo().constFind(db.connectionName());
    if (it == dauChuaRo().constEnd() || !it->coChu || !chu || it->chu != chu || (chiLuoi && !it->chiLuoi))
        return false;
    // The press comes before its save opens the connection: the mark is read on it opened again.
    config_sqlconnect::damBaoKetNoi(db);
    return lanTruocDaLuu(db);
}

bool GiaoDich::conDauChuaRo(QSqlDatabase db, const QObject *chu)
{
    const auto it = dauChuaRo().constFind(db.connectionName());
    return it != dauChuaRo().constEnd() && it->coChu && chu && it->chu == chu;
}

void GiaoDich::nhanLanTruoc(QSqlDatabase db, const QObject *chu)
{
    const auto it = dauChuaRo().find(db.connectionName());
    if (it != dauChuaRo().end() && it->coChu && chu && it->chu == chu && it->daLuu)
        dauChuaRo().erase(it);
}

void GiaoDich::datMocThu(MocThu f)
{
    mocThu() = std::move(f);
}

void GiaoDich::datTuXacNhan()
{
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("SET autocommit = 1")))
        return;
    qWarning() << "autocommit:" << q.lastError().text();
    // A session left without autocommit would keep every later write uncommitted: it goes.
    if (config_sqlconnect::xuLyMatKetNoi(m_db, q.lastError(), QStringLiteral("SET autocommit = 1"))
        == config_sqlconnect::KetQuaMoLai::KhongCan) {
        MoHinhKetNoi::truocKhiDong(m_db);
        m_db.close();
        MoHinhKetNoi::sauKhiDong();
    }
}

void GiaoDich::huy()
{
    if (!m_mo)
        return;
    dong(false);
    if (!m_db.rollback()) {
        const QSqlError e = m_db.lastError();
        qWarning() << "rollback:" << e.text();
        // The transaction is over: a lost connection is opened again for what comes next.
        config_sqlconnect::xuLyMatKetNoi(m_db, e, QStringLiteral("ROLLBACK"));
        return;
    }
    datTuXacNhan();
}

void GiaoDich::dong(bool daXacNhan)
{
    m_mo = false;
    dqDongGiaoDich(m_db.connectionName(), daXacNhan);
    int &n = soGiaoDichMo()[m_db.connectionName()];
    if (--n <= 0)
        soGiaoDichMo().remove(m_db.connectionName());
}

void GiaoDich::baoXungDotNgoai()
{
    for (auto it = soGiaoDichMo().cbegin(); it != soGiaoDichMo().cend(); ++it)
        xungDotNgoai().insert(it.key());
}

bool GiaoDich::biHuyDoXungDot(const QSqlError &loi)
{
    if (m_xungDotKhiXacNhan || xungDotNgoai().contains(m_db.connectionName()))
        return true;
    if (!m_mo || !m_db.isOpen())
        return false;
    const QString ma = loi.nativeErrorCode().isEmpty() ? config_sqlconnect::maLoiCuoi(m_db) : loi.nativeErrorCode();
    if (ma == QLatin1String("1213"))
        return true;
    // A lost or silent server is not asked again.
    if (config_sqlconnect::laMatKetNoi(QSqlError(QString(), QString(), QSqlError::UnknownError, ma)))
        return false;
    // A failed statement leaves the transaction open, a deadlock ends it.
    QSqlQuery q(m_db);
    return q.exec(QStringLiteral("SELECT @@in_transaction")) && q.next() && q.value(0).toInt() == 0;
}

bool GiaoDich::conGiaoDichMayChu(QSqlError *loi)
{
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("RELEASE SAVEPOINT %1").arg(QLatin1String(DAU_GIAO_DICH))))
        return true;
    // No such savepoint (1305): the transaction that set it ended before its commit, by a
    // statement that commits by itself or by a rollback whose error a caller let pass; what
    // ran before may be stored, so it is no conflict to run again. The victim of a conflict
    // may also hear of it here (1213), and a lost connection too.
    *loi = q.lastError();
    return false;
}

bool GiaoDich::coGiaoDich(const QString &tenKetNoi)
{
    return soGiaoDichMo().value(tenKetNoi) > 0;
}
