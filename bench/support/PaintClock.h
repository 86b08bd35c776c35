#pragma once

// Times what a user waits for in a benchmark: from a start (a click, say) to the first paint of
// a window, with the event loop running as it would. The window is named by a function because
// the click may make it.

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <set>

class QWidget;

namespace kw::bench {

class PaintClock : public QObject
{
  public:
    PaintClock();
    ~PaintClock() override;

    // Starts the clock; `act` is then run (the click) and events are processed until the
    // window `target` returns has been painted. Milliseconds, or -1 after 5 s without a paint.
    double untilPainted(const std::function<QWidget *()> &target, const std::function<void()> &act);

    bool eventFilter(QObject *watched, QEvent *e) override;

  private:
    std::function<QWidget *()> target_;
    std::set<QWidget *> painted_;
    bool done_ = false;
    bool waiting_ = false;
};

// Frees what was unloaded and processes every pending event, as the event loop would between
// two user actions.
void drainEvents();

// A press and release at the widget's centre, as a user's click arrives.
void clickCentre(QWidget *w);

// Loads Qt's image plug-ins by reading a small picture through them, and empties the pixmap
// cache again: loading them once per process is no part of opening a window.
void loadImagePlugins();

} // namespace kw::bench
