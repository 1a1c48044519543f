/*
 * Supplies the birthday list's SQL and the signer's name, and writes a filled model to a workbook.
 * The functions share no state: the caller runs the statement into a model and passes the model
 * and the name to xuatExcel(). The four selected columns are copied by position, so their order
 * must match the sheet's.
 */
#include "sinhnhat.h"

#include "xlsxdocument.h"

#include <QAbstractItemModel>
#include <QSqlQuery>

QString SinhNhat::cauLenh(int thang)
{
    // The month goes into the text as a formatted int, so it can hold nothing but a number. Both
    // halves of the union must keep the same four columns in the same order.
    return QStringLiteral("select NHAN_VIEN.NHANVIENID,HO_VA_TEN,TEN_CHUC_VU,DATE_FORMAT(NGAY_SINH,'%d/%m/%Y') "
                          "from NHAN_VIEN left join CHUC_VU on CHUC_VU.CHUCVUID = NHAN_VIEN.CHUCVUID "
                          "where DA_NGHI = false and NAM_SINH < 1800 and MONTH(NGAY_SINH) = ")
        + QString::number(thang)
        + QStringLiteral("   union select NHAN_VIEN.NHANVIENID,HO_VA_TEN,TEN_CHUC_VU,NGAY_SINH from NHAN_VIEN "
                         "left join CHUC_VU on CHUC_VU.CHUCVUID = NHAN_VIEN.CHUCVUID  where DA_NGHI = false "
                         "and NAM_SINH > 1800 and MONTH(CURRENT_DATE()) = 1 ");
}

QString SinhNhat::tenGiamDoc()
{
    // The ORDER BY makes the choice repeatable: the lowest CUMKHUVUCID. A failed query or an empty
    // table gives an empty name.
    QSqlQuery q;
    if (q.exec(QStringLiteral("SELECT TEN_GIAM_DOC FROM CUM_KHU_VUC ORDER BY CUMKHUVUCID LIMIT 1")) && q.next())
        return q.value(0).toString();
    return QString();
}

bool SinhNhat::xuatExcel(const QAbstractItemModel *model, const QString &mau, const QString &tep,
                         const QDate &ngay, const QString &giamDoc, QString *loi)
{
    if (tep.trimmed().isEmpty()) {
        *loi = QStringLiteral("Chưa chọn tên tệp");
        return false;
    }
    QXlsx::Document doc(mau);
    const QXlsx::Format thuong;
    doc.write(1, 7, QStringLiteral("Ngày lập: ") + ngay.toString(QStringLiteral("d/M/yyyy")), thuong);
    doc.write(2, 1, QStringLiteral("DANH SÁCH CBNV HƯỞNG CHẾ ĐỘ SINH NHẬT - THÁNG ")
                        + ngay.toString(QStringLiteral("M/yyyy")), thuong);
    QXlsx::Format vien;
    vien.setBorderStyle(QXlsx::Format::BorderThin);
    const int n = model->rowCount();
    for (int i = 0; i < n; ++i) {
        // Data starts at sheet row 5, so i = 0 goes to row 5 and i = 11 to row 16.
        const int r = 5 + i;
        doc.write(r, 1, i + 1, vien);
        for (int c = 0; c < 4; ++c)
            doc.write(r, 2 + c, model->index(i, c).data().toString(), vien);
        // The model has no data for columns 6 and 7; they are written only to carry the border.
        doc.write(r, 6, QString(), vien);
        doc.write(r, 7, QString(), vien);
    }
    // The signatures follow the last data row: 3 employees give cuoi = 7, labels in row 12 and the
    // name in row 18. An empty list is laid out as if it had 12 rows, with labels in row 21.
    const int cuoi = n > 0 ? 4 + n : 16;
    doc.write(cuoi + 5, 2, QStringLiteral("Người lập"), thuong);
    doc.write(cuoi + 5, 6, QStringLiteral("Giám đốc"), thuong);
    doc.write(cuoi + 11, 2, QString(), thuong);
    doc.write(cuoi + 11, 6, giamDoc, thuong);
    if (!doc.saveAs(tep)) {
        *loi = doc.lastError();
        return false;
    }
    return true;
}
