/*
 * Exercises the truck-body records, dialogs and table models against a live SQL database, driving
 * windows by widget name and then reading the tables back with plain SQL. The database is the
 * shared state: initTestCase adds lookup rows that stay for the whole run, while the tests create
 * the other rows and delete them again at their end. The dialog tests mostly put their windows in
 * inner blocks, so a window is destroyed before the stored result is checked or a new window reads
 * it. Several tests count whole tables, so each relies on the earlier ones having left those
 * tables empty.
 */
#include "testsupport.h"

#include "chitietthung.h"
#include "chooseitem.h"
#include "kd_chitietdongthungmodel.h"
#include "kd_mauchitietdongthung.h"
#include "kd_maudongthung.h"
#include "kd_quydinhquycach.h"
#include "bangtuchon.h"
#include "maudongthung.h"

#include <QComboBox>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QListView>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

using namespace TestSupport;

// Qt Test runs the private slots in the order declared here, with initTestCase first. A slot
// ending in _data supplies the rows for the slot of the same name without that ending, which then
// runs once per row.
class tst_thungxe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void banGhiGhiVaDoc();
    void quyDinhQuyCach();
    void quyDinhQuyCach_khongDoiTen();
    void chonQuyCachChiCoQuyCachChoPhep();
    void mauQuaTrinhSua();
    void xoaMauXoaChiTiet();
    void maRongBiTuChoi_data();
    void maRongBiTuChoi();
    void toMauDongThayDoi_data();
    void toMauDongThayDoi();
};

namespace {

// Specifications QC1..QC5 and parts CT1..CT4; CT1 allows QC1-QC3, the others QC4 and QC5.
void taoQuyCachVaChiTiet()
{
    // A QVERIFY that fails in this helper marks the test as failed but returns only from the
    // helper, so the calling test carries on.
    for (int i = 1; i <= 5; ++i)
        QVERIFY(chay(QStringLiteral("INSERT INTO QUY_CACH (QUYCACHID, TEN) VALUES (?, ?)"),
                     {QStringLiteral("QC%1").arg(i), QStringLiteral("Quy cách %1").arg(i)}));
    const QStringList ten{QStringLiteral("Đà dọc"), QStringLiteral("Sàn thùng"), QStringLiteral("Vách hông"),
                          QStringLiteral("Cửa sau")};
    for (int i = 1; i <= 4; ++i)
        QVERIFY(chay(QStringLiteral("INSERT INTO CHI_TIET_THUNG (CHITIETTHUNGID, TEN) VALUES (?, ?)"),
                     {QStringLiteral("CT%1").arg(i), ten.at(i - 1)}));
    // CT1 is left out and starts with no allowed specification: quyDinhQuyCach adds them through
    // the window, and other tests insert QC1 to QC3 themselves when they need them.
    for (int i = 2; i <= 4; ++i)
        for (int q : {4, 5})
            QVERIFY(chay(QStringLiteral("INSERT INTO CHI_TIET_QUY_CACH_THUNG VALUES (?, ?)"),
                         {QStringLiteral("CT%1").arg(i), QStringLiteral("QC%1").arg(q)}));
}

// Empties the tables the tests fill. MAU_DONG_THUNG_CHI_TIET is not named because its rows go with
// their template, as banGhiGhiVaDoc checks. LOAI_THUNG and MODEL_XE are left alone: initTestCase
// fills them once and later tests still need them.
void xoaHet()
{
    for (const char *b : {"MAU_DONG_THUNG", "CHI_TIET_QUY_CACH_THUNG", "CHI_TIET_THUNG", "QUY_CACH", "NHA_CUNG_CAP"})
        QVERIFY(chay(QStringLiteral("DELETE FROM ") + QLatin1String(b)));
}

// Finds the first row whose displayed text in the given column equals the text exactly, so tests
// need not assume a row order. With no match it returns -1, from which index() makes an invalid
// index rather than pointing at a wrong row.
int dongCua(QAbstractItemModel *m, int cot, const QString &text)
{
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, cot).data().toString() == text)
            return r;
    return -1;
}

} // namespace

