#include "indenghigiaban.h"

#include "reportengine.h"

#include <QCoreApplication>

void inDeNghiGiaBanChiTietDongThung(const QString &baoGiaId, const QString &modelXeId)
{
    LimeReport::ReportEngine engine;
    engine.loadFromFile(QCoreApplication::applicationDirPath()
                            + QStringLiteral("/reports/kd_de_nghi_gia_ban_ct_dong_thung.lrxml"),
                        false);
    engine.dataManager()->setReportVariable(QStringLiteral("baogiaid"), baoGiaId);
    engine.dataManager()->setReportVariable(QStringLiteral("modelxeid"), modelXeId);
    engine.setShowProgressDialog(true);
    engine.previewReport(LimeReport::ReportEngine::PreviewBarsUserSetting);
}
