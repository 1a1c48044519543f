#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QSqlDatabase>
#include <QStyledItemDelegate>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>   // the whole module: QSignalSpy, QTRY_*, ...
#include <QTimer>
#include <QVariant>
#include <functional>

class QMainWindow;
class QTableView;

class QSqlTableModel;
class QSqlQueryModel;
class QComboBox;

namespace TestSupport {

// Server settings from QELVO_TEST_DB_HOST/PORT/USER/PASS.
struct MayChu
{
    QString host;
    int port = 3306;
    QString user;
    QString pass;
    QString ip() const { return host + QLatin1Char(':') + QString::number(port); }
    static bool doc(MayChu *out, QString *loi);
};

// A fresh database for one test executable, made from db/schema and db/seed, opened as the
// application's default connection; dropped again by xoa().
class CsdlThu
{
public:
    bool tao(const QString &baseName, QString *loi);
    void xoa();
    QString ten() const { return m_ten; }
    MayChu mayChu() const { return m_mayChu; }
    // A second connection to the same database, for tests that need one.
    QSqlDatabase ketNoiKhac(const QString &connectionName, QString *loi = nullptr) const;

    static CsdlThu *hienTai();

private:
    QString m_ten;
    MayChu m_mayChu;
};

// Runs one SELECT and returns the first column of the first row (invalid when none).
QVariant giaTri(const QString &sql, const QVariantList &binds = {});
// Runs one statement on the default connection; fails the test helper on error.
bool chay(const QString &sql, const QVariantList &binds = {});
// The same as another user: on a connection of its own (opened at the first call).
bool chayCuaNguoiKhac(const QString &sql, const QVariantList &binds = {});
// The connection limits given (config_sqlconnect::datThoiHan; 0 is the program's), on every
// connection open now too: each is opened again under them.
void datThoiHanMoLai(int ketNoi, int docGhi);

// This process's peak resident memory in KiB since the last datLaiDinhBoNho() (VmHWM), -1 when
// it cannot be read.
qint64 dinhBoNhoKb();
// Resets the peak to what the process holds now (5 written to /proc/self/clear_refs).
bool datLaiDinhBoNho();

// Runs an inline script with the system's /usr/bin/python3 (and its openpyxl), its output in
// *out; false, with a warning, when it cannot run or fails.
bool chayPython(const QString &script, const QStringList &args, QByteArray *out);
// A python script: dst becomes the workbook src with its part (argv 3) replaced by head,
// n copies of unit with "%d" the copy's number from 4 on, and tail (argv 4 to 7).
extern const char *const kPhanPhinh;

// The columns of a table of the test database in their order; *kieu gets each column's type
// in lower case ("varchar(20)", "tinyint(1)").
QStringList cotCuaBang(const QString &bang, QMap<QString, QString> *kieu = nullptr);

// A session status counter of the server on the default connection (e.g. "Com_stmt_execute"),
// read through the text protocol so that reading it counts no prepared statement; -1 on error.
qlonglong demTrangThai(const QString &name);

// A cell delegate that counts the size hints its view asks: the cells a header measured to
// fit its columns.
class DemKichThuoc : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        ++dem;
        return QStyledItemDelegate::sizeHint(o, i);
    }
    mutable int dem = 0;
};

