#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kw {

// The four players, always in this order of play: Blue, Red, Green, Yellow. A game of n
// players uses players 1..n; against the computer it is Red.
struct Player
{
    int16_t number;        // 1..4
    std::string_view name; // English colour name
    int16_t nameRow;       // the rules-table row of the colour name in every language
    uint32_t turnColour;   // 0x00BBGGRR: buttons, captions, status line, winner caption
    uint32_t boxColour;    // 0x00BBGGRR: score box, clock and dice backgrounds
    uint32_t textColour;   // 0x00BBGGRR: text on the score box and the dice
    std::string_view code; // in counter picture names
};

class Players
{
  public:
    static constexpr std::array<Player, 4> kTable{{
        {1, "Blue", 37, 0x00FF8080, 0x00FF0000, 0x00FFFFFF, "bl"},
        {2, "Red", 40, 0x000000FF, 0x000000FF, 0x00FFFFFF, "re"},
        {3, "Green", 38, 0x0000FF00, 0x0000FF00, 0x00000000, "gr"},
        {4, "Yellow", 36, 0x0000FFFF, 0x0000FFFF, 0x00000000, "ye"},
    }};

    // Player 1..4; GameError otherwise.
    static const Player &of(int number);
    // The player whose turn colour this is, 0 for none.
    static int16_t byTurnColour(uint32_t colour);

    // Turn arithmetic: turnCounter is the number of the last turn (-1 before the first). The
    // mover index p (player p + 1) of the next turn is (turnCounter + 1) mod numPlayers, that of
    // the last turn turnCounter mod numPlayers; both in 0 .. numPlayers - 1 whatever the values.
    static int16_t nextMoverIndex(int turnCounter, int numPlayers)
    {
        return wrap(turnCounter + 1, numPlayers);
    }
    static int16_t lastMoverIndex(int turnCounter, int numPlayers) { return wrap(turnCounter, numPlayers); }
    // The counter one turn on. Where it would pass the 16-bit limit it steps back by 12, a
    // multiple of every player count and even, so the mover and the computer's turns stay right.
    static int16_t nextTurn(int16_t turnCounter)
    {
        return turnCounter == kTurnLimit ? static_cast<int16_t>(kTurnLimit + 1 - kTurnStepBack)
                                         : static_cast<int16_t>(turnCounter + 1);
    }

  private:
    static constexpr int16_t kTurnLimit = 32767, kTurnStepBack = 12;
    static int16_t wrap(int turn, int numPlayers)
    {
        const int n = numPlayers < 1 ? 1 : numPlayers > 4 ? 4 : numPlayers;
        return static_cast<int16_t>(((turn % n) + n) % n);
    }
};

} // namespace kw
