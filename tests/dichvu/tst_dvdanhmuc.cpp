/*
 * Drives the parameter dialog, the repair-code list and the repair-team list through their real
 * widgets, then compares the stored rows with what the screen shows. Qt Test runs the slots in the
 * order they are declared, and they share one database and the Common::thamSo values in memory, so
 * rows left by one slot are seen by the next. initTestCase has to come first: it loads those
 * values and inserts the four teams that the pricing and team tests look up. Message boxes are
 * picked up by a DialogResponder, whose count of boxes seen grows over its lifetime. The last slot
 * opens the same windows from the main window's actions.
 */
#include "testsupport.h"

#include "common.h"
#include "danhmucmasc.h"
#include "dv_thamso.h"
#include "dv_tosc.h"
#include "masc.h"
#include "quanlykhomaintl.h"
#include "tosc.h"
#include "toscmodel.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QSqlTableModel>
#include <QTableView>
#include <QTextEdit>
#include <QCheckBox>
#include <QPushButton>

using namespace TestSupport;

namespace {

// Whole amounts sit in double spin boxes too. A double holds whole numbers exactly up to 2^53, so
// prices beyond 32 bits pass through unchanged.
QDoubleSpinBox *hop(QWidget *d, const char *name) { return tim<QDoubleSpinBox>(d, QLatin1String(name)); }

// click() runs the connected slots before it returns, so a caller can check the result on its next
// line. The box must contain button b, since button() returns null for one it lacks.
void bamNut(QWidget *w, QDialogButtonBox::StandardButton b)
{
    tim<QDialogButtonBox>(w, QStringLiteral("buttonBox"))->button(b)->click();
}

// The repair-code window and the team window both name their table tableViewMasc, so one helper
// serves both.
QTableView *luoi(QWidget *w) { return tim<QTableView>(w, QStringLiteral("tableViewMasc")); }

// Opens the view's editor on the cell and returns it.
template <class W>
W *moEditor(QTableView *v, const QModelIndex &idx)
{
    v->setCurrentIndex(idx);
    v->edit(idx);
    // indexWidget returns the open editor of the cell. The result is null when the cell refused to
    // open one or when the editor is of another class, and callers use that null to show that a
    // cell is read-only.
    return qobject_cast<W *>(v->indexWidget(idx));
}

// Types text into the cell through its editor, as a user would, and confirms with Enter.
void goVao(QTableView *v, int row, int column, const QString &text)
{
    auto *e = moEditor<QLineEdit>(v, v->model()->index(row, column));
    // A failed check here leaves only this helper. The calling test is marked as failed but runs
    // on.
    QVERIFY2(e, "no line editor");
    e->setText(text);
    QTest::keyClick(e, Qt::Key_Return);
    // Qt's item delegate queues the commit on Enter instead of doing it inside the key event.
    // Without this call the model would still hold the old value when the caller looks at it.
    QCoreApplication::processEvents();
}

// Finds a row by the code in column 0. Row numbers change when a model inserts rows or reads its
// table again, so tests look a code up afresh instead of keeping its old row. Gives -1 when no row
// has the code.
int dongCoMa(QAbstractItemModel *m, const QString &ma)
{
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == ma)
            return r;
    return -1;
}

} // namespace

// A slot ending in _data is not a test itself: Qt Test calls it to fill the table for the slot of
// the same name, which then runs once per row. A slot that takes shared rows away must put them
// back, as thamSo_khongCoDong does, because manHinhChinh_moCuaSo expects DV_ThamSo to open without
// an error box.
class TstDvDanhMuc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void thamSo_luuVaMoLai();
    void thamSo_huyKhongGhi();
    void thamSo_khongCoDong();
    void cotCacBang_data();
    void cotCacBang();
    void maSC_loadTheoId();
    void donGiaKtv_data();
    void donGiaKtv();
    void maSc_themVaChonGia();
    void maSc_maTrungKhongGhiGi();
    void toSC_themVaTick();
    void toSC_ghiBiTuChoi();
    void manHinhChinh_moCuaSo();
};

