/*
 * Picks the computer's number by one of two rules, both limited to numbers that pass candidate().
 * choose() settles the level first and returns the rule really played with the number, which is 0
 * when there is no candidate.
 */
#include "core/ComputerChoice.h"

#include "core/Bands.h"

#include <algorithm>

namespace kw {

bool ComputerChoice::candidate(const Board &board, int n)
{
    const auto i = static_cast<size_t>(n);
    return board.free[i] && board.allowed[i] == 1;
}

ComputerChoice::Choice ComputerChoice::choose(int computerLevel, const Board &board, const Random &random)
{
    random.reseed();
    int level = computerLevel;
    // Truncation leaves 0 or 1, which becomes level 1 or 3: a draw of 0.3 gives 1, 0.7 gives 3.
    if (computerLevel == 2) level = static_cast<int>(2 * random.draw()) * 2 + 1;
    if (level == 1) return {1, randomPick(board, random)};
    return {level, greedy(board)};
}

int16_t ComputerChoice::greedy(const Board &board)
{
    int best = 0;
    int16_t chosen = 0;
    for (int16_t i = 1; i <= 100; ++i) {
        if (!candidate(board, i)) continue;
        const int total = Bands::bandOf(i).points + board.bonus(i);
        if (total > best) {
            best = total;
            chosen = i;
        }
    }
    return chosen;
}

int16_t ComputerChoice::randomPick(const Board &board, const Random &random)
{
    int16_t lowest = 0;
    // Counting down leaves the lowest candidate, which serves both as the test for an empty board
    // and as the fallback.
    for (int16_t i = 100; i >= 1; --i)
        if (candidate(board, i)) lowest = i;
    if (lowest == 0) return 0;
    // With a candidate among 100 numbers the draw ends almost at once; the bound only makes the
    // loop finite whatever the random source gives.
    for (int tries = 0; tries < 1'000'000; ++tries) {
        random.reseed();
        // A draw of 0.999 gives 99 + 1 = 100; the clamp keeps a draw of exactly 1 from indexing
        // past the arrays.
        const int n = std::clamp(static_cast<int>(random.draw() * 100) + 1, 1, 100);
        if (candidate(board, n)) return static_cast<int16_t>(n);
    }
    return lowest;
}

} // namespace kw