void tst_thungxe::initTestCase()
{
    // The type's number 3 is fixed here because banGhiGhiVaDoc writes it and mauQuaTrinhSua
    // expects it back after picking the type by name.
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_THUNG (LOAITHUNGID, TEN) VALUES (3, 'Thùng kín')")));
    QVERIFY(chay(QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID) VALUES ('QL350', 1), ('QM800', 2)")));
}

// The four records write their columns and read them back: text keys through the foreign
// keys unchanged, a template price beyond 2^31.
void tst_thungxe::banGhiGhiVaDoc()
{
    QuyCach qc;
    qc.QUYCACHID = QStringLiteral("QC900001");
    qc.TEN = QStringLiteral("Inox 430 dày 0,5 mm");
    QVERIFY2(qc.insert(), qPrintable(qc.thongBaoLoi));

    ChiTietThung ct;
    ct.CHITIETTHUNGID = QStringLiteral("CT900001");
    ct.TEN = QStringLiteral("Vách hông");
    ct.QUYCACHID = QStringLiteral("QC900001");
    QVERIFY2(ct.insert(), qPrintable(ct.thongBaoLoi));
    // A second, fresh object does the reading, so the values compared can only come from the
    // database and not from what was assigned above.
    ChiTietThung ctDoc;
    QVERIFY(ctDoc.load(DQWhere(ctDoc.primaryKeyName(), QStringLiteral("="), QStringLiteral("CT900001"))));
    QCOMPARE(ctDoc.QUYCACHID.get().toString(), QStringLiteral("QC900001"));
    // The arrow goes through the foreign key to the QUY_CACH row, so this checks that the text key
    // also leads to the right specification's name.
    QCOMPARE(ctDoc.QUYCACHID->TEN.get().toString(), QStringLiteral("Inox 430 dày 0,5 mm"));

    MauDongThung m;
    m.DONGTHUNGID = QStringLiteral("MAU-T1");
    m.MO_TA = QStringLiteral("Thùng kín inox");
    m.NCCID = QStringLiteral("NCC000001");
    m.LOAITHUNGID = 3;
    m.MODELXEID = QStringLiteral("QL350");
    // The largest signed 32-bit value is 2,147,483,647; both prices exceed it, so any step that
    // narrowed them to int would change the number read back.
    m.GIA_BAN = qlonglong(3000000000LL);
    m.GIA_NHAP = qlonglong(2600000000LL);
    QVERIFY2(m.insert(), qPrintable(m.thongBaoLoi));
    MauDongThung mDoc;
    QVERIFY(mDoc.load(DQWhere(mDoc.primaryKeyName(), QStringLiteral("="), QStringLiteral("MAU-T1"))));
    QCOMPARE(mDoc.GIA_BAN.get().toLongLong(), 3000000000LL);
    QCOMPARE(mDoc.NCCID.get().toString(), QStringLiteral("NCC000001"));
    QCOMPARE(mDoc.MODELXEID.get().toString(), QStringLiteral("QL350"));

    MauDongThungChiTiet d;
    d.DONGTHUNGID = QStringLiteral("MAU-T1");
    d.CHITIETTHUNGID = QStringLiteral("CT900001");
    d.QUYCACHID = QStringLiteral("QC900001");
    d.TEN = QStringLiteral("Inox 430 dày 0,5 mm");
    QVERIFY2(d.insert(), qPrintable(d.thongBaoLoi));
    // Read with plain SQL instead of the record class, so a mistake made alike in writing and
    // reading would not hide itself.
    QCOMPARE(giaTri(QStringLiteral("SELECT QUYCACHID FROM MAU_DONG_THUNG_CHI_TIET WHERE DONGTHUNGID = ?"),
                    {QStringLiteral("MAU-T1")}).toString(), QStringLiteral("QC900001"));

    // Only the template table is named; the zero count that follows shows that the database
    // removes the part rows along with their template.
    QVERIFY(chay(QStringLiteral("DELETE FROM MAU_DONG_THUNG")));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_CHI_TIET")).toInt(), 0);
    QVERIFY(chay(QStringLiteral("DELETE FROM CHI_TIET_THUNG")));
    QVERIFY(chay(QStringLiteral("DELETE FROM QUY_CACH")));
}

// A part gets three allowed specifications from the list (at once, never twice) and a
// default; a removal waits for "Chấp nhận".
void tst_thungxe::quyDinhQuyCach()
{
    taoQuyCachVaChiTiet();
    {
        // The inner block destroys the window at its end, which stands for closing it without
        // accepting.
        KD_QuyDinhQuyCach d(QStringLiteral("CT1"));
        auto *list = tim<QListView>(&d, QStringLiteral("listViewQuyCach"));
        QSqlTableModel *qc = d.modelQuyCach();
        // QC2 comes twice: four double-clicks must leave three rows, both in the table and in the
        // window's model.
        for (const char *ma : {"QC1", "QC2", "QC3", "QC2"})
            d.on_listViewQuyCach_doubleClicked(qc->index(dongCua(qc, 0, QLatin1String(ma)), 1));
        // Counted while the window is still open and nothing has been accepted, which proves that
        // additions are stored at once.
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM CHI_TIET_QUY_CACH_THUNG WHERE CHITIETTHUNGID = 'CT1'")).toInt(), 3);
        QCOMPARE(d.modelChon()->rowCount(), 3);
        QCOMPARE(d.modelChon()->index(0, KD_QuyDinhQuyCach::CotTenChiTiet).data().toString(), QStringLiteral("Đà dọc"));
        QCOMPARE(d.modelChon()->index(0, KD_QuyDinhQuyCach::CotTenQuyCach).data().toString(), QStringLiteral("Quy cách 1"));

        // The default is taken from the list's current item, so that has to be set before
        // setDefaultQuyCach is called.
        list->setCurrentIndex(qc->index(dongCua(qc, 0, QStringLiteral("QC2")), 1));
        d.setDefaultQuyCach();
        QCOMPARE(giaTri(QStringLiteral("SELECT QUYCACHID FROM CHI_TIET_THUNG WHERE CHITIETTHUNGID = 'CT1'")).toString(), QStringLiteral("QC2"));
        // The name is checked as well because storing the default writes to the part's own row and
        // must leave its other column as it was.
        QCOMPARE(giaTri(QStringLiteral("SELECT TEN FROM CHI_TIET_THUNG WHERE CHITIETTHUNGID = 'CT1'")).toString(), QStringLiteral("Đà dọc"));

        // Removed, then the window closed without "Chấp nhận": the row stays.
        auto *view = tim<QTableView>(&d, QStringLiteral("tableViewChon"));
        // xoadong works on the table's current row, so QC3's row is looked up by key and made
        // current first.
        view->setCurrentIndex(d.modelChon()->index(dongCua(d.modelChon(), KD_QuyDinhQuyCach::CotQuyCach, QStringLiteral("QC3")), 0));
        d.xoadong();
    }
    // Still three: the removal made in the window was dropped with it.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM CHI_TIET_QUY_CACH_THUNG WHERE CHITIETTHUNGID = 'CT1'")).toInt(), 3);
    {
        // The same removal in a new window, this time confirmed with the button; only then may the
        // QC3 row be gone.
        KD_QuyDinhQuyCach d(QStringLiteral("CT1"));
        auto *view = tim<QTableView>(&d, QStringLiteral("tableViewChon"));
        view->setCurrentIndex(d.modelChon()->index(dongCua(d.modelChon(), KD_QuyDinhQuyCach::CotQuyCach, QStringLiteral("QC3")), 0));
        d.xoadong();
        QVERIFY(bam(&d, QStringLiteral("pushButtonChapNhan")));
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM CHI_TIET_QUY_CACH_THUNG WHERE CHITIETTHUNGID = 'CT1' AND QUYCACHID = 'QC3'")).toInt(), 0);
    xoaHet();
}

// The user's double-click on a specification adds it and opens no editor, so keys typed
// afterwards cannot rename the shared specification.
void tst_thungxe::quyDinhQuyCach_khongDoiTen()
{
    taoQuyCachVaChiTiet();
    {
        KD_QuyDinhQuyCach d(QStringLiteral("CT1"));
        // The window must really be on screen before the mouse is used: item positions are
        // reliable only once the list has been laid out.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *list = tim<QListView>(&d, QStringLiteral("listViewQuyCach"));
        QSqlTableModel *qc = d.modelQuyCach();
        // visualRect gives viewport coordinates, which is why the mouse events below go to
        // list->viewport() and not to the list itself.
        const QPoint o = list->visualRect(qc->index(dongCua(qc, 0, QStringLiteral("QC1")), 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, o);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, o);
        // Exactly 1: the single click before the double-click must not add a second row.
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM CHI_TIET_QUY_CACH_THUNG "
                                       "WHERE CHITIETTHUNGID = 'CT1' AND QUYCACHID = 'QC1'")).toInt(), 1);
        // An editor would be a line edit on the list's viewport.
        QVERIFY(!list->viewport()->findChild<QLineEdit *>());
        // F2 is the usual edit key of Qt item views, so this tries the other way into an editor.
        // Keys go to the list, which handles them, not to its viewport.
        QTest::keyClick(list, Qt::Key_F2);
        QLineEdit *sua = list->viewport()->findChild<QLineEdit *>();
        QVERIFY(!sua);
    }
    // Read after the window is destroyed, so a rename written only on closing would show up here
    // too.
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN FROM QUY_CACH WHERE QUYCACHID = 'QC1'")).toString(),
             QStringLiteral("Quy cách 1"));
    xoaHet();
}

