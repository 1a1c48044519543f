/*
 * Fills two employee tables, one for staff with a contract and one for those without, through a
 * shared TruyVanNhanVien that supplies and runs the queries. Choosing a department reloads both,
 * the all-departments box reloads both without a department, and typing in the search replaces the
 * first list only. The last two depend on a right that is asked for when the form opens and again
 * on use.
 */
#include "baocaonhanvien.h"
#include "ui_baocaonhanvien.h"

#include "common.h"
#include "constants.h"
#include "mohinhsql.h"

#include <QSqlQueryModel>

BaoCaoNhanVien::BaoCaoNhanVien(QWidget *parent)
    : QWidget(parent), ui(new Ui::BaoCaoNhanVien), m_coHD(new MoHinhTruyVan), m_chuaHD(new MoHinhTruyVan),
      m_truyVan(TruyVanNhanVien::BaoCao)
{
    ui->setupUi(this);
    connect(ui->checkBoxtatca, &QCheckBox::clicked, ui->comboBoxPhongBan, &QWidget::setDisabled);
    ui->checkBoxtatca->setEnabled(false);
    ui->checkBoxtatca->setEnabled(Common::timQuyen(QUYEN_TIM_VA_XEM));
    // The search looks through every department, so it needs the same right.
    ui->lineEdit->setEnabled(ui->checkBoxtatca->isEnabled());
    Common::themPBTheoQuyen(ui->comboBoxPhongBan, 1);
    napTheoPhongBan(50);
    TruyVanNhanVien::caiDatBang(ui->tableView, m_coHD);
    TruyVanNhanVien::caiDatBang(ui->tableViewChuaHD, m_chuaHD);
}

BaoCaoNhanVien::~BaoCaoNhanVien()
{
    delete ui;
    delete m_coHD;
    delete m_chuaHD;
}

void BaoCaoNhanVien::napTheoPhongBan(int gioiHan)
{
    const QVariant pb = ui->comboBoxPhongBan->currentData();
    m_truyVan.chay(m_coHD, m_truyVan.theoPhongBan(pb, true, false, gioiHan), true);
    m_truyVan.chay(m_chuaHD, m_truyVan.theoPhongBan(pb, false, false, gioiHan), false);
}

void BaoCaoNhanVien::on_comboBoxPhongBan_currentIndexChanged(int)
{
    // While the box is ticked the lists cover all departments, so a department change must not
    // narrow them.
    if (!ui->checkBoxtatca->isChecked())
        napTheoPhongBan(0);
}

void BaoCaoNhanVien::on_checkBoxtatca_clicked(bool checked)
{
    // The rights are asked again: they may have changed since the form opened.
    if (checked && !Common::timQuyen(QUYEN_TIM_VA_XEM)) {
        // setChecked emits no clicked signal, so this slot is not entered again; both lists stay
        // as they were.
        ui->checkBoxtatca->setChecked(false);
        ui->comboBoxPhongBan->setEnabled(true);
        return;
    }
    if (!checked) {
        napTheoPhongBan(0);
        return;
    }
    m_truyVan.chay(m_coHD, m_truyVan.theoPhongBan(QVariant(), true, true), true);
    m_truyVan.chay(m_chuaHD, m_truyVan.theoPhongBan(QVariant(), false, true), false);
}

void BaoCaoNhanVien::on_lineEdit_textChanged(const QString &text)
{
    if (!Common::timQuyen(QUYEN_TIM_VA_XEM))
        return;
    m_truyVan.chay(m_coHD, m_truyVan.timKiem(ui->comboBoxTimTheo->currentIndex(), text), true);
}
