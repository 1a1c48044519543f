/*
 * Shows the leave balances of a period in a table and lets a permitted user correct an opening
 * balance. The period box leads to napDanhSach, which fills the department filter into m_truyVan,
 * binds the ids and hands the result to m_danhSach; the table reads that model through m_proxy. A
 * correction starts in the row header's menu, goes through suaNgay, and ends with the timesheet
 * recalculated and m_dsQuery run again for the same list.
 */
#include "dialogxemngaynghiconlai.h"
#include "baoloi.h"
#include "dqmodel.h"
#include "osoluong.h"
#include "ui_dialogxemngaynghiconlai.h"

#include "chamcong.h"
#include "common.h"
#include "constants.h"
#include "customproxymodel.h"
#include "phieuluong.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QDebug>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QSqlError>
#include <QSqlQueryModel>

DialogXemNgayNghiConLai::DialogXemNgayNghiConLai(int phongBanId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogXemNgayNghiConLai), m_phongBanId(phongBanId)
{
    ui->setupUi(this);
    // The three balances fit together as conLai = ton - daNghi. With M_NGAY_NGHI_CUA_THANG 10,
    // NGAY_NGHI_CUA_THANG 8, and 2 and 1 in the other two columns, ton is 13, daNghi 2 and conLai
    // 11. napDanhSach puts the filter in place of %1.
    m_truyVan = QStringLiteral(
        "select CHAMCONG.NHANVIENID,HO_VA_TEN,M_NGAY_NGHI_CUA_THANG+M_NGAY_NGHI_CHUYEN_NAM_TRUOC+M_NGAY_NGHI_THEO_TN "
        "as ton, M_NGAY_NGHI_CUA_THANG- NGAY_NGHI_CUA_THANG as daNghi,NGAY_NGHI_CUA_THANG+"
        "M_NGAY_NGHI_CHUYEN_NAM_TRUOC+M_NGAY_NGHI_THEO_TN as conLai,M_NGAY_NGHI_CHUYEN_NAM_TRUOC from CHAMCONG "
        "left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = CHAMCONG.NHANVIENID where %1 ");
    m_proxy = new CustomProxyModel();
    m_ky = new MoHinhTruyVan();
    m_danhSach = new MoHinhTruyVan();
    m_phieuLuong = new PhieuLuong();
    m_menu = new QMenu(this);
    m_sua = m_menu->addAction(QStringLiteral("Sửa ngày"));

    Common::napDanhSachKy(ui->comboBoxKy, m_ky, Common::kyHienTai);
    // The box is connected further down, so filling it loads nothing and the list is read once,
    // here.
    napDanhSach(Common::kyHienTai);

    const char *const tieuDe[] = {"MS", "Họ và tên", "Tổng phép hiện tại", "Ngày nghỉ trong tháng",
                                  "Phép còn lại", "Phép tồn chuyển năm kế tiếp"};
    for (int c = 0; c < 6; ++c)
        m_danhSach->setHeaderData(c, Qt::Horizontal, tr(tieuDe[c]));
    m_proxy->mapText.insert(0, true);
    m_proxy->setSourceModel(m_danhSach);
    ui->tableView->setModel(m_proxy);

    ui->tableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &DialogXemNgayNghiConLai::customMenuRequested);
    connect(m_sua, &QAction::triggered, this, &DialogXemNgayNghiConLai::suaNgay);
    connect(ui->comboBoxKy, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialogXemNgayNghiConLai::thayDoiKy);
    m_sua->setEnabled(false);
    m_sua->setEnabled(Common::timQuyen(QUYEN_SUA_NGAY_PHEP));
    datTatCaTheoNoiDung(ui->tableView->horizontalHeader());
}

DialogXemNgayNghiConLai::~DialogXemNgayNghiConLai()
{
    delete ui;
    delete m_ky;
    delete m_danhSach;
    delete m_proxy;
    delete m_phieuLuong;
    // Also a child of the dialog; deleting it here takes it off the child list, so it is not freed
    // twice.
    delete m_menu;
}

void DialogXemNgayNghiConLai::napDanhSach(int kyId)
{
    const bool tatCa = m_phongBanId == 99999;
    m_dsQuery.prepare(m_truyVan.arg(tatCa ? QStringLiteral("KYID = :kyid")
                                          : QStringLiteral("NHAN_VIEN.PHONGBANID = :pb and KYID = :kyid")));
    m_dsQuery.bindValue(QStringLiteral(":kyid"), kyId);
    // The :pb placeholder is missing from the text for all departments, so it is bound under the
    // same test.
    if (!tatCa)
        m_dsQuery.bindValue(QStringLiteral(":pb"), m_phongBanId);
    if (!m_dsQuery.exec())
        qDebug() << "danh sach ngay nghi:" << m_dsQuery.lastError().text();
    m_danhSach->setQuery(m_dsQuery);
}

