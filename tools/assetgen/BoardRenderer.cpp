/*
 * Paints the board, its hexagons, counters and numbers, and separate balls, dice and pointers,
 * with plain vector shapes and gradients. The constructor renders and blurs the board's shadow
 * once, and paintBoard lays that picture down before the hexagons; paintPlay then adds a counter
 * or a number to each hexagon. Positions come from BoardGeometry and colours from the palette or
 * the caller. Each painting method that changes the painter's state saves and restores it, so the
 * caller's scale and offset carry through.
 */
#include "BoardRenderer.h"

#include "Palette.h"
#include "core/BoardGeometry.h"

#include <QFont>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kw {

namespace {

constexpr int boardWidth = 800;
constexpr int boardHeight = 600;
// A unit vector (0.36 + 0.64 = 1), so its dot product with a unit normal is directly the cosine
// that lit expects. Y grows downwards, hence negative for light from above.
const QPointF lightFrom{-0.6, -0.8}; // top left

// t = 0 gives a and t = 1 gives b, alpha included. t has to stay within 0 to 1, or a channel can
// leave the range that fromRgbF accepts.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// A colour lit by the top-left light: facing is the cosine between a surface normal and the light.
QColor lit(const QColor &base, double facing, double strength)
{
    // At strength 0.9 a side facing the light fully goes 0.495 of the way to white, and one facing
    // away goes 0.405 of the way to black.
    return facing >= 0 ? mix(base, Qt::white, 0.55 * strength * facing)
                       : mix(base, Qt::black, 0.45 * strength * -facing);
}

// Three box blurs approximate a Gaussian; alpha channel only.
void blurAlpha(QImage &img, int radius)
{
    const int w = img.width();
    const int h = img.height();
    // Sized for the longer side, so the horizontal and vertical passes can share one buffer.
    std::vector<int> line(std::size_t(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int len = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            // Swaps the coordinates for the vertical pass, so the loops below serve both
            // directions. The cast needs an image with 32-bit pixels.
            auto px = [&](int i) -> QRgb & {
                return reinterpret_cast<QRgb *>(img.scanLine(horizontal ? o : i))[horizontal ? i : o];
            };
            // The line is copied first because the pixels are overwritten below while the window
            // still needs their old values.
            for (int i = 0; i < len; ++i)
                line[std::size_t(i)] = qAlpha(px(i));
            // The window for pixel 0 reaches beyond the edge; clamping repeats the edge pixel
            // there, so the divisor stays 2 * radius + 1 throughout.
            int sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += line[std::size_t(std::clamp(i, 0, len - 1))];
            for (int i = 0; i < len; ++i) {
                const int a = sum / (2 * radius + 1);
                px(i) = qRgba(0, 0, 0, a);
                // Slides the window by one instead of summing it afresh: with radius 3, moving
                // from pixel 10 to 11 adds pixel 14 and drops pixel 7.
                sum += line[std::size_t(std::min(i + radius + 1, len - 1))] -
                       line[std::size_t(std::max(i - radius, 0))];
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

} // namespace

BoardRenderer::BoardRenderer() : shadow(boardWidth, boardHeight, QImage::Format_ARGB32)
{
    shadow.fill(Qt::transparent);
    {
        // The inner block ends the painter before blurAlpha writes to the same image's pixels
        // directly.
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 120));
        p.translate(3.5, 5);
        for (int n = 1; n <= BoardGeometry::kHexCount; ++n)
            p.drawPolygon(hexagon(centre(n), radius() + 0.5));
    }
    blurAlpha(shadow, 3);
    // Premultiplied black with alpha: the colour channels are zero already.
}

QPointF BoardRenderer::centre(int n)
{
    const BoardGeometry::Point c = BoardGeometry::centrePixels(n);
    return {c.x, c.y};
}

double BoardRenderer::radius()
{
    return BoardGeometry::hexRadiusPixels();
}

QPolygonF BoardRenderer::hexagon(QPointF c, double r, double inset)
{
    // Moving a side inwards by inset shortens the distance to a corner by inset * 2 / sqrt(3): an
    // inset of 2.6 takes about 3.0 off the radius.
    const double rr = r - inset * 2 / std::numbers::sqrt3;
    QPolygonF poly;
    for (int k = 0; k < 6; ++k) {
        // Corner 0 is at the top and the rest follow clockwise on screen. The bevel in
        // paintHexagon relies on this order.
        const double a = (-90.0 + 60.0 * k) * std::numbers::pi / 180;
        poly << c + QPointF(rr * std::cos(a), rr * std::sin(a));
    }
    return poly;
}

void BoardRenderer::paintBoard(QPainter &p) const
{
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole shadow goes down before any hexagon, so it shows only outside the board and
    // doesn't darken neighbours. Smooth scaling matters when the caller has scaled the painter.
    p.drawImage(QRectF(0, 0, boardWidth, boardHeight), shadow);
    p.restore();
    for (int n = 1; n <= BoardGeometry::kHexCount; ++n)
        paintHexagon(p, n);
}

void BoardRenderer::paintHexagon(QPainter &p, int n) const
{
    paintHexagon(p, centre(n), palette::zone(n), BoardGeometry::isSpecial(n));
}

void BoardRenderer::paintHexagon(QPainter &p, QPointF c, const QColor &zone, bool special) const
{
    const double r = radius();
    // The rim: a bevel in the zone's colour, or a wider raised frame in grey.
    const double rim = special ? 5.0 : 2.6;
    const QColor rimBase = special ? palette::frameGrey : zone;
    const QPolygonF outer = hexagon(c, r);
    const QPolygonF inner = hexagon(c, r, rim);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The full hexagon is filled first; the bevel then covers its border and leaves the zone
    // colour in the middle.
    p.setBrush(zone);
    p.drawPolygon(outer);
    for (int k = 0; k < 6; ++k) {
        // Side k lies between corners k and k + 1, so its normal points halfway between them. Side
        // 5, at the upper left, gets a facing of about 0.99 and is the brightest; side 2 opposite
        // gets -0.99 and is the darkest.
        const double normal = (-60.0 + 60.0 * k) * std::numbers::pi / 180;
        const double facing = std::cos(normal) * lightFrom.x() + std::sin(normal) * lightFrom.y();
        QPolygonF quad;
        quad << outer[k] << outer[(k + 1) % 6] << inner[(k + 1) % 6] << inner[k];
        p.setBrush(lit(rimBase, facing, special ? 0.8 : 0.9));
        p.drawPolygon(quad);
    }
    if (special) {
        // The frame's inner edge casts a thin shadow on the zone colour.
        p.setBrush(Qt::NoBrush);
        // The extra inset of 0.45 is half the pen width, so the line starts right at the frame's
        // inner edge.
        p.setPen(QPen(QColor(0, 0, 0, 90), 0.9));
        p.drawPolygon(hexagon(c, r, rim + 0.45));
    }
    p.setBrush(Qt::NoBrush);
    // Drawn last, centred on the outer edge, so it covers the outer ends of the bevel pieces.
    p.setPen(QPen(palette::edgeDark, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(outer);
    p.restore();
}

void BoardRenderer::paintCounter(QPainter &p, QPointF c, const QColor &colour, double r) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Soft shadow below and to the right.
    // Soft shadow below and to the right; it fades out inside a 38 x 38 counter picture.
    const double spread = r * 0.13;
    QRadialGradient shade(c + QPointF(1.0, 1.5), r + spread);
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    // This stop is about 0.8 for any r, since spread grows with r. For r = 16 the shade stays
    // strong up to 14.4 pixels, under the counter, and fades out by 18.08.
    shade.setColorAt(r / (r + spread) * 0.9, QColor(0, 0, 0, 90));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shade);
    p.drawEllipse(c + QPointF(1.0, 1.5), r + spread, r + spread);

    // Rim, lit from the top left.
    QLinearGradient rim(c + QPointF(-r, -r), c + QPointF(r, r));
    rim.setColorAt(0, mix(colour, Qt::white, 0.5));
    rim.setColorAt(0.5, colour);
    rim.setColorAt(1, mix(colour, Qt::black, 0.45));
    p.setBrush(rim);
    p.drawEllipse(c, r, r);

    // Face, a little recessed: the rim's lighting reversed, the player's colour at the centre.
    const double face = r * 0.78;
    QLinearGradient well(c + QPointF(-face, -face), c + QPointF(face, face));
    well.setColorAt(0, mix(colour, Qt::black, 0.22));
    well.setColorAt(0.45, colour);
    well.setColorAt(1, mix(colour, Qt::white, 0.18));
    p.setBrush(well);
    p.drawEllipse(c, face, face);

    // A gloss on the upper left of the face.
    QRadialGradient gloss(c + QPointF(-face * 0.35, -face * 0.4), face * 0.7);
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    // The gloss is already transparent at its own radius, so filling the whole face adds nothing
    // beyond the highlight.
    p.setBrush(gloss);
    p.drawEllipse(c, face, face);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mix(colour, Qt::black, 0.65), 0.8));
    p.drawEllipse(c, r, r);
    p.restore();
}

