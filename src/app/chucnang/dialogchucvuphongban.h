#ifndef DIALOGCHUCVUPHONGBAN_H
#define DIALOGCHUCVUPHONGBAN_H

#include <QDialog>
#include <memory>

class NhanVien;
class QSqlQueryModel;
class VaoLam;
namespace Ui {
class DialogChucVuPhongBan;
}

// Moves one employee to another department and job title. OK stores first: on success the
// dialog closes and emits finished(0); on failure it warns and stays open.
class DialogChucVuPhongBan : public QDialog
{
    Q_OBJECT
public:
    explicit DialogChucVuPhongBan(const QString &nhanVienId, QWidget *parent = nullptr);
    ~DialogChucVuPhongBan() override;

public slots:
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::DialogChucVuPhongBan> ui;
    QSqlQueryModel *m_phongBan;
    QSqlQueryModel *m_chucVu;
    QString m_nhanVienId;
    std::unique_ptr<VaoLam> m_vaoLam;
    std::unique_ptr<NhanVien> m_nhanVien;
};

#endif
