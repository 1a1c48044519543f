#include "testsupport.h"

#include "common.h"
#include "config_sqlconnect.h"
#include "giaodich.h"
#include "dquest.h"
#include "thamso.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace TestSupport;

// ---- Model classes over the test tables ----------------------------------------------

class TstNhom : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    TstNhom() { setPrimaryKeyName(QStringLiteral("NHOMID")); }
    ~TstNhom() override;
    DQField<QString> NHOMID;
    DQField<QString> TEN;
};

class TstKhach : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    TstKhach() { setPrimaryKeyName(QStringLiteral("KHID")); }
    ~TstKhach() override;
    DQField<QString> KHID;
    DQForeignKey<TstNhom> NHOMID;
    DQForeignKey<TstKhach> KHA_KHID;
    DQField<QString> TEN;
    DQField<QString> DIA_CHI;
    DQField<int> SO_LUONG;
    DQField<qlonglong> TIEN;
    DQField<double> TY_LE;
    DQField<float> GIAM;
    DQField<QDate> NGAY;
    DQField<QDateTime> LUC;
    DQField<bool> DA_DUYET;
};

// A second class over the same table, laid out differently.
class TstKhachKhac : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    TstKhachKhac() { setPrimaryKeyName(QStringLiteral("KHID")); }
    ~TstKhachKhac() override;
    QString ghiChu = QStringLiteral("not a column");
    qint64 dem[4] = {0, 0, 0, 0};
    DQField<QString> TEN;
    DQField<QString> KHID;
};

// Objects counted: the first save of TstDem reads its field list from the object saved, and
// its foreign key's target is described without an object made for it.
class TstDemNguon : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    TstDemNguon() { ++soLanTao; setPrimaryKeyName(QStringLiteral("NGUONID")); }
    ~TstDemNguon() override;
    static int soLanTao;
    DQField<QString> NGUONID;
};
int TstDemNguon::soLanTao = 0;

class TstDem : public DQModel
{
    DQ_KHAI_BAO_MODEL
public:
    TstDem() { ++soLanTao; setPrimaryKeyName(QStringLiteral("DEMID")); }
    ~TstDem() override;
    static int soLanTao;
    QString ghiChu = QStringLiteral("not a column");
    DQField<QString> DEMID;
    DQForeignKey<TstDemNguon> NGUONID;
    DQField<QString> TEN;
};
int TstDem::soLanTao = 0;

TstDemNguon::~TstDemNguon() = default;
TstDem::~TstDem() = default;
TstNhom::~TstNhom() = default;
TstKhach::~TstKhach() = default;
TstKhachKhac::~TstKhachKhac() = default;

DQ_DANG_KY_MODEL(TstNhom, "TST_NHOM",
    DQ_COT(NHOMID, DQClause(DQClause::PrimaryKey) | DQClause(DQClause::NotNull))
    DQ_COT(TEN))

DQ_DANG_KY_MODEL(TstKhach, "TST_KHACH",
    DQ_COT(KHID, DQClause(DQClause::PrimaryKey) | DQClause(DQClause::NotNull))
    DQ_COT(NHOMID)
    DQ_COT(KHA_KHID)
    DQ_COT(TEN)
    DQ_COT(DIA_CHI)
    DQ_COT(SO_LUONG)
    DQ_COT(TIEN)
    DQ_COT(TY_LE)
    DQ_COT(GIAM)
    DQ_COT(NGAY)
    DQ_COT(LUC)
    DQ_COT(DA_DUYET))

DQ_DANG_KY_MODEL(TstKhachKhac, "TST_KHACH",
    DQ_COT(KHID)
    DQ_COT(TEN))

DQ_DANG_KY_MODEL(TstDemNguon, "TST_DEM_NGUON",
    DQ_COT(NGUONID, DQClause(DQClause::PrimaryKey) | DQClause(DQClause::NotNull)))

DQ_DANG_KY_MODEL(TstDem, "TST_DEM",
    DQ_COT(DEMID, DQClause(DQClause::PrimaryKey) | DQClause(DQClause::NotNull))
    DQ_COT(NGUONID)
    DQ_COT(TEN))

// ---- Helpers -------------------------------------------------------------------------

namespace {

// Prepared statements the server has run on this session (the layer prepares all of its).
qlonglong soLanChay()
{
    return demTrangThai(QStringLiteral("Com_stmt_execute"));
}


int soDong(const QString &table)
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

// Collects the messages written while it lives.
class ThongBao
{
public:
    ThongBao() : m_cu(qInstallMessageHandler(&ThongBao::nhan)) { s_ds = &ds; }
    ~ThongBao()
    {
        qInstallMessageHandler(m_cu);
        s_ds = nullptr;
    }
    QStringList ds;

private:
    static void nhan(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        if (s_ds)
            s_ds->append(text);
    }
    static QStringList *s_ds;
    QtMessageHandler m_cu;
};
QStringList *ThongBao::s_ds = nullptr;

// Every column of one customer row, as plain SQL reads it.
QVariantList dongKhach(const QString &khid)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM TST_KHACH WHERE KHID = ?"));
    q.addBindValue(khid);
    QVariantList ds;
    if (q.exec() && q.next())
        for (int i = 0; i < q.record().count(); ++i)
            ds << q.value(i);
    return ds;
}

