#include "testsupport.h"
#include "maychurieng.h"

#include "common.h"
#include "config_sqlconnect.h"
#include "lenhgiu.h"
#include "lamtron.h"
#include "lenhmysql.h"
#include "luoidanhmuc.h"
#include "mohinhsql.h"
#include "qdateeditex.h"
#include "qsqlrmodel.h"
#include "section.h"
#include "sqlrelationaltablemodel.h"

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSignalSpy>
#include <QSqlTableModel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace TestSupport;

namespace {


// Reaches an index beyond the rows, as a view scrolled past a shrinking model can.
class RModelThu : public QsqlRModel
{
public:
    using QsqlRModel::QsqlRModel;
    using QAbstractItemModel::createIndex;
};

} // namespace

class TstCore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void lamTron_data();
    void lamTron();
    void dateEditEx();
    void section();

    void relation();
    void cauLenh_khongQuanHe();
    void cauLenh_kieuNoi_data();
    void cauLenh_kieuNoi();
    void cauLenh_trungTen();
    void sapXep();
    void suaQuanHe();
    void cotChiDoc();
    void qsqlRModel();

    void luuLuoiThuTu();
    void luuLuoiDocLaiMotLenh();
    void thuKetNoiDs();
    void luuLuoiLoi_data();
    void luuLuoiLoi();
    void luuLuoiDongLon();
    void luuLuoiSuaTrongGhiTruoc();
    void luuLuoiMatDiemLuu();
    void luuLuoiTruocKhiChen();
    void oDaGhi();
    void banGhiMoiChung();
    void docLaiMatKetNoi();
    void moChiQuaChuongTrinh_data();
    void moChiQuaChuongTrinh();
    void docDanhSachTieuDe();
    void luuLuoiKieu_data();
    void luuLuoiKieu();
    void docLocLuoiMotLan_data();
    void docLocLuoiMotLan();
    void thuVienMay();
    void docTungDong();
    void choDenKhiXong();
};

void TstCore::initTestCase()
{
    const char *const ddl[] = {
        "CREATE TABLE TST_U (UK INT NOT NULL PRIMARY KEY, UN VARCHAR(50), TEN VARCHAR(50))",
        "CREATE TABLE TST_V (VK INT NOT NULL PRIMARY KEY, TEN VARCHAR(50))",
        "CREATE TABLE TST_T (K INT NOT NULL PRIMARY KEY, R INT, N INT)",
        "CREATE TABLE TST_T2 (K INT NOT NULL PRIMARY KEY, R INT, N INT, TEN VARCHAR(50))",
        "INSERT INTO TST_U VALUES (1, 'Một', 'U một'), (2, 'Hai', 'U hai'), (3, 'Ba', 'U ba')",
        "INSERT INTO TST_V VALUES (1, 'V một'), (2, 'V hai')",
        "INSERT INTO TST_T VALUES (10, 1, 1), (11, 2, 2), (12, 9, 1), (13, 1, 2)",
        "INSERT INTO TST_T2 VALUES (10, 1, 2, 'T mười')",
        "CREATE TABLE TST_LOAI_THUNG (LOAITHUNGID INT NOT NULL PRIMARY KEY, TEN VARCHAR(50))",
        "CREATE TABLE TST_NHU_CAU (LOAITHUNGID INT NOT NULL, KHID VARCHAR(20) NOT NULL, SO_LUONG INT, "
        "PRIMARY KEY (LOAITHUNGID, KHID))",
        "INSERT INTO TST_LOAI_THUNG VALUES (1, 'Thùng kín'), (2, 'Thùng lửng'), (3, 'Thùng đông lạnh')",
        "INSERT INTO TST_NHU_CAU VALUES (1, 'KH01', 2)",
        "CREATE TABLE TST_DONG (ID INT AUTO_INCREMENT PRIMARY KEY, MA VARCHAR(20) NOT NULL UNIQUE, "
        "TEN MEDIUMTEXT, SL INT DEFAULT 5)",
        "CREATE TABLE TST_KIEU (ID INT AUTO_INCREMENT PRIMARY KEY, I INT, U INT UNSIGNED, LL BIGINT, D DOUBLE, "
        "B BOOLEAN, S VARCHAR(50), NG DATE, GI TIME(3), NGG DATETIME(3), BL BLOB, DEF INT DEFAULT 42, "
        "DEC_ DECIMAL(12,2) DEFAULT 1.5)",
        "CREATE TABLE TST_KIEU_QT LIKE TST_KIEU",
    };
    for (const char *s : ddl)
        QVERIFY2(chay(QString::fromUtf8(s)), s);
}

void TstCore::lamTron_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<uint>("n");
    QTest::addColumn<double>("ketQua");
    QTest::newRow("2.5") << 2.5 << 0u << 3.0;
    QTest::newRow("-2.5 halves up") << -2.5 << 0u << -2.0;
    QTest::newRow("-2.6") << -2.6 << 0u << -3.0;
    QTest::newRow("-0.5") << -0.5 << 0u << 0.0;
    QTest::newRow("2.4999") << 2.4999 << 0u << 2.0;
    QTest::newRow("1.25 one decimal") << 1.25 << 1u << 1.3;
    QTest::newRow("money") << 8855000.5 << 0u << 8855001.0;
    QTest::newRow("whole") << 770000000.0 << 0u << 770000000.0;
}

void TstCore::lamTron()
{
    QFETCH(double, x);
    QFETCH(uint, n);
    QFETCH(double, ketQua);
    QCOMPARE(::lamTron(x, n), ketQua);
}

void TstCore::dateEditEx()
{
    QDateEditEx e;
    e.show();
    e.setDate(QDate(2024, 3, 15));
    QCOMPARE(e.nullDate(), QDate(2024, 3, 15));
    QVERIFY(e.text() != QLatin1String("Null"));

    e.setDate(QDate());
    QCOMPARE(e.text(), QStringLiteral("Null"));
    QVERIFY(e.nullDate().isNull());

    e.setDate(QDate(2023, 12, 31));
    e.clear();
    QCOMPARE(e.text(), QStringLiteral("Null"));
    QVERIFY(e.nullDate().isNull());

    // The minimum date picked by hand cannot be told from no date.
    e.QDateEdit::setDate(e.minimumDate());
    QVERIFY(e.nullDate().isNull());

    // Through the property, as a form mapper would.
    QVERIFY(e.setProperty("nullDate", QDate(2025, 1, 2)));
    QCOMPARE(e.property("nullDate").toDate(), QDate(2025, 1, 2));
    QVERIFY(e.setProperty("nullDate", QDate()));
    QVERIFY(e.property("nullDate").toDate().isNull());

    QDateEditEx rong(QDate(), nullptr);
    QCOMPARE(rong.text(), QStringLiteral("Null"));
    QDateEditEx co(QDate(2024, 2, 29), nullptr);
    QCOMPARE(co.nullDate(), QDate(2024, 2, 29));
}

void TstCore::section()
{
    QWidget cuaSo;
    auto *khung = new QVBoxLayout(&cuaSo);
    auto *ps = new Section(QStringLiteral("Chi tiết"), 30);
    khung->addWidget(ps);
    khung->addStretch();
    Section &s = *ps;
    auto *nut = s.findChild<QToolButton *>();
    auto *vung = s.findChild<QScrollArea *>();
    QVERIFY(nut && vung);
    QCOMPARE(nut->text(), QStringLiteral("Chi tiết"));
    QVERIFY(nut->isCheckable() && !nut->isChecked());

    auto *lop = new QVBoxLayout;
    auto *nhan = new QLabel(QStringLiteral("Nội dung"));
    nhan->setFixedHeight(80);
    lop->addWidget(nhan);
    s.setContentLayout(lop);
    cuaSo.resize(300, 400);
    cuaSo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cuaSo));
    QCOMPARE(vung->maximumHeight(), 0);   // only the title row
    const int dong = s.height();
    const int cao = lop->sizeHint().height();
    QVERIFY(cao >= 80);

    nut->click();
    QCOMPARE(nut->arrowType(), Qt::DownArrow);
    QTRY_COMPARE(vung->maximumHeight(), cao);
    QTRY_COMPARE(s.maximumHeight(), s.minimumHeight());
    QTRY_VERIFY(s.height() >= dong + cao - 1);

    nut->click();
    QCOMPARE(nut->arrowType(), Qt::RightArrow);
    QTRY_COMPARE(vung->maximumHeight(), 0);
    QTRY_VERIFY(s.height() <= dong + 1);

    // A new content layout replaces the old one, which is deleted, and sets new heights
    // (measured while the form is being built, before its widgets are shown).
    cuaSo.hide();
    QPointer<QLayout> cu(lop);
    auto *lop2 = new QVBoxLayout;
    auto *nhan2 = new QLabel(QStringLiteral("Nội dung khác"));
    nhan2->setFixedHeight(150);
    lop2->addWidget(nhan2);
    s.setContentLayout(lop2);
    QVERIFY(cu.isNull());
    QCOMPARE(vung->layout(), lop2);
    cuaSo.show();
    nut->click();
    QTRY_COMPARE(vung->maximumHeight(), lop2->sizeHint().height());
    QVERIFY(vung->maximumHeight() > cao);
}

