#include "RulesPictures.h"

#include "Noise.h"
#include "Palette.h"
#include "core/Bands.h"
#include "core/BoardGeometry.h"
#include "core/GameError.h"
#include "core/MediaFiles.h"
#include "core/Players.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kw {

namespace {

// Page 5 draws its line path over the end picture; the picture's top-left corner stands at
// (5940, 3600) twips on the page and each corner of the path lies on the centre of a hexagon.
struct PathCorner
{
    int hex;
    double x, y; // twips on the page
};
constexpr double endLeft = 5940;
constexpr double endTop = 3600;
// Less the picture's corner and at 15 twips a pixel, hexagon 1 falls at (14, 230) and hexagon 100
// at (382, 16) in the 397 x 248 picture. Hexagon order matters, as endChain() walks the table from
// first to last.
constexpr PathCorner endPath[] = {{1, 6150, 7050},  {16, 7170, 5280},  {31, 7995, 5280},  {57, 8610, 4200},
                                  {81, 9810, 4200}, {82, 10050, 4560}, {97, 11250, 4560}, {100, 11670, 3840}};

QImage canvas(int w, int h, const QColor &fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

QFont boldFont(int pixels)
{
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(pixels);
    return font;
}

// Random counters for a game in play, none on the hexagons kept free.
std::map<int, int> scattered(std::uint64_t seed, int count, const std::vector<int> &keepFree)
{
    Noise noise(seed);
    std::map<int, int> owners;
    // Loops until enough different hexagons are taken: a repeated number leaves the map as it is,
    // and so does one in keepFree. The count must therefore not exceed the hexagons left over, or
    // the loop would not end.
    while (int(owners.size()) < count) {
        const int n = 1 + noise.below(BoardGeometry::kHexCount);
        if (std::find(keepFree.begin(), keepFree.end(), n) == keepFree.end())
            owners.emplace(n, 1 + noise.below(4));
    }
    return owners;
}

// Texts of the rules pages stand over the left edges of the board pictures: left of the board
// a picture shows the page's own blue, painted in board-picture pixels before the board.
void paintPageLeftOfBoard(QPainter &p)
{
    // A line along the left sides of the hexagons of the board's left edge, moved out past the
    // corners that stand out of it, and everything left of it.
    const double halfWidth = BoardRenderer::radius() * std::numbers::sqrt3 / 2;
    const QPointF out(halfWidth + halfWidth / 3 + 12, 0);
    const QPointF low = BoardRenderer::centre(BoardGeometry::number(0, 0)) - out;
    const QPointF high = BoardRenderer::centre(BoardGeometry::number(BoardGeometry::kSide - 1, 0)) - out;
    const QPointF past = (high - low) * 4, left(2000, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::rulesBlue);
    p.drawPolygon(QPolygonF({low - past, high + past, high + past - left, low - past - left}));
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

const std::vector<RulesPictures::StartSet> &RulesPictures::startSets()
{
    static const std::vector<StartSet> sets{{media::kRulesStart, {"Blue", "Red", "Green", "Yellow"}},
                                            {media::kRulesStartFr, {"Bleu", "Rouge", "Vert", "Jaune"}},
                                            {media::kRulesStartGe, {"Blau", "Rot", "Grün", "Gelb"}},
                                            {media::kRulesStartSp, {"Azul", "Rojo", "Verde", "Amarillo"}},
                                            {media::kRulesStartIt, {"Blu", "Rosso", "Verde", "Giallo"}},
                                            {media::kRulesStartDu, {"Blauw", "Rood", "Groen", "Geel"}},
                                            {media::kRulesStartWe, {"Glas", "Coch", "Gwyrdd", "Melyn"}}};
    return sets;
}

// Keeps a reference, so the renderer must outlive this object.
RulesPictures::RulesPictures(const BoardRenderer &renderer) : renderer(renderer) {}

// Walks from corner to corner, one hexagon at a time, and lists every hexagon passed. Each leg
// starts from the last number already in the chain, so a corner shared by two legs appears once.
std::vector<int> RulesPictures::endChain()
{
    std::vector<int> chain{endPath[0].hex};
    for (std::size_t k = 1; k < std::size(endPath); ++k) {
        const BoardGeometry::Place to = BoardGeometry::place(endPath[k].hex);
        BoardGeometry::Place at = BoardGeometry::place(chain.back());
        // The step is fixed for the whole leg, with row and place each changing by -1, 0 or 1. A
        // leg must therefore run straight in these coordinates to meet its end corner.
        const int dp = sign(to.place - at.place);
        const int dr = sign(to.row - at.row);
        while (!(at == to)) {
            at = {at.row + dr, at.place + dp};
            const int n = BoardGeometry::number(at);
            // Checks each step against the board's own idea of neighbours, so a wrong corner in
            // the table stops the run instead of drawing a broken chain.
            if (!BoardGeometry::areNeighbours(chain.back(), n))
                throw GameError("the end picture's path leaves the board's neighbours");
            chain.push_back(n);
        }
    }
    return chain;
}

QImage RulesPictures::board() const
{
    // The board window at half size, cut to the rows of hexagons. Page 3's zone table stands
    // over the picture's left edge, so the value key sits in the empty corner at the lower
    // right.
    QImage img = canvas(399, 248, palette::boardBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(399.0 / 800, 399.0 / 800);
    p.translate(0, -51);

    paintPageLeftOfBoard(p);
    renderer.paintPlay(p, scattered(31, 30, {}), true);

    const QFont keyFont = boldFont(19);
    for (int k = 0; k < int(Bands::kBands.size()); ++k) {
        const Bands::Band &band = Bands::kBands[Bands::kBands.size() - 1 - std::size_t(k)];
        const QPointF at(728, 342 + 30 * k);
        renderer.paintBall(p, at, 13.5, palette::fromRgb(band.zone));
        p.setFont(keyFont);
        p.setPen(palette::labelGrey);
        p.drawText(QRectF(at.x() + 17, at.y() - 14, 50, 28), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(band.points));
    }
    return img;
}

QImage RulesPictures::triangle(QSize size, const std::array<int, 3> &hexes, int freeHex,
                               const std::map<int, int> &owners, const QString &bonus) const
{
    // A close view of the three hexagons, the move about to be clicked and what it earns.
    constexpr double zoom = 1.2;
    QImage img = canvas(size.width(), size.height(), palette::boardBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPointF middle;
    for (int n : hexes)
        middle += BoardRenderer::centre(n) / 3;
    // Read from the bottom up: the triangle's middle moves to the origin, is enlarged, then goes
    // to the picture's centre, 10 pixels low to leave room for the bonus label. In the 166 x 188
    // picture it ends at (83, 104).
    p.translate(size.width() / 2.0, size.height() / 2.0 + 10);
    p.scale(zoom, zoom);
    p.translate(-middle);
    renderer.paintPlay(p, owners, true);

    QPolygonF tri;
    for (int n : hexes)
        tri << BoardRenderer::centre(n);
    // The triangle is an outline, so the brush is switched off to keep its counters visible. A
    // wide dark stroke goes under a narrow white one, leaving a dark edge of 1.5 units on both
    // sides.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 40, 150), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(tri);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(tri);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2.2));
    p.drawPolygon(BoardRenderer::hexagon(BoardRenderer::centre(freeHex), BoardRenderer::radius(), 1.8));
    // The triangle's lines meet at this hexagon's centre, so the number is painted after them to
    // stay readable, and the pointer goes on last.
    renderer.paintNumber(p, freeHex);
    renderer.paintPointer(p, BoardRenderer::centre(freeHex) + QPointF(9, 9), 24);

    // The label is laid out in picture pixels, free of the zoom.
    p.resetTransform();
    const QRectF pill(6.5, 6.5, 66, 28);
    p.setPen(QPen(palette::captionYellow, 1.5));
    p.setBrush(QColor(0, 0, 60, 220));
    p.drawRoundedRect(pill, 13, 13);
    p.setPen(palette::captionYellow);
    p.setFont(boldFont(20));
    p.drawText(pill, Qt::AlignCenter, bonus);
    return img;
}

QImage RulesPictures::kwimbo() const
{
    // Hexagon 33 is left out of the owners because it is the move still to be made; 25 and 32 hold
    // the other two corners, and the rest is surroundings.
    return triangle({166, 188}, {25, 32, 33}, 33, {{25, 2}, {32, 3}, {24, 1}, {41, 4}, {34, 2}}, "+100");
}

QImage RulesPictures::doubleKwimbo() const
{
    // Here 17 is the free hexagon and has no owner.
    return triangle({217, 190}, {12, 17, 18}, 17, {{12, 2}, {18, 3}, {11, 4}, {24, 1}, {13, 1}, {8, 4}},
                    "+200");
}

QImage RulesPictures::end() const
{
    // Fit the board to the path's corners (least squares, one scale for both axes).
    QPointF meanBoard, meanPicture;
    for (const PathCorner &c : endPath) {
        meanBoard += BoardRenderer::centre(c.hex) / std::size(endPath);
        meanPicture += QPointF(c.x - endLeft, c.y - endTop) / 15.0 / std::size(endPath);
    }
    double num = 0, den = 0;
    for (const PathCorner &c : endPath) {
        const QPointF b = BoardRenderer::centre(c.hex) - meanBoard;
        const QPointF q = QPointF(c.x - endLeft, c.y - endTop) / 15.0 - meanPicture;
        num += b.x() * q.x() + b.y() * q.y();
        den += b.x() * b.x() + b.y() * b.y();
    }
    const double scale = num / den;

    const std::vector<int> chain = endChain();
    std::map<int, int> owners = scattered(57, 24, chain);
    Noise noise(58);
    for (int n : chain)
        owners[n] = 1 + noise.below(4);

    QImage img = canvas(397, 248, palette::boardBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(meanPicture);
    p.scale(scale, scale);
    p.translate(-meanBoard);
    paintPageLeftOfBoard(p);
    renderer.paintPlay(p, owners, true);
    return img;
}

QImage RulesPictures::start(const StartSet &set) const
{
    // A small set-up window: player-count buttons, the order of play, the clock and sound.
    QImage img = canvas(189, 235, palette::rulesBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 235);
    back.setColorAt(0, QColor(20, 30, 205));
    back.setColorAt(1, palette::windowNavy.darker(130));
    p.setBrush(back);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    p.drawRoundedRect(QRectF(2.5, 2.5, 184, 230), 10, 10);

    const QFont digits = boldFont(20);
    for (int k = 0; k < 4; ++k) {
        const QRectF button(14 + 42 * k, 12, 34, 32);
        p.setPen(QPen(palette::captionYellow, 1.2));
        p.setBrush(Qt::black);
        p.drawRect(button);
        p.setFont(digits);
        p.drawText(button, Qt::AlignCenter, QString::number(k + 1));
    }

    const QFont names = boldFont(17);
    for (int k = 0; k < 4; ++k) {
        const QPointF at(34, 70 + 29 * k);
        renderer.paintCounter(p, at, palette::player(k + 1), 11);
        p.setFont(names);
        p.setPen(palette::fromBgr(Players::of(k + 1).turnColour));
        p.drawText(QRectF(54, at.y() - 13, 130, 26), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(set.colourNames[std::size_t(k)]));
    }

    // Clock with the default 600 seconds, its box ticked.
    const QPointF clock(34, 200);
    p.setPen(QPen(Qt::white, 2.2));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(clock, 16, 16);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(clock, clock + QPointF(0, -11));
    p.drawLine(clock, clock + QPointF(8, 3));
    p.setPen(palette::captionYellow);
    p.setFont(boldFont(22));
    p.drawText(QRectF(56, 186, 60, 28), Qt::AlignLeft | Qt::AlignVCenter, "600");

    const QRectF box(126, 189, 22, 22);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.setPen(QPen(QColor(0, 140, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF(
        {box.topLeft() + QPointF(4, 11), box.topLeft() + QPointF(9, 17), box.topLeft() + QPointF(18, 5)}));

    // Loudspeaker: sound on.
    QPolygonF speaker({{156, 196}, {161, 196}, {168, 190}, {168, 210}, {161, 204}, {156, 204}});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(speaker);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(164, 194, 12, 12), -50 * 16, 100 * 16);
    p.drawArc(QRectF(162, 190, 20, 20), -50 * 16, 100 * 16);
    return img;
}

} // namespace kw
