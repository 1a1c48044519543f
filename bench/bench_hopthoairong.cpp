// The empty Qt dialog program bench_khoidong compares the start-up with: shows a QDialog,
// paints it, prints the monotonic clock in ns and exits.
#include <QApplication>
#include <QDialog>
#include <cstdio>
#include <time.h>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog d;
    d.show();
    d.repaint();
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    printf("%lld\n", qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    return 0;
}
