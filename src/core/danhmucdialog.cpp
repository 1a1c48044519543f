/*
 * Runs one catalogue screen from a configuration. The constructor cuts the shared form down to the
 * inputs the configuration asks for, reads the table and sets up the grid. Adding and deleting go
 * through the record object straight to the database, and the grid's model is then read again;
 * edits made in the grid wait in the model until OK writes them. An input the constructor removed
 * is a null pointer, which the later methods test before they use it.
 */
#include "danhmucdialog.h"
#include "ui_danhmucdialog.h"

#include "baoloi.h"
#include "common.h"
#include "config_sqlconnect.h"
#include "customproxymodel.h"
#include "dqmodel.h"
#include "luoidanhmuc.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QSqlError>
#include <QTimer>

DanhMucDialog::DanhMucDialog(const CauHinhDanhMuc &cauHinh, DQModel *banGhi, QWidget *parent)
    : QDialog(parent), m_ch(cauHinh), ui(new Ui::DanhMucDialog), m_banGhi(banGhi)
{
    // Slots named on_<object>_<signal> are connected in here by object name, which is why no
    // connect for OK's accepted signal stands below.
    ui->setupUi(this);
    resize(m_ch.kichThuoc);
    setWindowTitle(m_ch.tieuDe);
    // The form holds every input any catalogue has; those this one lacks go.
    if (!m_ch.coSpinBox) {
        delete ui->spinBox;
        // Null marks the input as absent: on_pushButton_clicked and themDong test these pointers
        // before they read or reset a box.
        ui->spinBox = nullptr;
    }
    if (!m_ch.coDiaChi) {
        delete ui->lineEditDiaChi;
        ui->lineEditDiaChi = nullptr;
    }
    if (m_ch.cotSoThuc.isEmpty()) {
        delete ui->doubleSpinBox;
        ui->doubleSpinBox = nullptr;
    }
    if (m_ch.kieuKhoa != CauHinhDanhMuc::GoTay) {
        delete ui->lineEditMa;
        ui->lineEditMa = nullptr;
    } else {
        ui->lineEditMa->setObjectName(m_ch.tenOMa);
        ui->lineEditMa->setPlaceholderText(m_ch.goiYMa);
    }
    ui->lineEdit->setObjectName(m_ch.tenOTen);
    ui->lineEdit->setPlaceholderText(m_ch.goiYTen);
    // References to the form's own pointers, so that deleting a label through n.first also leaves
    // the ui member null, not dangling.
    const std::pair<QLabel *&, QString> nhan[] = {
        {ui->labelMa, m_ch.nhanMa}, {ui->labelTen, m_ch.nhanTen}, {ui->labelDonVi, m_ch.nhanDonVi}};
    for (const auto &n : nhan) {
        if (n.second.isEmpty()) {
            delete n.first;
            n.first = nullptr;
        } else {
            n.first->setText(n.second);
        }
    }
    if (m_ch.coDonVi) {
        // Only read: feeds the combo with the units' names.
        m_donVi = new MoHinhBang(this, QSqlDatabase::database());
        m_donVi->setTable(QStringLiteral("DVT"));
        m_donVi->setEditStrategy(QSqlTableModel::OnManualSubmit);
        if (!m_donVi->select())
            qWarning() << "DanhMucDialog: DVT" << m_donVi->lastError().text();
        ui->comboBox->setModel(m_donVi);
        // Column 1 is the name shown; themDong reads column 0 of the same row for the unit's code.
        ui->comboBox->setModelColumn(1);
    } else {
        delete ui->comboBox;
        ui->comboBox = nullptr;
    }

    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The check box's state becomes the grid's enabled state; the constructor ends with the grid
    // disabled.
    connect(ui->checkBoxChoPhepSua, &QCheckBox::clicked, ui->tableView, &QWidget::setEnabled);

    m_model = new MoHinhBang(this, QSqlDatabase::database());
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    // A table that could not be read has no columns to show: its message said why, and the
    // dialog closes as soon as it is opened.
    if (!docBang())
        QTimer::singleShot(0, this, &QDialog::reject);

    // Built even after a failed read: the timer closes the dialog only once an event loop runs,
    // and until then the members have to be valid.
    m_proxy = new CustomProxyModel(this);
    m_proxy->setSourceModel(m_model);
    ui->tableView->setModel(m_proxy);
    datLuoi();

    m_menu = ganMenuDong(ui->tableView, m_ch.chuXoa, this);
    ui->tableView->setEnabled(false);
}

// Defined here, where Ui::DanhMucDialog and DQModel are complete types, as the unique_ptr members
// need to delete them.
DanhMucDialog::~DanhMucDialog() = default;

