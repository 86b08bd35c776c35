/*
 * Finds a number's band by scanning kBands and takes the band code in picture names from it.
 */
#include "core/Bands.h"

#include "core/GameError.h"
#include "core/MediaFiles.h"
#include "core/Players.h"

namespace kw {

const Bands::Band &Bands::bandOf(int n)
{
    // The bands meet without gaps: 15 is in the first, 16 in the second; 0 and 101 match none and
    // throw.
    for (const Band &band : kBands)
        if (n >= band.lo && n <= band.hi) return band;
    throw GameError("number outside every band: " + std::to_string(n));
}

const std::array<std::string, Bands::kBands.size()> &Bands::pointsCaptions()
{
    // Built once, on the first call, so the returned reference stays valid.
    static const std::array<std::string, kBands.size()> captions = [] {
        std::array<std::string, kBands.size()> c;
        for (size_t i = 0; i < c.size(); ++i)
            c[i] = std::to_string(kBands[i].points);
        return c;
    }();
    return captions;
}

std::string Bands::counterPicture(int n, int playerNumber, bool special)
{
    return media::counterPicture(bandOf(n).code, Players::of(playerNumber).code, special);
}

std::string Bands::markerPicture(int n, bool special)
{
    return media::markerPicture(bandOf(n).code, special);
}

} // namespace kw
