/*
 * Exercises the high score tables end to end: turning rows into text and back, picking the score a
 * finished game puts forward, and entering it. Names and scores lie in parallel arrays of ten
 * rows, the first five for Open Play and the last five for games against the computer. Every test
 * works on its own Rows, so nothing carries over from one to another.
 */
#include "core/HighScoreTable.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using Table = HighScoreTable;

struct Rows
{
    // An unused row has an empty name and the score 0; the write test relies on this for its blank
    // rows.
    Table::Names names;
    Table::Scores scores{};
};

// Fills rows from the top with made-up names, so {900, 800} gives P0 with 900 and P1 with 800.
// Rows past the end of the list stay empty, which leaves the computer table blank when five scores
// or fewer are given.
Rows openPlay(std::initializer_list<int16_t> scores)
{
    Rows r;
    int i = 0;
    for (int16_t s : scores) {
        r.names[static_cast<size_t>(i)] = "P" + std::to_string(i);
        // The index moves on only here, after the name has used it, so that name and score share a
        // row.
        r.scores[static_cast<size_t>(i++)] = s;
    }
    return r;
}

// Each row takes two lines, name then score, even when it is empty. The score has a leading blank
// where a minus sign would stand and a blank after it, so 350 becomes " 350 " and -7 becomes "-7
// ".
TEST(HighScoreTable, WritesTwentyLinesWithTheSignBlank)
{
    Rows r;
    r.names[0] = "Ann";
    r.scores[0] = 350;
    r.names[5] = "Bo";
    r.scores[5] = 120;
    const std::string text = Table::write(r.names, r.scores);
    std::string expected = "Ann\r\n 350 \r\n";
    // Starts at 1 because Ann's row 0 is already in the expected text.
    for (int row = 1; row < 10; ++row)
        expected += row == 5 ? "Bo\r\n 120 \r\n" : "\r\n 0 \r\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(Table::scoreLine(-7), "-7 ");
}

TEST(HighScoreTable, EveryNameReadsBackAsTyped)
{
    // Names that the field reader would split or cut are quoted; the other rows stay in place.
    const std::string names[] = {"Smith, Jo", "\"Quoted\" Kid", "a\"b", "\"",
                                 "x,\"y\",z", "plain",          "",     "Zoë"};
    for (const std::string &name : names) {
        Rows r = openPlay({900, 800, 700, 600, 500});
        r.names[1] = name;
        // A marker in the last row: if the name in row 1 were read as more or fewer fields than
        // one, the rows after it would shift and this one would no longer match.
        r.names[9] = "last";
        r.scores[9] = 42;
        // Starts blank, since reading leaves a row alone when its text fails; a row that was not
        // read would then show up as a difference.
        Rows back;
        EXPECT_EQ(Table::read(Table::write(r.names, r.scores), back.names, back.scores), Table::kRows);
        EXPECT_EQ(back.names, r.names) << name;
        EXPECT_EQ(back.scores, r.scores) << name;
    }
    EXPECT_EQ(Table::nameLine("plain name"), "plain name");
    // Outer blanks go before the quotes are added, and the comma is what calls for quotes: the
    // blank inside "plain name" does not.
    EXPECT_EQ(Table::nameLine("  a,b  "), "\"a,b\"");
}

TEST(HighScoreTable, ReadingPassesOverEveryFailure)
{
    struct Case
    {
        const char *name;
        std::string text;
        int16_t score0, score1, score2;
        const char *name1;
        // Counts the rows whose name and score lines were both present. A rejected score still
        // counts: 40000 leaves the old 5 in row 0, yet the result is 2. A name without its score
        // line does not count, though the name is taken.
        int wholeRows;
    };
    // Before each read: rows hold P0..P9 with 5, 6, 7 ...
    const Case cases[] = {
        {"empty file keeps everything", "", 5, 6, 7, "P1", 0},
        {"short file keeps the rows after its end", "A\r\n 10 \r\nB\r\n", 10, 6, 7, "B", 1},
        {"names with blanks lose them", "  A  \r\n 10 \r\n B \r\n 20 \r\n", 10, 20, 7, "B", 2},
        {"a score that is not a number reads as its leading value", "A\r\n12abc\r\nB\r\nxyz\r\nC\r\n-3.5\r\n",
         12, 0, -4, "B", 3},
        {"a score too large for 16 bits keeps the old one", "A\r\n40000\r\nB\r\n 9 \r\n", 5, 9, 7, "B", 2},
        {"a file written as the game always wrote it", "Ann\r\n 350 \r\n\r\n 0 \r\n", 350, 0, 7, "", 2},
    };
    for (const Case &c : cases) {
        // The starting scores differ from 0, so a score that was kept can be told from one that
        // was read as 0.
        Rows r = openPlay({5, 6, 7, 8, 9});
        EXPECT_EQ(Table::read(c.text, r.names, r.scores), c.wholeRows) << c.name;
        EXPECT_EQ(r.scores[0], c.score0) << c.name;
        EXPECT_EQ(r.scores[1], c.score1) << c.name;
        EXPECT_EQ(r.scores[2], c.score2) << c.name;
        EXPECT_EQ(r.names[1], c.name1) << c.name;
    }
}

