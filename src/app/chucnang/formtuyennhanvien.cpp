/*
 * Manages recruitment rounds and the candidates' files in each. The round chosen in comboBoxky
 * filters the HO_SO grid through locHoSo, and its key is stored in new files. The province,
 * district and ward combos fill one another through a chain of index-changed slots that share
 * m_query. New files come from the entry boxes, while edits in the grid wait in the model until
 * submitted; the row menu acts on the grid's current row, read by oHienTai.
 */
#include "formtuyennhanvien.h"
#include "ui_formtuyennhanvien.h"
#include "customproxymodel.h"

#include "dialogchucvu.h"
#include "dialogquyetdinhnhansu.h"
#include "dialogtuyennhanhnv.h"
#include "formnhanvienduoctuyen.h"
#include "luoidanhmuc.h"
#include "manageindex.h"
#include "mohinhsql.h"
#include "baoloi.h"
#include "docso.h"
#include "chuoitab.h"

#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {

// Column 0 is the text and column 1 the key; the two statements below keep the same order, and the
// code reads the keys by position.
const char *const kSqlKy = "select NOI_DUNG_TUYEN,KYTUYENNVID from KY_TUYEN_NHAN_VIEN";
const char *const kSqlChucVu = "select TEN_CHUC_VU,CHUCVUID,LUONG_CO_BAN from CHUC_VU";
// Row 58 is counted in key order, so the default province does not depend on the server.
const char *const kSqlTinh = "select name,provinceid from province order by provinceid";
// Counted from 0, so the 59th row.
const int kTinhMacDinh = 58;

// Fills a combo with a blank item and then one item per row (name, key) of the bound query.
void dienCombo(QComboBox *combo, QSqlQuery &q, const QString &sql, const QString &khoa)
{
    // clear and the first addItem change the combo's index and run its slot at once. For the
    // district combo that slot refills the wards with this same query, so prepare has to come
    // after both. Later items leave the index on the blank one.
    combo->clear();
    combo->addItem(QString(), QVariant());
    q.prepare(sql);
    q.addBindValue(khoa);
    if (!q.exec()) {
        qWarning() << "tuyen nhan vien:" << sql << q.lastError().text();
        return;
    }
    // The statement must select the key first and the name second: the name is shown, the key
    // becomes the item's data. After a failed query only the blank item is left.
    while (q.next())
        combo->addItem(q.value(1).toString(), q.value(0).toString());
}

} // namespace

FormTuyenNhanVien::FormTuyenNhanVien(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormTuyenNhanVien), m_modelKy(new MoHinhTruyVan),
      m_modelChucVu(new MoHinhTruyVan), m_modelTinh(new MoHinhTruyVan),
      m_modelHoSo(new MoHinhBang(this, QSqlDatabase::database())),
      m_menu(std::make_shared<QMenu>(this))
{
    ui->setupUi(this);
    ChuoiTab::chonBangPhim(ui->tableViewHoso);
    ui->spinBoxNamSinh->setEnabled(false);

    m_actionTuyen = new QAction(QStringLiteral("Tuyển"), this);
    m_actionXoa = new QAction(QStringLiteral("Xóa"), this);
    m_actionIn = new QAction(QStringLiteral("In bang danh gia"), this);
    m_menu->addAction(m_actionTuyen);
    m_menu->addAction(m_actionXoa);
    m_menu->addAction(m_actionIn);
    QHeaderView *hang = ui->tableViewHoso->verticalHeader();
    hang->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(hang, &QWidget::customContextMenuRequested, this, &FormTuyenNhanVien::customMenuRequested);
    connect(m_actionTuyen, &QAction::triggered, this, &FormTuyenNhanVien::moFormTuyenNhanVien);
    connect(m_actionXoa, &QAction::triggered, this, &FormTuyenNhanVien::xoaHoSo);
    connect(m_actionIn, &QAction::triggered, this, &FormTuyenNhanVien::moFormMoThanhLyHD);

    m_modelKy->setQuery(QLatin1String(kSqlKy));
    ui->comboBoxky->setModel(m_modelKy);
    m_query.setForwardOnly(true);

    m_modelChucVu->setQuery(QLatin1String(kSqlChucVu));
    ui->comboBoxChucVu->setModel(m_modelChucVu);

    m_modelTinh->setQuery(QLatin1String(kSqlTinh));
    ui->comboBoxDiaChiNVTP->setModel(m_modelTinh);
    // Runs the province slot, which fills the districts and, through them, the wards.
    ui->comboBoxDiaChiNVTP->setCurrentIndex(kTinhMacDinh);

    m_modelHoSo->setTable(QStringLiteral("HO_SO"));
    // Edits stay in the model until submitted. QSqlTableModel::select discards pending ones, so
    // changing the round, or adding or deleting a file, also drops edits not yet saved.
    m_modelHoSo->setEditStrategy(QSqlTableModel::OnManualSubmit);
    locHoSo(kyDangChon());
    ui->tableViewHoso->setModel(CustomProxyModel::chiNgay(m_modelHoSo, this));
    ui->tableViewHoso->hideColumn(1);
    ui->tableViewHoso->hideColumn(2);
}

