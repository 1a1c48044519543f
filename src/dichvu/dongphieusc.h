#ifndef DONGPHIEUSC_H
#define DONGPHIEUSC_H

#include <QDateTime>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QVariant>

class PhieuBaoGia;
class PhieuSC;
class QSqlQueryModel;
class QSqlTableModel;

// The line rules of a repair order without its dialog: new lines, picked parts, the copy of
// a service quotation and the completion checks. Every cell goes through the grid's own
// setData in the edit role, so its pricing reacts as it does to the user's edits.
namespace DongPhieuSC {

// The six grids in the order the dialog tests and saves them.
enum Luoi { Vtpt, Cld, CldDong, VtDong, CldSon, VtSon, SoLuoi };

// A 36-character line key.
QString maDongMoi();

// Appends a line as "+" writes it (maVtpt null), or as a part picked into a new line writes it
// (parts: no discount; materials: the code last). Returns the new row, or -1 (no line added)
// when its repair code or part cannot be read.
int themDong(QSqlTableModel *m, Luoi luoi, const QString &idPhieu, const QVariant &maVtpt = QVariant());

// A part picked in the finder for a parts or material grid, o the grid's current cell (in
// the model): a part already on a line adds nothing; an empty current cell takes the code;
// otherwise a line is appended (the materials grids test the empty cell first).
void nhanVtpt(QSqlTableModel *m, Luoi luoi, const QString &idPhieu, const QModelIndex &o, const QVariant &ma);

// The quotation's header into the order (key, number and the order's own columns are not
// taken), then every line of its six grids into the order's grids, given in Luoi order.
void chepDau(PhieuSC *p, PhieuBaoGia *bg);
void chepDong(PhieuBaoGia *bg, const QList<QSqlTableModel *> &luoi, const QString &idPhieu);

// The order's stored part and material lines that are not owed and stand on no used slip
// line, into the model; true when there is such a line (or the check could not run).
bool hangChuaXuat(QSqlQueryModel *model, const QString &idPhieu);
// Its statements, parts then materials, each binding the order's key once.
QStringList sqlChuaXuat();

enum KetQuaGio { GioHopLe, GioSaiDinhDang, GioTruocNhan };
// The completion time typed as "dd/MM/yyyy HH:mm": not earlier than reception, which counts
// to the minute the text can give.
KetQuaGio docGioHoanTat(const QString &text, const QDateTime &nhan, QDateTime *gio);

} // namespace DongPhieuSC

#endif
