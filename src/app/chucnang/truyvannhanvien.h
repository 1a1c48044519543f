#ifndef TRUYVANNHANVIEN_H
#define TRUYVANNHANVIEN_H

#include <QString>
#include <QVariant>
#include <QVariantList>

class QSqlQueryModel;
class QTableView;

// The statement and grid set-up shared by the employee list and the employee report: the
// active employees, with a current contract or without one, by department or all of them,
// or found by name, qualification or province. Values are always bound.
class TruyVanNhanVien
{
public:
    // DanhSach: row number first, seniority from NGAY_KY_HD, household address (hidden) and
    // area last. BaoCao: no row number, seniority from HOC_VIEC_TU.
    enum Kieu { DanhSach, BaoCao };
    enum TimTheo { Ten = 0, TrinhDo = 1, TinhThanh = 2 };

    // One statement with its values, kept so that a list can run it again.
    struct Lenh
    {
        QString sql;
        QVariantList giaTri;
    };

    explicit TruyVanNhanVien(Kieu kieu);

    QString cauLenhGoc() const;
    // phongBan invalid: every department. gioiHan > 0 adds a row limit.
    Lenh theoPhongBan(const QVariant &phongBan, bool coHopDong, bool moiPhongBan, int gioiHan = 0) const;
    // Every active employee whose chosen field holds the text, any department and contract.
    Lenh timKiem(int timTheo, const QString &text) const;

    // Runs the statement into the model and sets the header texts of the grid it fills; a
    // connection lost since the last statement is opened again first. False (*loi: why) when
    // it fails.
    bool chay(QSqlQueryModel *model, const Lenh &lenh, bool luoiCoHopDong, QString *loi = nullptr) const;
    // Column of the employee code.
    int cotMaNhanVien() const { return m_kieu == DanhSach ? 1 : 0; }
    // Column of the seniority.
    int cotThamNien() const { return m_kieu == DanhSach ? 25 : 24; }
    static void caiDatBang(QTableView *view, QSqlQueryModel *model);

private:
    Kieu m_kieu;
};

#endif
