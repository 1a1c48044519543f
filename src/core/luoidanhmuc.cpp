#include "luoidanhmuc.h"

#include "baoloi.h"
#include "common.h"
#include "config_sqlconnect.h"
#include "giaodich.h"
#include "lenhmysql.h"
#include "mohinhketnoi.h"
#include "sqlrelationaltablemodel.h"
#include "mohinhsql.h"

#include <QAbstractProxyModel>
#include <algorithm>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QMenu>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QThread>

struct AnhChupLuoi::TheoDoi
{
    bool daDocLai = false;
    bool daSua = false;                 // a cell or row changed since the snapshot
    QMetaObject::Connection ketNoi;
    QList<QMetaObject::Connection> sua;
    ~TheoDoi()
    {
        QObject::disconnect(ketNoi);
        for (const QMetaObject::Connection &k : qAsConst(sua))
            QObject::disconnect(k);
    }
};

namespace {

// Protected members of QSqlTableModel, called on any model class (virtual calls, as
// submitAll() makes them).
struct MoLuoi : MoHinhBang
{
    // QSqlTableModel::index() checks the row against rowCount(), which walks the whole edit
    // cache under manual submit: a cell at a time over a grid of new rows costs rows x columns
    // x rows. The snapshot knows its bounds and makes the same indexes directly.
    using Tao = QModelIndex (QAbstractItemModel::*)(int, int, void *) const;
    using DatLoi = void (QSqlQueryModel::*)(const QSqlError &);
    using CauLenh = QString (QSqlTableModel::*)() const;
    using SoNhan = int (QObject::*)(const char *) const;
    using Khoa = QSqlRecord (QSqlTableModel::*)(int) const;
    static Tao tao() { return static_cast<Tao>(&MoLuoi::createIndex); }
    static DatLoi datLoi() { return &MoLuoi::setLastError; }
    static CauLenh cauLenh() { return &MoLuoi::selectStatement; }
    static SoNhan soNhan() { return &MoLuoi::receivers; }
    static Khoa khoa() { return &MoLuoi::primaryValues; }
};

// A row written as QSqlTableModel writes it (an INSERT, an UPDATE or a DELETE of a stored row),
// but prepared on the connection as it is now: the model's own edit statement stays on the
// opening it was first prepared on and fails for ever once the connection was opened again.
// The statements of one save are kept in lenh, when given.
enum class KieuGhi { Chen, Sua, Xoa };
bool ghiDong(QSqlTableModel *m, KieuGhi kieu, int r, QSqlRecord rec, QHash<QString, QSqlQuery> *lenh)
{
    const QSqlDatabase db = m->database();
    QSqlDriver *dr = db.driver();
    QSqlRecord khoa;
    QString sql;
    if (kieu == KieuGhi::Chen) {
        emit m->beforeInsert(rec);
        sql = dr->sqlStatement(QSqlDriver::InsertStatement, m->tableName(), rec, true);
    } else {
        if (kieu == KieuGhi::Sua)
            emit m->beforeUpdate(r, rec);
        else
            emit m->beforeDelete(r);
        khoa = (m->*MoLuoi::khoa())(r);
        const QString dau = kieu == KieuGhi::Sua
                                ? dr->sqlStatement(QSqlDriver::UpdateStatement, m->tableName(), rec, true)
                                : dr->sqlStatement(QSqlDriver::DeleteStatement, m->tableName(), QSqlRecord(), true);
        const QString where = dr->sqlStatement(QSqlDriver::WhereStatement, m->tableName(), khoa, true);
        if (!dau.isEmpty() && !where.isEmpty())
            sql = dau + QLatin1Char(' ') + where;
    }
    if (sql.isEmpty()) {
        (m->*MoLuoi::datLoi())(QSqlError(kieu == KieuGhi::Xoa ? QStringLiteral("Unable to delete row")
                                                                : QStringLiteral("No Fields to update"),
                                         QString(), QSqlError::StatementError));
        return false;
    }
    QHash<QString, QSqlQuery> rieng;
    if (!lenh)
        lenh = &rieng;
    auto it = lenh->find(sql);
    if (it == lenh->end()) {
        QSqlQuery q(db);
        if (!q.prepare(sql)) {
            (m->*MoLuoi::datLoi())(q.lastError());
            return false;
        }
        it = lenh->insert(sql, q);
    }
    QSqlQuery &q = it.value();
    int i = 0;
    if (kieu != KieuGhi::Xoa)
        for (int c = 0; c < rec.count(); ++c)
            if (rec.isGenerated(c))
                q.bindValue(i++, rec.value(c));
    for (int c = 0; c < khoa.count(); ++c)
        if (khoa.isGenerated(c) && !khoa.isNull(c))
            q.bindValue(i++, khoa.value(c));
    if (!q.exec()) {
        (m->*MoLuoi::datLoi())(q.lastError());
        return false;
    }
    return true;
}

// A failed select() leaves a model without rows and columns, and every later read fails with
// "Unable to find table", until the table is set again. The connection is tried with a query
// of its own first, one the server answers at once; false (the model untouched) when the
// connection is closed or lost on it, or the server ended the transaction.
bool docDuoc(QSqlTableModel *m, QSqlError *loi)
{
    QSqlDatabase db = m->database();
    if (!db.isOpen()) {
        *loi = QSqlError(QStringLiteral("QMYSQL: Unable to execute query"), QStringLiteral("Chưa kết nối cơ sở dữ liệu"),
                         QSqlError::ConnectionError);
        return false;
    }
    // No statement to read (no table or no columns): select() reports that itself.
    if (m->tableName().isEmpty() || m->record().isEmpty())
        return true;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT 1")))
        return true;
    // A deadlock (1213) has ended the transaction: select() would then read in autocommit and
    // hide that the save's writes are gone. Anything but that and a lost connection is
    // select()'s to report.
    if (!config_sqlconnect::laMatKetNoi(q.lastError()) && q.lastError().type() != QSqlError::ConnectionError
        && q.lastError().nativeErrorCode() != QLatin1String("1213"))
        return true;
    *loi = q.lastError();
    return false;
}

// select() that leaves the model as it was, with the error, when the server cannot be read.
// vuaGhi: the model's own writes were just answered on its connection, inside the transaction,
// which tells what docDuoc's query would: no query is sent for it.
bool docLaiGiuLuoi(QSqlTableModel *m, bool vuaGhi = false)
{
    QSqlError loi;
    if (!vuaGhi && !docDuoc(m, &loi)) {
        (m->*MoLuoi::datLoi())(loi);
        return false;
    }
    return m->select();
}

// Restores whose re-read met no server: redone before the model's next snapshot.
QHash<QSqlTableModel *, std::shared_ptr<AnhChupLuoi>> &khoiPhucCho()
{
    static QHash<QSqlTableModel *, std::shared_ptr<AnhChupLuoi>> h;
    return h;
}

// The snapshots of saves left unknown whose restore put their new rows back as new: those
// rows are stored when the save is found stored.
QHash<QSqlTableModel *, std::shared_ptr<AnhChupLuoi>> &guiChuaRo()
{
    static QHash<QSqlTableModel *, std::shared_ptr<AnhChupLuoi>> h;
    return h;
}

// A value read back as the one written (a number may come back as text or of another type).
bool cungGiaTri(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b || a.toString() == b.toString();
}

// One multi-row INSERT stays well below the server's 65,535 placeholders, and its values
// below the packet the server takes (max_allowed_packet), each with the bytes that frame it.
const int kSoOChenToiDa = 30000;
const qint64 kPhuTroiO = 12;

qint64 coChenToiDa(const QSqlDatabase &db)
{
    const qint64 goi = config_sqlconnect::goiToiDa(db);
    if (goi <= 0)
        return 4 * 1024 * 1024;
    return qMax<qint64>(goi - goi / 8 - 4096, 16 * 1024);
}

qint64 coGiaTri(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::QString: return v.toString().size() * 3;
    case QMetaType::QByteArray: return v.toByteArray().size();
    default: return 8;
    }
}

