// The empty Qt dialog program bench_khoidong compares the start-up with: shows a QDialog and
// prints the monotonic clock in ns once it is painted.
#include "chove.h"

#include <QDialog>

int main(int argc, char *argv[])
{
    ChoVe::UngDung app(argc, argv);
    QDialog d;
    d.show();
    return app.exec();
}
