#pragma once

#include "core/Bands.h"

#include <QColor>
#include <cstdint>

namespace kw {

// The one palette of every picture. Zone and player colours come from the game's tables.
namespace palette {

inline QColor fromRgb(Bands::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The game keeps colours as 0x00BBGGRR.
inline QColor fromBgr(std::uint32_t v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline QColor zone(int n)
{
    return fromRgb(Bands::bandOf(n).zone);
}

inline QColor player(int number)
{
    return fromBgr(Bands::player(number).boxColour);
}

inline const QColor boardBlue{49, 135, 215};  // board window and backdrop
inline const QColor rulesBlue{0, 0, 255};     // rules pages
inline const QColor windowNavy{0, 0, 192};    // set-up, teachers' and other small windows
inline const QColor frameGrey{158, 160, 166}; // frame of the special numbers
inline const QColor edgeDark{16, 24, 52};     // outline of the hexagons
inline const QColor labelGrey{224, 224, 224}; // number labels
inline const QColor labelBlack{0, 0, 0};      // labels of the special numbers
inline const QColor marker{255, 255, 255};    // the newest counter's blinking marker
inline const QColor captionYellow{255, 255, 0};
inline const QColor titleRed{255, 0, 0};

} // namespace palette

} // namespace kw
