/*
 * Shows one customer's details above the log of contacts, and starts contacts, quotations and
 * proposals from there. The log is read through m_truyVan into m_model and seen through m_proxy,
 * so a row taken from the view must be mapped back before its record is read. After a change made
 * here the stored query is run again into the same model, which keeps the view's setup. The table
 * layout is restored at the end of the constructor and saved on leaving.
 */
#include "kd_chi_tiet_so_lantiepxuckh.h"
#include "baoloi.h"
#include "ui_kd_chi_tiet_so_lantiepxuckh.h"

#include "appst.h"
#include "common.h"
#include "constants.h"
#include "customproxymodel.h"
#include "kd_themnoidungtiepxuc.h"
#include "khachhang.h"
#include "thaotackhachhang.h"
#include "mohinhsql.h"
#include "chuoitab.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QSqlRecord>
#include <QSqlTableModel>

kd_chi_tiet_so_lantiepxucKH::kd_chi_tiet_so_lantiepxucKH(const QString &khid, QWidget *parent)
    : QDialog(parent), ui(new Ui::kd_chi_tiet_so_lantiepxucKH), m_khid(khid),
      m_truyVan(DanhSachKhachHang::cauLenhLichSu())
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->tableView);
    m_model = new MoHinhBang(nullptr, QSqlDatabase::database());
    // The customer code is bound as a value, and m_truyVan keeps the query so that chayLai can
    // repeat it.
    m_truyVan.chay(m_model, QStringLiteral("KHID = ?"), {m_khid});

    m_khachHang = new KhachHang;
    m_menu = new QMenu(this);
    m_xoa = new QAction(QStringLiteral("Xóa"), nullptr);
    m_menu->addAction(m_xoa);
    m_proxy = new CustomProxyModel;
    m_proxy->setSourceModel(m_model);
    m_adminKd = Common::timQuyen(QUYEN_ADKD);

    // When the customer cannot be loaded the fields stay as they are, and the log is still shown.
    if (m_khachHang->loadByKhid(m_khid)) {
        auto ten = [](auto &khoa) { return khoa->TEN.get().toString(); };
        ui->lineEditTenKH->setText(m_khachHang->TEN.get().toString());
        ui->lineEditDiaChi->setText(m_khachHang->diaChiDayDu());
        ui->lineEditDienThoai->setText(m_khachHang->DIEN_THOAI.get().toString());
        ui->lineEditTenNguoiLienhe->setText(m_khachHang->tenNguoiLienHe());
        ui->lineEditDienThoaiNLH->setText(m_khachHang->DIEN_THOAI_NLH.get().toString());
        ui->lineEditMailNLH->setText(m_khachHang->MAIL_NLD.get().toString());
        ui->lineEditNgahNghe->setText(ten(m_khachHang->NGANHID));
        ui->lineEditLinhVuc->setText(ten(m_khachHang->LINHVUCID));
        ui->lineEditNguon->setText(ten(m_khachHang->NGUONID));
        ui->lineEditMucDich->setText(ten(m_khachHang->MUCDICHSUDUNGID));
    }

    // The model comes before the headings, hidden columns and saved layout: the view has no
    // columns to hide or restore until then.
    ui->tableView->setModel(m_proxy);
    const struct { int cot; const char *tieuDe; } tieuDe[] = {
        {3, "Ngày tiếp xúc"}, {4, "Nội dung"}, {5, "Số báo giá"}, {7, "Tên NV tiếp xúc"}};
    for (const auto &t : tieuDe)
        m_model->setHeaderData(t.cot, Qt::Horizontal, QString::fromUtf8(t.tieuDe));
    ui->tableView->horizontalHeader()->setFixedHeight(40);
    // The numbers are positions in the query's select list, as are those of the headings above and
    // the column test in the double-click slot; changing the list means changing all three.
    for (int c : {0, 1, 2, 6})
        ui->tableView->hideColumn(c);

    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &kd_chi_tiet_so_lantiepxucKH::customMenuRequested);
    connect(m_xoa, &QAction::triggered, this, &kd_chi_tiet_so_lantiepxucKH::xoaNoiDungTiepXuc);

    appst::readSettings(ui->tableView, TB_HSTX_GEOSTATE, F_HSTX);
    // The table model could be edited in place; with no triggers a double-click goes to the
    // dialogs only.
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

kd_chi_tiet_so_lantiepxucKH::~kd_chi_tiet_so_lantiepxucKH()
{
    // Frees the Ui structure only; the widgets are children of the dialog and go with it later.
    // The proxy is deleted before the model it reads from.
    delete ui;
    delete m_proxy;
    delete m_model;
    delete m_khachHang;
    delete m_xoa;
}

