/*
 * Plays single moves on the board and checks everything a click on a number changes: score, owner,
 * covered list, pictures, sounds and timers. Most tests start a game, let a BoardGame helper throw
 * and click, and look at the board at once, before the turn start that comes 2000 ms later. Legal
 * moves are driven by a table of cases; others cover an illegal move, clicks at the wrong moment,
 * the blinking marker and picture files that cannot be read. A move stops the clock and starts the
 * marker's blinking and the wait for the next turn, so those timers are checked together.
 */
#include "core/MediaFiles.h"
#include "windows/BoardGame.h"

namespace kw::test {
namespace {

class BoardMove : public BoardGame
{
};

// One legal move by Blue and what it must produce. The points already include the bonus: 18
// between 12 and 17 gives 20 + 100 = 120, while 17 between 12 and 18 gives 20 + 200 = 220. With
// sound off, wav is not looked at.
struct LegalCase
{
    int n;
    std::vector<int> covered; // by other players before the move
    bool sound;
    int16_t points;
    const char *wav;
    int flashTimer; // 0, 2 (single bonus) or 4 (double bonus)
    std::string counter, marker;
};

class BoardLegalMove : public BoardMove, public ::testing::WithParamInterface<LegalCase>
{
};

TEST_P(BoardLegalMove, ScoresCoversAndHandsTheTurnOn)
{
    const auto &c = GetParam();
    start(2, c.sound, 60);
    cover(c.covered, 2);
    // Read before the move, because the move advances it. The value is a position counted from 1,
    // while coveredList is indexed from 0.
    const int16_t next = b().coveredNext;
    play(c.n);
    kwi1 &k = b();
    EXPECT_EQ(k.turnCounter, 0);
    EXPECT_EQ(k.playerScore1, c.points);
    EXPECT_EQ(k.Label6[1].caption(), std::to_string(c.points));
    EXPECT_EQ(k.Label2->caption(), std::to_string(c.points) + " T0.40");
    EXPECT_EQ(m().board[static_cast<size_t>(c.n)], 1);
    // On an empty board next is 1: the number goes to index 0, index 1 stays 0 as the end of the
    // list, and coveredNext becomes 2.
    EXPECT_EQ(k.coveredList[static_cast<size_t>(next - 1)], c.n);
    EXPECT_EQ(k.coveredList[static_cast<size_t>(next)], 0);
    EXPECT_EQ(k.coveredNext, next + 1);
    EXPECT_FALSE(k.Label1[c.n].visible());
    // The number's label gives way to a counter at the same index; the picture is only worth
    // comparing if the counter is shown.
    ASSERT_TRUE(k.Image1[c.n].visible());
    EXPECT_EQ(k.Image1[c.n].picture(), k.readPicture(c.counter));
    EXPECT_EQ(k.Image3->picture(), k.readPicture(c.marker));
    EXPECT_FLOAT_EQ(k.Image3->left(), k.Image1[c.n].left());
    EXPECT_FLOAT_EQ(k.Image3->top(), k.Image1[c.n].top());
    // The marker is already placed on the counter but still hidden; timer 9 shows it for the first
    // time 200 ms later.
    EXPECT_FALSE(k.Image3->visible());
    const std::vector<std::string> wav =
        c.sound ? std::vector<std::string>{"cupdice", c.wav} : std::vector<std::string>{};
    // The first sound belongs to the throw, the second to the move. A bonus sound replaces the
    // band's own sound, so there are never three.
    EXPECT_EQ(sounds(), wav);
    EXPECT_EQ(timer(2).running(), c.flashTimer == 2);
    EXPECT_EQ(timer(4).running(), c.flashTimer == 4);
    EXPECT_FALSE(timer(7).running()); // the clock stopped at the click
    // No time passes between the throw and the click, so the clock still shows the full 60
    // seconds.
    EXPECT_EQ(k.Label12[0].caption(), "60");
    EXPECT_TRUE(timer(9).running());
    // This is the wait before the next turn starts; it runs alongside the marker and any bonus
    // flash.
    EXPECT_TRUE(timer(1).running());
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardLegalMove,
                         ::testing::Values(
                             // One number of each band without a bonus: its band's points and sound.
                             LegalCase{1,
                                       {},
                                       true,
                                       10,
                                       "click1",
                                       0,
                                       media::counterPicture("co", "bl", false),
                                       media::markerPicture("co", false)},
                             LegalCase{20,
                                       {},
                                       true,
                                       20,
                                       "click",
                                       0,
                                       media::counterPicture("cy", "bl", false),
                                       media::markerPicture("cy", false)},
                             LegalCase{40,
                                       {},
                                       true,
                                       50,
                                       "space",
                                       0,
                                       media::counterPicture("ye", "bl", false),
                                       media::markerPicture("ye", false)},
                             LegalCase{50,
                                       {},
                                       true,
                                       100,
                                       "key",
                                       0,
                                       media::counterPicture("bl", "bl", false),
                                       media::markerPicture("bl", false)},
                             LegalCase{70,
                                       {},
                                       true,
                                       200,
                                       "boom",
                                       0,
                                       media::counterPicture("gr", "bl", false),
                                       media::markerPicture("gr", false)},
                             LegalCase{85,
                                       {},
                                       true,
                                       300,
                                       "subping",
                                       0,
                                       media::counterPicture("ma", "bl", false),
                                       media::markerPicture("ma", false)},
                             LegalCase{95,
                                       {},
                                       true,
                                       500,
                                       "laser3",
                                       0,
                                       media::counterPicture("re", "bl", false),
                                       media::markerPicture("re", false)},
                             // A special number without a triangle: band points and sound, the "2" pictures.
                             LegalCase{7,
                                       {3},
                                       true,
                                       10,
                                       "click1",
                                       0,
                                       media::counterPicture("co", "bl", true),
                                       media::markerPicture("co", true)},
                             // Triangles, with the other player's counters.
                             LegalCase{18,
                                       {12, 17},
                                       true,
                                       120,
                                       "cash",
                                       2,
                                       media::counterPicture("cy", "bl", false),
                                       media::markerPicture("cy", false)},
                             LegalCase{17,
                                       {12, 18},
                                       true,
                                       220,
                                       "cheer2",
                                       4,
                                       media::counterPicture("cy", "bl", true),
                                       media::markerPicture("cy", true)},
                             LegalCase{2,
                                       {1, 3},
                                       true,
                                       210,
                                       "cheer2",
                                       4,
                                       media::counterPicture("co", "bl", true),
                                       media::markerPicture("co", true)},
                             LegalCase{100,
                                       {98, 99},
                                       true,
                                       600,
                                       "cash",
                                       2,
                                       media::counterPicture("re", "bl", false),
                                       media::markerPicture("re", false)},
                             // Without sound the flashes still run.
                             LegalCase{18,
                                       {12, 17},
                                       false,
                                       120,
                                       "",
                                       2,
                                       media::counterPicture("cy", "bl", false),
                                       media::markerPicture("cy", false)},
                             LegalCase{17,
                                       {12, 18},
                                       false,
                                       220,
                                       "",
                                       4,
                                       media::counterPicture("cy", "bl", true),
                                       media::markerPicture("cy", true)}),
                         [](const auto &info) {
                             // 18 and 17 appear both with and without sound. Test names within a
                             // suite must be unique, so the silent ones get a suffix.
                             return moveName(info.param.n, info.param.covered) +
                                    (info.param.sound ? "" : "_silent");
                         });

TEST_F(BoardMove, EachMoveScoresForItsMover)
{
    start(3);
    playAndWait(40);
    playAndWait(50);
    playAndWait(60);
    // The fourth move is Blue's again: 50 for 40 and 50 for 45 add up to 100, the same total that
    // Red and the third player reach with one move each.
    playAndWait(45);
    EXPECT_EQ(b().playerScore1, 100);
    EXPECT_EQ(b().playerScore2, 100);
    EXPECT_EQ(b().playerScore3, 100);
    EXPECT_EQ(b().Label6[2].caption(), "100");
    EXPECT_EQ(m().board[45], 1);
    EXPECT_EQ(m().board[50], 2);
    EXPECT_EQ(m().board[60], 3);
    // The first colour code follows the number's band and the second the player. 60 lies in the
    // same band as 50, hence "bl", and "gr" is the third player.
    EXPECT_EQ(b().Image1[60].picture(), b().readPicture(media::counterPicture("bl", "gr", false)));
}

TEST_F(BoardMove, AnIllegalMoveLosesTheTurn)
{
    start(2, true, 30);
    // The click on 40 counts as illegal here. It costs the turn but must leave no trace on the
    // board, in the score or in the covered list.
    play(40, false);
    kwi1 &k = b();
    EXPECT_EQ(k.turnCounter, 0);
    EXPECT_EQ(k.playerScore1, 0);
    // The box stays empty and does not show "0", because nothing was written to it.
    EXPECT_EQ(k.Label6[1].caption(), "");
    EXPECT_TRUE(k.Label1[40].visible());
    EXPECT_FALSE(k.Image1[40].visible());
    EXPECT_EQ(m().board[40], 0);
    // 1 is the position of the first entry, so the covered list is still empty.
    EXPECT_EQ(k.coveredNext, 1);
    // The message takes the place of Label13 and of all the clock labels until the turn start
    // brings back those that the two players use.
    EXPECT_TRUE(k.Label10->visible());
    EXPECT_FALSE(k.Label13->visible());
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(k.Label12[i].visible()) << i;
    EXPECT_EQ(sounds(), (std::vector<std::string>{"cupdice", "boink"}));
    EXPECT_FALSE(timer(7).running());
    EXPECT_TRUE(timer(1).running());
    EXPECT_EQ(k.Label4[0].caption(), "6"); // the dice stay shown
    advance(2000);
    EXPECT_FALSE(k.Label10->visible());
    EXPECT_TRUE(k.Label13->visible());
    EXPECT_TRUE(k.Label12[0].visible());
    EXPECT_TRUE(k.Label12[1].visible());
    EXPECT_EQ(k.Label2->caption(), turnCaption(2));
}

// The order matters: the values index the table of names at the end of the suite, so a new moment
// has to be added at the same place in both.
enum class When { BeforeTheThrow, WhileRolling, DuringTheTurnStart, AfterTheEnd };

class BoardMoveIgnored : public BoardMove, public ::testing::WithParamInterface<When>
{
};

TEST_P(BoardMoveIgnored, AClickOutsideItsMomentDoesNothing)
{
    start(2, true);
    switch (GetParam()) {
    case When::BeforeTheThrow:
        break;
    case When::WhileRolling:
        // The click starts the roll without waiting for it to finish. After 1600 ms one die is
        // shown and the others are still to come, so no number can be played yet.
        click(b().Label3[kwi1::kThrowDice]);
        advance(1600); // rolling, one die shown
        ASSERT_TRUE(b().Label4[0].enabled());
        break;
    case When::DuringTheTurnStart:
        // Halfway through the 2000 ms wait: Blue's move is done and Red's turn has not begun.
        play(40);
        advance(1000);
        break;
    case When::AfterTheEnd:
        // With the chain laid, playing 100 completes it, and the turn start included in
        // playAndWait ends the game.
        cover(chainBut100());
        playAndWait(100);
        ASSERT_GT(b().gameOver, 0);
        break;
    }
    // Every number is marked as makeable, so the click can only be refused because of the moment
    // and not because 60 does not fit the dice.
    std::fill(b().allowed.begin(), b().allowed.end(), 1.0);
    // The counter differs from moment to moment, so it is compared with its value just before the
    // click and not with a fixed number.
    const int16_t turn = b().turnCounter;
    const auto played = h->sound.played.size();
    click(b().Label1[60]);
    EXPECT_EQ(b().turnCounter, turn);
    EXPECT_TRUE(b().Label1[60].visible());
    EXPECT_EQ(m().board[60], 0);
    // An unchanged count also rules out the sound of an illegal move: the click is ignored, not
    // punished.
    EXPECT_EQ(h->sound.played.size(), played);
}

INSTANTIATE_TEST_SUITE_P(Moments, BoardMoveIgnored,
                         ::testing::Values(When::BeforeTheThrow, When::WhileRolling, When::DuringTheTurnStart,
                                           When::AfterTheEnd),
                         // In parentheses: the macro would split the names' list at its commas.
                         ([](const auto &info) {
                             static constexpr const char *kWhen[] = {"BeforeTheThrow", "WhileRolling",
                                                                     "DuringTheTurnStart", "AfterTheEnd"};
                             return std::string(kWhen[static_cast<int>(info.param)]);
                         }));

TEST_F(BoardMove, ACounterTakesNoClick)
{
    start(2);
    playAndWait(40);
    throwDice();
    // As 40 is marked makeable again, only the counter lying on it can keep the click from
    // becoming a move.
    std::fill(b().allowed.begin(), b().allowed.end(), 1.0);
    click(b().Image1[40]);
    // 0 is the value Blue's move left behind; a move by Red, the second of two players, would have
    // raised it to 1.
    EXPECT_EQ(b().turnCounter, 0);
}

TEST_F(BoardMove, TheMarkerBlinksFiveTimesAndEndsHidden)
{
    start(2);
    play(40);
    std::string seen;
    // 21 samples, one every 100 ms. The marker changes every 200 ms, so each state fills two
    // samples, and the tenth change, at 2000 ms, hides it for good. The last sample, at 2100 ms,
    // shows that it stays hidden.
    for (int t = 100; t <= 2100; t += 100) {
        advance(100);
        seen += b().Image3->visible() ? '#' : '.';
    }
    // Shown at 200, 600, 1000, 1400 and 1800 ms, hidden 200 ms later.
    EXPECT_EQ(seen, ".##..##..##..##..##..");
    EXPECT_FALSE(timer(9).running());
    // The step is back at 0, so the next move's marker starts its five blinks from the beginning.
    EXPECT_EQ(b().markerBlinkStep, 0);
}

// A counter or marker picture that cannot be read: the move still runs to its end.
class BoardMoveMissingPicture : public BoardMove
{
  protected:
    // This does not call the base class's SetUp, so it sets the language and fills the neighbour
    // table itself. The files are changed before the application is made on the copy's path.
    void SetUp() override
    {
        // Two different failures: the counter's file is absent, while the marker's file exists but
        // does not hold a picture.
        copy.remove(media::counterPicture("ye", "bl", false));
        copy.write(media::markerPicture("ye", false), "not a picture");
        makeApp(copy.path());
        setLanguage(0);
        for (int n = 1; n <= 100; ++n) {
            const auto row = BoardGeometry::neighbourRow(n);
            std::copy(row.begin(), row.end(), m().connArray[static_cast<size_t>(n - 1)].begin());
        }
    }
    // A member and not a local of SetUp, because the pictures are read from this copy later,
    // during the move in the test body.
    DataCopy copy;
};

TEST_F(BoardMoveMissingPicture, ScoresCoversAndLogsIt)
{
    start(2, true);
    // Capturing covers the move alone, so the two file names found in the log must come from it
    // and not from starting the game.
    testing::internal::CaptureStderr();
    play(40);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(media::counterPicture("ye", "bl", false)), std::string::npos) << log;
    EXPECT_NE(log.find(media::markerPicture("ye", false)), std::string::npos) << log;
    EXPECT_EQ(b().playerScore1, 50);
    EXPECT_EQ(b().Label6[1].caption(), "50");
    EXPECT_EQ(m().board[40], 1);
    EXPECT_EQ(b().coveredList[0], 40);
    EXPECT_FALSE(b().Label1[40].visible());
    // The counter is shown although it has no picture, so hexagon 40 counts as covered and its
    // number stays hidden.
    EXPECT_TRUE(b().Image1[40].visible());
    EXPECT_FALSE(b().Image1[40].hasPicture());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"cupdice", "space"}));
    // The failed reads must not stop the turn: after the usual wait it is Red's, and the dice can
    // be thrown.
    advance(2000);
    EXPECT_EQ(b().Label2->caption(), turnCaption(2));
    EXPECT_TRUE(b().Label3[kwi1::kThrowDice].enabled());
}

} // namespace
} // namespace kw::test
