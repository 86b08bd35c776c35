#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

// The seven number bands (colour zones of the board) and the four players.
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
    };

    static constexpr std::array<Band, 7> kBands{{
        {1, 15, 10, "co", "Orange", {226, 112, 18}},
        {16, 28, 20, "cy", "Turquoise", {0, 152, 148}},
        {29, 45, 50, "ye", "Yellow", {214, 164, 0}},
        {46, 64, 100, "bl", "Blue", {30, 50, 162}}, // darker than the board background 49,135,215
        {65, 79, 200, "gr", "Green", {46, 146, 58}},
        {80, 90, 300, "ma", "Purple", {128, 60, 164}},
        {91, 100, 500, "re", "Red", {196, 34, 44}},
    }};

    struct Player
    {
        int number;            // 1..4, the order of play
        std::string_view name; // English colour name
        uint32_t turnColour;   // 0x00BBGGRR: buttons, captions, status line, winner caption
        uint32_t boxColour;    // 0x00BBGGRR: score box, clock and dice backgrounds
        uint32_t textColour;   // 0x00BBGGRR: text on the score box (the dice are always black)
        std::string_view code; // in counter picture names
    };

    static constexpr std::array<Player, 4> kPlayers{{
        {1, "Blue", 0x00FF8080, 0x00FF0000, 0x00FFFFFF, "bl"},
        {2, "Red", 0x000000FF, 0x000000FF, 0x00FFFFFF, "re"},
        {3, "Green", 0x0000FF00, 0x0000FF00, 0x00000000, "gr"},
        {4, "Yellow", 0x0000FFFF, 0x0000FFFF, 0x00000000, "ye"},
    }};

    // The band of number n (1..100); GameError otherwise.
    static const Band &bandOf(int n);
    // Player 1..4; GameError otherwise.
    static const Player &player(int number);

    // "counters\" & band code & player code & "2" (special) or "1" & ".bmp", e.g. "counters\cobl2.bmp".
    static std::string counterPicture(int n, int playerNumber, bool special);
    // The white marker over the newest counter: "counters\" & band code & "wh" & "1"/"2" & ".bmp".
    static std::string markerPicture(int n, bool special);
};

} // namespace kw