// The chooser lists exactly the part's allowed specifications, by name; a pick hands on the
// specification's key and name with the kept row.
void tst_thungxe::chonQuyCachChiCoQuyCachChoPhep()
{
    taoQuyCachVaChiTiet();
    for (const char *q : {"QC1", "QC2", "QC3"})
        QVERIFY(chay(QStringLiteral("INSERT INTO CHI_TIET_QUY_CACH_THUNG VALUES ('CT1', ?)"), {QLatin1String(q)}));
    QTableView view;
    // Three rows by seven columns make (2, 6), used below, the last valid cell; a smaller grid
    // would give an invalid index.
    QStandardItemModel luoi(3, 7);
    view.setModel(&luoi);
    ChooseItem c(&view, &luoi);
    c.setupModel(QStringLiteral("QUY_CACH"), QStringLiteral("CHITIETTHUNGID"));
    // The spy is attached before either setFilter call, so the count of 1 further down also proves
    // that filtering alone reports no pick.
    QSignalSpy spy(&c, &ChooseItem::setReturnData);
    // The quotes belong to the key, and no part has such a key, so the list must stay empty.
    // Pasted unescaped into the SQL text, the same string would make the condition true for every
    // row.
    c.setFilter(luoi.index(2, 6), QStringLiteral("CT1' OR '1'='1"));
    auto *combo = tim<QComboBox>(&c, QStringLiteral("comboBox"));
    QCOMPARE(combo->count(), 0);
    c.setFilter(luoi.index(2, 6), QStringLiteral("CT1"));
    // Nothing is preselected after filtering. Otherwise choosing the entry already shown would not
    // change the index, and the combo would not signal a change.
    QCOMPARE(combo->currentIndex(), -1);
    QStringList ten;
    for (int i = 0; i < combo->count(); ++i)
        ten << combo->itemText(i);
    // Sorted before comparing, as the test does not fix the order in which the chooser lists the
    // names.
    ten.sort();
    QCOMPARE(ten, (QStringList{"Quy cách 1", "Quy cách 2", "Quy cách 3"}));
    combo->setCurrentIndex(1);
    QCOMPARE(spy.count(), 1);
    // The first signal argument is the row of the cell given to setFilter, here 2 from index(2,
    // 6), which tells the receiver where the pick belongs.
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    const QSqlRecord rec = spy.at(0).at(1).value<QSqlRecord>();
    // Compared with the text of the chosen entry, not a fixed name, because any of the three may
    // stand at position 1.
    QCOMPARE(rec.value(QStringLiteral("TEN")).toString(), combo->itemText(1));
    QVERIFY(rec.value(QStringLiteral("QUYCACHID")).toString().startsWith(QLatin1String("QC")));
    xoaHet();
}

