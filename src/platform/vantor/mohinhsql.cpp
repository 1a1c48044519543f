#include "mohinhsql.h"

#include "bansao.h"
#include "baoloi.h"
#include "config_sqlconnect.h"
#include "giaodich.h"
#include "lenhgiu.h"

#include <QApplication>
#include <QHash>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

namespace {

QMutex &khoa()
{
    static QMutex k;
    return k;
}

QSet<QSqlQueryModel *> &soMoHinh()
{
    static QSet<QSqlQueryModel *> s;
    return s;
}

bool laLuongChinh()
{
    const QCoreApplication *a = QCoreApplication::instance();
    return a && QThread::currentThread() == a->thread();
}

// What the reads of the running pass of the event loop found: each connection's check, and
// whether a failed first read was told already. Forgotten once the event loop runs again, but
// not while the message of this pass is up: its own event loop is not a new gesture.
struct Luot
{
    QHash<QString, QPair<bool, QString>> daKiem;
    bool daBao = false;
    bool dangBao = false;
    bool choXoa = false;
};

Luot &luot()
{
    static Luot l;
    return l;
}

void xoaLuot()
{
    Luot &l = luot();
    l.choXoa = false;
    // Forgotten after the message instead.
    if (l.dangBao)
        return;
    l.daKiem.clear();
    l.daBao = false;
}

void giuDenLuotSau()
{
    Luot &l = luot();
    if (l.choXoa)
        return;
    l.choXoa = true;
    QTimer::singleShot(0, QCoreApplication::instance(), xoaLuot);
}

} // namespace

