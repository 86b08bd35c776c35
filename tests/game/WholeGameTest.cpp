#include "board/highscores.h"
#include "core/NumberMaking.h"
#include "core/Numeric.h"
#include "support/Harness.h"

namespace kw::test {
namespace {

// Two players play a whole game by clicks from the title screen, on the real data tree: each
// reads the dice, works out a number they make and clicks it, until a chain ends the game.
class WholeGame : public AppTest
{
};

TEST_F(WholeGame, TwoPlayersPlayToTheChainAndTheRightPlayerWins)
{
    app->start();
    click(*app->Titlefrm.Label5);     // OK
    click(app->Startplay2.Label1[1]); // two players
    kwi1 &b = app->kwi1;
    ASSERT_TRUE(b.isVisible());
    const Module1 &m = app->module1;
    ASSERT_EQ(m.soundOn, 1);

    std::array<int, 2> points{};
    int mover = 0, turns = 0;
    while (b.gameOver == 0 && turns < 200) {
        ASSERT_TRUE(b.Label3[kwi1::kThrowDice].enabled()) << turns;
        click(b.Label3[kwi1::kThrowDice]);
        h->scheduler.advance(2250);
        // What the player sees: the four dice.
        std::array<int16_t, 4> dice{};
        for (int i = 0; i < 4; ++i)
            dice[static_cast<size_t>(i)] = static_cast<int16_t>(std::stoi(b.Label4[i].caption()));
        NumberMaking making;
        making.makeNumbers(dice[0], dice[1], dice[2], dice[3]);
        // Blue plays the highest free number it can make, Red the lowest.
        int pick = 0;
        for (int n = 1; n <= 100; ++n) {
            if (!b.Label1[n].visible() || !making.isAllowed(n)) continue;
            if (mover == 1 && pick == 0) pick = n;
            if (mover == 0) pick = n;
        }
        ASSERT_NE(pick, 0) << "the throw repeats until a free number can be made";
        click(b.Label1[pick]);
        ASSERT_FALSE(b.Label1[pick].visible());
        points[static_cast<size_t>(mover)] += static_cast<int>(leadingValue(b.Label2->caption()));
        ASSERT_EQ(b.Label6[mover + 1].caption(), std::to_string(points[static_cast<size_t>(mover)]));
        h->scheduler.advance(2000);
        mover = 1 - mover;
        ++turns;
    }
    ASSERT_GT(b.gameOver, 0) << "no chain after " << turns << " turns";
    const int finisher = 1 - mover; // the player of the last turn
    EXPECT_EQ(b.gameOver, finisher + 1);
    EXPECT_EQ(b.Label2->caption(), m.gameEndText);
    EXPECT_EQ(h->soundNames().back(), "crowd");

    h->scheduler.advance(4000);
    points[static_cast<size_t>(finisher)] += 500;
    const int16_t expected = points[0] > points[1] ? 1 : points[1] > points[0] ? 2 : 5;
    EXPECT_EQ(b.gameOver, expected);
    EXPECT_EQ(b.Label6[1].caption(), std::to_string(points[0]));
    EXPECT_EQ(b.Label6[2].caption(), std::to_string(points[1]));
    EXPECT_EQ(b.Label2->caption(), expected == 1 ? m.winnerText1 : expected == 2 ? m.winnerText2 : m.tieText);
    EXPECT_GT(turns, 18);

    // The best score enters the high scores; their Continue is the way on.
    ASSERT_TRUE(app->highscores.isVisible());
    click(app->highscores.Label3[0]);
    click(b.Label3[kwi1::kExit]); // Exit: back to the title screen
    EXPECT_TRUE(app->Titlefrm.isVisible());
    EXPECT_FALSE(b.isLoaded());
}

} // namespace
} // namespace kw::test
