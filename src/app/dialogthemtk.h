#ifndef DIALOGTHEMTK_H
#define DIALOGTHEMTK_H

#include <QDialog>

namespace Ui { class DialogThemTK; }

// Adds one account from its fields; closes only once the account is stored.
class DialogThemTK : public QDialog
{
    Q_OBJECT
public:
    explicit DialogThemTK(QWidget *parent = nullptr);
    ~DialogThemTK() override;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogThemTK *ui;
};

#endif
