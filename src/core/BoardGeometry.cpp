/*
 * Converts between hexagon numbers, board places and window positions. One formula turns a place
 * into a number; a table filled from it at compile time gives the way back, and the position and
 * neighbour functions start there. Neighbours are found by stepping from place to place, not by
 * adding to numbers, so the end of a row never runs on into another row.
 */
#include "core/BoardGeometry.h"

#include "core/GameError.h"

#include <string>

namespace kw {

namespace {

constexpr int numberAt(int row, int place)
{
    // Diagonals 0 to 9 grow by one hexagon each, so d * (d + 1) / 2 numbers come before diagonal
    // d: row 0, place 9 gives 45 + 9 + 1 = 55.
    const int d = place + row;
    if (d <= 9) return d * (d + 1) / 2 + place + 1;
    // From diagonal 10 on they shrink, so this counts back from 100, and the first place on such a
    // diagonal is d - 9. Row 9, place 1 gives 100 - 45 + 0 + 1 = 56.
    return 100 - (19 - d) * (20 - d) / 2 + (place - d + 9) + 1;
}

struct PlaceTable
{
    // Entry 0 belongs to no hexagon but holds row 0, place 0, the same as hexagon 1, so
    // checkNumber must run before a lookup.
    std::array<BoardGeometry::Place, 101> places{};
    constexpr PlaceTable()
    {
        for (int r = 0; r < BoardGeometry::kSide; ++r)
            for (int p = 0; p < BoardGeometry::kSide; ++p)
                places[numberAt(r, p)] = {r, p};
    }
};

constexpr PlaceTable kPlaces;

void checkNumber(int n)
{
    if (n < 1 || n > BoardGeometry::kHexCount)
        throw GameError("hexagon number out of range: " + std::to_string(n));
}

bool onBoard(int row, int place)
{
    return row >= 0 && row < BoardGeometry::kSide && place >= 0 && place < BoardGeometry::kSide;
}

} // namespace

int BoardGeometry::number(int row, int place)
{
    if (!onBoard(row, place))
        throw GameError("board place out of range: " + std::to_string(row) + "," + std::to_string(place));
    return numberAt(row, place);
}

BoardGeometry::Place BoardGeometry::place(int n)
{
    checkNumber(n);
    return kPlaces.places[n];
}

int BoardGeometry::column(int n)
{
    const Place pl = place(n);
    return 2 * pl.place + pl.row;
}

int BoardGeometry::diagonal(int n)
{
    const Place pl = place(n);
    return pl.place + pl.row;
}

bool BoardGeometry::isSpecial(int n)
{
    checkNumber(n);
    for (int prime : kSpecialNumbers)
        if (prime == n) return true;
    return false;
}

BoardGeometry::Point BoardGeometry::centreTwips(int n)
{
    const Place pl = place(n);
    return {kFirstCentreX + (2 * pl.place + pl.row) * kHexStepX, kFirstCentreY - pl.row * kHexStepY};
}

BoardGeometry::Point BoardGeometry::centrePixels(int n)
{
    const Point t = centreTwips(n);
    return {t.x / kTwipsPerPixel, t.y / kTwipsPerPixel};
}

BoardGeometry::Point BoardGeometry::labelOrigin(double label1Width, double label1Height)
{
    // The labels stand a little above centre: their captions sit high in the box.
    return {kFirstCentreX - label1Width * 0.5, kFirstCentreY - label1Height * 0.4};
}

BoardGeometry::LabelLayout BoardGeometry::labelLayout(int n, double label1Width, double label1Height,
                                                      double label100Width)
{
    const Place pl = place(n);
    const int c = 2 * pl.place + pl.row;
    const Point origin = labelOrigin(label1Width, label1Height);
    const double boardLeft = origin.x;
    const double boardTop = origin.y;
    // With the default widths this is (540 - 480) / 2 = 30 twips; label 100 moves left by it so
    // that its wider box keeps its centre.
    const double widen = (label100Width - label1Width) / 2;

    LabelLayout out{};
    out.labelLeft = static_cast<float>(boardLeft + c * kHexStepX - (n == 100 ? widen : 0.0));
    out.labelTop = static_cast<float>(boardTop - pl.row * kHexStepY);
    // The counter is placed from the label's stored position, as the window reads it back.
    out.counterLeft = static_cast<float>(out.labelLeft - kCounterOffsetX);
    out.counterTop = static_cast<float>(out.labelTop - kCounterOffsetY);
    // Adding widen back undoes that shift; with the defaults 30 - 45 + 15 = 0 puts the counter at
    // the label's left edge.
    if (n == 100) out.counterLeft = static_cast<float>(out.labelLeft + widen - kCounterOffsetX + 15);
    return out;
}

std::array<int16_t, 6> BoardGeometry::neighbourRow(int n, const std::array<Step, 6> &steps)
{
    const Place pl = place(n);
    std::array<int16_t, 6> row{};
    std::size_t k = 0;
    for (const Step &s : steps) {
        const int r = pl.row + s.dr;
        const int p = pl.place + s.dp;
        // k advances only for a place on the board, which keeps the zeros at the end: hexagon 1
        // gives 3, 2, 0, 0, 0, 0.
        if (onBoard(r, p)) row[k++] = static_cast<int16_t>(numberAt(r, p));
    }
    return row;
}

bool BoardGeometry::areNeighbours(int a, int b)
{
    const Place pa = place(a);
    const Place pb = place(b);
    for (const Step &s : kNeighbourSteps)
        if (pa.place + s.dp == pb.place && pa.row + s.dr == pb.row) return true;
    return false;
}

std::string BoardGeometry::neighbourFileText()
{
    std::string text;
    for (int n = 1; n <= kHexCount; ++n) {
        const std::array<int16_t, 6> row = neighbourRow(n);
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0) text += ',';
            text += std::to_string(row[k]);
        }
        text += "\r\n";
    }
    return text;
}

} // namespace kw
