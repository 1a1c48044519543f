#ifndef PKHDNTHONGTHUONG_H
#define PKHDNTHONGTHUONG_H

#include "danhmuc.h"
#include "dqforeignkey.h"
#include "dqmodel.h"
#include "nhacungcap.h"

#include <QDate>
#include <QDateTime>

class QSqlQueryModel;
class QSqlTableModel;

// An ordinary purchase request (PHK_DN_THONG_THUONG, "MSC."): the parts that open repair
// orders and parts sales still need, one line per part and slip.
class PKHDNThongThuong : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    PKHDNThongThuong();
    ~PKHDNThongThuong() override;
    PKHDNThongThuong(const PKHDNThongThuong &) = delete;
    PKHDNThongThuong &operator=(const PKHDNThongThuong &) = delete;

    // Line positions the dialogs address.
    enum Cot {
        cPhieuBan = 0, cVtpt = 1, cPhieuSC = 2, cDeNghi = 3, cKhoaDong = 4, cSoPhieu = 5, cTen = 6, cDvt = 7,
        cSoLuong = 8, cTon = 9, cQuyCach = 10, cKiemTra = 11, cCo1 = 13, cCo2 = 14
    };

    DQField<QString> PHKDNTTID;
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
    // Edit counter checked by every save of the header.
    DQField<int> PHIEN_BAN;
    DQForeignKey<Kho> KHOID;

    QSqlTableModel *modelChiTiet() const { return m_chiTiet; }
    // The line model's filter on this request (quoted by the driver), then a select.
    void locChiTiet();
    static void inPhieu(const QString &id);
    // One empty row at the end of the lines.
    bool themDong();
    // A line for that part of that slip, unless the request already holds one: false then.
    // The slip id goes to position 2 for a repair order, 0 for a parts sale.
    bool themVtpt(const QVariant &vtpt, const QVariant &soPhieu, const QVariant &soLuong, double ton,
                  const QVariant &ten, const QVariant &dvt, bool laPhieuSC, const QVariant &idPhieu);
    // The header (inserted under a "MSC." number drawn now, or updated with TAI_USERNAME and
    // NGAY_SUA) and every pending line in one transaction. On failure everything rolls back,
    // the lines keep their pending rows, a new request stays new and *loiDau tells whether the
    // header write failed.
    bool luu(bool daTonTai, QString *loi, bool *loiDau);

    // The part picker: open parts sales (kind 0) and repair orders (kind 1) whose number or
    // plate contains the text.
    static bool lietKePhieuMo(QSqlQueryModel *model, const QString &timKiem);
    // The picker's lines of one slip: one row per part with a stock row in the current
    // warehouse; a repair order lists its part lines, then its material lines.
    static bool lietKeVtptCuaPhieu(QSqlQueryModel *model, const QString &idPhieu, bool laPhieuSC);
    // The receipt: the slips of a request with a line that no stored receipt line names.
    static bool lietKeChungTuChuaNhap(QSqlQueryModel *model, const QString &deNghiId);
    // The receipt's popup: the lines of one slip of the request that no stored receipt line
    // names (part, name, line key, quantity, unit, check note, note).
    static bool lietKeDongChuaNhap(QSqlQueryModel *model, const QString &deNghiId, const QString &soPhieu);

private:
    bool ghiDau(bool daTonTai);
    QSqlTableModel *m_chiTiet;
};

#endif
