/*
 * Shows a paged document on screen, one page at a time, in a dialog that can also print it or save
 * it as PDF. The page widget owns the document, the current page index and the zoom, and clamps
 * each new value itself, so the dialog passes on requests without checking ranges. It sends no
 * signal back, so after changing any of these the dialog calls capNhat to copy them into the spin
 * box and status bar. A watched file can replace the document while the dialog stays open.
 */
#include "xemtruoc.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtMath>

namespace LimeReport {

void vuaManHinh(QWidget *w, const QSize &muon)
{
    QScreen *manHinh = nullptr;
    // The parent's screen comes first, so that a dialog opens on the same monitor as its owner.
    // The cursor's screen and then the primary one are fallbacks.
    if (QWidget *cha = w->parentWidget())
        manHinh = cha->window()->screen();
    if (!manHinh)
        manHinh = QGuiApplication::screenAt(QCursor::pos());
    if (!manHinh)
        manHinh = QGuiApplication::primaryScreen();
    // With no screen to measure, only the size is set and the position is left alone.
    if (!manHinh) {
        w->resize(muon);
        return;
    }
    const QRect vung = manHinh->availableGeometry();
    // Room for the title bar and borders the window manager adds.
    const QSize coThe(vung.width() - 16, vung.height() - 48);
    // boundedTo takes the smaller value per dimension, so a window is shrunk to fit but never
    // enlarged. For 900x1000 wanted on a 1366x728 area at the origin, the limit is 1350x680 and
    // the result 900x680.
    QRect r(QPoint(), muon.boundedTo(coThe));
    r.moveCenter(vung.center());
    w->resize(r.size());
    // Moves up by 16 to leave more room below for the frame, but not past the top of the area,
    // which would put the title bar out of reach. In the 1366x728 case the centred top is 24, so
    // the window lands at 8.
    w->move(r.topLeft().x(), qMax(vung.top(), r.top() - 16));
}

namespace {
// sizeHint and paintEvent must both scale by this value; otherwise the drawn paper would not match
// the widget's size.
qreal dpiManHinh()
{
    QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96.0;
}
constexpr qreal kVien = 12;   // grey space around the page, px
}

KhungTrang::KhungTrang(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("khungTrang"));
    setBackgroundRole(QPalette::Dark);
    // The role only picks the colour. Auto fill is what makes Qt paint it before paintEvent, which
    // draws just the paper and its shadow.
    setAutoFillBackground(true);
}

// Keeps the page index where it can, so a reload stays on the page being read. On index 7, a new
// document of 3 pages moves to index 2, and an empty one gives 0.
void KhungTrang::datTaiLieu(const TaiLieuIn &tl)
{
    m_tl = tl;
    m_trang = qBound(0, m_trang, qMax(0, m_tl.trang.size() - 1));
    updateGeometry();
    // The scroll area does not resize its widget by default, so the widget has to take its new
    // sizeHint itself or the scroll range would stay that of the old page.
    adjustSize();
    update();
}

// Accepts any index, including -1 from stepping back on the first page. The size is computed again
// because it depends on the current page's own dimensions.
void KhungTrang::datTrang(int i)
{
    m_trang = qBound(0, i, qMax(0, m_tl.trang.size() - 1));
    updateGeometry();
    adjustSize();
    update();
}

void KhungTrang::datPhongTo(qreal z)
{
    m_phongTo = qBound<qreal>(0.1, z, 8.0);
    updateGeometry();
    adjustSize();
    update();
}

// An empty document reports A4, which lets the size and paint code draw a blank sheet with no
// special case. Otherwise the lookup relies on m_trang having been clamped by the setters.
QSizeF KhungTrang::khoMm() const
{
    if (m_tl.trang.isEmpty())
        return QPageSize::size(QPageSize::A4, QPageSize::Millimeter);
    return m_tl.trang.at(m_trang).khoMm();
}

// Converts millimetres to pixels and adds the margin, which does not grow with the zoom. A4 at 96
// dpi and zoom 1 is 793.7 x 1122.5, so with 24 added and rounded up it gives 818 x 1147.
QSize KhungTrang::sizeHint() const
{
    const QSizeF mm = khoMm() * (dpiManHinh() * m_phongTo / 25.4);
    return QSize(qCeil(mm.width() + 2 * kVien), qCeil(mm.height() + 2 * kVien));
}

