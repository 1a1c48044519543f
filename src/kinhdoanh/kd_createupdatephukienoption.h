#ifndef KD_CREATEUPDATEPHUKIENOPTION_H
#define KD_CREATEUPDATEPHUKIENOPTION_H

#include "phukienoption.h"

#include <QDialog>
#include <memory>

class QSqlTableModel;
namespace Ui {
class KD_CreateUpdatePhuKienOption;
}

// Editor of one accessory: an empty code makes a new one ("PK…" drawn at each save),
// another code edits that one. Accepted only after a successful write.
class KD_CreateUpdatePhuKienOption : public QDialog
{
    Q_OBJECT
public:
    KD_CreateUpdatePhuKienOption(const QString &code, QWidget *parent = nullptr);
    ~KD_CreateUpdatePhuKienOption() override;

    bool laCapNhat() const { return m_capNhat; }

public slots:
    void on_buttonBox_accepted();

private:
    void layTuWidget();

    std::unique_ptr<Ui::KD_CreateUpdatePhuKienOption> ui;
    QSqlTableModel *m_dvt;
    PhuKienOption m_banGhi;
    bool m_capNhat;
};

#endif
