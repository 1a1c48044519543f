/*
 * Gathers a customer's data from three places and saves them together: m_khung handles the name,
 * address and contact fields, this class the lookup combos and the contact's mail, and m_nhuCau
 * the vehicle needs. The constructor fills the lookups before it loads a customer, because values
 * are selected by searching their rows. New needs wait in m_nhuCau until OK hands them to
 * luuKhachHang() with the customer, whereas deleting a stored need is written at once. m_sua
 * separates editing from creating throughout.
 */
#include "kd_themkhachhang.h"
#include "ui_kd_themkhachhang.h"

#include "baoloi.h"
#include "common.h"
#include "khachhang.h"
#include "khungkhachhang.h"
#include "qsqlrmodel.h"

#include <QCompleter>
#include <QDebug>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlRelation>

kd_ThemKhachHang::kd_ThemKhachHang(const QString &khid, QWidget *parent)
    : QDialog(parent), ui(new Ui::kd_ThemKhachHang), m_khid(khid)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_khachHang = new KhachHang;
    m_khung = new KhungKhachHang({ui->lineEditKHID, ui->lineEditTenKh, ui->lineEditDiachi, ui->comboBoxTP,
                                  ui->comboBoxQH, ui->lineEditDienThoai, ui->lineEditTenNguoiLienHe,
                                  ui->lineEditDienThoaiNLH},
                                 this);
    // These lookups put the text in column 0, which a combo box shows by default, and the key in
    // column 1.
    m_linhVuc = KhungKhachHang::moHinhTra(QStringLiteral("SELECT `TEN`,`LINHVUCID` FROM `LINH_VUC` "), this);
    m_nguon = KhungKhachHang::moHinhTra(QStringLiteral("SELECT  `TEN`,`NGUONID` FROM `NGUON` "), this);
    m_nganhNghe = KhungKhachHang::moHinhTra(QStringLiteral("SELECT `TEN`,`NGANHID` FROM `NGANH_NGHE`"), this);
    m_mucDich = KhungKhachHang::moHinhTra(
        QStringLiteral("SELECT `TEN`,`MUCDICHSUDUNGID` FROM `MUC_DICH_SU_DUNG`"), this);
    // Here the key itself comes first and is also what the user sees, so
    // on_pushButtonTest_clicked() reads column 0 for the vehicle but column 1 for the body type.
    m_modelXe = KhungKhachHang::moHinhTra(
        QStringLiteral("SELECT `MODELXEID`, `LOAIXEID`, `GIA_BAN`, `GIA_NHAP`, `MO_TA`, `TRONG_LUONG_BAN_THAN`, "
                       "`TONG_TRONG_TAI`, `THOI_GIAN_BAO_HANH`, `SO_KM`,`NAM_SX`,`SO_CHO_NGOI`,`KIEU_SX` "
                       "FROM `MODEL_XE` WHERE 1 "),
        this);
    m_loaiThung = KhungKhachHang::moHinhTra(
        QStringLiteral("SELECT `TEN`,`LOAITHUNGID`,`MAC_DINH`  FROM `LOAI_THUNG` WHERE 1"), this);
    // Each completer works on the same model as its combo box, so what it suggests is also a row
    // of the combo.
    m_goiYThung = new QCompleter(this);
    m_goiYThung->setModel(m_loaiThung);
    m_goiYThung->setCompletionColumn(0);
    m_goiYXe = new QCompleter(this);
    m_goiYXe->setModel(m_modelXe);
    m_goiYXe->setCompletionColumn(0);

    m_nhuCau = new QsqlRModel(this);
    m_nhuCau->setTable(QStringLiteral("NHU_CAU_KHACH_HANG"));
    // A need may have no body type; an inner join would hide such rows from the grid.
    m_nhuCau->setJoinMode(QSqlRelationalTableModel::LeftJoin);
    // The name is selected under the key's field name, so column 0 holds text where the table
    // holds a key. That is why deleting a need has to ask the table for the key again.
    m_nhuCau->setRelation(0, QSqlRelation(QStringLiteral("LOAI_THUNG"), QStringLiteral("LOAITHUNGID"),
                                          QStringLiteral("`TEN` as LOAITHUNGID")));

    ui->comboBoxMucDich->setModel(m_mucDich);
    ui->comboBoxNganhNghe->setModel(m_nganhNghe);
    ui->comboBoxNguon->setModel(m_nguon);
    ui->comboBoxLinhVuc->setModel(m_linhVuc);

    ui->treeViewNhuCauThung->setModel(m_nhuCau);
    ui->treeViewNhuCauThung->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->treeViewNhuCauThung->setRootIsDecorated(false);
    // Added needs stay in the model, so cancelling the dialog leaves none of them behind.
    m_nhuCau->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_nhuCau->setHeaderData(0, Qt::Horizontal, QStringLiteral("Loại thùng"));
    m_nhuCau->setHeaderData(2, Qt::Horizontal, QStringLiteral("Model xe"));
    for (int c : {1, 3, 4, 5})
        ui->treeViewNhuCauThung->hideColumn(c);

    // Filling the provinces can trigger on_comboBoxTP_currentIndexChanged(), which uses m_khung,
    // so that object must already exist.
    m_khung->napTinhThanh();

    ui->comboBox_NhuCauThung->setModel(m_loaiThung);
    ui->comboBox_NhuCauThung->setCompleter(m_goiYThung);
    ui->comboBox_NhuCauXe->setModel(m_modelXe);
    ui->comboBox_NhuCauXe->setCompleter(m_goiYXe);
    // A combo box may select its first row when it gets a model; clearing both makes sure a need
    // is added only from a deliberate choice.
    ui->comboBox_NhuCauThung->setCurrentIndex(-1);
    ui->comboBox_NhuCauXe->setCurrentIndex(-1);

    // A new customer gets a generated code in the field, while m_khid stays empty.
    if (m_khid.isEmpty())
        ui->lineEditKHID->setText(maKhachHangMoi(parent, m_khachHang->primaryKeyName()));
    else
        napKhachHang();

    if (!ui->lineEditKHID->text().isEmpty()) {
        QSqlField f(QStringLiteral("KHID"), QVariant::String);
        // The filter uses m_khid and not the field, so a new customer starts with an empty grid.
        // The driver formats the key as a quoted SQL string.
        f.setValue(m_khid);
        m_nhuCau->setFilter(QStringLiteral("NHU_CAU_KHACH_HANG.KHID = ")
                            + m_nhuCau->database().driver()->formatValue(f));
        m_nhuCau->select();
    }
    ui->lineEditKHID->setEnabled(false);
}

