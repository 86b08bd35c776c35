#include "core/Bands.h"

#include "core/GameError.h"
#include "core/Players.h"

namespace kw {

const Bands::Band &Bands::bandOf(int n)
{
    for (const Band &band : kBands)
        if (n >= band.lo && n <= band.hi) return band;
    throw GameError("number outside every band: " + std::to_string(n));
}

const std::array<std::string, Bands::kBands.size()> &Bands::pointsCaptions()
{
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
    std::string name = "counters\\";
    name += bandOf(n).code;
    name += Players::of(playerNumber).code;
    name += special ? "2.bmp" : "1.bmp";
    return name;
}

std::string Bands::markerPicture(int n, bool special)
{
    std::string name = "counters\\";
    name += bandOf(n).code;
    name += special ? "wh2.bmp" : "wh1.bmp";
    return name;
}

} // namespace kw
