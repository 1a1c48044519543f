/*
 * Checks how a quotation, its vehicle lines and the body-part rows of each line are loaded, saved,
 * deleted and printed, comparing the objects in memory with the SQL tables behind them. A line
 * carries a state number that customUpdate acts on: 2 inserts, 1 updates, 0 deletes and 4 means
 * nothing is pending. Inside a transaction the state settles only after the commit is confirmed,
 * so a rollback leaves the line ready for another try. Lookup rows are seeded once and shared,
 * while the quotation tables are emptied before each test. The print test sends its output to a
 * temporary folder and reads the files back.
 */
#include "testsupport.h"

#include "bangbaogia.h"
#include "giaodich.h"
#include "inbaogia.h"
#include "reportengine.h"
#include "sqlrelationaltablemodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>

using namespace TestSupport;

// Qt Test runs these slots in the order declared: initTestCase once, then init before each test
// function and before each row of a data-driven one. The slot thuTuCot_data supplies the rows that
// thuTuCot fetches.
class tst_baogia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void thuTuCot_data();
    void thuTuCot();
    void maChuLuuNguyenVan();
    void napChiTiet();
    void napBaoGiaRongVaKhongMa();
    void themDongVoiChiTietThung();
    void maKhongHopLe();
    void haiDongCungModelKhongDeNhau();
    void xoaDongTheoKhoaDaLuu();
    void huyGiaoDichTraLaiTrangThai();
    void inBaoGia();
};

namespace {

// Runs a query for one value and reads it as an int. NULL or text that is no number becomes 0, so
// an expected 0 does not prove that a row exists.
int dem(const QString &sql, const QVariantList &binds = {})
{
    return giaTri(sql, binds).toInt();
}

// A new line of quotation q with three pending body-part rows.
std::shared_ptr<BangBaoGiaChiTiet> dongMoi(const QString &q, const QString &model, const QString &mau,
                                           int soDongThung = 3)
{
    auto d = std::make_shared<BangBaoGiaChiTiet>();
    d->setBaoGiaId(q);
    d->setModelXeId(model);
    d->DONGTHUNGID.set(mau);
    d->LOAIXEID.set(QStringLiteral("1"));
    d->SO_LUONG.set(2);
    d->DON_GIA.set(Q_INT64_C(701800000));
    // Two vehicles at 701800000 each give 1403600000. The amount is set by hand here, so a change
    // of quantity or price must change it too.
    d->THANH_TIEN.set(Q_INT64_C(1403600000));
    // State 2 marks the line as new, so the next customUpdate inserts it together with the part
    // rows added below.
    d->setTrangThai(2);
    KD_ChiTietDongThungModel *m = d->modelChiTietDongThung;
    for (int i = 0; i < soDongThung; ++i) {
        // The row count is read before the insert, so each new row goes to the end: rows 0, 1 and
        // 2 for the default of three.
        const int r = m->rowCount();
        m->insertRows(r, 1);
        // Twelve values in the column order that thuTuCot expects of the part table, from
        // CHITIETTHUNGID to QUYCACHID_CHUAN. The last column, ID, is left unset. The quotation,
        // model and template codes must equal those of the line, because they tie a part to it.
        const QVariantList v{QStringLiteral("CT%1").arg(i + 1), QStringLiteral("QC1"), q, model, mau,
                             QStringLiteral("Chi tiết %1").arg(i + 1), QStringLiteral("Quy cách 1"), 0, 0, false,
                             0, QStringLiteral("QC1")};
        for (int c = 0; c < v.size(); ++c)
            m->setData(m->index(r, c), v.at(c));
    }
    return d;
}

// Stores a line with plain SQL instead of the line class, so that the loading tests do not depend
// on the saving code. A failed QVERIFY in here only leaves this helper; the calling test is marked
// failed but runs on.
void themDongLuu(const QString &q, const QString &model, const QString &mau, const QVariant &loaiXe, int soLuong)
{
    // The amount is multiplied as a 64-bit number: the five vehicles used in napChiTiet come to
    // 3509000000, which a 32-bit int cannot hold.
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA_CHI_TIET (MODELXEID, BAOGIAID, MAUSONID, LOAITHUNGID, "
                                "LOAIXEID, DONGTHUNGID, NAM_SAN_XUAT_XE, TONG_TRONG_TAI, SO_LUONG, DON_GIA, VAT, "
                                "THANH_TIEN, TRONG_TAI_HH_DU_KIEN) VALUES (?, ?, 1, 3, ?, ?, 2025, 7500, ?, "
                                "701800000, 10, ?, '3450')"),
                 {model, q, loaiXe, mau, soLuong, qlonglong(701800000) * soLuong}));
}

