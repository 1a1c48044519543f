#ifndef XLSXDOCUMENT_P_H
#define XLSXDOCUMENT_P_H

// Inner state of QXlsx::Document, shared by its reader and writer.

#include "xlsxcellrange.h"
#include "xlsxformat.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QVariant>
#include <QVector>
#include <vector>

namespace QXlsx {

// Texts of the reader and the writer, in the context of the document class.
inline QString tr(const char *s)
{
    return QCoreApplication::translate("QXlsx::Document", s);
}

// One cell: its value (double, bool, QString, or none), its style and its column.
struct O
{
    QVariant giaTri;
    int kieu = 0;
    int cot = 0;
};

// The cells of one row, by column.
struct Dong
{
    int so = 0;
    std::vector<O> o;
};

// A formula as the file holds it (shared formulas keep their group).
struct CongThuc
{
    QString ma;
    QString loai;
    QString vung;
    QString nhom;
};

struct Trang
{
    QString ten;
    // Rows that hold cells, by row number.
    std::vector<Dong> hang;
    QHash<quint64, CongThuc> congThuc;
    QList<CellRange> gop;
    QMap<int, double> doRongCot;
    double doRongMacDinh = 8.43;

    static quint64 khoa(int row, int column) { return (quint64(row) << 16) | quint64(column); }
    const O *tim(int row, int column) const;
    // The cell, added empty when the sheet has none there.
    O &o(int row, int column);
    // The range of the cells held; invalid when there are none.
    CellRange vung() const;
};

// Names the workbook gives to Format's border styles and alignments, in enum order.
inline constexpr const char *kVien[] = {"none",         "thin",          "medium",     "dashed",
                                        "dotted",       "thick",         "double",     "hair",
                                        "mediumDashed", "dashDot",       "mediumDashDot",
                                        "dashDotDot",   "mediumDashDotDot", "slantDashDot"};
inline constexpr const char *kCanNgang[] = {"general", "left",    "center",           "right",
                                            "fill",    "justify", "centerContinuous", "distributed"};
inline constexpr const char *kCanDoc[] = {"top", "center", "bottom", "justify", "distributed"};

// The whole workbook.
struct SoTinh
{
    QList<Trang> trang;
    int trangHienTai = 0;
    bool date1904 = false;
    // Index 0 is the unset format.
    QVector<Format> kieu{Format()};
    // Per style: 1 shows a date, 2 a time (bits).
    QVector<quint8> kieuNgay{0};
    QHash<QByteArray, int> chiSoKieu;

    int themKieu(const Format &f);
};

class DocumentPrivate
{
public:
    QString tenTep;
    QString loi;
    bool daDoc = false;
    // Why the file, which existed, could not be read: saving over it is refused.
    QString loiDocTep;
    SoTinh sach;

    void moi();
    Trang &trang() { return sach.trang[sach.trangHienTai]; }
    const Trang &trang() const { return sach.trang.at(sach.trangHienTai); }

    // Reads the package into *sach; on failure *loi says why and *sach is untouched.
    // A part that inflates to more than gioiHan bytes fails the read.
    static bool docGoi(const QString &tep, qint64 gioiHan, SoTinh *sach, QString *loi);
    static bool ghiGoi(const QString &tep, const SoTinh &sach, QString *loi);
};

// Serial day numbers of the workbook's calendar.
double soNgayTuNgayGio(const QDate &date, const QTime &time, bool date1904);
QVariant ngayGioTuSoNgay(double serial, quint8 loai, bool date1904);

bool trongTrang(int row, int column);
// A sheet name the workbook takes: not empty, at most 31 characters, none of : \ / ? * [ ].
bool tenTrangHopLe(const QString &ten);
// The value a cell stores for value (double, bool, QString or none) and the number format a
// date or time needs to show as one; false with *loi for a text longer than a cell holds.
bool giaTriO(const QVariant &value, bool date1904, int row, int column, QVariant *giaTri, const char **maNgay,
             QString *loi);
// The style of a cell of style kieu written with format, a date kept showing as one.
int kieuGhi(SoTinh &sach, int kieu, const Format &format, const char *maNgay);

// "_xHHHH_" escapes of characters XML cannot carry.
QString maHoaChuoi(const QString &s);
QString giaiMaChuoi(const QString &s);

} // namespace QXlsx

#endif
