#ifndef TIMVTPT_H
#define TIMVTPT_H

#include "basefind.h"

// Finds a part with a stock row in the current warehouse; a pick sends VTPTID. The kind
// is the first true flag: parts (groups flagged IS_VTPT), body and paint materials
// (IS_VTDS), or every group.
class TimVtpt : public BaseFind
{
    Q_OBJECT
public:
    TimVtpt(bool vtpt, bool vtds, bool tatCa, QWidget *parent = nullptr);
    QString getSql() override;
    QString getHint() override;

    // The labels of the parts kind's Kho column.
    static QString nhanKhoChinh();
    static QString nhanKhoKhac();

protected:
    // Without cotKho the parts kind has no warehouse column.
    // giaDL lists the dealer price in place of the sale price.
    TimVtpt(bool vtpt, bool vtds, bool tatCa, bool cotKho, QWidget *parent, bool giaDL = false);
    QList<DQWhere> dieuKienRieng() const override;

private:
    bool m_vtpt;
    bool m_vtds;
    bool m_tatCa;
    bool m_cotKho = true;
    bool m_giaDL = false;
};

#endif
