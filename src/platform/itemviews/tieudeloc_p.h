#ifndef TIEUDELOC_P_H
#define TIEUDELOC_P_H

#include "tieudedong.h"

#include <QVector>

class QLineEdit;

// A list's column header with a strip of filter fields under its sections.
class TieuDeLoc : public TieuDeNgang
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
    // Places the fields once the event loop turns: a form being built or laid out moves and
    // sizes the sections many times in one turn.
    void datLaiViTri();

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void updateGeometries() override;
    void showEvent(QShowEvent *e) override;

private:
    void dungOLoc();
    void datLaiViTriNgay();
    QLineEdit *taoOLoc(int cot) const;
    int chieuCaoGoc() const;
    QSize doTieuDe() const;

    mutable QVector<QLineEdit *> m_o;   // null until a section's field is first needed
    bool m_hien = true;
    int m_caoLoc = 0;
    mutable QSize m_tieuDe;          // the last finished measure of the captions
    mutable bool m_dangDo = false;   // QHeaderView::sizeHint() is measuring
    mutable bool m_doLai = false;    // it was asked again meanwhile
    bool m_choViTri = false;         // a placing of the fields is queued
};

#endif
