/*
 * Maps the repair code table and reads one code by its key through a query the record keeps. A
 * load copies the row into the fields only after the query has run and found it, so both failure
 * paths return before a field is touched.
 */
#include "masc.h"
#include "baoloi.h"

#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

// MASCID is both non-null and the primary key, which is why loadTheoId expects at most one row.
DQ_DANG_KY_MODEL(MaSC, "MA_SC",
    DQ_COT(MASCID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(MA_SC_TEN)
    DQ_COT(HE_SO_TINH_GIA_VT)
    DQ_COT(THEO_GIA_BAN)
    DQ_COT(TINH_TRANG)
    DQ_COT(MAP_TINH_GIA_CLD)
    DQ_COT(HE_SO_TINH_GIA_CLD)
    DQ_COT(TEN_DOI_TAC))

MaSC::MaSC() : m_query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false))
{
    setPrimaryKeyName(QStringLiteral("MASCID"));
}

MaSC::~MaSC() = default;

bool MaSC::loadTheoId(const QString &maSc)
{
    // Forward-only has to be set before the query is prepared; one row read once needs no
    // scrolling.
    m_query.setForwardOnly(true);
    m_query.prepare(QStringLiteral("SELECT MASCID, MA_SC_TEN, HE_SO_TINH_GIA_VT, THEO_GIA_BAN, "
                                   "HE_SO_TINH_GIA_CLD, MAP_TINH_GIA_CLD, TINH_TRANG, TEN_DOI_TAC "
                                   "FROM MA_SC WHERE MASCID = :ma"));
    m_query.bindValue(QStringLiteral(":ma"), maSc);
    if (!m_query.exec()) {
        thongBaoLoi = m_query.loi();
        return false;
    }
    // The query ran but matched nothing; the message box has no parent window because the record
    // knows none.
    if (!m_query.next()) {
        hopChu(nullptr, QMessageBox::Warning, QStringLiteral("Lỗi"), QStringLiteral("Lỗi không tìm thấy ") + maSc,
               QMessageBox::Ok);
        thongBaoLoi = m_query.loi();
        return false;
    }
    const QSqlRecord r = m_query.record();
    // Values are taken by column name, so the order of the SELECT list does not matter.
    MASCID = r.value(QStringLiteral("MASCID"));
    MA_SC_TEN = r.value(QStringLiteral("MA_SC_TEN"));
    HE_SO_TINH_GIA_VT = r.value(QStringLiteral("HE_SO_TINH_GIA_VT"));
    HE_SO_TINH_GIA_CLD = r.value(QStringLiteral("HE_SO_TINH_GIA_CLD"));
    THEO_GIA_BAN = r.value(QStringLiteral("THEO_GIA_BAN"));
    MAP_TINH_GIA_CLD = r.value(QStringLiteral("MAP_TINH_GIA_CLD"));
    TEN_DOI_TAC = r.value(QStringLiteral("TEN_DOI_TAC"));
    return true;
}
