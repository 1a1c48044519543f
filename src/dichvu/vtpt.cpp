/*
 * Reads and writes a catalogue good together with its stock row in one warehouse. loadTheoKho
 * fills the record and remembers the location and warehouse it read; capNhatVoiViTri later uses
 * those to tell whether someone else has moved the good. themMoiVoiViTri and capNhatVoiViTri wrap
 * the catalogue write and the stock write in one transaction. The stock statements and lookups
 * here share m_query, so a result or error must be read before the next helper runs.
 */
#include "vtpt.h"
#include "baoloi.h"

#include "common.h"
#include "giaodich.h"

#include <QDebug>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

// Only catalogue columns are mapped. The stock figures from TON_KHO live in plain members that
// loadTheoKho fills, so insert and update of the record do not carry them.
DQ_DANG_KY_MODEL(Vtpt, "DC_DANH_MUC_VTPT",
    DQ_COT(VTPTID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(NHOMDMPTID)
    DQ_COT(TEN_VTPT)
    DQ_COT(GHI_CHU)
    DQ_COT(TEN_DVT)
    DQ_COT(NGUON_GOC)
    DQ_COT(TEN_NHOM_DM)
    DQ_COT(SL_CAN_DH)
    DQ_COT(SL_TON_TT)
    DQ_COT(VAT)
    DQ_COT(SU_DUNG)
    DQ_COT(DANH_DAU)
    DQ_COT(DVTID)
    DQ_COT(DON_GIA_BAN)
    DQ_COT(DON_GIA_DL))

Vtpt::Vtpt()
    : m_sqlTonKho(QStringLiteral(
          "SELECT TON_KHO.VTPTID, NHOMDMPTID, DVTID, TEN_VTPT, TEN_DVT, GHI_CHU, NGUON_GOC, "
          "SL_CAN_DH, SL_TON_TT, VAT, TEN_NHOM_DM, DANH_DAU, SU_DUNG, DON_GIA_BAN, DON_GIA_DL, "
          "TON_KHO.SL_TON_HT, TON_KHO.KHOID, TON_KHO.VI_TRI_KHO, TON_KHO.TONG_TIEN "
          "FROM DC_DANH_MUC_VTPT RIGHT JOIN TON_KHO ON DC_DANH_MUC_VTPT.VTPTID = TON_KHO.VTPTID "
          "WHERE TON_KHO.KHOID = :khoid AND TON_KHO.VTPTID = :vtptid LIMIT 1")),
      m_query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false))
{
    // The connection was fetched with open set to false, so building a record does not itself open
    // the database.
    m_query.setForwardOnly(true);
    setPrimaryKeyName(QStringLiteral("VTPTID"));
}

Vtpt::~Vtpt() = default;

// Returns m_query itself, not a copy: a reference taken earlier stays usable after another call,
// but the result it held is given up.
LenhGiu &Vtpt::truyVanMoi()
{
    m_query.setForwardOnly(true);
    return m_query;
}