bool themKhach(const QString &khid, const QString &ten, const QString &nhom = QString())
{
    return chay(QStringLiteral("INSERT INTO TST_KHACH (KHID, TEN, DIA_CHI, SO_LUONG, TIEN, NHOMID) "
                               "VALUES (?, ?, 'Số 1 Lê Lợi', 3, 1500000, ?)"),
                {khid, ten, nhom.isEmpty() ? QVariant() : QVariant(nhom)});
}

} // namespace

class TstOrm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void dangKy();
    void dangKyTuDoiTuong();
    void dangKy_trungTenBang();
    void themVaTai();
    void capNhatMotPhan();
    void capNhatSauKhiGan();
    void themTrungKhoa();
    void dieuKienKhongDoiCauLenh();
    void xoa();
    void autoCRUD();
    void khoaNgoai();
    void sharedQuery();
    void chuyenKieu();
    void ketNoi();
    void ketNoi_biNgat();
    void thamSo();
};

void TstOrm::initTestCase()
{
    QVERIFY(chay(QStringLiteral("CREATE TABLE TST_NHOM (NHOMID VARCHAR(20) NOT NULL PRIMARY KEY, "
                                "TEN VARCHAR(100)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")));
    QVERIFY(chay(QStringLiteral(
        "CREATE TABLE TST_KHACH (KHID VARCHAR(20) NOT NULL PRIMARY KEY, NHOMID VARCHAR(20), "
        "KHA_KHID VARCHAR(20), TEN VARCHAR(200), DIA_CHI VARCHAR(200), SO_LUONG INT, TIEN BIGINT, "
        "TY_LE DOUBLE, GIAM DOUBLE, NGAY DATE, LUC DATETIME, DA_DUYET BOOLEAN) "
        "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")));
    DQConnection c;
    QVERIFY2(c.open(QSqlDatabase::database()), qPrintable(c.lastError()));
}

void TstOrm::init()
{
    chay(QStringLiteral("DELETE FROM TST_KHACH"));
    chay(QStringLiteral("DELETE FROM TST_NHOM"));
}

void TstOrm::dangKy()
{
    DQModelMetaInfo *info = dqMetaInfo<TstKhach>();
    QVERIFY(info);
    QCOMPARE(TstKhach().metaInfo(), info);
    QCOMPARE(dqFindMetaInfo(QStringLiteral("TST_KHACH")), info);
    QCOMPARE(info->name(), QStringLiteral("TST_KHACH"));
    QCOMPARE(info->className(), QStringLiteral("TstKhach"));

    // The base key entry first, then the columns in order with their type ids; the foreign
    // keys are int-typed whatever the target's key, and point at their targets' descriptions
    // (the class's own under construction for KHA_KHID, registered without recursion).
    const QList<DQModelMetaInfoField> f = info->fields();
    QStringList ten;
    QList<int> kieu;
    for (const DQModelMetaInfoField &x : f) {
        ten << x.name;
        kieu << x.type;
    }
    QCOMPARE(ten, (QStringList{"id", "KHID", "NHOMID", "KHA_KHID", "TEN", "DIA_CHI", "SO_LUONG", "TIEN",
                               "TY_LE", "GIAM", "NGAY", "LUC", "DA_DUYET"}));
    QCOMPARE(kieu, (QList<int>{10, 10, 2, 2, 10, 10, 2, 4, 6, 38, 14, 16, 1}));
    QVERIFY(f.at(0).clause.testFlag(DQClause::PrimaryKey));
    QVERIFY(f.at(1).clause.testFlag(DQClause::PrimaryKey) && f.at(1).clause.testFlag(DQClause::NotNull));
    QVERIFY(f.at(4).clause.isNull());
    QCOMPARE(f.at(2).clause.foreignKeyTarget(), dqMetaInfo<TstNhom>());
    QCOMPARE(f.at(3).clause.foreignKeyTarget(), info);
    QCOMPARE(dqFindMetaInfo(QStringLiteral("TST_NHOM")), dqMetaInfo<TstNhom>());
    QCOMPARE(info->fieldNameList().first(), QStringLiteral("KHID"));
    QCOMPARE(info->fieldNameList().size(), 12);

    std::unique_ptr<DQModel> moi(info->create());
    QVERIFY(dynamic_cast<TstKhach *>(moi.get()));
    QVERIFY(info->initialData().isEmpty());

    TstKhach k;
    QVERIFY(info->setValue(&k, QStringLiteral("TEN"), QStringLiteral("Hòa")));
    QCOMPARE(k.TEN.get(), QVariant(QStringLiteral("Hòa")));
    QCOMPARE(info->value(&k, QStringLiteral("TEN")), QVariant(QStringLiteral("Hòa")));
    QVERIFY(!info->setValue(&k, QStringLiteral("KHONG_CO"), 1));
}

