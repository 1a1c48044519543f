/*
 * Guards the completion of a document: it looks for parts not yet issued, tells the user what
 * stands in the way, and decides under row locks whether the completion may be written. The early
 * checks only serve the dialogs, because the data can change while a question is open.
 * hoanTatNeuDaXuatHet therefore repeats them inside its own transaction just before the write.
 * docTrangThai is the shared read behind both the explanation of a missed update and the check
 * made during a save.
 */
#include "hoantatphieu.h"
#include "baoloi.h"
#include "dqmodel.h"
#include "giaodich.h"
#include "luoidanhmuc.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

namespace HoanTatPhieu {

bool docHangChuaXuat(QSqlQueryModel *model, const QString &sql, const QVariantList &giaTri)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(sql);
    for (const QVariant &v : giaTri)
        q.addBindValue(v);
    if (!q.exec()) {
        // A check that cannot run lets nothing through.
        qWarning().noquote() << "Khong the kiem tra hang chua xuat" << q.lastError().text();
        // Rows from an earlier read must not pass for the answer to this one.
        model->clear();
        return true;
    }
    model->setQuery(std::move(q));
    // The model may fetch its result in portions, and rowCount tells only of the rows fetched so
    // far.
    while (model->canFetchMore())
        model->fetchMore();
    return model->rowCount() > 0;
}

bool tuChoiChuaLuu(QWidget *parent, bool coThayDoi)
{
    if (!coThayDoi)
        return false;
    QMessageBox::warning(parent, QStringLiteral("Chưa lưu phiếu"),
                         QStringLiteral("Phiếu còn thay đổi chưa lưu. Hãy lưu phiếu trước khi hoàn tất."),
                         QMessageBox::Ok);
    return true;
}

void hienHangChuaXuat(QWidget *parent, QSqlQueryModel *model)
{
    QDialog hop(parent);
    hop.setWindowTitle(QStringLiteral("Hàng hóa chưa xuất"));
    hop.setMinimumSize(300, 300);
    auto *bang = new QTableView(&hop);
    bang->setFixedSize(300, 300);
    bang->setModel(model);
    // The lines by part code and issue mark; the slip's own key is not shown.
    const QSqlRecord cot = model->record();
    // Columns are found by name, so the statement may order them freely; one with any other name
    // is hidden.
    for (int c = 0; c < cot.count(); ++c) {
        const QString ten = cot.fieldName(c);
        if (ten == QLatin1String("VTPTID"))
            model->setHeaderData(c, Qt::Horizontal, QStringLiteral("Mã phụ tùng"));
        else if (ten == QLatin1String("IS_SU_DUNG"))
            model->setHeaderData(c, Qt::Horizontal, QStringLiteral("Đã xuất kho"));
        else
            bang->hideColumn(c);
    }
    bang->horizontalHeader()->setStretchLastSection(true);
    hop.move(QApplication::primaryScreen()->availableGeometry().center() - QPoint(150, 150));
    hop.exec();
}

QString dieuKienDoi(bool hoanTat)
{
    // A NULL mark counts as not completed: a completion matches such a row, while an undo does
    // not, since NULL = TRUE is not true in SQL.
    return hoanTat ? QStringLiteral(" AND IFNULL(HOAN_TAT, FALSE) = FALSE") : QStringLiteral(" AND HOAN_TAT = TRUE");
}

namespace {

// The stored number, completion mark and time of the document; false when it is gone (*loi
// left empty) or cannot be read.
bool docTrangThai(const QString &bang, const QString &cotKhoa, const QString &khoa, bool khoaDong, bool luuGio,
                  QString *so, bool *hoanTat, QString *gio, QString *loi)
{
    QSqlQuery q(QSqlDatabase::database());
    q.setForwardOnly(true);
    // With khoaDong the row stays locked until the transaction ends, so the caller must already be
    // inside one for the lock to outlast this read. The table and column names are pasted into the
    // text and must come from code; the key alone is bound.
    q.prepare(QStringLiteral("SELECT SOPHIEUID, IFNULL(HOAN_TAT, FALSE), NGAY_HOAN_TAT FROM %1 WHERE %2 = ?%3")
                  .arg(bang, cotKhoa, khoaDong ? QStringLiteral(" FOR UPDATE") : QString()));
    q.addBindValue(khoa);
    if (!q.exec()) {
        *loi = loiCsdl(q.lastError());
        return false;
    }
    // *loi is left untouched here, and that is how callers tell a missing document from a failed
    // read.
    if (!q.next())
        return false;
    *so = q.value(0).toString();
    *hoanTat = q.value(1).toBool();
    *gio = q.value(2).toDateTime().toString(luuGio ? QStringLiteral("dd/MM/yyyy HH:mm") : QStringLiteral("dd/MM/yyyy"));
    return true;
}

// A NULL completion time becomes an empty text, and the message then leaves out the "lúc" part
// altogether.
QString luc(const QString &gio) { return gio.isEmpty() ? QString() : QStringLiteral(" lúc ") + gio; }

} // namespace

