/*
 * Reads and writes salary advances in TAM_UNG, either row by row or as a period's whole first
 * instalment. The single insert and the batch store share one INSERT helper, so both fill the same
 * columns. For the instalment, deXuatDot1 hands out one entry per active employee, the caller
 * changes soTien, and luuDot1 compares it with soTienDaLuu to decide whose rows to replace. A
 * failed statement is logged and makes the method return false or an empty list.
 */
#include "tamung.h"
#include "baoloi.h"

#include "giaodich.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const char *const kNoiDungDot1 = "Tạm ứng đợt 1";

// Runs on the caller's query, so the insert uses that query's connection and luuDot1 can keep it
// inside its transaction. On false the error stays in q for the caller to read.
bool them(QSqlQuery &q, const TamUng &t)
{
    q.prepare(QStringLiteral("INSERT INTO TAM_UNG (NHANVIENID, KYID,  NGAY_TAM_UNG, NOI_DUNG, SO_TIEN, LA_DOT_1) "
                             "VALUES (:nvid, :kyid, :ngay, :noiDung, :soTien, :dot1)"));
    q.bindValue(QStringLiteral(":nvid"), t.nhanVienId);
    q.bindValue(QStringLiteral(":kyid"), t.kyId);
    q.bindValue(QStringLiteral(":ngay"), t.ngay.toString(QStringLiteral("yyyy-M-d")));
    q.bindValue(QStringLiteral(":noiDung"), t.noiDung);
    q.bindValue(QStringLiteral(":soTien"), t.soTien);
    q.bindValue(QStringLiteral(":dot1"), t.laDot1);
    return q.exec();
}

} // namespace

bool TamUng::themMoi()
{
    QSqlQuery q;
    q.setForwardOnly(true);
    if (!them(q, *this)) {
        loi = loiCsdl(q.lastError());
        qWarning() << "Loi them tam ung:" << loi;
        return false;
    }
    return true;
}

// Only a failed statement gives false; a key that matches no row still returns true.
bool TamUng::xoa(int tamUngId)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("delete from TAM_UNG where TAMUNGID = :id"));
    q.bindValue(QStringLiteral(":id"), tamUngId);
    if (!q.exec()) {
        loi = loiCsdl(q.lastError());
        qWarning() << "Loi xoa tam ung:" << loi;
        return false;
    }
    return true;
}

QString TamUng::sqlDanhSach()
{
    return QStringLiteral("select KYID,TAM_UNG.NHANVIENID,HO_VA_TEN,FORMAT(SO_TIEN,0),NOI_DUNG,NGAY_TAM_UNG,TAMUNGID,"
                          "IF(LA_DOT_1, 'Đợt 1', 'Thường') "
                          "from TAM_UNG left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = TAM_UNG.NHANVIENID "
                          "where KYID = ?");
}

bool TamUng::tongTrongKy(int kyId, QString *tong, QString *thuong, QString *dot1)
{
    QSqlQuery q;
    // Sums without GROUP BY yield one row even for a period with no advances, so a failed next()
    // does not mean "none". The plain sum is then NULL and reads as an empty string, while
    // COALESCE turns the two partial sums into 0.
    q.prepare(QStringLiteral("select FORMAT(sum(SO_TIEN),0), FORMAT(COALESCE(sum(IF(LA_DOT_1, 0, SO_TIEN)), 0),0), "
                             "FORMAT(COALESCE(sum(IF(LA_DOT_1, SO_TIEN, 0)), 0),0) from TAM_UNG where KYID = ?"));
    q.addBindValue(kyId);
    if (!q.exec() || !q.next()) {
        qWarning() << "Khong lay duoc tong tam ung:" << q.lastError().text();
        return false;
    }
    *tong = q.value(0).toString();
    if (thuong)
        *thuong = q.value(1).toString();
    if (dot1)
        *dot1 = q.value(2).toString();
    return true;
}

