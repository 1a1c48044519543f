/*
 * Maps customers, their groups, needs and contacts to their tables, and stores a customer together
 * with its needs. Methods return false on failure and leave the reason in thongBaoLoi, which
 * luuKhachHang turns into the message for the user. That function runs the whole save in one
 * transaction: first the customer, through themMoi or an update by key, then the pending rows of
 * the needs model under the final KHID. When the needs or the commit fail, the model is rebuilt
 * from a copy taken at the start.
 */
#include "khachhang.h"
#include "baoloi.h"

#include "common.h"
#include "giaodich.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>

// ---- NhomKhachHang --------------------------------------------------------------------

DQ_DANG_KY_MODEL(NhomKhachHang, "NHOM_KHACH_HANG", DQ_COT(NHOMKHID, DQ_KHOA) DQ_COT(TEN))
NhomKhachHang::NhomKhachHang() { setPrimaryKeyName(QStringLiteral("NHOMKHID")); }
NhomKhachHang::~NhomKhachHang() = default;

// ---- KhachHang ------------------------------------------------------------------------

DQ_DANG_KY_MODEL(KhachHang, "KHACH_HANG",
    DQ_COT(KHID, DQ_KHOA)
    DQ_COT(NHOMKHID)
    DQ_COT(KHA_KHID)
    DQ_COT(NGUONID)
    DQ_COT(PROVINCEID)
    DQ_COT(DISTRICTID)
    DQ_COT(USERNAME)
    DQ_COT(MUCDICHSUDUNGID)
    DQ_COT(NGANHID)
    DQ_COT(LINHVUCID)
    DQ_COT(NGAY_TIEP_XUC_GAN_NHAT)
    DQ_COT(TEN)
    DQ_COT(TEN_NV_TIEP_XUC)
    DQ_COT(TRANG_THAI_BAO_GIA)
    DQ_COT(TEN_NGUOI_LIEN_HE)
    DQ_COT(DIEN_THOAI)
    DQ_COT(DIEN_THOAI_NLH)
    DQ_COT(FAX)
    DQ_COT(MAIL)
    DQ_COT(MST)
    DQ_COT(MAIL_NLD)
    DQ_COT(DIA_CHI)
    DQ_COT(DIA_CHI_CHI_TIET)
    DQ_COT(IS_DA_DUYET)
    DQ_COT(SO_CMND)
    DQ_COT(NGAY_CAP_CMND)
    DQ_COT(NOI_CAP_CMND)
    DQ_COT(PHIEN_BAN, DQ_PHIEN_BAN))

const QString KhachHang::CHU_NGUOI_KHAC_SUA =
    QStringLiteral("Thông tin khách hàng đã được người khác sửa sau khi bạn mở. Hãy mở lại khách hàng.");

const QString KhachHang::CHU_NGUOI_KHAC_XOA =
    QStringLiteral("Khách hàng đã bị người khác xóa sau khi bạn mở, thông tin của bạn chưa được lưu.");

KhachHang::KhachHang() { setPrimaryKeyName(QStringLiteral("KHID")); }
KhachHang::~KhachHang() = default;

