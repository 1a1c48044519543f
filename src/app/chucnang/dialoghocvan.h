#ifndef DIALOGHOCVAN_H
#define DIALOGHOCVAN_H

#include <QDialog>
#include <memory>

class NhanVien;
namespace Ui {
class DialogHocVan;
}

// The education of the employee whose code the code field holds at OK; closes once stored.
class DialogHocVan : public QDialog
{
    Q_OBJECT
public:
    explicit DialogHocVan(const QString &nhanVienId, QWidget *parent = nullptr);
    ~DialogHocVan() override;

public slots:
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::DialogHocVan> ui;
    QString m_nhanVienId;
    std::unique_ptr<NhanVien> m_nhanVien;
};

#endif
