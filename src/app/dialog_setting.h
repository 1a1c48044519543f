#ifndef DIALOG_SETTING_H
#define DIALOG_SETTING_H

#include "mocuaso.h"

#include <QDialog>

namespace Ui { class Dialog_setting; }
class config_sqlconnect;

// Connection settings stored in connect.conf for the next start.
class Dialog_setting : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog_setting(QWidget *parent = nullptr);
    ~Dialog_setting() override;

    // Writes the connection of the last OK into one template of the chosen folder.
    bool capNhatKetNoiBaoCao(const QString &fileName);

    QString thuMucBaoCao() const { return m_thuMucBaoCao; }
    void setThuMucBaoCao(const QString &dir) { m_thuMucBaoCao = dir; }

private slots:
    void on_buttonBox_accepted();
    void on_pushButton_clicked();
    void on_toolButton_clicked();

private:
    QString m_host;
    QString m_user;
    QString m_pass;
    QString m_db;
    QString m_thuMucBaoCao;
    Ui::Dialog_setting *ui;
    config_sqlconnect *m_cfg;
};

// Opens whatever the server's state: it is where a connection is put right.
template <>
constexpr bool MoCuaSo::canCsdl<Dialog_setting> = false;

#endif