void TstDvDanhMuc::initTestCase()
{
    QVERIFY(Common::napThamSo());
    // The four teams cover the flag combinations that pricing tells apart: both flags, IS_TQ
    // alone, neither, and both NULL. KO and TQ serve the team window tests as well.
    QVERIFY(chay(QStringLiteral("INSERT INTO TO_SUA_CHUA (TOSUACHUAID, TEN_TO, TINH_TRANG, IS_TQ, IS_DONG_SON) VALUES "
                                "('CA', 'Tổ hai cờ', 1, 1, 1), ('TQ', 'Tổ tổng quát', 1, 1, 0),"
                                "('KO', 'Tổ rửa xe', 1, 0, 0), ('NU', 'Tổ chưa phân loại', 1, NULL, NULL)")));
}

void TstDvDanhMuc::thamSo_luuVaMoLai()
{
    // An amount beyond 32 bits that the dialog does not show as changed stays as stored.
    QVERIFY(chay(QStringLiteral("UPDATE THAM_SO SET DON_GIA_QEL = 4321098765 WHERE THAMSOID = '1'")));
    {
        DV_ThamSo d;
        d.show();
        QCOMPARE(hop(&d, "doubleSpinBoxVat")->value(), 10.0);
        // 4321098765 is above 4294967295, so a value cut to 32 bits would show up as 26131469.
        QCOMPARE(qlonglong(hop(&d, "spinBoxDonGiaQEL")->value()), 4321098765LL);
        hop(&d, "doubleSpinBoxVat")->setValue(8);
        // 3000000000 is above 2147483647, so a signed 32-bit step anywhere between the box and the
        // column would turn it into -1294967296.
        hop(&d, "spinBoxDoanhThuToiThieu")->setValue(3000000000.0);
        tim<QTextEdit>(&d, QStringLiteral("textEditGhiChuPhieuBG"))->setPlainText(QStringLiteral("Dòng một\nDòng hai"));
        bamNut(&d, QDialogButtonBox::Save);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
    }
    QCOMPARE(giaTri(QStringLiteral("SELECT VAT FROM THAM_SO WHERE THAMSOID = '1'")).toDouble(), 8.0);
    QCOMPARE(giaTri(QStringLiteral("SELECT DOANH_THU_TOI_THIEU FROM THAM_SO")).toLongLong(), 3000000000LL);
    QCOMPARE(giaTri(QStringLiteral("SELECT DON_GIA_QEL FROM THAM_SO")).toLongLong(), 4321098765LL);
    QCOMPARE(giaTri(QStringLiteral("SELECT GHI_CHU_PHIEU_BG FROM THAM_SO")).toString(),
             QStringLiteral("Dòng một\nDòng hai"));
    // KHO_HIEN_TAI was not edited here, so saving must leave it as it was.
    QCOMPARE(giaTri(QStringLiteral("SELECT KHO_HIEN_TAI FROM THAM_SO")).toString(), QStringLiteral("1"));
    // The running program goes on with the new values.
    QCOMPARE(Common::thamSo.vat.get().toDouble(), 8.0);
    QCOMPARE(Common::thamSo.doanhThuToiThieu.get().toLongLong(), 3000000000LL);
    // Refreshing the shared values after a save must not blank a field that this test never set.
    QVERIFY(!Common::thamSo.mauThuMucBaoCao.isEmpty());

    // This dialog is never shown: its constructor alone has to fill the boxes from the row just
    // saved.
    DV_ThamSo lai;
    QCOMPARE(hop(&lai, "doubleSpinBoxVat")->value(), 8.0);
    QCOMPARE(qlonglong(hop(&lai, "spinBoxDoanhThuToiThieu")->value()), 3000000000LL);
    QCOMPARE(tim<QTextEdit>(&lai, QStringLiteral("textEditGhiChuPhieuBG"))->toPlainText(),
             QStringLiteral("Dòng một\nDòng hai"));
}

