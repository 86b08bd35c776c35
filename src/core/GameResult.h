#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kw {

// The result of a game from the values of the four score boxes (0 for an empty box, boxes of
// players not in the game included): the lowest-numbered player with the best value, 1..4, or 5
// when another box holds the same best value.
class GameResult
{
  public:
    static constexpr int16_t kTie = 5;
    static int16_t of(const std::array<double, 4> &scores);
};

} // namespace kw
