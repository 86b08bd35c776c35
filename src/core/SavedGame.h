#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

class FieldReader;

// The one saved game: 215 lines, each a whole number (a score line may be empty). For each
// hexagon n its number and its owner, then the players, the computer's level, the turn counter,
// the target caption, the four score captions, the time allowed, the four clock captions, the
// sound and backdrop settings.
struct SavedGame
{
    static constexpr int kLines = 215;

    std::array<int16_t, 101> board{}; // owners of hexagons 1..100, 0 free
    int16_t numPlayers = 0;
    int16_t computerLevel = 0;
    int16_t turnCounter = 0;
    std::array<int16_t, 5> scores{}; // players 1..4; an empty score line reads as 0
    int16_t timeAllowed = 0;
    std::array<int16_t, 5> clocks{}; // seconds left to players 1..4
    int16_t soundOn = 0;
    int16_t hideDesktop = 0;

    // The board window's captions as they stand when the game is left.
    struct Captions
    {
        std::string target;                // Label5(5)
        std::array<std::string, 4> scores; // Label6(1..4)
        std::array<std::string, 4> clocks; // Label12(0..3)
    };

    // The whole file, lines ended by CR LF. A caption is written as its whole number, an empty
    // caption as an empty line.
    static std::vector<std::string> lines(const std::array<int16_t, 101> &board, int16_t numPlayers,
                                          int16_t computerLevel, int16_t turnCounter,
                                          const Captions &captions, int16_t timeAllowed, int16_t soundOn,
                                          int16_t hideDesktop);
    static std::string write(const std::array<int16_t, 101> &board, int16_t numPlayers, int16_t computerLevel,
                             int16_t turnCounter, const Captions &captions, int16_t timeAllowed,
                             int16_t soundOn, int16_t hideDesktop);

    // Reads the whole text and checks it before anything is taken from it: 215 lines, every
    // number within 16 bits, 1..4 players, owners 0..players, a computer level 0..3 and 1..3
    // only with two players, sound and backdrop 0 or 1, no clocks or 5..9999 seconds, a turn
    // counter of 1 or more. A line that is not a number reads as 0. Nothing when the text does
    // not pass; `why` then says what failed.
    static std::optional<SavedGame> read(FieldReader &reader, std::string *why = nullptr);
    static std::optional<SavedGame> read(std::string_view text, std::string *why = nullptr);
};

} // namespace kw
