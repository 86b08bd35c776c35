#include "core/GameResult.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(GameResult, WinnerOrTie)
{
    struct Case
    {
        std::array<double, 4> scores;
        int16_t result;
    };
    const Case cases[] = {
        {{1250, 900, 0, 0}, 1},    {{300, 1750, 0, 0}, 2}, {{10, 20, 30, 40}, 4},
        {{100, 200, 300, 200}, 3}, {{800, 800, 0, 0}, 5}, // two best alike
        {{0, 0, 0, 0}, 5},                                // every player at 0 when the clocks run out
        {{500, 0, 0, 0}, 1},                              // solo: the empty boxes count 0
        {{20, 700, 0, 700}, 5},                           // a tie between players 2 and 4
        {{-5, 0, 0, 0}, 5},                               // the unused boxes tie above a negative value
    };
    for (const Case &c : cases)
        EXPECT_EQ(GameResult::of(c.scores), c.result)
            << c.scores[0] << " " << c.scores[1] << " " << c.scores[2] << " " << c.scores[3];
}

} // namespace
} // namespace kw
