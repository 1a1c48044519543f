/*
 * Builds the search over the parts catalogue with stock quantity and location in the current
 * warehouse. The constructor flags settle the shape of the statement: which price is read, whether
 * a Kho column follows and which group flag filters. getSql gives the text with two open markers,
 * and dieuKienRieng gives the conditions that go with it, so the two must change together.
 */
#include "timvtpt.h"

#include "common.h"

TimVtpt::TimVtpt(bool vtpt, bool vtds, bool tatCa, QWidget *parent) : TimVtpt(vtpt, vtds, tatCa, true, parent) {}

TimVtpt::TimVtpt(bool vtpt, bool vtds, bool tatCa, bool cotKho, QWidget *parent, bool giaDL)
    : BaseFind(parent), m_vtpt(vtpt), m_vtds(vtds), m_tatCa(tatCa), m_cotKho(cotKho), m_giaDL(giaDL)
{
    napDanhSachDau(50);
    setReturnColumn(0);
    // The names carry their table because VTPTID exists in both DC_DANH_MUC_VTPT and TON_KHO.
    searchColumns << QStringLiteral("DC_DANH_MUC_VTPT.VTPTID") << QStringLiteral("DC_DANH_MUC_VTPT.TEN_VTPT");
    setTitle(QStringLiteral("Tìm vtpt"));
    // The parts kind's seventh column keeps the SELECT's name, Kho.
    datCot({{QStringLiteral("Mã"), TheoNoiDung, true},
            {QStringLiteral("Tên"), GianRa},
            {QStringLiteral("ĐVT"), TheoNoiDung},
            {QStringLiteral("Đơn giá"), TheoNoiDung},
            {QStringLiteral("Tồn"), TheoNoiDung},
            {QStringLiteral("Vị trí kho")}});
}

QString TimVtpt::nhanKhoChinh()
{
    return QStringLiteral("Kho chính");
}

QString TimVtpt::nhanKhoKhac()
{
    return QStringLiteral("Kho chi nhánh");
}

QString TimVtpt::getSql()
{
    QString cot = QStringLiteral("SELECT DC_DANH_MUC_VTPT.VTPTID, DC_DANH_MUC_VTPT.TEN_VTPT, "
                                 "DC_DANH_MUC_VTPT.TEN_DVT, DC_DANH_MUC_VTPT.%1, "
                                 "TON_KHO.SL_TON_HT, TON_KHO.VI_TRI_KHO")
                      .arg(m_giaDL ? QStringLiteral("DON_GIA_DL") : QStringLiteral("DON_GIA_BAN"));
    // These labels are filled in here, before the tail is joined on, so its own %1 and %2 stay
    // open for the search.
    if (m_vtpt && m_cotKho)
        cot += QStringLiteral(", CASE WHEN TON_KHO.KHOID = '1' THEN '%1' ELSE '%2' END AS Kho")
                   .arg(nhanKhoChinh(), nhanKhoKhac());
    // %2: the group flag of the kind and the current warehouse, both bound.
    return cot + QStringLiteral(
                     " FROM DC_DANH_MUC_VTPT"
                     " LEFT JOIN TON_KHO ON TON_KHO.VTPTID = DC_DANH_MUC_VTPT.VTPTID"
                     " LEFT JOIN DC_NHOM_DANH_MUC ON DC_NHOM_DANH_MUC.NHOMDMPTID = DC_DANH_MUC_VTPT.NHOMDMPTID"
                     " WHERE %2 AND (%1)");
}

QList<DQWhere> TimVtpt::dieuKienRieng() const
{
    DQWhere nhom;
    // The parts flag is tested first: with both flags true only IS_VTPT is asked for. With
    // neither, nhom stays empty and no group flag is required.
    if (m_vtpt)
        nhom = DQWhere(QStringLiteral("DC_NHOM_DANH_MUC.IS_VTPT"), QStringLiteral("="), true);
    else if (m_vtds)
        nhom = DQWhere(QStringLiteral("DC_NHOM_DANH_MUC.IS_VTDS"), QStringLiteral("="), true);
    // Requiring a KHOID drops the goods that the left join kept without a stock row.
    const DQWhere kho(QStringLiteral("TON_KHO.KHOID"), QStringLiteral("="),
                      Common::thamSo.khoHienTai.get().toString());
    return {nhom && kho};
}

QString TimVtpt::getHint()
{
    return QStringLiteral("Tìm mã, tên or mst khách hàng");
}
