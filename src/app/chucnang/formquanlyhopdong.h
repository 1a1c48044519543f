#ifndef FORMQUANLYHOPDONG_H
#define FORMQUANLYHOPDONG_H

#include "dqwhere.h"

#include <QWidget>

namespace Ui { class FormQuanLyHopDong; }
class QAction;
class QMenu;
class QSqlQueryModel;

// The register of the labour contracts of active employees: filters, delete, print and
// liquidation from the row menu.
class FormQuanLyHopDong : public QWidget
{
    Q_OBJECT
public:
    explicit FormQuanLyHopDong(QWidget *parent = nullptr);
    ~FormQuanLyHopDong() override;

    QMenu *menu() const { return menuHopDong; }
    QSqlQueryModel *danhSach() const { return model; }

private slots:
    void on_pushButton_clicked();
    void on_pushButtonTimHD_clicked();
    void on_lineEditTimHopDong_textChanged(const QString &text);
    void on_comboBox_currentIndexChanged(int index);
    void on_checkBoChuaXuLy_clicked(bool checked);
    void customMenuRequested(const QPoint &pos);
    void moFromXoaHD();
    void inHD();
    void moFormMoThanhLyHD(bool);

private:
    // Base query plus one condition (none when null); the values are bound.
    void chay(const DQWhere &dieuKien);
    void chayLai();
    // Column col of the current row ("" when none).
    QString oHienTai(int col) const;

    Ui::FormQuanLyHopDong *ui;
    QSqlQueryModel *model;
    QString cauTruyVanGoc;
    DQWhere m_dieuKien;
    QAction *actionThanhLy;
    QAction *actionXoaHopDong;
    QAction *actionIn;
    QAction *actionTaoHopDong;
    QMenu *menuHopDong;
    QMenu *menuTaoHopDong;
};

#endif