// A file that cannot be opened, or that holds no JSON object, gives an empty object, whose error
// text also reads as empty. Callers therefore compare the variables as well, which an empty object
// cannot supply.
QJsonObject docJson(const QString &tep)
{
    QFile f(tep);
    if (!f.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Turns the variables array into texts such as "baogiaid=BG000020", in array order, so one
// comparison covers names, values and order. A value that is not a JSON string would show as empty
// after the equals sign.
QStringList tenBien(const QJsonObject &js)
{
    QStringList ds;
    for (const QJsonValue &v : js.value(QStringLiteral("variables")).toArray())
        ds << v.toObject().value(QStringLiteral("name")).toString() + QLatin1Char('=')
                  + v.toObject().value(QStringLiteral("value")).toString();
    return ds;
}

} // namespace

// These lookup rows stay for the whole run, since init does not touch their tables. Only vehicle
// type 1 is added, and napChiTiet relies on type 99 having no name.
void tst_baogia::initTestCase()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_XE (LOAIXEID, TEN) VALUES (1, 'Xe tải nhẹ')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO MAU_SON (MAUSONID, TEN) VALUES (1, 'Trắng')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_THUNG (LOAITHUNGID, TEN) VALUES (3, 'Thùng kín')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID) VALUES ('QL350', 1)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN) VALUES ('KH000001', 'Công ty Vận tải Phú Lộc')")));
}

// Several tests count a whole table without a filter, so rows left by an earlier test would change
// their results.
void tst_baogia::init()
{
    // A table name cannot be bound as a query parameter, so it is joined into the statement. The
    // names come only from this fixed list.
    for (const char *b : {"BANG_BAO_GIA", "BANG_BAO_GIA_CHI_TIET", "MAU_DONG_THUNG_BAO_GIA_CHI_TIET",
                          "BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM"})
        QVERIFY(chay(QStringLiteral("DELETE FROM ") + QLatin1String(b)));
}

