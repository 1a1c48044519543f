/*
 * Drives three sales dialogs through their named widgets, for a vehicle line, its accessories and
 * its commission brokers, and checks what each leaves in a shared HDDNGB proposal. The database is
 * seeded once and then shared by the tests, while each test builds or loads its own proposal in
 * memory and passes it to the dialog by pointer. Confirming a dialog changes only the proposal's
 * lists and models. The table rows follow at a later save, so several checks count rows before and
 * after it. Expected message boxes and input dialogs are answered by a responder set up before the
 * click that opens them.
 */
#include "testsupport.h"

#include "common.h"
#include "danhsachmoigioi.h"
#include "hddngb.h"
#include "kd_hddgbchitietdinhkem.h"
#include "kd_hddngbchonnguoichihh.h"
#include "kd_hddngbchonxe.h"
#include "phukiendenghi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlRelationalTableModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QSqlError>

using namespace TestSupport;

// Qt Test runs the private slots in declaration order, with initTestCase once before the tests.
// The slot ending in _data is not a test itself: it supplies the rows for suaDongKhongThung, which
// runs once per row.
class tst_chonxedenghi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void themVaSuaDong();
    void suaDongKhongThung_data();
    void suaDongKhongThung();
    void phuKien();
    void nguoiChiHoaHong();
};

namespace {
// Builds an unsaved proposal. Its code DN000001 is the one the commission filter and the copied
// broker row are checked against, and its customer is the one seeded in initTestCase.
std::unique_ptr<HDDNGB> deNghiMoi()
{
    auto d = std::make_unique<HDDNGB>(QStringLiteral("DN000001"));
    d->KHID.set(QStringLiteral("KH000001"));
    return d;
}

// Adds a finished line without going through the vehicle dialog. The detail object and the display
// row are appended together, because the list and modelHienThi describe the same lines by
// position; the quantity is given only to the display row.
void themDongSan(HDDNGB *d, const QString &model, int soLuong)
{
    auto l = std::make_shared<HDDNGBChiTiet>();
    l->setModelXeId(model);
    l->setTrangThai(2);
    d->listHDDNGBChiTiet.append(l);
    d->modelHienThi->appendRow(d->taoDongHienThi("Xe tải nhẹ", model, "2024", "Trắng", "Thùng kín", "TK-01", "7500",
                                                 "3450", QString::number(soLuong), "0", "0", "1", "1", "3"));
}

// Selects the body type by its visible text. findText gives -1 for an unknown text, which would
// clear the selection, so the text must equal the seeded name exactly.
void chonThungKin(QWidget *d)
{
    QComboBox *c = tim<QComboBox>(d, QStringLiteral("comboBoxLoaiThung"));
    c->setCurrentIndex(c->findText(QStringLiteral("Thùng kín")));
}

double so(QWidget *w, const char *n)
{
    return tim<QDoubleSpinBox>(w, QLatin1String(n))->value();
}
} // namespace

