#pragma once

#include <cstdint>

namespace kw {

// A small fixed-seed generator, so that every build synthesises the same sounds and draws the
// same pictures (std distributions differ between standard libraries).
class Noise
{
  public:
    explicit Noise(std::uint64_t seed);

    double uniform();                   // [0, 1)
    double range(double lo, double hi); // [lo, hi)
    double white();                     // [-1, 1)
    int below(int n);                   // 0 .. n - 1

  private:
    std::uint64_t state;
};

} // namespace kw
