#ifndef HOADONXUAT_H
#define HOADONXUAT_H

#include "dqforeignkey.h"
#include "dqmodel.h"
#include "khachhang.h"
#include "lenhgiu.h"
#include "xesc.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

class QSqlTableModel;

// An output invoice (HOA_DON_XUAT) over repair orders and parts sales; its lines live in
// HOA_DON_XUAT_CHI_TIET. The slips' invoice marks are kept by the database's triggers.
class HoaDonXuat : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    HoaDonXuat();
    ~HoaDonXuat() override;
    HoaDonXuat(const HoaDonXuat &) = delete;
    HoaDonXuat &operator=(const HoaDonXuat &) = delete;

    DQField<QString> HOADONXUATID;
    DQField<QString> HOADONMAUID;
    DQForeignKey<KhachHang> KHID;
    DQForeignKey<XeSC> BIEN_SO;
    DQField<QString> HDID;
    DQField<QString> HINH_THUC_TT;
    DQField<QString> TEN;
    DQField<QString> DIA_CHI;
    DQField<QString> MST;
    DQField<QString> SOPHIEUID;
    DQField<double> TIEN_HANG;
    DQField<double> TIEN_THUE;
    DQField<double> TONG_TIEN;
    DQField<double> VAT;
    DQField<QDateTime> NGAY_TAO;
    DQField<QDate> NGAY_TREN_HOA_DON;
    DQField<QString> USERNAME;
    DQField<bool> DA_XOA;
    // Edit counter checked by every save of the header.
    DQField<int> PHIEN_BAN;

    // An invoice's figures in whole đồng: the VAT on the amount before tax rounded half away
    // from zero, the total their sum, all in 64 bits (no box caps them).
    struct Tien
    {
        qint64 tienHang = 0;
        qint64 tienThue = 0;
        qint64 tongTien = 0;
    };
    static Tien tinhTien(qint64 tienHang, double vat);

    // Amount already invoiced before tax for a repair order; 0 without lines, -1 on error.
    double tongTienDaXuat(const QString &maPhieu);

    // Header and pending lines in one transaction: a new invoice draws its "HDON." number and
    // takes the user inside it. On failure nothing is written, the lines keep their pending
    // state and *loi holds the Part's message with the error text.
    bool luu(QSqlTableModel *dong, bool daLuu, QString *loi);

private:
    LenhGiu m_query;
};

#endif
