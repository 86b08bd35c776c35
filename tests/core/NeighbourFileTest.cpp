/*
 * Loads the neighbour table from its data file and holds it to the board geometry, both as raw
 * text and as parsed numbers. The fixture reads the file anew before each test through
 * FieldReader, filling the table that the tests share. The tests then check symmetry, counts, a
 * few known rows and the order of entries within a row.
 */
#include "core/BoardGeometry.h"
#include "core/FieldReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace kw {
namespace {

// The neighbour table as the title screen reads it: 600 fields, six per hexagon.
class NeighbourFile : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Binary mode keeps the line ends as stored, which the exact text comparison depends on.
        std::ifstream in(KW_SOURCE_DATA_DIR "/connarray.dat", std::ios::binary);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on an
        // empty table.
        ASSERT_TRUE(in) << "data/connarray.dat missing";
        std::ostringstream text;
        text << in.rdbuf();
        raw = text.str();
        FieldReader reader(raw);
        for (int n = 1; n <= 100; ++n)
            for (int k = 0; k < 6; ++k)
                table[n][k] = reader.readInt16();
        EXPECT_FALSE(reader.hasField()) << "fields after the 600th";
    }

    // Leaves out the 0 fillers and merges repeats, so its size falls below the entry count if a
    // neighbour is listed twice.
    std::set<int> row(int n) const
    {
        std::set<int> s;
        for (int k = 0; k < 6; ++k)
            if (table[n][k] != 0) s.insert(table[n][k]);
        return s;
    }

    std::string raw;
    // Indexed by hexagon number from 1; row 0 stays zero and unused.
    int16_t table[101][6] = {};
};

TEST_F(NeighbourFile, IsTheGeometryTable)
{
    EXPECT_EQ(raw, BoardGeometry::neighbourFileText());
    for (int n = 1; n <= 100; ++n) {
        const std::array<int16_t, 6> expected = BoardGeometry::neighbourRow(n);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), table[n])) << n;
    }
}

TEST_F(NeighbourFile, HoldsTheBoardsAdjacency)
{
    int nonZero = 0;
    int byCount[7] = {};
    for (int n = 1; n <= 100; ++n) {
        bool zeroSeen = false;
        int count = 0;
        for (int k = 0; k < 6; ++k) {
            const int m = table[n][k];
            // These bounds must stop the test before m is used, since row(m) indexes the table
            // with it.
            ASSERT_GE(m, 0);
            ASSERT_LE(m, 100);
            if (m == 0) {
                zeroSeen = true;
                continue;
            }
            EXPECT_FALSE(zeroSeen) << "zeros come last in row " << n;
            EXPECT_TRUE(BoardGeometry::areNeighbours(n, m)) << n << " lists " << m;
            EXPECT_TRUE(row(m).count(n)) << m << " does not list " << n;
            ++count;
        }
        EXPECT_EQ(row(n).size(), static_cast<std::size_t>(count)) << "a neighbour listed twice in row " << n;
        nonZero += count;
        ++byCount[count];
    }
    // The counts below add up to this: 2 x 2 + 2 x 3 + 32 x 4 + 64 x 6 = 522, two entries for each
    // of 261 touching pairs.
    EXPECT_EQ(nonZero, 522);
    EXPECT_EQ(byCount[2], 2);  // 1 and 100
    EXPECT_EQ(byCount[3], 2);  // 46 and 55
    EXPECT_EQ(byCount[4], 32); // the other edge hexagons
    EXPECT_EQ(byCount[6], 64);
}

TEST_F(NeighbourFile, KnownRows)
{
    EXPECT_EQ(row(1), (std::set<int>{2, 3}));
    EXPECT_EQ(row(100), (std::set<int>{98, 99}));
    EXPECT_EQ(row(46), (std::set<int>{37, 47, 56}));
    EXPECT_EQ(row(55), (std::set<int>{45, 54, 64}));
    EXPECT_EQ(row(10), (std::set<int>{6, 9, 14, 15}));
    EXPECT_EQ(row(50), (std::set<int>{40, 41, 49, 51, 59, 60}));
}

TEST_F(NeighbourFile, EveryRowStartsTowardsHexagonOneHundred)
{
    // Hexagon 100 is left out because it has neither a next place nor a next row.
    for (int n = 1; n < 100; ++n) {
        const BoardGeometry::Place pl = BoardGeometry::place(n);
        // k moves on only when a neighbour exists, so at place 9 the one in the next row comes
        // first.
        int k = 0;
        if (pl.place < 9) {
            EXPECT_EQ(table[n][k++], BoardGeometry::number(pl.row, pl.place + 1)) << n;
        }
        if (pl.row < 9) {
            EXPECT_EQ(table[n][k++], BoardGeometry::number(pl.row + 1, pl.place)) << n;
        }
    }
}

} // namespace
} // namespace kw
