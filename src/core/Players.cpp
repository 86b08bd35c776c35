/*
 * Looks players up in the constant table, by one-based number with a range check, or by turn
 * colour with 0 for no match.
 */
#include "core/Players.h"

#include "core/GameError.h"

#include <string>

namespace kw {

const Player &Players::of(int number)
{
    if (number < 1 || number > static_cast<int>(kTable.size()))
        throw GameError("player out of range: " + std::to_string(number));
    return kTable[static_cast<size_t>(number - 1)];
}

int16_t Players::byTurnColour(uint32_t colour)
{
    for (const Player &p : kTable)
        if (p.turnColour == colour) return p.number;
    return 0;
}

} // namespace kw
