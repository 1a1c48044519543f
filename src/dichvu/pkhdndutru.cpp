/*
 * Stores a reserve purchase request together with its lines. The request's key ties the two:
 * themDong copies it into each new line and locChiTiet filters by it, so it has to be set before
 * either is called. luu checks the lines first, then writes the header and the pending lines in
 * one transaction, while both update overloads keep the completion flag out of the header write.
 */
#include "pkhdndutru.h"

#include "common.h"
#include "dndtvtptmodel.h"
#include "giadong.h"
#include "inphieu.h"
#include "luoidanhmuc.h"

DQ_DANG_KY_MODEL(PKHDNDuTru, "PHK_DN_DU_TRU",
    DQ_COT(PHKDNDUTRUID, DQClause(DQClause::NotNull) | DQClause(DQClause::PrimaryKey))
    DQ_COT(USERNAME)
    DQ_COT(MAUDONHANGID)
    DQ_COT(NCCID)
    DQ_COT(TAI_USERNAME)
    DQ_COT(SOPHIEUID)
    DQ_COT(NGAY_TAO)
    DQ_COT(NGAY_LAP)
    DQ_COT(PHI_GUI_HANG)
    DQ_COT(IS_HOAN_TAT)
    DQ_COT(IS_SU_DUNG)
    DQ_COT(LY_DO)
    DQ_COT(DA_NHAP_KHO)
    DQ_COT(NGAY_SUA)
    DQ_COT(TEN_NCC)
    DQ_COT(DIA_CHI_NCC)
    DQ_COT(DIEN_THOAI_NCC)
    DQ_COT(FAX_NCC)
    DQ_COT(MST_NCC)
    DQ_COT(EMAIL_NCC)
    DQ_COT(TONG_TIEN)
    DQ_COT(KHOID)
    DQ_COT(PHIEN_BAN, DQ_PHIEN_BAN))

PKHDNDuTru::PKHDNDuTru() : m_chiTiet(new DndtVTPTModel)
{
    setPrimaryKeyName(QStringLiteral("PHKDNDUTRUID"));
}

PKHDNDuTru::~PKHDNDuTru()
{
    delete m_chiTiet;
}

bool PKHDNDuTru::update(const QString &key)
{
    // Nothing here sets the flag again afterwards, so read it before the update or reload the
    // request.
    IS_HOAN_TAT.unset();
    return DQModel::update(key);
}

bool PKHDNDuTru::update(const DQWhere &where)
{
    IS_HOAN_TAT.unset();
    return DQModel::update(where);
}

int PKHDNDuTru::themDong()
{
    using C = DndtVTPTModel;
    DndtVTPTModel *m = m_chiTiet;
    // The count before the insert is the index of the new last row: with 3 lines, r is 3.
    const int r = m->rowCount();
    m->insertRows(r, 1);
    m->setData(m->index(r, C::cPhieu), PHKDNDUTRUID.get().toString());
    m->setData(m->index(r, C::cVat), Common::thamSo.vat.get().toDouble());
    m->setData(m->index(r, C::cCo1), false);
    m->setData(m->index(r, C::cCo2), true);
    m->setData(m->index(r, C::cKho), Common::thamSo.khoHienTai.get().toString());
    m->setData(m->index(r, C::cSoLuong), 1.0);
    return r;
}

void PKHDNDuTru::locChiTiet()
{
    // The extra condition "1 = 1" holds for every row, so the request's key alone narrows the
    // lines.
    m_chiTiet->setFilter(GiaDong::locTheoPhieu(m_chiTiet, QStringLiteral("PHKDNDUTRUID"),
                                               PHKDNDUTRUID.get().toString(), QStringLiteral("1 = 1")));
}

void PKHDNDuTru::inPhieu(const QString &id)
{
    xemPhieuDichVu(QStringLiteral("dv_de_nghi_du_tru.lrxml"), id);
}

bool PKHDNDuTru::luu(bool daLuu, QString *loi, bool *loiDau)
{
    // Cleared first because the line check below can return before the header is tried.
    if (loiDau)
        *loiDau = false;
    if (!GiaDong::dongCoVtpt({{m_chiTiet, DndtVTPTModel::cVtpt, QString()}}, loi))
        return false;
    bool hongDau = false;
    GiaDong::KhoiPhuc giu;
    // The header goes first. A stored request is updated by key; a new one keeps the number it has
    // or draws one, and a failed draw short-circuits the insert.
    const bool ok = luuLuoi({m_chiTiet}, loi, [&](QString *l) {
        // A number the form could not draw when it opened is drawn now, or nothing is stored.
        hongDau = !(daLuu ? update(PHKDNDUTRUID.get().toString())
                          : (!SOPHIEUID.get().toString().isEmpty()
                             || common::soMoi(tableName(), QStringLiteral("MDT."), QStringLiteral("SOPHIEUID"),
                                              &SOPHIEUID, &thongBaoLoi))
                                && insert());
        if (hongDau && l)
            *l = thongBaoLoi;
        return !hongDau;
    });
    // A false return with *loiDau false therefore means that the lines were at fault, in the check
    // or in their write.
    if (loiDau)
        *loiDau = hongDau;
    return ok;
}
