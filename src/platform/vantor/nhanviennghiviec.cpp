// Resignation, restore and change of code of an employee.
#include "nhanvien.h"
#include "baoloi.h"

#include "giaodich.h"

#include <QDate>
#include <QDebug>
#include <QSqlError>

namespace {

// Runs one statement with positional values: giaTri is bound to the ? marks in list order, so it
// must follow the order in the SQL. On success q still holds the result, whose rows doiMaNhanVien
// reads and whose row count phucHoi asks for; on failure the database's error goes to *loi.
bool chayLenh(QSqlQuery &q, const QString &sql, const QVariantList &giaTri, QString *loi)
{
    q.clear();
    q.prepare(sql);
    for (const QVariant &v : giaTri)
        q.addBindValue(v);
    if (!q.exec()) {
        *loi = loiCsdl(q.lastError());
        return false;
    }
    return true;
}

} // namespace

bool NhanVien::nghiViec(const QString &id, const QDate &ngayNghi, const QString &lyDo, const QString &ghiChu)
{
    // The insert and the flag update share one transaction: a return before xacNhan commits
    // neither, so no NGHI_VIEC row is left beside an employee still marked as working.
    GiaoDich gd;
    if (!gd.moDau()) {
        loi = gd.loi();
        return false;
    }
    query.clear();
    query.prepare(QStringLiteral("INSERT INTO NGHI_VIEC (NHANVIENID,NGAY_NGHI,LY_DO,GHI_CHU) "
                                 "VALUES(:nvid,:ngayNghi,:lyDo,:ghiChu)"));
    query.bindValue(QStringLiteral(":nvid"), id);
    // Month and day carry no leading zero: 5 March 2024 is bound as 2024-3-5.
    query.bindValue(QStringLiteral(":ngayNghi"), ngayNghi.toString(QStringLiteral("yyyy-M-d")));
    query.bindValue(QStringLiteral(":lyDo"), lyDo);
    query.bindValue(QStringLiteral(":ghiChu"), ghiChu);
    if (!query.exec()) {
        loi = query.loi();
        return false;
    }
    if (!chayLenh(query, QStringLiteral("UPDATE NHAN_VIEN SET DA_NGHI = TRUE WHERE NHANVIENID = ?"), {id}, &loi))
        return false;
    if (!gd.xacNhan()) {
        loi = gd.loi();
        return false;
    }
    return true;
}

bool NhanVien::phucHoi(const QString &id)
{
    if (!chayLenh(query, QStringLiteral("UPDATE NHAN_VIEN SET DA_NGHI = FALSE WHERE NHANVIENID = ?"), {id}, &loi))
        return false;
    // An UPDATE that matches nothing is no SQL error, so the row count has to reveal an unknown
    // code. The NGHI_VIEC row written by nghiViec is left in place.
    if (query.numRowsAffected() < 1) {
        loi = QStringLiteral("Không có nhân viên %1").arg(id);
        return false;
    }
    return true;
}

bool NhanVien::doiMaNhanVien(const QString &maCu, const QString &maMoi)
{
    const QString moi = maMoi.trimmed();
    if (moi.isEmpty()) {
        loi = QStringLiteral("Mã nhân viên mới không được để trống");
        return false;
    }
    GiaoDich gd;
    if (!gd.moDau()) {
        loi = gd.loi();
        return false;
    }
    // FOR UPDATE keeps the rows found locked until the transaction ends, so what is learned here
    // still holds when the updates below run.
    if (!chayLenh(query, QStringLiteral("SELECT NHANVIENID FROM NHAN_VIEN WHERE NHANVIENID IN (?, ?) FOR UPDATE"),
                  {maCu, moi}, &loi))
        return false;
    bool coCu = false;
    bool coMoi = false;
    while (query.next()) {
        // The key compares by the column's collation, as the server would on the update.
        const QString ma = query.value(0).toString();
        // Renaming NV01 to NV02, row NV01 sets coCu and a row NV02 would set coMoi. When the two
        // codes differ only in case, as nv01 and NV01, the row falls to the second branch and the
        // rename is refused as already taken.
        if (ma.compare(maCu, Qt::CaseInsensitive) == 0 && maCu.compare(moi, Qt::CaseInsensitive) != 0)
            coCu = true;
        else if (ma.compare(moi, Qt::CaseInsensitive) == 0)
            coMoi = true;
    }
    if (coMoi) {
        loi = QStringLiteral("Mã nhân viên %1 đã có").arg(moi);
        return false;
    }
    if (!coCu) {
        loi = QStringLiteral("Không có nhân viên %1").arg(maCu);
        return false;
    }
    // The tables with a foreign key follow by ON UPDATE CASCADE; decisions have none.
    if (!chayLenh(query, QStringLiteral("UPDATE NHAN_VIEN SET NHANVIENID = ? WHERE NHANVIENID = ?"), {moi, maCu}, &loi)
        || !chayLenh(query, QStringLiteral("UPDATE CAC_QUYET_DINH SET NHANVIENID = ? WHERE NHANVIENID = ?"),
                     {moi, maCu}, &loi))
        return false;
    if (!gd.xacNhan()) {
        loi = gd.loi();
        return false;
    }
    return true;
}
