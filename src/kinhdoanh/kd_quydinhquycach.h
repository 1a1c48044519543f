#ifndef KD_QUYDINHQUYCACH_H
#define KD_QUYDINHQUYCACH_H

#include <QDialog>
#include <memory>

class BangTuChon;
class QMenu;
class QModelIndex;
class QSqlTableModel;
namespace Ui {
class KD_QuyDinhQuyCach;
}

// The specifications allowed for one body part (CHI_TIET_QUY_CACH_THUNG) and its default
// (CHI_TIET_THUNG.QUYCACHID). Allowing writes at once; removals wait for "Chấp nhận".
class KD_QuyDinhQuyCach : public QDialog
{
    Q_OBJECT
public:
    KD_QuyDinhQuyCach(const QString &chiTietThungId, QWidget *parent = nullptr);
    ~KD_QuyDinhQuyCach() override;

    // Grid columns: part name, part key (hidden), specification name, its key (hidden).
    enum { CotTenChiTiet, CotChiTiet, CotTenQuyCach, CotQuyCach };

    QSqlTableModel *modelQuyCach() const { return m_quyCach; }
    BangTuChon *modelChon() const { return m_chon; }

public slots:
    void on_listViewQuyCach_doubleClicked(const QModelIndex &index);
    void customMenuRequested(const QPoint &pos);
    void setDefaultQuyCach();
    void customMenuRequestedDuocChon(const QPoint &pos);
    void xoadong();
    void on_pushButtonChapNhan_clicked();

private:
    QString m_chiTietThungId;
    std::unique_ptr<Ui::KD_QuyDinhQuyCach> ui;
    QSqlTableModel *m_quyCach;
    BangTuChon *m_chon;
    QMenu *m_menuQuyCach;
    QMenu *m_menuChon;
};

#endif
