// The built data tree: every picture and sound a window names, at the sizes the windows lay out,
// and a board picture that matches the board geometry.

#include "core/Bands.h"
#include "core/BoardGeometry.h"
#include "core/LanguageSets.h"
#include "core/MediaFiles.h"
#include "core/Players.h"

#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

namespace kw {
namespace {

// Only the name has its backslashes turned, so "Images\icon.bmp" becomes the data directory
// followed by "/Images/icon.bmp". holdsOnlyTheNamedPicturesAndSounds compares these strings with
// the paths a directory walk yields, so the spelling must stay the same on both sides.
QString treePath(const std::string &name)
{
    return QString(KW_BUILD_DATA_DIR) + "/" + QString::fromStdString(name).replace('\\', '/');
}

QImage load(const std::string &name)
{
    QImage img(treePath(name));
    // A missing or unreadable file gives a null image, and converting that leaves it null, so
    // callers assert on isNull() before they look at pixels.
    return img.convertToFormat(QImage::Format_RGB32);
}

QColor zoneColour(int n)
{
    const Bands::Rgb z = Bands::bandOf(n).zone;
    return QColor(z.r, z.g, z.b);
}

// The largest difference in one channel, not a sum: (49, 135, 215) against (52, 130, 215) gives 5.
int distance(const QColor &a, const QColor &b)
{
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

QColor pixel(const QImage &img, double x, double y)
{
    // Rounding down picks the pixel that contains the point: x = 10.9 lies in column 10, where
    // rounding to nearest would read column 11.
    return img.pixelColor(int(std::floor(x)), int(std::floor(y)));
}

struct PictureCase
{
    std::string name;
    int width;
    int height;
};

// Serves both the size test and the test for stray files, so a picture added to the tree must be
// listed here too.
std::vector<PictureCase> pictureCases()
{
    std::vector<PictureCase> cases{{media::kBoard, 800, 600},       {media::kTitle, 320, 240},
                                   {media::kLogo, 100, 139},        {media::kBoardIcon, 32, 32},
                                   {media::kSmallIcon, 32, 32},     {media::kRulesBoard, 399, 248},
                                   {media::kRulesKwimbo, 166, 188}, {media::kRulesDoubleKwimbo, 217, 190},
                                   {media::kRulesEnd, 397, 248}};
    for (const LanguageSet &set : kLanguageSets)
        cases.push_back({set.startPicture, 189, 235});
    // The band's lowest number stands for the whole band when a picture is asked for. Each band
    // adds one ball and, for both values of special, a counter per player and a marker; with four
    // players that would be 1 + 2 * (4 + 1) = 11 entries.
    for (const Bands::Band &band : Bands::kBands) {
        cases.push_back({media::ballPicture(band.code), 56, 56});
        for (bool special : {false, true}) {
            for (const Player &player : Players::kTable)
                cases.push_back({Bands::counterPicture(band.lo, player.number, special), 38, 38});
            cases.push_back({Bands::markerPicture(band.lo, special), 38, 38});
        }
    }
    return cases;
}

TEST(DataTreeTest, everyPictureExistsAtItsSize)
{
    for (const PictureCase &c : pictureCases()) {
        SCOPED_TRACE(c.name);
        const QImage img(treePath(c.name));
        // A fatal check: the first picture that can't be loaded ends the test, while a wrong size
        // is reported and the loop goes on.
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), c.width);
        EXPECT_EQ(img.height(), c.height);
        if (QString::fromStdString(c.name).endsWith(".bmp")) {
            // The depth is taken from the file's own bytes because the loaded QImage need not keep
            // it. It is a two-byte field at offset 28, so 30 bytes are just enough.
            QFile file(treePath(c.name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray header = file.read(30);
            ASSERT_EQ(header.size(), 30);
            EXPECT_EQ(header.left(2), "BM");
            EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 28), 24); // bits per pixel
        }
    }
}

TEST(DataTreeTest, boardPictureHasEveryZoneColourAtItsHexagonCentre)
{
    const QImage board = load(media::kBoard);
    ASSERT_FALSE(board.isNull());
    for (int n = 1; n <= BoardGeometry::kHexCount; ++n) {
        SCOPED_TRACE(n);
        const BoardGeometry::Point c = BoardGeometry::centrePixels(n);
        // There is no tolerance here, so the pixel at the centre must be bare zone colour, with no
        // lettering or smoothing over it.
        EXPECT_EQ(pixel(board, c.x, c.y), zoneColour(n));
    }
}

TEST(DataTreeTest, specialNumbersAreFramedInGreyAndNoOthers)
{
    const QImage board = load(media::kBoard);
    ASSERT_FALSE(board.isNull());
    // 3.5 px inside the left and right sides of each hexagon: the frame, or the plain zone colour.
    const double inside = BoardGeometry::hexRadiusPixels() * std::sqrt(3.0) / 2 - 3.5;
    for (int n = 1; n <= BoardGeometry::kHexCount; ++n) {
        SCOPED_TRACE(n);
        const BoardGeometry::Point c = BoardGeometry::centrePixels(n);
        // Radius * sqrt(3) / 2 is the distance from the centre to a flat side. With a radius of 40
        // px the samples would lie 34.6 - 3.5 = 31.1 px to the left and right.
        for (double dx : {-inside, inside}) {
            const QColor rim = pixel(board, c.x + dx, c.y);
            // Grey means that the channels nearly agree: (120, 128, 140) spreads over 20 and
            // passes, (49, 135, 215) spreads over 166 and does not.
            const bool grey = std::max({rim.red(), rim.green(), rim.blue()}) -
                                  std::min({rim.red(), rim.green(), rim.blue()}) <
                              30;
            // An ordinary hexagon is held to its zone colour rather than to not being grey, so a
            // greyish zone would still pass.
            if (BoardGeometry::isSpecial(n))
                EXPECT_TRUE(grey) << rim.name().toStdString();
            else
                EXPECT_LE(distance(rim, zoneColour(n)), 8) << rim.name().toStdString();
        }
    }
}

TEST(DataTreeTest, boardBackgroundIsTheWindowBlue)
{
    const QImage board = load(media::kBoard);
    const QColor blue(49, 135, 215);
    // The value key's corner and the empty corner at the bottom right.
    for (auto [x, y] : {std::pair{2, 2}, {40, 200}, {790, 590}, {700, 450}})
        EXPECT_EQ(board.pixelColor(x, y), blue) << x << "," << y;
}

// A counter placed on its hexagon shows the board around its disc, and the player's colour in the middle.
TEST(DataTreeTest, countersMatchTheBoardUnderThem)
{
    const QImage board = load(media::kBoard);
    // Indexed by player below; entry 0 is the colour of the marker, which belongs to no player.
    const QColor colours[] = {QColor(255, 255, 255), QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0),
                              QColor(255, 255, 0)};
    for (int n = 1; n <= BoardGeometry::kHexCount; ++n) {
        const bool special = BoardGeometry::isSpecial(n);
        const BoardGeometry::LabelLayout at = BoardGeometry::labelLayout(n);
        // The layout is in twips and the picture in pixels; rounding to the nearest pixel gives
        // the offset at which counter and board pixels are compared.
        const int left = int(std::lround(at.counterLeft / BoardGeometry::kTwipsPerPixel));
        const int top = int(std::lround(at.counterTop / BoardGeometry::kTwipsPerPixel));
        for (int player = 0; player <= 4; ++player) {
            const std::string name =
                player == 0 ? Bands::markerPicture(n, special) : Bands::counterPicture(n, player, special);
            SCOPED_TRACE(name + " on " + std::to_string(n));
            const QImage counter = load(name);
            ASSERT_FALSE(counter.isNull());
            for (auto [x, y] : {std::pair{1, 18}, {19, 1}})
                EXPECT_LE(distance(counter.pixelColor(x, y), board.pixelColor(left + x, top + y)), 12);
            // The middle of a 38-pixel square. The wide tolerance leaves room for shading yet
            // can't confuse two players: any two of these colours differ by 255 in some channel.
            EXPECT_LE(distance(counter.pixelColor(19, 19), colours[player]), 80);
        }
    }
}

