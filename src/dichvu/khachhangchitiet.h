/*
 * Declares the record for a customer's additional addresses and contacts, one field per column,
 * tied to its customer through KHID.
 */
#ifndef KHACHHANGCHITIET_H
#define KHACHHANGCHITIET_H

#include "dqforeignkey.h"
#include "dqmodel.h"
#include "khachhang.h"

// A further address and contact record of a customer (KHACH_HANG_CHI_TIET).
class KhachHangChiTiet : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    KhachHangChiTiet();
    ~KhachHangChiTiet() override;

    DQField<QString> CHITIETKHID;
    DQField<QString> DIA_CHI;
    DQField<QString> DIEN_THOAI;
    DQField<QString> EMAIL;
    DQField<QString> FAX;
    DQField<QString> DISTRICTID;
    DQField<QString> NAME_DISTRICT;
    DQField<QString> MST;
    // Typed by KhachHang, unlike the plain fields around it, because it refers to the customer
    // this record belongs to.
    DQForeignKey<KhachHang> KHID;
    DQField<bool> TINH_TRANG;
};

#endif
