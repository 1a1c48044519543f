/*
 * Drives the customer lists and the dialogs around them against a test database: who sees which
 * customer, how searches are matched, what may be deleted, how approval and contact grants are
 * written, and how the table layout is restored and painted. The signed-in user and the rights set
 * by dangNhapVoiQuyen() are shared state that the forms work from, so most tests sign in first.
 * Customers added by one test stay for the following ones. Message boxes are answered by a
 * DialogResponder, which is created before the action that opens them.
 */
#include "testsupport.h"

#include "common.h"
#include "constants.h"
#include "danhsachkhachhang.h"
#include "dv_hosokhachhang.h"
#include "kd_chi_tiet_so_lantiepxuckh.h"
#include "kd_createupdatenhanvientiepxuc.h"
#include "kd_quantritiepxuckh.h"
#include "kd_tiepxuckhachhang.h"
#include "qadvancedtableview.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QToolButton>

using namespace TestSupport;

namespace {

// The contact and employee names are derived from the arguments, "NLH " plus the customer name and
// "NV " plus the user. duyetChiDoiCoDuyet() relies on the first form when it checks the end of the
// dialog text. Without a date the last contact stays NULL.
void taoKhachHang(const QString &khid, const QString &ten, const QString &user, bool daDuyet = false,
                  const QVariant &ngay = QVariant())
{
    QVERIFY(chay(QStringLiteral("INSERT INTO KHACH_HANG (KHID, TEN, USERNAME, IS_DA_DUYET, NGAY_TIEP_XUC_GAN_NHAT, "
                                "TEN_NGUOI_LIEN_HE, DIEN_THOAI_NLH, TEN_NV_TIEP_XUC) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {khid, ten, user, daDuyet, ngay, QStringLiteral("NLH ") + ten, QStringLiteral("0903 000 111"),
                  QStringLiteral("NV ") + user}));
}

void capQuyen(const QString &khid, const QString &user)
{
    QVERIFY(chay(QStringLiteral("INSERT INTO NHAN_VIEN_TIEP_XUC (KHID, USERNAME) VALUES (?, ?)"), {khid, user}));
}

// Loads the remaining rows first, since a SQL model may hold just the first batch. Sorting makes
// the comparison independent of the list's order. Duplicates are kept, so a customer listed twice
// makes the comparison fail.
QStringList cotKhid(QAbstractItemModel *m, int cot)
{
    while (m->canFetchMore(QModelIndex()))
        m->fetchMore(QModelIndex());
    QStringList ds;
    for (int r = 0; r < m->rowCount(); ++r)
        ds << m->index(r, cot).data().toString();
    ds.sort();
    return ds;
}

// Looks through the menus below the form for an action with exactly this text and returns null
// when there is none. The texts are the Vietnamese menu labels, so renaming a label means changing
// the tests too.
QAction *hanhDong(QWidget *form, const QString &text)
{
    for (QMenu *m : form->findChildren<QMenu *>())
        for (QAction *a : m->actions())
            if (a->text() == text)
                return a;
    return nullptr;
}

// Makes the row of that customer current in the form's table.
bool chonDong(QAdvancedTableView *tv, const QString &khid, int cotKhid = 0)
{
    QAbstractItemModel *m = tv->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, cotKhid).data().toString() == khid) {
            // The row is found by the key column, but a cell in column 1 is made current, since
            // the lists hide column 0.
            tv->setCurrentIndex(m->index(r, 1));
            return true;
        }
    return false;
}

int demKhach(const QString &khid)
{
    return giaTri(QStringLiteral("SELECT COUNT(*) FROM KHACH_HANG WHERE KHID = ?"), {khid}).toInt();
}

} // namespace

// The order of the slots matters. hienThiTheoQuyen() and the search tests compare with exact lists
// of the five customers from initTestCase(), so they have to run before the tests further down,
// which add customers of their own.
class tst_dskhachhang : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void mauChuaLaChuThuong_data();
    void mauChuaLaChuThuong();
    void hienThiTheoQuyen_data();
    void hienThiTheoQuyen();
    void timChuoiDacBiet_data();
    void timChuoiDacBiet();
    void nhuCauMotDong();

    void daDuyetKhongSuaKhongXoa();
    void xoaBiThamChieu();
    void xoaDongDangLocRoiNapLai();
    void boCucDuocKhoiPhuc();
    void hoSoDichVuTimMaVaTen();

    void duyetChiDoiCoDuyet();
    void capQuyenGhiNgayBoQuyenKhiOk();
    void capQuyenTrungHoacChuaChon();

    void lichSuXoaKiemQuyenKhiXoa();
    void veMotLanKhiMo();
};