struct Wave
{
    quint16 format = 0, channels = 0, bits = 0, blockAlign = 0;
    quint32 rate = 0, byteRate = 0;
    // readWave appends to this, so each file needs a fresh Wave.
    std::vector<qint16> samples;
};

// Reads a RIFF/WAVE file; a malformed file fails the calling test.
void readWave(const QString &path, Wave &wave)
{
    // The result goes out through a parameter because gtest's fatal assertions only compile in a
    // function returning void.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 44);
    ASSERT_EQ(bytes.left(4), "RIFF");
    // The RIFF size leaves out the tag and the size field itself: a file of 1044 bytes must state
    // 1036.
    ASSERT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));
    ASSERT_EQ(bytes.mid(8, 4), "WAVE");
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char *body = bytes.constData() + at + 8;
        // Must come before any read from body. The sum is made in qsizetype so that a huge 32-bit
        // size is not wrapped round first.
        ASSERT_LE(at + 8 + qsizetype(size), bytes.size()) << "chunk " << id.toStdString();
        if (id == "fmt ") {
            ASSERT_GE(size, 16u);
            wave.format = qFromLittleEndian<quint16>(body);
            wave.channels = qFromLittleEndian<quint16>(body + 2);
            wave.rate = qFromLittleEndian<quint32>(body + 4);
            wave.byteRate = qFromLittleEndian<quint32>(body + 8);
            wave.blockAlign = qFromLittleEndian<quint16>(body + 12);
            wave.bits = qFromLittleEndian<quint16>(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            ASSERT_TRUE(haveFormat) << "data before fmt";
            ASSERT_EQ(size % 2, 0u);
            for (quint32 i = 0; i < size; i += 2)
                wave.samples.push_back(qFromLittleEndian<qint16>(body + i));
        }
        // Chunks are padded to an even length that their size does not count: a size of 5 moves on
        // by 8 + 5 + 1 = 14 bytes.
        at += 8 + qsizetype(size) + (size & 1);
    }
    // A file without a data chunk gets through here with no samples; the caller's minimum length
    // then fails it.
    ASSERT_TRUE(haveFormat);
}

