#ifndef QUANLYLUONG_H
#define QUANLYLUONG_H

#include "phieuluong.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class QPrinter;

// The payroll form's SQL: the period's payslips of a department, its totals, the employees
// still without a payslip and the department's delete. Values are bound.
namespace QuanLyLuong {

// A department's totals of the period, 64-bit.
struct Tong
{
    qint64 duocLanh = 0;
    qint64 luongThucTe = 0;
    qint64 luongCoBan = 0;      // without the raise
    qint64 luongThoiGian = 0;   // with the raise
    qint64 tamUng = 0;
};

// A timesheet row to compute: employee, name, job title, period description; with the
// payslip's inputs when they were read with it.
struct ChamCongCanTinh
{
    QString nhanVienId;
    QString hoVaTen;
    QString tenChucVu;
    QString dienGiai;
    bool coDauVao = false;
    ChamCongLuong dauVao;
};

// The 35-column list; binds period then department.
QString sqlDanhSach();
// Header text of list column c, with the provisional tax rate for column 28.
QStringList tieuDeDanhSach(double tyLeTncnTamTinh);
// Background colour name of list column c, empty when none.
QString mauCot(int c);

// False with loi (the driver's text) when the query fails; coDong false when no row came.
bool tongLuong(int kyId, const QVariant &phongBanId, Tong *tong, bool *coDong, QString *loi);
// The timesheet row of the employee in the period; false when the query fails or finds none.
bool chamCongCua(const QString &nhanVienId, int kyId, ChamCongCanTinh *dong, QString *loi);
// Every employee with a timesheet and no payslip in the period, all departments, with the
// payslip's inputs, in one read.
bool chuaTinhLuong(int kyId, QVector<ChamCongCanTinh> *ds, QString *loi);
// Fills p from the timesheet and computes it as the form does; false when nothing to compute.
bool tinh(PhieuLuong *p, const ChamCongCanTinh &dong, int kyId);
// Computes and stores the payslips of ds in order, from the inputs read with ds (or, when
// they were not, read for the whole period), in batches of soMoiLo, each in one transaction
// (PhieuLuong::themNhieu); a failed batch is stored again one payslip at a time. daLuu gets
// the number stored so far. On a failure the payslips before the failing one stay, *hong is
// its index in ds, and false is returned (p->loi says why). A batch that waited out a row lock
// held elsewhere is not stored again: *hong stays -1.
bool tinhPhieuThieu(PhieuLuong *p, const QVector<ChamCongCanTinh> &ds, int kyId, const std::function<void(int)> &daLuu,
                    int *hong, int soMoiLo = 1000);
// Deletes the period's payslips of the department's current members.
bool xoaPhongBan(int kyId, const QVariant &phongBanId, QString *loi);

// Prints the confirmations of the employees as one job on one printer; stops at the first
// that fails. Returns how many were printed.
int inPhieuXacNhan(PhieuLuong *p, const QStringList &nhanVien, int kyId, QPrinter *mayIn);

} // namespace QuanLyLuong

#endif
