#ifndef DV_XUATTAMNOKHACH_H
#define DV_XUATTAMNOKHACH_H

#include <QDialog>
#include <QVariant>

class CheckBoxDelegate;
class PhieuBanVT;
class PhieuSC;
class QSqlQueryModel;
class Ui_DV_XuatTamNoKhach;

// The warehouse marks, line by line, which parts of a repair order or parts sale leave stock
// on a temporary issue ("Tạm xuất", refused while stock is short) and which are owed to the
// customer ("Nợ khách"); each click is written at once.
class DV_XuatTamNoKhach : public QDialog
{
    Q_OBJECT
public:
    explicit DV_XuatTamNoKhach(const QString &maPhieu = QString(), QWidget *parent = nullptr);
    ~DV_XuatTamNoKhach() override;

    QSqlQueryModel *model() const { return m_model; }
    void datTieuDeCot();

public slots:
    void nhanMaPhieu(QVariant id);
    void on_lineEditMaPhieu_returnPressed();
    void nhanDuLieuTuCheckBox(int row, int column);
    void on_toolButtonThemVtpt_clicked() {}

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void napSuaChua(const QString &nhan);
    void napBanVT(const QString &nhan);
    template <class P>
    void hienPhieu(const P *p);
    void chayLuoi();

    Ui_DV_XuatTamNoKhach *ui;
    QSqlQueryModel *m_model;
    CheckBoxDelegate *m_delegate;
    PhieuSC *m_phieuSC;
    PhieuBanVT *m_phieuBan;
    bool m_laSuaChua = true;
};

#endif
