#ifndef GIADONG_H
#define GIADONG_H

#include "mohinhsql.h"

#include <QMap>
#include <QStringList>
#include <QtGlobal>
#include <initializer_list>
#include <vector>

class DQModel;
class LenhGiu;
class QWidget;
class MaSC;

// Rules shared by the priced line grids of the service documents.
namespace GiaDong {

// The largest amount one line holds: up to it every whole đồng is exact in a double, so
// the line, the document's total, the form and the print all read the same figure.
constexpr qint64 kTienToiDa = 9007199254740991;   // 2^53 - 1

// The amount rule: Common::tinhTien at thamSo.vat as a float, over the quantity in double;
// 1 is the discount amount, 2 the line amount with VAT. Missing entries read 0. vua is false
// (and the amounts 0) when the quantity times the price, the discount or the amount passes
// kTienToiDa.
struct SoTien
{
    qint64 giam = 0;      // entry 1
    qint64 thanhTien = 0; // entry 2
    bool vua = true;
};
SoTien tinhTien(qint64 donGia, double soLuong, float giam);
// The same at the line's own VAT.
SoTien tinhTien(qint64 donGia, double soLuong, double giam, double vat);

// Whether an amount (a cost, a value) is a number of at most kTienToiDa.
bool tienVua(double tien);
// tinhTien at a unit price worked out in double: not vua, and no amounts, when it does not fit.
SoTien tinhTienVua(double donGia, double soLuong, float giam);
SoTien tinhTienVua(double donGia, double soLuong, double giam, double vat);

// The name a grid's messages call it by ("Vật tư - Phụ tùng - Gia công"), kept on its model.
void datTenLuoi(QObject *model, const QString &ten);
QString tenLuoi(const QObject *model);

// The warning of a line whose quantity is refused: "Dòng 2 của "luoi" (LL-PT-1): ly."; false.
bool baoDongKhongVua(const QString &luoi, int row, const QVariant &vtpt, const QString &ly,
                     const QString &tieuDe = QStringLiteral("Số lượng"));
// Why a quantity is refused when its line's amounts do not fit.
QString tienQuaLon(double soLuong);
// A quantity as a column of single precision (a warehouse slip's line) keeps it, read to the
// four decimals stock is counted in: empty when that is the quantity typed, else why not.
QString soLuongKhongVuaFloat(double soLuong);

// A line's cells as they stood, put back by traLai() when a change to the line is refused
// after some of its cells were written.
class DongCu
{
public:
    DongCu(QSqlTableModel *model, int row);
    void traLai();

private:
    QSqlTableModel *m_model;
    int m_row;
    QVariantList m_o;
};

// A catalogue price times a coefficient, worked out in integers (the price to four decimals,
// the coefficient to six), so 45,678,901 × 1.1 is 50,246,791.1 as a clerk has it: halves up
// when lamTron, else truncated toward zero. Out of range (NaN, past kTienToiDa): the product
// in double, for the caller's fit check to refuse.
double giaTheoHeSo(double gia, double heSo, bool lamTron);
// The same product to four decimals (halves up), as a repair order's unit price keeps it.
double giaTheoHeSoLe(double gia, double heSo);

// Cost of a part or material line: its quantity times the dealer price the line holds, so a
// stored line keeps its cost when the catalogue price changes.
double giaVonPhuTung(double soLuong, double giaDL);

// The discount limit: more than 100 or not a number is refused, and at sale price more than
// thamSo.mucGiamToiDa too.
bool giamHopLe(double giam, bool theoGiaBan);

// A sum of line amounts, worked out without overflow and read as a qint64: one past the
// qint64 range reads as its nearest end, so that it still passes kTienToiDa.
using TongLon = __int128;
qint64 tongGiuDuoc(TongLon tong);
// Whether a document total is at most kTienToiDa (and not below -kTienToiDa).
bool tongVua(qint64 tong);

// The totals rule over the rows the model holds, rows marked for removal left out: the sum of
// the amount column, and in *giaVon the sum of floor(cost + 0.5), each as tongGiuDuoc reads it.
qint64 tongCot(const QSqlTableModel *model, int cotTien, int cotGiaVon, qint64 *giaVon);

// Lines listed in the order they were entered: by their auto-increment key.
void theoThuTuNhap(QSqlTableModel *model, const QString &cotKhoa);

// True for a row marked for removal and not yet submitted.
bool laDongXoa(const QSqlTableModel *model, int row);

// A part quantity typed into a line: below 0 is refused with the warning "Số lượng không
// thể nhỏ hơn 0"; 0 is taken.
bool soLuongHopLe(const QVariant &soLuong);

// A part grid of a document: its model, the part column and the tab that shows it.
struct LuoiVtpt
{
    const QSqlTableModel *model;
    int cotVtpt;
    QString ten;
};
// Before a document's part grids are saved: false, with the line named in *loi (its number
// in the grid, and the grid's tab), when a row not marked for removal holds no part.
bool dongCoVtpt(std::initializer_list<LuoiVtpt> luoi, QString *loi);

// The warning of a part line whose repair code or part cannot be read ("Lỗi lấy dữ liệu ").
void baoLoiLay(const QString &loi);

// Whether the part line of a document may go, as the server's check function sql (":phieu",
// ":vtpt") says, run on q. A check that could not run is no refusal: false with *loi set (or,
// without loi, shown as "Lỗi truy vấn"). A line without a part is refused with a warning.
bool choXoaVtpt(LenhGiu *q, const QString &sql, const QString &phieu, const QString &vtpt, QString *loi);
// The answer to a row delete that choXoaVtpt did not allow: the failure when the check could not
// run (loi), else the refusal "Mục này không thể xóa…".
void baoKhongXoa(QWidget *parent, const QString &loi);

// A line grid's filter "<cotKhoa> = <id> and <dieuKien>", the document key quoted by the
// model's driver, never pasted raw.
QString locTheoPhieu(const QSqlTableModel *model, const QString &cotKhoa, const QString &id, const QString &dieuKien);

// The warning of a failed document save: "Lỗi cập nhật" for a stored document, "Lỗi thêm
// mới" for a new one, the text naming the header or the lines, then the driver's text.
void baoLoiLuu(QWidget *parent, bool daLuu, bool loiDau, const QString &loi);

// Loads the record whose key is the value.
bool napTheoKhoa(DQModel *record, const QVariant &khoa);

// The discount guard of a line whose repair code is maSCId: the code is loaded into maSC and
// its sale-price flag applies. False for a value that is not a number.
bool giamHopLe(MaSC *maSC, const QVariant &maSCId, const QVariant &giam);

// Unit price of a labour line: the repair code's coefficient times the basis its
// MAP_TINH_GIA_CLD names (0 the technician price ktv, 1 the customer labour price, 2 the
// distributor labour price, else 0), truncated toward zero.
qint64 donGiaCong(const MaSC *maSC, qint64 ktv);

// Base of the priced line grids of the service documents: captions by position, reads and
// writes of a row's cells that trigger no pricing, the per-grid cost total.
class LuoiGia : public MoHinhBang
{
    Q_OBJECT
public:
    LuoiGia(const QStringList &tieuDe, QObject *parent);

