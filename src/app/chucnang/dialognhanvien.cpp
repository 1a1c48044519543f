/*
 * Shows the complete file of one employee, with contracts, decisions and family members, and saves
 * the personal part as a whole. The constructor opens the lists, reads the record and copies it to
 * the form; a save validates the input, copies the form back into the same NhanVien and calls its
 * update(). Contracts and decisions do not wait for that save: they are added in dialogs of their
 * own or deleted at once, and their lists are then queried again. Family rows live only in a model
 * until the file is saved.
 */
#include "dialognhanvien.h"
#include "giuluachon.h"
#include "ui_dialognhanvien.h"
#include "chuoitab.h"
#include "customproxymodel.h"

#include "baoloi.h"
#include "common.h"
#include "docso.h"
#include "config_sqlconnect.h"
#include "dialoghopdong.h"
#include "dialogquyetdinhnhansu.h"
#include "hopdong.h"
#include "nhanvien.h"
#include "quyetdinh.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QDebug>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStandardItemModel>

namespace {

// Without leading zeros, as in 2000-1-5. Reading and writing the issue date share this format.
const QString kNgay = QStringLiteral("yyyy-M-d");

// Column positions matter to the rest of the class: 0 is hidden, 1 is the contract number that
// viewing and deleting use, 8 and 9 are shown as money, and the titles are given in this order.
// The conditions on NHAN_VIEN also discard contracts with no matching employee, which the right
// join alone would keep, and leave the list empty once the employee has resigned.
const char *const kHopDong =
    "select NHAN_VIEN.NHANVIENID,HOPDONGID,HO_VA_TEN,CHUC_DANH,TRINH_DO_NLD,DIA_CHI_NLD,TU_NGAY,DEN_NGAY,"
    "HOP_DONG.LUONG_THOI_GIAN,HOP_DONG.LUONG_CO_BAN from NHAN_VIEN right join HOP_DONG on NHAN_VIEN.NHANVIENID = "
    "HOP_DONG.NHANVIENID where DA_NGHI = false and NHAN_VIEN.NHANVIENID = ?";
// Column 0 is the key that xoaQD deletes by.
const char *const kQuyetDinh =
    "select CACQUYETDINHID,NGAY_CO_HIEU_LUC,NOI_DUNG,LY_DO from CAC_QUYET_DINH where NHANVIENID = ?";

// Runs a statement with the employee id bound into the model; a failure leaves it empty.
void napTheoNhanVien(QSqlQueryModel *model, const char *sql, const QString &id)
{
    QSqlQuery q;
    q.prepare(QLatin1String(sql));
    q.addBindValue(id);
    if (!q.exec())
        qWarning() << "DialogNhanVien:" << q.lastError().text();
    model->setQuery(q);
}

// Call it after the query has run: the model accepts a title only for a column it already has.
void datTieuDe(QSqlQueryModel *model, const QStringList &tieuDe)
{
    for (int i = 0; i < tieuDe.size(); ++i)
        model->setHeaderData(i, Qt::Horizontal, tieuDe.at(i));
}

void thuGon(QTableView *v)
{
    // Limits how many rows are measured for a column width, which keeps long lists quick at the
    // price of a less exact fit.
    v->horizontalHeader()->setResizeContentsPrecision(3);
    datTatCaTheoNoiDung(v->horizontalHeader());
}

void daoHien(QWidget *w)
{
    // isHidden() tells only about this widget's own state. isVisible() is also false while a
    // parent is hidden, so with it a click could fail to toggle.
    w->setVisible(w->isHidden());
}

} // namespace

