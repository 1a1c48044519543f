#ifndef HOSOCHUNGTU_H
#define HOSOCHUNGTU_H

#include "danhsachkhachhang.h"
#include "dqwhere.h"

#include <QStringList>

class QSqlQueryModel;

// The list behind a document register: one statement whose WHERE is "%1", a base condition
// every query keeps, the columns a search matches and the captions of columns 1 onwards.
// The last query is kept, so the list is read again as it stood after a document closes.
class HoSoChungTu
{
public:
    HoSoChungTu(const QString &mau, const QString &dieuKienGoc, const QStringList &cotTim,
                const QStringList &tieuDe, int cotDauTieuDe = 1);
    HoSoChungTu(const QString &mau, const DQWhere &dieuKienGoc, const QStringList &cotTim,
                const QStringList &tieuDe = QStringList(), int cotDauTieuDe = 1);
    ~HoSoChungTu();
    HoSoChungTu(const HoSoChungTu &) = delete;
    HoSoChungTu &operator=(const HoSoChungTu &) = delete;

    QSqlQueryModel *model() const { return m_model; }
    const TruyVanDanhSach &truyVan() const { return m_truyVan; }

    // Plate, customer name and number: what the open-document registers search.
    static QStringList cotTimPhieu();
    // The base condition and, for a non-empty text, any search column containing it (bound).
    static DQWhere dieuKien(const QString &goc, const QStringList &cotTim, const QString &timKiem);
    static DQWhere dieuKien(const DQWhere &goc, const QStringList &cotTim, const QString &timKiem);
    // Lists the rows of the base condition that match the text; an empty text lists them all.
    bool lietKe(const QString &timKiem);
    // Lists the rows of a condition of the register's own in place of the base condition.
    bool lietKe(const DQWhere &dieuKien);
    // The last query again; a failing one leaves the list empty.
    bool chayLai();
    // The sum of a column over every row of the list, not only those fetched so far; an
    // unreadable cell counts 0.
    double tong(int cot) const;

protected:
    void datTieuDe(const QStringList &tieuDe);

private:
    void datTieuDe();

    QSqlQueryModel *m_model;
    TruyVanDanhSach m_truyVan;
    DQWhere m_goc;
    QStringList m_cotTim;
    QStringList m_tieuDe;
    int m_cotDau;
};

#endif
