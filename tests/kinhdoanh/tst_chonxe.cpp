/*
 * Drives the dialog that configures a vehicle line, and the one that adds accessories, through
 * their own widgets. Opening the vehicle dialog puts a pending line into the quotation; adding
 * completes it and gives it a display row, while closing or loading an existing line for editing
 * takes it out again. Both dialogs change only the quotation in memory, and the tests then save
 * the line or the accessory model to see what reaches the database. Catalogue rows and a VAT rate
 * of 10 are set once, and the expected prices are worked out from them.
 */
#include "testsupport.h"

#include "bangbaogia.h"
#include "cauhinhxe.h"
#include "chooseitem.h"
#include "common.h"
#include "kd_bangbaogiakemphukien.h"
#include "kd_chonchitietxe.h"
#include "luoichitietthung.h"
#include "phukienbaogia.h"
#include "sqlrelationaltablemodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QPushButton>
#include <QSqlError>

using namespace TestSupport;

// The slots ending in _data feed the tests of the same name. Each test builds its own quotation,
// so what they share is the catalogue, the VAT setting and the tables that init empties.
class tst_chonxe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void giaCoVat_data();
    void giaCoVat();
    void dayChuyenCombo();
    void nhuCauKhachHang();
    void lietKeVaDoiQuyCach();
    void goQuyCach_data();
    void goQuyCach();
    void trungDong_data();
    void trungDong();
    void themXeBiTrung();
    void dongMoiKhongMau();
    void suaDongGiuNam();
    void suaDongKhongThung();
    void dongHopThoaiKhongDeLaiDong_data();
    void dongHopThoaiKhongDeLaiDong();
    void phuKienTheoSoLuong();
    void phuKienThieuHinhThuc();
};

