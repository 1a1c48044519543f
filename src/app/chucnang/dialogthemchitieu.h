#ifndef DIALOGTHEMCHITIEU_H
#define DIALOGTHEMCHITIEU_H

#include <QDialog>

namespace Ui { class DialogThemChiTieu; }

// The fields of one period expense; it reads, fills and stores nothing.
class DialogThemChiTieu : public QDialog
{
    Q_OBJECT
public:
    explicit DialogThemChiTieu(QWidget *parent = nullptr);
    ~DialogThemChiTieu() override;

private:
    Ui::DialogThemChiTieu *ui;
};

#endif
