/*
 * Runs a finder's search and hands the picked row's value to whoever listens. The typed text
 * becomes a condition in buildFilter, chayMau puts it and the finder's own conditions into the
 * template, and setQuery executes the result and loads the model shown through the proxy. A double
 * click then emits sendData. The headings are kept in m_tieuDe because a new query resets the
 * model's columns, and the last error text is kept in m_loi.
 */
#include "basefind.h"
#include "bansao.h"
#include "lenhgiu.h"
#include "baoloi.h"
#include "ui_basefind.h"

#include "chuoitab.h"
#include "customproxymodel.h"
#include "dqwhere.h"
#include "cotluoi.h"
#include "mohinhsql.h"

#include <QDebug>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

BaseFind::BaseFind(QWidget *parent)
    : QDialog(parent), ui(new Ui::BaseFind), m_model(new MoHinhTruyVan), m_proxy(new CustomProxyModel)
{
    // setupUi names the dialog "BaseFind" and connects the slots by name; a name given
    // before it stays.
    const QString ten = objectName();
    ui->setupUi(this);
    if (!ten.isEmpty())
        setObjectName(ten);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->lineEdit, &QLineEdit::returnPressed, ui->pushButton, &QPushButton::click);
    // Otherwise Cancel becomes the default button and Enter in the search line closes the
    // dialog after searching.
    for (QAbstractButton *b : ui->buttonBox->buttons())
        if (auto *pb = qobject_cast<QPushButton *>(b))
            pb->setAutoDefault(false);
    m_proxy->setSourceModel(m_model);
    ui->tableViewDs->setModel(m_proxy);
    ChuoiTab::chonBangPhim(ui->tableViewDs);
    ui->lineEdit->setPlaceholderText(getHint());
}

BaseFind::~BaseFind()
{
    // Neither model has a parent, so both are freed here from the outside in: the view lets go of
    // the proxy, and the proxy goes before the source model it reads.
    ui->tableViewDs->setModel(nullptr);
    delete m_proxy;
    delete m_model;
    delete ui;
}

QString BaseFind::getSql()
{
    return QString();
}

void BaseFind::setTitle(const QString &title)
{
    m_title = title;
    setWindowTitle(title);
    ui->lineEdit->setPlaceholderText(getHint());
}

QString BaseFind::getHint()
{
    return QString();
}

QList<DQWhere> BaseFind::dieuKienRieng() const
{
    return {};
}

bool BaseFind::setQuery(const QString &sql, const QVariantList &binds)
{
    // The program's statement: a search that meets a lost connection runs once more after the reopen.
    LenhGiu q;
    bool ok = q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    // After a failed prepare the && skips exec(), so the error reported is that of the prepare.
    ok = ok && q.exec();
    qDebug() << "BaseFind:" << sql << binds;
    m_loi = ok ? QString() : q.loi();
    if (!ok) {
        qWarning() << "BaseFind:" << m_loi;
        // A failed search shows nothing rather than the previous rows; lost with a connection
        // that stays closed, it runs at the next opening.
        if (!MoHinhKetNoi::docKhiMo(m_model, QLatin1String(QSqlDatabase::defaultConnection), sql, binds))
            m_model->setQuery(QSqlQuery());
        return false;
    }
    m_model->setQuery(q);
    datTieuDeCot(m_model, m_tieuDe);
    return true;
}

