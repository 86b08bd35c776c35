#include "forms/BmpReader.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace kw::forms {
namespace {

uint32_t u32(const uchar *p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t u16(const uchar *p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

} // namespace

QImage decodeSimpleBmp(const QByteArray &file)
{
    const auto *d = reinterpret_cast<const uchar *>(file.constData());
    const qsizetype size = file.size();
    if (size < 54 || d[0] != 'B' || d[1] != 'M') return {};
    const uint32_t offset = u32(d + 10);
    const uint32_t headerSize = u32(d + 14);
    if (headerSize < 40) return {};
    const int32_t width = static_cast<int32_t>(u32(d + 18));
    const int32_t rawHeight = static_cast<int32_t>(u32(d + 22));
    const uint16_t planes = u16(d + 26), bits = u16(d + 28);
    const uint32_t compression = u32(d + 30);
    if (planes != 1 || (bits != 24 && bits != 32) || compression != 0 || width <= 0 || width > 16384 ||
        rawHeight == 0 || rawHeight > 16384 || rawHeight < -16384)
        return {};
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    const qsizetype stride = ((static_cast<qsizetype>(width) * bits + 31) / 32) * 4;
    if (offset > static_cast<uint64_t>(size) || stride * height > size - offset) return {};
    QImage img(width, height, QImage::Format_RGB32);
    if (img.isNull()) return {};
    const int step = bits / 8;
    uchar *const out = img.bits();
    const qsizetype outLine = img.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        const uchar *src = d + offset + stride * (bottomUp ? height - 1 - y : y);
        auto *dst = reinterpret_cast<QRgb *>(out + outLine * y);
        int x = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // Blue, green, red in memory order are already a pixel's low three bytes: one load
            // a pixel, the title picture being decoded before the first paint. The last pixel of
            // a row is left to the loop below, so that no load reads past the row.
            for (; x + 1 < width; ++x, src += step) {
                uint32_t v;
                std::memcpy(&v, src, 4);
                dst[x] = v | 0xff000000u;
            }
        }
        for (; x < width; ++x, src += step)
            dst[x] = qRgb(src[2], src[1], src[0]);
    }
    return img;
}

} // namespace kw::forms