// The loop has no end condition but ends by the second pass at the latest: pass 0 goes on only
// when the connection was reported reopened (DaMoLai), and pass 1 returns true or shows the
// message and returns false.
bool DanhMucDialog::docBang()
{
    QSqlDatabase db = m_model->database();
    config_sqlconnect::damBaoKetNoi(db);
    for (int lan = 0;; ++lan) {
        // The table's columns are read with it: a table set while the server was away has none.
        m_model->setTable(m_banGhi->tableName());
        if (m_model->select())
            return true;
        QSqlError e = m_model->lastError();
        // The model's error may not show that the connection is gone; when the connection's own
        // error does, or it is closed, that error is the one handed to xuLyMatKetNoi.
        if (!config_sqlconnect::laMatKetNoi(e) && (config_sqlconnect::laMatKetNoi(db.lastError()) || !db.isOpen()))
            e = db.lastError();
        const auto kq = config_sqlconnect::xuLyMatKetNoi(db, e, m_banGhi->tableName());
        if (kq == config_sqlconnect::KetQuaMoLai::DaMoLai && lan == 0)
            continue;
        // Parented to the dialog's parent, because this runs in the constructor, before the dialog
        // itself is on screen.
        hopChu(parentWidget(), QMessageBox::Warning, m_ch.tieuDe,
               chuLoiCsdl(QStringLiteral("Không đọc được danh mục."), e, config_sqlconnect::ghiChu(kq)));
        return false;
    }
}

void DanhMucDialog::datLuoi()
{
    QHeaderView *h = ui->tableView->horizontalHeader();
    // The general mode goes first, so that a mode in coCot replaces it for its own column; the
    // other way round it would overwrite them all.
    if (m_ch.tatCaTheoNoiDung)
        datTatCaTheoNoiDung(h);
    for (auto it = m_ch.coCot.cbegin(); it != m_ch.coCot.cend(); ++it)
        datCheDoCot(h, it.key(), it.value());
    for (int c : qAsConst(m_ch.cotAn))
        ui->tableView->setColumnHidden(c, true);
    for (int c : qAsConst(m_ch.cotKhoa))
        khoaCotMa(ui->tableView, c);
    if (m_ch.toMauTieuDe)
        ui->tableView->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));
    for (auto it = m_ch.canhLe.cbegin(); it != m_ch.canhLe.cend(); ++it)
        m_proxy->mapAlign[it.key()] = it.value();
    for (auto it = m_ch.tieuDeCot.cbegin(); it != m_ch.tieuDeCot.cend(); ++it)
        m_model->setHeaderData(it.key(), Qt::Horizontal, it.value(), Qt::EditRole);
}

// An invalid QVariant means that no key could be drawn: an empty code or a negative number. A
// number 12 comes back as 12 for SoNguyen and as the text "12" for SoDangChu. GoTay does not
// belong here, and the caller asks only when there is no code box.
QVariant DanhMucDialog::khoaMoi()
{
    if (m_ch.kieuKhoa == CauHinhDanhMuc::MaTienTo) {
        const QString bang = m_ch.bangMa.isEmpty() ? m_banGhi->tableName() : m_ch.bangMa;
        const QString ma = common::getIndex(bang, m_ch.tienTo, m_banGhi->primaryKeyName(), true);
        return ma.isEmpty() ? QVariant() : QVariant(ma);
    }
    const int n = common::getIndexNumber(m_banGhi->tableName());
    if (n < 0)
        return {};
    return m_ch.kieuKhoa == CauHinhDanhMuc::SoNguyen ? QVariant(n) : QVariant(QString::number(n));
}

void DanhMucDialog::on_buttonBox_accepted()
{
    if (!luuLuoiHoacBaoLoi(this, {m_model}))
        return;
    accept();
    if (!m_ch.thongBaoDaLuu.isEmpty())
        thongTin(this, QStringLiteral("Thông tin"), m_ch.thongBaoDaLuu);
}

// Adds one row from the boxes. They are cleared only after the row is stored, so a failed add
// leaves the user's input in place for another try.
void DanhMucDialog::on_pushButton_clicked()
{
    const QString ten = ui->lineEdit->text();
    const QString ma = ui->lineEditMa ? ui->lineEditMa->text() : QString();
    if (ui->lineEditMa ? ma.trimmed().isEmpty() : ten.isEmpty())
        return;
    // An insert that met a lost connection is not repeated: the connection is made sure of first.
    QString loi;
    if (!config_sqlconnect::kiemTraKetNoi(m_model->database(), &loi)) {
        baoLoi(this, m_ch.tieuDeLoiThem, chuLoi(m_ch.chuLoiThem, loi));
        return;
    }
    // A drawn code that another instance stored meanwhile gets one fresh draw.
    const int soLan = ui->lineEditMa ? 1 : 2;
    // With a drawn key, pass 0 may fail on a key that daCoKhoa then finds stored, and pass 1 draws
    // another; a failure there is reported.
    for (int lan = 0; lan < soLan; ++lan) {
        const QVariant khoa = ui->lineEditMa ? QVariant(ma) : khoaMoi();
        if (!khoa.isValid()) {
            baoLoi(this, m_ch.tieuDeLoiThem, chuLoi(m_ch.chuLoiThem, common::lastError()));
            return;
        }
        if (themDong(khoa, ten))
            break;
        if (lan + 1 < soLan && daCoKhoa(khoa))
            continue;
        // daCoKhoa runs a query of its own and does not touch the record, so thongBaoLoi still
        // holds the insert's message.
        baoLoi(this, m_ch.tieuDeLoiThem, chuLoi(m_ch.chuLoiThem, m_banGhi->thongBaoLoi));
        return;
    }
    // The record wrote past the model, so the grid shows the new row only after this read.
    m_model->select();
    if (!m_ch.thongBaoDaThem.isEmpty())
        thongTin(this, QStringLiteral("Thông tin"), m_ch.thongBaoDaThem + ten);
    ui->lineEdit->clear();
    if (ui->lineEditMa)
        ui->lineEditMa->clear();
    if (ui->spinBox)
        ui->spinBox->setValue(0);
    if (ui->doubleSpinBox)
        ui->doubleSpinBox->setValue(0);
    if (ui->lineEditDiaChi)
        ui->lineEditDiaChi->clear();
}

