#ifndef DIALOGTRASO_H
#define DIALOGTRASO_H

#include <QDialog>
#include <memory>


namespace Ui {
class DialogTraSo;
}

// Return of the social-insurance book: stores it, closes, then emits finished(0).
class DialogTraSo : public QDialog
{
    Q_OBJECT
public:
    explicit DialogTraSo(const QString &nhanVienId, QWidget *parent = nullptr);
    ~DialogTraSo() override;

public slots:
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::DialogTraSo> ui;
    QString m_nhanVienId;
};

#endif