void BoardRenderer::paintPlay(QPainter &p, const std::map<int, int> &owners, bool numbers) const
{
    paintBoard(p);
    for (int n = 1; n <= BoardGeometry::kHexCount; ++n) {
        // A hexagon found in owners gets a counter, where owner 0 means the marker colour. One
        // without an entry gets its number, if numbers are wanted.
        const auto it = owners.find(n);
        if (it != owners.end())
            paintCounter(p, centre(n), it->second == 0 ? palette::marker : palette::player(it->second));
        else if (numbers)
            paintNumber(p, n);
    }
}

void BoardRenderer::paintNumber(QPainter &p, int n, double pixelSize) const
{
    QFont font("Liberation Sans");
    font.setBold(true);
    // Font sizes must be positive whole pixels, so small values are rounded and held at 1 or more.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    // The box is centred on the hexagon, so AlignCenter puts one to three digits in the middle
    // without measuring them.
    const QRectF box(centre(n) - QPointF(30, 20), QSizeF(60, 40));
    const bool special = BoardGeometry::isSpecial(n);
    if (!special) {
        // A faint drop shadow keeps the light numbers readable on the light zones.
        p.setPen(QColor(0, 0, 0, 110));
        p.drawText(box.translated(pixelSize * 0.05, pixelSize * 0.06), Qt::AlignCenter, QString::number(n));
    }
    p.setPen(special ? palette::labelBlack : palette::labelGrey);
    p.drawText(box, Qt::AlignCenter, QString::number(n));
    p.restore();
}