void tst_dskhachhang::initTestCase()
{
    // Signing in also sets up the accounts and full names that the grant dialog lists later. nv.a
    // comes second and is the user left signed in.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.b"), {}, QStringLiteral("Lê Văn Bình")));
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.a"), {}, QStringLiteral("Trần Thị An")));
    QVERIFY(chay(QStringLiteral("INSERT INTO MODEL_XE (MODELXEID, LOAIXEID) VALUES ('QL190', 1), ('QM800', 2)")));
    QVERIFY(chay(QStringLiteral("INSERT INTO LOAI_THUNG (LOAITHUNGID, TEN) VALUES (1, 'Thùng lửng'), (3, 'Thùng kín')")));
    // nv.a owns A1 and A2 (A2 with needs that multiply the join), is granted B1; B2 is nv.b's alone.
    taoKhachHang(QStringLiteral("A1"), QStringLiteral("Vận tải 50% Miền Tây"), QStringLiteral("nv.a"));
    // The names are chosen in pairs for the search tests. "50%" and "500 xe" differ only if the
    // percent sign is taken literally, and "Bình_Dương" and "BìnhXDương" only if the underscore
    // is. This name carries an apostrophe, to show whether quotes get through to the query intact.
    taoKhachHang(QStringLiteral("A2"), QStringLiteral("Xây dựng O'Neil"), QStringLiteral("nv.a"));
    taoKhachHang(QStringLiteral("B1"), QStringLiteral("Vận tải 500 xe"), QStringLiteral("nv.b"));
    taoKhachHang(QStringLiteral("B2"), QStringLiteral("Vận tải Bình_Dương"), QStringLiteral("nv.b"));
    taoKhachHang(QStringLiteral("B3"), QStringLiteral("Vận tải BìnhXDương"), QStringLiteral("nv.b"));
    capQuyen(QStringLiteral("B1"), QStringLiteral("nv.a"));
    // nv.b owns B1 and has a grant for it as well. Both conditions fit, yet the customer must be
    // listed once.
    capQuyen(QStringLiteral("B1"), QStringLiteral("nv.b"));
    capQuyen(QStringLiteral("A2"), QStringLiteral("nv.b"));
    // Three needs, one of them entered twice: the models come down to QL190 and QM800 and the body
    // types to 1 and 3. A plain join would list A2 three times.
    QVERIFY(chay(QStringLiteral("INSERT INTO NHU_CAU_KHACH_HANG (LOAITHUNGID, KHID, MODELXEID) VALUES "
                                "(1, 'A2', 'QL190'), (1, 'A2', 'QL190'), (3, 'A2', 'QM800')")));
}

void tst_dskhachhang::mauChuaLaChuThuong_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mau");
    QTest::newRow("thường") << QStringLiteral("Vận tải") << QStringLiteral("%Vận tải%");
    // The exclamation mark is the escape character of the LIKE pattern: % becomes !%, _ becomes !_
    // and ! itself becomes !!, while the quote is left alone. The outer percent signs are the real
    // wildcards.
    QTest::newRow("đặc biệt") << QStringLiteral("50%_a!'") << QStringLiteral("%50!%!_a!!'%");
    // Empty input gives a pattern that matches any text, so an empty search box does not narrow
    // the list.
    QTest::newRow("rỗng") << QString() << QStringLiteral("%%");
}

void tst_dskhachhang::mauChuaLaChuThuong()
{
    QFETCH(QString, text);
    QFETCH(QString, mau);
    QCOMPARE(DanhSachKhachHang::mauChua(text), mau);
}

