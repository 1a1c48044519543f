/*
 * Gives the stock-receipt forms their shared steps: filling the warehouse and operation boxes,
 * loading the supplier, checking that there are lines and asking for a new price. The supplier and
 * line checks tell the user what is wrong themselves, so a caller only has to stop on false.
 */
#include "khungphieunhap.h"
#include "osoluong.h"
#include "baoloi.h"
#include "mohinhsql.h"

#include <QInputDialog>
#include <QMessageBox>

namespace KhungPhieuNhap {

void ganDanhMuc(QObject *cha, QComboBox *kho, QComboBox *nghiepVu, QSqlTableModel **moKho, QSqlTableModel **moNghiepVu)
{
    *moKho = new MoHinhBang(cha, QSqlDatabase::database());
    (*moKho)->setTable(QStringLiteral("KHO"));
    (*moKho)->select();
    *moNghiepVu = new MoHinhBang(cha, QSqlDatabase::database());
    (*moNghiepVu)->setTable(QStringLiteral("DC_NGHIEP_VU"));
    (*moNghiepVu)->setFilter(QStringLiteral("IS_CHUYEN_KHO = true or IS_NHAP =true"));
    (*moNghiepVu)->select();
    // The shown column is picked by its position in the table, so a change in the column order of
    // KHO or DC_NGHIEP_VU changes what the boxes show.
    kho->setModel(*moKho);
    kho->setModelColumn(2);
    nghiepVu->setModel(*moNghiepVu);
    nghiepVu->setModelColumn(1);
}

bool napNhaCungCap(QWidget *cha, PHKNhapXuat *phieu, const QVariant &nccId)
{
    // The key is set before the load and is not put back when the load fails, so the slip then
    // still holds nccId.
    phieu->NCCID = nccId;
    if (phieu->NCCID.load())
        return true;
    hopChu(cha, QMessageBox::Warning, QStringLiteral("Lỗi"),
           QStringLiteral("Không thể load thông tin nhà cung cấp ") + nccId.toString()
               + QStringLiteral(" ") + phieu->NCCID->thongBaoLoi,
           QMessageBox::Ok);
    return false;
}

bool coDong(QWidget *cha, const QAbstractItemModel *dong)
{
    if (dong->rowCount() > 0)
        return true;
    QMessageBox::warning(cha, QStringLiteral("Không có vật tư phụ tùng để nhập"),
                         QStringLiteral("Bạn hãy kiểm tra lại danh sách vật tư phụ tùng trên danh sách nhập hiện tại"),
                         QMessageBox::Ok);
    return false;
}

bool hoiGia(QWidget *cha, const QString &vtpt, double gia, int soLe, double *moi)
{
    // Starts from the usual price style and replaces only the decimals and the upper limit for
    // this one question.
    KieuSo k = KieuSo::gia();
    k.soLe = soLe;
    k.lonNhat = 999999999;
    return hoiSo(cha, QStringLiteral("Nhập giá mới"),
                 QStringLiteral("Giá điều chỉnh cho mã phụ tùng ") + vtpt + QStringLiteral(": "), gia, k, moi);
}

} // namespace KhungPhieuNhap
