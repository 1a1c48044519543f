#ifndef PHKNHAPXUAT_H
#define PHKNHAPXUAT_H

#include "danhmuc.h"
#include "dqforeignkey.h"
#include "dqmodel.h"
#include "khachhang.h"
#include "lenhgiu.h"
#include "nhacungcap.h"
#include "pkhdndutru.h"
#include "xesc.h"

#include <QDate>
#include <QSqlQuery>
#include <functional>

class PHKNhapXuatModel;

// A goods receipt ("PN.") or issue slip ("PX.") of the parts warehouse (PHK_NHAP_XUAT) with
// its line model. The key PHIEUNXID is mapped once, so an insert names it once.
class PHKNhapXuat : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    PHKNhapXuat();
    ~PHKNhapXuat() override;
    PHKNhapXuat(const PHKNhapXuat &) = delete;
    PHKNhapXuat &operator=(const PHKNhapXuat &) = delete;

    DQForeignKey<KhachHang> KHID;
    DQForeignKey<Kho> KHOID;
    DQForeignKey<NhaCungCap> NCCID;
    DQForeignKey<PKHDNDuTru> PHKDNDUTRUID;
    DQForeignKey<XeSC> BIEN_SO;
    DQField<QString> NGHIEPVUID;
    DQField<QString> PHIEUNXID;
    DQField<QString> SOPHIEUID;
    DQField<QString> CHUYEN_KHO_MA;
    DQField<QString> NGUOI_DAI_DIEN;
    DQField<QString> GHI_CHU;
    DQField<QString> USERNAME;
    DQField<QDate> NGAY_PHIEU;
    DQField<QDate> NGAYNX;
    DQField<bool> DA_DONG_KY;
    DQField<bool> DA_EXPORT;
    DQField<bool> IS_HOAN_TAT;
    DQField<bool> IS_PHIEU_NHAP;
    DQField<bool> SU_DUNG;
    DQField<QString> TEN_NCC;
    DQField<QString> DIA_CHI_NCC;
    DQField<QString> DIEN_THOAI_NCC;
    DQField<QString> FAX_NCC;
    DQField<QString> MST_NCC;
    DQField<QString> EMAIL_NCC;
    DQField<QString> TEN_KH;
    DQField<QString> DIA_CHI_KH;
    DQField<QString> DIEN_THOAI_KH;
    DQField<QString> FAX_KH;
    DQField<QString> MST_KH;
    DQField<QString> EMAIL_KH;
    DQField<QString> SOPHIEUNX;
    DQField<qlonglong> TONG_TIEN;
    // Edit counter checked by every save of the header.
    DQField<int> PHIEN_BAN;

    PHKNhapXuatModel *modelChiTiet() const { return m_chiTiet; }
    // A fresh, empty line model in place of the current one.
    void taoModelChiTiet();
    // The line model's filter on this slip's PHIEUNXID (quoted by the driver).
    void locChiTiet();
    // The same filter, read once: again only under a new filter (a save ends with a read), or
    // when never read.
    void locChiTietMotLan();
    // One line at row: slip, quantity, VAT, current warehouse and the receipt flag, in that
    // order through the line model's rules.
    void themVtpt(int row, double soLuong, double vat);
    // A new slip's construction values: a fresh PHIEUNXID, the kind, today, the user, flags.
    void khoiTaoMoi(bool phieuNhap);
    // A picked part: nothing when a line has it already; into the current row (of the line
    // model) when its part cell is empty; else on a new line of quantity 1 at the VAT rate.
    void nhanVtpt(const QVariant &vtptId, int dongHienTai);
    void inPhieu();
    bool setHoanTatDeNghiDuTru(const QString &deNghiId);

    // The kind of document an issue slip's lines come from.
    enum Nguon { KhongNguon, NguonSuaChua, NguonBanVT };
    // The temporarily issued lines of the document that no slip line names yet, in the
    // current warehouse, appended as issue lines (khoId on each line). False with the driver's
    // text in *loi when they cannot be read.
    bool themDongTuNguon(Nguon nguon, const QString &idNguon, const QVariant &khoId, QString *loi);

    // True when an ordinary purchase request is stored under that key.
    static bool laDeNghiThongThuong(const QString &id);

    // The id of the repair order, else the parts sale, with that number; empty when none.
    static QString timNguonTheoSo(const QString &soPhieu);

    // An issue slip's lines against stock: a line may take at most the stock of its warehouse
    // plus what the line already holds. False with the message naming the first such line's
    // part, that stock and the quantity asked; otherwise each line's "Tồn hiện tại" becomes the
    // stock the save will leave.
    // khoa: inside the save's transaction, the stock rows read with a lock and the cells left
    // as they are, so what other slips issued meanwhile counts.
    bool kiemTraTonXuat(QString *loi, bool khoa = false);

    // Inside the save's transaction: every new line taken from a source document (a repair
    // order's or parts sale's line, a request's line) is read again with a lock, with the lines
    // other slips took from it. False with a message naming the document and the line when it
    // is no longer open (issued already, received in full, or gone).
    bool kiemTraNguonConMo(QString *loi);
    // The number of a slip other than boQua (a key, not null) that issued the part of that order
    // or sale, read with a lock; empty when none. False with the server's reason in *loi.
    static bool phieuDaXuat(Nguon nguon, const QString &idNguon, const QString &vtpt, const QString &boQua,
                           QString *soPhieu, QString *loi);

    enum LoiLuu { KhongLoi, LoiDau, LoiDong, LoiNguon };
    // Marks the source document; false with the server's reason in *loi.
    using DanhDauNguon = std::function<bool(QString *loi)>;
    // The header (inserted under a "PX."/"PN." number drawn now, or updated), every pending
    // line and then danhDauNguon (the source's DA_XUAT_KHO), in one transaction. On failure
    // everything rolls back, the lines keep their pending rows, a new slip stays new and
    // *kieu names the failing step.
    bool luu(bool daLuu, const DanhDauNguon &danhDauNguon, QString *loi, LoiLuu *kieu);

private:
    bool ghiDau(bool daLuu);
    PHKNhapXuatModel *m_chiTiet = nullptr;
    LenhGiu m_query;
};

#endif
