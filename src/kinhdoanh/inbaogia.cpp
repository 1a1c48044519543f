#include "inbaogia.h"

#include "reportengine.h"
#include "taikhoan.h"

#include <QCoreApplication>
#include <QPair>
#include "lenhgiu.h"

#include <QSqlQuery>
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

// The salesperson of the quotation as its closing line names them: the name it holds, and the
// telephone of their account when it has one.
QString lienHeNguoiBaoGia(const QString &baoGiaId)
{
    LenhGiu q;
    q.prepare(QStringLiteral("SELECT USERNAME, TEN_NGUOI_BAO_GIA FROM BANG_BAO_GIA WHERE BAOGIAID = ?"));
    q.addBindValue(baoGiaId);
    if (!q.exec() || !q.next())
        return QString();
    QString ten = q.value(1).toString().trimmed();
    TaiKhoan tk;
    QString dienThoai;
    if (tk.layThongTinTK(q.value(0).toString())) {
        dienThoai = tk.tel.trimmed();
        if (ten.isEmpty())
            ten = tk.tenNV;
    }
    return dienThoai.isEmpty() ? ten : ten + QStringLiteral(", điện thoại ") + dienThoai;
}

} // namespace

void inBangBaoGia(const QString &baoGiaId)
{
    xemTruoc(QStringLiteral("kd_bang_bao_gia.lrxml"),
             {{QStringLiteral("baogiaid"), baoGiaId},
              {QStringLiteral("lienHeNguoiBaoGia"), lienHeNguoiBaoGia(baoGiaId)}});
}

void inBangBaoGiaChiTietDongThung(const QString &baoGiaId, const QString &modelXeId)
{
    xemTruoc(QStringLiteral("kd_bang_bao_gia_ct_dong_thung.lrxml"),
             {{QStringLiteral("baogiaid"), baoGiaId}, {QStringLiteral("modelxeid"), modelXeId}});
}
