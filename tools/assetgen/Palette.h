#pragma once

#include "core/Bands.h"
#include "core/Colours.h"
#include "core/Players.h"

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
    return fromBgr(Players::of(number).boxColour);
}

inline const QColor boardBlue = fromBgr(colours::kBackdropBlue); // board window and backdrop
inline const QColor rulesBlue = fromBgr(colours::kBlue);         // rules pages
inline const QColor windowNavy = fromBgr(colours::kDarkBlue);    // set-up, teachers' and other small windows
inline const QColor frameGrey{158, 160, 166};                    // frame of the special numbers
inline const QColor edgeDark{16, 24, 52};                        // outline of the hexagons
inline const QColor labelGrey = fromBgr(colours::kLightGrey);    // number labels
inline const QColor labelBlack = fromBgr(colours::kBlack);       // labels of the special numbers
inline const QColor marker = fromBgr(colours::kWhite);           // the newest counter's blinking marker
inline const QColor captionYellow = fromBgr(colours::kYellow);
inline const QColor titleRed = fromBgr(colours::kRed);

} // namespace palette

} // namespace kw
