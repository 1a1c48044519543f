/*
 * Fills a tree view with one query result and exports the same pay period to an .xlsx file. The
 * constructor runs the list query once, and the model keeps its rows for the view. The export does
 * not read that model: it hands PhieuLuong the period id, the chosen path, the period's DIEN_GIAI
 * and a progress reporter.
 */
#include "dialogphieugao.h"
#include "baoloi.h"
#include "ui_dialogphieugao.h"

#include "phieuluong.h"
#include "tientrinh.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QFileDialog>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQueryModel>

DialogPhieuGao::DialogPhieuGao(int kyId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogPhieuGao), m_ds(new MoHinhTruyVan), m_kyId(kyId)
{
    ui->setupUi(this);
    // The voucher value comes from the parameter row the program runs on, so each payslip
    // is listed once however many rows THAM_SO holds.
    QSqlQuery q;
    // FORMAT(x,0) returns text with grouped digits and no decimals, 1500000 becoming 1,500,000, so
    // these columns are for display, not arithmetic. The left join keeps a payslip whose employee
    // row is missing, with an empty name.
    q.prepare(QStringLiteral(
        "select NHAN_VIEN.NHANVIENID,HO_VA_TEN,FORMAT(DUOC_LANH,0),FORMAT(GIA_TRI_PHIEU_GAO,0) from PHIEU_LUONG "
        "left join NHAN_VIEN on NHAN_VIEN.NHANVIENID = PHIEU_LUONG.NHANVIENID "
        "left join THAM_SO on THAM_SO.THAMSOID = '1' where KYID = ? and DUOC_HUONG_PHIEU_GAO = true"));
    q.addBindValue(kyId);
    if (!q.exec())
        qWarning() << "Loi danh sach phieu gao:" << q.lastError().text();
    m_ds->setQuery(q);
    // Captions must follow setQuery, because QSqlQueryModel refuses header data for a column it
    // does not have yet.
    const char *const tieuDe[] = {"MS", "Họ Và Tên", "Được lãnh", "Giá trị phiếu gạo"};
    for (int c = 0; c < 4; ++c)
        m_ds->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(tieuDe[c]));
    ui->treeViewPhieuGao->setModel(m_ds);
}

DialogPhieuGao::~DialogPhieuGao()
{
    delete ui;
    // The model was created without a parent, so it is deleted by hand.
    delete m_ds;
}

void DialogPhieuGao::on_pushButtonExportPGExportPG_clicked()
{
    m_query.clear();
    m_query.prepare(QStringLiteral("select * from KY where KYID=?"));
    m_query.addBindValue(m_kyId);
    // A failed query or an unknown period ends the export before a path is asked for.
    if (!m_query.exec() || !m_query.next()) {
        qDebug() << "Khong the lay thong tin ky " << m_query.lastError().text();
        return;
    }
    const QString dienGiai = m_query.value(QStringLiteral("DIEN_GIAI")).toString();
    const QString tep = QFileDialog::getSaveFileName(this, QStringLiteral("Save File"), QStringLiteral("/"),
                                                     QStringLiteral("Excel (*.xlsx)"));
    if (tep.isEmpty())
        return;
    auto *phieu = new PhieuLuong();
    bool ok;
    {
        // The inner block destroys the progress object before a warning box can open.
        TienTrinh tienTrinh(QStringLiteral("Export phiếu gạo"), this);
        ok = phieu->exportDanhSachGao(m_kyId, tep, dienGiai, tienTrinh.baoCao());
    }
    if (!ok)
        hopChu(this, QMessageBox::Warning, QStringLiteral("Export phiếu gạo"),
               QStringLiteral("Không ghi được tệp ") + tep + QLatin1Char('\n') + phieu->loi);
    // The message above reads loi from this object, so it is deleted last.
    delete phieu;
}
