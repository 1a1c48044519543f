// The program's side of bench_khoidong, against bench_hopthoairong's dialog with text: what main
// does, linked as the program is (the app library only), and the monotonic clock in ns printed
// once the login window is painted. Exits 3 when the connection from connect.conf did not open.
#include "chove.h"
#include "dinhdangcot.h"
#include "khoidong.h"

int main(int argc, char *argv[])
{
    ChoVe::UngDung app(argc, argv);
    datLocaleChuongTrinh();
    KhoiDong::napBanDichQt();
    KhoiDong khoiDong(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tonghop"));
    if (!khoiDong.batDau())
        return 2;
    const int rc = app.exec();
    if (!khoiDong.daKetNoi())
        return 3;
    return khoiDong.ketThuc(rc);
}