void TstDvDanhMuc::thamSo_huyKhongGhi()
{
    // The baseline is read instead of assumed, because the test before this one has already
    // changed VAT to 8. Adding 5 then types 13, which is sure to differ from what is stored.
    const double vat = giaTri(QStringLiteral("SELECT VAT FROM THAM_SO")).toDouble();
    DV_ThamSo d;
    d.show();
    hop(&d, "doubleSpinBoxVat")->setValue(vat + 5);
    hop(&d, "spinBoxDonGiaKtvDS")->setValue(777);
    bamNut(&d, QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(giaTri(QStringLiteral("SELECT VAT FROM THAM_SO")).toDouble(), vat);
    QVERIFY(giaTri(QStringLiteral("SELECT DON_GIA_KTV_DS FROM THAM_SO")).toLongLong() != 777);
}

void TstDvDanhMuc::thamSo_khongCoDong()
{
    // The row is set aside in a second table and put back at the end, since later tests open this
    // dialog again.
    QVERIFY(chay(QStringLiteral("CREATE TABLE THAM_SO_GIU AS SELECT * FROM THAM_SO")));
    QVERIFY(chay(QStringLiteral("DELETE FROM THAM_SO")));
    {
        // The responder has to exist before the dialog, because the error box comes up while the
        // constructor is loading the row.
        DialogResponder r;
        DV_ThamSo d;
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Lỗi load dữ liệu"));
        QCOMPARE(r.last().text, QStringLiteral("Lỗi chúng tôi không thể load dữ liêu tham sô với id 1"));
        // A failed load leaves the form at its empty values, not half filled.
        QCOMPARE(hop(&d, "doubleSpinBoxVat")->value(), 0.0);
        QVERIFY(tim<QTextEdit>(&d, QStringLiteral("textEditGhiChuPhieuBG"))->toPlainText().isEmpty());

        d.show();
        hop(&d, "doubleSpinBoxVat")->setValue(8);
        bamNut(&d, QDialogButtonBox::Save);
        // waitFor takes the total seen since the responder was made, so 2 means one box more than
        // the load error. Save updates a row and does not insert one, so an empty table has to end
        // in this error.
        QVERIFY(r.waitFor(2));
        QCOMPARE(r.last().title, QStringLiteral("Error"));
        QCOMPARE(r.last().text, QStringLiteral("Không thể cập nhật xin thử lại sau 1"));
        // The dialog stays with what was typed; no row was made.
        QVERIFY(d.isVisible());
        QCOMPARE(hop(&d, "doubleSpinBoxVat")->value(), 8.0);
        QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM THAM_SO")).toInt(), 0);
    }
    QVERIFY(chay(QStringLiteral("INSERT INTO THAM_SO SELECT * FROM THAM_SO_GIU")));
    QVERIFY(chay(QStringLiteral("DROP TABLE THAM_SO_GIU")));
}

void TstDvDanhMuc::cotCacBang_data()
{
    QTest::addColumn<QString>("bang");
    QTest::addColumn<QStringList>("cot");
    // Column order matters as much as the names, because the tests below address columns by
    // position. In MA_SC, for instance, 3 is THEO_GIA_BAN, 5 is MAP_TINH_GIA_CLD and 6 is
    // TINH_TRANG.
    QTest::newRow("MA_SC") << "MA_SC"
                           << QStringList{"MASCID", "MA_SC_TEN", "HE_SO_TINH_GIA_VT", "THEO_GIA_BAN",
                                          "HE_SO_TINH_GIA_CLD", "MAP_TINH_GIA_CLD", "TINH_TRANG", "TEN_DOI_TAC"};
    QTest::newRow("DANH_MUC_CONG_LD") << "DANH_MUC_CONG_LD"
                                      << QStringList{"CONGLAODONGID", "DVTID", "TEN_DVT", "SO_LUONG_MAC_DINH",
                                                     "TEN_CONG_LD"};
    QTest::newRow("TO_SUA_CHUA") << "TO_SUA_CHUA"
                                 << QStringList{"TOSUACHUAID", "TEN_TO", "TINH_TRANG", "IS_TQ", "IS_DONG_SON"};
    QTest::newRow("DINH_MUC_DONG_SON") << "DINH_MUC_DONG_SON"
                                       << QStringList{"DINHMUCDONGSONID", "DIEN_GIAI", "TEN_DVT",
                                                      "SO_LUONG_MAC_DINH", "TRANG_THAI"};
}

void TstDvDanhMuc::cotCacBang()
{
    QFETCH(QString, bang);
    QFETCH(QStringList, cot);
    QSqlQuery q;
    // DATABASE() keeps out a table of the same name in another schema, and ORDINAL_POSITION gives
    // the order of definition. The comparison of whole lists then fails on a column that is added,
    // missing, renamed or moved.
    QVERIFY(q.prepare(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS "
                                     "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION")));
    q.addBindValue(bang);
    QVERIFY(q.exec());
    QStringList thuc;
    while (q.next())
        thuc << q.value(0).toString();
    QCOMPARE(thuc, cot);
}

