/*
 * Plays throws on the board with a scripted random source and a scheduler whose time moves only
 * when a test advances it. A test starts a game, queues the dice faces, presses the throw button
 * and then advances to the moments when the dice and timers should change. The faces must be
 * queued before the press, because the throw is drawn at once and merely revealed later. Further
 * tests cover a board with one free number or none, the dice colours, the chart window, and
 * leaving the board at different moments of a turn.
 */
#include "windows/BoardGame.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace kw::test {
namespace {

class BoardThrow : public BoardGame
{
};

struct ThrowCase
{
    bool sound;
    int16_t turnCounter, level, timeAllowed;
    // Time at which the dice labels become enabled; the dice still have no values then.
    int firstRoll;
    // Times at which die 1 to 4 shows its value, on the same scale as now(). They are 250 apart,
    // and sound delays the whole sequence.
    std::array<int, 4> reveals;
    // Whether the computer's move timer (6) and the mover's clock (7) run after the fourth die.
    bool computerTimer, clock;
};

class BoardThrowTimeline : public BoardThrow, public ::testing::WithParamInterface<ThrowCase>
{
};

TEST_P(BoardThrowTimeline, RollsRevealsAndStartsTheMoversTimers)
{
    const auto &c = GetParam();
    start(2, c.sound, c.timeAllowed, c.level);
    // Loading a board sets this field to -1, so the case's value is written after the start.
    b().turnCounter = c.turnCounter;
    // The faces are taken in the order of the dice, so the labels must later read 2, 3, 5 and 6.
    for (int f : {2, 3, 5, 6})
        h->random.pushDie(f);
    click(b().Label3[kwi1::kThrowDice]);
    EXPECT_FALSE(b().Label3[kwi1::kThrowDice].enabled());
    EXPECT_EQ(sounds(), c.sound ? std::vector<std::string>{"cupdice"} : std::vector<std::string>{});
    EXPECT_EQ(h->random.reseeds, 1);
    EXPECT_TRUE(b().allowed[10]); // 2 + 3 + 5 = 10 .. every throw makes several numbers
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b().Label4[i].caption(), "") << i;

    // Stops one unit early and then takes the last one, which pins the change to the exact moment
    // and not just to some time before it.
    advance(c.firstRoll - 1);
    EXPECT_FALSE(b().Label4[0].enabled());
    advance(1);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(b().Label4[i].enabled()) << i;
    const std::array<const char *, 4> values{"2", "3", "5", "6"};
    for (int i = 0; i < 4; ++i) {
        // Advances to one unit before the reveal: from 1200 with a reveal at 1500 that is 299, and
        // the single step below brings the die out.
        advance(c.reveals[static_cast<size_t>(i)] - now() - 1);
        EXPECT_EQ(b().diceShown, i);
        // Neither the computer nor the clock may start while a die is still hidden, or the mover
        // would lose time during the roll.
        EXPECT_FALSE(timer(6).running());
        EXPECT_FALSE(timer(7).running());
        advance(1);
        EXPECT_EQ(b().diceShown, i + 1);
        EXPECT_EQ(b().Label4[i].caption(), values[static_cast<size_t>(i)]);
    }
    EXPECT_FALSE(timer(5).running());
    EXPECT_EQ(timer(6).running(), c.computerTimer);
    EXPECT_EQ(timer(7).running(), c.clock);
    // A little more time passes to show that the values stay as they are once the roll has ended.
    advance(5);
    EXPECT_FALSE(timer(8).running());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b().Label4[i].caption(), values[static_cast<size_t>(i)]) << i;
    EXPECT_FALSE(b().Label3[kwi1::kThrowDice].enabled()); // until the next turn start
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardThrowTimeline,
                         ::testing::Values(
                             // Blue's first throw, sound on and off.
                             ThrowCase{true, -1, 0, 0, 1200, {1500, 1750, 2000, 2250}, false, false},
                             ThrowCase{false, -1, 0, 0, 100, {300, 550, 800, 1050}, false, false},
                             // With clocks, the mover's clock starts at the fourth die.
                             ThrowCase{false, -1, 0, 60, 100, {300, 550, 800, 1050}, false, true},
                             // Red against the computer (the last turn's number even): its move timer starts.
                             ThrowCase{true, 0, 3, 60, 1200, {1500, 1750, 2000, 2250}, true, true},
                             // Blue against the computer: no computer move.
                             ThrowCase{true, 1, 3, 0, 1200, {1500, 1750, 2000, 2250}, false, false}),
                         [](const auto &info) {
                             // The turn enters the name only together with a level. A turn of -1
                             // would put a minus sign into it, which test names do not allow; the
                             // cases with a level use turns 0 and 1.
                             const ThrowCase &c = info.param;
                             std::string name = c.sound ? "sound" : "silent";
                             if (c.timeAllowed) name += "_clocks";
                             if (c.level)
                                 name += "_level" + std::to_string(c.level) + "_turn" +
                                         std::to_string(c.turnCounter);
                             return name;
                         });

