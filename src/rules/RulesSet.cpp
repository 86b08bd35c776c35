/*
 * Builds the sets from kLanguageSets once, at first use, and composes their window names.
 */
#include "rules/RulesSet.h"

namespace kw {

const std::array<RulesSet, RulesSet::kCount> &RulesSet::all()
{
    static const std::array<RulesSet, kCount> sets = [] {
        std::array<RulesSet, kCount> s{};
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = RulesSet{kLanguageSets[i]};
        return s;
    }();
    return sets;
}

std::string RulesSet::windowName(int page) const
{
    static const char *const kPageParts[kPages] = {"", "2", "2b", "3", "4"};
    // The page must be 1..5; page 1 adds no part of its own.
    return std::string("Kwimborules") + kPageParts[page - 1] + suffix;
}

} // namespace kw
