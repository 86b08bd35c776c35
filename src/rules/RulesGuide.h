/*
 * Holds the rules windows as members and gives access to them by set and page number through a
 * table of pointers.
 */
#pragma once

#include "rules/Kwimborules.h"
#include "rules/Kwimborules2.h"
#include "rules/Kwimborules2b.h"
#include "rules/Kwimborules3.h"
#include "rules/Kwimborules4.h"

#include <array>

namespace kw {

// The 35 rules pages: five page windows for each of the seven language sets.
struct RulesGuide
{
    explicit RulesGuide(App &app);

    // Page 1..5 of set 0..6.
    RulesPage &page(int set, int page) const
    {
        // Pages count from 1 and the array from 0. A page of 0 becomes a huge index after the
        // cast, so at() throws std::out_of_range for it, as it does for page 6 or set 7.
        return *pages_.at(static_cast<size_t>(set)).at(static_cast<size_t>(page - 1));
    }

    // clang-format off
    kw::Kwimborules Kwimborules, Kwimborulesfr, Kwimborulesge, Kwimborulessp, Kwimborulesit, Kwimborulesdu,
        Kwimboruleswe;
    // The kw:: is needed because the first member has the same name as its class and hides it in
    // this struct.
    kw::Kwimborules2 Kwimborules2, Kwimborules2fr, Kwimborules2ge, Kwimborules2sp, Kwimborules2it,
        Kwimborules2du, Kwimborules2we;
    kw::Kwimborules2b Kwimborules2b, Kwimborules2bfr, Kwimborules2bge, Kwimborules2bsp, Kwimborules2bit,
        Kwimborules2bdu, Kwimborules2bwe;
    kw::Kwimborules3 Kwimborules3, Kwimborules3fr, Kwimborules3ge, Kwimborules3sp, Kwimborules3it,
        Kwimborules3du, Kwimborules3we;
    kw::Kwimborules4 Kwimborules4, Kwimborules4fr, Kwimborules4ge, Kwimborules4sp, Kwimborules4it,
        Kwimborules4du, Kwimborules4we;
    // clang-format on

  private:
    // These point to members of the same object, so they hold just as long as it stays where it
    // was constructed.
    std::array<std::array<RulesPage *, RulesSet::kPages>, RulesSet::kCount> pages_;
};

} // namespace kw
