/*
 * Loads an XML report template, keeps the variables that fill it, and renders it to a preview
 * window, a printer, a PDF file or, when a test folder is set, to numbered output files. A
 * successful load has to come first; without one, rendering ends with the stored load error. All
 * rendering goes through chayBoDung(), either by dung(), which collects the pages in memory for
 * preview, text and test output, or by veTungTrang(), which paints each page as it is laid out.
 * Each run also stores the error text that lastError() returns.
 */
#include "reportengine.h"

#include "dungbaocao.h"
#include "maubaocao.h"
#include "thietke.h"
#include "xemtruoc.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QSet>
#include <QSqlDatabase>

namespace LimeReport {

void IDataSourceManager::setReportVariable(const QString &name, const QVariant &value)
{
    // Overwriting a value keeps the name's first position: setting a, b, then a again leaves the
    // order a, b. Each key of m_bien has to appear once in m_thuTu, since variableNames() reads
    // only the list.
    if (!m_bien.contains(name))
        m_thuTu.append(name);
    m_bien.insert(name, value);
}

QVariant IDataSourceManager::variable(const QString &name) const
{
    return m_bien.value(name);
}

bool IDataSourceManager::containsVariable(const QString &name) const
{
    return m_bien.contains(name);
}

void IDataSourceManager::deleteVariable(const QString &name)
{
    m_bien.remove(name);
    m_thuTu.removeAll(name);
}

void IDataSourceManager::clearUserVariables()
{
    m_bien.clear();
    m_thuTu.clear();
}

namespace {
QString g_thuMucThu;
}

struct ReportEngine::Impl
{
    QString tep;
    QString thuMuc;
    // Source text as read, kept even when parsing or checking fails, so designReport() can still
    // hand it to the designer.
    QString xml;
    bool daNap = false;
    bool khongCoTep = false;   // the last load found no file
    // Why the template cannot be used; separate from loi, which each run overwrites. It starts
    // filled, so a render before any load already has an error to report.
    QString loiNap = QStringLiteral("Chưa nạp mẫu báo cáo");
    MauBaoCao mau;
    IDataSourceManager bien;
    bool hienTienDo = false;
    bool theoDoi = false;
    TaiLieuIn taiLieu;
    int soTrang = 0;   // pages of the last render
    QString loi;
};

ReportEngine::ReportEngine(QObject *parent) : QObject(parent), d(new Impl) {}

ReportEngine::~ReportEngine() = default;

void ReportEngine::datThuMucThu(const QString &thuMuc)
{
    g_thuMucThu = thuMuc;
}

QString ReportEngine::thuMucThu()
{
    return g_thuMucThu.isEmpty() ? qEnvironmentVariable("QELVO_REPORT_TEST_DIR") : g_thuMucThu;
}

// Drops the previous template first, so a failed load leaves the engine unloaded rather than on
// the old one. A missing file is recorded apart from an unreadable or invalid one, because only
// the missing file gets a message box from baoThieuMau().
bool ReportEngine::loadFromFile(const QString &fileName, bool theoDoiThayDoi)
{
    d->tep = fileName;
    d->theoDoi = theoDoiThayDoi;
    d->daNap = false;
    d->xml.clear();
    QFile f(fileName);
    d->khongCoTep = !f.exists();
    if (d->khongCoTep) {
        d->loiNap = QStringLiteral("Không tìm thấy mẫu báo cáo: %1").arg(fileName);
    } else if (!f.open(QIODevice::ReadOnly)) {
        d->loiNap = QStringLiteral("Không đọc được mẫu báo cáo %1: %2").arg(fileName, f.errorString());
    } else {
        const QByteArray du = f.readAll();
        d->xml = QString::fromUtf8(du);
        QDomDocument doc;
        QString l;
        if (!phanTichXml(du, &doc, &l)
            || !docMau(doc, QFileInfo(fileName).absolutePath(), &d->mau, &l)) {
            d->loiNap = QStringLiteral("Mẫu báo cáo %1 không hợp lệ: %2").arg(fileName, l);
        } else {
            d->daNap = true;
            d->thuMuc = QFileInfo(fileName).absolutePath();
        }
    }
    d->loi = d->daNap ? QString() : d->loiNap;
    if (!d->daNap)
        qWarning().noquote() << "report:" << d->loiNap;
    return d->daNap;
}

bool ReportEngine::loadFromString(const QString &xml, const QString &thuMucMau)
{
    d->khongCoTep = false;
    d->xml = xml;
    d->thuMuc = thuMucMau.isEmpty() ? QDir::currentPath() : thuMucMau;
    QDomDocument doc;
    QString l;
    d->daNap = phanTichXml(xml.toUtf8(), &doc, &l) && docMau(doc, d->thuMuc, &d->mau, &l);
    d->loiNap = d->daNap ? QString() : QStringLiteral("Mẫu báo cáo không hợp lệ: %1").arg(l);
    d->loi = d->loiNap;
    if (!d->daNap)
        qWarning().noquote() << "report:" << d->loiNap;
    return d->daNap;
}

// Writes the source text held in xml, not a document rebuilt from mau. QSaveFile replaces the
// target only on commit(), so a failed write leaves an existing file as it was; the engine takes
// over the new path only after that.
bool ReportEngine::saveToFile(const QString &fileName)
{
    if (d->xml.isEmpty()) {
        d->loi = QStringLiteral("Chưa nạp mẫu báo cáo");
        return false;
    }
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(d->xml.toUtf8()) < 0 || !f.commit()) {
        d->loi = QStringLiteral("Không ghi được %1: %2").arg(fileName, f.errorString());
        return false;
    }
    d->tep = fileName;
    return true;
}