kd_ThemKhachHang::~kd_ThemKhachHang()
{
    delete ui;
    delete m_khachHang;
    delete m_khung;
}

void kd_ThemKhachHang::napKhachHang()
{
    // Set before loading, so a customer that fails to load still counts as an edit and can never
    // be saved as a new one.
    m_sua = true;
    if (!m_khung->nap(*m_khachHang, m_khid)) {
        // Refused twice: the OK button is disabled here, and the flag is also handed to
        // chuanBiLuu() when saving.
        m_taiLoi = true;
        ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
        return;
    }
    ui->lineEditMailNLH->setText(m_khachHang->MAIL_NLD.get().toString());
    KhungKhachHang::chonTheoGiaTri(ui->comboBoxLinhVuc, m_khachHang->LINHVUCID.get());
    KhungKhachHang::chonTheoGiaTri(ui->comboBoxMucDich, m_khachHang->MUCDICHSUDUNGID.get());
    KhungKhachHang::chonTheoGiaTri(ui->comboBoxNguon, m_khachHang->NGUONID.get());
    KhungKhachHang::chonTheoGiaTri(ui->comboBoxNganhNghe, m_khachHang->NGANHID.get());
}

void kd_ThemKhachHang::on_comboBoxTP_currentIndexChanged(int row)
{
    // Districts depend on the province, so their list is loaded again for the chosen row.
    m_khung->napQuanHuyen(row);
}

