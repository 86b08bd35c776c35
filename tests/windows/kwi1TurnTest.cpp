/*
 * Follows the turn start, the two seconds between a player's move and the next player's throw, on
 * simulated time that advance() moves on in milliseconds. The first tests check who comes next,
 * what is recoloured and how turnCounter grows, skipped players included; the clock tests check
 * what thinking time costs and what happens at zero. Timer 1 is the turn start, timer 7 the clock
 * and timer 6 the computer's move. The parameterised test at the end checks the caption after a
 * move and again after the turn start, language by language.
 */
#include "windows/BoardGame.h"

namespace kw::test {
namespace {

class BoardTurn : public BoardGame
{
};

TEST_F(BoardTurn, TheNextPlayerInColourOrderIsToPlayTwoSecondsAfterTheMove)
{
    start(4);
    // Colours are 0x00BBGGRR, so 0x0000FF is red. The fifth entry repeats the first because play
    // comes round to player 1.
    const std::array<uint32_t, 5> colours{0xFF8080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF8080};
    for (int turn = 0; turn < 5; ++turn) {
        EXPECT_EQ(b().Label2->foreColor(), colours[static_cast<size_t>(turn)]) << turn;
        play(40 + turn);
        advance(1999);
        EXPECT_TRUE(timer(1).running());
        EXPECT_FALSE(b().Label3[kwi1::kThrowDice].enabled());
        advance(1);
        EXPECT_FALSE(timer(1).running());
        // Turns count from 0 and players from 1: turn 0 gives 1 % 4 + 1 = 2, turn 3 gives 4 % 4 +
        // 1 = 1.
        const int next = (turn + 1) % 4 + 1;
        EXPECT_EQ(b().Label2->caption(), turnCaption(next)) << turn;
        const uint32_t c = Players::of(next).turnColour;
        const std::vector<forms::Label *> coloured{&b().Label3[kwi1::kExit],
                                                   &b().Label3[kwi1::kNewGame],
                                                   &b().Label3[kwi1::kThrowDice],
                                                   &*b().Label14,
                                                   &*b().Label13,
                                                   &*b().Label2};
        for (forms::Label *ctl : coloured)
            EXPECT_EQ(ctl->foreColor(), c) << ctl->name() << " " << turn;
        EXPECT_TRUE(b().Label3[kwi1::kThrowDice].enabled());
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(b().Label4[i].enabled()) << i;
        // The counter starts at -1, so the first move brings it to 0.
        EXPECT_EQ(b().turnCounter, turn);
    }
}

TEST_F(BoardTurn, APlayerOutOfTimeIsSkippedAndCountsATurn)
{
    start(3, false, 60);
    b().Label6[2].setEnabled(false); // Red is out of time
    playAndWait(40);
    EXPECT_EQ(b().turnCounter, 1); // one for the move, one for Red's skip
    EXPECT_EQ(b().Label2->caption(), turnCaption(3));
    playAndWait(41);
    EXPECT_EQ(m().board[41], 3);
    EXPECT_EQ(b().turnCounter, 2);
    EXPECT_EQ(b().Label2->caption(), turnCaption(1));
    // Player 1's move makes it 3 and Red's second skip makes it 4.
    playAndWait(42);
    EXPECT_EQ(b().turnCounter, 4);
    EXPECT_EQ(b().Label2->caption(), turnCaption(3));
}

TEST_F(BoardTurn, AClockCountsTheSecondsToTheClickAndRunsOut)
{
    start(2, true, 5);
    throwDice();
    // The clock runs from the throw and takes off whole seconds: nothing at 999 ms, one at 1000.
    advance(999);
    EXPECT_EQ(b().Label12[0].caption(), "5");
    advance(1);
    EXPECT_EQ(b().Label12[0].caption(), "4");
    advance(3000);
    EXPECT_EQ(b().Label12[0].caption(), "1");
    // Label6 is indexed by player number but Label12 from 0, so both belong to player 1 here.
    EXPECT_TRUE(b().Label6[1].enabled());
    advance(1000);
    EXPECT_EQ(b().Label12[0].caption(), "0");
    EXPECT_FALSE(b().Label6[1].enabled());
    EXPECT_EQ(sounds().back(), "gong");
    // At zero the clock's timer stops and the turn start begins as it does after a move, although
    // no hexagon was taken.
    EXPECT_FALSE(timer(7).running());
    EXPECT_TRUE(timer(1).running());
    EXPECT_EQ(b().turnCounter, -1); // counted by the turn start's skip
    // With every number allowed, the click can't be refused for want of a fitting throw, only
    // because of the turn start.
    std::fill(b().allowed.begin(), b().allowed.end(), 1.0);
    click(b().Label1[40]); // too late: the turn start is running
    EXPECT_TRUE(b().Label1[40].visible());
    advance(2000);
    EXPECT_EQ(b().turnCounter, 0);
    EXPECT_EQ(b().Label2->caption(), turnCaption(2));
    EXPECT_EQ(b().Label12[1].caption(), "5");
    // Blue is skipped from now on: after Red's move it is Red again.
    playAndWait(50);
    // Red's move takes the counter from 0 to 1, Blue's skip to 2.
    EXPECT_EQ(b().turnCounter, 2);
    EXPECT_EQ(b().Label2->caption(), turnCaption(2));
}

TEST_F(BoardTurn, AClickWithinTheFirstSecondCostsNothing)
{
    start(2, false, 30);
    play(40);
    EXPECT_EQ(b().Label12[0].caption(), "30");
    // Covers the two seconds of the turn start and three more: player 1's clock must stay stopped
    // after the click.
    advance(5000);
    EXPECT_EQ(b().Label12[0].caption(), "30");
}

TEST_F(BoardTurn, OnTheComputersTurnTheTurnStartThrows)
{
    start(2, true, 0, 2);
    playAndWait(40);
    EXPECT_EQ(b().Label2->caption(), turnCaption(2));
    // The button stays disabled because the turn start has already thrown for player 2, as the
    // sound shows.
    EXPECT_FALSE(b().Label3[kwi1::kThrowDice].enabled());
    EXPECT_EQ(sounds().back(), "cupdice");
    advance(2250);
    EXPECT_TRUE(timer(6).running()); // the computer's move follows from its timer
}

// The points pair holds for the caption right after the move, the turn pair for the one that
// replaces it two seconds later.
struct CaptionCase
{
    int lang;
    const char *redCaption;
    float pointsSize, pointsTop, turnSize, turnTop;
};

class BoardTurnCaption : public BoardTurn, public ::testing::WithParamInterface<CaptionCase>
{
};

TEST_P(BoardTurnCaption, WordOrderAndWelshSizes)
{
    const auto &c = GetParam();
    setLanguage(c.lang);
    start(2);
    play(40);
    // A language without a set leaves the text empty, but the space after the number remains.
    EXPECT_EQ(b().Label2->caption(),
              LanguageSet::find(c.lang) ? "50 T" + std::to_string(c.lang) + ".40" : "50 ");
    EXPECT_FLOAT_EQ(b().Label2->font().size, c.pointsSize);
    EXPECT_FLOAT_EQ(b().Label2->top(), c.pointsTop);
    advance(2000);
    EXPECT_EQ(b().Label2->caption(), c.redCaption);
    EXPECT_FLOAT_EQ(b().Label2->font().size, c.turnSize);
    EXPECT_FLOAT_EQ(b().Label2->top(), c.turnTop);
    EXPECT_TRUE(b().Label2->visible());
}

// Languages 0, 2, 5 and 6 put the R text first, 1, 3 and 4 the T text. Language 6 alone changes
// size and place, from 19 at 120 to 28 at 0, so the turn start has to set both again.
INSTANTIATE_TEST_SUITE_P(Languages, BoardTurnCaption,
                         ::testing::Values(CaptionCase{0, "R0.40 T0.26", 27.75f, 0, 27.75f, 0},
                                           CaptionCase{1, "T1.26 R1.40", 27.75f, 0, 27.75f, 0},
                                           CaptionCase{2, "R2.40 T2.26", 27.75f, 0, 27.75f, 0},
                                           CaptionCase{3, "T3.26 R3.40", 27.75f, 0, 27.75f, 0},
                                           CaptionCase{4, "T4.26 R4.40", 27.75f, 0, 27.75f, 0},
                                           CaptionCase{5, "R5.40 T5.26", 27.75f, 0, 27.75f, 0},
                                           CaptionCase{6, "R6.40 T6.26", 19, 120, 28, 0},
                                           // A language without texts: the words first, both empty.
                                           CaptionCase{9, " ", 27.75f, 0, 27.75f, 0}),
                         [](const auto &info) { return languageName(info.param.lang); });

} // namespace
} // namespace kw::test
