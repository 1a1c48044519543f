/*
 * Shows the lines of one repair order or parts sale that no warehouse slip holds yet, and lets the
 * user flip two marks on them. A key from the finder or a typed number loads one of two records
 * and sets m_laSuaChua, which from then on chooses the query, the id and the setters. A click in a
 * check box column comes in through the delegate's toggle signal and is written in one transaction
 * with a version bump of the record. The grid is then read again from the database.
 */
#include "dv_xuattamnokhach.h"
#include "baoloi.h"
#include "ui_dv_xuattamnokhach.h"

#include "chuoitab.h"
#include "checkboxdelegate.h"
#include "common.h"
#include "giadong.h"
#include "giaodich.h"
#include "phieubanvt.h"
#include "phieusc.h"
#include "phknhapxuat.h"
#include "timphieuxuattamno.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {

// Part and material lines of an order (8: true for a part line), one row per part and table,
// with stock in the warehouse and on no slip line of the order yet. A part on several lines shows
// their sum; the stock join matches one row per part and warehouse.
const char *const SQL_SC =
    "SELECT l.VTPTID, MAX(l.TEN_VTPT) AS TEN_VTPT, MAX(l.TEN_DVT) AS TEN_DVT, SUM(l.SL_YEU_CAU) AS SL_YEU_CAU, "
    "MAX(t.VI_TRI_KHO) AS VI_TRI_KHO, MAX(l.IS_TAM_XUAT) AS IS_TAM_XUAT, MAX(l.IS_NO_KHACH) AS IS_NO_KHACH, "
    "MAX(t.SL_TON_HT) AS SL_TON_HT, true FROM PHIEU_SUA_CHUA_VTPT_GC l JOIN TON_KHO t ON t.VTPTID = l.VTPTID "
    "WHERE t.KHOID = :kho1 AND l.PHIEUSUACHUAID = :p1 AND l.VTPTID NOT IN (SELECT c.VTPTID FROM "
    "PHK_NHAP_XUAT_CHI_TIET c WHERE c.PHIEUSUACHUAID = :p2 AND c.VTPTID IS NOT NULL) GROUP BY l.VTPTID UNION "
    "SELECT l.VTPTID, MAX(l.TEN_VTPT), MAX(l.TEN_DVT), SUM(l.SO_LUONG), MAX(t.VI_TRI_KHO), MAX(l.IS_TAM_XUAT), "
    "MAX(l.IS_NO_KHACH), MAX(t.SL_TON_HT), false FROM PHIEU_SUA_CHUA_VT_DS l JOIN TON_KHO t ON t.VTPTID = l.VTPTID "
    "WHERE t.KHOID = :kho2 AND l.PHIEUSUACHUAID = :p3 AND l.VTPTID NOT IN (SELECT c.VTPTID FROM "
    "PHK_NHAP_XUAT_CHI_TIET c WHERE c.PHIEUSUACHUAID = :p4 AND c.VTPTID IS NOT NULL) GROUP BY l.VTPTID";

// The parts sale form of the query above. Its lines sit in one table, so there is no UNION and no
// ninth column; the first eight columns keep the same order, because the grid code reads both
// results by position.
const char *const SQL_BAN =
    "SELECT l.VTPTID, MAX(l.TEN_VTPT) AS TEN_VTPT, MAX(l.TEN_DVT) AS TEN_DVT, SUM(l.SL_YEU_CAU) AS SL_YEU_CAU, "
    "MAX(t.VI_TRI_KHO) AS VI_TRI_KHO, MAX(l.IS_TAM_XUAT) AS IS_TAM_XUAT, MAX(l.IS_NO_KHACH) AS IS_NO_KHACH, "
    "MAX(t.SL_TON_HT) AS SL_TON_HT FROM PHIEU_BAN_VT_CHI_TIET l JOIN TON_KHO t ON t.VTPTID = l.VTPTID "
    "WHERE t.KHOID = :kho1 AND l.PHIEUBANVTID = :p1 AND l.VTPTID NOT IN (SELECT c.VTPTID FROM "
    "PHK_NHAP_XUAT_CHI_TIET c WHERE c.PHIEUBANVTID = :p2 AND c.VTPTID IS NOT NULL) GROUP BY l.VTPTID";

// Positions in the select lists above: a column added or moved there must be moved here and in the
// titles too. cLaVtpt exists only in the repair order result.
enum { cVtpt = 0, cSoLuong = 3, cTamXuat = 5, cNoKhach = 6, cTon = 7, cLaVtpt = 8 };

} // namespace