void TstDvDanhMuc::maSC_loadTheoId()
{
    // The doubled quote is SQL escaping, so the stored code is B'H. THEO_GIA_BAN is left NULL for
    // the flag check at the end.
    QVERIFY(chay(QStringLiteral("INSERT INTO MA_SC (MASCID, MA_SC_TEN, HE_SO_TINH_GIA_VT, THEO_GIA_BAN, "
                                "HE_SO_TINH_GIA_CLD, MAP_TINH_GIA_CLD, TINH_TRANG, TEN_DOI_TAC) "
                                "VALUES ('B''H', 'Bảo hành', 1.15, NULL, 1.5, 2, 1, 'Nhà phân phối')")));
    MaSC m;
    QVERIFY(m.loadTheoId(QStringLiteral("KH")));
    QCOMPARE(m.MA_SC_TEN.get().toString(), QStringLiteral("Khách hàng"));
    QCOMPARE(m.THEO_GIA_BAN.get().toBool(), true);
    QCOMPARE(m.MAP_TINH_GIA_CLD.get().toInt(), 1);

    DialogResponder r;
    QVERIFY(!m.loadTheoId(QStringLiteral("ZZ")));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
    QCOMPARE(r.last().text, QStringLiteral("Lỗi không tìm thấy ZZ"));
    // A code that is not found leaves the record as the last good load filled it, so KH is still
    // there in full.
    QCOMPARE(m.MASCID.get().toString(), QStringLiteral("KH"));
    QCOMPARE(m.MA_SC_TEN.get().toString(), QStringLiteral("Khách hàng"));

    // A quote in the code is a value like any other; an empty basis flag reads false.
    QVERIFY(m.loadTheoId(QStringLiteral("B'H")));
    QCOMPARE(m.TEN_DOI_TAC.get().toString(), QStringLiteral("Nhà phân phối"));
    QCOMPARE(m.THEO_GIA_BAN.get().toBool(), false);
    // Scaling and rounding, 1.5 to 150, avoids comparing raw doubles.
    QCOMPARE(qRound(m.HE_SO_TINH_GIA_CLD.get().toDouble() * 100), 150);
    // Still the one box from ZZ: loading the code with the quote raised none.
    QCOMPARE(r.seen.size(), 1);
}

void TstDvDanhMuc::donGiaKtv_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<qlonglong>("gia");
    // The LL suffix makes the product 64-bit; as plain ints it would overflow. The result is
    // 5400000000, which a cut to 32 bits would turn into 1105032704.
    const qlonglong ds = 1800000000LL * 3;   // beyond 32 bits
    const qlonglong tq = 150000;
    // The prices are set only in memory, not in the table, and they stay set for the slots that
    // follow.
    Common::thamSo.donGiaKtvDS.set(ds);
    Common::thamSo.donGiaKtvTQ.set(tq);
    // With both flags set the donGiaKtvDS price wins, so that flag has to be tested before the
    // other.
    QTest::newRow("hai cờ: đồng sơn") << "CA" << ds;
    QTest::newRow("chỉ tổng quát") << "TQ" << tq;
    QTest::newRow("không cờ") << "KO" << 0LL;
    QTest::newRow("cờ rỗng") << "NU" << 0LL;
    // No team has either of these two codes. The flags still have to be cleared, or the CA call
    // made first in donGiaKtv would leave 5400000000 here instead of 0.
    QTest::newRow("không có tổ") << "ZZ" << 0LL;
    QTest::newRow("chưa chọn tổ") << "" << 0LL;
}

void TstDvDanhMuc::donGiaKtv()
{
    QFETCH(QString, to);
    QFETCH(qlonglong, gia);
    ToSC t;
    // A record that priced another team first must not carry its flags over.
    QCOMPARE(t.donGiaKtv(QStringLiteral("CA")), Common::thamSo.donGiaKtvDS.get().toLongLong());
    QCOMPARE(t.donGiaKtv(to), gia);
}

