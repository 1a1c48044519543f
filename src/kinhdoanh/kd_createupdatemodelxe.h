#ifndef KD_CREATEUPDATEMODELXE_H
#define KD_CREATEUPDATEMODELXE_H

#include "modelxe.h"

#include <QDialog>
#include <memory>

class QSqlQueryModel;
namespace Ui {
class KD_CreateUpdateModelXe;
}

// Editor of one vehicle model: an empty code makes a new one, another code edits that one.
class KD_CreateUpdateModelXe : public QDialog
{
    Q_OBJECT
public:
    KD_CreateUpdateModelXe(const QString &modelXeId, QWidget *parent = nullptr);
    ~KD_CreateUpdateModelXe() override;

    bool laCapNhat() const { return m_capNhat; }

public slots:
    void on_pushButtonCreateUpdate_clicked();

private:
    std::unique_ptr<Ui::KD_CreateUpdateModelXe> ui;
    QString m_khoa;
    bool m_capNhat = false;
    ModelXe m_model;
    QSqlQueryModel *m_loaiXe;
};

#endif