DV_XuatTamNoKhach::DV_XuatTamNoKhach(const QString &, QWidget *parent)
    : QDialog(parent), ui(new Ui_DV_XuatTamNoKhach), m_model(new MoHinhTruyVan(this)),
      m_delegate(new CheckBoxDelegate(this)), m_phieuSC(new PhieuSC), m_phieuBan(new PhieuBanVT)
{
    ui->setupUi(this);
    ChuoiTab::datChoPhieu(this);
    ui->labelBienSo->hide();
    ui->lineEditMaPhieuBienSo->hide();
    ui->labelSoKhung->hide();
    ui->lineEditMaPhieuSoKhung->hide();
    ui->tableView->setModel(m_model);
    // One delegate serves both mark columns; its signal carries the row and column, and the slot
    // tells the marks apart by the column.
    ui->tableView->setItemDelegateForColumn(cNoKhach, m_delegate);
    ui->tableView->setItemDelegateForColumn(cTamXuat, m_delegate);
    connect(m_delegate, &CheckBoxDelegate::toggle, this, &DV_XuatTamNoKhach::nhanDuLieuTuCheckBox);
}

// The two records are created without a parent and so are deleted here; the model and the delegate
// are children of the dialog and go with it.
DV_XuatTamNoKhach::~DV_XuatTamNoKhach()
{
    delete m_phieuBan;
    delete m_phieuSC;
    delete ui;
}

// Has to follow chayLuoi: QSqlQueryModel refuses a title for a column its current query does not
// have. A sale's result ends at column 7, so there the hiding below finds no column to hide.
void DV_XuatTamNoKhach::datTieuDeCot()
{
    const QStringList tieuDe = {QStringLiteral("Mã"),       QStringLiteral("Tên phụ tùng"), QStringLiteral("ĐVT"),
                                QStringLiteral("Số lượng"), QStringLiteral("Vị trí kho"),   QStringLiteral("Tạm xuất"),
                                QStringLiteral("Nợ khách"), QStringLiteral("Tồn kho")};
    for (int c = 0; c < tieuDe.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, tieuDe.at(c), Qt::EditRole);
    // The part-or-material flag of an order's lines is for the code only.
    ui->tableView->setColumnHidden(cLaVtpt, true);
    datCheDoCot(ui->tableView->horizontalHeader(), 1, QHeaderView::Stretch);
}

// Instantiated for PhieuSC and PhieuBanVT, which must both keep these field names; a field renamed
// in one of them stops this from compiling.
template <class P>
void DV_XuatTamNoKhach::hienPhieu(const P *p)
{
    ui->lineEditMaPhieu->setText(p->SOPHIEUID.get().toString());
    ui->lineEditMaPhieuBienSo->setText(p->BIEN_SO.get().toString());
    // The chassis number is looked up by plate instead of being taken from the record. An unknown
    // plate or a failed query leaves the box empty, and if several rows share the plate the first
    // one returned is shown.
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT SO_KHUNG FROM XE_SUA_CHUA WHERE BIEN_SO = ?"));
    q.addBindValue(p->BIEN_SO.get().toString());
    ui->lineEditMaPhieuSoKhung->setText(q.exec() && q.next() ? q.value(0).toString() : QString());
    ui->lineEditMaPhieuCoVanDV->setText(p->TEN_CVDV.get().toString());
    ui->lineEditMaKh->setText(p->KHID.get().toString());
    ui->lineEditTenkh->setText(p->TEN_KH.get().toString());
    ui->lineEditMstKh->setText(p->MST_KH.get().toString());
    ui->lineEditTelKh->setText(p->DIEN_THOAI_KH.get().toString());
    ui->lineEditEmailKh->setText(p->EMAIL_KH.get().toString());
    ui->lineEditFaxKh->setText(p->FAX_KH.get().toString());
    ui->textEditDiaChiKh->setPlainText(p->DIA_CHI_KH.get().toString());
}

