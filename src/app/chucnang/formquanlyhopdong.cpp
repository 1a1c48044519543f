/*
 * Shows the labour contracts of employees who have not left and offers deleting, printing and
 * ending one from the row menu. Each filter builds one condition and passes it to chay, which
 * replaces the previous filter and stores it, so chayLai can repeat it after a delete. The menu
 * actions take the contract number from column 1 and the employee code from column 0 of the
 * current row, and do nothing when the value they need is empty.
 */
#include "formquanlyhopdong.h"
#include "ui_formquanlyhopdong.h"
#include "customproxymodel.h"

#include "danhsachtheodieukien.h"
#include "dialogquyetdinhnhansu.h"
#include "dqwhere.h"
#include "hopdong.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QAction>
#include <QDebug>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQueryModel>

FormQuanLyHopDong::FormQuanLyHopDong(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormQuanLyHopDong), model(new MoHinhTruyVan)
{
    ui->setupUi(this);
    // The where clause is already open, so further conditions are joined with "and". The right
    // join keeps contracts without an employee, but DA_NGHI is NULL for them and the test drops
    // them again. FORMAT returns text with separators, 5000000 as "5,000,000", so the two wage
    // columns do not hold numbers.
    cauTruyVanGoc = QStringLiteral(
        "select NHAN_VIEN.NHANVIENID,HOPDONGID,HO_VA_TEN,CHUC_DANH,TRINH_DO_NLD,DIA_CHI_NLD,TU_NGAY,DEN_NGAY,"
        "FORMAT(HOP_DONG.LUONG_THOI_GIAN,0),FORMAT(HOP_DONG.LUONG_CO_BAN,0) from NHAN_VIEN right join HOP_DONG "
        "on NHAN_VIEN.NHANVIENID = HOP_DONG.NHANVIENID where DA_NGHI = false ");
    // The range runs from two days before the date one month ahead up to that date. It has no
    // effect on the first list, which is read without a condition; only on_pushButton_clicked uses
    // it.
    ui->dateEditDen->setDate(QDate::currentDate().addMonths(1));
    ui->dateEditTu->setDate(ui->dateEditDen->date().addDays(-2));
    chay(DQWhere());
    ui->tableView->setModel(CustomProxyModel::chiNgay(model, this));

    actionThanhLy = new QAction(QStringLiteral("Thanh ly"), this);
    actionXoaHopDong = new QAction(QStringLiteral("Xóa hợp đồng"), this);
    actionIn = new QAction(QStringLiteral("In"), this);
    actionTaoHopDong = new QAction(QStringLiteral("Tạo hợp đồng"), this);
    actionThanhLy->setObjectName(QStringLiteral("actionThanhLy"));
    actionXoaHopDong->setObjectName(QStringLiteral("actionXoaHopDong"));
    actionIn->setObjectName(QStringLiteral("actionIn"));
    actionTaoHopDong->setObjectName(QStringLiteral("actionTaoHopDong"));
    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &FormQuanLyHopDong::customMenuRequested);
    connect(actionThanhLy, &QAction::triggered, this, &FormQuanLyHopDong::moFormMoThanhLyHD);
    connect(actionXoaHopDong, &QAction::triggered, this, &FormQuanLyHopDong::moFromXoaHD);
    connect(actionIn, &QAction::triggered, this, &FormQuanLyHopDong::inHD);
    menuHopDong = new QMenu(this);
    menuHopDong->addAction(actionXoaHopDong);
    menuHopDong->addAction(actionIn);
    menuHopDong->addAction(actionThanhLy);
    menuTaoHopDong = new QMenu(this);
    menuTaoHopDong->addAction(actionTaoHopDong);

    const QStringList tieuDe = {QStringLiteral("MS"), QStringLiteral("Mã HĐ"), QStringLiteral("Họ và tên"),
                                QStringLiteral("Chức danh"), QStringLiteral("Trình độ"), QStringLiteral("Địa chỉ"),
                                QStringLiteral("Từ ngày"), QStringLiteral("Đến ngày"), QStringLiteral("Lương thời gian"),
                                QStringLiteral("Lương cơ bản")};
    // Titles are set after the first query because QSqlQueryModel accepts one only for a column it
    // already has.
    for (int i = 0; i < tieuDe.size(); ++i)
        model->setHeaderData(i, Qt::Horizontal, tieuDe.at(i));
    datTatCaTheoNoiDung(ui->tableView->horizontalHeader());
}