// Each row pairs a table with its column names joined by single spaces. Adjacent literals are
// merged by the compiler, so every piece except the last in a list has to end with a space.
void tst_baogia::thuTuCot_data()
{
    QTest::addColumn<QString>("bang");
    QTest::addColumn<QString>("cot");
    QTest::newRow("bao gia") << "BANG_BAO_GIA"
        << "BAOGIAID BAN_BAOGIAID KHID TIEPXUCID USERNAME TEN_NGUOI_BAO_GIA TRANG_THAI TONG TEN_NGUOI_LIEN_HE "
           "NGAY_BAO_GIA DIEN_THOAI_NLH DIA_CHI_CHI_TIET EMAIL_NLH DIEN_THOAI_NBG FAX NOI_DUNG_THANH_TOAN_TM "
           "NOI_DUNG_THANH_TOAN_NH THOI_GIAN_GIAO_XE_DU_KIEN NGAY_CO_HIEU_LUC_DEN EMAIL GHI_CHU_THUNG PHIEN_BAN";
    QTest::newRow("dong bao gia") << "BANG_BAO_GIA_CHI_TIET"
        << "MODELXEID BAOGIAID MAUSONID LOAITHUNGID LOAIXEID XEID DONGTHUNGID NAM_SAN_XUAT_XE "
           "MA_MAU_CHI_TIET_THUNG TONG_TRONG_TAI SO_LUONG DON_GIA VAT THANH_TIEN DINH_KEM_PHU_KIENID "
           "TRONG_TAI_HH_DU_KIEN GIA_NHAP GIA_BAN GIAO_XE_DIA_CHI BH_SO_THANG BH_SO_KM GIAO_XE_DU_KIEN "
           "KICH_THUOC_LOT_LONG_THUNG SO_CHO_NGOI KICH_THUOC_PHU_BI KIEU_SX GIA_BAN_THUNG GIA_NHAP_THUNG";
    // The order matters to dongMoi, which fills the first twelve of these columns by position.
    QTest::newRow("thung bao gia") << "MAU_DONG_THUNG_BAO_GIA_CHI_TIET"
        << "CHITIETTHUNGID QUYCACHID BAOGIAID MODELXEID DONGTHUNGID TEN TEN_QUY_CACH GIA_NHAP GIA_BAN IS_THAYDOI "
           "GIA_CONG_THEM QUYCACHID_CHUAN ID";
    // Counted from 0, DIEN_GIAI is column 3, SO_LUONG column 4, THANH_TIEN column 10 and BGPKDK_ID
    // column 18. Tests of the accessory model use these numbers directly.
    QTest::newRow("phu kien bao gia") << "BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM"
        << "BAOGIAID MODELXEID PHUKIENID DIEN_GIAI SO_LUONG DVTID TEN_DVT GIA_NHAP GIA_BAN VAT THANH_TIEN "
           "TEN_HINH_THUC PKOKHUYENMAIID NHA_MAY_QUY_DINH IS_TINH_TIEN IS_CHI_PHI_LIEN_QUAN TI_LE GHI_CHU_KHAC BGPKDK_ID";
    QTest::newRow("mau thung bao gia") << "MAU_DONG_THUNG_BAO_GIA"
        << "DONGTHUNGBAOGIAID BAOGIAID MODELXEID MO_TA TRONG_LUONG_THUNG TAI_TRONG_HH_DU_KIEN GIA_NHAP GIA_BAN "
           "TONG_TRONG_TAI";
    QTest::newRow("thanh toan bao gia") << "BANG_BAO_GIA_CHI_TIET_THANH_TOAN"
        << "BANGBAOGIACTTHANHTOANID DOT GHI_CHU_KHAC MO_TA BAOGIAID TY_LE THANH_TIEN IS_TRA_QUA_NGAN_HANG NGAY_TAO";
    QTest::newRow("de nghi") << "HD_DNGB"
        << "DENGHIGIABANID BAOGIAID KHID NGUOIDUYET_USERNAME NGUOITAO_USERNAME TEN_NGUOI_DE_NGHI TRANG_THAI TONG "
           "TEN_NGUOI_LIEN_HE NGAY_LAM_DE_NGHI DIEN_THOAI_NLH DIA_CHI_KHACH_HANG EMAIL_NLH DIEN_THOAI_NDN FAX "
           "NOI_DUNG_THANH_TOAN_TM NOI_DUNG_THANH_TOAN_NH THOI_GIAN_GIAO_XE_DU_KIEN NGAY_CO_HIEU_LUC_DEN EMAIL "
           "CHUC_VU_NGUOI_DAI_DIEN TEN_NGUOI_DAI_DIEN IS_LOCK IS_TIEN_MAC TEN_KHACH_HANG DIEN_THOAI_KHACH_HANG "
           "NGAY_TAO NHAN_VIEN_TU_VAN_NGAN_HANG TEN_NGAN_HANG_TU_VAN THOI_GIAN_GIAO_HANG GHI_CHU_THUNG "
           "DANG_KY_THONG_TIN TIEP_XUC_TRUC_TIEP THONG_TIN_DOI_THU DANHMUCNGANHANGID NGUONNGANHANGID "
           "HOAHONGCHOMOIGIOIID DIA_CHI_NGUOI_NHAN_HOA_HONG TEN_NGUOI_NHAN_HOA_HONG SO_TIEN_CHI_HOA_HONG "
           "NGAY_CHI_HOA_HONG DIA_CHI_GIAO_XE HINH_THUC_THANH_TOAN CONTENT_BILLING FIRST_INSTALLMENT_PAYMENT "
           "SECOND_INSTALLMENT_PAYMENT THIRD_INSTALLMENT_PAYMENT CONTRACT_LAW_HEADER CONTRACT_NOTE CONTRACT_RULES "
           "A_NAME A_ADDRESS A_ACCOUNT_BANK_NO A_ACCOUNT_BANK_NAME A_MST A_REPRE_NAME A_REPRE_OFFICE B_NAME "
           "B_ADDRESS B_IDENTITY_CARD B_MST A_REPRE_NUMBER A_TEL B_TEL CONTRACT_DATE_SIGN CONTRACT_DATE_CREATE "
           "TONG_TIEN_BANG_CHU B_IDENTITY_PLACE B_IDENTITY_DATE B_FAX B_EMAIL B_GIAY_UY_QUYEN B_ACCOUNT_BANK_NO "
           "B_ACCOUNT_BANK_NAME TIME_GIAO_XE PHIEN_BAN";
    QTest::newRow("dong de nghi") << "HD_DNGB_CHI_TIET"
        << "MODELXEID DENGHIGIABANID MAUSONID LOAITHUNGID LOAIXEID XEID DONGTHUNGID NAM_SAN_XUAT_XE TONG_TRONG_TAI "
           "SO_LUONG DON_GIA VAT THANH_TIEN TRONG_TAI_HH_DU_KIEN GIA_NHAP GIA_BAN GIAO_XE_DIA_CHI BH_SO_THANG "
           "BH_SO_KM GIAO_XE_DU_KIEN KICH_THUOC_LOT_LONG_THUNG SO_CHO_NGOI KICH_THUOC_PHU_BI IDCHITIETXE KIEU_SX "
           "GIA_BAN_THUNG GIA_NHAP_THUNG IS_THAYDOI SO_LUONG_THUNG GIA_GOM_XE_THUNG GHI_CHU_THEM "
           "GIA_THUNG_THAY_DOI THANH_TIEN_THUNG CONG_THEM TONG_CHI_PHI_CONG_THEM TONG_GIA_TRI";
    QTest::newRow("thung de nghi") << "HD_DNGB_CHI_TIET_DONG_THUNG"
        << "DONGTHUNGID CHITIETTHUNGID IDCHITIETXE QUYCACHID TEN_CHI_TIET TEN GIA_NHAP GIA_BAN IS_THAYDOI "
           "GIA_CONG_THEM QUYCACHID_CHUAN ID";
    QTest::newRow("phu kien de nghi") << "HD_DNGB_CHI_TIET_DINH_KEM"
        << "DENGHIGIABANID MODELXEID PHUKIENID DIEN_GIAI DVTID SO_LUONG DON_GIA GIA_NHAP GIA_BAN VAT THANH_TIEN "
           "PKOKHUYENMAIID NHA_MAY_QUY_DINH TI_LE IS_TINH_TIEN GHI_CHU_KHAC IDHDGBCTDK IS_CHI_PHI_LIEN_QUAN "
           "BAOGIAID";
    QTest::newRow("hoa hong") << "HD_DNGB_HOA_HONG"
        << "HOAHONGCHOMOIGIOIID IDCHITIETXE DENGHIGIABANID TEN DIA_CHI SO_CMND TEL SO_TIEN NGAY_CHI TI_LE IS_LOCK "
           "NGAY_TAO HDDNGBHH_ID";
    QTest::newRow("chi phi lien quan") << "HD_DNGB_CHI_PHI_LIEN_QUAN"
        << "BANGCHIPHITRONGHDID IDCHITIETXE DENGHIGIABANID SO_LUONG DON_GIA TI_LE GIA_VON THANH_TIEN";
    QTest::newRow("hinh thuc") << "PHU_KIEN_OPTION_KHUYEN_MAI"
        << "PKOKHUYENMAIID TEN NGAY_TAO IS_DANG_DUNG NHA_MAY_QUY_DINH IS_TINH_TIEN IS_CHI_PHI_LIEN_QUAN";
    QTest::newRow("xe") << "XE" << "XEID SO_KHUNG";
}