void tst_dskhachhang::hienThiTheoQuyen_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("tim");
    QTest::addColumn<QStringList>("khid");
    const QStringList tatCa = {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1"),
                               QStringLiteral("B2"), QStringLiteral("B3")};
    // nv.a owns A1 and A2 and reaches B1 through a grant.
    QTest::newRow("a, mở") << QStringLiteral("nv.a") << false << QString() << QStringList{"A1", "A2", "B1"};
    QTest::newRow("a, tìm Vận tải") << QStringLiteral("nv.a") << false << QStringLiteral("Vận tải") << QStringList{"A1", "B1"};
    // B2 and B3 match the text but belong to nv.b without a grant for nv.a, so the list must stay
    // empty. This fails if the search condition is joined to the rights by an OR without brackets.
    QTest::newRow("a, tìm Bình") << QStringLiteral("nv.a") << false << QStringLiteral("Bình") << QStringList();
    // The input has the shape of SQL, but it must be matched as plain text, and no customer
    // contains it.
    QTest::newRow("a, tìm ' OR 1=1 -- ") << QStringLiteral("nv.a") << false << QStringLiteral("' OR 1=1 -- ") << QStringList();
    // A2 appears here through its grant alone; the other three belong to nv.b.
    QTest::newRow("b, mở") << QStringLiteral("nv.b") << false << QString() << QStringList{"A2", "B1", "B2", "B3"};
    QTest::newRow("b, tìm tải") << QStringLiteral("nv.b") << false << QStringLiteral("tải") << QStringList{"B1", "B2", "B3"};
    QTest::newRow("adkd, mở") << QStringLiteral("nv.kd") << true << QString() << tatCa;
    QTest::newRow("adkd, tìm Vận tải") << QStringLiteral("nv.kd") << true << QStringLiteral("Vận tải")
                                        << QStringList{"A1", "B1", "B2", "B3"};
}

// Each visible customer once, none of another user's; the search only narrows.
void tst_dskhachhang::hienThiTheoQuyen()
{
    QFETCH(QString, user);
    QFETCH(bool, admin);
    QFETCH(QString, tim);
    QFETCH(QStringList, khid);
    // The right QUYEN_ADKD is what opens the list to all customers. nv.kd owns none of the five
    // and has no grants, so whatever that user sees here comes from the right.
    QVERIFY(dangNhapVoiQuyen(user, admin ? QStringList{QUYEN_ADKD} : QStringList()));
    KD_TiepXucKhachHang f;
    if (!tim.isEmpty())
        QVERIFY(datText(&f, QStringLiteral("lineEditTimKiem"), tim));
    QCOMPARE(cotKhid(f.listModel(), 0), khid);
}

void tst_dskhachhang::timChuoiDacBiet_data()
{
    QTest::addColumn<QString>("tim");
    QTest::addColumn<QStringList>("khid");
    // Taken as a wildcard, the percent sign would find B1 with "500 xe" as well.
    QTest::newRow("%") << QStringLiteral("50%") << QStringList{"A1"};
    QTest::newRow("'") << QStringLiteral("O'N") << QStringList{"A2"};
    // An underscore that matches any character would also find B3.
    QTest::newRow("_") << QStringLiteral("Bình_") << QStringList{"B2"};
    // The escape character itself, typed alone. No name contains it, and it must not break the
    // pattern by escaping the closing wildcard.
    QTest::newRow("!") << QStringLiteral("!") << QStringList();
}

// Wildcards and quotes typed into the search are matched as they stand.
void tst_dskhachhang::timChuoiDacBiet()
{
    QFETCH(QString, tim);
    QFETCH(QStringList, khid);
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.kd"), {QUYEN_ADKD}));
    KD_TiepXucKhachHang f;
    QVERIFY(datText(&f, QStringLiteral("lineEditTimKiem"), tim));
    QCOMPARE(cotKhid(f.listModel(), 0), khid);
    // The service register has a search of its own, which must treat the same characters in the
    // same way.
    DV_HoSoKhachHang h;
    QVERIFY(datText(&h, QStringLiteral("lineEditTimKiem"), tim));
    QCOMPARE(cotKhid(h.listModel(), 0), khid);
}

void tst_dskhachhang::nhuCauMotDong()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.a"), {}));
    KD_TiepXucKhachHang f;
    QSqlTableModel *m = f.listModel();
    int soDong = 0;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QSqlRecord rec = m->record(r);
        if (rec.value(QStringLiteral("KHID")).toString() != QLatin1String("A2"))
            continue;
        ++soDong;
        QStringList xe = rec.value(QStringLiteral("nhuCauXe")).toString().split(QLatin1Char(','));
        // The order of the joined values is not fixed, so they are sorted before the comparison.
        xe.sort();
        QCOMPARE(xe, (QStringList{"QL190", "QM800"}));
        // Three needs but two different body types, so the joined text must have two entries. The
        // count is enough here, as the names hold no commas.
        QCOMPARE(rec.value(QStringLiteral("nhuCauThung")).toString().split(QLatin1Char(',')).size(), 2);
    }
    QCOMPARE(soDong, 1);
}

