#include "app/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <time.h>

namespace kw {
namespace {

// A window paints its widgets when it is exposed or asked to update; the stamp is taken once
// that has been handled, so the painted picture is in the window's backing store.
class FirstPaintWatch : public QObject
{
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) painted_ = true;
        if (done_ || !watched->isWindowType() ||
            (e->type() != QEvent::Expose && e->type() != QEvent::UpdateRequest))
            return false;
        painted_ = false;
        watched->event(e); // QObject::event is public; the window paints here
        if (!painted_) return true;
        done_ = true;
        timespec now{}, cpu{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::printf("first-paint %lld %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
        return true;
    }

  private:
    bool painted_ = false;
    bool done_ = false;
};

} // namespace

void quitAtFirstPaintIfAsked()
{
    if (!qEnvironmentVariableIsSet("KW_FIRST_PAINT")) return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatch(QCoreApplication::instance()));
}

} // namespace kw