// A template made in the list gets four parts, each with its standard specification, and
// the form's values (a price of 3,000,000,000 among them); all come back in a new editor.
void tst_thungxe::mauQuaTrinhSua()
{
    taoQuyCachVaChiTiet();
    for (const char *q : {"QC1", "QC2", "QC3"})
        QVERIFY(chay(QStringLiteral("INSERT INTO CHI_TIET_QUY_CACH_THUNG VALUES ('CT1', ?)"), {QLatin1String(q)}));
    QVERIFY(chay(QStringLiteral("INSERT INTO NHA_CUNG_CAP (NCCID, TEN_DN) VALUES ('NCC1', 'Thùng Sài Gòn'), ('NCC2', 'Thùng Hà Nội')")));
    {
        // The list window creates the template with only a code and a description; the editor
        // opened next must find it by that code and fill in the rest.
        KD_MauDongThung ds;
        QVERIFY(datText(&ds, QStringLiteral("lineEdit_Ma"), QStringLiteral("TK-01")));
        QVERIFY(datText(&ds, QStringLiteral("lineEdit"), QStringLiteral("Thùng kín inox")));
        QVERIFY(bam(&ds, QStringLiteral("pushButton")));
        QCOMPARE(ds.model()->rowCount(), 1);
    }
    {
        KD_MauChiTietDongThung e(QStringLiteral("TK-01"));
        QVERIFY(tim<QLineEdit>(&e, QStringLiteral("lineEditMaMauDongThung"))->isReadOnly());
        // Position 1 must be the second supplier, since NCC2 is expected in the saved row.
        tim<QComboBox>(&e, QStringLiteral("nhaCungCapcomboBox"))->setCurrentIndex(1);
        auto *loai = tim<QComboBox>(&e, QStringLiteral("comboBoxLoaiThung"));
        // Chosen by text because the position is not known. findText gives -1 for an absent text,
        // which would clear the choice and fail the check of the saved value.
        loai->setCurrentIndex(loai->findText(QStringLiteral("Thùng kín")));
        auto *model = tim<QComboBox>(&e, QStringLiteral("comboBoxModelXe"));
        model->setCurrentIndex(model->findText(QStringLiteral("QM800")));
        // A double holds whole numbers of this size exactly. setValue clamps to the box's range,
        // so this also proves that the range reaches 3,000,000,000.
        tim<QDoubleSpinBox>(&e, QStringLiteral("giaBandoubleSpinBox"))->setValue(3000000000.0);
        tim<QDoubleSpinBox>(&e, QStringLiteral("giaNhapDoubleSpinBox"))->setValue(2750000000.0);
        tim<QSpinBox>(&e, QStringLiteral("tongTaiTrong"))->setValue(15100);
        tim<QSpinBox>(&e, QStringLiteral("soChoNgoi"))->setValue(2);
        QVERIFY(datText(&e, QStringLiteral("lineEditKichThuocLotLong"), QStringLiteral("6900 x 2200 x 2100")));

        auto *trai = tim<QTableView>(&e, QStringLiteral("tableViewChiTietThung"));
        for (int r = 0; r < 4; ++r) {
            // The add button takes the part in the current row of the left table, so the row is
            // set before each press.
            trai->setCurrentIndex(trai->model()->index(r, 2));
            QVERIFY(bam(&e, QStringLiteral("toolButtonAddNew")));
        }
        BangTuChon *dc = e.modelDuocChon();
        // Counted before the form is accepted: the part rows are already in the database at this
        // point.
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_CHI_TIET WHERE DONGTHUNGID = 'TK-01'")).toInt(), 4);
        QCOMPARE(dc->rowCount(), 4);

        // Each part's specification through the chooser: CT1 takes QC2, then QC5, QC4, QC5.
        auto *phai = tim<QTableView>(&e, QStringLiteral("tableViewChiTietThungDuocChon"));
        for (int r = 0; r < 4; ++r) {
            // Row 0 is CT1, which allows QC2. For the others 4 + r % 2 gives 5, 4 and 5 for rows
            // 1, 2 and 3, both of which those parts allow.
            const QString muon = r == 0 ? QStringLiteral("Quy cách 2") : QStringLiteral("Quy cách %1").arg(4 + r % 2);
            // Queued before the click handler is called, so the pick runs as soon as an event loop
            // turns, including one started inside the handler. The name is captured by value
            // because the lambda may outlive this pass of the loop, and e as context cancels the
            // timer if the editor goes first.
            QTimer::singleShot(0, &e, [&e, muon] {
                auto *combo = e.chooser()->findChild<QComboBox *>(QStringLiteral("comboBox"));
                combo->setCurrentIndex(combo->findText(muon));
            });
            e.on_tableViewChiTietThungDuocChon_clicked(phai->model()->index(r, KD_MauChiTietDongThung::CotTenQuyCach));
        }
        QVERIFY(bam(&e, QStringLiteral("pushButtonThemMoi")));
        QCOMPARE(e.result(), int(QDialog::Accepted));
    }
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT NCCID, LOAITHUNGID, MODELXEID, GIA_BAN, GIA_NHAP, TONG_TRONG_TAI, SO_NGUOI_NGOI, "
                                  "KICH_THUOC_LOT_LONG_THUNG, MO_TA FROM MAU_DONG_THUNG WHERE DONGTHUNGID = 'TK-01'")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("NCC2"));
    QCOMPARE(q.value(1).toInt(), 3);
    QCOMPARE(q.value(2).toString(), QStringLiteral("QM800"));
    QCOMPARE(q.value(3).toLongLong(), 3000000000LL);
    QCOMPARE(q.value(4).toLongLong(), 2750000000LL);
    QCOMPARE(q.value(5).toLongLong(), 15100LL);
    QCOMPARE(q.value(6).toLongLong(), 2LL);
    QCOMPARE(q.value(7).toString(), QStringLiteral("6900 x 2200 x 2100"));
    // The description was typed in the list window and never touched in the editor, so this shows
    // that the editor's save keeps it.
    QCOMPARE(q.value(8).toString(), QStringLiteral("Thùng kín inox"));
    // The ORDER BY fixes the row order, so the joined strings can be compared as one list.
    QVERIFY(q.exec(QStringLiteral("SELECT CHITIETTHUNGID, QUYCACHID, TEN FROM MAU_DONG_THUNG_CHI_TIET "
                                  "WHERE DONGTHUNGID = 'TK-01' ORDER BY CHITIETTHUNGID")));
    QStringList dong;
    while (q.next())
        dong << q.value(0).toString() + '/' + q.value(1).toString() + '/' + q.value(2).toString();
    QCOMPARE(dong, (QStringList{"CT1/QC2/Quy cách 2", "CT2/QC5/Quy cách 5", "CT3/QC4/Quy cách 4", "CT4/QC5/Quy cách 5"}));

    // A new editor has nothing left from the first one, so what it shows must have been loaded
    // from the database.
    KD_MauChiTietDongThung lai(QStringLiteral("TK-01"));
    QCOMPARE(tim<QDoubleSpinBox>(&lai, QStringLiteral("giaBandoubleSpinBox"))->value(), 3000000000.0);
    QCOMPARE(tim<QComboBox>(&lai, QStringLiteral("nhaCungCapcomboBox"))->currentText(), QStringLiteral("Thùng Hà Nội"));
    QCOMPARE(tim<QComboBox>(&lai, QStringLiteral("comboBoxModelXe"))->currentText(), QStringLiteral("QM800"));
    QCOMPARE(tim<QComboBox>(&lai, QStringLiteral("comboBoxLoaiThung"))->currentText(), QStringLiteral("Thùng kín"));
    QCOMPARE(lai.modelDuocChon()->rowCount(), 4);
    QStringList hien;
    for (int r = 0; r < 4; ++r)
        hien << lai.modelDuocChon()->index(r, KD_MauChiTietDongThung::CotTenChiTiet).data().toString() + '/'
                    + lai.modelDuocChon()->index(r, KD_MauChiTietDongThung::CotTenQuyCach).data().toString();
    // QString sorts by character code, not by Vietnamese rules, so "Đà dọc" comes last in the
    // expected list, after the names starting with C, S and V.
    hien.sort();
    QCOMPARE(hien, (QStringList{"Cửa sau/Quy cách 5", "Sàn thùng/Quy cách 5", "Vách hông/Quy cách 4", "Đà dọc/Quy cách 2"}));
    xoaHet();
}