bool KhachHang::loadByKhid(const QString &khid)
{
    // clear() covers the mapped fields; the two names are plain strings outside the mapping and
    // would keep the previous customer's values.
    clear();
    tenQh.clear();
    tenTp.clear();
    m_query = QSqlQuery(QSqlDatabase::database());
    // The left joins keep a customer whose district or province is missing or unknown; an inner
    // join would report that customer as not found.
    m_query.prepare(QStringLiteral(
        "SELECT KHACH_HANG.*, district.name AS tenQh, province.name AS tenTp FROM KHACH_HANG "
        "LEFT JOIN district ON district.districtid = KHACH_HANG.DISTRICTID "
        "LEFT JOIN province ON province.provinceid = KHACH_HANG.PROVINCEID "
        "WHERE KHACH_HANG.KHID = :khid"));
    m_query.bindValue(QStringLiteral(":khid"), khid);
    if (!m_query.exec()) {
        thongBaoLoi = m_query.loi();
        return false;
    }
    // A query without a row is no SQL error, so the message is written here instead of being taken
    // from the query.
    if (!m_query.next()) {
        qDebug().noquote() << QStringLiteral("Khong lay duoc thong tin khach hang ")
                                  + QString::number(int(m_query.lastError().type()))
                                  + QStringLiteral(" KHID ") + khid;
        thongBaoLoi = QStringLiteral("Không tìm thấy khách hàng %1").arg(khid);
        return false;
    }
    const QSqlRecord r = m_query.record();
    // Just the columns listed below are copied. Others, such as PHIEN_BAN, IS_DA_DUYET and
    // USERNAME, stay as clear() left them although the SELECT reads them, so callers must not take
    // them as the stored values.
    auto chep = [&](DQBaseField &f, const char *cot) { f.set(r.value(QLatin1String(cot))); };
    chep(DIEN_THOAI, "DIEN_THOAI");
    chep(DIEN_THOAI_NLH, "DIEN_THOAI_NLH");
    chep(DISTRICTID, "DISTRICTID");
    chep(FAX, "FAX");
    chep(KHID, "KHID");
    chep(LINHVUCID, "LINHVUCID");
    chep(MAIL, "MAIL");
    chep(MAIL_NLD, "MAIL_NLD");
    chep(MST, "MST");
    chep(MUCDICHSUDUNGID, "MUCDICHSUDUNGID");
    chep(NGANHID, "NGANHID");
    chep(NGAY_TIEP_XUC_GAN_NHAT, "NGAY_TIEP_XUC_GAN_NHAT");
    chep(NGUONID, "NGUONID");
    chep(PROVINCEID, "PROVINCEID");
    chep(DIA_CHI, "DIA_CHI");
    chep(TEN, "TEN");
    chep(TEN_NV_TIEP_XUC, "TEN_NV_TIEP_XUC");
    chep(TEN_NGUOI_LIEN_HE, "TEN_NGUOI_LIEN_HE");
    tenQh = r.value(QStringLiteral("tenQh")).toString();
    tenTp = r.value(QStringLiteral("tenTp")).toString();
    return true;
}

QString KhachHang::diaChiDayDu() const
{
    // With address "12 A", district "B" and province "C" this gives "12 A, B, C"; without the
    // district, "12 A, C". The names come from loadByKhid() or from whoever sets them: assigning
    // DISTRICTID or PROVINCEID does not refresh them.
    const QString phan = QStringLiteral(", ");
    if (!tenQh.isEmpty())
        return diaChi() + phan + tenQh + phan + tenTp;
    return diaChi() + phan + tenTp;
}

QString KhachHang::tenNguoiLienHe() const
{
    return TEN_NGUOI_LIEN_HE.get().toString();
}

QString KhachHang::diaChi() const
{
    return DIA_CHI.get().toString();
}

void KhachHang::setDiaChi(const QString &diaChi)
{
    DIA_CHI = diaChi;
}

void KhachHang::setTenNguoiLienHe(const QString &ten)
{
    TEN_NGUOI_LIEN_HE = ten;
}

void KhachHang::setDiaChiChiTiet(const QString &diaChi)
{
    DIA_CHI_CHI_TIET = diaChi;
}

bool KhachHang::ghiNgayTiepXuc(const QString &khid, const QDate &ngay)
{
    // clean() precedes the single assignment so that values set earlier on this object are not
    // written along with the date.
    clean();
    NGAY_TIEP_XUC_GAN_NHAT = ngay;
    if (!update(DQWhere(primaryKeyName(), QStringLiteral("="), khid)))
        return false;
    // The select settles whether the customer exists, apart from what the update changed, so
    // writing the same date twice still succeeds.
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT 1 FROM KHACH_HANG WHERE KHID = ?"));
    q.addBindValue(khid);
    if (q.exec() && q.next())
        return true;
    thongBaoLoi = QStringLiteral("Không tìm thấy khách hàng %1").arg(khid);
    return false;
}