void BoardRenderer::paintBall(QPainter &p, QPointF c, double r, const QColor &colour) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    const QPointF below = c + QPointF(r * 0.12, r * 0.88);
    // The gradient is round but the ellipse filled with it is flat, which makes the shadow look as
    // if it lay on a floor.
    QRadialGradient floor(below, r * 0.9);
    floor.setColorAt(0, QColor(0, 0, 0, 90));
    floor.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(floor);
    p.drawEllipse(below, r * 0.9, r * 0.32);

    // Darker in the middle than a plain sphere, so that the light key numbers read on it.
    QRadialGradient body(c, r, c + QPointF(-r * 0.42, -r * 0.48));
    // The gradient's focal point lies up and to the left, about 0.64 r from the centre and so
    // still inside the circle; the bright spot sits there and the dark stop follows the rim.
    body.setColorAt(0, mix(colour, Qt::white, 0.65));
    body.setColorAt(0.28, mix(colour, Qt::white, 0.12));
    body.setColorAt(0.62, mix(colour, Qt::black, 0.12));
    body.setColorAt(1, mix(colour, Qt::black, 0.55));
    p.setBrush(body);
    p.drawEllipse(c, r, r);

    // Reflected light along the lower rim, and a small sharp highlight.
    QRadialGradient bounce(c + QPointF(r * 0.3, r * 0.55), r * 0.55);
    bounce.setColorAt(0, QColor(255, 255, 255, 40));
    bounce.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(bounce);
    p.drawEllipse(c, r, r);
    // The sharp highlight comes last, so neither the body nor the reflected light tints it.
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-r * 0.42, -r * 0.5), r * 0.16, r * 0.1);
    p.restore();
}

