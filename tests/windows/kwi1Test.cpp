/*
 * Loads the board window under chosen settings and checks what its controls, fields and timers
 * then hold. The tests share one path: settings go into Module1, the board is loaded, and its
 * labels, images and fields are read back. The order matters, because the load step reads the
 * settings once and a board that is already loaded is not loaded again. The parameterised fixtures
 * build on Board, which prepares the application but leaves the loading to the test. A separate
 * fixture starts the application on a data copy with spoiled pictures, to show that the rest of
 * the load still runs.
 */
#include "core/Bands.h"
#include "core/LanguageSets.h"
#include "core/MediaFiles.h"
#include "support/Harness.h"

#include <QImage>
#include <cmath>
#include <functional>

namespace kw::test {
namespace {

// Text tables with "T<language>.<row>" and "R<language>.<row>" in every cell, so each
// caption shows where it came from.
void fillTexts(Module1 &m, int lang)
{
    // The tables are filled for each language, not just the chosen one, so a caption taken from
    // the wrong language shows up as a wrong tag: "T2.26" is interface row 26 of language 2.
    for (int l = 0; l < LanguageSet::kCount; ++l) {
        for (int row = 1; row <= 40; ++row)
            m.uiText.set(l, row, "T" + std::to_string(l) + "." + std::to_string(row));
        for (int row = 1; row <= 64; ++row)
            m.rulesText.set(l, row, "R" + std::to_string(l) + "." + std::to_string(row));
    }
    // The tables and the language number must be in place before the copy, which fills fields such
    // as blueText; with language 3 that one becomes "R3.37".
    m.langIndex = lang;
    m.copyLanguageTexts();
}

// Prepares an application with tagged texts and two players, but leaves the board unloaded so that
// a test can still change the settings or dirty the fields.
class Board : public AppTest
{
  protected:
    void SetUp() override
    {
        // The base step has to come first, because the next lines already use app.
        AppTest::SetUp();
        fillTexts(app->module1, 0);
        // A default for tests that do not care; the others overwrite it before they load the
        // board.
        app->module1.numPlayers = 2;
    }
    kwi1 &board() { return app->kwi1; }
    // Settings changed after this call no longer reach the load step, since a second call does not
    // load the board again.
    void loadBoard() { board().ensureLoaded(); }
    Module1 &m() { return app->module1; }
};

// One row per language: the layout fixes and the captions of textshow.
struct LanguageCase
{
    // Also the number in the expected text tags. A number that LanguageSet::find does not know
    // stands for a language without texts.
    int lang;
    float label2Left, label14Left, label14Width, label14Font;
    // The dice labels form two columns, 0 and 2 on the left, 1 and 3 on the right. The right
    // column is 600 twips further in each row of the table, for example 1680 and 2280.
    float dice02Left, dice13Left, label10Font;
    float throwFont, throwLeft, throwWidth;
    float label13Left, label13Width;
    // Whole status line, spelled out because the word order depends on the language: the player's
    // name (R row 37) comes first in some and the text (T row 26) in others.
    const char *turnCaption;
};

// Runs the same checks for each language row; the fixture itself adds nothing to Board.
class BoardLanguage : public Board, public ::testing::WithParamInterface<LanguageCase>
{
};

TEST_P(BoardLanguage, CaptionsAndLayoutFixes)
{
    const auto &c = GetParam();
    // Replaces the language 0 texts from SetUp, which must happen before the load writes the
    // captions.
    fillTexts(m(), c.lang);
    loadBoard();
    kwi1 &b = board();
    EXPECT_FLOAT_EQ(b.Label2->left(), c.label2Left);
    EXPECT_FLOAT_EQ(b.Label14->left(), c.label14Left);
    EXPECT_FLOAT_EQ(b.Label14->width(), c.label14Width);
    EXPECT_FLOAT_EQ(b.Label14->font().size, c.label14Font);
    // The index is streamed into the message, since both dice of a column are compared with the
    // same number.
    for (int i : {0, 2})
        EXPECT_FLOAT_EQ(b.Label4[i].left(), c.dice02Left) << i;
    for (int i : {1, 3})
        EXPECT_FLOAT_EQ(b.Label4[i].left(), c.dice13Left) << i;
    EXPECT_FLOAT_EQ(b.Label10->font().size, c.label10Font);
    EXPECT_FLOAT_EQ(b.Label3[kwi1::kThrowDice].font().size, c.throwFont);
    EXPECT_FLOAT_EQ(b.Label3[kwi1::kThrowDice].left(), c.throwLeft);
    EXPECT_FLOAT_EQ(b.Label3[kwi1::kThrowDice].width(), c.throwWidth);
    EXPECT_FLOAT_EQ(b.Label13->left(), c.label13Left);
    EXPECT_FLOAT_EQ(b.Label13->width(), c.label13Width);

    // Decides which captions to expect: tagged ones for a known language, empty ones for an
    // unknown one such as 9.
    const bool texts = LanguageSet::find(c.lang) != nullptr;
    const std::string T = "T" + std::to_string(c.lang) + ".";
    // Builds the expected interface caption: for language 3, ui(24) gives "T3.24", and for
    // language 9 an empty string.
    auto ui = [&](int row) { return texts ? T + std::to_string(row) : std::string(); };
    // Same for the rules table. The empty literal converts to std::string, so both branches of the
    // conditional have one type.
    auto rules = [&](int row) {
        return texts ? "R" + std::to_string(c.lang) + "." + std::to_string(row) : "";
    };
    EXPECT_EQ(b.Label3[kwi1::kExit].caption(), ui(5));
    EXPECT_EQ(b.Label3[kwi1::kNewGame].caption(), ui(30));
    EXPECT_EQ(b.Label3[kwi1::kThrowDice].caption(), ui(24));
    EXPECT_EQ(b.Label14->caption(), ui(25));
    EXPECT_EQ(b.Label10->caption(), ui(28));
    EXPECT_EQ(b.Label13->caption(), ui(27));
    // The colour names are compared with the Module1 fields, which are themselves tied to the
    // rules table by the check on blueText below.
    EXPECT_EQ(b.Label5[1].caption(), m().blueText);
    EXPECT_EQ(b.Label5[2].caption(), m().redText);
    EXPECT_EQ(b.Label5[3].caption(), m().greenText);
    EXPECT_EQ(b.Label5[4].caption(), m().yellowText);
    EXPECT_EQ(m().blueText, rules(37)); // the names come from the rules table
    EXPECT_EQ(b.Label2->caption(), c.turnCaption);
}

// The last argument turns each row into a test name. Names must be unique within the suite and
// made of letters, digits and underscores, so languageName has to give such a name for 9 too.
INSTANTIATE_TEST_SUITE_P(
    Languages, BoardLanguage,
    ::testing::Values(
        LanguageCase{0, 4680, 1320, 1815, 11.25f, 1680, 2280, 12, 15.75f, 1080, 2295, 2760, 1560,
                     "R0.37 T0.26"},
        LanguageCase{1, 4560, 1080, 1815, 11.25f, 1440, 2040, 11, 12, 1080, 1815, 2760, 1560, "T1.26 R1.37"},
        LanguageCase{2, 4560, 1080, 1815, 10, 1440, 2040, 12, 15.75f, 1080, 1815, 2760, 1560, "R2.37 T2.26"},
        LanguageCase{3, 4800, 1080, 2055, 10, 1680, 2280, 12, 14, 1080, 2295, 2760, 1560, "T3.26 R3.37"},
        LanguageCase{4, 4800, 1320, 1815, 11.25f, 1680, 2280, 12, 15.75f, 1080, 2295, 2760, 1560,
                     "T4.26 R4.37"},
        LanguageCase{5, 4440, 1200, 1565, 11.25f, 1440, 2040, 12, 15.75f, 1200, 1565, 2760, 1560,
                     "R5.37 T5.26"},
        LanguageCase{6, 4740, 1200, 1815, 11.25f, 1560, 2160, 11, 12, 1020, 2175, 3240, 1080, "R6.37 T6.26"},
        // A language without texts: design layout, empty captions, the design turn caption.
        LanguageCase{9, 4680, 1320, 1815, 11.25f, 1680, 2280, 12, 15.75f, 1080, 2295, 2760, 1560,
                     "Blue to Play"}),
    [](const auto &info) { return languageName(info.param.lang); });

struct ClockCase
{
    // A timeAllowed of 0 means a game without clocks, whatever the number of players.
    int16_t players, timeAllowed;
    int shown; // clocks 0..shown-1 visible
};

class BoardClocks : public Board, public ::testing::WithParamInterface<ClockCase>
{
};

// Clock labels count from 0 while players count from 1, so the clock of player 3 is Label12[2].
TEST_P(BoardClocks, ShownOnlyForThePlayersInTheGame)
{
    const auto &c = GetParam();
    m().numPlayers = c.players;
    m().timeAllowed = c.timeAllowed;
    loadBoard();
    // With 3 players and 120 allowed, clocks 0 to 2 are visible and read "120", while clock 3
    // stays hidden and keeps its design caption "2000".
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(board().Label12[i].visible(), i < c.shown) << i;
        EXPECT_EQ(board().Label12[i].caption(), i < c.shown ? std::to_string(c.timeAllowed) : "2000") << i;
    }
    // The heading goes with the clocks: it is hidden in an untimed game.
    EXPECT_EQ(board().Label13->visible(), c.timeAllowed != 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardClocks,
                         ::testing::Values(ClockCase{2, 0, 0}, ClockCase{4, 0, 0}, ClockCase{1, 600, 1},
                                           ClockCase{2, 600, 2}, ClockCase{3, 120, 3}, ClockCase{4, 1800, 4}),
                         [](const auto &info) {
                             // The names come from the values: {3, 120, 3} becomes "3players_120s"
                             // and {2, 0, 0} becomes "2players_untimed".
                             const ClockCase &c = info.param;
                             return std::to_string(c.players) + "players_" +
                                    (c.timeAllowed ? std::to_string(c.timeAllowed) + "s" : "untimed");
                         });

TEST_F(Board, NewGameLoadResetsTheFieldsAndLeavesTheTimersOff)
{
    // The fields are dirtied before the load, each with a value that differs from the one a new
    // game starts with. Without that, a field the load forgot to reset could pass unnoticed.
    kwi1 &b = board();
    b.turnCounter = 17;
    b.gameOver = 3;
    b.playerScore2 = 400;
    b.coveredList[0] = 12;
    b.coveredNext = 2;
    b.algCount2 = 55;
    b.flashStep = 4; // not the load step's
    // Owners and saved scores left from an earlier game are drawn only when restoring.
    m().board[5] = 2;
    // Index 0 belongs to no player; the 70 is Blue's. Since restoringGame is not set, it must not
    // reach Label6[1].
    m().savedScores = {0, 70, 0, 0, 0};
    loadBoard();
    EXPECT_TRUE(b.Label1[5].visible());
    EXPECT_FALSE(b.Image1[5].visible());
    EXPECT_EQ(b.Label6[1].caption(), "");
    // -1 stands for a new game before its first turn; the first completed turn brings it to 0.
    EXPECT_EQ(b.turnCounter, -1);
    EXPECT_EQ(b.gameOver, 0);
    EXPECT_EQ(b.playerScore2, 0);
    EXPECT_EQ(b.coveredList[0], 0);
    // The next free place is counted from 1 although the list is indexed from 0, so an empty list
    // has coveredNext 1 and a 0 in its first element.
    EXPECT_EQ(b.coveredNext, 1);
    EXPECT_EQ(b.algCount2, 0);
    EXPECT_EQ(b.flashStep, 4);

    // The array starts at 0 and the timer names at 1, so Timer4 is compared with intervals[3],
    // which is 250.
    const std::array<int, 11> intervals{2000, 250, 250, 250, 1000, 1000, 1000, 250, 200, 2000, 2000};
    for (int t = 1; t <= 11; ++t) {
        // The controls are looked up by name and come back as a general control. The cast is
        // unchecked and relies on these eleven names belonging to timers.
        auto &timer = static_cast<forms::Timer &>(b.control("Timer" + std::to_string(t)));
        EXPECT_EQ(timer.interval(), intervals[static_cast<size_t>(t - 1)]) << t;
        EXPECT_FALSE(timer.running()) << t;
    }
    EXPECT_FLOAT_EQ(b.width(), 12000);
    EXPECT_FLOAT_EQ(b.height(), 9000);
    EXPECT_EQ(b.backColor(), 0xD78731u);
    EXPECT_NE(b.backgroundPicture(), nullptr);
    EXPECT_FALSE(b.isVisible()); // the load never shows the board
}

// Positions in twips: label left/top, counter left/top.
struct PlaceCase
{
    // In the rows below, the counter lies 45 left of and 90 above the label's place. Number 100
    // differs: its counter is 30 to the left of the place given here.
    int n;
    double labelLeft, labelTop, counterLeft, counterTop;
};

class BoardPlaces : public Board, public ::testing::WithParamInterface<PlaceCase>
{
};

// The expected places follow from the board's steps: hexagon 2 is one step right of and one step
// above hexagon 1, so 240 + 407.898 = 647.898 and 7473 - 706.5 = 6766.5.
TEST_P(BoardPlaces, LabelAndCounterStandOnTheHexagon)
{
    const auto &c = GetParam();
    loadBoard();
    const forms::Label &l = board().Label1[c.n];
    const forms::Image &i = board().Image1[c.n];
    // The table holds the place for a label 480 wide. At a width of 540, number 100 moves left by
    // (540 - 480) / 2 = 30, to 11223.245. The real width is read because it depends on the font.
    double labelLeft = c.labelLeft;
    if (c.n == 100) // re-centred for its wider caption
        labelLeft -= (l.width() - 480) / 2.0;
    EXPECT_NEAR(l.left(), labelLeft, 0.01);
    EXPECT_NEAR(l.top(), c.labelTop, 0.01);
    EXPECT_NEAR(i.left(), c.counterLeft, 0.01);
    EXPECT_NEAR(i.top(), c.counterTop, 0.01);
    EXPECT_TRUE(l.visible());
    // The counter is already in place while hidden, so covering a number needs no further
    // positioning.
    EXPECT_FALSE(i.visible());
    EXPECT_EQ(l.caption(), std::to_string(c.n));
}

INSTANTIATE_TEST_SUITE_P(Hexagons, BoardPlaces,
                         ::testing::Values(PlaceCase{1, 240, 7473, 195, 7383},
                                           PlaceCase{2, 647.898, 6766.5, 602.898, 6676.5},
                                           PlaceCase{3, 1055.796, 7473, 1010.796, 7383},
                                           PlaceCase{46, 3911.082, 1114.5, 3866.082, 1024.5},
                                           PlaceCase{55, 7582.163, 7473, 7537.163, 7383},
                                           PlaceCase{100, 11253.245, 1114.5, 11223.245, 1024.5}),
                         [](const auto &info) { return "hexagon" + std::to_string(info.param.n); });

// What other windows ask of the board. An unloaded board is loaded by the request itself, so
// its load step runs then, with the settings of that moment; a loaded one is not loaded again.
struct RequestCase
{
    // Ends up as the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char *name;
    std::function<void(kwi1 &)> ask;
    // Runs after both tests below, once on a board loaded for three players and once for two. It
    // may therefore rest on nothing but the effect of the request.
    std::function<void(kwi1 &)> check;
};

class BoardRequest : public Board, public ::testing::WithParamInterface<RequestCase>
{
};

TEST_P(BoardRequest, LoadsAnUnloadedBoardFirst)
{
    // The test says nothing unless the board starts out unloaded, so it stops here otherwise.
    ASSERT_FALSE(board().isLoaded());
    m().numPlayers = 3;
    m().timeAllowed = 90;
    // Serves as a witness: the load step overwrites 77 with -1, so the value tells whether that
    // step ran.
    board().turnCounter = 77;
    GetParam().ask(board());
    ASSERT_TRUE(board().isLoaded());
    EXPECT_EQ(board().turnCounter, -1); // the load step ran, for a new game
    // The third clock exists only with the settings made just above, which shows that the load
    // used them and not those from SetUp.
    EXPECT_EQ(board().Label12[2].caption(), "90");
    EXPECT_TRUE(board().Label12[2].visible());
    EXPECT_FALSE(board().isVisible()); // loaded, not shown
    GetParam().check(board());
}

// The counterpart of the test above: here the 77 is written after the load and must survive the
// request, because a second load would reset it to -1.
TEST_P(BoardRequest, KeepsALoadedBoard)
{
    loadBoard();
    board().turnCounter = 77;
    GetParam().ask(board());
    EXPECT_EQ(board().turnCounter, 77);
    GetParam().check(board());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, BoardRequest,
    ::testing::Values(RequestCase{"show_players", [](kwi1 &b) { b.showPlayers(3); },
                                  [](kwi1 &b) {
                                      // Names and scores 1 to 3 are shown and 4 is hidden, even on
                                      // a board that was loaded for two players.
                                      for (int i = 1; i <= 4; ++i) {
                                          EXPECT_EQ(b.Label5[i].visible(), i <= 3) << i;
                                          EXPECT_EQ(b.Label6[i].visible(), i <= 3) << i;
                                      }
                                      EXPECT_FALSE(b.Label5[kwi1::kComputerNote].visible());
                                  }},
                      RequestCase{"write_computer_note", [](kwi1 &b) { b.setComputerNote("note"); },
                                  [](kwi1 &b) {
                                      // Writing the note and showing it are separate requests, so
                                      // the text is there while the label stays hidden.
                                      EXPECT_EQ(b.Label5[kwi1::kComputerNote].caption(), "note");
                                      EXPECT_FALSE(b.Label5[kwi1::kComputerNote].visible());
                                  }},
                      RequestCase{"show_computer_note", [](kwi1 &b) { b.showComputerNote(); },
                                  [](kwi1 &b) {
                                      EXPECT_TRUE(b.Label5[kwi1::kComputerNote].visible());
                                      // Player 2's name has to give way to the note, although the
                                      // board was loaded with at least two players.
                                      EXPECT_FALSE(b.Label5[2].visible());
                                  }},
                      RequestCase{"hold_off_leave_buttons", [](kwi1 &b) { b.enableLeaveButtons(false); },
                                  [](kwi1 &b) {
                                      EXPECT_FALSE(b.Label3[kwi1::kExit].enabled());
                                      EXPECT_FALSE(b.Label3[kwi1::kNewGame].enabled());
                                      // Holding off the two leave buttons must not touch the throw
                                      // button.
                                      EXPECT_TRUE(b.Label3[kwi1::kThrowDice].enabled());
                                  }},
                      RequestCase{"give_back_leave_buttons",
                                  [](kwi1 &b) {
                                      // Switched off first, so that the second call has something
                                      // to undo; the case above proves that the first call works.
                                      b.enableLeaveButtons(false);
                                      b.enableLeaveButtons(true);
                                  },
                                  [](kwi1 &b) {
                                      EXPECT_TRUE(b.Label3[kwi1::kExit].enabled());
                                      EXPECT_TRUE(b.Label3[kwi1::kNewGame].enabled());
                                  }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Board, GeometryFieldsAndLabel100AutoSized)
{
    loadBoard();
    kwi1 &b = board();
    // The steps belong to equilateral triangles: the vertical step is the horizontal one times the
    // square root of 3, 407.898 x 1.73205 = 706.5.
    EXPECT_NEAR(b.hexStepX, 407.898, 0.001);
    EXPECT_DOUBLE_EQ(b.hexStepY, 706.5);
    EXPECT_DOUBLE_EQ(b.boardLeft, 240);
    EXPECT_DOUBLE_EQ(b.boardTop, 7473);
    EXPECT_TRUE(b.Label1[100].autoSize());
    EXPECT_FALSE(b.Label1[99].autoSize());
    // Sized to "100" in the board's font, as the value key's auto-sized "100" is: 540 x 360.
    EXPECT_FLOAT_EQ(b.Label1[100].width(), b.Label7[3].width());
    EXPECT_FLOAT_EQ(b.Label1[100].height(), b.Label7[3].height());
    // Text measuring depends on the installed fonts, hence the tolerance of 15 twips, one pixel at
    // 96 dots per inch.
    EXPECT_NEAR(b.Label1[100].width(), 540, 15);
    EXPECT_NEAR(b.Label1[100].height(), 360, 15);
}

TEST_F(Board, TheValueKeyWritesEachBandsPointsOnItsBallHighestFirst)
{
    loadBoard();
    kwi1 &b = board();
    const char *const points[] = {"500", "300", "200", "100", "50", "20", "10"};
    for (int i = 0; i < static_cast<int>(std::size(points)); ++i) {
        EXPECT_EQ(b.Label7[i].caption(), points[i]) << i;
        const forms::Image &ball = b.Image2[i];
        // Together with the next line this keeps the text strictly within the height of its ball.
        EXPECT_GT(b.Label7[i].top(), ball.top()) << i;
        EXPECT_LT(b.Label7[i].top() + b.Label7[i].height(), ball.top() + ball.height()) << i;
    }
    // The seven labels have indices 0 to 6, so index 7 must not exist; otherwise the key would
    // have an entry that is not checked here.
    EXPECT_FALSE(b.Label7.exists(static_cast<int>(std::size(points))));
}

// Trial division up to the square root: for 97 the divisors 2 to 9 are tried, as 10 x 10 is
// already larger. 1 and below are not prime.
bool isPrime(int n)
{
    if (n < 2) return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

TEST_F(Board, ExactlyThePrimesAreBlack)
{
    loadBoard();
    int black = 0;
    for (int n = 1; n <= 100; ++n) {
        const uint32_t fore = board().Label1[n].foreColor();
        EXPECT_EQ(fore, isPrime(n) ? 0x000000u : 0xE0E0E0u) << n;
        // The comparison adds 1 for each black number. There are 25 primes up to 100, so the total
        // also guards against a mistake in isPrime itself.
        black += fore == 0;
    }
    EXPECT_EQ(black, 25);
}

TEST_F(Board, RestoredLoadRebuildsTheCoveredListAndDrawsTheCounters)
{
    // Owners set in descending order of number: the list must come out ascending.
    const std::vector<std::pair<int, int16_t>> owners{{97, 2}, {55, 1}, {17, 3}, {7, 4}, {1, 1}};
    // The owner array is indexed by the number on the board, 1 to 100, and holds the player, 1 to
    // 4; 0 means the number is free.
    for (auto [n, p] : owners)
        m().board[static_cast<size_t>(n)] = p;
    m().numPlayers = 4;
    m().timeAllowed = 300;
    m().restoringGame = 1;
    m().savedTurn = 4;
    // Saved scores and clocks are indexed by player, with element 0 unused. Red has the highest
    // score but a clock of 0, which separates the two effects checked at the end.
    m().savedScores = {0, 120, 500, 0, 30};
    m().savedClocks = {0, 250, 0, 17, 1};
    loadBoard();
    kwi1 &b = board();

    EXPECT_EQ(b.turnCounter, 4);
    auto &t1 = static_cast<forms::Timer &>(b.control("Timer1"));
    // A restored game starts Timer1 at once with an interval of 1, where a new game leaves it off
    // at 2000.
    EXPECT_EQ(t1.interval(), 1);
    EXPECT_TRUE(t1.running());
    // Five numbers are covered, so the sixth element is still 0 and coveredNext, counted from 1,
    // is 6.
    const std::vector<int16_t> expected{1, 7, 17, 55, 97, 0};
    EXPECT_EQ(std::vector<int16_t>(b.coveredList.begin(), b.coveredList.begin() + 6), expected);
    EXPECT_EQ(b.coveredNext, 6);

    // The first code follows the number, the second its owner (1 "bl", 2 "re", 3 "gr", 4 "ye"),
    // and the flag is true for primes: 17 owned by player 3 gives "cy", "gr", true.
    const std::vector<std::pair<int, std::string>> pictures{{1, media::counterPicture("co", "bl", false)},
                                                            {7, media::counterPicture("co", "ye", true)},
                                                            {17, media::counterPicture("cy", "gr", true)},
                                                            {55, media::counterPicture("bl", "bl", false)},
                                                            {97, media::counterPicture("re", "re", true)}};
    for (const auto &[n, name] : pictures) {
        EXPECT_FALSE(b.Label1[n].visible()) << n;
        // Stops the test here if the counter is not shown, since comparing its picture would then
        // mean little.
        ASSERT_TRUE(b.Image1[n].visible()) << n;
        EXPECT_EQ(b.Image1[n].picture(), b.readPicture(name)) << n << " " << name;
    }
    EXPECT_TRUE(b.Label1[2].visible());
    EXPECT_FALSE(b.Image1[2].visible());
    EXPECT_FALSE(b.Image3->visible()); // no marker on a restored counter

    EXPECT_EQ(b.playerScore1, 120);
    EXPECT_EQ(b.playerScore2, 500);
    EXPECT_EQ(b.playerScore3, 0);
    EXPECT_EQ(b.playerScore4, 30);
    const std::array<const char *, 4> scores{"120", "500", "0", "30"};
    const std::array<const char *, 4> clocks{"250", "0", "17", "1"};
    for (int i = 0; i <= 3; ++i) {
        // Scores are labelled from 1 and clocks from 0, so player 1 has Label6[1] and Label12[0].
        EXPECT_EQ(b.Label6[i + 1].caption(), scores[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(b.Label12[i].caption(), clocks[static_cast<size_t>(i)]) << i;
        // The score is greyed by the clock and not by the points: Green has 0 points and 17 left
        // and stays enabled, while Red has 500 points and 0 left and does not.
        EXPECT_EQ(b.Label6[i + 1].enabled(), i != 1) << i; // Red ran out of time
    }
}

TEST_F(Board, RestoredLoadOfAnEmptyBoardGivesAnEmptyList)
{
    m().restoringGame = 1;
    m().savedTurn = 3;
    // The stale entry must be cleared even though no covered number is there to overwrite it.
    board().coveredList[0] = 40; // left from an earlier game
    loadBoard();
    EXPECT_EQ(board().coveredList[0], 0);
    EXPECT_EQ(board().coveredNext, 1);
    EXPECT_EQ(board().turnCounter, 3);
}

TEST_F(Board, MarkerStandsAboveTheCounters)
{
    loadBoard();
    kwi1 &b = board();
    // The test asks Qt which widget lies on top, and childAt passes over hidden widgets, so the
    // counter and the marker are both made visible below.
    b.show();
    forms::Image &counter = b.Image1[50];
    counter.setPicture(media::counterPicture("bl", "bl", false));
    counter.setVisible(true);
    b.Image3->setPicture(media::markerPicture("bl", false));
    // The marker is put exactly over the counter, so the two overlap and only their stacking order
    // decides the result.
    b.Image3->setLeft(counter.left());
    b.Image3->setTop(counter.top());
    b.Image3->setVisible(true);
    QWidget *w = counter.widget();
    // childAt expects coordinates of the client widget, so the counter's centre is translated into
    // them first.
    const QPoint centre = w->mapTo(b.clientWidget(), QPoint(w->width() / 2, w->height() / 2));
    EXPECT_EQ(b.clientWidget()->childAt(centre), b.Image3->widget());
}

struct TriangleCase
{
    int n;
    // Numbers whose labels are hidden before the check, which is how the window shows them as
    // covered.
    std::vector<int> covered;
    int16_t bonus;
};

class BoardTriangle : public Board, public ::testing::WithParamInterface<TriangleCase>
{
};

TEST_P(BoardTriangle, ReadsTheLabelsOfTheWindow)
{
    const auto &c = GetParam();
    loadBoard();
    // Only label visibility is changed and Module1's owners stay empty, so a bonus can come from
    // nothing but the labels.
    for (int k : c.covered)
        board().Label1[k].setVisible(false);
    EXPECT_EQ(board().checkkwimbo(static_cast<int16_t>(c.n)), c.bonus);
}

// The pair {25, 40} gives 0 for 33 although both numbers are covered: two covered numbers do not
// count unless they close a triangle with the one played. 50 with nothing covered gives 0 as well.
INSTANTIATE_TEST_SUITE_P(Cases, BoardTriangle,
                         ::testing::Values(TriangleCase{17, {12, 18}, 200}, TriangleCase{33, {25, 32}, 100},
                                           TriangleCase{33, {25, 40}, 0}, TriangleCase{100, {98, 99}, 100},
                                           TriangleCase{50, {}, 0}),
                         [](const auto &info) { return moveName(info.param.n, info.param.covered); });

// A board picture or ball that is missing or unreadable: the rest of the load still runs.
class BoardMissingPicture : public Board
{
  protected:
    // Does not call Board::SetUp, because the files must be spoiled before the application is made
    // on the copy. The texts and the player count are therefore set again here.
    void SetUp() override
    {
        copy.remove(media::kBoard);
        copy.remove(media::ballPicture("cy"));
        // Covers the second way to fail: the file exists but its content cannot be read as a
        // picture, while the two above are absent.
        copy.write(media::ballPicture("re"), "not a picture");
        makeApp(copy.path());
        fillTexts(app->module1, 0);
        app->module1.numPlayers = 2;
    }
    DataCopy copy;
};

// Each ball and counter passed over is logged under the step that asked for it (5 is a
// black number, so its counter is the special one).
TEST_F(BoardMissingPicture, LogsEveryPictureItPassesOver)
{
    // The arguments match the owner set below: number 5, player 2, black. The counter is asked for
    // only because a game is being restored.
    copy.remove(Bands::counterPicture(5, 2, true));
    m().restoringGame = 1;
    m().board[5] = 2;
    // The capture wraps just the load, so messages from starting the application do not mix with
    // those under test.
    testing::internal::CaptureStderr();
    loadBoard();
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string cannot = ": Cannot load picture: ";
    // The prefix names the step: the balls are read in Form_Load, the counters of a restored game
    // in previousposition.
    for (const std::string &line :
         {"kwimbo: kwi1.Form_Load" + cannot + media::ballPicture("cy"),
          "kwimbo: kwi1.Form_Load" + cannot + media::ballPicture("re"),
          "kwimbo: kwi1.previousposition" + cannot + Bands::counterPicture(5, 2, true)})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_FALSE(board().Image1[5].hasPicture());
}

TEST_F(BoardMissingPicture, LoadsWithoutItAndRunsEveryOtherStep)
{
    m().restoringGame = 1;
    m().board[5] = 2;
    m().timeAllowed = 60;
    loadBoard();
    kwi1 &b = board();
    EXPECT_EQ(b.backgroundPicture(), nullptr);
    EXPECT_EQ(b.backColor(), 0xD78731u);
    EXPECT_EQ(b.Label3[kwi1::kThrowDice].caption(), "T0.24");
    // Balls 0 and 5 are the two whose files were spoiled in SetUp; the others must keep their
    // pictures, so one failure may not end the loop over the balls.
    for (int i = 0; i < static_cast<int>(Bands::kBands.size()); ++i)
        EXPECT_EQ(b.Image2[i].hasPicture(), i != 0 && i != 5) << i;
    // From here on each line looks at a different part of the load: clocks, number colours,
    // hexagon places, restored counters and the covered list.
    EXPECT_TRUE(b.Label12[1].visible());
    EXPECT_EQ(b.Label1[2].foreColor(), 0x000000u);
    EXPECT_NEAR(b.Label1[100].top(), 1114.5, 0.01);
    EXPECT_FALSE(b.Label1[5].visible());
    // The counter's file is present in this test. Each test gets a new fixture and with it its own
    // copy, so the removal in the test above has no effect here.
    EXPECT_TRUE(b.Image1[5].hasPicture());
    EXPECT_EQ(b.coveredList[0], 5);
}

} // namespace
} // namespace kw::test
