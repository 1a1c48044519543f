#ifndef HOSOCHUNGTU_H
#define HOSOCHUNGTU_H

#include "danhsachkhachhang.h"
#include "dqwhere.h"

#include <QStringList>

#include <functional>
#include <vector>

class QDialog;
class QIcon;
class QWidget;

// The list behind a document register: one statement whose WHERE is "%1", a base condition
// every query keeps, the columns a search matches and the captions of columns 1 onwards.
// The last query is kept, so the list is read again as it stood after a document closes.
// A read that fails leaves the list without rows but with its columns and captions, and says
// why; the next search or refresh reads it again.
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

    MoHinhDanhSach *model() const { return m_model; }
    const TruyVanDanhSach &truyVan() const { return m_truyVan; }

    // Plate, customer name and number: what the open-document registers search.
    static QStringList cotTimPhieu();
    // The repair-order and parts-sale lists of the slip registers (number, plate, dates,
    // customer, job type, adviser, total), newest number first, at most 500.
    static QString cauLenhPhieuSC();
    static QString cauLenhPhieuBan();
    // The base condition and, for a non-empty text, any search column containing it (bound).
    static DQWhere dieuKien(const QString &goc, const QStringList &cotTim, const QString &timKiem);
    static DQWhere dieuKien(const DQWhere &goc, const QStringList &cotTim, const QString &timKiem);
    // Lists the rows of the base condition that match the text; an empty text lists them all.
    bool lietKe(const QString &timKiem);
    // The statement, or another one of the register's (mau), under a condition of its own.
    bool chay(const DQWhere &dieuKien, const QString &mau = QString());
    // The last query again; a failing one leaves the list empty.
    bool chayLai();
    // Runs a document dialog modally, deleted when it closes, then reads the list again.
    void moChungTu(QDialog *d);
    // The registers' search-button icon, read once: every button shares its drawn pixmaps.
    static const QIcon &bieuTuongTim();
    // The invoicing right ("adkt"), needed by every path to the invoice form
    // (Common::kiemTraQuyen).
    static bool coQuyenHoaDon(QWidget *parent);
    // f runs, after those given before, after every read of the list (a search, a refresh,
    // the re-read after a document, the read again once a lost connection is opened again), so
    // that a total shown beside it never stays behind its rows.
    void datSauKhiDoc(std::function<void()> f) { m_sauKhiDoc.push_back(std::move(f)); }
    // The sum of a column over every row of the list, not only those fetched so far; an
    // unreadable cell counts 0.
    double tong(int cot) const;
    // The same, each value of cotKhoa counted once: a document's total shown on each of its lines.
    double tong(int cot, int cotKhoa) const;

    // The captions of the columns from the first captioned one on.
    void datTieuDe(const QStringList &tieuDe);

private:
    void datTieuDe();
    // A read done: captions, what follows a read, then the message of a failed one.
    bool sauLanDoc(bool ok);

    MoHinhDanhSach *m_model;
    QString m_mauGoc;
    QString m_mauHienTai;
    TruyVanDanhSach m_truyVan;
    DQWhere m_goc;
    QStringList m_cotTim;
    QStringList m_tieuDe;
    int m_cotDau;
    std::vector<std::function<void()>> m_sauKhiDoc;
    void sauKhiDoc() const;
};

#endif
