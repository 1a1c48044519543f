/*
 * Runs a searchable document list: a statement template, a fixed base condition and an optional
 * search text become one query whose rows fill a model. lietKe builds the condition and chay runs
 * it. Reads end in the same two steps, captions first and then the registered callbacks, so totals
 * kept by those callbacks follow the rows shown. This holds for a repeated read, for a failed one
 * and for the reload after a reconnect; only a condition that cannot be turned into SQL skips the
 * captions.
 */
#include "hosochungtu.h"
#include "baoloi.h"
#include "common.h"
#include "constants.h"
#include "mohinhketnoi.h"

#include "dqwhere.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSet>
#include <QSqlQueryModel>

HoSoChungTu::HoSoChungTu(const QString &mau, const QString &dieuKienGoc, const QStringList &cotTim,
                         const QStringList &tieuDe, int cotDauTieuDe)
    : HoSoChungTu(mau, DQWhere(dieuKienGoc), cotTim, tieuDe, cotDauTieuDe)
{
}

// The model is told how many columns the captions reach: eight captions starting at column 1 need
// 9.
HoSoChungTu::HoSoChungTu(const QString &mau, const DQWhere &dieuKienGoc, const QStringList &cotTim,
                         const QStringList &tieuDe, int cotDauTieuDe)
    : m_model(new MoHinhDanhSach(cotDauTieuDe + tieuDe.size())), m_mauGoc(mau), m_mauHienTai(mau), m_truyVan(mau), m_goc(dieuKienGoc), m_cotTim(cotTim),
      m_tieuDe(tieuDe), m_cotDau(cotDauTieuDe)
{
    // The list read again after a lost connection was opened again is a read like the others.
    MoHinhKetNoi::sauKhiDocLai(m_model, [this] {
        datTieuDe();
        sauKhiDoc();
    });
}

HoSoChungTu::~HoSoChungTu() { delete m_model; }

QStringList HoSoChungTu::cotTimPhieu()
{
    return {QStringLiteral("BIEN_SO"), QStringLiteral("TEN_KH"), QStringLiteral("SOPHIEUID")};
}

QString HoSoChungTu::cauLenhPhieuSC()
{
    // The condition takes the place of %1. The limit keeps the 500 highest numbers, so tong over
    // this list never adds up more rows than that.
    return QStringLiteral(
        "SELECT PHIEU_SUA_CHUA.PHIEUSUACHUAID, PHIEU_SUA_CHUA.SOPHIEUID,PHIEU_SUA_CHUA.BIEN_SO,"
        "if(PHIEU_SUA_CHUA.NGAY_GIO_NHAN = '' ,'',DATE_FORMAT(PHIEU_SUA_CHUA.NGAY_GIO_NHAN,'%d-%m-%y')), "
        "if(PHIEU_SUA_CHUA.NGAY_GIO_GIAO = '','',DATE_FORMAT(PHIEU_SUA_CHUA.NGAY_GIO_GIAO,'%d-%m-%y')), "
        "PHIEU_SUA_CHUA.TEN_KH, PHIEU_SUA_CHUA.TEN_LOAI_CV,PHIEU_SUA_CHUA.TEN_CVDV,PHIEU_SUA_CHUA.TONG_TIEN "
        "FROM PHIEU_SUA_CHUA WHERE %1 order by SOPHIEUID desc limit 500");
}

QString HoSoChungTu::cauLenhPhieuBan()
{
    // One date column fewer than in the repair order list, so the total stands at column 7 here
    // and at 8 there.
    return QStringLiteral(
        "SELECT PHIEU_BAN_VT.PHIEUBANVTID, PHIEU_BAN_VT.SOPHIEUID,PHIEU_BAN_VT.BIEN_SO,"
        "if(PHIEU_BAN_VT.NGAY_BAO_GIA = '' ,'',DATE_FORMAT(PHIEU_BAN_VT.NGAY_BAO_GIA,'%d-%m-%y')), "
        "PHIEU_BAN_VT.TEN_KH, PHIEU_BAN_VT.TEN_LOAI_CV,PHIEU_BAN_VT.TEN_CVDV,PHIEU_BAN_VT.TONG_TIEN "
        "FROM PHIEU_BAN_VT WHERE %1 order by SOPHIEUID desc limit 500");
}

DQWhere HoSoChungTu::dieuKien(const QString &goc, const QStringList &cotTim, const QString &timKiem)
{
    return dieuKien(DQWhere(goc), cotTim, timKiem);
}

DQWhere HoSoChungTu::dieuKien(const DQWhere &dk, const QStringList &cotTim, const QString &timKiem)
{
    // Without a search text or columns to search, the base condition alone applies.
    if (timKiem.isEmpty() || cotTim.isEmpty())
        return dk;
    return dk && DQWhere::chuaTrongCot(cotTim, timKiem);
}

