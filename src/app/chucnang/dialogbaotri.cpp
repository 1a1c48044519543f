/*
 * Runs the maintenance imports through one shared routine, which takes the NhanVien import as a
 * member pointer, and opens the animation window.
 */
#include "dialogbaotri.h"
#include "ui_dialogbaotri.h"

#include "dialognhanvienhieuung.h"
#include "tientrinh.h"

#include <QMessageBox>

DialogBaoTri::DialogBaoTri(QWidget *parent) : QDialog(parent), ui(new Ui::DialogBaoTri)
{
    ui->setupUi(this);
}

DialogBaoTri::~DialogBaoTri() = default;

void DialogBaoTri::nhap(Nhap nhap, const QString &nhan)
{
    auto nv = std::make_unique<NhanVien>();
    QString tep;
    // Without a chosen file the action ends with no message.
    if (!TienTrinh::chonTep(this, &tep))
        return;
    bool ok = false;
    {
        // The inner block destroys the progress object before a failure box can open.
        TienTrinh t(nhan, this);
        ok = ((*nv).*nhap)(tep, t.baoCao());
    }
    if (!ok) {
        QMessageBox hop(QMessageBox::Warning, nhan, nv->loi, QMessageBox::Ok, this);
        hop.setTextFormat(Qt::PlainText);
        hop.exec();
    }
}

void DialogBaoTri::on_pushButtonNgaySinhVaolam_clicked()
{
    nhap(&NhanVien::importNgaySinhVaNgayVaoLam, QStringLiteral("Import ngay sinh va ngay vao"));
}

void DialogBaoTri::on_pushButton_clicked()
{
    nhap(&NhanVien::importLuongCoBan, QStringLiteral("Import luong"));
}

void DialogBaoTri::on_pushButton_2_clicked()
{
    // Without a parent and with delete on close, the window can outlive this dialog and frees
    // itself; the QPointer then becomes null.
    m_hieuUng = new DialogNhanVienHieuUng(QStringLiteral("001"), nullptr);
    m_hieuUng->setAttribute(Qt::WA_DeleteOnClose);
    m_hieuUng->show();
}