void tst_chonxedenghi::initTestCase()
{
    // Parent rows come before the rows that refer to them. The default flag sits on body type 1,
    // although type 3 is inserted first, so a dialog opening on "Không thùng" shows that the flag
    // decides and not the order. The two broker names are close to each other and contain a quote
    // and a percent sign to exercise the name search.
    const QStringList sql{
        "INSERT INTO LOAI_XE (LOAIXEID, TEN) VALUES (1, 'Xe tải nhẹ')",
        "INSERT INTO MAU_SON (MAUSONID, TEN) VALUES (1, 'Trắng')",
        "INSERT INTO LOAI_THUNG (LOAITHUNGID, TEN, MAC_DINH) VALUES (3, 'Thùng kín', 0), (1, 'Không thùng', 1)",
        "INSERT INTO MODEL_XE (MODELXEID, LOAIXEID, GIA_BAN, GIA_NHAP, TONG_TRONG_TAI, NAM_SX, SO_CHO_NGOI, KIEU_SX) "
        "VALUES ('QL350', 1, 523456789, 90000000, 7500, 2024, 3, 'CKD')",
        "INSERT INTO MAU_DONG_THUNG (DONGTHUNGID, LOAITHUNGID, MODELXEID, MO_TA, GIA_BAN, GIA_NHAP, "
        "TAI_TRONG_HH_DU_KIEN, TONG_TRONG_TAI, SO_NGUOI_NGOI, MAC_DINH) VALUES "
        "('TK-01', 3, 'QL350', 'Thùng kín inox', 50000000, 45000000, 3450, 7400, 3, 0), "
        "('XE-CO-SO', 1, 'QL350', 'Xe cơ sở', 0, 0, 0, 7500, 3, 1)",
        "INSERT INTO KHACH_HANG (KHID, TEN) VALUES ('KH000001', 'Công ty Vận tải Phú Lộc')",
        "INSERT INTO DVT (DVTID, TEN) VALUES ('DVT1', 'Bộ')",
        "INSERT INTO PHU_KIEN_OPTION (PHUKIENID, TEN, DVTID, GIA_BAN, GIA_NHAP) VALUES "
        "('PK000001', 'Bạt phủ thùng', 'DVT1', 100, 80)",
        "INSERT INTO HOA_HONG_CHO_MOI_GIOI (HOAHONGCHOMOIGIOIID, TEN, DIA_CHI, TEL, SO_CMND, SO_TIEN, TI_LE) VALUES "
        "('MG000001', 'O''Neil 100%', 'Đà Nẵng', '0905', '201', 5000000, 1.5), "
        "('MG000002', 'ONeil 1000', 'Huế', '0906', '202', NULL, NULL)"};
    for (const QString &s : sql)
        QVERIFY2(chay(s), qPrintable(s));
    // Prices in the vehicle dialog include this 10 percent: 523456789 becomes 575802467.9, shown
    // as 575802468, and the body's 50000000 becomes 55000000.
    Common::thamSo.vat.set(10.0);
}

