#pragma once

#include "Signal.h"

#include <string>
#include <vector>

namespace kw {

// Synthesises the game's sound effects; each recipe is fixed-seeded, so every build writes
// the same files.
class Sounds
{
  public:
    struct Recipe
    {
        const char *name; // file name under wav/ without ".wav"
        Signal (*make)();
    };

    static const std::vector<Recipe> &recipes();

    // The finished sound: synthesised, faded at both ends and normalised to just below full scale.
    static Signal render(const Recipe &recipe);

    // Writes every sound as <folder>/<name>.wav.
    static void writeAll(const std::string &folder);
};

} // namespace kw
