/*
 * Checks the board's numbering, its drawing positions and its neighbour relation. Rows and places
 * count from 0 at the bottom left, and the numbers rise along the diagonals from 1 there to 100 at
 * the top right. The numbering is held against a written-out table and the positions against fixed
 * coordinates. The neighbour relation is then tested against distances between those same centres,
 * so that test relies on the positions being right.
 */
#include "core/BoardGeometry.h"
#include "core/GameError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kw {
namespace {

using G = BoardGeometry;

TEST(BoardGeometry, NumberingMatchesTheBoardTable)
{
    // Top row first, as the board is drawn.
    const int board[10][10] = {
        {46, 56, 65, 73, 80, 86, 91, 95, 98, 100}, {37, 47, 57, 66, 74, 81, 87, 92, 96, 99},
        {29, 38, 48, 58, 67, 75, 82, 88, 93, 97},  {22, 30, 39, 49, 59, 68, 76, 83, 89, 94},
        {16, 23, 31, 40, 50, 60, 69, 77, 84, 90},  {11, 17, 24, 32, 41, 51, 61, 70, 78, 85},
        {7, 12, 18, 25, 33, 42, 52, 62, 71, 79},   {4, 8, 13, 19, 26, 34, 43, 53, 63, 72},
        {2, 5, 9, 14, 20, 27, 35, 44, 54, 64},     {1, 3, 6, 10, 15, 21, 28, 36, 45, 55},
    };
    // Row 0 is the bottom one, so it is the last line of the table: (0, 9) is 55 and (9, 0) is 46.
    for (int r = 0; r < 10; ++r) {
        for (int p = 0; p < 10; ++p) {
            const int n = board[9 - r][p];
            EXPECT_EQ(G::number(r, p), n) << "r=" << r << " p=" << p;
            EXPECT_EQ(G::place(n), (G::Place{r, p})) << n;
            // One place to the right is two column steps and one row up is one, since each row is
            // shifted by half a hexagon: 46 stands in column 9 and 100 in column 2 * 9 + 9 = 27.
            EXPECT_EQ(G::column(n), 2 * p + r);
            EXPECT_EQ(G::diagonal(n), p + r);
        }
    }
}

TEST(BoardGeometry, BandsAreRunsOfWholeDiagonals)
{
    // First and last number of each diagonal.
    int first[19], last[19];
    // Start values outside 1..100, so the first number met on a diagonal replaces both.
    for (int d = 0; d < 19; ++d)
        first[d] = 101, last[d] = 0;
    for (int n = 1; n <= 100; ++n) {
        first[G::diagonal(n)] = std::min(first[G::diagonal(n)], n);
        last[G::diagonal(n)] = std::max(last[G::diagonal(n)], n);
    }
    // The numbers tested are where the bands of Bands end. Diagonals 0..4 hold 1 + 2 + 3 + 4 + 5 =
    // 15 numbers, so the first band ends with diagonal 4.
    EXPECT_EQ(last[4], 15);
    EXPECT_EQ(last[6], 28);
    EXPECT_EQ(last[8], 45);
    EXPECT_EQ(last[10], 64);
    EXPECT_EQ(last[12], 79);
    EXPECT_EQ(last[14], 90);
    EXPECT_EQ(first[15], 91);
}

TEST(BoardGeometry, RejectsNumbersAndPlacesOffTheBoard)
{
    EXPECT_THROW(G::place(0), GameError);
    EXPECT_THROW(G::place(101), GameError);
    EXPECT_THROW(G::number(10, 0), GameError);
    EXPECT_THROW(G::number(0, -1), GameError);
    EXPECT_THROW(G::isSpecial(0), GameError);
}

TEST(BoardGeometry, SpecialNumbersAreThePrimes)
{
    int count = 0;
    for (int n = 1; n <= 100; ++n) {
        // Trial division up to the square root; 1 has no divisor to find there and is ruled out by
        // the start value.
        bool prime = n > 1;
        for (int q = 2; q * q <= n; ++q)
            if (n % q == 0) prime = false;
        EXPECT_EQ(G::isSpecial(n), prime) << n;
        count += G::isSpecial(n);
    }
    EXPECT_EQ(count, 25);
}

TEST(BoardGeometry, CentresInTwipsAndPixels)
{
    // A pixel is 15 twips, so 480 and 7665 become 32 and 511. The y values grow downwards: 2, one
    // row up, stands 706.5 / 15 = 47.1 pixels higher, which is one and a half radii of 31.4.
    EXPECT_DOUBLE_EQ(G::centreTwips(1).x, 480.0);
    EXPECT_DOUBLE_EQ(G::centreTwips(1).y, 7665.0);
    EXPECT_NEAR(G::centreTwips(100).x, 11493.245, 1e-3);
    EXPECT_DOUBLE_EQ(G::centreTwips(100).y, 1306.5);
    EXPECT_DOUBLE_EQ(G::centrePixels(1).x, 32.0);
    EXPECT_DOUBLE_EQ(G::centrePixels(1).y, 511.0);
    EXPECT_NEAR(G::centrePixels(2).x, 32 + 27.193, 1e-3);
    EXPECT_NEAR(G::centrePixels(2).y, 511 - 47.1, 1e-9);
    EXPECT_DOUBLE_EQ(G::hexRadiusPixels(), 31.4);

    // Touching hexagons of that radius stay inside the 800 x 600 picture.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    // A column step is half a hexagon's width, so it serves as the reach to either side; the
    // radius is the reach up and down. For the left edge that gives 32 - 27.2 = 4.8.
    for (int n = 1; n <= 100; ++n) {
        const G::Point c = G::centrePixels(n);
        minX = std::min(minX, c.x - G::kHexStepX / 15);
        maxX = std::max(maxX, c.x + G::kHexStepX / 15);
        minY = std::min(minY, c.y - G::hexRadiusPixels());
        maxY = std::max(maxY, c.y + G::hexRadiusPixels());
    }
    EXPECT_NEAR(minX, 4.8, 0.05);
    EXPECT_NEAR(maxX, 793.4, 0.05);
    EXPECT_NEAR(minY, 55.7, 0.05);
    EXPECT_NEAR(maxY, 542.4, 0.05);
}

TEST(BoardGeometry, LabelAndCounterPositions)
{
    struct Case
    {
        int n;
        double left, top;
    };
    // A label stands 240 left of and 192 above its centre: for 1 that is 480 - 240 and 7665 - 192.
    // Label 100 stands another 30 to the left, at 11493.245 - 240 - 30 = 11223.245.
    const Case cases[] = {{1, 240, 7473},       {3, 1055.796, 7473},    {2, 647.898, 6766.5},
                          {55, 7582.163, 7473}, {46, 3911.082, 1114.5}, {100, 11223.245, 1114.5}};
    for (const Case &c : cases) {
        const G::LabelLayout l = G::labelLayout(c.n);
        EXPECT_NEAR(l.labelLeft, c.left, 2e-3) << c.n;
        EXPECT_NEAR(l.labelTop, c.top, 2e-3) << c.n;
    }
    const G::LabelLayout one = G::labelLayout(1);
    EXPECT_FLOAT_EQ(one.counterLeft, 195);
    EXPECT_FLOAT_EQ(one.counterTop, 7383);

    // Label 100 is re-centred by its own width; its counter stays put whatever that width.
    for (double width : {480.0, 540.0, 600.0}) {
        // Half of the width beyond 480 comes off the left, which keeps the label's middle in
        // place: 540 gives 11223.245 and 600 gives 11193.245.
        const G::LabelLayout l = G::labelLayout(100, 480, 480, width);
        EXPECT_NEAR(l.labelLeft, 11253.245 - (width - 480) / 2, 2e-3) << width;
        EXPECT_NEAR(l.counterLeft, 11223.245, 2e-3) << width;
        EXPECT_NEAR(l.counterTop, 1024.5, 1e-3);
    }
}

TEST(BoardGeometry, NeighboursAreSixStepsAwayAndSymmetric)
{
    int total = 0;
    for (int a = 1; a <= 100; ++a) {
        const G::Point ca = G::centreTwips(a);
        for (int b = 1; b <= 100; ++b) {
            const G::Point cb = G::centreTwips(b);
            const double dist = std::hypot(ca.x - cb.x, ca.y - cb.y);
            // Regular grid: a neighbour is exactly two column steps away, every other hexagon further.
            const bool near = a != b && std::abs(dist - 2 * G::kHexStepX) < 1e-6;
            EXPECT_EQ(G::areNeighbours(a, b), near) << a << "," << b;
            total += near;
        }
    }
    // Each pair counts in both directions. There are 90 pairs along the rows, 90 along one slant
    // and 81 along the other, and 2 * 261 = 522.
    EXPECT_EQ(total, 522);
}

TEST(BoardGeometry, NeighbourRowListsTowardsTheGoalFirst)
{
    using Row = std::array<int16_t, 6>;
    // Steps that leave the board are dropped, the rest close up to the front and 0 fills the tail.
    // For 50 the order is the higher diagonal (60, 59), its own (49, 51), then the lower one (40,
    // 41).
    EXPECT_EQ(G::neighbourRow(1), (Row{3, 2, 0, 0, 0, 0}));
    EXPECT_EQ(G::neighbourRow(50), (Row{60, 59, 49, 51, 40, 41}));
    EXPECT_EQ(G::neighbourRow(100), (Row{98, 99, 0, 0, 0, 0}));
    // Another order, for callers that need one.
    const std::array<G::Step, 6> listing{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, -1}}};
    // A step reads {place, row}, the reverse of number(r, p). From 99 at row 8, place 9, {1, 0}
    // leaves the board, {-1, 0} gives 96 and {0, 1} gives 100.
    EXPECT_EQ(G::neighbourRow(99, listing), (Row{96, 100, 97, 98, 0, 0}));
    EXPECT_EQ(G::neighbourRow(3, listing), (Row{6, 1, 5, 2, 0, 0}));
}

} // namespace
} // namespace kw