// Deleting a template from the list takes its part rows with it.
void tst_thungxe::xoaMauXoaChiTiet()
{
    QVERIFY(chay(QStringLiteral("INSERT INTO MAU_DONG_THUNG (DONGTHUNGID, MO_TA) VALUES ('A', 'a'), ('B', 'b')")));
    // CT1 is used by both templates, so a delete that matched on the part alone would also take
    // B's row and fail the last count.
    QVERIFY(chay(QStringLiteral("INSERT INTO MAU_DONG_THUNG_CHI_TIET (DONGTHUNGID, CHITIETTHUNGID) VALUES "
                                "('A', 'CT1'), ('A', 'CT2'), ('B', 'CT1')")));
    KD_MauDongThung ds;
    auto *view = tim<QTableView>(&ds, QStringLiteral("tableView"));
    // Any cell of the row will do for choosing it; column 3 shows that the code is not read from
    // the current cell itself.
    view->setCurrentIndex(view->model()->index(dongCua(ds.model(), 0, QStringLiteral("A")), 3));
    ds.xoa();
    QCOMPARE(ds.model()->rowCount(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_CHI_TIET WHERE DONGTHUNGID = 'A'")).toInt(), 0);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG_CHI_TIET WHERE DONGTHUNGID = 'B'")).toInt(), 1);
    // Below the last row nothing is current: nothing is deleted.
    view->setCurrentIndex(QModelIndex());
    ds.xoa();
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG")).toInt(), 1);
    xoaHet();
}

