#ifndef DIALOGQUYETDINHNHANSU_H
#define DIALOGQUYETDINHNHANSU_H

#include <QDialog>
#include <QPointer>
#include <memory>

class DialogNghiviec;
class QuyetDinh;
namespace Ui {
class DialogQuyetDinhNhanSu;
}

// A personnel decision for one employee. "Tạo quyết định" stores it and emits finished(0)
// without closing; ticking "Nghỉ việc" records the resignation through DialogNghiviec.
class DialogQuyetDinhNhanSu : public QDialog
{
    Q_OBJECT
public:
    explicit DialogQuyetDinhNhanSu(const QString &nhanVienId, QWidget *parent = nullptr);
    ~DialogQuyetDinhNhanSu() override;

    // Sets the box without opening the resignation dialog (no clicked signal).
    void setNghiViec(bool nghiViec);

public slots:
    void on_pushButton_clicked();
    void on_checkBoxNghiViec_clicked(bool checked);
    void khi_NhanTinHieuKetThucThanhCong(int code);
    void khi_huyThaoTacNghiViec();

private:
    std::unique_ptr<Ui::DialogQuyetDinhNhanSu> ui;
    std::unique_ptr<QuyetDinh> m_quyetDinh;
    QString m_nhanVienId;
    QPointer<DialogNghiviec> m_dialogNghiViec;
};

#endif
