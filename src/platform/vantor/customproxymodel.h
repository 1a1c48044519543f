#ifndef CUSTOMPROXYMODEL_H
#define CUSTOMPROXYMODEL_H

#include <QIdentityProxyModel>
#include <QMap>

// Identity proxy (rows and columns one to one, edits pass through) that shows numbers
// with thousands separators and applies per-column alignments.
class CustomProxyModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    explicit CustomProxyModel(QObject *parent = nullptr);

    // Column -> true: shown as stored (codes, phone numbers); false: formatted as a number.
    QMap<int, bool> mapText;
    // Column -> Qt alignment flags (130 right, 132 centred).
    QMap<int, int> mapAlign;

    // On (the default): every numeric value is formatted except in text columns.
    // Off: only columns mapped false are formatted.
    void setIsAutoDetectNumber(bool on) { m_autoDetect = on; }
    bool isAutoDetectNumber() const { return m_autoDetect; }
    // Decimals of formatted numbers; -1 (the default) shows whole numbers without
    // decimals and others with up to two.
    void setNum_decimal(int n) { m_decimals = n; }
    int num_decimal() const { return m_decimals; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    static QString dinhDangSo(double value, int decimals);

private:
    bool m_autoDetect = true;
    int m_decimals = -1;
};

#endif