QString ReportEngine::reportFileName() const
{
    return d->tep;
}

QString ReportEngine::reportContent() const
{
    return d->xml;
}

IDataSourceManager *ReportEngine::dataManager()
{
    return &d->bien;
}

void ReportEngine::setShowProgressDialog(bool show)
{
    d->hienTienDo = show;
}

QString ReportEngine::lastError() const
{
    return d->loi;
}

int ReportEngine::soTrang() const
{
    return d->soTrang;
}

static QWidget *cuaSoCha(QObject *o)
{
    QWidget *w = qobject_cast<QWidget *>(o);
    return w ? w : QApplication::activeWindow();
}

bool ReportEngine::baoThieuMau()
{
    if (d->daNap || !d->khongCoTep || !thuMucThu().isEmpty())
        return false;
    QMessageBox hop(QMessageBox::Warning, QStringLiteral("Báo cáo"), d->loiNap, QMessageBox::Ok, cuaSoCha(parent()));
    // The message contains a file path, and plain text keeps characters in it from being read as
    // markup.
    hop.setTextFormat(Qt::PlainText);
    hop.exec();
    return true;
}

// Common frame of every render: clears the last result, refuses when nothing is loaded, sets up
// variable lookup, database and progress, then lets f drive the builder. Because the result is
// cleared first, pages from an earlier run cannot pass for this one's.
bool ReportEngine::chayBoDung(const std::function<bool(BoDung &, QString *)> &f)
{
    d->taiLieu = TaiLieuIn();
    d->soTrang = 0;
    if (!d->daNap) {
        d->loi = d->loiNap;
        return false;
    }
    // Names already warned about in this run, so a variable used many times is logged once.
    QSet<QString> daBao;
    IDataSourceManager *bien = &d->bien;
    BoDung bo(d->mau,
              [bien, &daBao](const QString &ten) {
                  if (bien->containsVariable(ten))
                      return bien->variable(ten);
                  if (!daBao.contains(ten)) {
                      daBao.insert(ten);
                      qWarning().noquote() << "report: variable" << ten << "is not set; it prints empty";
                  }
                  return QVariant(QString());
              },
              QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    std::unique_ptr<QProgressDialog> tienDo;
    if (d->hienTienDo && thuMucThu().isEmpty()) {
        // With minimum and maximum both 0 the bar shows only a busy state until the first callback
        // brings the real total.
        tienDo.reset(new QProgressDialog(QStringLiteral("Đang tạo báo cáo..."), QStringLiteral("Hủy"), 0, 0,
                                         cuaSoCha(parent())));
        tienDo->setWindowTitle(QStringLiteral("Báo cáo"));
        tienDo->setWindowModality(Qt::WindowModal);
        tienDo->setMinimumDuration(500);
        QProgressDialog *p = tienDo.get();
        bo.datTienDo([p](int xong, int tong) {
            if (p->maximum() != tong)
                p->setMaximum(tong);
            // For a modal dialog setValue() also processes events, which is how a click on the
            // cancel button gets through to wasCanceled().
            p->setValue(xong);
            return !p->wasCanceled();
        });
    }
    QString l;
    const bool ok = f(bo, &l);
    d->loi = ok ? QString() : l;
    if (!ok)
        qWarning().noquote() << "report:" << l;
    return ok;
}

bool ReportEngine::dung()
{
    return chayBoDung([this](BoDung &bo, QString *loi) {
        const bool ok = bo.dung(&d->taiLieu, loi);
        d->soTrang = d->taiLieu.trang.size();
        return ok;
    });
}

bool ReportEngine::veTungTrang(VeTungTrang &ve)
{
    return chayBoDung([&](BoDung &bo, QString *loi) {
        QString loiVe;
        const bool ok = bo.dungTungTrang([&](TrangIn &t) { return ve.ve(t, &loiVe); }, &d->soTrang, loi);
        // A painting error outranks the builder's own result: it replaces the message and fails
        // the run.
        if (!loiVe.isEmpty()) {
            *loi = loiVe;
            return false;
        }
        return ok;
    });
}

bool ReportEngine::inRa(QPrinter *mayIn)
{
    mayIn->setFullPage(true);
    if (!d->mau.ten.isEmpty() && mayIn->docName().isEmpty())
        mayIn->setDocName(d->mau.ten);
    VeTungTrang ve(mayIn, mayIn->resolution());
    QString l;
    if (veTungTrang(ve) && ve.ketThuc(&l))
        return true;
    // l is filled only when ketThuc() fails; if a page failed earlier, ketThuc() is not reached
    // and chayBoDung() has already stored the reason.
    if (!l.isEmpty())
        d->loi = l;
    if (ve.soTrang() > 0)
        mayIn->abort();
    return false;
}

// For preview and print this has to run right after dung(), because it reads taiLieu and loi of
// that run. The design action records no pages.
void ReportEngine::ghiThu(const QString &hanhDong, bool ok)
{
    const QString thuMuc = thuMucThu();
    QDir().mkpath(thuMuc);
    const QString ten = d->tep.isEmpty() ? QStringLiteral("baocao") : QFileInfo(d->tep).completeBaseName();
    // Numbered per folder, so a test finds the n-th output under a fixed name.
    const int so = QDir(thuMuc).entryList({QStringLiteral("*.json")}, QDir::Files).size() + 1;
    // With two .json files in the folder and phieu.lrxml loaded, so is 3 and the base name becomes
    // 003_phieu. The .json is written last, so the .txt and .pdf of one run share its number.
    const QString goc = QDir(thuMuc).filePath(QStringLiteral("%1_%2").arg(so, 3, 10, QLatin1Char('0')).arg(ten));
    QJsonObject o;
    o.insert(QStringLiteral("template"), d->tep);
    o.insert(QStringLiteral("action"), hanhDong);
    QJsonArray bien;
    for (const QString &n : d->bien.variableNames()) {
        QJsonObject b;
        b.insert(QStringLiteral("name"), n);
        b.insert(QStringLiteral("value"), QJsonValue::fromVariant(d->bien.variable(n)));
        bien.append(b);
    }
    o.insert(QStringLiteral("variables"), bien);
    o.insert(QStringLiteral("ok"), ok);
    o.insert(QStringLiteral("error"), d->loi);
    if (hanhDong != QLatin1String("design")) {
        o.insert(QStringLiteral("pages"), d->taiLieu.trang.size());
        QFile txt(goc + QStringLiteral(".txt"));
        if (txt.open(QIODevice::WriteOnly))
            txt.write(d->taiLieu.vanBan().toUtf8());
        o.insert(QStringLiteral("text"), txt.fileName());
        // Every text drawn, with its place (mm) and whether it fits there, so a test can see
        // texts cut off or running into each other.
        QJsonArray muc;
        for (int i = 0; i < d->taiLieu.trang.size(); ++i)
            for (const VeMuc &v : d->taiLieu.trang.at(i).muc) {
                if (v.kieu->loai != MucIn::Chu || v.chu.trimmed().isEmpty())
                    continue;
                QJsonObject m;
                m.insert(QStringLiteral("page"), i + 1);
                m.insert(QStringLiteral("x"), v.hop.x());
                m.insert(QStringLiteral("y"), v.hop.y());
                m.insert(QStringLiteral("w"), v.hop.width());
                m.insert(QStringLiteral("h"), v.hop.height());
                m.insert(QStringLiteral("text"), v.chu);
                m.insert(QStringLiteral("fits"), chuVuaHop(v));
                muc.append(m);
            }
        o.insert(QStringLiteral("items"), muc);
        if (!d->taiLieu.trang.isEmpty()) {
            QString l;
            if (d->taiLieu.xuatPdf(goc + QStringLiteral(".pdf"), &l))
                o.insert(QStringLiteral("pdf"), goc + QStringLiteral(".pdf"));
            else
                qWarning().noquote() << "report:" << l;
        }
    }
    QFile js(goc + QStringLiteral(".json"));
    if (js.open(QIODevice::WriteOnly))
        js.write(QJsonDocument(o).toJson());
}

// A failed render still opens the window, with the error handed to it; only a missing file ends
// earlier, with a box. The return value is that of the first render, whatever later reloads give.
bool ReportEngine::previewReport(int hints)
{
    if (baoThieuMau()) {
        d->loi = d->loiNap;
        return false;
    }
    const bool ok = dung();
    if (!thuMucThu().isEmpty()) {
        ghiThu(QStringLiteral("preview"), ok);
        return ok;
    }
    CuaSoXemTruoc xem(d->taiLieu, d->loi, hints, cuaSoCha(parent()));
    if (d->theoDoi && !d->tep.isEmpty()) {
        xem.datTheoDoi(d->tep, [this](TaiLieuIn *tl, QString *loi) {
            // If the reload fails, dung() is skipped and the pages handed back are still those of
            // the previous render, together with the new load error.
            const bool napOk = loadFromFile(d->tep, true) && dung();
            *tl = d->taiLieu;
            *loi = d->loi;
            return napOk;
        });
    }
    xem.exec();
    return ok;
}

bool ReportEngine::printReport(QPrinter *printer)
{
    if (!thuMucThu().isEmpty()) {
        const bool ok = dung();
        ghiThu(QStringLiteral("print"), ok);
        return ok;
    }
    // The pages are laid out while they print; a template that does not load asks nothing.
    if (!d->daNap) {
        baoThieuMau();
        d->loi = d->loiNap;
        return false;
    }
    if (printer)
        return inRa(printer);
    QPrinter mayIn(QPrinter::HighResolution);
    QPrintDialog hoi(&mayIn, cuaSoCha(parent()));
    hoi.setWindowTitle(QStringLiteral("In báo cáo"));
    if (hoi.exec() != QDialog::Accepted) {
        d->loi = QStringLiteral("Đã hủy in");
        return false;
    }
    return inRa(&mayIn);
}

// error has to point to a string. One VeTungTrang spans all reports, which makes them a single
// job. Missing templates are looked for before the first page, so nothing is printed when one is
// found.
int ReportEngine::printReports(const QList<ReportEngine *> &reports, QPrinter *printer, QString *error)
{
    int soDung = 0;
    if (!thuMucThu().isEmpty()) {
        for (ReportEngine *r : reports) {
            const bool ok = r->dung();
            r->ghiThu(QStringLiteral("print"), ok);
            if (!ok) {
                *error = r->lastError();
                break;
            }
            ++soDung;
        }
        return soDung;
    }
    for (ReportEngine *r : reports)
        if (r->baoThieuMau()) {
            *error = r->lastError();
            return 0;
        }
    printer->setFullPage(true);
    for (ReportEngine *r : reports)
        if (printer->docName().isEmpty() && !r->d->mau.ten.isEmpty())
            printer->setDocName(r->d->mau.ten);
    VeTungTrang ve(printer, printer->resolution());
    for (ReportEngine *r : reports) {
        // Example: the first report painted 2 pages, so truoc is 2. If the second fails before
        // painting, the count stays 2, the loop stops and 1 is returned with error set; if it
        // fails after one page, the count is 3, the job is aborted and 0 is returned.
        const int truoc = ve.soTrang();
        if (!r->veTungTrang(ve)) {
            *error = r->lastError();
            // Half a report must not go out: the job is dropped.
            if (ve.soTrang() > truoc) {
                printer->abort();
                return 0;
            }
            break;
        }
        ++soDung;
    }
    if (ve.soTrang() == 0)
        return soDung;
    QString l;
    if (!ve.ketThuc(&l)) {
        *error = l;
        return 0;
    }
    return soDung;
}

bool ReportEngine::printToPDF(const QString &fileName)
{
    if (!d->daNap) {
        d->loi = d->loiNap;
        return false;
    }
    // Half a document never replaces a file of that name.
    TepPdf tep(fileName, d->mau.ten);
    if (!tep.may()) {
        d->loi = QStringLiteral("Không ghi được tệp PDF %1").arg(fileName);
        return false;
    }
    bool ok;
    bool coTrang;
    {
        // The block ends the life of ve, which paints on tep's device, before tep.xong() completes
        // the file.
        VeTungTrang ve(tep.may(), TaiLieuIn::dpiBoCuc());
        QString l;
        ok = veTungTrang(ve) && ve.ketThuc(&l);
        if (!l.isEmpty())
            d->loi = l;
        coTrang = ve.soTrang() > 0;
    }
    if (ok && coTrang)
        ok = tep.xong(&d->loi);
    if (d->loi == QLatin1String("Không mở được thiết bị in"))
        d->loi = QStringLiteral("Không ghi được tệp PDF %1").arg(fileName);
    return ok;
}

QString ReportEngine::vanBan()
{
    return dung() ? d->taiLieu.vanBan() : QString();
}

// The designer works on the engine's own variables, so its preview fills in the same values. Each
// save there reloads the engine from the written file.
void ReportEngine::designReport()
{
    if (!thuMucThu().isEmpty()) {
        ghiThu(QStringLiteral("design"), true);
        return;
    }
    QWidget *cha = qobject_cast<QWidget *>(parent());
    QPointer<CuaSoThietKe> w = new CuaSoThietKe(&d->bien, cha);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    if (!d->xml.isEmpty())
        w->moNoiDung(d->xml, d->tep);
    connect(w, &CuaSoThietKe::daLuu, this, [this](const QString &tep) { loadFromFile(tep, d->theoDoi); });
    QEventLoop vong;
    // WA_DeleteOnClose destroys the window once its close is accepted, and that ends the loop;
    // until then this call blocks while events still run.
    connect(w, &QObject::destroyed, &vong, &QEventLoop::quit);
    w->show();
    vong.exec();
}

} // namespace LimeReport