QString tenSql(const QSqlDriver *drv, const QString &ten, QSqlDriver::IdentifierType kieu)
{
    return drv->isIdentifierEscaped(ten, kieu) ? ten : drv->escapeIdentifier(ten, kieu);
}

// A new row as it is inserted: the fields it writes, in field order, and their values.
struct DongChen
{
    QVector<int> cot;
    QVector<QVariant> giaTri;
};

// The written fields of a record, each read once: QSqlRecord copies a field for every
// isGenerated() and value().
DongChen truongGhi(const QSqlRecord &r)
{
    DongChen d;
    const int n = r.count();
    d.cot.reserve(n);
    d.giaTri.reserve(n);
    for (int c = 0; c < n; ++c) {
        const QSqlField f = r.field(c);
        if (f.isGenerated()) {
            d.cot << c;
            d.giaTri.append(f.value());
        }
    }
    return d;
}

// The model's empty record with only the row's fields marked written, and their values.
QSqlRecord banGhiChen(const QSqlTableModel *m, const DongChen &d)
{
    QSqlRecord r = m->record();
    for (int c = 0; c < r.count(); ++c)
        r.setGenerated(c, false);
    for (int k = 0; k < d.cot.size(); ++k) {
        r.setValue(d.cot.at(k), d.giaTri.at(k));
        r.setGenerated(d.cot.at(k), true);
    }
    return r;
}

// Each row as the model's beforeInsert handlers leave it. The composed-text handler of
// ghiVanBanDungHop is applied to the values themselves; other handlers get a record.
void truocKhiChen(QSqlTableModel *m, QVector<DongChen> &dong)
{
    const int soNhan = (m->*MoLuoi::soNhan())(SIGNAL(beforeInsert(QSqlRecord &)));
    if (soNhan == 0)
        return;
    if (soNhan == 1 && coVanBanDungHop(m)) {
        for (DongChen &d : dong) {
            for (int k = 0; k < d.giaTri.size(); ++k) {
                const QVariant &v = d.giaTri.at(k);
                if (v.userType() != QMetaType::QString || v.isNull())
                    continue;
                // Only a text that changes is written over, in this row's own copy.
                const QString hop = v.toString().normalized(QString::NormalizationForm_C);
                if (hop != v.toString())
                    d.giaTri[k] = hop;
            }
        }
        return;
    }
    for (DongChen &d : dong) {
        QSqlRecord r = banGhiChen(m, d);
        emit m->beforeInsert(r);
        d = truongGhi(r);
    }
}