// Against the computer only the first box counts, even when the second is higher. Otherwise the
// highest of the four boxes is taken.
TEST(HighScoreTable, TheCandidateOfAGame)
{
    struct Case
    {
        const char *name;
        bool computer;
        std::array<double, 4> boxes;
        // Empty means there is nothing to enter, as when nobody scored in Open Play or the score
        // exceeds 16 bits. Against the computer a 0 is still a candidate, and it is entering that
        // turns it away.
        std::optional<int16_t> candidate;
    };
    const Case cases[] = {
        {"first of the highest", false, {900, 900, 400, 0}, 900},
        {"a later box higher", false, {100, 0, 400, 0}, 400},
        {"nobody scored", false, {0, 0, 0, 0}, std::nullopt},
        {"the person against the computer", true, {150, 900, 0, 0}, 150},
        {"the person without points", true, {0, 900, 0, 0}, 0},
        {"too large", false, {40000, 0, 0, 0}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Table::candidate(c.computer, c.boxes), c.candidate) << c.name;
}

TEST(HighScoreTable, EntersStrictlyAboveAndShiftsTheRowsBelow)
{
    struct Case
    {
        const char *name;
        bool computer;
        int16_t score;
        // Row in the whole ten-row table, or -1 when the score does not enter. For the computer
        // table, 120 lands second, which is row 5 + 1 = 6.
        int row;
        std::array<int16_t, 5> after; // scores of the table concerned
        // The entered row keeps the name it had, because entering moves names down but does not
        // set the new one. With 850 the old P1 moves to row 2 and row 1 still reads P1; P4 drops
        // off the end.
        std::array<const char *, 5> names;
    };
    // Open Play holds 900, 800, 700, 600, 500 (P0..P4); the computer table 300, 0, 0, 0, 0 (P5).
    const Case cases[] = {
        {"equal to the fifth row", false, 500, -1, {900, 800, 700, 600, 500}, {"P0", "P1", "P2", "P3", "P4"}},
        {"just above the fifth", false, 501, 4, {900, 800, 700, 600, 501}, {"P0", "P1", "P2", "P3", "P4"}},
        {"a new second best", false, 850, 1, {900, 850, 800, 700, 600}, {"P0", "P1", "P1", "P2", "P3"}},
        {"equal to a higher row enters below it",
         false,
         800,
         2,
         {900, 800, 800, 700, 600},
         {"P0", "P1", "P2", "P2", "P3"}},
        {"a new best", false, 1000, 0, {1000, 900, 800, 700, 600}, {"P0", "P0", "P1", "P2", "P3"}},
        {"the computer table", true, 120, 6, {300, 120, 0, 0, 0}, {"P5", "", "", "", ""}},
        {"zero never enters an empty row", true, 0, -1, {300, 0, 0, 0, 0}, {"P5", "", "", "", ""}},
    };
    for (const Case &c : cases) {
        Rows r = openPlay({900, 800, 700, 600, 500});
        r.names[5] = "P5";
        r.scores[5] = 300;
        // Copied before the entry, as enter changes the arrays in place.
        const Rows before = r;
        EXPECT_EQ(Table::enter(r.names, r.scores, c.computer, c.score), c.row) << c.name;
        const int first = Table::firstRow(c.computer);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(r.scores[static_cast<size_t>(first + i)], c.after[static_cast<size_t>(i)])
                << c.name << i;
            EXPECT_EQ(r.names[static_cast<size_t>(first + i)], c.names[static_cast<size_t>(i)])
                << c.name << i;
        }
        // The other table is untouched.
        const int other = Table::firstRow(!c.computer);
        for (int i = other; i < other + 5; ++i)
            EXPECT_EQ(r.scores[static_cast<size_t>(i)], before.scores[static_cast<size_t>(i)]) << c.name;
    }
}

} // namespace
} // namespace kw