struct SoundCase
{
    const char *name;
    double maxSeconds;
};

std::vector<SoundCase> soundCases()
{
    using namespace media::sound;
    return {{kClick, 1.5},   {kClick1, 1.5}, {kTink, 1.5},  {kCupDice, 1.5}, {kGong, 1.5},
            {kCrowd, 3.0},   {kBoink, 1.5},  {kSpace, 1.5}, {kKey, 1.5},     {kBoom, 1.5},
            {kSubping, 1.5}, {kLaser3, 1.5}, {kCash, 1.5},  {kCheer2, 3.0}};
}

// Every file in the picture and sound folders is one the game names: a file drawn under a
// name no window asks for (or a name spelt two ways) shows up here.
TEST(DataTreeTest, holdsOnlyTheNamedPicturesAndSounds)
{
    std::set<QString> named;
    for (const PictureCase &c : pictureCases())
        named.insert(treePath(c.name));
    for (const SoundCase &c : soundCases())
        named.insert(treePath(media::soundFile(c.name)));
    std::set<QString> found;
    for (const char *folder : media::kFolders)
        for (QDirIterator it(treePath(folder), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            found.insert(it.next());
    // Equality works both ways: a named file that is absent fails as surely as an extra one.
    EXPECT_EQ(found, named);
}

TEST(DataTreeTest, everySoundIsShortNormalisedMonoPcm)
{
    for (const SoundCase &c : soundCases()) {
        SCOPED_TRACE(c.name);
        Wave wave;
        readWave(treePath(media::soundFile(c.name)), wave);
        // A fatal assertion in readWave returns only from readWave, so without this the checks
        // would run on a half-filled Wave.
        if (HasFatalFailure()) return;
        EXPECT_EQ(wave.format, 1);
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.rate, 22050u);
        EXPECT_EQ(wave.bits, 16);
        EXPECT_EQ(wave.blockAlign, 2);
        EXPECT_EQ(wave.byteRate, 44100u);

        // With one channel, samples and time steps are the same: 33075 samples last 1.5 seconds.
        const double seconds = double(wave.samples.size()) / 22050;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LE(seconds, c.maxSeconds);

        int peak = 0;
        for (qint16 s : wave.samples)
            peak = std::max(peak, std::abs(int(s)));
        // Decibels relative to full scale: the limits below let the peak lie between about 23198
        // and 30935. A silent file gives minus infinity and fails the lower one.
        const double peakDb = 20 * std::log10(peak / 32768.0);
        EXPECT_GT(peakDb, -3.0);
        EXPECT_LT(peakDb, -0.5); // headroom: never clipped
        // Faded at both ends: no click when it starts or stops.
        ASSERT_FALSE(wave.samples.empty());
        // 330 is about one percent of full scale.
        EXPECT_LT(std::abs(int(wave.samples.front())), 330);
        EXPECT_LT(std::abs(int(wave.samples.back())), 330);
    }
}

} // namespace
} // namespace kw
