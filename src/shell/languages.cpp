/*
 * Lets the player pick the language and stores the choice as a number in a file that the title
 * screen reads back. Loading selects the current language and replaces the built-in names with
 * those from the names file. A click changes the shared language index at once and redraws this
 * window from it, but nothing reaches the disk before the OK button. That button saves, shows the
 * title screen and unloads this window.
 */
#include "shell/languages.h"
#include "core/MediaFiles.h"

#include "app/App.h"
#include "core/Colours.h"
#include "forms/StepGuard.h"
#include "services/TextFile.h"
#include "shell/Titlefrm.h"

#include <optional>

namespace kw {

using namespace colours;

namespace {

using forms::Align;
using forms::Design;
using forms::Kind;

constexpr int kOptions = 14; // languages 0..13; 7..13 have names but no texts
// Counts the visible options and also the columns of the names file, so changing it changes how
// that file is read.
constexpr int kShown = 7;
constexpr float kOptionTop = 1800, kOptionStep = 480;

// Shown until the names file has been read, and when it cannot be.
constexpr const char *kDesignNames[kOptions] = {"English",   "French",  "German", "Spanish",   "Italian",
                                                "Dutch",     "Welsh",   "Danish", "Finnish",   "Hungarian",
                                                "Norwegian", "Swedish", "Polish", "Portuguese"};

std::vector<Design> design()
{
    std::vector<Design> d = {
        {.kind = Kind::Label,
         .name = "Label4",
         .caption = "KWIMBO!",
         .left = 120,
         .top = 0,
         .width = 5355,
         .height = 1215,
         .font = {"Tahoma", 48, true},
         .fore = kRed,
         .align = Align::Center},
        {.kind = Kind::Label,
         .name = "Label7",
         .caption = "\u2122",
         .left = 4920,
         .top = 240,
         .width = 255,
         .height = 165,
         .font = {"Tahoma", 6.75f, true},
         .fore = kBlack,
         .align = Align::Center,
         .autoSize = true},
    };
    // The options form two columns of seven, the second one hidden. Option 6 lies at 1800 + 480 *
    // 6 = 4680, and option 7 starts again at 1800 because of the remainder.
    for (int i = 0; i < kOptions; ++i) {
        const bool shown = i < kShown;
        d.push_back({.kind = Kind::OptionButton,
                     .name = "Option1",
                     .index = i,
                     .caption = kDesignNames[i],
                     .left = shown ? 1620.0f : 2880.0f,
                     .top = kOptionTop + kOptionStep * static_cast<float>(i % kShown),
                     .width = 2295,
                     .height = 375,
                     .font = {"Arial", 12, true},
                     .fore = kYellow,
                     .back = kDarkBlue,
                     .visible = shown,
                     .value = i == 0 ? 1 : 0});
    }
    d.push_back({.kind = Kind::CommandButton,
                 .name = "Command1",
                 .caption = "OK",
                 .left = 2040,
                 .top = 5520,
                 .width = 1335,
                 .height = 375,
                 .font = {"Arial", 12, true},
                 .back = kGrey});
    d.push_back({.kind = Kind::Label,
                 .name = "Label5",
                 .left = 1020,
                 .top = 6120,
                 .width = 3375,
                 .height = 495,
                 .font = {"Arial", 8.25f, false},
                 .fore = kYellow,
                 .align = Align::Center});
    return d;
}

} // namespace

languages::languages(App &a)
    : GameForm(a, "languages",
               {.style = forms::WindowStyle::Dialog,
                .clientWidth = 5460,
                .clientHeight = 6810,
                .back = kDarkBlue,
                .icon = media::kSmallIcon},
               design)
{
    Option1.onClick([this](int i) { Option1_Click(i); });
    Command1.onClick([this] { Command1_Click(); });
}

void languages::Form_Load()
{
    try {
        centreOnScreen();
        Command1->setCaption(m.okText);
        Label5->setCaption(m.footerText);
        // Selecting an option from code can raise its click handler; the flag makes that handler
        // return before it changes anything.
        selecting_ = true;
        Option1[m.langIndex].setValue(true); // no option for 14..18: falls back below
        selecting_ = false;
        loadLanguageNames();
        showNames();
        for (int i = 0; i < kShown; ++i)
            Option1[i].setLeft((width() - Option1[0].width()) / 2);
    } catch (const std::exception &) {
        // An exception from the selection skips the reset above, and with the flag still set every
        // later click would be ignored.
        selecting_ = false;
        // The window stays usable: "OK" still takes the selected option.
        m.centreForm(*this);
    }
}

// The file has one row per language named and one column per language written in, hence set(c, r).
// Seven header fields and 14 * 7 names make 105 reads; the ninth field, for example, lands in cell
// (1, 0), English as written in French. Skipping a wrong number of header fields would shift every
// name.
void languages::loadLanguageNames()
{
    InputFile f(services().paths, "text\\languages.csv");
    for (int i = 0; i < kShown; ++i)
        f.readField(); // the header row
    for (int r = 0; r < kOptions; ++r)
        for (int c = 0; c < kShown; ++c)
            langNames.set(c, r, f.readField());
}

void languages::showNames()
{
    for (int i = 0; i < kOptions; ++i)
        Option1[i].setCaption(langNames(m.langIndex, i));
}

// The index must change first, since both showNames and copyLanguageTexts work from it. The footer
// and OK captions come last because they show the texts just copied.
void languages::Option1_Click(int index)
{
    if (selecting_) return;
    m.langIndex = index;
    showNames();
    m.copyLanguageTexts();
    Label5->setCaption(m.footerText);
    Command1->setCaption(m.okText);
}

void languages::Command1_Click()
{
    // From here on a step that fails is passed over and the next one runs.
    const forms::StepGuard step("languages.Command1_Click");
    // Stays empty if the file cannot be opened, so the writing and closing below are skipped while
    // the other steps still run.
    std::optional<OutputFile> out;
    step([&] { out.emplace(services().paths, "numlang.txt"); });
    for (int i = 0; i < kOptions; ++i) {
        bool selected = false;
        step([&] { selected = Option1[i].value(); });
        // Also covers an option whose state could not be read, as the flag then keeps its false.
        if (!selected) continue;
        m.langIndex = i;
        if (out) out->printLine(std::to_string(i));
    }
    // Written whole through a temporary file, so a failed write keeps the old setting.
    step([&] {
        if (out) out->close();
    });
    step([&] { m.copyLanguageTexts(); });
    // Comes after the close because the title screen's load step reads numlang.txt again and would
    // otherwise still find the old number.
    step([&] { app.Titlefrm.show(); });
    step([&] { unload(); });
}

} // namespace kw
