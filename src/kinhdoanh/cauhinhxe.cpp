/*
 * Fills the lookup models behind the vehicle-line choices and computes their prices and defaults.
 * Each doc method builds its SQL from m_theoNhuCau and passes it with its values to chay, which
 * loads the model or records the error in m_loi. The flag is read only when a query is built, so
 * changing it leaves loaded lists as they were until they are read again. The static helpers use
 * no state of the object.
 */
#include "cauhinhxe.h"
#include "bansao.h"
#include "baoloi.h"

#include "common.h"
#include "lamtron.h"
#include "maudongthung.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {
const char *const cotModel =
    "MODEL_XE.MODELXEID, MODEL_XE.LOAIXEID, MODEL_XE.GIA_BAN, MODEL_XE.GIA_NHAP, MODEL_XE.MO_TA, "
    "MODEL_XE.TRONG_LUONG_BAN_THAN, MODEL_XE.TONG_TRONG_TAI, MODEL_XE.THOI_GIAN_BAO_HANH, MODEL_XE.SO_KM, "
    "MODEL_XE.NAM_SX, MODEL_XE.SO_CHO_NGOI, MODEL_XE.KIEU_SX";
// Holds one placeholder, so a query that includes it must bind m_khid at that position.
const char *const nhuCauModel = "MODEL_XE.MODELXEID IN (SELECT MODELXEID FROM NHU_CAU_KHACH_HANG WHERE KHID = ?)";
} // namespace

CauHinhXe::CauHinhXe(const QString &khid, QObject *parent)
    : QObject(parent), m_khid(khid), m_loaiXe(new MoHinhTruyVan(this)), m_mauSon(new MoHinhTruyVan(this)),
      m_modelXe(new MoHinhTruyVan(this)), m_loaiThung(new MoHinhTruyVan(this)), m_mauThung(new MoHinhTruyVan(this))
{
}

// Values are bound by position, so binds must follow the order of the question marks in sql. A
// success does not clear m_loi: read lastError() only after a false result.
bool CauHinhXe::chay(QSqlQueryModel *m, const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        m_loi = loiCsdl(q.lastError());
        qDebug() << "CauHinhXe" << m_loi;
        // Unless docKhiMo takes the query over, the model is emptied, so rows of an earlier choice
        // do not stay on show as if they matched the new one.
        if (!MoHinhKetNoi::docKhiMo(m, QLatin1String(QSqlDatabase::defaultConnection), sql, binds))
            m->setQuery(QSqlQuery());
        return false;
    }
    m->setQuery(q);
    return true;
}

bool CauHinhXe::docMauSon()
{
    return chay(m_mauSon, QStringLiteral("SELECT TEN, MAUSONID FROM MAU_SON"), {});
}

void CauHinhXe::datTheoNhuCau(bool on)
{
    // The flag is set before the reads because each of them picks its SQL by it. Their results are
    // dropped here; a failure shows only in lastError().
    setTheoNhuCau(on);
    if (on) {
        docModel();
        docLoaiXe();
        docLoaiThung();
    } else {
        docLoaiThung();
        docLoaiXe();
        docModel();
    }
}

bool CauHinhXe::docLoaiXe()
{
    // In the need-based query the RIGHT JOIN keeps a needed model whose type is not found, giving
    // a row with null TEN and LOAIXEID.
    if (!m_theoNhuCau)
        return chay(m_loaiXe, QStringLiteral("SELECT TEN, LOAIXEID FROM LOAI_XE"), {});
    // Once per needed model: a type with two needed models stands twice.
    return chay(m_loaiXe,
                QStringLiteral("SELECT LOAI_XE.TEN, LOAI_XE.LOAIXEID FROM LOAI_XE RIGHT JOIN MODEL_XE "
                               "ON LOAI_XE.LOAIXEID = MODEL_XE.LOAIXEID WHERE ")
                    + QLatin1String(nhuCauModel),
                {m_khid});
}

bool CauHinhXe::docLoaiThung()
{
    QString sql = QStringLiteral("SELECT TEN, LOAITHUNGID, MAC_DINH FROM LOAI_THUNG");
    if (!m_theoNhuCau)
        return chay(m_loaiThung, sql, {});
    sql += QStringLiteral(" WHERE LOAITHUNGID IN (SELECT LOAITHUNGID FROM NHU_CAU_KHACH_HANG WHERE KHID = ?)");
    return chay(m_loaiThung, sql, {m_khid});
}

