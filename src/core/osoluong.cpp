#include "osoluong.h"

#include "baoloi.h"
#include "cotluoi.h"
#include "docso.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <cmath>

namespace {

const char kChuDau[] = "qelvo_chuDau";

// A quantity as the editor shows it: plain digits, "." before the decimals, none trailing.
QString chuSoLuong(const QVariant &v)
{
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty())
        return QString();
    QString s = QString::number(v.toDouble(), 'f', 6);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

} // namespace

bool OSoLuong::doc(const QString &text, double *so, QString *loi)
{
    double d = 0;
    const DocSo::Loi l = DocSo::doc(text, DocSo::Cot::PhanLe, &d);
    if (l != DocSo::Loi::Khong) {
        *loi = QStringLiteral("số lượng ") + DocSo::lyDo(l, text);
        return false;
    }
    const double p = std::pow(10.0, kSoLe);
    if (std::fabs(d * p - std::round(d * p)) > 1e-6 * std::max(1.0, std::fabs(d * p))) {
        *loi = QStringLiteral("số lượng \"%1\" có quá %2 chữ số lẻ: lưới chỉ giữ %2 chữ số sau dấu thập phân")
                   .arg(text.trimmed())
                   .arg(kSoLe);
        return false;
    }
    *so = std::round(d * p) / p;
    return true;
}

QWidget *OSoLuong::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *e = new QLineEdit(parent);
    e->setFrame(false);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

void OSoLuong::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *e = qobject_cast<QLineEdit *>(editor);
    if (!e)
        return;
    const QString chu = chuSoLuong(index.data(Qt::EditRole));
    e->setText(chu);
    e->setProperty(kChuDau, chu);
}

void OSoLuong::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *e = qobject_cast<QLineEdit *>(editor);
    if (!e)
        return;
    // Left as it was shown: nothing to read or price again.
    if (e->text().trimmed() == e->property(kChuDau).toString())
        return;
    double so = 0;
    QString loi;
    if (!doc(e->text(), &so, &loi)) {
        hopChu(editor->window(), QMessageBox::Warning, QStringLiteral("Số lượng"),
               QStringLiteral("Dòng %1: %2.").arg(index.row() + 1).arg(loi));
        return;
    }
    model->setData(index, so, Qt::EditRole);
}

QSize OSoLuong::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cell is drawn as a styled cell: the view's size-keeping delegate measures it alike.
    if (const QAbstractItemDelegate *chung = delegateGiuCo(qobject_cast<const QAbstractItemView *>(parent())))
        return chung->sizeHint(option, index);
    return QStyledItemDelegate::sizeHint(option, index);
}

void datCotSoLuong(QAbstractItemView *v, int cot)
{
    v->setItemDelegateForColumn(cot, new OSoLuong(v));
}