void TstCore::relation()
{
    SqlRelation macDinh;
    QVERIFY(!macDinh.isValid());
    QCOMPARE(macDinh.getJoinKind(), int(SqlRelation::LEFT));

    SqlRelation r(QStringLiteral("TST_U"), QStringLiteral("UK"), QStringLiteral("UN"), SqlRelation::INNER);
    QVERIFY(r.isValid());
    const SqlRelation ban(r);
    QCOMPARE(ban.tableName(), QStringLiteral("TST_U"));
    QCOMPARE(ban.indexColumn(), QStringLiteral("UK"));
    QCOMPARE(ban.displayColumn(), QStringLiteral("UN"));
    QCOMPARE(ban.getJoinKind(), int(SqlRelation::INNER));
    QVERIFY(ban.QSqlRelation::tableName().isEmpty());   // the base's names stay empty
    SqlRelation gan;
    gan = r;
    QCOMPARE(gan.property("joinKind").toInt(), int(SqlRelation::INNER));
    QVERIFY(gan.setProperty("joinKind", int(SqlRelation::OUTER)));
    QCOMPARE(gan.getJoinKind(), int(SqlRelation::OUTER));

    const SqlRelation tuQt(QSqlRelation(QStringLiteral("TST_U"), QStringLiteral("UK"), QStringLiteral("UN")));
    QCOMPARE(tuQt.getJoinKind(), int(SqlRelation::RIGHT));
    QCOMPARE(tuQt.displayColumn(), QStringLiteral("UN"));

    // Entries up to the column, empty ones before it; nothing for negative columns.
    SqlRelationalTableModel m(nullptr, QSqlDatabase::database());
    m.setRelation(-1, r);
    QVERIFY(!m.relation(0).isValid());
    m.setRelation(5, r);
    for (int c = 0; c < 5; ++c) {
        QVERIFY(!m.relation(c).isValid());
        QVERIFY(!m.relationModel(c));
    }
    QVERIFY(m.relation(5).isValid());
    QVERIFY(!m.relation(6).isValid());
    QVERIFY(!m.relationModel(-1) && !m.relationModel(6));

    // The related model is made once, as a child of the model, over the related table.
    SqlRelationalTableModel *lq = m.relationModel(5);
    QVERIFY(lq);
    QCOMPARE(lq->parent(), &m);
    QCOMPARE(lq->tableName(), QStringLiteral("TST_U"));
    QCOMPARE(lq->rowCount(), 3);
    QCOMPARE(m.relationModel(5), lq);
}

void TstCore::cauLenh_khongQuanHe()
{
    SqlRelationalTableModel m(nullptr, QSqlDatabase::database());
    QVERIFY(m.selectStatement().isEmpty());
    m.setTable(QStringLiteral("TST_T"));
    QCOMPARE(m.selectStatement(), QStringLiteral("SELECT TST_T.`K`, TST_T.`R`, TST_T.`N` FROM TST_T"));
    QVERIFY2(m.select(), qPrintable(m.lastError().text()));
    QCOMPARE(m.rowCount(), 4);
    QCOMPARE(m.columnCount(), 3);

    m.setFilter(QStringLiteral("N = 1"));
    m.setGroupBy(QStringLiteral("TST_T.`N`"));
    m.addSelectColumn(QStringLiteral("COUNT(*) AS SO"));
    m.addSelectColumn(QStringLiteral("MAX(K) AS LON"));
    QCOMPARE(m.selectStatement(),
             QStringLiteral("SELECT TST_T.`K`, TST_T.`R`, TST_T.`N` ,COUNT(*) AS SO ,MAX(K) AS LON  FROM TST_T "
                            "WHERE (N = 1)  GROUP BY TST_T.`N`"));
    m.setFilter(QString());
    m.clearSelectColumns();
    m.setGroupBy(QString());
    QCOMPARE(m.selectStatement(), QStringLiteral("SELECT TST_T.`K`, TST_T.`R`, TST_T.`N` FROM TST_T"));

    // Grouping that runs: one row per N with its count.
    m.setGroupBy(QStringLiteral("TST_T.`N`"));
    m.addSelectColumn(QStringLiteral("COUNT(*) AS SO"));
    QVERIFY(m.select());
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.record(0).value(QStringLiteral("SO")).toInt() + m.record(1).value(QStringLiteral("SO")).toInt(), 4);

    // clear() empties the texts, not the relations.
    m.setRelation(1, SqlRelation(QStringLiteral("TST_U"), QStringLiteral("UK"), QStringLiteral("UN"), 0));
    m.clear();
    QVERIFY(m.relation(1).isValid());
    m.setTable(QStringLiteral("TST_T"));
    QVERIFY(!m.selectStatement().contains(QLatin1String("GROUP BY")));
    QVERIFY(!m.selectStatement().contains(QLatin1String("COUNT")));
}

void TstCore::cauLenh_kieuNoi_data()
{
    QTest::addColumn<int>("kieu");
    QTest::addColumn<QString>("tuKhoa");
    QTest::addColumn<int>("soDong");   // -1: refused
    QTest::newRow("LEFT") << int(SqlRelation::LEFT) << " LEFT JOIN " << 4;
    QTest::newRow("RIGHT") << int(SqlRelation::RIGHT) << " RIGHT JOIN " << 4;   // U 3 once, 1 twice, 2 once
    QTest::newRow("INNER") << int(SqlRelation::INNER) << " INNER JOIN " << 3;
    QTest::newRow("other") << 7 << " JOIN " << 3;
    QTest::newRow("OUTER") << int(SqlRelation::OUTER) << " FULL OUTER JOIN " << -1;
}

void TstCore::cauLenh_kieuNoi()
{
    QFETCH(int, kieu);
    QFETCH(QString, tuKhoa);
    QFETCH(int, soDong);
    SqlRelationalTableModel m(nullptr, QSqlDatabase::database());
    m.setTable(QStringLiteral("TST_T"));
    m.setRelation(1, SqlRelation(QStringLiteral("TST_U"), QStringLiteral("UK"), QStringLiteral("UN"), kieu));
    QCOMPARE(m.selectStatement(),
             QStringLiteral("SELECT TST_T.`K`, relTblAl_1.UN, TST_T.`N`, relTblAl_1.UK AS TST_U_UK FROM TST_T")
                 + tuKhoa + QStringLiteral("TST_U relTblAl_1 ON TST_T.`R` = relTblAl_1.UK"));
    const qlonglong truoc = demTrangThai(QStringLiteral("Com_select"));
    if (soDong < 0) {
        QVERIFY(!m.select());
        QVERIFY(m.lastError().text().contains(QLatin1String("FULL OUTER JOIN")));
        QCOMPARE(demTrangThai(QStringLiteral("Com_select")), truoc);   // nothing sent
        return;
    }
    QVERIFY2(m.select(), qPrintable(m.lastError().text()));
    QCOMPARE(m.rowCount(), soDong);
    QCOMPARE(m.columnCount(), 4);
    // Selecting again builds the same statement from the table's columns.
    const QString cauLenh = m.selectStatement();
    QVERIFY(m.select());
    QCOMPARE(m.selectStatement(), cauLenh);
    QCOMPARE(m.rowCount(), soDong);
    if (kieu == SqlRelation::LEFT) {
        // Row of K = 12 refers to no U row: no name, no key.
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.data(m.index(r, 0)).toInt() == 12) {
                QVERIFY(m.data(m.index(r, 1)).isNull());
                QVERIFY(m.data(m.index(r, 3)).isNull());
            } else if (m.data(m.index(r, 0)).toInt() == 11) {
                QCOMPARE(m.data(m.index(r, 1)).toString(), QStringLiteral("Hai"));
                QCOMPARE(m.data(m.index(r, 3)).toInt(), 2);
            }
    }
}

