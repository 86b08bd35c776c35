#include "board/highscores.h"
#include "core/HighScoreTable.h"
#include "core/SavedGame.h"
#include "fuzz/FileFuzz.h"
#include "services/TextFile.h"
#include "soak/BoardCheck.h"

namespace kw::fuzz {
namespace {

constexpr uint64_t kVariants = 500;

// A game of three players in its middle, with clocks.
std::string savedGame()
{
    std::array<int16_t, 101> board{};
    const int owners[][2] = {{1, 1},  {2, 2},  {3, 3},  {5, 1},  {12, 2},
                             {17, 3}, {18, 1}, {57, 2}, {97, 3}, {100, 1}};
    for (const auto &o : owners)
        board[static_cast<size_t>(o[0])] = static_cast<int16_t>(o[1]);
    const SavedGame::Captions captions{"57", {"120", "80", "45", ""}, {"20", "15", "3", "0"}};
    return SavedGame::write(board, 3, 0, 12, captions, 30, 1, 1);
}

// What a restore takes from the file into the shared state.
struct Taken
{
    std::array<int16_t, 101> board;
    int16_t numPlayers, computerLevel, timeAllowed, soundOn, savedTurn;
    std::array<int16_t, 5> savedScores, savedClocks;
    int hideDesktop;
    bool operator==(const Taken &) const = default;
    static Taken of(const Module1 &m)
    {
        return {m.board,     m.numPlayers,  m.computerLevel, m.timeAllowed, m.soundOn,
                m.savedTurn, m.savedScores, m.savedClocks,   m.hideDesktop};
    }
};

// "Restart Previous Game": a file that passes every check reopens its game on a consistent
// board; any other leaves the title screen up and the shared state as it was.
TEST_F(FileFuzz, SavedGameRestoresWholeOrNotAtAll)
{
    Module1 &m = app->module1;
    h->writeUserFile("lastgame.inf", savedGame());
    fuzz("lastgame.inf", userFile("lastgame.inf"), kVariants, [&](const Variant &v, uint64_t i) {
        if (!app->Titlefrm.isLoaded()) app->Titlefrm.show();
        const Taken before = Taken::of(m);
        ASSERT_TRUE(kw::test::clickAt(*app->Titlefrm.Label6));
        kw::test::flushDeletes();
        const auto saved = readable(v) ? SavedGame::read(v.bytes) : std::nullopt;
        EXPECT_EQ(m.restoringGame, 0);
        if (!saved) {
            EXPECT_TRUE(app->Titlefrm.isVisible());
            EXPECT_FALSE(app->kwi1.isVisible());
            EXPECT_TRUE(Taken::of(m) == before);
            return;
        }
        EXPECT_FALSE(app->Titlefrm.isLoaded());
        ASSERT_TRUE(app->kwi1.isVisible());
        EXPECT_EQ(m.board, saved->board);
        EXPECT_EQ(m.numPlayers, saved->numPlayers);
        EXPECT_EQ(soak::boardBroken(*app), "");
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(app->kwi1.Label6[p].visible(), p <= m.numPlayers);
        paintNow(app->kwi1, i);
        app->kwi1.unload();
        app->Grey.unload();
        kw::test::flushDeletes();
    });
}

// The high scores: every failure of the reading is passed over, the window lists what the
// tables hold, and Continue gives the board its buttons back.
TEST_F(FileFuzz, HighScoresListWhatWasRead)
{
    Module1 &m = app->module1;
    HighScoreTable::Names names;
    HighScoreTable::Scores scores{};
    for (int r = 0; r < 10; ++r) {
        names[static_cast<size_t>(r)] = "Player, \"" + std::to_string(r) + "\"";
        scores[static_cast<size_t>(r)] = static_cast<int16_t>(3000 - 250 * r);
    }
    h->writeUserFile("highscores.txt", HighScoreTable::write(names, scores));
    auto &w = app->highscores;
    fuzz("highscores.txt", userFile("highscores.txt"), kVariants, [&](const Variant &v, uint64_t i) {
        m.hsPendingRow = 0;
        auto wantNames = m.hsName;
        auto wantScores = m.hsScore;
        if (readable(v)) {
            // As the game reads a file of the user's folder: a line that is not UTF-8 is old text.
            InputFile f(h->paths, "highscores.txt");
            HighScoreTable::read(f.reader(), wantNames, wantScores);
        }
        w.show();
        EXPECT_EQ(m.hsName, wantNames);
        EXPECT_EQ(m.hsScore, wantScores);
        for (int r = 0; r < 10; ++r) {
            EXPECT_EQ(w.Label8[r].caption(), m.hsName[static_cast<size_t>(r)]);
            EXPECT_EQ(w.Label9[r].caption(), HighScoreTable::shownScore(m.hsScore[static_cast<size_t>(r)]));
        }
        EXPECT_FALSE(app->kwi1.Label3[kwi1::kExit].enabled());
        paintNow(w, i);
        ASSERT_TRUE(kw::test::clickAt(w.Label3[0]));
        kw::test::flushDeletes();
        EXPECT_FALSE(w.isLoaded());
        EXPECT_TRUE(app->kwi1.Label3[kwi1::kExit].enabled());
        EXPECT_TRUE(app->kwi1.Label3[kwi1::kNewGame].enabled());
    });
}

} // namespace
} // namespace kw::fuzz
