/*
 * Runs what the five rules pages share: a form that places its buttons and text for a language
 * set, fills the captions and moves between pages. Loading centres the page, lays it out, captions
 * it and loads its pictures, with virtual hooks for what a single page adds. The layout follows
 * the set the page was made for, while the captions follow the current language. A page button
 * shows its target in the same set through app.rules and then unloads this page.
 */
#include "rules/RulesPage.h"
#include "core/MediaFiles.h"

#include "app/App.h"
#include "core/Colours.h"
#include "rules/Cheatchart.h"
#include "rules/RulesGuide.h"
#include "shell/TextRows.h"

namespace kw {
namespace {

using forms::Align;
using forms::Design;
using forms::Kind;
using LanguageLayout::keep;
using Prop = LanguageLayout::Prop;

using colours::kBlack;
using colours::kBlue;
using colours::kYellow;

// Every set's Exit and next-page buttons end at the same right edge; the previous-page
// button ends 105 twips left of the next-page button.
const LanguageLayout::Fix kExitButton[] = {
    {"Label3", 0, Prop::Left, {keep, 10680, 10080, 10080, 10080, 10680, 10080}},
    {"Label3", 0, Prop::Width, {keep, 1215, 1815, 1815, 1815, 1215, 1815}},
};
// Left and Width change together: 9360 + 2535 and 9000 + 2895 both give 11895, so a wider button
// needs its Left reduced by the same amount.
const LanguageLayout::Fix kNextButton[] = {
    {"Label3", 1, Prop::Left, {keep, 9360, 9240, 9240, 9240, 9360, 9000}},
    {"Label3", 1, Prop::Width, {keep, 2535, 2655, 2655, 2655, 2535, 2895}},
};
const LanguageLayout::Fix kPreviousButton[] = {
    {"Label3", 2, Prop::Left, {keep, 6720, 6480, 6480, 6480, 6720, 6000}},
    {"Label3", 2, Prop::Width, {keep, 2535, 2655, 2655, 2655, 2535, 2895}},
};

// Body labels of each page: how many, and the rules row of Label1(1).
struct Body
{
    int labels;
    int firstRow;
};
// Indexed by page - 1. Both ends of a range are shown, hence the + 1: rows 10 to 14 would need
// five labels.
constexpr Body kBodies[RulesSet::kPages] = {
    {RulesRow::Page1Last - RulesRow::Page1First + 1, RulesRow::Page1First},
    {RulesRow::Page2Last - RulesRow::Page2First + 1, RulesRow::Page2First},
    {RulesRow::Red - RulesRow::Page3First + 1, RulesRow::Page3First}, // the zone colours included
    {RulesRow::Page4Last - RulesRow::Page4First + 1, RulesRow::Page4First},
    {RulesRow::Page5Last - RulesRow::Page5First + 1, RulesRow::Page5First},
};

} // namespace

// The set and the layout are kept as references, so both must outlive the page. The page number
// must be 1..5, as it indexes kBodies without a check.
RulesPage::RulesPage(App &a, const RulesSet &set, int page, DesignTable design, const Layout &layout)
    : GameForm(a, set.windowName(page),
               {.style = forms::WindowStyle::NoTitle,
                .clientWidth = 11970,
                .clientHeight = 8970,
                .back = kBlue,
                .caption = "",
                .icon = media::kBoardIcon},
               design),
      set_(set), page_(page), layout_(layout)
{
    Label3.onClick([this](int i) { Label3_Click(i); });
}

int RulesPage::firstBodyRow() const
{
    return kBodies[page_ - 1].firstRow;
}

int RulesPage::bodyLabels() const
{
    return kBodies[page_ - 1].labels;
}

void RulesPage::Form_Load()
{
    m.centreForm(*this);
    applyLayout();
    textshow();
    loadPictures();
}

void RulesPage::applyLayout()
{
    const int s = set_.index;
    LanguageLayout::apply(*this, kExitButton, s);
    // Page 5 is left out because its Label3(1) leads back to page 4 and is no next-page button.
    if (page_ < 5) LanguageLayout::apply(*this, kNextButton, s);
    if (page_ >= 2 && page_ <= 4) LanguageLayout::apply(*this, kPreviousButton, s);
    // The page's own fixes come after the shared ones, so that an exception for a button wins over
    // the common position.
    LanguageLayout::apply(*this, layout_.fixes, s);
    const LanguageLayout::Value font = layout_.textFont[static_cast<size_t>(s)];
    // A kept value leaves the design's font sizes alone; otherwise one size goes to the labels
    // listed in textLabels and to no others.
    if (!font.kept())
        for (int i : layout_.textLabels)
            Label1[i].setFontSize(font.number());
    applyPageLayout();
}

void RulesPage::textshow()
{
    const int l = m.langIndex;
    auto r = [&](int row) { return m.rulesText(l, row); };
    Label1[0].setCaption(r(RulesRow::Heading));
    // With a body that starts at row 40, Label1(3) gets row 40 + 3 - 1 = 42.
    for (int i = 1; i <= bodyLabels(); ++i)
        Label1[i].setCaption(r(firstBodyRow() + i - 1));
    pageCaptions(l);
    Label1[70].setCaption(r(RulesRow::PageWord) + " " + std::to_string(page_) + " " + r(RulesRow::OfWord) +
                          " " + std::to_string(RulesSet::kPages));
    Label3[0].setCaption(m.exitText);
    Label3[1].setCaption(page_ < 5 ? ">> " + r(RulesRow::NextPage) : "<< " + r(RulesRow::PreviousPage));
    if (page_ >= 2 && page_ <= 4) Label3[2].setCaption("<< " + r(RulesRow::PreviousPage));
    // This hook runs last, so it can replace any caption set above; pageCaptions can replace only
    // the heading and body text.
    lastCaptions(l);
}

// On page 3 button 1 leads to 4 and button 2 to 2; on page 5 button 1 leads to 4. Exit opens no
// other page, and button 2 is ignored on pages 1 and 5.
void RulesPage::Label3_Click(int index)
{
    // The chart was opened for this page's sums, whoever opened it.
    if (page_ == 2) app.Cheatchart.unload();
    int to = 0;
    switch (index) {
    case 0:
        unload();
        return;
    case 1:
        to = page_ < 5 ? page_ + 1 : 4;
        break;
    case 2:
        if (page_ < 2 || page_ > 4) return;
        to = page_ - 1;
        break;
    default:
        return;
    }
    // The next page is shown before this one goes, so that the guide never leaves the screen.
    app.rules.page(set_.index, to).show();
    unload();
}

Design RulesPage::title()
{
    return {.kind = Kind::Label,
            .name = "Label1",
            .index = 0,
            .left = 0,
            .top = 120,
            .width = 12000,
            .height = 360,
            .font = {"Arial", 15.75f, true},
            .fore = kYellow,
            .align = Align::Center};
}

// textshow fills the indicator by its index 70, so the body labels must stay below that number.
Design RulesPage::indicator()
{
    return {.kind = Kind::Label,
            .name = "Label1",
            .index = 70,
            .left = 0,
            .top = 0,
            .width = 1065,
            .height = 240,
            .font = {"Arial", 9.75f, true},
            .fore = kYellow,
            .autoSize = true};
}

Design RulesPage::text(int index, float left, float top, float width, float height)
{
    return {.kind = Kind::Label,
            .name = "Label1",
            .index = index,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .font = {"Arial", 12, false},
            .fore = kYellow};
}

Design RulesPage::heading(int index, float left, float top, float width, float height, bool sized)
{
    Design d = text(index, left, top, width, height);
    d.font.bold = true;
    d.autoSize = sized;
    return d;
}

// Exit sits near the top edge; the page buttons end at 8520 + 375 = 8895, inside the client height
// of 8970.
Design RulesPage::button(int index, float left, float width)
{
    return {.kind = Kind::Label,
            .name = "Label3",
            .index = index,
            .left = left,
            .top = index == 0 ? 60 : kButtonTop,
            .width = width,
            .height = 375,
            .font = {"Arial", 12.75f, true},
            .fore = kYellow,
            .back = kBlack,
            .opaque = true,
            .border = true,
            .align = Align::Center};
}

Design RulesPage::picture(const char *name, float left, float top, float width, float height)
{
    return {.kind = Kind::Image, .name = name, .left = left, .top = top, .width = width, .height = height};
}

} // namespace kw
