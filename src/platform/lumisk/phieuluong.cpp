#include "phieuluong.h"

#include "docso.h"
#include "giaodich.h"
#include "xlsxdocument.h"

#include <QDate>
#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

namespace {

const int kDongDau = 8;

// One row of a sheet read into the values its insert binds, or the reason it is refused.
using DocDong = std::function<bool(const QXlsx::Document &doc, int row, const QString &ma,
                                   QVariantList *giaTri, QString *ly)>;

// Reads the rows kDongDau..dongCuoi of a sheet (rows without a code skipped, every code an
// employee) and inserts them in one transaction; nothing is stored when a row is bad.
bool nhapSheet(const QString &fileName, const QString &sheet, int dongCuoi, const QString &sqlThem,
               const DocDong &docDong, const PhieuLuong::TienDo &tienDo, QString *loi, int *soDong)
{
    *soDong = 0;
    if (!QFileInfo::exists(fileName)) {
        *loi = QStringLiteral("Không tìm thấy tệp %1").arg(fileName);
        return false;
    }
    QXlsx::Document doc(fileName);
    if (!doc.isLoadPackage()) {
        *loi = QStringLiteral("Không đọc được tệp %1: %2").arg(fileName, doc.lastError());
        return false;
    }
    if (!doc.selectSheet(sheet)) {
        *loi = QStringLiteral("Tệp không có sheet %1").arg(sheet);
        return false;
    }
    QList<QVariantList> dsDong;
    QSqlQuery kiem;
    kiem.prepare(QStringLiteral("SELECT 1 FROM NHAN_VIEN WHERE NHANVIENID = ?"));
    const int tong = qMax(0, dongCuoi - kDongDau + 1);
    const auto huy = [&]() {
        *loi = QStringLiteral("Đã hủy");
        return false;
    };
    for (int r = kDongDau; r <= dongCuoi; ++r) {
        if (tienDo && !tienDo(r - kDongDau, tong))
            return huy();
        const QString ma = DocSo::maNhanVien(doc.read(r, 2));
        if (ma.isEmpty())
            continue;
        const auto sai = [&](const QString &ly) {
            *loi = QStringLiteral("Sheet %1, dòng %2: %3").arg(sheet).arg(r).arg(ly);
            return false;
        };
        kiem.addBindValue(ma);
        if (!kiem.exec())
            return sai(kiem.lastError().text());
        if (!kiem.next())
            return sai(QStringLiteral("không có nhân viên mã %1").arg(ma));
        QVariantList giaTri;
        QString ly;
        if (!docDong(doc, r, ma, &giaTri, &ly))
            return sai(ly);
        dsDong.append(giaTri);
    }
    if (tienDo && !tienDo(tong, tong))
        return huy();
    GiaoDich gd;
    if (!gd.moDau()) {
        *loi = gd.loi();
        return false;
    }
    QSqlQuery ghi(gd.csdl());
    ghi.prepare(sqlThem);
    for (const QVariantList &d : qAsConst(dsDong)) {
        for (const QVariant &v : d)
            ghi.addBindValue(v);
        if (!ghi.exec()) {
            *loi = ghi.lastError().text();
            qWarning() << "Loi nhap sheet" << sheet << *loi;
            return false;
        }
    }
    if (!gd.xacNhan()) {
        *loi = gd.loi();
        return false;
    }
    *soDong = dsDong.size();
    return true;
}

// A date cell: a date, a date-time, text "d/M/yyyy", or empty (mac dinh).
bool docNgay(const QVariant &o, const QDate &macDinh, QDate *ngay)
{
    if (o.userType() == QMetaType::QDate) {
        *ngay = o.toDate();
        return ngay->isValid();
    }
    if (o.userType() == QMetaType::QDateTime) {
        *ngay = o.toDateTime().date();
        return ngay->isValid();
    }
    const QString s = o.toString().trimmed();
    if (s.isEmpty()) {
        *ngay = macDinh;
        return macDinh.isValid();
    }
    *ngay = QDate::fromString(s, QStringLiteral("d/M/yyyy"));
    return ngay->isValid();
}

// A note cell as text; an empty cell stores an empty note, not NULL.
QString ghiChu(const QVariant &o)
{
    const QString s = o.toString().trimmed();
    return s.isNull() ? QStringLiteral("") : s;
}

bool chayXoa(const QString &sql, const QVariantList &binds, QString *loi)
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        *loi = q.lastError().text();
        qWarning() << "Loi xoa thuong:" << *loi;
        return false;
    }
    return true;
}

} // namespace

PhieuLuong::PhieuLuong() = default;

PhieuLuong::~PhieuLuong() = default;

bool PhieuLuong::importTamUng(const QString &fileName, int kyId, int dongCuoi, const TienDo &tienDo)
{
    QSqlQuery ky;
    ky.prepare(QStringLiteral("SELECT NAM, THANG FROM KY WHERE KYID = ?"));
    ky.addBindValue(kyId);
    if (!ky.exec() || !ky.next()) {
        loi = QStringLiteral("Không có kỳ %1").arg(kyId);
        return false;
    }
    const QDate ngayDau(ky.value(0).toInt(), ky.value(1).toInt(), 1);
    const DocDong docDong = [&](const QXlsx::Document &doc, int r, const QString &ma, QVariantList *giaTri,
                                QString *ly) {
        qint64 soTien = 0;
        if (!DocSo::soTien(doc.read(r, 4), &soTien)) {
            *ly = QStringLiteral("số tiền không phải là số nguyên");
            return false;
        }
        QDate ngay;
        if (!docNgay(doc.read(r, 5), ngayDau, &ngay)) {
            *ly = QStringLiteral("ngày tạm ứng không đúng dạng ngày/tháng/năm");
            return false;
        }
        *giaTri = {ma, kyId, ngay, ghiChu(doc.read(r, 6)), soTien};
        return true;
    };
    return nhapSheet(fileName, QStringLiteral("TAMUNG"), dongCuoi,
                     QStringLiteral("INSERT INTO TAM_UNG (NHANVIENID, KYID, NGAY_TAM_UNG, NOI_DUNG, SO_TIEN) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     docDong, tienDo, &loi, &soDong);
}

bool PhieuLuong::ImportThuong(const QString &fileName, int kyId, int dongCuoi, const TienDo &tienDo)
{
    const DocDong docDong = [&](const QXlsx::Document &doc, int r, const QString &ma, QVariantList *giaTri,
                                QString *ly) {
        qint64 soTien = 0;
        if (!DocSo::soTien(doc.read(r, 4), &soTien)) {
            *ly = QStringLiteral("số tiền không phải là số nguyên");
            return false;
        }
        *giaTri = {ma, kyId, ghiChu(doc.read(r, 5)), soTien};
        return true;
    };
    return nhapSheet(fileName, QStringLiteral("THUONGKK"), dongCuoi,
                     QStringLiteral("INSERT INTO THUONG (NHANVIENID, KYID, GHI_CHU, SO_TIEN) VALUES (?, ?, ?, ?)"),
                     docDong, tienDo, &loi, &soDong);
}

bool PhieuLuong::xoaPhieuThuong(int kyId, const QString &nhanVienId)
{
    return chayXoa(QStringLiteral("DELETE FROM THUONG WHERE KYID = ? AND NHANVIENID = ?"), {kyId, nhanVienId},
                   &loi);
}

bool PhieuLuong::xoaTatCaThuongTrongKy(int kyId)
{
    return chayXoa(QStringLiteral("DELETE FROM THUONG WHERE KYID = ?"), {kyId}, &loi);
}
