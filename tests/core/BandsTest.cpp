/*
 * Pins down the seven number bands that scoring and picture names rest on: their limits, points,
 * colours and file name codes. The expected values are written out here, so a change to the band
 * table must be repeated in these tests.
 */
#include "core/Bands.h"
#include "core/GameError.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kw {
namespace {

TEST(Bands, EveryNumberLiesInOneBand)
{
    struct Case
    {
        int lo, hi, points;
        const char *code;
    };
    const Case cases[] = {{1, 15, 10, "co"},   {16, 28, 20, "cy"},  {29, 45, 50, "ye"},  {46, 64, 100, "bl"},
                          {65, 79, 200, "gr"}, {80, 90, 300, "ma"}, {91, 100, 500, "re"}};
    // Both ends of a band are looked up, so a limit moved by one shows up as a neighbour's points.
    for (const Case &c : cases) {
        for (int n : {c.lo, c.hi}) {
            const Bands::Band &band = Bands::bandOf(n);
            EXPECT_EQ(band.points, c.points) << n;
            EXPECT_EQ(band.code, c.code) << n;
        }
    }
    // The widths 15 + 13 + 17 + 19 + 15 + 11 + 10 must add up to the 100 numbers.
    int covered = 0;
    for (const Bands::Band &band : Bands::kBands)
        covered += band.hi - band.lo + 1;
    EXPECT_EQ(covered, 100);
    EXPECT_THROW(Bands::bandOf(0), GameError);
    EXPECT_THROW(Bands::bandOf(101), GameError);
}

TEST(Bands, PointsCaptionsLowestBandFirst)
{
    const std::array<std::string, 7> expected{"10", "20", "50", "100", "200", "300", "500"};
    EXPECT_EQ(Bands::pointsCaptions(), expected);
}

TEST(Bands, ZoneColoursAreDistinctAndBlueStandsOutFromTheBackground)
{
    // Sums the differences of the three channels: pure blue (0, 0, 255) would be 49 + 135 + 40 =
    // 224 from the background below.
    auto distance = [](Bands::Rgb a, Bands::Rgb b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    for (std::size_t i = 0; i < Bands::kBands.size(); ++i)
        for (std::size_t j = i + 1; j < Bands::kBands.size(); ++j)
            EXPECT_GT(distance(Bands::kBands[i].zone, Bands::kBands[j].zone), 80) << i << "," << j;
    const Bands::Rgb background{49, 135, 215};
    EXPECT_GT(distance(Bands::bandOf(50).zone, background), 150);
}

TEST(Bands, PictureNames)
{
    // A name joins band code, player colour and a 2 or 1 for the flag: 46 with player 2 and false
    // gives "bl", "re", "1". Markers have "wh" in place of the player colour.
    EXPECT_EQ(Bands::counterPicture(7, 1, true), "counters\\cobl2.bmp");
    EXPECT_EQ(Bands::markerPicture(7, true), "counters\\cowh2.bmp");
    EXPECT_EQ(Bands::counterPicture(100, 4, false), "counters\\reye1.bmp");
    EXPECT_EQ(Bands::counterPicture(46, 2, false), "counters\\blre1.bmp");
    EXPECT_EQ(Bands::markerPicture(90, false), "counters\\mawh1.bmp");
    EXPECT_THROW(Bands::counterPicture(7, 0, false), GameError);
}

} // namespace
} // namespace kw