// The comparison is on the joined text, so a column that is added, dropped, renamed or moved fails
// the row for its table.
void tst_baogia::thuTuCot()
{
    QFETCH(QString, bang);
    QFETCH(QString, cot);
    QCOMPARE(TestSupport::cotCuaBang(bang).join(QLatin1Char(' ')), cot);
}

// Sends a template code made of words, "No Rear Body", through an insert and a load, and expects
// the same text in the line and in its part row.
void tst_baogia::maChuLuuNguyenVan()
{
    auto d = dongMoi(QStringLiteral("BG000123"), QStringLiteral("QL350"), QStringLiteral("No Rear Body"), 1);
    QVERIFY2(d->customUpdate(), qPrintable(d->thongBaoLoi));
    // No transaction is open here, so a successful save moves the state from 2 to 4 at once.
    // Compare xoaDongTheoKhoaDaLuu, where the state waits for the commit.
    QCOMPARE(d->trangThai(), 4);

    // A fresh object is used so that the values compared come from the database and not from the
    // line that was just saved.
    BangBaoGiaChiTiet doc;
    QVERIFY(doc.load(DQWhere(QStringLiteral("BAOGIAID"), QStringLiteral("="), QStringLiteral("BG000123"))));
    QCOMPARE(doc.baoGiaId(), QStringLiteral("BG000123"));
    QCOMPARE(doc.dongThungId(), QStringLiteral("No Rear Body"));
    QCOMPARE(doc.modelXeId(), QStringLiteral("QL350"));
    QCOMPARE(giaTri(QStringLiteral("SELECT DONGTHUNGID FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET WHERE BAOGIAID = ?"),
                    {QStringLiteral("BG000123")}).toString(),
             QStringLiteral("No Rear Body"));
    // Columns that no code gives a value stay empty.
    QVERIFY(giaTri(QStringLiteral("SELECT COALESCE(XEID, MA_MAU_CHI_TIET_THUNG, DINH_KEM_PHU_KIENID, "
                                  "GIAO_XE_DIA_CHI, BH_SO_THANG, BH_SO_KM, GIAO_XE_DU_KIEN) IS NULL "
                                  "FROM BANG_BAO_GIA_CHI_TIET")).toBool());
}

