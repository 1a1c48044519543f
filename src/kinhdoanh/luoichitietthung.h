#ifndef LUOICHITIETTHUNG_H
#define LUOICHITIETTHUNG_H

#include <QList>
#include <QMap>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class QAbstractItemModel;
class QSqlTableModel;
class QTableView;
class QWidget;

// Where a vehicle line's body-part rows keep each value; the quotation's and the proposal's
// tables put them at different positions.
struct CotLuoiThung
{
    int ma;            // CHITIETTHUNGID
    int quyCach;       // QUYCACHID in use
    int dongThung;     // DONGTHUNGID
    int tenChiTiet;    // the part's name
    int tenQuyCach;    // the name of the specification in use
    int thayDoi;       // changed against the template
    int quyCachChuan;  // QUYCACHID of the template's standard specification
    QList<int> so;     // numbers, 0 when copied from a template

    // MAU_DONG_THUNG_BAO_GIA_CHI_TIET (BAOGIAID at 2, MODELXEID at 3).
    static CotLuoiThung baoGia();
    // HD_DNGB_CHI_TIET_DONG_THUNG (IDCHITIETXE at 2).
    static CotLuoiThung deNghi();
};

// Body-part rows of one vehicle line: copied from a template's parts, a specification chosen
// for one of them, and the grid that shows only the part and specification names.
class LuoiChiTietThung
{
public:
    // The parts of a template: DONGTHUNGID, CHITIETTHUNGID, QUYCACHID, qcChuan, tenQc,
    // tenCt, ID, in the template's order. False (with *loi) when the query fails.
    static bool docChiTietMau(const QString &dongThungId, QList<QSqlRecord> *ds, QString *loi);

    // Removes every row of the model (stored rows stay pending for deletion).
    static void xoaHet(QSqlTableModel *model);
    // An edited line without a body: asks "Bạn có chắc không chọn mẫu thùng không?"; "Yes"
    // removes its rows as xoaHet does, so that only the document's save deletes stored ones.
    static void hoiBoChiTiet(QWidget *parent, QSqlTableModel *model);
    // Appends one row per part; rieng gives the document's own columns (the quotation's
    // BAOGIAID and MODELXEID, the proposal line's key). Returns the parts the model refused.
    static QList<int> chepTuMau(QSqlTableModel *model, const CotLuoiThung &cot, const QList<QSqlRecord> &ds,
                                const QMap<int, QVariant> &rieng);
    // Row takes the chosen specification (fields "TEN", "QUYCACHID"); its changed flag is
    // true when it differs from the template's standard one. A row outside the model is
    // ignored.
    static bool apQuyCach(QAbstractItemModel *model, const CotLuoiThung &cot, int row, const QSqlRecord &rec);

    // Shows only the part and specification names, both stretched.
    static void caiLuoi(QTableView *view, const CotLuoiThung &cot);
};

#endif