DialogNhanVien::DialogNhanVien(QString nhanVienId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogNhanVien), m_giaDinh(new QStandardItemModel(0, 5)),
      m_nhanVien(new NhanVien), m_queryQuanHuyen(QSqlDatabase::database()), m_tinhThanh(new MoHinhTruyVan),
      m_nhanVienId(nhanVienId), m_hopDong(new MoHinhTruyVan), m_quyetDinh(new MoHinhTruyVan),
      m_khuVuc(new MoHinhBang(nullptr, QSqlDatabase::database()))
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    // A connection lost while the program sat idle is opened again before the reads below.
    QString loi;
    // The result is kept because it decides further down whether the employee is read at all and
    // which error is shown.
    const bool coKetNoi = config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database(), &loi);

    m_khuVuc->setTable(QStringLiteral("CUM_KHU_VUC"));
    m_khuVuc->select();
    ui->comboBoxKhuVuc->setModel(m_khuVuc);
    ui->comboBoxKhuVuc->setModelColumn(5);

    ui->tableViewQHGiaDinh->setModel(m_giaDinh);

    m_menuHD = new QMenu(this);
    // The actions are created without a parent, and adding them to a menu does not change that, so
    // the destructor deletes them. The menus themselves belong to the dialog.
    m_xoaQD = new QAction(QStringLiteral("Xóa"));
    m_xoaHD = new QAction(QStringLiteral("Xóa"));
    m_xemHD = new QAction(QStringLiteral("Xem HĐ"));
    m_xoaHD->setObjectName(QStringLiteral("actionXoaHD"));
    m_xemHD->setObjectName(QStringLiteral("actionXemHD"));
    m_xoaQD->setObjectName(QStringLiteral("actionXoaQD"));
    m_menuHD->addAction(m_xoaHD);
    m_menuHD->addAction(m_xemHD);
    connect(m_xoaHD, &QAction::triggered, this, &DialogNhanVien::xoaHD);
    connect(m_xemHD, &QAction::triggered, this, &DialogNhanVien::xemHD);
    m_menuQD = new QMenu(this);
    m_menuQD->addAction(m_xoaQD);
    connect(m_xoaQD, &QAction::triggered, this, &DialogNhanVien::xoaQD);
    // The menus open from the row headers at the left of the tables, not from the cells.
    ui->tableViewHopDong->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->tableViewQuyetDinh->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableViewHopDong->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &DialogNhanVien::customMenuRequestedHD);
    connect(ui->tableViewQuyetDinh->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &DialogNhanVien::customMenuRequestedQD);

    tinHieuDongDialogHopDong();
    lamMoiQuyetDinh();

    m_tinhThanh->setQuery(QStringLiteral("select name,provinceid from province"));
    if (m_tinhThanh->lastError().isValid())
        qWarning() << "DialogNhanVien:" << m_tinhThanh->lastError().text();
    // Attaching the provinces selects a row and so runs on_comboBoxDiaChiNVTP_currentIndexChanged,
    // which needs m_tinhThanh to be loaded by now. The districts are therefore already filled for
    // that row.
    ui->comboBoxDiaChiNVTP->setModel(m_tinhThanh);
    CustomProxyModel *hopDong = CustomProxyModel::chiNgay(m_hopDong, this);
    hopDong->datCotTien({8, 9});   // the two salaries of kHopDong
    ui->tableViewHopDong->setModel(hopDong);
    ui->tableViewHopDong->hideColumn(0);
    ui->tableViewQuyetDinh->setModel(m_quyetDinh);
    for (QTableView *v : {ui->tableViewHopDong, ui->tableViewQuyetDinh, ui->tableViewQHGiaDinh})
        thuGon(v);

    // Without a connection the read is skipped and m_daNap stays false, as it does when the read
    // fails. luu() then refuses for the life of this dialog, which is why the message asks to open
    // it again.
    m_daNap = coKetNoi && m_nhanVien->layThongTin(m_nhanVienId);
    setWindowTitle(QStringLiteral("Thông tin chi tiết: ") + m_nhanVienId);
    if (!m_daNap)
        hopChu(this, QMessageBox::Warning, QStringLiteral("Thông tin chi tiết"),
               chuLoi(QStringLiteral("Không đọc được hồ sơ của nhân viên %1; hồ sơ chưa sửa được. Hãy đóng và mở lại.")
                          .arg(m_nhanVienId),
                      coKetNoi ? m_nhanVien->loi : loi));
    // These start folded and are opened by the tool buttons. Hidden fields are still filled by
    // napDuLieu and read back by layTuForm, so their stored values survive a save.
    ui->groupBoxGd->hide();
    ui->groupBoxHoKhau->hide();
    ui->lineEditLoaiHinh->hide();
    napDuLieu();
}

// Deletes what has no Qt parent. Deleting ui frees only the structure of pointers; the widgets are
// children of the dialog and go later.
DialogNhanVien::~DialogNhanVien()
{
    delete ui;
    delete m_giaDinh;
    delete m_nhanVien;
    delete m_tinhThanh;
    delete m_hopDong;
    delete m_quyetDinh;
    delete m_khuVuc;
    delete m_xoaQD;
    delete m_xoaHD;
    delete m_xemHD;
}

