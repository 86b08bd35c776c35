#pragma once

#include <array>
#include <cstdint>
#include <numbers>
#include <string>

namespace kw {

// Where the 100 hexagons of the board stand and how they are numbered.
//
// The board is a rhombus of 10 rows (r = 0 bottom .. 9 top) of 10 hexagons (p = 0 left .. 9 right);
// each row stands half a hexagon right of the one below. Grid column c = 2p + r (0..27), diagonal
// d = p + r (0..18). Numbers run diagonal after diagonal from hexagon 1 (bottom left), rising from
// the upper-left end of each diagonal: 55 is the bottom right corner, 46 the top left, 100 the top
// right.
//
// Every number argument must be 1..100; anything else throws GameError.
class BoardGeometry
{
  public:
    static constexpr int kHexCount = 100;
    static constexpr int kSide = 10; // rows, and hexagons per row

    // Board window values, in twips.
    static constexpr double kHexSize = 471.0;                               // centre to corner
    static constexpr double kHexStepX = kHexSize * std::numbers::sqrt3 / 2; // one grid column
    static constexpr double kHexStepY = kHexSize * 1.5;                     // one row
    static constexpr double kFirstCentreX = 480.0;                          // centre of hexagon 1
    static constexpr double kFirstCentreY = 7665.0;
    static constexpr double kTwipsPerPixel = 15.0;

    // Sizes of the number labels in twips: every label has the template's 480 x 480 except
    // label 100, which sizes itself to its caption "100" in the board's font.
    static constexpr double kLabelWidth = 480.0;
    static constexpr double kLabelHeight = 480.0;
    static constexpr double kLabel100Width = 540.0;
    static constexpr double kLabel100Height = 360.0;

    // A counter image stands 3 pixels left of and 6 pixels above its label.
    static constexpr double kCounterOffsetX = 3 * 15.0;
    static constexpr double kCounterOffsetY = 6 * 15.0;

    struct Place
    {
        int row;   // r, 0 bottom .. 9 top
        int place; // p, 0 left .. 9 right
        bool operator==(const Place &) const = default;
    };

    struct Point
    {
        double x;
        double y;
    };

    // Positions as the board window's load step hands them to its controls (twips, rounded to
    // single precision as the controls keep them).
    struct LabelLayout
    {
        float labelLeft;
        float labelTop;
        float counterLeft;
        float counterTop;
    };

    // A step from (p, r) to (p + dp, r + dr).
    struct Step
    {
        int dp;
        int dr;
    };

    // The six neighbour steps in the order the neighbour table lists them: first the two towards
    // hexagon 100, then the two along the diagonal, then the two away from 100. That order makes
    // the chain search miss fewest chains.
    static constexpr std::array<Step, 6> kNeighbourSteps{
        {{1, 0}, {0, 1}, {-1, 1}, {1, -1}, {-1, 0}, {0, -1}}};

    // The 25 primes below 100: the numbers whose labels are drawn black.
    static constexpr std::array<int, 25> kSpecialNumbers{2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                                         43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};

    static int number(int row, int place); // row, place 0..9, else GameError
    static int number(Place place) { return number(place.row, place.place); }
    static Place place(int n);
    static int row(int n) { return place(n).row; }
    static int column(int n);   // c = 2p + r
    static int diagonal(int n); // d = p + r
    static bool isSpecial(int n);

    // Centre of hexagon n in twips from the top-left corner of the board window's client area:
    // x = 480 + c * kHexStepX, y = 7665 - r * kHexStepY.
    static Point centreTwips(int n);

    // Centre of hexagon n in pixels from the top-left corner of the board window's client area,
    // which is also the top-left corner of the 800 x 600 board picture (drawn unscaled there):
    // x = 32 + c * 27.193.., y = 511 - r * 47.1. Draw pointy-topped hexagons of circumradius
    // kHexSize / kTwipsPerPixel (31.4 px) around these centres.
    static Point centrePixels(int n);
    static constexpr double hexRadiusPixels() { return kHexSize / kTwipsPerPixel; }

    // Where the labels' grid starts: the top-left corner of label 1, given the size of
    // Label1(1). Every other label stands whole grid steps from it.
    static Point labelOrigin(double label1Width = kLabelWidth, double label1Height = kLabelHeight);

    // Label and counter image of hexagon n as the load step places them (the marker takes the
    // counter's place). label1Width/Height are
    // the size of Label1(1) and label100Width the auto-sized width of Label1(100); the defaults
    // are the design values. Label 100 is re-centred for its wider caption; its counter keeps to
    // the hexagon, one pixel right of the usual offset.
    static LabelLayout labelLayout(int n, double label1Width = kLabelWidth,
                                   double label1Height = kLabelHeight, double label100Width = kLabel100Width);

    // Neighbours of hexagon n in the order of `steps`, those off the board skipped, zeros last.
    static std::array<int16_t, 6> neighbourRow(int n, const std::array<Step, 6> &steps = kNeighbourSteps);
    static bool areNeighbours(int a, int b);

    // The whole neighbour table as "connarray.dat" holds it: one line per hexagon 1..100, its six
    // entries separated by commas, CR LF line ends.
    static std::string neighbourFileText();
};

} // namespace kw
