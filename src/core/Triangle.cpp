/*
 * Awards a bonus when two hidden labels touch a given hexagon and each other, judging contact from
 * label positions alone.
 */
#include "core/Triangle.h"

#include "core/GameError.h"

#include <cmath>
#include <string>

namespace kw {

bool Triangle::adjacent(const Labels &labels, int u, int v)
{
    const float dx = std::fabs(labels.left[u] - labels.left[v]);
    const float dy = std::fabs(labels.top[u] - labels.top[v]);
    // A hexagon passes against itself, so callers must exclude equal indices.
    return static_cast<double>(dx) < 2.1 * labels.hexStepX && static_cast<double>(dy) < 1.1 * labels.hexStepY;
}

int16_t Triangle::checkkwimbo(int16_t n, const Labels &labels)
{
    if (n < 1 || n > 100) throw GameError("number out of range: " + std::to_string(n));
    int16_t bonus = 0;
    for (int i = 1; i <= 100; ++i) {
        if (i == n || labels.visible[i] || !adjacent(labels, i, n)) continue;
        for (int j = 1; j <= 100; ++j) {
            // Set, not added, so several triangles around n still pay one kBonus.
            if (j != i && j != n && adjacent(labels, j, n) && adjacent(labels, i, j) && !labels.visible[j])
                bonus = kBonus;
        }
    }
    // With no triangle found the product stays 0.
    if (labels.black[n]) bonus = static_cast<int16_t>(bonus * kBlackFactor);
    return bonus;
}

} // namespace kw