void TstCore::cauLenh_trungTen()
{
    const SqlRelation u(QStringLiteral("TST_U"), QStringLiteral("UK"), QStringLiteral("TEN"), SqlRelation::LEFT);
    const SqlRelation v(QStringLiteral("TST_V"), QStringLiteral("VK"), QStringLiteral("ten"), SqlRelation::LEFT);

    // Two relations showing TEN: the first gets the alias with count 2, the second none.
    SqlRelationalTableModel m(nullptr, QSqlDatabase::database());
    m.setTable(QStringLiteral("TST_T"));
    m.setRelation(1, u);
    m.setRelation(2, v);
    QCOMPARE(m.selectStatement(),
             QStringLiteral("SELECT TST_T.`K`, relTblAl_1.TEN AS TST_U_TEN_2, relTblAl_2.ten, "
                            "relTblAl_1.UK AS TST_U_UK, relTblAl_2.VK AS TST_V_VK FROM TST_T "
                            "LEFT JOIN TST_U relTblAl_1 ON TST_T.`R` = relTblAl_1.UK "
                            "LEFT JOIN TST_V relTblAl_2 ON TST_T.`N` = relTblAl_2.VK"));
    QVERIFY2(m.select(), qPrintable(m.lastError().text()));
    QCOMPARE(m.rowCount(), 4);

    // With a base column of that name too: counts 3 and 2, the base column plain.
    SqlRelationalTableModel m2(nullptr, QSqlDatabase::database());
    m2.setTable(QStringLiteral("TST_T2"));
    m2.setRelation(1, u);
    m2.setRelation(2, v);
    const QString s = m2.selectStatement();
    QVERIFY2(s.startsWith(QLatin1String("SELECT TST_T2.`K`, relTblAl_1.TEN AS TST_U_TEN_3, "
                                        "relTblAl_2.ten AS TST_V_ten_2, TST_T2.`TEN`, ")), qPrintable(s));
    QVERIFY2(m2.select(), qPrintable(m2.lastError().text()));
    QCOMPARE(m2.data(m2.index(0, 1)).toString(), QStringLiteral("U một"));
    QCOMPARE(m2.data(m2.index(0, 2)).toString(), QStringLiteral("V hai"));
    QCOMPARE(m2.data(m2.index(0, 3)).toString(), QStringLiteral("T mười"));
}

void TstCore::sapXep()
{
    SqlRelationalTableModel m(nullptr, QSqlDatabase::database());
    m.setTable(QStringLiteral("TST_T"));
    m.setRelation(1, SqlRelation(QStringLiteral("TST_U"), QStringLiteral("UK"), QStringLiteral("UN"), SqlRelation::INNER));
    m.setSort(1, Qt::DescendingOrder);
    QCOMPARE(m.orderByClause(), QStringLiteral("ORDER BY relTblAl_1.UN DESC"));
    QVERIFY(m.selectStatement().endsWith(QLatin1String("relTblAl_1.UK ORDER BY relTblAl_1.UN DESC")));
    QVERIFY(m.select());
    QStringList ten;
    for (int r = 0; r < m.rowCount(); ++r)
        ten << m.data(m.index(r, 1)).toString();
    QCOMPARE(ten, (QStringList{"Một", "Một", "Hai"}));
    m.setSort(1, Qt::AscendingOrder);
    QCOMPARE(m.orderByClause(), QStringLiteral("ORDER BY relTblAl_1.UN ASC"));

    // A column without relation adds no ORDER BY, also when a view asks to sort.
    m.setSort(2, Qt::AscendingOrder);
    QVERIFY(m.orderByClause().isEmpty());
    m.sort(0, Qt::DescendingOrder);
    QVERIFY(!m.selectStatement().contains(QLatin1String("ORDER BY")));
}

void TstCore::suaQuanHe()
{
    SqlRelationalTableModel m(nullptr, QSqlDatabase::database());
    m.setTable(QStringLiteral("TST_T"));
    m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    const SqlRelation u(QStringLiteral("TST_U"), QStringLiteral("UK"), QStringLiteral("UN"), SqlRelation::LEFT);
    m.setRelation(0, u);
    m.setRelation(2, u);
    QVERIFY(m.select());

    // Column 2: only keys of the related table are taken.
    const QModelIndex o = m.index(0, 2);
    const QVariant cu = m.data(o);
    QVERIFY(!m.setData(o, 9));
    QCOMPARE(m.data(o), cu);
    QVERIFY(m.setData(o, 3));
    QCOMPARE(m.data(o).toInt(), 3);
    // Column 0 never goes through its relation's dictionary.
    QVERIFY(m.setData(m.index(0, 0), 99));
    m.revertAll();
}

void TstCore::cotChiDoc()
{
    SqlRelationalTableModel m(nullptr, QSqlDatabase::database());
    m.setTable(QStringLiteral("TST_T"));
    QVERIFY(m.select());
    QVERIFY(m.flags(m.index(0, 2)) & Qt::ItemIsEditable);
    m.setColumnEditable(2, false);
    QVERIFY(!(m.flags(m.index(0, 2)) & Qt::ItemIsEditable));
    QVERIFY(m.flags(m.index(0, 2)) & Qt::ItemIsSelectable);
    QVERIFY(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
    m.setColumnEditable(2, true);
    QVERIFY(m.flags(m.index(0, 2)) & Qt::ItemIsEditable);
}

void TstCore::qsqlRModel()
{
    RModelThu m;
    m.setTable(QStringLiteral("TST_NHU_CAU"));
    m.setJoinMode(QSqlRelationalTableModel::LeftJoin);
    m.setRelation(0, QSqlRelation(QStringLiteral("TST_LOAI_THUNG"), QStringLiteral("LOAITHUNGID"),
                                  QStringLiteral("`TEN` as LOAITHUNGID")));
    m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    QVERIFY2(m.select(), qPrintable(m.lastError().text()));
    QCOMPARE(m.rowCount(), 1);
    // After a select the column holds the name already.
    QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("Thùng kín"));

    // A new row whose key is not saved yet shows the related name.
    const int r = m.rowCount();
    QVERIFY(m.insertRows(r, 1));
    QVERIFY(m.setData(m.index(r, 0), 3));
    QVERIFY(m.setData(m.index(r, 1), QStringLiteral("KH01")));
    QCOMPARE(m.data(m.index(r, 0)).toString(), QStringLiteral("Thùng đông lạnh"));
    QCOMPARE(m.data(m.index(r, 0), Qt::EditRole).toInt(), 3);   // other roles: the base's
    QCOMPARE(m.data(m.index(r, 1)).toString(), QStringLiteral("KH01"));
    QVERIFY2(m.submitAll(), qPrintable(m.lastError().text()));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM TST_NHU_CAU WHERE LOAITHUNGID = 3")).toInt(), 1);
    QVERIFY(m.select());
    QStringList ten;
    for (int i = 0; i < m.rowCount(); ++i)
        ten << m.data(m.index(i, 0)).toString();
    ten.sort();
    QCOMPARE(ten, (QStringList{QStringLiteral("Thùng kín"), QStringLiteral("Thùng đông lạnh")}));

    // Beyond the rows: an empty text.
    const QModelIndex xa = m.createIndex(50, 1);
    QCOMPARE(m.data(xa), QVariant(QString()));
    QCOMPARE(m.data(xa, Qt::EditRole), QVariant(QString()));

    QVERIFY(m.roleNames().isEmpty());
    m.generateRoleNames();
    QCOMPARE(m.roleNames().value(Qt::UserRole + 2), QByteArray("KHID"));
}

