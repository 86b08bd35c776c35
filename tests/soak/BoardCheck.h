#pragma once

#include "app/App.h"
#include "board/kwi1.h"

#include <algorithm>
#include <array>
#include <string>

namespace kw::soak {

// Empty when the board is consistent: every number is free (label shown, counter hidden,
// no owner, not listed) or covered (label hidden, counter shown, owner 1..numPlayers,
// listed once), and coveredNext is the count plus one. A board not loaded passes.
inline std::string boardBroken(App &app)
{
    kwi1 &b = app.kwi1;
    const Module1 &m = app.module1;
    if (!b.isLoaded()) return {};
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

} // namespace kw::soak