// False also when the query itself fails, so that the caller reports the insert's error instead of
// drawing again. Table and column names cannot be bound and go into the text; the key is bound.
bool DanhMucDialog::daCoKhoa(const QVariant &khoa) const
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(m_banGhi->tableName(), m_banGhi->primaryKeyName()));
    q.addBindValue(khoa);
    return q.exec() && q.next();
}

bool DanhMucDialog::themDong(const QVariant &khoa, const QString &ten)
{
    m_banGhi->clean();
    DQModelMetaInfo *mi = m_banGhi->metaInfo();
    mi->setValue(m_banGhi.get(), m_banGhi->primaryKeyName(), khoa);
    mi->setValue(m_banGhi.get(), m_ch.cotTen, ten);
    for (auto it = m_ch.giaTriCoDinh.cbegin(); it != m_ch.giaTriCoDinh.cend(); ++it)
        mi->setValue(m_banGhi.get(), it.key(), it.value());
    if (ui->spinBox && !m_ch.cotSpinBox.isEmpty())
        mi->setValue(m_banGhi.get(), m_ch.cotSpinBox, ui->spinBox->value());
    if (ui->lineEditDiaChi)
        mi->setValue(m_banGhi.get(), m_ch.cotDiaChi, ui->lineEditDiaChi->text());
    if (ui->doubleSpinBox)
        mi->setValue(m_banGhi.get(), m_ch.cotSoThuc, ui->doubleSpinBox->value());
    // The combo shows m_donVi directly, so its current index is also the row to read there; it is
    // -1 when the units could not be read.
    if (ui->comboBox && ui->comboBox->currentIndex() >= 0) {
        const int dong = ui->comboBox->currentIndex();
        if (!m_ch.cotMaDonVi.isEmpty())
            mi->setValue(m_banGhi.get(), m_ch.cotMaDonVi, m_donVi->index(dong, 0).data());
        if (!m_ch.cotTenDonVi.isEmpty())
            mi->setValue(m_banGhi.get(), m_ch.cotTenDonVi, m_donVi->index(dong, 1).data());
    }
    return m_banGhi->insert();
}

void DanhMucDialog::customMenuRequested(const QPoint &pos)
{
    hienMenuDong(ui->tableView, m_menu, pos);
}

void DanhMucDialog::xoa()
{
    // Below the last row no row is current: nothing to delete.
    const int row = dongHienTai(ui->tableView);
    if (row < 0)
        return;
    // A copy taken before the delete: the closing message still needs the row's name after the
    // model has been read again.
    const QSqlRecord dong = m_model->record(row);
    const QString tenKhoa = m_banGhi->primaryKeyName();
    const QVariant khoa = dong.value(tenKhoa);
    bool ok;
    if (m_ch.xoaRieng) {
        ok = m_ch.xoaRieng(m_banGhi.get(), khoa.toInt());
    } else {
        m_banGhi->clean();
        ok = m_ch.xoaTheoDieuKien
                 ? m_banGhi->remove(DQWhere(tenKhoa, QStringLiteral("="), khoa.toString()))
                 : m_banGhi->remove(khoa);
    }
    if (!ok) {
        const QString text = chuLoi(m_ch.chuLoiXoa, m_banGhi->thongBaoLoi);
        // KhongHop matches neither branch: the delete ends without a message box.
        if (m_ch.hopLoiXoa == CauHinhDanhMuc::Canh) {
            baoLoi(this, m_ch.tieuDeLoiXoa, text);
        } else if (m_ch.hopLoiXoa == CauHinhDanhMuc::NghiemTrong) {
            qWarning().noquote() << m_ch.tieuDeLoiXoa << ":" << text;
            hopChu(this, QMessageBox::Critical, m_ch.tieuDeLoiXoa, text);
        }
        return;
    }
    m_model->select();
    if (!m_ch.thongBaoDaXoa.isEmpty())
        thongTin(this, QStringLiteral("Thông tin"),
                 m_ch.daXoaKemTen ? m_ch.thongBaoDaXoa + dong.value(m_ch.cotTen).toString() : m_ch.thongBaoDaXoa);
}
