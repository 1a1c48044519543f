#include "hoantatphieu.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSqlQueryModel>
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
    hop.move(QApplication::primaryScreen()->availableGeometry().center() - QPoint(150, 150));
    hop.exec();
}

} // namespace HoanTatPhieu
