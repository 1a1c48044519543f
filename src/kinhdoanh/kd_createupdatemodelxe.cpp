/*
 * Fills a form from one vehicle model record and writes the form back to that record. The
 * constructor loads the list of vehicle types first, because selecting the model's type needs the
 * list's rows, and then the record when a code was given. A successful load ends by setting
 * m_capNhat, which sends the button's click to update() under the original code. Without it the
 * click takes the code typed in the form and calls insert(). A failed write leaves the dialog open
 * with the inputs intact.
 */
#include "kd_createupdatemodelxe.h"
#include "ui_kd_createupdatemodelxe.h"

#include "baoloi.h"
#include "common.h"
#include "mohinhsql.h"

#include <QSqlQueryModel>
#include <cmath>

KD_CreateUpdateModelXe::KD_CreateUpdateModelXe(const QString &modelXeId, QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_CreateUpdateModelXe), m_khoa(modelXeId)
{
    ui->setupUi(this);
    m_loaiXe = new MoHinhTruyVan(this);
    // Column 0 is the text shown and column 1 the key, so both the selection below and the click
    // handler read column 1.
    m_loaiXe->setQuery(tr("SELECT `TEN`,`LOAIXEID`  FROM `LOAI_XE` WHERE 1"));
    ui->comboBoxLoaiXe->setModel(m_loaiXe);
    ui->comboBoxLoaiXe->setModelColumn(0);

    if (m_khoa.isEmpty()) {
        ui->pushButtonCreateUpdate->setText(QStringLiteral("Thêm mới"));
        return;
    }
    ui->pushButtonCreateUpdate->setText(QStringLiteral("Cập nhật"));
    if (!m_model.load(DQWhere(m_model.primaryKeyName(), QStringLiteral("="), m_khoa))) {
        qDebug() << "Khong the load thong tin model xe duoc chon " << m_khoa;
        return;
    }
    ui->comboBoxLoaiXe->setCurrentIndex(Common::findIndex(m_loaiXe, m_model.LOAIXEID.get().toString(), 1));
    ui->giaBandoubleSpinBox_2->setValue(double(m_model.GIA_BAN.get().toLongLong()));
    ui->giaNhapdoubleSpinBox->setValue(double(m_model.GIA_NHAP.get().toLongLong()));
    ui->tongTrongTaispinBox->setValue(m_model.TONG_TRONG_TAI.get().toInt());
    ui->trongLuongBanThanspinBox->setValue(m_model.TRONG_LUONG_BAN_THAN.get().toInt());
    ui->namSXspinBox->setValue(m_model.NAM_SX.get().toInt());
    ui->thoiGianBaoHanh->setValue(m_model.THOI_GIAN_BAO_HANH.get().toInt());
    ui->soKm->setValue(m_model.SO_KM.get().toInt());
    ui->soChoNgoispinBox_2->setValue(m_model.SO_CHO_NGOI.get().toInt());
    ui->lineEditModelXe->setText(m_khoa);
    // The code is the key that update() is given, so it is shown but locked while editing.
    ui->lineEditModelXe->setEnabled(false);
    const int kieu = ui->comboBoxKieuSX->findText(m_model.KIEU_SX.get().toString());
    // findText gives -1 for a text the list lacks; the first entry is then selected, and a save
    // stores that entry.
    ui->comboBoxKieuSX->setCurrentIndex(kieu < 0 ? 0 : kieu);
    m_capNhat = true;
}

KD_CreateUpdateModelXe::~KD_CreateUpdateModelXe() = default;

void KD_CreateUpdateModelXe::on_pushButtonCreateUpdate_clicked()
{
    const int loai = ui->comboBoxLoaiXe->currentIndex();
    // With no row selected the index is -1, and the type is stored as a null string instead of
    // reading an invalid row.
    m_model.LOAIXEID = loai < 0 ? QString() : m_loaiXe->index(loai, 1).data().toString();
    // The spin box holds a double; rounding keeps 1999.9999 from becoming 1999, as a plain cast
    // would make it.
    m_model.GIA_BAN = qlonglong(std::llround(ui->giaBandoubleSpinBox_2->value()));
    m_model.GIA_NHAP = qlonglong(std::llround(ui->giaNhapdoubleSpinBox->value()));
    m_model.TRONG_LUONG_BAN_THAN = qlonglong(ui->trongLuongBanThanspinBox->value());
    m_model.TONG_TRONG_TAI = qlonglong(ui->tongTrongTaispinBox->value());
    m_model.NAM_SX = qlonglong(ui->namSXspinBox->value());
    m_model.THOI_GIAN_BAO_HANH = qlonglong(ui->thoiGianBaoHanh->value());
    m_model.SO_KM = qlonglong(ui->soKm->value());
    m_model.SO_CHO_NGOI = QVariant::fromValue(short(ui->soChoNgoispinBox_2->value()));
    m_model.KIEU_SX = ui->comboBoxKieuSX->currentText();

    if (m_capNhat) {
        if (!m_model.update(m_khoa)) {
            baoLoi(this, QStringLiteral("Error"), chuLoi(QStringLiteral("Không thể cập nhật "), m_model.thongBaoLoi));
            return;
        }
    } else {
        const QString ma = ui->lineEditModelXe->text();
        if (ma.trimmed().isEmpty()) {
            baoLoi(this, QStringLiteral("Error"), QStringLiteral("Không thể insert: chưa nhập mã model xe"));
            return;
        }
        m_model.MODELXEID = ma;
        if (!m_model.insert()) {
            baoLoi(this, QStringLiteral("Error"), chuLoi(QStringLiteral("Không thể insert "), m_model.thongBaoLoi));
            return;
        }
    }
    accept();
}
