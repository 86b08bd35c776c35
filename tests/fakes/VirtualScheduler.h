#pragma once

#include "services/Scheduler.h"

#include <cstdint>
#include <vector>

namespace kw {

// A clock that only moves when a test says so: advance(ms) fires every due tick in time
// order (ties in the order the timers were made).
class VirtualScheduler : public Scheduler
{
  public:
    std::unique_ptr<ScheduledTimer> makeTimer() override;
    void advance(int64_t ms);
    int64_t now() const { return now_; }
    // Timers that would fire at some point (for tests that wait for quiet).
    int runningCount() const;

  private:
    friend class VirtualTimer;
    struct Entry
    {
        class VirtualTimer *timer;
        uint64_t order;
    };
    std::vector<Entry> timers_;
    int64_t now_ = 0;
    uint64_t nextOrder_ = 0;
};

} // namespace kw
