/*
 * Lists stored apprenticeship and probation contracts and prints or deletes the one picked from
 * the row menu. A search builds a condition and hands it to chay, which remembers it in
 * m_dieuKien, so chayLai can repeat the same search after a delete. The view shows the model
 * through a proxy, while the menu actions read their cells from the model by the current row
 * number. Date searches also record their dates, which keeps a mere loss of focus from replacing a
 * name search.
 */
#include "formquanlyhocthuviec.h"
#include "ui_formquanlyhocthuviec.h"
#include "customproxymodel.h"

#include "danhsachtheodieukien.h"
#include "dqwhere.h"
#include "hocthuviec.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQueryModel>

namespace {

// The text ends in "where ", so a non-null condition must always follow. The column order is
// relied on elsewhere: the titles, the money columns 10 and 11, and the reads of column 0
// (contract key) and column 17 (LA_THU_VIEC).
const char *const cauTruyVanGoc =
    "select HOCTHUVIECID,NHANVIENID,TEN_NLD,CHUC_DANH,TRINH_DO_NLD,NGAY_SINH_NLD,SO_CMND_NLD,NGAY_CAP_CMND_NLD,"
    "NOI_CAP_CMND_NLD,DIA_CHI_NLD,TIEN_LUONG,QUY_DINH_LUONG_CB_HT,HOC_VIEC_TU_NGAY,HOC_VIEC_DEN_NGAY,THU_VIEC_TU,"
    "THU_VIEC_DEN,GHI_CHU,LA_THU_VIEC from HOC_THU_VIEC where ";

} // namespace

FormQuanLyHocThuViec::FormQuanLyHocThuViec(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormQuanLyHocThuViec), model(new MoHinhTruyVan), hocThuViec(new HocThuViec)
{
    ui->setupUi(this);
    ui->dateEditDenNgay->setDate(QDate::currentDate());
    ui->dateEditTuNgay->setDate(ui->dateEditDenNgay->date().addDays(-60));
    // Setting a date from code does not emit editingFinished, so the first search is started by
    // hand. It also gives the model its columns before they are titled below.
    timTheoNgay();
    CustomProxyModel *p = CustomProxyModel::chiNgay(model, this);
    p->datCotTien({10, 11});
    ui->tableView->setModel(p);
    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &FormQuanLyHocThuViec::customMenuRequestedBHXH);

    actionXoa = new QAction(QStringLiteral("Xóa"), this);
    actionIn = new QAction(QStringLiteral("In"), this);
    actionXoa->setObjectName(QStringLiteral("actionXoa"));
    actionIn->setObjectName(QStringLiteral("actionIn"));
    menuHocThuViec = new QMenu(this);
    menuHocThuViec->addAction(actionXoa);
    menuHocThuViec->addAction(actionIn);
    connect(actionXoa, &QAction::triggered, this, &FormQuanLyHocThuViec::xoa);
    connect(actionIn, &QAction::triggered, this, &FormQuanLyHocThuViec::in);

    const QStringList tieuDe = {
        QStringLiteral("Số HĐ"), QStringLiteral("Mã NV"), QStringLiteral("Họ và tên"), QStringLiteral("Chức danh"),
        QStringLiteral("Trình độ"), QStringLiteral("Ngày sinh"), QStringLiteral("Số CMND"), QStringLiteral("Ngày cấp"),
        QStringLiteral("Nơi cấp"), QStringLiteral("Địa chỉ"), QStringLiteral("Mức lương thử việc"),
        QStringLiteral("Lương net"), QStringLiteral("Học việc từ"), QStringLiteral("Học việc đến"),
        QStringLiteral("Thử việc từ"), QStringLiteral("Thử việc đến"), QStringLiteral("Ghi chú"),
        QStringLiteral("Thử việc")};
    for (int i = 0; i < tieuDe.size(); ++i)
        model->setHeaderData(i, Qt::Horizontal, tieuDe.at(i), Qt::EditRole);
    datTatCaTheoNoiDung(ui->tableView->horizontalHeader());
}

