// The maintenance imports of the employee row (birth and start dates, base salaries) and the
// delete of the hired list.
#include "nhanvien.h"

#include "docngay.h"
#include "docso.h"
#include "nhapsheet.h"
#include "xlsxstream.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QStringList>

namespace {

using DocDong = std::function<bool(const QXlsx::RowReader &, QVariantList *, QString *)>;

// The first sheet from row 2, codes in column 1, the columns cot read; docDong reads the values
// bound before the code.
bool nhapSheetDau(const QString &fileName, const QString &capNhat, const QVector<NhapSheet::CotNhap> &cot,
                  const DocDong &docDong, const NhanVien::TienDo &tienDo, int *soDong, QString *loi)
{
    NhapSheet::CachNhap cach;
    cach.tep = fileName;
    cach.sqlGhi = capNhat;
    cach.cot = cot;
    // The code goes in last because the UPDATE statements given to this helper end in WHERE
    // NHANVIENID = ?. A row that docDong refuses returns before that, with its reason in ly.
    const auto docVaMa = [&docDong](const QXlsx::RowReader &doc, const QString &ma, QVariantList *giaTri, QString *ly) {
        if (!docDong(doc, giaTri, ly))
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
    // Appends five values in placeholder order: flag, birth date, flag, year, start date. The
    // placeholders are positional, so a value is bound even where the flag makes the UPDATE keep
    // the stored one.
    const DocDong doc = [](const QXlsx::RowReader &d, QVariantList *giaTri, QString *ly) {
        const QVariant o = d.read(2);
        QDate sinh;
        // Stays 0 for a full birth date, and that 0 is written to NAM_SINH, replacing a year
        // stored earlier.
        int nam = 0;
        const bool coSinh = o.isValid() && !o.toString().trimmed().isEmpty();
        if (coSinh) {
            bool laSo = false;
            const double so = o.toString().trimmed().toDouble(&laSo);
            if (laSo && so == double(int(so)) && so > 1800 && so < 2200) {
                // Whole numbers strictly between 1800 and 2200 count as years: 1985 gives nam 1985
                // and sinh 1985-01-01. Anything else in the cell, a larger number included, has to
                // be read as a date by DocNgay::tuO.
                nam = int(so);
                sinh = QDate(nam, 1, 1);
            } else if (DocNgay::tuO(o, &sinh) != DocNgay::CoNgay) {
                *ly = DocNgay::lyDo(o, 2, QStringLiteral("ngày sinh"));
                return false;
            }
        }
        const QVariant v = d.read(3);
        // Remains a null date when the cell is empty, so COALESCE falls back to the stored
        // NGAY_VAO_LAM.
        QVariant vaoLam(QVariant::Date);
        QDate n;
        switch (DocNgay::tuO(v, &n)) {
        case DocNgay::Sai:
            *ly = DocNgay::lyDo(v, 3, QStringLiteral("ngày vào làm"));
            return false;
        case DocNgay::CoNgay:
            vaoLam = n;
            break;
        case DocNgay::Trong:
            break;
        }
        *giaTri << coSinh << (coSinh ? QVariant(sinh) : QVariant(QVariant::Date)) << coSinh << nam << vaoLam;
        return true;
    };
    return nhapSheetDau(fileName, sql, {{2, "ngày sinh"}, {3, "ngày vào làm"}}, doc, tienDo, &soDong, &loi);
}

bool NhanVien::importLuongCoBan(const QString &fileName, const TienDo &tienDo)
{
    // Yields just the amount; nhapSheetDau adds the code, which fills the two placeholders of the
    // UPDATE. An amount that cannot be read returns before anything is appended.
    const DocDong doc = [](const QXlsx::RowReader &d, QVariantList *giaTri, QString *ly) {
        qint64 luong = 0;
        if (!DocSo::soTien(d.read(3), &luong)) {
            *ly = QStringLiteral("lương cơ bản không phải là số nguyên");
            return false;
        }
        *giaTri << luong;
        return true;
    };
    return nhapSheetDau(fileName, QStringLiteral("UPDATE NHAN_VIEN SET LUONG_CO_BAN = ? WHERE NHANVIENID = ?"),
                        {{3, "lương cơ bản"}}, doc, tienDo, &soDong, &loi);
}

