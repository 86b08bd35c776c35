#include "core/SavedGame.h"
#include "board/kwi1.h"
#include "core/MediaFiles.h"
#include "shell/Grey.h"
#include "shell/Titlefrm.h"
#include "support/Harness.h"
#include "windows/BoardGame.h"

#include <filesystem>

namespace kw::test {
namespace {

// The lines of a saved game: two players with clocks, Blue on 1, 2 and 23 (a special number),
// Red on 50; Red has not scored and is out of time; turn 5, Red to move next.
std::vector<std::string> sampleLines()
{
    std::array<int16_t, 101> board{};
    board[1] = board[2] = board[23] = 1;
    board[50] = 2;
    // Red's empty score stands for no points yet and its clock "0" for no time left. The 2000
    // entries belong to players three and four, who are not in this game.
    const SavedGame::Captions c{"5000", {"220", "", "", ""}, {"41", "0", "2000", "2000"}};
    // The tests index the result from 0. Hexagon n has its number at 2n - 2 and its owner at 2n -
    // 1, filling 0 to 199. Then come players (200), computer level (201), turn counter (202), the
    // "5000" caption (203), four scores (204 to 207), time allowed (208), four clocks (209 to
    // 212), sound (213) and backdrop (214).
    const std::string text = SavedGame::write(board, 2, 0, 5, c, 60, 1, 1);
    std::vector<std::string> ls;
    // Relies on every line, the last included, ending in CR LF: the search for the next pair must
    // succeed for pos to move forward.
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = text.find("\r\n", pos);
        ls.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return ls;
}

// Puts CR LF after the last line too, as in the saved text. An empty list gives an empty string,
// which the damaged-file cases use for an empty file.
std::string join(const std::vector<std::string> &ls)
{
    std::string text;
    for (const std::string &l : ls)
        text += l + "\r\n";
    return text;
}

class Restart : public AppTest
{
  protected:
    // Sounds from the start itself are dropped, so a test sees only what its own clicks play.
    void startOnTitle()
    {
        app->start();
        h->sound.played.clear();
    }
    Module1 &m() { return app->module1; }
    kwi1 &board() { return app->kwi1; }
};

TEST_F(Restart, RestoresTheSavedPositionAndSettings)
{
    h->writeUserFile("lastgame.inf", join(sampleLines()));
    startOnTitle();
    m().soundOn = 0;
    click(*app->Titlefrm.Label6);

    EXPECT_FALSE(app->Titlefrm.isLoaded());
    ASSERT_TRUE(board().isVisible());
    EXPECT_TRUE(app->Grey.isVisible());
    EXPECT_EQ(h->soundNames(), std::vector<std::string>{"click"});
    EXPECT_EQ(m().restoringGame, 0);
    EXPECT_EQ(m().numPlayers, 2);
    EXPECT_EQ(m().timeAllowed, 60);
    EXPECT_EQ(board().turnCounter, 5);
    EXPECT_EQ(board().coveredNext, 5);
    EXPECT_EQ(board().coveredList[3], 50);
    EXPECT_TRUE(board().Timer1->timerEnabled());
    EXPECT_EQ(board().Timer1->interval(), 1);
    EXPECT_FALSE(board().Label1[23].visible());
    EXPECT_TRUE(board().Image1[23].visible());
    EXPECT_TRUE(board().Label1[24].visible());
    EXPECT_EQ(board().Label6[1].caption(), "220");
    EXPECT_EQ(board().Label6[2].caption(), "0"); // no points yet: now "0"
    EXPECT_TRUE(board().Label6[2].visible());
    EXPECT_FALSE(board().Label6[3].visible());
    EXPECT_EQ(board().playerScore1, 220);
    EXPECT_EQ(board().Label12[0].caption(), "41");
    EXPECT_TRUE(board().Label6[1].enabled());
    EXPECT_FALSE(board().Label6[2].enabled());                   // out of time
    EXPECT_FALSE(board().Label5[kwi1::kComputerNote].visible()); // no note on the computer's colour
}

TEST_F(Restart, APlayerOutOfTimeIsSkipped)
{
    auto ls = sampleLines();
    ls[202] = "4"; // Red, out of time, would be next
    h->writeUserFile("lastgame.inf", join(ls));
    startOnTitle();
    click(*app->Titlefrm.Label6);
    ASSERT_TRUE(board().isVisible());
    h->scheduler.advance(1);
    EXPECT_EQ(board().turnCounter, 5);
    EXPECT_EQ(board().Label3[kwi1::kThrowDice].foreColor(), Players::of(1).turnColour);
}

TEST_F(Restart, WithoutClocksOrBackdropAgainstTheComputer)
{
    auto ls = sampleLines();
    ls[201] = "2"; // level 2
    ls[208] = "0"; // no clocks
    ls[209] = ls[210] = ls[211] = ls[212] = "2000";
    ls[213] = "0"; // no sound
    ls[214] = "0"; // no backdrop
    h->writeUserFile("lastgame.inf", join(ls));
    startOnTitle();
    click(*app->Titlefrm.Label6);
    ASSERT_TRUE(board().isVisible());
    EXPECT_FALSE(app->Grey.isLoaded());
    EXPECT_TRUE(h->sound.played.empty());
    EXPECT_EQ(m().computerLevel, 2);
    EXPECT_TRUE(board().Label6[2].visible());
    EXPECT_TRUE(board().Label6[2].enabled());
    EXPECT_FALSE(board().Label12[0].visible());
    EXPECT_FALSE(board().Label5[kwi1::kComputerNote].visible());
}

TEST_F(Restart, AMissingCounterPictureLeavesItsHexagonBare)
{
    DataCopy data;
    data.remove(media::counterPicture("co", "bl", false));
    makeApp(data.path());
    h->writeUserFile("lastgame.inf", join(sampleLines()));
    startOnTitle();
    testing::internal::CaptureStderr();
    click(*app->Titlefrm.Label6);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(board().isVisible());
    EXPECT_FALSE(board().Label1[1].visible());
    EXPECT_FALSE(board().Image1[1].hasPicture());
    EXPECT_TRUE(board().Image1[2].hasPicture());
    EXPECT_EQ(board().Label6[1].caption(), "220");
    EXPECT_NE(log.find("kwi1.previousposition"), std::string::npos) << log;
}

// Each damaged file is refused whole: the title stays, nothing plays, the shared state is as it
// was.
TEST_F(Restart, ADamagedFileChangesNothing)
{
    struct Case
    {
        const char *name;
        int line; // 1-based line to replace, 0 for none
        const char *value;
        int keep; // lines kept, -1 all
    };
    const Case cases[] = {
        {"no file", 0, nullptr, -1},
        {"a folder in its place", 0, "<folder>", -1},
        {"empty file", 0, "", 0},
        {"truncated after line 150", 0, "", 150},
        {"no players", 201, "0", -1},
        {"seven players", 201, "7", -1},
        {"an owner 9", 4, "9", -1},
        {"computer level 5", 202, "5", -1},
        {"turn counter 0", 203, "0", -1},
        {"sound 3", 214, "3", -1},
        {"a clock beyond 16 bits", 210, "70000", -1},
        {"three seconds allowed", 209, "3", -1},
        {"players that are not a number", 201, "two", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new app for each case keeps the shared values set below from reaching the next one.
        makeApp(KW_BUILD_DATA_DIR);
        const std::string path = h->paths.resolve("lastgame.inf");
        if (c.value && std::string(c.value) == "<folder>") {
            std::filesystem::create_directories(path);
        } else if (c.value) {
            auto ls = sampleLines();
            if (c.line) ls[static_cast<size_t>(c.line - 1)] = c.value;
            if (c.keep >= 0) ls.resize(static_cast<size_t>(c.keep));
            h->writeUserFile("lastgame.inf", join(ls));
        }
        startOnTitle();
        // These values differ from the file's 2 players, 60 seconds and free hexagon 7, so even a
        // partly copied file would show. Sound is on so that a click played before the refusal
        // would be recorded.
        m().numPlayers = 3;
        m().board[7] = 3;
        m().soundOn = 1;
        m().timeAllowed = 100;
        click(*app->Titlefrm.Label6);
        EXPECT_TRUE(app->Titlefrm.isVisible());
        EXPECT_FALSE(board().isLoaded());
        EXPECT_TRUE(h->sound.played.empty());
        EXPECT_EQ(m().numPlayers, 3);
        EXPECT_EQ(m().board[7], 3);
        // The file gives hexagon 1 to Blue; 0 here means that no part of its board was taken over.
        EXPECT_EQ(m().board[1], 0);
        EXPECT_EQ(m().timeAllowed, 100);
        EXPECT_EQ(m().restoringGame, 0);
        // The next new game starts on a cleared board.
        click(*app->Titlefrm.Label5);
        EXPECT_EQ(m().board[7], 0);
    }
}

} // namespace
} // namespace kw::test

namespace kw::test {
namespace {

// Splits a file the program wrote. A last line without CR LF gets a marker instead of passing
// unnoticed, so comparing it with the expected text fails.
std::vector<std::string> fileLines(const std::string &text)
{
    std::vector<std::string> ls;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            ls.push_back(text.substr(pos) + "<no CR LF>");
            break;
        }
        ls.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return ls;
}

class SaveOnExit : public BoardGame
{
  protected:
    void exitBoard() { click(b().Label3[kwi1::kExit]); }
    // The program run again on the same user folder, on its title screen; the texts are the
    // fixture's again.
    void runAgain()
    {
        app.reset();
        flushDeletes();
        app = std::make_unique<App>(h->services);
        app->start();
        setLanguage(0);
    }
    void restartInNextRun()
    {
        runAgain();
        click(*app->Titlefrm.Label6);
    }
};

// Three games against a file holding "old", which stays readable as long as nothing is saved. One
// move leaves the counter at 0 and saves nothing. Two moves would be enough, but gameOver prevents
// it. Only the third exit, with the counter at 1 and the game still running, replaces the file.
TEST_F(SaveOnExit, FromTheSecondTurnOnAndNotAfterTheEnd)
{
    h->writeUserFile("lastgame.inf", "old");
    start(2);
    playAndWait(1); // turn 0
    exitBoard();
    EXPECT_EQ(h->userFile("lastgame.inf"), "old");

    start(2);
    playAndWait(1);
    playAndWait(5); // turn 1
    b().gameOver = 1;
    exitBoard();
    EXPECT_EQ(h->userFile("lastgame.inf"), "old");

    start(2);
    playAndWait(1);
    playAndWait(5);
    exitBoard();
    EXPECT_NE(h->userFile("lastgame.inf"), "old");
}

TEST_F(SaveOnExit, WritesTheExactLines)
{
    start(3);
    playAndWait(1);  // Blue 10
    playAndWait(50); // Red 100
    exitBoard();
    const auto ls = fileLines(h->userFile("lastgame.inf"));
    // 100 hexagons at two lines each and 15 lines of settings.
    ASSERT_EQ(ls.size(), 215u);
    for (int n = 1; n <= 100; ++n) {
        EXPECT_EQ(ls[static_cast<size_t>(2 * n - 2)], std::to_string(n));
        const char *owner = n == 1 ? "1" : n == 50 ? "2" : "0";
        EXPECT_EQ(ls[static_cast<size_t>(2 * n - 1)], owner) << n;
    }
    const std::vector<std::string> tail(ls.begin() + 200, ls.end());
    // In order: three players, no computer, turn 1, the "5000" caption, the scores with blanks for
    // players yet to score, no time limit, four unused clocks, sound off and backdrop on.
    const std::vector<std::string> expected{"3", "0",    "1",    "5000", "10",   "100", "", "",
                                            "0", "2000", "2000", "2000", "2000", "0",   "1"};
    EXPECT_EQ(tail, expected);
}

// The inner "keep" folder makes the obstacle non-empty and later proves that it was not removed.
// The failure is only logged: the board still closes and the title comes back.
TEST_F(SaveOnExit, AFailedWriteLeavesTheOldFileAndExitGoesOn)
{
    // A folder in the file's place cannot be replaced by a file.
    std::filesystem::create_directories(h->paths.resolve("lastgame.inf") + "/keep");
    start(2);
    playAndWait(1);
    playAndWait(5);
    testing::internal::CaptureStderr();
    exitBoard();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::is_directory(h->paths.resolve("lastgame.inf") + "/keep"));
    EXPECT_NE(log.find("kwi1.savegame"), std::string::npos) << log;
    EXPECT_FALSE(b().isLoaded());
    EXPECT_TRUE(app->Titlefrm.isVisible());
}

// Exit in one run of the program, "Restart Previous Game" in the next, on the same user folder.
TEST_F(SaveOnExit, ComesBackExactlyInTheNextRun)
{
    start(2, true, 90, 0);
    playAndWait(1);
    playAndWait(50);
    playAndWait(2);
    advance(3000); // Red's clock runs while Red waits
    const std::string clockRed = b().Label12[1].caption();
    const std::string clockBlue = b().Label12[0].caption();
    exitBoard();

    restartInNextRun();
    ASSERT_TRUE(b().isVisible());
    EXPECT_EQ(b().turnCounter, 2);
    EXPECT_EQ(b().Label6[1].caption(), "20");
    EXPECT_EQ(b().Label6[2].caption(), "100");
    EXPECT_EQ(b().Label12[0].caption(), clockBlue);
    EXPECT_EQ(b().Label12[1].caption(), clockRed);
    EXPECT_EQ(m().timeAllowed, 90);
    EXPECT_EQ(m().soundOn, 1);
    EXPECT_EQ(m().board[2], 1);
    EXPECT_EQ(m().board[50], 2);
    EXPECT_FALSE(b().Label1[2].visible());
    // The turn start runs at once: Red, the player to move, is to throw.
    advance(1);
    EXPECT_EQ(b().Label3[kwi1::kThrowDice].foreColor(), Players::of(2).turnColour);
}

// A game against the computer left with the computer to move: in the next run it throws and
// plays by itself, at the saved level.
TEST_F(SaveOnExit, AComputerGameGoesOnWithTheComputersMoveInTheNextRun)
{
    start(2, false, 0, 3);
    play(1); // Blue, turn 0
    advance(2000 + revealMs() + 1000);
    ASSERT_EQ(b().turnCounter, 1); // the computer's first move
    advance(2000);
    play(5); // Blue, turn 2: Red moves next
    exitBoard();
    int redBefore = 0;
    for (int n = 1; n <= 100; ++n)
        redBefore += m().board[static_cast<size_t>(n)] == 2;
    ASSERT_EQ(redBefore, 1);

    runAgain();
    m().board = {};
    click(*app->Titlefrm.Label6);
    ASSERT_TRUE(b().isVisible());
    EXPECT_EQ(m().computerLevel, 3);
    EXPECT_FALSE(b().Label5[kwi1::kComputerNote].visible());
    EXPECT_EQ(b().turnCounter, 2);
    advance(1 + revealMs() + 1000);
    EXPECT_EQ(b().turnCounter, 3);
    int red = 0;
    for (int n = 1; n <= 100; ++n)
        red += m().board[static_cast<size_t>(n)] == 2;
    EXPECT_EQ(red, 2);
    EXPECT_NE(b().Label6[2].caption(), "0");
}

} // namespace
} // namespace kw::test

