#include "giaodienchung.h"

#include "dinhdangcot.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QLoggingCategory>

namespace {

class BoLocGiaoDien : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Polish)
            return false;
        if (auto *lich = qobject_cast<QCalendarWidget *>(o)) {
            // Month and day names in Vietnamese; the date boxes keep their explicit formats.
            static const QLocale vi(QLocale::Vietnamese, QLocale::Vietnam);
            if (lich->locale() != vi)
                lich->setLocale(vi);
        }
        return false;
    }
};

} // namespace

void caiDatGiaoDienChung()
{
    datLocaleChuongTrinh();
    static BoLocGiaoDien *boLoc = nullptr;
    if (!boLoc && qApp) {
        boLoc = new BoLocGiaoDien(qApp);
        qApp->installEventFilter(boLoc);
    }
}

void tatNhatKyGoLoi()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\n"
                                                    "qt.core.qmetaobject.connectslotsbyname=false"));
}
