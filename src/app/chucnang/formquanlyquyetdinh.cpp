/*
 * Lists the employees still at work and records a new decision for the selected one. A change of
 * current row, or a reset of the list by a new search, goes through chonNhanVien, which stores the
 * employee's code and switches the three action buttons. The button slots use that stored code to
 * open a separate dialog, or to fill and save the shared QuyetDinh object and then read that
 * employee's decisions into the second table.
 */
#include "formquanlyquyetdinh.h"
#include "tieudedong.h"
#include "ui_formquanlyquyetdinh.h"

#include "common.h"
#include "cotluoi.h"
#include "customproxymodel.h"

#include "dialogchucvuphongban.h"
#include "dialogquydinhluong.h"
#include "dqwhere.h"
#include "mocuaso.h"
#include "quyetdinh.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {
// Has to end inside its where clause, since the name search appends " and HO_VA_TEN like ?".
// NHANVIENID stays first because chonNhanVien reads column 0.
const char *const kNhanVien = "select NHANVIENID,HO_VA_TEN,QUYET_DINH_GAN_NHAT,NGAY_DUA_QUYET_DINH from NHAN_VIEN "
                              "where DA_NGHI = false";

const QStringList &tieuDeNhanVien()
{
    static const QStringList t{QStringLiteral("Mã NV"), QStringLiteral("Họ và tên"),
                               QStringLiteral("Quyết định gần nhất"), QStringLiteral("Ngày đưa quyết định")};
    return t;
}

const QStringList &tieuDeQuyetDinh()
{
    static const QStringList t{QStringLiteral("MS QĐ"), QStringLiteral("Số HĐ"), QStringLiteral("Ngày có hiệu lực"),
                               QStringLiteral("Nội dung"), QStringLiteral("Lý do")};
    return t;
}
} // namespace

FormQuanLyQuyetDinh::FormQuanLyQuyetDinh(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormQuanLyQuyetDinh), m_nhanVien(new MoHinhTruyVan(this)),
      m_quyetDinh(new MoHinhTruyVan(this)), m_qd(new QuyetDinh)
{
    ui->setupUi(this);
    datTieuDeDanhSach(ui->tableViewNhanVien);
    datTieuDeDanhSach(ui->tableViewQuyetDinh);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &QWidget::close);

    Common::docDanhSach(m_nhanVien, QLatin1String(kNhanVien), {}, tieuDeNhanVien(), this);
    ui->tableViewNhanVien->setModel(CustomProxyModel::chiNgay(m_nhanVien, this));
    // Whole codes, names and dates; the latest decision's text takes what is left.
    QHeaderView *hnv = ui->tableViewNhanVien->horizontalHeader();
    datTatCaTheoNoiDung(hnv);
    datCheDoCot(hnv, 2, QHeaderView::Stretch);
    ui->tableViewQuyetDinh->setModel(CustomProxyModel::chiNgay(m_quyetDinh, this));
    datTatCaTheoNoiDung(ui->tableViewQuyetDinh->horizontalHeader());
    ui->dateEditNgayCoHL->setDate(QDate::currentDate());
    // The selection model exists once setModel has run; another setModel would replace it and lose
    // this connection.
    connect(ui->tableViewNhanVien->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &index) { chonNhanVien(index); });
    // A new query resets the selection: no row is chosen until the user picks one again.
    connect(m_nhanVien, &QAbstractItemModel::modelReset, this, [this]() { chonNhanVien(QModelIndex()); });
    // The first read came before the reset handler was connected, so the state without a selection
    // is set by hand.
    chonNhanVien(QModelIndex());
}

// Defined here because unique_ptr needs the complete types to delete them, and the header only
// forward-declares them.
FormQuanLyQuyetDinh::~FormQuanLyQuyetDinh() = default;

// An empty m_maNhanVien means nobody is chosen. The view's row number is used on the source model
// unchanged, so the proxy between them must keep the source order.
void FormQuanLyQuyetDinh::chonNhanVien(const QModelIndex &index)
{
    m_maNhanVien = index.isValid() ? m_nhanVien->index(index.row(), 0).data().toString() : QString();
    const bool co = index.isValid();
    ui->pushButton->setEnabled(co);
    ui->pushButtonQDCongViec->setEnabled(co);
    ui->pushButtonluong->setEnabled(co);
}

void FormQuanLyQuyetDinh::on_pushButtonTim_clicked()
{
    Common::docDanhSach(m_nhanVien, QLatin1String(kNhanVien) + QStringLiteral(" and HO_VA_TEN like ?"),
                        {DQWhere::mauChua(ui->lineEditTimTen->text())}, tieuDeNhanVien(), this);
}

void FormQuanLyQuyetDinh::on_pushButtonQDCongViec_clicked()
{
    // The slot is public and can be called while the button is disabled, so the code is checked
    // again.
    if (m_maNhanVien.isEmpty())
        return;
    qDebug() << "Ma nhan vien hen tai: " << m_maNhanVien;
    auto *dlg = new DialogChucVuPhongBan(m_maNhanVien, nullptr);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->show();
}

void FormQuanLyQuyetDinh::on_pushButtonluong_clicked()
{
    if (m_maNhanVien.isEmpty())
        return;
    MoCuaSo::cuaSoRieng<DialogQuyDinhLuong>(m_maNhanVien, nullptr);
}

void FormQuanLyQuyetDinh::on_pushButton_clicked()
{
    if (m_maNhanVien.isEmpty())
        return;
    // m_qd lives as long as the form: a field left out here would keep its value from the previous
    // decision.
    m_qd->cacQuyetDinhId = ui->lineEditSoQD->text();
    m_qd->nhanVienId = m_maNhanVien;
    m_qd->noiDung = ui->lineEditNoiDungQD->text();
    // No zero padding: 5 March 2024 becomes "2024-3-5".
    m_qd->ngayCoHieuLuc = ui->dateEditNgayCoHL->date().toString(QStringLiteral("yyyy-M-d"));
    m_qd->nghiViec = false;
    if (!m_qd->themMoi()) {
        QMessageBox hop(QMessageBox::NoIcon, QString(),
                        QStringLiteral("Không thể tạo quyết định, xin hãy thử lại sau\n Nếu lỗi này xảy ra quá nhiều "
                                       "lần xin hãy liên hệ người quản trị!"));
        hop.exec();
        return;
    }
    Common::docDanhSach(m_quyetDinh,
                        QStringLiteral("select CACQUYETDINHID,HOPDONGID,NGAY_CO_HIEU_LUC,NOI_DUNG,LY_DO from "
                                       "CAC_QUYET_DINH where NHANVIENID = ?"),
                        {m_maNhanVien}, tieuDeQuyetDinh(), this);
}
