#include "rules/RulesGuide.h"

#include "rules/Kwimborules.h"
#include "rules/Kwimborules2.h"
#include "rules/Kwimborules2b.h"
#include "rules/Kwimborules3.h"
#include "rules/Kwimborules4.h"

namespace kw {

RulesGuide::RulesGuide(App &app) : app_(app) {}

RulesGuide::~RulesGuide() = default;

RulesPage &RulesGuide::page(int set, int page)
{
    std::unique_ptr<RulesPage> &p = pages_.at(static_cast<size_t>(set)).at(static_cast<size_t>(page - 1));
    if (!p) {
        const RulesSet &s = RulesSet::of(set);
        switch (page) {
        case 1:
            p = std::make_unique<Kwimborules>(app_, s);
            break;
        case 2:
            p = std::make_unique<Kwimborules2>(app_, s);
            break;
        case 3:
            p = std::make_unique<Kwimborules2b>(app_, s);
            break;
        case 4:
            p = std::make_unique<Kwimborules3>(app_, s);
            break;
        default:
            p = std::make_unique<Kwimborules4>(app_, s);
            break;
        }
    }
    return *p;
}

RulesPage *RulesGuide::madePage(int set, int page) const
{
    return pages_.at(static_cast<size_t>(set)).at(static_cast<size_t>(page - 1)).get();
}

} // namespace kw