bool Vtpt::loadTheoKho(const QString &vtptId)
{
    LenhGiu &q = truyVanMoi();
    if (vtptId.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Vtpt null"), QStringLiteral("Vtpt rong??"),
                              QMessageBox::Ok);
        return false;
    }
    const QString kho = Common::thamSo.khoHienTai.get().toString();
    // A good of the catalogue without a stock row here gets an empty one and loads at once.
    for (int lan = 0; lan < 2; ++lan) {
        truyVanMoi();
        q.prepare(m_sqlTonKho);
        q.bindValue(QStringLiteral(":khoid"), kho);
        q.bindValue(QStringLiteral(":vtptid"), vtptId);
        if (!q.exec()) {
            qDebug() << "Khong the truy van kho " << q.lastError().text();
            thongBaoLoi = q.loi();
            return false;
        }
        // The right join is driven by TON_KHO, so a stock row is found even if its catalogue entry
        // is gone; the catalogue fields are then null.
        if (q.next()) {
            const QSqlRecord r = q.record();
            VTPTID = r.value(QStringLiteral("VTPTID"));
            NHOMDMPTID = r.value(QStringLiteral("NHOMDMPTID"));
            TEN_VTPT = r.value(QStringLiteral("TEN_VTPT"));
            TEN_DVT = r.value(QStringLiteral("TEN_DVT"));
            GHI_CHU = r.value(QStringLiteral("GHI_CHU"));
            NGUON_GOC = r.value(QStringLiteral("NGUON_GOC"));
            TEN_NHOM_DM = r.value(QStringLiteral("TEN_NHOM_DM"));
            DON_GIA_BAN = r.value(QStringLiteral("DON_GIA_BAN"));
            DON_GIA_DL = r.value(QStringLiteral("DON_GIA_DL"));
            SL_CAN_DH = r.value(QStringLiteral("SL_CAN_DH"));
            SL_TON_TT = r.value(QStringLiteral("SL_TON_TT"));
            VAT = r.value(QStringLiteral("VAT"));
            DVTID = r.value(QStringLiteral("DVTID"));
            DANH_DAU = r.value(QStringLiteral("DANH_DAU"));
            SU_DUNG = r.value(QStringLiteral("SU_DUNG"));
            m_slTonHT = r.value(QStringLiteral("SL_TON_HT")).toDouble();
            m_viTriKho = r.value(QStringLiteral("VI_TRI_KHO")).toString();
            // Kept with the location so a later save can tell whether the location it holds
            // belongs to the warehouse being written.
            m_khoId = r.value(QStringLiteral("KHOID")).toString();
            m_tongTien = r.value(QStringLiteral("TONG_TIEN")).toLongLong();
            ghiNhanDaDoc(r);
            return true;
        }
        // The second pass only rereads after the insert. If the row is still not found, the loop
        // ends in the refusal below instead of inserting again.
        if (lan > 0)
            break;
        qDebug() << "Hang hoa chua duoc tao trong kho " << vtptId;
        truyVanMoi();
        // Selecting from the catalogue means an unknown code inserts no row at all, so no stock
        // row appears without its good; the zero row count then leads to the refusal.
        q.prepare(QStringLiteral("INSERT INTO `TON_KHO`(`VTPTID`, `KHOID`, `SL_TON_HT`) "
                                 "SELECT VTPTID, :khoid, 0 FROM DC_DANH_MUC_VTPT WHERE VTPTID = :vtptid"));
        q.bindValue(QStringLiteral(":khoid"), kho);
        q.bindValue(QStringLiteral(":vtptid"), vtptId);
        if (!q.exec()) {
            qDebug() << "Khong the chen vtpt moi " << q.lastError().text();
            thongBaoLoi = QStringLiteral("Khong the chen vtpt moi");
            return false;
        }
        if (q.numRowsAffected() <= 0)
            break;
    }
    thongBaoLoi = QStringLiteral("Không có hàng hóa ") + vtptId;
    return false;
}

// False covers both a failed statement and one that reports no affected row; only the failure is
// logged.
bool Vtpt::capNhatGiaDL(double gia, const QString &vtptId)
{
    LenhGiu &q = truyVanMoi();
    q.prepare(QStringLiteral("update DC_DANH_MUC_VTPT set DON_GIA_DL = :gia where VTPTID = :VTPTID"));
    q.bindValue(QStringLiteral(":VTPTID"), vtptId);
    q.bindValue(QStringLiteral(":gia"), gia);
    if (!q.exec()) {
        qDebug() << "Khong the cap nhat gia dl: " << q.lastError().text();
        return false;
    }
    return q.numRowsAffected() > 0;
}

// Shared by the insert and the plain update of a location. The statement must hold :VTPTID, :khoid
// and :vitrikho, and the good is the one in the record, so VTPTID has to be set first.
bool Vtpt::ghiViTri(const QString &sql, const QString &viTriKho, const QString &khoId)
{
    LenhGiu &q = truyVanMoi();
    q.prepare(sql);
    q.bindValue(QStringLiteral(":VTPTID"), VTPTID.get());
    q.bindValue(QStringLiteral(":khoid"), khoId);
    q.bindValue(QStringLiteral(":vitrikho"), viTriKho);
    if (!q.exec()) {
        qDebug() << q.lastError().text();
        return false;
    }
    return q.numRowsAffected() > 0;
}

bool Vtpt::themViTriKho(const QString &viTriKho, const QString &khoId)
{
    return ghiViTri(QStringLiteral("INSERT INTO `TON_KHO`(`VTPTID`, `KHOID`, `VI_TRI_KHO`,SL_TON_HT) "
                                   "VALUES (:VTPTID,:khoid,:vitrikho,0)"),
                    viTriKho, khoId);
}

bool Vtpt::capNhatViTriKho(const QString &viTriKho, const QString &khoId)
{
    return ghiViTri(QStringLiteral("update TON_KHO set VI_TRI_KHO = :vitrikho where KHOID = :khoid and VTPTID = :VTPTID"),
                    viTriKho, khoId);
}

bool Vtpt::ghiViTriNeuConNhuDaDoc(const QString &viTriKho, const QString &khoId)
{
    LenhGiu &q = truyVanMoi();
    // BINARY makes the comparison exact: if "a1" was read and the row now holds "A1", nothing is
    // written. The <=> operator also matches NULL with NULL, where = would never match a row
    // without a location.
    q.prepare(QStringLiteral("update TON_KHO set VI_TRI_KHO = :vitrikho where KHOID = :khoid and VTPTID = :VTPTID "
                             "and BINARY VI_TRI_KHO <=> BINARY :cu"));
    q.bindValue(QStringLiteral(":VTPTID"), VTPTID.get());
    q.bindValue(QStringLiteral(":khoid"), khoId);
    q.bindValue(QStringLiteral(":vitrikho"), viTriKho);
    q.bindValue(QStringLiteral(":cu"), m_viTriKho);
    if (!q.exec()) {
        qDebug() << q.lastError().text();
        return false;
    }
    return q.numRowsAffected() > 0;
}

