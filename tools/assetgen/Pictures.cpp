/*
 * Paints the game's pictures and icons and writes them as files under one root folder. writeAll()
 * goes through them in turn: each drawing method returns a finished image, treePath() turns the
 * game's name for it into a relative path, and save() picks the format from the suffix. The
 * methods share one BoardRenderer, which draws in board-picture pixels, so they move and scale the
 * painter to fit a hexagon or counter into a smaller picture. A picture that can't be written ends
 * the run with a GameError.
 */
#include "Pictures.h"

#include "Palette.h"
#include "RulesPictures.h"
#include "core/Bands.h"
#include "core/BoardGeometry.h"
#include "core/GameError.h"
#include "core/MediaFiles.h"
#include "core/Players.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>

#include <string>

namespace kw {

namespace {

constexpr int counterSize = 38;
constexpr int ballSize = 56;

// Where a hexagon's centre falls inside its 38 x 38 counter picture: the picture's top-left corner
// stands 285 twips left of and 282 twips above the centre.
QPointF counterCentre()
{
    // Hexagon 1 stands for all of them, as counter() uses this one offset for any number. At 15
    // twips to the pixel it comes to (19, 18.8), slightly above the middle of the picture.
    const BoardGeometry::Point c = BoardGeometry::centreTwips(1);
    const BoardGeometry::LabelLayout l = BoardGeometry::labelLayout(1);
    return {(c.x - l.counterLeft) / BoardGeometry::kTwipsPerPixel,
            (c.y - l.counterTop) / BoardGeometry::kTwipsPerPixel};
}

QImage canvas(int w, int h, const QColor &fill, QImage::Format format = QImage::Format_RGB32)
{
    // A new QImage holds undefined pixels, so it must be filled before anything is painted. The
    // icons pass ARGB32, because the default RGB32 can't hold transparency.
    QImage img(w, h, format);
    img.fill(fill);
    return img;
}

// The game's picture names use backslashes.
QString treePath(const std::string &name)
{
    // Without this, a system that separates folders with "/" would take the whole name,
    // backslashes included, as one file name.
    return QString::fromStdString(name).replace('\\', '/');
}

} // namespace

// The renderer is built once here and serves every picture.
Pictures::Pictures(const QString &root) : root(root) {}

void Pictures::save(const QImage &image, const QString &relative) const
{
    const QString path = root + "/" + relative;
    // The result isn't tested here: if the folder can't be made, saving the image fails too and
    // ends in the error below.
    QDir().mkpath(QFileInfo(path).path());
    // The comparison is in lower case, so "BMP" and "bmp" are the same. Any suffix other than bmp
    // and jpg is written as PNG.
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool ok = false;
    if (suffix == "bmp")
        ok = image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
    else if (suffix == "jpg")
        ok = image.convertToFormat(QImage::Format_RGB888).save(path, "JPEG", 90);
    else
        ok = image.save(path, "PNG");
    // Stops writeAll at the first failure; pictures written before it stay on disk.
    if (!ok) throw GameError("cannot write " + path.toStdString());
}

void Pictures::writeAll() const
{
    save(board(), treePath(media::kBoard));
    save(title(), treePath(media::kTitle));
    save(logo(), treePath(media::kLogo));
    save(boardIconImage(), treePath(media::kBoardIcon));
    save(smallIconImage(), treePath(media::kSmallIcon));

    for (const Bands::Band &band : Bands::kBands) {
        // The zone colour depends on the band alone, so its lowest number stands for the whole
        // band. With four players a band gets one ball, eight counters and two markers, eleven
        // pictures.
        save(ball(palette::fromRgb(band.zone)), treePath(media::ballPicture(band.code)));
        for (bool special : {false, true}) {
            for (const Player &pl : Players::kTable)
                save(counter(band.lo, pl.number, special),
                     treePath(Bands::counterPicture(band.lo, pl.number, special)));
            // Player 0 selects the white marker in counter(); it has a file name of its own.
            save(counter(band.lo, 0, special), treePath(Bands::markerPicture(band.lo, special)));
        }
    }

    // The rules pictures use the same renderer, so their hexagons and counters match those of the
    // game.
    const RulesPictures rules(renderer);
    save(rules.board(), treePath(media::kRulesBoard));
    save(rules.kwimbo(), treePath(media::kRulesKwimbo));
    save(rules.doubleKwimbo(), treePath(media::kRulesDoubleKwimbo));
    save(rules.end(), treePath(media::kRulesEnd));
    for (const RulesPictures::StartSet &set : RulesPictures::startSets())
        save(rules.start(set), treePath(set.picture));
}

QImage Pictures::board() const
{
    QImage img = canvas(800, 600, palette::boardBlue);
    QPainter p(&img);
    renderer.paintBoard(p);
    return img;
}

QImage Pictures::counter(int n, int player, bool special) const
{
    QImage img = canvas(counterSize, counterSize, palette::boardBlue);
    QPainter p(&img);
    const QPointF c = counterCentre();
    // The hexagon goes first, since the counter lies on it. Both use the same centre, so that the
    // picture fits over its hexagon on the board.
    renderer.paintHexagon(p, c, palette::zone(n), special);
    renderer.paintCounter(p, c, player == 0 ? palette::marker : palette::player(player));
    return img;
}

QImage Pictures::ball(const QColor &zone) const
{
    QImage img = canvas(ballSize, ballSize, palette::boardBlue);
    QPainter p(&img);
    // The ball covers 5 to 50 across and 4 to 49 down, so it sits a little above the middle of the
    // 56 pixels.
    renderer.paintBall(p, QPointF(27.5, 26.5), 22.5, zone);
    return img;
}

QImage Pictures::title() const
{
    // The top-left corner of a game: counters round a fresh triangle, and the four dice of the
    // throw on the free blue beside the board. English shows only the top 200 rows.
    QImage img = canvas(320, 240, palette::boardBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter applies the move before the scale: board point (150, 40) lands on (0, 0), and
    // 320 x 240 pixels show about 356 x 267 of the board.
    p.scale(0.9, 0.9);
    p.translate(-150, -40);
    const std::map<int, int> owners{{37, 1}, {47, 2}, {48, 3}, {57, 4}, {30, 2}, {39, 1},
                                    {59, 3}, {66, 2}, {31, 4}, {65, 1}, {23, 3}, {50, 2}};
    renderer.paintPlay(p, owners, true);
    // The dice are placed in picture pixels; without the reset they would be moved and shrunk with
    // the board.
    p.resetTransform();
    const int faces[] = {6, 4, 3, 1};
    const QPointF at[] = {{25, 27}, {70, 20}, {22, 72}, {62, 64}};
    const double tilt[] = {-12, 8, 5, -7};
    for (int k = 0; k < 4; ++k)
        renderer.paintDie(p, at[k], 38, tilt[k], faces[k], palette::player(k + 1));
    return img;
}

QImage Pictures::logo() const
{
    QImage img = canvas(100, 139, palette::windowNavy);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // A badge with a soft edge.
    QLinearGradient back(0, 0, 0, 139);
    back.setColorAt(0, QColor(40, 70, 200));
    back.setColorAt(1, QColor(10, 20, 120));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    p.setBrush(back);
    p.drawRoundedRect(QRectF(3.5, 3.5, 93, 132), 12, 12);

    // The triangle that earns a bonus, three counters on three zones.
    const double s = 15.5 / BoardRenderer::radius();
    const double step = 15.5 * std::sqrt(3.0);
    struct Cell
    {
        QPointF at;
        int zoneOf; // a number of the zone
        int player;
    };
    const Cell cells[] = {
        {{50, 30}, 40, 1}, {{50 - step / 2, 30 + 23.25}, 5, 2}, {{50 + step / 2, 30 + 23.25}, 70, 4}};
    for (const Cell &cell : cells) {
        // Each cell starts from the unchanged painter, otherwise moves and scales would add up
        // from one to the next. Moving before scaling keeps the cell's place in picture pixels.
        p.save();
        p.translate(cell.at);
        p.scale(s, s);
        renderer.paintHexagon(p, QPointF(0, 0), palette::zone(cell.zoneOf), false);
        renderer.paintCounter(p, QPointF(0, 0), palette::player(cell.player));
        p.restore();
    }

    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(18);
    p.setFont(font);
    const QRectF word(0, 78, 100, 24);
    p.setPen(QColor(120, 0, 0));
    // The dark copy, shifted right and down, has to come first so that the yellow word covers it
    // and leaves a shadow.
    p.drawText(word.translated(1, 1.5), Qt::AlignCenter, "KWIMBO!");
    p.setPen(palette::captionYellow);
    p.drawText(word, Qt::AlignCenter, "KWIMBO!");

    // Centres at 20, 40, 60 and 80 put the row in the middle of the 100 pixels; the faces run 6,
    // 5, 4, 3.
    for (int k = 0; k < 4; ++k)
        renderer.paintDie(p, QPointF(20 + 20 * k, 118), 16, 0, 6 - k, palette::player(k + 1));
    return img;
}

QImage Pictures::boardIconImage() const
{
    QImage img = canvas(32, 32, Qt::transparent, QImage::Format_ARGB32);
    QPainter p(&img);
    const double r = 9.0;
    const double s = r / BoardRenderer::radius();
    const double step = r * std::sqrt(3.0);
    // Gives 16 - 15.75 + 9 = 9.25 for the upper centre and 22.75 for the lower two, so the
    // triangle reaches from 0.25 to 31.75. Its width, two steps or about 31.2, fits the 32 pixels
    // as well.
    const double top = 16 - 1.75 * r + r; // the triangle's 3.5 r of height centred
    const QPointF cells[] = {{16, top}, {16 - step / 2, top + 1.5 * r}, {16 + step / 2, top + 1.5 * r}};
    const int zones[] = {95, 5, 20};
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.translate(cells[k]);
        p.scale(s, s);
        renderer.paintHexagon(p, QPointF(0, 0), palette::zone(zones[k]), false);
        // The upper hexagon gets player 4's counter, the lower two those of players 1 and 2.
        renderer.paintCounter(p, QPointF(0, 0), palette::player(k == 0 ? 4 : k));
        p.restore();
    }
    return img;
}

QImage Pictures::smallIconImage() const
{
    QImage img = canvas(32, 32, Qt::transparent, QImage::Format_ARGB32);
    QPainter p(&img);
    // One hexagon fills the icon: a radius of 15.6 round the centre at 16 reaches from 0.4 to
    // 31.6.
    const double s = 15.6 / BoardRenderer::radius();
    p.translate(16, 16);
    p.scale(s, s);
    renderer.paintHexagon(p, QPointF(0, 0), palette::zone(5), false);
    // The radius of 17 is in board pixels, before scaling, and a little larger than the usual 16.
    renderer.paintCounter(p, QPointF(0, 0), palette::player(1), 17);
    return img;
}

} // namespace kw
