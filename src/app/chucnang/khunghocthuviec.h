#ifndef KHUNGHOCTHUVIEC_H
#define KHUNGHOCTHUVIEC_H

#include "common.h"
#include "cumkhuvuc.h"
#include "hocthuviec.h"
#include "nhanvien.h"

#include <QMessageBox>
#include <functional>

// What the apprenticeship and probation dialogs share: their forms hold the same employee,
// company and contract widgets under the same names, so these work on either Ui class.
namespace KhungHocThuViec {

// The employee's particulars and the company block (director, address and telephone of
// his area), as the contract dialogs propose them.
template <class Ui>
void napNhanVien(Ui *ui, const QString &nhanVienId, NhanVien &nv)
{
    ui->lineEditMaNV->setText(nhanVienId);
    nv.nhanVienId = nhanVienId;
    nv.layTenNhanVien();
    ui->lineEditTenNV->setText(nv.hoVaTen);
    ui->lineEditSOCMND->setText(nv.soCmnd);
    ui->lineEditNoiCap->setText(nv.noiCapCmnd);
    ui->lineEditDiaChiNV->setText(nv.diaChi);
    ui->lineEditTrinhDo->setText(nv.trinhDo);
    ui->lineEditNgaySinh->setText(nv.getNgaySinh());
    // No stored date shows "Null" and is stored as none.
    ui->dateEditNgayCap->setDate(HocThuViec::docNgay(nv.ngayCapCmnd));
    CumKhuVuc kv;
    if (kv.loadChoNhanVien(nv.cumKhuVucId)) {
        ui->lineEditTenGiamDoc->setText(kv.TEN_GIAM_DOC);
        ui->lineEditDiaChiCty->setText(kv.DIA_CHI_CONG_TY);
        ui->lineEditDienThoaiCty->setText(kv.DIEN_THOAI_CONG_TY);
        kv.datTenCongTy(ui->lineEditTenCongTy);
    }
}

// The widgets both kinds of contract store, copied into the record.
template <class Ui>
void layTuForm(Ui *ui, HocThuViec &h, double phanTram)
{
    const QString ngay = QStringLiteral("yyyy-M-d");
    h.nhanVienId = ui->lineEditMaNV->text();
    h.hocThuViecId = ui->lineEditSoHD->text().trimmed();
    h.tenNld = ui->lineEditTenNV->text();
    h.diaChiNld = ui->lineEditDiaChiNV->text();
    h.soCmndNld = ui->lineEditSOCMND->text();
    h.noiCapCmndNld = ui->lineEditNoiCap->text();
    h.ngayCapCmndNld = ui->dateEditNgayCap->nullDate().toString(ngay);
    h.ngaySinhNld = ui->lineEditNgaySinh->text();
    h.trinhDoNld = ui->lineEditTrinhDo->text();
    h.thoiGianThuViec = ui->lineEditThoiGianString->text();
    h.chucDanh = ui->lineEditChucDanh->text();
    h.chucVu = ui->lineEditChucVu->text();
    h.phuongTienDiLam = ui->lineEditNoiPhuongTienDiLai->text();
    h.mucLuong = h.tienLuong = ui->spinBoxLuong->value();
    h.tienChuCong = ui->lineEditTienChuCong->text();
    h.tenGiamDoc = ui->lineEditTenGiamDoc->text();
    h.diaChiCongTy = ui->lineEditDiaChiCty->text();
    h.dienThoaiCongTy = ui->lineEditDienThoaiCty->text();
    h.tenCongTy = ui->lineEditTenCongTy->text();
    h.phanTramCuaLuongCb = float(phanTram);
    h.quyDinhLuongCbHt = ui->spinBoxLuongCoBan->value();
}

// The proposed salary, which in turn writes the words.
template <class Ui>
void deXuat(Ui *ui, double phanTram)
{
    ui->spinBoxLuong->setValue(int(HocThuViec::deXuatLuong(ui->spinBoxLuongCoBan->value(), phanTram)));
}

template <class Ui>
void vietBangChu(Ui *ui, int luong)
{
    ui->lineEditTienChuCong->setText(Common::docso(quint64(qMax(luong, 0))));
}

// "Thêm": refuses an empty number, stores through luu and says when it failed.
template <class Ui>
bool them(QWidget *cha, Ui *ui, const std::function<bool()> &luu)
{
    const QString tieuDe = QStringLiteral("Lỗi tạo hợp đồng");
    if (ui->lineEditSoHD->text().trimmed().isEmpty()) {
        QMessageBox::warning(cha, tieuDe, QStringLiteral("Chưa nhập số hợp đồng"));
        return false;
    }
    if (!luu()) {
        QMessageBox::warning(cha, tieuDe,
                             QStringLiteral("Không thể tạo hợp đồng lúc này, xin kiểm tra lại số hợp đồng (có thể "
                                            "đã dùng), kết nối hoặc thông tin nhập vào"));
        return false;
    }
    ui->pushButtonIn->show();
    return true;
}

} // namespace KhungHocThuViec

#endif
