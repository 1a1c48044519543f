/*
 * Shows the bonuses of a pay period, for one department or for all, with their sum in a box.
 * lamMoiTongTien builds the statements of both the list and the sum from the controls, keeps the
 * sum's in m_tong and m_giaTriTong, then reads the list; the hook on that read runs hienTong with
 * the kept statement. That order matters, or the sum would belong to the previous filter. Filter
 * changes, successful deletions and imports come back through it.
 */
#include "formthuong.h"
#include "baoloi.h"
#include "ui_formthuong.h"

#include "common.h"
#include "luoidanhmuc.h"
#include "phieuluong.h"
#include "tientrinh.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QDebug>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {

// Ends in its where clause, like kTong, so that a department condition can be appended. The left
// join keeps a bonus whose employee is not found; a department condition drops it, as its
// PHONGBANID is null.
const char *const kDanhSachThuong =
    "select NHAN_VIEN.NHANVIENID,HO_VA_TEN,THUONG.GHI_CHU,SO_TIEN,THUONG.THUONGID from THUONG left join NHAN_VIEN on "
    "NHAN_VIEN.NHANVIENID = THUONG.NHANVIENID where THUONG.KYID = ?";
const char *const kTong =
    "select sum(SO_TIEN) as st from THUONG left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = THUONG.NHANVIENID "
    "left join PHONG_BAN on PHONG_BAN.PHONGBANID = NHAN_VIEN.PHONGBANID where THUONG.KYID = ?";

} // namespace

FormThuong::FormThuong(int kyId, QWidget *parent)
    : QWidget(parent), ui(new Ui::FormThuong), m_kyId(kyId), m_ds(new MoHinhTruyVan), m_ky(new MoHinhTruyVan),
      m_phongBan(new MoHinhTruyVan)
{
    ui->setupUi(this);
    Common::napDanhSachKy(ui->comboBoxKy, m_ky, m_kyId);
    // The total follows every read of the list, under the list's own values.
    Common::datSauKhiDoc(m_ds, [this] { hienTong(); });
    // m_tong is still empty during this first read, so hienTong returns at once; the sum comes
    // with the lamMoiTongTien call at the end.
    Common::docDanhSach(m_ds, QString::fromLatin1(kDanhSachThuong), {m_kyId}, {}, this);
    Common::napTatCaPhongBan(ui->comboBoxPhongBan, m_phongBan);
    ui->tableView->setModel(m_ds);
    vuaTatCaTheoNoiDung(ui->tableView->horizontalHeader());
    // Connected after both combos are filled, so that filling them starts no reads.
    connect(ui->comboBoxKy, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FormThuong::lamMoiTongTien);
    connect(ui->comboBoxPhongBan, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FormThuong::lamMoiTongTien);
    connect(ui->pushButtonLamMoi, &QPushButton::clicked, this, &FormThuong::lamMoiTongTien);
    m_menu = new QMenu;
    connect(m_menu->addAction(QStringLiteral("Xoa")), &QAction::triggered, this, &FormThuong::xoaItemThuong);
    // The form takes over the action from the menu, so deleting m_menu in the destructor does not
    // delete it.
    m_menu->actions().constFirst()->setParent(this);
    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &FormThuong::customMenuRequested);
    // List and total follow the controls from the start.
    lamMoiTongTien();
}

FormThuong::~FormThuong()
{
    delete ui;
    delete m_ds;
    delete m_ky;
    delete m_phongBan;
    delete m_menu;
}

int FormThuong::kyDangChon() const
{
    return Common::kyDangChon(ui->comboBoxKy, m_ky).toInt();
}

void FormThuong::lamMoiTongTien()
{
    const QVariant k = Common::kyDangChon(ui->comboBoxKy, m_ky);
    QString tong = QString::fromLatin1(kTong);
    QString ds = QString::fromLatin1(kDanhSachThuong);
    // Values follow the order of the question marks, period first: period 3 and department 7 bind
    // {3, 7}, and with the box ticked only {3}.
    QVariantList binds{k};
    if (!ui->checkBox->isChecked()) {
        tong += QStringLiteral(" and PHONG_BAN.PHONGBANID = ?");
        ds += QStringLiteral(" and NHAN_VIEN.PHONGBANID = ?");
        binds << Common::kyDangChon(ui->comboBoxPhongBan, m_phongBan);
    }
    m_tong = tong;
    m_giaTriTong = binds;
    Common::docDanhSach(m_ds, ds, binds, {}, this);
    anCotTuDanh(ui->tableView);
}

void FormThuong::hienTong()
{
    if (m_tong.isEmpty())
        return;
    QSqlQuery q;
    q.prepare(m_tong);
    for (const QVariant &v : qAsConst(m_giaTriTong))
        q.addBindValue(v);
    if (!q.exec() || !q.next()) {
        qWarning() << "Khong lay duoc tong so tien!" << q.lastError().text();
        return;
    }
    ui->doubleSpinBox->setValue(q.value(0).toDouble());
}

// clicked comes from the user and not from setChecked, so code that changes the box has to call
// lamMoiTongTien itself.
void FormThuong::on_checkBox_clicked()
{
    lamMoiTongTien();
}

void FormThuong::customMenuRequested(const QPoint &pos)
{
    m_menu->popup(ui->tableView->viewport()->mapToGlobal(pos));
    ui->tableView->setCurrentIndex(ui->tableView->indexAt(pos));
}

void FormThuong::xoaItemThuong()
{
    // The view shows m_ds without a proxy, so its row numbers are the model's. The key column is
    // looked up by name; if the last read gave no such column, indexOf returns -1 and nothing is
    // deleted.
    PhieuLuong phieu;
    const QModelIndex i = ui->tableView->currentIndex();
    const QString ma = i.isValid() ? m_ds->index(i.row(), 0).data().toString() : QString();
    // Only the row chosen, by its key: an employee may have several bonuses in the period.
    const int cotKhoa = m_ds->record().indexOf(QStringLiteral("THUONGID"));
    if (!i.isValid() || cotKhoa < 0)
        return;
    // The total is read again with the list, so it never contradicts it.
    if (phieu.xoaPhieuThuong(kyDangChon(), ma, m_ds->index(i.row(), cotKhoa).data()))
        lamMoiTongTien();
}

void FormThuong::on_pushButtonXoaHet_clicked()
{
    PhieuLuong phieu;
    // Only the period is passed, so the chosen department does not narrow what is deleted.
    if (!phieu.xoaTatCaThuongTrongKy(kyDangChon())) {
        QMessageBox::warning(this, QStringLiteral("Loi"),
                             QStringLiteral("Khong the xoa tat ca du lieu thuong trong thang, xin thu lai sau"));
        return;
    }
    lamMoiTongTien();
}

void FormThuong::on_pushButtonImport_clicked()
{
    QString tep;
    int dong = 0;
    if (!TienTrinh::chonTepVaDong(this, QStringLiteral("Điền số dòng cuối cùng trong "),
                                  QStringLiteral("Số dòng trong excel(sheet <b>THUONGKK</b>)"), QStringLiteral("34"),
                                  &tep, &dong))
        return;
    PhieuLuong phieu;
    TienTrinh t(QStringLiteral("Nhập thưởng"), this);
    if (!phieu.ImportThuong(tep, kyDangChon(), dong, t.baoCao())) {
        t.hop()->reset();
        hopChu(this, QMessageBox::Warning, QStringLiteral("Import thưởng"),
               QStringLiteral("Không nhập được thưởng, chưa có dòng nào được lưu.\n") + phieu.loi);
        return;
    }
    lamMoiTongTien();
}
