#include "support/BmpFile.h"

#include <QBuffer>
#include <QImage>
#include <cstring>
#include <gtest/gtest.h>

namespace kw::forms {
namespace {

// A picture whose every pixel differs, so that a shifted, swapped or flipped pixel shows.
QImage pattern(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 37 + y) & 255, (y * 53 + 7) & 255, (x * y + 91) & 255));
    return img;
}

void put32(QByteArray &b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 255);
}

// A 32-bit file, top-down when asked; the fourth byte of each pixel is junk the reader ignores.
QByteArray bmp32(const QImage &img, bool topDown)
{
    const int w = img.width(), h = img.height();
    QByteArray b(54 + 4 * w * h, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<uint32_t>(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, static_cast<uint32_t>(w));
    put32(b, 22, static_cast<uint32_t>(topDown ? -h : h));
    b[26] = 1;
    b[28] = 32;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = img.pixel(x, topDown ? y : h - 1 - y);
            char *px = b.data() + 54 + 4 * (y * w + x);
            px[0] = static_cast<char>(qBlue(p));
            px[1] = static_cast<char>(qGreen(p));
            px[2] = static_cast<char>(qRed(p));
            px[3] = static_cast<char>(0x5a);
        }
    }
    return b;
}

// Every pixel as it was drawn, opaque, in 24-bit files of widths with and without row padding
// (Qt writes them bottom-up) and in 32-bit files either way up; the file ends right after the
// last pixel, so that reading past a row would read past the file.
TEST(SimpleBmp, DecodesEveryPixelOfTwentyFourAndThirtyTwoBitFiles)
{
    for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(5, 4), QSize(320, 240), QSize(33, 7)}) {
        const QImage img = pattern(size.width(), size.height());
        QByteArray bits24;
        QBuffer buffer(&bits24);
        ASSERT_TRUE(img.save(&buffer, "BMP"));
        ASSERT_EQ(bits24[28], 24);
        for (const QByteArray &file : {bits24, bmp32(img, false), bmp32(img, true)}) {
            const QImage read = test::readBmpFile(file);
            ASSERT_EQ(read.size(), size) << "bits " << int(file[28]);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    ASSERT_EQ(read.pixel(x, y), img.pixel(x, y) | 0xff000000u)
                        << size.width() << "x" << size.height() << " bits " << int(file[28]) << " at " << x
                        << "," << y;
        }
    }
}

// The reader takes no file that is not a simple bitmap or lacks pixels, and gives up when the
// file has been cut since it was opened.
TEST(SimpleBmp, RefusesOtherAndShortFiles)
{
    QByteArray good;
    QBuffer buffer(&good);
    ASSERT_TRUE(pattern(5, 4).save(&buffer, "BMP"));
    auto with = [&](int at, char v) {
        QByteArray b = good;
        b[at] = v;
        return b;
    };
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", good.left(54)},
        {"last row short", good.left(good.size() - 1)},
        {"not BM", with(0, 'X')},
        {"16 bits", with(28, 16)},
        {"compressed", with(30, 1)},
        {"two planes", with(26, 2)},
        {"zero height", with(22, 0)},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(test::readBmpFile(c.bytes).isNull()) << c.what;
    EXPECT_TRUE(test::readBmpFile(good.left(good.size() - 1), good.size()).isNull()) << "cut after opening";
}

} // namespace
} // namespace kw::forms
