#pragma once

#include "core/MediaFiles.h"

#include <array>
#include <string>

namespace kw {

// What differs per language set beyond the texts and the windows' layout fixes. A set's
// index is its language (`langIndex`) and its column in every layout table.
struct LanguageSet
{
    int index;
    const char *suffix;       // of the rules pages' windows: "" English, "fr", "ge", "sp", "it", "du", "we"
    const char *startPicture; // rules page 1's picture
    const char *rangePrefix;  // before each number range of rules page 3
    bool nameFirst;           // the turn caption puts the colour name before the "to Play" words
    // "Play against the computer" as the one-player screen shows it; nullptr keeps the text table's.
    const char *againstComputer;
    // Blanks between the board's note and the level's name; Spanish has its own count for "Level 2".
    int noteBlanks, noteBlanksLevel2;

    enum Index { English, French, German, Spanish, Italian, Dutch, Welsh };
    static constexpr int kCount = Welsh + 1;

    // The set of a language, or nullptr for an index outside the sets.
    static const LanguageSet *find(int langIndex);

    // The turn caption, e.g. "Blue to Play"; outside the sets the words come first.
    static std::string turnCaption(int langIndex, const std::string &name, const std::string &toPlay);
};

// clang-format off
inline constexpr std::array<LanguageSet, LanguageSet::kCount> kLanguageSets{{
    {0, "",   media::kRulesStart,   "",    true,  nullptr,                           10, 10},
    {1, "fr", media::kRulesStartFr, "De ", false, "Joue contre l\u2019ordinateur", 1,  1},
    {2, "ge", media::kRulesStartGe, "",    true,  "Gegen den Computer spielen",      1,  1},
    {3, "sp", media::kRulesStartSp, "",    false, "Jugar contra el ordenador",       22, 1},
    {4, "it", media::kRulesStartIt, "da ", false, "Gioca contro il computer",        3,  3},
    {5, "du", media::kRulesStartDu, "",    true,  nullptr,                           1,  1},
    {6, "we", media::kRulesStartWe, "",    true,  nullptr,                           14, 14},
}};
// clang-format on

inline const LanguageSet *LanguageSet::find(int langIndex)
{
    if (langIndex < 0 || langIndex >= kCount) return nullptr;
    return &kLanguageSets[static_cast<size_t>(langIndex)];
}

inline std::string LanguageSet::turnCaption(int langIndex, const std::string &name, const std::string &toPlay)
{
    const LanguageSet *set = find(langIndex);
    return set && set->nameFirst ? name + " " + toPlay : toPlay + " " + name;
}

} // namespace kw
