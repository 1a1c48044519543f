#include "inphieu.h"

#include "common.h"
#include "reportengine.h"

#include <memory>

void xemPhieuDichVu(const QString &tepMau, const QString &maPhieu)
{
    xemPhieuTheoDuongDan(Common::thamSo.mauThuMucBaoCao.arg(tepMau), maPhieu);
}

namespace {
void xemBaoCao(const QString &duongDan, const QVariantMap &bien)
{
    auto engine = std::make_unique<LimeReport::ReportEngine>(nullptr);
    engine->loadFromFile(duongDan, false);
    for (auto it = bien.cbegin(); it != bien.cend(); ++it)
        engine->dataManager()->setReportVariable(it.key(), it.value());
    engine->setShowProgressDialog(true);
    engine->previewReport(LimeReport::ReportEngine::PreviewBarsUserSetting);
}
} // namespace

void xemPhieuTheoDuongDan(const QString &duongDan, const QString &maPhieu)
{
    xemBaoCao(duongDan, {{QStringLiteral("maphieuuuid"), maPhieu}});
}

void xemBaoCaoDichVu(const QString &tepMau, const QVariantMap &bien)
{
    xemBaoCao(Common::thamSo.mauThuMucBaoCao.arg(tepMau), bien);
}