void DialogNhanVien::napDuLieu()
{
    const NhanVien &nv = *m_nhanVien;
    ui->lineEditHoTen->setText(nv.hoVaTen);
    ui->lineEditNgaySinh->setText(nv.getNgaySinh());
    ui->lineEditNoiO->setText(nv.diaChi);
    ui->lineEditNguyenQuan->setText(nv.nguyenQuan);
    // The province has to come before the district. Changing it runs the slot that refills the
    // district box at once, and only then can findData find the stored district; in the opposite
    // order the refill would wipe out the selection.
    ui->comboBoxDiaChiNVTP->setCurrentIndex(Common::findIndex(m_tinhThanh, nv.tinhThanhId, 1));
    ui->comboBoxDiaChiNVQH->setCurrentIndex(ui->comboBoxDiaChiNVQH->findData(nv.quanHuyenId));
    // The box knows two states: only "Nam" checks it, any other stored text leaves it clear, and
    // layTuForm writes "Nu" for a clear box.
    ui->checkBoxGioiTinh->setChecked(nv.gioiTinh == QLatin1String("Nam"));
    ui->lineEditDanToc->setText(nv.danToc);
    ui->lineEditTonGiao->setText(nv.tonGiao);
    ui->lineEditDienThoai->setText(nv.tel);
    ui->comboBoxKhuVuc->setCurrentIndex(
        Common::findIndex(m_khuVuc, QString::number(nv.cumKhuVucId), QStringLiteral("CUMKHUVUCID")));
    ui->lineEditTrinhDoChuyenMon->setText(nv.trinhDoChuyenMon);
    ui->lineEditNganh->setText(nv.nganh);
    ui->lineEditLoaiHinh->setText(nv.loaiHinhDaoTao);
    ui->textEditKinhNghiem->setPlainText(nv.kinhNghiem);
    ui->textEditGhiChu->setPlainText(nv.ghiChu);
    ui->lineEditCMNDSo->setText(nv.soCmnd);
    ui->lineEditCMNDNoiCap->setText(nv.noiCapCmnd);
    // No stored issue date shows "Null" and is stored as none again.
    ui->dateEditCMNDNgayCap->setDate(QDate::fromString(nv.ngayCapCmnd, kNgay));
    ui->lineEditHKDiaChi->setText(nv.hkDiaChi);
    ui->lineEditSoNguoiGiamTru->setText(QString::number(nv.soNguoiGiamTru));

    // Text that is not a JSON array, an empty one included, yields an empty array and so no family
    // rows.
    m_dsGiaDinh = QJsonDocument::fromJson(nv.giaDinh.toUtf8()).array();
    for (const QJsonValue &v : qAsConst(m_dsGiaDinh)) {
        const QJsonObject o = v.toObject();
        QList<QStandardItem *> dong;
        // The order of the keys is the column order of m_giaDinh. ngayDocDuoc relies on the birth
        // date being column 1, and on_pushButtonThemQuanhe_clicked appends in the same order. A
        // missing key gives an empty cell.
        for (const char *khoa : {"QH", "NgaySinh", "Ten", "Nghe", "SDT"})
            dong << new QStandardItem(o.value(QLatin1String(khoa)).toString());
        m_giaDinh->appendRow(dong);
    }
    // A negative result means there is no age to show, and the field stays blank.
    const int tuoi = nv.tuoi(QDate::currentDate());
    ui->lineEditTuoi->setText(tuoi < 0 ? QString() : QString::number(tuoi));
}

// Refills the district box for the chosen province. With no province chosen an empty id is bound,
// and a failed query leaves the box empty because it was cleared first.
void DialogNhanVien::on_comboBoxDiaChiNVTP_currentIndexChanged(int row)
{
    ui->comboBoxDiaChiNVQH->clear();
    const QString tinh = row < 0 ? QString() : m_tinhThanh->index(row, 1).data().toString();
    m_queryQuanHuyen.setForwardOnly(true);
    m_queryQuanHuyen.prepare(QStringLiteral("select districtid, name from district where provinceid = ?"));
    m_queryQuanHuyen.addBindValue(tinh);
    if (!m_queryQuanHuyen.exec()) {
        qWarning() << "DialogNhanVien:" << m_queryQuanHuyen.lastError().text();
        return;
    }
    // The name is displayed and the id kept as item data, which napDuLieu searches and layTuForm
    // stores.
    while (m_queryQuanHuyen.next())
        ui->comboBoxDiaChiNVQH->addItem(m_queryQuanHuyen.value(1).toString(), m_queryQuanHuyen.value(0));
}

