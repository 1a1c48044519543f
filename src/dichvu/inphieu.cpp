/*
 * Previews LimeReport templates. The public functions differ only in how they form the template
 * path and the variables; each ends in xemBaoCao, which uses a fresh engine for every call.
 */
#include "inphieu.h"

#include "common.h"
#include "reportengine.h"

#include <QDate>
#include <memory>

namespace {

void xemBaoCao(const QString &duongDan, const BienBaoCao &bien)
{
    auto engine = std::make_unique<LimeReport::ReportEngine>(nullptr);
    // The template is loaded first, then the variables are set, so that they are in place when the
    // preview renders it.
    engine->loadFromFile(duongDan, false);
    for (const auto &b : bien)
        engine->dataManager()->setReportVariable(b.first, b.second);
    engine->setShowProgressDialog(true);
    engine->previewReport(LimeReport::ReportEngine::PreviewBarsUserSetting);
}

} // namespace

void xemPhieuDichVu(const QString &tepMau, const QString &maPhieu)
{
    xemPhieuTheoDuongDan(Common::thamSo.mauThuMucBaoCao.arg(tepMau), maPhieu);
}

void xemPhieuTheoDuongDan(const QString &duongDan, const QString &maPhieu)
{
    xemBaoCao(duongDan, {{QStringLiteral("maphieuuuid"), maPhieu}});
}

void xemBaoCaoDichVu(const QString &tepMau, const BienBaoCao &bien)
{
    xemBaoCao(Common::thamSo.mauThuMucBaoCao.arg(tepMau), bien);
}

void xemBaoCaoKhoangNgay(const QString &tepMau, const QDate &tuNgay, const QDate &denNgay)
{
    // 5 March 2024 becomes "2024-03-05"; an invalid date becomes an empty string.
    const QString f = QStringLiteral("yyyy-MM-dd");
    xemBaoCaoDichVu(tepMau, {{QStringLiteral("tungay"), tuNgay.toString(f)}, {QStringLiteral("denngay"), denNgay.toString(f)}});
}
