#ifndef OSOLUONG_H
#define OSOLUONG_H

#include "docso.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <limits>

class QAbstractItemView;

// A kind of number users type: how DocSo reads it, the decimals it keeps and its limits.
struct KieuSo
{
    QString ten;                 // in messages: "số lượng", "giảm", "thành tiền"
    DocSo::Cot cot = DocSo::Cot::PhanLe;
    int soLe = 2;
    double nhoNhat = -std::numeric_limits<double>::infinity();
    double lonNhat = DocSo::kSoNguyenToiDa;
    QString duoiNhoNhat;         // the whole message below nhoNhat; empty: one is composed

    // A quantity of a line: two decimals, 0 or more ("Số lượng không thể nhỏ hơn 0").
    static KieuSo soLuong();
    // A discount or a rate in %: two decimals, no lower limit; the models hold the upper one.
    static KieuSo phanTram();
    // Hours of work of a labour line: as a quantity, "số công".
    static KieuSo soCong();
    // A VAT rate in %, 0 to 100.
    static KieuSo vat();
    // An amount in whole đồng, 0 or more: "1.234.567" and "1,234,567" are 1234567.
    static KieuSo tien();
    // A unit price in đồng, 0 or more, which may keep two decimals: "150.000" is 150000.
    static KieuSo gia();

    // Text read as this kind reads it: false with why in *loi ("giảm \"1,000\" đọc được hai cách ...").
    bool doc(const QString &text, double *so, QString *loi) const;
};

// The editor of a line grid's number column, one kind a column. What is typed is read as DocSo
// reads that kind: "1,5" and "1.5" are one and a half; a quantity "1,300" could be 1.3 or 1300
// and is refused, and so is a value with more decimals than the grid shows or out of the
// kind's limits. A refusal says why, naming the line, and the cell keeps its value.
class OSoLuong : public QStyledItemDelegate
{
public:
    // Decimals a quantity keeps: those the grids show.
    static constexpr int kSoLe = 2;

    explicit OSoLuong(QObject *parent, const KieuSo &kieu = KieuSo::soLuong());
    const KieuSo &kieu() const { return m_kieu; }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // Measured as the view's other cells, by the delegate that keeps a fitted grid's sizes.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Text read as a quantity; false with why in *loi.
    static bool doc(const QString &text, double *so, QString *loi);

private:
    KieuSo m_kieu;
};

// Column cot of v takes numbers of its kind through OSoLuong.
void datCotSoLuong(QAbstractItemView *v, int cot);
void datCotSo(QAbstractItemView *v, int cot, const KieuSo &kieu);

// A number box of a form (promoted from QDoubleSpinBox / QSpinBox in the forms). What is typed
// is read as DocSo reads it: whole numbers when the box shows no decimals ("1.234.567"), else
// fractions ("2,5"; "1,000" could be 1 or 1000). A text that does not read, reads two ways or
// lies out of the box's limits is refused when the box is left, with the box's label named,
// and the box keeps its value.
class OSoThuc : public QDoubleSpinBox
{
    Q_OBJECT
    // What a grid's delegate stores: the text as read now, else the value the box holds.
    Q_PROPERTY(double value READ giaTriDoc WRITE setValue USER true)
public:
    double giaTriDoc() const;
    explicit OSoThuc(QWidget *parent = nullptr);
    // How the text is read: Nguyen without decimals, PhanLe with them.
    DocSo::Cot cot() const { return decimals() == 0 ? DocSo::Cot::Nguyen : DocSo::Cot::PhanLe; }
    QValidator::State validate(QString &input, int &pos) const override;
    double valueFromText(const QString &text) const override;
    void fixup(QString &input) const override;
    ~OSoThuc() override;

private:
    // Enter and leaving the box, seen before a grid's delegate sees them.
    QObject *m_boLoc;
};

class OSoNguyen : public QSpinBox
{
    Q_OBJECT
    Q_PROPERTY(int value READ giaTriDoc WRITE setValue USER true)
public:
    int giaTriDoc() const;
    explicit OSoNguyen(QWidget *parent = nullptr);
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int v) const override { return QSpinBox::textFromValue(v); }
    void fixup(QString &input) const override;
    ~OSoNguyen() override;

private:
    QObject *m_boLoc;
};

// From now on a grid cell holding a number that no delegate of its own edits is edited in an
// OSoThuc (whole numbers in one without decimals): installed when the application starts.
void caiDatONhapSo();

// An accessory's quantity on a sales document: one decimal, 0 to 1000.
KieuSo soLuongPhuKien();

// A number asked for in a small dialog (in place of QInputDialog::getDouble), read as kieu
// reads it between nhoNhat and lonNhat; a refusal says why and asks again. False when cancelled.
bool hoiSo(QWidget *parent, const QString &tieuDe, const QString &nhan, double giaTri, KieuSo kieu, double *so);

#endif
