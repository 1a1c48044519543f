#include "inbaogia.h"

#include "reportengine.h"

#include <QCoreApplication>
#include <QPair>
#include <QVector>

namespace {

// Each print has its own engine: the template's queries fetch the data from the keys.
void xemTruoc(const QString &tenMau, const QVector<QPair<QString, QString>> &bien)
{
    auto *engine = new LimeReport::ReportEngine(nullptr);
    engine->loadFromFile(QCoreApplication::applicationDirPath() + QStringLiteral("/reports/") + tenMau, false);
    for (const auto &b : bien)
        engine->dataManager()->setReportVariable(b.first, QVariant(b.second));
    engine->setShowProgressDialog(true);
    engine->previewReport(LimeReport::ReportEngine::PreviewBarsUserSetting);
    delete engine;
}

} // namespace

void inBangBaoGia(const QString &baoGiaId)
{
    xemTruoc(QStringLiteral("kd_bang_bao_gia.lrxml"), {{QStringLiteral("baogiaid"), baoGiaId}});
}

void inBangBaoGiaChiTietDongThung(const QString &baoGiaId, const QString &modelXeId)
{
    xemTruoc(QStringLiteral("kd_bang_bao_gia_ct_dong_thung.lrxml"),
             {{QStringLiteral("baogiaid"), baoGiaId}, {QStringLiteral("modelxeid"), modelXeId}});
}