void KhungTrang::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const qreal dpi = dpiManHinh() * m_phongTo;
    const QSizeF s = khoMm() * (dpi / 25.4);
    const QRectF giay(kVien, kVien, s.width(), s.height());
    // The shadow goes first so that the white paper covers all but its right and bottom edges.
    p.fillRect(giay.translated(3, 3), QColor(0, 0, 0, 60));
    p.fillRect(giay, Qt::white);
    if (m_tl.trang.isEmpty())
        return;
    p.translate(giay.topLeft());
    // Zoom reaches the page through the dpi argument, not through a scale on the painter; the
    // painter is only moved to the paper's corner.
    m_tl.veTrang(&p, m_trang, dpi);
}

// ---------------------------------------------------------------------------------------

namespace {
// Read in the constructor and written in the destructor. Renaming a key loses the stored choice,
// and the bar goes back to visible.
const char *kKhoaThanh = "baocao/xemtruoc/thanhCongCu";
const char *kKhoaTrangThai = "baocao/xemtruoc/thanhTrangThai";
}

// hints is a bit set: 1 hides the toolbar, 2 the menu, 4 the status bar. Bit 8 makes the stored
// settings decide instead, and the other three are then ignored. So 5 shows only the menu, while
// 13 shows the menu plus whichever bars were left on last time.
CuaSoXemTruoc::CuaSoXemTruoc(const TaiLieuIn &tl, const QString &loi, int hints, QWidget *parent)
    : QDialog(parent), m_loi(loi), m_nhoThanh(hints & 8)
{
    setObjectName(QStringLiteral("CuaSoXemTruoc"));
    setWindowTitle(tl.ten.isEmpty() ? QStringLiteral("Xem trước báo cáo")
                                    : QStringLiteral("Xem trước - %1").arg(tl.ten));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    vuaManHinh(this, QSize(900, 1000));

    auto *bo = new QVBoxLayout(this);
    bo->setContentsMargins(0, 0, 0, 0);
    bo->setSpacing(0);
    m_menu = new QMenuBar(this);
    m_thanh = new QToolBar(this);
    m_thanh->setObjectName(QStringLiteral("thanhCongCu"));
    m_cuon = new QScrollArea(this);
    m_cuon->setAlignment(Qt::AlignCenter);
    m_cuon->setBackgroundRole(QPalette::Dark);
    m_khung = new KhungTrang;
    m_khung->datTaiLieu(tl);
    // The scroll area takes ownership here, which is why the page widget was created without a
    // parent.
    m_cuon->setWidget(m_khung);
    m_trangThai = new QStatusBar(this);
    m_nhanLoi = new QLabel(this);
    m_nhanLoi->setObjectName(QStringLiteral("nhanLoi"));
    m_nhanLoi->setWordWrap(true);
    m_nhanLoi->setStyleSheet(QStringLiteral("color: #b00020; padding: 6px;"));
    bo->setMenuBar(m_menu);
    bo->addWidget(m_thanh);
    bo->addWidget(m_nhanLoi);
    bo->addWidget(m_cuon, 1);
    bo->addWidget(m_trangThai);

    QStyle *st = style();
    // Each action is created once and then added to both menu and toolbar, so its shortcut, icon
    // and handler are shared.
    auto taoLenh = [this](const QString &ten, const QString &chu, const QKeySequence &phim, const QIcon &icon) {
        auto *a = new QAction(icon, chu, this);
        a->setObjectName(ten);
        a->setShortcut(phim);
        return a;
    };
    QAction *aIn = taoLenh(QStringLiteral("actionIn"), QStringLiteral("In..."), QKeySequence::Print,
                           QIcon::fromTheme(QStringLiteral("document-print")));
    QAction *aPdf = taoLenh(QStringLiteral("actionLuuPdf"), QStringLiteral("Lưu thành PDF..."), QKeySequence::Save,
                            st->standardIcon(QStyle::SP_DialogSaveButton));
    QAction *aDong = taoLenh(QStringLiteral("actionDong"), QStringLiteral("Đóng"), QKeySequence::Close,
                             st->standardIcon(QStyle::SP_DialogCloseButton));
    QAction *aDau = taoLenh(QStringLiteral("actionTrangDau"), QStringLiteral("Trang đầu"), QKeySequence::MoveToStartOfDocument,
                            st->standardIcon(QStyle::SP_MediaSkipBackward));
    QAction *aTruoc = taoLenh(QStringLiteral("actionTrangTruoc"), QStringLiteral("Trang trước"), QKeySequence::MoveToPreviousPage,
                              st->standardIcon(QStyle::SP_MediaSeekBackward));
    QAction *aSau = taoLenh(QStringLiteral("actionTrangSau"), QStringLiteral("Trang sau"), QKeySequence::MoveToNextPage,
                            st->standardIcon(QStyle::SP_MediaSeekForward));
    QAction *aCuoi = taoLenh(QStringLiteral("actionTrangCuoi"), QStringLiteral("Trang cuối"), QKeySequence::MoveToEndOfDocument,
                             st->standardIcon(QStyle::SP_MediaSkipForward));
    QAction *aTo = taoLenh(QStringLiteral("actionPhongTo"), QStringLiteral("Phóng to"), QKeySequence::ZoomIn, QIcon());
    QAction *aNho = taoLenh(QStringLiteral("actionThuNho"), QStringLiteral("Thu nhỏ"), QKeySequence::ZoomOut, QIcon());
    QAction *aRong = taoLenh(QStringLiteral("actionVuaChieuRong"), QStringLiteral("Vừa chiều rộng"), QKeySequence(), QIcon());
    QAction *aVua = taoLenh(QStringLiteral("actionVuaTrang"), QStringLiteral("Vừa trang"), QKeySequence(), QIcon());
    connect(aIn, &QAction::triggered, this, &CuaSoXemTruoc::inRa);
    // The lambda drops the bool that triggered sends, since luuPdf expects a file name.
    connect(aPdf, &QAction::triggered, this, [this] { luuPdf(); });
    connect(aDong, &QAction::triggered, this, &QDialog::accept);
    connect(aDau, &QAction::triggered, this, &CuaSoXemTruoc::trangDau);
    connect(aTruoc, &QAction::triggered, this, &CuaSoXemTruoc::trangTruoc);
    connect(aSau, &QAction::triggered, this, &CuaSoXemTruoc::trangSau);
    connect(aCuoi, &QAction::triggered, this, &CuaSoXemTruoc::trangCuoi);
    connect(aTo, &QAction::triggered, this, &CuaSoXemTruoc::phongToThem);
    connect(aNho, &QAction::triggered, this, &CuaSoXemTruoc::thuNho);
    connect(aRong, &QAction::triggered, this, &CuaSoXemTruoc::vuaChieuRong);
    connect(aVua, &QAction::triggered, this, &CuaSoXemTruoc::vuaTrang);

    m_soTrang = new QSpinBox(this);
    m_soTrang->setObjectName(QStringLiteral("spinBoxTrang"));
    m_tongTrang = new QLabel(this);
    // The spin box counts pages from 1, the page widget from 0.
    connect(m_soTrang, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int v) { denTrang(v - 1); });

    QMenu *tep = m_menu->addMenu(QStringLiteral("&Tệp"));
    tep->addAction(aIn);
    tep->addAction(aPdf);
    tep->addSeparator();
    tep->addAction(aDong);
    QMenu *xem = m_menu->addMenu(QStringLiteral("&Xem"));
    for (QAction *a : {aDau, aTruoc, aSau, aCuoi})
        xem->addAction(a);
    xem->addSeparator();
    for (QAction *a : {aTo, aNho, aRong, aVua})
        xem->addAction(a);
    xem->addSeparator();
    m_hienThanh = xem->addAction(QStringLiteral("Thanh công cụ"));
    m_hienThanh->setCheckable(true);
    m_hienTrangThai = xem->addAction(QStringLiteral("Thanh trạng thái"));
    m_hienTrangThai->setCheckable(true);
    connect(m_hienThanh, &QAction::toggled, m_thanh, &QWidget::setVisible);
    connect(m_hienTrangThai, &QAction::toggled, m_trangThai, &QWidget::setVisible);

    m_thanh->addAction(aIn);
    m_thanh->addAction(aPdf);
    m_thanh->addSeparator();
    m_thanh->addAction(aDau);
    m_thanh->addAction(aTruoc);
    m_thanh->addWidget(m_soTrang);
    m_thanh->addWidget(m_tongTrang);
    m_thanh->addAction(aSau);
    m_thanh->addAction(aCuoi);
    m_thanh->addSeparator();
    m_thanh->addAction(aNho);
    m_thanh->addAction(aTo);
    m_thanh->addAction(aRong);
    m_thanh->addAction(aVua);
    m_thanh->addSeparator();
    m_thanh->addAction(aDong);

    bool thanh = !(hints & 1), trangThai = !(hints & 4);
    if (m_nhoThanh) {
        QSettings s;
        thanh = s.value(QLatin1String(kKhoaThanh), true).toBool();
        trangThai = s.value(QLatin1String(kKhoaTrangThai), true).toBool();
    }
    // The menu holds the two toggles, so it stays visible whenever their state is remembered;
    // without it a hidden bar could not be brought back.
    m_menu->setVisible(m_nhoThanh || !(hints & 2));
    m_hienThanh->setChecked(thanh);
    m_hienTrangThai->setChecked(trangThai);
    // Set directly as well, because the toggles start unchecked and setChecked(false) then emits
    // no toggled signal, which would leave the bar showing.
    m_thanh->setVisible(thanh);
    m_trangThai->setVisible(trangThai);

    // Must come before capNhat, which reads m_loi for the status text when there are no pages.
    hienLoi(loi);
    capNhat();
    // Waits for the event loop, because the viewport has its real width only after the layout has
    // run.
    QTimer::singleShot(0, this, &CuaSoXemTruoc::vuaChieuRong);
}

