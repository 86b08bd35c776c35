// The computer's move.
#include "app/App.h"
#include "board/kwi1.h"
#include "core/ComputerChoice.h"

namespace kw {

bool kwi1::computerIsMover() const
{
    // Red, the second player, moves after an even turn counter.
    return m.computerLevel != 0 && turnCounter % 2 == 0;
}

void kwi1::personClickedNumber(int16_t n)
{
    // The computer's turn is its own: the person's click would otherwise play for it.
    if (computerIsMover()) return;
    Label1_Click(n);
}

// One second after the fourth die of the computer's turn: choose and play a number.
void kwi1::Timer6_Timer()
{
    // Off first: the move below starts the turn start, and this timer ticks only once.
    Timer6->setTimerEnabled(false);
    std::array<bool, 101> free{};
    for (int n = 1; n <= 100; ++n)
        free[static_cast<size_t>(n)] = !isCovered(n);
    Random &random = services().random;
    const ComputerChoice::Board board{free, allowed, [this](int16_t n) {
                                          kwimboArg = n;
                                          return checkkwimbo(kwimboArg);
                                      }};
    const ComputerChoice::Random source{[&random] { random.randomize(); },
                                        [&random] { return random.rnd(); }};
    const ComputerChoice::Choice choice = ComputerChoice::choose(m.computerLevel, board, source);
    // A chosen 0 (nothing left to choose) is ignored by the move's own guards.
    Label1_Click(choice.number);
}

} // namespace kw