// Checks the fields that are converted from text before anything is copied into the record, and
// stops at the first one that fails. What baoLoi returns is passed on as the refusal, so it has to
// be false.
bool DialogNhanVien::ngayDocDuoc()
{
    const QString tieuDe = QStringLiteral("Ngày không hợp lệ");
    const QString cach = QStringLiteral(" Hãy nhập một ngày có thật (dd/MM/yyyy) hoặc chỉ năm sinh.");
    if (!NhanVien::ngaySinhHopLe(ui->lineEditNgaySinh->text())) {
        ui->lineEditNgaySinh->setFocus();
        return baoLoi(this, tieuDe, QStringLiteral("Ngày sinh \"%1\" không đọc được.").arg(ui->lineEditNgaySinh->text()) + cach);
    }
    for (int r = 0; r < m_giaDinh->rowCount(); ++r) {
        const QString ngay = m_giaDinh->index(r, 1).data().toString();
        if (!NhanVien::ngaySinhHopLe(ngay))
            return baoLoi(this, tieuDe,
                          QStringLiteral("Ngày sinh \"%1\" ở dòng %2 của quan hệ gia đình không đọc được.").arg(ngay).arg(r + 1)
                              + cach);
    }
    // The number of dependants: whole and not below 0, empty for none.
    const QString so = ui->lineEditSoNguoiGiamTru->text().trimmed();
    qint64 n = 0;
    // "3" and an empty field pass; "abc" and "100" are refused.
    if (!so.isEmpty() && (!DocSo::soTien(so, &n) || n > 99)) {
        ui->lineEditSoNguoiGiamTru->setFocus();
        return baoLoi(this, QStringLiteral("Số không hợp lệ"),
                      QStringLiteral("Số người giảm trừ gia cảnh \"%1\" không đọc được: hãy nhập một số nguyên từ 0 "
                                     "đến 99.")
                          .arg(so));
    }
    return true;
}

// Changes only the record in memory; nothing is stored before luu(). It assumes ngayDocDuoc has
// accepted the form, since it reports no errors itself.
void DialogNhanVien::layTuForm()
{
    NhanVien &nv = *m_nhanVien;
    nv.hoVaTen = ui->lineEditHoTen->text();
    nv.setNgaySinh(ui->lineEditNgaySinh->text());
    nv.diaChi = ui->lineEditNoiO->text();
    const int tinh = ui->comboBoxDiaChiNVTP->currentIndex();
    nv.tinhThanhId = tinh < 0 ? QString() : m_tinhThanh->index(tinh, 1).data().toString();
    nv.quanHuyenId = ui->comboBoxDiaChiNVQH->currentData().toString();
    nv.danToc = ui->lineEditDanToc->text();
    nv.tonGiao = ui->lineEditTonGiao->text();
    nv.tel = ui->lineEditDienThoai->text();
    nv.trinhDoChuyenMon = ui->lineEditTrinhDoChuyenMon->text();
    nv.nganh = ui->lineEditNganh->text();
    nv.loaiHinhDaoTao = ui->lineEditLoaiHinh->text();
    nv.nguyenQuan = ui->lineEditNguyenQuan->text();
    // Preset to 0 because the result of the parse is not checked here: an empty field means no
    // dependants, and unreadable text was turned away by ngayDocDuoc.
    qint64 soNguoi = 0;
    DocSo::soTien(ui->lineEditSoNguoiGiamTru->text(), &soNguoi);
    nv.soNguoiGiamTru = int(soNguoi);
    const int kv = ui->comboBoxKhuVuc->currentIndex();
    // 0 stands for no area chosen. The row is valid directly in m_khuVuc, since the combo box
    // shows that model without a proxy.
    nv.cumKhuVucId = kv < 0 ? 0 : m_khuVuc->record(kv).value(QStringLiteral("CUMKHUVUCID")).toInt();
    nv.kinhNghiem = ui->textEditKinhNghiem->toPlainText();
    nv.ghiChu = ui->textEditGhiChu->toPlainText();
    nv.soCmnd = ui->lineEditCMNDSo->text();
    nv.ngayCapCmnd = ui->dateEditCMNDNgayCap->nullDate().toString(kNgay);
    nv.noiCapCmnd = ui->lineEditCMNDNoiCap->text();
    nv.hkDiaChi = ui->lineEditHKDiaChi->text();
    // Turns the whole family model into the stored text, rows added since opening included.
    nv.giaDinhToString(m_giaDinh);
    nv.gioiTinh = ui->checkBoxGioiTinh->isChecked() ? QStringLiteral("Nam") : QStringLiteral("Nu");
}