QString lyDoKhongDoi(const QString &bang, const QString &cotKhoa, const QString &khoa, bool hoanTat, bool luuGio)
{
    QString so;
    QString gio;
    QString loi;
    bool daHoanTat = false;
    // Read without a lock, as nothing is written afterwards: this only words the message for an
    // update that matched no row.
    if (!docTrangThai(bang, cotKhoa, khoa, false, luuGio, &so, &daHoanTat, &gio, &loi))
        return loi.isEmpty() ? DQModel::chuDongDaXoa(cotKhoa, khoa) : loi;
    if (hoanTat)
        return QStringLiteral("Phiếu %1 đã được hoàn tất%2 (người khác đã hoàn tất trước), không thể hoàn tất lại.")
            .arg(so, luc(gio));
    return QStringLiteral("Phiếu %1 không còn ở trạng thái hoàn tất: người khác đã hủy hoàn tất phiếu này.").arg(so);
}

bool kiemTraChuaHoanTat(const QString &bang, const QString &cotKhoa, const QString &khoa, bool luuGio,
                        QString *loi)
{
    QString so;
    QString gio;
    bool daHoanTat = false;
    QString doc;
    // A document gone is left to the update, which says so.
    if (!docTrangThai(bang, cotKhoa, khoa, true, luuGio, &so, &daHoanTat, &gio, &doc)) {
        *loi = doc;
        // An empty text means the row is gone, which passes; a read error refuses the save.
        return doc.isEmpty();
    }
    if (!daHoanTat)
        return true;
    *loi = QStringLiteral("Phiếu %1 đã được hoàn tất%2 sau khi bạn mở, không thể lưu thay đổi. Hãy mở lại phiếu.")
               .arg(so, luc(gio));
    return false;
}

bool hoanTatNeuDaXuatHet(const QString &bang, const QString &cotKhoa, const QString &khoa,
                         const QStringList &chuaXuat, const std::function<bool(QString *loi)> &ghi, QString *loi)
{
    // Everything the attempt works with is declared inside the lambda, so a repeated run starts
    // from fresh reads and carries no part names over. *xungDot reports whether the attempt was
    // lost to a conflict with another transaction.
    return luuThuLai(
        [&](QString *text, bool *xungDot) {
            GiaoDich gd;
            // Common way out for a failed statement: the error is judged as a conflict or not
            // first, then the transaction is rolled back and the reason handed on.
            const auto that = [&](const QString &lyDo, const QSqlError &e) {
                *xungDot = gd.biHuyDoXungDot(e);
                gd.huy();
                *text = lyDo;
                return false;
            };
            if (!gd.moDau()) {
                *text = gd.loi();
                return false;
            }
            QSqlQuery q(gd.csdl());
            q.setForwardOnly(true);
            // The document row is locked before its lines are read. A save that calls
            // kiemTraChuaHoanTat locks the same row, so the two wait for each other instead of
            // interleaving.
            q.prepare(QStringLiteral("SELECT SOPHIEUID FROM %1 WHERE %2 = ? FOR UPDATE").arg(bang, cotKhoa));
            q.addBindValue(khoa);
            if (!q.exec())
                return that(loiCsdl(q.lastError()), q.lastError());
            // A document gone is left to the update, which says so.
            const QString so = q.next() ? q.value(0).toString() : QString();
            QStringList conLai;
            for (const QString &sql : chuaXuat) {
                if (so.isEmpty())
                    break;
                QSqlQuery d(gd.csdl());
                d.setForwardOnly(true);
                // A locking read sees the latest committed lines rather than the transaction's
                // snapshot. The clause is appended to the text, so each statement must end where
                // it can follow, without a semicolon.
                d.prepare(sql + QStringLiteral(" LOCK IN SHARE MODE"));
                d.addBindValue(khoa);
                if (!d.exec())
                    return that(loiCsdl(d.lastError()), d.lastError());
                const int cot = d.record().indexOf(QStringLiteral("VTPTID"));
                // A part standing on several lines, or found by several statements, is named once
                // in the message.
                while (d.next())
                    if (!conLai.contains(d.value(cot).toString()))
                        conLai << d.value(cot).toString();
            }
            if (!conLai.isEmpty()) {
                // A refusal, not a conflict: *xungDot is not set here, and the locks are let go
                // before the message is built.
                gd.huy();
                *text = QStringLiteral("Phiếu %1 đã thay đổi trong lúc chờ xác nhận hoàn tất: phụ tùng %2 chưa xuất kho "
                                       "và không nợ khách. Hãy xem lại phiếu.")
                            .arg(so, conLai.join(QStringLiteral(", ")));
                return false;
            }
            QString ghiLoi;
            // ghi runs while the rows read above are still locked. It reports text only, so an
            // empty QSqlError stands in for the driver's error.
            if (!ghi(&ghiLoi))
                return that(ghiLoi, QSqlError());
            // The commit can fail as well, so it too is asked whether a conflict was the cause.
            if (!gd.xacNhan()) {
                *xungDot = gd.biHuyDoXungDot();
                *text = gd.loi();
                return false;
            }
            return true;
        },
        loi);
}

} // namespace HoanTatPhieu
