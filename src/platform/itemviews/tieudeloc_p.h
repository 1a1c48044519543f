#ifndef TIEUDELOC_P_H
#define TIEUDELOC_P_H

#include <QHeaderView>
#include <QVector>

class QLineEdit;

// A horizontal header with a strip of filter fields under its sections.
class TieuDeLoc : public QHeaderView
{
    Q_OBJECT
public:
    explicit TieuDeLoc(QWidget *parent = nullptr);

    void setHienLoc(bool hien);
    bool hienLoc() const { return m_hien; }
    // The field of a section, made when first asked for; null past the last section.
    QLineEdit *oLoc(int logical) const;
    void xoaLoc();

    QSize sizeHint() const override;

signals:
    void locThayDoi(int column, const QString &text);

public slots:
    void datLaiViTri();

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void updateGeometries() override;
    void showEvent(QShowEvent *e) override;

private:
    void dungOLoc();
    QLineEdit *taoOLoc(int cot) const;
    int chieuCaoGoc() const;
    QSize doTieuDe() const;

    mutable QVector<QLineEdit *> m_o;   // null until a section's field is first needed
    bool m_hien = true;
    int m_caoLoc = 0;
    mutable QSize m_tieuDe;          // the last finished measure of the captions
    mutable bool m_dangDo = false;   // QHeaderView::sizeHint() is measuring
    mutable bool m_doLai = false;    // it was asked again meanwhile
};

#endif
