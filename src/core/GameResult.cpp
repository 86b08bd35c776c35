/*
 * The first pass finds the lowest-numbered best player, the second looks for an equal: 50, 80, 80,
 * 10 gives 5, as do four zeros.
 */
#include "core/GameResult.h"

namespace kw {

int16_t GameResult::of(const std::array<double, 4> &scores)
{
    double best = scores[0];
    int16_t winner = 1;
    for (int16_t p = 2; p <= 4; ++p) {
        if (scores[static_cast<size_t>(p - 1)] > best) {
            best = scores[static_cast<size_t>(p - 1)];
            winner = p;
        }
    }
    for (int16_t p = 1; p <= 4; ++p)
        if (p != winner && scores[static_cast<size_t>(p - 1)] == best) return kTie;
    return winner;
}

} // namespace kw
