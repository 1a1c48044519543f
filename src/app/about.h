#ifndef ABOUT_H
#define ABOUT_H

#include "mocuaso.h"

#include <QWidget>

namespace Ui { class about; }

// The HR window's software information.
class about : public QWidget
{
    Q_OBJECT
public:
    explicit about(QWidget *parent = nullptr);
    ~about() override;

private slots:
    void on_pushButton_clicked();

private:
    Ui::about *ui;
};

// Opens whatever the server's state: it is where a connection is put right.
template <>
constexpr bool MoCuaSo::canCsdl<about> = false;

#endif
