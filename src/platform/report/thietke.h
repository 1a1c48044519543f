#ifndef THIETKE_H
#define THIETKE_H

#include <QDomDocument>
#include <QMainWindow>
#include <QVector>

class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace LimeReport {

class IDataSourceManager;
class KhungTrang;

// The template designer: a tree of the template's parts, their properties, the text or
// SQL of the selected part, and a live preview.
class CuaSoThietKe : public QMainWindow
{
    Q_OBJECT
public:
    explicit CuaSoThietKe(IDataSourceManager *bien = nullptr, QWidget *parent = nullptr);

    void taoMoi();
    bool moTep(const QString &tep);
    bool moNoiDung(const QString &xml, const QString &tep);
    bool luuTep(const QString &tep);

    QString noiDung() const;
    QString tepHienTai() const { return m_tep; }
    bool daSua() const { return isWindowModified(); }
    QString loiXemTruoc() const;

    QTreeWidget *cay() const { return m_cay; }
    QTableWidget *bangThuocTinh() const { return m_thuocTinh; }
    QPlainTextEdit *oNoiDung() const { return m_noiDung; }
    KhungTrang *khungXem() const { return m_xem; }
    // Selects the n-th element (document order) with this tag; false when there is none.
    bool chonPhanTu(const QString &the, int thuTu = 0);
    // Sets a property of the selected element through the property table.
    bool datThuocTinh(const QString &ten, const QString &giaTri);
    void xemLai();

signals:
    void daLuu(const QString &tep);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void dungCay(const QDomElement &chon = QDomElement());
    void themCay(QTreeWidgetItem *cha, const QDomElement &e, const QDomElement &chon);
    QDomElement phanTuChon() const;
    void hienThuocTinh();
    void suaThuocTinh(int hang, int cot);
    void suaNoiDung();
    void daThayDoi(bool cauTruc);
    void themBang(const QString &loai);
    void themMuc(const QString &the);
    void themNguon();
    void themTrang();
    void xoa();
    void doiCho(bool len);
    void moHoi();
    bool luu();
    bool luuThanh();
    void xemTruocDay();
    void capNhatTieuDe();
    bool hoiLuu();

    IDataSourceManager *m_bien;
    QDomDocument m_doc;
    QString m_tep;
    QVector<QDomElement> m_phanTu;
    QTreeWidget *m_cay;
    QTableWidget *m_thuocTinh;
    QPlainTextEdit *m_noiDung;
    KhungTrang *m_xem;
    QSpinBox *m_trangXem;
    QLabel *m_loi;
    QTimer *m_hen;
    bool m_dangNap = false;
};

} // namespace LimeReport

#endif