FormQuanLyHopDong::~FormQuanLyHopDong()
{
    delete ui;
    delete model;
}

void FormQuanLyHopDong::chay(const DQWhere &dieuKien)
{
    m_dieuKien = dieuKien;
    chayLai();
}

void FormQuanLyHopDong::chayLai()
{
    // A null condition runs the base query alone, since a trailing "and" would break the
    // statement.
    const QString goc = m_dieuKien.isNull() ? cauTruyVanGoc : cauTruyVanGoc + QStringLiteral(" and ");
    chayDanhSach(model, goc, m_dieuKien, QString(), "FormQuanLyHopDong:");
}

namespace {

DQWhere soHopDongCo(const QString &text)
{
    return DQWhere(QStringLiteral("HOPDONGID like ?"), {DQWhere::mauChua(text)});
}

} // namespace

void FormQuanLyHopDong::on_pushButton_clicked()
{
    // The one filter made of two parts: the number must match and the contract must start within
    // the two dates, both ends included.
    chay(soHopDongCo(ui->lineEditTimHopDong->text()) &&
         DQWhere(QStringLiteral("TU_NGAY between ? and ?"), {ui->dateEditTu->date(), ui->dateEditDen->date()}));
}

void FormQuanLyHopDong::on_pushButtonTimHD_clicked()
{
    chay(soHopDongCo(ui->lineEditTimHopDong->text()));
}

void FormQuanLyHopDong::on_lineEditTimHopDong_textChanged(const QString &text)
{
    // Typing searches by employee name, while the two buttons use the text of the same field as a
    // contract number.
    chay(DQWhere(QStringLiteral("HO_VA_TEN like ?"), {DQWhere::mauChua(text)}));
}

void FormQuanLyHopDong::on_comboBox_currentIndexChanged(int index)
{
    // Entries 0, 1 and 2 stand for THU_TU_HOP_DONG 1, 2 and 3; another index, such as -1 for no
    // selection, lists everything.
    if (index < 0 || index > 2)
        chay(DQWhere());
    else
        chay(DQWhere(QStringLiteral("THU_TU_HOP_DONG = ?"), {index + 1}));
}

void FormQuanLyHopDong::on_checkBoChuaXuLy_clicked(bool checked)
{
    // Contracts that end today are included. One whose DEN_NGAY is NULL never matches.
    if (checked)
        chay(DQWhere(QStringLiteral("HOP_DONG.DEN_NGAY <= ?"), {QDate::currentDate()}));
}

void FormQuanLyHopDong::customMenuRequested(const QPoint &pos)
{
    // The menu opens without blocking, so the row under the click is current by the time an action
    // runs.
    menuHopDong->popup(ui->tableView->viewport()->mapToGlobal(pos));
    ui->tableView->setCurrentIndex(ui->tableView->indexAt(pos));
}

QString FormQuanLyHopDong::oHienTai(int col) const
{
    // Takes the view's row as the model's row, so the proxy must not reorder or drop rows.
    const QModelIndex i = ui->tableView->currentIndex();
    return i.isValid() ? model->index(i.row(), col).data().toString() : QString();
}

void FormQuanLyHopDong::moFromXoaHD()
{
    // Empty when the click was below the last row; the question is then not asked.
    const QString so = oHienTai(1);
    if (so.isEmpty())
        return;
    QMessageBox hoi(QMessageBox::Question, QString(), QStringLiteral("Bạn có chắc xóa hợp đồng này không?"));
    QPushButton *co = hoi.addButton(QStringLiteral("Yeah!"), QMessageBox::YesRole);
    hoi.addButton(QStringLiteral("Nope"), QMessageBox::NoRole);
    hoi.exec();
    if (hoi.clickedButton() != co)
        return;
    HopDong hd;
    // The list is read again only after a successful delete, under the filter that was in force.
    if (hd.xoa(so, oHienTai(0)))
        chayLai();
}

void FormQuanLyHopDong::inHD()
{
    const QString so = oHienTai(1);
    if (!so.isEmpty())
        HopDong::inHopDong(so);
}

void FormQuanLyHopDong::moFormMoThanhLyHD(bool)
{
    const QString ma = oHienTai(0);
    if (ma.isEmpty())
        return;
    // The decision and the resignation are stored by the decision dialog; the list stays.
    auto *d = new DialogQuyetDinhNhanSu(ma, nullptr);
    // With this attribute exec deletes the dialog before it returns, so d must not be used
    // afterwards.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setNghiViec(true);
    d->exec();
}
