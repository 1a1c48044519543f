/*
 * Offers the job titles and departments in two combo boxes and hires the candidate with the chosen
 * ids. Each box is backed by a query model whose rows match the box's rows, so on OK the current
 * index leads back to the id. The ids and the other fields go to HoSo::duocTuyen, and the dialog
 * is accepted if that succeeds.
 */
#include "dialogtuyennhanhnv.h"
#include "ui_dialogtuyennhanhnv.h"
#include "mohinhsql.h"

#include <QDate>
#include <QMessageBox>
#include <QSqlQueryModel>

DialogTuyenNhanhNV::DialogTuyenNhanhNV(const QString &hoSoId, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogTuyenNhanhNV), m_hoSoId(hoSoId), m_modelChucVu(new MoHinhTruyVan),
      m_modelPhongBan(new MoHinhTruyVan)
{
    ui->setupUi(this);
    // The name comes first because a combo box shows column 0 by default; the id in column 1 is
    // read on OK.
    m_modelChucVu->setQuery(QStringLiteral("select TEN_CHUC_VU,CHUCVUID,LUONG_CO_BAN from CHUC_VU"));
    m_modelPhongBan->setQuery(QStringLiteral("select TEN_PHONG_BAN,PHONGBANID from PHONG_BAN"));
    ui->comboBoxChucVu->setModel(m_modelChucVu);
    ui->comboBoxPhongBan->setModel(m_modelPhongBan);
    ui->dateEditBatDauLam->setDate(QDate::currentDate());
}

DialogTuyenNhanhNV::~DialogTuyenNhanhNV()
{
    delete m_modelChucVu;
    delete m_modelPhongBan;
}

void DialogTuyenNhanhNV::on_buttonBox_accepted()
{
    const QString nguoiDuyet = ui->lineEditNguoiPheDuyet->text();
    const QString ghiChu = ui->lineEditGhiChu->text();
    const QString ngay = ui->dateEditBatDauLam->date().toString(QStringLiteral("yyyy-M-d"));
    const int pb = ui->comboBoxPhongBan->currentIndex();
    const int cv = ui->comboBoxChucVu->currentIndex();
    // A box without a selection has index -1 and gives an empty id.
    const QString phongBan = pb < 0 ? QString() : m_modelPhongBan->index(pb, 1).data().toString();
    const QString chucVu = cv < 0 ? QString() : m_modelChucVu->index(cv, 1).data().toString();
    if (m_hoSo.duocTuyen(m_hoSoId, chucVu, phongBan, ngay, ghiChu, nguoiDuyet)) {
        accept();
        return;
    }
    // A refused hire says why; the dialog keeps its values.
    QMessageBox hop(QMessageBox::Warning, QStringLiteral("Không tuyển được"), m_hoSo.loi, QMessageBox::Ok, this);
    hop.setTextFormat(Qt::PlainText);
    hop.exec();
}
