/*
 * Assembles the settings that DanhMucDialog needs to run as the specification catalogue: the
 * shared ones first, then its own titles and hidden columns.
 */
#include "kd_quycach.h"

#include "chitietthung.h"

// Returns a fresh object by value, so a caller can add to its copy without affecting another
// catalogue.
CauHinhDanhMuc cauHinhDanhMucThung(const QString &tieuDe, QSize kichThuoc, const QString &tienTo)
{
    CauHinhDanhMuc c;
    c.tieuDe = tieuDe;
    c.kichThuoc = kichThuoc;
    c.kieuKhoa = CauHinhDanhMuc::MaTienTo;
    c.tienTo = tienTo;
    c.cotTen = QStringLiteral("TEN");
    c.tatCaTheoNoiDung = true;
    return c;
}

namespace {
CauHinhDanhMuc cauHinhQuyCach()
{
    CauHinhDanhMuc c = cauHinhDanhMucThung(QStringLiteral("Danh mục quy cách"), {469, 290}, QStringLiteral("QC"));
    c.tieuDeCot = {{0, QStringLiteral("Mã")}, {1, QStringLiteral("Quy cách")}};
    c.cotAn = {2, 3, 4};   // GIA_CONG_THEM and any further column
    return c;
}
} // namespace

KD_QuyCach::KD_QuyCach(QWidget *parent) : DanhMucDialog(cauHinhQuyCach(), new QuyCach, parent) {}