// The new rows in multi-row INSERTs, each row as the model's beforeInsert leaves it: the
// columns any row writes, DEFAULT where a row writes nothing, which the server treats as the
// column left out. A single row goes as the model's own insert writes it. Written rows leave dong.
bool chenLoat(QSqlTableModel *m, QVector<DongChen> &dong)
{
    if (dong.isEmpty())
        return true;
    if (dong.size() == 1) {
        const QSqlRecord r = banGhiChen(m, dong.first());
        dong.clear();
        return ghiDong(m, KieuGhi::Chen, -1, r, nullptr);
    }
    truocKhiChen(m, dong);
    const QSqlRecord dau = m->record();
    const int soTruong = dau.count();
    QVector<bool> coGhi(soTruong, false);
    for (const DongChen &d : qAsConst(dong))
        for (int c : d.cot)
            coGhi[c] = true;
    const QSqlDriver *drv = m->database().driver();
    QVector<int> cot;
    // A field's column in the statement.
    QVector<int> viTri(soTruong, -1);
    for (int c = 0; c < soTruong; ++c) {
        if (coGhi.at(c)) {
            viTri[c] = cot.size();
            cot << c;
        }
    }
    QString dauLenh = QStringLiteral("INSERT INTO ") + tenSql(drv, m->tableName(), QSqlDriver::TableName)
                      + QStringLiteral(" (");
    for (int k = 0; k < cot.size(); ++k)
        dauLenh += (k ? QStringLiteral(", ") : QString()) + tenSql(drv, dau.fieldName(cot.at(k)), QSqlDriver::FieldName);
    dauLenh += QStringLiteral(") VALUES ");
    const qint64 coToiDa = coChenToiDa(m->database());
    const int nc = cot.size();
    for (int tu = 0; tu < dong.size();) {
        // The rows of this statement: as many as the limits allow, one at least.
        int den = tu;
        int soO = 0;
        qint64 co = 0;
        do {
            qint64 coDong = 0;
            for (const QVariant &v : qAsConst(dong.at(den).giaTri))
                coDong += coGiaTri(v) + kPhuTroiO;
            if (den > tu && (soO + nc > kSoOChenToiDa || co + coDong > coToiDa))
                break;
            soO += dong.at(den).giaTri.size();
            co += coDong;
            ++den;
        } while (den < dong.size());
        // The chunk's values by row and column; nullptr where a row writes nothing.
        QVector<const QVariant *> bang((den - tu) * nc, nullptr);
        for (int i = tu; i < den; ++i) {
            const DongChen &d = dong.at(i);
            for (int j = 0; j < d.cot.size(); ++j)
                bang[(i - tu) * nc + viTri.at(d.cot.at(j))] = &d.giaTri.at(j);
        }
        const QSqlDatabase db = m->database();
        QSqlError loi;
        // As one array of rows where the server takes it, else as rows of values.
        KetQuaLenh kq = chenMangMySql(
            db, dauLenh + QLatin1Char('(') + QString(QStringLiteral("?, ")).repeated(nc).chopped(2) + QLatin1Char(')'),
            den - tu, nc, [&](int r, int k) { return bang.at(r * nc + k); }, &loi);
        if (kq == KetQuaLenh::KhongCo) {
            QString lenh = dauLenh;
            // A row's tuple, made again only when the row writes other columns than the one before.
            const QVector<int> *cotTruoc = nullptr;
            QString boTruoc;
            for (int i = tu; i < den; ++i) {
                if (!cotTruoc || dong.at(i).cot != *cotTruoc) {
                    boTruoc = QStringLiteral("(");
                    for (int k = 0; k < nc; ++k) {
                        if (k)
                            boTruoc += QStringLiteral(", ");
                        boTruoc += bang.at((i - tu) * nc + k) ? QStringLiteral("?") : QStringLiteral("DEFAULT");
                    }
                    boTruoc += QLatin1Char(')');
                    cotTruoc = &dong.at(i).cot;
                }
                if (i > tu)
                    lenh += QStringLiteral(", ");
                lenh += boTruoc;
            }
            // The written values of the chunk, row after row.
            QVector<const QVariant *> giaTri;
            giaTri.reserve(soO);
            for (const QVariant *v : qAsConst(bang))
                if (v)
                    giaTri << v;
            kq = chayLenhMySql(db, lenh, giaTri, &loi) ? KetQuaLenh::Xong : KetQuaLenh::Loi;
        }
        if (kq != KetQuaLenh::Xong) {
            (m->*MoLuoi::datLoi())(loi);
            return false;
        }
        tu = den;
    }
    dong.clear();
    return true;
}

// The entries at rows tu and after, moved by them rows.
void doiDong(std::map<int, ODaGhi::DongGhi> &m, int tu, int them)
{
    std::vector<std::pair<int, ODaGhi::DongGhi>> sau;
    for (auto it = m.lower_bound(tu); it != m.end(); it = m.erase(it))
        sau.emplace_back(it->first + them, std::move(it->second));
    for (auto &p : sau)
        m.emplace(std::move(p));
}

// The written fields of new row r: the tracker's when it knows them, else its record's.
DongChen dongMoiCua(QSqlTableModel *m, const ODaGhi *daGhi, int r)
{
    DongChen d;
    if (!daGhi || !daGhi->docDong(r, &d.cot, &d.giaTri))
        d = truongGhi(m->QSqlTableModel::record(r));
    return d;
}

} // namespace

ODaGhi::ODaGhi(QSqlTableModel *model) : QObject(model), m_model(model)
{
    setObjectName(QStringLiteral("qelvo_daGhi"));
    // Every row added starts with no cell written; QSqlTableModel's setData() marks the cell it
    // writes and signals it alone, once the cell holds its value.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        doiDong(m_dong, first, last - first + 1);
        for (int r = first; r <= last; ++r)
            m_dong.emplace(r, DongGhi());
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
        m_dong.erase(m_dong.lower_bound(first), m_dong.upper_bound(last));
        doiDong(m_dong, last + 1, -(last - first + 1));
    });
    connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &tl, const QModelIndex &br) {
        const MoLuoi::Tao taoChiSo = MoLuoi::tao();
        for (auto it = m_dong.lower_bound(tl.row()); it != m_dong.end() && it->first <= br.row(); ++it) {
            DongGhi &d = it->second;
            if (d.cot.isEmpty()) {
                d.cot.reserve(m_model->columnCount());
                d.giaTri.reserve(m_model->columnCount());
            }
            for (int c = tl.column(); c <= br.column(); ++c) {
                const QVariant v = m_model->QSqlTableModel::data((m_model->*taoChiSo)(it->first, c, nullptr), Qt::EditRole);
                const int k = int(std::lower_bound(d.cot.cbegin(), d.cot.cend(), c) - d.cot.cbegin());
                if (k < d.cot.size() && d.cot.at(k) == c) {
                    d.giaTri[k] = v;
                } else {
                    d.cot.insert(k, c);
                    d.giaTri.insert(k, v);
                }
            }
        }
    });
    const auto docLai = [this] {
        m_dong.clear();
        m_biet = true;
    };
    const auto khongBiet = [this] {
        m_dong.clear();
        m_biet = false;
    };
    connect(model, &QAbstractItemModel::modelReset, this, docLai);
    Common::khiDoiCauTruc(model, this, khongBiet);
}

