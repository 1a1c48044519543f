#ifndef DV_TOSC_H
#define DV_TOSC_H

#include <QWidget>

class ToSCModel;
namespace Ui { class DV_ToSC; }

// The workshop teams, edited in place and written row by row as the user goes.
class DV_ToSC : public QWidget
{
    Q_OBJECT
public:
    explicit DV_ToSC(QWidget *parent = nullptr);
    ~DV_ToSC() override;

    ToSCModel *model() const { return m_model; }

private slots:
    void on_pushButtonThemMasc_clicked();
    // Writes what is still pending (ticks no edit carried yet); closes only when written.
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void baoLoiGhi(const QString &loi);

private:
    Ui::DV_ToSC *ui;
    ToSCModel *m_model;
};

#endif
