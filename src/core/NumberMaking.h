#pragma once

#include <array>
#include <cstdint>

namespace kw {

// The numbers 1..100 that one throw of four dice can make with +, -, x and / in any bracketing.
//
// Two expression shapes are enumerated over the dice in fixed orders: the chained shape
// ((a o b) o c) o d by allowednumbers(), which starts the set afresh, and the paired shape
// (a o b) o (c o d) by allowednumbers2(), which adds to it. Every intermediate value goes into
// fixed-size work lists, so nothing is allocated while a set is built. A final value v counts
// when 0 < v < 101, as the whole number nearest to it, halves going to the even one.
//
// The set depends only on which four values were thrown, so each of the 126 multisets is worked
// out in full once, at its first throw, and kept: allowednumbers() and allowednumbers2() are then
// look-ups that leave `allowed`, `diceCopy` and the three counts as the full procedures would.
// The work lists and operands hold what the last full working-out left; nothing reads them.
//
// The board window holds one of these; its fields keep the window's names and live as long as
// the window object.
class NumberMaking
{
  public:
    // Marker of an empty work-list slot; no value made from three dice comes near it.
    static constexpr double kNoValue = 1000.0;

    std::array<int16_t, 5> dice{};     // the throw in 0..3, each 1..6
    std::array<int16_t, 5> diceCopy{}; // copy taken at the start of each making procedure
    double operandA = 0.0;             // operands of the next pair step
    double operandB = 0.0;
    std::array<double, 13> algResults1{}; // results of one or two pairs of dice
    int16_t algCount1 = 0;
    std::array<double, 1729> algResults2{}; // second level
    int16_t algCount2 = 0;
    std::array<double, 4001> algResults3{}; // third level, chained shape only
    int16_t algCount3 = 0;
    std::array<double, 101> allowed{}; // allowed[n] = 1 when the throw makes n; [0] is scratch

    // Clears allowed[1..100] and marks the numbers of the chained shape.
    void allowednumbers();
    // Adds the numbers of the paired shape; runs after allowednumbers() for the same throw.
    void allowednumbers2();

    // The full procedures behind the two above, step by step through the work lists; they
    // fill the kept sets, and serve dice outside 1..6 directly.
    void workOutChained();
    void workOutPaired();

    // One pair step: appends a*b, a+b, a-b, b-a, a/b (when b != 0), b/a (when a != 0) of
    // (operandA, operandB) to its list and adds 6 to its count; a skipped division leaves its
    // slot as it was.
    void allowedalg();
    void allowedalg2();
    void allowedalg3();

    // Sets dice[0..3] and runs both making procedures, as a throw does.
    void makeNumbers(int16_t d0, int16_t d1, int16_t d2, int16_t d3);
    bool isAllowed(int n) const { return n >= 1 && n <= 100 && allowed[n] == 1.0; }

  private:
    // What one multiset makes: bit n of a set is number n. `known` says which shape is kept.
    struct Kept
    {
        std::array<uint64_t, 2> chained{}, paired{};
        int16_t chainedCount2 = 0, chainedCount3 = 0, pairedCount2 = 0;
        bool chainedKnown = false, pairedKnown = false;
    };
    std::array<Kept, 126> kept_{};
};

} // namespace kw