bool HoSoChungTu::lietKe(const QString &timKiem)
{
    return chay(dieuKien(m_goc, m_cotTim, timKiem));
}

bool HoSoChungTu::chay(const DQWhere &dk, const QString &mau)
{
    // An empty mau means the template given at construction, so lietKe returns to it after a run
    // with another one.
    const QString m = mau.isEmpty() ? m_mauGoc : mau;
    if (m != m_mauHienTai) {
        m_truyVan = TruyVanDanhSach(m);
        m_mauHienTai = m;
    }
    QString sqlDk;
    QVariantList binds;
    QString loi;
    // Nothing is sent to the database in this case. The old rows are dropped and the callbacks
    // still run, so totals do not keep figures of a list no longer shown; the reason goes to the
    // log.
    if (!dk.toSql(QSqlDatabase::database().driver(), &sqlDk, &binds, &loi)) {
        qWarning() << "HoSoChungTu:" << loi;
        m_model->boDong();
        sauKhiDoc();
        return false;
    }
    return sauLanDoc(m_truyVan.chay(m_model, sqlDk, binds));
}

bool HoSoChungTu::chayLai() { return sauLanDoc(m_truyVan.chayLai(m_model)); }

bool HoSoChungTu::sauLanDoc(bool ok)
{
    datTieuDe();
    // The totals follow the rows before a failure's message, which shows over them.
    sauKhiDoc();
    if (!ok)
        m_truyVan.baoLoi();
    return ok;
}

void HoSoChungTu::moChungTu(QDialog *d)
{
    QPointer<QDialog> p = d;
    // The dialog deletes itself when closed, so it must be created with new and the caller must
    // not use it after this call.
    p->setAttribute(Qt::WA_DeleteOnClose);
    p->exec();
    // Read again whatever the dialog's result, since it may have changed what the list shows.
    chayLai();
}

const QIcon &HoSoChungTu::bieuTuongTim()
{
    static const QIcon bieuTuong(QStringLiteral(":/img/svg/looking.svg"));
    return bieuTuong;
}

bool HoSoChungTu::coQuyenHoaDon(QWidget *parent)
{
    return Common::kiemTraQuyen(QUYEN_ADKT, QStringLiteral("hóa đơn (xuất hóa đơn)"), parent);
}

void HoSoChungTu::sauKhiDoc() const
{
    for (const auto &f : m_sauKhiDoc)
        f();
}

// A key column of -1 turns the duplicate check off, so every row counts.
double HoSoChungTu::tong(int cot) const { return tong(cot, -1); }

double HoSoChungTu::tong(int cot, int cotKhoa) const
{
    // Rows not fetched yet would be missing from rowCount and so from the sum.
    while (m_model->canFetchMore())
        m_model->fetchMore();
    double t = 0;
    QSet<QString> daCong;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        // A document spread over several rows counts once, with the amount of its first row: keys
        // A, A, B with 100, 100, 50 give 150.
        if (cotKhoa >= 0) {
            const QString khoa = m_model->index(r, cotKhoa).data().toString();
            if (daCong.contains(khoa))
                continue;
            daCong.insert(khoa);
        }
        t += m_model->index(r, cot).data().toDouble();
    }
    return t;
}

void HoSoChungTu::datTieuDe(const QStringList &tieuDe)
{
    m_tieuDe = tieuDe;
    // The column minimum is moved before the captions are set, so that a longer list of captions
    // has columns to go to.
    m_model->datSoCotToiThieu(m_cotDau + tieuDe.size());
    datTieuDe();
}

void HoSoChungTu::datTieuDe()
{
    // One notice for the captions that change: each one alone has the view's header measure
    // every section again.
    int dau = -1, cuoi = -1;
    {
        // Signals stay blocked to the end of this inner block only, which lets the single notice
        // below through.
        const QSignalBlocker chan(m_model);
        for (int i = 0; i < m_tieuDe.size(); ++i) {
            const int c = m_cotDau + i;
            if (m_model->headerData(c, Qt::Horizontal, Qt::EditRole) == QVariant(m_tieuDe.at(i)))
                continue;
            if (m_model->setHeaderData(c, Qt::Horizontal, m_tieuDe.at(i))) {
                dau = dau < 0 ? c : dau;
                cuoi = c;
            }
        }
    }
    // The range runs from the first changed caption to the last, so changes at columns 2 and 5 are
    // announced as 2 to 5. With nothing changed no signal is sent.
    if (dau >= 0)
        emit m_model->headerDataChanged(Qt::Horizontal, dau, cuoi);
}
