/*
 * Builds a small window in code, without a designer form, and fills its list once with the result
 * of a single query on the employee table. The list is not refreshed while the window is open, and
 * the buttons only close it.
 */
#include "dialoghopdongexpired.h"

#include "common.h"
#include "mohinhsql.h"
#include "cotluoi.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QSqlQueryModel>
#include <QTreeView>
#include <QVBoxLayout>

DialogHopDongExpired::DialogHopDongExpired(QWidget *parent) : QDialog(parent), model(new MoHinhTruyVan)
{
    setObjectName(QStringLiteral("DialogHopDongExpired"));
    resize(400, 300);
    auto *lop = new QVBoxLayout(this);
    treeView = new QTreeView(this);
    treeView->setObjectName(QStringLiteral("treeView"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    lop->addWidget(treeView);
    lop->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowTitle(QStringLiteral("Những hợp đồng sắp hết hạn"));

    const QStringList tieuDe{tr("Mã NV"), tr("Mã Hợp Đồng"), tr("Tên Nhân Viên"), tr("Ngày hết hạn HĐ")};
    // There is no lower limit on the end date, so contracts already past are listed too. Opened on
    // the 1st, the window reaches to the 16th inclusive. Sorting uses the day difference, not the
    // formatted column, whose dd/mm/yyyy text would sort by day of the month; equal dates fall
    // back to the employee id.
    Common::docDanhSach(model,
                        QStringLiteral("select NHANVIENID,ID_HOP_DONG_HT,HO_VA_TEN,DATE_FORMAT(HET_HAN_HD,'%d/%m/%Y') "
                                       "from NHAN_VIEN where HET_HAN_HD <= ? and HET_HAN_HD is not null and "
                                       "HET_HAN_HD != '0000-00-00' and NHAN_VIEN.DA_NGHI = false "
                                       "order by DATEDIFF(HET_HAN_HD,NOW()), NHANVIENID"),
                        {QDate::currentDate().addDays(15)}, tieuDe, this);
    treeView->setModel(model);
    datTatCaTheoNoiDung(treeView->header());
}

DialogHopDongExpired::~DialogHopDongExpired()
{
    // The model has no parent, so nothing else would free it.
    delete model;
}
