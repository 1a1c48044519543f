/*
 * Manages suppliers through an entry form and an editable grid over the same table. The form's
 * values go through m_banGhi straight into the database, while grid edits and deletions wait in
 * the manual-submit model until on_pushButton_Luu_clicked writes them. Every reading of the grid
 * goes through chonLai, which logs a failure. The search puts a condition on the model and then
 * selects again. A new supplier code is placed in the form at the start and again after each
 * attempt to add a supplier that passes the required-field check.
 */
#include "kd_nhacungcap.h"
#include "ui_kd_nhacungcap.h"
#include "chuoitab.h"

#include "banglocgan.h"
#include "baoloi.h"
#include "customproxymodel.h"
#include "dialognhacc.h"
#include "luoidanhmuc.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QMenu>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QDebug>

KD_NhaCungCap::KD_NhaCungCap(QWidget *parent) : QDialog(parent), ui(new Ui::KD_NhaCungCap)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);

    m_model = new BangLocGan(this, QSqlDatabase::database());
    m_model->setTable(m_banGhi.tableName());
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    chonLai();
    // Headings by position for columns 0 to 15; columns 0 and 16 are hidden below.
    const QStringList tieuDe = {
        QStringLiteral("Mã NCC"), QStringLiteral("Mã số thuế"), QStringLiteral("Tên"),
        QStringLiteral("Tên doanh nghiệp"), QStringLiteral("Địa chỉ"), QStringLiteral("Mẫu số"),
        QStringLiteral("Ký hiệu"), QStringLiteral("Số điện thoại"), QStringLiteral("Tên người liên hệ"),
        QStringLiteral("SĐT người liên hệ"), QStringLiteral("Fax"), QStringLiteral("STK"),
        QStringLiteral("Tên ngân hàng"), QStringLiteral("Email"), QStringLiteral("Web"), QStringLiteral("Viết tắt")};
    for (int c = 0; c < tieuDe.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, tieuDe.at(c), Qt::EditRole);

    m_proxy = new CustomProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // Digit strings (tax code, invoice form and series, phones, fax, account) as typed.
    for (int c : {1, 5, 6, 7, 9, 10, 11})
        m_proxy->mapText[c] = true;
    ui->tableViewKH->setModel(m_proxy);
    ui->tableViewKH->setColumnHidden(0, true);
    ui->tableViewKH->setColumnHidden(16, true);
    khoaCotMa(ui->tableViewKH, 0);
    datTatCaTheoNoiDung(ui->tableViewKH->horizontalHeader());
    ui->tableViewKH->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));

    m_menu = new QMenu(this);
    connect(m_menu->addAction(QStringLiteral("Xóa")), &QAction::triggered, this, &KD_NhaCungCap::xoaKhachHang);
    // The menu belongs to the row numbers, not to the cells. Without this policy the header would
    // not emit customContextMenuRequested and the menu could not open.
    ui->tableViewKH->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableViewKH->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &KD_NhaCungCap::customMenuRequested);

    m_nhomKhach = new MoHinhTruyVan(this);
    lamMoiCb();

    // Gives the form a code to start with, so that the first supplier can be added straight away.
    ui->lineEditMaKH->setText(NhaCungCap::maMoi());
}

KD_NhaCungCap::~KD_NhaCungCap() = default;

void KD_NhaCungCap::chonLai()
{
    if (!m_model->select())
        qWarning() << "KD_NhaCungCap:" << m_model->lastError().text();
}

