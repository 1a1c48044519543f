/*
 * Fills a list with one checkable item per model row and, on OK, emits the row number of each
 * checked item. Items are added in model order, so a list row and its model row share a number. A
 * click flips the check state, and that change in turn recolours the item.
 */
#include "listcheckbox.h"
#include "ui_listcheckbox.h"

#include "lableitem.h"
#include "chuoitab.h"

#include <QPushButton>
#include <QSqlQueryModel>

ListCheckBox::ListCheckBox(QWidget *parent) : QDialog(parent), ui(new Ui::ListCheckBox)
{
    ui->setupUi(this);
    ChuoiTab::nhanBangPhim(ui->listWidget);
    resize(500, 400);
    connect(ui->listWidget, &QListWidget::clicked, this, &ListCheckBox::toggleCheck);
    connect(ui->listWidget, &QListWidget::itemChanged, this, &ListCheckBox::highlightChecked);
    connect(ui->buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &ListCheckBox::save);
    connect(ui->buttonBox->button(QDialogButtonBox::Close), &QPushButton::clicked, this, &QDialog::close);
}

ListCheckBox::~ListCheckBox() { delete ui; }

// Also resets the key column, so a different key column has to be set after this call.
void ListCheckBox::setLeftColumn(int column)
{
    m_cotTrai = column;
    m_cotKhoa = column;
}

void ListCheckBox::setRightColumn(int column) { m_cotPhai = column; }

// The columns are read while the items are built, so they must be set before this call. A null
// model just leaves the list empty.
void ListCheckBox::setModel(QSqlQueryModel *model)
{
    m_model = model;
    ui->listWidget->clear();
    if (!model)
        return;
    for (int r = 0; r < model->rowCount(); ++r) {
        auto *item = new QListWidgetItem(ui->listWidget);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        auto *nhan = new LableItem(ui->listWidget);
        nhan->setLeftText(model->index(r, m_cotTrai).data().toString());
        nhan->setRightText(model->index(r, m_cotPhai).data().toString());
        item->setSizeHint(nhan->sizeHint());
        ui->listWidget->setItemWidget(item, nhan);
    }
}

void ListCheckBox::toggleCheck(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QListWidgetItem *item = ui->listWidget->item(index.row());
    if (item)
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Setting the background emits itemChanged again; the second pass sets an equal brush, which Qt
// ignores, so the calls end there.
void ListCheckBox::highlightChecked(QListWidgetItem *item)
{
    item->setBackground(QColor(item->checkState() == Qt::Checked ? QStringLiteral("#ffffb2")
                                                                 : QStringLiteral("#ffffff")));
}

// Receivers run before the dialog is accepted. With rows 0 and 2 checked they get 0, then 2.
void ListCheckBox::save()
{
    for (int r = 0; r < ui->listWidget->count(); ++r)
        if (ui->listWidget->item(r)->checkState() == Qt::Checked)
            emit sendListIndex(r);
    accept();
}