// A query that fails also answers false, the same as a missing row.
bool Vtpt::coDongTon(const QString &khoId)
{
    LenhGiu &q = truyVanMoi();
    q.prepare(QStringLiteral("SELECT 1 FROM TON_KHO WHERE KHOID = :khoid AND VTPTID = :VTPTID"));
    q.bindValue(QStringLiteral(":khoid"), khoId);
    q.bindValue(QStringLiteral(":VTPTID"), VTPTID.get());
    return q.exec() && q.next();
}

bool Vtpt::coMa(const QString &vtptId)
{
    LenhGiu &q = truyVanMoi();
    q.prepare(QStringLiteral("SELECT 1 FROM DC_DANH_MUC_VTPT WHERE VTPTID = :VTPTID"));
    q.bindValue(QStringLiteral(":VTPTID"), vtptId);
    return q.exec() && q.next();
}

bool Vtpt::themMoiVoiViTri(const QString &viTriKho, const QString &khoId, QString *loi)
{
    const QVariant maCu = VTPTID.get();
    // Every failure leaves through here, so the record gets back the code it had before the draw
    // and does not keep one that was never stored.
    auto that = [&](const QString &text) {
        VTPTID = maCu;
        if (loi)
            *loi = text;
        return false;
    };
    GiaoDich gd;
    if (!gd.moDau())
        return that(gd.loi());
    bool daGhi = false;
    // If the first insert fails and coMa finds the drawn code stored, a second code is drawn; a
    // second failure ends the loop whatever its cause.
    for (int lan = 0; lan < 2 && !daGhi; ++lan) {
        const QString ma = common::getIndex(QStringLiteral("DC_DANH_MUC_VTPT"), QStringLiteral("HH."),
                                            QStringLiteral("VTPTID"), true);
        if (ma.isEmpty())
            return that(common::lastError());
        VTPTID = ma;
        daGhi = insert();
        // Only a code that another save took since the draw is worth a second draw.
        if (!daGhi && !coMa(ma))
            break;
    }
    // thongBaoLoi still tells why the insert failed, because coMa does not touch it.
    if (!daGhi)
        return that(thongBaoLoi);
    // The stock row needs the new VTPTID already in the record. On failure m_query still holds the
    // error of that insert, as no other statement has used it since.
    if (!themViTriKho(viTriKho, khoId))
        return that(chuLoiCsdl(QStringLiteral("Không ghi được vị trí kho: "), m_query.lastError()));
    if (!gd.xacNhan())
        return that(gd.loi());
    return true;
}

bool Vtpt::capNhatVoiViTri(const QString &key, const QString &viTriKho, const QString &khoId, QString *loi)
{
    auto that = [&](const QString &text) {
        if (loi)
            *loi = text;
        return false;
    };
    GiaoDich gd;
    if (!gd.moDau())
        return that(gd.loi());
    // The good is written first; if that is refused, the location is not tried and the transaction
    // is left unconfirmed.
    if (!update(key))
        return that(thongBaoLoi);
    // A location read here is written only while the stock row still holds it.
    const bool daDoc = !m_khoId.isEmpty() && m_khoId == khoId && VTPTID.get().toString() == key;
    // A record loaded in warehouse 1 and saved to warehouse 2 has no known old location there, so
    // it takes the plain update; so does a record that was never loaded.
    const bool ghiDuoc = daDoc ? ghiViTriNeuConNhuDaDoc(viTriKho, khoId) : capNhatViTriKho(viTriKho, khoId);
    if (!ghiDuoc) {
        // The text must be taken before coDongTon, which reuses m_query and would replace it.
        // Empty text means the statement ran but changed no row.
        const QString text = m_query.loi();
        // If the stock row still exists, its location no longer matched the one read; if it is
        // gone, the message below names the warehouse instead.
        if (text.isEmpty() && daDoc && coDongTon(khoId))
            return that(CHU_BAN_GHI_KHAC_SUA);
        return that(QStringLiteral("Không ghi được vị trí kho: ")
                    + (text.isEmpty() ? QStringLiteral("hàng không có dòng tồn trong kho %1").arg(khoId) : text));
    }
    if (!gd.xacNhan())
        return that(gd.loi());
    // Set only after the commit, so the next save compares with what is really stored and a
    // refused save keeps the old basis.
    m_viTriKho = viTriKho;
    m_khoId = khoId;
    return true;
}
