/*
 * Edits eight pay amounts of one employee through spin boxes. One table, cacO, pairs each box with
 * a NhanVien member; the constructor walks it to fill the boxes and the OK slot walks it again to
 * collect them. The same NhanVien object is kept from load to save, and after a refused update it
 * can tell a change made by someone else from other failures.
 */
#include "dialogquydinhluong.h"
#include "ui_dialogquydinhluong.h"

#include "baoloi.h"
#include "nhanvien.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
// The boxes and the members they edit, in the form's order.
QList<QPair<QSpinBox *, qint64 NhanVien::*>> cacO(Ui::DialogQuyDinhLuong *ui)
{
    // Pointers to members let both loops share this list, so one pair covers loading and saving in
    // the form. Follow the pairs, not the names: spinBoxDocHai edits pcDiLai.
    return {{ui->spinBoxLuongCoBan, &NhanVien::luongCoBan},
            {ui->spinBoxLuongCoBanTheoTG, &NhanVien::luongCoBanTangTheoTG},
            {ui->spinBoxLuongThoiGian, &NhanVien::luongThoiGian},
            {ui->spinBoxPhuCapTN, &NhanVien::pcTrachNhiem},
            {ui->spinBoxDocHai, &NhanVien::pcDiLai},
            {ui->spinBoxPhuCapXang, &NhanVien::phuCapXang},
            {ui->spinBoxPhuCapNuoiCon, &NhanVien::pcNuoiCon},
            {ui->spinBoxPhuCapNhaO, &NhanVien::pcNhaO}};
}
} // namespace

DialogQuyDinhLuong::DialogQuyDinhLuong(QString const &id, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogQuyDinhLuong), nhanVien(new NhanVien), nhanVienId(id)
{
    ui->setupUi(this);
    // Only rejection is wired by hand; setupUi connects on_buttonBox_accepted by its name.
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (!nhanVien->layThongTinTienLuong(nhanVienId)) {
        QMessageBox::warning(this, QStringLiteral("Không thể lấy thông tin"),
                             QStringLiteral("Không thể lấy thông tin lương của nhân viên "));
        // Zeros must never overwrite the stored rules.
        ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
        return;
    }
    setWindowTitle(QStringLiteral("Cập nhật lương cho nhân viên: ") + nhanVien->hoVaTen);
    // A QSpinBox holds an int, hence the cast from qint64; an amount comes back unchanged only if
    // it fits the box's range.
    for (const auto &o : cacO(ui))
        o.first->setValue(static_cast<int>(nhanVien->*o.second));
}

DialogQuyDinhLuong::~DialogQuyDinhLuong()
{
    delete ui;
    delete nhanVien;
}

void DialogQuyDinhLuong::on_buttonBox_accepted()
{
    // The disabled OK button doubles as the mark of a failed load, so even a direct call of this
    // slot stores nothing then.
    if (!ui->buttonBox->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    for (const auto &o : cacO(ui))
        nhanVien->*o.second = o.first->value();
    if (!nhanVien->capNhatQuyDinhLuong(nhanVienId)) {
        if (nhanVien->biNguoiKhacSua()) {
            // Someone else saved this since it was read: trying again cannot help.
            hopChu(this, QMessageBox::Warning, QStringLiteral("Hồ sơ đã thay đổi"), NhanVien::CHU_NGUOI_KHAC_SUA);
            // The dialog stays open with the typed values; stored ones are read only in the
            // constructor, so seeing them takes a new dialog.
            return;
        }
        QMessageBox hop(QMessageBox::NoIcon, QString(),
                        QStringLiteral("Không thể cập nhật lương lúc này xin thử lại sau\n nếu lỗi này xảy ra "
                                       "nhiều lần xin hãy gọi người quản trị."),
                        QMessageBox::Ok, this);
        hop.exec();
        return;
    }
    accept();
    // accept() has already closed the dialog and emitted finished(1); a listener on finished
    // therefore hears 1 and then 0, with result() still Accepted.
    emit finished(0);
}