// Adds a supplier from the form. The name and the address must be filled in; the check comes
// first, so nothing in the form or the record changes when one is missing.
void KD_NhaCungCap::on_pushButton_clicked()
{
    if (ui->lineEditTenDonVienDonVi->text().isEmpty() || ui->plainTextEditDc->toPlainText().isEmpty())
        return void(baoLoi(this, QStringLiteral("Error"), QStringLiteral("Tên nhà cung cấp hoặc địa chỉ không được rỗng")));
    // Clears the reused record before ganNhaCungCap fills it from the form, so no value of an
    // earlier attempt is carried over.
    m_banGhi.clean();
    ganNhaCungCap(*ui, m_banGhi);
    if (!m_banGhi.themVoiMaMoi(ui->lineEditMaKH->text())) {
        // The next attempt must not meet the same code again.
        ui->lineEditMaKH->setText(NhaCungCap::maMoi());
        return void(baoLoi(this, QStringLiteral("Error"),
                           chuLoi(QStringLiteral("Bạn hãy thử lại, or kiểm tra lại mạng "), m_banGhi.thongBaoLoi)));
    }
    QMessageBox::information(this, QStringLiteral("Thông báo"), QStringLiteral("Lưu thành công"));
    // Emptied only after a successful insert; after a failure only the code changes and the rest
    // can be sent again. The code field is among those cleared, so the new code has to be set
    // after this loop.
    for (QLineEdit *e : {ui->lineEditMaKH, ui->lineEditMST, ui->lineEditTenDonVienDonVi, ui->lineEditSoDienThoai,
                         ui->lineEditFax, ui->lineEditEmail, ui->lineEditWeb_2, ui->lineEditSTK, ui->lineEditTenNH,
                         ui->lineEditTen, ui->lineEditDienThoaiNLH})
        e->clear();
    ui->plainTextEditDc->clear();
    ui->lineEditMaKH->setText(NhaCungCap::maMoi());
    // The supplier was inserted outside the grid's model and appears only after a new select.
    chonLai();
}

// Writes the pending grid edits and deletions. On failure it returns before touching the form, so
// nothing typed there is lost; on success the form gets a fresh code and some of its fields are
// emptied.
void KD_NhaCungCap::on_pushButton_Luu_clicked()
{
    if (!luuLuoiHoacBaoLoi(this, {m_model}))
        return;
    ui->lineEditMaKH->clear();
    ui->lineEditMaKH->setText(NhaCungCap::maMoi());
    for (QLineEdit *e : {ui->lineEditMST, ui->lineEditSoDienThoai, ui->lineEditTen, ui->lineEditTenDonVienDonVi})
        e->clear();
}

// Opens the supplier dialog with an empty code and reads the grid again when it closes, so that a
// supplier saved there shows up.
void KD_NhaCungCap::on_toolButton_clicked()
{
    auto *d = new DialogNhaCC(QString(), this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
    chonLai();
}

// Builds the condition and its values together from the search text; they must reach datLoc as a
// pair. datLoc comes before chonLai so that the select runs with the new condition.
void KD_NhaCungCap::on_editsearch_returnPressed()
{
    QVariantList giaTri;
    const QString dieuKien = NhaCungCap::dieuKienTim(ui->editsearch->text(), &giaTri);
    m_model->datLoc(dieuKien, giaTri);
    chonLai();
    qDebug() << m_model->query().lastQuery();
}

// The button and the Enter key share one search path.
void KD_NhaCungCap::on_buttontim_clicked()
{
    on_editsearch_returnPressed();
}

void KD_NhaCungCap::customMenuRequested(const QPoint &pos)
{
    hienMenuDong(ui->tableViewKH, m_menu, pos);
}

// Works on the supplier grid: the row is only marked here, and on_pushButton_Luu_clicked carries
// out the deletion.
void KD_NhaCungCap::xoaKhachHang()
{
    // Below the last row no row is current: nothing to mark.
    const int row = dongHienTai(ui->tableViewKH);
    if (row >= 0)
        m_model->removeRows(row, 1);
}

// Runs the customer group query into the existing model, so a repeated call refreshes the same
// object. A failure is only logged.
void KD_NhaCungCap::lamMoiCb()
{
    m_nhomKhach->setQuery(QStringLiteral("SELECT TEN, NHOMKHID FROM NHOM_KHACH_HANG"));
    if (m_nhomKhach->lastError().isValid())
        qDebug() << "KD_NhaCungCap: nhom khach hang" << m_nhomKhach->lastError().text();
}
