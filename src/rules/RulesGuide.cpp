/*
 * Makes the window of a rules page the first time it is asked for and keeps it, one for each set
 * and page.
 */
#include "rules/RulesGuide.h"

#include "rules/Kwimborules.h"
#include "rules/Kwimborules2.h"
#include "rules/Kwimborules2b.h"
#include "rules/Kwimborules3.h"
#include "rules/Kwimborules4.h"

namespace kw {

namespace {

template <class Page> std::unique_ptr<RulesPage> make(App &app, const RulesSet &set)
{
    return std::make_unique<Page>(app, set);
}

// The window class of each page, 1..5.
constexpr std::array<std::unique_ptr<RulesPage> (*)(App &, const RulesSet &), RulesSet::kPages> kPageMakers =
    {make<Kwimborules>, make<Kwimborules2>, make<Kwimborules2b>, make<Kwimborules3>, make<Kwimborules4>};

} // namespace

RulesGuide::RulesGuide(App &app) : app_(app) {}

RulesGuide::~RulesGuide() = default;

RulesPage &RulesGuide::page(int set, int page)
{
    // Pages count from 1, slots from 0. at() throws for a set or page outside pages_ before the
    // unchecked kPageMakers lookup.
    std::unique_ptr<RulesPage> &p = pages_.at(static_cast<size_t>(set)).at(static_cast<size_t>(page - 1));
    if (!p) p = kPageMakers[static_cast<size_t>(page - 1)](app_, RulesSet::of(set));
    return *p;
}

RulesPage *RulesGuide::madePage(int set, int page) const
{
    // Null until page() has made the page.
    return pages_.at(static_cast<size_t>(set)).at(static_cast<size_t>(page - 1)).get();
}

} // namespace kw