// Needs a loaded record and m_laSuaChua already set for it. The warehouse is read from the
// settings on each run, so a changed warehouse shows at the next reading.
void DV_XuatTamNoKhach::chayLuoi()
{
    const QString kho = Common::thamSo.khoHienTai.get().toString();
    const QString id = m_laSuaChua ? m_phieuSC->PHIEUSUACHUAID.get().toString()
                                   : m_phieuBan->PHIEUBANVTID.get().toString();
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QLatin1String(m_laSuaChua ? SQL_SC : SQL_BAN));
    q.bindValue(QStringLiteral(":kho1"), kho);
    q.bindValue(QStringLiteral(":p1"), id);
    q.bindValue(QStringLiteral(":p2"), id);
    // Only the repair order query has a second half after UNION; SQL_BAN has no placeholders with
    // these names.
    if (m_laSuaChua) {
        q.bindValue(QStringLiteral(":kho2"), kho);
        q.bindValue(QStringLiteral(":p3"), id);
        q.bindValue(QStringLiteral(":p4"), id);
    }
    if (!q.exec())
        qWarning().noquote() << "Khong doc duoc dong tam xuat" << q.lastError().text();
    m_model->setQuery(std::move(q));
}

void DV_XuatTamNoKhach::napSuaChua(const QString &nhan)
{
    hienPhieu(m_phieuSC);
    // Set before chayLuoi, which picks the query and the record's id by it; in the other order the
    // grid would list the slip shown before.
    m_laSuaChua = true;
    chayLuoi();
    datTieuDeCot();
    qDebug() << "Tam xuat phieu sua chua: " << nhan;
}

void DV_XuatTamNoKhach::napBanVT(const QString &nhan)
{
    hienPhieu(m_phieuBan);
    m_laSuaChua = false;
    chayLuoi();
    datTieuDeCot();
    qDebug() << "Tam xuat phieu ban vtpt: " << nhan;
}

// The repair order is tried first, so a key present in both tables would open the order. When
// neither has it, only the message appears and the grid is not read again.
void DV_XuatTamNoKhach::nhanMaPhieu(QVariant id)
{
    if (GiaDong::napTheoKhoa(m_phieuSC, id))
        return napSuaChua(id.toString());
    if (GiaDong::napTheoKhoa(m_phieuBan, id))
        return napBanVT(id.toString());
    hopChu(this, QMessageBox::Warning, QStringLiteral("Không tìm thấy phiếu"),
           QStringLiteral("Chúng tôi không thể tìm thấy phiếu ") + id.toString()
               + QStringLiteral(". Xin hãy kiểm tra lại"));
}

void DV_XuatTamNoKhach::on_lineEditMaPhieu_returnPressed()
{
    const QString so = ui->lineEditMaPhieu->text();
    const DQWhere theoSo(QStringLiteral("SOPHIEUID"), QStringLiteral("="), so);
    // A number containing "PB" goes straight to the sales; any other is tried as a repair order
    // and then, if not found, as a sale. So "PB12" costs one lookup and "12" up to two.
    if (!so.contains(QLatin1String("PB")) && m_phieuSC->load(theoSo))
        return napSuaChua(so);
    if (m_phieuBan->load(theoSo))
        return napBanVT(so);
    hopChu(this, QMessageBox::Warning, QStringLiteral("Không tìm thấy phiếu"),
           QStringLiteral("Chúng tôi không thể tìm thấy phiếu ") + so + QStringLiteral(". Xin hãy kiểm tra lại"));
}

