#ifndef FORMDANHSACHTUYEN_H
#define FORMDANHSACHTUYEN_H

#include <QWidget>
#include <memory>

namespace Ui {
class FormDanhSachTuyen;
}

// An empty panel for a list of recruits, slid in by DialogNhanVienHieuUng.
class FormDanhSachTuyen : public QWidget
{
    Q_OBJECT
public:
    explicit FormDanhSachTuyen(QWidget *parent = nullptr);
    ~FormDanhSachTuyen() override;

private:
    std::unique_ptr<Ui::FormDanhSachTuyen> ui;
};

#endif