void TstDvDanhMuc::maSc_themVaChonGia()
{
    DanhMucMaSc w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Danh mục mã sửa chữa"));
    QSqlTableModel *m = w.model();
    QTableView *v = luoi(&w);
    // Counted here because earlier slots have added rows of their own, such as B'H.
    const int daCo = m->rowCount();
    QVERIFY(v->isColumnHidden(6));

    // A stored code is not edited in place.
    const int kh = dongCoMa(m, QStringLiteral("KH"));
    QVERIFY(kh >= 0);
    QVERIFY(!moEditor<QLineEdit>(v, m->index(kh, 0)));

    QVERIFY(bam(&w, QStringLiteral("pushButtonThemMasc")));
    QVERIFY(bam(&w, QStringLiteral("pushButtonThemMasc")));
    QCOMPARE(m->rowCount(), daCo + 2);
    for (int r = 0; r < 2; ++r) {
        // QSqlTableModel heads an inserted row with "*" until it is written. Both stars at rows 0
        // and 1 show that this window adds new rows at the top, and hidden column 6 is already set
        // to true in them.
        QCOMPARE(m->headerData(r, Qt::Vertical).toString(), QStringLiteral("*"));
        QCOMPARE(m->index(r, 6).data().toBool(), true);
    }
    goVao(v, 0, 0, QStringLiteral("QEL"));
    goVao(v, 0, 1, QStringLiteral("Giá nhà phân phối"));
    goVao(v, 1, 0, QStringLiteral("BG"));

    auto *c = moEditor<QComboBox>(v, m->index(0, 5));
    QVERIFY(c);
    // The combo shows a text but the model keeps a number: "Giá QEL" is stored as 2.
    c->setCurrentIndex(c->findText(QStringLiteral("Giá QEL")));
    QTest::keyClick(c, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(m->index(0, 5).data(Qt::EditRole).toInt(), 2);

    // One click on "Lấy giá bán?" changes nothing; the editor ticks it.
    const QVariant truoc = m->index(1, 3).data(Qt::EditRole);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(m->index(1, 3)).center());
    QCOMPARE(m->index(1, 3).data(Qt::EditRole), truoc);
    auto *ck = moEditor<QCheckBox>(v, m->index(1, 3));
    QVERIFY(ck);
    ck->setChecked(true);
    // Moving to another cell makes the view commit the open check box editor. Without this move
    // the tick would exist only in the editor.
    v->setCurrentIndex(m->index(1, 4));
    QCOMPARE(m->index(1, 3).data(Qt::EditRole).toBool(), true);

    bamNut(&w, QDialogButtonBox::Ok);
    // Ok writes the pending rows but leaves this window open, unlike the team window, which
    // closes.
    QVERIFY(w.isVisible());
    QCOMPARE(giaTri(QStringLiteral("SELECT MAP_TINH_GIA_CLD FROM MA_SC WHERE MASCID = 'QEL'")).toInt(), 2);
    QCOMPARE(giaTri(QStringLiteral("SELECT TINH_TRANG FROM MA_SC WHERE MASCID = 'QEL'")).toInt(), 1);
    // The box was never ticked for QEL, so the column stays NULL and is not turned into 0.
    QVERIFY(giaTri(QStringLiteral("SELECT THEO_GIA_BAN FROM MA_SC WHERE MASCID = 'QEL'")).isNull());
    QCOMPARE(giaTri(QStringLiteral("SELECT THEO_GIA_BAN FROM MA_SC WHERE MASCID = 'BG'")).toInt(), 1);
    QCOMPARE(giaTri(QStringLiteral("SELECT TINH_TRANG FROM MA_SC WHERE MASCID = 'BG'")).toInt(), 1);

    // Reopening the basis editor shows the stored choice.
    const int qel = dongCoMa(m, QStringLiteral("QEL"));
    c = moEditor<QComboBox>(v, m->index(qel, 5));
    QVERIFY(c);
    QCOMPARE(c->currentText(), QStringLiteral("Giá QEL"));
}