    qint64 tongGiaVon() const { return m_tongGiaVon; }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Kept between changes: the table model counts its pending new rows on every call, and
    // every index() asks it.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

signals:
    void thanhTienThayDoi(int thanhTien);

protected:
    QVariant o(int row, int column) const;
    bool ghi(int row, int column, const QVariant &value);
    // tongCot over this grid; the cost goes to tongGiaVon.
    qint64 tongVaGiaVon(int cotTien, int cotGiaVon);
    // A part line's repair code: read (a missing one is warned about and refused), then its
    // partner, sale-price flag and parts coefficient copied into the row.
    bool napMaSCPhuTung(MaSC *maSC, int row, const QVariant &ma, int cotTenDoiTac, int cotTheoGiaBan, int cotHeSo);
    // The partner columns: 0 at sale price, else the amount; and the partner's name.
    void ghiDoiTac(int row, int cotTien, int cotTen, const MaSC *maSC, qint64 soTien);

private:
    // A row's share of the totals, as tongCot counts it.
    struct PhanDong
    {
        qint64 tien = 0;
        qint64 von = 0;
    };
    PhanDong phanDong(int row) const;
    void doiDong(int first, int last);

    QStringList m_tieuDe;
    qint64 m_tongGiaVon = 0;
    mutable int m_soDong = -1;
    // The totals of tongVaGiaVon over the columns m_cot, kept up to date row by row from the
    // model's signals; empty until first asked, and again after a reset or a move.
    int m_cot[2] = {-1, -1};
    bool m_coTong = false;
    std::vector<PhanDong> m_phan;
    TongLon m_tien = 0;
    TongLon m_von = 0;
};

// While one lives, the grids' setData stores values without pricing: a grid's pending rows
// are put back as they were, not priced again.
class KhoiPhuc
{
public:
    KhoiPhuc();
    ~KhoiPhuc();
    KhoiPhuc(const KhoiPhuc &) = delete;
    KhoiPhuc &operator=(const KhoiPhuc &) = delete;
    static bool dangChay();
};

} // namespace GiaDong

#endif
