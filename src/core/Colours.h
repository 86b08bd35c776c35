#pragma once

#include <cstdint>

// The game's colours as the windows keep them, 0x00BBGGRR. The player colours are in the
// players table (Players).
namespace kw::colours {

inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kRed = 0x0000FF;
inline constexpr std::uint32_t kGreen = 0x00FF00;
inline constexpr std::uint32_t kBlue = 0xFF0000;
inline constexpr std::uint32_t kYellow = 0x00FFFF;
inline constexpr std::uint32_t kOrange = 0x0080FF;
inline constexpr std::uint32_t kLightGrey = 0xE0E0E0; // the board's numbers, the chart's light cells
inline constexpr std::uint32_t kGrey = 0xC0C0C0;      // the default face of windows and controls
inline constexpr std::uint32_t kDarkGrey = 0x404040;
inline constexpr std::uint32_t kDarkBlue = 0xC00000;     // set-up screens and the small windows
inline constexpr std::uint32_t kBackdropBlue = 0xD78731; // the board and the backdrop behind it

} // namespace kw::colours
