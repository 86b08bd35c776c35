#pragma once

#include <cstdint>

namespace kw {

// The game's random generator (a SplitMix64 stream).
class Rng
{
  public:
    explicit Rng(uint64_t seed = 0) : state_(seed) {}

    // Uniform in [0, 1), 53 random bits.
    double rnd();

    // Mixes the clock into the state. The stream goes on from where it was rather than starting
    // again from the clock, so re-seeding several times within one second cannot repeat numbers.
    void randomize(uint32_t secondsSinceMidnight);

  private:
    uint64_t state_;
    uint64_t reseeds_ = 0;
};

} // namespace kw
