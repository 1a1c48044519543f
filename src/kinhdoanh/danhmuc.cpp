/*
 * Ties the sales catalogue records to their tables and gives five of them an insert and a delete
 * of their own. Macros write out the classes that hold just a key and a name, so one line per
 * catalogue defines its columns, key name, constructor and destructor. The own statements meet in
 * chayLenhRieng, which runs them on the record's held query, shows a failure and stores its reason
 * in the record's thongBaoLoi.
 */
#include "danhmuc.h"

#include "baoloi.h"

#include <QMessageBox>
#include <QSqlError>

// Success means that the statement ran and changed at least one row. On success *thongBaoLoi is
// left as it was, so read it only after a false result.
bool chayLenhRieng(QSqlQuery &q, const QString &sql, const QString &placeholder, const QVariant &value,
                   const QString &loiLenh, const QString &khongCoDong, QString *thongBaoLoi)
{
    // The record keeps one query for its inserts and deletes, so the result of the last statement
    // is released before the next is prepared.
    q.clear();
    q.prepare(sql);
    q.bindValue(placeholder, value);
    if (!q.exec()) {
        *thongBaoLoi = loiCsdl(q.lastError());
        return baoLoiCsdl(nullptr, QStringLiteral("Cảnh báo"), loiLenh, q.lastError(), sql);
    }
    // A delete whose key matches no row runs without an error and affects 0 rows. Qt returns -1
    // when the count is not known, and the test takes that as a failure too.
    if (q.numRowsAffected() < 1) {
        *thongBaoLoi = khongCoDong;
        hopChu(nullptr, QMessageBox::Information, QStringLiteral("Thông tin"), khongCoDong);
        return false;
    }
    return true;
}

// The constructor names the same key column that the column list marks with DQ_KHOA; keep the two
// in step.
DQ_DANG_KY_MODEL(Kho, "KHO", DQ_COT(KHOID, DQ_KHOA) DQ_COT(TEN) DQ_COT(VI_TRI))
Kho::Kho() { setPrimaryKeyName(QStringLiteral("KHOID")); }
Kho::~Kho() = default;

// Khoa serves as the member name and, through #Khoa, as the text of the key name, so the field in
// the header must be spelled like the table's key column. Bang has to be a string literal, because
// the macro below joins it to other literals.
#define KD_DINH_NGHIA_TEN(Lop, Bang, Khoa)                                                  \
    DQ_DANG_KY_MODEL(Lop, Bang, DQ_COT(Khoa, DQ_KHOA) DQ_COT(TEN))                             \
    Lop::Lop() { setPrimaryKeyName(QStringLiteral(#Khoa)); }                                \
    Lop::~Lop() = default;

// ChoXoa must repeat the placeholder inside LenhXoa to the letter, colon included, or the key is
// not bound. The insert is built by joining literals: "NGUON" gives INSERT INTO `NGUON`(`TEN`)
// VALUES (:ten). It writes the name alone, so the database has to supply the key, and the new key
// is not read back into the record.
#define KD_DINH_NGHIA_TEN_MA(Lop, Bang, Khoa, LenhXoa, ChoXoa)                              \
    KD_DINH_NGHIA_TEN(Lop, Bang, Khoa)                                                      \
    bool Lop::xoa(int key)                                                                  \
    {                                                                                       \
        return chayLenhRieng(m_query, QStringLiteral(LenhXoa), QStringLiteral(ChoXoa), key, \
                             QStringLiteral("Không thể xóa "),                             \
                             QStringLiteral("Không xoa duoc"), &thongBaoLoi);               \
    }                                                                                       \
    bool Lop::themMoi()                                                                     \
    {                                                                                       \
        return chayLenhRieng(m_query,                                                       \
                             QStringLiteral("INSERT INTO `" Bang "`(`TEN`) VALUES (:ten)"), \
                             QStringLiteral(":ten"), TEN.get(),                             \
                             QStringLiteral("Không thể thêm mới"),                          \
                             QStringLiteral("Không thể thêm mới"), &thongBaoLoi);           \
    }

// Each line must match a class declared with KD_CAU_LENH_RIENG in the header, since it defines
// that class's xoa and themMoi. The catalogues defined with KD_DINH_NGHIA_TEN further down have
// neither method.
KD_DINH_NGHIA_TEN_MA(LoaiThung, "LOAI_THUNG", LOAITHUNGID,
                     "DELETE FROM `LOAI_THUNG` WHERE loaithungid = :LoaiThungid", ":LoaiThungid")
KD_DINH_NGHIA_TEN_MA(LoaiXe, "LOAI_XE", LOAIXEID,
                     "DELETE FROM `LOAI_XE` WHERE LOAIXEID = :loaixeid", ":loaixeid")
KD_DINH_NGHIA_TEN_MA(LinhVuc, "LINH_VUC", LINHVUCID,
                     "DELETE FROM `LINH_VUC` WHERE LINHVUCID = :LinhVucid", ":LinhVucid")
KD_DINH_NGHIA_TEN_MA(Nguon, "NGUON", NGUONID,
                     "DELETE FROM `NGUON` WHERE NGUONID = :nguonid", ":nguonid")
KD_DINH_NGHIA_TEN_MA(NganhNghe, "NGANH_NGHE", NGANHID,
                     "DELETE FROM `NGANH_NGHE` WHERE NGANHID = :NganhNgheid", ":NganhNgheid")

KD_DINH_NGHIA_TEN(MucDichSuDung, "MUC_DICH_SU_DUNG", MUCDICHSUDUNGID)
KD_DINH_NGHIA_TEN(MauSon, "MAU_SON", MAUSONID)
KD_DINH_NGHIA_TEN(Dvt, "DVT", DVTID)

DQ_DANG_KY_MODEL(BangChiPhiTrongHD, "BANG_CHI_PHI_TRONG_HD",
    DQ_COT(BANGCHIPHITRONGHDID, DQ_KHOA) DQ_COT(TEN_CHI_PHI) DQ_COT(TI_LE) DQ_COT(DON_GIA))
BangChiPhiTrongHD::BangChiPhiTrongHD() { setPrimaryKeyName(QStringLiteral("BANGCHIPHITRONGHDID")); }
BangChiPhiTrongHD::~BangChiPhiTrongHD() = default;

DQ_DANG_KY_MODEL(DanhMucNguonNganHang, "DANH_MUC_NGUON_NGAN_HANG",
    DQ_COT(NGUONNGANHANGID, DQ_KHOA) DQ_COT(TEN_NGUON) DQ_COT(NGAY_TAO))
DanhMucNguonNganHang::DanhMucNguonNganHang() { setPrimaryKeyName(QStringLiteral("NGUONNGANHANGID")); }
DanhMucNguonNganHang::~DanhMucNguonNganHang() = default;

DQ_DANG_KY_MODEL(DanhMucNganHang, "DANH_MUC_NGAN_HANG",
    DQ_COT(DANHMUCNGANHANGID, DQ_KHOA) DQ_COT(TEN_NGAN_HANG) DQ_COT(DIA_CHI))
DanhMucNganHang::DanhMucNganHang() { setPrimaryKeyName(QStringLiteral("DANHMUCNGANHANGID")); }
DanhMucNganHang::~DanhMucNganHang() = default;