bool CauHinhXe::docModel()
{
    const QString sql = QStringLiteral("SELECT ") + QLatin1String(cotModel) + QStringLiteral(" FROM MODEL_XE");
    const QString thuTu = QStringLiteral(" ORDER BY MODEL_XE.MODELXEID");
    if (!m_theoNhuCau)
        return chay(m_modelXe, sql + thuTu, {});
    return chay(m_modelXe, sql + QStringLiteral(" WHERE ") + QLatin1String(nhuCauModel) + thuTu, {m_khid});
}

bool CauHinhXe::docModelTheoLoai(const QVariant &loaiXeId)
{
    QString sql = QStringLiteral("SELECT ") + QLatin1String(cotModel)
                  + QStringLiteral(" FROM MODEL_XE WHERE MODEL_XE.LOAIXEID = ?");
    // The type's placeholder stands first in the SQL, so m_khid is appended after it.
    QVariantList binds{loaiXeId};
    if (m_theoNhuCau) {
        sql += QStringLiteral(" AND ") + QLatin1String(nhuCauModel);
        binds << m_khid;
    }
    return chay(m_modelXe, sql + QStringLiteral(" ORDER BY MODEL_XE.MODELXEID"), binds);
}

bool CauHinhXe::docMauThung(const QVariant &loaiThungId, const QVariant &modelXeId)
{
    // A null type or model matches nothing, since SQL equality with NULL is not true; the list is
    // then empty and the call still succeeds.
    return chay(m_mauThung,
                QStringLiteral("SELECT DONGTHUNGID, NCCID, LOAITHUNGID, MO_TA, TRONG_LUONG_THUNG, "
                               "KICH_THUOC_LOT_LONG_THUNG, KICH_THUOC_PHU_BI, TONG_TRONG_TAI, MAC_DINH, GIA_BAN, "
                               "GIA_NHAP, TAI_TRONG_HH_DU_KIEN, SO_NGUOI_NGOI FROM MAU_DONG_THUNG "
                               "WHERE LOAITHUNGID = ? AND MODELXEID = ? ORDER BY DONGTHUNGID"),
                {loaiThungId, modelXeId});
}

QVariant CauHinhXe::giaTri(const QSqlQueryModel *m, int row, const QString &field)
{
    // Row -1, a combo box's index when nothing is selected, ends here and gives a null value.
    if (!m || row < 0 || row >= m->rowCount())
        return QVariant();
    return m->record(row).value(field);
}

int CauHinhXe::dongLoaiThungMacDinh() const
{
    for (int r = 0; r < m_loaiThung->rowCount(); ++r)
        if (m_loaiThung->record(r).value(QStringLiteral("MAC_DINH")).toBool())
            return r;
    return -1;
}

QString CauHinhXe::mauThungMacDinh(MauDongThung *mau)
{
    // Fields are reset before loading, so when no default is found mau does not keep the template
    // it held before.
    mau->clean();
    const bool co = mau->load(DQWhere(QStringLiteral("MAC_DINH"), QStringLiteral("="), true));
    qDebug() << (co ? "true" : "false");
    return co ? mau->DONGTHUNGID.get().toString() : QString();
}

double CauHinhXe::vatMacDinh()
{
    return Common::thamSo.vat.get().toDouble();
}

qint64 CauHinhXe::giaCoVat(qint64 gia, double vat)
{
    // Only the tax share goes through floating point; the price itself stays an integer. For 1005
    // at 10 percent the share is 100.5, rounded to 101, and the result is 1106.
    return gia + static_cast<qint64>(lamTron(static_cast<double>(gia) * vat / 100.0, 0));
}

bool CauHinhXe::trungDong(const QAbstractItemModel *hienThi, const QString &modelXeId, const QString &dongThungId,
                          int cotModel, int cotMau, int boQua)
{
    if (!hienThi)
        return false;
    for (int r = 0; r < hienThi->rowCount(); ++r) {
        // Lets a line being changed be compared with the others without matching itself. The
        // default -1 equals no row, so all are compared.
        if (r == boQua)
            continue;
        if (hienThi->index(r, cotModel).data().toString() == modelXeId
            && hienThi->index(r, cotMau).data().toString() == dongThungId)
            return true;
    }
    return false;
}
