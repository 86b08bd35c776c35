#include "board/kwi1.h"
#include "core/Bands.h"
#include "windows/BoardGame.h"

namespace kw::test {
namespace {

class ComputerMove : public BoardGame
{
  protected:
    // Blue covers 1; then the turn start throws for Red and the dice are revealed.
    void upToTheComputersSecond(int16_t level)
    {
        start(2, false, 0, level);
        play(1);
        for (int f : {6, 5, 4, 3})
            h->random.pushDie(f);
        advance(2000);
        advance(revealMs());
    }
    // The free makeable number worth most, the lowest of equals; no triangle is open here.
    int16_t best()
    {
        int16_t chosen = 0;
        int points = 0;
        for (int16_t n = 1; n <= 100; ++n) {
            if (!b().Label1[n].visible() || b().allowed[static_cast<size_t>(n)] != 1) continue;
            if (Bands::bandOf(n).points > points) {
                points = Bands::bandOf(n).points;
                chosen = n;
            }
        }
        return chosen;
    }
};

TEST_F(ComputerMove, ComesOneSecondAfterTheFourthDieAndThePersonCannotPlayForIt)
{
    upToTheComputersSecond(3);
    ASSERT_EQ(b().turnCounter, 0);
    ASSERT_TRUE(b().Timer6->timerEnabled());
    const int16_t expected = best();
    ASSERT_NE(expected, 0);
    // The person clicks a makeable number during that second: nothing happens.
    int16_t other = 0;
    for (int16_t n = 2; n <= 100 && !other; ++n)
        if (n != expected && b().allowed[static_cast<size_t>(n)] == 1) other = n;
    click(b().Label1[other]);
    EXPECT_EQ(b().turnCounter, 0);
    EXPECT_TRUE(b().Label1[other].visible());
    advance(999);
    EXPECT_EQ(b().turnCounter, 0);
    advance(1);
    EXPECT_EQ(b().turnCounter, 1);
    EXPECT_FALSE(b().Label1[expected].visible());
    EXPECT_EQ(m().board[static_cast<size_t>(expected)], 2);
    EXPECT_EQ(b().Label6[2].caption(), std::to_string(Bands::bandOf(expected).points));
    EXPECT_FALSE(b().Timer6->timerEnabled());
    EXPECT_FALSE(b().Label10->visible()); // never an illegal move
}

TEST_F(ComputerMove, EveryLevelPlaysAFreeMakeableNumber)
{
    for (int16_t level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        upToTheComputersSecond(level);
        std::vector<int16_t> candidates;
        for (int16_t n = 1; n <= 100; ++n)
            if (b().Label1[n].visible() && b().allowed[static_cast<size_t>(n)] == 1) candidates.push_back(n);
        advance(1000);
        ASSERT_EQ(b().turnCounter, 1);
        int16_t played = 0;
        for (int16_t n : candidates)
            if (m().board[static_cast<size_t>(n)] == 2) played = n;
        EXPECT_NE(played, 0);
    }
}

} // namespace
} // namespace kw::test
