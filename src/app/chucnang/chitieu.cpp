/*
 * Stores one expense in two steps: themMoi obtains a key from ManageIndex, then binds the object's
 * fields to an insert. The caller fills the fields beforehand, and false reports that either step
 * failed.
 */
#include "chitieu.h"

#include "manageindex.h"

#include <QDebug>
#include <QSqlError>

bool ChiTieu::themMoi(int kyId)
{
    ManageIndex *chiSo = new ManageIndex;
    chiTieuId = chiSo->getNextIndexCode(QStringLiteral("CHI_TIEU"), QStringLiteral("C"), QStringLiteral("CHITIEUID"));
    const QString loiKhoa = chiSo->lastError();
    delete chiSo;
    // An empty key means none could be obtained, so no insert is tried.
    if (chiTieuId.isEmpty()) {
        qWarning() << "Loi khong the them muc chi tieu: " << loiKhoa;
        return false;
    }
    query.setForwardOnly(true);
    query.clear();
    query.prepare(QStringLiteral("insert into CHI_TIEU(KYID,CHITIEUID,SO_TIEN,GHI_CHU,LA_TIEN_MAC,NGAY_CHI) "
                                 "values(:kyid,:chitieuid,:soTien,:ghiChu,:laTienMac,:ngayChi)"));
    query.bindValue(QStringLiteral(":kyid"), kyId);
    query.bindValue(QStringLiteral(":chitieuid"), chiTieuId);
    query.bindValue(QStringLiteral(":soTien"), soTien);
    query.bindValue(QStringLiteral(":ghiChu"), ghiChu);
    query.bindValue(QStringLiteral(":laTienMac"), laTienMac);
    query.bindValue(QStringLiteral(":ngayChi"), ngayChi);
    // chiTieuId keeps the new key even if this fails, so callers must go by the return value.
    const bool ok = query.exec();
    if (!ok)
        qWarning() << "Loi khong the them muc chi tieu: " << query.lastError().text();
    return ok;
}
