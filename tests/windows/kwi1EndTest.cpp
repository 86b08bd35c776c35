/*
 * Plays games to their end and checks what the board shows: after a finished chain, after all
 * clocks have run out, and after a lone player's clock has run out. A move or time-out is followed
 * by a turn start 2000 ms later, and that is where the end is found. A chain then passes through
 * two more steps of 2000 ms, the bonus and the result, while timer 3 flashes the status line every
 * 250 ms. gameOver holds the winner's number, or 5 while everybody is out of time and nobody has
 * won. The last tests cover the title flash of a bonus move.
 */
#include "windows/BoardGame.h"

namespace kw::test {
namespace {

class BoardEnd : public BoardGame
{
  protected:
    // Red's counters lie on every hexagon of a chain but 100; Blue then plays 100.
    void blueCompletesTheChain(bool sound = true)
    {
        // Red owns all the counters laid here and Blue adds only the last one, so these tests also
        // show that a chain counts whoever's counters form it, and that the player who closes it
        // wins.
        start(2, sound);
        cover(chainBut100(), 2);
        playAndWait(100);
    }
};

TEST_F(BoardEnd, AChainEndsTheGameWithTheBonusAndTheResult)
{
    blueCompletesTheChain();
    kwi1 &k = b();
    EXPECT_EQ(k.gameOver, 1);
    EXPECT_TRUE(k.pathFound);
    EXPECT_EQ(k.Label15->caption(), "Found path!");
    EXPECT_FALSE(k.Label15->visible());
    EXPECT_EQ(sounds().back(), "crowd");
    // Sound was on at the start; the end of the game plays the crowd and leaves sound switched
    // off.
    EXPECT_EQ(m().soundOn, 0);
    EXPECT_EQ(k.Label2->caption(), "T0.38");
    EXPECT_FALSE(timer(1).running());
    EXPECT_TRUE(timer(10).running());
    EXPECT_TRUE(timer(3).running());
    EXPECT_FALSE(k.Label3[kwi1::kThrowDice].enabled());
    EXPECT_EQ(k.Label6[1].caption(), "500");

    advance(250);
    EXPECT_EQ(k.Label2->foreColor(), 0xFFFFFFu);
    advance(250);
    EXPECT_EQ(k.Label2->foreColor(), 0xFF8080u);
    // 250 + 250 + 1499 makes 1999 ms since the game end, so the single millisecond that follows
    // pins the bonus to exactly 2000 ms.
    advance(1499);
    EXPECT_EQ(k.Label6[1].caption(), "500");
    advance(1);
    EXPECT_EQ(k.Label6[1].caption(), "1000"); // the box only: the score field keeps 500
    EXPECT_EQ(k.playerScore1, 500);
    EXPECT_EQ(k.Label2->caption(), "T0.37 R0.37");
    EXPECT_FALSE(timer(10).running());
    advance(2000);
    EXPECT_EQ(k.Label2->caption(), "T0.31");
    EXPECT_EQ(k.gameOver, 1);
    EXPECT_FALSE(timer(11).running());
    // These four ticks bring the flash to 20 since the game end (5000 ms at 250 ms each). Odd
    // ticks are white and even ones coloured, so the colour is due here.
    advance(250 * 4);
    EXPECT_EQ(k.Label2->foreColor(), 0xFF8080u); // the flash goes on in the winner's colour
    EXPECT_EQ(h->scheduler.runningCount(), 1);   // the end flash alone
    // The board stays still: no throw, no move, no turn start.
    click(k.Label1[50]);
    EXPECT_TRUE(k.Label1[50].visible());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"cupdice", "laser3", "crowd"}));
}

TEST_F(BoardEnd, TheChainBonusCanTurnTheResult)
{
    start(2);
    cover(chainBut100(), 2);
    playAndWait(50);  // Blue 100
    playAndWait(95);  // Red 500
    playAndWait(100); // Blue completes the chain: 600 + 500 beats 500
    EXPECT_EQ(b().gameOver, 1);
    // One advance spans both steps: the bonus lifts Blue from 600 to 1100 at 2000 ms, and the
    // result is written at 4000 ms.
    advance(4000);
    EXPECT_EQ(b().Label6[1].caption(), "1100");
    EXPECT_EQ(b().Label6[2].caption(), "500");
    EXPECT_EQ(b().Label2->caption(), "T0.31");
}