// "Sửa" and "Xóa" on an approved customer say so (the name escaped) and change nothing.
void tst_dskhachhang::daDuyetKhongSuaKhongXoa()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.kd"), {QUYEN_ADKD}));
    // The markup in the name shows whether it is escaped: the dialog text is rich text, and an
    // unescaped <i> would be rendered instead of shown.
    taoKhachHang(QStringLiteral("D1"), QStringLiteral("Công ty <i>Duyệt</i> & Co"), QStringLiteral("nv.kd"), true);
    for (int loai = 0; loai < 2; ++loai) {
        KD_TiepXucKhachHang f;
        DV_HoSoKhachHang h;
        QWidget *form = loai == 0 ? static_cast<QWidget *>(&f) : &h;
        auto *tv = tim<QAdvancedTableView>(form, QStringLiteral("tableView"));
        for (const QString &lenh : {QStringLiteral("Sửa"), QStringLiteral("Xóa")}) {
            // The row is selected anew for each command, so that the second does not depend on the
            // selection the first one left.
            QVERIFY(chonDong(tv, QStringLiteral("D1")));
            DialogResponder r;
            hanhDong(form, lenh)->trigger();
            QVERIFY(r.waitFor(1));
            // Exactly one dialog: the refusal must come straight away, without a question whether
            // to delete before it.
            QCOMPARE(r.seen.size(), 1);
            QCOMPARE(r.last().title, QStringLiteral("Đã duyệt thông tin"));
            QVERIFY2(r.last().text.contains(QStringLiteral("<b> Công ty &lt;i&gt;Duyệt&lt;/i&gt; &amp; Co</b>")),
                     qPrintable(r.last().text));
            QVERIFY(r.last().text.contains(lenh == QStringLiteral("Sửa") ? QStringLiteral("không thể sửa")
                                                                       : QStringLiteral("đã khóa")));
        }
    }
    QCOMPARE(demKhach(QStringLiteral("D1")), 1);
}

void tst_dskhachhang::xoaBiThamChieu()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.kd"), {QUYEN_ADKD}));
    taoKhachHang(QStringLiteral("R1"), QStringLiteral("Khách có tiếp xúc"), QStringLiteral("nv.kd"));
    // The contact entry refers to the customer, so the database refuses the delete through its
    // foreign key.
    QVERIFY(chay(QStringLiteral("INSERT INTO NOI_DUNG_TIEP_XUC (TIEPXUCID, KHID, NOI_DUNG) VALUES ('TXR1', 'R1', 'Gọi')")));
    KD_TiepXucKhachHang f;
    auto *tv = tim<QAdvancedTableView>(&f, QStringLiteral("tableView"));
    QVERIFY(chonDong(tv, QStringLiteral("R1")));
    DialogResponder r;
    // Answers the question with "Yes"; the second message box, with the error, then follows by
    // itself.
    r.thenPressText(QStringLiteral("Yes"));
    hanhDong(&f, QStringLiteral("Xóa"))->trigger();
    QVERIFY(r.waitFor(2));
    QCOMPARE(r.seen.at(0).text, QStringLiteral("Bạn có chắc xóa thông tin của khách hàng: Khách có tiếp xúc"));
    QCOMPARE(r.seen.at(1).title, QStringLiteral("Error"));
    const QString dau = QStringLiteral("Không thể xóa thông tin này vì: Nội dung thông tin này đang có liên kết với "
                                       "bảng báo giá, nội dung tiếp xúc ...");
    QVERIFY(r.seen.at(1).text.startsWith(dau));
    // After the fixed sentence comes the reason given by the database. Just the words "foreign
    // key" are looked for, in any case, since the rest of that text belongs to the server.
    QVERIFY2(r.seen.at(1).text.mid(dau.size()).contains(QStringLiteral("foreign key"), Qt::CaseInsensitive),
             qPrintable(r.seen.at(1).text));
    QCOMPARE(demKhach(QStringLiteral("R1")), 1);
}

