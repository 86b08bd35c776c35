#include "shell/Titlefrm.h"
#include "core/LanguageSets.h"
#include "core/MediaFiles.h"

#include "app/App.h"
#include "board/kwi1.h"
#include "core/Colours.h"
#include "core/GameError.h"
#include "core/SavedGame.h"
#include "forms/StepGuard.h"
#include "services/Log.h"
#include "services/TextFile.h"
#include "shell/Grey.h"
#include "shell/Startplay2.h"
#include "shell/TeacherGuide.h"
#include "shell/TextRows.h"
#include "shell/languages.h"

#include <QEvent>
#include <algorithm>
#include <functional>
#include <optional>

namespace kw {

using namespace colours;

namespace {

using forms::Align;
using forms::Design;
using forms::Kind;

// clang-format off
const forms::FontSpec kButtonFont{"Arial", 15.75f, true};

Design button(const char *name, const char *caption, float l, float t, float w, float h)
{
    return {.kind = Kind::Label, .name = name, .parent = "Frame1", .caption = caption, .left = l, .top = t, .width = w,
            .height = h, .font = kButtonFont, .fore = kYellow, .back = kBlack, .opaque = true, .border = true,
            .align = Align::Center};
}

std::vector<Design> design()
{
    return {
        {.kind = Kind::Frame, .name = "Frame1", .left = 0, .top = -90, .width = 5595, .height = 6660, .border = true},
        {.kind = Kind::Label, .name = "Label4", .parent = "Frame1", .caption = "KWIMBO!", .left = 120, .top = 120,
         .width = 5355, .height = 1215, .font = {"Tahoma", 48, true}, .fore = kRed, .align = Align::Center},
        {.kind = Kind::Label, .name = "Label1", .parent = "Frame1", .caption = "\u2122", .left = 4920, .top = 345,
         .width = 255, .height = 165, .font = {"Tahoma", 6.75f, true}, .fore = kBlack, .align = Align::Center,
         .autoSize = true},
        {.kind = Kind::PictureBox, .name = "Picture1", .parent = "Frame1", .left = 360, .top = 1200, .width = 4800,
         .height = 3600},
        button("Label9", "Teachers' Guide", 720, 4320, 3975, 435),
        button("Label8", "Change Language", 780, 4920, 3975, 435),
        button("Label6", "Restart Previous Game", 420, 5460, 4755, 435),
        button("Label5", "OK", 1020, 6000, 1695, 435),
        button("Label7", "Exit", 2820, 6000, 1695, 435),
        {.kind = Kind::Label, .name = "Label2", .parent = "Frame1", .left = 0, .top = 6420, .width = 5535,
         .height = 255, .font = {"Arial", 8.25f, false}, .fore = kBlue, .align = Align::Center},
        {.kind = Kind::Label, .name = "Label3", .parent = "Frame1", .caption = "Kwimbo! - a game of numbers",
         .left = 360, .top = 5370, .width = 4815, .height = 495, .font = {"Times New Roman", 15.75f, false},
         .fore = kBlue, .align = Align::Center, .visible = false},
    };
}

// clang-format on

// The window manager's close box of the title screen does what Exit does: the first window is
// the one the program can always be left from, even when its texts could not be read.
class CloseIsExit : public QObject
{
  public:
    CloseIsExit(QObject *window, std::function<void()> exit) : QObject(window), exit_(std::move(exit)) {}

  protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Close) return false;
        e->ignore();
        exit_();
        return true;
    }

  private:
    std::function<void()> exit_;
};

// Reads the cells of one text file, row by row and language by language. An error names the
// file and why it cannot be used.
void readTable(const Paths &paths, const char *file, TextTable &table, int lastRow)
{
    std::optional<InputFile> f;
    try {
        f.emplace(paths, file);
    } catch (const std::exception &e) {
        throw GameError(std::string(file) + " cannot be read: " + e.what());
    }
    int fields = 0;
    try {
        for (int row = 1; row <= lastRow; ++row)
            for (int lang = 0; lang < LanguageSet::kCount; ++lang, ++fields)
                table.set(lang, row, f->readField());
    } catch (const std::exception &e) {
        throw GameError(std::string(file) + " is damaged: it ends after " + std::to_string(fields) +
                        " of its " + std::to_string(lastRow * LanguageSet::kCount) + " fields (" + e.what() +
                        ")");
    }
}

} // namespace

Titlefrm::Titlefrm(App &a)
    : GameForm(a, "Titlefrm",
               {.style = forms::WindowStyle::Dialog,
                .clientWidth = 5580,
                .clientHeight = 6570,
                .back = kGrey,
                .icon = media::kBoardIcon},
               design)
{
    Label5.onClick([this] { Label5_Click(); });
    Picture1.onClick([this] { Picture1_Click(); });
    Label6.onClick([this] { Label6_Click(); });
    Label8.onClick([this] { Label8_Click(); });
    Label9.onClick([this] { Label9_Click(); });
    Label7.onClick([this] { Label7_Click(); });
}