FormTuyenNhanVien::~FormTuyenNhanVien()
{
    delete m_modelKy;
    delete m_modelChucVu;
    delete m_modelTinh;
}

QString FormTuyenNhanVien::kyDangChon() const
{
    const int r = ui->comboBoxky->currentIndex();
    return r < 0 ? QString() : m_modelKy->index(r, 1).data().toString();
}

void FormTuyenNhanVien::locHoSo(const QString &kyTuyenId)
{
    if (m_modelHoSo->tableName().isEmpty())
        return;   // the round combo is filled before the model has its table
    // The round key is quoted by the driver; no round filters every file out.
    QSqlField f(QStringLiteral("KYTUYENNVID"), QVariant::Int);
    bool ok = false;
    const int id = kyTuyenId.toInt(&ok);
    if (ok)
        f.setValue(id);
    // Round "7" gives KYTUYENNVID = 7. Without a valid number the field stays null and is written
    // as NULL, and a comparison with NULL is true for no row.
    m_modelHoSo->setFilter(QStringLiteral("KYTUYENNVID = ")
                           + QSqlDatabase::database().driver()->formatValue(f));
    m_modelHoSo->select();
}

// pos is a column of the model, so hidden columns count. The view's row is used on the model
// unchanged, which needs a proxy that does not reorder rows. Without a current row the result is
// an empty string.
QString FormTuyenNhanVien::oHienTai(int pos) const
{
    const QModelIndex cur = ui->tableViewHoso->currentIndex();
    return cur.isValid() ? m_modelHoSo->index(cur.row(), pos).data().toString() : QString();
}

void FormTuyenNhanVien::on_comboBoxky_currentIndexChanged(int)
{
    locHoSo(kyDangChon());
}

void FormTuyenNhanVien::on_pushButtonThemKy_clicked()
{
    m_kyTuyen.noiDung = ui->lineEditNoiDung->text();
    // A number of people: whole and not below 0, else refused with the box named.
    qint64 soLuong = 0;
    const QString chu = ui->lineEditSoLuong->text().trimmed();
    // An empty box is accepted and stored as 0. The upper limit also keeps the value within int
    // for the conversion below: 1000000 passes, 1000001 is refused.
    if (!chu.isEmpty() && (!DocSo::soTien(chu, &soLuong) || soLuong > 1000000)) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Số lượng"),
               QStringLiteral("Số lượng: \"%1\" không phải là số người (một số nguyên từ 0 đến 1000000).").arg(chu));
        return;
    }
    m_kyTuyen.soLuong = int(soLuong);
    m_kyTuyen.yeuCau = ui->lineEditYeuCau->text();
    m_kyTuyen.ghiChu = ui->lineEditGhiChu->text();
    if (m_kyTuyen.themMoi())
        m_modelKy->setQuery(QLatin1String(kSqlKy));
}

void FormTuyenNhanVien::on_comboBoxDiaChiNVTP_currentIndexChanged(int row)
{
    const QString tinh = m_modelTinh->index(row, 1).data().toString();
    dienCombo(ui->comboBoxDiaChiNVQH, m_query,
              QStringLiteral("select districtid, name from district where provinceid = ?"), tinh);
}

void FormTuyenNhanVien::on_comboBoxDiaChiNVQH_currentIndexChanged(int row)
{
    m_query.clear();
    // dienCombo stored the key as item data. On the blank item, or while the combo is being
    // emptied, this is an empty string.
    const QString huyen = ui->comboBoxDiaChiNVQH->currentData().toString();
    qDebug() << "quan huyen" << row << huyen;
    dienCombo(ui->comboBoxXP, m_query, QStringLiteral("select wardid, name from ward where districtid = ?"), huyen);
}

