#pragma once

#include "core/Rng.h"
#include "services/Clock.h"

namespace kw {

// rnd() and randomize() of the game: the core generator seeded from the clock.
class Random
{
  public:
    Random(Clock &clock, uint32_t seed = 1) : clock_(clock), rng_(seed) {}
    virtual ~Random() = default;
    virtual double rnd() { return rng_.rnd(); }
    // Mixes the clock into the state; never restarts the stream.
    virtual void randomize() { rng_.randomize(static_cast<uint32_t>(clock_.secondsSinceMidnight())); }
    Rng &generator() { return rng_; }

  private:
    Clock &clock_;
    Rng rng_;
};

} // namespace kw
