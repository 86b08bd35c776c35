#include "board/highscores.h"
#include "app/ProcessSetup.h"
#include "board/kwi1.h"
#include "core/HighScoreTable.h"
#include "shell/Startplay2.h"
#include "shell/Titlefrm.h"
#include "support/Child.h"
#include "support/Harness.h"

#include <QDir>
#include <QWidget>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw::test {
namespace {

// The ten rows as a file of the game holds them: P0 900, P1 800 ... with zero rows at the end
// of each table.
std::string sampleFile()
{
    return "P0\r\n 900 \r\nP1\r\n 800 \r\nP2\r\n 700 \r\n\r\n 0 \r\n\r\n 0 \r\n"
           "C5\r\n 300 \r\n\"Smith, Jo\"\r\n 120 \r\n\r\n 0 \r\n\r\n 0 \r\n\r\n 0 \r\n";
}

class HighScores : public AppTest
{
  protected:
    void openFromSetUp()
    {
        app->start();
        click(*app->Titlefrm.Label5);
        soundsBefore = h->sound.played.size();
        click(*app->Startplay2.Label8);
    }
    highscores &w() { return app->highscores; }
    Module1 &m() { return app->module1; }
    size_t soundsBefore = 0;
};

TEST_F(HighScores, FromTheSetUpScreenShowsBothTablesAsInTheFile)
{
    h->writeUserFile("highscores.txt", sampleFile());
    openFromSetUp();
    ASSERT_TRUE(w().isVisible());
    EXPECT_TRUE(w().window()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w().Label2->caption(), "High Scores");
    EXPECT_EQ(w().Label6[0].caption(), "Open Play");
    EXPECT_EQ(w().Label6[1].caption(), "Play against the computer");
    EXPECT_EQ(w().Label3[0].caption(), "Continue");
    const char *names[] = {"P0", "P1", "P2", "", "", "C5", "Smith, Jo", "", "", ""};
    const char *scores[] = {" 900", " 800", " 700", "", "", " 300", " 120", "", "", ""};
    const float tops[] = {600, 960, 1320, 1680, 2040, 2760, 3120, 3480, 3840, 4200};
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(w().Label8[row].caption(), names[row]) << row;
        EXPECT_EQ(w().Label9[row].caption(), scores[row]) << row;
        EXPECT_TRUE(w().Label8[row].visible() && w().Label9[row].visible()) << row;
        EXPECT_FLOAT_EQ(w().Label8[row].top(), tops[row]) << row;
    }
    EXPECT_FALSE(w().Text1->visible());
    // The board is loaded hidden, its Exit and New Game disabled until Continue.
    ASSERT_TRUE(app->kwi1.isLoaded());
    EXPECT_FALSE(app->kwi1.isVisible());
    EXPECT_FALSE(app->kwi1.Label3[kwi1::kExit].enabled());
    EXPECT_FALSE(app->kwi1.Label3[kwi1::kNewGame].enabled());
    EXPECT_EQ(h->sound.played.size(), soundsBefore); // no sound

    h->writeUserFile("highscores.txt", "changed");
    click(w().Label3[0]);
    EXPECT_FALSE(w().isLoaded());
    EXPECT_EQ(h->userFile("highscores.txt"), "changed"); // Continue writes nothing
    EXPECT_TRUE(app->kwi1.Label3[kwi1::kExit].enabled());
    EXPECT_TRUE(app->kwi1.Label3[kwi1::kNewGame].enabled());
    EXPECT_EQ(h->soundNames().back(), "click");
}

TEST_F(HighScores, FirstStartWithoutAFileShowsEmptyRows)
{
    openFromSetUp();
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(w().Label8[row].caption(), "");
        EXPECT_EQ(w().Label9[row].caption(), "");
    }
    // A game started now leaves the window open on top of the new board.
    click(app->Startplay2.Label1[1]);
    EXPECT_TRUE(w().isVisible());
    EXPECT_TRUE(app->kwi1.isVisible());
}

