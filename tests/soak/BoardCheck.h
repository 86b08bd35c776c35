#pragma once

#include "app/App.h"
#include "board/kwi1.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kw::soak {

// Empty when the board is consistent: every number is free (label shown, counter hidden,
// no owner, not listed) or covered (label hidden, counter shown, owner 1..numPlayers,
// listed once), and coveredNext is the count plus one. A board not on screen passes: the
// high-score window may load it hidden, with the owners of a game already left, and
// every way to a game makes it afresh.
inline std::string boardBroken(App &app)
{
    kwi1 &b = app.kwi1;
    const Module1 &m = app.module1;
    if (!b.isVisible()) return {};
    std::array<int, 101> listed{};
    int count = 0;
    for (size_t k = 0; k <= 100 && b.coveredList[k] != 0; ++k) {
        const int n = b.coveredList[k];
        if (n < 1 || n > 100) return "coveredList(" + std::to_string(k) + ") = " + std::to_string(n);
        ++listed[static_cast<size_t>(n)];
        ++count;
    }
    if (b.coveredNext != count + 1)
        return "coveredNext " + std::to_string(b.coveredNext) + " with " + std::to_string(count) + " covered";
    for (int n = 1; n <= 100; ++n) {
        const int owner = m.board[static_cast<size_t>(n)];
        const bool label = b.Label1[n].visible(), counter = b.Image1[n].visible();
        const int times = listed[static_cast<size_t>(n)];
        const bool free = label && !counter && owner == 0 && times == 0;
        const bool covered =
            !label && counter && owner >= 1 && owner <= std::max<int>(1, m.numPlayers) && times == 1;
        if (!free && !covered)
            return "number " + std::to_string(n) + ": label " + (label ? "shown" : "hidden") + ", counter " +
                   (counter ? "shown" : "hidden") + ", owner " + std::to_string(owner) + ", listed " +
                   std::to_string(times) + " times";
    }
    return {};
}

// Points of a number's zone, as the rules give them.
inline int zonePoints(int n)
{
    return n <= 15 ? 10 : n <= 28 ? 20 : n <= 45 ? 50 : n <= 64 ? 100 : n <= 79 ? 200 : n <= 90 ? 300 : 500;
}

// Whether the covered hexagons link 1 to 100, found on the board's rows and places rather
// than through the game's neighbour table.
inline bool chainExists(const std::array<int16_t, 101> &owner)
{
    std::array<int, 101> row{}, place{};
    std::array<std::array<int, 10>, 10> at{};
    for (int n = 1, d = 0; d <= 18; ++d) {
        for (int p = 0; p <= 9; ++p) {
            const int r = d - p;
            if (r < 0 || r > 9) continue;
            row[static_cast<size_t>(n)] = r;
            place[static_cast<size_t>(n)] = p;
            at[static_cast<size_t>(p)][static_cast<size_t>(r)] = n++;
        }
    }
    if (owner[1] == 0) return false;
    std::array<bool, 101> seen{};
    std::vector<int> todo{1};
    seen[1] = true;
    static const int steps[6][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, -1}};
    while (!todo.empty()) {
        const int n = todo.back();
        todo.pop_back();
        if (n == 100) return true;
        for (const auto &s : steps) {
            const int p = place[static_cast<size_t>(n)] + s[0], r = row[static_cast<size_t>(n)] + s[1];
            if (p < 0 || p > 9 || r < 0 || r > 9) continue;
            const int m = at[static_cast<size_t>(p)][static_cast<size_t>(r)];
            if (owner[static_cast<size_t>(m)] != 0 && !seen[static_cast<size_t>(m)]) {
                seen[static_cast<size_t>(m)] = true;
                todo.push_back(m);
            }
        }
    }
    return false;
}

} // namespace kw::soak
