#pragma once

#include <array>
#include <cstdint>

namespace kw {

// Whether the covered hexagons, counters of any colours, link hexagon 1 to hexagon 100.
//
// okToCheck() is the quick test that rules out boards on which no chain can exist yet: 1 and
// 100 covered, one of 1's neighbours 2 and 3 covered and at least 18 numbers covered. It only
// ever sets its flags, so calling it again gives the same answer. findPath() then searches the
// neighbour table breadth first from hexagon 1 through covered hexagons and sets pathFound
// exactly when a chain exists.
class ChainSearch
{
  public:
    // Row n - 1 holds hexagon n's neighbours in entries 0..5, zeros after the last.
    using Neighbours = std::array<std::array<int16_t, 7>, 101>;
    // The covered numbers in entries 0 .. coveredNext - 2, a 0 after them.
    using CoveredList = std::array<int16_t, 101>;

    bool hasOne = false, hasTwo = false, hasThree = false, hasHundred = false;
    bool enoughCounters = false, pathPossible = false;
    bool pathFound = false;

    // Clears every flag, as the end-of-game test does before each test.
    void reset() { *this = ChainSearch{}; }
    bool okToCheck(const CoveredList &coveredList, int16_t coveredNext);
    void findPath(const CoveredList &coveredList, int16_t coveredNext, const Neighbours &connArray);

    // The search itself over a covered set (covered[n] for n = 1..100).
    static bool chainExists(const std::array<bool, 101> &covered, const Neighbours &connArray);
};

} // namespace kw
