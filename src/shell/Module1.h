#pragma once

#include "shell/TextTable.h"

#include <array>
#include <cstdint>
#include <string>

namespace kw {

struct Services;
namespace forms {
class Form;
}

// The shared state of the whole run and the three shared procedures. Windows read and
// write these members directly.
class Module1
{
  public:
    explicit Module1(Services &services);

    // Game settings and game state.
    int16_t numPlayers = 0;           // 1..4; 2 against the computer
    int16_t soundOn = 0;              // 1 = sounds are played
    int16_t computerLevel = 0;        // 0 = no computer, 1..3 its level as Red
    int16_t timeAllowed = 0;          // seconds per player, 0 = no clocks
    std::array<int16_t, 101> board{}; // owner of each hexagon 1..100, 0 = free
    int16_t restoringGame = 0;
    std::array<int16_t, 5> savedScores{};
    std::array<int16_t, 5> savedClocks{};
    int16_t savedTurn = 0;
    std::array<std::array<int16_t, 7>, 101> connArray{}; // neighbours of hexagon n in row n - 1
    std::array<std::string, 11> hsName;
    std::array<int16_t, 11> hsScore{};
    int hsPendingRow = 0; // 1-based row of a high score whose name is being typed
    int hideDesktop = 0;  // 1 = the backdrop stands behind the game windows

    // Language state.
    int langIndex = 0; // 0 English .. 6 Welsh; 7..13 named languages without texts
    TextTable uiText{19, 501};
    TextTable rulesText{19, 101};
    std::string changeLanguageText, footerText, okText, exitText;
    std::string blueText, redText, greenText, yellowText;
    std::string winnerText1, winnerText2, winnerText3, winnerText4;
    std::string tieText, doubleBonusText, gameEndText, soloTimeoutText, pointsText;

    // Starts a sound and returns at once; callers check soundOn first.
    bool playWav(const std::string &file);
    // Gives a window the size of the board, 12000 x 9000 twips, and centres it; every
    // failing step is skipped.
    void centreForm(forms::Form &form);
    // Refreshes the current-language copies from the tables for langIndex.
    void copyLanguageTexts();

  private:
    Services &services_;
};

} // namespace kw
