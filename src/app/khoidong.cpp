#include "khoidong.h"

#include "config_sqlconnect.h"
#include "dqconnection.h"
#include "login.h"
#include "mainwindow.h"
#include "quanlykhomaintl.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

KhoiDong::KhoiDong(const QString &name) : m_ten(name) {}

KhoiDong::~KhoiDong()
{
    giaiPhong();
}

QStringList KhoiDong::cacCuaSo()
{
    return {QStringLiteral("tonghop"), QStringLiteral("nhansu")};
}

bool KhoiDong::napBanDichQt()
{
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
    m_daKetNoi = m_ketNoi->connectsql();
    m_dq = new DQConnection();

    QMainWindow *w = nullptr;
    if (m_ten == QLatin1String("nhansu")) {
        auto *hr = new MainWindow();
        w = hr;
        m_login.reset(new login(w));
        QObject::connect(m_login.data(), &login::nvdangnhap, hr, &MainWindow::capnhatPhanQuyen);
    } else {
        auto *th = new QuanLyKhoMainTL();
        w = th;
        m_login.reset(new login(w));
        QObject::connect(m_login.data(), &login::nvdangnhap, th, &QuanLyKhoMainTL::capnhatPhanQuyen);
    }
    m_cuaSo = w;
    if (m_daKetNoi) {
        m_dq->open(m_ketNoi->db);   // not tested at start; forms report their own failures
        QObject::connect(m_login.data(), &QDialog::accepted, w, &QWidget::showMaximized);
        QObject::connect(m_login.data(), &QDialog::rejected, w, &QWidget::close);
    } else {
        m_login->hienNutCaiDatSql(true);
    }
    m_login->show();
    return true;
}

int KhoiDong::ketThuc(int ketQuaVongLap)
{
    const int rc = ketQuaVongLap != 0 ? -1 : 0;
    if (rc == 0 && m_dq && m_dq->isOpen())
        m_dq->close();
    giaiPhong();
    return rc;
}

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
