#pragma once

// Every picture and sound file of the data tree, named as the game names them (backslashes
// included; Paths maps them). The windows, the generator that draws the tree and the tests
// all take the names from here.

#include <array>
#include <string>
#include <string_view>

namespace kw::media {

// The folders that hold the pictures and sounds. "Images" and "images" are two folders: the
// windows' pictures and the rules pages' pictures.
inline constexpr std::array<const char *, 5> kFolders{"Images", "images", "Balls", "counters", "wav"};

// The windows' pictures.
inline constexpr const char *kBoard = "Images\\kwimbo3.bmp";  // behind the board's numbers
inline constexpr const char *kTitle = "Images\\kwimbomd.bmp"; // the title screen's picture
inline constexpr const char *kLogo = "Images\\logo2.jpg";     // on the set-up screens and teachers' page
inline constexpr const char *kBoardIcon = "Images\\icon_board.png"; // the board-sized windows' icon
inline constexpr const char *kSmallIcon = "Images\\icon_small.png"; // the small windows' icon

// The rules pages' pictures.
inline constexpr const char *kRulesBoard = "images\\board.jpg";
inline constexpr const char *kRulesKwimbo = "images\\kwimbo.jpg";
inline constexpr const char *kRulesDoubleKwimbo = "images\\doublekwimbo.jpg";
inline constexpr const char *kRulesEnd = "images\\end.jpg";
// Page 1's picture, one for each language set.
inline constexpr const char *kRulesStart = "images\\start.jpg";
inline constexpr const char *kRulesStartFr = "images\\startfr.jpg";
inline constexpr const char *kRulesStartGe = "images\\startge.jpg";
inline constexpr const char *kRulesStartSp = "images\\startsp.jpg";
inline constexpr const char *kRulesStartIt = "images\\startit.jpg";
inline constexpr const char *kRulesStartDu = "images\\startdu.jpg";
inline constexpr const char *kRulesStartWe = "images\\startwe.jpg";

// A ball of the board's value key: "Balls\" & band code & "ball.bmp", e.g. "Balls\coball.bmp".
inline std::string ballPicture(std::string_view bandCode)
{
    return "Balls\\" + std::string(bandCode) + "ball.bmp";
}

// A counter: "counters\" & band code & player code & "2" (on a black number) or "1" & ".bmp",
// e.g. "counters\cobl2.bmp".
inline std::string counterPicture(std::string_view bandCode, std::string_view playerCode, bool special)
{
    return "counters\\" + std::string(bandCode) + std::string(playerCode) + (special ? "2.bmp" : "1.bmp");
}

// The white marker over the newest counter, named as a counter of player "wh".
inline std::string markerPicture(std::string_view bandCode, bool special)
{
    return counterPicture(bandCode, "wh", special);
}

// The sounds, by the names the game plays them under.
namespace sound {
inline constexpr const char *kClick = "click";
inline constexpr const char *kClick1 = "click1";
inline constexpr const char *kTink = "tink";
inline constexpr const char *kCupDice = "cupdice";
inline constexpr const char *kGong = "gong";
inline constexpr const char *kCrowd = "crowd";
inline constexpr const char *kBoink = "boink";
inline constexpr const char *kSpace = "space";
inline constexpr const char *kKey = "key";
inline constexpr const char *kBoom = "boom";
inline constexpr const char *kSubping = "subping";
inline constexpr const char *kLaser3 = "laser3";
inline constexpr const char *kCash = "cash";
inline constexpr const char *kCheer2 = "cheer2";
} // namespace sound

// A sound's file: "wav\" & name & ".wav".
inline std::string soundFile(std::string_view name)
{
    return "wav\\" + std::string(name) + ".wav";
}

} // namespace kw::media
