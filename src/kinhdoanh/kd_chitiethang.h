#ifndef KD_CHITIETHANG_H
#define KD_CHITIETHANG_H

#include <QDialog>
#include <memory>

namespace Ui {
class KD_ChiTietHang;
}

// Viewer of a body part with its specification text and specification table; it reads and
// writes nothing itself.
class KD_ChiTietHang : public QDialog
{
    Q_OBJECT
public:
    explicit KD_ChiTietHang(QWidget *parent = nullptr);
    ~KD_ChiTietHang() override;

    Ui::KD_ChiTietHang *giaoDien() const { return ui.get(); }

private:
    std::unique_ptr<Ui::KD_ChiTietHang> ui;
};

#endif