TEST_F(BoardThrow, ADieThatIsNotDrawnShowsOneAtFirstAndKeepsItsValueLater)
{
    start(2);
    b().dice = {0, 0, 0, 0, 0}; // no throw since the program started
    // Die 1 has no repeat (k = 0) in both throws.
    h->random.pushDie(4);
    // A tiny random value makes die 1 come out undrawn, so no face is queued for it: the script
    // holds three faces for four dice.
    h->random.push({0.001});
    h->random.pushDie(4);
    h->random.pushDie(4);
    click(b().Label3[kwi1::kThrowDice]);
    // In a silent game the fourth die appears at 1050, so all the labels are filled by now.
    advance(1050);
    EXPECT_EQ(b().Label4[1].caption(), "1");

    // Makes 50 playable whatever the dice gave, so that the click ends the turn and a second throw
    // becomes possible.
    b().allowed[50] = 1;
    click(b().Label1[50]);
    advance(2000);
    b().dice[1] = 3; // as if a later throw had left a 3
    h->random.pushDie(2);
    h->random.push({0.0});
    h->random.pushDie(5);
    h->random.pushDie(6);
    click(b().Label3[kwi1::kThrowDice]);
    advance(1050);
    EXPECT_EQ(b().Label4[0].caption(), "2");
    // Die 1 is skipped again and shows the 3 stored before the throw. Only a stored 0, as in the
    // first throw, is shown as 1.
    EXPECT_EQ(b().Label4[1].caption(), "3");
    EXPECT_EQ(b().Label4[2].caption(), "5");
}

TEST_F(BoardThrow, ThrowsAgainUnseenWhileNoFreeNumberCanBeMadeAndPlaysTheCupOnce)
{
    start(2, true);
    cover(allBut({97}));
    // Four 1s cannot make 97; the second throw is the first one found that can.
    const std::array<int, 4> making97 = [this] {
        // Tries up to 6 x 6 x 6 x 6 = 1296 throws in order and takes the first that makes 97. It
        // uses its own NumberMaking, so the board's numbers are not touched.
        NumberMaking nm;
        for (int a = 1; a <= 6; ++a)
            for (int bb = 1; bb <= 6; ++bb)
                for (int c = 1; c <= 6; ++c)
                    for (int d = 1; d <= 6; ++d) {
                        nm.makeNumbers(static_cast<int16_t>(a), static_cast<int16_t>(bb),
                                       static_cast<int16_t>(c), static_cast<int16_t>(d));
                        if (nm.isAllowed(97)) return std::array<int, 4>{a, bb, c, d};
                    }
        // Four zeros mean that no throw makes 97; the assertion that follows stops the test in
        // that case.
        return std::array<int, 4>{};
    }();
    ASSERT_NE(making97[0], 0);
    // The useless throw is queued first and the useful one after it, so the board has to draw
    // twice to reach the second.
    for (int f : {1, 1, 1, 1})
        h->random.pushDie(f);
    for (int f : making97)
        h->random.pushDie(f);
    click(b().Label3[kwi1::kThrowDice]);
    EXPECT_TRUE(h->random.script.empty()); // both throws were drawn
    // Drawing again belongs to the same throw: one reseed and one cup sound, however many draws it
    // takes.
    EXPECT_EQ(h->random.reseeds, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"cupdice"});
    EXPECT_EQ(b().allowed[97], 1.0);
    advance(2250);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b().Label4[i].caption(), std::to_string(making97[static_cast<size_t>(i)])) << i;
}