// The board on which a search that never revisits its history misses the chain: the table
// lists the steps (p + 1, r), (p - 1, r), (p, r + 1), (p, r - 1), (p - 1, r + 1), (p + 1, r - 1).
TEST_F(BoardEnd, TheChainThroughADeadEndNeighbourEndsTheGameForItsFinisher)
{
    for (int n = 1; n <= 100; ++n) {
        const auto row =
            BoardGeometry::neighbourRow(n, {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, -1}}});
        std::copy(row.begin(), row.end(), m().connArray[static_cast<size_t>(n - 1)].begin());
    }
    // Number n has row n - 1, so row 98 belongs to 99. Finding 96 in its first slot confirms that
    // the changed step order is in the table.
    ASSERT_EQ(m().connArray[98][0], 96);
    start(3);
    // Only players 1 and 3 get counters here, so Red later finishes the chain with a single
    // counter of its own.
    cover({1, 3, 5, 9, 13, 19, 26}, 1);
    cover({34, 43, 52, 61, 69, 77}, 3);
    cover({84, 90, 94, 96, 97, 100}, 1);
    playAndWait(60); // Blue
    EXPECT_EQ(b().gameOver, 0);
    EXPECT_EQ(b().Label15->caption(), "No  path found!");
    playAndWait(99); // Red completes it, closing 96-97-99: 600 points
    // 99 is worth 500 and its triangle adds 100; the chain bonus of 500 then makes the 1100
    // checked below.
    EXPECT_EQ(b().gameOver, 2);
    EXPECT_EQ(b().Label6[2].caption(), "600");
    advance(2000);
    EXPECT_EQ(b().Label6[2].caption(), "1100");
    EXPECT_EQ(b().Label2->caption(), "T0.37 R0.40");
    advance(2000);
    EXPECT_EQ(b().Label2->caption(), "T0.32");
    EXPECT_EQ(b().Label2->foreColor(), 0x0000FFu);
}

TEST_F(BoardEnd, EveryClockRunOutEndsTheGameAndTheBestScoreWins)
{
    // The clock is set to 5 seconds, which is why 5000 ms without a move after a throw puts a
    // player out.
    start(2, true, 5);
    playAndWait(40); // Blue 50
    throwDice();
    advance(5000); // Red runs out
    advance(2000);
    EXPECT_EQ(b().gameOver, 0);
    EXPECT_EQ(b().Label2->caption(), turnCaption(1));
    throwDice();
    advance(5000); // Blue runs out
    EXPECT_EQ(sounds().back(), "gong");
    // The turn start finds nobody left in the game and sets gameOver to 5. The winner is only
    // worked out one step later.
    advance(2000);
    EXPECT_EQ(b().gameOver, 5);
    EXPECT_EQ(b().Label2->caption(), "T0.38");
    EXPECT_EQ(sounds().back(), "crowd");
    EXPECT_EQ(m().soundOn, 0);
    EXPECT_FALSE(timer(10).running());
    advance(250);
    EXPECT_EQ(b().Label2->foreColor(), 0xFFFFFFu);
    advance(250);
    EXPECT_EQ(b().Label2->foreColor(), 0xFFFFFFu); // with every player out the even ticks change nothing
    // This completes 2000 ms since the end. The scores are now compared, Blue's 50 wins, and
    // gameOver changes from 5 to 1 without a chain bonus being added.
    advance(1500);
    EXPECT_EQ(b().gameOver, 1);
    EXPECT_EQ(b().Label2->caption(), "T0.31");
    EXPECT_EQ(b().Label6[1].caption(), "50");
}

TEST_F(BoardEnd, EveryoneOutOfTimeAtNoPointsIsATie)
{
    start(3, false, 5);
    for (int p = 1; p <= 3; ++p) {
        throwDice();
        advance(5000 + 2000);
    }
    EXPECT_EQ(b().gameOver, 5);
    // With all scores equal no player's number replaces the 5. The result step also sets the text
    // to black, although the flash had turned it white before.
    advance(2000);
    EXPECT_EQ(b().gameOver, 5);
    EXPECT_EQ(b().Label2->caption(), "T0.35");
    EXPECT_EQ(b().Label2->foreColor(), 0x000000u);
    // The next odd tick of the end flash turns it white; the even ones leave it so.
    advance(250);
    EXPECT_EQ(b().Label2->foreColor(), 0xFFFFFFu);
    advance(250);
    EXPECT_EQ(b().Label2->foreColor(), 0xFFFFFFu);
}

