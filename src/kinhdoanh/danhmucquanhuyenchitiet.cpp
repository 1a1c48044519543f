/*
 * Saves one new district from the form. The save fills the record from the widgets, asks
 * common::getIndex for a code and inserts the row. The dialog closes only after a successful
 * insert; a failure at either step shows the reason and leaves the inputs in place.
 */
#include "danhmucquanhuyenchitiet.h"
#include "giuluachon.h"
#include "ui_danhmucquanhuyenchitiet.h"

#include "baoloi.h"
#include "common.h"
#include "mohinhsql.h"

#include <QMessageBox>
#include <QSqlRecord>
#include <QSqlTableModel>

DanhMucQuanHuyenChiTiet::DanhMucQuanHuyenChiTiet(QWidget *parent)
    : QDialog(parent), ui(new Ui::DanhMucQuanHuyenChiTiet)
{
    ui->setupUi(this);
    m_province = new MoHinhBang(this, QSqlDatabase::database());
    m_province->setTable(QStringLiteral("province"));
    m_province->select();
    ui->cbThanhpho->setModel(m_province);
    // The combo box shows column 1, while the save takes the province key from column 0 of the
    // same row.
    ui->cbThanhpho->setModelColumn(1);
}

DanhMucQuanHuyenChiTiet::~DanhMucQuanHuyenChiTiet() = default;

void DanhMucQuanHuyenChiTiet::on_btnLuu_clicked()
{
    // Stays ahead of the first read of the widgets; a false result ends the save before the record
    // is touched.
    if (!MoHinhKetNoi::truocKhiDocForm(this))
        return;
    m_district.clean();
    m_district.name = ui->lineEditQuanhuyen->text();
    m_district.type = ui->lineEditKieu->text();
    const int row = ui->cbThanhpho->currentIndex();
    // With no province chosen the index is -1, and a null value is stored instead of reading a row
    // that does not exist.
    m_district.provinceid = row < 0 ? QVariant() : m_province->record(row).value(0);
    const QString ma = common::getIndex(m_district.tableName(), QStringLiteral("Q"), m_district.primaryKeyName(), true);
    // An empty code means that none could be made, and inserting it would give the district an
    // empty key.
    if (ma.isEmpty()) {
        baoLoi(this, QStringLiteral("Lỗi"), chuLoi(QStringLiteral("Không lưu được "), common::lastError()));
        return;
    }
    m_district.districtid = ma;
    if (!m_district.insert()) {
        baoLoi(this, QStringLiteral("Lỗi"), chuLoi(QStringLiteral("Không lưu được "), m_district.thongBaoLoi));
        return;
    }
    QMessageBox::information(this, QStringLiteral("Thông báo"), QStringLiteral("Lưu thành công"));
    accept();
}