namespace {

// TST_DONG with three stored lines A, B, C, read in key order into a grid under manual submit.
void napDongThu(QSqlTableModel *m)
{
    QVERIFY(chay(QStringLiteral("DELETE FROM TST_DONG")));
    QVERIFY(chay(QStringLiteral("ALTER TABLE TST_DONG AUTO_INCREMENT = 1")));
    QVERIFY(chay(QStringLiteral("INSERT INTO TST_DONG (MA, TEN, SL) VALUES ('A', 'a', 1), ('B', 'b', 2), ('C', 'c', 3)")));
    m->setTable(QStringLiteral("TST_DONG"));
    m->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m->setSort(0, Qt::AscendingOrder);
    QVERIFY(m->select());
    QCOMPARE(m->rowCount(), 3);
}

// A new line at row: its code, its name and, when valid, its quantity (else left unwritten).
void themDongThu(QSqlTableModel *m, int row, const QVariant &ma, const QString &ten, const QVariant &sl = QVariant())
{
    QVERIFY(m->insertRows(row, 1));
    QVERIFY(m->setData(m->index(row, 1), ma));
    QVERIFY(m->setData(m->index(row, 2), ten));
    if (sl.isValid())
        QVERIFY(m->setData(m->index(row, 3), sl));
}

// The stored lines in key order, "key code name quantity" (without the key when coKhoa is false).
QStringList dongDaLuu(bool coKhoa = true)
{
    QStringList ds;
    QSqlQuery q(QStringLiteral("SELECT ID, MA, TEN, COALESCE(SL, 'null') FROM TST_DONG ORDER BY ID"));
    while (q.next())
        ds << QStringLiteral("%1 %2 %3").arg(q.value(1).toString(), q.value(2).toString(), q.value(3).toString())
                  .prepend(coKhoa ? q.value(0).toString() + QLatin1Char(' ') : QString());
    return ds;
}

} // namespace

// Changed, removed and new lines of a grid are written in the grid's order: a code removed
// before it is added again is free, new lines take their keys in row order, a quantity left
// unwritten takes the column's default and one written empty stays empty; the grid then reads
// the stored lines back, keys included.
void TstCore::luuLuoiThuTu()
{
    QSqlTableModel m;
    napDongThu(&m);
    QVERIFY(m.setData(m.index(0, 2), QStringLiteral("a2")));
    QVERIFY(m.removeRows(1, 1));
    themDongThu(&m, 2, QStringLiteral("B2"), QStringLiteral("giữa"), 9);
    // Typed decomposed: the grid stores it composed.
    themDongThu(&m, 4, QStringLiteral("D"), QStringLiteral("Phu\u0323 tu\u0300ng"));
    themDongThu(&m, 5, QStringLiteral("E"), QStringLiteral("e"), QVariant(QVariant::Int));
    themDongThu(&m, 6, QStringLiteral("B"), QStringLiteral("b mới"), 7);
    QString loi;
    QVERIFY2(luuLuoi({&m}, &loi), qPrintable(loi));
    // In key order, whatever step the server's keys take.
    QCOMPARE(dongDaLuu(false), (QStringList{QStringLiteral("A a2 1"), QStringLiteral("C c 3"),
                                            QStringLiteral("B2 giữa 9"), QStringLiteral("D Phụ tùng 5"),
                                            QStringLiteral("E e null"), QStringLiteral("B b mới 7")}));
    QVERIFY(!m.isDirty());
    QCOMPARE(m.rowCount(), 6);
    QStringList doc;
    for (int r = 0; r < m.rowCount(); ++r)
        doc << QStringLiteral("%1 %2 %3 %4").arg(m.index(r, 0).data().toString(), m.index(r, 1).data().toString(),
                                                  m.index(r, 2).data().toString(),
                                                  m.index(r, 3).data().isNull() ? QStringLiteral("null")
                                                                                : m.index(r, 3).data().toString());
    QCOMPARE(doc, dongDaLuu());
}

// A grid whose rows were just written reads them again with its one SELECT: its writes,
// answered on the connection, tell what a query sent first to try it would.
void TstCore::luuLuoiDocLaiMotLenh()
{
    QSqlTableModel m;
    napDongThu(&m);
    themDongThu(&m, 3, QStringLiteral("D"), QStringLiteral("d"), 4);
    const qlonglong truoc = demTrangThai(QStringLiteral("Com_select"));
    QString loi;
    QVERIFY2(luuLuoi({&m}, &loi), qPrintable(loi));
    QCOMPARE(demTrangThai(QStringLiteral("Com_select")) - truoc, 1);
    QCOMPARE(m.rowCount(), 4);
    QCOMPARE(m.index(3, 1).data().toString(), QStringLiteral("D"));
}

// Every query sent only to try a connection, and every use of the grids' one, by file: the
// list docs/saves.md gives with how each is handled. A new one shows up here until it is added.
void TstCore::thuKetNoiDs()
{
    const QString goc = QString::fromUtf8(QELVO_GOC);
    const QRegularExpression mau(QStringLiteral("QStringLiteral\\(\"(SELECT 1|DO 1)\"\\)|\\bdocDuoc\\("));
    QStringList ds;
    for (const QString &thuMuc : {QStringLiteral("/src"), QStringLiteral("/forms")}) {
        QDirIterator it(goc + thuMuc, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const int n = int(QString::fromUtf8(f.readAll()).count(mau));
            if (n > 0)
                ds << QStringLiteral("%1 %2").arg(f.fileName().mid(goc.size() + 1)).arg(n);
        }
    }
    ds.sort();
    QCOMPARE(ds, (QStringList{QStringLiteral("src/core/luoidanhmuc.cpp 4"),
                              QStringLiteral("src/platform/vantor/config_sqlconnect.cpp 2")}));
    QFile tai(goc + QStringLiteral("/docs/saves.md"));
    QVERIFY(tai.open(QIODevice::ReadOnly));
    const QString chu = QString::fromUtf8(tai.readAll());
    for (const QString &l : qAsConst(ds))
        QVERIFY2(chu.contains(l.section(QLatin1Char(' '), 0, 0)), qPrintable(l));
}

void TstCore::luuLuoiLoi_data()
{
    QTest::addColumn<QVariant>("maGiua");
    QTest::addColumn<QVariant>("maCuoi");
    QTest::addColumn<QVariant>("slGiua");  // a text among numbers: rows of values, not an array
    QTest::addColumn<QString>("chu");
    QTest::newRow("a stored code") << QVariant(QStringLiteral("C")) << QVariant(QStringLiteral("F")) << QVariant(8)
                                   << QStringLiteral("Duplicate entry 'C'");
    QTest::newRow("no code") << QVariant(QStringLiteral("E")) << QVariant(QVariant::String) << QVariant(8)
                             << QStringLiteral("cannot be null");
    QTest::newRow("no code, rows of values") << QVariant(QStringLiteral("E")) << QVariant(QVariant::String)
                                             << QVariant(QStringLiteral("8")) << QStringLiteral("cannot be null");
}

