/*
 * Builds, changes and displays the body-part rows of a vehicle line with one set of functions for
 * two tables, a CotLuoiThung telling them which column holds which value. docChiTietMau reads a
 * template's parts into records, chepTuMau turns those records into model rows, and apQuyCach
 * later swaps one row's specification and compares it with the standard one the copy stored. The
 * functions keep no state between calls, and none of them submits the model.
 */
#include "luoichitietthung.h"
#include "baoloi.h"
#include "cotluoi.h"

#include <QDebug>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTableView>

CotLuoiThung CotLuoiThung::baoGia()
{
    // The numbers follow the member order of the struct, so tenQuyCach is column 6 and
    // quyCachChuan column 11. Columns 2 and 3 are absent because chepTuMau receives them through
    // rieng.
    return CotLuoiThung{0, 1, 4, 5, 6, 9, 11, {7, 8, 10}};
}

CotLuoiThung CotLuoiThung::deNghi()
{
    return CotLuoiThung{1, 3, 0, 4, 5, 8, 10, {6, 7, 9}};
}

bool LuoiChiTietThung::docChiTietMau(const QString &dongThungId, QList<QSqlRecord> *ds, QString *loi)
{
    QSqlQuery q(QSqlDatabase::database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT MAU_DONG_THUNG_CHI_TIET.DONGTHUNGID, MAU_DONG_THUNG_CHI_TIET.CHITIETTHUNGID, "
        "MAU_DONG_THUNG_CHI_TIET.QUYCACHID, MAU_DONG_THUNG_CHI_TIET.TEN AS qcChuan, QUY_CACH.TEN AS tenQc, "
        "CHI_TIET_THUNG.TEN AS tenCt, MAU_DONG_THUNG_CHI_TIET.ID FROM MAU_DONG_THUNG_CHI_TIET "
        "LEFT JOIN QUY_CACH ON QUY_CACH.QUYCACHID = MAU_DONG_THUNG_CHI_TIET.QUYCACHID "
        "LEFT JOIN CHI_TIET_THUNG ON CHI_TIET_THUNG.CHITIETTHUNGID = MAU_DONG_THUNG_CHI_TIET.CHITIETTHUNGID "
        "WHERE MAU_DONG_THUNG_CHI_TIET.DONGTHUNGID = ? ORDER BY MAU_DONG_THUNG_CHI_TIET.ID"));
    q.addBindValue(dongThungId);
    if (!q.exec()) {
        if (loi)
            *loi = loiCsdl(q.lastError());
        return false;
    }
    // Cleared only after the query has run, so a failure leaves the caller's list as it was.
    ds->clear();
    while (q.next())
        ds->append(q.record());
    return true;
}

void LuoiChiTietThung::xoaHet(QSqlTableModel *model)
{
    if (model->rowCount() > 0)
        model->removeRows(0, model->rowCount());
}

void LuoiChiTietThung::hoiBoChiTiet(QWidget *parent, QSqlTableModel *model)
{
    QMessageBox hoi(QMessageBox::Question, QStringLiteral("Không chọn mẫu thùng, xóa chi tiết cũ"),
                    QStringLiteral("Bạn có chắc không chọn mẫu thùng không?"), QMessageBox::NoButton, parent);
    QPushButton *co = hoi.addButton(QStringLiteral("Yes"), QMessageBox::YesRole);
    hoi.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    hoi.exec();
    // Closing the box without choosing Yes keeps the rows.
    if (hoi.clickedButton() == co)
        xoaHet(model);
}

QList<int> LuoiChiTietThung::chepTuMau(QSqlTableModel *model, const CotLuoiThung &cot, const QList<QSqlRecord> &ds,
                                       const QMap<int, QVariant> &rieng)
{
    QList<int> biTuChoi;
    for (int i = 0; i < ds.size(); ++i) {
        const QSqlRecord &r = ds.at(i);
        // Read again for each part: after a refused insert the next part takes the same position.
        // The returned list holds indexes into ds, not model rows, so refusing the second of three
        // parts gives {1}.
        const int dong = model->rowCount();
        if (!model->insertRows(dong, 1)) {
            biTuChoi << i;
            continue;
        }
        auto dat = [&](int c, const QVariant &v) { model->setData(model->index(dong, c), v, Qt::EditRole); };
        dat(cot.ma, r.value(QStringLiteral("CHITIETTHUNGID")));
        dat(cot.quyCach, r.value(QStringLiteral("QUYCACHID")));
        for (auto it = rieng.cbegin(); it != rieng.cend(); ++it)
            dat(it.key(), it.value());
        dat(cot.dongThung, r.value(QStringLiteral("DONGTHUNGID")));
        dat(cot.tenQuyCach, r.value(QStringLiteral("tenQc")));
        dat(cot.tenChiTiet, r.value(QStringLiteral("tenCt")));
        for (int c : cot.so)
            dat(c, 0);
        dat(cot.thayDoi, 0);
        // The same QUYCACHID goes into quyCach and here; this copy is the reference apQuyCach
        // compares with, so a later choice must not overwrite it.
        dat(cot.quyCachChuan, r.value(QStringLiteral("QUYCACHID")));
    }
    return biTuChoi;
}

bool LuoiChiTietThung::apQuyCach(QAbstractItemModel *model, const CotLuoiThung &cot, int row, const QSqlRecord &rec)
{
    if (!model || row < 0 || row >= model->rowCount())
        return false;
    const QString ma = rec.value(QStringLiteral("QUYCACHID")).toString();
    model->setData(model->index(row, cot.tenQuyCach), rec.value(QStringLiteral("TEN")), Qt::EditRole);
    model->setData(model->index(row, cot.quyCach), ma, Qt::EditRole);
    // Compared as text, so a numeric and a string key still match. With standard "A", choosing "B"
    // sets the flag and choosing "A" again clears it.
    const bool khac = model->index(row, cot.quyCachChuan).data().toString() != ma;
    model->setData(model->index(row, cot.thayDoi), khac, Qt::EditRole);
    return true;
}

void LuoiChiTietThung::caiLuoi(QTableView *view, const CotLuoiThung &cot)
{
    const QAbstractItemModel *m = view->model();
    const int n = m ? m->columnCount() : 0;
    for (int c = 0; c < n; ++c)
        view->setColumnHidden(c, c != cot.tenChiTiet && c != cot.tenQuyCach);
    datCheDoCot(view->horizontalHeader(), cot.tenChiTiet, QHeaderView::Stretch);
    datCheDoCot(view->horizontalHeader(), cot.tenQuyCach, QHeaderView::Stretch);
}
