/*
 * Keeps one progress dialog open during a long operation, which reports through the callback from
 * baoCao() and learns from its result whether to go on. The static functions ask for the input
 * beforehand and use no dialog of an instance.
 */
#include "tientrinh.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

TienTrinh::TienTrinh(const QString &nhan, QWidget *parent)
    : m_hop(nhan, QStringLiteral("Hủy"), 0, 0, parent)
{
    m_hop.setObjectName(QStringLiteral("tienTrinh"));
    m_hop.setWindowTitle(nhan);
    m_hop.setWindowModality(Qt::WindowModal);
    m_hop.setMinimumDuration(0);
    // With these two left on, reaching the maximum would reset and hide the dialog before the
    // object is destroyed.
    m_hop.setAutoClose(false);
    m_hop.setAutoReset(false);
}

TienTrinh::~TienTrinh()
{
    m_hop.reset();
}

NhanVien::TienDo TienTrinh::baoCao()
{
    // The callback captures this, so it must not be called after the TienTrinh is gone.
    return [this](int xong, int tong) {
        // A maximum of 0 would show a busy indicator, so a total of 0 becomes 1. A report of 7 out
        // of 5 shows 5.
        m_hop.setMaximum(qMax(tong, 1));
        m_hop.setValue(qMin(xong, qMax(tong, 1)));
        // Lets a click on cancel be handled before wasCanceled() is read.
        QApplication::processEvents();
        return !m_hop.wasCanceled();
    };
}

bool TienTrinh::chonTep(QWidget *parent, QString *tep)
{
    QFileDialog hop(parent);
    hop.setFileMode(QFileDialog::ExistingFile);
    hop.setNameFilter(QStringLiteral("Excel (*.xlsx)"));
    if (!hop.exec() || hop.selectedFiles().isEmpty())
        return false;
    *tep = hop.selectedFiles().constFirst();
    return true;
}

bool TienTrinh::chonTepVaDong(QWidget *parent, const QString &tieuDe, const QString &nhan,
                              const QString &macDinh, QString *tep, int *dongCuoi)
{
    // The path is held here until both dialogs are accepted, so a cancel leaves *tep and *dongCuoi
    // unchanged.
    QString chon;
    if (!chonTep(parent, &chon))
        return false;
    bool chapNhan = false;
    const QString dong = QInputDialog::getText(parent, tieuDe, nhan, QLineEdit::Normal, macDinh, &chapNhan);
    if (!chapNhan || dong.isEmpty())
        return false;
    *tep = chon;
    *dongCuoi = dong.toInt();
    return true;
}
