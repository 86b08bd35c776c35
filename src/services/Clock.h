#pragma once

namespace kw {

// Seconds since midnight, as the random seed and the game's own clock read them.
class Clock
{
  public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
};

class SystemClock : public Clock
{
  public:
    double secondsSinceMidnight() const override;
};

} // namespace kw
