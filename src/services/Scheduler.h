#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace kw {

// One repeating countdown. start() (re)starts it with a new interval; stop() silences it.
class ScheduledTimer
{
  public:
    virtual ~ScheduledTimer() = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;
    std::function<void()> tick;
};

// Makes the timers of the windows: Qt timers in the program, a virtual clock in tests.
class Scheduler
{
  public:
    virtual ~Scheduler() = default;
    virtual std::unique_ptr<ScheduledTimer> makeTimer() = 0;
};

class QtScheduler : public Scheduler
{
  public:
    std::unique_ptr<ScheduledTimer> makeTimer() override;
};

} // namespace kw