// A line among new ones that the server refuses: nothing of the save stays, the driver's text
// is the reason, and the grid keeps every pending line for the retry, which writes them all.
// The server's own sql_mode is empty: the session is strict all the same, on either path.
void TstCore::luuLuoiLoi()
{
    QFETCH(QVariant, maGiua);
    QFETCH(QVariant, maCuoi);
    QFETCH(QVariant, slGiua);
    QFETCH(QString, chu);
    QSqlTableModel m;
    napDongThu(&m);
    QVERIFY(m.setData(m.index(0, 2), QStringLiteral("a2")));
    themDongThu(&m, 3, QStringLiteral("D"), QStringLiteral("d"), 5);
    themDongThu(&m, 4, maGiua, QStringLiteral("giữa"), slGiua);
    themDongThu(&m, 5, maCuoi, QStringLiteral("cuối"));
    const QStringList truoc = dongDaLuu();
    QString loi;
    QVERIFY(!luuLuoi({&m}, &loi));
    QVERIFY2(loi.contains(chu), qPrintable(loi));
    QCOMPARE(dongDaLuu(), truoc);
    QCOMPARE(m.rowCount(), 6);
    QCOMPARE(m.index(0, 2).data().toString(), QStringLiteral("a2"));
    for (int r = 3; r < 6; ++r)
        QCOMPARE(m.headerData(r, Qt::Vertical).toString(), QStringLiteral("*"));
    QCOMPARE(m.index(4, 1).data(), maGiua);
    QCOMPARE(m.index(4, 3).data().toInt(), 8);

    QVERIFY(m.setData(m.index(4, 1), QStringLiteral("G")));
    QVERIFY(m.setData(m.index(5, 1), QStringLiteral("H")));
    QVERIFY2(luuLuoi({&m}, &loi), qPrintable(loi));
    // A quantity left unwritten still takes the default (the refused attempt may have used keys).
    QCOMPARE(dongDaLuu(false), (QStringList{QStringLiteral("A a2 1"), QStringLiteral("B b 2"), QStringLiteral("C c 3"),
                                            QStringLiteral("D d 5"), QStringLiteral("G giữa 8"),
                                            QStringLiteral("H cuối 5")}));
}

// More new lines than one statement carries (long names; the server takes packets of 1 MiB):
// every line is stored, in order.
void TstCore::luuLuoiDongLon()
{
    QSqlTableModel m;
    napDongThu(&m);
    const int soDong = 40;
    for (int i = 0; i < soDong; ++i)
        themDongThu(&m, 3 + i, QStringLiteral("L%1").arg(i), QString(100000, QLatin1Char('a' + i % 26)), i);
    QString loi;
    QVERIFY2(luuLuoi({&m}, &loi), qPrintable(loi));
    QSqlQuery q(QStringLiteral("SELECT MA, CHAR_LENGTH(TEN), LEFT(TEN, 1), SL FROM TST_DONG "
                               "WHERE MA NOT IN ('A', 'B', 'C') ORDER BY ID"));
    int i = 0;
    for (; q.next(); ++i) {
        QCOMPARE(q.value(0).toString(), QStringLiteral("L%1").arg(i));
        QCOMPARE(q.value(1).toInt(), 100000);
        QCOMPARE(q.value(2).toString(), QString(QLatin1Char('a' + i % 26)));
        QCOMPARE(q.value(3).toInt(), i);
    }
    QCOMPARE(i, soDong);
    QCOMPARE(m.rowCount(), 3 + soDong);
    QVERIFY(!m.isDirty());
}

// A write before the grids that types a new line's quantity: the line is stored with it, not
// as the grid stood when the save began.
void TstCore::luuLuoiSuaTrongGhiTruoc()
{
    QSqlTableModel m;
    napDongThu(&m);
    themDongThu(&m, 3, QStringLiteral("D"), QStringLiteral("d"));
    themDongThu(&m, 4, QStringLiteral("E"), QStringLiteral("e"), 4);
    QString loi;
    QVERIFY2(luuLuoi({&m}, &loi, [&m](QString *) { return m.setData(m.index(3, 3), 8); }), qPrintable(loi));
    QCOMPARE(dongDaLuu(false).mid(3), QStringList({QStringLiteral("D d 8"), QStringLiteral("E e 4")}));
}

// A write before the grids that commits by itself (a slip: a DDL statement inside the save):
// the commit fails naming the lost savepoint, and the save is not run again as if another
// user had met it, which would store its first half once more.
void TstCore::luuLuoiMatDiemLuu()
{
    QVERIFY(chay(QStringLiteral("CREATE TABLE TST_NUA (ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY)")));
    QSqlTableModel m;
    napDongThu(&m);
    const QStringList truoc = dongDaLuu();
    themDongThu(&m, 3, QStringLiteral("D"), QStringLiteral("d"), 4);
    int lan = 0;
    QString loi;
    QVERIFY(!luuLuoi({&m}, &loi, [&lan](QString *) {
        ++lan;
        return chay(QStringLiteral("INSERT INTO TST_NUA VALUES (NULL)"))
               && chay(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_NUA_TU (ID INT)"));
    }));
    QCOMPARE(lan, 1);
    QVERIFY2(loi.contains(QStringLiteral("mất điểm lưu")), qPrintable(loi));
    QVERIFY2(!loi.contains(QStringLiteral("người dùng khác")), qPrintable(loi));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM TST_NUA")).toInt(), 1);
    QCOMPARE(dongDaLuu(), truoc);
    QCOMPARE(m.headerData(3, Qt::Vertical).toString(), QStringLiteral("*"));
    m.revertAll();
    QVERIFY(chay(QStringLiteral("DROP TABLE TST_NUA, TST_NUA_TU")));
}

// New lines sent together go as a beforeInsert handler of the grid's own leaves them, a field
// it writes included, and still composed.
void TstCore::luuLuoiTruocKhiChen()
{
    QSqlTableModel m;
    napDongThu(&m);
    QObject::connect(&m, &QSqlTableModel::beforeInsert, [](QSqlRecord &r) {
        r.setValue(2, r.value(2).toString().toUpper());
        if (!r.isGenerated(3)) {
            r.setValue(3, 11);
            r.setGenerated(3, true);
        }
    });
    themDongThu(&m, 3, QStringLiteral("D"), QStringLiteral("phu\u0323"));
    themDongThu(&m, 4, QStringLiteral("E"), QStringLiteral("e"), 4);
    QString loi;
    QVERIFY2(luuLuoi({&m}, &loi), qPrintable(loi));
    QCOMPARE(dongDaLuu(false).mid(3), QStringList({QStringLiteral("D PHỤ 11"), QStringLiteral("E E 4")}));
}

// A grid read again over a connection the server has dropped keeps its columns and rows, with
// the error, instead of the emptied model a failed select() leaves; once the connection is
// opened again it reads.
void TstCore::docLaiMatKetNoi()
{
    QSqlTableModel m;
    napDongThu(&m);
    const int soCot = m.columnCount();
    const QVariant id = giaTri(QStringLiteral("SELECT CONNECTION_ID()"));
    QSqlQuery giet(CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("tst_core_giet")));
    QVERIFY(id.isValid() && giet.exec(QStringLiteral("KILL %1").arg(id.toLongLong())));
    // Another order: the grid's next submission reads it.
    m.setSort(1, Qt::DescendingOrder);
    QVERIFY(!guiLuoi(&m));
    QVERIFY(m.lastError().isValid());
    QCOMPARE(m.columnCount(), soCot);
    QCOMPARE(m.rowCount(), 3);
    QCOMPARE(m.data(m.index(0, 1)).toString(), QStringLiteral("A"));
    QVERIFY(config_sqlconnect::kiemTraKetNoi(QSqlDatabase::database()));
    QVERIFY(guiLuoi(&m));
    QCOMPARE(m.data(m.index(0, 1)).toString(), QStringLiteral("C"));
}

void TstCore::moChiQuaChuongTrinh_data()
{
    // The first read once the server is back, and whether it can find the connection closed
    // and open it itself (a bare statement cannot: it fails, and the next read opens).
    QTest::addColumn<QString>("duong");
    QTest::addColumn<bool>("moDuoc");
    QTest::newRow("plain QSqlQuery") << "tho" << false;
    QTest::newRow("a table model built on the default connection") << "bang" << false;
    QTest::newRow("a list read") << "danhSach" << true;
    QTest::newRow("a kept statement") << "lenhGiu" << true;
}

