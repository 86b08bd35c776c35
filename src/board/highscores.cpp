/*
 * Shows the two high-score tables and takes the name of a new entry. The rows live in the shared
 * state together with hsPendingRow, which is 0 when there is nothing to enter and otherwise the
 * new entry's row plus one. Loading reads the file only when no entry is pending; Continue merges
 * a pending entry with the file as it is by then and writes the rows back. While the window is
 * open the board's leave buttons are disabled, so the path through Continue has to enable them
 * again.
 */
#include "board/highscores.h"

#include "app/App.h"
#include "board/kwi1.h"
#include "core/Colours.h"
#include "core/HighScoreTable.h"
#include "core/MediaFiles.h"
#include "forms/StepGuard.h"
#include "services/TextFile.h"
#include "shell/TextRows.h"

namespace kw {

using namespace colours;

namespace {

using forms::Align;
using forms::Design;
using forms::Kind;

constexpr const char *kFile = "highscores.txt";

// Tops of the rows inside the frame: rows 0..4 from 600, rows 5..9 from 2760, 360 apart.
constexpr float rowTop(int row)
{
    // Row 4 gives 600 + 4 x 360 = 2040; row 5 starts the second block at 2760, below its heading
    // at 2400.
    return row < 5 ? 600.0f + 360.0f * static_cast<float>(row)
                   : 2760.0f + 360.0f * static_cast<float>(row - 5);
}

// clang-format off
std::vector<Design> design()
{
    const forms::FontSpec arial12{"Arial", 12, true};
    std::vector<Design> d{
        {.kind = Kind::Label, .name = "Label4", .caption = "KWIMBO!", .left = 120, .top = 0, .width = 5355,
         .height = 1215, .font = {"Tahoma", 48, true}, .fore = kRed, .align = Align::Center},
        {.kind = Kind::Label, .name = "Label7", .caption = "\u2122", .left = 4950, .top = 225, .width = 225,
         .height = 165, .font = {"Tahoma", 6.75f, false}, .fore = kBlack, .align = Align::Center, .autoSize = true},
        {.kind = Kind::Label, .name = "Label2", .caption = "High Scores", .left = 120, .top = 1080, .width = 5280,
         .height = 480, .font = {"Arial", 15.75f, true}, .fore = kYellow, .align = Align::Center},
        {.kind = Kind::Frame, .name = "Frame1", .left = 240, .top = 1440, .width = 5055, .height = 4575,
         .back = kDarkBlue, .border = true},
        {.kind = Kind::Label, .name = "Label6", .index = 0, .parent = "Frame1", .caption = "Open Play", .left = 120,
         .top = 240, .width = 4800, .height = 360, .font = arial12, .fore = kYellow},
        {.kind = Kind::Label, .name = "Label6", .index = 1, .parent = "Frame1",
         .caption = "Play against the computer", .left = 120, .top = 2400, .width = 4800, .height = 360,
         .font = arial12, .fore = kYellow},
    };
    // The rows start hidden and their captions are placeholders; Form_Load fills them in before it
    // shows them.
    for (int row = 0; row < HighScoreTable::kRows; ++row) {
        d.push_back({.kind = Kind::Label, .name = "Label8", .index = row, .parent = "Frame1", .caption = "Solo Play",
                     .left = 480, .top = rowTop(row), .width = 3480, .height = 360, .font = arial12,
                     .fore = kGrey, .visible = false});
        d.push_back({.kind = Kind::Label, .name = "Label9", .index = row, .parent = "Frame1", .caption = "88888",
                     .left = 3960, .top = rowTop(row), .width = 960, .height = 360, .font = arial12,
                     .fore = kGrey, .visible = false});
    }
    // The design puts the box over the name column at row 0, 60 twips above that row's label.
    d.push_back({.kind = Kind::TextBox, .name = "Text1", .parent = "Frame1", .left = 480, .top = 540,
                 .width = 3375, .height = 405, .font = arial12, .fore = kBlack, .back = kWhite, .visible = false,
                 .maxLength = 25});
    d.push_back({.kind = Kind::Label, .name = "Label5", .left = 240, .top = 6120, .width = 3375, .height = 495,
                 .font = {"Arial", 8.25f, false}, .fore = kYellow, .align = Align::Center});
    d.push_back({.kind = Kind::Label, .name = "Label3", .index = 0, .caption = "Continue", .left = 3960,
                 .top = 6120, .width = 1335, .height = 375, .font = {"Arial", 12.75f, true}, .fore = kYellow,
                 .back = kBlack, .opaque = true, .border = true, .align = Align::Center});
    return d;
}
// clang-format on

} // namespace

highscores::highscores(App &a)
    : GameForm(a, "highscores",
               {.style = forms::WindowStyle::Dialog,
                .clientWidth = 5580,
                .clientHeight = 6570,
                .back = kDarkBlue,
                .icon = media::kSmallIcon,
                .topmost = true},
               design)
{
    Label3.onClick([this](int i) { Label3_Click(i); });
}

void highscores::Form_Load()
{
    // Topmost from its creation: the design makes it so.
    const forms::StepGuard step("highscores.Form_Load");
    // Each step is guarded by itself, so a failure in one does not keep the later ones from
    // running.
    step([&] { centreOnScreen(); });
    step([&] { textshow(); });
    // The board's Exit and New Game wait for Continue; a board that is not loaded is loaded
    // hidden for them.
    step([&] { app.kwi1.enableLeaveButtons(false); });
    // With an entry pending, the shared arrays already hold the new score and the file does not;
    // reading here would overwrite it.
    if (m.hsPendingRow == 0) readTables();
    for (int row = 0; row < HighScoreTable::kRows; ++row) {
        const auto i = static_cast<size_t>(row);
        step([&] {
            Label8[row].setCaption(m.hsName[i]);
            Label9[row].setCaption(HighScoreTable::shownScore(m.hsScore[i]));
        });
    }
    // A separate pass, so a row whose caption could not be set is still shown.
    for (int row = 0; row < HighScoreTable::kRows; ++row) {
        step([&] {
            Label8[row].setVisible(true);
            Label9[row].setVisible(true);
        });
    }
}

void highscores::textshow()
{
    const int l = m.langIndex;
    Label2->setCaption(m.uiText(l, UiRow::HighScores));
    Label3[0].setCaption(m.uiText(l, UiRow::Continue));
    Label6[0].setCaption(m.uiText(l, UiRow::OpenPlay));
    Label6[1].setCaption(m.uiText(l, UiRow::AgainstComputer));
    Label5->setCaption(m.footerText);
}

void highscores::readTables()
{
    readTables(m.hsName, m.hsScore);
}

int highscores::readTables(HighScoreTable::Names &names, HighScoreTable::Scores &scores)
{
    const forms::StepGuard step("highscores.readTables");
    // Assigned only when the whole read returns, so a missing file or a failure gives 0, which
    // storePendingEntry takes as "no usable table".
    int rows = 0;
    step([&] {
        if (!InputFile::exists(services().paths, kFile)) return;
        InputFile f(services().paths, kFile);
        rows = HighScoreTable::read(f.reader(), names, scores);
    });
    return rows;
}

// Another copy of the game on the same folder may have written the file since the entry was
// made: the score goes into the table as the file holds it now, so that no entry written
// meanwhile is lost. Only a file without the whole table leaves the entry where it was made.
void highscores::storePendingEntry(const std::string &name)
{
    // hsPendingRow counts from 1 to leave 0 free for "none": a value of 6 means row 5.
    const int made = m.hsPendingRow - 1;
    const bool againstComputer = made >= HighScoreTable::firstRow(true);
    const int16_t score = m.hsScore[static_cast<size_t>(made)];
    // The file is read into copies, so an incomplete one does not disturb the shared rows that
    // hold the new score.
    HighScoreTable::Names names = m.hsName;
    HighScoreTable::Scores scores = m.hsScore;
    int row = made;
    // The count is of whole rows from the top, so it must exceed the table's last row: a table
    // that ends at row 4 needs a count of at least 5.
    if (readTables(names, scores) > HighScoreTable::lastRow(againstComputer)) {
        // The row can differ from the one first made, for instance lower down when the file has
        // gained a better score.
        row = HighScoreTable::enter(names, scores, againstComputer, score);
        // Taken over even when the score no longer qualifies, so the shared tables then show what
        // the file holds.
        m.hsName = names;
        m.hsScore = scores;
        if (row < 0) return; // it no longer qualifies: nothing to enter or write
    }
    // enter() was given only the score, so the name is filled in here, whether the row is the old
    // one or a new one.
    m.hsName[static_cast<size_t>(row)] = name;
    writeTables();
}

void highscores::writeTables()
{
    // Both tables are written whole, in the form that HighScoreTable::read takes back. An
    // exception from here ends in the guarded step of Label3_Click.
    OutputFile f(services().paths, kFile);
    for (const std::string &line : HighScoreTable::lines(m.hsName, m.hsScore))
        f.printLine(line);
    f.close();
}

void highscores::Label3_Click(int index)
{
    if (index != 0) return;
    const forms::StepGuard step("highscores.Label3_Click");
    if (m.hsPendingRow > 0) {
        step([&] { storePendingEntry(Text1->text()); });
        // Cleared outside the step, so an entry whose saving failed is not entered again at the
        // next Continue.
        m.hsPendingRow = 0;
    }
    // Outside the test for a pending entry, because Form_Load disables the buttons on plain
    // viewing too.
    step([&] { app.kwi1.enableLeaveButtons(true); });
    unload();
    // Unloading ends the window but not this object, and playSound uses only the shared state.
    playSound(media::sound::kClick);
}

} // namespace kw
