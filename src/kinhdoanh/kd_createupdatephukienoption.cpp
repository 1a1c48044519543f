/*
 * Edits one accessory, or creates one, through a single form. Whether a code was passed fixes
 * m_capNhat for the dialog's life, and the OK handler branches on it. Both branches use
 * layTuWidget() to copy the inputs into m_banGhi before writing. A failed write shows the record's
 * error text and keeps the dialog open, so OK can be pressed again.
 */
#include "kd_createupdatephukienoption.h"
#include "giuluachon.h"
#include "ui_kd_createupdatephukienoption.h"

#include "baoloi.h"
#include "common.h"
#include "mohinhsql.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <cmath>

KD_CreateUpdatePhuKienOption::KD_CreateUpdatePhuKienOption(const QString &code, QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_CreateUpdatePhuKienOption), m_capNhat(!code.isEmpty())
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_dvt = new MoHinhBang(this, QSqlDatabase::database());
    m_dvt->setTable(QStringLiteral("DVT"));
    if (!m_dvt->select())
        qWarning() << "KD_CreateUpdatePhuKienOption:" << m_dvt->lastError().text();
    ui->comboBox->setModel(m_dvt);
    ui->comboBox->setModelColumn(1);

    // Kept in the record because the later update() takes its key from here; for a new accessory
    // it is empty until OK draws a code.
    m_banGhi.PHUKIENID = code;
    if (!m_capNhat)
        return;
    if (!m_banGhi.load(DQWhere(m_banGhi.primaryKeyName(), QStringLiteral("="), code))) {
        ui->comboBox->setCurrentIndex(-1);
        // Nothing loaded: OK must not write the empty inputs over the accessory.
        ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
        baoLoi(this, QStringLiteral("Error"), QStringLiteral("Khong the tai duoc thong tin phu kien option"));
        return;
    }
    ui->lineEditTenPk->setText(m_banGhi.TEN.get().toString());
    // A unit that is empty or names no row leaves the combo without a unit.
    ui->comboBox->setCurrentIndex(Common::findIndex(m_dvt, m_banGhi.DVTID.get(), QStringLiteral("DVTID")));
    ui->spinBox_GiaBan->setValue(double(m_banGhi.GIA_BAN.get().toLongLong()));
    ui->spinBox_giaNhap->setValue(double(m_banGhi.GIA_NHAP.get().toLongLong()));
}

KD_CreateUpdatePhuKienOption::~KD_CreateUpdatePhuKienOption() = default;

// Copies the form into the record but leaves PHUKIENID alone, so the caller must have set the key
// beforehand. Prices are rounded to whole numbers: 2.6 is stored as 3, where a cast would give 2.
void KD_CreateUpdatePhuKienOption::layTuWidget()
{
    m_banGhi.TEN = ui->lineEditTenPk->text();
    m_banGhi.GIA_BAN = qlonglong(std::llround(ui->spinBox_GiaBan->value()));
    m_banGhi.GIA_NHAP = qlonglong(std::llround(ui->spinBox_giaNhap->value()));
    const int dong = ui->comboBox->currentIndex();
    // The combo shows column 1, so the key is fetched by field name from the selected row; no
    // selection (-1) stores a null string.
    m_banGhi.DVTID = dong < 0 ? QString() : m_dvt->record(dong).value(QStringLiteral("DVTID")).toString();
}

void KD_CreateUpdatePhuKienOption::on_buttonBox_accepted()
{
    // Runs before the widgets are read; a false result ends the click with nothing changed or
    // written.
    if (!MoHinhKetNoi::truocKhiDocForm(this))
        return;
    if (m_capNhat) {
        layTuWidget();
        if (!m_banGhi.update(m_banGhi.PHUKIENID.get().toString()))
            return void(baoLoi(this, QStringLiteral("Error"),
                               chuLoi(QStringLiteral("Loi cap nhat phu kien option "), m_banGhi.thongBaoLoi)));
        accept();
        return;
    }
    // The reset comes before the new code and the inputs are assigned, so it cannot wipe them.
    // After a failed insert the next click passes here again and asks for another code.
    m_banGhi.clean();
    const QString ma = common::getIndex(m_banGhi.tableName(), QStringLiteral("PK"), m_banGhi.primaryKeyName(), true);
    // An empty code means none could be drawn. The reason then comes from common::lastError(),
    // since the record itself has not attempted a write yet.
    if (ma.isEmpty())
        return void(baoLoi(this, QStringLiteral("Error"),
                           chuLoi(QStringLiteral("Lỗi thêm mới phụ kiện option "), common::lastError())));
    m_banGhi.PHUKIENID = ma;
    layTuWidget();
    if (!m_banGhi.insert())
        return void(baoLoi(this, QStringLiteral("Error"),
                           chuLoi(QStringLiteral("Lỗi thêm mới phụ kiện option "), m_banGhi.thongBaoLoi)));
    accept();
}