// A reopen that fails leaves the connection closed; whatever reads first once the server is
// back, the connection comes back through the program's own opening: a strict session in
// utf8mb4 on a server whose own mode is empty, its opening counted, the status told.
void TstCore::moChiQuaChuongTrinh()
{
    QFETCH(QString, duong);
    QFETCH(bool, moDuoc);
    QVERIFY(chay(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_CHU (ID INT AUTO_INCREMENT PRIMARY KEY, "
                                "TEN VARCHAR(255))")));
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    QVERIFY(db.isOpen());
    const quint64 lan = config_sqlconnect::lanMo(db);
    QSignalSpy trangThai(config_sqlconnect::trangThai(), &config_sqlconnect::trangThaiKetNoi);

    mayChuRieng()->giet();
    QVERIFY(!config_sqlconnect::kiemTraKetNoi(db));
    QVERIFY(!db.isOpen());
    QCOMPARE(config_sqlconnect::lanMo(db), lan);
    QVERIFY(mayChuRieng()->chay());

    bool docDuoc = false;
    if (duong == QLatin1String("tho")) {
        QSqlQuery q(QSqlDatabase::database());
        docDuoc = q.exec(QStringLiteral("SELECT 1"));
    } else if (duong == QLatin1String("bang")) {
        QSqlTableModel m;
        m.setTable(QStringLiteral("TST_CHU"));
        docDuoc = m.select();
    } else if (duong == QLatin1String("danhSach")) {
        QSqlQueryModel m;
        docDuoc = Common::docDanhSach(&m, QStringLiteral("SELECT 1"), {}, {}, nullptr);
    } else {
        LenhGiu q;
        docDuoc = q.exec(QStringLiteral("SELECT 1"));
    }
    QCOMPARE(docDuoc, moDuoc);
    // Never opened by Qt behind the program's back.
    QCOMPARE(db.isOpen(), moDuoc);

    LenhGiu q;
    QVERIFY2(q.exec(QStringLiteral("SELECT @@SESSION.sql_mode, @@SESSION.collation_connection")) && q.next(),
             qPrintable(q.loi()));
    QVERIFY2(q.value(0).toString().split(QLatin1Char(',')).contains(QStringLiteral("STRICT_TRANS_TABLES")),
             qPrintable(q.value(0).toString()));
    QCOMPARE(q.value(1).toString(), QStringLiteral("utf8mb4_unicode_ci"));
    QCOMPARE(config_sqlconnect::lanMo(db), lan + 1);
    QVERIFY(!trangThai.isEmpty());
    QCOMPARE(trangThai.last().at(0).toBool(), true);

    // What is typed is stored: four-byte characters whole, a text too long refused.
    QSqlQuery ghi(QSqlDatabase::database());
    QVERIFY(ghi.prepare(QStringLiteral("INSERT INTO TST_CHU (TEN) VALUES (?)")));
    ghi.addBindValue(QStringLiteral("Xe 🚚 tải"));
    QVERIFY2(ghi.exec(), qPrintable(ghi.lastError().text()));
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN FROM TST_CHU WHERE ID = ?"), {ghi.lastInsertId()}).toString(),
             QStringLiteral("Xe 🚚 tải"));
    ghi.addBindValue(QString(400, QLatin1Char('x')));
    QVERIFY(!ghi.exec());
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM TST_CHU WHERE CHAR_LENGTH(TEN) > 254")).toInt(), 0);
    QVERIFY(chay(QStringLiteral("DELETE FROM TST_CHU")));
}

// A list read with its titles tells its views of them once, whatever their number; titles
// beyond the statement's columns are left out.
void TstCore::docDanhSachTieuDe()
{
    qRegisterMetaType<Qt::Orientation>();
    QSqlQueryModel m;
    QSignalSpy tieuDe(&m, &QAbstractItemModel::headerDataChanged);
    QVERIFY(Common::docDanhSach(&m, QStringLiteral("SELECT 1 AS A, 2 AS B, 3 AS C"), {},
                                {QStringLiteral("Một"), QStringLiteral("Hai"), QStringLiteral("Ba"), QStringLiteral("Bốn")},
                                nullptr));
    QCOMPARE(tieuDe.count(), 1);
    QCOMPARE(tieuDe.at(0).at(1).toInt(), 0);
    QCOMPARE(tieuDe.at(0).at(2).toInt(), 2);
    QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Ba"));
}

namespace {

// The written fields of new row r as Qt's record of it marks them, and their values.
void ghiTheoQt(const QSqlTableModel &m, int r, QVector<int> *cot, QVector<QVariant> *giaTri)
{
    const QSqlRecord rec = m.record(r);
    for (int c = 0; c < rec.count(); ++c)
        if (rec.isGenerated(c)) {
            *cot << c;
            *giaTri << rec.value(c);
        }
}

} // namespace

// The written cells of a grid's new rows, as the grid keeps them, are those Qt's record marks,
// with the same values, through rows added between others, cells written empty or twice, new
// rows removed, stored rows changed, a revert and a read; a move makes them unknown.
void TstCore::oDaGhi()
{
    QSqlTableModel m;
    auto *daGhi = new ODaGhi(&m);
    QCOMPARE(ODaGhi::cua(&m), daGhi);
    napDongThu(&m);
    const auto soSanh = [&](const char *buoc) {
        int moi = 0;
        for (int r = 0; r < m.rowCount(); ++r) {
            QVector<int> cot, cotQt;
            QVector<QVariant> giaTri, giaTriQt;
            if (m.headerData(r, Qt::Vertical).toString() != QLatin1String("*"))
                continue;
            ++moi;
            if (!daGhi->docDong(r, &cot, &giaTri))
                return QString::fromLatin1("%1: row %2 not known").arg(QLatin1String(buoc)).arg(r);
            ghiTheoQt(m, r, &cotQt, &giaTriQt);
            if (cot != cotQt || giaTri != giaTriQt)
                return QString::fromLatin1("%1: row %2 differs").arg(QLatin1String(buoc)).arg(r);
        }
        return QString::number(moi);
    };
    themDongThu(&m, 3, QStringLiteral("D"), QStringLiteral("d"));
    themDongThu(&m, 4, QStringLiteral("E"), QStringLiteral("e"), 5);
    QCOMPARE(soSanh("appended"), QStringLiteral("2"));
    themDongThu(&m, 1, QStringLiteral("A2"), QStringLiteral("giữa"));
    QVERIFY(m.setData(m.index(1, 3), QVariant(QVariant::Int)));
    QVERIFY(m.setData(m.index(5, 2), QStringLiteral("e2")));
    QVERIFY(m.setData(m.index(0, 2), QStringLiteral("a sửa")));
    QCOMPARE(soSanh("between, empty, twice, stored"), QStringLiteral("3"));
    QVERIFY(m.insertRows(2, 2));
    QVERIFY(m.removeRows(1, 1));
    QVERIFY(m.setData(m.index(2, 1), QStringLiteral("F")));
    QCOMPARE(soSanh("removed"), QStringLiteral("4"));
    m.revertAll();
    QCOMPARE(soSanh("reverted"), QStringLiteral("0"));
    themDongThu(&m, 3, QStringLiteral("G"), QStringLiteral("g"));
    QVERIFY(m.select());
    themDongThu(&m, 3, QStringLiteral("H"), QStringLiteral("h"), 1);
    QCOMPARE(soSanh("read"), QStringLiteral("1"));
    emit m.layoutChanged();
    QVector<int> cot;
    QVector<QVariant> giaTri;
    QVERIFY(!daGhi->docDong(3, &cot, &giaTri));
    QVERIFY(m.select());
    themDongThu(&m, 3, QStringLiteral("I"), QStringLiteral("i"));
    QCOMPARE(soSanh("read after a move"), QStringLiteral("1"));

    // Made after rows were added, it knows only the rows added since; a save makes one.
    QSqlTableModel sau;
    napDongThu(&sau);
    themDongThu(&sau, 3, QStringLiteral("J"), QStringLiteral("j"));
    QVERIFY(!ODaGhi::cua(&sau));
    AnhChupLuoi anh(&sau);
    const ODaGhi *moi = ODaGhi::cua(&sau);
    QVERIFY(moi);
    QVERIFY(!moi->docDong(3, &cot, &giaTri));
    themDongThu(&sau, 3, QStringLiteral("K"), QStringLiteral("k"), 2);
    QVERIFY(!moi->docDong(4, &cot, &giaTri));
    QVERIFY(moi->docDong(3, &cot, &giaTri));
    QCOMPARE(cot, QVector<int>({1, 2, 3}));
    QString loi;
    QVERIFY2(luuLuoi({&sau}, &loi), qPrintable(loi));
    QCOMPARE(dongDaLuu(false).mid(3), QStringList({QStringLiteral("K k 2"), QStringLiteral("J j 5")}));
}