const ODaGhi *ODaGhi::cua(const QSqlTableModel *model)
{
    return model->findChild<ODaGhi *>(QStringLiteral("qelvo_daGhi"), Qt::FindDirectChildrenOnly);
}

const ODaGhi *ODaGhi::theoDoi(QSqlTableModel *model)
{
    const ODaGhi *co = cua(model);
    if (!co && model->editStrategy() == QSqlTableModel::OnManualSubmit)
        co = new ODaGhi(model);
    return co;
}

bool ODaGhi::docDong(int row, QVector<int> *cot, QVector<QVariant> *giaTri) const
{
    const auto it = m_dong.find(row);
    if (!m_biet || it == m_dong.end())
        return false;
    *cot = it->second.cot;
    *giaTri = it->second.giaTri;
    return true;
}

bool guiLuoi(QSqlTableModel *model, AnhChupLuoi *anh)
{
    // A relational model renames its columns on the way out, a model that writes on each edit
    // reads rows back one by one, and the rows go through the MySQL client library (DEFAULT in
    // a row of values is the MySQL server's): others go row by row, as Qt writes them.
    if (anh && anh->m_model == model)
        anh->m_daGui = true;
    if (model->editStrategy() != QSqlTableModel::OnManualSubmit || qobject_cast<QSqlRelationalTableModel *>(model)
        || !laKetNoiMySql(model->database()))
        return model->submitAll();
    // Its rows are not yet those of the form: the next snapshot reads and replays them first.
    if (khoiPhucCho().contains(model)) {
        (model->*MoLuoi::datLoi())(QSqlError(QStringLiteral("QMYSQL: Unable to execute query"),
                                             QStringLiteral("Lưới chưa đọc lại được từ máy chủ"),
                                             QSqlError::ConnectionError));
        return false;
    }
    // Nothing pending: only the read that ends a submission, which a grid holding what it last
    // read under its filter and order does not need.
    if (!model->isDirty()) {
        const QSqlQuery &q = model->query();
        if (q.isActive() && !model->lastError().isValid() && q.lastQuery() == (model->*MoLuoi::cauLenh())())
            return true;
        return docLaiGiuLuoi(model);
    }
    const int soDong = model->rowCount();
    const int soCot = model->columnCount();
    const MoLuoi::Tao taoChiSo = MoLuoi::tao();
    // A row as submitAll() hands it on: the cached values, with the fields to write marked.
    auto banGhi = [&](int r) {
        QSqlRecord rec = model->QSqlTableModel::record(r);
        for (int c = 0; c < soCot; ++c)
            rec.setValue(c, model->QSqlTableModel::data((model->*taoChiSo)(r, c, nullptr), Qt::EditRole));
        return rec;
    };
    const ODaGhi *daGhi = ODaGhi::theoDoi(model);
    // A new row's written fields are the snapshot's when nothing changed since.
    const bool dungAnh = anh && anh->m_model == model && !anh->m_theoDoi->daSua && !anh->m_theoDoi->daDocLai;
    int k = 0;
    auto dongMoi = [&](int r) {
        if (dungAnh) {
            while (k < anh->m_dong.size() && anh->m_dong.at(k).dong < r)
                ++k;
            if (k < anh->m_dong.size() && anh->m_dong.at(k).dong == r && anh->m_dong.at(k).kieu == AnhChupLuoi::Dong::Them)
                return DongChen{anh->m_dong.at(k).cot, anh->m_dong.at(k).giaTri};
        }
        return dongMoiCua(model, daGhi, r);
    };
    // The rows in their order, as submitAll() writes them; new rows side by side go together.
    QVector<DongChen> moi;
    QHash<QString, QSqlQuery> lenh;
    bool coGhi = false;   // a statement of the model's was answered
    for (int r = 0; r < soDong; ++r) {
        const QString dau = model->QSqlTableModel::headerData(r, Qt::Vertical, Qt::DisplayRole).toString();
        const QModelIndex o = (model->*taoChiSo)(r, 0, nullptr);
        if (dau == QLatin1String("*")) {
            // A row written by an earlier submitAll() is no longer dirty.
            if (!model->isDirty(o))
                continue;
            moi << dongMoi(r);
            continue;
        }
        bool ok = true;
        if (dau == QLatin1String("!")) {
            if (!model->isDirty(o))
                continue;
            ok = chenLoat(model, moi) && ghiDong(model, KieuGhi::Xoa, r, QSqlRecord(), &lenh);
        } else {
            bool sua = false;
            for (int c = 0; c < soCot && !sua; ++c)
                sua = model->isDirty((model->*taoChiSo)(r, c, nullptr));
            if (!sua)
                continue;
            ok = chenLoat(model, moi) && ghiDong(model, KieuGhi::Sua, r, banGhi(r), &lenh);
        }
        if (!ok)
            return false;
        coGhi = true;
    }
    coGhi = coGhi || !moi.isEmpty();
    if (!chenLoat(model, moi))
        return false;
    // Read again, as submitAll() does under manual submit: keys and defaults the server gave.
    return docLaiGiuLuoi(model, coGhi);
}