void Titlefrm::Form_Load()
{
    window()->installEventFilter(new CloseIsExit(window(), [this] { Label7_Click(); }));
    try {
        centreOnScreen();
        m.soundOn = 1;
        readLanguageSetting();
        if (m.langIndex == 0) {
            Label9->setLeft(Label8->left());
            Label9->setVisible(true);
            Picture1->setHeight(3000);
            Label6->setWidth(Label8->width());
            Label6->setLeft(Label8->left());
        }
        loadTextTables();
        textshow();
        Picture1->setPicture(media::kTitle);
        loadNeighbourTable();
    } catch (const std::exception &e) {
        // What was loaded stays; the window takes the board's size, content at the top left.
        forms::logPassedOver("Titlefrm.Form_Load", e);
        m.centreForm(*this);
    }
}

void Titlefrm::textshow()
{
    Label2->setCaption(m.footerText);
    Label5->setCaption(m.okText);
    Label6->setCaption(m.uiText(m.langIndex, UiRow::RestartPrevious));
    Label7->setCaption(m.exitText);
    Label8->setCaption(m.changeLanguageText);
}

void Titlefrm::readLanguageSetting()
{
    // At the first start there is no setting; that is no error worth raising.
    if (!InputFile::exists(services().paths, "numlang.txt")) return;
    try {
        InputFile f(services().paths, "numlang.txt");
        const std::string field = f.readField();
        // Only a whole number naming a table column is taken; anything else is ignored
        // like a missing file, so no later table access can fail on it.
        size_t i = field.find_first_not_of(" \t");
        if (i == std::string::npos) return;
        std::string digits = field.substr(i);
        // Leading zeros do not change the number: "007" is 7.
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        if (digits.empty() || digits.size() > 2 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return;
        const int v = std::stoi(digits);
        if (v >= 0 && v <= 18) m.langIndex = v;
    } catch (const std::exception &) {
        // Missing or unreadable: the current language stays.
    }
}

void Titlefrm::loadTextTables()
{
    readTable(services().paths, "text\\text.csv", m.uiText, UiRow::Last);
    readTable(services().paths, "text\\rules.csv", m.rulesText, RulesRow::Last);
    m.copyLanguageTexts();
}

void Titlefrm::loadNeighbourTable()
{
    InputFile f(services().paths, "connarray.dat");
    for (int row = 0; row <= 99; ++row) {
        for (int dir = 0; dir <= 5; ++dir) {
            const int16_t v = f.readInt16();
            // A number off the board would let a later search index outside it.
            m.connArray[static_cast<size_t>(row)][static_cast<size_t>(dir)] = (v >= 0 && v <= 100) ? v : 0;
        }
    }
}

void Titlefrm::Label5_Click()
{
    m.restoringGame = 0;
    for (int n = 1; n <= 100; ++n)
        m.board[static_cast<size_t>(n)] = 0;
    try {
        readLanguageSetting();
        loadTextTables();
    } catch (const std::exception &e) {
        // The texts cannot be read just now: stay on the title screen, and say why.
        forms::logPassedOver("Titlefrm.Label5_Click", e);
        return;
    }
    m.hideDesktop = 1;
    app.Grey.show();
    app.Startplay2.show();
    unload();
    playSound(media::sound::kClick);
}

void Titlefrm::Picture1_Click()
{
    Label5_Click();
}

void Titlefrm::Label6_Click()
{
    // The saved game is read whole and checked before anything is taken from it: a missing,
    // short or damaged file changes nothing and the title screen stays.
    std::optional<SavedGame> saved;
    std::string why = "missing";
    if (InputFile::exists(services().paths, "lastgame.inf")) {
        try {
            InputFile f(services().paths, "lastgame.inf");
            saved = SavedGame::read(f.reader(), &why);
        } catch (const std::exception &e) {
            why = e.what();
        }
    }
    if (!saved) {
        logProblem("Titlefrm.Label6_Click", "the saved game is not restored: " + why);
        return;
    }
    m.board = saved->board;
    m.numPlayers = saved->numPlayers;
    m.computerLevel = saved->computerLevel;
    m.savedTurn = saved->turnCounter;
    m.savedScores = saved->scores;
    m.timeAllowed = saved->timeAllowed;
    m.savedClocks = saved->clocks;
    m.soundOn = saved->soundOn;
    m.hideDesktop = saved->hideDesktop;

    m.restoringGame = 1;
    try {
        // A board left loaded and hidden (by the high scores) is made afresh for the restore.
        app.kwi1.unload();
        // Showing the players loads the board, whose load step takes the restore branch.
        app.kwi1.showPlayers(m.numPlayers);
    } catch (const std::exception &) {
        m.restoringGame = 0;
        app.kwi1.unload();
        throw;
    }
    if (m.hideDesktop == 1) app.Grey.show();
    app.kwi1.show();
    unload();
    playSound(media::sound::kClick);
    m.restoringGame = 0;
}

void Titlefrm::Label8_Click()
{
    app.languages.show();
    unload();
}

void Titlefrm::Label9_Click()
{
    app.TeacherGuide.show();
}

void Titlefrm::Label7_Click()
{
    app.end();
}

} // namespace kw
