/*
 * Lets the user choose a pay period, edit each employee's first-instalment amount and store the
 * list. Choosing a period reloads m_ds and fills the table in the same order, so table row r
 * belongs to m_ds entry r, and saving relies on that. Amounts live in the table as text and are
 * parsed again for the total and for saving.
 */
#include "tamungdot1dialog.h"
#include "baoloi.h"
#include "ui_tamungdot1dialog.h"

#include "common.h"
#include "docso.h"
#include "tamung.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QSqlQueryModel>

namespace {

// Groups with commas, 3400000 becoming "3,400,000"; DocSo::soTien reads this text back, so the two
// formats must stay compatible.
QString soTienChu(qint64 v)
{
    return QLocale(QLocale::English).toString(v);
}

} // namespace

TamUngDot1Dialog::TamUngDot1Dialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::TamUngDot1Dialog), m_ky(new MoHinhTruyVan)
{
    ui->setupUi(this);
    ui->dateEdit->setDate(QDate::currentDate());
    ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    // Comes after setupUi, which connects the slots by name: filling the box can change its index
    // and run the slot that fills the table.
    Common::napDanhSachKy(ui->comboBoxKy, m_ky, Common::kyHienTai);
}

TamUngDot1Dialog::~TamUngDot1Dialog()
{
    delete ui;
    delete m_ky;
}

void TamUngDot1Dialog::on_comboBoxKy_currentIndexChanged(int)
{
    QString loi;
    m_ds = TamUng::deXuatDot1(Common::kyDangChon(ui->comboBoxKy, m_ky).toInt(), &loi);
    const QList<TamUng::Dot1> &ds = m_ds;
    // setItem() emits itemChanged; without this flag tinhTong would run while later rows still
    // have no item in column 3 and dereference null.
    m_dangNap = true;
    ui->tableWidget->setRowCount(ds.size());
    for (int r = 0; r < ds.size(); ++r) {
        const TamUng::Dot1 &d = ds.at(r);
        const QStringList o = {d.nhanVienId, d.hoVaTen, d.phongBan, soTienChu(d.soTien)};
        for (int c = 0; c < o.size(); ++c) {
            auto *item = new QTableWidgetItem(o.at(c));
            if (c < 3)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            else
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ui->tableWidget->setItem(r, c, item);
        }
    }
    m_dangNap = false;
    vuaTatCaTheoNoiDung(ui->tableWidget->horizontalHeader());
    tinhTong();
}

void TamUngDot1Dialog::on_tableWidget_itemChanged(QTableWidgetItem *item)
{
    if (!m_dangNap && item->column() == 3)
        tinhTong();
}

void TamUngDot1Dialog::tinhTong()
{
    qint64 tong = 0;
    for (int r = 0; r < ui->tableWidget->rowCount(); ++r) {
        qint64 v = 0;
        // Text that is not a number is left out of the total while editing; saving rejects it.
        if (DocSo::soTien(ui->tableWidget->item(r, 3)->text(), &v))
            tong += v;
    }
    ui->labelTong->setText(QStringLiteral("Tổng: <b>%1</b>").arg(soTienChu(tong)));
}

void TamUngDot1Dialog::on_pushButtonLuu_clicked()
{
    QList<TamUng::Dot1> ds;
    for (int r = 0; r < ui->tableWidget->rowCount() && r < m_ds.size(); ++r) {
        // The copy keeps daLuu and soTienDaLuu as read, which luuDot1 needs to recognise unchanged
        // amounts. A blank cell stays at 0 and so removes the employee's stored instalment.
        TamUng::Dot1 d = m_ds.at(r);
        d.soTien = 0;
        const QString soTien = ui->tableWidget->item(r, 3)->text();
        if (!soTien.trimmed().isEmpty() && !DocSo::soTien(soTien, &d.soTien)) {
            // Returns before anything is stored, so one bad amount holds back the whole list.
            hopChu(this, QMessageBox::Warning, QStringLiteral("Tạm ứng đợt 1"),
                   QStringLiteral("Số tiền của %1 không phải là số: %2").arg(d.nhanVienId, soTien));
            return;
        }
        ds.append(d);
    }
    QString loi;
    if (!TamUng::luuDot1(Common::kyDangChon(ui->comboBoxKy, m_ky).toInt(), ui->dateEdit->date(), ds, &loi)) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi"),
               QStringLiteral("Không thể lưu tạm ứng đợt 1, xin thử lại sau.\n") + loi);
        return;
    }
    accept();
}
