/*
 * Starts the program in two steps and takes it down again. batDau creates the connection objects,
 * the chosen main window and the login, and shows only the login; ketNoi later opens the database
 * and links the login's signals to the window. ketNoi may be called many times and keeps trying
 * until it succeeds once. giaiPhong undoes it all, from ketThuc or the destructor.
 */
#include "khoidong.h"

#include "chuoitab.h"
#include "config_sqlconnect.h"
#include "dqconnection.h"
#include "login.h"
#include "dichvumain.h"
#include "dichvumainkv.h"
#include "kinhdoanhmainwindow.h"
#include "mainwindow.h"
#include "quanlykhomaintl.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

// The caller owns the window. Each name in cacCuaSo() needs a branch here, because batDau uses the
// result without a null test.
QMainWindow *KhoiDong::taoCuaSo(const QString &ten)
{
    if (ten == QLatin1String("nhansu"))
        return new MainWindow();
    if (ten == QLatin1String("tonghop"))
        return new QuanLyKhoMainTL();
    if (ten == QLatin1String("dichvu"))
        return new DichVuMain();
    if (ten == QLatin1String("dichvu-kv"))
        return new DichVuMainKV();
    if (ten == QLatin1String("kinhdoanh"))
        return new KinhDoanhMainWindow();
    return nullptr;
}

KhoiDong::KhoiDong(const QString &name) : m_ten(name) {}

KhoiDong::~KhoiDong()
{
    giaiPhong();
}

QStringList KhoiDong::cacCuaSo()
{
    return {QStringLiteral("tonghop"), QStringLiteral("dichvu"), QStringLiteral("dichvu-kv"),
            QStringLiteral("kinhdoanh"), QStringLiteral("nhansu")};
}

bool KhoiDong::napBanDichQt()
{
    // Turns null when the application object deletes the translator, so a new application in the
    // same process gets it installed again.
    static QPointer<QTranslator> banDich;
    if (banDich)
        return true;
    Q_INIT_RESOURCE(qt_vi);
    auto *t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral(":/translations/qt_vi.qm"))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    banDich = t;
    return true;
}

bool KhoiDong::batDau()
{
    if (!cacCuaSo().contains(m_ten))
        return false;
    m_ketNoi = new config_sqlconnect();
    m_dq = new DQConnection();
    QMainWindow *w = taoCuaSo(m_ten);
    m_cuaSo = w;
    m_login.reset(new login(w));
    // The login is also the context object, so neither lambda can run after it is gone.
    QObject::connect(m_login.data(), &login::daVeLanDau, m_login.data(), [this] { ketNoi(); });
    QObject::connect(m_login.data(), &login::canKetNoi, m_login.data(), [this] { ketNoi(); });
    m_login->show();
    return true;
}

void KhoiDong::ketNoi()
{
    // Until it works: the next OK tries again, the server may have started since.
    if (m_daKetNoi || !m_login)
        return;
    m_daKetNoi = m_ketNoi->connectsql();
    // Called on both outcomes, so the button goes away again once a later try succeeds.
    m_login->hienNutCaiDatSql(!m_daKetNoi);
    if (!m_daKetNoi)
        return;
    m_dq->open(m_ketNoi->db);   // not tested at start; forms report their own failures
    // Reached once, since m_daKetNoi stops later calls, so no signal is connected twice. The
    // rights slot is chosen by the window's type.
    QMainWindow *w = m_cuaSo;
    if (auto *c = qobject_cast<CuaSoChinh *>(w))
        QObject::connect(m_login.data(), &login::nvdangnhap, c, &CuaSoChinh::capnhatPhanQuyen);
    else if (auto *hr = qobject_cast<MainWindow *>(w))
        QObject::connect(m_login.data(), &login::nvdangnhap, hr, &MainWindow::capnhatPhanQuyen);
    // After the rights filled the tool bar and panel.
    QObject::connect(m_login.data(), &login::nvdangnhap, w, [w] { ChuoiTab::datChoCuaSoChinh(w); });
    QObject::connect(m_login.data(), &QDialog::accepted, w, &QWidget::showMaximized);
    QObject::connect(m_login.data(), &QDialog::rejected, w, &QWidget::close);
}

bool KhoiDong::daKetNoi()
{
    ketNoi();
    return m_daKetNoi;
}

// The object is returned even when the try failed, so it may not be open; it is null before batDau
// and after giaiPhong.
DQConnection *KhoiDong::ketNoiDQ()
{
    ketNoi();
    return m_dq;
}

// Any non-zero result becomes -1: 3 gives -1, 0 stays 0. Only a result of 0 closes m_dq explicitly
// before the release.
int KhoiDong::ketThuc(int ketQuaVongLap)
{
    const int rc = ketQuaVongLap != 0 ? -1 : 0;
    if (rc == 0 && m_dq && m_dq->isOpen())
        m_dq->close();
    giaiPhong();
    return rc;
}

// The login goes before the window it was built with, and m_dq before the connection it was opened
// on. Null pointers let the destructor run this again after ketThuc.
void KhoiDong::giaiPhong()
{
    m_login.reset();
    delete m_cuaSo;
    m_cuaSo = nullptr;
    delete m_dq;
    m_dq = nullptr;
    delete m_ketNoi;
    m_ketNoi = nullptr;
}
