/*
 * Keeps the fixed table of the language sets and builds a page's window name from a set's suffix.
 */
#include "rules/RulesSet.h"

namespace kw {

const std::array<RulesSet, RulesSet::kCount> &RulesSet::all()
{
    // Each row's index equals its position, because of() looks a set up by position alone.
    static const std::array<RulesSet, kCount> sets{{
        {0, "", "images\\start.jpg", ""},
        {1, "fr", "images\\startfr.jpg", "De "},
        {2, "ge", "images\\startge.jpg", ""},
        {3, "sp", "images\\startsp.jpg", ""},
        {4, "it", "images\\startit.jpg", "da "},
        {5, "du", "images\\startdu.jpg", ""},
        {6, "we", "images\\startwe.jpg", ""},
    }};
    return sets;
}

std::string RulesSet::windowName(int page) const
{
    static const char *const kPageParts[kPages] = {"", "2", "2b", "3", "4"};
    // Page 1..5 picks entry 0..4, so page 4 of the "ge" set gives "Kwimborules3ge"; any other page
    // would read outside the array.
    return std::string("Kwimborules") + kPageParts[page - 1] + suffix;
}

} // namespace kw