// Loads one quotation among rows that must be left out: a line and an accessory of another
// quotation, and a part whose template matches no line.
void tst_baogia::napChiTiet()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID) VALUES ('BG000007', 'KH000001')")));
    themDongLuu(QStringLiteral("BG000007"), QStringLiteral("QL350"), QStringLiteral("TK-A"), 1, 2);
    // A vehicle type that no longer exists: the line still loads, with no type name.
    themDongLuu(QStringLiteral("BG000007"), QStringLiteral("QM800"), QStringLiteral("No Rear Body"), 99, 1);
    // This line belongs to another quotation, so the list below must still hold two lines and not
    // three.
    themDongLuu(QStringLiteral("BG000008"), QStringLiteral("QL350"), QStringLiteral("TK-A"), 1, 5);
    // The first two parts belong to the QL350 line and the third to QM800. The fourth has template
    // TK-B, which no line uses, so QL350 must show two parts, not three.
    QVERIFY(chay(QStringLiteral("INSERT INTO MAU_DONG_THUNG_BAO_GIA_CHI_TIET (CHITIETTHUNGID, BAOGIAID, MODELXEID, "
                                "DONGTHUNGID, TEN) VALUES ('CT1', 'BG000007', 'QL350', 'TK-A', 'Sàn'), "
                                "('CT2', 'BG000007', 'QL350', 'TK-A', 'Vách'), "
                                "('CT1', 'BG000007', 'QM800', 'No Rear Body', 'Sàn'), "
                                "('CT1', 'BG000007', 'QL350', 'TK-B', 'Sàn')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM (BAOGIAID, MODELXEID, "
                                "PHUKIENID, DIEN_GIAI, SO_LUONG) VALUES ('BG000007', 'QL350', 'PK000001', "
                                "'Camera lùi', 2), ('BG000008', 'QL350', 'PK000001', 'Camera lùi', 5)")));

    BangBaoGia bg(QStringLiteral("BG000007"));
    QVERIFY(bg.loadChiTiet());
    // Two accessory rows are stored, but only the one with quantity 2 carries this quotation's
    // code.
    QCOMPARE(bg.modelPhuKien->rowCount(), 1);
    QCOMPARE(bg.modelPhuKien->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Tên gọi"));
    QCOMPARE(bg.listBangBaoGiaChiTiet.size(), 2);
    QCOMPARE(bg.modelHienThi->columnCount(), 14);
    QCOMPARE(bg.modelHienThi->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Tổng HH\ndự kiến"));

    // The rows are gathered by model code, so the checks do not depend on the order in which the
    // lines were loaded. This works because the two lines have different models; equal ones would
    // overwrite each other in the map.
    QMap<QString, QStringList> hang;
    for (int r = 0; r < bg.modelHienThi->rowCount(); ++r) {
        QStringList o;
        for (int c = 0; c < 14; ++c)
            o << bg.modelHienThi->index(r, c).data().toString();
        hang.insert(o.at(1), o);
        // Row r is the display row of line r.
        QCOMPARE(bg.listBangBaoGiaChiTiet.at(r)->modelXeId(), o.at(1));
        // A line that was just loaded has nothing pending, so saving the quotation at this point
        // would have no line to write.
        QCOMPARE(bg.listBangBaoGiaChiTiet.at(r)->trangThai(), 4);
    }
    // The names of type, colour and body type are looked up from their ids. The ids themselves
    // stand in the last three columns, here 1, 1 and 3.
    QCOMPARE(hang.value(QStringLiteral("QL350")),
             QStringList({"Xe tải nhẹ", "QL350", "2025", "Trắng", "Thùng kín", "TK-A", "7500", "3450", "2",
                          "701800000", "1403600000", "1", "1", "3"}));
    // Type 99 has no row in LOAI_XE, so the name is empty while the id 99 is kept in column 11.
    // The line is neither dropped nor given another type.
    QCOMPARE(hang.value(QStringLiteral("QM800")),
             QStringList({"", "QM800", "2025", "Trắng", "Thùng kín", "No Rear Body", "7500", "3450", "1",
                          "701800000", "701800000", "99", "1", "3"}));
    for (const auto &d : bg.listBangBaoGiaChiTiet) {
        QCOMPARE(d->baoGiaId(), QStringLiteral("BG000007"));
        QCOMPARE(d->TRONG_TAI_HH_DU_KIEN.get().toInt(), 3450);
        // The QL350 line has parts CT1 and CT2 under TK-A, and the QM800 line has CT1 only. Each
        // line has its own part model, filtered by its codes.
        QCOMPARE(d->modelChiTietDongThung->rowCount(), d->modelXeId() == QLatin1String("QL350") ? 2 : 1);
    }
}

// Separates three cases: a code with no rows loads as an empty quotation, a null code is refused
// with an error text, and a code with quote marks is matched as plain text.
void tst_baogia::napBaoGiaRongVaKhongMa()
{
    BangBaoGia rong(QStringLiteral("BG000009"));
    QVERIFY(rong.loadChiTiet());
    QVERIFY(rong.listBangBaoGiaChiTiet.isEmpty());
    QCOMPARE(rong.modelHienThi->rowCount(), 0);

    BangBaoGia khongMa;
    // Clearing the field makes the code null, and loadChiTiet reports that through its return
    // value and thongBaoLoi.
    khongMa.BAOGIAID.clear();
    QVERIFY(!khongMa.loadChiTiet());
    QCOMPARE(khongMa.thongBaoLoi, QStringLiteral("BAOGIAID is null"));

    // A code that would break out of the filter's literal is only a value.
    BangBaoGia nhay(QStringLiteral("BG' OR '1'='1"));
    // This row of another quotation gives the zero below its meaning: a filter that matched more
    // than the exact code would return it.
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM (BAOGIAID) VALUES ('BG000001')")));
    QVERIFY(nhay.loadChiTiet());
    QCOMPARE(nhay.modelPhuKien->rowCount(), 0);
}

// One customUpdate on a new line has to write the line and its three parts together.
void tst_baogia::themDongVoiChiTietThung()
{
    auto d = dongMoi(QStringLiteral("BG000010"), QStringLiteral("QL350"), QStringLiteral("TK-A"));
    QVERIFY2(d->customUpdate(), qPrintable(d->thongBaoLoi));
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = 'BG000010'")), 1);
    // The filter names model and template as well as quotation, so parts stored under the wrong
    // line would not be counted.
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET WHERE BAOGIAID = 'BG000010' "
                                "AND MODELXEID = 'QL350' AND DONGTHUNGID = 'TK-A'")),
             3);
    // The model now shows this line's rows only.
    QCOMPARE(d->modelChiTietDongThung->rowCount(), 3);
    // Done: a second save writes nothing more.
    QVERIFY(d->customUpdate());
    // The line is in state 4 after the first save, so the repeated call succeeds without inserting
    // the parts again; otherwise the count would be 6.
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET")), 3);
}

