/*
 * Stores permission groups, their JSON rights documents and the accounts that belong to them.
 * TaiLieuQuyen turns a rights document into JSON and back, while Quyen moves the raw bytes between
 * coQuyen and the COQUYEN column without parsing them. layThongTin remembers what it read, and
 * update uses that to refuse overwriting another user's change. The membership methods are static,
 * share no state with an object and report through the caller's QSqlError instead of lastError.
 */
#include "quyen.h"
#include "baoloi.h"
#include "dqmodel.h"
#include "giaodich.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QJsonObject phongBanJson(const QMap<QString, QString> &ds)
{
    QJsonObject o;
    for (auto it = ds.cbegin(); it != ds.cend(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// A value that is no object gives an empty list, and a member that is not text is converted: the
// number 5 becomes "5".
QMap<QString, QString> phongBanTuJson(const QJsonValue &v)
{
    QMap<QString, QString> ds;
    const QJsonObject o = v.toObject();
    for (auto it = o.constBegin(); it != o.constEnd(); ++it)
        ds.insert(it.key(), it.value().toVariant().toString());
    return ds;
}

} // namespace

QByteArray TaiLieuQuyen::toJson() const
{
    QJsonObject doc;
    doc.insert(QStringLiteral("nvChiTiet"), nvChiTiet);
    // Codes sit at the top level beside the four fixed members, which is why tuJson has to leave
    // those names out when it collects codes.
    for (const QString &ma : maQuyen)
        doc.insert(ma, true);
    doc.insert(QStringLiteral("chamCong"), phongBanJson(chamCong));
    doc.insert(QStringLiteral("tinhLuong"), phongBanJson(tinhLuong));
    doc.insert(QStringLiteral("danhSach"), phongBanJson(danhSach));
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

TaiLieuQuyen TaiLieuQuyen::tuJson(const QByteArray &json)
{
    TaiLieuQuyen t;
    const QJsonObject doc = QJsonDocument::fromJson(json).object();
    static const QStringList khongPhaiMa{QStringLiteral("nvChiTiet"), QStringLiteral("chamCong"),
                                         QStringLiteral("tinhLuong"), QStringLiteral("danhSach")};
    // Without the name check a true nvChiTiet would also be taken for a granted code. The number 1
    // or the text "true" is not JSON true and grants nothing.
    for (auto it = doc.constBegin(); it != doc.constEnd(); ++it)
        if (!khongPhaiMa.contains(it.key()) && it.value() == QJsonValue(true))
            t.maQuyen.insert(it.key());
    t.nvChiTiet = doc.value(QStringLiteral("nvChiTiet")) == QJsonValue(true);
    t.chamCong = phongBanTuJson(doc.value(QStringLiteral("chamCong")));
    t.tinhLuong = phongBanTuJson(doc.value(QStringLiteral("tinhLuong")));
    t.danhSach = phongBanTuJson(doc.value(QStringLiteral("danhSach")));
    return t;
}

Quyen::Quyen(QObject *parent) : QObject(parent) {}

bool Quyen::themQuyen()
{
    m_loi.clear();
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO NHOM_QUYEN (MO_TA, COQUYEN) VALUES (:mota, :coquyen)"));
    q.bindValue(QStringLiteral(":mota"), moTa);
    q.bindValue(QStringLiteral(":coquyen"), QString::fromUtf8(coQuyen));
    if (!q.exec()) {
        m_loi = loiCsdl(q.lastError());
        qWarning() << "themQuyen:" << m_loi;
        return false;
    }
    // Only the new id is kept; nothing is remembered as read, so an update of this group stays
    // unconditional until layThongTin has loaded it.
    nhomQuyenId = q.lastInsertId().toInt();
    return true;
}

bool Quyen::update(int groupId)
{
    m_loi.clear();
    m_nguoiKhacSua = false;
    // Text compared byte for byte: the collation would take a change of case for none.
    const bool theoDaDoc = m_nhomDaDoc != 0 && m_nhomDaDoc == groupId;
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE NHOM_QUYEN SET MO_TA = :mota, COQUYEN = :coquyen "
                             "WHERE NHOMQUYENID = :id")
              + (theoDaDoc ? QStringLiteral(" AND BINARY MO_TA <=> BINARY :motacu AND BINARY COQUYEN <=> BINARY :coquyencu")
                           : QString()));
    const QString json = QString::fromUtf8(coQuyen);
    q.bindValue(QStringLiteral(":mota"), moTa);
    q.bindValue(QStringLiteral(":coquyen"), json);
    q.bindValue(QStringLiteral(":id"), groupId);
    if (theoDaDoc) {
        q.bindValue(QStringLiteral(":motacu"), m_moTaDaDoc);
        q.bindValue(QStringLiteral(":coquyencu"), m_coQuyenDaDoc);
    }
    if (!q.exec()) {
        m_loi = loiCsdl(q.lastError());
        qWarning() << "update quyen:" << m_loi;
        return false;
    }
    if (q.numRowsAffected() > 0) {
        // What was just written becomes the new basis for comparison; otherwise a second save from
        // the same object would be refused because of its own first one.
        if (theoDaDoc) {
            m_moTaDaDoc = moTa;
            m_coQuyenDaDoc = json;
        }
        return true;
    }
    // No row matched, so the group is either gone or changed since it was read. If it still
    // exists, someone else changed it; if not, the result is false with an empty lastError.
    if (theoDaDoc) {
        q.prepare(QStringLiteral("SELECT 1 FROM NHOM_QUYEN WHERE NHOMQUYENID = :id"));
        q.bindValue(QStringLiteral(":id"), groupId);
        if (q.exec() && q.next()) {
            m_nguoiKhacSua = true;
            m_loi = DQModel::CHU_BAN_GHI_KHAC_SUA;
        }
    }
    return false;
}

bool Quyen::layThongTin(int groupId, bool *timThay)
{
    m_loi.clear();
    *timThay = false;
    QSqlQuery q;
    q.prepare(QStringLiteral("select NHOMQUYENID,COQUYEN,MO_TA from NHOM_QUYEN where NHOMQUYENID = :id"));
    q.bindValue(QStringLiteral(":id"), groupId);
    if (!q.exec()) {
        m_loi = loiCsdl(q.lastError());
        return false;
    }
    // Forgotten only once the query has run, so a failed read keeps the earlier basis. A missing
    // group still returns true, with *timThay false and moTa and coQuyen untouched.
    m_nhomDaDoc = 0;
    if (q.next()) {
        *timThay = true;
        coQuyen = q.value(1).toString().toUtf8();
        moTa = q.value(2).toString();
        m_nhomDaDoc = groupId;
        // Kept as the raw values, not as the converted members, so that NULL stays distinct from
        // an empty text in the comparison update makes.
        m_coQuyenDaDoc = q.value(1);
        m_moTaDaDoc = q.value(2);
    }
    return true;
}

bool Quyen::nhomCuaTaiKhoan(const QString &user, NhomCuaTaiKhoan *out, QSqlError *err)
{
    out->clear();
    QSqlQuery q;
    // The condition on TAI_KHOAN drops the groups for which the left joins found no account, so
    // only groups held by this user remain. An account without groups gives an empty list and
    // true.
    q.prepare(QStringLiteral(
        "SELECT NHOM_QUYEN.NHOMQUYENID, NHOM_QUYEN.MO_TA FROM NHOM_QUYEN "
        "LEFT JOIN THUOC_NHOM ON THUOC_NHOM.NHOMQUYENID = NHOM_QUYEN.NHOMQUYENID "
        "LEFT JOIN TAI_KHOAN ON TAI_KHOAN.USERNAME = THUOC_NHOM.USERNAME "
        "WHERE TAI_KHOAN.USERNAME = :u"));
    q.bindValue(QStringLiteral(":u"), user);
    if (!q.exec()) {
        *err = q.lastError();
        return false;
    }
    while (q.next())
        out->append({q.value(0).toInt(), q.value(1).toString()});
    return true;
}

bool Quyen::ganNhom(const QString &user, const QList<int> &groupIds, QSqlError *err)
{
    GiaoDich gd;
    // A transaction failure arrives as plain text and is wrapped as a TransactionError, so the
    // caller handles one error type for all failures.
    if (!gd.moDau()) {
        *err = QSqlError(gd.loi(), QString(), QSqlError::TransactionError);
        return false;
    }
    QSqlQuery q(gd.csdl());
    // A pair the account already holds is left as it is (the pair is the table's key).
    q.prepare(QStringLiteral("INSERT INTO THUOC_NHOM (NHOMQUYENID, USERNAME)VALUES (:quyenid, :nvid) "
                             "ON DUPLICATE KEY UPDATE USERNAME = USERNAME"));
    // The statement is prepared once and its named values are replaced on each pass. One failing
    // id returns before xacNhan, so none of the groups is committed; an empty list succeeds
    // without adding anything.
    for (int id : groupIds) {
        q.bindValue(QStringLiteral(":quyenid"), id);
        q.bindValue(QStringLiteral(":nvid"), user);
        if (!q.exec()) {
            *err = q.lastError();
            return false;
        }
    }
    if (!gd.xacNhan()) {
        *err = QSqlError(gd.loi(), QString(), QSqlError::TransactionError);
        return false;
    }
    return true;
}

bool Quyen::thuHoi(const QString &user, int groupId, QSqlError *err)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("delete from THUOC_NHOM where USERNAME = :username and NHOMQUYENID =:quyenid"));
    q.bindValue(QStringLiteral(":username"), user);
    q.bindValue(QStringLiteral(":quyenid"), groupId);
    if (!q.exec()) {
        *err = q.lastError();
        return false;
    }
    // True means that the statement ran: revoking a membership the account does not hold succeeds
    // as well. xoaNhom treats an unknown group the same way.
    return true;
}

bool Quyen::xoaNhom(int groupId, QSqlError *err)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("delete from NHOM_QUYEN where NHOMQUYENID =:quyenid"));
    q.bindValue(QStringLiteral(":quyenid"), groupId);
    if (!q.exec()) {
        *err = q.lastError();
        return false;
    }
    return true;
}
