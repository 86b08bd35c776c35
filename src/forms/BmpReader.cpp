#include "forms/BmpReader.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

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

constexpr qsizetype kHeaderBytes = 54;

// Where the pixels of a simple bitmap lie in its file of `size` bytes.
struct Layout
{
    int width = 0, height = 0, bytesPerPixel = 0;
    qsizetype stride = 0, offset = 0;
    bool bottomUp = false;

    qsizetype fileRowOf(int y) const { return bottomUp ? height - 1 - y : y; }
};

std::optional<Layout> layoutOf(const uchar *d, qsizetype size)
{
    if (size < kHeaderBytes || d[0] != 'B' || d[1] != 'M') return std::nullopt;
    const uint32_t offset = u32(d + 10);
    const uint32_t headerSize = u32(d + 14);
    if (headerSize < 40) return std::nullopt;
    const int32_t width = static_cast<int32_t>(u32(d + 18));
    const int32_t rawHeight = static_cast<int32_t>(u32(d + 22));
    const uint16_t planes = u16(d + 26), bits = u16(d + 28);
    const uint32_t compression = u32(d + 30);
    if (planes != 1 || (bits != 24 && bits != 32) || compression != 0 || width <= 0 || width > 16384 ||
        rawHeight == 0 || rawHeight > 16384 || rawHeight < -16384)
        return std::nullopt;
    Layout l;
    l.width = width;
    l.bottomUp = rawHeight > 0;
    l.height = l.bottomUp ? rawHeight : -rawHeight;
    l.bytesPerPixel = bits / 8;
    l.stride = ((static_cast<qsizetype>(width) * bits + 31) / 32) * 4;
    l.offset = offset;
    if (offset > static_cast<uint64_t>(size) || l.stride * l.height > size - l.offset) return std::nullopt;
    return l;
}

// Widens one row of the file's pixels into the picture's, in place: the file's row lies at the
// end of the picture's (w bytes in, for three bytes a pixel), and the pixels are written left
// to right, pixel x's four bytes ending before pixel x + 1's three begin.
void convertRow(const uchar *src, QRgb *dst, int width, int step)
{
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Blue, green, red in memory order are already a pixel's low three bytes: one load a
        // pixel. The last pixel of a row is left to the loop below, so that no load reads past
        // the row.
        for (; x + 1 < width; ++x, src += step) {
            uint32_t v;
            std::memcpy(&v, src, 4);
            dst[x] = v | 0xff000000u;
        }
    }
    for (; x < width; ++x, src += step)
        dst[x] = qRgb(src[2], src[1], src[0]);
}

} // namespace

QImage readSimpleBmp(int fd, qsizetype fileSize)
{
    uchar header[kHeaderBytes];
    if (fileSize < kHeaderBytes || ::pread(fd, header, sizeof header, 0) != kHeaderBytes) return {};
    const std::optional<Layout> l = layoutOf(header, fileSize);
    if (!l) return {};
    QImage img(l->width, l->height, QImage::Format_RGB32);
    if (img.isNull()) return {};
    // The file's rows are read straight into the picture's rows, each at the end of its row,
    // and widened there: no copy of the whole file is kept, the picture being read before the
    // title screen's first paint. The padding of each row goes to a scrap.
    const qsizetype rowBytes = static_cast<qsizetype>(l->width) * l->bytesPerPixel;
    const qsizetype lineBytes = img.bytesPerLine();
    uchar scrap[4];
    const qsizetype padding = l->stride - rowBytes;
    constexpr int kRowsPerRead = 256;
    std::vector<iovec> parts;
    parts.reserve(2 * kRowsPerRead);
    for (int first = 0; first < l->height; first += kRowsPerRead) {
        const int rows = std::min(kRowsPerRead, l->height - first);
        parts.clear();
        for (int r = first; r < first + rows; ++r) {
            const int y = static_cast<int>(l->fileRowOf(r)); // file row r is picture row y
            parts.push_back({img.scanLine(y) + lineBytes - rowBytes, static_cast<size_t>(rowBytes)});
            if (padding) parts.push_back({scrap, static_cast<size_t>(padding)});
        }
        const qsizetype want = l->stride * rows;
        ssize_t got;
        do
            got = ::preadv(fd, parts.data(), static_cast<int>(parts.size()), l->offset + l->stride * first);
        while (got < 0 && errno == EINTR);
        // A short read (the file cut meanwhile) leaves it to the caller's whole-file way.
        if (got != want) return {};
    }
    for (int y = 0; y < l->height; ++y) {
        uchar *line = img.scanLine(y);
        convertRow(line + lineBytes - rowBytes, reinterpret_cast<QRgb *>(line), l->width, l->bytesPerPixel);
    }
    return img;
}

} // namespace kw::forms
