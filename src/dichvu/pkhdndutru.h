#ifndef PKHDNDUTRU_H
#define PKHDNDUTRU_H

#include "danhmuc.h"
#include "dqforeignkey.h"
#include "dqmodel.h"
#include "nhacungcap.h"

#include <QDate>
#include <QDateTime>

class DndtVTPTModel;

// A reserve purchase request (PHK_DN_DU_TRU): the warehouse's order of parts from one
// supplier, numbered "MDT.".
class PKHDNDuTru : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    PKHDNDuTru();
    ~PKHDNDuTru() override;
    PKHDNDuTru(const PKHDNDuTru &) = delete;
    PKHDNDuTru &operator=(const PKHDNDuTru &) = delete;

    // IS_HOAN_TAT belongs to the receipt that closes the request (PHKNhapXuat::
    // setHoanTatDeNghiDuTru): an update never writes it, so a stale editor cannot reopen it.
    bool update(const QString &key) override;
    bool update(const DQWhere &where) override;

    DQField<QString> PHKDNDUTRUID;
    DQField<QString> USERNAME;
    DQField<QString> MAUDONHANGID;
    DQForeignKey<NhaCungCap> NCCID;
    DQField<QString> TAI_USERNAME;
    DQField<QString> SOPHIEUID;
    DQField<QDateTime> NGAY_TAO;
    DQField<QDateTime> NGAY_LAP;
    DQField<qlonglong> PHI_GUI_HANG;
    DQField<bool> IS_HOAN_TAT;
    DQField<bool> IS_SU_DUNG;
    DQField<QString> LY_DO;
    DQField<bool> DA_NHAP_KHO;
    DQField<QDate> NGAY_SUA;
    DQField<QString> TEN_NCC;
    DQField<QString> DIA_CHI_NCC;
    DQField<QString> DIEN_THOAI_NCC;
    DQField<QString> FAX_NCC;
    DQField<QString> MST_NCC;
    DQField<QString> EMAIL_NCC;
    DQField<qlonglong> TONG_TIEN;
    // Edit counter checked by every save of the header.
    DQField<int> PHIEN_BAN;
    DQForeignKey<Kho> KHOID;

    DndtVTPTModel *modelChiTiet() const { return m_chiTiet; }
    // A line at the end: request, VAT, the two flags, warehouse and quantity 1 (which prices it).
    int themDong();
    // The line model's filter on this request (quoted by the driver); no select.
    void locChiTiet();
    static void inPhieu(const QString &id);
    // The header (inserted with the number drawn when the request was made, or updated) and
    // every pending line in one transaction. On failure everything rolls back, the lines keep
    // their pending rows and *loiDau tells whether the header write failed.
    bool luu(bool daLuu, QString *loi, bool *loiDau);

private:
    DndtVTPTModel *m_chiTiet;
};

#endif