namespace MoHinhSql {

void dangKy(QSqlQueryModel *m)
{
    QMutexLocker k(&khoa());
    soMoHinh().insert(m);
}

void boDangKy(QSqlQueryModel *m)
{
    QMutexLocker k(&khoa());
    soMoHinh().remove(m);
}

QList<QSqlQueryModel *> daDangKy()
{
    QMutexLocker k(&khoa());
    QList<QSqlQueryModel *> ra;
    QThread *luong = QThread::currentThread();
    for (QSqlQueryModel *m : qAsConst(soMoHinh()))
        if (m->thread() == luong)
            ra << m;
    return ra;
}

bool kiemTraTruocKhiDoc(const QSqlDatabase &db, QString *loi)
{
    if (!db.isValid() || config_sqlconnect::lanMo(db) == 0)
        return true;
    // Inside a transaction nothing is checked, and nothing is kept for the reads after it.
    if (GiaoDich::coGiaoDich(db.connectionName()))
        return true;
    if (laLuongChinh()) {
        const auto it = luot().daKiem.constFind(db.connectionName());
        if (it != luot().daKiem.constEnd()) {
            if (loi)
                *loi = it->second;
            return it->first;
        }
    }
    return kiemTraMoi(db, loi);
}

bool kiemTraMoi(const QSqlDatabase &db, QString *loi)
{
    QString l;
    const bool ok = config_sqlconnect::kiemTraKetNoi(db, &l);
    if (laLuongChinh() && !GiaoDich::coGiaoDich(db.connectionName())) {
        luot().daKiem.insert(db.connectionName(), qMakePair(ok, l));
        giuDenLuotSau();
    }
    if (loi)
        *loi = l;
    return ok;
}

bool moLaiSauBangRong(const QSqlDatabase &db)
{
    if (!db.isValid())
        return false;
    const quint64 truoc = config_sqlconnect::lanMo(db);
    return kiemTraMoi(db) && config_sqlconnect::lanMo(db) != truoc;
}

void chungBanGhiMoi(QSqlRecord *mau, QSqlRecord &moi)
{
    if (*mau == moi)
        moi = *mau;
    else
        *mau = moi;
}

void baoLoiDocDau(const QSqlDatabase &db, const QSqlError &e, const QString &cauLenh)
{
    // A read that met a lost connection opens it again for the next one.
    const auto kq = config_sqlconnect::laMatKetNoi(e) ? config_sqlconnect::xuLyMatKetNoi(db, e, cauLenh)
                                                       : config_sqlconnect::KetQuaMoLai::KhongCan;
    baoLoiDocDau(chuLoiCsdl(QString(), e, config_sqlconnect::ghiChu(kq)));
}

void baoLoiDocDau(const QString &loi)
{
    qWarning().noquote() << "Doc lan dau that bai:" << loi;
    if (!laLuongChinh() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    Luot &l = luot();
    if (l.daBao || l.dangBao)
        return;
    l.daBao = true;
    l.dangBao = true;
    QWidget *cha = QApplication::activeModalWidget();
    if (!cha)
        cha = QApplication::activeWindow();
    baoLoiDanhSach(cha, loi);
    l.dangBao = false;
    giuDenLuotSau();
}

} // namespace MoHinhSql

MoHinhTruyVan::MoHinhTruyVan(QObject *parent) : QSqlQueryModel(parent)
{
    MoHinhSql::kiemTraTruocKhiDoc(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    MoHinhSql::dangKy(this);
    // A read set through a QSqlQueryModel pointer passes by Qt's setQuery alone.
    QObject::connect(this, &QAbstractItemModel::modelReset, this, [this] { sauDatLai(); });
}

MoHinhTruyVan::~MoHinhTruyVan()
{
    MoHinhSql::boDangKy(this);
}

void MoHinhTruyVan::queryChange()
{
    m_daDoc = true;
}

void MoHinhTruyVan::setQuery(const QString &query, const QSqlDatabase &db)
{
    const QSqlDatabase csdl = db.isValid() ? db : QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    MoHinhSql::kiemTraTruocKhiDoc(csdl);
    // The program's statement: a read that meets a lost connection runs once more after the reopen.
    LenhGiu q(csdl);
    q.exec(query);
    m_cotTruoc = QSqlQueryModel::record();
    m_trongDat = true;
    QSqlQueryModel::setQuery(q);
    m_trongDat = false;
    if (!q.isActive())
        sauLoi(q, q.loi());
}

void MoHinhTruyVan::setQuery(const QSqlQuery &query)
{
    m_cotTruoc = QSqlQueryModel::record();
    m_trongDat = true;
    QSqlQueryModel::setQuery(query);
    m_trongDat = false;
    if (!query.isActive())
        sauLoi(query);
}

void MoHinhTruyVan::sauLoi(const QSqlQuery &q, const QString &loiLai)
{
    const QSqlError e = q.lastError();
    // A LenhGiu has already opened the connection again and run the read once more.
    const bool daChayLai = !loiLai.isNull();
    // An empty statement clears the list; a LenhGiu refused by a connection whose reopen failed
    // has no error of its own.
    if (!e.isValid()) {
        if (daChayLai && !loiLai.isEmpty()) {
            choKetNoi(q, q.lastQuery(), LenhGiu::giaTriCua(q));
            MoHinhSql::baoLoiDocDau(loiLai);
        }
        return;
    }
    QSqlDatabase db = config_sqlconnect::ketNoiCua(q);
    const QString sql = q.lastQuery();
    if (!db.isValid() || sql.isEmpty())
        return;
    const bool matKetNoi = config_sqlconnect::laMatKetNoi(e);
    const bool laDoc = sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
    // A read is safe to run again, with the values it was bound to (a name used twice, twice),
    // taken before the reopen moves the models over to copies.
    const QVariantList giaTri = LenhGiu::giaTriCua(q);
    if (laDoc && matKetNoi && !daChayLai
        && config_sqlconnect::xuLyMatKetNoi(db, e, sql) == config_sqlconnect::KetQuaMoLai::DaMoLai) {
        LenhGiu lai(db);
        lai.setForwardOnly(q.isForwardOnly());
        bool ok;
        if (giaTri.isEmpty()) {
            ok = lai.exec(sql);
        } else {
            ok = lai.prepare(sql);
            for (int i = 0; ok && i < giaTri.size(); ++i)
                lai.bindValue(i, giaTri.at(i));
            ok = ok && lai.exec();
        }
        m_trongDat = true;
        QSqlQueryModel::setQuery(lai);
        m_trongDat = false;
        if (ok)
            return;
        choKetNoi(q, sql, giaTri);
        MoHinhSql::baoLoiDocDau(lai.loi());
        return;
    }
    // A statement the server refused is the caller's to tell (a finder says so in its own way).
    if (matKetNoi) {
        choKetNoi(q, sql, giaTri);
        if (daChayLai)
            MoHinhSql::baoLoiDocDau(loiLai);
        else
            MoHinhSql::baoLoiDocDau(db, e, sql);
    }
}

void MoHinhTruyVan::choKetNoi(const QSqlQuery &q, const QString &sql, const QVariantList &giaTri)
{
    const QSqlDatabase db = config_sqlconnect::ketNoiCua(q);
    if (db.isValid())
        MoHinhKetNoi::docKhiMo(this, db.connectionName(), sql, giaTri, m_cotTruoc);
}

void MoHinhTruyVan::sauDatLai()
{
    ++m_lanDat;
    if (m_trongDat || query().isActive() || !lastError().isValid())
        return;
    // Qt's own setQuery met a failure (the model set through a QSqlQueryModel pointer). Its
    // statement stays the model's query(): it runs again as above, an event-loop turn later,
    // not within the reset the views are taking in, and only when no newer read came since.
    const QSqlQuery q = query();
    const quint64 lan = m_lanDat;
    QTimer::singleShot(0, this, [this, q, lan] {
        if (lan == m_lanDat)
            sauLoi(q);
    });
}
