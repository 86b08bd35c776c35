#pragma once

#include "core/LanguageSets.h"

#include <array>
#include <string>

namespace kw {

// One language set of the rules guide: five page windows named "Kwimborules" + page part +
// suffix, one set for each language set.
struct RulesSet : LanguageSet
{
    static constexpr int kPages = 5;
    static const std::array<RulesSet, kCount> &all();
    static const RulesSet &of(int index) { return all().at(static_cast<size_t>(index)); }

    // The window of page 1..5 of this set, e.g. "Kwimborules2bfr" for page 3 of the French set.
    std::string windowName(int page) const;
};

} // namespace kw