// With the filter row narrowing the list, "Xóa" deletes the row shown, and the list reloads.
void tst_dskhachhang::xoaDongDangLocRoiNapLai()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.kd"), {QUYEN_ADKD}));
    taoKhachHang(QStringLiteral("X1"), QStringLiteral("Xóa thử Alpha"), QStringLiteral("nv.kd"), false, QDate(2030, 1, 2));
    taoKhachHang(QStringLiteral("X2"), QStringLiteral("Xóa thử Beta"), QStringLiteral("nv.kd"), false, QDate(2030, 1, 1));
    KD_TiepXucKhachHang f;
    auto *tv = tim<QAdvancedTableView>(&f, QStringLiteral("tableView"));
    // Column 2 is the customer name. After filtering, the row number in the view no longer matches
    // the one in the full list, so a delete that used it without mapping would hit another
    // customer.
    tv->setFilterText(2, QStringLiteral("Beta"));
    QCOMPARE(tv->view()->model()->rowCount(), 1);
    // The first row the view shows, taken from the inner table as a user's click would.
    tv->view()->setCurrentIndex(tv->view()->model()->index(0, 2));
    DialogResponder r;
    r.thenPressText(QStringLiteral("Yes"));
    hanhDong(&f, QStringLiteral("Xóa"))->trigger();
    QVERIFY(r.waitFor(1));
    // Retried for a while, since the delete may still be running when the dialog has been
    // answered.
    QTRY_COMPARE(demKhach(QStringLiteral("X2")), 0);
    QCOMPARE(demKhach(QStringLiteral("X1")), 1);
    QVERIFY(!cotKhid(f.listModel(), 0).contains(QStringLiteral("X2")));
    QVERIFY(cotKhid(f.listModel(), 0).contains(QStringLiteral("X1")));
}

// The contact list restores the layout stored under BTXUCGEOSTATE / FTXUCSTATE by whichever
// customer list closed last.
void tst_dskhachhang::boCucDuocKhoiPhuc()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.kd"), {QUYEN_ADKD}));
    {
        KD_TiepXucKhachHang f;
        f.show();
        QHeaderView *h = tim<QAdvancedTableView>(&f, QStringLiteral("tableView"))->horizontalHeader();
        // Logical column 9 is moved to visual position 1, next to the hidden key column, and
        // column 6 is hidden. These are two separate changes to recognise after reopening.
        h->moveSection(h->visualIndex(9), 1);
        h->setSectionHidden(6, true);
        f.close();
    }
    QSettings s(TEN_TO_CHUC, TEN_UNG_DUNG);
    QVERIFY(!s.value(FTXUCSTATE).toByteArray().isEmpty());
    QVERIFY(!s.value(BTXUCGEOSTATE).toByteArray().isEmpty());
    {
        // The second form is not shown, so the layout must already be restored when the
        // constructor has finished. Columns 0 and 10 are hidden in any case and must remain so.
        KD_TiepXucKhachHang f;
        QHeaderView *h = tim<QAdvancedTableView>(&f, QStringLiteral("tableView"))->horizontalHeader();
        QCOMPARE(h->visualIndex(9), 1);
        QVERIFY(h->isSectionHidden(6));
        QVERIFY(h->isSectionHidden(0));
        QVERIFY(h->isSectionHidden(10));
    }
    {
        // The register stores its layout under the same settings keys, so closing it replaces what
        // the contact list saved above.
        DV_HoSoKhachHang d;
        d.show();
        d.close();
    }
    // The register's two-column layout leaves the customer name stretched and shown, the
    // key and state columns hidden.
    KD_TiepXucKhachHang f;
    QHeaderView *h = tim<QAdvancedTableView>(&f, QStringLiteral("tableView"))->horizontalHeader();
    // The column moved earlier is no longer at position 1, so the old layout has really been
    // replaced and the list has to cope with one made for another table.
    QVERIFY(h->visualIndex(9) != 1);
    QCOMPARE(h->sectionResizeMode(2), QHeaderView::Stretch);
    QVERIFY(!h->isSectionHidden(2));
    QCOMPARE(h->sectionResizeMode(1), QHeaderView::ResizeToContents);
    QVERIFY(h->isSectionHidden(0));
    QVERIFY(h->isSectionHidden(10));
}

