#ifndef REPORTENGINE_H
#define REPORTENGINE_H

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;

namespace LimeReport {

class BoDung;
class VeTungTrang;

// The report variables a caller passes to a template ($V{name}).
class IDataSourceManager
{
public:
    void setReportVariable(const QString &name, const QVariant &value);
    QVariant variable(const QString &name) const;
    bool containsVariable(const QString &name) const;
    void deleteVariable(const QString &name);
    void clearUserVariables();
    // Names in the order they were first set.
    QStringList variableNames() const { return m_thuTu; }

private:
    QVariantHash m_bien;
    QStringList m_thuTu;
};

class CuaSoThietKe;

// Loads a .lrxml template, takes its variables, and previews, prints, exports or designs it.
// Its data sources always run on the application's default connection.
//
// Test mode: when a folder is set with datThuMucThu() or in the environment variable
// QELVO_REPORT_TEST_DIR, previewReport() and printReport() show nothing; each writes
// NNN_<template>.pdf, .txt (the text, see TaiLieuIn::vanBan) and .json (template, action,
// variables in order, pages, error) into that folder, and designReport() only logs.
class ReportEngine : public QObject
{
    Q_OBJECT
public:
    enum PreviewHint {
        ShowAllPreviewBars = 0,
        HidePreviewToolBar = 1,
        HidePreviewMenuBar = 2,
        HidePreviewStatusBar = 4,
        PreviewBarsUserSetting = 8
    };

    explicit ReportEngine(QObject *parent = nullptr);
    ~ReportEngine() override;

    // Reads and checks a template. With theoDoiThayDoi an open preview re-reads the file
    // when it changes on disk.
    bool loadFromFile(const QString &fileName, bool theoDoiThayDoi = true);
    bool loadFromString(const QString &xml, const QString &thuMucMau = QString());
    bool saveToFile(const QString &fileName);
    QString reportFileName() const;
    QString reportContent() const;   // the template XML as loaded or last designed

    IDataSourceManager *dataManager();
    void setShowProgressDialog(bool show);

    // Modal preview (zoom, pages, print, save as PDF); on any failure an empty preview
    // that shows lastError(), save for a template file that is not there: a message box
    // names it. hints: a combination of PreviewHint values.
    bool previewReport(int hints = PreviewBarsUserSetting);
    // Prints on printer, or asks for a printer when none is given; a template file that is not
    // there is named in a message box.
    bool printReport(QPrinter *printer = nullptr);
    bool printToPDF(const QString &fileName);
    // Prints the reports as one job on printer, the pages of each in turn. A report that
    // cannot be built stops the list: those before it are printed, and its position is
    // returned (reports.size() when all were). In the test mode each report is written out
    // as printReport writes it.
    static int printReports(const QList<ReportEngine *> &reports, QPrinter *printer, QString *error);
    // Opens the designer on the loaded template (a new one when none) and returns when it
    // closes; a template saved there becomes the engine's.
    void designReport();

    QString lastError() const;

    // Renders and returns the text of every page (see TaiLieuIn::vanBan); empty on failure.
    QString vanBan();
    int soTrang() const;   // pages of the last render

    static void datThuMucThu(const QString &thuMuc);
    static QString thuMucThu();

private:
    // Outside the test mode, tells the user in a message box that the template file is not
    // there; true when it did.
    bool baoThieuMau();
    bool chayBoDung(const std::function<bool(BoDung &, QString *)> &f);
    bool dung();
    // Lays out and paints each page as soon as it is laid out.
    bool veTungTrang(VeTungTrang &ve);
    bool inRa(QPrinter *mayIn);
    void ghiThu(const QString &hanhDong, bool ok);
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace LimeReport

#endif