void tst_thungxe::maRongBiTuChoi_data()
{
    QTest::addColumn<QString>("ma");
    QTest::addColumn<QString>("moTa");
    // Title of the expected message box; an empty value means that no box is expected.
    QTest::addColumn<QString>("hop");
    QTest::newRow("mã rỗng") << QString() << QStringLiteral("x") << QStringLiteral("Thiếu thông tin");
    QTest::newRow("mã chỉ khoảng trắng") << QStringLiteral("   ") << QStringLiteral("x") << QStringLiteral("Thiếu thông tin");
    QTest::newRow("mô tả rỗng") << QStringLiteral("M1") << QString() << QString();
}

// A code empty after trimming is refused with the Part's warning; no description, no row.
void tst_thungxe::maRongBiTuChoi()
{
    QFETCH(QString, ma);
    QFETCH(QString, moTa);
    QFETCH(QString, hop);
    KD_MauDongThung ds;
    datText(&ds, QStringLiteral("lineEdit_Ma"), ma);
    datText(&ds, QStringLiteral("lineEdit"), moTa);
    // The answer is prepared before the button is pressed, because a modal message box would hold
    // up the press until someone closed it.
    DialogResponder tl;
    if (!hop.isEmpty())
        tl.thenPress(QMessageBox::Ok);
    QVERIFY(bam(&ds, QStringLiteral("pushButton")));
    if (!hop.isEmpty()) {
        QVERIFY(tl.waitFor(1));
        QCOMPARE(tl.last().title, hop);
        QCOMPARE(tl.last().text, QStringLiteral("Xin hãy điền mã cho mẫu này "));
    }
    // Holds for all three data rows and counts the whole table, so it needs the earlier tests to
    // have removed their templates.
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MAU_DONG_THUNG")).toInt(), 0);
}

