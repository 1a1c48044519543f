#include "inphieu.h"

#include "common.h"
#include "reportengine.h"

#include <memory>

void xemPhieuDichVu(const QString &tepMau, const QString &maPhieu)
{
    xemPhieuTheoDuongDan(Common::thamSo.mauThuMucBaoCao.arg(tepMau), maPhieu);
}

void xemPhieuTheoDuongDan(const QString &duongDan, const QString &maPhieu)
{
    auto engine = std::make_unique<LimeReport::ReportEngine>(nullptr);
    engine->loadFromFile(duongDan, false);
    engine->dataManager()->setReportVariable(QStringLiteral("maphieuuuid"), maPhieu);
    engine->setShowProgressDialog(true);
    engine->previewReport(LimeReport::ReportEngine::PreviewBarsUserSetting);
}