// A new line takes the widgets' values, the add-on cost and the combined-price mark; editing
// it loads the vehicle quantity before the body quantity.
void tst_chonxedenghi::themVaSuaDong()
{
    auto dn = deNghiMoi();
    {
        KD_HDDNGBChonXe d(dn.get());
        QCOMPARE(tim<QComboBox>(&d, "comboBoxLoaiThung")->currentText(), QStringLiteral("Không thùng"));
        // The dialog puts its working line into the proposal as soon as it is constructed, before
        // anything is confirmed.
        QCOMPARE(dn->listHDDNGBChiTiet.size(), 1);
        QCOMPARE(so(&d, "donGiadoubleSpinBox"), 575802468.0);   // exact VAT
        chonThungKin(&d);
        QCOMPARE(tim<QComboBox>(&d, "comboBoxMauThung")->currentText(), QStringLiteral("TK-01"));
        QVERIFY(bam(&d, "pushButtonLoaddulieu"));
        QCOMPARE(so(&d, "donGiadoubleSpinBoxThung"), 55000000.0);
        QCOMPARE(d.dongHienTai()->modelChiTietDongThung->rowCount(), 0);
        // The vehicle quantity is copied to the body quantity, so 3 gives 3 × 55000000 =
        // 165000000. Changing the body to 2 afterwards holds and gives 110000000; in the opposite
        // order the 2 would be overwritten.
        tim<QSpinBox>(&d, "soLuongSpinbox")->setValue(3);
        QCOMPARE(tim<QSpinBox>(&d, "soLuongSpinboxThung")->value(), 3);
        QCOMPARE(so(&d, "thanhTiendoubleSpinBoxThung"), 165000000.0);
        tim<QSpinBox>(&d, "soLuongSpinboxThung")->setValue(2);
        QCOMPARE(so(&d, "thanhTiendoubleSpinBoxThung"), 110000000.0);
        // The add-on cost is multiplied by the vehicle quantity, not the body quantity: 1000000 ×
        // 3, although there are only 2 bodies.
        tim<QDoubleSpinBox>(&d, "doubleSpinBoxCongThem")->setValue(1000000);
        QCOMPARE(so(&d, "thanhTienCongTHem"), 3000000.0);
        tim<QCheckBox>(&d, "checkBoxGiaGomXeTHung")->setChecked(false);
        QVERIFY(bam(&d, "pushButton_them"));
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(dn->listHDDNGBChiTiet.size(), 1);
    QCOMPARE(dn->modelHienThi->rowCount(), 1);
    auto l = dn->listHDDNGBChiTiet.at(0);
    // Status 2 belongs to a line that is not stored yet. It must survive a later edit, whereas a
    // line loaded from the database ends up with 1 when edited.
    QCOMPARE(l->trangThai(), 2);
    QVERIFY(!l->giaGomXeThung());
    QCOMPARE(l->CONG_THEM.get().toLongLong(), 1000000LL);
    QCOMPARE(l->TONG_CHI_PHI_CONG_THEM.get().toLongLong(), 3000000LL);
    QCOMPARE(l->DONGTHUNGID.get().toString(), QStringLiteral("TK-01"));
    QCOMPARE(l->SO_LUONG.get().toInt(), 3);
    QCOMPARE(l->SO_LUONG_THUNG.get().toInt(), 2);
    QCOMPARE(l->THANH_TIEN_THUNG.get().toLongLong(), 110000000LL);
    // Column 9 adds the two unit prices, 630802468. Column 10 weights each by its own quantity,
    // 1727407404 + 110000000 = 1837407404, and leaves out the add-on cost of 3000000.
    QCOMPARE(dn->modelHienThi->index(0, 9).data().toString(), QString::number(575802468LL + 55000000LL));
    QCOMPARE(dn->modelHienThi->index(0, 10).data().toString(), QString::number(575802468LL * 3 + 110000000LL));

    // The same model and template again is refused and leaves the proposal as it was.
    {
        KD_HDDNGBChonXe d(dn.get());
        chonThungKin(&d);
        DialogResponder r;
        QVERIFY(bam(&d, "pushButton_them"));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Trùng thông tin "));
        // Rejecting has to take the dialog's own working line out again, which brings the list
        // back to one.
        d.reject();
    }
    QCOMPARE(dn->listHDDNGBChiTiet.size(), 1);

    {
        KD_HDDNGBChonXe d(dn.get());
        // Switches the dialog from adding to editing row 0. The list still holds one line
        // afterwards, so the working line from the constructor does not stay beside the edited
        // one.
        d.napDuLieu(0);
        QCOMPARE(dn->listHDDNGBChiTiet.size(), 1);
        QCOMPARE(tim<QSpinBox>(&d, "soLuongSpinbox")->value(), 3);
        QCOMPARE(tim<QSpinBox>(&d, "soLuongSpinboxThung")->value(), 2);
        QCOMPARE(so(&d, "thanhTiendoubleSpinBoxThung"), 110000000.0);
        QVERIFY(!tim<QCheckBox>(&d, "checkBoxGiaGomXeTHung")->isChecked());
        QCOMPARE(so(&d, "doubleSpinBoxCongThem"), 1000000.0);
        tim<QCheckBox>(&d, "checkBoxGiaGomXeTHung")->setChecked(true);
        QVERIFY(bam(&d, "pushButton_them"));
    }
    QCOMPARE(dn->listHDDNGBChiTiet.size(), 1);
    // l was fetched before the edit, so this also shows that the dialog changes the existing line
    // object instead of putting a new one in its place.
    QVERIFY(l->giaGomXeThung());
    QCOMPARE(l->trangThai(), 2);
}

// Editing a stored line to the default body type: "Yes" only marks its stored body rows, so
// that the line's save deletes them; "No" keeps them.
void tst_chonxedenghi::suaDongKhongThung_data()
{
    QTest::addColumn<QString>("traLoi");
    QTest::addColumn<int>("conLai");
    QTest::newRow("Yes") << QStringLiteral("Yes") << 0;
    QTest::newRow("No") << QStringLiteral("No") << 2;
}

void tst_chonxedenghi::suaDongKhongThung()
{
    QFETCH(QString, traLoi);
    // The test runs once per data row on the same database, so both tables are emptied and
    // refilled each time. Otherwise the "Yes" run, which deletes body rows, would affect the "No"
    // run.
    QVERIFY(chay(QStringLiteral("DELETE FROM HD_DNGB_CHI_TIET_DONG_THUNG")));
    QVERIFY(chay(QStringLiteral("DELETE FROM HD_DNGB_CHI_TIET")));
    QVERIFY(chay(QStringLiteral("INSERT INTO HD_DNGB_CHI_TIET (IDCHITIETXE, DENGHIGIABANID, MODELXEID, DONGTHUNGID, "
                                "LOAIXEID, MAUSONID, LOAITHUNGID, SO_LUONG) VALUES "
                                "('DN000009-1', 'DN000009', 'QL350', 'TK-01', 1, 1, 3, 1)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO HD_DNGB_CHI_TIET_DONG_THUNG (DONGTHUNGID, CHITIETTHUNGID, IDCHITIETXE) "
                                "VALUES ('TK-01', 'CT1', 'DN000009-1'), ('TK-01', 'CT2', 'DN000009-1')")));
    HDDNGB dn(QStringLiteral("DN000009"));
    QVERIFY(dn.loadBaoGiaChiTietXeModel());
    {
        KD_HDDNGBChonXe d(&dn);
        d.napDuLieu(0);
        QComboBox *c = tim<QComboBox>(&d, QStringLiteral("comboBoxLoaiThung"));
        c->setCurrentIndex(c->findText(QStringLiteral("Không thùng")));
        DialogResponder r;
        // The answer is registered before the click, as the question appears while the click is
        // being handled.
        r.thenPressText(traLoi);
        QVERIFY(bam(&d, "pushButton_them"));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Không chọn mẫu thùng, xóa chi tiết cũ"));
    }
    // Both body rows are still there whichever answer was given; only luuChiTiet below acts on the
    // choice.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM HD_DNGB_CHI_TIET_DONG_THUNG")).toInt(), 2);
    auto l = dn.listHDDNGBChiTiet.at(0);
    QCOMPARE(l->trangThai(), 1);
    QVERIFY2(l->luuChiTiet(), qPrintable(l->thongBaoLoi));
    // QTEST compares with the current data row's conLai column: 0 after "Yes", 2 after "No".
    QTEST(giaTri(QStringLiteral("SELECT COUNT(*) FROM HD_DNGB_CHI_TIET_DONG_THUNG")).toInt(), "conLai");
}

void tst_chonxedenghi::phuKien()
{
    auto dn = deNghiMoi();
    themDongSan(dn.get(), QStringLiteral("QL350"), 3);
    KD_HDDGBChiTietDinhKem p(dn.get());
    QCOMPARE(tim<QComboBox>(&p, "comboBoxModelXe")->currentText(), QStringLiteral("QL350"));
    auto *cay = tim<QTreeView>(&p, QStringLiteral("treeViewPhuKienOption"));
    // The add button works on the tree's current item, so an accessory is selected first. The
    // refusal that follows is then due only to the promotion type not being chosen.
    cay->setCurrentIndex(cay->model()->index(0, 1));
    {
        DialogResponder r;
        QVERIFY(bam(&p, "toolButtonThem"));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Thiếu thông tin hình thức"));
    }
    QSqlRelationalTableModel *m = dn->modelPhuKien;
    QCOMPARE(m->rowCount(), 0);
    tim<QComboBox>(&p, "comboBoxKhuyenMai")->setCurrentIndex(0);
    QVERIFY(bam(&p, "toolButtonThem"));
    QCOMPARE(m->rowCount(), 1);
    auto o = [m](int r, int c) { return m->index(r, c).data(Qt::EditRole); };
    QCOMPARE(o(0, PhuKienDeNghi::CotModelXe).toString(), QStringLiteral("QL350"));
    // The quantity is taken from the line of the selected model, 3, so the amount is 3 × 100 =
    // 300.
    QCOMPARE(o(0, PhuKienDeNghi::CotSoLuong).toDouble(), 3.0);
    QCOMPARE(o(0, PhuKienDeNghi::CotThanhTien).toLongLong(), 300LL);

    // Typed as users write numbers: "2,5" is two and a half.
    auto hoi = [&](int cot, const QString &go) {
        DialogResponder r;
        r.then([go](QWidget *w) {
            auto *hd = qobject_cast<QInputDialog *>(w);
            QVERIFY(goVaoHoi(hd, go));
        });
        p.on_tableViewChiTiet_clicked(tim<QTableView>(&p, "tableViewChiTiet")->model()->index(0, cot));
        QVERIFY(r.waitFor(1));
    };
    hoi(PhuKienDeNghi::CotSoLuong, QStringLiteral("2"));
    QCOMPARE(o(0, PhuKienDeNghi::CotThanhTien).toLongLong(), 200LL);
    hoi(PhuKienDeNghi::CotDonGia, QStringLiteral("120"));
    QCOMPARE(o(0, PhuKienDeNghi::CotThanhTien).toLongLong(), 240LL);
    // The comma is the decimal separator and the changed price is kept: 2.5 × 120 = 300. Reading
    // it as 25 would give 3000.
    hoi(PhuKienDeNghi::CotSoLuong, QStringLiteral("2,5"));
    QCOMPARE(o(0, PhuKienDeNghi::CotThanhTien).toLongLong(), 300LL);
    // A quantity of zero is refused and the row keeps 2.5, the value found in the table after the
    // save.
    QVERIFY(!PhuKienDeNghi::doiSoLuong(m, 0, 0));

    // No line: quantity 1 at the price.
    QVERIFY(bam(&p, "pushButtonCleanCombobox"));
    QVERIFY(bam(&p, "toolButtonThem"));
    QCOMPARE(m->rowCount(), 2);
    QVERIFY(o(1, PhuKienDeNghi::CotModelXe).toString().isEmpty());
    QCOMPARE(o(1, PhuKienDeNghi::CotSoLuong).toDouble(), 1.0);
    // The new row starts from the catalogue price of 100; the 120 typed earlier belongs to the
    // first row alone.
    QCOMPARE(o(1, PhuKienDeNghi::CotThanhTien).toLongLong(), 100LL);

    // Confirming leaves the rows pending in the proposal's model, so the table stays empty until
    // submitAll.
    QVERIFY(bam(&p, "pushButtonthem"));
    QCOMPARE(giaTri("SELECT COUNT(*) FROM HD_DNGB_CHI_TIET_DINH_KEM").toInt(), 0);
    QVERIFY2(m->submitAll(), qPrintable(m->lastError().text()));   // the proposal's save
    QCOMPARE(giaTri("SELECT SO_LUONG FROM HD_DNGB_CHI_TIET_DINH_KEM WHERE MODELXEID = 'QL350'").toDouble(), 2.5);
    QVERIFY(chay("DELETE FROM HD_DNGB_CHI_TIET_DINH_KEM"));
}

void tst_chonxedenghi::nguoiChiHoaHong()
{
    auto dn = deNghiMoi();
    themDongSan(dn.get(), QStringLiteral("QL350"), 1);
    // The filter is set before select, so the model starts with this proposal's commission rows
    // only, and there are none yet.
    dn->modelHoaHong->setFilter("DENGHIGIABANID = 'DN000001'");
    QVERIFY(dn->modelHoaHong->select());
    KD_HDDNGBChonNguoiChiHH p(dn.get());
    DanhSachMoiGioi *mg = p.modelMoiGioi();
    QCOMPARE(mg->rowCount(), 2);
    QVERIFY(!(mg->flags(mg->index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(mg->flags(mg->index(0, 1)) & Qt::ItemIsEditable);

    QVERIFY(datText(&p, "lineEditTen", QStringLiteral("O'Neil 100%")));
    QVERIFY(bam(&p, "pushButton"));
    QCOMPARE(mg->rowCount(), 1);
    // The typed name went to the server as a bound value, not inside the statement.
    QVERIFY2(mg->query().lastQuery().contains(QStringLiteral("LIKE ?")), qPrintable(mg->query().lastQuery()));
    QVERIFY2(!mg->query().lastQuery().contains(QStringLiteral("Neil")), qPrintable(mg->query().lastQuery()));
    QCOMPARE(mg->record(0).value("HOAHONGCHOMOIGIOIID").toString(), QStringLiteral("MG000001"));
    // The underscore must be matched literally. As a LIKE wildcard, "1_0" would match the "100" in
    // both seeded names and return two rows instead of none.
    QVERIFY(datText(&p, "lineEditTen", QStringLiteral("Neil 1_0")));
    QVERIFY(bam(&p, "pushButton"));
    QCOMPARE(mg->rowCount(), 0);

    // An empty name lists all brokers again. The row is selected after this search because its
    // number refers to the refreshed result.
    QVERIFY(datText(&p, "lineEditTen", QString()));
    QVERIFY(bam(&p, "pushButton"));
    auto *bang = tim<QTableView>(&p, "tableViewMoiGioi");
    bang->setCurrentIndex(bang->model()->index(0, 1));
    QVERIFY(bam(&p, "toolButtonAdd"));
    QSqlTableModel *hh = dn->modelHoaHong;
    QCOMPARE(hh->rowCount(), 1);
    // The new row joins the broker's code, name, phone and amount with the proposal's vehicle
    // model and code. It exists only in the model, as the table count below is still 0.
    QCOMPARE(hh->index(0, 0).data().toString(), QStringLiteral("MG000001"));
    QCOMPARE(hh->index(0, 1).data().toString(), QStringLiteral("QL350"));
    QCOMPARE(hh->index(0, 2).data().toString(), QStringLiteral("DN000001"));
    QCOMPARE(hh->index(0, 3).data().toString(), QStringLiteral("O'Neil 100%"));
    QCOMPARE(hh->index(0, 6).data().toString(), QStringLiteral("0905"));
    QCOMPARE(hh->index(0, 7).data().toLongLong(), 5000000LL);
    QVERIFY(tim<QTableView>(&p, "tableView")->isColumnHidden(12));   // the row key
    QCOMPARE(giaTri("SELECT COUNT(*) FROM HD_DNGB_HOA_HONG").toInt(), 0);

    // "+" stores a broker under a fresh code, listed at once.
    DialogResponder r;
    r.then([](QWidget *w) {
        tim<QLineEdit>(w, QStringLiteral("lineEditTen"))->setText(QStringLiteral("Trần Văn Mới"));
        // The slot is invoked by name through the meta-object, so the test needs only a QWidget
        // pointer and not the dialog's own type.
        QMetaObject::invokeMethod(w, "on_buttonBox_accepted");
    });
    QVERIFY(bam(&p, "toolButtonThemMoiGioi"));
    QVERIFY(r.waitFor(1));
    // Unlike the commission row, the new broker is written to the database straight away, and the
    // list refreshes from two to three without another search.
    QCOMPARE(mg->rowCount(), 3);
    QVERIFY(giaTri("SELECT COUNT(*) FROM HOA_HONG_CHO_MOI_GIOI WHERE HOAHONGCHOMOIGIOIID LIKE 'MG%' AND "
                   "HOAHONGCHOMOIGIOIID NOT IN ('MG000001','MG000002')")
                .toInt()
            == 1);
}

// Supplies the program's entry point for this class. The moc file is included after it because a
// class with Q_OBJECT declared in a .cpp file needs its generated code in the same translation
// unit.
QELVO_TEST_MAIN(tst_chonxedenghi)
#include "tst_chonxedenghi.moc"
