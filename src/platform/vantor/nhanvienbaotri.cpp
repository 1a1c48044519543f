// The maintenance imports of the employee row (birth and start dates, base salaries) and the
// delete of the hired list.
#include "nhanvien.h"

#include "docso.h"
#include "nhapsheet.h"
#include "xlsxdocument.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QStringList>

namespace {

// A date the database stores (years 1 to 9999).
QDate trongLich(const QDate &d)
{
    return d.isValid() && d.year() >= 1 && d.year() <= 9999 ? d : QDate();
}

// A date cell, or "d/M/yyyy" / "yyyy-M-d" text; invalid otherwise, and past the year 9999.
QDate ngayTuO(const QVariant &o)
{
    if (o.type() == QVariant::Date || o.type() == QVariant::DateTime)
        return trongLich(o.toDate());
    const QString t = o.toString().trimmed();
    for (const char *mau : {"d/M/yyyy", "yyyy-M-d", "d-M-yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(mau));
        if (d.isValid())
            return trongLich(d);
    }
    return {};
}

using DocDong = std::function<bool(const QXlsx::Document &, int, QVariantList *, QString *)>;

// The first sheet from row 2, codes in column 1; docDong reads the values bound before the code.
bool nhapSheetDau(const QString &fileName, const QString &capNhat, const DocDong &docDong,
                  const NhanVien::TienDo &tienDo, int *soDong, QString *loi)
{
    NhapSheet::CachNhap cach;
    cach.tep = fileName;
    cach.sqlGhi = capNhat;
    const auto docVaMa = [&docDong](const QXlsx::Document &doc, int r, const QString &ma, QVariantList *giaTri,
                                    QString *ly) {
        if (!docDong(doc, r, giaTri, ly))
            return false;
        *giaTri << ma;
        return true;
    };
    return NhapSheet::nhap(cach, docVaMa, tienDo, soDong, loi);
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