TEST_F(BoardThrow, AFullBoardEndsTheThrowAfterOneDraw)
{
    start(2);
    // With no free number, no throw could ever be useful, so the repetition needs its own way out.
    cover(allBut({}));
    // A throw that never ended would hang the suite: give up loudly instead.
    std::atomic<bool> done{false};
    // The throw would block this thread, so the time is watched from another one. It gives up
    // after 500 waits of 10 ms, about 5 seconds, and ends early once done is set.
    std::thread watchdog([&] {
        for (int i = 0; i < 500 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!done) {
            std::fputs("the throw on a full board did not end\n", stderr);
            // Ends the process at once without destructors, because the main thread would still be
            // stuck in the throw and could not be joined.
            std::_Exit(1);
        }
    });
    for (int f : {1, 2, 3, 4})
        h->random.pushDie(f);
    // The handler is called directly and returns only when the throw has ended, which is what the
    // watchdog waits for.
    b().Label3_Click(kwi1::kThrowDice);
    // Must be set before the join; otherwise the watchdog would run to its limit and end the
    // process.
    done = true;
    watchdog.join();
    EXPECT_TRUE(h->random.script.empty());
    // The four dice fill elements 0 to 3, and the fifth stays 0.
    EXPECT_EQ(b().dice, (std::array<int16_t, 5>{1, 2, 3, 4, 0}));
    advance(1050);
    EXPECT_EQ(b().Label4[3].caption(), "4");
}

TEST_F(BoardThrow, TheDiceWearTheColourOfThePlayerOnTheStatusLine)
{
    struct Case
    {
        // The colour on the status line and the back and text colours the dice should take from
        // it.
        uint32_t status, back, fore;
    };
    // The first status colour is a paler shade than its dice, 0xFF8080 against 0xFF0000; the other
    // three are taken over unchanged. The text is white on the first two and black on the last
    // two.
    const Case cases[] = {{0xFF8080, 0xFF0000, 0xFFFFFF},
                          {0x0000FF, 0x0000FF, 0xFFFFFF},
                          {0x00FF00, 0x00FF00, 0x000000},
                          {0x00FFFF, 0x00FFFF, 0x000000}};
    for (const Case &c : cases) {
        start(4);
        // Set after the start and before the throw, so that the throw finds this colour on the
        // status line.
        b().Label2->setForeColor(c.status);
        b().Label3_Click(kwi1::kThrowDice);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(b().Label4[i].backColor(), c.back) << std::hex << c.status;
            EXPECT_EQ(b().Label4[i].foreColor(), c.fore) << std::hex << c.status;
        }
    }
}

TEST_F(BoardThrow, ThrowDiceCannotBePressedAgainWhileTheDiceRoll)
{
    start(2);
    click(b().Label3[kwi1::kThrowDice]);
    // A copy, so the values can be compared after the second click.
    const auto dice = b().dice;
    advance(500);
    click(b().Label3[kwi1::kThrowDice]);
    // A throw reseeds once, so a count still at 1 shows that the second click started nothing.
    EXPECT_EQ(h->random.reseeds, 1);
    EXPECT_EQ(b().dice, dice);
}

TEST_F(BoardThrow, NoBoardTimerRunsWhileTheBoardWaits)
{
    // With clocks, the mover's clock is all that runs while a number is awaited.
    for (const int16_t timeAllowed : {0, 60}) {
        start(2, true, timeAllowed);
        EXPECT_EQ(h->scheduler.runningCount(), 0) << timeAllowed; // waiting for the throw
        throwDice();
        advance(10);
        EXPECT_EQ(h->scheduler.runningCount(), timeAllowed == 0 ? 0 : 1) << timeAllowed;
        EXPECT_EQ(timer(7).running(), timeAllowed != 0);
        // Allows all the numbers from 1 up, so the click on 40 is accepted whatever was thrown.
        std::fill(b().allowed.begin() + 1, b().allowed.end(), 1.0);
        click(b().Label1[40]);
        advance(2000);
        // The first completed turn moves the counter from -1 to 0.
        EXPECT_EQ(b().turnCounter, 0);
        EXPECT_EQ(h->scheduler.runningCount(), 0) << timeAllowed; // Red waits for the throw
    }
}

TEST_F(BoardThrow, CheatChartOpensBesideTheGameAndComesForward)
{
    start(2, true);
    throwDice();
    const int16_t turn = b().turnCounter;
    click(*b().Label14);
    EXPECT_TRUE(app->Cheatchart.isVisible());
    EXPECT_TRUE(b().isVisible());
    EXPECT_EQ(b().turnCounter, turn);
    EXPECT_EQ(sounds(), std::vector<std::string>{"cupdice"}); // the chart makes no sound
    // Moves the chart off its starting position, so that opening it afresh would show.
    app->Cheatchart.HScroll1->setValue(5);
    click(*b().Label14);
    EXPECT_EQ(app->Cheatchart.HScroll1->value(), 5); // the open chart is only brought forward
    click(b().Label1[30]);
    EXPECT_FALSE(b().Label1[30].visible()); // the board still plays
}

