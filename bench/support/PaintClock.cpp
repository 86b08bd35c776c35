/*
 * Measures the time from an action to a finished window paint by filtering the whole application's
 * events. untilPainted arms the filter, runs the action and pumps events; eventFilter notes which
 * windows painted and sets the flag that ends the loop. The free functions settle pending work,
 * preload image support and make the click.
 */
#include "support/PaintClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QWidget>

namespace kw::bench {

PaintClock::PaintClock()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintClock::~PaintClock()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintClock::eventFilter(QObject *watched, QEvent *e)
{
    if (!waiting_) return false;
    if (e->type() == QEvent::Paint && watched->isWidgetType())
        painted_.insert(static_cast<QWidget *>(watched)->window());
    // A window paints its widgets while it handles an expose or an update request; once that is
    // over the picture is in its backing store.
    if (done_ || !watched->isWindowType() ||
        (e->type() != QEvent::Expose && e->type() != QEvent::UpdateRequest))
        return false;
    painted_.clear();
    // The paints come back through this filter during this call and fill painted_. Returning true
    // afterwards keeps Qt from delivering the same event a second time.
    watched->event(e);
    QWidget *w = target_ ? target_() : nullptr;
    if (w && painted_.count(w)) done_ = true;
    return true;
}

double PaintClock::untilPainted(const std::function<QWidget *()> &target, const std::function<void()> &act)
{
    target_ = target;
    painted_.clear();
    done_ = false;
    waiting_ = true;
    QElapsedTimer t;
    t.start();
    act();
    while (!done_ && t.elapsed() < 5000)
        QCoreApplication::processEvents();
    // Nanoseconds keep the fraction: 12500000 becomes 12.5 ms.
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    waiting_ = false;
    return done_ ? ms : -1;
}

void drainEvents()
{
    // Handling events can post more events or deletions, so later rounds pick up what earlier ones
    // left.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void loadImagePlugins()
{
    QTemporaryDir dir;
    const QString probe = dir.filePath("probe.bmp");
    QImage(1, 1, QImage::Format_RGB32).save(probe, "BMP");
    QPixmap loadsThePlugins(probe);
    QPixmapCache::clear();
}

void clickCentre(QWidget *w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent returns only after the widget has handled the event, so a click made inside
    // untilPainted's action is timed in full.
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

} // namespace kw::bench