QList<TamUng::Dot1> TamUng::deXuatDot1(int kyId, QString *loi)
{
    QList<Dot1> ds;
    QSqlQuery q;
    // The proposal for 8,200,000 + 500,000 is 3,480,000, divided to 34.8, floored to 34, giving
    // 3,400,000; a monthly pay under 250,000 proposes 0.
    q.prepare(QStringLiteral(
        "SELECT NHAN_VIEN.NHANVIENID, NHAN_VIEN.HO_VA_TEN, PHONG_BAN.TEN_PHONG_BAN, "
        "(SELECT SUM(TAM_UNG.SO_TIEN) FROM TAM_UNG WHERE TAM_UNG.NHANVIENID = NHAN_VIEN.NHANVIENID "
        "AND TAM_UNG.KYID = ? AND TAM_UNG.LA_DOT_1), "
        "FLOOR((NHAN_VIEN.LUONG_THOI_GIAN + NHAN_VIEN.LUONG_CO_BAN_TANG_THEO_TG) * 0.4 / 100000) * 100000 "
        "FROM NHAN_VIEN LEFT JOIN PHONG_BAN ON PHONG_BAN.PHONGBANID = NHAN_VIEN.PHONGBANID "
        "WHERE NHAN_VIEN.DA_NGHI = false ORDER BY PHONG_BAN.TEN_PHONG_BAN, NHAN_VIEN.NHANVIENID"));
    q.addBindValue(kyId);
    if (!q.exec()) {
        *loi = loiCsdl(q.lastError());
        qWarning() << "Loi doc tam ung dot 1:" << *loi;
        return ds;
    }
    while (q.next()) {
        Dot1 d;
        d.nhanVienId = q.value(0).toString();
        d.hoVaTen = q.value(1).toString();
        d.phongBan = q.value(2).toString();
        // SUM over no rows is NULL, which tells "nothing stored" apart from a stored sum of 0;
        // toLongLong() would give 0 for both.
        d.daLuu = !q.value(3).isNull();
        d.soTienDaLuu = q.value(3).toLongLong();
        d.soTien = d.daLuu ? d.soTienDaLuu : q.value(4).toLongLong();
        ds.append(d);
    }
    return ds;
}

bool TamUng::luuDot1(int kyId, const QDate &ngay, const QList<Dot1> &ds, QString *loi)
{
    GiaoDich gd;
    if (!gd.moDau()) {
        *loi = gd.loi();
        return false;
    }
    // Opened on the transaction's connection and passed on to them(), so the deletes and inserts
    // are confirmed together.
    QSqlQuery q(gd.csdl());
    for (const Dot1 &d : ds) {
        // An untouched proposal has daLuu false, so it passes this test and is inserted even
        // though nobody edited it.
        if (d.daLuu && d.soTien == d.soTienDaLuu)
            continue;
        // Several first-instalment rows of one employee collapse into one here, since soTienDaLuu
        // is their sum. Ordinary advances stay.
        q.prepare(QStringLiteral("DELETE FROM TAM_UNG WHERE KYID = ? AND NHANVIENID = ? AND LA_DOT_1"));
        q.addBindValue(kyId);
        q.addBindValue(d.nhanVienId);
        if (!q.exec()) {
            *loi = loiCsdl(q.lastError());
            qWarning() << "Loi luu tam ung dot 1:" << *loi;
            return false;
        }
        if (d.soTien <= 0)
            continue;
        TamUng t;
        t.nhanVienId = d.nhanVienId;
        t.kyId = kyId;
        t.ngay = ngay;
        t.noiDung = QString::fromUtf8(kNoiDungDot1);
        t.soTien = d.soTien;
        t.laDot1 = true;
        if (!them(q, t)) {
            *loi = loiCsdl(q.lastError());
            qWarning() << "Loi luu tam ung dot 1:" << *loi;
            return false;
        }
    }
    if (!gd.xacNhan()) {
        *loi = gd.loi();
        return false;
    }
    return true;
}