// Counts the paint events of a widget and the area they cover: a list painted once as it opens
// covers its viewport's area once.
class DemVe : public QObject
{
public:
    explicit DemVe(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override;
    int lan = 0;
    qint64 dienTich = 0;
};

// Over the whole application while it lives: the area the paint events of each list's
// viewport cover, by viewport.
class DemVeLuoi : public QObject
{
public:
    DemVeLuoi();
    ~DemVeLuoi() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    QHash<QObject *, qint64> dienTich;
};

// Lines of w's font that the height of w's screen holds: more than the rows it can show.
int dongMotManHinh(const QWidget *w);

// Shows w at 1280x1024 and gives the grid v of it a counting delegate, returned.
DemKichThuoc *hienVaDem(QWidget *w, QTableView *v);

// The statements the default connection sent to the server while f ran, in order, as the
// server's general log holds them (a prepared one at each execution, with its values).
QStringList lenhDaGui(const std::function<void()> &f);

// Rewrites the shared-string index of the text cell o (e.g. "B7") in the workbook part phan
// (e.g. "xl/worksheets/sheet1.xml"), as a damaged workbook holds it; uses the system python.
bool doiChiSoChuoi(const QString &tep, const QString &phan, const QString &o, const QString &chiSo);
// Replaces in the workbook part phan every match of the regular expression mau by thay (with
// its \g<1> groups) written lap times over; false when nothing matches. Uses the system python.
bool doiPhanSoTinh(const QString &tep, const QString &phan, const QString &mau, const QString &thay, int lap = 1);

// The SQL model under a view's or combo box's model, through its proxies; the index of it
// under one of theirs.
QSqlQueryModel *moHinhSql(QAbstractItemModel *m);
QModelIndex xuongSql(QModelIndex i);
// Row r of an SQL model as the server gives it (every column, '|' between), and what names it
// across a new read: its table's primary key, else all its values.
QString dongMoHinh(QSqlQueryModel *m, int r);
QString khoaChon(QSqlQueryModel *m, int r);
// Every row of the model; those its statement with its values gives now on db.
QStringList dongCua(QSqlQueryModel *m);
QStringList dongSql(QSqlQueryModel *m, QSqlDatabase db, QString *loi);

// A grid or combo box of a window over an SQL model, and what it has chosen.
struct LuaChon
{
    QPointer<QAbstractItemView> v;
    QPointer<QComboBox> c;
    QSqlQueryModel *m = nullptr;
    QString khoa;       // khoaChon of the chosen row; empty: nothing chosen
    QString dong;       // dongMoHinh of the chosen row
    int hang = -1;      // the row of the view's or the box's own model
};
QList<LuaChon> luaChonCua(QWidget *f);
// After a reopen of the connection: each list of f that does not show what its statement gives
// now on db, and each choice of truoc that is not on its row (cleared when the row is gone; a row
// of a statement is the one with the same values, but for a column that numbers the rows);
// *daDoi counts the choices that moved.
QStringList kiemTraSauMoLai(QWidget *f, const QList<LuaChon> &truoc, QSqlDatabase db, int *daDoi = nullptr);
// Whether a list or box of f still shows rows copied when the connection closed.
bool conBanSao(QWidget *f);

// The display texts of one column of a model, row by row.
QStringList cotCuaMoHinh(const QAbstractItemModel *m, int cot);

// One report the report layer wrote in its test mode: file stem "NNN_template", read from
// the folder given to ReportEngine::datThuMucThu.
struct BanIn
{
    bool co = false;                          // both files were there
    QString loi;                              // the layer's "error"
    QString mau;                              // the template's path
    QList<QPair<QString, QString>> bien;      // the variables in the order they were set
    QString vanBan;                           // the rendered text
    struct Muc
    {
        QRectF hop;                           // mm on the sheet
        QString chu;
    };
    QVector<QVector<Muc>> trang;              // the texts of each page, where they landed
    QStringList khongVua;                     // texts the layer marked as not fitting their field
};
// A template the program ships that draws a text not fitting its field fails the running test.
BanIn docBanIn(const QString &thuMuc, const QString &tep);
// Texts of one page whose rectangles overlap (more than touching), one "page N: a | b" each.
QStringList chuChongNhau(const BanIn &b);
// Whether the texts stand in van in this order; *sai gets the first that does not.
bool theoThuTu(const QString &van, const QStringList &chu, QString *sai = nullptr);

// Creates (or reuses) an account in a group granting exactly these codes, then logs it in.
bool dangNhapVoiQuyen(const QString &user, const QStringList &codes,
                      const QString &fullName = QStringLiteral("Người dùng thử"),
                      const QString &password = QStringLiteral("matkhau-thu"));
// As dangNhapVoiQuyen, and the user's departments by area of the rights ("danhSach",
// "chamCong", "tinhLuong": department ids); areas not named hold none.
bool dangNhapVoiPhong(const QString &user, const QStringList &codes, const QMap<QString, QList<int>> &phong,
                      const QString &fullName = QStringLiteral("Người dùng thử"));
// A group with the given codes and the membership of user; returns the group id or -1.
int taoNhomQuyen(const QString &user, const QStringList &codes);

// Runs the event loop until the program has handled every event and zero-time timer queued so
// far, and those they queued in turn: two rounds in a row deliver nothing but a marker of its
// own. The wait before a check that a gesture did not do something. False (with a warning) when
// it does not settle in ms.
bool choXuLyXong(int ms = 10000);

// Answers modal dialogs and message boxes as they appear, recording what they said.
class DialogResponder : public QObject
{
    Q_OBJECT
public:
    struct Seen
    {
        QString className;
        QString objectName;
        QString title;
        QString text;
    };
    using Handler = std::function<void(QWidget *)>;

