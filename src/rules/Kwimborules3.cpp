/*
 * Lays out a rules page in two blocks, each with a heading, text and a picture at the right.
 * Positions are the English ones, and kFixes changes them for the other languages. A row of that
 * table sets one property of one label and pushes nothing else down, so a label that grows may
 * need new tops for those below it. In German, Label1(4) grows to 1125 and ends at 2640 + 1125 =
 * 3765, and Label1(5) moves to 3780.
 */
#include "rules/Kwimborules3.h"
#include "core/MediaFiles.h"

namespace kw {
namespace {

using LanguageLayout::keep;
using Prop = LanguageLayout::Prop;

std::vector<forms::Design> design()
{
    // The text has to end left of the pictures. Labels 2 to 5 reach 120 + 8535 = 8655, before
    // Image1 at 9240, and label 7 reaches 8415, before Image2 at 8460. The widest change in
    // kFixes, Italian label 3, still ends at 9135.
    return {
        RulesPage::picture("Image1", 9240, 960, 2490, 2820),
        RulesPage::picture("Image2", 8460, 5040, 3255, 2850),
        RulesPage::title(),
        RulesPage::heading(1, 120, 600, 2175, 285, true),
        RulesPage::text(2, 120, 960, 8535, 885),
        RulesPage::text(3, 120, 1920, 8535, 645),
        RulesPage::text(4, 120, 2640, 8535, 885),
        RulesPage::text(5, 120, 3600, 8535, 885),
        RulesPage::heading(6, 120, 4560, 3030, 285, true),
        RulesPage::text(7, 120, 4920, 8295, 645),
        RulesPage::text(8, 120, 5640, 8055, 1005),
        RulesPage::text(9, 120, 6600, 8055, 885),
        RulesPage::text(10, 120, 7680, 8055, 765),
        RulesPage::indicator(),
        RulesPage::button(0, 11160, 735),
        RulesPage::button(1, 10080, 1815),
        RulesPage::button(2, 7680, 2295),
    };
}

// Columns: English (the design), French, German, Spanish, Italian, Dutch, Welsh.
const LanguageLayout::Fix kFixes[] = {
    {"Label1", 2, Prop::Width, {keep, keep, keep, 8775, keep, keep, keep}},
    {"Label1", 2, Prop::Height, {keep, keep, keep, keep, 1125, keep, keep}},
    {"Label1", 3, Prop::Top, {keep, keep, 1800, 1800, 2220, keep, keep}},
    {"Label1", 3, Prop::Width, {keep, keep, keep, keep, 9015, keep, keep}},
    {"Label1", 3, Prop::Height, {keep, keep, 765, 765, 885, keep, 765}},
    {"Label1", 4, Prop::Top, {keep, keep, keep, keep, 3000, keep, 2880}},
    {"Label1", 4, Prop::Height, {keep, keep, 1125, 1125, keep, keep, 1125}},
    {"Label1", 5, Prop::Top, {keep, keep, 3780, 3780, 4020, 3630, 3840}},
    {"Label1", 5, Prop::Width, {keep, keep, keep, keep, keep, keep, 8595}},
    {"Label1", 6, Prop::Top, {keep, keep, 4500, 4500, 4860, keep, 4620}},
    {"Label1", 7, Prop::Top, {keep, keep, 4890, 4890, 5220, keep, 5010}},
    {"Label1", 7, Prop::Height, {keep, 885, 885, 885, 885, 885, 885}},
    {"Label1", 8, Prop::Top, {keep, 5880, 5760, 5760, 6240, 5910, 6000}},
    {"Label1", 8, Prop::Height, {keep, 1125, 1125, 1125, 1125, 1125, 1125}},
    {"Label1", 9, Prop::Top, {keep, 6840, 6660, 6870, 7260, 6900, 7020}},
    {"Label1", 9, Prop::Width, {keep, keep, keep, keep, keep, keep, 8085}},
    {"Label1", 9, Prop::Height, {keep, 1365, 1365, 1125, 1365, 1365, 1365}},
    {"Label1", 10, Prop::Top, {keep, 8040, 8040, 8040, 8280, 7920, 8040}},
    {"Label1", 10, Prop::Width, {keep, keep, 5895, 5895, 6615, keep, 5895}},
    {"Label1", 10, Prop::Height, {keep, keep, keep, keep, 645, keep, keep}},
    // The Italian Exit of this page is narrower than the Italian set's others.
    {"Label3", 0, Prop::Left, {keep, keep, keep, keep, 10920, keep, keep}},
    {"Label3", 0, Prop::Width, {keep, keep, keep, keep, 975, keep, keep}},
};
// The indices of the text labels in design(), without the headings 1 and 6.
constexpr int kTextLabels[] = {2, 3, 4, 5, 7, 8, 9, 10};
const RulesPage::Layout kLayout{kFixes, {keep, keep, 11.25, 11.25, keep, keep, 11.25}, kTextLabels};

} // namespace

// The page number is 4, one more than in the class name, because Kwimborules2b takes page 3.
Kwimborules3::Kwimborules3(App &a, const RulesSet &set) : RulesPage(a, set, 4, design, kLayout) {}

void Kwimborules3::loadPictures()
{
    // Both pictures are the same in every set, since neither name depends on set().
    showPictureOrNone(*Image1, media::kRulesKwimbo, "Form_Load");
    showPictureOrNone(*Image2, media::kRulesDoubleKwimbo, "Form_Load");
}

} // namespace kw