void tst_dskhachhang::hoSoDichVuTimMaVaTen()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.b"), {}));
    DV_HoSoKhachHang h;
    const QStringList tatCa = cotKhid(h.listModel(), 0);
    QVERIFY(tatCa.contains(QStringLiteral("A1")));   // not nv.b's, listed all the same
    // The name of A2 does not contain "A2", so a hit can come from the key alone.
    QVERIFY(datText(&h, QStringLiteral("lineEditTimKiem"), QStringLiteral("A2")));
    QCOMPARE(cotKhid(h.listModel(), 0), QStringList{"A2"});
    // The button lists all customers again but leaves the typed text in the box, so text and list
    // may differ after it.
    QVERIFY(bam(&h, QStringLiteral("pushButton")));
    QCOMPARE(cotKhid(h.listModel(), 0), tatCa);
    QCOMPARE(h.findChild<QLineEdit *>(QStringLiteral("lineEditTimKiem"))->text(), QStringLiteral("A2"));
}

// Answering "Yes" writes IS_DA_DUYET and nothing else; "No" writes nothing; both refresh.
void tst_dskhachhang::duyetChiDoiCoDuyet()
{
    taoKhachHang(QStringLiteral("P1"), QStringLiteral("Khách duyệt"), QStringLiteral("nv.a"));
    // Joins the other columns into one string to compare before and after; IS_DA_DUYET is left out
    // because it is meant to change. CONCAT_WS skips NULL, so the date gets a "-" in its place,
    // and a date written by mistake would show.
    const QString chup = QStringLiteral("SELECT CONCAT_WS('|', KHID, TEN, USERNAME, TEN_NGUOI_LIEN_HE, DIEN_THOAI_NLH, "
                                        "TEN_NV_TIEP_XUC, IFNULL(NGAY_TIEP_XUC_GAN_NHAT, '-')) FROM KHACH_HANG WHERE KHID = 'P1'");
    const QString truoc = giaTri(chup).toString();
    KD_QuanTriTiepXucKH d;
    QSqlQueryModel *m = d.listModel();
    auto *tv = tim<QTableView>(&d, QStringLiteral("tableView"));
    // Looks the cell up again on each call, since an answer refreshes the model and older indexes
    // become invalid. The key is in column 8 and the state in column 6. The row number found in
    // the model is used in the view, so both must have the same order.
    auto oTrangThai = [&] {
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 8).data().toString() == QLatin1String("P1"))
                return tv->model()->index(r, 6);
        return QModelIndex();
    };
    QCOMPARE(oTrangThai().data().toString(), QStringLiteral("Chưa duyệt"));
    // "Yes" toggles the flag rather than setting it. Starting from not approved, "No" leaves it,
    // the first "Yes" approves and the second takes the approval back.
    for (const bool dongY : {false, true, true}) {
        const bool daDuyet = giaTri(QStringLiteral("SELECT IS_DA_DUYET FROM KHACH_HANG WHERE KHID = 'P1'")).toBool();
        DialogResponder r;
        r.thenPressText(dongY ? QStringLiteral("Yes") : QStringLiteral("No"));
        // The slot is called by name at run time, so renaming it still compiles and shows up as a
        // failure here.
        QMetaObject::invokeMethod(&d, "on_tableView_doubleClicked", Q_ARG(QModelIndex, oTrangThai()));
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, daDuyet ? QStringLiteral("Trạng thái duyệt thông tin: Đã duyệt")
                                         : QStringLiteral("Trạng thái duyệt thông tin: Chưa duyệt"));
        QVERIFY(r.last().text.endsWith(QStringLiteral("NLH Khách duyệt")));
        const bool sau = giaTri(QStringLiteral("SELECT IS_DA_DUYET FROM KHACH_HANG WHERE KHID = 'P1'")).toBool();
        QCOMPARE(sau, dongY ? !daDuyet : daDuyet);
        QCOMPARE(oTrangThai().data().toString(), sau ? QStringLiteral("Đã duyệt") : QStringLiteral("Chưa duyệt"));
        QCOMPARE(giaTri(chup).toString(), truoc);
    }
}

