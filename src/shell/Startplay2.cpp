/*
 * Shows the set-up window, where sound, clocks, backdrop and number of players are chosen, and
 * starts the board with them. The sound and clock boxes are only read when a player count is
 * clicked, whereas the backdrop box acts at once. That click drops any earlier board, stores the
 * settings in m and only then lets the board load, since its load step reads them. One player goes
 * on to Startautoplay2 with the board loaded but not yet shown by this code; two to four go
 * straight to the board.
 */
#include "shell/Startplay2.h"
#include "core/MediaFiles.h"

#include "app/App.h"
#include "app/LanguageLayout.h"
#include "board/highscores.h"
#include "board/kwi1.h"
#include "core/Colours.h"
#include "core/Numeric.h"
#include "rules/RulesGuide.h"
#include "shell/Grey.h"
#include "shell/Startautoplay2.h"
#include "shell/TextRows.h"

#include <array>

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
    // The font is taken by value, so moving it into the design leaves the caller's `big` and
    // `count` intact for the next button.
    return {.kind = Kind::Label, .name = name, .index = index, .caption = caption, .left = l, .top = t, .width = w,
            .height = h, .font = std::move(font), .fore = kYellow, .back = kBlack, .opaque = true, .border = true,
            .align = Align::Center};
}

Design checkBox(const char *name, float l, float t, float w, int value, bool visible)
{
    // No caption is given because textshow fills it in. A value of 1 is ticked, 0 is not.
    return {.kind = Kind::CheckBox, .name = name, .left = l, .top = t, .width = w, .height = 375,
            .font = {"Arial", 12, true}, .fore = kYellow, .back = kDarkBlue, .visible = visible, .value = value};
}

std::vector<Design> design()
{
    // Text2 and Label3 elements 2 and 3 start hidden to agree with Check2, which starts unticked;
    // change them together. Label3 has elements 0, 2 and 3 but no 1, so it cannot be walked with a
    // plain counter. Check3 also starts hidden, until Form_Load has looked at the screen width.
    const forms::FontSpec big{"Arial", 15.75f, true};
    const forms::FontSpec count{"Tahoma", 26.25f, true};
    return {
        // The time box comes first in the tab order; it overlaps no other box.
        {.kind = Kind::TextBox, .name = "Text2", .caption = "600", .left = 720, .top = 3240, .width = 975,
         .height = 405, .font = {"Tahoma", 12, true}, .fore = kYellow, .back = kBlack, .visible = false,
         .maxLength = 4},
        {.kind = Kind::Label, .name = "Label4", .caption = "KWIMBO!", .left = 120, .top = 0, .width = 5355,
         .height = 1215, .font = {"Tahoma", 48, true}, .fore = kRed, .align = Align::Center},
        {.kind = Kind::Label, .name = "Label7", .caption = "\u2122", .left = 4920, .top = 225, .width = 255,
         .height = 165, .font = {"Tahoma", 6.75f, true}, .fore = kBlack, .align = Align::Center, .autoSize = true},
        button("Label6", -1, "The Rules", 240, 1440, 2895, 435, big),
        {.kind = Kind::Image, .name = "Image2", .left = 3600, .top = 1440, .width = 1500, .height = 2085},
        checkBox("Check1", 720, 2040, 1695, 1, true),
        checkBox("Check2", 720, 2400, 1695, 0, true),
        {.kind = Kind::Label, .name = "Label3", .index = 2, .caption = "Set Total Time Allowed", .left = 120,
         .top = 2880, .width = 3120, .height = 600, .font = {"Arial", 12, true}, .fore = kYellow,
         .align = Align::Center, .visible = false},
        {.kind = Kind::Label, .name = "Label3", .index = 3, .caption = "seconds", .left = 1800, .top = 3300,
         .width = 990, .height = 285, .font = {"Arial", 12, true}, .fore = kYellow, .autoSize = true,
         .visible = false},
        button("Label8", -1, "High Scores", 3240, 3720, 2175, 435, big),
        checkBox("Check3", 720, 3900, 1935, 1, false),
        {.kind = Kind::Label, .name = "Label2", .caption = "Select Number of Players", .left = 120, .top = 4440,
         .width = 5385, .height = 600, .font = {"Arial", 20.25f, true}, .fore = kYellow, .align = Align::Center},
        button("Label1", 0, "1", 720, 5100, 855, 735, count),
        button("Label1", 1, "2", 1830, 5100, 855, 735, count),
        button("Label1", 2, "3", 2940, 5100, 855, 735, count),
        button("Label1", 3, "4", 4050, 5100, 855, 735, count),
        {.kind = Kind::Label, .name = "Label5", .left = 480, .top = 6120, .width = 3375, .height = 495,
         .font = {"Arial", 8.25f, false}, .fore = kYellow, .align = Align::Center},
        button("Label3", 0, "Exit", 4080, 6120, 1335, 375, {"Arial", 12.75f, true}),
    };
}
// clang-format on

