/*
 * Previews three sheets of a price proposal from report templates kept beside the program. Each
 * function loads its template, passes the record keys as report variables, and ends in the shared
 * xemTruoc(). The keys must be set before that call, because the preview renders the report. The
 * engine is local to each call, so no variable carries over from an earlier print.
 */
#include "indenghigiaban.h"

#include "reportengine.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
QString mau(const char *ten)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/reports/") + QLatin1String(ten);
}

void xemTruoc(LimeReport::ReportEngine &engine)
{
    engine.setShowProgressDialog(true);
    engine.previewReport(LimeReport::ReportEngine::PreviewBarsUserSetting);
}
} // namespace

void inDeNghiGiaBanChiTietDongThung(const QString &baoGiaId, const QString &modelXeId)
{
    LimeReport::ReportEngine engine;
    engine.loadFromFile(mau("kd_de_nghi_gia_ban_ct_dong_thung.lrxml"), false);
    engine.dataManager()->setReportVariable(QStringLiteral("baogiaid"), baoGiaId);
    engine.dataManager()->setReportVariable(QStringLiteral("modelxeid"), modelXeId);
    xemTruoc(engine);
}

void inDeNghiGiaBan(const QString &deNghiGiaBanId, const QString &idChiTietXe)
{
    LimeReport::ReportEngine engine;
    engine.loadFromFile(mau("kd_de_nghi_gia_ban.lrxml"), false);
    engine.dataManager()->setReportVariable(QStringLiteral("denghigiabanid"), deNghiGiaBanId);
    // An empty key leaves the variable unset instead of setting it to empty text.
    if (!idChiTietXe.isEmpty())
        engine.dataManager()->setReportVariable(QStringLiteral("idchitietxe"), idChiTietXe);
    xemTruoc(engine);
}

void inHopDong(const QString &deNghiGiaBanId)
{
    LimeReport::ReportEngine engine;
    engine.loadFromFile(mau("kd_hop_dong.lrxml"), false);
    engine.dataManager()->setReportVariable(QStringLiteral("denghigiabanid"), deNghiGiaBanId);
    xemTruoc(engine);
}
