#pragma once

// The rows of the two text tables by meaning, one group per table. Each language's
// column holds the same rows; an empty cell is an empty caption.

namespace kw {

// Rows of `uiText`, the interface texts.
namespace UiRow {
inline constexpr int ChangeLanguage = 2;    // "Change Language"
inline constexpr int Footer = 3;            // footer line of the small windows
inline constexpr int Ok = 4;                // "OK"
inline constexpr int Exit = 5;              // "Exit"
inline constexpr int RestartPrevious = 7;   // "Restart Previous Game"
inline constexpr int TheRules = 8;          // "The Rules"
inline constexpr int PlaySound = 9;         // "Play Sound"
inline constexpr int TimersOn = 10;         // "Timers On"
inline constexpr int SetTimeAllowed = 11;   // "Set Total Time Allowed"
inline constexpr int Seconds = 12;          // "seconds"
inline constexpr int HideDesktop = 13;      // "Hide Desktop"
inline constexpr int HighScores = 14;       // "High Scores"
inline constexpr int SelectPlayers = 15;    // "Select Number of Players"
inline constexpr int SetLevel = 16;         // "Set Level for the computer"
inline constexpr int Level1 = 17;           // "Level 1 - Easy"
inline constexpr int Level2 = 18;           // "Level 2"
inline constexpr int Level3 = 19;           // "Level 3 - Hard"
inline constexpr int PlaySolo = 20;         // "Play solo"
inline constexpr int AgainstComputer = 21;  // "Play against the computer"
inline constexpr int OpenPlay = 22;         // "Open Play"
inline constexpr int Continue = 23;         // "Continue"
inline constexpr int ThrowDice = 24;        // "Throw Dice"
inline constexpr int CheatChart = 25;       // "Cheat Chart"
inline constexpr int ToPlay = 26;           // "to Play" of the turn line ("Blue to Play")
inline constexpr int SecondsRemaining = 27; // "Seconds Remaining"
inline constexpr int IllegalMove = 28;      // "You made an illegal move. You have lost your turn."
inline constexpr int ComputerIsRed = 29;    // "The computer is playing as red."
inline constexpr int NewGame = 30;          // "New Game"
inline constexpr int BlueWins = 31;         // final line when Blue wins; Red, Green, Yellow follow
inline constexpr int RedWins = 32;
inline constexpr int GreenWins = 33;
inline constexpr int YellowWins = 34;
inline constexpr int Tie = 35;         // final line when the top scores tie
inline constexpr int DoubleBonus = 36; // flashed with the title for a double bonus
inline constexpr int PathBonus = 37;   // before the colour name when the 500-point path bonus is given
inline constexpr int GameEnd = 38;     // a chain from 1 to 100 ends the game
inline constexpr int SoloTimeout = 39; // a solo player's time has run out
inline constexpr int Points = 40;      // the word after a move's points on the status line
inline constexpr int Last = 40;        // rows 1..Last are read
} // namespace UiRow

// Rows of `rulesText`, the rules guide.
namespace RulesRow {
inline constexpr int Heading = 2;      // "The Rules of Kwimbo!" on every page
inline constexpr int PageWord = 3;     // "Page" of "Page 2 of 5"
inline constexpr int OfWord = 4;       // "of" of "Page 2 of 5"
inline constexpr int NextPage = 5;     // "Next Page" (after ">> ")
inline constexpr int PreviousPage = 6; // "Previous Page" (after "<< ")
// Page 1: heading, five paragraphs, heading "Getting ready to play", four paragraphs.
inline constexpr int Page1First = 7;
inline constexpr int Page1Last = 17;
// Page 2: heading, five paragraphs, "Some examples …", heading "Cheat Chart", its note.
inline constexpr int Page2First = 18;
inline constexpr int Page2CheatChart = 24;
inline constexpr int Page2Last = 25;
// Page 3: heading, two paragraphs, heading "Gaining points", its paragraph, the zone table.
inline constexpr int Page3First = 26;
inline constexpr int Page3Last = 30;
inline constexpr int NumberGenerated = 31; // zone table headings
inline constexpr int ColourZone = 32;
inline constexpr int Reward = 33;
inline constexpr int Orange = 34; // zone colour names, highest band last
inline constexpr int Turquoise = 35;
inline constexpr int Yellow = 36; // also the player colour names
inline constexpr int Blue = 37;
inline constexpr int Green = 38;
inline constexpr int Purple = 39;
inline constexpr int Red = 40;
inline constexpr int To = 41; // "to" of the zone ranges ("16 to 28")
// Page 4: the triangle bonus (heading, four paragraphs), the double bonus (the same).
inline constexpr int Page4First = 42;
inline constexpr int Page4Last = 51;
// Page 5: four headings with their paragraphs, then three closing lines.
inline constexpr int Page5First = 52;
inline constexpr int Page5Closing = 62;
inline constexpr int Page5Last = 64;
inline constexpr int Last = 64; // rows 1..Last are read
} // namespace RulesRow

} // namespace kw
