/*
 * Runs timers on a clock that moves only inside advance, which jumps from one due time to the
 * next. The scheduler keeps plain pointers while callers own the timers; each timer removes itself
 * on destruction, so the scheduler must outlive them.
 */
#include "fakes/VirtualScheduler.h"

#include <algorithm>

namespace kw {

class VirtualTimer : public ScheduledTimer
{
  public:
    explicit VirtualTimer(VirtualScheduler &s) : s_(s) {}
    ~VirtualTimer() override
    {
        auto &v = s_.timers_;
        v.erase(std::remove_if(v.begin(), v.end(), [this](const auto &e) { return e.timer == this; }),
                v.end());
    }
    void start(int intervalMs) override
    {
        // An interval of 0 would keep a timer due at the same instant and advance would never
        // finish.
        interval_ = std::max(1, intervalMs);
        due_ = s_.now_ + interval_;
        running_ = true;
    }
    void stop() override { running_ = false; }
    bool running() const override { return running_; }

    VirtualScheduler &s_;
    int64_t interval_ = 0;
    int64_t due_ = 0;
    bool running_ = false;
};

std::unique_ptr<ScheduledTimer> VirtualScheduler::makeTimer()
{
    auto t = std::make_unique<VirtualTimer>(*this);
    timers_.push_back({t.get(), nextOrder_++});
    return t;
}

void VirtualScheduler::advance(int64_t ms)
{
    const int64_t target = now_ + ms;
    for (;;) {
        VirtualTimer *next = nullptr;
        for (const auto &e : timers_) {
            // The strict comparison lets the earlier-made timer win a tie.
            if (e.timer->running_ && e.timer->due_ <= target && (!next || e.timer->due_ < next->due_))
                next = e.timer;
        }
        if (!next) break;
        now_ = next->due_;
        // Set before the tick, so a start or stop inside it has the last word.
        next->due_ += next->interval_;
        // The tick may stop, restart or destroy any timer, this one included.
        if (next->tick) {
            // Called through a copy, which survives if the tick destroys its own timer.
            auto tick = next->tick;
            tick();
        }
    }
    now_ = target;
}

int VirtualScheduler::runningCount() const
{
    return static_cast<int>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto &e) { return e.timer->running_; }));
}

} // namespace kw
