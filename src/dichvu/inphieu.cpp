#include "inphieu.h"

#include "common.h"
#include "reportengine.h"

#include <memory>

void xemPhieuDichVu(const QString &tepMau, const QString &maPhieu)
{
    auto engine = std::make_unique<LimeReport::ReportEngine>(nullptr);
    engine->loadFromFile(Common::thamSo.mauThuMucBaoCao.arg(tepMau), false);
    engine->dataManager()->setReportVariable(QStringLiteral("maphieuuuid"), maPhieu);
    engine->setShowProgressDialog(true);
    engine->previewReport(LimeReport::ReportEngine::PreviewBarsUserSetting);
}
