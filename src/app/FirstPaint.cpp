#include "app/FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <time.h>
#include <vector>

namespace kw {
namespace {

long long clockNs(clockid_t id)
{
    timespec t{};
    clock_gettime(id, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// A window paints its widgets when it is exposed or asked to update; a watch is told once that
// has been handled and has painted what the watch waits for, so the painted picture is in the
// window's backing store, and then ends. One filter serves every watch, because it handles the
// event itself.
class PaintWatches : public QObject
{
  public:
    using Painted = std::vector<QWidget *>;
    struct Watch
    {
        QPointer<QObject> context;
        std::function<bool(const Painted &)> enough;
        std::function<void()> then;
    };

    // The filter is on only while a watch waits: every event of the run would pass it otherwise.
    static void add(Watch w)
    {
        static PaintWatches *all = new PaintWatches(QCoreApplication::instance());
        if (all->watches_.empty()) QCoreApplication::instance()->installEventFilter(all);
        all->watches_.push_back(std::move(w));
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && watched->isWidgetType())
            painted_.push_back(static_cast<QWidget *>(watched));
        // Widgets ask their top-level widget to update; a window is exposed through its QWindow.
        const bool window = watched->isWindowType() ||
                            (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow());
        if (dispatching_ || !window || (e->type() != QEvent::Expose && e->type() != QEvent::UpdateRequest))
            return false;
        std::erase_if(watches_, [](const Watch &w) { return !w.context; });
        if (watches_.empty()) {
            stop();
            return false;
        }
        painted_.clear();
        dispatching_ = true;
        watched->event(e); // QObject::event is public; the window paints here
        dispatching_ = false;
        std::vector<Watch> due;
        for (auto it = watches_.begin(); it != watches_.end();) {
            if (it->enough(painted_)) {
                due.push_back(std::move(*it));
                it = watches_.erase(it);
            } else {
                ++it;
            }
        }
        if (watches_.empty()) stop();
        for (const Watch &w : due)
            if (w.context) w.then();
        return true;
    }

  private:
    explicit PaintWatches(QObject *app) : QObject(app) {}
    void stop()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        painted_.clear();
    }
    std::vector<Watch> watches_;
    Painted painted_;
    bool dispatching_ = false;
};

void watchPaint(QObject *context, std::function<bool(const PaintWatches::Painted &)> enough,
                std::function<void()> then)
{
    PaintWatches::add({context, std::move(enough), std::move(then)});
}

bool anything(const PaintWatches::Painted &painted)
{
    return !painted.empty();
}

QWidget *widgetNamed(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name) return top;
        if (auto *w = top->findChild<QWidget *>(name)) return w;
    }
    return nullptr;
}

// Posted, as the window system's events are, so that the click runs from the event loop.
void postClick(QWidget *w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}

void clickWhenIdle(const QString &widget, const QString &answer)
{
    QObject *app = QCoreApplication::instance();
    watchPaint(app, anything, [=] {
        QTimer::singleShot(500, app, [=] {
            QWidget *w = widgetNamed(widget);
            if (!w) {
                std::fprintf(stderr, "no widget %s to click\n", qPrintable(widget));
                QCoreApplication::exit(2);
                return;
            }
            const long long pressed = clockNs(CLOCK_MONOTONIC);
            watchPaint(
                app,
                [=](const PaintWatches::Painted &painted) {
                    return std::any_of(painted.begin(), painted.end(),
                                       [&](QWidget *p) { return p->objectName() == answer; });
                },
                [=] {
                    std::printf("first-click %lld\n", clockNs(CLOCK_MONOTONIC) - pressed);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            postClick(w);
        });
    });
}

} // namespace

void whenFirstPaintedAndIdle(QObject *context, std::function<void()> then)
{
    watchPaint(context, anything,
               [context, then = std::move(then)] { QTimer::singleShot(0, context, then); });
}

void quitAtFirstPaintIfAsked()
{
    const QStringList click = qEnvironmentVariable("KW_FIRST_CLICK").split(' ', Qt::SkipEmptyParts);
    if (click.size() == 2) {
        clickWhenIdle(click[0], click[1]);
        return;
    }
    if (!qEnvironmentVariableIsSet("KW_FIRST_PAINT")) return;
    watchPaint(QCoreApplication::instance(), anything, [] {
        std::printf("first-paint %lld %lld\n", clockNs(CLOCK_MONOTONIC), clockNs(CLOCK_PROCESS_CPUTIME_ID));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

} // namespace kw