// ">" writes at once; "<" waits for OK, and Cancel drops it.
void tst_dskhachhang::capQuyenGhiNgayBoQuyenKhiOk()
{
    taoKhachHang(QStringLiteral("G1"), QStringLiteral("Khách cấp quyền"), QStringLiteral("nv.kd"));
    auto dem = [] {
        return giaTri(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN_TIEP_XUC WHERE KHID = 'G1' AND USERNAME = 'nv.a'")).toInt();
    };
    auto chonTaiKhoan = [](QWidget *d, const QString &user) {
        auto *tv = tim<QTableView>(d, QStringLiteral("tableView"));
        for (int r = 0; r < tv->model()->rowCount(); ++r)
            if (tv->model()->index(r, 0).data().toString() == user) {
                tv->setCurrentIndex(tv->model()->index(r, 2));
                return true;
            }
        return false;
    };
    {
        KD_CreateUpdateNhanVienTiepXuc d(QStringLiteral("G1"));
        auto *tv = tim<QTableView>(&d, QStringLiteral("tableView"));
        QVERIFY(tv->model()->index(0, 1).data().isNull());   // no password reaches the grid
        QVERIFY(chonTaiKhoan(&d, QStringLiteral("nv.a")));
        // The grant is in the table right after the click, before the dialog is closed.
        tim<QToolButton>(&d, QStringLiteral("toolButtonAdd"))->click();
        QCOMPARE(dem(), 1);
        auto *duocChon = tim<QTableView>(&d, QStringLiteral("tableViewDuocChon"));
        QCOMPARE(duocChon->model()->rowCount(), 1);
        QCOMPARE(duocChon->model()->index(0, 1).data().toString(), QStringLiteral("Trần Thị An"));
        duocChon->setCurrentIndex(duocChon->model()->index(0, 1));
        tim<QToolButton>(&d, QStringLiteral("toolButtonRemove"))->click();
        QCOMPARE(dem(), 1);
        // The grant made with ">" survives Cancel, which drops the pending removal only.
        d.reject();
    }
    QCOMPARE(dem(), 1);
    // A fresh dialog reads the grant back from the database, so this removal starts from stored
    // data and is carried out by OK.
    KD_CreateUpdateNhanVienTiepXuc d(QStringLiteral("G1"));
    auto *duocChon = tim<QTableView>(&d, QStringLiteral("tableViewDuocChon"));
    duocChon->setCurrentIndex(duocChon->model()->index(0, 1));
    tim<QToolButton>(&d, QStringLiteral("toolButtonRemove"))->click();
    QCOMPARE(dem(), 1);
    tim<QDialogButtonBox>(&d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dem(), 0);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void tst_dskhachhang::capQuyenTrungHoacChuaChon()
{
    taoKhachHang(QStringLiteral("G2"), QStringLiteral("Khách trùng quyền"), QStringLiteral("nv.kd"));
    capQuyen(QStringLiteral("G2"), QStringLiteral("nv.b"));
    auto dem = [] { return giaTri(QStringLiteral("SELECT COUNT(*) FROM NHAN_VIEN_TIEP_XUC WHERE KHID = 'G2'")).toInt(); };
    KD_CreateUpdateNhanVienTiepXuc d(QStringLiteral("G2"));
    {
        DialogResponder r;
        // No account is selected yet, so the click must end in a message and leave the single
        // existing grant alone.
        tim<QToolButton>(&d, QStringLiteral("toolButtonAdd"))->click();
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().text, QStringLiteral("Bạn hãy chọn tài khoản cần cấp quyền."));
    }
    QCOMPARE(dem(), 1);
    auto *tv = tim<QTableView>(&d, QStringLiteral("tableView"));
    for (int r = 0; r < tv->model()->rowCount(); ++r)
        if (tv->model()->index(r, 0).data().toString() == QLatin1String("nv.b"))
            tv->setCurrentIndex(tv->model()->index(r, 2));
    {
        DialogResponder r;
        tim<QToolButton>(&d, QStringLiteral("toolButtonAdd"))->click();
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().text, QStringLiteral("Tài khoản nv.b đã được cấp quyền tiếp xúc với khách hàng này."));
    }
    QCOMPARE(dem(), 1);
    // Removed, then granted again before OK: the grant stays, written once.
    auto *duocChon = tim<QTableView>(&d, QStringLiteral("tableViewDuocChon"));
    duocChon->setCurrentIndex(duocChon->model()->index(0, 1));
    tim<QToolButton>(&d, QStringLiteral("toolButtonRemove"))->click();
    // nv.b is still the current account in the upper table, so this grants the same account again.
    // It has to cancel the waiting removal, or OK would delete the grant that was just given back.
    tim<QToolButton>(&d, QStringLiteral("toolButtonAdd"))->click();
    tim<QDialogButtonBox>(&d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dem(), 1);
}

