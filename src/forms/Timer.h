#pragma once

#include "forms/Control.h"
#include "services/Scheduler.h"

#include <memory>

namespace kw::forms {

// A timer of a form: ticks every interval while enabled and the interval is above 0.
// Setting the interval restarts the countdown; an interval set inside a tick applies
// from the next tick. It stops when its form unloads.
class Timer : public Control
{
  public:
    Timer(Form &form, Slot &slot, const Design &d, Control *container);
    ~Timer() override;
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Timers are switched on and off through Enabled, as the layouts have them.
    void setTimerEnabled(bool on);
    void setEnabled(bool on) override { setTimerEnabled(on); }
    bool timerEnabled() const { return enabled_; }
    bool running() const;
    void stop();
    // Gives the countdown back to the scheduler; the timer never ticks again.
    void release();

  private:
    void restart();
    int interval_;
    std::unique_ptr<ScheduledTimer> timer_;
    std::unique_ptr<ScheduledTimer> retired_;
};

} // namespace kw::forms