CuaSoXemTruoc::~CuaSoXemTruoc()
{
    // Asks the toggles, not the bars: once the dialog is closed, isVisible would be false for
    // both.
    if (m_nhoThanh) {
        QSettings s;
        s.setValue(QLatin1String(kKhoaThanh), m_hienThanh->isChecked());
        s.setValue(QLatin1String(kKhoaTrangThai), m_hienTrangThai->isChecked());
    }
}

// Replaces any earlier watch, so one change never triggers two reloads. napLai must be callable,
// as it runs without a check on every change, and it reports only through the document and error
// text it fills in.
void CuaSoXemTruoc::datTheoDoi(const QString &tep, NapLai napLai)
{
    m_napLai = std::move(napLai);
    delete m_theoDoi;
    m_theoDoi = new QFileSystemWatcher(QStringList{tep}, this);
    connect(m_theoDoi, &QFileSystemWatcher::fileChanged, this, [this](const QString &duong) {
        TaiLieuIn tl;
        QString loi;
        // Both outputs start empty, so a reload that fills in no pages replaces the old ones with
        // a blank sheet. Page and zoom are kept by the page widget.
        m_napLai(&tl, &loi);
        m_khung->datTaiLieu(tl);
        hienLoi(loi);
        capNhat();
        // An editor that replaces the file drops it from the watch list.
        if (!m_theoDoi->files().contains(duong) && QFileInfo::exists(duong))
            m_theoDoi->addPath(duong);
    });
}

