#ifndef BOLOCSUKIEN_H
#define BOLOCSUKIEN_H

#include <QEvent>
#include <QObject>
#include <QVarLengthArray>

#include <functional>
#include <initializer_list>
#include <utility>

// The one shape of the program's event filters. A filter names the event types it hears and
// holds the widgets it works on by QPointer; every other event passes on before the filter asks
// anything of the watched object or of its widgets. A widget's last events come while it, or
// the view it belongs to, is destroyed: only this test meets them.
class BoLocSuKien : public QObject
{
public:
    BoLocSuKien(QObject *cha, std::initializer_list<QEvent::Type> loai) : QObject(cha), m_loai(loai) {}

    bool nghe(QEvent::Type t) const
    {
        for (QEvent::Type l : m_loai)
            if (l == t)
                return true;
        return false;
    }

protected:
    // An event of one of the named types; true stops it.
    virtual bool loc(QObject *o, QEvent *e) = 0;

private:
    bool eventFilter(QObject *o, QEvent *e) final { return nghe(e->type()) && loc(o, e); }

    QVarLengthArray<QEvent::Type, 6> m_loai;
};

// A filter of one function, for a few lines of handling.
class BoLocHam : public BoLocSuKien
{
public:
    using Ham = std::function<bool(QObject *, QEvent *)>;

    BoLocHam(QObject *cha, std::initializer_list<QEvent::Type> loai, Ham ham)
        : BoLocSuKien(cha, loai), m_ham(std::move(ham))
    {
    }

protected:
    bool loc(QObject *o, QEvent *e) override { return m_ham(o, e); }

private:
    Ham m_ham;
};

#endif