// The program's grid shares one unwritten record among its new rows: each row still reads and
// marks only the cells written on it, as Qt's own model does with the same gestures (rows added
// one at a time, two at once, between others, a cell written twice or empty, a row removed),
// the rows store as written, and a grid set on another table makes its new rows of that table.
void TstCore::banGhiMoiChung()
{
    MoHinhBang m;
    QSqlTableModel qt;
    napDongThu(&m);
    napDongThu(&qt);
    for (QSqlTableModel *x : {static_cast<QSqlTableModel *>(&m), &qt}) {
        themDongThu(x, 3, QStringLiteral("D"), QStringLiteral("d"), 4);
        themDongThu(x, 4, QStringLiteral("E"), QStringLiteral("e"));
        QVERIFY(x->insertRows(1, 2));
        QVERIFY(x->setData(x->index(1, 1), QStringLiteral("F")));
        QVERIFY(x->setData(x->index(1, 1), QStringLiteral("F2")));
        QVERIFY(x->setData(x->index(1, 2), QString()));
        QVERIFY(x->setData(x->index(2, 1), QStringLiteral("G")));
        QVERIFY(x->setData(x->index(2, 3), 7));
        themDongThu(x, 7, QStringLiteral("H"), QStringLiteral("h"), 8);
        QVERIFY(x->removeRows(6, 1));
    }
    QCOMPARE(m.rowCount(), qt.rowCount());
    for (int r = 0; r < m.rowCount(); ++r) {
        const QSqlRecord a = m.record(r), b = qt.record(r);
        QCOMPARE(m.headerData(r, Qt::Vertical).toString(), qt.headerData(r, Qt::Vertical).toString());
        QCOMPARE(a.count(), b.count());
        for (int c = 0; c < a.count(); ++c) {
            const QByteArray o = QByteArray::number(r) + "," + QByteArray::number(c);
            QVERIFY2(a.isGenerated(c) == b.isGenerated(c), o.constData());
            QVERIFY2(a.value(c) == b.value(c) && a.value(c).isNull() == b.value(c).isNull(), o.constData());
            QVERIFY2(m.isDirty(m.index(r, c)) == qt.isDirty(qt.index(r, c)), o.constData());
        }
    }
    QString loi;
    QVERIFY2(luuLuoi({&m}, &loi), qPrintable(loi));
    QCOMPARE(dongDaLuu(false), QStringList({QStringLiteral("A a 1"), QStringLiteral("B b 2"), QStringLiteral("C c 3"),
                                            QStringLiteral("F2  5"), QStringLiteral("G  7"),
                                            QStringLiteral("D d 4"), QStringLiteral("H h 8")}));

    m.setTable(QStringLiteral("TST_T2"));
    QVERIFY(m.insertRows(0, 1));
    QCOMPARE(m.record(0).count(), 4);
    QCOMPARE(m.record(0).fieldName(3), QStringLiteral("TEN"));
    QVERIFY(!m.record(0).isGenerated(3));
}

namespace {

// Every column of TST_KIEU as text, in key order.
QStringList dongKieu(const QString &bang)
{
    QStringList ds;
    QSqlQuery q(QStringLiteral("SELECT CONCAT_WS('|', COALESCE(I, 'n'), COALESCE(U, 'n'), COALESCE(LL, 'n'), "
                               "COALESCE(D, 'n'), COALESCE(B, 'n'), COALESCE(S, 'n'), COALESCE(NG, 'n'), "
                               "COALESCE(GI, 'n'), COALESCE(NGG, 'n'), COALESCE(HEX(BL), 'n'), COALESCE(DEF, 'n'), "
                               "COALESCE(DEC_, 'n')) FROM %1 ORDER BY ID").arg(bang));
    while (q.next())
        ds << q.value(0).toString();
    return ds;
}

} // namespace

void TstCore::luuLuoiKieu_data()
{
    QTest::addColumn<bool>("tron");
    QTest::addColumn<bool>("daGhi");
    QTest::newRow("one kind a column") << false << false;
    QTest::newRow("kinds mixed in a column") << true << false;
    QTest::newRow("written cells kept by the grid") << true << true;
}

// New lines of every kind of value (numbers signed and unsigned, truth values, texts with
// four-byte characters, dates and times with milliseconds, bytes with zeros, nulls, cells
// never written) are stored as Qt's own driver stores them one by one.
void TstCore::luuLuoiKieu()
{
    QFETCH(bool, tron);
    QFETCH(bool, daGhi);
    // An old installation's server: no mode of its own; the program's session adds the strict one.
    QCOMPARE(giaTri(QStringLiteral("SELECT @@GLOBAL.sql_mode")).toString(), QString());
    QCOMPARE(giaTri(QStringLiteral("SELECT @@SESSION.sql_mode")).toString(), QStringLiteral("STRICT_TRANS_TABLES"));
    const QVariant bo; // not written: the column's default
    QVector<QVariantList> dong{
        {1, 5u, qlonglong(1) << 40, 0.1, true, QStringLiteral("Phụ tùng \U0001F69A"), QDate(2026, 12, 16),
         QTime(10, 11, 12, 345), QDateTime(QDate(2026, 12, 16), QTime(8, 9, 10, 678)), QByteArray("\0\x01\xff", 3), bo,
         QStringLiteral("12.34")},
        {-7, 4294967295u, -(qlonglong(1) << 40), -1e300, false, QString(QLatin1String("")), QDate(1999, 1, 2),
         QTime(0, 0), QDateTime(QDate(2000, 2, 29), QTime(23, 59, 59, 999)), QByteArray(""), 43, QStringLiteral("0.5")},
        {QVariant(QVariant::Int), QVariant(QVariant::UInt), QVariant(QVariant::LongLong), QVariant(QVariant::Double),
         QVariant(QVariant::Bool), QVariant(QVariant::String), QVariant(QVariant::Date), QVariant(QVariant::Time),
         QVariant(QVariant::DateTime), QVariant(QVariant::ByteArray), bo, QVariant(QVariant::String)},
        {9, bo, bo, bo, bo, bo, bo, bo, bo, bo, bo, bo},
    };
    if (tron)
        dong.append({QStringLiteral("8"), qlonglong(6), 7, QStringLiteral("2.5"), 1, 12, QStringLiteral("2026-01-31"),
                     QStringLiteral("07:08:09"), QDate(2026, 2, 3), QStringLiteral("xy"), QStringLiteral("44"), 3});
    QVERIFY(chay(QStringLiteral("DELETE FROM TST_KIEU")));
    QVERIFY(chay(QStringLiteral("DELETE FROM TST_KIEU_QT")));
    const QStringList cot{QStringLiteral("I"),  QStringLiteral("U"),  QStringLiteral("LL"),  QStringLiteral("D"),
                          QStringLiteral("B"),  QStringLiteral("S"),  QStringLiteral("NG"),  QStringLiteral("GI"),
                          QStringLiteral("NGG"), QStringLiteral("BL"), QStringLiteral("DEF"), QStringLiteral("DEC_")};
    for (const QVariantList &d : qAsConst(dong)) {
        QStringList ten;
        QVariantList giaTri;
        for (int c = 0; c < cot.size(); ++c) {
            if (d.at(c).isValid()) {
                ten << cot.at(c);
                giaTri << d.at(c);
            }
        }
        QSqlQuery q;
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO TST_KIEU_QT (%1) VALUES (%2)")
                              .arg(ten.join(QLatin1Char(',')), QString(QStringLiteral("?,")).repeated(ten.size()).chopped(1))));
        for (const QVariant &v : qAsConst(giaTri))
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    QSqlTableModel m;
    if (daGhi)
        new ODaGhi(&m);
    m.setTable(QStringLiteral("TST_KIEU"));
    m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    QVERIFY(m.select());
    for (int r = 0; r < dong.size(); ++r) {
        QVERIFY(m.insertRows(r, 1));
        for (int c = 0; c < cot.size(); ++c)
            if (dong.at(r).at(c).userType() != QMetaType::UnknownType)
                QVERIFY(m.setData(m.index(r, c + 1), dong.at(r).at(c)));
    }
    QString loi;
    QVERIFY2(luuLuoi({&m}, &loi), qPrintable(loi));
    const QStringList qt = dongKieu(QStringLiteral("TST_KIEU_QT"));
    QCOMPARE(qt.size(), dong.size());
    QCOMPARE(dongKieu(QStringLiteral("TST_KIEU")), qt);
    // The defaults of cells never written.
    QVERIFY2(qt.at(3).endsWith(QLatin1String("|42|1.50")), qPrintable(qt.at(3)));
}

