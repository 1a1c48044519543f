#ifndef KD_THONGSOHOPDONG_H
#define KD_THONGSOHOPDONG_H

#include <QDialog>

namespace Ui {
class KD_ThongSoHopDong;
}

// The contract-parameters dialog: an empty form that nothing opens yet.
class KD_ThongSoHopDong : public QDialog
{
    Q_OBJECT
public:
    explicit KD_ThongSoHopDong(QWidget *parent = nullptr);
    ~KD_ThongSoHopDong() override;

private:
    Ui::KD_ThongSoHopDong *ui;
};

#endif
