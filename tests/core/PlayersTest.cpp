#include "core/Players.h"
#include "core/GameError.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(Players, TheTableInOrderOfPlay)
{
    EXPECT_EQ(Players::of(1).turnColour, 0x00FF8080u);
    EXPECT_EQ(Players::of(1).boxColour, 0x00FF0000u);
    EXPECT_EQ(Players::of(2).turnColour, 0x000000FFu);
    EXPECT_EQ(Players::of(3).textColour, 0x00000000u);
    EXPECT_EQ(Players::of(4).boxColour, 0x0000FFFFu);
    EXPECT_EQ(Players::of(1).code, "bl");
    EXPECT_EQ(Players::of(2).code, "re");
    EXPECT_EQ(Players::of(3).code, "gr");
    EXPECT_EQ(Players::of(4).code, "ye");
    EXPECT_EQ(Players::of(1).nameRow, 37);
    EXPECT_EQ(Players::of(4).nameRow, 36);
    EXPECT_THROW(Players::of(0), GameError);
    EXPECT_THROW(Players::of(5), GameError);
    for (const Player &p : Players::kTable)
        EXPECT_EQ(Players::byTurnColour(p.turnColour), p.number);
    EXPECT_EQ(Players::byTurnColour(0x00FF0000), 0); // Blue's box colour is not its turn colour
    EXPECT_EQ(Players::byTurnColour(0x00FFFFFF), 0);
}

TEST(Players, TurnArithmetic)
{
    struct Case
    {
        int turnCounter, numPlayers;
        int16_t next, last;
    };
    const Case cases[] = {
        {-1, 2, 0, 1}, // before the first move Blue is to play
        {0, 2, 1, 0},  {1, 2, 0, 1}, {-1, 1, 0, 0}, {5, 1, 0, 0}, {2, 3, 0, 2},
        {3, 4, 0, 3},  {6, 4, 3, 2}, {4, 0, 0, 0}, // a board loaded with no players set up stays within the
                                                   // table
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Players::nextMoverIndex(c.turnCounter, c.numPlayers), c.next)
            << c.turnCounter << " " << c.numPlayers;
        EXPECT_EQ(Players::lastMoverIndex(c.turnCounter, c.numPlayers), c.last)
            << c.turnCounter << " " << c.numPlayers;
    }
}

// At the top of the 16-bit counter the next turn steps back instead of wrapping, and every
// player count, and the computer's even turns, see the same turn as an unbounded count would.
TEST(Players, TheTurnCounterStaysWithin16Bits)
{
    EXPECT_EQ(Players::nextTurn(-1), 0);
    EXPECT_EQ(Players::nextTurn(32766), 32767);
    EXPECT_EQ(Players::nextTurn(32767), 32756);
    for (int players = 1; players <= 4; ++players) {
        int16_t bounded = 32760;
        for (int unbounded = 32761; unbounded < 32800; ++unbounded) {
            bounded = Players::nextTurn(bounded);
            ASSERT_EQ(Players::lastMoverIndex(bounded, players), Players::lastMoverIndex(unbounded, players))
                << players << " players, turn " << unbounded;
            ASSERT_EQ(Players::nextMoverIndex(bounded, players), Players::nextMoverIndex(unbounded, players))
                << players << " players, turn " << unbounded;
            ASSERT_EQ(bounded % 2, unbounded % 2) << unbounded;
        }
    }
}

} // namespace
} // namespace kw
