#pragma once

#include <string>
#include <vector>

namespace kw {

// Writes RIFF/WAVE files: 16-bit PCM, mono.
class Wav
{
  public:
    // Samples in [-1, 1]; anything outside is clamped. Throws GameError when the file
    // cannot be written.
    static void write(const std::string &path, const std::vector<float> &samples, int rate);
};

} // namespace kw
