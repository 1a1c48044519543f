/*
 * Lists the rows of MAU_DONG_THUNG in a read-only grid and lets the user add, delete or open a
 * template. Adding and deleting go straight to the database through the shared record m_banGhi,
 * not through the grid's model, so each is followed by a new select. A double-click passes the
 * code in column 0 to the editor dialog.
 */
#include "kd_maudongthung.h"
#include "ui_kd_maudongthung.h"

#include "baoloi.h"
#include "customproxymodel.h"
#include "kd_mauchitietdongthung.h"
#include "luoidanhmuc.h"
#include "maudongthung.h"
#include "mohinhsql.h"
#include "cotluoi.h"
#include "chuoitab.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlTableModel>

KD_MauDongThung::KD_MauDongThung(QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_MauDongThung), m_banGhi(new MauDongThung)
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->tableView);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_model = new MoHinhBang(this, QSqlDatabase::database());
    m_model->setTable(QStringLiteral("MAU_DONG_THUNG"));
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!m_model->select())
        qDebug() << "KD_MauDongThung" << m_model->lastError().text();
    m_proxy = new CustomProxyModel(this);
    m_proxy->setSourceModel(m_model);
    ui->tableView->setModel(m_proxy);
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Headings go by position and must follow the column order of the table: 0 is the code, 12 the
    // vehicle model. Column 13 gets none, as it is hidden below together with 1, 2, 11 and 12.
    const QStringList tieuDe{QStringLiteral("Mã"), QStringLiteral("Mã NCC"), QStringLiteral("Mã loại thùng"),
                             QStringLiteral("Mô tả"), QStringLiteral("Trọng lượng thùng"),
                             QStringLiteral("Tải trọng HH "), QStringLiteral("Giá nhập"), QStringLiteral("Giá bán"),
                             QStringLiteral("Tổng trọng tải"), QStringLiteral("Kích thước lọt lòng"),
                             QStringLiteral("Kích thước phủ bì"), QStringLiteral("Số chỗ ngồi"),
                             QStringLiteral("Model xe")};
    for (int c = 0; c < tieuDe.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, tieuDe.at(c));
    // The heading of column 5 is shortened to save width; the full wording is kept as its status
    // tip.
    m_model->setHeaderData(5, Qt::Horizontal, QStringLiteral("Tải trọng hàng hóa dự kiến "), Qt::StatusTipRole);
    for (int c : {1, 2, 11, 12, 13})
        ui->tableView->setColumnHidden(c, true);
    datTatCaTheoNoiDung(ui->tableView->horizontalHeader());
    ui->tableView->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));

    m_menu = ganMenuDong(ui->tableView, QStringLiteral("Xóa"), this);
}

KD_MauDongThung::~KD_MauDongThung() = default;

void KD_MauDongThung::on_buttonBox_accepted()
{
    if (luuLuoiHoacBaoLoi(this, {m_model}))
        accept();
}

// Adds a template from a code and a description, both required. The remaining columns are filled
// in later, in the editor.
void KD_MauDongThung::on_pushButton_clicked()
{
    const QString ma = ui->lineEdit_Ma->text();
    // A code of blanks only would be a key nobody can tell apart.
    if (ma.trimmed().isEmpty()) {
        baoLoi(this, QStringLiteral("Thiếu thông tin"), QStringLiteral("Xin hãy điền mã cho mẫu này "));
        return;
    }
    const QString moTa = ui->lineEdit->text();
    if (moTa.isEmpty())
        return;
    // The same record object serves adding and deleting, so values left from the previous use are
    // cleared first.
    m_banGhi->clean();
    m_banGhi->DONGTHUNGID = ma;
    m_banGhi->MO_TA = moTa;
    if (!m_banGhi->insert()) {
        baoLoi(this, QStringLiteral("Error"), chuLoi(QStringLiteral("Khong the them moi "), m_banGhi->thongBaoLoi));
        return;
    }
    // The new row was inserted outside the model, so the grid must be read again to show it. The
    // inputs are cleared only here, after success; a failed insert keeps what was typed.
    m_model->select();
    ui->lineEdit_Ma->clear();
    ui->lineEdit->clear();
}

void KD_MauDongThung::customMenuRequested(const QPoint &pos)
{
    hienMenuDong(ui->tableView, m_menu, pos);
}

// Deletes the current template at once, without waiting for OK. The key is read from column 0 of
// the source model.
void KD_MauDongThung::xoa()
{
    const int r = dongHienTai(ui->tableView);
    if (r < 0)
        return;
    m_banGhi->clean();
    // The parts go with the template (ON DELETE CASCADE), in the same statement.
    if (!m_banGhi->remove(m_model->data(m_model->index(r, 0)))) {
        baoLoi(this, QStringLiteral("Error"), chuLoi(QStringLiteral("Loi xoa "), m_banGhi->thongBaoLoi));
        return;
    }
    m_model->select();
}

void KD_MauDongThung::on_tableView_doubleClicked(const QModelIndex &index)
{
    // The proxy's row may differ from the model's row, so the index is mapped before the code is
    // read.
    const int r = m_proxy->mapToSource(index).row();
    auto *d = new KD_MauChiTietDongThung(m_model->data(m_model->index(r, 0)).toString(), this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}