// An empty text hides the label, which gives its space back to the page area. The text is also
// kept for capNhat and thongBao.
void CuaSoXemTruoc::hienLoi(const QString &loi)
{
    m_loi = loi;
    m_nhanLoi->setText(loi);
    m_nhanLoi->setVisible(!loi.isEmpty());
}

int CuaSoXemTruoc::trangHienTai() const
{
    return m_khung->trang();
}

int CuaSoXemTruoc::soTrang() const
{
    return m_khung->taiLieu().trang.size();
}

qreal CuaSoXemTruoc::phongTo() const
{
    return m_khung->phongTo();
}

QString CuaSoXemTruoc::thongBao() const
{
    return m_loi;
}

void CuaSoXemTruoc::capNhat()
{
    const int n = soTrang();
    // Without this, setRange or setValue could emit valueChanged and call denTrang, which scrolls
    // to the top and comes back here, so a mere zoom might lose the reading position.
    const QSignalBlocker chan(m_soTrang);
    // The range must be set before the value, which the spin box clamps to it. Index 4 of 10 pages
    // gives range 1 to 10 and value 5; no pages gives 0 in a range of 0 to 0.
    m_soTrang->setRange(n ? 1 : 0, n);
    m_soTrang->setValue(n ? trangHienTai() + 1 : 0);
    m_tongTrang->setText(QStringLiteral(" / %1 ").arg(n));
    if (n == 0)
        m_trangThai->showMessage(m_loi.isEmpty() ? QStringLiteral("Báo cáo không có trang nào") : m_loi);
    else
        m_trangThai->showMessage(QStringLiteral("Trang %1/%2    %3%")
                                     .arg(trangHienTai() + 1)
                                     .arg(n)
                                     .arg(qRound(phongTo() * 100)));
}

// All page moves end here. An index outside the document is clamped by datTrang, and capNhat then
// shows the page actually reached.
void CuaSoXemTruoc::denTrang(int i)
{
    m_khung->datTrang(i);
    m_cuon->verticalScrollBar()->setValue(0);
    capNhat();
}