// Flips one mark of the clicked line and clears the other, so a line marked here is never both on
// temporary issue and owed. The old value comes from the grid; its opposite is written only after
// the stock check, the version bump and the check for an issuing slip have passed.
void DV_XuatTamNoKhach::nhanDuLieuTuCheckBox(int row, int column)
{
    if (row < 0 || row >= m_model->rowCount() || (column != cTamXuat && column != cNoKhach))
        return;
    const auto o = [&](int c) { return m_model->index(row, c).data(Qt::EditRole); };
    const QString vtpt = o(cVtpt).toString();
    // The test of m_laSuaChua comes first because a sale has no such column. The query gives true
    // for a part line, while the setters take true for a material line, hence the negation.
    const bool laVatTu = m_laSuaChua && !o(cLaVtpt).toBool();
    const QString idSC = m_phieuSC->PHIEUSUACHUAID.get().toString();
    const QString idBan = m_phieuBan->PHIEUBANVTID.get().toString();
    const auto tamXuat = [&](bool v) {
        return m_laSuaChua ? m_phieuSC->setTamXuat(vtpt, idSC, v, laVatTu) : m_phieuBan->setTamXuat(vtpt, idBan, v);
    };
    const auto noKhach = [&](bool v) {
        return m_laSuaChua ? m_phieuSC->setNoKhach(vtpt, idSC, v, laVatTu) : m_phieuBan->setNoKhach(vtpt, idBan, v);
    };
    if (column == cTamXuat) {
        // The quantity is the sum over the part's lines: with 4 in stock and lines of 3 and 2, 4 <
        // 5 stops the click. This happens before the transaction opens, so there is nothing to
        // undo.
        const double ton = o(cTon).toDouble();
        // Short stock stops the mark whichever way it would turn.
        if (ton < o(cSoLuong).toDouble()) {
            qDebug() << "So luong xuat nhieu hon sl ton " << ton;
            return;
        }
    }
    // The marks are lines of the order: they go with a bump of its version, or not at all.
    DQModel *dau = m_laSuaChua ? static_cast<DQModel *>(m_phieuSC) : static_cast<DQModel *>(m_phieuBan);
    // The version is bumped only once the transaction has opened, since || stops at the first
    // failure; a bump outside it could not be rolled back with the marks.
    GiaoDich gd;
    if (!gd.moDau() || !dau->tangPhienBan()) {
        // || binds before ?:, so the record's message is used when someone else changed the record
        // or when the transaction has no error text of its own.
        const QString loi = dau->biNguoiKhacSua() || gd.loi().isEmpty() ? dau->thongBaoLoi : gd.loi();
        gd.huy();
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật"), chuLoi(QStringLiteral("Không thể đánh dấu xuất tạm "), loi));
        return;
    }
    // A line a slip issued since the list was read is no longer open: read again under the lock.
    QString soXuat;
    // Two outcomes stop the write: the check fails, or it names a slip in soXuat. The message
    // about the slip is composed only when no error text came back.
    QString loiXuat;
    if (!PHKNhapXuat::phieuDaXuat(m_laSuaChua ? PHKNhapXuat::NguonSuaChua : PHKNhapXuat::NguonBanVT,
                                  m_laSuaChua ? idSC : idBan, vtpt, QStringLiteral(""), &soXuat, &loiXuat)
        || !soXuat.isEmpty()) {
        gd.huy();
        if (loiXuat.isEmpty())
            loiXuat = QStringLiteral("dòng %1 (%2) của phiếu %3 đã xuất ở phiếu %4.")
                          .arg(vtpt, o(1).toString(), ui->lineEditMaPhieu->text(), soXuat);
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật"),
               chuLoi(QStringLiteral("Không thể đánh dấu xuất tạm "), loiXuat));
        // The list on screen is out of date here; reading it again drops a line that a slip has
        // issued in the meantime.
        chayLuoi();
        datTieuDeCot();
        return;
    }
    // The clicked mark gets the opposite of its old value and the other is set to false. Clicking
    // "Tạm xuất" on a line that is only owed writes true, then false. && skips the second write if
    // the first fails, and the branch below rolls both back.
    const bool daGhi = column == cTamXuat ? tamXuat(!o(cTamXuat).toBool()) && noKhach(false)
                                          : noKhach(!o(cNoKhach).toBool()) && tamXuat(false);
    if (!daGhi) {
        gd.huy();
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật"),
               chuLoi(QStringLiteral("Không thể đánh dấu xuất tạm "), dau->thongBaoLoi));
    } else if (!gd.xacNhan()) {
        hopChu(this, QMessageBox::Warning, QStringLiteral("Lỗi cập nhật"),
               chuLoi(QStringLiteral("Không thể đánh dấu xuất tạm "), gd.loi()));
    }
    // Read again after success and failure alike, so the boxes show what is stored and not what
    // was clicked.
    chayLuoi();
    datTieuDeCot();
}

// Only the Find shortcut acts, and only while the slip number has the focus. The base handler is
// not called for any key, so QDialog's handling of Enter does not run either.
void DV_XuatTamNoKhach::keyPressEvent(QKeyEvent *event)
{
    if (!event->matches(QKeySequence::Find) || !ui->lineEditMaPhieu->hasFocus())
        return;   // Esc does not close the form
    auto *d = new TimPhieuXuatTamNo(this);
    // The finder closes on a pick and deletes itself on closing, so d must not be used once exec
    // returns. The picked key arrives in nhanMaPhieu through the QVariant overload of sendData.
    d->setCloseOnPick(true);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, QOverload<QVariant>::of(&BaseFind::sendData), this, &DV_XuatTamNoKhach::nhanMaPhieu);
    d->exec();
}