// Two refusals are checked against one stored line with three parts: a state that has no action,
// and a delete that lacks a model code.
void tst_baogia::maKhongHopLe()
{
    auto d = dongMoi(QStringLiteral("BG000011"), QStringLiteral("QL350"), QStringLiteral("TK-A"));
    QVERIFY(d->customUpdate());

    d->setTrangThai(3);
    // Expected messages must be announced before the call that prints them. The text has to match
    // exactly, including the two spaces at the end, and Qt Test fails the test if an announced
    // message does not come.
    QTest::ignoreMessage(QtDebugMsg, "No action  ");
    QTest::ignoreMessage(QtDebugMsg, "customUpdate Không có hành động tương ưng false");
    QVERIFY(!d->customUpdate());

    // This line has a quotation and a template code but no model code. With state 0 it asks for a
    // delete, which must be refused because the key is incomplete.
    BangBaoGiaChiTiet khongModel;
    khongModel.setBaoGiaId(QStringLiteral("BG000011"));
    khongModel.DONGTHUNGID.set(QStringLiteral("TK-A"));
    khongModel.setTrangThai(0);
    QVERIFY(!khongModel.coDuMa());
    QVERIFY(!khongModel.customUpdate());
    QCOMPARE(khongModel.thongBaoLoi, QStringLiteral("co gia tri rong "));
    // The refused call leaves the state at 0, so the line still counts as waiting to be deleted.
    QCOMPARE(khongModel.trangThai(), 0);
    // Nothing deleted, not even body parts.
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET")), 1);
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET")), 3);
    // An empty but non-null code counts as set.
    khongModel.setModelXeId(QStringLiteral(""));
    QVERIFY(khongModel.coDuMa());
}

// Two lines of one quotation may share a model as long as their templates differ. An update that
// matched on quotation and model alone would change both.
void tst_baogia::haiDongCungModelKhongDeNhau()
{
    themDongLuu(QStringLiteral("BG000012"), QStringLiteral("QL350"), QStringLiteral("TK-A"), 1, 2);
    themDongLuu(QStringLiteral("BG000012"), QStringLiteral("QL350"), QStringLiteral("TK-B"), 1, 3);
    BangBaoGia bg(QStringLiteral("BG000012"));
    QVERIFY(bg.loadChiTiet());
    QCOMPARE(bg.listBangBaoGiaChiTiet.size(), 2);
    // The load order is not assumed, so the line to edit is picked by its template.
    auto a = bg.listBangBaoGiaChiTiet.at(0)->dongThungId() == QLatin1String("TK-A") ? bg.listBangBaoGiaChiTiet.at(0)
                                                                                    : bg.listBangBaoGiaChiTiet.at(1);
    a->SO_LUONG.set(7);
    a->setTrangThai(1);
    // Only the line marked with state 1 is to be written; the sibling keeps the state it was
    // loaded with.
    QVERIFY(bg.capNhatChiTiet());
    const QString soLuong = QStringLiteral("SELECT SO_LUONG FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = 'BG000012' "
                                           "AND DONGTHUNGID = ?");
    QCOMPARE(dem(soLuong, {QStringLiteral("TK-A")}), 7);
    QCOMPARE(dem(soLuong, {QStringLiteral("TK-B")}), 3);

    // A changed template is written over the line's own row; the sibling stays.
    a->DONGTHUNGID.set(QStringLiteral("TK-C"));
    // The line now holds TK-C while its stored row still says TK-A. The update has to find the row
    // by the code that was last stored, not by the one now in the field.
    a->setTrangThai(1);
    QVERIFY(a->customUpdate());
    QCOMPARE(dem(soLuong, {QStringLiteral("TK-C")}), 7);
    QCOMPARE(dem(soLuong, {QStringLiteral("TK-B")}), 3);
    // Still two rows, so the changed template was written over the old row and not added as a
    // third.
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = 'BG000012'")), 2);
    // The next change finds it under the new template.
    a->SO_LUONG.set(1);
    // After the last save the remembered key must have moved on from TK-A to TK-C. If it had not,
    // this update would find no row and the quantity would stay at 7.
    a->setTrangThai(1);
    QVERIFY(a->customUpdate());
    QCOMPARE(dem(soLuong, {QStringLiteral("TK-C")}), 1);
}

// A delete goes by the stored codes, even when the fields were edited after loading.
void tst_baogia::xoaDongTheoKhoaDaLuu()
{
    themDongLuu(QStringLiteral("BG000013"), QStringLiteral("QL350"), QStringLiteral("TK-A"), 1, 2);
    themDongLuu(QStringLiteral("BG000013"), QStringLiteral("QL350"), QStringLiteral("TK-B"), 1, 3);
    // Both templates get one part, so the test can tell whether the delete takes the parts of TK-A
    // and leaves those of TK-B.
    QVERIFY(chay(QStringLiteral("INSERT INTO MAU_DONG_THUNG_BAO_GIA_CHI_TIET (CHITIETTHUNGID, BAOGIAID, MODELXEID, "
                                "DONGTHUNGID) VALUES ('CT1', 'BG000013', 'QL350', 'TK-A'), "
                                "('CT1', 'BG000013', 'QL350', 'TK-B')")));
    BangBaoGia bg(QStringLiteral("BG000013"));
    QVERIFY(bg.loadChiTiet());
    for (const auto &d : bg.listBangBaoGiaChiTiet)
        if (d->dongThungId() == QLatin1String("TK-A")) {
            // Edited in memory to another template, then deleted: the stored row goes.
            d->DONGTHUNGID.set(QStringLiteral("TK-Z"));
            d->setTrangThai(0);
            // The transaction is opened before the line is saved and confirmed after it. While it
            // is open the delete could still be rolled back.
            GiaoDich gd;
            QVERIFY(gd.moDau());
            QVERIFY(d->customUpdate());
            QCOMPARE(d->trangThai(), 0);   // not final before the commit
            QVERIFY(gd.xacNhan());
            // Called only once the commit has succeeded. It turns the pending state 0 into 4, so a
            // later save does not repeat the delete.
            d->xacNhanDaLuu();
            QCOMPARE(d->trangThai(), 4);
        }
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = 'BG000013'")), 1);
    // The first count finds the part of TK-B, and the second, without the template, shows that no
    // other part is left.
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET WHERE BAOGIAID = 'BG000013' "
                                "AND DONGTHUNGID = 'TK-B'")),
             1);
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET WHERE BAOGIAID = 'BG000013'")),
             1);

    // A stored row that is already gone: true, zero rows.
    BangBaoGiaChiTiet mat;
    QVERIFY(mat.removeChiTiet(QStringLiteral("BG000013"), QStringLiteral("QL350"), QStringLiteral("TK-Q")));
}