// Shows that one Ok is all or nothing. A good new row, a duplicate new row and a change to a
// stored row are pending together, and the duplicate has to hold back the other two.
void TstDvDanhMuc::maSc_maTrungKhongGhiGi()
{
    const int truoc = giaTri(QStringLiteral("SELECT COUNT(*) FROM MA_SC")).toInt();
    DanhMucMaSc w;
    w.show();
    QSqlTableModel *m = w.model();
    QTableView *v = luoi(&w);
    DialogResponder r;

    // A new row without a code is refused before anything is written.
    QVERIFY(bam(&w, QStringLiteral("pushButtonThemMasc")));
    // Spaces alone count as an empty code.
    goVao(v, 0, 0, QStringLiteral("   "));
    bamNut(&w, QDialogButtonBox::Ok);
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().text, QStringLiteral("Xin hãy điền mã cho dòng mới"));

    goVao(v, 0, 0, QStringLiteral("TT"));
    // The new row goes in at the top, so TT moves from row 0 to row 1 and the duplicate KH is
    // typed into row 0.
    QVERIFY(bam(&w, QStringLiteral("pushButtonThemMasc")));
    goVao(v, 0, 0, QStringLiteral("KH"));
    int khLuu = -1;
    // The search starts at 2 to pass over the two pending rows, because row 0 now also reads KH
    // and would be found first.
    for (int i = 2; i < m->rowCount() && khLuu < 0; ++i)
        if (m->index(i, 0).data().toString() == QStringLiteral("KH"))
            khLuu = i;
    QVERIFY(khLuu > 1);
    goVao(v, khLuu, 1, QStringLiteral("x"));
    const int soDong = m->rowCount();
    bamNut(&w, QDialogButtonBox::Ok);
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không lưu được ")));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MA_SC")).toInt(), truoc);
    QCOMPARE(giaTri(QStringLiteral("SELECT MA_SC_TEN FROM MA_SC WHERE MASCID = 'KH'")).toString(),
             QStringLiteral("Khách hàng"));
    // Every row is still pending, in its place, for a correction and another Ok.
    QCOMPARE(m->rowCount(), soDong);
    QCOMPARE(m->headerData(0, Qt::Vertical).toString(), QStringLiteral("*"));
    QCOMPARE(m->headerData(1, Qt::Vertical).toString(), QStringLiteral("*"));
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("KH"));
    QCOMPARE(m->index(1, 0).data().toString(), QStringLiteral("TT"));
    QCOMPARE(m->index(1, 6).data().toBool(), true);
    QCOMPARE(m->index(khLuu, 1).data().toString(), QStringLiteral("x"));

    // Correcting only the duplicate is enough: the second Ok writes TT, TT2 and the rename of KH.
    // The box count staying at 2 shows that it raised no error.
    goVao(v, 0, 0, QStringLiteral("TT2"));
    bamNut(&w, QDialogButtonBox::Ok);
    QVERIFY(r.choXuLyXong());
    QCOMPARE(r.seen.size(), 2);
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM MA_SC WHERE MASCID IN ('TT', 'TT2')")).toInt(), 2);
    QCOMPARE(giaTri(QStringLiteral("SELECT MA_SC_TEN FROM MA_SC WHERE MASCID = 'KH'")).toString(), QStringLiteral("x"));
}

