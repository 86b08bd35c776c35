/*
 * Builds a rules page on which four dice can really be thrown. The page shares its four die
 * labels, two timers, dice and diceShown with diceThrow_, which runs the throw. A click on Label2
 * draws and starts a throw, and from then on the page only passes the timer ticks on. The layout
 * takes two steps: kFixes places the first die for the language, then applyPageLayout() sets the
 * other three from it.
 */
#include "rules/Kwimborules2.h"
#include "core/MediaFiles.h"

#include "app/App.h"
#include "core/Colours.h"
#include "rules/Cheatchart.h"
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
using colours::kGreen;
// A die of 495 on a step of 600 leaves a gap of 105. design() and applyPageLayout() both use these
// figures, so the block keeps its shape in all sets.
constexpr float kDieSize = 495, kDieStep = 600;

// The label gets no caption here; lastCaptions() writes it in the language of the set.
Design greenButton(const char *name, float left, float top, float width, float height, float points)
{
    return {.kind = Kind::Label,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .font = {"Tahoma", points, true},
            .fore = kGreen,
            .back = kBlack,
            .opaque = true,
            .border = true,
            .align = Align::Center};
}

// The index fixes the place in the block: 0 and 1 are the top row, 2 and 3 the bottom row.
// applyPageLayout() counts on this numbering.
Design die(int index, float left, float top)
{
    return {.kind = Kind::Label,
            .name = "Label4",
            .index = index,
            .left = left,
            .top = top,
            .width = kDieSize,
            .height = kDieSize,
            .font = {"Arial", 20.25f, true},
            .fore = kBlack,
            .back = kBlue,
            .opaque = true,
            .border = true,
            .align = Align::Center,
            .enabled = false};
}

// Timers start disabled, so nothing rolls when the page opens. With the intervals 1000 and 250,
// Timer8 ticks about four times for each tick of Timer5 while both run.
Design timer(const char *name, int interval)
{
    return {.kind = Kind::Timer, .name = name, .enabled = false, .interval = interval};
}

std::vector<Design> design()
{
    // Label 17 stands between headings 6 and 7, so its index does not follow its place on the
    // page. Each example uses the dice 6, 4, 3 and 1 once: (6/3) x (4 - 1) is 2 x 3 = 6.
    Design examples = RulesPage::text(17, 120, 5640, 11175, 645);
    examples.caption =
        "6 + 4 + 3 + 1 = 14;   6 x 4 x 3 x 1 = 72;   (6 x 4) x (3 + 1) = 96;   (6/3) x (4 \u2013 1) = 6.";
    return {
        RulesPage::title(),
        RulesPage::heading(1, 120, 600, 2400, 285, true),
        RulesPage::text(2, 120, 960, 11655, 885),
        RulesPage::text(3, 120, 2040, 11655, 525),
        RulesPage::text(4, 120, 4200, 10215, 645),
        RulesPage::text(5, 120, 4800, 11655, 405),
        RulesPage::heading(6, 120, 5280, 11655, 645, false),
        examples,
        RulesPage::heading(7, 120, 6240, 11655, 645, false),
        RulesPage::text(8, 120, 6600, 11295, 885),
        RulesPage::indicator(),
        // Buttons and dice in front of the text labels.
        greenButton("Label2", 6600, 2040, 2055, 495, 15.75f),
        die(0, 7080, 2640),
        die(1, 7080 + kDieStep, 2640),
        die(2, 7080, 2640 + kDieStep),
        die(3, 7080 + kDieStep, 2640 + kDieStep),
        greenButton("Label14", 5280, 7680, 1575, 375, 11.25f),
        RulesPage::button(0, 11160, 735),
        RulesPage::button(1, 10080, 1815),
        RulesPage::button(2, 7680, 2295),
        timer("Timer5", 1000),
        timer("Timer8", 250),
    };
}