// No second object is made for the field list (a document's would build its grids and read
// their tables from the server): the places are read from the object saved, and its columns
// land where they belong.
void TstOrm::dangKyTuDoiTuong()
{
    QVERIFY(chay(QStringLiteral("CREATE TABLE TST_DEM (DEMID VARCHAR(20) NOT NULL PRIMARY KEY, NGUONID VARCHAR(20), "
                                "TEN VARCHAR(50)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")));
    TstDem d;
    d.DEMID = QStringLiteral("D1");
    d.NGUONID = QStringLiteral("N1");
    d.TEN = QStringLiteral("Kho Sao Mai");
    QCOMPARE(TstDem::soLanTao, 1);
    QVERIFY2(d.insert(), qPrintable(d.thongBaoLoi));
    QCOMPARE(TstDem::soLanTao, 1);
    QCOMPARE(TstDemNguon::soLanTao, 0);
    QCOMPARE(d.metaInfo()->fields().at(2).clause.foreignKeyTarget(), dqMetaInfo<TstDemNguon>());
    QCOMPARE(TstDemNguon::soLanTao, 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN FROM TST_DEM WHERE DEMID = 'D1'")).toString(), QStringLiteral("Kho Sao Mai"));
    QCOMPARE(d.metaInfo()->fieldNameList(),
             (QStringList{QStringLiteral("DEMID"), QStringLiteral("NGUONID"), QStringLiteral("TEN")}));
    QCOMPARE(giaTri(QStringLiteral("SELECT NGUONID FROM TST_DEM WHERE DEMID = 'D1'")).toString(), QStringLiteral("N1"));
    TstDem doc;
    QVERIFY(doc.load(DQWhere(QStringLiteral("DEMID"), QStringLiteral("="), QStringLiteral("D1"))));
    QCOMPARE(doc.TEN.get().toString(), QStringLiteral("Kho Sao Mai"));
    QCOMPARE(doc.ghiChu, QStringLiteral("not a column"));
}

void TstOrm::dangKy_trungTenBang()
{
    QVERIFY(themKhach(QStringLiteral("KH01"), QStringLiteral("Công ty Vận tải Sao Mai")));
    DQModelMetaInfo *dau = dqMetaInfo<TstKhach>();
    TstKhachKhac khac;
    {
        ThongBao tb;
        QCOMPARE(khac.metaInfo(), dau);
        QCOMPARE(khac.metaInfo(), dau);
        QCOMPARE(dqMetaInfo<TstKhachKhac>(), dau);
        QCOMPARE(tb.ds, QStringList{QStringLiteral("Table with same name is detected! : TST_KHACH ")});
    }
    QCOMPARE(dau->className(), QStringLiteral("TstKhach"));
    QCOMPARE(dau->fieldNameList().size(), 12);

    // Reached through its own members, not the first class's layout.
    QVERIFY(khac.load(DQWhere(QStringLiteral("KHID"), QStringLiteral("="), QStringLiteral("KH01"))));
    QCOMPARE(khac.TEN.get().toString(), QStringLiteral("Công ty Vận tải Sao Mai"));
    QCOMPARE(khac.KHID.get().toString(), QStringLiteral("KH01"));
    QCOMPARE(khac.ghiChu, QStringLiteral("not a column"));
    QCOMPARE(khac.dem[0] + khac.dem[3], qint64(0));
    khac.clean();
    khac.TEN = QStringLiteral("Sao Mai");
    QVERIFY(khac.update(QStringLiteral("KH01")));
    QCOMPARE(dongKhach(QStringLiteral("KH01")).at(3).toString(), QStringLiteral("Sao Mai"));
}

void TstOrm::themVaTai()
{
    const QDate ngay(2024, 2, 29);
    const QDateTime luc(QDate(2024, 3, 1), QTime(8, 30, 15));
    TstKhach k;
    k.KHID = QStringLiteral("KH000012");
    k.NHOMID = QStringLiteral("KH000099");   // an int-registered key holding text
    k.TEN = QStringLiteral("Nguyễn Văn Ánh");
    k.SO_LUONG = 7;
    k.TIEN = qlonglong(5000000000LL);
    k.TY_LE = 12.5;
    k.GIAM = 2.5f;
    k.NGAY = ngay;
    k.LUC = luc;
    k.DA_DUYET = true;
    QVERIFY2(k.insert(), qPrintable(k.thongBaoLoi));

    const QVariantList dong = dongKhach(QStringLiteral("KH000012"));
    QCOMPARE(dong.size(), 12);
    QCOMPARE(dong.at(1).toString(), QStringLiteral("KH000099"));
    QVERIFY(dong.at(2).isNull());                 // never set, not written
    QCOMPARE(dong.at(3).toString(), QStringLiteral("Nguyễn Văn Ánh"));
    QVERIFY(dong.at(4).isNull());
    QCOMPARE(dong.at(5).toInt(), 7);
    QCOMPARE(dong.at(6).toLongLong(), 5000000000LL);
    QCOMPARE(dong.at(7).toDouble(), 12.5);
    QCOMPARE(dong.at(8).toDouble(), 2.5);
    QCOMPARE(dong.at(9).toDate(), ngay);
    QCOMPARE(dong.at(10).toDateTime(), luc);
    QCOMPARE(dong.at(11).toInt(), 1);

    TstKhach t;
    QVERIFY(t.load(DQWhere(t.primaryKeyName(), QStringLiteral("="), QStringLiteral("KH000012"))));
    QCOMPARE(t.primaryKeyValue().toString(), QStringLiteral("KH000012"));
    QCOMPARE(t.NHOMID.get(), QVariant(QStringLiteral("KH000099")));
    QCOMPARE(t.TEN.get().toString(), QStringLiteral("Nguyễn Văn Ánh"));
    QVERIFY(t.DIA_CHI.isNull());
    QCOMPARE(int(t.SO_LUONG), 7);
    QCOMPARE(qlonglong(t.TIEN), 5000000000LL);
    QCOMPARE(double(t.TY_LE), 12.5);
    QCOMPARE(float(t.GIAM), 2.5f);
    QCOMPARE(QDate(t.NGAY), ngay);
    QCOMPARE(QDateTime(t.LUC), luc);
    QVERIFY(bool(t.DA_DUYET));

    // load() by the key field just set.
    TstKhach theoKhoa;
    theoKhoa.KHID = QStringLiteral("KH000012");
    QVERIFY(theoKhoa.load());
    QCOMPARE(theoKhoa.TEN.get().toString(), QStringLiteral("Nguyễn Văn Ánh"));
    TstKhach khongKhoa;
    QVERIFY(!khongKhoa.load());
    QVERIFY(!khongKhoa.thongBaoLoi.isEmpty());

    // A load that finds nothing leaves the record as it was.
    QVERIFY(!t.load(DQWhere(QStringLiteral("KHID"), QStringLiteral("="), QStringLiteral("KH999999"))));
    QCOMPARE(t.KHID.get().toString(), QStringLiteral("KH000012"));
    QCOMPARE(t.TEN.get().toString(), QStringLiteral("Nguyễn Văn Ánh"));
}

void TstOrm::capNhatMotPhan()
{
    QVERIFY(themKhach(QStringLiteral("KH01"), QStringLiteral("Tên cũ")));
    QVERIFY(themKhach(QStringLiteral("KH02"), QStringLiteral("Khác"), QStringLiteral("N1")));
    const QVariantList truoc = dongKhach(QStringLiteral("KH01"));
    const QVariantList khac = dongKhach(QStringLiteral("KH02"));

    // A loaded record, clean(), one field set: only that column changes.
    TstKhach k;
    k.KHID = QStringLiteral("KH01");
    QVERIFY(k.load());
    k.clean();
    QCOMPARE(k.TEN.get().toString(), QStringLiteral("Tên cũ"));   // clean() keeps the values
    k.DA_DUYET = true;
    QVERIFY2(k.update(QStringLiteral("KH01")), qPrintable(k.thongBaoLoi));
    QVariantList sau = dongKhach(QStringLiteral("KH01"));
    QVariantList mongDoi = truoc;
    mongDoi[11] = 1;
    QCOMPARE(sau, mongDoi);
    QCOMPARE(dongKhach(QStringLiteral("KH02")), khac);

    // A new record with one field set, as the contact dialog does.
    TstKhach moi;
    moi.NGAY = QDate(2024, 5, 6);
    QVERIFY(moi.update(QStringLiteral("KH01")));
    mongDoi[9] = QDate(2024, 5, 6);
    QCOMPARE(dongKhach(QStringLiteral("KH01")), mongDoi);

    // A field set to null is written as NULL.
    TstKhach rong;
    rong.DIA_CHI = QVariant();
    QVERIFY(rong.update(QStringLiteral("KH01")));
    mongDoi[4] = QVariant();
    QCOMPARE(dongKhach(QStringLiteral("KH01")).at(4).isNull(), true);

    // By condition: every matching row, still only the set column.
    TstKhach theoNhom;
    theoNhom.TEN = QStringLiteral("Đổi theo nhóm");
    QVERIFY(theoNhom.update(DQWhere(QStringLiteral("NHOMID"), QStringLiteral("="), QStringLiteral("N1"))));
    QVariantList khacSau = khac;
    khacSau[3] = QStringLiteral("Đổi theo nhóm");
    QCOMPARE(dongKhach(QStringLiteral("KH02")), khacSau);
    QCOMPARE(dongKhach(QStringLiteral("KH01")).at(3).toString(), QStringLiteral("Tên cũ"));

    // No row with the key: false with a reason; a condition without rows is no failure.
    TstKhach thieu;
    thieu.TEN = QStringLiteral("x");
    QVERIFY(!thieu.update(QStringLiteral("KH404")));
    QVERIFY(thieu.thongBaoLoi.contains(QStringLiteral("KH404")));
    QVERIFY(thieu.update(DQWhere(QStringLiteral("NHOMID"), QStringLiteral("="), QStringLiteral("N404"))));

    // clear() empties and unsets: nothing left to write.
    k.clear();
    QVERIFY(k.TEN.isNull());
    QVERIFY(k.update(QStringLiteral("KH01")));
    QCOMPARE(dongKhach(QStringLiteral("KH01")).at(3).toString(), QStringLiteral("Tên cũ"));
}

void TstOrm::capNhatSauKhiGan()
{
    QVERIFY(themKhach(QStringLiteral("KH01"), QStringLiteral("An"), QStringLiteral("N1")));
    QVariantList mongDoi = dongKhach(QStringLiteral("KH01"));

    // Assigning a record carries what the source set, and only that, to update(key).
    TstKhach b;
    b.TEN = QStringLiteral("Bình");
    TstKhach a;
    a.DIA_CHI = QStringLiteral("set before the assignment, then taken back");
    a = b;
    QVERIFY2(a.update(QStringLiteral("KH01")), qPrintable(a.thongBaoLoi));
    mongDoi[3] = QStringLiteral("Bình");
    QCOMPARE(dongKhach(QStringLiteral("KH01")), mongDoi);

    // The same for foreign keys.
    TstKhach c;
    c.NHOMID = QStringLiteral("N2");
    a = c;
    QVERIFY(a.update(QStringLiteral("KH01")));
    mongDoi[1] = QStringLiteral("N2");
    QCOMPARE(dongKhach(QStringLiteral("KH01")), mongDoi);
}

void TstOrm::themTrungKhoa()
{
    QVERIFY(themKhach(QStringLiteral("KH01"), QStringLiteral("Đã có")));
    TstKhach k;
    k.KHID = QStringLiteral("KH01");
    k.TEN = QStringLiteral("Trùng");
    QVERIFY(!k.insert());
    QVERIFY2(k.thongBaoLoi.contains(QStringLiteral("Duplicate entry 'KH01'")), qPrintable(k.thongBaoLoi));
    QCOMPARE(dongKhach(QStringLiteral("KH01")).at(3).toString(), QStringLiteral("Đã có"));
    // The same statement afterwards works with another key.
    k.KHID = QStringLiteral("KH02");
    QVERIFY2(k.insert(), qPrintable(k.thongBaoLoi));
}

void TstOrm::dieuKienKhongDoiCauLenh()
{
    QVERIFY(themKhach(QStringLiteral("KH01"), QStringLiteral("An")));
    QVERIFY(themKhach(QStringLiteral("KH02"), QStringLiteral("Bình")));
    const QString doc = QStringLiteral("x' OR '1'='1");
    const DQWhere w(QStringLiteral("TEN"), QStringLiteral("="), doc);

    TstKhach k;
    QVERIFY(!k.load(w));
    TstKhach sua;
    sua.TEN = QStringLiteral("Bị sửa");
    QVERIFY(sua.update(w));
    QVERIFY(k.remove(w));
    QCOMPARE(soDong(QStringLiteral("TST_KHACH")), 2);
    QCOMPARE(dongKhach(QStringLiteral("KH01")).at(3).toString(), QStringLiteral("An"));

    // The value stays a value: it can be stored and found again as it is.
    TstKhach la;
    la.KHID = QStringLiteral("KH03");
    la.TEN = doc;
    QVERIFY(la.insert());
    QVERIFY(k.load(w));
    QCOMPARE(k.KHID.get().toString(), QStringLiteral("KH03"));

    // Columns and operators are checked, and nothing is sent for them.
    struct Hong
    {
        const char *cot;
        const char *op;
    };
    const Hong hong[] = {{"TEN = TEN OR 1", "="}, {"TEN`", "="}, {"TEN;DROP TABLE TST_KHACH", "="},
                         {"TEN", "= TEN OR"}, {"TEN", "IS NOT NULL --"}, {"", "="}};
    for (const Hong &h : hong) {
        const DQWhere x(QString::fromLatin1(h.cot), QString::fromLatin1(h.op), 1);
        const qlonglong truoc = soLanChay();
        TstKhach m;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^TST_KHACH")));
        QVERIFY2(!m.remove(x), h.cot);
        QVERIFY(!m.thongBaoLoi.isEmpty());
        QCOMPARE(soLanChay(), truoc + 0);
    }
    QCOMPARE(soDong(QStringLiteral("TST_KHACH")), 3);

    // Combined conditions bind each value.
    TstKhach c;
    QVERIFY(c.load(DQWhere(QStringLiteral("KHID"), QStringLiteral("="), QStringLiteral("KH02"))
                   && DQWhere(QStringLiteral("TEN"), QStringLiteral("like"), QStringLiteral("B%"))));
    QCOMPARE(c.TEN.get().toString(), QStringLiteral("Bình"));
    QVERIFY(!c.load(DQWhere(QStringLiteral("KHID"), QStringLiteral("="), QStringLiteral("KH02"))
                    && DQWhere(QStringLiteral("TEN"), QStringLiteral("="), doc)));
    QVERIFY(c.load(DQWhere(QStringLiteral("KHID"), QStringLiteral("="), QStringLiteral("KH404"))
                   || DQWhere(QStringLiteral("TEN = ?"), {QStringLiteral("An")})));
    QCOMPARE(c.KHID.get().toString(), QStringLiteral("KH01"));
}

void TstOrm::xoa()
{
    for (const char *id : {"KH01", "KH02", "KH03", "KH04"})
        QVERIFY(themKhach(QString::fromLatin1(id), QStringLiteral("Khách"), QStringLiteral("N1")));
    chay(QStringLiteral("UPDATE TST_KHACH SET NHOMID = 'N2' WHERE KHID = 'KH04'"));

    TstKhach k;   // not loaded: the key is enough
    QVERIFY(k.remove(QVariant(QStringLiteral("KH01"))));
    QVERIFY(!giaTri(QStringLiteral("SELECT 1 FROM TST_KHACH WHERE KHID = 'KH01'")).isValid());
    QVERIFY(!k.remove(QVariant(QStringLiteral("KH01"))));
    QVERIFY(k.thongBaoLoi.contains(QStringLiteral("KH01")));

    // An empty condition would touch the whole table: refused, nothing sent.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^TST_KHACH")));
    QVERIFY(!k.remove(DQWhere()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^TST_KHACH")));
    k.TEN = QStringLiteral("x");
    QVERIFY(!k.update(DQWhere()));
    QCOMPARE(soDong(QStringLiteral("TST_KHACH")), 3);

    QVERIFY(k.remove(DQWhere(QStringLiteral("NHOMID"), QStringLiteral("="), QStringLiteral("N1"))));
    QCOMPARE(soDong(QStringLiteral("TST_KHACH")), 1);
    QVERIFY(k.remove(DQWhere(QStringLiteral("NHOMID"), QStringLiteral("="), QStringLiteral("N1"))));
}

void TstOrm::autoCRUD()
{
    TstKhach k;
    QCOMPARE(k.action(), int(DQModel::NoAction));
    const qlonglong truoc = soLanChay();
    QVERIFY(k.autoCRUD());   // nothing to do, nothing sent
    QCOMPARE(soLanChay(), truoc);

    k.KHID = QStringLiteral("KH01");
    k.TEN = QStringLiteral("Thêm");
    k.setAction(DQModel::Insert);
    QVERIFY(k.autoCRUD());
    QCOMPARE(dongKhach(QStringLiteral("KH01")).at(3).toString(), QStringLiteral("Thêm"));

    k.clean();
    k.TEN = QStringLiteral("Sửa");
    k.setAction(DQModel::Update);
    k.setWhere(DQWhere(QStringLiteral("KHID"), QStringLiteral("="), QStringLiteral("KH01")));
    QVERIFY(k.autoCRUD());
    QCOMPARE(dongKhach(QStringLiteral("KH01")).at(3).toString(), QStringLiteral("Sửa"));

    k.setAction(DQModel::Remove);
    QVERIFY(k.autoCRUD());
    QCOMPARE(soDong(QStringLiteral("TST_KHACH")), 0);

    k.setAction(3);
    QVERIFY(!k.autoCRUD());
    QVERIFY(!k.thongBaoLoi.isEmpty());
    // An action without its rows is refused rather than applied to the whole table.
    QVERIFY(themKhach(QStringLiteral("KH02"), QStringLiteral("Giữ")));
    k.setWhere(DQWhere());
    k.setAction(DQModel::Remove);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^TST_KHACH")));
    QVERIFY(!k.autoCRUD());
    QCOMPARE(soDong(QStringLiteral("TST_KHACH")), 1);
}

void TstOrm::khoaNgoai()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO TST_NHOM VALUES ('N1', 'Khách lẻ'), ('N2', 'Doanh nghiệp')")));
    QVERIFY(themKhach(QStringLiteral("KH01"), QStringLiteral("Cha")));
    QVERIFY(themKhach(QStringLiteral("KH02"), QStringLiteral("Con"), QStringLiteral("N1")));
    chay(QStringLiteral("UPDATE TST_KHACH SET KHA_KHID = 'KH01' WHERE KHID = 'KH02'"));

    TstKhach k;
    qlonglong n = soLanChay();
    // Null key: the (empty) record, no query, no debug line.
    QVERIFY(k.NHOMID->TEN.isNull());
    QVERIFY(!k.NHOMID.isLoaded());
    QCOMPARE(soLanChay(), n);

    QVERIFY(k.load(DQWhere(QStringLiteral("KHID"), QStringLiteral("="), QStringLiteral("KH02"))));
    n = soLanChay();
    QTest::ignoreMessage(QtDebugMsg, "kiem  tra load du lieu ");   // the empty key it held
    QCOMPARE(k.NHOMID->TEN.get().toString(), QStringLiteral("Khách lẻ"));
    QCOMPARE(soLanChay(), n + 1);
    QVERIFY(k.NHOMID.isLoaded());
    QCOMPARE(k.NHOMID->TEN.get().toString(), QStringLiteral("Khách lẻ"));
    QCOMPARE(soLanChay(), n + 1);   // loaded: no second query

    // A key change loads once more, with the key held before in the debug line.
    k.NHOMID = QStringLiteral("N2");
    QTest::ignoreMessage(QtDebugMsg, "kiem  tra load du lieu N1");
    QCOMPARE(k.NHOMID->TEN.get().toString(), QStringLiteral("Doanh nghiệp"));
    QCOMPARE(soLanChay(), n + 2);

    // A key without a row: an empty record, not the one loaded before.
    k.NHOMID = QStringLiteral("N9");
    QTest::ignoreMessage(QtDebugMsg, "kiem  tra load du lieu N2");
    QVERIFY(k.NHOMID->TEN.isNull());
    QVERIFY(!k.NHOMID.isLoaded());
    n = soLanChay();
    QTest::ignoreMessage(QtDebugMsg, "kiem  tra load du lieu ");   // tried again on each access
    QVERIFY(k.NHOMID->NHOMID.isNull());
    QCOMPARE(soLanChay(), n + 1);

    // A cleared key: an empty record without a query.
    k.NHOMID = QStringLiteral("N1");
    QTest::ignoreMessage(QtDebugMsg, "kiem  tra load du lieu ");
    QCOMPARE(k.NHOMID->TEN.get().toString(), QStringLiteral("Khách lẻ"));
    n = soLanChay();
    k.NHOMID.clear();
    QVERIFY(k.NHOMID->TEN.isNull());
    QCOMPARE(soLanChay(), n);

    // The foreign key to the class itself.
    QTest::ignoreMessage(QtDebugMsg, "kiem  tra load du lieu ");
    QCOMPARE(k.KHA_KHID->TEN.get().toString(), QStringLiteral("Cha"));
    QVERIFY(k.KHA_KHID->KHA_KHID.isNull());

    // A copied record loads its own referenced record.
    TstKhach ban(k);
    QCOMPARE(ban.KHA_KHID.get().toString(), QStringLiteral("KH01"));
    QTest::ignoreMessage(QtDebugMsg, "kiem  tra load du lieu ");
    QCOMPARE(ban.KHA_KHID->TEN.get().toString(), QStringLiteral("Cha"));
}

void TstOrm::sharedQuery()
{
    for (int i = 1; i <= 5; ++i)
        QVERIFY(themKhach(QStringLiteral("KH0%1").arg(i), QStringLiteral("Khách %1").arg(i),
                          i % 2 ? QStringLiteral("N1") : QStringLiteral("N2")));
    DQSharedQuery q;
    q.setMetaInfo(dqMetaInfo<TstKhach>());
    q = q.filter(DQWhere(QStringLiteral("NHOMID"), QStringLiteral("="), QStringLiteral("N1"))).limit(2);
    QVERIFY2(q.exec(), qPrintable(q.lastError()));
    QStringList thay;
    TstKhach k;
    while (q.next()) {
        QVERIFY(q.recordTo(&k));
        thay << k.KHID.get().toString();
        QCOMPARE(q.value(QStringLiteral("NHOMID")).toString(), QStringLiteral("N1"));
    }
    QCOMPARE(thay.size(), 2);
    for (const QString &id : thay)
        QVERIFY(id == QLatin1String("KH01") || id == QLatin1String("KH03") || id == QLatin1String("KH05"));
    QVERIFY(!q.recordTo(&k));   // past the end

    // Two open queries on the same statement do not disturb each other.
    DQSharedQuery a(dqMetaInfo<TstKhach>()), b(dqMetaInfo<TstKhach>());
    QVERIFY(a.exec() && b.exec());
    int dem = 0;
    while (a.next()) {
        QVERIFY(b.next());
        QCOMPARE(a.value(QStringLiteral("KHID")), b.value(QStringLiteral("KHID")));
        ++dem;
    }
    QCOMPARE(dem, 5);
}

void TstOrm::chuyenKieu()
{
    DQField<QDate> ngay;
    QCOMPARE(ngay = QVariant(QStringLiteral("không phải ngày")), QVariant(QStringLiteral("không phải ngày")));
    QVERIFY(QDate(ngay).isNull());
    QCOMPARE(ngay.get(), QVariant(QStringLiteral("không phải ngày")));   // kept as given
    DQField<float> f;
    f = QStringLiteral("abc");
    QCOMPARE(float(f), 0.0f);
    f = 2.5;
    QCOMPARE(float(f), 2.5f);
    QCOMPARE(f->toDouble(), 2.5);
    DQField<int> i;
    QVERIFY(i.isNull() && !i.isSet());
    i = QStringLiteral("KH000012");
    QCOMPARE(i.get().toString(), QStringLiteral("KH000012"));
    QCOMPARE(i.get(true), QVariant(0));
    DQField<QString> a, b;
    a = QStringLiteral("x");
    b = a;
    QVERIFY(b.isSet());
    QCOMPARE(b.get(), QVariant(QStringLiteral("x")));
}

void TstOrm::ketNoi()
{
    DQConnection c;
    QVERIFY(!c.open(QSqlDatabase()));
    QVERIFY(!c.lastError().isEmpty());
    QVERIFY(c.open(QSqlDatabase::database()));
    QVERIFY(c.isOpen());

    // The layer works inside the program's transactions on that connection.
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    TstKhach k;
    k.KHID = QStringLiteral("KH01");
    QVERIFY(k.insert());
    QVERIFY(db.rollback());
    QCOMPARE(soDong(QStringLiteral("TST_KHACH")), 0);

    // Kept statements survive the connection being opened again.
    QVERIFY(themKhach(QStringLiteral("KH01"), QStringLiteral("An")));
    TstKhach a;
    a.KHID = QStringLiteral("KH01");
    QVERIFY(a.load());
    db.close();
    QVERIFY(config_sqlconnect::moKetNoi(db));
    TstKhach b;
    b.KHID = QStringLiteral("KH01");
    QVERIFY2(b.load(), qPrintable(b.thongBaoLoi));
    QCOMPARE(b.TEN.get().toString(), QStringLiteral("An"));
}

void TstOrm::ketNoi_biNgat()
{
    QVERIFY(themKhach(QStringLiteral("KH01"), QStringLiteral("An")));
    auto giet = [] {
        const QVariant id = giaTri(QStringLiteral("SELECT CONNECTION_ID()"));
        QSqlDatabase khac = CsdlThu::hienTai()->ketNoiKhac(QStringLiteral("tst_giet"));
        QSqlQuery q(khac);
        return id.isValid() && q.exec(QStringLiteral("KILL %1").arg(id.toLongLong()));
    };
    TstKhach k;
    k.KHID = QStringLiteral("KH01");
    QVERIFY(k.load());   // a kept statement, too

    // Killed from another connection: the statement that meets it fails and is reported
    // with its text; the connection is opened again with its session settings.
    QVERIFY(giet());
    {
        ThongBao tb;
        QVERIFY(!k.load());
        QVERIFY2(tb.ds.join(QLatin1Char('\n')).contains(QStringLiteral("SELECT `KHID`")), qPrintable(tb.ds.join('\n')));
    }
    QVERIFY(k.thongBaoLoi.contains(DQConnection::ghiChuMoLai()));
    QVERIFY2(k.load(), qPrintable(k.thongBaoLoi));
    QCOMPARE(k.TEN.get().toString(), QStringLiteral("An"));
    QCOMPARE(giaTri(QStringLiteral("SELECT @@character_set_client")).toString(), QStringLiteral("utf8mb4"));
    QCOMPARE(giaTri(QStringLiteral("SELECT @@collation_connection")).toString(), QStringLiteral("utf8mb4_unicode_ci"));

    // A constraint error is the statement's own: the connection stays as it is.
    const QVariant ketNoi = giaTri(QStringLiteral("SELECT CONNECTION_ID()"));
    TstKhach trung;
    trung.KHID = QStringLiteral("KH01");
    QVERIFY(!trung.insert());
    QVERIFY(!trung.thongBaoLoi.contains(DQConnection::ghiChuMoLai()));
    QVERIFY(k.load());
    QCOMPARE(giaTri(QStringLiteral("SELECT CONNECTION_ID()")), ketNoi);

    // Inside a transaction the save must fail, not go on in autocommit on a new connection;
    // the connection is opened again when the transaction ends.
    {
        GiaoDich gd;
        QVERIFY(gd.moDau());
        QVERIFY(giet());
        QVERIFY(!k.load());
        QVERIFY(!k.thongBaoLoi.contains(DQConnection::ghiChuMoLai()));
        QVERIFY(!k.load());
    }
    QVERIFY2(k.load(), qPrintable(k.thongBaoLoi));
}

void TstOrm::thamSo()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("ts_user"), {}));
    ThamSo &ts = Common::thamSo;
    QCOMPARE(ts.mauThuMucBaoCao, QCoreApplication::applicationDirPath() + QStringLiteral("/tralon_report/%1"));
    QCOMPARE(ts.thamSoId.get().toString(), QStringLiteral("1"));
    QCOMPARE(ts.vat->toDouble(), 10.0);
    QCOMPARE(float(ts.mucGiamToiDa), 10.0f);
    QCOMPARE(ts.donGiaKtvDS->toLongLong(), qlonglong(180000));
    QCOMPARE(ts.khoHienTai->toString(), QStringLiteral("1"));
    QVERIFY(ts.ghiChuPhieuBG->toString().startsWith(QStringLiteral("Báo giá")));

    // A changed VAT saved through a record of its own, then reloaded.
    ts.mauThuMucBaoCao = QStringLiteral("/opt/qelvo/tralon_report/%1");
    ThamSo luu;
    luu.thamSoId.set(QStringLiteral("1"));
    QVERIFY(luu.load());
    luu.vat.set(8.0);
    QVERIFY2(luu.update(luu.thamSoId.get().toString()), qPrintable(luu.thongBaoLoi));
    QCOMPARE(giaTri(QStringLiteral("SELECT VAT FROM THAM_SO WHERE THAMSOID = '1'")).toDouble(), 8.0);
    QCOMPARE(ts.vat->toDouble(), 10.0);   // the running values change only at a reload
    QVERIFY(Common::napThamSo());
    QCOMPARE(ts.vat->toDouble(), 8.0);
    QCOMPARE(ts.donGiaKtvDS->toLongLong(), qlonglong(180000));
    QCOMPARE(ts.mauThuMucBaoCao, QStringLiteral("/opt/qelvo/tralon_report/%1"));
}

QELVO_TEST_MAIN(TstOrm)
#include "tst_orm.moc"
