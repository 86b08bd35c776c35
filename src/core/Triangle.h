#pragma once

#include <array>
#include <cstdint>

namespace kw {

// The triangle bonus of a number about to be covered: 100 when it and two covered hexagons are
// mutually adjacent, doubled for a special number. Adjacency is judged from where the number
// labels stand, coverage from their visibility, as the board window shows them.
class Triangle
{
  public:
    // What the test reads from the board window; index 1..100 is the number, 0 is unused.
    struct Labels
    {
        std::array<float, 101> left{};   // Label1(k).Left, twips
        std::array<float, 101> top{};    // Label1(k).Top, twips
        std::array<bool, 101> visible{}; // a hidden label is a covered number
        std::array<bool, 101> black{};   // fore colour black: a special number
        double hexStepX = 0.0;
        double hexStepY = 0.0;
    };

    // Two labels are adjacent when their lefts differ by less than 2.1 steps across and their
    // tops by less than 1.1 rows. The differences are taken in single precision, as the labels
    // keep their positions, and compared in double precision.
    static bool adjacent(const Labels &labels, int u, int v);

    static constexpr int16_t kBonus = 100;
    static constexpr int16_t kBlackFactor = 2; // a number written in black doubles the bonus

    // 0, 100 or 200 for number n (1..100; GameError otherwise). Closing several triangles still
    // gives one bonus.
    static int16_t checkkwimbo(int16_t n, const Labels &labels);
};

} // namespace kw
