#ifndef XEMTRUOC_H
#define XEMTRUOC_H

#include "dungbaocao.h"

#include <QDialog>
#include <functional>

class QAction;
class QFileSystemWatcher;
class QLabel;
class QMenuBar;
class QScrollArea;
class QSpinBox;
class QStatusBar;
class QToolBar;

namespace LimeReport {

// Sizes a window to muon, or less where the screen it opens on (its parent's, else the one
// under the mouse) is smaller, and places it on that screen.
void vuaManHinh(QWidget *w, const QSize &muon);

// Shows one page of a rendered report at a zoom factor.
class KhungTrang : public QWidget
{
    Q_OBJECT
public:
    explicit KhungTrang(QWidget *parent = nullptr);
    void datTaiLieu(const TaiLieuIn &tl);
    const TaiLieuIn &taiLieu() const { return m_tl; }
    void datTrang(int i);
    int trang() const { return m_trang; }
    void datPhongTo(qreal z);
    qreal phongTo() const { return m_phongTo; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QSizeF khoMm() const;
    TaiLieuIn m_tl;
    int m_trang = 0;
    qreal m_phongTo = 1.0;
};

// The modal preview: page through, zoom, print, save as PDF.
class CuaSoXemTruoc : public QDialog
{
    Q_OBJECT
public:
    using NapLai = std::function<bool(TaiLieuIn *, QString *)>;

    CuaSoXemTruoc(const TaiLieuIn &tl, const QString &loi, int hints, QWidget *parent = nullptr);
    ~CuaSoXemTruoc() override;
    // Renders again through napLai when the template file changes.
    void datTheoDoi(const QString &tep, NapLai napLai);

    int trangHienTai() const;
    int soTrang() const;
    qreal phongTo() const;
    QString thongBao() const;

public slots:
    void denTrang(int i);
    void trangDau();
    void trangTruoc();
    void trangSau();
    void trangCuoi();
    void phongToThem();
    void thuNho();
    void vuaChieuRong();
    void vuaTrang();
    bool inRa();
    bool luuPdf(const QString &tenTep = QString());

private:
    void capNhat();
    void hienLoi(const QString &loi);
    KhungTrang *m_khung;
    QScrollArea *m_cuon;
    QMenuBar *m_menu;
    QToolBar *m_thanh;
    QStatusBar *m_trangThai;
    QSpinBox *m_soTrang;
    QLabel *m_tongTrang;
    QLabel *m_nhanLoi;
    QAction *m_hienThanh, *m_hienTrangThai;
    QFileSystemWatcher *m_theoDoi = nullptr;
    NapLai m_napLai;
    QString m_loi;
    bool m_nhoThanh;
};

} // namespace LimeReport

#endif