// The layout per language set; `keep` leaves the design value. English keeps the design.
using Prop = LanguageLayout::Prop;
using LanguageLayout::keep;

// clang-format off
const LanguageLayout::Fix kLayout[] = {
    //                              English French German Spanish Italian Dutch  Welsh
    {"Label2",  -1, Prop::FontSize, {keep,   16, keep,   15,   18, keep,   18}},
    {"Label2",  -1, Prop::Top,      {keep, keep, keep, 4560, keep, keep, keep}},
    {"Label8",  -1, Prop::FontSize, {keep,   12, keep,   12,   12, keep, keep}},
    {"Label8",  -1, Prop::Height,   {keep, keep, keep,  675, keep, keep, keep}},
    {"Label3",   2, Prop::FontSize, {keep, keep, keep,   10,   11, keep,   10}},
    {"Label3",   2, Prop::Top,      {keep, keep, keep, keep, 2820, 2820, keep}},
    {"Label3",   3, Prop::Top,      {keep, keep, keep, 3480, 3480, 3480, 3480}},
    {"Text2",   -1, Prop::Top,      {keep, keep, keep, 3420, 3420, 3420, 3420}},
    {"Check1",  -1, Prop::FontSize, {keep, keep, keep,   11,   11, keep,   10}},
    {"Check1",  -1, Prop::Left,     {keep, 1680, keep,  240,  600, keep,  960}},
    {"Check1",  -1, Prop::Width,    {keep,  955, 1455, 2400, 2160, keep, keep}},
    {"Check2",  -1, Prop::FontSize, {keep, keep, keep,   11,   11, keep,   10}},
    {"Check2",  -1, Prop::Left,     {keep,  240, keep,  240,  240, keep,  240}},
    {"Check2",  -1, Prop::Width,    {keep, 2400, 1455, 2400, 2520, keep, 2400}},
    {"Check3",  -1, Prop::FontSize, {keep, keep,   11,   11,   11, keep,   10}},
    {"Check3",  -1, Prop::Left,     {keep,  240,  240,  240,  360,  240,  240}},
    {"Check3",  -1, Prop::Width,    {keep, 2400, 2580, 2400, 2400, 2700, 2700}},
};
// clang-format on

// Twips (800 pixels): the game windows fill such a screen, so there is no desktop to hide.
constexpr float kNarrowScreen = 12000;

} // namespace

Startplay2::Startplay2(App &a)
    : GameForm(a, "Startplay2",
               {.style = forms::WindowStyle::Dialog,
                .clientWidth = 5580,
                .clientHeight = 6570,
                .back = kDarkBlue,
                .icon = media::kSmallIcon},
               design)
{
    // Connected in the constructor, before Form_Load runs, so that the change of Check3 made there
    // already reaches its handler.
    Check1.onClick([this] { Check1_Click(); });
    Check2.onClick([this] { Check2_Click(); });
    Check3.onClick([this] { Check3_Click(); });
    Label1.onClick([this](int i) { Label1_Click(i); });
    Label3.onClick([this](int i) { Label3_Click(i); });
    Label6.onClick([this] { Label6_Click(); });
    Label8.onClick([this] { Label8_Click(); });
    Text2.onKeyPress([this](int &k) { Text2_KeyPress(k); });
}

void Startplay2::Form_Load()
{
    try {
        // Label1_Click does not touch computerLevel, so this reset is what keeps a level from an
        // earlier game out of the board it loads.
        m.computerLevel = 0;
        centreOnScreen();
        applyLanguageLayout();
        textshow();
        Image2->setPicture(media::kLogo);
        // On a screen of 12000 twips or less the box stays hidden as designed, but its value is
        // still set from hideDesktop.
        if (services().screen.widthTwips() > kNarrowScreen) Check3->setVisible(true);
        // A change of state is a click: with the desktop shown the box's click runs here.
        Check3->setValue(m.hideDesktop == 0 ? 0 : 1);
    } catch (const std::exception &) {
        m.centreForm(*this);
    }
}

void Startplay2::applyLanguageLayout()
{
    // The time controls have little room to move. In Italian Text2 drops to 3420 and, being 405
    // high, ends at 3825, just above Check3 at 3900. Label3[3] moves with it to 3480, keeping the
    // design's 60 twips between their tops. In Spanish Label8 grows to 675 and ends at 4395, above
    // Label2 at 4560.
    LanguageLayout::apply(*this, kLayout, m.langIndex);
}

