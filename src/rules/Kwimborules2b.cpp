/*
 * Builds a rules page around a table of zones, one row for each entry of Bands::kBands, beside a
 * picture. The table is placed apart from kFixes: kZones holds its columns for each set, design()
 * builds it from the English row, and applyPageLayout() moves the same labels to the row of the
 * current set. Ranges and points are read from Bands, so the page follows a change there. Cells
 * are found by their Label1 index, so design(), applyPageLayout() and pageCaptions() must agree on
 * the index constants.
 */
#include "rules/Kwimborules2b.h"
#include "core/MediaFiles.h"

#include "app/App.h"
#include "core/Bands.h"
#include "shell/TextRows.h"

namespace kw {
namespace {

using forms::Align;
using forms::Design;
using LanguageLayout::keep;
using Prop = LanguageLayout::Prop;

// Columns: English (the design), French, German, Spanish, Italian, Dutch, Welsh.
constexpr Kwimborules2b::ZoneTable kZones[RulesSet::kCount] = {
    {4080, 840, 3480, 5820, 240, 2655, Align::Left, 3120, 1695, 5280, 1455},
    {4080, 840, 3480, 5820, 240, 2655, Align::Left, 2880, 2175, 5280, 1455},
    {4800, 720, 2760, 4980, 120, 2055, Align::Center, 2160, 2175, 4440, 1455},
    {4680, 840, 3120, 5580, 0, 2535, Align::Center, 2640, 2175, 4800, 2175},
    {4560, 720, 3120, 5580, 0, 2535, Align::Center, 2640, 2175, 4680, 2175},
    {4680, 720, 3120, 5460, 0, 2535, Align::Center, 2520, 2175, 4680, 2175},
    {4440, 960, 3240, 5460, 120, 2535, Align::Center, 2640, 2175, 4560, 2175},
};
constexpr float kFirstZoneBelow = 360, kZoneStep = 240, kCellHeight = 270;

// One zone row for each band, lowest first; the reward cells write the band's points.
constexpr int kZoneRows = static_cast<int>(Bands::kBands.size());
// The indices run down from 28 to 23 and then jump to 30, as 22 is already the last range cell.
// There are seven entries: an eighth band would leave a 0 at the end, and with fewer than seven
// bands the list would not compile.
constexpr int kRewardLabels[kZoneRows] = {28, 27, 26, 25, 24, 23, 30};
// A colour cell's index is the offset of its text row from Page3First, plus 1. The seven cells
// have to fit between heading 8 and range cell 16, which leaves them 9 to 15.
constexpr int kColourLabel0 = RulesRow::Orange - RulesRow::Page3First + 1, kRangeLabel0 = 16;

// In English, with top 4080, zone 0 stands at 4080 + 360 = 4440 and zone 6 at 4440 + 6 x 240 =
// 5880.
float zoneTop(const Kwimborules2b::ZoneTable &z, int k)
{
    return z.top + kFirstZoneBelow + kZoneStep * static_cast<float>(k);
}

// The width of 0 is only a starting value: with autoSize the label takes its width from its
// caption.
Design cell(int index, float left, float top)
{
    Design d = RulesPage::text(index, left, top, 0, kCellHeight);
    d.autoSize = true;
    return d;
}

std::vector<Design> design()
{
    const Kwimborules2b::ZoneTable &z = kZones[0];
    Design number = RulesPage::heading(6, z.numberLeft, z.top, z.numberWidth, 405, false);
    number.align = z.numberAlign;
    Design colour = RulesPage::heading(7, z.colourHeadLeft, z.top, z.colourHeadWidth, 405, false);
    colour.align = Align::Center;
    Design reward = RulesPage::heading(8, z.rewardHeadLeft, z.top, z.rewardHeadWidth, 405, false);
    reward.align = Align::Center;
    std::vector<Design> d = {
        // Behind the text labels.
        RulesPage::picture("Image1", 5760, 4440, 5985, 3720),
        RulesPage::title(),
        RulesPage::heading(1, 120, 720, 3945, 285, false),
        RulesPage::text(2, 120, 1080, 11655, 645),
        RulesPage::text(3, 120, 1680, 11655, 645),
        RulesPage::heading(4, 120, 2520, 1665, 285, false),
        RulesPage::text(5, 120, 2880, 11655, 1245),
        number,
        colour,
        reward,
    };
    for (int k = 0; k < kZoneRows; ++k)
        d.push_back(cell(kColourLabel0 + k, z.colourLeft, zoneTop(z, k)));
    for (int k = 0; k < kZoneRows; ++k)
        d.push_back(cell(kRangeLabel0 + k, z.rangeLeft, zoneTop(z, k)));
    for (int k = 0; k < kZoneRows; ++k) {
        Design r = cell(kRewardLabels[k], z.rewardLeft, zoneTop(z, k));
        // c_str() points into the string held by pointsCaptions(), so that string must live at
        // least until the caption has been read.
        r.caption = Bands::pointsCaptions()[static_cast<size_t>(k)].c_str();
        d.push_back(r);
    }
    d.push_back(RulesPage::indicator());
    d.push_back(RulesPage::button(0, 11160, 735));
    d.push_back(RulesPage::button(1, 10080, 1815));
    d.push_back(RulesPage::button(2, 7680, 2295));
    return d;
}

const LanguageLayout::Fix kFixes[] = {
    {"Label1", 1, Prop::Width, {keep, 7185, 6825, 6945, 6825, 7065, 6945}},
    {"Label1", 2, Prop::Height, {keep, keep, 1005, 1005, 1005, 1005, 1005}},
    {"Label1", 3, Prop::Top, {keep, keep, 2040, 2040, 1800, 1920, 1920}},
    {"Label1", 4, Prop::Top, {keep, keep, 3000, 2880, 2760, 2880, 2760}},
    {"Label1", 4, Prop::Width, {keep, 3585, 3945, 3825, 3465, 3825, 3705}},
    {"Label1", 5, Prop::Top, {keep, keep, 3360, 3240, 3120, 3240, 3120}},
    // The Dutch page buttons are wider than the Dutch set's others.
    {"Label3", 1, Prop::Left, {keep, keep, keep, keep, keep, 9240, keep}},
    {"Label3", 1, Prop::Width, {keep, keep, keep, keep, keep, 2655, keep}},
    {"Label3", 2, Prop::Left, {keep, keep, keep, keep, keep, 6480, keep}},
    {"Label3", 2, Prop::Width, {keep, keep, keep, keep, keep, 2655, keep}},
};
const RulesPage::Layout kLayout{kFixes, {}, {}};

} // namespace

Kwimborules2b::Kwimborules2b(App &a, const RulesSet &set) : RulesPage(a, set, 3, design, kLayout) {}

void Kwimborules2b::applyPageLayout()
{
    const ZoneTable &z = kZones[set().index];
    Label1[6].move(z.numberLeft, z.top, z.numberWidth, Label1[6].height());
    // The number heading is left-aligned in the English and French sets and centred in the others,
    // so its alignment has to be set along with its place. The other two headings are centred in
    // all sets by design().
    Label1[6].setAlignment(z.numberAlign);
    Label1[7].move(z.colourHeadLeft, z.top, z.colourHeadWidth, Label1[7].height());
    Label1[8].move(z.rewardHeadLeft, z.top, z.rewardHeadWidth, Label1[8].height());
    // Each cell gets its own current width back, because that width comes from its caption and is
    // not in kZones.
    for (int k = 0; k < kZoneRows; ++k) {
        const float top = zoneTop(z, k);
        Label1[kColourLabel0 + k].move(z.colourLeft, top, Label1[kColourLabel0 + k].width(), kCellHeight);
        Label1[kRangeLabel0 + k].move(z.rangeLeft, top, Label1[kRangeLabel0 + k].width(), kCellHeight);
        Label1[kRewardLabels[k]].move(z.rewardLeft, top, Label1[kRewardLabels[k]].width(), kCellHeight);
    }
}

// Fills the range cells, which design() leaves without a caption. With the word "to", a band from
// 10 to 19 would read "10 to 19" after the set's prefix.
void Kwimborules2b::pageCaptions(int l)
{
    const std::string to = m.rulesText(l, RulesRow::To);
    for (int k = 0; k < kZoneRows; ++k) {
        const Bands::Band &band = Bands::kBands[static_cast<size_t>(k)];
        Label1[kRangeLabel0 + k].setCaption(set().rangePrefix + std::to_string(band.lo) + " " + to + " " +
                                            std::to_string(band.hi));
    }
}

void Kwimborules2b::loadPictures()
{
    showPictureOrNone(*Image1, media::kRulesBoard, "Form_Load");
}

} // namespace kw