bool KhachHang::datDuyet(const QString &khid, bool daDuyet)
{
    // As in ghiNgayTiepXuc, clean() keeps the write to one column. The update goes by key, though,
    // which is the path that checks the edit counter.
    clean();
    IS_DA_DUYET = daDuyet;
    return update(khid);
}

bool KhachHang::duyet(const QString &khid)
{
    return datDuyet(khid, true);
}

bool KhachHang::boDuyet(const QString &khid)
{
    return datDuyet(khid, false);
}

QString maKhachHangMoi(QWidget *parent, const QString &cot)
{
    // The field only receives the drawn code. If it stays empty, themMoi() sees an empty KHID and
    // draws one itself.
    DQField<QString> ma;
    common::soMoiKhiMo(parent, QStringLiteral("KHACH_HANG"), QStringLiteral("KH"), cot, &ma);
    return ma.get().toString();
}

bool KhachHang::themMoi()
{
    // Draws a code into KHID; on failure KHID keeps its value and thongBaoLoi tells why.
    auto maMoi = [this] {
        const QString ma = common::getIndex(QStringLiteral("KHACH_HANG"), QStringLiteral("KH"),
                                            primaryKeyName(), false);
        if (ma.isEmpty())
            thongBaoLoi = common::lastError();
        else
            KHID = ma;
        return !ma.isEmpty();
    };
    // A code made only of spaces counts as empty too. A code that was filled in is tried as it
    // stands.
    if (KHID.get().toString().trimmed().isEmpty() && !maMoi())
        return false;
    // These three are overwritten whatever the form set, so a new customer belongs to the user who
    // saves it.
    NGAY_TIEP_XUC_GAN_NHAT = QDate::currentDate();
    USERNAME = Common::currentUserName;
    TEN_NV_TIEP_XUC = Common::currentUserFullName;
    if (insert())
        return true;
    // Another user stored this code first: take a fresh one.
    QSqlQuery q(QSqlDatabase::database());
    // The locking read sees the latest committed row. Inside a transaction a plain SELECT may read
    // an older snapshot and miss the code another user has just stored.
    q.prepare(QStringLiteral("SELECT 1 FROM KHACH_HANG WHERE KHID = ? LOCK IN SHARE MODE"));
    q.addBindValue(KHID.get());
    // The code is not taken, so the insert failed for another reason; its message stays in
    // thongBaoLoi and no second attempt is made.
    if (!q.exec() || !q.next())
        return false;
    // maMoi() overwrites thongBaoLoi when it fails, so the insert's own reason is kept and put
    // back.
    const QString loi = thongBaoLoi;
    if (!maMoi()) {
        thongBaoLoi = loi;
        return false;
    }
    // For example, KH000012 was taken, a fresh KH000013 is now in KHID and gets this one attempt;
    // a second failure is final.
    return insert();
}

// ---- NhuCauKhachHang ------------------------------------------------------------------

DQ_DANG_KY_MODEL(NhuCauKhachHang, "NHU_CAU_KHACH_HANG",
    DQ_COT(KHID, DQ_KHOA)
    DQ_COT(MODELXEID)
    DQ_COT(LOAITHUNGID)
    DQ_COT(SO_LUONG)
    DQ_COT(NGAY_TAO))

NhuCauKhachHang::NhuCauKhachHang() = default;
NhuCauKhachHang::~NhuCauKhachHang() = default;

