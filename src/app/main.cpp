#include "cotluoi.h"
#include "giaodienchung.h"
#include "khoidong.h"
#include "vuamanhinh.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tatNhatKyGoLoi();
    // Widgets take the default locale when they are built.
    caiDatGiaoDienChung();
    // Forms larger than a laptop's screen open inside it, scrolling where they must.
    VuaManHinh::caiDat();
    // Lists and short combo boxes no form sizes hold their texts.
    caiDatCoMacDinh();
    if (!KhoiDong::napBanDichQt())
        QTextStream(stderr) << "qelvo: the Vietnamese texts of Qt's dialogs could not be loaded\n";

    // Our one option: --window NAME picks the main window to build.
    QString cuaSo = QStringLiteral("tonghop");
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--window") && i + 1 < args.size())
            cuaSo = args.at(++i);
        else if (args.at(i).startsWith(QLatin1String("--window=")))
            cuaSo = args.at(i).mid(9);
    }

    KhoiDong khoiDong(cuaSo);
    if (!khoiDong.batDau()) {
        QTextStream(stderr) << "qelvo: unknown window " << cuaSo << "; use one of: "
                            << KhoiDong::cacCuaSo().join(QStringLiteral(", ")) << "\n";
        return 2;
    }
    const int rc = app.exec();
    return khoiDong.ketThuc(rc);
}