// An empty code opens the dialog for a new contact, a filled one for that contact. The log is read
// again only if the dialog was accepted.
void kd_chi_tiet_so_lantiepxucKH::moNoiDung(const QString &tiepXucId)
{
    kd_themNoiDungTiepXuc d(m_khid, tiepXucId, this);
    if (d.exec() == QDialog::Accepted)
        m_truyVan.chayLai(m_model);
}

void kd_chi_tiet_so_lantiepxucKH::on_pushButtonThem_clicked()
{
    moNoiDung(QString());
}

void kd_chi_tiet_so_lantiepxucKH::on_tableView_doubleClicked(const QModelIndex &index)
{
    const QSqlRecord dong = m_model->record(m_proxy->mapToSource(index).row());
    // The quotation number column opens the quotation. A contact without one does nothing here and
    // does not fall through to the contact editor.
    if (index.column() == 5) {
        const QString baoGiaId = dong.value(QStringLiteral("BAOGIAID")).toString();
        if (!baoGiaId.isEmpty())
            ThaoTacKhachHang::moBaoGia(this, baoGiaId);
        return;
    }
    moNoiDung(dong.value(QStringLiteral("TIEPXUCID")).toString());
}

void kd_chi_tiet_so_lantiepxucKH::on_pushButtonTaoHopDong_clicked()
{
    ThaoTacKhachHang::moDeNghiMoi(this, m_khachHang->KHID.get().toString());
}

void kd_chi_tiet_so_lantiepxucKH::on_pushButtonThemThemBaoGia_clicked()
{
    const QModelIndex i = ui->tableView->currentIndex();
    if (i.isValid()) {
        const QSqlRecord dong = m_model->record(m_proxy->mapToSource(i).row());
        if (dong.value(QStringLiteral("BAOGIAID")).isNull()) {
            // The chosen contact has no quotation yet: the quotation is made on it.
            ThaoTacKhachHang::moBaoGiaMoi(this, dong.value(QStringLiteral("TIEPXUCID")).toString(), m_khachHang);
            return;
        }
    }
    // Reached with no row chosen, or with a contact that already has a quotation. The code is set
    // from m_khid, so the quotation belongs to this customer even if the constructor could not
    // load the record.
    m_khachHang->KHID.set(m_khid);
    if (ThaoTacKhachHang::taoBaoGia(this, m_khachHang))
        m_truyVan.chayLai(m_model);
}

void kd_chi_tiet_so_lantiepxucKH::customMenuRequested(QPoint pos)
{
    // popup() returns at once, so the row below becomes the current one before the user can pick
    // the delete action, which works on the current row.
    m_menu->popup(ui->tableView->verticalHeader()->viewport()->mapToGlobal(pos));
    const int row = ui->tableView->rowAt(pos.y());
    // Column 3 is the first visible one, as 0 to 2 are hidden.
    if (row >= 0)
        ui->tableView->setCurrentIndex(m_proxy->index(row, 3));
}

void kd_chi_tiet_so_lantiepxucKH::xoaNoiDungTiepXuc()
{
    // Asked again now: rights read at login may have been granted after the dialog opened.
    if (!Common::timQuyen(QUYEN_ADKD)) {
        QMessageBox::warning(this, QStringLiteral("Không được phép xóa"),
                             QStringLiteral("Chỉ có admin mới được phép xóa nội dung tiếp xúc. \n"
                                            "Xin hãy liên hệ admin để giúp đỡ"),
                             QMessageBox::Ok);
        return;
    }
    const QModelIndex i = ui->tableView->currentIndex();
    if (!i.isValid())
        return;
    const QVariant ma = m_model->record(m_proxy->mapToSource(i).row()).value(QStringLiteral("TIEPXUCID"));
    NoiDungTiepXuc nd;
    // The log is read again only after a successful delete; otherwise the record's own error text
    // is shown.
    if (nd.remove(ma)) {
        m_truyVan.chayLai(m_model);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"),
                    chuLoi(QStringLiteral("Không thể xóa nội dung tiếp xúc này "), nd.thongBaoLoi),
                    QMessageBox::Ok, this);
    // Plain text, so that angle brackets in a database message are shown and not taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void kd_chi_tiet_so_lantiepxucKH::closeEvent(QCloseEvent *event)
{
    appst::saveTableSetting(ui->tableView, TB_HSTX_GEOSTATE, F_HSTX);
    QDialog::closeEvent(event);
}

// "Đóng" accepts without a close event: the layout is stored here as well.
void kd_chi_tiet_so_lantiepxucKH::done(int r)
{
    appst::saveTableSetting(ui->tableView, TB_HSTX_GEOSTATE, F_HSTX);
    QDialog::done(r);
}
