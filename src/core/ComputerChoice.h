#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace kw {

// The computer's choice of a number for its move. Level 1 takes an uncovered makeable number at
// random, level 3 the one worth most (band points plus triangle bonus, the lowest on a tie),
// level 2 tosses a coin for each move and plays it as level 1 or level 3.
class ComputerChoice
{
  public:
    struct Board
    {
        const std::array<bool, 101> &free;      // 1..100: the number is not covered
        const std::array<double, 101> &allowed; // 1..100: 1 where the dice make the number
        std::function<int16_t(int16_t)> bonus;  // triangle bonus of a number about to be covered
    };

    struct Random
    {
        std::function<void()> reseed; // from the clock
        std::function<double()> draw; // uniform in [0, 1)
    };

    struct Choice
    {
        int level;      // the rule played: 1 or 3
        int16_t number; // 0 when no number is left to choose
    };

    // The choice at computerLevel 1, 2 or 3. Re-seeds first, and at level 1 before every draw.
    static Choice choose(int computerLevel, const Board &board, const Random &random);

    // Level 3 alone: best band points plus bonus, strictly greater, so the lowest on a tie.
    static int16_t greedy(const Board &board);
    // Level 1 alone: draws until an uncovered makeable number comes up; draws nothing when none
    // is left.
    static int16_t randomPick(const Board &board, const Random &random);

  private:
    static bool candidate(const Board &board, int n);
};

} // namespace kw
