/*
 * Shows the MA_SC table in an editable grid and holds the edits in m_model until Ok. The
 * constructor loads the table, then titles the columns and sets their delegates by position.
 * Adding puts a pending row on top, and accepting checks the codes of new rows before
 * luuLuoiHoacBaoLoi gets the model.
 */
#include "danhmucmasc.h"
#include "ui_danhmucmasc.h"

#include "checkboxdelegate.h"
#include "comboboxchomasc.h"
#include "luoidanhmuc.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QHeaderView>
#include <QSqlTableModel>

namespace {
// Positions of the MA_SC columns as the table model lists them; the titles in the constructor
// follow the same order, so a change to the table's columns must be carried into both.
enum Cot { MASCID, MA_SC_TEN, HE_SO_TINH_GIA_VT, THEO_GIA_BAN, HE_SO_TINH_GIA_CLD, MAP_TINH_GIA_CLD,
           TINH_TRANG, TEN_DOI_TAC };
}

DanhMucMaSc::DanhMucMaSc(QWidget *parent) : QWidget(parent), ui(new Ui::DanhMucMaSc)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DanhMucMaSc"));
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Danh mục mã sửa chữa"));

    // Created without a parent, so the destructor has to delete it.
    m_model = new MoHinhBang(nullptr, QSqlDatabase::database());
    m_model->setTable(QStringLiteral("MA_SC"));
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_model->select();
    const QStringList tieuDe = {QStringLiteral("Mã SC"), QStringLiteral("Tên mã SC"), QStringLiteral("HS tính giá bán"),
                                QStringLiteral("Lấy giá bán?"), QStringLiteral("HS tính giá CLD"),
                                QStringLiteral("MAP tính giá CLD"), QStringLiteral("Đang sử dụng?"),
                                QStringLiteral("Tên đối tác")};
    for (int c = 0; c < tieuDe.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, tieuDe.at(c));

    QTableView *v = ui->tableViewMasc;
    v->setModel(m_model);
    m_comboMap = new ComboboxChoMaSc(v);
    m_checkTheoGiaBan = new CheckBoxDelegate();
    v->setItemDelegateForColumn(MAP_TINH_GIA_CLD, m_comboMap);
    v->setItemDelegateForColumn(THEO_GIA_BAN, m_checkTheoGiaBan);
    khoaMaDaLuu(v, MASCID);
    v->hideColumn(TINH_TRANG);
    v->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#b3b3ff }"));
    datTatCaTheoNoiDung(v->horizontalHeader());
    datCheDoCot(v->horizontalHeader(), MA_SC_TEN, QHeaderView::Stretch);
}

DanhMucMaSc::~DanhMucMaSc()
{
    // The view outlives this body: let go of what is deleted here first.
    ui->tableViewMasc->setItemDelegateForColumn(THEO_GIA_BAN, nullptr);
    // After this the view no longer points at m_model, which is deleted two lines below.
    ui->tableViewMasc->setModel(nullptr);
    delete ui;
    delete m_model;
    delete m_checkTheoGiaBan;
}

void DanhMucMaSc::on_pushButtonThemMasc_clicked()
{
    // Inserting at 0 makes the new row index 0, the row the next line writes to.
    m_model->insertRows(0, 1);
    // TINH_TRANG is hidden in the grid, so a new code gets its value here.
    m_model->setData(m_model->index(0, TINH_TRANG), true);
}

void DanhMucMaSc::on_buttonBox_accepted()
{
    // A failed check of the new rows' MASCID skips the save and leaves the edits pending.
    if (kiemTraMaDongMoi(this, m_model, MASCID))
        luuLuoiHoacBaoLoi(this, {m_model});
}

void DanhMucMaSc::on_buttonBox_rejected()
{
    // Closing drops whatever is still pending.
    close();
}
