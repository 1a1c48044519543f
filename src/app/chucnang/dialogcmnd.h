#ifndef DIALOGCMND_H
#define DIALOGCMND_H

#include <QDialog>
#include <memory>

class NhanVien;
namespace Ui {
class DialogCMND;
}

// The identity card of one employee; OK stores it and closes only when it is stored.
class DialogCMND : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCMND(const QString &nhanVienId, QWidget *parent = nullptr);
    ~DialogCMND() override;

public slots:
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::DialogCMND> ui;
    std::unique_ptr<NhanVien> m_nhanVien;
    QString m_nhanVienId;
};

#endif