bool BaseFind::chayMau(const DQWhere &boLoc, const QString &duoi)
{
    QList<DQWhere> dieuKien;
    // Position decides the placeholder: the search filter is item 0 and answers "%1", the finder's
    // first own condition is item 1 and answers "%2".
    dieuKien << boLoc << dieuKienRieng();
    const QString mau = getSql();
    const QSqlDriver *driver = QSqlDatabase::database().driver();
    // Takes all the digits, so "%12" is placeholder 12, not "%1" followed by a 2. A literal
    // percent sign before a digit in a template would be read as a placeholder too.
    static const QRegularExpression choTrong(QStringLiteral("%(\\d+)"));

    // Conditions go in where their placeholders stand, so the binds follow the text order.
    QString sql;
    QVariantList binds;
    // End of the template text copied so far. For "WHERE %1 AND %2" the loop copies "WHERE ",
    // writes condition 1, copies " AND ", writes condition 2, and the rest follows after the loop.
    int tu = 0;
    auto it = choTrong.globalMatch(mau);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int so = m.captured(1).toInt();
        sql += mau.mid(tu, m.capturedStart() - tu);
        tu = m.capturedEnd();
        // A number without a condition stops the search and empties the table, so the statement is
        // never run with a gap in it.
        if (so < 1 || so > dieuKien.size()) {
            m_loi = QStringLiteral("Mẫu câu lệnh có chỗ trống %1 không có điều kiện").arg(so);
            qWarning() << "BaseFind:" << m_loi;
            m_model->setQuery(QSqlQuery());
            return false;
        }
        const DQWhere &w = dieuKien.at(so - 1);
        // A null condition must still leave valid SQL: with no search text set, "WHERE %1 AND %2"
        // starts as "WHERE 1 = 1 AND ".
        if (w.isNull()) {
            sql += QLatin1String("1 = 1");
            continue;
        }
        QString phan;
        if (!w.toSql(driver, &phan, &binds, &m_loi)) {
            qWarning() << "BaseFind:" << m_loi;
            m_model->setQuery(QSqlQuery());
            return false;
        }
        sql += phan;
    }
    // The tail is joined after the scan, so placeholders in it are not replaced.
    sql += mau.mid(tu) + duoi;
    return setQuery(sql, binds);
}

bool BaseFind::napDanhSachDau(int soDong)
{
    // A null filter makes "%1" always true, while the finder's own conditions still apply; with
    // soDong 50 the tail is " LIMIT 50".
    return chayMau(DQWhere(), QStringLiteral(" LIMIT %1").arg(soDong));
}

DQWhere BaseFind::buildFilter(const QString &text) const
{
    return DQWhere::chuaTrongCot(searchColumns, text);
}

void BaseFind::on_pushButton_clicked()
{
    chayMau(buildFilter(ui->lineEdit->text()));
}

void BaseFind::on_tableViewDs_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The finder must have set its return column: at the default of -1 the index is invalid and an
    // empty value is sent.
    const QVariant v = m_model->index(index.row(), m_cotTraVe).data(Qt::DisplayRole);
    emit sendData(v);
    ui->labelStatus->setText(QStringLiteral("%1 has added!").arg(v.toString()));
    // The one-value signal has already gone out here, so a receiver connected to both overloads is
    // called twice for one pick.
    if (m_haiGiaTri) {
        const QVariant w = m_model->index(index.row(), m_cotTraVe2).data(Qt::DisplayRole);
        emit sendData(v, w);
    }
    // Without setCloseOnPick the dialog stays open and further rows can be picked.
    if (m_dongKhiChon)
        accept();
}

void BaseFind::on_buttonBox_accepted() {}

void BaseFind::setHeader(int column, const QString &title)
{
    // Stored for the queries to come, then applied at once to the columns already loaded.
    m_tieuDe.insert(column, title);
    datTieuDeCot(m_model, {{column, title}});
}

void BaseFind::setResizeToContents(int column)
{
    datCheDoCot(ui->tableViewDs->horizontalHeader(), column, QHeaderView::ResizeToContents);
}

void BaseFind::setStretch(int column)
{
    datCheDoCot(ui->tableViewDs->horizontalHeader(), column, QHeaderView::Stretch);
}

void BaseFind::hideColumn(int column)
{
    ui->tableViewDs->hideColumn(column);
}

void BaseFind::datCot(const QList<Cot> &cot)
{
    for (int i = 0; i < cot.size(); ++i) {
        const Cot &c = cot.at(i);
        if (!c.tieuDe.isEmpty())
            m_tieuDe.insert(i, c.tieuDe);
        // TuongTac matches neither branch, so such a column keeps the resize mode it already has.
        if (c.doRong == TheoNoiDung)
            setResizeToContents(i);
        else if (c.doRong == GianRa)
            setStretch(i);
        if (c.laChu)
            setTextColumn(i);
    }
    datTieuDeCot(m_model, m_tieuDe);
}

void BaseFind::setTextColumn(int column)
{
    m_proxy->mapText.insert(column, true);
}
