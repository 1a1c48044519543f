#ifndef ABOUT_H
#define ABOUT_H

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

#endif