AnhChupLuoi::AnhChupLuoi(QSqlTableModel *model)
    : m_model(model), m_loc(model->filter()), m_theoDoi(std::make_shared<TheoDoi>())
{
    lamLaiKhoiPhuc(model);
    m_loc = model->filter();
    TheoDoi *t = m_theoDoi.get();
    // Rows copied when the connection closed are those read before: not a read.
    t->ketNoi = QObject::connect(model, &QAbstractItemModel::modelReset, [t, model] {
        if (!MoHinhKetNoi::laBanSao(model))
            t->daDocLai = true;
    });
    const auto suaLuoi = [t] { t->daSua = true; };
    t->sua << QObject::connect(model, &QAbstractItemModel::dataChanged, suaLuoi)
           << QObject::connect(model, &QAbstractItemModel::rowsInserted, suaLuoi)
           << QObject::connect(model, &QAbstractItemModel::rowsRemoved, suaLuoi)
           << QObject::connect(model, &QAbstractItemModel::headerDataChanged, suaLuoi);
    const int soDong = model->rowCount();
    const int soCot = model->columnCount();
    const MoLuoi::Tao taoChiSo = MoLuoi::tao();
    const ODaGhi *daGhi = ODaGhi::theoDoi(model);
    m_soDongCu = soDong;
    for (int r = 0; r < soDong; ++r) {
        const QString dau = model->headerData(r, Qt::Vertical, Qt::DisplayRole).toString();
        Dong d;
        d.dong = r;
        if (dau == QLatin1String("*"))
            d.kieu = Dong::Them;
        else if (dau == QLatin1String("!"))
            d.kieu = Dong::Xoa;
        else
            d.kieu = Dong::Sua;
        // Every cell of a new row reads dirty: its written ones are those it will insert, the
        // others keep the column's default on the retry. The values are those data() gives.
        if (d.kieu == Dong::Them) {
            DongChen ghi = dongMoiCua(model, daGhi, r);
            d.cot = std::move(ghi.cot);
            d.giaTri = std::move(ghi.giaTri);
        }
        for (int c = 0; c < soCot && d.kieu == Dong::Sua; ++c) {
            const QModelIndex i = (model->*taoChiSo)(r, c, nullptr);
            if (!model->isDirty(i))
                continue;
            d.cot << c;
            d.giaTri << model->data(i, Qt::EditRole);
        }
        if (d.kieu == Dong::Them)
            --m_soDongCu;
        else if (d.kieu == Dong::Xoa || !d.cot.isEmpty())
            m_suaDongCu = true;
        if (d.kieu != Dong::Sua || !d.cot.isEmpty())
            m_dong.append(std::move(d));
    }
}

void AnhChupLuoi::khoiPhuc(bool chuaRo)
{
    // Waiting for an earlier restore, the model was not written since: it stays as it is.
    if (khoiPhucCho().contains(m_model))
        return;
    QSqlTableModel *m = m_model;
    if (phucHoi(false)) {
        if (chuaRo) {
            if (!guiChuaRo().contains(m))
                QObject::connect(m, &QObject::destroyed, [m] { guiChuaRo().remove(m); });
            guiChuaRo().insert(m, std::make_shared<AnhChupLuoi>(*this));
        }
        return;
    }
    khoiPhucCho().insert(m, std::make_shared<AnhChupLuoi>(*this));
    QObject::connect(m, &QObject::destroyed, [m] { khoiPhucCho().remove(m); });
}

bool AnhChupLuoi::lamLaiKhoiPhuc(QSqlTableModel *model)
{
    const auto it = khoiPhucCho().constFind(model);
    if (it == khoiPhucCho().constEnd())
        return true;
    const std::shared_ptr<AnhChupLuoi> anh = it.value();
    // A save's snapshot comes before its transaction opens the connection: the read that puts
    // the rows back opens a lost one first.
    config_sqlconnect::damBaoKetNoi(model->database());
    // The failed save was one whose answer was left unknown, found stored since: the grid
    // shows the rows it stored, not them again as new.
    const bool daLuu = GiaoDich::lanTruocDaLuu(model->database());
    // The edits made since on the rows that save read, taken without redoing this restore.
    khoiPhucCho().remove(model);
    AnhChupLuoi sau(model);
    if (!anh->phucHoi(true, !daLuu)) {
        khoiPhucCho().insert(model, anh);
        return false;
    }
    anh->phatLaiSua(sau, daLuu);
    return true;
}

void AnhChupLuoi::phatLaiSua(const AnhChupLuoi &sau, bool daLuu)
{
    // The rows the failed save read: those read before it, then its new rows in their order,
    // put back as new ones where it stored nothing.
    QVector<int> dongMoi;
    for (const Dong &d : qAsConst(m_dong))
        if (d.kieu == Dong::Them)
            dongMoi << d.dong;
    const auto dongNay = [&](int r) {
        if (daLuu || r < m_soDongCu)
            return r < m_model->rowCount() ? r : -1;
        return r - m_soDongCu < dongMoi.size() ? dongMoi.at(r - m_soDongCu) : -1;
    };
    QVector<int> xoa;
    for (const Dong &d : sau.m_dong) {
        const int r = d.kieu == Dong::Them ? -1 : dongNay(d.dong);
        if (d.kieu == Dong::Sua && r >= 0)
            datODong(r, d);
        else if (d.kieu == Dong::Xoa && r >= 0)
            xoa << r;
    }
    for (const Dong &d : sau.m_dong) {
        if (d.kieu != Dong::Them)
            continue;
        const int r = m_model->rowCount();
        m_model->insertRows(r, 1);
        datODong(r, d);
    }
    std::sort(xoa.begin(), xoa.end(), std::greater<int>());
    for (int r : qAsConst(xoa))
        m_model->removeRows(r, 1);
}

bool AnhChupLuoi::phucHoi(bool docLai, bool phatLai)
{
    // revertAll() drops the new rows; the rows of the last select() stay, and so do the grid's
    // columns when the server is gone. It cannot unmark a written edit or removal of a stored
    // row, nor undo a re-read inside the failed transaction: then the model is read again, and
    // only under the filter it had at the snapshot, which keeps it to its own document.
    m_model->revertAll();
    if (docLai || m_theoDoi->daDocLai || (m_suaDongCu && m_daGui) || m_model->rowCount() != m_soDongCu
        || m_model->filter() != m_loc) {
        QSqlError loi;
        // No read row was written and the grid holds as many as before under its filter: a
        // re-read inside the failed save showed none of its new rows (a new document's grid
        // under a filter that reads nothing), so the replay alone puts it back.
        const bool nhuTruoc = !m_suaDongCu && m_model->rowCount() == m_soDongCu && m_model->filter() == m_loc;
        if (docDuoc(m_model, &loi)) {
            if (m_model->filter() != m_loc)
                m_model->setFilter(m_loc);
            m_model->select();
        } else if (docLai || (!nhuTruoc && (m_theoDoi->daDocLai || m_model->rowCount() != m_soDongCu))) {
            // The rows shown are those the failed save wrote, not those read before it.
            return false;
        }
        // Else the rows read before the save are still there: the replay restores the grid.
    }
    m_theoDoi->daDocLai = false;
    m_theoDoi->daSua = true;
    if (phatLai)
        phatLaiDong();
    return true;
}

