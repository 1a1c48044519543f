/*
 * Lists customers for the administrator and acts on the column that was double-clicked: the state
 * column asks whether to lock or unlock the customer, the granted accounts column opens the grant
 * dialog, and other columns do nothing. The first load, the search and the reloads after a change
 * go through m_truyVan, which fills m_model; the view sees that model through m_proxy. Two hidden
 * columns carry the approval flag and the customer key that the actions need.
 */
#include "kd_quantritiepxuckh.h"
#include "ui_kd_quantritiepxuckh.h"

#include "customproxymodel.h"
#include "kd_createupdatenhanvientiepxuc.h"
#include "khachhang.h"
#include "chuoitab.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {
// Positions in the result of cauLenhQuanTri(); a column added or moved in that SELECT must be
// followed here, or the double click reads the wrong field.
enum Cot { CotTen = 0, CotDuocPhep = 5, CotTrangThai = 6, CotDaDuyet = 7, CotKhid = 8 };
}

KD_QuanTriTiepXucKH::KD_QuanTriTiepXucKH(QWidget *parent)
    : QDialog(parent), ui(new Ui::KD_QuanTriTiepXucKH), m_truyVan(DanhSachKhachHang::cauLenhQuanTri())
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->tableView);
    m_model = new MoHinhDanhSach;
    // The condition 1 holds for every row, so the list opens unfiltered.
    m_truyVan.chay(m_model, QStringLiteral("1"));
    m_proxy = new CustomProxyModel;
    m_proxy->mapText.insert(3, true);
    m_proxy->mapText.insert(CotTrangThai, true);
    m_proxy->setSourceModel(m_model);
    ui->tableView->setModel(m_proxy);
    const char *const tieuDe[] = {"Tên", "Quận/Huyện", "Tỉnh/Thành", "Điện thoại", "Nhân viên tiếp xúc",
                                  "Nhân viên được cấp quyền", "Trạng thái"};
    // Titles stop at the state, column 6; columns 7 and 8 are hidden just below.
    for (int c = 0; c <= CotTrangThai; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(tieuDe[c]));
    ui->tableView->hideColumn(CotDaDuyet);
    ui->tableView->hideColumn(CotKhid);
    m_khachHang = new KhachHang;
}

KD_QuanTriTiepXucKH::~KD_QuanTriTiepXucKH()
{
    // The two models and the customer record were created without a parent, so they are deleted by
    // hand, the proxy before the model it reads from.
    delete ui;
    delete m_proxy;
    delete m_model;
    delete m_khachHang;
}

void KD_QuanTriTiepXucKH::on_pushButtonTim_clicked()
{
    // The condition and its values stay apart until chay(), so the typed text travels as data
    // beside the SQL.
    QString dieuKien;
    QVariantList giaTri;
    DanhSachKhachHang::dieuKienTimQuanTri(ui->lineEdit->text(), &dieuKien, &giaTri);
    m_truyVan.chay(m_model, dieuKien, giaTri);
}

void KD_QuanTriTiepXucKH::on_tableView_doubleClicked(const QModelIndex &index)
{
    const QSqlRecord dong = m_model->record(m_proxy->mapToSource(index).row());
    const QString khid = dong.value(CotKhid).toString();
    const QString ten = dong.value(CotTen).toString();
    if (index.column() == CotTrangThai) {
        // The decision rests on the hidden flag and not on the text shown in the state column.
        const bool daDuyet = dong.value(CotDaDuyet).toBool();
        QMessageBox hoi(QMessageBox::Question,
                        daDuyet ? QStringLiteral("Trạng thái duyệt thông tin: Đã duyệt")
                                : QStringLiteral("Trạng thái duyệt thông tin: Chưa duyệt"),
                        (daDuyet ? QStringLiteral("Bạn có muốn <font color='red'>mở khóa</font> và cho phép "
                                                  "chỉnh sửa thông tin khách hàng: ")
                                 : QStringLiteral("Bạn có muốn <font color='red'>khóa</font> không phép "
                                                  "chỉnh sửa thông tin khách hàng này không?"))
                            + ten.toHtmlEscaped(),
                        QMessageBox::NoButton, this);
        // The question contains markup, which is why the name is escaped above: a customer called
        // A<B would otherwise be read as a tag.
        hoi.setTextFormat(Qt::RichText);
        QPushButton *co = hoi.addButton(QStringLiteral("Yes"), QMessageBox::YesRole);
        hoi.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        hoi.exec();
        // The buttons are custom ones, so the answer is told by comparing pointers. Choosing No
        // changes nothing, yet the list is reloaded either way.
        if (hoi.clickedButton() == co) {
            if (daDuyet)
                m_khachHang->boDuyet(khid);
            else
                m_khachHang->duyet(khid);
        }
        m_truyVan.chayLai(m_model);
    } else if (index.column() == CotDuocPhep) {
        auto *d = new KD_CreateUpdateNhanVienTiepXuc(khid, this);
        // With this attribute the dialog is deleted as exec() finishes, so afterwards only the
        // returned code may be used, not d.
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->setWindowTitle(QStringLiteral("Cấp quyền cho nhân viên tiếp xúc với khách hàng: ") + ten);
        if (d->exec() == QDialog::Accepted)
            m_truyVan.chayLai(m_model);
    }
}