void tst_thungxe::toMauDongThayDoi_data()
{
    QTest::addColumn<bool>("deNghi");
    QTest::newRow("báo giá") << false;
    QTest::newRow("đề nghị giá bán") << true;
}

// Rows whose specification differs from the template's (flag true) are painted blue in
// every cell; false and NULL rows white. The three named headings, the rest column names.
void tst_thungxe::toMauDongThayDoi()
{
    QFETCH(bool, deNghi);
    // The line tables belong to the quotation and proposal records; a stand-in of their layout.
    const QString bang = deNghi ? QStringLiteral("TST_HD_DNGB_CHI_TIET_DONG_THUNG") : QStringLiteral("TST_MAU_DONG_THUNG_BAO_GIA_CHI_TIET");
    // The flag sits at column 8 in the proposal layout and 9 in the quotation layout, so each
    // model must look in its own place.
    const int cotCo = deNghi ? 8 : 9;
    QStringList cot;
    // Builds C0 to C11 with the flag replacing one of them; in the proposal case C8 is missing and
    // column 8 is IS_THAYDOI. ID follows as column 12.
    for (int c = 0; c < 12; ++c)
        cot << (c == cotCo ? QStringLiteral("IS_THAYDOI BOOLEAN NULL") : QStringLiteral("C%1 VARCHAR(50) NULL").arg(c));
    QVERIFY(chay(QStringLiteral("CREATE TABLE %1 (%2, ID INT AUTO_INCREMENT PRIMARY KEY)").arg(bang, cot.join(", "))));
    // One row for each state of the flag; the rising ID keeps them in the order true, false, NULL.
    QVERIFY(chay(QStringLiteral("INSERT INTO %1 (C0, IS_THAYDOI) VALUES ('a', TRUE), ('b', FALSE), ('c', NULL)").arg(bang)));
    std::unique_ptr<ChiTietDongThungModelCoSo> m;
    if (deNghi)
        m.reset(new KD_DNChiTietDongThungModel);
    else
        m.reset(new KD_ChiTietDongThungModel);
    m->setTable(bang);
    // Sorting by column 12, the ID, must be set before select() and makes row 0 the changed one,
    // as the colour check assumes.
    m->setSort(12, Qt::AscendingOrder);
    QVERIFY(m->select());
    QCOMPARE(m->rowCount(), 3);
    const QColor xanh(76, 194, 255);
    // columnCount() is 13 here, so the flag and ID columns are checked for colour too.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            QCOMPARE(m->data(m->index(r, c), Qt::BackgroundRole).value<QBrush>().color(), r == 0 ? xanh : QColor(Qt::white));
    QCOMPARE(m->data(m->index(0, 0)).toString(), deNghi ? QStringLiteral("a") : QStringLiteral("a"));
    // The named headings stand at different columns in the two models: 1, 4 and 5 for the
    // proposal, 0, 5 and 6 for the quotation. Column 2 is in neither list and so shows its column
    // name.
    const QList<int> ten = deNghi ? QList<int>{1, 4, 5} : QList<int>{0, 5, 6};
    QCOMPARE(m->headerData(ten.at(0), Qt::Horizontal).toString(), QStringLiteral("Chi tiết thùng ID"));
    QCOMPARE(m->headerData(ten.at(1), Qt::Horizontal).toString(), QStringLiteral("Tên chi tiết"));
    QCOMPARE(m->headerData(ten.at(2), Qt::Horizontal).toString(), QStringLiteral("Quy cách"));
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("C2"));
    // The model is destroyed first, so its query is no longer open on the table when that is
    // dropped.
    m.reset();
    QVERIFY(chay(QStringLiteral("DROP TABLE %1").arg(bang)));
}

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp, so its
// generated code must be compiled within the same source.
QELVO_TEST_MAIN(tst_thungxe)
#include "tst_thungxe.moc"
