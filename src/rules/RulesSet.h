#pragma once

#include <array>
#include <string>

namespace kw {

// One language set of the rules guide: five page windows named "Kwimborules" + page part +
// suffix. A set's index is its language (0 English .. 6 Welsh) and its column in the pages'
// layout tables.
struct RulesSet
{
    int index;
    const char *suffix;       // "" English, "fr", "ge", "sp", "it", "du", "we"
    const char *startPicture; // page 1's picture
    const char *rangePrefix;  // before each number range of page 3

    static constexpr int kCount = 7;
    static constexpr int kPages = 5;
    static const std::array<RulesSet, kCount> &all();
    static const RulesSet &of(int index) { return all().at(static_cast<size_t>(index)); }

    // The window of page 1..5 of this set, e.g. "Kwimborules2bfr" for page 3 of the French set.
    std::string windowName(int page) const;
};

} // namespace kw
