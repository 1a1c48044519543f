/*
 * Drives a dialog with two grids: a search fills the slip list, a double-click there loads that
 * slip and lists its parts, and a double-click on a part emits senData. The slip loaded last is
 * kept in m_soPhieu, m_idPhieu, m_laPhieuSC and m_coPhieu, and a part can be sent only while
 * m_coPhieu is true. Picking a part does not close the dialog, so several parts, even from
 * different slips, can be sent in one visit.
 */
#include "dv_chonphieudenghitt.h"
#include "baoloi.h"
#include "ui_dv_chonphieudenghitt.h"
#include "chuoitab.h"

#include "giadong.h"
#include "phieubanvt.h"
#include "phieusc.h"
#include "pkhdnthongthuong.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QSqlQueryModel>

// The closing call runs a search with the text the field starts with, so the list is filled before
// the user types. The two models belong to the dialog as their parent; the two record objects get
// no parent here and are deleted in the destructor.
DV_ChonPhieuDeNghiTT::DV_ChonPhieuDeNghiTT(QWidget *parent)
    : QDialog(parent), ui(new Ui_DV_ChonPhieuDeNghiTT), m_dsPhieu(new MoHinhTruyVan(this)),
      m_dsVtpt(new MoHinhTruyVan(this)), m_phieuBan(new PhieuBanVT), m_phieuSC(new PhieuSC)
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->tableViewDsPhieu);
    ChuoiTab::chonBangPhim(ui->tableViewDsVtptTrongPhieu);
    ui->tableViewDsPhieu->setModel(m_dsPhieu);
    ui->tableViewDsVtptTrongPhieu->setModel(m_dsVtpt);
    on_pushButton_clicked();
}

DV_ChonPhieuDeNghiTT::~DV_ChonPhieuDeNghiTT()
{
    delete m_phieuSC;
    delete m_phieuBan;
    delete ui;
}

void DV_ChonPhieuDeNghiTT::datCotDsPhieu()
{
    const QStringList tieuDe = {QStringLiteral("Phiếu bán vt id"), QStringLiteral("Số phiếu id"),
                                QStringLiteral("Biển số"), QStringLiteral("0"), QStringLiteral("Phiếu bán vt id")};
    for (int c = 0; c < tieuDe.size(); ++c)
        m_dsPhieu->setHeaderData(c, Qt::Horizontal, tieuDe.at(c));
    // Only columns 1 and 2, the slip number and the plate, stay visible. Column 0 is hidden but
    // must stay in the result: the double-click reads the slip's key from it.
    for (int c : {0, 3, 4})
        ui->tableViewDsPhieu->hideColumn(c);
    datCheDoCot(ui->tableViewDsPhieu->horizontalHeader(), 1, QHeaderView::Stretch);
    datCheDoCot(ui->tableViewDsPhieu->horizontalHeader(), 2, QHeaderView::ResizeToContents);
}

void DV_ChonPhieuDeNghiTT::on_pushButton_clicked()
{
    PKHDNThongThuong::lietKePhieuMo(m_dsPhieu, ui->lineEdit->text());
    datCotDsPhieu();
}

void DV_ChonPhieuDeNghiTT::on_lineEdit_returnPressed() { on_pushButton_clicked(); }

void DV_ChonPhieuDeNghiTT::hienKhachHang(const QVariant &ma, const QVariant &ten, const QVariant &tel,
                                         const QVariant &email, const QVariant &fax, const QVariant &mst,
                                         const QVariant &diaChi)
{
    ui->lineEditMaKh->setText(ma.toString());
    ui->lineEditTenKh->setText(ten.toString());
    ui->lineEditDienThoaiKh->setText(tel.toString());
    ui->lineEditEMailKh->setText(email.toString());
    ui->lineEditFaxKh->setText(fax.toString());
    ui->lineEditMstKh->setText(mst.toString());
    ui->textEditDiaChiKh->setPlainText(diaChi.toString());
}

void DV_ChonPhieuDeNghiTT::on_tableViewDsPhieu_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The key comes from the clicked row's hidden column 0, whichever cell was hit.
    const QVariant id = m_dsPhieu->index(index.row(), 0).data();
    // The key is tried as a parts sale first and as a repair order only when that load fails. The
    // branch that succeeds sets m_laPhieuSC, which the part query and every later pick rely on.
    if (GiaDong::napTheoKhoa(m_phieuBan, id)) {
        PhieuBanVT *p = m_phieuBan;
        hienKhachHang(p->KHID.get(), p->TEN_KH.get(), p->DIEN_THOAI_KH.get(), p->EMAIL_KH.get(), p->FAX_KH.get(),
                      p->MST_KH.get(), p->DIA_CHI_KH.get());
        m_laPhieuSC = false;
        m_soPhieu = p->SOPHIEUID.get();
    } else if (GiaDong::napTheoKhoa(m_phieuSC, id)) {
        PhieuSC *p = m_phieuSC;
        hienKhachHang(p->KHID.get(), p->TEN_KH.get(), p->DIEN_THOAI_KH.get(), p->EMAIL_KH.get(), p->FAX_KH.get(),
                      p->MST_KH.get(), p->DIA_CHI_KH.get());
        m_laPhieuSC = true;
        m_soPhieu = p->SOPHIEUID.get();
    } else {
        // Forgets the earlier slip. Its parts may still be listed in the second grid, but with
        // m_coPhieu false a double-click on them sends nothing.
        m_coPhieu = false;
        m_soPhieu = QVariant();
        m_idPhieu = QVariant();
        m_laPhieuSC = false;
        hopChu(this, QMessageBox::Warning, QStringLiteral("Không tìm thấy"),
               QStringLiteral("Không tìm thấy số phiếu này ") + id.toString(), QMessageBox::Ok);
        return;
    }
    m_coPhieu = true;
    m_idPhieu = id;
    // Needs m_laPhieuSC already set above, as it tells the query which kind of slip the key
    // belongs to.
    PKHDNThongThuong::lietKeVtptCuaPhieu(m_dsVtpt, id.toString(), m_laPhieuSC);
    const QStringList tieuDe = {QStringLiteral("Mã phụ tùng"), QStringLiteral("Tên phụ tùng"),
                                QStringLiteral("Đơn vị tính"), QStringLiteral("Số lượng yêu cầu"),
                                QStringLiteral("Số lượng tồn kho")};
    for (int c = 0; c < tieuDe.size(); ++c)
        m_dsVtpt->setHeaderData(c, Qt::Horizontal, tieuDe.at(c));
    QHeaderView *h = ui->tableViewDsVtptTrongPhieu->horizontalHeader();
    for (int c : {0, 2, 3, 4})
        datCheDoCot(h, c, QHeaderView::ResizeToContents);
    datCheDoCot(h, 1, QHeaderView::Stretch);
    for (int c : {5, 6, 7})
        ui->tableViewDsVtptTrongPhieu->hideColumn(c);
}

void DV_ChonPhieuDeNghiTT::on_tableViewDsVtptTrongPhieu_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid() || !m_coPhieu)
        return;
    // Reads the clicked row by column number, in the order of the captions set at loading. The
    // signal has its own order: part code (0), slip number, quantity (3), stock (4), name (1),
    // unit (2). A stock value that is null or not a number is sent as 0.
    auto o = [&](int c) { return m_dsVtpt->index(index.row(), c).data(); };
    emit senData(o(0), m_soPhieu, o(3), o(4).toDouble(), o(1), o(2), m_laPhieuSC, m_idPhieu);
}
