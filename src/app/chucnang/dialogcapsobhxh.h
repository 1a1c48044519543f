#ifndef DIALOGCAPSOBHXH_H
#define DIALOGCAPSOBHXH_H

#include <QDialog>
#include <memory>

class BaoHiem;
namespace Ui {
class DialogCapSoBHXH;
}

// Issue of the social-insurance book: stores the book data, closes, then emits finished(0).
class DialogCapSoBHXH : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCapSoBHXH(const QString &nhanVienId, QWidget *parent = nullptr);
    ~DialogCapSoBHXH() override;

public slots:
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::DialogCapSoBHXH> ui;
    QString m_nhanVienId;
    std::unique_ptr<BaoHiem> m_baoHiem;
};

#endif