// Exit and New Game at each moment of a turn: the board and the chart close, every board
// timer stops, and nothing is saved (no moment here has two turns counted).
enum class Moment { WaitingForThrow, Rolling, WaitingForNumber, TurnStart, MarkerAndFlash, Ended };

struct LeaveCase
{
    // Used directly as the index into Label3.
    int button; // 0 Exit, 1 New Game
    Moment moment;
};

class BoardLeave : public BoardThrow, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(BoardLeave, ClosesTheBoardAndTheChartAndStopsEveryTimer)
{
    const auto &c = GetParam();
    start(2, true, 60);
    // The chart is open in each case, because leaving the board has to close it as well.
    click(*b().Label14);
    switch (c.moment) {
    case Moment::WaitingForThrow:
        break;
    case Moment::Rolling:
        click(b().Label3[kwi1::kThrowDice]);
        // With sound the dice start to roll at 1200 and the first value shows at 1500, so 1300
        // falls between the two.
        advance(1300);
        break;
    case Moment::WaitingForNumber:
        throwDice();
        break;
    case Moment::TurnStart:
        // Does not wait after the move, so the start of the next turn is still pending when the
        // button is pressed.
        play(40);
        break;
    case Moment::MarkerAndFlash:
        cover({12, 17});
        play(18); // closes a triangle
        advance(300);
        break;
    case Moment::Ended:
        cover(chainBut100());
        playAndWait(100);
        // Makes sure that the game is really over; otherwise this case would only repeat an
        // earlier moment.
        ASSERT_GT(b().gameOver, 0);
        break;
    }
    // Off in the Ended case alone. Exit clicks even then, because the title screen turns sound on,
    // whereas New Game stays silent.
    m().soundOn = c.moment == Moment::Ended ? 0 : 1;
    // Drops the sounds of the game so far, so the list holds only what leaving the board plays.
    h->sound.played.clear();
    click(b().Label3[c.button]);
    // Carries out postponed deletions before the windows are checked.
    flushDeletes();
    EXPECT_FALSE(b().isLoaded());
    EXPECT_FALSE(app->Cheatchart.isLoaded());
    EXPECT_EQ(h->userFile("lastgame.inf"), "<missing>");
    if (c.button == 0) {
        EXPECT_TRUE(app->Titlefrm.isVisible());
        EXPECT_EQ(sounds(), std::vector<std::string>{"click"}); // the title screen turned sound on
    } else {
        EXPECT_TRUE(app->Startplay2.isVisible());
        EXPECT_EQ(sounds(),
                  c.moment == Moment::Ended ? std::vector<std::string>{} : std::vector<std::string>{"click"});
        EXPECT_EQ(b().coveredNext, 1);
        // The array runs from 0 to 100, so an empty board has 101 zeros.
        EXPECT_EQ(std::count(m().board.begin(), m().board.end(), 0), 101);
    }
    // Only the windows that are still open may have timers.
    app->Titlefrm.unload();
    // Both windows are unloaded whichever button was used, so a timer still running afterwards
    // would be left over from the board or the chart.
    app->Startplay2.unload();
    flushDeletes();
    EXPECT_EQ(h->scheduler.runningCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, BoardLeave,
    ::testing::Values(LeaveCase{0, Moment::WaitingForThrow}, LeaveCase{0, Moment::Rolling},
                      LeaveCase{0, Moment::WaitingForNumber}, LeaveCase{0, Moment::TurnStart},
                      LeaveCase{0, Moment::MarkerAndFlash}, LeaveCase{0, Moment::Ended},
                      LeaveCase{1, Moment::WaitingForThrow}, LeaveCase{1, Moment::Rolling},
                      LeaveCase{1, Moment::WaitingForNumber}, LeaveCase{1, Moment::TurnStart},
                      LeaveCase{1, Moment::MarkerAndFlash}, LeaveCase{1, Moment::Ended}),
    // In parentheses: the macro would split the names' list at its commas.
    ([](const auto &info) {
        // Indexed by the value of the enumeration, so the names must stay in the order of Moment.
        // {1, TurnStart} becomes "newGame_TurnStart".
        static constexpr const char *kMoments[] = {"WaitingForThrow", "Rolling",        "WaitingForNumber",
                                                   "TurnStart",       "MarkerAndFlash", "Ended"};
        return std::string(info.param.button == 0 ? "exit_" : "newGame_") +
               kMoments[static_cast<int>(info.param.moment)];
    }));

} // namespace
} // namespace kw::test
