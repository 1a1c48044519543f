#include "hoantatphieu.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

namespace HoanTatPhieu {

bool tuChoiChuaLuu(QWidget *parent, bool coThayDoi)
{
    if (!coThayDoi)
        return false;
    QMessageBox::warning(parent, QStringLiteral("Chưa lưu phiếu"),
                         QStringLiteral("Phiếu còn thay đổi chưa lưu. Hãy lưu phiếu trước khi hoàn tất."),
                         QMessageBox::Ok);
    return true;
}

void hienHangChuaXuat(QWidget *parent, QSqlQueryModel *model)
{
    QDialog hop(parent);
    hop.setWindowTitle(QStringLiteral("Hàng hóa chưa xuất"));
    hop.setMinimumSize(300, 300);
    auto *bang = new QTableView(&hop);
    bang->setFixedSize(300, 300);
    bang->setModel(model);
    // The lines by part code and issue mark; the slip's own key is not shown.
    const QSqlRecord cot = model->record();
    for (int c = 0; c < cot.count(); ++c) {
        const QString ten = cot.fieldName(c);
        if (ten == QLatin1String("VTPTID"))
            model->setHeaderData(c, Qt::Horizontal, QStringLiteral("Mã phụ tùng"));
        else if (ten == QLatin1String("IS_SU_DUNG"))
            model->setHeaderData(c, Qt::Horizontal, QStringLiteral("Đã xuất kho"));
        else
            bang->hideColumn(c);
    }
    bang->horizontalHeader()->setStretchLastSection(true);
    hop.move(QApplication::primaryScreen()->availableGeometry().center() - QPoint(150, 150));
    hop.exec();
}

} // namespace HoanTatPhieu