void CuaSoXemTruoc::trangDau()
{
    denTrang(0);
}

void CuaSoXemTruoc::trangTruoc()
{
    denTrang(trangHienTai() - 1);
}

void CuaSoXemTruoc::trangSau()
{
    denTrang(trangHienTai() + 1);
}

void CuaSoXemTruoc::trangCuoi()
{
    denTrang(soTrang() - 1);
}

// Undone by thuNho except at the limits: from 7.0 this stops at 8.0, and one step back gives 6.4.
void CuaSoXemTruoc::phongToThem()
{
    m_khung->datPhongTo(phongTo() * 1.25);
    capNhat();
}

void CuaSoXemTruoc::thuNho()
{
    m_khung->datPhongTo(phongTo() / 1.25);
    capNhat();
}

// Scales the current zoom by the ratio of available to current page width, both without the fixed
// margins. At zoom 1 an A4 page is 794 wide; a 900 viewport leaves 900 - 24 - 4 = 872, so the zoom
// becomes about 1.098. The spare 4 pixels absorb rounding that could bring up a horizontal scroll
// bar.
void CuaSoXemTruoc::vuaChieuRong()
{
    const QSize s = m_khung->sizeHint();
    const qreal rong = s.width() - 2 * kVien;
    const int coSan = m_cuon->viewport()->width() - int(2 * kVien) - 4;
    // A viewport too small to give a useful ratio leaves the zoom unchanged.
    if (rong > 0 && coSan > 50)
        m_khung->datPhongTo(phongTo() * coSan / rong);
    capNhat();
}

void CuaSoXemTruoc::vuaTrang()
{
    const QSize s = m_khung->sizeHint();
    const qreal rong = s.width() - 2 * kVien, cao = s.height() - 2 * kVien;
    const QSize vp = m_cuon->viewport()->size() - QSize(int(2 * kVien) + 4, int(2 * kVien) + 4);
    // The smaller ratio wins so that both dimensions fit. For 794 x 1123 in a 900 x 700 viewport
    // the ratios are 1.098 and 0.598, so height decides.
    if (rong > 0 && cao > 0 && vp.width() > 50 && vp.height() > 50)
        m_khung->datPhongTo(phongTo() * qMin(vp.width() / rong, vp.height() / cao));
    capNhat();
}

// Returns false for an empty document, a cancelled dialog and a failed print, but only the failure
// shows a message. The print dialog writes the user's choices into mayIn, so the printer has to be
// declared first and outlive it.
bool CuaSoXemTruoc::inRa()
{
    if (soTrang() == 0)
        return false;
    QPrinter mayIn(QPrinter::HighResolution);
    QPrintDialog hoi(&mayIn, this);
    hoi.setWindowTitle(QStringLiteral("In báo cáo"));
    if (hoi.exec() != QDialog::Accepted)
        return false;
    QString loi;
    if (!m_khung->taiLieu().in(&mayIn, &loi)) {
        QMessageBox::warning(this, QStringLiteral("Lỗi in"), loi);
        return false;
    }
    return true;
}

// A given name is used exactly as passed, with no dialog. An empty one makes the user choose, and
// cancelling returns false without a message.
bool CuaSoXemTruoc::luuPdf(const QString &tenTep)
{
    if (soTrang() == 0)
        return false;
    QString tep = tenTep;
    if (tep.isEmpty()) {
        const QString goiY = m_khung->taiLieu().ten.isEmpty() ? QStringLiteral("baocao.pdf")
                                                             : m_khung->taiLieu().ten + QStringLiteral(".pdf");
        tep = QFileDialog::getSaveFileName(this, QStringLiteral("Lưu thành PDF"), goiY,
                                           QStringLiteral("PDF (*.pdf)"));
        if (tep.isEmpty())
            return false;
        // Only a chosen name with no suffix is extended: "thang5" becomes "thang5.pdf", while
        // "thang5.PDF" stays as typed.
        if (QFileInfo(tep).suffix().isEmpty())
            tep += QStringLiteral(".pdf");
    }
    QString loi;
    if (!m_khung->taiLieu().xuatPdf(tep, &loi)) {
        QMessageBox::warning(this, QStringLiteral("Lỗi lưu PDF"), loi);
        return false;
    }
    m_trangThai->showMessage(QStringLiteral("Đã lưu %1").arg(tep), 5000);
    return true;
}

} // namespace LimeReport
