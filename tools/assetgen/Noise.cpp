/*
 * Scrambles the seed into a 64-bit state that each uniform() call advances; the other draws scale
 * uniform(), so results depend on call order.
 */
#include "Noise.h"

namespace kw {

Noise::Noise(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
{
    // A zero state would stay zero under the shifts.
    if (state == 0) state = 1;
}

double Noise::uniform()
{
    // xorshift64*
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const std::uint64_t out = state * 0x2545F4914F6CDD1Dull;
    return double(out >> 11) * (1.0 / 9007199254740992.0);
}

double Noise::range(double lo, double hi)
{
    return lo + (hi - lo) * uniform();
}

double Noise::white()
{
    return 2.0 * uniform() - 1.0;
}

int Noise::below(int n)
{
    return int(uniform() * n);
}

} // namespace kw
