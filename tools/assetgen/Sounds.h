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
        const char *name; // as the game plays it (media::sound)
        Signal (*make)();
    };

    static const std::vector<Recipe> &recipes();

    // The finished sound: synthesised, faded at both ends and normalised to just below full scale.
    static Signal render(const Recipe &recipe);

    // Writes every sound into the data tree at `root`, under its name in media::soundFile.
    static void writeAll(const std::string &root);
};

} // namespace kw
