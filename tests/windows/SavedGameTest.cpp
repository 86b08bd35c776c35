#include "core/SavedGame.h"
#include "board/kwi1.h"
#include "shell/Grey.h"
#include "shell/Titlefrm.h"
#include "support/Harness.h"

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
    const SavedGame::Captions c{"5000", {"220", "", "", ""}, {"41", "0", "2000", "2000"}};
    const std::string text = SavedGame::write(board, 2, 0, 5, c, 60, 1, 1);
    std::vector<std::string> ls;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = text.find("\r\n", pos);
        ls.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return ls;
}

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
    EXPECT_FALSE(board().Label6[2].enabled()); // out of time
    EXPECT_FALSE(board().Label5[6].visible()); // no note on the computer's colour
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
    EXPECT_FALSE(board().Label5[6].visible());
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
