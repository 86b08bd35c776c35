#include "core/Rng.h"

namespace kw {

namespace {

constexpr uint64_t kGamma = 0x9E3779B97F4A7C15ULL;

uint64_t mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

double Rng::rnd()
{
    state_ += kGamma;
    return static_cast<double>(mix(state_) >> 11) * 0x1p-53;
}

void Rng::randomize(uint32_t secondsSinceMidnight)
{
    // The re-seed count makes two re-seeds with the same clock value differ.
    ++reseeds_;
    state_ = mix(state_ ^ mix((static_cast<uint64_t>(secondsSinceMidnight) << 32) ^ reseeds_));
}

} // namespace kw
