/*
 * Holds two animations, their group and the list panel as members, so that the click slot can
 * retarget and rerun what the constructor built, and lends them out through getters that pass no
 * ownership.
 */
#ifndef DIALOGNHANVIENHIEUUNG_H
#define DIALOGNHANVIENHIEUUNG_H

#include <QDialog>
#include <QPointer>
#include <memory>
#include <QPropertyAnimation>

class FormDanhSachTuyen;
class QParallelAnimationGroup;
class QPropertyAnimation;
namespace Ui {
class DialogNhanVienHieuUng;
}

// An animation test: the button slides out to the left while a list panel slides in.
class DialogNhanVienHieuUng : public QDialog
{
    Q_OBJECT
public:
    explicit DialogNhanVienHieuUng(const QString &text, QWidget *parent = nullptr);
    ~DialogNhanVienHieuUng() override;

    QParallelAnimationGroup *nhom() const { return animationGroup; }
    QPropertyAnimation *hieuUngNut() const { return buttonAnimation; }
    QPropertyAnimation *hieuUngDanhSach() const { return listAnimation; }
    FormDanhSachTuyen *danhSach() const { return listForm; }

public slots:
    void on_pushButton_clicked();

private:
    std::unique_ptr<Ui::DialogNhanVienHieuUng> ui;
    QString m_text;
    // A QPointer turns null when its object is deleted elsewhere; the slot and the destructor test
    // for that before use.
    QPointer<QPropertyAnimation> buttonAnimation;
    QPointer<QPropertyAnimation> listAnimation;
    QParallelAnimationGroup *animationGroup;
    FormDanhSachTuyen *listForm;
};

#endif
