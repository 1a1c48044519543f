/*
 * Lists the birthdays of the current month in a tree view and exports them to a workbook. The
 * constructor runs the query once; the export passes that same loaded model to SinhNhat, together
 * with a template from the reports folder beside the program.
 */
#include "dialogsinhnhat.h"
#include "ui_dialogsinhnhat.h"

#include "sinhnhat.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QFileDialog>
#include <QHeaderView>
#include <QSqlQueryModel>

DialogSinhNhat::DialogSinhNhat(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogSinhNhat), m_model(new MoHinhTruyVan(this))
{
    ui->setupUi(this);
    m_model->setQuery(SinhNhat::cauLenh(QDate::currentDate().month()));
    const QStringList tieuDe = {QStringLiteral("MS"), QStringLiteral("Họ Tên"), QStringLiteral("Chức vụ"),
                                QStringLiteral("Ngày sinh")};
    // QSqlQueryModel refuses a header for a column it does not have yet, so the texts go in after
    // setQuery.
    for (int c = 0; c < tieuDe.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, tieuDe.at(c), Qt::EditRole);
    ui->treeViewSinhNhat->setModel(m_model);
    datTatCaTheoNoiDung(ui->treeViewSinhNhat->header());
}

DialogSinhNhat::~DialogSinhNhat()
{
    // The model is a child of the dialog and goes with it.
    delete ui;
}

void DialogSinhNhat::on_pushButtonExportExCel_clicked()
{
    const QString tep = QFileDialog::getSaveFileName(this, QStringLiteral("Save File"), QStringLiteral("/"),
                                                     tr("Excel (*.xlsx)"));
    if (tep.isEmpty())   // cancelled: nothing is written
        return;
    QString loi;
    if (!SinhNhat::xuatExcel(m_model, QCoreApplication::applicationDirPath() + QStringLiteral("/reports/mau_sinh_nhat.xlsx"),
                             tep, QDate::currentDate(), SinhNhat::tenGiamDoc(), &loi))
        qWarning() << "xuat sinh nhat:" << loi;
}