bool AnhChupLuoi::khoiPhucTren(const AnhChupLuoi *daGui)
{
    if (!daGui)
        return phucHoi(true);
    // Each new row the unknown save sent is a stored row now: one of this snapshot's new rows
    // that holds the same values is that row, not another one.
    QVector<const Dong *> gui;
    for (const Dong &d : daGui->m_dong)
        if (d.kieu == Dong::Them)
            gui << &d;
    QVector<bool> gap(gui.size(), false);
    QVector<Dong> conLai;
    QVector<Dong> doi;  // a sent row changed since, found by its place
    for (const Dong &d : qAsConst(m_dong)) {
        bool cung = false;
        for (int j = 0; j < gui.size() && d.kieu == Dong::Them && !cung; ++j) {
            if (gap.at(j) || gui.at(j)->cot != d.cot)
                continue;
            cung = std::equal(d.giaTri.cbegin(), d.giaTri.cend(), gui.at(j)->giaTri.cbegin(), cungGiaTri);
            if (cung)
                gap[j] = true;
        }
        if (!cung)
            conLai << d;
    }
    for (int j = 0; j < gui.size(); ++j) {
        if (gap.at(j))
            continue;
        for (int k = 0; k < conLai.size(); ++k) {
            if (conLai.at(k).kieu == Dong::Them && conLai.at(k).dong == gui.at(j)->dong) {
                Dong d = conLai.takeAt(k);
                d.dong = j;  // the sent row's index among those sent
                doi << d;
                break;
            }
        }
    }
    if (!phucHoi(true, false))
        return false;
    // The stored row of each sent row: the first one that holds its values.
    QVector<int> dongLuu(gui.size(), -1);
    QVector<bool> daDung(m_model->rowCount(), false);
    for (int j = 0; j < gui.size(); ++j) {
        for (int r = 0; r < m_model->rowCount() && dongLuu.at(j) < 0; ++r) {
            if (daDung.at(r))
                continue;
            bool cung = true;
            for (int k = 0; k < gui.at(j)->cot.size() && cung; ++k)
                cung = cungGiaTri(m_model->index(r, gui.at(j)->cot.at(k)).data(Qt::EditRole), gui.at(j)->giaTri.at(k));
            if (cung) {
                dongLuu[j] = r;
                daDung[r] = true;
            }
        }
    }
    QVector<bool> daDoi(gui.size(), false);
    for (const Dong &d : qAsConst(doi)) {
        const int r = dongLuu.at(d.dong);
        daDoi[d.dong] = true;
        for (int k = 0; r >= 0 && k < d.cot.size(); ++k) {
            const QModelIndex o = m_model->index(r, d.cot.at(k));
            if (!cungGiaTri(o.data(Qt::EditRole), d.giaTri.at(k)))
                m_model->setData(o, d.giaTri.at(k), Qt::EditRole);
        }
    }
    // A sent row gone from the grid since was removed by the clerk.
    for (int j = 0; j < gui.size(); ++j)
        if (!gap.at(j) && !daDoi.at(j) && dongLuu.at(j) >= 0)
            m_model->removeRows(dongLuu.at(j), 1);
    for (Dong &d : conLai)
        if (d.kieu == Dong::Them)
            d.dong = qMin(d.dong, m_model->rowCount());
    m_dong = conLai;
    phatLaiDong();
    return true;
}

void AnhChupLuoi::datODong(int r, const Dong &d)
{
    for (int k = 0; k < d.cot.size(); ++k)
        m_model->setData(m_model->index(r, d.cot.at(k)), d.giaTri.at(k), Qt::EditRole);
}

void AnhChupLuoi::phatLaiDong()
{
    // New rows first, in their places, so every row is back where it stood; a model that
    // writes on row change takes one new row only while nothing else is pending.
    for (const Dong &d : qAsConst(m_dong)) {
        if (d.kieu != Dong::Them)
            continue;
        m_model->insertRows(d.dong, 1);
        datODong(d.dong, d);
    }
    for (const Dong &d : qAsConst(m_dong)) {
        if (d.kieu == Dong::Sua)
            datODong(d.dong, d);
    }
    for (const Dong &d : qAsConst(m_dong)) {
        if (d.kieu == Dong::Xoa)
            m_model->removeRows(d.dong, 1);
    }
}

bool nhanLuuTruoc(const QList<QSqlTableModel *> &models, const std::function<void()> &nhan, bool chiLuoi)
{
    if (models.isEmpty())
        return false;
    QSqlDatabase db = models.first()->database();
    const bool daLuu = GiaoDich::lanTruocDaLuu(db, models.first(), chiLuoi);
    // No save of these grids is left unknown (any more): the rows one sent are nobody's now,
    // and a restore left waiting is redone at once (the connection opened for the read may
    // have read the grid without them).
    if (!GiaoDich::conDauChuaRo(db, models.first()))
        for (QSqlTableModel *m : models) {
            guiChuaRo().remove(m);
            if (khoiPhucCho().contains(m))
                AnhChupLuoi::lamLaiKhoiPhuc(m);
        }
    if (!daLuu)
        return false;
    QList<AnhChupLuoi> anh;
    for (QSqlTableModel *m : models) {
        // A restore left waiting shows the rows the save stored, and the edits made since.
        khoiPhucCho().remove(m);
        anh << AnhChupLuoi(m);
    }
    if (nhan)
        nhan();
    for (int i = 0; i < models.size(); ++i) {
        const std::shared_ptr<AnhChupLuoi> gui = guiChuaRo().take(models.at(i));
        anh[i].datLoc(models.at(i)->filter());
        if (!anh[i].khoiPhucTren(gui.get()))
            anh[i].khoiPhuc();
    }
    GiaoDich::nhanLanTruoc(db, models.first());
    return true;
}

