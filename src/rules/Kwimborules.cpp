/*
 * Lays out the first rules page: text labels, one picture and two buttons, placed for the English
 * set, with a table of changes for the six other languages. The constructor hands both tables to
 * RulesPage as page 1. The page adds only its picture, which it takes from the rules set, so the
 * picture can differ from set to set.
 */
#include "rules/Kwimborules.h"

namespace kw {
namespace {

using LanguageLayout::keep;
using Prop = LanguageLayout::Prop;

std::vector<forms::Design> design()
{
    // These are the English positions, which is why the first column of kFixes is keep throughout.
    // Label1(4) stands at 2520 here, at 2400 in French and at 2640 in German.
    return {
        RulesPage::title(),
        RulesPage::heading(1, 120, 600, 2430, 285, true),
        RulesPage::text(2, 120, 960, 11535, 645),
        RulesPage::text(3, 120, 1560, 11415, 1005),
        RulesPage::text(4, 120, 2520, 11655, 765),
        RulesPage::text(5, 120, 3180, 11655, 645),
        RulesPage::text(6, 120, 3600, 11175, 645),
        RulesPage::heading(7, 120, 4440, 2355, 285, true),
        RulesPage::text(8, 120, 4800, 11655, 645),
        RulesPage::text(9, 120, 5220, 8655, 1245),
        RulesPage::text(10, 120, 6480, 8655, 1485),
        RulesPage::text(11, 120, 7980, 8655, 1005),
        RulesPage::indicator(),
        // In front of the text labels.
        RulesPage::picture("Image1", 8940, 4560, 2835, 3525),
        RulesPage::button(0, 11160, 735),
        RulesPage::button(1, 10080, 1815),
    };
}

// Columns: English (the design), French, German, Spanish, Italian, Dutch, Welsh.
const LanguageLayout::Fix kFixes[] = {
    {"Label1", 1, Prop::Top, {keep, 540, 540, 540, 540, 540, 540}},
    {"Label1", 2, Prop::Top, {keep, 900, 900, 900, 900, 900, 900}},
    {"Label1", 3, Prop::Top, {keep, 1500, 1500, 1500, keep, 1500, 1500}},
    {"Label1", 4, Prop::Top, {keep, 2400, 2640, 2640, 2760, 2400, 2400}},
    {"Label1", 5, Prop::Top, {keep, 3060, 3240, 3240, 3420, 3060, 3000}},
    {"Label1", 6, Prop::Top, {keep, 3720, 3840, 3840, 4080, 3720, keep}},
    {"Label1", 6, Prop::Width, {keep, keep, keep, keep, keep, keep, 10455}},
    {"Label1", 7, Prop::Top, {keep, keep, 4620, 4620, 4860, keep, 4380}},
    {"Label1", 8, Prop::Top, {keep, keep, 4980, 4980, 5220, keep, 4740}},
    {"Label1", 9, Prop::Top, {keep, keep, 5400, 5340, 5640, keep, 5160}},
    {"Label1", 10, Prop::Top, {keep, keep, 6600, keep, 6840, keep, 6360}},
    {"Label1", 11, Prop::Top, {keep, keep, 7800, 7860, 8040, keep, 7800}},
};
// The indices that design() makes with RulesPage::text; the headings 1 and 7 stay out.
constexpr int kTextLabels[] = {2, 3, 4, 5, 6, 8, 9, 10, 11};
const RulesPage::Layout kLayout{kFixes, {keep, keep, 11.25, 11.25, 11.25, keep, 11.25}, kTextLabels};

} // namespace

Kwimborules::Kwimborules(App &a, const RulesSet &set) : RulesPage(a, set, 1, design, kLayout) {}

void Kwimborules::loadPictures()
{
    showPictureOrNone(*Image1, set().startPicture, "Form_Load");
}

} // namespace kw