bool NhuCauKhachHang::xoa(const QString &khid, const QString &modelXeId, const QString &loaiThungId)
{
    m_query = QSqlQuery(QSqlDatabase::database());
    // <=> so that the needs without a body type (NULL) can be named too.
    m_query.prepare(QStringLiteral("DELETE FROM NHU_CAU_KHACH_HANG WHERE KHID = :khid "
                                   "AND MODELXEID = :modelXe AND LOAITHUNGID <=> :loaithungid"));
    m_query.bindValue(QStringLiteral(":khid"), khid);
    m_query.bindValue(QStringLiteral(":modelXe"), modelXeId);
    // An empty body type is bound as NULL and matches just the rows with NULL; "5" matches just
    // the rows with 5.
    m_query.bindValue(QStringLiteral(":loaithungid"),
                      loaiThungId.isEmpty() ? QVariant(QVariant::Int) : QVariant(loaiThungId));
    if (!m_query.exec()) {
        thongBaoLoi = m_query.loi();
        qDebug().noquote() << QStringLiteral("Khong the xoa nhu cau khach hang ") + thongBaoLoi;
        return false;
    }
    // A DELETE that matches nothing still succeeds in SQL, so only the row count shows that there
    // was no such need.
    if (m_query.numRowsAffected() < 1) {
        thongBaoLoi = QStringLiteral("Không tìm thấy nhu cầu");
        qDebug().noquote() << QStringLiteral("Khong tim thay nhu cau phu hop voi dieu kien ")
                                  + khid + QLatin1Char(' ') + modelXeId + QLatin1Char(' ') + loaiThungId;
        return false;
    }
    return true;
}

// ---- NoiDungTiepXuc, NhanVienTiepXuc --------------------------------------------------

DQ_DANG_KY_MODEL(NoiDungTiepXuc, "NOI_DUNG_TIEP_XUC",
    DQ_COT(TIEPXUCID, DQ_KHOA)
    DQ_COT(KHID)
    DQ_COT(USERNAME)
    DQ_COT(NOI_DUNG)
    DQ_COT(BAOGIAID)
    DQ_COT(NGAY_TIEP_XUC)
    DQ_COT(THOI_GIAN_TAO)
    DQ_COT(TEN_NGUOI_TIEP_XUC))

NoiDungTiepXuc::NoiDungTiepXuc() { setPrimaryKeyName(QStringLiteral("TIEPXUCID")); }
NoiDungTiepXuc::~NoiDungTiepXuc() = default;

DQ_DANG_KY_MODEL(NhanVienTiepXuc, "NHAN_VIEN_TIEP_XUC",
    DQ_COT(USERNAME, DQ_KHOA)
    DQ_COT(KHID))

NhanVienTiepXuc::NhanVienTiepXuc() = default;
NhanVienTiepXuc::~NhanVienTiepXuc() = default;

// ---- Saving a customer with its needs -------------------------------------------------

namespace {

// One pending need as plain values, which outlive the model row when revertAll() drops it. The
// body type stays a QVariant because a string would turn NULL into an empty text.
struct NhuCauChoLuu
{
    QString khid;
    QString modelXeId;
    QVariant loaiThungId;
};

// The needs the model still has to insert.
QList<NhuCauChoLuu> nhuCauChoLuu(QSqlTableModel *m)
{
    // QSqlTableModel shows "*" in the vertical header of an inserted row that is not yet
    // submitted. Edited or deleted stored rows are therefore not part of this copy.
    QList<NhuCauChoLuu> ds;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->headerData(r, Qt::Vertical).toString() == QLatin1String("*"))
            ds.append({m->data(m->index(r, 1), Qt::EditRole).toString(),
                       m->data(m->index(r, 2), Qt::EditRole).toString(),
                       m->data(m->index(r, 0), Qt::EditRole)});
    return ds;
}

// After a rollback: the stored rows again, and the pending ones as before the attempt
// (submitAll marks what it wrote as done and a rollback does not undo that).
void datLaiNhuCau(QSqlTableModel *m, const QList<NhuCauChoLuu> &ds)
{
    // The order matters: select() discards pending inserts, so the needs are appended only after
    // it.
    m->revertAll();
    m->select();
    for (const NhuCauChoLuu &n : ds)
        themDongNhuCau(m, n.khid, n.modelXeId, n.loaiThungId);
}

} // namespace