TEST_F(HighScores, ADamagedFileIsReadAsFarAsItGoes)
{
    m().hsName[4] = "kept";
    m().hsScore[4] = 55;
    h->writeUserFile("highscores.txt", "A\r\n12abc\r\nB\r\nxyz\r\nC\r\n99999\r\nD\r\n");
    openFromSetUp();
    EXPECT_EQ(w().Label9[0].caption(), " 12");
    EXPECT_EQ(w().Label9[1].caption(), "");
    EXPECT_EQ(w().Label8[2].caption(), "C");
    EXPECT_EQ(w().Label8[3].caption(), "D");
    EXPECT_EQ(w().Label8[4].caption(), "kept");
    EXPECT_EQ(w().Label9[4].caption(), " 55");
}

// A pending entry as the end of a game leaves it: the row shifted, the window open.
class PendingEntry : public HighScores
{
  protected:
    void enter(int row, const std::string &name)
    {
        m().hsPendingRow = row + 1;
        w().show();
        w().Text1->setTop(w().Label8[row].top() - 60);
        w().Text1->setVisible(true);
        for (char ch : name)
            w().Text1->typeKey(static_cast<unsigned char>(ch));
    }
};

TEST_F(PendingEntry, ContinueStoresTheNameAndWritesTheWholeFile)
{
    app->kwi1.show();
    m().hsScore[0] = 350;
    enter(0, "Ann, \"the\" Best");
    EXPECT_FALSE(app->kwi1.Label3[kwi1::kExit].enabled());
    click(w().Label3[0]);
    EXPECT_EQ(m().hsPendingRow, 0);
    EXPECT_EQ(m().hsName[0], "Ann, \"the\" Best");
    std::string expected = "\"Ann, \"\"the\"\" Best\"\r\n 350 \r\n";
    for (int row = 1; row < 10; ++row)
        expected += "\r\n 0 \r\n";
    EXPECT_EQ(h->userFile("highscores.txt"), expected);
    EXPECT_TRUE(app->kwi1.Label3[kwi1::kExit].enabled());
}

TEST_F(PendingEntry, NamesReadBackAsTypedAndNoOtherRowMoves)
{
    const std::string names[] = {"Smith, Jo", "\"Quoted\" Kid", "  Blanks  "};
    const std::string back[] = {"Smith, Jo", "\"Quoted\" Kid", "Blanks"};
    for (int i = 0; i < 3; ++i) {
        m().hsScore[static_cast<size_t>(i)] = static_cast<int16_t>(900 - i);
        enter(i, names[i]);
        click(w().Label3[0]);
    }
    m().hsName = {};
    m().hsScore = {};
    w().show();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w().Label8[i].caption(), back[i]);
        EXPECT_EQ(w().Label9[i].caption(), " " + std::to_string(900 - i));
    }
    EXPECT_EQ(w().Label8[3].caption(), "");
}

// A write that cannot be made leaves the old file byte for byte, is logged, and Continue still
// closes the window and gives the board its buttons back: a full disk (a file-size limit of 0,
// no byte may be written) and a read-only user folder (root, which may write anywhere, is given
// up). Each in a child process, where the limit or the changed user stays.
TEST_F(PendingEntry, AFailedWriteKeepsTheOldFileAndTheGameGoesOn)
{
    for (const bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder ? "a read-only user folder" : "a full disk");
        makeApp(KW_BUILD_DATA_DIR);
        h->writeUserFile("highscores.txt", sampleFile());
        app->kwi1.show();
        m().hsScore[0] = 950;
        enter(0, "Zed");
        const std::string folder = h->userDir.path().toStdString();
        if (readOnlyFolder) {
            ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
        }
        const int rc = inChild(30, [&] {
            // The log goes to a pipe, which neither the limit nor the folder stops.
            int log[2];
            if (::pipe(log) != 0) return 9;
            ::dup2(log[1], 2);
            ::fcntl(log[0], F_SETFL, O_NONBLOCK);
            if (readOnlyFolder) {
                if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 9;
            } else {
                // The program's own set-up: without it the limit ends the child at the write.
                setUpProcess();
                const rlimit none{0, 0};
                if (::setrlimit(RLIMIT_FSIZE, &none) != 0) return 9;
            }
            click(w().Label3[0]);
            std::fflush(stderr);
            char buf[4096] = {};
            const ssize_t n = ::read(log[0], buf, sizeof buf - 1);
            const std::string logged(buf, n > 0 ? static_cast<size_t>(n) : 0);
            if (h->userFile("highscores.txt") != sampleFile()) return 2;
            if (logged.find("highscores.Label3_Click: ") == std::string::npos) return 3;
            if (w().isLoaded() || m().hsPendingRow != 0) return 4;
            if (!app->kwi1.Label3[kwi1::kExit].enabled() || !app->kwi1.Label3[kwi1::kNewGame].enabled())
                return 5;
            return 0;
        });
        ::chmod(folder.c_str(), 0700);
        EXPECT_EQ(rc, 0) << "2: the file changed, 3: nothing logged, 4: the window stayed, "
                            "5: the board's buttons stayed off, 9: the child could not be set up";
        EXPECT_EQ(h->userFile("highscores.txt"), sampleFile());
        EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files), QStringList{"highscores.txt"})
            << "no temporary file is left behind";
    }
}

} // namespace
} // namespace kw::test

