#pragma once

#include "rules/RulesPage.h"

#include <array>
#include <memory>

namespace kw {

// The 35 rules pages: five page windows for each of the seven language sets. A page is made
// at its first use: most runs open a few of them or none, and making all 35 at start-up kept
// the title screen waiting.
class RulesGuide
{
  public:
    explicit RulesGuide(App &app);
    ~RulesGuide();
    RulesGuide(const RulesGuide &) = delete;
    RulesGuide &operator=(const RulesGuide &) = delete;

    // Page 1..5 of set 0..6 (Kwimborules, Kwimborules2, Kwimborules2b, Kwimborules3,
    // Kwimborules4, each with the set's suffix), made now if it is not yet.
    RulesPage &page(int set, int page);
    // The page if it has been made, else nullptr.
    RulesPage *madePage(int set, int page) const;

  private:
    App &app_;
    std::array<std::array<std::unique_ptr<RulesPage>, RulesSet::kPages>, RulesSet::kCount> pages_;
};

} // namespace kw