void kd_ThemKhachHang::on_pushButtonTest_clicked()
{
    const int xe = ui->comboBox_NhuCauXe->currentIndex();
    // The vehicle model is required, the body type is not.
    if (xe < 0) {
        QMessageBox::information(this, QStringLiteral("Thiếu thông tin"), QStringLiteral("Bạn phải chọn một model xe"),
                                 QMessageBox::Ok);
        return;
    }
    const int thung = ui->comboBox_NhuCauThung->currentIndex();
    // With row 2 selected this takes the key in row 2, column 1; with nothing selected, index -1,
    // it passes a null integer, so the need is stored without a body type instead of with 0.
    const QVariant loaiThung = thung >= 0 ? m_loaiThung->index(thung, 1).data() : QVariant(QVariant::Int);
    if (!themDongNhuCau(m_nhuCau, ui->lineEditKHID->text(), m_modelXe->index(xe, 0).data().toString(),
                        loaiThung)) {
        qDebug().noquote() << QStringLiteral("Không thê thêm dòng mới ");
        return;
    }
    // Cleared only after the row was added; a failure above leaves the choice in place.
    ui->comboBox_NhuCauThung->setCurrentIndex(-1);
    ui->comboBox_NhuCauXe->setCurrentIndex(-1);
}

void kd_ThemKhachHang::on_pushButtonXoa_clicked()
{
    const QModelIndex hienTai = ui->treeViewNhuCauThung->currentIndex();
    if (!hienTai.isValid())
        return;
    // QSqlTableModel marks an inserted, unsubmitted row with * in its vertical header. While
    // creating a customer no need is stored yet, so the mark need not be checked.
    const int row = hienTai.row();
    // A need not saved yet only leaves the grid.
    if (!m_sua || m_nhuCau->headerData(row, Qt::Vertical).toString() == QLatin1String("*")) {
        m_nhuCau->removeRow(row);
        return;
    }
    const QSqlRecord rec = m_nhuCau->record(row);
    const QString modelXe = rec.value(QStringLiteral("MODELXEID")).toString();
    const QString tenThung = m_nhuCau->data(m_nhuCau->index(row, 0)).toString();
    QMessageBox hoi;
    // Both names are placed inside bold markup, so they are escaped to appear literally.
    hoi.setText(QStringLiteral("Bạn có chắc muốn xóa một nhu cầu của khách không? <b> ") + modelXe.toHtmlEscaped()
                + QLatin1Char(' ') + tenThung.toHtmlEscaped() + QStringLiteral("</b>"));
    QPushButton *chac = hoi.addButton(QStringLiteral("Chắc"), QMessageBox::YesRole);
    hoi.addButton(QStringLiteral("Không"), QMessageBox::NoRole);
    hoi.exec();
    if (hoi.clickedButton() != chac)
        return;
    // The body type by the stored row's own key, not by its shown name.
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT LOAITHUNGID FROM NHU_CAU_KHACH_HANG WHERE NHUCAUID = ?"));
    q.addBindValue(rec.value(QStringLiteral("NHUCAUID")));
    // A stored need without a body type gives a null string here.
    const QString loaiThung = q.exec() && q.next() && !q.value(0).isNull() ? q.value(0).toString() : QString();
    NhuCauKhachHang nhuCau;
    // Takes effect immediately, so cancelling the dialog afterwards does not bring the need back.
    if (nhuCau.xoa(ui->lineEditKHID->text(), modelXe, loaiThung))
        m_nhuCau->select();
}

void kd_ThemKhachHang::on_buttonBox_accepted()
{
    KhachHang &kh = *m_khachHang;
    // Can stop the save before the remaining fields are copied; the dialog then stays open.
    if (!m_khung->chuanBiLuu(this, kh, m_taiLoi))
        return;
    kh.MAIL_NLD = ui->lineEditMailNLH->text();
    kh.LINHVUCID = KhungKhachHang::giaTriChon(ui->comboBoxLinhVuc);
    kh.NGUONID = KhungKhachHang::giaTriChon(ui->comboBoxNguon);
    kh.NGANHID = KhungKhachHang::giaTriChon(ui->comboBoxNganhNghe);
    kh.MUCDICHSUDUNGID = KhungKhachHang::giaTriChon(ui->comboBoxMucDich);
    QString thongBao;
    // The second argument is true for a new customer. The needs go along in the same call, which
    // keeps them and the customer together.
    if (!luuKhachHang(kh, !m_sua, m_nhuCau, &thongBao)) {
        baoLoi(this, QStringLiteral("Error"), thongBao);
        return;
    }
    // Shows the key the record holds after saving, before the dialog closes.
    ui->lineEditKHID->setText(kh.KHID.get().toString());
    accept();
}