void FormTuyenNhanVien::on_toolButtonThemChucVu_clicked()
{
    // exec deletes a WA_DeleteOnClose dialog before it returns, so it has to be on the heap and d
    // is unusable afterwards; the result arrives through the accepted signal.
    auto *d = new DialogChucVu(nullptr);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &QDialog::accepted, this, &FormTuyenNhanVien::selectChucVU);
    d->exec();
}

void FormTuyenNhanVien::selectChucVU()
{
    m_modelChucVu->setQuery(QLatin1String(kSqlChucVu));
}

// Creates a file from the entry boxes under a new code from ManageIndex. The boxes are cleared
// only after a successful save; a refused name or a failed save leaves them for another try.
void FormTuyenNhanVien::on_pushButton_clicked()
{
    auto chiSo = std::make_unique<ManageIndex>();
    auto f = std::make_unique<HoSo>();
    f->hoSoId = chiSo->getNextIndexCode(QStringLiteral("HO_SO"), QStringLiteral("HS"));
    f->kyTuyenId = kyDangChon().toInt();
    const int cv = ui->comboBoxChucVu->currentIndex();
    f->chucVuId = cv < 0 ? 0 : m_modelChucVu->index(cv, 1).data().toInt();
    f->hoTen = ui->lineEditHoTen->text();
    f->dienThoai = ui->lineEditDienThoai->text();
    // Only one of the two birth fields is set: with the box ticked and 1990 entered, namSinh is
    // "1990" and ngaySinh is left untouched.
    if (ui->checkBoxChiNamSinh->isChecked())
        f->namSinh = QString::number(ui->spinBoxNamSinh->value());
    else
        f->ngaySinh = ui->dateEditNgaySinh->nullDate().toString(QStringLiteral("yyyy-MM-dd"));
    f->noiO = ui->lineEditNoiO->text();
    const int tp = ui->comboBoxDiaChiNVTP->currentIndex();
    f->tinhThanhId = tp < 0 ? QString() : m_modelTinh->index(tp, 1).data().toString();
    f->quanHuyenId = ui->comboBoxDiaChiNVQH->currentData().toString();
    f->xaPhuongId = ui->comboBoxXP->currentData().toString();
    f->gioiTinh = ui->checkBoxGioiTinh->isChecked() ? QStringLiteral("Nam") : QStringLiteral("Nữ");
    f->soCmnd = ui->lineEditCMNDSo->text();
    f->ngayCapCmnd = ui->dateEditCMNDNgayCap->nullDate().toString(QStringLiteral("yyyy-MM-dd"));
    f->noiCapCmnd = ui->lineEditCMNDNoiCap->text();
    f->trinhDoChuyenMon = ui->lineEditTrinhDoChuyenMon->text();
    f->nganh = ui->lineEditNganh->text();
    f->loaiHinhDaoTao = ui->lineEditLoaiHinh->text();
    f->kinhNghiem = ui->lineEditKinhNghiem->text();
    f->ghiChu = ui->plainTextEditGhiChu->toPlainText();
    f->danToc = ui->lineEditDanToc->text();
    f->tonGiao = ui->lineEditTonGiao->text();

    // The message tells the user to add a space after the name to get past this check, so hoTen
    // has to be passed on untrimmed.
    if (m_hoSo.kiemTraSutonTaiTen(f->hoTen)) {
        QMessageBox::information(this, QStringLiteral("Tồn tại"),
                                 QStringLiteral("Không thể thêm mới thông tin hồ sơ này, bạn có thể thêm "
                                                "<khoảng trống> sau tên và thử lại"),
                                 QMessageBox::Ok);
        return;
    }
    if (m_hoSo.taoHoSo(*f)) {
        lamSach();
        m_modelHoSo->select();
    } else {
        QMessageBox::critical(this, QStringLiteral("lỗi thêm hồ sơ mới"),
                              QStringLiteral("Không thể thêm hồ sơ mới lúc này, xin thử lại sau!"), QMessageBox::Ok);
    }
}

// The save shortcut does the same as the add button. The key arrives here when the focused child
// widget has not handled it.
void FormTuyenNhanVien::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Save))
        on_pushButton_clicked();
}

