#include "nhapsheet.h"
#include "baoloi.h"

#include "docso.h"
#include "giaodich.h"
#include "xlsxcellrange.h"
#include "xlsxdocument.h"
#include "xlsxstream.h"

#include <QFileInfo>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

template<typename CoCongThuc>
QString congThucChuaTinhO(int row, int cotDau, int cotCuoi, CoCongThuc coCongThuc)
{
    for (int c = cotDau; c <= cotCuoi; ++c) {
        bool coGiaTri = false;
        if (coCongThuc(c, &coGiaTri) && !coGiaTri)
            return QStringLiteral("ô %1 là công thức chưa có giá trị đã tính")
                .arg(QXlsx::CellRange::thamChieu(row, c));
    }
    return QString();
}

} // namespace

QString NhapSheet::congThucChuaTinh(const QXlsx::Document &doc, int row, int cotDau, int cotCuoi)
{
    return congThucChuaTinhO(row, cotDau, cotCuoi, [&](int c, bool *co) { return doc.hasFormula(row, c, co); });
}

QString NhapSheet::congThucChuaTinh(const QXlsx::RowReader &dong, int cotDau, int cotCuoi)
{
    return congThucChuaTinhO(dong.row(), cotDau, qMin(cotCuoi, dong.lastColumn()),
                             [&](int c, bool *co) { return dong.hasFormula(c, co); });
}

bool NhapSheet::nhap(const CachNhap &cach, const DocDong &docDong, const TienDo &tienDo, int *soDong,
                     QString *loi)
{
    *soDong = 0;
    if (!QFileInfo::exists(cach.tep)) {
        *loi = QStringLiteral("Không tìm thấy tệp %1").arg(cach.tep);
        return false;
    }
    QXlsx::Document doc(cach.tep);
    if (!doc.isLoadPackage()) {
        *loi = QStringLiteral("Không đọc được tệp %1: %2").arg(cach.tep, doc.lastError());
        return false;
    }
    QString sheet = cach.sheet;
    if (sheet.isEmpty()) {
        const QStringList sheets = doc.sheetNames();
        if (sheets.isEmpty() || !doc.selectSheet(sheets.first())) {
            *loi = QStringLiteral("Tệp không có sheet nào");
            return false;
        }
        sheet = sheets.first();
    } else if (!doc.selectSheet(sheet)) {
        *loi = QStringLiteral("Tệp không có sheet %1").arg(sheet);
        return false;
    }
    const int dongCuoi = cach.dongCuoi >= 0 ? cach.dongCuoi
                                            : (doc.dimension().isValid() ? doc.dimension().lastRow() : 0);
    const int cotCuoi = doc.dimension().isValid() ? doc.dimension().lastColumn() : cach.cotMa;
    const int tong = qMax(0, dongCuoi - cach.dongDau + 1);
    const auto huy = [&]() {
        *loi = QStringLiteral("Đã hủy");
        return false;
    };
    QSqlQuery kiem;
    kiem.prepare(QStringLiteral("SELECT 1 FROM NHAN_VIEN WHERE NHANVIENID = ?"));
    QList<QVariantList> dsGhi;
    for (int r = cach.dongDau; r <= dongCuoi; ++r) {
        if (tienDo && !tienDo(r - cach.dongDau, tong))
            return huy();
        const auto sai = [&](const QString &ly) {
            *loi = QStringLiteral("Sheet %1, dòng %2: %3").arg(sheet).arg(r).arg(ly);
            return false;
        };
        const QString congThuc = congThucChuaTinh(doc, r, 1, cotCuoi);
        if (!congThuc.isEmpty())
            return sai(congThuc);
        const QString ma = DocSo::maNhanVien(doc.read(r, cach.cotMa));
        if (ma.isEmpty())
            continue;
        kiem.addBindValue(ma);
        if (!kiem.exec())
            return sai(loiCsdl(kiem.lastError()));
        if (!kiem.next())
            return sai(QStringLiteral("không có nhân viên mã %1").arg(ma));
        QVariantList giaTri;
        QString ly;
        if (!docDong(doc, r, ma, &giaTri, &ly))
            return sai(ly);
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
    ghi.prepare(cach.sqlGhi);
    for (const QVariantList &giaTri : qAsConst(dsGhi)) {
        for (const QVariant &v : giaTri)
            ghi.addBindValue(v);
        if (!ghi.exec()) {
            *loi = loiCsdl(ghi.lastError());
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
