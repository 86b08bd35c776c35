#include "services/Scheduler.h"

#include <QTimer>

namespace kw {
namespace {

class QtTimer : public ScheduledTimer
{
  public:
    QtTimer()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // A copy runs, so the tick may replace or clear its own handler.
            if (auto t = tick) t();
        });
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool running() const override { return timer_.isActive(); }

  private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<ScheduledTimer> QtScheduler::makeTimer()
{
    return std::make_unique<QtTimer>();
}

} // namespace kw