bool themDongNhuCau(QSqlTableModel *nhuCau, const QString &khid, const QString &modelXeId,
                    const QVariant &loaiThungId)
{
    // The count before the insert is the index of the new row: with 3 rows present, it is row 3.
    const int r = nhuCau->rowCount();
    if (!nhuCau->insertRows(r, 1))
        return false;
    nhuCau->setData(nhuCau->index(r, 1), khid);
    nhuCau->setData(nhuCau->index(r, 2), modelXeId);
    nhuCau->setData(nhuCau->index(r, 0), loaiThungId);
    return true;
}

bool luuKhachHang(KhachHang &kh, bool moi, QSqlTableModel *nhuCau, QString *thongBao)
{
    // The code before the save is both the key for the update and the value put back on failure,
    // since themMoi() may replace it.
    const QString khidCu = kh.KHID.get().toString();
    // Copied before anything is submitted, while the "*" marks still tell which rows are pending.
    // Without a needs model the list is empty and only the customer is saved.
    const QList<NhuCauChoLuu> choLuu = nhuCau ? nhuCauChoLuu(nhuCau) : QList<NhuCauChoLuu>();
    auto thatBai = [&](const QString &text) {
        *thongBao = text;
        kh.KHID = khidCu;
        return false;
    };
    GiaoDich gd;
    if (!gd.moDau())
        return thatBai((moi ? QStringLiteral("Không thể lưu thông tin khách hàng mới ")
                            : QStringLiteral("Không thể cập nhật thông tin khách hàng "))
                       + gd.loi());
    if (moi) {
        if (!kh.themMoi())
            return thatBai(chuLoi(QStringLiteral("Không thể lưu thông tin khách hàng mới "), kh.thongBaoLoi));
    } else if (!kh.update(khidCu)) {
        // biNguoiKhacSua() is asked first and covers both conflicts; biNguoiKhacXoa() then only
        // picks the wording.
        if (kh.biNguoiKhacSua())
            return thatBai(kh.biNguoiKhacXoa() ? KhachHang::CHU_NGUOI_KHAC_XOA : KhachHang::CHU_NGUOI_KHAC_SUA);
        return thatBai(chuLoi(QStringLiteral("Không thể cập nhật thông tin khách hàng "), kh.thongBaoLoi));
    }
    if (nhuCau) {
        // The pending needs still carry the code the form showed. If it was KH000012 and the
        // customer was stored as KH000013, each "*" row gets KH000013 before submitting; stored
        // rows are left alone.
        const QString khid = kh.KHID.get().toString();
        if (khid != khidCu)
            for (int r = 0; r < nhuCau->rowCount(); ++r)
                if (nhuCau->headerData(r, Qt::Vertical).toString() == QLatin1String("*"))
                    nhuCau->setData(nhuCau->index(r, 1), khid);
        if (!nhuCau->submitAll()) {
            // The error is read first, because the rollback and the reload may replace it. The
            // rollback comes before datLaiNhuCau(), whose select would otherwise read back rows
            // written in this transaction.
            const QString loi = loiCsdl(nhuCau->lastError());
            gd.huy();
            datLaiNhuCau(nhuCau, choLuu);
            return thatBai(QStringLiteral("Không thể thêm thông tin nhu cầu sản phẩm ") + loi);
        }
    }
    // By now submitAll() has marked the needs as stored, so a failed commit also needs the pending
    // rows rebuilt for a retry.
    if (!gd.xacNhan()) {
        if (nhuCau)
            datLaiNhuCau(nhuCau, choLuu);
        return thatBai((moi ? QStringLiteral("Không thể lưu thông tin khách hàng mới ")
                            : QStringLiteral("Không thể cập nhật thông tin khách hàng "))
                       + gd.loi());
    }
    return true;
}