// Columns: English (the design), French, German, Spanish, Italian, Dutch, Welsh.
const LanguageLayout::Fix kFixes[] = {
    {"Label1", 2, Prop::Height, {keep, 1125, 1125, 1125, 1125, 1125, 1125}},
    {"Label1", 3, Prop::Top, {keep, 2280, 2280, 2280, 2280, 2280, 2280}},
    {"Label1", 3, Prop::Width, {keep, 7455, 7455, 7455, 7455, 6855, 7455}},
    {"Label1", 3, Prop::Height, {keep, keep, keep, keep, keep, 1245, keep}},
    {"Label1", 4, Prop::Top, {keep, keep, keep, keep, keep, 3960, keep}},
    {"Label1", 4, Prop::Width, {keep, 11295, 11775, 11775, 11775, 11295, 11775}},
    {"Label1", 4, Prop::Height, {keep, keep, keep, keep, keep, 885, keep}},
    {"Label1", 5, Prop::Height, {keep, 645, 645, 645, 645, 645, 645}},
    {"Label1", 6, Prop::Top, {keep, 5520, 5520, 5400, 5520, 5520, 5520}},
    {"Label1", 17, Prop::Top, {keep, 5880, 5880, 5760, 5880, 5880, 5880}},
    {"Label1", 17, Prop::Height, {keep, 405, 405, 405, 405, 405, 405}},
    {"Label1", 7, Prop::Top, {keep, 6480, 6480, 6360, 6480, 6480, 6480}},
    {"Label1", 8, Prop::Top, {keep, 6840, 6840, 6720, 6840, 6840, 6840}},
    {"Label1", 8, Prop::Height, {keep, keep, keep, 1365, 1245, keep, keep}},
    {"Label2", -1, Prop::Left, {keep, 7680, 7800, 7440, 7800, 7680, 7440}},
    {"Label2", -1, Prop::Top, {keep, 2160, 2160, 2160, 2160, keep, 2160}},
    {"Label2", -1, Prop::Width, {keep, 2535, 2295, 3015, 2295, 2535, 3015}},
    {"Label14", -1, Prop::Left, {keep, 5040, 4440, 4440, 4560, 5040, 4680}},
    {"Label14", -1, Prop::Top, {keep, 7920, 7920, 7920, 7920, 7920, 7920}},
    {"Label14", -1, Prop::Width, {keep, 2175, 2895, 2895, 2655, 2175, 2415}},
    // The first die places the block; the others follow on its grid.
    {"Label4", 0, Prop::Left, {keep, 8400, 8400, 8400, 8400, 8400, 8400}},
    {"Label4", 0, Prop::Top, {keep, 2760, 2760, 2760, 2760, keep, 2760}},
};
constexpr int kTextLabels[] = {2, 3, 4, 5, 17, 8};
const RulesPage::Layout kLayout{kFixes, {}, kTextLabels};

} // namespace

// diceThrow_ is declared last in the class, so the labels, timers and values passed to it are
// built before it and destroyed after it. Keep that order when adding members.
Kwimborules2::Kwimborules2(App &a, const RulesSet &set)
    : RulesPage(a, set, 2, design, kLayout),
      diceThrow_(Label4, Timer5, Timer8, dice, diceShown, a.services.random)
{
    Label2.onClick([this] { Label2_Click(); });
    Label14.onClick([this] { Label14_Click(); });
    Timer5.onTimer([this] { Timer5_Timer(); });
    Timer8.onTimer([this] { Timer8_Timer(); });
}

void Kwimborules2::applyPageLayout()
{
    // Die 0 must already stand in its place for the language, because the others are measured from
    // it. i % 2 is the column and i / 2 the row: in French die 0 is at 8400, 2760, so die 3 goes
    // to 9000, 3360.
    const forms::Label &first = Label4[0];
    for (int i = 1; i < 4; ++i)
        Label4[i].move(first.left() + kDieStep * static_cast<float>(i % 2),
                       first.top() + kDieStep * static_cast<float>(i / 2), kDieSize, kDieSize);
}

void Kwimborules2::lastCaptions(int l)
{
    Label2->setCaption(m.uiText(l, UiRow::ThrowDice));
    Label14->setCaption(m.uiText(l, UiRow::CheatChart));
}

void Kwimborules2::Label2_Click()
{
    for (int i = 0; i < 4; ++i)
        Label4[i].setCaption("");
    // diceThrow_ was given the random source in the constructor, so seeding has to come before
    // draw().
    services().random.randomize();
    diceThrow_.draw();
    diceThrow_.start(m.soundOn == 1);
    playSound(media::sound::kCupDice);
}

void Kwimborules2::Label14_Click()
{
    // The chart is a window held by App; this page neither makes nor owns it.
    app.Cheatchart.show();
}

void Kwimborules2::Timer5_Timer()
{
    // The demonstration starts nothing after the fourth die.
    diceThrow_.revealTick();
}

void Kwimborules2::Timer8_Timer()
{
    diceThrow_.rollTick();
}

} // namespace kw
