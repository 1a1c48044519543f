/*
 * Builds SQL conditions as small trees and writes them out with placeholders. A DQWhere holds a
 * shared pointer to a constant node, so joining two conditions makes a new node over the existing
 * ones and leaves them unchanged. toSql hands the root to viet, which walks the tree from left to
 * right, adding text to sql and values to binds. A condition without a node is null: it restricts
 * nothing and drops out when joined.
 */
#include "dqwhere.h"
#include "dqnoibo.h"

#include <QSqlDriver>

// SoSanh uses cot, toanTu and giaTri; VanBan uses dieuKien and thamSo; Va and Hoac use trai and
// phai. ghep sets those two only from non-null conditions, so viet follows them without a test.
struct DQWhere::Nut
{
    enum Kieu { SoSanh, VanBan, Va, Hoac };
    Kieu kieu = SoSanh;
    QString cot;
    QString toanTu;
    QVariant giaTri;
    QString dieuKien;
    QVariantList thamSo;
    QSharedPointer<const Nut> trai;
    QSharedPointer<const Nut> phai;
};

namespace {

// The operators a comparison may use, as written into the statement.
QString toanTuSql(const QString &op)
{
    // The operator becomes part of the statement text, so only entries of the list below pass.
    // Spacing and case are evened out first: " Not   like" comes back as "NOT LIKE".
    const QString o = op.simplified().toLower();
    static const char *const choPhep[] = {"=", "!=", "<>", "<", "<=", ">", ">=", "like", "not like"};
    for (const char *c : choPhep)
        if (o == QLatin1String(c))
            return o.toUpper();
    return QString();
}

// Values are appended in the order their "?" are written, left branch before right, as positional
// binding needs. On false, sql and binds may already hold part of the condition, so the caller
// must discard them.
bool viet(const QSharedPointer<const DQWhere::Nut> &n, const QSqlDriver *driver, QString *sql,
          QVariantList *binds, QString *loi)
{
    switch (n->kieu) {
    case DQWhere::Nut::SoSanh: {
        const QString cot = dqnoibo::tenSql(driver, n->cot);
        if (cot.isEmpty()) {
            *loi = QStringLiteral("Tên cột không hợp lệ: %1").arg(n->cot);
            return false;
        }
        const QString op = toanTuSql(n->toanTu);
        if (op.isEmpty()) {
            *loi = QStringLiteral("Toán tử không hợp lệ: %1").arg(n->toanTu);
            return false;
        }
        *sql += cot + QLatin1Char(' ') + op + QLatin1String(" ?");
        binds->append(dqnoibo::chuanHoa(n->giaTri));
        return true;
    }
    // The parentheses keep an OR inside the text apart from a surrounding AND: "A = 1 OR B = 2"
    // joined with a comparison on C gives ((A = 1 OR B = 2) AND C = ?), quoting aside.
    case DQWhere::Nut::VanBan:
        *sql += QLatin1Char('(') + n->dieuKien + QLatin1Char(')');
        for (const QVariant &v : n->thamSo)
            binds->append(dqnoibo::chuanHoa(v));
        return true;
    case DQWhere::Nut::Va:
    case DQWhere::Nut::Hoac:
        *sql += QLatin1Char('(');
        if (!viet(n->trai, driver, sql, binds, loi))
            return false;
        *sql += n->kieu == DQWhere::Nut::Va ? QLatin1String(" AND ") : QLatin1String(" OR ");
        if (!viet(n->phai, driver, sql, binds, loi))
            return false;
        *sql += QLatin1Char(')');
        return true;
    }
    return false;
}

} // namespace

DQWhere::DQWhere() = default;

QString DQWhere::mauChua(const QString &text)
{
    QString t = text.normalized(QString::NormalizationForm_C);
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    // Empty text gives "%%", which matches any value that is not NULL.
    return QLatin1Char('%') + t + QLatin1Char('%');
}

DQWhere DQWhere::chuaTrongCot(const QStringList &columns, const QString &text)
{
    const QString mau = mauChua(text);
    // Starts null, so the first OR yields the bare comparison; columns A, B and C end up as ((A OR
    // B) OR C).
    DQWhere w;
    for (const QString &cot : columns)
        w = w || DQWhere(cot, QStringLiteral("like"), mau);
    return w;
}

DQWhere::DQWhere(const QString &column, const QString &op, const QVariant &value)
{
    auto n = QSharedPointer<Nut>::create();
    n->kieu = Nut::SoSanh;
    n->cot = column;
    n->toanTu = op;
    n->giaTri = value;
    m_nut = n;
}

DQWhere::DQWhere(const QString &condition, const QVariantList &binds)
{
    // Blank text leaves the condition null, and binds go unused.
    if (condition.trimmed().isEmpty())
        return;
    auto n = QSharedPointer<Nut>::create();
    n->kieu = Nut::VanBan;
    n->dieuKien = condition;
    n->thamSo = binds;
    m_nut = n;
}

// A null side is dropped under OR just as under AND: null OR b is b, not a condition true for
// every row.
DQWhere DQWhere::ghep(const DQWhere &a, const DQWhere &b, bool va)
{
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    auto n = QSharedPointer<Nut>::create();
    n->kieu = va ? Nut::Va : Nut::Hoac;
    n->trai = a.m_nut;
    n->phai = b.m_nut;
    DQWhere w;
    w.m_nut = n;
    return w;
}

DQWhere DQWhere::operator&&(const DQWhere &other) const
{
    return ghep(*this, other, true);
}

DQWhere DQWhere::operator||(const DQWhere &other) const
{
    return ghep(*this, other, false);
}

bool DQWhere::isNull() const
{
    return m_nut.isNull();
}

QVariant DQWhere::left() const
{
    return m_nut && m_nut->kieu == Nut::SoSanh ? QVariant(m_nut->cot) : QVariant();
}

QString DQWhere::op() const
{
    return m_nut && m_nut->kieu == Nut::SoSanh ? m_nut->toanTu : QString();
}

QVariant DQWhere::right() const
{
    return m_nut && m_nut->kieu == Nut::SoSanh ? m_nut->giaTri : QVariant();
}

bool DQWhere::toSql(const QSqlDriver *driver, QString *sql, QVariantList *binds, QString *loi) const
{
    // Nothing is written for a null condition, so the caller has to test isNull before adding
    // WHERE, as DQSharedQuery::exec does.
    if (!m_nut)
        return true;
    return viet(m_nut, driver, sql, binds, loi);
}
