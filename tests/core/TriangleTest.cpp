/*
 * Checks the bonus Triangle::checkkwimbo pays for a played number, and the neighbour test
 * Triangle::adjacent makes from label positions. boardLabels supplies a fresh board with every
 * label visible; a test then hides the labels of the numbers it wants covered. BoardGeometry's
 * neighbour table serves as the independent answer for the position test.
 */
#include "core/Triangle.h"
#include "core/BoardGeometry.h"
#include "core/GameError.h"

#include <gtest/gtest.h>

#include <vector>

namespace kw {
namespace {

// The labels as the board window places and colours them, every number free.
Triangle::Labels boardLabels()
{
    Triangle::Labels labels;
    for (int n = 1; n <= 100; ++n) {
        const BoardGeometry::LabelLayout l = BoardGeometry::labelLayout(n);
        labels.left[n] = l.labelLeft;
        labels.top[n] = l.labelTop;
        labels.visible[n] = true;
        labels.black[n] = BoardGeometry::isSpecial(n);
    }
    labels.hexStepX = BoardGeometry::kHexStepX;
    labels.hexStepY = BoardGeometry::kHexStepY;
    return labels;
}

TEST(Triangle, Bonus)
{
    // The played number is not listed in covered, so its own label is still visible at the call.
    struct Case
    {
        int16_t played;
        std::vector<int> covered;
        int16_t bonus;
    };
    // A bonus needs two covered neighbours of the played number that also touch each other. 12, 17
    // and 18 touch one another, so playing 18 pays 100 and playing the special 17 pays 200. With
    // all six neighbours of 50 covered there are several triangles, yet the result is still 100.
    const Case cases[] = {
        {18, {12, 17}, 100},
        {17, {12, 18}, 200}, // 17 is special
        {12, {17, 18}, 100},
        {33, {25, 32}, 100},
        {100, {98, 99}, 100},
        {3, {1, 6}, 0}, // three in a line
        {18, {12}, 0},  // one covered neighbour
        {17, {12}, 0},  // special, no triangle
        {17, {}, 0},
        {18, {12, 17, 24}, 100}, // two triangles, one bonus
        {18, {12, 24}, 0},       // 12 and 24 are not neighbours
        {50, {40, 41, 49, 51, 59, 60}, 100},
        {18, {12, 17, 3, 55}, 100}, // far covered numbers do not matter
    };
    for (const Case &c : cases) {
        // Built anew for each case, so no covered number carries over to the next.
        Triangle::Labels labels = boardLabels();
        for (int n : c.covered)
            labels.visible[n] = false;
        EXPECT_EQ(Triangle::checkkwimbo(c.played, labels), c.bonus) << "played " << c.played;
    }
}

TEST(Triangle, PositionTestAgreesWithTheNeighbourTable)
{
    const Triangle::Labels labels = boardLabels();
    // Both orders of each pair are tried, 9,900 in all, so a one-sided answer shows too.
    for (int a = 1; a <= 100; ++a)
        for (int b = 1; b <= 100; ++b)
            if (a != b) {
                EXPECT_EQ(Triangle::adjacent(labels, a, b), BoardGeometry::areNeighbours(a, b))
                    << a << "," << b;
            }
}

TEST(Triangle, LabelOneHundredStaysAdjacentWhateverItsWidth)
{
    for (double width : {480.0, 540.0, 560.0}) {
        Triangle::Labels labels = boardLabels();
        // Only the left edge follows the width; the rest of the label keeps its default layout.
        labels.left[100] = BoardGeometry::labelLayout(100, 480, 480, width).labelLeft;
        for (int b = 1; b < 100; ++b)
            EXPECT_EQ(Triangle::adjacent(labels, 100, b), b == 98 || b == 99) << width << " " << b;
    }
}

TEST(Triangle, ChangesNothingAndRejectsNumbersOffTheBoard)
{
    Triangle::Labels labels = boardLabels();
    labels.visible[12] = labels.visible[17] = false;
    const Triangle::Labels before = labels;
    EXPECT_EQ(Triangle::checkkwimbo(18, labels), 100);
    EXPECT_EQ(labels.visible, before.visible);
    EXPECT_THROW(Triangle::checkkwimbo(0, labels), GameError);
    EXPECT_THROW(Triangle::checkkwimbo(101, labels), GameError);
}

} // namespace
} // namespace kw
