/*
 * Edits the stored SQL connection: the constructor fills the fields from the configuration file,
 * OK writes them back, and a separate button tries them without saving. OK also copies the fields
 * into members, and capNhatKetNoiBaoCao writes host, database and user from those members into a
 * report template. That method therefore needs an OK and a folder, from the folder button or
 * setThuMucBaoCao, to come first.
 */
#include "dialog_setting.h"
#include "baoloi.h"
#include "ui_dialog_setting.h"

#include "config_sqlconnect.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QTextStream>

namespace {
const char *const TEN_KET_NOI_THU = "qelvo_thu_ket_noi";
}

Dialog_setting::Dialog_setting(QWidget *parent)
    : QDialog(parent), ui(new Ui::Dialog_setting), m_cfg(new config_sqlconnect())
{
    ui->setupUi(this);
    QString ip, user, pass, db;
    m_cfg->docCauHinh(config_sqlconnect::tepCauHinh(), &ip, &user, &pass, &db);
    ui->linedialog_ip->setText(ip);
    ui->linedialog_user->setText(user);
    ui->linedialog_pass->setText(pass);
    ui->linedialog_db->setText(db);
    setWindowTitle(QCoreApplication::applicationDirPath());
}

Dialog_setting::~Dialog_setting()
{
    delete ui;
    delete m_cfg;
}

void Dialog_setting::on_buttonBox_accepted()
{
    // Taken before saving, so capNhatKetNoiBaoCao sees the values of the last OK even when the
    // file could not be written; later edits in the fields do not reach it.
    m_host = ui->linedialog_ip->text();
    m_user = ui->linedialog_user->text();
    m_pass = ui->linedialog_pass->text();
    m_db = ui->linedialog_db->text();
    QString loi;
    if (!m_cfg->luuCauHinh(config_sqlconnect::tepCauHinh(), m_host, m_user, m_pass, m_db, &loi)) {
        // The values stay in the fields so the user can try again.
        qWarning() << "Khong luu duoc connect.conf:" << loi;
        hopChu(this, QMessageBox::Critical, QStringLiteral("Lỗi lưu cài đặt"),
               QStringLiteral("Không lưu được cài đặt kết nối.\n") + loi);
        return;
    }
    accept();
}

void Dialog_setting::on_pushButton_clicked()
{
    if (ui->linedialog_db->text().isEmpty() || ui->linedialog_ip->text().isEmpty()
        || ui->linedialog_pass->text().isEmpty() || ui->linedialog_user->text().isEmpty()) {
        QMessageBox mb;
        mb.setText(QStringLiteral("Chu y: Phai dien day du thong tin"));
        mb.exec();
        return;
    }
    // A connection of its own: the running program keeps its default connection.
    QString loi;
    // Declared outside the block because db has to be gone before removeDatabase runs: Qt warns
    // that a connection is still in use while a QSqlDatabase handle to it exists.
    bool ok;
    {
        QSqlDatabase db = config_sqlconnect::moKetNoi(QLatin1String(TEN_KET_NOI_THU), ui->linedialog_ip->text(),
                                                      ui->linedialog_user->text(), ui->linedialog_pass->text(),
                                                      ui->linedialog_db->text(), &loi);
        ok = db.isOpen();
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(TEN_KET_NOI_THU));
    QMessageBox mb;
    if (ok)
        mb.setText(QStringLiteral("Ket noi thanh cong! Ban co the luu lai"));
    else
        mb.setText(QStringLiteral("Khong the ke noi den co so du lieu!\nVui long kiem tra lai thong tin ket noi.") + loi);
    mb.setTextFormat(Qt::PlainText);
    mb.exec();
}

void Dialog_setting::on_toolButton_clicked()
{
    const QString dir = QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Caption"), QString(),
                                                          QFileDialog::ShowDirsOnly);
    qDebug() << dir;
    if (!dir.isEmpty())   // a cancelled choice keeps the folder chosen before
        m_thuMucBaoCao = dir;
}

bool Dialog_setting::capNhatKetNoiBaoCao(const QString &fileName)
{
    // Takes a bare file name only: mau.xml is joined to the folder, while ../mau.xml or
    // sub/mau.xml is refused. Two dots in a row are refused anywhere, so mau..xml fails too.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName.contains(QLatin1String(".."))) {
        qDebug() << "Ten mau bao cao khong hop le:" << fileName;
        return false;
    }
    const QString path = m_thuMucBaoCao + QLatin1Char('/') + fileName;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qDebug() << "Khong the read or write file";
        return false;
    }
    QDomDocument doc;
    QString loiXml;
    if (!doc.setContent(&f, &loiXml)) {
        qDebug() << "Mau bao cao khong doc duoc:" << path << loiXml;
        return false;
    }
    // Closed before the save below replaces the same path; Windows can refuse to replace a file
    // that is held open.
    f.close();
    // A missing datasources element or an empty one gives a null element through the chain, so one
    // isNull covers both. Only the first data source is changed.
    QDomElement entry = doc.documentElement().firstChildElement(QStringLiteral("datasources")).firstChildElement();
    if (entry.isNull()) {
        qDebug() << "Mau bao cao khong co datasources:" << path;
        return false;
    }
    qDebug() << entry.tagName();
    entry.setAttribute(QStringLiteral("host"), m_host);
    entry.setAttribute(QStringLiteral("database"), m_db);
    entry.setAttribute(QStringLiteral("user"), m_user);
    // The password never goes into a template.
    QSaveFile out(path);
    // QSaveFile writes to a temporary file and commit puts it in place, so a failure on the way
    // leaves the old template whole.
    if (!out.open(QIODevice::WriteOnly)) {
        qDebug() << "Khong the read or write file";
        return false;
    }
    QTextStream ts(&out);
    ts.setCodec("UTF-8");
    doc.save(ts, 4, QDomNode::EncodingFromDocument);
    // The stream buffers its text; without the flush, commit could put an incomplete file in
    // place.
    ts.flush();
    return out.commit();
}
