/*
 * Passes the chosen .xlsx workbook to HopDong::importHopDong with a progress callback, then shows
 * the counts or the error text. Leaving the file dialog without a choice does nothing.
 */
#include "nhaphopdong.h"
#include "baoloi.h"

#include "hopdong.h"
#include "tientrinh.h"

#include <QFileDialog>
#include <QMessageBox>

void NhapHopDong::chay(QWidget *cha)
{
    QFileDialog hop(cha);
    hop.setFileMode(QFileDialog::ExistingFile);
    hop.setNameFilter(QStringLiteral("Excel (*.xlsx)"));
    if (!hop.exec() || hop.selectedFiles().isEmpty())
        return;
    HopDong hd;
    bool ok = false;
    {
        // Lives in its own block so that it is destroyed before the result box opens.
        TienTrinh t(QStringLiteral("Nhập hợp đồng"), cha);
        ok = hd.importHopDong(hop.selectedFiles().constFirst(), t.baoCao());
    }
    if (ok)
        hopChu(cha, QMessageBox::Information, QStringLiteral("Import hop dong"),
               QStringLiteral("Đã nhập %1 hợp đồng, bỏ qua %2 hợp đồng đã có.")
                   .arg(hd.soNhap)
                   .arg(hd.soDaCo));
    else
        hopChu(cha, QMessageBox::Warning, QStringLiteral("Import hop dong"),
               QStringLiteral("Không nhập được hợp đồng, dữ liệu không thay đổi.\n") + hd.loi);
}