void Startplay2::textshow()
{
    const int l = m.langIndex;
    Label6->setCaption(m.uiText(l, UiRow::TheRules));
    Check1->setCaption(m.uiText(l, UiRow::PlaySound));
    Check2->setCaption(m.uiText(l, UiRow::TimersOn));
    // The Exit text and the footer come from copies in m, so copyLanguageTexts must have run for
    // this language; the other captions are read straight from the table.
    Label3[0].setCaption(m.exitText);
    Label3[2].setCaption(m.uiText(l, UiRow::SetTimeAllowed));
    Label3[3].setCaption(m.uiText(l, UiRow::Seconds));
    Check3->setCaption(m.uiText(l, UiRow::HideDesktop));
    Label2->setCaption(m.uiText(l, UiRow::SelectPlayers));
    Label8->setCaption(m.uiText(l, UiRow::HighScores));
    Label5->setCaption(m.footerText);
}

// Typed or pasted, the text is read by the same rule; the limits keep any text within the
// clocks' range.
int16_t Startplay2::timeBoxValue() const
{
    const double v = roundHalfEven(leadingValue(Text2->text()));
    // Written as a negated test so that a value that is not a number also gives 5, since every
    // comparison with one is false. A value of 2 gives 5, 600 stays 600 and 12000 gives 9999, well
    // inside int16_t.
    if (!(v >= 5)) return 5;
    if (v > 9999) return 9999;
    return static_cast<int16_t>(v);
}

void Startplay2::Check1_Click()
{
    // The box itself is read when a game starts.
    playSound(media::sound::kClick1);
}

void Startplay2::Check2_Click()
{
    playSound(media::sound::kClick1);
    // Only the controls change here. The text in Text2 is kept, so ticking the box again brings
    // back the same time, and while it is unticked Label1_Click stores 0 whatever the text says.
    if (Check2->value() == 0) {
        Label3[2].setVisible(false);
        Label3[3].setVisible(false);
        Text2->setVisible(false);
        Text2->setEnabled(false);
    } else {
        Text2->setEnabled(true);
        Label3[2].setVisible(true);
        Label3[3].setVisible(true);
        Text2->setVisible(true);
    }
}

void Startplay2::Check3_Click()
{
    // Runs for the user's clicks and also from Form_Load. The design value is 1, so with
    // hideDesktop at 0 the load step changes the box and comes through here, storing 0 again and
    // unloading the backdrop; a box already at the wanted value causes no click.
    playSound(media::sound::kClick1);
    if (Check3->value() == 0) {
        m.hideDesktop = 0;
        app.Grey.unload();
    } else {
        m.hideDesktop = 1;
        app.Grey.show();
    }
    show(); // back in front of the backdrop
}

void Startplay2::Label1_Click(int index)
{
    // An earlier board has to go first, as one still loaded would not run its load step again and
    // would miss the new settings.
    app.kwi1.unload();
    // The buttons are numbered from 0 and the players from 1: index 3, captioned 4, gives four
    // players.
    m.numPlayers = static_cast<int16_t>(index + 1);
    m.soundOn = Check1->value() == 1 ? 1 : 0;
    // Zero means no clocks. With the box ticked the time is at least 5, so an entry of 0 cannot
    // switch the clocks off by accident.
    m.timeAllowed = Check2->value() == 1 ? timeBoxValue() : 0;
    // Showing the players loads the board, whose load step reads the settings just stored.
    app.kwi1.showPlayers(m.numPlayers);
    // For one player the next window decides what becomes of the loaded board: its solo button
    // shows it, its computer button unloads it and loads another for two.
    if (index == 0)
        app.Startautoplay2.show();
    else
        app.kwi1.show();
    // Only the English pages close; pages of the other sets stay open behind the game.
    for (int page = 1; page <= RulesSet::kPages; ++page)
        if (RulesPage *p = app.rules.madePage(0, page)) p->unload();
    // The boxes have been read by now, so closing the window loses no setting.
    unload();
    playSound(media::sound::kClick);
}

void Startplay2::Label3_Click(int index)
{
    // The heading and the "seconds" label share this array, so their clicks arrive here as 2 and 3
    // and must do nothing; only 0, the Exit button, ends the program.
    if (index == 0) app.end();
}

void Startplay2::Label6_Click()
{
    // The index can name a language that has no rules set; the click then opens nothing instead of
    // asking for a page out of range. Pages count from 1.
    if (m.langIndex >= 0 && m.langIndex < RulesSet::kCount) app.rules.page(m.langIndex, 1).show();
}

void Startplay2::Label8_Click()
{
    app.highscores.show();
}

void Startplay2::Text2_KeyPress(int &keyAscii)
{
    // Setting the key to 0 drops it, so typing 1, a, 2 leaves 12. Backspace (8) and Enter (13)
    // arrive as keys too and must be let through. A minus sign is accepted, but a negative time
    // ends up as 5 in timeBoxValue.
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != '-' && keyAscii != '.' && keyAscii != 8 && keyAscii != 13) {
        keyAscii = 0;
        return;
    }
    // Enter finishes the entry by moving the focus on to the clocks' check box; it does not start
    // a game.
    if (keyAscii == 13) Check2->setFocus();
}

} // namespace kw