namespace kw::test {
namespace {

// Red completes the chain by covering 1, and the game ends at the next turn start, whether the
// players stay at the board or leave it before that turn start and restart the game in the next
// run of the program: either way the bonus, the boxes and the result are Red's.
struct ChainEnd
{
    const char *name;
    bool exitAndRestart;
    friend void PrintTo(const ChainEnd &c, std::ostream *os) { *os << c.name; }
};

class SaveOnExitChain : public SaveOnExit, public testing::WithParamInterface<ChainEnd>
{
};

TEST_P(SaveOnExitChain, TheBonusAndTheWinGoToTheFinisher)
{
    start(2);
    std::vector<int> chain = chainBut100(); // from 1 along the bottom row and up the right edge
    chain.erase(chain.begin());
    chain.push_back(100);
    for (size_t i = 0; i < chain.size(); ++i)
        cover({chain[i]}, static_cast<int16_t>(i % 2 + 1));
    playAndWait(4); // Blue 10, far from the chain
    play(1);        // Red 10, the last hexagon of the chain
    ASSERT_EQ(b().Label6[1].caption(), "10");
    ASSERT_EQ(b().Label6[2].caption(), "10");
    if (GetParam().exitAndRestart) {
        exitBoard(); // the turn start has not yet found the chain, so the game is saved
        restartInNextRun();
        ASSERT_TRUE(b().isVisible());
        advance(1);
    } else {
        advance(2000);
    }
    EXPECT_EQ(b().gameOver, 2);
    EXPECT_EQ(b().Label2->caption(), "T0.38");
    advance(2000);
    EXPECT_EQ(b().Label2->caption(), "T0.37 R0.40");
    EXPECT_EQ(b().Label6[1].caption(), "10");
    EXPECT_EQ(b().Label6[2].caption(), "510");
    advance(2000);
    EXPECT_EQ(b().gameOver, 2);
    EXPECT_EQ(b().Label2->caption(), "T0.32");
    EXPECT_EQ(b().Label2->foreColor(), Players::of(2).turnColour);
}

INSTANTIATE_TEST_SUITE_P(Ends, SaveOnExitChain,
                         testing::Values(ChainEnd{"PlayedOn", false}, ChainEnd{"AfterExitAndRestart", true}),
                         [](const testing::TestParamInfo<ChainEnd> &i) { return std::string(i.param.name); });

// Saved games at the top of the 16-bit turn counter: the next turn steps the counter back by a
// multiple of every player count, so the right player moves and the game is saved again.
class SaveOnExitAtTheLimit : public SaveOnExit
{
  protected:
    // Three players at turn 32767, Green to move; Green's clock as given.
    void restoreThreePlayers(const std::string &greenClock)
    {
        std::array<int16_t, 101> board{};
        board[50] = 1;
        const SavedGame::Captions c{"5000", {"100", "200", "300", ""}, {"60", "60", greenClock, "2000"}};
        h->writeUserFile("lastgame.inf", SavedGame::write(board, 3, 0, 32767, c, 60, 0, 0));
        restartInNextRun();
        ASSERT_TRUE(b().isVisible());
        advance(1);
    }
    // Blue, next after the step back, plays n; Red is to play, and Exit saves the turn after it.
    void blueMovesAndExits(int n, const std::string &blueBox)
    {
        playAndWait(n);
        EXPECT_EQ(b().Label6[1].caption(), blueBox);
        EXPECT_EQ(b().Label2->caption(), turnCaption(2));
        exitBoard();
        const auto saved = SavedGame::read(h->userFile("lastgame.inf"));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->turnCounter, 32757);
    }
};

TEST_F(SaveOnExitAtTheLimit, TheMoverAtTurn32767ScoresAndTheOrderGoesOn)
{
    restoreThreePlayers("60");
    EXPECT_EQ(b().Label2->caption(), turnCaption(3));
    playAndWait(20); // Green 20
    EXPECT_EQ(b().Label6[3].caption(), "320");
    EXPECT_EQ(b().Label6[2].caption(), "200");
    EXPECT_EQ(m().board[20], 3);
    EXPECT_EQ(b().turnCounter, 32756);
    EXPECT_EQ(b().Label2->caption(), turnCaption(1));
    blueMovesAndExits(30, "150");
}

TEST_F(SaveOnExitAtTheLimit, APlayerOutOfTimeSkippedAtTurn32767)
{
    restoreThreePlayers("0");
    EXPECT_EQ(b().turnCounter, 32756);
    EXPECT_EQ(b().Label2->caption(), turnCaption(1));
    blueMovesAndExits(20, "120");
    restartInNextRun();
    ASSERT_TRUE(b().isVisible());
    advance(1);
    EXPECT_EQ(b().Label2->caption(), turnCaption(2));
}

} // namespace
} // namespace kw::test
