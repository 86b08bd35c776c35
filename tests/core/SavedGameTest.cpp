/*
 * Holds the saved game text to its fixed layout of 215 lines and checks that reading yields either
 * a complete game or nothing. Most tests start from one good sample, split it into lines, alter
 * some by index and join them again, so a refusal can be traced to the altered line.
 */
#include "core/SavedGame.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace kw {
namespace {

// Splits at CR LF and keeps empty lines, since a line's position decides its meaning. A last piece
// without its line end gets a visible mark, so a missing terminator fails a comparison.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            out.push_back(text.substr(pos) + "<no CR LF>");
            break;
        }
        out.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

// The reverse of lines: each entry gets its CR LF back, and an empty list gives an empty text.
std::string join(const std::vector<std::string> &ls)
{
    std::string text;
    for (const std::string &l : ls)
        text += l + "\r\n";
    return text;
}

// A three-player game with clocks: Blue on 1 and 2, Red on 50, Green has not scored.
std::string sampleFile()
{
    std::array<int16_t, 101> board{};
    board[1] = 1;
    board[2] = 1;
    board[50] = 2;
    SavedGame::Captions c{"5000", {"30", "100", "", ""}, {"55", "0", "61", "2000"}};
    return SavedGame::write(board, 3, 0, 4, c, 90, 1, 0);
}

// Hexagon n takes two lines, its number at index 2n - 2 and its owner at 2n - 1, so hexagon 50
// stands at 98 and 99. The fifteen game settings follow from index 200.
TEST(SavedGameFile, WritesTheTwoHundredAndFifteenLines)
{
    const auto ls = lines(sampleFile());
    ASSERT_EQ(ls.size(), 215u);
    EXPECT_EQ(ls[0], "1");
    EXPECT_EQ(ls[1], "1");
    EXPECT_EQ(ls[4], "3");
    EXPECT_EQ(ls[5], "0");
    EXPECT_EQ(ls[98], "50");
    EXPECT_EQ(ls[99], "2");
    EXPECT_EQ(ls[198], "100");
    const std::vector<std::string> tail(ls.begin() + 200, ls.end());
    const std::vector<std::string> expected{"3",  "0",  "4", "5000", "30",   "100", "", "",
                                            "90", "55", "0", "61",   "2000", "1",   "0"};
    EXPECT_EQ(tail, expected);
}

TEST(SavedGameFile, ReadsBackWhatWasWritten)
{
    const auto g = SavedGame::read(sampleFile());
    // Stops the test here when nothing was read, as the lines below dereference the result.
    ASSERT_TRUE(g);
    EXPECT_EQ(g->board[1], 1);
    EXPECT_EQ(g->board[50], 2);
    EXPECT_EQ(g->board[3], 0);
    EXPECT_EQ(g->numPlayers, 3);
    EXPECT_EQ(g->turnCounter, 4);
    EXPECT_EQ(g->scores, (std::array<int16_t, 5>{0, 30, 100, 0, 0})); // an empty line reads as 0
    EXPECT_EQ(g->timeAllowed, 90);
    EXPECT_EQ(g->clocks, (std::array<int16_t, 5>{0, 55, 0, 61, 2000}));
    EXPECT_EQ(g->soundOn, 1);
    EXPECT_EQ(g->hideDesktop, 0);
}

// The limits depend on each other: owner 4 is refused because the sample has three players, and a
// computer level needs a game for two. Text that is not a number reads as 0 and is then judged
// like any 0, so it passes as an owner but fails as the number of players.
TEST(SavedGameFile, RefusesADamagedFileWhole)
{
    struct Case
    {
        const char *name;
        int line; // 1-based line to replace, 0 for none
        const char *value;
        int keep; // lines kept from the start, -1 for all
        bool ok;
    };
    const Case cases[] = {
        {"as written", 0, "", -1, true},
        {"truncated after line 150", 0, "", 150, false},
        {"one line short", 0, "", 214, false},
        {"empty file", 0, "", 0, false},
        {"no players", 201, "0", -1, false},
        {"seven players", 201, "7", -1, false},
        {"four players", 201, "4", -1, true},
        {"an owner 9", 100, "9", -1, false},
        {"an owner above the players", 100, "4", -1, false},
        {"a negative owner", 2, "-1", -1, false},
        {"computer level 4", 202, "4", -1, false},
        {"a computer level with three players", 202, "1", -1, false},
        {"turn counter 0", 203, "0", -1, false},
        {"turn counter 32767, the game steps back from it", 203, "32767", -1, true},
        {"turn counter beyond 16 bits", 203, "32768", -1, false},
        {"sound 2", 214, "2", -1, false},
        {"backdrop 2", 215, "2", -1, false},
        {"four seconds allowed", 209, "4", -1, false},
        {"10000 seconds allowed", 209, "10000", -1, false},
        {"no clocks", 209, "0", -1, true},
        {"a hexagon line beyond 16 bits", 7, "40000", -1, false},
        {"a score beyond 16 bits", 205, "32768", -1, false},
        {"a target line that is not a number", 204, "abc", -1, true},
        {"players that are not a number read as 0", 201, "three", -1, false},
        {"an owner that is not a number reads as 0", 4, "x", -1, true},
    };
    for (const Case &c : cases) {
        auto ls = lines(sampleFile());
        if (c.line) ls[static_cast<size_t>(c.line - 1)] = c.value;
        if (c.keep >= 0) ls.resize(static_cast<size_t>(c.keep));
        std::string why;
        // The reason given by the reader is printed with the case name when the outcome is not the
        // expected one.
        EXPECT_EQ(SavedGame::read(join(ls), &why).has_value(), c.ok) << c.name << ": " << why;
    }
}

TEST(SavedGameFile, AGameAgainstTheComputer)
{
    auto ls = lines(sampleFile());
    // Has to change along with the level, since the sample's three players would make any computer
    // level invalid.
    ls[200] = "2"; // two players
    ls[201] = "3"; // level 3
    ls[99] = "2";
    const auto g = SavedGame::read(join(ls));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->numPlayers, 2);
    EXPECT_EQ(g->computerLevel, 3);
}

} // namespace
} // namespace kw
