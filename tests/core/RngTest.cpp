#include "core/Rng.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace kw {
namespace {

std::vector<double> draws(Rng &rng, int count)
{
    std::vector<double> out;
    for (int i = 0; i < count; ++i)
        out.push_back(rng.rnd());
    return out;
}

TEST(Rng, SameSeedSameStreamInUnitInterval)
{
    Rng a(42), b(42), c(43);
    const std::vector<double> da = draws(a, 1000);
    EXPECT_EQ(da, draws(b, 1000));
    EXPECT_NE(da, draws(c, 1000));
    int faces[6] = {};
    for (double v : da) {
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        ++faces[static_cast<int>(v * 6)];
    }
    for (int f : faces)
        EXPECT_GT(f, 120); // about 167 each
}

TEST(Rng, ReseedingWithinOneSecondNeverRepeats)
{
    // A throw re-seeds before drawing its dice; several throws in one second must still differ.
    Rng rng(7);
    std::set<std::vector<double>> seen;
    for (int i = 0; i < 200; ++i) {
        rng.randomize(36000);
        EXPECT_TRUE(seen.insert(draws(rng, 4)).second) << "repeated after re-seed " << i;
    }
}

TEST(Rng, ReseedingMixesIntoTheState)
{
    // Two generators in different states stay different after the same re-seed: the clock does
    // not restart the stream.
    Rng a(1), b(2);
    a.randomize(500);
    b.randomize(500);
    EXPECT_NE(draws(a, 8), draws(b, 8));
    // And the clock value matters.
    Rng c(1), d(1);
    c.randomize(500);
    d.randomize(501);
    EXPECT_NE(draws(c, 8), draws(d, 8));
}

} // namespace
} // namespace kw