void DialogXemNgayNghiConLai::thayDoiKy(int row)
{
    napDanhSach(m_ky->index(row, 1).data().toInt());
}

void DialogXemNgayNghiConLai::customMenuRequested(const QPoint &pos)
{
    // popup() returns at once, so the row under the pointer becomes current before the user can
    // choose the action, and suaNgay reads that row.
    m_menu->popup(ui->tableView->viewport()->mapToGlobal(pos));
    ui->tableView->setCurrentIndex(ui->tableView->indexAt(pos));
}

void DialogXemNgayNghiConLai::suaNgay()
{
    m_query.clear();
    const int kyId = Common::kyDangChon(ui->comboBoxKy, m_ky).toInt();
    // No current row gives -1, and the id read for it is empty; the test below stops on either.
    const int hang = m_proxy->mapToSource(ui->tableView->currentIndex()).row();
    const QString nv = m_danhSach->index(hang, 0).data().toString();
    // No timesheet under the pointer: nothing to correct.
    if (hang < 0 || nv.isEmpty())
        return;
    // The input starts from the stored opening balance of the month.
    QSqlQuery dau;
    dau.prepare(QStringLiteral("select M_NGAY_NGHI_CUA_THANG from CHAMCONG where KYID = :kyid and NHANVIENID = :nvid"));
    dau.bindValue(QStringLiteral(":kyid"), kyId);
    dau.bindValue(QStringLiteral(":nvid"), nv);
    // Stays invalid if the read fails or finds no row; a stored NULL is still valid and is offered
    // as 0.
    const QVariant daDoc = dau.exec() && dau.next() ? dau.value(0) : QVariant();
    const double batDau = daDoc.toDouble();
    KieuSo k;
    k.ten = QStringLiteral("số ngày nghỉ");
    k.soLe = 1;
    k.nhoNhat = 0;
    k.lonNhat = 20;
    double so = 0;
    if (!hoiSo(this, QStringLiteral("Chỉnh số ngày nghỉ"), QStringLiteral("Số ngày nghỉ còn lại của kỳ trước: "), batDau,
               k, &so))
        return;
    qDebug() << so;
    // Only while the balance is still the one the box opened with, when it could be read.
    m_query.prepare(QStringLiteral("update CHAMCONG set M_NGAY_NGHI_CUA_THANG = :ngayNghiConLai where KYID=:kyid "
                                   "and CHAMCONG.NHANVIENID = :nvid")
                    + (daDoc.isValid() ? QStringLiteral(" and M_NGAY_NGHI_CUA_THANG <=> :daDoc") : QString()));
    m_query.bindValue(QStringLiteral(":ngayNghiConLai"), so);
    m_query.bindValue(QStringLiteral(":kyid"), kyId);
    m_query.bindValue(QStringLiteral(":nvid"), nv);
    // MySQL's <=> also matches NULL with NULL, where a plain = would match nothing.
    if (daDoc.isValid())
        m_query.bindValue(QStringLiteral(":daDoc"), daDoc);
    if (!m_query.exec()) {
        qDebug() << "Co kha nang loi o server or mang " << m_query.lastError().text();
        return;
    }
    if (m_query.numRowsAffected() == -1)
        return;
    // If the box opened on 5 and another user stored 6 meanwhile, the condition matches no row:
    // nothing is overwritten and the user is told.
    if (m_query.numRowsAffected() == 0) {
        if (daDoc.isValid())
            hopChu(this, QMessageBox::Warning, QStringLiteral("Chỉnh số ngày nghỉ"), DQModel::CHU_BAN_GHI_KHAC_SUA);
        return;
    }
    ChamCong *cc = new ChamCong(kyId);
    // Read after the update, so the recalculation starts from the new opening balance.
    cc->layThongTin(nv, kyId);
    cc->tinhCong();
    if (!cc->update(nv, kyId))
        qDebug() << "Khong tinh lai duoc cham cong" << nv << cc->loi;
    // The text and bound values are still those of the last napDanhSach.
    if (!m_dsQuery.exec())
        qDebug() << "danh sach ngay nghi:" << m_dsQuery.lastError().text();
    m_danhSach->setQuery(m_dsQuery);
    delete cc;
}

void DialogXemNgayNghiConLai::on_toolButtonin_clicked()
{
    // All departments, whatever the dialog shows.
    m_phieuLuong->inDanhSachNgayNghi(m_ky->index(ui->comboBoxKy->currentIndex(), 1).data().toInt(), 99999);
}
