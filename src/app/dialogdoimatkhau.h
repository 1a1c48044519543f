#ifndef DIALOGDOIMATKHAU_H
#define DIALOGDOIMATKHAU_H

#include "nhudadoc.h"

#include <QDialog>

namespace Ui { class DialogDoiMatKhau; }

// Name, telephone and password of one account: the user's own change (old password asked)
// or the administrator's reset.
class DialogDoiMatKhau : public QDialog
{
    Q_OBJECT
public:
    DialogDoiMatKhau(QString userName, QWidget *parent = nullptr);
    DialogDoiMatKhau(QString userName, bool resetMode, QWidget *parent = nullptr);
    ~DialogDoiMatKhau() override;

private slots:
    void on_buttonBox_accepted();

private:
    QString m_userName;
    bool m_reset;
    Ui::DialogDoiMatKhau *ui;
    // The name and telephone as shown when it opened.
    NhuDaDoc m_tenDaDoc;
};

#endif