// Stores the record filled by layTuForm and reports any failure itself, so callers only act on the
// result. It returns true only when update() succeeded.
bool DialogNhanVien::luu()
{
    // A file that was never read would store its blank fields over the employee.
    if (!m_daNap) {
        hopChu(this, QMessageBox::NoIcon, QString(),
               chuLoi(QStringLiteral("Khong the tiep tuc, xin hay thu lai!"),
                      QStringLiteral("Hồ sơ chưa đọc được từ máy chủ. Hãy đóng và mở lại hồ sơ.")));
        return false;
    }
    if (m_nhanVien->update())
        return true;
    // The input stays for the user to compare with the file opened again.
    if (m_nhanVien->biNguoiKhacSua())
        return baoLoi(this, QStringLiteral("Hồ sơ đã thay đổi"), NhanVien::CHU_NGUOI_KHAC_SUA);
    hopChu(this, QMessageBox::NoIcon, QString(),
           chuLoi(QStringLiteral("Khong the tiep tuc, xin hay thu lai!"), m_nhanVien->loi));
    return false;
}

void DialogNhanVien::on_pushButtonTaoHS_clicked()
{
    // The order counts: unreadable input is refused first, and because of the short circuit
    // truocKhiDocForm does not run in that case. The form is read only when both agree.
    if (!ngayDocDuoc() || !MoHinhKetNoi::truocKhiDocForm(this))
        return;
    layTuForm();
    // Checked before luu(), so a file without an area is not stored by this button. The copied
    // values stay in memory and are overwritten at the next attempt.
    if (ui->comboBoxKhuVuc->currentIndex() == -1) {
        QMessageBox::warning(this, QStringLiteral("Thiếu thông tin"),
                             QStringLiteral("Bạn hãy chọn cụm(khu vực)  mà nhân viên này trực thuộc"));
        return;
    }
    // Closes only after a successful save, so a failure leaves the input on screen.
    if (luu())
        accept();
}

void DialogNhanVien::keyPressEvent(QKeyEvent *event)
{
    // Other keys are consumed: Escape does not close the file, Enter presses no button.
    if (!event->matches(QKeySequence::Save))
        return;
    if (!ngayDocDuoc() || !MoHinhKetNoi::truocKhiDocForm(this))
        return;
    layTuForm();
    // Saving from the keyboard tells listeners that the file was stored but, unlike the button,
    // does not call accept(), so the dialog is not closed here.
    if (luu())
        emit finished(0);
}

void DialogNhanVien::on_pushButtonThemQuanhe_clicked()
{
    // Adds a row from the entry fields to the model only; it reaches the database with the next
    // save of the file. The columns are relation, birth date, name, occupation and telephone.
    m_giaDinh->appendRow({new QStandardItem(ui->lineEditQuanHe->text()),
                          new QStandardItem(ui->dateEditQHNgaySinh->nullDate().toString(QStringLiteral("yyyy-MM-dd"))),
                          new QStandardItem(ui->lineEditQHTen->text()),
                          new QStandardItem(ui->lineEditQHNgheNghiep->text()),
                          new QStandardItem(ui->lineEditSoDienThoai->text())});
}

void DialogNhanVien::on_toolButton_clicked()
{
    daoHien(ui->groupBoxHoKhau);
}

void DialogNhanVien::on_toolButton_3_clicked()
{
    daoHien(ui->groupBoxViecLam);
}

void DialogNhanVien::on_toolButton_4_clicked()
{
    daoHien(ui->groupBoxHopDong);
}

void DialogNhanVien::on_toolButton_2_clicked()
{
    daoHien(ui->groupBoxGd);
}

void DialogNhanVien::customMenuRequestedHD(const QPoint &pos)
{
    QTableView *v = ui->tableViewHopDong;
    // popup() returns at once, unlike exec(), so the row under the pointer becomes current before
    // an action can be chosen. xemHD and xoaHD depend on that current row.
    m_menuHD->popup(v->viewport()->mapToGlobal(pos));
    v->setCurrentIndex(v->indexAt(pos));
}