void TstDvDanhMuc::toSC_themVaTick()
{
    // The window deletes itself on close, so it must live on the heap. The QPointer turns null at
    // that moment, which is how the test sees that Ok closed it.
    auto *w = new DV_ToSC();
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<DV_ToSC> guard(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("Tổ sửa chữa"));
    ToSCModel *m = w->model();
    QCOMPARE(m->editStrategy(), QSqlTableModel::OnRowChange);
    QTableView *v = luoi(w);
    const int daCo = m->rowCount();
    DialogResponder loi;

    // Stored codes cannot be edited; nothing is selectable.
    const int ko = dongCoMa(m, QStringLiteral("KO"));
    QVERIFY(!(m->flags(m->index(ko, 0)) & Qt::ItemIsEnabled));
    QVERIFY(!(m->flags(m->index(ko, 1)) & Qt::ItemIsSelectable));

    QVERIFY(bam(w, QStringLiteral("pushButtonThemMasc")));
    // Here the new row is added at the end, at index daCo, and with no preset values.
    QCOMPARE(m->rowCount(), daCo + 1);
    for (int c = 0; c < 5; ++c)
        QVERIFY(m->index(daCo, c).data(Qt::EditRole).isNull());
    // Enter in an editor also asks the model to submit its row, so the new team is in the table
    // before Ok is pressed.
    goVao(v, daCo, 0, QStringLiteral("SON2"));
    QVERIFY(loi.choXuLyXong());
    QVERIFY2(loi.seen.isEmpty(), qPrintable(loi.last().text));
    QCOMPARE(giaTri(QStringLiteral("SELECT COUNT(*) FROM TO_SUA_CHUA WHERE TOSUACHUAID = 'SON2'")).toInt(), 1);
    // Looked up by code again, as the row may have moved after the insert.
    goVao(v, dongCoMa(m, QStringLiteral("SON2")), 1, QStringLiteral("Tổ sơn 2"));
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN_TO FROM TO_SUA_CHUA WHERE TOSUACHUAID = 'SON2'")).toString(),
             QStringLiteral("Tổ sơn 2"));

    // A tick is not written on its own; Ok writes it and closes.
    const int r = dongCoMa(m, QStringLiteral("KO"));
    v->setCurrentIndex(m->index(r, 3));
    // Space toggles the check box through the model without an editor, so no submit follows, as it
    // would after Enter.
    QTest::keyClick(v, Qt::Key_Space);
    QCOMPARE(m->index(r, 3).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(giaTri(QStringLiteral("SELECT IS_TQ FROM TO_SUA_CHUA WHERE TOSUACHUAID = 'KO'")).toInt(), 0);
    bamNut(w, QDialogButtonBox::Ok);
    // A window that deletes itself on close is freed later from the event loop, so the check has
    // to be retried while events run.
    QTRY_VERIFY(!guard);
    QCOMPARE(giaTri(QStringLiteral("SELECT IS_TQ FROM TO_SUA_CHUA WHERE TOSUACHUAID = 'KO'")).toInt(), 1);

    DV_ToSC lai;
    const int r2 = dongCoMa(lai.model(), QStringLiteral("KO"));
    QCOMPARE(lai.model()->index(r2, 3).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(lai.model()->index(r2, 4).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TstDvDanhMuc::toSC_ghiBiTuChoi()
{
    DV_ToSC w;
    w.show();
    ToSCModel *m = w.model();
    QTableView *v = luoi(&w);
    DialogResponder r;
    const int daCo = m->rowCount();
    QVERIFY(bam(&w, QStringLiteral("pushButtonThemMasc")));
    // The name is set straight in the model because Enter on the code submits the row, and the
    // name has to be in it by then.
    m->setData(m->index(daCo, 1), QStringLiteral("Tổ trùng"));
    goVao(v, daCo, 0, QStringLiteral("TQ"));
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().title, QStringLiteral("Lỗi"));
    QVERIFY(r.last().text.startsWith(QStringLiteral("Không lưu được ")));
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN_TO FROM TO_SUA_CHUA WHERE TOSUACHUAID = 'TQ'")).toString(),
             QStringLiteral("Tổ tổng quát"));
    // The refused row stays pending; Ok refuses too and keeps the window.
    QCOMPARE(m->rowCount(), daCo + 1);
    QCOMPARE(m->headerData(daCo, Qt::Vertical).toString(), QStringLiteral("*"));
    QCOMPARE(m->index(daCo, 1).data().toString(), QStringLiteral("Tổ trùng"));
    bamNut(&w, QDialogButtonBox::Ok);
    QVERIFY(r.waitFor(2));
    QVERIFY(w.isVisible());
    // A free code typed into the same row sends it again, with the name it has kept.
    goVao(v, daCo, 0, QStringLiteral("TQ3"));
    QCOMPARE(giaTri(QStringLiteral("SELECT TEN_TO FROM TO_SUA_CHUA WHERE TOSUACHUAID = 'TQ3'")).toString(),
             QStringLiteral("Tổ trùng"));
}

void TstDvDanhMuc::manHinhChinh_moCuaSo()
{
    QuanLyKhoMainTL w;
    w.ensurePolished();   // builds its menus and panels, as showing it would
    DialogResponder r;
    // The action is found by its object name, which has to match the name given in the main window
    // exactly.
    w.findChild<QAction *>(QStringLiteral("actionTh_ng_s_h_th_ng"))->trigger();
    QVERIFY(r.waitFor(1));
    QCOMPARE(r.last().className, QStringLiteral("DV_ThamSo"));
    QCOMPARE(r.last().title, QStringLiteral("Chỉnh tham số"));

    const QList<QPair<QString, QString>> rieng = {{"actionMa_SC", "DanhMucMaSc"}, {"actionT_s_a_ch_a", "DV_ToSC"}};
    for (const auto &p : rieng) {
        w.findChild<QAction *>(p.first)->trigger();
        QWidget *cs = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->objectName() == p.second && t->isVisible())
                cs = t;
        QVERIFY2(cs, qPrintable(p.second));
        // With no parent, nobody else frees the window. WA_DeleteOnClose is what releases it when
        // close() is called.
        QVERIFY(!cs->parentWidget());
        QVERIFY(cs->testAttribute(Qt::WA_DeleteOnClose));
        cs->close();
    }
}

// The generated moc source is included after this line because the Q_OBJECT class is defined in
// this .cpp and not in a header.
QELVO_TEST_MAIN(TstDvDanhMuc)
#include "tst_dvdanhmuc.moc"