// Also empties the boxes for a new round, such as lineEditSoLuong. Birth date, birth year, gender
// and the combos keep their values for the next file.
void FormTuyenNhanVien::lamSach()
{
    for (QLineEdit *e : {ui->lineEditCMNDNoiCap, ui->lineEditCMNDSo, ui->lineEditDanToc, ui->lineEditDienThoai,
                         ui->lineEditGhiChu})
        e->clear();
    ui->plainTextEditGhiChu->clear();
    ui->dateEditCMNDNgayCap->clear();
    for (QLineEdit *e : {ui->lineEditHoTen, ui->lineEditLoaiHinh, ui->lineEditNganh, ui->lineEditNoiDung,
                         ui->lineEditNoiO, ui->lineEditSoLuong, ui->lineEditTonGiao, ui->lineEditTrinhDoChuyenMon,
                         ui->lineEditYeuCau, ui->lineEditKinhNghiem})
        e->clear();
}

void FormTuyenNhanVien::on_pushButtonClear_clicked()
{
    lamSach();
}

// Copies the row into the entry boxes as a starting point; on_pushButton_clicked still saves them
// as a new file under a new code. The numbers are column positions in HO_SO, so a column inserted
// in the table shifts them, while GHI_CHU_HO_SO is found by name.
void FormTuyenNhanVien::on_tableViewHoso_doubleClicked(const QModelIndex &index)
{
    const int r = index.row();
    const auto o = [&](int pos) { return m_modelHoSo->index(r, pos).data(); };
    ui->lineEditDienThoai->setText(o(4).toString());
    ui->lineEditHoTen->setText(o(3).toString());
    ui->dateEditNgaySinh->setDate(o(9).toDate());
    ui->lineEditNoiO->setText(o(12).toString());
    ui->checkBoxGioiTinh->setChecked(o(13).toString() == QLatin1String("Nam"));
    ui->lineEditCMNDSo->setText(o(18).toString());
    ui->dateEditCMNDNgayCap->setDate(o(20).toDate());
    ui->lineEditCMNDNoiCap->setText(o(19).toString());
    ui->lineEditTrinhDoChuyenMon->setText(o(6).toString());
    ui->lineEditNganh->setText(o(5).toString());
    ui->lineEditLoaiHinh->setText(o(7).toString());
    ui->lineEditKinhNghiem->setText(o(8).toString());
    ui->plainTextEditGhiChu->setPlainText(
        m_modelHoSo->index(r, m_modelHoSo->fieldIndex(QStringLiteral("GHI_CHU_HO_SO"))).data().toString());
}

void FormTuyenNhanVien::on_pushButton_2_clicked()
{
    // A failure, or an edit of a file someone else deleted, is said; the edits stay pending.
    luuLuoiHoacBaoLoi(this, {m_modelHoSo});
}

// popup returns at once, so the clicked row is current before one of the three actions reads it
// through oHienTai.
void FormTuyenNhanVien::customMenuRequested(const QPoint &pos)
{
    QTableView *v = ui->tableViewHoso;
    m_menu->popup(v->viewport()->mapToGlobal(pos));
    v->setCurrentIndex(v->indexAt(pos));
}

void FormTuyenNhanVien::moFormTuyenNhanVien(bool)
{
    auto *d = new DialogTuyenNhanhNV(oHienTai(0), nullptr);
    d->setWindowTitle(QStringLiteral("Nhân viên được tuyển: ") + oHienTai(3));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}

void FormTuyenNhanVien::xoaHoSo()
{
    if (m_hoSo.xoaMotHoSo(oHienTai(0))) {
        // Setting the filter again reloads the grid, now without the deleted file.
        locHoSo(kyDangChon());
    } else {
        QMessageBox::warning(this, QStringLiteral("Lỗi không thể xóa"),
                             QStringLiteral("Lỗi không thể xóa hồ sơ này, xin hãy kiểm tra lại mạng và thử lại"),
                             QMessageBox::Ok);
    }
}

void FormTuyenNhanVien::moFormMoThanhLyHD(bool)
{
    auto *d = new DialogQuyetDinhNhanSu(oHienTai(0), nullptr);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Has to come before exec, which blocks until the dialog closes and then deletes it.
    d->setNghiViec(true);
    d->exec();
}

// show returns at once, unlike exec, so the list stays open beside this window. Without a parent
// it is not destroyed with the form, and it frees itself when closed.
void FormTuyenNhanVien::on_pushButtonDanhSachDuocTuyen_clicked()
{
    m_duocTuyen = new FormNhanVienDuocTuyen(kyDangChon(), nullptr);
    m_duocTuyen->setAttribute(Qt::WA_DeleteOnClose);
    const int r = ui->comboBoxky->currentIndex();
    m_duocTuyen->setWindowTitle(QStringLiteral("Danh sach: ") + m_modelKy->index(r, 0).data().toString());
    m_duocTuyen->show();
}