// A save that fails halfway must leave the database and the lines in memory as they were, so that
// the same objects can be saved again.
void tst_baogia::huyGiaoDichTraLaiTrangThai()
{
    // A stored line with the same codes as the second new one makes its insert fail.
    themDongLuu(QStringLiteral("BG000014"), QStringLiteral("QL350"), QStringLiteral("TK-B"), 1, 1);
    // The quotation is not loaded, so the TK-B row stored above is not in its list and collides
    // only when the insert is tried.
    BangBaoGia bg(QStringLiteral("BG000014"));
    // The lines carry 3 and 2 pending parts, different numbers so that a mix-up between them would
    // show.
    bg.listBangBaoGiaChiTiet << dongMoi(QStringLiteral("BG000014"), QStringLiteral("QL350"), QStringLiteral("TK-A"))
                             << dongMoi(QStringLiteral("BG000014"), QStringLiteral("QL350"), QStringLiteral("TK-B"), 2);
    {
        GiaoDich gd;
        QVERIFY(gd.moDau());
        QVERIFY(!bg.capNhatChiTiet());
        // The rollback comes first, then the lines are told that the save failed. This also covers
        // the first line, whose own insert does not collide with anything.
        gd.huy();
        bg.ketThucLuu(false);
    }
    for (const auto &d : bg.listBangBaoGiaChiTiet)
        QCOMPARE(d->trangThai(), 2);
    // The part rows must still be held in the models after the failure, because the retry below
    // writes them from there.
    QCOMPARE(bg.listBangBaoGiaChiTiet.at(0)->modelChiTietDongThung->rowCount(), 3);
    QCOMPARE(bg.listBangBaoGiaChiTiet.at(1)->modelChiTietDongThung->rowCount(), 2);
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET")), 0);

    // Once the conflict is gone a retry writes every line and every body row.
    QVERIFY(chay(QStringLiteral("DELETE FROM BANG_BAO_GIA_CHI_TIET")));
    {
        GiaoDich gd;
        QVERIFY(gd.moDau());
        QVERIFY(bg.capNhatChiTiet());
        // The commit has to succeed before ketThucLuu(true) marks the lines as stored.
        QVERIFY(gd.xacNhan());
        bg.ketThucLuu(true);
    }
    for (const auto &d : bg.listBangBaoGiaChiTiet)
        QCOMPARE(d->trangThai(), 4);
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = 'BG000014'")), 2);
    // Three parts of the first line and two of the second make 5, so none was lost or written
    // twice over the two attempts.
    QCOMPARE(dem(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET WHERE BAOGIAID = 'BG000014'")),
             5);
}

// Prints three documents and checks the variables passed to the report as well as the text that
// came out.
void tst_baogia::inBaoGia()
{
    // The salesperson's account has a telephone; the stored payment texts carry their label, or not.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv-bg20"), {}, QStringLiteral("Nguyễn Văn Bán")));
    QVERIFY(chay(QStringLiteral("UPDATE TAI_KHOAN SET TEL = '0903 111 222' WHERE USERNAME = 'nv-bg20'")));
    // The two quotations cover opposite cases. In BG000020 the cash text lacks its label and the
    // bank text already starts with one. BG000021 has neither text, and its user name is given no
    // account here.
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA (BAOGIAID, KHID, NGAY_BAO_GIA, TEN_NGUOI_BAO_GIA, USERNAME, "
                                "NOI_DUNG_THANH_TOAN_TM, NOI_DUNG_THANH_TOAN_NH) VALUES "
                                "('BG000020', 'KH000001', '2025-12-03', 'Nguyễn Văn Bán', 'nv-bg20', "
                                "'đặt cọc 10% khi ký', 'Thanh toán qua ngân hàng: khách hàng trả trước 30%'), "
                                "('BG000021', 'KH000001', '2025-12-03', 'Quản trị hệ thống', 'khong-co-tk', NULL, NULL)")));
    themDongLuu(QStringLiteral("BG000020"), QStringLiteral("QL350"), QStringLiteral("TK-A"), 1, 2);
    QVERIFY(chay(QStringLiteral("INSERT INTO MAU_DONG_THUNG_BAO_GIA_CHI_TIET (CHITIETTHUNGID, BAOGIAID, MODELXEID, "
                                "DONGTHUNGID, TEN, TEN_QUY_CACH, IS_THAYDOI) VALUES "
                                "('CT1', 'BG000020', 'QL350', 'TK-A', 'Sàn thùng', 'Tôn mạ kẽm 0,8 mm', 1)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM (BAOGIAID, MODELXEID, "
                                "DIEN_GIAI, SO_LUONG, GIA_BAN, THANH_TIEN, IS_TINH_TIEN) VALUES "
                                "('BG000020', 'QL350', 'Camera lùi', 2, 2800000, 5600000, 1)")));
    // The folder and its files are removed when this object goes out of scope, so everything has
    // to be read before the function ends.
    QTemporaryDir thuMuc;
    LimeReport::ReportEngine::datThuMucThu(thuMuc.path());

    // The order of these three calls matters: the output files are numbered 001, 002 and 003 as
    // they are printed, and the checks open them by those names.
    inBangBaoGia(QStringLiteral("BG000020"));
    inBangBaoGiaChiTietDongThung(QStringLiteral("BG000020"), QStringLiteral("QL350"));
    inBangBaoGia(QStringLiteral("BG000021"));
    // This comes before the first check, since a failed check returns from the function at once
    // and would skip it.
    LimeReport::ReportEngine::datThuMucThu(QString());

    const QJsonObject bangGia = docJson(thuMuc.filePath(QStringLiteral("001_kd_bang_bao_gia.json")));
    QCOMPARE(bangGia.value(QStringLiteral("error")).toString(), QString());
    QCOMPARE(tenBien(bangGia), (QStringList{QStringLiteral("baogiaid=BG000020"),
                                            QStringLiteral("lienHeNguoiBaoGia=Nguyễn Văn Bán, điện thoại 0903 111 222")}));
    QVERIFY(bangGia.value(QStringLiteral("template")).toString().endsWith(QLatin1String("/reports/kd_bang_bao_gia.lrxml")));
    QFile txt(thuMuc.filePath(QStringLiteral("001_kd_bang_bao_gia.txt")));
    QVERIFY(txt.open(QIODevice::ReadOnly));
    const QString vanBan = QString::fromUtf8(txt.readAll());
    for (const char *c : {"BẢNG BÁO GIÁ", "Công ty Vận tải Phú Lộc", "QL350", "1.403.600.000", "Camera lùi",
                          "1.409.200.000", "CÔNG TY TNHH Ô TÔ QELVO", "Nguyễn Văn Bán",
                          "- Thanh toán tiền mặt: đặt cọc 10% khi ký", "- Thanh toán qua ngân hàng: khách hàng trả trước 30%",
                          "nhân viên kinh doanh Nguyễn Văn Bán, điện thoại 0903 111 222."})
        QVERIFY2(vanBan.contains(QString::fromUtf8(c)), c);
    // The stored bank text already has the label, so the label must appear once. The cash text,
    // stored without one, is expected with its label in the list above.
    QCOMPARE(vanBan.count(QStringLiteral("Thanh toán qua ngân hàng")), 1);
    // No account telephone: the closing line names the salesperson only.
    const BanIn khongSo = docBanIn(thuMuc.path(), QStringLiteral("003_kd_bang_bao_gia"));
    QVERIFY2(khongSo.co && khongSo.loi.isEmpty(), qPrintable(khongSo.loi));
    // Both payment labels are printed even though the stored texts are NULL.
    for (const QString &c : {QStringLiteral("nhân viên kinh doanh Quản trị hệ thống."),
                             QStringLiteral("- Thanh toán tiền mặt:"), QStringLiteral("- Thanh toán qua ngân hàng:")})
        QVERIFY2(khongSo.vanBan.contains(c), qPrintable(c + QStringLiteral("\n") + khongSo.vanBan));
    // With no number to show, the words for the telephone must go as well, not only the number.
    QVERIFY(!khongSo.vanBan.contains(QStringLiteral("điện thoại .")));

    const QJsonObject thung = docJson(thuMuc.filePath(QStringLiteral("002_kd_bang_bao_gia_ct_dong_thung.json")));
    QCOMPARE(thung.value(QStringLiteral("error")).toString(), QString());
    // The body-part print covers one vehicle of the quotation, so it takes the model code as a
    // second variable.
    QCOMPARE(tenBien(thung), (QStringList{QStringLiteral("baogiaid=BG000020"), QStringLiteral("modelxeid=QL350")}));
    QFile txt2(thuMuc.filePath(QStringLiteral("002_kd_bang_bao_gia_ct_dong_thung.txt")));
    QVERIFY(txt2.open(QIODevice::ReadOnly));
    const QString vanBan2 = QString::fromUtf8(txt2.readAll());
    for (const char *c : {"CHI TIẾT ĐÓNG THÙNG", "Sàn thùng", "Tôn mạ kẽm 0,8 mm", "Thay đổi", "TK-A"})
        QVERIFY2(vanBan2.contains(QString::fromUtf8(c)), c);
}

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included after it,
// as the next line does; without that the test would not link.
QELVO_TEST_MAIN(tst_baogia)
#include "tst_baogia.moc"