TEST_F(BoardEnd, SomePlayersOutOfTimeLetTheGameGoOn)
{
    start(3, false, 5);
    throwDice();
    // 5000 ms for the clock and 2000 ms for the turn start. Two players still have time, so the
    // turn simply passes to Red.
    advance(7000); // Blue out
    EXPECT_EQ(b().gameOver, 0);
    EXPECT_EQ(b().Label2->caption(), turnCaption(2));
    EXPECT_TRUE(b().Label3[kwi1::kThrowDice].enabled());
}

TEST_F(BoardEnd, TheSoloPlayerOutOfTimeEndsTheGameAtOnce)
{
    start(1, true, 5);
    playAndWait(40);
    throwDice();
    advance(5000);
    advance(2000);
    EXPECT_EQ(b().gameOver, 1);
    EXPECT_EQ(b().Label2->caption(), "T0.39");
    EXPECT_EQ(b().Label2->foreColor(), 0xFF8080u);
    EXPECT_EQ(sounds().back(), "crowd");
    EXPECT_TRUE(timer(3).running());
    EXPECT_FALSE(timer(10).running());
    EXPECT_FALSE(timer(11).running());
    // The bonus and result steps would take 4000 ms together, so an unchanged caption and score
    // after 5000 ms prove that neither ran.
    advance(5000);
    EXPECT_EQ(b().Label2->caption(), "T0.39"); // no chain bonus, no result
    EXPECT_EQ(b().Label6[1].caption(), "50");
}

TEST_F(BoardEnd, ASoloChainEndsThroughTheBonusAndTheResult)
{
    start(1);
    cover(chainBut100());
    playAndWait(100);
    EXPECT_EQ(b().gameOver, 1);
    advance(4000);
    // 500 for the number plus 500 for the chain. A lone player goes through both steps here,
    // unlike after a time-out.
    EXPECT_EQ(b().Label6[1].caption(), "1000");
    EXPECT_EQ(b().Label2->caption(), "T0.31");
}

TEST_F(BoardEnd, AChainWinsOverClocksRunOutAtTheSameTurnStart)
{
    start(2, false, 60);
    // A disabled score box stands for a player who is out of time. Blue's box is disabled only
    // after the move, so that the coming turn start meets a finished chain and no player left; the
    // chain must win, giving 1 and not 5.
    b().Label6[2].setEnabled(false);
    cover(chainBut100(), 2);
    play(100);
    b().Label6[1].setEnabled(false);
    advance(2000);
    EXPECT_EQ(b().gameOver, 1);
    EXPECT_TRUE(timer(10).running());
    EXPECT_FALSE(timer(11).running());
}

// Expected place and font size of the status line in one language at the game end, 2000 ms later
// and 4000 ms later. Language 1, for example, goes from top 0, size 27.75 to top 120, size 19 when
// the bonus comes.
struct StatusCase
{
    int lang;
    std::array<float, 2> gameEnd, chainBonus, result; // top, size after each step
};

class BoardEndStatusLine : public BoardEnd, public ::testing::WithParamInterface<StatusCase>
{
};

TEST_P(BoardEndStatusLine, TakesTheLanguagesTopAndSize)
{
    const auto &c = GetParam();
    setLanguage(c.lang);
    blueCompletesTheChain(false);
    auto check = [&](const std::array<float, 2> &v, const char *step) {
        EXPECT_FLOAT_EQ(b().Label2->top(), v[0]) << step;
        EXPECT_FLOAT_EQ(b().Label2->font().size, v[1]) << step;
    };
    check(c.gameEnd, "game end");
    advance(2000);
    check(c.chainBonus, "chain bonus");
    advance(2000);
    check(c.result, "result");
}

