#include "giaodich.h"

#include <QDebug>
#include <QSqlError>

GiaoDich::GiaoDich(QSqlDatabase db) : m_db(db) {}

GiaoDich::~GiaoDich()
{
    huy();
}

bool GiaoDich::moDau()
{
    if (m_mo)
        return true;
    if (!m_db.transaction()) {
        m_loi = m_db.lastError().text();
        qWarning() << "transaction:" << m_loi;
        return false;
    }
    m_mo = true;
    m_loi.clear();
    return true;
}

bool GiaoDich::xacNhan()
{
    if (!m_mo) {
        m_loi = QStringLiteral("Không có giao dịch đang mở");
        return false;
    }
    if (!m_db.commit()) {
        m_loi = m_db.lastError().text();
        qWarning() << "commit:" << m_loi;
        huy();
        return false;
    }
    m_mo = false;
    return true;
}

void GiaoDich::huy()
{
    if (!m_mo)
        return;
    m_mo = false;
    if (!m_db.rollback())
        qWarning() << "rollback:" << m_db.lastError().text();
}
