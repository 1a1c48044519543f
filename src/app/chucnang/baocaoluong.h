#ifndef BAOCAOLUONG_H
#define BAOCAOLUONG_H

#include <QWidget>

namespace Ui { class BaoCaoLuong; }
class QSqlQueryModel;

// The stored payslips of a pay period and department, read-only; detail columns hidden.
class BaoCaoLuong : public QWidget
{
    Q_OBJECT
public:
    explicit BaoCaoLuong(QWidget *parent = nullptr);
    ~BaoCaoLuong() override;

private slots:
    void on_comboBoxPhongBan_currentIndexChanged(int index);
    void on_comboBoxKy_currentIndexChanged(int index);

private:
    void napLai();

    Ui::BaoCaoLuong *ui;
    QSqlQueryModel *modelKy;
    QSqlQueryModel *modelPhongBan;
    QSqlQueryModel *modelBaoCao;
    QString sqlBaoCao;
};

#endif