    explicit DialogResponder(QObject *parent = nullptr);
    ~DialogResponder() override;

    // The next dialog gets this handler; without one a message box presses its escape
    // (or default) button and any other dialog is rejected.
    void then(Handler h);
    void thenPress(QMessageBox::StandardButton b);
    void thenPressText(const QString &buttonText);

    // Windows it neither records nor answers: one open before (a modal form whose dialog is
    // awaited), or every dialog of a class (a progress dialog that closes by itself).
    void boQua(QWidget *w);
    void boQuaLop(const char *className);

    bool waitFor(int count, int ms = 5000);
    // choXuLyXong, then a look at what is on screen: a dialog shown without exec() is recorded
    // (and answered) before it returns. False when the program does not settle in ms.
    bool choXuLyXong(int ms = 10000);
    QList<Seen> seen;
    Seen last() const { return seen.isEmpty() ? Seen() : seen.last(); }

private:
    void poll();
    QTimer m_timer;
    QList<Handler> m_queue;
    QList<QPointer<QWidget>> m_handled;
    QList<QPointer<QWidget>> m_boQua;
    QList<QByteArray> m_boQuaLop;
};

// Runs the gesture that opens a modal form: each message box shown before the form comes is
// closed and its "title: text" returned; the form is handed to form, which closes it. *moRa
// tells whether the form came within ms.
QStringList hopTruocForm(const std::function<void()> &cuChi, const std::function<void(QWidget *)> &form,
                         bool *moRa = nullptr, int ms = 30000);

// choXuLyXong (r's when given) in a helper that returns no verdict: the running test fails when
// the program does not settle.
void choXuLyXongHoacHong(DialogResponder *r = nullptr, int ms = 10000);

// Clicks w's button nut and waits for what it sets off; the boxes shown, hopDau answering the
// first of them.
QList<DialogResponder::Seen> bamVaDoi(QWidget *w, const QString &nut, const DialogResponder::Handler &hopDau = {});
// The boxes as "title: text", one a line.
QString noiDungHop(const QList<DialogResponder::Seen> &seen);

template <class T>
T *tim(QObject *root, const QString &name)
{
    T *w = root->findChild<T *>(name);
    if (!w)
        qWarning() << "khong tim thay" << name;
    return w;
}

// Sets the text of a line edit by object name (works with non-ASCII text).
bool datText(QObject *root, const QString &name, const QString &text);
// Clicks a button by object name.
bool bam(QObject *root, const QString &name);
// Right-clicks the row header of the grid named view at the row (below the last row when
// row < 0) and picks the first action of root's row menu.
bool bamMenuDong(QWidget *root, const QString &view, int row);
// Right-clicks the row header of the view at the row (below the last row when row < 0), the
// gesture before a row-menu entry is picked; the menu that pops up is closed again.
void bamPhaiDauDong(QTableView *view, int row);
// A widget as a Tab chain names it: a cell editor by its view, a spin box's or combo box's line
// by its box, a button of a button box or a tool box by its text; "-" for none.
QString tenTrongChuoi(QWidget *w);
// The widget with the focus, so named.
QString tenTieuDiem();
// Tab (or Shift+Tab) from the focus until it is on dich, at most n presses; the widgets passed,
// each once however many cells it took.
QStringList diToi(const QString &dich, bool toi = true, int n = 80);
// Tab (or Shift+Tab) round the chain from the focus until it is back, at most n presses: the
// widgets passed, as diToi gives them, the first again at the end when it came back.
QStringList vongTab(bool toi = true, int n = 300);

// Double-clicks the cell of a view as a user does: pressed first, then double-clicked at the
// centre of its rectangle. False when the cell is not shown.
bool nhapDupO(QAbstractItemView *view, const QModelIndex &cell);
// Types text into a cell as a user does: the cell made current, F2, the text into its editor,
// Enter. False when no editor opened.
bool goVaoO(QAbstractItemView *view, const QModelIndex &cell, const QString &text);
// The same key by key: F2, the editor's text selected (Ctrl+A), each key of text, Enter.
bool goTungPhim(QAbstractItemView *view, const QModelIndex &cell, const QString &text);
// Types text into the box of a dialog asking for one value (a QInputDialog) key by key, then
// Enter. False when w is no such dialog.
bool goVaoHoi(QWidget *w, const QString &text);
// The index of the view's model that shows the cell of the model at the bottom of its proxies.
QModelIndex oTrenView(const QAbstractItemView *view, const QModelIndex &nguon);

// Adds one labour line a name with the form's "toolButtonThemCongLd", typed into the grid
// tableViewCld; each line's key sorts before the one added before it, so an order by key
// reverses them. cld is the grid's table model.
bool themCongLdKhoaNguoc(QWidget *form, QSqlTableModel *cld, const QStringList &ten);

// An open repair order numbered so for the demo data's customer KH000501; its key "sc-" + so.
QString taoPhieuSuaChua(const QString &so);

// Opens, one after the other, every form that an action of the main window opens (its MDI
// sub-window, a window of its own or a modal dialog), and every document that a register or
// list so opened opens on a double-click of its first row. kiem looks at each form at 1280x1024
// before it is closed; noi says "action/Class" (a register's document "action/Class/Class").
// A class already in *daXem is not looked at again; actions named in boQua are not triggered.
// nut names, by a form's class, the buttons, actions or menu-entry texts by which it opens
// further forms, or the lists whose first row it double-clicks; they are used over its first
// row, and what they open is looked at too. With coDinh false each window keeps the size and
// place it opened at. menuDong names, by text, the entries of row menus: a register's or
// document's main list has its row menu opened over its first row and each entry with an empty
// reason chosen in turn, what it opens looked at; an entry with a reason is skipped, one not
// named fails. Empty: row menus are not opened.
using KiemForm = std::function<void(QWidget *form, const QString &noi)>;
void moMoiForm(QMainWindow *w, const KiemForm &kiem, QSet<QString> *daXem, const QStringList &boQua = {},
               const QMap<QString, QStringList> &nut = {}, bool coDinh = true,
               const QMap<QString, QString> &menuDong = {});

// The other forms registers and documents open, beside a double-click on a row: moMoiForm's nut
// for the five main windows.
QMap<QString, QStringList> nutMoForm();
// moMoiForm's menuDong for the five main windows: every row-menu entry by text, with the reason
// it is skipped (it changes data without asking), empty for one that is chosen.
QMap<QString, QString> menuDongMoForm();

} // namespace TestSupport

namespace TestSupport {
// The command line of a test run: argv; when it holds nothing more and QELVO_TEST_FUNCTIONS is
// set, also the test functions of o whose names match that regular expression (a ctest entry
// that runs a part of an executable; a function added later runs in the part its name matches).
QStringList thamSoChay(const QObject *o, int argc, char *argv[]);

// Sets up the test database, runs the test object T, drops the database.
// A missing or unreachable server fails the executable; it never skips.
template <class T>
int chayBoKiemThu(const QString &baseName, int argc, char *argv[])
{
    CsdlThu csdl;
    QString loi;
    if (!csdl.tao(baseName, &loi)) {
        fprintf(stderr, "FAIL: no test database: %s\n", qPrintable(loi));
        return 1;
    }
    int rc;
    {
        T tc;
        rc = QTest::qExec(&tc, thamSoChay(&tc, argc, argv));
    }
    csdl.xoa();
    return rc;
}
} // namespace TestSupport

// main() of a test executable.
#define QELVO_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char *argv[])                                                         \
    {                                                                                        \
        QApplication app(argc, argv);                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                           \
        return TestSupport::chayBoKiemThu<TestClass>(QStringLiteral(#TestClass), argc, argv); \
    }

#endif
