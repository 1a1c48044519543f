/*
 * Implements a window for editing a report template as an XML tree, with its attributes, its text
 * and a live preview. The DOM document m_doc holds the template: each tree item carries an index
 * into m_phanTu, and phanTuChon() turns the current item back into its DOM element. Structural
 * edits change the DOM, rebuild the tree with dungCay() and redraw at once; attribute and text
 * edits reach the DOM through widget signals and redraw after a short delay. While widgets are
 * being filled, m_dangNap stops those signals from writing back.
 */
#include "thietke.h"

#include "dungbaocao.h"
#include "maubaocao.h"
#include "reportengine.h"
#include "xemtruoc.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace LimeReport {

namespace {

struct ThuocTinh
{
    QString ten;
    QStringList chon;   // allowed values; empty for free text
};

// Gives the attributes of a tag in the order in which the table shows them. Only names listed here
// can be edited; others, such as version on the report element, stay untouched in the document and
// are saved with it.
QList<ThuocTinh> luocDo(const QString &the)
{
    const QStringList dung{QStringLiteral("true"), QStringLiteral("false")};
    const QStringList net{QStringLiteral("solid"), QStringLiteral("dash"), QStringLiteral("dot")};
    auto tuDo = [](std::initializer_list<const char *> ten) {
        QList<ThuocTinh> r;
        for (const char *t : ten)
            r.append({QString::fromLatin1(t), {}});
        return r;
    };
    if (the == QLatin1String("report"))
        return tuDo({"name", "locale"});
    if (the == QLatin1String("connection"))
        return tuDo({"name", "host", "database", "user", "password"});
    if (the == QLatin1String("datasource"))
        return tuDo({"name"});
    if (the == QLatin1String("page"))
        return QList<ThuocTinh>{{QStringLiteral("size"), {QStringLiteral("A4"), QStringLiteral("A5")}},
                                {QStringLiteral("orientation"), {QStringLiteral("portrait"), QStringLiteral("landscape")}}}
               + tuDo({"marginLeft", "marginTop", "marginRight", "marginBottom", "font", "fontSize"});
    if (the == QLatin1String("band"))
        return QList<ThuocTinh>{{QStringLiteral("type"),
                                 {QStringLiteral("reportHeader"), QStringLiteral("pageHeader"), QStringLiteral("detail"),
                                  QStringLiteral("groupHeader"), QStringLiteral("groupFooter"), QStringLiteral("summary"),
                                  QStringLiteral("pageFooter")}}}
               + tuDo({"height", "datasource", "group"});
    // A line is placed by its two end points, the other drawn items by a position and a size; the
    // attributes special to a tag are appended after these.
    QList<ThuocTinh> r = the == QLatin1String("line") ? tuDo({"x1", "y1", "x2", "y2"})
                                                      : tuDo({"x", "y", "width", "height"});
    if (the == QLatin1String("text"))
        r << tuDo({"font", "fontSize"}) << ThuocTinh{QStringLiteral("bold"), dung}
          << ThuocTinh{QStringLiteral("italic"), dung} << ThuocTinh{QStringLiteral("underline"), dung}
          << ThuocTinh{QStringLiteral("align"), {QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right"),
                                                 QStringLiteral("justify")}}
          << ThuocTinh{QStringLiteral("valign"), {QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom")}}
          << ThuocTinh{QStringLiteral("wrap"), dung} << ThuocTinh{QStringLiteral("stretch"), dung}
          << tuDo({"border", "borderWidth", "padding", "color", "background"});
    else if (the == QLatin1String("image"))
        r << tuDo({"src"}) << ThuocTinh{QStringLiteral("keepAspect"), dung};
    else if (the == QLatin1String("line"))
        r << tuDo({"width", "color"}) << ThuocTinh{QStringLiteral("style"), net};
    else if (the == QLatin1String("rect"))
        r << tuDo({"borderWidth", "color", "background"}) << ThuocTinh{QStringLiteral("style"), net};
    return r;
}

// Tags whose text is edited in m_noiDung. For a datasource that text sits in its sql child, so
// code that reads or writes it has to branch on the tag.
bool coNoiDung(const QDomElement &e)
{
    return e.tagName() == QLatin1String("text") || e.tagName() == QLatin1String("datasource");
}

// Tree label of an element, recomputed from its current content after each edit. Tags without a
// case show their own name.
QString nhanCua(const QDomElement &e)
{
    const QString the = e.tagName();
    // Collapses line breaks and runs of spaces so the label stays on one line, then cuts it: a
    // text of 41 characters shows its first 40 and an ellipsis, one of 40 is shown whole.
    auto ngan = [](QString s) {
        s = s.simplified();
        return s.size() > 40 ? s.left(40) + QStringLiteral("…") : s;
    };
    if (the == QLatin1String("report"))
        return QStringLiteral("Báo cáo: %1").arg(e.attribute(QStringLiteral("name")));
    if (the == QLatin1String("datasources"))
        return QStringLiteral("Nguồn dữ liệu");
    if (the == QLatin1String("connection"))
        return QStringLiteral("Kết nối %1").arg(e.attribute(QStringLiteral("name")));
    if (the == QLatin1String("datasource"))
        return QStringLiteral("SQL %1").arg(e.attribute(QStringLiteral("name")));
    // The defaults apply only to absent attributes. suaThuocTinh() removes an emptied attribute,
    // so clearing size on a portrait page gives the label Trang A4 portrait.
    if (the == QLatin1String("page"))
        return QStringLiteral("Trang %1 %2").arg(e.attribute(QStringLiteral("size"), QStringLiteral("A4")),
                                                  e.attribute(QStringLiteral("orientation"), QStringLiteral("portrait")));
    if (the == QLatin1String("band")) {
        const QString ds = e.attribute(QStringLiteral("datasource"));
        return QStringLiteral("band %1%2").arg(e.attribute(QStringLiteral("type")),
                                                ds.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(ds));
    }
    if (the == QLatin1String("text"))
        return QStringLiteral("chữ: %1").arg(ngan(e.text()));
    if (the == QLatin1String("image"))
        return QStringLiteral("ảnh %1").arg(e.attribute(QStringLiteral("src")));
    if (the == QLatin1String("line"))
        return QStringLiteral("đường");
    if (the == QLatin1String("rect"))
        return QStringLiteral("khung");
    return the;
}

// Nearest element with tag the, starting with e itself, so a selected band is its own answer.
// Above the root the parent is the document, whose toElement() is null, and a null result means
// that none was found.
QDomElement toTien(QDomElement e, const QString &the)
{
    while (!e.isNull() && e.tagName() != the)
        e = e.parentNode().toElement();
    return e;
}

} // namespace

// bien is kept as a plain pointer and is not deleted here; it has to outlive the window, since
// each preview reads variables through it. A null bien is accepted and makes every variable empty.
CuaSoThietKe::CuaSoThietKe(IDataSourceManager *bien, QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_bien(bien)
{
    setObjectName(QStringLiteral("CuaSoThietKe"));
    vuaManHinh(this, QSize(1300, 850));

    m_cay = new QTreeWidget;
    m_cay->setObjectName(QStringLiteral("cayMau"));
    m_cay->setHeaderLabel(QStringLiteral("Mẫu báo cáo"));
    m_thuocTinh = new QTableWidget(0, 2);
    m_thuocTinh->setObjectName(QStringLiteral("bangThuocTinh"));
    m_thuocTinh->setHorizontalHeaderLabels({QStringLiteral("Thuộc tính"), QStringLiteral("Giá trị")});
    m_thuocTinh->horizontalHeader()->setStretchLastSection(true);
    m_thuocTinh->verticalHeader()->hide();
    m_noiDung = new QPlainTextEdit;
    m_noiDung->setObjectName(QStringLiteral("oNoiDung"));
    m_noiDung->setPlaceholderText(QStringLiteral("Nội dung chữ hoặc câu lệnh SELECT của phần đang chọn"));

    auto *trai = new QSplitter(Qt::Vertical);
    trai->addWidget(m_cay);
    trai->addWidget(m_thuocTinh);
    trai->addWidget(m_noiDung);
    trai->setStretchFactor(0, 3);
    trai->setStretchFactor(1, 3);
    trai->setStretchFactor(2, 1);

    auto *phai = new QWidget;
    auto *bo = new QVBoxLayout(phai);
    bo->setContentsMargins(0, 0, 0, 0);
    m_loi = new QLabel;
    m_loi->setObjectName(QStringLiteral("nhanLoi"));
    m_loi->setWordWrap(true);
    m_loi->setStyleSheet(QStringLiteral("color: #b00020;"));
    m_trangXem = new QSpinBox;
    m_trangXem->setObjectName(QStringLiteral("spinBoxTrang"));
    m_trangXem->setPrefix(QStringLiteral("Trang "));
    auto *cuon = new QScrollArea;
    cuon->setAlignment(Qt::AlignCenter);
    cuon->setBackgroundRole(QPalette::Dark);
    m_xem = new KhungTrang;
    m_xem->datPhongTo(0.7);
    cuon->setWidget(m_xem);
    bo->addWidget(m_trangXem, 0, Qt::AlignLeft);
    bo->addWidget(m_loi);
    bo->addWidget(cuon, 1);
    connect(m_trangXem, QOverload<int>::of(&QSpinBox::valueChanged), m_xem, [this](int v) { m_xem->datTrang(v - 1); });

    auto *chia = new QSplitter(Qt::Horizontal);
    chia->addWidget(trai);
    chia->addWidget(phai);
    chia->setStretchFactor(1, 1);
    chia->setSizes({420, 880});
    setCentralWidget(chia);

    m_hen = new QTimer(this);
    // Single shot with a 400 ms wait: a further edit restarts it, so the report is rebuilt once
    // typing pauses instead of at each character.
    m_hen->setSingleShot(true);
    m_hen->setInterval(400);
    connect(m_hen, &QTimer::timeout, this, &CuaSoThietKe::xemLai);

    auto lenh = [this](const QString &ten, const QString &chu, const QKeySequence &phim = QKeySequence()) {
        auto *a = new QAction(chu, this);
        a->setObjectName(ten);
        a->setShortcut(phim);
        return a;
    };
    QAction *aMoi = lenh(QStringLiteral("actionMoi"), QStringLiteral("Mới"), QKeySequence::New);
    QAction *aMo = lenh(QStringLiteral("actionMo"), QStringLiteral("Mở..."), QKeySequence::Open);
    QAction *aLuu = lenh(QStringLiteral("actionLuu"), QStringLiteral("Lưu"), QKeySequence::Save);
    QAction *aLuuThanh = lenh(QStringLiteral("actionLuuThanh"), QStringLiteral("Lưu thành..."), QKeySequence::SaveAs);
    QAction *aDong = lenh(QStringLiteral("actionDong"), QStringLiteral("Đóng"), QKeySequence::Close);
    QAction *aXoa = lenh(QStringLiteral("actionXoa"), QStringLiteral("Xóa"), QKeySequence::Delete);
    QAction *aLen = lenh(QStringLiteral("actionLenTren"), QStringLiteral("Lên trên"));
    QAction *aXuong = lenh(QStringLiteral("actionXuongDuoi"), QStringLiteral("Xuống dưới"));
    QAction *aXem = lenh(QStringLiteral("actionXemTruoc"), QStringLiteral("Xem trước..."), QKeySequence(Qt::Key_F5));
    // taoMoi() itself asks nothing and would drop unsaved edits, so the question comes first.
    connect(aMoi, &QAction::triggered, this, [this] {
        if (hoiLuu())
            taoMoi();
    });
    connect(aMo, &QAction::triggered, this, &CuaSoThietKe::moHoi);
    connect(aLuu, &QAction::triggered, this, &CuaSoThietKe::luu);
    connect(aLuuThanh, &QAction::triggered, this, &CuaSoThietKe::luuThanh);
    connect(aDong, &QAction::triggered, this, &QWidget::close);
    connect(aXoa, &QAction::triggered, this, &CuaSoThietKe::xoa);
    connect(aLen, &QAction::triggered, this, [this] { doiCho(true); });
    connect(aXuong, &QAction::triggered, this, [this] { doiCho(false); });
    connect(aXem, &QAction::triggered, this, &CuaSoThietKe::xemTruocDay);

    QMenu *tep = menuBar()->addMenu(QStringLiteral("&Tệp"));
    for (QAction *a : {aMoi, aMo, aLuu, aLuuThanh})
        tep->addAction(a);
    tep->addSeparator();
    tep->addAction(aDong);
    QMenu *them = menuBar()->addMenu(QStringLiteral("T&hêm"));
    QAction *aNguon = them->addAction(QStringLiteral("Nguồn dữ liệu"), this, &CuaSoThietKe::themNguon);
    aNguon->setObjectName(QStringLiteral("actionThemNguon"));
    them->addAction(QStringLiteral("Trang"), this, &CuaSoThietKe::themTrang)->setObjectName(QStringLiteral("actionThemTrang"));
    QMenu *bang = them->addMenu(QStringLiteral("Band"));
    for (const char *loai : {"reportHeader", "pageHeader", "detail", "groupHeader", "groupFooter", "summary", "pageFooter"}) {
        const QString l = QString::fromLatin1(loai);
        bang->addAction(l, this, [this, l] { themBang(l); })->setObjectName(QStringLiteral("actionThemBang_") + l);
    }
    them->addSeparator();
    const QList<QPair<QString, QString>> muc{{QStringLiteral("text"), QStringLiteral("Chữ")},
                                             {QStringLiteral("image"), QStringLiteral("Ảnh...")},
                                             {QStringLiteral("line"), QStringLiteral("Đường kẻ")},
                                             {QStringLiteral("rect"), QStringLiteral("Khung")}};
    for (const auto &m : muc) {
        const QString the = m.first;
        them->addAction(m.second, this, [this, the] { themMuc(the); })->setObjectName(QStringLiteral("actionThem_") + the);
    }
    QMenu *sua = menuBar()->addMenu(QStringLiteral("&Sửa"));
    for (QAction *a : {aXoa, aLen, aXuong})
        sua->addAction(a);
    QMenu *xem = menuBar()->addMenu(QStringLiteral("&Xem"));
    xem->addAction(aXem);

    QToolBar *thanh = addToolBar(QStringLiteral("Thiết kế"));
    thanh->setObjectName(QStringLiteral("thanhThietKe"));
    for (QAction *a : {aMoi, aMo, aLuu})
        thanh->addAction(a);
    thanh->addSeparator();
    thanh->addAction(aXoa);
    thanh->addAction(aLen);
    thanh->addAction(aXuong);
    thanh->addSeparator();
    thanh->addAction(aXem);

    connect(m_cay, &QTreeWidget::currentItemChanged, this, [this] { hienThuocTinh(); });
    connect(m_thuocTinh, &QTableWidget::cellChanged, this, &CuaSoThietKe::suaThuocTinh);
    connect(m_noiDung, &QPlainTextEdit::textChanged, this, &CuaSoThietKe::suaNoiDung);

    // Has to come last: it fills the tree, the table, the preview and the page box, which must all
    // exist by then.
    taoMoi();
}

// Starts from a template with one connection and one page. The empty path marks it as not yet
// saved, so luu() will ask for a file name.
void CuaSoThietKe::taoMoi()
{
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<report name=\"Mẫu mới\" version=\"1\">\n"
        "    <datasources>\n"
        "        <connection name=\"chinh\" host=\"\" database=\"\" user=\"\" password=\"\"/>\n"
        "    </datasources>\n"
        "    <page size=\"A4\" orientation=\"portrait\" marginLeft=\"15\" marginTop=\"15\" marginRight=\"15\" marginBottom=\"15\"/>\n"
        "</report>\n");
    moNoiDung(xml, QString());
}

bool CuaSoThietKe::moTep(const QString &tep)
{
    QFile f(tep);
    if (!f.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, QStringLiteral("Mở mẫu báo cáo"),
                             QStringLiteral("Không đọc được %1: %2").arg(tep, f.errorString()));
        return false;
    }
    return moNoiDung(QString::fromUtf8(f.readAll()), tep);
}

// Parses into a local document first, so a text that is not a report leaves the current one in
// place. Only what phanTichXml() accepts, with a report root, is required here; a template that
// docMau() rejects still opens, and its error appears above the preview.
bool CuaSoThietKe::moNoiDung(const QString &xml, const QString &tep)
{
    QDomDocument doc;
    QString loi;
    if (!phanTichXml(xml.toUtf8(), &doc, &loi) || doc.documentElement().tagName() != QLatin1String("report")) {
        QMessageBox::warning(this, QStringLiteral("Mở mẫu báo cáo"),
                             QStringLiteral("%1 không phải mẫu báo cáo: %2")
                                 .arg(tep.isEmpty() ? QStringLiteral("Nội dung") : tep,
                                      loi.isEmpty() ? QStringLiteral("phần tử gốc phải là <report>") : loi));
        return false;
    }
    m_doc = doc;
    m_tep = tep;
    setWindowModified(false);
    capNhatTieuDe();
    dungCay(m_doc.documentElement());
    xemLai();
    return true;
}

// Serialises the DOM with an indent of 4, so a saved file can differ in layout from the one that
// was opened.
QString CuaSoThietKe::noiDung() const
{
    return m_doc.toString(4);
}

// The order matters: image paths are adjusted, the file is committed, then m_tep changes and daLuu
// goes out last, because ReportEngine::designReport() reloads the file in response.
bool CuaSoThietKe::luuTep(const QString &tep)
{
    // Image paths are relative to the template's folder; keep them pointing at the same files.
    const QDir cu(m_tep.isEmpty() ? QDir::currentPath() : QFileInfo(m_tep).absolutePath());
    const QDir moi(QFileInfo(tep).absolutePath());
    if (cu != moi) {
        const QDomNodeList anh = m_doc.elementsByTagName(QStringLiteral("image"));
        for (int i = 0; i < anh.count(); ++i) {
            QDomElement e = anh.at(i).toElement();
            const QString src = e.attribute(QStringLiteral("src"));
            // Moving from /mau to /mau/in turns logo.png into ../logo.png: the path is made
            // absolute from the old folder, then relative to the new one. Absolute paths and
            // images without src are left alone.
            if (!src.isEmpty() && QDir::isRelativePath(src))
                e.setAttribute(QStringLiteral("src"), moi.relativeFilePath(cu.absoluteFilePath(src)));
        }
    }
    QSaveFile f(tep);
    if (!f.open(QIODevice::WriteOnly) || f.write(noiDung().toUtf8()) < 0 || !f.commit()) {
        QMessageBox::warning(this, QStringLiteral("Lưu mẫu báo cáo"),
                             QStringLiteral("Không ghi được %1: %2").arg(tep, f.errorString()));
        return false;
    }
    m_tep = tep;
    setWindowModified(false);
    capNhatTieuDe();
    emit daLuu(tep);
    return true;
}

bool CuaSoThietKe::luu()
{
    return m_tep.isEmpty() ? luuThanh() : luuTep(m_tep);
}

bool CuaSoThietKe::luuThanh()
{
    QString tep = QFileDialog::getSaveFileName(this, QStringLiteral("Lưu mẫu báo cáo"), m_tep,
                                               QStringLiteral("Mẫu báo cáo (*.lrxml)"));
    // An empty name means the dialog was cancelled; the false then also stops a close or open that
    // asked for the save through hoiLuu().
    if (tep.isEmpty())
        return false;
    // A name typed without an extension gets one, so phieu becomes phieu.lrxml, while phieu.xml is
    // kept.
    if (QFileInfo(tep).suffix().isEmpty())
        tep += QStringLiteral(".lrxml");
    return luuTep(tep);
}

void CuaSoThietKe::moHoi()
{
    if (!hoiLuu())
        return;
    const QString tep = QFileDialog::getOpenFileName(this, QStringLiteral("Mở mẫu báo cáo"),
                                                     QFileInfo(m_tep).absolutePath(),
                                                     QStringLiteral("Mẫu báo cáo (*.lrxml);;Mọi tệp (*)"));
    if (!tep.isEmpty())
        moTep(tep);
}

void CuaSoThietKe::capNhatTieuDe()
{
    // The [*] is where Qt shows the modified mark that setWindowModified() switches on.
    setWindowTitle(QStringLiteral("Thiết kế mẫu báo cáo - %1[*]")
                       .arg(m_tep.isEmpty() ? QStringLiteral("(chưa lưu)") : QFileInfo(m_tep).fileName()));
}

// True means the caller may discard the current document. Choosing to save counts only if the save
// succeeds: a cancelled file dialog or a write error gives false, and the edits stay open.
bool CuaSoThietKe::hoiLuu()
{
    if (!daSua())
        return true;
    const auto tl = QMessageBox::question(this, QStringLiteral("Thiết kế mẫu báo cáo"),
                                          QStringLiteral("Mẫu báo cáo đã thay đổi. Lưu lại không?"),
                                          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (tl == QMessageBox::Cancel)
        return false;
    return tl == QMessageBox::Discard || luu();
}

// An accepted close destroys the window when designReport() opened it, which in turn ends the
// event loop it waits in.
void CuaSoThietKe::closeEvent(QCloseEvent *e)
{
    if (hoiLuu())
        e->accept();
    else
        e->ignore();
}

// Rebuilds the tree from the DOM and selects the item of chon, or the root if no item matches.
// Needed after each structural change, because the items hold indexes into m_phanTu and the two
// have to be refilled together.
void CuaSoThietKe::dungCay(const QDomElement &chon)
{
    // Setting the current item in themCay() emits currentItemChanged; with this flag up
    // hienThuocTinh() ignores it, so the table is not filled from a half-built tree. The call at
    // the end makes up for it.
    m_dangNap = true;
    m_cay->clear();
    m_phanTu.clear();
    themCay(nullptr, m_doc.documentElement(), chon);
    m_cay->expandAll();
    m_dangNap = false;
    if (!m_cay->currentItem() && m_cay->topLevelItemCount())
        m_cay->setCurrentItem(m_cay->topLevelItem(0));
    hienThuocTinh();
}

// Walks the DOM depth first, so m_phanTu is in document order. The index stored in an item is the
// list size just before its element is appended: the root gets 0, its first child 1.
void CuaSoThietKe::themCay(QTreeWidgetItem *cha, const QDomElement &e, const QDomElement &chon)
{
    QTreeWidgetItem *muc = cha ? new QTreeWidgetItem(cha) : new QTreeWidgetItem(m_cay);
    muc->setText(0, nhanCua(e));
    muc->setData(0, Qt::UserRole, m_phanTu.size());
    m_phanTu.append(e);
    // QDomElement equality compares the node itself, not its content, so two identical texts are
    // not confused.
    if (e == chon)
        m_cay->setCurrentItem(muc);
    // The content of these two is edited in m_noiDung, so the sql child gets no item of its own.
    if (e.tagName() == QLatin1String("datasource") || e.tagName() == QLatin1String("text"))
        return;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        themCay(muc, c, chon);
}

// Null when nothing is selected. QDomElement is a handle, so changes made through the returned
// copy land in m_doc.
QDomElement CuaSoThietKe::phanTuChon() const
{
    const QTreeWidgetItem *muc = m_cay->currentItem();
    if (!muc)
        return QDomElement();
    const int i = muc->data(0, Qt::UserRole).toInt();
    return i >= 0 && i < m_phanTu.size() ? m_phanTu.at(i) : QDomElement();
}

bool CuaSoThietKe::chonPhanTu(const QString &the, int thuTu)
{
    int dem = 0;
    for (int i = 0; i < m_phanTu.size(); ++i) {
        // dem rises only for matching tags, as the first test short-circuits. For text and thuTu
        // 1, the first text compares 0 with 1 and is passed over, the second compares 1 with 1 and
        // is selected.
        if (m_phanTu.at(i).tagName() != the || dem++ != thuTu)
            continue;
        const QList<QTreeWidgetItem *> tatCa = m_cay->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
        for (QTreeWidgetItem *m : tatCa)
            if (m->data(0, Qt::UserRole).toInt() == i) {
                m_cay->setCurrentItem(m);
                return true;
            }
    }
    return false;
}

// Fills the property table and the text box for the current element. The flag is raised meanwhile
// because setItem() and setPlainText() emit the same signals as a user's edit, which would mark
// the template as changed.
void CuaSoThietKe::hienThuocTinh()
{
    if (m_dangNap)
        return;
    const QDomElement e = phanTuChon();
    m_dangNap = true;
    m_thuocTinh->clearContents();
    const QList<ThuocTinh> ds = e.isNull() ? QList<ThuocTinh>() : luocDo(e.tagName());
    m_thuocTinh->setRowCount(ds.size());
    for (int i = 0; i < ds.size(); ++i) {
        auto *ten = new QTableWidgetItem(ds[i].ten);
        ten->setFlags(Qt::ItemIsEnabled);
        m_thuocTinh->setItem(i, 0, ten);
        const QString gt = e.attribute(ds[i].ten);
        if (ds[i].chon.isEmpty()) {
            m_thuocTinh->setItem(i, 1, new QTableWidgetItem(gt));
        } else {
            auto *hop = new QComboBox;
            // The blank first entry stands for an absent attribute. findText() gives -1 for a
            // value outside the list, which qMax turns into this entry; the document keeps the old
            // value until another choice is made.
            hop->addItem(QString());
            hop->addItems(ds[i].chon);
            hop->setCurrentIndex(qMax(0, hop->findText(gt)));
            m_thuocTinh->setCellWidget(i, 1, hop);
            // A combo box in a cell does not raise cellChanged, so it calls suaThuocTinh() itself
            // for the value column.
            connect(hop, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, i] { suaThuocTinh(i, 1); });
        }
    }
    const bool co = !e.isNull() && coNoiDung(e);
    m_noiDung->setEnabled(co);
    m_noiDung->setPlainText(!co ? QString()
                                : e.tagName() == QLatin1String("datasource")
                                      ? e.firstChildElement(QStringLiteral("sql")).text()
                                      : e.text());
    m_dangNap = false;
}

// Sets a value through the widgets, so the change takes the same path through suaThuocTinh() as
// one made by hand. False means the current element has no such row or the combo box does not
// offer the value.
bool CuaSoThietKe::datThuocTinh(const QString &ten, const QString &giaTri)
{
    for (int i = 0; i < m_thuocTinh->rowCount(); ++i) {
        if (m_thuocTinh->item(i, 0)->text() != ten)
            continue;
        if (auto *hop = qobject_cast<QComboBox *>(m_thuocTinh->cellWidget(i, 1))) {
            const int j = hop->findText(giaTri);
            if (j < 0)
                return false;
            hop->setCurrentIndex(j);
        } else {
            m_thuocTinh->item(i, 1)->setText(giaTri);
        }
        return true;
    }
    return false;
}

void CuaSoThietKe::suaThuocTinh(int hang, int cot)
{
    if (m_dangNap || cot != 1)
        return;
    QDomElement e = phanTuChon();
    if (e.isNull() || !m_thuocTinh->item(hang, 0))
        return;
    const QString ten = m_thuocTinh->item(hang, 0)->text();
    QString gt;
    if (auto *hop = qobject_cast<QComboBox *>(m_thuocTinh->cellWidget(hang, 1)))
        gt = hop->currentText();
    else if (m_thuocTinh->item(hang, 1))
        gt = m_thuocTinh->item(hang, 1)->text();
    // Removed rather than set to an empty string, so that defaults such as those in nhanCua() take
    // effect.
    if (gt.isEmpty())
        e.removeAttribute(ten);
    else
        e.setAttribute(ten, gt);
    if (QTreeWidgetItem *m = m_cay->currentItem())
        m->setText(0, nhanCua(e));
    daThayDoi(false);
}

void CuaSoThietKe::suaNoiDung()
{
    if (m_dangNap)
        return;
    QDomElement e = phanTuChon();
    if (e.isNull() || !coNoiDung(e))
        return;
    const QString chu = m_noiDung->toPlainText();
    QDomElement dich = e;
    if (e.tagName() == QLatin1String("datasource")) {
        dich = e.firstChildElement(QStringLiteral("sql"));
        if (dich.isNull())
            dich = e.appendChild(m_doc.createElement(QStringLiteral("sql"))).toElement();
    }
    // All old children go first, so text split over several nodes is not left beside the new one.
    while (dich.hasChildNodes())
        dich.removeChild(dich.firstChild());
    // CDATA keeps comparison signs and ampersands in a query readable in the saved file; in a text
    // node they are escaped.
    if (!chu.isEmpty())
        dich.appendChild(e.tagName() == QLatin1String("datasource") ? QDomNode(m_doc.createCDATASection(chu))
                                                                    : QDomNode(m_doc.createTextNode(chu)));
    if (QTreeWidgetItem *m = m_cay->currentItem())
        m->setText(0, nhanCua(e));
    daThayDoi(false);
}

// cauTruc is true for changes to the tree, which redraw at once; attribute and text edits wait for
// m_hen, and each new edit restarts the wait.
void CuaSoThietKe::daThayDoi(bool cauTruc)
{
    setWindowModified(true);
    if (cauTruc)
        xemLai();
    else
        m_hen->start();
}

QString CuaSoThietKe::loiXemTruoc() const
{
    return m_loi->text();
}

// Takes the same steps as a real render: docMau() reads the template from the DOM, then BoDung
// builds it on the default connection. A failure of either shows its message and an empty preview,
// since pages built before the failure are dropped.
void CuaSoThietKe::xemLai()
{
    // The redraw is happening now, so one still waiting on the timer would only repeat it.
    m_hen->stop();
    MauBaoCao mau;
    QString loi;
    TaiLieuIn tl;
    const QString thuMuc = m_tep.isEmpty() ? QDir::currentPath() : QFileInfo(m_tep).absolutePath();
    if (docMau(m_doc, thuMuc, &mau, &loi)) {
        IDataSourceManager *bien = m_bien;
        BoDung bo(mau,
                  [bien](const QString &ten) {
                      return bien && bien->containsVariable(ten) ? bien->variable(ten) : QVariant(QString());
                  },
                  QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
        if (!bo.dung(&tl, &loi))
            tl = TaiLieuIn();
        else
            loi.clear();
    }
    m_loi->setText(loi);
    m_loi->setVisible(!loi.isEmpty());
    m_xem->datTaiLieu(tl);
    // setRange() and setValue() can emit valueChanged, which would turn the page in m_xem. Here
    // the page widget decides and the box follows, counting from 1 where the widget counts from 0.
    const QSignalBlocker chan(m_trangXem);
    m_trangXem->setRange(tl.trang.isEmpty() ? 0 : 1, tl.trang.size());
    m_trangXem->setSuffix(QStringLiteral(" / %1").arg(tl.trang.size()));
    m_trangXem->setValue(m_xem->trang() + 1);
}

void CuaSoThietKe::xemTruocDay()
{
    // Rebuilds first, because an edit may still be waiting on the timer.
    xemLai();
    CuaSoXemTruoc xem(m_xem->taiLieu(), loiXemTruoc(), ReportEngine::ShowAllPreviewBars, this);
    xem.exec();
}

void CuaSoThietKe::themTrang()
{
    QDomElement p = m_doc.createElement(QStringLiteral("page"));
    p.setAttribute(QStringLiteral("size"), QStringLiteral("A4"));
    p.setAttribute(QStringLiteral("orientation"), QStringLiteral("portrait"));
    m_doc.documentElement().appendChild(p);
    dungCay(p);
    daThayDoi(true);
}

void CuaSoThietKe::themNguon()
{
    QDomElement goc = m_doc.documentElement();
    QDomElement ds = goc.firstChildElement(QStringLiteral("datasources"));
    if (ds.isNull())
        ds = goc.insertBefore(m_doc.createElement(QStringLiteral("datasources")), goc.firstChild()).toElement();
    // Picks the lowest free number: with nguon1 and nguon3 present, n stops at 2 and the new name
    // is nguon2.
    int n = 1;
    QStringList daCo;
    for (QDomElement c = ds.firstChildElement(QStringLiteral("datasource")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("datasource")))
        daCo << c.attribute(QStringLiteral("name"));
    while (daCo.contains(QStringLiteral("nguon%1").arg(n)))
        ++n;
    QDomElement e = m_doc.createElement(QStringLiteral("datasource"));
    e.setAttribute(QStringLiteral("name"), QStringLiteral("nguon%1").arg(n));
    // The starter query returns one column, COT, the name themBang() uses in the group expression
    // of a new groupHeader.
    e.appendChild(m_doc.createElement(QStringLiteral("sql"))).appendChild(m_doc.createCDATASection(QStringLiteral("SELECT 1 AS COT")));
    ds.appendChild(e);
    dungCay(e);
    daThayDoi(true);
}

// Adds to the page around the selection, or to the first page when the selection is outside any
// page. Detail and group bands start out bound to the first datasource.
void CuaSoThietKe::themBang(const QString &loai)
{
    QDomElement trang = toTien(phanTuChon(), QStringLiteral("page"));
    if (trang.isNull())
        trang = m_doc.documentElement().firstChildElement(QStringLiteral("page"));
    if (trang.isNull()) {
        QMessageBox::information(this, QStringLiteral("Thêm band"), QStringLiteral("Mẫu chưa có trang nào."));
        return;
    }
    QDomElement b = m_doc.createElement(QStringLiteral("band"));
    b.setAttribute(QStringLiteral("type"), loai);
    b.setAttribute(QStringLiteral("height"), QStringLiteral("10"));
    const QDomElement ds = m_doc.documentElement().firstChildElement(QStringLiteral("datasources"))
                               .firstChildElement(QStringLiteral("datasource"));
    if ((loai == QLatin1String("detail") || loai.startsWith(QLatin1String("group"))) && !ds.isNull())
        b.setAttribute(QStringLiteral("datasource"), ds.attribute(QStringLiteral("name")));
    if (loai == QLatin1String("groupHeader"))
        b.setAttribute(QStringLiteral("group"), QStringLiteral("$D{%1.COT}").arg(ds.attribute(QStringLiteral("name"))));
    // After the selected band, else at the end of the page.
    const QDomElement chon = toTien(phanTuChon(), QStringLiteral("band"));
    if (!chon.isNull() && chon.parentNode() == trang)
        trang.insertAfter(b, chon);
    else
        trang.appendChild(b);
    dungCay(b);
    daThayDoi(true);
}

// Adds an item to the band around the selection; unlike themBang() there is no fallback, so
// without a selected band nothing is added.
void CuaSoThietKe::themMuc(const QString &the)
{
    QDomElement bang = toTien(phanTuChon(), QStringLiteral("band"));
    if (bang.isNull()) {
        QMessageBox::information(this, QStringLiteral("Thêm mục"), QStringLiteral("Hãy chọn một band trước."));
        return;
    }
    QDomElement e = m_doc.createElement(the);
    auto dat = [&e](std::initializer_list<std::pair<const char *, const char *>> ds) {
        for (const auto &p : ds)
            e.setAttribute(QString::fromLatin1(p.first), QString::fromLatin1(p.second));
    };
    if (the == QLatin1String("line")) {
        dat({{"x1", "0"}, {"y1", "0"}, {"x2", "50"}, {"y2", "0"}});
    } else {
        dat({{"x", "0"}, {"y", "0"}, {"width", "40"}, {"height", "6"}});
        if (the == QLatin1String("text")) {
            e.appendChild(m_doc.createTextNode(QStringLiteral("Chữ")));
        } else if (the == QLatin1String("image")) {
            const QString tep = QFileDialog::getOpenFileName(this, QStringLiteral("Chọn ảnh"), QString(),
                                                             QStringLiteral("Ảnh (*.png *.jpg *.jpeg *.bmp)"));
            QFile f(tep);
            // e is not in the document yet, so leaving here after a cancelled dialog or an
            // unreadable file changes nothing.
            if (tep.isEmpty() || !f.open(QIODevice::ReadOnly))
                return;
            // Replaces the height of 6 set above. The picture itself goes into the element as
            // base64 text, with no src path.
            e.setAttribute(QStringLiteral("height"), QStringLiteral("20"));
            e.appendChild(m_doc.createTextNode(QString::fromLatin1(f.readAll().toBase64())));
        }
    }
    const QDomElement chon = phanTuChon();
    // A selected item gets the new one right after it. If the band itself is selected, its parent
    // is the page, so the item goes to the end of the band.
    if (chon.parentNode() == bang)
        bang.insertAfter(e, chon);
    else
        bang.appendChild(e);
    dungCay(e);
    daThayDoi(true);
}

void CuaSoThietKe::xoa()
{
    QDomElement e = phanTuChon();
    if (e.isNull() || e == m_doc.documentElement())
        return;
    QDomNode cha = e.parentNode();
    // The neighbours have to be looked up before removeChild(), which detaches e from them. The
    // selection then goes to the next sibling, else the previous one, else the parent.
    QDomElement ke = e.nextSiblingElement();
    if (ke.isNull())
        ke = e.previousSiblingElement();
    cha.removeChild(e);
    dungCay(ke.isNull() ? cha.toElement() : ke);
    daThayDoi(true);
}

void CuaSoThietKe::doiCho(bool len)
{
    QDomElement e = phanTuChon();
    if (e.isNull() || e == m_doc.documentElement())
        return;
    QDomNode cha = e.parentNode();
    if (len) {
        const QDomElement truoc = e.previousSiblingElement();
        if (truoc.isNull())
            return;
        // Inserting a node that is already in the tree moves it, so no removal is needed. At
        // either end there is no sibling to pass, and the method returns without marking a change.
        cha.insertBefore(e, truoc);
    } else {
        const QDomElement sau = e.nextSiblingElement();
        if (sau.isNull())
            return;
        cha.insertAfter(e, sau);
    }
    dungCay(e);
    daThayDoi(true);
}

} // namespace LimeReport
