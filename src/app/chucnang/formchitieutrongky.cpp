/*
 * Shows the CHI_TIEU rows of one pay period and adds or deletes a row. The combo box chooses the
 * period: its model m_ky gives the KYID, and m_ds holds the rows for that KYID. Adding and
 * deleting write to the database first and then reload m_ds, so the view follows the table and not
 * the input fields.
 */
#include "formchitieutrongky.h"
#include "ui_formchitieutrongky.h"

#include "common.h"
#include "mohinhsql.h"

#include <QMenu>
#include <QMessageBox>
#include <QSqlQueryModel>

namespace {

const char *const kDanhSachChiTieu = "SELECT KYID,CHITIEUID,SO_TIEN,GHI_CHU,LA_TIEN_MAC FROM CHI_TIEU where KYID = ?";

} // namespace

FormChiTieuTrongKy::FormChiTieuTrongKy(int kyId, QWidget *parent)
    : QWidget(parent), ui(new Ui::FormChiTieuTrongKy), m_kyId(kyId), m_ds(new MoHinhTruyVan),
      m_ky(new MoHinhTruyVan)
{
    // setupUi connects the on_ slots by name, so filling the combo below may already run
    // on_comboBox_currentIndexChanged. Both models must therefore exist before this call.
    ui->setupUi(this);
    Common::napDanhSachKy(ui->comboBox, m_ky, m_kyId);
    // Runs after the combo is filled, so the list ends on m_kyId whatever the filling loaded.
    Common::docDanhSach(m_ds, QString::fromLatin1(kDanhSachChiTieu), {m_kyId}, {}, this);
    ui->treeView->setModel(m_ds);
    ui->dateEdit->setDate(QDate::currentDate());
    m_menu = new QMenu(this);
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->treeView, &QWidget::customContextMenuRequested, this, &FormChiTieuTrongKy::customMenuRequested);
    connect(m_menu->addAction(QStringLiteral("Xóa")), &QAction::triggered, this, &FormChiTieuTrongKy::xoaGhiChu);
    const QStringList tieuDe = {QStringLiteral("Kỳ"), QStringLiteral("MS"), QStringLiteral("Số tiền"),
                                QStringLiteral("Ghi chú"), QStringLiteral("Là tiền mặt")};
    // QSqlQueryModel takes header texts only for columns it already has, so the query comes first.
    for (int c = 0; c < tieuDe.size(); ++c)
        m_ds->setHeaderData(c, Qt::Horizontal, tieuDe.at(c));
    // Only the amount and the note stay visible. Hidden columns remain in the model, where
    // xoaGhiChu reads CHITIEUID from column 1.
    ui->treeView->hideColumn(0);
    ui->treeView->hideColumn(4);
    ui->treeView->hideColumn(1);
    m_chiTieu = new ChiTieu;
}

FormChiTieuTrongKy::~FormChiTieuTrongKy()
{
    delete ui;
    delete m_ds;
    delete m_ky;
    delete m_chiTieu;
}

void FormChiTieuTrongKy::on_comboBox_currentIndexChanged(int row)
{
    // Column 1 of m_ky holds the KYID. Row -1, an empty combo, gives an invalid index and so KYID
    // 0.
    Common::docDanhSach(m_ds, QString::fromLatin1(kDanhSachChiTieu), {m_ky->index(row, 1).data().toInt()}, {}, this);
}

void FormChiTieuTrongKy::on_pushButtonThemGhiChu_clicked()
{
    m_chiTieu->ghiChu = ui->plainTextEdit->toPlainText();
    m_chiTieu->ngayChi = ui->dateEdit->date();
    m_chiTieu->soTien = ui->spinBox->value();
    if (m_chiTieu->themMoi(Common::kyDangChon(ui->comboBox, m_ky).toInt()))
        Common::docLaiDanhSach(m_ds, this);
}

void FormChiTieuTrongKy::customMenuRequested(const QPoint &pos)
{
    m_menu->popup(ui->treeView->viewport()->mapToGlobal(pos));
}

void FormChiTieuTrongKy::xoaGhiChu()
{
    m_query.clear();
    const QModelIndex i = ui->treeView->currentIndex();
    const QString ma = i.isValid() ? m_ds->index(i.row(), 1).data().toString() : QString();
    m_query.prepare(QStringLiteral("DELETE FROM CHI_TIEU WHERE CHITIEUID = ?"));
    m_query.addBindValue(ma);
    if (!m_query.exec())
        return;
    // -1 means that the driver cannot tell the number of rows. A delete that matched nothing gives
    // 0 and goes on to the reload.
    if (m_query.numRowsAffected() == -1) {
        QMessageBox::warning(this, QStringLiteral("Lỗi xóa"),
                             QStringLiteral("Không thể xóa được ghi chú này xin kiểm tra lại"));
        return;
    }
    Common::docLaiDanhSach(m_ds, this);
}
