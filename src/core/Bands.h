#pragma once

#include "core/MediaFiles.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

// The seven number bands (colour zones of the board).
class Bands
{
  public:
    struct Rgb
    {
        uint8_t r;
        uint8_t g;
        uint8_t b;
    };

    struct Band
    {
        int lo; // first number of the band
        int hi; // last number of the band
        int16_t points;
        std::string_view code;       // in counter picture names, "co" .. "re"
        std::string_view colourName; // the zone's colour as the rules name it
        Rgb zone;                    // fill colour of the zone's hexagons on the board picture
        std::string_view sound;      // "wav\" & sound & ".wav" plays for a move without a bonus
    };

    static constexpr std::array<Band, 7> kBands{{
        {1, 15, 10, "co", "Orange", {226, 112, 18}, media::sound::kClick1},
        {16, 28, 20, "cy", "Turquoise", {0, 152, 148}, media::sound::kClick},
        {29, 45, 50, "ye", "Yellow", {214, 164, 0}, media::sound::kSpace},
        // Darker than the board picture's background, 49,135,215.
        {46, 64, 100, "bl", "Blue", {30, 50, 162}, media::sound::kKey},
        {65, 79, 200, "gr", "Green", {46, 146, 58}, media::sound::kBoom},
        {80, 90, 300, "ma", "Purple", {128, 60, 164}, media::sound::kSubping},
        {91, 100, 500, "re", "Red", {196, 34, 44}, media::sound::kLaser3},
    }};

    // The points of each band as the board's value key and the rules' zone table write
    // them, lowest band first.
    static const std::array<std::string, kBands.size()> &pointsCaptions();

    // The finisher of a chain from 1 to 100 gains these points on top of the move's.
    static constexpr int16_t kChainBonus = 500;

    // The band of number n (1..100); GameError otherwise.
    static const Band &bandOf(int n);

    // The counter of a player on number n, special on a black number (media::counterPicture).
    static std::string counterPicture(int n, int playerNumber, bool special);
    // The white marker over the newest counter on n (media::markerPicture).
    static std::string markerPicture(int n, bool special);
};

} // namespace kw
