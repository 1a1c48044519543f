/*
 * Lists resignations from NGHI_VIEC joined to their employees, first for the last six months and
 * then by name search. Every list goes through chay, which remembers the statement and its values
 * so that chayLai can repeat it after a change. The context menu acts on the current row, whose
 * employee code is in column 0.
 */
#include "formnghiluu.h"
#include "baoloi.h"
#include "ui_formnghiluu.h"

#include "common.h"
#include "constants.h"
#include "dialognhanvien.h"
#include "dqwhere.h"
#include "mocuaso.h"
#include "mohinhsql.h"
#include "cotluoi.h"
#include "chuoitab.h"

#include <QDebug>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {
// The left join keeps a resignation whose employee row is gone; its code and name are then null,
// and a name search does not match it.
const char *const kTu = " from NGHI_VIEC left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = NGHI_VIEC.NHANVIENID";
}

FormNghiLuu::FormNghiLuu(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormNghiLuu), m_model(new MoHinhTruyVan(this)), m_menu(new QMenu)
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->treeView);
    ui->dateEditDen->setDate(QDate::currentDate());
    ui->dateEditKeTu->setDate(ngayBatDau(ui->dateEditDen->date()));

    // The alias NgayNghi differs from the column name, so the order is by the real date and not by
    // the dd/mm/yyyy text. Both statements of this form must return five columns in this order to
    // fit the headers in chay.
    chay(QStringLiteral("select NHAN_VIEN.NHANVIENID,HO_VA_TEN,DATE_FORMAT(NGAY_NGHI,'%d/%m/%Y') as NgayNghi,LY_DO,"
                        "NGHI_VIEC.GHI_CHU")
             + QLatin1String(kTu) + QStringLiteral(" where NGAY_NGHI >= ? and NGAY_NGHI <= ? order by NGAY_NGHI desc"),
         {ui->dateEditKeTu->date().toString(QStringLiteral("yyyy-M-d")),
          ui->dateEditDen->date().toString(QStringLiteral("yyyy-M-d"))});
    ui->treeView->setModel(m_model);
    datTatCaTheoNoiDung(ui->treeView->header());
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);

    m_phucHoi = new QAction(QStringLiteral("Phục hồi"), this);
    m_phucHoi->setObjectName(QStringLiteral("actionPhucHoi"));
    m_doiMa = new QAction(QStringLiteral("Đổi mã số"), this);
    m_doiMa->setObjectName(QStringLiteral("actionDoiMaSo"));
    m_menu->addAction(m_phucHoi);
    m_menu->addAction(m_doiMa);
    connect(ui->treeView, &QWidget::customContextMenuRequested, this, &FormNghiLuu::customMenuRequested);
    connect(m_phucHoi, &QAction::triggered, this, &FormNghiLuu::phucHoiNhanVien);
    connect(m_doiMa, &QAction::triggered, this, &FormNghiLuu::chuyenMaSo);
}

FormNghiLuu::~FormNghiLuu() = default;

QDate FormNghiLuu::ngayBatDau(const QDate &den)
{
    // For example, 31 August 2024 gives 29 February 2024.
    return den.addMonths(-6);
}

void FormNghiLuu::chay(const QString &sql, const QVariantList &giaTri)
{
    // chayLai passes these same members in by reference; assigning a QString or QVariantList to
    // itself leaves it unchanged.
    m_sql = sql;
    m_giaTri = giaTri;
    static const QStringList tieuDe{QStringLiteral("MS"), QStringLiteral("Họ và tên"), QStringLiteral("Ngày nghỉ"),
                                    QStringLiteral("Lý do"), QStringLiteral("Ghi chú")};
    Common::docDanhSach(m_model, sql, giaTri, tieuDe, this);
}

void FormNghiLuu::chayLai()
{
    chay(m_sql, m_giaTri);
}

void FormNghiLuu::on_pushButtonTim_clicked()
{
    // Searches by name alone, so the dates in the two date fields do not limit the result.
    chay(QStringLiteral("select NHAN_VIEN.NHANVIENID,HO_VA_TEN,NGAY_NGHI,LY_DO,NGHI_VIEC.GHI_CHU") + QLatin1String(kTu)
             + QStringLiteral(" where HO_VA_TEN like ?"),
         {DQWhere::mauChua(ui->lineEditten->text())});
}

void FormNghiLuu::customMenuRequested(const QPoint &pos)
{
    // A right click does not reliably move the current row, and the menu's slots read that row. A
    // click on empty space leaves the earlier current row in place.
    const QModelIndex index = ui->treeView->indexAt(pos);
    if (index.isValid())
        ui->treeView->setCurrentIndex(index);
    m_menu->popup(ui->treeView->viewport()->mapToGlobal(pos));
}

QString FormNghiLuu::maDangChon() const
{
    const QModelIndex cur = ui->treeView->currentIndex();
    // Without a current row the code is an empty string, which the callers hand on as it is.
    return cur.isValid() ? m_model->index(cur.row(), 0).data().toString() : QString();
}

void FormNghiLuu::phucHoiNhanVien()
{
    if (m_nhanVien.phucHoi(maDangChon())) {
        // The same statement runs again, so the list keeps its date range or name search.
        chayLai();
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Lỗi phụ hồi trạng thái nhân viên"),
                         QStringLiteral("Không thể phục hồi trạng thái nhân viên lúc này, xin thử lại sau"));
}

void FormNghiLuu::chuyenMaSo()
{
    bool ok = false;
    const QString moi = QInputDialog::getText(nullptr, QStringLiteral("QInputDialog::getText() Example"),
                                              QStringLiteral("User name:"), QLineEdit::Normal, QString(), &ok);
    // Cancel and an empty entry both leave the code as it was.
    if (!ok || moi.isEmpty())
        return;
    if (!m_nhanVien.doiMaNhanVien(maDangChon(), moi)) {
        QMessageBox hop(QMessageBox::Warning, QStringLiteral("Đổi mã số"),
                        chuLoi(QStringLiteral("Không thể đổi mã nhân viên: "), m_nhanVien.loi), QMessageBox::Ok, this);
        // Without this QMessageBox guesses the format, and error text that looks like markup would
        // be rendered instead of shown.
        hop.setTextFormat(Qt::PlainText);
        hop.exec();
    }
    // The list shows the codes as they now are.
    chayLai();
}

void FormNghiLuu::on_treeView_doubleClicked(const QModelIndex &index)
{
    // The employee file's own entry ("Nhân viên") needs this right.
    if (!Common::kiemTraQuyen(QUYEN_XEM_CHI_TIET_NV, QStringLiteral("xem chi tiết nhân viên"), this))
        return;
    const QString ma = m_model->index(index.row(), 0).data().toString();
    MoCuaSo::hopThoaiXoaSau<DialogNhanVien>(ma, static_cast<QWidget *>(nullptr));
}
