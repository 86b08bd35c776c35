/*
 * Builds the window from a table of control designs, fits it to the current language and turns its
 * buttons into settings for the board window. Loading runs layout first, then the texts, then the
 * picture. The choices reach the board through the shared members of m, which the board reads
 * while it loads, so a click handler stores them before its first call that can load the board.
 * Both play buttons end by unloading this window, and Exit leads back to the set-up screen.
 */
#include "shell/Startautoplay2.h"
#include "core/MediaFiles.h"

#include "app/App.h"
#include "app/LanguageLayout.h"
#include "board/kwi1.h"
#include "core/Colours.h"
#include "core/LanguageSets.h"
#include "shell/Startplay2.h"
#include "shell/TextRows.h"

namespace kw {

using namespace colours;

namespace {

using forms::Align;
using forms::Design;
using forms::Kind;

// clang-format off
Design button(const char *name, int index, const char *caption, float l, float t, float w, float h,
              forms::FontSpec font)
{
    // An index of -1 marks a control that stands alone and is reached through a Ref, such as
    // Label1; 0 and up is its place in a control array, such as Label3[0].
    return {.kind = Kind::Label, .name = name, .index = index, .caption = caption, .left = l, .top = t, .width = w,
            .height = h, .font = std::move(font), .fore = kYellow, .back = kBlack, .opaque = true, .border = true,
            .align = Align::Center};
}

// The index doubles as the level: option i stands for computerLevel i + 1. Give value 1 to one
// option only, as it is the one selected at the start; here that is index 2, level 3.
Design level(int index, const char *caption, float top, int value)
{
    return {.kind = Kind::OptionButton, .name = "Option1", .index = index, .caption = caption, .left = 360,
            .top = top, .width = 2535, .height = 375, .font = {"Arial", 15.75f, true}, .fore = kYellow,
            .back = kDarkBlue, .value = value};
}

std::vector<Design> design()
{
    // Positions and sizes are in twips, 15 to a pixel, so the client width of 5580 is 372 pixels.
    // The names must match those in the header's Ref and Array members and in kLayout. Apart from
    // Label4 and Label6, the captions here are replaced by textshow.
    const forms::FontSpec play{"Tahoma", 15.75f, true};
    return {
        {.kind = Kind::Label, .name = "Label4", .caption = "KWIMBO!", .left = 120, .top = 0, .width = 5355,
         .height = 1215, .font = {"Tahoma", 48, true}, .fore = kRed, .align = Align::Center},
        {.kind = Kind::Label, .name = "Label6", .index = 0, .caption = "\u2122", .left = 4920, .top = 225,
         .width = 255, .height = 165, .font = {"Tahoma", 6.75f, true}, .fore = kBlack, .align = Align::Center,
         .autoSize = true},
        {.kind = Kind::Label, .name = "Label2", .caption = "Set Level for the computer", .left = 120, .top = 1320,
         .width = 3120, .height = 1680, .font = {"Arial", 20.25f, true}, .fore = kOrange, .align = Align::Center},
        {.kind = Kind::Image, .name = "Image2", .left = 3600, .top = 1440, .width = 1500, .height = 2085},
        level(0, "Level 1 - Easy", 2520, 0),
        level(1, "Level 2", 3240, 0),
        level(2, "Level 3 - Hard", 3960, 1),
        button("Label1", -1, "Play solo", 150, 4980, 2535, 855, play),
        button("Label7", -1, "Play against the computer", 2880, 4980, 2535, 855, play),
        {.kind = Kind::Label, .name = "Label5", .left = 480, .top = 6120, .width = 3375, .height = 495,
         .font = {"Arial", 8.25f, false}, .fore = kYellow, .align = Align::Center},
        button("Label3", 0, "Exit", 4080, 6120, 1335, 375, {"Arial", 12.75f, true}),
    };
}
// clang-format on

// The layout per language set; `keep` leaves the design value. English keeps the design.
// The options' rows run option by option.
using Prop = LanguageLayout::Prop;
using LanguageLayout::keep;

// clang-format off
const LanguageLayout::Fix kLayout[] = {
    //                              English French German Spanish Italian Dutch  Welsh
    {"Option1",  0, Prop::FontSize, {keep,   14,   14, keep,   14,   12,   16}},
    {"Option1",  0, Prop::Left,     {keep, keep,  240, keep,  240,  240,  240}},
    {"Option1",  0, Prop::Width,    {keep, 2775, 3000, keep, 3000, 3000, 3000}},
    {"Option1",  1, Prop::FontSize, {keep,   14,   14, keep,   14,   12,   16}},
    {"Option1",  1, Prop::Left,     {keep, keep,  240, keep,  240,  240,  240}},
    {"Option1",  1, Prop::Width,    {keep, 2775, 3000, keep, 3000, 3000, 3000}},
    {"Option1",  2, Prop::FontSize, {keep,   14,   14, keep,   14,   12,   16}},
    {"Option1",  2, Prop::Left,     {keep, keep,  240, keep,  240,  240,  240}},
    {"Option1",  2, Prop::Width,    {keep, 2775, 3000, keep, 3000, 3000, 3000}},
    {"Option1",  0, Prop::Top,      {keep, 3000, 3000, 3000, keep, 3000, 3000}},
    {"Option1",  1, Prop::Top,      {keep, 3480, 3480, 3480, keep, 3480, 3480}},
    {"Label1",  -1, Prop::Top,      {keep, keep, 4560, keep, keep, 4560, 4560}},
    {"Label7",  -1, Prop::Top,      {keep, keep, 4560, keep, keep, 4560, 4560}},
    {"Label1",  -1, Prop::Height,   {keep, keep, 1275, keep, keep, 1275, 1275}},
    {"Label7",  -1, Prop::Height,   {keep, keep, 1275, keep, keep, 1275, 1275}},
    {"Label2",  -1, Prop::Width,    {keep, keep, keep, keep, keep, 3240, keep}},
};
// clang-format on

} // namespace

Startautoplay2::Startautoplay2(App &a)
    : GameForm(a, "Startautoplay2",
               {.style = forms::WindowStyle::Dialog,
                .clientWidth = 5580,
                .clientHeight = 6570,
                .back = kDarkBlue,
                .icon = media::kSmallIcon},
               design)
{
    // Handlers of control arrays are given the index of the clicked control; those of single
    // controls take no argument.
    Label1.onClick([this] { Label1_Click(); });
    Label7.onClick([this] { Label7_Click(); });
    Label3.onClick([this](int i) { Label3_Click(i); });
    Option1.onClick([this](int i) { Option1_Click(i); });
}

void Startautoplay2::Form_Load()
{
    try {
        // Clears the level of an earlier game; only Label7_Click sets one again.
        m.computerLevel = 0;
        centreOnScreen();
        applyLanguageLayout();
        textshow();
        const LanguageSet *set = LanguageSet::find(m.langIndex);
        // Must follow textshow, which has just put the table's text on Label7. A language set with
        // its own wording replaces it; without a set or a wording the table's text stays.
        if (set && set->againstComputer) Label7->setCaption(set->againstComputer);
        Image2->setPicture(media::kLogo);
    } catch (const std::exception &) {
        // Whatever was done before the exception is kept; the window is then resized and centred
        // by steps that can each fail alone.
        m.centreForm(*this);
    }
}

void Startautoplay2::applyLanguageLayout()
{
    // The rows depend on each other. In German the two play buttons start at 4560 and are 1275
    // high, ending at 5835 just as the design's 4980 + 855 does, so they grow upwards and stay
    // clear of the footer at 6120. The options move to 3000 and 3480 to make room, 480 apart from
    // each other and from the third at 3960.
    LanguageLayout::apply(*this, kLayout, m.langIndex);
}

void Startautoplay2::textshow()
{
    const int l = m.langIndex;
    Label2->setCaption(m.uiText(l, UiRow::SetLevel));
    Option1[0].setCaption(m.uiText(l, UiRow::Level1));
    Option1[1].setCaption(m.uiText(l, UiRow::Level2));
    Option1[2].setCaption(m.uiText(l, UiRow::Level3));
    Label1->setCaption(m.uiText(l, UiRow::PlaySolo));
    Label7->setCaption(m.uiText(l, UiRow::AgainstComputer));
    Label5->setCaption(m.footerText);
    Label3[0].setCaption(m.exitText);
}

void Startautoplay2::Label1_Click()
{
    // Both values are stored before the board is shown, so a solo game has no computer player.
    m.numPlayers = 1;
    m.computerLevel = 0;
    // The board loaded for one player by the set-up screen.
    app.kwi1.show();
    unload();
    playSound(media::sound::kClick);
}

void Startautoplay2::Label7_Click()
{
    // Drops the board loaded for one player, so that the calls below load a new one with the
    // settings stored in between.
    app.kwi1.unload();
    m.numPlayers = 2;
    // Level 1 holds if no option turns out to be selected.
    m.computerLevel = 1;
    const int l = m.langIndex;
    for (int i = 0; i <= 2; ++i) {
        if (!Option1[i].value()) continue;
        m.computerLevel = static_cast<int16_t>(i + 1);
        // The level is already stored here, so a language without a set loses only the note's
        // text, not the chosen level.
        if (const LanguageSet *set = LanguageSet::find(l)) {
            // The blanks pad the gap between the table's text and the option's caption; the middle
            // option has a count of its own. Counts must not be negative, since the cast would
            // turn one into a huge length and the string would throw.
            const std::string blanks(static_cast<size_t>(i == 1 ? set->noteBlanksLevel2 : set->noteBlanks),
                                     ' ');
            // The note loads the board: its load step sees two players and the level.
            app.kwi1.setComputerNote(m.uiText(l, UiRow::ComputerIsRed) + blanks + Option1[i].caption());
        }
    }
    app.kwi1.showPlayers(2);
    app.kwi1.showComputerNote();
    app.kwi1.show();
    unload();
    playSound(media::sound::kClick);
}

void Startautoplay2::Label3_Click(int index)
{
    if (index != 0) return;
    // Leaves the one-player board alone; the set-up screen unloads it when a number of players is
    // next clicked.
    app.Startplay2.show();
    unload();
}

void Startautoplay2::Option1_Click(int /*index*/)
{
    // Nothing is stored here: Label7_Click reads the options when the game starts.
    playSound(media::sound::kTink);
}

} // namespace kw
