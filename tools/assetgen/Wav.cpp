/*
 * Builds the whole WAV file in memory, a 44-byte header and then the samples, before writing it
 * out.
 */
#include "Wav.h"

#include "core/GameError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace kw {

namespace {

void put16(std::string &out, std::uint16_t v)
{
    // Low byte first, as RIFF requires: 0x1234 becomes 34 12.
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

void put32(std::string &out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

} // namespace

void Wav::write(const std::string &path, const std::vector<float> &samples, int rate)
{
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field, so 8 of the 44 header bytes are left out.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, std::uint32_t(rate));
    put32(out, std::uint32_t(rate * 2));
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (float s : samples) {
        // Scaling by 32767 keeps 1.0 inside the 16-bit range; -1.0 gives -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, std::uint16_t(std::int16_t(v)));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    // Catches a failed open too, which leaves the stream in a failed state.
    if (!file) throw GameError("cannot write " + path);
}

} // namespace kw
