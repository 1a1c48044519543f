#ifndef PHIEULUONG_H
#define PHIEULUONG_H

#include <QString>
#include <functional>

// One payslip of a pay period, with the period's workbook imports and bonus deletes.
class PhieuLuong
{
public:
    // Rows done of rows to do; false cancels the operation.
    using TienDo = std::function<bool(int, int)>;

    PhieuLuong();
    ~PhieuLuong();

    // Sheet "TAMUNG" from row 8 to dongCuoi (docs/payroll.md §11) as advances of the period:
    // every row checked first, then one transaction; the first bad row stops it with its row.
    bool importTamUng(const QString &fileName, int kyId, int dongCuoi, const TienDo &tienDo = TienDo());
    // Sheet "THUONGKK" from row 8 to dongCuoi as bonuses of the period, the same way.
    bool ImportThuong(const QString &fileName, int kyId, int dongCuoi, const TienDo &tienDo = TienDo());

    // Every bonus of the employee in the period.
    bool xoaPhieuThuong(int kyId, const QString &nhanVienId);
    bool xoaTatCaThuongTrongKy(int kyId);

    QString loi;     // why the last operation failed
    int soDong = 0;  // rows stored by the last import
};

#endif