namespace {

QComboBox *combo(QWidget *d, const char *name)
{
    return tim<QComboBox>(d, QLatin1String(name));
}

// Works for QDoubleSpinBox fields only. The quantity and the year are QSpinBox fields, so the
// tests read them through tim directly.
double so(QWidget *d, const char *name)
{
    return tim<QDoubleSpinBox>(d, QLatin1String(name))->value();
}

// Chooses the row whose text is t.
void chon(QWidget *d, const char *name, const QString &t)
{
    // The text must match exactly, including case. If two rows have the same text the first is
    // taken, which matters when a vehicle type is listed twice. Choosing the row that is already
    // current emits no change signal, so nothing that depends on it is refilled.
    QComboBox *c = combo(d, name);
    const int i = c->findText(t);
    QVERIFY2(i >= 0, qPrintable(QLatin1String(name) + QLatin1Char(' ') + t));
    c->setCurrentIndex(i);
}

QStringList cacDong(QComboBox *c)
{
    QStringList ds;
    for (int i = 0; i < c->count(); ++i)
        ds << c->itemText(i);
    return ds;
}

// The quotation exists in memory only. Its customer KH000001 is the one with needs stored in
// initTestCase, which nhuCauKhachHang depends on.
std::unique_ptr<BangBaoGia> baoGiaMoi(const QString &ma = QStringLiteral("BG000001"))
{
    auto bg = std::make_unique<BangBaoGia>(ma);
    bg->KHID.set(QStringLiteral("KH000001"));
    return bg;
}

// A line already in the quotation (display row and line record), not stored.
void themDongSan(BangBaoGia *bg, const QString &model, const QString &mau, int soLuong = 1)
{
    auto d = std::make_shared<BangBaoGiaChiTiet>();
    d->setBaoGiaId(bg->BAOGIAID.get().toString());
    d->setModelXeId(model);
    d->DONGTHUNGID.set(mau);
    d->SO_LUONG.set(soLuong);
    d->setTrangThai(2);
    // The line record and the display row are appended together, because row r of the display
    // stands for line r of the list. Adding one without the other would make later lookups by row
    // hit the wrong line.
    bg->listBangBaoGiaChiTiet.append(d);
    bg->modelHienThi->appendRow(bg->taoDongHienThi(QStringLiteral("Xe tải nhẹ"), model, QStringLiteral("2024"),
                                                   QStringLiteral("Trắng"), QStringLiteral("Thùng kín"), mau,
                                                   QStringLiteral("7500"), QStringLiteral("3450"),
                                                   QString::number(soLuong), QStringLiteral("0"), QStringLiteral("0"),
                                                   QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3")));
}

// Type, colour, model, body type and template chosen as a sales person would.
void cauHinh(QWidget *d, const QString &model, const QString &loaiThung, const QString &mau)
{
    // The order has to be kept: the type fills the models, and model and body type together fill
    // the templates. Choosing the template earlier would fail, since its row would not be listed
    // yet.
    chon(d, "comboBoxLoaiXe", QStringLiteral("Xe tải nhẹ"));
    chon(d, "comboBoxMauSon", QStringLiteral("Xanh"));
    chon(d, "comboBoxModel", model);
    chon(d, "comboBoxLoaiThung", loaiThung);
    // An empty template code means that no template is chosen, which dongMoiKhongMau uses.
    if (!mau.isEmpty())
        chon(d, "comboBoxMauThung", mau);
}

} // namespace

void tst_chonxe::initTestCase()
{
    // The prices are picked for the checks below. QL500 at 15 and QM800 at 1000005 fall on a half
    // once 10 percent is added. QL700 has no customer need. XE-CO-SO is the template marked as
    // default, and it belongs to the default body type.
    const QStringList sql{
        "INSERT INTO LOAI_XE (LOAIXEID, TEN) VALUES (1, 'Xe tải nhẹ'), (2, 'Xe tải nặng')",
        "INSERT INTO MAU_SON (MAUSONID, TEN) VALUES (1, 'Trắng'), (2, 'Xanh')",
        "INSERT INTO LOAI_THUNG (LOAITHUNGID, TEN, MAC_DINH) VALUES (3, 'Thùng kín', 0), (1, 'Không thùng', 1), "
        "(4, 'Thùng lửng', 0)",
        "INSERT INTO MODEL_XE (MODELXEID, LOAIXEID, GIA_BAN, GIA_NHAP, TONG_TRONG_TAI, NAM_SX, SO_CHO_NGOI, KIEU_SX) "
        "VALUES ('QL350', 1, 100000000, 90000000, 7500, 2024, 3, 'CKD'), ('QL500', 1, 15, 10, 9000, 2025, 2, 'CBU'), "
        "('QM800', 2, 1000005, 900000, 15100, 2025, 2, 'CKD'), ('QL700', 1, 200000000, 180000000, 10400, 2025, 3, 'CKD')",
        "INSERT INTO MAU_DONG_THUNG (DONGTHUNGID, LOAITHUNGID, MODELXEID, MO_TA, GIA_BAN, GIA_NHAP, "
        "TAI_TRONG_HH_DU_KIEN, TONG_TRONG_TAI, SO_NGUOI_NGOI, KICH_THUOC_LOT_LONG_THUNG, MAC_DINH) VALUES "
        "('TK-01', 3, 'QL350', 'Thùng kín inox', 50000000, 45000000, 3450, 7400, 3, '4350 x 1750 x 1850', 0), "
        "('TK-02', 3, 'QL350', 'Thùng kín tôn kẽm', 30000000, 25000000, 3500, 7450, 3, '4350 x 1750 x 1800', 0), "
        "('TL-01', 4, 'QL500', 'Thùng lửng', 20000000, 15000000, 5000, 8900, 2, '5000 x 2000 x 600', 0), "
        "('XE-CO-SO', 1, 'QL350', 'Xe cơ sở', 0, 0, 0, 7500, 3, NULL, 1)",
        "INSERT INTO QUY_CACH (QUYCACHID, TEN) VALUES ('QC1', 'Inox 430'), ('QC2', 'Inox 304'), ('QC3', 'Tôn kẽm')",
        "INSERT INTO CHI_TIET_THUNG (CHITIETTHUNGID, TEN) VALUES ('CT1', 'Sàn thùng'), ('CT2', 'Vách thùng')",
        "INSERT INTO CHI_TIET_QUY_CACH_THUNG (CHITIETTHUNGID, QUYCACHID) VALUES ('CT1', 'QC1'), ('CT1', 'QC2'), "
        "('CT2', 'QC3')",
        "INSERT INTO MAU_DONG_THUNG_CHI_TIET (DONGTHUNGID, CHITIETTHUNGID, QUYCACHID, TEN) VALUES "
        "('TK-01', 'CT1', 'QC1', 'Inox 430'), ('TK-01', 'CT2', 'QC3', 'Tôn kẽm')",
        "INSERT INTO KHACH_HANG (KHID, TEN) VALUES ('KH000001', 'Công ty Vận tải Phú Lộc')",
        "INSERT INTO NHU_CAU_KHACH_HANG (KHID, MODELXEID, LOAITHUNGID) VALUES ('KH000001', 'QL350', 3), "
        "('KH000001', 'QL500', 4)",
        "INSERT INTO DVT (DVTID, TEN) VALUES ('DVT1', 'Bộ')",
        "INSERT INTO PHU_KIEN_OPTION (PHUKIENID, TEN, DVTID, GIA_BAN, GIA_NHAP) VALUES "
        "('PK000001', 'Bạt phủ thùng', 'DVT1', 1500000, 1200000)"};
    // Each statement is run by itself and shown on failure, so a broken catalogue row is named
    // directly.
    for (const QString &s : sql)
        QVERIFY2(chay(s), qPrintable(s));
    // The rate is a program-wide setting. Every price expected from the vehicle dialog below
    // includes these 10 percent.
    Common::thamSo.vat.set(10.0);
}

// Clears only what a quotation saves; the catalogue stays. One test also calls this directly
// between two passes of a loop.
void tst_chonxe::init()
{
    for (const char *b : {"BANG_BAO_GIA_CHI_TIET", "MAU_DONG_THUNG_BAO_GIA_CHI_TIET",
                          "BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM"})
        QVERIFY(chay(QStringLiteral("DELETE FROM ") + QLatin1String(b)));
}

// The column types must match those fetched in the test exactly, which is why the numbers carry
// the LL suffix.
void tst_chonxe::giaCoVat_data()
{
    QTest::addColumn<qlonglong>("gia");
    QTest::addColumn<double>("vat");
    QTest::addColumn<qlonglong>("coVat");
    // 15 plus 10 percent is 16.5, and the half goes up to 17.
    QTest::newRow("half rounds up") << 15LL << 10.0 << 17LL;
    // 1000005 plus 10 percent is 1100005.5, which becomes 1100006.
    QTest::newRow("half of a million") << 1000005LL << 10.0 << 1100006LL;
    QTest::newRow("list price") << 100000000LL << 10.0 << 110000000LL;
    // Both values are larger than any 32-bit integer, so a narrower type anywhere in the
    // calculation would change the result.
    QTest::newRow("beyond 32 bits") << 5000000000LL << 10.0 << 5500000000LL;
    // A rate of zero has to return the price itself.
    QTest::newRow("no VAT") << 123LL << 0.0 << 123LL;
}

void tst_chonxe::giaCoVat()
{
    QFETCH(qlonglong, gia);
    QFETCH(double, vat);
    QFETCH(qlonglong, coVat);
    QCOMPARE(CauHinhXe::giaCoVat(gia, vat), coVat);
}

// Each combo is filled from the one before it, and a choice empties what depends on it.
void tst_chonxe::dayChuyenCombo()
{
    auto bg = baoGiaMoi();
    // The constructor already fills the combos and adds a line to the quotation, before the user
    // has done anything.
    kd_chonchitietxe d(bg.get());
    // Built: the default body type, the first type with its models, the first model's values.
    QCOMPARE(combo(&d, "comboBoxLoaiThung")->currentText(), QStringLiteral("Không thùng"));
    QCOMPARE(combo(&d, "comboBoxLoaiXe")->currentText(), QStringLiteral("Xe tải nhẹ"));
    QCOMPARE(cacDong(combo(&d, "comboBoxModel")), QStringList({"QL350", "QL500", "QL700"}));
    QCOMPARE(combo(&d, "comboBoxModel")->currentText(), QStringLiteral("QL350"));
    // The list price 100000000 of QL350 plus 10 percent VAT.
    QCOMPARE(so(&d, "donGiadoubleSpinBox"), 110000000.0);
    QCOMPARE(cacDong(combo(&d, "comboBoxMauThung")), QStringList({"XE-CO-SO"}));
    // The one template that fits is offered but not chosen, so the user has to pick it.
    QCOMPARE(combo(&d, "comboBoxMauThung")->currentIndex(), -1);
    // The dialog works on a line that is already in the quotation's list, in state 2. Ending the
    // dialog without adding must remove it again, as dongHopThoaiKhongDeLaiDong checks.
    QCOMPARE(bg->listBangBaoGiaChiTiet.size(), 1);
    QCOMPARE(bg->listBangBaoGiaChiTiet.last()->trangThai(), 2);

    // Another type: its models, none chosen, the vehicle values back to zero.
    chon(&d, "comboBoxLoaiXe", QStringLiteral("Xe tải nặng"));
    QCOMPARE(cacDong(combo(&d, "comboBoxModel")), QStringList({"QM800"}));
    // After a change of type no model is chosen, although there is only one to choose from.
    QCOMPARE(combo(&d, "comboBoxModel")->currentIndex(), -1);
    QCOMPARE(so(&d, "donGiadoubleSpinBox"), 0.0);
    QCOMPARE(tim<QSpinBox>(&d, QStringLiteral("spinBoxNamSanXuatXe"))->value(), 0);
    // The quantity goes back to 1 and not to 0 like the price and the year.
    QCOMPARE(tim<QSpinBox>(&d, QStringLiteral("soLuongSpinbox"))->value(), 1);
    QCOMPARE(combo(&d, "comboBoxMauThung")->count(), 0);

    chon(&d, "comboBoxModel", QStringLiteral("QM800"));
    QCOMPARE(so(&d, "donGiadoubleSpinBox"), 1100006.0);
    QCOMPARE(tim<QSpinBox>(&d, QStringLiteral("spinBoxNamSanXuatXe"))->value(), 2025);
    tim<QSpinBox>(&d, QStringLiteral("soLuongSpinbox"))->setValue(3);
    // The rounded unit price is multiplied: 3 x 1100006 = 3300018. Rounding only at the end would
    // give 3300017.
    QCOMPARE(so(&d, "thanhTiendoubleSpinBox"), 3300018.0);

    // Body type then model: the templates of both.
    chon(&d, "comboBoxLoaiXe", QStringLiteral("Xe tải nhẹ"));
    chon(&d, "comboBoxModel", QStringLiteral("QL350"));
    chon(&d, "comboBoxLoaiThung", QStringLiteral("Thùng kín"));
    QCOMPARE(cacDong(combo(&d, "comboBoxMauThung")), QStringList({"TK-01", "TK-02"}));
    QCOMPARE(combo(&d, "comboBoxMauThung")->currentIndex(), -1);
    chon(&d, "comboBoxMauThung", QStringLiteral("TK-02"));
    // The load comes from the template: TK-02 has 3500, TK-01 has 3450.
    QCOMPARE(so(&d, "trongTaiHHduKiendoubleSpinBox_2"), 3500.0);
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditMoTa"))->text(), QStringLiteral("Thùng kín tôn kẽm"));
    QVERIFY(bam(&d, QStringLiteral("pushButton")));   // "Clear mẫu thùng"
    QCOMPARE(combo(&d, "comboBoxMauThung")->currentIndex(), -1);
    QCOMPARE(so(&d, "trongTaiHHduKiendoubleSpinBox_2"), 0.0);
    QVERIFY(tim<QLineEdit>(&d, QStringLiteral("lineEditMoTa"))->text().isEmpty());

    // Another model drops a body price added by a listing.
    chon(&d, "comboBoxMauThung", QStringLiteral("TK-01"));
    QVERIFY(bam(&d, QStringLiteral("pushButtonLoaddulieu")));
    // Listing the parts adds the body price before VAT: (100000000 + 50000000) x 1.1 = 165000000.
    QCOMPARE(so(&d, "donGiadoubleSpinBox"), 165000000.0);
    chon(&d, "comboBoxModel", QStringLiteral("QL500"));
    // 15 plus VAT, rounded to 17. If the 50000000 of the earlier body were still included, the
    // price would be above 55 million.
    QCOMPARE(so(&d, "donGiadoubleSpinBox"), 17.0);
}

// With the needs box ticked, a type with two needed models stands twice; only needed models
// and body types are offered.
void tst_chonxe::nhuCauKhachHang()
{
    auto bg = baoGiaMoi();
    kd_chonchitietxe d(bg.get());
    // Ticking the box refills the combos from the needs stored for the quotation's customer.
    tim<QCheckBox>(&d, QStringLiteral("checkBoxBoGoiY"))->setChecked(true);
    // Both needed models, QL350 and QL500, are of type 1, and the list has one row for each need,
    // so the name appears twice.
    QCOMPARE(cacDong(combo(&d, "comboBoxLoaiXe")), QStringList({"Xe tải nhẹ", "Xe tải nhẹ"}));
    QCOMPARE(cacDong(combo(&d, "comboBoxLoaiThung")), QStringList({"Thùng kín", "Thùng lửng"}));
    for (const char *c : {"comboBoxLoaiXe", "comboBoxModel", "comboBoxLoaiThung", "comboBoxMauThung"})
        QCOMPARE(combo(&d, c)->currentIndex(), -1);
    // A needed type offers only its needed models.
    chon(&d, "comboBoxLoaiXe", QStringLiteral("Xe tải nhẹ"));
    // QL700 is of the same type but is not among the customer's needs, so it is left out.
    QCOMPARE(cacDong(combo(&d, "comboBoxModel")), QStringList({"QL350", "QL500"}));
    // Without the tick the full lists return: two vehicle types and three body types, each once.
    tim<QCheckBox>(&d, QStringLiteral("checkBoxBoGoiY"))->setChecked(false);
    QCOMPARE(combo(&d, "comboBoxLoaiXe")->count(), 2);
    QCOMPARE(combo(&d, "comboBoxLoaiThung")->count(), 3);
    chon(&d, "comboBoxLoaiXe", QStringLiteral("Xe tải nhẹ"));
    QCOMPARE(cacDong(combo(&d, "comboBoxModel")), QStringList({"QL350", "QL500", "QL700"}));
}

// The template's parts come with their standard specification; a different choice colours
// the row, the standard one again clears it.
void tst_chonxe::lietKeVaDoiQuyCach()
{
    auto bg = baoGiaMoi();
    kd_chonchitietxe d(bg.get());
    {
        // The responder has to exist before the click, because the message box is modal and the
        // click does not return until the box has been answered.
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButtonLoaddulieu")));   // no template yet
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Thiếu thông tin"));
        QCOMPARE(r.last().text, QStringLiteral("Bạn hãy chọn một mẫu đóng thùng trước khi load"));
    }
    cauHinh(&d, QStringLiteral("QL350"), QStringLiteral("Thùng kín"), QStringLiteral("TK-01"));
    QVERIFY(bam(&d, QStringLiteral("pushButtonLoaddulieu")));
    auto dong = d.dongHienTai();
    // The dialog fills the part model of the pending line itself, so what is listed here is what a
    // later save of that line would write.
    KD_ChiTietDongThungModel *m = dong->modelChiTietDongThung;
    QCOMPARE(m->rowCount(), 2);
    // The second and the last value are equal because each part starts with its standard
    // specification; the last one stays as the reference. The 0 in column 9 means unchanged.
    const QList<QVariantList> mong{
        {"CT1", "QC1", "BG000001", "QL350", "TK-01", "Sàn thùng", "Inox 430", 0, 0, 0, 0, "QC1"},
        {"CT2", "QC3", "BG000001", "QL350", "TK-01", "Vách thùng", "Tôn kẽm", 0, 0, 0, 0, "QC3"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 12; ++c)
            QCOMPARE(m->index(r, c).data().toString(), mong.at(r).at(c).toString());
    QCOMPARE(dong->dongThungId(), QStringLiteral("TK-01"));
    // Vehicle and body together, as in dayChuyenCombo: 150000000 plus 10 percent.
    QCOMPARE(so(&d, "donGiadoubleSpinBox"), 165000000.0);
    QCOMPARE(so(&d, "soChoNgoidoubleSpinBox_2"), 3.0);
    QCOMPARE(so(&d, "trongTaiHHduKiendoubleSpinBox_2"), 3450.0);
    auto *luoi = tim<QTableView>(&d, QStringLiteral("tableViewChiTietMauDongThung"));
    // Only the part name and the specification name are shown; codes, prices and flags stay in
    // hidden columns that the code still reads.
    for (int c = 0; c < m->columnCount(); ++c)
        QCOMPARE(luoi->isColumnHidden(c), c != 5 && c != 6);

    // Through the chooser, as a click on the specification cell opens it.
    auto pick = [&](int row, const QString &ten) {
        // A zero timer fires once the chooser runs its event loop. It has to be started before the
        // slot is called, because that call waits for the chooser to finish.
        QTimer::singleShot(0, &d, [&d, ten] {
            auto *cb = d.chooser()->findChild<QComboBox *>(QStringLiteral("comboBox"));
            cb->setCurrentIndex(cb->findText(ten));
        });
        d.on_tableViewChiTietMauDongThung_clicked(m->index(row, 6));
    };
    pick(0, QStringLiteral("Inox 304"));
    QCOMPARE(m->index(0, 6).data().toString(), QStringLiteral("Inox 304"));
    // The code in column 1 must follow the name in column 6; otherwise the row would be saved with
    // the name of one specification and the code of another.
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("QC2"));
    QVERIFY(m->index(0, 9).data().toBool());
    // The colour follows the changed flag of the row and is asked for at column 5, so the part
    // name is coloured too, not only the cell that was edited.
    QCOMPARE(m->mauNen(m->index(0, 5)), QColor(76, 194, 255));
    QCOMPARE(m->mauNen(m->index(1, 5)), QColor(Qt::white));
    pick(0, QStringLiteral("Inox 430"));
    // QC1 is the reference code in the last column, so choosing it again clears the flag although
    // the row has been edited twice.
    QVERIFY(!m->index(0, 9).data().toBool());
    QCOMPARE(m->mauNen(m->index(0, 5)), QColor(Qt::white));
    // A pick for no row (the chooser's first emit) changes nothing.
    QVERIFY(!LuoiChiTietThung::apQuyCach(m, CotLuoiThung::baoGia(), -1, QSqlRecord()));
}

// In the catalogue CT1, row 0, allows QC1 and QC2, and CT2, row 1, allows QC3 only. The rows below
// cover a name that is allowed, unknown, written in another case, allowed for another part, or
// standard.
void tst_chonxe::goQuyCach_data()
{
    QTest::addColumn<int>("dong");
    QTest::addColumn<QStringList>("go");   // typed one after the other
    QTest::addColumn<QString>("ma");
    QTest::addColumn<bool>("thayDoi");
    QTest::newRow("another allowed specification") << 0 << QStringList{"Inox 304"} << "QC2" << true;
    // Free text is accepted. The name changes and the row is marked, but the old code QC1 stays
    // because no specification has this name.
    QTest::newRow("no specification of that name") << 0 << QStringList{"Bạt Hàn Quốc 2 lớp"} << "QC1" << true;
    // Names are compared with case, so "inox 304" does not find "Inox 304" and counts as free
    // text.
    QTest::newRow("only the case differs") << 0 << QStringList{"inox 304"} << "QC1" << true;
    // The name exists in the catalogue, but only for part CT1. Typed for CT2 it must not bring in
    // the code QC2.
    QTest::newRow("another part's specification") << 1 << QStringList{"Inox 304"} << "QC3" << true;
    // The second entry returns to the reference specification, so both the code and the mark go
    // back.
    QTest::newRow("back to the standard one") << 0 << QStringList{"Inox 304", "Inox 430"} << "QC1" << false;
}

// A specification name typed into the body grid: the row keeps the key of the specification
// that has the name, or is marked changed, and is painted as such.
void tst_chonxe::goQuyCach()
{
    QFETCH(int, dong);
    QFETCH(QStringList, go);
    QFETCH(QString, ma);
    QFETCH(bool, thayDoi);
    auto bg = baoGiaMoi();
    kd_chonchitietxe d(bg.get());
    d.show();
    cauHinh(&d, QStringLiteral("QL350"), QStringLiteral("Thùng kín"), QStringLiteral("TK-01"));
    QVERIFY(bam(&d, QStringLiteral("pushButtonLoaddulieu")));
    KD_ChiTietDongThungModel *m = d.dongHienTai()->modelChiTietDongThung;
    QCOMPARE(m->rowCount(), 2);
    auto *luoi = tim<QTableView>(&d, QStringLiteral("tableViewChiTietMauDongThung"));
    // Each text goes through the cell's editor in turn, so the second entry starts from the row as
    // the first one left it.
    for (const QString &t : go)
        QVERIFY(goVaoO(luoi, m->index(dong, 6), t));
    // The typed name is kept in every case, including those where no code was found for it.
    QCOMPARE(m->index(dong, 6).data().toString(), go.last());
    QCOMPARE(m->index(dong, 1).data().toString(), ma);
    QCOMPARE(m->index(dong, 9).data().toBool(), thayDoi);
    QCOMPARE(m->mauNen(m->index(dong, 5)), thayDoi ? QColor(76, 194, 255) : QColor(Qt::white));
}

// The trial lines are made so that each code occurs, but not in every combination.
void tst_chonxe::trungDong_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mau");
    QTest::addColumn<bool>("trung");
    // Lines (A, T1) and (B, T2).
    QTest::newRow("same line") << "A" << "T1" << true;
    // A and T2 both occur, but in different rows. Searching each column for itself would wrongly
    // report a duplicate here.
    QTest::newRow("model of one, template of the other") << "A" << "T2" << false;
    QTest::newRow("new model") << "C" << "T1" << false;
    QTest::newRow("other line") << "B" << "T2" << true;
}

void tst_chonxe::trungDong()
{
    QFETCH(QString, model);
    QFETCH(QString, mau);
    QFETCH(bool, trung);
    auto bg = baoGiaMoi();
    themDongSan(bg.get(), QStringLiteral("A"), QStringLiteral("T1"));
    themDongSan(bg.get(), QStringLiteral("B"), QStringLiteral("T2"));
    // The check reads the display rows, not the line records, so a line without a display row,
    // like the pending one of an open dialog, is not compared.
    QCOMPARE(CauHinhXe::trungDong(bg->modelHienThi, model, mau), trung);
}

// "Thêm xe" fills and accepts a new line; a line of the same model and template is refused
// with the dialog left open and the quotation unchanged.
void tst_chonxe::themXeBiTrung()
{
    auto bg = baoGiaMoi();
    themDongSan(bg.get(), QStringLiteral("QL350"), QStringLiteral("TK-01"));
    // This line has the template TK-02 under another model. The later add of QL350 with TK-02 must
    // still be accepted.
    themDongSan(bg.get(), QStringLiteral("QL500"), QStringLiteral("TK-02"));
    {
        kd_chonchitietxe d(bg.get());
        cauHinh(&d, QStringLiteral("QL350"), QStringLiteral("Thùng kín"), QStringLiteral("TK-01"));
        DialogResponder r;
        QVERIFY(bam(&d, QStringLiteral("pushButton_them")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Trùng thông tin "));
        QCOMPARE(r.last().text, QStringLiteral("Xe đã tồn tại QL350 và TK-01"));
        // The refused add must not be recorded as done, because the pending line still has to be
        // removed when the dialog ends.
        QVERIFY(!d.daThemDong());
        QCOMPARE(d.result(), 0);
        d.reject();
    }
    // The pending line made by the refused dialog is gone, and the two earlier lines are left.
    QCOMPARE(bg->listBangBaoGiaChiTiet.size(), 2);
    QCOMPARE(bg->modelHienThi->rowCount(), 2);

    kd_chonchitietxe d(bg.get());
    cauHinh(&d, QStringLiteral("QL350"), QStringLiteral("Thùng kín"), QStringLiteral("TK-02"));
    // The parts are listed before adding, which brings the body price of 30000000 into the unit
    // price.
    QVERIFY(bam(&d, QStringLiteral("pushButtonLoaddulieu")));
    tim<QSpinBox>(&d, QStringLiteral("soLuongSpinbox"))->setValue(2);
    QVERIFY(bam(&d, QStringLiteral("pushButton_them")));
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(bg->listBangBaoGiaChiTiet.size(), 3);
    auto dong = bg->listBangBaoGiaChiTiet.at(2);
    QCOMPARE(dong->trangThai(), 2);
    QCOMPARE(dong->modelXeId(), QStringLiteral("QL350"));
    QCOMPARE(dong->dongThungId(), QStringLiteral("TK-02"));
    // (100000000 + 30000000) x 1.1 = 143000000, and two of them make 286000000. The vehicle and
    // body prices in GIA_BAN and GIA_BAN_THUNG are stored without VAT.
    QCOMPARE(dong->DON_GIA.get().toLongLong(), 143000000LL);
    QCOMPARE(dong->THANH_TIEN.get().toLongLong(), 286000000LL);
    QCOMPARE(dong->GIA_BAN_THUNG.get().toLongLong(), 30000000LL);
    QCOMPARE(dong->GIA_BAN.get().toLongLong(), 100000000LL);
    QCOMPARE(dong->MAUSONID.get().toString(), QStringLiteral("2"));
    QCOMPARE(dong->LOAITHUNGID.get().toString(), QStringLiteral("3"));
    QCOMPARE(dong->NAM_SAN_XUAT_XE.get().toInt(), 2024);
    // The total weight is that of the chosen template, 7450, and not the 7500 of the model.
    QCOMPARE(dong->TONG_TRONG_TAI.get().toLongLong(), 7450LL);
    QCOMPARE(dong->KICH_THUOC_LOT_LONG_THUNG.get().toString(), QStringLiteral("4350 x 1750 x 1800"));
    QStringList hang;
    for (int c = 0; c < 14; ++c)
        hang << bg->modelHienThi->index(2, c).data().toString();
    QCOMPARE(hang.mid(0, 8), QStringList({"Xe tải nhẹ", "QL350", "2024", "Xanh", "Thùng kín", "TK-02", "7450", "3500"}));
    QCOMPARE(hang.at(8), QStringLiteral("2"));
    // The display row holds prices as formatted text, so everything except digits is removed
    // before comparing. The test then does not depend on the separators.
    QCOMPARE(QString(hang.at(9)).remove(QRegularExpression(QStringLiteral("\\D"))), QStringLiteral("143000000"));
    QCOMPARE(QString(hang.at(10)).remove(QRegularExpression(QStringLiteral("\\D"))), QStringLiteral("286000000"));
    // The ids of type, colour and body type, in the same three columns that loaded lines use.
    QCOMPARE(hang.mid(11), QStringList({"1", "2", "3"}));

    // The line and its parts reach the database only with the quotation's save.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET")).toInt(), 0);
    // The accepted line is in state 2, so this save inserts it.
    QVERIFY2(dong->customUpdate(), qPrintable(dong->thongBaoLoi));
    QCOMPARE(giaTri(QStringLiteral("SELECT DON_GIA FROM BANG_BAO_GIA_CHI_TIET WHERE DONGTHUNGID = 'TK-02'")).toLongLong(),
             143000000LL);
}

// A new line with no template takes the default template's code.
void tst_chonxe::dongMoiKhongMau()
{
    auto bg = baoGiaMoi();
    kd_chonchitietxe d(bg.get());
    // The body type is chosen but the template is left open, which the empty last argument stands
    // for.
    cauHinh(&d, QStringLiteral("QL350"), QStringLiteral("Thùng kín"), QString());
    QVERIFY(bam(&d, QStringLiteral("pushButton_them")));
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(bg->listBangBaoGiaChiTiet.size(), 1);
    // XE-CO-SO is the template marked as default in the catalogue. It is taken although it belongs
    // to another body type than the one chosen.
    QCOMPARE(bg->listBangBaoGiaChiTiet.at(0)->dongThungId(), QStringLiteral("XE-CO-SO"));
    QCOMPARE(bg->modelHienThi->index(0, 5).data().toString(), QStringLiteral("XE-CO-SO"));
}

// Editing shows the stored line (its year too) and writes the same values back.
void tst_chonxe::suaDongGiuNam()
{
    // The stored year 2019 differs from the catalogue's 2024 for QL350. If the model's values were
    // filled in again while editing, the year would change without notice.
    QVERIFY(chay(QStringLiteral(
        "INSERT INTO BANG_BAO_GIA_CHI_TIET (MODELXEID, BAOGIAID, MAUSONID, LOAITHUNGID, LOAIXEID, DONGTHUNGID, "
        "NAM_SAN_XUAT_XE, TONG_TRONG_TAI, SO_LUONG, DON_GIA, THANH_TIEN, TRONG_TAI_HH_DU_KIEN, SO_CHO_NGOI) VALUES "
        "('QL350', 'BG000002', 2, 3, 1, 'TK-01', 2019, 7400, 2, 165000000, 330000000, '3450', 3)")));
    // The stored part has QC2 instead of the standard QC1. It is also the only one, while the
    // template in the catalogue has two parts.
    QVERIFY(chay(QStringLiteral("INSERT INTO MAU_DONG_THUNG_BAO_GIA_CHI_TIET (CHITIETTHUNGID, QUYCACHID, BAOGIAID, "
                                "MODELXEID, DONGTHUNGID, TEN, TEN_QUY_CACH, IS_THAYDOI, QUYCACHID_CHUAN) VALUES "
                                "('CT1', 'QC2', 'BG000002', 'QL350', 'TK-01', 'Sàn thùng', 'Inox 304', 1, 'QC1')")));
    auto bg = baoGiaMoi(QStringLiteral("BG000002"));
    QVERIFY(bg->loadChiTiet());
    {
        kd_chonchitietxe d(bg.get());
        QCOMPARE(bg->listBangBaoGiaChiTiet.size(), 2);
        // The constructor has added a pending line, which makes two. Switching to an existing line
        // must drop it, so the list is back to one.
        d.napDuLieu(0);
        QCOMPARE(bg->listBangBaoGiaChiTiet.size(), 1);
        QCOMPARE(tim<QPushButton>(&d, QStringLiteral("pushButton_them"))->text(), QStringLiteral("Cập nhật"));
        // Type and model are locked while a stored line is edited, as is the box for the
        // customer's needs.
        for (const char *w : {"comboBoxLoaiXe", "comboBoxModel"})
            QVERIFY(!combo(&d, w)->isEnabled());
        QVERIFY(!tim<QCheckBox>(&d, QStringLiteral("checkBoxBoGoiY"))->isEnabled());
        QCOMPARE(combo(&d, "comboBoxMauSon")->currentText(), QStringLiteral("Xanh"));
        QCOMPARE(combo(&d, "comboBoxMauThung")->currentText(), QStringLiteral("TK-01"));
        QCOMPARE(tim<QSpinBox>(&d, QStringLiteral("spinBoxNamSanXuatXe"))->value(), 2019);
        QCOMPARE(tim<QSpinBox>(&d, QStringLiteral("soLuongSpinbox"))->value(), 2);
        // The stored prices are shown as they are.
        QCOMPARE(so(&d, "donGiadoubleSpinBox"), 165000000.0);
        QCOMPARE(so(&d, "thanhTiendoubleSpinBox"), 330000000.0);
        // One row means that the parts come from the quotation and not from the template, which
        // would give two.
        QCOMPARE(tim<QTableView>(&d, QStringLiteral("tableViewChiTietMauDongThung"))->model()->rowCount(), 1);
        QVERIFY(bam(&d, QStringLiteral("pushButton_them")));
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(bg->listBangBaoGiaChiTiet.size(), 1);
    auto dong = bg->listBangBaoGiaChiTiet.at(0);
    // A loaded line turns from state 4 to 1, so the next save updates its row.
    QCOMPARE(dong->trangThai(), 1);
    QCOMPARE(dong->NAM_SAN_XUAT_XE.get().toInt(), 2019);
    QCOMPARE(dong->DON_GIA.get().toLongLong(), 165000000LL);
    QCOMPARE(dong->THANH_TIEN.get().toLongLong(), 330000000LL);
    QCOMPARE(bg->modelHienThi->index(0, 2).data().toString(), QStringLiteral("2019"));
    QVERIFY2(dong->customUpdate(), qPrintable(dong->thongBaoLoi));
    QCOMPARE(giaTri(QStringLiteral("SELECT NAM_SAN_XUAT_XE FROM BANG_BAO_GIA_CHI_TIET WHERE BAOGIAID = 'BG000002'")).toInt(),
             2019);

    // A line added in this session stays pending insertion when edited.
    themDongSan(bg.get(), QStringLiteral("QL500"), QStringLiteral("TL-01"));
    kd_chonchitietxe d(bg.get());
    d.napDuLieu(1);
    QVERIFY(bam(&d, QStringLiteral("pushButton_them")));
    // The line has no row in the database yet. Marked as an update it would find nothing to
    // change, so it has to stay at 2.
    QCOMPARE(bg->listBangBaoGiaChiTiet.at(1)->trangThai(), 2);
}

// Editing with the default body type and no template: "No" keeps the stored parts, "Yes"
// marks them, so that only the line's save deletes them; either way the line is "No Rear Body".
void tst_chonxe::suaDongKhongThung()
{
    for (const QString &traLoi : {QStringLiteral("No"), QStringLiteral("Yes")}) {
        // Qt Test calls init only once for this function, so the second pass has to clear the
        // tables itself.
        init();
        QVERIFY(chay(QStringLiteral(
            "INSERT INTO BANG_BAO_GIA_CHI_TIET (MODELXEID, BAOGIAID, MAUSONID, LOAITHUNGID, LOAIXEID, DONGTHUNGID, "
            "NAM_SAN_XUAT_XE, SO_LUONG, DON_GIA, THANH_TIEN) VALUES "
            "('QL350', 'BG000003', 1, 3, 1, 'TK-01', 2024, 1, 165000000, 165000000)")));
        QVERIFY(chay(QStringLiteral("INSERT INTO MAU_DONG_THUNG_BAO_GIA_CHI_TIET (CHITIETTHUNGID, QUYCACHID, BAOGIAID, "
                                    "MODELXEID, DONGTHUNGID) VALUES ('CT1', 'QC1', 'BG000003', 'QL350', 'TK-01')")));
        auto bg = baoGiaMoi(QStringLiteral("BG000003"));
        QVERIFY(bg->loadChiTiet());
        kd_chonchitietxe d(bg.get());
        d.napDuLieu(0);
        // Changing the body type leaves no template chosen, and the add then asks what should
        // happen to the stored parts.
        chon(&d, "comboBoxLoaiThung", QStringLiteral("Không thùng"));
        DialogResponder r;
        // The answer must be set before the click, since the question blocks until a button is
        // pressed.
        r.thenPressText(traLoi);
        QVERIFY(bam(&d, QStringLiteral("pushButton_them")));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Không chọn mẫu thùng, xóa chi tiết cũ"));
        QCOMPARE(bg->listBangBaoGiaChiTiet.at(0)->dongThungId(), QStringLiteral("No Rear Body"));
        QCOMPARE(bg->modelHienThi->index(0, 5).data().toString(), QStringLiteral("No Rear Body"));
        // Both answers leave the stored part alone at this point, so giving up the quotation after
        // a "Yes" would lose nothing.
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET")).toInt(), 1);
        QVERIFY2(bg->listBangBaoGiaChiTiet.at(0)->customUpdate(), qPrintable(bg->listBangBaoGiaChiTiet.at(0)->thongBaoLoi));
        // Once the line is saved, the part is gone after "Yes" and still there after "No".
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_BAO_GIA_CHI_TIET")).toInt(),
                 traLoi == QLatin1String("No") ? 1 : 0);
    }
}

// The number tells the test how to leave the dialog: 1 closes the window, the others press Escape,
// and 2 first tries an add that is refused.
void tst_chonxe::dongHopThoaiKhongDeLaiDong_data()
{
    QTest::addColumn<int>("cach");
    QTest::newRow("Escape") << 0;
    QTest::newRow("close button") << 1;
    QTest::newRow("refused add, then Escape") << 2;
}

// However a new-line dialog ends without adding, the quotation is as before.
void tst_chonxe::dongHopThoaiKhongDeLaiDong()
{
    QFETCH(int, cach);
    auto bg = baoGiaMoi();
    themDongSan(bg.get(), QStringLiteral("QL350"), QStringLiteral("TK-01"));
    // The copy holds the same shared pointers, so the comparison at the end demands the same line
    // objects in the same order, not merely equal values.
    const auto truoc = bg->listBangBaoGiaChiTiet;
    // Created with new because WA_DeleteOnClose lets Qt delete the dialog. An object on the stack
    // would be destroyed twice.
    auto *d = new kd_chonchitietxe(bg.get());
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Becomes null when the dialog is destroyed, so the test can see the deletion without touching
    // a dangling pointer.
    QPointer<kd_chonchitietxe> g(d);
    QCOMPARE(bg->listBangBaoGiaChiTiet.size(), 2);
    DialogResponder r;
    auto thoat = [cach](QWidget *w) {
        if (cach == 1)
            w->close();
        else
            QTest::keyClick(w, Qt::Key_Escape);
    };
    if (cach == 2) {
        cauHinh(d, QStringLiteral("QL350"), QStringLiteral("Thùng kín"), QStringLiteral("TK-01"));
        // The refused add shows its warning and leaves the dialog open; then Escape.
        r.then([&r, thoat](QWidget *w) {
            // The handler for the warning is registered before the add button is clicked, because
            // that click does not return while the warning is open.
            r.then([w, thoat](QWidget *mb) {
                qobject_cast<QMessageBox *>(mb)->button(QMessageBox::Ok)->click();
                // Leaving waits for a zero timer, so the warning can close and the click can
                // return first. Using the dialog as context drops the call if the dialog no longer
                // exists.
                QTimer::singleShot(0, w, [w, thoat] { thoat(w); });
            });
            tim<QPushButton>(w, QStringLiteral("pushButton_them"))->click();
        });
    } else {
        r.then(thoat);
    }
    // exec blocks until the dialog ends, so the handler that ends it had to be set beforehand.
    d->exec();
    // The dialog may be deleted only later from the event loop, so the check is repeated for a
    // while instead of being made once.
    QTRY_VERIFY(g.isNull());
    QVERIFY(bg->listBangBaoGiaChiTiet == truoc);
    if (cach == 2)
        QCOMPARE(r.seen.size(), 2);
    QCOMPARE(bg->modelHienThi->rowCount(), 1);
}

// Rows take the line's quantity, the kind's flags and price x quantity; a fractional
// quantity is stored as typed; nothing is written before the quotation saves.
void tst_chonxe::phuKienTheoSoLuong()
{
    auto bg = baoGiaMoi();
    // The quantity 3 of this line is what a new accessory row is expected to take over.
    themDongSan(bg.get(), QStringLiteral("QL350"), QStringLiteral("TK-01"), 3);
    KD_BangBaoGiaKemPhuKien p(bg.get());
    auto *kind = combo(&p, "comboBoxKhuyenMai");
    QCOMPARE(kind->currentIndex(), -1);
    QCOMPARE(cacDong(kind), QStringList({"Bán kèm", "Khuyến mãi", "Nhà máy trang bị", "Chi phí đăng ký, đăng kiểm"}));
    QCOMPARE(combo(&p, "comboBoxModelXe")->currentText(), QStringLiteral("QL350"));
    chon(&p, "comboBoxKhuyenMai", QStringLiteral("Chi phí đăng ký, đăng kiểm"));
    auto *cay = tim<QTreeView>(&p, QStringLiteral("treeViewPhuKienOption"));
    cay->setCurrentIndex(cay->model()->index(0, 1));
    QVERIFY(bam(&p, QStringLiteral("toolButtonThem")));

    // The accessory dialog works directly on the quotation's own model, so the rows are visible
    // here without closing it.
    SqlRelationalTableModel *m = bg->modelPhuKien;
    QCOMPARE(m->rowCount(), 1);
    // Reads the edit value, since the display text may be formatted.
    auto o = [m](int c) { return m->index(0, c).data(Qt::EditRole); };
    QCOMPARE(o(PhuKienBaoGia::CotModelXe).toString(), QStringLiteral("QL350"));
    QCOMPARE(o(PhuKienBaoGia::CotSoLuong).toDouble(), 3.0);
    // 3 x 1500000 = 4500000. The amount does not include the VAT, which is stored in a column of
    // its own.
    QCOMPARE(o(PhuKienBaoGia::CotThanhTien).toLongLong(), 4500000LL);
    QCOMPARE(o(PhuKienBaoGia::CotTenDvt).toString(), QStringLiteral("Bộ"));

    // The quantity through its dialog.
    DialogResponder r;
    r.then([](QWidget *w) {
        auto *hd = qobject_cast<QInputDialog *>(w);
        // The fraction is typed with a decimal comma, as on a Vietnamese keyboard layout or
        // locale.
        QVERIFY(goVaoHoi(hd, QStringLiteral("2,5")));
    });
    auto *bang = tim<QTableView>(&p, QStringLiteral("tableViewChiTiet"));
    QVERIFY(bang->isColumnHidden(18));   // the row key
    // The slot is called as if the quantity cell had been clicked. It opens a modal input, which
    // the handler registered above fills in.
    p.on_tableViewChiTiet_clicked(bang->model()->index(0, PhuKienBaoGia::CotSoLuong));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Số lượng"));
    QCOMPARE(o(PhuKienBaoGia::CotSoLuong).toDouble(), 2.5);
    // The amount follows the new quantity: 2.5 x 1500000 = 3750000. Cutting the quantity to 2
    // would give 3000000.
    QCOMPARE(o(PhuKienBaoGia::CotThanhTien).toLongLong(), 3750000LL);
    // A quantity of 0 is refused, and the row keeps the 2.5 it had.
    QVERIFY(!PhuKienBaoGia::doiSoLuong(m, 0, 0));
    QCOMPARE(o(PhuKienBaoGia::CotSoLuong).toDouble(), 2.5);

    // A second row, removed again before the save, never reaches the database.
    QVERIFY(bam(&p, QStringLiteral("toolButtonThem")));
    bang->setCurrentIndex(bang->model()->index(1, 3));
    QVERIFY(bam(&p, QStringLiteral("toolButtonXoa")));
    QCOMPARE(m->rowCount(), 1);

    // Accepting the dialog leaves the rows pending in the model, so the table is still empty.
    QVERIFY(bam(&p, QStringLiteral("pushButtonthem")));
    QCOMPARE(p.result(), int(QDialog::Accepted));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM")).toInt(), 0);

    QVERIFY2(m->submitAll(), qPrintable(m->lastError().text()));   // the quotation's save
    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec(QStringLiteral("SELECT BAOGIAID, MODELXEID, PHUKIENID, DIEN_GIAI, SO_LUONG, TEN_DVT, GIA_BAN, VAT, "
                                  "THANH_TIEN, TEN_HINH_THUC, PKOKHUYENMAIID, NHA_MAY_QUY_DINH, IS_TINH_TIEN, "
                                  "IS_CHI_PHI_LIEN_QUAN FROM BANG_BAO_GIA_CHI_TIET_PHU_KIEN_DINH_KEM")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("BG000001"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("QL350"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("PK000001"));
    QCOMPARE(q.value(3).toString(), QStringLiteral("Bạt phủ thùng"));
    QCOMPARE(q.value(4).toDouble(), 2.5);
    QCOMPARE(q.value(5).toString(), QStringLiteral("Bộ"));
    QCOMPARE(q.value(6).toLongLong(), 1500000LL);
    QCOMPARE(q.value(7).toDouble(), 10.0);
    QCOMPARE(q.value(8).toLongLong(), 3750000LL);
    QCOMPARE(q.value(9).toString(), QStringLiteral("Chi phí đăng ký, đăng kiểm"));
    QCOMPARE(q.value(10).toString(), QStringLiteral("HT000004"));
    // The three flags come from the chosen kind: not fitted by the factory, charged, and a related
    // cost.
    QCOMPARE(q.value(11).toBool(), false);
    QCOMPARE(q.value(12).toBool(), true);
    QCOMPARE(q.value(13).toBool(), true);
    // Exactly one row was written, so the second one, added and then removed before the save, left
    // no trace.
    QVERIFY(!q.next());
}

// A kind is required, but a vehicle line is not: the first add is refused, and the second is
// accepted without a line.
void tst_chonxe::phuKienThieuHinhThuc()
{
    auto bg = baoGiaMoi();
    themDongSan(bg.get(), QStringLiteral("QL350"), QStringLiteral("TK-01"), 3);
    KD_BangBaoGiaKemPhuKien p(bg.get());
    auto *cay = tim<QTreeView>(&p, QStringLiteral("treeViewPhuKienOption"));
    cay->setCurrentIndex(cay->model()->index(0, 1));
    // Created before the click for the same reason as elsewhere: the warning is modal.
    DialogResponder r;
    QVERIFY(bam(&p, QStringLiteral("toolButtonThem")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Thiếu thông tin hình thức"));
    QCOMPARE(r.last().text, QStringLiteral("Xin hãy chọn một hình thức cho xe"));
    QCOMPARE(bg->modelPhuKien->rowCount(), 0);

    // With no line chosen: empty model, quantity 0, amount 0.
    chon(&p, "comboBoxKhuyenMai", QStringLiteral("Khuyến mãi"));
    // This button clears the chosen vehicle line. The kind chosen just before must survive it, or
    // the next add would be refused again.
    QVERIFY(bam(&p, QStringLiteral("pushButtonCleanCombobox")));
    QVERIFY(bam(&p, QStringLiteral("toolButtonThem")));
    QCOMPARE(bg->modelPhuKien->rowCount(), 1);
    QVERIFY(bg->modelPhuKien->index(0, 1).data().toString().isEmpty());
    // The line in the quotation has quantity 3, but it is no longer chosen, so the row gets 0 and
    // not a default of 1.
    QCOMPARE(bg->modelPhuKien->index(0, 4).data().toDouble(), 0.0);
    QCOMPARE(bg->modelPhuKien->index(0, 10).data().toLongLong(), 0LL);
}

QELVO_TEST_MAIN(tst_chonxe)
#include "tst_chonxe.moc"