void datLocLuoi(QSqlTableModel *model, const QString &loc)
{
    if (model->filter() != loc)
        model->setFilter(loc);
}

void docLocLuoi(QSqlTableModel *model, const QString &loc)
{
    // setFilter() reads a model that was read before, under any filter.
    const bool daDoc = model->query().isActive();
    model->setFilter(loc);
    if (!daDoc)
        model->select();
}

bool dongSuaConDo(QSqlTableModel *m, QString *loi, QSqlError *loiCsdlGap)
{
    const QSqlRecord khoa = m->primaryKey();
    if (khoa.isEmpty())
        return true;
    QSqlQuery q(m->database());
    q.setForwardOnly(true);
    // Of every model, the columns of its table, not those a model adds of its own; of a
    // relational model, not the columns that show a relation's text in place of its key.
    const auto *quanHe = qobject_cast<const QSqlRelationalTableModel *>(m);
    const QSqlRecord cot = m->record();
    // The model's column of each value read after the 1, in order.
    QVector<int> cotDoc(cot.count(), -1);
    // Prepared at the first changed row: a grid with none costs the server nothing.
    bool daSoan = false;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString dau = m->QSqlTableModel::headerData(r, Qt::Vertical, Qt::DisplayRole).toString();
        if (dau == QLatin1String("*") || dau == QLatin1String("!"))
            continue;
        QVector<int> sua;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->isDirty(oLuoi(m, r, c)))
                sua << c;
        if (sua.isEmpty())
            continue;
        if (!daSoan) {
            QSqlDriver *dr = m->database().driver();
            QStringList dk;
            for (int i = 0; i < khoa.count(); ++i)
                dk << dr->escapeIdentifier(khoa.fieldName(i), QSqlDriver::FieldName) + QStringLiteral(" = ?");
            QStringList chon{QStringLiteral("1")};
            const QSqlRecord bang = m->database().record(m->tableName());
            for (int c = 0; c < cot.count(); ++c) {
                if (!bang.contains(cot.fieldName(c)) || (quanHe && quanHe->relation(c).isValid()))
                    continue;
                cotDoc[c] = chon.size();
                chon << dr->escapeIdentifier(cot.fieldName(c), QSqlDriver::FieldName);
            }
            q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 FOR UPDATE")
                          .arg(chon.join(QStringLiteral(", ")),
                               dr->escapeIdentifier(m->tableName(), QSqlDriver::TableName), dk.join(QStringLiteral(" AND "))));
            daSoan = true;
        }
        // The row as read: Qt's update finds it by the key it was read with, an edited key too.
        QStringList ma;
        for (int i = 0; i < khoa.count(); ++i) {
            const int c = cot.indexOf(khoa.fieldName(i));
            const QVariant v = c >= 0 && cotDoc.at(c) >= 0 ? m->QSqlQueryModel::data(oLuoi(m, r, c), Qt::EditRole)
                                                           : m->QSqlTableModel::record(r).value(khoa.fieldName(i));
            q.bindValue(i, v);
            ma << v.toString();
        }
        if (!q.exec()) {
            *loi = loiCsdl(q.lastError());
            *loiCsdlGap = q.lastError();
            return false;
        }
        if (!q.next()) {
            *loi = QStringLiteral("vì dòng %1 không còn nữa: người khác đã xóa dòng này sau khi bạn mở. "
                                  "Hãy mở lại để xem các dòng hiện có.")
                       .arg(ma.join(QStringLiteral(", ")));
            return false;
        }
        // A changed cell whose stored value is no longer the one read: someone else saved that
        // field since, and this save would write over it.
        for (int c : qAsConst(sua)) {
            if (c >= cotDoc.size() || cotDoc.at(c) < 0)
                continue;
            const QVariant daDoc = m->QSqlQueryModel::data(oLuoi(m, r, c), Qt::EditRole);
            const QVariant conLai = q.value(cotDoc.at(c));
            if (daDoc.isNull() == conLai.isNull() && (daDoc.isNull() || daDoc == conLai))
                continue;
            *loi = QStringLiteral("vì dòng %1 đã được người khác sửa sau khi bạn mở (%2). "
                                  "Hãy mở lại để xem giá trị hiện có.")
                       .arg(ma.join(QStringLiteral(", ")), cot.fieldName(c));
            return false;
        }
    }
    return true;
}

namespace {

// Attempts of a save whose transaction the server rolls back to end a deadlock.
const int kSoLanLuu = 4;

// One attempt of luuLuoi; *xungDot when the server rolled the transaction back by itself.
bool luuLuoiMotLan(const QList<QSqlTableModel *> &models, QString *loi, const GhiTruocLuoi &truoc, bool *xungDot)
{
    QList<AnhChupLuoi> anh;
    for (QSqlTableModel *m : models) {
        ghiVanBanDungHop(m);
        anh << AnhChupLuoi(m);
        anh.last().chuaGui();
    }
    GiaoDich gd(models.isEmpty() ? QSqlDatabase::database() : models.first()->database());
    if (!models.isEmpty())
        gd.datChu(models.first(), !truoc);
    auto that = [&](const QString &text, const QSqlError &e = QSqlError()) {
        *xungDot = gd.biHuyDoXungDot(e);
        gd.huy();
        for (AnhChupLuoi &a : anh)
            a.khoiPhuc(gd.chuaRo());
        *loi = text;
        return false;
    };
    if (!gd.moDau())
        return that(gd.loi());
    QString loiTruoc;
    if (truoc && !truoc(&loiTruoc))
        return that(loiTruoc);
    // Before any write, so the grids keep every edit as it stands, the lost row's too.
    for (QSqlTableModel *m : models) {
        QString mat;
        QSqlError e;
        if (!dongSuaConDo(m, &mat, &e)) {
            // A failed read goes as any failure (a deadlock runs the save again).
            if (e.isValid())
                return that(mat, e);
            // A row gone, nothing written yet: the grids stay as they are, its edit too.
            gd.huy();
            *loi = mat;
            return false;
        }
    }
    for (int i = 0; i < models.size(); ++i) {
        QSqlTableModel *m = models.at(i);
        if (!guiLuoi(m, &anh[i]))
            return that(loiCsdl(m->lastError()), m->lastError());
    }
    if (!gd.xacNhan())
        return that(gd.loi());
    return true;
}

} // namespace