// The right to delete is asked for at the delete, not taken from when the dialog was built.
void tst_dskhachhang::lichSuXoaKiemQuyenKhiXoa()
{
    taoKhachHang(QStringLiteral("H1"), QStringLiteral("Khách lịch sử"), QStringLiteral("nv.a"));
    QVERIFY(chay(QStringLiteral("INSERT INTO NOI_DUNG_TIEP_XUC (TIEPXUCID, KHID, NOI_DUNG, NGAY_TIEP_XUC) VALUES "
                                "('TXH1', 'H1', 'Gặp tại showroom', '2025-03-04'), ('TXH2', 'H1', 'Gọi điện', NULL)")));
    auto dem = [] { return giaTri(QStringLiteral("SELECT COUNT(*) FROM NOI_DUNG_TIEP_XUC WHERE KHID = 'H1'")).toInt(); };
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.kd"), {QUYEN_ADKD}));
    kd_chi_tiet_so_lantiepxucKH d(QStringLiteral("H1"));
    QCOMPARE(tim<QLineEdit>(&d, QStringLiteral("lineEditTenKH"))->text(), QStringLiteral("Khách lịch sử"));
    auto *tv = tim<QTableView>(&d, QStringLiteral("tableView"));
    QCOMPARE(tv->model()->rowCount(), 2);
    // The order of the two entries is not assumed; the row of TXH1 is looked up by its key.
    int dongH1 = tv->model()->index(0, 0).data().toString() == QLatin1String("TXH1") ? 0 : 1;
    QCOMPARE(tv->model()->index(dongH1, 3).data().toString(), QStringLiteral("04-03-2025"));

    // Changes the rights while the dialog, built under a user who may delete, stays open.
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.a"), {}));
    tv->setCurrentIndex(tv->model()->index(dongH1, 3));
    {
        DialogResponder r;
        hanhDong(&d, QStringLiteral("Xóa"))->trigger();
        QVERIFY(r.waitFor(1));
        QCOMPARE(r.last().title, QStringLiteral("Không được phép xóa"));
    }
    QCOMPARE(dem(), 2);
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("nv.kd"), {QUYEN_ADKD}));
    // The current row is still that of TXH1, so no new selection is needed. With the right given
    // back the entry is deleted at once, without a question to answer.
    hanhDong(&d, QStringLiteral("Xóa"))->trigger();
    QCOMPARE(dem(), 1);
    QCOMPARE(tv->model()->rowCount(), 1);
    QCOMPARE(tv->model()->index(0, 0).data().toString(), QStringLiteral("TXH2"));
}

// Opened in a window of its own, the list paints its rows once: its columns are fitted before
// its first paint, not after it.
void tst_dskhachhang::veMotLanKhiMo()
{
    QVERIFY(dangNhapVoiQuyen(QStringLiteral("kd.ve"), {QUYEN_ADKD}));
    KD_TiepXucKhachHang f;
    QTableView *v = f.findChild<QAdvancedTableView *>(QStringLiteral("tableView"))->view();
    QVERIFY(v->model()->rowCount() > 0);
    // Counts the painted area of the viewport and has to be attached before show(), or the first
    // paint would be missed.
    DemVe ve(v->viewport());
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Waits until something has been painted; with an area of 0 the limit below would hold without
    // proving anything.
    QTRY_VERIFY(ve.dienTich > 0);
    QVERIFY(choXuLyXong());
    const qint64 dt = qint64(v->viewport()->width()) * v->viewport()->height();
    // The limit is one full paint plus a quarter for small partial updates. A viewport of 800 x
    // 400 has 320,000 pixels and may paint 400,000; a second full paint would bring it to 640,000
    // and fail.
    QVERIFY2(ve.dienTich <= dt * 5 / 4, qPrintable(QStringLiteral("%1 of %2").arg(ve.dienTich).arg(dt)));
}

QELVO_TEST_MAIN(tst_dskhachhang)

#include "tst_dskhachhang.moc"