FormQuanLyHocThuViec::~FormQuanLyHocThuViec()
{
    // The model has no parent and is deleted here; the proxy, the actions and the menu are
    // children of the form and go with it.
    delete ui;
    delete model;
    delete hocThuViec;
}

void FormQuanLyHocThuViec::chay(const DQWhere &dieuKien)
{
    m_dieuKien = dieuKien;
    chayLai();
}

void FormQuanLyHocThuViec::chayLai()
{
    chayDanhSach(model, QLatin1String(cauTruyVanGoc), m_dieuKien, QStringLiteral(" order by NHANVIENID, HOCTHUVIECID"),
                 "FormQuanLyHocThuViec:");
}

void FormQuanLyHocThuViec::timTheoNgay()
{
    // Recorded before the query runs, so the same dates do not trigger it again. If the last day
    // is 10 March, the upper bound is 11 March, and a contract created on 10 March at 17:30 is
    // still listed.
    m_ngayDaTim = qMakePair(ui->dateEditTuNgay->date(), ui->dateEditDenNgay->date());
    // Created on or after the first day and no later than the end of the last one.
    chay(DQWhere(QStringLiteral("NGAY_TAO >= ? and NGAY_TAO < ?"),
                 {ui->dateEditTuNgay->date(), ui->dateEditDenNgay->date().addDays(1)}));
}

void FormQuanLyHocThuViec::on_pushButtonTim_clicked()
{
    // Replaces the date condition instead of adding to it, and leaves m_ngayDaTim as it was.
    chay(DQWhere(QStringLiteral("TEN_NLD like ?"), {DQWhere::mauChua(ui->lineEditTen->text())}));
}

void FormQuanLyHocThuViec::timKhiNgayDoi()
{
    // editingFinished also fires when a dialog takes the focus; a name search must survive that.
    if (qMakePair(ui->dateEditTuNgay->date(), ui->dateEditDenNgay->date()) != m_ngayDaTim)
        timTheoNgay();
}

void FormQuanLyHocThuViec::on_dateEditTuNgay_editingFinished()
{
    timKhiNgayDoi();
}

void FormQuanLyHocThuViec::on_dateEditDenNgay_editingFinished()
{
    timKhiNgayDoi();
}

void FormQuanLyHocThuViec::customMenuRequestedBHXH(QPoint pos)
{
    // popup returns at once, so the clicked row becomes current before an entry can be chosen. A
    // click below the last row clears the current index.
    menuHocThuViec->popup(ui->tableView->viewport()->mapToGlobal(pos));
    ui->tableView->setCurrentIndex(ui->tableView->indexAt(pos));
}

QVariant FormQuanLyHocThuViec::oHienTai(int col) const
{
    const QModelIndex i = ui->tableView->currentIndex();
    // The view's row number is used directly on the model, which holds only while the proxy keeps
    // the model's row order.
    return i.isValid() ? model->index(i.row(), col).data() : QVariant();
}

void FormQuanLyHocThuViec::in()
{
    const QString so = oHienTai(0).toString();
    // Column 17 selects which of the two forms is printed; with no current row it reads as false
    // and the number is empty.
    if (oHienTai(17).toBool())
        hocThuViec->inThuViec(so);
    else
        hocThuViec->inHocThuViec(so);
}

void FormQuanLyHocThuViec::xoa()
{
    QMessageBox hoi(QMessageBox::Question, QString(), QStringLiteral("Bạn có chắc xóa dữ liêu học thử việc này không?"));
    QPushButton *dongY = hoi.addButton(QStringLiteral("Đồng ý xóa!"), QMessageBox::YesRole);
    hoi.addButton(QStringLiteral("Không"), QMessageBox::NoRole);
    hoi.exec();
    // Custom buttons are told apart by pointer. Closing the box or pressing Escape does not give
    // dongY, so nothing is deleted.
    if (hoi.clickedButton() != dongY)
        return;
    if (hocThuViec->xoa(oHienTai(0).toString())) {
        chayLai();
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Loi xoa"), QStringLiteral("Khong the xoa hoc thu viec nay. Xin thu lai sau"),
                         QMessageBox::Ok);
}
