/*
 * Decides whether covered hexagons join 1 to 100, first by cheap necessary conditions, then by a
 * search over a covered set built from the same list. findPath does not look at the result of
 * okToCheck, so the caller decides whether to go on. The flags of okToCheck last from call to
 * call, so a new board needs reset() first.
 */
#include "core/ChainSearch.h"

#include <algorithm>

namespace kw {

namespace {

// Entries of the list that the game reads: never past its end, whatever coveredNext says.
int lastIndex(int16_t coveredNext)
{
    // The last index is that of the 0 after the covered numbers: with all 100 covered, coveredNext
    // is 101 and this gives 100.
    return std::clamp<int>(coveredNext - 1, 0, 100);
}

} // namespace

bool ChainSearch::okToCheck(const CoveredList &coveredList, int16_t coveredNext)
{
    for (int i = 0; i <= lastIndex(coveredNext); ++i) {
        switch (coveredList[static_cast<size_t>(i)]) {
        case 1:
            hasOne = true;
            break;
        case 2:
            hasTwo = true;
            break;
        case 3:
            hasThree = true;
            break;
        case 100:
            hasHundred = true;
            break;
        default:
            break;
        }
        // coveredNext is the count plus one, so 19 means 18 covered. A chain needs at least 19
        // hexagons, since a step changes the diagonal (0 to 18) by at most one, so this bound
        // rules out no real chain.
        if (coveredNext > 18) enoughCounters = true;
        if (hasOne && hasHundred && (hasTwo || hasThree) && enoughCounters) pathPossible = true;
    }
    return pathPossible;
}

void ChainSearch::findPath(const CoveredList &coveredList, int16_t coveredNext, const Neighbours &connArray)
{
    std::array<bool, 101> covered{};
    for (int i = 0; i <= lastIndex(coveredNext); ++i) {
        const int n = coveredList[static_cast<size_t>(i)];
        if (n >= 1 && n <= 100) covered[static_cast<size_t>(n)] = true;
    }
    pathFound = chainExists(covered, connArray);
}

bool ChainSearch::chainExists(const std::array<bool, 101> &covered, const Neighbours &connArray)
{
    if (!covered[1] || !covered[100]) return false;
    std::array<bool, 101> reached{};
    // A number is marked reached as it is queued, so it enters at most once and 100 entries are
    // enough.
    std::array<int16_t, 100> queue{};
    size_t head = 0, tail = 0;
    reached[1] = true;
    queue[tail++] = 1;
    while (head < tail) {
        const int16_t n = queue[head++];
        if (n == 100) return true;
        for (size_t k = 0; k < 6; ++k) {
            const int16_t next = connArray[static_cast<size_t>(n - 1)][k];
            if (next < 1 || next > 100) continue;
            const auto i = static_cast<size_t>(next);
            if (!covered[i] || reached[i]) continue;
            reached[i] = true;
            queue[tail++] = next;
        }
    }
    return false;
}

} // namespace kw
