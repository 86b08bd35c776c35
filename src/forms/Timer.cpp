#include "forms/Timer.h"

#include "forms/Form.h"
#include "services/Services.h"

namespace kw::forms {

Timer::Timer(Form &form, Slot &slot, const Design &d, Control *container)
    : Control(form, slot, d, container), interval_(d.interval), timer_(form.services().scheduler.makeTimer())
{
    timer_->tick = [this] {
        if (!slot_.timer) return;
        auto handler = slot_.timer;
        const int idx = index_;
        form_.fire((slot_.name + "_Timer").c_str(), [handler, idx] { handler(idx); });
    };
    restart();
}

Timer::~Timer() = default;

void Timer::release()
{
    // The countdown may be the one ticking right now: it is silenced here and freed with
    // the control, once the current event is over.
    if (!timer_) return;
    timer_->stop();
    timer_->tick = nullptr;
    retired_ = std::move(timer_);
}

void Timer::restart()
{
    if (!timer_) return;
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    restart();
}

void Timer::setTimerEnabled(bool on)
{
    if (on == enabled_) return;
    enabled_ = on;
    restart();
}

bool Timer::running() const
{
    return timer_ && timer_->running();
}

void Timer::stop()
{
    enabled_ = false;
    if (timer_) timer_->stop();
}

} // namespace kw::forms