namespace kw::test {
namespace {

// The end of a game hands its score boxes to the high-score check.
struct EntryCase
{
    const char *name;
    const char *file; // nullptr: no file
    int16_t level;
    std::array<const char *, 4> boxes;
    int pendingRow;                    // 0: nothing enters and the window stays shut
    std::array<const char *, 5> shown; // scores of the table concerned after the check
    float nameBoxTop;
};

std::ostream &operator<<(std::ostream &os, const EntryCase &c)
{
    return os << c.name;
}

class GameEntry : public HighScores, public ::testing::WithParamInterface<EntryCase>
{
};

const char *const kFullOpenPlay = "A\r\n 900 \r\nB\r\n 800 \r\nC\r\n 700 \r\nD\r\n 600 \r\nE\r\n 500 \r\n";

TEST_P(GameEntry, OpensTheWindowWithTheNameBoxOnTheNewRow)
{
    const EntryCase &c = GetParam();
    if (c.file) h->writeUserFile("highscores.txt", c.file);
    m().numPlayers = c.level ? 2 : 4;
    m().computerLevel = c.level;
    app->kwi1.show();
    for (int i = 0; i < 4; ++i)
        app->kwi1.Label6[i + 1].setCaption(c.boxes[static_cast<size_t>(i)]);
    app->kwi1.checkhighscore();
    EXPECT_EQ(m().hsPendingRow, c.pendingRow);
    ASSERT_EQ(w().isLoaded(), c.pendingRow != 0);
    if (!c.pendingRow) return;
    const int first = c.level ? 5 : 0;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w().Label9[first + i].caption(), c.shown[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(w().Text1->visible());
    EXPECT_FLOAT_EQ(w().Text1->top(), c.nameBoxTop);
    EXPECT_FALSE(app->kwi1.Label3[kwi1::kExit].enabled());
    EXPECT_FALSE(app->kwi1.Label3[kwi1::kNewGame].enabled());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, GameEntry, ::testing::Values(
    EntryCase{"first start solo 350", nullptr, 0, {"350", "", "", ""}, 1, {"350", "0", "0", "0", "0"}, 540},
    EntryCase{"900 900 400 0: one entry", nullptr, 0, {"900", "900", "400", "0"}, 1, {"900", "0", "0", "0", "0"}, 540},
    EntryCase{"nobody scored", nullptr, 0, {"", "", "", ""}, 0, {}, 0},
    EntryCase{"the person's score against the computer", nullptr, 2, {"150", "900", "", ""}, 6,
              {"150", "0", "0", "0", "0"}, 2700},
    EntryCase{"equal to the fifth row", kFullOpenPlay, 0, {"500", "", "", ""}, 0, {}, 0},
    EntryCase{"a new second best", kFullOpenPlay, 0, {"850", "", "", ""}, 2, {"900", "850", "800", "700", "600"}, 900}),
[](const auto &info) { return wordsName(info.param.name); });
// clang-format on

// Two copies of the game on one user folder, each with an entry waiting for its name when the
// other writes the file: the later Continue enters its score into the table as the file holds
// it then.
struct TwoCopiesCase
{
    const char *name;
    const char *file; // nullptr: no file
    const char *firstScore, *secondScore;
    std::array<const char *, 5> names; // rows 0..4 in the file at the end
    std::array<int16_t, 5> scores;
};

std::ostream &operator<<(std::ostream &os, const TwoCopiesCase &c)
{
    return os << c.name;
}

class TwoCopies : public HighScores, public ::testing::WithParamInterface<TwoCopiesCase>
{
  protected:
    // A copy's game ends with a score in open play and its entry waits for the name.
    static void endGame(App &copy, const char *score, const std::string &name)
    {
        copy.module1.numPlayers = 1;
        copy.module1.computerLevel = 0;
        copy.kwi1.show();
        copy.kwi1.Label6[1].setCaption(score);
        copy.kwi1.checkhighscore();
        ASSERT_NE(copy.module1.hsPendingRow, 0);
        for (char ch : name)
            copy.highscores.Text1->typeKey(ch);
    }
};

TEST_P(TwoCopies, NoEntryWrittenMeanwhileIsLost)
{
    const TwoCopiesCase &c = GetParam();
    if (c.file) h->writeUserFile("highscores.txt", c.file);
    Harness other;
    other.paths = Paths(KW_BUILD_DATA_DIR, h->userDir.path().toStdString());
    App second(other.services);
    endGame(*app, c.firstScore, "First");
    endGame(second, c.secondScore, "Second");
    click(w().Label3[0]);
    click(second.highscores.Label3[0]);
    EXPECT_FALSE(second.highscores.isLoaded());
    EXPECT_EQ(second.module1.hsPendingRow, 0);

    HighScoreTable::Names names;
    HighScoreTable::Scores scores{};
    ASSERT_EQ(HighScoreTable::read(h->userFile("highscores.txt"), names, scores), HighScoreTable::kRows);
    for (size_t row = 0; row < 5; ++row) {
        EXPECT_EQ(names[row], c.names[row]) << row;
        EXPECT_EQ(scores[row], c.scores[row]) << row;
    }
    second.end();
    flushDeletes();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TwoCopies, ::testing::Values(
    TwoCopiesCase{"first start", nullptr, "950", "900",
                  {"First", "Second", "", "", ""}, {950, 900, 0, 0, 0}},
    TwoCopiesCase{"both enter", "A\r\n 1000 \r\nB\r\n 800 \r\nC\r\n 700 \r\nD\r\n 600 \r\nE\r\n 500 \r\n",
                  "950", "900", {"A", "First", "Second", "B", "C"}, {1000, 950, 900, 800, 700}},
    TwoCopiesCase{"the second no longer qualifies", kFullOpenPlay, "550", "520",
                  {"A", "B", "C", "D", "First"}, {900, 800, 700, 600, 550}}),
    [](const ::testing::TestParamInfo<TwoCopiesCase> &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });
// clang-format on

TEST_F(HighScores, FirstStartSoloEntryIsWrittenByContinue)
{
    m().numPlayers = 1;
    app->kwi1.show();
    app->kwi1.Label6[1].setCaption("350");
    app->kwi1.checkhighscore();
    EXPECT_EQ(w().Label9[5].caption(), ""); // the other table as the load step shows it
    for (char ch : std::string("Ann"))
        w().Text1->typeKey(ch);
    click(w().Label3[0]);
    std::string expected = "Ann\r\n 350 \r\n";
    for (int row = 1; row < 10; ++row)
        expected += "\r\n 0 \r\n";
    EXPECT_EQ(h->userFile("highscores.txt"), expected);
    EXPECT_TRUE(app->kwi1.Label3[kwi1::kExit].enabled());
}

TEST_F(HighScores, AWindowLeftOpenIsNotLoadedAgain)
{
    h->writeUserFile("highscores.txt", sampleFile());
    openFromSetUp();
    click(w().Label3[0]);
    openFromSetUp(); // open again and leave it open
    // A game ends meanwhile, with an entry in Open Play.
    click(app->Startplay2.Label1[1]);
    app->kwi1.Label6[2].setCaption("750");
    h->writeUserFile("highscores.txt", "");
    app->kwi1.checkhighscore();
    EXPECT_EQ(m().hsPendingRow, 3);
    EXPECT_EQ(w().Label9[2].caption(), "750");
    EXPECT_EQ(w().Label9[3].caption(), "700");
    EXPECT_EQ(w().Label9[5].caption(), " 300"); // the other table as shown before
    EXPECT_TRUE(w().Text1->visible());
    EXPECT_TRUE(app->kwi1.Label3[kwi1::kExit].enabled()); // the load step did not run again
}

} // namespace
} // namespace kw::test
