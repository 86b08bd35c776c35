/*
 * Lays out the last rules page and draws a path of seven lines over its picture. kPath is the
 * single source of that path: design() turns each segment into a line, and kWelshPicture works out
 * the raised Welsh position from the same figures. The labels and buttons are changed for each
 * language by kFixes through RulesPage, while the picture and path are moved by applyPageLayout().
 * The two tables touch different controls, so neither undoes the other.
 */
#include "rules/Kwimborules4.h"
#include "core/MediaFiles.h"

#include "core/Colours.h"

namespace kw {
namespace {

using forms::Design;
using forms::Kind;
using LanguageLayout::keep;
using Prop = LanguageLayout::Prop;

// The winning path over the end picture, from hexagon 1 at the lower left up to 100.
struct Segment
{
    // Has to be the name of one of the Line members of the class, since the design and the Welsh
    // changes both refer to the line by it.
    const char *name;
    float x1, y1, x2, y2;
};
// The rows follow the path, not the numbers in the names. Each segment starts where the one before
// ends, so a corner is written twice: Line4 ends and Line7 starts at 9810, 4200. Change both rows
// together or the path breaks.
constexpr Segment kPath[] = {
    {"Line1", 6150, 7050, 7170, 5280},   {"Line2", 7170, 5280, 7995, 5280},
    {"Line3", 7995, 5280, 8610, 4200},   {"Line4", 8610, 4200, 9810, 4200},
    {"Line7", 9810, 4200, 10050, 4560},  {"Line6", 10050, 4560, 11250, 4560},
    {"Line5", 11250, 4560, 11670, 3840},
};
// Used by design() and by kWelshPicture, so the Welsh lift is always measured from the real design
// position.
constexpr float kPictureTop = 3600;

std::vector<Design> design()
{
    std::vector<Design> d = {
        // Behind the text labels and the path.
        RulesPage::picture("Image1", 5940, kPictureTop, 5955, 3720),
        RulesPage::title(),
        RulesPage::heading(1, 120, 540, 1665, 285, true),
        RulesPage::text(2, 120, 870, 11655, 405),
        RulesPage::text(3, 120, 1200, 11175, 645),
        RulesPage::heading(4, 120, 1890, 2220, 285, true),
        RulesPage::text(5, 120, 2220, 11775, 1245),
        RulesPage::heading(6, 120, 3480, 960, 285, true),
        RulesPage::text(7, 120, 3810, 6855, 1485),
        RulesPage::heading(8, 120, 5100, 1335, 285, true),
        RulesPage::text(9, 120, 5430, 6495, 885),
        RulesPage::text(10, 120, 6270, 5775, 1245),
        RulesPage::text(11, 120, 7560, 11175, 405),
        RulesPage::text(12, 120, 7860, 11175, 405),
        RulesPage::text(13, 120, 8160, 11655, 645),
        RulesPage::indicator(),
    };
    // For a line, width and height carry the end point and not a size: Line1 gets width 7170, its
    // x2, although it spans only 1020. The lines are added after the picture and labels so that
    // they lie in front of them.
    for (const Segment &s : kPath)
        d.push_back({.kind = Kind::Line,
                     .name = s.name,
                     .left = s.x1,
                     .top = s.y1,
                     .width = s.x2,
                     .height = s.y2,
                     .fore = colours::kWhite,
                     .lineWidth = 2});
    d.push_back(RulesPage::button(0, 11160, 735));
    // Index 1 gets the place and width that index 2 has on pages 2 to 4.
    d.push_back(RulesPage::button(1, 7680, 2295)); // the previous page
    return d;
}

// Columns: English (the design), French, German, Spanish, Italian, Dutch, Welsh.
const LanguageLayout::Fix kFixes[] = {
    {"Label1", 1, Prop::Top, {keep, keep, 510, 510, 510, keep, 510}},
    {"Label1", 2, Prop::Top, {keep, keep, 840, 840, 840, keep, 840}},
    {"Label1", 3, Prop::Top, {keep, keep, 1170, 1170, 1170, keep, 1170}},
    {"Label1", 4, Prop::Top, {keep, keep, 1860, 1860, 1860, keep, 1860}},
    {"Label1", 5, Prop::Top, {keep, keep, 2190, 2190, 2190, keep, 2190}},
    {"Label1", 5, Prop::Height, {keep, 1485, 1485, 1485, 1485, 1485, 1485}},
    {"Label1", 6, Prop::Top, {keep, 3660, 3630, 3660, 3630, keep, 3660}},
    {"Label1", 7, Prop::Top, {keep, 3990, 3960, 3990, 3960, keep, 3990}},
    {"Label1", 8, Prop::Top, {keep, 5220, 5400, 5220, 5280, 5340, 5220}},
    {"Label1", 9, Prop::Top, {keep, 5550, 5760, 5580, 5640, 5670, 5580}},
    {"Label1", 9, Prop::Width, {keep, keep, 6255, 6255, 6255, keep, 6255}},
    {"Label1", 9, Prop::Height, {keep, keep, 1125, 1125, 1125, keep, 1125}},
    {"Label1", 10, Prop::Top, {keep, 6510, 6840, 6720, 6600, 6630, 6720}},
    {"Label1", 10, Prop::Height, {keep, 1485, 1485, 1485, 1485, 1485, 1485}},
    // The closing lines: two on one row in French, German, Italian and Dutch, one under the
    // other at the left in Spanish and at the right under the picture in Welsh.
    {"Label1", 11, Prop::Left, {keep, keep, keep, keep, keep, keep, 6480}},
    {"Label1", 11, Prop::Top, {keep, 7980, 8220, 7920, 8220, 7980, 7380}},
    {"Label1", 11, Prop::Width, {keep, 6015, 6015, 7095, 6015, 6015, 5415}},
    {"Label1", 11, Prop::Height, {keep, keep, keep, keep, keep, keep, 525}},
    {"Label1", 12, Prop::Left, {keep, 5520, 6000, keep, 6240, 5880, 6480}},
    {"Label1", 12, Prop::Top, {keep, 7980, 8220, 8190, 8220, 7980, keep}},
    {"Label1", 12, Prop::Width, {keep, 6495, 6015, 6975, 6015, 6495, 5415}},
    {"Label1", 13, Prop::Top, {keep, 8220, 8460, 8460, 8460, 8220, 8220}},
    {"Label1", 13, Prop::Width, {keep, keep, 9015, 9135, 9015, keep, 8775}},
    {"Label1", 13, Prop::Height, {keep, 765, 525, 525, 525, 765, 765}},
    {"Label1", 11, Prop::FontSize, {keep, 9, 9, 9, 9, 9, 9}},
    {"Label1", 12, Prop::FontSize, {keep, 9, 9, 9, 9, 9, 9}},
    {"Label1", 13, Prop::FontSize, {keep, 9, 9, 9, 9, 9, 9}},
    // The only page button goes back; where the other pages have their next-page button in
    // the German, Spanish, Italian and Welsh sets.
    {"Label3", 1, Prop::Left, {keep, 6720, 9240, 9240, 9240, 6720, 9000}},
    {"Label3", 1, Prop::Width, {keep, 2535, 2655, 2655, 2655, 2535, 2895}},
};
constexpr int kTextLabels[] = {2, 3, 5, 7, 9, 10};
const RulesPage::Layout kLayout{kFixes, {keep, keep, 11.25, 11.25, 11.25, keep, 11.25}, kTextLabels};

// The Welsh set lifts the end picture and its path.
constexpr float kWelshLift = 120;
// Worked out at compile time from kPath, so a changed segment carries over by itself. The picture
// goes from 3600 to 3480, and Line1 from 7050 and 5280 to 6930 and 5160. Both ends of each line
// move by the same 120, which keeps the path joined and in place on the picture.
constexpr auto kWelshPicture = [] {
    using LanguageLayout::only;
    // One entry for the picture and two for each segment, 15 in all. Segment i fills entries 1 +
    // 2i and 2 + 2i, so the last one, i = 6, fills 13 and 14.
    std::array<LanguageLayout::Fix, 1 + 2 * std::size(kPath)> fixes{};
    fixes[0] = {"Image1", -1, Prop::Top, only(LanguageSet::Welsh, kPictureTop - kWelshLift)};
    for (size_t i = 0; i < std::size(kPath); ++i) {
        const Segment &s = kPath[i];
        fixes[1 + 2 * i] = {s.name, -1, Prop::Y1, only(LanguageSet::Welsh, s.y1 - kWelshLift)};
        fixes[2 + 2 * i] = {s.name, -1, Prop::Y2, only(LanguageSet::Welsh, s.y2 - kWelshLift)};
    }
    return fixes;
}();

} // namespace

Kwimborules4::Kwimborules4(App &a, const RulesSet &set) : RulesPage(a, set, 5, design, kLayout) {}

void Kwimborules4::applyPageLayout()
{
    // Called for every set without a test, as the table holds values for Welsh alone. They are
    // absolute positions, not offsets, so applying them again does not lift the picture further.
    LanguageLayout::apply(*this, kWelshPicture, set().index);
}

void Kwimborules4::loadPictures()
{
    showPictureOrNone(*Image1, media::kRulesEnd, "Form_Load");
}

} // namespace kw