void BoardRenderer::paintDie(QPainter &p, QPointF c, double size, double angle, int value,
                             const QColor &face) const
{
    // Indexed by value, which must be 0 to 6; row 0 is all zeros and gives a blank face. The nine
    // cells fill a 3 x 3 grid row by row, so the 6 has its pips in the left and right columns.
    static constexpr int pips[7][9] = {{},
                                       {0, 0, 0, 0, 1, 0, 0, 0, 0},
                                       {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                       {1, 0, 0, 0, 1, 0, 0, 0, 1},
                                       {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                       {1, 0, 1, 0, 1, 0, 1, 0, 1},
                                       {1, 0, 1, 1, 0, 1, 1, 0, 1}};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Moving before rotating turns the die about its own centre. Shadow and shading are drawn in
    // the same turned system, so they rotate with it.
    p.translate(c);
    p.rotate(angle);
    const double h = size / 2;
    const QRectF box(-h, -h, size, size);

    p.setPen(Qt::NoPen);
    // Three faint copies overlap, so the shadow is darkest where they all meet and thins out
    // towards its edge.
    for (int k = 3; k >= 1; --k) { // soft shadow
        p.setBrush(QColor(0, 0, 0, 28));
        p.drawRoundedRect(box.translated(size * 0.05 + k, size * 0.07 + k), size * 0.2, size * 0.2);
    }
    QLinearGradient body(box.topLeft(), box.bottomRight());
    body.setColorAt(0, mix(face, Qt::white, 0.45));
    body.setColorAt(0.5, face);
    body.setColorAt(1, mix(face, Qt::black, 0.35));
    p.setBrush(body);
    p.setPen(QPen(mix(face, Qt::black, 0.6), size * 0.025));
    p.drawRoundedRect(box, size * 0.2, size * 0.2);

    // Weighs the channels by perceived brightness: pure yellow comes to 0.886 and gets dark pips,
    // pure blue to 0.114 and gets light ones.
    const bool darkPips = 0.299 * face.redF() + 0.587 * face.greenF() + 0.114 * face.blueF() > 0.5;
    const QColor pip = darkPips ? QColor(20, 20, 30) : QColor(250, 250, 250);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        if (!pips[value][i]) continue;
        // Turns the cell number into a column and row around the centre: i = 5 is column 1, row 0,
        // the middle of the right side.
        const QPointF at((i % 3 - 1) * size * 0.28, (i / 3 - 1) * size * 0.28);
        QRadialGradient dot(at + QPointF(size * 0.02, size * 0.02), size * 0.09);
        dot.setColorAt(0, pip);
        dot.setColorAt(0.8, pip);
        dot.setColorAt(1, mix(pip, face, 0.6));
        p.setBrush(dot);
        p.drawEllipse(at, size * 0.085, size * 0.085);
    }
    p.restore();
}

void BoardRenderer::paintPointer(QPainter &p, QPointF tip, double s) const
{
    // The outline starts at the tip, (0, 0), and is 20 units high, so scaling by s / 20 makes the
    // pointer s high and leaves the tip exactly on the given point.
    static constexpr double shape[][2] = {{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 18.6}, {7, 12}, {12, 12}};
    QPolygonF poly;
    for (const auto &pt : shape)
        poly << tip + QPointF(pt[0], pt[1]) * (s / 20);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPolygon(poly.translated(s * 0.08, s * 0.1));
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, s * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(poly);
    p.restore();
}

} // namespace kw
