// The maintenance imports of the employee row (birth and start dates, base salaries) and the
// delete of the hired list.
#include "nhanvien.h"

#include "docso.h"
#include "giaodich.h"
#include "xlsxdocument.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QStringList>

namespace {

// A date cell, or "d/M/yyyy" / "yyyy-M-d" text; invalid otherwise.
QDate ngayTuO(const QVariant &o)
{
    if (o.type() == QVariant::Date || o.type() == QVariant::DateTime)
        return o.toDate();
    const QString t = o.toString().trimmed();
    for (const char *mau : {"d/M/yyyy", "yyyy-M-d", "d-M-yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(mau));
        if (d.isValid())
            return d;
    }
    return {};
}

using DocDong = std::function<bool(const QXlsx::Document &, int, QVariantList *, QString *)>;

// Reads the first sheet from row 2: rows without a code are skipped, every other row is read
// by docDong into the values bound before the code in capNhat; then all rows are written in
// one transaction. The first bad row stops it with its sheet and row, changing nothing.
bool nhapSheetDau(const QString &fileName, const QString &capNhat, const DocDong &docDong,
                  const NhanVien::TienDo &tienDo, int *soDong, QString *loi)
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
    const QStringList sheets = doc.sheetNames();
    if (sheets.isEmpty() || !doc.selectSheet(sheets.first())) {
        *loi = QStringLiteral("Tệp không có sheet nào");
        return false;
    }
    const QString sheet = sheets.first();
    const int dongCuoi = doc.dimension().isValid() ? doc.dimension().lastRow() : 1;
    const int tong = qMax(0, dongCuoi - 1);
    const auto huy = [&]() {
        *loi = QStringLiteral("Đã hủy");
        return false;
    };
    QSqlQuery kiem;
    kiem.prepare(QStringLiteral("SELECT 1 FROM NHAN_VIEN WHERE NHANVIENID = ?"));
    QList<QVariantList> dsGhi;
    for (int r = 2; r <= dongCuoi; ++r) {
        if (tienDo && !tienDo(r - 2, tong))
            return huy();
        const QString ma = DocSo::maNhanVien(doc.read(r, 1));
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
        if (!docDong(doc, r, &giaTri, &ly))
            return sai(ly);
        giaTri << ma;
        dsGhi.append(giaTri);
    }
    if (tienDo && !tienDo(tong, tong))
        return huy();
    GiaoDich gd;
    if (!gd.moDau()) {
        *loi = gd.loi();
        return false;
    }
    QSqlQuery ghi(gd.csdl());
    ghi.prepare(capNhat);
    for (const QVariantList &giaTri : qAsConst(dsGhi)) {
        for (const QVariant &v : giaTri)
            ghi.addBindValue(v);
        if (!ghi.exec()) {
            *loi = ghi.lastError().text();
            return false;
        }
    }
    if (!gd.xacNhan()) {
        *loi = gd.loi();
        return false;
    }
    *soDong = dsGhi.size();
    return true;
}

} // namespace

bool NhanVien::importNgaySinhVaNgayVaoLam(const QString &fileName, const TienDo &tienDo)
{
    // An empty cell keeps the stored value; a year alone is 1 January with NAM_SINH the year.
    const QString sql = QStringLiteral(
        "UPDATE NHAN_VIEN SET NGAY_SINH = IF(? , ?, NGAY_SINH), NAM_SINH = IF(?, ?, NAM_SINH), "
        "NGAY_VAO_LAM = COALESCE(?, NGAY_VAO_LAM) WHERE NHANVIENID = ?");
    const DocDong doc = [](const QXlsx::Document &d, int r, QVariantList *giaTri, QString *ly) {
        const QVariant o = d.read(r, 2);
        QDate sinh;
        int nam = 0;
        const bool coSinh = o.isValid() && !o.toString().trimmed().isEmpty();
        if (coSinh) {
            bool laSo = false;
            const double so = o.toString().trimmed().toDouble(&laSo);
            if (laSo && so == double(int(so)) && so > 1800 && so < 2200) {
                nam = int(so);
                sinh = QDate(nam, 1, 1);
            } else {
                sinh = ngayTuO(o);
                if (!sinh.isValid()) {
                    *ly = QStringLiteral("ngày sinh không hợp lệ");
                    return false;
                }
            }
        }
        const QVariant v = d.read(r, 3);
        QVariant vaoLam(QVariant::Date);
        if (v.isValid() && !v.toString().trimmed().isEmpty()) {
            const QDate n = ngayTuO(v);
            if (!n.isValid()) {
                *ly = QStringLiteral("ngày vào làm không hợp lệ");
                return false;
            }
            vaoLam = n;
        }
        *giaTri << coSinh << (coSinh ? QVariant(sinh) : QVariant(QVariant::Date)) << coSinh << nam << vaoLam;
        return true;
    };
    return nhapSheetDau(fileName, sql, doc, tienDo, &soDong, &loi);
}

bool NhanVien::importLuongCoBan(const QString &fileName, const TienDo &tienDo)
{
    const DocDong doc = [](const QXlsx::Document &d, int r, QVariantList *giaTri, QString *ly) {
        qint64 luong = 0;
        if (!DocSo::soTien(d.read(r, 3), &luong)) {
            *ly = QStringLiteral("lương cơ bản không phải là số nguyên");
            return false;
        }
        *giaTri << luong;
        return true;
    };
    return nhapSheetDau(fileName, QStringLiteral("UPDATE NHAN_VIEN SET LUONG_CO_BAN = ? WHERE NHANVIENID = ?"),
                        doc, tienDo, &soDong, &loi);
}

bool NhanVien::xoaMotNhanVien(const QString &id)
{
    if (!xoa(id))
        return false;
    if (query.numRowsAffected() < 1) {
        loi = QStringLiteral("Không có nhân viên %1").arg(id);
        return false;
    }
    return true;
}