INSTANTIATE_TEST_SUITE_P(Languages, BoardEndStatusLine,
                         ::testing::Values(StatusCase{0, {0, 27.75f}, {0, 27.75f}, {0, 27.75f}},
                                           StatusCase{1, {0, 27.75f}, {120, 19}, {120, 19}},
                                           StatusCase{2, {0, 27.75f}, {0, 24}, {0, 24}},
                                           StatusCase{3, {120, 19}, {120, 19}, {120, 19}},
                                           StatusCase{4, {0, 27.75f}, {0, 27.75f}, {0, 27.75f}},
                                           StatusCase{5, {120, 19}, {120, 19}, {120, 22}},
                                           // Welsh: the points caption of the last move stood at 120, 19.
                                           StatusCase{6, {120, 24}, {120, 24}, {120, 19}}),
                         [](const auto &info) { return languageName(info.param.lang); });

TEST_F(BoardEnd, AGermanTieIsWrittenLowerAndSmaller)
{
    setLanguage(2);
    start(2, false, 5);
    for (int p = 1; p <= 2; ++p) {
        throwDice();
        advance(7000);
    }
    advance(2000);
    EXPECT_EQ(b().Label2->caption(), "T2.35");
    // A won result in the same language stands at top 0 with size 24, so the tie has a layout of
    // its own.
    EXPECT_FLOAT_EQ(b().Label2->top(), 120);
    EXPECT_FLOAT_EQ(b().Label2->font().size, 20);
}

TEST_F(BoardEnd, TheEndFlashNeverOverflows)
{
    blueCompletesTheChain();
    advance(4000);
    // Forty ticks from 32760 would count to 32800, past 32767, the largest signed 16-bit value.
    // The step has to stay above 15 and the colours have to keep alternating all the way.
    b().timer3Step = 32760;
    uint32_t last = b().Label2->foreColor();
    for (int tick = 0; tick < 40; ++tick) {
        advance(250);
        const uint32_t c = b().Label2->foreColor();
        EXPECT_NE(c, last) << tick; // white and the winner's colour keep alternating
        EXPECT_GT(b().timer3Step, 15);
        last = c;
    }
    EXPECT_EQ(m().soundOn, 0);
}

struct FlashCase
{
    int n;
    std::vector<int> covered;
    bool doubleBonus;
};

class BoardBonusFlash : public BoardEnd, public ::testing::WithParamInterface<FlashCase>
{
};

TEST_P(BoardBonusFlash, FlashesTheTitleTenTimes)
{
    const auto &c = GetParam();
    start(2);
    cover(c.covered, 2);
    play(c.n);
    // Each tick adds one letter to each string, so a failure shows which tick went wrong; '?'
    // marks an unexpected value.
    std::string colours, texts;
    for (int tick = 1; tick <= 10; ++tick) {
        advance(250);
        colours += b().Label9->foreColor() == 0x00FFFF   ? 'y'
                   : b().Label9->foreColor() == 0x0000FF ? 'r'
                                                         : '?';
        texts += b().Label9->caption() == "KWIMBO!" ? 'K' : b().Label9->caption() == "T0.36" ? 'D' : '?';
    }
    EXPECT_EQ(colours, "yryryryryr");
    EXPECT_EQ(texts, c.doubleBonus ? "DKDKDKDKDK" : "KKKKKKKKKK");
    // Ten ticks take 2500 ms, so the flash outlasts the turn start at 2000 ms. It has to stop its
    // timer and return its step to 0 for the next bonus.
    EXPECT_EQ(b().flashStep, 0);
    EXPECT_FALSE(timer(2).running());
    EXPECT_FALSE(timer(4).running());
}

INSTANTIATE_TEST_SUITE_P(Bonuses, BoardBonusFlash,
                         ::testing::Values(FlashCase{18, {12, 17}, false}, FlashCase{17, {12, 18}, true}),
                         [](const auto &info) { return moveName(info.param.n, info.param.covered); });

TEST_F(BoardEnd, AFlashLeftRunningShortensTheNextGamesFirstFlash)
{
    start(2);
    // A move does not reset the step, so the flash continues from 6: four ticks reach the tenth
    // and last, which is red.
    b().flashStep = 6; // a game left during a flash
    cover({12, 17}, 2);
    play(18);
    advance(250 * 4);
    EXPECT_FALSE(timer(2).running());
    EXPECT_EQ(b().Label9->foreColor(), 0x0000FFu);
}

} // namespace
} // namespace kw::test
