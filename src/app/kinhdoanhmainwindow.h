#ifndef KINHDOANHMAINWINDOW_H
#define KINHDOANHMAINWINDOW_H

#include "cuasochinh.h"

namespace Ui { class KinhDoanhMainWindow; }

// The sales main window: customer contacts, quotations, contracts, allocation, orders and the
// vehicle stock in a navigation panel open to every user; the catalogue, settings and
// administration menus need the sales administrator code. Its actions are the shared ones of
// CuaSoChinh.
class KinhDoanhMainWindow : public CuaSoChinh
{
    Q_OBJECT
public:
    explicit KinhDoanhMainWindow(QWidget *parent = nullptr);
    ~KinhDoanhMainWindow() override;

public slots:
    void capnhatPhanQuyen(QString userName) override;

protected:
    void dungGiaoDien() override;

private:
    Ui::KinhDoanhMainWindow *ui;
};

#endif