bool luuThuLai(const LanLuu &lan, QString *loi)
{
    for (int soLan = 1;; ++soLan) {
        bool xungDot = false;
        QString text;
        if (lan(&text, &xungDot))
            return true;
        if (!xungDot || soLan == kSoLanLuu) {
            if (xungDot) {
                const QString lyDo = loiCsdl(QSqlError(QString(), QString(), QSqlError::TransactionError,
                                                       QStringLiteral("1213")));
                if (!text.contains(lyDo))
                    text = chuLoi(text, lyDo);
            }
            if (loi)
                *loi = text;
            return false;
        }
        // Everything is as before the save: it runs once more after a short, uneven pause,
        // so that two clients that met do not meet again.
        qWarning().noquote() << "Luu lai sau xung dot khoa, lan" << soLan << ":" << text;
        QThread::msleep(static_cast<unsigned long>(40 * soLan + QRandomGenerator::global()->bounded(60)));
    }
}

void ghiVaoCot(QSqlTableModel *model, const QString &cot, const QVariant &v)
{
    const int c = model->fieldIndex(cot);
    if (c < 0)
        return;
    for (int r = 0, n = model->rowCount(); r < n; ++r)
        model->setData(model->index(r, c), v, Qt::EditRole);
}

bool luuLuoi(const QList<QSqlTableModel *> &models, QString *loi, const GhiTruocLuoi &truoc)
{
    // An earlier save of these grids alone left unknown and found stored: they show its rows.
    nhanLuuTruoc(models, {}, true);
    return luuThuLai([&](QString *text, bool *xungDot) { return luuLuoiMotLan(models, text, truoc, xungDot); }, loi);
}

bool luuLuoiHoacBaoLoi(QWidget *parent, const QList<QSqlTableModel *> &models)
{
    QString loi;
    if (luuLuoi(models, &loi))
        return true;
    return baoLoi(parent, QStringLiteral("Lỗi"), QStringLiteral("Không lưu được ") + loi);
}

void hienMenuDong(QTableView *view, QMenu *menu, const QPoint &pos)
{
    menu->popup(view->viewport()->mapToGlobal(pos));
    const QModelIndex i = view->indexAt(pos);
    // A read-only row (a marked line) becomes current too: the action decides what it may do.
    if (i.isValid() && view->selectionModel())
        view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    else
        view->setCurrentIndex(QModelIndex());
}

int chonDongMenu(QTableView *view, const QPoint &pos)
{
    const int row = view->rowAt(pos.y());
    QItemSelectionModel *chon = view->selectionModel();
    if (row < 0 || !chon)
        return -1;
    // The column the user was in, else the first one shown.
    int cot = view->currentIndex().isValid() ? view->currentIndex().column() : -1;
    if (cot < 0 || view->isColumnHidden(cot))
        cot = view->horizontalHeader()->logicalIndexAt(0);
    const QModelIndex o = view->model()->index(row, qMax(cot, 0));
    if (chon->isRowSelected(row, QModelIndex()))
        chon->setCurrentIndex(o, QItemSelectionModel::NoUpdate);
    else
        chon->setCurrentIndex(o, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return row;
}

int dongHienTai(const QTableView *view)
{
    QModelIndex i = view->currentIndex();
    if (!i.isValid())
        return -1;
    for (auto *p = qobject_cast<const QAbstractProxyModel *>(i.model()); p;
         p = qobject_cast<const QAbstractProxyModel *>(i.model()))
        i = p->mapToSource(i);
    return i.row();
}

QModelIndex oLuoi(const QSqlTableModel *model, int row, int column)
{
    return (model->*MoLuoi::tao())(row, column, nullptr);
}

bool laDongMoi(const QSqlTableModel *model, int row)
{
    // QSqlTableModel marks an inserted row "*" in its row header.
    return model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("*");
}

bool coMaTrongDongMoi(const QSqlTableModel *model, int column)
{
    const int soDong = model->rowCount();
    for (int r = 0; r < soDong; ++r)
        if (laDongMoi(model, r) && oLuoi(model, r, column).data(Qt::EditRole).toString().trimmed().isEmpty())
            return true;
    return false;
}

const QString CHU_MA_TRONG = QStringLiteral("Xin hãy điền mã cho dòng mới");

bool kiemTraMaDongMoi(QWidget *parent, const QSqlTableModel *model, int column)
{
    if (coMaTrongDongMoi(model, column))
        return baoLoi(parent, QStringLiteral("Thiếu thông tin"), CHU_MA_TRONG);
    return true;
}

namespace {
// Opens no editor: the cells of its column are shown, never edited.
class KhongSua : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return nullptr;
    }
};
// Opens an editor on the rows not yet stored only.
class ChiSuaDongMoi : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *m = qobject_cast<const QSqlTableModel *>(index.model());
        if (!m || !laDongMoi(m, index.row()))
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
};
} // namespace

void khoaMaDaLuu(QTableView *view, int column)
{
    view->setItemDelegateForColumn(column, new ChiSuaDongMoi(view));
}

void khoaCotMa(QTableView *view, int column)
{
    view->setItemDelegateForColumn(column, new KhongSua(view));
}

void anCotTuDanh(QTableView *view)
{
    const QAbstractItemModel *m = view->model();
    while (const auto *p = qobject_cast<const QAbstractProxyModel *>(m))
        m = p->sourceModel();
    const auto *bang = qobject_cast<const QSqlQueryModel *>(m);
    if (!bang)
        return;
    const QSqlRecord r = bang->record();
    for (int c = 0; c < r.count(); ++c)
        if (r.field(c).isAutoValue())
            view->hideColumn(c);
}