void TstCore::docLocLuoiMotLan_data()
{
    QTest::addColumn<bool>("daDoc");
    QTest::addColumn<QString>("loc");
    QTest::addColumn<int>("soDong");
    QTest::newRow("never read") << false << QStringLiteral("MA <> 'B'") << 2;
    QTest::newRow("read, new filter") << true << QStringLiteral("MA = 'C'") << 1;
    QTest::newRow("read, same filter") << true << QString() << 3;
}

// A grid filtered and read for a document is read once, whether or not it was read before.
void TstCore::docLocLuoiMotLan()
{
    QFETCH(bool, daDoc);
    QFETCH(QString, loc);
    QFETCH(int, soDong);
    QSqlTableModel m;
    napDongThu(&m);
    if (!daDoc) {
        m.clear();
        m.setTable(QStringLiteral("TST_DONG"));
        m.setEditStrategy(QSqlTableModel::OnManualSubmit);
    }
    QSignalSpy doc(&m, &QAbstractItemModel::modelReset);
    docLocLuoi(&m, loc);
    QCOMPARE(doc.count(), 1);
    QCOMPARE(m.rowCount(), soDong);
}

// Debian's Qt MySQL plugin runs on libmariadb, as the program does: the grids' arrays are used;
// a connection of another driver never hands its handle over.
void TstCore::thuVienMay()
{
    QVERIFY(laKetNoiMySql(QSqlDatabase::database()));
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        QSqlDatabase khac = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("khac"));
        khac.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(khac.open());
        QVERIFY(!laKetNoiMySql(khac));
    }
}

// A SELECT read a row at a time gives each value as Qt's driver gives it, of the same type, a
// bound value and a value longer than the reader's buffer too; a read stopped early leaves the
// connection usable.
void TstCore::docTungDong()
{
    const QSqlDatabase db = QSqlDatabase::database();
    const QString lenh = QStringLiteral(
        "SELECT seq AS SO, CAST(seq AS UNSIGNED) AS KHONG_DAU, CAST(-seq AS SIGNED) AS AM, CAST(seq AS DECIMAL(12,2)) / 3 AS TP, "
        "seq / 7e0 AS THUC, CAST(seq % 2 AS INT) AS NHO, YEAR('2024-05-01') AS NAM, DATE('2024-05-01') + INTERVAL seq DAY AS NGAY, "
        "TIMESTAMP('2024-05-01 08:30:15') AS LUC, TIME('838:59:58') AS GIO, CONCAT('Hòa ', seq) AS CHU, "
        "REPEAT('đ', 5000) AS DAI, UNHEX('00FF41') AS NHI_PHAN, NULL AS RONG, IF(seq = 2, NULL, 'c') AS CO_RONG, "
        "CAST(? AS CHAR(20)) AS BIEN, DATE('0000-00-00') AS NGAY_0 FROM seq_1_to_3");
    const QVariant bien(QStringLiteral("giá trị"));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    QVERIFY(q.prepare(lenh));
    q.addBindValue(bien);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QVector<QVector<QVariant>> qt;
    while (q.next()) {
        QVector<QVariant> d;
        for (int c = 0; c < q.record().count(); ++c)
            d << q.value(c);
        qt << d;
    }
    QStringList cot;
    QVector<QVector<QVariant>> doc;
    QVector<qint64> chu;
    QSqlError loi;
    QCOMPARE(docTungDongMySql(db, lenh, {&bien}, [&](const QStringList &t) { cot = t; },
                              [&](const QVector<QVariant> &d, qint64 n) {
                                  doc << d;
                                  chu << n;
                                  return true;
                              },
                              &loi),
             KetQuaLenh::Xong);
    QCOMPARE(cot.size(), q.record().count());
    for (int c = 0; c < cot.size(); ++c)
        QCOMPARE(cot.at(c), q.record().fieldName(c));
    QCOMPARE(doc.size(), qt.size());
    for (int r = 0; r < qt.size(); ++r)
        for (int c = 0; c < cot.size(); ++c) {
            const QVariant &a = doc.at(r).at(c), &b = qt.at(r).at(c);
            QVERIFY2(a.userType() == b.userType() && a.isNull() == b.isNull() && a == b,
                     qPrintable(QStringLiteral("%1: %2 (%3) / %4 (%5)").arg(cot.at(c), a.toString(), a.typeName(),
                                                                             b.toString(), b.typeName())));
        }
    // The bytes of the values sent as text, the long one's 10,000 among them.
    QVERIFY(chu.at(0) > 10000 && chu.at(0) < 10200);
    QStringList ten;
    QVERIFY(cotCuaLenhMySql(db, lenh, 1, &ten, &loi));
    QCOMPARE(ten, cot);
    QVERIFY(!cotCuaLenhMySql(db, QStringLiteral("SELECT KHONG_CO FROM seq_1_to_3"), 0, &ten, &loi));
    QVERIFY(loi.text().contains(QStringLiteral("KHONG_CO")));
    // Stopped at the first of a million rows: the rest is dropped, the connection reads on.
    int soDong = 0;
    QCOMPARE(docTungDongMySql(db, QStringLiteral("SELECT seq FROM seq_1_to_1000000"), {}, [](const QStringList &) {},
                              [&](const QVector<QVariant> &, qint64) { return ++soDong < 1; }, &loi),
             KetQuaLenh::Xong);
    QCOMPARE(soDong, 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT 41 + 1")).toInt(), 42);
}

// The test support's wait for the program to settle: it returns once every chain of queued work
// is done, with a message box shown without exec() recorded, and fails on work that never ends.
void TstCore::choDenKhiXong()
{
    int lan = 0;
    bool henXong = false;
    QPointer<QObject> bo = new QObject;
    std::function<void()> tiep = [&] {
        if (++lan < 200) {
            QTimer::singleShot(0, tiep);
            return;
        }
        auto *hen = new QTimer;
        hen->setSingleShot(true);
        connect(hen, &QTimer::timeout, [&henXong, hen] {
            henXong = true;
            hen->deleteLater();
        });
        hen->start(0);
        bo->deleteLater();
    };
    QTimer::singleShot(0, tiep);
    QVERIFY(choXuLyXong());
    QCOMPARE(lan, 200);
    QVERIFY(henXong);
    QVERIFY(!bo);

    DialogResponder r;
    QMessageBox hop(QMessageBox::Information, QStringLiteral("Hộp"), QStringLiteral("mở bằng open()"), QMessageBox::Ok);
    QTimer::singleShot(0, &hop, [&hop] { hop.open(); });
    QVERIFY(r.choXuLyXong());
    QCOMPARE(r.seen.size(), 1);
    QCOMPARE(r.last().text, QStringLiteral("mở bằng open()"));
    QVERIFY(!hop.isVisible());

    QTimer mai;
    mai.start(0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^choXuLyXong: ")));
    QElapsedTimer t;
    t.start();
    QVERIFY(!choXuLyXong(300));
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
}

// A server of its own: an old installation's (no sql_mode), packets of 1 MiB, and keys that
// step by 3 as on a three-node cluster.
QELVO_TEST_MAIN_MAY_CHU_RIENG(TstCore, QStringLiteral("--sql-mode="), QStringLiteral("--max-allowed-packet=1M"),
                              QStringLiteral("--auto-increment-increment=3"),
                              QStringLiteral("--auto-increment-offset=2"))
#include "tst_core.moc"