void DialogNhanVien::customMenuRequestedQD(const QPoint &pos)
{
    QTableView *v = ui->tableViewQuyetDinh;
    // As with the contract menu, popup() does not wait, and xoaQD later works on the row made
    // current just after it.
    m_menuQD->popup(v->viewport()->mapToGlobal(pos));
    v->setCurrentIndex(v->indexAt(pos));
}

void DialogNhanVien::on_pushButtonTaoHopDongM_clicked()
{
    // Shown without blocking this file. The dialog deletes itself when closed, and its finished
    // signal reloads the contract list.
    auto *d = new DialogHopDong(m_nhanVienId, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &QDialog::finished, this, &DialogNhanVien::tinHieuDongDialogHopDong);
    d->show();
}

void DialogNhanVien::xemHD()
{
    const QModelIndex i = ui->tableViewHopDong->currentIndex();
    // The row comes from the view, which shows a proxy, but is used on m_hopDong itself. This
    // holds only while the proxy keeps the rows in the order of its source; sorting or filtering
    // in it would need mapToSource here.
    HopDong::inHopDong(m_hopDong->index(i.row(), 1).data().toString());
}

void DialogNhanVien::xoaHD()
{
    const QModelIndex i = ui->tableViewHopDong->currentIndex();
    HopDong hd;
    // Takes the number from column 1 of the current row, with the same reliance on row order as
    // xemHD, and passes the employee id along with it.
    if (!hd.xoa(m_hopDong->index(i.row(), 1).data().toString(), m_nhanVienId)) {
        QMessageBox::warning(this, QStringLiteral("Lỗi xóa họp đồng"),
                             QStringLiteral("Không thể xoa hợp đồng lúc này, xin tắt chương trình rồi thử lại"));
        return;
    }
    // Queried again only after a successful delete; a failed one leaves the list as it was.
    tinHieuDongDialogHopDong();
}

// Loads the contract list. It serves the constructor, the finished signal of the contract dialog
// and xoaHD. The same model object is refilled, so the proxy and the view stay attached, and the
// titles follow the column order of kHopDong.
void DialogNhanVien::tinHieuDongDialogHopDong()
{
    napTheoNhanVien(m_hopDong, kHopDong, m_nhanVienId);
    datTieuDe(m_hopDong, {QStringLiteral("MS"), QStringLiteral("Số HĐ"), QStringLiteral("Họ và tên"),
                          QStringLiteral("Chức danh"), QStringLiteral("Trình độ"), QStringLiteral("Địa chỉ"),
                          QStringLiteral("HĐ-Từ ngày"), QStringLiteral("HĐ-Đến ngày"),
                          QStringLiteral("Lương thời gian"), QStringLiteral("Lương cơ bản")});
}

void DialogNhanVien::on_pushButtonThemQD_clicked()
{
    auto *d = new DialogQuyetDinhNhanSu(m_nhanVienId, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Runs on every finish, cancelled or not; an extra reload only repeats the query.
    connect(d, &QDialog::finished, this, &DialogNhanVien::lamMoiQuyetDinh);
    d->show();
}

void DialogNhanVien::xoaQD()
{
    const QModelIndex i = ui->tableViewQuyetDinh->currentIndex();
    QuyetDinh qd;
    // The decision table shows m_quyetDinh directly, so the view's row is also the model's row.
    // Column 0 holds the key.
    if (!qd.xoa(m_quyetDinh->index(i.row(), 0).data().toString())) {
        QMessageBox::warning(this, QStringLiteral("Lỗi xóa quyết định"),
                             QStringLiteral("Không thể xóa quyết định lúc này, xin tắt chương trình rồi thử lại"));
        return;
    }
    lamMoiQuyetDinh();
}

// Loads the decision list for the constructor, after a decision dialog finishes and after a
// delete. The titles follow the columns of kQuyetDinh and are set once the query has provided
// them.
void DialogNhanVien::lamMoiQuyetDinh()
{
    napTheoNhanVien(m_quyetDinh, kQuyetDinh, m_nhanVienId);
    datTieuDe(m_quyetDinh, {QStringLiteral("MS QĐ"), QStringLiteral("Ngày có hiệu lực"), QStringLiteral("Nội dung"),
                            QStringLiteral("Lý do")});
}
